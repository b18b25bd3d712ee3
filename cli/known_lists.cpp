/*
 * Looks the lists up before known or status is touched: the images go into a local value and are
 * moved to known only on success, so a refusal leaves known unchanged.
 */
#include "cli/known_lists.h"

#include "backup/known_list_file.h"
#include "cli/front_end.h"
#include "cli/refusal.h"
#include "cli/words.h"

namespace orvik::cli {

bool known_images(const Options& options, const Streams& streams, std::vector<backup::KnownImage>& known, int& status)
{
    QString why;
    auto images = backup::known_images_from(options.known_lists, why);
    if (!images) {
        status = refuse(options, *streams.out, streams.err, kExitUsage, CommandLine::tr("--known-list %1").arg(why));
        return false;
    }
    known = std::move(*images);
    return true;
}

}  // namespace orvik::cli
