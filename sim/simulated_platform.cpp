/*
 * Answers the platform's drive, file and lock calls from drives held in memory. Apart from locking
 * and waiting, those calls share one path: pause for the set delay, do the work under mutex_, then
 * let finish() log the Call and run the hook with the mutex released. Functions ending in _locked
 * expect the caller to hold mutex_. An open file is kept as a letter and a name, not as a pointer
 * to its drive, so each read, write or flush looks the drive up again and fails once it is gone.
 * Drive locks live in a separate table with a mutex of its own.
 */
#include "sim/simulated_platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <thread>

#include "platform/drive_path.h"

namespace orvik::sim {

using platform::DriveLockHandle;
using platform::DriveType;
using platform::Error;
using platform::FileHandle;
using platform::kInvalidFile;
using platform::LockAttempt;

namespace {

// Locks taken on simulated drives, shared by every instance. A drive with a
// reader is keyed by its model, a plain drive by its instance and letter.
struct LockTable {
    using Key = std::pair<const void*, char>;
    std::mutex mutex;
    // Keyed by handle, so unlocking is a plain erase, while taking a lock has to scan the values
    // for an equal key.
    std::map<DriveLockHandle, Key> held;
    // Counts up from 1, so a released handle's number is not handed out for a later lock.
    DriveLockHandle next = 1;
};

LockTable& lock_table()
{
    static LockTable table;
    return table;
}

}  // namespace

// Replaces whatever drive had the letter. The letter is stored as given, and logical_drives()
// reports only 'A' to 'Z'.
void SimulatedPlatform::attach(char letter, SimDrive drive)
{
    std::lock_guard<std::mutex> lock(mutex_);
    drives_[letter] = std::move(drive);
    drives_changed_locked();
}

// Files open on the drive keep their handles: reading, writing or flushing them then gives ENODEV,
// while close() still succeeds.
void SimulatedPlatform::detach(char letter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    drives_.erase(letter);
    drives_changed_locked();
}

// Every change to the set of drives must come through here with mutex_ held, or
// wait_for_drive_change() would sleep through it until its timeout.
void SimulatedPlatform::drives_changed_locked()
{
    ++generation_;
    drives_changed_.notify_all();
}

void SimulatedPlatform::inject(Fault fault)
{
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.add(std::move(fault));
}

void SimulatedPlatform::set_delay(std::chrono::milliseconds delay)
{
    delay_ms_.store(delay.count());
}

// Runs before mutex_ is taken, so a delayed call does not hold up other threads.
void SimulatedPlatform::pause() const
{
    if (const std::int64_t ms = delay_ms_.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SimulatedPlatform::set_after_call(std::function<void(const Call&)> hook)
{
    std::lock_guard<std::mutex> lock(mutex_);
    after_call_ = std::move(hook);
}

std::vector<Call> SimulatedPlatform::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void SimulatedPlatform::clear_calls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

// Returns a copy. A missing drive, a missing file and an empty file all give an empty vector.
// Commands written to a reader go to its model and do not show up here.
std::vector<unsigned char> SimulatedPlatform::file(char letter, const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto drive = drives_.find(letter);
    if (drive == drives_.end())
        return {};
    // open_locked() stores names in upper case, so the lookup has to fold the name the same way.
    const auto found = drive->second.files.find(upper_case(name));
    return found == drive->second.files.end() ? std::vector<unsigned char>{} : found->second;
}

SimDrive* SimulatedPlatform::drive_locked(char letter)
{
    const auto found = drives_.find(letter);
    return found == drives_.end() ? nullptr : &found->second;
}

// Called by close() for the file just closed, so a RemoveDrive fault makes the drive vanish after
// that close, which itself still succeeds.
void SimulatedPlatform::apply_removal_locked(char letter, const std::string& name)
{
    if (faults_.take(Fault::Kind::RemoveDrive, letter, name)) {
        drives_.erase(letter);
        drives_changed_locked();
    }
}

// Finds the open file and its drive for read(), write() and flush(), or sets the error and returns
// null. Both pointers lead into maps guarded by mutex_, so they must not be used after it is
// released.
SimulatedPlatform::OpenFile* SimulatedPlatform::open_file_locked(FileHandle file, bool writing, SimDrive** drive,
                                                                 Error* error)
{
    const auto found = open_.find(file);
    // A handle opened the other way is as bad as none, as for a file descriptor.
    if (found == open_.end() || found->second.writing != writing) {
        Error::set_errno(error, EBADF);
        return nullptr;
    }
    *drive = drive_locked(found->second.letter);
    if (!*drive) {
        Error::set_errno(error, ENODEV);
        return nullptr;
    }
    return &found->second;
}

// Must be called without mutex_, which it takes itself. Failed calls are logged too, with ok
// false, and the log is in order of completion.
void SimulatedPlatform::finish(const Call& call)
{
    std::function<void(const Call&)> hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(call);
        // Copied so that it can run after the lock is released: a hook that calls attach(),
        // detach() or calls() would otherwise deadlock on mutex_.
        hook = after_call_;
    }
    if (hook)
        hook(call);
}

std::uint32_t SimulatedPlatform::logical_drives(Error*)
{
    pause();
    Call call{Operation::LogicalDrives, {}};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the same lock as the scan below, so a drive that comes or goes after this
        // listing still counts as a change for wait_for_drive_change().
        seen_ = generation_;
        for (const auto& [letter, drive] : drives_) {
            // Bit 0 stands for A, so drives C and E give 4 + 16 = 20.
            if (letter >= 'A' && letter <= 'Z')
                call.done |= 1u << (letter - 'A');
        }
        call.ok = true;
    }
    finish(call);
    return call.done;
}

// A root with no drive is an answer, NoRootDir, and not a failure, so the call is logged as ok
// either way.
DriveType SimulatedPlatform::drive_type(const char* root, Error*)
{
    pause();
    Call call{Operation::DriveType, root ? root : ""};
    DriveType type = DriveType::NoRootDir;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto letter = platform::root_letter(root);
        if (SimDrive* drive = letter ? drive_locked(*letter) : nullptr)
            type = drive->type;
        call.done = static_cast<std::uint32_t>(type);
        call.ok = true;
    }
    finish(call);
    return type;
}

bool SimulatedPlatform::volume_label(const char* root, char* label, std::uint32_t size, Error* error)
{
    pause();
    Call call{Operation::VolumeLabel, root ? root : "", 0, size};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto letter = platform::root_letter(root);
        SimDrive* drive = letter ? drive_locked(*letter) : nullptr;
        if (!drive)
            Error::set_errno(error, ENODEV);
        else if (drive->label_fails)
            Error::set_errno(error, EIO);
        else if (label && size > 0) {
            // Leaves room for the terminator: a nine-character label in a buffer of 5 is cut to 4
            // characters, and done is 4.
            const std::size_t length = std::min<std::size_t>(drive->label.size(), size - 1);
            std::memcpy(label, drive->label.data(), length);
            label[length] = '\0';
            call.done = static_cast<std::uint32_t>(length);
            call.ok = true;
        }
    }
    finish(call);
    return call.ok;
}

// The checks run from path to drive to fault to read-only, and all come before anything is
// changed, so a refused create leaves an existing file's contents as they were.
FileHandle SimulatedPlatform::open_locked(const char* path, bool writing, Call& call, Error* error)
{
    const auto split = platform::split_drive_path(path);
    if (!split || split->relative.empty()) {
        Error::set_errno(error, ENOENT);
        return kInvalidFile;
    }
    SimDrive* drive = drive_locked(split->letter);
    if (!drive) {
        Error::set_errno(error, ENODEV);
        return kInvalidFile;
    }
    const std::string name = upper_case(split->relative);
    if (faults_.take(Fault::Kind::OpenFails, split->letter, name)) {
        Error::set_errno(error, EIO);
        return kInvalidFile;
    }
    if (writing && drive->read_only) {
        Error::set_errno(error, EROFS);
        return kInvalidFile;
    }

    // On a drive with a reader, the names the model knows are served by the model. Other names are
    // plain files, even on that drive.
    const auto reader_file = drive->reader ? ReaderModel::file_named(name) : std::nullopt;
    if (reader_file) {
        // The reader serves its replies read-only and takes commands write-only.
        if (writing != (*reader_file == ReaderModel::File::Command)) {
            Error::set_errno(error, EACCES);
            return kInvalidFile;
        }
        if (writing)
            drive->reader->begin_command_file();
    } else if (writing) {
        // Creates the file or empties an existing one, so a create that is never written to leaves
        // an empty file.
        drive->files[name].clear();
    } else if (!drive->files.count(name)) {
        Error::set_errno(error, ENOENT);
        return kInvalidFile;
    }
    const FileHandle handle = next_handle_++;
    open_[handle] = OpenFile{split->letter, name, path, writing};
    call.ok = true;
    return handle;
}

FileHandle SimulatedPlatform::open_call(const char* path, bool writing, Error* error)
{
    pause();
    Call call{writing ? Operation::Create : Operation::OpenRead, path ? path : ""};
    FileHandle handle;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handle = open_locked(path, writing, call, error);
    }
    finish(call);
    return handle;
}

FileHandle SimulatedPlatform::open_unbuffered_read(const char* path, Error* error)
{
    return open_call(path, false, error);
}

FileHandle SimulatedPlatform::create_for_replace(const char* path, Error* error)
{
    return open_call(path, true, error);
}

// Only moves the stored position, for handles opened either way. Going past the end is allowed: a
// read there gets nothing, and a write fills the gap.
bool SimulatedPlatform::seek(FileHandle file, std::uint32_t position, Error* error)
{
    pause();
    Call call{Operation::Seek, {}, position};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = open_.find(file);
        if (found == open_.end()) {
            Error::set_errno(error, EBADF);
        } else if (faults_.take(Fault::Kind::SeekFails, found->second.letter, found->second.name)) {
            call.path = found->second.path;
            Error::set_errno(error, EIO);
        } else {
            found->second.position = position;
            call.path = found->second.path;
            call.ok = true;
        }
    }
    finish(call);
    return call.ok;
}

bool SimulatedPlatform::read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done, Error* error)
{
    pause();
    *done = 0;
    Call call{Operation::Read, {}, 0, count};
    // Shares ownership of the model, so it outlives the lock even if another thread detaches the
    // drive during the timed wait.
    std::shared_ptr<ReaderModel> served;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        SimDrive* drive = nullptr;
        OpenFile* found = open_file_locked(file, false, &drive, error);
        if (found) {
            OpenFile& open = *found;
            call.path = open.path;
            call.offset = open.position;
            if (faults_.take(Fault::Kind::ReadFails, open.letter, open.name)) {
                Error::set_errno(error, EIO);
            } else {
                // A ShortRead fault lowers the limit but the call still succeeds, so the caller
                // learns of it only from done.
                std::uint32_t limit = count;
                if (const Fault* short_read = faults_.take(Fault::Kind::ShortRead, open.letter, open.name))
                    limit = std::min(limit, short_read->bytes);
                const auto reader_file = drive->reader ? ReaderModel::file_named(open.name) : std::nullopt;
                if (reader_file) {
                    call.done = static_cast<std::uint32_t>(drive->reader->read(*reader_file, open.position, buffer, limit));
                    served = drive->reader;
                } else {
                    const std::vector<unsigned char>& bytes = drive->files[open.name];
                    // At or past the end nothing is copied and the read succeeds with done at 0.
                    // With 10 bytes, position 8 and a limit of 4, this read gives 2 bytes and the
                    // next gives 0.
                    if (open.position < bytes.size()) {
                        call.done = std::min<std::uint32_t>(limit, static_cast<std::uint32_t>(bytes.size() - open.position));
                        std::memcpy(buffer, bytes.data() + open.position, call.done);
                    }
                }
                open.position += call.done;
                *done = call.done;
                call.ok = true;
            }
        }
    }
    // Outside the lock: another thread's calls to other drives go on meanwhile.
    if (served)
        served->timing().serve(call.done);
    finish(call);
    return call.ok;
}

bool SimulatedPlatform::write(FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done,
                              Error* error)
{
    pause();
    *done = 0;
    Call call{Operation::Write, {}, 0, count};
    std::shared_ptr<ReaderModel> served;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        SimDrive* drive = nullptr;
        OpenFile* found = open_file_locked(file, true, &drive, error);
        if (found) {
            OpenFile& open = *found;
            call.path = open.path;
            call.offset = open.position;
            if (faults_.take(Fault::Kind::WriteFails, open.letter, open.name)) {
                Error::set_errno(error, EIO);
            } else {
                std::uint32_t taken = count;
                if (const Fault* short_write = faults_.take(Fault::Kind::ShortWrite, open.letter, open.name))
                    taken = std::min(taken, short_write->bytes);
                if (drive->reader && ReaderModel::file_named(open.name)) {
                    const ReaderModel::Written written = drive->reader->write_command_file(open.position, data, taken);
                    call.ok = written == ReaderModel::Written::Taken;
                    // A refused command write leaves done at 0 and the position where it was,
                    // since both move only when the call is ok.
                    if (!call.ok)
                        Error::set_errno(error, written == ReaderModel::Written::TooLarge ? EFBIG : ENODEV);
                    served = drive->reader;
                } else {
                    std::vector<unsigned char>& bytes = drive->files[open.name];
                    // Grows the file but never shrinks it, and zeroes any gap: 3 bytes written at
                    // position 10 of a 4-byte file make it 13 bytes long, with bytes 4 to 9 zero.
                    bytes.resize(std::max<std::size_t>(bytes.size(), open.position + std::size_t{taken}));
                    if (taken > 0)
                        std::memcpy(bytes.data() + open.position, data, taken);
                    call.ok = true;
                }
                if (call.ok) {
                    open.position += taken;
                    call.done = taken;
                    *done = taken;
                }
                // A reader gone after its last command takes its drive with it.
                if (drive->reader && drive->reader->gone()) {
                    // The drive pointer is dead after this line. The letter comes from the open
                    // file, which stays in open_ until it is closed.
                    drives_.erase(open.letter);
                    drives_changed_locked();
                }
            }
        }
    }
    // Charged even when the model refused the write; done is then 0, which costs the latency
    // alone.
    if (served)
        served->timing().serve(call.done);
    finish(call);
    return call.ok;
}

bool SimulatedPlatform::flush(FileHandle file, Error* error)
{
    pause();
    Call call{Operation::Flush, {}};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        SimDrive* drive = nullptr;
        OpenFile* found = open_file_locked(file, true, &drive, error);
        // Writes reach the model as they are made; a flush has nothing to wait for.
        if (found) {
            call.path = found->path;
            // The fault is looked up under the file's own letter and name, so flushes of other
            // files are unaffected.
            call.ok = !faults_.take(Fault::Kind::FlushFails, found->letter, found->name);
            if (!call.ok)
                Error::set_errno(error, EIO);
        }
    }
    finish(call);
    return call.ok;
}

bool SimulatedPlatform::close(FileHandle file, Error* error)
{
    pause();
    Call call{Operation::Close, {}};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = open_.find(file);
        if (found != open_.end()) {
            call.path = found->second.path;
            call.ok = true;
            // Copied because the erase destroys the entry, and the removal check still needs its
            // letter and name.
            const OpenFile closed = found->second;
            open_.erase(found);
            apply_removal_locked(closed.letter, closed.name);
        } else {
            Error::set_errno(error, EBADF);
        }
    }
    finish(call);
    return call.ok;
}

// Never waits: a drive already held gives Busy. Unlike the file calls, this neither pauses nor
// appears in the call log.
LockAttempt SimulatedPlatform::try_lock_drive(const char* root, DriveLockHandle* lock, Error* error)
{
    LockTable::Key key;
    {
        std::lock_guard<std::mutex> drives(mutex_);
        const auto letter = platform::root_letter(root);
        SimDrive* drive = letter ? drive_locked(*letter) : nullptr;
        if (!drive) {
            Error::set_errno(error, ENODEV);
            return LockAttempt::Failed;
        }
        // Two letters, or two instances, that share one reader model get the same key and so
        // exclude each other. A plain drive collides only with the same letter of the same
        // instance.
        key = drive->reader ? LockTable::Key{drive->reader.get(), 0} : LockTable::Key{this, *letter};
    }
    // mutex_ has been released by now, so the two mutexes are never held together and cannot
    // deadlock on their order.
    LockTable& table = lock_table();
    std::lock_guard<std::mutex> locks(table.mutex);
    for (const auto& [handle, held] : table.held) {
        if (held == key)
            return LockAttempt::Busy;
    }
    *lock = table.next++;
    table.held[*lock] = key;
    return LockAttempt::Taken;
}

// The drive is not looked up, so a lock can be released after its drive has gone. An unknown
// handle is ignored.
void SimulatedPlatform::unlock_drive(DriveLockHandle lock)
{
    LockTable& table = lock_table();
    std::lock_guard<std::mutex> locks(table.mutex);
    table.held.erase(lock);
}

platform::DriveSetWait SimulatedPlatform::wait_for_drive_change(std::chrono::milliseconds timeout, Error*)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is tested before sleeping, so a change made since the last logical_drives()
    // returns at once. seen_ is not updated here: until the drives are listed again, further waits
    // also return at once.
    const bool changed = drives_changed_.wait_for(lock, timeout, [this] { return generation_ != seen_; });
    return changed ? platform::DriveSetWait::MayHaveChanged : platform::DriveSetWait::TimedOut;
}

}  // namespace orvik::sim
