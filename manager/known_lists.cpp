/*
 * Keeps an ordered list of file paths in the settings and lets the person edit it. In the dialog
 * the list widget itself holds the current state: each addition or removal changes the widget
 * first, then keep() writes all its rows back. knownImagesFor() reads the settings and the files
 * anew on each call, so a change counts from the next call on.
 */
#include "manager/known_lists.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "backup/known_list_file.h"

namespace orvik::manager {

namespace {

const QString kKey = QStringLiteral("knownLists");

}  // namespace

QStringList knownListFiles()
{
    // QSettings without arguments finds its place by the application's organization and name, so
    // both must be set before this is called. A missing key gives an empty list.
    return QSettings().value(kKey).toStringList();
}

void setKnownListFiles(const QStringList& files)
{
    QSettings settings;
    settings.setValue(kKey, files);
    // Writes the change out now, not at some later moment.
    settings.sync();
}

std::optional<std::vector<backup::KnownImage>> knownImagesFor(QWidget* parent)
{
    QString why;
    // A list that was readable when added may have been moved or changed since, so this can still
    // fail. An empty result means the person has already been warned, and the caller need only
    // stop.
    auto known = backup::known_images_from(knownListFiles(), why);
    if (!known)
        QMessageBox::warning(parent, KnownListsDialog::tr("List of known images"),
                             KnownListsDialog::tr("A list of known images cannot be used: %1\n\nRemove it or "
                                                  "choose another in File > Lists of known images….")
                                 .arg(QDir::toNativeSeparators(why)));
    return known;
}

KnownListsDialog::KnownListsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Lists of known images"));
    auto* column = new QVBoxLayout(this);
    auto* note = new QLabel(tr("Backups are verified and named with these lists first, in this order, then with "
                               "the built-in list. A list may be a Logiqx XML or ClrMamePro DAT (as No-Intro "
                               "publishes them), a MAME software list, a zip holding one, or the tool's own "
                               "tab-separated format."),
                            this);
    note->setWordWrap(true);
    column->addWidget(note);
    lists_ = new QListWidget(this);
    lists_->setAccessibleName(tr("Lists of known images"));
    for (const QString& file : knownListFiles())
        lists_->addItem(QDir::toNativeSeparators(file));
    column->addWidget(lists_, 1);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(tr("&Add…"), this);
    add->setAccessibleName(tr("Add"));
    remove_ = new QPushButton(tr("&Remove"), this);
    remove_->setAccessibleName(tr("Remove"));
    buttons->addWidget(add);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    column->addWidget(close);

    connect(add, &QPushButton::clicked, this, &KnownListsDialog::addChosenList);
    connect(remove_, &QPushButton::clicked, this, &KnownListsDialog::removeSelected);
    // Changes are kept as they are made, so Close has nothing to discard and accepts.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::accept);
    connect(lists_, &QListWidget::itemSelectionChanged, this,
            [this] { remove_->setEnabled(!lists_->selectedItems().isEmpty()); });
    // Nothing is selected yet, and the handler above runs only once the selection changes.
    remove_->setEnabled(false);
}

void KnownListsDialog::addChosenList()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Add a list of known images"), QDir::homePath(),
        tr("Lists of known images (*.dat *.xml *.zip *.tsv);;All files (*)"));
    if (!file.isEmpty())
        addList(file);
}

void KnownListsDialog::addList(const QString& file)
{
    const QString shown = QDir::toNativeSeparators(file);
    // Compares the paths as shown, letter for letter: the same file reached by another path counts
    // as a new list. A repeat is ignored without a message.
    if (!lists_->findItems(shown, Qt::MatchExactly).isEmpty())
        return;
    QString why;
    // Read only to see whether it can be used; the images are not kept.
    const auto images = backup::read_known_list_file(file, why);
    if (!images) {
        QMessageBox::warning(this, tr("Add a list of known images"),
                             tr("%1 cannot be used as a list of known images: %2").arg(shown, why));
        return;
    }
    // Goes to the end, so it is searched after the lists already chosen. It must be in the widget
    // before keep() reads the rows.
    lists_->addItem(shown);
    keep();
}

void KnownListsDialog::removeSelected()
{
    // Deleting an item also takes it out of the widget, so keep() sees only the rows left.
    qDeleteAll(lists_->selectedItems());
    keep();
}

void KnownListsDialog::keep()
{
    QStringList files;
    // Undoes the native form used for display: on Windows "C:\a.dat" is stored as "C:/a.dat". Row
    // order becomes search order.
    for (int i = 0; i < lists_->count(); ++i)
        files << QDir::fromNativeSeparators(lists_->item(i)->text());
    setKnownListFiles(files);
}

}  // namespace orvik::manager
