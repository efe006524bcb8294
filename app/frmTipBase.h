#pragma once
#include "common/forms/Form.h"

#include <QColor>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vh::app {

// The start-up tips option, "Options"/"Show Tips at Startup" of the settings
// store ("1" shows the start-up tips, "0" does not; "1" when never written).
QString readShowTipsAtStartup();
void storeShowTipsAtStartup(const QString& value);

// What a tips window has read and shown. It belongs to the window's kind, not
// to one instance: it lasts for the whole run, across unloads.
struct TipList {
    QStringList tips;
    int current = 0; // 1-based; 0 before the first tip is shown
};

// A small window that shows one tip at a time from a text file in the
// program's folder, one tip per line. frmTip, frmTip1 and frmTip2 differ only
// in their captions, colours, file and extras.
class TipWindow : public Form {
    Q_OBJECT
public:
    QWidget* Picture1;
    QLabel* Label1;
    QLabel* lblTipText;
    QPushButton* cmdOK;
    QPushButton* cmdNextTip;
    QCheckBox* chkLoadTipsAtStartup;
    QLabel* Label2 = nullptr; // the support mail label (frmTip1, frmTip2)

    // Appends the lines of the file to the tip list and shows the next tip.
    // False when the name is empty or the file is missing or unreadable.
    bool LoadTips(const QString& fileName);
    void ShowNextTip();
    void DisplayCurrentTip();

    const TipList& tipList() const { return m_list; }
    // The text shown when the tip file is missing.
    static QString missingFileMessage(const QString& fileName);

protected:
    struct Design {
        QString caption;
        QColor backColour;
        int widthTwips;
        QString tipFile;
        QString heading;
        bool mailLabel;
    };
    TipWindow(const Design& design, TipList& list);

    // Loads the window's tip file, or shows the missing-file message.
    void loadTipFile();
    // The check box stores the option whenever its value changes.
    void storeOptionOnChange();

    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TipList& m_list;
    QString m_tipFile;
};

} // namespace vh::app
