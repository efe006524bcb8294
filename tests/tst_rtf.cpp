/*
 * Drives the RTF reader and writer through QTextDocument and checks the text and formats that come
 * out. buildSample makes the reference document for the round trip, the damaged-input runs, the
 * selection test and the file test, while formatAt, blockWith and rawText look results up by word
 * or line instead of by fixed position. Distances are pixels in the documents and twips in the
 * markup, at 15 twips to the pixel. The tests share no state, so they can run in any order.
 */
#include "common/rtf/RichTextBox.h"
#include "common/rtf/Rtf.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

using namespace vh;

namespace {

// The character format at a document position (of the character after it).
QTextCharFormat formatAt(QTextDocument& doc, const QString& word)
{
    // find returns the first match and ignores case by default, so a word looked up here must not
    // occur earlier in the document, not even inside another word.
    QTextCursor c = doc.find(word);
    if (c.isNull())
        return {};
    // A cursor reports the format of the character before it, so it has to stand one past the
    // start of the word to give the format of the first letter.
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat();
}

// The text with line breaks inside paragraphs kept as U+2028.
QString rawText(const QTextDocument& doc)
{
    // toPlainText would turn both paragraph and line separators into newlines. The raw text keeps
    // them apart, and only the paragraph separator is replaced here.
    QString t = doc.toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

QTextBlock blockWith(QTextDocument& doc, const QString& word)
{
    const QTextCursor c = doc.find(word);
    return c.isNull() ? QTextBlock() : c.block();
}

// A document with the formatting the rich-text box offers.
void buildSample(QTextDocument& doc)
{
    doc.clear();
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Times New Roman")});
    plain.setFontPointSize(12);
    // Each insertion passes its format explicitly; otherwise the text would take on the format at
    // the cursor, such as the bold of the run before.
    c.insertText(QStringLiteral("Plain "), plain);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Bold"), bold);
    c.insertText(QStringLiteral(" "), plain);
    QTextCharFormat under = plain;
    under.setFontUnderline(true);
    under.setFontItalic(true);
    c.insertText(QStringLiteral("Under"), under);
    c.insertText(QStringLiteral(" "), plain);
    // Starts from an empty format, not from plain, so family, size and colour are all its own.
    QTextCharFormat red;
    red.setFontFamilies({QStringLiteral("Courier New")});
    red.setFontPointSize(18);
    red.setForeground(QColor(200, 10, 20));
    c.insertText(QStringLiteral("Red"), red);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centred, plain);
    // Mixes the cases the writer must escape: accented and typographic characters, a Chinese
    // character outside the Windows-1252 code page, and the braces and backslash that are RTF
    // syntax themselves.
    c.insertText(QStringLiteral("Centred caf\u00e9 \u20ac5 \u201cquoted\u201d \u4e2d {braces} back\\slash"), plain);

    QTextBlockFormat indented;
    indented.setLeftMargin(48);    // 720 twips
    indented.setTextIndent(-24);   // -360 twips
    // 96 pixels make 1440 twips, one inch.
    indented.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab)});
    c.insertBlock(indented, plain);
    c.insertText(QStringLiteral("Indented\twith tab"), plain);

    // The fresh block format drops the indent and tab stop of the paragraph before, which
    // insertBlock would otherwise copy.
    c.insertBlock(QTextBlockFormat(), plain);
    c.insertText(QStringLiteral("First bullet"), plain);
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDisc);
    // createList puts the current paragraph into the new list, so it has to come after that
    // paragraph exists and before the next one is added.
    c.createList(lf);
    c.insertBlock();  // the new paragraph stays in the list
    c.insertText(QStringLiteral("Second bullet"), plain);

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    // A block format that was not copied from a list item carries no list, so this paragraph ends
    // the list. The round trip checks that it stays outside.
    c.insertBlock(right, plain);
    c.insertText(QStringLiteral("Right"), plain);
}

} // namespace

class TestRtf : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsFormatting()
    {
        QTextDocument src;
        buildSample(src);
        const QByteArray rtf = rtf::write(src);
        // Plain ASCII: every other character is escaped.
        for (char ch : rtf)
            QVERIFY(static_cast<unsigned char>(ch) < 0x80);

        QTextDocument doc;
        QString error;
        QVERIFY2(rtf::read(doc, rtf, &error), qPrintable(error));
        QCOMPARE(doc.toPlainText(), src.toPlainText());
        QCOMPARE(doc.blockCount(), src.blockCount());

        QVERIFY(formatAt(doc, "Bold").fontWeight() >= QFont::Bold);
        // Checked along with the bold word, so a reader that made everything bold would fail.
        QVERIFY(formatAt(doc, "Plain").fontWeight() < QFont::DemiBold);
        QVERIFY(formatAt(doc, "Under").fontUnderline());
        QVERIFY(formatAt(doc, "Under").fontItalic());
        QVERIFY(!formatAt(doc, "Bold").fontUnderline());
        // value(0) gives an empty string for an empty list, so a lost font name shows up as a
        // failed comparison and not as an out-of-range access.
        QCOMPARE(formatAt(doc, "Plain").fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
        QCOMPARE(formatAt(doc, "Plain").fontPointSize(), 12.0);
        QCOMPARE(formatAt(doc, "Red").fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
        QCOMPARE(formatAt(doc, "Red").fontPointSize(), 18.0);
        QCOMPARE(formatAt(doc, "Red").foreground().color(), QColor(200, 10, 20));
        // Text without a colour must come back without one. An explicit black would look the same
        // on a white page but would no longer follow the default text colour.
        QCOMPARE(formatAt(doc, "Plain").foreground().style(), Qt::NoBrush);

        // The mask removes the vertical alignment bits, leaving only the horizontal part to
        // compare.
        QCOMPARE(blockWith(doc, "Centred").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(blockWith(doc, "Right").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        const QTextBlockFormat ind = blockWith(doc, "Indented").blockFormat();
        QCOMPARE(ind.leftMargin(), 48.0);
        QCOMPARE(ind.textIndent(), -24.0);
        QCOMPARE(ind.tabPositions().size(), 1);
        QCOMPARE(ind.tabPositions().first().position, 96.0);
        QTextList* list = blockWith(doc, "First bullet").textList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDisc);
        // Compares the list objects themselves: two separate one-item lists would look alike but
        // fail here.
        QCOMPARE(blockWith(doc, "Second bullet").textList(), list);
        QVERIFY(!blockWith(doc, "Right").textList());

        // Writing again gives the same markup.
        const QByteArray again = rtf::write(doc);
        // Covers formatting that the checks above do not name, since a difference between the two
        // documents that the writer expresses changes the bytes.
        QCOMPARE(again, rtf);
    }

    void emptyParagraphsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        // A paragraph break at the very end is the hard case: readsForeignMarkup expects a closing
        // \par to add no empty paragraph, yet "Dear Sir,\n" has to come back as two blocks. The
        // writer's output must let the reader tell these apart.
        QTest::newRow("empty document") << "";
        QTest::newRow("empty last line") << "Dear Sir,\n";
        QTest::newRow("two empty last lines") << "Dear Sir,\n\n";
        QTest::newRow("only empty lines") << "\n\n";
        QTest::newRow("empty line inside") << "a\n\nb";
    }
    void emptyParagraphsRoundTrip()
    {
        QFETCH(QString, text);
        QTextDocument src;
        src.setPlainText(text);
        QTextDocument doc;
        QString error;
        QVERIFY2(rtf::read(doc, rtf::write(src), &error), qPrintable(error));
        // The number of blocks is compared first, as it shows a lost or added paragraph directly:
        // "\n\n" is three empty blocks.
        QCOMPARE(doc.blockCount(), src.blockCount());
        QCOMPARE(doc.toPlainText(), text);
    }

    void readsForeignMarkup()
    {
        // As other word processors write it.
        const QByteArray in =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}\r\n"
            "{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
            "{\\*\\generator Some Writer 1.0;}{\\info{\\title Secret}{\\author Nobody}}\r\n"
            "\\viewkind4\\uc1\\pard\\qc\\f0\\fs28 Caf\\'e9 \\b bold\\b0  and \\ul under\\ulnone\\par\r\n"
            "\\pard\\li720\\cf1\\f1\\fs20 blue \\u8364? \\u-4064? \\'80 \\emdash\\tab x\\line y\\par\r\n"
            "\\pard{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 one\\par\r\n"
            "\\pard {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}\\par\r\n"
            "{\\pict\\wmetafile8 0102030405}{\\*\\unknowndest hidden}\\{ok\\}\\par\r\n}";
        QTextDocument doc;
        QString error;
        QVERIFY2(rtf::read(doc, in, &error), qPrintable(error));
        const QStringList lines = rawText(doc).split(QLatin1Char('\n'));
        // \'e9 is é in code page 1252. After \b0 the first blank only ends the control word and
        // the second is text. Generator, title and author do not appear.
        QCOMPARE(lines.value(0), QStringLiteral("Caf\u00e9 bold and under"));
        QCOMPARE(lines.value(1), QStringLiteral("blue \u20ac \uf020 \u20ac \u2014\tx\u2028y"));
        // The bullet and tab in \pntext are a substitute for readers without lists and must not
        // become text. The \pn group makes the paragraph a list item, checked further down.
        QCOMPARE(lines.value(2), QStringLiteral("one"));
        // Of a field only the result is shown, not the instruction with the address.
        QCOMPARE(lines.value(3), QStringLiteral("link"));
        // The picture data and the unknown group marked \* leave nothing behind, while the escaped
        // braces are ordinary text.
        QCOMPARE(lines.value(4), QStringLiteral("{ok}"));
        QCOMPARE(lines.size(), 5);  // the closing \par ends the last paragraph
        QVERIFY(formatAt(doc, "bold").fontWeight() >= QFont::Bold);
        QVERIFY(formatAt(doc, "under").fontUnderline());
        QVERIFY(formatAt(doc, "and").fontWeight() < QFont::DemiBold);
        // \fs counts half points, so 28 means 14 points.
        QCOMPARE(formatAt(doc, "Caf").fontPointSize(), 14.0);
        QCOMPARE(formatAt(doc, "Caf").fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
        // The colour table opens with an empty entry, number 0, so \cf1 is the blue that follows
        // it.
        QCOMPARE(formatAt(doc, "blue").foreground().color(), QColor(0, 0, 255));
        QCOMPARE(formatAt(doc, "blue").fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
        QCOMPARE(blockWith(doc, "Caf").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // \li720 divided by 15 is 48 pixels.
        QCOMPARE(blockWith(doc, "blue").blockFormat().leftMargin(), 48.0);
        QVERIFY(blockWith(doc, "one").textList());
        // The \pard before the link resets the paragraph, list membership included.
        QVERIFY(!blockWith(doc, "link").textList());
    }

    void malformedInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("text");  // the plain text when it loads

        // Input that does not begin as RTF is refused. The rows that do begin with the header must
        // load, however damaged the rest is, with as much text as can be read.
        QTest::newRow("empty") << QByteArray() << false << QString();
        QTest::newRow("plain text") << QByteArray("hello") << false << QString();
        // The length is given because the data starts with a zero byte, at which the plain
        // constructor would stop.
        QTest::newRow("binary") << QByteArray("\x00\xff\x01{\\", 5) << false << QString();
        QTest::newRow("header only") << QByteArray("{\\rtf1") << true << QString();
        // Groups still open at the end of the input count as closed, and their text is kept.
        QTest::newRow("truncated") << QByteArray("{\\rtf1 abc {\\b def") << true << QString("abc def");
        QTest::newRow("backslash at end") << QByteArray("{\\rtf1 abc\\") << true << QString("abc");
        // Surplus closing braces do not end the reading: the b after them is still text.
        QTest::newRow("extra closing") << QByteArray("{\\rtf1 a}}}}} b}") << true << QString("a b");
        // These numbers do not fit an int, or are far outside a usable range. The blank after each
        // one ends the control word, so a and b end up side by side.
        QTest::newRow("huge numbers")
            << QByteArray("{\\rtf1 \\fs99999999999999999999999 \\li-99999999999999999 \\f123456789012 \\cf99999999 "
                          "\\sb999999999999 a\\tx9999999999999 b}")
            << true << QString("ab");
        QTest::newRow("huge unicode") << QByteArray("{\\rtf1 \\u999999999 \\u-999999999 x\\uc99999999 \\u65 yz}")
                                      << true << QString("xA");
        // Where two hex digits do not follow, only the \' is dropped, and the characters behind it
        // stay as text.
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb\\'4") << true << QString("azzb4");
        // The announced length covers the rest of the input, so all of it is taken as binary data,
        // closing brace included.
        QTest::newRow("bin past end") << QByteArray("{\\rtf1 a\\bin999999999 bcdef}") << true << QString("a");
        QTest::newRow("long control word") << QByteArray("{\\rtf1 a\\") + QByteArray(100000, 'x') + " b}" << true
                                           << QString("ab");
        QTest::newRow("long number") << QByteArray("{\\rtf1 \\b") + QByteArray(100000, '9') + " x}" << true
                                     << QString("x");
        // A reader that called itself for each group would need 200000 nested calls here and could
        // run out of stack.
        QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "deep" +
                                             QByteArray(200000, '}') + " end}"
                                      << true << QString("deep end");
        QTest::newRow("deep unclosed") << QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "x" << true << QString("x");
        // Defines the same font number 20000 times in a table that is never closed, so no text
        // results.
        QTest::newRow("endless font table")
            << QByteArray("{\\rtf1{\\fonttbl") + QByteArray("{\\f1 A;}").repeated(20000) << true << QString();
        QTest::newRow("huge colour table")
            << QByteArray("{\\rtf1{\\colortbl ;") + QByteArray("\\red255;").repeated(50000) + "}\\cf40000 x}" << true
            << QString("x");
        // In hex the codes are U+FDD0, U+FDD1, U+FFFC, U+2029, U+000A and U+0000. Qt documents use
        // such characters for their own structure, so they must not arrive as text. Only the
        // paragraph separator leaves a trace, as a line break inside the paragraph.
        QTest::newRow("structure characters")
            << QByteArray("{\\rtf1 a\\u64976?\\u64977?\\u65532?\\u8233?b\\u10?c\\u0?d}") << true
            << QString("a\u2028bcd");
        // 65536 - 10240 is 0xD800, the first half of a surrogate pair. It is kept although its
        // second half is missing.
        QTest::newRow("lone surrogate") << QByteArray("{\\rtf1 \\u-10240?x}") << true << QString(QChar(0xD800)) + QStringLiteral("x");
        QTest::newRow("skipped group unclosed") << QByteArray("{\\rtf1 a{\\*\\x{{{{") << true << QString("a");
        // A font table inside a skipped group is skipped with it, and reading resumes at the blank
        // before y.
        QTest::newRow("nested destinations") << QByteArray("{\\rtf1{\\info{\\fonttbl{\\f0 X;}}} y}") << true
                                             << QString(" y");
    }
    void malformedInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, loads);
        QFETCH(QString, text);
        QTextDocument doc;
        // Gives the document known content, so that a refused read can be seen to leave it
        // untouched.
        doc.setPlainText(QStringLiteral("previous content"));
        QString error;
        const bool ok = rtf::read(doc, input, &error);
        QCOMPARE(ok, loads);
        if (ok) {
            QCOMPARE(rawText(doc), text);
            QVERIFY(error.isEmpty());
        } else {
            QCOMPARE(doc.toPlainText(), QStringLiteral("previous content"));
            QCOMPARE(error, QStringLiteral("The text is not in rich-text format (RTF)."));
        }
        // Whatever was read can be written and read again.
        QTextDocument again;
        // Runs for refused inputs too, where the document still holds its previous content.
        QVERIFY(rtf::read(again, rtf::write(doc)));
        QCOMPARE(rawText(again), rawText(doc));
    }

    void fuzzedInputLoadsOrFailsCleanly()
    {
        QTextDocument sample;
        buildSample(sample);
        const QByteArray base = rtf::write(sample);
        // Fragments that change the state of the reader, such as groups, escapes, lengths and
        // tables. Random bytes alone would mostly end up as plain text. Each entry has 12 bytes
        // including its closing zero, so a longer fragment needs a wider array.
        static const char pieces[][12] = {"{", "}", "\\", "\\'", "\\u", "\\par", "\\bin", "\\*", "9999999", "-", ";",
                                         "\\b", "\\pn", "{\\fonttbl", "\\'ff", "\\uc5"};
        QRandomGenerator rng(20261214);  // fixed: every run reads the same inputs
        int loaded = 0;
        for (int round = 0; round < 1500; ++round) {
            QByteArray in = base;
            const int edits = 1 + int(rng.bounded(12));
            // Removing or truncating can empty the input, and then there is no position left to
            // choose.
            for (int e = 0; e < edits && !in.isEmpty(); ++e) {
                const int pos = int(rng.bounded(quint32(in.size())));
                switch (rng.bounded(5)) {
                case 0:
                    in[pos] = char(rng.bounded(256));
                    break;
                case 1:
                    in.insert(pos, pieces[rng.bounded(quint32(std::size(pieces)))]);
                    break;
                case 2:
                    in.remove(pos, int(rng.bounded(40)));
                    break;
                case 3:
                    in.truncate(pos);
                    break;
                default:
                    // Repeats a stretch of up to 199 bytes in place, which doubles groups or cuts
                    // them open. mid returns a copy, so inserting it into its own source is well
                    // defined.
                    in.insert(pos, in.mid(pos, int(rng.bounded(200))));
                    break;
                }
            }
            if (round % 5 == 0) {
                // Pasted into the middle of a list item: loads or goes in as plain text.
                QTextDocument host;
                buildSample(host);
                // The cursor comes back with the word "bullet" selected, so the insertion also has
                // to replace a selection inside a list.
                QTextCursor at = host.find(QStringLiteral("bullet"));
                const int before = host.characterCount();
                if (!rtf::insert(at, QString::fromLatin1(in)))
                    at.insertText(QString::fromLatin1(in));
                // Both ways of inserting may add at most one character for each input byte, which
                // catches a short input that swells into a large document.
                QVERIFY(host.characterCount() <= before + in.size() + 1);
            }
            QTextDocument doc;
            QString error;
            if (rtf::read(doc, in, &error)) {
                ++loaded;
                // Never more text than the input had characters.
                QVERIFY(doc.characterCount() <= in.size() + 1);
            } else {
                QVERIFY(!error.isEmpty());
            }
        }
        // A reader that refused nearly everything would pass the checks in the loop; more than
        // 1000 of the 1500 inputs have to load.
        QVERIFY(loaded > 1000);
    }

    void selectionAndInsertAtCaret()
    {
        QTextDocument src;
        buildSample(src);
        // The selection runs over three formats: bold, the plain blank and the underlined italic
        // word.
        QTextCursor sel = src.find(QStringLiteral("Bold Under"));
        QVERIFY(!sel.isNull());
        const QByteArray part = rtf::writeSelection(sel);

        QTextDocument dst;
        dst.setPlainText(QStringLiteral("Start [] end"));
        // The cursor has "[]" selected, and the insertion must replace it.
        QTextCursor at = dst.find(QStringLiteral("[]"));
        QVERIFY(rtf::insert(at, QString::fromLatin1(part)));
        QCOMPARE(dst.toPlainText(), QStringLiteral("Start Bold Under end"));
        // A fragment of one paragraph must not bring a paragraph break along and split the line.
        QCOMPARE(dst.blockCount(), 1);
        QVERIFY(formatAt(dst, "Bold").fontWeight() >= QFont::Bold);
        QVERIFY(formatAt(dst, "Under").fontUnderline());
        QVERIFY(formatAt(dst, "end").fontWeight() < QFont::DemiBold);
        // The caller's cursor must end up behind the inserted text, at position 16, so that typing
        // goes on from there.
        QCOMPARE(at.position(), QStringLiteral("Start Bold Under").size());

        // Several paragraphs: the first joins the paragraph at the caret.
        QTextCursor two = src.find(QStringLiteral("Red"));
        // The anchor stays before "Red" while the cursor moves to the start of the next paragraph
        // and then to the end of "Centred". The selection is thus two words with a paragraph break
        // between them.
        two.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        two.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        QTextCursor end(&dst);
        end.movePosition(QTextCursor::End);
        QVERIFY(rtf::insert(end, QString::fromLatin1(rtf::writeSelection(two))));
        QCOMPARE(dst.toPlainText(), QStringLiteral("Start Bold Under endRed\nCentred"));
        QCOMPARE(formatAt(dst, "Red").foreground().color(), QColor(200, 10, 20));

        // Nothing selected: nothing to insert.
        QTextCursor none(&src);
        // Even an empty selection has to be written as RTF that the reader accepts, not as an
        // empty byte array, which it refuses.
        QTextDocument empty;
        QVERIFY(rtf::read(empty, rtf::writeSelection(none)));
        QVERIFY(empty.isEmpty());
    }

    void richTextBoxFiles()
    {
        test::TestEnv env;
        rtf::RichTextBox box;
        buildSample(*box.document());
        const QString path = env.file(QStringLiteral("doc.rtf"));
        QString error;
        QVERIFY2(box.saveFile(path, &error), qPrintable(error));

        rtf::RichTextBox other;
        QVERIFY(other.loadFile(path, &error));
        QCOMPARE(other.toPlainText(), box.toPlainText());
        QVERIFY(formatAt(*other.document(), "Bold").fontWeight() >= QFont::Bold);

        // Failures say why and keep the content.
        other.setPlainText(QStringLiteral("kept"));
        QVERIFY(!other.loadFile(env.file(QStringLiteral("missing.rtf")), &error));
        // The wording for a missing file is left open; only the refusal of text that is not RTF
        // has a fixed message.
        QVERIFY(!error.isEmpty());
        QFile plain(env.file(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("just text");
        // Closing writes out the buffered bytes before the box opens the same file.
        plain.close();
        QVERIFY(!other.loadFile(plain.fileName(), &error));
        QCOMPARE(error, QStringLiteral("The text is not in rich-text format (RTF)."));
        // A folder stands for a path that exists but cannot be read as a file.
        QVERIFY(!other.loadFile(env.folder(), &error));
        // Checked once after three failed loads, so none of them may have cleared or replaced the
        // text.
        QCOMPARE(other.toPlainText(), QStringLiteral("kept"));
        // Saving does not create the folders that the path lacks.
        QVERIFY(!other.saveFile(env.file(QStringLiteral("no/such/folder/x.rtf")), &error));
        QVERIFY(!error.isEmpty());

        // Markup that is not rich text is pasted as plain text.
        other.moveCursor(QTextCursor::End);
        // The text goes in at the caret, which moveCursor has put at the end. The braces have to
        // appear as typed, since nothing in this string is markup.
        other.setSelRTF(QStringLiteral(" {plain}"));
        QCOMPARE(other.toPlainText(), QStringLiteral("kept {plain}"));
    }

    void rightMarginWrapsLines()
    {
        rtf::RichTextBox box;
        box.setRightMargin(3000);
        QCOMPARE(box.lineWrapMode(), QTextEdit::FixedPixelWidth);
        // 3000 twips divided by 15 give 200 pixels.
        QCOMPARE(box.lineWrapColumnOrWidth(), 200);
        // A negative margin goes back to wrapping at the edge of the box, also after a fixed width
        // was set.
        box.setRightMargin(-5);
        QCOMPARE(box.lineWrapMode(), QTextEdit::WidgetWidth);
    }
};

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
