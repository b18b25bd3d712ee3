/*
 * Shows the reader's state as a heading with four rows under it. Each setState starts from cleared
 * rows and picks the heading by status; the rows are filled only if the detection result says a
 * reader was found.
 */
#include "manager/reader_panel.h"

#include <QStringList>

namespace orvik::manager {

ReaderPanel::ReaderPanel(QWidget* parent) : InfoForm(tr("Reader"), parent)
{
    // Added in the order of enum Row, whose values setState uses to name the rows.
    addRow(tr("Label:"));
    addRow(tr("Firmware:"));
    addRow(tr("Serial number:"));
    addRow(tr("Board:"));
    setAccessibleName(tr("Reader"));
    setState(ReaderState{});
}

void ReaderPanel::setState(const ReaderState& state)
{
    clearRows();
    const DetectionResult& found = state.detection;
    switch (state.status) {
    case ReaderState::Status::Looking:
        setHeading(tr("Looking for a reader…"));
        return;
    case ReaderState::Status::Absent:
        setHeading(tr("No reader. Waiting for one: plug it in, and it shows here."));
        return;
    case ReaderState::Status::Busy:
        setHeading(tr("Busy: another program is using the reader. Waiting until it is done…"));
        break;
    case ReaderState::Status::Found:
        setHeading(tr("Reader found on drive %1:").arg(QLatin1Char(found.drive)));
        break;
    }
    // Busy gets this far as well, and shows its heading alone unless its detection holds a found
    // reader.
    if (!found.found)
        return;
    setRow(Label, found.volume_label);
    setRow(Firmware, found.firmware);
    setRow(Serial, found.serial_text);
    if (found.board) {
        setRow(Board, QString::fromLatin1(found.board->model));
    } else {
        QStringList words;
        // In hexadecimal without prefix or padding: 0x00ff shows as "ff".
        for (const std::uint16_t word : found.board_words)
            words << QString::number(word, 16);
        setRow(Board, tr("not one known (words %1)").arg(words.join(QLatin1Char(' '))));
    }
}

}  // namespace orvik::manager
