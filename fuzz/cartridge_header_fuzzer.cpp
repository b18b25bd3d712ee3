// parse_cartridge_header on any 1024 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cartridge/cartridge_header.h"

// Feeds the parser one header block, zero-filled where the input is shorter and cut where it is
// longer, and aborts when a rule is broken. A refusal must leave the checked fields at their
// defaults. An accepted block must have found at 1 exactly when size is not 1, numbers in range
// and a title of at most 12 characters.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    unsigned char block[orvik::cartridge::kHeaderBlockSize] = {};
    std::memcpy(block, data, size < sizeof block ? size : sizeof block);
    orvik::cartridge::CartridgeInfo info;
    if (!orvik::cartridge::parse_cartridge_header(block, info)) {
        // A refused block leaves the record as it was.
        if (info.found != 0 || info.size != 0 || !info.header_title.isNull())
            std::abort();
        return 0;
    }
    const bool consistent = (info.found == 1) == (info.size != 1) && info.game_number >= 0
                            && info.game_number <= 0xFFFF && info.system >= 0 && info.system <= 0xFF
                            && info.header_title.size() <= 12 && !info.native_title.isNull()
                            && !info.english_title.isNull();
    if (!consistent)
        std::abort();
    return 0;
}
