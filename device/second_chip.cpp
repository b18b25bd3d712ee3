/*
 * Classifies what answered at chip 1's base by comparing bytes already read. The mirror test comes
 * first, since a mirrored chip 0 can also show a known identifier.
 */
#include "device/second_chip.h"

#include <algorithm>

#include "device/flash_geometry.h"

namespace orvik::device {

SecondBase second_base_answer(const unsigned char* at_base, const unsigned char* chip0_window,
                              const unsigned char* chip0_identifier)
{
    if (std::equal(chip0_identifier, chip0_identifier + kIdentifierBytes, chip0_window))
        return SecondBase::Mirror;
    return flash_chip_size(at_base[0], at_base[1]) != 0 ? SecondBase::Chip : SecondBase::NoChip;
}

}  // namespace orvik::device
