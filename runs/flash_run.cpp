#include "runs/flash_run.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "backup/image_hashes.h"
#include "backup/system_path.h"
#include "backup/verification.h"
#include "cartridge/cartridge_header.h"
#include "device/cartridge_layout.h"
#include "device/cartridge_range.h"
#include "device/commands.h"
#include "device/discovery.h"
#include "device/flash_sequences.h"
#include "device/protocol.h"
#include "device/reader_lock.h"
#include "device/reply_files.h"
#include "flash/backup_name.h"
#include "flash/block_plan.h"
#include "files/input_file.h"
#include "files/whole_file.h"
#include "flash/flash_chips.h"
#include "flash/planned_writes.h"
#include "log/system_error.h"
#include "platform/aligned_buffer.h"
#include "platform/run_scope.h"

namespace orvik::flash {

namespace {

using Plan = BlockRecord::Plan;

class Flash {
public:
    Flash(const FlashRequest& request, EntrySink& sink) : request_(request), sink_(sink) {}

    FlashOutcome run();

private:
    bool stopping() const { return sink_.stop_requested(); }
    FlashOutcome& finish(FlashStatus status)
    {
        outcome_.status = status;
        return outcome_;
    }
    void note(const platform::Error& error) { note_error(outcome_, error); }

    bool load_image();
    // The image looks like a program, or may be written all the same.
    bool check_program();
    bool identify();
    // The name backup would give what the cartridge holds, from the list's
    // entry that vouches for it or the game's.
    QString backup_name(const unsigned char* cartridge);
    // Reads the whole cartridge into buffer; sets the status and returns
    // false when the read does not complete.
    bool read_cartridge(RunPhase phase, unsigned char* buffer);
    bool back_up();
    // A write again: the cartridge still holds what was last written, or it
    // was swapped or changed since.
    bool still_as_written();
    void plan();
    // The system block left alone planned as the image has it after all.
    void plan_system_block();
    bool write_and_compare();

    const FlashRequest& request_;
    EntrySink& sink_;
    FlashOutcome outcome_;
    QByteArray image_;
    // Every command once the probe has sized the cartridge.
    std::optional<device::KeptCommandFile> commands_;
    std::vector<FlashChip> chips_;
    std::uint32_t size_ = 0;  // of the chips
    std::unique_ptr<platform::AlignedBuffer> cartridge_;  // as backed up
    std::vector<unsigned char> wanted_;  // what the cartridge must hold once written
};

bool Flash::load_image()
{
    outcome_.image = request_.image;
    const auto unreadable = [this](const QString& why) {
        outcome_.errors.push_back(QStringLiteral("%1: %2").arg(request_.image, why));
        finish(FlashStatus::ImageUnreadable);
        return false;
    };
    // A pipe or a device would keep the run waiting, or never end; one byte
    // more than any cartridge holds tells an image too large.
    if (request_.bytes) {
        image_ = *request_.bytes;
    } else {
        std::string bytes;
        platform::Error unread;
        if (!files::read_input_file(backup::system_path(request_.image), device::kLargestCartridge, &bytes, &unread))
            return unreadable(systemErrorText(unread));
        image_ = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
    }
    outcome_.image_size = static_cast<std::uint32_t>(image_.size());
    outcome_.image_bytes = image_;
    if (image_.isEmpty()) {
        finish(FlashStatus::ImageEmpty);
        return false;
    }
    if (image_.size() > static_cast<int>(device::kLargestCartridge)) {
        finish(FlashStatus::ImageTooLarge);
        return false;
    }
    return check_program();
}

bool Flash::check_program()
{
    ImageCheck& check = outcome_.image_check;
    check = check_image(reinterpret_cast<const unsigned char*>(image_.constData()), static_cast<std::size_t>(image_.size()));
    if (check.program() || request_.any_image)
        return true;
    if (check.save_file()) {
        finish(FlashStatus::SaveFileGiven);
        return false;
    }
    if (request_.write_anyway && request_.write_anyway(check))
        return true;
    finish(FlashStatus::NotAProgram);
    return false;
}

bool Flash::identify()
{
    if (!identify_for_writing(commands_, outcome_, chips_))
        return false;
    for (const FlashChip& chip : chips_)
        size_ += chip.geometry.size();
    if (outcome_.image_size > size_) {
        finish(FlashStatus::ImageTooLarge);
        return false;
    }
    return true;
}

QString Flash::backup_name(const unsigned char* cartridge)
{
    // A blank cartridge has no header; its backup is still named.
    cartridge::CartridgeInfo info;
    cartridge::parse_cartridge_header(cartridge, info);
    const backup::ImageSums sums = backup::image_sums(cartridge, size_);
    // Free, so that putting the cartridge back with the backup of a run that
    // failed, which backs up under the same name first, runs as printed.
    return free_path(backup_file_name(info, backup::verify(sums, size_, request_.known).match));
}

bool Flash::read_cartridge(RunPhase phase, unsigned char* buffer)
{
    sink_.progress(phase, 0, size_);
    platform::Error error;
    const device::RangeRead read = device::read_cartridge_range(
        buffer, size_, 0,
        [&](std::uint32_t bytes) {
            sink_.progress(phase, bytes, size_);
            return !stopping();
        },
        &error);
    note(error);
    if (stopping()) {
        finish(FlashStatus::Stopped);
        return false;
    }
    if (read.end == device::RangeEnd::Complete)
        return true;
    outcome_.offset = read.bytes;
    finish(FlashStatus::WindowUnreadable);
    return false;
}

bool Flash::back_up()
{
    if (request_.expected)
        return still_as_written();
    // A name given is checked now so no one waits for two reads to learn it;
    // the name the list gives is known only once the cartridge is read. The
    // file's final rename checks again.
    std::optional<files::WholeFile> file;
    const auto open_file = [&] {
        if (name_taken(outcome_.backup)) {
            finish(FlashStatus::BackupExists);
            return false;
        }
        file.emplace(backup::system_path(outcome_.backup), false);
        if (file->open())
            return true;
        outcome_.errors.push_back(systemErrorText(file->error()));
        finish(FlashStatus::BackupFailed);
        return false;
    };
    outcome_.backup = request_.backup;
    if (!request_.backup.isEmpty() && !open_file())
        return false;
    cartridge_ = std::make_unique<platform::AlignedBuffer>(size_);
    if (!read_cartridge(RunPhase::Reading, cartridge_->data()))
        return false;
    {
        platform::AlignedBuffer again(size_);
        if (!read_cartridge(RunPhase::Verifying, again.data()))
            return false;
        const unsigned char* differing = std::mismatch(cartridge_->data(), cartridge_->data() + size_, again.data()).first;
        if (differing != cartridge_->data() + size_) {
            outcome_.offset = static_cast<std::uint32_t>(differing - cartridge_->data());
            finish(FlashStatus::ReadsDiffer);
            return false;
        }
    }
    if (stopping()) {
        finish(FlashStatus::Stopped);
        return false;
    }
    if (request_.backup.isEmpty()) {
        outcome_.backup = backup_name(cartridge_->data());
        if (!open_file())
            return false;
    }
    if (!file->commit(cartridge_->data(), size_)) {
        outcome_.errors.push_back(systemErrorText(file->error()));
        finish(file->name_taken() ? FlashStatus::BackupExists : FlashStatus::BackupFailed);
        return false;
    }
    outcome_.backup_written = true;
    outcome_.backup_needs_any_image = !check_image(cartridge_->data(), size_).program();
    return true;
}

bool Flash::still_as_written()
{
    outcome_.backup = request_.backup;
    outcome_.backup_written = true;
    cartridge_ = std::make_unique<platform::AlignedBuffer>(size_);
    if (!read_cartridge(RunPhase::Verifying, cartridge_->data()))
        return false;
    const std::vector<unsigned char>& expected = *request_.expected;
    const std::size_t common = std::min<std::size_t>(expected.size(), size_);
    const unsigned char* now = cartridge_->data();
    const auto differing = static_cast<std::size_t>(std::mismatch(now, now + common, expected.begin()).first - now);
    if (differing == common && expected.size() == size_)
        return true;
    outcome_.offset = static_cast<std::uint32_t>(differing);
    finish(FlashStatus::CartridgeChanged);
    return false;
}

void Flash::plan()
{
    const auto* now = cartridge_->data();
    wanted_.assign(now, now + size_);
    std::copy(image_.begin(), image_.end(), wanted_.begin());
    for (std::size_t c = 0; c < chips_.size(); ++c) {
        const FlashChip& chip = chips_[c];
        const std::size_t last = chip.geometry.system_block();
        for (std::size_t i = 0; i < chip.geometry.block_count(); ++i) {
            const device::FlashBlock block = chip.geometry.block(i);
            BlockRecord record;
            record.chip = static_cast<int>(c);
            record.index = static_cast<int>(i);
            record.address = chip.base + block.offset;
            record.size = block.size;
            record.system = i == last;
            if (record.address >= outcome_.image_size)
                return;
            unsigned char* wanted = wanted_.data() + record.address;
            const unsigned char* held = now + record.address;
            const BlockAction action = plan_block(held, wanted, record.size);
            if (record.system && !request_.system_block && action != BlockAction::Skip) {
                // The console tests this block at every boot: it stays as it is.
                outcome_.system_block_differs = true;
                std::copy_n(held, record.size, wanted);
                record.plan = Plan::LeftAlone;
            } else {
                plan_record(record, held, wanted);
            }
            outcome_.blocks.push_back(record);
        }
    }
}

void Flash::plan_system_block()
{
    for (BlockRecord& record : outcome_.blocks) {
        if (record.plan != Plan::LeftAlone)
            continue;
        const std::uint32_t from_image = std::min(record.size, outcome_.image_size - record.address);
        unsigned char* wanted = wanted_.data() + record.address;
        std::copy_n(image_.constData() + record.address, from_image, wanted);
        plan_record(record, cartridge_->data() + record.address, wanted);
    }
    outcome_.system_block_differs = false;
}

bool Flash::write_and_compare()
{
    const PlannedWrites writes{*commands_, chips_, cartridge_->data(), wanted_.data(), sink_};
    // Asked once the backup is on disk: the question names a file that is
    // there, and nothing but the answer stands between it and the change.
    FlashPlan answered;
    if (!confirm_plan(request_.confirm, writes, {{0, size_}}, outcome_, &answered))
        return false;
    if (answered.system_block_differs && answered.write_system_block)
        plan_system_block();
    if (!write_planned_blocks(writes, outcome_))
        return false;
    reset_chips(writes);
    // The whole written range once more, in one go.
    const BlockRecord& last = outcome_.blocks.back();
    return compare_written(writes, {{0, last.address + last.size}}, outcome_);
}

FlashOutcome Flash::run()
{
    // What needs no reader is refused first: the image, and a backup's name
    // that is taken (the image's own among them); a write again names the
    // backup made before, which is there.
    if (!load_image())
        return outcome_;
    if (!request_.expected && !request_.backup.isEmpty() && name_taken(request_.backup)) {
        outcome_.backup = request_.backup;
        return finish(FlashStatus::BackupExists);
    }
    const platform::RunScope scope;
    if (!device::find_device("NGP"))
        return finish(FlashStatus::NoReader);
    platform::Error unclaimed;
    const device::ReaderLock lock =
        device::claim_reader(device::DriveSide::Label, [this] { sink_.entry({EntryKind::ReaderBusy}); }, &unclaimed,
                             [this] { return stopping(); });
    if (!lock.held()) {
        note(unclaimed);
        return finish(lock.state() == device::ReaderLock::State::Stopped ? FlashStatus::Stopped : FlashStatus::NoReader);
    }

    // The cartridge report's opening: the bare command, then a window read
    // whose bytes it does not use.
    alignas(4096) unsigned char block[device::kReadUnit];
    device::send_bare_command();
    device::read_cartridge_window(block, sizeof block, 0);

    commands_.emplace();
    if (!identify() || !back_up())
        return outcome_;
    plan();
    if (!write_and_compare())
        return outcome_;
    outcome_.held = std::make_shared<const std::vector<unsigned char>>(std::move(wanted_));
    return finish(FlashStatus::Written);
}

}  // namespace

FlashOutcome run_flash(const FlashRequest& request, EntrySink& sink)
{
    return Flash(request, sink).run();
}

}  // namespace orvik::flash
