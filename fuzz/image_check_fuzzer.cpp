// check_image on any file's bytes: what it says is consistent, and its words
// name every fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "flash/image_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const orvik::flash::ImageCheck check = orvik::flash::check_image(data, size);
    const bool only_save = check.faults.size() == 1 && check.faults.front() == orvik::flash::ImageFault::SaveFile;
    const bool consistent = check.size == size && check.program() == check.faults.empty()
                            && check.save_file() == only_save
                            && orvik::flash::image_faults_text(check).isEmpty() == check.faults.empty();
    if (!consistent)
        std::abort();
    return 0;
}
