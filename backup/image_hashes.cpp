/*
 * Hashes an image that is fed in parts. Each part goes to two tasks, one for MD5 and one for the
 * other three hashes, which read the caller's bytes in place. Adding a part or taking the sums
 * first waits for the tasks before, so a handle is used by one thread at a time and sees the parts
 * in order.
 */
#include "backup/image_hashes.h"

#include <gcrypt.h>

#include <stdexcept>

namespace orvik::backup {

namespace {

// libgcrypt wants its version checked before the first use; once per process.
void start_libgcrypt()
{
    // A local static is initialised once even when threads arrive together; if the check throws,
    // the next call tries again.
    static const bool started = [] {
        if (!gcry_check_version(GCRYPT_VERSION))
            throw std::runtime_error("libgcrypt is older than the one the tool was built with");
        // Hashes need no secure memory.
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
    (void)started;
}

class Handle {
public:
    explicit Handle(std::initializer_list<int> algorithms)
    {
        start_libgcrypt();
        if (gcry_md_open(&handle_, 0, 0) != 0)
            throw std::bad_alloc();
        for (const int algorithm : algorithms)
            gcry_md_enable(handle_, algorithm);
    }
    ~Handle() { gcry_md_close(handle_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    void add(const unsigned char* bytes, std::size_t size) { gcry_md_write(handle_, bytes, size); }
    std::string hex(int algorithm) const
    {
        static const char digits[] = "0123456789abcdef";
        // Reading a digest finalises the handle, so parts added afterwards would not count.
        const unsigned char* digest = gcry_md_read(handle_, algorithm);
        std::string text;
        for (unsigned i = 0; i < gcry_md_get_algo_dlen(algorithm); ++i) {
            text += digits[digest[i] >> 4];
            text += digits[digest[i] & 15];
        }
        return text;
    }

private:
    gcry_md_hd_t handle_ = nullptr;
};

}  // namespace

// Two handles, because the two tasks run at once and must not share one.
struct ImageSummer::Hashes {
    Handle md5{GCRY_MD_MD5};
    Handle others{GCRY_MD_SHA1, GCRY_MD_SHA256, GCRY_MD_CRC32};
};

std::string md5_hex(const unsigned char* bytes, std::size_t size)
{
    Handle md5{GCRY_MD_MD5};
    md5.add(bytes, size);
    return md5.hex(GCRY_MD_MD5);
}

ImageSums image_sums(const unsigned char* bytes, std::size_t size)
{
    ImageSummer summer;
    summer.add(bytes, size);
    return summer.sums();
}

ImageSummer::ImageSummer() : hashes_(std::make_unique<Hashes>()) {}

ImageSummer::~ImageSummer()
{
    wait();
}

void ImageSummer::wait()
{
    // A future is valid only between its start and its get, so waiting before the first part, or
    // twice, does nothing.
    if (md5_.valid())
        md5_.get();
    if (others_.valid())
        others_.get();
}

void ImageSummer::add(const unsigned char* part, std::size_t size)
{
    wait();
    Hashes& hashes = *hashes_;
    // The async policy forces a thread; the default one may put the work off until the wait.
    md5_ = std::async(std::launch::async, [&hashes, part, size] { hashes.md5.add(part, size); });
    others_ = std::async(std::launch::async, [&hashes, part, size] { hashes.others.add(part, size); });
}

ImageSums ImageSummer::sums()
{
    wait();
    ImageSums sums;
    sums.md5 = hashes_->md5.hex(GCRY_MD_MD5);
    sums.sha1 = hashes_->others.hex(GCRY_MD_SHA1);
    sums.sha256 = hashes_->others.hex(GCRY_MD_SHA256);
    // libgcrypt gives the CRC-32 most significant byte first.
    sums.crc32 = static_cast<std::uint32_t>(std::stoul(hashes_->others.hex(GCRY_MD_CRC32), nullptr, 16));
    return sums;
}

}  // namespace orvik::backup
