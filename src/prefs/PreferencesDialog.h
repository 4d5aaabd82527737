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
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace xwd {

class PaintBox;

// What a Save did, for the windows to follow: the arrangement the player
// asked for, and which groups of settings now hold other values than before
// (a value written unchanged is no change; one mended from the wrong kind is).
struct PreferencesChange {
    // 1 to 4 a preset layout, 99 the windows' present places; nothing while
    // "Change Screen Layout" is clear.
    std::optional<std::uint8_t> Arrangement;
    bool Sounds = false;       // sounds or speech
    bool Cursors = false;      // the fancy cursors
    bool SquareColors = false; // the letter or the filled square colour
    bool GridFont = false;     // its face, size, style or colour
    bool ClueNumbers = false;
    bool ToolPaths = false; // the dictionary or the thesaurus program
    bool ClueFont = false;  // the clue list's face, size, style or colour
    bool operator==(const PreferencesChange &) const = default;
};

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget *parent = nullptr);
    ~PreferencesDialog() override;

    // Shows the dialog modally; what its Save changed, or nothing when it was
    // closed otherwise.
    std::optional<PreferencesChange> Edit();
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

    // The layout picture shown: "SCREEN1" to "SCREEN5".
    QString ScreenPicture() const { return picture_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    int screenUnit_ = 0;
    enum LayoutState { lsUnchanged, lsPreset, lsCustom };

    void BuildGeneralPage();
    void BuildViewPage();
    void BuildToolsPage();
    void BuildFontsPage();
    void BuildButtonPanel();

    void LoadSettingsIntoControls();
    void ShowReadFailures();

    void SetLayoutState(LayoutState state, int preset = 1);
    void ShowLayoutPicture(int number);
    void ToggleLayoutChange();
    void ShowNextLayout();
    void ToggleCustomArrangement();

    void ToggleSounds();
    void ToggleSpeech();

    void PickSquareColor(Qt::MouseButton button, int cell);
    void PaintGridPreview(TCanvas &canvas, int width, int height);
    void ChooseGridFont();
    void ChooseClueFont();
    void ShowClueListFont();

    void BrowseForDictionary();
    void BrowseForThesaurus();

    void RestoreDefaults();
    void SaveAndClose();
    void WriteSettings();

    // The pages (object names PageControl1; GeneralSheet, ViewSheet,
    // ToolsSheet, FontsSheet).
    QTabWidget *pages_ = nullptr;
    QWidget *generalPage_ = nullptr, *viewPage_ = nullptr, *toolsPage_ = nullptr,
            *fontsPage_ = nullptr;
    // General: the layout section and the sound and cursor boxes.
    QCheckBox *changeLayoutBox_ = nullptr;      // ViewChk
    QLabel *layoutPicture_ = nullptr;           // ScrImg
    QLabel *userConfiguredNote_ = nullptr;      // UserCfg
    QCheckBox *customArrangementBox_ = nullptr; // SaveAllChk
    QPushButton *arrangeButton_ = nullptr;      // ArrangeBtn
    QCheckBox *soundsBox_ = nullptr, *speechBox_ = nullptr, *cursorsBox_ = nullptr;
    // View: the grid preview, the colour swatches and the clue numbers box.
    PaintBox *gridPreview_ = nullptr;                                        // GridPad
    PaintBox *letterSquareSwatch_ = nullptr, *filledSquareSwatch_ = nullptr; // Shape1, Shape2
    QCheckBox *clueNumbersBox_ = nullptr;                                    // NumbersChk
    // Tools: the program paths.
    QLineEdit *dictionaryPath_ = nullptr, *thesaurusPath_ = nullptr; // DictEdit, ThesEdit
    // Fonts: the clue list preview.
    QListWidget *clueListPreview_ = nullptr; // SolveList
    QPushButton *saveButton_ = nullptr;      // SaveBtn

    LayoutState layoutState_ = lsUnchanged;
    QString picture_;
    // What the settings read at the last showing failed with, shown once
    // the dialog is up.
    QStringList readFailures_;
    // What the last Save changed; nothing since the last showing until then.
    std::optional<PreferencesChange> saved_;
};

} // namespace xwd
