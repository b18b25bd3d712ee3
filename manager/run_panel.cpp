#include "manager/run_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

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
    cancel_->setAccessibleDescription(tr("Stops the run at its next safe point, as Ctrl-C does on the command line"));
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
    grid->addWidget(summary_, 3, 0, 1, 2);
    details_ = plainLabel(this);
    details_->setAccessibleName(tr("Result details"));
    grid->addWidget(details_, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancel_->setEnabled(false);
        stopping_ = true;
        setLine(progress_, tr("Stopping at the next safe point…"));
        emit cancelRequested();
    });
}

void RunPanel::begin(const QString& what)
{
    setLine(what_, what);
    setLine(summary_, {});
    setLine(details_, {});
    setLine(progress_, tr("Waiting for the reader…"));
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

void RunPanel::setProgress(RunPhase phase, qint64 done, qint64 total)
{
    const auto now = TimeLeft::Clock::now();
    // A new count starts the pace again; erasing and writing share one, the
    // bytes programmed.
    if (total != total_ || done < done_)
        left_.restart(now);
    done_ = done;
    total_ = total;
    bar_->setValue(total > 0 ? static_cast<int>(done * kBarSteps / total) : 0);
    if (stopping_)
        return;  // the line says so until the run ends
    const auto left = left_.estimate(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total), now);
    setLine(progress_, progressText(phase, static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total), left));
}

void RunPanel::setWaiting(const QString& why)
{
    if (!stopping_)
        setLine(progress_, why);
}

void RunPanel::end(const RunResult& result)
{
    cancel_->setEnabled(false);
    bar_->hide();
    cancel_->hide();
    setLine(progress_, {});
    setLine(summary_, result.summary);
    setLine(details_, result.details);
    QPalette palette = summary_->palette();
    palette.setColor(QPalette::WindowText, result.success ? QColor(0x1f, 0x7a, 0x35) : QColor(0xb0, 0x1c, 0x1c));
    summary_->setPalette(palette);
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
