#include "XwdGameProcsUnit.h"

#include "CodePage1252.h"
#include "RecycleBin.h"
#include "SFXUnit.h"
#include "SystemMetrics.h"
#include "XwdErrors.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringList>

#include <cstring>

TXwdProcs *XwdProcs = nullptr;

namespace {

const QString kBookName = QStringLiteral("WordlatchPuzzles.book");
const QString kListName = QStringLiteral("WordlatchPuzzles.list");

[[noreturn]] void Fail(const QString &message) { throw EInOutError(message.toStdString()); }

// A file without any write permission counts as read-only even for a user
// (root) whom the system would let write it.
bool MarkedReadOnly(const QFile &f) {
    return !(f.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup |
                                QFileDevice::WriteOther));
}

// Reads the first record of an existing, writable file.
PuzzleRecord ReadRecordFile(const QString &path) {
    // A pipe or a device would block the read or never end; only a regular
    // file is opened, and the open handle is asked again.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        Fail(QStringLiteral("Not a regular file"));
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        Fail(f.errorString());
    if (f.isSequential())
        Fail(QStringLiteral("Not a regular file"));
    if (MarkedReadOnly(f))
        Fail(QStringLiteral("File is read-only"));
    PuzzleRecord rec{};
    char *dst = reinterpret_cast<char *>(&rec);
    qint64 got = 0;
    while (got < static_cast<qint64>(PuzzleRecordSize)) {
        const qint64 n = f.read(dst + got, static_cast<qint64>(PuzzleRecordSize) - got);
        if (n < 0)
            Fail(f.errorString());
        if (n == 0)
            Fail(QStringLiteral("File is too short"));
        got += n;
    }
    return rec;
}

// The text of a failed save: the puzzle file and the system's reason.
QString SaveFailure(const QString &path, QString why) {
    if (why.isEmpty() || why == QLatin1String("Unknown error"))
        why = QStringLiteral("the file could not be written completely");
    return QStringLiteral("Cannot save the puzzle file %1: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

// Writes the record as the file's whole content through a temporary file in
// the same folder that replaces the old one only once it is complete and on
// disk; the old file's permissions carry over. A folder that lets the player
// write the file but refuses new files gets the record written in place
// instead: that is not atomic, and as it keeps the file itself it also keeps
// every hard link to it, where the replacement leaves other links with the
// old content.
void WriteRecordFile(const QString &path, const PuzzleRecord &rec) {
    const auto fail = [&](const QString &why) { Fail(SaveFailure(path, why)); };
    if (QFileInfo::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            fail(old.errorString());
        if (MarkedReadOnly(old))
            fail(QStringLiteral("File is read-only"));
    }
    // Unbuffered: a buffered QSaveFile can take a short write (a full disk, a
    // file size limit) for success and commit a cut file.
    QSaveFile f(path);
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(f.errorString());
    // A write cut short reports no reason of its own; writing the rest again
    // fails at once and gives the system's (a full disk, a size limit).
    const char *src = reinterpret_cast<const char *>(&rec);
    const qint64 size = static_cast<qint64>(PuzzleRecordSize);
    qint64 done = 0;
    while (done < size) {
        const qint64 n = f.write(src + done, size - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done != size || !f.flush()) {
        const QString why = f.errorString();
        f.cancelWriting();
        fail(why);
    }
    if (!f.commit())
        fail(f.errorString());
}

// A list line names a file in the current folder or below it.
bool SafeBookName(const QString &name) {
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/')))
        return false;
    for (const QString &part : name.split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            return false;
    return true;
}

QString FromBytes(const std::string &bytes) {
    return QString::fromStdString(xwd::BytesToUtf8(bytes));
}

} // namespace

TXwdProcs::TXwdProcs(QObject *parent) : QObject(parent) {
    XwdTimer.setSingleShot(true);
    XwdTimer.setTimerType(Qt::PreciseTimer);
    connect(&XwdTimer, &QTimer::timeout, this, &TXwdProcs::XwdTimerTimer);
    screenUnit_ = ComputeScreenUnit();
}

TXwdProcs::~TXwdProcs() {
    if (XwdProcs == this)
        XwdProcs = nullptr;
}

void TXwdProcs::LoadPuzzle(const QString &path) {
    const PuzzleRecord rec = ReadRecordFile(path);
    if (rec.GridSize < 1 || rec.GridSize > MaxGridSize)
        Fail(QStringLiteral("Grid size %1 is outside 1 to %2").arg(rec.GridSize).arg(MaxGridSize));
    Puzzle = rec;
}

void TXwdProcs::SavePuzzle(const QString &path) {
    WriteRecordFile(path, Puzzle);
    PuzzleModified = false;
}

void TXwdProcs::RecyclePuzzleFile(const QString &path) {
    RecycleFile(path);
    PuzzleModified = false;
}

QString TXwdProcs::PuzzleAuthor() const {
    const std::string author = xwd::BylineAuthor(Puzzle);
    return author.empty() ? QStringLiteral("Wordlatch") : FromBytes(author);
}

int TXwdProcs::PuzzleLanguage() const { return xwd::BylineLanguage(Puzzle); }

void TXwdProcs::ShowError(const QString &message) {
    if (SoundMode > 0 && SoundFX)
        SoundFX->PlayErrorSound();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void TXwdProcs::WaitMs(int ms) {
    // Each wait keeps its own deadline: a wait started from an event handler
    // while another one runs re-arms the shared timer, so the outer wait
    // arms it again for its own rest when the inner one returns.
    const QDeadlineTimer deadline(qMax(ms, 0), Qt::PreciseTimer);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!deadline.hasExpired()) {
        const qint64 left = deadline.remainingTime();
        if (!XwdTimer.isActive() || XwdTimer.remainingTime() > left)
            XwdTimer.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void TXwdProcs::XwdTimerTimer() { XwdTimer.stop(); }

void TXwdProcs::UnpackPuzzleBook() {
    if (!QFileInfo::exists(kBookName))
        return;

    QFile list(kListName);
    if (!list.open(QIODevice::ReadOnly))
        Fail(list.errorString());
    QStringList names;
    for (const QByteArray &line : list.readAll().split('\n')) {
        QByteArray name = line;
        if (name.endsWith('\r'))
            name.chop(1);
        names << QFile::decodeName(name);
    }
    list.close();

    QFile book(kBookName);
    if (!book.open(QIODevice::ReadOnly))
        Fail(book.errorString());
    const qint64 size = book.size();
    if (size % static_cast<qint64>(PuzzleRecordSize) != 0)
        throw EXwdError(
            QStringLiteral("%1 is not a whole number of puzzles").arg(kBookName).toStdString());
    const qint64 count = size / static_cast<qint64>(PuzzleRecordSize);

    // Every name is checked before the first file is written, so a bad list
    // leaves nothing half unpacked.
    for (qint64 i = 0; i < count; ++i) {
        if (i >= names.size())
            throw EXwdError(QStringLiteral("%1 names fewer files than %2 holds")
                                .arg(kListName, kBookName)
                                .toStdString());
        if (!SafeBookName(names[i]))
            throw EXwdError(QStringLiteral("%1 line %2 is not a file name in this folder: %3")
                                .arg(kListName)
                                .arg(i + 1)
                                .arg(names[i])
                                .toStdString());
    }

    // The unpacking has a buffer of its own: the program's record stays as
    // it was unless every file was written, and then holds the last one.
    PuzzleRecord buffer{};
    for (qint64 i = 0; i < count; ++i) {
        if (book.read(reinterpret_cast<char *>(&buffer), static_cast<qint64>(PuzzleRecordSize)) !=
            static_cast<qint64>(PuzzleRecordSize))
            Fail(book.errorString());
        WriteRecordFile(names[i], buffer);
    }
    book.close();

    if (!QFile::remove(kBookName))
        Fail(QStringLiteral("Cannot delete %1").arg(kBookName));
    if (!QFile::remove(kListName))
        Fail(QStringLiteral("Cannot delete %1").arg(kListName));
    if (count > 0)
        Puzzle = buffer;
    WriteSetting(QStringLiteral("FirstTime"), 1);
}
