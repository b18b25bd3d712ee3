// The About dialog: product, notice, web site and what the set is for.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

class About : public QDialog {
    Q_OBJECT

public:
    explicit About(QWidget* parent = nullptr);

private:
    QPushButton* closeButton;
    QVBoxLayout* mainLayout;
    QGroupBox* groupBox;
    QLabel* nameLabel;
    QLabel* noticeLabel;
    QLabel* descriptionLabel;
    QLabel* webLabel;
    QVBoxLayout* groupLayout;
};
