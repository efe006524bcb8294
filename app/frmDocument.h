#pragma once
#include "common/forms/Form.h"
#include "common/rtf/RichTextBox.h"

namespace vh::app {

// A rich-text document window inside the main window. The one window kind
// with several instances: each document is its own window (see Documents).
class frmDocument : public Form {
    Q_OBJECT
    VH_FORM(frmDocument)
public:
    frmDocument();
    bool isMdiChild() const override { return true; }
    // The designed size: what the client area gives a new document window.
    QSize sizeHint() const override;

    rtf::RichTextBox* rtfText;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace vh::app
