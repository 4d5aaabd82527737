// The grid's pictures drawn onto a plain image, without a window.
#include "XwdGridDrawing.h"

#include "PuzzleSource.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr int S = 20;

struct Picture {
    // Three squares of 20 pixels plus one more for the closing outline, 61 each way.
    QImage image{3 * S + 1, 3 * S + 1, QImage::Format_RGB32};
    // Not white, so a square that was never painted cannot pass for an empty one.
    Picture() { image.fill(Qt::gray); }
    // The colour well inside square (x, y), away from its letter.
    QColor Fill(int x, int y) const { return image.pixelColor((x - 1) * S + 2, (y - 1) * S + 2); }
    // Looks only between the outlines: square 1 covers pixels 1 to 19. The match is exact, so one
    // pixel of the pure colour is enough and blended edges do not count.
    bool HasColor(int x, int y, const QColor &c) const {
        for (int py = (y - 1) * S + 1; py < y * S; ++py)
            for (int px = (x - 1) * S + 1; px < x * S; ++px)
                if (image.pixelColor(px, py) == c)
                    return true;
        return false;
    }
};

TEST(GridDrawing, SquaresWordAndLookFollowTheRecord) {
    PuzzleRecord rec = xwd::MakePuzzle({"CAT", ".#.", "OWE"}, {}, "");
    // A dot is a square without an entry, so only the C is there to be drawn.
    xwd::SetEntries(rec, {"C..", "...", "..."});
    TGridLook look{clNavy, clWhite, TFont{}};
    look.Font.Color = clRed;
    look.Font.Height = -14;
    Picture p;
    {
        // Each canvas lives in its own block so that it is gone before the pixels are read.
        TCanvas canvas(&p.image);
        DrawGridSquares(canvas, rec, S, look);
    }
    EXPECT_EQ(p.Fill(2, 2), QColor(0, 0, 128)) << "a block takes the lines' colour";
    EXPECT_EQ(p.Fill(2, 1), QColor(Qt::white));
    EXPECT_EQ(p.image.pixelColor(S, 1), QColor(0, 0, 128)) << "outline between squares";
    EXPECT_TRUE(p.HasColor(1, 1, Qt::red)) << "the entry's letter";
    EXPECT_FALSE(p.HasColor(2, 1, Qt::red)) << "no entry, no letter";

    int drawn = 0;
    {
        TCanvas canvas(&p.image);
        // The point is (25, 45), which lies in square (2, 3). Drawing starts there and not at the
        // word's first square, so two squares turn yellow and (1, 3) stays white.
        drawn = DrawGridWord(canvas, rec, S, look, S + 5, 2 * S + 5, xwd::Across, clYellow);
    }
    EXPECT_EQ(drawn, 2) << "from the square of the point to the word's end";
    EXPECT_EQ(p.Fill(1, 3), QColor(Qt::white));
    EXPECT_EQ(p.Fill(2, 3), QColor(Qt::yellow));
    EXPECT_EQ(p.Fill(3, 3), QColor(Qt::yellow));

    {
        TCanvas canvas(&p.image);
        // Drawn over the same picture, so the red C has to be painted out. The grey looked for is
        // 128 in each channel, which differs from the Qt::gray the picture began with.
        DrawGridAnswers(canvas, rec, S, look);
    }
    EXPECT_TRUE(p.HasColor(2, 1, QColor(128, 128, 128))) << "the answers view in grey";
    EXPECT_FALSE(p.HasColor(1, 1, Qt::red));
}

TEST(GridDrawing, CrossesOnlyOverWrongEntries) {
    PuzzleRecord rec = xwd::MakePuzzle({"CAT", "O#A", "OWE"}, {}, "");
    // The X stands where the answer has A, and the last square lacks its E. Both count as errors,
    // while the dot on the block at (2, 2) does not.
    xwd::SetEntries(rec, {"CXT", "O.A", "OW."}); // one wrong letter, one missing
    Picture p;
    {
        TCanvas canvas(&p.image);
        DrawGridSquares(canvas, rec, S, TGridLook{});
        DrawErrorCrosses(canvas, rec, S);
    }
    EXPECT_TRUE(p.HasColor(2, 1, Qt::red));
    EXPECT_TRUE(p.HasColor(3, 3, Qt::red));
    // Right entries and the block stay free of red. The first pair names its type so that the bare
    // braces after it can take the same one.
    for (const auto &[x, y] : {std::pair{1, 1}, {3, 1}, {1, 2}, {2, 2}, {2, 3}})
        EXPECT_FALSE(p.HasColor(x, y, Qt::red)) << x << "," << y;
}

} // namespace
