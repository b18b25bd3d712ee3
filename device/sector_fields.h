// Writing a command sector's fields: its code and its parameter bytes, low
// byte first.
#pragma once

#include <cstdint>

#include "device/protocol.h"

namespace orvik::device {

inline void put_code(unsigned char* sector, std::uint16_t code)
{
    sector[kCodeOffset] = static_cast<unsigned char>(code & 0xFF);
    sector[kCodeOffset + 1] = static_cast<unsigned char>(code >> 8);
}

inline void put_bytes(unsigned char* field, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        field[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

}  // namespace orvik::device
