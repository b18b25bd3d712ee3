// What the command line asks for, and the options it knows.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

namespace orvik::cli {

struct Command;

struct Options {
    const Command* command = nullptr;
    QStringList arguments;  // the command's own, after its name
    bool json = false;
    bool verbose = false;
    char drive = 0;  // 'A' to 'Z', or 0 for every drive
    // --wait: how long to wait for a reader to appear; zero waits until one does.
    std::optional<std::chrono::seconds> wait;
    // --busy-wait: how long to wait for a reader another run holds.
    std::optional<std::chrono::seconds> busy_wait;
    // backup only, but --force
    std::optional<std::uint32_t> size;  // --size
    bool force = false;
    QStringList known_lists;  // --known-list files
    // flash only, but --backup-to
    QString backup_to;          // --backup-to
    bool system_block = false;  // --system-block
    // backup-save only
    QString clean;  // --clean IMAGE
    // flash only
    bool force_image = false;  // --force-image
    bool watch = false;        // --watch
    std::optional<std::chrono::milliseconds> settle;  // --settle SECONDS
    // backup-save and restore-save
    QString mednafen_image;  // --for IMAGE
    // backup and diagnose
    QString report;  // --report FILE
};

struct ParsedArguments {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::UsageError;
    // For UsageError too, as far as the line could be read: its command and
    // json say how to tell the error.
    Options options;
    QString error;  // one line naming the problem, for UsageError
};

// One option: its names, value name and description, which are what --help
// shows, and what it does.
struct OptionSpec {
    QCommandLineOption option;
    // Help and Version answer at once, whatever else the line holds; Run
    // options are taken into the options of the run.
    ParsedArguments::Action action;
    // Takes the option's value (empty for a flag) into options; returns a
    // usage error, or a null string. Null for Help and Version.
    QString (*take)(const QString& value, Options& options);
    // The commands the option belongs to, separated by spaces ("backup
    // backup-save"), or null for every command.
    const char* command = nullptr;
    // Each value is taken when the option is given more than once (a list);
    // otherwise a second value is a usage error.
    bool many = false;
};

// Whether the option belongs to the command of this name.
bool belongs_to(const OptionSpec& spec, const char* command);

// Every option, in the order --help lists them.
const std::vector<OptionSpec>& option_specs();

// arguments as main receives them, the program's name first. --help and
// --version win over a missing or unknown command; an unknown option does
// not. An option with a value given twice (but a list) and an empty argument
// are usage errors.
ParsedArguments parse_arguments(const QStringList& arguments);

// Whether the arguments ask for --json, as far as the line can be read.
bool asks_for_json(const QStringList& arguments);

}  // namespace orvik::cli
