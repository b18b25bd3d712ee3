/*
 * Packs bus write cycles into command sectors, one sector a cycle in the order given, and sends
 * them as a single file.
 */
#include "device/bus_writes.h"

#include <vector>

#include "device/protocol.h"
#include "device/sector_fields.h"

namespace orvik::device {

void encode_bus_write(const BusCycle& cycle, unsigned char* sector)
{
    put_code(sector, kCommandCartridgeWrite);
    put_bytes(sector + kParameterOffset, static_cast<std::uint32_t>(cycle.address), 3);
    // The value takes the byte right after the three address bytes.
    sector[kParameterOffset + 3] = cycle.value;
}

bool send_bus_writes(KeptCommandFile& file, const BusCycle* cycles, std::size_t count, platform::Error* error)
{
    if (count < 1 || count > kBusWritesPerFile)
        return false;
    // Zeroed because encode_bus_write sets only the command, address and value bytes.
    std::vector<unsigned char> sectors(count * kSectorSize, 0);
    for (std::size_t i = 0; i < count; ++i)
        encode_bus_write(cycles[i], sectors.data() + i * kSectorSize);
    return file.send(sectors.data(), static_cast<std::uint32_t>(sectors.size()), error);
}

}  // namespace orvik::device
