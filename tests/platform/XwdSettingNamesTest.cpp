#include "platform/SettingNames.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace xwd;

namespace {

namespace s = xwd::setting;

TEST(SettingNames, EmptyStoreGivesEachReaderItsOwnDefault) {
    xwdtest::TempEnv env;
    EXPECT_EQ(ReadSetting(s::UseCursors), 1);
    EXPECT_EQ(ReadSetting(s::UseCursorsInPreferences), 0);
    EXPECT_EQ(ReadSetting(s::PlaySounds), 1);
    EXPECT_EQ(ReadSetting(s::PlaySoundsForSpeechBox), 0);
    EXPECT_EQ(ReadSetting(s::FontName), "Arial");
    EXPECT_EQ(ReadSetting(s::SolveFontName), "Times New Roman");
    EXPECT_EQ(ReadSetting(s::BlankSqColor), clWhite);
    EXPECT_EQ(ReadSetting(s::BackgroundColor), 0xC0C000);
    EXPECT_EQ(ReadSetting(s::DictPath), "");
    WindowBounds b;
    EXPECT_FALSE(ReadSetting(s::ScreenBoundsGrid, b));
}

TEST(SettingNames, WrittenValuesReadBackUnderTheSameName) {
    xwdtest::TempEnv env;
    WriteSetting(s::UseCursorsInPreferences, 0);
    EXPECT_EQ(ReadSetting(s::UseCursors), 0) << "both readers share one value";
    WriteSetting(s::FontColor, clRed);
    EXPECT_EQ(ReadSetting(QStringLiteral("FontColor"), ""), "clRed");
    WriteSetting(s::SolveFontColor, TColor(0x030201));
    EXPECT_EQ(ReadSetting(QStringLiteral("SolveFontColor"), ""), "$00030201");
    EXPECT_EQ(ReadSetting(s::SolveFontColor), TColor(0x030201));
    WriteSetting(s::ScreenBoundsClues, -4, 0, 100, 90);
    EXPECT_EQ(ReadSetting(QStringLiteral("ScreenBoundsClues"), ""), "-4,0,100,90");
    WindowBounds b;
    ASSERT_TRUE(ReadSetting(s::ScreenBoundsClues, b));
    EXPECT_EQ(b.Left, -4);
    EXPECT_EQ(b.Height, 90);
    for (const auto &h : s::HistoryPuzzles)
        WriteSetting(h, QString::fromLatin1(h.Name));
    EXPECT_EQ(ReadSetting(s::HistoryPuzzle3), "HistoryPuzzle3");
}

} // namespace
