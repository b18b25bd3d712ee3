// Many bus write cycles in one command file. The reader carries out the
// sectors of one command file in file order, whatever their number, so a run
// of flash sequences costs one file instead of one per sequence.
#pragma once

#include <cstddef>

#include "device/command_file.h"
#include "device/flash_sequences.h"
#include "platform/error.h"

namespace orvik::device {

// The most cycles one command file carries: 1 MiB of sectors, the most the
// reader takes in one file. See bus_writes.cpp for the measurements.
inline constexpr std::size_t kBusWritesPerFile = 2048;

// count cycles as 0x0208 sectors, in order, in one command file written over
// the kept "CMD.CMD", on the device when this returns. A count outside 1 to
// kBusWritesPerFile sends nothing and fails. False, with error set to
// "CMD.CMD: " and the system's reason, when the file failed.
bool send_bus_writes(KeptCommandFile& file, const BusCycle* cycles, std::size_t count,
                     platform::Error* error = nullptr);

// One 0x0208 sector, unframed (send_commands frames it): cycle's value to
// bits 0 to 23 of its address.
void encode_bus_write(const BusCycle& cycle, unsigned char* sector);

}  // namespace orvik::device
