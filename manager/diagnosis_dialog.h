// The reader diagnosis as the manager shows it: its verdict above the whole
// report, which the person saves to a file or copies, to attach to a bug
// report.
#pragma once

#include <QDialog>

#include "runs/diagnosis_run.h"

class QPlainTextEdit;

namespace orvik::manager {

class DiagnosisDialog : public QDialog {
    Q_OBJECT

public:
    // folder: where Save… proposes the file.
    DiagnosisDialog(const Diagnosis& diagnosis, const QString& folder, QWidget* parent = nullptr);

    QString reportText() const { return report_; }

public slots:
    // Asks where, then writes the report there, whole or not at all.
    void save();
    void copy();

private:
    QString report_;
    QString folder_;
};

}  // namespace orvik::manager
