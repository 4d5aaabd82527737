#include "check/ScoreCard.h"

#include "model/WordRules.h"
#include "platform/EmbeddedPicture.h"
#include "platform/SystemMetrics.h"
#include "procs/PuzzleDocument.h"
#include "solve/GridWindow.h"
#include "tools/SoundCues.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

namespace xwd {

ScoreCard *ScoreForm = nullptr;

extern const EmbeddedPicture kScoreCardPicture; // made from resources/pictures/scorecard.png

namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

QFont ArialPixels(int pixels) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    return f;
}

// The banner sizes itself to its text, keeping its top-left corner, so a text
// wider than "CONGRATULATIONS!" is not cut off.
void SetBanner(QLabel *label, const QColor &colour, const QString &text) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setText(text);
    const QFontMetrics m(label->font());
    label->resize(m.horizontalAdvance(text), m.height());
}

void SetTextColour(QLabel *label, const QColor &colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

} // namespace

ScoreCard::ScoreCard(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    if (!ScoreForm)
        ScoreForm = this;
    setObjectName(QStringLiteral("ScoreForm"));
    setWindowTitle(QStringLiteral("Score Card"));
    setModal(true);
    SetSilverFace(this);
    setFixedSize(330, 179);

    // The picture first: the banner lies partly over it.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Score card"));
    Image1->setGeometry(208, 12, 113, 130);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(kScoreCardPicture.Image()));

    const auto label = [this](const char *name, const QRect &place, const QString &text,
                              int pixels) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        l->setFont(ArialPixels(pixels));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetTextColour(l, kNavy);
        return l;
    };
    BannerLbl = label("BannerLbl", QRect(8, 86, 243, 27), QStringLiteral("CONGRATULATIONS!"), 24);
    CheatLbl = label("CheatLbl", QRect(86, 112, 86, 14), QStringLiteral("(but you cheated)"), 11);
    CheatLbl->hide();

    const auto button = [this](const char *name, int left, const QString &caption, int choice) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, 148, 75, 25);
        connect(b, &QPushButton::clicked, this, [this, choice] { done(choice); });
        return b;
    };
    ShowErrsBtn = button("ShowErrsBtn", 8, QStringLiteral("Show &Errors"), ShowErrors);
    StartOverBtn = button("StartOverBtn", 88, QStringLiteral("&Start Over"), StartOver);
    DeleteBtn = button("DeleteBtn", 168, QStringLiteral("&Recycle Bin"), Recycle);
    CancelBtn = button("CancelBtn", 248, QStringLiteral("&Cancel"), Cancel);
    ShowErrsBtn->setEnabled(false);
    DeleteBtn->setEnabled(false);
    setTabOrder(CancelBtn, DeleteBtn);
    setTabOrder(DeleteBtn, StartOverBtn);
    setTabOrder(StartOverBtn, ShowErrsBtn);
    CancelBtn->setFocus();
}

ScoreCard::~ScoreCard() {
    if (ScoreForm == this)
        ScoreForm = nullptr;
}

void ScoreCard::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ScoreAndSetUp();
}

void ScoreCard::ScoreAndSetUp() {
    Correct = xwd::IsSolved(XwdProcs->Puzzle);
    const bool cues = XwdProcs->SoundMode > 0 && SoundFX;
    if (Correct) {
        if (cues)
            SoundFX->PlaySolvedSound();
        // Runs before the card appears: showing is under way but not done.
        if (Grid)
            Grid->CelebrateSolution();
        ShowErrsBtn->setEnabled(false);
        DeleteBtn->setEnabled(true);
        SetBanner(BannerLbl, kNavy, QStringLiteral("CONGRATULATIONS!"));
        CheatLbl->setVisible(Grid && Grid->Cheated);
    } else {
        ShowErrsBtn->setEnabled(true);
        DeleteBtn->setEnabled(false);
        SetTextColour(BannerLbl, kRed);
        if (cues)
            SoundFX->PlayIncorrectSound();
        SetBanner(BannerLbl, kRed, QStringLiteral("PUZZLE INCORRECT!"));
        CheatLbl->hide();
    }
    // Read when the card appears: the verdict, then the note on help used.
    setAccessibleDescription(CheatLbl->isVisibleTo(this)
                                 ? BannerLbl->text() + QLatin1Char(' ') + CheatLbl->text()
                                 : BannerLbl->text());
    CancelBtn->setFocus();
}

} // namespace xwd
