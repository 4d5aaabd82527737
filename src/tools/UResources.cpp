#include "UResources.h"

#include "MachineStatus.h"

#include <QString>

TFreeResourcesFn FreeResourcesPercent = nullptr;

namespace {

QString &MemInfoPath() {
    static QString path;
    return path;
}

int MemoryShare(int) {
    const int share = MemoryAvailablePercent(MemInfoPath());
    return share >= 0 ? share : 80;
}

int BuiltInFigure(int) { return 80; }

// Chosen before any window exists, as the program starts.
const bool started = (StartResources(), true);

} // namespace

void StartResources(const char *meminfoPath) {
    MemInfoPath() = QString::fromLocal8Bit(meminfoPath);
    FreeResourcesPercent = MemoryAvailablePercent(MemInfoPath()) >= 0 ? MemoryShare : BuiltInFigure;
}
