#include "common/patterns/PickRecordByCombo.h"

#include "common/data/Value.h"
#include "common/forms/AccessibleNames.h"
#include "common/forms/Fonts.h"
#include "common/forms/Form.h"

#include <QListView>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace vh::patterns {

void RecordsetListModel::setSource(data::Recordset* rs, const QString& listField)
{
    beginResetModel();
    for (const auto& c : m_conns)
        disconnect(c);
    m_conns.clear();
    m_rs = rs;
    m_field = listField;
    m_col = rs ? rs->columnIndex(listField) : -1;
    m_rows = m_rs && m_rs->isOpen() && m_col >= 0 ? qMax(0, m_rs->recordCount()) : 0;
    if (rs)
        m_conns << connect(rs, &data::Recordset::rowChanged, this, &RecordsetListModel::rowChanged);
    endResetModel();
}

void RecordsetListModel::reset()
{
    beginResetModel();
    m_col = m_rs ? m_rs->columnIndex(m_field) : -1; // the rows may come from a query opened anew
    m_rows = m_rs && m_rs->isOpen() && m_col >= 0 ? qMax(0, m_rs->recordCount()) : 0;
    endResetModel();
}

int RecordsetListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

QVariant RecordsetListModel::data(const QModelIndex& index, int role) const
{
    if (!m_rs || !index.isValid() || index.row() >= m_rows)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return data::findText(m_rs->valueAt(index.row(), m_col));
    if (role == Qt::UserRole)
        return QVariant::fromValue<qint64>(m_rs->bookmarkAt(index.row()));
    return QVariant();
}

void RecordsetListModel::rowChanged(int row)
{
    if (row >= 0 && row < m_rows)
        emit dataChanged(this->index(row), this->index(row));
}

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    m_model = new RecordsetListModel(this);
    setModel(m_model);
    connect(this, qOverload<int>(&QComboBox::activated), this, &DataCombo::chosen);
}

void DataCombo::setRowSource(data::Recordset* rs, const QString& listField, const QString& boundColumn)
{
    for (const auto& c : m_conns)
        disconnect(c);
    m_conns.clear();
    m_rs = rs;
    m_listField = listField;
    // Named for a screen reader by what it lists when no caption names it.
    setProperty(kBoundColumnProperty, listField);
    m_boundColumn = boundColumn.isEmpty() ? listField : boundColumn;
    m_chosen = data::kNoBookmark;
    {
        const QSignalBlocker block(this);
        m_model->setSource(rs, listField);
    }
    if (rs)
        m_conns << connect(rs, &data::Recordset::rowsChanged, this, &DataCombo::refill);
    refill();
}

void DataCombo::refill()
{
    const QSignalBlocker block(this);
    m_model->reset();
    // The last choice stays shown while its row exists.
    const int at = m_rs && m_chosen != data::kNoBookmark ? m_rs->indexOfBookmark(m_chosen) : -1;
    if (at < 0)
        m_chosen = data::kNoBookmark;
    setCurrentIndex(at < m_model->rowCount() ? at : -1);
}

void DataCombo::takeBackChoice()
{
    const QSignalBlocker block(this);
    m_chosen = m_chosenBefore;
    const int at = m_rs && m_chosen != data::kNoBookmark ? m_rs->indexOfBookmark(m_chosen) : -1;
    if (at < 0)
        m_chosen = data::kNoBookmark;
    setCurrentIndex(at < count() ? at : -1);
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
    const int at = m_rs && m_chosen != data::kNoBookmark ? m_rs->indexOfBookmark(m_chosen) : -1;
    return at < 0 || at >= count() ? QString() : itemText(at);
}

QSize DataCombo::sizeHint() const
{
    // The style's size for a line of the font and room for an icon, as the
    // combo measures itself when sized to its minimum contents (no text: a
    // width of -1, as QComboBox starts from). The entries are not measured
    // (there may be thousands), nor is the list built before it first drops.
    const int line = std::max(qCeil(QFontMetricsF(fontMetrics()).height()), 14) + 2;
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(-1, std::max(line, iconSize().height() + 2)), this);
}

QSize DataCombo::minimumSizeHint() const { return sizeHint(); }

void DataCombo::showPopup()
{
    // The list lays out only the entries it shows.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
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
    m_chosenBefore = m_chosen;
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

void PickRecordByCombo::showPickWhiteOnNavy()
{
    Text1->setFont(boldFont(8.25));
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, QColor(0x4A, 0x50, 0x93));
    p.setColor(QPalette::Text, Qt::white);
    Text1->setPalette(p);
}

void PickRecordByCombo::setUp(data::Recordset* rs, const QString& listField, const QString& boundColumn)
{
    DataCombo1->setRowSource(rs, listField, boundColumn);
    if (DataCombo1->accessibleName().isEmpty())
        setName(columnWords(listField));
}

void PickRecordByCombo::setName(const QString& name)
{
    DataCombo1->setAccessibleName(name);
    Text1->setAccessibleName(name);
}

void PickRecordByCombo::pick()
{
    data::Recordset* rs = DataCombo1->rowSource();
    const data::Bookmark b = DataCombo1->selectedItem();
    const bool moves = rs && b != data::kNoBookmark && rs->isValidBookmark(b);
    // The record shown is left first: refused, nothing else happens, so that
    // no rebinding or reading again can store or drop what is pending.
    if (moves && beforeMove && !beforeMove()) {
        DataCombo1->takeBackChoice();
        return;
    }
    if (rebindView)
        rebindView();
    if (moves) {
        rs->moveToBookmark(b);
        Text1->setText(DataCombo1->selectedText().trimmed());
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
