#pragma once
#include <QString>
#include <QVariant>

namespace vh::data {

// The kind of a column, as its table definition declares it. The declared type
// in the database ("CURRENCY", "DATE", "TEXT(5)", ...) carries the kind, so a
// recordset learns it from the query itself.
enum class ColumnKind {
    Unknown,    // a computed column whose kind was not declared: read as stored
    AutoNumber, // a whole number the database assigns
    Long,       // a whole number
    Double,     // a number that may hold a fraction
    Currency,   // money: INTEGER count of 1/10000 units, read as vh::Currency
    Date,       // ISO text YYYY-MM-DD, read as QDate
    Time,       // ISO text HH:MM:SS, read as QTime
    DateTime,   // ISO text, read as QDate, QTime or QDateTime by what is stored
    Text,       // text of at most size characters (size 0: no limit)
    YesNo,      // 0 or 1, read as bool
};

// The kind of a declared column type, and the text size it names ("TEXT(5)" → 5).
ColumnKind kindFromDeclaredType(const QString& declared, int* size = nullptr);
// The declared column type the schema uses for a kind.
QString declaredTypeOf(ColumnKind kind, int size = 0);
// A short name a person reads in a message: "a number", "a date", ...
QString kindDescription(ColumnKind kind);

// Converts a value for writing into a column of the given kind. Typed text is read
// in the program's fixed forms (dates M/d/yyyy, money "$1,234.50" or "($5.00)");
// empty text into anything but a text column is NULL; money is rounded to 1/10000.
// On failure returns false and sets *error to a description naming the column.
bool convertForWrite(ColumnKind kind, int size, const QString& column, const QVariant& in,
                     QVariant* out, QString* error);

// The text a find compares against: what a person would see for the value in
// general format (numbers without grouping, dates as M/d/yyyy, yes/no as True/False).
QString findText(const QVariant& v);

// Reading stored ISO date/time text: QDate for "YYYY-MM-DD", QTime for "HH:MM:SS",
// QDateTime for both; an invalid QVariant when the text is none of them.
QVariant parseIsoDateTime(const char* text, int len);
// The stored text of a date, time or date-time value.
QString isoText(const QVariant& v);

} // namespace vh::data
