/*
 * Builds a small fixed-size prompt with two date boxes and a Find button. Pressing Find runs
 * find(), which hands both boxes and a Supplier query to findBetweenDates; the rows that come back
 * go to ShowReport with a fresh DataReport10 design. The form keeps no result of its own, so each
 * press starts again from whatever the boxes then hold.
 */
#include "payables/frmfindpayablesreport.h"

#include "common/bind/TextBox.h"
#include "common/forms/Fonts.h"
#include "common/forms/RoundedShape.h"
#include "common/patterns/DateBoxes.h"
#include "common/report/ShowReport.h"
#include "payables/parts/DatesReportPrompt.h"
#include "payables/DataReport10.h"

#include <QLabel>

namespace vh::payables {

frmfindpayablesreport::frmfindpayablesreport()
{
    setWindowTitle(QStringLiteral("Payables reports"));
    setFixedDialogFlags(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    // Created before the labels because Qt stacks later siblings on top: the white, transparent
    // label texts need this dark panel behind them to be readable.
    auto* shape = new RoundedShape(QColor(74, 80, 147), QColor(74, 80, 147), 8, this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setGeometry(tw(120), tw(120), tw(3720), tw(1455));
    Label2 = new QLabel(QStringLiteral("Format dates 00/00/00"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label2->setGeometry(tw(360), tw(180), tw(3000), tw(255));
    Label1 = new QLabel(QStringLiteral("Find Payables by dates"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(boldFont(8.25));
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->setGeometry(tw(360), tw(540), tw(3000), tw(255));
    patterns::addDateBoxes(this, Txtfields48, Txtfields49, 360, 2160, 900, 1455);

    Command1 = addFindButton(this, 1440, 1680, [this] { find(); });
    setFixedSize(tw(3960), tw(2175));
}

void frmfindpayablesreport::find()
{
    // The lower bound is inclusive and the upper one exclusive, so a bill whose Due equals the
    // second bound value is left out.
    findBetweenDates(Txtfields48, Txtfields49, QStringLiteral("SELECT * FROM Supplier WHERE Due >= ? AND Due < ?"),
                     [](data::Recordset& rows) { ShowReport(DataReport10(), rows); });
}

VH_REGISTER_FORM(frmfindpayablesreport);

} // namespace vh::payables
