#include "device/flash_sequences.h"

#include "device/commands.h"

namespace orvik::device {

void send_identifier_read(std::int32_t base, platform::Error* error)
{
    std::int32_t addresses[kIdentifierRead.size()];
    unsigned char values[kIdentifierRead.size()];
    for (std::size_t i = 0; i < kIdentifierRead.size(); ++i) {
        addresses[i] = base + kIdentifierRead[i].address;
        values[i] = kIdentifierRead[i].value;
    }
    write_cartridge_bytes(addresses, values, static_cast<int>(kIdentifierRead.size()), error);
}

void send_reset(std::int32_t base, platform::Error* error)
{
    for (const BusCycle& cycle : kReset) {
        const std::int32_t address = base + cycle.address;
        platform::Error failed;
        write_cartridge_bytes(&address, &cycle.value, 1, &failed);
        if (failed.is_set() && error && !error->is_set())
            *error = failed;
    }
}

}  // namespace orvik::device
