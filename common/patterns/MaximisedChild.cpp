/*
 * Works on the window's QMdiSubWindow and skips the maximising when there is none.
 */
#include "common/patterns/MaximisedChild.h"

#include "common/procs/Procs.h"

#include <QMdiSubWindow>

namespace vh::patterns {

void openMaximised(Form* window)
{
    if (QMdiSubWindow* sub = window->subWindow())
        sub->setWindowState(Qt::WindowMaximized);
}

void MaximisedChild::shown()
{
    if (!m_opened)
        if (QMdiSubWindow* sub = m_window->subWindow())
            sub->showMaximized();
    // Set last, so resizes arriving during showMaximized() are still ignored by resized().
    m_opened = true;
}

void MaximisedChild::resized()
{
    if (m_opened)
        FitFormToScreen(m_window);
}

} // namespace vh::patterns
