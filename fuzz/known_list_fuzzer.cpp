// The parser of lists of known images (backup/known_images.tsv, and the files
// a user gives with --known-list) on any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backup/known_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const orvik::backup::KnownList list = orvik::backup::parse_known_list(text);
    // Every image taken has a SHA-1 of 40 lower-case hexadecimal digits, as the lookup compares them.
    for (const orvik::backup::KnownImage& image : list.images) {
        if (image.sha1.size() != 40 || image.sha1.find_first_not_of("0123456789abcdef") != std::string::npos)
            std::abort();
    }
    return 0;
}
