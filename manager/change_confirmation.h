// The question asked before a run changes the cartridge: what it writes onto
// which cartridge, what will change, and where the cartridge's bytes have been
// saved, which the person may move elsewhere and keep even if nothing is
// written. Cancel is the default answer.
#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "manager/message_dialog.h"

class QCheckBox;

namespace orvik::manager {

struct PlannedChange {
    QString title;      // the dialog's title: "Write image"
    QString verb;       // what goes on does: "Write"
    QString action;     // the button that goes on: "&Write"
    QString source;     // the file that goes onto the cartridge
    QString cartridge;  // the game as the panel names it; empty for a cartridge without a header
    bool blank = false;  // without a header, as it is erased (or empty)
    int blocks_to_erase = 0;
    std::uint64_t bytes_to_write = 0;
    QString backup;     // the file that holds what the cartridge held
    // Set where the image's system block differs from the cartridge's: the
    // question offers to write it too, off unless ticked, and tells this the
    // choice before its answer.
    std::function<void(bool)> system_block = {};
    // Set for a write of an image file: the question offers to write it
    // again whenever the file changes, off unless ticked, and tells this the
    // choice before its answer.
    std::function<void(bool)> watch = {};
    // Moves the backup to the file given, never over another; says why it
    // could not, or nothing once it has. Unset: the backup stays where it is.
    std::function<QString(const QString& to)> move_backup = {};
};

struct ChangeAnswer {
    bool go = false;
    bool keep_backup = false;  // kept even if nothing is written
    QString backup;            // where it is now
};

// The question's text, for the dialog and for tests.
QString changeQuestion(const PlannedChange& change);
QString changeDetails(const PlannedChange& change);

class ChangeQuestion : public MessageDialog {
    Q_OBJECT

public:
    ChangeQuestion(const PlannedChange& change, QWidget* parent);

    // The system block's box, where the question offers it.
    QCheckBox* checkBox() const { return system_block_; }
    QCheckBox* keepBox() const { return keep_; }
    // The box that writes the image again whenever its file changes, where offered.
    QCheckBox* watchBox() const { return watch_; }
    ChangeAnswer answer() const;

private:
    void moveBackup();

    PlannedChange change_;
    QCheckBox* system_block_ = nullptr;
    QCheckBox* watch_ = nullptr;
    QCheckBox* keep_;
    QPushButton* go_;
};

// Shows the question over parent without waiting for it (window-modal), and
// calls answered once: go when the person chose to go on; not for Cancel,
// Escape, Enter, or the question closed by the program. The question deletes
// itself once answered.
ChangeQuestion* askChange(QWidget* parent, const PlannedChange& change, std::function<void(const ChangeAnswer&)> answered);

}  // namespace orvik::manager
