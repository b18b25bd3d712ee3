/*
 * Gets from a file or its bytes to a list of images, choosing the parser by content and not by the
 * file's name. A file is read up to a size limit, unpacked when it is a zip archive, and its text
 * handed to the XML, ClrMamePro or tab-separated parser. Several files are joined with the
 * built-in list into one vector whose order is the order of preference.
 */
#include "backup/known_list_file.h"

#include <algorithm>

#include <QFileInfo>

#include "backup/known_list_clrmamepro.h"
#include "backup/known_list_xml.h"
#include "backup/known_list_zip.h"
#include "backup/system_path.h"
#include "files/input_file.h"
#include "log/system_error.h"

namespace orvik::backup {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

KnownList parse_text_list(const std::string& text, const std::string& default_source)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; 3
    // is the length of the mark.
    const std::size_t start = text.rfind(kByteOrderMark, 0) == 0 ? 3 : 0;
    const std::size_t first = text.find_first_not_of(" \t\r\n", start);
    if (first != std::string::npos && text[first] == '<')
        return parse_xml_list(text, default_source);
    // Only a short piece is copied for the look, so the first word and its "(" must lie within
    // these 4096 bytes.
    if (looks_like_clrmamepro(text.substr(start, 4096)))
        return parse_clrmamepro_list(text, default_source);
    // Whatever matched neither format lands here, and this parser's error is the one reported. The
    // mark is cut off, as it would otherwise stick to the first column name or hide a '#'.
    return parse_known_list(start == 0 ? text : text.substr(start));
}

}  // namespace

KnownList parse_any_known_list(const std::string& bytes, const std::string& default_source)
{
    if (!looks_like_zip(bytes))
        return parse_text_list(bytes, default_source);
    // One level only: a zip inside is no list.
    const ZippedFile file = unzip_one_file(bytes, kLargestList);
    KnownList list;
    if (!file.error.empty()) {
        list.error = file.error;
        return list;
    }
    if (looks_like_zip(file.bytes)) {
        list.error = file.name + " in the zip archive is a zip archive itself";
        return list;
    }
    list = parse_text_list(file.bytes, default_source);
    if (!list.error.empty())
        list.error = file.name + " in the zip archive: " + list.error;
    return list;
}

std::optional<std::vector<KnownImage>> read_known_list_file(const QString& path, QString& why)
{
    std::string bytes;
    platform::Error error;
    if (!files::read_input_file(system_path(path), kLargestList, &bytes, &error)) {
        why = systemErrorText(error);
        return std::nullopt;
    }
    // A file of exactly kLargestList bytes passes. Shifting right by 20 turns bytes into MiB: 16
    // << 20 is shown as 16.
    if (bytes.size() > kLargestList) {
        why = QStringLiteral("larger than %1 MiB, so not a list of known images").arg(kLargestList >> 20);
        return std::nullopt;
    }
    // The file's name without its last extension is the fallback source: "my.list.dat" gives
    // "my.list".
    KnownList list = parse_any_known_list(bytes, QFileInfo(path).completeBaseName().toStdString());
    if (!list.error.empty()) {
        why = QString::fromStdString(list.error);
        return std::nullopt;
    }
    for (KnownImage& image : list.images)
        image.list = path.toStdString();
    return std::move(list.images);
}

std::optional<std::vector<KnownImage>> known_images_from(const QStringList& files, QString& why)
{
    std::vector<KnownImage> known;
    // One unusable file fails the whole call, so a list is not left out unnoticed. With no files
    // the result is the built-in list alone.
    for (const QString& file : files) {
        QString reason;
        const auto list = read_known_list_file(file, reason);
        if (!list) {
            why = QStringLiteral("%1: %2").arg(file, reason);
            return std::nullopt;
        }
        known.insert(known.end(), list->begin(), list->end());
    }
    const std::vector<KnownImage>& builtin = builtin_known_images();
    const auto no_intro = [](const KnownImage& image) { return image.source == "no-intro"; };
    // Two passes instead of a sort keep the built-in list's own order within each group.
    std::copy_if(builtin.begin(), builtin.end(), std::back_inserter(known), no_intro);
    std::copy_if(builtin.begin(), builtin.end(), std::back_inserter(known),
                 [&](const KnownImage& image) { return !no_intro(image); });
    return known;
}

}  // namespace orvik::backup
