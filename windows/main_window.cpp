// The main window: controls at their places, the menus, and the handlers that call the rules.
#include "main_window.h"

#include "about_box.h"
#include "caption_frame.h"
#include "colour_button.h"
#include "folder_pictures.h"
#include "fonts.h"
#include "guide_setting_file.h"
#include "guide_window.h"
#include "line_break.h"
#include "main_window_places.h"
#include "pictures.h"
#include "popups.h"
#include "program.h"
#include "setup_window.h"
#include "shell.h"
#include "side_window.h"
#include "sound.h"
#include "stat_bar.h"
#include "tab_stops.h"
#include "top20_window.h"
#include "web_page.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindowStateChangeEvent>

namespace {
QColor colour(int r, int g, int b) {
    return {r, g, b};
}

// Colours go into the palette: a style sheet would cost a fresh picture at every paint.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& c) {
    QPalette p = widget->palette();
    p.setColor(role, c);
    widget->setPalette(p);
}

void setBackground(QWidget* widget, const QColor& c) {
    setColour(widget, QPalette::Window, c);
    widget->setAutoFillBackground(true);
}

template <class W> W* placed(W* widget, const QString& name) {
    widget->setObjectName(name);
    widget->setGeometry(placeOf(name));
    return widget;
}

QLabel* panel(QWidget* parent, const QString& name, const QColor& background) {
    auto* p = placed(new PictureBox(parent), name);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    setBackground(p, background);
    return p;
}
// A list box always keeps its chosen row: the player moves the choice but cannot take it away
// (Ctrl with a click or the space bar, or a drag off the rows, would), so the execute button
// never carries out a row that is no longer highlighted.
class ChoiceList final : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        const QItemSelectionModel::SelectionFlags flags =
            QListWidget::selectionCommand(index, event);
        if (!index.isValid() || flags.testFlag(QItemSelectionModel::Deselect))
            return QItemSelectionModel::NoUpdate;
        return flags;
    }
};

// The help address: a bare file name is the page that ships in the game folder.
QString helpAddress() {
    const QString configured = QStringLiteral(SWOON_HELP_URL);
    if (QUrl(configured).scheme().size() > 1)
        return configured;
    return QUrl::fromLocalFile(QDir(Shell::current().programFolder()).filePath(configured))
        .toString();
}
} // namespace

Form1::Form1()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      game_(Program::get().g, *this, Program::get().dice()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Swooncraft"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    Program::get().windowLoaded(this);
    // The load step: the first game of every main window has a new woman.
    game_.Form_Load(setup());
}

Form1::~Form1() {
    if (!unloading_)
        Program::get().windowUnloaded(this);
}

void Form1::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(7425 / 15, 7335 / 15);
    setCentralWidget(client);
    buildActionButtons(client);
    buildPanels(client);
    buildHearts(client);
    buildDialogueAndList(client);
    buildStatBars(client);
    for (std::size_t i = 1; i <= 5; ++i)
        Command[i]->installEventFilter(this); // Enter presses them
    txtUrl = new QLineEdit(helpAddress(), client);
    txtUrl->setObjectName(QStringLiteral("txtUrl"));
    txtUrl->hide();
    client->installEventFilter(this); // until its first paint
}

void Form1::buildActionButtons(QWidget* client) {
    placed(new CaptionFrame(client), QStringLiteral("Frame2"));
    struct Action {
        int index;
        const char* caption;
        const char* picture;
        const char* tip;
    };
    const Action actions[] = {
        {2, "Call Her", "phone", "Call Her and smooth talk her"},
        {1, "Buy A Gift", "present", "Get her a Gift"},
        {3, "Take Her Out", "wine", "Take her out on a date"},
        {4, "Go to Work", "car",
         "Go to the employment agency to look for Work. Your LUCK will determine the job "
         "availability."},
        {5, "Go Shopping", "bag",
         "Go Shopping for stuff. The things you buy will improve your LOOKS, BRAINS  OR LUCK"},
    };
    for (const Action& a : actions) {
        auto* button = placed(new QToolButton(client), QStringLiteral("Command%1").arg(a.index));
        button->setText(QString::fromLatin1(a.caption));
        button->setToolTip(QString::fromLatin1(a.tip));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(gameFont(QStringLiteral("MS Sans Serif"), 7.5));
        QIcon icon(QStringLiteral(":/design/%1.png").arg(QString::fromLatin1(a.picture)));
        if (a.index == 3)
            icon.addFile(QStringLiteral(":/design/wine_grey.png"), QSize(), QIcon::Disabled);
        button->setIcon(icon);
        button->setIconSize(a.index <= 2 ? QSize(40, 32) : QSize(48, 44));
        Command[static_cast<std::size_t>(a.index)] = button;
    }
    Command[3]->setEnabled(false);
    connect(Command[1], &QToolButton::clicked, this, [this] { game_.Command1_Click(); });
    connect(Command[2], &QToolButton::clicked, this, [this] { game_.Command2_Click(); });
    connect(Command[3], &QToolButton::clicked, this, [this] { game_.Command3_Click(); });
    connect(Command[4], &QToolButton::clicked, this, [this] { game_.Command4_Click(); });
    connect(Command[5], &QToolButton::clicked, this, [this] { game_.Command5_Click(); });
}

// The day and the bank balance on their coloured panels, and her face.
void Form1::buildPanels(QWidget* client) {
    panel(client, QStringLiteral("days_panel"), colour(192, 192, 255));
    days_lbl = placed(new QLabel(QStringLiteral("Day 1"), client), QStringLiteral("days_lbl"));
    days_lbl->setFont(gameFont(QStringLiteral("Arial Black"), 24, true));
    days_lbl->setAlignment(Qt::AlignCenter);
    setColour(days_lbl, QPalette::WindowText, colour(64, 64, 64));
    setBackground(days_lbl, colour(192, 192, 255));
    days_lbl->setToolTip(QStringLiteral("Total number of days"));

    panel(client, QStringLiteral("money_panel"), colour(192, 255, 192));
    money_lbl = placed(new QLabel(QStringLiteral("Bank Balance: $50"), client),
                       QStringLiteral("money_lbl"));
    money_lbl->setFont(gameFont(QStringLiteral("Arial"), 14.25));
    money_lbl->setAlignment(Qt::AlignCenter);
    setColour(money_lbl, QPalette::WindowText, Qt::black);
    setBackground(money_lbl, colour(192, 255, 192));
    money_lbl->setToolTip(QStringLiteral("Amount of money you have"));

    Picture7 = placed(new PictureBox(client), QStringLiteral("Picture7"));
    Picture7->setFrameShape(QFrame::Box);
    Picture7->setScaledContents(true);
}

// The heart column: its places count from inside its border, which nothing paints over.
void Form1::buildHearts(QWidget* client) {
    auto* picture1 = placed(new PictureBox(client), QStringLiteral("Picture1"));
    picture1->setFrameShape(QFrame::Box);
    setBackground(picture1, Qt::white);
    picture1->setToolTip(QStringLiteral("Heart Bar"));
    const QPoint inside(picture1->frameWidth(), picture1->frameWidth());

    heart_rate = new QLabel(QStringLiteral("0"), picture1);
    heart_rate->setObjectName(QStringLiteral("heart_rate"));
    heart_rate->setGeometry(placeOf(u"heart_rate").translated(inside));
    heart_rate->setFont(gameFont(QStringLiteral("MS Sans Serif"), 7, true));
    heart_rate->setAlignment(Qt::AlignCenter);
    setColour(heart_rate, QPalette::WindowText, colour(192, 0, 0));
    setBackground(heart_rate, Qt::white);

    const QPixmap heartPicture(QStringLiteral(":/design/heart.png"));
    const QRect lowest = placeOf(u"heart0").translated(inside);
    for (int i = 0; i < 21; ++i) {
        auto* h = new PictureBox(picture1);
        h->setObjectName(QStringLiteral("heart%1").arg(i));
        h->setGeometry(lowest.translated(0, -240 * i / 15));
        h->setPixmap(heartPicture);
        h->setScaledContents(true);
        h->hide();
        heart[static_cast<std::size_t>(i)] = h;
    }
}

void Form1::buildDialogueAndList(QWidget* client) {
    Talk = placed(new QPlainTextEdit(client), QStringLiteral("Talk"));
    Talk->setFont(gameFont(QStringLiteral("Arial"), 9, true));
    Talk->setReadOnly(true);
    setColour(Talk, QPalette::Base, Qt::white);
    Talk->setToolTip(QStringLiteral("Dialog window"));

    Frame1 = placed(new CaptionFrame(client), QStringLiteral("Frame1"));
    Do_List = placed(new ChoiceList(Frame1), QStringLiteral("Do_List"));
    Do_List->setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Do_List->setItemDelegate(new TabStopDelegate(Do_List));
    Do_List->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of one font: the list measures one row, not each at every paint.
    Do_List->setUniformItemSizes(true);
    Do_List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setListRed(false);
    connectRowClick();

    ask_out_cmd = placed(new QPushButton(QStringLiteral("Do you want to go out sometime?"), Frame1),
                         QStringLiteral("ask_out_cmd"));
    ask_out_cmd->setFont(gameFont(QStringLiteral("Arial"), 8.25, true));
    ask_out_cmd->setToolTip(QStringLiteral("Click to ask her out."));
    ask_out_cmd->hide();
    ask_out_cmd->installEventFilter(this);
    connect(ask_out_cmd, &QPushButton::clicked, this, [this] { game_.ask_out_cmd_Click(); });

    cmd_ok = placed(new ColourButton(QStringLiteral("GO"), Frame1), QStringLiteral("cmd_ok"));
    cmd_ok->setFont(gameFont(QStringLiteral("Arial"), 9, true));
    setColour(cmd_ok, QPalette::Button, colour(192, 192, 255));
    cmd_ok->hide();
    cmd_ok->installEventFilter(this);
    connect(cmd_ok, &QPushButton::clicked, this, [this] { game_.cmd_ok_Click(); });
}

// The bottom panel: the money spent on her and the three stats between their pictures.
void Form1::buildStatBars(QWidget* client) {
    auto* frame3 = placed(new CaptionFrame(client), QStringLiteral("Frame3"));
    auto* frame4 = placed(new CaptionFrame(frame3), QStringLiteral("Frame4"));
    frame4->setToolTip(QStringLiteral("The less you spend the higher your score is!"));
    auto* label5 = placed(new QLabel(QStringLiteral("Total Money spent on her"), frame4),
                          QStringLiteral("Label5"));
    label5->setFont(gameFont(QStringLiteral("Arial"), 9, true));
    setColour(label5, QPalette::WindowText, Qt::black);
    moneyspent_lbl =
        placed(new QLabel(QStringLiteral("$0"), frame4), QStringLiteral("moneyspent_lbl"));
    moneyspent_lbl->setFont(gameFont(QStringLiteral("Arial"), 15.75, true));
    moneyspent_lbl->setAlignment(Qt::AlignCenter);
    setColour(moneyspent_lbl, QPalette::WindowText, colour(0, 128, 0));

    struct Bar {
        QProgressBar** bar;
        const char* name;
        QColor fill;
    };
    const Bar bars[] = {{&looksSTAT, "looksSTAT", colour(0, 0, 255)},
                        {&brainsSTAT, "brainsSTAT", colour(255, 128, 0)},
                        {&luckSTAT, "luckSTAT", colour(0, 192, 0)}};
    for (const Bar& b : bars) {
        auto* bar = placed(new StatBar(b.fill, frame3), QString::fromLatin1(b.name));
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        *b.bar = bar;
    }
    // Beside each bar: the least of the stat at the left, the most at the right.
    const std::pair<const char*, const char*> pictures[] = {
        {"Image2", "goofy"},   {"Image1", "cool"},      {"Image3", "bulb_off"},
        {"Image4", "bulb_on"}, {"Image6", "black_cat"}, {"Image5", "clover"},
    };
    for (const auto& [name, file] : pictures)
        pictureLabel(frame3, QString::fromLatin1(name),
                     QStringLiteral(":/design/%1.png").arg(QString::fromLatin1(file)),
                     placeOf(QString::fromLatin1(name)));
}

void Form1::connectRowClick() {
    // The row click runs at every change of the chosen row, by the mouse or by the keys, and at
    // a click on the row that is chosen already.
    connect(Do_List, &QListWidget::itemSelectionChanged, this, [this] {
        pressChangedRow_ = true;
        if (const int row = selectedRow(); row >= 0)
            game_.Do_List_Click(row);
    });
    connect(Do_List, &QListWidget::itemClicked, this, [this] {
        if (const int row = selectedRow(); row >= 0 && !pressChangedRow_)
            game_.Do_List_Click(row);
    });
    Do_List->viewport()->installEventFilter(this);
}

void Form1::buildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       void (Form1::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("ngame"));
    item(file, "newgame", QStringLiteral("Start &New Game"), &Form1::newgame_Click);
    item(file, "rstart", QStringLiteral("&Play Again"), &Form1::rstart_Click);
    file->addSeparator()->setObjectName(QStringLiteral("bl"));
    item(file, "exit", QStringLiteral("&Exit"), &Form1::exit_Click);

    QAction* hscores = bar->addAction(QStringLiteral("&Top 20 DAMSELLA getters"));
    hscores->setObjectName(QStringLiteral("hscores"));
    connect(hscores, &QAction::triggered, this, &Form1::hscores_Click);

    QMenu* snds = bar->addMenu(QStringLiteral("&Sounds"));
    snds->setObjectName(QStringLiteral("snds"));
    sndenable = item(snds, "sndenable", QStringLiteral("Enabled"), &Form1::sndenable_Click);
    sndenable->setCheckable(true);
    sndenable->setChecked(true);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("help"));
    item(help, "qsg", QStringLiteral("Quick Start Guide"), &Form1::qsg_Click);
    item(help, "onlinehelp", QStringLiteral("Online Help"), &Form1::onlinehelp_Click);
    help->addSeparator()->setObjectName(QStringLiteral("dash"));
    item(help, "about", QStringLiteral("About"), &Form1::about_Click);
}

PlayerSetup Form1::setup() const {
    return Program::get().setup();
}

// ---- Screen -------------------------------------------------------------------------------

void Form1::setLabel(Label which, const QString& text) {
    QLabel* label = which == Label::days_lbl    ? days_lbl
                    : which == Label::money_lbl ? money_lbl
                                                : moneyspent_lbl;
    label->setText(text);
}

void Form1::setStats(int looks, int brains, int luck) {
    // The bars show 0 to 100; the brains bar can be handed up to 110 after shopping.
    looksSTAT->setValue(qBound(0, looks, 100));
    brainsSTAT->setValue(qBound(0, brains, 100));
    luckSTAT->setValue(qBound(0, luck, 100));
}

void Form1::setHearts(int shown, const QString& number) {
    for (int i = 0; i < 21; ++i)
        heart[static_cast<std::size_t>(i)]->setVisible(i < shown);
    heart_rate->setText(number);
}

void Form1::setFace(const QString& fileName, const QString& toolTip) {
    // A face that cannot be read leaves the picture box empty; the game goes on.
    Picture7->setPixmap(folderPicture(QDir(Shell::current().programFolder()).filePath(fileName)));
    Picture7->setToolTip(toolTip);
}

void Form1::setTalk(const QString& text) {
    // Lines are joined by CR LF; the box breaks its lines at the LF alone.
    QString shown = text;
    shown.replace(crlf, QStringLiteral("\n"));
    Talk->setPlainText(shown);
    // The newest line is the one to read: the box shows the end of its text, that line whole.
    Talk->moveCursor(QTextCursor::End);
    Talk->ensureCursorVisible();
}

void Form1::setListTitle(const QString& title) {
    Frame1->setTitle(title);
}

void Form1::setListRows(const QStringList& rows) {
    // Filling the list is no choice of the player's: no row click.
    const QSignalBlocker quiet(Do_List);
    Do_List->clear();
    Do_List->addItems(rows);
    // Laid out now, scroll bar included, so that the press ends in a single paint.
    Do_List->doItemsLayout();
    if (rows.isEmpty() && focusWidget() == Do_List)
        giveFocusBack(nullptr);
}

int Form1::selectedRow() const {
    const QModelIndexList rows = Do_List->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Form1::setListToolTip(const QString& tip) {
    Do_List->setToolTip(tip);
}

void Form1::setListRed(bool red) {
    setColour(Do_List, QPalette::Base, red ? colour(255, 0, 0) : colour(255, 255, 255));
}

void Form1::setExecuteCaption(const QString& caption) {
    cmd_ok->setText(caption);
}
void Form1::setExecuteVisible(bool visible) {
    visible ? cmd_ok->show() : hideButton(cmd_ok);
}
void Form1::setAskOutVisible(bool visible) {
    visible ? ask_out_cmd->show() : hideButton(ask_out_cmd);
}
void Form1::setTakeHerOutEnabled(bool enabled) {
    Command[3]->setEnabled(enabled);
}
void Form1::setSoundsChecked(bool checked) {
    sndenable->setChecked(checked);
}

void Form1::setWinLabel(WinLabel which, const QString& text) {
    ::setWinLabel(which, text);
}

void Form1::showPopup(Popup which, const std::optional<QString>& text) {
    Program::get().ShowPopup(loadPopup(which), text);
}

// Once the window is on the screen, the speakers are opened and their device made ready, a step
// at a time when the game is idle, so that neither the first paint nor the first sound waits
// for them. A sound asked for before then opens them itself.
void Form1::prepareSpeakers() {
    QTimer::singleShot(0, this, [this] {
        static_cast<void>(SoundOutput::current());
        QTimer::singleShot(0, this, [] { SoundOutput::current().prepare(); });
    });
}

void Form1::playSound(const QString& fileName, bool waitForEnd) {
    const QString path =
        QDir(Shell::current().programFolder()).filePath(QStringLiteral("sounds/") + fileName);
    // What the rules have shown so far must be on the screen before the game holds.
    if (waitForEnd)
        repaint();
    SoundOutput::current().play(path, waitForEnd);
}

// ---- Menus --------------------------------------------------------------------------------

void Form1::newgame_Click() {
    Program::get().startOver();
}

void Form1::rstart_Click() {
    game_.rstart_Click(setup());
}

void Form1::exit_Click() {
    Shell::current().endProgram();
}

void Form1::hscores_Click() {
    Program::get().ShowPopup(Program::get().load<Form5>());
}

void Form1::sndenable_Click() {
    // The menu has turned the mark over already; the rules look at the mark it had.
    game_.sndenable_Click(!sndenable->isChecked());
}

void Form1::qsg_Click() {
    tute_frm* guide = Program::get().load<tute_frm>();
    guide->besideMain = true;
    guide->show();
    guide->dont_show_chk->hide();
}

void Form1::onlinehelp_Click() {
    OpenWebPage(txtUrl->text(), this);
}

void Form1::about_Click() {
    Program::get().ShowPopup(Program::get().load<Form13>());
}

// ---- Window events ------------------------------------------------------------------------

void Form1::Form_Activate() {
    const bool guideDue =
        game_.guideDueAtStart([] { return GuideSettingFile::read(QStringLiteral("tuteshow")); });
    if (guideDue)
        Program::get().ShowPopup(Program::get().load<tute_frm>());
}

void Form1::Form_Resize() {
    CheckDesktop(this);
}

void Form1::Form_Unload() {
    // The side windows belong to the game that goes with this window, the guide included.
    Program::get().unloadSideWindows();
    if (Form2* form2 = Program::get().form2())
        form2->unload();
}

void Form1::unload() {
    if (unloading_)
        return;
    close();
}

void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !unloading_) {
        Form_Activate();
        // Disabled, it takes no keys: a click on it hands them to the window on top of it.
        if (!isFormEnabled())
            QMetaObject::invokeMethod(
                this, [] { Program::get().activateTopWindow(); }, Qt::QueuedConnection);
    }
    // Minimising and restoring change the window's size too, though no resize event says so.
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if ((before ^ windowState()).testFlag(Qt::WindowMinimized))
            Form_Resize();
    }
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Form1::closeEvent(QCloseEvent* event) {
    // While a side window holds the game the main window takes no input, its close box, Alt+F4
    // and the window manager's close included; the game's own closes still go through.
    if (event->spontaneous() && !isFormEnabled()) {
        event->ignore();
        return;
    }
    if (!unloading_) {
        unloading_ = true;
        Form_Unload();
        Program::get().windowUnloaded(this);
    }
    event->accept();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        centralWidget()->removeEventFilter(this); // only its first paint is wanted
        prepareSpeakers();
    }
    // Enter presses the button that has the focus, as the space bar does.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (!key->isAutoRepeat())
                button->click();
            return true;
        }
    }
    // A press starts a new click: it is a row click of its own unless the press moves the choice.
    if (watched == Do_List->viewport() && event->type() == QEvent::MouseButtonPress)
        pressChangedRow_ = false;
    if (watched == ask_out_cmd) {
        if (event->type() == QEvent::MouseButtonPress)
            game_.ask_out_cmd_MouseDown();
        else if (event->type() == QEvent::MouseButtonRelease)
            game_.ask_out_cmd_MouseUp();
    }
    return QMainWindow::eventFilter(watched, event);
}
