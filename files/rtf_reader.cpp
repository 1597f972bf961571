// Turns rich text into a QTextDocument: character runs, paragraphs, fonts and colours.
#include "rtf_reader.h"
#include "windows1252.h"

#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int maxDepth = 1000;
constexpr long long numberCap = 1'000'000'000'000LL; // digits past it are read but not counted
constexpr int defaultHalfPoints = 24;
constexpr qsizetype maxTabs = 64;
// An inch is 1440 twips, so this lays text out at 96 pixels an inch; \li720 becomes a margin of 48
// pixels.
constexpr qreal twipsPerPixel = 15.0;

// What a guide's box can sensibly show; the file's values beyond are taken as these.
constexpr int maxHalfPoints = 144;   // 72 points
constexpr int maxIndentTwips = 2880; // 2 inches
constexpr int maxFirstTwips = 1440;  // 1 inch, either way
constexpr int maxSpaceTwips = 1440;  // 1 inch
constexpr int maxTabTwips = 7200;    // 5 inches, inside the box
// A guide changes its look a few hundred times.
constexpr int maxLookChanges = 10000;

// The height a document takes, reckoned as it is read, since no layout is at hand: each
// character as wide as its font's em, each line as high as one and a half ems, and half of
// every line lost to wrapping. Real text takes a fraction of this.
class HeightBudget {
  public:
    HeightBudget() {
        // Fonts are sized in points, the layout in the screen's pixels.
        const QScreen* screen = QGuiApplication::primaryScreen();
        pixelsPerPoint_ = std::max<qreal>(screen ? screen->logicalDotsPerInchY() : 0, 96) / 72;
    }

    // False for the first character that would take the document past maxDocumentHeight and
    // for all after it: the document ends before it. The second half of a surrogate pair is
    // counted with the first.
    bool take(QChar c, qreal points, qreal lineWidth) {
        if (c.isLowSurrogate())
            return !full_;
        if (c == QChar::LineSeparator)
            return endLine(points);
        const qreal em = points * pixelsPerPoint_;
        lineEm_ = std::max(lineEm_, em);
        // A tab may take up to half the line.
        const qreal width = c == u'\t' ? lineWidth / 2 : em;
        return spend(2 * width * lineFactor * em / lineWidth);
    }

    // A paragraph's end: its last line and the space around it, in pixels.
    bool endParagraph(qreal points, qreal spacing) { return endLine(points) && spend(spacing); }

  private:
    static constexpr qreal lineFactor = 1.5;

    // Every line counts at least as a line of the default size, which also bounds how many
    // lines there are to lay out.
    bool endLine(qreal points) {
        const qreal em = std::max<qreal>(points, defaultHalfPoints / 2) * pixelsPerPoint_;
        const qreal tallest = std::max(lineEm_, em);
        lineEm_ = 0;
        return spend(lineFactor * tallest);
    }

    bool spend(qreal height) {
        if (!full_ && spent_ + height > maxDocumentHeight)
            full_ = true;
        if (!full_)
            spent_ += height;
        return !full_;
    }

    qreal pixelsPerPoint_;
    qreal spent_ = 0;
    qreal lineEm_ = 0; // the largest font on the line so far
    bool full_ = false;
};

// Counts the characters of a paragraph and says where an over-long one is broken. Never
// between the halves of a surrogate pair.
class ParagraphBreaker {
  public:
    // True when the paragraph is to end after c.
    bool breakAfter(QChar c) {
        length_ += c == u'\t' ? tabLength : 1;
        if (c.isHighSurrogate())
            return false;
        // One short of the most, so that the second half of a pair still fits.
        if (length_ >= maxParagraphLength - 1 || (length_ >= paragraphBreakLength && c.isSpace())) {
            length_ = 0;
            return true;
        }
        return false;
    }
    void newParagraph() { length_ = 0; }

  private:
    // A tab to a stop costs the layout as much as a line of text, and a paragraph of thousands
    // of them takes it seconds: a tab counts as this many characters.
    static constexpr qsizetype tabLength = 64;

    qsizetype length_ = 0;
};

// The narrowest the document's lines are: its page within its margins.
qreal textWidth(const QTextDocument& doc) {
    return minPageWidth - 2 * doc.documentMargin();
}

// Plain text with its over-long lines broken, and only as much as fits the document's height.
QString boundParagraphs(const QString& text, qreal points, qreal lineWidth) {
    QString bounded;
    bounded.reserve(text.size() + text.size() / paragraphBreakLength + 1);
    ParagraphBreaker breaker;
    HeightBudget budget;
    for (const QChar c : text) {
        const bool end = c == u'\n' || c == QChar::ParagraphSeparator;
        if (!(end ? budget.endParagraph(points, 0) : budget.take(c, points, lineWidth)))
            break;
        bounded.append(c);
        if (end)
            breaker.newParagraph();
        else if (breaker.breakAfter(c) && budget.endParagraph(points, 0))
            bounded.append(u'\n');
    }
    return bounded;
}

// Where the characters of a group go: into the document, nowhere, or into the name of a font. In
// the colour table only the ';' and the component words count.
enum class Destination { Text, Skip, FontTable, ColorTable };

// The look of a run of characters. The comparison decides in append() whether a character joins
// the pending run, so a new property must be a member here and be applied in charFormat().
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = defaultHalfPoints;
    int color = 0; // index into the colour table; 0 is the automatic colour
    int font = -1; // -1: the document's default font
    bool operator==(const CharProps&) const = default;
};

// The look of a paragraph; lengths in twips, as the file gives them.
struct ParaProps {
    Qt::Alignment align = Qt::AlignLeft;
    int leftIndent = 0;  // \li
    int firstIndent = 0; // \fi, may be negative for a hanging indent
    int spaceBefore = 0; // \sb
    int spaceAfter = 0;  // \sa
    QList<int> tabs;     // \tx
    bool operator==(const ParaProps&) const = default;
};

// All that a group inherits at its '{' and gives back at its '}'. Since dest is part of it, a
// group nested in a skipped one is skipped as well.
struct State {
    CharProps chars;
    ParaProps para;
    int uc = 1; // characters of fallback after \uN
    Destination dest = Destination::Text;
};

enum class Word {
    Par,
    Char,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    FontSize,
    Color,
    Font,
    DefaultFont,
    Plain,
    Pard,
    Align,
    LeftIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    TabStop,
    Unicode,
    UnicodeSkip,
    Bin,
    FontTable,
    ColorTable,
    Red,
    Green,
    Blue,
    SkipGroup,
};

struct WordInfo {
    Word word;
    char16_t value = 0; // the character of Char, the alignment of Align
};

// The control words the reader acts on, built at the first call. The keys are views of string
// literals, which outlive the table; a name built at run time would not do as a key. \cell gives a
// tab and \row ends the paragraph, so a table row is read as one tabbed line.
const std::unordered_map<std::string_view, WordInfo>& words() {
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t = {
            {"par", {Word::Par}},
            {"sect", {Word::Par}},
            {"page", {Word::Par}},
            {"row", {Word::Par}},
            {"line", {Word::Char, 0x2028}},
            {"tab", {Word::Char, u'\t'}},
            {"cell", {Word::Char, u'\t'}},
            {"emdash", {Word::Char, 0x2014}},
            {"endash", {Word::Char, 0x2013}},
            {"emspace", {Word::Char, 0x2003}},
            {"enspace", {Word::Char, 0x2002}},
            {"bullet", {Word::Char, 0x2022}},
            {"lquote", {Word::Char, 0x2018}},
            {"rquote", {Word::Char, 0x2019}},
            {"ldblquote", {Word::Char, 0x201C}},
            {"rdblquote", {Word::Char, 0x201D}},
            {"b", {Word::Bold}},
            {"i", {Word::Italic}},
            {"ul", {Word::Underline}},
            {"uld", {Word::Underline}},
            {"uldb", {Word::Underline}},
            {"ulw", {Word::Underline}},
            {"ulwave", {Word::Underline}},
            {"ulnone", {Word::UnderlineNone}},
            {"strike", {Word::Strike}},
            {"fs", {Word::FontSize}},
            {"cf", {Word::Color}},
            {"f", {Word::Font}},
            {"deff", {Word::DefaultFont}},
            {"plain", {Word::Plain}},
            {"pard", {Word::Pard}},
            {"li", {Word::LeftIndent}},
            {"fi", {Word::FirstIndent}},
            {"sb", {Word::SpaceBefore}},
            {"sa", {Word::SpaceAfter}},
            {"tx", {Word::TabStop}},
            {"ql", {Word::Align, Qt::AlignLeft}},
            {"qc", {Word::Align, Qt::AlignHCenter}},
            {"qr", {Word::Align, Qt::AlignRight}},
            {"qj", {Word::Align, Qt::AlignJustify}},
            {"u", {Word::Unicode}},
            {"uc", {Word::UnicodeSkip}},
            {"bin", {Word::Bin}},
            {"fonttbl", {Word::FontTable}},
            {"colortbl", {Word::ColorTable}},
            {"red", {Word::Red}},
            {"green", {Word::Green}},
            {"blue", {Word::Blue}},
        };
        // Groups whose content is no text of the document.
        for (const std::string_view name : {"pict",       "info",
                                            "stylesheet", "header",
                                            "headerl",    "headerr",
                                            "headerf",    "footer",
                                            "footerl",    "footerr",
                                            "footerf",    "object",
                                            "fldinst",    "footnote",
                                            "annotation", "atnid",
                                            "atnauthor",  "xe",
                                            "tc",         "txe",
                                            "themedata",  "colorschememapping",
                                            "datastore",  "latentstyles",
                                            "listtable",  "listoverridetable",
                                            "rsidtbl",    "generator",
                                            "filetbl",    "revtbl",
                                            "pntxta",     "pntxtb",
                                            "xmlnstbl",   "userprops",
                                            "docvar",     "bkmkstart",
                                            "bkmkend",    "nonshppict",
                                            "shppict",    "shp",
                                            "panose",     "falt",
                                            "fname"})
            t.emplace(name, WordInfo{Word::SkipGroup});
        return t;
    }();
    return table;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit, or -1 for any other character, which is what ends the digits
// of \'hh.
int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Parameters can reach thirteen digits, so they are brought into range before they are narrowed to
// int, not after.
int clampToInt(long long v, int low, int high) {
    return static_cast<int>(std::clamp<long long>(v, low, high));
}

class Reader {
  public:
    Reader(QByteArrayView rtf, QTextDocument& doc)
        : p_(rtf.data()), end_(rtf.data() + rtf.size()), cursor_(&doc), pageWidth_(textWidth(doc)) {
        stack_.emplace_back();
    }

    // One edit for the whole document: edit by edit, many short runs take quadratic time.
    void run() {
        cursor_.beginEditBlock();
        read();
        cursor_.endEditBlock();
    }

  private:
    void read() {
        while (p_ < end_) {
            const char c = *p_++;
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                control();
                break;
            // Line ends in the file are mere layout; paragraphs end at \par and its like, or at a
            // backslash before the line end.
            case '\r':
            case '\n':
                break;
            case '\t':
                if (!skipFallback())
                    put(u'\t');
                break;
            default:
                // The order of the tests matters: control bytes are dropped before skipFallback()
                // is asked, so they do not use up a fallback character.
                if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && !skipFallback()) {
                    if (top().dest == Destination::FontTable && c == ';')
                        commitFont();
                    else if (top().dest == Destination::ColorTable && c == ';')
                        commitColor();
                    else
                        putByte(static_cast<unsigned char>(c));
                }
                break;
            }
        }
        // A high half left at the end has no partner. It is cleared before put(), which would
        // otherwise add a second replacement character for it.
        if (highSurrogate_) {
            highSurrogate_ = 0;
            put(QChar::ReplacementCharacter);
        }
        // The last run has no later change of look or paragraph end to insert it.
        flush();
    }

    State& top() { return stack_.back(); }

    // The new group starts with a copy of the outer state. A fallback ends at any brace, so a
    // short one cannot swallow text beyond its group.
    void openGroup() {
        fallbackLeft_ = 0;
        if (stack_.size() < maxDepth)
            stack_.push_back(stack_.back());
        else
            ++overflow_;
    }

    void closeGroup() {
        fallbackLeft_ = 0;
        // The uncounted states belong to the innermost groups, so they close first. After 1002
        // opening braces 999 have pushed a state and overflow_ is 3: the next three closing braces
        // only count down, and the fourth pops.
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() <= 1)
            return; // a brace that closes nothing
        // Done before the pop, while the destination of the closing group is still known. If a ';'
        // has already stored the entry, the name is empty and nothing is added.
        if (top().dest == Destination::FontTable)
            commitFont(); // an entry that lacks its ';'
        stack_.pop_back();
    }

    // After \uN the next characters stand in for it in readers that know no Unicode.
    bool skipFallback() {
        if (fallbackLeft_ <= 0)
            return false;
        --fallbackLeft_;
        return true;
    }

    // Reads what follows a backslash: a symbol of one character, or a word of letters with an
    // optional number. A backslash that ends the file is dropped.
    void control() {
        if (p_ >= end_)
            return;
        const char c = *p_;
        if (!isLetter(c)) {
            ++p_;
            symbol(c);
            return;
        }
        const char* nameStart = p_;
        while (p_ < end_ && isLetter(*p_))
            ++p_;
        const std::string_view name(nameStart, static_cast<size_t>(p_ - nameStart));
        bool hasParam = false;
        long long param = 0;
        // A minus belongs to the number only when a digit follows it; otherwise it stays in the
        // input and is read as text.
        if (p_ < end_ && (isDigit(*p_) || (*p_ == '-' && p_ + 1 < end_ && isDigit(p_[1])))) {
            const bool negative = *p_ == '-';
            if (negative)
                ++p_;
            hasParam = true;
            while (p_ < end_ && isDigit(*p_)) {
                if (param < numberCap)
                    param = param * 10 + (*p_ - '0');
                ++p_;
            }
            if (negative)
                param = -param;
        }
        // One space ends the word and is part of it. A second one is text.
        if (p_ < end_ && *p_ == ' ')
            ++p_;

        const auto& table = words();
        const auto found = table.find(name);
        // Looked for before the fallback and the destination: the raw bytes must be jumped over in
        // skipped groups too, since a brace among them would upset the nesting.
        if (found != table.end() && found->second.word == Word::Bin) {
            // Raw bytes follow; they are never text.
            const long long left = end_ - p_;
            // The count is held to the bytes that are left: \bin5000 with 100 bytes to go moves to
            // the end, and a negative or absent count moves nowhere.
            p_ += std::clamp<long long>(hasParam ? param : 0, 0, left);
            return;
        }
        // skipFallback() comes first because any control word, even an unknown one, counts as one
        // fallback character. In a skipped group no word is obeyed, so nothing but its closing
        // brace ends the skipping.
        if (skipFallback() || top().dest == Destination::Skip || found == table.end())
            return;
        word(found->second, hasParam, param);
    }

    void symbol(char c) {
        // Marks a group that readers may ignore. It is skipped whole, even when the word after the
        // star is in the table.
        if (c == '*') {
            top().dest = Destination::Skip;
            return;
        }
        if (c == '\'') {
            // Up to two digits are taken: \'e9 gives 14 * 16 + 9 = 233, an e with an acute accent.
            // The whole escape counts as one fallback character, and one without digits gives
            // nothing.
            int value = 0;
            int digits = 0;
            while (digits < 2 && p_ < end_ && hexValue(*p_) >= 0) {
                value = value * 16 + hexValue(*p_++);
                ++digits;
            }
            if (digits > 0 && !skipFallback())
                putByte(static_cast<unsigned char>(value));
            return;
        }
        if (skipFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            put(QChar::fromLatin1(c));
            break;
        case '~':
            put(QChar::Nbsp);
            break;
        case '-':
            put(QChar::SoftHyphen);
            break;
        case '_':
            put(u'\u2011');
            break;
        // A backslash before the line end acts as \par. With a CR LF pair the CR makes the
        // paragraph and read() drops the LF, so there is only one.
        case '\r':
        case '\n':
            paragraph();
            break;
        default:
            break;
        }
    }

    void word(const WordInfo& info, bool hasParam, long long param) {
        State& s = top();
        CharProps& ch = s.chars;
        const bool on = !hasParam || param != 0;
        switch (info.word) {
        case Word::Par:
            paragraph();
            break;
        case Word::Char:
            put(QChar(info.value));
            break;
        case Word::Bold:
            ch.bold = on;
            break;
        case Word::Italic:
            ch.italic = on;
            break;
        case Word::Underline:
            ch.underline = on;
            break;
        case Word::UnderlineNone:
            ch.underline = false;
            break;
        case Word::Strike:
            ch.strike = on;
            break;
        case Word::FontSize:
            if (hasParam && param > 0)
                ch.halfPoints = clampToInt(param, 1, maxHalfPoints);
            break;
        case Word::Color:
            ch.color = clampToInt(param, -1, 1 << 20);
            break;
        case Word::Font:
            if (s.dest == Destination::FontTable)
                fontNumber_ = clampToInt(param, -1, 1 << 20);
            else
                ch.font = clampToInt(param, -1, 1 << 20);
            break;
        case Word::DefaultFont:
            defaultFont_ = clampToInt(param, -1, 1 << 20);
            break;
        case Word::Plain:
            ch = CharProps();
            break;
        case Word::Pard:
            s.para = ParaProps();
            break;
        case Word::Align:
            s.para.align = Qt::Alignment(info.value);
            break;
        case Word::LeftIndent:
            s.para.leftIndent = clampToInt(param, 0, maxIndentTwips);
            break;
        case Word::FirstIndent:
            s.para.firstIndent = clampToInt(param, -maxFirstTwips, maxFirstTwips);
            break;
        case Word::SpaceBefore:
            s.para.spaceBefore = clampToInt(param, 0, maxSpaceTwips);
            break;
        case Word::SpaceAfter:
            s.para.spaceAfter = clampToInt(param, 0, maxSpaceTwips);
            break;
        case Word::TabStop:
            if (s.para.tabs.size() < maxTabs)
                s.para.tabs.append(clampToInt(param, 0, maxTabTwips));
            break;
        case Word::Unicode:
            if (hasParam) {
                unicode(param);
                fallbackLeft_ = s.uc;
            }
            break;
        case Word::UnicodeSkip:
            s.uc = clampToInt(param, 0, 255);
            break;
        case Word::FontTable:
            s.dest = Destination::FontTable;
            break;
        case Word::ColorTable:
            s.dest = Destination::ColorTable;
            colors_.clear();
            break;
        case Word::Red:
        case Word::Green:
        case Word::Blue: {
            const int v = clampToInt(param, 0, 255);
            (info.word == Word::Red ? red_ : info.word == Word::Green ? green_ : blue_) = v;
            colorGiven_ = true;
            break;
        }
        case Word::SkipGroup:
            s.dest = Destination::Skip;
            break;
        case Word::Bin:
            break;
        }
    }

    void unicode(long long param) {
        if (param < 0)
            param += 65536;
        // Zero gives nothing; what is still outside 16 bits gives the replacement character.
        if (param <= 0 || param > 0xFFFF) {
            if (param != 0)
                put(QChar::ReplacementCharacter);
            return;
        }
        put(QChar(static_cast<char16_t>(param)));
    }

    void putByte(unsigned char byte) { put(fromWindows1252(byte)); }

    // Pairs surrogates, so that no half of a character reaches the document.
    void put(QChar c) {
        // Control characters are no text; among them the C1 controls that the code page's
        // undefined bytes stand for.
        if (c.category() == QChar::Other_Control && c != u'\t')
            return;
        // A high half is held back until the next character shows whether it has a partner. Two in
        // a row turn the first into a replacement character.
        if (c.isHighSurrogate()) {
            if (highSurrogate_)
                append(QChar::ReplacementCharacter);
            highSurrogate_ = c.unicode();
            return;
        }
        if (highSurrogate_) {
            const QChar high(highSurrogate_);
            highSurrogate_ = 0;
            if (c.isLowSurrogate()) {
                append(high, c);
                return;
            }
            append(QChar::ReplacementCharacter);
        }
        // A low half that gets this far had no high half before it.
        append(c.isLowSurrogate() ? QChar(QChar::ReplacementCharacter) : c);
    }

    void append(QChar c, QChar second = QChar()) {
        switch (top().dest) {
        case Destination::Text: {
            // Each run costs the layout time, so past maxLookChanges the text keeps its look to
            // the paragraph's end.
            const bool newLook =
                !run_.isEmpty() && !(runProps_ == top().chars) && lookChanges_ < maxLookChanges;
            const CharProps& look = run_.isEmpty() || newLook ? top().chars : runProps_;
            if (!budget_.take(c, look.halfPoints / 2.0, lineWidth(top().para))) {
                endHere();
                return;
            }
            if (newLook) {
                ++lookChanges_;
                flush();
            }
            if (run_.isEmpty())
                runProps_ = top().chars;
            run_.append(c);
            if (!second.isNull())
                run_.append(second);
            formatBlock();
            if (breaker_.breakAfter(c) || (!second.isNull() && breaker_.breakAfter(second)))
                paragraph();
            break;
        }
        case Destination::FontTable:
            fontName_.append(c);
            if (!second.isNull())
                fontName_.append(second);
            break;
        default:
            break;
        }
    }

    void paragraph() {
        if (top().dest != Destination::Text)
            return;
        const ParaProps& para = top().para;
        const qreal spacing = (para.spaceBefore + para.spaceAfter) / twipsPerPixel;
        if (!budget_.endParagraph(top().chars.halfPoints / 2.0, spacing)) {
            endHere();
            return;
        }
        flush();
        formatBlock();
        cursor_.insertBlock();
        breaker_.newParagraph();
    }

    // The paragraph properties last given in a paragraph are the paragraph's.
    void formatBlock() {
        const ParaProps& para = top().para;
        if (blockFormatted_ && para == blockProps_)
            return;
        QTextBlockFormat block = cursor_.blockFormat();
        block.setAlignment(para.align);
        block.setLeftMargin(para.leftIndent / twipsPerPixel);
        block.setTextIndent(para.firstIndent / twipsPerPixel);
        block.setTopMargin(para.spaceBefore / twipsPerPixel);
        block.setBottomMargin(para.spaceAfter / twipsPerPixel);
        // The file measures tab stops from the page's margin; the layout measures them from
        // where the first line begins, which bullets with a hanging indent depend on.
        QList<QTextOption::Tab> tabs;
        for (const int tx : para.tabs) {
            // With \li720\fi-360\tx720 the first line begins at 360 twips, so the stop lies 720 -
            // 720 + 360 = 360 twips on, or 24 pixels. Stops at or before the start of the line are
            // left out.
            const int fromLine = tx - para.leftIndent - para.firstIndent;
            if (fromLine > 0)
                tabs.append(QTextOption::Tab(fromLine / twipsPerPixel, QTextOption::LeftTab));
        }
        block.setTabPositions(tabs);
        cursor_.setBlockFormat(block);
        blockProps_ = para;
        blockFormatted_ = true;
    }

    // The document is as tall as a guide can be: the rest of the file is not read.
    void endHere() { p_ = end_; }

    qreal lineWidth(const ParaProps& para) const {
        return pageWidth_ - (para.leftIndent + std::max(para.firstIndent, 0)) / twipsPerPixel;
    }

    // Inserts the pending run in the look it was gathered with, not the present one, which may
    // already belong to the next run.
    void flush() {
        if (run_.isEmpty())
            return;
        cursor_.insertText(run_, charFormat(runProps_));
        run_.clear();
    }

    QTextCharFormat charFormat(const CharProps& props) const {
        QTextCharFormat f;
        f.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(props.italic);
        f.setFontUnderline(props.underline);
        f.setFontStrikeOut(props.strike);
        // Halves survive the division: \fs25 is 12.5 points.
        f.setFontPointSize(props.halfPoints / 2.0);
        // Looked up when the run is inserted, so the font table must have come before the text. An
        // unknown number sets no family and leaves the document's default.
        const auto font = fonts_.constFind(props.font < 0 ? defaultFont_ : props.font);
        if (font != fonts_.constEnd() && !font->isEmpty())
            f.setFontFamilies(QStringList{*font});
        // Entry 0 is never looked up. An index beyond the table, or an entry without components,
        // leaves the text in the default colour.
        if (props.color > 0 && props.color < colors_.size() && colors_[props.color].isValid())
            f.setForeground(colors_[props.color]);
        return f;
    }

    // Stores the name gathered since the last entry. It is cleared even when it is dropped for
    // want of a number, so that it cannot run into the next name; a number used twice keeps the
    // later name.
    void commitFont() {
        const QString name = fontName_.trimmed();
        fontName_.clear();
        if (!name.isEmpty() && fontNumber_ >= 0)
            fonts_.insert(fontNumber_, name);
    }

    // An entry without any component is the automatic colour.
    void commitColor() {
        // {\colortbl;\red255\green0\blue0;} gives an invalid entry 0 and red as entry 1, the one
        // \cf1 selects. The components are reset afterwards, so that those an entry leaves out are
        // 0 and not its predecessor's.
        colors_.append(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
    }

    const char* p_;
    const char* end_;
    QTextCursor cursor_;
    qreal pageWidth_; // where lines wrap at the narrowest
    // Holds between one and maxDepth states, the innermost group last.
    std::vector<State> stack_;
    int overflow_ = 0;
    // Fallback characters still to be dropped. Kept outside State because it ends at every brace
    // instead of being restored.
    int fallbackLeft_ = 0;
    // The high half waiting for its partner; 0 when none is.
    char16_t highSurrogate_ = 0;

    QString run_;
    CharProps runProps_;
    int lookChanges_ = 0; // within paragraphs
    ParaProps blockProps_;
    bool blockFormatted_ = false; // none yet: the first paragraph gets its own
    ParagraphBreaker breaker_;
    HeightBudget budget_;

    QHash<int, QString> fonts_;
    // The entry being defined in the font table; -1 until the first \f there, and names are
    // dropped until then.
    int fontNumber_ = -1;
    int defaultFont_ = 0;
    QString fontName_;

    QVector<QColor> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorGiven_ = false;
};

// The size of plain text, in points; a font sized in pixels is taken at 96 dots an inch.
qreal pointsOf(const QFont& font) {
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() > 0 ? font.pixelSize() * 0.75 : defaultHalfPoints / 2.0;
}

// Where the rich text starts, after a byte-order mark and blanks; -1 when the bytes are none.
qsizetype rtfStart(const QByteArray& bytes) {
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The cast keeps bytes from 0x80 up from turning into negative numbers, which would be no
    // characters at all.
    while (at < bytes.size() && QChar::isSpace(static_cast<unsigned char>(bytes[at])))
        ++at;
    // The start may equal the size, for empty or blank input; the slice is then empty and the
    // answer -1.
    return QByteArrayView(bytes).sliced(at).startsWith("{\\rtf") ? at : -1;
}

} // namespace

void readRtf(const QByteArray& rtf, QTextDocument& doc) {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    if (const qsizetype start = rtfStart(rtf); start >= 0) {
        Reader(QByteArrayView(rtf).sliced(start), doc).run();
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(rtf);
        if (utf8.hasError())
            text = decodeAnsi(rtf);
        doc.setPlainText(boundParagraphs(text, pointsOf(doc.defaultFont()), textWidth(doc)));
    }
    doc.setUndoRedoEnabled(undo);
}
