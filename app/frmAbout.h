#pragma once
#include "common/forms/Form.h"

class QLabel;
class QPushButton;

namespace vh::app {

// "About Varnholt": names the program and its version. Shown modal from the
// main window's Help menu; Enter and Esc close it like its OK button.
class frmAbout : public Form {
    Q_OBJECT
    VH_FORM(frmAbout)
public:
    frmAbout();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QWidget* Line1[2];
    QPushButton* cmdOK;

    // "1.0.0" from the build's version.
    static QString versionText();

protected:
    void onLoad() override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace vh::app
