#pragma once
#include "common/print/Printer.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <memory>
#include <vector>

class QTextDocument;
class QTextEdit;

namespace vh::print {

// A rich-text document laid out for the printer: it places the lines that fit
// into a rectangle, page by page. Positions are the document's own character
// positions (a paragraph end counts one).
class RichTextPages {
public:
    // Lays the document out with lines the given width (twips) long.
    RichTextPages(const QTextDocument& source, int widthTwips);
    ~RichTextPages();

    // The length of the text (the last paragraph end not counted).
    int length() const;
    // Places on the page (when not null) the lines from position cpMin that
    // fit into rect (twips from the paper's corner) and returns the position
    // of the first character that did not fit: length() when all did, cpMin
    // when not even one line fits.
    int formatRange(int cpMin, const QRect& rect, Page* page) const;

private:
    struct Line;
    // A style's font and what placing a piece of text in it needs of its
    // measures, worked out once for each font.
    struct Measured {
        TextStyle style; // in black: the font's
        QFont font;
        int ascent;
        int height;
    };
    void collectLines();
    void placeLine(const Line& line, int dx, int dy, Page& page) const;
    const Measured& measured(const TextStyle& style) const;

    QImage m_device;  // 1440 dpi: the layout's resolution, one twip a dot
    std::unique_ptr<QTextDocument> m_doc;
    std::vector<Line> m_lines;
    mutable std::vector<Measured> m_measured; // a document has a few fonts
};

// Prints the whole content of a rich-text box page by page inside margins in
// twips from the paper's edges; every page starts with one blank character.
// Ends the print job when the last page is drawn. A rectangle that reaches
// past the printable area (right and bottom margins of 0) is kept inside it.
void PrintRichText(QTextEdit* box, int left, int top, int right, int bottom, Printer& p = printer());
void PrintRichText(const QTextDocument& doc, int left, int top, int right, int bottom, Printer& p = printer());

} // namespace vh::print
