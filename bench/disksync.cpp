#include "disksync.h"

#include <dlfcn.h>

namespace {

int g_skipped = 0;

template <typename F> F real(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

} // namespace

namespace DiskSync {

Skipped::Skipped() { ++g_skipped; }
Skipped::~Skipped() { --g_skipped; }

} // namespace DiskSync

extern "C" int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    return g_skipped > 0 ? 0 : next(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    return g_skipped > 0 ? 0 : next(fd);
}
