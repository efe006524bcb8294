/*
 * Lets the user choose an employee and carries the number and last name into the schedule window.
 * The constructor binds locked boxes to the Employees query, and the name list and the last-name
 * find both work on the form's one record set, adoPrimaryRS. Each of them gets a callback that
 * refreshes the boxes through binder(), so the boxes follow the record set. enter() hands over the
 * boxes, not the row: what is shown is what is passed on.
 */
#include "employees/Form3.h"

#include "common/forms/Fonts.h"
#include "common/patterns/FillTargetForm.h"
#include "common/text/KeyDisplay.h"
#include "employees/EmpSched.h"

#include <QLabel>
#include <QStyle>

namespace vh::employees {

Form3::Form3()
    : m_find(QStringLiteral("LastName"), QStringLiteral("Enter an employee's Last Name"),
             QStringLiteral("Could not find the Employee Name. "))
{
    setWindowTitle(QStringLiteral("Employees"));
    setQuery(QStringLiteral("select * from Employees"));
    variant.keyPreview = false;
    variant.topMost = false;
    variant.browseSwitch = patterns::BrowseSwitch::None;
    // EmployeeID is bound twice: box 5 shows it in the employee number format, box 0 has no format
    // set.
    addFields({
        {.index = bEmployeeId, .column = QStringLiteral("EmployeeID"), .caption = QStringLiteral("EmployeeID:"),
         .format = text::kEmployeeIdFormat, .locked = true},
        {.index = bEmployeeIdNarrow, .column = QStringLiteral("EmployeeID"), .locked = true},
        {.index = bLastName, .column = QStringLiteral("LastName"), .caption = QStringLiteral("LastName:"),
         .locked = true},
    });
    // Two rows: the number (with the narrow box beside it) and the last name
    // with the list of names.
    place(lblLabels[bEmployeeId], 60, 150, 1140, 255);
    place(txtFields[bEmployeeId], 1200, 120, 1335, 285);
    place(txtFields[bEmployeeIdNarrow], 2580, 120, 495, 285);
    place(lblLabels[bLastName], 60, 510, 1140, 255);
    place(txtFields[bLastName], 1200, 480, 1875, 285);
    QFont bold = txtFields[bEmployeeId]->font();
    bold.setBold(true);
    txtFields[bEmployeeId]->setFont(bold);
    txtFields[bLastName]->setFont(bold);

    pick = new patterns::PickRecordByCombo(this);
    pick->setObjectName(QStringLiteral("DataCombo1"));
    pick->showPickWhiteOnNavy();
    place(pick, 3180, 480, 1665, 315);

    bttnFind = new QPushButton(this);
    bttnFind->setObjectName(QStringLiteral("bttnFind"));
    bttnFind->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    bttnFind->setToolTip(QStringLiteral("Find By LastName"));
    place(bttnFind, 3180, 75, 375, 375);

    Command1 = new QPushButton(QStringLiteral("Enter"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 1200, 900, 1095, 360);
    Command2 = new QPushButton(QStringLiteral("&Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    place(Command2, 2400, 900, 1095, 360);

    // The record window's action strip is there but never shown.
    picButtons->hide();
    picButtons->resize(0, picButtons->height());

    connect(Command1, &QPushButton::clicked, this, [this] { enter(); });
    connect(Command2, &QPushButton::clicked, this, [this] { unloadMe(); });
    connect(bttnFind, &QPushButton::clicked, this, [this] { findByLastName(); });
    setOuterSizeTwips(4965, 1875, true);
}

void Form3::onLoad()
{
    patterns::TrimSystemMenu(this);
    RecordForm::onLoad();
    pick->rebindView = [this] { binder().refresh(); };
    // The list needs the record set, so setUp follows RecordForm::onLoad(), and rebindView is
    // assigned before it so that the hook is there from the start.
    pick->setUp(adoPrimaryRS.get(), QStringLiteral("LastName"), QStringLiteral("EmployeeID"));
}

bool Form3::onQueryUnload()
{
    // Should the window manager still offer a close box, it does nothing:
    // the chooser is left through Enter or Close.
    return false;
}

void Form3::enter()
{
    // The closing callback captures target by reference, so it may run only while the schedule
    // window exists.
    EmpSched& target = Forms::get<EmpSched>();
    // Each pair names the source box first and the target box second; the last argument enables
    // the target's Update button.
    patterns::FillTargetForm(*this, target.cmdAdd,
                             {{txtFields[bEmployeeId], target.txtFields[EmpSched::bEmployeeID]},
                              {txtFields[bLastName], target.txtFields[EmpSched::bLastName]}},
                             [&target] { target.cmdUpdate->setEnabled(true); });
}

void Form3::findByLastName()
{
    patterns::FindHooks hooks;
    hooks.showCurrent = [this] { binder().refresh(); };
    // FindBookmark is a member, so it outlives one click and the next search gets the same
    // bookmark.
    m_find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

VH_REGISTER_FORM(Form3);

} // namespace vh::employees
