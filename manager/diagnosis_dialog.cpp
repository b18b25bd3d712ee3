/*
 * Renders a diagnosis to text once, on construction, and from then on keeps only that text and a
 * folder. The read-only view, save() and copy() all take the same string, so what is sent is what
 * was shown. Saving and copying leave the dialog open; Close ends it.
 */
#include "manager/diagnosis_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "backup/system_path.h"
#include "files/whole_file.h"
#include "log/system_error.h"
#include "runs/diagnosis_text.h"

namespace orvik::manager {

// The diagnosis is read only here, so later changes to it do not reach an open dialog.
DiagnosisDialog::DiagnosisDialog(const Diagnosis& diagnosis, const QString& folder, QWidget* parent)
    : QDialog(parent), report_(diagnosis_report(diagnosis)), folder_(folder)
{
    setWindowTitle(tr("Reader diagnostics"));
    auto* column = new QVBoxLayout(this);
    auto* summary = new QLabel(diagnosis_summary(diagnosis), this);
    // By default a label guesses from its words whether they are markup; this shows them as they
    // stand.
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    column->addWidget(summary);
    auto* text = new QPlainTextEdit(report_, this);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setAccessibleName(tr("Report"));
    column->addWidget(text, 1);
    auto* note = new QLabel(tr("With a bug report, send this whole report: save it to a file, or copy it."), this);
    note->setWordWrap(true);
    column->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role neither accepts nor rejects, so the dialog stays open after Save or Copy.
    // Close has the reject role, hence the rejected signal below.
    QPushButton* save = buttons->addButton(tr("&Save…"), QDialogButtonBox::ActionRole);
    save->setAccessibleName(tr("Save"));
    QPushButton* copy = buttons->addButton(tr("C&opy"), QDialogButtonBox::ActionRole);
    copy->setAccessibleName(tr("Copy"));
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
    connect(save, &QPushButton::clicked, this, &DiagnosisDialog::save);
    connect(copy, &QPushButton::clicked, this, &DiagnosisDialog::copy);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    resize(760, 520);
}

void DiagnosisDialog::save()
{
    const QString file =
        QFileDialog::getSaveFileName(this, tr("Save the report"), QDir(folder_).filePath(QStringLiteral("orvik-reader-report.txt")),
                                     tr("Text files (*.txt);;All files (*)"));
    // Empty when the person cancelled.
    if (file.isEmpty())
        return;
    // The save dialog has asked whether an existing file may be replaced.
    files::WholeFile whole(backup::system_path(file), true);
    // Held in a variable because commit() gets a pointer into it. The size counts bytes, which can
    // exceed the characters.
    const QByteArray bytes = report_.toUtf8();
    // Both values go into one arg() call, so a path that contains "%2" is not filled in itself.
    if (!whole.commit(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        QMessageBox::warning(this, tr("Save the report"),
                             tr("The report could not be written to %1: %2")
                                 .arg(QDir::toNativeSeparators(file), systemErrorText(whole.error())));
}

void DiagnosisDialog::copy()
{
    QGuiApplication::clipboard()->setText(report_);
}

}  // namespace orvik::manager
