#include "common/patterns/PickRecordByCombo.h"

#include "common/data/Value.h"
#include "common/forms/Form.h"

#include <QResizeEvent>
#include <QTimer>

namespace vh::patterns {

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    connect(this, qOverload<int>(&QComboBox::activated), this, &DataCombo::chosen);
}

void DataCombo::setRowSource(data::Recordset* rs, const QString& listField, const QString& boundColumn)
{
    for (const auto& c : m_conns)
        disconnect(c);
    m_conns.clear();
    m_rs = rs;
    m_listField = listField;
    m_boundColumn = boundColumn.isEmpty() ? listField : boundColumn;
    m_chosen = data::kNoBookmark;
    if (rs) {
        m_conns << connect(rs, &data::Recordset::rowsChanged, this, &DataCombo::refill);
        m_conns << connect(rs, &data::Recordset::rowChanged, this, &DataCombo::updateRow);
    }
    refill();
}

void DataCombo::refill()
{
    const QSignalBlocker block(this);
    clear();
    if (!m_rs || !m_rs->isOpen())
        return;
    const int col = m_rs->columnIndex(m_listField);
    if (col < 0)
        return;
    const int n = m_rs->recordCount();
    for (int i = 0; i < n; ++i)
        addItem(data::findText(m_rs->valueAt(i, col)), QVariant::fromValue<qint64>(m_rs->bookmarkAt(i)));
    // The last choice stays shown while its row exists.
    const int at = m_chosen == data::kNoBookmark ? -1 : findData(QVariant::fromValue<qint64>(m_chosen));
    if (at < 0)
        m_chosen = data::kNoBookmark;
    setCurrentIndex(at);
}

void DataCombo::updateRow(int index)
{
    if (!m_rs || index < 0 || index >= count())
        return;
    const int col = m_rs->columnIndex(m_listField);
    if (col < 0)
        return;
    // Row indexes and entries stay in step: refill when they do not.
    if (itemData(index).toLongLong() != m_rs->bookmarkAt(index)) {
        refill();
        return;
    }
    setItemText(index, data::findText(m_rs->valueAt(index, col)));
}

QVariant DataCombo::boundText() const
{
    if (!m_rs || m_chosen == data::kNoBookmark)
        return QVariant();
    const int row = m_rs->indexOfBookmark(m_chosen);
    const int col = m_rs->columnIndex(m_boundColumn);
    if (row < 0 || col < 0)
        return QVariant();
    return m_rs->valueAt(row, col);
}

QString DataCombo::selectedText() const
{
    const int at = m_chosen == data::kNoBookmark ? -1 : findData(QVariant::fromValue<qint64>(m_chosen));
    return at < 0 ? QString() : itemText(at);
}

void DataCombo::showPopup()
{
    m_popupOpen = true;
    m_activatedSincePopup = false;
    QComboBox::showPopup();
}

void DataCombo::hidePopup()
{
    QComboBox::hidePopup();
    if (!m_popupOpen)
        return;
    m_popupOpen = false;
    // A choice from the list arrives as activated() right after the list
    // closes; a list closed without one is a click that keeps the last choice.
    QTimer::singleShot(0, this, [this] {
        if (!m_activatedSincePopup)
            emit clicked();
    });
}

void DataCombo::chosen(int index)
{
    m_activatedSincePopup = true;
    m_chosen = index >= 0 ? itemData(index).toLongLong() : data::kNoBookmark;
    emit clicked();
}

PickRecordByCombo::PickRecordByCombo(QWidget* parent) : QWidget(parent)
{
    DataCombo1 = new DataCombo(this);
    DataCombo1->setObjectName(QStringLiteral("DataCombo1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->raise();
    setMinimumHeight(DataCombo1->sizeHint().height());
    connect(DataCombo1, &DataCombo::clicked, this, &PickRecordByCombo::pick);
}

void PickRecordByCombo::setUp(data::Recordset* rs, const QString& listField, const QString& boundColumn)
{
    DataCombo1->setRowSource(rs, listField, boundColumn);
}

void PickRecordByCombo::pick()
{
    if (rebindView)
        rebindView();
    data::Recordset* rs = DataCombo1->rowSource();
    const data::Bookmark b = DataCombo1->selectedItem();
    if (rs && b != data::kNoBookmark && rs->isValidBookmark(b)) {
        if (!beforeMove || beforeMove()) {
            rs->moveToBookmark(b);
            Text1->setText(DataCombo1->selectedText().trimmed());
        }
    }
    if (afterPick)
        afterPick();
}

void PickRecordByCombo::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutText();
}

void PickRecordByCombo::layoutText()
{
    DataCombo1->setGeometry(0, 0, width(), height());
    // Text1 covers the edit part and leaves the drop-down button free.
    Text1->setGeometry(0, 0, qMax(0, width() - tw(kButtonTwips)), height());
    Text1->raise();
}

} // namespace vh::patterns
