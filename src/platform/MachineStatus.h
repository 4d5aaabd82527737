#pragma once
// What the program tells the player about the machine: the system's name and
// how much of its memory is free for new work, from the kernel's memory
// figures (MemAvailable against MemTotal in /proc/meminfo).
#include <QString>

namespace xwd {

// The name of the operating system, as the player knows it ("Linux").
QString SystemName();

// The share of memory available, in percent (0 to 100), read afresh from the
// file at meminfoPath; -1 when the file or either figure cannot be read.
int MemoryAvailablePercent(const QString &meminfoPath = QStringLiteral("/proc/meminfo"));

} // namespace xwd
