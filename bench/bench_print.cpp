// Rich text and printing:
//  1. reading a large RTF document against Qt's own import of the same text as
//     HTML (ratio rtf / html), and reading it at four times the size (ratio
//     4x / 1x: about 4 when the reader is linear);
//  2. printing that document page by page onto the page model (PrintRichText,
//     no output device) against laying the same document out once in Qt
//     (ratio print / layout).
// Each comparison's runs alternate, and each side's median counts.
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "common/print/PrintRichText.h"
#include "common/print/Printer.h"
#include "common/rtf/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

using namespace vh;

namespace {

// n paragraphs of mixed formatting, as RTF and as HTML.
void makeDocument(int n, QByteArray& rtf, QString& html)
{
    rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl ;\\red200\\green0\\blue0;}";
    html = QStringLiteral("<html><body>");
    for (int i = 0; i < n; ++i) {
        const QByteArray num = QByteArray::number(i);
        rtf += "\\pard" + QByteArray(i % 7 == 0 ? "\\qc" : "") + " {\\f0\\fs20 Paragraph " + num +
               " of the letter with }{\\f0\\fs20\\b bold}{\\f0\\fs20  and }{\\f1\\fs24\\cf1\\ul coloured}"
               "{\\f0\\fs20  words, caf\\'e9 \\u8364? and a tab\\tab here to make a longer line of text.}\\par\r\n";
        html += QStringLiteral("<p%1><span style='font-family:Arial;font-size:10pt'>Paragraph %2 of the letter with "
                               "<b>bold</b> and </span><span style='font-family:Courier New;font-size:12pt;"
                               "color:#c80000;text-decoration:underline'>coloured</span><span style='font-family:Arial;"
                               "font-size:10pt'> words, caf\u00e9 \u20ac and a tab\there to make a longer line of "
                               "text.</span></p>")
                    .arg(i % 7 == 0 ? QStringLiteral(" align=center") : QString())
                    .arg(i);
    }
    rtf += "}";
    html += QStringLiteral("</body></html>");
}

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    const int n = 5000;
    QByteArray rtf, rtf4;
    QString html, html4;
    makeDocument(n, rtf, html);
    makeDocument(4 * n, rtf4, html4);

    const auto read = [](const QByteArray& in) {
        return bench::timedMs([&in] {
            QTextDocument d;
            rtf::read(d, in);
        });
    };
    const auto reads = bench::alternate(bench::kMinRuns, {read(rtf), bench::timedMs([&] {
                                                              QTextDocument d;
                                                              d.setHtml(html);
                                                          }),
                                                          read(rtf4)});
    if (!reads)
        return 1;
    const double tRtf = (*reads)[0].median(), tHtml = (*reads)[1].median(), tRtf4 = (*reads)[2].median();
    const bench::Spread readSpread = bench::ratioSpread((*reads)[0], (*reads)[1]);
    std::printf("medians of %d alternated runs\n", bench::kMinRuns);
    std::printf("RTF read, %d paragraphs (%lld bytes): %.1f ms; Qt HTML import of the same: %.1f ms; ratio %.2f "
                "(runs %.2f-%.2f)\n",
                n, static_cast<long long>(rtf.size()), tRtf, tHtml, tRtf / tHtml, readSpread.low, readSpread.high);
    std::printf("RTF read, %d paragraphs: %.1f ms; ratio 4x / 1x %.2f (linear: about 4)\n", 4 * n, tRtf4, tRtf4 / tRtf);

    QTextDocument doc;
    rtf::read(doc, rtf);
    print::Printer printer;
    printer.setOutputNone();
    int pages = 0;
    const int width = printer.paperSize().width() - 2000;
    const auto printing = bench::timedMs([&] {
        print::PrintRichText(doc, 1000, 1000, 1000, 1000, printer);
        pages = printer.lastJob()->pageCount();
    });
    const auto layout = bench::timedMs([&] {
        std::unique_ptr<QTextDocument> d(doc.clone());
        d->setTextWidth(width / 15.0);
        d->documentLayout()->documentSize();
    });
    const auto prints = bench::alternate(bench::kMinRuns, {printing, layout});
    if (!prints)
        return 1;
    const double tPrint = (*prints)[0].median(), tLayout = (*prints)[1].median();
    const bench::Spread printSpread = bench::ratioSpread((*prints)[0], (*prints)[1]);
    std::printf("PrintRichText onto %d pages: %.1f ms; one Qt layout of the same document: %.1f ms; ratio %.2f "
                "(runs %.2f-%.2f)\n",
                pages, tPrint, tLayout, tPrint / tLayout, printSpread.low, printSpread.high);
    const double worst = std::max(tRtf / tHtml, tPrint / tLayout);
    // Its last line: "bench print: ratio R (goal <= 2) met" (or NOT met).
    return bench::finish("print", worst, 2.0);
}
