#pragma once
#include "common/ui/Ui.h"

#include <QList>
#include <QString>

#include <deque>
#include <variant>

namespace vh::test {

// A record of one call a person would have seen.
struct UiCall {
    QString kind;     // "message", "input", "open", "save", "print", "pagesetup", "url", "beep", "clipboard"
    QString text;     // message text, prompt, URL, clipboard text
    QString title;
    ui::Buttons buttons = ui::Buttons::Ok;
    ui::Icon icon = ui::Icon::None;
    ui::TextAlign align = ui::TextAlign::Left;
    QString initial;  // the file name a file dialog offered
};

// The UI services for tests: answers from a queue and records every call.
// A call that needs an answer and has none scripted fails the running test
// with the text of the box, and answers Cancel/No/empty so nothing blocks. A
// message box with OK alone needs no answer, but takes an Ok scripted first.
// Answers still queued when the test ends (or at clear()) fail it too: a
// question the test expected was never asked.
class ScriptedUi : public ui::Services {
public:
    ScriptedUi();
    ~ScriptedUi() override;

    // Script the next answers, in order.
    ScriptedUi& answer(ui::Answer a);
    ScriptedUi& answerText(const QString& text);  // input box, file dialogs
    ScriptedUi& answerPrint(bool accept);          // print and page set-up dialogs

    QList<UiCall> calls;
    // The calls of one kind, and the last message box.
    QList<UiCall> callsOf(const QString& kind) const;
    QStringList messages() const;
    UiCall lastMessage() const;
    int beeps() const;
    bool allAnswersUsed() const { return m_queue.empty(); }
    void clear();

    ui::Answer messageBox(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title,
                          ui::TextAlign align) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFileName(const QString& title, const QString& filter, const QString& initial) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& initial) override;
    bool printDialog(QPrinter& printer, const QString& title) override;
    bool pageSetup(QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void beep() override;

private:
    using Item = std::variant<ui::Answer, QString, bool>;
    template <class T>
    bool take(const QString& what, T& out);
    void failOnUnusedAnswers(const char* when);
    std::deque<Item> m_queue;
    QString m_clipboard;
};

} // namespace vh::test
