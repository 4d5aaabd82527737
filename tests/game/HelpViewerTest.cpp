// The Help menu: each command opens the help viewer at its page, closing the
// game closes the viewer, a missing help file is named in a message, and the
// help engine is loaded only when help is first asked for.
#include "ToolsSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>

namespace {

class HelpCommands : public ToolsWindowTest {
protected:
    // Only a visible top-level widget counts, so a viewer that exists but has been closed or
    // hidden gives null, just like one never created.
    static QWidget *Viewer() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("HelpViewer") && w->isVisible())
                return w;
        return nullptr;
    }
    // Finds a child of the open viewer by object name and type. The result is null when no viewer
    // is visible or when no child of that type bears the name.
    template <class T> static T *Part(const char *name) {
        QWidget *viewer = Viewer();
        return viewer ? viewer->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    static QString PageShown() {
        auto *page = Part<QTextBrowser>("HelpPage");
        return page ? page->source().fileName() : QString();
    }
    static QWidget *CurrentTab() {
        auto *tabs = Part<QTabWidget>("HelpTabs");
        return tabs ? tabs->currentWidget() : nullptr;
    }
};

TEST_F(HelpCommands, EachCommandOpensTheViewerAtItsPage) {
    StartWithTools();
    form_->Help2->trigger();
    ASSERT_TRUE(xwdtest::WaitFor([] { return PageShown() == "index.html"; }, 10000));
    EXPECT_EQ(CurrentTab()->objectName(), QStringLiteral("HelpContents"));

    // The viewer is moved off the state the first command left: another page and a half-typed
    // keyword. The index command must then clear the keyword and switch tabs, yet leave keys.html
    // showing.
    Part<QTextBrowser>("HelpPage")
        ->setSource(QUrl(QStringLiteral("qthelp://wordlatch5game.help/help/keys.html")));
    Part<QLineEdit>("HelpKeyword")->setText(QStringLiteral("prin"));
    form_->KeywordIndex1->trigger();
    EXPECT_EQ(CurrentTab()->objectName(), QStringLiteral("HelpIndexPage"));
    EXPECT_EQ(Part<QLineEdit>("HelpKeyword")->text(), QString());
    auto *index = Part<QAbstractItemView>("HelpIndex");
    ASSERT_NE(index, nullptr);
    // The whole index, every keyword listed, once it is built.
    EXPECT_TRUE(xwdtest::WaitFor([&] { return index->model()->rowCount() > 30; }, 10000));
    EXPECT_EQ(PageShown(), QStringLiteral("keys.html"));

    form_->WantMore1->trigger();
    EXPECT_EQ(PageShown(), QStringLiteral("wantmore.html"));
    // Counts hidden widgets too, unlike Viewer(), so a second viewer made by a later command would
    // be noticed even if it were not on screen.
    const QWidgetList tops = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(tops.begin(), tops.end(),
                            [](QWidget *w) { return w->objectName() == "HelpViewer"; }),
              1);
}

TEST_F(HelpCommands, ClosingTheGameClosesTheViewer) {
    StartWithTools();
    form_->WantMore1->trigger();
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(PageShown(), QStringLiteral("wantmore.html"));
    EXPECT_TRUE(form_->close());
    EXPECT_EQ(Viewer(), nullptr);
}

TEST_F(HelpCommands, MissingHelpFileIsNamedAndTheGameGoesOn) {
    // The two folders fail at different steps. In the first the .qhc collection is absent; in the
    // second it is there but the .qch file is not, and the message must name that one.
    const QString empty = env_.path("empty");
    const QString half = env_.path("half");
    QDir().mkpath(empty);
    QDir().mkpath(half);
    // The collection without the pages it names.
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/../src/wordlatch5game.qhc"),
                            half + "/wordlatch5game.qhc"));
    const struct {
        QString folder;
        QString message;
    } cases[] = {
        {empty, "The help file " + empty + "/wordlatch5game.qhc was not found."},
        {half, "The help file " + half + "/wordlatch5game.qch was not found."},
    };
    StartWithTools();
    // Two folders times three commands gives six runs, each with its own box, so every command
    // must report the missing file anew.
    for (const auto &c : cases) {
        SetHelpFileFolders({c.folder});
        for (QAction *command : {form_->Help2, form_->KeywordIndex1, form_->WantMore1}) {
            SCOPED_TRACE(command->objectName().toStdString() + " " + c.folder.toStdString());
            Box box;
            // The answer is set up before the command is triggered, because the message comes as a
            // result of it.
            AnswerBox(box);
            command->trigger();
            ASSERT_TRUE(xwdtest::WaitFor([&] { return box.seen; }));
            EXPECT_EQ(box.text, c.message);
            EXPECT_EQ(Viewer(), nullptr);
        }
    }
    SetHelpFileFolders({});
    EXPECT_TRUE(form_->isVisible());
    // The same process has now failed six times, so a viewer here shows that a failed attempt is
    // not remembered.
    form_->Help2->trigger();
    EXPECT_NE(Viewer(), nullptr);
}

// Start-up stays free of the help engine: it is mapped into the process only
// by the first help command. Runs in a fresh process of its own.
TEST_F(HelpCommands, HelpEngineLoadsOnTheFirstHelpCommand) {
    // The first pass starts this same test in a child process with the variable set and expects
    // exit code 0; the child skips this branch and does the real checks. A library loaded by an
    // earlier test stays out of the child's memory map.
    if (!qEnvironmentVariableIsSet("XWD_HELP_FRESH_PROCESS")) {
        QProcessEnvironment extra;
        extra.insert("XWD_HELP_FRESH_PROCESS", "1");
        EXPECT_EQ(xwdtest::RunTestInChild(CurrentTestName(), extra), 0);
        return;
    }
    // Looks for the library in the process's own memory map. An unreadable map also gives false,
    // but then the last expectation, which wants true, fails.
    const auto helpMapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Help");
    };
    StartWithTools();
    EXPECT_FALSE(HelpModuleLoaded());
    EXPECT_FALSE(helpMapped());
    form_->Help2->trigger();
    EXPECT_TRUE(HelpModuleLoaded());
    EXPECT_TRUE(helpMapped());
}

} // namespace
