/*
 * Matches the four words read from a board against a fixed table of models. The result points into
 * that table, so it stays valid while the program runs and must not be freed.
 */
#include "device/board_signature.h"

namespace orvik::device {

// First words must differ from row to row, since a later row that repeats one could never be
// found.
const std::array<BoardSignature, kBoardModelCount> kBoardSignatures = {{
    {0xF747, {0x1115, 0x6F44, 0x02B1}, "Varnel V2"},
    {0x3E98, {0x7F9A, 0x6265, 0xDCD2}, "Kesto V2"},
    {0x3C3C, {0xB10F, 0x568E, 0xBA11}, "Ludra V2"},
    {0xEAA4, {0xF503, 0xD79E, 0xC7A3}, "Pimsa V2"},
    {0x6BA0, {0x7299, 0x24E6, 0x0228}, "Rondix V2"},
}};

const BoardSignature* identify_board(const std::array<std::uint16_t, kBoardWordCount>& words)
{
    for (const BoardSignature& row : kBoardSignatures) {
        if (row.first_word != words[0])
            continue;
        // Only the first row with a matching first word is considered.
        const bool checks = row.check_words[0] == words[1] && row.check_words[1] == words[2]
                            && row.check_words[2] == words[3];
        return checks ? &row : nullptr;
    }
    return nullptr;
}

}  // namespace orvik::device
