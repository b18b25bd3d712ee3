// A panel's rows of facts: a heading line, then name and value rows that show
// only when they hold something. Values are plain text, never markup: they
// carry what a device or a cartridge gave.
#pragma once

#include <QGroupBox>
#include <QString>

class QFormLayout;
class QLabel;

namespace orvik::manager {

class InfoForm : public QGroupBox {
    Q_OBJECT

public:
    InfoForm(const QString& title, QWidget* parent = nullptr);

    void setHeading(const QString& text);
    QString heading() const;
    // A row whose value is empty is hidden.
    void setRow(int row, const QString& value);
    QString row(int row) const;
    void clearRows();

protected:
    // Adds a row, named name and numbered by its order; for constructors.
    int addRow(const QString& name);

private:
    QLabel* heading_;
    QFormLayout* form_;
    QList<QLabel*> names_;
    QList<QLabel*> values_;
};

}  // namespace orvik::manager
