#include "LazyIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>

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
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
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
    const QIcon &Loaded() {
        if (!loaded_) {
            loaded_ = std::make_shared<QIcon>();
            for (const TFile &f : files_)
                loaded_->addFile(f.Path, f.Size);
        }
        return *loaded_;
    }
    QList<TFile> files_;
    std::shared_ptr<QIcon> loaded_; // shared by the copies QIcon makes of the engine
};

} // namespace

QIcon LazyIcon(const QString &path, const QSize &size) {
    return QIcon(new TLazyIconEngine({{path, size}}));
}

QIcon LazyIcon(const QList<QString> &paths, const QList<int> &sizes) {
    QList<TLazyIconEngine::TFile> files;
    for (qsizetype i = 0; i < paths.size() && i < sizes.size(); ++i)
        files.append({paths[i], QSize(sizes[i], sizes[i])});
    return QIcon(new TLazyIconEngine(std::move(files)));
}
