// The context of what orvik-cart says of a command, its arguments and its
// files, which its commands share: the words a translation gives them.
#pragma once

#include <QCoreApplication>

namespace orvik::cli {

struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

}  // namespace orvik::cli
