/*
 * Turns a log entry into the lines a terminal shows. visible_lines splits plain text at newlines
 * and passes anything with a '<' to html_lines, which scans once from left to right, gathering
 * text and decoded entities into a chunk. Each tag found first hands that chunk to HtmlLines and
 * then itself, so text is laid out under the white space mode in force before the tag. HtmlLines
 * holds the finished lines, the current one and a stack of modes, and finish must come last.
 */
#include "cli/visible_text.h"

#include <vector>

namespace orvik::cli {

// The header's extern declaration gives this const external linkage, so other files can use it.
const QString kRuleLine(40, QLatin1Char('-'));

namespace {

// "&lt;" and the like, with i at the '&'; advances i past the entity. A '&'
// that starts no known entity stands for itself, as it does in the window.
QString decode_entity(const QString& html, int& i)
{
    // Without a ';' the name stays empty, matches nothing below and leaves the '&' as it is.
    const int end = html.indexOf(QLatin1Char(';'), i);
    const QString name = end < 0 ? QString() : html.mid(i + 1, end - i - 1);
    QString decoded;
    if (name == QLatin1String("lt"))
        decoded = QStringLiteral("<");
    else if (name == QLatin1String("gt"))
        decoded = QStringLiteral(">");
    else if (name == QLatin1String("amp"))
        decoded = QStringLiteral("&");
    else if (name == QLatin1String("quot"))
        decoded = QStringLiteral("\"");
    else if (name == QLatin1String("apos"))
        decoded = QStringLiteral("'");
    else if (name == QLatin1String("nbsp"))
        decoded = QStringLiteral(" ");
    else if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const bool hex = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive);
        // "#x41" is read as "41" in base 16 and "#65" as "65" in base 10, and both give 'A'.
        const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (ok && code > 0 && code <= 0x10FFFF)
            decoded = QString::fromUcs4(&code, 1);
    }
    // Null means nothing matched. Only the '&' is consumed, so "&#0;" comes out unchanged.
    // Returning here also keeps a missing ';' (end of -1) from setting i back to 0 below, which
    // would make the scan start over without end.
    if (decoded.isNull()) {
        ++i;
        return QStringLiteral("&");
    }
    i = end + 1;
    return decoded;
}

struct Tag {
    QString name;  // lower case, without '/'
    bool closing = false;
    bool preserves_space = false;  // its style asks for white-space:pre or pre-wrap
};

Tag parse_tag(const QString& inside)
{
    Tag tag;
    QString text = inside.trimmed();
    if (text.startsWith(QLatin1Char('/'))) {
        tag.closing = true;
        text.remove(0, 1);
    }
    int n = 0;
    // The name ends at the first other character, so "br/" and "br /" both give "br".
    while (n < text.size() && text.at(n).isLetterOrNumber())
        ++n;
    tag.name = text.left(n).toLower();
    QString attributes = text.mid(n).toLower();
    // With the spaces gone, "white-space: pre-wrap" matches the search below as well.
    attributes.remove(QLatin1Char(' '));
    tag.preserves_space = attributes.contains(QLatin1String("white-space:pre"));
    return tag;
}

bool is_void(const QString& name)
{
    return name == QLatin1String("br") || name == QLatin1String("hr");
}

bool is_block(const QString& name)
{
    return name == QLatin1String("p") || name == QLatin1String("div") || name == QLatin1String("pre");
}

// Builds the lines from text and tags given in document order. line_open_ says whether the current
// line counts even when empty: it does at the start and after a line break, but not after a block
// end or a rule until more text comes. So "a<br>" gives "a" and an empty line, while "<p>a</p>"
// gives only "a".
class HtmlLines {
public:
    QStringList finish()
    {
        // The entry's paragraph shows even when empty, unless a block end closed it.
        if (line_open_)
            lines_ << current_;
        return lines_;
    }

    void text(const QString& chunk)
    {
        for (const QChar c : chunk) {
            if (!preserving() && c.isSpace()) {
                // Space at the start of a line or after another space is dropped before line_open_
                // is set, so a newline between "</p>" and "<p>" adds no empty line.
                if (current_.isEmpty() || current_.endsWith(QLatin1Char(' ')))
                    continue;
                current_ += QLatin1Char(' ');
            } else if (c == QLatin1Char('\n')) {
                // Reached only where white space is preserved; elsewhere a newline has already
                // been treated as a space.
                break_line();
            } else {
                current_ += c;
            }
            line_open_ = true;
        }
    }

    void tag(const Tag& tag)
    {
        if (tag.name == QLatin1String("br")) {
            break_line();
        } else if (tag.name == QLatin1String("hr")) {
            // The rule takes a line of its own below the entry's line, which
            // stays even when empty: the window draws it so.
            lines_ << current_ << kRuleLine;
            current_.clear();
            line_open_ = false;
        } else if (is_block(tag.name)) {
            end_block();
        }
        // Void tags have no closing partner, so pushing a mode for them would leave the stack one
        // too deep.
        if (is_void(tag.name))
            return;
        if (tag.closing) {
            // The tag's name is not compared: a closing tag drops the innermost mode, and a stray
            // one on an empty stack does nothing.
            if (!preserve_.empty())
                preserve_.pop_back();
        } else {
            // The mode is inherited, so a "<b>" inside "<pre>" still preserves space and its
            // "</b>" returns to the mode of the "<pre>".
            preserve_.push_back(tag.preserves_space || tag.name == QLatin1String("pre") || preserving());
        }
    }

private:
    bool preserving() const { return !preserve_.empty() && preserve_.back(); }

    void break_line()
    {
        lines_ << current_;
        current_.clear();
        line_open_ = true;
    }

    // Runs for opening and closing block tags alike. An empty current line is dropped, so
    // "</p><p>" makes one break and not two.
    void end_block()
    {
        if (!current_.isEmpty())
            lines_ << current_;
        current_.clear();
        line_open_ = false;
    }

    QStringList lines_;
    QString current_;
    bool line_open_ = true;
    std::vector<bool> preserve_;
};

QStringList html_lines(const QString& html)
{
    HtmlLines lines;
    QString chunk;
    for (int i = 0; i < html.size();) {
        const QChar c = html.at(i);
        // A '<' with no '>' after it is kept as ordinary text.
        const int tag_end = c == QLatin1Char('<') ? html.indexOf(QLatin1Char('>'), i) : -1;
        if (tag_end >= 0) {
            lines.text(chunk);
            chunk.clear();
            lines.tag(parse_tag(html.mid(i + 1, tag_end - i - 1)));
            i = tag_end + 1;
        } else if (c == QLatin1Char('&')) {
            // The decoded character goes straight to the chunk and is not scanned again, so
            // "&lt;b&gt;" shows as "<b>" and is not taken for a tag.
            chunk += decode_entity(html, i);
        } else {
            chunk += c;
            ++i;
        }
    }
    // Text after the last tag is still in the chunk here.
    lines.text(chunk);
    return lines.finish();
}

}  // namespace

QStringList visible_lines(const QString& entry)
{
    if (entry.contains(QLatin1Char('<')))
        return html_lines(entry);
    return entry.split(QLatin1Char('\n'));
}

}  // namespace orvik::cli
