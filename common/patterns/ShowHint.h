#pragma once
#include "common/forms/Icons.h"
#include "common/ui/Ui.h"

#include <QLabel>
#include <QString>

namespace vh::patterns {

// A small picture beside a field or a button: a click on it shows its one
// fixed message in a box titled with the application name. The answer is
// ignored and nothing else happens. A picture without a message shows no box
// (its click only tells its window, which opens a hint window of its own).
class ShowHint : public QLabel {
    Q_OBJECT
public:
    explicit ShowHint(const QString& message, QWidget* parent = nullptr, ui::Buttons buttons = ui::Buttons::Ok,
                      ui::Icon icon = ui::Icon::None);

    QString message() const { return m_message; }
    ui::Buttons buttons() const { return m_buttons; }
    ui::Icon icon() const { return m_icon; }

    // Shows the message (what a click does).
    void showHint();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString m_message;
    ui::Buttons m_buttons;
    ui::Icon m_icon = ui::Icon::None;
};

// The picture hints show: the shared round "i" badge.
inline QPixmap hintPixmap(int size = 16) { return icons::glyph(QStringLiteral("hint"), size); }

} // namespace vh::patterns
