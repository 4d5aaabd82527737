// Program entry.
#include <QApplication>
#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    std::fputs("Wordlatch 5 Game: the main window arrives with the next step.\n", stderr);
    return 0;
}
