// The pages of the preferences dialog and their controls, laid out in
// pixels as the dialog's fixed size needs.
#include "prefs/PreferencesDialog.h"

#include "platform/ErrorBox.h"
#include "prefs/ColorGrid.h"
#include "prefs/PaintBox.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace xwd {

namespace {

QCheckBox *CheckBox(QWidget *parent, const char *name, const QString &caption,
                    const QString &hint = {}) {
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    c->setToolTip(hint);
    return c;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption,
                    const QString &hint = {}) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

QLabel *Label(QWidget *parent, const char *name, const QString &caption) {
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

void SetPointSize(QWidget *w, int points) {
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

} // namespace

void PreferencesDialog::BuildGeneralPage() {
    QWidget *page = generalPage_;
    auto *layoutFrame = new QFrame(page);
    layoutFrame->setObjectName(QStringLiteral("Bevel1"));
    layoutFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    layoutFrame->setGeometry(5, 10, 193, 200);
    layoutPicture_ = Label(page, "ScrImg", {});
    layoutPicture_->setScaledContents(true);
    layoutPicture_->setAccessibleName(QStringLiteral("Screen layout"));
    layoutPicture_->setGeometry(13, 28, 175, 126);
    userConfiguredNote_ = Label(page, "UserCfg", QStringLiteral("USER CONFIGURED  "));
    QFont navy(QStringLiteral("Arial"));
    navy.setPointSize(9);
    navy.setBold(true);
    navy.setItalic(true);
    userConfiguredNote_->setFont(navy);
    QPalette p = userConfiguredNote_->palette();
    p.setColor(QPalette::WindowText, ToQColor(clNavy));
    userConfiguredNote_->setPalette(p);
    userConfiguredNote_->setAlignment(Qt::AlignCenter);
    userConfiguredNote_->setGeometry(13, 28 + 126 / 2 - 10, 175, 20);
    userConfiguredNote_->hide();
    // The check box sits on the frame's top edge and hides the line behind its text.
    changeLayoutBox_ = CheckBox(page, "ViewChk", QStringLiteral("Change Screen Layout"));
    changeLayoutBox_->setAutoFillBackground(true);
    changeLayoutBox_->setGeometry(14, 2, 150, 17);
    customArrangementBox_ = CheckBox(page, "SaveAllChk", QStringLiteral("SAVE CUSTOM ARRANGEMENT"));
    customArrangementBox_->setGeometry(9, 178, 188, 17);

    arrangeButton_ = Button(page, "ArrangeBtn", QStringLiteral("Arrange"),
                            QStringLiteral("Set screen elements to auto arrange as shown at left"));
    arrangeButton_->setGeometry(205, 18, 90, 25);
    soundsBox_ = CheckBox(page, "SoundChk", QStringLiteral("SOUNDS"),
                          QStringLiteral("Turn sounds on or off"));
    soundsBox_->setGeometry(207, 70, 95, 17);
    speechBox_ = CheckBox(page, "SpeechChk", QStringLiteral("SPEECH"),
                          QStringLiteral("Use speaking messages"));
    speechBox_->setGeometry(207, 96, 95, 17);
    cursorsBox_ = CheckBox(page, "CursorsChk", QStringLiteral("CURSORS"),
                           QStringLiteral("Use fancy cursors"));
    cursorsBox_->setGeometry(207, 122, 95, 17);
    // Laid out in device-independent pixels: the small captions keep their
    // size relative to the dialog at every screen density.
    for (QWidget *w :
         {static_cast<QWidget *>(customArrangementBox_), static_cast<QWidget *>(changeLayoutBox_)})
        SetPointSize(w, 8);

    connect(changeLayoutBox_, &QCheckBox::clicked, this,
            [this] { RunCommand([this] { ToggleLayoutChange(); }); });
    connect(arrangeButton_, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ShowNextLayout(); }); });
    connect(customArrangementBox_, &QCheckBox::clicked, this,
            [this] { RunCommand([this] { ToggleCustomArrangement(); }); });
    connect(soundsBox_, &QCheckBox::clicked, this,
            [this] { RunCommand([this] { ToggleSounds(); }); });
    connect(speechBox_, &QCheckBox::clicked, this,
            [this] { RunCommand([this] { ToggleSpeech(); }); });
}

void PreferencesDialog::BuildViewPage() {
    QWidget *page = viewPage_;
    gridPreview_ =
        new PaintBox(page, [this](TCanvas &c, int w, int h) { PaintGridPreview(c, w, h); });
    gridPreview_->setObjectName(QStringLiteral("GridPad"));
    gridPreview_->setAccessibleName(QStringLiteral("Grid preview"));
    gridPreview_->setGeometry(8, 8, 169, 140);
    const auto swatch = [page](const char *name, const TColor *colour, int top) {
        auto *s = new PaintBox(page, [colour](TCanvas &c, int w, int h) {
            c.Pen.Color = clBlack;
            c.Brush.Color = *colour;
            c.Rectangle(0, 0, w, h);
        });
        s->setObjectName(QLatin1String(name));
        s->setGeometry(8, top, 14, 14);
        return s;
    };
    letterSquareSwatch_ = swatch("Shape1", &BlankColor, 160);
    letterSquareSwatch_->setAccessibleName(QStringLiteral("Letter square color"));
    QLabel *letterLegend =
        Label(page, "Label2", QStringLiteral("Left mouse button sets letter square color"));
    letterLegend->setGeometry(27, 158, 270, 18);
    letterLegend->setBuddy(letterSquareSwatch_);
    filledSquareSwatch_ = swatch("Shape2", &FilledColor, 184);
    filledSquareSwatch_->setAccessibleName(QStringLiteral("Filled square color"));
    QLabel *filledLegend =
        Label(page, "Label3", QStringLiteral("Right mouse button sets filled square color"));
    filledLegend->setGeometry(27, 182, 270, 18);
    filledLegend->setBuddy(filledSquareSwatch_);
    // Below the legends, where the page has room to spare.
    clueNumbersBox_ =
        CheckBox(page, "NumbersChk", QStringLiteral("Clue numbers in the grid and the list"),
                 QStringLiteral("Number the squares that start words, and every clue"));
    clueNumbersBox_->setGeometry(8, 208, 289, 17);
    for (QWidget *w : {static_cast<QWidget *>(letterLegend), static_cast<QWidget *>(filledLegend),
                       static_cast<QWidget *>(clueNumbersBox_)})
        SetPointSize(w, 8);

    auto *colorChooser = new ColorGrid(page);
    colorChooser->setObjectName(QStringLiteral("ColorGrid1"));
    colorChooser->setAccessibleName(QStringLiteral("Grid colors"));
    colorChooser->setToolTip(
        QStringLiteral("Click mouse buttons here as explained in legend to select grid colors"));
    colorChooser->setGeometry(196, 8, 4 * ColorGrid::kCellSize, 4 * ColorGrid::kCellSize);
    connect(colorChooser, &ColorGrid::Picked, this, [this](Qt::MouseButton button, int cell) {
        RunCommand([&] { PickSquareColor(button, cell); });
    });
    QPushButton *fontButton = Button(page, "FontBtn", QStringLiteral("Set Font..."),
                                     QStringLiteral("Select a typeface for the puzzle grid"));
    fontButton->setGeometry(196, 116, 96, 25);
    fontButton->setAccessibleName(QStringLiteral("Set grid font"));
    connect(fontButton, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ChooseGridFont(); }); });
}

void PreferencesDialog::BuildToolsPage() {
    QWidget *page = toolsPage_;
    // A program's caption, path field and browse button, one below the other
    // from top; the button is returned.
    const auto programRow = [page](const char *captionName, const QString &caption,
                                   const char *fieldName, const char *buttonName, int top,
                                   QLineEdit *&field, const QString &program) {
        QLabel *label = Label(page, captionName, caption);
        label->setGeometry(10, top, 200, 16);
        field = new QLineEdit(page);
        field->setObjectName(QLatin1String(fieldName));
        field->setGeometry(10, top + 18, 200, 23);
        QPushButton *browse = Button(page, buttonName, QStringLiteral("Browse..."));
        browse->setGeometry(218, top + 17, 80, 25);
        label->setBuddy(field);
        field->setAccessibleName(program);
        browse->setAccessibleName(QStringLiteral("Browse for the ") + program.toLower());
        return browse;
    };
    QPushButton *browseDictionary =
        programRow("Label4", QStringLiteral("Dictionary"), "DictEdit", "DictBtn", 14,
                   dictionaryPath_, QStringLiteral("Dictionary program"));
    QPushButton *browseThesaurus =
        programRow("Label8", QStringLiteral("Thesaurus"), "ThesEdit", "ThesBtn", 74, thesaurusPath_,
                   QStringLiteral("Thesaurus program"));
    connect(browseDictionary, &QPushButton::clicked, this,
            [this] { RunCommand([this] { BrowseForDictionary(); }); });
    connect(browseThesaurus, &QPushButton::clicked, this,
            [this] { RunCommand([this] { BrowseForThesaurus(); }); });
}

void PreferencesDialog::BuildFontsPage() {
    QWidget *page = fontsPage_;
    clueListPreview_ = new QListWidget(page);
    clueListPreview_->setObjectName(QStringLiteral("SolveList"));
    clueListPreview_->setGeometry(8, 8, 185, 189);
    clueListPreview_->setAccessibleName(QStringLiteral("Clue list preview"));
    for (int row = 0; row < 21; ++row)
        clueListPreview_->addItem(QStringLiteral("Game Edition clues list"));
    QPushButton *fontButton = Button(
        page, "SolveFontBtn", QStringLiteral("Set Font..."),
        QStringLiteral("Select a typeface for the clue list in Solve mode (preview at left)"));
    fontButton->setGeometry(204, 8, 94, 25);
    fontButton->setAccessibleName(QStringLiteral("Set clue list font"));
    connect(fontButton, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ChooseClueFont(); }); });
}

void PreferencesDialog::BuildButtonPanel() {
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 267, 315, 41);
    QPushButton *defaults = Button(panel, "DefaultsBtn", QStringLiteral("&Defaults"));
    defaults->setGeometry(8, 8, 75, 25);
    QPushButton *cancel = Button(panel, "CancelBtn", QStringLiteral("&Cancel"));
    cancel->setGeometry(152, 8, 75, 25);
    saveButton_ = Button(panel, "SaveBtn", QStringLiteral("&Save"));
    saveButton_->setGeometry(232, 8, 75, 25);
    saveButton_->setDefault(true);
    connect(defaults, &QPushButton::clicked, this,
            [this] { RunCommand([this] { RestoreDefaults(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton_, &QPushButton::clicked, this,
            [this] { RunCommand([this] { SaveAndClose(); }); });
}

} // namespace xwd
