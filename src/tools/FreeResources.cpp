#include "tools/FreeResources.h"

#include "platform/MachineStatus.h"

#include <QString>

namespace xwd {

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

// The first call chooses, so nothing is read while the program loads.
int ChooseAtFirstCall(int which) {
    StartResources();
    return FreeResourcesPercent(which);
}

} // namespace

FreeResourcesFn FreeResourcesPercent = ChooseAtFirstCall;

void StartResources(const char *meminfoPath) {
    MemInfoPath() = QString::fromLocal8Bit(meminfoPath);
    FreeResourcesPercent = MemoryAvailablePercent(MemInfoPath()) >= 0 ? MemoryShare : BuiltInFigure;
}

} // namespace xwd
