/*
 * Builds save files byte by byte for tests, in either record layout, and lets a RawSave override
 * the record count, a record's length and the total, so that a file can contradict its own data.
 */
#include "tests/saves/save_bytes.h"

namespace orvik::test {

namespace {

// Lowest byte first, and higher bytes are dropped: 0x1234 in 2 bytes gives 34 12.
void put(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

std::vector<unsigned char> raw_save_bytes(const RawSave& save)
{
    std::vector<unsigned char> out;
    put(out, save.id, 2);
    put(out, save.count ? *save.count : static_cast<std::uint32_t>(save.records.size()), 2);
    // Holds the place of the total, which is known only once the records are in.
    put(out, 0, 4);
    for (const RawRecord& record : save.records) {
        put(out, record.address, 4);
        const std::uint32_t length = record.length ? *record.length : static_cast<std::uint32_t>(record.data.size());
        if (save.layout == saves::SaveLayout::Mednafen) {
            put(out, length, 2);
            put(out, record.padding, 2);
        } else {
            put(out, length, 4);
        }
        out.insert(out.end(), record.data.begin(), record.data.end());
    }
    const std::uint32_t total = save.total ? *save.total : static_cast<std::uint32_t>(out.size());
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<unsigned char>(total >> (8 * i));
    return out;
}

// Values wrap after 0xff: three bytes from 0xfe are fe, ff, 00.
std::vector<unsigned char> counting_bytes(std::size_t count, unsigned char first)
{
    std::vector<unsigned char> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(first + i);
    return bytes;
}

}  // namespace orvik::test
