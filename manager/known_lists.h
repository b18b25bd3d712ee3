// The lists of known images the manager looks images up in, besides the
// built-in one: chosen in a dialog, kept between sessions in the settings,
// and used by every action that verifies or names an image.
#pragma once

#include <optional>
#include <vector>

#include <QDialog>
#include <QStringList>

#include "backup/known_image.h"

class QListWidget;
class QPushButton;
class QWidget;

namespace orvik::manager {

// The files, in the order they are searched, as the settings keep them.
QStringList knownListFiles();
void setKnownListFiles(const QStringList& files);

// The images an action looks an image up in: the chosen lists, then the
// built-in one. Nothing, once the person has been told which list cannot be
// used and why, when one cannot.
std::optional<std::vector<backup::KnownImage>> knownImagesFor(QWidget* parent);

// Add… and Remove over the chosen lists; each change is kept at once. A
// list is read when it is added, so one that cannot be used is refused then,
// with why.
class KnownListsDialog : public QDialog {
    Q_OBJECT

public:
    explicit KnownListsDialog(QWidget* parent = nullptr);

    // Adds the file as the Add… button does once a file is chosen.
    void addList(const QString& file);

private:
    void addChosenList();
    void removeSelected();
    void keep();

    QListWidget* lists_;
    QPushButton* remove_;
};

}  // namespace orvik::manager
