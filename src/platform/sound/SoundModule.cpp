#include "platform/sound/SoundModule.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace xwd {

namespace {

// The loaded clips, one effect each, kept until released.
class ClipBank : public QObject {
public:
    using QObject::QObject;

    // The effect of a clip, created and loaded on first use; null when the
    // program has no such clip.
    QSoundEffect *Effect(const QString &name) {
        if (QSoundEffect *e = effects_.value(name))
            return e;
        const QString file = QStringLiteral(":/sounds/%1.wav").arg(name);
        if (!QFile::exists(file))
            return nullptr;
        auto effect = std::make_unique<QSoundEffect>(this);
        effect->setSource(QUrl(QStringLiteral("qrc") + file));
        QSoundEffect *e = effect.release();
        effects_.insert(name, e);
        return e;
    }

    QPointer<QSoundEffect> playing;

private:
    QHash<QString, QSoundEffect *> effects_;
};

} // namespace

struct XwdSoundBank {
    // A child of the application, so it goes with it at the latest.
    QPointer<ClipBank> clips;
    int hasOutput = -1; // not asked yet
};

namespace {

// Asking for the outputs connects to the sound server; without one Qt warns on
// the console. The question is asked with Qt's messages held back.
void DropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

XwdSoundBank *xwd_sound_open() {
    if (!qApp)
        return nullptr;
    auto bank = std::make_unique<XwdSoundBank>();
    auto clips = std::make_unique<ClipBank>(qApp);
    bank->clips = clips.release();
    return bank.release();
}

void xwd_sound_play(XwdSoundBank *bank, const char *name) {
    // With no output device Qt would still report the effect ready and only
    // print warnings; nothing is played then.
    if (!xwd_sound_has_output(bank))
        return;
    ClipBank *clips = bank->clips;
    if (!clips)
        return;
    QSoundEffect *effect = clips->Effect(QString::fromUtf8(name));
    if (clips->playing)
        clips->playing->stop();
    clips->playing = effect;
    if (effect)
        effect->play();
}

int xwd_sound_has_output(XwdSoundBank *bank) {
    if (!bank)
        return 0;
    if (bank->hasOutput < 0) {
        const QtMessageHandler previous = qInstallMessageHandler(DropMessage);
        const bool none = QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(previous);
        bank->hasOutput = none ? 0 : 1;
    }
    return bank->hasOutput;
}

void xwd_sound_close(XwdSoundBank *bank) {
    if (!bank)
        return;
    delete bank->clips.data();
    delete bank;
}

} // namespace xwd
