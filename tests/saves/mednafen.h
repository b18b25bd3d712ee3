// Debian's Mednafen, a real client of save files, run headless for a few
// seconds on a cartridge image: SDL's dummy video and audio drivers, sound
// off, and a home folder of its own (MEDNAFEN_HOME), where it keeps a game's
// save as sav/<image's base name>.<MD5 of the image>.flash.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace orvik::test {

class Mednafen {
public:
    Mednafen();

    // Whether the program is installed; why not, where it is not.
    bool installed(QString& why) const;
    // Mednafen's base folder, given to it as MEDNAFEN_HOME.
    QString home() const { return home_.path(); }
    // Where Mednafen keeps the save of the game in image.
    QString save_path(const QString& image) const;
    // Runs the game in image until its program has been running for
    // seconds, then stops Mednafen as its window's close would (SIGTERM),
    // which makes it write the save. False, with why and Mednafen's own
    // words, where it did not start, did not run the game or did not end.
    bool run(const QString& image, int seconds, QString& why);

private:
    QString program_;
    QTemporaryDir home_;
};

}  // namespace orvik::test
