#pragma once
#include "common/ui/Ui.h"

#include <QStringList>

namespace vh::test {

// Answers every question as a person who turns it down would (OK where OK
// is all there is, else No or Cancel), so that a window that asks something
// as it opens or closes still does; keeps what each message said.
class DecliningUi : public ui::Services {
public:
    QStringList said;

    ui::Answer messageBox(const QString& text, ui::Buttons buttons, ui::Icon, const QString&, ui::TextAlign) override;
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool printDialog(QPrinter&, const QString&) override { return false; }
    bool pageSetup(QPrinter&) override { return false; }
    bool openUrl(const QUrl&) override { return true; }
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() override { return m_clipboard; }
    void beep() override {}

private:
    QString m_clipboard;
};

} // namespace vh::test
