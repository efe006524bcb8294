#pragma once
#include "common/patterns/RecordForm.h"
#include "ledger/rules/Posting.h"

#include <QLabel>
#include <QPushButton>

namespace vh::ledger {

// What tells one posting window from another.
struct PostingWindowSetup {
    const PostingVariant* variant = nullptr;
    QString sourceWindow; // the window whose shown entry is posted
    QString caption;
    QColor colour;
};

// A posting window: its load posts the entry shown in its source window and
// then shows the stored ledger row, or says why nothing was posted and closes
// unshown. The source must be a record window in browse mode on a saved row;
// the key of that row (its recordset's column named by the variant) picks the
// stored entry, so what is posted is what is stored, not what its boxes show.
// Showing the window while it is open only brings it forward, still showing
// what it posted; once closed, the next showing posts the record the source
// shows then. Nothing is saved on close.
class PostingForm : public patterns::RecordForm {
    Q_OBJECT
public:
    explicit PostingForm(PostingWindowSetup setup);

    // The boxes by the window's numbering (txtFields[...]).
    enum Box { bPaymentId = 1, bAccountType = 2, bAmount = 3, bDate = 4, bDescription = 5 };

    QLabel* Label1 = nullptr;        // "This entry has been posted. Click X to close."
    QPushButton* Command1 = nullptr; // "X"

    const PostingVariant& posting() const { return *m_setup.variant; }
    qint64 postedAccountId() const { return m_accountId; }

    // The X button: closes the window, then says the posting is finished.
    void finish();

    static const QString kFinished;
    static const QString kSaveFirst;
    static const QString kNothingShown;

protected:
    void onLoad() override;
    bool openRecordset(QString* error) override;
    // The boxes show one row; no key moves or closes the window.
    bool keyMap(int, Qt::KeyboardModifiers) override { return false; }

private:
    // The stored key of the entry the source window shows, or a refusal.
    QVariant shownEntryKey(QString* refusal) const;
    PostingWindowSetup m_setup;
    qint64 m_accountId = 0;
};

} // namespace vh::ledger
