// Command sectors and the command file "CMD.CMD".
#pragma once

#include <cstdint>

#include "device/device_context.h"
#include "platform/error.h"

namespace orvik::device {

// CRC-16/XMODEM over the first length - 2 bytes; 0 for a length of 2 or less.
std::uint16_t crc16_sector(const unsigned char* data, std::uint32_t length);

// Frames every whole 512-byte sector of the buffer in place (mark and CRC),
// then replaces the side's "CMD.CMD" with all length bytes (in one write, or
// more where the system takes fewer at a time) and waits until they are on the
// device. Returns length, or 0 when the file could not be created, written
// whole or flushed; error then receives "CMD.CMD: " and the system's reason.
std::uint32_t send_commands(DriveSide side, unsigned char* sectors, std::uint32_t length,
                            platform::Error* error = nullptr);

}  // namespace orvik::device
