// Printing on a real print spooler: the private one scripts/test.sh starts
// (XWD_TEST_SPOOLER names its folder, CUPS_SERVER its socket), whose default
// printer writes PDF files into XWD_TEST_SPOOLER_OUT and whose printer
// XwdRefusing refuses every job. Skipped where no spooler was started.
#include "DisplaySupport.h"
#include "MainSupport.h"
#include "PrintSupport.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "print/PuzzlePrinter.h"

#include <QDir>
#include <QPrinter>
#include <QStandardPaths>

using namespace xwd;

namespace {

bool HaveSpooler() { return !qEnvironmentVariable("XWD_TEST_SPOOLER").isEmpty(); }

QByteArray RunTool(const QString &tool, const QStringList &args) {
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

int PdfPages(const QString &file) {
    for (const QString &line : QString::fromUtf8(RunTool("pdfinfo", {file})).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

class PrintOnSpooler : public MainWindowTest {
protected:
    void TearDown() override {
        if (game_)
            Game().Printing().Release();
        MainWindowTest::TearDown();
    }
};

TEST_F(PrintOnSpooler, ARefusedJobReachesTheErrorBoxAndTheGameGoesOn) {
    if (!HaveSpooler())
        GTEST_SKIP() << "XWD_TEST_SPOOLER is not set: no print spooler";
    if (!qEnvironmentVariableIsSet("XWD_PRINT_CHILD")) {
        // The refusing printer as this process's default, from its start.
        QProcessEnvironment env;
        env.insert("XWD_PRINT_CHILD", "1");
        env.insert("PRINTER", "XwdRefusing");
        EXPECT_EQ(xwdtest::RunTestInChild(
                      "PrintOnSpooler.ARefusedJobReachesTheErrorBoxAndTheGameGoesOn", env, 120000),
                  0);
        return;
    }
    Start({WritePuzzle("refused.xwd")});
    Box box;
    AnswerBox(box, 20000);
    xwdtest::Child<QAction>(*form_, "Print1")->trigger();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return box.seen; }, 20000));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_TRUE(box.text.contains("XwdRefusing")) << box.text.toStdString();
    // The spooler's own words.
    EXPECT_TRUE(box.text.contains("not accepting jobs")) << box.text.toStdString();
    EXPECT_FALSE(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .exists("REFUSED.pdf"));
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(xwdtest::Child<QAction>(*form_, "Print1")->isEnabled());
}

// A job on the spooler's default printer is laid out in that queue's own
// resolution, 300 dots per inch (its driver's default), not in Qt's fixed
// 1200 of a high-resolution printer.
TEST_F(PrintOnSpooler, AJobIsLaidOutInTheQueuesResolution) {
    if (!HaveSpooler())
        GTEST_SKIP() << "XWD_TEST_SPOOLER is not set: no print spooler";
    Printer printing;
    std::unique_ptr<PrintJob> job = printing.BeginJob(QStringLiteral("RESOLUTION"));
    ASSERT_TRUE(job->OutputFile().isEmpty()) << "the job went to a printer";
    EXPECT_EQ(job->DpiX(), 300);
    EXPECT_EQ(printing.ProgramPrinter().resolution(), 300);
    // A4 or Letter, whichever the queue has, in 300ths of an inch.
    EXPECT_GT(job->PageWidth(), 2300);
    EXPECT_LT(job->PageWidth(), 2600);
    // Ended, and done before the next test looks at the printer's output (a
    // job abandoned on a queue is still printed, as a blank page).
    job->End();
    EXPECT_TRUE(xwdtest::WaitFor(
        [] {
            return RunTool("lpstat", {"-o", "XwdPDF"}).trimmed().isEmpty();
        },
        60000));
}

// The real program on the virtual display: Ctrl+P sends one job, and the
// printer's PDF has the pages the layout gives on the printer's page.
class PrintOnSpoolerEndToEnd : public DisplayTest {
protected:
    PrintOnSpoolerEndToEnd() : DisplayTest({"xdotool"}) {}
    void SetUp() override {
        out_ = qEnvironmentVariable("XWD_TEST_SPOOLER_OUT");
        if (!HaveSpooler() || qEnvironmentVariable("XWD_TEST_DISPLAY").isEmpty() || out_.isEmpty())
            GTEST_SKIP() << "XWD_TEST_SPOOLER and XWD_TEST_DISPLAY are not both set";
        DisplayTest::SetUp();
    }

    QString out_; // where the spooler's printer writes its PDF files
};

TEST_F(PrintOnSpoolerEndToEnd, CtrlPPrintsAJobOfTheStatedPageCount) {
    xwdtest::TempEnv env;
    const QString puzzle = env.path("Grand.xwd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/Grand.xwd"), puzzle));
    const int pageLength = 40; // the clue lists run over several pages
    WriteSetting("PageLength", pageLength);
    QFile file(puzzle);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    PuzzleRecord rec{};
    ASSERT_EQ(file.read(reinterpret_cast<char *>(&rec), sizeof rec), qint64(sizeof rec));
    int pages = 0;
    {
        QPrinter printer(QPrinter::HighResolution);
        ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
        ASSERT_EQ(printer.printerName(), "XwdPDF");
        printer.setResolution(300); // the queue's own, which the game lays out in
        pages = printtest::Print(rec, pageLength, printer.width(), printer.height(),
                                 printer.logicalDpiX())
                    .Layout->Pages;
    }
    ASSERT_GE(pages, 2);
    const QStringList before = QDir(out_).entryList({"*.pdf"}, QDir::Files);

    QString window;
    ASSERT_NO_FATAL_FAILURE(StartGameWindow(env.root(), {puzzle}, window));
    // Other programs may share the display and take the focus: the key is
    // pressed again, on the activated window, until the spooler has a job.
    const auto jobSeen = [&] {
        return !RunTool("lpstat", {"-o", "XwdPDF"}).trimmed().isEmpty() ||
               QDir(out_).entryList({"*.pdf"}, QDir::Files) != before;
    };
    for (int attempt = 0; attempt < 3 && !jobSeen(); ++attempt) {
        Run("xdotool", {"windowactivate", "--sync", window}, 30000);
        Run("xdotool", {"key", "--clearmodifiers", "ctrl+p"}, 30000);
        xwdtest::WaitFor(jobSeen, 20000);
    }

    QString printed;
    const bool done = xwdtest::WaitFor(
        [&] {
            // The file is complete once the spooler holds no job any more.
            if (!RunTool("lpstat", {"-o", "XwdPDF"}).trimmed().isEmpty())
                return false;
            for (const QString &name : QDir(out_).entryList({"*.pdf"}, QDir::Files))
                if (!before.contains(name) && PdfPages(QDir(out_).filePath(name)) > 0) {
                    printed = QDir(out_).filePath(name);
                    return true;
                }
            return false;
        },
        90000);
    game_.kill();
    game_.waitForFinished(5000);
    ASSERT_TRUE(done) << "no job came out of the printer";
    EXPECT_EQ(PdfPages(printed), pages) << printed.toStdString();
}

} // namespace
