// --verbose: which drives a search examined and why it passed each one over,
// since a reader that is not found is what users ask about most.
#pragma once

#include <cstdio>

#include <QString>

#include "device/discovery.h"

namespace orvik::cli {

// One line about a drive, "drive E: ..." without the newline. label is the
// drive's volume label, used for a label without the tag; reason is the
// system's, where one made the drive fail ("O-DRIVER.DMP: Permission
// denied"), or empty.
QString drive_explanation(char letter, device::DriveVerdict verdict, const QString& label, const QString& reason);

// Writes the explanation of every drive examined to stream while it lives.
class DriveExplainer {
public:
    explicit DriveExplainer(std::FILE* stream);
    ~DriveExplainer();
    DriveExplainer(const DriveExplainer&) = delete;
    DriveExplainer& operator=(const DriveExplainer&) = delete;

    // Says so when the search found no drive to examine at all.
    void summarise() const;

private:
    std::FILE* stream_;
    int examined_ = 0;
};

}  // namespace orvik::cli
