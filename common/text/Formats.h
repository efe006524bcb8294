#pragma once
#include <QString>

// Display formats by name, for bound boxes, grid columns and report fields
// (text::format reads them). Use these instead of spelling a format out.
namespace vh::text::formats {

// Money with a dollar sign and cents: "$1,234.50".
inline const QString money = QStringLiteral("\"$\"#,##0.00");
// The named money format: "$1,234.50", negatives in parentheses "($5.00)".
inline const QString currency = QStringLiteral("Currency");
// The program's short date: "3/5/2024".
inline const QString shortDate = QStringLiteral("M/d/yyyy");
// Day first, two-digit year: "05/03/24" for March 5, 2024.
inline const QString dayFirstDate = QStringLiteral("dd/MM/yy");
// The long date: "Tuesday, March 5, 2024".
inline const QString longDate = QStringLiteral("Long Date");
// Two decimals, no grouping: "1234.50".
inline const QString fixed = QStringLiteral("Fixed");
// Two decimals with grouping: "1,234.50".
inline const QString standard = QStringLiteral("Standard");
// Percent with two decimals: "12.50%".
inline const QString percent = QStringLiteral("Percent");
// A check box's value as text: "1" when set (stored true, -1 as a number),
// "0" when not.
inline const QString checkBoxValue = QStringLiteral("0;0");

} // namespace vh::text::formats
