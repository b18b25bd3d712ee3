/*
 * Simulates the reader behind its three files: command sectors written to one of them change what
 * reads of the other two return. write_command_file and take_sector both decode a sector and hand
 * valid ones to carry_out, which refills the reply area, writes to the cartridge or changes
 * nothing served, and advances the simulated clock. read then serves the reply, the identity block
 * or the cartridge's bytes as they stand at that clock. One mutex guards the changing state:
 * public methods that touch it take the lock, while the _locked methods, carry_out, flip_bits and
 * set_reply expect it held, since it cannot be taken twice.
 */
#include "sim/reader_model.h"

#include <algorithm>
#include <cstring>

#include "device/board_signature.h"
#include "device/protocol.h"
#include "platform/ascii.h"

namespace orvik::sim {

namespace {

using namespace orvik::device;

constexpr std::size_t kReplyArea = 2 * kReadUnit;
constexpr std::size_t kIdentityArea = 2 * kReadUnit;
constexpr std::uint32_t kDemoCartridgeSize = 0x200000;

// Used for counting only. A valid sector with another code is no contract command, yet
// write_command_file still passes it to carry_out, where it uses up one command and one transfer
// time.
bool is_contract_command(const DecodedSector& sector)
{
    switch (sector.code) {
    case kCommandBare:
    case kCommandCartridgeWrite:
    case kCommandSerialNumber:
    case kCommandBoardWord:
        return sector.status == SectorStatus::Valid;
    default:
        return false;
    }
}

// Only a is folded to upper case, so b must already be upper case: a lower-case letter in b would
// never match.
bool same_name(const std::string& a, const char* b)
{
    const std::size_t length = std::strlen(b);
    if (a.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (platform::ascii_upper(a[i]) != b[i])
            return false;
    }
    return true;
}

}  // namespace

// Text longer than the block is cut and shorter text is followed by zeros: the 15 characters of
// the default identity leave byte 15 at 0.
std::vector<unsigned char> ReaderConfig::default_identity(const std::string& text)
{
    std::vector<unsigned char> block(kReadUnit, 0);
    std::copy_n(text.begin(), std::min(text.size(), block.size()), block.begin());
    return block;
}

std::map<std::uint32_t, std::uint16_t> ReaderConfig::board_words(std::uint16_t w0, std::uint16_t w1,
                                                                 std::uint16_t w2, std::uint16_t w3)
{
    return {{kBoardWordBase, w0},
            {kBoardWordBase + kBoardWordStride, w1},
            {kBoardWordBase + 2 * kBoardWordStride, w2},
            {kBoardWordBase + 3 * kBoardWordStride, w3}};
}

// The index counts from 0. at() throws for a model outside the table, and a negative one becomes a
// huge index and throws too.
std::map<std::uint32_t, std::uint16_t> ReaderConfig::board_words_of_model(int model)
{
    const BoardSignature& row = kBoardSignatures.at(static_cast<std::size_t>(model));
    return board_words(row.first_word, row.check_words[0], row.check_words[1], row.check_words[2]);
}

std::vector<unsigned char> ReaderConfig::demo_cartridge_image()
{
    // 0xFF is what erased flash reads as, so everything past the header area looks unprogrammed.
    std::vector<unsigned char> image(kDemoCartridgeSize, 0xFF);
    std::fill_n(image.begin(), kReadUnit, 0x00);
    const char notice[] = " LICENSED BY SNK CORPORATION";
    // The terminating zero is left out, so the 28 characters fill bytes 0x00 to 0x1B and the
    // fields from 0x20 on are set separately.
    std::copy_n(notice, sizeof notice - 1, image.begin());
    image[0x20] = 0x00;  // game number 0x0100, low byte first
    image[0x21] = 0x01;
    image[0x22] = 0x00;  // version
    image[0x23] = 0x10;  // colour
    const char title[12] = {'C', 'o', 'o', 'l', 'C', 'o', 'o', 'l', 'J', 'A', 'M', '\0'};
    std::copy_n(title, sizeof title, image.begin() + 0x24);
    return image;
}

// The initializers read config_, not config, which has been moved from by then. This works because
// config_ is declared before the members that use it, and members are initialized in order of
// declaration.
ReaderModel::ReaderModel(ReaderConfig config)
    : config_(std::move(config)),
      reply_(kReplyArea, 0),
      flip_reads_(config_.bit_flips.size(), 0),
      timing_(config_.link)
{
    // A block of any length is padded or cut to the full area here, so the driver file has the
    // same size whatever identity was configured.
    config_.identity_block.resize(kIdentityArea, 0);
    config_.cartridge.configure_chips(config_.chip_times, config_.flash_faults, config_.status_reads);
    config_.cartridge.set_mirroring_bus(config_.mirroring_bus);
}

std::optional<ReaderModel::File> ReaderModel::file_named(const std::string& name)
{
    for (File file : {File::Driver, File::Cartridge, File::Command}) {
        if (same_name(name, name_of(file)))
            return file;
    }
    return std::nullopt;
}

const char* ReaderModel::name_of(File file)
{
    switch (file) {
    case File::Driver:
        return kDriverFile;
    case File::Cartridge:
        return kCartridgeFile;
    case File::Command:
        return kCommandFile;
    }
    return "";
}

std::uint64_t ReaderModel::size(File file) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    switch (file) {
    case File::Driver:
        return kIdentityOffset + config_.identity_block.size();
    case File::Cartridge:
        return config_.cartridge.size();
    case File::Command:
        return command_.size();
    }
    return 0;
}

// Even a plain read changes state, since flip_bits counts it, so the lock covers the whole call.
// An offset at or past the end delivers 0 bytes.
std::size_t ReaderModel::read(File file, std::uint64_t offset, void* buffer, std::size_t count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t delivered = 0;
    switch (file) {
    case File::Driver: {
        const std::uint64_t end = kIdentityOffset + config_.identity_block.size();
        for (std::uint64_t at = offset; delivered < count && at < end; ++at) {
            // The driver file is assembled byte by byte: the reply area first, the identity block
            // from kIdentityOffset on, and zeros in any gap between them.
            if (at < reply_.size())
                out[delivered++] = reply_[static_cast<std::size_t>(at)];
            else if (at >= kIdentityOffset)
                out[delivered++] = config_.identity_block[static_cast<std::size_t>(at - kIdentityOffset)];
            else
                out[delivered++] = 0;
        }
        break;
    }
    case File::Cartridge:
        delivered = config_.cartridge.read(offset, out, count, now_locked());
        // Passing delivered rather than count keeps a read cut short by the end of the cartridge
        // from counting toward flips it did not reach.
        flip_bits(offset, out, delivered);
        break;
    case File::Command:
        for (std::uint64_t at = offset; delivered < count && at < command_.size(); ++at)
            out[delivered++] = command_[static_cast<std::size_t>(at)];
        break;
    }
    return delivered;
}

void ReaderModel::flip_bits(std::uint64_t offset, unsigned char* data, std::size_t count)
{
    for (std::size_t i = 0; i < config_.bit_flips.size(); ++i) {
        const BitFlip& flip = config_.bit_flips[i];
        // The first test must come first: it keeps the unsigned subtraction in the second from
        // wrapping when the flip lies before the read.
        if (flip.offset < offset || flip.offset - offset >= count)
            continue;
        const int seen = flip_reads_[i]++;
        // With skip 2 and times 3, reads 0 and 1 pass, reads 2, 3 and 4 flip the byte, and read 5
        // and later pass again.
        if (seen >= flip.skip && (flip.times == 0 || seen < flip.skip + flip.times))
            data[flip.offset - offset] ^= flip.mask;
    }
}

// Clearing the bytes also makes the next write start from length 0, so with
// ignores_rewritten_sectors its sectors count as new.
void ReaderModel::begin_command_file()
{
    std::lock_guard<std::mutex> lock(mutex_);
    command_.clear();
    begin_command_file_locked();
}

void ReaderModel::begin_command_file_locked()
{
    files_.emplace_back();
    ++files_begun_;
    trim_record_locked();
}

// Keeps kept_sectors_ equal to the sum of the sectors held in files_, which must not be empty. If
// the files before the last hold 10000 and 7000 sectors, the 17000 exceed 16384, so the oldest
// file goes and 7000 remain.
void ReaderModel::trim_record_locked()
{
    while (files_.size() > 1 && kept_sectors_ - files_.back().sectors.size() > kKeptSectors) {
        kept_sectors_ -= files_.front().sectors.size();
        files_.pop_front();
    }
    CommandFileRecord& last = files_.back();
    // Waiting for twice the limit and then dropping half at once means the costly erase at the
    // front runs once per kKeptSectors sectors, not for each one.
    if (last.sectors.size() >= 2 * kKeptSectors) {
        const std::size_t dropped = last.sectors.size() - kKeptSectors;
        last.sectors.erase(last.sectors.begin(), last.sectors.begin() + static_cast<std::ptrdiff_t>(dropped));
        last.sectors_dropped += dropped;
        kept_sectors_ -= dropped;
    }
}

ReaderModel::Written ReaderModel::write_command_file(std::uint64_t offset, const void* data, std::size_t count)
{
    // Comparing count with the room left, instead of adding it to offset, keeps a huge count from
    // wrapping round and passing.
    if (offset > kMaxCommandFile || count > kMaxCommandFile - offset)
        return Written::TooLarge;
    std::lock_guard<std::mutex> lock(mutex_);
    if (gone_locked())
        return Written::ReaderGone;
    // A write may come without a begin_command_file before it; the code below needs a last record
    // to add to.
    if (files_.empty())
        begin_command_file_locked();
    const auto end = static_cast<std::size_t>(offset + count);
    const std::size_t written_before = command_.size();
    // A write past the current end leaves a gap, which reads as zeros.
    if (command_.size() < end)
        command_.resize(end, 0);
    if (count > 0)
        std::memcpy(command_.data() + offset, data, count);
    files_.back().length = command_.size();
    // The reader acts on each sector as soon as all of it has arrived, and on
    // a sector written again as on a new one: a command file written over in
    // place reaches it as sectors do on its disk.
    for (std::size_t at = offset / kSectorSize; (at + 1) * kSectorSize <= end; ++at) {
        if (config_.ignores_rewritten_sectors && at * kSectorSize < written_before)
            continue;
        const DecodedSector sector = decode_sector(command_.data() + at * kSectorSize);
        // Counts damaged sectors as well as valid ones with a code outside the contract, so it can
        // exceed rejected_count_, which counts only the former.
        if (!is_contract_command(sector))
            ++non_commands_;
        if (sector.status != SectorStatus::Valid) {
            // Only the first kKeptRejected are stored, to bound memory; the count goes on.
            if (rejected_.size() < kKeptRejected)
                rejected_.push_back(sector);
            ++rejected_count_;
        } else if (!carry_out(sector)) {
            // The written bytes stay in the file and the sectors before this one stay carried out
            // and recorded; this one is not recorded.
            return Written::ReaderGone;
        }
        files_.back().sectors.push_back(sector);
        ++kept_sectors_;
        if (files_.back().sectors.size() >= 2 * kKeptSectors)
            trim_record_locked();
    }
    return Written::Taken;
}

// Shares carry_out with the command file, and so the command limit and the clock, but leaves the
// command file and its records alone.
std::optional<std::uint16_t> ReaderModel::take_sector(const unsigned char* sector)
{
    const DecodedSector decoded = decode_sector(sector);
    if (decoded.status != SectorStatus::Valid)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!carry_out(decoded))
        return std::nullopt;
    return decoded.code;
}

ReaderTime ReaderModel::now_locked() const
{
    return std::max(std::chrono::steady_clock::now(), last_arrival_);
}

// Sectors carried out in one burst queue up behind each other: with a transfer time of d, three
// that start at T arrive at about T+d, T+2d and T+3d.
ReaderTime ReaderModel::next_sector_arrival_locked()
{
    last_arrival_ = now_locked() + timing_.transfer_time(kSectorSize);
    return last_arrival_;
}

// With a limit of 3 the third command is still carried out and the fourth refused. A limit of 0
// means gone from the start, and a negative one never.
bool ReaderModel::gone_locked() const
{
    return config_.unplug_after_commands >= 0 && commands_carried_out_ >= config_.unplug_after_commands;
}

bool ReaderModel::gone() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return gone_locked();
}

FlashLog ReaderModel::flash_log() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return flash_log_;
}

FlashLog ReaderModel::flash_log_since(FlashLog::Mark& mark) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return flash_log_.since(mark);
}

void ReaderModel::set_reply(const unsigned char* data, std::size_t size)
{
    // The whole area is cleared first so that a short reply, such as a 2-byte board word, leaves
    // no bytes of a longer one behind it.
    std::fill(reply_.begin(), reply_.end(), 0);
    std::copy_n(data, std::min(size, reply_.size()), reply_.begin());
}

bool ReaderModel::carry_out(const DecodedSector& sector)
{
    if (gone_locked())
        return false;
    ++commands_carried_out_;
    // Taken for every code, since even a command that changes nothing takes its time on the link.
    const ReaderTime arrival = next_sector_arrival_locked();
    switch (sector.code) {
    case kCommandSerialNumber:
        set_reply(config_.serial.data(), config_.serial.size());
        break;
    case kCommandBoardWord: {
        const auto found = config_.board_memory.find(sector.address32());
        const std::uint16_t word = found == config_.board_memory.end() ? 0 : found->second;
        // Low byte first: the word 0xF747 is served as 0x47, 0xF7.
        const unsigned char reply[2] = {static_cast<unsigned char>(word & 0xFF), static_cast<unsigned char>(word >> 8)};
        set_reply(reply, sizeof reply);
        break;
    }
    case kCommandCartridgeWrite:
        // Leaves the reply area as it was, so an earlier serial number or board word can still be
        // read after cartridge writes.
        config_.cartridge.write(sector.address24(), sector.data_byte(), arrival, flash_log_);
        break;
    default:
        // 0x0108 and codes the reader does not know change nothing it serves.
        break;
    }
    return true;
}

std::vector<ReaderModel::CommandFileRecord> ReaderModel::command_files() const
{
    // Returns a copy made under the lock, which stays valid while other threads go on writing.
    std::lock_guard<std::mutex> lock(mutex_);
    return {files_.begin(), files_.end()};
}

std::size_t ReaderModel::command_files_begun() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return files_begun_;
}

std::size_t ReaderModel::rejected_count() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return rejected_count_;
}

std::vector<DecodedSector> ReaderModel::rejected_sectors() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return rejected_;
}

std::uint64_t ReaderModel::non_command_sectors() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return non_commands_;
}

bool ReaderModel::cartridge_in_identifier_mode() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return config_.cartridge.in_identifier_mode();
}

std::vector<unsigned char> ReaderModel::cartridge_contents() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return config_.cartridge.contents();
}

}  // namespace orvik::sim
