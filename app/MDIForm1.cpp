/*
 * Builds and runs the program's main window: a toolbar over a row that holds the scrolling side
 * bar and the area for child windows, with a menu bar above. The constructor builds menus, toolbar
 * and side bar, puts the drawn pictures on them, and last runs the setups registered from
 * elsewhere. Many commands simply open a form by its name through Forms::show. startProgram makes
 * the window, loads it and then shows it. Closing it runs shutDown once, which closes the
 * children, saves the placement, closes the remaining forms and emits programEnded to leave the
 * event loop.
 */
#include "app/MDIForm1.h"

#include "app/CloseLists.h"
#include "app/FramePictures.h"
#include "app/Outside.h"
#include "app/SettingsStore.h"
#include "app/StartUpWork.h"
#include "common/forms/AccessibleNames.h"
#include "common/forms/Fonts.h"
#include "common/forms/Form.h"
#include "common/data/ProgramFolder.h"
#include "common/text/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace vh::app {

namespace {

const QString kApp = QStringLiteral("Varnholt");
const QString kSettings = QStringLiteral("Settings");
// Pixels of the Window menu's ground below its separator when nothing follows it.
constexpr int kLineClearance = 5;

// The window that instance() hands out, held in a QPointer so that it turns null by itself when
// the window is destroyed.
QPointer<MDIForm1>& current()
{
    static QPointer<MDIForm1> w;
    return w;
}

// Kept inside the function so that the list exists at the first append, even when registerSetup is
// called while static objects of other files are still being initialised.
QList<MDIForm1::Setup>& setups()
{
    static QList<MDIForm1::Setup> list;
    return list;
}

// VB-style colours are &H00BBGGRR.
QColor vbColour(unsigned bgr) { return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); }

// Reads a stored measure as whole twips. The range is checked before the cast, because converting
// a double that does not fit an int is undefined: 3000000000 gives nullopt, as does a setting that
// parseNumber finds no number in, while 6500.4 becomes 6500.
std::optional<int> readTwips(const QString& key, const QString& def)
{
    const auto v = text::parseNumber(GetSetting(kApp, kSettings, key, def));
    if (!v || *v < -2147483648.0 || *v > 2147483647.0)
        return std::nullopt;
    return int(qRound64(*v));
}

} // namespace

// ---- PictureBox -----------------------------------------------------------

PictureBox::PictureBox(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

// The size is taken in device-independent pixels: a pixmap 96 pixels wide with a ratio of 2 makes
// a box 48 wide. It replaces the size that buildSideBar gave the box.
void PictureBox::setPicture(const QPixmap& pm)
{
    m_picture = pm;
    setFixedSize(pm.deviceIndependentSize().toSize());
    update();
}

QSize PictureBox::sizeHint() const { return m_picture.deviceIndependentSize().toSize(); }

// The picture is drawn first, then a translucent veil over it: dark while pressed, light while the
// mouse is over it. The light one also needs a cursor other than the arrow, which leaves out the
// logo, since buildSideBar gives it no hand cursor.
void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
    if (isDown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 4, 4);
    } else if (underMouse() && cursor().shape() != Qt::ArrowCursor) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 45));
        p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 4, 4);
    }
}

// ---- MDIForm1 ------------------------------------------------------------

SideBarScroll::SideBarScroll(QWidget* bar, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("SideBarScroll"));
    // The pictures are the controls; the area only moves them.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setWidget(bar);
    // The ground below the bar's pictures is the bar's own.
    setBackgroundRole(QPalette::Window);
    // The range changes when the frame becomes too short for the bar or tall enough again, which
    // is when the scroll bar comes or goes.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fitWidth(); });
    fitWidth();
}

// A scroll bar takes its room from inside the area, so the area grows by that width when there is
// something to scroll; otherwise the right edge of the pictures would be cut off. A maximum of 0
// means that the whole bar fits and no extra width is needed.
void SideBarScroll::fitWidth()
{
    const QScrollBar* bar = verticalScrollBar();
    const int scrollBarWidth = bar->maximum() > 0 ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar) : 0;
    setFixedWidth(widget()->width() + scrollBarWidth);
}

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent), m_area(new QMdiArea)
{
    // Set before anything is built, so that code called during construction, the setups included,
    // already gets this window from instance().
    current() = this;
    setObjectName(staticFormName());
    setWindowTitle(kApp);
    // The design placement: what the window takes when it is restored.
    setGeometry(tw(315), tw(765), tw(11205), tw(8310));

    m_area->setObjectName(QStringLiteral("MDIClient"));
    m_area->setBackground(vbColour(0x00808080));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Toolbar1 = new QWidget;
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setFixedHeight(tw(630));
    column->addWidget(Toolbar1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Picture1 = new QWidget;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The width must be fixed before the scroll area is made, because the SideBarScroll
    // constructor derives its own width from the bar's current one.
    Picture1->setFixedWidth(tw(1845));
    sideBarScroll = new SideBarScroll(Picture1);
    row->addWidget(sideBarScroll);
    row->addWidget(m_area, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);
    // The area names the maximised child in this window's title
    // ("Varnholt - [Customers]") and puts "Varnholt" back when it goes.
    Forms::setMdiArea(m_area);

    buildMenus();
    buildToolbar();
    buildSideBar();
    // Comes after buildToolbar and buildSideBar, since it sets icons and pictures on the controls
    // that those two create.
    takePictures();
    // The side bar's pictures are read by the captions drawn into them; the
    // toolbar's picture buttons by their tooltips.
    const QList<PictureBox*> pictures = sideBar();
    for (int i = 0; i < pictures.size(); ++i)
        pictures[i]->setAccessibleName(FramePictures::sideBarCaption(i));
    nameOwnControls(this);

    // The setups run last because they work on finished controls, such as Command12 and Command3,
    // which buildToolbar leaves unconnected. A setup registered after this loop does not reach
    // this window.
    for (const Setup& s : setups())
        s(*this);
}

MDIForm1::~MDIForm1()
{
    // Cleared only when it still points here: if a second window has been made since, the entry
    // belongs to that one and must stay.
    if (current() == this)
        current() = nullptr;
}

// Draws the whole set once and hands it out by position: image i goes to control i of toolbar()
// and of sideBar(). Both lists must therefore keep the drawing order and be no longer than the 13
// images in each array.
void MDIForm1::takePictures()
{
    const FramePictures images = FramePictures::draw();
    // Every window of the program carries the logo, not only this one and
    // the windows it owns.
    QIcon logo;
    // One icon holds all three sizes, so that Qt can pick the one that fits each place where it is
    // shown.
    for (const QImage& image : images.logo)
        logo.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(logo);
    setWindowIcon(logo);
    const QList<QToolButton*> buttons = toolbar();
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setIcon(QIcon(QPixmap::fromImage(images.toolbar[i])));
    const QList<PictureBox*> pictures = sideBar();
    for (int i = 0; i < pictures.size(); ++i)
        pictures[i]->setPicture(QPixmap::fromImage(images.sideBar[i]));
}

MDIForm1* MDIForm1::instance() { return current(); }

// The constant result lets a call initialise a static variable, and so register before the window
// is built. Setups run in the order in which they were added.
bool MDIForm1::registerSetup(Setup setup)
{
    setups().append(std::move(setup));
    return true;
}

MDIForm1* MDIForm1::startProgram()
{
    startup::applyApplicationSettings();
    QApplication::setApplicationName(kApp);
    auto* w = new MDIForm1;
    // Queued, so that quit runs from the event loop after shutDown and the close event have
    // returned, not from inside them.
    QObject::connect(w, &MDIForm1::programEnded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // Set before the window is shown, so that it comes up maximised at once and not first at its
    // design size.
    w->setWindowState(Qt::WindowMaximized);
    // The load first (the placement, the start-up tips window), then the
    // frame shows itself.
    w->load();
    w->show();
    return w;
}

void MDIForm1::load()
{
    // Each step runs even when an earlier one failed. The window is maximised,
    // so the stored placement cannot move or size it.
    storedPlacement.left = readTwips(QStringLiteral("MainLeft"), QStringLiteral("1000"));
    storedPlacement.top = readTwips(QStringLiteral("MainTop"), QStringLiteral("1000"));
    storedPlacement.width = readTwips(QStringLiteral("MainWidth"), QStringLiteral("6500"));
    storedPlacement.height = readTwips(QStringLiteral("MainHeight"), QStringLiteral("6500"));
    // The start-up tips window, which closes itself when its option is off.
    Forms::show(QStringLiteral("frmTip1"));
}

// Top to bottom as on the screen, the same order as the entries in buildSideBar and the images in
// FramePictures; the numbers in the names do not follow it. Captions and pictures are matched by
// index, so a picture moved in one place must be moved in all of them.
QList<PictureBox*> MDIForm1::sideBar() const
{
    return {Picture8, Picture3, Picture6, Picture11, Picture12, Picture5, Picture9,
            Picture7, Picture2, Picture4, Picture14, Picture10, Picture13};
}

// Left to right, in step with the table in buildToolbar and with FramePictures::toolbar, because
// takePictures gives icon i to button i.
QList<QToolButton*> MDIForm1::toolbar() const
{
    return {Command2, Command1, Command4, Command5, Command7, Command8, Command12,
            Command14, Command13, Command15, Command3, Command6, Command10};
}

void MDIForm1::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Makes a slot that holds its own copy of the form's name, since it runs long after this
    // function has returned.
    auto show = [](const QString& name) { return [name] { Forms::show(name); }; };
    // Adds one command to a menu. The slot may be a lambda or a member function of this window,
    // which is why its type is left open; with the window as the context, the connection ends when
    // the window does.
    auto item = [this](QMenu* menu, const QString& object, const QString& caption, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(object);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpSearch = item(mnuHelp, QStringLiteral("mnuHelpSearch"), QStringLiteral("&Help File"), show(QStringLiteral("FrmHelp2")));
    mnuHelpSearch->setShortcut(QKeySequence(Qt::Key_F1));
    mnufilesupport = item(mnuHelp, QStringLiteral("mnufilesupport"), QStringLiteral("&Technical_Support"), [] { SupportMail(); });
    mnufilesupport->setShortcut(QKeySequence(Qt::Key_F2));
    mnuHelpBar1 = mnuHelp->addSeparator();
    // Unlike the other forms in these menus, this one is opened with showModal.
    mnuHelpAbout = item(mnuHelp, QStringLiteral("mnuHelpAbout"), QStringLiteral("&Varnholt"),
                        [] { Forms::showModal(QStringLiteral("frmAbout")); });

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOrderEntry = item(mnuFile, QStringLiteral("mnuOrderEntry"), QStringLiteral("&Order Entry"), show(QStringLiteral("Customers")));
    mnuFileSuppliers = item(mnuFile, QStringLiteral("mnuFileSuppliers"), QStringLiteral("&Suppliers"), show(QStringLiteral("frmSuppliers")));
    mnuFileAddCategories =
        item(mnuFile, QStringLiteral("mnuFileAddCategories"), QStringLiteral("&AddCategories"), show(QStringLiteral("Form5")));
    mnuFileBar1 = mnuFile->addSeparator();
    mnuFileAddProducts = item(mnuFile, QStringLiteral("mnuFileAddProducts"), QStringLiteral("&AddProducts"), show(QStringLiteral("Products")));
    mnuFileInvoiceCustomers =
        item(mnuFile, QStringLiteral("mnuFileInvoiceCustomers"), QStringLiteral("Invoice_Customers"), show(QStringLiteral("FrmReceive")));
    mnuFileEmployees = item(mnuFile, QStringLiteral("mnuFileEmployees"), QStringLiteral("Employees"), show(QStringLiteral("frmEmployee")));
    mnuFileassets = item(mnuFile, QStringLiteral("mnuFileassets"), QStringLiteral("Inventory_and _Assets"), show(QStringLiteral("FrmInventory")));
    mnuFileschedules = item(mnuFile, QStringLiteral("mnuFileschedules"), QStringLiteral("Schedules"), show(QStringLiteral("EmpSched")));
    mnufilepayables = item(mnuFile, QStringLiteral("mnufilepayables"), QStringLiteral("Payables"), show(QStringLiteral("Frmpayables")));
    mnubusinessledger =
        item(mnuFile, QStringLiteral("mnubusinessledger"), QStringLiteral("BusinessLedger"), show(QStringLiteral("BusinessLedger")));
    mnufilereceivables = item(mnuFile, QStringLiteral("mnufilereceivables"), QStringLiteral("Receivables"), show(QStringLiteral("FrmReceive")));
    mnuFilePayroll = item(mnuFile, QStringLiteral("mnuFilePayroll"), QStringLiteral("Payroll"), show(QStringLiteral("frmPayroll")));
    // Goes through close() and so through closeEvent, which leads to the full shutDown.
    mnuFileExit = item(mnuFile, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"), [this] { close(); });

    mnuWindow = bar->addMenu(QStringLiteral("&Window"));
    mnuWindow->setObjectName(QStringLiteral("mnuWindow"));
    mnuWindowCascade = item(mnuWindow, QStringLiteral("mnuWindowCascade"), QStringLiteral("&Cascade"), &MDIForm1::mnuWindowCascade_Click);
    mnuWindowTileHorizontal = item(mnuWindow, QStringLiteral("mnuWindowTileHorizontal"), QStringLiteral("Tile &Horizontal"),
                                   &MDIForm1::mnuWindowTileHorizontal_Click);
    mnuWindowTileVertical = item(mnuWindow, QStringLiteral("mnuWindowTileVertical"), QStringLiteral("Tile &Vertical"),
                                 &MDIForm1::mnuWindowTileVertical_Click);
    mnuWindowBar = mnuWindow->addSeparator();
    // The line stands under the tiling commands even when no window is listed
    // after it (Qt would drop a separator that ends a menu).
    mnuWindow->setSeparatorsCollapsible(false);
    // The list is made afresh each time the menu opens, so nothing has to keep track of child
    // windows as they open, close or change their titles.
    connect(mnuWindow, &QMenu::aboutToShow, this, &MDIForm1::refreshWindowList);

    mnuView = bar->addMenu(QStringLiteral("&Documents"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
}

void MDIForm1::buildToolbar()
{
    Toolbar1->setAutoFillBackground(true);
    QPalette pal = Toolbar1->palette();
    pal.setColor(QPalette::Window, vbColour(0x00C0C0C0));
    Toolbar1->setPalette(pal);

    struct Button {
        QToolButton** member;
        const char* name;
        QString tooltip;
    };
    // Only the host goes into the tooltip; when the address yields none, the table below falls
    // back to a general wording.
    const QString site = QUrl(InstallationSettings::read().webSiteAddress).host();
    // The order of the rows is the order on the screen, and i counts them for both place and
    // colour. A button inserted here shifts those after it, and toolbar() has to be changed to
    // match.
    const Button buttons[] = {
        {&Command2, "Command2", QStringLiteral("Calculator")},
        {&Command1, "Command1", QStringLiteral("Orders Shipped")},
        {&Command4, "Command4", QStringLiteral("Help !")},
        {&Command5, "Command5", QStringLiteral("Create Reports")},
        {&Command7, "Command7", QStringLiteral("Back Up Database to folder")},
        {&Command8, "Command8", QStringLiteral("Receivables ")},
        {&Command12, "Command12", QStringLiteral("Folders")},
        {&Command14, "Command14", QStringLiteral("Databases")},
        {&Command13, "Command13", site.isEmpty() ? QStringLiteral("Our web site") : QStringLiteral("Visit ") + site},
        {&Command15, "Command15", QStringLiteral("Send E-mail")},
        {&Command3, "Command3", QStringLiteral("Print")},
        {&Command6, "Command6", QStringLiteral("Help!")},
        {&Command10, "Command10", QStringLiteral("Close Program")},
    };
    int i = 0;
    for (const Button& b : buttons) {
        auto* btn = new QToolButton(Toolbar1);
        btn->setObjectName(QString::fromLatin1(b.name));
        btn->setToolTip(b.tooltip);
        btn->setIconSize(QSize(FramePictures::toolbarIconSize(), FramePictures::toolbarIconSize()));
        btn->setFixedSize(tw(615), tw(550));
        // Buttons are 615 twips wide and start 720 apart, which leaves gaps of 105: the first
        // stands at 120, the last at 120 + 720 * 12 = 8760. Half of the height left over in the
        // toolbar goes above each button.
        btn->move(tw(120 + 720 * i), (tw(630) - tw(550)) / 2);
        btn->setCursor(Qt::PointingHandCursor);
        btn->setFocusPolicy(Qt::NoFocus);
        QPalette bp = btn->palette();
        // The first five buttons, Command2 to Command7 in table order, get a lighter face than the
        // eight after them.
        bp.setColor(QPalette::Button, i < 5 ? vbColour(0x00A5A5A5) : vbColour(0x00808080));
        btn->setPalette(bp);
        btn->setAutoFillBackground(true);
        *b.member = btn;
        ++i;
    }
    // Two tooltips a character apart ("Help !", "Help!") open two windows:
    // the reader names each by what it opens.
    Command4->setAccessibleName(QStringLiteral("Help File"));
    Command6->setAccessibleName(QStringLiteral("Quick Tips"));
    auto show = [](const QString& name) { return [name] { Forms::show(name); }; };
    connect(Command2, &QToolButton::clicked, this, show(QStringLiteral("Calculator")));
    connect(Command1, &QToolButton::clicked, this, show(QStringLiteral("Form6")));
    connect(Command4, &QToolButton::clicked, this, show(QStringLiteral("FrmHelp2")));
    connect(Command5, &QToolButton::clicked, this, show(QStringLiteral("Form4")));
    connect(Command7, &QToolButton::clicked, this, [] { BackupDatabase(); });
    connect(Command8, &QToolButton::clicked, this, show(QStringLiteral("FrmReceive")));
    // Command12 ("Folders") and Command3 ("Print") belong to the document
    // commands, which connect them through registerSetup.
    connect(Command14, &QToolButton::clicked, this, show(QStringLiteral("Frmdatabases")));
    connect(Command13, &QToolButton::clicked, this, [] { OpenWebSite(); });
    connect(Command15, &QToolButton::clicked, this, [] { NewMail(); });
    connect(Command6, &QToolButton::clicked, this, show(QStringLiteral("frmTip2")));
    connect(Command10, &QToolButton::clicked, this, [] { CloseProgram(); });
}

void MDIForm1::buildSideBar()
{
    Picture1->setAutoFillBackground(true);
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, vbColour(0x00A5A5A5));
    Picture1->setPalette(pal);

    // The tops are in twips. The rows must stay sorted from top to bottom, because the last one
    // sets the bar's minimum height: 6920 twips turned into pixels, plus the height of one
    // picture.
    struct Entry {
        PictureBox** member;
        const char* name;
        int top;
    };
    // The pictures (with their captions) are drawn by FrameImages.
    const Entry entries[] = {
        {&Picture8, "Picture8", 0},       {&Picture3, "Picture3", 480},     {&Picture6, "Picture6", 1080},
        {&Picture11, "Picture11", 1680},  {&Picture12, "Picture12", 2280},  {&Picture5, "Picture5", 2880},
        {&Picture9, "Picture9", 3480},    {&Picture7, "Picture7", 4080},    {&Picture2, "Picture2", 4680},
        {&Picture4, "Picture4", 5280},    {&Picture14, "Picture14", 5880},  {&Picture10, "Picture10", 6360},
        {&Picture13, "Picture13", 6920},
    };
    const QSize size = FramePictures::sideBarSize();
    for (const Entry& e : entries) {
        auto* pic = new PictureBox(Picture1);
        pic->setObjectName(QString::fromLatin1(e.name));
        pic->setFixedSize(size);
        pic->move(4, tw(e.top));
        // All but the logo act on a click.
        if (e.member != &Picture8)
            pic->setCursor(Qt::PointingHandCursor);
        *e.member = pic;
    }
    // A frame too short to show the whole bar scrolls it.
    Picture1->setMinimumHeight(tw(entries[std::size(entries) - 1].top) + size.height());
    // findChild looks for the object names set in the loop above, so the areas can be connected
    // only once the pictures exist.
    for (const SideBarArea& a : sideBarAreas()) {
        auto* pic = Picture1->findChild<PictureBox*>(a.picture);
        // The slot keeps a copy of the area, so it does not depend on the list after the loop has
        // ended.
        const SideBarArea area = a;
        connect(pic, &PictureBox::clicked, this, [area] { SwitchModule(area); });
    }
    // These three call their actions directly and do not go through SwitchModule.
    connect(Picture11, &PictureBox::clicked, this, [] { Forms::show(QStringLiteral("frmShippers")); });
    connect(Picture10, &PictureBox::clicked, this, [] { CloseAllButMain(); });
    connect(Picture13, &PictureBox::clicked, this, [] { CloseEverything(); });
}

// Throws away the window entries of the previous opening and adds one for each visible child.
// m_windowList holds just these added entries, so the fixed commands and the separator are left
// alone.
void MDIForm1::refreshWindowList()
{
    for (QAction* a : m_windowList) {
        mnuWindow->removeAction(a);
        // The action leaves the menu at once, but its deletion waits for the event loop, so that
        // an action still delivering its signal is not destroyed under it.
        a->deleteLater();
    }
    m_windowList.clear();
    QMdiSubWindow* active = m_area->activeSubWindow();
    int n = 0;
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        // Hidden children are skipped before the count goes up, so the numbers in the menu run
        // without gaps.
        if (!sub->isVisible())
            continue;
        ++n;
        // The title comes from the form inside; the frame's own title serves only when it holds no
        // widget.
        const QString title = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
        // The first nine entries get their digit as access key: a third window titled Payroll
        // shows as 3 Payroll and answers to the key 3. From the tenth on the title stands alone.
        // The title is filled in last, so that a percent sign in it is not taken for a
        // placeholder.
        QAction* a = mnuWindow->addAction(n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(title) : title);
        a->setCheckable(true);
        a->setChecked(sub == active);
        QPointer<QMdiSubWindow> target(sub);
        // The child may be gone by the time its entry is chosen, hence the guarded pointer and the
        // test. A minimised child is restored before it is made active.
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) {
                if (target->isMinimized())
                    target->showNormal();
                m_area->setActiveSubWindow(target);
            }
        });
        m_windowList << a;
    }
    // The separator is the line's own height: ending the menu, it would lie on
    // the menu's lower border and not be seen. With no window listed after it,
    // the menu keeps a strip of its ground below it.
    mnuWindow->setContentsMargins(0, 0, 0, n == 0 ? kLineClearance : 0);
}

namespace {
// The child windows an arrangement moves: shown and not minimised, the active
// one first, then down the stacking order.
QList<QMdiSubWindow*> arrangeable(QMdiArea* area)
{
    QList<QMdiSubWindow*> list;
    // StackingOrder lists the children from the bottom up, so walking it backwards yields the
    // topmost one first.
    const auto stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized())
            list << *it;
    return list;
}

// Shares the area's viewport out evenly among the arrangeable children, in the order arrangeable
// gives, so the active one gets the first place. The orientation is the direction in which the
// windows follow one another. With no such child nothing happens, which also keeps n from being 0
// in the divisions.
void tile(QMdiArea* area, Qt::Orientation orientation)
{
    const QList<QMdiSubWindow*> wins = arrangeable(area);
    if (wins.isEmpty())
        return;
    const QRect r = area->viewport()->rect();
    const int n = int(wins.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = wins[i];
        // A maximised child goes back to normal first, so that the geometry set below applies to
        // it as a normal window.
        if (sub->isMaximized())
            sub->showNormal();
        if (orientation == Qt::Vertical) { // one above another, full width
            // Both edges are worked out from the whole height, not by adding up a rounded share,
            // so each window ends where the next begins and no strip is left over: 500 pixels for
            // three windows give the edges 0, 166, 333 and 500, thus heights of 166, 167 and 167.
            const int y0 = r.top() + r.height() * i / n;
            const int y1 = r.top() + r.height() * (i + 1) / n;
            sub->setGeometry(r.left(), y0, r.width(), y1 - y0);
        } else { // side by side, full height
            const int x0 = r.left() + r.width() * i / n;
            const int x1 = r.left() + r.width() * (i + 1) / n;
            sub->setGeometry(x0, r.top(), x1 - x0, r.height());
        }
    }
}
} // namespace

void MDIForm1::mnuWindowCascade_Click() { m_area->cascadeSubWindows(); }

// Tiling horizontally means wide windows one above another, so the direction in which they follow
// each other is vertical; the command below is the reverse.
void MDIForm1::mnuWindowTileHorizontal_Click() { tile(m_area, Qt::Vertical); }

void MDIForm1::mnuWindowTileVertical_Click() { tile(m_area, Qt::Horizontal); }

void MDIForm1::closeEvent(QCloseEvent* e)
{
    // Nothing can cancel the main window's unload.
    e->accept();
    // shutDown closes other windows, and a close that reaches this one meanwhile or afterwards is
    // accepted but must not start the steps again.
    if (!m_ended)
        shutDown();
}

void MDIForm1::shutDown()
{
    // Set before the first window is closed, so that a closeEvent arriving during the steps below
    // already finds it true.
    m_ended = true;
    // 1. The child windows first, each running its own unload.
    CloseChildWindows();
    // 2. The placement, unless minimised (a maximised window writes its
    //    maximised rectangle).
    if (!isMinimized()) {
        // The outer rectangle, title bar and borders included, taken while the window has not yet
        // been hidden.
        const QRect g = frameGeometry();
        // Written in twips, the unit in which load reads the same keys at the next start.
        SaveSetting(kApp, kSettings, QStringLiteral("MainLeft"), QString::number(toTwips(g.x())));
        SaveSetting(kApp, kSettings, QStringLiteral("MainTop"), QString::number(toTwips(g.y())));
        SaveSetting(kApp, kSettings, QStringLiteral("MainWidth"), QString::number(toTwips(g.width())));
        SaveSetting(kApp, kSettings, QStringLiteral("MainHeight"), QString::number(toTwips(g.height())));
    }
    // 3. Every other window still loaded, hidden ones too, including windows
    //    that another window's unload loads again.
    CloseFormsExcept(staticFormName());
    // Hidden only after the other forms have been dealt with. The object itself must live on,
    // since it still has to emit the signal below.
    hide();
    // 4. The program ends.
    emit programEnded();
}

} // namespace vh::app
