/*
 * Shows a laid-out document one page at a time in a window and lets the user print it or save it
 * as PDF. Navigation, zoom and resizing all end in refresh(), which renders the page at m_current
 * to an image at the resolution dpi() works out and puts it in a label inside a scroll area.
 * Printing and export start from the stored document rather than from that image, so zoom does not
 * affect them. showReport() ties it together: it lays the rows out first, and a window is created
 * only if that succeeds.
 */
#include "common/report/ReportPreview.h"

#include "common/data/ProgramFolder.h"
#include "common/print/Printer.h"
#include "common/report/ReportLayout.h"
#include "common/ui/Ui.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vh::report {
namespace {
// The resolution that counts as 100%: a zoom of 150 renders at 96 * 150 / 100 = 144 dpi.
constexpr double kScreenDpi = 96.0;
}

// The parameter is emptied by the move, so everything from here on reads m_doc.
ReportPreview::ReportPreview(print::Document pages, QWidget* parent) : Form(parent), m_doc(std::move(pages))
{
    setWindowTitle(m_doc.title);

    cmdFirst = new QPushButton(QStringLiteral("|<"), this);
    cmdFirst->setToolTip(QStringLiteral("First Page"));
    cmdPrevious = new QPushButton(QStringLiteral("<"), this);
    cmdPrevious->setToolTip(QStringLiteral("Previous Page"));
    lblPage = new QLabel(this);
    lblPage->setAlignment(Qt::AlignCenter);
    lblPage->setMinimumWidth(110);
    cmdNext = new QPushButton(QStringLiteral(">"), this);
    cmdNext->setToolTip(QStringLiteral("Next Page"));
    cmdLast = new QPushButton(QStringLiteral(">|"), this);
    cmdLast->setToolTip(QStringLiteral("Last Page"));
    // The arrows are read by what they do, as their tooltips say it.
    cmdFirst->setObjectName(QStringLiteral("cmdFirst"));
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdLast->setObjectName(QStringLiteral("cmdLast"));
    // The accessible names are copied from the tooltips, so the tooltips must be set before this
    // loop.
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) {
        b->setFixedWidth(36);
        b->setAccessibleName(b->toolTip());
    }

    cboZoom = new QComboBox(this);
    cboZoom->setToolTip(QStringLiteral("Zoom"));
    // Each entry carries its zoom as item data: a percentage, or one of the two fit modes. dpi()
    // and resizeEvent() take any value above zero for a percentage, so the fit constants must stay
    // at zero or below.
    cboZoom->addItem(QStringLiteral("Fit Width"), kFitWidth);
    cboZoom->addItem(QStringLiteral("Whole Page"), kWholePage);
    for (int z : {50, 75, 100, 150, 200})
        cboZoom->addItem(QStringLiteral("%1%").arg(z), z);
    cboZoom->setCurrentIndex(cboZoom->findData(m_zoom));

    cmdPrint = new QPushButton(QStringLiteral("&Print..."), this);
    cmdExport = new QPushButton(QStringLiteral("&Export PDF..."), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);

    // The pages and zoom, then the jobs: one row, or two in a narrow preview.
    auto* pagesBar = new QHBoxLayout;
    pagesBar->addWidget(cmdFirst);
    pagesBar->addWidget(cmdPrevious);
    pagesBar->addWidget(lblPage);
    pagesBar->addWidget(cmdNext);
    pagesBar->addWidget(cmdLast);
    pagesBar->addSpacing(16);
    pagesBar->addWidget(cboZoom);
    pagesBar->addStretch(1);
    auto* jobsBar = new QHBoxLayout;
    jobsBar->addStretch(1);
    jobsBar->addWidget(cmdPrint);
    jobsBar->addWidget(cmdExport);
    jobsBar->addWidget(cmdClose);
    auto* bar = m_bar = new QBoxLayout(QBoxLayout::LeftToRight);
    bar->addLayout(pagesBar, 1);
    bar->addLayout(jobsBar);

    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it.
    picPage = new QLabel;
    picPage->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(picPage);
    // The label keeps the size refresh() gives it, so a page larger than the viewport gets scroll
    // bars instead of being squeezed.
    m_scroll->setWidgetResizable(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(cmdFirst, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { showPage(m_current - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { showPage(m_current + 1); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    // The activated signal comes only from a choice by the user, so setZoom() can set the combo's
    // index without being called again.
    connect(cboZoom, &QComboBox::activated, this, [this](int i) { setZoom(cboZoom->itemData(i).toInt()); });
    connect(cmdPrint, &QPushButton::clicked, this, &ReportPreview::printReport);
    connect(cmdExport, &QPushButton::clicked, this, &ReportPreview::exportPdf);
    connect(cmdClose, &QPushButton::clicked, this, &Form::unloadMe);

    // Room for a whole page width at 100%, within the screen.
    QSize want(900, 1000);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        want = want.boundedTo(s->availableSize() * 0.95);
    resize(want);
    refresh();
}

void ReportPreview::setDesignedSize(int widthTwips, int heightTwips)
{
    const QSize want(tw(widthTwips), tw(heightTwips));
    // The bar is put back into one row before it is measured; otherwise a bar already stacked by
    // an earlier call would report its narrower width and stay stacked.
    m_bar->setDirection(QBoxLayout::LeftToRight);
    if (m_bar->minimumSize().width() > want.width() - layout()->contentsMargins().left() -
                                            layout()->contentsMargins().right())
        m_bar->setDirection(QBoxLayout::TopToBottom);
    layout()->activate();
    resize(want);
}

void ReportPreview::showPage(int index)
{
    // Callers pass m_current - 1 or + 1 unchecked and rely on this clamp: with 3 pages, index 3
    // becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 when there are no
    // pages.
    const int clamped = std::clamp(index, 0, std::max(0, pageCount() - 1));
    // Paging past either end changes nothing, so the rendering is skipped and the scroll position
    // kept.
    if (clamped == m_current && picPage->pixmap().isNull() == false)
        return;
    m_current = clamped;
    refresh();
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::setZoom(int zoom)
{
    m_zoom = zoom;
    // A zoom that is not in the list still takes effect; the combo just keeps showing its previous
    // entry.
    const int i = cboZoom->findData(zoom);
    if (i >= 0)
        cboZoom->setCurrentIndex(i);
    refresh();
}

double ReportPreview::dpi() const
{
    // Without pages, m_current is not a valid index.
    if (m_doc.pages.isEmpty())
        return kScreenDpi;
    const QSize paper = m_doc.pages[m_current].paperSize;
    // Paper without a size also takes this path in the fit modes, which avoids dividing by zero
    // below. The lower limit of 10 then applies, giving 9.6 dpi.
    if (m_zoom > 0 || paper.isEmpty())
        return kScreenDpi * std::max(m_zoom, 10) / 100.0;
    const QSize room = m_scroll->viewport()->size() - QSize(8, 8);
    // Pixels available divided by the paper's width in inches: 850 pixels for paper 12240 twips
    // (8.5 inches) wide give 100 dpi.
    const double byWidth = room.width() * double(print::kTwipsPerInch) / paper.width();
    if (m_zoom == kFitWidth)
        return std::max(10.0, byWidth);
    const double byHeight = room.height() * double(print::kTwipsPerInch) / paper.height();
    // The smaller resolution makes both dimensions fit; the floor of 10 keeps the image from
    // vanishing in a tiny window.
    return std::max(10.0, std::min(byWidth, byHeight));
}

void ReportPreview::refresh()
{
    const int n = pageCount();
    lblPage->setText(n == 0 ? QStringLiteral("No pages") : QStringLiteral("Page %1 of %2").arg(m_current + 1).arg(n));
    cmdFirst->setEnabled(m_current > 0);
    cmdPrevious->setEnabled(m_current > 0);
    cmdNext->setEnabled(m_current + 1 < n);
    cmdLast->setEnabled(m_current + 1 < n);
    if (n == 0) {
        picPage->setPixmap(QPixmap());
        return;
    }
    const QImage img = print::renderImage(m_doc.pages[m_current], dpi());
    picPage->setPixmap(QPixmap::fromImage(img));
    // The scroll area does not size the label, so it must follow the new image here.
    picPage->resize(img.size());
    // The page is read by its report and its number.
    picPage->setAccessibleName(QStringLiteral("%1, %2").arg(windowTitle(), lblPage->text()));
    m_scroll->setAccessibleName(windowTitle());
}

void ReportPreview::printReport()
{
    print::Printer& out = print::printer();
    if (!out.hasPrinter()) {
        raiseError(kPrintingError,
                   QStringLiteral("The report \"%1\" could not be printed: no printer is installed.").arg(m_doc.title));
        return;
    }
    QPrinter& device = out.device();
    device.setDocName(m_doc.title);
    // Page numbers are 1-based on the printer side, while m_doc.pages and m_current count from 0.
    device.setFromTo(1, std::max(1, pageCount()));
    device.setPrintRange(QPrinter::AllPages);
    if (!ui::printDialog(device, m_doc.title))
        return;
    print::Document chosen;
    chosen.title = m_doc.title;
    int from = 1, to = pageCount();
    // The chosen range is cut to the pages that exist: 8 to 20 of a 10-page report prints 8 to 10.
    // An end page of 0 counts as unset and means the last page.
    if (device.printRange() == QPrinter::PageRange && device.fromPage() > 0) {
        from = std::max(1, device.fromPage());
        to = std::min(pageCount(), device.toPage() > 0 ? device.toPage() : pageCount());
    } else if (device.printRange() == QPrinter::CurrentPage) {
        from = to = m_current + 1;
    }
    for (int p = from; p <= to; ++p)
        chosen.pages.append(m_doc.pages[p - 1]);
    // The chosen pages are copies, so giving them away leaves the preview's own document intact.
    out.printDocument(std::move(chosen));
    if (!out.lastOutputOk())
        raiseError(kPrintingError,
                   QStringLiteral("The report \"%1\" could not be printed: the printer could not be opened.")
                       .arg(m_doc.title));
}

// The report's error handler runs first and receives showError by reference; setting it to false
// suppresses the message box. Without a handler the message is shown.
void ReportPreview::raiseError(int number, const QString& ownMessage)
{
    bool showError = true;
    if (events.error)
        events.error(number, showError);
    if (showError)
        ui::msgBox(ownMessage, ui::Buttons::Ok, ui::Icon::Exclamation);
}

void ReportPreview::exportPdf()
{
    const QString initial = QDir(programFolder()).filePath(m_doc.title + QStringLiteral(".pdf"));
    QString path = ui::saveFileName(QStringLiteral("Export PDF"), QStringLiteral("PDF files (*.pdf)"), initial);
    if (path.isEmpty())
        return;
    // The extension is added before the existence check, so the question about replacing concerns
    // the file really written: "sales" is checked as "sales.pdf", while "sales.txt" stays as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (QFileInfo::exists(path) &&
        ui::msgBox(QStringLiteral("%1 already exists.\rDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                   ui::Buttons::YesNo, ui::Icon::Exclamation, QStringLiteral("Export PDF")) != ui::Answer::Yes)
        return;
    if (!print::writePdf(m_doc, path))
        raiseError(kExportError,
                   QStringLiteral("The report could not be written to %1.").arg(QDir::toNativeSeparators(path)));
}

void ReportPreview::keyPressEvent(QKeyEvent* e)
{
    // Home and End change pages only together with Ctrl; alone they go on to the base class like
    // other unhandled keys.
    switch (e->key()) {
    case Qt::Key_PageDown: showPage(m_current + 1); return;
    case Qt::Key_PageUp: showPage(m_current - 1); return;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier) { showPage(0); return; }
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) { showPage(pageCount() - 1); return; }
        break;
    case Qt::Key_Escape: unloadMe(); return;
    default: break;
    }
    Form::keyPressEvent(e);
}

void ReportPreview::resizeEvent(QResizeEvent* e)
{
    Form::resizeEvent(e);
    // Only the fit modes depend on the viewport's size; a percentage needs no new rendering.
    if (m_zoom <= 0)
        refresh();
}

bool showReport(const ReportDesign& design, ReportRows& rows, QString* error)
{
    print::Document doc;
    // A false return with an empty error text means that the processingTimeout handler cancelled
    // the layout.
    if (!layoutReport(design, rows, doc, error))
        return false;
    auto* preview = new ReportPreview(std::move(doc));
    if (design.previewWidth > 0 && design.previewHeight > 0)
        preview->setDesignedSize(design.previewWidth, design.previewHeight);
    // The handlers are copied before the window is shown, so raiseError() can find them for any
    // print or export started there.
    preview->events = design.events;
    Forms::adopt(preview, design.name.isEmpty() ? QStringLiteral("ReportPreview") : design.name);
    // The preview may already be destroyed when showModal() returns; the guard then reads null and
    // the unload is skipped.
    QPointer<ReportPreview> guard(preview);
    Forms::showModal(preview);
    // Closing the preview ends the run.
    if (guard)
        Forms::unload(guard.data());
    return true;
}

} // namespace vh::report
