#include "payables/frmfindpayablesreport.h"

#include "common/bind/TextBox.h"
#include "common/forms/Fonts.h"
#include "common/forms/RoundedShape.h"
#include "common/patterns/DateBoxes.h"
#include "common/report/ShowReport.h"
#include "payables/DataReport10.h"

#include <QLabel>
#include <QPushButton>

namespace vh::payables {

frmfindpayablesreport::frmfindpayablesreport()
{
    setWindowTitle(QStringLiteral("Payables reports"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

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

    Command1 = new QPushButton(QStringLiteral("Find"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(tw(1440), tw(1680), tw(1095), tw(375));
    connect(Command1, &QPushButton::clicked, this, &frmfindpayablesreport::find);
    setFixedSize(tw(3960), tw(2175));
}

void frmfindpayablesreport::find()
{
    // Each Find has its own connection, let go of when the preview closes.
    patterns::ReportPrompt prompt;
    // Only both boxes empty are refused with a word; a range that cannot be
    // read, or that the database refuses, shows nothing and says nothing.
    const patterns::DateRangeBoxes boxes{.first = {Txtfields48, QStringLiteral("first date")},
                                         .last = {Txtfields49, QStringLiteral("last date")},
                                         .emptyMessage = QStringLiteral(" You must enter a range of dates."),
                                         .unreadBox = patterns::UnreadBox::Silent,
                                         .refusedQuery = patterns::RefusedQuery::Silent};
    patterns::DateRangeReport(prompt, boxes, QStringLiteral("SELECT * FROM Supplier WHERE Due >= ? AND Due < ?"),
                              [](data::Recordset& rows) { ShowReport(DataReport10(), rows); });
    prompt.release();
}

VH_REGISTER_FORM(frmfindpayablesreport);

} // namespace vh::payables
