// The question asked before a run changes the cartridge: what it writes onto
// which cartridge, what will change, and where the cartridge's bytes have been
// saved. Cancel is the default answer.
#pragma once

#include <cstdint>
#include <functional>

#include <QString>

class QMessageBox;
class QWidget;

namespace orvik::manager {

struct PlannedChange {
    QString title;      // the dialog's title: "Write image"
    QString verb;       // what goes on does: "Write"
    QString action;     // the button that goes on: "&Write"
    QString source;     // the file that goes onto the cartridge
    QString cartridge;  // the cartridge as the panel names it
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
};

// The question's text, for the dialog and for tests.
QString changeQuestion(const PlannedChange& change);
QString changeDetails(const PlannedChange& change);

// Shows the question over parent without waiting for it (window-modal), and
// calls answered once: true when the person chose to go on, false for Cancel,
// Escape, Enter, or the question closed by the program. The question deletes
// itself once answered.
QMessageBox* askChange(QWidget* parent, const PlannedChange& change, std::function<void(bool)> answered);

}  // namespace orvik::manager
