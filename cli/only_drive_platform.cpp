/*
 * Hands calls on to the backend that was current at construction, with arguments and results
 * unchanged, except that logical_drives() drops the bits of the other letters. File and lock
 * handles therefore belong to inner_ and go back to it as they came. A root or path on another
 * drive is passed on too: the narrowing works for callers that pick their drives from
 * logical_drives().
 */
#include "cli/only_drive_platform.h"

namespace orvik::cli {

using platform::Error;

// The letter must be a capital from A to Z, as take_drive() stores it: 'C' gives 1 << 2, which is
// 4.
OnlyDrivePlatform::OnlyDrivePlatform(char letter)
    : inner_(platform::current()), bit_(1u << (letter - 'A')), installed_(*this)
{
}

std::uint32_t OnlyDrivePlatform::logical_drives(Error* error)
{
    // With C chosen, an inner mask of 13 (A, C and D) becomes 4. The result is 0 when the chosen
    // drive is not among those present.
    return inner_.logical_drives(error) & bit_;
}

platform::DriveType OnlyDrivePlatform::drive_type(const char* root, Error* error)
{
    return inner_.drive_type(root, error);
}

bool OnlyDrivePlatform::volume_label(const char* root, char* label, std::uint32_t size, Error* error)
{
    return inner_.volume_label(root, label, size, error);
}

platform::FileHandle OnlyDrivePlatform::open_unbuffered_read(const char* path, Error* error)
{
    return inner_.open_unbuffered_read(path, error);
}

platform::FileHandle OnlyDrivePlatform::create_for_replace(const char* path, Error* error)
{
    return inner_.create_for_replace(path, error);
}

bool OnlyDrivePlatform::seek(platform::FileHandle file, std::uint32_t position, Error* error)
{
    return inner_.seek(file, position, error);
}

bool OnlyDrivePlatform::read(platform::FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done,
                             Error* error)
{
    return inner_.read(file, buffer, count, done, error);
}

bool OnlyDrivePlatform::write(platform::FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done,
                              Error* error)
{
    return inner_.write(file, data, count, done, error);
}

bool OnlyDrivePlatform::flush(platform::FileHandle file, Error* error)
{
    return inner_.flush(file, error);
}

bool OnlyDrivePlatform::close(platform::FileHandle file, Error* error)
{
    return inner_.close(file, error);
}

platform::LockAttempt OnlyDrivePlatform::try_lock_drive(const char* root, platform::DriveLockHandle* lock,
                                                        Error* error)
{
    return inner_.try_lock_drive(root, lock, error);
}

void OnlyDrivePlatform::unlock_drive(platform::DriveLockHandle lock)
{
    inner_.unlock_drive(lock);
}

platform::DriveSetWait OnlyDrivePlatform::wait_for_drive_change(std::chrono::milliseconds timeout, Error* error)
{
    return inner_.wait_for_drive_change(timeout, error);
}

platform::DriveFacts OnlyDrivePlatform::drive_facts(const char* root, platform::Error* error)
{
    return inner_.drive_facts(root, error);
}

// Passed on, as end_run() is, so that the backend doing the work learns where the run starts and
// stops.
void OnlyDrivePlatform::begin_run()
{
    inner_.begin_run();
}

void OnlyDrivePlatform::end_run()
{
    inner_.end_run();
}

}  // namespace orvik::cli
