/*
 * Listens to the drive search and turns each verdict into a sentence about the drive. A
 * DriveExplainer registers as the discovery observer when it is made, so it must exist before the
 * search starts. Each verdict becomes a note and, where there is a stream, a printed line at once.
 * summarise belongs after the search, since it goes by whether any note was taken.
 */
#include "cli/drive_explainer.h"

#include <QCoreApplication>

#include "cli/output.h"
#include "cli/terminal_text.h"
#include "log/system_error.h"
#include "platform/platform.h"

namespace orvik::cli {

namespace {

struct DriveSearch {
    Q_DECLARE_TR_FUNCTIONS(DriveSearch)
};

QString label_of(char letter)
{
    // The root is the letter and a colon, such as "E:". The label buffer starts as zeros, so it
    // reads as empty text if nothing is written to it.
    const char root[3] = {letter, ':', '\0'};
    char label[256] = {};
    platform::current().volume_label(root, label, sizeof label);
    // The drive's own text: its control characters must not reach the terminal.
    return escape_controls(QString::fromUtf8(label));
}

}  // namespace

QString drive_explanation(char letter, device::DriveVerdict verdict, const QString& label, const QString& reason)
{
    const QString drive = DriveSearch::tr("drive %1: ").arg(QLatin1Char(letter));
    switch (verdict) {
    case device::DriveVerdict::NoRoot:
        return drive + DriveSearch::tr("passed over: nothing is there") + because(reason);
    case device::DriveVerdict::NotRemovable:
        return drive + DriveSearch::tr("passed over: not a removable drive") + because(reason);
    case device::DriveVerdict::LabelWithoutTag:
        // With a reason set there is no label to quote, so the failure to read it is told instead.
        if (!reason.isEmpty())
            return drive + DriveSearch::tr("passed over: its volume label could not be read") + because(reason);
        return drive
               + DriveSearch::tr("passed over: its volume label \"%1\" lacks the reader's tag (NGP or GEN)").arg(label);
    case device::DriveVerdict::NoIdentity:
        return drive + DriveSearch::tr("passed over: no identity file") + because(reason);
    case device::DriveVerdict::IdentityWithoutTag:
        return drive + DriveSearch::tr("passed over: its identity file lacks the reader's tag (NGP or GEN)");
    case device::DriveVerdict::Accepted:
        return drive + DriveSearch::tr("taken as the reader");
    }
    return drive;
}

DriveExplainer::DriveExplainer(std::FILE* stream) : stream_(stream)
{
    // The callback holds this object's address, so the destructor has to remove it.
    device::set_discovery_observer([this](char letter, device::DriveVerdict verdict, const platform::Error& reason) {
        notes_.push_back({letter, verdict, systemErrorText(reason)});
        // The note is already kept, so the JSON has it without --verbose.
        if (!stream_)
            return;
        const bool label_matters = verdict == device::DriveVerdict::LabelWithoutTag && !reason.is_set();
        // The reason may carry what ORVIK_DRIVES says, which any text can be.
        write_line(stream_, drive_explanation(letter, verdict, label_matters ? label_of(letter) : QString(),
                                              escape_controls(notes_.back().reason)));
    });
}

DriveExplainer::~DriveExplainer()
{
    device::set_discovery_observer(nullptr);
}

void DriveExplainer::summarise() const
{
    if (stream_ && notes_.empty())
        write_line(stream_, DriveSearch::tr("no drive was there to examine"));
}

}  // namespace orvik::cli
