// A simulated reader attached as a removable drive: what most tests and the
// window tour start from. No Qt, so the core's tests use it too.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sim/simulated_platform.h"

namespace orvik::test {

// The volume label a reader gets unless a test asks for another.
inline const std::string kReaderLabel = "NGPREADER";

inline std::shared_ptr<sim::ReaderModel> attach_reader(sim::SimulatedPlatform& drives, char letter,
                                                       sim::ReaderConfig config = {},
                                                       std::string label = kReaderLabel)
{
    auto reader = std::make_shared<sim::ReaderModel>(std::move(config));
    sim::SimDrive drive;
    drive.label = std::move(label);
    drive.reader = reader;
    drives.attach(letter, std::move(drive));
    return reader;
}

}  // namespace orvik::test
