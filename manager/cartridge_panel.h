// The cartridge: its game (the title above its rows), system, size and flash
// chips with their type from the cartridge report, and after a backup what the backup
// learned and its verification.
#pragma once

#include "runs/backup_run.h"
#include "runs/cartridge_report.h"
#include "manager/info_form.h"

namespace orvik::manager {

class CartridgePanel : public InfoForm {
    Q_OBJECT

public:
    explicit CartridgePanel(QWidget* parent = nullptr);

    void setReport(const cartridge::CartridgeReport& report);
    // What a backup that read the cartridge learned of it.
    void setBackup(const backup::BackupOutcome& outcome);
    const cartridge::CartridgeReport& report() const { return report_; }
    // The report read a header: there is a game to back up.
    bool hasGame() const { return report_.header_parsed; }
    // Chip 0 answered as a flash chip the tool knows: the cartridge can be written.
    bool hasFlashChip() const;
    // The game's name, as the heading gives it; empty without a header.
    QString gameName() const;
    // Without a header, as a blank (or absent) cartridge reads.
    bool blank() const { return report_.window_read && !report_.header_parsed && report_.blank; }
    // What tells this cartridge from another in a report: its chip's answer
    // and its header's facts; empty when nothing could be read.
    QString identity() const;

    enum Row { NativeTitle, GameNumber, System, Size, Chips, Verification };

private:
    // The Size row from the chip the report asked and the catalogue.
    QString sizeFromChip() const;

    cartridge::CartridgeReport report_;
};

// "98 2f 00 83 (16 Mbit, Orvik V1)": a chip's identifier, with its size
// where it is a known chip, and the type the report named.
QString chipText(const unsigned char* identifier, const QString& type = {});

}  // namespace orvik::manager
