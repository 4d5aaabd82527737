#include "ConvertCommand.h"

#include "Convert.h"
#include "XwdVersion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace xwd::convert {

namespace {

constexpr char kUsage[] = "usage: wordlatch-convert IN OUT [--force]\n"
                          "       wordlatch-convert --version\n"
                          "  IN.puz or IN.ipuz into OUT.xwd, or IN.xwd into OUT.ipuz;\n"
                          "  --force replaces an existing OUT\n";

// A crossword file is tens of kilobytes; a larger input is refused before it
// is parsed, which bounds the memory a hostile file can make the reader use.
constexpr qint64 kMaxInput = 2 * 1024 * 1024;

QString Native(const std::string &path) { return QString::fromStdString(path); }

std::string ReadInput(const std::string &path) {
    QFile file(Native(path));
    if (!file.open(QIODevice::ReadOnly))
        throw ConvertError("cannot read " + path + ": " + file.errorString().toStdString());
    if (file.size() > kMaxInput)
        throw ConvertError(path + " is too large for a crossword file");
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ConvertError("cannot read " + path + ": " + file.errorString().toStdString());
    return data.toStdString();
}

// Writes through a temporary file in the same folder that is flushed to disk
// and renamed over the target; on any failure the temporary file is removed
// and the target is untouched.
void WriteOutput(const std::string &path, const std::string &data) {
    QSaveFile file(Native(path));
    if (!file.open(QIODevice::WriteOnly))
        throw ConvertError("cannot write " + path + ": " + file.errorString().toStdString());
    if (file.write(data.data(), static_cast<qint64>(data.size())) !=
            static_cast<qint64>(data.size()) ||
        !file.commit())
        throw ConvertError("cannot write " + path + ": " + file.errorString().toStdString());
}

} // namespace

int RunConvertCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
    std::vector<std::string> paths;
    bool force = false;
    for (const std::string &a : args) {
        if (a == "--force")
            force = true;
        else if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else if (a == "--version") {
            out << "wordlatch-convert " XWD_VERSION "\n";
            return 0;
        } else if (a.size() > 1 && a[0] == '-') {
            err << "wordlatch-convert: unknown option " << a << "\n" << kUsage;
            return 2;
        } else
            paths.push_back(a);
    }
    if (paths.size() != 2) {
        err << kUsage;
        return 2;
    }
    const std::string &in = paths[0];
    const std::string &outPath = paths[1];
    const FileKind from = KindOfName(in);
    const FileKind to = KindOfName(outPath);
    if (!CanConvert(from, to)) {
        err << "wordlatch-convert: cannot convert " << in << " into " << outPath
            << ": .puz and .ipuz files go into .xwd files, .xwd files into .ipuz\n";
        return 2;
    }
    try {
        const QFileInfo target(Native(outPath));
        if (!force && (target.exists() || target.isSymLink()))
            throw ConvertError(outPath + " already exists; give --force to replace it");
        if (target.isDir())
            throw ConvertError(outPath + " is a folder");
        const std::string input = ReadInput(in);
        Report report;
        const std::string title = QFileInfo(Native(in)).completeBaseName().toStdString();
        const std::string output = ConvertBytes(input, from, to, title, report);
        WriteOutput(outPath, output);
        for (const std::string &line : report)
            out << line << "\n";
        out << "wrote " << outPath << "\n";
        return 0;
    } catch (const ConvertError &e) {
        err << "wordlatch-convert: " << in << ": " << e.what() << "\n";
    } catch (const std::exception &e) {
        err << "wordlatch-convert: " << in << ": " << e.what() << "\n";
    }
    return 1;
}

} // namespace xwd::convert
