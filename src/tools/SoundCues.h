#pragma once
// The sound cues. Each operation asks the cues' clip player to play one clip
// of the program's resources and returns at once; whether a cue is due is the
// caller's decision, by Mode.
#include "platform/ClipPlayer.h"

#include <QObject>

namespace xwd {

class SoundCues : public QObject {
    Q_OBJECT
public:
    explicit SoundCues(QObject *parent = nullptr);
    ~SoundCues() override;

    // The PlaySounds setting: 0 no cues, 1 sounds, 2 sounds and speech; 1
    // until the start-up reads it.
    int Mode = 1;

    void PlayRevertSound();    // WAVE_1
    void PlaySolvedSound();    // WAVE_2
    void PlayIncorrectSound(); // WAVE_3
    void PlayRevertSpeech();   // WAVE_6
    void PlayErrorSound();     // WAVE_7

    // The player the cues ask (tests observe it).
    ClipPlayer &Player() { return player_; }

private:
    ClipPlayer player_;
};

} // namespace xwd
