#include "prefs/PreferencesDialog.h"

#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/SettingNames.h"
#include "platform/Settings.h"
#include "platform/SystemMetrics.h"
#include "prefs/FontDialog.h"
#include "prefs/StandardColors.h"
#include "prefs/ToolFileDialog.h"
#include "procs/PuzzleDocument.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace xwd {

namespace {

constexpr int kColorCell = 24; // the colour chooser is 4 by 4 cells of 24 pixels

// A widget that draws itself through a routine of the form, on a canvas.
class PaintBox : public QWidget {
public:
    PaintBox(QWidget *parent, std::function<void(TCanvas &, int, int)> paint)
        : QWidget(parent), paint_(std::move(paint)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Drawn into an image first and then shown, as the grid window draws its
    // squares: the preview's letters look exactly like the grid's.
    void paintEvent(QPaintEvent *) override {
        const qreal dpr = devicePixelRatioF();
        if (image_.size() != size() * dpr || image_.devicePixelRatio() != dpr) {
            image_ = QImage((size() * dpr).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            image_.setDevicePixelRatio(dpr);
        }
        image_.fill(Qt::white);
        {
            TCanvas canvas(static_cast<QPaintDevice *>(&image_));
            RunCommand([&] { paint_(canvas, width(), height()); });
        }
        QPainter(this).drawImage(0, 0, image_);
    }

private:
    std::function<void(TCanvas &, int, int)> paint_;
    QImage image_;
};

// The 4 by 4 chooser of the standard colours: it reports the button released
// over a cell. From the keyboard the arrows move a marked cell, and Space or
// Enter reports it as the left button would, with Shift as the right button.
class ColorGrid : public QWidget {
public:
    ColorGrid(QWidget *parent, std::function<void(Qt::MouseButton, int, int)> released)
        : QWidget(parent), released_(std::move(released)) {
        // Tab reaches it; a click chooses without marking a cell.
        setFocusPolicy(Qt::TabFocus);
        Describe();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        for (int cell = 0; cell < 16; ++cell) {
            const QRect r = CellRect(cell);
            p.fillRect(r, ToQColor(StandardColors[size_t(cell)]));
            p.setPen(QColor(128, 128, 128));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(Qt::white);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(CellRect(key_).adjusted(2, 2, -3, -3));
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        released_(event->button(), int(event->position().x()), int(event->position().y()));
    }
    void keyPressEvent(QKeyEvent *event) override {
        const int col = key_ % 4, row = key_ / 4;
        switch (event->key()) {
        case Qt::Key_Left: key_ = row * 4 + std::max(col - 1, 0); break;
        case Qt::Key_Right: key_ = row * 4 + std::min(col + 1, 3); break;
        case Qt::Key_Up: key_ = std::max(row - 1, 0) * 4 + col; break;
        case Qt::Key_Down: key_ = std::min(row + 1, 3) * 4 + col; break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const QPoint c = CellRect(key_).center();
            released_(event->modifiers() & Qt::ShiftModifier ? Qt::RightButton : Qt::LeftButton,
                      c.x(), c.y());
            return;
        }
        default: QWidget::keyPressEvent(event); return;
        }
        Describe();
        update();
    }
    void focusInEvent(QFocusEvent *event) override {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    static QRect CellRect(int cell) {
        return QRect((cell % 4) * kColorCell, (cell / 4) * kColorCell, kColorCell, kColorCell);
    }
    // The marked cell's colour and the keys, for a screen reader.
    void Describe() {
        setAccessibleDescription(
            QStringLiteral("%1. Space sets the letter square color, Shift+Space the filled "
                           "square color")
                .arg(QLatin1String(StandardColorNames[size_t(key_)])));
    }
    std::function<void(Qt::MouseButton, int, int)> released_;
    int key_ = 0; // the cell the keyboard marks
};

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

// The value a setting's reader passes as its default, in the kind it reads.
QString Default(const xwd::setting::TText &s) { return QString::fromLatin1(s.Default); }
int Default(const xwd::setting::TInteger &s) { return s.Default; }
TColor Default(const xwd::setting::TColorText &s) {
    return StringToColor(QString::fromLatin1(s.Default)).value_or(clBlack);
}

// The grid pad's and the solving list's fonts as the settings' defaults give them.
TFont DefaultFont(const xwd::setting::TText &name, const xwd::setting::TInteger &size,
                  const xwd::setting::TInteger &style, const xwd::setting::TColorText &color) {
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

} // namespace

PreferencesDialog::PreferencesDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("XwdGamePrefForm"));
    setWindowTitle(QStringLiteral("Wordlatch Preferences"));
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

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Preference pages"));
    PageControl1->setGeometry(0, 0, 315, 267);
    const auto sheet = [this](const char *name, const QString &caption) {
        auto *w = new QWidget;
        w->setObjectName(QLatin1String(name));
        w->setAutoFillBackground(true);
        PageControl1->addTab(w, caption);
        return w;
    };
    GeneralSheet = sheet("GeneralSheet", QStringLiteral("General  "));
    ViewSheet = sheet("ViewSheet", QStringLiteral("View   "));
    ToolsSheet = sheet("ToolsSheet", QStringLiteral("Tools   "));
    FontsSheet = sheet("FontsSheet", QStringLiteral("Fonts   "));
    BuildGeneralSheet();
    BuildViewSheet();
    BuildToolsSheet();
    BuildFontsSheet();
    BuildPanel();
    BuildControls();
}

PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::BuildGeneralSheet() {
    QWidget *page = GeneralSheet;
    Bevel1 = new QFrame(page);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(5, 10, 193, 200);
    ScrImg = Label(page, "ScrImg", {});
    ScrImg->setScaledContents(true);
    ScrImg->setAccessibleName(QStringLiteral("Screen layout"));
    ScrImg->setGeometry(13, 28, 175, 126);
    UserCfg = Label(page, "UserCfg", QStringLiteral("USER CONFIGURED  "));
    QFont navy(QStringLiteral("Arial"));
    navy.setPointSize(9);
    navy.setBold(true);
    navy.setItalic(true);
    UserCfg->setFont(navy);
    QPalette p = UserCfg->palette();
    p.setColor(QPalette::WindowText, ToQColor(clNavy));
    UserCfg->setPalette(p);
    UserCfg->setAlignment(Qt::AlignCenter);
    UserCfg->setGeometry(13, 28 + 126 / 2 - 10, 175, 20);
    UserCfg->hide();
    // The check box sits on the frame's top edge and hides the line behind its text.
    ViewChk = CheckBox(page, "ViewChk", QStringLiteral("Change Screen Layout"));
    ViewChk->setAutoFillBackground(true);
    ViewChk->setGeometry(14, 2, 150, 17);
    SaveAllChk = CheckBox(page, "SaveAllChk", QStringLiteral("SAVE CUSTOM ARRANGEMENT"));
    SaveAllChk->setGeometry(9, 178, 188, 17);

    ArrangeBtn = Button(page, "ArrangeBtn", QStringLiteral("Arrange"),
                        QStringLiteral("Set screen elements to auto arrange as shown at left"));
    ArrangeBtn->setGeometry(205, 18, 90, 25);
    SoundChk = CheckBox(page, "SoundChk", QStringLiteral("SOUNDS"),
                        QStringLiteral("Turn sounds on or off"));
    SoundChk->setGeometry(207, 70, 95, 17);
    SpeechChk = CheckBox(page, "SpeechChk", QStringLiteral("SPEECH"),
                         QStringLiteral("Use speaking messages"));
    SpeechChk->setGeometry(207, 96, 95, 17);
    CursorsChk = CheckBox(page, "CursorsChk", QStringLiteral("CURSORS"),
                          QStringLiteral("Use fancy cursors"));
    CursorsChk->setGeometry(207, 122, 95, 17);
    // Laid out in device-independent pixels: the small captions keep their
    // size relative to the dialog at every screen density.
    for (QWidget *w : {static_cast<QWidget *>(SaveAllChk), static_cast<QWidget *>(ViewChk)})
        SetPointSize(w, 8);

    connect(ViewChk, &QCheckBox::clicked, this, [this] { RunCommand([this] { ToggleView(); }); });
    connect(ArrangeBtn, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ArrangeWindowsNow(); }); });
    connect(SaveAllChk, &QCheckBox::clicked, this,
            [this] { RunCommand([this] { ToggleSaveAll(); }); });
    connect(SoundChk, &QCheckBox::clicked, this, [this] { RunCommand([this] { ToggleSound(); }); });
    connect(SpeechChk, &QCheckBox::clicked, this,
            [this] { RunCommand([this] { ToggleSpeech(); }); });
}

void PreferencesDialog::BuildViewSheet() {
    QWidget *page = ViewSheet;
    GridPad = new PaintBox(page, [this](TCanvas &c, int w, int h) { GridPadPaint(c, w, h); });
    GridPad->setObjectName(QStringLiteral("GridPad"));
    GridPad->setAccessibleName(QStringLiteral("Grid preview"));
    GridPad->setGeometry(8, 8, 169, 140);
    const auto swatch = [this, page](const char *name, const TColor *colour, int top) {
        auto *s = new PaintBox(page, [colour](TCanvas &c, int w, int h) {
            c.Pen.Color = clBlack;
            c.Brush.Color = *colour;
            c.Rectangle(0, 0, w, h);
        });
        s->setObjectName(QLatin1String(name));
        s->setGeometry(8, top, 14, 14);
        return s;
    };
    Shape1 = swatch("Shape1", &BlankColor, 160);
    Shape1->setAccessibleName(QStringLiteral("Letter square color"));
    Label2 = Label(page, "Label2", QStringLiteral("Left mouse button sets letter square color"));
    Label2->setGeometry(27, 158, 270, 18);
    Label2->setBuddy(Shape1);
    Shape2 = swatch("Shape2", &FilledColor, 184);
    Shape2->setAccessibleName(QStringLiteral("Filled square color"));
    Label3 = Label(page, "Label3", QStringLiteral("Right mouse button sets filled square color"));
    Label3->setGeometry(27, 182, 270, 18);
    Label3->setBuddy(Shape2);
    // Below the legends, where the page has room to spare.
    NumbersChk =
        CheckBox(page, "NumbersChk", QStringLiteral("Clue numbers in the grid and the list"),
                 QStringLiteral("Number the squares that start words, and every clue"));
    NumbersChk->setGeometry(8, 208, 289, 17);
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(NumbersChk)})
        SetPointSize(w, 8);

    ColorGrid1 = new ColorGrid(
        page, [this](Qt::MouseButton b, int x, int y) { RunCommand([&] { PickColor(b, x, y); }); });
    ColorGrid1->setObjectName(QStringLiteral("ColorGrid1"));
    ColorGrid1->setAccessibleName(QStringLiteral("Grid colors"));
    ColorGrid1->setToolTip(
        QStringLiteral("Click mouse buttons here as explained in legend to select grid colors"));
    ColorGrid1->setGeometry(196, 8, 96, 96);
    FontBtn = Button(page, "FontBtn", QStringLiteral("Set Font..."),
                     QStringLiteral("Select a typeface for the puzzle grid"));
    FontBtn->setGeometry(196, 116, 96, 25);
    FontBtn->setAccessibleName(QStringLiteral("Set grid font"));
    connect(FontBtn, &QPushButton::clicked, this, [this] { RunCommand([this] { ChooseFont(); }); });
}

void PreferencesDialog::BuildToolsSheet() {
    QWidget *page = ToolsSheet;
    Label4 = Label(page, "Label4", QStringLiteral("Dictionary"));
    Label4->setGeometry(10, 14, 200, 16);
    DictEdit = new QLineEdit(page);
    DictEdit->setObjectName(QStringLiteral("DictEdit"));
    DictEdit->setGeometry(10, 32, 200, 23);
    DictBtn = Button(page, "DictBtn", QStringLiteral("Browse..."));
    DictBtn->setGeometry(218, 31, 80, 25);
    Label4->setBuddy(DictEdit);
    DictEdit->setAccessibleName(QStringLiteral("Dictionary program"));
    DictBtn->setAccessibleName(QStringLiteral("Browse for the dictionary program"));
    Label8 = Label(page, "Label8", QStringLiteral("Thesaurus"));
    Label8->setGeometry(10, 74, 200, 16);
    ThesEdit = new QLineEdit(page);
    ThesEdit->setObjectName(QStringLiteral("ThesEdit"));
    ThesEdit->setGeometry(10, 92, 200, 23);
    ThesBtn = Button(page, "ThesBtn", QStringLiteral("Browse..."));
    ThesBtn->setGeometry(218, 91, 80, 25);
    Label8->setBuddy(ThesEdit);
    ThesEdit->setAccessibleName(QStringLiteral("Thesaurus program"));
    ThesBtn->setAccessibleName(QStringLiteral("Browse for the thesaurus program"));
    for (QPushButton *b : {DictBtn, ThesBtn})
        connect(b, &QPushButton::clicked, this,
                [this, b] { RunCommand([&] { BrowseBtnClick(b); }); });
}

void PreferencesDialog::BuildFontsSheet() {
    QWidget *page = FontsSheet;
    SolveList = new QListWidget(page);
    SolveList->setObjectName(QStringLiteral("SolveList"));
    SolveList->setGeometry(8, 8, 185, 189);
    SolveList->setAccessibleName(QStringLiteral("Clue list preview"));
    for (int row = 0; row < 21; ++row)
        SolveList->addItem(QStringLiteral("Game Edition clues list"));
    SolveFontBtn = Button(
        page, "SolveFontBtn", QStringLiteral("Set Font..."),
        QStringLiteral("Select a typeface for the clue list in Solve mode (preview at left)"));
    SolveFontBtn->setGeometry(204, 8, 94, 25);
    SolveFontBtn->setAccessibleName(QStringLiteral("Set clue list font"));
    connect(SolveFontBtn, &QPushButton::clicked, this,
            [this] { RunCommand([this] { ChooseSolveFont(); }); });
}

void PreferencesDialog::BuildPanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 267, 315, 41);
    DefaultsBtn = Button(Panel1, "DefaultsBtn", QStringLiteral("&Defaults"));
    DefaultsBtn->setGeometry(8, 8, 75, 25);
    CancelBtn = Button(Panel1, "CancelBtn", QStringLiteral("&Cancel"));
    CancelBtn->setGeometry(152, 8, 75, 25);
    SaveBtn = Button(Panel1, "SaveBtn", QStringLiteral("&Save"));
    SaveBtn->setGeometry(232, 8, 75, 25);
    SaveBtn->setDefault(true);
    connect(DefaultsBtn, &QPushButton::clicked, this,
            [this] { RunCommand([this] { RestoreDefaults(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(SaveBtn, &QPushButton::clicked, this,
            [this] { RunCommand([this] { SaveAndClose(); }); });
}

void PreferencesDialog::BuildControls() {
    GridPadFont = DefaultGridFont();
    SolveListFont = DefaultSolveFont();
    SetLayoutState(lsUnchanged);
}

void PreferencesDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        LoadSettingsIntoControls();
}

void PreferencesDialog::LoadSettingsIntoControls() {
    SetLayoutState(lsUnchanged);
    // A value of the wrong kind leaves its control at the default and is
    // reported once the dialog is up, so the player can mend it by saving.
    readFailures_.clear();
    const auto fail = [this](const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        if (!readFailures_.contains(text))
            readFailures_.append(text);
    };
    // Each read as its setting's reader, its default on a failure.
    const auto read = [&](const auto &setting) {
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
    SoundChk->setChecked(read(PlaySounds) != 0);
    SpeechChk->setChecked(read(PlaySoundsForSpeechBox) == 2);
    CursorsChk->setChecked(read(UseCursorsInPreferences) != 0);
    FilledColor = read(FilledSqColor);
    BlankColor = read(BlankSqColor);
    GridPadFont.Color = read(FontColor);
    GridPadFont.Name = read(FontName);
    GridPadFont.Height = 0;
    GridPadFont.Size = points(read(FontSize));
    GridPadFont.StyleBits = read(FontStyle) & 15;
    NumbersChk->setChecked(read(ShowNumbers) != 0);
    DictEdit->setText(read(DictPath));
    ThesEdit->setText(read(ThesPath));
    SolveListFont.Color = read(SolveFontColor);
    SolveListFont.Name = read(SolveFontName);
    SolveListFont.Height = 0;
    SolveListFont.Size = points(read(SolveFontSize));
    SolveListFont.StyleBits = read(SolveFontStyle) & 15;

    Shape1->update();
    Shape2->update();
    GridPad->update();
    ApplySolveListFont();
    SaveBtn->setFocus();
    if (!readFailures_.isEmpty())
        QTimer::singleShot(0, this, [this] { ShowReadFailures(); });
}

void PreferencesDialog::ShowReadFailures() {
    const QString text = readFailures_.join(QLatin1Char('\n'));
    readFailures_.clear();
    if (!text.isEmpty() && isVisible())
        ShowException(text);
}

// --- the layout section -------------------------------------------------------

void PreferencesDialog::ShowPicture(int number) {
    picture_ = QStringLiteral("SCREEN%1").arg(number);
    ScrImg->setPixmap(QPixmap(QStringLiteral(":/pictures/screen%1.png").arg(number)));
}

void PreferencesDialog::SetLayoutState(TLayoutState state, int preset) {
    layoutState_ = state;
    switch (state) {
    case lsUnchanged:
        ViewChk->setChecked(false);
        ArrangeBtn->setEnabled(false);
        SaveAllChk->setChecked(false);
        SaveAllChk->setEnabled(false);
        ShowPicture(5);
        UserCfg->hide();
        break;
    case lsPreset:
        ViewChk->setChecked(true);
        ArrangeBtn->setEnabled(true);
        SaveAllChk->setEnabled(true);
        SaveAllChk->setChecked(false);
        ShowPicture(preset);
        UserCfg->hide();
        LayoutCode = std::uint8_t(preset);
        break;
    case lsCustom:
        ViewChk->setChecked(true);
        ArrangeBtn->setEnabled(true);
        SaveAllChk->setEnabled(true);
        SaveAllChk->setChecked(true);
        ShowPicture(5);
        UserCfg->show();
        UserCfg->raise();
        break;
    }
}

void PreferencesDialog::ToggleView() {
    if (ViewChk->isChecked())
        SetLayoutState(lsPreset, 1);
    else
        SetLayoutState(lsUnchanged);
}

void PreferencesDialog::ArrangeWindowsNow() {
    if (layoutState_ == lsCustom)
        SetLayoutState(lsPreset, 2);
    else if (layoutState_ == lsPreset)
        SetLayoutState(lsPreset, LayoutCode >= 4 || LayoutCode < 1 ? 1 : LayoutCode + 1);
}

void PreferencesDialog::ToggleSaveAll() {
    if (SaveAllChk->isChecked())
        SetLayoutState(lsCustom);
    else
        SetLayoutState(lsPreset, 1);
}

// --- sounds ---------------------------------------------------------------------

void PreferencesDialog::ToggleSound() {
    if (!SoundChk->isChecked())
        SpeechChk->setChecked(false);
}

void PreferencesDialog::ToggleSpeech() {
    if (SpeechChk->isChecked())
        SoundChk->setChecked(true);
}

// --- colours and fonts ------------------------------------------------------------

int PreferencesDialog::ColorCellAt(int x, int y) {
    if (x < 0 || y < 0 || x >= 4 * kColorCell || y >= 4 * kColorCell)
        return -1;
    return (y / kColorCell) * 4 + x / kColorCell;
}

void PreferencesDialog::PickColor(Qt::MouseButton button, int x, int y) {
    const int cell = ColorCellAt(x, y);
    if (cell < 0)
        return;
    const TColor colour = StandardColors[size_t(cell)];
    if (button == Qt::LeftButton) {
        BlankColor = colour;
        Shape1->update();
    } else {
        FilledColor = colour;
        Shape2->update();
    }
    GridPad->update();
}

void PreferencesDialog::GridPadPaint(TCanvas &canvas, int width, int height) {
    const int u = std::max(screenUnit_ > 0 ? screenUnit_ : ComputeScreenUnit(), 1);
    canvas.Pen.Color = FilledColor;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = TPen::psSolid;
    canvas.Brush.Style = TBrush::bsSolid;
    canvas.Font = GridPadFont;
    canvas.BkMode = TRANSPARENT;
    for (int j = 1; j <= height / u + 1; ++j) {
        for (int i = 1; i <= width / u + 1; ++i) {
            const int x = (i - 1) * u;
            const int y = (j - 1) * u;
            const bool block = (i == 4 && j <= 3) || (i == 5 && j == 1);
            const TColor fill = block ? FilledColor : BlankColor;
            canvas.Brush.Color = fill;
            canvas.Rectangle(x, y, x + u + 1, y + u + 1);
            if (fill == BlankColor) {
                const QString letter(QChar(char16_t(u'A' + (i - 1) + (j - 1))));
                const QSize ext = canvas.TextExtent(letter);
                canvas.TextOut(x + (u - ext.width()) / 2, y + (u - ext.height()) / 2, letter);
            }
        }
    }
}

void PreferencesDialog::ChooseFont() {
    FontDialog::Execute(this, GridPadFont);
    GridPad->update();
}

void PreferencesDialog::ChooseSolveFont() {
    if (FontDialog::Execute(this, SolveListFont))
        ApplySolveListFont();
}

void PreferencesDialog::ApplySolveListFont() {
    SolveList->setFont(SolveListFont.ToQFont(SolveList));
    QPalette p = SolveList->palette();
    p.setColor(QPalette::Text, ToQColor(SolveListFont.Color));
    SolveList->setPalette(p);
}

// --- tools ------------------------------------------------------------------------

void PreferencesDialog::BrowseBtnClick(QPushButton *sender) {
    const bool thes = sender == ThesBtn;
    QLineEdit *edit = thes ? ThesEdit : DictEdit;
    const QString chosen = ToolFileDialog::Choose(
        this, thes ? ToolFileDialog::Thesaurus : ToolFileDialog::Dictionary, edit->text());
    if (!chosen.isEmpty())
        edit->setText(chosen);
}

// --- defaults and save ----------------------------------------------------------------

void PreferencesDialog::RestoreDefaults() {
    QWidget *tab = PageControl1->currentWidget();
    if (tab == GeneralSheet) {
        SoundChk->setChecked(true);
        SpeechChk->setChecked(false);
        CursorsChk->setChecked(false);
        SetLayoutState(lsPreset, 1);
    } else if (tab == ViewSheet) {
        BlankColor = Default(xwd::setting::BlankSqColor);
        FilledColor = Default(xwd::setting::FilledSqColor);
        GridPadFont = DefaultGridFont();
        NumbersChk->setChecked(false);
        Shape1->update();
        Shape2->update();
        GridPad->update();
    } else if (tab == ToolsSheet) {
        DictEdit->setText(ReadSetting(xwd::setting::DictPath));
        ThesEdit->setText(ReadSetting(xwd::setting::ThesPath));
    } else if (tab == FontsSheet) {
        SolveListFont = DefaultSolveFont();
        ApplySolveListFont();
    }
}

void PreferencesDialog::SaveAndClose() {
    using namespace xwd::setting;
    if (ViewChk->isChecked()) {
        if (SaveAllChk->isChecked())
            LayoutCode = 99;
        WriteSetting(AutoArrange, int(LayoutCode));
    }
    WriteSetting(PlaySounds, SoundChk->isChecked() ? 1 : 0);
    if (SpeechChk->isChecked())
        WriteSetting(PlaySounds, 2);
    WriteSetting(UseCursors, CursorsChk->isChecked() ? 1 : 0);
    WriteSetting(FilledSqColor, FilledColor);
    WriteSetting(BlankSqColor, BlankColor);
    WriteSetting(FontColor, GridPadFont.Color);
    WriteSetting(FontName, GridPadFont.Name);
    WriteSetting(FontSize, std::clamp(GridPadFont.Size, MinFontPoints, MaxFontPoints));
    WriteSetting(FontStyle, GridPadFont.StyleBits & 15);
    WriteSetting(ShowNumbers, NumbersChk->isChecked() ? 1 : 0);
    WriteSetting(DictPath, DictEdit->text());
    WriteSetting(ThesPath, ThesEdit->text());
    WriteSetting(SolveFontName, SolveListFont.Name);
    WriteSetting(SolveFontColor, SolveListFont.Color);
    WriteSetting(SolveFontSize, std::clamp(SolveListFont.Size, MinFontPoints, MaxFontPoints));
    WriteSetting(SolveFontStyle, SolveListFont.StyleBits & 15);
    accept();
}

} // namespace xwd
