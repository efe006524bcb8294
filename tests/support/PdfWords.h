#pragma once
#include <QList>
#include <QRectF>
#include <QString>

namespace vh::test {

// A word of a PDF as drawn, as pdftotext -bbox reads it: its page (from 0)
// and its box in points from the page's top-left corner.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};

// The words of the PDF file; empty, with why in *error, when pdftotext
// (poppler-utils) is missing or fails.
QList<PdfWord> pdfWords(const QString& pdf, QString* error);

} // namespace vh::test
