/*
 * Runs a cartridge image in the Mednafen emulator for a set time, with no display or sound, and
 * tells where its flash save belongs. The constructor finds the program, and installed() says
 * whether it and the home folder can be used. run() points Mednafen at that same home folder,
 * which save_path() builds on, so a save placed there beforehand or left by a run is found under
 * one name.
 */
#include "tests/saves/mednafen.h"

#include <signal.h>

#include <chrono>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace orvik::test {

namespace {

// Mednafen prints this once it has made its window; the emulation runs from then on.
const QByteArray kVideoReady = "Destination Rectangle:";

}  // namespace

Mednafen::Mednafen()
    : program_(QStandardPaths::findExecutable(QStringLiteral("mednafen"), {QStringLiteral("/usr/games")}))
{
    // Given a folder list, findExecutable looks only there, so PATH needs this second search.
    if (program_.isEmpty())
        program_ = QStandardPaths::findExecutable(QStringLiteral("mednafen"));
}

bool Mednafen::installed(QString& why) const
{
    // The result is read from why, so the caller must pass it in empty.
    if (program_.isEmpty())
        why = QStringLiteral("mednafen is not installed (Debian's package mednafen)");
    else if (!home_.isValid())
        why = QStringLiteral("no folder for Mednafen's home: %1").arg(home_.errorString());
    return why.isEmpty();
}

QString Mednafen::save_path(const QString& image) const
{
    // The name carries the MD5 of the whole image: game.ngc gives sav/game.<32 hex digits>.flash,
    // and changing one byte of the image changes the path. An unreadable image leaves the digest
    // part empty.
    QFile file(image);
    const QByteArray md5 = file.open(QIODevice::ReadOnly)
                               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex()
                               : QByteArray();
    return QDir(home_.path()).filePath(
        QStringLiteral("sav/%1.%2.flash").arg(QFileInfo(image).completeBaseName(), QString::fromLatin1(md5)));
}

bool Mednafen::run(const QString& image, int seconds, QString& why)
{
    QProcess mednafen;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MEDNAFEN_HOME", home_.path());
    environment.insert("SDL_VIDEODRIVER", "dummy");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    mednafen.setProcessEnvironment(environment);
    // Merged, so the ready line is seen whichever stream it comes on.
    mednafen.setProcessChannelMode(QProcess::MergedChannels);
    mednafen.start(program_, {"-sound", "0", image});
    if (!mednafen.waitForStarted(30000)) {
        why = QStringLiteral("mednafen did not start: %1").arg(mednafen.errorString());
        return false;
    }
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    // Output may arrive in pieces, so the search covers all of it so far; each wait lasts at most
    // a second.
    while (!said.contains(kVideoReady) && mednafen.state() == QProcess::Running && waited.elapsed() < 60000) {
        mednafen.waitForReadyRead(1000);
        said += mednafen.readAll();
    }
    if (mednafen.state() == QProcess::Running && said.contains(kVideoReady)) {
        // The game's program runs from its first frame; seconds is for a busy machine.
        mednafen.waitForFinished(seconds * 1000);
        ::kill(static_cast<pid_t>(mednafen.processId()), SIGTERM);
    }
    if (!mednafen.waitForFinished(60000)) {
        mednafen.kill();
        mednafen.waitForFinished();
        why = QStringLiteral("mednafen did not end after SIGTERM");
        return false;
    }
    said += mednafen.readAll();
    // Death by the signal itself counts as a failure: Mednafen must catch SIGTERM and exit with 0.
    if (mednafen.exitStatus() != QProcess::NormalExit || mednafen.exitCode() != 0 || !said.contains(kVideoReady)) {
        why = QStringLiteral("mednafen did not run the game (exit status %1); it said:\n%2")
                  .arg(mednafen.exitCode())
                  .arg(QString::fromLocal8Bit(said.right(2000)));
        return false;
    }
    return true;
}

}  // namespace orvik::test
