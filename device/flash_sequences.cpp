#include "device/flash_sequences.h"

#include "device/commands.h"

namespace orvik::device {

void send_identifier_read(std::int32_t base)
{
    std::int32_t addresses[kIdentifierRead.size()];
    unsigned char values[kIdentifierRead.size()];
    for (std::size_t i = 0; i < kIdentifierRead.size(); ++i) {
        addresses[i] = base + kIdentifierRead[i].address;
        values[i] = kIdentifierRead[i].value;
    }
    write_cartridge_bytes(addresses, values, static_cast<int>(kIdentifierRead.size()));
}

void send_reset(std::int32_t base)
{
    for (const BusCycle& cycle : kReset) {
        const std::int32_t address = base + cycle.address;
        write_cartridge_bytes(&address, &cycle.value, 1);
    }
}

}  // namespace orvik::device
