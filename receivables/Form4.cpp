#include "receivables/Form4.h"

#include "common/forms/AccessibleNames.h"
#include "common/forms/Fonts.h"
#include "common/forms/RoundedShape.h"
#include "common/report/NamedReports.h"
#include "common/report/ShowReport.h"
#include "receivables/DataReport3.h"
#include "receivables/DataReport4.h"
#include "receivables/RelationReport.h"

#include <QPalette>
#include <QStyle>

namespace vh::receivables {

namespace {

const QColor kPlate(74, 80, 147);
const QColor kPictureGround(165, 165, 165);


struct Entry {
    const char* caption;
    QStyle::StandardPixmap picture;
    void (*open)();
};

const std::array<Entry, 6> kEntries = {{
    {"Report by Dates Shipped and Ordered", QStyle::SP_FileDialogDetailedView, &Form4::reportByDates},
    {"Customer Receivables / Invoices", QStyle::SP_FileIcon, &Form4::customerInvoices},
    {"Report of Payables", QStyle::SP_DialogSaveButton, &Form4::payablesReport},
    {"Report of Employee Database", QStyle::SP_DirHomeIcon, &Form4::employeeReport},
    {"Report of Products /Inventory", QStyle::SP_DriveHDIcon, &Form4::productsReport},
    {"Report of Orders and Items sold", QStyle::SP_FileDialogListView, &Form4::ordersAndItemsSold},
}};

} // namespace

Form4::Form4()
{
    setWindowTitle(QStringLiteral("Reports"));
    // No maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    QFont captionFont = boldFont(8.25);
    captionFont.setUnderline(true);
    for (int i = 0; i < 6; ++i) {
        const int top = 120 + 600 * i;
        const QString n = QString::number(i + 1);

        auto* pic = new ClickLabel(this);
        pic->setObjectName(QStringLiteral("Picture") + n);
        pic->setGeometry(tw(120), tw(top), tw(495), tw(495));
        pic->setAutoFillBackground(true);
        QPalette pp = pic->palette();
        pp.setColor(QPalette::Window, kPictureGround);
        pic->setPalette(pp);
        pic->setAlignment(Qt::AlignCenter);
        pic->setPixmap(style()->standardIcon(kEntries[i].picture).pixmap(tw(495) - 8, tw(495) - 8));
        Picture[i] = pic;

        auto* plate = new RoundedShape(kPlate, Qt::black, 8, this);
        plate->setObjectName(QStringLiteral("Shape") + n);
        plate->setGeometry(tw(600), tw(top), tw(3495), tw(495));
        Shape[i] = plate;

        auto* cap = new ClickLabel(QString::fromLatin1(kEntries[i].caption), this);
        cap->setObjectName(QStringLiteral("Label") + n);
        cap->setGeometry(tw(720), tw(top + (i == 0 ? 120 : 240)), tw(3495), tw(255));
        // The caption stays on its plate, whatever face stands in for the designed one.
        cap->setFont(fittedFont(captionFont, cap->text(), tw(600 + 3495 - 720 - 60)));
        QPalette cp = cap->palette();
        cp.setColor(QPalette::WindowText, Qt::white);
        cap->setPalette(cp);
        Label[i] = cap;
        // The picture is read by its entry's caption. Each caption is a
        // button to the reader.
        pic->setAccessibleName(cap->text());
        connect(cap, &ClickLabel::clicked, this, kEntries[i].open);
        readAsButton(cap);
    }
    // Of the pictures only the first answers a click: that one is a button too.
    connect(Picture[0], &ClickLabel::clicked, this, &Form4::reportByDates);
    readAsButton(Picture[0]);

    resize(tw(4170), tw(3735));
}

void Form4::reportByDates()
{
    // Not built yet in every installation: opened by name; a failure is skipped.
    if (Forms::isRegistered(QStringLiteral("Form2")))
        Forms::showModal(QStringLiteral("Form2"));
}

void Form4::customerInvoices() { ShowReport(DataReport4(), QStringLiteral("SELECT * FROM Orders")); }

void Form4::payablesReport() { Forms::show(QStringLiteral("frmfindpayablesreport")); }

void Form4::employeeReport()
{
    // The employees area's report run, by name: "SELECT * FROM [EMPLOYEES]"
    // through ShowReport.
    report::runReport(QStringLiteral("EmployeeReport"));
}

void Form4::productsReport() { ShowReport(DataReport3(), QStringLiteral("SELECT * FROM Products")); }

void Form4::ordersAndItemsSold()
{
    // A failure (no database, rows that do not fit) is skipped without a message.
    showRelationReport();
}

VH_REGISTER_FORM(Form4);

} // namespace vh::receivables
