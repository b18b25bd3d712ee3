/*
 * Holds one exchange with the reader and tells it twice: as entries to the sink while it goes, and
 * as the report returned at the end. The order of commands matters: the identifier's reply is
 * fetched through the same window as the header, so the reset has to come between the two reads.
 * One block buffer takes each reply in turn, and whatever must outlive the next read is copied
 * into the report first. A failed command adds its reason and the run goes on; a missing reader, a
 * lock not held or a short identifier read ends it early.
 */
#include "runs/cartridge_report.h"

#include <algorithm>
#include <cstdint>

#include <QCoreApplication>

#include "device/commands.h"
#include "device/device_context.h"
#include "device/discovery.h"
#include "device/flash_sequences.h"
#include "device/reader_lock.h"
#include "device/reply_files.h"
#include "log/device_text.h"
#include "log/system_error.h"
#include "platform/run_scope.h"

namespace orvik::cartridge {

namespace {

// The report is the window's.
struct Gui {
    // Sets the context under which tr() looks up its strings; existing translations are found by
    // this name.
    Q_DECLARE_TR_FUNCTIONS(Gui)
};

// The first two are matched against bytes 0 and 1 of the identifier, the last two are alternatives
// for byte 3. Byte 2 is stored but not tested.
constexpr unsigned char kToshiba = 0x98;
constexpr unsigned char kFlashDevice = 0x2F;
constexpr unsigned char kBrisek = 0x85;
constexpr unsigned char kOrvikV1 = 0x83;

// A blank flash cartridge reads as erased bytes, an empty slot as a floating bus.
bool is_blank(const unsigned char* block)
{
    const auto all = [block](unsigned char value) {
        return std::all_of(block, block + kHeaderBlockSize, [value](unsigned char b) { return b == value; });
    };
    // Every byte must agree with one of the two values; a single odd byte makes the block
    // unreadable, not blank.
    return all(0xFF) || all(0x00);
}

}  // namespace

QString systemName(std::int32_t system)
{
    return system == static_cast<std::int32_t>(kColourSystem) ? Gui::tr("Color") : Gui::tr("Monochrome");
}

CartridgeReport run_cartridge_report(EntrySink& sink)
{
    const platform::RunScope run;
    CartridgeReport report;
    if (!device::find_device("NGP")) {
        sink.entry({EntryKind::NoLabelledDevice});
        return report;
    }
    platform::Error unclaimed;
    const device::ReaderLock lock = device::claim_reader(
        device::DriveSide::Label, [&sink] { sink.entry({EntryKind::ReaderBusy}); }, &unclaimed,
        [&sink] { return sink.stop_requested(); });
    if (!lock.held()) {
        noteSystemError(sink, report.errors, unclaimed);
        sink.entry({EntryKind::NoLabelledDevice});
        return report;
    }
    // Each step's reason is noted as the step ends, whatever the report makes
    // of its result, and the error is cleared for the next step.
    platform::Error error;
    const auto note = [&] {
        noteSystemError(sink, report.errors, error);
        error = {};
    };
    // Set only once the lock is held, so a reader that another run keeps leaves it false.
    report.device_found = true;
    const device::DeviceContext& context = device::device_context();
    report.device_name = textFromDevice(context.device_name, 16);
    sink.entry({EntryKind::DeviceHeading});
    sink.entry({EntryKind::DeviceName, report.device_name});
    sink.entry({EntryKind::Gap});

    device::send_bare_command(&error);
    note();
    alignas(4096) unsigned char block[kHeaderBlockSize] = {};
    // Only the error of this read is kept; its bytes are not looked at.
    device::read_cartridge_window(block, kHeaderBlockSize, 0, &error);
    note();

    device::send_identifier_read(0, &error);
    note();
    const std::uint32_t n = device::read_cartridge_window(block, kHeaderBlockSize, 0, &error);
    note();
    // The reset goes out on every path from here.
    device::send_reset(0, &error);
    note();

    // Tested after the reset, so that a short read does not skip it.
    if (n != kHeaderBlockSize) {
        sink.entry({EntryKind::IdentifierUnread});
        return report;
    }
    report.window_read = true;
    std::copy_n(block, 4, report.flash_identifier.begin());
    // Bytes 0x98, 0x2F, any, 0x85 are recognised and named "Brisek". With 0x90 as the last byte
    // the chip is still recognised, but flash_type stays empty; 0x80 itself fails the test.
    if (block[0] == kToshiba && block[1] == kFlashDevice && block[3] > 0x80) {
        report.flash_recognised = true;
        sink.entry({EntryKind::FlashHeading});
        if (block[3] == kBrisek) {
            report.flash_type = QStringLiteral("Brisek");
            sink.entry({EntryKind::BrisekFlash});
        }
        if (block[3] == kOrvikV1) {
            report.flash_type = QStringLiteral("Orvik V1");
            sink.entry({EntryKind::OrvikV1Flash});
        }
        sink.entry({EntryKind::FlashSize});
    }
    sink.entry({EntryKind::Gap});

    CartridgeInfo& info = report.info;
    const bool header_read = device::read_cartridge_window(block, kHeaderBlockSize, 0, &error) == kHeaderBlockSize;
    note();
    // Compares the four bytes saved before the reset with the first four read after it. A whole
    // second read is required, since after a failed one the block could still hold the old bytes
    // and match itself.
    report.identifier_is_array = header_read && !report.flash_recognised
                                 && std::equal(report.flash_identifier.begin(), report.flash_identifier.end(), block);
    report.header_parsed = parse_cartridge_header(block, info);
    if (!report.header_parsed) {
        report.blank = is_blank(block);
        sink.entry({report.blank ? EntryKind::BlankCartridge : EntryKind::HeaderUnreadable});
    } else {
        sink.entry({EntryKind::GameHeading});
        // Without a match only the header's own title is shown, and no size.
        if (info.found == 1) {
            // Tests for null, not empty: a title that is present but empty still gets its entry.
            if (!info.english_title.isNull())
                sink.entry({EntryKind::EnglishTitle, info.english_title});
            if (!info.native_title.isNull())
                sink.entry({EntryKind::NativeTitle, info.native_title});
            sink.entry({EntryKind::GameSize, {}, info.size});
        } else {
            sink.entry({EntryKind::HeaderTitle, info.header_title});
        }
        sink.entry({EntryKind::System, systemName(info.system)});
    }
    sink.entry({EntryKind::Separator});
    return report;
}

}  // namespace orvik::cartridge
