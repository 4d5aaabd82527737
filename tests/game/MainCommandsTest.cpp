// The command table: every row builds its menu item or button under its
// name, and a command without a handler stays disabled in every state.
#include "MainSupport.h"

#include "XwdGameCommands.h"
#include "XwdGameGridUnit.h"
#include "XwdSettings.h"

#include <QMenu>
#include <QToolButton>

namespace {

// The widget or action a row built, by its object name.
QObject *Built(const TXwdGameMainForm &form, const TXwdCommand &row) {
    return form.findChild<QObject *>(QLatin1String(row.Name));
}

bool IsSeparator(const TXwdCommand &row) { return row.Text == nullptr; }
bool IsMenu(const TXwdCommand &row) {
    return std::holds_alternative<QMenu * TXwdGameMainForm::*>(row.Slot);
}

// Each command that is not built, with whether it reads as enabled now.
std::vector<std::string> EnabledButNotBuilt(const TXwdGameMainForm &form) {
    std::vector<std::string> wrong;
    for (const TXwdCommand &row : XwdCommandTable()) {
        if (row.Handler || IsSeparator(row) || IsMenu(row))
            continue;
        QObject *o = Built(form, row);
        const bool enabled = qobject_cast<QAction *>(o)   ? qobject_cast<QAction *>(o)->isEnabled()
                             : qobject_cast<QWidget *>(o) ? qobject_cast<QWidget *>(o)->isEnabled()
                                                          : true;
        if (enabled)
            wrong.push_back(row.Name);
    }
    return wrong;
}

} // namespace

TEST_F(MainWindowTest, EveryRowOfTheCommandTableIsBuiltUnderItsName) {
    Create();
    for (const TXwdCommand &row : XwdCommandTable()) {
        SCOPED_TRACE(row.Name);
        QObject *o = Built(*form_, row);
        ASSERT_NE(o, nullptr);
        // The window's member of the row holds what was built.
        std::visit([&](auto slot) { EXPECT_EQ(static_cast<QObject *>((*form_).*slot), o); },
                   row.Slot);
        if (auto *b = qobject_cast<QToolButton *>(o)) {
            EXPECT_EQ(b->x(), row.Left);
            EXPECT_FALSE(b->icon().isNull());
        }
    }
}

TEST_F(MainWindowTest, CommandsNotBuiltStayDisabledInEveryState) {
    WriteSetting("DictPath", "/usr/bin/dict");
    WriteSetting("ThesPath", "/usr/bin/thes");
    const QString a = WritePuzzle("a.xwd");
    Start();
    EXPECT_EQ(EnabledButNotBuilt(*form_), std::vector<std::string>{}) << "logo window";
    XwdProcs->LoadPuzzle(a);
    XwdProcs->CurrentPuzzlePath = a;
    form_->ShowOpenedPuzzle();
    form_->LoadMenuSettings();
    EXPECT_EQ(EnabledButNotBuilt(*form_), std::vector<std::string>{}) << "solving";
    // A built command in the same states is enabled, and runs its handler.
    EXPECT_TRUE(form_->Save1->isEnabled());
    EXPECT_TRUE(form_->LetterBtn->isEnabled());
    form_->GridForm()->SelectWord({1, 1}, xwd::Across);
    form_->LetterBtn->click();
    EXPECT_EQ(XwdProcs->Puzzle.Entry(1, 1), 'C');
}
