// Writes the converter's test puzzles into a folder (tests/data/ of the
// source tree): make_test_data FOLDER. Run it after changing a puzzle in
// tests/convert/TestPuzzles.h and commit what it writes; a test checks that
// the committed files are what it makes.
#include "TestPuzzles.h"

#include "convert/Convert.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace xwd;

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: make_test_data FOLDER\n";
        return 2;
    }
    std::ifstream in(XWD_TEST_DATA_DIR "/Grand.xwd", std::ios::binary);
    std::ostringstream grand;
    grand << in.rdbuf();
    try {
        const xwd::PuzzleRecord rec = xwd::convert::RecordFromBytes(grand.str());
        for (const auto &[name, bytes] : converttest::TestDataFiles(rec)) {
            std::ofstream out(std::string(argv[1]) + "/" + name,
                              std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out) {
                std::cerr << "make_test_data: cannot write " << name << "\n";
                return 1;
            }
            std::cout << name << ": " << bytes.size() << " bytes\n";
        }
    } catch (const std::exception &e) {
        std::cerr << "make_test_data: " << XWD_TEST_DATA_DIR "/Grand.xwd: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
