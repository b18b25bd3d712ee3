#include "cli/backup_printer.h"

#include "cli/backup_report.h"
#include "cli/output.h"
#include "cli/terminal_text.h"

namespace orvik::cli {

void BackupPrinter::reading(int pass, std::uint32_t size)
{
    if (bar_)
        bar_->reset();
    if (pass > 1)
        say(QStringLiteral("No list of known images has this image: reading the cartridge again to compare."));
    progress(0, size);
}

void BackupPrinter::progress(std::uint32_t bytes, std::uint32_t size)
{
    if (bar_)
        bar_->show(static_cast<int>(bytes / 1024), static_cast<int>(size / 1024));
}

void BackupPrinter::warning(const backup::BackupWarning& warning)
{
    warnings_.push_back(warning);
    say(QStringLiteral("warning: ") + warning_text(warning));
}

void BackupPrinter::reader_busy()
{
    beside_bar(terminal_text({EntryKind::ReaderBusy}));
}

void BackupPrinter::say(const QString& line)
{
    if (!json_)
        beside_bar(QStringLiteral("orvik-cart: ") + line);
}

void BackupPrinter::beside_bar(const QString& line)
{
    if (bar_)
        bar_->suspend();
    write_line(err_, line);
    if (bar_)
        bar_->resume();
}

}  // namespace orvik::cli
