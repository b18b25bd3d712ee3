// The window's text where it is long: a file name of 250 characters, a
// Japanese title wider than its panel. Long text wraps, by words where it can
// and anywhere where it cannot; it never makes the window wider or is cut.
#include <QFileDialog>

#include "manager/wrapped_label.h"
#include "tests/manager/manager_fixture.h"
#include "tests/support/cut_text.h"

namespace orvik::test {
namespace {

class LayoutTest : public ManagerFixture {
protected:
    // Lays the window out at size, in pixels at 96 dpi (so more pixels at a
    // larger font's dpi), and says what is cut.
    std::string cutAt(QSize size)
    {
        window->resize(size * (window->logicalDpiY() / 96.0));
        settleLayout(*window);
        return cutText(*window).join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(LayoutTest, ALongFileNameWrapsAndTheWindowStaysWithinTheScreen)
{
    attach_reader('E');
    open();
    ASSERT_TRUE(waitForReader());
    const QString name = QString(246, QLatin1Char('n')) + QStringLiteral(".ngc");
    answerNext<QFileDialog>([this, name](QFileDialog* dialog) {
        typeFileName(*dialog, path(name));
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(button("Back up cartridge"), Qt::LeftButton);
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_TRUE(run->summary().contains(name)) << run->summary().toStdString();

    EXPECT_LE(window->minimumSizeHint().width(), 1280 * window->logicalDpiY() / 96);
    EXPECT_EQ(cutAt({1280, 800}), "");
    manager::WrappedLabel* summary = nullptr;
    for (auto* label : window->findChildren<manager::WrappedLabel*>()) {
        if (label->accessibleName() == "Result")
            summary = label;
    }
    ASSERT_TRUE(summary);
    EXPECT_GE(summary->lineCount(), 2) << "the name goes on on the next line";
}

// A title without a space in a panel narrower than it: it takes more lines,
// as on every platform, and the panel stays as wide as the window gives it.
TEST_F(LayoutTest, AJapaneseTitleWiderThanItsPanelWraps)
{
    // Game 7 of the catalogue: "ポケットスポーツシリーズ ベースボール スターズ".
    insert(sim::CartridgeModel::mask_rom(cartridge_image(0x100000, 7, 0x10, "BASEBALL")));
    open();
    ASSERT_TRUE(waitForReader());
    ASSERT_EQ(cartridge->row(manager::CartridgePanel::NativeTitle),
              QString::fromUtf8(u8"ポケットスポーツシリーズ ベースボール スターズ"));
    EXPECT_EQ(cutAt({560, 800}), "");
    for (auto* label : cartridge->findChildren<manager::WrappedLabel*>()) {
        if (label->accessibleName() == "Japanese title") {
            EXPECT_GE(label->lineCount(), 2);
        }
    }
    EXPECT_LE(cartridge->geometry().right(), window->width());
}

}  // namespace
}  // namespace orvik::test
