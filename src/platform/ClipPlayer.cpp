#include "platform/ClipPlayer.h"

#include "platform/ModuleLibrary.h"

#include <QCoreApplication>

#include <utility>

namespace xwd {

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

// Loads the module (ModuleLibrary.h). Null entry points mean silence from
// then on.
bool ClipPlayer::LoadModule() {
    if (looked_)
        return play_ != nullptr;
    if (!qApp)
        return false;
    looked_ = true;
    const std::vector<QFunctionPointer> entries = LoadModuleEntries(
        folders_.isEmpty() ? ModuleFolders(QStringLiteral(XWD_SOUND_MODULE_DIR)) : folders_,
        QStringLiteral(XWD_SOUND_MODULE_NAME),
        {"xwd_sound_open", "xwd_sound_play", "xwd_sound_has_output", "xwd_sound_close"});
    if (entries.empty())
        return false;
    open_ = reinterpret_cast<XwdSoundOpenFn>(entries[0]);
    play_ = reinterpret_cast<XwdSoundPlayFn>(entries[1]);
    hasOutput_ = reinterpret_cast<XwdSoundHasOutputFn>(entries[2]);
    close_ = reinterpret_cast<XwdSoundCloseFn>(entries[3]);
    // A sound effect hands its audio stream to deleteLater when it goes;
    // closed here, at the end of the event loop, those deletions still run.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ClipPlayer::CloseBank);
    return true;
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
