// Cartridge images for tests of whole-cartridge reads.
#pragma once

#include <cstddef>
#include <vector>

namespace orvik::test {

// Each 1024-byte unit holds a different run of bytes, so a unit read from the
// wrong place, or a byte out of place, shows.
inline std::vector<unsigned char> patterned_image(std::size_t size, unsigned seed = 0)
{
    std::vector<unsigned char> image(size);
    for (std::size_t i = 0; i < size; ++i)
        image[i] = static_cast<unsigned char>(i + (i >> 10) * 31 + seed);
    return image;
}

}  // namespace orvik::test
