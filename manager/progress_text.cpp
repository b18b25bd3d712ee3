/*
 * Turns a run's phase and byte counts into translated words for the progress line and the window
 * title, and reckons the time left from the average pace since the last restart. Both texts fall
 * back to the phase alone when it has no bytes to count or the total is zero, so the percentage
 * never divides by zero.
 */
#include "manager/progress_text.h"

#include <QCoreApplication>

namespace orvik::manager {

namespace {

using namespace std::chrono_literals;

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

// Before this the pace says little.
constexpr auto kSettling = 500ms;

QString phaseText(RunPhase phase)
{
    switch (phase) {
    case RunPhase::Steps:
        return tr("Asking the reader");
    case RunPhase::Reading:
        return tr("Reading the cartridge");
    case RunPhase::Verifying:
    case RunPhase::Comparing:
        return tr("Reading it again to compare");
    case RunPhase::Erasing:
        return tr("Erasing");
    case RunPhase::Writing:
    case RunPhase::ReadingBack:
        // A block read back stays under writing: the bar counts bytes programmed.
        return tr("Writing");
    }
    return {};
}

QString timeText(std::chrono::seconds left)
{
    if (left < 60s)
        return tr("about %L1 s left").arg(std::max<long long>(1, left.count()));
    // Rounded to the nearest minute: 89 s gives 1, 90 s gives 2.
    return tr("about %L1 min left").arg((left.count() + 30) / 60);
}

}  // namespace

std::optional<std::chrono::seconds> TimeLeft::estimate(std::uint64_t done, std::uint64_t total,
                                                       Clock::time_point now) const
{
    const auto spent = now - began_;
    // No bytes done would give a rate of zero to divide by, and done past total would wrap the
    // unsigned difference below.
    if (done == 0 || done >= total || spent < kSettling)
        return std::nullopt;
    const double rate = static_cast<double>(done) / std::chrono::duration<double>(spent).count();
    // The 0.5 rounds to the nearest second. With 1 MiB of 3 done in 2 s, the rate is half a MiB a
    // second and 4 s are left.
    return std::chrono::seconds(static_cast<long long>(static_cast<double>(total - done) / rate + 0.5));
}

QString sizeText(std::uint64_t bytes)
{
    // A few bytes to program are said as bytes, not as 0 KiB.
    if (bytes > 0 && bytes < 1024)
        return tr("%L1 bytes").arg(bytes);
    // Zero lands here too, as 0 KiB. The division drops the remainder, so 1536 bytes read as 1
    // KiB.
    if (bytes < 1024 * 1024)
        return tr("%L1 KiB").arg(bytes / 1024);
    return tr("%L1 MiB").arg(static_cast<double>(bytes) / (1024 * 1024), 0, 'f', 1);
}

QString titleText(RunPhase phase, std::uint64_t done, std::uint64_t total)
{
    if (phase == RunPhase::Steps || total == 0)
        return phaseText(phase);
    // Held at 100 should done run past total.
    return tr("%1, %2 %").arg(phaseText(phase)).arg(std::min<std::uint64_t>(100, done * 100 / total));
}

QString progressText(RunPhase phase, std::uint64_t done, std::uint64_t total, std::optional<std::chrono::seconds> left)
{
    if (phase == RunPhase::Steps || total == 0)
        return phaseText(phase) + QStringLiteral("…");
    QString text = tr("%1: %2 of %3").arg(phaseText(phase), sizeText(done), sizeText(total));
    if (left)
        text += tr(", %1").arg(timeText(*left));
    return text;
}

}  // namespace orvik::manager
