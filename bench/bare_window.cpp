// The yardstick for the window's start: a bare Qt 5 Widgets program showing one
// window with a text view, a progress bar and a button.
#include <QApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* columns = new QHBoxLayout(&window);
    auto* left = new QVBoxLayout;
    left->addWidget(new QTextEdit(&window));
    left->addWidget(new QProgressBar(&window));
    columns->addLayout(left);
    columns->addWidget(new QPushButton(QStringLiteral("Detect"), &window));
    window.show();
    return application.exec();
}
