#pragma once

namespace xwd {

// The free system resources figure shown in the About box. On Linux it is the
// share of memory still available (MemAvailable against MemTotal); where the
// kernel's figures cannot be read, a built-in 80.

// Takes which resource (0: the system resources) and gives a percentage.
// Never null: its first call chooses it by StartResources.
using FreeResourcesFn = int (*)(int);
extern FreeResourcesFn FreeResourcesPercent;

// Chooses FreeResourcesPercent: the memory share when the file at
// meminfoPath gives one, otherwise the built-in 80. Runs at the first call of
// FreeResourcesPercent; tests run it again.
void StartResources(const char *meminfoPath = "/proc/meminfo");

} // namespace xwd
