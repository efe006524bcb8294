#include "common/procs/Procs.h"
#include "common/text/CurOrZero.h"
#include "common/text/Text.h"
#include "support/TestEnv.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

using namespace vh;

namespace {

// A window that fits itself to the screen from its resize handler, as the
// program's windows do.
class SelfFitting : public QWidget {
public:
    int resizes = 0;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        ++resizes;
        FitFormToScreen(this);
    }
};

} // namespace

class TestProcs : public QObject {
    Q_OBJECT
private slots:
    // Each row types keys one by one into a box that starts with `start`.
    void keyFilterRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("real: minus into empty, then 1.5") << "Real" << "" << "-1.5" << "-1.5";
        QTest::newRow("real: second point dropped") << "Real" << "" << "1.2.3" << "1.23";
        QTest::newRow("real: second minus dropped") << "Real" << "" << "-5-" << "-5";
        QTest::newRow("real: minus after digits dropped") << "Real" << "" << "5-" << "5";
        QTest::newRow("real: slash and comma dropped") << "Real" << "" << "1/2,3" << "123";
        QTest::newRow("real: point into empty box") << "Real" << "" << "." << ".";
        QTest::newRow("real: letters, space, plus, dollar dropped") << "Real" << "" << "a1 +$b2" << "12";
        QTest::newRow("real: minus into a box with text") << "Real" << "7" << "-" << "7";
        QTest::newRow("real: point when text has one") << "Real" << "3.1" << "." << "3.1";
        QTest::newRow("int: digits only") << "Int" << "" << "1.-2a3" << "123";
        QTest::newRow("other kind: everything passes") << "real" << "" << "a-.,/" << "a-.,/";
        QTest::newRow("empty kind: everything passes") << "" << "" << "x y" << "x y";
    }
    void keyFilterRules()
    {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QLineEdit box;
        box.setText(start);
        InstallNumericKeyFilter(&box, kind);
        box.show();
        box.end(false);
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), result);
    }

    // A key typed over a selection replaces it: the filter judges the text
    // without the selection ("." over a selected "$0.00" starts a new amount).
    void keyFilterJudgesTheTextWithoutTheSelection_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("point over a whole amount") << "$0.00" << 0 << 5 << ".01" << ".01";
        QTest::newRow("minus over the whole text") << "12" << 0 << 2 << "-" << "-";
        QTest::newRow("negative amount over a whole amount") << "$10.00" << 0 << 6 << "-5" << "-5";
        QTest::newRow("point over the only point") << "12.5" << 2 << 2 << "." << "12.";
        QTest::newRow("point beside a kept point") << "1.5" << 2 << 1 << "." << "1.5";
        QTest::newRow("minus over part of the text") << "12" << 1 << 1 << "-" << "12";
        QTest::newRow("digit over a selection") << "1.5" << 0 << 3 << "9" << "9";
    }

    void keyFilterJudgesTheTextWithoutTheSelection()
    {
        QFETCH(QString, start);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QLineEdit box;
        InstallNumericKeyFilter(&box, QStringLiteral("Real"));
        box.show();
        box.setText(start);
        box.setSelection(from, length);
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), result);
    }

    void keyFilterLeavesEditingKeysAlone()
    {
        QLineEdit box;
        InstallNumericKeyFilter(&box, QStringLiteral("Int"));
        box.show();
        QTest::keyClicks(&box, QStringLiteral("123"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("12"));
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.text(), QStringLiteral("2"));
        // Paste (from the box's menu) is not filtered.
        QGuiApplication::clipboard()->setText(QStringLiteral("x.y"));
        box.paste();
        QCOMPARE(box.text(), QStringLiteral("x.y2"));
        // The kind can change between keystrokes.
        QString kind = QStringLiteral("Int");
        QLineEdit other;
        InstallNumericKeyFilter(&other, [&] { return kind; });
        other.show();
        QTest::keyClicks(&other, QStringLiteral("1."));
        kind = QStringLiteral("Real");
        QTest::keyClicks(&other, QStringLiteral("."));
        QCOMPARE(other.text(), QStringLiteral("1."));
    }

    // Delete types no character: it deletes in every filtered box, whether the
    // platform sends its key alone or with the character DEL (as X11 does).
    void keyFilterLetsDeleteThrough_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("delCharacter"); // the key's text
        QTest::addColumn<QString>("result");       // after Home, then Delete
        const QString del(QChar(0x7f));
        QTest::newRow("money, DEL") << "Real" << "$1,240.00" << del << "1,240.00";
        QTest::newRow("money, no text") << "Real" << "$1,240.00" << QString() << "1,240.00";
        QTest::newRow("rate, DEL") << "Real" << "6.20" << del << ".20";
        QTest::newRow("quantity, DEL") << "Int" << "125" << del << "25";
        QTest::newRow("unfiltered kind, DEL") << "Text" << "abc" << del << "bc";
    }
    void keyFilterLetsDeleteThrough()
    {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(QString, delCharacter);
        QFETCH(QString, result);
        QLineEdit box;
        InstallNumericKeyFilter(&box, kind);
        box.show();
        box.setText(start);
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_Delete, delCharacter, Qt::NoModifier);
        QCOMPARE(box.text(), result);
        int key = 0x7f;
        FilterNumericKey(&box, key, kind);
        QCOMPARE(key, 0x7f);
    }

    // Control characters are keys like any other: a filtered box takes no
    // select-all, copy, paste, cut or undo keystroke, whether the platform
    // sends Ctrl with the letter or the character itself. Tab, Enter and Esc
    // still reach the window.
    void keyFilterDropsControlCharacters()
    {
        QDialog window;
        auto* box = new QLineEdit(&window);
        auto* next = new QLineEdit(&window);
        auto* ok = new QPushButton(QStringLiteral("OK"), &window);
        ok->setDefault(true);
        int pressed = 0;
        connect(ok, &QPushButton::clicked, &window, [&] { ++pressed; });
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(next), static_cast<QWidget*>(ok)})
            layout->addWidget(w);
        InstallNumericKeyFilter(box, QStringLiteral("Real"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        const QList<std::pair<Qt::Key, QChar>> keys = {
            {Qt::Key_A, QChar(1)}, {Qt::Key_C, QChar(3)}, {Qt::Key_V, QChar(22)},
            {Qt::Key_X, QChar(24)}, {Qt::Key_Z, QChar(26)}, {Qt::Key_Y, QChar(25)}};
        for (const auto& [key, character] : keys) {
            QTest::keyClick(box, key, Qt::ControlModifier);
            QTest::sendKeyEvent(QTest::Press, box, key, QString(character), Qt::ControlModifier);
            QCOMPARE(box->text(), QStringLiteral("12"));
            QCOMPARE(box->selectedText(), QString());
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
        // A control character without Ctrl is dropped too.
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(QChar(22)), Qt::NoModifier);
        QCOMPARE(box->text(), QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(pressed, 1);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), next);
        // Ctrl with a key that types nothing still goes its way.
        box->setFocus();
        box->setCursorPosition(1);
        QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(box->cursorPosition(), 0);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void filterFunctionsDirectly()
    {
        QLineEdit box;
        int key = 8;
        FilterNumericKey(&box, key, QStringLiteral("Int"));
        QCOMPARE(key, 8);
        key = 8;
        FilterNumericKey(&box, key, QStringLiteral("Real"));
        QCOMPARE(key, 8);
        key = 13; // Enter
        FilterNumericKey(&box, key, QStringLiteral("Real"));
        QCOMPARE(key, 0);
        key = '0';
        FilterNumericKey(&box, key, QStringLiteral("Int"));
        QCOMPARE(key, int('0'));
        QCOMPARE(FilterRealKey('-', &box), int('-'));
        QCOMPARE(FilterRealKey('.', &box), int('.'));
        QCOMPARE(FilterRealKey('/', &box), 0);
        QCOMPARE(FilterRealKey(',', &box), 0);
        QCOMPARE(FilterRealKey(':', &box), 0);
        QCOMPARE(FilterRealKey(0x00e9, &box), 0);
        QCOMPARE(FilterRealKey('9', nullptr), int('9'));
    }

    void curOrZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("raw");
        QTest::newRow("empty is zero") << "" << true << qint64(0);
        QTest::newRow("12.5") << "12.5" << true << qint64(125000);
        QTest::newRow("currency format negative") << text::formatCurrency(Currency::fromRaw(-32000)) << true << qint64(-32000);
        QTest::newRow("($3.20)") << "($3.20)" << true << qint64(-32000);
        QTest::newRow("grouped") << "$1,234.50" << true << qint64(12345000);
        QTest::newRow("minus sign") << "-7" << true << qint64(-70000);
        QTest::newRow("four decimals") << "0.0001" << true << qint64(1);
        QTest::newRow("abc fails") << "abc" << false << qint64(0);
        QTest::newRow("blank fails") << " " << false << qint64(0);
        QTest::newRow("point alone fails") << "." << false << qint64(0);
    }
    void curOrZero()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, raw);
        const auto c = CurOrZero(text);
        QCOMPARE(c.has_value(), ok);
        if (c)
            QCOMPARE(c->raw(), raw);
    }

    void makeTopMostKeepsHiddenWindowsHidden()
    {
        QWidget w;
        w.setGeometry(120, 130, 300, 200);
        MakeTopMost(&w);
        QVERIFY(!w.isVisible());
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w.geometry(), QRect(120, 130, 300, 200));
    }
    void makeTopMostKeepsAShownWindowInPlace()
    {
        QWidget w;
        w.setGeometry(100, 110, 320, 240);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect before = w.geometry();
        MakeTopMost(&w);
        QVERIFY(w.isVisible());
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w.geometry(), before);
    }
    void makeTopMostOnAChildOnlyRaisesIt()
    {
        QMdiArea area;
        auto* a = area.addSubWindow(new QWidget);
        auto* b = area.addSubWindow(new QWidget);
        area.show();
        a->show();
        b->show();
        MakeTopMost(a->widget());
        QVERIFY(!(a->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(area.subWindowList(QMdiArea::StackingOrder).last(), a);
    }

    void fitFormToScreen()
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QWidget w;
        auto* label = new QLabel(QStringLiteral("x"), &w);
        auto* strip = new QWidget(&w);
        auto* deep = new QLabel(QStringLiteral("y"), strip); // a control inside a strip
        QFont f = w.font();
        f.setPointSizeF(8);
        w.setFont(f);
        w.setGeometry(50, 60, screen.width() / 2, screen.height() / 3);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const double labelSize = label->font().pointSizeF();
        const double deepSize = deep->font().pointSizeF();
        FitFormToScreen(&w);
        QCOMPARE(w.pos(), QPoint(0, 0));
        QCOMPARE(w.size(), screen);
        const double ratio = double(screen.width()) / double(screen.width() / 2);
        QVERIFY(qAbs(w.font().pointSizeF() - 8 * ratio) < 0.01);
        QCOMPARE(label->font().pointSizeF(), labelSize);
        QCOMPARE(deep->font().pointSizeF(), deepSize);
        // Nested calls from the window's own resize handler do not scale again.
        FitFormToScreen(&w);
        QVERIFY(qAbs(w.font().pointSizeF() - 8 * ratio) < 0.01);
    }
    void fitFormToScreenIgnoresMaximisedAndMinimised_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
    }
    void fitFormToScreenIgnoresMaximisedAndMinimised()
    {
        QFETCH(int, state);
        QWidget w;
        w.setGeometry(50, 60, 200, 100);
        w.setWindowState(Qt::WindowState(state));
        const double size = w.font().pointSizeF();
        FitFormToScreen(&w);
        QCOMPARE(w.font().pointSizeF(), size);
        QVERIFY(w.windowState() & Qt::WindowState(state));
    }
    // A restored child window of the main window is fitted to the screen as
    // well, at the corner of the client area, which scrolls to reach all of
    // it; its font scales by the screen's width. A design larger than the
    // screen is kept, so that no control falls out of reach.
    void fitFormToScreenPlacesAChildAtTheClientCorner_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::newRow("smaller than the screen") << QSize(200, 150);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QTest::newRow("larger than the screen") << screen + QSize(100, 80);
    }
    void fitFormToScreenPlacesAChildAtTheClientCorner()
    {
        QFETCH(QSize, design);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QMdiArea area;
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area.resize(400, 300);
        auto* inner = new QWidget;
        inner->resize(design);
        QMdiSubWindow* sub = area.addSubWindow(inner);
        FollowChildWindowState(sub);
        area.show();
        sub->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        sub->setGeometry(30, 40, 200, 150);
        const QSize margins = sub->size() - inner->size();
        const double size = inner->font().pointSizeF();
        FitFormToScreen(inner);
        QCOMPARE(sub->pos(), QPoint(0, 0));
        const QSize fitted = screen.expandedTo(design + margins);
        QCOMPARE(sub->size(), fitted);
        QVERIFY(inner->width() >= design.width() && inner->height() >= design.height());
        QVERIFY(qAbs(inner->font().pointSizeF() - size * fitted.width() / 200.0) < 0.01);
        // Every part of it can be scrolled into view.
        QTRY_VERIFY(area.horizontalScrollBar()->maximum() >= fitted.width() - area.viewport()->width());
        QVERIFY(area.verticalScrollBar()->maximum() >= fitted.height() - area.viewport()->height());
    }
    // A child window designed larger than the client area keeps its design,
    // maximised or fitted, and the area scrolls to it; restored, it has its own
    // minimum again (the tiles of a small area may be smaller than designs).
    void aChildDesignedLargerThanTheAreaKeepsItsDesign()
    {
        QMdiArea area;
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area.resize(400, 300);
        auto* inner = new QWidget;
        inner->resize(600, 450);
        inner->setMinimumSize(50, 40);
        QMdiSubWindow* sub = area.addSubWindow(inner);
        FollowChildWindowState(sub);
        QCOMPARE(DesignedSize(inner), QSize(600, 450));
        area.show();
        sub->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QTRY_COMPARE(inner->size(), QSize(600, 450));
        QVERIFY(sub->isMaximized());
        QTRY_VERIFY(area.horizontalScrollBar()->maximum() > 0);
        QVERIFY(area.verticalScrollBar()->maximum() > 0);
        // A larger area: filled.
        area.resize(900, 700);
        QTRY_COMPARE(sub->size(), area.viewport()->size());
        area.resize(400, 300);
        QTRY_COMPARE(inner->size(), QSize(600, 450));
        // Restored: its own minimum, and a fit to the area keeps the design.
        sub->showNormal();
        QCOMPARE(inner->minimumSize(), QSize(50, 40));
        sub->setGeometry(10, 10, 200, 150);
        QCOMPARE(sub->size(), QSize(200, 150));
        FitFormToScreen(inner);
        QCOMPARE(sub->pos(), QPoint(0, 0));
        QCOMPARE(sub->size(), QGuiApplication::primaryScreen()->geometry().size().expandedTo(
                                  QSize(600, 450) + sub->size() - inner->size()));
    }

    // The client area lays a maximised child window out again whenever it
    // changes size, and Qt takes the window's maximised flag away meanwhile:
    // the window's own fit leaves it alone all the same, whether or not the
    // area can hold it, until its user restores it.
    void fitFormToScreenLeavesAMaximisedChildAlone_data()
    {
        QTest::addColumn<int>("narrowest");
        QTest::newRow("the area holds the window") << 200;
        QTest::newRow("the window is wider than the area") << 700;
    }
    void fitFormToScreenLeavesAMaximisedChildAlone()
    {
        QFETCH(int, narrowest);
        QMdiArea area;
        area.resize(400, 300);
        auto* inner = new SelfFitting;
        inner->resize(narrowest, 100); // its design
        inner->setMinimumWidth(narrowest);
        auto* control = new QLabel(QStringLiteral("x"), inner);
        QMdiSubWindow* sub = area.addSubWindow(inner);
        FollowChildWindowState(sub);
        sub->setWindowState(Qt::WindowMaximized);
        area.show();
        sub->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QFont font = inner->font();
        for (const QSize size : {QSize(460, 340), QSize(380, 280), QSize(520, 360)}) {
            const int before = inner->resizes;
            area.resize(size);
            QTRY_VERIFY(inner->resizes > before);
            QVERIFY(sub->isMaximized());
            QCOMPARE(inner->font(), font);
            QVERIFY(!control->testAttribute(Qt::WA_SetFont));
        }
        // Restored, it is fitted to the screen again.
        sub->showNormal();
        sub->setGeometry(20, 30, std::max(narrowest, 250) + 20, 150);
        QCOMPARE(sub->pos(), QPoint(0, 0));
        QCOMPARE(sub->size(), QGuiApplication::primaryScreen()->geometry().size());
        QVERIFY(control->testAttribute(Qt::WA_SetFont));
    }
};

QTEST_MAIN(TestProcs)
#include "tst_procs.moc"
