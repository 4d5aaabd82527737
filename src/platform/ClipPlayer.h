#pragma once
// Playing the program's wave clips asynchronously (":/sounds/NAME.wav"). One
// clip plays at a time: a new request stops the one still playing. With no
// audio output, or without the sound module, nothing plays and nothing is
// reported.
//
// The audio stack lives in the sound module, loaded on the first request from
// the first of: the program's folder, the installed module folder beside it
// (InstalledModuleDir), and the build tree's module folder. The module stays
// loaded for the life of the process; the clips a player loaded go with it,
// or at the end of the application's event loop, whichever comes first.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/sound/SoundModule.h"

namespace xwd {

class ClipPlayer : public QObject {
    Q_OBJECT
public:
    explicit ClipPlayer(QObject *parent = nullptr);
    ~ClipPlayer() override;
    ClipPlayer(const ClipPlayer &) = delete;
    ClipPlayer &operator=(const ClipPlayer &) = delete;

    void Play(const QString &name);

    // Whether clips can be heard: the sound module is there and sees an
    // audio output. Loads the module.
    bool OutputAvailable();

    // Tests observe which clips were asked for (called before playing; pass
    // an empty function to stop observing).
    void SetObserver(std::function<void(const QString &)> observer) {
        observer_ = std::move(observer);
    }

    // Tests replace the folders the sound module is looked for in (empty: the
    // default places); the next request looks again. No effect once the
    // module is loaded.
    void SetModuleFolders(const QStringList &folders);

private:
    bool LoadModule();
    // The bank of this player's clips, opened on first need; null without
    // the module.
    XwdSoundBank *Bank();
    void CloseBank();

    bool looked_ = false;
    QStringList folders_; // empty: the default places
    XwdSoundOpenFn open_ = nullptr;
    XwdSoundPlayFn play_ = nullptr;
    XwdSoundHasOutputFn hasOutput_ = nullptr;
    XwdSoundCloseFn close_ = nullptr;
    XwdSoundBank *bank_ = nullptr;
    std::function<void(const QString &)> observer_;
};

} // namespace xwd
