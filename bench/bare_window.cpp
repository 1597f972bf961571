// The anchor of the start-up benchmark: a bare Qt Widgets window with a menu, a label and a button.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("E&xit"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* label = new QLabel(QStringLiteral("Waiting"), central);
    auto* button = new QPushButton(QStringLiteral("Press"), central);
    QObject::connect(button, &QPushButton::clicked, label,
                     [label] { label->setText(QStringLiteral("Pressed")); });
    layout->addWidget(label);
    layout->addWidget(button);
    window.setCentralWidget(central);
    window.show();
    return QApplication::exec();
}
