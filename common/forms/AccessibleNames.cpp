#include "common/forms/AccessibleNames.h"

#include "common/forms/FitCaptions.h"
#include "common/forms/Form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <QTextEdit>

#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <optional>

namespace vh {

namespace {

// How far a caption may stand from its box (pixels): beside it on the left,
// or above it.
constexpr int kLeftGap = 90;
constexpr int kAboveGap = 30;
// A caption over (or under) its control starts where it starts, or is centred on it.
constexpr int kAlign = 24;

// The caption as read: as shown, blanks and line breaks as single blanks.
QString readable(const QString& text) { return captionAsShown(text).simplified(); }

bool hasWords(const QString& text)
{
    for (QChar c : text)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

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

// A label that acts on a click (a picture button drawn as a label).
bool actsOnClick(const QLabel* l) { return l->metaObject()->indexOfSignal("clicked()") >= 0; }

// A grid: a table, or a scroll area that draws its own cells (neither a
// text box nor a list).
bool isGrid(const QWidget* w)
{
    if (qobject_cast<const QTableView*>(w))
        return true;
    return isComposite(w) && qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QAbstractItemView*>(w)
        && !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QPlainTextEdit*>(w);
}

// A control that takes its name from a caption beside it.
bool isBox(const QWidget* w)
{
    if (auto* check = qobject_cast<const QCheckBox*>(w))
        return readable(check->text()).isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QCalendarWidget*>(w)
        || (isComposite(w) && !qobject_cast<const QAbstractButton*>(w));
}

// A box or a button: what stands between a caption and its box.
bool isControl(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w))
        return true;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return actsOnClick(l);
    return isBox(w);
}

// A caption shown as a locked box: a box the person can neither type into
// nor reach, and its text is what it says.
bool isCaptionBox(const QWidget* w)
{
    auto* line = qobject_cast<const QLineEdit*>(w);
    return line && line->isReadOnly() && line->focusPolicy() == Qt::NoFocus && !line->text().trimmed().isEmpty();
}

// The control a caption is given to when it cannot be tied to it (it shows
// an "&", or the control is no box): kept on the label, so that no other
// control takes the same caption on a later showing.
constexpr char kCaptionOfProperty[] = "vhCaptionOf";

QWidget* captionOf(const QLabel* l)
{
    if (l->buddy())
        return l->buddy();
    return qobject_cast<QWidget*>(l->property(kCaptionOfProperty).value<QObject*>());
}

struct Placed {
    QWidget* widget;
    QRect rect; // in the window's coordinates
};

// Names the controls of one window. A caption is the caption of one control:
// the one its window's design ties it to (QLabel::setBuddy), else the box
// beside it (a box takes the caption on its left before one above it, shown
// boxes before hidden ones), else a picture button it stands under or after.
// A grid is named by its caption bar or its window, never by a caption beside it.
class Namer {
public:
    explicit Namer(QWidget* root) : m_root(root)
    {
        const auto all = root->findChildren<QWidget*>();
        for (QWidget* w : all) {
            if (!ownControl(root, w))
                continue;
            const Placed p{w, QRect(w->mapTo(root, QPoint(0, 0)), w->size())};
            auto* l = qobject_cast<QLabel*>(w);
            // A caption that acts on a click is a control and a caption.
            if (l && l->pixmap().isNull() && hasWords(readable(l->text())))
                m_captions << p;
            if (isControl(w))
                m_controls << p;
        }
    }

    void run()
    {
        // What the design ties, and every caption already given, first.
        for (const Placed& c : std::as_const(m_controls))
            if (auto* calendar = qobject_cast<QCalendarWidget*>(c.widget))
                nameMonthButtons(calendar);
        for (const Placed& c : std::as_const(m_controls)) {
            if (!isBox(c.widget) || !c.widget->accessibleName().isEmpty())
                continue;
            nameByOwnCaption(c.widget);
            if (!m_named.contains(c.widget) && isCaptionBox(c.widget) && !comboUnder(c)) {
                setName(c.widget, readable(static_cast<QLineEdit*>(c.widget)->text()));
                m_named.insert(c.widget);
            }
        }
        // Then the boxes by the captions beside them, on their left before
        // above them; shown boxes first, a hidden one (shown later by its
        // window) from what is left, or what a shown box at its place took.
        for (Side side : {Side::Left, Side::Above})
            for (bool shown : {true, false})
                for (const Placed& c : std::as_const(m_controls))
                    if (isBox(c.widget) && !isGrid(c.widget) && !comboUnder(c) && c.widget->isVisibleTo(m_root) == shown
                        && c.widget->accessibleName().isEmpty() && !m_named.contains(c.widget))
                        if (QLabel* caption = captionAt(c, side))
                            take(c.widget, caption);
        for (bool shown : {true, false})
            for (const Placed& c : std::as_const(m_controls))
                if (c.widget->isVisibleTo(m_root) == shown && c.widget->accessibleName().isEmpty()
                    && !m_named.contains(c.widget))
                    nameOtherwise(c);
        // A combo box's edit line, and a box laid over it in its place, are
        // read as the combo box.
        for (const Placed& c : std::as_const(m_controls)) {
            auto* combo = qobject_cast<QComboBox*>(c.widget);
            if (combo && combo->lineEdit() && combo->lineEdit()->accessibleName().isEmpty())
                combo->lineEdit()->setAccessibleName(nameOf(combo));
            if (QComboBox* under = comboUnder(c); under && c.widget->accessibleName().isEmpty())
                setName(c.widget, nameOf(under));
        }
    }

    // The combo box a text box is laid over, as the edit part of a picker.
    QComboBox* comboUnder(const Placed& box) const
    {
        if (!qobject_cast<QLineEdit*>(box.widget))
            return nullptr;
        for (const Placed& c : m_controls)
            if (auto* combo = qobject_cast<QComboBox*>(c.widget); combo && c.rect.contains(box.rect))
                return combo;
        return nullptr;
    }

private:
    // A box the design (or an earlier showing) gave a caption.
    void nameByOwnCaption(QWidget* w)
    {
        for (const Placed& l : std::as_const(m_captions)) {
            auto* label = static_cast<QLabel*>(l.widget);
            if (captionOf(label) != w)
                continue;
            m_named.insert(w);
            if (!label->buddy() || !readsBuddy(w, label))
                setName(w, readable(label->text()));
            return;
        }
    }

    void nameOtherwise(const Placed& c)
    {
        QWidget* w = c.widget;
        if (!isBox(w)) {
            // A button or a clickable label with a caption is read by it; a
            // picture that acts on a click by its tooltip, else by a caption
            // it stands over or before (under a picture in a row of them).
            auto* b = qobject_cast<QAbstractButton*>(w);
            auto* l = qobject_cast<QLabel*>(w);
            if ((b && !readable(b->text()).isEmpty()) || (l && hasWords(readable(l->text()))))
                return;
            QString name = readable(w->toolTip());
            if (name.isEmpty())
                for (Side side : {Side::Below, Side::Right})
                    if (QLabel* caption = captionAt(c, side)) {
                        lend(w, caption);
                        name = readable(caption->text());
                        break;
                    }
            setName(w, name);
            return;
        }
        if (isGrid(w)) {
            // A grid's caption bar: a caption over it, about as wide.
            if (QLabel* bar = captionAt(c, Side::Above); bar && bar->width() * 2 >= w->width()) {
                take(w, bar);
                return;
            }
        }
        QString name = readable(w->toolTip());
        if (auto* line = qobject_cast<QLineEdit*>(w); line && name.isEmpty())
            name = readable(line->placeholderText());
        if (name.isEmpty())
            name = columnWords(w->property(kBoundColumnProperty).toString());
        // A grid, a document or a calendar without a caption is the window's.
        if (name.isEmpty() && isComposite(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w))
            name = readable(m_root->windowTitle());
        setName(w, name);
    }

    // The name the reader reads for w: its own, else its tied caption's.
    QString nameOf(const QWidget* w) const
    {
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
        for (const Placed& l : m_captions)
            if (static_cast<QLabel*>(l.widget)->buddy() == w)
                return readable(static_cast<QLabel*>(l.widget)->text());
        return {};
    }

    // Whether the screen reader reads the tied label's text for w: it looks
    // for the label among w's siblings, and a grid reads only its own name.
    static bool readsBuddy(const QWidget* w, const QLabel* label)
    {
        return label->parentWidget() == w->parentWidget() && !qobject_cast<const QAbstractItemView*>(w)
            && !qobject_cast<const QCalendarWidget*>(w);
    }

    // The box takes the caption: tied to it where that keeps the label's looks.
    void take(QWidget* w, QLabel* caption)
    {
        m_named.insert(w);
        // A label with a buddy draws its "&" as an access key: one that shows
        // an "&" keeps its looks and lends its text instead.
        if (!captionOf(caption) && !caption->text().contains(QLatin1Char('&'))) {
            caption->setBuddy(w);
            if (readsBuddy(w, caption))
                return;
        } else if (!captionOf(caption)) {
            lend(w, caption);
        }
        setName(w, readable(caption->text()));
    }

    static void lend(QWidget* w, QLabel* caption) { caption->setProperty(kCaptionOfProperty, QVariant::fromValue<QObject*>(w)); }

    // The calendar's month arrows, which show only a picture.
    static void nameMonthButtons(QCalendarWidget* calendar)
    {
        const struct {
            const char* part;
            const char* name;
        } arrows[] = {{"qt_calendar_prevmonth", "Previous Month"}, {"qt_calendar_nextmonth", "Next Month"}};
        for (const auto& a : arrows)
            if (auto* b = calendar->findChild<QAbstractButton*>(QLatin1String(a.part)); b && b->accessibleName().isEmpty())
                b->setAccessibleName(QLatin1String(a.name));
    }

    static void setName(QWidget* w, const QString& name)
    {
        if (name.isEmpty())
            return;
        w->setAccessibleName(name);
        // A calendar is worked in its day grid, which the reader announces.
        if (auto* calendar = qobject_cast<QCalendarWidget*>(w))
            if (auto* days = calendar->findChild<QAbstractItemView*>(); days && days->accessibleName().isEmpty())
                days->setAccessibleName(name);
    }

    enum class Side { Left, Right, Above, Below };

    // Whether the caption may be the control's: given to no other control,
    // or, for a hidden control, given to a shown one at its place (the
    // window shows one of the two).
    bool free(const QLabel* caption, const Placed& c) const
    {
        const QWidget* owner = captionOf(caption);
        if (!owner || owner == c.widget)
            return true;
        if (c.widget->isVisibleTo(m_root) || !owner->isVisibleTo(m_root))
            return false;
        return QRect(owner->mapTo(m_root, QPoint(0, 0)), owner->size()).intersects(c.rect);
    }

    // The nearest free caption on the control's side given, on its row (left,
    // right) or over it (above); none where another control stands between.
    QLabel* captionAt(const Placed& c, Side side) const
    {
        const bool shown = c.widget->isVisibleTo(m_root);
        const QRect& box = c.rect;
        const Placed* best = nullptr;
        int bestGap = std::numeric_limits<int>::max();
        for (const Placed& l : m_captions) {
            if (l.widget == c.widget || (shown && !l.widget->isVisibleTo(m_root))
                || !free(static_cast<QLabel*>(l.widget), c))
                continue;
            const QRect& r = l.rect;
            int gap = 0;
            QRect between;
            if (side == Side::Above || side == Side::Below) {
                // Over (or under) the control and about as wide, not a heading across the window.
                const bool above = side == Side::Above;
                gap = above ? box.top() - r.bottom() - 1 : r.top() - box.bottom() - 1;
                const int overlap = std::min(r.right(), box.right()) - std::max(r.left(), box.left());
                const bool aligned = std::abs(r.left() - box.left()) <= kAlign || std::abs(r.center().x() - box.center().x()) <= kAlign;
                if (!aligned || overlap < std::min(r.width(), box.width()) / 2 || r.width() > 2 * box.width() + 20 || gap > kAboveGap)
                    continue;
                const int left = std::max(r.left(), box.left()), right = std::min(r.right(), box.right());
                between = above ? QRect(QPoint(left, r.bottom() + 1), QPoint(right, box.top() - 1))
                                : QRect(QPoint(left, box.bottom() + 1), QPoint(right, r.top() - 1));
            } else {
                const bool left = side == Side::Left;
                gap = left ? box.left() - r.right() - 1 : r.left() - box.right() - 1;
                const int middle = r.center().y();
                if (gap > kLeftGap || middle < box.top() || middle > box.bottom())
                    continue;
                between = left ? QRect(QPoint(r.right() + 1, box.top()), QPoint(box.left() - 1, box.bottom()))
                               : QRect(QPoint(box.right() + 1, box.top()), QPoint(r.left() - 1, box.bottom()));
            }
            if (gap >= -4 && gap < bestGap && !blocked(between, c.widget)) {
                best = &l;
                bestGap = gap;
            }
        }
        return best ? static_cast<QLabel*>(best->widget) : nullptr;
    }

    // Whether another shown control stands in the room between a caption and its box.
    bool blocked(const QRect& room, const QWidget* box) const
    {
        if (room.width() <= 0 || room.height() <= 0)
            return false;
        for (const Placed& o : m_controls)
            if (o.widget != box && o.rect.intersects(room) && o.widget->isVisibleTo(m_root))
                return true;
        return false;
    }

    QWidget* m_root;
    QList<Placed> m_captions;
    QList<Placed> m_controls;
    QSet<const QWidget*> m_named;
};

// Names a window's controls on each of its showings.
class NameOnShow : public QObject {
public:
    static NameOnShow& instance()
    {
        static NameOnShow n;
        return n;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType())
            nameControls(static_cast<QWidget*>(o));
        return false;
    }
};

} // namespace

void nameControls(QWidget* window)
{
    if (window)
        Namer(window).run();
}

void nameControlsOnShow(QWidget* window)
{
    if (window)
        window->installEventFilter(&NameOnShow::instance());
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
