// What putting a save onto the cartridge touches: every record lies on the
// cartridge's flash chips and outside their system blocks, and each block
// that holds a byte of a record is written whole.
#pragma once

#include <string>
#include <vector>

#include "saves/save_areas.h"
#include "saves/save_file.h"

namespace orvik::saves {

struct RestorePlan {
    std::vector<ChipBlock> blocks;  // touched, in address order
    std::string error;              // the first record that cannot be put there, named; empty when planned
};

RestorePlan plan_restore(const std::vector<SaveRecord>& records, const std::vector<ChipArea>& chips);

// What block must hold: bytes (what it holds now, its size) with the bytes of
// every record that fall in it written over.
void patch_block(const ChipBlock& block, const std::vector<SaveRecord>& records, unsigned char* bytes);

}  // namespace orvik::saves
