#include "tools/SoundCues.h"

#include "platform/ClipPlayer.h"

namespace xwd {

SoundCues::SoundCues(QObject *parent) : QObject(parent) {}

SoundCues::~SoundCues() = default;

void SoundCues::PlayRevertSound() { PlayClip(QStringLiteral("WAVE_1")); }
void SoundCues::PlaySolvedSound() { PlayClip(QStringLiteral("WAVE_2")); }
void SoundCues::PlayIncorrectSound() { PlayClip(QStringLiteral("WAVE_3")); }
void SoundCues::PlayRevertSpeech() { PlayClip(QStringLiteral("WAVE_6")); }
void SoundCues::PlayErrorSound() { PlayClip(QStringLiteral("WAVE_7")); }

} // namespace xwd
