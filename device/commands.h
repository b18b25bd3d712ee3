// The reader's commands, each one or more command sectors in "CMD.CMD".
// Each takes a nullable error that receives the failing file's name and the
// system's reason ("CMD.CMD: Read-only file system"); it is left alone when
// everything succeeded.
#pragma once

#include <cstdint>

#include "platform/error.h"

namespace orvik::device {

// The most 0x0208 sectors one command file carries.
inline constexpr int kMaxCartridgeWrites = 10;

// 0x0108 in a file of its own, on the label side.
void send_bare_command(platform::Error* error = nullptr);

// count 0x0208 sectors in one file on the label side: sector i writes values[i]
// to bits 0 to 23 of addresses[i]. A count outside 1 to 10 sends nothing.
void write_cartridge_bytes(const std::int32_t* addresses, const unsigned char* values, int count,
                           platform::Error* error = nullptr);

// 0x04F0 on the letter side, then len bytes of the reply into buffer. 1 on
// success; 0 when the command file cannot be written (buffer untouched) or the
// reply cannot be read.
int read_serial_number(unsigned char* buffer, std::uint32_t len, platform::Error* error = nullptr);

// 0xE2F0 for the 32-bit address on the letter side; the reply's first word,
// low byte first, or 0 when the reply cannot be read. When only the command
// failed the word is still read, and is the reply to an earlier command: the
// error then names "CMD.CMD".
std::uint16_t read_board_word(std::uint32_t address, platform::Error* error = nullptr);

}  // namespace orvik::device
