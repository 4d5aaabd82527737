// The interface with only the fonts the package depends on: fontconfig is
// pointed at those packages' font folders alone (and the system's aliases),
// the program sets up its look as at start, and the score card's captions,
// in the fonts the program resolves, fit their buttons.
#include "TestSupport.h"
#include "app/Application.h"
#include "check/ScoreCard.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

// The font folders of the package's font dependencies (CMake reads them
// from dpkg); empty where one of those packages is not installed.
QStringList PackageFontDirs() {
    return QString::fromUtf8(XWD_PACKAGE_FONT_DIRS).split(u':', Qt::SkipEmptyParts);
}

TEST(PackageFonts, OnlyThePackagesFontsAreThere) {
    // scripts/setup.sh installs them; without them nothing here can be measured.
    ASSERT_FALSE(PackageFontDirs().isEmpty())
        << "the package's font packages (" XWD_PACKAGE_FONT_PACKAGES
           ") are not all installed: run scripts/setup.sh";
    const QStringList generic = {QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                                 QStringLiteral("Monospace")};
    for (const QString &family : QFontDatabase::families())
        EXPECT_TRUE(generic.contains(family) || family.startsWith(u"Liberation") ||
                    family.startsWith(u"DejaVu"))
            << family.toStdString() << " comes from no font package of the package";
}

TEST(PackageFonts, TheScoreCardsCaptionsFitTheirButtons) {
    // scripts/setup.sh installs them; without them nothing here can be measured.
    ASSERT_FALSE(PackageFontDirs().isEmpty())
        << "the package's font packages (" XWD_PACKAGE_FONT_PACKAGES
           ") are not all installed: run scripts/setup.sh";
    ScoreCard card(nullptr);
    for (QPushButton *button : {xwdtest::Child<QPushButton>(card, "ShowErrsBtn"),
                                xwdtest::Child<QPushButton>(card, "StartOverBtn"),
                                xwdtest::Child<QPushButton>(card, "DeleteBtn"),
                                xwdtest::Child<QPushButton>(card, "CancelBtn")}) {
        const QString caption = QString(button->text()).remove(u'&');
        const QFontInfo resolved(button->font());
        SCOPED_TRACE(caption.toStdString() + " in " + resolved.family().toStdString());
        EXPECT_FALSE(resolved.fixedPitch()) << "a monospace fallback";
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(caption), inside.width());
    }
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    xwdtest::TempEnv env;
    // A fontconfig of the package's font folders and the system's rules
    // (the aliases of conf.d), with its cache in the temporary folder.
    QTemporaryDir fonts;
    if (!PackageFontDirs().isEmpty()) {
        QString conf = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n");
        for (const QString &dir : PackageFontDirs())
            conf += QStringLiteral("  <dir>%1</dir>\n").arg(dir);
        conf += QStringLiteral("  <cachedir>%1/cache</cachedir>\n"
                               "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                               "</fontconfig>\n")
                    .arg(fonts.path());
        QFile file(fonts.filePath(QStringLiteral("fonts.conf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(conf.toUtf8()) < 0 || !file.flush())
            return 2;
        file.close();
        qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
    }
    Application app(argc, argv);
    SetUpLookAndFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
