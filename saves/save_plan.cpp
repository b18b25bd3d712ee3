/*
 * Turns the differences between two cartridge images into save records. Differing pages are merged
 * into runs; each run becomes one record, or several with unchanged bytes left out between them
 * when it is too long for one. Offsets count from the start of the cartridge until record_of turns
 * a record's start into a console address. Both images must hold size bytes, and a plan with an
 * error carries no records.
 */
#include "saves/save_plan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "device/cartridge_layout.h"
#include "saves/console_address.h"

namespace orvik::saves {

namespace {

// Only begin is translated to a console address, so the whole range has to lie on one chip.
SaveRecord record_of(const unsigned char* image, std::uint32_t begin, std::uint32_t end)
{
    return {console_address(begin), std::vector<unsigned char>(image + begin, image + end)};
}

// differing_runs asks about a page's first byte only, so excluded ranges must start and end on
// page boundaries to be left out exactly.
bool is_excluded(std::uint32_t offset, const std::vector<ByteRange>& excluded)
{
    return std::any_of(excluded.begin(), excluded.end(),
                       [&](const ByteRange& range) { return offset >= range.begin && offset < range.end; });
}

// The runs of differing pages, pages that touch merged.
std::vector<ByteRange> differing_runs(const unsigned char* clean, const unsigned char* image, std::uint32_t size,
                                      const std::vector<ByteRange>& excluded)
{
    // If pages 0x100, 0x200 and 0x400 differ and 0x300 does not, the runs are 0x100 to 0x300 and
    // 0x400 to 0x500.
    std::vector<ByteRange> runs;
    for (std::uint32_t page = 0; page < size; page += kSavePage) {
        if (is_excluded(page, excluded) || std::memcmp(clean + page, image + page, kSavePage) == 0)
            continue;
        // Chip 1 is far from chip 0 on the console's bus.
        if (!runs.empty() && runs.back().end == page && page != device::kSecondChipBase)
            runs.back().end += kSavePage;
        else
            runs.push_back({page, page + kSavePage});
    }
    return runs;
}

std::string hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", static_cast<unsigned>(value));
    return text;
}

}  // namespace

SavePlan plan_differences(const unsigned char* clean, const unsigned char* image, std::uint32_t size,
                          const std::vector<ByteRange>& excluded)
{
    SavePlan plan;
    for (const ByteRange& run : differing_runs(clean, image, size, excluded)) {
        std::uint32_t begin = run.begin;
        // A run from 0 to 0x20000 whose only equal bytes are 0xFFFF and 0x1FFFF gives records 0 to
        // 0xFFFF and 0x10000 to 0x1FFFF, and nothing remains after them.
        while (run.end - begin > kLongestRun) {
            // The last byte within reach that the save can leave to the image.
            std::uint32_t cut = begin + kLongestRun;
            while (cut > begin && image[cut] != clean[cut])
                --cut;
            if (cut == begin) {
                plan.error = "the cartridge differs from the clean image in every byte from "
                             + hex(console_address(begin)) + " for 64 KiB, a record longer than Mednafen loads";
                plan.records.clear();
                return plan;
            }
            // The byte at cut stays out of both records; without that gap they would touch and
            // Mednafen would merge them again.
            plan.records.push_back(record_of(image, begin, cut));
            begin = cut + 1;
            while (begin < run.end && image[begin] == clean[begin])
                ++begin;
        }
        if (begin < run.end)
            plan.records.push_back(record_of(image, begin, run.end));
    }
    if (plan.records.size() > kMostRecords) {
        plan.error = "the cartridge differs from the clean image in " + std::to_string(plan.records.size())
                     + " places, more than the " + std::to_string(kMostRecords) + " records Mednafen loads";
        plan.records.clear();
    }
    return plan;
}

std::vector<SaveRecord> whole_ranges(const unsigned char* image, const std::vector<ByteRange>& ranges)
{
    std::vector<SaveRecord> records;
    for (const ByteRange& range : ranges)
        records.push_back(record_of(image, range.begin, range.end));
    // The ranges may come in any order; the records must not.
    std::sort(records.begin(), records.end(), [](const SaveRecord& a, const SaveRecord& b) {
        return a.address < b.address;
    });
    return records;
}

}  // namespace orvik::saves
