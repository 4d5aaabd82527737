#include "platform/ClipPlayer.h"

#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <utility>

namespace xwd {

namespace {

QStringList DefaultFolders() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir, InstalledModuleDir(), QStringLiteral(XWD_SOUND_MODULE_DIR)};
}

} // namespace

ClipPlayer::ClipPlayer(QObject *parent) : QObject(parent) {}

ClipPlayer::~ClipPlayer() { CloseBank(); }

void ClipPlayer::Play(const QString &name) {
    if (observer_)
        observer_(name);
    if (XwdSoundBank *bank = Bank())
        play_(bank, name.toUtf8().constData());
}

bool ClipPlayer::OutputAvailable() {
    XwdSoundBank *bank = Bank();
    return bank && hasOutput_(bank) != 0;
}

void ClipPlayer::SetModuleFolders(const QStringList &folders) {
    if (play_)
        return;
    folders_ = folders;
    looked_ = false;
}

// Loads the module from the first folder holding one that loads and has every
// entry point. Null entry points mean silence from then on.
bool ClipPlayer::LoadModule() {
    if (looked_)
        return play_ != nullptr;
    if (!qApp)
        return false;
    looked_ = true;
    const QStringList folders = folders_.isEmpty() ? DefaultFolders() : folders_;
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(QStringLiteral(XWD_SOUND_MODULE_NAME));
        if (!QFileInfo(file).isFile())
            continue;
        QLibrary lib(file);
        if (!lib.load())
            continue;
        auto open = reinterpret_cast<XwdSoundOpenFn>(lib.resolve("xwd_sound_open"));
        auto play = reinterpret_cast<XwdSoundPlayFn>(lib.resolve("xwd_sound_play"));
        auto hasOutput = reinterpret_cast<XwdSoundHasOutputFn>(lib.resolve("xwd_sound_has_output"));
        auto close = reinterpret_cast<XwdSoundCloseFn>(lib.resolve("xwd_sound_close"));
        if (!open || !play || !hasOutput || !close)
            continue; // left loaded: unloading a Qt library mid-run is not safe
        open_ = open;
        play_ = play;
        hasOutput_ = hasOutput;
        close_ = close;
        // A sound effect hands its audio stream to deleteLater when it goes;
        // closed here, at the end of the event loop, those deletions still run.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &ClipPlayer::CloseBank);
        return true;
    }
    return false;
}

XwdSoundBank *ClipPlayer::Bank() {
    if (!bank_ && LoadModule())
        bank_ = open_();
    return bank_;
}

void ClipPlayer::CloseBank() {
    if (bank_)
        close_(std::exchange(bank_, nullptr));
}

} // namespace xwd
