// Which bytes of a cartridge image a save file takes, as records Mednafen
// loads whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saves/save_file.h"

namespace orvik::saves {

// Games save through the console in units of this many bytes.
inline constexpr std::uint32_t kSavePage = 256;

// Cartridge offsets from begin up to, not including, end.
struct ByteRange {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

struct SavePlan {
    std::vector<SaveRecord> records;  // in address order
    std::string error;                // why no save file can hold the differences; empty when planned
};

// One record for each run of kSavePage-byte pages of image that differ from
// clean, pages that touch merged, leaving out the excluded ranges (the
// system blocks). A run never crosses a range excluded or the start of chip 1.
// Records that touch are one run to Mednafen, so a run of kLongestRun bytes
// or more is cut where a byte equals clean's, which the save then leaves to
// the image; a run without such a byte, or more than kMostRecords records,
// is an error. size is a multiple of kSavePage.
SavePlan plan_differences(const unsigned char* clean, const unsigned char* image, std::uint32_t size,
                          const std::vector<ByteRange>& excluded);

// One record of image's bytes for each range, whole; the ranges hold at most
// kLongestRun bytes and those that touch less than that together.
std::vector<SaveRecord> whole_ranges(const unsigned char* image, const std::vector<ByteRange>& ranges);

}  // namespace orvik::saves
