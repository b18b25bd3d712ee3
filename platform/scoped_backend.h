// Installs a backend for as long as the guard lives, and puts back whatever
// was installed before, also when a test fails half-way.
#pragma once

#include "platform/platform.h"

namespace orvik::platform {

class ScopedBackend {
public:
    explicit ScopedBackend(Platform& backend) : previous_(installed()) { install(&backend); }
    ~ScopedBackend() { install(previous_); }
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;

private:
    Platform* previous_;
};

}  // namespace orvik::platform
