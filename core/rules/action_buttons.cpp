// The five action buttons, the choice list and the execute button of the main window.
#include "game.h"
#include "line_break.h"

namespace {

// Each of the five actions opens one shared choice list, and the execute button later acts on the
// row picked there. A handler first hides the execute button, and a click on a row shows it again.
// An ended game gets a pop-up in place of the list. The title that openList stores is also what
// selects the execute branch, so title and rows must be set together.
const QString tab = QStringLiteral("\t");

// Row 0 is skipped and last is inclusive, so last must stay below Rows. Table row r becomes list
// row r - 1, which is why placesBranch adds 1 to the index.
template <std::size_t Rows, std::size_t Cols>
QStringList priceRows(const TextTable<Rows, Cols>& table, std::size_t last, const QString& gap) {
    QStringList rows;
    for (std::size_t r = 1; r <= last; ++r)
        rows << table[r][1] + gap + QStringLiteral("$") + table[r][2];
    return rows;
}

} // namespace

// On false the caller must stop: the game has ended, no move was counted and the old list stays,
// though both buttons are already hidden.
bool Game::startAction(const QString& listTip) {
    screen_.setExecuteVisible(false);
    screen_.setAskOutVisible(false);
    if (g.game_over) {
        screen_.showPopup(Popup::Form12);
        return false;
    }
    screen_.setListToolTip(listTip);
    m.moves = add16(m.moves, 1);
    return true;
}

void Game::openList(const QString& title, const QString& caption, const QString& talk,
                    const QStringList& rows) {
    m.listTitle = title;
    screen_.setListTitle(title);
    screen_.setExecuteCaption(caption);
    setTalk(talk);
    setList(rows);
}

void Game::Command1_Click() {
    if (!startAction(QStringLiteral("Available gifts you can buy her")))
        return;
    openList(titles::gifts, QStringLiteral("BUY"), QString(), priceRows(m.gifts, 11, tab));
    FoundMoney();
}

void Game::Command2_Click() {
    // A call keeps the ask-out button and checks the fare only after counting the move.
    screen_.setExecuteVisible(false);
    if (g.game_over) {
        screen_.showPopup(Popup::Form12);
        return;
    }
    screen_.setListToolTip(QStringLiteral("Topics you can talk about"));
    // A call breaks the run of work visits that Command4_Click counts.
    m.work_count = 0;
    if (!g.said_yes)
        screen_.setAskOutVisible(true);
    m.moves = add16(m.moves, 1);
    // Exactly 5 is enough. With 4 the press still costs a move and clears the work count, but the
    // list is left as it was.
    if (m.money < 5) {
        message(QStringLiteral("Were you thinking of calling REVERSE charge!!"));
        return;
    }
    AddMoney(-5);
    m.spent = add16(m.spent, 5);
    PlayWav(QStringLiteral("phonet.wav"));

    const QString talk = g.Gname + QStringLiteral(":  Hello?") + crlf + g.Pname +
                         QStringLiteral(": Hi ") + g.Gname + QStringLiteral(" this is ") + g.Pname +
                         crlf + g.Gname + QStringLiteral(": Ohh .... How are you???");
    QStringList rows;
    // Questions are read from index 0, unlike the price and job tables, which start at row 1.
    for (std::size_t e = 0; e < 24; ++e)
        rows << m.questions[e].question;
    openList(titles::questions, QStringLiteral("ASK"), talk, rows);
}

void Game::Command3_Click() {
    if (!startAction(QStringLiteral("Places you can take her")))
        return;
    PlayWav(QStringLiteral("doorbell.wav"));
    openList(titles::places, QStringLiteral("GO"), g.Gname + QStringLiteral(": I'm coming..."),
             priceRows(m.places, 11, tab + tab + tab));
    FoundMoney();
    CatAccident();
}

void Game::Command4_Click() {
    if (!startAction(QStringLiteral("List of jobs")))
        return;
    m.work_count = add16(m.work_count, 1);
    PlayWav(QStringLiteral("car.wav"));

    // Every visit draws the day's offers afresh; more luck, more offers.
    QStringList rows;
    for (std::size_t r = 1; r <= 6; ++r) {
        // The bar stays at 10 while luck widens the roll: luck 0 rolls on 11, luck 50 on 61.
        const bool offered = Roll(m.luck + 11) > 10;
        m.job_avail[r] = offered;
        rows << m.jobs[r][1] + tab + QStringLiteral("$") + m.jobs[r][2] + tab +
                    (offered ? QStringLiteral("available") : QStringLiteral("NOT available today"));
    }
    openList(titles::jobs, QStringLiteral("WORK"), QString(), rows);

    // From 0, the fourth visit brings the complaint. Restarting at 1 makes the next one come after
    // three more visits (2, 3, 4), unless a call or a date clears the count.
    if (m.work_count > 3) {
        Complain(QStringLiteral("w"));
        m.work_count = 1;
    }
    AddDays(1);
    FoundMoney();
    SpeedingFine();
}

void Game::Command5_Click() {
    if (!startAction(QStringLiteral("Items you can buy for your self")))
        return;
    openList(titles::items, QStringLiteral("BUY"), QString(), priceRows(m.items, 11, tab + tab));
    FoundMoney();
    SpeedingFine();
}

void Game::Do_List_Click(int index) {
    setTalk(QString());
    screen_.setExecuteVisible(true);
    m.listIndex = index;
}

// The list is red only while the button is held; ask_out_cmd_MouseUp undoes it.
void Game::ask_out_cmd_MouseDown() {
    screen_.setListRed(true);
}

void Game::ask_out_cmd_MouseUp() {
    screen_.setListRed(false);
}

void Game::cmd_ok_Click() {
    screen_.setExecuteVisible(false);
    // This move comes on top of the one counted when the list was opened, so buying a gift takes
    // two.
    m.moves = add16(m.moves, 1);

    // After a new game the button may still show over an empty list: the press only counts.
    if (m.listIndex >= 0 && m.listIndex < m.listRows.size()) {
        if (m.listTitle == titles::places)
            placesBranch();
        if (m.listTitle == titles::jobs)
            jobBranch();
        if (m.listTitle == titles::questions)
            questionBranch();
        if (m.listTitle == titles::items)
            shoppingBranch();
        if (m.listTitle == titles::gifts)
            giftBranch();
    }
    updatestats();
}
