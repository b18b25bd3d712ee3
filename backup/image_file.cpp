#include "backup/image_file.h"

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace orvik::backup {

namespace {

// QSaveFile syncs before it renames; a temporary file needs it done by hand.
bool sync_to_disk(QFileDevice& file)
{
#ifdef _WIN32
    return _commit(file.handle()) == 0;
#else
    return ::fdatasync(file.handle()) == 0;
#endif
}

}  // namespace

ImageFile::ImageFile(QString path, bool replace) : path_(std::move(path))
{
    if (replace) {
        replacing_ = std::make_unique<QSaveFile>(path_);
        replacing_->setDirectWriteFallback(false);
    } else {
        const QFileInfo target(path_);
        keeping_ = std::make_unique<QTemporaryFile>(target.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    }
}

// Either file removes its temporary when destroyed before it has its name.
ImageFile::~ImageFile() = default;

QFileDevice& ImageFile::file() const
{
    if (replacing_)
        return *replacing_;
    return *keeping_;
}

bool ImageFile::fail()
{
    error_ = file().errorString();
    return false;
}

bool ImageFile::open()
{
    if (replacing_)
        return replacing_->open(QIODevice::WriteOnly) || fail();
    if (!keeping_->open())
        return fail();
    // A temporary file is private to its owner; an image is an ordinary file.
    keeping_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                             | QFileDevice::ReadOther);
    return true;
}

bool ImageFile::commit(const unsigned char* image, std::uint32_t size)
{
    // Qt gives the system's reason only for a write that wrote nothing, so a
    // short write (a disk that fills up) is followed by another, which fails.
    for (qint64 done = 0; done < size;) {
        const qint64 written = file().write(reinterpret_cast<const char*>(image) + done, size - done);
        if (written <= 0)
            return fail();
        done += written;
    }
    if (!file().flush())
        return fail();
    if (replacing_)
        return replacing_->commit() || fail();
    if (!sync_to_disk(*keeping_)) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!keeping_->rename(path_)) {
        name_taken_ = QFileInfo::exists(path_) || QFileInfo(path_).isSymLink();
        return fail();
    }
    keeping_->setAutoRemove(false);
    return true;
}

}  // namespace orvik::backup
