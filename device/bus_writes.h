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
// reader takes in one file. 16384 sectors (8 MiB) sent through the
// block-level reader on ext4 at 1 ms and 8 MiB/s a request, in files of each
// size, medians of 5 runs on a busy 2-core machine, in seconds:
//   16 sectors 6.4, 64 2.5, 256 2.0-2.2, 1024 1.9, 2048 1.9,
// a new file each time or the kept file written over alike (both cost the
// device a data write, an inode write and a cache flush a file). Beyond 1024
// the time is the data's own; 2048 also makes the fewest files, and so the
// fewest closes where a close waits (see KeptCommandFile).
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
