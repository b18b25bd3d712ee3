// The font the manager's words are drawn in, fitted to their language.
#pragma once

#include <QString>

namespace orvik::manager {

// For Japanese ("ja"), where the desktop's font has no Japanese, a Japanese
// font installed on the system becomes the application's: left to Qt's
// fallback, kanji may come from a Chinese font, whose shapes differ. Other
// languages keep the desktop's font.
void fitFontToLanguage(const QString& language);

}  // namespace orvik::manager
