// Lists of known images in ClrMamePro's text format, as libretro's database
// mirrors No-Intro's DATs: blocks of "key value" pairs in parentheses,
//   clrmamepro ( name "..." )
//   game ( name "..." rom ( name "..." size N crc HEX md5 HEX sha1 HEX ) )
// with strings in double quotes and tokens between white space.
#pragma once

#include <string>

#include "backup/known_list.h"

namespace orvik::backup {

// Whether text begins as this format does: a word, then "(".
bool looks_like_clrmamepro(const std::string& text);

// default_source names the list where its clrmamepro block names none. The
// error names the line.
KnownList parse_clrmamepro_list(const std::string& text, const std::string& default_source);

}  // namespace orvik::backup
