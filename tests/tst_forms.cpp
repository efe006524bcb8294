#include "common/forms/Fonts.h"
#include "common/forms/Form.h"
#include "common/forms/Icons.h"
#include "common/forms/ProgramStyle.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace vh;

namespace {
class Probe : public Form {
    VH_FORM(Probe)
public:
    int loads = 0;
    static inline int unloads = 0;

protected:
    void onLoad() override { ++loads; }
    void onUnload() override { ++unloads; }
};
VH_REGISTER_FORM(Probe);

// A window whose unload loads another window again.
class Reloader : public Form {
    VH_FORM(Reloader)
protected:
    void onUnload() override { Forms::load(QStringLiteral("Probe")); }
};
VH_REGISTER_FORM(Reloader);

// A window that asks to open in the middle of the screen.
class OnScreen : public Form {
    VH_FORM(OnScreen)
public:
    OnScreen() { setFirstPlace(FirstPlace::OnScreen); }
};
VH_REGISTER_FORM(OnScreen);

// A shown main window whose client area is the registry's.
struct MainWindow {
    QWidget widget;
    MainWindow()
    {
        auto* area = new QMdiArea(&widget);
        widget.setGeometry(100, 80, 800, 600);
        widget.show();
        Forms::setMdiArea(area);
    }
    ~MainWindow() { Forms::setMdiArea(nullptr); }
};

class Child : public Form {
    VH_FORM(Child)
public:
    bool isMdiChild() const override { return true; }
};
VH_REGISTER_FORM(Child);

// A child window that counts its activations, opened maximised or not.
class CountedChild : public Form {
    VH_FORM(CountedChild)
public:
    static inline bool maximised = false;
    static inline bool fromAnyWindow = false;
    int activations = 0;
    bool isMdiChild() const override { return true; }

protected:
    void onLoad() override
    {
        setActivatesFromAnyWindow(fromAnyWindow);
        if (maximised && subWindow())
            subWindow()->setWindowState(Qt::WindowMaximized);
    }
    void onActivate() override { ++activations; }
};
VH_REGISTER_FORM(CountedChild);

// A top-level window that counts its activations.
class CountedWindow : public Form {
    VH_FORM(CountedWindow)
public:
    int activations = 0;

protected:
    void onActivate() override { ++activations; }
};
VH_REGISTER_FORM(CountedWindow);

// A message box over the active window, answered with its OK once it is up.
void answerBoxOverActiveWindow()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Box"), QStringLiteral("Said."), QMessageBox::Ok,
                    QApplication::activeWindow());
    QTimer::singleShot(0, &box, [&box] {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.button(QMessageBox::Ok)->click();
    });
    box.exec();
}

// A modal window over the active window, closed once it is up.
void closeModalWindowOverActiveWindow()
{
    Probe& modal = Forms::get<Probe>();
    QTimer::singleShot(0, &modal, [&modal] {
        QVERIFY(QTest::qWaitForWindowActive(&modal));
        Forms::unload(&modal);
    });
    Forms::showModal(&modal);
    test::settle();
}

// A window with captions at their designed sizes, some too narrow for their
// text, the text set in the load as well as in the construction.
class Captions : public Form {
    VH_FORM(Captions)
public:
    QString text = QStringLiteral("SalesTaxCountyPercentRate:");
    QLabel* shortOne = caption<QLabel>(260, 120, QStringLiteral("Tax:")); // another text in the same font and box as narrow
    QLabel* narrow = caption<QLabel>(10, 120);
    QLabel* roomy = caption<QLabel>(40, 400);
    QLabel* wrapped = caption<QLabel>(70, 100, 60, 300);       // its lines fit
    QLabel* wrappedTight = caption<QLabel>(130, 100, 24, 300); // three lines' text, one line's room
    QPushButton* button = caption<QPushButton>(100, 130);
    QCheckBox* check = caption<QCheckBox>(130, 120);
    QLabel* setInLoad = caption<QLabel>(160, 120);
    QLabel* tooLong = caption<QLabel>(190, 20);
    QLabel* laidOut = new QLabel(text);
    // Designed at 7 points, two words too wide for one line of a button two lines high.
    QPushButton* twoLines = caption<QPushButton>(300, 54, QStringLiteral("Find Shipped"), 33);
    // Two words too wide for one line of a label two lines high.
    QLabel* twoLinesLabel = caption<QLabel>(340, 50, QStringLiteral("Tendered Amount:"), 34);
    // Words too many for a word-wrapped label even at 7 points.
    QLabel* wrappedCut = caption<QLabel>(380, 100, 16, 300);
    Captions()
    {
        setFont(boldFont(8.25));
        for (QLabel* l : {wrapped, wrappedTight, wrappedCut}) {
            l->setText(QStringLiteral("Sales Tax County Percent for the year:"));
            l->setWordWrap(true);
        }
        setInLoad->setText(QString());
        tooLong->setText(text + text);
        twoLines->setFont(boldFont(7));
        auto* box = new QWidget(this);
        box->setGeometry(0, 220, 40, 30);
        (new QHBoxLayout(box))->addWidget(laidOut);
    }

protected:
    void onLoad() override { setInLoad->setText(text); }

private:
    template <typename T>
    T* caption(int top, int width, const QString& caption, int height = 24)
    {
        auto* w = new T(caption, this);
        w->setGeometry(4, top, width, height);
        return w;
    }
    template <typename T>
    T* caption(int top, int width, int height = 24, int left = 4)
    {
        auto* w = new T(text, this);
        w->setGeometry(left, top, width, height);
        return w;
    }
};
VH_REGISTER_FORM(Captions);
} // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void getLoadsOnceHidden()
    {
        test::TestEnv env;
        Probe& a = Forms::get<Probe>();
        Probe& b = Forms::get<Probe>();
        QCOMPARE(&a, &b);
        QCOMPARE(a.loads, 1);
        QVERIFY(!a.isVisible());
        QCOMPARE(Forms::loadedNames(), QStringList{"Probe"});
    }
    void unloadByNameAndUnknownNames()
    {
        test::TestEnv env;
        Probe::unloads = 0;
        Forms::get<Probe>();
        Forms::unload(QStringLiteral("Probe"));
        Forms::unload(QStringLiteral("NotBuiltYet"));
        Forms::unload(QStringLiteral("Probe"));
        QCOMPARE(Probe::unloads, 1);
        QVERIFY(!Forms::isLoaded(QStringLiteral("Probe")));
        QVERIFY(Forms::show(QStringLiteral("NotBuiltYet")) == nullptr);
        // Loading again makes a fresh instance.
        test::settle();
        QCOMPARE(Forms::get<Probe>().loads, 1);
    }
    void unloadThatLoadsAnotherIsSeenByALaterPass()
    {
        test::TestEnv env;
        Forms::load(QStringLiteral("Reloader"));
        Forms::unload(QStringLiteral("Reloader"));
        QCOMPARE(Forms::loadedNames(), QStringList{"Probe"});
    }
    void mdiChildrenLiveInTheArea()
    {
        test::TestEnv env;
        QMdiArea area;
        Forms::setMdiArea(&area);
        Form* c = Forms::show(QStringLiteral("Child"));
        QVERIFY(c->subWindow());
        QCOMPARE(area.subWindowList().size(), 1);
        Forms::unload(c);
        test::settle();
        QCOMPARE(area.subWindowList().size(), 0);
        Forms::setMdiArea(nullptr);
    }
    // A child window is activated once as it is first shown, also one that
    // opens maximised, which the client area makes active while it loads.
    void childIsActivatedWhenFirstShown_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("restored") << false;
        QTest::newRow("maximised") << true;
    }
    void childIsActivatedWhenFirstShown()
    {
        QFETCH(bool, maximised);
        test::TestEnv env;
        MainWindow frame;
        frame.widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame.widget));
        CountedChild::maximised = maximised;
        auto& c = Forms::show<CountedChild>();
        test::settle();
        QCOMPARE(c.subWindow()->isMaximized(), maximised);
        QCOMPARE(c.activations, 1);
    }
    // A window's activation runs as it first shows and whenever the person
    // comes to it from another window of the program: for a child window,
    // from another child window. A message box or a modal window closed over
    // it gives it the focus back without running it again; so does a
    // separate top-level window for a child window, unless the child window
    // activates coming from any window of the program.
    void activationRunsComingFromAnotherWindow_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<bool>("fromAnyWindow");
        QTest::addColumn<QString>("away");
        QTest::addColumn<int>("more");
        QTest::newRow("window, message box") << false << false << "message box" << 0;
        QTest::newRow("window, modal window") << false << false << "modal window" << 0;
        QTest::newRow("window, another window") << false << false << "another window" << 1;
        QTest::newRow("window, main window") << false << false << "main window" << 1;
        QTest::newRow("child, message box") << true << false << "message box" << 0;
        QTest::newRow("child, modal window") << true << false << "modal window" << 0;
        QTest::newRow("child, another child") << true << false << "another child" << 1;
        QTest::newRow("child, another window") << true << false << "another window" << 0;
        QTest::newRow("child from any window, message box") << true << true << "message box" << 0;
        QTest::newRow("child from any window, modal window") << true << true << "modal window" << 0;
        QTest::newRow("child from any window, another child") << true << true << "another child" << 1;
        QTest::newRow("child from any window, another window") << true << true << "another window" << 1;
    }
    void activationRunsComingFromAnotherWindow()
    {
        QFETCH(bool, child);
        QFETCH(bool, fromAnyWindow);
        QFETCH(QString, away);
        QFETCH(int, more);
        test::TestEnv env;
        MainWindow frame;
        test::activate(&frame.widget);
        CountedChild::maximised = false;
        CountedChild::fromAnyWindow = fromAnyWindow;
        const auto anyWindowBack = qScopeGuard([] { CountedChild::fromAnyWindow = false; });
        Form* f = child ? static_cast<Form*>(&Forms::show<CountedChild>()) : &Forms::show<CountedWindow>();
        const auto activations = [f, child] {
            return child ? static_cast<CountedChild*>(f)->activations : static_cast<CountedWindow*>(f)->activations;
        };
        test::activate(f);
        QCOMPARE(activations(), 1);
        // Away and back, twice.
        for (int round = 1; round <= 2; ++round) {
            if (away == "message box") {
                answerBoxOverActiveWindow();
            } else if (away == "modal window") {
                closeModalWindowOverActiveWindow();
            } else if (away == "another window") {
                test::activate(&Forms::show<OnScreen>());
            } else if (away == "main window") {
                test::activate(&frame.widget);
            } else if (away == "another child") {
                Forms::show<Child>();
                test::settle();
            }
            if (away == "another child")
                Forms::showForm(f);
            test::activate(f);
            QVERIFY(f->window()->isActiveWindow());
            QCOMPARE(activations(), 1 + round * more);
        }
    }
    // A modal window stays modal while minimised and after it comes back:
    // showing it modally ends only when it is closed. (A window without a
    // minimise box comes back at once; one with the box stays minimised.)
    void aMinimisedModalWindowStaysModalUntilClosed_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("fixed dialog") << true;
        QTest::newRow("with a minimise box") << false;
    }
    void aMinimisedModalWindowStaysModalUntilClosed()
    {
        QFETCH(bool, fixed);
        test::TestEnv env;
        MainWindow frame;
        Probe& p = Forms::get<Probe>();
        if (fixed)
            setFixedDialogFlags(&p);
        bool minimised = false;
        bool modal = false;
        bool closed = false;
        QTimer::singleShot(0, &p, [&p, &minimised, &modal, &closed] {
            p.windowHandle()->setWindowStates(Qt::WindowMinimized); // as the window manager does
            test::settle();
            test::settle();
            minimised = p.isMinimized();
            modal = QApplication::activeModalWidget() == &p;
            QTimer::singleShot(0, &p, [&p, &closed] {
                closed = true;
                p.close();
            });
        });
        Forms::showModal(&p);
        QVERIFY2(closed, "showing it modally ended while it was open");
        QVERIFY(!Forms::isLoaded(QStringLiteral("Probe")));
        QCOMPARE(minimised, !fixed);
        QVERIFY(modal);
    }
    void topLevelWindowsOpenOverTheMainWindow_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::newRow("modeless") << false;
        QTest::newRow("modal") << true;
    }
    void topLevelWindowsOpenOverTheMainWindow()
    {
        QFETCH(bool, modal);
        test::TestEnv env;
        MainWindow frame;
        QWidget& main = frame.widget;
        Forms::setModalHook([](Form*) {});
        const auto show = [modal](Form* f) { modal ? Forms::showModal(f) : Forms::showForm(f); };
        Probe& p = Forms::get<Probe>();
        p.resize(200, 100);
        show(&p);
        // (the window frame may shift it by a few pixels)
        QVERIFY((p.geometry().center() - main.geometry().center()).manhattanLength() <= 10);
        // A window placed by its own code stays where it put itself.
        Forms::unload(&p);
        test::settle();
        Probe& q = Forms::get<Probe>();
        q.move(5, 7);
        show(&q);
        QCOMPARE(q.pos(), QPoint(5, 7));
        Forms::setModalHook(nullptr);
    }
    void firstShowCentresOverTheActiveWindowOrOnTheScreen()
    {
        test::TestEnv env;
        MainWindow frame;
        QWidget& main = frame.widget;
        // The owner is the program's active window, not always the main window.
        QWidget other;
        other.setGeometry(500, 400, 300, 200);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        const auto near = [](const QRect& a, QPoint b) { return (a.center() - b).manhattanLength() <= 10; };
        Probe& p = Forms::get<Probe>();
        p.resize(200, 100);
        Forms::showForm(&p);
        QVERIFY(near(p.geometry(), other.geometry().center()));
        // A window that asks for the screen ignores its owner.
        OnScreen& s = Forms::get<OnScreen>();
        s.resize(200, 100);
        Forms::showForm(&s);
        QVERIFY(near(s.geometry(), s.screen()->availableGeometry().center()));
        // With no owner at all, the screen.
        Forms::unload(&p);
        main.hide();
        other.hide();
        test::settle();
        Probe& q = Forms::get<Probe>();
        q.resize(200, 100);
        Forms::showForm(&q);
        QVERIFY(near(q.geometry(), q.screen()->availableGeometry().center()));
    }
    // A caption too wide for its designed box takes a smaller font, down to
    // three quarters of its size and never below 7 points, and so does a
    // wrapped one whose lines are taller than its box; past that it wraps
    // inside its control, and only where that fails it is cut with an
    // ellipsis, its whole text its tooltip and name. One that fits, a wrapped
    // one whose lines fit and one a layout sizes keep theirs.
    void captionsTooWideForTheirBoxesTakeASmallerFont()
    {
        test::TestEnv env;
        auto& w = Forms::get<Captions>();
        const QFont usual = w.font();
        const QChar ellipsis(0x2026);
        QVERIFY(QFontMetrics(usual).horizontalAdvance(w.text) > 130); // wider than the narrow boxes
        // Every caption: never below 7 points, and drawn whole on its lines
        // or cut and read whole.
        for (QWidget* c : w.findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(c);
            auto* button = qobject_cast<QAbstractButton*>(c);
            if ((!label && !button) || c == w.laidOut)
                continue;
            QVERIFY2(c->font().pointSizeF() >= 7, qPrintable(c->objectName()));
            const QString shown = label ? label->text() : button->text();
            if (shown.contains(ellipsis)) {
                QVERIFY(!c->toolTip().isEmpty() && !c->toolTip().contains(ellipsis));
                QCOMPARE(c->accessibleName(), c->toolTip());
            }
        }
        for (QWidget* c : {static_cast<QWidget*>(w.narrow), static_cast<QWidget*>(w.setInLoad)})
            QVERIFY2(c->font().pointSizeF() < usual.pointSizeF(), qPrintable(c->objectName()));
        QVERIFY(w.button->font().pointSizeF() < usual.pointSizeF());
        QVERIFY(w.check->font().pointSizeF() < usual.pointSizeF());
        // A wrapped label whose lines are taller than its box.
        QVERIFY(w.wrappedTight->font().pointSizeF() < usual.pointSizeF());
        const QRect lines = w.wrappedTight->fontMetrics().boundingRect(QRect(0, 0, w.wrappedTight->width(), 1000),
                                                                       Qt::TextWordWrap, w.wrappedTight->text());
        QVERIFY2(lines.height() <= w.wrappedTight->height(), qPrintable(QString::number(lines.height())));
        for (QWidget* c : {static_cast<QWidget*>(w.roomy), static_cast<QWidget*>(w.wrapped),
                           static_cast<QWidget*>(w.laidOut), static_cast<QWidget*>(w.shortOne)})
            QCOMPARE(c->font(), usual);
        // Never below 7 points (three quarters of 8.25 would be smaller), even
        // where that still does not fit: one word is cut, and read whole.
        QCOMPARE(w.tooLong->font().pointSizeF(), 7.0);
        QVERIFY(w.tooLong->text().endsWith(ellipsis));
        QVERIFY(w.tooLong->fontMetrics().horizontalAdvance(w.tooLong->text()) <= w.tooLong->width());
        QCOMPARE(w.tooLong->toolTip(), w.text + w.text);
        QCOMPARE(w.tooLong->accessibleName(), w.text + w.text);
        // Two words wrap inside their control, in the largest font whose lines fit.
        QCOMPARE(w.twoLines->text(), QStringLiteral("Find\nShipped"));
        QCOMPARE(w.twoLines->font().pointSizeF(), 7.0);
        QCOMPARE(w.twoLines->accessibleName(), QString());
        QVERIFY(w.twoLinesLabel->wordWrap());
        QCOMPARE(w.twoLinesLabel->text(), QStringLiteral("Tendered Amount:"));
        QVERIFY(w.twoLinesLabel->font().pointSizeF() >= 7);
        QVERIFY(w.twoLinesLabel->fontMetrics().horizontalAdvance(QStringLiteral("Amount:")) <= w.twoLinesLabel->width());
        // A wrapped label cut after the words that fit.
        QCOMPARE(w.wrappedCut->font().pointSizeF(), 7.0);
        QVERIFY2(w.wrappedCut->text().endsWith(ellipsis), qPrintable(w.wrappedCut->text()));
        QCOMPARE(w.wrappedCut->toolTip(), QStringLiteral("Sales Tax County Percent for the year:"));
        // Opened again, every caption takes the same font and text.
        QList<QFont> fonts;
        QStringList texts;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            fonts.append(c->font());
            texts.append(c->property("text").toString());
        }
        Forms::unload(QStringLiteral("Captions"));
        auto& again = Forms::get<Captions>();
        const QList<QWidget*> children = again.findChildren<QWidget*>();
        QCOMPARE(children.size(), fonts.size());
        for (qsizetype i = 0; i < children.size(); ++i) {
            QVERIFY2(children[i]->font() == fonts[i], qPrintable(children[i]->objectName()));
            QCOMPARE(children[i]->property("text").toString(), texts[i]);
        }
        Forms::unload(QStringLiteral("Captions"));
    }

    // The faces the designs name come out as the installed stand-ins decided
    // for them (the tests see only the fonts the set-up installs).
    void designedFacesHaveTheirStandIns_data()
    {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Verdana") << "Verdana" << "DejaVu Sans";
        QTest::newRow("Arial Narrow") << "Arial Narrow" << "Liberation Sans Narrow";
        QTest::newRow("anything else") << "No Such Face" << "DejaVu Sans";
    }
    void designedFacesHaveTheirStandIns()
    {
        QFETCH(QString, designed);
        QFETCH(QString, installed);
        QFont f(designed);
        f.setPointSizeF(8.25);
        QCOMPARE(QFontInfo(f).family(), installed);
        QCOMPARE(QFontInfo(sansFont(8.25)).family(), QStringLiteral("Liberation Sans"));
    }

    // The program's style keeps each standard icon once made: the same icon
    // as its base style makes, whatever widget asks (in a palette of its own
    // or none); asked with a style option of its own, an icon is made afresh.
    void programStyleKeepsTheStandardIcons()
    {
        test::TestEnv env;
        ProgramStyle program;
        std::unique_ptr<QStyle> base(QStyleFactory::create(program.baseStyle()->name()));
        QVERIFY(base);
        QWidget coloured;
        QPalette p = coloured.palette();
        p.setColor(QPalette::WindowText, Qt::red);
        p.setColor(QPalette::ButtonText, Qt::green);
        p.setColor(QPalette::Window, Qt::blue);
        coloured.setPalette(p);
        QWidget plain;
        int icons = 0;
        for (int i = 0; i < QStyle::NStandardPixmap; ++i) {
            const auto sp = QStyle::StandardPixmap(i);
            const QIcon kept = program.standardIcon(sp, nullptr, &coloured);
            const QIcon made = base->standardIcon(sp, nullptr, &plain);
            QCOMPARE(kept.isNull(), made.isNull());
            QCOMPARE(program.standardIcon(sp, nullptr, nullptr).cacheKey(), kept.cacheKey());
            if (made.isNull())
                continue;
            ++icons;
            QCOMPARE(kept.availableSizes(), made.availableSizes());
            for (int size : {16, 32}) {
                QVERIFY2(kept.pixmap(size).toImage() == made.pixmap(size).toImage(), qPrintable(QString::number(i)));
                QCOMPARE(kept.actualSize(QSize(size, size)), made.actualSize(QSize(size, size)));
            }
            // Drawn as the base style's own icon draws, also for a screen of twice the density.
            QImage drawnKept(40, 40, QImage::Format_ARGB32_Premultiplied), drawnMade = drawnKept;
            drawnKept.fill(Qt::white);
            drawnMade.fill(Qt::white);
            {
                QPainter pk(&drawnKept), pm(&drawnMade);
                kept.paint(&pk, QRect(2, 3, 30, 30));
                made.paint(&pm, QRect(2, 3, 30, 30));
            }
            QVERIFY2(drawnKept == drawnMade, qPrintable(QString::number(i)));
            QVERIFY2(kept.pixmap(QSize(16, 16), 2.0).toImage() == made.pixmap(QSize(16, 16), 2.0).toImage(),
                     qPrintable(QString::number(i)));
        }
        QVERIFY(icons > 40);

        QStyleOption option;
        option.initFrom(&plain);
        const QIcon first = program.standardIcon(QStyle::SP_ArrowLeft, &option, &plain);
        QVERIFY(!first.isNull());
        QVERIFY(program.standardIcon(QStyle::SP_ArrowLeft, &option, &plain).cacheKey() != first.cacheKey());
        QVERIFY(first.pixmap(16).toImage() == base->standardIcon(QStyle::SP_ArrowLeft, &option, &plain).pixmap(16).toImage());
    }

    // Every control is drawn in the program style as its base style draws
    // it, pixel for pixel, in a window of its own colours: buttons, a text
    // box, a combo, a spin box, a check box, long scroll bars and wide
    // headings, each drawn twice (the second time from what Fusion keeps).
    void controlsAreDrawnAsTheBaseStyleDrawsThem()
    {
        test::TestEnv env;
        ProgramStyle program;
        const QColor grey(0xe0, 0xe0, 0xe0);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const auto controls = [&](QStyle* style) {
            auto w = std::make_unique<QWidget>();
            QPalette p = w->palette();
            p.setColor(QPalette::Window, grey);
            p.setColor(QPalette::Button, QColor(0xd4, 0xd0, 0xc8));
            w->setPalette(p);
            w->resize(420, 260);
            auto* plain = new QPushButton(QStringLiteral("Refresh"), w.get());
            plain->setGeometry(5, 5, 80, 30);
            auto* disabled = new QPushButton(QStringLiteral("Refresh"), w.get());
            disabled->setGeometry(90, 5, 80, 30);
            disabled->setEnabled(false);
            auto* checked = new QPushButton(QStringLiteral("On"), w.get());
            checked->setCheckable(true);
            checked->setChecked(true);
            checked->setGeometry(175, 5, 80, 30);
            auto* edit = new QLineEdit(QStringLiteral("Salem"), w.get());
            edit->setGeometry(5, 40, 120, 22);
            auto* combo = new QComboBox(w.get());
            combo->addItem(QStringLiteral("AAAAA"));
            combo->setGeometry(130, 40, 120, 22);
            auto* spin = new QSpinBox(w.get());
            spin->setGeometry(255, 40, 80, 22);
            auto* box = new QCheckBox(QStringLiteral("Paid"), w.get());
            box->setChecked(true);
            box->setGeometry(340, 40, 70, 22);
            auto* bar = new QScrollBar(Qt::Vertical, w.get());
            bar->setRange(0, 20000);
            bar->setGeometry(395, 70, 16, 180);
            auto* across = new QScrollBar(Qt::Horizontal, w.get());
            across->setRange(0, 300);
            across->setValue(120);
            across->setGeometry(5, 235, 380, 16);
            auto* model = new QStandardItemModel(0, 3, w.get());
            model->setHorizontalHeaderLabels({QStringLiteral("OrderID"), QStringLiteral("ShipName"), QString()});
            auto* header = new QHeaderView(Qt::Horizontal, w.get());
            header->setModel(model);
            header->setGeometry(5, 70, 380, 22);
            for (QWidget* c : w->findChildren<QWidget*>())
                c->setStyle(style);
            w->setStyle(style);
            return w;
        };
        const auto ours = controls(&program), theirs = controls(fusion.get());
        for (auto* w : {ours.get(), theirs.get()})
            w->grab(); // the second drawing of each from what Fusion keeps
        QVERIFY(ours->grab().toImage() == theirs->grab().toImage());
    }

    // A glyph is drawn once for each name and size: asked again, the same
    // picture comes back, the one glyphImage draws; another size or name is
    // a picture of its own, an unknown name an empty square.
    void glyphsAreDrawnOncePerNameAndSize()
    {
        test::TestEnv env;
        const QPixmap find = icons::glyph(QStringLiteral("find"), 24);
        QCOMPARE(find.size(), QSize(24, 24));
        QCOMPARE(icons::glyph(QStringLiteral("find"), 24).cacheKey(), find.cacheKey());
        QVERIFY(find.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                icons::glyphImage(QStringLiteral("find"), 24));
        const QPixmap larger = icons::glyph(QStringLiteral("find"), 32);
        QCOMPARE(larger.size(), QSize(32, 32));
        QVERIFY(icons::glyph(QStringLiteral("phone"), 24).toImage() != find.toImage());
        QImage empty(20, 20, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        QVERIFY(icons::glyph(QStringLiteral("no such glyph"), 20).toImage().convertToFormat(
                    QImage::Format_ARGB32_Premultiplied) == empty);
        QVERIFY(icons::icon(QStringLiteral("find"), 24).pixmap(24).toImage() == find.toImage());
    }

    void closeBoxUnloads()
    {
        test::TestEnv env;
        Probe& p = Forms::show<Probe>();
        p.close();
        QVERIFY(!Forms::isLoaded<Probe>());
    }
    void unscriptedQuestionIsRecorded()
    {
        test::TestEnv env;
        env.ui.answer(ui::Answer::Yes);
        QCOMPARE(ui::msgBox("Sure?", ui::Buttons::YesNo, ui::Icon::Question, "T"), ui::Answer::Yes);
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("T"));
        ui::msgBox("Plain");
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
