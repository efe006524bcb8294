/*
 * Gives a date prompt its Find button and runs the search behind it. The click calls the function
 * the prompt passed in, which is expected to reach findBetweenDates; that wraps the two boxes and
 * their messages in a DateRangeBoxes and leaves the reading, the query and the preview to
 * DateRangeReport.
 */
#include "payables/parts/DatesReportPrompt.h"

#include "common/bind/TextBox.h"
#include "common/forms/Form.h"

#include <QPushButton>

namespace vh::payables {

QPushButton* addFindButton(QWidget* prompt, int leftTwips, int topTwips, const std::function<void()>& find)
{
    auto* button = new QPushButton(QStringLiteral("Find"), prompt);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(tw(leftTwips), tw(topTwips), tw(1095), tw(375));
    // The prompt is the connection's context object, so find, which may capture the prompt, is no
    // longer called once the prompt is destroyed.
    QObject::connect(button, &QPushButton::clicked, prompt, find);
    return button;
}

void findBetweenDates(bind::TextBox* first, bind::TextBox* last, const QString& sql, const patterns::ShowRows& show)
{
    patterns::ReportPrompt prompt;
    const patterns::DateRangeBoxes boxes{.first = {first, QStringLiteral("first date")},
                                         .last = {last, QStringLiteral("last date")},
                                         .emptyMessage = QStringLiteral(" You must enter a range of dates."),
                                         .unreadBox = patterns::UnreadBox::Silent,
                                         .refusedQuery = patterns::RefusedQuery::Silent};
    patterns::DateRangeReport(prompt, boxes, sql, show);
    prompt.release();
}

} // namespace vh::payables
