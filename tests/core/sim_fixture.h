// Installs an in-process simulated platform for the device link and offers
// ready-made drives: a reader, a plain removable drive, a fixed drive.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/device_context.h"
#include "platform/platform.h"
#include "platform/scoped_backend.h"
#include "sim/simulated_platform.h"
#include "tests/support/reader_drive.h"

namespace orvik::test {

class SimFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        device::device_context() = device::DeviceContext{};
        installed.emplace(sim);
    }
    void TearDown() override { installed.reset(); }

    std::shared_ptr<sim::ReaderModel> attach_reader(char letter, sim::ReaderConfig config = {},
                                                    std::string label = kReaderLabel)
    {
        return test::attach_reader(sim, letter, std::move(config), std::move(label));
    }

    void attach_plain(char letter, platform::DriveType type, std::string label = "DATA",
                      std::map<std::string, std::vector<unsigned char>> files = {})
    {
        sim::SimDrive drive;
        drive.type = type;
        drive.label = std::move(label);
        drive.files = std::move(files);
        sim.attach(letter, std::move(drive));
    }

    // Both drive selections pointed at a drive, as the two searches leave them.
    static void select_drive(char letter)
    {
        device::DeviceContext& context = device::device_context();
        context.device_root[0] = letter;
        context.device_root[1] = ':';
        context.device_root[2] = '\0';
        context.device_letter = letter;
    }

    std::vector<sim::Call> calls_of(sim::Operation op) const
    {
        std::vector<sim::Call> found;
        for (const sim::Call& call : sim.calls()) {
            if (call.op == op)
                found.push_back(call);
        }
        return found;
    }

    sim::SimulatedPlatform sim;
    std::optional<platform::ScopedBackend> installed;
};

// An "O-DRIVER.DMP" as a plain file: a reply area and an identity block.
inline std::vector<unsigned char> driver_file(const std::string& identity, std::size_t identity_bytes = 1024)
{
    std::vector<unsigned char> bytes(0x8000 + identity_bytes, 0);
    for (std::size_t i = 0; i < identity.size() && i < identity_bytes; ++i)
        bytes[0x8000 + i] = static_cast<unsigned char>(identity[i]);
    return bytes;
}

}  // namespace orvik::test
