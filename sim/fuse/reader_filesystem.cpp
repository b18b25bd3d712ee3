/*
 * Answers file system calls on the simulated reader by turning a path into an entry and passing
 * reader files on to the model. An operation first asks the service whether the reader still
 * answers, then checks access, then asks for an injected fault, and only then touches the model.
 * The result is logged before it is returned, and since the log can hold an operation, the reply
 * may wait there. Close is the exception: it is only logged.
 */
#include "sim/fuse/reader_filesystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "sim/fuse/uncached_operations.h"

namespace orvik::sim {

namespace {

constexpr const char* kLabelFile = ".windows-label";

}  // namespace

// The service keeps a reference to the model and reads the cartridge from it when destroyed. The
// model must therefore stay declared before the service in the class, so that it is built first
// and destroyed last.
ReaderFilesystem::ReaderFilesystem(const ReaderSimOptions& options)
    : model_(options.reader), label_(options.label), read_only_(options.read_only), service_(options, model_)
{
}

const fuse_operations& ReaderFilesystem::operations()
{
    return UncachedOperations<ReaderFilesystem>::get();
}

std::vector<std::string> ReaderFilesystem::names() const
{
    std::vector<std::string> names;
    for (auto file : {ReaderModel::File::Driver, ReaderModel::File::Cartridge, ReaderModel::File::Command})
        names.emplace_back(ReaderModel::name_of(file));
    if (!label_.empty())
        names.emplace_back(kLabelFile);
    return names;
}

// Sets the file only when it returns Reader; for other entries the caller's value stays as it was
// and means nothing. Paths start with a slash, which is cut off to get the name, so "/DUMP.ROM" is
// looked up as "DUMP.ROM".
ReaderFilesystem::Entry ReaderFilesystem::entry_of(const std::string& path, ReaderModel::File* file) const
{
    if (path == "/")
        return Entry::Root;
    const std::string name = path.substr(1);
    if (name == kLabelFile && !label_.empty())
        return Entry::Label;
    const auto reader_file = ReaderModel::file_named(name);
    if (!reader_file)
        return Entry::None;
    *file = *reader_file;
    return Entry::Reader;
}

void ReaderFilesystem::log(const char* operation, const std::string& path, long long offset, std::size_t size,
                           int flags, int result)
{
    service_.log(operation, path.substr(1), offset, size, flags, result);
}

int ReaderFilesystem::attributes(const std::string& path, struct stat& stat)
{
    std::memset(&stat, 0, sizeof stat);
    // Asked without counting, so that attribute calls, which the system makes on its own, do not
    // bring the unplug nearer. A successful call is not logged.
    if (!service_.serve(false)) {
        // Logged, as an unplugged reader's failures show here before any open.
        log("getattr", path, 0, 0, -1, -EIO);
        return -EIO;
    }
    ReaderModel::File file{};
    stat.st_nlink = 1;
    stat.st_uid = getuid();
    stat.st_gid = getgid();
    switch (entry_of(path, &file)) {
    case Entry::None:
        return -ENOENT;
    case Entry::Root:
        stat.st_mode = S_IFDIR | 0755;
        stat.st_nlink = 2;
        return 0;
    case Entry::Label:
        stat.st_mode = S_IFREG | 0444;
        // One more than the label for the newline that read adds: a label of 5 characters gives a
        // size of 6. The two must agree, or readers would see the text cut short.
        stat.st_size = static_cast<off_t>(label_.size() + 1);
        return 0;
    case Entry::Reader:
        const bool writable = file == ReaderModel::File::Command && !read_only_;
        stat.st_mode = S_IFREG | (writable ? 0644 : 0444);
        stat.st_size = static_cast<off_t>(model_.size(file));
        return 0;
    }
    return -ENOENT;
}

int ReaderFilesystem::open(const std::string& path, int flags, bool create)
{
    ReaderModel::File file{};
    const Entry entry = entry_of(path, &file);
    const bool counts = entry == Entry::Reader;
    int result = 0;
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    // The order decides which error wins: an unplugged reader gives EIO even for a name that does
    // not exist, and a refused open does not reach the fault plan.
    if (!service_.serve(counts)) {
        result = -EIO;
    } else if (entry == Entry::None) {
        // No new files can be made here, so creating an unknown name is refused, while merely
        // opening one reports it missing.
        result = create ? -EACCES : -ENOENT;
    } else if (entry != Entry::Reader) {
        result = writing ? -EACCES : 0;
    } else if (writing && (file != ReaderModel::File::Command || read_only_)) {
        result = -EACCES;
    } else if (service_.fault(Fault::Kind::OpenFails, path.substr(1))) {
        result = -EIO;
    }
    // Starts the command file afresh only once the open has succeeded, so a refused or faulted
    // open leaves it alone. An open for writing without create or O_TRUNC does not restart it
    // either.
    if (result == 0 && entry == Entry::Reader && file == ReaderModel::File::Command && (create || (flags & O_TRUNC)))
        model_.begin_command_file();
    log(create ? "create" : "open", path, 0, 0, flags, result);
    return result;
}

// Emptying the command file is the one size change allowed, and has the same effect as opening it
// with O_TRUNC. Any other size, file or a read-only reader gives EACCES, and an unknown name
// ENOENT.
int ReaderFilesystem::truncate(const std::string& path, long long size)
{
    ReaderModel::File file{};
    const Entry entry = entry_of(path, &file);
    int result = 0;
    if (!service_.serve(false))
        result = -EIO;
    else if (entry != Entry::Reader || file != ReaderModel::File::Command || read_only_ || size != 0)
        result = entry == Entry::None ? -ENOENT : -EACCES;
    else
        model_.begin_command_file();
    log("truncate", path, size, 0, -1, result);
    return result;
}

int ReaderFilesystem::read(const std::string& path, char* buffer, std::size_t size, long long offset)
{
    ReaderModel::File file{};
    const Entry entry = entry_of(path, &file);
    int result = 0;
    if (!service_.serve(entry == Entry::Reader)) {
        result = -EIO;
    } else if (entry == Entry::Label) {
        const std::string text = label_ + "\n";
        // At or past the end the result stays 0, which means end of file. For a text of 6 bytes, a
        // read at offset 4 gets the last 2, however much was asked for.
        if (offset < static_cast<long long>(text.size())) {
            result = static_cast<int>(std::min<std::size_t>(size, text.size() - static_cast<std::size_t>(offset)));
            std::memcpy(buffer, text.data() + offset, static_cast<std::size_t>(result));
        }
    } else if (entry == Entry::Reader) {
        std::size_t limit = size;
        // A failing read is looked for first, and a short one only when there is none. A short
        // read of 512 bytes on a request for 1024 lowers the limit before the model is asked, so
        // the model does not serve the rest.
        if (service_.fault(Fault::Kind::ReadFails, path.substr(1)))
            result = -EIO;
        else if (const auto short_read = service_.fault(Fault::Kind::ShortRead, path.substr(1)))
            limit = std::min<std::size_t>(limit, short_read->bytes);
        if (result == 0) {
            result = static_cast<int>(model_.read(file, static_cast<std::uint64_t>(offset), buffer, limit));
            // Timed by the bytes actually read, not by those requested, so a shortened read costs
            // only its own share.
            model_.timing().serve(static_cast<std::size_t>(result));
        }
    } else {
        result = -EISDIR;
    }
    log("read", path, offset, size, -1, result);
    return result;
}

int ReaderFilesystem::write(const std::string& path, const char* data, std::size_t size, long long offset)
{
    ReaderModel::File file{};
    const Entry entry = entry_of(path, &file);
    int result = static_cast<int>(size);
    if (!service_.serve(entry == Entry::Reader)) {
        result = -EIO;
    } else if (entry != Entry::Reader || file != ReaderModel::File::Command || read_only_) {
        result = -EACCES;
    } else if (service_.fault(Fault::Kind::WriteFails, path.substr(1))) {
        result = -EIO;
    } else {
        std::size_t taken = size;
        // A short write hands the model only the first bytes and reports that smaller number,
        // leaving the caller to send the rest.
        if (const auto short_write = service_.fault(Fault::Kind::ShortWrite, path.substr(1)))
            taken = std::min<std::size_t>(taken, short_write->bytes);
        const auto written = model_.write_command_file(static_cast<std::uint64_t>(offset), data, taken);
        // The model can refuse the data in two ways, kept apart for the caller: EFBIG for too much
        // data, EIO for a reader that went away during the write.
        if (written == ReaderModel::Written::TooLarge) {
            result = -EFBIG;
        } else if (written == ReaderModel::Written::ReaderGone) {
            result = -EIO;
        } else {
            result = static_cast<int>(taken);
            model_.timing().serve(taken);
        }
    }
    log("write", path, offset, size, -1, result);
    // Comes after the write's own line, so the log shows the write first and then what it made the
    // flash chips do. It also runs after a failed write.
    service_.note_flash_events();
    return result;
}

int ReaderFilesystem::flush(const std::string& path)
{
    int result = 0;
    // Not counted toward an unplug, which counts opens, reads and writes.
    if (!service_.serve(false)) {
        result = -EIO;
    } else if (service_.fault(Fault::Kind::FlushFails, path.substr(1))) {
        result = -EIO;
    }
    log("fsync", path, 0, 0, -1, result);
    return result;
}

void ReaderFilesystem::release(const std::string& path)
{
    // Does not ask the service, so a file can be closed without delay or error even after the
    // reader is unplugged.
    log("close", path, 0, 0, -1, 0);
}

}  // namespace orvik::sim
