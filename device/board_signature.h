// The reader board models, told apart by four 16-bit words the board returns
// at 0x8000000 + k * 0x400.
#pragma once

#include <array>
#include <cstdint>

namespace orvik::device {

inline constexpr std::uint32_t kBoardWordBase = 0x8000000;
inline constexpr std::uint32_t kBoardWordStride = 0x400;
inline constexpr int kBoardWordCount = 4;

struct BoardSignature {
    std::uint16_t first_word;
    std::array<std::uint16_t, 3> check_words;
    const char* model;  // "Varnel V2"
};

inline constexpr int kBoardModelCount = 5;
extern const std::array<BoardSignature, kBoardModelCount> kBoardSignatures;

// The row whose first word and check words all equal the words, or null.
const BoardSignature* identify_board(const std::array<std::uint16_t, kBoardWordCount>& words);

}  // namespace orvik::device
