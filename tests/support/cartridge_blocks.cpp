/*
 * Builds a cartridge header block from chosen fields and can bend its CRC-32 to a wanted value.
 * header_block fills a zeroed block; force_crc32 then overwrites the last four bytes, so any later
 * change to the block spoils the checksum.
 */
#include "tests/support/cartridge_blocks.h"

#include <algorithm>
#include <array>

namespace orvik::test {

namespace {

std::array<std::uint32_t, 256> reflected_table()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[i] = value;
    }
    return table;
}

}  // namespace

std::vector<unsigned char> header_block(const HeaderFields& fields)
{
    std::vector<unsigned char> block(1024, 0);
    std::copy_n(fields.magic.begin(), std::min<std::size_t>(fields.magic.size(), 0x20), block.begin());
    block[0x20] = static_cast<unsigned char>(fields.game_number & 0xFF);
    block[0x21] = static_cast<unsigned char>(fields.game_number >> 8);
    // Goes in after the magic, so bytes of a magic past the 28th are overwritten; 0x200040 is
    // stored as 40 00 20 00.
    for (int i = 0; i < 4; ++i)
        block[0x1c + i] = static_cast<unsigned char>(fields.start >> (8 * i));
    block[0x23] = fields.system;
    std::copy_n(fields.title.begin(), std::min<std::size_t>(fields.title.size(), 12), block.begin() + 0x24);
    return block;
}

// The block needs at least four bytes, as block.size() - 4 wraps below that.
void force_crc32(std::vector<unsigned char>& block, std::uint32_t target)
{
    // Run the register forwards over all but the last four bytes, then backwards
    // from the wanted final register; the four bytes are what joins the two.
    const auto table = reflected_table();
    std::uint32_t forward = 0xFFFFFFFFu;
    for (std::size_t i = 0; i + 4 < block.size(); ++i)
        forward = (forward >> 8) ^ table[(forward ^ block[i]) & 0xFF];
    std::uint32_t backward = ~target;
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t top = backward >> 24;
        // The entries' top bytes all differ, so exactly one matches: 0x77 finds index 1, whose
        // entry is 0x77073096.
        const auto index = static_cast<std::uint32_t>(
            std::find_if(table.begin(), table.end(), [top](std::uint32_t e) { return (e >> 24) == top; }) - table.begin());
        backward = ((backward ^ table[index]) << 8) | index;
    }
    // Feeding four bytes equals XORing them into the register, low byte first, and then feeding
    // four zeros.
    const std::uint32_t patch = backward ^ forward;
    for (int i = 0; i < 4; ++i)
        block[block.size() - 4 + i] = static_cast<unsigned char>((patch >> (8 * i)) & 0xFF);
}

}  // namespace orvik::test
