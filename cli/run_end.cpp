/*
 * Tries standard output first, then standard error, and writes a log beside the backup when
 * neither took the end. With no backup path there is no place for a log, so none is written.
 */
#include "cli/run_end.h"

#include "backup/system_path.h"
#include "cli/output.h"
#include "files/whole_file.h"
#include "flash/backup_name.h"

namespace orvik::cli {

namespace {

const QString kPrefix = QStringLiteral("orvik-cart: ");

// "game.ngc.log" beside "game.ngc", never over a file.
void write_log(const RunEnd& end)
{
    const QString path = flash::free_path(end.backup + QStringLiteral(".log"));
    QString text;
    for (const QString& line : end.log_lines)
        text += kPrefix + line + QLatin1Char('\n');
    const QByteArray bytes = (text + end.text).toUtf8();
    files::WholeFile file(backup::system_path(path), false);
    // Nowhere is left to say it did not work.
    static_cast<void>(file.commit(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

void say_run_end(const Options& options, const Streams& streams, const RunEnd& end)
{
    // Whether the end reached standard output, where it was asked for there.
    bool told = false;
    if (options.json || !end.text.isEmpty()) {
        streams.out->text(options.json ? end.json : end.text);
        // The error stays set after the first failed write, so output lost earlier in the run also
        // counts as not told.
        told = streams.out->error() == 0;
    }
    QStringList to_error = options.json ? QStringList() : end.lines;
    QString text_to_error;
    if (options.json && !told)
        to_error = end.lines;
    if (!told)
        text_to_error = end.text;
    bool error_took_it = true;
    // The write stands before && so that each line is tried even after one has failed.
    for (const QString& line : to_error)
        error_took_it = write_line(streams.err, kPrefix + line) == 0 && error_took_it;
    if (!text_to_error.isEmpty())
        error_took_it = write_text(streams.err, text_to_error) == 0 && error_took_it;
    const bool sent_to_error = !to_error.isEmpty() || !text_to_error.isEmpty();
    // Without JSON or text nothing went to standard output, so told is false and standard error
    // alone decides.
    const bool reached = sent_to_error ? error_took_it || told : told;
    if (!reached && !end.backup.isEmpty())
        write_log(end);
}

}  // namespace orvik::cli
