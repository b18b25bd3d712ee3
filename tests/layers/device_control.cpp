// What a probe of the device link may include: its own folder and the platform below it.
#include "device/protocol.h"
#include "platform/error.h"
