// The manager's log lines: the entries' shared words, one line each, with
// what a device gave shown as the characters it is and never as more lines.
#include <gtest/gtest.h>

#include "manager/log_text.h"

namespace orvik::manager {
namespace {

TEST(LogTextTest, EntriesInTheSharedWords)
{
    struct Case {
        Entry entry;
        QString line;
    };
    const Case cases[] = {
        {{EntryKind::OpeningDevice}, "Open device..."},
        {{EntryKind::VolumeLabel, "NGPREADER"}, "Find: NGPREADER"},
        {{EntryKind::BoardModel, "Varnel V2"}, "PCB TYPE is:Varnel V2"},
        {{EntryKind::BoardWord, {}, 0xf747}, "f747"},
        {{EntryKind::GameSize, {}, 2097152}, "SIZE: 2048KB"},
        {{EntryKind::FlashSize},
         "Flash size: 32mbit. (the report's fixed words for any flash chip; this cartridge's size is in the Cartridge "
         "panel)"},
        {{EntryKind::HeaderUnreadable}, "Can not detected cartridge info"},
        {{EntryKind::Gap}, ""},
        {{EntryKind::Separator}, kLogRule},
        {{EntryKind::ReaderBusy}, "The reader is busy with another run; waiting up to 10 seconds..."},
        {{EntryKind::SystemError, "CMD.CMD: Read-only file system"}, "CMD.CMD: Read-only file system"},
        // A label cannot add a line of its own, reorder one or hide in markup.
        {{EntryKind::VolumeLabel, "NGP\n>Success!"}, "Find: NGP\\x0a>Success!"},
        {{EntryKind::Firmware, QString::fromUtf8("NGP\u202eevil")}, "Firmware: NGP\\u202eevil"},
        {{EntryKind::VolumeLabel, "<b>NGP</b>"}, "Find: <b>NGP</b>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(logText(c.entry).toStdString(), c.line.toStdString());
}

}  // namespace
}  // namespace orvik::manager
