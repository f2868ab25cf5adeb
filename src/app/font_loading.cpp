#include "app/font_loading.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <clocale>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

/// Only the main thread starts and joins it.
std::thread& Loader()
{
    static std::thread loader;
    return loader;
}

/// Whether Qt's list may follow the set-up: said once the QApplication exists, or when the FontLoading ends without
/// one (a start that failed before it).
class Application {
public:
    void Reset()
    {
        const std::lock_guard lock(m_mutex);
        m_state = State::Unknown;
    }
    void Say(bool made)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_state == State::Unknown)
                m_state = made ? State::Made : State::None;
        }
        m_said.notify_all();
    }
    bool AwaitMade()
    {
        std::unique_lock lock(m_mutex);
        m_said.wait(lock, [this] { return m_state != State::Unknown; });
        return m_state == State::Made;
    }

private:
    enum class State { Unknown, Made, None };
    std::mutex m_mutex;
    std::condition_variable m_said;
    State m_state = State::Unknown;
};

Application& TheApplication()
{
    static Application application;
    return application;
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

/// The user's locale, as Qt gives it to the whole process, for this thread alone while it lasts. fontconfig reads
/// the decimal figures of its configuration as the locale writes them, and the program sets LC_NUMERIC to "C" while
/// the thread may be reading: a comma locale would otherwise change under it.
class ThreadLocale {
public:
    ThreadLocale() : m_own(newlocale(LC_ALL_MASK, "", nullptr))
    {
        if (m_own)
            uselocale(m_own);
    }
    ~ThreadLocale()
    {
        if (!m_own)
            return;
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(m_own);
    }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

private:
    locale_t m_own;
};

void ListFonts()
{
    const ThreadLocale locale;
    FcInit();
    if (TheApplication().AwaitMade())
        QFontDatabase::families();
    else
        FcFini(); // the process ends without an application to take the configuration over
}

/// Starts the thread, which sets fontconfig up and then waits to hear whether Qt's list may follow.
void StartLoader()
{
    TheApplication().Reset();
    Loader() = std::thread(ListFonts);
    KeepOffThisProcessor(Loader());
}

} // namespace

FontSetUp::FontSetUp()
{
    if (!Loader().joinable())
        StartLoader();
}

FontSetUp::~FontSetUp()
{
    TheApplication().Say(false);
    WaitForFonts();
}

FontLoading::FontLoading()
{
    if (!Loader().joinable())
        StartLoader();
    TheApplication().Say(true);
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
