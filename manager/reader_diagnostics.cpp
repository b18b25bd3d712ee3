// Help > Reader diagnostics…: the reader diagnosis run on the device thread
// as every run is, its report shown in a window of its own.
#include "manager/manager_window.h"

#include "manager/diagnosis_dialog.h"
#include "manager/log_text.h"
#include "manager/run_panel.h"
#include "manager/run_result.h"
#include "runs/diagnosis_text.h"

namespace orvik::manager {

void ManagerWindow::readerDiagnostics()
{
    if (running_ || close_when_done_)
        return;
    const char drive = reader_.status == ReaderState::Status::Found ? reader_.detection.drive : 0;
    const DiagnosisRequest request{QStringLiteral(ORVIK_VERSION), drive};
    startRun(tr("Checking the reader for a bug report"),
             [this, request](EntrySink& reports) -> DeviceThread::Finish {
                 const Diagnosis found = run_diagnosis(request, reports);
                 return [this, found] {
                     showResult({reader_works(diagnosis_verdict(found)), diagnosis_summary(found),
                                 tr("The report is in its own window: save it or copy it for a bug report.")});
                     logLine(diagnosis_summary(found));
                     logLine(kLogRule);
                     auto* dialog = new DiagnosisDialog(found, folders_.files(), this);
                     dialog->setAttribute(Qt::WA_DeleteOnClose);
                     dialog->open();
                 };
             },
             false, {});
}

}  // namespace orvik::manager
