#include "common/bind/TextBox.h"

#include <QFocusEvent>
#include <QApplication>
#include <QPalette>

namespace vh::bind {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::setGrey(bool grey)
{
    QPalette p = palette();
    if (grey)
        p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    else
        p.setColor(QPalette::Base, QApplication::palette(this).color(QPalette::Base));
    setPalette(p);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (m_selectAll)
        selectAll();
}

} // namespace vh::bind
