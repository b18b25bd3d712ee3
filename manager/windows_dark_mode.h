// Windows' setting for dark apps. Qt 5 follows it only in the window frames,
// and only when asked (its Windows platform's darkmode option), and its
// Windows styles draw light whatever the palette; so while Windows asks for
// dark apps, the manager draws with the Fusion style in a dark palette. The
// desktops of other systems give Qt their colours themselves.
#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

namespace orvik::manager {

// Asks Qt's Windows platform for window frames that follow the setting,
// unless the person chose a platform of their own. Before the QApplication.
void ask_for_dark_window_frames();

// Dark colours as Windows' own dark apps have them, for the Fusion style.
QPalette dark_palette();

// Draws the application dark while the setting asks for it, and follows the
// setting when it changes. Qt's Windows platform reads it, knowing which
// Windows versions have it and that a high-contrast theme comes first.
class WindowsDarkMode : public QObject {
    Q_OBJECT

public:
    WindowsDarkMode();

private slots:
    void follow(bool dark);

private:
    QString light_style_;
    QPalette light_palette_;
    bool dark_ = false;
};

}  // namespace orvik::manager
