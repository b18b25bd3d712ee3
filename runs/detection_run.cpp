/*
 * Puts a fixed series of questions to the reader, sending each answer to the sink as it comes and
 * keeping it in the result. Each of the three ways out sends one verdict: 0 when no reader is
 * opened or claimed, 1 otherwise. A failed read of the serial number or a board word only adds its
 * reason to the errors, so such a run still ends with 1.
 */
#include "runs/detection_run.h"

#include "device/commands.h"
#include "device/device_context.h"
#include "device/discovery.h"
#include "device/reader_lock.h"
#include "log/device_text.h"
#include "log/system_error.h"
#include "platform/run_scope.h"

namespace orvik {

DetectionResult run_detection(RunSink& sink, char letter)
{
    const platform::RunScope run;
    DetectionResult result;
    sink.entry({EntryKind::OpeningDevice});
    sink.progress(RunPhase::Steps, 1, 100);
    // No error is asked for here, so a failed open gives no system reason, unlike a failed claim.
    if (device::open_device(letter, nullptr) == 0) {
        sink.entry({EntryKind::NoDevice});
        sink.verdict(0);
        return result;
    }
    platform::Error unclaimed;
    // The side matches the search by letter above; the cartridge report claims DriveSide::Label.
    const device::ReaderLock lock = device::claim_reader(
        device::DriveSide::Letter, [&sink] { sink.entry({EntryKind::ReaderBusy}); }, &unclaimed,
        [&sink] { return sink.stop_requested(); });
    if (!lock.held()) {
        noteSystemError(sink, result.errors, unclaimed);
        sink.entry({EntryKind::NoDevice});
        sink.verdict(0);
        return result;
    }
    const device::DeviceContext& context = device::device_context();
    result.found = true;
    result.drive = context.device_letter;
    result.volume_label = textFromDevice(context.volume_label, sizeof context.volume_label);
    result.firmware = textFromDevice(context.identity_string, 16);

    sink.progress(RunPhase::Steps, 9, 100);
    sink.entry({EntryKind::VolumeLabel, result.volume_label});
    sink.entry({EntryKind::Firmware, result.firmware});
    sink.entry({EntryKind::Gap});
    sink.entry({EntryKind::ReadingSerial});
    sink.progress(RunPhase::Steps, 20, 100);

    platform::Error serial_error;
    device::read_serial_number(result.serial.data(), static_cast<std::uint32_t>(result.serial.size()),
                               &serial_error);
    noteSystemError(sink, result.errors, serial_error);
    for (int i = 0; i < 8; ++i)
        result.serial_text += QString::number(result.serial[i], 16);
    sink.entry({EntryKind::SerialNumber, result.serial_text});
    sink.progress(RunPhase::Steps, 30, 100);

    for (int k = 0; k < device::kBoardWordCount; ++k) {
        // A fresh error for each word keeps one word's failure from being noted again for the
        // next.
        platform::Error word_error;
        result.board_words[k] =
            device::read_board_word(device::kBoardWordBase + k * device::kBoardWordStride, &word_error);
        noteSystemError(sink, result.errors, word_error);
    }

    // Null when no row matches; the raw words are then listed instead.
    result.board = device::identify_board(result.board_words);
    if (result.board) {
        sink.entry({EntryKind::BoardModel, QString::fromLatin1(result.board->model)});
    } else {
        sink.entry({EntryKind::BoardWordsHeading});
        for (int k = 0; k < device::kBoardWordCount; ++k) {
            sink.entry({EntryKind::BoardWord, {}, result.board_words[k]});
            // Gives 30, 35, 40 and so on; an identified board goes from 30 straight to 100.
            sink.progress(RunPhase::Steps, 30 + 5 * k, 100);
        }
    }
    sink.progress(RunPhase::Steps, 100, 100);
    sink.verdict(1);
    return result;
}

}  // namespace orvik
