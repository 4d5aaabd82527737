#include "platform/LazyIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <optional>

namespace xwd {

namespace {

// An icon engine that answers every question with an icon it makes when
// first asked: For() gives the icon to draw at a size. Its state is shared by
// the copies QIcon makes of the engine and locked, as a file dialog asks for
// its icons from its own thread too.
class ForwardingIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        QMutexLocker lock(lock_.get());
        For(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        QMutexLocker lock(lock_.get());
        return For(size).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QMutexLocker lock(lock_.get());
        // At another scale the picture a size draws is not the one at scale 1.
        return (scale == 1 ? For(size) : All()).pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        QMutexLocker lock(lock_.get());
        return For(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QMutexLocker lock(lock_.get());
        return All().availableSizes(mode, state);
    }
    bool isNull() override {
        QMutexLocker lock(lock_.get());
        return All().isNull();
    }
    QString iconName() override {
        QMutexLocker lock(lock_.get());
        return All().name();
    }

protected:
    QMutex *Lock() const { return lock_.get(); }
    // The whole icon, and the icon that draws it at a size (by default the
    // whole icon); called with the lock held.
    virtual const QIcon &All() = 0;
    virtual const QIcon &For(const QSize &) { return All(); }

private:
    std::shared_ptr<QMutex> lock_ = std::make_shared<QMutex>();
};

// Picture files, decoded when first drawn.
class LazyIconEngine : public ForwardingIconEngine {
public:
    struct PictureFile {
        QString Path;
        QSize Size;
    };
    explicit LazyIconEngine(QList<PictureFile> files) : files_(std::move(files)) {}

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        for (const PictureFile &f : files_) {
            if (!f.Size.isValid())
                return ForwardingIconEngine::availableSizes(mode, state);
            sizes.append(f.Size);
        }
        return sizes;
    }
    bool isNull() override { return files_.isEmpty(); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

protected:
    // Every file, decoded (an icon decodes each file it is given).
    const QIcon &All() override {
        if (!loaded_) {
            loaded_ = std::make_shared<QIcon>();
            for (const PictureFile &f : files_)
                loaded_->addFile(f.Path, f.Size);
        }
        return *loaded_;
    }
    // When every file's size is known, just the file the whole icon would draw
    // at that size (the smallest at least that large, else the largest), so
    // that one picture is decoded, not all of them.
    const QIcon &For(const QSize &size) override {
        if (files_.size() < 2 || loaded_)
            return All();
        qsizetype best = -1;
        const auto area = [](const QSize &s) { return qint64(s.width()) * s.height(); };
        for (qsizetype i = 0; i < files_.size(); ++i) {
            if (!files_[i].Size.isValid())
                return All();
            if (best < 0) {
                best = i;
                continue;
            }
            const qint64 a = area(files_[i].Size), b = area(files_[best].Size);
            const qint64 pick = std::min(a, b) >= area(size) ? std::min(a, b) : std::max(a, b);
            if (pick == a)
                best = i;
        }
        auto it = single_->find(best);
        if (it == single_->end()) {
            QIcon one;
            one.addFile(files_[best].Path, files_[best].Size);
            it = single_->insert(best, one);
        }
        return *it;
    }

private:
    QList<PictureFile> files_;
    // Shared by the copies QIcon makes of the engine.
    std::shared_ptr<QIcon> loaded_;
    std::shared_ptr<QHash<qsizetype, QIcon>> single_ = std::make_shared<QHash<qsizetype, QIcon>>();
};

// The icon a function makes, made when it is first used.
class DeferredIconEngine : public ForwardingIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : state_(std::make_shared<PictureState>()) {
        state_->Make = std::move(make);
    }

    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override {
        QMutexLocker lock(Lock());
        All(); // made first
        state_->Icon->addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                 QIcon::State state) override {
        QMutexLocker lock(Lock());
        All(); // made first
        state_->Icon->addFile(fileName, size, mode, state);
    }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

protected:
    const QIcon &All() override {
        if (!state_->Icon) {
            state_->Icon = state_->Make();
            state_->Make = nullptr;
        }
        return *state_->Icon;
    }

private:
    struct PictureState {
        std::function<QIcon()> Make;
        std::optional<QIcon> Icon;
    };
    std::shared_ptr<PictureState> state_; // shared by the copies QIcon makes of the engine
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make)));
}

QIcon LazyIcon(const QString &path, const QSize &size) {
    return QIcon(new LazyIconEngine({{path, size}}));
}

QIcon LazyIcon(const QList<QString> &paths, const QList<int> &sizes) {
    QList<LazyIconEngine::PictureFile> files;
    for (qsizetype i = 0; i < paths.size() && i < sizes.size(); ++i)
        files.append({paths[i], QSize(sizes[i], sizes[i])});
    return QIcon(new LazyIconEngine(std::move(files)));
}

} // namespace xwd
