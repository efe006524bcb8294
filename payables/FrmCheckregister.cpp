/*
 * Asks for two dates and shows the checks-paid report for the checks between them. The constructor
 * builds the prompt, its date boxes and the Find button. The button calls find, which hands both
 * boxes and the query to findBetweenDates, and the rows go to ShowReport with the CheckReport
 * layout.
 */
#include "payables/FrmCheckregister.h"

#include "common/bind/TextBox.h"
#include "common/forms/Fonts.h"
#include "common/forms/RoundedShape.h"
#include "common/patterns/DateBoxes.h"
#include "common/patterns/ReportPromptWindow.h"
#include "common/report/ShowReport.h"
#include "payables/parts/DatesReportPrompt.h"
#include "payables/CheckReport.h"

#include <QLabel>

namespace vh::payables {

FrmCheckregister::FrmCheckregister()
{
    patterns::setUpPromptWindow(*this, QStringLiteral("Register report"));

    Label1 = new QLabel(QStringLiteral("Find Check Register by dates"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(boldFont(8.25));
    Label1->setGeometry(tw(240), tw(60), tw(3600), tw(255));

    // Created before Label2 and the date boxes, since Qt stacks later siblings on top; the other
    // way round the shape would cover them.
    Shape1 = new RoundedShape(QColor(74, 80, 147), QColor(0, 0, 0), 8, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(tw(120), tw(360), tw(4125), tw(735));
    Label2 = new QLabel(QStringLiteral("Format dates 00/00/00"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label2->setGeometry(tw(360), tw(420), tw(3000), tw(255));
    patterns::addDateBoxes(this, Txtfields48, Txtfields49, 360, 2550, 720);

    Command1 = addFindButton(this, 1635, 1170, [this] { find(); });
    setFixedSize(tw(4365), tw(1605));
}

void FrmCheckregister::find()
{
    // The second bound is exclusive: a check dated exactly at the value bound there is left out.
    findBetweenDates(Txtfields48, Txtfields49, QStringLiteral("SELECT * FROM Echeck WHERE Date >= ? AND Date < ?"),
                     [](data::Recordset& rows) { ShowReport(CheckReport(), rows); });
}

VH_REGISTER_FORM(FrmCheckregister);

} // namespace vh::payables
