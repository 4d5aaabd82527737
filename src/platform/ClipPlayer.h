#pragma once
// Playing one of the program's wave clips asynchronously (":/sounds/NAME.wav").
// One clip plays at a time: a new request stops the one still playing. With no
// audio output, or without the sound module, nothing plays and nothing is
// reported.
//
// The audio stack lives in the sound module, loaded on the first request from
// the first of: the program's folder, the installed module folder beside it
// (InstalledModuleDir), and the build tree's module folder.
#include <QString>
#include <QStringList>
#include <functional>

namespace xwd {

void PlayClip(const QString &name);

// Whether clips can be heard: the sound module is there and sees an audio
// output. Loads the module.
bool ClipOutputAvailable();

// Tests observe which clips were asked for (called before playing; pass an
// empty function to stop observing).
void SetClipObserver(std::function<void(const QString &)> observer);

// Tests replace the folders the sound module is looked for in (empty: the
// default places); the next request looks again. No effect once a module is
// loaded.
void SetClipModuleFolders(const QStringList &folders);

} // namespace xwd
