#pragma once
#include <QIcon>
#include <QString>

namespace vh::receivables {

// The picture of the receivables windows' find buttons: a magnifying glass,
// with a short mark (such as "#") in its lens when given.
QIcon findPicture(const QString& mark = QString());

} // namespace vh::receivables
