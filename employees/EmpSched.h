#pragma once
#include "common/forms/ClickLabel.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"
#include "employees/rules/ScheduleHours.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace vh::employees {

// The weekly work schedule of one employee: the period, the In and Out time of
// each weekday (typed, such as "4P", or picked from a half-hour list beside
// the box), the total hours and a memo. A new schedule starts in the employee
// chooser (Form3), which presses the hidden Add and fills in the employee.
//
// States: browsing; choosing (the chooser is open: Add, Edit, Delete, Close
// and Save disabled); adding (the chooser has started the new row: Save
// enabled, the move keys off). Save and Cancel lead back to browsing, and so
// does a move button, which stores the new row as it leaves it.
class EmpSched : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(EmpSched)
public:
    EmpSched();
    bool isMdiChild() const override { return true; }

    // Boxes by the window's numbering (txtFields[...]).
    enum Box {
        bEmployeeID1Shown = 0, bBegin = 1, bEnd = 2, bSundayIn = 3, bTotalHours = 17, bEmployeeID = 19,
        bLastName = 20, bEmployeeID1 = 34, bEmpSchedID1 = 35, bMemo = 44, bEmpSchedID = 50,
    };
    // The In and Out boxes of a weekday (0 Sunday ... 6 Saturday).
    static int inBox(int day) { return bSundayIn + 2 * day; }
    static int outBox(int day) { return bSundayIn + 2 * day + 1; }

    QLabel* Label3 = nullptr; // "Employee Schedule"
    QLabel* Label1 = nullptr; // today's date
    QLabel* Label7 = nullptr; // quarter and week of the clicked day
    QCalendarWidget* MonthView1 = nullptr;
    QPushButton* Command1 = nullptr; // &Add: opens the chooser
    QPushButton* Command2 = nullptr; // Edit
    QPushButton* Command3 = nullptr; // C: empties the memo
    QPushButton* Command4 = nullptr; // Report
    QPushButton* Command5 = nullptr; // X: hides the memo panel
    QPushButton* Command6 = nullptr; // Full Schedules
    QPushButton* Command7 = nullptr; // Find
    ClickLabel* Picture1 = nullptr;     // the small picture with "Memo"
    ClickLabel* Label4 = nullptr;    // "Memo"
    QFrame* Picture2 = nullptr;      // the memo panel
    patterns::ShowHint* Picture3 = nullptr;
    // The pickers Combo1 ... Combo14, by box: pickerOf[inBox(d)], pickerOf[outBox(d)].
    std::array<QComboBox*, 17> pickerOf{};

    patterns::FindBookmark FindBookmark;

    bool isChoosing() const { return m_choosing; }

    // Handlers.
    void chooseEmployee(); // Command1
    void editCurrent();    // Command2
    void findSchedule();   // Command7
    void showReportPrompt(); // Command4
    void showFullSchedules(); // Command6
    void dayClicked(const QDate& day);
    // The quarter and week text of a day ("First Quarter of 2003  Week 2").
    static QString quarterAndWeek(const QDate& day);

protected:
    void onLoad() override;
    void onActivate() override;
    bool openRecordset(QString* error) override;
    bool beforeSave() override;
    void afterSave(bool added) override;
    void afterMove() override;
    // Cancel also closes the chooser and gives the strip back.
    void afterCancel() override;
    void layoutStrips() override;

private:
    void buildControls();
    void buildTimes();
    void buildMemoPanel();
    QLabel* caption(const QString& text, int left, int top, int width);
    void browseButtonsEnabled(bool enabled);
    bool stopSave(const QString& message);
    // After a move: a schedule being added was stored by leaving it.
    void addedRowLeft();
    patterns::FindByLike m_find;
    bool m_choosing = false;
};

} // namespace vh::employees
