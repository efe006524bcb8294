#pragma once
#include "common/print/PageModel.h"

#include <QString>
#include <QStringList>

namespace vh::test {

// The texts of a page as a person reads them: a line per row of runs sharing
// a top, top to bottom, the runs left to right joined by "|".
QStringList cells(const print::Page& page);

// Open file handles of this process on a file: a connection holds one.
int handlesOn(const QString& path);

// What the report previews shown while watching held; each is closed at once.
struct ShownReports {
    int previews = 0;
    print::Document doc; // the last one's pages
    QString title;
    QString name;
    int handles = 0;     // handles on the database while it was open
};

// From now on every modal window must be a report preview: it is recorded in
// shown and closed.
void watchPreviews(ShownReports& shown, const QString& dbPath);

} // namespace vh::test
