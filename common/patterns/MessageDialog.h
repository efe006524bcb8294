#pragma once
#include "common/forms/Form.h"

#include <QLabel>
#include <QPushButton>

namespace vh::patterns {

// The small message windows (those of line entry): top-most when loaded, an "OK"
// button, no minimise or maximise button, not in the taskbar; OK unloads the
// window unless the window says otherwise.
class MessageDialog : public Form {
    Q_OBJECT
public:
    explicit MessageDialog(const QString& caption, bool framed = true);

    QPushButton* OKButton = nullptr;

    // What OK does.
    virtual void ok() { unloadMe(); }

protected:
    void onLoad() override;
    // A label of the window's texts, placed in twips.
    QLabel* text(const char* name, const QString& caption, int left, int top, int width, int height);
};

} // namespace vh::patterns
