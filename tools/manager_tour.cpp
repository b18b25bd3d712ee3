// Drives the real manager window as a person would, against the in-process
// simulated reader: the window comes up before any reader is there, a reader
// is plugged in, the cartridge is backed up through the save dialog and the
// image checked against the cartridge, and a backup meets an unplugged
// reader. It saves a screenshot at each step, prints each check and the log,
// and exits non-zero when a check fails. For Xvfb, demos and the README.
//
//   orvik-manager-tour [OUTPUT_FOLDER]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

#include "manager/cartridge_panel.h"
#include "manager/manager_window.h"
#include "manager/reader_panel.h"
#include "manager/run_panel.h"
#include "platform/platform.h"
#include "sim/simulated_platform.h"
#include "tests/support/file_dialog.h"
#include "tests/support/reader_drive.h"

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

QByteArray cartridgeBytes(orvik::sim::ReaderModel& reader)
{
    using File = orvik::sim::ReaderModel::File;
    QByteArray bytes(static_cast<int>(reader.size(File::Cartridge)), '\0');
    bytes.resize(static_cast<int>(reader.read(File::Cartridge, 0, bytes.data(), static_cast<std::size_t>(bytes.size()))));
    return bytes;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A reader at the pace of a USB link, so that a backup takes a moment.
orvik::sim::ReaderConfig slowReader()
{
    orvik::sim::ReaderConfig config;
    config.link = {std::chrono::microseconds(1000), 2 * 1024 * 1024};
    return config;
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

    orvik::sim::SimulatedPlatform drives;
    orvik::platform::install(&drives);
    int status = 0;
    {
        ManagerWindow window;
        window.resize(QSize(900, 640).boundedTo(window.screen()->availableSize()));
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
        tour.chooseFile(QStringLiteral("Back up cartridge"), image, QStringLiteral("manager-save-dialog.png"));
        tour.check(tour.suggested() == QLatin1String("Cool Cool Jam (Jpn).ngc"),
                   QStringLiteral("the save dialog suggests the game's name (%1)").arg(tour.suggested()));
        tour.check(tour.waitUntil([&] { return tour.run().progressLine().contains(QLatin1String("left")); }),
                   QStringLiteral("the bar shows the phase, the bytes and the time left"));
        tour.screenshot(window, QStringLiteral("manager-backup-progress.png"));
        tour.check(tour.waitUntil([&] { return !window.runActive(); }), QStringLiteral("the backup ends"));
        tour.check(tour.run().summary().startsWith(QLatin1String("Backed up")), tour.run().summary());
        tour.check(fileBytes(image) == cartridgeBytes(*reader), QStringLiteral("the image is the cartridge, byte for byte"));
        tour.screenshot(window, QStringLiteral("manager-backed-up.png"));

        drives.set_after_call([&drives](const orvik::sim::Call& call) {
            if (call.op == orvik::sim::Operation::Read && call.size > 1024)
                drives.detach('E');
        });
        const QString unplugged = folder + QStringLiteral("/unplugged.ngc");
        tour.chooseFile(QStringLiteral("Back up cartridge"), unplugged);
        tour.check(tour.waitUntil([&] { return !window.runActive(); }), QStringLiteral("a backup meets an unplug"));
        drives.set_after_call({});
        tour.check(tour.run().summary() == QLatin1String("Reading the cartridge failed."), tour.run().summary());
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

        std::printf("\n%s\n", qPrintable(window.findChild<QPlainTextEdit*>()->toPlainText()));
        status = tour.failed() ? 1 : 0;
    }
    orvik::platform::install(nullptr);
    return status;
}
