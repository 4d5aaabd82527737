#include "SFXUnit.h"

#include "ClipPlayer.h"
#include "XwdGameProcsUnit.h"

TSoundFX *SoundFX = nullptr;

TSoundFX::TSoundFX(QObject *parent) : QObject(parent) {
    // The module's error boxes sound through the one instance, while there is one.
    TXwdProcs::SetErrorCue([] {
        if (SoundFX)
            SoundFX->PlayErrorSound();
    });
}

TSoundFX::~TSoundFX() = default;

void TSoundFX::PlayRevertSound() { PlayClip(QStringLiteral("WAVE_1")); }
void TSoundFX::PlaySolvedSound() { PlayClip(QStringLiteral("WAVE_2")); }
void TSoundFX::PlayIncorrectSound() { PlayClip(QStringLiteral("WAVE_3")); }
void TSoundFX::PlayRevertSpeech() { PlayClip(QStringLiteral("WAVE_6")); }
void TSoundFX::PlayErrorSound() { PlayClip(QStringLiteral("WAVE_7")); }
