#include "app/MDIForm1.h"

#include "common/forms/Form.h"

#include <QMdiArea>

namespace vh::app {

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("Varnholt"));
    m_area->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_area);
    Forms::setMdiArea(m_area);
}

} // namespace vh::app
