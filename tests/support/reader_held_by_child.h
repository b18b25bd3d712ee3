// Another process's run holding the reader: a child process that takes the
// letter side's lock, says whether it has it, and keeps it until released.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "device/reader_lock.h"

namespace orvik::test {

class ReaderHeldByChild {
public:
    // prepare runs in the child first, to point it at the reader as that
    // process would find it.
    explicit ReaderHeldByChild(const std::function<void()>& prepare = {})
    {
        if (::pipe(taken_) != 0 || ::pipe(release_) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            if (prepare)
                prepare();
            const device::ReaderLock lock = device::lock_reader(device::DriveSide::Letter, std::chrono::milliseconds(0));
            const char held = lock.held() ? 'y' : 'n';
            char go = 0;
            const bool told = ::write(taken_[1], &held, 1) == 1 && ::read(release_[0], &go, 1) == 1;
            std::_Exit(told ? 0 : 1);
        }
        char held = 0;
        held_ = child_ > 0 && ::read(taken_[0], &held, 1) == 1 && held == 'y';
    }
    ~ReaderHeldByChild() { release(); }
    ReaderHeldByChild(const ReaderHeldByChild&) = delete;
    ReaderHeldByChild& operator=(const ReaderHeldByChild&) = delete;

    bool held() const { return held_; }

    // Lets go, and says whether the child ended well.
    bool release()
    {
        if (child_ <= 0)
            return false;
        const char go = 'g';
        const bool told = ::write(release_[1], &go, 1) == 1;
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
        for (const int fd : {taken_[0], taken_[1], release_[0], release_[1]})
            ::close(fd);
        return told && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int taken_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t child_ = -1;
    bool held_ = false;
};

}  // namespace orvik::test
