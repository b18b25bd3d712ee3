// Whether the cartridge a run has asked about is still in the reader: the
// run's drive still there, and the cartridge's first bytes as they were.
// Used on the device thread, inside the run, while it waits for an answer.
#pragma once

#include <array>

#include "cartridge/cartridge_header.h"

namespace orvik::manager {

class CartridgeWatch {
public:
    enum class Seen { Same, ReaderGone, CartridgeChanged };

    // What the cartridge holds now is what later looks compare with.
    CartridgeWatch();
    Seen look() const;

private:
    bool read(std::array<unsigned char, cartridge::kHeaderBlockSize>& block) const;

    char root_[3];
    bool read_ = false;
    std::array<unsigned char, cartridge::kHeaderBlockSize> first_{};
};

}  // namespace orvik::manager
