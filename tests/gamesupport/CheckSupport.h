#pragma once
// The real main window with the score card and the game clock, on the manual
// clock, with a 5 by 5 puzzle to open and the clips asked for recorded.
#include "MainSupport.h"
#include "check/GameClock.h"
#include "check/ScoreCard.h"
#include "platform/ProgramClock.h"
#include "platform/SettingNames.h"
#include "solve/ClueWindow.h"
#include "solve/GridWindow.h"
#include "widgets/ShadowLabel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace xwd;

// How long a test waits for what the window system does in its own time.
inline constexpr int kPatienceMs = 10000;

class CheckingTest : public MainWindowTest {
protected:
    // The modules in the program's order, the clock and card among them; the
    // window shown, opening the puzzles of args.
    void StartGame(const QStringList &args = {}) {
        Create(args);
        Game().Sounds().Player().SetObserver([this](const QString &clip) { clips_ << clip; });
        form_->show();
        QCoreApplication::processEvents();
    }

    // Every letter square of the open puzzle holds its solution letter.
    void TypeAnswers() {
        const PuzzleRecord &rec = Doc().Record();
        for (int x = 1; x <= rec.Size(); ++x)
            for (int y = 1; y <= rec.Size(); ++y)
                if (xwd::IsOpen(rec, x, y))
                    Doc().SetEntry(x, y, rec.Sol(x, y));
        Doc().SetModified(true);
    }
    GameClock &Clock() const { return form_->Clock(); }

    // What the score card showed when it appeared.
    struct Card {
        bool seen = false;
        QString banner;
        QColor bannerColour;
        bool cheatShown = false, showErrorsEnabled = false, recycleEnabled = false;
        bool focusOnCancel = false;
        bool bannerFits = false; // the banner is as wide as its text
        qint64 shownAt = -1;     // the program's clock then
        QStringList clipsBefore; // the clips asked for until then
    };
    // Presses the card's button named button once the card is up (the close
    // box when button is empty).
    void AnswerCard(Card &card, const char *button) {
        const std::string name = button;
        xwdtest::AnswerNextModal(
            [this, &card, name](QWidget *w) {
                auto *sc = qobject_cast<ScoreCard *>(w);
                ASSERT_NE(sc, nullptr);
                card.seen = true;
                const auto *banner = xwdtest::Child<QLabel>(*sc, "BannerLbl");
                card.banner = banner->text();
                card.bannerColour = banner->palette().color(QPalette::WindowText);
                card.cheatShown = xwdtest::Child<QLabel>(*sc, "CheatLbl")->isVisible();
                card.showErrorsEnabled =
                    xwdtest::Child<QPushButton>(*sc, "ShowErrsBtn")->isEnabled();
                card.recycleEnabled = xwdtest::Child<QPushButton>(*sc, "DeleteBtn")->isEnabled();
                card.focusOnCancel =
                    sc->focusWidget() == xwdtest::Child<QPushButton>(*sc, "CancelBtn");
                card.bannerFits =
                    banner->width() >= banner->fontMetrics().horizontalAdvance(card.banner);
                card.shownAt = ProgramTime::NowMs();
                card.clipsBefore = clips_;
                if (name.empty())
                    sc->close();
                else
                    sc->findChild<QPushButton *>(QString::fromStdString(name))->click();
            },
            kPatienceMs);
    }
    // Runs the Score command with the card answered by button.
    Card Score(const char *button = "CancelBtn") {
        Card card;
        AnswerCard(card, button);
        xwdtest::Child<QToolButton>(*form_, "ScoreBtn")->click();
        EXPECT_TRUE(card.seen);
        return card;
    }

    QStringList RecentCaptions() const {
        QStringList shown;
        for (QAction *a : {xwdtest::Child<QAction>(*form_, "History1"),
                           xwdtest::Child<QAction>(*form_, "History2"),
                           xwdtest::Child<QAction>(*form_, "History3")})
            if (a->isVisible())
                shown << a->text();
        return shown;
    }
    static QStringList HistorySlots() {
        QStringList stored;
        for (const auto &s : xwd::setting::HistoryPuzzles)
            stored << ReadSetting(s);
        return stored;
    }

    xwdtest::ManualClock manual_;
    QStringList clips_;
};
