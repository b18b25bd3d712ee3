// A watch of an image file in the manager's words: what it waits for, each
// write again as a line of the log, and how the watch ended.
#pragma once

#include <QString>

#include "manager/run_result.h"
#include "runs/watch_run.h"

namespace orvik::manager {

// What the run panel says while the watch waits for a new build of image.
QString watchingText(const QString& image);
// Why the image as it is now is not written.
QString watchWaitText(const flash::ImageWait& wait, const QString& image);
// A write again, for the log: "12:04:31 Written again and verified: …".
QString rewrittenText(const flash::FlashOutcome& outcome);
RunResult watchResult(const flash::WatchOutcome& outcome, const RunEnd& end = {});

}  // namespace orvik::manager
