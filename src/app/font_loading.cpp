#include "app/font_loading.h"

#include <QFontDatabase>

#include <pthread.h>
#include <sched.h>

#include <thread>

namespace {

/// Only the main thread starts and joins it.
std::thread& Loader()
{
    static std::thread loader;
    return loader;
}

/// A scheduler that packs threads together puts a new one on the processor of the thread that made it, where it
/// waits behind that thread and then takes turns with it: the two would be done no sooner than one after the other.
void KeepOffThisProcessor(std::thread& thread)
{
    cpu_set_t allowed;
    const int current = sched_getcpu();
    if (current < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(current, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace

FontLoading::FontLoading()
{
    if (Loader().joinable())
        return;
    Loader() = std::thread([] { QFontDatabase::families(); });
    KeepOffThisProcessor(Loader());
}

FontLoading::~FontLoading()
{
    WaitForFonts();
}

void WaitForFonts()
{
    if (Loader().joinable())
        Loader().join();
}
