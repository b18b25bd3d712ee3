/*
 * Lays out a bold heading above name and value rows that are addressed by number. addRow() appends
 * to the two lists together, so one index finds both the label and its value; setRow() fills and
 * shows or hides that pair. Text is escaped on the way in, so the getters return the escaped form.
 */
#include "manager/info_form.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "log/escaped_text.h"
#include "manager/wrapped_label.h"

namespace orvik::manager {

InfoForm::InfoForm(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    auto* column = new QVBoxLayout(this);
    heading_ = new WrappedLabel(this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    column->addWidget(heading_);
    form_ = new QFormLayout;
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Rows of text, close together: the window has to fit a screen at 200 %.
    form_->setVerticalSpacing(column->spacing() / 2);
    column->addLayout(form_);
    // Takes the spare height, so the rows stay together at the top.
    column->addStretch(1);
}

// Returns the number to pass to setRow() and row(): 0 for the first row, then 1. The row stays
// hidden until it gets a value.
int InfoForm::addRow(const QString& name)
{
    auto* label = new QLabel(name, this);
    auto* value = new WrappedLabel(this);
    label->setBuddy(value);
    // Works on a copy, so the visible label keeps its colon: "Name:" is announced as "Name".
    value->setAccessibleName(QString(name).remove(QLatin1Char(':')));
    form_->addRow(label, value);
    names_ << label;
    values_ << value;
    label->hide();
    value->hide();
    return values_.size() - 1;
}

void InfoForm::setHeading(const QString& text)
{
    heading_->setText(escape_controls(text));
}

QString InfoForm::heading() const
{
    return heading_->text();
}

// row must come from addRow(); it is not checked against the lists' size.
void InfoForm::setRow(int row, const QString& value)
{
    values_[row]->setText(escape_controls(value));
    names_[row]->setVisible(!value.isEmpty());
    values_[row]->setVisible(!value.isEmpty());
}

QString InfoForm::row(int row) const
{
    return values_[row]->text();
}

// The heading is left as it is.
void InfoForm::clearRows()
{
    for (int i = 0; i < values_.size(); ++i)
        setRow(i, {});
}

}  // namespace orvik::manager
