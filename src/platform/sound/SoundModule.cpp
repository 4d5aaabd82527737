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

QPointer<ClipBank> &BankPointer() {
    static QPointer<ClipBank> bank;
    return bank;
}

// A child of the application, so it goes with it at the latest.
ClipBank *Bank() {
    QPointer<ClipBank> &bank = BankPointer();
    if (!bank && qApp) {
        auto b = std::make_unique<ClipBank>(qApp);
        bank = b.release();
    }
    return bank;
}

} // namespace

void xwd_sound_play(const char *name) {
    // With no output device Qt would still report the effect ready and only
    // print warnings; nothing is played then.
    if (!xwd_sound_has_output())
        return;
    ClipBank *bank = Bank();
    if (!bank)
        return;
    QSoundEffect *effect = bank->Effect(QString::fromUtf8(name));
    if (bank->playing)
        bank->playing->stop();
    bank->playing = effect;
    if (effect)
        effect->play();
}

void xwd_sound_release() { delete BankPointer().data(); }

namespace {

// Asking for the outputs connects to the sound server; without one Qt warns on
// the console. The question is asked once, with Qt's messages held back.
void DropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int xwd_sound_has_output() {
    static const int hasOutput = [] {
        const QtMessageHandler previous = qInstallMessageHandler(DropMessage);
        const bool none = QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(previous);
        return none ? 0 : 1;
    }();
    return hasOutput;
}

} // namespace xwd
