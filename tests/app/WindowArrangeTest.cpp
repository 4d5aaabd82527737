// The window arrangement of the main window: the preset layouts' stored
// bounds, the player's own arrangement, Auto Arrange and Swap Mouse.
#include "GridSupport.h"
#include "MainSupport.h"
#include "app/PresetLayout.h"
#include "platform/RegistryStore.h"

#include <QAction>
#include <QVBoxLayout>

using namespace xwd;

namespace {

// A 15 by 15 grid of letter squares.
std::vector<std::string> Grid15() { return std::vector<std::string>(15, std::string(15, 'A')); }

QString Text(const char *name) { return ReadSetting(QLatin1String(name), ""); }
int Int(const char *name) { return ReadSetting(QLatin1String(name), -1); }
bool Stored(const char *name) { return RegistryStore().Read(QLatin1String(name)).has_value(); }

QString BoundsText(const QRect &r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class ArrangeTest : public SolvingTest {
protected:
    // n = 15, H = 500, W = 1000 (the small caption is 16).
    void Open15() {
        Open(Grid15());
        main_->MainClientWidth = 1000;
        main_->GridAreaHeight = 500;
    }
    QString GridBounds() const { return BoundsText(Grid()->Bounds()); }
    QString ClueBounds() const { return BoundsText(Clues()->Bounds()); }
};

struct PresetCase {
    int code;
    const char *grid, *clues;
    int onBottom;
};

// S = 500 div 16 = 31, G = 15*31 + 9 = 474, V = 16 + 465 + 12 = 493.
TEST_F(ArrangeTest, PresetLayoutsStoreTheirBoundsAndTheWindowsTakeThemOnAutoArrange) {
    const PresetCase cases[] = {
        {1, "8,8,474,493", "490,8,502,493", 1},
        {2, "8,8,474,493", "490,8,502,493", 0},
        {3, "518,8,474,493", "8,8,502,493", 1},
        {4, "518,8,474,493", "8,8,502,493", 0},
    };
    for (const PresetCase &c : cases) {
        SCOPED_TRACE(c.code);
        Open15();
        main_->ArrangeWindows(c.code);
        EXPECT_EQ(Side(), 31);
        EXPECT_EQ(Int("ScreenSquare"), 31);
        EXPECT_EQ(Text("ScreenBoundsGrid"), QLatin1String(c.grid));
        EXPECT_EQ(Text("ScreenBoundsClues"), QLatin1String(c.clues));
        EXPECT_EQ(Int("CluesOnBottom"), c.onBottom);
        // Nothing moves until the windows are placed again.
        xwdtest::Child<QAction>(*main_, "AutoArrange1")->trigger();
        Flush();
        EXPECT_EQ(GridBounds(), QLatin1String(c.grid));
        EXPECT_EQ(ClueBounds(), QLatin1String(c.clues));
        EXPECT_EQ(Side(), 31);
        EXPECT_EQ(main_->ClueBarOnBottom(), c.onBottom == 1);
    }
}

TEST_F(ArrangeTest, OwnArrangementStoresThePresentPlacesAndTheClueBar) {
    Open15();
    main_->ArrangeWindows(2); // the clue bar at the top
    main_->AutoArrange();
    Flush();
    Grid()->Window()->move(30, 40);
    Clues()->Window()->setGeometry(500, 20, 300, 200);
    Flush();
    const int square = Side();
    main_->ArrangeWindows(99);
    EXPECT_EQ(Side(), square);
    EXPECT_EQ(Int("ScreenSquare"), square);
    EXPECT_EQ(Text("ScreenBoundsGrid"), GridBounds());
    EXPECT_TRUE(Text("ScreenBoundsGrid").startsWith(QLatin1String("30,40,")));
    EXPECT_EQ(Text("ScreenBoundsClues"), QLatin1String("500,20,300,200"));
    EXPECT_EQ(Int("CluesOnBottom"), 0);
}

TEST_F(ArrangeTest, OwnArrangementWithTheClueWindowHiddenKeepsItsStoredBounds) {
    Open15();
    WriteBounds(QStringLiteral("ScreenBoundsClues"), 1, 2, 3, 4);
    Clues()->Window()->hide();
    main_->ArrangeWindows(99);
    EXPECT_EQ(Text("ScreenBoundsClues"), QLatin1String("1,2,3,4"));
    EXPECT_EQ(Text("ScreenBoundsGrid"), GridBounds());
}

TEST_F(ArrangeTest, OtherCodesStoreOnlyTheSquareSize) {
    Open15();
    main_->ArrangeWindows(7);
    EXPECT_EQ(Int("ScreenSquare"), 31);
    EXPECT_FALSE(Stored("ScreenBoundsGrid"));
    EXPECT_FALSE(Stored("ScreenBoundsClues"));
    EXPECT_FALSE(Stored("CluesOnBottom"));
}

TEST_F(ArrangeTest, F9PutsWindowsMovedByHandBack) {
    Open15();
    main_->ArrangeWindows(3);
    EXPECT_EQ(xwdtest::Child<QAction>(*main_, "AutoArrange1")->shortcut(),
              QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(xwdtest::Child<QAction>(*main_, "AutoArrange1")->isEnabled());
    xwdtest::Child<QAction>(*main_, "AutoArrange1")->trigger();
    Flush();
    Grid()->Window()->move(100, 120);
    Clues()->Window()->setGeometry(300, 300, 200, 100);
    Flush();
    ASSERT_NE(GridBounds(), QLatin1String("518,8,474,493"));
    xwdtest::Child<QAction>(*main_, "AutoArrange1")->trigger();
    Flush();
    EXPECT_EQ(GridBounds(), QLatin1String("518,8,474,493"));
    EXPECT_EQ(ClueBounds(), QLatin1String("8,8,502,493"));
}

// A grid area too low for the grid still gives squares of at least 1 pixel.
TEST(PresetLayoutTest, TinyAreaKeepsPositiveSizes) {
    const PresetPlaces l = PresetLayout(1, 23, 10, 100, 16);
    EXPECT_EQ(l.Square, 1);
    EXPECT_EQ(l.Grid.Width, 32);
    EXPECT_GE(l.Clues.Width, 1);
}

class SwapMouseTest : public MainWindowTest {};

TEST_F(SwapMouseTest, BeforeAnyPuzzleOnlyPictureAndSettingChangeAndTheFirstGridFollows) {
    Start();
    const auto picture = [&] {
        return xwdtest::Child<QAction>(*form_, "SwapMouse1")->icon().cacheKey();
    };
    ASSERT_EQ(picture(), form_->MenuPictures[1].cacheKey());
    xwdtest::Child<QAction>(*form_, "SwapMouse1")->trigger();
    EXPECT_EQ(picture(), form_->MenuPictures[2].cacheKey());
    EXPECT_EQ(ReadSetting(QStringLiteral("MouseDir"), 0), 2);
    EXPECT_EQ(form_->ShownGrid(), nullptr);

    const QString path = WritePuzzle(QStringLiteral("a.xwd"));
    Doc().Open(path);
    ASSERT_NE(form_->ShownGrid(), nullptr);
    EXPECT_TRUE(Doc().MouseSwapped());

    // With a grid window the change reaches it at once.
    xwdtest::Child<QAction>(*form_, "SwapMouse1")->trigger();
    EXPECT_EQ(picture(), form_->MenuPictures[1].cacheKey());
    EXPECT_EQ(ReadSetting(QStringLiteral("MouseDir"), 0), 1);
    EXPECT_FALSE(Doc().MouseSwapped());
}

} // namespace
