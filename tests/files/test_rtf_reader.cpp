// The guide's rich-text reader: text, formatting, and files that are broken or no rich text.
#include "deadline.h"
#include "rtf_reader.h"
#include "windows1252.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <random>

// Readable texts in failure messages.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A text document has at least one block, so an empty one gives a list with one empty text, not an
// empty list.
QStringList blocks(const QTextDocument& doc) {
    QStringList texts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        texts << b.text();
    return texts;
}

// Reads into a new document and keeps only the texts, for the tests in which formatting does not
// matter.
QStringList read(const QByteArray& rtf) {
    QTextDocument doc;
    readRtf(rtf, doc);
    return blocks(doc);
}

// A fragment is a run of characters with one format, so a word is found only if it has the same
// format throughout; otherwise the result is nullopt. The first match wins, which matters where
// one test word contains another: "againword" must come before "plainagainword" in the document.
std::optional<QTextCharFormat> formatOf(const QTextDocument& doc, const QString& word) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(word))
                return it.fragment().charFormat();
        }
    }
    return std::nullopt;
}

// The name also becomes part of the test's name, so it may hold only letters and digits.
struct TextCase {
    const char* name;
    QByteArray rtf;
    QStringList expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// One test per row of textCases, so that a failure names the construct that went wrong.
class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ShowsTheTextOfTheDocument) {
    EXPECT_EQ(read(GetParam().rtf), GetParam().expected);
}

const TextCase textCases[] = {
    {"Plain", "{\\rtf1\\ansi Hello world}", {"Hello world"}},
    {"Paragraphs", "{\\rtf1 One\\par Two\\par\r\nThree}", {"One", "Two", "Three"}},
    {"LineEndsAreNoText", "{\\rtf1 a\r\nb\nc}", {"abc"}},
    {"EscapedLineEndIsAParagraph", "{\\rtf1 a\\\nb}", {"a", "b"}},
    {"LineAndTab", "{\\rtf1 a\\line b\\tab c}", {QString("a") + QChar(0x2028) + "b\tc"}},
    {"Windows1252", "{\\rtf1 caf\\'e9 \\'80 \\'93q\\'94\\'85}", {QString::fromUtf8("café € “q”…")}},
    {"Symbols",
     "{\\rtf1 \\\\ \\{ \\} a\\~b c\\-d \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote"
     "\\rdblquote}",
     {QString::fromUtf8("\\ { } a\u00A0b c\u00ADd —–•‘’“”")}},
    {"UnicodeSkipsItsFallback",
     "{\\rtf1 \\u8364? \\u-1279?x \\u8364\\'80y}",
     {QString::fromUtf8("€ ﬁx €y")}},
    {"FallbackLengthIsScoped", "{\\rtf1 {\\uc2\\u8364ab}\\u8364 cd}", {QString::fromUtf8("€€d")}},
    {"FallbackEndsWithItsGroup", "{\\rtf1 {\\uc3\\u8364a}b}", {QString::fromUtf8("€b")}},
    {"SurrogatePair", "{\\rtf1 \\u-10179?\\u-8694?}", {QString::fromUtf8("😊")}},
    {"LoneSurrogate", "{\\rtf1 \\u-10179?x}", {QString::fromUtf8("\uFFFDx")}},
    {"IgnorableDestinations",
     "{\\rtf1 a{\\*\\generator Word;}b{\\*\\unknownthing junk}c}",
     {"abc"}},
    {"PicturesSkipped", "{\\rtf1 a{\\pict\\pngblip 89504e470d0a}b{\\pict\\bin4 }}}}}c}", {"abc"}},
    {"TablesAndInfoSkipped",
     "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\info{\\title T}}"
     "{\\stylesheet{\\s0 Normal;}}{\\header H}{\\footer F}Body}",
     {"Body"}},
    {"FieldShowsItsResult",
     "{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt here}}.}",
     {"See here."}},
    {"ByteOrderMarkAndBlanksBefore", "\xEF\xBB\xBF\r\n {\\rtf1 a}", {"a"}},
    {"Empty", "", {""}},
    {"NotRtfIsPlainText", "Just text\nline two", {"Just text", "line two"}},
    {"NotRtfUtf8", "caf\xc3\xa9", {QString::fromUtf8("café")}},
    {"NotRtfWindows1252", "caf\xe9 \x80", {QString::fromUtf8("café €")}},
    // Broken documents show what can be read.
    {"TruncatedInControlWord", "{\\rtf1 Hello \\bo", {"Hello "}},
    {"TruncatedInEscape", "{\\rtf1 x\\'", {"x"}},
    {"TruncatedInGroup", "{\\rtf1 Hello {\\b World", {"Hello World"}},
    {"UnbalancedCloses", "{\\rtf1 a}}}b}", {"ab"}},
    {"HugeNumbers",
     "{\\rtf1 \\fs99999999999999999999 a\\cf-9999999999999999999 b"
     "\\u99999999999999999999?c\\uc99999999999 \\u65 dddd}e}",
     {QString::fromUtf8("ab\uFFFDcAe")}},
    {"HugeBinary", "{\\rtf1 a\\bin99999999999999999 xyz", {"a"}},
    {"ControlCharacters", "{\\rtf1 a\x01\\'00\\'07\\u7?b}", {"ab"}},
    // The code page's undefined bytes stand for C1 controls, which are no text either.
    {"UndefinedBytes", "{\\rtf1 a\\'81\\'8d\\'8f\\'90\\'9d\\u129?b\x81}", {"ab"}},
};

// Each test is named after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(Rtf, RtfText, ::testing::ValuesIn(textCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RtfFormat, CharacterRunsCarryTheirFormatting) {
    // Font sizes are in half points, so \fs40 is 20 points. The colour table starts with an empty
    // entry, the automatic colour, which makes \cf1 the red one. \cf9 lies beyond the table. The
    // group nested in the second font's entry must not hide the font's name.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
        "{\\f1\\fswiss{\\*\\panose 020b0604020202020204}Arial;}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
        "\\pard\\plain plainword {\\b boldword {\\i bothword} againword} "
        "{\\ul underword\\ulnone noneword} \\i italword\\i0  uprightword "
        "{\\fs40 bigword} {\\cf1 redword} {\\cf2\\f1 bluearialword} {\\cf9 nocolorword} "
        "\\b\\fs30 {\\plain plainagainword} afterword\\par}";
    struct Expect {
        const char* word;
        bool bold, italic, underline;
        double points;
        QColor color; // invalid: the automatic colour
        const char* family;
    };
    // The last two rows belong together: \plain resets bold and the 15 points to the defaults, but
    // only inside its group, so the word after the closing brace is bold and 15 points again.
    const Expect expects[] = {
        {"plainword", false, false, false, 12, {}, "Times New Roman"},
        {"boldword", true, false, false, 12, {}, "Times New Roman"},
        {"bothword", true, true, false, 12, {}, "Times New Roman"},
        {"againword", true, false, false, 12, {}, "Times New Roman"},
        {"underword", false, false, true, 12, {}, "Times New Roman"},
        {"noneword", false, false, false, 12, {}, "Times New Roman"},
        {"italword", false, true, false, 12, {}, "Times New Roman"},
        {"uprightword", false, false, false, 12, {}, "Times New Roman"},
        {"bigword", false, false, false, 20, {}, "Times New Roman"},
        {"redword", false, false, false, 12, QColor(255, 0, 0), "Times New Roman"},
        {"bluearialword", false, false, false, 12, QColor(0, 0, 255), "Arial"},
        {"nocolorword", false, false, false, 12, {}, "Times New Roman"},
        {"plainagainword", false, false, false, 12, {}, "Times New Roman"},
        {"afterword", true, false, false, 15, {}, "Times New Roman"},
    };
    QTextDocument doc;
    readRtf(rtf, doc);
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.word);
        const auto f = formatOf(doc, e.word);
        // Stops here if the word is missing or split over two formats, as the lines below
        // dereference the result.
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->fontWeight() >= QFont::Bold, e.bold);
        EXPECT_EQ(f->fontItalic(), e.italic);
        EXPECT_EQ(f->fontUnderline(), e.underline);
        EXPECT_DOUBLE_EQ(f->fontPointSize(), e.points);
        // The automatic colour must be no brush at all; black set by hand would fail.
        if (e.color.isValid())
            EXPECT_EQ(f->foreground().color(), e.color);
        else
            EXPECT_FALSE(f->hasProperty(QTextFormat::ForegroundBrush));
        // A run without a family gives an empty text here and fails, rather than being read out of
        // range.
        EXPECT_EQ(f->fontFamilies().toStringList().value(0), e.family);
    }
    EXPECT_FALSE(doc.toPlainText().contains("Arial")) << "font names are no text";
}

// A control word and the question whether a format shows its effect. The lambdas in the table
// capture nothing, so they convert to this plain function pointer.
struct SwitchCase {
    const char* word;
    bool (*isOn)(const QTextCharFormat&);
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.word;
}

class RtfSwitch : public ::testing::TestWithParam<SwitchCase> {};

// The guide ends its bold runs with \b0 rather than with a closing brace; a switch that did not
// end would run through the rest of the document.
TEST_P(RtfSwitch, ZeroEndsWhatTheWordStarted) {
    // For "b" the document becomes \b onword, \b0 offword, \b1 againword, \b0\par stillword: the
    // bare word and the word with 1 both switch on.
    const QByteArray word = QByteArray("\\") + GetParam().word;
    QTextDocument doc;
    // The two blanks after the 0 differ: the first ends the control word, the second is text.
    readRtf("{\\rtf1 " + word + " onword" + word + "0  offword " + word + "1 againword" + word +
                "0\\par stillword}",
            doc);
    // The last word stands in the next paragraph and shows that the end of a switch carries over
    // \par.
    const struct {
        const char* word;
        bool on;
    } expects[] = {{"onword", true}, {"offword", false}, {"againword", true}, {"stillword", false}};
    for (const auto& e : expects) {
        SCOPED_TRACE(e.word);
        const auto f = formatOf(doc, e.word);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(GetParam().isOn(*f), e.on);
    }
}

// A further switch needs just a row here; its word also serves as the test's name.
const SwitchCase switchCases[] = {
    {"b", [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }},
    {"i", [](const QTextCharFormat& f) { return f.fontItalic(); }},
    {"ul", [](const QTextCharFormat& f) { return f.fontUnderline(); }},
    {"strike", [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
};

INSTANTIATE_TEST_SUITE_P(Rtf, RtfSwitch, ::testing::ValuesIn(switchCases),
                         [](const auto& p) { return std::string(p.param.word); });

TEST(RtfFormat, ParagraphsTakeTheirAlignment) {
    QTextDocument doc;
    // \pard brings the second paragraph back to the left, \qr then replaces that without another
    // \pard, and of \ql\qj the later one counts.
    readRtf("{\\rtf1\\qc Centre\\par\\pard Left\\par\\qr Right\\par\\ql\\qj Justified}", doc);
    const Qt::Alignment expected[] = {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight,
                                      Qt::AlignJustify};
    // The loop below steps through one block per expected alignment, so the number of blocks has
    // to be right first.
    ASSERT_EQ(blocks(doc), QStringList({"Centre", "Left", "Right", "Justified"}));
    QTextBlock b = doc.begin();
    for (const Qt::Alignment a : expected) {
        SCOPED_TRACE(b.text().toStdString());
        // The mask drops any vertical flags, leaving the horizontal part to compare.
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, a);
        b = b.next();
    }
}

TEST(RtfFormat, BulletsKeepTheirHangingIndentAndTabStop) {
    QTextDocument doc;
    // A bullet list as word processors write it, then a plain paragraph after \pard.
    readRtf("{\\rtf1\\pard\\fi-360\\li720\\tx720\\sb30\\sa60 \\'95\\tab One\\par "
            "\\'95\\tab Two\\par\\pard Plain}",
            doc);
    // The bullet arrives as byte 95 of Windows-1252, which is U+2022; the tests below tell the
    // paragraphs apart by it.
    ASSERT_EQ(blocks(doc), QStringList({"\u2022\tOne", "\u2022\tTwo", "Plain"}));
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        SCOPED_TRACE(b.text().toStdString());
        const QTextBlockFormat f = b.blockFormat();
        const bool bullet = b.text().startsWith(QChar(0x2022));
        // Lengths in the file are twentieths of a point, 1440 to the inch, and the document counts
        // 96 pixels to the inch, so 15 make one pixel: 720 gives 48, -360 gives -24, 30 gives 2
        // and 60 gives 4. \pard sets all of them back to 0 for the last paragraph.
        EXPECT_DOUBLE_EQ(f.leftMargin(), bullet ? 48 : 0);
        EXPECT_DOUBLE_EQ(f.textIndent(), bullet ? -24 : 0);
        EXPECT_DOUBLE_EQ(f.topMargin(), bullet ? 2 : 0);
        EXPECT_DOUBLE_EQ(f.bottomMargin(), bullet ? 4 : 0);
        // The stop at the margin is measured from where the bulleted line begins.
        ASSERT_EQ(f.tabPositions().size(), bullet ? 1 : 0);
        // The stop at 720 is 48 pixels from the edge, but the first line starts at 48 - 24 = 24,
        // which leaves 24 to the stop. The plain paragraph has no stop to index.
        if (bullet) {
            EXPECT_DOUBLE_EQ(f.tabPositions()[0].position, 24);
        }
    }
}

TEST(RtfBroken, DeepNestingIsBoundedAndStillShown) {
    // Deep enough that a reader calling itself for each group could run out of stack.
    const int depth = 100000;
    const QByteArray open(depth, '{');
    const QByteArray close(depth, '}');
    // None of the groups is closed here: the text must show although the file ends inside all of
    // them.
    EXPECT_EQ(read("{\\rtf1 " + open + "deep"), QStringList{"deep"});
    // Here they are closed, and the y after them has to join the x in one paragraph.
    EXPECT_EQ(read("{\\rtf1 " + open + "{\\b x}" + close + "y}"), QStringList{"xy"});

    // Closing the deep groups lands in the group that held them, with its formatting.
    QTextDocument doc;
    // Groups beyond the bound still have to be counted. If their closing braces ended groups that
    // were never stored, the \i group would be gone before "outer" is read; and the \b set at the
    // deepest level must not survive the closing.
    readRtf("{\\rtf1 {\\i " + open + "\\b inner" + close + " outer}}", doc);
    const auto outer = formatOf(doc, "outer");
    ASSERT_TRUE(outer.has_value());
    EXPECT_TRUE(outer->fontItalic());
    EXPECT_LT(outer->fontWeight(), QFont::Bold);
}

TEST(RtfBroken, DamagedCopiesOfADocumentNeverBreakTheReader) {
    const QByteArray valid =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}"
        "{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator x;}{\\info{\\title t}}"
        "\\pard\\qc{\\b\\fs32\\cf1 Quick start}\\par\\pard\\uc1 Buy her a gift \\u8364? "
        "caf\\'e9 {\\i call {\\ul her}}\\line\\tab{\\pict\\bin3 abc}\\ldblquote "
        "ok\\rdblquote\\par}";
    // Mostly characters with a meaning in the format, so that the damage changes groups, control
    // words and numbers and not just letters.
    const QByteArray noise = "{}\\\\'*0123456789-? abuc\x80\xff";
    // With a fixed seed this generator gives the same numbers everywhere, so a failing round can
    // be repeated.
    std::mt19937 random(20240601);
    // Gives an index from 0 to n - 1. An n of 0 counts as 1, which avoids a division by zero.
    const auto below = [&](qsizetype n) {
        return static_cast<qsizetype>(random() % static_cast<unsigned>(std::max<qsizetype>(n, 1)));
    };
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = valid;
        // The rounds take turns at four kinds of damage: cut short, eight bytes overwritten, eight
        // bytes inserted, and every byte random.
        switch (round % 4) {
        case 0:
            // One more than the size, so that both an empty document and the whole one can come
            // up.
            damaged.truncate(below(valid.size() + 1));
            break;
        case 1:
            for (int n = 0; n < 8; ++n)
                damaged[below(damaged.size())] = noise[below(noise.size())];
            break;
        case 2:
            // Here too the range is one larger than the size, since a byte may also go in at the
            // very end.
            for (int n = 0; n < 8; ++n)
                damaged.insert(below(damaged.size() + 1), noise[below(noise.size())]);
            break;
        default:
            for (auto& c : damaged)
                c = static_cast<char>(random());
            // Half of the random ones get a header, without which the bytes would be taken as
            // plain text and hardly reach the parser.
            damaged.prepend(round % 8 == 3 ? "{\\rtf1 " : "");
            break;
        }
        QTextDocument doc;
        readRtf(damaged, doc);
        // Each character shown stands for at least one byte read.
        ASSERT_LE(doc.toPlainText().size(), damaged.size()) << damaged.toStdString();
    }
}

// Input whose text is far longer than one paragraph may be.
struct LongCase {
    const char* what;
    QByteArray bytes;
    QString text;  // what the paragraph holds
    bool atBlanks; // broken after blanks, not inside words
};

TEST(RtfBounds, AnOverLongParagraphIsBrokenAndKeepsEveryCharacter) {
    const QByteArray words = QByteArray("Call her first. ").repeated(6000); // 96 000 bytes
    const QByteArray word(96000, 'x');
    // Led by one letter, so that a pair's first half falls where a break is due.
    const QString emoji = QLatin1Char('a') + QString::fromUtf8("\U0001F60A").repeated(30000);
    // Words can be broken after a blank; a single word or a row of emoji offers none and has to be
    // broken all the same. The plain text row takes the same words through the path for files that
    // are no rich text.
    const LongCase cases[] = {
        {"rich text of words", "{\\rtf1 " + words + "}", QString::fromLatin1(words), true},
        {"rich text of one word", "{\\rtf1 " + word + "}", QString::fromLatin1(word), false},
        {"plain text", words, QString::fromLatin1(words), true},
        {"pairs of halves", emoji.toUtf8(), emoji, false},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList shown = read(c.bytes);
        // The fewest pieces the text can fit into; fewer would mean that text is gone or a piece
        // is too long.
        EXPECT_GE(shown.size(), c.text.size() / maxParagraphLength);
        // Joined with nothing in between: a break may neither swallow the blank it follows nor add
        // a character.
        EXPECT_EQ(shown.join(QString()), c.text);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            ASSERT_LE(shown[i].size(), maxParagraphLength) << i;
            // A piece ending in the first half of a surrogate pair would leave two broken
            // characters, one on each side of the break.
            ASSERT_FALSE(!shown[i].isEmpty() && shown[i].back().isHighSurrogate()) << i;
            // The last piece ends where the text does, so it may be short and end in anything.
            if (c.atBlanks && i + 1 < shown.size()) {
                // A break at a blank is allowed only from this length on; an earlier one would cut
                // paragraphs that need no break.
                ASSERT_GE(shown[i].size(), paragraphBreakLength) << i;
                ASSERT_TRUE(shown[i].endsWith(QLatin1Char(' '))) << i;
            }
        }
    }
}

TEST(RtfBounds, TheShippedGuideReadsWholeAndAsItAlwaysHas) {
    QFile file(QStringLiteral(SWOON_TEST_ASSETS_DIR "/qsguide.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument doc;
    readRtf(file.readAll(), doc);
    const QStringList shown = blocks(doc);
    // An empty or barely read guide would pass the loop below, so it is caught here.
    EXPECT_GT(shown.join(QString()).size(), 1000);
    // Every paragraph is shorter than any break: none was cut.
    for (const QString& paragraph : shown)
        EXPECT_LT(paragraph.size(), paragraphBreakLength);
    // Every paragraph and run with its look, as the guide read before any bound on sizes,
    // spaces or height: no bound reaches it.
    const QByteArray html = doc.toHtml().toUtf8();
    // The hash covers all of the HTML, so a change to the guide, to the reader or to the way Qt
    // writes HTML alters it. On a failure the HTML is printed, to be compared with an earlier one.
    EXPECT_EQ(QCryptographicHash::hash(html, QCryptographicHash::Sha256).toHex(),
              "ac0997324af6dd32815d0c6b040be9c10ede1782d390d2e2b02d12ea2781f498")
        << html.toStdString();
}

// The function picks the one measure under test from the document's first block.
struct BoundCase {
    const char* what;
    QByteArray rtf; // the first paragraph says it
    qreal (*value)(const QTextBlock&);
    qreal expected;
};

TEST(RtfBounds, SizesIndentsAndSpacesBeyondTheGuidesBoxAreTakenAsTheMostItShows) {
    // The numbers are far above the bounds before they are cut: \fs3276 is 1638 points and becomes
    // 72, and 31680 is 2112 pixels and becomes 96, 192 or 480, depending on what it measures. The
    // first line's indent is bounded on both sides, as it may be negative.
    const BoundCase cases[] = {
        {"a font of 1638 points", "\\fs3276 x",
         [](const QTextBlock& b) { return b.begin().fragment().charFormat().fontPointSize(); }, 72},
        {"22 inches before", "\\sb31680 x",
         [](const QTextBlock& b) { return b.blockFormat().topMargin(); }, 96},
        {"22 inches after", "\\sa31680 x",
         [](const QTextBlock& b) { return b.blockFormat().bottomMargin(); }, 96},
        {"an indent of 22 inches", "\\li31680 x",
         [](const QTextBlock& b) { return b.blockFormat().leftMargin(); }, 192},
        {"a first line indented by 22 inches", "\\fi31680 x",
         [](const QTextBlock& b) { return b.blockFormat().textIndent(); }, 96},
        {"a first line hanging by 22 inches", "\\fi-31680 x",
         [](const QTextBlock& b) { return b.blockFormat().textIndent(); }, -96},
        {"a tab stop 22 inches in", "\\tx31680 x",
         [](const QTextBlock& b) { return b.blockFormat().tabPositions().value(0).position; }, 480},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each row, so that no format of the row before is left in it.
        QTextDocument doc;
        readRtf("{\\rtf1 " + c.rtf + "}", doc);
        EXPECT_DOUBLE_EQ(c.value(doc.begin()), c.expected);
    }
}

// Wraps a body in a header with one font, so that the tall cases all start from the same font.
QByteArray arialGuide(const QByteArray& body) {
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + body + "}";
}

// The text that a document shows, without its paragraph and line ends.
QString textOf(const QTextDocument& doc) {
    // The breaks that the reader itself puts into an over-long paragraph vanish here as well, so a
    // text compares equal whether or not it was broken up.
    QString text = doc.toPlainText();
    text.remove(QLatin1Char('\n'));
    text.remove(QChar::LineSeparator);
    return text;
}

// A document whose full layout would be very tall, and whether its text must survive complete.
struct TallCase {
    const char* what;
    QByteArray rtf;
    QString text; // the file's text, without its paragraph and line ends
    bool whole;   // within the height: shown whole
};

void PrintTo(const TallCase& c, std::ostream* os) {
    *os << c.what;
}

// Guides that would be taller than the text layout can hold, which took it minutes.
const TallCase tallCases[] = {
    {"SpaceOf22InchesBeforeEachParagraph",
     arialGuide(QByteArray("\\sb31680 a\\par ").repeated(3950)), QString(3950, QLatin1Char('a')),
     true},
    {"AFontOf1638PointsOnEachParagraph", arialGuide(QByteArray("\\fs3276 a\\par ").repeated(4000)),
     QString(4000, QLatin1Char('a')), true},
    {"AFontOf1638PointsInOneLongParagraph",
     arialGuide("\\fs3276 " + QByteArray("a ").repeated(4000)), QStringLiteral("a ").repeated(4000),
     true},
    {"LinesOfTheLargestFont", arialGuide("\\fs144 " + QByteArray("a\\line ").repeated(90000)),
     QString(90000, QLatin1Char('a')), false},
    {"ParagraphsWithTheMostSpace",
     arialGuide(QByteArray("\\sb1440\\sa1440 a\\par ").repeated(50000)),
     QString(50000, QLatin1Char('a')), false},
    {"IndentsWiderThanTheBox", arialGuide("\\li31680\\fi31680\\fs144 " + QByteArray(100000, 'W')),
     QString(100000, QLatin1Char('W')), false},
    {"EmptyParagraphs", arialGuide(QByteArray("\\par ").repeated(250000)), QString(), true},
    {"PlainTextOfEmptyLines", QByteArray(1024 * 1024, '\n'), QString(), true},
};

// Every row is checked twice: its height after layout in a child process, then its text in this
// one.
class TallGuide : public ::testing::TestWithParam<TallCase> {};

TEST_P(TallGuide, IsLaidOutNoTallerThanTheHeightAndShowsTheStartOfItsText) {
    const TallCase& c = GetParam();
    // Laid out in a child, so that a layout that runs for minutes fails the test.
    expectEndsWithin(30, [&c] {
        // Set before the application is made, since that is when Qt picks its platform; offscreen
        // needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The application keeps referring to argc and argv, so they are locals that live longer
        // than it does. The list ends with a null pointer, as in main.
        int argc = 1;
        char name[] = "guide_file_tests";
        char* argv[] = {name, nullptr};
        // Laying out text needs fonts, and those need a running application object.
        const QGuiApplication app(argc, argv);
        QTextDocument doc;
        readRtf(c.rtf, doc);
        // The width comes before the question for the height. At the narrowest page lines wrap the
        // most, which makes the document as tall as it gets.
        doc.setTextWidth(minPageWidth);
        const qreal height = doc.documentLayout()->documentSize().height();
        std::fprintf(stderr, "laid out %.0f pixels high\n", height);
        return height <= maxDocumentHeight;
    });
    // Read a second time because the child's document stays in the child. No layout is asked for
    // here, so this part needs no application.
    QTextDocument doc;
    readRtf(c.rtf, doc);
    const QString shown = textOf(doc);
    // The rows made of empty paragraphs have no text to compare; for them the height and the time
    // are the real check.
    if (c.whole)
        EXPECT_EQ(shown, c.text);
    else {
        // What is shown must be the start of the text: content may be missing at the end, but not
        // in the middle.
        EXPECT_TRUE(c.text.startsWith(shown));
        EXPECT_LT(shown.size(), c.text.size());
        // Of 90000 letters, for instance, more than 900 have to remain.
        EXPECT_GT(shown.size(), c.text.size() / 100) << "a guide is not cut at its first page";
    }
}

// The row's text becomes the test's name, so it has to be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(RtfBounds, TallGuide, ::testing::ValuesIn(tallCases),
                         [](const auto& p) { return std::string(p.param.what); });

// The guide and the record files read a byte alike, written as an escape or as itself.
TEST(RtfReader, ReadsEveryHighByteAsTheRecordFilesDo) {
    // Starts at 0x80, since the bytes below it include braces and backslashes that rich text reads
    // as syntax.
    for (int b = 0x80; b < 0x100; ++b) {
        const QChar expected = decodeAnsi(QByteArray(1, static_cast<char>(b))).at(0);
        if (expected.category() == QChar::Other_Control)
            continue; // the undefined bytes, shown as nothing
        // From 0x80 on the number always has two hexadecimal digits, just what the escape takes.
        const QByteArray escaped = "\\'" + QByteArray::number(b, 16);
        EXPECT_EQ(read("{\\rtf1 " + escaped + "}"), QStringList{expected}) << "byte " << b;
        EXPECT_EQ(read("{\\rtf1 " + QByteArray(1, static_cast<char>(b)) + "}"),
                  QStringList{expected})
            << "byte " << b;
    }
}

TEST(RtfReader, ReplacesWhatTheDocumentHeld) {
    QTextDocument doc;
    // The old text must be gone entirely: a reader that only added to the document would leave it
    // in front of the new one.
    doc.setPlainText("old text");
    readRtf("{\\rtf1 new}", doc);
    EXPECT_EQ(blocks(doc), QStringList{"new"});
}

} // namespace
