// main of every Qt test program: offscreen unless a platform was chosen, a
// private HOME and XDG folders for the whole run, the Fusion style and the
// font substitutions of the game.
#include "TestSupport.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    xwdtest::TempEnv env; // no test ever sees the real user's files
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
