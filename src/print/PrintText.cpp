#include "PrintText.h"

#include "CodePage1252.h"
#include "FileNames.h"

QString PuzzleTitle(const QString &path) {
    QString name = DisplayFileName(path.mid(path.lastIndexOf(u'/') + 1));
    name.chop(4);
    for (QChar &ch : name)
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - 'a' + 'A');
    return name;
}

QString PrintedClueText(const std::string &bytes) {
    std::string printed = bytes;
    bool left = true;
    for (char &ch : printed) {
        if (ch == '"') {
            ch = char(left ? 147 : 148);
            left = !left;
        } else if (ch == '\'') {
            ch = char(146);
        }
    }
    return QString::fromStdString(xwd::BytesToUtf8(printed));
}
