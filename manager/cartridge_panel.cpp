#include "manager/cartridge_panel.h"

#include <QCoreApplication>
#include <QStringList>

#include "device/flash_geometry.h"
#include "manager/progress_text.h"

namespace orvik::manager {

namespace {

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

QString sourceText(backup::SizeSource source)
{
    switch (source) {
    case backup::SizeSource::FlashChips:
        return tr("from its flash chips");
    case backup::SizeSource::Catalogue:
        return tr("from the catalogue");
    case backup::SizeSource::Option:
        return tr("as chosen");
    case backup::SizeSource::Image:
        return tr("from the image compared with");
    }
    return {};
}

QString verificationText(const backup::BackupOutcome& outcome)
{
    if (outcome.verified) {
        const backup::KnownImage& image = *outcome.verified;
        return tr("verified: the image is \"%1\" of the %2 list")
            .arg(QString::fromStdString(image.name), QString::fromStdString(image.source));
    }
    return tr("no list of known images has this image; a second read gave the same bytes. A cartridge that "
              "has been played keeps its saves in its own flash, so its image may match no list.");
}

}  // namespace

QString chipText(const unsigned char* identifier)
{
    const QString bytes = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(identifier), 4).toHex(' '));
    const std::uint32_t size = device::flash_chip_size(identifier[0], identifier[1]);
    if (size == 0)
        return bytes;
    return CartridgePanel::tr("%1 (%2 Mbit)").arg(bytes).arg(size / (1024 * 1024 / 8));
}

CartridgePanel::CartridgePanel(QWidget* parent) : InfoForm(tr("Cartridge"), parent)
{
    addRow(tr("Japanese title:"));
    addRow(tr("Game number:"));
    addRow(tr("System:"));
    addRow(tr("Size:"));
    addRow(tr("Flash chips:"));
    addRow(tr("Flash type:"));
    addRow(tr("Verification:"));
    setAccessibleName(tr("Cartridge"));
    setReport({});
}

void CartridgePanel::setReport(const cartridge::CartridgeReport& report)
{
    report_ = report;
    clearRows();
    if (!report.device_found) {
        setHeading(tr("No cartridge information: no reader with the NGP or GEN label."));
        return;
    }
    if (!report.window_read) {
        setHeading(tr("The cartridge could not be read."));
        return;
    }
    setRow(Chips, hasFlashChip() ? tr("chip 0: %1").arg(chipText(report.flash_identifier.data()))
                       : tr("none answered (a mask ROM, or a chip not known)"));
    setRow(FlashType, report.flash_type);
    const cartridge::CartridgeInfo& info = report.info;
    if (!report.header_parsed) {
        setHeading(report.blank ? tr("Blank cartridge, or the slot is empty.")
                                : tr("The cartridge's header could not be read: is it seated well?"));
        return;
    }
    // The catalogue's title, else the one the header holds.
    setHeading(info.found == 1 && !info.english_title.isEmpty() ? info.english_title : info.header_title);
    if (info.found == 1) {
        setRow(NativeTitle, info.native_title);
        setRow(Size, tr("%1, %2").arg(sizeText(static_cast<std::uint64_t>(info.size)),
                                      sourceText(backup::SizeSource::Catalogue)));
    }
    setRow(GameNumber, QString::number(info.game_number));
    setRow(System, cartridge::systemName(info.system));
}

void CartridgePanel::setBackup(const backup::BackupOutcome& outcome)
{
    if (outcome.chips.read) {
        QString chips = tr("chip 0: %1").arg(chipText(outcome.chips.first.data()));
        if (outcome.chips.second)
            chips += tr(", chip 1: %1").arg(chipText(outcome.chips.second->data()));
        setRow(Chips, chips);
    }
    if (outcome.size > 0)
        setRow(Size, tr("%1, %2").arg(sizeText(outcome.size), sourceText(outcome.size_source)));
    if (outcome.status == backup::BackupStatus::Written)
        setRow(Verification, verificationText(outcome));
}

bool CartridgePanel::hasFlashChip() const
{
    return report_.window_read && device::flash_chip_size(report_.flash_identifier[0], report_.flash_identifier[1]) != 0;
}

}  // namespace orvik::manager
