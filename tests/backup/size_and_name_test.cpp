// The rules a backup follows without the reader: the name it gives an image.
#include <gtest/gtest.h>

#include "backup/image_name.h"

namespace orvik::test {
namespace {

TEST(ImageFileName, TitleAndSystem)
{
    struct Case {
        QString english_title, header_title;
        std::int32_t system;
        QString name;
    };
    // The English title is used where there is one, else the header's; 0x10 gives .ngc, the other
    // two systems here .ngp. Unwanted characters are replaced one for one, not dropped: in the
    // Metal Slug row the colon, the slash, two asterisks and the question mark become five
    // underscores. Dots and spaces at the end count too, so "TRAILING. ." ends in three. A blank
    // title falls back to "cartridge", and a Windows device name gains an underscore.
    const Case cases[] = {
        {"Cool Cool Jam (Jpn)", "CoolCoolJAM", 0x10, "Cool Cool Jam (Jpn).ngc"},
        {"", "PACMAN", 0x00, "PACMAN.ngp"},
        {"", "REVERSI", 0x20, "REVERSI.ngp"},
        {"Metal Slug: 1st/2nd *Mission*?", "", 0x10, "Metal Slug_ 1st_2nd _Mission__.ngc"},
        {"", "A<B>C|D\"E\\F", 0x10, "A_B_C_D_E_F.ngc"},
        {"", QString::fromUtf8("\x1b]0;owned\x07"), 0x10, "_]0;owned_.ngc"},
        {"", QString::fromUtf8("A\u202eB\u2028C"), 0x10, "A_B_C.ngc"},
        {"", ".hidden", 0x10, "_hidden.ngc"},
        {"", "-rf", 0x10, "_rf.ngc"},
        {"", "TRAILING. .", 0x10, "TRAILING___.ngc"},
        {"", "", 0x10, "cartridge.ngc"},
        {"", "   ", 0x00, "cartridge.ngp"},
        {"", "con", 0x10, "con_.ngc"},
        {"", "LPT1", 0x00, "LPT1_.ngp"},
        {"", QString::fromUtf8("ぷよぷよ"), 0x10, QString::fromUtf8("ぷよぷよ.ngc")},
    };
    for (const Case& c : cases) {
        cartridge::CartridgeInfo info;
        info.english_title = c.english_title;
        info.header_title = c.header_title;
        info.system = c.system;
        EXPECT_EQ(backup::image_file_name(info), c.name) << c.header_title.toStdString();
    }
}

}  // namespace
}  // namespace orvik::test
