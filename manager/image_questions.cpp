/*
 * Tells a save file from other files by its mark, and puts yes-or-no questions about files to the
 * person. Each asking function only composes its words; ask() builds the dialog, shows it and
 * returns it, and the answer arrives later through the callback. Code that depends on the answer
 * therefore belongs in the callback, not after the call.
 */
#include "manager/image_questions.h"

#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "backup/system_path.h"
#include "files/input_file.h"
#include "log/escaped_text.h"
#include "manager/mnemonic.h"

namespace orvik::manager {

namespace {

// lupdate takes the words of free functions in their namespace's context.
QString tr(const char* text)
{
    return QCoreApplication::translate("orvik::manager", text);
}

// Only the last part of the path, with controls escaped: ask() splits its text at the first empty
// line, so one inside a name would move the split.
QString nameOf(const QString& file)
{
    return escape_controls(QFileInfo(file).fileName());
}

// A question with Cancel as its default and Escape answer, and one button
// that goes on; text is split into its sentence and details at the empty line.
MessageDialog* ask(QWidget* parent, const QString& title, const QString& text, const QString& action,
                   std::function<void(bool)> answered, MessageDialog::Kind kind = MessageDialog::Kind::Warning)
{
    // For "A?\n\nB" the split is 2: the sentence is "A?" and the details, from 4 on, are "B".
    // Without an empty line it is -1, and the whole text is the sentence.
    const int split = text.indexOf(QStringLiteral("\n\n"));
    // Plain text: the names are the person's.
    auto* question = new MessageDialog(kind, title, split < 0 ? text : text.left(split),
                                       split < 0 ? QString() : text.mid(split + 2), parent);
    QPushButton* go = question->addButton(action, QDialogButtonBox::AcceptRole);
    go->setAccessibleName(withoutMnemonic(action).remove(QStringLiteral("…")));
    // A focused auto-default button would take Enter for itself; without that, Enter stays with
    // Cancel.
    go->setAutoDefault(false);
    QPushButton* cancel = question->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setDefault(true);
    cancel->setFocus();
    // finished comes however the dialog ends, and anything but a click on the action button counts
    // as no. With the question as context, the connection ends with it.
    QObject::connect(question, &QDialog::finished, question,
                     [question, go, answered = std::move(answered)] { answered(question->clickedButton() == go); });
    question->showOver();
    return question;
}

}  // namespace

// False also covers a file that cannot be read or has fewer than two bytes, so it does not mean
// that the file is a usable image.
bool isSaveFile(const QString& file)
{
    std::string bytes;
    platform::Error error;
    // The mark is the first two bytes.
    if (!files::read_input_file(backup::system_path(file), 2, &bytes, &error) || bytes.size() < 2)
        return false;
    return flash::check_image(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()).save_file();
}

QString writeAnywayQuestion(const QString& image, const flash::ImageCheck& check)
{
    // One arg() call fills both places, so a "%2" in the file's name stays as it is.
    return tr("%1 does not look like a NEO GEO Pocket program: %2.\n\nWritten onto the cartridge, it will not start "
              "on the console. Write it all the same?")
        .arg(nameOf(image), flash::image_faults_text(check));
}

MessageDialog* askWriteAnyway(QWidget* parent, const QString& image, const flash::ImageCheck& check,
                            std::function<void(bool)> answered)
{
    return ask(parent, tr("Write image"), writeAnywayQuestion(image, check), tr("Write &anyway"), std::move(answered));
}

MessageDialog* askRestoreInstead(QWidget* parent, const QString& file, std::function<void(bool)> answered)
{
    return ask(parent, tr("Write image"),
               tr("%1 is a save file, not an image: written as one, it would overwrite the game's first block.\n\n"
                  "Restore it onto the cartridge as a save instead?")
                   .arg(nameOf(file)),
               tr("&Restore save…"), std::move(answered));
}

MessageDialog* askReplaceSave(QWidget* parent, const QString& image, const QString& save,
                            std::function<void(bool)> answered)
{
    // There is no empty line here, so the dialog gets no details. The save is shown with its whole
    // path, the image by name only.
    return ask(parent, tr("Save to Mednafen"),
               tr("Mednafen already keeps a save for %1 in %2. Replace it with the cartridge's?")
                   .arg(nameOf(image), escape_controls(QDir::toNativeSeparators(save))),
               tr("&Replace"), std::move(answered), MessageDialog::Kind::Information);
}

}  // namespace orvik::manager
