// Lists of known images in each format a person may hand the tool, made by
// the tests from entries of their own: Logiqx XML, ClrMamePro, a MAME
// software list, and a zip archive holding a file.
#pragma once

#include <string>
#include <vector>

#include <QByteArray>

#include "backup/known_image.h"

namespace orvik::test {

// A <rom> or rom ( ) gives each hash the entry has, and status="baddump" for a bad dump.
QByteArray logiqx_dat(const std::vector<backup::KnownImage>& images, const std::string& list_name);
QByteArray clrmamepro_dat(const std::vector<backup::KnownImage>& images, const std::string& list_name);
QByteArray mame_software_list(const std::vector<backup::KnownImage>& images, const std::string& list_name);

// A zip archive holding one file named name, deflated (or stored).
QByteArray zip_of(const std::string& name, const QByteArray& bytes, bool deflated = true);

}  // namespace orvik::test
