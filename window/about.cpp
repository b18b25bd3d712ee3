/*
 * Builds the whole About dialog in its constructor: a fixed-width group of labels above a Close
 * button. Widgets and layouts get a parent, so Qt's object tree deletes them along with the
 * dialog.
 */
#include "window/about.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

About::About(QWidget* parent) : QDialog(parent)
{
    mainLayout = new QVBoxLayout(this);
    setWindowTitle(tr("About"));

    groupBox = new QGroupBox(tr("Orvik Driver Series"), this);
    groupBox->setFixedWidth(400);
    groupLayout = new QVBoxLayout(groupBox);

    nameLabel = new QLabel(tr("Orvik Cart Driver"), groupBox);
    groupLayout->addWidget(nameLabel);
    noticeLabel = new QLabel(QStringLiteral("Copyright (C) 2026 The Orvik Cart Driver developers"), groupBox);
    groupLayout->addWidget(noticeLabel);
    webLabel = new QLabel(tr("Web site: <a href=\"https://orvik-cart-driver.example.org/\">"
                             "https://orvik-cart-driver.example.org/</a>"),
                          groupBox);
    // Without this a click on the link would only emit linkActivated and open nothing.
    webLabel->setOpenExternalLinks(true);
    groupLayout->addWidget(webLabel);
    descriptionLabel = new QLabel(tr("This program and device, called set, enables to:\n"
                                     "- make game backups from owned cartridges and play them on PC,\n"
                                     "- test written by yourself games directly on console \n"
                                     "  (rewritable cartridge required).\n"),
                                  groupBox);
    // The group's width is fixed: the description wraps inside it rather than being cut off.
    descriptionLabel->setWordWrap(true);
    groupLayout->addWidget(descriptionLabel);

    mainLayout->addWidget(groupBox);
    closeButton = new QPushButton(tr("Close"), this);
    mainLayout->addWidget(closeButton);

    // Closing also ends a modal exec. The dialog is merely hidden, since delete-on-close is not
    // set, so a caller may keep it on its stack.
    connect(closeButton, SIGNAL(clicked ()), this, SLOT(close ()));
}
