// Options > Clue Numbers: the word-start squares carry their numbers, the
// clue list and the clue bar begin each clue with its number and direction,
// and with the setting off every picture and text is as before.
#include "GridSupport.h"

#include "platform/SettingNames.h"

#include <QAction>

using namespace xwd;

namespace {

// Six squares a side, all open: 1 to 6 along the top row, 7 to 11 down the
// first column, no other square starts a word.
const std::vector<std::string> kOpenGrid(6, "ABCDEF");

class ClueNumbers : public SolvingTest {
protected:
    void SetNumbers(bool on) {
        if (xwdtest::Child<QAction>(*main_, "ClueNumbers1")->isChecked() != on)
            xwdtest::Child<QAction>(*main_, "ClueNumbers1")->trigger();
        Flush();
    }
    // The square's fill, read near its bottom-right corner (the number sits
    // at the top left).
    QColor Paper(const QImage &img, int x, int y) const {
        return img.pixelColor(x * Side() - 2, y * Side() - 2);
    }
    // The pixels inside square (x, y), outline excluded, unlike its fill.
    QRect InkBox(const QImage &img, int x, int y) const {
        const QColor paper = Paper(img, x, y);
        QRect box;
        for (int py = (y - 1) * Side() + 1; py < y * Side(); ++py)
            for (int px = (x - 1) * Side() + 1; px < x * Side(); ++px)
                if (img.pixelColor(px, py) != paper)
                    box |= QRect(px - (x - 1) * Side(), py - (y - 1) * Side(), 1, 1);
        return box;
    }
};

TEST_F(ClueNumbers, WordStartsCarryTheirNumbersInTheCornerAtTwoSquareSizes) {
    for (const int area : {140, 330}) {
        SCOPED_TRACE(area);
        SetNumbers(false);
        Open(kOpenGrid, {}, "Ann Setter|0", area);
        ASSERT_GE(Side(), 15);
        const QImage plain = Screen();
        SetNumbers(true);
        const QImage numbered = Screen();
        const int s = Side();
        for (int y = 1; y <= 6; ++y)
            for (int x = 1; x <= 6; ++x) {
                SCOPED_TRACE(testing::Message() << "square " << x << "," << y << " at S " << s);
                EXPECT_EQ(Paper(numbered, x, y), kWhite);
                const QRect ink = InkBox(numbered, x, y);
                if (x > 1 && y > 1) {
                    EXPECT_TRUE(ink.isEmpty()) << "a square that starts no word has a mark";
                    continue;
                }
                ASSERT_FALSE(ink.isEmpty()) << "a word start has no number";
                EXPECT_LT(ink.right(), s * 6 / 10) << "the number reaches past the corner";
                EXPECT_LT(ink.bottom(), s / 2);
                EXPECT_GT(ink.height(), 3) << "too small to read";
            }
        // Two digits take more room than one; the numbers scale with the square.
        EXPECT_GT(InkBox(numbered, 1, 5).width(), InkBox(numbered, 1, 2).width());
        if (area > 200) {
            EXPECT_GT(InkBox(numbered, 1, 1).height(), 8);
        }

        SetNumbers(false);
        EXPECT_EQ(Screen(), plain) << "turning the numbers off gives the old picture back";
    }
}

TEST_F(ClueNumbers, SquaresTooSmallToReadGetNone) {
    SetNumbers(true);
    Open(kOpenGrid, {}, "Ann Setter|0", 90);
    ASSERT_LT(Side(), 15);
    const QImage shown = Screen();
    for (int x = 1; x <= 6; ++x)
        EXPECT_EQ(Ink(shown, x, 1), 0) << x;
}

TEST_F(ClueNumbers, TheListAndTheBarNameEachClueByNumberAndDirection) {
    Open({"CAT#S", "O#ONE", "WET#A", "#A#OT", "SPA#S"},
         {"Puss", "Cattle", "Once", "Damp", "Small stream", "Toward", "Tip", "Hot bath", "Dads"});
    Click(1, 1); // 1 Across
    ASSERT_EQ(Bar(), QStringLiteral("Puss"));
    SetNumbers(true);
    EXPECT_EQ(Bar(), QStringLiteral("1 Across: Puss")) << "the bar follows at once";
    EXPECT_EQ(ListRow(), 0) << "the selection stays";
    EXPECT_EQ(ReadSetting(QStringLiteral("ShowNumbers"), 0), 1);

    QStringList list;
    for (int row = 0; row < Clues()->EntryCount(); ++row)
        list << Clues()->ClueBarText(row);
    EXPECT_EQ(list, (QStringList{"1 Across: Puss", "1 Down: Cattle", "2 Down: Once", "3 Down: Damp",
                                 "4 Across: Small stream", "5 Across: Toward", "6 Down: Tip",
                                 "7 Across: Hot bath", "8 Across: Dads"}));
    Click(5, 1, Qt::RightButton);
    EXPECT_EQ(Bar(), QStringLiteral("3 Down: Damp"));

    // A new clue window (the next opening) reads the setting.
    Open({"CAT#S", "O#ONE", "WET#A", "#A#OT", "SPA#S"}, {"Puss"});
    EXPECT_EQ(Clues()->ClueBarText(0), QStringLiteral("1 Across: Puss"));
    SetNumbers(false);
    EXPECT_EQ(Clues()->ClueBarText(0), QStringLiteral("Puss"));
    EXPECT_EQ(ReadSetting(QStringLiteral("ShowNumbers"), 1), 0);
}

// A long clue with its heading wraps within the entry's three lines.
TEST_F(ClueNumbers, AHeadedClueWrapsWithinThreeLines) {
    Open({"CAT#S", "O#ONE", "WET#A", "#A#OT", "SPA#S"},
         {"Puss with a long tale to tell before the others get their turn"});
    SetNumbers(true);
    const int width = Clues()
                          ->findChild<QListWidget *>("ClueList")
                          ->fontMetrics()
                          .horizontalAdvance(QStringLiteral("1 Across: Puss with"));
    Clues()->SetBounds(0, 0, width + 60, 200);
    Flush();
    const ClueLines &lines = Clues()->EntryLines(0);
    EXPECT_TRUE(lines.Line1.startsWith(QStringLiteral("1 Across: "))) << lines.Line1.toStdString();
    EXPECT_GE(lines.Lines, 2);
    EXPECT_LE(lines.Lines, 3);
}

TEST_F(ClueNumbers, TheMenuItemShowsTheStoredSetting) {
    EXPECT_TRUE(xwdtest::Child<QAction>(*main_, "ClueNumbers1")->isCheckable());
    EXPECT_FALSE(xwdtest::Child<QAction>(*main_, "ClueNumbers1")->isChecked());
    WriteSetting(QStringLiteral("ShowNumbers"), 1);
    main_->LoadMenuSettings();
    EXPECT_TRUE(xwdtest::Child<QAction>(*main_, "ClueNumbers1")->isChecked());
}

} // namespace
