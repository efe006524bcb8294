#pragma once
// Reports a start-up benchmark child's first paints on stdout: "shown" once
// the watched window has been painted, then, when it waits for one, "also"
// once the named top-level window has been painted too, and leaves at once.
// Install it on the watched window, or on the application to wait for the
// other window as well.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace vh::bench {

class FirstPaint : public QObject {
public:
    // alsoWait: the object name of a second top-level window to wait for
    // after the first (empty: leave after the first).
    explicit FirstPaint(QString alsoWait = {}) : m_also(std::move(alsoWait)) {}

    void watch(QObject* window) { m_window = window; }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        if (!m_shown && (o == m_window || !m_window)) {
            m_shown = true;
            // After the whole frame (its children too) has been painted.
            QTimer::singleShot(0, [this] {
                say("shown");
                m_saidShown = true;
                if (m_also.isEmpty() || m_saidAlso)
                    std::_Exit(0);
            });
        } else if (auto* w = qobject_cast<QWidget*>(o);
                   !m_alsoShown && !m_also.isEmpty() && w && w->isWindow() && w->objectName() == m_also) {
            m_alsoShown = true;
            QTimer::singleShot(0, [this] {
                say("also");
                m_saidAlso = true;
                // Both windows may paint before either word is said: the
                // process ends only once both have been said.
                if (m_saidShown)
                    std::_Exit(0);
            });
        }
        return false;
    }

private:
    static void say(const char* what)
    {
        std::fputs(what, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    QString m_also;
    QObject* m_window = nullptr;
    bool m_shown = false;
    bool m_alsoShown = false;
    bool m_saidShown = false;
    bool m_saidAlso = false;
};

} // namespace vh::bench
