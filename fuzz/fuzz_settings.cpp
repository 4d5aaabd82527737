// Feeds arbitrary settings files to the settings store, then writes values
// into them. Reading a garbled file must never fail; after each write the
// written value reads back the same, values written before by other names
// still do, and every line the write does not own (a line of our key naming
// the written value) is still there, in its order.
#include "platform/RegistryStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace xwd;

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

const char kKeyLine[] = "[HKEY_CURRENT_USER\\Software\\Wordlatch32\\Wordlatch5Game]";

// Names of plain letters whose case folding stays in ASCII (no K, S or I,
// which Unicode letters fold to), so a line naming one is told by its text.
const char *const kNames[] = {"N0", "Mode", "FontName", "Bx", "Color", "UP", "z", "Q7"};

QByteArray ReadFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> Lines(QByteArray content) {
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.mid(3);
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray Trim(QByteArray s) {
    while (!s.isEmpty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.chop(1);
    return s;
}

// Whether the line, in our key's part of the file, is a value line of `name`.
bool NamesValue(const QByteArray &line, const QByteArray &name) {
    const QByteArray t = Trim(line);
    const QByteArray quoted = '"' + name + '"';
    if (t.size() < quoted.size() || t.left(quoted.size()).compare(quoted, Qt::CaseInsensitive) != 0)
        return false;
    return Trim(t.mid(quoted.size())).startsWith('=');
}

// The lines of `content` that a write of `name` may drop or replace.
std::vector<bool> Owned(const QList<QByteArray> &lines, const QByteArray &name) {
    std::vector<bool> owned(static_cast<std::size_t>(lines.size()), false);
    bool ours = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray t = Trim(lines[i]);
        if (t.startsWith('[') && t.endsWith(']'))
            ours = t.compare(QByteArray(kKeyLine), Qt::CaseInsensitive) == 0;
        else if (ours)
            owned[static_cast<std::size_t>(i)] = NamesValue(lines[i], name);
    }
    return owned;
}

const QTemporaryDir &Folder() {
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/xwd-fuzz-settings-XXXXXX"));
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int writes = in.ConsumeIntegralInRange(0, 6);
    const std::size_t fileLength = in.ConsumeIntegralInRange<std::size_t>(0, in.remaining_bytes());
    const std::vector<char> file = in.ConsumeBytes<char>(fileLength);

    Check(Folder().isValid());
    const QString path = Folder().filePath(QStringLiteral("Wordlatch5Game.reg"));
    {
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(f.write(file.data(), static_cast<qint64>(file.size())) ==
              static_cast<qint64>(file.size()));
    }
    const RegistryStore store(path);
    for (const char *name : kNames)
        (void)store.Read(QString::fromLatin1(name));

    std::map<QByteArray, RegistryStore::Value> written; // by lower-case name
    for (int w = 0; w < writes; ++w) {
        QByteArray name = kNames[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kNames) - 1)];
        const auto caseBits = in.ConsumeIntegral<std::uint8_t>();
        for (qsizetype i = 0; i < name.size() && i < 8; ++i)
            if (caseBits & (1u << i))
                name[i] = QChar::isUpper(name[i]) ? char(QChar::toLower(name[i]))
                                                  : char(QChar::toUpper(name[i]));
        RegistryStore::Value value;
        if (in.ConsumeBool())
            value = QString::fromUtf8(in.ConsumeRandomLengthString(80));
        else
            value = in.ConsumeIntegral<qint32>();

        const QList<QByteArray> before = Lines(ReadFile(path));
        try {
            store.Write(QString::fromLatin1(name), value);
        } catch (const std::exception &) {
            Check(false); // a writable folder and a readable file: nothing may fail
        }
        const QList<QByteArray> after = Lines(ReadFile(path));

        Check(store.Read(QString::fromLatin1(name)) == std::optional(value));
        written[name.toLower()] = value;
        for (const auto &[other, v] : written)
            Check(store.Read(QString::fromLatin1(other)) == std::optional(v));

        // Every line not owned by the write survives, in order.
        const std::vector<bool> owned = Owned(before, name);
        qsizetype j = 0;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (owned[static_cast<std::size_t>(i)])
                continue;
            while (j < after.size() && after[j] != before[i])
                ++j;
            Check(j < after.size());
            ++j;
        }
        // And the value has exactly one line of its own.
        const std::vector<bool> mine = Owned(after, name);
        Check(std::count(mine.begin(), mine.end(), true) == 1);
    }
    return 0;
}
