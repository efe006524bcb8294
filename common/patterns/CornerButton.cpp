/*
 * Keeps a button over a table's top left corner by working out its geometry from the frame and
 * headers. placeOnCorner does this once; keepOnCorner also puts an event filter on the grid and
 * both headers, which calls placeOnCorner again on a resize, show or layout request.
 */
#include "common/patterns/CornerButton.h"

#include "common/forms/Fonts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace vh::patterns {
namespace {

class CornerKeeper : public QObject {
public:
    CornerKeeper(QTableView* grid, QAbstractButton* button) : QObject(grid), m_grid(grid), m_button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const auto t = e->type();
        if ((t == QEvent::Resize || t == QEvent::Show || t == QEvent::LayoutRequest) && m_button)
            placeOnCorner(m_grid, m_button);
        return QObject::eventFilter(watched, e);
    }

private:
    QTableView* m_grid;
    // Becomes null if the button is deleted before the grid; m_grid needs no such guard because
    // the grid is the keeper's parent.
    QPointer<QAbstractButton> m_button;
};

} // namespace

void placeOnCorner(QTableView* grid, QAbstractButton* button)
{
    if (!grid || !button)
        return;
    const int f = grid->frameWidth();
    // A hidden row header counts as 0, which gives the minimum of 18; a visible one 30 wide gives
    // 30.
    const int w = std::max(grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0, 18);
    const int h = std::max(grid->horizontalHeader()->height(), 18);
    button->setGeometry(f, f, w, h);
    // The headers are children of the grid too and could otherwise cover the button.
    button->raise();
}

void keepOnCorner(QTableView* grid, QAbstractButton* button)
{
    if (!grid || !button)
        return;
    auto* keeper = new CornerKeeper(grid, button);
    grid->installEventFilter(keeper);
    grid->horizontalHeader()->installEventFilter(keeper);
    grid->verticalHeader()->installEventFilter(keeper);
    placeOnCorner(grid, button);
}

QPushButton* addDeleteButton(QTableView* grid, const QString& name, const QString& tip)
{
    auto* button = new QPushButton(QStringLiteral("X"), grid);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setFont(boldFont(8.25));
    button->setFocusPolicy(Qt::NoFocus);
    keepOnCorner(grid, button);
    return button;
}

} // namespace vh::patterns
