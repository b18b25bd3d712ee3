#include "manager/watch_reports.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "log/escaped_text.h"
#include "manager/watch_words.h"

namespace orvik::manager {

void WatchReports::image_waited(const flash::ImageWait& wait)
{
    const QString line = watchWaitText(wait, image_);
    say_(line, line);
}

void WatchReports::rewriting(std::uint32_t)
{
    say_(QCoreApplication::translate("orvik::manager", "%1 changed: writing the blocks that differ.")
             .arg(escape_controls(QFileInfo(image_).fileName())),
         {});
}

void WatchReports::rewritten(const flash::FlashOutcome& outcome)
{
    // A write that did not end written ends the watch, which says so.
    if (outcome.status == flash::FlashStatus::Written)
        say_(rewrittenText(outcome), watchingText(image_));
}

}  // namespace orvik::manager
