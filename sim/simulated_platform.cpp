#include "sim/simulated_platform.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/drive_path.h"

namespace orvik::sim {

using platform::DriveType;
using platform::FileHandle;
using platform::kInvalidFile;

void SimulatedPlatform::attach(char letter, SimDrive drive)
{
    std::lock_guard<std::mutex> lock(mutex_);
    drives_[letter] = std::move(drive);
}

void SimulatedPlatform::detach(char letter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    drives_.erase(letter);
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

std::vector<unsigned char> SimulatedPlatform::file(char letter, const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto drive = drives_.find(letter);
    if (drive == drives_.end())
        return {};
    const auto found = drive->second.files.find(upper_case(name));
    return found == drive->second.files.end() ? std::vector<unsigned char>{} : found->second;
}

SimDrive* SimulatedPlatform::drive_locked(char letter)
{
    const auto found = drives_.find(letter);
    return found == drives_.end() ? nullptr : &found->second;
}

void SimulatedPlatform::apply_removal_locked(char letter, const std::string& name)
{
    if (faults_.take(Fault::Kind::RemoveDrive, letter, name))
        drives_.erase(letter);
}

void SimulatedPlatform::finish(const Call& call)
{
    std::function<void(const Call&)> hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(call);
        hook = after_call_;
    }
    if (hook)
        hook(call);
}

std::uint32_t SimulatedPlatform::logical_drives()
{
    pause();
    Call call{Operation::LogicalDrives, {}};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [letter, drive] : drives_) {
            if (letter >= 'A' && letter <= 'Z')
                call.done |= 1u << (letter - 'A');
        }
        call.ok = true;
    }
    finish(call);
    return call.done;
}

DriveType SimulatedPlatform::drive_type(const char* root)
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

bool SimulatedPlatform::volume_label(const char* root, char* label, std::uint32_t size)
{
    pause();
    Call call{Operation::VolumeLabel, root ? root : "", 0, size};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto letter = platform::root_letter(root);
        SimDrive* drive = letter ? drive_locked(*letter) : nullptr;
        if (drive && !drive->label_fails && label && size > 0) {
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

FileHandle SimulatedPlatform::open_locked(const char* path, bool writing, Call& call)
{
    const auto split = platform::split_drive_path(path);
    SimDrive* drive = split ? drive_locked(split->letter) : nullptr;
    if (!drive || split->relative.empty())
        return kInvalidFile;
    const std::string name = upper_case(split->relative);
    if (faults_.take(Fault::Kind::OpenFails, split->letter, name))
        return kInvalidFile;

    const auto reader_file = drive->reader ? ReaderModel::file_named(name) : std::nullopt;
    if (reader_file) {
        // The reader serves its replies read-only and takes commands write-only.
        if (writing != (*reader_file == ReaderModel::File::Command))
            return kInvalidFile;
        if (writing)
            drive->reader->begin_command_file();
    } else if (writing) {
        drive->files[name].clear();
    } else if (!drive->files.count(name)) {
        return kInvalidFile;
    }
    const FileHandle handle = next_handle_++;
    open_[handle] = OpenFile{split->letter, name, path, writing};
    call.ok = true;
    return handle;
}

FileHandle SimulatedPlatform::open_call(const char* path, bool writing)
{
    pause();
    Call call{writing ? Operation::Create : Operation::OpenRead, path ? path : ""};
    FileHandle handle;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handle = open_locked(path, writing, call);
    }
    finish(call);
    return handle;
}

FileHandle SimulatedPlatform::open_unbuffered_read(const char* path)
{
    return open_call(path, false);
}

FileHandle SimulatedPlatform::create_for_replace(const char* path)
{
    return open_call(path, true);
}

void SimulatedPlatform::seek(FileHandle file, std::uint32_t position)
{
    pause();
    Call call{Operation::Seek, {}, position};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = open_.find(file);
        if (found != open_.end()) {
            found->second.position = position;
            call.path = found->second.path;
            call.ok = true;
        }
    }
    finish(call);
}

bool SimulatedPlatform::read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done)
{
    pause();
    *done = 0;
    Call call{Operation::Read, {}, 0, count};
    std::shared_ptr<ReaderModel> served;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = open_.find(file);
        SimDrive* drive = found == open_.end() ? nullptr : drive_locked(found->second.letter);
        if (drive && !found->second.writing) {
            OpenFile& open = found->second;
            call.path = open.path;
            call.offset = open.position;
            if (!faults_.take(Fault::Kind::ReadFails, open.letter, open.name)) {
                std::uint32_t limit = count;
                if (const Fault* short_read = faults_.take(Fault::Kind::ShortRead, open.letter, open.name))
                    limit = std::min(limit, short_read->bytes);
                const auto reader_file = drive->reader ? ReaderModel::file_named(open.name) : std::nullopt;
                if (reader_file) {
                    call.done = static_cast<std::uint32_t>(drive->reader->read(*reader_file, open.position, buffer, limit));
                    served = drive->reader;
                } else {
                    const std::vector<unsigned char>& bytes = drive->files[open.name];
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

bool SimulatedPlatform::write(FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done)
{
    pause();
    *done = 0;
    Call call{Operation::Write, {}, 0, count};
    std::shared_ptr<ReaderModel> served;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = open_.find(file);
        SimDrive* drive = found == open_.end() ? nullptr : drive_locked(found->second.letter);
        if (drive && found->second.writing) {
            OpenFile& open = found->second;
            call.path = open.path;
            call.offset = open.position;
            if (!faults_.take(Fault::Kind::WriteFails, open.letter, open.name)) {
                if (drive->reader && ReaderModel::file_named(open.name)) {
                    call.ok = drive->reader->write_command_file(open.position, data, count);
                    served = drive->reader;
                } else {
                    std::vector<unsigned char>& bytes = drive->files[open.name];
                    bytes.resize(std::max<std::size_t>(bytes.size(), open.position + std::size_t{count}));
                    if (count > 0)
                        std::memcpy(bytes.data() + open.position, data, count);
                    call.ok = true;
                }
                if (call.ok) {
                    open.position += count;
                    call.done = count;
                    *done = count;
                }
            }
        }
    }
    if (served)
        served->timing().serve(call.done);
    finish(call);
    return call.ok;
}

bool SimulatedPlatform::flush(FileHandle file)
{
    pause();
    Call call{Operation::Flush, {}};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = open_.find(file);
        // Writes reach the model as they are made; a flush has nothing to wait for.
        if (found != open_.end() && drive_locked(found->second.letter) && found->second.writing) {
            call.path = found->second.path;
            call.ok = !faults_.take(Fault::Kind::FlushFails, found->second.letter, found->second.name);
        }
    }
    finish(call);
    return call.ok;
}

void SimulatedPlatform::close(FileHandle file)
{
    pause();
    Call call{Operation::Close, {}};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = open_.find(file);
        if (found != open_.end()) {
            call.path = found->second.path;
            call.ok = true;
            const OpenFile closed = found->second;
            open_.erase(found);
            apply_removal_locked(closed.letter, closed.name);
        }
    }
    finish(call);
}

}  // namespace orvik::sim
