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

private:
    QString m_field;
    QString m_format;
    bool m_selectAll = true;
};

} // namespace vh::bind
