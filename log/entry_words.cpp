#include "log/entry_words.h"

#include <QCoreApplication>

#include "device/reader_lock.h"

namespace orvik {

namespace {

// The detection run is DumpThread's, the cartridge report the window's.
QString detection(const char* text)
{
    return QCoreApplication::translate("DumpThread", text);
}

QString report(const char* text)
{
    return QCoreApplication::translate("Gui", text);
}

}  // namespace

EntryWords entryWords(const Entry& entry)
{
    switch (entry.kind) {
    case EntryKind::OpeningDevice:
        return {detection("Open device..."), {}, {}};
    case EntryKind::NoDevice:
        return {detection("Can not open device."), {}, {}};
    case EntryKind::VolumeLabel:
        return {detection("Find: "), entry.text, {}};
    case EntryKind::Firmware:
        return {detection("Firmware: "), entry.text, {}};
    case EntryKind::ReadingSerial:
        return {detection("Read serial number..."), {}, {}};
    case EntryKind::SerialNumber:
        return {detection("SN: "), entry.text, {}};
    case EntryKind::BoardModel:
        // The board lines were never translated.
        return {QStringLiteral("PCB TYPE is:"), entry.text, {}};
    case EntryKind::BoardWordsHeading:
        return {detection("FW: "), {}, {}};
    case EntryKind::BoardWord:
        return {{}, QString::number(entry.number, 16), {}};
    case EntryKind::NoLabelledDevice:
        return {report("Can not found device."), {}, {}};
    case EntryKind::DeviceHeading:
        return {report("--Device information--"), {}, {}};
    case EntryKind::DeviceName:
        return {report("Device: "), entry.text, {}};
    case EntryKind::IdentifierUnread:
        return {report("Can not Detected Cartridge info."), {}, {}};
    case EntryKind::FlashHeading:
        return {report("--Flash cart information--"), {}, {}};
    case EntryKind::BrisekFlash:
        return {report("Flash type: Brisek."), {}, {}};
    case EntryKind::OrvikV1Flash:
        return {report("Flash type: Orvik V1."), {}, {}};
    case EntryKind::FlashSize:
        return {report("Flash size: 32mbit."), {}, {}};
    case EntryKind::HeaderUnreadable:
        return {report("Can not detected cartridge info\n"), {}, {}};
    case EntryKind::BlankCartridge:
        return {report("Cartridge is blank or no cartridge!"), {}, {}};
    case EntryKind::GameHeading:
        return {report("--Game cart information--"), {}, {}};
    case EntryKind::EnglishTitle:
        return {report("Description: "), entry.text, {}};
    case EntryKind::NativeTitle:
    case EntryKind::HeaderTitle:
        return {report("Title: "), entry.text, {}};
    case EntryKind::GameSize:
        return {report("SIZE: "), QString::number(entry.number / 1024), report("KB")};
    case EntryKind::System:
        return {report("System: "), entry.text, {}};
    case EntryKind::Gap:
    case EntryKind::Separator:
        return {};
    case EntryKind::WaitingForReader:
        return {QStringLiteral("Waiting for a reader..."), {}, {}};
    case EntryKind::ReaderBusy:
        return {device::reader_busy_wait().count() == 1
                    ? QStringLiteral("The reader is busy with another run; waiting up to 1 second...")
                    : QStringLiteral("The reader is busy with another run; waiting up to %1 seconds...")
                          .arg(device::reader_busy_wait().count()),
                {}, {}};
    case EntryKind::SystemError:
        return {{}, entry.text, {}};
    }
    return {};
}

}  // namespace orvik
