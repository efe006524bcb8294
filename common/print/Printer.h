#pragma once
#include "common/print/PageModel.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>

class QPrinter;

namespace vh::print {

// One item of a printed line.
class PrintItem {
public:
    enum class Kind { Text, Spaces, NextZone, Column };

    PrintItem(const QString& text) : m_kind(Kind::Text), m_text(text) {}  // NOLINT: implicit on purpose
    PrintItem(const char* text) : m_kind(Kind::Text), m_text(QString::fromUtf8(text)) {}  // NOLINT

    // That many blanks.
    static PrintItem spc(int count) { return PrintItem(Kind::Spaces, count); }
    // A move to the next print zone (zones are 14 columns of the current font):
    // the first zone boundary at least a blank to the right of the position.
    static PrintItem tab() { return PrintItem(Kind::NextZone, 0); }
    // A move to character column n (1 is the left edge); to the next line when
    // the position is already past it.
    static PrintItem tab(int column) { return PrintItem(Kind::Column, column); }
    // A number as the printer prints numbers: a blank (or the minus sign) in
    // front and a blank after it.
    static PrintItem number(double value);

    Kind kind() const { return m_kind; }
    const QString& text() const { return m_text; }
    int count() const { return m_n; }

private:
    PrintItem(Kind k, int n) : m_kind(k), m_n(n) {}
    Kind m_kind;
    QString m_text;
    int m_n = 0;
};

// The program's printing object. It collects each print job as a document of
// pages (see PageModel.h) and, when the job ends, hands it to its output: the
// printer device, a PDF file, or nowhere (then it is only kept for reading back).
//
// Positions (currentX/Y, pictures) are in twips from the top-left corner of the
// printable area; the pages themselves are in twips from the paper's corner.
class Printer {
public:
    enum class Output { Device, Pdf, None };
    enum class Orientation { Portrait = 1, Landscape = 2 };

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The device the jobs go to; the print and page set-up dialogs set it up.
    QPrinter& device();
    void setOutputDevice();
    void setOutputPdf(const QString& path);
    void setOutputNone();
    Output output() const { return m_output; }
    // Whether jobs have somewhere to go: a PDF file, nowhere (kept for reading
    // back), a file named on the device, or an installed printer.
    bool hasPrinter() const;
    QString pdfPath() const { return m_pdfPath; }

    // Font and colour of the next texts.
    // A whole font at once: name, size and weight, upright, neither underlined
    // nor struck out (whatever the document before left on the printer).
    void setPlainFont(const QString& name, double points, bool bold);
    QString fontName() const { return m_style.fontName; }
    void setFontName(const QString& name);
    double fontSize() const { return m_style.pointSize; }
    bool setFontSize(double points);  // refused (false) outside 1..2048
    bool fontBold() const { return m_style.bold; }
    void setFontBold(bool on) { m_style.bold = on; }
    bool fontItalic() const { return m_style.italic; }
    void setFontItalic(bool on) { m_style.italic = on; }
    bool fontUnderline() const { return m_style.underline; }
    void setFontUnderline(bool on) { m_style.underline = on; }
    QColor foreColor() const { return m_style.color; }
    void setForeColor(const QColor& c) { m_style.color = c; }
    const TextStyle& style() const { return m_style; }

    // Measures in twips with the current font.
    int textWidth(const QString& text) const;
    int textHeight() const;     // the height of one printed line
    int columnWidth() const;    // the average character width
    int zoneWidth() const { return 14 * columnWidth(); }

    // The print position.
    int currentX() const { return m_x; }
    int currentY() const { return m_y; }
    void setCurrentX(int x) { m_x = x; }
    void setCurrentY(int y) { m_y = y; }

    // One print statement: the items left to right, then the end of the line
    // unless endLine is false (the next statement goes on where this stopped).
    // An empty statement prints an empty line. Printing opens the job.
    void print(std::initializer_list<PrintItem> items, bool endLine = true);
    void print(const QList<PrintItem>& items, bool endLine = true);

    // Paints a picture with its top-left corner at (x, y); width and height in
    // twips, or the picture's own size (15 twips a pixel) when not given.
    void paintPicture(const QImage& image, int x, int y, int width = -1, int height = -1);

    // Ends the page and starts the next; the position goes to the top left.
    void newPage();
    // Ends the job and sends it to the output. Nothing happens when no job is
    // open (nothing was printed, or the job has already ended).
    void endDoc();
    // Drops the open job without output.
    void killDoc();
    // Sends finished pages (a laid-out report) to the output as one job of
    // their own; an open job is ended first.
    void printDocument(Document doc);
    bool jobOpen() const { return m_job != nullptr; }
    int page() const;  // the current page number, 0 when no job is open

    // The page being printed on (the job and its first page are opened when needed).
    Page& currentPage();

    // Settings. Quality: -1 draft, -2 low, -3 medium, -4 high, or dots per inch.
    int printQuality() const { return m_quality; }
    bool setPrintQuality(int quality);
    Orientation orientation() const;
    bool setOrientation(int orientation);  // 1 portrait, 2 landscape; others refused
    // The paper in twips (in the current orientation), and the printable area
    // in twips from the paper's top-left corner.
    QSize paperSize() const;
    QRect printableArea() const;
    int scaleWidth() const { return printableArea().width(); }
    int scaleHeight() const { return printableArea().height(); }
    // The unprintable strips at the paper's edges, in twips.
    void setUnprintableMargins(int left, int top, int right, int bottom);

    // Finished jobs, oldest first (the last few are kept), for reading back.
    QList<Document> jobs() const { return m_jobs; }
    std::optional<Document> lastJob() const;
    int jobsEnded() const { return m_jobsEnded; }
    void clearJobs() { m_jobs.clear(); }
    // Whether the last job reached its output.
    bool lastOutputOk() const { return m_lastOutputOk; }

private:
    void ensurePage();
    void breakPageIfFull();
    void endLine();
    void putText(const QString& text);

    std::unique_ptr<QPrinter> m_device;
    Output m_output = Output::Device;
    QString m_pdfPath;
    TextStyle m_style;
    int m_x = 0;
    int m_y = 0;
    int m_quality = 0;  // the device's own
    std::unique_ptr<Document> m_job;
    QList<Document> m_jobs;
    int m_jobsEnded = 0;
    bool m_lastOutputOk = true;
};

// The program's printer.
Printer& printer();

} // namespace vh::print
