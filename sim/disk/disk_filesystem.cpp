/*
 * Answers the file operations for a root directory with three files by mapping each path to an
 * entry and switching on it. Text written to the layout file piles up in one buffer; the first
 * release after a write parses it, hands the result to the disk and marks the reader as plugged
 * in. Until then disk requests go straight to the disk, with no faults, delay or log. Afterwards
 * each one first asks the service whether it may go ahead, then looks for an injected fault, then
 * touches the disk, and is timed and logged whatever its result.
 */
#include "sim/disk/disk_filesystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "device/protocol.h"
#include "sim/fuse/uncached_operations.h"

namespace orvik::sim {

namespace {

constexpr const char* kDiskName = "disk.img";
// entry_of() pairs these names by position with its own array of entries, so the two must keep the
// same order and length.
const char* const kNames[] = {kDiskName, "files", "layout"};

// Bytes of text from offset, as a read of a file holding it delivers them.
int read_text(const std::string& text, char* buffer, std::size_t size, long long offset)
{
    // The sign is tested first because a negative offset cast to size_t would become a huge one.
    // An offset at or past the end gives 0 bytes, which a reader takes as the end of the file.
    if (offset < 0 || static_cast<std::size_t>(offset) >= text.size())
        return 0;
    // With 10 bytes of text, a read of 4096 at offset 8 delivers min(4096, 2) = 2 bytes.
    const std::size_t count = std::min(size, text.size() - static_cast<std::size_t>(offset));
    std::memcpy(buffer, text.data() + offset, count);
    return static_cast<int>(count);
}

}  // namespace

// The service is built from the disk's model, so disk_ has to stay declared before service_ in the
// class: members are initialised in the order of declaration, not of this list.
DiskFilesystem::DiskFilesystem(const ReaderSimOptions& options)
    : disk_(options.reader), label_(options.label), service_(options, disk_.model())
{
}

const fuse_operations& DiskFilesystem::operations()
{
    return UncachedOperations<DiskFilesystem>::get();
}

std::vector<std::string> DiskFilesystem::names() const
{
    return {std::begin(kNames), std::end(kNames)};
}

// Takes an absolute path of at least one character: substr(1) drops the leading slash and would
// throw on an empty string. "/files" becomes "files", matches index 1 and gives Entry::Files.
DiskFilesystem::Entry DiskFilesystem::entry_of(const std::string& path)
{
    if (path == "/")
        return Entry::Root;
    const Entry entries[] = {Entry::Disk, Entry::Files, Entry::Layout};
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        if (path.substr(1) == kNames[i])
            return entries[i];
    }
    return Entry::None;
}

// Built afresh on each call. attributes() takes the file's size from the same text that read()
// serves, so a change of form here reaches both.
std::string DiskFilesystem::files_text() const
{
    std::string text = "label " + label_ + "\n";
    for (auto file : {ReaderModel::File::Driver, ReaderModel::File::Cartridge}) {
        text += std::string("file ") + ReaderModel::name_of(file) + " " + std::to_string(disk_.file_size(file))
                + "\n";
    }
    return text;
}

int DiskFilesystem::attributes(const std::string& path, struct stat& stat)
{
    std::memset(&stat, 0, sizeof stat);
    stat.st_nlink = 1;
    stat.st_uid = getuid();
    stat.st_gid = getgid();
    switch (entry_of(path)) {
    case Entry::None:
        return -ENOENT;
    case Entry::Root:
        stat.st_mode = S_IFDIR | 0755;
        stat.st_nlink = 2;
        return 0;
    case Entry::Disk:
        stat.st_mode = S_IFREG | 0644;
        stat.st_size = static_cast<off_t>(disk_.size());
        return 0;
    case Entry::Files:
        stat.st_mode = S_IFREG | 0444;
        stat.st_size = static_cast<off_t>(files_text().size());
        return 0;
    case Entry::Layout:
        stat.st_mode = S_IFREG | 0644;
        // The size is that of the layout last taken, not of text still being written, in line with
        // what read() returns.
        stat.st_size = static_cast<off_t>(disk_.layout().text().size());
        return 0;
    }
    return -ENOENT;
}

int DiskFilesystem::open(const std::string& path, int flags, bool create)
{
    const Entry entry = entry_of(path);
    // The access mode is a field of its own within the flags, and O_RDONLY is 0 on Linux, so it
    // has to be masked out and compared rather than tested as a bit.
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    // Names are fixed: a request to create another file is refused as forbidden, while a plain
    // open of one reports that it does not exist.
    if (entry == Entry::None)
        return create ? -EACCES : -ENOENT;
    if (writing && (entry == Entry::Root || entry == Entry::Files))
        return -EACCES;
    // Emptying the layout can arrive with the open or as a separate truncate(), and both discard
    // the pending text. O_TRUNC on the disk is accepted without effect, since the disk keeps its
    // size.
    if (entry == Entry::Layout && (flags & O_TRUNC))
        layout_written_.clear();
    return 0;
}

int DiskFilesystem::truncate(const std::string& path, long long size)
{
    const Entry entry = entry_of(path);
    if (entry == Entry::Layout && size == 0) {
        layout_written_.clear();
        return 0;
    }
    // The disk keeps its size, as a real one does.
    if (entry == Entry::Disk && size == static_cast<long long>(disk_.size()))
        return 0;
    return entry == Entry::None ? -ENOENT : -EACCES;
}

int DiskFilesystem::read(const std::string& path, char* buffer, std::size_t size, long long offset)
{
    switch (entry_of(path)) {
    case Entry::Disk:
        return read_disk(buffer, size, offset);
    case Entry::Files:
        return read_text(files_text(), buffer, size, offset);
    case Entry::Layout:
        return read_text(disk_.layout().text(), buffer, size, offset);
    case Entry::Root:
        return -EISDIR;
    case Entry::None:
        break;
    }
    return -ENOENT;
}

int DiskFilesystem::write(const std::string& path, const char* data, std::size_t size, long long offset)
{
    switch (entry_of(path)) {
    case Entry::Disk:
        return write_disk(data, size, offset);
    case Entry::Layout:
        // Writes may overlap or extend the pending text but not leave a gap after it, as there
        // would be nothing to fill the gap with.
        if (offset < 0 || static_cast<std::size_t>(offset) > layout_written_.size())
            return -EINVAL;
        // replace() removes only as many bytes as exist from the offset on, then inserts all of
        // the new ones. With 10 bytes held, 6 bytes written at offset 8 replace the last 2 and
        // leave 14.
        layout_written_.replace(static_cast<std::size_t>(offset), size, data, size);
        return static_cast<int>(size);
    default:
        return -EACCES;
    }
}

int DiskFilesystem::read_disk(char* buffer, std::size_t size, long long offset)
{
    if (offset < 0)
        return -EINVAL;
    const auto at = static_cast<std::uint64_t>(offset);
    if (!plugged_in_)
        return static_cast<int>(disk_.read(at, buffer, size));
    // A read of the reader's files counts toward an unplug and can be made to
    // fail; it is logged by the file and the offset in it, as the reader's
    // files are on the drive the tool sees.
    const auto place = disk_.first_file_in(at, size);
    int result = 0;
    // The order matters: a fault counts an operation as seen when it is looked up, so a request
    // the service has already refused must not reach the lookup.
    if (!service_.serve(place.has_value()))
        result = -EIO;
    else if (place && service_.fault(Fault::Kind::ReadFails, ReaderModel::name_of(place->file)))
        result = -EIO;
    else
        result = static_cast<int>(disk_.read(at, buffer, size));
    // Every request crosses the USB link, whatever sectors it holds.
    disk_.timing().serve(size);
    if (place)
        service_.log("read", ReaderModel::name_of(place->file), static_cast<long long>(place->offset), size, -1,
                     result);
    else
        service_.log("read", kDiskName, offset, size, -1, result);
    return result;
}

int DiskFilesystem::write_disk(const char* data, std::size_t size, long long offset)
{
    if (offset < 0)
        return -EINVAL;
    const auto at = static_cast<std::uint64_t>(offset);
    // Before a layout is taken the harness is still preparing the disk, so commands in the data
    // are neither counted nor noted here.
    if (!plugged_in_) {
        disk_.write(at, data, size);
        return static_cast<int>(size);
    }
    // A write that carries a command counts toward an unplug, and it is the
    // one "--fail-write CMD.CMD" strikes: the command never reaches the reader.
    const std::size_t commands = BlockReader::commands_in(at, data, size);
    const bool command = commands > 0;
    int result = static_cast<int>(size);
    std::vector<std::uint16_t> carried_out;
    if (!service_.serve(command))
        result = -EIO;
    else if (command && service_.fault(Fault::Kind::WriteFails, device::kCommandFile))
        result = -EIO;
    else
        carried_out = disk_.write(at, data, size);
    // The reader went during the request: what it did not carry out is lost.
    if (result >= 0 && carried_out.size() < commands)
        result = -EIO;
    disk_.timing().serve(size);
    service_.log("write", kDiskName, offset, size, -1, result);
    for (const std::uint16_t code : carried_out) {
        // "command " and four hex digits need 13 bytes with the terminator; a 16-bit code never
        // prints more than four digits.
        char line[32];
        std::snprintf(line, sizeof line, "command %04X", code);
        service_.note(line);
    }
    service_.note_flash_events();
    return result;
}

// A flush does not count toward an unplug, hence the false, but it fails once the service refuses
// requests. Flush faults are looked up under the command file's name, as the disk as a whole has
// no name of its own in the plan.
int DiskFilesystem::flush(const std::string& path)
{
    if (entry_of(path) != Entry::Disk || !plugged_in_)
        return 0;
    int result = 0;
    if (!service_.serve(false) || service_.fault(Fault::Kind::FlushFails, device::kCommandFile))
        result = -EIO;
    service_.log("fsync", kDiskName, 0, 0, -1, result);
    return result;
}

void DiskFilesystem::release(const std::string& path)
{
    // Closing the layout after merely reading it finds no pending text and changes nothing.
    if (entry_of(path) != Entry::Layout || layout_written_.empty())
        return;
    auto layout = DiskLayout::parse(layout_written_, disk_.size() / DiskLayout::kSector);
    // Cleared before the result is examined, so that rejected text cannot run into the next
    // attempt. The layout taken earlier, if there is one, then stays in force.
    layout_written_.clear();
    // Text of blank lines alone parses without error but yields no extents, so it is turned down
    // too. Release returns no status, which leaves stderr as the place to report it.
    if (!layout || layout->empty()) {
        std::fprintf(stderr, "orvik-disk-sim: the layout written is not of the form NAME FILE_SECTOR DISK_SECTOR "
                             "SECTORS, or lies past the disk\n");
        return;
    }
    // The layout is set before the reader counts as plugged in, because from then on requests are
    // matched against it. Nothing here unplugs it again: a later layout only replaces the map.
    disk_.set_layout(std::move(*layout));
    plugged_in_ = true;
    service_.note("plugged in");
}

}  // namespace orvik::sim
