#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::receivables {

// The shipped-orders list as an HTML page: one table, the first row as its
// headings, each further row a row of cells. Every cell text is escaped, so a
// name is shown as text and never read as markup; every line ends with CR LF.
QString shippedOrdersPage(const QList<QStringList>& rows);

// Where the page is written: temp.htm in the program's folder.
QString shippedOrdersPagePath();

// Writes the page as UTF-8 with its byte-order mark, whole or not at all (a file of its own renamed over
// the old page). A link or a folder by the page's name is refused and left as it
// is: nothing is ever written through a link. False with a description a person
// can read.
bool writeShippedOrdersPage(const QString& path, const QString& page, QString* error);

} // namespace vh::receivables
