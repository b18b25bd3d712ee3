// Which drives a search examined and why it passed each one over, since a
// reader that is not found is what users ask about most: printed for
// --verbose, and kept for the JSON.
#pragma once

#include <cstdio>
#include <vector>

#include <QString>

#include "device/discovery.h"

namespace orvik::cli {

// One line about a drive, "drive E: ..." without the newline. label is the
// drive's volume label, used for a label without the tag; reason is the
// system's, where one made the drive fail ("O-DRIVER.DMP: Permission
// denied"), or empty.
QString drive_explanation(char letter, device::DriveVerdict verdict, const QString& label, const QString& reason);

// What a search concluded about one drive.
struct DriveNote {
    char letter;
    device::DriveVerdict verdict;
    QString reason;  // the system's, or empty
};

// Keeps every drive examined while it lives, and writes its explanation to
// stream when stream is not null.
class DriveExplainer {
public:
    explicit DriveExplainer(std::FILE* stream);
    ~DriveExplainer();
    DriveExplainer(const DriveExplainer&) = delete;
    DriveExplainer& operator=(const DriveExplainer&) = delete;

    // Says so when the search found no drive to examine at all.
    void summarise() const;
    const std::vector<DriveNote>& notes() const { return notes_; }

private:
    std::FILE* stream_;
    std::vector<DriveNote> notes_;
};

}  // namespace orvik::cli
