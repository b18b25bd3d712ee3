// Save files byte by byte, in either layout, with any header field set
// wrong, for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "saves/save_file.h"

namespace orvik::test {

struct RawRecord {
    RawRecord(std::uint32_t address, std::vector<unsigned char> data) : address(address), data(std::move(data)) {}

    std::uint32_t address;
    std::vector<unsigned char> data;
    // What the record's header says of its length, where not data's size.
    std::optional<std::uint32_t> length;
    std::uint16_t padding = 0;  // Mednafen's layout only
};

struct RawSave {
    RawSave(saves::SaveLayout layout, std::vector<RawRecord> records) : layout(layout), records(std::move(records)) {}

    saves::SaveLayout layout;
    std::vector<RawRecord> records;
    std::uint16_t id = saves::kSaveFileId;
    std::optional<std::uint16_t> count;  // the header's, where not the records'
    std::optional<std::uint32_t> total;  // the header's, where not the file's
};

std::vector<unsigned char> raw_save_bytes(const RawSave& save);

// count bytes that go up from first.
std::vector<unsigned char> counting_bytes(std::size_t count, unsigned char first = 0);

}  // namespace orvik::test
