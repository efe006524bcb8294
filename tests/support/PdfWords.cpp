/*
 * Runs pdftotext on a PDF and picks the page starts and word boxes out of its output with one
 * regular expression. The error pointer must not be null, since both failure paths write to it.
 */
#include "support/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vh::test {

QList<PdfWord> pdfWords(const QString& pdf, QString* error)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        *error = QStringLiteral("pdftotext (poppler-utils) is needed to read the printed words back");
        return {};
    }
    QProcess run;
    run.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started or takes longer than 60 seconds.
    if (!run.waitForFinished(60000) || run.exitCode() != 0) {
        *error = QStringLiteral("pdftotext failed on %1").arg(pdf);
        return {};
    }
    const QString boxes = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression item(QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                        "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    // The first page tag raises this to 0, so it must come before that page's words.
    int page = -1;
    for (auto it = item.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        // The page alternative has no groups, so an empty first capture marks a new page.
        if (m.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({page, QRectF(from, to), m.captured(5)});
    }
    return words;
}

} // namespace vh::test
