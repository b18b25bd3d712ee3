// The detection run: finds the reader by the letter scan and reports its
// volume label, firmware, serial number and board model.
#pragma once

#include <array>
#include <cstdint>

#include <QString>
#include <QStringList>

#include "device/board_signature.h"
#include "log/run_sink.h"

namespace orvik {

struct DetectionResult {
    bool found = false;
    char drive = 0;
    QString volume_label;
    QString firmware;
    std::array<unsigned char, 10> serial{};
    QString serial_text;
    std::array<std::uint16_t, device::kBoardWordCount> board_words{};
    const device::BoardSignature* board = nullptr;  // null when no row matched
    QStringList errors;  // the system's reasons for what failed, each once
};

// Reports through the sink as it goes and ends with exactly one verdict.
// letter 0 scans drives D to Z; any other letter examines only that drive.
// The reader found is locked for the run, so that no other run's commands
// come between a command and its reply; a reader another run keeps past the
// wait, or past a stop request, counts as not found.
DetectionResult run_detection(RunSink& sink, char letter = 0);

}  // namespace orvik
