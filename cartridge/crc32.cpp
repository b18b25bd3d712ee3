#include "cartridge/crc32.h"

#include <array>

namespace orvik::cartridge {

namespace {

// Slicing by sixteen: table 0 is the usual byte table; table k gives the CRC of
// a byte followed by k zero bytes, so sixteen bytes fold in with one lookup
// each and the chain from one step to the next is short.
constexpr int kSlice = 16;
using Crc32Tables = std::array<std::array<std::uint32_t, 256>, kSlice>;

// Built on first use and kept for the life of the process.
const Crc32Tables& crc32_tables()
{
    static const Crc32Tables tables = [] {
        Crc32Tables built{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
            built[0][i] = value;
        }
        for (std::size_t k = 1; k < built.size(); ++k) {
            for (std::uint32_t i = 0; i < 256; ++i)
                built[k][i] = (built[k - 1][i] >> 8) ^ built[0][built[k - 1][i] & 0xFF];
        }
        return built;
    }();
    return tables;
}

std::uint32_t little_endian_word(const unsigned char* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
}

}  // namespace

std::uint32_t crc32_block(std::int32_t length, const unsigned char* data)
{
    if (length <= 0)
        return 0;
    const Crc32Tables& t = crc32_tables();
    std::uint32_t value = 0xFFFFFFFFu;
    std::int32_t left = length;
    for (; left >= kSlice; left -= kSlice, data += kSlice) {
        const std::uint32_t words[4] = {little_endian_word(data) ^ value, little_endian_word(data + 4),
                                        little_endian_word(data + 8), little_endian_word(data + 12)};
        value = 0;
        for (int w = 0; w < 4; ++w) {
            for (int b = 0; b < 4; ++b)
                value ^= t[kSlice - 1 - (4 * w + b)][(words[w] >> (8 * b)) & 0xFF];
        }
    }
    for (; left > 0; --left, ++data)
        value = (value >> 8) ^ t[0][(value ^ *data) & 0xFF];
    return ~value;
}

}  // namespace orvik::cartridge
