// Access keys (a caption's "&" letter, pressed with Alt): no two controls of
// one window give the same letter, in every registered window as a person
// opens it.
#include "app/MDIForm1.h"
#include "common/forms/Form.h"
#include "common/patterns/RecordForm.h"
#include "support/ShownProgram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QtTest>

#include <map>

using namespace vh;

namespace {

QString describe(const QWidget* w, const QString& caption)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QLatin1Char(' ') + w->objectName();
    return text + QStringLiteral(" \"") + caption + QLatin1Char('"');
}

// The letter an access key (Alt with a letter or digit) presses, lower case;
// empty for none.
QString letterOf(const QKeySequence& key)
{
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::AltModifier)
        return {};
    const QString letter = QKeySequence(key[0].key()).toString().toLower();
    return letter.size() == 1 && letter.at(0).isLetterOrNumber() ? letter : QString();
}

struct Control {
    QWidget* widget;
    QString described;
};

// Every access key the window's controls give while a person can press them
// (shown and enabled), by letter: buttons and boxes to tick, the captions
// tied to a box, frames and tabs, and the main window's menu titles. A button
// gives the key it takes, which a window may take from a button whose caption
// still shows the letter (leaving it to another).
std::map<QString, QList<Control>> accessKeys(QWidget* window)
{
    std::map<QString, QList<Control>> keys;
    const auto add = [&keys](const QKeySequence& key, const QString& caption, QWidget* w) {
        if (const QString letter = letterOf(key); !letter.isEmpty())
            keys[letter] << Control{w, describe(w, caption)};
    };
    const auto mnemonic = [](const QString& caption) { return QKeySequence::mnemonic(caption); };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || test::inAnotherWindow(window, w))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            add(b->shortcut(), b->text(), b);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy() && l->buddy()->isEnabled() && l->buddy()->isVisibleTo(window))
                add(mnemonic(l->text()), l->text(), l);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            add(mnemonic(g->title()), g->title(), g);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabEnabled(i) && t->isTabVisible(i))
                    add(mnemonic(t->tabText(i)), t->tabText(i), t);
        } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : m->actions())
                if (a->isVisible() && a->isEnabled())
                    add(mnemonic(a->text()), a->text(), m);
        }
    }
    return keys;
}

// Letters the windows' designs give twice, each with why, and the controls
// that give it (by object name): a window may give such a letter by these
// controls alone.
struct GivenTwice {
    QString window;
    QString letter;
    QStringList controls;
    const char* why;
};
const GivenTwice kGivenTwice[] = {
    {"EmpSched", "c", {"cmdCancel", "cmdClose"}, "Cancel and Close stand side by side in the bottom row"},
    {"frmPayroll2", "c", {"cmdCancel", "cmdClose"},
     "Cancel, never disabled, shares Edit's place on the strip, and Close stands on it too"},
    {"frmchecks", "c", {"cmdCancel", "cmdClose"}, "Cancel always shows, beside Close"},
    {"frmchecks", "s", {"Command3", "cmdUpdate"},
     "the amount Save and the plain Save stand at one place; opened other than from the payables "
     "window, both show"},
};

bool givenTwiceByDesign(const QString& window, const QString& letter, QStringList controls)
{
    controls.sort();
    for (const GivenTwice& g : kGivenTwice)
        if (g.window == window && g.letter == letter && g.controls == controls)
            return true;
    return false;
}

// The letters two or more controls of the window give that its design does
// not, as "window: 'x' by A, B".
QStringList sharedLetters(QWidget* window, const QString& title)
{
    const QString formName = title.section(QLatin1Char(' '), 0, 0);
    QStringList shared;
    for (const auto& [letter, controls] : accessKeys(window)) {
        if (controls.size() < 2)
            continue;
        QStringList names;
        for (const Control& c : controls)
            names << c.widget->objectName();
        if (givenTwiceByDesign(formName, letter, names))
            continue;
        QStringList described;
        for (const Control& c : controls)
            described << c.described;
        shared << title + QStringLiteral(": '") + letter + QStringLiteral("' by ") + described.join(QStringLiteral(", "));
    }
    return shared;
}

} // namespace

class TestAccessKeys : public QObject {
    Q_OBJECT
private slots:
    // Every registered window, opened in the main window as a person opens it
    // (with the windows and modal windows it opens as it does), a record
    // window also while editing: no two of its controls that a person can
    // press give one letter, unless its design gives that letter twice by
    // those controls (kGivenTwice). The main window's letters are its side
    // bar's, toolbar's and menu titles'.
    void noTwoControlsOfAWindowGiveOneLetter_data() { test::ShownProgram::addEveryWindowRows(); }
    void noTwoControlsOfAWindowGiveOneLetter()
    {
        QFETCH(QString, window);
        test::ShownProgram world(&sharedLetters);
        QVERIFY(world.db.isValid());
        bool worksAsItLoads = false;
        if (!window.isEmpty())
            QVERIFY2(world.open(window, &worksAsItLoads) || worksAsItLoads,
                     qPrintable(window + QStringLiteral(" did not open")));
        world.checkShownWindows();
        QStringList& shared = world.found;
        // A record window editing: its Save and Cancel shown for the buttons
        // that browse the rows.
        for (Form* f : Forms::loadedForms()) {
            auto* record = qobject_cast<patterns::RecordForm*>(f);
            if (!record || !record->isVisible() || !record->cmdEdit || !record->cmdEdit->isVisible() || !record->cmdEdit->isEnabled())
                continue;
            record->cmdEdit->click();
            test::settle();
            shared << sharedLetters(record, record->formName() + QStringLiteral(" (editing)"));
        }
        shared.removeDuplicates();
        QVERIFY2(shared.isEmpty(), qPrintable(QStringLiteral("letters given twice:\n") + shared.join(QLatin1Char('\n'))));
    }

};

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
