#include "LazyIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

class TLazyIconEngine : public QIconEngine {
public:
    struct TFile {
        QString Path;
        QSize Size;
    };
    explicit TLazyIconEngine(QList<TFile> files) : files_(std::move(files)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        For(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return For(size).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (scale != 1)
            return Loaded().pixmap(size, scale, mode, state);
        return For(size).pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return For(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        for (const TFile &f : files_) {
            if (!f.Size.isValid())
                return Loaded().availableSizes(mode, state);
            sizes.append(f.Size);
        }
        return sizes;
    }
    bool isNull() override { return files_.isEmpty(); }
    QString key() const override { return QStringLiteral("TLazyIconEngine"); }
    QIconEngine *clone() const override { return new TLazyIconEngine(*this); }

private:
    // Every file, decoded (an icon decodes each file it is given).
    const QIcon &Loaded() {
        if (!loaded_) {
            loaded_ = std::make_shared<QIcon>();
            for (const TFile &f : files_)
                loaded_->addFile(f.Path, f.Size);
        }
        return *loaded_;
    }
    // The icon for a size: when every file's size is known, just the file the
    // whole icon would draw at that size (the smallest at least that large,
    // else the largest), so that one picture is decoded, not all of them.
    const QIcon &For(const QSize &size) {
        if (files_.size() < 2 || loaded_)
            return Loaded();
        qsizetype best = -1;
        const auto area = [](const QSize &s) { return qint64(s.width()) * s.height(); };
        for (qsizetype i = 0; i < files_.size(); ++i) {
            if (!files_[i].Size.isValid())
                return Loaded();
            if (best < 0) {
                best = i;
                continue;
            }
            const qint64 a = area(files_[i].Size), b = area(files_[best].Size);
            const qint64 pick = std::min(a, b) >= area(size) ? std::min(a, b) : std::max(a, b);
            if (pick == a)
                best = i;
        }
        if (!single_)
            single_ = std::make_shared<QHash<qsizetype, QIcon>>();
        auto it = single_->find(best);
        if (it == single_->end()) {
            QIcon one;
            one.addFile(files_[best].Path, files_[best].Size);
            it = single_->insert(best, one);
        }
        return *it;
    }
    QList<TFile> files_;
    // Shared by the copies QIcon makes of the engine.
    std::shared_ptr<QIcon> loaded_;
    std::shared_ptr<QHash<qsizetype, QIcon>> single_;
};

// An icon made by a function when it is first used: every question about it
// goes to that icon.
class TDeferredIconEngine : public QIconEngine {
public:
    explicit TDeferredIconEngine(std::function<QIcon()> make) : state_(std::make_shared<TState>()) {
        state_->Make = std::move(make);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Made().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Made().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override {
        Made().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                 QIcon::State state) override {
        Made().addFile(fileName, size, mode, state);
    }
    QString iconName() override { return Made().name(); }
    bool isNull() override { return Made().isNull(); }
    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }
    QIconEngine *clone() const override { return new TDeferredIconEngine(*this); }

private:
    struct TState {
        QMutex Lock; // a file dialog asks for its icons from its own thread too
        std::function<QIcon()> Make;
        std::optional<QIcon> Icon;
    };
    QIcon &Made() {
        QMutexLocker lock(&state_->Lock);
        if (!state_->Icon) {
            state_->Icon = state_->Make();
            state_->Make = nullptr;
        }
        return *state_->Icon;
    }
    std::shared_ptr<TState> state_; // shared by the copies QIcon makes of the engine
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new TDeferredIconEngine(std::move(make)));
}

QIcon LazyIcon(const QString &path, const QSize &size) {
    return QIcon(new TLazyIconEngine({{path, size}}));
}

QIcon LazyIcon(const QList<QString> &paths, const QList<int> &sizes) {
    QList<TLazyIconEngine::TFile> files;
    for (qsizetype i = 0; i < paths.size() && i < sizes.size(); ++i)
        files.append({paths[i], QSize(sizes[i], sizes[i])});
    return QIcon(new TLazyIconEngine(std::move(files)));
}
