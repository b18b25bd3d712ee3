/*
 * Takes the single file out of a zip archive held in memory. unzip_one_file searches backwards for
 * the end record, walks the central directory it points to, settles on one entry that is not a
 * folder, and follows it to its local header and data. inflate_entry then copies or inflates the
 * data, and the CRC-32 is compared last. A failure returns a fresh result with only its error set,
 * so partly inflated bytes never reach the caller.
 */
#include "backup/known_list_zip.h"

#include <cstdint>
#include <optional>

#include <zlib.h>

namespace orvik::backup {

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kDirectoryEnd = 0x06054b50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kDirectoryEndSize = 22;
constexpr std::size_t kLongestComment = 0xFFFF;

// Little-endian numbers at an offset that the caller has checked is inside.
std::uint32_t u16(const std::string& bytes, std::size_t at)
{
    // The casts keep a byte of 0x80 or more from being sign-extended where char is signed. The
    // bytes 34 12 give 0x1234.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t u32(const std::string& bytes, std::size_t at)
{
    return u16(bytes, at) | u16(bytes, at + 2) << 16;
}

// Whether size bytes from at lie inside bytes.
bool inside(const std::string& bytes, std::size_t at, std::size_t size)
{
    // at + size could wrap round, so size is compared with what remains after at. With 100 bytes,
    // at 90 and size 20, only 10 remain and the answer is false.
    return at <= bytes.size() && size <= bytes.size() - at;
}

ZippedFile failed(const std::string& why)
{
    ZippedFile file;
    file.error = why;
    return file;
}

struct Entry {
    std::string name;
    std::uint32_t flags = 0, method = 0, crc32 = 0, packed = 0, size = 0, local = 0;
};

// Fills out, or returns false with the reason in why. The caller must have checked that the packed
// bytes lie inside the archive and that the method is 0 or 8.
bool inflate_entry(const std::string& archive, std::size_t data, const Entry& entry, std::string& out,
                   std::string& why)
{
    if (entry.method == 0) {
        if (entry.packed != entry.size) {
            why = "a stored file whose two sizes differ";
            return false;
        }
        out = archive.substr(data, entry.size);
        return true;
    }
    out.assign(entry.size, '\0');
    z_stream stream{};
    // Negative window bits make zlib expect raw deflate data, as a zip stores it, without the zlib
    // header and checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        why = "zlib could not start";
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(archive.data() + data));
    stream.avail_in = entry.packed;
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = entry.size;
    // out has exactly the promised size, so one call must finish the stream. Data that would give
    // more does not reach Z_STREAM_END; data that gives less is caught by the count produced.
    const int result = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced != entry.size) {
        why = result == Z_DATA_ERROR ? "its compressed data is damaged"
                                     : "it inflates to another size than the archive says";
        return false;
    }
    return true;
}

}  // namespace

bool looks_like_zip(const std::string& bytes)
{
    // An archive with no entries begins directly with its end record, so that signature counts
    // too; unzip_one_file then reports that it holds no file.
    return bytes.size() >= 4 && (u32(bytes, 0) == kLocalHeader || u32(bytes, 0) == kDirectoryEnd);
}

ZippedFile unzip_one_file(const std::string& archive, std::size_t limit)
{
    if (archive.size() < kDirectoryEndSize)
        return failed("the zip archive is too short to be one");
    // The directory's end record is last, followed only by the archive's comment.
    std::size_t end = archive.size() - kDirectoryEndSize;
    // A comment's length has 16 bits, which bounds the search. For 100000 bytes, end starts at
    // 99978 and goes no lower than 34443.
    const std::size_t earliest = end > kLongestComment ? end - kLongestComment : 0;
    // The signature may turn up by chance inside the comment, so the comment length at offset 20
    // must also reach exactly to the archive's end.
    while (u32(archive, end) != kDirectoryEnd || end + kDirectoryEndSize + u16(archive, end + 20) != archive.size()) {
        if (end == earliest)
            return failed("the zip archive has no central directory");
        --end;
    }
    const std::uint32_t count = u16(archive, end + 10);
    const std::uint32_t directory_size = u32(archive, end + 12);
    const std::uint32_t directory = u32(archive, end + 16);
    if (u16(archive, end + 4) != 0 || u16(archive, end + 6) != 0 || count != u16(archive, end + 8))
        return failed("the zip archive spans several disks");
    // A field of all ones is how ZIP64 says that the real number is kept elsewhere.
    if (count == 0xFFFF || directory == 0xFFFFFFFF || !inside(archive, directory, directory_size))
        return failed("the zip archive's directory lies outside it (or it is a ZIP64 archive)");

    std::optional<Entry> found;
    std::size_t at = directory;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!inside(archive, at, kCentralHeaderSize) || u32(archive, at) != kCentralHeader)
            return failed("entry " + std::to_string(i + 1) + " of the zip archive's directory is damaged");
        Entry entry;
        entry.flags = u16(archive, at + 8);
        entry.method = u16(archive, at + 10);
        entry.crc32 = u32(archive, at + 16);
        entry.packed = u32(archive, at + 20);
        entry.size = u32(archive, at + 24);
        const std::size_t name_size = u16(archive, at + 28);
        const std::size_t extra = u16(archive, at + 30);
        const std::size_t comment = u16(archive, at + 32);
        entry.local = u32(archive, at + 42);
        if (!inside(archive, at + kCentralHeaderSize, name_size + extra + comment))
            return failed("entry " + std::to_string(i + 1) + " of the zip archive's directory is damaged");
        entry.name = archive.substr(at + kCentralHeaderSize, name_size);
        at += kCentralHeaderSize + name_size + extra + comment;
        if (!entry.name.empty() && entry.name.back() == '/')
            continue;
        if (found)
            return failed("the zip archive holds more than one file (" + found->name + ", " + entry.name
                          + "); a list of known images comes as a zip holding one");
        found = std::move(entry);
    }
    if (!found)
        return failed("the zip archive holds no file");
    const Entry& entry = *found;
    if (entry.flags & 1)
        return failed(entry.name + " is encrypted in the zip archive");
    if (entry.method != 0 && entry.method != 8)
        return failed(entry.name + " is compressed in a way other than deflate (method " + std::to_string(entry.method)
                      + ")");
    // This has to come before inflate_entry, which allocates the size the archive claims.
    if (entry.size > limit)
        return failed(entry.name + " is larger than " + std::to_string(limit >> 20)
                      + " MiB, so not a list of known images");
    if (!inside(archive, entry.local, kLocalHeaderSize) || u32(archive, entry.local) != kLocalHeader)
        return failed(entry.name + ": its header in the zip archive is damaged");
    // The local header's own lengths are used, because its extra field may differ from the
    // directory's. With local 0, a name of 8 bytes and no extra field, the data starts at 38.
    const std::size_t data = entry.local + kLocalHeaderSize + u16(archive, entry.local + 26) + u16(archive, entry.local + 28);
    if (!inside(archive, data, entry.packed))
        return failed(entry.name + ": its data runs past the end of the zip archive");

    ZippedFile file;
    file.name = entry.name;
    std::string why;
    if (!inflate_entry(archive, data, entry, file.bytes, why))
        return failed(entry.name + " in the zip archive: " + why);
    const auto bytes = reinterpret_cast<const Bytef*>(file.bytes.data());
    if (crc32(0, bytes, static_cast<uInt>(file.bytes.size())) != entry.crc32)
        return failed(entry.name + " in the zip archive: its CRC-32 is not the one the archive gives");
    return file;
}

}  // namespace orvik::backup
