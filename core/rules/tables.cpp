// The game's fixed content: her names, date places, gifts, jobs, shop items and questions.
#include "tables.h"

// The blanks inside the names are part of the game: the list shows them and the rules compare
// them, so nothing here may be trimmed or aligned.

namespace tables {

// Row 0 is a filler, so a roll of 1 to 10 is the row number itself. Another name needs a larger
// array here and in MainState, and a wider roll in Restart, or it would never be drawn.
const std::array<const char*, 11>& girls() {
    // The static table lives until the program ends, so the reference handed out stays valid; the
    // other tables rely on the same rule.
    static const std::array<const char*, 11> t = {
        "", "Samantha", "Lisa", "Jane", "Kate", "Pam", "Julia", "Tina", "Rachel", "Anna", "Naomi"};
    return t;
}

// Name and price as text, with row 0 a filler. The row number is the place's identity:
// questionMarks writes her tastes by it, so a liking answer to question 3 puts + on row 8, the
// drama. Reordering rows here without changing those entries would mark the wrong place.
const std::array<std::array<const char*, 2>, 12>& places() {
    static const std::array<std::array<const char*, 2>, 12> t = {{
        {"", ""},
        {"High class restaurant", "120"},
        {"Watch a Movie        ", "27"},
        {"Go on a picnic in the park", "15"},
        {"Go to the Beach        ", "25"},
        {"Go out for Pizza       ", "16"},
        {"Go out Bowling         ", "40"},
        {"Rock Concert           ", "140"},
        {"Watch a Drama          ", "28"},
        {"Fun-Fair Carnival      ", "30"},
        {"Go out to a Nightclub ", "75"},
        {"Go to the local Pub   ", "50"},
    }};
    return t;
}

// Rows are tied to two other tables by number: the marks her answers write and the dislikes in
// giftBranch, where row 2 must stay the chocolates for the allergy line to fit. A chosen list
// index is one less than its row.
const std::array<std::array<const char*, 2>, 12>& gifts() {
    static const std::array<std::array<const char*, 2>, 12> t = {{
        {"", ""},
        {"Flowers        ", "40"},
        {"Chocolates     ", "40"},
        {"Nice Book      ", "50"},
        {"Latest Music CD's ", "80"},
        {"Perfume        ", "100"},
        {"Roses          ", "150"},
        {"Jewellry        ", "200"},
        {"Mobile Phone   ", "300"},
        {"Designer Dress    ", "700"},
        {"Diamond Ring  ", "1200"},
        {"Tickets to Hawaii", "2200"},
    }};
    return t;
}

// Six jobs after the filler row, matching rows 1 to 6 of job_avail. Restart loops over this
// table's size, so the remaining rows of the larger m.jobs are left untouched.
const std::array<std::array<const char*, 2>, 7>& jobs() {
    static const std::array<std::array<const char*, 2>, 7> t = {{
        {"", ""},
        {"Pizza Delivery", "20"},
        {"Parking Attendant", "50"},
        {"Sales Assistant", "75"},
        {"Tutor          ", "100"},
        {"Bank Teller ", "200"},
        {"Stock Broker ", "300"},
    }};
    return t;
}

// The third column is a key that shoppingBranch compares letter for letter; a misspelt one lands
// in its refusal branch even when he has the money.
const std::array<std::array<const char*, 3>, 12>& items() {
    // The price also sets the gain, as price / 1000 of the gap to 100: the paw at 380 lifts a luck
    // of 50 by 0.38 x 50 = 19, to 69. A price above 1000 would carry a stat past 100.
    static const std::array<std::array<const char*, 3>, 12> t = {{
        {"", "", ""},
        {" Latest Sunglasses", "150", "looks"},
        {" New Jacket ", "350", "looks"},
        {" Rabbit's Paw   ", "380", "luck"},
        {" Perfume        ", "150", "looks"},
        {" Crystals       ", "250", "luck"},
        {" Encyclopaedia   ", "250", "smart"},
        {" DIY-SELF books ", "80", "smart"},
        {" New Clothes", "100", "looks"},
        {" Secondhand Book", "50", "smart"},
        {" Lucky Stone    ", "50", "luck"},
        {" New Shoes", "70", "looks"},
    }};
    return t;
}

// Unlike the other tables there is no filler row: entry 0 is a real question, and questionBranch
// uses the list index as it is. Each row holds the question, then her cool, middling and warm
// answers. A roll of 7 gives the cool one, 3 the warm one, and the other eight rolls the middling
// one.
const std::array<std::array<const char*, 4>, 24>& questions() {
    // The order must match questionMarks entry by entry, since an answer and the marks it writes
    // share one index. A question added here alone could not be asked, because questionBranch
    // returns for an index beyond the marks. Entries 5 and 23 both mark the nightclub, so the
    // later marking answer overwrites the earlier one.
    static const std::array<std::array<const char*, 4>, 24> t = {{
        {"So do you like living here?", "I'm getting used to it!", "I like it. Its nice here.",
         "I love it here."},
        {"Do you work anywhere?", "No. I'm looking for a job?", "I work at the Mall.",
         "I'm a fitness instructor at the Gym."},
        {"Are you a dog-person or a cat-person?", "I have a cat.",
         "Both, but I have a cat. Easier to take care of.", "Cat-person. I love cats."},
        {"Are you into Quillmore's works?", "No way. I hate going to plays!", "They're OK.",
         "Are you kidding! I love his work"},
        {"Do you like drinking beer or cocktails?", "Neither. I'm not a drinking type of girl",
         "I like having a beer sometimes.", "Both, I love having a good drink!"},
        {"Are you a wild party girl?", "No, definitely not!", "Maybe sometimes.",
         "Oh yeah...Ask my friends about it!!!"},
        {"Do you read much?", "No I don't. It's boring! ", "I like reading novels sometimes.",
         "Yeah. I've got stacks of books."},
        {"Do have any brothers or sisters?", "Nope, it's just me in the family.",
         "I have a younger brother. He's only 10.", "I have 3 sisters. I'm the youngest."},
        {"Are you a Brannock or Kessly kind of girl?",
         "Neither. I don't like modern hollywood movies.", "I like both of them.",
         "Brannock! I think his movies are great!"},
        {"Are you into pop music?", "I think pop music is awful!", "I think its ok.",
         "I think pop music is fantastic."},
        {"Do you enjoy gourmet foods and fine wines?", "Not too much of a fan.", "Maybe sometimes.",
         "Definitely. I love checking out new restaurants"},
        {"Are you a chocoholic?", "No, actually I'm allergic to it.", "I eat it once in a while.",
         "Yes. My favourite's dark chocolate."},
        {"Do you believe that diamonds are a girl's best friend?", "That is so sexist!",
         "They're ok.", "I think so!"},
        {"Are you into easy listening or hard rock music?", "I hate hard rock!",
         "I like both when I'm in the mood for it.", "Hard rock any day!"},
        {"Are you always on-the-move and hard to catch?", "Not really.", "Maybe sometimes.",
         "Always. I hate calling people on the payphone though."},
        {"Do you believe that the clothes make the person?",
         "No way. I believe that what matters is on the inside not out!", "Sometimes it does.",
         "Definitely. It shows who you are!"},
        {"Do you enjoy cooking?", "No way.", "Maybe sometimes.", "I like it a lot."},
        {"When was the last time you built a sandcastle?", "I don't know. I can't remember.",
         "When I was a kid I guess.", "Oh it's been so long. I miss the beach."},
        {"When was the last time you rode on a ferris wheel?",
         " A long time ago. I didn't like it, I threw up the last time.", "Last year maybe.",
         "Last month. I like going on carnival rides."},
        {"Do you surf the internet much?", "Not really.", "Sometimes. Just to check my email.",
         "Yes. I found this cool game called 'Swooncraft' the other day."},
        {"Do you enjoy water sports like diving or snorkelling?", "Not really. I can't swim.",
         "Maybe on a hot day.", "I love snorkelling. It's great fun."},
        {"Do you believe that money makes the world go round?",
         "Not really. There are many good free things in life.", "I think it does.",
         "Of course. You can't do much without it."},
        {"Do you think swings and see-saws are only for kids?", "I guess.",
         "I don't mind going to the park.", "No way. I think it's great for everyone."},
        {"Do you smoke?", "I hate being places where people smoke!", "I used to but I quit.",
         "Yep. I think it's really sexy."},
    }};
    return t;
}

} // namespace tables
