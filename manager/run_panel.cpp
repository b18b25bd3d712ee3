#include "manager/run_panel.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include "manager/wrapped_label.h"

namespace orvik::manager {

namespace {

// The bar counts in thousandths, so a cartridge's bytes never overflow it.
constexpr int kBarSteps = 1000;

QLabel* plainLabel(QWidget* parent)
{
    auto* label = new WrappedLabel(parent);
    label->hide();
    return label;
}

// An empty line takes no room.
void setLine(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace

RunPanel::RunPanel(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    what_ = plainLabel(this);
    grid->addWidget(what_, 0, 0, 1, 2);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, kBarSteps);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(tr("Progress"));
    grid->addWidget(bar_, 1, 0);
    cancel_ = new QPushButton(tr("&Cancel"), this);
    cancel_->setAccessibleName(tr("Cancel"));
    cancel_->setAccessibleDescription(
        tr("Stops the run at its next safe point: once the read or the block being written is done"));
    cancel_->setEnabled(false);
    grid->addWidget(cancel_, 1, 1);
    // Only a run under way has a bar and Cancel: the room goes to the result.
    bar_->hide();
    cancel_->hide();
    progress_ = plainLabel(this);
    progress_->setAccessibleName(tr("Progress"));
    grid->addWidget(progress_, 2, 0, 1, 2);
    summary_ = plainLabel(this);
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    summary_->setAccessibleName(tr("Result"));
    grid->addWidget(summary_, 3, 0);
    details_ = plainLabel(this);
    details_->setAccessibleName(tr("Result details"));
    grid->addWidget(details_, 4, 0, 1, 2);
    show_folder_ = new QPushButton(tr("Show in f&older"), this);
    show_folder_->setAccessibleName(tr("Show in folder"));
    show_folder_->setToolTip(tr("Open the folder of the file the run left, in the file manager"));
    show_folder_->hide();
    // Beside the result, in the column Cancel has during a run.
    grid->addWidget(show_folder_, 3, 1, Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
    connect(show_folder_, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file_).absolutePath()));
    });

    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancel_->setEnabled(false);
        stopping_ = true;
        setLine(progress_, tr("Stopping at the next safe point…"));
        emit cancelRequested();
    });
}

void RunPanel::begin(const QString& what, bool reader_busy)
{
    setLine(what_, what);
    setLine(summary_, {});
    setLine(details_, {});
    show_folder_->hide();
    setLine(progress_, reader_busy ? tr("Another program is using the reader; waiting for it to finish…")
                                   : tr("Waiting for the reader…"));
    bar_->setRange(0, kBarSteps);
    bar_->setValue(0);
    done_ = 0;
    total_ = 0;
    left_.restart(TimeLeft::Clock::now());
    stopping_ = false;
    bar_->show();
    cancel_->show();
    cancel_->setEnabled(true);
}

void RunPanel::setProgress(RunPhase phase, qint64 done, qint64 total, TimeLeft::Clock::time_point at)
{
    // A new count starts the pace again; erasing and writing share one, the
    // bytes programmed.
    if (total != total_ || done < done_)
        left_.restart(at);
    done_ = done;
    total_ = total;
    bar_->setValue(total > 0 ? static_cast<int>(done * kBarSteps / total) : 0);
    if (stopping_)
        return;  // the line says so until the run ends
    const auto left = left_.estimate(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total), at);
    setLine(progress_, progressText(phase, static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total), left));
}

void RunPanel::setWaiting(const QString& why)
{
    if (!stopping_)
        setLine(progress_, why);
}

void RunPanel::end(const RunResult& result, const QString& file)
{
    cancel_->setEnabled(false);
    bar_->hide();
    cancel_->hide();
    setLine(progress_, {});
    // A success says in its own words what was done; a failure keeps what
    // the run was doing above it.
    what_->setVisible(!result.success && !what_->text().isEmpty());
    setLine(summary_, result.summary);
    setLine(details_, result.details);
    QPalette palette = summary_->palette();
    // A green or a red that reads on the window's colour, light or dark.
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    const QColor success = dark ? QColor(0x6c, 0xcb, 0x5f) : QColor(0x1f, 0x7a, 0x35);
    const QColor failure = dark ? QColor(0xff, 0x99, 0xa4) : QColor(0xb0, 0x1c, 0x1c);
    palette.setColor(QPalette::WindowText, result.success ? success : failure);
    summary_->setPalette(palette);
    details_->setPalette(QPalette());
    file_ = file;
    show_folder_->setVisible(!file.isEmpty());
}

void RunPanel::pause(const QString& why)
{
    cancel_->setEnabled(false);
    bar_->hide();
    cancel_->hide();
    setLine(progress_, why);
}

void RunPanel::markEarlier(const QString& mark)
{
    if (summary_->text().isEmpty() || what_->text().isEmpty())
        return;
    setLine(what_, {});
    setLine(summary_, mark + QLatin1Char(' ') + summary_->text());
    // Of the past: in the colour of text that no longer applies.
    QPalette past = palette();
    past.setColor(QPalette::WindowText, palette().color(QPalette::Disabled, QPalette::WindowText));
    summary_->setPalette(past);
    details_->setPalette(past);
}

QString RunPanel::progressLine() const
{
    return progress_->text();
}

QString RunPanel::summary() const
{
    return summary_->text();
}

QString RunPanel::details() const
{
    return details_->text();
}

}  // namespace orvik::manager
