/*
 * Runs one detection pass on the drive at the given letter, reporting to the sink as it goes and
 * gathering the findings in the returned result. A failed open ends the pass early with verdict 0.
 * Otherwise the serial number and then the board words are read, and the verdict is 1 even when no
 * board matches.
 */
#include "workers/detection_run.h"

#include <cstring>

#include <QCoreApplication>

#include "device/commands.h"
#include "device/device_context.h"
#include "device/discovery.h"
#include "log/device_text.h"

namespace orvik {

namespace {

QString tr(const char* text)
{
    // The context string is part of Qt's lookup key, so changing it would lose translations stored
    // under "DumpThread".
    return QCoreApplication::translate("DumpThread", text);
}

}  // namespace

DetectionResult run_detection(RunSink& sink, char letter)
{
    DetectionResult result;
    sink.line(tr("Open device..."));
    sink.progress(1, 100);
    if (device::open_device(letter, nullptr) == 0) {
        sink.line(tr("Can not open device."));
        sink.verdict(0);
        return result;
    }
    const device::DeviceContext& context = device::device_context();
    result.found = true;
    result.drive = context.device_letter;
    result.volume_label = textFromDevice(context.volume_label, sizeof context.volume_label);
    result.firmware = textFromDevice(context.identity_string, 16);

    sink.progress(9, 100);
    sink.line(withDeviceText(tr("Find: "), result.volume_label));
    sink.line(withDeviceText(tr("Firmware: "), result.firmware));
    sink.line(QString());
    sink.line(tr("Read serial number..."));
    sink.progress(20, 100);

    device::read_serial_number(result.serial.data(), static_cast<std::uint32_t>(result.serial.size()));
    // Hex digits are lowercase and unpadded: 10 adds "a", 5 adds just "5".
    for (int i = 0; i < 8; ++i)
        result.serial_text += QString::number(result.serial[i], 16);
    sink.line(tr("SN: ") + result.serial_text);
    sink.progress(30, 100);

    for (int k = 0; k < device::kBoardWordCount; ++k)
        result.board_words[k] = device::read_board_word(device::kBoardWordBase + k * device::kBoardWordStride);

    result.board = device::identify_board(result.board_words);
    if (result.board) {
        sink.line(QString::fromLatin1(result.board->board_line));
    } else {
        sink.line(tr("FW: "));
        for (int k = 0; k < device::kBoardWordCount; ++k) {
            sink.line(QString::number(result.board_words[k], 16));
            // Continues from the 30 reported above: the first word repeats 30, and each further
            // word adds 5.
            sink.progress(30 + 5 * k, 100);
        }
    }
    sink.progress(100, 100);
    sink.verdict(1);
    return result;
}

}  // namespace orvik
