// The lists of known images a person hands the tool, in any of the formats
// it reads, told apart by their content: this tool's own tab-separated
// format, Logiqx XML DATs, ClrMamePro DATs, MAME software lists, and a zip
// archive holding one of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "backup/known_image.h"
#include "backup/known_list.h"

namespace orvik::backup {

// Far more than any list of these cartridges' images, zipped or not; a file
// larger than this (or one that never ends) is not a list.
inline constexpr std::size_t kLargestList = 16 << 20;

// A list in any format; default_source names it where it does not name
// itself. Its error names the line or element.
KnownList parse_any_known_list(const std::string& bytes, const std::string& default_source);

// The list in the file at path, each image with the file as its list. Only a
// plain file is read. Nothing, with why, when it cannot be used.
std::optional<std::vector<KnownImage>> read_known_list_file(const QString& path, QString& why);

// The images to look an image up in, in the order their names are taken: the
// files' lists in the order given, then the built-in list with No-Intro's
// entries before MAME's. Nothing, with the file and why, when one of the
// files cannot be used.
std::optional<std::vector<KnownImage>> known_images_from(const QStringList& files, QString& why);

}  // namespace orvik::backup
