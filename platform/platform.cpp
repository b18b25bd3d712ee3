#include "platform/platform.h"

#include <atomic>

namespace orvik::platform {

namespace {
std::atomic<Platform*> installed{nullptr};
}

Platform& current()
{
    Platform* backend = installed.load(std::memory_order_acquire);
    return backend ? *backend : native();
}

void install(Platform* backend)
{
    installed.store(backend, std::memory_order_release);
}

}  // namespace orvik::platform
