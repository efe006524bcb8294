#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>


namespace vh::bind {

// Grey ground for a box (or the normal ground again), as the boxes of keys
// the database assigns show.
void setGreyGround(QWidget* box, bool grey);

// The text box of the record windows: a line edit that can be bound to a
// column (its data field), shows the column with a display format, can be
// locked (readable, selectable, not typeable) and selects its whole text when
// it gets the focus. (Number boxes take vh::InstallNumericKeyFilter.)
// A text wider than the box takes a smaller font where that makes it fit
// whole (as captions do), so an amount is never shown with digits cut off;
// one that would not fit even so keeps the box's font and scrolls.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // The column the box shows; empty for an unbound box.
    QString dataField() const { return m_field; }
    void setDataField(const QString& column) { m_field = column; }
    // The display format (common/text format names and patterns); "" = general.
    QString dataFormat() const { return m_format; }
    void setDataFormat(const QString& fmt) { m_format = fmt; }

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    // Grey ground, as the boxes of keys the database assigns.
    void setGrey(bool grey);

    bool selectsAllOnFocus() const { return m_selectAll; }
    void setSelectAllOnFocus(bool on) { m_selectAll = on; }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The box's own font, or a smaller one where its text then fits whole.
    void fitText();
    QString m_field;
    QString m_format;
    bool m_selectAll = true;
    QFont m_ownFont;        // the font the box was given (or inherits)
    bool m_ownFontSet = false; // given to the box itself, not inherited
    bool m_fitting = false;
};

} // namespace vh::bind
