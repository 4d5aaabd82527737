// The About box: its look, and the two machine figures filled afresh at each
// showing, the memory from a stand-in figure and the free resources from the
// kernel's memory figures or the built-in 80.
#include "ToolsSupport.h"
#include "XwdVersion.h"
#include "platform/SystemMetrics.h"
#include "tools/FreeResources.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

using namespace xwd;

namespace {

int freeFigure = 0;
int TestFreeResources(int which) { return which == 0 ? freeFigure : -1; }

class AboutBox : public ToolsWindowTest {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        ToolsWindowTest::TearDown();
    }
    // The box shows this memory figure from now on.
    void SetMemory(quint64 bytes) {
        Game().About().SetMemorySource([bytes] { return bytes; });
    }
    // Opens the box with the About command; returns its two figures as shown.
    QStringList ShowAbout() {
        QStringList shown;
        xwdtest::AnswerNextModal([&](QWidget *w) {
            auto *about = qobject_cast<xwd::AboutBox *>(w);
            ASSERT_NE(about, nullptr);
            shown << xwdtest::Child<QLabel>(*about, "PhysMem")->text()
                  << xwdtest::Child<QLabel>(*about, "FreeRes")->text();
            // A screen reader names each picture, not just "image".
            for (const QLabel *l : about->findChildren<QLabel *>()) {
                if (!l->pixmap().isNull()) {
                    EXPECT_FALSE(l->accessibleName().isEmpty()) << l->objectName().toStdString();
                }
            }
            EXPECT_EQ(xwdtest::Child<QLabel>(*about, "PhysMem")->geometry().right() + 1, 325);
            EXPECT_EQ(xwdtest::Child<QLabel>(*about, "FreeRes")->geometry().right() + 1, 325);
            xwdtest::Child<QPushButton>(*about, "BitBtn1")->click();
        });
        xwdtest::Child<QAction>(*form_, "About1")->trigger();
        return shown;
    }
};

TEST_F(AboutBox, EachShowingFillsBothFiguresAfresh) {
    StartWithTools();
    freeFigure = 37;
    Game().Resources().SetSource(TestFreeResources);
    // The machine's own memory until a figure is given.
    EXPECT_EQ(ShowAbout().value(0), xwd::AboutBox::MemoryFigure(PhysicalMemoryBytes()));
    SetMemory(536870912);
    EXPECT_EQ(ShowAbout(), QStringList({"524,288 KB", "37% Free"}));
    SetMemory(quint64(3) << 30);
    freeFigure = 5;
    EXPECT_EQ(ShowAbout(), QStringList({"3,145,728 KB", "5% Free"}));
    EXPECT_EQ(Game().About().result(), QDialog::Accepted);
}

TEST_F(AboutBox, MemoryFigureGroupsThousandsAndRounds) {
    const struct {
        quint64 bytes;
        QLocale locale;
        const char *shown;
    } cases[] = {
        {536870912, QLocale(QLocale::English, QLocale::UnitedStates), "524,288 KB"},
        {536870912, QLocale(QLocale::German, QLocale::Germany), "524.288 KB"},
        {536870912, QLocale::c(), "524,288 KB"},
        {1536, QLocale::c(), "2 KB"},
        {1535, QLocale::c(), "1 KB"},
        {1024000, QLocale::c(), "1,000 KB"},
        {0, QLocale::c(), " KB"},
    };
    for (const auto &c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(xwd::AboutBox::MemoryFigure(c.bytes), QLatin1String(c.shown))
            << c.bytes << " " << c.locale.name().toStdString();
    }
}

TEST_F(AboutBox, FreeResourcesFromTheMemoryShareOrTheBuiltIn80) {
    const QString meminfo = env_.path("meminfo");
    const struct {
        const char *content; // null: no file
        int percent;
    } cases[] = {
        {"MemTotal:        1000 kB\nMemFree:  10 kB\nMemAvailable:     250 kB\n", 25},
        {"MemTotal: 3 kB\nMemAvailable: 2 kB\n", 67},
        {nullptr, 80},
        {"MemTotal: 1000 kB\nMemFree: 10 kB\n", 80},
        {"MemTotal: 0 kB\nMemAvailable: 0 kB\n", 80},
        {"garbage", 80},
    };
    StartWithTools();
    SetMemory(536870912);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        QFile::remove(meminfo);
        if (c.content)
            procstest::WriteFile(meminfo, c.content);
        Game().Resources().ReadFrom(meminfo);
        EXPECT_EQ(Game().Resources().Percent(0), c.percent);
        EXPECT_EQ(ShowAbout().value(1), QStringLiteral("%1% Free").arg(c.percent));
    }
    FreeResources kernels;
    const int share = kernels.Percent(0);
    EXPECT_TRUE(share >= 0 && share <= 100) << share;
}

TEST_F(AboutBox, LooksAsDesigned) {
    StartWithTools();
    xwd::AboutBox &about = Game().About();
    EXPECT_EQ(about.findChild<QPushButton *>(QStringLiteral("BitBtn1")), nullptr)
        << "nothing made before it is needed";
    about.CreateControls();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Wordlatch Game Edition"));
    EXPECT_EQ(about.size(), QSize(339, 254));
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ((flags & Qt::WindowType_Mask), Qt::Tool);
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(192, 192, 192));
    const auto label = [&](const char *name) { return xwdtest::Child<QLabel>(about, name); };
    const struct {
        const char *name;
        QPoint at;
        const char *text;
    } labels[] = {
        {"Label5", {74, 62}, "G   A   M   E"},
        {"Label6", {173, 62}, "E   D   I   T   I   O   N"},
        {"Label1", {76, 84}, "Crossword puzzles for Linux"},
        {"Label3", {76, 100}, "Version " XWD_VERSION_SHORT "  (Build " XWD_VERSION ")"},
        {"lblPhysMem", {76, 168}, "Memory Available to Linux:"},
        {"lblFreeRes", {76, 184}, "System Resources:"},
    };
    for (const auto &l : labels) {
        SCOPED_TRACE(l.name);
        const QLabel *shown = label(l.name);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->pos(), l.at) << l.text;
        EXPECT_EQ(shown->text(), QLatin1String(l.text));
    }
    EXPECT_TRUE(label("Label5")->font().bold());
    EXPECT_EQ(label("Label5")->font().pixelSize(), 13);
    EXPECT_EQ(label("PhysMem")->text(), QStringLiteral("0")); // until first shown
    EXPECT_EQ(label("imgLogo")->geometry(), QRect(8, 12, 32, 32));
    EXPECT_EQ(label("Image2")->geometry(), QRect(74, 12, 225, 65));
    EXPECT_FALSE(label("imgLogo")->pixmap().isNull());
    EXPECT_EQ(label("Image2")->pixmap().size(), QSize(225, 65));
    const QPushButton *ok = xwdtest::Child<QPushButton>(about, "BitBtn1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(248, 221, 75, 25));
    EXPECT_TRUE(ok->isDefault());
}

} // namespace
