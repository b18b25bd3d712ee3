#include "cli/known_lists.h"

#include "backup/known_list_file.h"

namespace orvik::cli {

std::optional<std::vector<backup::KnownImage>> known_images(const Options& options, QString& why)
{
    auto known = backup::known_images_from(options.known_lists, why);
    if (!known)
        why = QStringLiteral("--known-list %1").arg(why);
    return known;
}

}  // namespace orvik::cli
