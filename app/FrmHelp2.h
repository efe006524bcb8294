#pragma once
#include "common/forms/Form.h"
#include "common/print/PromptPrinter.h"
#include "common/rtf/RichTextBox.h"

#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace vh::app {

// The help window: the help page "Help.htm" from the program's folder, and a
// Print button that prints the user guide the window carries with it.
class FrmHelp2 : public Form {
    Q_OBJECT
    VH_FORM(FrmHelp2)
public:
    FrmHelp2();

    QTextBrowser* WebBrowser1;
    QPushButton* Command1;
    // The built-in user guide; it lies behind the browser and is never seen.
    rtf::RichTextBox* Richtextbox1;
    print::PrintDialog CommonDialog1;

    // The page the browser was sent to, and whether it could be shown.
    QUrl location() const { return m_location; }
    bool pageFound() const { return m_found; }

    // Shows a page: a file (a missing one shows the not-found page), a place
    // in the page shown, or, for web and mail addresses, the program the
    // system has for them.
    void navigate(const QUrl& url);

    // The user guide as the window loads it.
    static QString userGuideHtml();

protected:
    void onLoad() override;

private:
    void Command1_Click();
    void showNotFound(const QUrl& url);

    QUrl m_location;
    bool m_found = false;
};

} // namespace vh::app
