// The manager over a simulated reader with a rewritable cartridge, for the
// actions that change it: its dialogs answered, the question before the
// change answered, and the cartridge and its chips' log read. Every reader a
// test attaches is checked at its end for a chip erase, a block protect or a
// sector that is no command, which the tool must never send.
#pragma once

#include <QFileDialog>
#include <QCheckBox>

#include "manager/change_confirmation.h"

#include <memory>
#include <vector>

#include "manager/mnemonic.h"
#include "sim/flash_log.h"
#include "sim/flash_settings.h"
#include "tests/manager/manager_fixture.h"

namespace orvik::test {

class CartridgeChangeFixture : public ManagerFixture {
protected:
    using Kind = sim::FlashEvent::Kind;

    void TearDown() override
    {
        window.reset();
        if (reader_) {
            const sim::FlashLog log = reader_->flash_log();
            EXPECT_EQ(log.count(Kind::ChipErase), 0u) << "a chip erase was sent";
            EXPECT_EQ(log.count(Kind::Protect), 0u) << "a block protect was sent";
            EXPECT_EQ(reader_->non_command_sectors(), 0u) << "a sector that is no command was sent";
        }
        ManagerFixture::TearDown();
    }

    // A cartridge with flash chips of first (and second) holding held, by
    // default the demo game on a 16 Mbit chip.
    void insertFlash(std::vector<unsigned char> held = sim::ReaderConfig::demo_cartridge_image(),
                     sim::ChipTimes times = {}, sim::FlashIdentifier first = {0x98, 0x2F, 0x00, 0x83})
    {
        before = std::move(held);
        sim::ReaderConfig config;
        config.cartridge = sim::CartridgeModel::flash(before, first);
        config.chip_times = times;
        reader_ = attach_reader('E', config);
    }

    // Presses the action's button and answers its file dialog with file.
    void chooseFile(const QString& action, const QString& file)
    {
        answerNext<QFileDialog>([file](QFileDialog* dialog) {
            typeFileName(*dialog, file);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(button(action), Qt::LeftButton);
    }

    // Answers the question before the change with its button named answer
    // ("Write", "Restore" or "Cancel"), once asked, the backup kept when keep;
    // keeps its text in question, and which actions were enabled meanwhile in
    // enabled_while_asked.
    void answerQuestion(const QString& answer, bool keep = false)
    {
        answerNext<manager::ChangeQuestion>([this, answer, keep](manager::ChangeQuestion* box) {
            question = box->text();
            enabled_while_asked.clear();
            for (QPushButton* action : window->findChildren<QPushButton*>()) {
                if (action->isVisible() && action->isEnabled() && action->window() == window.get()
                    && action->accessibleName() != "Cancel")
                    enabled_while_asked << action->accessibleName();
            }
            box->keepBox()->setChecked(keep);
            for (QAbstractButton* button : box->buttons()) {
                if (manager::withoutMnemonic(button->text()) == answer)
                    button->click();
            }
        });
    }

    std::vector<unsigned char> cartridgeNow() const
    {
        // The manager reads the cartridge again after a run, and may be at it.
        return reader_->cartridge_contents();
    }

    // Erases and programs the chips were asked for since the mark.
    std::size_t changesSince(sim::FlashLog::Mark& mark) const
    {
        const sim::FlashLog log = reader_->flash_log_since(mark);
        return log.count(Kind::Erase) + log.count(Kind::Program);
    }

    std::vector<unsigned char> before;
    QString question;
    QStringList enabled_while_asked;
    std::shared_ptr<sim::ReaderModel> reader_;
};

}  // namespace orvik::test
