/*
 * Opens the report's file before running detection, so a name that cannot be used ends the command
 * first. The detection result is kept until write joins it to the backup's outcome and commits the
 * text as UTF-8.
 */
#include "cli/report_file.h"
#include "cli/words.h"

#include "backup/system_path.h"
#include "log/system_error.h"
#include "runs/dump_report.h"

namespace orvik::cli {

namespace {

// The detection run's entries are the report's, not the terminal's.
class QuietSink : public RunSink {
public:
    explicit QuietSink(const StopSignals& stop) : stop_(stop) {}
    void entry(const Entry&) override {}
    void verdict(int) override {}
    // Entries are dropped, but the run still sees a stop request.
    bool stop_requested() override { return stop_.requested(); }

private:
    const StopSignals& stop_;
};

QString why_not(const QString& file, const files::WholeFile& whole)
{
    // A taken name is told apart because --force cures it and no system error explains it.
    if (whole.name_taken())
        return CommandLine::tr("--report %1 exists; give --force to replace it.").arg(file);
    return CommandLine::tr("--report %1 could not be written: %2").arg(file, systemErrorText(whole.error()));
}

}  // namespace

// options and streams are kept by reference, so both must outlive this object.
ReportFile::ReportFile(const Options& options, const Streams& streams)
    : options_(options), streams_(streams), file_(backup::system_path(options.report), options.force)
{
}

bool ReportFile::open(QString& why)
{
    if (!file_.open()) {
        why = why_not(options_.report, file_);
        return false;
    }
    QuietSink sink(*streams_.stop);
    reader_ = run_detection(sink, options_.drive);
    return true;
}

bool ReportFile::write(const backup::BackupOutcome& outcome, QString& why)
{
    const DumpReport report{QStringLiteral("orvik-cart " ORVIK_VERSION), reader_, outcome};
    const QByteArray text = dump_report_text(report).toUtf8();
    if (file_.commit(text.constData(), static_cast<std::size_t>(text.size())))
        return true;
    why = why_not(options_.report, file_);
    return false;
}

}  // namespace orvik::cli
