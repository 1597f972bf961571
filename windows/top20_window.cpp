// The top-20 window: the program's table read from "Scores", the win entered, shown, saved.
#include "top20_window.h"

#include "animation.h"
#include "blanks.h"

#include "fonts.h"
#include "program.h"
#include "shell.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTableWidget>
#include <utility>

namespace {
// Shows the twenty best games and enters the one just won. Building the window ends in its load
// step, which reads the file into the program's table, adds a waiting win, sorts, fills the grid
// and saves. The win is kept in newScore_ so that its row can be coloured red. If saving it fails,
// the reason waits until the window is shown and is then told in a message. OK returns to the main
// window, while Play Again starts over.
const QString scoresFile = QStringLiteral("Scores");
constexpr int gridRows = 21; // under the header row
constexpr int columnWidths[5] = {23, 207, 83, 103, 83};
constexpr int rowHeight = 17;

} // namespace

// Form_Load runs last because it fills the grid and labels that the build steps create.
Form5::Form5() : SideWindow(QStringLiteral("Swooncraft - Top 20 DAMSELLA getters")) {
    setObjectName(QStringLiteral("Form5"));
    setClientSize(520, 536);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    buildChampion();
    buildGrid();
    buildButtons();
    Form_Load();
}

void Form5::buildChampion() {
    Gif89a1 = new QLabel(this);
    Gif89a1->setObjectName(QStringLiteral("Gif89a1"));
    Gif89a1->setGeometry(10, 8, 96, 96);
    Gif89a1->setAlignment(Qt::AlignCenter);

    Gif89a2 = new QLabel(this);
    Gif89a2->setObjectName(QStringLiteral("Gif89a2"));
    Gif89a2->setGeometry(114, 4, 300, 56);
    Gif89a2->setAlignment(Qt::AlignCenter);

    Label2 = new QLabel(QStringLiteral("Ultimate DAMSELLA Getter..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(114, 62, 396, 18);
    Label2->setFont(gameFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(114, 80, 396, 24);
    Label1->setFont(gameFont(QStringLiteral("Arial"), 14, true));
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Label1->setPalette(red);
}

void Form5::buildGrid() {
    Score_list = new QTableWidget(gridRows, 5, this);
    Score_list->setObjectName(QStringLiteral("Score_list"));
    Score_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Score_list->setSelectionMode(QAbstractItemView::NoSelection);
    Score_list->setFocusPolicy(Qt::NoFocus);
    Score_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Score_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Score_list->verticalHeader()->hide();
    QHeaderView* header = Score_list->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1); // the number column is narrower than the style's least
    header->setFixedHeight(rowHeight + 2);
    Score_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Score_list->verticalHeader()->setMinimumSectionSize(rowHeight);
    Score_list->verticalHeader()->setDefaultSectionSize(rowHeight);
    const int frame = 2 * Score_list->frameWidth();
    int gridWidth = frame;
    for (int w : columnWidths)
        gridWidth += w;
    // The columns add up to 499. With a frame 1 pixel wide the grid is 501 wide and starts at x =
    // 9; with the 19 pixel header and 21 rows of 17 it is 378 high and ends at 488, above the
    // buttons at 500.
    Score_list->setGeometry((520 - gridWidth) / 2, 110, gridWidth,
                            frame + header->height() + gridRows * rowHeight);
}

void Form5::buildButtons() {
    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                         [this] { Command1_Click(); });
    Command1->setGeometry(154, 500, 97, 27);
    Command1->setDefault(true);
    Command2 = addButton(this, QStringLiteral("Command2"), QStringLiteral("Play Again"),
                         [this] { Command2_Click(); });
    Command2->setGeometry(269, 500, 97, 27);
}

void Form5::Form_Load() {
    Program& program = Program::get();
    ScoreTable& table = program.scoreTable();
    // Read before the win is entered, so that the win joins the stored scores instead of being
    // overwritten by them.
    table.LoadScores(scoresFile);
    // The win is handed out once. Opening the table again later finds none, so nothing is entered
    // twice or coloured.
    newScore_ = program.takeNewScore();
    if (newScore_)
        table.enterWin(newScore_->name, newScore_->score, newScore_->days, newScore_->spent);
    const bool won = newScore_.has_value();
    // Sorted before the grid, the file and the champion's label use the table, because all three
    // take a slot's index as its place.
    table.SortScores();
    FillGrid();
    // A table that cannot be written is shown all the same; the player hears why once the
    // window is up, when it holds the game just won.
    if (const WriteResult saved = table.SaveScores(scoresFile); !saved && won)
        unsavedReason_ = saved.reason;
    // Slot 1 is first place; the table is used from index 1, not 0.
    Label1->setText(trimBlanks(table.recs[1].name));
    playAnimation(Gif89a1, QStringLiteral("champ.gif"));
    playAnimation(Gif89a2, QStringLiteral("champlbl.gif"));
}

void Form5::showEvent(QShowEvent* event) {
    SideWindow::showEvent(event);
    // Empty when the save worked, when there was no win to lose, or when the message has already
    // been told.
    if (unsavedReason_.isEmpty())
        return;
    // Queued, so that the table is on screen behind the message.
    QMetaObject::invokeMethod(this, &Form5::tellUnsaved, Qt::QueuedConnection);
}

void Form5::tellUnsaved() {
    // The reason is cleared before the message opens. If a second show has queued another call,
    // that one finds it empty and returns.
    const QString reason = std::exchange(unsavedReason_, QString());
    if (reason.isEmpty())
        return;
    Shell::current().messageBox(this,
                                QStringLiteral("The Top 20 table could not be saved: ") + reason,
                                QStringLiteral("Swooncraft"), MessageIcon::Exclamation);
}

void Form5::FillGrid() {
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment general = Qt::AlignLeft | Qt::AlignVCenter;
    // Only the name column is aligned left; headers and cells share this rule.
    auto alignment = [&](int column) { return column == 1 ? general : centred; };

    for (int column = 0; column < 5; ++column)
        Score_list->setColumnWidth(column, columnWidths[column]);

    const QString titles[5] = {QString(), QStringLiteral("Name"), QStringLiteral("Total Days  "),
                               QStringLiteral("Money Spent "), QStringLiteral("Score  ")};
    for (int column = 0; column < 5; ++column) {
        auto* item = new QTableWidgetItem(titles[column]);
        item->setTextAlignment(alignment(column));
        Score_list->setHorizontalHeaderItem(column, item);
    }

    const ScoreTable& table = Program::get().scoreTable();
    // Slot i goes to grid row i - 1, so the twenty places fill rows 0 to 19 and the last of the 21
    // rows stays blank.
    for (int i = 1; i <= 20; ++i) {
        const ScoreRec& rec = table.recs[i];
        // A slot without a positive score counts as empty, and its row gets no items.
        if (!(rec.score > 0))
            continue;
        const QString cells[5] = {
            QString::number(i), rec.name, QString::number(rec.days) + QStringLiteral(" Days"),
            QStringLiteral("$") + formatDollars(rec.spent), formatScore(rec.score)};
        for (int column = 0; column < 5; ++column) {
            // The table widget takes ownership of each item through setItem, so none is deleted
            // here.
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(alignment(column));
            Score_list->setItem(i - 1, column, item);
        }
    }
    // Comes after the loop because it colours the items created there.
    HighlightNew();
}

void Form5::HighlightNew() {
    if (!newScore_)
        return;
    const ScoreTable& table = Program::get().scoreTable();
    for (int i = 1; i <= 20; ++i) {
        // The search goes on after a match, so each slot that isNewEntry accepts turns red.
        if (!table.isNewEntry(i, newScore_->name, newScore_->score))
            continue;
        for (int column = 0; column < 5; ++column)
            Score_list->item(i - 1, column)->setForeground(QColor(255, 0, 0));
    }
}

void Form5::Command1_Click() {
    // The main window is enabled first, because unload() ends by activating the top window, and
    // the main window qualifies only while enabled.
    Program::get().ResumeMain();
    unload();
}

void Form5::Command2_Click() {
    // This window is gone from the program's list before startOver closes the main window and
    // opens a new set-up window. Nothing of this object is used afterwards.
    unload();
    Program::get().startOver();
}

// A close by the system acts as OK. The unload() in there sets the flag by which the base class's
// closeEvent accepts the close; without it the close would be ignored.
void Form5::systemClose() {
    Command1_Click();
}
