#include "common/bind/MemoBox.h"
#include "common/bind/TextBox.h"

#include "common/ui/Ui.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

namespace vh::bind {

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setScrollBars(ScrollBars::None);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { cutToMaxLength(); });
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
    m_shown = m_maxLength > 0 ? text.left(m_maxLength) : text;
    m_cutting = true; // a value longer than the limit shows its beginning, silently
    setPlainText(m_shown);
    m_cutting = false;
    m_shownPlain = toPlainText();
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

int MemoBox::storedLength() const
{
    const int breaks = document()->blockCount() - 1;
    return document()->characterCount() - 1 + breaks * (int(m_lineBreak.size()) - 1);
}

void MemoBox::cutToMaxLength()
{
    if (m_cutting || m_maxLength <= 0 || storedLength() <= m_maxLength)
        return;
    // What was just typed or pasted ends at the cursor: that is what goes.
    m_cutting = true;
    QTextCursor c = textCursor();
    c.beginEditBlock();
    // A character of the box stands for at most one line break of the value.
    const int batch = std::min(c.position(), (storedLength() - m_maxLength) / int(m_lineBreak.size()));
    if (batch > 0) {
        c.setPosition(c.position() - batch, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    while (storedLength() > m_maxLength && c.position() > 0)
        c.deletePreviousChar();
    // Still too long (the cursor at the beginning): the end goes.
    while (storedLength() > m_maxLength) {
        c.movePosition(QTextCursor::End);
        c.deletePreviousChar();
    }
    c.endEditBlock();
    setTextCursor(c);
    m_cutting = false;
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
