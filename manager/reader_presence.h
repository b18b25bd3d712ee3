// Which drives hold a reader, as the two searches see them: a look that sends
// the reader no command, to tell whether anything has changed since the last.
#pragma once

#include <string>

namespace orvik::manager {

struct ReaderPresence {
    char letter = 0;        // the letter scan's reader (the detection run's), 0 for none
    std::string label;      // its volume label
    std::string identity;   // its identity text
    char labelled = 0;      // the label search's reader (the cartridge's runs'), 0 for none

    bool any() const { return letter != 0 || labelled != 0; }
    bool operator==(const ReaderPresence& other) const
    {
        return letter == other.letter && label == other.label && identity == other.identity
               && labelled == other.labelled;
    }
    bool operator!=(const ReaderPresence& other) const { return !(*this == other); }
};

// Both searches, as the runs make them. Writes both sides of the device context.
ReaderPresence look_for_readers();

}  // namespace orvik::manager
