#pragma once
// The preferences dialog: window layout, sounds, cursors, the grid's colours
// and font, the tool paths and the clue list's font. Created once at start,
// hidden between uses; every showing reads the settings afresh, and only Save
// writes them.
#include "platform/Color.h"
#include "platform/TCanvas.h"

#include <QDialog>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace xwd {

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget *parent = nullptr);
    ~PreferencesDialog() override;

    // The screen unit the grid's sample is scaled by (the puzzle document's);
    // until set, the screen's own.
    void SetScreenUnit(int unit) { screenUnit_ = unit; }

    TColor FilledColor = clBlack; // the block square colour being edited
    TColor BlankColor = clWhite;  // the letter square colour being edited
    // 1 to 4 for a preset layout, 99 for a saved custom arrangement; 0 until
    // a layout has been chosen.
    std::uint8_t LayoutCode = 0;

    TFont GridPadFont;   // the grid font being edited (Name, Size, StyleBits, Color)
    TFont SolveListFont; // the clue list font being edited

    // --- controls (object names as below) -------------------------------
    QTabWidget *PageControl1 = nullptr;
    QWidget *GeneralSheet = nullptr, *ViewSheet = nullptr, *ToolsSheet = nullptr,
            *FontsSheet = nullptr;
    QFrame *Bevel1 = nullptr;
    QCheckBox *ViewChk = nullptr;
    QLabel *ScrImg = nullptr;
    QLabel *UserCfg = nullptr;
    QCheckBox *SaveAllChk = nullptr;
    QPushButton *ArrangeBtn = nullptr;
    QCheckBox *SoundChk = nullptr, *SpeechChk = nullptr, *CursorsChk = nullptr;
    QWidget *GridPad = nullptr;
    QWidget *Shape1 = nullptr, *Shape2 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QWidget *ColorGrid1 = nullptr;
    QPushButton *FontBtn = nullptr;
    QCheckBox *NumbersChk = nullptr; // the setting ShowNumbers
    QLabel *Label4 = nullptr, *Label8 = nullptr;
    QLineEdit *DictEdit = nullptr, *ThesEdit = nullptr;
    QPushButton *DictBtn = nullptr, *ThesBtn = nullptr;
    QListWidget *SolveList = nullptr;
    QPushButton *SolveFontBtn = nullptr;
    QFrame *Panel1 = nullptr;
    QPushButton *DefaultsBtn = nullptr, *CancelBtn = nullptr, *SaveBtn = nullptr;

    // The layout picture shown: "SCREEN1" to "SCREEN5".
    QString ScreenPicture() const { return picture_; }

    // --- handlers ----------------------------------------------------------
    void BuildControls();
    void LoadSettingsIntoControls();
    void ToggleView();
    void ArrangeWindowsNow();
    void ToggleSaveAll();
    void ToggleSound();
    void ToggleSpeech();
    // A button released over the colour chooser at (x, y) in its own pixels.
    void PickColor(Qt::MouseButton button, int x, int y);
    void GridPadPaint(TCanvas &canvas, int width, int height);
    void ChooseFont();
    void BrowseBtnClick(QPushButton *sender);
    void ChooseSolveFont();
    void RestoreDefaults();
    void SaveAndClose();

    // The cell of the colour chooser under (x, y), or -1 outside it.
    static int ColorCellAt(int x, int y);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int screenUnit_ = 0;
    enum TLayoutState { lsUnchanged, lsPreset, lsCustom };
    void SetLayoutState(TLayoutState state, int preset = 1);
    void ShowPicture(int number);
    void ApplySolveListFont();
    void ShowReadFailures();
    void BuildGeneralSheet();
    void BuildViewSheet();
    void BuildToolsSheet();
    void BuildFontsSheet();
    void BuildPanel();

    TLayoutState layoutState_ = lsUnchanged;
    QString picture_;
    // What the settings read at the last showing failed with, shown once
    // the dialog is up.
    QStringList readFailures_;
};

} // namespace xwd
