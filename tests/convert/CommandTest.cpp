// The command wordlatch-convert: kinds from the extensions, never replacing a
// file without --force, writing whole files only, and the exit codes.
#include "ConvertSupport.h"

#include "ConvertCommand.h"

#include <cstdlib>
#include <sys/wait.h>

namespace {

using namespace converttest;

struct Outcome {
    int rc;
    std::string out, err;
};

Outcome Convert(const std::vector<std::string> &args) {
    std::ostringstream out, err;
    const int rc = xwd::convert::RunConvertCommand(args, out, err);
    return {rc, out.str(), err.str()};
}

const std::string kPuz = [] {
    PuzContent content;
    content.rows = {"#STY#", "SPOUT", "OUNCE", "BRAKE", "#SLY#"};
    return MakePuz(content);
}();

TEST(ConvertCommand, ConvertsByTheKindsOfTheNames) {
    TempFolder dir;
    WriteFile(dir / "Mini.PUZ", kPuz);
    const Outcome toXwd = Convert({(dir / "Mini.PUZ").string(), (dir / "mini.xwd").string()});
    ASSERT_EQ(toXwd.rc, 0) << toXwd.err;
    EXPECT_EQ(toXwd.err, "");
    EXPECT_NE(toXwd.out.find("the title \"Test\" is left out"), std::string::npos) << toXwd.out;
    EXPECT_EQ(fs::file_size(dir / "mini.xwd"), PuzzleRecordSize);

    const Outcome toIpuz = Convert({(dir / "mini.xwd").string(), (dir / "mini.ipuz").string()});
    ASSERT_EQ(toIpuz.rc, 0) << toIpuz.err;
    EXPECT_NE(ReadFile(dir / "mini.ipuz").find("\"title\": \"mini\""), std::string::npos);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Mini.PUZ", "mini.ipuz", "mini.xwd"}));
}

TEST(ConvertCommand, RefusesWhatItDoesNotConvert) {
    TempFolder dir;
    WriteFile(dir / "a.puz", kPuz);
    WriteFile(dir / "short.xwd", std::string(100, 'x'));
    const struct {
        std::vector<std::string> args;
        int rc;
        const char *message;
    } cases[] = {
        {{}, 2, "usage: wordlatch-convert IN OUT [--force]"},
        {{(dir / "a.puz").string()}, 2, "usage:"},
        {{(dir / "a.puz").string(), (dir / "b.xwd").string(), "--quick"},
         2,
         "unknown option --quick"},
        {{(dir / "a.puz").string(), (dir / "b.ipuz").string()}, 2, "cannot convert"},
        {{(dir / "a.puz").string(), (dir / "b.txt").string()}, 2, "cannot convert"},
        {{(dir / "a.txt").string(), (dir / "b.xwd").string()}, 2, "cannot convert"},
        {{(dir / "missing.puz").string(), (dir / "b.xwd").string()}, 1, "cannot read"},
        {{(dir / "a.puz").string(), (dir / "no/such/folder/b.xwd").string()}, 1, "cannot write"},
        {{(dir / "short.xwd").string(), (dir / "b.ipuz").string()},
         1,
         "the puzzle file has 100 bytes"},
    };
    for (const auto &c : cases) {
        const Outcome r = Convert(c.args);
        EXPECT_EQ(r.rc, c.rc) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.puz", "short.xwd"}));
}

TEST(ConvertCommand, ReplacesAnExistingFileOnlyWithForce) {
    TempFolder dir;
    WriteFile(dir / "a.puz", kPuz);
    WriteFile(dir / "a.xwd", "keep me");
    const Outcome refused = Convert({(dir / "a.puz").string(), (dir / "a.xwd").string()});
    EXPECT_EQ(refused.rc, 1);
    EXPECT_NE(refused.err.find("already exists; give --force to replace it"), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "a.xwd"), "keep me");

    // A failed conversion with --force leaves the old file as it was.
    WriteFile(dir / "bad.puz", kPuz.substr(0, 100));
    EXPECT_EQ(Convert({"--force", (dir / "bad.puz").string(), (dir / "a.xwd").string()}).rc, 1);
    EXPECT_EQ(ReadFile(dir / "a.xwd"), "keep me");

    EXPECT_EQ(Convert({"--force", (dir / "a.puz").string(), (dir / "a.xwd").string()}).rc, 0);
    EXPECT_EQ(fs::file_size(dir / "a.xwd"), PuzzleRecordSize);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.puz", "a.xwd", "bad.puz"}));
}

TEST(ConvertCommand, TheInstalledProgramExitsWithTheCommandsCode) {
    TempFolder dir;
    WriteFile(dir / "a.puz", kPuz);
    const std::string program = XWD_CONVERT_PROGRAM;
    const std::string args =
        " '" + (dir / "a.puz").string() + "' '" + (dir / "a.xwd").string() + "'";
    const std::string quiet = " >'" + (dir / "log").string() + "' 2>&1";
    int status = std::system(("'" + program + "'" + args + quiet).c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(dir / "log");
    EXPECT_EQ(fs::file_size(dir / "a.xwd"), PuzzleRecordSize);
    status = std::system(("'" + program + "'" + args + quiet).c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(ReadFile(dir / "log").find("already exists"), std::string::npos);
}

} // namespace
