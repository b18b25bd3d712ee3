// The process-wide device state: two independent drive selections, one made
// by the label search and one by the letter scan.
#pragma once

namespace orvik::device {

struct DeviceContext {
    // Label side, written by find_device.
    char device_root[3];             // letter, ':', NUL
    unsigned char identity_block[1024];
    char device_name[17];            // 16 bytes, then a NUL that is never overwritten
    // Letter side, written by open_device.
    char device_letter;
    char identity_string[17];        // 16 bytes, then a NUL that is never overwritten
    char volume_label[256];
};

// All bytes are zero at start-up.
DeviceContext& device_context();

// Which drive selection an operation goes through.
enum class DriveSide { Label, Letter };

}  // namespace orvik::device
