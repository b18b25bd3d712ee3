// The window's log as a person reads it: each block's text, a rule where the
// log draws one. toPlainText() gives the same but leaves a rule's line empty.
#pragma once

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include "cli/terminal_text.h"

namespace orvik::test {

inline QStringList shown_lines(const QTextDocument& log)
{
    QStringList lines;
    for (QTextBlock block = log.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            lines << cli::kRuleLine;
        else
            lines << block.text().split(QChar::LineSeparator);
    }
    return lines;
}

}  // namespace orvik::test
