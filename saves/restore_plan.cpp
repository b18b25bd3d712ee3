/*
 * Turns a save's records into the list of flash blocks to rewrite, and lays the records over a
 * block's present contents. Planning comes first: it checks each record against the chips and
 * stops at the first that does not fit, leaving an error and no blocks. Patching is then done per
 * planned block and repeats no check. Both steps rely on records whose addresses map to one chip,
 * and both work in cartridge offsets, not console addresses.
 */
#include "saves/restore_plan.h"

#include <algorithm>
#include <cstdio>

#include "device/cartridge_layout.h"
#include "saves/console_address.h"

namespace orvik::saves {

namespace {

std::string hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", static_cast<unsigned>(value));
    return text;
}

// "one chip of 512 KiB", "two chips of 2048 KiB", "two chips, of 2048 and 512 KiB".
std::string chips_text(const std::vector<ChipArea>& chips)
{
    const auto kib = [](const ChipArea& chip) { return std::to_string(chip.geometry.size() / 1024); };
    if (chips.size() == 1)
        return "one chip of " + kib(chips.front()) + " KiB";
    if (chips.front().geometry.size() == chips.back().geometry.size())
        return "two chips of " + kib(chips.front()) + " KiB";
    return "two chips, of " + kib(chips.front()) + " and " + kib(chips.back()) + " KiB";
}

// The cartridge offsets a record covers.
ByteRange range_of(const SaveRecord& record)
{
    // The optional is dereferenced unchecked, so the record must already have passed
    // cartridge_offset, as those from parse_save_file have.
    const std::uint32_t begin = *cartridge_offset(record.address, static_cast<std::uint32_t>(record.data.size()));
    return {begin, begin + static_cast<std::uint32_t>(record.data.size())};
}

}  // namespace

RestorePlan plan_restore(const std::vector<SaveRecord>& records, const std::vector<ChipArea>& chips)
{
    RestorePlan plan;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The file's parser took only records that lie on one chip's part of the bus.
        const ByteRange range = range_of(records[i]);
        const std::size_t chip = range.begin < device::kSecondChipBase ? 0 : 1;
        // The chip count is tested first because the second half indexes chips. On a single 512
        // KiB chip, a one-byte record at offset 0x80000 ends at 0x80001, past the size of 0x80000,
        // and is refused.
        if (chip >= chips.size() || range.end - chips[chip].base > chips[chip].geometry.size()) {
            plan.error = record_name(i, records[i]) + " lies beyond the cartridge's flash chips (" + chips_text(chips) + ")";
            plan.blocks.clear();
            return plan;
        }
        const device::FlashGeometry& geometry = chips[chip].geometry;
        const std::size_t first = geometry.block_at(range.begin - chips[chip].base);
        // The end is exclusive, so the last byte is at end - 1; without the subtraction a record
        // that fills its block exactly would claim the next one too. It also needs a record of at
        // least one byte.
        const std::size_t last = geometry.block_at(range.end - 1 - chips[chip].base);
        // Looking at the last block alone is enough as long as the system block is the highest on
        // its chip: a record that reaches it must end in it.
        if (last == geometry.system_block()) {
            const device::FlashBlock system = geometry.block(last);
            const std::uint32_t from = console_address(chips[chip].base + system.offset);
            plan.error = record_name(i, records[i]) + " lies in chip " + std::to_string(chip) + "'s system block ("
                         + hex(from) + " to " + hex(from + system.size - 1)
                         + "), which the console's system program tests and a save never writes";
            plan.blocks.clear();
            return plan;
        }
        // A record can span several blocks, and each is planned whole even if only one byte of it
        // changes.
        for (std::size_t block = first; block <= last; ++block) {
            const device::FlashBlock found = geometry.block(block);
            const std::uint32_t begin = chips[chip].base + found.offset;
            plan.blocks.push_back({static_cast<int>(chip), block, {begin, begin + found.size}});
        }
    }
    // Records that share a block have each added it. Sorting puts the copies side by side, which
    // std::unique needs, as it drops only neighbouring duplicates.
    std::sort(plan.blocks.begin(), plan.blocks.end(),
              [](const ChipBlock& a, const ChipBlock& b) { return a.range.begin < b.range.begin; });
    plan.blocks.erase(std::unique(plan.blocks.begin(), plan.blocks.end(),
                                  [](const ChipBlock& a, const ChipBlock& b) { return a.range.begin == b.range.begin; }),
                      plan.blocks.end());
    return plan;
}

void patch_block(const ChipBlock& block, const std::vector<SaveRecord>& records, unsigned char* bytes)
{
    for (const SaveRecord& record : records) {
        const ByteRange range = range_of(record);
        // The overlap of record and block. For a block from 0x1f8000 to 0x1fa000 and a record of
        // 0x200 bytes at 0x1f9f00, from is 0x1f9f00 and to is 0x1fa000, so 0x100 bytes go to
        // position 0x1f00 of the buffer. A record outside the block gives from >= to and copies
        // nothing.
        const std::uint32_t from = std::max(range.begin, block.range.begin);
        const std::uint32_t to = std::min(range.end, block.range.end);
        if (from < to)
            std::copy(record.data.begin() + (from - range.begin), record.data.begin() + (to - range.begin),
                      bytes + (from - block.range.begin));
    }
}

}  // namespace orvik::saves
