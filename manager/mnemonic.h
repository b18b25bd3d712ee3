// A control's text as a screen reader says it.
#pragma once

#include <QString>

namespace orvik::manager {

// text without its mnemonic: "&Write image…" is "Write image…", and
// "イメージを書き込む(&W)…", where Japanese puts the letter after the
// words, is "イメージを書き込む…". "&&" stays one "&".
QString withoutMnemonic(const QString& text);

}  // namespace orvik::manager
