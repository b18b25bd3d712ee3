// What the command line asks for.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

namespace orvik::cli {

enum class Command { Detect, Cart, Backup };

struct Options {
    Command command = Command::Detect;
    bool json = false;
    bool verbose = false;
    char drive = 0;  // 'A' to 'Z', or 0 for every drive
    // backup only
    QString file;                       // empty: named after the game
    std::optional<std::uint32_t> size;  // --size
    bool force = false;
    QStringList known_lists;            // --known-list files
};

struct ParsedArguments {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::UsageError;
    Options options;
    QString error;  // one line naming the problem, for UsageError
};

// arguments as main receives them, the program's name first. --help and
// --version win over a missing or unknown command; an unknown option does not.
ParsedArguments parse_arguments(const QStringList& arguments);

}  // namespace orvik::cli
