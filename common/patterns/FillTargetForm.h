#pragma once
#include <QList>

#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace vh {
class Form;
}

namespace vh::patterns {

// One hand-over of a chooser's Enter: the text the chooser's box shows
// becomes the text of the target window's box.
struct BoxCopy {
    const QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
};

// The Enter of a chooser window, which hands its current record to a target
// record window: presses the target's Add (which starts the new row there),
// copies the boxes pair by pair into the target's bound boxes and so into its
// new row (the target's own Save stores them; the boxes then show the row in
// their display formats), makes the instance's changes to the target's
// buttons, and unloads the chooser. Nothing is handed back.
void FillTargetForm(Form& chooser, QPushButton* targetAdd, const QList<BoxCopy>& copies,
                    const std::function<void()>& buttonChanges = {});

// A chooser's title bar without minimise and maximise; its close box does
// nothing (the window refuses it), so the window is left through its own
// buttons. Call it at load, before the window is shown.
void TrimSystemMenu(QWidget* window);

} // namespace vh::patterns
