// main of every Qt test program: offscreen unless a platform was chosen, a
// private HOME and XDG folders for the whole run, the program's clock on the
// application as the game has it, the game's style (Fusion) and its font
// substitutions.
#include "TestSupport.h"
#include "platform/ProgramClock.h"
#include "platform/SystemMetrics.h"

#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

using namespace xwd;

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    xwdtest::TempEnv env; // no test ever sees the real user's files
    QApplication app(argc, argv);
    ProgramClock clock(&app); // goes before the application
    QApplication::setStyle(new DeferredIconStyle(QStringLiteral("Fusion")));
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
