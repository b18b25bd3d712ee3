// Reads of the reader's reply files, "O-DRIVER.DMP" and "DUMP.ROM". Every read
// opens the file anew, bypasses the system cache and closes the file again.
//
// Each takes a nullable error that, when the read fails or stops short
// because of the system, receives the file's name and the system's reason
// ("O-DRIVER.DMP: Input/output error"); it is left alone on success.
#pragma once

#include <cstdint>

#include "platform/error.h"

namespace orvik::device {

// Reads whole 1024-byte units straight into buffer until count is covered or a
// unit comes short. buffer must hold count rounded up to a multiple of 1024.
// Returns the bytes read, 0 when the file cannot be opened.
std::uint32_t read_chunked(const char* path, unsigned char* buffer, std::uint32_t count, std::uint32_t offset,
                           platform::Error* error = nullptr);

// A request below 1024 bytes is served from one 2048-byte read at offset
// rounded down to a multiple of 1024, and returns count on success. A larger
// request is one read of count bytes at that position, returning the bytes
// read. 0 on any failure, and at once for a null buffer.
std::uint32_t read_identity_file(const char* path, unsigned char* buffer, std::uint32_t count, std::uint32_t offset,
                                 platform::Error* error = nullptr);

// "DUMP.ROM" on the label side's drive, through read_chunked.
std::uint32_t read_cartridge_window(unsigned char* buffer, std::uint32_t count, std::uint32_t offset,
                                    platform::Error* error = nullptr);

}  // namespace orvik::device
