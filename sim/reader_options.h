// Command-line options that describe a simulated reader: its identity, serial
// number, board, cartridge and flash chip, its volume label, and faults.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/fault_plan.h"
#include "sim/reader_model.h"

namespace orvik::sim {

struct ReaderSimOptions {
    ReaderConfig reader;
    std::string label = "NGPREADER";
    std::vector<Fault> faults;
    bool read_only = false;  // "CMD.CMD" can be neither created nor written
    int delay_ms = 0;        // before every operation
    long unplug_after = -1;  // opens, reads and writes of the reader's files served before it is gone
    std::string log_path;    // every operation served, a line each
    // The first operation whose log line begins with hold_at is held, once
    // logged, until the file release_when exists: a test sees the tool at that point.
    std::string hold_at;
    std::string release_when;
    // Where what the cartridge's chips hold is written when the program
    // ends: the cartridge as a reader plugged in again would find it.
    std::string keep_cartridge;
};

struct ParsedOptions {
    ReaderSimOptions options;
    std::vector<std::string> positional;
    bool help = false;
    std::string error;  // set when the arguments could not be used
};

ParsedOptions parse_reader_options(const std::vector<std::string>& arguments);
std::string reader_options_help();

}  // namespace orvik::sim
