/*
 * Words an entry through one switch on its kind, which returns a lead, a value and a trail. Fixed
 * texts are looked up through three small structs that exist only to give the translation its
 * context. What the run learned goes into the value unescaped, so each front end has to make it
 * fit for its own display.
 */
#include "log/entry_words.h"

#include <QCoreApplication>

#include "device/reader_lock.h"

namespace orvik {

namespace {

// The detection run is DumpThread's, the cartridge report the window's.
struct DumpThread {
    // The macro's argument is the context the catalogues file these texts under, so a different
    // name here would lose their translations.
    Q_DECLARE_TR_FUNCTIONS(DumpThread)
};
struct Gui {
    Q_DECLARE_TR_FUNCTIONS(Gui)
};
// What only a terminal and the manager show.
struct LogNotices {
    Q_DECLARE_TR_FUNCTIONS(LogNotices)
};

}  // namespace

EntryWords entryWords(const Entry& entry)
{
    switch (entry.kind) {
    case EntryKind::OpeningDevice:
        return {DumpThread::tr("Open device..."), {}, {}};
    case EntryKind::NoDevice:
        return {DumpThread::tr("Can not open device."), {}, {}};
    case EntryKind::VolumeLabel:
        return {DumpThread::tr("Find: "), entry.text, {}};
    case EntryKind::Firmware:
        return {DumpThread::tr("Firmware: "), entry.text, {}};
    case EntryKind::ReadingSerial:
        return {DumpThread::tr("Read serial number..."), {}, {}};
    case EntryKind::SerialNumber:
        return {DumpThread::tr("SN: "), entry.text, {}};
    case EntryKind::BoardModel:
        // The board lines were never translated.
        return {QStringLiteral("PCB TYPE is:"), entry.text, {}};
    case EntryKind::BoardWordsHeading:
        return {DumpThread::tr("FW: "), {}, {}};
    case EntryKind::BoardWord:
        // Hexadecimal without prefix or padding: 10 reads "a" and 255 reads "ff".
        return {{}, QString::number(entry.number, 16), {}};
    case EntryKind::NoLabelledDevice:
        return {Gui::tr("Can not found device."), {}, {}};
    case EntryKind::DeviceHeading:
        return {Gui::tr("--Device information--"), {}, {}};
    case EntryKind::DeviceName:
        return {Gui::tr("Device: "), entry.text, {}};
    case EntryKind::IdentifierUnread:
        return {Gui::tr("Can not Detected Cartridge info."), {}, {}};
    case EntryKind::FlashHeading:
        return {Gui::tr("--Flash cart information--"), {}, {}};
    case EntryKind::BrisekFlash:
        return {Gui::tr("Flash type: Brisek."), {}, {}};
    case EntryKind::OrvikV1Flash:
        return {Gui::tr("Flash type: Orvik V1."), {}, {}};
    case EntryKind::FlashSize:
        return {Gui::tr("Flash size: 32mbit."), {}, {}};
    case EntryKind::HeaderUnreadable:
        // The line break is part of the source text and so of the key that finds its translation.
        return {Gui::tr("Can not detected cartridge info\n"), {}, {}};
    case EntryKind::BlankCartridge:
        return {Gui::tr("Cartridge is blank or no cartridge!"), {}, {}};
    case EntryKind::GameHeading:
        return {Gui::tr("--Game cart information--"), {}, {}};
    case EntryKind::EnglishTitle:
        return {Gui::tr("Description: "), entry.text, {}};
    case EntryKind::NativeTitle:
    case EntryKind::HeaderTitle:
        return {Gui::tr("Title: "), entry.text, {}};
    case EntryKind::GameSize:
        // Whole KB, with any remainder dropped: 2097152 bytes read "2048", and fewer than 1024
        // read "0".
        return {Gui::tr("SIZE: "), QString::number(entry.number / 1024), Gui::tr("KB")};
    case EntryKind::System:
        return {Gui::tr("System: "), entry.text, {}};
    // Both come back without words, so a front end has to look at the kind to tell an empty line
    // from a rule.
    case EntryKind::Gap:
    case EntryKind::Separator:
        return {};
    case EntryKind::WaitingForReader:
        return {LogNotices::tr("Waiting for a reader..."), {}, {}};
    case EntryKind::ReaderBusy:
        // One second has a sentence of its own to keep the grammar right. %L1 writes any other
        // number in the locale's form.
        return {device::reader_busy_wait().count() == 1
                    ? LogNotices::tr("The reader is busy with another run; waiting up to 1 second...")
                    : LogNotices::tr("The reader is busy with another run; waiting up to %L1 seconds...")
                          .arg(device::reader_busy_wait().count()),
                {}, {}};
    case EntryKind::SystemError:
        return {{}, entry.text, {}};
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so that
    // compilers can warn when a new kind lacks a case.
    return {};
}

}  // namespace orvik
