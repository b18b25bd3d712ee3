// Each command file and read of the chips' probe on drive E, failing once, as
// every run that reads the whole cartridge makes the probe after the
// cartridge report's opening (the bare command, then a window read): chip 0's
// identifier read and the reset's three files, then chip 1's; chip 0's
// answer, the answer at chip 1's base, then chip 0's window.
#pragma once

#include <vector>

#include "sim/fault_plan.h"

namespace orvik::test {

struct ProbeFault {
    const char* name;
    sim::Fault fault;
};

inline std::vector<ProbeFault> probe_faults()
{
    using Kind = sim::Fault::Kind;
    return {
        {"chip 0's identifier read", {Kind::WriteFails, 'E', "CMD.CMD", 0, 1, 1}},
        {"chip 0's reset", {Kind::WriteFails, 'E', "CMD.CMD", 0, 3, 1}},
        {"chip 1's identifier read", {Kind::WriteFails, 'E', "CMD.CMD", 0, 5, 1}},
        {"chip 1's reset", {Kind::WriteFails, 'E', "CMD.CMD", 0, 7, 1}},
        {"chip 0's answer", {Kind::ReadFails, 'E', "DUMP.ROM", 0, 1, 1}},
        {"the answer at chip 1's base", {Kind::ReadFails, 'E', "DUMP.ROM", 0, 2, 1}},
        {"chip 0's window after chip 1's identifier read", {Kind::ReadFails, 'E', "DUMP.ROM", 0, 3, 1}},
    };
}

}  // namespace orvik::test
