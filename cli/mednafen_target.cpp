/*
 * Works out which save file a command uses and which game header the cartridge must match. Both
 * public functions start from target() and then add their own demands: a folder that can be made
 * for a backup, an existing save for a restore. A filled file does not mean success, so callers
 * must look at refusal first.
 */
#include "cli/mednafen_target.h"

#include <QDir>
#include <QFileInfo>

#include "cli/words.h"
#include "saves/mednafen_save.h"

namespace orvik::cli {

namespace {

// FILE as given, with IMAGE's save and header where --for names one.
SaveTarget target(const Options& options, saves::MednafenSave* mednafen)
{
    SaveTarget chosen;
    chosen.file = options.arguments.value(0);
    if (options.mednafen_image.isEmpty())
        return chosen;
    *mednafen = saves::mednafen_save_for(options.mednafen_image);
    // An image that could not be read has no header; with FILE given,
    // Mednafen's folder need not be known.
    chosen.game_header = mednafen->header;
    // A missing header refuses even a given FILE, since there would be nothing to match the
    // cartridge against. With a header and a FILE, the error is passed over because Mednafen's
    // path is not needed.
    if (mednafen->header.isEmpty() || (chosen.file.isEmpty() && !mednafen->error.isEmpty())) {
        chosen.refusal = mednafen->error;
        return chosen;
    }
    if (chosen.file.isEmpty()) {
        chosen.file = mednafen->path;
        chosen.mednafen = true;
    }
    return chosen;
}

}  // namespace

SaveTarget backup_save_target(const Options& options)
{
    saves::MednafenSave mednafen;
    SaveTarget save = target(options, &mednafen);
    // mkpath() also succeeds where the folder already exists.
    if (save.mednafen && !QDir().mkpath(QFileInfo(save.file).absolutePath()))
        save.refusal = CommandLine::tr("Mednafen's save folder %1 could not be made.")
                           .arg(QDir::toNativeSeparators(QFileInfo(save.file).absolutePath()));
    // An earlier refusal is kept, as it says more than a missing FILE.
    if (save.file.isEmpty() && save.refusal.isEmpty())
        save.refusal = CommandLine::tr("Missing FILE: the save file to write, or --for IMAGE for Mednafen's.");
    return save;
}

SaveTarget restore_save_target(const Options& options)
{
    saves::MednafenSave mednafen;
    SaveTarget save = target(options, &mednafen);
    if (save.mednafen && !mednafen.exists)
        save.refusal = CommandLine::tr("Mednafen has no save for %1: %2.")
                           .arg(options.mednafen_image, saves::looked_text(mednafen));
    if (save.file.isEmpty() && save.refusal.isEmpty())
        save.refusal = CommandLine::tr("Missing FILE: the save file to put onto the cartridge, or --for IMAGE for "
                                      "Mednafen's.");
    return save;
}

}  // namespace orvik::cli
