#pragma once
#include "common/report/ReportDesign.h"
#include "common/text/Formats.h"

#include <QColor>
#include <QString>

// What the sales report designs share: their colours, their money format and
// their default type (labels, text boxes and functions print in Arial 8.25
// bold unless a control sets its own font).
namespace vh::receivables::salesreport {

inline const QColor kLightBlue{209, 215, 243};
inline const QColor kBlue{91, 105, 227};
inline const QColor kRed{255, 0, 0};
inline const QColor kPeach{255, 224, 192};
inline const QColor kGrey{204, 204, 204};
inline const QColor kDarkGreen{5, 90, 80};
inline const QColor kNavy{74, 80, 147};

inline const QString& kMoney = text::formats::money;

// Regular and bold Arial of the given size.
inline report::FontSpec arial(double size, bool bold = true, bool italic = false)
{
    return report::FontSpec{QStringLiteral("Arial"), size, bold, italic};
}

// Gives every label, text box and function of the design that has no font of
// its own Arial 8.25 bold.
void boldByDefault(report::ReportDesign& d);

} // namespace vh::receivables::salesreport
