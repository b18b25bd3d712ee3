/*
 * Runs both searches and copies what each leaves in the shared device context.
 */
#include "manager/reader_presence.h"

#include "device/device_context.h"
#include "device/discovery.h"

namespace orvik::manager {

ReaderPresence look_for_readers()
{
    ReaderPresence presence;
    const device::DeviceContext& context = device::device_context();
    // Nonzero means found. The fields are copied before find_device, which uses the same context.
    if (device::open_device(0, nullptr) != 0) {
        presence.letter = context.device_letter;
        presence.label = context.volume_label;
        presence.identity = context.identity_string;
    }
    if (device::find_device("NGP"))
        presence.labelled = context.device_root[0];
    return presence;
}

}  // namespace orvik::manager
