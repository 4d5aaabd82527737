#include "tools/SoundCues.h"

#include "platform/ClipPlayer.h"
#include "procs/PuzzleDocument.h"

namespace xwd {

SoundCues *SoundFX = nullptr;

SoundCues::SoundCues(QObject *parent) : QObject(parent) {
    // The module's error boxes sound through the one instance, while there is one.
    PuzzleDocument::SetErrorCue([] {
        if (SoundFX)
            SoundFX->PlayErrorSound();
    });
}

SoundCues::~SoundCues() = default;

void SoundCues::PlayRevertSound() { PlayClip(QStringLiteral("WAVE_1")); }
void SoundCues::PlaySolvedSound() { PlayClip(QStringLiteral("WAVE_2")); }
void SoundCues::PlayIncorrectSound() { PlayClip(QStringLiteral("WAVE_3")); }
void SoundCues::PlayRevertSpeech() { PlayClip(QStringLiteral("WAVE_6")); }
void SoundCues::PlayErrorSound() { PlayClip(QStringLiteral("WAVE_7")); }

} // namespace xwd
