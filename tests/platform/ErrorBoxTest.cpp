// The error box is wide enough for its title: the window manager then shows
// "Wordlatch 5 Game" whole instead of eliding it. With XWD_TEST_SHOTS set
// (and a real display, QT_QPA_PLATFORM=xcb), each box is saved as a picture
// of the screen, title bar included.
#include "platform/ErrorBox.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

TEST(ErrorBox, IsWideEnoughForItsTitle) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QString shots = qEnvironmentVariable("XWD_TEST_SHOTS");
    int shot = 0;
    for (const QString &title :
         {ApplicationTitle, QStringLiteral("Wordlatch 5 Game Edition: a title of some length")}) {
        SCOPED_TRACE(title.toStdString());
        int width = 0;
        xwdtest::AnswerNextModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), title);
            xwdtest::WaitFor([&] { return box->isVisible(); }, 5000);
            width = box->width();
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                QCoreApplication::processEvents();
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QDir(shots).filePath(QStringLiteral("errorbox%1.png").arg(shot++)));
            }
            box->accept();
        });
        ShowErrorBox(title, QStringLiteral("No."));
        // The title and, about a title bar high each, the icon and three buttons.
        const int bar = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight),
                                 QFontMetrics(font).height());
        EXPECT_GE(width, QFontMetrics(font).horizontalAdvance(title) + 4 * bar);
    }
}

TEST(ErrorBox, ShowsAFileNameAsWrittenNeverAsMarkup) {
    const QString text = QStringLiteral("Cannot save the puzzle file /tmp/<b>x</b>&amp;.xwd: No.");
    QString shown;
    xwdtest::AnswerNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // As plain text the label shows the characters themselves; as rich
        // text "<b>" would vanish into bold and "&amp;" become "&".
        if (label->textFormat() == Qt::PlainText ||
            (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
            shown = label->text();
        box->accept();
    });
    ShowErrorBox(ApplicationTitle, text);
    EXPECT_EQ(shown, text);
}

} // namespace
