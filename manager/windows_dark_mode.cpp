/*
 * Switches the application between the style it started with and a dark Fusion look, as Qt's
 * Windows platform reports the setting. The window frames are asked for through an environment
 * variable that Qt reads while the QApplication is made, whereas WindowsDarkMode needs that object
 * to exist, since it keeps its style and palette to return to.
 */
#include "manager/windows_dark_mode.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <qpa/qplatformnativeinterface.h>

namespace orvik::manager {

void ask_for_dark_window_frames()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:darkmode=1");
}

QPalette dark_palette()
{
    const QColor window(0x20, 0x20, 0x20);
    const QColor base(0x19, 0x19, 0x19);
    const QColor button(0x2d, 0x2d, 0x2d);
    const QColor text(Qt::white);
    const QColor dimmed(0x78, 0x78, 0x78);
    // This constructor works out the remaining roles, such as the shades of bevels, from the two
    // colours.
    QPalette palette(button, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x99, 0xa4));
    palette.setColor(QPalette::ToolTipBase, button);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    // Windows' accent blue, and its lighter form for links on dark.
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xd4));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(0x99, 0xeb, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xd6, 0xb4, 0xfd));
    // A setColor without a group sets every group, so the disabled colours must come after those
    // above.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, button);
    return palette;
}

WindowsDarkMode::WindowsDarkMode()
    : light_style_(QApplication::style()->objectName()), light_palette_(QApplication::palette())
{
    // Where the platform has no darkMode property, nothing is connected and the application keeps
    // its own look.
    QObject* platform = QGuiApplication::platformNativeInterface();
    if (platform == nullptr || platform->metaObject()->indexOfProperty("darkMode") < 0)
        return;
    // Connected by name, because the platform is known here only as a QObject.
    connect(platform, SIGNAL(darkModeChanged(bool)), this, SLOT(follow(bool)));
    follow(platform->property("darkMode").toBool());
}

void WindowsDarkMode::follow(bool dark)
{
    // dark_ starts false, so a first report of light leaves style and palette untouched.
    if (dark == dark_)
        return;
    dark_ = dark;
    // The style goes first, since changing it can reset the palette.
    QApplication::setStyle(QStyleFactory::create(dark ? QStringLiteral("Fusion") : light_style_));
    QApplication::setPalette(dark ? dark_palette() : light_palette_);
}

}  // namespace orvik::manager
