#pragma once
// The score card: the verdict on the player's letters, shown modally by the
// Score command, and the choice the card was closed with.
#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace xwd {

class SoundCues;

class ScoreCard : public QDialog {
    Q_OBJECT
public:
    // How the card was closed (the dialog's result). The close box and Esc
    // count as Cancel.
    enum ScoreChoice { Cancel = QDialog::Rejected, ShowErrors = 10, StartOver, Recycle };

    // What the card shows: whether every letter is right, and whether help
    // was taken since the puzzle was opened.
    struct Verdict {
        bool Solved = false;
        bool HelpTaken = false;
    };

    // sounds plays the card's cues, by its Mode (none when null); it
    // outlives the card.
    explicit ScoreCard(SoundCues *sounds, QWidget *parent = nullptr);
    ~ScoreCard() override;

    // Shows the card modally for verdict and returns how it was closed
    // (a ScoreChoice). A solved puzzle sounds its cue and runs celebrate
    // before the card appears; an incorrect one sounds its own.
    int Show(const Verdict &verdict, const std::function<void()> &celebrate = {});

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Sets the card up for the verdict; runs each time the card is shown.
    void SetUpForVerdict();

    SoundCues *sounds_;
    Verdict verdict_;
    std::function<void()> celebrate_;
    QLabel *picture_ = nullptr;
    QLabel *banner_ = nullptr;
    QLabel *helpNote_ = nullptr;
    QPushButton *showErrorsButton_ = nullptr;
    QPushButton *startOverButton_ = nullptr;
    QPushButton *recycleButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

} // namespace xwd
