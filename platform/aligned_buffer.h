// Heap memory at the alignment that unbuffered reads demand of a buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace orvik::platform {

// Enough for any sector size up to a page, so one value serves every drive.
inline constexpr std::size_t kUnbufferedAlignment = 4096;

inline bool is_aligned_for_unbuffered(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p) % kUnbufferedAlignment == 0;
}

class AlignedBuffer {
public:
    explicit AlignedBuffer(std::size_t size)
        : data_(static_cast<unsigned char*>(
              ::operator new(round_up(size), std::align_val_t{kUnbufferedAlignment})))
    {
    }
    ~AlignedBuffer() { ::operator delete(data_, std::align_val_t{kUnbufferedAlignment}); }
    AlignedBuffer(const AlignedBuffer&) = delete;
    AlignedBuffer& operator=(const AlignedBuffer&) = delete;

    unsigned char* data() { return data_; }

private:
    static std::size_t round_up(std::size_t size)
    {
        return (size + kUnbufferedAlignment - 1) / kUnbufferedAlignment * kUnbufferedAlignment;
    }
    unsigned char* data_;
};

}  // namespace orvik::platform
