#include "employees/EmpSched.h"

#include "common/bind/Binding.h"
#include "common/forms/Fonts.h"
#include "common/patterns/DateRangeReport.h"
#include "common/patterns/MarkSundaysBold.h"
#include "common/patterns/MaximisedChild.h"
#include "common/text/Formats.h"
#include "common/text/KeyDisplay.h"
#include "common/text/Text.h"
#include "common/ui/Ui.h"
#include "employees/Form3.h"
#include "employees/Form7.h"
#include "employees/frmEmpSchedule.h"
#include "employees/rules/ScheduleChecks.h"
#include "employees/rules/ScheduleHours.h"

#include <QAbstractItemView>
#include <QApplication>

namespace vh::employees {

namespace {

const QString kQuery = QStringLiteral("select * from EmpSchedule");
const QString kTimeFormat = QStringLiteral("h:nn AM/PM");
const QString kDateFormat = QStringLiteral("M/d/yyyy");

// The half-hour list of every picker, six in the morning to eight at night.
const QStringList kInTimes = {
    "6 Am",    "6:30 Am", "7 Am",    "7:30 Am", "8 Am",    "8:30 Am", "9 Am",    "9:30 Am", "10 Am",   "10:30 Am",
    "11 Am",   "11:30 Am", "12 Pm",  "12:30 Pm", "1 Pm",   "1:30 Pm", "2 Pm",    "2:30 Pm", "3 Pm",    "3:30 Pm",
    "4 Pm",    "4:30 Pm", "5 Pm",    "5:30 Pm", "6 Pm",    "6:30 Pm", "7 Pm",    "7:30 Pm", "8 Pm"};

QStringList outTimes()
{
    // Three entries are written in capitals; they read as the same times.
    QStringList l = kInTimes;
    for (QString& entry : l)
        for (const char* t : {"12:30 PM", "1:30 PM", "2:30 PM"})
            if (entry.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
                entry = QString::fromLatin1(t);
    return l;
}

// The weekdays' rows: caption and the pickers' numbers (In, Out).
struct Weekday {
    const char* name;
    int inPicker;
    int outPicker;
};
const Weekday kWeek[7] = {{"Sunday", 1, 2},    {"Monday", 4, 3}, {"Tuesday", 6, 5},  {"Wednesday", 7, 8},
                          {"Thursday", 10, 9}, {"Friday", 11, 12}, {"Saturday", 14, 13}};

// A half-hour picker: its list drops down at least 1200 twips wide. A combo
// box makes its list when it first needs it; the window's fitting pins every
// control's font, which would make the fourteen pickers' lists at once, before
// anyone drops one down. So a font change that leaves the picker's font as it
// was (a pin) is handed to the combo box when its list is made, on the first
// drop-down; any other is handed on at once.
class TimePicker : public QComboBox {
public:
    explicit TimePicker(QWidget* parent) : QComboBox(parent), m_font(font()) {}

    void showPopup() override
    {
        makeList();
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::FontChange && !m_listMade) {
            if (font() == m_font) {
                m_fontPinned = true;
                QWidget::changeEvent(e);
                return;
            }
            makeList();
            m_font = font();
        }
        QComboBox::changeEvent(e);
    }

private:
    void makeList()
    {
        if (m_listMade)
            return;
        m_listMade = true;
        view()->setMinimumWidth(tw(1200));
        if (m_fontPinned) {
            QEvent pinned(QEvent::FontChange);
            QComboBox::changeEvent(&pinned);
        }
    }

    QFont m_font; // as the picker showed it while its list was not made
    bool m_listMade = false;
    bool m_fontPinned = false;
};

const QString kHint = QStringLiteral(" Type in the hour in or out and use P or A for PM or AM ") +
                      QStringLiteral("Use drop down box as needed. For example:Type in 4P in to 9P out");

// Layout (twips).
constexpr int kFieldsTop = 2940;
constexpr int kRowStep = 360;
constexpr int kBoxHeight = 285;
constexpr int kDaysTop = kFieldsTop + 3 * kRowStep;
constexpr int kPickerWidth = 300;
constexpr int kTimeWidth = 1200;
constexpr int kInPicker = 2160, kInBox = 2460, kOutLabel = 3780, kOutBox = 5640, kOutPicker = 6840;
constexpr int kLeftCaption = 1980, kOutCaption = kOutBox - kOutLabel - 60;
constexpr int kButtonsTop = kDaysTop + 9 * kRowStep + 240;

} // namespace

EmpSched::EmpSched()
    : m_find(QStringLiteral("EmpSchedID1"), QStringLiteral("Enter a Employee schedule ID # Number"),
             QStringLiteral("Could not find the Schedule by this  Number. "))
{
    setWindowTitle(QStringLiteral("EmpSchedule"));
    setQuery(kQuery);
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteKind = patterns::DeleteKind::BackToFirst;
    variant.browseSwitch = patterns::BrowseSwitch::None;
    variant.hasEdit = false;
    variant.fitToScreen = true;
    variant.topMost = false;

    addFields({
        {.index = bEmpSchedID, .column = QStringLiteral("EmpSchedID"), .locked = true, .grey = true},
        {.index = bEmpSchedID1, .column = QStringLiteral("EmpSchedID1")},
        {.index = bEmployeeID, .column = QStringLiteral("EmployeeID"), .format = text::kEmployeeIdFormat,
         .locked = true},
        {.index = bEmployeeID1Shown, .column = QStringLiteral("EmployeeID1"), .locked = true},
        {.index = bEmployeeID1, .column = QStringLiteral("EmployeeID1")},
        {.index = bLastName, .column = QStringLiteral("LastName"), .locked = true},
        {.index = bBegin, .column = QStringLiteral("DateScheduledBegin"), .format = kDateFormat},
        {.index = bEnd, .column = QStringLiteral("DateScheduledEnd"), .format = kDateFormat},
        {.index = bTotalHours, .column = QStringLiteral("AllTotalHours"), .locked = true},
        {.index = bMemo, .column = "Memo", .multiLine = true, .scrollBars = bind::ScrollBars::Vertical},
    });
    const QStringList days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int d = 0; d < 7; ++d) {
        addField({.index = inBox(d), .column = days[d] + QStringLiteral("Time"), .format = kTimeFormat});
        addField({.index = outBox(d), .column = days[d] + QStringLiteral("TimeE"), .format = kTimeFormat});
    }
    buildControls();
    setSizeTwips(11580, kButtonsTop + 600);
}

QLabel* EmpSched::caption(const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, this);
    l->setFont(boldFont(8.25));
    place(l, left, top + 30, width, 255);
    return l;
}

void EmpSched::buildControls()
{
    // The buttons stand on the window itself; Add is the chooser's, hidden.
    for (QPushButton* b : {cmdAdd, cmdUpdate, cmdCancel, cmdDelete, cmdClose, cmdEdit, cmdRefresh})
        b->setParent(this);
    picButtons->hide();
    cmdAdd->hide();
    cmdEdit->hide();
    cmdRefresh->hide();
    Command1 = new QPushButton(QStringLiteral("&Add"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Edit"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    int left = 120;
    for (QPushButton* b : {Command1, cmdUpdate, cmdCancel, cmdDelete, Command2, cmdClose}) {
        b->show();
        place(b, left, kButtonsTop, 1095, 360);
        left += 1215;
    }
    connect(Command1, &QPushButton::clicked, this, [this] { chooseEmployee(); });
    connect(Command2, &QPushButton::clicked, this, [this] { editCurrent(); });

    Label3 = new QLabel(QStringLiteral("Employee Schedule"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(boldFont(13.5));
    Label3->setAlignment(Qt::AlignCenter);
    place(Label3, 4920, 0, 6360, 420);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(boldFont(8.25));
    Label1->setAlignment(Qt::AlignCenter);
    place(Label1, 4920, 420, 6360, 285);

    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setAccessibleName(QStringLiteral("Schedule Calendar"));
    place(MonthView1, 120, 420, 2820, 2310);
    patterns::setUpMonthCalendar(*MonthView1, [this](const QDate& d) { dayClicked(d); });

    Command4 = new QPushButton(QStringLiteral("Report"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    place(Command4, 3060, 480, 1455, 330);
    Command6 = new QPushButton(QStringLiteral("Full Schedules"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    place(Command6, 3060, 900, 1455, 330);
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(boldFont(8.25));
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Label7, 3060, 1380, 1935, 735);
    connect(Command4, &QPushButton::clicked, this, [this] { showReportPrompt(); });
    connect(Command6, &QPushButton::clicked, this, [this] { showFullSchedules(); });

    // The schedule number with its find.
    Command7 = new QPushButton(QStringLiteral("Find"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    place(Command7, 6600, 1200, 1095, 330);
    connect(Command7, &QPushButton::clicked, this, [this] { findSchedule(); });
    caption(QStringLiteral("Schedule ID"), 5160, 1620, 1380)->setBuddy(txtFields[bEmpSchedID]);
    place(txtFields[bEmpSchedID], 6600, 1620, 1095, kBoxHeight);
    txtFields[bEmpSchedID]->setAlignment(Qt::AlignCenter);
    txtFields[bEmpSchedID1]->hide();
    txtFields[bEmployeeID1]->hide();

    // Employee, last name and the period.
    caption(QStringLiteral("Employee ID:"), 120, kFieldsTop, kLeftCaption)->setBuddy(txtFields[bEmployeeID]);
    place(txtFields[bEmployeeID], kInBox, kFieldsTop, kTimeWidth, kBoxHeight);
    place(txtFields[bEmployeeID1Shown], kInBox, kFieldsTop, kTimeWidth, kBoxHeight);
    txtFields[bEmployeeID]->raise();
    caption(QStringLiteral("Last Name:"), kOutLabel, kFieldsTop, kOutCaption)->setBuddy(txtFields[bLastName]);
    place(txtFields[bLastName], kOutBox, kFieldsTop, 2295, kBoxHeight);
    caption(QStringLiteral("Date Schedule Begin:"), 120, kFieldsTop + kRowStep, kLeftCaption)->setBuddy(txtFields[bBegin]);
    place(txtFields[bBegin], kInBox, kFieldsTop + kRowStep, kTimeWidth, kBoxHeight);
    caption(QStringLiteral("Date Schedule End"), kOutLabel, kFieldsTop + kRowStep, kOutCaption)->setBuddy(txtFields[bEnd]);
    place(txtFields[bEnd], kOutBox, kFieldsTop + kRowStep, kTimeWidth, kBoxHeight);

    buildTimes();

    const int totalTop = kDaysTop + 7 * kRowStep + 120;
    caption(QStringLiteral("All Total Hours:"), 120, totalTop, kLeftCaption)->setBuddy(txtFields[bTotalHours]);
    place(txtFields[bTotalHours], kInBox, totalTop, kTimeWidth, kBoxHeight);
    txtFields[bTotalHours]->setAlignment(Qt::AlignCenter);
    Picture3 = new patterns::ShowHint(kHint, this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    place(Picture3, kInBox + kTimeWidth + 120, totalTop + 15, 255, 255);

    buildMemoPanel();
}

void EmpSched::buildTimes()
{
    auto* in = caption(QStringLiteral("In"), kInBox, kDaysTop - kRowStep + 60, kTimeWidth);
    in->setAlignment(Qt::AlignCenter);
    auto* out = caption(QStringLiteral("Out"), kOutBox, kDaysTop - kRowStep + 60, kTimeWidth);
    out->setAlignment(Qt::AlignCenter);
    const QStringList outList = outTimes();
    for (int d = 0; d < 7; ++d) {
        const int top = kDaysTop + d * kRowStep;
        const QString day = QString::fromLatin1(kWeek[d].name);
        caption(day + QLatin1Char(':'), 120, top, kLeftCaption)->setBuddy(txtFields[inBox(d)]);
        caption(day + QStringLiteral(" End:"), kOutLabel, top, kOutCaption)->setBuddy(txtFields[outBox(d)]);
        place(txtFields[inBox(d)], kInBox, top, kTimeWidth, kBoxHeight);
        place(txtFields[outBox(d)], kOutBox, top, kTimeWidth, kBoxHeight);
        for (const auto& [box, number, left, list] :
             {std::tuple{inBox(d), kWeek[d].inPicker, kInPicker, &kInTimes},
              std::tuple{outBox(d), kWeek[d].outPicker, kOutPicker, &outList}}) {
            auto* picker = new TimePicker(this);
            picker->setObjectName(QStringLiteral("Combo%1").arg(number));
            picker->addItems(*list);
            picker->setCurrentIndex(-1);
            picker->setMaxVisibleItems(15);
            picker->setAccessibleName(day + (box == inBox(d) ? QStringLiteral(" In") : QStringLiteral(" Out")));
            place(picker, left, top, kPickerWidth, kBoxHeight);
            pickerOf[size_t(box)] = picker;
            bind::TextBox* target = txtFields[box];
            connect(picker, &QComboBox::activated, this, [picker, target](int i) {
                target->setText(picker->itemText(i));
                picker->setCurrentIndex(-1);
            });
        }
    }
}

void EmpSched::buildMemoPanel()
{
    // The small picture and its caption both show the memo panel again.
    Picture1 = new ClickLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Show Memo"));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Raised);
    place(Picture1, 8220, 840, 900, 330);
    Label4 = new ClickLabel(QStringLiteral("Memo"), Picture1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(boldFont(8.25));
    Label4->setAlignment(Qt::AlignCenter);
    place(Label4, 30, 30, 840, 270);

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Panel);
    Picture2->setFrameShadow(QFrame::Sunken);
    place(Picture2, 8220, 1260, 3240, 2040);
    bind::MemoBox* memo = memoFields[bMemo];
    memo->setParent(Picture2);
    memo->setToolTip(QStringLiteral("Type in Memo"));
    // Read by what it holds: the caption "Memo" above it is the picture that shows it.
    memo->setAccessibleName(QStringLiteral("Memo Text"));
    place(memo, 60, 60, 2640, 1920);
    Command3 = new QPushButton(QStringLiteral("C"), Picture2);
    Command3->setObjectName(QStringLiteral("Command3"));
    place(Command3, 2760, 60, 420, 330);
    Command5 = new QPushButton(QStringLiteral("X"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    place(Command5, 8220 + 2760, 1260 + 450, 420, 330);

    connect(Command3, &QPushButton::clicked, this, [memo] { memo->clear(); });
    connect(Command5, &QPushButton::clicked, this, [this] {
        Picture2->hide();
        Command5->hide();
    });
    const auto showMemo = [this] {
        Picture2->show();
        Command5->show();
        Command5->raise();
    };
    connect(Label4, &ClickLabel::clicked, this, showMemo);
    connect(Picture1, &ClickLabel::clicked, this, showMemo);
}

void EmpSched::layoutStrips()
{
    // The move strip at the top left; the action buttons stand on the window.
    if (!picStatBox)
        return;
    picStatBox->setGeometry(tw(120), 0, tw(4740), tw(300));
}

// ---------------------------------------------------------------- load and activation

void EmpSched::onLoad()
{
    patterns::openMaximised(this);
    Label1->setText(QStringLiteral("Today's date....") + text::format(QDate::currentDate(), text::formats::shortDate));
    RecordForm::onLoad();
}

bool EmpSched::openRecordset(QString* error)
{
    // The totals are worked out from the rows as they are read, and those that
    // differ are stored before anything is shown; the rows are read again only then.
    HoursTally tally;
    adoPrimaryRS->setReadWatch(tally.watch(*adoPrimaryRS));
    const bool opened = RecordForm::openRecordset(error);
    adoPrimaryRS->setReadWatch({});
    if (!opened)
        return false;
    const HoursPass pass = tally.store(*db);
    if (!pass.ok)
        ReportError(pass.error);
    else if (!pass.changed.empty() && !adoPrimaryRS->requery())
        ReportError(adoPrimaryRS->lastError());
    return true;
}

void EmpSched::onActivate()
{
    // While a new schedule is being entered the table is not read again:
    // that would drop what is typed. The chooser's state has nothing typed.
    if (IsAdding)
        return;
    data::Recordset* rs = adoPrimaryRS.get();
    if (!rs->isOpen())
        return;
    if (txtFields[bEmployeeID1]->text() != txtFields[bEmployeeID]->text())
        txtFields[bEmployeeID1]->setText(txtFields[bEmployeeID]->text());
    if (!leaveRecord())
        return;
    binder().discard();
    // The list is shown again from its first schedule. Rows no one has written
    // since they were read are shown as they are instead of read again.
    if (rs->recordCount() > 0 && rs->unchangedSinceRead())
        rs->moveFirst();
    else if (!rs->requery())
        ReportError(rs->lastError());
}

// ---------------------------------------------------------------- states

void EmpSched::browseButtonsEnabled(bool enabled)
{
    for (QPushButton* b : {Command1, Command2, cmdDelete, cmdClose, cmdUpdate})
        b->setEnabled(enabled);
}

void EmpSched::chooseEmployee()
{
    m_choosing = true;
    Forms::show<Form3>();
    browseButtonsEnabled(false);
}

void EmpSched::afterCancel()
{
    browseButtonsEnabled(true);
    Forms::unload<Form3>();
    m_choosing = false;
}

void EmpSched::editCurrent()
{
    data::Recordset* rs = adoPrimaryRS.get();
    if (rs->isOpen() && rs->eof() && rs->recordCount() > 0) {
        ui::beep();
        rs->moveLast();
    }
    // A move by no rows: the row shown is written if it holds a change.
    runMove([] { return true; });
}

void EmpSched::afterMove() { addedRowLeft(); }

void EmpSched::addedRowLeft()
{
    // The move buttons stay on while a schedule is being added: leaving it
    // stored it, past Save's checks, so the window browses again, its buttons
    // back.
    if (!IsAdding)
        return;
    IsAdding = false;
    IsEditing = false;
    m_choosing = false;
    browseButtonsEnabled(true);
    showPosition();
}

// ---------------------------------------------------------------- save

bool EmpSched::stopSave(const QString& message)
{
    ui::msgBox(message);
    return false;
}

bool EmpSched::beforeSave()
{
    // The schedule's own rules, in Save's order: the employee, the two dates,
    // then a period that runs forwards. A date that is no date is said before
    // the period's order.
    const QString refusal = scheduleRefusal(rowAsTyped());
    if (refusal == kNoScheduleEmployee) {
        cmdUpdate->setEnabled(false);
        return stopSave(refusal);
    }
    if (refusal == kNoScheduleBegin || refusal == kNoScheduleEnd)
        return stopSave(refusal);
    const std::optional<patterns::DateRange> period = patterns::readDateRange(
        {.first = {txtFields[bBegin], QStringLiteral("Date Schedule Begin")},
         .last = {txtFields[bEnd], QStringLiteral("Date Schedule End")},
         .emptyMessage = kNoScheduleBegin,
         .notADateMessage = QStringLiteral(
             "The %1 \"%2\" is not a date. Type it as month/day/year, for example 1/5/2003.")});
    if (!period)
        return false;
    if (!refusal.isEmpty())
        return stopSave(refusal);
    // The employee box shows the key through its display format ("E1221"),
    // which the binder writes back as the key itself.
    return true;
}

void EmpSched::afterSave(bool added)
{
    m_choosing = false;
    data::Recordset* rs = adoPrimaryRS.get();
    // The row just saved and every one after it get their totals anew.
    const qint64 saved = rs->hasCurrent() ? rs->value(QStringLiteral("EmpSchedID")).toLongLong() : 0;
    const HoursPass pass = computeTotalHours(*db, saved);
    if (!pass.ok)
        ReportError(pass.error);
    binder().discard();
    // Most saves change the total of the saved row alone: that row is read again
    // and the list shows its first row, as after reading it whole. When other
    // totals changed too, the whole list is read again.
    const bool onlySaved = pass.changed.empty() || (pass.changed.size() == 1 && pass.changed.front() == saved);
    if (onlySaved && rs->hasCurrent()) {
        if (!pass.changed.empty() && !rs->resync())
            ReportError(rs->lastError());
        rs->moveFirst();
    } else if (!rs->requery()) {
        ReportError(rs->lastError());
    }
    browseButtonsEnabled(true);
}

// ---------------------------------------------------------------- find, calendar, other windows

void EmpSched::findSchedule()
{
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return readyToLeaveRecord(); };
    hooks.showCurrent = [this] { binder().refresh(); };
    m_find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

void EmpSched::showReportPrompt() { Forms::show<Form7>(); }

void EmpSched::showFullSchedules() { Forms::showModal(&Forms::get<frmEmpSchedule>()); }

QString EmpSched::quarterAndWeek(const QDate& day)
{
    static const char* const quarters[] = {"First Quarter of ", "Second Quarter of ", "Third Quarter of ",
                                           "Fourth Quarter of "};
    // Weeks start on Sunday; the week holding January 1 is week 1.
    const int janFirst = QDate(day.year(), 1, 1).dayOfWeek() % 7; // Sunday 0
    const int week = (day.dayOfYear() - 1 + janFirst) / 7 + 1;
    return QString::fromLatin1(quarters[(day.month() - 1) / 3]) + QString::number(day.year()) +
           QStringLiteral("  Week ") + QString::number(week);
}

void EmpSched::dayClicked(const QDate& day) { Label7->setText(quarterAndWeek(day)); }

VH_REGISTER_FORM(EmpSched);

} // namespace vh::employees
