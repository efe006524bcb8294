#pragma once
#include "common/print/Printer.h"

#include <QPageSize>
#include <QPrinter>

namespace vh::test {

// Sets a printer up to keep its jobs for reading back, printing nowhere, on
// Letter paper with unprintable strips of a quarter inch.
inline print::Printer& keepForReadingBack(print::Printer& p)
{
    p.setOutputNone();
    p.device().setPageSize(QPageSize(QPageSize::Letter));
    p.setUnprintableMargins(360, 360, 360, 360);
    return p;
}

// A printer of a test's own, set up for reading back.
struct TestPrinter {
    print::Printer p;
    TestPrinter() { keepForReadingBack(p); }
};

} // namespace vh::test
