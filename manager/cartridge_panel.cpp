/*
 * Shows one cartridge as a heading and a row per fact, filled in two steps. setReport stores the
 * report, clears the rows and fills in what the chip and the header tell. setBackup then
 * overwrites the rows on which a backup learned more and, once an image was written, sets the
 * verification. The size, name, identity and chip queries read the stored report, so it has to be
 * stored before they are used.
 */
#include "manager/cartridge_panel.h"

#include <QCoreApplication>
#include <QStringList>

#include "device/cartridge_layout.h"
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
    return tr("no list of known images has it; two reads agree");
}

QString noChipText()
{
    return tr("none answered (a mask ROM, or a chip not known)");
}

}  // namespace

// Needs at least four bytes at identifier. The first two decide the size; where they are not those
// of a known chip, the bare bytes are returned and type is dropped.
QString chipText(const unsigned char* identifier, const QString& type)
{
    const QString bytes = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(identifier), 4).toHex(' '));
    const std::uint32_t size = device::flash_chip_size(identifier[0], identifier[1]);
    if (size == 0)
        return bytes;
    // One Mbit is 131072 bytes, so a chip of 2097152 bytes gives "16 Mbit". The class's tr is
    // named here; the namespace's own would look the words up in another context.
    const QString mbit = CartridgePanel::tr("%1 Mbit").arg(size / (1024 * 1024 / 8));
    return CartridgePanel::tr("%1 (%2)").arg(bytes, type.isEmpty() ? mbit : CartridgePanel::tr("%1, %2").arg(mbit, type));
}

// Adds the rows in the order of the Row enumerators, by which setRow addresses them later: a row
// moved or added here has to move there too.
CartridgePanel::CartridgePanel(QWidget* parent) : InfoForm(tr("Cartridge"), parent)
{
    addRow(tr("Japanese title:"));
    addRow(tr("Game number:"));
    addRow(tr("System:"));
    addRow(tr("Size:"));
    addRow(tr("Flash chips:"));
    addRow(tr("Verification:"));
    setAccessibleName(tr("Cartridge"));
    setReport({});
}

void CartridgePanel::setReport(const cartridge::CartridgeReport& report)
{
    // Stored first, as hasFlashChip, sizeFromChip and gameName below read report_ and not the
    // argument. Clearing the rows also drops what an earlier backup had set.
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
    setRow(Chips, hasFlashChip() ? tr("chip 0: %1").arg(chipText(report.flash_identifier.data(), report.flash_type))
                                 : noChipText());
    const cartridge::CartridgeInfo& info = report.info;
    if (!report.header_parsed) {
        // A chip that answered is a cartridge in the slot.
        if (report.blank)
            setHeading(hasFlashChip() ? tr("Blank cartridge.") : tr("Blank cartridge, or the slot is empty."));
        else
            setHeading(tr("The cartridge's header could not be read: is it seated well?"));
        setRow(Size, sizeFromChip());
        return;
    }
    setHeading(gameName());
    if (info.found == 1)
        setRow(NativeTitle, info.native_title);
    setRow(Size, sizeFromChip());
    setRow(GameNumber, QString::number(info.game_number));
    setRow(System, cartridge::systemName(info.system));
}

// Weighs the chip against the catalogue, 0 standing for unknown in both. With a first chip of
// 2097152 bytes, a catalogue size of 4194304 wins and the chip is named beside it, an equal size
// settles it on the chip, and no catalogue size gives "or more". A smaller chip is believed
// whatever the catalogue says.
QString CartridgePanel::sizeFromChip() const
{
    const std::uint32_t catalogue =
        report_.header_parsed && report_.info.found == 1 ? static_cast<std::uint32_t>(report_.info.size) : 0;
    const std::uint32_t chip =
        hasFlashChip() ? device::flash_chip_size(report_.flash_identifier[0], report_.flash_identifier[1]) : 0;
    if (chip == 0) {
        if (catalogue > 0)
            return tr("%1, %2").arg(sizeText(catalogue), sourceText(backup::SizeSource::Catalogue));
        return report_.header_parsed ? tr("unknown: no flash chip answered and the catalogue does not list the game")
                                     : QString();
    }
    // Only a first chip of 16 Mbit can have a second behind it, which the
    // report does not ask; a backup does.
    if (chip < device::kSecondChipBase || catalogue == chip)
        return tr("%1, from its flash chip").arg(sizeText(chip));
    if (catalogue > chip)
        return tr("%1, from the catalogue (its first flash chip holds %2)").arg(sizeText(catalogue), sizeText(chip));
    return tr("%1 or more: a second flash chip is looked for when it is backed up").arg(sizeText(chip));
}

QString CartridgePanel::gameName() const
{
    if (!report_.header_parsed)
        return {};
    // The catalogue's title, else the one the header holds.
    const cartridge::CartridgeInfo& info = report_.info;
    return info.found == 1 && !info.english_title.isEmpty() ? info.english_title : info.header_title;
}

QString CartridgePanel::identity() const
{
    if (!report_.device_found || !report_.window_read)
        return {};
    const cartridge::CartridgeInfo& info = report_.info;
    // Joins five fields at fixed places, empty ones included: chip 98 2f 00 83 with title GAME,
    // number 12 and system 16 gives 982f0083|GAME|12|16| with nothing after the last bar unless
    // the cartridge is blank.
    return QStringList{QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(report_.flash_identifier.data()), 4).toHex()),
                       report_.header_parsed ? info.header_title : QStringLiteral("no header"),
                       QString::number(info.game_number), QString::number(info.system),
                       report_.blank ? QStringLiteral("blank") : QString()}
        .join(QLatin1Char('|'));
}

void CartridgePanel::setBackup(const backup::BackupOutcome& outcome)
{
    // A chip that is not one known may be no chip at all: a mask ROM answers
    // the identifier read with its own bytes, which are no identifier.
    if (outcome.chips.read && outcome.chips.size > 0) {
        // Chip 0 takes its type from the stored report; chip 1 is given none, so only its bytes
        // and size show.
        QString chips = tr("chip 0: %1").arg(chipText(outcome.chips.first.data(), report_.flash_type));
        if (outcome.chips.second)
            chips += tr(", chip 1: %1").arg(chipText(outcome.chips.second->data()));
        setRow(Chips, chips);
    } else if (outcome.chips.read) {
        setRow(Chips, noChipText());
    }
    // Without a size from the backup, the row keeps what the report gave.
    if (outcome.size > 0)
        setRow(Size, tr("%1, %2").arg(sizeText(outcome.size), sourceText(outcome.size_source)));
    if (outcome.status == backup::BackupStatus::Written)
        setRow(Verification, verificationText(outcome));
}

bool CartridgePanel::hasFlashChip() const
{
    // window_read is asked first, so an identifier that was not read is not taken for a chip.
    return report_.window_read && device::flash_chip_size(report_.flash_identifier[0], report_.flash_identifier[1]) != 0;
}

}  // namespace orvik::manager
