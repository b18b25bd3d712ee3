// The simulated reader as a whole disk, as the reader's USB side presents it:
// the kernel's file system reads and writes sectors, and the reader model sees
// nothing but those. A written sector that carries the command mark and a
// valid CRC-16 is carried out, wherever it lies; the sectors of
// "O-DRIVER.DMP" and "DUMP.ROM" are served from the model once the layout says
// where they lie. Every other sector holds what was last written to it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/disk/disk_layout.h"
#include "sim/reader_model.h"

namespace orvik::sim {

class BlockReader {
public:
    explicit BlockReader(ReaderConfig config);

    std::uint64_t size() const { return image_.size(); }
    std::uint64_t file_size(ReaderModel::File file) const { return model_.size(file); }
    // The pace of the USB link the disk sits behind.
    const RequestTiming& timing() const { return model_.timing(); }
    const ReaderModel& model() const { return model_; }

    // The reader's files found on the disk.
    void set_layout(DiskLayout layout) { layout_ = std::move(layout); }
    const DiskLayout& layout() const { return layout_; }

    // The first of the reader's files that the bytes at offset touch, and
    // the offset in it where they begin to.
    std::optional<DiskLayout::Place> first_file_in(std::uint64_t offset, std::size_t count) const;
    // How many command sectors a write of these bytes at offset carries.
    static std::size_t commands_in(std::uint64_t offset, const char* data, std::size_t count);

    // Bytes delivered from offset; fewer at the end of the disk.
    std::size_t read(std::uint64_t offset, char* buffer, std::size_t count);
    // Stores the bytes; every whole sector among them that is a command is
    // carried out before this returns, while the reader is there. The codes
    // carried out, in order.
    std::vector<std::uint16_t> write(std::uint64_t offset, const char* data, std::size_t count);

private:
    std::vector<unsigned char> image_;  // sized before the configuration moves into the model
    ReaderModel model_;
    DiskLayout layout_;
};

}  // namespace orvik::sim
