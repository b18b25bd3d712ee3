// Lists of known images in XML: Logiqx's DAT format (<datafile>, as No-Intro,
// Redump and TOSEC publish them) and MAME's software lists (<softwarelist>),
// told apart by their root element. Read with QXmlStreamReader, which fetches
// nothing; a list that declares or refers to entities is refused, so nothing
// is ever expanded.
#pragma once

#include <string>

#include "backup/known_list.h"

namespace orvik::backup {

// default_source names the list where it does not name itself (a DAT without
// a header name). The error names the line and the element.
KnownList parse_xml_list(const std::string& text, const std::string& default_source);

}  // namespace orvik::backup
