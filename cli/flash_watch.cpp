/*
 * Keeps the cartridge up to date with an image file once its first write is done.
 * watch_after_flash hands the request and the first outcome to flash::watch_image, which blocks
 * until the watch ends and reports through a WatchPrinter meanwhile. Progress goes on to the
 * FlashPrinter already in use, each write's result to standard output and notices to standard
 * error. The outcome that comes back then decides the closing words and the exit status.
 */
#include "cli/flash_watch.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QTime>

#include "cli/flash_report.h"
#include "cli/front_end.h"
#include "cli/output.h"
#include "cli/terminal_text.h"
#include "flash/flash_words.h"
#include "runs/watch_run.h"

namespace orvik::cli {

namespace {

using flash::ImageWait;

// Only the translation context for tr(), as FlashReport is in the flash report: its name is part
// of what a catalogue looks up.
struct FlashWatch {
    Q_DECLARE_TR_FUNCTIONS(FlashWatch)
};

// At most six significant digits, without trailing zeros, and with the decimal sign of the user's
// locale: 2000 ms gives "2" and 1500 ms "1.5".
QString seconds_text(std::chrono::milliseconds time)
{
    return QLocale().toString(static_cast<double>(time.count()) / 1000.0, 'g', 6);
}

// image must come already escaped for a terminal, while the reason is escaped here. The result is
// a clause without a full stop, as image_waited adds the rest of the sentence.
QString wait_text(const ImageWait& wait, const QString& image)
{
    switch (wait.why) {
    case ImageWait::Why::Unreadable:
        return FlashWatch::tr("%1 cannot be read (%2)").arg(image, escape_controls(wait.reason));
    case ImageWait::Why::Empty:
        return FlashWatch::tr("%1 is empty").arg(image);
    case ImageWait::Why::TooLarge:
        return FlashWatch::tr("%1 is larger than any cartridge (%L2 bytes)").arg(image).arg(wait.size);
    case ImageWait::Why::SaveFile:
        return FlashWatch::tr("%1 is now a save file, not an image").arg(image);
    case ImageWait::Why::NotAProgram:
        return FlashWatch::tr("%1 does not look like a NEO GEO Pocket program yet: %2")
            .arg(image, flash::image_faults_text(wait.check));
    }
    return {};
}

// A write again, on one line.
QString rewritten_text(const flash::FlashOutcome& outcome)
{
    const flash::BlockCounts counts = flash::block_counts(outcome);
    // The time is the local one when the line is made, after the write, not when the build was
    // saved. The text ends open, so that the blocks left alone can join the counts before the
    // bytes programmed close the sentence.
    QString text = FlashWatch::tr("%1 Written again and verified: %2, %L3 bytes; blocks: %L4 erased and programmed, "
                                  "%L5 programmed, %L6 skipped")
                       .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                            escape_controls(outcome.image))
                       .arg(outcome.image_size)
                       .arg(counts.erased)
                       .arg(counts.programmed)
                       .arg(counts.skipped);
    if (counts.left_alone > 0)
        text += FlashWatch::tr(", %L1 left alone (system block)").arg(counts.left_alone);
    return text + FlashWatch::tr("; %L1 bytes programmed.").arg(outcome.bytes_programmed);
}

// Holds references only, so the options, the streams and the FlashPrinter must outlive it. Sharing
// the FlashPrinter keeps one bar and one source of stop requests through the first write and the
// later ones. The bar may be null.
class WatchPrinter : public flash::WatchObserver {
public:
    WatchPrinter(const Options& options, const Streams& streams, FlashPrinter& flash, ProgressBar* bar)
        : options_(options), streams_(streams), flash_(flash), bar_(bar)
    {
    }

    void entry(const Entry& entry) override { flash_.entry(entry); }
    void progress(RunPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        flash_.progress(phase, done, total);
    }
    void block(std::uint32_t address) override { flash_.block(address); }
    bool stop_requested() override { return flash_.stop_requested(); }

    void image_waited(const ImageWait& wait) override
    {
        // value(0) gives an empty string where there is no argument, where at(0) would be out of
        // range.
        notice(FlashWatch::tr("%1; waiting for it to change.")
                   .arg(wait_text(wait, escape_controls(options_.arguments.value(0)))));
    }
    void rewriting(std::uint32_t size) override
    {
        notice(FlashWatch::tr("%1 changed (%L2 bytes): writing the blocks that differ.")
                   .arg(escape_controls(options_.arguments.value(0)))
                   .arg(size));
    }
    // With --json any outcome handed over gives an object, a failure too. Without it only a
    // verified write gives a line, and a failure is told by watch_after_flash once the watch has
    // ended.
    void rewritten(const flash::FlashOutcome& outcome) override
    {
        if (bar_)
            bar_->reset();
        // Compact JSON has no newline in it, as those inside strings are escaped, so a script can
        // read one object a line.
        if (options_.json)
            streams_.out->line(QString::fromUtf8(QJsonDocument(flash_json(outcome)).toJson(QJsonDocument::Compact)));
        else if (outcome.status == flash::FlashStatus::Written)
            streams_.out->line(rewritten_text(outcome));
    }

    // Public because watch_after_flash says its own lines through it. Standard error keeps these
    // apart from the results on standard output.
    void notice(const QString& text) const { write_line(streams_.err, QStringLiteral("orvik-cart: ") + text); }

private:
    const Options& options_;
    const Streams& streams_;
    FlashPrinter& flash_;
    ProgressBar* bar_;
};

}  // namespace

int watch_after_flash(const Options& options, const Streams& streams, const flash::FlashRequest& request,
                      const flash::FlashOutcome& first, FlashPrinter& printer, ProgressBar* bar)
{
    const flash::WatchRequest watch{request, options.settle.value_or(flash::kDefaultSettle)};
    WatchPrinter reports(options, streams, printer, bar);
    reports.notice(FlashWatch::tr("watching %1: each new build is written once it has stayed the same for %2 s. "
                                  "Ctrl-C ends the watch.")
                       .arg(escape_controls(request.image), seconds_text(watch.settle)));
    const flash::WatchOutcome outcome = flash::watch_image(watch, first, reports);
    const flash::FlashOutcome& last = outcome.last;
    // The stop came between writes, so no write was cut short and this is the one way to exit 0.
    // In the other case, last is the write that ended the watch.
    if (outcome.stopped_waiting) {
        // One has a text of its own, as this tr() is given no count to choose a plural by. A watch
        // that wrote nothing more takes the other text, with 0.
        reports.notice(outcome.writes == 1
                           ? FlashWatch::tr("the watch ended: the cartridge holds the last build written, verified (1 "
                                            "written again).")
                           : FlashWatch::tr("the watch ended: the cartridge holds the last build written, verified (%L1 "
                                            "written again).")
                                 .arg(outcome.writes));
        return kExitSuccess;
    }
    // With --json, the object that flash_json makes has the error, the restore command and the
    // system block as keys.
    if (!options.json) {
        const QString notice = system_block_notice(last);
        if (!notice.isEmpty())
            reports.notice(notice);
        for (const QString& line : flash_failure_lines(last, last.backup))
            reports.notice(line);
    }
    // Putting the backup back would also undo the builds written since the watch began, so the way
    // to finish this build is named as well.
    if (last.changes_began)
        reports.notice(FlashWatch::tr("That backup holds the cartridge as it was before the watch; orvik-cart flash "
                                      "%1 writes this build whole.")
                           .arg(escape_controls(shell_word(request.image))));
    reports.notice(outcome.writes == 1 ? FlashWatch::tr("the watch ended after 1 written again.")
                                       : FlashWatch::tr("the watch ended after %L1 written again.").arg(outcome.writes));
    // A refusal such as CartridgeChanged gives 2, and a failure such as BlockFailed gives 1.
    return refused(last.status) ? kExitUsage : kExitUnreadable;
}

}  // namespace orvik::cli
