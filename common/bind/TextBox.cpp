#include "common/bind/TextBox.h"

#include "common/forms/Fonts.h"
#include "common/text/Characters.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QContextMenuEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace vh::bind {

namespace {
// A box's length limit in characters. The line edit hands every change to its
// validator, which may cut it: what was just typed or pasted ends at the
// cursor, so the characters past the limit go from there back. A text the
// program sets is never cut (a stored value longer than the box shows whole
// and is kept); typing into one that is already longer adds nothing to it.
class CharacterLimit : public QValidator {
public:
    CharacterLimit(int limit, const TextBox* box) : QValidator(const_cast<TextBox*>(box)), m_limit(limit), m_box(box) {}
    int limit() const { return m_limit; }

    State validate(QString& input, int& pos) const override
    {
        if (!m_box->isTyping())
            return Acceptable;
        const qsizetype limit = std::max<qsizetype>(m_limit, m_box->shownLength());
        const qsizetype over = text::characterCount(input) - limit;
        if (over <= 0)
            return Acceptable;
        const qsizetype from = text::charactersBefore(input, pos, over);
        const qsizetype cut = text::characterCount(QStringView(input).mid(from, pos - from));
        input.remove(from, pos - from);
        pos = int(from);
        // Still too long (the cursor near the start): the end goes.
        if (cut < over)
            input = text::leftCharacters(input, limit);
        pos = std::min(pos, int(input.size()));
        return Acceptable;
    }

private:
    int m_limit;
    const TextBox* m_box;
};
} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), m_ownFont(font())
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::fitText);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { m_shownLength = text::characterCount(t); });
}

bool TextBox::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease: { // a middle click pastes the selection
        ++m_typing;
        const bool done = QLineEdit::event(e);
        --m_typing;
        return done;
    }
    default:
        return QLineEdit::event(e);
    }
}

void TextBox::contextMenuEvent(QContextMenuEvent* e)
{
    // The menu's Paste, Undo and Delete edit as typing does.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    ++m_typing;
    connect(menu, &QObject::destroyed, this, [this] { --m_typing; });
    menu->popup(e->globalPos());
}

void setGreyGround(QWidget* box, bool grey)
{
    QPalette p = box->palette();
    if (grey)
        p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    else
        p.setColor(QPalette::Base, QApplication::palette(box).color(QPalette::Base));
    box->setPalette(p);
}

void TextBox::setGrey(bool grey) { setGreyGround(this, grey); }

bool SelectAllOnClick::selectsOnFocus(const QFocusEvent* e)
{
    // A click into a box of a window that was not active gives the box the
    // focus as the window becomes active, while the button is down.
    m_pending = e->reason() == Qt::MouseFocusReason ||
                (e->reason() == Qt::ActiveWindowFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton);
    return !m_pending;
}

bool SelectAllOnClick::selectsOnRelease(bool hasSelection) { return std::exchange(m_pending, false) && !hasSelection; }

void TextBox::setMaxLength(int n)
{
    m_maxLength = std::max(0, n);
    delete dynamic_cast<const CharacterLimit*>(validator());
    setValidator(m_maxLength > 0 ? new CharacterLimit(m_maxLength, this) : nullptr);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (m_selectAll && m_click.selectsOnFocus(e))
        selectAll();
}

void TextBox::focusOutEvent(QFocusEvent* e)
{
    m_click.unfocused();
    QLineEdit::focusOutEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (m_click.selectsOnRelease(hasSelectedText()))
        selectAll();
}

void TextBox::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    fitText();
}

void TextBox::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange && !m_fitting) {
        m_ownFont = font();
        m_ownFontSet = testAttribute(Qt::WA_SetFont);
        fitText();
    }
}

void TextBox::fitText()
{
    if (echoMode() != QLineEdit::Normal)
        return;
    // The room the line edit draws its text in: its contents less the text
    // margins, two pixels each side and one for the cursor.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int room = contents.marginsRemoved(textMargins()).width() - 5;
    if (room <= 0)
        return;
    const QString shown = text();
    QFont wanted = m_ownFont;
    if (QFontMetrics(wanted).horizontalAdvance(shown) > room) {
        const QFont smaller = fittedFont(m_ownFont, shown, room);
        if (QFontMetrics(smaller).horizontalAdvance(shown) <= room)
            wanted = smaller;
    }
    const bool own = wanted == m_ownFont;
    if (font() == wanted && testAttribute(Qt::WA_SetFont) == (own ? m_ownFontSet : true))
        return;
    m_fitting = true;
    // Back to an inherited font by giving none of its own.
    setFont(own && !m_ownFontSet ? QFont() : wanted);
    m_fitting = false;
}

} // namespace vh::bind
