// The window's endings: closed by the person (the window manager's close,
// Ctrl+Q) or by the session, or the process told to stop. A run under way
// stops as Cancel stops it; one that may already have changed the cartridge
// asks first, and what it left is shown before the window goes, or logged
// where no window can show it.
#include "manager/manager_window.h"

#include <cstdio>

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QSessionManager>
#include <QStandardPaths>

#include "manager/message_dialog.h"
#include "manager/run_panel.h"

namespace orvik::manager {

void ManagerWindow::closeEvent(QCloseEvent* event)
{
    if (!running_) {
        event->accept();
        return;
    }
    event->ignore();
    if (close_when_done_)
        return;  // stopping already
    if (change_ && change_->committed)
        askToStopAndClose();
    else
        stopAndClose();
}

void ManagerWindow::askToStopAndClose()
{
    // One answered and about to go counts as gone.
    if (stop_question_ && stop_question_->isVisible()) {
        stop_question_->raise();
        return;
    }
    stop_question_ = new MessageDialog(
        MessageDialog::Kind::Warning, tr("Stop and close"), tr("%1 is in progress: stop it and close?").arg(change_->noun),
        tr("The block being written is finished and checked first. The window then shows which blocks were "
           "written and how to put the cartridge back, and closes."),
        this);
    QPushButton* stop = stop_question_->addButton(tr("&Stop and close"), QDialogButtonBox::AcceptRole);
    stop->setAutoDefault(false);
    QPushButton* cancel = stop_question_->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setDefault(true);
    cancel->setFocus();
    connect(stop_question_, &QDialog::accepted, this, [this] {
        if (running_)
            stopAndClose();
        else
            close();
    });
    stop_question_->showOver();
}

void ManagerWindow::stopAndClose()
{
    close_when_done_ = true;
    device_.requestStop();
    run_panel_->setWaiting(tr("Stopping the run before the window closes…"));
    updateActions();
}

void ManagerWindow::closeOnceSeen()
{
    if (!seen_before_closing_) {
        close();
        return;
    }
    const RunResult result = *seen_before_closing_;
    seen_before_closing_.reset();
    auto* shown = new MessageDialog(result.success ? MessageDialog::Kind::Information : MessageDialog::Kind::Failure,
                                    windowTitle(), result.summary, result.details, this);
    shown->addButton(tr("&Close the window"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(shown, &QDialog::finished, this, &QWidget::close);
    shown->showOver();
}

void ManagerWindow::sessionEnding(QSessionManager& session)
{
    if (!running_)
        return;
    if (change_ && change_->committed && session.allowsInteraction()) {
        MessageDialog question(MessageDialog::Kind::Warning, tr("Stop and end the session"),
                               tr("%1 is in progress: stop it and let the session end?").arg(change_->noun),
                               tr("The block being written is finished and checked first; what the run left is "
                                  "kept in %1.")
                                   .arg(QDir::toNativeSeparators(exitLogPath())),
                               this);
        QPushButton* stop = question.addButton(tr("&Stop"), QDialogButtonBox::AcceptRole);
        stop->setAutoDefault(false);
        question.addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setDefault(true);
        const bool yes = question.exec() == QDialog::Accepted;
        session.release();
        if (!yes) {
            session.cancel();
            return;
        }
    }
    stopForExit(tr("the session ended"));
}

QString ManagerWindow::exitLogPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("stopped-runs.log"));
}

void ManagerWindow::stopForExit(const QString& why)
{
    if (!running_ || exiting_)
        return;
    exiting_ = true;
    close_when_done_ = true;
    device_.requestStop();
    run_panel_->setWaiting(tr("Stopping the run: %1…").arg(why));
    updateActions();
    QEventLoop ended;
    connect(&device_, &DeviceThread::runEnded, &ended, &QEventLoop::quit);
    if (running_)
        ended.exec();
    // No window may be left to show what the run left: it goes to standard
    // error and to a log that stays.
    const QString text = tr("%1: %2 during a run. %3\n%4\n")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODate), why, run_panel_->summary(),
                                  run_panel_->details());
    std::fprintf(stderr, "orvik-cart-manager: %s", text.toLocal8Bit().constData());
    std::fflush(stderr);
    QDir().mkpath(QFileInfo(exitLogPath()).absolutePath());
    QFile log(exitLogPath());
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        log.write(text.toUtf8() + '\n');
}

}  // namespace orvik::manager
