// Start-up: the logo window, the command line, the book unpacking, the cursors.
#include "MainSupport.h"

#include "app/Application.h"
#include "platform/Errors.h"
#include "platform/ScreenCursors.h"
#include "platform/Settings.h"
#include "widgets/ShadowLabel.h"

#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QToolButton>

using namespace xwd;

namespace {

struct ButtonState {
    const char *name;
    int left;
    bool visible;
    bool enabled;     // in this state
    const char *hint; // shown while enabled
};

void ExpectButtons(const MainWindow &form, std::initializer_list<ButtonState> rows) {
    for (const ButtonState &b : rows) {
        SCOPED_TRACE(b.name);
        auto *w = form.findChild<QWidget *>(QLatin1String(b.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->x(), b.left);
        EXPECT_EQ(w->isVisibleTo(xwdtest::Child<QFrame>(form, "ToolBar1")), b.visible);
        if (auto *button = qobject_cast<QToolButton *>(w)) {
            EXPECT_EQ(button->size(), QSize(25, 26));
            EXPECT_TRUE(button->autoRaise());
            EXPECT_EQ(button->isEnabled(), b.enabled);
            EXPECT_EQ(button->toolTip(), b.enabled ? QString::fromUtf8(b.hint) : QString());
        } else {
            EXPECT_EQ(w->size(), QSize(4, 20));
            EXPECT_EQ(w->y(), 5);
        }
    }
}

} // namespace

TEST_F(MainWindowTest, StartsAsFixedLogoWindowWithShortToolbar) {
    Start();
    EXPECT_TRUE(ClientIs(QSize(421, 338))) << Client().width() << "x" << Client().height();
    EXPECT_EQ(form_->minimumSize(), form_->size());
    EXPECT_EQ(form_->maximumSize(), form_->size());
    EXPECT_FALSE(form_->isMaximized());
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Wordlatch 5 Game Edition"));
    EXPECT_EQ(xwdtest::Child<QFrame>(*form_, "ToolBar1")->geometry(), QRect(0, 0, 421, 30));
    EXPECT_EQ(xwdtest::Child<QFrame>(*form_, "LogoPanel")->geometry(), QRect(2, 33, 417, 304));
    EXPECT_TRUE(xwdtest::Child<QFrame>(*form_, "LogoPanel")->isVisible());
    EXPECT_FALSE(xwdtest::Child<QLabel>(*form_, "LogoImage")->pixmap().isNull());
    EXPECT_FALSE(xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->isVisible());
    EXPECT_FALSE(xwdtest::Child<QProgressBar>(*form_, "ProgBar")->isVisible());
    ExpectButtons(*form_, {{"OpenBtn", 2, true, true, "Solve a puzzle"},
                           {"Sep1", 30, true, false, ""},
                           {"DictBtn", 35, true, false, "Open dictionary"},
                           {"Sep3", 63, true, false, ""},
                           {"ExitBtn", 68, true, true, "Exit Wordlatch"},
                           {"SaveBtn", 27, false, false, "Save this puzzle"},
                           {"LetterBtn", 60, false, false, "Solve letter"},
                           {"WordBtn", 85, false, false, "Solve word"},
                           {"CheatBtn", 110, false, false, "Show puzzle answers"},
                           {"ScoreBtn", 135, false, false, "Score puzzle solution"},
                           {"Sep2", 163, false, false, ""},
                           {"ClockBtn", 168, false, true, "Show clock"},
                           {"PrintBtn", 193, false, false, "Print crossword"}});
    for (QAction *a :
         {xwdtest::Child<QAction>(*form_, "N4"), xwdtest::Child<QAction>(*form_, "History1"),
          xwdtest::Child<QAction>(*form_, "History2"), xwdtest::Child<QAction>(*form_, "History3")})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_EQ(Game().Sounds().Mode, 1);
    EXPECT_TRUE(Doc().Path().isEmpty());
}

TEST_F(MainWindowTest, MenusHoldEveryCommandInItsInitialState) {
    Create();
    struct Item {
        const char *menu, *name, *caption;
        QKeySequence shortcut;
        bool enabled; // hidden items count as disabled
    };
    const Item items[] = {
        {"Puzzle1", "Solve1", "&Solve...", {}, true},
        {"Puzzle1", "N1", "", {}, true},
        {"Puzzle1", "Save1", "Sa&ve", QKeySequence("Ctrl+S"), false},
        {"Puzzle1", "N2", "", {}, true},
        {"Puzzle1", "Print1", "&Print...", QKeySequence("Ctrl+P"), false},
        {"Puzzle1", "PrinterSetup1", "P&rinter Setup...", {}, true},
        {"Puzzle1", "N4", "", {}, false},
        {"Puzzle1", "History1", "&1 PUZZLE1", {}, false},
        {"Puzzle1", "History2", "&2 PUZZLE2", {}, false},
        {"Puzzle1", "History3", "&3 PUZZLE3", {}, false},
        {"Puzzle1", "N3", "", {}, true},
        {"Puzzle1", "Exit1", "E&xit", QKeySequence("Ctrl+X"), true},
        {"Options1", "ScorePuzzle1", "&Score Puzzle", {}, false},
        {"Options1", "Clock1", "Show &Clock...", {}, false},
        {"Options1", "ReverttoSaved1", "&Revert to Saved", {}, false},
        {"Options1", "N7", "", {}, true},
        {"Options1", "SwapMouse1", "Swap &Mouse", {}, true},
        {"Options1", "N5", "", {}, true},
        {"Options1", "AutoArrange1", "&Auto Arrange", QKeySequence("F9"), false},
        {"Options1", "Preferences1", "&Preferences...", {}, true},
        {"Options1", "N8", "", {}, true},
        {"Options1", "ClueNumbers1", "Clue &Numbers", {}, true},
        {"Tools1", "Dictionary1", "&Dictionary...", QKeySequence("Ctrl+D"), true},
        {"Tools1", "Thesaurus1", "&Thesaurus...", {}, true},
        {"Help1", "Help2", "&Contents", QKeySequence("F1"), true},
        {"Help1", "KeywordIndex1", "&Keyword Index", {}, true},
        {"Help1", "WantMore1", "&Want More?", {}, true},
        {"Help1", "N6", "", {}, true},
        {"Help1", "About1", "&About...", {}, true},
    };
    const QStringList menus = {"&Puzzle", "&Options ", "&Tools", "&Help"};
    QStringList titles;
    for (QAction *m : form_->menuBar()->actions())
        titles << m->text();
    EXPECT_EQ(titles, menus);
    QString lastMenu;
    int position = 0;
    for (const Item &it : items) {
        SCOPED_TRACE(it.name);
        auto *menu = form_->findChild<QMenu *>(QLatin1String(it.menu));
        ASSERT_NE(menu, nullptr);
        position = lastMenu == it.menu ? position + 1 : 0;
        lastMenu = QLatin1String(it.menu);
        ASSERT_LT(position, menu->actions().size());
        QAction *a = menu->actions().at(position);
        EXPECT_EQ(a->objectName(), QLatin1String(it.name));
        const bool separator = it.name[0] == 'N' && it.name[1] <= '9';
        EXPECT_EQ(a->isSeparator(), separator);
        EXPECT_EQ(a->text(), QString::fromUtf8(it.caption));
        EXPECT_EQ(a->shortcut(), it.shortcut);
        EXPECT_EQ(a->isEnabled(), it.enabled);
    }
    EXPECT_EQ(xwdtest::Child<QMenu>(*form_, "Puzzle1")
                  ->actions()
                  .indexOf(xwdtest::Child<QAction>(*form_, "History1")),
              7);
    EXPECT_FALSE(xwdtest::Child<QAction>(*form_, "History1")->icon().isNull());
}

TEST_F(MainWindowTest, StartupReadsMenuSettings) {
    struct Case {
        const char *dictPath, *thesPath;
        int mouseDir, playSounds;
        bool dictOn, thesOn;
        int picture, soundMode;
    } cases[] = {
        {"", "", 1, 1, false, false, 1, 1},
        {"/usr/bin/dict", "", 2, 0, true, false, 2, 0},
        {"", "/usr/bin/thes", 7, 2, false, true, 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dictPath);
        xwdtest::TempEnv env;
        WriteSetting("DictPath", c.dictPath);
        WriteSetting("ThesPath", c.thesPath);
        WriteSetting("MouseDir", c.mouseDir);
        WriteSetting("PlaySounds", c.playSounds);
        Start();
        EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Dictionary1")->isEnabled(), c.dictOn);
        EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Thesaurus1")->isEnabled(), c.thesOn);
        EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "DictBtn")->isEnabled(), c.dictOn);
        EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "DictBtn")->toolTip(),
                  c.dictOn ? QStringLiteral("Open dictionary") : QString());
        EXPECT_EQ(xwdtest::Child<QAction>(*form_, "SwapMouse1")->icon().cacheKey(),
                  form_->MenuPictures[c.picture].cacheKey());
        EXPECT_EQ(Game().Sounds().Mode, c.soundMode);
        TearDown();
    }
}

TEST_F(MainWindowTest, PuzzleArgumentOpensMaximisedSolvingLook) {
    WritePuzzle("sunday.xwd");
    Start({"sunday.xwd"}); // relative to the start folder
    EXPECT_TRUE(form_->isMaximized());
    EXPECT_EQ(Doc().Path(), env_.path("sunday.xwd"));
    EXPECT_EQ(ReadSetting("CurrentPuzzle", ""), env_.path("sunday.xwd"));
    EXPECT_FALSE(xwdtest::Child<QFrame>(*form_, "LogoPanel")->isVisible());
    EXPECT_TRUE(xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->isVisible());
    ExpectButtons(*form_, {{"OpenBtn", 2, true, true, "Solve a puzzle"},
                           {"SaveBtn", 27, true, true, "Save this puzzle"},
                           {"Sep1", 55, true, false, ""},
                           {"LetterBtn", 60, true, true, "Solve letter"},
                           {"WordBtn", 85, true, true, "Solve word"},
                           {"CheatBtn", 110, true, true, "Show puzzle answers"},
                           {"ScoreBtn", 135, true, true, "Score puzzle solution"},
                           {"Sep2", 163, true, false, ""},
                           {"ClockBtn", 168, true, true, "Show clock"},
                           {"PrintBtn", 193, true, true, "Print crossword"},
                           {"DictBtn", 218, true, false, "Open dictionary"},
                           {"Sep3", 246, true, false, ""},
                           {"ExitBtn", 251, true, true, "Exit Wordlatch"}});
    EXPECT_FALSE(xwdtest::Child<QProgressBar>(*form_, "ProgBar")->isVisible());
    for (QAction *a :
         {xwdtest::Child<QAction>(*form_, "Save1"), xwdtest::Child<QAction>(*form_, "Print1"),
          xwdtest::Child<QAction>(*form_, "ScorePuzzle1"),
          xwdtest::Child<QAction>(*form_, "ReverttoSaved1"),
          xwdtest::Child<QAction>(*form_, "Clock1"),
          xwdtest::Child<QAction>(*form_, "AutoArrange1")})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    ASSERT_NE(form_->ShownGrid(), nullptr);
    ASSERT_NE(form_->ShownClues(), nullptr);

    // The sizes taken at the opening are those of the maximised window's client.
    ASSERT_TRUE(FiguresMatchClient()) << Client().width() << "x" << Client().height() << " vs "
                                      << form_->MainClientWidth << "," << form_->GridAreaHeight;
    EXPECT_EQ(xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->geometry(),
              QRect(0, Client().height() - 20, Client().width(), 20));
    EXPECT_EQ(xwdtest::Child<QMdiArea>(*form_, "MdiArea")->background().color(),
              QColor(0, 192, 192));
}

TEST_F(MainWindowTest, ClueBarGoesToTheTopWhenCluesOnBottomIsZero) {
    WritePuzzle("a.xwd");
    WriteSetting("CluesOnBottom", 0);
    WriteSetting("BackgroundColor", 0x000080);
    Start({env_.path("a.xwd")});
    ASSERT_TRUE(xwdtest::WaitFor(
        [&] { return xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->y() == 30; }));
    EXPECT_GT(xwdtest::Child<QMdiArea>(*form_, "MdiArea")->y(),
              xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->y());
    EXPECT_EQ(xwdtest::Child<QMdiArea>(*form_, "MdiArea")->background().color(), QColor(128, 0, 0));
}

TEST_F(MainWindowTest, MissingPuzzleArgumentShowsErrorThenLogo) {
    Box box;
    AnswerBox(box);
    Start({"missing.xwd"});
    ASSERT_TRUE(xwdtest::WaitFor([&] { return box.seen; }));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, QStringLiteral("Puzzle not in Wordlatch format or is corrupt."));
    EXPECT_TRUE(ClientIs(QSize(421, 338)));
    EXPECT_FALSE(form_->isMaximized());
    EXPECT_TRUE(xwdtest::Child<QFrame>(*form_, "LogoPanel")->isVisible());
    EXPECT_TRUE(Doc().Path().isEmpty());
    EXPECT_FALSE(xwdtest::Child<QAction>(*form_, "Save1")->isEnabled());
    EXPECT_EQ(ReadSetting("CurrentPuzzle", "<none>"), QStringLiteral("<none>"));
}

// A game killed while it unpacked the book or saved leaves temporary files.
// The next start removes those whose process is gone, in the puzzles folder
// and in the folder of the puzzle it opens, and keeps a running game's and
// everything else. A save's temporary of Qt's naming, which may hold a whole
// save, goes to the trash once it is a day old.
TEST_F(MainWindowTest, TheStartRemovesWhatAKilledGameLeftAndKeepsARunningGamesFiles) {
    QProcess ended, running;
    ended.start("true", {});
    ASSERT_TRUE(ended.waitForStarted());
    const QByteArray dead = QByteArray::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    running.start("cat", {}); // runs until its input is closed
    ASSERT_TRUE(running.waitForStarted());
    const QByteArray live = QByteArray::number(running.processId());
    const QByteArray own = QByteArray::number(QCoreApplication::applicationPid());

    const QList<QByteArray> removed = {".wordlatch-new-" + dead + "-0",
                                       ".wordlatch-new-" + dead + "-17"};
    const QList<QByteArray> kept = {".wordlatch-new-" + live + "-0",
                                    ".wordlatch-new-" + own + "-1",
                                    ".wordlatch-new-" + dead + "-x",
                                    "Sunday.xwd.Qe4bZx", // a day old not yet
                                    "Lone.xwd.AbC12z",   // old, but beside no Lone.xwd
                                    "Sunday.xwd.bak",
                                    "Sunday.xwd",
                                    "notes.txt"};
    const QByteArray trashed = "Sunday.xwd.AbC12z";
    const QString folders[] = {env_.root(), env_.path("other")};
    QDir().mkpath(folders[1]);
    for (const QString &folder : folders)
        for (const QByteArray &name : removed + kept + QList<QByteArray>{trashed}) {
            const QString path = folder + '/' + QString::fromLatin1(name);
            procstest::WriteFile(path, name);
            if (name == trashed || name.startsWith("Lone")) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                          QFileDevice::FileModificationTime));
            }
        }
    // A folder of a temporary file's name is no temporary file.
    QDir().mkpath(env_.path(".wordlatch-new-" + QString::fromLatin1(dead) + "-5"));
    const QString puzzle = WritePuzzle("other/p.xwd");

    Start({puzzle});
    EXPECT_EQ(Doc().Path(), puzzle);
    for (const QString &folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        const QList<QByteArray> left = xwdtest::EntryBytes(folder);
        for (const QByteArray &name : removed + QList<QByteArray>{trashed})
            EXPECT_FALSE(left.contains(name)) << name.constData() << " is still there";
        for (const QByteArray &name : kept)
            EXPECT_TRUE(left.contains(name)) << name.constData() << " was removed";
    }
    EXPECT_TRUE(QFileInfo(env_.path(".wordlatch-new-" + QString::fromLatin1(dead) + "-5")).isDir());
    const QList<QByteArray> inTrash = xwdtest::EntryBytes(env_.dataHome() + "/Trash/files");
    EXPECT_EQ(inTrash.size(), 2);
    for (const QByteArray &name : inTrash)
        EXPECT_TRUE(name.startsWith(trashed)) << name.constData();
    running.closeWriteChannel();
    running.waitForFinished();
}

// The unpacking fails outside any command that catches it: its own text is
// shown in the default error box and the start-up goes on to the logo window.
TEST_F(MainWindowTest, FailedBookUnpackingIsShownAndStartupGoesOn) {
    procstest::WriteFile(env_.path("WordlatchPuzzles.book"), QByteArray(100, 'x'));
    QString expected;
    {
        PuzzleDocument probe;
        try {
            probe.UnpackPuzzleBook();
        } catch (const std::exception &e) {
            expected = QString::fromUtf8(e.what());
        }
    }
    ASSERT_FALSE(expected.isEmpty());
    Box box;
    AnswerBox(box);
    Start();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return box.seen; }));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, expected);
    EXPECT_TRUE(ClientIs(QSize(421, 338)));
    EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "ExitBtn")->x(), 68);
    EXPECT_EQ(ReadSetting("FirstTime", 0), 0);
    EXPECT_TRUE(QFile::exists(env_.path("WordlatchPuzzles.book")));
}

TEST_F(MainWindowTest, UnpacksTheBookOnlyWhileFirstTimeIsZero) {
    const PuzzleRecord rec = xwd::MakePuzzle({"AB", "CD"});
    for (int firstTime : {0, 1}) {
        SCOPED_TRACE(firstTime);
        xwdtest::TempEnv env;
        WriteSetting("FirstTime", firstTime);
        procstest::WriteFile(env.path("WordlatchPuzzles.book"), procstest::Bytes(rec));
        procstest::WriteFile(env.path("WordlatchPuzzles.list"), "one.xwd\n");
        Start();
        EXPECT_EQ(QFile::exists(env.path("one.xwd")), firstTime == 0);
        EXPECT_EQ(QFile::exists(env.path("WordlatchPuzzles.book")), firstTime != 0);
        TearDown();
    }
}

// The book is unpacked before the command line is looked at, so the first
// start can open one of the book's puzzles.
TEST_F(MainWindowTest, FirstStartOpensAPuzzleOfTheBookNamedOnTheCommandLine) {
    const PuzzleRecord rec = xwd::MakePuzzle({"AB", "CD"}, {}, "Ann|0");
    procstest::WriteFile(env_.path("WordlatchPuzzles.book"), procstest::Bytes(rec));
    procstest::WriteFile(env_.path("WordlatchPuzzles.list"), "Sunday.xwd\n");
    Start({"Sunday.xwd"});
    EXPECT_TRUE(form_->isMaximized());
    EXPECT_EQ(Doc().Path(), env_.path("Sunday.xwd"));
    EXPECT_EQ(procstest::Bytes(Doc().Record()), procstest::Bytes(rec));
    EXPECT_EQ(ReadSetting("FirstTime", 0), 1);
}

// A first start in a folder that already holds one of the book's puzzles with
// the player's letters in it: that file stays byte for byte, the others come.
TEST_F(MainWindowTest, FirstStartKeepsAPuzzleOfTheBookThatExistsAlready) {
    const PuzzleRecord mini = xwd::MakePuzzle({"AB", "CD"}, {}, "Ann|0");
    const PuzzleRecord sunday = xwd::MakePuzzle({"CAT", "O#A", "WET"}, {}, "Bo|0");
    procstest::WriteFile(env_.path("WordlatchPuzzles.book"),
                         procstest::Bytes(mini) + procstest::Bytes(sunday));
    procstest::WriteFile(env_.path("WordlatchPuzzles.list"), "Mini.xwd\nSunday.xwd\n");
    PuzzleRecord played = sunday;
    xwd::SetEntries(played, {"CA.", "O#.", "..T"});
    const QByteArray playedBytes = procstest::Bytes(played);
    procstest::WriteFile(env_.path("Sunday.xwd"), playedBytes);
    Start({"Sunday.xwd"});
    EXPECT_EQ(procstest::ReadFile(env_.path("Sunday.xwd")), playedBytes);
    EXPECT_EQ(procstest::ReadFile(env_.path("Mini.xwd")), procstest::Bytes(mini));
    EXPECT_EQ(procstest::Bytes(Doc().Record()), playedBytes) << "the player's puzzle opened";
    EXPECT_FALSE(QFile::exists(env_.path("WordlatchPuzzles.book")));
    EXPECT_EQ(ReadSetting("FirstTime", 0), 1);
}

TEST_F(MainWindowTest, InstallsThePencilAndHandCursors) {
    Create();
    struct {
        int id;
        QPoint hotSpot;
    } cases[] = {{2, {2, 29}}, {3, {11, 1}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const QCursor cursor = Game().Cursors().Cursor(c.id);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
    }
    EXPECT_EQ(Game().Cursors().Cursor(9).shape(), Qt::ArrowCursor);
}

// A failure no command caught ends that command only. Its box has no cue,
// even with sounds on: only the program's own error boxes play one.
TEST_F(MainWindowTest, UncaughtFailureIsShownWithItsOwnTextAndTheProgramGoesOn) {
    Create();
    ASSERT_EQ(Game().Sounds().Mode, 1);
    QStringList clips;
    Game().Sounds().Player().SetObserver([&](const QString &name) { clips << name; });
    Box box;
    AnswerBox(box);
    bool after = false;
    RunCommand([] { throw GameError("The printer is on fire"); });
    after = true;
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, QStringLiteral("The printer is on fire"));
    EXPECT_TRUE(after);
    EXPECT_TRUE(clips.isEmpty()) << clips.join(',').toStdString();
}

// The real program: it starts, shows its window and ends with exit code 0.
TEST(GameProgram, StartsAndEndsCleanly) {
    const QString program = QStringLiteral(XWD_TEST_DATA_DIR "/../src/wordlatch5game");
    if (!QFile::exists(program))
        GTEST_SKIP() << "the game is not built";
    xwdtest::TempEnv env;
    QProcess game;
    QProcessEnvironment vars = QProcessEnvironment::systemEnvironment();
    vars.insert("XWD_STARTUP_PROBE", "1");
    vars.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(vars);
    game.setWorkingDirectory(env.root());
    game.start(program, {});
    ASSERT_TRUE(game.waitForFinished(20000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_TRUE(game.readAllStandardOutput().startsWith("first-paint-ns "));
}
