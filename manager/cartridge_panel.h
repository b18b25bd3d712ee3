// The cartridge: its game (the title above its rows), system, size and flash
// chips from the cartridge report, and after a backup what the backup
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

    enum Row { NativeTitle, GameNumber, System, Size, Chips, FlashType, Verification };

private:
    cartridge::CartridgeReport report_;
};

// "98 2f 00 83 (16 Mbit)": a chip's identifier, with its size where it is a known chip.
QString chipText(const unsigned char* identifier);

}  // namespace orvik::manager
