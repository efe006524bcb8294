#pragma once
#include <QColor>
#include <QList>
#include <QString>

#include <functional>

// A banded report design: what a report prints, where and how. A design is
// data: sections in their fixed order, each with its height and settings, and
// the controls in each section with their positions (twips from the section's
// top-left corner), texts, fields, formats and styles. The runtime
// (ReportLayout.h) lays a design out over rows; ReportPreview shows the result.
namespace vh::report {

// The height a section gets when its design gives none.
inline constexpr int kDefaultSectionHeight = 360;

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontSpec&) const = default;
};

enum class ControlKind {
    Label,    // a fixed caption; "%p", "%P", "%d" and "%D" are filled in at print time
    TextBox,  // the value of its data field in the current row, in its display format
    Function, // the sum of its data field over every detail row of the report
    Line,     // a straight line from the top-left corner (horizontal: height 0; vertical: width 0)
    Shape,    // a rectangle with a one-line border; filled when it has a fill colour
};

enum class Align { Left, Center, Right };

struct Control {
    QString name;
    ControlKind kind = ControlKind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QString caption;    // labels
    QString dataField;  // text boxes and functions
    QString dataMember; // text boxes and functions of a parent-child report: the parent or the child rows
    QString format;     // display format; empty: the value as stored

    bool hasFont = false; // false: the report's default font
    FontSpec font;
    QColor foreColor = Qt::black; // text colour; line colour
    QColor backColor;             // valid: an opaque ground (labels, text boxes) or the fill (shapes)
    QColor borderColor;           // valid: a one-line border (labels, text boxes); a shape's border (default black)
    Align align = Align::Left;

    // Chained settings, for designs written in code.
    Control withFont(const FontSpec& f) const { Control c = *this; c.hasFont = true; c.font = f; return c; }
    Control withFont(double size, bool bold, bool italic = false, const QString& family = QStringLiteral("Arial")) const
    {
        return withFont(FontSpec{family, size, bold, italic});
    }
    Control colored(const QColor& text) const { Control c = *this; c.foreColor = text; return c; }
    Control opaque(const QColor& ground) const { Control c = *this; c.backColor = ground; return c; }
    Control filled(const QColor& fill) const { return opaque(fill); }
    Control bordered(const QColor& border) const { Control c = *this; c.borderColor = border; return c; }
    Control aligned(Align a) const { Control c = *this; c.align = a; return c; }
    Control member(const QString& m) const { Control c = *this; c.dataMember = m; return c; }
};

Control label(const QString& name, int left, int top, int width, int height, const QString& caption);
Control textBox(const QString& name, int left, int top, int width, int height, const QString& field,
                const QString& format = QString());
Control sumFunction(const QString& name, int left, int top, int width, int height, const QString& field,
                    const QString& format = QString());
Control line(const QString& name, int left, int top, int width, int height);
Control shape(const QString& name, int left, int top, int width, int height);

struct Section {
    Section(const QString& sectionName = QString()) : name(sectionName) {} // NOLINT: implicit on purpose
    QString name;
    int height = kDefaultSectionHeight;
    bool keepTogether = false;  // never split across two pages
    bool pageBreakAfter = false; // a new page starts after each printing of the section
    QList<Control> controls;
};

// The numbers of the errors the runtime raises through a design's error event.
inline constexpr int kPrintingError = 8555; // no printer installed, or the printer could not be opened
inline constexpr int kExportError = 8556;   // the pages could not be written to the chosen file

// What a design does on the runtime's events; either may be left empty.
struct ReportEvents {
    // A job of the preview (printing, export) failed with this number. The
    // runtime shows its own message afterwards unless the handler clears
    // showError.
    std::function<void(int number, bool& showError)> error;
    // The report has been laid out for this many whole seconds; raised once
    // for each second (by the runtime's clock, see setReportClock). Setting
    // cancel stops the run: nothing is shown.
    std::function<void(int seconds, bool& cancel)> processingTimeout;
};

struct ReportDesign {
    QString name;  // the design's name ("DataReport1C")
    QString title; // the title of its preview window
    // The size of its preview window (twips) where the design gives one; 0:
    // the preview's own.
    int previewWidth = 0;
    int previewHeight = 0;
    FontSpec font; // the default font: Arial 8.25, regular
    int leftMargin = 1440;
    int rightMargin = 1440;
    int topMargin = 1440;
    int bottomMargin = 1440;
    int reportWidth = 0; // 0: not set
    // Paper: US Letter, portrait (twips).
    int paperWidth = 12240;
    int paperHeight = 15840;

    // A parent-child report names its parent rows (dataMember) and the child
    // rows each parent carries (childMember): the group header prints once per
    // parent row, the detail once per child row, the group footer after the
    // parent's last child. A flat report leaves both empty and prints the
    // detail once per row.
    QString dataMember;
    QString childMember;
    bool isGrouped() const { return !childMember.isEmpty(); }

    // A design bound to a data source of its own fetches its rows when shown
    // (showBoundReport): the parent query and, for parent-child rows, the
    // child query whose childColumn relates to the parent's parentColumn.
    struct Command {
        QString sql;
        QString childSql;
        QString parentColumn;
        QString childColumn;
    } command;

    Section reportHeader{QStringLiteral("Section4")};
    Section pageHeader{QStringLiteral("Section2")};
    Section groupHeader{QStringLiteral("Section6")};
    Section detail{QStringLiteral("Section1")};
    Section groupFooter{QStringLiteral("Section7")};
    Section pageFooter{QStringLiteral("Section3")};
    Section reportFooter{QStringLiteral("Section5")};

    ReportEvents events;

    // The printable height of a page, between the top and bottom margins.
    int bodyHeight() const { return paperHeight - topMargin - bottomMargin; }
};

} // namespace vh::report
