#pragma once
#include "common/print/PageModel.h"

#include <QString>
#include <QStringList>

namespace vh::test {

// The pages as text, one item a line in drawing order: what is printed where
// (twips from the paper's top-left corner) and how.
QStringList layoutText(const print::Document& doc);

// Compares a report's layout text with the checked-in one in tests/golden/NAME.txt;
// VARNHOLT_WRITE_GOLDEN=1 writes it anew (to be read through before it is checked in).
void compareWithGolden(const QString& name, const QStringList& got);

} // namespace vh::test
