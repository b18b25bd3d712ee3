/*
 * Runs the reader check and grades what it found. run_diagnosis builds one DiagnosisSteps, whose
 * run() searches for the reader, claims its lock, then describes the drive, times commands and
 * window reads and examines the cartridge, writing the results into one shared Diagnosis. Device
 * calls leave a failure in a shared error that noted() must collect before the next call, and a
 * stop request is latched so that later steps are skipped. An early return still hands back
 * whatever was gathered. diagnosis_verdict judges that record alone, the first obstacle it meets
 * naming the verdict.
 */
#include "runs/diagnosis_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "cartridge/cartridge_header.h"
#include "device/board_signature.h"
#include "device/cartridge_range.h"
#include "device/command_file.h"
#include "device/commands.h"
#include "device/device_context.h"
#include "device/discovery.h"
#include "device/flash_sequences.h"
#include "device/protocol.h"
#include "device/reader_lock.h"
#include "device/reply_files.h"
#include "flash/planned_writes.h"
#include "log/device_text.h"
#include "log/system_error.h"
#include "platform/aligned_buffer.h"
#include "platform/run_scope.h"
#include "platform/system_description.h"

namespace orvik {

namespace {

using Clock = std::chrono::steady_clock;

// Enough to see the spread of a link's round trips in well under a minute,
// even where a close waits 100 ms (vfat mounted with "flush").
constexpr int kCommandTries = 5;
constexpr int kReadTries = 3;
// From the report's own reads up to the whole reads a backup makes.
constexpr std::uint32_t kReadSizes[] = {1024, 4096, 16384, 65536, 262144, 1048576};
constexpr std::uint32_t kHeaderBytes = 64;
// The longest path calls step() 15 times: one after the lock, one after the drive, three on the
// letter side, two for the cartridge commands, six for the read sizes, one after them and one in
// examine_cartridge. run() reports the sixteenth itself. An added step or read size has to raise
// this, or progress passes its total.
constexpr int kSteps = 16;

// Takes its own copy, since sorting reorders it. For 9, 2, 4 the middle index is 1 and the median
// 4; for 9, 2, 4, 6 it is 2 and the median (4 + 6) / 2 = 5. With no samples the default spread
// comes back, its tries 0.
TimeSpread spread_of(std::vector<double> samples)
{
    TimeSpread spread;
    spread.tries = static_cast<int>(samples.size());
    if (samples.empty())
        return spread;
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    spread.min_us = samples.front();
    spread.max_us = samples.back();
    spread.median_us = samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
    return spread;
}

// Times each of tries calls of once, which says whether it succeeded; a
// failed one counts for nothing. No try begins once stop says so: a try may
// be a read of 1 MiB, which takes a slow reader a second.
template <typename Once, typename Stop>
TimeSpread time_tries(int tries, Once once, Stop stop)
{
    std::vector<double> samples;
    for (int i = 0; i < tries && !stop(); ++i) {
        const auto start = Clock::now();
        const bool done = once();
        const auto took = std::chrono::duration<double, std::micro>(Clock::now() - start);
        if (done)
            samples.push_back(took.count());
    }
    return spread_of(std::move(samples));
}

// One object serves one run: found_ and done_ accumulate and are not reset. A device call that is
// given error_ has to be followed by noted(), or its failure would be counted against the next
// call.
class DiagnosisSteps {
public:
    DiagnosisSteps(const DiagnosisRequest& request, EntrySink& sink) : sink_(sink)
    {
        found_.version = request.version;
        found_.system = QString::fromStdString(platform::system_description());
    }

    Diagnosis run(char drive);

private:
    // Whether a stop was asked for; once it was, the diagnosis is stopped.
    bool stopping()
    {
        // Latched, so a later false from the sink cannot undo a stop already seen.
        found_.stopped = found_.stopped || sink_.stop_requested();
        return found_.stopped;
    }
    // Moves the progress on; false, with the diagnosis stopped, when a stop was asked for.
    bool step()
    {
        if (found_.stopped)
            return false;
        sink_.progress(RunPhase::Steps, static_cast<std::uint64_t>(++done_), kSteps);
        return !stopping();
    }
    // time_tries, ended by a stop request.
    template <typename Once>
    TimeSpread timed(int tries, Once once)
    {
        return time_tries(tries, once, [this] { return stopping(); });
    }
    // The error's reason, once, and the error cleared; whether it was clear.
    bool noted()
    {
        const bool clear = !error_.is_set();
        noteSystemError(sink_, found_.errors, error_);
        error_ = {};
        return clear;
    }
    std::string root() const { return {found_.drive, ':'}; }
    void describe_drive(bool letter_side);
    void ask_letter_side();
    void time_cartridge_commands();
    void time_window_reads();
    void examine_cartridge();

    EntrySink& sink_;
    Diagnosis found_;
    platform::Error error_;
    int done_ = 0;
};

void DiagnosisSteps::describe_drive(bool letter_side)
{
    platform::Platform& os = platform::current();
    const device::DeviceContext& context = device::device_context();
    found_.drive_type = os.drive_type(root().c_str());
    found_.facts = os.drive_facts(root().c_str());
    if (letter_side) {
        found_.volume_label = textFromDevice(context.volume_label, sizeof context.volume_label);
    } else {
        char label[256] = {};
        os.volume_label(root().c_str(), label, sizeof label);
        found_.volume_label = textFromDevice(label, sizeof label);
    }
    char path[16];
    std::snprintf(path, sizeof path, "%c:\\%s", found_.drive, device::kDriverFile);
    // A whole read unit is asked, into memory aligned as the platform wants for unbuffered reads,
    // although at most 64 bytes of it are kept.
    alignas(platform::kUnbufferedAlignment) unsigned char block[device::kReadUnit] = {};
    const std::uint32_t read = device::read_chunked(path, block, device::kReadUnit, device::kIdentityOffset, &error_);
    noted();
    found_.identity = QByteArray(reinterpret_cast<const char*>(block),
                                 static_cast<int>(std::min<std::uint32_t>(read, kHeaderBytes)));
}

// Used only when the letter scan found the reader. It reads the serial number and the board words
// once for their values, then sends both commands again for timing and drops those replies.
void DiagnosisSteps::ask_letter_side()
{
    unsigned char serial[10] = {};
    if (device::read_serial_number(serial, sizeof serial, &error_) == 1)
        found_.serial = QByteArray(reinterpret_cast<const char*>(serial), sizeof serial);
    std::array<std::uint16_t, device::kBoardWordCount> words{};
    bool answered = noted();
    for (int k = 0; k < device::kBoardWordCount; ++k) {
        words[k] = device::read_board_word(device::kBoardWordBase + k * device::kBoardWordStride, &error_);
        // noted() stands first so that it runs even after an earlier failure; the other way round,
        // the short circuit would leave the error set for the next word.
        answered = noted() && answered;
    }
    if (answered) {
        found_.board_words = words;
        if (const device::BoardSignature* board = device::identify_board(words))
            found_.board = QString::fromLatin1(board->model);
    }
    if (!step())
        return;
    found_.commands.push_back({device::kCommandSerialNumber, timed(kCommandTries, [&] {
                                   unsigned char reply[10];
                                   device::read_serial_number(reply, sizeof reply, &error_);
                                   return noted();
                               })});
    if (!step())
        return;
    found_.commands.push_back({device::kCommandBoardWord, timed(kCommandTries, [&] {
                                   device::read_board_word(device::kBoardWordBase, &error_);
                                   return noted();
                               })});
}

void DiagnosisSteps::time_cartridge_commands()
{
    found_.commands.push_back({device::kCommandBare, timed(kCommandTries, [&] {
                                   device::send_bare_command(&error_);
                                   return noted();
                               })});
    if (!step())
        return;
    // The reset's three files, each one write cycle, as every run sends it:
    // a cartridge byte write that changes nothing.
    std::size_t cycle = 0;
    // Each try is one write cycle, and cycle wraps round the sequence: three cycles at five tries
    // each make 15 samples, five whole resets in order. The counter moves on even after a failed
    // write.
    found_.commands.push_back(
        {device::kCommandCartridgeWrite, timed(kCommandTries * static_cast<int>(device::kReset.size()), [&] {
             const device::BusCycle& next = device::kReset[cycle++ % device::kReset.size()];
             device::write_cartridge_bytes(&next.address, &next.value, 1, &error_);
             return noted();
         })});
}

void DiagnosisSteps::time_window_reads()
{
    // One buffer serves all the sizes, so the last entry of kReadSizes has to stay the largest.
    platform::AlignedBuffer buffer(kReadSizes[std::size(kReadSizes) - 1]);
    for (const std::uint32_t size : kReadSizes) {
        WindowRead read{size, 0, {}};
        bool ended = false;
        // Only a complete read yields a time. With a window of 512 KiB, the 1 MiB read meets the
        // file's end: delivered becomes 524288, no time is kept and ended stops the loop, yet the
        // window is not marked as failed. Any other incomplete ending marks it.
        read.spread = timed(kReadTries, [&] {
            const device::RangeRead range = device::read_cartridge_range(buffer.data(), size, 0, {}, &error_);
            const bool complete = range.end == device::RangeEnd::Complete;
            ended = ended || range.end == device::RangeEnd::FileEnded;
            if (complete || range.end == device::RangeEnd::FileEnded)
                read.delivered = range.bytes;
            else
                found_.window_failed = true;
            return noted() && complete;
        });
        found_.reads.push_back(read);
        // A window smaller than this size: nothing more to learn.
        if (ended || !step())
            return;
    }
}

void DiagnosisSteps::examine_cartridge()
{
    found_.cartridge_examined = true;
    // As a write begins: the chips asked with plain command files, then through
    // the file a write keeps open. Only the identifier read and the reset go out.
    std::optional<device::KeptCommandFile> commands;
    commands.emplace();
    flash::FlashOutcome chips;
    std::vector<flash::FlashChip> recognised;
    const bool carried_out = flash::identify_for_writing(commands, chips, recognised);
    commands.reset();
    found_.probe = chips.probe;
    // Two outcomes settle the question. Any other status leaves the optional empty, which
    // diagnosis_verdict takes as neither yes nor no.
    if (carried_out)
        found_.rewritten_file_carried_out = true;
    else if (chips.status == flash::FlashStatus::CommandsNotTaken)
        found_.rewritten_file_carried_out = false;
    for (const QString& reason : chips.errors) {
        if (!found_.errors.contains(reason))
            found_.errors << reason;
    }
    // What the chips answered after a failed file or read is no answer.
    found_.window_failed = found_.window_failed || chips.status == flash::FlashStatus::WindowUnreadable;
    found_.command_failed = chips.status == flash::FlashStatus::CommandFailed;
    if (!step())
        return;
    alignas(platform::kUnbufferedAlignment) unsigned char block[cartridge::kHeaderBlockSize] = {};
    found_.header_read = device::read_cartridge_window(block, sizeof block, 0, &error_) == sizeof block;
    noted();
    if (!found_.header_read)
        return;
    found_.header = QByteArray(reinterpret_cast<const char*>(block), kHeaderBytes);
    cartridge::CartridgeInfo info;
    found_.header_parsed = cartridge::parse_cartridge_header(block, info);
    found_.game_number = info.game_number;
    found_.title = info.found == 1 && !info.english_title.isNull() ? info.english_title : info.header_title;
}

// Both searches are made, because they can settle on different drives. The letter scan's drive is
// the one examined if it found one, but the cartridge steps also need the label search to have
// found that same drive.
Diagnosis DiagnosisSteps::run(char drive)
{
    sink_.progress(RunPhase::Steps, 0, kSteps);
    found_.letter_found = device::open_device(drive, nullptr) == 1;
    const device::DeviceContext& context = device::device_context();
    found_.label_found = device::find_device("NGP");
    const bool letter_side = found_.letter_found;
    // Asked for E with nothing found by letter, a label search that settles on F counts as no
    // find, and the run ends as if no reader were there. With drive 0 the label search's drive is
    // accepted whichever it is.
    if (!letter_side && found_.label_found && drive != 0 && context.device_root[0] != drive)
        found_.label_found = false;  // another drive than the one asked for
    if (!found_.letter_found && !found_.label_found)
        return found_;
    found_.drive = letter_side ? context.device_letter : context.device_root[0];
    // Also true when only one search found a drive, so it has to be read together with
    // label_found.
    found_.same_drive = !found_.label_found || context.device_root[0] == found_.drive;
    // Held by this local until run() returns, so it covers the timing and the cartridge steps as
    // well.
    const device::ReaderLock lock = device::claim_reader(
        letter_side ? device::DriveSide::Letter : device::DriveSide::Label,
        [this] { sink_.entry({EntryKind::ReaderBusy}); }, &error_, [this] { return sink_.stop_requested(); });
    noted();
    if (!lock.held()) {
        found_.busy_elsewhere = lock.state() == device::ReaderLock::State::Busy;
        found_.stopped = lock.state() == device::ReaderLock::State::Stopped;
        return found_;
    }
    if (!step())
        return found_;
    describe_drive(letter_side);
    if (!step())
        return found_;
    if (letter_side) {
        ask_letter_side();
        if (!step())
            return found_;
    }
    // The cartridge's commands go to the drive the label search finds.
    if (!found_.label_found || !found_.same_drive)
        return found_;
    time_cartridge_commands();
    if (!step())
        return found_;
    time_window_reads();
    if (!step())
        return found_;
    examine_cartridge();
    // A short window or a missing letter side takes fewer than 15 steps, so the progress is filled
    // up here; a stopped run leaves it where it was.
    if (!found_.stopped)
        sink_.progress(RunPhase::Steps, kSteps, kSteps);
    return found_;
}

}  // namespace

Diagnosis run_diagnosis(const DiagnosisRequest& request, EntrySink& sink)
{
    const platform::RunScope run;
    return DiagnosisSteps(request, sink).run(request.drive);
}

// The order of the tests is the rule, each one assuming that those above it did not apply. A
// reader found by letter alone, its commands answered, has no reads either: it has to meet the
// NotLabelled test before the empty reads can pass for an unreadable window.
DiagnosisVerdict diagnosis_verdict(const Diagnosis& found)
{
    if (!found.letter_found && !found.label_found)
        return DiagnosisVerdict::NoReader;
    if (found.busy_elsewhere)
        return DiagnosisVerdict::ReaderBusy;
    if (found.stopped)
        return DiagnosisVerdict::Stopped;
    const bool commands_answered = std::all_of(found.commands.begin(), found.commands.end(),
                                               [](const CommandTiming& command) { return command.spread.tries > 0; });
    if (!commands_answered || found.command_failed || (found.letter_found && (!found.serial || !found.board_words)))
        return DiagnosisVerdict::NotAnswering;
    if (!found.label_found || !found.same_drive)
        return DiagnosisVerdict::NotLabelled;
    // Only the smallest size has to have succeeded, as larger ones may run past the window's end;
    // a real failure at any size shows in window_failed.
    if (found.reads.empty() || found.reads.front().spread.tries == 0 || found.window_failed || !found.header_read)
        return DiagnosisVerdict::WindowUnreadable;
    if (!found.header_parsed)
        return DiagnosisVerdict::NoHeader;
    // An empty optional equals neither false nor true, so an unanswered question falls through
    // both tests to BackupsOnly.
    if (found.rewritten_file_carried_out == false)
        return DiagnosisVerdict::RewriteRefused;
    if (found.rewritten_file_carried_out == true)
        return DiagnosisVerdict::Ready;
    return DiagnosisVerdict::BackupsOnly;
}

// The verdicts are listed by name, so a new one counts as not working until it is added here.
bool reader_works(DiagnosisVerdict verdict)
{
    return verdict == DiagnosisVerdict::NoHeader || verdict == DiagnosisVerdict::BackupsOnly
           || verdict == DiagnosisVerdict::RewriteRefused || verdict == DiagnosisVerdict::Ready;
}

}  // namespace orvik
