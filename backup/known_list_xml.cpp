/*
 * Pulls events from a streaming XML reader and gathers images from two formats, told apart by the
 * root element. The handlers for start and end tags share a stack of open elements, which tells
 * them the parent and the depth. Images wait with their entry until its end tag, when the title is
 * certain to be known, and only then join the result. A handler that returns false stops the loop,
 * and images are dropped in one place at the end if there was an error.
 */
#include "backup/known_list_xml.h"

#include <optional>
#include <vector>

#include <QByteArray>
#include <QXmlStreamReader>

#include "backup/known_list_fields.h"

namespace orvik::backup {

namespace {

// Deeper than either format nests; a list that nests deeper is not one.
constexpr int kDeepest = 16;

// Absent and empty are kept apart: take_image_fields accepts a hash that is missing but refuses
// one given as an empty string.
std::optional<std::string> attribute(const QXmlStreamReader& xml, const char* name)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!attributes.hasAttribute(QLatin1String(name)))
        return std::nullopt;
    return attributes.value(QLatin1String(name)).toString().toStdString();
}

// The system an image is for, from its file name's extension where it tells.
std::string system_of(const std::string& rom)
{
    // Only extensions wholly in lower or upper case count; "game.Ngc" or "game.bin" gives no
    // system.
    const auto dot = rom.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : rom.substr(dot);
    if (extension == ".ngc" || extension == ".NGC")
        return "ngpc";
    if (extension == ".ngp" || extension == ".NGP")
        return "ngp";
    return {};
}

// The reader works on the caller's bytes without copying them, so the text must outlive this
// object.
class XmlList {
public:
    XmlList(const std::string& text, const std::string& default_source)
        : xml_(QByteArray::fromRawData(text.data(), static_cast<int>(text.size()))), source_(default_source)
    {
    }

    KnownList read();

private:
    enum class Format { Unknown, Logiqx, Mame };

    // Keeps the first error, as read() may call this again after a handler has failed. Unlike in
    // the ClrMamePro reader, the images are not cleared here but at the end of read().
    bool fail(const std::string& why)
    {
        if (list_.error.empty())
            list_.error = "line " + std::to_string(xml_.lineNumber()) + ": " + why;
        return false;
    }
    bool start_element(const std::string& element);
    bool end_element(const std::string& element);
    bool take_rom();
    // The element's text, for a leaf such as <name> or <description>.
    bool text_of(const char* what, std::string& text);

    QXmlStreamReader xml_;
    KnownList list_;
    Format format_ = Format::Unknown;
    std::string source_;
    std::string system_;  // the software list's, where it names one
    // Must match the reader's position: start_element pushes, and end_element pops, except where
    // text_of has consumed the end tag and pops itself.
    std::vector<std::string> open_;  // the elements open, outermost first
    // The entry (a DAT's game, a software list's software) being read, and its images.
    std::string entry_;
    std::string title_;
    // Held back until the entry ends, since a description may come after the roms.
    std::vector<KnownImage> images_;
};

bool XmlList::text_of(const char* what, std::string& text)
{
    // A child element inside the text is an error of the reader's own, not skipped.
    text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).toStdString();
    open_.pop_back();  // readElementText has read the end tag
    std::string why;
    // A reader error passes as true here; it ends the loop in read(), which then reports the
    // reader's message.
    return xml_.hasError() || field_fits(text, what, why) || fail(why);
}

bool XmlList::take_rom()
{
    const std::string element = format_ == Format::Mame ? "<rom> of software \"" : "<rom> of \"";
    const std::string where = element + entry_ + "\": ";
    KnownImage image;
    image.source = source_;
    image.name = entry_;
    image.rom = attribute(xml_, "name").value_or(std::string());
    // A software list's roms without a name continue or fill the one before.
    if (image.rom.empty())
        return format_ == Format::Mame || fail(where + "no name");
    std::string why;
    if (!field_fits(image.rom, "name", why))
        return fail(where + why);
    // A system named by the software list goes before the extension, so a rom called "game.bin" in
    // an "ngpc" list still gets "ngpc".
    image.system = system_.empty() ? system_of(image.rom) : system_;
    ImageFields fields;
    fields.size = attribute(xml_, "size");
    fields.crc32 = attribute(xml_, "crc");
    fields.md5 = attribute(xml_, "md5");
    fields.sha1 = attribute(xml_, "sha1");
    fields.sha256 = attribute(xml_, "sha256");
    fields.status = attribute(xml_, "status");
    switch (take_image_fields(fields, image, why)) {
    case FieldsTaken::Unusable:
        return fail(where + why);
    case FieldsTaken::Skipped:
        // Reading goes on; the entry merely lacks this image.
        return true;
    case FieldsTaken::Taken:
        break;
    }
    // No-Intro's serial is the header's game number in four hexadecimal digits.
    if (const auto serial = attribute(xml_, "serial"); serial && hex_field(*serial, 4))
        image.game_number = static_cast<std::uint32_t>(std::stoul(*serial, nullptr, 16));
    images_.push_back(std::move(image));
    // The images waiting in the current entry are counted too, so a single huge entry cannot grow
    // past the limit.
    if (list_.images.size() + images_.size() > kMostImages)
        return fail("more than " + std::to_string(kMostImages) + " images");
    return true;
}

bool XmlList::start_element(const std::string& element)
{
    // Taken before the push, or each element would be its own parent.
    const std::string parent = open_.empty() ? std::string() : open_.back();
    open_.push_back(element);
    if (open_.size() > kDeepest)
        return fail("elements nested deeper than " + std::to_string(kDeepest));
    if (open_.size() == 1) {
        if (element == "datafile") {
            format_ = Format::Logiqx;
        } else if (element == "softwarelist") {
            format_ = Format::Mame;
            const std::string name = attribute(xml_, "name").value_or(std::string());
            // For any other list name system_ stays empty, and each image's system comes from its
            // file name.
            if (name == "ngp" || name == "ngpc")
                system_ = name;
            const std::string description = attribute(xml_, "description").value_or(std::string());
            // The description is preferred to the short name; with neither, the default source
            // stays.
            if (!description.empty() || !name.empty())
                source_ = description.empty() ? name : description;
            std::string why;
            if (!field_fits(source_, "list's name", why))
                return fail(why);
        } else {
            return fail("<" + element + "> is neither a DAT's <datafile> nor a MAME software list's <softwarelist>");
        }
        return true;
    }
    // The parent is checked as well, so an element of the same name deeper down does not start an
    // entry and wipe the one being read.
    const bool entry = format_ == Format::Logiqx ? (element == "game" || element == "machine") && parent == "datafile"
                                                 : element == "software" && parent == "softwarelist";
    if (entry) {
        entry_ = attribute(xml_, "name").value_or(std::string());
        title_.clear();
        images_.clear();
        std::string why;
        if (entry_.empty())
            return fail("<" + element + "> without a name");
        return field_fits(entry_, "name", why) || fail("<" + element + ">: " + why);
    }
    if (element == "description" && !entry_.empty() && (parent == "game" || parent == "machine" || parent == "software"))
        return text_of("description", title_);
    // Sets the source only for roms read after it; images already taken keep theirs.
    if (format_ == Format::Logiqx && element == "name" && parent == "header") {
        std::string name;
        if (!text_of("list's name", name))
            return false;
        if (!name.empty())
            source_ = name;
        return true;
    }
    // A DAT's roms sit directly in the game, a software list's in a dataarea further down. The
    // test of entry_ passes over roms outside an entry.
    const bool rom = format_ == Format::Logiqx ? parent == "game" || parent == "machine" : parent == "dataarea";
    if (element == "rom" && rom && !entry_.empty())
        return take_rom();
    // Unknown elements are let through, but stay on the stack so that depth and parents remain
    // right for what is inside them.
    return true;
}

bool XmlList::end_element(const std::string& element)
{
    open_.pop_back();
    const bool entry = format_ == Format::Logiqx ? element == "game" || element == "machine" : element == "software";
    // One element left open after the pop means that the closed one was a child of the root, the
    // same rule by which start_element opens an entry.
    if (!entry || open_.size() != 1)
        return true;
    for (KnownImage& image : images_) {
        image.title = title_;
        list_.images.push_back(std::move(image));
    }
    images_.clear();
    // An empty entry_ means that no entry is open, which start_element relies on for descriptions
    // and roms.
    entry_.clear();
    return true;
}

KnownList XmlList::read()
{
    bool going = true;
    // atEnd is also true once the reader has met an error, so malformed XML ends the loop without
    // a handler failing.
    while (going && !xml_.atEnd()) {
        switch (xml_.readNext()) {
        case QXmlStreamReader::DTD:
            // Neither format declares entities; nothing is expanded.
            if (!xml_.entityDeclarations().isEmpty())
                going = fail("the list declares entities (<!ENTITY>), which a list of known images does not need");
            break;
        case QXmlStreamReader::EntityReference:
            going = fail("the list refers to the entity &" + xml_.name().toString().toStdString()
                         + ";, which it does not declare");
            break;
        case QXmlStreamReader::StartElement:
            going = start_element(xml_.name().toString().toStdString());
            break;
        case QXmlStreamReader::EndElement:
            going = end_element(xml_.name().toString().toStdString());
            break;
        default:
            break;
        }
    }
    // If a handler has failed already, its message stands, as fail keeps the first.
    if (xml_.hasError())
        fail(xml_.errorString().toStdString());
    else if (going && format_ == Format::Unknown)
        fail("no element");
    if (!list_.error.empty())
        list_.images.clear();
    return std::move(list_);
}

}  // namespace

KnownList parse_xml_list(const std::string& text, const std::string& default_source)
{
    return XmlList(text, default_source).read();
}

}  // namespace orvik::backup
