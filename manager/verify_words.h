// A comparison of the cartridge with an image in the manager's words.
#pragma once

#include "manager/run_result.h"
#include "runs/verify_run.h"

namespace orvik::manager {

// The most differing blocks the details list; the rest are counted.
inline constexpr std::size_t kBlocksListed = 20;

RunResult verifyResult(const VerifyOutcome& outcome);

}  // namespace orvik::manager
