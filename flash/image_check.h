// Whether a file looks like a NEO GEO Pocket program before it is written
// onto a cartridge: the licence text the console's start-up checks, a start
// address the console can jump to inside the image, a system byte it knows,
// and a header that is there whole. A save file is told apart by its own mark,
// so that a person who drops a save expecting a restore is not writing over
// the game's first block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QString>

namespace orvik::flash {

enum class ImageFault {
    SaveFile,        // the save format's mark: a save file, not an image
    LicenceMissing,  // no licence text at offset 0
    LicenceWrong,    // it begins as a licence text does but reads otherwise
    LicenceCut,      // the file ends inside the licence text
    HeaderCut,       // the file ends inside the header's fields
    StartOutside,    // the start address is outside the cartridge's window on the console's bus
    StartPastImage,  // the start address is in the window but past the image's end
    UnknownSystem,   // the system byte is neither monochrome's nor colour's
};

struct ImageCheck {
    std::vector<ImageFault> faults;  // empty: it looks like a program
    std::size_t size = 0;
    std::uint32_t start = 0;  // the header's start address, where it holds one
    unsigned system = 0;      // the header's system byte, where it holds one
    QByteArray licence;       // the file's first bytes where its licence text is wrong

    bool program() const { return faults.empty(); }
    bool save_file() const;
};

ImageCheck check_image(const unsigned char* bytes, std::size_t size);

// What is wrong, in a clause each, joined by "; ": "its start address
// 0x000000 is outside …". A save file's clause names no next step, which is
// each front end's own.
QString image_faults_text(const ImageCheck& check);

}  // namespace orvik::flash
