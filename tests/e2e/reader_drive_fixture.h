// The window, unchanged, over the Linux backend against a simulated reader
// mounted as drive E, in either of its forms; and the scenarios and logs that
// the end-to-end suites of both forms share.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "platform/linux_platform.h"
#include "tests/e2e/mounted_reader.h"
#include "tests/gui/window_fixture.h"

namespace orvik::test {

// How long Detect and the report may take over a mounted reader before the
// run counts as hung: a few seconds on a quiet machine, with room for a
// shared one that is loaded (a slow reader's cases, every request delayed,
// take the longest).
inline constexpr int kDriveRunEndsWithin = 120000;

struct FaultCase {
    const char* name;
    std::vector<std::string> options;
    QStringList detect;  // the Detect run's entries, verdict and separator included
    QStringList report;
};

class ReaderDriveFixture : public WindowFixture {
protected:
    // Mounts the reader with these options and points drive E at it.
    bool mount(const std::vector<std::string>& options, MountedReader::Form form);
    void TearDown() override;

    // Detect, then the cartridge report, as a user and a script would.
    QString detect_and_report();
    // The same, against the in-process backend holding the same reader.
    QString in_process_log(const std::vector<std::string>& options);
    // For each of the scenarios below, a reader of its own: Detect and the
    // report give the same log as against the in-process reader.
    void expect_same_log_as_in_process(MountedReader::Form form);
    // For each case, a reader of its own: Detect and the report give the
    // case's log without hanging, and Detect can be pressed again.
    void expect_verdicts(const std::vector<FaultCase>& cases, MountedReader::Form form);

    std::unique_ptr<MountedReader> reader;
    std::unique_ptr<platform::LinuxPlatform> linux_backend;
};

// Skips where the machine does not allow the mount, and fails where it should have worked.
#define MOUNT_OR_SKIP(form, ...)                                                       \
    do {                                                                               \
        if (!mount(__VA_ARGS__, form)) {                                               \
            if (reader->not_allowed_here())                                            \
                GTEST_SKIP() << "the reader cannot be mounted here: " << reader->why(); \
            FAIL() << reader->why();                                                   \
        }                                                                              \
    } while (0)

// The logs' building blocks.
extern const QStringList kFoundHead;  // Detect up to the serial number
extern const QString kVarnel;         // the default board's line
extern const QStringList kSuccess;    // Detect's verdict
extern const QStringList kDeviceLines;
extern const QStringList kFullReport;       // the default reader's whole report
extern const QStringList kUnflashedReport;  // the report when no flash command reached the reader

}  // namespace orvik::test
