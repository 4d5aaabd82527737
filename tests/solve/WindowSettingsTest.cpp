// The settings the grid and clue windows read when they are shown: each
// name is read, with its own default when nothing is stored.
#include "GridSupport.h"

#include "platform/ScreenCursors.h"

#include <QListWidget>

using namespace xwd;

namespace {

const std::vector<std::string> kGrid = {"CAT", "O#A", "WET"};

class WindowSettings : public SolvingTest {
protected:
    // Whether a widget shows that cursor of the screen cursor table.
    bool Shows(const QWidget *w, int id) const {
        if (!w->testAttribute(Qt::WA_SetCursor))
            return false;
        const QCursor want = Game().Cursors().Cursor(id), got = w->cursor();
        return got.shape() == want.shape() && got.hotSpot() == want.hotSpot() &&
               got.pixmap().toImage() == want.pixmap().toImage();
    }
    QWidget *ListArea() const { return Clues()->findChild<QListWidget *>("ClueList")->viewport(); }
};

TEST_F(WindowSettings, CursorsShowUnlessUseCursorsIsZero) {
    ASSERT_EQ(Game().Cursors().Cursor(2).shape(), Qt::BitmapCursor);
    Open(kGrid); // nothing stored: the pencil over the grid, the hand over the list
    EXPECT_TRUE(Shows(Grid(), 2));
    EXPECT_TRUE(Shows(ListArea(), 3));

    WriteSetting(QStringLiteral("UseCursors"), 0);
    Open(kGrid);
    EXPECT_FALSE(Grid()->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(ListArea()->testAttribute(Qt::WA_SetCursor));

    WriteSetting(QStringLiteral("UseCursors"), 1);
    Open(kGrid);
    EXPECT_TRUE(Shows(Grid(), 2));
    EXPECT_TRUE(Shows(ListArea(), 3));
}

TEST_F(WindowSettings, ColoursAndFontsAreReadByTheirNames) {
    Open(kGrid);
    EXPECT_EQ(Grid()->FilledColor, clBlack);
    EXPECT_EQ(Grid()->BlankColor, clWhite);
    EXPECT_EQ(Grid()->Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(Grid()->Font.StyleBits, 0);
    EXPECT_EQ(Grid()->Font.Color, clBlack);
    TFont list = Clues()->ListFont;
    EXPECT_EQ(list.Name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(list.Size, 11);
    EXPECT_EQ(list.StyleBits, 0);
    EXPECT_EQ(list.Color, clBlack);

    WriteSetting(QStringLiteral("FilledSqColor"), "clNavy");
    WriteSetting(QStringLiteral("BlankSqColor"), "$0000FFFF");
    WriteSetting(QStringLiteral("FontName"), "Courier New");
    WriteSetting(QStringLiteral("FontStyle"), 3);
    WriteSetting(QStringLiteral("FontColor"), "clMaroon");
    WriteSetting(QStringLiteral("SolveFontName"), "Arial");
    WriteSetting(QStringLiteral("SolveFontSize"), 14);
    WriteSetting(QStringLiteral("SolveFontStyle"), 2);
    WriteSetting(QStringLiteral("SolveFontColor"), "clGreen");
    Open(kGrid);
    EXPECT_EQ(Grid()->FilledColor, clNavy);
    EXPECT_EQ(Grid()->BlankColor, clYellow);
    EXPECT_EQ(Grid()->Font.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(Grid()->Font.StyleBits, 3);
    EXPECT_EQ(Grid()->Font.Color, clMaroon);
    list = Clues()->ListFont; // of the new clue window
    EXPECT_EQ(list.Name, QStringLiteral("Arial"));
    EXPECT_EQ(list.Size, 14);
    EXPECT_EQ(list.StyleBits, 2);
    EXPECT_EQ(list.Color, clGreen);
    // What is read is what is drawn: the blocks in the stored colour.
    EXPECT_EQ(Fill(2, 2), QColor(0, 0, 128));
}

} // namespace
