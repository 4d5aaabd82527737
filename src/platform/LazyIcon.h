#pragma once
// Icons whose pictures are decoded when they are first drawn (or their sizes
// first asked for, when none was given), not when the icon is made: most of
// the pictures the program makes at start are shown later or never.
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

namespace xwd {

// The picture file (a resource path) as an icon; size, when valid, is its
// size, known without decoding it.
QIcon LazyIcon(const QString &path, const QSize &size = QSize());
// Several files, one a size (paths[i] is sizes[i] square pixels).
QIcon LazyIcon(const QList<QString> &paths, const QList<int> &sizes);
// The icon make() gives, made when it is first drawn or asked about.
QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace xwd
