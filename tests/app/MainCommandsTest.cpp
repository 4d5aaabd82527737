// The command table: every row builds its menu item or button under its
// name, every command has its handler, and a command follows the window's
// states and runs its handler.
#include "MainSupport.h"

#include "app/CommandTable.h"
#include "platform/Settings.h"
#include "solve/GridWindow.h"

#include <QMenu>
#include <QToolButton>

using namespace xwd;

namespace {

// The widget or action a row built, by its object name.
QObject *Built(const MainWindow &form, const Command &row) {
    return form.findChild<QObject *>(QLatin1String(row.Name));
}

} // namespace

TEST_F(MainWindowTest, EveryRowOfTheCommandTableIsBuiltUnderItsName) {
    Create();
    for (const Command &row : CommandTable()) {
        SCOPED_TRACE(row.Name);
        QObject *o = Built(*form_, row);
        ASSERT_NE(o, nullptr);
        // The window's member of the row holds what was built.
        std::visit([&](auto slot) { EXPECT_EQ(static_cast<QObject *>((*form_).*slot), o); },
                   row.Slot);
        // A menu item with a caption and a button are commands: they and only
        // they have a handler.
        auto *item = qobject_cast<QAction *>(o);
        const bool command = qobject_cast<QToolButton *>(o) || (item && !item->isSeparator());
        EXPECT_EQ(row.Handler != nullptr, command);
        if (auto *b = qobject_cast<QToolButton *>(o)) {
            EXPECT_EQ(b->x(), row.Left);
            EXPECT_FALSE(b->icon().isNull());
        }
    }
}

TEST_F(MainWindowTest, CommandsFollowTheWindowsStatesAndRunTheirHandlers) {
    const QString a = WritePuzzle("a.xwd");
    Start();
    EXPECT_FALSE(xwdtest::Child<QAction>(*form_, "Save1")->isEnabled());
    EXPECT_FALSE(xwdtest::Child<QToolButton>(*form_, "LetterBtn")->isEnabled());
    Doc().Open(a);
    EXPECT_TRUE(xwdtest::Child<QAction>(*form_, "Save1")->isEnabled());
    EXPECT_TRUE(xwdtest::Child<QToolButton>(*form_, "LetterBtn")->isEnabled());
    form_->GridForm()->SelectWord({1, 1}, xwd::Across);
    xwdtest::Child<QToolButton>(*form_, "LetterBtn")->click();
    EXPECT_EQ(Doc().Record().Entry(1, 1), 'C');
}
