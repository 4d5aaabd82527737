#include "platform/ErrorBox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace xwd {

void FitTitle(QMessageBox &box) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true); // most window managers set titles in bold
    const int title = QFontMetrics(font).horizontalAdvance(box.windowTitle());
    // The window's icon and up to three buttons, each about a title bar high.
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int wanted = title + 4 * std::max(bar, QFontMetrics(font).height()) + 16;
    // A message box sizes itself to its contents and ignores a minimum
    // width; a spacer across its grid widens those contents.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowErrorBox(const QString &title, const QString &text, const QString &objectName) {
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    if (!objectName.isEmpty())
        box.setObjectName(objectName);
    // File names and the system's reasons are shown as written: a name such
    // as "<b>x</b>.xwd" must not turn into formatting.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    FitTitle(box);
    box.exec();
}

void ShowException(const QString &text) {
    ShowErrorBox(ApplicationTitle, text, QStringLiteral("ExceptionBox"));
}

void ShowException(const std::exception &failure) {
    ShowException(QString::fromUtf8(failure.what()));
}

} // namespace xwd
