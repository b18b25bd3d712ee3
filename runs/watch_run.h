// Writing an image again whenever it changes, after a first write: for the
// homebrew developer's day of edit, build, write, play. The image is looked
// at a few times a second; a new build is written once it has stayed the
// same for the settle time and looks whole (a build that writes the file in
// several steps is waited out), and then only its blocks that differ from
// what was last written, each verified as a flash run verifies it. Before
// each write the cartridge must still hold what was last written: a swapped
// or changed cartridge ends the watch with nothing written. The first
// write's backup is the only one.
#pragma once

#include <chrono>
#include <cstdint>

#include <QString>

#include "runs/flash_run.h"

namespace orvik::flash {

inline constexpr std::chrono::milliseconds kDefaultSettle{1000};

// Why the image as it is now is not written.
struct ImageWait {
    enum class Why {
        Unreadable,   // reason: the system's words (a file removed for the build, say)
        Empty,
        TooLarge,     // larger than any cartridge
        SaveFile,
        NotAProgram,  // check says what is wrong: a build not yet whole, or another file
    };
    Why why = Why::Unreadable;
    QString reason;
    std::uint32_t size = 0;
    ImageCheck check;
};

// A flash run's progress, entries and stop request for each write again, and
// what a watch does between them.
class WatchObserver : public EntrySink {
public:
    // The image holds what is not written, said once each time it changes.
    virtual void image_waited(const ImageWait& wait) = 0;
    // A new build of size bytes has held still and is being written.
    virtual void rewriting(std::uint32_t size) = 0;
    // A write again has ended; any end but Written ends the watch with it.
    virtual void rewritten(const FlashOutcome& outcome) = 0;
};

struct WatchRequest {
    // As for the first write: the image, its backup, the system block and
    // any_image. Its questions are not asked again.
    FlashRequest flash;
    std::chrono::milliseconds settle = kDefaultSettle;
};

struct WatchOutcome {
    // A stop request while the watch waited ends it with the cartridge as the
    // last write left it; a write again that did not end Written ends it too.
    bool stopped_waiting = false;
    int writes = 0;     // written again and verified
    FlashOutcome last;  // the last write: the first, or the write again that ended the watch
};

// Watches after first, a write that ended Written. The stop request is asked
// between looks at the image, a few times a second, and by each write as a
// flash run asks it.
WatchOutcome watch_image(const WatchRequest& request, const FlashOutcome& first, WatchObserver& observer);

}  // namespace orvik::flash
