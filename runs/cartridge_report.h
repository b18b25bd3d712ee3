// The cartridge report: finds the reader by its label, probes the cartridge's
// flash chip, reads the header and names the game.
#pragma once

#include <array>
#include <cstdint>

#include <QString>
#include <QStringList>

#include "cartridge/cartridge_header.h"
#include "log/run_sink.h"

namespace orvik::cartridge {

struct CartridgeReport {
    bool device_found = false;
    QString device_name;
    bool window_read = false;  // the identifier read delivered a whole unit
    std::array<unsigned char, 4> flash_identifier{};
    // The identifier read gave the cartridge's own first bytes, as a mask ROM
    // gives them: no chip answered, and those bytes are no identifier.
    bool identifier_is_array = false;
    bool flash_recognised = false;
    QString flash_type;  // "Brisek", "Orvik V1", or empty
    bool header_parsed = false;
    bool blank = false;  // the header block is all 0xFF or all 0x00
    CartridgeInfo info;
    QStringList errors;  // the system's reasons for what failed, each once
};

// Reports to the sink as it goes, one entry a line of the log. The reader
// found is locked for the report; one that another run keeps past the wait,
// or past a stop request, counts as not found.
CartridgeReport run_cartridge_report(EntrySink& sink);

// "Color" for the colour system code, "Monochrome" for any other.
QString systemName(std::int32_t system);

}  // namespace orvik::cartridge
