// The main window's Preferences command: the one dialog, shown modally and
// kept between uses, and what a Save changes in the open windows at once.
#include "GridSupport.h"
#include "MainSupport.h"
#include "PrefsSupport.h"
#include "platform/RegistryStore.h"
#include "prefs/PreferencesDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace xwd;

namespace {

std::vector<std::string> Grid15() {
    std::vector<std::string> rows(15, std::string(15, 'A'));
    rows[0][3] = '#';
    return rows;
}
QString BoundsText(const QRect &r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
QPoint Cell(int index) { return {(index % 4) * 24 + 12, (index / 4) * 24 + 12}; }
bool Stored(const char *name) { return RegistryStore().Read(QLatin1String(name)).has_value(); }

// Runs Preferences with act done in the dialog.
void RunPreferences(MainWindow *main, std::function<void(PreferencesDialog *)> act) {
    xwdtest::AnswerNextModal([act](QWidget *w) {
        auto *prefs = qobject_cast<PreferencesDialog *>(w);
        ASSERT_NE(prefs, nullptr);
        act(prefs);
        if (prefs->isVisible())
            prefstest::Button(*prefs, "CancelBtn")->click();
    });
    xwdtest::Child<QAction>(*main, "Preferences1")->trigger();
}

class PrefApplyTest : public SolvingTest {
protected:
    void Open15() {
        Open(Grid15());
        main_->MainClientWidth = 1000;
        main_->GridAreaHeight = 500;
    }
};

TEST_F(PrefApplyTest, Layout3RedBlocksAndALargerFontReachTheOpenWindowsAtOnce) {
    Open15();
    RunPreferences(main_, [](PreferencesDialog *p) {
        prefstest::Box(*p, "ViewChk")->click();
        prefstest::Button(*p, "ArrangeBtn")->click();
        prefstest::Button(*p, "ArrangeBtn")->click();
        EXPECT_EQ(p->ScreenPicture(), QStringLiteral("SCREEN3"));
        QTest::mouseClick(prefstest::Control(*p, "ColorGrid1"), Qt::RightButton, {}, Cell(9));
        p->GridPadFont.Size = 16;
        p->SolveListFont.Size = 14;
        prefstest::Box(*p, "SpeechChk")->click();
        prefstest::Field(*p, "DictEdit")->setText(QStringLiteral("/opt/dict"));
        prefstest::Button(*p, "SaveBtn")->click();
    });
    Flush();
    EXPECT_EQ(ReadSetting(QStringLiteral("AutoArrange"), 0), 3);
    EXPECT_EQ(BoundsText(Grid()->Bounds()), QStringLiteral("518,8,474,493"));
    EXPECT_EQ(BoundsText(Clues()->Bounds()), QStringLiteral("8,8,502,493"));
    EXPECT_EQ(Side(), 31);
    EXPECT_EQ(Grid()->FilledColor, clRed);
    EXPECT_EQ(Grid()->Font.Size, ScaledFontSize(16, 31, Doc().ScreenUnit()));
    EXPECT_EQ(Clues()->ListFont.Size, 14);
    EXPECT_TRUE(main_->ClueBarOnBottom());
    EXPECT_EQ(Fill(4, 1), QColor(255, 0, 0)) << "the grid is drawn again in the new colours";
    EXPECT_EQ(Game().Sounds().Mode, 2);
    EXPECT_EQ(ReadSetting(QStringLiteral("DictPath"), ""), QStringLiteral("/opt/dict"));
}

TEST_F(PrefApplyTest, Layout2MovesTheClueBarToTheTop) {
    Open15();
    ASSERT_TRUE(main_->ClueBarOnBottom());
    RunPreferences(main_, [](PreferencesDialog *p) {
        prefstest::Box(*p, "ViewChk")->click();
        prefstest::Button(*p, "ArrangeBtn")->click();
        prefstest::Button(*p, "SaveBtn")->click();
    });
    EXPECT_FALSE(main_->ClueBarOnBottom());
    EXPECT_EQ(ReadSetting(QStringLiteral("CluesOnBottom"), 1), 0);
    EXPECT_EQ(BoundsText(Grid()->Bounds()), QStringLiteral("8,8,474,493"));
}

TEST_F(PrefApplyTest, SaveCustomArrangementStoresThePresentBounds) {
    Open15();
    Grid()->Window()->move(40, 30);
    Clues()->Window()->setGeometry(600, 10, 250, 300);
    Flush();
    const QString grid = BoundsText(Grid()->Bounds());
    RunPreferences(main_, [](PreferencesDialog *p) {
        prefstest::Box(*p, "ViewChk")->click();
        prefstest::Box(*p, "SaveAllChk")->click();
        prefstest::Button(*p, "SaveBtn")->click();
    });
    EXPECT_EQ(ReadSetting(QStringLiteral("AutoArrange"), 0), 99);
    EXPECT_EQ(ReadSetting(QStringLiteral("ScreenBoundsGrid"), ""), grid);
    EXPECT_EQ(ReadSetting(QStringLiteral("ScreenBoundsClues"), ""),
              QStringLiteral("600,10,250,300"));
    EXPECT_EQ(BoundsText(Grid()->Bounds()), grid) << "the windows stay where they are";
}

TEST_F(PrefApplyTest, SaveWithTheLayoutBoxClearPutsMovedWindowsBackToTheirStoredPlaces) {
    Open15();
    main_->ArrangeWindows(1);
    main_->AutoArrange();
    Grid()->Window()->move(100, 100);
    Flush();
    RunPreferences(main_, [](PreferencesDialog *p) { prefstest::Button(*p, "SaveBtn")->click(); });
    EXPECT_FALSE(Stored("AutoArrange"));
    EXPECT_EQ(BoundsText(Grid()->Bounds()), QStringLiteral("8,8,474,493"));
}

TEST_F(PrefApplyTest, CancelChangesNothing) {
    Open15();
    const QString grid = BoundsText(Grid()->Bounds());
    const auto file = [&] {
        QFile f(env_->settingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = file();
    RunPreferences(main_, [](PreferencesDialog *p) {
        prefstest::Box(*p, "ViewChk")->click();
        QTest::mouseClick(prefstest::Control(*p, "ColorGrid1"), Qt::RightButton, {}, Cell(9));
        prefstest::Button(*p, "CancelBtn")->click();
    });
    EXPECT_EQ(file(), before);
    EXPECT_EQ(Grid()->FilledColor, clBlack);
    EXPECT_EQ(BoundsText(Grid()->Bounds()), grid);
}

// The view page's box and the Options menu item are one setting.
TEST_F(PrefApplyTest, TheViewPagesNumbersBoxNumbersTheOpenWindows) {
    Open15();
    Click(1, 1);
    RunPreferences(main_, [](PreferencesDialog *p) {
        EXPECT_FALSE(prefstest::Box(*p, "NumbersChk")->isChecked());
        prefstest::Box(*p, "NumbersChk")->click();
        prefstest::Button(*p, "SaveBtn")->click();
    });
    EXPECT_EQ(ReadSetting(QStringLiteral("ShowNumbers"), 0), 1);
    EXPECT_TRUE(xwdtest::Child<QAction>(*main_, "ClueNumbers1")->isChecked());
    EXPECT_TRUE(Grid()->ShowNumbers);
    EXPECT_TRUE(Clues()->ClueBarText(0).startsWith(QStringLiteral("1 Across: ")));
    EXPECT_TRUE(Bar().startsWith(QStringLiteral("1 Across: "))) << Bar().toStdString();

    xwdtest::Child<QAction>(*main_, "ClueNumbers1")->trigger(); // off from the menu
    RunPreferences(main_, [](PreferencesDialog *p) {
        EXPECT_FALSE(prefstest::Box(*p, "NumbersChk")->isChecked());
        prefstest::Box(*p, "NumbersChk")->click();
        prefstest::ShowPage(*p, "ViewSheet");
        prefstest::Button(*p, "DefaultsBtn")->click();
        EXPECT_FALSE(prefstest::Box(*p, "NumbersChk")->isChecked());
    });
}

TEST_F(PrefApplyTest, OneDialogHiddenBetweenUsesKeepsItsLastTab) {
    Open15();
    PreferencesDialog *first = nullptr;
    RunPreferences(main_, [&](PreferencesDialog *p) {
        first = p;
        EXPECT_EQ(p->parentWidget(), main_);
        EXPECT_TRUE(p->isModal());
        prefstest::ShowPage(*p, "FontsSheet");
        prefstest::Button(*p, "CancelBtn")->click();
    });
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isVisible());
    RunPreferences(main_, [&](PreferencesDialog *p) {
        EXPECT_EQ(p, first);
        EXPECT_EQ(prefstest::Pages(*p)->currentWidget(), prefstest::Control(*p, "FontsSheet"));
        prefstest::Button(*p, "CancelBtn")->click();
    });
}

class PrefNoPuzzleTest : public MainWindowTest {};

TEST_F(PrefNoPuzzleTest, AChosenLayoutOnlyReachesAutoArrange) {
    Start();
    RunPreferences(form_, [](PreferencesDialog *p) {
        prefstest::Box(*p, "ViewChk")->click();
        prefstest::Box(*p, "SoundChk")->click();
        prefstest::Button(*p, "SaveBtn")->click();
    });
    EXPECT_EQ(ReadSetting(QStringLiteral("AutoArrange"), 0), 1);
    EXPECT_FALSE(Stored("ScreenBoundsGrid"));
    EXPECT_FALSE(Stored("ScreenSquare"));
    EXPECT_FALSE(Stored("CluesOnBottom"));
    EXPECT_EQ(Game().Sounds().Mode, 0) << "the menu settings are applied";
    EXPECT_EQ(form_->ShownGrid(), nullptr);
}

// The dictionary button and menu item follow a dictionary path saved or
// cleared in Preferences at once, without a restart; Cancel changes neither.
TEST_F(PrefNoPuzzleTest, TheDictionaryButtonFollowsASavedDictionary) {
    Start();
    ASSERT_FALSE(xwdtest::Child<QToolButton>(*form_, "DictBtn")->isEnabled());
    const struct {
        QString path;
        bool save;
        bool enabled;
    } steps[] = {{"/opt/dict", false, false},
                 {"/opt/dict", true, true},
                 {"", false, true},
                 {"", true, false}};
    for (const auto &step : steps) {
        RunPreferences(form_, [&](PreferencesDialog *p) {
            prefstest::Field(*p, "DictEdit")->setText(step.path);
            (step.save ? prefstest::Button(*p, "SaveBtn") : prefstest::Button(*p, "CancelBtn"))
                ->click();
        });
        EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "DictBtn")->isEnabled(), step.enabled)
            << step.path.toStdString();
        EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Dictionary1")->isEnabled(), step.enabled);
    }
}

} // namespace
