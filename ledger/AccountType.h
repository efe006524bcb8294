#pragma once
#include "common/patterns/RecordForm.h"

namespace vh::ledger {

// "AccountType": the account-type names the ledger offers in its drop-down
// list. A record window over the table; Delete asks nothing.
class AccountType : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(AccountType)
public:
    AccountType();

    // The boxes by the window's numbering (txtFields[...]).
    enum Box { bAccountTypeId = 0, bAccountType = 1 };

    static const QString kDeletedLast;

protected:
    // Delete with no record, or of the last one, says so.
    bool beforeDelete() override;
    void afterDelete(bool deleted) override;
};

} // namespace vh::ledger
