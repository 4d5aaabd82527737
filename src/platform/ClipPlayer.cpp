#include "platform/ClipPlayer.h"

#include "platform/InstallLayout.h"
#include "platform/sound/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace xwd {

namespace {

// The entry points of the sound module once it is loaded; the module stays
// loaded for the life of the process (its effects outlive any caller).
struct SoundModule {
    bool looked = false;
    QStringList folders; // empty: the default places
    XwdSoundPlayFn play = nullptr;
    XwdSoundReleaseFn release = nullptr;
    XwdSoundHasOutputFn hasOutput = nullptr;
};

SoundModule &Module() {
    static SoundModule module;
    return module;
}

std::function<void(const QString &)> &Observer() {
    static std::function<void(const QString &)> observer;
    return observer;
}

QStringList DefaultFolders() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir, InstalledModuleDir(), QStringLiteral(XWD_SOUND_MODULE_DIR)};
}

// Loads the module from the first folder holding one that loads and has every
// entry point. Null entry points mean silence from then on.
SoundModule *LoadedModule() {
    SoundModule &m = Module();
    if (m.looked)
        return m.play ? &m : nullptr;
    if (!qApp)
        return nullptr;
    m.looked = true;
    const QStringList folders = m.folders.isEmpty() ? DefaultFolders() : m.folders;
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(QStringLiteral(XWD_SOUND_MODULE_NAME));
        if (!QFileInfo(file).isFile())
            continue;
        QLibrary lib(file);
        if (!lib.load())
            continue;
        auto play = reinterpret_cast<XwdSoundPlayFn>(lib.resolve("xwd_sound_play"));
        auto release = reinterpret_cast<XwdSoundReleaseFn>(lib.resolve("xwd_sound_release"));
        auto hasOutput = reinterpret_cast<XwdSoundHasOutputFn>(lib.resolve("xwd_sound_has_output"));
        if (!play || !release || !hasOutput)
            continue; // left loaded: unloading a Qt library mid-run is not safe
        m.play = play;
        m.release = release;
        m.hasOutput = hasOutput;
        // A sound effect hands its audio stream to deleteLater when it goes;
        // released here, at the end of the event loop, those deletions still run.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { Module().release(); });
        return &m;
    }
    return nullptr;
}

} // namespace

void PlayClip(const QString &name) {
    if (Observer())
        Observer()(name);
    if (SoundModule *m = LoadedModule())
        m->play(name.toUtf8().constData());
}

bool ClipOutputAvailable() {
    SoundModule *m = LoadedModule();
    return m && m->hasOutput() != 0;
}

void SetClipObserver(std::function<void(const QString &)> observer) {
    Observer() = std::move(observer);
}

void SetClipModuleFolders(const QStringList &folders) {
    SoundModule &m = Module();
    if (m.play)
        return;
    m.folders = folders;
    m.looked = false;
}

} // namespace xwd
