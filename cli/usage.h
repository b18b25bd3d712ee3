// The texts of --help and --version.
#pragma once

#include <QString>

namespace orvik::cli {

QString usage_text();
// "orvik-cart" and the project's version.
QString version_text();

}  // namespace orvik::cli
