/*
 * Turns print statements into text and pictures placed on the pages of one open job, and hands
 * that job to the device, a PDF file or nowhere when it ends. Printing moves a shared position,
 * kept relative to the printable area and measured in the current font; the area's corner is added
 * when something is put on a page. The job opens itself on first use, so there is no start call,
 * but nothing is output before endDoc. Font, output choice and device settings outlast a job, the
 * position does not.
 */
#include "common/print/Printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace vh::print {

namespace {
constexpr int kMaxKept = 8;            // finished jobs kept for reading back
constexpr int kMaxCount = 100000;      // blanks or columns in one item

int toTwips(double points) { return int(std::lround(points * kTwipsPerPoint)); }

// Rounds towards minus infinity, for b > 0. Plain division would give 0 for -1 / 10; this gives
// -1, so a position left of the edge still finds the zone boundary at 0 as its next one.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
} // namespace

PrintItem PrintItem::number(double value)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3. The sign is put on
    // separately, so 2.5 gives " 2.5 " and -3 gives "-3 ".
    QString digits = QString::number(std::fabs(value), 'g', 15);
    return PrintItem((value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' '));
}

Printer::Printer() : m_device(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

Printer::~Printer() = default;

QPrinter& Printer::device() { return *m_device; }

void Printer::setOutputDevice() { m_output = Output::Device; }

bool Printer::hasPrinter() const
{
    if (m_output != Output::Device)
        return true;
    const QPrinter& d = *m_device;
    // A file name set on the device counts before the format is looked at, since output to a file
    // needs no installed printer.
    if (!d.outputFileName().isEmpty())
        return true; // printing to a file
    // Without a printing system Qt falls back to PDF, which needs a file.
    if (d.outputFormat() != QPrinter::NativeFormat)
        return false;
    return !QPrinterInfo::printerInfo(d.printerName()).isNull();
}

void Printer::setOutputPdf(const QString& path)
{
    m_output = Output::Pdf;
    m_pdfPath = path;
}

void Printer::setOutputNone() { m_output = Output::None; }

void Printer::setPlainFont(const QString& name, double points, bool bold)
{
    // Through the setters, so a blank name or a refused size leaves the previous one in force. The
    // colour is not touched.
    setFontName(name);
    setFontSize(points);
    m_style.bold = bold;
    m_style.italic = false;
    m_style.underline = false;
    m_style.strikeOut = false;
}

void Printer::setFontName(const QString& name)
{
    if (!name.trimmed().isEmpty())
        m_style.fontName = name;
}

bool Printer::setFontSize(double points)
{
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(points >= 1.0 && points <= 2048.0))
        return false;
    m_style.pointSize = points;
    return true;
}

int Printer::textWidth(const QString& text) const
{
    return int(std::ceil(QFontMetricsF(m_style.font()).horizontalAdvance(text)));
}

int Printer::textHeight() const { return std::max(1, int(std::ceil(QFontMetricsF(m_style.font()).height()))); }

int Printer::columnWidth() const
{
    // At least one twip, which keeps the zone width, used as a divisor in print, above zero.
    return std::max(1, int(std::lround(QFontMetricsF(m_style.font()).averageCharWidth())));
}

void Printer::print(std::initializer_list<PrintItem> items, bool endLine)
{
    print(QList<PrintItem>(items), endLine);
}

void Printer::print(const QList<PrintItem>& items, bool endLine)
{
    ensurePage();
    // The page is broken here, before new text, and not when a line ends: a page filled to its
    // last line adds no empty page if nothing follows.
    breakPageIfFull();
    for (const PrintItem& item : items) {
        switch (item.kind()) {
        case PrintItem::Kind::Text:
            putText(item.text());
            break;
        case PrintItem::Kind::Spaces:
            m_x += textWidth(QStringLiteral(" ")) * std::clamp(item.count(), 0, kMaxCount);
            break;
        case PrintItem::Kind::NextZone: {
            // The first boundary at least a blank beyond the position: a text
            // ending just short of a boundary never runs into what follows.
            const int zone = zoneWidth();
            // With zones of 1400 and a blank of 60, position 1300 moves to 1400, but 1350 has only
            // 50 left and moves to 2800. A position exactly on 1400 also moves on to 2800.
            int next = (floorDiv(m_x, zone) + 1) * zone;
            if (next - m_x < textWidth(QStringLiteral(" ")))
                next += zone;
            if (next >= scaleWidth()) {
                // No zone is left on this line, so the next item starts at the left edge of a new
                // one, not at a zone boundary. The qualifier is needed because the parameter
                // endLine hides the method.
                this->endLine();
                breakPageIfFull();
            } else {
                m_x = next;
            }
            break;
        }
        case PrintItem::Kind::Column: {
            const int x = (std::clamp(item.count(), 1, kMaxCount) - 1) * columnWidth();
            // Column 1 is offset 0. A position exactly at the column stays on the line; only one
            // beyond it goes to the next.
            if (x < m_x) {
                this->endLine();
                breakPageIfFull();
            }
            m_x = x;
            break;
        }
        }
    }
    if (endLine)
        this->endLine();
}

void Printer::putText(const QString& text)
{
    // Line ends inside the text end the printed line there.
    QString t = text;
    // Pairs are replaced first; otherwise "\r\n" would become two line ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parts = t.split(QLatin1Char('\n'));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            endLine();
            breakPageIfFull();
        }
        // An empty part places no text, but its line end has already been carried out, so "a\n\nb"
        // leaves an empty line between a and b.
        if (parts[i].isEmpty())
            continue;
        const QRect area = printableArea();
        const int w = textWidth(parts[i]);
        m_job->pages.last().addText(QRect(area.left() + m_x, area.top() + m_y, w, textHeight()), parts[i], m_style);
        m_x += w;
    }
}

void Printer::endLine()
{
    m_x = 0;
    m_y += textHeight();
}

void Printer::breakPageIfFull()
{
    // The test for m_y > 0 lets a line taller than the page print at the top of a fresh one, where
    // another break would gain nothing.
    if (m_y > 0 && m_y + textHeight() > scaleHeight())
        newPage();
}

void Printer::paintPicture(const QImage& image, int x, int y, int width, int height)
{
    // Opens the job even when the image turns out to be null. The print position is not moved by a
    // picture.
    ensurePage();
    if (image.isNull())
        return;
    const int w = width >= 0 ? width : image.width() * 15;
    const int h = height >= 0 ? height : image.height() * 15;
    const QRect area = printableArea();
    m_job->pages.last().addPicture({QRect(area.left() + x, area.top() + y, w, h), image});
}

void Printer::ensurePage()
{
    if (m_job)
        return;
    m_job = std::make_unique<Document>();
    // A page takes the paper size at the moment it is added, so a later change of orientation
    // affects only the pages that follow.
    m_job->pages.append(Page{paperSize(), {}});
    m_x = 0;
    m_y = 0;
}

Page& Printer::currentPage()
{
    ensurePage();
    return m_job->pages.last();
}

void Printer::newPage()
{
    ensurePage();
    m_job->pages.append(Page{paperSize(), {}});
    m_x = 0;
    m_y = 0;
}

int Printer::page() const { return m_job ? int(m_job->pages.size()) : 0; }

void Printer::endDoc()
{
    if (!m_job)
        return;
    // The job is taken out and closed before it is output, so the printer is ready for a new one
    // whatever the result.
    Document doc = std::move(*m_job);
    m_job.reset();
    m_x = 0;
    m_y = 0;
    switch (m_output) {
    case Output::Device:
        m_lastOutputOk = render(doc, *m_device);
        break;
    case Output::Pdf:
        m_lastOutputOk = writePdf(doc, m_pdfPath);
        break;
    case Output::None:
        m_lastOutputOk = true;
        break;
    }
    // Kept even when the output failed. Beyond kMaxKept the oldest is dropped, while m_jobsEnded
    // goes on counting.
    m_jobs.append(std::move(doc));
    while (m_jobs.size() > kMaxKept)
        m_jobs.removeFirst();
    ++m_jobsEnded;
}

void Printer::printDocument(Document doc)
{
    // Pages already printed go out first as their own job; the given document then takes the free
    // place and is ended the same way.
    endDoc();
    m_job = std::make_unique<Document>(std::move(doc));
    endDoc();
}

void Printer::killDoc()
{
    // The dropped job is neither kept nor counted, and lastOutputOk still tells of the job before
    // it.
    m_job.reset();
    m_x = 0;
    m_y = 0;
}

std::optional<Document> Printer::lastJob() const
{
    if (m_jobs.isEmpty())
        return std::nullopt;
    return m_jobs.last();
}

bool Printer::setPrintQuality(int quality)
{
    // Accepts -4 to -1 and 1 to 4800; a refused value leaves the setting as it was.
    if (quality == 0 || quality < -4 || quality > 4800)
        return false;
    m_quality = quality;
    return true;
}

Printer::Orientation Printer::orientation() const
{
    return m_device->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                          : Orientation::Portrait;
}

bool Printer::setOrientation(int orientation)
{
    if (orientation != 1 && orientation != 2)
        return false;
    return m_device->setPageOrientation(orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
}

QSize Printer::paperSize() const
{
    const QRectF r = m_device->pageLayout().fullRect(QPageLayout::Point);
    return QSize(toTwips(r.width()), toTwips(r.height()));
}

QRect Printer::printableArea() const
{
    // From the margins, not the paint rectangle: rendering puts the device in
    // full-page mode, which would make the paint rectangle the whole paper.
    const QPageLayout layout = m_device->pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    // The margins are those of the page as it is turned.
    const QMarginsF o = layout.margins(QPageLayout::Point);
    const int left = toTwips(o.left());
    const int top = toTwips(o.top());
    return QRect(left, top, std::max(0, toTwips(full.width() - o.left() - o.right())),
                 std::max(0, toTwips(full.height() - o.top() - o.bottom())));
}

void Printer::setUnprintableMargins(int left, int top, int right, int bottom)
{
    m_device->setPageMargins(QMarginsF(left / kTwipsPerPoint, top / kTwipsPerPoint, right / kTwipsPerPoint,
                                       bottom / kTwipsPerPoint),
                             QPageLayout::Point);
}

Printer& printer()
{
    // Lives as long as the program (never destroyed after the application).
    static Printer* p = new Printer;
    return *p;
}

} // namespace vh::print
