#include "device/chip_status.h"

#include <thread>

#include "device/protocol.h"
#include "device/reply_files.h"

namespace orvik::device {

namespace {

constexpr unsigned char kToggleBit = 0x40;  // DQ6
constexpr unsigned char kFailBit = 0x20;    // DQ5

}  // namespace

ChipState chip_state(const unsigned char* bytes, std::size_t count)
{
    if (count < 2)
        return ChipState::Ready;
    for (std::size_t i = 1; i < count; ++i) {
        if (((bytes[i] ^ bytes[i - 1]) & kToggleBit) == 0)
            return ChipState::Ready;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if ((bytes[i] & kFailBit) == 0)
            return ChipState::Busy;
    }
    return ChipState::Failed;
}

ChipWait wait_for_chip(std::uint32_t address, std::chrono::microseconds timeout, std::chrono::microseconds pause,
                       platform::Error* error)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const std::uint32_t unit = address / kReadUnit * kReadUnit;
    alignas(4096) unsigned char bytes[kReadUnit];
    for (;;) {
        if (read_cartridge_window(bytes, kReadUnit, unit, error) != kReadUnit)
            return ChipWait::ReadFailed;
        switch (chip_state(bytes, kReadUnit)) {
        case ChipState::Ready:
            return ChipWait::Ready;
        case ChipState::Failed:
            return ChipWait::Failed;
        case ChipState::Busy:
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return ChipWait::TimedOut;
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace orvik::device
