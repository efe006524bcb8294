#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

class QFocusEvent;


namespace vh::bind {

// Grey ground for a box (or the normal ground again), as the boxes of keys
// the database assigns show.
void setGreyGround(QWidget* box, bool grey);

// When a box that selects its whole text on getting the focus selects it.
// Tab (and any other way in but the mouse) selects it at once. A mouse press
// that gives the box the focus first places the caret where it landed, as
// the press always does, and the whole text is selected when the button is
// let go -- unless the mouse dragged over part of the text, which then stays
// selected. (Selected at once, the text under the press would be taken for
// a drag of the selection.) Later clicks in the box place the caret.
class SelectAllOnClick {
public:
    // On getting the focus: whether to select the whole text now.
    bool selectsOnFocus(const QFocusEvent* e);
    void unfocused() { m_pending = false; }
    // On the release of a mouse button: whether to select the whole text now.
    bool selectsOnRelease(bool hasSelection);

private:
    bool m_pending = false;
};

// The text box of the record windows: a line edit that can be bound to a
// column (its data field), shows the column with a display format, can be
// locked (readable, selectable, not typeable) and selects its whole text when
// it gets the focus, by Tab or by a click alike (SelectAllOnClick). (Number
// boxes take vh::InstallNumericKeyFilter.)
// A text wider than the box takes a smaller font where that makes it fit
// whole (as captions do), so an amount is never shown with digits cut off;
// one that would not fit even so keeps the box's font and scrolls.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // The column the box shows; empty for an unbound box.
    QString dataField() const { return m_field; }
    void setDataField(const QString& column) { m_field = column; }
    // The display format (common/text format names and patterns); "" = general.
    QString dataFormat() const { return m_format; }
    void setDataFormat(const QString& fmt) { m_format = fmt; }

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    // Grey ground, as the boxes of keys the database assigns.
    void setGrey(bool grey);

    bool selectsAllOnFocus() const { return m_selectAll; }
    void setSelectAllOnFocus(bool on) { m_selectAll = on; }

    // At most this many characters (text::characterCount: an emoji is one),
    // as the column's length counts them; 0: no limit. What is typed or
    // pasted past it is cut where it ends, whole characters only, as a line
    // edit cuts at its own limit. (In place of QLineEdit's limit, which
    // counts UTF-16 units and would keep half of an emoji, and cuts text
    // set by the program as well.) The limit is for typing only: a text set
    // by the program (a stored value longer than the box) shows whole.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int n);

    // Whether the box is taking a key, a paste, a drop or an input method's
    // text from the user now (not a text set by the program).
    bool isTyping() const { return m_typing > 0; }
    // The characters of the text shown before the change being made.
    qsizetype shownLength() const { return m_shownLength; }

protected:
    bool event(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The box's own font, or a smaller one where its text then fits whole.
    void fitText();
    QString m_field;
    QString m_format;
    bool m_selectAll = true;
    SelectAllOnClick m_click;
    QFont m_ownFont;        // the font the box was given (or inherits)
    bool m_ownFontSet = false; // given to the box itself, not inherited
    bool m_fitting = false;
    int m_maxLength = 0;
    int m_typing = 0;
    qsizetype m_shownLength = 0;
};

} // namespace vh::bind
