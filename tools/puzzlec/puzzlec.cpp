// puzzlec: compiles puzzle sources (see PuzzleSource.h) into puzzle files and
// into a puzzle book with its list of file names.
//
//   puzzlec SOURCE -o FILE.xwd
//   puzzlec --book BOOK --list LIST SOURCE...   (names: each source's stem + ".xwd")
//
// Every record is checked as a crossword before it is written and read back
// after; any fault stops the tool with a message and exit status 1.
#include "model/PuzzleRecord.h"
#include "model/PuzzleSource.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace xwd;

namespace {

std::string ReadText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

PuzzleRecord Compile(const std::string &path) {
    PuzzleRecord rec{};
    try {
        rec = xwd::ParsePuzzleSource(ReadText(path));
    } catch (const std::runtime_error &e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    const std::vector<std::string> faults = xwd::CheckPuzzle(rec);
    if (!faults.empty()) {
        std::string all = path + ": not a sound crossword:";
        for (const std::string &f : faults)
            all += "\n  " + f;
        throw std::runtime_error(all);
    }
    return rec;
}

void WriteBytes(const std::string &path, const std::string &bytes) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            throw std::runtime_error("cannot write " + path);
    }
    if (ReadText(path) != bytes)
        throw std::runtime_error(path + " does not read back as written");
}

std::string Bytes(const PuzzleRecord &rec) {
    return std::string(reinterpret_cast<const char *>(&rec), sizeof rec);
}

int Usage() {
    std::cerr << "usage: puzzlec SOURCE -o FILE.xwd\n"
                 "       puzzlec --book BOOK --list LIST SOURCE...\n";
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, book, list;
    std::vector<std::string> sources;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if ((a == "-o" || a == "--book" || a == "--list") && i + 1 < args.size()) {
            (a == "-o" ? out : a == "--book" ? book : list) = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            sources.push_back(a);
        }
    }
    try {
        if (!out.empty() && sources.size() == 1 && book.empty() && list.empty()) {
            WriteBytes(out, Bytes(Compile(sources[0])));
            return 0;
        }
        if (out.empty() && !book.empty() && !list.empty() && !sources.empty()) {
            std::string bookBytes, listText;
            for (const std::string &src : sources) {
                bookBytes += Bytes(Compile(src));
                listText += std::filesystem::path(src).stem().string() + ".xwd\n";
            }
            WriteBytes(book, bookBytes);
            WriteBytes(list, listText);
            return 0;
        }
    } catch (const std::exception &e) {
        std::cerr << "puzzlec: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
