// A watch's reports on the device thread: its writes' progress and entries
// to the device thread's own reports, and what it waits for and each write
// again to the window, as a line of the log and what the run panel says.
#pragma once

#include <functional>

#include <QString>

#include "manager/relayed.h"
#include "runs/watch_run.h"

namespace orvik::manager {

class WatchReports : public Relayed<flash::WatchObserver> {
public:
    // say: on the device thread, hands the window a line for the log and, where not empty, what the run panel says now.
    using Say = std::function<void(const QString& line, const QString& waiting)>;

    WatchReports(EntrySink& reports, QString image, Say say)
        : Relayed(reports), image_(std::move(image)), say_(std::move(say))
    {
    }

    void image_waited(const flash::ImageWait& wait) override;
    void rewriting(std::uint32_t size) override;
    void rewritten(const flash::FlashOutcome& outcome) override;

private:
    QString image_;
    Say say_;
};

}  // namespace orvik::manager
