#pragma once
// The module that owns the one puzzle record and does the puzzle file work,
// the book unpacking and the shared helpers. One instance, XwdProcs, lives
// from start to exit.
#include "model/PuzzleRecord.h"
#include "model/WordRules.h"
#include "platform/ProgramClock.h"
#include "platform/Settings.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace xwd {

// What a puzzle file held when the game last read or wrote it.
struct PuzzleFileStamp {
    QString Path; // empty: no file seen
    qint64 Size = -1;
    qint64 ModifiedNs = 0;
    QByteArray Digest; // of its bytes (the first MiB of a longer file)
};

class PuzzleDocument : public QObject {
    Q_OBJECT
public:
    explicit PuzzleDocument(QObject *parent = nullptr); // XwdProcsCreate: computes ScreenUnit
    ~PuzzleDocument() override;

    // The one record; zero-filled until the first load.
    PuzzleRecord Puzzle{};
    QString CurrentPuzzlePath;   // full path of the open puzzle, empty when none
    bool PuzzleModified = false; // set by every accepted character
    int SoundMode = 1;           // 1 until the start-up reads PlaySounds

    int ScreenUnit() const { return screenUnit_; }

    // The file functions take any path, also one whose bytes are not UTF-8
    // (as DecodeFileName gives it): such a file is reached by those bytes.

    // Replaces the record with the first 14156 bytes of the file, all or
    // nothing. Throws InOutError (system message) for a missing, unopenable
    // (read-only), short file or a GridSize outside 1..23; the record is then
    // unchanged.
    void LoadPuzzle(const QString &path);
    // Writes the record as the file's only content through a temporary file
    // renamed over it; clears PuzzleModified. Throws InOutError; the old file
    // and PuzzleModified are then unchanged.
    void SavePuzzle(const QString &path);
    // Whether another program changed the file since this game last read it
    // (LoadPuzzle) or wrote it (SavePuzzle): its size, its modification time
    // or a digest of its bytes is no longer what it was then. A file that is
    // gone, or one this game has neither read nor written, counts as unchanged.
    bool ChangedSinceLastSeen(const QString &path) const;
    // Moves the file to the trash with its restore information; clears
    // PuzzleModified. Throws InOutError (the reason, the system's where it
    // gave one) when the file could not be moved; nothing is changed then.
    void RecyclePuzzleFile(const QString &path);

    QString PuzzleAuthor() const; // text before the first "|", "Wordlatch" when empty
    int PuzzleLanguage() const;   // last character when "|" present and a digit, else 0

    // Error cue when SoundMode > 0, then a modal error box with OK.
    void ShowError(const QString &message);
    // What plays the error cue; the sound unit sets it. Without one, no cue.
    static void SetErrorCue(std::function<void()> cue);
    // Returns after ms milliseconds of the program's clock (never sooner),
    // processing events meanwhile.
    void WaitMs(int ms);
    // Splits WordlatchPuzzles.book of the current folder into puzzle files by
    // WordlatchPuzzles.list, deletes both and writes FirstTime = 1. Throws
    // GameError / InOutError on any failure, keeping the book and the list.
    void UnpackPuzzleBook();

    // Removes what a killed game left in `folder` while it wrote a puzzle file
    // (RemoveStaleTemporaries), once a run for each folder. Loading a puzzle
    // does it for the puzzle's folder.
    void RemoveStaleFiles(const QString &folder);

    bool StartsAcross(int x, int y) const { return xwd::StartsAcross(Puzzle, x, y); }
    bool StartsDown(int x, int y) const { return xwd::StartsDown(Puzzle, x, y); }

private:
    void OnTimer();
    static std::function<void()> &ErrorCue();
    ProgramTimer xwdTimer_;
    int screenUnit_ = 0;
    QStringList sweptFolders_;
    PuzzleFileStamp stamp_;
};

extern PuzzleDocument *XwdProcs; // the one instance, created at start

// Shown when a file chosen to open does not load as a puzzle.
QString NotWordlatchText();

} // namespace xwd
