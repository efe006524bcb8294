#include "common/forms/AccessibleNames.h"

#include "common/forms/FitCaptions.h"
#include "common/forms/Form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>

namespace vh {

namespace {

// The caption as read: as shown, blanks and line breaks as single blanks.
QString readable(const QString& text) { return captionAsShown(text).simplified(); }

// Widgets that draw and work their own parts (a combo's edit line, a grid's
// cells and scroll bars, a calendar's buttons): their parts are theirs.
bool isComposite(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QCalendarWidget*>(w))
        return true;
    auto* scroll = qobject_cast<const QAbstractScrollArea*>(w);
    return scroll && !qobject_cast<const QScrollArea*>(w) && !qobject_cast<const QMdiArea*>(w);
}

// Whether w belongs to root's own controls: not a part of a composite
// control, nor inside another window (a child window of the main window).
bool ownControl(const QWidget* root, const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const Form*>(p) || isComposite(p))
            return false;
    return true;
}

// A button or a label that acts on a click, without a caption of its own.
bool isPictureButton(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return readable(b->text()).isEmpty();
    auto* l = qobject_cast<const QLabel*>(w);
    return l && l->metaObject()->indexOfSignal("clicked()") >= 0 && readable(l->text()).isEmpty();
}

bool isBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || (isComposite(w) && !qobject_cast<const QAbstractButton*>(w));
}

// The text the screen reader reads for a tied caption only where the caption
// is the box's sibling and the box is no grid or calendar; elsewhere the
// caption is given to the box as its name.
QString tiedCaptionToLend(const QWidget* root, const QWidget* w)
{
    for (const QLabel* l : root->findChildren<QLabel*>()) {
        if (l->buddy() != w)
            continue;
        const bool read = l->parentWidget() == w->parentWidget() && !qobject_cast<const QAbstractItemView*>(w)
            && !qobject_cast<const QCalendarWidget*>(w);
        return read ? QString() : readable(l->text());
    }
    return {};
}

bool hasTiedCaption(const QWidget* root, const QWidget* w)
{
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->buddy() == w)
            return true;
    return false;
}

// The name a box owns when nothing names it.
QString ownName(const QWidget* root, const QWidget* w)
{
    QString name = readable(w->toolTip());
    if (auto* line = qobject_cast<const QLineEdit*>(w); line && name.isEmpty())
        name = readable(line->placeholderText());
    if (name.isEmpty())
        name = columnWords(w->property(kBoundColumnProperty).toString());
    // A grid, a document or a calendar without a caption is the window's.
    if (name.isEmpty() && isComposite(w) && !qobject_cast<const QComboBox*>(w)
        && !qobject_cast<const QAbstractSpinBox*>(w))
        name = readable(root->windowTitle());
    return name;
}

void setName(QWidget* w, const QString& name)
{
    if (!name.isEmpty())
        w->setAccessibleName(name);
}

// The name the reader reads for w: its own, else its tied caption's.
QString nameOf(const QWidget* root, const QWidget* w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->buddy() == w)
            return readable(l->text());
    return {};
}

// The calendar's month arrows, which show only a picture, and its day grid,
// which the reader announces as the calendar.
void nameCalendarParts(const QWidget* root, QCalendarWidget* calendar)
{
    const struct {
        const char* part;
        const char* name;
    } arrows[] = {{"qt_calendar_prevmonth", "Previous Month"}, {"qt_calendar_nextmonth", "Next Month"}};
    for (const auto& a : arrows)
        if (auto* b = calendar->findChild<QAbstractButton*>(QLatin1String(a.part)); b && b->accessibleName().isEmpty())
            b->setAccessibleName(QLatin1String(a.name));
    if (auto* days = calendar->findChild<QAbstractItemView*>(); days && days->accessibleName().isEmpty())
        setName(days, nameOf(root, calendar));
}

} // namespace

void nameOwnControls(QWidget* window)
{
    if (!window)
        return;
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (ownControl(window, w))
            controls << w;
    for (QWidget* w : std::as_const(controls)) {
        if (!w->accessibleName().isEmpty())
            continue;
        if (isPictureButton(w))
            setName(w, readable(w->toolTip()));
        else if (isBox(w) && hasTiedCaption(window, w))
            setName(w, tiedCaptionToLend(window, w));
        else if (isBox(w))
            setName(w, ownName(window, w));
    }
    // The parts read as their controls, once those have their names.
    for (QWidget* w : std::as_const(controls)) {
        if (auto* calendar = qobject_cast<QCalendarWidget*>(w))
            nameCalendarParts(window, calendar);
        auto* combo = qobject_cast<QComboBox*>(w);
        if (combo && combo->lineEdit() && combo->lineEdit()->accessibleName().isEmpty())
            setName(combo->lineEdit(), nameOf(window, combo));
    }
}

QString columnWords(const QString& column)
{
    QString words;
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QChar c = column[i];
        if (c == QLatin1Char('_')) {
            words += QLatin1Char(' ');
            continue;
        }
        if (i > 0) {
            const QChar before = column[i - 1];
            const bool next = i + 1 < column.size() && column[i + 1].isLower();
            if ((c.isUpper() && (before.isLower() || (before.isUpper() && next))) || (c.isDigit() && before.isLetter()))
                words += QLatin1Char(' ');
        }
        words += c;
    }
    return words.simplified();
}

} // namespace vh
