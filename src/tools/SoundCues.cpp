#include "tools/SoundCues.h"

namespace xwd {

SoundCues::SoundCues(QObject *parent) : QObject(parent) {}

SoundCues::~SoundCues() = default;

void SoundCues::PlayRevertSound() { player_.Play(QStringLiteral("WAVE_1")); }
void SoundCues::PlaySolvedSound() { player_.Play(QStringLiteral("WAVE_2")); }
void SoundCues::PlayIncorrectSound() { player_.Play(QStringLiteral("WAVE_3")); }
void SoundCues::PlayRevertSpeech() { player_.Play(QStringLiteral("WAVE_6")); }
void SoundCues::PlayErrorSound() { player_.Play(QStringLiteral("WAVE_7")); }

} // namespace xwd
