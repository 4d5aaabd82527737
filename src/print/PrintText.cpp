#include "print/PrintText.h"

#include "model/CodePage1252.h"

namespace xwd {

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

} // namespace xwd
