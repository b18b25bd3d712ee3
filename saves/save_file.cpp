/*
 * Reads and writes save files in two layouts that differ in how a record's length is stored. The
 * file does not say which layout it has, so parsing walks the same bytes both ways, checks the
 * records each walk yields and keeps the reading that holds up. Bytes that fit both with different
 * records are refused. Writing sorts the records and emits header and records in one pass, and a
 * separate test tells whether Mednafen's limits on record count and merged length allow a set of
 * records.
 */
#include "saves/save_file.h"

#include <algorithm>
#include <cstdio>

#include "saves/console_address.h"

namespace orvik::saves {

namespace {

// Low byte first: the bytes 53 00 read as 0x0053.
std::uint32_t u16_at(const unsigned char* bytes)
{
    return bytes[0] | (bytes[1] << 8);
}

std::uint32_t u32_at(const unsigned char* bytes)
{
    return u16_at(bytes) | (u16_at(bytes + 2) << 16);
}

// The casts keep the low 16 bits and drop the rest without notice, so callers must bring a value
// that fits.
void put_u16(std::vector<unsigned char>& out, std::uint32_t value)
{
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void put_u32(std::vector<unsigned char>& out, std::uint32_t value)
{
    put_u16(out, value & 0xFFFF);
    put_u16(out, value >> 16);
}

std::string hex(std::uint32_t value)
{
    // Six digits is a minimum; a full 32-bit value takes eight, which with the prefix and the
    // terminator still fits.
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", static_cast<unsigned>(value));
    return text;
}

// On an error, records keeps those read before it; parse_save_file compares their number to choose
// between two error texts.
struct Walk {
    std::vector<SaveRecord> records;
    std::string error;
};

// The records as one layout reads them, up to where they stop making sense.
Walk walk_records(const unsigned char* bytes, std::size_t size, SaveLayout layout)
{
    Walk walk;
    // Reads the header unchecked, so size must be at least kSaveHeaderSize.
    const std::size_t count = u16_at(bytes + 2);
    std::size_t at = kSaveHeaderSize;
    for (std::size_t i = 0; i < count; ++i) {
        // at never passes size, because each step forward is checked first; that keeps this
        // unsigned subtraction from wrapping.
        if (size - at < kRecordHeaderSize) {
            walk.error = "the header counts " + std::to_string(count) + " records, but the file ends within record "
                         + std::to_string(i + 1) + "'s header";
            return walk;
        }
        const std::uint32_t address = u32_at(bytes + at);
        // Mednafen's length is the low half of the field, and the two bytes after it are ignored.
        // The bytes 00 00 01 00 are a length of 0 there but 65536 in RACE's layout.
        const std::uint32_t length = layout == SaveLayout::Mednafen ? u16_at(bytes + at + 4) : u32_at(bytes + at + 4);
        at += kRecordHeaderSize;
        // Compared with what is left, not by adding to at, so a huge length cannot overflow. It
        // also comes before the copy, which would otherwise read past the buffer.
        if (length > size - at) {
            walk.error = "record " + std::to_string(i + 1) + " (" + hex(address) + ", " + std::to_string(length)
                         + " bytes) runs past the end of the file";
            return walk;
        }
        walk.records.push_back({address, std::vector<unsigned char>(bytes + at, bytes + at + length)});
        at += length;
    }
    // Leftover bytes are an error too, since a wrong layout can show itself just by ending early.
    if (at != size)
        walk.error = "the header counts " + std::to_string(count) + " records, but " + std::to_string(size - at)
                     + " bytes follow the last";
    return walk;
}

// Whether records in either layout fit the cartridge's part of the bus, one chip each, without overlapping.
std::string check_records(const std::vector<SaveRecord>& records)
{
    // Indexes are sorted in place of the records, so that a message can still number records as
    // they stand in the file.
    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const SaveRecord& record = records[i];
        if (record.data.empty())
            return record_name(i, record)
                   + " is empty (Mednafen keeps merged records' lengths in 16 bits, so 64 KiB of them comes back "
                     "as 0)";
        if (!cartridge_offset(record.address, static_cast<std::uint32_t>(record.data.size())))
            return record_name(i, record)
                   + " lies outside the cartridge's addresses (0x200000 to 0x3fffff, 0x800000 to 0x9fffff)";
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return records[a].address < records[b].address;
    });
    for (std::size_t k = 1; k < order.size(); ++k) {
        const SaveRecord& before = records[order[k - 1]];
        const SaveRecord& after = records[order[k]];
        // After sorting, comparing neighbours is enough to find whether an overlap exists. A
        // record of 0x100 bytes at 0x3f8000 overlaps one at 0x3f80ff, but one at 0x3f8100 only
        // touches it and passes.
        if (after.address < before.address + before.data.size()) {
            const std::size_t first = std::min(order[k - 1], order[k]);
            const std::size_t second = std::max(order[k - 1], order[k]);
            return "records " + std::to_string(first + 1) + " and " + std::to_string(second + 1) + " overlap at "
                   + hex(after.address);
        }
    }
    return {};
}

void sort_by_address(std::vector<SaveRecord>& records)
{
    std::sort(records.begin(), records.end(), [](const SaveRecord& a, const SaveRecord& b) {
        return a.address < b.address;
    });
}

}  // namespace

std::string record_name(std::size_t index, const SaveRecord& record)
{
    return "record " + std::to_string(index + 1) + " (" + hex(record.address) + ", "
           + std::to_string(record.data.size()) + " bytes)";
}

ParsedSave parse_save_file(const unsigned char* bytes, std::size_t size)
{
    ParsedSave parsed;
    // The order of these checks matters: the size is known to cover the header before the
    // identifier and the length are read from it.
    if (size > kLargestSaveFile) {
        parsed.error = "larger than 16 MiB, the most Mednafen loads, so not a save file";
        return parsed;
    }
    if (size < kSaveHeaderSize) {
        parsed.error = "only " + std::to_string(size) + " bytes, too short for a save file's header";
        return parsed;
    }
    if (u16_at(bytes) != kSaveFileId) {
        char text[64];
        std::snprintf(text, sizeof text, "starts with 0x%04x, not a save file's identifier 0x0053",
                      static_cast<unsigned>(u16_at(bytes)));
        parsed.error = text;
        return parsed;
    }
    const std::uint32_t total = u32_at(bytes + 4);
    // A truncated or extended file is caught here, before either layout is tried.
    if (total != size) {
        parsed.error = "the header gives a length of " + std::to_string(total) + " bytes, but the file has "
                       + std::to_string(size);
        return parsed;
    }

    // Records shorter than 64 KiB read the same in both layouts; a longer one
    // (a RACE record of a whole block) makes one of them fail, or read as
    // records that fail their checks: a 64 KiB RACE record has a 16-bit
    // length of 0 in Mednafen's layout, an empty record. The layout whose
    // records pass the checks is the file's.
    Walk mednafen = walk_records(bytes, size, SaveLayout::Mednafen);
    Walk race = walk_records(bytes, size, SaveLayout::Race);
    const bool mednafen_whole = mednafen.error.empty();
    const bool race_whole = race.error.empty();
    // Only a walk that reached the end cleanly is checked further; a failed one keeps its own
    // error, which the choice of message below needs.
    if (mednafen_whole)
        mednafen.error = check_records(mednafen.records);
    if (race_whole)
        race.error = check_records(race.records);
    SaveFile save;
    // Two valid readings are no conflict when their records are equal, the usual case for short
    // records. Different records leave nothing to decide by.
    if (mednafen.error.empty() && race.error.empty() && mednafen.records != race.records) {
        parsed.error = "it reads as both layouts, Mednafen's and RACE's, with different records";
        return parsed;
    }
    // Where both readings agree, this branch takes the file as Mednafen's, and layout keeps its
    // default.
    if (mednafen.error.empty()) {
        save.records = std::move(mednafen.records);
    } else if (race.error.empty()) {
        save.layout = SaveLayout::Race;
        save.records = std::move(race.records);
    } else if (mednafen_whole != race_whole) {
        // The layout that read the whole file says best what is wrong with its records.
        parsed.error = mednafen_whole ? mednafen.error : race.error;
        return parsed;
    } else {
        // Else the one that read further.
        parsed.error = race.records.size() > mednafen.records.size() ? race.error : mednafen.error;
        return parsed;
    }
    parsed.save = std::move(save);
    return parsed;
}

std::vector<unsigned char> save_file_bytes(std::vector<SaveRecord> records, SaveLayout layout)
{
    // Works on its own copy, so the caller's order is untouched. Overlaps and empty records are
    // not checked here.
    sort_by_address(records);
    // The total is worked out first because the header, which holds it, is written before the
    // records.
    std::size_t total = kSaveHeaderSize;
    for (const SaveRecord& record : records)
        total += kRecordHeaderSize + record.data.size();
    std::vector<unsigned char> out;
    out.reserve(total);
    put_u16(out, kSaveFileId);
    put_u16(out, static_cast<std::uint32_t>(records.size()));
    put_u32(out, static_cast<std::uint32_t>(total));
    for (const SaveRecord& record : records) {
        put_u32(out, record.address);
        if (layout == SaveLayout::Mednafen) {
            // This length field has 16 bits, so a record must be shorter than 64 KiB in this
            // layout; one of exactly 64 KiB would be stored as 0. The zero after it fills the
            // header to the same size as RACE's.
            put_u16(out, static_cast<std::uint32_t>(record.data.size()));
            put_u16(out, 0);
        } else {
            put_u32(out, static_cast<std::uint32_t>(record.data.size()));
        }
        out.insert(out.end(), record.data.begin(), record.data.end());
    }
    return out;
}

bool mednafen_holds(const std::vector<SaveRecord>& records)
{
    if (records.size() > kMostRecords)
        return false;
    // 64-bit ends, so that address plus length cannot wrap.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;  // from, to
    for (const SaveRecord& record : records)
        spans.emplace_back(record.address, record.address + record.data.size());
    std::sort(spans.begin(), spans.end());
    std::uint64_t run_from = 0;
    std::uint64_t run_to = 0;
    // The limit applies to runs, not to single records. Spans 0x3f0000 to 0x3f8000 and 0x3f8000 to
    // 0x3fa000 form one run of 0xa000 bytes, while a gap of one byte between them would start a
    // new run.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // A record that starts where the run ends joins it.
        if (i == 0 || spans[i].first > run_to) {
            run_from = spans[i].first;
            run_to = spans[i].second;
        }
        // The larger end is kept because a span may lie wholly inside the run, and taking its end
        // would shorten the run.
        run_to = std::max(run_to, spans[i].second);
        if (run_to - run_from > kLongestRun)
            return false;
    }
    return true;
}

}  // namespace orvik::saves
