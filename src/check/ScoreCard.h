#pragma once
// The score card: the verdict on the player's letters, shown modally by the
// Score command, and the choice the card was closed with.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace xwd {

class GridWindow;

class ScoreCard : public QDialog {
    Q_OBJECT
public:
    // How the card was closed (the dialog's result). The close box and Esc
    // count as Cancel.
    enum ScoreChoice { Cancel = QDialog::Rejected, ShowErrors = 10, StartOver, Recycle };

    explicit ScoreCard(QWidget *parent = nullptr);
    ~ScoreCard() override;

    QLabel *Image1 = nullptr;
    QLabel *BannerLbl = nullptr;
    QLabel *CheatLbl = nullptr;
    QPushButton *ShowErrsBtn = nullptr;
    QPushButton *StartOverBtn = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // The grid window the next showing celebrates and reads Cheated from;
    // set by the Score command. Without one the card still scores the record.
    QPointer<GridWindow> Grid;
    // The verdict of the last showing.
    bool Correct = false;

    // Scores the puzzle and sets the card up; runs each time the card is shown.
    void ScoreAndSetUp();

protected:
    void showEvent(QShowEvent *event) override;
};

extern ScoreCard *ScoreForm; // the one card, created at start

} // namespace xwd
