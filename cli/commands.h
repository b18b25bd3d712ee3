// The commands: each runs the window's own implementation and prints what it
// reports, as the log or as JSON.
#pragma once

#include <cstdio>
#include <vector>

#include "cli/drive_explainer.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/stop_signals.h"
#include "device/device_context.h"

namespace orvik::cli {

struct Streams {
    Output* out;  // the log or the JSON object
    std::FILE* err;
    const DriveExplainer* drives;  // what the searches made of each drive
    const StopSignals* stop;       // whether Ctrl-C or SIGTERM asked the command to stop
};

struct Command {
    const char* name;
    const char* arguments;  // the command's own, as --help shows them; "" for none
    int most_arguments;
    const char* summary;  // what --help says of it
    device::DriveSide search;  // how it finds the reader: the letter scan or the label search
    // The exit status: kExitSuccess when the run read what it was asked for.
    int (*run)(const Options& options, const Streams& streams);
};

// Every command, in the order --help lists them.
const std::vector<Command>& commands();

// Success when the reader was found (detect) or the cartridge's header was
// read (cart), every command reached the reader and every reply was read,
// and no stop was asked for.
int run_detect(const Options& options, const Streams& streams);
int run_cart(const Options& options, const Streams& streams);

}  // namespace orvik::cli
