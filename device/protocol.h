// The reader's command protocol: sector layout and command codes.
#pragma once

#include <cstdint>

namespace orvik::device {

inline constexpr std::uint32_t kSectorSize = 512;
inline constexpr unsigned char kSectorMark = 0x5A;  // 'Z'
inline constexpr std::uint32_t kCodeOffset = 1;     // 16 bits, low byte first
inline constexpr std::uint32_t kParameterOffset = 3;
inline constexpr std::uint32_t kCrcOffset = 510;    // 16 bits, high byte first

inline constexpr std::uint16_t kCommandBare = 0x0108;
inline constexpr std::uint16_t kCommandCartridgeWrite = 0x0208;
inline constexpr std::uint16_t kCommandSerialNumber = 0x04F0;
inline constexpr std::uint16_t kCommandBoardWord = 0xE2F0;

// The reader's files, in the root of its drive.
inline constexpr const char* kCommandFile = "CMD.CMD";
inline constexpr const char* kDriverFile = "O-DRIVER.DMP";
inline constexpr const char* kCartridgeFile = "DUMP.ROM";

// Where "O-DRIVER.DMP" holds the identity block; replies are at offset 0.
inline constexpr std::uint32_t kIdentityOffset = 0x8000;
// Every reply read covers whole units of this size.
inline constexpr std::uint32_t kReadUnit = 1024;

}  // namespace orvik::device
