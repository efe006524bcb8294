#include "app/StartUpWork.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <mutex>

namespace vh::app::startup {

namespace {

struct Work {
    std::mutex lock;
    bool begun = false;
    std::future<void> configuration;

    ~Work() { finish(); }

    void finish()
    {
        std::lock_guard guard(lock);
        if (configuration.valid())
            configuration.get();
    }
};

Work& work()
{
    static Work w;
    return w;
}

} // namespace

void beginFontConfiguration()
{
    Work& w = work();
    std::lock_guard guard(w.lock);
    if (w.begun)
        return;
    w.begun = true;
    // Qt's font database takes the configuration loaded here (FcInit does
    // nothing once it is loaded).
    w.configuration = std::async(std::launch::async, [] { FcInit(); });
}

void finish() { work().finish(); }

} // namespace vh::app::startup
