/*
 * Loads the stored settings into the preferences dialog at each showing, lets its pages edit them,
 * and on Save writes them back and works out which groups changed. Fonts and square colours are
 * edited in members of the dialog, with previews repainted from them, while switches and paths
 * live in their controls until Save. SetLayoutState keeps the layout controls consistent with one
 * of three states. Edit runs the dialog and returns what SaveAndClose left in saved_, or nothing
 * if the player did not save.
 */
#include "prefs/PreferencesDialog.h"

#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/RegistryStore.h"
#include "platform/SettingNames.h"
#include "platform/Settings.h"
#include "platform/SystemMetrics.h"
#include "prefs/FontDialog.h"
#include "prefs/PaintBox.h"
#include "prefs/StandardColors.h"
#include "prefs/ToolFileDialog.h"
#include "procs/PuzzleDocument.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <vector>

namespace xwd {

namespace {

// The value a setting's reader passes as its default, in the kind it reads.
QString Default(const xwd::setting::TextSetting &s) { return QString::fromLatin1(s.Default); }
int Default(const xwd::setting::IntegerSetting &s) { return s.Default; }
TColor Default(const xwd::setting::ColorSetting &s) {
    // Default text that does not parse as a colour gives black.
    return StringToColor(QString::fromLatin1(s.Default)).value_or(clBlack);
}

// The grid pad's and the solving list's fonts as the settings' defaults give them.
TFont DefaultFont(const xwd::setting::TextSetting &name, const xwd::setting::IntegerSetting &size,
                  const xwd::setting::IntegerSetting &style,
                  const xwd::setting::ColorSetting &color) {
    TFont f;
    f.Name = Default(name);
    f.Size = Default(size);
    f.StyleBits = Default(style);
    f.Color = Default(color);
    return f;
}
TFont DefaultGridFont() {
    using namespace xwd::setting;
    return DefaultFont(FontName, FontSize, FontStyle, FontColor);
}
TFont DefaultSolveFont() {
    using namespace xwd::setting;
    return DefaultFont(SolveFontName, SolveFontSize, SolveFontStyle, SolveFontColor);
}

// The settings Save writes, by the group of PreferencesChange they belong to.
struct SavedGroup {
    // A pointer to the flag, so that SaveAndClose can set the right one in its loop without a case
    // for each group.
    bool PreferencesChange::*changed;
    std::vector<const char *> names;
};
const std::vector<SavedGroup> &SavedGroups() {
    using namespace xwd::setting;
    // Holds each setting WriteSettings writes except AutoArrange, which is reported through
    // Arrangement instead. A setting added there but not here would be saved without any flag
    // being raised. The order also fixes the positions in StoredValues.
    static const std::vector<SavedGroup> groups = {
        {&PreferencesChange::Sounds, {PlaySounds.Name}},
        {&PreferencesChange::Cursors, {UseCursors.Name}},
        {&PreferencesChange::SquareColors, {FilledSqColor.Name, BlankSqColor.Name}},
        {&PreferencesChange::GridFont,
         {FontColor.Name, FontName.Name, FontSize.Name, FontStyle.Name}},
        {&PreferencesChange::ClueNumbers, {ShowNumbers.Name}},
        {&PreferencesChange::ToolPaths, {DictPath.Name, ThesPath.Name}},
        {&PreferencesChange::ClueFont,
         {SolveFontName.Name, SolveFontColor.Name, SolveFontSize.Name, SolveFontStyle.Name}},
    };
    return groups;
}

// The stored values of every saved setting, in the order of SavedGroups.
std::vector<std::optional<RegistryStore::Value>> StoredValues() {
    const RegistryStore store;
    // Kept as optionals so that no value and some value compare as different: a setting that reads
    // as nothing before Save and as a value after it counts as changed.
    std::vector<std::optional<RegistryStore::Value>> values;
    for (const SavedGroup &group : SavedGroups())
        for (const char *name : group.names)
            values.push_back(store.Read(QLatin1String(name)));
    return values;
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("XwdGamePrefForm"));
    setWindowTitle(QStringLiteral("Wordlatch Preferences"));
    // CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(315, 308);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    SetSilverFace(this);
    // Buttons silver too, and disabled captions in grey, readable on the face.
    QPalette silver = palette();
    silver.setColor(QPalette::Button, ToQColor(clSilver));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        silver.setColor(QPalette::Disabled, role, ToQColor(clGray));
    setPalette(silver);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->setAccessibleName(QStringLiteral("Preference pages"));
    // The pages take 267 of the dialog's 308 pixels, leaving a strip of 41 below them.
    pages_->setGeometry(0, 0, 315, 267);
    const auto page = [this](const char *name, const QString &caption) {
        // Made without a parent; addTab hands the page to the tab widget, which then owns it.
        auto *w = new QWidget;
        w->setObjectName(QLatin1String(name));
        w->setAutoFillBackground(true);
        pages_->addTab(w, caption);
        return w;
    };
    generalPage_ = page("GeneralSheet", QStringLiteral("General  "));
    viewPage_ = page("ViewSheet", QStringLiteral("View   "));
    toolsPage_ = page("ToolsSheet", QStringLiteral("Tools   "));
    fontsPage_ = page("FontsSheet", QStringLiteral("Fonts   "));
    BuildGeneralPage();
    BuildViewPage();
    BuildToolsPage();
    BuildFontsPage();
    BuildButtonPanel();

    // Until the first showing reads the settings.
    GridPadFont = DefaultGridFont();
    SolveListFont = DefaultSolveFont();
    // Sets layout controls such as changeLayoutBox_, so it has to come after the build calls.
    SetLayoutState(lsUnchanged);
}

PreferencesDialog::~PreferencesDialog() = default;

// saved_ is filled just before the dialog is accepted and cleared at each showing, so a result
// from an earlier run cannot come back.
std::optional<PreferencesChange> PreferencesDialog::Edit() {
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return saved_;
}

// A spontaneous show comes from the window system, for instance when a minimised window is
// restored. Reloading then would throw away the player's unsaved edits.
void PreferencesDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        LoadSettingsIntoControls();
}

void PreferencesDialog::LoadSettingsIntoControls() {
    saved_.reset();
    SetLayoutState(lsUnchanged);
    // A value of the wrong kind leaves its control at the default and is
    // reported once the dialog is up, so the player can mend it by saving.
    readFailures_.clear();
    // Keeps each distinct message once, so settings that fail with the same text are reported
    // together.
    const auto fail = [this](const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        if (!readFailures_.contains(text))
            readFailures_.append(text);
    };
    // Each read as its setting's reader, its default on a failure.
    const auto read = [&](const auto &setting) {
        // The fallback is converted to the type ReadSetting returns, since both returns of the
        // lambda must agree. Only SettingError is turned into a default; other exceptions leave
        // the function.
        try {
            return ReadSetting(setting);
        } catch (const SettingError &e) {
            fail(e);
            return decltype(ReadSetting(setting))(Default(setting));
        }
    };
    // Only the sizes and styles the windows accept are offered.
    const auto points = [](int v) { return std::clamp(v, MinFontPoints, MaxFontPoints); };

    using namespace xwd::setting;
    soundsBox_->setChecked(read(PlaySounds) != 0);
    // Only a value of 2 ticks the speech box; WriteSettings stores 1 for sounds without speech.
    speechBox_->setChecked(read(PlaySoundsForSpeechBox) == 2);
    cursorsBox_->setChecked(read(UseCursorsInPreferences) != 0);
    FilledColor = read(FilledSqColor);
    BlankColor = read(BlankSqColor);
    GridPadFont.Color = read(FontColor);
    GridPadFont.Name = read(FontName);
    GridPadFont.Height = 0;
    GridPadFont.Size = points(read(FontSize));
    // Keeps the four style bits (bold 1, italic 2, underline 4, strikeout 8) and drops higher
    // ones: 18 & 15 = 2, italic.
    GridPadFont.StyleBits = read(FontStyle) & 15;
    clueNumbersBox_->setChecked(read(ShowNumbers) != 0);
    dictionaryPath_->setText(read(DictPath));
    thesaurusPath_->setText(read(ThesPath));
    SolveListFont.Color = read(SolveFontColor);
    SolveListFont.Name = read(SolveFontName);
    SolveListFont.Height = 0;
    SolveListFont.Size = points(read(SolveFontSize));
    SolveListFont.StyleBits = read(SolveFontStyle) & 15;

    letterSquareSwatch_->update();
    filledSquareSwatch_->update();
    gridPreview_->update();
    ShowClueListFont();
    saveButton_->setFocus();
    // The zero timer runs once control is back in the event loop, after this show event is done.
    // With the dialog as its context, it does not fire if the dialog is destroyed first.
    if (!readFailures_.isEmpty())
        QTimer::singleShot(0, this, [this] { ShowReadFailures(); });
}

void PreferencesDialog::ShowReadFailures() {
    // The list is emptied whether or not the text is shown. If the dialog was closed before the
    // timer fired, the report is dropped.
    const QString text = readFailures_.join(QLatin1Char('\n'));
    readFailures_.clear();
    if (!text.isEmpty() && isVisible())
        ShowException(text);
}

// --- the layout section -------------------------------------------------------

void PreferencesDialog::ShowLayoutPicture(int number) {
    picture_ = QStringLiteral("SCREEN%1").arg(number);
    layoutPicture_->setPixmap(QPixmap(QStringLiteral(":/pictures/screen%1.png").arg(number)));
}

// Every change of the layout section goes through here, so that the boxes, the button, the picture
// and the note agree. The preset argument counts for lsPreset only. The other two states share
// picture 5 and leave LayoutCode as it was; for a custom arrangement WriteSettings replaces it
// with 99.
void PreferencesDialog::SetLayoutState(LayoutState state, int preset) {
    layoutState_ = state;
    switch (state) {
    case lsUnchanged:
        changeLayoutBox_->setChecked(false);
        arrangeButton_->setEnabled(false);
        customArrangementBox_->setChecked(false);
        customArrangementBox_->setEnabled(false);
        ShowLayoutPicture(5);
        userConfiguredNote_->hide();
        break;
    case lsPreset:
        changeLayoutBox_->setChecked(true);
        arrangeButton_->setEnabled(true);
        customArrangementBox_->setEnabled(true);
        customArrangementBox_->setChecked(false);
        ShowLayoutPicture(preset);
        userConfiguredNote_->hide();
        // Remembered both for Save and as the point from which Arrange steps on.
        LayoutCode = std::uint8_t(preset);
        break;
    case lsCustom:
        changeLayoutBox_->setChecked(true);
        arrangeButton_->setEnabled(true);
        customArrangementBox_->setEnabled(true);
        customArrangementBox_->setChecked(true);
        ShowLayoutPicture(5);
        userConfiguredNote_->show();
        userConfiguredNote_->raise();
        break;
    }
}

void PreferencesDialog::ToggleLayoutChange() {
    if (changeLayoutBox_->isChecked())
        SetLayoutState(lsPreset, 1);
    else
        SetLayoutState(lsUnchanged);
}

// Arrange steps through the four presets; from the custom arrangement it goes to preset 2.
void PreferencesDialog::ShowNextLayout() {
    // From preset 2 the next is 3, and 4 wraps round to 1. A code outside 1 to 4 also leads to 1.
    // In the unchanged state nothing happens.
    if (layoutState_ == lsCustom)
        SetLayoutState(lsPreset, 2);
    else if (layoutState_ == lsPreset)
        SetLayoutState(lsPreset, LayoutCode >= 4 || LayoutCode < 1 ? 1 : LayoutCode + 1);
}

void PreferencesDialog::ToggleCustomArrangement() {
    if (customArrangementBox_->isChecked())
        SetLayoutState(lsCustom);
    else
        SetLayoutState(lsPreset, 1);
}

// --- sounds ---------------------------------------------------------------------

void PreferencesDialog::ToggleSounds() {
    // With ToggleSpeech this keeps speech from being on without sounds. Each handler acts in one
    // direction only, so the two cannot undo each other.
    if (!soundsBox_->isChecked())
        speechBox_->setChecked(false);
}

void PreferencesDialog::ToggleSpeech() {
    if (speechBox_->isChecked())
        soundsBox_->setChecked(true);
}

// --- colours and fonts ------------------------------------------------------------

void PreferencesDialog::PickSquareColor(Qt::MouseButton button, int cell) {
    const TColor colour = StandardColors[size_t(cell)];
    // The left button colours the letter squares; any other button colours the filled ones.
    if (button == Qt::LeftButton) {
        BlankColor = colour;
        letterSquareSwatch_->update();
    } else {
        FilledColor = colour;
        filledSquareSwatch_->update();
    }
    gridPreview_->update();
}

void PreferencesDialog::PaintGridPreview(TCanvas &canvas, int width, int height) {
    // The unit divides the width and height below, so it must be at least 1. ComputeScreenUnit is
    // asked only while screenUnit_ is not positive.
    const int u = std::max(screenUnit_ > 0 ? screenUnit_ : ComputeScreenUnit(), 1);
    canvas.Pen.Color = FilledColor;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = TPen::psSolid;
    canvas.Brush.Style = TBrush::bsSolid;
    canvas.Font = GridPadFont;
    canvas.BkMode = TRANSPARENT;
    // One extra row and column cover the remainder at the edges: a width of 100 with u = 30 gives
    // 4 columns, reaching to 120.
    for (int j = 1; j <= height / u + 1; ++j) {
        for (int i = 1; i <= width / u + 1; ++i) {
            const int x = (i - 1) * u;
            const int y = (j - 1) * u;
            // The sample's filled squares: column 4 in rows 1 to 3, and column 5 in row 1.
            const bool block = (i == 4 && j <= 3) || (i == 5 && j == 1);
            const TColor fill = block ? FilledColor : BlankColor;
            canvas.Brush.Color = fill;
            // The added pixel makes neighbours share a border line: with u = 30 the first square
            // runs from 0 to 31 and the next starts at 30.
            canvas.Rectangle(x, y, x + u + 1, y + u + 1);
            if (fill == BlankColor) {
                // Letters advance by one for each step right or down: column 3 of row 2 gives A +
                // 2 + 1, a D.
                const QString letter(QChar(char16_t(u'A' + (i - 1) + (j - 1))));
                const QSize ext = canvas.TextExtent(letter);
                // Centres the letter: 12 pixels wide in a square of 30, it starts 9 in. A letter
                // larger than the square gets a negative offset and overhangs on both sides.
                canvas.TextOut(x + (u - ext.width()) / 2, y + (u - ext.height()) / 2, letter);
            }
        }
    }
}

void PreferencesDialog::ChooseGridFont() {
    // The result can be ignored, because Cancel leaves GridPadFont as it was and the repaint then
    // shows the same picture.
    FontDialog::Execute(this, GridPadFont);
    gridPreview_->update();
}

void PreferencesDialog::ChooseClueFont() {
    if (FontDialog::Execute(this, SolveListFont))
        ShowClueListFont();
}

void PreferencesDialog::ShowClueListFont() {
    clueListPreview_->setFont(SolveListFont.ToQFont(clueListPreview_));
    // A list draws its items in the palette's Text role, so the font's colour goes there,
    // separately from the QFont.
    QPalette p = clueListPreview_->palette();
    p.setColor(QPalette::Text, ToQColor(SolveListFont.Color));
    clueListPreview_->setPalette(p);
}

// --- tools ------------------------------------------------------------------------

void PreferencesDialog::BrowseForDictionary() {
    // An empty result keeps the path already in the field.
    const QString chosen =
        ToolFileDialog::Choose(this, ToolFileDialog::Dictionary, dictionaryPath_->text());
    if (!chosen.isEmpty())
        dictionaryPath_->setText(chosen);
}

void PreferencesDialog::BrowseForThesaurus() {
    const QString chosen =
        ToolFileDialog::Choose(this, ToolFileDialog::Thesaurus, thesaurusPath_->text());
    if (!chosen.isEmpty())
        thesaurusPath_->setText(chosen);
}

// --- defaults and save ----------------------------------------------------------------

void PreferencesDialog::RestoreDefaults() {
    // Resets the page in front and leaves the others alone. Only the controls and the dialog's
    // members change here; the store is written on Save.
    QWidget *tab = pages_->currentWidget();
    if (tab == generalPage_) {
        soundsBox_->setChecked(true);
        speechBox_->setChecked(false);
        cursorsBox_->setChecked(false);
        // This also ticks the layout change box, so a Save after it stores arrangement 1.
        SetLayoutState(lsPreset, 1);
    } else if (tab == viewPage_) {
        BlankColor = Default(xwd::setting::BlankSqColor);
        FilledColor = Default(xwd::setting::FilledSqColor);
        GridPadFont = DefaultGridFont();
        clueNumbersBox_->setChecked(false);
        letterSquareSwatch_->update();
        filledSquareSwatch_->update();
        gridPreview_->update();
    } else if (tab == toolsPage_) {
        // This page returns to the paths ReadSetting gives now, dropping edits not yet saved.
        dictionaryPath_->setText(ReadSetting(xwd::setting::DictPath));
        thesaurusPath_->setText(ReadSetting(xwd::setting::ThesPath));
    } else if (tab == fontsPage_) {
        SolveListFont = DefaultSolveFont();
        ShowClueListFont();
    }
}

void PreferencesDialog::SaveAndClose() {
    // Must be read before WriteSettings, as the flags come from comparing the store before and
    // after it, not from tracking what the player touched. Editing a value and setting it back
    // raises no flag.
    const auto before = StoredValues();
    WriteSettings();
    const auto after = StoredValues();
    PreferencesChange change;
    // Reported whenever the box is ticked, even if the same arrangement was stored before.
    // WriteSettings has already turned a custom choice into 99 by now.
    if (changeLayoutBox_->isChecked())
        change.Arrangement = LayoutCode;
    // Runs on across the groups without a reset, because StoredValues is one flat list: PlaySounds
    // is 0, UseCursors 1, the square colours 2 and 3, and DictPath 9.
    size_t value = 0;
    for (const SavedGroup &group : SavedGroups())
        for (size_t i = 0; i < group.names.size(); ++i, ++value)
            if (before[value] != after[value])
                change.*group.changed = true;
    // Set before accept, since Edit reads it as soon as exec returns. If WriteSettings throws,
    // neither step is reached.
    saved_ = change;
    accept();
}

void PreferencesDialog::WriteSettings() {
    using namespace xwd::setting;
    // With the box unticked the stored arrangement is left as it is.
    if (changeLayoutBox_->isChecked()) {
        if (customArrangementBox_->isChecked())
            LayoutCode = 99;
        WriteSetting(AutoArrange, int(LayoutCode));
    }
    // Ends as 0 for silence, 1 for sounds or 2 for sounds with speech; the second write replaces
    // the first.
    WriteSetting(PlaySounds, soundsBox_->isChecked() ? 1 : 0);
    if (speechBox_->isChecked())
        WriteSetting(PlaySounds, 2);
    WriteSetting(UseCursors, cursorsBox_->isChecked() ? 1 : 0);
    WriteSetting(FilledSqColor, FilledColor);
    WriteSetting(BlankSqColor, BlankColor);
    WriteSetting(FontColor, GridPadFont.Color);
    WriteSetting(FontName, GridPadFont.Name);
    // Clamped again here because the fonts taken from the defaults do not pass through the clamp
    // used on loading.
    WriteSetting(FontSize, std::clamp(GridPadFont.Size, MinFontPoints, MaxFontPoints));
    WriteSetting(FontStyle, GridPadFont.StyleBits & 15);
    WriteSetting(ShowNumbers, clueNumbersBox_->isChecked() ? 1 : 0);
    WriteSetting(DictPath, dictionaryPath_->text());
    WriteSetting(ThesPath, thesaurusPath_->text());
    WriteSetting(SolveFontName, SolveListFont.Name);
    WriteSetting(SolveFontColor, SolveListFont.Color);
    WriteSetting(SolveFontSize, std::clamp(SolveListFont.Size, MinFontPoints, MaxFontPoints));
    WriteSetting(SolveFontStyle, SolveListFont.StyleBits & 15);
}

} // namespace xwd
