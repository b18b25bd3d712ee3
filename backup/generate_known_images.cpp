// generate_known_images LIST.tsv OUT.cpp: the built-in list of known images as
// a constant table, so the list stays data that people can read and check.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "backup/known_list.h"

namespace {

// A C++ string literal that holds the bytes exactly; octal escapes cannot run
// into a following digit as hexadecimal ones can.
std::string literal(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and print as a much longer
        // octal number.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            // Room for a backslash, three octal digits and the terminating null: 0xE9 becomes
            // \351, and the largest byte, 0xFF, \377.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: generate_known_images LIST.tsv OUT.cpp\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const orvik::backup::KnownList list = orvik::backup::parse_known_list(text);
    // A file that did not open leaves the stream failed and the text empty, so the stream's state
    // is what picks the message. A list without images is refused too.
    if (!in || !list.error.empty() || list.images.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], !in ? "cannot be read" : list.error.empty() ? "no images" : list.error.c_str());
        return 1;
    }

    std::ostringstream out;
    out << "// Made by generate_known_images from the list of known images; not to be edited.\n"
        << "#include \"backup/known_image.h\"\n\n"
        << "namespace orvik::backup {\n\n"
        << "const std::vector<KnownImage>& builtin_known_images()\n{\n"
        << "    static const std::vector<KnownImage> images = {\n";
    for (const orvik::backup::KnownImage& image : list.images) {
        char numbers[64];
        // The longest pair, 4294967295u and 0xffffffffu with the separator, takes 24 characters,
        // well within the buffer.
        std::snprintf(numbers, sizeof numbers, "%uu, 0x%08xu", static_cast<unsigned>(image.size),
                      static_cast<unsigned>(image.crc32));
        // The values are positional, so their order here must follow the order in which KnownImage
        // is initialised.
        out << "        {" << literal(image.source) << ", " << literal(image.system) << ", " << literal(image.name)
            << ", " << literal(image.title) << ", " << numbers << ", " << literal(image.sha1) << ", "
            << image.game_number << "u, " << literal(image.md5) << ", " << literal(image.sha256) << ", "
            << literal(image.rom) << ", " << (image.bad_dump ? "true" : "false") << ", \"\", true},\n";
    }
    out << "    };\n    return images;\n}\n\n}  // namespace orvik::backup\n";

    // Opening empties an existing file, so it waits until the list has been accepted: a refused
    // list leaves the earlier output as it was.
    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    // Flushing brings out a write error that would otherwise surface only in the destructor and be
    // lost; a failed open is caught here as well.
    if (!file.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
