// The backup's file. It is written under a temporary name in the folder it
// goes to, synced to the disk, and only then given its name, so a backup that
// stops for any reason leaves neither a part of an image nor a temporary file.
#pragma once

#include <cstdint>
#include <memory>

#include <QString>

class QFileDevice;
class QSaveFile;
class QTemporaryFile;

namespace orvik::backup {

class ImageFile {
public:
    // replace: an existing file of that name is replaced; otherwise it is kept.
    ImageFile(QString path, bool replace);
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    // Creates the temporary file; false, with error(), when it cannot be.
    bool open();
    // Writes the image, syncs it and gives it its name. False, with error(),
    // when any step fails; name_taken() then tells whether a file of that name
    // appeared meanwhile and was kept.
    bool commit(const unsigned char* image, std::uint32_t size);

    QString error() const { return error_; }
    bool name_taken() const { return name_taken_; }

private:
    QFileDevice& file() const;
    bool fail();

    QString path_;
    // One of the two: QSaveFile replaces the old file in one rename; a
    // temporary file's rename fails where the name is taken.
    std::unique_ptr<QSaveFile> replacing_;
    std::unique_ptr<QTemporaryFile> keeping_;
    QString error_;
    bool name_taken_ = false;
};

}  // namespace orvik::backup
