// The manager's window over the in-process simulated reader, and what tests
// look at: the panels, the buttons by their accessible names, the dialogs.
#pragma once

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "manager/cartridge_panel.h"
#include "manager/manager_window.h"
#include "manager/reader_panel.h"
#include "manager/run_panel.h"
#include "tests/backup/backup_fixture.h"
#include "tests/support/file_dialog.h"

namespace orvik::test {

// Generous: the machine running the tests may be busy with others.
constexpr int kPatience = 20000;

class ManagerFixture : public BackupFixture {
protected:
    void SetUp() override
    {
        BackupFixture::SetUp();
        // The folders the window remembers are the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder.path());
        QSettings().clear();
    }
    void TearDown() override
    {
        window.reset();
        BackupFixture::TearDown();
    }

    void open()
    {
        window = std::make_unique<manager::ManagerWindow>();
        window->resize(900, 700);
        window->show();
        reader = window->findChild<manager::ReaderPanel*>();
        cartridge = window->findChild<manager::CartridgePanel*>();
        run = window->findChild<manager::RunPanel*>();
        ASSERT_TRUE(reader && cartridge && run);
    }

    // A cartridge behind a link of a USB reader's pace: 1 ms a request, 2 MiB/s.
    std::shared_ptr<sim::ReaderModel> insertBehindSlowLink(sim::CartridgeModel cartridge)
    {
        sim::ReaderConfig config;
        config.cartridge = std::move(cartridge);
        config.link = {std::chrono::microseconds(1000), 2 * 1024 * 1024};
        return attach_reader('E', config);
    }

    QPushButton* button(const QString& accessible_name) const
    {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->accessibleName() == accessible_name)
                return button;
        }
        ADD_FAILURE() << "no button named " << accessible_name.toStdString();
        return nullptr;
    }
    // A menu's action by its text, mnemonic and all.
    QAction* action(const QString& text) const
    {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }

    bool readerFound() const { return reader->heading().startsWith(QStringLiteral("Reader found")); }
    bool waitForReader() { return QTest::qWaitFor([this] { return readerFound() && cartridge->hasGame(); }, kPatience); }
    bool waitForRunEnd() { return QTest::qWaitFor([this] { return !window->runActive(); }, kPatience); }

    // Answers the next modal dialog of type Dialog once it shows.
    template <typename Dialog>
    void answerNext(std::function<void(Dialog*)> answer)
    {
        auto* timer = new QTimer(window.get());
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                answer(dialog);
            }
        });
        timer->start();
    }

    QTemporaryDir settings_folder;  // apart from the folder, whose entries tests count
    std::unique_ptr<manager::ManagerWindow> window;
    manager::ReaderPanel* reader = nullptr;
    manager::CartridgePanel* cartridge = nullptr;
    manager::RunPanel* run = nullptr;
};

}  // namespace orvik::test
