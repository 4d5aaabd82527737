// The grid window through Qt's accessibility: a table of squares with their
// names, the events of moving, typing, hints, Start Over and Revert, and the
// names of the toolbar buttons. Qt's accessibility is switched on in the
// process as an assistive technology would switch it on, and its events are
// caught by an update handler.
#include "solve/GridAccessible.h"
#include "CheckSupport.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

using namespace xwd;

namespace {

// A 5 by 5 grid with its numbers: 1 CAT, 1 CO.., 2 A.., 3 TEN, 4 ST, 5 O.E.T,
// 6 ..N, 7 BC; the A of row 5 is a run of one square in both directions.
const std::vector<std::string> kGrid = {"CAT#S", "O.E.T", "..N##", "#####", "A##BC"};

struct Seen {
    QAccessible::Event type;
    int child;     // the cell's index, -1 for the grid window itself
    QString name;  // the name the event's interface had when it came
    bool fromGrid; // sent for the grid window (or one of its cells)
};

std::vector<Seen> *gSeen = nullptr;
QObject *gGrid = nullptr;

void Record(QAccessibleEvent *event) {
    if (!gSeen)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    gSeen->push_back({event->type(), event->child(), iface ? iface->text(QAccessible::Name) : "",
                      gGrid && event->object() == gGrid});
}

class GridAccessibility : public CheckingTest {
protected:
    void SetUp() override {
        CheckingTest::SetUp();
        QPlatformAccessibility *a11y =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!a11y)
            GTEST_SKIP() << "this Qt platform has no accessibility";
        gSeen = &seen_;
        QAccessible::installUpdateHandler(Record);
        a11y->setActive(true);
    }
    void TearDown() override {
        if (QPlatformAccessibility *a11y =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            a11y->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        gSeen = nullptr;
        gGrid = nullptr;
        CheckingTest::TearDown();
    }

    // Opens the 5 by 5 grid from a file, its grid window focused.
    QString Open() {
        const QString path = env_.path("test.xwd");
        procstest::WriteFile(path, procstest::Bytes(xwd::MakePuzzle(
                                       kGrid, {"Feline pet", "Small bed"}, "Ann Setter|0")));
        StartGame({path});
        gGrid = Grid();
        form_->activateWindow();
        Grid()->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(xwdtest::WaitFor([&] { return Grid()->hasFocus(); }));
        QCoreApplication::processEvents(); // what the focus change queued
        return path;
    }
    GridWindow *Grid() const { return form_->ShownGrid(); }
    QAccessibleInterface *Table() const { return QAccessible::queryAccessibleInterface(Grid()); }
    QString CellName(int x, int y) const {
        QAccessibleInterface *cell = Table()->tableInterface()->cellAt(y - 1, x - 1);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
    }
    void Key(Qt::Key key, const QString &text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(Grid(), &press);
        QCoreApplication::processEvents();
    }
    // The events of the grid window since the last call, of one type.
    std::vector<Seen> Take(QAccessible::Event type) {
        QCoreApplication::processEvents();
        std::vector<Seen> out;
        for (const Seen &s : seen_)
            if (s.fromGrid && s.type == type)
                out.push_back(s);
        return out;
    }
    int Index(int x, int y) const { return (y - 1) * 5 + (x - 1); }

    std::vector<Seen> seen_;
};

TEST_F(GridAccessibility, GridIsATableOfNamedSquares) {
    Open();
    QAccessibleInterface *table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 5);
    EXPECT_EQ(table->tableInterface()->columnCount(), 5);
    EXPECT_EQ(table->childCount(), 25);
    EXPECT_EQ(table->text(QAccessible::Name), "TEST - by Ann Setter");

    Doc().SetEntry(2, 1, 'A');
    Doc().SetEntry(4, 5, 0xC9); // É
    const struct {
        int x, y;
        const char *name;
    } cases[] = {
        {1, 1, "Row 1, column 1, 1 Across and 1 Down, empty"},
        {2, 1, "Row 1, column 2, 1 Across and 2 Down, letter A"},
        {5, 1, "Row 1, column 5, 4 Down, empty"},
        {3, 2, "Row 2, column 3, 5 Across and 3 Down, empty"},
        {4, 1, "Row 1, column 4, block"},
        {1, 5, "Row 5, column 1, empty"},
        {4, 5, "Row 5, column 4, 7 Across, letter \u00C9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellName(c.x, c.y), QString::fromUtf8(c.name));
        QAccessibleInterface *cell = table->tableInterface()->cellAt(c.y - 1, c.x - 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(table->indexOfChild(cell), Index(c.x, c.y));
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.y - 1);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.x - 1);
        EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
}

TEST_F(GridAccessibility, MovingFocusesTheNewCellAndNamesTheWord) {
    Open();
    Grid()->SelectSquare(0, 0, Qt::LeftButton);
    EXPECT_EQ(Table()->text(QAccessible::Name),
              "TEST - by Ann Setter; Across, 3 letters: Feline pet, 0 letters filled");
    seen_.clear();
    Key(Qt::Key_Right);
    auto focus = Take(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].child, Index(2, 1));
    EXPECT_EQ(focus[0].name, "Row 1, column 2, 1 Across and 2 Down, empty");
    EXPECT_EQ(Table()->focusChild(), Table()->child(Index(2, 1)));
    EXPECT_TRUE(Table()->child(Index(2, 1))->state().focused);

    seen_.clear();
    Key(Qt::Key_Down); // the Down word through (2, 2)
    focus = Take(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].child, Index(2, 2));
    const auto named = Take(QAccessible::NameChanged);
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named.back().child, -1);
    EXPECT_EQ(named.back().name, "TEST - by Ann Setter; Down, 3 letters: Clue 3, 0 letters filled");

    // A click on a block ends the selection: no focused cell, the caption alone.
    seen_.clear();
    Grid()->SelectSquare(3 * Side() + 1, 1, Qt::LeftButton);
    EXPECT_TRUE(Take(QAccessible::Focus).empty());
    EXPECT_EQ(Table()->focusChild(), nullptr);
    EXPECT_EQ(Table()->text(QAccessible::Name), "TEST - by Ann Setter");
}

TEST_F(GridAccessibility, TypingAndHintsRenameTheSquareAndFocusTheNext) {
    Open();
    Grid()->SelectSquare(0, 0, Qt::LeftButton);
    seen_.clear();
    Key(Qt::Key_C, QStringLiteral("c"));
    auto named = Take(QAccessible::NameChanged);
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named.front().child, Index(1, 1));
    EXPECT_EQ(named.front().name, "Row 1, column 1, 1 Across and 1 Down, letter C");
    EXPECT_EQ(named.back().name,
              "TEST - by Ann Setter; Across, 3 letters: Feline pet, 1 letter filled");
    auto focus = Take(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].child, Index(2, 1));

    // Reveal letter: the square gets its answer; the word's last square ends
    // the selection, and no cell keeps the focus.
    seen_.clear();
    xwdtest::Child<QToolButton>(*form_, "LetterBtn")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(CellName(2, 1), "Row 1, column 2, 1 Across and 2 Down, letter A");
    named = Take(QAccessible::NameChanged);
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named.front().child, Index(2, 1));
    xwdtest::Child<QToolButton>(*form_, "WordBtn")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(CellName(3, 1), "Row 1, column 3, 1 Across and 3 Down, letter T");
    EXPECT_EQ(Table()->focusChild(), nullptr);
    EXPECT_EQ(Table()->text(QAccessible::Name), "TEST - by Ann Setter");

    // Backspace moves back and focuses the square it enters.
    Grid()->SelectSquare(0, 0, Qt::LeftButton);
    Key(Qt::Key_Right);
    seen_.clear();
    Key(Qt::Key_Backspace);
    focus = Take(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].child, Index(1, 1));
}

TEST_F(GridAccessibility, StartOverAndRevertAnnounceEverySquare) {
    const QString path = Open();
    TypeAnswers();
    Doc().SavePuzzle(path);
    ASSERT_EQ(CellName(1, 1), "Row 1, column 1, 1 Across and 1 Down, letter C");

    seen_.clear();
    Score("StartOverBtn");
    EXPECT_EQ(CellName(1, 1), "Row 1, column 1, 1 Across and 1 Down, empty");
    auto changed = Take(QAccessible::TableModelChanged);
    EXPECT_FALSE(changed.empty());

    // Revert brings back the saved (now empty) letters.
    Grid()->SelectSquare(0, 0, Qt::LeftButton);
    Key(Qt::Key_X, QStringLiteral("x"));
    ASSERT_EQ(CellName(1, 1), "Row 1, column 1, 1 Across and 1 Down, letter X");
    seen_.clear();
    xwdtest::AnswerNextModal([](QWidget *w) {
        auto *mb = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(mb, nullptr);
        mb->button(QMessageBox::Yes)->click();
    });
    xwdtest::Child<QAction>(*form_, "ReverttoSaved1")->trigger();
    EXPECT_EQ(CellName(1, 1), "Row 1, column 1, 1 Across and 1 Down, empty");
    EXPECT_FALSE(Take(QAccessible::TableModelChanged).empty());
    changed = Take(QAccessible::NameChanged);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back().name, "TEST - by Ann Setter");
}

} // namespace
