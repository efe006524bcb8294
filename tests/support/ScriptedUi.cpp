/*
 * Answers the program's dialogs from a script, so that a test runs without a person and can look
 * afterwards at what was shown. The test puts answers of three types in one queue; a dialog that
 * needs one first adds its record to calls, then draws from the front of the queue through take().
 * An empty queue or an answer of the wrong type fails the test, and the dialog then returns its
 * declining value. Answers left over fail the test too, at clear() or on destruction.
 */
#include "support/ScriptedUi.h"

#include <QTest>

namespace vh::test {

ScriptedUi::ScriptedUi() { ui::setServices(this); }

ScriptedUi::~ScriptedUi()
{
    failOnUnusedAnswers("when the test ended");
    ui::setServices(nullptr);
}

ScriptedUi& ScriptedUi::answer(ui::Answer a) { m_queue.emplace_back(a); return *this; }
ScriptedUi& ScriptedUi::answerText(const QString& text) { m_queue.emplace_back(text); return *this; }
ScriptedUi& ScriptedUi::answerPrint(bool accept) { m_queue.emplace_back(accept); return *this; }

void ScriptedUi::clear()
{
    // Must run before the queue is emptied, or there would be nothing left to report. The
    // clipboard text outlives clear().
    failOnUnusedAnswers("before clear()");
    calls.clear();
    m_queue.clear();
}

void ScriptedUi::failOnUnusedAnswers(const char* when)
{
    // Indexed by the answer's numeric value, so the order here must match that of ui::Answer,
    // counted from 0.
    static const char* const kAnswerNames[] = {"Ok", "Cancel", "Yes", "No", "Retry", "Abort", "Ignore"};
    // Only inside a test function that has not failed already: the first
    // failure is the one worth reading.
    if (m_queue.empty() || !QTest::currentTestFunction() || QTest::currentTestFailed())
        return;
    QStringList left;
    for (const Item& item : m_queue) {
        if (const auto* a = std::get_if<ui::Answer>(&item))
            left << QStringLiteral("answer %1").arg(QLatin1String(kAnswerNames[int(*a)]));
        else if (const auto* t = std::get_if<QString>(&item))
            left << QStringLiteral("text \"%1\"").arg(*t);
        else
            left << QStringLiteral("print %1").arg(std::get<bool>(item) ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    const QString msg = QStringLiteral("Scripted UI answers left unused %1: %2")
                            .arg(QLatin1String(when), left.join(QStringLiteral(", ")));
    QTest::qFail(qPrintable(msg), __FILE__, __LINE__);
}

QList<UiCall> ScriptedUi::callsOf(const QString& kind) const
{
    QList<UiCall> out;
    for (const auto& c : calls)
        if (c.kind == kind)
            out << c;
    return out;
}

QStringList ScriptedUi::messages() const
{
    QStringList out;
    for (const auto& c : calls)
        if (c.kind == QLatin1String("message"))
            out << c.text;
    return out;
}

UiCall ScriptedUi::lastMessage() const
{
    const auto m = callsOf(QStringLiteral("message"));
    return m.isEmpty() ? UiCall{} : m.last();
}

int ScriptedUi::beeps() const { return callsOf(QStringLiteral("beep")).size(); }

template <class T>
bool ScriptedUi::take(const QString& what, T& out)
{
    // The front item's type must fit the dialog. With the text "12" in front, a Yes/No box asks
    // for a ui::Answer, fails the test and leaves the text queued, so messageBox() returns No. On
    // that path out keeps the caller's default, since qFail() only records the failure and the
    // code runs on.
    if (m_queue.empty() || !std::holds_alternative<T>(m_queue.front())) {
        const QString msg = QStringLiteral("Unscripted UI call: %1").arg(what);
        QTest::qFail(qPrintable(msg), __FILE__, __LINE__);
        return false;
    }
    out = std::get<T>(m_queue.front());
    m_queue.pop_front();
    return true;
}

ui::Answer ScriptedUi::messageBox(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title,
                                  ui::TextAlign align)
{
    calls << UiCall{QStringLiteral("message"), text, title.isEmpty() ? QStringLiteral("Varnholt") : title, buttons, icon,
                    align};
    if (buttons == ui::Buttons::Ok) {
        // A box with OK alone needs no script; an OK scripted for it (first
        // in the queue) is taken, so that a test may say it expects the box.
        if (!m_queue.empty() && std::holds_alternative<ui::Answer>(m_queue.front()) &&
            std::get<ui::Answer>(m_queue.front()) == ui::Answer::Ok)
            m_queue.pop_front();
        return ui::Answer::Ok;
    }
    ui::Answer a = ui::Answer::Cancel;
    // A Yes/No box has no Cancel, so it declines with No.
    if (!take(QStringLiteral("message box \"%1\"").arg(text), a))
        return buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Cancel;
    return a;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString&)
{
    calls << UiCall{QStringLiteral("input"), prompt, title};
    QString s;
    // The result of take() is not needed: on failure s stays empty, and that is the answer. The
    // default text is neither recorded nor returned.
    take(QStringLiteral("input box \"%1\"").arg(prompt), s);
    return s;
}

QString ScriptedUi::openFileName(const QString& title, const QString& filter, const QString& initial)
{
    UiCall call{QStringLiteral("open"), filter, title};
    call.initial = initial;
    calls << call;
    QString s;
    take(QStringLiteral("open-file dialog \"%1\"").arg(title), s);
    return s;
}

QString ScriptedUi::saveFileName(const QString& title, const QString& filter, const QString& initial)
{
    UiCall call{QStringLiteral("save"), filter, title};
    call.initial = initial;
    calls << call;
    QString s;
    take(QStringLiteral("save-file dialog \"%1\"").arg(title), s);
    return s;
}

bool ScriptedUi::printDialog(QPrinter&, const QString& title)
{
    calls << UiCall{QStringLiteral("print"), QString(), title};
    bool b = false;
    take(QStringLiteral("print dialog \"%1\"").arg(title), b);
    return b;
}

bool ScriptedUi::pageSetup(QPrinter&)
{
    calls << UiCall{QStringLiteral("pagesetup"), QString(), QString()};
    bool b = false;
    take(QStringLiteral("page set-up dialog"), b);
    return b;
}

bool ScriptedUi::openUrl(const QUrl& url)
{
    calls << UiCall{QStringLiteral("url"), url.toString(), QString()};
    return true;
}

void ScriptedUi::setClipboardText(const QString& text)
{
    calls << UiCall{QStringLiteral("clipboard"), text, QString()};
    // Kept in the object, so a test neither reads nor changes the desktop's clipboard.
    m_clipboard = text;
}

QString ScriptedUi::clipboardText() { return m_clipboard; }

void ScriptedUi::beep() { calls << UiCall{QStringLiteral("beep"), QString(), QString()}; }

} // namespace vh::test
