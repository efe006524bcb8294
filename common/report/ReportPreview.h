#pragma once
#include "common/forms/Form.h"
#include "common/print/PageModel.h"
#include "common/report/ReportDesign.h"
#include "common/report/ReportRows.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace vh::report {

// The preview of a laid-out report: a window with the report's title that
// shows one page at a time, moves between pages, zooms, prints through the
// print dialog and exports the pages as a PDF file. It holds only the laid-out
// pages: the rows the report was made from are not kept.
class ReportPreview : public Form {
    Q_OBJECT
public:
    explicit ReportPreview(print::Document pages, QWidget* parent = nullptr);

    const print::Document& document() const { return m_doc; }
    // The design's events: a failing print or export raises its error event.
    ReportEvents events;
    int pageCount() const { return m_doc.pageCount(); }
    // The page shown, 0-based.
    int currentPage() const { return m_current; }
    void showPage(int index);
    // Opens at the size a design gives its preview (twips, the window's
    // inside), its buttons on two rows where one row does not fit.
    void setDesignedSize(int widthTwips, int heightTwips);

    // Zoom levels of the zoom box: a percentage, or one of these.
    static constexpr int kFitWidth = 0;
    static constexpr int kWholePage = -1;
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);

    // Print: the print dialog, then the chosen pages onto the chosen printer.
    void printReport();
    // Export: asks for a file name, then writes every page to it as PDF.
    void exportPdf();

    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdLast = nullptr;
    QLabel* lblPage = nullptr;
    QComboBox* cboZoom = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* picPage = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void refresh();
    // Raises the error event; shows the runtime's own message unless the
    // handler cleared the flag.
    void raiseError(int number, const QString& ownMessage);
    double dpi() const;

    print::Document m_doc;
    int m_current = 0;
    int m_zoom = 100;
    QScrollArea* m_scroll = nullptr;
    QBoxLayout* m_bar = nullptr;
};

// Lays the design out over the rows and shows its preview modally (a window
// named as the design), returning when the user closes it. Returns false, with
// the description in *error and nothing shown, when the design cannot be laid
// out over these rows.
bool showReport(const ReportDesign& design, ReportRows& rows, QString* error = nullptr);

} // namespace vh::report
