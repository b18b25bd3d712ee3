// A file written whole or not at all, at exactly the name a person gave.
//
// The bytes go to a file that has no name yet, in the folder the name is in
// (on Linux an unnamed O_TMPFILE file, where the file system has them; a
// hidden temporary otherwise), are synced to the disk, and only then get the
// name; the folder is synced after that. An error or a stop before then
// leaves nothing behind.
//
// The name itself is written, never what a symbolic link there leads to.
// Without replace, anything of that name (a file, a folder, a link, also one
// that leads nowhere) is kept and the write fails with name_taken(), also
// when it appears while the bytes are written. With replace, a file or a link
// of that name is replaced itself, in one rename; anything else (a folder, a
// device, a FIFO, a socket) is kept and the write fails with
// not_replaceable(), checked again just before the rename.
// A new file gets 0666 less the umask; on Linux, a file it replaces passes on
// its permissions.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/error.h"

namespace orvik::files {

class WholeFile {
public:
    // path: the system's bytes on Linux, UTF-8 on Windows.
    WholeFile(std::string path, bool replace);
    // A file that did not get its name is removed.
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Checks the name and makes the nameless file, so that a name that is
    // taken or a folder that cannot take the file is known before the bytes
    // are. False, with error(). commit() calls it when no one has.
    bool open();
    // Writes all size bytes, syncs them and gives the file its name. False,
    // with error(), when any step fails; the nameless file is gone then.
    bool commit(const void* bytes, std::size_t size);

    const platform::Error& error() const { return error_; }
    // The write failed because the name is taken and replace was not given.
    bool name_taken() const { return name_taken_; }
    // The write failed because what has the name is no file or link, which
    // replace does not replace; error() says what it is ("it is a character device").
    bool not_replaceable() const { return not_replaceable_; }

private:
    // Keeps the reason and discards the nameless file at once.
    bool fail(platform::Error error);

    struct System;  // what the system's calls need, per system
    std::string path_;
    bool replace_;
    std::unique_ptr<System> system_;
    platform::Error error_;
    bool name_taken_ = false;
    bool not_replaceable_ = false;
};

}  // namespace orvik::files
