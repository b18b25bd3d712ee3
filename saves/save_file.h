// Save files as emulators keep them (".ngf"; Mednafen's ".flash"): the bytes
// a game wrote to its cartridge's flash, as records of a console address and
// data. Both layouts are little-endian and share one header: u16 0x0053, u16
// record count, u32 length of the whole file. Mednafen and NeoPop give each
// record a u32 address, a u16 length and two bytes of padding; RACE gives a
// u32 address and a u32 length. Only the lengths tell them apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvik::saves {

inline constexpr std::uint16_t kSaveFileId = 0x0053;
inline constexpr std::size_t kSaveHeaderSize = 8;
inline constexpr std::size_t kRecordHeaderSize = 8;
// Mednafen loads no larger file.
inline constexpr std::size_t kLargestSaveFile = 16 * 1024 * 1024;
// Mednafen keeps a record's length in 16 bits, also the length of records it
// merges because they touch: a longer run comes back as length 0.
inline constexpr std::uint32_t kLongestRun = 0xFFFF;
// Mednafen refuses a file with more records.
inline constexpr std::size_t kMostRecords = 256;

enum class SaveLayout { Mednafen, Race };

struct SaveRecord {
    std::uint32_t address = 0;  // the console address of data's first byte
    std::vector<unsigned char> data;

    bool operator==(const SaveRecord& other) const { return address == other.address && data == other.data; }
};

struct SaveFile {
    SaveLayout layout = SaveLayout::Mednafen;
    std::vector<SaveRecord> records;  // in file order
};

struct ParsedSave {
    std::optional<SaveFile> save;
    // Why the bytes are not a save file, naming the record ("record 2 (0x27a000,
    // 8192 bytes) ..."; records count from 1); empty with a save.
    std::string error;
};

// "record 2 (0x27a000, 8192 bytes)", for the record at index (from 0).
std::string record_name(std::size_t index, const SaveRecord& record);

// The header and every record checked: the identifier, the total length
// against the file's, the record count against the records, each record
// inside the file, not empty, on one chip's part of the bus
// (console_address.h), and no two overlapping. Records may touch. The layout
// is the one whose records pass every check; where both do with different
// records, the file is refused as ambiguous.
ParsedSave parse_save_file(const unsigned char* bytes, std::size_t size);

// records in a layout, in address order; Mednafen's padding is 0. In
// Mednafen's layout each record holds at most kLongestRun bytes and there are
// at most kMostRecords. parse_save_file reads a file of whole blocks as it
// was written, whatever bytes they hold: records below 64 KiB read the same
// in both layouts, and Mednafen's reads a RACE record of a 64 KiB block as
// an empty one, which its checks refuse.
std::vector<unsigned char> save_file_bytes(std::vector<SaveRecord> records, SaveLayout layout = SaveLayout::Mednafen);

// Whether Mednafen loads the records whole: none holds kLongestRun bytes or
// more together with those it touches, and there are at most kMostRecords.
bool mednafen_holds(const std::vector<SaveRecord>& records);

}  // namespace orvik::saves
