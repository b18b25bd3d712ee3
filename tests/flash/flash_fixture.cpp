/*
 * Builds repeatable test images in memory: 0xFF throughout, then pseudo-random bytes at the start
 * of each 64 KiB, and last the header over the front.
 */
#include "tests/flash/flash_fixture.h"

#include "tests/support/cartridge_blocks.h"

namespace orvik::test {

std::vector<unsigned char> homebrew_image(std::size_t size, unsigned seed, std::size_t used_per_block)
{
    std::vector<unsigned char> image(size, 0xFF);
    std::uint32_t state = seed * 2654435761u + 1;
    for (std::size_t block = 0; block < size; block += 0x10000) {
        // The first block's code follows the header.
        const std::size_t start = block == 0 ? 1024 : block;
        // Capped at size, so a last block cut short is filled only as far as it goes.
        for (std::size_t i = start; i < std::min(size, start + used_per_block); ++i) {
            state = state * 1664525u + 1013904223u;
            image[i] = static_cast<unsigned char>(state >> 24);
        }
    }
    const std::vector<unsigned char> header = header_block({" LICENSED BY SNK CORPORATION", 0x4321, 0x10, "HOMEBREW", kProgramStart});
    // An image shorter than the header gets just the header's first bytes.
    std::copy_n(header.begin(), std::min(header.size(), size), image.begin());
    return image;
}

}  // namespace orvik::test
