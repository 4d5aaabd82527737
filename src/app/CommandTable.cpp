#include "app/CommandTable.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "platform/LazyIcon.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QToolButton>

namespace xwd {

namespace {

using F = MainWindow;

template <void (F::*Handler)()> void Run(F &form) { (form.*Handler)(); }
template <int Item> void History(F &form) { form.OpenRecent(Item); }
template <QAction *F::*Item> void Tool(F &form) { form.ToolsMenuItem(form.*Item); }

constexpr int Ctrl(Qt::Key key) { return (Qt::CTRL | key).toCombined(); }

} // namespace

// The table names the window's members that hold the commands, which are its
// own (a friend of the window).
struct CommandRows {
    static const Command Rows[];
};

// Name, text, shortcut, picture, left, shown and enabled before the first
// opening, handler; menu items belong to the menu row above them. The recent
// items plug in as History<1> to History<3>, which run OpenRecent with
// their number.
const Command CommandRows::Rows[] = {
    {&F::Puzzle1, "Puzzle1", "&Puzzle", 0, nullptr, 0, true, true, nullptr},
    {&F::Solve1, "Solve1", "&Solve...", 0, nullptr, 0, true, true, Run<&F::ChooseAndOpenPuzzle>},
    {&F::N1, "N1", nullptr, 0, nullptr, 0, true, true, nullptr},
    {&F::Save1, "Save1", "Sa&ve", Ctrl(Qt::Key_S), nullptr, 0, true, false, Run<&F::SaveCommand>},
    {&F::N2, "N2", nullptr, 0, nullptr, 0, true, true, nullptr},
    {&F::Print1, "Print1", "&Print...", Ctrl(Qt::Key_P), nullptr, 0, true, false, Run<&F::Print>},
    {&F::PrinterSetup1, "PrinterSetup1", "P&rinter Setup...", 0, nullptr, 0, true, true,
     Run<&F::SetUpPrinter>},
    {&F::N4, "N4", nullptr, 0, nullptr, 0, false, true, nullptr},
    {&F::History1, "History1", "&1 PUZZLE1", 0, "recent", 0, false, true, History<1>},
    {&F::History2, "History2", "&2 PUZZLE2", 0, "recent", 0, false, true, History<2>},
    {&F::History3, "History3", "&3 PUZZLE3", 0, "recent", 0, false, true, History<3>},
    {&F::N3, "N3", nullptr, 0, nullptr, 0, true, true, nullptr},
    {&F::Exit1, "Exit1", "E&xit", Ctrl(Qt::Key_X), nullptr, 0, true, true, Run<&F::Exit>},

    {&F::Options1, "Options1", "&Options ", 0, nullptr, 0, true, true, nullptr},
    {&F::ScorePuzzle1, "ScorePuzzle1", "&Score Puzzle", 0, nullptr, 0, true, false,
     Run<&F::ScorePuzzle>},
    {&F::Clock1, "Clock1", "Show &Clock...", 0, nullptr, 0, true, false,
     Run<&F::ShowClockFromMenu>},
    {&F::ReverttoSaved1, "ReverttoSaved1", "&Revert to Saved", 0, nullptr, 0, true, false,
     Run<&F::RevertToSaved>},
    {&F::N7, "N7", nullptr, 0, nullptr, 0, true, true, nullptr},
    {&F::SwapMouse1, "SwapMouse1", "Swap &Mouse", 0, nullptr, 0, true, true, Run<&F::SwapMouse>},
    {&F::N5, "N5", nullptr, 0, nullptr, 0, true, true, nullptr},
    {&F::AutoArrange1, "AutoArrange1", "&Auto Arrange", Qt::Key_F9, nullptr, 0, true, false,
     Run<&F::AutoArrange>},
    {&F::Preferences1, "Preferences1", "&Preferences...", 0, nullptr, 0, true, true,
     Run<&F::OpenPreferences>},
    {&F::N8, "N8", nullptr, 0, nullptr, 0, true, true, nullptr},
    {&F::ClueNumbers1, "ClueNumbers1", "Clue &Numbers", 0, nullptr, 0, true, true,
     Run<&F::ToggleClueNumbers>},

    {&F::Tools1, "Tools1", "&Tools", 0, nullptr, 0, true, true, nullptr},
    {&F::Dictionary1, "Dictionary1", "&Dictionary...", Ctrl(Qt::Key_D), nullptr, 0, true, true,
     Tool<&F::Dictionary1>},
    {&F::Thesaurus1, "Thesaurus1", "&Thesaurus...", 0, nullptr, 0, true, true,
     Tool<&F::Thesaurus1>},

    {&F::Help1, "Help1", "&Help", 0, nullptr, 0, true, true, nullptr},
    {&F::Help2, "Help2", "&Contents", Qt::Key_F1, nullptr, 0, true, true,
     Run<&F::ShowHelpContents>},
    {&F::KeywordIndex1, "KeywordIndex1", "&Keyword Index", 0, nullptr, 0, true, true,
     Run<&F::ShowHelpIndex>},
    {&F::WantMore1, "WantMore1", "&Want More?", 0, nullptr, 0, true, true, Run<&F::ShowWantMore>},
    {&F::N6, "N6", nullptr, 0, nullptr, 0, true, true, nullptr},
    {&F::About1, "About1", "&About...", 0, nullptr, 0, true, true, Run<&F::ShowAbout>},

    {&F::OpenBtn, "OpenBtn", "Solve a puzzle", 0, "open", 2, true, true, Run<&F::OpenFromToolbar>},
    {&F::SaveBtn, "SaveBtn", "Save this puzzle", 0, "save", 27, false, false, Run<&F::SaveCommand>},
    {&F::Sep1, "Sep1", nullptr, 0, nullptr, 55, true, true, nullptr},
    {&F::LetterBtn, "LetterBtn", "Solve letter", 0, "letter", 60, false, false,
     Run<&F::RevealLetter>},
    {&F::WordBtn, "WordBtn", "Solve word", Ctrl(Qt::Key_Plus), "word", 85, false, false,
     Run<&F::RevealWord>},
    {&F::CheatBtn, "CheatBtn", "Show puzzle answers", Qt::Key_F8, "cheat", 110, false, false,
     Run<&F::ShowAnswersWhileHeld>, Run<&F::HideAnswers>},
    {&F::ScoreBtn, "ScoreBtn", "Score puzzle solution", 0, "score", 135, false, false,
     Run<&F::ScorePuzzle>},
    {&F::Sep2, "Sep2", nullptr, 0, nullptr, 163, false, true, nullptr},
    {&F::ClockBtn, "ClockBtn", "Show clock", 0, "clock", 168, false, true, Run<&F::ToggleClock>},
    {&F::PrintBtn, "PrintBtn", "Print crossword", 0, "print", 193, false, false, Run<&F::Print>},
    {&F::DictBtn, "DictBtn", "Open dictionary", 0, "dict", 218, true, false,
     Run<&F::OpenDictionary>},
    {&F::Sep3, "Sep3", nullptr, 0, nullptr, 246, true, true, nullptr},
    {&F::ExitBtn, "ExitBtn", "Exit Wordlatch", 0, "exit", 251, true, true, Run<&F::Exit>},
};

namespace {

const auto &kCommands = CommandRows::Rows;

// What an assistive technology calls each toolbar button: the command it
// runs (the hint, which a disabled button does not show, is its description).
const struct {
    const char *Button, *Name;
} kButtonNames[] = {
    {"OpenBtn", "Solve"},       {"SaveBtn", "Save"},          {"LetterBtn", "Reveal letter"},
    {"WordBtn", "Reveal word"}, {"CheatBtn", "Show answers"}, {"ScoreBtn", "Score"},
    {"ClockBtn", "Clock"},      {"PrintBtn", "Print"},        {"DictBtn", "Dictionary"},
    {"ExitBtn", "Exit"},
};

QString ButtonName(const char *button) {
    for (const auto &b : kButtonNames)
        if (std::strcmp(b.Button, button) == 0)
            return QString::fromUtf8(b.Name);
    return QString::fromUtf8(button);
}

const char *const kHintProperty = "xwdHint";
constexpr int kToolBarHeight = 30;
constexpr int kButtonTop = 2;
constexpr QSize kButtonSize(25, 26);
constexpr QSize kButtonPictureSize(20, 20);
constexpr int kSeparatorTop = 5;
constexpr QSize kSeparatorSize(4, 20);
constexpr QRect kProgressBarPlace(0, 7, 100, 16);

// A toolbar separator: an etched line along its left edge.
class ToolSeparator : public QWidget {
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

// Runs a held button's handlers on its press and its release, with any mouse
// button or with its key: the first press and the last release count, a key's
// auto-repeat does not. The key works wherever the focus is in the button's
// window; leaving the window lets it go.
class HeldButton : public QObject {
public:
    HeldButton(F &form, QToolButton *button, int key, CommandHandler press, CommandHandler release)
        : QObject(button), form_(form), button_(button), key_(key), press_(press),
          release_(release) {
        button->installEventFilter(this);
        if (key_)
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == button_ && button_->isEnabled())
                Hold(mouseDown_, true);
            return false;
        case QEvent::MouseButtonRelease:
            if (watched == button_)
                Hold(mouseDown_, false);
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() != key_)
                return false;
            const bool press = event->type() == QEvent::KeyPress;
            if (press) {
                const auto *w = qobject_cast<QWidget *>(watched);
                const bool plain = !(k->modifiers() & ~Qt::KeypadModifier);
                if (!w || w->window() != &form_ || !plain)
                    return false;
                if (!k->isAutoRepeat() && button_->isEnabled() && button_->isVisible())
                    Hold(keyDown_, true);
                return keyDown_;
            }
            if (!keyDown_)
                return false;
            if (!k->isAutoRepeat())
                Hold(keyDown_, false);
            return true;
        }
        case QEvent::WindowDeactivate:
            if (watched == &form_)
                Hold(keyDown_, false);
            return false;
        default: return false;
        }
    }

private:
    // The handlers run when the button goes down from neither source and when
    // it comes up from both.
    void Hold(bool &source, bool down) {
        if (source == down)
            return;
        const bool before = mouseDown_ || keyDown_;
        source = down;
        if (before == (mouseDown_ || keyDown_))
            return;
        const CommandHandler handler = down ? press_ : release_;
        RunCommand([this, handler] { handler(form_); });
    }

    F &form_;
    QToolButton *button_;
    int key_;
    CommandHandler press_, release_;
    bool mouseDown_ = false, keyDown_ = false;
};

// The table's pictures, one icon a picture however many rows show it
// (made keeps them while the table is built), decoded when first drawn.
QIcon Picture(const char *name, QHash<QLatin1String, QIcon> &made) {
    if (!name)
        return QIcon();
    const QLatin1String key(name);
    auto it = made.find(key);
    if (it == made.end())
        it = made.insert(key, LazyIcon(QStringLiteral(":/pictures/%1.png").arg(key)));
    return *it;
}

} // namespace

std::span<const Command> CommandTable() { return kCommands; }

void MainWindow::ConnectCommand(QObject *sender, const Command &row) {
    if (!row.Handler)
        return;
    const CommandHandler handler = row.Handler;
    const auto run = [this, handler] { RunCommand([this, handler] { handler(*this); }); };
    if (auto *action = qobject_cast<QAction *>(sender))
        connect(action, &QAction::triggered, this, run);
    else if (auto *button = qobject_cast<QToolButton *>(sender); button && row.Release)
        new HeldButton(*this, button, row.Shortcut, row.Handler, row.Release);
    else if (button)
        connect(button, &QToolButton::clicked, this, run);
}

void MainWindow::CreateCommands() {
    menuBar()->setNativeMenuBar(false); // the client area starts below the menu bar
    ToolBar1 = new QFrame(client_);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setAccessibleName(QStringLiteral("Toolbar"));
    // A sunken box is the etched rim of a lowered outer and raised inner bevel.
    ToolBar1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    ToolBar1->setLineWidth(1);
    ToolBar1->setFixedHeight(kToolBarHeight);

    QHash<QLatin1String, QIcon> pictures;
    QMenu *menu = nullptr;
    for (const Command &row : kCommands) {
        const QString name = QLatin1String(row.Name);
        const QString text = row.Text ? QString::fromUtf8(row.Text) : QString();
        std::visit(
            [&](auto slot) {
                using T = std::remove_reference_t<decltype(this->*slot)>;
                if constexpr (std::is_same_v<T, QMenu *>) {
                    menu = menuBar()->addMenu(text);
                    menu->setObjectName(name);
                    this->*slot = menu;
                } else if constexpr (std::is_same_v<T, QAction *>) {
                    QAction *a = row.Text ? menu->addAction(text) : menu->addSeparator();
                    a->setObjectName(name);
                    if (row.Shortcut)
                        a->setShortcut(QKeySequence(row.Shortcut));
                    a->setIcon(Picture(row.Picture, pictures));
                    a->setVisible(row.Shown);
                    a->setEnabled(row.Enabled);
                    ConnectCommand(a, row);
                    this->*slot = a;
                } else if constexpr (std::is_same_v<T, QToolButton *>) {
                    auto *b = new QToolButton(ToolBar1);
                    b->setObjectName(name);
                    b->setAutoRaise(true);
                    b->setFocusPolicy(Qt::NoFocus);
                    b->setIcon(Picture(row.Picture, pictures));
                    b->setIconSize(kButtonPictureSize);
                    b->setGeometry(QRect(QPoint(row.Left, kButtonTop), kButtonSize));
                    b->setProperty(kHintProperty, text);
                    b->setAccessibleName(ButtonName(row.Name));
                    b->setAccessibleDescription(text);
                    // Like a click, and only while the button is shown and enabled.
                    if (row.Shortcut && !row.Release)
                        b->setShortcut(QKeySequence(row.Shortcut));
                    ConnectCommand(b, row);
                    SetButtonEnabled(b, row.Enabled);
                    b->setVisible(row.Shown);
                    this->*slot = b;
                } else {
                    auto *s = new ToolSeparator(ToolBar1);
                    s->setObjectName(name);
                    s->setGeometry(QRect(QPoint(row.Left, kSeparatorTop), kSeparatorSize));
                    s->setVisible(row.Shown);
                    this->*slot = s;
                }
            },
            row.Slot);
    }

    ProgBar = new QProgressBar(ToolBar1);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setAccessibleName(QStringLiteral("Progress"));
    ProgBar->setRange(0, 100);
    ProgBar->setTextVisible(false);
    ProgBar->setGeometry(kProgressBarPlace);
    ProgBar->hide();
}

void MainWindow::SetButtonEnabled(QToolButton *button, bool enabled) {
    button->setEnabled(enabled);
    button->setToolTip(enabled ? button->property(kHintProperty).toString() : QString());
}

void MainWindow::SetButtonHint(QToolButton *button, const QString &hint) {
    button->setProperty(kHintProperty, hint);
    button->setAccessibleDescription(hint);
    SetButtonEnabled(button, button->isEnabled());
}

void MainWindow::LayOutToolBar(bool solving) {
    if (solving) {
        // Every button at its designed place, the dictionary button right after
        // the print button.
        for (const Command &row : kCommands) {
            if (auto *b = std::get_if<QToolButton * F::*>(&row.Slot))
                (this->*(*b))->move(row.Left, kButtonTop);
            else if (auto *s = std::get_if<QWidget * F::*>(&row.Slot))
                (this->*(*s))->move(row.Left, kSeparatorTop);
        }
        // The table's buttons and separators only: the clock window, a child
        // of the toolbar once shown, keeps its own state.
        for (const Command &row : kCommands) {
            if (auto *b = std::get_if<QToolButton * F::*>(&row.Slot))
                (this->*(*b))->show();
            else if (auto *s = std::get_if<QWidget * F::*>(&row.Slot))
                (this->*(*s))->show();
        }
        DictBtn->move(PrintBtn->x() + PrintBtn->width(), kButtonTop);
    } else {
        // The short toolbar of the logo window: Open, Dictionary, Exit.
        Sep1->move(OpenBtn->x() + OpenBtn->width() + 3, kSeparatorTop);
        DictBtn->move(Sep1->x() + Sep1->width() + 1, kButtonTop);
    }
    Sep3->move(DictBtn->x() + DictBtn->width() + 3, kSeparatorTop);
    ExitBtn->move(Sep3->x() + Sep3->width() + 1, kButtonTop);
}

} // namespace xwd
