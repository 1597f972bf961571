// The fixed content as a new game lays it out: names with their blanks, prices, questions.
#include "game_fixture.h"

#include <vector>

namespace {

// Reads the tables that a new game fills and compares them with literal texts, so a changed blank,
// price or question fails here. SetUp starts the game, and the tests then only read game.m. In the
// four priced tables the rows in use count from 1, with the name in column 1 and the price in
// column 2; questions count from 0. The two blank counters measure the padding around a name, and
// name() picks the table by its text.
int leadingBlanks(const QString& s) {
    int n = 0;
    while (n < s.size() && s.at(n) == ' ')
        ++n;
    return n;
}

int trailingBlanks(const QString& s) {
    int n = 0;
    // The size test comes first, so an empty or all-blank text ends the loop with n equal to its
    // size instead of reading before the first character.
    while (n < s.size() && s.at(s.size() - 1 - n) == ' ')
        ++n;
    return n;
}

} // namespace

class TablesTest : public GameFixture {
  protected:
    void SetUp() override { start(); }

    // Texts other than places, gifts and jobs fall through to items. The result refers into game.m
    // itself, so it holds only as long as that table is left alone.
    const QString& name(const QString& table, std::size_t r) const {
        if (table == "places")
            return game.m.places[r][1];
        if (table == "gifts")
            return game.m.gifts[r][1];
        if (table == "jobs")
            return game.m.jobs[r][1];
        return game.m.items[r][1];
    }
};

TEST_F(TablesTest, NamesKeepTheirBlanks) {
    // The lengths count every blank before and after the words.
    const std::vector<std::pair<const char*, std::vector<int>>> lengths = {
        {"places", {21, 21, 26, 23, 23, 23, 23, 23, 23, 22, 22}},
        {"gifts", {15, 15, 15, 18, 15, 15, 16, 15, 18, 14, 17}},
        {"jobs", {14, 17, 15, 15, 12, 13}},
        {"items", {18, 12, 16, 16, 16, 17, 16, 12, 16, 16, 10}},
    };
    for (const auto& [table, expected] : lengths) {
        // Rows start at 1 and the expected lengths at 0, hence r - 1 below: row 2 of places, 13
        // characters of words and 8 blanks, is checked against expected[1], which is 21.
        for (std::size_t r = 1; r <= expected.size(); ++r) {
            const QString& n = name(table, r);
            SCOPED_TRACE(std::string(table) + " row " + std::to_string(r) + " '" + n.toStdString() +
                         "'");
            EXPECT_EQ(n.size(), expected[r - 1]);
            // No name has two blanks in a row between its words.
            EXPECT_EQ(n.trimmed().simplified(), n.trimmed());
            // Every shop item begins with one blank; nothing else does.
            EXPECT_EQ(leadingBlanks(n), std::string(table) == "items" ? 1 : 0);
        }
    }
}

TEST_F(TablesTest, FullRows) {
    const struct {
        const char* table;
        std::size_t row;
        const char* name;
        const char* price;
    } rows[] = {
        {"places", 2, "Watch a Movie        ", "27"},
        {"places", 10, "Go out to a Nightclub ", "75"},
        {"gifts", 4, "Latest Music CD's ", "80"},
        {"gifts", 7, "Jewellry        ", "200"},
        {"gifts", 11, "Tickets to Hawaii", "2200"},
        {"jobs", 4, "Tutor          ", "100"},
        {"jobs", 6, "Stock Broker ", "300"},
        {"items", 3, " Rabbit's Paw   ", "380"},
        {"items", 4, " Perfume        ", "150"},
        {"items", 11, " New Shoes", "70"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.table) + " row " + std::to_string(r.row));
        EXPECT_EQ(name(r.table, r.row), QString(r.name));
        // Follows the same order as name(), with items as the last resort, so name and price come
        // from the same table.
        const QString& price = std::string(r.table) == "places"  ? game.m.places[r.row][2]
                               : std::string(r.table) == "gifts" ? game.m.gifts[r.row][2]
                               : std::string(r.table) == "jobs"  ? game.m.jobs[r.row][2]
                                                                 : game.m.items[r.row][2];
        EXPECT_EQ(price, QString(r.price));
    }
    // The shop's perfume and the gift are different texts.
    EXPECT_NE(game.m.items[4][1], game.m.gifts[5][1]);
    // This gift is 15 characters long, so eight trailing blanks leave seven for the word. The
    // shop's text puts one blank in front and is 16 long.
    EXPECT_EQ(trailingBlanks(game.m.gifts[5][1]), 8);
}

TEST_F(TablesTest, PricesAreWholeDollarsFrom15To2200) {
    // Both start outside the expected range, so the first price read replaces both of them.
    int lowest = 1 << 30, highest = 0;
    auto check = [&](const QString& text) {
        // toInt clears ok and returns 0 for an empty text, a currency sign or a decimal point;
        // that 0 would also pull lowest under 15.
        bool ok = false;
        const int v = text.toInt(&ok);
        EXPECT_TRUE(ok) << text.toStdString();
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    };
    for (std::size_t r = 1; r <= 11; ++r) {
        check(game.m.places[r][2]);
        check(game.m.gifts[r][2]);
        check(game.m.items[r][2]);
    }
    // Jobs are read apart because only rows 1 to 6 are filled; the empty rows after them would
    // fail toInt.
    for (std::size_t r = 1; r <= 6; ++r)
        check(game.m.jobs[r][2]);
    EXPECT_EQ(lowest, 15);
    EXPECT_EQ(highest, 2200);
    EXPECT_EQ(game.m.places[3][2], "15");
}

TEST_F(TablesTest, ShopItemsNameTheirStat) {
    const char* stats[] = {"looks", "looks", "luck",  "looks", "luck", "smart",
                           "smart", "looks", "smart", "luck",  "looks"};
    for (std::size_t r = 1; r <= 11; ++r)
        EXPECT_EQ(game.m.items[r][3], stats[r - 1]) << "row " << r;
}

TEST_F(TablesTest, UnusedRowsStayEmpty) {
    EXPECT_TRUE(game.m.places[0][1].isEmpty());
    for (std::size_t r = 7; r <= 10; ++r)
        EXPECT_TRUE(game.m.jobs[r][1].isEmpty() && game.m.jobs[r][2].isEmpty());
    // Questions fill entries 0 to 23, so entry 24 is the first empty one.
    EXPECT_TRUE(game.m.questions[24].question.isEmpty());
    EXPECT_TRUE(game.m.questions[100].answer3.isEmpty());
}

TEST_F(TablesTest, QuestionsWithTheirQuirks) {
    const auto& q = game.m.questions;
    for (std::size_t e = 0; e < 24; ++e) {
        EXPECT_FALSE(q[e].question.isEmpty() || q[e].answer1.isEmpty() || q[e].answer2.isEmpty() ||
                     q[e].answer3.isEmpty())
            << e;
        EXPECT_FALSE(q[e].asked);
    }
    EXPECT_EQ(q[0].question, "So do you like living here?");
    EXPECT_EQ(q[0].answer1, "I'm getting used to it!");
    EXPECT_EQ(q[0].answer2, "I like it. Its nice here.");
    EXPECT_EQ(q[0].answer3, "I love it here.");
    EXPECT_EQ(q[6].answer1, "No I don't. It's boring! ");
    EXPECT_EQ(q[7].question, "Do have any brothers or sisters?");
    EXPECT_EQ(q[18].answer1, " A long time ago. I didn't like it, I threw up the last time.");
    EXPECT_EQ(q[19].answer3, "Yes. I found this cool game called 'Swooncraft' the other day.");
    EXPECT_EQ(q[23].question, "Do you smoke?");
    EXPECT_EQ(q[23].answer3, "Yep. I think it's really sexy.");
}

TEST_F(TablesTest, HerTenNames) {
    const char* names[] = {"Samantha", "Lisa", "Jane",   "Kate", "Pam",
                           "Julia",    "Tina", "Rachel", "Anna", "Naomi"};
    for (std::size_t r = 1; r <= 10; ++r)
        EXPECT_EQ(game.m.girls[r], names[r - 1]);
}
