/*
 * Wraps, measures and paints a label's text with QTextLayout instead of leaving it to QLabel. The
 * height asked for, the line count and the painting all go through layOut, so they agree for the
 * same width. Nothing is kept between calls: each lays the text out afresh, and a new text or font
 * leaves no stale layout behind.
 */
#include "manager/wrapped_label.h"

#include <cmath>
#include <memory>
#include <vector>

#include <QPainter>
#include <QTextLayout>

namespace orvik::manager {

namespace {

// The widest a label asks to be, in average characters: a comfortable line.
constexpr int kPreferredCharacters = 48;
// The narrowest, in average characters.
constexpr int kLeastCharacters = 8;

// The positions of the lines count from the top of the whole text, not of their paragraph, so all
// paragraphs are drawn from one origin. A QTextLayout cannot be copied, hence the pointers.
struct Lines {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    qreal height = 0;
    int count = 0;
};

// text laid out at width, a paragraph a line break, each wrapped at word
// boundaries or, for a word longer than the width, anywhere.
Lines layOut(const QString& text, const QFont& font, qreal width)
{
    Lines lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The split keeps empty parts, and an empty paragraph still gets one line: "a", a blank line
    // and "b" count three.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        // Keeps the shaped text after endLayout, so that drawing does not work it out again.
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, lines.height));
            lines.height += line.height();
            ++lines.count;
        }
        layout->endLayout();
        lines.paragraphs.push_back(std::move(layout));
    }
    return lines;
}

// The width of the text's longest paragraph on one line.
int naturalWidth(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(paragraph));
    // One pixel to spare, as the advance is a whole number while the layout measures in fractions;
    // a text at its natural width should not wrap.
    return widest + 1;
}

}  // namespace

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Margins wider than the label would leave a negative width to lay out in.
    const int inner = std::max(1, width - margins.left() - margins.right());
    // Without this, empty text would take the height of one line.
    if (text().isEmpty())
        return margins.top() + margins.bottom();
    const Lines lines = layOut(text(), font(), inner);
    // Rounded up, so that a fraction of a pixel does not cut the last line.
    return static_cast<int>(std::ceil(lines.height)) + margins.top() + margins.bottom();
}

QSize WrappedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // With an average character of 7 pixels the limit is 336: a text 200 wide asks for 201, one
    // 900 wide for 336 and the height of its wrapped lines, margins added to each.
    const int width = std::min(naturalWidth(text(), fontMetrics()), fontMetrics().averageCharWidth() * kPreferredCharacters)
                      + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize WrappedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // A text shorter than the limit asks only for its own width, so a short word is not padded
    // out.
    const int width = std::min(naturalWidth(text(), fontMetrics()), fontMetrics().averageCharWidth() * kLeastCharacters)
                      + margins.left() + margins.right();
    // The height comes from the width a layout gives (heightForWidth).
    return {width, text().isEmpty() ? 0 : fontMetrics().height() + margins.top() + margins.bottom()};
}

int WrappedLabel::lineCount() const
{
    return layOut(text(), font(), std::max(1, contentsRect().width())).count;
}

void WrappedLabel::paintEvent(QPaintEvent*)
{
    const QRect area = contentsRect();
    const Lines lines = layOut(text(), font(), area.width());
    QPainter painter(this);
    // Any enabled label takes the active colours, even in a window without the focus.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    for (const auto& paragraph : lines.paragraphs)
        paragraph->draw(&painter, area.topLeft());
}

}  // namespace orvik::manager
