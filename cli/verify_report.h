// What verify tells a person or a script: the comparison as text, one line
// for a failure, and one JSON object.
#pragma once

#include <vector>

#include <QJsonObject>
#include <QString>

#include "runs/verify_run.h"

namespace orvik::cli {

// The most differing blocks the text lists; the rest are counted.
inline constexpr std::size_t kBlocksListed = 20;

// The cartridge, its hashes and verification, and the comparison: for a
// completed read.
QString verify_text(const VerifyOutcome& outcome);
// Why nothing was compared, in one line.
QString verify_failure_text(const VerifyOutcome& outcome);
// backup's keys for the cartridge's reads, with "command" "verify", a
// "verdict" of "same", "different" or "failure", and the image and the
// differences.
QJsonObject verify_json(const VerifyOutcome& outcome, const std::vector<backup::BackupWarning>& warnings);

}  // namespace orvik::cli
