// The Help menu: each command opens the help viewer at its page, closing the
// game closes the viewer, a missing help file is named in a message, and the
// help engine is loaded only when help is first asked for.
#include "ToolsSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

// Stands in for the desktop's opener of addresses: records what it is asked
// to open, for the life of the object.
class TDesktopOpener : public QObject {
    Q_OBJECT
public:
    // setUrlHandler finds the slot by its name, so "Open" must stay a slot taking one QUrl.
    TDesktopOpener() {
        for (const char *scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    // The handlers are registered for the whole process, so without this a later test's addresses
    // would still be routed to this object.
    ~TDesktopOpener() override {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QStringList Opened;
public slots:
    void Open(const QUrl &url) { Opened << url.toString(); }

private:
    // qthelp and file are caught too, although the viewer should keep them to itself: a link
    // wrongly passed on is then recorded here instead of reaching the real desktop.
    static constexpr const char *kSchemes[] = {"qthelp", "http", "https", "mailto", "file"};
};

// The helpers look the viewer up afresh on each call and give null or an empty string while none
// is visible, so a test can poll them before the viewer opens and after it has closed.
class HelpCommands : public ToolsWindowTest {
protected:
    // A hidden viewer counts as none.
    static QWidget *Viewer() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("HelpViewer") && w->isVisible())
                return w;
        return nullptr;
    }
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
    xwdtest::Child<QAction>(*form_, "Help2")->trigger();
    ASSERT_TRUE(xwdtest::WaitFor([] { return PageShown() == "index.html"; }, 10000));
    EXPECT_EQ(CurrentTab()->objectName(), QStringLiteral("HelpContents"));

    // Leave the start page and type half a keyword first, so the next command shows what it
    // changes: it must empty the field and go to the index tab, yet keep keys.html on show.
    Part<QTextBrowser>("HelpPage")
        ->setSource(QUrl(QStringLiteral("qthelp://wordlatch5game.help/help/keys.html")));
    Part<QLineEdit>("HelpKeyword")->setText(QStringLiteral("prin"));
    xwdtest::Child<QAction>(*form_, "KeywordIndex1")->trigger();
    EXPECT_EQ(CurrentTab()->objectName(), QStringLiteral("HelpIndexPage"));
    EXPECT_EQ(Part<QLineEdit>("HelpKeyword")->text(), QString());
    auto *index = Part<QAbstractItemView>("HelpIndex");
    ASSERT_NE(index, nullptr);
    // The whole index, every keyword listed, once it is built.
    EXPECT_TRUE(xwdtest::WaitFor([&] { return index->model()->rowCount() > 30; }, 10000));
    EXPECT_EQ(PageShown(), QStringLiteral("keys.html"));

    xwdtest::Child<QAction>(*form_, "WantMore1")->trigger();
    EXPECT_EQ(PageShown(), QStringLiteral("wantmore.html"));
    // Unlike Viewer(), this counts hidden windows as well, so a second viewer made by one of the
    // three commands would be noticed even if it were not on the screen.
    const QWidgetList tops = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(tops.begin(), tops.end(),
                            [](QWidget *w) { return w->objectName() == "HelpViewer"; }),
              1);
}

// A click on a link of a page, as the player makes it: on the middle of the
// link's text.
bool ClickLink(QTextBrowser *page, const QString &text) {
    // The search ignores case and takes the first match, so the link's text must not occur earlier
    // on the page. The result tells only that the text was found and clicked, not that a link
    // opened.
    const QTextCursor found = page->document()->find(text);
    if (found.isNull())
        return false;
    QTextCursor middle(page->document());
    // For a match from 10 to 15 this is position 12, well inside the link.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    // ensureCursorVisible scrolls to the browser's own cursor, so that is set first; cursorRect is
    // in viewport coordinates and is therefore read only after the scrolling.
    page->setTextCursor(middle);
    page->ensureCursorVisible();
    const QRect at = page->cursorRect(middle);
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, at.center() + QPoint(0, 1));
    return true;
}

TEST_F(HelpCommands, LinksOfAPageOpenInTheViewer) {
    TDesktopOpener desktop;
    StartWithTools();
    xwdtest::Child<QAction>(*form_, "Help2")->trigger();
    ASSERT_TRUE(xwdtest::WaitFor([] { return PageShown() == "index.html"; }, 10000));
    auto *page = Part<QTextBrowser>("HelpPage");
    const struct {
        const char *from, *link, *to;
    } cases[] = {
        {"index.html", "Hints", "hints.html"},
        {"index.html", "Dictionary and thesaurus", "tools.html"},
        {"preferences.html", "dictionary and thesaurus", "tools.html"},
    };
    // Each case loads its own starting page, so it does not depend on where the click before it
    // led.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        page->setSource(QUrl(QStringLiteral("qthelp://wordlatch5game.help/help/") + c.from));
        ASSERT_EQ(PageShown(), QLatin1String(c.from));
        ASSERT_TRUE(ClickLink(page, c.link));
        EXPECT_TRUE(xwdtest::WaitFor([&] { return PageShown() == QLatin1String(c.to); }))
            << "the page shown is " << PageShown().toStdString();
    }
    // The clicks on links between help pages must not have reached the desktop. Joined into one
    // string, a failure prints the addresses.
    EXPECT_EQ(desktop.Opened.join(' ').toStdString(), "");

    // Only addresses of the web and of mail go to the desktop.
    page->setHtml(QStringLiteral("<p><a href=\"https://example.org/more\">web page</a></p>"
                                 "<p><a href=\"mailto:help@example.org\">mail</a></p>"
                                 "<p><a href=\"file:///etc/passwd\">local file</a></p>"));
    // The local file comes last, so the page is still there for the first two clicks whatever that
    // one does.
    for (const char *link : {"web page", "mail", "local file"})
        ASSERT_TRUE(ClickLink(page, QLatin1String(link)));
    EXPECT_EQ(desktop.Opened.join(' ').toStdString(),
              "https://example.org/more mailto:help@example.org");
    EXPECT_TRUE(page->toPlainText().contains("local file")) << "the page was replaced";
}

TEST_F(HelpCommands, ASingleClickOnATopicOfTheContentsShowsIt) {
    StartWithTools();
    xwdtest::Child<QAction>(*form_, "Help2")->trigger();
    ASSERT_TRUE(xwdtest::WaitFor([] { return PageShown() == "index.html"; }, 10000));
    auto *contents = Part<QAbstractItemView>("HelpContents");
    ASSERT_NE(contents, nullptr);
    // The search starts at the first top-level row and descends into the children, stopping at one
    // hit, so the topic is found at any depth of the tree.
    const QModelIndexList found =
        contents->model()->match(contents->model()->index(0, 0), Qt::DisplayRole,
                                 QStringLiteral("Printing a puzzle"), 1, Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    // The item must be in view before its rectangle is taken, or the click would miss it.
    contents->scrollTo(found.constFirst());
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualRect(found.constFirst()).center());
    EXPECT_TRUE(xwdtest::WaitFor([] { return PageShown() == "printing.html"; }));
}

// F1 is Help > Contents, from anywhere in the main window.
TEST_F(HelpCommands, F1OpensTheContents) {
    Start(); // a window shown on the screen, which can become active
    EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Help2")->shortcut(), QKeySequence(Qt::Key_F1));
    form_->activateWindow();
    // A window's shortcut answers only while that window is active, so the key is sent after
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    QTest::keyClick(form_, Qt::Key_F1);
    EXPECT_TRUE(xwdtest::WaitFor([] { return PageShown() == "index.html"; }, 10000));
}

TEST_F(HelpCommands, ClosingTheGameClosesTheViewer) {
    StartWithTools();
    xwdtest::Child<QAction>(*form_, "WantMore1")->trigger();
    // Without a visible viewer here, the null after closing would prove nothing.
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(PageShown(), QStringLiteral("wantmore.html"));
    EXPECT_TRUE(form_->close());
    EXPECT_EQ(Viewer(), nullptr);
}

TEST_F(HelpCommands, MissingHelpFileIsNamedAndTheGameGoesOn) {
    const QString empty = env_.path("empty");
    const QString half = env_.path("half");
    QDir().mkpath(empty);
    QDir().mkpath(half);
    // The collection without the pages it names.
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/../src/wordlatch5game.qhc"),
                            half + "/wordlatch5game.qhc"));
    // Each message names the file that is missing: with the empty folder that is the .qhc, with
    // the other the .qch, since the .qhc is there.
    const struct {
        QString folder;
        QString message;
    } cases[] = {
        {empty, "The help file " + empty + "/wordlatch5game.qhc was not found."},
        {half, "The help file " + half + "/wordlatch5game.qch was not found."},
    };
    StartWithTools();
    for (const auto &c : cases) {
        Game().Help().SetFileFolders({c.folder});
        for (QAction *command : {xwdtest::Child<QAction>(*form_, "Help2"),
                                 xwdtest::Child<QAction>(*form_, "KeywordIndex1"),
                                 xwdtest::Child<QAction>(*form_, "WantMore1")}) {
            SCOPED_TRACE(command->objectName().toStdString() + " " + c.folder.toStdString());
            // Every command gets a new Box, set up before the trigger, so that a message from an
            // earlier command cannot satisfy the wait.
            Box box;
            AnswerBox(box);
            command->trigger();
            ASSERT_TRUE(xwdtest::WaitFor([&] { return box.seen; }));
            EXPECT_EQ(box.text, c.message);
            EXPECT_EQ(Viewer(), nullptr);
        }
    }
    // With the folders set back, the same running game must open the viewer: the six failures
    // before it must not stick.
    Game().Help().SetFileFolders({});
    EXPECT_TRUE(form_->isVisible());
    xwdtest::Child<QAction>(*form_, "Help2")->trigger();
    EXPECT_NE(Viewer(), nullptr);
}

// Start-up stays free of the help engine: it is mapped into the process only
// by the first help command. Runs in a fresh process of its own.
TEST_F(HelpCommands, HelpEngineLoadsOnTheFirstHelpCommand) {
    // Tests run earlier in this process may already have loaded the engine. The parent therefore
    // runs this same test in a child with the variable set; the variable also keeps the child from
    // starting another.
    if (!qEnvironmentVariableIsSet("XWD_HELP_FRESH_PROCESS")) {
        QProcessEnvironment extra;
        extra.insert("XWD_HELP_FRESH_PROCESS", "1");
        EXPECT_EQ(xwdtest::RunTestInChild(CurrentTestName(), extra), 0);
        return;
    }
    // Linux lists the libraries mapped into a process in this file. An unreadable file also gives
    // false, but then the check for true at the end fails.
    const auto helpMapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Help");
    };
    StartWithTools();
    EXPECT_FALSE(Game().Help().ModuleLoaded());
    EXPECT_FALSE(helpMapped());
    xwdtest::Child<QAction>(*form_, "Help2")->trigger();
    // Checked without waiting: the engine must be loaded by the time the command returns.
    EXPECT_TRUE(Game().Help().ModuleLoaded());
    EXPECT_TRUE(helpMapped());
}

} // namespace

#include "HelpViewerTest.moc"

using namespace xwd;
