#pragma once
// The free system resources figure shown in the About box. On Linux it is the
// share of memory still available (MemAvailable against MemTotal); where the
// kernel's figures cannot be read, a built-in 80.
#include <QString>

#include <functional>

namespace xwd {

class FreeResources {
public:
    // The figure from the kernel's file at meminfoPath; nothing is read
    // before the first Percent.
    explicit FreeResources(QString meminfoPath = QStringLiteral("/proc/meminfo"));

    // Takes which resource (0: the system resources) and gives a percentage:
    // the memory share when the file gives one, else the built-in 80. The
    // first call chooses between the two.
    int Percent(int which = 0);
    // Reads the figure from the file at meminfoPath from now on, choosing
    // again at the next Percent.
    void ReadFrom(QString meminfoPath) {
        meminfoPath_ = std::move(meminfoPath);
        source_ = nullptr;
    }
    // Replaces where the figure comes from (a test's own).
    void SetSource(std::function<int(int)> source) { source_ = std::move(source); }

private:
    QString meminfoPath_;
    std::function<int(int)> source_;
};

} // namespace xwd
