/*
 * Keeps one process-wide pointer to the installed backend, which it does not own; null selects the
 * native one.
 */
#include "platform/platform.h"

#include <atomic>

namespace orvik::platform {

namespace {
std::atomic<Platform*> installed_backend{nullptr};
}

DriveFacts Platform::drive_facts(const char*, Error*)
{
    return {};
}

Platform& current()
{
    Platform* backend = installed_backend.load(std::memory_order_acquire);
    return backend ? *backend : native();
}

Platform* installed()
{
    return installed_backend.load(std::memory_order_acquire);
}

void install(Platform* backend)
{
    // Pairs with the acquire loads: a thread that sees the pointer also sees the backend's
    // construction.
    installed_backend.store(backend, std::memory_order_release);
}

}  // namespace orvik::platform
