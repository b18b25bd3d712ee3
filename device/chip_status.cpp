/*
 * Judges from what the cartridge window returns whether a flash operation is over, and polls until
 * it is. wait_for_chip hands each read, with the one before it, to chip_status, which weighs the
 * evidence in a fixed order: bit 6 changing from byte to byte, bit 7 at the operation's byte, bit
 * 6 between the two reads, and last the block's old contents. A verdict of ready or failed ends
 * the loop; the others let it run to the deadline.
 */
#include "device/chip_status.h"

#include <algorithm>
#include <thread>

#include "device/protocol.h"
#include "device/reply_files.h"
#include "platform/aligned_buffer.h"

namespace orvik::device {

namespace {

constexpr unsigned char kPollBit = 0x80;    // DQ7
constexpr unsigned char kToggleBit = 0x40;  // DQ6
constexpr unsigned char kFailBit = 0x20;    // DQ5

bool toggles_within(const unsigned char* bytes, std::size_t count)
{
    // A single byte has no neighbour to be compared with, so it cannot show a toggle.
    if (count < 2)
        return false;
    for (std::size_t i = 1; i < count; ++i) {
        if (((bytes[i] ^ bytes[i - 1]) & kToggleBit) == 0)
            return false;
    }
    return true;
}

bool all_failed(const unsigned char* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if ((bytes[i] & kFailBit) == 0)
            return false;
    }
    return true;
}

}  // namespace

ChipStatus chip_status(const unsigned char* previous, const unsigned char* now, std::size_t count, std::size_t index,
                       unsigned char done, const unsigned char* before)
{
    if (toggles_within(now, count))
        return {all_failed(now, count) ? ChipState::Failed : ChipState::Busy, BusyShown::PerByte};
    // A status byte never reads DQ7 as the operation leaves it.
    if (((now[index] ^ done) & kPollBit) == 0)
        return {ChipState::Ready};
    if (!previous)
        return {ChipState::Undecided};
    // Bit 5 has to be set in both reads, so one read with it set is not enough to report a
    // failure.
    const bool failed = (now[index] & previous[index] & kFailBit) != 0;
    if (((now[index] ^ previous[index]) & kToggleBit) != 0)
        return {failed ? ChipState::Failed : ChipState::Busy, BusyShown::PerRead};
    // Bit 6 is steady and bit 7 is not as the operation would leave it, so only an unchanged
    // block, such as a protected one, passes as ready.
    if (std::equal(now, now + count, before))
        return {ChipState::Ready};
    return {failed ? ChipState::Failed : ChipState::Undecided};
}

ChipWait wait_for_chip(const ChipOperation& operation, std::chrono::microseconds timeout,
                       std::chrono::microseconds pause, platform::Error* error, BusyShown* shown)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // With units of 1024 bytes, address 0x12345 gives unit 0x12000 and index 0x345.
    const std::uint32_t unit = operation.address / kReadUnit * kReadUnit;
    const std::size_t index = operation.address - unit;
    // The two buffers take turns, so the previous read stays whole while the next one arrives.
    alignas(platform::kUnbufferedAlignment) unsigned char reads[2][kReadUnit];
    const unsigned char* previous = nullptr;
    for (int turn = 0;; turn ^= 1) {
        unsigned char* now = reads[turn];
        if (read_cartridge_window(now, kReadUnit, unit, error) != kReadUnit)
            return ChipWait::ReadFailed;
        const ChipStatus status = chip_status(previous, now, kReadUnit, index, operation.done, operation.before);
        // Only a read that showed the chip busy is recorded, so the final ready read does not wipe
        // out what was seen.
        if (shown && status.shown != BusyShown::NotSeen)
            *shown = status.shown;
        switch (status.state) {
        case ChipState::Ready:
            return ChipWait::Ready;
        case ChipState::Failed:
            return ChipWait::Failed;
        case ChipState::Busy:
        case ChipState::Undecided:
            break;
        }
        // A first read that alone outlasted the timeout is no proof of a
        // chip still busy: only two reads compared are.
        if (previous && std::chrono::steady_clock::now() >= deadline)
            return ChipWait::TimedOut;
        previous = now;
        if (status.state == ChipState::Busy)
            std::this_thread::sleep_for(pause);
    }
}

}  // namespace orvik::device
