// The question asked before a run changes the cartridge: what it writes onto
// which cartridge, what will change, and where the cartridge's bytes were
// saved first. Cancel is the default answer.
#pragma once

#include <cstdint>

#include <QString>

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
};

// The question's text, for the dialog and for tests.
QString changeQuestion(const PlannedChange& change);
QString changeDetails(const PlannedChange& change);

// True when the person chose to go on.
bool confirmChange(QWidget* parent, const PlannedChange& change);

}  // namespace orvik::manager
