#pragma once
#include <QCalendarWidget>

namespace vh::patterns {

// A month calendar that draws a red circle round today's date, for the
// windows whose text tells the user to click on it.
class TodayCircledCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TodayCircledCalendar(QWidget* parent = nullptr) : QCalendarWidget(parent) {}

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
};

} // namespace vh::patterns
