/*
 * Edits one employee record at a time, with photo, notes, filing status and a browsing grid around
 * the boxes. RecordForm supplies the record set and the common record actions; the hooks here,
 * such as beforeSave and afterMove, add the employee's checks and redraw what a bound box cannot
 * show. The boxes hold the values: option buttons write words into them, the photo is read from
 * the path in its box, and the printed sheet reads their text. So whatever refreshes the boxes
 * must come before ShowEmployeePhoto() or ShowMarriedOrSingle().
 */
#include "employees/frmEmployee.h"

#include "common/forms/Fonts.h"
#include "common/forms/PictureButton.h"
#include "common/patterns/MaximisedChild.h"
#include "common/text/Formats.h"
#include "common/text/KeyDisplay.h"
#include "common/text/Text.h"
#include "common/ui/Ui.h"
#include "employees/DataReport7A.h"
#include "employees/parts/EmployeePhoto.h"
#include "employees/parts/EmployeeSheet.h"
#include "employees/rules/EmployeeChecks.h"

#include <QButtonGroup>
#include <QStyle>

namespace vh::employees {

namespace {

// All columns are fetched because the form's boxes and the grid both draw on this one record set,
// each by column name.
const QString kQuery = QStringLiteral("SELECT *FROM [Employees]");
const QString kDateFormat = QStringLiteral("M/dd/yy");
const QString kPictureFilter = QStringLiteral(
    "Image Files (*.jpg *.jpe *.jpeg *.bmp);;JPEG Files (*.jpg *.jpe *.jpeg);;Bitmap Files (*.bmp)");
const QString kLastDeleted = QStringLiteral(" You have deleted the last Employee from the database !");

// Boxes by the window's numbering.
enum Box {
    // These numbers index txtFields, except bReason, bPhoto and bNotes, which are declared
    // multi-line and reached through memoFields. They differ from the label numbers in kCaptions:
    // LastName is box 1 but label 2.
    bGender = 0, bLastName = 1, bFirstName = 2, bAddress = 3, bCity = 4, bRegion = 5, bPostalCode = 6,
    bHomePhone = 7, bExtension = 8, bBirthDate = 9, bHireDate = 10, bTitle = 11, bReportsTo = 12,
    bEmployeeSS = 13, bReason = 14, bTermination = 15, bPhoto = 16, bEmgPhone = 17, bEmgContact = 18,
    bDependents = 19, bEmployeeID = 20, bPayRate = 21, bTypeRate = 22, bNotes = 23, bEmployeeID1 = 24,
    bMarried = 25, bSingle = 26,
};

// Layout (twips): two columns of captioned boxes left of the photo area.
constexpr int kTop = 600;
// A row's top is kTop + row * kRowStep: row 3 starts at 600 + 3 * 360 = 1680, and a box of 285
// leaves 75 before the next row.
constexpr int kRowStep = 360;
constexpr int kBoxHeight = 285;
constexpr int kLabelWidth = 1500;
constexpr int kLeftLabel = 120, kLeftBox = 1800, kLeftWidth = 1320;
constexpr int kRightLabel = 3600, kRightBox = 5100, kRightWidth = 1140;
// The photo area and its buttons, as designed relative to their left edge.
constexpr int kPhotoLeft = 6720;
// 5100 + 1140 - 120 = 6120: placed 120 from the left, the panel ends at 6240, level with the
// right-hand boxes and short of the photo area at 6720.
constexpr int kGridPanelWidth = kRightBox + kRightWidth - 120;

// A caption beside a box: its label index, caption, and place (column 0 or 1, row).
struct Caption {
    int label;
    const char* text;
    int box;
    int column;
    int row;
};
// The sheet prints the captions of labels 0 to 20 with the boxes they stand beside.
const Caption kCaptions[] = {
    {0, "EmployeeID:", bEmployeeID, 0, 0},   {2, "LastName:", bLastName, 0, 1},
    {3, "FirstName:", bFirstName, 0, 2},     {4, "Address:", bAddress, 0, 3},
    {5, "City:", bCity, 0, 4},               {6, "State:", bRegion, 0, 5},
    {7, "ZipCode:", bPostalCode, 0, 6},      {8, "Phone:", bHomePhone, 0, 7},
    {9, "Extension:", bExtension, 0, 8},     {20, "Emergency Contact", bEmgContact, 0, 9},
    {19, "Emergency Ph#:", bEmgPhone, 0, 10}, {13, "Title:", bTitle, 0, 11},
    {14, "ReportsTo:", bReportsTo, 0, 12},   {1, "Social Sec:", bEmployeeSS, 1, 0},
    {11, "BirthDate:", bBirthDate, 1, 1},    {12, "HireDate:", bHireDate, 1, 2},
    {16, "Termination Date:", bTermination, 1, 3}, {17, "Dependents:", bDependents, 1, 4},
    {18, "PayRate:", bPayRate, 1, 5},
};
// The sheet's lines: label and box, in print order.
const int kSheet[][2] = {
    {0, bEmployeeID}, {2, bLastName},  {3, bFirstName},  {4, bAddress},   {5, bCity},      {6, bRegion},
    {7, bPostalCode}, {8, bHomePhone}, {9, bExtension},  {11, bBirthDate}, {12, bHireDate}, {13, bTitle},
    {14, bReportsTo}, {15, bReason},   {20, bEmgContact}, {19, bEmgPhone},
};

QString deleteQuestion()
{
    return QStringList{QStringLiteral("Delete the Current Record? "),
                       QStringLiteral("You will delete the Employee from the Database,"),
                       QStringLiteral("All existing payroll records will be deleted"),
                       QStringLiteral("schedules created for this employee will no longer exist."),
                       QStringLiteral("You cannot undo this delete. Continue?")}
        .join(QLatin1Char('\r'));
}


} // namespace

// The find by number searches EmployeeID1, the column of the hidden twin box, while the box on
// view is bound to EmployeeID.
frmEmployee::frmEmployee()
    : m_findId(QStringLiteral("EmployeeID1"), QStringLiteral("Enter an employee's ID #"),
               QStringLiteral("Could not find the Employee by ID#. ")),
      m_findSs(QStringLiteral("EmployeeSS"), QStringLiteral("Enter a Social Security #"),
               QStringLiteral("Could not find this Employee by Social Security#. "))
{
    setWindowTitle(QStringLiteral("Employee Database"));
    setQuery(kQuery);
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteQuestion = deleteQuestion();
    variant.deleteIcon = ui::Icon::Exclamation;
    variant.deleteTitle = QStringLiteral("Delete Record");
    variant.fitToScreen = true;
    variant.topMost = false;
    variant.refresh = patterns::RefreshKind::Reload;

    // The boxes have to exist before buildControls(), which places and reparents them. TypeRate,
    // Married and Single are locked against typing and get their words from the option buttons;
    // Gender has options too but is not locked.
    addFields({
        {.index = bDependents, .column = QStringLiteral("Dependents"), .numeric = QStringLiteral("Real")},
        {.index = bPayRate, .column = QStringLiteral("PayRate"), .format = text::formats::money,
         .numeric = QStringLiteral("Real")},
        {.index = bTypeRate, .column = QStringLiteral("TypeRate"), .locked = true},
        {.index = bMarried, .column = QStringLiteral("Married"), .locked = true},
        {.index = bSingle, .column = QStringLiteral("Single"), .locked = true},
        {.index = bEmployeeSS, .column = QStringLiteral("EmployeeSS")},
        {.index = bLastName, .column = QStringLiteral("LastName")},
        {.index = bFirstName, .column = QStringLiteral("FirstName")},
        {.index = bAddress, .column = QStringLiteral("Address")},
        {.index = bCity, .column = QStringLiteral("City")},
        {.index = bRegion, .column = QStringLiteral("Region")},
        {.index = bPostalCode, .column = QStringLiteral("PostalCode")},
        {.index = bHomePhone, .column = QStringLiteral("HomePhone")},
        {.index = bEmgContact, .column = QStringLiteral("EmgContact")},
        {.index = bEmgPhone, .column = QStringLiteral("EmgPhone")},
        {.index = bExtension, .column = QStringLiteral("Extension")},
        {.index = bBirthDate, .column = QStringLiteral("BirthDate"), .format = kDateFormat},
        {.index = bGender, .column = QStringLiteral("Gender")},
        {.index = bHireDate, .column = QStringLiteral("HireDate"), .format = kDateFormat},
        {.index = bTermination, .column = QStringLiteral("TerminationDate"), .format = kDateFormat},
        {.index = bTitle, .column = QStringLiteral("Title")},
        {.index = bReportsTo, .column = QStringLiteral("ReportsTo")},
        {.index = bReason, .column = "ReasonForTermination", .multiLine = true, .scrollBars = bind::ScrollBars::Both},
        {.index = bEmployeeID, .column = QStringLiteral("EmployeeID"), .format = text::kEmployeeIdFormat,
         .locked = true, .grey = true},
        {.index = bEmployeeID1, .column = QStringLiteral("EmployeeID1"), .format = text::kEmployeeIdFormat,
         .locked = true},
        {.index = bPhoto, .column = QStringLiteral("Photo"), .maxLength = 255, .multiLine = true},
        {.index = bNotes, .column = "Notes", .multiLine = true, .scrollBars = bind::ScrollBars::Vertical},
    });
    buildControls();
    lblStatus->hide();
    setSizeTwips(9735, 7200);
}

QLabel* frmEmployee::captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent ? parent : this);
    label->setFont(boldFont(8.25));
    return label;
}

void frmEmployee::buildControls()
{
    // Room for labels 0 to 20. The loop leaves 10 and 15 null: 15 is filled further down and 10 in
    // buildPhotoArea(). printRecord() needs 15 to be there.
    lblLabels.resize(21, nullptr);
    for (const Caption& c : kCaptions) {
        QLabel* label = captionLabel(QString::fromLatin1(c.text));
        label->setObjectName(QStringLiteral("lblLabels(%1)").arg(c.label));
        label->setBuddy(txtFields[c.box]);
        lblLabels[c.label] = label;
        const int top = kTop + c.row * kRowStep;
        place(label, c.column == 0 ? kLeftLabel : kRightLabel, top + 30,
              c.column == 0 ? kLeftBox - kLeftLabel - 60 : kLabelWidth, 255);
        place(txtFields[c.box], c.column == 0 ? kLeftBox : kRightBox, top, c.column == 0 ? kLeftWidth : kRightWidth,
              kBoxHeight);
    }
    // The key's twin lies under the key's box.
    place(txtFields[bEmployeeID1], kLeftBox, kTop, kLeftWidth, kBoxHeight);
    txtFields[bEmployeeID1]->hide();
    txtFields[bEmployeeID]->raise();

    // The reason for termination across both columns under them.
    const int reasonTop = kTop + 13 * kRowStep + 60;
    QLabel* reason = captionLabel(QStringLiteral("Termination"));
    reason->setObjectName(QStringLiteral("lblLabels(15)"));
    lblLabels[15] = reason;
    place(reason, kLeftLabel, reasonTop + 30, kLabelWidth, 255);
    place(memoFields[bReason], kLeftBox, reasonTop, kRightBox + kRightWidth - kLeftBox, 600);
    reason->setBuddy(memoFields[bReason]);

    // The finds and the grid panel's button above the boxes.
    BttnFind = pictureButton(this, "BttnFind", QStyle::SP_FileDialogContentsView);
    Command1 = pictureButton(this, "Command1", QStyle::SP_FileDialogInfoView, QStringLiteral("Find By  SS #"));
    Command5 = pictureButton(this, "Command5", QStyle::SP_FileDialogListView,
                             QStringLiteral("Find employee in database"));
    // The design gives the find by identifier no tooltip: named by what it does.
    BttnFind->setAccessibleName(QStringLiteral("Find by Employee ID"));
    place(BttnFind, kLeftBox + kLeftWidth + 60, kTop - 45, 375, 375);
    place(Command1, kRightBox + kRightWidth + 60, kTop - 45, 375, 375);
    place(Command5, kLeftLabel, 120, 375, 375);
    connect(BttnFind, &QPushButton::clicked, this, [this] { findById(); });
    connect(Command1, &QPushButton::clicked, this, [this] { findBySs(); });

    buildOptions();
    buildPhotoArea();
    buildGridPanel();

    // The notes panel under the photo buttons.
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Panel);
    Picture2->setFrameShadow(QFrame::Sunken);
    place(Picture2, kPhotoLeft, 4080, 2895, 1950);
    QLabel* notes = captionLabel(QStringLiteral("Notes:"), Picture2);
    notes->setObjectName(QStringLiteral("Label7"));
    place(notes, 60, 60, 1200, 255);
    // setParent() moves a widget to the corner of its new parent, so the box is placed after it,
    // in the panel's own coordinates.
    memoFields[bNotes]->setParent(Picture2);
    place(memoFields[bNotes], 60, 360, 2775, 1530);
    notes->setBuddy(memoFields[bNotes]);

    // The tab order: Dependents, PayRate, TypeRate, Married, EmployeeSS, then the rest.
    const int order[] = {bDependents, bPayRate,  bTypeRate,  bMarried,   bEmployeeSS, bLastName,   bFirstName,
                         bAddress,    bCity,     bRegion,    bPostalCode, bHomePhone, bEmgContact, bEmgPhone,
                         bExtension,  bBirthDate, bGender,   bHireDate,  bTermination, bTitle,    bReportsTo,
                         bReason};
    // Links neighbours pair by pair, starting with the second entry. fieldBox() is used because
    // the last entry is a memo box, not a text box. The chain is made after the reparenting, when
    // the boxes have their final parents.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(fieldBox(order[i - 1]), fieldBox(order[i]));
}

// Builds the three choices that are stored as words: rate type, gender and filing status. A click
// writes the word into the bound box, and no code in this class checks an option from the box, so
// the record's value is read from the boxes, not from the options.
void frmEmployee::buildOptions()
{
    auto option = [this](QWidget* parent, const char* name, const QString& caption) {
        auto* o = new QRadioButton(caption, parent);
        o->setObjectName(QLatin1String(name));
        o->setFont(boldFont(8.25));
        return o;
    };
    // Rate type and gender: a box with two options beside it; the options
    // show what the box takes. The four options form one group on the window.
    auto optionRow = [this](int row, int box, QRadioButton* first, int firstWidth, QRadioButton* second,
                            int secondWidth) {
        // Each choice takes two rows, the box and the options under it: row 6 puts the box at 2760
        // and the options at 3120, and the next choice starts at row 8.
        const int top = kTop + row * kRowStep;
        place(txtFields[box], kRightBox, top, kRightWidth, kBoxHeight);
        place(first, kRightLabel, top + kRowStep, firstWidth, 285);
        place(second, kRightLabel + firstWidth, top + kRowStep, secondWidth, 285);
    };
    Option3 = option(this, "Option3", QStringLiteral("Hourly"));
    Option4 = option(this, "Option4", QStringLiteral("Flat"));
    Option1 = option(this, "Option1", QStringLiteral("Male"));
    Option2 = option(this, "Option2", QStringLiteral("Female"));
    optionRow(6, bTypeRate, Option3, 1020, Option4, 840);
    optionRow(8, bGender, Option1, 840, Option2, 1080);

    // With one group for four options, choosing Hourly also unchecks Male. The gender box still
    // keeps its word, because only a click on a gender option writes to it.
    auto* onWindow = new QButtonGroup(this);
    for (QRadioButton* o : {Option1, Option2, Option3, Option4})
        onWindow->addButton(o);

    // Filing status in its frame; the two boxes share one place.
    const int frameTop = kTop + 10 * kRowStep;
    place(captionLabel(QStringLiteral("Married Or Single:")), kRightLabel, frameTop + 30, kLabelWidth, 255);
    // The frame is the parent of Option5 and Option6, so they exclude each other without
    // disturbing the four options on the window.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, kRightBox, frameTop - 60, kRightWidth, 1020);
    Option5 = option(Frame1, "Option5", QStringLiteral("Married"));
    Option6 = option(Frame1, "Option6", QStringLiteral("Single"));
    place(Option5, 60, 60, kRightWidth - 120, 255);
    place(Option6, 60, 330, kRightWidth - 120, 255);
    for (int b : {bMarried, bSingle}) {
        // One of the two shows, at one place: both are read as the status they show.
        txtFields[b]->setAccessibleName(QStringLiteral("Married Or Single"));
        txtFields[b]->setParent(Frame1);
        place(txtFields[b], 60, 640, kRightWidth - 120, kBoxHeight);
    }
    txtFields[bSingle]->hide();

    auto writeOn = [this](QRadioButton* o, int box, const QString& word) {
        // setChecked() does not emit clicked(), so checking an option from code would leave the
        // box alone. The captures are by value because the lambda outlives the call of writeOn.
        connect(o, &QRadioButton::clicked, this, [this, o, box, word] {
            if (o->isChecked())
                txtFields[box]->setText(word);
        });
    };
    writeOn(Option1, bGender, QStringLiteral("Male"));
    writeOn(Option2, bGender, QStringLiteral("Female"));
    writeOn(Option3, bTypeRate, QStringLiteral("Hourly"));
    writeOn(Option4, bTypeRate, QStringLiteral("Flat"));
    connect(Option5, &QRadioButton::clicked, this, [this] {
        if (!Option5->isChecked())
            return;
        // Both columns are written on each choice, so one click cannot leave both words in the
        // row; showMarried() then brings the filled box into view.
        txtFields[bMarried]->setText(QStringLiteral("Married"));
        txtFields[bSingle]->setText(QString());
        showMarried(true);
    });
    connect(Option6, &QRadioButton::clicked, this, [this] {
        if (!Option6->isChecked())
            return;
        txtFields[bSingle]->setText(QStringLiteral("Single"));
        txtFields[bMarried]->setText(QString());
        showMarried(false);
    });
}

void frmEmployee::buildPhotoArea()
{
    QLabel* photo = captionLabel(QStringLiteral("Photo"));
    photo->setObjectName(QStringLiteral("lblLabels(10)"));
    lblLabels[10] = photo;
    place(photo, kPhotoLeft, 360, 735, 255);
    // The box holds the path of the picture file, not the picture; ShowEmployeePhoto() reads the
    // file from it.
    bind::MemoBox* path = memoFields[bPhoto];
    place(path, kPhotoLeft, 600, 2655, 285);
    photo->setBuddy(path);
    QPalette pp = path->palette();
    pp.setColor(QPalette::Base, QColor(74, 80, 147));
    pp.setColor(QPalette::Text, Qt::white);
    path->setPalette(pp);

    PicArea = new QFrame(this);
    PicArea->setObjectName(QStringLiteral("PicArea"));
    place(PicArea, kPhotoLeft, 840, 2655, 1935);
    // PicDest is a child of PicArea, so the part of a large picture outside the area is clipped;
    // the scroll bars move the label behind that opening.
    PicDest = new QLabel(PicArea);
    PicDest->setObjectName(QStringLiteral("PicDest"));
    PicDest->setAccessibleName(QStringLiteral("Employee Photo"));
    PicDest->setFrameShape(QFrame::Box);
    PicDest->setLineWidth(1);
    PicDest->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(PicDest, 0, 0, 2655, 1935);

    auto bar = [this](Qt::Orientation o, const char* name) {
        auto* b = new QScrollBar(o, this);
        b->setObjectName(QLatin1String(name));
        b->setRange(0, 32767);
        b->setSingleStep(100);
        b->setPageStep(100);
        return b;
    };
    vslpicdest = bar(Qt::Vertical, "vslpicdest");
    hslpicdest = bar(Qt::Horizontal, "hslpicdest");
    place(vslpicdest, kPhotoLeft + 2640, 600, 255, 2175);
    place(hslpicdest, kPhotoLeft, 2760, 2895, 255);
    // Scrolling down moves the picture up, hence the minus. At 96 dots per inch a value of 1500
    // twips is 100 pixels. The other coordinate is kept, so the two bars work independently.
    connect(vslpicdest, &QScrollBar::valueChanged, this, [this](int v) { PicDest->move(PicDest->x(), -tw(v)); });
    connect(hslpicdest, &QScrollBar::valueChanged, this, [this](int v) { PicDest->move(-tw(v), PicDest->y()); });

    struct Tool {
        // Address of the member pointer, so that the loop can store the new button in the form.
        QPushButton** button;
        const char* name;
        QStyle::StandardPixmap icon;
        const char* label;
        const char* caption;
        int left;
        const char* tip;
    };
    const Tool tools[] = {
        {&Command3, "Command3", QStyle::SP_DirOpenIcon, "Label3", "Find Picture", kPhotoLeft, ""},
        {&Command4, "Command4", QStyle::SP_FileDialogDetailedView, "Label4", "Print Record", kPhotoLeft + 720, ""},
        {&Command2, "Command2", QStyle::SP_TrashIcon, "Label5", "Delete Picture", kPhotoLeft + 1440,
         "Delete the picture from the database."},
        {&Command7, "Command7", QStyle::SP_FileDialogContentsView, "Label6", "Employee Report", kPhotoLeft + 2280, ""},
    };
    for (const Tool& t : tools) {
        *t.button = pictureButton(this, t.name, t.icon, QString::fromLatin1(t.tip));
        place(*t.button, t.left, 3120, 375, 375);
        auto* caption = new QLabel(QString::fromLatin1(t.caption), this);
        caption->setObjectName(QLatin1String(t.label));
        caption->setFont(sansFont(7));
        caption->setWordWrap(true);
        // Centred under its button, as wide as the buttons' pitch, so that it
        // runs into neither neighbour's caption.
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Half of 375 is 187 in whole numbers, so Command3's caption runs from 6720 + 187 - 360 =
        // 6547 to 7267, exactly where the next one begins.
        place(caption, t.left + 375 / 2 - 360, 3600, 720, 480);
        // A picture is read by the caption under it.
        (*t.button)->setAccessibleName(caption->text());
    }
    // The connections follow the loop because the four button members are null until it has run.
    connect(Command3, &QPushButton::clicked, this, [this] { findPicture(); });
    connect(Command4, &QPushButton::clicked, this, [this] { printRecord(); });
    connect(Command2, &QPushButton::clicked, this, [this] { deletePicture(); });
    connect(Command7, &QPushButton::clicked, this, [this] { employeeReport(); });
}

void frmEmployee::buildGridPanel()
{
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Raised);
    // Child widgets do not fill their background by default: without this the boxes beneath would
    // show through the open panel.
    Picture1->setAutoFillBackground(true);
    place(Picture1, 120, 540, kGridPanelWidth, 4200);
    QLabel* caption = captionLabel(QStringLiteral("Employee Database"), Picture1);
    place(caption, 90, 60, 3000, 255);
    Command6 = new QPushButton(QStringLiteral("X"), Picture1);
    Command6->setObjectName(QStringLiteral("Command6"));
    place(Command6, kGridPanelWidth - 420, 30, 345, 300);
    DataGrid1 = new bind::DataGrid(Picture1);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    caption->setBuddy(DataGrid1);
    DataGrid1->setAllowUpdate(false);
    auto shown = [](const char* column, const char* caption) {
        return bind::ColumnSpec{.name = QLatin1String(column), .caption = QLatin1String(caption), .widthTwips = 1560};
    };
    // The record set brings every column of the table; Undeclared::hidden keeps those not named
    // here out of the grid.
    DataGrid1->setColumns({shown("EmployeeSS", "Employee ID"), shown("LastName", "LastName"),
                           shown("HireDate", "HireDate"), shown("TerminationDate", "Termination Date")},
                          bind::Undeclared::hidden);
    place(DataGrid1, 60, 360, kGridPanelWidth - 120, 3780);
    // Starts hidden; Command5 also raises it when showing it, since it lies over the boxes of the
    // form.
    Picture1->hide();
    connect(Command5, &QPushButton::clicked, this, [this] {
        Picture1->show();
        Picture1->raise();
    });
    connect(Command6, &QPushButton::clicked, Picture1, &QWidget::hide);
    connect(DataGrid1, &bind::DataGrid::click, this, [this] { ShowEmployeePhoto(); });
}

// ---------------------------------------------------------------- load, activation

void frmEmployee::onLoad()
{
    patterns::openMaximised(this);
    RecordForm::onLoad();
    // The record set is handed to the grid only after RecordForm::onLoad(), and the photo comes
    // last because it needs the path box filled.
    DataGrid1->setDataSource(adoPrimaryRS.get());
    ShowEmployeePhoto();
}

// Runs on activation rather than in onLoad(), so the filing status is checked again each time the
// window is activated.
void frmEmployee::onActivate() { ShowMarriedOrSingle(); }

// ---------------------------------------------------------------- display steps

bool frmEmployee::ShowEmployeePhoto(QString* error)
{
    QImage image;
    QString why;
    // There are three outcomes. A readable photo returns true here. No photo leaves the reason
    // empty, which counts as success and returns true at the end. A photo that cannot be shown
    // gives a reason and returns false.
    if (readPhoto(memoFields[bPhoto]->text(), &image, &why)) {
        setPicture(image);
        return true;
    }
    // The area never shows another employee's picture: one that cannot be
    // shown leaves it empty, as no photo does.
    clearPhotoArea();
    if (error)
        *error = why;
    return why.isEmpty();
}

void frmEmployee::setPicture(const QImage& image)
{
    // Kept for printRecord(); the label only shows it.
    m_picture = image;
    // The thin border goes round a picture, never round an empty area.
    PicDest->setFrameShape(QFrame::Box);
    PicDest->setPixmap(QPixmap::fromImage(image));
    // Read after the frame shape is set, because NoFrame has a width of 0. With a frame of 1, a
    // picture of 200 by 150 gives a label of 202 by 152.
    const int border = 2 * PicDest->frameWidth();
    PicDest->resize(image.width() + border, image.height() + border);
}

void frmEmployee::clearPhotoArea()
{
    // A null image also makes the printed sheet leave the picture out.
    m_picture = QImage();
    PicDest->clear();
    PicDest->setFrameShape(QFrame::NoFrame);
}

void frmEmployee::ShowMarriedOrSingle()
{
    // Married is looked at first and wins: if both words are there, Single is emptied and the
    // second test then fails. With neither word present, the box on view stays as it was.
    if (txtFields[bMarried]->text() == QLatin1String("Married")) {
        if (!txtFields[bSingle]->text().isEmpty())
            txtFields[bSingle]->setText(QString());
        showMarried(true);
    }
    if (txtFields[bSingle]->text() == QLatin1String("Single")) {
        if (!txtFields[bMarried]->text().isEmpty())
            txtFields[bMarried]->setText(QString());
        showMarried(false);
    }
}

void frmEmployee::showMarried(bool married)
{
    txtFields[bMarried]->setVisible(married);
    txtFields[bSingle]->setVisible(!married);
}

// ---------------------------------------------------------------- record actions

bool frmEmployee::beforeSave()
{
    // An allowances count of exactly "0" is taken as 1; an empty one becomes
    // 1 too, but is said first.
    bind::TextBox* dependents = txtFields[bDependents];
    // Comes before rowAsTyped(), so the checks see the 1 and not the 0.
    if (dependents->text() == QLatin1String("0"))
        dependents->setText(QStringLiteral("1"));
    // The employee's own rules, in Save's order.
    const QString refusal = employeeRefusal(rowAsTyped());
    if (refusal.isEmpty())
        return true;
    // The save is still refused this time, but the box already holds 1 for the next try.
    if (refusal == kNoDependents)
        dependents->setText(QStringLiteral("1"));
    ui::msgBox(refusal);
    return false;
}

void frmEmployee::afterAdd()
{
    txtFields[bDependents]->setFocus();
    // A new row has no photo yet, so the previous employee's picture must go.
    clearPhotoArea();
}

void frmEmployee::afterCancel()
{
    // The order matters: the row is fetched afresh, the boxes are filled from it, and the photo is
    // then read from the restored path.
    adoPrimaryRS->requeryStayingOnRecord();
    binder().refresh();
    ShowEmployeePhoto();
}

void frmEmployee::afterDelete(bool)
{
    // The outcome passed in is not used: the photo is redrawn for whichever row is now current.
    ShowEmployeePhoto();
    // No employee left to show, whatever the answer: said so.
    if (!adoPrimaryRS->hasCurrent())
        ui::msgBox(kLastDeleted);
}

// The moves show the photo and the filing status of the row now current.
// First stops at a photo it cannot show and says why; the other moves go on.
void frmEmployee::afterMove()
{
    QString error;
    // ShowEmployeePhoto() stands first in the test so that it runs for every move, not just for
    // First.
    if (!ShowEmployeePhoto(&error) && lastMove() == Move::First) {
        ReportError(error);
        return;
    }
    ShowMarriedOrSingle();
}

void frmEmployee::runFind(const patterns::FindByLike& find)
{
    patterns::FindHooks hooks;
    // The find is given the form's own leave check, so a find is held to it before it moves.
    hooks.beforeMove = [this] { return readyToLeaveRecord(); };
    // Both finds share FindBookmark. The photo is read again only when run() returns true;
    // otherwise the picture stays.
    if (find.run(adoPrimaryRS.get(), FindBookmark, hooks))
        ShowEmployeePhoto();
}

void frmEmployee::findById() { runFind(m_findId); }
void frmEmployee::findBySs() { runFind(m_findSs); }

// ---------------------------------------------------------------- photo, sheet, report

void frmEmployee::findPicture()
{
    const QString path = ui::services().openFileName(QString(), kPictureFilter, QString());
    // An empty path means that no file was chosen; photo and box stay as they are.
    if (path.isEmpty())
        return;
    // A file that is not a picture keeps the picture shown; its path is taken all the same.
    QImage image;
    if (readPhoto(path, &image))
        setPicture(image);
    // Only the path goes into the box, so the file has to stay where it is for the photo to be
    // shown later.
    memoFields[bPhoto]->setText(path);
}

void frmEmployee::deletePicture()
{
    clearPhotoArea();
    // Clears the path; the picture file on disk is not touched.
    memoFields[bPhoto]->setText(QString());
    // While adding or editing, Save stores the row with its checks.
    if (IsAdding || IsEditing)
        return;
    // In browse mode the row is written at once, with everything pending on
    // it (an option clicked, a box typed into), once it passes Save's checks;
    // where they refuse, their message shows and the typing stays.
    data::Recordset* rs = adoPrimaryRS.get();
    if (!rs->hasCurrent())
        return;
    QString error;
    // The refresh below is skipped on failure, as it would put the stored values over what was
    // typed.
    if (!bind::leaveRow(rs, &error)) {
        ReportError(error);
        return;
    }
    binder().refresh();
}

void frmEmployee::printRecord()
{
    QList<SheetLine> lines;
    // Captions come from the labels on the form, so the sheet and the window use the same words.
    // fieldText() is used because bReason is a memo box while the others are text boxes.
    for (const auto& [label, box] : kSheet)
        lines.append({lblLabels[label]->text(), fieldText(box)});
    PrintEmployeeSheet(CommonDialog1, m_picture, lines);
}

void frmEmployee::employeeReport() { EmployeeReport(); }

VH_REGISTER_FORM(frmEmployee);

} // namespace vh::employees
