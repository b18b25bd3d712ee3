// The main window: its meta-object, its layout, verdicts and progress.
#include <QGridLayout>
#include <QMetaMethod>
#include <QMetaObject>
#include <QThread>

#include "tests/gui/window_fixture.h"
#include "window/dump_thread.h"
#include "window/flash_thread.h"

namespace orvik::test {
namespace {

// Checks the main window from outside: the meta-object tables behind calls by name, the layout
// tree, and the state each verdict leaves. The meta-object tests hand a table of expected rows to
// one helper, which walks a class's own methods in order. The window tests start from a fixture
// that builds and shows a window and keeps pointers to its log, button and bar. They call slots by
// name and compare the log's HTML with that of a reference console fed the expected entries.
struct ExpectedMethod {
    const char* signature;
    QMetaMethod::MethodType type;
    QList<QByteArray> parameter_names;
};

// methodOffset() is the number of inherited methods, so index offset + i is the i-th method the
// class declares itself. Rows are matched by position, not looked up by signature, so a reordered
// slot fails as surely as a missing one.
void expect_methods(const QMetaObject& meta, const std::vector<ExpectedMethod>& expected)
{
    // A longer table would make the loop ask for methods past the end. The ASSERT leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + static_cast<int>(i));
        SCOPED_TRACE(expected[i].signature);
        EXPECT_EQ(method.methodSignature(), QByteArray(expected[i].signature));
        EXPECT_EQ(method.methodType(), expected[i].type);
        // Qt 5 and later report signals as public too, so one check serves signals and slots.
        EXPECT_EQ(method.access(), QMetaMethod::Public);
        // An unnamed parameter has an empty name, so its row holds {""}, while {} means no
        // parameters at all.
        EXPECT_EQ(method.parameterNames(), expected[i].parameter_names);
        EXPECT_EQ(method.returnType(), QMetaType::Void);
    }
}

TEST(MetaObjects, GuiHasItsTenSlotsInOrder)
{
    EXPECT_STREQ(Gui::staticMetaObject.className(), "Gui");
    EXPECT_EQ(Gui::staticMetaObject.superClass(), &QWidget::staticMetaObject);
    const auto slot = QMetaMethod::Slot;
    expect_methods(Gui::staticMetaObject, {{"canceled()", slot, {}},
                                           {"info(QString)", slot, {""}},
                                           {"flash()", slot, {}},
                                           {"dump()", slot, {}},
                                           {"startup_info()", slot, {}},
                                           {"print_error(int)", slot, {"err"}},
                                           {"status()", slot, {}},
                                           {"about()", slot, {}},
                                           {"setProgress(int,int)", slot, {"ile", "max"}},
                                           {"setEnabledButtons(bool)", slot, {"state"}}});
}

TEST(MetaObjects, WorkersShareOneInterface)
{
    for (const QMetaObject* meta : {&DumpThread::staticMetaObject, &FlashThread::staticMetaObject}) {
        SCOPED_TRACE(meta->className());
        EXPECT_EQ(meta->superClass(), &QThread::staticMetaObject);
        // The meta-object lists signals before slots, wherever they stand in the class, so
        // canceled() comes last.
        expect_methods(*meta, {{"show(QString)", QMetaMethod::Signal, {""}},
                               {"set_progress(int,int)", QMetaMethod::Signal, {"ile", "max"}},
                               {"error(int)", QMetaMethod::Signal, {"err"}},
                               {"canceled()", QMetaMethod::Slot, {}}});
    }
    DumpThread dump;
    FlashThread flash;
    EXPECT_STREQ(dump.metaObject()->className(), "DumpThread");
    // qt_metacast compares class names up the inheritance chain: its own name and QThread give a
    // pointer, the sibling FlashThread gives null.
    EXPECT_EQ(dump.qt_metacast("DumpThread"), static_cast<void*>(&dump));
    EXPECT_EQ(flash.qt_metacast("FlashThread"), static_cast<void*>(&flash));
    EXPECT_NE(dump.qt_metacast("QThread"), nullptr);
    EXPECT_EQ(dump.qt_metacast("FlashThread"), nullptr);
}

class WindowTest : public WindowFixture {};

TEST_F(WindowTest, StartsIdleWithTwoSeparators)
{
    EXPECT_EQ(window->windowTitle(), "Orvik Driver base dumper detector");
    EXPECT_EQ(console->toHtml(), log_after({}));
    EXPECT_TRUE(detect->isEnabled());
    EXPECT_EQ(detect->text(), "Detect");
    EXPECT_EQ(detect->minimumHeight(), 50);
    EXPECT_EQ(bar->minimum(), 0);
    // The idle range is 0 to 1 because QProgressBar takes 0 to 0 as a busy indicator, which has no
    // percentage to show.
    EXPECT_EQ(bar->maximum(), 1);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->styleSheet(), "color: blue;selection-background-color: green;");
    EXPECT_EQ(bar->text(), "0%");
}

TEST_F(WindowTest, LayoutItemByItem)
{
    auto* grid = qobject_cast<QGridLayout*>(window->layout());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->count(), 2);
    auto* log_column = qobject_cast<QVBoxLayout*>(grid->itemAtPosition(0, 0)->layout());
    auto* button_column = qobject_cast<QVBoxLayout*>(grid->itemAtPosition(0, 1)->layout());
    ASSERT_TRUE(log_column && button_column);

    // itemAt returns null past the end, so the count has to hold before the items below are
    // dereferenced.
    ASSERT_EQ(log_column->count(), 4);
    EXPECT_EQ(log_column->itemAt(0)->spacerItem()->sizeHint().height(), 12);
    EXPECT_EQ(log_column->itemAt(1)->widget(), console);
    EXPECT_NE(log_column->itemAt(2)->spacerItem(), nullptr);
    // The stretch between log and progress row takes the spare height.
    EXPECT_EQ(log_column->stretch(2), 1);
    auto* progress_row = qobject_cast<QHBoxLayout*>(log_column->itemAt(3)->layout());
    ASSERT_NE(progress_row, nullptr);
    ASSERT_EQ(progress_row->count(), 1);
    EXPECT_EQ(progress_row->itemAt(0)->widget(), bar);

    ASSERT_EQ(button_column->count(), 4);
    EXPECT_EQ(button_column->itemAt(0)->spacerItem()->sizeHint().height(), 12);
    EXPECT_EQ(button_column->itemAt(1)->widget(), detect);
    EXPECT_EQ(button_column->itemAt(2)->spacerItem()->sizeHint().height(), 12);
    // Here the stretch comes last, which keeps the button at the top of its column.
    EXPECT_EQ(button_column->stretch(3), 1);
}

// Each code starts with the button off and the bar at 30 of 100, so the checks at the end show
// that print_error itself resets both. Code 1 logs success and 0 failure; 2 and -1 add the
// separator alone.
TEST_F(WindowTest, VerdictsForEveryCode)
{
    struct Case {
        int err;
        QStringList entries;
    };
    const Case cases[] = {{1, {"<p>>Success!</p>", "<hr><br>"}},
                          {0, {"<p>>Failure!</p>", "<hr><br>"}},
                          {2, {"<hr><br>"}},
                          {-1, {"<hr><br>"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        // Assigning a new window deletes the old one with its children, so the fixture's three
        // pointers would dangle if they were not looked up again.
        window = std::make_unique<Gui>();
        console = static_cast<Console*>(window->findChild<QTextEdit*>());
        detect = window->findChild<QPushButton*>();
        bar = window->findChild<QProgressBar*>();
        // invokeMethod returns false when no slot has this name and these argument types. Caller
        // and window share a thread, so the slot has run by the time the call returns.
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setEnabledButtons", Q_ARG(bool, false)));
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setProgress", Q_ARG(int, 30), Q_ARG(int, 100)));
        EXPECT_EQ(bar->text(), "30%");
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "print_error", Q_ARG(int, c.err)));
        EXPECT_EQ(console->toHtml(), log_after(c.entries));
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 1);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_TRUE(detect->isEnabled());
    }
}

TEST_F(WindowTest, SlotsInvokedByNameReachTheirCode)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setProgress", Q_ARG(int, 100), Q_ARG(int, 100)));
    EXPECT_EQ(bar->text(), "100%");
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setEnabledButtons", Q_ARG(bool, false)));
    EXPECT_FALSE(detect->isEnabled());
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "setEnabledButtons", Q_ARG(bool, true)));
    EXPECT_TRUE(detect->isEnabled());
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "info", Q_ARG(QString, QString())));
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "startup_info"));
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "canceled"));
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "flash"));
    // Beyond the two opening separators the four calls before this leave three entries: an empty
    // one, then two more separators.
    EXPECT_EQ(console->toHtml(), log_after({"", "<hr><br>", "<hr><br>"}));
    EXPECT_TRUE(sim.calls().empty()) << "none of these touches the device";
}

}  // namespace
}  // namespace orvik::test
