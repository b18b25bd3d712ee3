// A main window over the in-process simulated reader, and what tests look at.
#pragma once

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "window/gui.h"
#include "tests/core/sim_fixture.h"
#include "window/console.h"

namespace orvik::test {

// How long a test waits for a run to end before it calls it hung: runs take
// well under a second here, but a CI machine is shared and may be loaded.
inline constexpr int kRunEndsWithin = 60000;

class WindowFixture : public SimFixture {
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        window = std::make_unique<Gui>();
        window->show();
        console = static_cast<Console*>(window->findChild<QTextEdit*>());
        detect = window->findChild<QPushButton*>();
        bar = window->findChild<QProgressBar*>();
        ASSERT_TRUE(console && detect && bar);
    }

    void TearDown() override
    {
        // Let a run that a test started end before the drives go away.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isRunInProgress(); }, kRunEndsWithin));
        QCoreApplication::processEvents();
        window.reset();
        SimFixture::TearDown();
    }

    // The log as it would be after these entries, on top of the two opening separators.
    static QString log_after(const QStringList& entries)
    {
        Console reference;
        reference.appendLine(QStringLiteral("<hr><br>"));
        reference.appendLine(QStringLiteral("<hr><br>"));
        for (const QString& entry : entries)
            reference.appendLine(entry);
        return reference.toHtml();
    }

    // Clicks Detect and waits for the verdict; returns every value the bar took.
    std::vector<int> click_detect_and_wait(int timeout_ms = kRunEndsWithin)
    {
        std::vector<int> values;
        auto connection = QObject::connect(bar, &QProgressBar::valueChanged, [&values](int v) { values.push_back(v); });
        QTest::mouseClick(detect, Qt::LeftButton);
        EXPECT_FALSE(detect->isEnabled()) << "Detect disables itself at once";
        EXPECT_TRUE(QTest::qWaitFor([this] { return detect->isEnabled(); }, timeout_ms));
        QObject::disconnect(connection);
        return values;
    }

    std::unique_ptr<Gui> window;
    Console* console = nullptr;
    QPushButton* detect = nullptr;
    QProgressBar* bar = nullptr;
};

}  // namespace orvik::test
