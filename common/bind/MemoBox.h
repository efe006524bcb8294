#pragma once
#include "common/bind/TextBox.h"

#include <QPlainTextEdit>
#include <QString>

namespace vh::bind {

// Which scroll bars a multi-line box shows. Without a horizontal bar the
// lines wrap at the box's width.
enum class ScrollBars { None, Horizontal, Vertical, Both };

// The multi-line text box of the record windows: several lines, typed line
// breaks, scroll bars as asked. Like TextBox it can be bound to a column,
// locked, greyed and selects its whole text when it gets the focus (by a
// click too); Tab moves
// on to the next control. text() gives the lines joined by the line break the
// shown value used (a carriage return and line feed when it had none), and
// a value not touched since it was shown comes back exactly as it was set.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget* parent = nullptr);

    QString dataField() const { return m_field; }
    void setDataField(const QString& column) { m_field = column; }
    QString dataFormat() const { return m_format; }
    void setDataFormat(const QString& fmt) { m_format = fmt; }

    QString text() const;
    void setText(const QString& text);

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked);
    void setGrey(bool grey);

    bool selectsAllOnFocus() const { return m_selectAll; }
    void setSelectAllOnFocus(bool on) { m_selectAll = on; }

    ScrollBars scrollBars() const { return m_bars; }
    void setScrollBars(ScrollBars bars);

    // At most this many characters of the value (text::characterCount: an
    // emoji is one), its line breaks included, for typed and pasted text
    // (a longer value set by the program shows whole and is kept);
    // 0: no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int n);

signals:
    // The person changed the text (typing, a paste, a cut, an undo); never
    // emitted for the program's setText.
    void edited();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // How many characters of the value the character of plain that ends at
    // position stands for: a line break as the value's break, else one.
    qsizetype storedLength(QStringView plain, qsizetype position) const;
    // The characters of plain as stored, line breaks as the value's.
    qsizetype storedCount(const QString& plain) const;
    void cutToMaxLength();
    qsizetype m_lastLength = 0; // the characters (as stored) before the change
    QString m_field;
    QString m_format;
    QString m_shown;      // the value as last set
    QString m_shownPlain; // and as the box holds it
    QString m_lineBreak = QStringLiteral("\r\n"); // the break text() joins lines with
    ScrollBars m_bars = ScrollBars::None;
    int m_maxLength = 0;
    bool m_selectAll = true;
    SelectAllOnClick m_click;
    bool m_cutting = false;
};

} // namespace vh::bind
