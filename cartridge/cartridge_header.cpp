/*
 * Recognises a cartridge's header block and names its game. The number lookup runs first and
 * returns at a hit, so the checksum is worked out only for a block whose number has no row; found
 * carries the outcome from one step to the next. The block must hold kHeaderBlockSize bytes, as
 * the checksum reads them all.
 */
#include "cartridge/cartridge_header.h"

#include <cstring>

#include "cartridge/catalogues.h"
#include "cartridge/crc32.h"

namespace orvik::cartridge {

namespace {

constexpr int kGameNumberOffset = 0x20;
constexpr int kSystemOffset = 0x23;
constexpr int kTitleOffset = 0x24;
constexpr int kTitleLength = 12;

bool has_magic(const unsigned char* block)
{
    return std::memcmp(block, " LICENSE", 8) == 0 || std::memcmp(block, "COPYRIGH", 8) == 0;
}

}  // namespace

bool parse_cartridge_header(const unsigned char* block, CartridgeInfo& info)
{
    if (!has_magic(block))
        return false;
    // Low byte first: 0x00 then 0x01 gives 256.
    info.game_number = block[kGameNumberOffset] + 256 * block[kGameNumberOffset + 1];
    info.system = block[kSystemOffset];
    // One byte more than the field, so a title that fills all twelve still ends in a zero for
    // fromUtf8.
    char title[kTitleLength + 1] = {};
    std::memcpy(title, block + kTitleOffset, kTitleLength);
    info.header_title = QString::fromUtf8(title);

    for (const GameNumberRow& row : game_number_catalogue()) {
        if (row.game_number == static_cast<std::uint32_t>(info.game_number)) {
            info.found = 1;
            info.native_title = QString::fromUtf8(row.japanese_title);
            info.english_title = QString::fromUtf8(row.english_title);
            info.size = static_cast<std::int32_t>(row.size);
            break;
        }
    }
    if (info.found == 1)
        return true;

    const std::uint32_t crc = crc32_block(kHeaderBlockSize, block);
    for (const ChecksumRow& row : checksum_catalogue()) {
        if (row.key == crc) {
            info.found = 1;
            info.native_title = QString::fromUtf8(row.name);
            info.english_title = info.native_title;
            info.size = static_cast<std::int32_t>(row.size);
            break;
        }
    }
    // Still a success: found stays 0 and the header's own title serves for both names.
    if (info.found != 1) {
        info.native_title = info.header_title;
        info.english_title = info.header_title;
        info.size = 1;
    }
    return true;
}

}  // namespace orvik::cartridge
