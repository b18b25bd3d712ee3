/*
 * Holds the one device state that both searches fill and later operations read.
 */
#include "device/device_context.h"

namespace orvik::device {

namespace {
DeviceContext context{};
}

DeviceContext& device_context()
{
    return context;
}

}  // namespace orvik::device
