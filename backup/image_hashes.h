// An image's hashes: CRC-32, MD5, SHA-1 and SHA-256, as lists of known images
// and emulators name images by them (Mednafen names a save by the image's
// MD5). Computed with libgcrypt, which Debian packages for Linux and for
// mingw-w64 alike and which runs SHA-1 and SHA-256 on the processor's SHA
// instructions where it has them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>

namespace orvik::backup {

struct ImageSums {
    std::uint32_t crc32 = 0;
    std::string md5;     // 32 lower-case hexadecimal digits
    std::string sha1;    // 40
    std::string sha256;  // 64
};

// The MD5 of bytes, as 32 lower-case hexadecimal digits.
std::string md5_hex(const unsigned char* bytes, std::size_t size);

// The four hashes of bytes that are all there.
ImageSums image_sums(const unsigned char* bytes, std::size_t size);

// The hashes of an image that arrives in parts. Each part is hashed while
// the next one is read, MD5 on one thread and the others on a second, so the
// hashes cost a backup next to nothing at a USB link's pace and little more
// than the slowest of them, MD5, at memory speed.
class ImageSummer {
public:
    ImageSummer();
    ~ImageSummer();
    ImageSummer(const ImageSummer&) = delete;
    ImageSummer& operator=(const ImageSummer&) = delete;

    // The next part, which stays in place until the next call; the parts
    // come in order. Waits for the part before.
    void add(const unsigned char* part, std::size_t size);
    // The sums of every part added.
    ImageSums sums();

private:
    void wait();

    struct Hashes;  // libgcrypt's handles
    std::unique_ptr<Hashes> hashes_;
    std::future<void> md5_;
    std::future<void> others_;
};

}  // namespace orvik::backup
