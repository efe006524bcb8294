/*
 * Turns a printed document into text lines for comparison with a golden file, and searches its
 * pages for layout faults. layoutText produces the lines and compareWithGolden checks or rewrites
 * the stored copy. The other three public functions each return a list of offending texts, empty
 * when nothing was found. They share drawnWidth, which measures a run in its own font, because a
 * run's rectangle is the box it was given and not the space its text takes up.
 */
#include "support/ReportText.h"

#include <QDir>
#include <QFontMetricsF>
#include <QFile>
#include <QtTest>

#include <cmath>

namespace vh::test {

namespace {

// name() gives the colour without its alpha, so a change in transparency alone does not show in
// the text.
QString colour(const QColor& c) { return c.isValid() ? c.name() : QStringLiteral("none"); }

QString rect(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

QString goldenPath(const QString& name)
{
    return QDir(qEnvironmentVariable("VARNHOLT_TEST_SOURCE")).filePath(QStringLiteral("tests/golden/%1.txt").arg(name));
}

} // namespace

// Items keep the order they have on the page, so a changed drawing order shows up as a difference
// too.
QStringList layoutText(const print::Document& doc)
{
    QStringList out;
    for (int i = 0; i < doc.pages.size(); ++i) {
        const print::Page& page = doc.pages[i];
        out << QStringLiteral("page %1").arg(i + 1);
        for (const print::PageItem& item : page.items) {
            if (const auto* t = std::get_if<print::TextRun>(&item)) {
                QString style = QStringLiteral("%1 %2").arg(t->style.fontName).arg(t->style.pointSize);
                if (t->style.bold)
                    style += QStringLiteral(" bold");
                if (t->style.italic)
                    style += QStringLiteral(" italic");
                if (t->align & Qt::AlignHCenter)
                    style += QStringLiteral(" centred");
                else if (t->align & Qt::AlignRight)
                    style += QStringLiteral(" right");
                if (t->wordWrap)
                    style += QStringLiteral(" wrapped");
                // All four strings go into a single arg call, so a percent sign followed by a
                // digit in the printed text is not taken for a placeholder.
                out << QStringLiteral("  text %1 %2 %3 \"%4\"").arg(rect(t->rect), style, colour(t->style.color), t->text);
            } else if (const auto* l = std::get_if<print::LineItem>(&item)) {
                out << QStringLiteral("  line %1,%2 to %3,%4 %5")
                           .arg(l->from.x())
                           .arg(l->from.y())
                           .arg(l->to.x())
                           .arg(l->to.y())
                           .arg(colour(l->color));
            } else if (const auto* b = std::get_if<print::BoxItem>(&item)) {
                out << QStringLiteral("  box %1 fill %2 border %3").arg(rect(b->rect), colour(b->fill), colour(b->border));
            }
        }
    }
    return out;
}

namespace {

// How wide a run's text is drawn, in twips.
int drawnWidth(const print::TextRun& run)
{
    // Rounded up, so a text that runs over its box by a fraction of a twip still counts as too
    // wide.
    return int(std::ceil(QFontMetricsF(run.style.font()).horizontalAdvance(run.text)));
}

// Whether two boxes stand on one line: they share at least half the height
// of the shorter one.
bool sameLine(const QRect& a, const QRect& b)
{
    // QRect's bottom() is the last row inside the box, hence the 1 added. Two boxes 10 high with
    // tops 0 and 5 share 9 - 5 + 1 = 5 rows and count as one line; with tops 0 and 6 they share 4
    // and do not.
    const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return 2 * shared >= std::min(a.height(), b.height());
}

} // namespace

QStringList cutTexts(const print::Document& doc)
{
    QStringList cut;
    // Only clipped runs on a single line can lose their end this way; wrapped runs are left out.
    for (const print::Page& page : doc.pages)
        for (const print::TextRun& run : page.runs())
            if (run.clip && !run.wordWrap && drawnWidth(run) > run.rect.width())
                cut << QStringLiteral("%1 (%2 < %3)").arg(run.text).arg(run.rect.width()).arg(drawnWidth(run));
    return cut;
}

QStringList overlappingCaptions(const print::Document& doc, const QStringList& captions)
{
    QStringList out;
    for (const print::Page& page : doc.pages) {
        const QList<print::TextRun> runs = page.runs();
        for (const print::TextRun& caption : runs) {
            if (!captions.contains(caption.text) || caption.wordWrap)
                continue;
            // The caption ends where its text or its box does, whichever comes first. At left 100,
            // drawn 300 wide in a box of 250, it ends at 350: a text starting at 340 overlaps it,
            // one starting at 350 does not.
            const int end = caption.rect.left() + std::min(drawnWidth(caption), caption.rect.width());
            for (const print::TextRun& other : runs)
                if (&other != &caption && !other.text.trimmed().isEmpty() &&
                    other.rect.left() > caption.rect.left() && other.rect.left() < end &&
                    sameLine(caption.rect, other.rect))
                    out << caption.text + QStringLiteral(" / ") + other.text;
        }
    }
    return out;
}

QStringList framedThroughText(const print::Document& doc)
{
    QStringList through;
    for (const print::Page& page : doc.pages) {
        const QList<print::TextRun> runs = page.runs();
        for (const print::PageItem& item : page.items) {
            const auto* frame = std::get_if<print::BoxItem>(&item);
            // A border that is absent or has the colour of its fill cannot be seen crossing a
            // text.
            if (!frame || !frame->border.isValid() || frame->border == frame->fill)
                continue;
            for (const print::TextRun& run : runs) {
                if (run.text.trimmed().isEmpty() || run.rect.bottom() < frame->rect.top() || run.rect.top() > frame->rect.bottom())
                    continue;
                // A bordered label's or box's own border, drawn by the runtime around its text.
                if (frame->rect == run.rect)
                    continue;
                // Where the text is drawn, as its alignment puts it in its box.
                const int width = std::min(drawnWidth(run), run.rect.width());
                // In a box 100 wide starting at 0, a text 40 wide starts at 0, at 30 when centred,
                // or at 60 when right-aligned.
                int left = run.rect.left();
                if (run.align & Qt::AlignHCenter)
                    left += (run.rect.width() - width) / 2;
                else if (run.align & Qt::AlignRight)
                    left = run.rect.right() + 1 - width;
                // Half the border's width plus one twip of clearance. A border of 15 gives 8, so
                // for text from 100 to 150 an edge at 157 is reported and one at 158 is not.
                const int half = frame->borderWidth / 2 + 1;
                // Only the upright edges are tested; a text crossed by both is listed twice.
                for (int edge : {frame->rect.left(), frame->rect.right()})
                    if (edge + half > left && edge - half < left + width)
                        through << run.text;
            }
        }
    }
    return through;
}

// A failed check returns from this function only, so the calling test goes on after it.
void compareWithGolden(const QString& name, const QStringList& got)
{
    QFile f(goldenPath(name));
    // A nonzero value rewrites the golden file from the current output and compares nothing.
    if (qEnvironmentVariableIntValue("VARNHOLT_WRITE_GOLDEN")) {
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((got.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    // Skipping empty parts removes the one after the final newline, but blank lines as well, so
    // got must hold no empty strings.
    const QStringList want = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < std::min(want.size(), got.size()); ++i)
        if (want[i] != got[i])
            QFAIL(qPrintable(QStringLiteral("%1, line %2:\n  expected: %3\n  actual:   %4").arg(name).arg(i + 1).arg(want[i], got[i])));
    // Checked after the lines, so that the first differing line is reported before a mere
    // difference in count.
    QCOMPARE(got.size(), want.size());
}

} // namespace vh::test
