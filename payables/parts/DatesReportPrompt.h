#pragma once
// What the payables area's two report prompts (payables, checks paid) share:
// the Find button and the one search it runs.
#include "common/patterns/DateRangeReport.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace vh::bind {
class TextBox;
}

namespace vh::payables {

// The prompt's "Find" button (Command1) at its design place, running find.
QPushButton* addFindButton(QWidget* prompt, int leftTwips, int topTwips, const std::function<void()>& find);

// One Find: a connection of its own, let go of when the preview closes; the
// rows of sql between the two typed dates handed to show. Only both boxes
// empty are refused with a word; a range that cannot be read, or that the
// database refuses, shows nothing and says nothing.
void findBetweenDates(bind::TextBox* first, bind::TextBox* last, const QString& sql, const patterns::ShowRows& show);

} // namespace vh::payables
