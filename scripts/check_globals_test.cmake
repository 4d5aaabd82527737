# A test of check_globals.cmake: each case plants one small file in a tree of
# its own and runs the check on it. A breach must make the check fail and list
# exactly the findings given; a clean file must pass. The tree of a case that
# goes wrong is left in WORK_DIR/cases.
# Usage: cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<empty folder> -P check_globals_test.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR OR NOT WORK_DIR)
  message(FATAL_ERROR "SOURCE_DIR and WORK_DIR must be set")
endif()
set(check ${SOURCE_DIR}/scripts/check_globals.cmake)
set(cases ${WORK_DIR}/cases)
file(REMOVE_RECURSE ${cases})
set(case_count 0)
set(wrong_count 0)

# A case: the file planted (under src/), the findings the check must list,
# each `line: what` after the file's path and `|` between them ("" for a
# file that must pass), and the file's text.
function(check_case path want text)
  math(EXPR number "${case_count} + 1")
  set(case_count ${number} PARENT_SCOPE)
  set(tree ${cases}/${number})
  file(WRITE ${tree}/src/${path} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${check}
                  RESULT_VARIABLE r OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # The findings listed, one a line, each starting with the file's path.
  string(REPLACE ";" "," err "${err}")
  string(REPLACE "\n" ";" lines "${err}")
  set(got "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^src/")
      list(APPEND got "${line}")
    endif()
  endforeach()
  set(expected "")
  if(NOT want STREQUAL "")
    string(REPLACE "|" ";" wants "${want}")
    foreach(w IN LISTS wants)
      list(APPEND expected "src/${path}:${w}")
    endforeach()
  endif()
  if(want STREQUAL "" AND NOT r EQUAL 0)
    set(why "a clean file fails")
  elseif(NOT want STREQUAL "" AND r EQUAL 0)
    set(why "a breach passes")
  elseif(NOT got STREQUAL expected)
    set(why "the findings differ")
  else()
    file(REMOVE_RECURSE ${tree})
    return()
  endif()
  string(REPLACE ";" "\n  " got_text "${got}")
  string(REPLACE ";" "\n  " expected_text "${expected}")
  message(NOTICE "case ${number} (src/${path}): ${why}\n--- file:\n${text}--- expected:\n  ${expected_text}\n--- listed:\n  ${got_text}\n--- output:\n${out}${err}")
  math(EXPR wrong "${wrong_count} + 1")
  set(wrong_count ${wrong} PARENT_SCOPE)
endfunction()

set(ns "mutable variable at namespace scope")
set(member "mutable static data member")
set(local "mutable function-local static")
set(old "default name")

# a. Variables at namespace scope that are not const.
check_case(x/File.cpp "1: ${ns}: Bar" [=[
Foo *Bar = nullptr;
]=])
check_case(x/File.cpp "1: ${ns}: SquareSize" [=[
int SquareSize;
]=])
check_case(x/File.h "3: ${ns}: SquareSize" [=[
#pragma once

extern int SquareSize; // the grid's square, set by the grid window
]=])
check_case(x/File.cpp "1: ${ns}: cache" [=[
static QString cache;
]=])
check_case(x/File.cpp "1: ${ns}: v" [=[
std::vector<int> v{};
]=])
check_case(x/File.cpp "1: ${ns}: kTitle|2: ${ns}: kNames" [=[
const char *kTitle = "Title";
const char *kNames[] = {"a", "b"};
]=])
check_case(x/File.cpp "2: ${ns}: counter|6: ${ns}: names|8: ${ns}: afterNamespace" [=[
namespace x::y {
int counter = 0;
} // namespace x::y

namespace {
QHash<int, QString> names;
}
int afterNamespace;
]=])
check_case(x/File.cpp "1: ${ns}: table" [=[
QMap<QString,
     std::pair<int, int>>
    table;
]=])
check_case(x/File.cpp "1: ${ns}: depth|2: ${ns}: loaded|3: ${ns}: current|4: ${ns}: handler|5: ${ns}: name|6: ${ns}: made|7: ${ns}: gDefault" [=[
thread_local int depth = 0;
constinit bool loaded = false;
TPuzzle &current = Puzzles()[0];
void (*handler)(int) = nullptr;
QString name("untitled");
decltype(Make()) made;
template <typename T>
T gDefault{};
]=])
check_case(x/File.cpp "1: ${ns}: gState|6: ${ns}: hook" [=[
struct {
    int a;
} gState;

extern "C" {
int hook;
}
]=])
check_case(x/File.cpp "4: ${ns}: after" [=[
void Before()
{
}
int after;
]=])
check_case(x/File.cpp "3: ${ns}: afterTable|5: ${ns}: afterRaw" [=[
const int kTable[] = {1, 2, 3};
class TFoo {};
QString afterTable;
const char *const kRaw = R"(raw)";
QString afterRaw;
]=])
# A fixed pointer to something that changes, at namespace scope; fixed at
# every level it is clean.
check_case(x/File.cpp "1: ${ns}: gBuffer|2: ${ns}: kRows|3: ${ns}: gNames" [=[
char *const gBuffer = Buffer();
TRow *const kRows[] = {&first, &second};
const char **const gNames = Names();
const char *const *const kWords = Words();
]=])
check_case(x/File.cpp "3: ${member}: TFoo::count" [=[
#include "File.h"

int TFoo::count = 0;
const int TFoo::kLimit;
]=])
check_case(x/File.cpp "1: ${ns}: gShared" [=[
Q_GLOBAL_STATIC(TShared, gShared)
]=])

# b. Static data members that are not const.
check_case(x/File.h "5: ${member}: instance|6: ${member}: count|7: ${member}: cache|8: ${member}: last|9: ${member}: current|12: ${member}: depth|19: ${member}: shown" [=[
class TFoo : public QObject {
    Q_OBJECT

public:
    static TFoo *instance;
    static int count;
    inline static QStringList cache{};
    static const TFoo *last;
    static TFoo *const current;

    struct TInner {
        static int depth;
    };
};

class TBar {
    Q_GADGET
    Q_PROPERTY(int size READ size)
    static bool shown;
};
]=])

# c. Static locals that are not const: singletons.
check_case(x/File.cpp "2: ${local}: instance|7: ${local}: cue|12: ${local}: cache" [=[
TFoo &Foo() {
    static TFoo instance;
    return instance;
}

void SetCue(std::function<void()> f) {
    static std::function<void()> cue;
    cue = std::move(f);
}

QString Lookup(int key) {
    static QHash<int, QString> cache;
    return cache.value(key);
}
]=])
check_case(x/File.cpp "3: ${local}: counter|4: ${local}: path|5: ${local}: table|6: ${local}: bank|9: ${local}: seen|11: ${local}: unused" [=[
int Next()
{
    static std::atomic<int> counter{0};
    static QString path(DefaultPath());
    static auto table = [] { return MakeTable(); }();
    static QPointer<TBank> bank;
    static const int kStep = 2;
    for (int i = 0; i < 2; ++i) {
        thread_local int seen = 0;
    }
    [[maybe_unused]] static int unused = 0;
    return counter += kStep;
}
]=])
# A state made once and never destroyed, behind a pointer that never changes:
# the same singleton.
check_case(x/File.cpp "3: ${local}: state|10: ${local}: window" [=[
TClockState &State()
{
    static TClockState *const state = [] {
        auto *s = new TClockState;
        s->Start();
        return s;
    }();
    return *state;
}
QWidget *Main() { static QWidget *const window = new QWidget; return window; }
const TTable &Fixed() { static const TTable *const table = new TTable; return *table; }
]=])
check_case(x/File.cpp "3: ${local}: calls|9: ${local}: made|14: ${local}: shown|18: ${local}: calls|19: ${local}: sum" [=[
void Connect(TButton *b) {
    QObject::connect(b, &TButton::clicked, b, [b] {
        static int calls = 0;
        b->setText(QString::number(++calls));
    });
}

const auto kMake = [] {
    static int made = 0;
    return ++made;
};

TFoo::TFoo(QWidget *parent) : QWidget(parent), name_("x"), size_{2} {
    static bool shown = false;
}

auto Count() -> int {
    static int calls = 0;
    static int sum = Sum({1, 2});
    return ++calls;
}
]=])
check_case(x/File.cpp "2: ${local}: uses|5: ${local}: plays" [=[
const TRow kRows[] = {
    {"a", [] { static int uses = 0; return ++uses; }},
};
struct TCue {
    std::function<void()> play = [] { static int plays = 0; ++plays; };
};
]=])
check_case(x/File.h "4: ${local}: instance" [=[
class TFoo {
public:
    static TFoo &Instance() {
        static TFoo instance;
        return instance;
    }
};
]=])

# A file saved with CRLF line ends.
string(REPLACE "\n" "\r\n" crlf [=[
#define XWD_COUNTER(name) \
    int name;
int Next() {
    static int calls = 0;
    return ++calls;
}
]=])
check_case(x/File.cpp "4: ${local}: calls" "${crlf}")

# d. Files too long.
string(REPEAT "\n" 601 lines_601)
string(REPEAT "\n" 600 lines_600)
check_case(x/File.cpp "601 lines (over 600)" "${lines_601}")
check_case(x/File.cpp "" "${lines_600}")

# e. Default names left in headers.
check_case(x/File.h "2: ${old} Exit1Click|3: ${old} Timer1Timer|4: ${old} FormCloseQuery|5: ${old} Label3|5: ${old} Label4|6: ${old} N2" [=[
class TForm {
    void Exit1Click();
    void Timer1Timer();
    bool FormCloseQuery();
    QLabel *Label3, *Label4;
    QAction *N2;
};
]=])
check_case(x/File.h "" [=[
// Was Exit1Click, on N1 and Label1.
class TForm {
    void ExitClick(); // "Timer1Timer"
    QLabel *Label10;
    QAction *N10, *IN1;
    void Exit1ClickLater();
};
]=])
check_case(x/File.cpp "" [=[
void TForm::Exit1Click() { Label1->hide(); }
]=])

# Clean: constants in each allowed form.
check_case(x/File.h "" [=[
#pragma once
const int kA = 1;
constexpr int kB = 2;
constinit const int kC = 3;
inline constexpr int kD = 4;
extern const int kE;
static const QString kF;
const char *const kG = "g";
constexpr const char *kH = "h";
const char kName[] = "name";
const char *const kStyleNames[] = {"Regular", "Italic"};
static constexpr std::array<int, 2> kPair{1, 2};
const auto &kRows = TRows::Rows;
const QStringList kList{"a", "b"};
std::string const kEast = "east";
int const *const kPointer = nullptr;
void (*const kHandler)(int) = &Handle;
extern const TEmbeddedPicture kLogoPicture;
inline constexpr QKeyCombination kX = Qt::CTRL | Qt::Key_G;
inline constexpr TText HistoryPuzzles[] = {HistoryPuzzle1, HistoryPuzzle2};
constexpr int kProgressWidth = 100, kProgressTop = 7;
]=])
check_case(x/File.cpp "" [=[
struct Row {
    int n;
    const char *name;
};
const Row kRows[] = { {1, "a"}, {2, "b"} };
const Row kMoreRows[] = {
    {1, "a"},
    {2, "b"},
};
const QHash<QString, int> kIndex = {
    {"one", 1},
    {"two", 2},
};
]=])
check_case(x/File.cpp "" [=[
namespace {

constexpr struct {
    int key;
    const char *text;
} kTable[] = {
    {1, "one"},
    {2, "two"},
};

constexpr int kCount = sizeof(kTable) / sizeof(kTable[0]);

} // namespace
]=])
check_case(x/File.cpp "" [=[
const QString
    kLongName =
        QStringLiteral("long");
static const std::map<int,
                      QString>
    kNames{
        {1, "a"},
};
]=])

# Clean: functions, in each shape.
check_case(x/File.cpp "" [=[
#include "File.h"

int Twice(int n)
{
    int result = n * 2;
    return result;
}

static QString Helper(const QString &name, const char *def = "x")
{
    return name + def;
}

QString ReadSetting(const QString &name, const char *def);
int MemoryAvailablePercent(const QString &path = "/proc/meminfo");
bool operator==(const TFoo &a, const TFoo &b);
template <typename... Args> void Log(Args &&...args);
auto Later() -> int;
[[nodiscard]] int Checked();
TFoo::TFoo(QWidget *parent)
    : QWidget(parent)
    , size_(2)
    , items_{1, 2}
{
    static_cast<void>(parent);
}
TFoo::~TFoo() = default;
TFoo &TFoo::operator=(const TFoo &other) {
    size_ = other.size_;
    return *this;
}
void TFoo::Paint() const noexcept {
    for (int i = 0; i < size_; ++i) {
        if (i == 1) {
            continue;
        }
    }
    const auto draw = [this](int x) -> int { return x + size_; };
    draw(1);
}
]=])
check_case(x/File.h "" [=[
#pragma once

#include <QObject>

#define XWD_LIMIT 3
#define XWD_DECLARE(name) \
    int name;             \
    static int name##2;

namespace fs = std::filesystem;
using TCallback = std::function<void(int)>;
typedef int TNumber;
class TBar;
struct TBaz;
enum class TKind : int;
static_assert(sizeof(int) == 4);
XWD_REGISTER_TOOL("convert");
template <typename T>
constexpr bool kIsSmall = sizeof(T) < 4;
QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

enum class TColour : int { Red = 1, Green, Blue };
enum { kPlain = 0, kBold = 1 };

class TFoo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)

public:
    explicit TFoo(QObject *parent = nullptr) : QObject(parent) {}
    static constexpr int kSize = 3;
    static const int kLimit;
    static inline constexpr char kName[] = "foo";
    static const QString &Name() { static const QString s = "x"; return s; }
    static TFoo *Create(QObject *parent);
    static void SetCue(std::function<void()> cue);
    static int Count()
    {
        return kSize;
    }
    Q_INVOKABLE int size() const { return size_; }
    friend bool operator==(const TFoo &, const TFoo &) = default;
    using QObject::QObject;

signals:
    void sizeChanged();

private slots:
    void Resize();

private:
    enum TState { Idle, Busy };
    struct TEntry {
        int n = 0;
    };
    int size_ = 0;
    int items_[3]{};
    mutable QString cached_;
    std::function<void()> onDone_ = [] {};
    TState state_{Idle};
};

Q_DECLARE_METATYPE(TFoo *)

template <typename T> struct TBox {
    static constexpr int kBytes = sizeof(T);
    T value{};
};

template <typename T> T Twice(T v) { return v + v; }

extern "C" {
void CFunction(void);
}

namespace a::b {
inline int Add(int x, int y) { return x + y; }
}
]=])
check_case(x/File.cpp "" [=[
static const QString &name() { static const QString s = "x"; return s; }

const TTable &Table() {
    static const TTable table = [] {
        TTable t;
        t.fill(0);
        return t;
    }();
    static constexpr int kRows = 3;
    static const char *const kWords[] = {"a", "b"};
    return table;
}

const auto kSquare = [](int x) { return x * x; };

void Run() {
    auto f = [](int x) {
        int y = x;
        return y;
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        static const int kStep = 1;
        f(kStep);
    });
}
]=])
check_case(x/File.cpp "" [=[
// int commentedOut;
/* static int alsoCommented;
   int stillCommented = 0; */
const char *const kText = "{ int x; } // not a comment";
const char *const kRaw = R"(int y; { static int z; })";
const char kBrace = '{';
const char kQuote = '"';
constexpr long kBig = 1'000'000;
constexpr int kMixed[] = {1'000, '}'};
const char *const kRawBrace = R"(})";
const char *const kRawLines = R"x(
int leaked; }
)x";
void F() {
    const char *label = "}"; /* { */
    int n = '}';
}
]=])

if(wrong_count GREATER 0)
  message(FATAL_ERROR "check_globals.cmake is wrong in ${wrong_count} of ${case_count} cases, listed above")
endif()
message(STATUS "check_globals.cmake finds every planted breach and passes every clean file")
