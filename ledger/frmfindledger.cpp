/*
 * Builds a small window with two date boxes and a Find button, and shows the ledger report for the
 * entries between the two dates. The constructor lays out and connects the widgets. A click on
 * Find runs find, which leaves the reading of the boxes to DateRangeReport and gives it the query
 * and the function that shows the rows.
 */
#include "ledger/frmfindledger.h"

#include "common/bind/TextBox.h"
#include "common/forms/Banner.h"
#include "common/forms/Fonts.h"
#include "common/forms/RoundedShape.h"
#include "common/report/ShowReport.h"
#include "ledger/LedgerReport.h"

#include <QLabel>
#include <QPushButton>

namespace vh::ledger {

frmfindledger::frmfindledger()
{
    setWindowTitle(QStringLiteral("Report On Business Ledger"));

    Label2 = new QLabel(QStringLiteral("Find Business Ledger by dates"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(boldFont(9.75));
    Label2->setGeometry(tw(240), tw(120), tw(3600), tw(300));

    // Created before the hints and boxes that lie on it: Qt stacks later siblings on top, so a
    // later shape would cover them.
    Shape2 = new RoundedShape(QColor(74, 80, 147), QColor(0, 0, 0), 8, this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(tw(120), tw(480), tw(4560), tw(1080));
    auto hint = [this](const char* name, int left) {
        auto* l = new QLabel(QStringLiteral("Format dates 00/00/00"), this);
        l->setObjectName(QLatin1String(name));
        l->setFont(sansFont(8.25));
        setInk(l, Qt::white);
        l->setGeometry(tw(left), tw(600), tw(2160), tw(255));
        return l;
    };
    Label1 = hint("Label1", 300);
    Label3 = hint("Label3", 2520);
    auto box = [this](const char* name, int left) {
        auto* b = new bind::TextBox(this);
        b->setObjectName(QLatin1String(name));
        b->setFont(boldFont(8.25));
        b->setSelectAllOnFocus(false);
        b->setGeometry(tw(left), tw(960), tw(1800), tw(300));
        return b;
    };
    Txtfields48 = box("Txtfields48", 300);
    Txtfields49 = box("Txtfields49", 2520);
    // Named as the date search's messages name them.
    Txtfields48->setAccessibleName(QStringLiteral("First Date"));
    Txtfields49->setAccessibleName(QStringLiteral("Last Date"));

    Command1 = new QPushButton(QStringLiteral("Find"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(tw(1860), tw(1680), tw(1095), tw(375));
    connect(Command1, &QPushButton::clicked, this, &frmfindledger::find);
    setFixedSize(tw(4800), tw(2220));
}

void frmfindledger::find()
{
    // One box empty or not a date ends the search without a word.
    const patterns::DateRangeBoxes boxes{.first = {Txtfields48, QStringLiteral("first date")},
                                         .last = {Txtfields49, QStringLiteral("last date")},
                                         .emptyMessage = QStringLiteral(" You must enter a range of dates."),
                                         .unreadBox = patterns::UnreadBox::Silent};
    // The query's upper bound is exclusive, so for the last day to count in full its value has to
    // be the day after: for 01/01/24 to 01/31/24, dates below 02/01/24. All columns are selected
    // because the report's boxes look them up by name.
    patterns::DateRangeReport(
        m_prompt, boxes,
        QStringLiteral("SELECT * FROM BusinessLedger WHERE TransactionDate >= ? AND TransactionDate < ?"),
        [](data::Recordset& rows) { ShowReport(LedgerReport(), rows); });
}

// The prompt is a member kept from one search to the next, so it is released when the window
// unloads.
void frmfindledger::onUnload() { m_prompt.release(); }

VH_REGISTER_FORM(frmfindledger);

} // namespace vh::ledger
