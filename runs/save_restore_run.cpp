/*
 * Puts the records of a save file onto a cartridge's flash chips, writing no block before the
 * blocks concerned have been read twice and saved. One Restore object carries a single run: its
 * steps are called in a fixed order, and what one leaves in the members (records, chips, touched
 * blocks, bytes as read, bytes wanted) the later ones build on. A step that returns false has
 * already set the outcome's status, so the run ends by handing the outcome back. The shared flash
 * helpers report in flash statuses, and one table translates between those and the restore's.
 */
#include "runs/save_restore_run.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QFileInfo>

#include "backup/system_path.h"
#include "device/cartridge_range.h"
#include "device/command_file.h"
#include "device/commands.h"
#include "device/discovery.h"
#include "device/protocol.h"
#include "device/reader_lock.h"
#include "device/reply_files.h"
#include "files/input_file.h"
#include "files/whole_file.h"
#include "flash/backup_name.h"
#include "flash/planned_writes.h"
#include "log/system_error.h"
#include "platform/aligned_buffer.h"
#include "platform/run_scope.h"
#include "saves/restore_plan.h"
#include "saves/save_areas.h"

namespace orvik::saves {

namespace {

using flash::FlashStatus;

// Searched from either side, first match taken, so a status may stand once on the left and once on
// the right. A restore status without a pair here has no flash wording.
constexpr std::pair<RestoreStatus, FlashStatus> kAsFlash[] = {
    {RestoreStatus::NoReader, FlashStatus::NoReader},
    {RestoreStatus::WindowUnreadable, FlashStatus::WindowUnreadable},
    {RestoreStatus::CommandFailed, FlashStatus::CommandFailed},
    {RestoreStatus::NotFlash, FlashStatus::NotFlash},
    {RestoreStatus::CommandsNotTaken, FlashStatus::CommandsNotTaken},
    {RestoreStatus::BackupExists, FlashStatus::BackupExists},
    {RestoreStatus::BackupFailed, FlashStatus::BackupFailed},
    {RestoreStatus::ReadsDiffer, FlashStatus::ReadsDiffer},
    {RestoreStatus::Stopped, FlashStatus::Stopped},
    {RestoreStatus::DeviceFailed, FlashStatus::DeviceFailed},
    {RestoreStatus::BlockFailed, FlashStatus::BlockFailed},
    {RestoreStatus::EraseTimedOut, FlashStatus::EraseTimedOut},
    {RestoreStatus::Protected, FlashStatus::Protected},
    {RestoreStatus::FinalDiffers, FlashStatus::FinalDiffers},
    {RestoreStatus::Declined, FlashStatus::Declined},
    {RestoreStatus::ChangedWhileAsked, FlashStatus::ChangedWhileAsked},
};

// A flash status as the restore's; each of the flash helpers' ends has one.
RestoreStatus status_of(FlashStatus status)
{
    for (const auto& [restore, flash_status] : kAsFlash) {
        if (flash_status == status)
            return restore;
    }
    // A flash status without a pair, Written for one, comes out as a device failure, so call this
    // for a helper's failure and not for its success.
    return RestoreStatus::DeviceFailed;
}

// Good for one run: size_ is added to and the block records are appended, so a second run() would
// count both twice. The request and the sink are held by reference and must outlive it.
class Restore {
public:
    Restore(const RestoreRequest& request, EntrySink& sink) : request_(request), sink_(sink) {}

    RestoreOutcome run();

private:
    bool stopping() const { return sink_.stop_requested(); }
    RestoreOutcome& finish(RestoreStatus status)
    {
        outcome_.status = status;
        return outcome_;
    }
    // Gives false so that a step can set its status and leave in one statement.
    bool fail(RestoreStatus status)
    {
        finish(status);
        return false;
    }

    bool read_save();
    // The cartridge is the game of the image the save goes with, where the
    // request names one.
    bool same_game();
    bool plan();
    // Reads each block the save touches into now_, twice, in a phase of its own each.
    bool read_blocks(RunPhase phase, unsigned char* buffer);
    bool back_up();
    void plan_blocks();
    bool write();

    const RestoreRequest& request_;
    EntrySink& sink_;
    RestoreOutcome outcome_;
    std::vector<SaveRecord> records_;
    // Empty until run() holds the reader; write() dereferences it without asking.
    std::optional<device::KeptCommandFile> commands_;
    std::vector<flash::FlashChip> chips_;
    std::vector<ChipBlock> blocks_;  // touched
    std::uint32_t size_ = 0;         // of the chips
    // From the cartridge's first byte; only the blocks touched are read.
    std::unique_ptr<platform::AlignedBuffer> now_;
    // As long as now_ and indexed alike by cartridge address. Outside the touched blocks neither
    // buffer holds bytes read from the cartridge.
    std::vector<unsigned char> wanted_;
};

bool Restore::read_save()
{
    outcome_.file = request_.file;
    // A pipe or a device would keep the run waiting, or never end; one byte
    // more than any save file Mednafen loads tells a file too large.
    std::string bytes;
    platform::Error unread;
    if (!files::read_input_file(backup::system_path(request_.file), kLargestSaveFile, &bytes, &unread)) {
        outcome_.error = systemErrorText(unread);
        return fail(RestoreStatus::SaveUnreadable);
    }
    ParsedSave parsed = parse_save_file(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (!parsed.save) {
        outcome_.error = QString::fromStdString(parsed.error);
        return fail(RestoreStatus::SaveMalformed);
    }
    outcome_.layout = parsed.save->layout;
    records_ = std::move(parsed.save->records);
    outcome_.records = records_.size();
    return true;
}

// Compares from the cartridge's first byte, for as many bytes as the request's fields have, which
// must not exceed one read unit. Without fields there is nothing to compare and the cartridge is
// not read.
bool Restore::same_game()
{
    const QByteArray& game = request_.game_header;
    if (game.isEmpty())
        return true;
    alignas(4096) unsigned char block[device::kReadUnit];
    if (device::read_cartridge_window(block, sizeof block, 0) != sizeof block)
        return fail(RestoreStatus::WindowUnreadable);
    if (std::memcmp(block, game.constData(), static_cast<std::size_t>(game.size())) != 0)
        return fail(RestoreStatus::OtherGame);
    return true;
}

// Needs the records and the identified chips. The sizes are summed into size_, the length of the
// buffers that are later indexed by cartridge address, so the chips must follow one another from
// address 0.
bool Restore::plan()
{
    std::vector<ChipArea> chips;
    for (const flash::FlashChip& chip : chips_) {
        chips.push_back({chip.base, chip.geometry});
        size_ += chip.geometry.size();
    }
    RestorePlan planned = plan_restore(records_, chips);
    if (!planned.error.empty()) {
        outcome_.error = QString::fromStdString(planned.error);
        return fail(RestoreStatus::OffTheChips);
    }
    blocks_ = std::move(planned.blocks);
    return true;
}

// The buffer stands for the whole cartridge, and a block lands at its own address in it. Progress
// counts the touched blocks alone: with blocks of 0x2000 and 0x10000 bytes the total is 0x12000,
// and 0x1000 bytes into the second block 0x3000 is reported.
bool Restore::read_blocks(RunPhase phase, unsigned char* buffer)
{
    std::uint32_t total = 0;
    for (const ChipBlock& block : blocks_)
        total += block.range.end - block.range.begin;
    sink_.progress(phase, 0, total);
    std::uint32_t done = 0;
    for (const ChipBlock& block : blocks_) {
        const std::uint32_t size = block.range.end - block.range.begin;
        platform::Error error;
        const device::RangeRead read = device::read_cartridge_range(
            buffer + block.range.begin, size, block.range.begin,
            [&](std::uint32_t bytes) {
                sink_.progress(phase, done + bytes, total);
                return !stopping();
            },
            &error);
        flash::note_error(outcome_.writing, error);
        // Asked before the read's end is looked at, for a stop makes the callback return false and
        // cuts the read short; the other way round it would be told as an unreadable window.
        if (stopping())
            return fail(RestoreStatus::Stopped);
        if (read.end != device::RangeEnd::Complete) {
            // The first byte not read: a block at 0x1FA000 that fails after 0x800 bytes gives
            // 0x1FA800.
            outcome_.writing.offset = block.range.begin + read.bytes;
            return fail(RestoreStatus::WindowUnreadable);
        }
        done += size;
    }
    return true;
}

bool Restore::back_up()
{
    // Opened now, so no one waits for the reads to learn that the name is
    // taken or the folder cannot take the file; the file's naming checks again.
    files::WholeFile file(backup::system_path(outcome_.writing.backup), false);
    if (!file.open()) {
        flash::note_error(outcome_.writing, file.error());
        return fail(file.name_taken() ? RestoreStatus::BackupExists : RestoreStatus::BackupFailed);
    }
    // Sized for all the chips though few blocks are read, so that a cartridge address is also the
    // index.
    now_ = std::make_unique<platform::AlignedBuffer>(size_);
    if (!read_blocks(RunPhase::Reading, now_->data()))
        return false;
    {
        platform::AlignedBuffer again(size_);
        if (!read_blocks(RunPhase::Verifying, again.data()))
            return false;
        for (const ChipBlock& block : blocks_) {
            const unsigned char* first = now_->data() + block.range.begin;
            const unsigned char* second = again.data() + block.range.begin;
            const std::uint32_t size = block.range.end - block.range.begin;
            // Equal blocks give first + size. A difference at the sixth byte of a block at
            // 0x1FA000 is told as offset 0x1FA005.
            const unsigned char* differing = std::mismatch(first, first + size, second).first;
            if (differing != first + size) {
                outcome_.writing.offset = block.range.begin + static_cast<std::uint32_t>(differing - first);
                return fail(RestoreStatus::ReadsDiffer);
            }
        }
    }

    // The blocks whole, so a block left half-written can be put back whole.
    std::vector<ByteRange> ranges;
    for (const ChipBlock& block : blocks_)
        ranges.push_back(block.range);
    const std::vector<SaveRecord> held = whole_ranges(now_->data(), ranges);
    // Chosen by what the whole blocks need, not by the layout of the save being restored, so the
    // two files may differ in layout.
    outcome_.backup_layout = mednafen_holds(held) ? SaveLayout::Mednafen : SaveLayout::Race;
    const std::vector<unsigned char> bytes = save_file_bytes(held, outcome_.backup_layout);
    // The last moment at which a stop leaves no backup under its name.
    if (stopping())
        return fail(RestoreStatus::Stopped);
    if (!file.commit(bytes.data(), bytes.size())) {
        flash::note_error(outcome_.writing, file.error());
        return fail(file.name_taken() ? RestoreStatus::BackupExists : RestoreStatus::BackupFailed);
    }
    outcome_.writing.backup_written = true;
    return true;
}

void Restore::plan_blocks()
{
    // Starts from the bytes as read, because an erase clears a whole block: what no record covers
    // must be in the wanted bytes too, or it would be lost.
    wanted_.assign(now_->data(), now_->data() + size_);
    for (const ChipBlock& block : blocks_) {
        flash::BlockRecord record;
        record.chip = block.chip;
        record.index = static_cast<int>(block.index);
        record.address = block.range.begin;
        record.size = block.range.end - block.range.begin;
        unsigned char* wanted = wanted_.data() + record.address;
        patch_block(block, records_, wanted);
        // Must follow patch_block(), since the record is planned from the bytes as read and the
        // bytes wanted.
        flash::plan_record(record, now_->data() + record.address, wanted);
        outcome_.writing.blocks.push_back(record);
    }
}

// Runs after back_up() and plan_blocks(), which fill both buffers and the block records. A helper
// that fails leaves its status in outcome_.writing, and that is translated into the restore's own.
bool Restore::write()
{
    const flash::PlannedWrites writes{*commands_, chips_, now_->data(), wanted_.data(), sink_};
    std::vector<flash::AddressRange> ranges;
    for (const ChipBlock& block : blocks_)
        ranges.push_back({block.range.begin, block.range.end});
    if (!flash::confirm_plan(request_.confirm, writes, ranges, outcome_.writing))
        return fail(status_of(outcome_.writing.status));
    if (!flash::write_planned_blocks(writes, outcome_.writing))
        return fail(status_of(outcome_.writing.status));
    // Before the comparison, since a flash chip still in a command state does not answer reads
    // with its stored bytes.
    flash::reset_chips(writes);
    if (!flash::compare_written(writes, ranges, outcome_.writing))
        return fail(status_of(outcome_.writing.status));
    return true;
}

RestoreOutcome Restore::run()
{
    // What needs no reader is refused first: the save file, and a backup's
    // name that is taken (the save file's own among them).
    if (!read_save())
        return outcome_;
    outcome_.writing.backup = request_.backup.isEmpty() ? restore_backup_name(request_.file) : request_.backup;
    if (flash::name_taken(outcome_.writing.backup))
        return finish(RestoreStatus::BackupExists);

    const platform::RunScope scope;
    if (!device::find_device("NGP"))
        return finish(RestoreStatus::NoReader);
    platform::Error unclaimed;
    const device::ReaderLock lock = device::claim_reader(
        device::DriveSide::Label, [this] { sink_.entry({EntryKind::ReaderBusy}); }, &unclaimed, [this] { return stopping(); });
    // Two ends share an unheld lock: the user stopped while waiting for a busy reader, or the
    // reader could not be claimed.
    if (!lock.held()) {
        flash::note_error(outcome_.writing, unclaimed);
        return finish(lock.state() == device::ReaderLock::State::Stopped ? RestoreStatus::Stopped
                                                                          : RestoreStatus::NoReader);
    }
    // The cartridge report's opening: the bare command, then a window read
    // whose bytes it does not use.
    alignas(4096) unsigned char block[device::kReadUnit];
    device::send_bare_command();
    device::read_cartridge_window(block, sizeof block, 0);

    commands_.emplace();
    if (!flash::identify_for_writing(commands_, outcome_.writing, chips_))
        return finish(status_of(outcome_.writing.status));
    // The order matters: another game's cartridge is refused before a backup file is made for it,
    // and plan() supplies the blocks and the size that back_up() reads by.
    if (!same_game() || !plan() || !back_up())
        return outcome_;
    // Only now, as the plan is worked out from the bytes that back_up() read twice and found
    // equal.
    plan_blocks();
    if (!write())
        return outcome_;
    return finish(RestoreStatus::Restored);
}

}  // namespace

RestoreOutcome run_save_restore(const RestoreRequest& request, EntrySink& sink)
{
    return Restore(request, sink).run();
}

std::optional<flash::FlashStatus> flash_status_of(RestoreStatus status)
{
    for (const auto& [restore, flash_status] : kAsFlash) {
        if (restore == status)
            return flash_status;
    }
    return std::nullopt;
}

// Only the last extension is set apart: "saves/a.b.ngf" becomes "saves/a.b-before-restore.ngf",
// and "saves/game" becomes "saves/game-before-restore". The folder is what is left of the path
// once the file name's length is cut off its end.
QString restore_backup_name(const QString& file)
{
    const QFileInfo info(file);
    const QString suffix = info.suffix();
    const QString base = info.completeBaseName() + QStringLiteral("-before-restore");
    // In the folder as the user named it.
    return file.left(file.size() - info.fileName().size()) + (suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix);
}

}  // namespace orvik::saves
