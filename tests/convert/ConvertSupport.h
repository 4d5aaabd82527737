#pragma once
// Helpers of the converter tests: the fixture folder and what its README
// says about each file, temporary folders, and .puz files built from a grid
// drawing (with right checksums, so a test can then break one thing).
#include "PuzReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace converttest {

namespace fs = std::filesystem;

inline fs::path FixturesDir() { return fs::path(XWD_FIXTURES_DIR); }

// Skips the current test when the shared fixtures are not beside the sources.
#define XWD_NEED_FIXTURES()                                                                        \
    do {                                                                                           \
        if (!std::filesystem::is_directory(converttest::FixturesDir()))                            \
            GTEST_SKIP() << "no fixture folder at " << converttest::FixturesDir();                 \
    } while (0)

inline std::string ReadFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const fs::path &path, const std::string &data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        for (int i = 0; i < 100; ++i) {
            path_ = fs::temp_directory_path() / ("xwd-convert-test-" + std::to_string(rd()));
            if (fs::create_directory(path_))
                return;
        }
        throw std::runtime_error("cannot create a temporary folder");
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    fs::path operator/(const std::string &name) const { return path_ / name; }
    const fs::path &path() const { return path_; }
    // The names of the files in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

// ---- What the fixture README lists for a file -----------------------------

struct ListedClue {
    int number = 0;
    bool down = false;
    std::string text; // UTF-8
};

struct Listed {
    std::vector<std::string> rows; // solution rows: '#' block, '.' omitted, [WORD] a rebus
    std::map<int, std::pair<int, int>> numbers; // number -> (row, column)
    std::vector<ListedClue> clues;              // in order
    std::string author;
    std::vector<std::tuple<char, int, int>> entries; // letter, row, column
};

// The section "## <file>" of the README, parsed.
inline Listed ListedFor(const std::string &file) {
    const std::string readme = ReadFile(FixturesDir() / "README.md");
    const std::size_t start = readme.find("\n## " + file + "\n");
    if (start == std::string::npos)
        throw std::runtime_error("the README has no section for " + file);
    std::size_t end = readme.find("\n## ", start + 4);
    const std::string sec = readme.substr(start, end == std::string::npos ? end : end - start);
    // The code block after a heading line that starts with `heading`.
    auto block = [&](const std::string &heading) {
        std::vector<std::string> lines;
        const std::size_t h = sec.find("\n" + heading);
        if (h == std::string::npos)
            return lines;
        const std::size_t open = sec.find("```\n", h);
        const std::size_t close = sec.find("\n```", open + 4);
        std::istringstream in(sec.substr(open + 4, close - open - 4));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };
    Listed l;
    l.rows = block("Grid (solution");
    for (const std::string &line : block("Numbered squares")) {
        std::istringstream in(line);
        for (std::string item; in >> item;) {
            int n = 0, r = 0, c = 0;
            if (std::sscanf(item.c_str(), "%d:%d,%d", &n, &r, &c) == 3)
                l.numbers[n] = {r, c};
        }
    }
    const std::regex clue(R"(^\s*(\d+) (Across|Down)\s+\S+\s+(.*)$)");
    for (const std::string &line : block("Clues in order")) {
        std::smatch m;
        if (std::regex_match(line, m, clue))
            l.clues.push_back(ListedClue{std::stoi(m[1]), m[2] == "Down", m[3]});
    }
    std::smatch m;
    if (std::regex_search(sec, m, std::regex(R"(\n- Author: ([^\n]*))")))
        l.author = m[1];
    if (std::regex_search(sec, m, std::regex(R"(\n- Player entries[^\n]*)"))) {
        const std::string line = m[0];
        const std::regex entry(R"(([A-Z]) at r(\d+)c(\d+))");
        for (auto it = std::sregex_iterator(line.begin(), line.end(), entry);
             it != std::sregex_iterator(); ++it)
            l.entries.emplace_back((*it)[1].str()[0], std::stoi((*it)[2]), std::stoi((*it)[3]));
    }
    return l;
}

// ---- .puz files from a drawing ---------------------------------------------

struct PuzSpec {
    std::vector<std::string> rows;  // '#' a block, any other byte the solution letter
    std::vector<std::string> fill;  // the player's board: '-' empty; empty = all '-'
    std::string title = "Test", author = "Ann Onym", copyright, notes;
    std::vector<std::string> clues; // raw bytes, in order; empty = "Clue 1", "Clue 2", ...
    std::string version = "1.3";
    std::vector<std::pair<std::string, std::string>> sections; // name, data
};

inline void SetU16(std::string &b, std::size_t at, unsigned v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// The number of words of a drawing, as the format numbers it.
inline int WordCount(const std::vector<std::string> &rows) {
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    auto open = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < w && r < h && rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '#';
    };
    int words = 0;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (open(c, r))
                words += (!open(c - 1, r) && open(c + 1, r)) + (!open(c, r - 1) && open(c, r + 1));
    return words;
}

inline std::string MakePuz(const PuzSpec &spec) {
    using xwd::convert::PuzChecksum;
    const std::size_t h = spec.rows.size();
    const std::size_t w = h ? spec.rows[0].size() : 0;
    std::string sol, fill;
    for (std::size_t r = 0; r < h; ++r)
        for (std::size_t c = 0; c < w; ++c) {
            const char s = spec.rows[r][c];
            sol += s == '#' ? '.' : s;
            fill += s == '#' ? '.' : spec.fill.empty() ? '-' : spec.fill[r][c];
        }
    std::vector<std::string> clues = spec.clues;
    if (clues.empty())
        for (int k = 1; k <= WordCount(spec.rows); ++k)
            clues.push_back("Clue " + std::to_string(k));

    std::string b(0x34, '\0');
    b.replace(2, 12, std::string("ACROSS&DOWN\0", 12));
    b.replace(0x18, spec.version.size(), spec.version);
    b[0x2C] = static_cast<char>(w);
    b[0x2D] = static_cast<char>(h);
    SetU16(b, 0x2E, static_cast<unsigned>(clues.size()));
    SetU16(b, 0x30, 1);
    b += sol + fill;
    for (const std::string *s : {&spec.title, &spec.author, &spec.copyright})
        b += *s + '\0';
    for (const std::string &c : clues)
        b += c + '\0';
    b += spec.notes + '\0';

    auto u8 = [](const std::string &s) { return reinterpret_cast<const std::uint8_t *>(s.data()); };
    auto text = [&](std::uint16_t sum) {
        for (const std::string *s : {&spec.title, &spec.author, &spec.copyright})
            if (!s->empty())
                sum = PuzChecksum(u8(*s), s->size() + 1, sum);
        for (const std::string &c : clues)
            sum = PuzChecksum(u8(c), c.size(), sum);
        if (!spec.notes.empty())
            sum = PuzChecksum(u8(spec.notes), spec.notes.size() + 1, sum);
        return sum;
    };
    const std::uint16_t cib = PuzChecksum(u8(b) + 0x2C, 8, 0);
    const std::uint16_t parts[4] = {cib, PuzChecksum(u8(sol), sol.size(), 0),
                                    PuzChecksum(u8(fill), fill.size(), 0), text(0)};
    SetU16(b, 0x0E, cib);
    SetU16(b, 0x00, text(PuzChecksum(u8(fill), fill.size(), PuzChecksum(u8(sol), sol.size(), cib))));
    const char mask[] = "ICHEATED";
    for (int k = 0; k < 4; ++k) {
        b[static_cast<std::size_t>(0x10 + k)] = static_cast<char>(mask[k] ^ (parts[k] & 0xFF));
        b[static_cast<std::size_t>(0x14 + k)] = static_cast<char>(mask[k + 4] ^ (parts[k] >> 8));
    }
    for (const auto &[name, data] : spec.sections) {
        std::string head = name.substr(0, 4) + std::string(4, '\0');
        SetU16(head, 4, static_cast<unsigned>(data.size()));
        SetU16(head, 6, PuzChecksum(u8(data), data.size(), 0));
        b += head + data + '\0';
    }
    return b;
}

} // namespace converttest
