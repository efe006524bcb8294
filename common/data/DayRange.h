#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

namespace vh::data {

// A day as the database compares it: ISO text, "2004-03-05". A stored date
// with a time of day ("2004-03-05 14:30:00") sorts after its day and before
// the next one.
QString SQLDate(const QDate& day);

// The parameters of a query "column >= ? AND column < ?" that takes in every
// moment from the first day through the whole last day.
QVariantList dayRange(const QDate& first, const QDate& last);

} // namespace vh::data
