// The command table: every row builds its menu item and its button under
// their names, over the command's one action; every command has its handler
// and every menu item and button is a command's; a command follows the
// window's states and runs its handler.
#include "CheckSupport.h"

#include "app/CommandTable.h"
#include "platform/Settings.h"

#include <QAccessible>
#include <QMenu>
#include <QSet>
#include <QToolButton>

using namespace xwd;

namespace {

QToolButton *ButtonOf(const MainWindow &form, const Command &row) {
    return form.findChild<QToolButton *>(QLatin1String(row.Button.Name));
}

QString Description(QToolButton *b) {
    return QAccessible::queryAccessibleInterface(b)->text(QAccessible::Description);
}

QFrame *ToolBar(const MainWindow &form) { return xwdtest::Child<QFrame>(form, "ToolBar1"); }

} // namespace

TEST_F(MainWindowTest, EveryRowOfTheCommandTableIsBuiltUnderItsNames) {
    Create();
    const std::span<const MenuRow> menuRows = MenuTable();
    const QList<QAction *> bar = form_->menuBar()->actions();
    ASSERT_EQ(bar.size(), qsizetype(menuRows.size()));
    for (std::size_t m = 0; m < menuRows.size(); ++m) {
        SCOPED_TRACE(menuRows[m].Name);
        ASSERT_NE(bar[qsizetype(m)]->menu(), nullptr);
        EXPECT_EQ(bar[qsizetype(m)]->menu()->objectName(), QLatin1String(menuRows[m].Name));
        EXPECT_EQ(bar[qsizetype(m)]->text(), QString::fromUtf8(menuRows[m].Text));
    }

    QSet<QAction *> commands;
    for (const Command &row : CommandTable()) {
        SCOPED_TRACE(row.Item.Name ? row.Item.Name : row.Button.Name);
        QAction *action = form_->Action(row.Id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->parent(), form_);
        EXPECT_FALSE(commands.contains(action)) << "two commands share an action";
        commands.insert(action);
        EXPECT_NE(row.Handler, nullptr);
        EXPECT_TRUE(row.Item.Name || row.Button.Name) << "a command nobody can give";

        if (const MenuItemInfo &item = row.Item; item.Name) {
            EXPECT_EQ(form_->findChild<QAction *>(QLatin1String(item.Name)), action);
            QMenu *menu = bar[qsizetype(item.Menu)]->menu();
            EXPECT_TRUE(menu->actions().contains(action));
            EXPECT_EQ(action->text(), QString::fromUtf8(item.Text));
            // A menu item shows its own picture, never its button's.
            EXPECT_EQ(action->icon().isNull(), item.Picture == nullptr);
            EXPECT_EQ(action->isCheckable(), item.Check);
            QAction *above = MenuEntryAbove(action);
            if (item.Above) {
                ASSERT_NE(above, nullptr);
                EXPECT_TRUE(above->isSeparator());
                EXPECT_EQ(above->objectName(), QLatin1String(item.Above));
                EXPECT_EQ(above->isVisible(), item.Shown);
            } else {
                EXPECT_TRUE(!above || !above->isSeparator()) << "a separator of no row";
            }
        }
        if (row.Button.Name) {
            QToolButton *b = ButtonOf(*form_, row);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->parentWidget(), ToolBar(*form_));
            EXPECT_EQ(b->defaultAction(), action);
            EXPECT_EQ(b->x(), row.Button.Left);
            EXPECT_FALSE(b->icon().isNull());
            EXPECT_EQ(b->accessibleName(), QString::fromUtf8(row.Button.AccessibleName));
            EXPECT_EQ(Description(b), QString::fromUtf8(row.Button.Hint));
        }
    }
    // Every menu entry but a separator, and every toolbar button, is a command's.
    for (QAction *m : bar)
        for (QAction *entry : m->menu()->actions())
            EXPECT_TRUE(entry->isSeparator() || commands.contains(entry))
                << entry->objectName().toStdString();
    for (QToolButton *b :
         ToolBar(*form_)->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(commands.contains(b->defaultAction())) << b->objectName().toStdString();
    for (const ToolSeparatorRow &s : ToolSeparatorTable()) {
        SCOPED_TRACE(s.Name);
        auto *w = ToolBar(*form_)->findChild<QWidget *>(QLatin1String(s.Name),
                                                        Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->x(), s.Left);
    }
}

// A command's menu item and its button are one action: enabling it is one
// call and shows in both; the button keeps its own picture and key, and its
// hint is its description, and its tooltip only while it is enabled.
TEST_F(MainWindowTest, EachCommandIsOneActionSharedByItsMenuItemAndItsButton) {
    const QString a = WritePuzzle("a.xwd");
    Start({a});
    // The menu items and buttons that are one command.
    const std::pair<const char *, const char *> pairs[] = {
        {"Solve1", "OpenBtn"}, {"Save1", "SaveBtn"},         {"Print1", "PrintBtn"},
        {"Exit1", "ExitBtn"},  {"ScorePuzzle1", "ScoreBtn"}, {"Dictionary1", "DictBtn"}};
    for (const auto &[item, button] : pairs)
        EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, button)->defaultAction(),
                  xwdtest::Child<QAction>(*form_, item))
            << button;
    for (const Command &row : CommandTable()) {
        if (!row.Button.Name)
            continue;
        SCOPED_TRACE(row.Button.Name);
        QToolButton *b = ButtonOf(*form_, row);
        QAction *action = form_->Action(row.Id);
        ASSERT_EQ(b->defaultAction(), action);
        if (row.Item.Name) {
            EXPECT_EQ(xwdtest::Child<QAction>(*form_, row.Item.Name), action);
            EXPECT_GE(MenuPosition(action), 0);
        }
        const QString hint = QString::fromUtf8(row.Button.Hint);
        const qint64 picture = b->icon().cacheKey();
        const QKeySequence key = b->shortcut();
        EXPECT_EQ(key, row.Item.Name || row.Release ? QKeySequence() : QKeySequence(row.Shortcut));
        const bool enabled = action->isEnabled();
        for (const bool on : {!enabled, enabled}) {
            action->setEnabled(on);
            EXPECT_EQ(b->isEnabled(), on);
            EXPECT_EQ(b->toolTip(), on ? hint : QString());
            EXPECT_EQ(Description(b), hint);
            EXPECT_EQ(b->icon().cacheKey(), picture);
            EXPECT_EQ(b->shortcut(), key);
            if (row.Item.Name) {
                EXPECT_EQ(action->text(), QString::fromUtf8(row.Item.Text));
            }
        }
    }

    // What a text of the command would do to the button: its key stays.
    QToolButton *word = xwdtest::Child<QToolButton>(*form_, "WordBtn");
    form_->Action(CommandId::RevealWord)->setText(QStringLiteral("Solve &word"));
    EXPECT_EQ(word->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
}

// Show Clock's menu item is disabled until the first opening while the clock
// button is enabled (and hidden): two actions over one handler, the one clock.
TEST_F(CheckingTest, ShowClockAndTheClockButtonAreTwoActionsOverOneHandler) {
    const Command &item = CommandTable()[std::size_t(CommandId::ClockMenuItem)];
    const Command &button = CommandTable()[std::size_t(CommandId::ClockButton)];
    EXPECT_EQ(item.Handler, button.Handler);
    EXPECT_NE(item.Enabled, button.Enabled);

    StartGame();
    auto *clock1 = xwdtest::Child<QAction>(*form_, "Clock1");
    auto *clockBtn = xwdtest::Child<QToolButton>(*form_, "ClockBtn");
    EXPECT_NE(clockBtn->defaultAction(), clock1);
    EXPECT_FALSE(clock1->isEnabled());
    EXPECT_TRUE(clockBtn->isEnabled());

    Doc().Open(WritePuzzle("a.xwd"));
    ASSERT_TRUE(clock1->isEnabled());
    clock1->trigger();
    EXPECT_TRUE(form_->Clock().isVisible());
    EXPECT_EQ(clockBtn->toolTip(), "Hide clock");
    EXPECT_EQ(Description(clockBtn), "Hide clock");
    clockBtn->click();
    EXPECT_FALSE(form_->Clock().isVisible());
    EXPECT_EQ(clock1->text(), "Show &Clock...");
    EXPECT_EQ(Description(clockBtn), "Show clock");
}

TEST_F(MainWindowTest, CommandsFollowTheWindowsStatesAndRunTheirHandlers) {
    const QString a = WritePuzzle("a.xwd");
    Start();
    EXPECT_FALSE(xwdtest::Child<QAction>(*form_, "Save1")->isEnabled());
    EXPECT_FALSE(xwdtest::Child<QToolButton>(*form_, "SaveBtn")->isEnabled());
    EXPECT_FALSE(xwdtest::Child<QToolButton>(*form_, "LetterBtn")->isEnabled());
    Doc().Open(a);
    EXPECT_TRUE(xwdtest::Child<QAction>(*form_, "Save1")->isEnabled());
    EXPECT_TRUE(xwdtest::Child<QToolButton>(*form_, "SaveBtn")->isEnabled());
    EXPECT_TRUE(xwdtest::Child<QToolButton>(*form_, "LetterBtn")->isEnabled());
    form_->ShownGrid()->SelectWord({1, 1}, xwd::Across);
    xwdtest::Child<QToolButton>(*form_, "LetterBtn")->click();
    EXPECT_EQ(Doc().Record().Entry(1, 1), 'C');
}
