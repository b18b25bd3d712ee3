// The log as the window shows it: at its end it follows the newest line, also
// when it is made shorter or longer; scrolled back, it stays where the person
// put it, whatever comes in or however the window changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "manager/log_view.h"

namespace orvik::manager {
namespace {

class LogViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log.resize(400, 300);
        log.show();
        for (int i = 0; i < 200; ++i)
            log.appendLine(QStringLiteral("line %1").arg(i));
        QCoreApplication::processEvents();
    }
    void resizeTo(int height)
    {
        log.resize(400, height);
        QCoreApplication::processEvents();
    }
    int firstLine() const { return log.verticalScrollBar()->value(); }

    LogView log;
};

TEST_F(LogViewTest, AtItsEndItStaysThereWhenResized)
{
    ASSERT_TRUE(log.atEnd());
    for (const int height : {120, 500, 90}) {
        resizeTo(height);
        EXPECT_TRUE(log.atEnd()) << "at " << height << " px";
    }
    log.appendLine(QStringLiteral("newest"));
    EXPECT_TRUE(log.atEnd());
}

TEST_F(LogViewTest, ScrolledBackItStaysWhereThePersonPutIt)
{
    log.verticalScrollBar()->setValue(40);
    for (const int height : {120, 250}) {
        resizeTo(height);
        EXPECT_EQ(firstLine(), 40) << "at " << height << " px";
    }
    log.appendLine(QStringLiteral("newest"));
    EXPECT_EQ(firstLine(), 40) << "a new line does not take the view away";
    EXPECT_FALSE(log.atEnd());
}

}  // namespace
}  // namespace orvik::manager
