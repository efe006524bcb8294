#include "common/bind/MemoBox.h"
#include "common/bind/TextBox.h"

#include "common/text/Characters.h"
#include "common/ui/Ui.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

#include <algorithm>
#include <utility>

namespace vh::bind {

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setScrollBars(ScrollBars::None);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const bool typed = !m_cutting;
        cutToMaxLength();
        if (typed)
            emit edited();
    });
}

QString MemoBox::text() const
{
    QString t = toPlainText();
    if (t == m_shownPlain)
        return m_shown;
    if (m_lineBreak != QLatin1String("\n"))
        t.replace(QLatin1Char('\n'), m_lineBreak);
    return t;
}

void MemoBox::setText(const QString& text)
{
    if (text.contains(QLatin1String("\r\n")))
        m_lineBreak = QStringLiteral("\r\n");
    else if (text.contains(QLatin1Char('\n')))
        m_lineBreak = QStringLiteral("\n");
    else if (text.contains(QLatin1Char('\r')))
        m_lineBreak = QStringLiteral("\r");
    else
        m_lineBreak = QStringLiteral("\r\n");
    // A value longer than the limit shows whole and is kept: the limit is for typing.
    m_shown = text;
    m_cutting = true;
    setPlainText(m_shown);
    m_cutting = false;
    m_shownPlain = toPlainText();
    m_lastLength = storedCount(m_shownPlain);
}

void MemoBox::setLocked(bool locked)
{
    setReadOnly(locked);
    // Locked text can still be selected and copied, with the mouse or the keys.
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MemoBox::setGrey(bool grey) { setGreyGround(this, grey); }

void MemoBox::setScrollBars(ScrollBars bars)
{
    m_bars = bars;
    const bool h = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool v = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(h ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void MemoBox::setMaxLength(int n)
{
    m_maxLength = n;
}

qsizetype MemoBox::storedCount(const QString& plain) const
{
    return text::characterCount(plain) + plain.count(QLatin1Char('\n')) * (m_lineBreak.size() - 1);
}

qsizetype MemoBox::storedLength(QStringView plain, qsizetype position) const
{
    return position > 0 && plain[position - 1] == QLatin1Char('\n') ? m_lineBreak.size() : 1;
}

void MemoBox::cutToMaxLength()
{
    if (m_cutting || m_maxLength <= 0)
        return;
    // Characters as the column counts them (text::characterCount), a line
    // break of the box as the break the value is stored with.
    // A value that is already longer (as stored) takes nothing more.
    const QString plain = toPlainText();
    const qsizetype before = std::exchange(m_lastLength, storedCount(plain));
    qsizetype over = m_lastLength - std::max<qsizetype>(m_maxLength, before);
    if (over <= 0)
        return;
    m_cutting = true;
    QTextCursor c = textCursor();
    c.beginEditBlock();
    // What was just typed or pasted ends at the cursor: that is what goes,
    // whole characters only.
    const int at = c.position();
    int from = at;
    while (over > 0 && from > 0) {
        over -= storedLength(plain, from);
        from = int(text::charactersBefore(plain, from, 1));
    }
    c.setPosition(from);
    c.setPosition(at, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // Still too long (the cursor at the beginning): the end goes.
    if (over > 0) {
        const QString rest = toPlainText();
        int end = int(rest.size());
        while (over > 0 && end > 0) {
            over -= storedLength(rest, end);
            end = int(text::charactersBefore(rest, end, 1));
        }
        c.setPosition(end);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    c.endEditBlock();
    setTextCursor(c);
    m_cutting = false;
    m_lastLength = storedCount(toPlainText());
    ui::beep();
}

void MemoBox::keyPressEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyPressEvent(e);
    // Enter belongs to the box even when it is locked: it never goes on to
    // press a dialog's default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        e->accept();
}

void MemoBox::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    if (m_selectAll && m_click.selectsOnFocus(e))
        selectAll();
}

void MemoBox::focusOutEvent(QFocusEvent* e)
{
    m_click.unfocused();
    QPlainTextEdit::focusOutEvent(e);
}

void MemoBox::mouseReleaseEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    if (m_click.selectsOnRelease(textCursor().hasSelection()))
        selectAll();
}

} // namespace vh::bind
