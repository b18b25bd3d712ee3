/*
 * Builds image lists and ZIP archives in memory from values a test supplies. Three functions write
 * the same images in different list formats; the two XML ones share the escaping and the
 * attributes of the rom element, while the clrmamepro one writes plain text. The archive function
 * wraps any bytes, such as one of those lists, as a single entry and writes its headers through
 * the little-endian helpers. No state is shared, so the functions can be called in any order.
 */
#include "tests/backup/known_list_fixtures.h"

#include <zlib.h>

namespace orvik::test {

namespace {

// Pads to eight digits, so 0x1a2b becomes 00001a2b. The buffer holds those eight and the closing
// zero.
std::string crc_text(const backup::KnownImage& image)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(image.crc32));
    return text;
}

// Covers what would break element text or an attribute in double quotes. Each character is looked
// at once, so the & of an inserted entity is not escaped again: a&b becomes a&amp;b.
std::string xml_escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Writes an attribute only where the image has a value for it, so a test can leave out a sum by
// leaving its field empty. The text begins with a space because it follows directly after the
// element's name.
std::string rom_attributes(const backup::KnownImage& image, bool md5_and_sha256)
{
    std::string rom = " name=\"" + xml_escaped(image.rom) + "\" size=\"" + std::to_string(image.size) + "\"";
    // Needs its own flag, as 0 is a possible CRC-32 and cannot stand for a missing one.
    if (image.crc32_given)
        rom += " crc=\"" + crc_text(image) + "\"";
    if (md5_and_sha256 && !image.md5.empty())
        rom += " md5=\"" + image.md5 + "\"";
    if (!image.sha1.empty())
        rom += " sha1=\"" + image.sha1 + "\"";
    if (md5_and_sha256 && !image.sha256.empty())
        rom += " sha256=\"" + image.sha256 + "\"";
    if (image.bad_dump)
        rom += " status=\"baddump\"";
    return rom;
}

// Low byte first, whatever the host's byte order: 20 becomes 14 00 in hexadecimal.
void put16(QByteArray& bytes, unsigned value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8 & 0xFF));
}

// Low half first, so 0x04034b50 comes out as 50 4b 03 04, the bytes a ZIP local header starts
// with.
void put32(QByteArray& bytes, unsigned long value)
{
    put16(bytes, static_cast<unsigned>(value & 0xFFFF));
    put16(bytes, static_cast<unsigned>(value >> 16 & 0xFFFF));
}

}  // namespace

QByteArray logiqx_dat(const std::vector<backup::KnownImage>& images, const std::string& list_name)
{
    std::string text = "<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE datafile PUBLIC \"-//Logiqx//DTD ROM Management Datafile//EN\" "
                       "\"http://www.logiqx.com/Dats/datafile.dtd\">\n<datafile>\n\t<header>\n\t\t<name>"
                       + xml_escaped(list_name) + "</name>\n\t\t<version>1</version>\n\t</header>\n";
    for (const backup::KnownImage& image : images) {
        text += "\t<game name=\"" + xml_escaped(image.name) + "\">\n\t\t<description>" + xml_escaped(image.title)
                + "</description>\n\t\t<rom" + rom_attributes(image, true) + "/>\n\t</game>\n";
    }
    return QByteArray::fromStdString(text + "</datafile>\n");
}

// Strings go between quotes without escaping, so names and titles passed in must hold no double
// quote. A SHA-256 is not written, even if the image has one.
QByteArray clrmamepro_dat(const std::vector<backup::KnownImage>& images, const std::string& list_name)
{
    std::string text = "clrmamepro (\n\tname \"" + list_name + "\"\n\tversion 1\n)\n";
    for (const backup::KnownImage& image : images) {
        text += "\ngame (\n\tname \"" + image.name + "\"\n\tdescription \"" + image.title + "\"\n\trom ( name \""
                + image.rom + "\" size " + std::to_string(image.size);
        if (image.crc32_given)
            text += " crc " + crc_text(image);
        if (!image.md5.empty())
            text += " md5 " + image.md5;
        if (!image.sha1.empty())
            text += " sha1 " + image.sha1;
        if (image.bad_dump)
            text += " flags baddump";
        text += " )\n)\n";
    }
    return QByteArray::fromStdString(text);
}

// Passes false to rom_attributes, so MD5 and SHA-256 are left out. The size appears twice, on the
// data area and on the rom inside it.
QByteArray mame_software_list(const std::vector<backup::KnownImage>& images, const std::string& list_name)
{
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE softwarelist [\n<!ELEMENT softwarelist (software+)>\n"
                       "<!ATTLIST softwarelist name CDATA #REQUIRED>\n]>\n<softwarelist name=\"ngpc\" description=\""
                       + xml_escaped(list_name) + "\">\n";
    for (const backup::KnownImage& image : images) {
        text += "\t<software name=\"" + xml_escaped(image.name) + "\">\n\t\t<description>" + xml_escaped(image.title)
                + "</description>\n\t\t<year>2000</year>\n\t\t<part name=\"cart\" interface=\"ngp_cart\">\n"
                  "\t\t\t<dataarea name=\"rom\" size=\""
                + std::to_string(image.size) + "\">\n\t\t\t\t<rom" + rom_attributes(image, false)
                + " offset=\"000000\"/>\n\t\t\t</dataarea>\n\t\t</part>\n\t</software>\n";
    }
    return QByteArray::fromStdString(text + "</softwarelist>\n");
}

// Writes the local header, the data, a central directory of one entry and the end record, in that
// order, because the later parts hold offsets and sizes of the earlier ones.
QByteArray zip_of(const std::string& name, const QByteArray& bytes, bool deflated)
{
    QByteArray packed;
    if (deflated) {
        z_stream stream{};
        // Negative window bits give a raw deflate stream. ZIP entries carry no zlib header or
        // trailer.
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH can
        // complete the stream.
        packed.resize(static_cast<int>(deflateBound(&stream, static_cast<uLong>(bytes.size()))));
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream, Z_FINISH);
        // Cuts the buffer from the upper bound to the bytes really written, since packed.size()
        // goes into both headers.
        packed.resize(static_cast<int>(stream.total_out));
        deflateEnd(&stream);
    } else {
        packed = bytes;
    }
    // Taken over the unpacked bytes for both methods, as ZIP requires.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    const unsigned method = deflated ? 8 : 0;
    QByteArray zip;
    put32(zip, 0x04034b50);
    put16(zip, 20);
    put16(zip, 0);
    put16(zip, method);
    put32(zip, 0);  // time and date
    put32(zip, crc);
    put32(zip, static_cast<unsigned long>(packed.size()));
    put32(zip, static_cast<unsigned long>(bytes.size()));
    put16(zip, static_cast<unsigned>(name.size()));
    put16(zip, 0);
    zip += QByteArray::fromStdString(name);
    zip += packed;
    // The local header has 30 bytes before the name, so a 5-letter name with 10 stored bytes puts
    // the directory at 30 + 5 + 10 = 45.
    const int directory = zip.size();
    put32(zip, 0x02014b50);
    put16(zip, 20);
    put16(zip, 20);
    put16(zip, 0);
    put16(zip, method);
    put32(zip, 0);
    put32(zip, crc);
    put32(zip, static_cast<unsigned long>(packed.size()));
    put32(zip, static_cast<unsigned long>(bytes.size()));
    put16(zip, static_cast<unsigned>(name.size()));
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 0);
    put32(zip, 0);
    put32(zip, 0);  // the local header's offset
    zip += QByteArray::fromStdString(name);
    // Measured before the end record is added, which must not count. With the same 5-letter name
    // it is 46 + 5 = 51.
    const int directory_size = zip.size() - directory;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    // The number of entries on this disk, then in the whole archive.
    put16(zip, 1);
    put16(zip, 1);
    put32(zip, static_cast<unsigned long>(directory_size));
    put32(zip, static_cast<unsigned long>(directory));
    put16(zip, 0);
    return zip;
}

}  // namespace orvik::test
