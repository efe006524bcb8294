#include "common/forms/AccessibleNames.h"

#include "common/forms/FitCaptions.h"
#include "common/forms/Form.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

namespace vh {

namespace {

// The dynamic properties that ask for the readings below.
constexpr char kCaptionBoxProperty[] = "vhReadAsCaption";
constexpr char kScrollBarsProperty[] = "vhReadsScrollBars";
constexpr char kButtonLabelProperty[] = "vhReadAsButton";

// A caption drawn as a locked box: static text, read by its text; the person
// neither types into it nor reaches it with the keyboard.
class CaptionBox : public QAccessibleWidget {
public:
    explicit CaptionBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLineEdit*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.focusable = false;
        s.editable = false;
        return s;
    }
};

// A label that acts on a click (a picture or a caption a launcher offers):
// a button, read by its name (else its caption), that the reader can press.
class LabelButton : public QAccessibleWidget {
public:
    explicit LabelButton(QLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return captionAsShown(static_cast<const QLabel*>(widget())->text()).simplified();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), "clicked");
    }
};

// The area of the child windows: its child windows, as Qt reads them, and
// the scroll bars it shows while a child window reaches past it, so that
// the person can bring every part of the child window into view.
class ChildWindowArea : public QAccessibleWidget {
public:
    explicit ChildWindowArea(QMdiArea* area) : QAccessibleWidget(area, QAccessible::LayeredPane) {}
    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> all = parts();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(parts().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> parts() const
    {
        auto* area = static_cast<QMdiArea*>(widget());
        QList<QWidget*> all;
        for (QMdiSubWindow* sub : area->subWindowList())
            all << sub;
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
            if (bar->isVisibleTo(area))
                all << bar;
        return all;
    }
};

QAccessibleInterface* readings(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLineEdit") && object->property(kCaptionBoxProperty).toBool())
        return new CaptionBox(static_cast<QLineEdit*>(object));
    if (auto* label = qobject_cast<QLabel*>(object); label && object->property(kButtonLabelProperty).toBool())
        return new LabelButton(label);
    if (className == QLatin1String("QMdiArea") && object->property(kScrollBarsProperty).toBool())
        return new ChildWindowArea(static_cast<QMdiArea*>(object));
    return nullptr;
}

// Asks for the reading the property names (set to true) for o. A widget
// often has its reading made as it is made, before it could be asked for,
// and Qt keeps a reading once made: one of another kind goes, so that the
// next ask makes this one.
template <class Reading>
void takeReading(QObject* o, const char* property)
{
    // Installed after Qt's own, so asked first; installing it again changes nothing.
    QAccessible::installFactory(readings);
    o->setProperty(property, true);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(o);
    if (made && !dynamic_cast<Reading*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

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

// The calendar's parts: its month arrows, which show only a picture, and the
// buttons that show the month and the year, by what they do; its day grid,
// a table of its own inside the calendar, by what it holds.
void nameCalendarParts(QCalendarWidget* calendar)
{
    const struct {
        const char* part;
        const char* name;
    } arrows[] = {{"qt_calendar_prevmonth", "Previous Month"}, {"qt_calendar_nextmonth", "Next Month"}};
    for (const auto& a : arrows)
        if (auto* b = calendar->findChild<QAbstractButton*>(QLatin1String(a.part)); b && b->accessibleName().isEmpty())
            b->setAccessibleName(QLatin1String(a.name));
    // The month and the year shown are the buttons' captions; they are read
    // by what they choose.
    const struct {
        const char* part;
        const char* name;
    } choosers[] = {{"qt_calendar_monthbutton", "Month"}, {"qt_calendar_yearbutton", "Year"}};
    for (const auto& c : choosers)
        if (auto* b = calendar->findChild<QAbstractButton*>(QLatin1String(c.part)); b && b->accessibleName().isEmpty())
            b->setAccessibleName(QLatin1String(c.name));
    if (auto* days = calendar->findChild<QAbstractItemView*>(); days && days->accessibleName().isEmpty())
        days->setAccessibleName(QStringLiteral("Days of the Month"));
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
            nameCalendarParts(calendar);
        auto* combo = qobject_cast<QComboBox*>(w);
        if (combo && combo->lineEdit() && combo->lineEdit()->accessibleName().isEmpty())
            setName(combo->lineEdit(), nameOf(window, combo));
    }
}

void readAsCaption(QLineEdit* box) { takeReading<CaptionBox>(box, kCaptionBoxProperty); }

void readScrollBars(QMdiArea* area) { takeReading<ChildWindowArea>(area, kScrollBarsProperty); }

void readAsButton(QLabel* label) { takeReading<LabelButton>(label, kButtonLabelProperty); }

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
