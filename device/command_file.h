// Command sectors and the command file "CMD.CMD".
#pragma once

#include <cstdint>
#include <memory>

#include "device/device_context.h"
#include "platform/aligned_buffer.h"
#include "platform/error.h"
#include "platform/platform.h"

namespace orvik::device {

// CRC-16/XMODEM over the first length - 2 bytes; 0 for a length of 2 or less.
std::uint16_t crc16_sector(const unsigned char* data, std::uint32_t length);

// Frames every whole 512-byte sector of the buffer in place: the mark and the
// CRC-16.
void frame_sectors(unsigned char* sectors, std::uint32_t length);

// Frames every whole 512-byte sector of the buffer in place (mark and CRC),
// then replaces the side's "CMD.CMD" with all length bytes (in one write, or
// more where the system takes fewer at a time) and waits until they are on the
// device. The bytes are written from page-aligned memory (a copy, where
// sectors is not): a file system that passes writes straight on (FUSE with
// direct I/O) cuts a write where the memory's pages end, and only aligned
// pages put those cuts on sector boundaries. Returns length, or 0 when the
// file could not be created, written whole or flushed; error then receives
// "CMD.CMD: " and the system's reason.
std::uint32_t send_commands(DriveSide side, unsigned char* sectors, std::uint32_t length,
                            platform::Error* error = nullptr);

// "CMD.CMD" on the label side kept open for the many command files of a run,
// each written over the one before from the file's start. A file system that
// waits in every close of a written file (vfat mounted with "flush", as
// desktops mount it, sleeps 100 ms there) then waits once a run, not once a
// command file: on paper 100 ms for every 512 bytes programmed, a tenth more
// time at USB full speed and four times the time at high speed. On ext4
// through the block-level reader both ways cost the same requests and time
// (bus_writes.h), and every sector written over reached the reader; that a
// real reader takes a command file written over as it takes a new one is
// what a flash run checks first (flash/flash_chips.h). Nothing else may
// write "CMD.CMD" while it is open.
class KeptCommandFile {
public:
    KeptCommandFile() = default;
    ~KeptCommandFile();
    KeptCommandFile(const KeptCommandFile&) = delete;
    KeptCommandFile& operator=(const KeptCommandFile&) = delete;

    // Frames the sectors, writes all length bytes from the file's start in
    // as few writes as the system allows, from page-aligned memory, padded to
    // whole 4 KiB pages with serial-number commands (0x04F0), and waits until
    // they are on the device. The file is created, or cut to nothing, on the
    // first call, and again after a call that failed. False, with error set
    // to "CMD.CMD: " and the system's reason, when the file could not be
    // opened, written or flushed; false, and nothing sent, for a length
    // that is no whole number of sectors.
    bool send(const unsigned char* sectors, std::uint32_t length, platform::Error* error = nullptr);

    // The memory page of x86 and of Debian's arm64, and no smaller than a
    // block of the file systems the reader's drive may carry.
    static constexpr std::uint32_t kPageSize = 4096;

private:
    void close();

    platform::FileHandle file_ = platform::kInvalidFile;
    std::unique_ptr<platform::AlignedBuffer> pages_;
    std::uint32_t capacity_ = 0;  // of pages_
};

}  // namespace orvik::device
