#include "runs/watch_run.h"

#include <optional>
#include <string>
#include <thread>

#include <QDateTime>
#include <QFileInfo>

#include "backup/system_path.h"
#include "device/cartridge_layout.h"
#include "files/input_file.h"
#include "log/system_error.h"

namespace orvik::flash {

namespace {

using Clock = std::chrono::steady_clock;

// Often enough that a stop is at once and a build is seen soon after it is
// saved; seldom enough to cost nothing.
constexpr std::chrono::milliseconds kLookEvery{100};

// What tells that a file changed without reading it.
struct Fingerprint {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;  // ms since the epoch
    qint64 changed = 0;   // of the metadata (a rename over it, say)

    bool operator==(const Fingerprint& other) const
    {
        return exists == other.exists && size == other.size && modified == other.modified && changed == other.changed;
    }
    bool operator!=(const Fingerprint& other) const { return !(*this == other); }
};

Fingerprint fingerprint(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch(), info.metadataChangeTime().toMSecsSinceEpoch()};
}

class Watch {
public:
    Watch(const WatchRequest& request, WatchObserver& observer) : request_(request), observer_(observer) {}

    // The next build to write, once it differs from last, has held still for
    // the settle time and may be written; none when a stop was asked for.
    std::optional<QByteArray> next_build(const QByteArray& last);

private:
    // The image's bytes as they are now, where they are to be written; said
    // why not otherwise.
    std::optional<QByteArray> examine(const QByteArray& last);

    const WatchRequest& request_;
    WatchObserver& observer_;
};

std::optional<QByteArray> Watch::next_build(const QByteArray& last)
{
    const QString& path = request_.flash.image;
    Fingerprint seen = fingerprint(path);
    // The image as it is now is looked at once, for it may have changed while
    // the last write went on: at once, unless it was modified within the
    // settle time, which is then waited out as after any change.
    bool examined = false;
    const qint64 age = QDateTime::currentMSecsSinceEpoch() - seen.modified;
    Clock::time_point changed_at = Clock::now() - std::chrono::milliseconds(
                                                      age >= 0 && age < request_.settle.count() ? age : request_.settle.count());
    for (;;) {
        if (observer_.stop_requested())
            return std::nullopt;
        const Fingerprint now = fingerprint(path);
        if (now != seen) {
            seen = now;
            changed_at = Clock::now();
            examined = false;
        } else if (!examined && Clock::now() - changed_at >= request_.settle) {
            examined = true;
            std::optional<QByteArray> build = examine(last);
            // Read while it changed: waited for again.
            if (build && fingerprint(path) == seen)
                return build;
        }
        std::this_thread::sleep_for(kLookEvery);
    }
}

std::optional<QByteArray> Watch::examine(const QByteArray& last)
{
    std::string bytes;
    platform::Error unread;
    ImageWait wait;
    if (!files::read_input_file(backup::system_path(request_.flash.image), device::kLargestCartridge, &bytes, &unread)) {
        wait.reason = systemErrorText(unread);
        observer_.image_waited(wait);
        return std::nullopt;
    }
    QByteArray build(bytes.data(), static_cast<int>(bytes.size()));
    // Saved again as it was, or touched.
    if (build == last)
        return std::nullopt;
    wait.size = static_cast<std::uint32_t>(build.size());
    wait.check = check_image(reinterpret_cast<const unsigned char*>(build.constData()),
                             static_cast<std::size_t>(build.size()));
    if (build.isEmpty())
        wait.why = ImageWait::Why::Empty;
    else if (build.size() > static_cast<int>(device::kLargestCartridge))
        wait.why = ImageWait::Why::TooLarge;
    else if (wait.check.program() || request_.flash.any_image)
        return build;
    else
        wait.why = wait.check.save_file() ? ImageWait::Why::SaveFile : ImageWait::Why::NotAProgram;
    observer_.image_waited(wait);
    return std::nullopt;
}

}  // namespace

WatchOutcome watch_image(const WatchRequest& request, const FlashOutcome& first, WatchObserver& observer)
{
    WatchOutcome outcome;
    outcome.last = first;
    Watch watch(request, observer);
    for (;;) {
        const std::optional<QByteArray> build = watch.next_build(outcome.last.image_bytes);
        if (!build) {
            outcome.stopped_waiting = true;
            return outcome;
        }
        FlashRequest again = request.flash;
        again.confirm = {};
        again.write_anyway = {};
        again.bytes = *build;
        again.backup = first.backup;
        again.expected = outcome.last.held;
        observer.rewriting(static_cast<std::uint32_t>(build->size()));
        FlashOutcome written = run_flash(again, observer);
        // The backup is the first write's, and so is what writing it back takes.
        written.backup_needs_any_image = first.backup_needs_any_image;
        observer.rewritten(written);
        outcome.last = written;
        if (written.status != FlashStatus::Written)
            return outcome;
        ++outcome.writes;
    }
}

}  // namespace orvik::flash
