#pragma once
#include "common/patterns/DatabaseGridForm.h"

namespace vh::receivables {

// The receivables grid: every order's header, shipping and money columns in
// one editable grid, orders of one customer together. Typing into a row and
// leaving it (or Update) stores it; Add starts a row at the end; Delete
// removes the current order at once, without a question.
class ReceivablesDatabase : public patterns::DatabaseGridForm {
    Q_OBJECT
    VH_FORM(ReceivablesDatabase)
public:
    ReceivablesDatabase();
};

} // namespace vh::receivables
