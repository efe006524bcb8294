#include "common/patterns/RecordForm.h"

#include "common/bind/DataGrid.h"
#include "common/data/BusyTimeout.h"
#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/data/ProgramFolder.h"
#include "common/patterns/ReloadForm.h"
#include "common/procs/Procs.h"

#include <QApplication>
#include <QResizeEvent>

namespace vh::patterns {

std::array<QIcon, 4> moveArrows()
{
    return {icons::icon(QStringLiteral("first"), 16), icons::icon(QStringLiteral("previous"), 16),
            icons::icon(QStringLiteral("next"), 16), icons::icon(QStringLiteral("last"), 16)};
}

namespace {

// Design sizes of the strips (twips).
constexpr int kStripHeight = 300;
constexpr int kActionWidth = 1095;
constexpr int kMoveWidth = 345;
constexpr int kStatusLeft = 690;
constexpr int kStatusWidth = 3360;
constexpr int kStatusHeight = 285;
constexpr int kNextLeft = 4050;
constexpr int kLastLeft = 4395;

// Field column of the default layout (twips).
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1815;
constexpr int kLabelHeight = 255;
constexpr int kBoxLeft = 2040;
constexpr int kBoxWidth = 3375;
constexpr int kBoxHeight = 285;
constexpr int kRowStep = 340;

const QString kSaveFailed = QStringLiteral("You must have something to add. Please enter or click cancel.");

QFont boxFont() { return boldFont(8.25); }

// What a single-line and a multi-line box of the field list take alike.
template <class Box>
void setUpBox(Box* box, const FieldSpec& f)
{
    box->setObjectName(QStringLiteral("txtFields(%1)").arg(f.index));
    box->setDataField(f.column);
    box->setLocked(f.locked);
    box->setGrey(f.grey);
    box->setFont(boxFont());
    if (f.maxLength > 0)
        box->setMaxLength(f.maxLength);
}

} // namespace

RecordForm::RecordForm(QWidget* parent)
    : Form(parent), db(std::make_unique<data::Connection>()), adoPrimaryRS(std::make_unique<data::Recordset>()),
      m_binder(std::make_unique<bind::Binder>())
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    setPalette(pal);
    setAutoFillBackground(true);
    buildStrips();
    setSizeTwips(5850, 4020);
    qApp->installEventFilter(this);
}

RecordForm::~RecordForm()
{
    qApp->removeEventFilter(this);
}

void RecordForm::buildStrips()
{
    auto button = [](QWidget* parent, const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QLatin1String(name));
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    picButtons = new QWidget(this);
    picButtons->setObjectName(QStringLiteral("picButtons"));
    cmdAdd = button(picButtons, "cmdAdd", QStringLiteral("&Add"));
    cmdEdit = button(picButtons, "cmdEdit", QStringLiteral("&Edit"));
    cmdUpdate = button(picButtons, "cmdUpdate", QStringLiteral("&Save"));
    cmdCancel = button(picButtons, "cmdCancel", QStringLiteral("&Cancel"));
    cmdDelete = button(picButtons, "cmdDelete", QStringLiteral("&Delete"));
    cmdRefresh = button(picButtons, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdClose = button(picButtons, "cmdClose", QStringLiteral("&Close"));
    // Their actions drop what was typed: a click on one does not write a cell
    // being typed in a grid first.
    for (QPushButton* b : {cmdCancel, cmdRefresh, cmdClose})
        bind::DataGrid::markDropsTyping(b);
    place(cmdAdd, 59, 0, kActionWidth, kStripHeight);
    place(cmdUpdate, 59, 0, kActionWidth, kStripHeight);
    place(cmdEdit, 1213, 0, kActionWidth, kStripHeight);
    place(cmdCancel, 1213, 0, kActionWidth, kStripHeight);
    place(cmdDelete, 2367, 0, kActionWidth, kStripHeight);
    place(cmdRefresh, 3521, 0, kActionWidth, kStripHeight);
    place(cmdClose, 4675, 0, kActionWidth, kStripHeight);
    cmdUpdate->hide();
    cmdCancel->hide();

    picStatBox = new QWidget(this);
    picStatBox->setObjectName(QStringLiteral("picStatBox"));
    cmdFirst = button(picStatBox, "cmdFirst", QString());
    cmdPrevious = button(picStatBox, "cmdPrevious", QString());
    cmdNext = button(picStatBox, "cmdNext", QString());
    cmdLast = button(picStatBox, "cmdLast", QString());
    const std::array<QIcon, 4> arrows = moveArrows();
    cmdFirst->setIcon(arrows[0]);
    cmdPrevious->setIcon(arrows[1]);
    cmdNext->setIcon(arrows[2]);
    cmdLast->setIcon(arrows[3]);
    // The arrows' names, as a screen reader reads them.
    cmdFirst->setAccessibleName(QStringLiteral("First Record"));
    cmdPrevious->setAccessibleName(QStringLiteral("Previous Record"));
    cmdNext->setAccessibleName(QStringLiteral("Next Record"));
    cmdLast->setAccessibleName(QStringLiteral("Last Record"));
    lblStatus = new QLabel(picStatBox);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameShape(QFrame::Box);
    lblStatus->setAutoFillBackground(true);
    QPalette sp = lblStatus->palette();
    sp.setColor(QPalette::Window, Qt::white);
    sp.setColor(QPalette::WindowText, Qt::black);
    lblStatus->setPalette(sp);
    lblStatus->setIndent(4);
    place(cmdFirst, 0, 0, kMoveWidth, kStripHeight);
    place(cmdPrevious, 345, 0, kMoveWidth, kStripHeight);
    place(lblStatus, kStatusLeft, 0, kStatusWidth, kStatusHeight);
    place(cmdNext, kNextLeft, 0, kMoveWidth, kStripHeight);
    place(cmdLast, kLastLeft, 0, kMoveWidth, kStripHeight);

    connect(cmdAdd, &QPushButton::clicked, this, [this] { addRecord(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { editRecord(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { saveRecord(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelRecord(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteRecord(); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { refreshRecords(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdFirst, &QPushButton::clicked, this, [this] { moveFirst(); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { movePrevious(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { moveNext(); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { moveLast(); });
}

void RecordForm::place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

void RecordForm::statusWithoutWidth()
{
    lblStatus->setGeometry(0, 0, 0, 0);
    place(cmdNext, 2 * kMoveWidth, 0, kMoveWidth, kStripHeight);
    place(cmdLast, 3 * kMoveWidth, 0, kMoveWidth, kStripHeight);
}

void RecordForm::withoutMaximizeButton()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void RecordForm::setSizeTwips(int width, int height)
{
    resize(tw(width), tw(height));
    layoutStrips();
}

QWidget* RecordForm::fieldBox(int index) const
{
    if (index >= 0 && index < txtFields.size() && txtFields[index])
        return txtFields[index];
    if (index >= 0 && index < memoFields.size())
        return memoFields[index];
    return nullptr;
}

QString RecordForm::fieldText(int index) const
{
    if (index >= 0 && index < txtFields.size() && txtFields[index])
        return txtFields[index]->text();
    if (index >= 0 && index < memoFields.size() && memoFields[index])
        return memoFields[index]->text();
    return QString();
}

void RecordForm::addFields(std::initializer_list<FieldSpec> fields)
{
    for (const auto& f : fields)
        addField(f);
}

void RecordForm::addField(const FieldSpec& f)
{
    if (f.index < 0)
        return;
    if (txtFields.size() <= f.index)
        txtFields.resize(f.index + 1, nullptr);
    if (lblLabels.size() <= f.index)
        lblLabels.resize(f.index + 1, nullptr);
    if (memoFields.size() <= f.index)
        memoFields.resize(f.index + 1, nullptr);
    QWidget* box = nullptr;
    if (f.multiLine) {
        auto* memo = new bind::MemoBox(this);
        setUpBox(memo, f);
        memo->setScrollBars(f.scrollBars);
        memoFields[f.index] = memo;
        box = memo;
    } else {
        auto* line = new bind::TextBox(this);
        setUpBox(line, f);
        line->setDataFormat(f.format);
        if (!f.numeric.isEmpty())
            InstallNumericKeyFilter(line, f.numeric);
        txtFields[f.index] = line;
        box = line;
    }
    const int top = m_fieldsTop + m_nextRow * kRowStep;
    place(box, kBoxLeft, top, kBoxWidth, kBoxHeight);
    if (!f.caption.isEmpty()) {
        auto* label = new QLabel(f.caption, this);
        label->setObjectName(QStringLiteral("lblLabels(%1)").arg(f.index));
        label->setFont(boxFont());
        label->setBuddy(box);
        place(label, kLabelLeft, top + 15, kLabelWidth, kLabelHeight);
        lblLabels[f.index] = label;
    }
    ++m_nextRow;
}

void RecordForm::layoutStrips()
{
    if (!picButtons)
        return;
    const int w = width();
    const int h = tw(kStripHeight);
    picStatBox->setGeometry(0, height() - h, w, h);
    picButtons->setGeometry(0, height() - 2 * h, w, h);
    if (variant.statusFollowsWidth) {
        // Each step on its own; a step that cannot be done is skipped.
        const int statusWidth = std::max(0, toTwips(w) - 1500);
        lblStatus->resize(tw(statusWidth), lblStatus->height());
        cmdNext->move(tw(statusWidth + 700), cmdNext->y());
        cmdLast->move(tw(statusWidth + 700 + 340), cmdLast->y());
    }
}

void RecordForm::resizeEvent(QResizeEvent* e)
{
    Form::resizeEvent(e);
    layoutStrips();
    if (variant.fitToScreen)
        FitFormToScreen(this);
}

// ---------------------------------------------------------------- load

void RecordForm::onLoad()
{
    for (auto* box : txtFields)
        if (box)
            box->setSelectAllOnFocus(variant.selectAllOnFocus);
    for (auto* box : memoFields)
        if (box)
            box->setSelectAllOnFocus(variant.selectAllOnFocus);
    if (!variant.hasEdit)
        cmdEdit->hide();
    // A Delete that asks nothing takes the current row with what was typed
    // into it: a grid cell being typed in it is dropped, not written first.
    bind::DataGrid::markDropsTyping(cmdDelete, variant.deleteKind == DeleteKind::Unconfirmed);
    if (variant.topMost)
        MakeTopMost(this);

    QString error;
    if (!openRecordset(&error) && data::OneBusyWait::sayWhyRowsFailed(error)) {
        // The window stays, without records; its handlers report what fails.
        ReportError(error);
    }
    for (auto* box : txtFields)
        if (box && !box->dataField().isEmpty())
            m_binder->bind(box, box->dataField(), box->dataFormat());
    for (auto* box : memoFields)
        if (box && !box->dataField().isEmpty())
            m_binder->bind(box, box->dataField());
    m_binder->setRecordset(adoPrimaryRS.get());
    watchRows();
}

void RecordForm::watchRows()
{
    // Whoever leaves a row of the window's own (a move, a grid over them),
    // the row passes the window's checks before it is stored.
    bind::setLeaveCheck(adoPrimaryRS.get(), [this] { return rowMayBeLeft(); });
    connect(adoPrimaryRS.get(), &data::Recordset::currentChanged, this, &RecordForm::showPosition,
            Qt::UniqueConnection);
    showPosition();
}

bool RecordForm::openRecordset(QString* error)
{
    if (!db->openWorkingDatabase()) {
        *error = db->lastError();
        return false;
    }
    if (!connectionOpened(error))
        return false;
    if (!adoPrimaryRS->open(*db, m_query)) {
        *error = adoPrimaryRS->lastError();
        return false;
    }
    if (const auto& c = variant.childRows;
        c && !adoPrimaryRS->addChild(QStringLiteral("ChildCMD"), c->sql, c->parentColumn, c->childColumn)) {
        *error = adoPrimaryRS->lastError();
        return false;
    }
    return true;
}

void RecordForm::onUnload()
{
    // A pending add or edit goes with the window: nothing is written.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // The rows go now, not when the window is deleted later: a window loaded
    // again at once (a refresh) does not hold two copies of them.
    if (adoPrimaryRS) {
        bind::setLeaveCheck(adoPrimaryRS.get(), {});
        adoPrimaryRS->close();
    }
}

// ---------------------------------------------------------------- status

void RecordForm::setStatus(const QString& text)
{
    if (lblStatus)
        lblStatus->setText(text);
}

void RecordForm::showPosition()
{
    data::Recordset* rs = adoPrimaryRS.get();
    if (!rs->hasCurrent())
        setStatus(QStringLiteral("Record: -"));
    else
        setStatus(QStringLiteral("Record: ") + QString::number(rs->absolutePosition()));
}

// ---------------------------------------------------------------- modes

void RecordForm::SetBrowseButtons(bool browse)
{
    switch (variant.browseSwitch) {
    case BrowseSwitch::None:
        return;
    case BrowseSwitch::Full:
    case BrowseSwitch::WithoutSave:
        break;
    }
    cmdAdd->setVisible(browse);
    if (variant.hasEdit)
        cmdEdit->setVisible(browse);
    if (variant.browseSwitch != BrowseSwitch::WithoutSave)
        cmdUpdate->setVisible(!browse);
    cmdCancel->setVisible(!browse);
    cmdDelete->setVisible(browse);
    cmdClose->setVisible(browse);
    cmdRefresh->setVisible(browse);
    cmdNext->setEnabled(browse);
    cmdFirst->setEnabled(browse);
    cmdLast->setEnabled(browse);
    cmdPrevious->setEnabled(browse);
}

void RecordForm::ReportError(const QString& description)
{
    if (description.isEmpty())
        return;
    ui::msgBox(description, ui::Buttons::Ok, ui::Icon::None, QString());
}

// ---------------------------------------------------------------- handlers

bool RecordForm::addRecord()
{
    if (!beforeAdd())
        return false;
    data::Recordset* rs = adoPrimaryRS.get();
    if (variant.guard && guardRefuses()) {
        showGuardMessage();
        return false;
    }
    if (!leaveRecord())
        return false;
    if (variant.addInBrowseMode) {
        // The status keeps what it said: the moves to the last row and to the
        // new one are not the person's.
        const QString status = lblStatus ? lblStatus->text() : QString();
        // On an empty table there is no last row to go to; the new row is the first.
        const bool started = (rs->recordCount() == 0 || rs->moveLast()) && rs->addNew();
        setStatus(status);
        if (!started) {
            ReportError(rs->lastError());
            return false;
        }
        afterAdd();
        return true;
    }
    if (!variant.guard && !(rs->bof() && rs->eof()))
        ReturnBookmark = rs->bookmark();
    if (!rs->addNew()) {
        ReportError(rs->lastError());
        return false;
    }
    if (variant.guard)
        ReturnBookmark = rs->bookmark();
    setStatus(QStringLiteral("Add record"));
    IsAdding = true;
    SetBrowseButtons(false);
    afterAdd();
    return true;
}

bool RecordForm::guardRefuses()
{
    const auto& g = *variant.guard;
    bind::TextBox* box = g.box >= 0 && g.box < txtFields.size() ? txtFields[g.box] : nullptr;
    return box && !box->text().isEmpty();
}

void RecordForm::showGuardMessage()
{
    const auto& g = *variant.guard;
    ui::msgBox(g.firstSentence + QLatin1Char('\r') + g.secondSentence, ui::Buttons::Ok, ui::Icon::Critical, g.title);
}

void RecordForm::editRecord()
{
    setStatus(QStringLiteral("Edit record"));
    IsEditing = true;
    SetBrowseButtons(false);
    afterEdit();
}

bool RecordForm::saveRecord()
{
    data::Recordset* rs = adoPrimaryRS.get();
    // What is still being typed for the rows outside the boxes (a data grid's
    // open cell over them) goes into its row before the checks see it, also
    // when Save comes by its key and the cell is still open. A refusal is
    // said by its writer; the window keeps its mode and the typing.
    if (!bind::writeTyping(rs))
        return false;
    if (!beforeSave())
        return false;
    QString error;
    bool ok = bind::storeChildRows(rs, &error);
    if (ok && !m_binder->commit()) {
        error = m_binder->lastError();
        ok = false;
    }
    if (ok && !rs->updateBatch()) {
        error = rs->lastError();
        ok = false;
    }
    if (ok && IsAdding && !rs->moveLast()) {
        error = rs->lastError();
        ok = false;
    }
    if (!ok) {
        // The window stays in its mode with the typed values.
        saveRefused(error);
        return false;
    }
    const bool added = IsAdding;
    m_binder->refresh(); // the stored values in their display formats
    IsEditing = false;
    IsAdding = false;
    SetBrowseButtons(true);
    afterSave(added);
    return true;
}

void RecordForm::saveRefused(const QString& error)
{
    if (variant.saveFailure == SaveFailure::Plain)
        ReportError(error);
    else
        ui::msgBox(kSaveFailed);
}

void RecordForm::cancelRecord()
{
    // Every step runs; failures are not reported.
    SetBrowseButtons(true);
    IsEditing = false;
    IsAdding = false;
    data::Recordset* rs = adoPrimaryRS.get();
    m_binder->discard();
    if (rs->editState() != data::EditState::None)
        rs->cancelUpdate();
    if (ReturnBookmark == data::kNoBookmark || !rs->moveToBookmark(ReturnBookmark))
        rs->moveFirst();
    if (variant.cancelRereads)
        rs->requeryStayingOnRecord();
    m_binder->refresh();
    afterCancel();
}

void RecordForm::deleteRecord()
{
    if (!beforeDelete())
        return;
    if (variant.deleteKind != DeleteKind::Unconfirmed) {
        const ui::Answer a =
            ui::msgBox(variant.deleteQuestion, variant.deleteButtons, variant.deleteIcon, variant.deleteTitle);
        if (a != ui::Answer::Yes && a != ui::Answer::Ok) {
            // What was typed into the record is stored, as any move stores it:
            // only when it passes the window's checks.
            if (variant.deleteKind == DeleteKind::BackToFirst && readyToLeaveRecord())
                backToFirst();
            afterDelete(false);
            return;
        }
    }
    afterDelete(deleteCurrent());
}

bool RecordForm::deleteCurrent()
{
    data::Recordset* rs = adoPrimaryRS.get();
    if (variant.deleteKind != DeleteKind::Unconfirmed && !rs->hasCurrent()) {
        // Nothing to delete (an empty table): nothing to say, unless the
        // window counts it as refused.
        if (variant.deleteKind == DeleteKind::BackToFirst)
            backToFirst();
        else if (variant.deleteWithoutRowRefused)
            deleteRefusedShown();
        return false;
    }
    if (variant.deleteKind == DeleteKind::BackToFirst && rs->editState() == data::EditState::New) {
        m_binder->discard();
        rs->cancelUpdate();
        backToFirst();
        return true;
    }
    // Asked nothing, the row goes with a grid cell still being typed in it,
    // however Delete was reached.
    if (variant.deleteKind == DeleteKind::Unconfirmed)
        bind::dropTyping(rs);
    if (!rs->del()) {
        // The database refused (for example rows of another table refer to
        // this one): say why and stay on the row, or show the window's own
        // text and go back as Cancel does.
        if (variant.deleteRefused.isEmpty())
            ReportError(rs->lastError());
        else
            deleteRefusedShown();
        return false;
    }
    if (variant.deleteKind == DeleteKind::BackToFirst) {
        backToFirst();
        return true;
    }
    rs->moveNext();
    if (rs->eof())
        rs->moveLast();
    return true;
}

void RecordForm::deleteRefusedShown()
{
    ui::msgBox(variant.deleteRefused, ui::Buttons::Ok, ui::Icon::None, appName());
    cancelRecord();
}

void RecordForm::backToFirst()
{
    data::Recordset* rs = adoPrimaryRS.get();
    m_binder->discard();
    rs->moveFirst();
    if (rs->eof())
        rs->moveLast();
}

void RecordForm::refreshRecords()
{
    data::Recordset* rs = adoPrimaryRS.get();
    switch (variant.refresh) {
    case RefreshKind::Nothing: return;
    case RefreshKind::Reload: reloadForm(this); return; // this window is gone now
    case RefreshKind::Requery:
    case RefreshKind::StayOnRecord: {
        m_binder->discard();
        // Rows that could not be read at load (another program held the
        // database, the table was missing) are read now.
        QString error;
        const bool stay = variant.refresh == RefreshKind::StayOnRecord;
        const bool ok = !rs->isOpen() ? readRowsNotRead(&error) : stay ? rs->requeryStayingOnRecord() : rs->requery();
        if (!ok)
            ReportError(error.isEmpty() ? rs->lastError() : error);
        break;
    }
    }
    afterRefresh();
}

bool RecordForm::readRowsNotRead(QString* error)
{
    if (adoPrimaryRS->isOpen())
        return true;
    m_binder->discard();
    if (!openRecordset(error))
        return false;
    m_binder->refresh();
    showPosition();
    return true;
}

void RecordForm::closeWindow() { unloadMe(); }

} // namespace vh::patterns
