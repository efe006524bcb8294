/*
 * Converts between RTF markup and QTextDocument in both directions. Reading has two stages: Reader
 * turns the markup into plain paragraphs, runs and font and colour tables, then build() puts these
 * into a document through a cursor. Because parsing ends before the document is touched, input
 * that is refused changes nothing. Writing walks the blocks and fragments of a document, collects
 * fonts and colours on the way and puts the finished tables in front of the body. Both directions
 * share the Windows-1252 mapping and the scale of 15 twips to a pixel, so what the writer puts out
 * is what the reader expects.
 */
#include "common/rtf/Rtf.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

#include <algorithm>
#include <cmath>

namespace vh::rtf {

// --- Windows-1252 -----------------------------------------------------------

namespace {
// Characters for the bytes 0x80 to 0x9F, indexed by byte - 0x80. Five entries (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) repeat their own byte value, so each byte maps to a character and back again.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QChar fromCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kCp1252High[byte - 0x80]);
    return QChar(byte);
}

// The reverse of fromCp1252(): the byte for a character, or -1 when the code page has none. The
// euro sign U+20AC is entry 0 of the table and gives 0x80, while U+0080 itself is not in the table
// and gives -1.
int toCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u)
            return 0x80 + i;
    return -1;
}

namespace {

// Gives exactly one character per byte. The reader depends on this: the length of a \bin block
// counts bytes, and it is applied to positions in the decoded string.
QString decodeCp1252(const QByteArray& data)
{
    QString out(data.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (qsizetype i = 0; i < data.size(); ++i)
        p[i] = fromCp1252(static_cast<unsigned char>(data[i]));
    return out;
}

// --- the reader ---------------------------------------------------------------

constexpr int kMaxDepth = 200;       // groups kept with their own state
// These limits bound what a damaged or huge input can make the reader store. Entries, tab stops
// and name characters beyond them are dropped, and numbers are clamped; none of them makes the
// reading fail.
constexpr int kMaxTableEntries = 4096;
constexpr int kMaxTabs = 64;
constexpr int kMaxWordLength = 32;
constexpr int kMaxTwips = 31680;     // 22 inches
constexpr int kMaxNameLength = 256;

// Where the text of the current group goes: into the document, nowhere, into one of the two
// tables, or, for Pn, into the description of a paragraph's bullet or number, whose text is
// ignored.
enum class Dest { Text, Skip, FontTable, ColorTable, Pn };

// Character formatting in RTF's own units; halfPoints 24 is 12 points. Font and colour are table
// numbers that FormatMaker looks up only after parsing, when the tables are complete. Two equal
// states in a row let text() extend the same run.
struct CharState {
    int font = -1;  // -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    bool operator==(const CharState&) const = default;
};

enum class ListKind { None, Bullet, Decimal };

// Paragraph formatting, with the measures in twips: li and ri become the left and right margins,
// fi the first-line indent, sb and sa the space above and below. Tabs are kept in the order read.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0;
    QList<int> tabs;
    ListKind list = ListKind::None;
};

struct State {
    CharState c;
    ParaState p;
    Dest dest = Dest::Text;
    int uc = 1;
};

struct Run {
    QString text;
    CharState c;
};

// A paragraph as parsed. Its format is settled late, by the state in force at its last text or at
// its end mark.
struct Para {
    ParaState p;
    QList<Run> runs;
};

// The value arrives as 64 bits and is clamped before it is narrowed, so an absurdly long number
// cannot wrap round into a plausible one.
int clampParam(qint64 v, int lo, int hi) { return int(std::clamp<qint64>(v, lo, hi)); }

// A single pass over the markup. st is the state of the innermost group and the stack holds those
// of the groups around it. The string is held by reference, so it has to outlive the reader.
class Reader {
public:
    explicit Reader(const QString& in) : s(in) {}

    bool parse(QString* error);

    QList<Para> paras;
    QHash<int, QString> fonts;
    QList<QColor> colors;
    int deff = 0;

private:
    void openGroup();
    void closeGroup();
    void controlWord(const QString& word, bool hasParam, qint64 param);
    void text(QChar ch);
    void endParagraph();
    bool takeSkip();

    const QString& s;
    // The next character to read. parse() moves it past a construct before handling it, so the
    // handlers never look at the input themselves.
    qsizetype i = 0;
    State st;
    QList<State> stack;
    int overflow = 0;        // groups opened past kMaxDepth
    bool groupStart = false; // the next control word is the first of its group
    bool starred = false;    // the group began with \*
    int skipChars = 0;       // characters still to pass over after \uN
    // Font and colour tables under construction.
    int curFont = 0;
    // These collect the table entry being read until its semicolon arrives. A colour part of -1
    // means not given, which tells the automatic colour from black.
    QString fontName;
    int red = -1, green = -1, blue = -1;
    ListKind pnKind = ListKind::None;
};

// Groups whose content is not body text; without this list, style names or document properties
// would turn up in the text. The hidden instruction of a field (fldinst) is listed but its visible
// result is not, so the result stays in the document. pntext and listtext are listed because the
// bullet or number is made again by a real list.
const QSet<QString>& skippedDestinations()
{
    static const QSet<QString> set = {
        QStringLiteral("stylesheet"), QStringLiteral("info"), QStringLiteral("pict"), QStringLiteral("object"),
        QStringLiteral("header"), QStringLiteral("headerl"), QStringLiteral("headerr"), QStringLiteral("headerf"),
        QStringLiteral("footer"), QStringLiteral("footerl"), QStringLiteral("footerr"), QStringLiteral("footerf"),
        QStringLiteral("footnote"), QStringLiteral("annotation"), QStringLiteral("fldinst"), QStringLiteral("pntext"),
        QStringLiteral("listtext"), QStringLiteral("listtable"), QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"), QStringLiteral("generator"), QStringLiteral("themedata"),
        QStringLiteral("colorschememapping"), QStringLiteral("latentstyles"), QStringLiteral("datastore"),
        QStringLiteral("xmlnstbl"), QStringLiteral("mmathPr"), QStringLiteral("shp"), QStringLiteral("shppict"),
        QStringLiteral("nonshppict"), QStringLiteral("filetbl"), QStringLiteral("revtbl"),
        QStringLiteral("userprops"), QStringLiteral("docvar"), QStringLiteral("pgdsctbl"),
        QStringLiteral("bkmkstart"), QStringLiteral("bkmkend"), QStringLiteral("field_inst"), QStringLiteral("template"),
        QStringLiteral("xe"), QStringLiteral("tc"), QStringLiteral("txe"), QStringLiteral("atnid"),
        QStringLiteral("atnauthor"), QStringLiteral("private"), QStringLiteral("objdata")};
    return set;
}

// Refuses only input that does not begin as RTF. After that point it is lenient: stray braces,
// unknown words and a missing end are passed over, and the result is true.
bool Reader::parse(QString* error)
{
    const qsizetype n = s.size();
    // Must begin with {\rtf (blanks before it allowed).
    while (i < n && s[i].isSpace())
        ++i;
    if (!s.mid(i, 5).startsWith(QLatin1String("{\\rtf"))) {
        if (error)
            *error = QStringLiteral("The text is not in rich-text format (RTF).");
        return false;
    }
    // There is at least one paragraph from here on, which text() and endParagraph() rely on when
    // they take the last one.
    paras.append(Para());
    while (i < n) {
        const QChar ch = s[i];
        if (ch == QLatin1Char('{')) {
            ++i;
            openGroup();
        } else if (ch == QLatin1Char('}')) {
            ++i;
            closeGroup();
        } else if (ch == QLatin1Char('\\')) {
            ++i;
            if (i >= n)
                break;
            const QChar c = s[i];
            if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
                const qsizetype start = i;
                while (i < n && ((s[i] >= QLatin1Char('a') && s[i] <= QLatin1Char('z')) ||
                                 (s[i] >= QLatin1Char('A') && s[i] <= QLatin1Char('Z'))))
                    ++i;
                // One letter more than the limit is copied, so that an overlong word can be told
                // from one of exactly 32 letters.
                const QString word = s.mid(start, std::min<qsizetype>(i - start, kMaxWordLength + 1));
                bool neg = false;
                // A minus belongs to the word only if a digit follows: \li-360 has the parameter
                // -360, whereas in \b-x the minus is text.
                if (i < n && s[i] == QLatin1Char('-') && i + 1 < n && s[i + 1].isDigit()) {
                    neg = true;
                    ++i;
                }
                bool hasParam = false;
                qint64 param = 0;
                while (i < n && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')) {
                    hasParam = true;
                    // Growth stops once the value has reached ten thousand million, so it stays
                    // below 10^11 and far from overflowing 64 bits.
                    if (param < 10'000'000'000LL)  // more digits only keep the value huge
                        param = param * 10 + (s[i].unicode() - '0');
                    ++i;
                }
                if (neg)
                    param = -param;
                // One blank after a control word is its end mark and not text; a second blank
                // would be text.
                if (i < n && s[i] == QLatin1Char(' '))
                    ++i;
                if (word.size() > kMaxWordLength) {
                    groupStart = false;  // no such word: passed over
                    continue;
                }
                // Handled here and not in controlWord(), because raw data may hold braces and
                // backslashes that must not be read as markup, not even inside a skipped group.
                if (word == QLatin1String("bin") && hasParam) {
                    // Binary data: that many raw bytes follow.
                    i += std::clamp<qint64>(param, 0, n - i);
                    groupStart = false;
                    continue;
                }
                controlWord(word, hasParam, param);
            } else if (c == QLatin1Char('\'')) {
                ++i;
                int value = -1;
                if (i + 1 < n) {
                    bool ok = false;
                    const int v = s.mid(i, 2).toInt(&ok, 16);
                    // toInt() would accept a sign as well, so both characters are checked too. If
                    // they are no hex pair, only the backslash and quote are passed over and what
                    // follows is read as ordinary text.
                    if (ok && v >= 0 && v <= 255 && s[i].isLetterOrNumber() && s[i + 1].isLetterOrNumber()) {
                        value = v;
                        i += 2;
                    }
                }
                groupStart = false;
                if (value >= 0 && !takeSkip())
                    text(fromCp1252(static_cast<unsigned char>(value)));
            } else {
                ++i;
                groupStart = false;
                if (c == QLatin1Char('*')) {
                    starred = true;
                    groupStart = true;  // the destination's word follows
                    continue;
                }
                if (takeSkip())
                    continue;
                if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
                    text(c);
                else if (c == QLatin1Char('~'))
                    text(QChar(0x00A0));
                else if (c == QLatin1Char('_'))
                    text(QChar(0x2011));
                else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    controlWord(QStringLiteral("par"), false, 0);
                // \- (optional hyphen) and unknown symbols: nothing.
            }
        } else {
            ++i;
            // Line breaks in the markup carry no meaning. They are passed over before takeSkip(),
            // so they do not use up a fallback character, and they leave groupStart as it is.
            if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
                continue;
            groupStart = false;
            if (takeSkip())
                continue;
            text(ch);
        }
    }
    // Whatever the input left open ends here.
    return true;
}

// Uses up one pending fallback character, if there is one. The caller drops its character, escape
// or control word when this returns true.
bool Reader::takeSkip()
{
    if (skipChars <= 0)
        return false;
    --skipChars;
    return true;
}

// Saves the current state and goes on with it, so a group inherits the formatting and the
// destination around it. Pending fallback characters do not reach across a brace.
void Reader::openGroup()
{
    skipChars = 0;
    if (stack.size() >= kMaxDepth) {
        ++overflow;  // deeper groups share the deepest kept state
    } else {
        stack.append(st);
    }
    groupStart = true;
    starred = false;
}

void Reader::closeGroup()
{
    skipChars = 0;
    groupStart = false;
    starred = false;
    // Groups past the depth limit saved no state, so their closing braces are only counted off.
    // Restoring here would take away the state of a group that is still open.
    if (overflow > 0) {
        --overflow;
        return;
    }
    if (stack.isEmpty())
        return;  // one closing brace too many: passed over
    // The list kind belongs to the paragraph around the \pn group, so it is put in after the state
    // is restored, which would otherwise wipe it. For a group nested inside \pn the restored
    // destination is still Pn, and nothing is set yet.
    const Dest closing = st.dest;
    st = stack.takeLast();
    if (closing == Dest::Pn && st.dest == Dest::Text)
        st.p.list = pnKind;
}

// Takes one character to wherever the current group sends it. In the tables a semicolon completes
// an entry; in the body the character joins the last run if the formatting is unchanged, or else
// starts a new one.
void Reader::text(QChar ch)
{
    switch (st.dest) {
    case Dest::Skip:
    case Dest::Pn:
        return;
    case Dest::FontTable:
        if (ch == QLatin1Char(';')) {
            // A full table still accepts a new name for a number it already holds, since that does
            // not make it grow.
            if (fonts.size() < kMaxTableEntries || fonts.contains(curFont))
                fonts.insert(curFont, fontName.trimmed());
            fontName.clear();
        } else if (fontName.size() < kMaxNameLength) {
            fontName += ch;
        }
        return;
    case Dest::ColorTable:
        if (ch == QLatin1Char(';')) {
            if (colors.size() < kMaxTableEntries) {
                // In {\colortbl ;\red255;} the first semicolon comes with no part given and stores
                // an invalid colour at index 0. The second stores red at index 1, with the missing
                // green and blue taken as 0.
                if (red < 0 && green < 0 && blue < 0)
                    colors.append(QColor());  // the automatic colour
                else
                    colors.append(QColor(std::max(0, red), std::max(0, green), std::max(0, blue)));
            }
            red = green = blue = -1;
        }
        return;
    case Dest::Text:
        break;
    }
    const char16_t u = ch.unicode();
    // Characters that would break the document's structure are dropped.
    if ((u < 0x20 && u != '\t') || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC || u == 0x7F)
        return;
    // Qt would start a new block at a paragraph separator, and the blocks would no longer match
    // the parsed paragraphs, so it becomes a line break.
    if (u == 0x2029)
        ch = QChar(QChar::LineSeparator);
    Para& para = paras.last();
    if (para.runs.isEmpty() || !(para.runs.last().c == st.c))
        para.runs.append(Run{QString(), st.c});
    para.runs.last().text += ch;
    para.p = st.p;
}

// The format in force at the mark wins, even for a paragraph without text. The new paragraph gets
// its format from its own text or mark.
void Reader::endParagraph()
{
    paras.last().p = st.p;
    paras.append(Para());
}

void Reader::controlWord(const QString& w, bool hasParam, qint64 param)
{
    // Only the first word of a group can name a destination. The flag is cleared at once so that
    // no later word is taken for one.
    const bool first = groupStart;
    groupStart = false;

    // Groups nested in a skipped one inherit Skip and end here too, so they cannot switch back to
    // text or to a table.
    if (st.dest == Dest::Skip)
        return;

    if (first) {
        // Destinations.
        if (w == QLatin1String("fonttbl")) {
            st.dest = Dest::FontTable;
            return;
        }
        if (w == QLatin1String("colortbl")) {
            st.dest = Dest::ColorTable;
            red = green = blue = -1;
            return;
        }
        if (w == QLatin1String("pn")) {
            st.dest = Dest::Pn;
            pnKind = ListKind::Bullet;
            return;
        }
        // This test comes after the known words because \pn is normally written with \* in front.
        // An unknown word marked with \* is skipped with its group, while an unknown word without
        // the mark leaves its text in the document.
        if (skippedDestinations().contains(w) || starred) {
            st.dest = Dest::Skip;
            return;
        }
    }
    if (takeSkip())
        return;

    // For switches such as \b: \b and \b1 turn it on, \b0 turns it off.
    const bool on = !hasParam || param != 0;
    switch (st.dest) {
    case Dest::FontTable:
        if (w == QLatin1String("f")) {
            // Starts a new entry. The name follows as text and is stored under this number at the
            // semicolon.
            curFont = clampParam(param, 0, 1 << 20);
            fontName.clear();
        }
        return;
    case Dest::ColorTable:
        if (w == QLatin1String("red"))
            red = clampParam(param, 0, 255);
        else if (w == QLatin1String("green"))
            green = clampParam(param, 0, 255);
        else if (w == QLatin1String("blue"))
            blue = clampParam(param, 0, 255);
        return;
    case Dest::Pn:
        if (w == QLatin1String("pnlvlblt"))
            pnKind = ListKind::Bullet;
        else if (w == QLatin1String("pndec") || w == QLatin1String("pnlvlbody"))
            pnKind = ListKind::Decimal;
        return;
    case Dest::Skip:
        return;
    case Dest::Text:
        break;
    }

    CharState& c = st.c;
    ParaState& p = st.p;
    // Characters.
    if (w == QLatin1String("par") || w == QLatin1String("sect") || w == QLatin1String("page"))
        endParagraph();
    else if (w == QLatin1String("line"))
        text(QChar(QChar::LineSeparator));
    else if (w == QLatin1String("tab"))
        text(QLatin1Char('\t'));
    else if (w == QLatin1String("emdash"))
        text(QChar(0x2014));
    else if (w == QLatin1String("endash"))
        text(QChar(0x2013));
    else if (w == QLatin1String("bullet"))
        text(QChar(0x2022));
    else if (w == QLatin1String("lquote"))
        text(QChar(0x2018));
    else if (w == QLatin1String("rquote"))
        text(QChar(0x2019));
    else if (w == QLatin1String("ldblquote"))
        text(QChar(0x201C));
    else if (w == QLatin1String("rdblquote"))
        text(QChar(0x201D));
    else if (w == QLatin1String("emspace") || w == QLatin1String("enspace") || w == QLatin1String("qmspace"))
        text(QLatin1Char(' '));
    else if (w == QLatin1String("u") && hasParam) {
        qint64 v = param;
        if (v < 0)
            v += 65536;
        if (v >= 0 && v <= 0xFFFF)
            text(QChar(char16_t(v)));
        // Set even when the number was out of range, so the fallback text does not appear in the
        // document.
        skipChars = st.uc;
    } else if (w == QLatin1String("uc"))
        st.uc = clampParam(param, 0, 16);
    // Character formatting.
    else if (w == QLatin1String("plain"))
        c = CharState();
    else if (w == QLatin1String("b"))
        c.bold = on;
    else if (w == QLatin1String("i"))
        c.italic = on;
    else if (w == QLatin1String("ul") || w == QLatin1String("uld") || w == QLatin1String("uldb") ||
             w == QLatin1String("ulw") || w == QLatin1String("uldash") || w == QLatin1String("ulth") ||
             w == QLatin1String("ulwave"))
        c.underline = on;
    else if (w == QLatin1String("ulnone"))
        c.underline = false;
    else if (w == QLatin1String("strike"))
        c.strike = on;
    else if (w == QLatin1String("f"))
        c.font = clampParam(param, 0, 1 << 20);
    else if (w == QLatin1String("fs"))
        c.halfPoints = hasParam ? clampParam(param, 2, 3276) : 24;
    else if (w == QLatin1String("cf"))
        c.color = clampParam(param, 0, kMaxTableEntries);
    // Paragraph formatting.
    else if (w == QLatin1String("pard"))
        p = ParaState();
    else if (w == QLatin1String("ql"))
        p.align = Qt::AlignLeft;
    else if (w == QLatin1String("qc"))
        p.align = Qt::AlignHCenter;
    else if (w == QLatin1String("qr"))
        p.align = Qt::AlignRight;
    else if (w == QLatin1String("qj"))
        p.align = Qt::AlignJustify;
    else if (w == QLatin1String("li"))
        p.li = clampParam(param, -kMaxTwips, kMaxTwips);
    else if (w == QLatin1String("ri"))
        p.ri = clampParam(param, -kMaxTwips, kMaxTwips);
    else if (w == QLatin1String("fi"))
        p.fi = clampParam(param, -kMaxTwips, kMaxTwips);
    else if (w == QLatin1String("sb"))
        p.sb = clampParam(param, 0, kMaxTwips);
    else if (w == QLatin1String("sa"))
        p.sa = clampParam(param, 0, kMaxTwips);
    else if (w == QLatin1String("tx")) {
        if (p.tabs.size() < kMaxTabs)
            p.tabs.append(clampParam(param, 0, kMaxTwips));
    } else if (w == QLatin1String("ls")) {
        // The list tables are skipped, so the kind behind \ls is not known here. It counts as a
        // bullet list unless a \pn group has already named the kind.
        if (param > 0 && p.list == ListKind::None)
            p.list = ListKind::Bullet;
    } else if (w == QLatin1String("deff"))
        deff = clampParam(param, 0, 1 << 20);
    // Everything else (document settings, unknown words) is passed over.
}

// --- building the document -------------------------------------------------

QTextBlockFormat blockFormat(const ParaState& p)
{
    // Qt measures in pixels at 96 to the inch and RTF in twips at 1440, so 15 twips make a pixel:
    // \li720 becomes 48.
    QTextBlockFormat f;
    f.setAlignment(p.align);
    f.setLeftMargin(p.li / 15.0);
    f.setRightMargin(p.ri / 15.0);
    f.setTextIndent(p.fi / 15.0);
    f.setTopMargin(p.sb / 15.0);
    f.setBottomMargin(p.sa / 15.0);
    if (!p.tabs.isEmpty()) {
        QList<QTextOption::Tab> tabs;
        QList<int> sorted = p.tabs;
        // Tab stops may be given in any order; Qt gets them from left to right.
        std::sort(sorted.begin(), sorted.end());
        for (int t : sorted)
            tabs.append(QTextOption::Tab(t / 15.0, QTextOption::LeftTab));
        f.setTabPositions(tabs);
    }
    return f;
}

// Turns a CharState into Qt's format with the reader's finished tables. It keeps a reference to
// the reader, which has to live as long.
class FormatMaker {
public:
    explicit FormatMaker(const Reader& r) : m_r(r) {}
    QTextCharFormat operator()(const CharState& c) const
    {
        QTextCharFormat f;
        // A font number without an entry sets no family, so the text keeps the document's own
        // font.
        const int font = c.font < 0 ? m_r.deff : c.font;
        const QString name = m_r.fonts.value(font);
        if (!name.isEmpty())
            f.setFontFamilies({name});
        f.setFontPointSize(c.halfPoints / 2.0);
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        f.setFontStrikeOut(c.strike);
        // Index 0, an index past the table and an automatic entry all leave the colour unset, so
        // the text follows the default colour.
        if (c.color > 0 && c.color < m_r.colors.size() && m_r.colors[c.color].isValid())
            f.setForeground(m_r.colors[c.color]);
        return f;
    }

private:
    const Reader& m_r;
};

// Replaces the cursor's selection with the parsed paragraphs. The first one goes into the block
// where the cursor stands and each later one opens a new block. What stood after the cursor then
// continues the last paragraph.
void build(const Reader& r, QTextCursor& cursor, bool wholeDocument)
{
    const FormatMaker fmt(r);
    QList<Para> paras = r.paras;
    // A last paragraph with nothing in it is the end of the one before.
    if (paras.size() > 1 && paras.last().runs.isEmpty())
        paras.removeLast();

    // The edit block makes the removal and all insertions a single undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QTextList* list = nullptr;
    ListKind listKind = ListKind::None;
    bool ownFirstBlock = false;  // the first paragraph takes its own format
    for (int k = 0; k < paras.size(); ++k) {
        const Para& para = paras[k];
        QTextBlockFormat bf = blockFormat(para.p);
        // A list indents its paragraphs itself: the left indent is what lies beyond.
        if (para.p.list != ListKind::None && cursor.document())
            bf.setLeftMargin(std::max(0.0, bf.leftMargin() - cursor.document()->indentWidth()));
        const QTextCharFormat first = para.runs.isEmpty() ? fmt(CharState()) : fmt(para.runs.first().c);
        if (k == 0) {
            // The length counts the block's end mark, so 1 means empty. Text put into a paragraph
            // that already has content joins it and must not change its alignment, indents or
            // list. The test comes after the removal, so a fully selected paragraph counts as
            // empty.
            ownFirstBlock = wholeDocument || cursor.block().length() <= 1;
            if (ownFirstBlock) {
                cursor.setBlockFormat(bf);
                cursor.setBlockCharFormat(first);
            }
        } else {
            cursor.insertBlock(bf, first);
        }
        for (const Run& run : para.runs)
            cursor.insertText(run.text, fmt(run.c));
        if (para.p.list != ListKind::None && (k > 0 || ownFirstBlock)) {
            // Neighbouring paragraphs of one kind share a list, which keeps the numbers running
            // on. A plain paragraph or a change of kind ends the list, and the next one counts
            // from 1 again.
            if (list && listKind == para.p.list) {
                list->add(cursor.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(para.p.list == ListKind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
                // Level 1 adds one indentWidth(), the amount taken off the left margin above. With
                // a width of 40 pixels, \li720 is 48 pixels: 8 of margin and 40 from the list.
                lf.setIndent(1);
                list = cursor.createList(lf);
                listKind = para.p.list;
            }
        } else {
            list = nullptr;
            listKind = ListKind::None;
        }
    }
    cursor.endEditBlock();
}

// Parses first and builds only on success, so a failure leaves both the document and the cursor's
// selection untouched.
bool readInto(QTextCursor& cursor, const QString& rtf, QString* error, bool wholeDocument)
{
    Reader r(rtf);
    if (!r.parse(error))
        return false;
    build(r, cursor, wholeDocument);
    return true;
}

// --- the writer -------------------------------------------------------------

void escapeText(QByteArray& out, const QString& text)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
            out += "\\line ";
        } else if (u == 0x00A0) {
            // Has to come before the code page test, which would also match this character and
            // write it as \'a0.
            out += "\\~";
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else if (u < 0x20 || u == 0x7F || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1) {
            // control characters and objects: not written
        } else if (const int b = toCp1252(ch); b >= 0 && b >= 0x80) {
            out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u)) + '?';
        }
    }
}

QString familyOf(const QFont& f)
{
    const QStringList fams = f.families();
    return fams.isEmpty() ? f.family() : fams.first();
}

// A size set in pixels is converted at 96 to the inch: 16 pixels are 12 points, or 24 half points.
// The lower limit of 2 is also the smallest size the reader takes.
int halfPointsOf(const QFont& f)
{
    if (f.pointSizeF() > 0)
        return std::max(2, int(std::lround(f.pointSizeF() * 2)));
    if (f.pixelSize() > 0)
        return std::max(2, int(std::lround(f.pixelSize() * 1.5)));
    return 24;
}

int twipsOf(double px) { return int(std::lround(px * 15.0)); }

} // namespace

// Makes the same test as parse(), blanks in front included, so read() does not refuse a text that
// passes here.
bool looksLikeRtf(const QString& text) { return text.trimmed().startsWith(QLatin1String("{\\rtf")); }

bool looksLikeRtf(const QByteArray& data) { return data.trimmed().startsWith("{\\rtf"); }

bool read(QTextDocument& doc, const QString& rtf, QString* error)
{
    Reader r(rtf);
    if (!r.parse(error))
        return false;
    // Reached only after a successful parse, so a refused text leaves the old content in place.
    doc.clear();
    QTextCursor cursor(&doc);
    build(r, cursor, true);
    // Building counts as editing; the flag is reset so that a freshly loaded document does not
    // look changed by the user.
    doc.setModified(false);
    return true;
}

bool read(QTextDocument& doc, const QByteArray& rtf, QString* error) { return read(doc, decodeCp1252(rtf), error); }

bool insert(QTextCursor& cursor, const QString& rtf, QString* error)
{
    return readInto(cursor, rtf, error, false);
}

// The body is built first because fonts and colours get their numbers as they are met, and the
// tables that list them have to stand before it in the output.
QByteArray write(const QTextDocument& doc)
{
    const QFont base = doc.defaultFont();
    QStringList fonts;
    QList<QRgb> colors;
    auto fontIndex = [&](const QString& name) {
        int k = int(fonts.indexOf(name));
        if (k < 0) {
            fonts << name;
            k = int(fonts.size()) - 1;
        }
        return k;
    };
    auto colorIndex = [&](const QColor& c) {
        const QRgb rgb = c.rgb();
        int k = int(colors.indexOf(rgb));
        if (k < 0) {
            colors << rgb;
            k = int(colors.size()) - 1;
        }
        // The table is written with an empty first entry, so the first colour collected has number
        // 1.
        return k + 1;  // entry 0 is the automatic colour
    };
    // Entered first so that the default font gets number 0, the one \deff0 in the header refers
    // to.
    fontIndex(familyOf(base));

    QByteArray body;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        // Paragraph settings carry over from one paragraph to the next in RTF, so each block
        // starts from a reset and then names only what differs from the defaults.
        body += "\\pard";
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            body += "\\qc";
        else if (a & Qt::AlignRight)
            body += "\\qr";
        else if (a & Qt::AlignJustify)
            body += "\\qj";
        int li = twipsOf(bf.leftMargin());
        if (QTextList* list = b.textList()) {
            // Qt keeps the list's indent apart from the block's margin, while RTF has one left
            // indent, so both are added. build() takes one level off again: a margin of 8 and a
            // list indent of 40 pixels give 120 + 600 = 720 twips.
            li += twipsOf(list->format().indent() * doc.indentWidth());
            const bool bullet = list->format().style() == QTextListFormat::ListDisc ||
                                list->format().style() == QTextListFormat::ListCircle ||
                                list->format().style() == QTextListFormat::ListSquare;
            // The list is written twice: \pntext holds the ready-made mark for readers that do not
            // know \pn, and \pn describes the list itself. A style that is none of the three
            // bullets is written as decimal numbers.
            if (bullet)
                body += "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}";
            else
                body += "{\\pntext " + QByteArray::number(list->itemNumber(b) + 1) +
                        ".\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent0{\\pntxta .}}";
        }
        if (li)
            body += "\\li" + QByteArray::number(li);
        if (const int ri = twipsOf(bf.rightMargin()))
            body += "\\ri" + QByteArray::number(ri);
        if (const int fi = twipsOf(bf.textIndent()))
            body += "\\fi" + QByteArray::number(fi);
        if (const int sb = twipsOf(bf.topMargin()))
            body += "\\sb" + QByteArray::number(sb);
        if (const int sa = twipsOf(bf.bottomMargin()))
            body += "\\sa" + QByteArray::number(sa);
        for (const QTextOption::Tab& t : bf.tabPositions())
            body += "\\tx" + QByteArray::number(twipsOf(t.position));
        body += ' ';
        // Each fragment gets a group of its own, so its formatting ends with the brace and nothing
        // has to be switched off for the next one.
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat cf = frag.charFormat();
            // Fills in from the default font whatever the fragment does not set, so the size and
            // family written are those shown.
            const QFont f = cf.font().resolve(base);
            body += "{\\f" + QByteArray::number(fontIndex(familyOf(f)));
            body += "\\fs" + QByteArray::number(halfPointsOf(f));
            if (f.weight() >= QFont::DemiBold)
                body += "\\b";
            if (f.italic())
                body += "\\i";
            if (f.underline())
                body += "\\ul";
            if (f.strikeOut())
                body += "\\strike";
            // A colour is written only where one was set; other text keeps the reader's automatic
            // colour.
            if (cf.foreground().style() != Qt::NoBrush)
                body += "\\cf" + QByteArray::number(colorIndex(cf.foreground().color()));
            body += ' ';
            escapeText(body, frag.text());
            body += '}';
        }
        // A reader takes an empty paragraph after the last mark as the end of
        // the one before, so an empty last paragraph gets a mark of its own.
        if (b.next().isValid() || (b.length() <= 1 && b != doc.begin()))
            body += "\\par\r\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl";
    for (int k = 0; k < fonts.size(); ++k) {
        QString name = fonts[k];
        // A semicolon would end the table entry early, so it is taken out of the name.
        name.remove(QLatin1Char(';'));
        out += "{\\f" + QByteArray::number(k) + "\\fnil\\fcharset0 ";
        escapeText(out, name);
        out += ";}";
    }
    out += "}\r\n";
    if (!colors.isEmpty()) {
        out += "{\\colortbl ;";
        for (QRgb c : colors)
            out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
                   QByteArray::number(qBlue(c)) + ';';
        out += "}\r\n";
    }
    out += "\\viewkind4\\uc1";
    out += body;
    out += "}\r\n";
    return out;
}

// Copies the selection into a document of its own and writes that. The default font goes along so
// that text without its own font is written with the one it is shown in. With no selection the
// result is still valid RTF, holding one empty paragraph.
QByteArray writeSelection(const QTextCursor& cursor)
{
    QTextDocument tmp;
    if (const QTextDocument* src = cursor.document())
        tmp.setDefaultFont(src->defaultFont());
    if (cursor.hasSelection()) {
        QTextCursor c(&tmp);
        c.insertFragment(cursor.selection());
    }
    return write(tmp);
}

} // namespace vh::rtf
