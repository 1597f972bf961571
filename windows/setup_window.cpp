// The set-up window and the desktop check.
#include "setup_window.h"

#include "caption_frame.h"
#include "last_name_file.h"
#include "pictures.h"
#include "point_pool.h"
#include "program.h"
#include "shell.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

namespace {
// Takes the player's name and three ratings, keeps the ratings within one shared pool of points
// and starts the game with them. Building the window ends in its load step, which checks the
// desktop size and offers the last saved name. Each slider change goes to sharePool, which either
// updates the points label or moves sliders back. The start button refuses an empty name,
// otherwise hides this window and shows the main one, which reads setup() from the controls. Both
// ways of closing share one flag, so that the program is told of the unloading once.
const QString lastFile = QStringLiteral("last");
} // namespace

void CheckDesktop(QWidget* owner) {
    const QSize desktop = Shell::current().desktopSize();
    // Either side being too small is enough: 800x600 passes, 1024x599 does not.
    if (desktop.width() < 800 || desktop.height() < 600) {
        Shell::current().messageBox(
            owner,
            QStringLiteral(
                "The desktop size has to be at least 800x600 for Swooncraft to work properly"),
            QStringLiteral("Swooncraft"), MessageIcon::None);
        Shell::current().endProgram();
    }
}

// The order matters: the controls are connected only after the sliders have their start values, so
// setting those does not run sharePool, and Form_Load comes last because it writes into the name
// box.
Form2::Form2()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Swooncraft"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(420, 452);
    setAutoFillBackground(true);

    new DesignPicture(this, QStringLiteral("Picture1"), QStringLiteral(":/design/setup_title.png"),
                      QRect(0, 0, 420, 90));

    buildNameBox();
    buildRatings();
    buildFooter();
    connectControls();

    Program::get().windowLoaded(this);
    // The window's half size is taken from the screen's centre. On a 1920x1080 screen at the
    // origin that is (959, 539) minus (209, 225), so the top left corner lands at (750, 314).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    Form_Load();
}

void Form2::buildNameBox() {
    auto* frame1 = new CaptionFrame(QStringLiteral("Please enter your name"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(10, 96, 400, 58);
    name_txt = new QLineEdit(frame1);
    name_txt->setObjectName(QStringLiteral("name_txt"));
    name_txt->setGeometry(10, 24, 380, 24);
    // The box takes no more characters than the length of the record the name is saved in.
    name_txt->setMaxLength(LastNameFile::recordLength);
}

// The three sliders, each between its two pictures, below the plea for honesty.
void Form2::buildRatings() {
    auto* frame2 = new CaptionFrame(QStringLiteral("How would you rate your self"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(10, 160, 400, 244);
    auto* label4 = new QLabel(
        QStringLiteral("Remember, the more looks you have the more impact you make on her, the "
                       "more brains you have, the more money you make and the more luck on your "
                       "side, the better your chances, BUT be honest!"),
        frame2);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setGeometry(10, 22, 380, 56);
    label4->setWordWrap(true);

    struct Row {
        const char* label;
        const char* labelText;
        const char* slider;
        const char* tip;
    };
    // The order of the rows is the order in which the sliders are handed to looks_sld, smart_sld
    // and luck_sld after the loop, so a row cannot be moved on its own.
    const Row rows[] = {
        {"Label1", "How good looking are you?", "looks_sld",
         "Rate how good looking you think you are from 1 to 100"},
        {"Label2", "How smart are you?", "smart_sld",
         "Rate how smart you think you are from 1 to 100"},
        {"Label3", "How lucky are you?", "luck_sld",
         "Rate how lucky you think you are from 1 to 100"},
    };
    QSlider* sliders[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 82, 136 and 190. Each is 48 pixels high, an 18 pixel caption over a 30
        // pixel slider, so the last ends at 238, inside the frame's 244.
        const int y = 82 + i * 54;
        auto* caption = new QLabel(QString::fromLatin1(rows[i].labelText), frame2);
        caption->setObjectName(QString::fromLatin1(rows[i].label));
        caption->setGeometry(52, y, 296, 18);
        auto* slider = new QSlider(Qt::Horizontal, frame2);
        slider->setObjectName(QString::fromLatin1(rows[i].slider));
        slider->setToolTip(QString::fromLatin1(rows[i].tip));
        slider->setGeometry(52, y + 18, 296, 30);
        slider->setRange(0, 100);
        // Three times 50 uses up the 150 points, which is why the label starts with none left.
        slider->setValue(50);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setTickInterval(10);
        slider->setTickPosition(QSlider::TicksBelow);
        sliders[i] = slider;
        // Two pictures to a row, odd numbers on the left and even on the right: the first row has
        // Image1 and Image2, the last Image5 and Image6.
        new DesignPicture(frame2, QStringLiteral("Image%1").arg(2 * i + 1),
                          QStringLiteral(":/design/setup_deco%1.png").arg(2 * i + 1),
                          QRect(10, y + 12, 32, 32));
        new DesignPicture(frame2, QStringLiteral("Image%1").arg(2 * i + 2),
                          QStringLiteral(":/design/setup_deco%1.png").arg(2 * i + 2),
                          QRect(358, y + 12, 32, 32));
    }
    looks_sld = sliders[0];
    smart_sld = sliders[1];
    luck_sld = sliders[2];
}

void Form2::buildFooter() {
    points = new QLabel(QStringLiteral("Points Left :0"), this);
    points->setObjectName(QStringLiteral("points"));
    points->setToolTip(QStringLiteral("Points left for allocation"));
    points->setGeometry(12, 414, 200, 26);

    Command1 = new QPushButton(QStringLiteral(" START >"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(300, 410, 110, 32);
    Command1->setDefault(true);
}

void Form2::connectControls() {
    // Each call continues from the control that ended the one before, so the four calls form a
    // single chain from the name box to the button.
    setTabOrder(name_txt, looks_sld);
    setTabOrder(looks_sld, smart_sld);
    setTabOrder(smart_sld, luck_sld);
    setTabOrder(luck_sld, Command1);

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    // Enter presses a default button only inside a QDialog. This window is a plain QWidget, so
    // Return in the name box needs its own connection.
    connect(name_txt, &QLineEdit::returnPressed, this, &Form2::Command1_Click);
    // valueChanged reports keyboard, mouse and setValue alike, so sharePool also hears its own
    // corrections and has to tell them apart.
    connect(looks_sld, &QSlider::valueChanged, this, &Form2::looks_sld_Scroll);
    connect(smart_sld, &QSlider::valueChanged, this, &Form2::smart_sld_Scroll);
    connect(luck_sld, &QSlider::valueChanged, this, &Form2::luck_sld_Scroll);
}

void Form2::Form_Load() {
    points_left = 0;
    CheckDesktop(this);
    // A file that cannot be opened or read simply offers no name.
    last_name = LastNameFile::read(lastFile);
    offerLastName();
}

void Form2::offerLastName() {
    const QString offered = LastNameFile::offer(last_name);
    name_txt->setText(offered);
    // The whole name is selected, so typing replaces it and Enter accepts it. An empty offer
    // selects nothing.
    name_txt->setSelection(0, static_cast<int>(offered.size()));
}

// Runs at every show and puts last_name back in the box, replacing whatever text stood there.
void Form2::Form_Activate() {
    offerLastName();
}

void Form2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
    name_txt->setFocus();
}

// Reads the controls directly, so it also works while the window is hidden. The values are
// positional: name, looks, smart, luck.
PlayerSetup Form2::setup() const {
    return {name_txt->text(), looks_sld->value(), smart_sld->value(), luck_sld->value()};
}

void Form2::focusNameBox() {
    activateWindow();
    name_txt->setFocus();
}

void Form2::Command1_Click() {
    if (name_txt->text().isEmpty()) {
        Shell::current().messageBox(this, QStringLiteral("Please Enter Your Name !!"),
                                    QStringLiteral("Swooncraft"), MessageIcon::None);
        name_txt->setFocus();
        return;
    }
    hide();
    destroy(); // the window and its backing store go; the controls stay, for Play Again
    // This window must still exist here, because a new game loaded by this call takes its name and
    // ratings from setup().
    Program::get().showForm1();
    // Activated, the main window puts the focus on its first control.
    Program::get().mainWindow()->activateWindow();
    // Kept in memory as well as in the file, since offerLastName reads last_name and not the file.
    last_name = LastNameFile::record(name_txt->text());
    // A name that cannot be saved is simply not offered next time; the old one stays whole.
    static_cast<void>(LastNameFile::write(lastFile, name_txt->text()));
}

void Form2::looks_sld_Scroll() {
    sharePool(Slider::looks);
}
void Form2::smart_sld_Scroll() {
    sharePool(Slider::smart);
}
void Form2::luck_sld_Scroll() {
    sharePool(Slider::luck);
}

void Form2::sharePool(Slider moved) {
    if (correcting_)
        return; // the corrections below are no moves of the player
    // Indexed by the Slider value below, so the order here has to match that enumeration, as does
    // the order of the values passed to sliderMoved.
    QSlider* const sliders[] = {looks_sld, smart_sld, luck_sld};
    const PoolMove move =
        sliderMoved({looks_sld->value(), smart_sld->value(), luck_sld->value()}, moved);
    points_left = move.points_left;
    // An overdrawn move leaves the label's text as it is; only the sliders are corrected.
    if (!move.overdrawn) {
        points->setText(QStringLiteral("Points Left:%1").arg(points_left));
        return;
    }
    // setValue emits valueChanged before it returns, so each correction calls sharePool again from
    // inside this loop. The flag makes those nested calls return at once.
    correcting_ = true;
    for (Slider s : move.corrected)
        sliders[static_cast<int>(s)]->setValue(move.values[static_cast<std::size_t>(s)]);
    correcting_ = false;
}

void Form2::unload() {
    if (unloading_)
        return;
    // Set before close(), so that closeEvent does not report the window a second time. close()
    // stays last because the window is deleted on close.
    unloading_ = true;
    Program::get().windowUnloaded(this);
    close();
}

// A close from the title bar arrives here without unload() and is reported here; one started by
// unload() has been reported already.
void Form2::closeEvent(QCloseEvent* event) {
    if (!unloading_) {
        unloading_ = true;
        Program::get().windowUnloaded(this);
    }
    event->accept();
}
