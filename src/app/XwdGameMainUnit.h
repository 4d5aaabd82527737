#pragma once
// The main window: menus, toolbar, logo, clue bar and the child area that
// holds the grid window and the clue window.
#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class TTzLabel;
class TXwdGameGridForm;
class TXwdGameClueForm;

class TXwdGameMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TXwdGameMainForm(QWidget *parent = nullptr);
    ~TXwdGameMainForm() override;

    // --- shared with the solving windows ---------------------------------
    QMdiArea *MdiArea = nullptr;   // the child area
    TTzLabel *ClueBar = nullptr;   // shows the current clue
    int MainClientWidth = 0;       // taken at an opening that finds the window not maximised
    int GridAreaHeight = 0;

    TXwdGameGridForm *GridForm() const { return gridForm_; }
    TXwdGameClueForm *ClueForm() const { return clueForm_; }

    // Runs after every successful load with CurrentPuzzlePath set.
    void ShowOpenedPuzzle();

    // --- solving windows and hints (XwdGameMainSolving.cpp) --------------
    // ShowOpenedPuzzle steps 3 to 5: release the old child windows, create the
    // grid window then the clue window, caption the grid window.
    void ShowSolvingWindows();
    void LetterBtnClick();
    void WordBtnClick();
    void CheatBtnMouseDown();
    void CheatBtnMouseUp();

protected:
    QPointer<TXwdGameGridForm> gridForm_;
    QPointer<TXwdGameClueForm> clueForm_;
};

extern TXwdGameMainForm *XwdGameMainForm; // the application's main window
