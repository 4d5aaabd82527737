#pragma once
// Playing one of the program's wave clips asynchronously (":/sounds/NAME.wav").
// One clip plays at a time: a new request stops the one still playing. With no
// audio output nothing plays and nothing is reported.
#include <QString>
#include <functional>

void PlayClip(const QString &name);

// Tests observe which clips were asked for (called before playing; pass an
// empty function to stop observing).
void SetClipObserver(std::function<void(const QString &)> observer);
