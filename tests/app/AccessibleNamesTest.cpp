// What an assistive technology reads off the controls: the toolbar buttons
// by their commands, the clock's time, the score card in order and a name
// for every control of the dialogs; the keys that reach the grid, and a key
// for each command the mouse reaches on the toolbar and the clock.
#include "CheckSupport.h"
#include "prefs/FontDialog.h"
#include "prefs/PreferencesDialog.h"
#include "prefs/ToolFileDialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include <map>

#include <set>

using namespace xwd;

namespace {

QString Name(QObject *o) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls of w a player can reach: those that take the focus by Tab or
// by a click, and every button; not the editor inside a spin box or a combo
// box, which speaks as part of it.
QList<QWidget *> Controls(QWidget *w) {
    QList<QWidget *> out;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        const QWidget *p = c->parentWidget();
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p))
            continue;
        if (c->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(c))
            out << c;
    }
    return out;
}

// The controls without a name, by class and object name ("" when all have one).
std::string Unnamed(const QList<QWidget *> &controls) {
    QStringList out;
    for (QWidget *c : controls)
        if (Name(c).trimmed().isEmpty())
            out << QStringLiteral("%1 %2").arg(QLatin1String(c->metaObject()->className()),
                                               c->objectName());
    return out.join(", ").toStdString();
}

class AccessibleNames : public CheckingTest {
protected:
    void OpenPuzzle() {
        StartGame({WritePuzzle("a.xwd")});
        form_->activateWindow();
        ASSERT_TRUE(xwdtest::WaitFor([&] { return form_->isActiveWindow(); }));
    }
    GridWindow *Grid() const { return form_->ShownGrid(); }
};

TEST_F(AccessibleNames, ToolbarButtonsAreNamedByTheirCommands) {
    OpenPuzzle();
    const QList<QToolButton *> buttons =
        xwdtest::Child<QFrame>(*form_, "ToolBar1")
            ->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(buttons.size(), 10);
    std::set<QString> names;
    for (QToolButton *b : buttons) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(Name(b).isEmpty());
        names.insert(Name(b));
    }
    EXPECT_EQ(names.size(), 10u) << "two buttons share a name";
    EXPECT_EQ(Name(xwdtest::Child<QToolButton>(*form_, "SaveBtn")), "Save");
    EXPECT_EQ(Name(xwdtest::Child<QToolButton>(*form_, "LetterBtn")), "Reveal letter");
    EXPECT_EQ(Name(xwdtest::Child<QToolButton>(*form_, "WordBtn")), "Reveal word");
    EXPECT_EQ(Name(xwdtest::Child<QToolButton>(*form_, "ScoreBtn")), "Score");
    // The hint is the description, also while the button shows no tooltip.
    xwdtest::Child<QToolButton>(*form_, "SaveBtn")->defaultAction()->setEnabled(false);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(xwdtest::Child<QToolButton>(*form_, "SaveBtn"))
                  ->text(QAccessible::Description),
              "Save this puzzle");
}

TEST_F(AccessibleNames, ClockShowsItsTimeAsItsValue) {
    OpenPuzzle();
    xwdtest::Child<QToolButton>(*form_, "ClockBtn")->click();
    for (int i = 0; i < 61; ++i)
        Clock().Tick();
    QAccessibleInterface *clock = QAccessible::queryAccessibleInterface(&Clock());
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->role(), QAccessible::Clock);
    EXPECT_EQ(clock->text(QAccessible::Name), "Clock");
    EXPECT_EQ(clock->text(QAccessible::Value), "0:01:01");
    EXPECT_EQ(Name(xwdtest::Child<QToolButton>(Clock(), "PauseBtn")), "Pause clock");
    xwdtest::Child<QToolButton>(Clock(), "PauseBtn")->click();
    EXPECT_EQ(Name(xwdtest::Child<QToolButton>(Clock(), "PauseBtn")), "Start clock");
}

TEST_F(AccessibleNames, ScoreCardReadsVerdictNoteAndButtonsInOrder) {
    OpenPuzzle();
    Grid()->SelectSquare(0, 0, Qt::LeftButton);
    xwdtest::Child<QToolButton>(*form_, "LetterBtn")->click();
    TypeAnswers();
    QStringList read;
    QString description;
    xwdtest::AnswerNextModal(
        [&](QWidget *w) {
            QAccessibleInterface *card = QAccessible::queryAccessibleInterface(w);
            description = card->text(QAccessible::Description);
            for (int i = 0; i < card->childCount(); ++i)
                if (!card->child(i)->state().invisible)
                    read << card->child(i)->text(QAccessible::Name);
            w->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
        },
        kPatienceMs);
    xwdtest::Child<QToolButton>(*form_, "ScoreBtn")->click();
    EXPECT_EQ(read, QStringList({"Score card", "CONGRATULATIONS!", "(but you cheated)",
                                 "Show Errors", "Start Over", "Recycle Bin", "Cancel"}));
    EXPECT_EQ(description, "CONGRATULATIONS! (but you cheated)");
}

TEST_F(AccessibleNames, DialogsNameEveryControl) {
    OpenPuzzle();
    PreferencesDialog prefs(form_);
    EXPECT_EQ(Unnamed(Controls(&prefs)), "");
    // A caption that describes a field is its buddy.
    EXPECT_EQ(xwdtest::Child<QLabel>(prefs, "Label4")->buddy(),
              xwdtest::Child<QLineEdit>(prefs, "DictEdit"));
    EXPECT_EQ(xwdtest::Child<QLabel>(prefs, "Label8")->buddy(),
              xwdtest::Child<QLineEdit>(prefs, "ThesEdit"));
    EXPECT_EQ(Name(xwdtest::Child<QPushButton>(prefs, "DictBtn")),
              "Browse for the dictionary program");

    FontDialog font(form_);
    EXPECT_EQ(Unnamed(Controls(&font)), "");

    ToolFileDialog chooser(form_, ToolFileDialog::Dictionary, env_.root());
    chooser.show();
    EXPECT_EQ(Unnamed(Controls(&chooser)), "");

    // The colour chooser from the keyboard: Red is the second cell of the
    // third row.
    QWidget *colors = xwdtest::Child<QWidget>(prefs, "ColorGrid1");
    ASSERT_NE(colors, nullptr);
    QTest::keyClick(colors, Qt::Key_Right);
    QTest::keyClick(colors, Qt::Key_Down);
    QTest::keyClick(colors, Qt::Key_Down);
    QTest::keyClick(colors, Qt::Key_Space);
    EXPECT_EQ(prefs.BlankColor, clRed);
    EXPECT_TRUE(colors->accessibleDescription().startsWith("Red."));
    QTest::keyClick(colors, Qt::Key_Up);
    QTest::keyClick(colors, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(prefs.FilledColor, clPurple);

    // The logo window.
    EXPECT_FALSE(Name(xwdtest::Child<QFrame>(*form_, "LogoPanel")).isEmpty());
    EXPECT_FALSE(Name(xwdtest::Child<QLabel>(*form_, "LogoImage")).isEmpty());
}

TEST_F(AccessibleNames, KeysGoBetweenTheGridAndTheClueList) {
    OpenPuzzle();
    QListWidget *list = form_->ShownClues()->findChild<QListWidget *>("ClueList");
    // Ctrl+Tab (the child area's own key) from the grid to the clue list.
    Grid()->setFocus();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return Grid()->hasFocus(); }));
    QTest::keyPress(Grid(), Qt::Key_Control);
    QTest::keyClick(Grid(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    EXPECT_TRUE(xwdtest::WaitFor([&] { return list->hasFocus(); }));

    // The 5 by 5 grid of WritePuzzle: 1 Across CAT is filled, so Ctrl+G takes
    // the first word with an empty square.
    for (int x = 1; x <= 3; ++x)
        Doc().SetEntry(x, 1, Doc().Record().Sol(x, 1));
    list->setFocus();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return list->hasFocus(); }));
    QTest::keyClick(list, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(Grid()->hasFocus());
    EXPECT_EQ(Grid()->CurrentWord(), xwd::Down);
    EXPECT_EQ(Grid()->Selection().Square, (xwd::Square{1, 1}));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_FALSE(xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->text().isEmpty());

    // With a word selected Ctrl+G keeps it.
    Grid()->SelectSquare(2 * Side(), 2 * Side(), Qt::LeftButton);
    const auto before = Grid()->Selection();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(Grid()->hasFocus());
    EXPECT_EQ(Grid()->Selection().Square, before.Square);

    // Enter in the list takes the list's clue into the grid.
    list->setFocus();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return list->hasFocus(); }));
    form_->ShownClues()->SelectEntry(0);
    Grid()->SelectWord({}, xwd::None);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(Grid()->hasFocus());
    EXPECT_EQ(Grid()->CurrentWord(), xwd::Across);
    EXPECT_EQ(Grid()->Selection().Square, (xwd::Square{1, 1}));
}

// The picture the grid window shows now, once Qt has handled what is queued.
QImage Shown(GridWindow *grid) {
    QCoreApplication::processEvents();
    return grid->CanvasImage().copy();
}

TEST_F(AccessibleNames, CtrlPlusRevealsTheRestOfTheWordFromAnywhere) {
    OpenPuzzle();
    QListWidget *list = form_->ShownClues()->findChild<QListWidget *>("ClueList");
    const PuzzleRecord &rec = Doc().Record();
    // From the grid, on the second square of 1 Across (CAT).
    Grid()->SelectSquare(Side(), 0, Qt::LeftButton);
    Grid()->setFocus();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return Grid()->hasFocus(); }));
    QTest::keyClick(Grid(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_TRUE(xwdtest::WaitFor([&] { return !Grid()->HasSelection(); }, kPatienceMs));
    EXPECT_EQ(rec.Entry(1, 1), 0);
    EXPECT_EQ(rec.Entry(2, 1), 'A');
    EXPECT_EQ(rec.Entry(3, 1), 'T');
    EXPECT_TRUE(Doc().HelpTaken());

    // From the clue list: 1 Down (COW) chosen there.
    form_->ShownClues()->SelectEntry(1);
    Grid()->SelectWord({1, 1}, xwd::Down);
    list->setFocus();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return list->hasFocus(); }));
    QTest::keyClick(list, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_TRUE(xwdtest::WaitFor([&] { return !Grid()->HasSelection(); }, kPatienceMs));
    EXPECT_EQ(rec.Entry(1, 1), 'C');
    EXPECT_EQ(rec.Entry(1, 2), 'O');
    EXPECT_EQ(rec.Entry(1, 3), 'W');
}

TEST_F(AccessibleNames, F8ShowsTheAnswersWhileItIsHeld) {
    OpenPuzzle();
    auto *cheat = xwdtest::Child<QToolButton>(*form_, "CheatBtn");
    Doc().SetEntry(1, 1, 'X');
    Grid()->SelectSquare(0, 2 * Side(), Qt::LeftButton);
    Grid()->Repaint();
    Grid()->setFocus();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return Grid()->hasFocus(); }));
    const QImage before = Shown(Grid());
    // What the held button draws.
    QTest::mousePress(cheat, Qt::LeftButton);
    const QImage answers = Shown(Grid());
    QTest::mouseRelease(cheat, Qt::LeftButton);
    ASSERT_NE(answers, before);
    ASSERT_EQ(Shown(Grid()), before);
    xwdtest::DocumentAccess::SetHelpTaken(Doc(), false);

    QTest::keyPress(Grid(), Qt::Key_F8);
    EXPECT_EQ(Shown(Grid()), answers);
    EXPECT_TRUE(Doc().HelpTaken());
    // The key's auto-repeat keeps them.
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier, QString(), true);
    QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Grid(), &repeatUp);
    QApplication::sendEvent(Grid(), &repeatDown);
    EXPECT_EQ(Shown(Grid()), answers);
    QTest::keyRelease(Grid(), Qt::Key_F8);
    EXPECT_EQ(Shown(Grid()), before);
    EXPECT_EQ(Doc().Record().Entry(1, 1), 'X');
    EXPECT_EQ(Grid()->CurrentWord(), xwd::Across);

    // From the clue list too; leaving the window lets the key go.
    QListWidget *list = form_->ShownClues()->findChild<QListWidget *>("ClueList");
    list->setFocus();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return list->hasFocus(); }));
    QTest::keyPress(list, Qt::Key_F8);
    EXPECT_EQ(Shown(Grid()), answers);
    QEvent leave(QEvent::WindowDeactivate);
    QApplication::sendEvent(form_, &leave);
    EXPECT_EQ(Shown(Grid()), before);
    QTest::keyRelease(list, Qt::Key_F8);
    EXPECT_EQ(Shown(Grid()), before);

    // Held with the mouse and the key, the answers stay until both let go.
    QTest::mousePress(cheat, Qt::LeftButton);
    QTest::keyPress(Grid(), Qt::Key_F8);
    QTest::mouseRelease(cheat, Qt::LeftButton);
    EXPECT_EQ(Shown(Grid()), answers);
    QTest::keyRelease(Grid(), Qt::Key_F8);
    EXPECT_EQ(Shown(Grid()), before);

    // Not while the button is disabled.
    cheat->defaultAction()->setEnabled(false);
    QTest::keyClick(Grid(), Qt::Key_F8);
    QTest::keyPress(Grid(), Qt::Key_F8);
    EXPECT_EQ(Shown(Grid()), before);
    QTest::keyRelease(Grid(), Qt::Key_F8);
}

TEST_F(AccessibleNames, CtrlTPausesAndStartsTheShownClock) {
    OpenPuzzle();
    GameClock &clock = Clock();
    const ProgramTimer *ticker = xwdtest::Child<ProgramTimer>(clock, "Timer1");
    ASSERT_NE(ticker, nullptr);
    Grid()->setFocus();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return Grid()->hasFocus(); }));
    ASSERT_TRUE(clock.isHidden());
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ticker->isActive()) << "the hidden clock keeps running";

    xwdtest::Child<QToolButton>(*form_, "ClockBtn")->click();
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(xwdtest::WaitFor([&] { return !ticker->isActive(); }, kPatienceMs));
    EXPECT_EQ(Name(xwdtest::Child<QToolButton>(clock, "PauseBtn")), "Start clock");
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(xwdtest::WaitFor([&] { return ticker->isActive(); }, kPatienceMs));
    EXPECT_EQ(Name(xwdtest::Child<QToolButton>(clock, "PauseBtn")), "Pause clock");
}

// A key of the main window does one thing: the menus' keys, the buttons',
// the window's own shortcuts, the held key and Qt's keys of the child
// windows (each child window's menu has the same ones) are all different.
TEST_F(AccessibleNames, NoTwoCommandsShareAKey) {
    OpenPuzzle();
    xwdtest::Child<QToolButton>(*form_, "ClockBtn")->click();
    std::map<QString, QString> owner;
    const auto add = [&](const QKeySequence &key, const QString &who) {
        if (key.isEmpty())
            return;
        const auto [it, fresh] = owner.emplace(key.toString(), who);
        EXPECT_TRUE(fresh || it->second == who)
            << key.toString().toStdString() << ": " << who.toStdString() << " and "
            << it->second.toStdString();
    };
    // The score card is a window of its own, with its own keys.
    const auto inMain = [&](QObject *o) {
        for (; o; o = o->parent())
            if (o == form_->findChild<ScoreCard *>())
                return false;
        return true;
    };
    for (QAction *a : form_->findChildren<QAction *>())
        if (inMain(a))
            for (const QKeySequence &k : a->shortcuts())
                add(k, a->objectName().isEmpty() ? QStringLiteral("a child window's menu")
                                                 : a->objectName());
    for (QAbstractButton *b : form_->findChildren<QAbstractButton *>())
        if (inMain(b))
            add(b->shortcut(), b->objectName());
    for (QShortcut *s : form_->findChildren<QShortcut *>())
        add(s->key(), s->objectName());
    add(QKeySequence(Qt::Key_F8), QStringLiteral("CheatBtn, held"));
    add(QKeySequence(Qt::CTRL | Qt::Key_Tab), QStringLiteral("the child area"));
    EXPECT_EQ(owner.at(QStringLiteral("Ctrl++")), "WordBtn");
    EXPECT_EQ(owner.at(QStringLiteral("Ctrl+T")), "PauseBtn");
    EXPECT_EQ(owner.at(QStringLiteral("Ctrl+G")), "EnterGridKey");
}

} // namespace
