/*
 * Weighs an image's size and hashes against a list of known images. agreement sorts a single entry
 * into one of the outcomes of its enum, and verify gathers these over the list in order, stopping
 * at the first good dump that agrees.
 */
#include "backup/verification.h"

namespace orvik::backup {

namespace {

enum class Agreement { Same, Differs, Crc32Alone };

Agreement agreement(const ImageSums& sums, std::uint32_t size, const KnownImage& image)
{
    if (image.size != size)
        return Agreement::Differs;
    const bool crc32_same = image.crc32_given && image.crc32 == sums.crc32;
    if (image.md5.empty() && image.sha1.empty() && image.sha256.empty())
        return crc32_same ? Agreement::Crc32Alone : Agreement::Differs;
    // A hash the entry does not give counts as agreeing. That is harmless here, because an entry
    // without any stronger hash has already returned above.
    const auto same = [](const std::string& given, const std::string& actual) {
        return given.empty() || given == actual;
    };
    const bool all_same = same(image.md5, sums.md5) && same(image.sha1, sums.sha1)
                          && same(image.sha256, sums.sha256) && (!image.crc32_given || crc32_same);
    return all_same ? Agreement::Same : Agreement::Differs;
}

}  // namespace

const char* strongest_hash(const KnownImage& image)
{
    if (!image.sha256.empty())
        return "SHA-256";
    if (!image.sha1.empty())
        return "SHA-1";
    return image.md5.empty() ? "CRC-32" : "MD5";
}

Verification verify(const ImageSums& sums, std::uint32_t size, const std::vector<KnownImage>& known)
{
    Verification verification;
    for (const KnownImage& image : known) {
        switch (agreement(sums, size, image)) {
        case Agreement::Same:
            // A good dump overrides whatever earlier entries left behind, so a bad dump listed
            // before it is dropped and no CRC-32 lists come with a match.
            if (!image.bad_dump) {
                verification.match = image;
                verification.bad_dump.reset();
                verification.crc32_only.clear();
                verification.crc32_alone.clear();
                return verification;
            }
            if (!verification.bad_dump)
                verification.bad_dump = image;
            break;
        case Agreement::Crc32Alone:
            verification.crc32_alone.push_back(image);
            break;
        case Agreement::Differs:
            // Differs also covers entries of another size, so the size is tested again here.
            if (image.crc32_given && image.crc32 == sums.crc32 && image.size == size)
                verification.crc32_only.push_back(image);
            break;
        }
    }
    return verification;
}

}  // namespace orvik::backup
