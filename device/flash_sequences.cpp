/*
 * Builds flash command sequences for a chip at a given base and sends two of them through
 * write_cartridge_bytes. Unlock and command cycles are relative to the chip and get base added.
 * The last cycle of a program or erase sequence carries a full cartridge address, which must
 * already include the base.
 */
#include "device/flash_sequences.h"

#include "device/commands.h"

namespace orvik::device {

namespace {

constexpr BusCycle kUnlock1 = {0x5555, 0xAA};
constexpr BusCycle kUnlock2 = {0x2AAA, 0x55};

BusCycle at(std::int32_t base, BusCycle cycle)
{
    return {base + cycle.address, cycle.value};
}

}  // namespace

FlashSequence for_chip(const FlashSequence& sequence, std::int32_t base)
{
    FlashSequence moved = sequence;
    for (BusCycle& cycle : moved)
        cycle = at(base, cycle);
    return moved;
}

std::array<BusCycle, 4> program_sequence(std::int32_t base, std::int32_t address, unsigned char value)
{
    // With base 0x200000 the first three cycles go to 0x205555, 0x202AAA and 0x205555, while
    // address passes through unchanged.
    return {{at(base, kUnlock1), at(base, kUnlock2), at(base, {0x5555, 0xA0}), {address, value}}};
}

std::array<BusCycle, 6> block_erase_sequence(std::int32_t base, std::int32_t block_address)
{
    return {{at(base, kUnlock1), at(base, kUnlock2), at(base, {0x5555, 0x80}), at(base, kUnlock1), at(base, kUnlock2),
             {block_address, 0x30}}};
}

void send_identifier_read(std::int32_t base, platform::Error* error)
{
    // Split into parallel arrays, the form write_cartridge_bytes takes; three cycles stay within
    // its limit of ten.
    const FlashSequence sequence = for_chip(kIdentifierRead, base);
    std::int32_t addresses[kIdentifierRead.size()];
    unsigned char values[kIdentifierRead.size()];
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        addresses[i] = sequence[i].address;
        values[i] = sequence[i].value;
    }
    write_cartridge_bytes(addresses, values, static_cast<int>(sequence.size()), error);
}

void send_reset(std::int32_t base, platform::Error* error)
{
    for (const BusCycle& cycle : for_chip(kReset, base)) {
        platform::Error failed;
        write_cartridge_bytes(&cycle.address, &cycle.value, 1, &failed);
        // Keeps the first failure: later ones, or an error already set on entry, do not replace
        // it.
        if (failed.is_set() && error && !error->is_set())
            *error = failed;
    }
}

}  // namespace orvik::device
