#pragma once
#include <QAbstractButton>
#include <QMainWindow>
#include <QPixmap>
#include <QScrollArea>

#include <functional>
#include <optional>

class QAction;
class QMdiArea;
class QMenu;
class QToolButton;

namespace vh::app {

// A side-bar picture: an image that acts on a click (no caption, no tooltip).
class PictureBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& pm);
    QPixmap picture() const { return m_picture; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_picture;
};

// The side bar's scroll area: the bar at its full height, scrolled up and
// down where the frame is too short to show it whole, the area widened by its
// scroll bar while that shows (the bar keeps its width).
class SideBarScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit SideBarScroll(QWidget* bar, QWidget* parent = nullptr);

private:
    void fitWidth();
};

// The main window: the program's frame. Child windows of the business areas
// open in its client area; the side bar, the toolbar and the menus open them.
// The program ends when, and only when, this window unloads.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    static QString staticFormName() { return QStringLiteral("MDIForm1"); }

    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The main window while it exists (there is one for the life of the program).
    static MDIForm1* instance();

    // Program start: creates the main window maximised, runs its load and
    // shows it; the process ends (QApplication::quit) when it unloads.
    static MDIForm1* startProgram();

    // Other parts of the shell add their menu items and toolbar wiring here:
    // every function registered runs at the end of each main window's
    // construction, in registration order (register from a static initialiser).
    using Setup = std::function<void(MDIForm1&)>;
    static bool registerSetup(Setup setup);

    // The load: reads the stored placement (which cannot move the maximised
    // window) and shows the start-up tips window.
    void load();

    QMdiArea* area() const { return m_area; }

    // The placement read at start, in twips; a value that was not a number is empty.
    struct Placement {
        std::optional<int> left, top, width, height;
    };
    Placement storedPlacement;

    // A whole number used to caption new documents.
    int documentCounter = 0;

    // ---- menus, in the menu bar's order --------------------------------
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpSearch = nullptr;   // "&Help File" F1
    QAction* mnufilesupport = nullptr;  // "&Technical_Support" F2
    QAction* mnuHelpBar1 = nullptr;
    QAction* mnuHelpAbout = nullptr;    // "&Varnholt"

    QMenu* mnuFile = nullptr;
    QAction* mnuOrderEntry = nullptr;
    QAction* mnuFileSuppliers = nullptr;
    QAction* mnuFileAddCategories = nullptr;
    QAction* mnuFileBar1 = nullptr;
    QAction* mnuFileAddProducts = nullptr;
    QAction* mnuFileInvoiceCustomers = nullptr;
    QAction* mnuFileEmployees = nullptr;
    QAction* mnuFileassets = nullptr;
    QAction* mnuFileschedules = nullptr;
    QAction* mnufilepayables = nullptr;
    QAction* mnubusinessledger = nullptr;
    QAction* mnufilereceivables = nullptr;
    QAction* mnuFilePayroll = nullptr;
    QAction* mnuFileExit = nullptr;

    // "&Window": "&New Window" belongs before mnuWindowCascade (insertAction).
    QMenu* mnuWindow = nullptr;
    QAction* mnuWindowCascade = nullptr;
    QAction* mnuWindowTileHorizontal = nullptr;
    QAction* mnuWindowTileVertical = nullptr;
    QAction* mnuWindowBar = nullptr;    // the window list follows it

    QMenu* mnuView = nullptr;           // "&Documents", filled by the document commands

    // ---- side bar, top to bottom ----------------------------------------
    QWidget* Picture1 = nullptr;        // the bar itself
    SideBarScroll* sideBarScroll = nullptr; // scrolls it where the frame is too short
    PictureBox* Picture8 = nullptr;     // logo
    PictureBox* Picture3 = nullptr;
    PictureBox* Picture6 = nullptr;
    PictureBox* Picture11 = nullptr;
    PictureBox* Picture12 = nullptr;
    PictureBox* Picture5 = nullptr;
    PictureBox* Picture9 = nullptr;
    PictureBox* Picture7 = nullptr;
    PictureBox* Picture2 = nullptr;
    PictureBox* Picture4 = nullptr;
    PictureBox* Picture14 = nullptr;
    PictureBox* Picture10 = nullptr;    // close every window but this one
    PictureBox* Picture13 = nullptr;    // close everything and end
    QList<PictureBox*> sideBar() const;

    // ---- toolbar, left to right -----------------------------------------
    QWidget* Toolbar1 = nullptr;
    QToolButton* Command2 = nullptr;    // "Calculator"
    QToolButton* Command1 = nullptr;    // "Orders Shipped"
    QToolButton* Command4 = nullptr;    // "Help !"
    QToolButton* Command5 = nullptr;    // "Create Reports"
    QToolButton* Command7 = nullptr;    // "Back Up Database to folder"
    QToolButton* Command8 = nullptr;    // "Receivables "
    QToolButton* Command12 = nullptr;   // "Folders": wired by the document commands
    QToolButton* Command14 = nullptr;   // "Databases"
    QToolButton* Command13 = nullptr;   // the web site
    QToolButton* Command15 = nullptr;   // "Send E-mail"
    QToolButton* Command3 = nullptr;    // "Print": wired by the document commands
    QToolButton* Command6 = nullptr;    // "Help!"
    QToolButton* Command10 = nullptr;   // "Close Program"
    QList<QToolButton*> toolbar() const;

    // The window list entries of the Window menu (rebuilt when it opens).
    void refreshWindowList();

public slots:
    void mnuWindowCascade_Click();
    void mnuWindowTileHorizontal_Click();
    void mnuWindowTileVertical_Click();

signals:
    // The main window has unloaded: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildSideBar();
    // The toolbar's and side bar's pictures and the window's icon, as the
    // build drew them.
    void takePictures();
    void shutDown();

    QMdiArea* m_area;
    bool m_ended = false;
    QList<QAction*> m_windowList;
};

} // namespace vh::app
