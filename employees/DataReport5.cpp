/*
 * Builds the layout of the employee schedule report and returns it by value; no data is read here.
 * Each text box only names the column it shows, so the rows the report runs on must carry those
 * names. The headers are written out control by control, while the seven weekday lines come from
 * one table and one loop. Two lambdas share the styling of captions and fields.
 */
#include "employees/DataReport5.h"

namespace vh::employees {

using namespace vh::report;

namespace {

const QColor kDarkBlue(0, 0, 64);
const QColor kGrey(128, 128, 128);
const QString kDate = QStringLiteral("M/dd/yy");
// Minutes are nn, since M is the month in kDate.
const QString kTime = QStringLiteral("h:nn AM/PM");

// One weekday line: its top, the In caption's width, the Out caption's width.
struct DayLine {
    // Serves both as the caption's first word and as the prefix of the two column names, so it
    // must match the data's spelling.
    const char* day;
    int top;
    int inWidth;
    int outWidth;
};
// Lines are 288 apart and 240 high: Saturday ends at 2736 + 240 = 2976, just above the total at
// 3024.
const DayLine kDays[] = {
    {"Sunday", 1008, 1290, 1290},   {"Monday", 1296, 1305, 1290}, {"Tuesday", 1584, 1290, 1290},
    {"Wednesday", 1872, 1290, 1440}, {"Thursday", 2160, 1290, 1290}, {"Friday", 2448, 1305, 1290},
    {"Saturday", 2736, 1305, 1305},
};

} // namespace

ReportDesign DataReport5()
{
    ReportDesign d;
    d.name = QStringLiteral("DataReport5");
    d.title = QStringLiteral("Employee Schedule Report");

    const FontSpec headerFont{QStringLiteral("Arial"), 8.25, true};
    d.reportHeader.height = 528;
    d.reportHeader.controls = {
        label(QStringLiteral("Label1"), 0, 144, 576, 240, QStringLiteral("Page")).withFont(headerFont),
        label(QStringLiteral("Label2"), 720, 144, 855, 240, QStringLiteral("%p")).withFont(headerFont),
        label(QStringLiteral("Label3"), 1728, 144, 1440, 240, QStringLiteral("Total pgs In report")).withFont(headerFont),
        label(QStringLiteral("Label4"), 3312, 144, 1440, 240, QStringLiteral("%P")).withFont(headerFont),
        label(QStringLiteral("Label5"), 4896, 144, 2310, 240, QStringLiteral("%D")).withFont(headerFont),
    };

    d.pageHeader.height = 528;
    d.pageHeader.controls = {
        label(QStringLiteral("Label6"), 1872, 144, 3465, 240, QStringLiteral("Employee Schedule Report"))
            .withFont(9.75, false)
            .colored(kDarkBlue),
    };

    // The block: a caption at 288 with its field at 1728, and on the period
    // and the day lines a second caption and its field at 5184.
    const FontSpec blue{QStringLiteral("Arial"), 9.75, true};
    const FontSpec grey{QStringLiteral("Arial"), 8.25, true};
    // Label1 to Label6 are taken by the two headers. The count then follows the order of calls,
    // from Label7 for EmployeeID to Label25 for AllTotalHours, so a caption put in between renames
    // those after it.
    int labelNo = 7;
    auto caption = [&labelNo](int left, int top, int width, const QString& text, const FontSpec& font,
                              const QColor& colour) {
        return label(QStringLiteral("Label%1").arg(labelNo++), left, top, width, 240, text).withFont(font).colored(colour);
    };
    auto field = [](int left, int top, int width, const QString& column, const QString& format, const FontSpec& font,
                    const QColor& colour) {
        return textBox(QStringLiteral("txt") + column, left, top, width, 240, column, format).withFont(font).colored(colour);
    };
    d.detail.height = 3534;
    QList<Control>& c = d.detail.controls;
    // Shape1 frames the employee and the period down to 1008, where the Sunday line starts. Shape2
    // frames the total, whose field ends at 1728 + 1440 = 3168, the shape's own right edge.
    c << shape(QStringLiteral("Shape1"), 288, 0, 6912, 1008) << shape(QStringLiteral("Shape2"), 288, 3024, 2880, 240)
      << line(QStringLiteral("Line1"), 288, 1008, 6180, 0) << line(QStringLiteral("Line2"), 288, 3456, 6345, 0);
    c << caption(288, 0, 1290, QStringLiteral("EmployeeID:"), blue, kDarkBlue)
      << field(1728, 0, 1440, QStringLiteral("EmployeeID"), {}, blue, kDarkBlue)
      << caption(288, 288, 1290, QStringLiteral("LastName:"), blue, kDarkBlue)
      << field(1728, 288, 1440, QStringLiteral("LastName"), {}, blue, kDarkBlue)
      << caption(288, 720, 1290, QStringLiteral("Date Begin:"), blue, kDarkBlue)
      << field(1728, 720, 2304, QStringLiteral("DateScheduledBegin"), kDate, blue, kDarkBlue)
      << caption(4176, 720, 1008, QStringLiteral("Date End:"), blue, kDarkBlue)
      << field(5184, 720, 2010, QStringLiteral("DateScheduledEnd"), kDate, blue, kDarkBlue);
    for (const DayLine& day : kDays) {
        const QString name = QString::fromLatin1(day.day);
        // Sunday reads its In time from SundayTime and its Out time from SundayTimeE; the trailing
        // E is all that tells the two columns apart.
        c << caption(288, day.top, day.inWidth, name + QStringLiteral(" In:"), grey, kGrey)
          << field(1728, day.top, 1728, name + QStringLiteral("Time"), kTime, grey, kGrey)
          << caption(3600, day.top, day.outWidth, name + QStringLiteral(" Out:"), grey, kGrey)
          << field(5184, day.top, 1440, name + QStringLiteral("TimeE"), kTime, grey, kGrey);
    }
    c << caption(288, 3024, 1305, QStringLiteral("AllTotalHours:"), blue, kDarkBlue)
      << field(1728, 3024, 1440, QStringLiteral("AllTotalHours"), {}, blue, kDarkBlue);

    d.pageFooter.height = 30;
    d.reportFooter.height = 0;
    return d;
}

} // namespace vh::employees
