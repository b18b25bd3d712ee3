// Another process's run holding a simulated reader: a second backend over the
// same reader model, as a second process has a backend of its own over the
// same device, holding the reader's lock until released.
#pragma once

#include <memory>
#include <utility>

#include "sim/simulated_platform.h"

namespace orvik::test {

class ReaderHeldElsewhere {
public:
    explicit ReaderHeldElsewhere(std::shared_ptr<sim::ReaderModel> reader, char letter = 'E')
    {
        sim::SimDrive drive;
        drive.reader = std::move(reader);
        other_.attach(letter, drive);
        const char root[3] = {letter, ':', '\0'};
        held_ = other_.try_lock_drive(root, &lock_) == platform::LockAttempt::Taken;
    }
    ~ReaderHeldElsewhere() { release(); }
    ReaderHeldElsewhere(const ReaderHeldElsewhere&) = delete;
    ReaderHeldElsewhere& operator=(const ReaderHeldElsewhere&) = delete;

    bool held() const { return held_; }
    void release()
    {
        if (held_)
            other_.unlock_drive(lock_);
        held_ = false;
    }

private:
    sim::SimulatedPlatform other_;
    platform::DriveLockHandle lock_ = 0;
    bool held_ = false;
};

}  // namespace orvik::test
