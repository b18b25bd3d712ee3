// The questions the manager asks about a file handed to it: an image that
// does not look like a NEO GEO Pocket program is written only after a second,
// explicit yes, a save file is offered to Restore save… instead, and a save
// Mednafen keeps is replaced only when asked. Cancel is the default answer of
// each.
#pragma once

#include <functional>

#include <QString>

#include "flash/image_check.h"
#include "manager/message_dialog.h"

class QWidget;

namespace orvik::manager {

// Whether file begins with the save format's mark; read without waiting on
// anything but a plain file.
bool isSaveFile(const QString& file);

// The question's text, for the dialog and for tests.
QString writeAnywayQuestion(const QString& image, const flash::ImageCheck& check);

// Shown over parent without waiting for it (window-modal); answered is
// called once: true for "Write anyway", false for Cancel, Escape or the
// question closed by the program. The question deletes itself.
MessageDialog* askWriteAnyway(QWidget* parent, const QString& image, const flash::ImageCheck& check,
                            std::function<void(bool)> answered);

// As askWriteAnyway: true to restore file as a save instead.
MessageDialog* askRestoreInstead(QWidget* parent, const QString& file, std::function<void(bool)> answered);
// As askWriteAnyway: true to replace the save Mednafen keeps for image, in save.
MessageDialog* askReplaceSave(QWidget* parent, const QString& image, const QString& save,
                            std::function<void(bool)> answered);

}  // namespace orvik::manager
