// Answering Qt's own file dialog as a person does.
#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QString>

namespace orvik::test {

// Types name into the dialog's name field. selectFile() leaves the field
// alone while it has the focus, as it has on a real display.
inline void typeFileName(QFileDialog& dialog, const QString& name)
{
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
}

}  // namespace orvik::test
