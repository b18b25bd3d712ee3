/*
 * Keeps a list of faults and, for each operation, counts down those that match until one strikes.
 * Names are upper-cased both when stored and when looked up.
 */
#include "sim/fault_plan.h"

#include "platform/ascii.h"

namespace orvik::sim {

std::string upper_case(std::string text)
{
    return platform::ascii_upper(std::move(text));
}

void FaultPlan::add(Fault fault)
{
    fault.file = upper_case(fault.file);
    faults_.push_back(std::move(fault));
}

// The search stops at the fault that strikes, so later matches do not count this operation. The
// pointer is good until the next add().
const Fault* FaultPlan::take(Fault::Kind kind, char letter, const std::string& file)
{
    const std::string name = upper_case(file);
    for (Fault& fault : faults_) {
        if (fault.kind != kind || (fault.letter != 0 && fault.letter != letter) || fault.file != name)
            continue;
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        if (fault.times < 0)
            continue;  // spent
        // Spent is -1 because 0 means for ever: 2 goes to 1, then through 0 to -1.
        if (fault.times > 0 && --fault.times == 0)
            fault.times = -1;
        return &fault;
    }
    return nullptr;
}

}  // namespace orvik::sim
