#include "ClipPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// The loaded clips, one effect each, kept for the life of the application.
class TClipBank : public QObject {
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

std::function<void(const QString &)> &Observer() {
    static std::function<void(const QString &)> observer;
    return observer;
}

QPointer<TClipBank> &BankPointer() {
    static QPointer<TClipBank> bank;
    return bank;
}

TClipBank *Bank() {
    QPointer<TClipBank> &bank = BankPointer();
    if (!bank && qApp) {
        auto b = std::make_unique<TClipBank>(qApp);
        bank = b.release();
        // A sound effect hands its audio stream to deleteLater when it goes;
        // released here, at the end of the event loop, those deletions still run.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                         [] { delete BankPointer().data(); });
    }
    return bank;
}

} // namespace

void PlayClip(const QString &name) {
    if (Observer())
        Observer()(name);
    // With no output device Qt would still report the effect ready and only
    // print warnings; nothing is played then.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    TClipBank *bank = Bank();
    if (!bank)
        return;
    QSoundEffect *effect = bank->Effect(name);
    if (bank->playing)
        bank->playing->stop();
    bank->playing = effect;
    if (effect)
        effect->play();
}

void SetClipObserver(std::function<void(const QString &)> observer) {
    Observer() = std::move(observer);
}
