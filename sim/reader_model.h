// The simulated cartridge reader: what it serves in "O-DRIVER.DMP" and
// "DUMP.ROM", and what it does with each command file written to "CMD.CMD".
// One model serves the in-process backend and the FUSE file system.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sim/cartridge_model.h"
#include "sim/command_decoder.h"
#include "sim/flash_log.h"
#include "sim/flash_settings.h"
#include "sim/request_timing.h"

namespace orvik::sim {

// A cartridge byte that reads wrong on chosen reads, as over a dirty contact.
struct BitFlip {
    std::uint32_t offset = 0;   // in "DUMP.ROM"
    unsigned char mask = 0x01;  // the bits that flip
    int skip = 0;               // reads covering the byte that pass unchanged first
    int times = 0;              // then reads that flip it; 0 for every one
};

struct ReaderConfig {
    // Bytes 0 to 15 are the identity text; the tag is bytes 0 to 2.
    std::vector<unsigned char> identity_block = default_identity("NGP ORVIK v1.02");
    // Served in full as the reply to 0x04F0.
    std::vector<unsigned char> serial = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x00, 0x00};
    // 16-bit words answered to 0xE2F0; other addresses answer 0.
    std::map<std::uint32_t, std::uint16_t> board_memory = board_words_of_model(0);
    CartridgeModel cartridge = CartridgeModel::flash(demo_cartridge_image());
    std::vector<BitFlip> bit_flips;
    // Instant by default; the backends charge every request they serve.
    LinkSpeed link;
    // The flash chips' busy times and faults.
    ChipTimes chip_times;
    FlashFaults flash_faults;
    // How the reader shows a busy chip's status in the bytes of one read.
    StatusReads status_reads = StatusReads::PerByte;
    // Chip 1's base not decoded: a cartridge of one chip answers there again.
    bool mirroring_bus = false;
    // Sectors written over in the same "CMD.CMD" are not carried out again:
    // a reader that takes only a new command file.
    bool ignores_rewritten_sectors = false;
    // Command sectors carried out before the reader is gone; -1 for never.
    long unplug_after_commands = -1;

    // A 1024-byte identity block that begins with text.
    static std::vector<unsigned char> default_identity(const std::string& text);
    // The four board words of a model of the board table (0 to 4).
    static std::map<std::uint32_t, std::uint16_t> board_words_of_model(int model);
    static std::map<std::uint32_t, std::uint16_t> board_words(std::uint16_t w0, std::uint16_t w1, std::uint16_t w2,
                                                              std::uint16_t w3);
    // A 2 MiB colour cartridge whose header names game 0x0100.
    static std::vector<unsigned char> demo_cartridge_image();
};

class ReaderModel {
public:
    enum class File { Driver, Cartridge, Command };

    struct CommandFileRecord {
        std::vector<DecodedSector> sectors;  // as carried out, in order, rejected ones included
        std::size_t length = 0;              // bytes written to the file
        // Sectors carried out before the first of sectors, no longer kept: a
        // command file written over in place may carry a whole run.
        std::size_t sectors_dropped = 0;
    };

    explicit ReaderModel(ReaderConfig config = {});

    // The reader's three files by name, compared as FAT compares them.
    static std::optional<File> file_named(const std::string& name);
    static const char* name_of(File file);

    std::uint64_t size(File file) const;
    // Bytes delivered from offset; fewer at the end of the file. Counts the
    // read toward the bit flips it covers; the cartridge's bytes are read as
    // its chips answer them now (a busy chip answers status).
    std::size_t read(File file, std::uint64_t offset, void* buffer, std::size_t count);
    // "CMD.CMD" created or truncated: a new command file begins.
    void begin_command_file();
    // The largest command file the reader takes.
    static constexpr std::uint64_t kMaxCommandFile = 1 << 20;

    enum class Written {
        Taken,
        TooLarge,    // past kMaxCommandFile: nothing written
        ReaderGone,  // the reader was gone before a sector of them was carried out
    };
    // Bytes of the command file; every sector they complete, one written over
    // included, is carried out before this returns.
    Written write_command_file(std::uint64_t offset, const void* data, std::size_t count);

    // A sector as the reader sees it on its disk, where it cannot tell files
    // apart: carried out when it carries the mark and a valid CRC-16 and the
    // reader is there, and its code returned; any other sector is data and
    // changes nothing.
    std::optional<std::uint16_t> take_sector(const unsigned char* sector);

    // Whether the reader has gone, after its configured number of commands:
    // every later request is to fail.
    bool gone() const;
    // What the flash chips were asked to do.
    FlashLog flash_log() const;
    // What they were asked since the mark, which moves on.
    FlashLog flash_log_since(FlashLog::Mark& mark) const;

    // The latest command files, as carried out: the record keeps about the
    // last kKeptSectors sectors, in whole files but for the oldest sectors of
    // a last file that carried more, so a run that writes a whole cartridge
    // (16 million sectors) stays small.
    std::vector<CommandFileRecord> command_files() const;
    static constexpr std::size_t kKeptSectors = 16384;
    // Every command file begun so far, kept or not.
    std::size_t command_files_begun() const;
    // The first kKeptRejected sectors that were not commands, and how many there were.
    std::vector<DecodedSector> rejected_sectors() const;
    static constexpr std::size_t kKeptRejected = 1024;
    std::size_t rejected_count() const;
    // Sectors of "CMD.CMD" that are none of the contract's commands: no mark,
    // a wrong CRC, or a code outside 0x0108, 0x0208, 0x04F0 and 0xE2F0. How a
    // real reader takes one is its own affair, so the tool must send none.
    std::uint64_t non_command_sectors() const;
    bool cartridge_in_identifier_mode() const;
    // What the cartridge holds, for checks made while a run may be using it:
    // unlike a read of DUMP.ROM, it neither depends on nor disturbs the mode
    // the chips are in.
    std::vector<unsigned char> cartridge_contents() const;

    // The reader's pace, for the backends to charge each request they serve.
    const RequestTiming& timing() const { return timing_; }

private:
    // The reader's clock: steady time, but never behind the arrival of the
    // last command sector. Each sector carried out arrives one sector's
    // transfer over the link after the one before it, or after now; the
    // backends charge the whole request once it is carried out, so steady
    // time catches up by the next request.
    ReaderTime now_locked() const;
    ReaderTime next_sector_arrival_locked();
    bool gone_locked() const;
    // False when the reader is gone and the sector was not carried out.
    bool carry_out(const DecodedSector& sector);
    void flip_bits(std::uint64_t offset, unsigned char* data, std::size_t count);
    void set_reply(const unsigned char* data, std::size_t size);
    void begin_command_file_locked();
    // Drops the oldest files while more than kKeptSectors are kept before the
    // last, and the last file's oldest sectors once it holds twice that.
    void trim_record_locked();

    mutable std::mutex mutex_;
    ReaderConfig config_;
    std::vector<unsigned char> reply_;
    std::vector<unsigned char> command_;
    std::deque<CommandFileRecord> files_;
    std::size_t kept_sectors_ = 0;  // in files_
    std::size_t files_begun_ = 0;
    std::vector<DecodedSector> rejected_;
    std::size_t rejected_count_ = 0;
    std::vector<int> flip_reads_;  // reads seen by each of config_.bit_flips
    RequestTiming timing_;
    ReaderTime last_arrival_{};
    long commands_carried_out_ = 0;
    std::uint64_t non_commands_ = 0;
    FlashLog flash_log_;
};

}  // namespace orvik::sim
