/*
 * Builds the main window in code and carries a puzzle through opening, saving and closing. The
 * constructor makes the menus, toolbar and client area; the first show fixes the window at the
 * logo's size with a shortened toolbar. A successful load leads to ShowOpenedPuzzle, which
 * maximises the window, shows the full toolbar and has the solving windows created. Saving runs a
 * progress display whose waits let other commands start, so an open or close asked for while the
 * window is busy is kept in a pending flag and run later by FinishBusy.
 */
#include "XwdGameMainUnit.h"

#include "ScreenCursors.h"
#include "TzLabel.h"
#include "XwdGameClueUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdErrors.h"
#include "XwdGameApplication.h"
#include "XwdGameProcsUnit.h"
#include "XwdSettings.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the window's constructor and cleared by its destructor; it does not own the window.
TXwdGameMainForm *XwdGameMainForm = nullptr;

namespace {

const QString kNotWordlatch = QStringLiteral("Puzzle not in Wordlatch format or is corrupt.");
// The property in which a toolbar button keeps its hint while it is disabled and its tooltip is
// blank.
const char *const kHintProperty = "xwdHint";

constexpr int kToolBarHeight = 30;
// Both tops centre their widgets in the 30-pixel bar: a 26-pixel button from 2 ends at 28, a
// 20-pixel separator from 5 ends at 25.
constexpr int kButtonTop = 2;
constexpr int kSeparatorTop = 5;

// A toolbar separator: an etched line along its left edge.
class TToolSeparator : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(1, 0, 1, height() - 1);
    }
};

// A cursor picture with its hot spot stored in the picture's "HotSpot" text ("x,y").
QCursor CursorFromResource(const QString &path) {
    const QImage image(path);
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    // The text "3,18" gives the hot spot (3, 18). Missing text splits into one empty part, so the
    // size test falls back to (0, 0).
    const QStringList hot = image.text(QStringLiteral("HotSpot")).split(',');
    const int x = hot.size() == 2 ? hot[0].toInt() : 0;
    const int y = hot.size() == 2 ? hot[1].toInt() : 0;
    return QCursor(QPixmap::fromImage(image), x, y);
}

} // namespace

TXwdGameMainForm::TXwdGameMainForm(QWidget *parent) : QMainWindow(parent) {
    XwdGameMainForm = this;
    setObjectName(QStringLiteral("XwdGameMainForm"));
    setWindowTitle(QStringLiteral("Wordlatch 5 Game Edition"));
    // Filled before CreateMenus, which takes entry 0 for the recent-puzzle items. ShowMouseDir
    // uses entries 1 and 2.
    ImageList1 = {QIcon(QStringLiteral(":/pictures/recent.png")),
                  QIcon(QStringLiteral(":/pictures/mouse1.png")),
                  QIcon(QStringLiteral(":/pictures/mouse2.png"))};
    CreateMenus();
    CreateClientArea();
    ConnectToolsAndHelp();
    resize(559, 486);
    FormCreate();
}

TXwdGameMainForm::~TXwdGameMainForm() {
    // The pointer is cleared only if it still names this window, because a window made later takes
    // it over.
    if (XwdGameMainForm == this)
        XwdGameMainForm = nullptr;
}

TXwdGameGridForm *TXwdGameMainForm::GridForm() const { return gridForm_; }
TXwdGameClueForm *TXwdGameMainForm::ClueForm() const { return clueForm_; }

// Creates every menu and item in display order, since each helper appends at the end, then sets
// the state for a window without a puzzle and connects the puzzle commands.
void TXwdGameMainForm::CreateMenus() {
    menuBar()->setNativeMenuBar(false); // the client area starts below the menu bar
    const auto menu = [this](const char *name, const QString &caption) {
        QMenu *m = menuBar()->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    const auto item = [](QMenu *m, const char *name, const QString &caption,
                         const QKeySequence &shortcut = {}) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(shortcut);
        return a;
    };
    const auto separator = [](QMenu *m, const char *name) {
        QAction *a = m->addSeparator();
        a->setObjectName(QLatin1String(name));
        return a;
    };

    Puzzle1 = menu("Puzzle1", QStringLiteral("&Puzzle"));
    Solve1 = item(Puzzle1, "Solve1", QStringLiteral("&Solve..."));
    N1 = separator(Puzzle1, "N1");
    Save1 = item(Puzzle1, "Save1", QStringLiteral("Sa&ve"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N2 = separator(Puzzle1, "N2");
    Print1 = item(Puzzle1, "Print1", QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    PrinterSetup1 = item(Puzzle1, "PrinterSetup1", QStringLiteral("P&rinter Setup..."));
    N4 = separator(Puzzle1, "N4");
    History1 = item(Puzzle1, "History1", QStringLiteral("&1 PUZZLE1"));
    History2 = item(Puzzle1, "History2", QStringLiteral("&2 PUZZLE2"));
    History3 = item(Puzzle1, "History3", QStringLiteral("&3 PUZZLE3"));
    N3 = separator(Puzzle1, "N3");
    Exit1 = item(Puzzle1, "Exit1", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    Options1 = menu("Options1", QStringLiteral("&Options "));
    ScorePuzzle1 = item(Options1, "ScorePuzzle1", QStringLiteral("&Score Puzzle"));
    Clock1 = item(Options1, "Clock1", QStringLiteral("Show &Clock..."));
    ReverttoSaved1 = item(Options1, "ReverttoSaved1", QStringLiteral("&Revert to Saved"));
    N7 = separator(Options1, "N7");
    SwapMouse1 = item(Options1, "SwapMouse1", QStringLiteral("Swap &Mouse"));
    N5 = separator(Options1, "N5");
    AutoArrange1 = item(Options1, "AutoArrange1", QStringLiteral("&Auto Arrange"),
                        QKeySequence(Qt::Key_F9));
    Preferences1 = item(Options1, "Preferences1", QStringLiteral("&Preferences..."));

    Tools1 = menu("Tools1", QStringLiteral("&Tools"));
    // ToolsMenuItem takes the setting name from the caption ("&Dictionary..." gives DictPath) and
    // the tool index from the item's place in the menu. Rewording, reordering or inserting items
    // here therefore changes what is started.
    Dictionary1 = item(Tools1, "Dictionary1", QStringLiteral("&Dictionary..."),
                       QKeySequence(Qt::CTRL | Qt::Key_D));
    Thesaurus1 = item(Tools1, "Thesaurus1", QStringLiteral("&Thesaurus..."));

    Help1 = menu("Help1", QStringLiteral("&Help"));
    Help2 = item(Help1, "Help2", QStringLiteral("&Contents"));
    KeywordIndex1 = item(Help1, "KeywordIndex1", QStringLiteral("&Keyword Index"));
    WantMore1 = item(Help1, "WantMore1", QStringLiteral("&Want More?"));
    N6 = separator(Help1, "N6");
    About1 = item(Help1, "About1", QStringLiteral("&About..."));

    // These need an open puzzle; ShowOpenedPuzzle enables them.
    for (QAction *a : {Save1, Print1, ScorePuzzle1, Clock1, ReverttoSaved1, AutoArrange1})
        a->setEnabled(false);
    for (QAction *a : {N4, History1, History2, History3})
        a->setVisible(false);
    for (QAction *a : {History1, History2, History3})
        a->setIcon(ImageList1[0]);

    // Each handler runs inside RunCommand, so a failure ends in the error box and does not unwind
    // through Qt's signal code.
    connect(Solve1, &QAction::triggered, this, [this] { RunCommand([this] { Solve1Click(); }); });
    connect(Save1, &QAction::triggered, this, [this] { RunCommand([this] { SaveBtnClick(); }); });
    connect(Exit1, &QAction::triggered, this, [this] { RunCommand([this] { Exit1Click(); }); });
    connect(ReverttoSaved1, &QAction::triggered, this,
            [this] { RunCommand([this] { ReverttoSaved1Click(); }); });
    int n = 0;
    for (QAction *a : {History1, History2, History3}) {
        // A fresh copy for each pass: the lambdas outlive the loop, so they must hold 1, 2 and 3
        // by value and not refer to n.
        const int itemNo = ++n;
        connect(a, &QAction::triggered, this,
                [this, itemNo] { RunCommand([this, itemNo] { History1Click(itemNo); }); });
    }
}

// Stacks the toolbar, the MDI area and the clue bar at layout positions 0, 1 and 2, which
// PlaceClueBar counts on. The logo panel stays outside the layout and lies over the MDI area until
// a puzzle is opened.
void TXwdGameMainForm::CreateClientArea() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    auto *layout = new QVBoxLayout(client_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    CreateToolBar();
    layout->addWidget(ToolBar1);

    MdiArea = new QMdiArea(client_);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(MdiArea, 1);

    ClueBar = new TTzLabel(client_);
    ClueBar->setObjectName(QStringLiteral("ClueBar"));
    ApplyClueBarLook(ClueBar);
    ClueBar->setFixedHeight(20);
    ClueBar->hide();
    layout->addWidget(ClueBar);

    LogoPanel = new QFrame(client_);
    LogoPanel->setObjectName(QStringLiteral("LogoPanel"));
    LogoPanel->setFrameShape(QFrame::NoFrame);
    LogoPanel->setAutoFillBackground(true);
    QPalette white = LogoPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    LogoPanel->setPalette(white);
    LogoImage = new QLabel(LogoPanel);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    const QPixmap logo(QStringLiteral(":/pictures/logo.png"));
    LogoImage->setPixmap(logo);
    // Without the picture the panel still gets a size, which matters because FormShow derives the
    // whole window's size from it.
    const QSize logoSize = logo.isNull() ? QSize(417, 304) : logo.size();
    LogoImage->setGeometry(QRect(QPoint(0, 0), logoSize));
    LogoPanel->setGeometry(QRect(QPoint(2, kToolBarHeight + 3), logoSize));
    LogoPanel->raise();

    setCentralWidget(client_);
}

// Places the buttons for the full bar of an opened puzzle, then hides those that need one.
// FormShow closes the gaps this leaves, and ShowOpenedPuzzle returns the moved widgets to these
// positions.
void TXwdGameMainForm::CreateToolBar() {
    ToolBar1 = new QFrame(client_);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // A sunken box is the etched rim of a lowered outer and raised inner bevel.
    ToolBar1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    ToolBar1->setLineWidth(1);
    ToolBar1->setFixedHeight(kToolBarHeight);

    const auto button = [this](const char *name, int left, const char *picture,
                               const QString &hint) {
        auto *b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        // Clicking a button must not take the keyboard focus away from the window the player is
        // typing in.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(QIcon(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(picture))));
        b->setIconSize(QSize(20, 20));
        b->setGeometry(left, kButtonTop, 25, 26);
        b->setProperty(kHintProperty, hint);
        b->setToolTip(hint);
        return b;
    };
    const auto separator = [this](const char *name, int left) {
        auto *s = new TToolSeparator(ToolBar1);
        s->setObjectName(QLatin1String(name));
        s->setGeometry(left, kSeparatorTop, 4, 20);
        return s;
    };

    // Neighbouring buttons touch, a separator follows 3 pixels after a button and the next button
    // 1 pixel after the separator: SaveBtn ends at 27 + 25 = 52, Sep1 stands at 55 and ends at 59,
    // LetterBtn starts at 60.
    OpenBtn = button("OpenBtn", 2, "open", QStringLiteral("Solve a puzzle"));
    SaveBtn = button("SaveBtn", 27, "save", QStringLiteral("Save this puzzle"));
    Sep1 = separator("Sep1", 55);
    LetterBtn = button("LetterBtn", 60, "letter", QStringLiteral("Solve letter"));
    WordBtn = button("WordBtn", 85, "word", QStringLiteral("Solve word"));
    CheatBtn = button("CheatBtn", 110, "cheat", QStringLiteral("Show puzzle answers"));
    ScoreBtn = button("ScoreBtn", 135, "score", QStringLiteral("Score puzzle solution"));
    Sep2 = separator("Sep2", 163);
    ClockBtn = button("ClockBtn", 168, "clock", QStringLiteral("Show clock"));
    PrintBtn = button("PrintBtn", 193, "print", QStringLiteral("Print crossword"));
    DictBtn = button("DictBtn", 218, "dict", QStringLiteral("Open dictionary"));
    Sep3 = separator("Sep3", 246);
    ExitBtn = button("ExitBtn", 251, "exit", QStringLiteral("Exit Wordlatch"));

    ProgBar = new QProgressBar(ToolBar1);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setRange(0, 100);
    ProgBar->setTextVisible(false);
    ProgBar->setGeometry(0, 7, 100, 16);
    ProgBar->hide();

    for (QToolButton *b : {SaveBtn, LetterBtn, WordBtn, CheatBtn, ScoreBtn, PrintBtn})
        SetButtonEnabled(b, false);
    // The casts give the list a single element type. Open, Dictionary, Exit and the separators
    // Sep1 and Sep3 stay visible and form the short bar of the start window.
    for (QWidget *w : {static_cast<QWidget *>(SaveBtn), static_cast<QWidget *>(LetterBtn),
                       static_cast<QWidget *>(WordBtn), static_cast<QWidget *>(CheatBtn),
                       static_cast<QWidget *>(ScoreBtn), Sep2, static_cast<QWidget *>(ClockBtn),
                       static_cast<QWidget *>(PrintBtn)})
        w->hide();

    connect(OpenBtn, &QToolButton::clicked, this, [this] { RunCommand([this] { OpenBtnClick(); }); });
    connect(SaveBtn, &QToolButton::clicked, this, [this] { RunCommand([this] { SaveBtnClick(); }); });
    connect(ExitBtn, &QToolButton::clicked, this, [this] { RunCommand([this] { Exit1Click(); }); });
    connect(LetterBtn, &QToolButton::clicked, this,
            [this] { RunCommand([this] { LetterBtnClick(); }); });
    connect(WordBtn, &QToolButton::clicked, this, [this] { RunCommand([this] { WordBtnClick(); }); });
    // Held with any mouse button, so the press and release are taken from the events.
    CheatBtn->installEventFilter(this);
}

// Enables a button and its tooltip together, so a disabled button shows no hint. Calling
// setEnabled directly would leave the tooltip out of step.
void TXwdGameMainForm::SetButtonEnabled(QToolButton *button, bool enabled) {
    button->setEnabled(enabled);
    button->setToolTip(enabled ? button->property(kHintProperty).toString() : QString());
}

// Stores the new hint and applies the current state again, so the tooltip changes at once on an
// enabled button and stays blank on a disabled one.
void TXwdGameMainForm::SetButtonHint(QToolButton *button, const QString &hint) {
    button->setProperty(kHintProperty, hint);
    SetButtonEnabled(button, button->isEnabled());
}

void TXwdGameMainForm::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window reappears; the exchange lets FormShow run for the
    // first one only.
    if (!std::exchange(formShown_, true))
        RunCommand([this] { FormShow(); });
}

void TXwdGameMainForm::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // Runs on every resize, but does nothing unless an opening has left measurePending_ set.
    RunCommand([this] { MeasureMaximisedClient(); });
}

void TXwdGameMainForm::closeEvent(QCloseEvent *event) {
    // Starts as false so that a failure inside the command leaves the window open.
    bool canClose = false;
    RunCommand([&] {
        FormCloseQuery(canClose);
        if (canClose)
            FormClose();
    });
    event->setAccepted(canClose);
}

bool TXwdGameMainForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == CheatBtn) {
        const QEvent::Type t = event->type();
        // Qt sends a double-click event in place of the second press, so both count as a press.
        // cheatDown_ makes a second mouse button, pressed while the first is held, start nothing
        // new; the first release of either button then ends the display.
        if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) &&
            CheatBtn->isEnabled() && !cheatDown_) {
            cheatDown_ = true;
            RunCommand([this] { CheatBtnMouseDown(); });
        } else if (t == QEvent::MouseButtonRelease && cheatDown_) {
            cheatDown_ = false;
            RunCommand([this] { CheatBtnMouseUp(); });
        }
    }
    // The event is passed on, so the button still draws itself pressed and released.
    return QMainWindow::eventFilter(watched, event);
}

void TXwdGameMainForm::FormCreate() {
    // The solving windows look the cursors up by these numbers, so they must be set before such a
    // window is made.
    SetScreenCursor(2, CursorFromResource(QStringLiteral(":/pictures/pencil.png")));
    SetScreenCursor(3, CursorFromResource(QStringLiteral(":/pictures/handpnt.png")));
}

// Runs once, at the first show: unpacks the puzzle book if needed, shrinks the window to the logo,
// closes the toolbar's gaps, reads the settings and opens a puzzle named on the command line.
void TXwdGameMainForm::FormShow() {
    // Qt measures in device-independent pixels, so there is no font scaling to undo.
    // A failed unpacking is reported and the start-up goes on without the book.
    RunCommand([] {
        // The default of 0 makes a missing setting count as a first run.
        if (ReadSetting(QStringLiteral("FirstTime"), 0) == 0)
            XwdProcs->UnpackPuzzleBook();
    });

    LogoPanel->move(LogoPanel->x(), ToolBar1->height() + 3);
    const QSize client(LogoPanel->width() + 4, ToolBar1->height() + LogoPanel->height() + 4);
    // A menu bar may wrap onto more rows in a narrow window, so its height is asked for at the
    // width the window is about to get.
    resize(client.width(), client.height() + menuBar()->heightForWidth(client.width()));
    // The start window cannot be resized; ShowOpenedPuzzle has to lift this limit before it
    // maximises.
    setFixedSize(size());

    // Each widget is placed from the one before it: Sep1 at 2 + 25 + 3 = 30, DictBtn at 35, Sep3
    // at 63 and ExitBtn at 68.
    Sep1->move(OpenBtn->x() + OpenBtn->width() + 3, kSeparatorTop);
    DictBtn->move(Sep1->x() + Sep1->width() + 1, kButtonTop);
    Sep3->move(DictBtn->x() + DictBtn->width() + 3, kSeparatorTop);
    ExitBtn->move(Sep3->x() + Sep3->width() + 1, kButtonTop);

    ShowMouseDir();
    LoadMenuSettings();
    // Must follow LoadMenuSettings, which decides whether Dictionary1 is enabled.
    SetButtonEnabled(DictBtn, Dictionary1->isEnabled());

    if (!CommandLine.isEmpty())
        OpenCommandLinePuzzle();
    else
        RebuildRecentPuzzles();
}

void TXwdGameMainForm::ShowMouseDir() {
    // A setting of 1, also the default, selects picture 1; any other value selects picture 2.
    SwapMouse1->setIcon(ImageList1[ReadSetting(QStringLiteral("MouseDir"), 1) == 1 ? 1 : 2]);
}

// A tool is enabled as soon as a path is stored for it. Whether the file exists is checked only
// when the tool is started.
void TXwdGameMainForm::LoadMenuSettings() {
    Dictionary1->setEnabled(!ReadSetting(QStringLiteral("DictPath"), "").isEmpty());
    Thesaurus1->setEnabled(!ReadSetting(QStringLiteral("ThesPath"), "").isEmpty());
    XwdProcs->SoundMode = ReadSetting(QStringLiteral("PlaySounds"), 1);
}

// Goes through the menu item, so the button does nothing while Solve1 is disabled and both share
// one route.
void TXwdGameMainForm::OpenBtnClick() { Solve1->trigger(); }

void TXwdGameMainForm::Solve1Click() {
    // A dialog opened now would run in the middle of another command, so the request is kept for
    // FinishBusy.
    if (Busy()) {
        openPending_ = true;
        return;
    }
    QFileDialog OpenXwdDlg(this, QStringLiteral("Open puzzle for solving"), QDir::currentPath(),
                           QStringLiteral("Wordlatch Crossword Puzzle (*.xwd)"));
    OpenXwdDlg.setObjectName(QStringLiteral("OpenXwdDlg"));
    OpenXwdDlg.setOption(QFileDialog::DontUseNativeDialog);
    OpenXwdDlg.setAcceptMode(QFileDialog::AcceptOpen);
    OpenXwdDlg.setFileMode(QFileDialog::ExistingFile);
    OpenXwdDlg.setDefaultSuffix(QStringLiteral("xwd"));
    if (OpenXwdDlg.exec() != QDialog::Accepted || OpenXwdDlg.selectedFiles().isEmpty())
        return;
    const QString file = QDir::toNativeSeparators(OpenXwdDlg.selectedFiles().constFirst());
    // The dialog starts in the current folder, so the next opening begins where this puzzle was
    // found.
    QDir::setCurrent(QFileInfo(file).absolutePath());
    // The load replaces the record only when it succeeds, so a failed opening
    // leaves the puzzle that was open, its unsaved changes and its windows alone.
    try {
        XwdProcs->LoadPuzzle(file);
        // Set before ShowOpenedPuzzle, which stores the path in the settings and has the grid
        // window titled from it.
        XwdProcs->CurrentPuzzlePath = file;
        ShowOpenedPuzzle();
    } catch (const EInOutError &) {
        XwdProcs->ShowError(kNotWordlatch);
    }
}

void TXwdGameMainForm::OpenCommandLinePuzzle() {
    // A relative argument is resolved against the current folder: "../a.xwd" in /games/old becomes
    // /games/a.xwd. Here the path is set before the load, so a failed load has to clear it again.
    XwdProcs->CurrentPuzzlePath = QDir::toNativeSeparators(
        QDir::cleanPath(QDir::current().absoluteFilePath(CommandLine.constFirst())));
    try {
        XwdProcs->LoadPuzzle(XwdProcs->CurrentPuzzlePath);
        ShowOpenedPuzzle();
    } catch (const EInOutError &) {
        XwdProcs->ShowError(kNotWordlatch);
        XwdProcs->CurrentPuzzlePath.clear();
    }
}

// Estimates the maximised client area by taking the present frame and the menu bar off the
// screen's free area. With 1920 x 1040 free, a frame of 1, 30, 1 and 1 pixels and a menu bar of
// 22, the result is 1918 x 987.
QSize TXwdGameMainForm::MaximisedClientSize() const {
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize outer = screen()->availableGeometry().marginsRemoved(margins).size();
    return {outer.width(), outer.height() - menuBar()->heightForWidth(outer.width())};
}

// A window manager maximises the window after the opening asked for it, with a
// frame the estimate could not know (none before the window is mapped, no
// border once maximised): the figures are taken again from the real client and
// the open windows placed by them. A frame that does not fill the screen's free
// area is a resize still under way, such as a late restore.
void TXwdGameMainForm::MeasureMaximisedClient() {
    if (!measurePending_ || !isMaximized() ||
        frameGeometry().size() != screen()->availableGeometry().size())
        return;
    // One matching resize settles the matter; later ones leave the windows where the player put
    // them.
    measurePending_ = false;
    const int width = client_->width();
    // The same sum as in ShowOpenedPuzzle. The two must agree, or a correct estimate would look
    // wrong and move the windows again.
    const int height = client_->height() - ToolBar1->height() - ClueBar->height() - 4;
    if (width == MainClientWidth && height == GridAreaHeight)
        return;
    MainClientWidth = width;
    GridAreaHeight = height;
    if (gridForm_) {
        gridForm_->PlaceGridWindow();
        gridForm_->Repaint();
    }
    if (clueForm_)
        clueForm_->PlaceClueWindow();
}

// Brings the window into its solving state after a load. The maximising part is skipped if the
// window is already maximised; the commands, solving windows, clue bar and stored path are renewed
// at each opening.
void TXwdGameMainForm::ShowOpenedPuzzle() {
    // Stops resize events that arrive during the changes below from measuring a half-finished
    // layout.
    measurePending_ = false;
    if (!isMaximized()) {
        // Maximising reaches the window asynchronously, so the client size is
        // taken from the screen rather than from the window's current size.
        const QSize client = MaximisedClientSize();
        // Lifts the fixed size set by FormShow, which would keep the window from growing.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        LogoPanel->hide();
        SetMainBackground(TColor(ReadSetting(QStringLiteral("BackgroundColor"), 12632064)));
        for (QWidget *w : ToolBar1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != ProgBar)
                w->show();
        Sep1->move(55, kSeparatorTop);
        DictBtn->move(PrintBtn->x() + PrintBtn->width(), kButtonTop);
        Sep3->move(DictBtn->x() + DictBtn->width() + 3, kSeparatorTop);
        ExitBtn->move(Sep3->x() + Sep3->width() + 1, kButtonTop);
        Clock1->setEnabled(true);
        AutoArrange1->setEnabled(true);
        ClueBar->show();
        // The figures must be ready before ShowSolvingWindows, because the new windows place
        // themselves while they are created.
        MainClientWidth = client.width();
        GridAreaHeight = client.height() - ToolBar1->height() - ClueBar->height() - 4;
        // Set last, so the first full-screen resize after this point replaces the estimate with
        // real figures.
        measurePending_ = true;
    }
    for (QAction *a : {Save1, Print1, ScorePuzzle1, ReverttoSaved1})
        a->setEnabled(true);
    for (QToolButton *b : {SaveBtn, LetterBtn, WordBtn, CheatBtn, ScoreBtn, PrintBtn})
        SetButtonEnabled(b, true);
    ShowSolvingWindows();
    PlaceClueBar(ReadSetting(QStringLiteral("CluesOnBottom"), 1) != 0);
    WriteSetting(QStringLiteral("CurrentPuzzle"), XwdProcs->CurrentPuzzlePath);
    if (!XwdProcs->CurrentPuzzlePath.isEmpty())
        RebuildRecentPuzzles();
    ResetShownClock();
}

void TXwdGameMainForm::PlaceClueBar(bool onBottom) {
    auto *layout = static_cast<QVBoxLayout *>(client_->layout());
    layout->removeWidget(ClueBar);
    // With the clue bar taken out, the toolbar is at 0 and the MDI area at 1. Inserting at 2 puts
    // the bar below the MDI area, at 1 between the two.
    layout->insertWidget(onBottom ? 2 : 1, ClueBar);
}

// The clock window resets here once the program has one.
void TXwdGameMainForm::ResetShownClock() {}

void TXwdGameMainForm::SetMainBackground(TColor color) {
    MdiArea->setBackground(QBrush(ToQColor(color)));
}

// Fills the bar in ten steps of 50 ms and holds it full for another 100 ms, so a caller waits at
// least 600 ms.
void TXwdGameMainForm::ShowProgress() {
    // A nested display (a command started during the waits) only waits.
    const bool owner = ++progressDepth_ == 1;
    if (owner) {
        // Centres the 100-pixel bar: a client width of 800 puts it at 350.
        ProgBar->move((MainClientWidth - 100) / 2, 7);
        ProgBar->setValue(0);
        ProgBar->show();
        ProgBar->raise();
    }
    for (int step = 0; step < 10; ++step) {
        XwdProcs->WaitMs(50);
        if (owner)
            ProgBar->setValue(ProgBar->value() + 10);
    }
    XwdProcs->WaitMs(100);
    if (owner)
        ProgBar->hide();
    // The depth falls before FinishBusy asks whether the program is still busy, so this display no
    // longer counts.
    --progressDepth_;
    FinishBusy();
}

// Shows the progress first and writes the puzzle afterwards. saving_ turns away a second save
// started during the waits, and both ways out clear it before FinishBusy.
void TXwdGameMainForm::SaveBtnClick() {
    if (saving_)
        return; // the save under way writes the record as it is when its progress ends
    saving_ = true;
    try {
        ShowProgress();
        XwdProcs->SavePuzzle(XwdProcs->CurrentPuzzlePath);
    } catch (...) {
        saving_ = false;
        closePending_ = false; // the player sees the failure; the window stays
        FinishBusy();
        // Passed on so that the caller can react: RunCommand reports it, while FormCloseQuery also
        // keeps the window open.
        throw;
    }
    saving_ = false;
    FinishBusy();
}

// Runs what was asked for while the program waited, once nothing waits any more.
void TXwdGameMainForm::FinishBusy() {
    if (Busy())
        return;
    // The exchange clears the flag, so a request runs once. The zero timer delays it until control
    // is back in the event loop and the finishing command has returned.
    if (std::exchange(closePending_, false))
        QTimer::singleShot(0, this, [this] {
            // The window may have closed in the meantime, as when the save belonged to a close
            // already under way.
            if (isVisible())
                close();
        });
    if (std::exchange(openPending_, false))
        QTimer::singleShot(0, this, [this] { RunCommand([this] { Solve1Click(); }); });
}

// Decides whether the window may close, saving a modified puzzle first without asking. While the
// program is busy it refuses and leaves the close to FinishBusy.
void TXwdGameMainForm::FormCloseQuery(bool &CanClose) {
    if (Busy()) {
        closePending_ = true;
        CanClose = false;
        return;
    }
    CanClose = true;
    if (XwdProcs->PuzzleModified && !XwdProcs->CurrentPuzzlePath.isEmpty() && Save1->isEnabled()) {
        try {
            // Called without RunCommand, which would swallow the failure and let the window close
            // with the changes unsaved.
            SaveBtnClick();
        } catch (const std::exception &failure) {
            // Closing now would lose the player's changes.
            ShowException(failure);
            CanClose = false;
        }
    }
    // This close also answers one asked for during the save, so that request is dropped.
    if (CanClose)
        closePending_ = false;
}

// No help window outlives the game.
void TXwdGameMainForm::FormClose() { CloseHelpViewer(); }

// Takes the same route as the window's close button, through closeEvent, so the puzzle is saved
// here too.
void TXwdGameMainForm::Exit1Click() { close(); }
