// The parsers of lists of known images (backup/known_images.tsv, and the
// files a user gives with --known-list: Logiqx XML and ClrMamePro DATs, MAME
// software lists, zipped or not) on any bytes, through the one entry that
// tells the formats apart, as the tool reads a file. Seeds of every format
// lead it into each parser.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backup/known_list_fields.h"
#include "backup/known_list_file.h"

namespace {

bool hex_or_empty(const std::string& hash, std::size_t digits)
{
    return hash.empty() || (hash.size() == digits && hash.find_first_not_of("0123456789abcdef") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const orvik::backup::KnownList list = orvik::backup::parse_any_known_list(bytes, "fuzz");
    // A list refused gives nothing; every image taken has a size and a hash,
    // each in lower-case hexadecimal digits as the lookup compares them, and
    // names no longer than any list's.
    if (!list.error.empty() && !list.images.empty())
        std::abort();
    if (list.images.size() > orvik::backup::kMostImages)
        std::abort();
    for (const orvik::backup::KnownImage& image : list.images) {
        if (image.size == 0 || !hex_or_empty(image.md5, 32) || !hex_or_empty(image.sha1, 40)
            || !hex_or_empty(image.sha256, 64))
            std::abort();
        if (!image.crc32_given && image.md5.empty() && image.sha1.empty() && image.sha256.empty())
            std::abort();
        if (image.name.size() > orvik::backup::kLongestField || image.rom.size() > orvik::backup::kLongestField)
            std::abort();
    }
    return 0;
}
