// Drives the real manager window as a person would, against the in-process
// simulated reader: the window comes up before any reader is there, a reader
// is plugged in, the cartridge is backed up through the save dialog and the
// image checked against the cartridge, an image is written through the open
// dialog and the question and the cartridge checked against it, a write is
// cancelled and the cartridge checked against what the window says, a save
// is restored and backed up again, and a backup meets an unplugged reader;
// then the moments of tourMoments (a long name, another cartridge, a mask
// ROM, the reader pulled while asked, a close during a write). It saves a screenshot at each step, prints each check and the log,
// and exits non-zero when a check fails. For Xvfb, demos and the README.
//
//   orvik-manager-tour [OUTPUT_FOLDER]
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

#include "manager/cartridge_panel.h"
#include "manager/change_confirmation.h"
#include "manager/manager_window.h"
#include "manager/message_dialog.h"
#include "manager/reader_panel.h"
#include "manager/run_panel.h"
#include "platform/platform.h"
#include "saves/console_address.h"
#include "saves/save_file.h"
#include "sim/call_hold.h"
#include "sim/flash_settings.h"
#include "sim/simulated_platform.h"
#include "tests/support/cut_text.h"
#include "tests/support/file_dialog.h"
#include "tests/support/reader_drive.h"
#include "x11_window.h"

namespace {

using orvik::manager::ManagerWindow;

// Longer than any step takes on a busy machine.
constexpr int kPatience = 60000;

class Tour {
public:
    Tour(ManagerWindow& window, QString folder) : window_(window), folder_(std::move(folder))
    {
        reader_ = window.findChild<orvik::manager::ReaderPanel*>();
        cartridge_ = window.findChild<orvik::manager::CartridgePanel*>();
        run_ = window.findChild<orvik::manager::RunPanel*>();
    }

    void check(bool ok, const QString& what)
    {
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", qPrintable(what));
        std::fflush(stdout);
        failed_ = failed_ || !ok;
    }
    bool failed() const { return failed_; }

    bool waitUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.hasExpired(kPatience))
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // Without a pause the loop spins, and takes the processor from
            // the run and the X server it waits for.
            QThread::msleep(10);
        }
        return true;
    }

    void screenshot(QWidget& widget, const QString& name)
    {
        QCoreApplication::processEvents();
        const QString path = folder_ + QLatin1Char('/') + name;
        check(widget.grab().save(path), QStringLiteral("screenshot %1").arg(QDir::toNativeSeparators(path)));
    }

    QPushButton* button(const QString& name)
    {
        for (QPushButton* button : window_.findChildren<QPushButton*>()) {
            if (button->accessibleName() == name)
                return button;
        }
        return nullptr;
    }

    // Calls answer with the next modal dialog of type Dialog once it shows.
    template <typename Dialog>
    void whenShown(std::function<void(Dialog*)> answer)
    {
        auto* poll = new QTimer(&window_);
        poll->setInterval(50);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                answer(dialog);
            }
        });
        poll->start();
    }

    // Presses the action's button and answers the file dialog it opens with
    // file, once screenshot_name (when not empty) has been taken of it.
    void chooseFile(const QString& action, const QString& file, const QString& screenshot_name = {})
    {
        whenShown<QFileDialog>([this, file, screenshot_name](QFileDialog* dialog) {
            suggested_ = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            if (!screenshot_name.isEmpty())
                screenshot(*dialog, screenshot_name);
            orvik::test::typeFileName(*dialog, file);
            static_cast<QDialog*>(dialog)->accept();
        });
        button(action)->click();
    }

    QString suggested() const { return suggested_; }
    orvik::manager::ReaderPanel& reader() { return *reader_; }
    orvik::manager::CartridgePanel& cartridge() { return *cartridge_; }
    orvik::manager::RunPanel& run() { return *run_; }

private:
    ManagerWindow& window_;
    QString folder_;
    orvik::manager::ReaderPanel* reader_;
    orvik::manager::CartridgePanel* cartridge_;
    orvik::manager::RunPanel* run_;
    QString suggested_;
    bool failed_ = false;
};

// The manager reads the cartridge again after a run, and may be at it.
QByteArray cartridgeBytes(const orvik::sim::ReaderModel& reader)
{
    const std::vector<unsigned char> held = reader.cartridge_contents();
    return QByteArray(reinterpret_cast<const char*>(held.data()), static_cast<int>(held.size()));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A reader at the pace of a USB link, with chips that erase at a real chip's
// pace, so that a backup and a write take a moment. The demo game's cartridge
// holds a few bytes at 0x1000 into every block, as a played one might, so each
// block written there needs an erase.
orvik::sim::ReaderConfig slowReader()
{
    orvik::sim::ReaderConfig config;
    std::vector<unsigned char> held = orvik::sim::ReaderConfig::demo_cartridge_image();
    std::uint32_t state = 1;
    for (std::size_t block = 0; block < held.size(); block += 0x10000) {
        for (std::size_t i = block + 0x1000; i < block + 0x1100; ++i) {
            state = state * 1664525u + 1013904223u;
            held[i] = static_cast<unsigned char>(state >> 24);
        }
    }
    config.cartridge = orvik::sim::CartridgeModel::flash(held);
    config.link = {std::chrono::microseconds(1000), 2 * 1024 * 1024};
    config.chip_times = orvik::sim::kTypicalChipTimes;
    return config;
}

// What a person writes: the cartridge's first blocks with other bytes in
// each (seed tells them apart), so each block needs an erase, and a program
// that starts after the header's fields, as a build's does.
QByteArray imageFrom(const QByteArray& cartridge, int blocks, char seed)
{
    QByteArray image = cartridge.left(blocks * 0x10000);
    const char start[] = {0x40, 0x00, 0x20, 0x00};  // 0x200040, low byte first
    image.replace(0x1c, 4, start, 4);
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0x1000; i < 0x1100; ++i)
            image[block * 0x10000 + i] = static_cast<char>(~image[block * 0x10000 + i] ^ seed);
    }
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Each 64 KiB block of the image range holds the image or what it held; the
// number that hold the image, or -1 when one holds neither.
int blocksWritten(const QByteArray& now, const QByteArray& before, const QByteArray& image)
{
    int written = 0;
    for (int block = 0; block < image.size(); block += 0x10000) {
        if (now.mid(block, 0x10000) == image.mid(block, 0x10000))
            ++written;
        else if (now.mid(block, 0x10000) != before.mid(block, 0x10000))
            return -1;
    }
    return written;
}


// The manager at the moments that matter, each a part of the tour of its own:
// a long name, a result of another
// cartridge, a mask ROM of unknown size, the reader pulled while asked, and
// a close request during a write. Where a check needs a run at a point, the
// simulated reader is held there.

// Nothing of the window's text is cut at its size.
void checkNothingCut(Tour& tour, QWidget& window, const QString& when)
{
    orvik::test::settleLayout(window);
    const QStringList cut = orvik::test::cutText(window);
    tour.check(cut.isEmpty(), QStringLiteral("nothing is cut %1%2").arg(when, cut.isEmpty() ? QString() : QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
}

// A backup to a name of 250 characters at 1280 pixels (at the usual dpi):
// the name wraps, nothing is cut, and the window stays that wide.
void tourLongName(Tour& tour, ManagerWindow& window, const QString& folder)
{
    const QSize was = window.size();
    const qreal dpi = window.logicalDpiY() / 96.0;
    window.resize(QSize(static_cast<int>(1280 * dpi), window.height()).boundedTo(window.screen()->availableSize()));
    const QString name = folder + QLatin1Char('/') + QString(246, QLatin1Char('n')) + QStringLiteral(".ngc");
    QFile::remove(name);
    tour.chooseFile(QStringLiteral("Back up cartridge"), name);
    tour.check(tour.waitUntil([&] { return !window.runActive() && tour.run().summary().contains(QLatin1String("nnnn")); }),
               QStringLiteral("a backup to a name of 250 characters"));
    checkNothingCut(tour, window, QStringLiteral("with the long name"));
    tour.check(window.minimumSizeHint().width() <= 1280 * dpi,
               QStringLiteral("the window needs %1 px, no more than 1280").arg(window.minimumSizeHint().width()));
    tour.screenshot(window, QStringLiteral("manager-long-name.png"));
    QFile::remove(name);
    window.resize(was);
}

// Another cartridge comes: the result of the last one is marked as of the
// past. It is a mask ROM the catalogue lacks: no identifier is shown for it,
// and its size is asked for with no failure shown behind the question.
void tourMaskRom(Tour& tour, ManagerWindow& window, orvik::sim::SimulatedPlatform& drives, const QString& folder)
{
    drives.detach('E');
    tour.check(tour.waitUntil([&] { return tour.reader().heading().startsWith(QLatin1String("No reader")); }),
               QStringLiteral("the reader is pulled"));
    std::vector<unsigned char> rom(0x80000);
    for (std::size_t i = 0; i < rom.size(); ++i)
        rom[i] = static_cast<unsigned char>(i * 7 + (i >> 10));
    const char notice[] = "COPYRIGHT BY SNK CORPORATION";
    std::copy(notice, notice + 28, rom.begin());
    rom[0x20] = 0x21;  // game number 0x4321, in no catalogue
    rom[0x21] = 0x43;
    rom[0x23] = 0x00;  // monochrome
    const char title[12] = "UNLISTED";
    std::copy(title, title + 12, rom.begin() + 0x24);
    orvik::sim::ReaderConfig config;
    config.cartridge = orvik::sim::CartridgeModel::mask_rom(rom);
    orvik::test::attach_reader(drives, 'E', config);
    tour.check(tour.waitUntil([&] { return tour.cartridge().heading() == QLatin1String("UNLISTED"); }),
               QStringLiteral("a mask ROM the catalogue lacks comes in"));
    tour.check(tour.run().summary().startsWith(QLatin1String("Earlier, with another cartridge: ")), tour.run().summary());
    tour.check(tour.cartridge().row(orvik::manager::CartridgePanel::Chips).startsWith(QLatin1String("none answered")),
               tour.cartridge().row(orvik::manager::CartridgePanel::Chips));
    tour.screenshot(window, QStringLiteral("manager-earlier-result.png"));

    QString behind = QStringLiteral("?");
    tour.whenShown<QInputDialog>([&](QInputDialog* sizes) {
        behind = tour.run().summary();
        tour.screenshot(window, QStringLiteral("manager-size-asked.png"));
        sizes->setTextValue(sizes->comboBoxItems().value(0));
        sizes->accept();
    });
    const QString file = folder + QStringLiteral("/unlisted.ngp");
    QFile::remove(file);
    tour.chooseFile(QStringLiteral("Back up cartridge"), file);
    tour.check(tour.waitUntil([&] { return tour.run().summary().startsWith(QLatin1String("Backed up")); }),
               QStringLiteral("backed up at the size chosen"));
    tour.check(behind.isEmpty(), QStringLiteral("no failure behind the size question (%1)").arg(behind));
    tour.check(fileBytes(file) == QByteArray(reinterpret_cast<const char*>(rom.data()), static_cast<int>(rom.size())),
               QStringLiteral("the image is the cartridge"));
    tour.check(tour.cartridge().row(orvik::manager::CartridgePanel::Chips).startsWith(QLatin1String("none answered")),
               QStringLiteral("no identifier after the backup either"));
    QFile::remove(file);
}

// The reader pulled while the write question is open: the question goes,
// and nothing is written.
void tourPulledWhileAsked(Tour& tour, ManagerWindow& window, orvik::sim::SimulatedPlatform& drives, const QString& folder)
{
    // Pulled, and plugged in again once the window has seen it go.
    drives.detach('E');
    tour.waitUntil([&] { return tour.reader().heading().startsWith(QLatin1String("No reader")); });
    const auto reader = orvik::test::attach_reader(drives, 'E', slowReader());
    tour.check(tour.waitUntil([&] { return tour.cartridge().hasGame() && tour.button(QStringLiteral("Write image"))->isEnabled(); }),
               QStringLiteral("a flash cartridge again"));
    const QString image = folder + QStringLiteral("/pulled.ngc");
    // A program, so that the write's own question is the one asked.
    writeFile(image, imageFrom(cartridgeBytes(*reader), 1, 0x11));
    tour.whenShown<orvik::manager::ChangeQuestion>([&](orvik::manager::ChangeQuestion*) { drives.detach('E'); });
    tour.chooseFile(QStringLiteral("Write image"), image);
    tour.check(tour.waitUntil([&] { return !window.runActive() && !QApplication::activeModalWidget(); }),
               QStringLiteral("the question goes with the reader"));
    tour.check(tour.run().summary() == QLatin1String("Not written: the reader was unplugged while the question was open."),
               tour.run().summary());
    tour.check(tour.waitUntil([&] { return tour.reader().heading().startsWith(QLatin1String("No reader")); }),
               QStringLiteral("the panel says the reader is gone"));
    tour.screenshot(window, QStringLiteral("manager-pulled-while-asked.png"));
    QFile::remove(image);
}

// The window manager's close request during a write: the window asks, stops
// the write as Cancel does, shows which blocks were written, then closes. The
// cartridge is checked block by block against what it says.
void tourCloseDuringAWrite(Tour& tour, ManagerWindow& window, orvik::sim::SimulatedPlatform& drives, const QString& folder)
{
    auto reader = orvik::test::attach_reader(drives, 'E', slowReader());
    tour.check(tour.waitUntil([&] { return tour.button(QStringLiteral("Write image"))->isEnabled(); }),
               QStringLiteral("a flash cartridge for the last write"));
    const QByteArray before = cartridgeBytes(*reader);
    const QByteArray image = imageFrom(before, 6, 0x44);
    const QString image_file = folder + QStringLiteral("/closing.ngc");
    writeFile(image_file, image);
    // Held once the first block's erase is in: the cartridge is changing.
    orvik::sim::CallHold hold(drives, orvik::sim::CallHold::nth_erase(*reader, 1));
    tour.whenShown<orvik::manager::ChangeQuestion>([&](orvik::manager::ChangeQuestion* question) {
        for (QAbstractButton* go : question->buttons()) {
            if (go->accessibleName() == QLatin1String("Write"))
                go->click();
        }
    });
    tour.chooseFile(QStringLiteral("Write image"), image_file);
    tour.check(tour.waitUntil([&] { return hold.reached(); }), QStringLiteral("the write has begun changing the cartridge"));

    tour.check(orvik::tour::requestClose(window.winId()), QStringLiteral("the window manager's close request is sent"));
    orvik::manager::MessageDialog* asked = nullptr;
    tour.check(tour.waitUntil([&] {
                   asked = qobject_cast<orvik::manager::MessageDialog*>(QApplication::activeModalWidget());
                   return asked != nullptr;
               }),
               QStringLiteral("the close asks first"));
    if (!asked)
        return;
    tour.check(asked->heading() == QLatin1String("A write is in progress: stop it and close?"), asked->heading());
    tour.screenshot(*asked, QStringLiteral("manager-close-question.png"));
    for (QAbstractButton* stop : asked->buttons()) {
        if (stop->accessibleName() == QLatin1String("Stop and close"))
            stop->click();
    }
    hold.release();
    orvik::manager::MessageDialog* left = nullptr;
    tour.check(tour.waitUntil([&] {
                   left = qobject_cast<orvik::manager::MessageDialog*>(QApplication::activeModalWidget());
                   return left != nullptr && left != asked;
               }),
               QStringLiteral("what the write left is shown before the window goes"));
    if (!left)
        return;
    tour.check(left->heading() == QLatin1String("Writing stopped."), left->heading());
    tour.screenshot(*left, QStringLiteral("manager-closed-result.png"));
    const int blocks = blocksWritten(cartridgeBytes(*reader), before, image);
    tour.check(blocks > 0 && blocks < 6 && left->details().count(QLatin1String("chip 0 block")) == blocks,
               QStringLiteral("%1 of 6 blocks written, as the window says: %2").arg(blocks).arg(left->details()));
    for (QAbstractButton* close : left->buttons())
        close->click();
    tour.check(tour.waitUntil([&] { return !window.isVisible(); }), QStringLiteral("then the window closes"));
    QFile::remove(image_file);
}

// The moments above, in turn; the last closes the window.
void tourMoments(Tour& tour, ManagerWindow& window, orvik::sim::SimulatedPlatform& drives, const QString& folder)
{
    orvik::test::attach_reader(drives, 'E', slowReader());
    tour.check(tour.waitUntil([&] { return tour.cartridge().hasGame() && !window.runActive(); }),
               QStringLiteral("the reader is back"));
    tourLongName(tour, window, folder);
    tourMaskRom(tour, window, drives, folder);
    tourPulledWhileAsked(tour, window, drives, folder);
    tourCloseDuringAWrite(tour, window, drives, folder);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: orvik-manager-tour [OUTPUT_FOLDER]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argc == 2 ? argv[1] : ".")).absolutePath();
    QDir().mkpath(folder);
    // The save dialog opens in the home folder: the output folder here, not
    // the folders of whoever runs the tour.
    qputenv("HOME", QFile::encodeName(folder));
    QApplication application(argc, argv);
    QFile::remove(folder + QStringLiteral("/backup.ngc"));
    QFile::remove(folder + QStringLiteral("/unplugged.ngc"));
    QFile::remove(folder + QStringLiteral("/saved.ngf"));
    for (const QString& old :
         QDir(folder).entryList({QStringLiteral("*-before-flash*.ngc"), QStringLiteral("*-before-restore*.ngf")}))
        QFile::remove(folder + QLatin1Char('/') + old);

    orvik::sim::SimulatedPlatform drives;
    orvik::platform::install(&drives);
    int status = 0;
    {
        ManagerWindow window;
        window.show();
        Tour tour(window, folder);

        tour.check(tour.waitUntil([&] { return tour.reader().heading().startsWith(QLatin1String("No reader")); }),
                   QStringLiteral("no reader: the window says it waits for one"));
        tour.check(!tour.button(QStringLiteral("Back up cartridge"))->isEnabled(), QStringLiteral("Back up is disabled"));
        tour.screenshot(window, QStringLiteral("manager-no-reader.png"));

        auto reader = orvik::test::attach_reader(drives, 'E', slowReader());
        tour.check(tour.waitUntil([&] { return tour.cartridge().hasGame(); }),
                   QStringLiteral("a reader plugged in after the window is up shows by itself"));
        tour.check(tour.reader().row(orvik::manager::ReaderPanel::Board) == QLatin1String("Varnel V2"),
                   QStringLiteral("its board is the detection run's"));
        tour.screenshot(window, QStringLiteral("manager-reader-found.png"));

        const QString image = folder + QStringLiteral("/backup.ngc");
        {
            // Held once the first MiB is reported, whatever the load.
            orvik::sim::CallHold half_way(drives, orvik::sim::CallHold::read_at("DUMP.ROM", 0x100000, 1024));
            tour.chooseFile(QStringLiteral("Back up cartridge"), image, QStringLiteral("manager-save-dialog.png"));
            tour.check(tour.suggested() == QLatin1String("Cool Cool Jam (Jpn).ngc"),
                       QStringLiteral("the save dialog suggests the game's name (%1)").arg(tour.suggested()));
            tour.check(tour.waitUntil([&] { return half_way.reached(); }), QStringLiteral("the backup reads"));
            const bool paced = tour.waitUntil([&] { return tour.run().progressLine().contains(QLatin1String("left")); });
            tour.check(paced, QStringLiteral("the bar shows the phase, the bytes and the time left (%1)")
                                  .arg(tour.run().progressLine()));
            tour.screenshot(window, QStringLiteral("manager-backup-progress.png"));
        }
        tour.check(tour.waitUntil([&] { return !window.runActive(); }), QStringLiteral("the backup ends"));
        tour.check(tour.run().summary().startsWith(QLatin1String("Backed up")), tour.run().summary());
        tour.check(fileBytes(image) == cartridgeBytes(*reader), QStringLiteral("the image is the cartridge, byte for byte"));
        tour.screenshot(window, QStringLiteral("manager-backed-up.png"));

        // A write through the open dialog: the question, the progress, the cartridge.
        const QByteArray before = cartridgeBytes(*reader);
        const QByteArray homebrew = imageFrom(before, 4, 0x5a);
        const QString image_file = folder + QStringLiteral("/homebrew.ngc");
        tour.check(writeFile(image_file, homebrew), QStringLiteral("an image to write"));
        QString question;
        tour.whenShown<orvik::manager::ChangeQuestion>([&](orvik::manager::ChangeQuestion* box) {
            question = box->text();
            tour.screenshot(*box, QStringLiteral("manager-write-question.png"));
            tour.screenshot(window, QStringLiteral("manager-write-asking.png"));
            for (QAbstractButton* go : box->buttons()) {
                if (go->accessibleName() == QLatin1String("Write"))
                    go->click();
            }
        });
        {
            orvik::sim::CallHold second_block(drives, orvik::sim::CallHold::nth_erase(*reader, 2));
            tour.chooseFile(QStringLiteral("Write image"), image_file, QStringLiteral("manager-open-dialog.png"));
            tour.check(tour.waitUntil([&] { return !question.isEmpty(); }), QStringLiteral("the write asks first"));
            tour.check(question.contains(QLatin1String("Cool Cool Jam (Jpn)"))
                           && question.contains(QLatin1String("4 blocks will be erased"))
                           && question.contains(QLatin1String("Cool Cool Jam (Jpn)-before-flash.ngc")),
                       QStringLiteral("the question names the cartridge, what changes and the backup"));
            tour.check(tour.waitUntil([&] { return second_block.reached(); }),
                       QStringLiteral("the write reaches its second block"));
            const bool paced = tour.waitUntil([&] {
                const QString line = tour.run().progressLine();
                return line.startsWith(QLatin1String("Erasing")) && line.contains(QLatin1String("left"));
            });
            tour.check(paced, QStringLiteral("the write's bar shows the phase, the bytes and the time left (%1)")
                                  .arg(tour.run().progressLine()));
            tour.screenshot(window, QStringLiteral("manager-write-progress.png"));
        }
        tour.check(tour.waitUntil([&] { return !window.runActive(); }), QStringLiteral("the write ends"));
        tour.check(tour.run().summary() == QLatin1String("Written and verified."), tour.run().summary());
        tour.check(cartridgeBytes(*reader).left(homebrew.size()) == homebrew
                       && cartridgeBytes(*reader).mid(homebrew.size()) == before.mid(homebrew.size()),
                   QStringLiteral("the cartridge holds the image, and past it what it held"));
        tour.check(fileBytes(folder + QStringLiteral("/Cool Cool Jam (Jpn)-before-flash.ngc")) == before,
                   QStringLiteral("the backup is what the cartridge held"));
        tour.check(tour.waitUntil([&] {
                       return tour.cartridge().row(orvik::manager::CartridgePanel::Verification).isEmpty()
                              && tour.cartridge().hasGame();
                   }),
                   QStringLiteral("the cartridge panel is read again after the write"));
        tour.screenshot(window, QStringLiteral("manager-written.png"));

        // Cancel during a write: the window says which blocks were written.
        const QByteArray written = cartridgeBytes(*reader);
        const QByteArray second = imageFrom(written, 8, 0x33);
        tour.check(writeFile(image_file, second), QStringLiteral("a second image"));
        tour.whenShown<orvik::manager::ChangeQuestion>([](orvik::manager::ChangeQuestion* box) {
            for (QAbstractButton* go : box->buttons()) {
                if (go->accessibleName() == QLatin1String("Write"))
                    go->click();
            }
        });
        {
            // Cancel while the second block is erased: that block is finished, no more.
            orvik::sim::CallHold second_block(drives, orvik::sim::CallHold::nth_erase(*reader, 2));
            tour.chooseFile(QStringLiteral("Write image"), image_file);
            tour.check(tour.waitUntil([&] { return second_block.reached(); }),
                       QStringLiteral("the second write reaches its second block"));
            tour.check(tour.waitUntil([&] { return tour.run().progressLine().startsWith(QLatin1String("Erasing")); }),
                       QStringLiteral("the second write erases"));
            tour.button(QStringLiteral("Cancel"))->click();
        }
        tour.check(tour.waitUntil([&] { return !window.runActive(); }), QStringLiteral("Cancel ends the write"));
        tour.check(tour.run().summary() == QLatin1String("Writing stopped."), tour.run().summary());
        const int blocks = blocksWritten(cartridgeBytes(*reader), written, second);
        tour.check(blocks == 2, QStringLiteral("%1 of 8 blocks written, the others as they were").arg(blocks));
        tour.check(tour.run().details().count(QLatin1String("chip 0 block")) == blocks
                       && tour.run().details().contains(QStringLiteral("To put the cartridge back as it was: Write image… with ")),
                   tour.run().details());
        tour.screenshot(window, QStringLiteral("manager-write-cancelled.png"));

        // A save restored through the open dialog and the question, then backed up.
        const std::vector<orvik::saves::SaveRecord> records = {{0x3fa000, std::vector<unsigned char>(16, 0x5a)}};
        const std::vector<unsigned char> save_bytes = orvik::saves::save_file_bytes(records);
        const QString save_file = folder + QStringLiteral("/game.ngf");
        tour.check(writeFile(save_file, QByteArray(reinterpret_cast<const char*>(save_bytes.data()),
                                                   static_cast<int>(save_bytes.size()))),
                   QStringLiteral("a save to restore"));
        const QByteArray unsaved = cartridgeBytes(*reader);
        question.clear();
        tour.whenShown<orvik::manager::ChangeQuestion>([&](orvik::manager::ChangeQuestion* box) {
            question = box->text();
            tour.screenshot(*box, QStringLiteral("manager-restore-question.png"));
            for (QAbstractButton* go : box->buttons()) {
                if (go->accessibleName() == QLatin1String("Restore"))
                    go->click();
            }
        });
        tour.check(tour.waitUntil([&] { return tour.button(QStringLiteral("Restore save"))->isEnabled(); }),
                   QStringLiteral("Restore save is offered"));
        tour.chooseFile(QStringLiteral("Restore save"), save_file);
        tour.check(tour.waitUntil([&] { return !question.isEmpty() && !window.runActive(); }),
                   QStringLiteral("the restore asks first and ends"));
        tour.check(question.contains(QLatin1String("16 bytes written")), question);
        tour.check(tour.run().summary() == QLatin1String("Save restored and verified."), tour.run().summary());
        QByteArray restored = unsaved;
        restored.replace(0x1fa000, 16, QByteArray(16, 0x5a));
        tour.check(cartridgeBytes(*reader) == restored, QStringLiteral("the cartridge holds the save, and else what it held"));
        tour.screenshot(window, QStringLiteral("manager-save-restored.png"));
        const QString saved = folder + QStringLiteral("/saved.ngf");
        tour.check(tour.waitUntil([&] { return tour.button(QStringLiteral("Back up save"))->isEnabled(); }),
                   QStringLiteral("Back up save is offered"));
        tour.chooseFile(QStringLiteral("Back up save"), saved, QStringLiteral("manager-save-dialog-save.png"));
        tour.check(tour.waitUntil([&] { return !window.runActive(); }), QStringLiteral("the save's backup ends"));
        tour.check(tour.run().summary().startsWith(QLatin1String("Save backed up to")), tour.run().summary());
        const QByteArray saved_bytes = fileBytes(saved);
        const orvik::saves::ParsedSave parsed = orvik::saves::parse_save_file(
            reinterpret_cast<const unsigned char*>(saved_bytes.constData()), static_cast<std::size_t>(saved_bytes.size()));
        bool holds = parsed.save.has_value();
        for (const orvik::saves::SaveRecord& record : parsed.save ? parsed.save->records : records) {
            const auto offset = orvik::saves::cartridge_offset(record.address, static_cast<std::uint32_t>(record.data.size()));
            holds = holds && offset
                    && cartridgeBytes(*reader).mid(static_cast<int>(*offset), static_cast<int>(record.data.size()))
                           == QByteArray(reinterpret_cast<const char*>(record.data.data()), static_cast<int>(record.data.size()));
        }
        tour.check(holds, QStringLiteral("the save file holds what the cartridge's save blocks hold"));
        tour.screenshot(window, QStringLiteral("manager-save-backed-up.png"));

        drives.set_after_call([&drives](const orvik::sim::Call& call) {
            if (call.op == orvik::sim::Operation::Read && call.size > 1024)
                drives.detach('E');
        });
        const QString unplugged = folder + QStringLiteral("/unplugged.ngc");
        tour.chooseFile(QStringLiteral("Back up cartridge"), unplugged);
        tour.check(tour.waitUntil([&] { return !window.runActive(); }), QStringLiteral("a backup meets an unplug"));
        drives.set_after_call({});
        tour.check(tour.run().summary() == QLatin1String("The reader was unplugged."), tour.run().summary());
        tour.check(tour.run().details().contains(QLatin1String("The cartridge is unchanged.")), tour.run().details());
        tour.check(!QFile::exists(unplugged), QStringLiteral("nothing was written"));
        tour.check(tour.waitUntil([&] { return tour.reader().heading().startsWith(QLatin1String("No reader")); }),
                   QStringLiteral("the reader is gone from the window"));
        tour.screenshot(window, QStringLiteral("manager-unplugged.png"));

        tour.whenShown<QMessageBox>([&tour](QMessageBox* about) {
            tour.screenshot(*about, QStringLiteral("manager-about.png"));
            about->accept();
        });
        window.about();
        tourMoments(tour, window, drives, folder);

        std::printf("\n%s\n", qPrintable(window.findChild<QPlainTextEdit*>()->toPlainText()));
        status = tour.failed() ? 1 : 0;
    }
    orvik::platform::install(nullptr);
    return status;
}
