#include "common/bind/TextBox.h"

#include <QFocusEvent>
#include <QApplication>
#include <QPalette>

namespace vh::bind {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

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

void TextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (m_selectAll)
        selectAll();
}

} // namespace vh::bind
