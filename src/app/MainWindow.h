#pragma once
// The main window: menus, toolbar, logo, clue bar and the child area that
// holds the grid window and the clue window.
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/Color.h"
#include "solve/SolvingHost.h"

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolButton;

namespace xwd {

class ProgramTimer;

class ShadowLabel;
class GameClock;
class GridWindow;
class PreferencesDialog;
class PuzzleDocument;
class ScoreCard;
class Services;
class ClueWindow;
struct ImportResult;
struct Command;
enum class HelpRequest;

class MainWindow : public QMainWindow, public SolvingHost {
    Q_OBJECT
public:
    // services are the program's (the puzzle document, the sounds, ...); they
    // outlive the window.
    explicit MainWindow(Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // --- the solving windows' room ------------------------------------------
    int MainClientWidth = 0; // taken at an opening that finds the window not maximised
    int GridAreaHeight = 0;

    GridWindow *GridForm() const;                // the current grid window, or null
    GameClock &Clock() const { return *clock_; } // the toolbar's game clock
    ScoreCard &Card();                           // the score card, made on first use
    ClueWindow *ClueForm() const;                // the current clue window, or null

    // What the solving windows ask of the main window.
    void SetClueBarText(const QString &text) override;
    SolvingGrid *CurrentGrid() const override;
    SolvingClues *CurrentClues() const override;
    int SolvingClientWidth() const override;
    int SolvingGridAreaHeight() const override { return GridAreaHeight; }
    bool SolvingSizePending() const override;

    // The document's news on screen: a puzzle opened (the solving windows
    // made afresh), the open puzzle recycled, every letter replaced (Revert,
    // Start Over), the mouse buttons swapped.
    void ShowOpenedPuzzle();
    void ShowClosedPuzzle();
    void ShowReplacedEntries();
    void ShowMouseSwap(bool swapped);

    // --- solving windows and hints (MainWindowSolving.cpp) --------------
    // The part of an opening that replaces the solving windows: releases the
    // old child windows, creates the grid window then the clue window, and
    // captions the grid window with the puzzle's name and author.
    void ShowSolvingWindows();
    void RevealLetter();
    void RevealWord();
    void ShowAnswersWhileHeld();
    void HideAnswers();

    // --- menus and toolbar ------------------------------------------------
    // Menu pictures: 0 marks a recent puzzle, 1 and 2 are the Swap Mouse states.
    std::array<QIcon, 3> ImageList1;

    // A toolbar button's hint is shown exactly while the button is enabled.
    static void SetButtonEnabled(QToolButton *button, bool enabled);
    static void SetButtonHint(QToolButton *button, const QString &hint);

    // The program's arguments after its name; set before the window is shown.
    QStringList CommandLine;

    // --- handlers ------------------------------------------------------------
    void SetUpWindow();
    void StartGame();
    void StartUp(); // StartGame's steps
    void AskToClose(bool &CanClose);
    void FinishClosing();
    void ChooseAndOpenPuzzle();
    void OpenFromToolbar();
    void OpenCommandLinePuzzle();
    // Opens the file the player named: a .puz or .ipuz file is imported into
    // the puzzles folder first, a modified puzzle saved, then the puzzle
    // opened; any failure is shown and leaves the open puzzle as it was.
    void OpenFile(const QString &file);
    // Once the imported puzzle is on screen: one box listing what the
    // conversion changed, if anything.
    void ShowImportChanges(const QString &source, const ImportResult &imported);
    void LoadMenuSettings();
    void ShowMouseDir();
    void SetMainBackground(TColor color);
    // About 0.6 s of progress bar, processing events; run before saving and printing.
    void ShowProgress();
    void SaveCommand();
    // The Save command's work: the progress display, then WritePuzzleFile.
    // False when the player kept the letters unsaved; throws when the write
    // failed.
    bool SaveOpenPuzzle();
    // Writes the record into its file. When another program changed the file
    // since this game read or wrote it, asks first: Save Anyway writes,
    // Reload loads the file instead (after a second yes), Cancel writes
    // nothing. False when nothing was written or loaded, so the letters stay
    // unsaved; throws when the write failed.
    bool WritePuzzleFile();
    void Print(); // MainWindowPrint.cpp, with SetUpPrinter
    void SetUpPrinter();
    void Exit();

    // --- recent puzzles and revert (MainWindowRecent.cpp) ---------------
    void RebuildRecentPuzzles();
    void AddRecentItem(const QString &entry, int &count); // adds 1 to count
    void OpenRecent(int item);                            // item 1..3
    void RevertToSaved();
    // Before another puzzle is loaded: saves a modified puzzle that has a file,
    // as closing does. False, with the failure shown, when that save failed,
    // and when the player chose to keep the letters unsaved.
    bool SaveBeforeOpening();

    // --- score card and clock (MainWindowScore.cpp) ---------------------
    void ScorePuzzle();
    void ToggleClock();
    void ShowClockFromMenu();

    // --- window arrangement and preferences (MainWindowArrange.cpp) -----
    void ArrangeWindows(int LayoutCode); // 1 to 4 a preset layout, 99 the present places
    void AutoArrange();
    void SwapMouse();
    void OpenPreferences();
    bool ClueBarOnBottom() const;
    // Options > Clue Numbers: turns the numbers of the grid, the clue list and
    // the clue bar on or off and keeps the choice in ShowNumbers.
    void ToggleClueNumbers();
    // The open windows and the menu item follow ShowNumbers.
    void ShowClueNumbers();

    // --- tools, help and About box (MainWindowTools.cpp) ----------------
    void ToolsMenuItem(QAction *item);
    void OpenDictionary();
    void ShowHelpContents();
    void ShowHelpIndex();
    void ShowWantMore();
    void ShowAbout();
    void SendHelpRequest(HelpRequest request, const QString &keyword = {}, int context = 0);
    void CloseHelpViewer();

    // True while a save or a progress display runs: commands that would close
    // the window or replace the record wait until it has finished.
    bool Busy() const { return saving_ || progressDepth_ > 0; }

protected:
    Services &services_;
    PuzzleDocument &doc_;
    QPointer<GridWindow> gridForm_;
    QPointer<ClueWindow> clueForm_;

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The window's controls are its own; each has the object name of its
    // member, by which the tests find it (findChild).
    friend struct CommandRows;      // the command table names the members that hold its commands
    QMdiArea *MdiArea = nullptr;    // the child area
    ShadowLabel *ClueBar = nullptr; // shows the current clue
    QMenu *Puzzle1 = nullptr, *Options1 = nullptr, *Tools1 = nullptr, *Help1 = nullptr;
    QAction *Solve1 = nullptr, *N1 = nullptr, *Save1 = nullptr, *N2 = nullptr, *Print1 = nullptr,
            *PrinterSetup1 = nullptr, *N4 = nullptr, *History1 = nullptr, *History2 = nullptr,
            *History3 = nullptr, *N3 = nullptr, *Exit1 = nullptr;
    QAction *ScorePuzzle1 = nullptr, *Clock1 = nullptr, *ReverttoSaved1 = nullptr, *N7 = nullptr,
            *SwapMouse1 = nullptr, *N5 = nullptr, *AutoArrange1 = nullptr, *Preferences1 = nullptr,
            *N8 = nullptr, *ClueNumbers1 = nullptr;
    QAction *Dictionary1 = nullptr, *Thesaurus1 = nullptr;
    QAction *Help2 = nullptr, *KeywordIndex1 = nullptr, *WantMore1 = nullptr, *N6 = nullptr,
            *About1 = nullptr;
    QFrame *ToolBar1 = nullptr;
    QToolButton *OpenBtn = nullptr, *SaveBtn = nullptr, *LetterBtn = nullptr, *WordBtn = nullptr,
                *CheatBtn = nullptr, *ScoreBtn = nullptr, *ClockBtn = nullptr, *PrintBtn = nullptr,
                *DictBtn = nullptr, *ExitBtn = nullptr;
    QWidget *Sep1 = nullptr, *Sep2 = nullptr, *Sep3 = nullptr;
    QProgressBar *ProgBar = nullptr;
    QFrame *LogoPanel = nullptr;
    QLabel *LogoImage = nullptr;

    // The menus and the toolbar from the command table (CommandTable.cpp).
    void CreateCommands();
    void ConnectCommand(QObject *sender, const Command &row);
    // Places the toolbar's buttons: the short toolbar of the logo window, or
    // every button in its designed place for solving.
    void LayOutToolBar(bool solving);
    void CreateClientArea();
    void PlaceClueBar(bool onBottom);
    void RefreshClueBar();
    QSize MaximisedClientSize() const;
    void MeasureMaximisedClient();
    // Painting waits while the first opening's windows are placed by the
    // estimate, so that the window is painted once, at its maximised size;
    // waitOver lets it go whatever has arrived.
    void HoldPaintingUntilMaximised();
    void ReleasePainting(bool waitOver);
    void DrawHeldSolvingWindows();
    void ResetShownClock();
    // The commands that need an open puzzle: Save, Print, Score and Revert,
    // and their buttons with the hint buttons.
    void EnablePuzzleCommands(bool enabled);
    void RecycleShownPuzzle();
    void StartOverShownPuzzle();
    void FinishBusy();
    enum class ChangedFileAnswer { SaveAnyway, Reloaded, Cancel };
    ChangedFileAnswer AskAboutChangedFile(const QString &path);

    bool formShown_ = false;
    bool saving_ = false;
    int progressDepth_ = 0;
    bool closePending_ = false;
    bool openPending_ = false; // Solve asked for while busy
    int recentPending_ = 0;    // the recent item (1..3) chosen while busy, else 0
    // Set by the first-opening steps until the maximised size has arrived.
    bool measurePending_ = false;
    ProgramTimer *paintHold_ = nullptr; // lets painting go when no maximising comes
    QWidget *client_ = nullptr;
    GameClock *clock_ = nullptr;        // made with the window, shown on demand
    QPointer<ScoreCard> scoreCard_;     // made by the first Score
    QPointer<PreferencesDialog> prefs_; // made by the first Preferences
};

} // namespace xwd
