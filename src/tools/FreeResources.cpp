#include "tools/FreeResources.h"

#include "platform/MachineStatus.h"

namespace xwd {

FreeResources::FreeResources(QString meminfoPath) : meminfoPath_(std::move(meminfoPath)) {}

int FreeResources::Percent(int which) {
    if (!source_) {
        if (MemoryAvailablePercent(meminfoPath_) >= 0)
            source_ = [path = meminfoPath_](int) {
                const int share = MemoryAvailablePercent(path);
                return share >= 0 ? share : 80;
            };
        else
            source_ = [](int) { return 80; };
    }
    return source_(which);
}

} // namespace xwd
