#include "common/forms/FitCaptions.h"

#include "common/forms/Fonts.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace vh {

namespace {

bool holds(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && holds(item->layout(), w)))
            return true;
    }
    return false;
}

// A layout gives the widget its size from its text: nothing to fit.
bool laidOut(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && holds(parent->layout(), w);
}

// The widest line of the caption and the room the widget gives it; nothing
// to do (room 0 or less) where the widget does not draw one line of plain text.
struct Caption {
    QString text;
    int room = 0;
};

bool plainText(const QLabel* l)
{
    return l->pixmap().isNull() && l->textFormat() != Qt::RichText
        && !(l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

int labelIndent(const QLabel* l)
{
    const int indent = l->indent();
    if (indent >= 0)
        return indent;
    return l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

Caption labelCaption(const QLabel* l)
{
    if (l->wordWrap() || !plainText(l))
        return {};
    return {l->text(), l->contentsRect().width() - 2 * l->margin() - labelIndent(l)};
}

// A word-wrapped label takes a smaller font (as fittedFont does) until its
// lines fit its box in height, and each word in width.
void fitWrapped(QLabel* l)
{
    if (!l->wordWrap() || !plainText(l) || l->text().isEmpty() || laidOut(l))
        return;
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    room.setWidth(room.width() - labelIndent(l));
    if (room.width() <= 0 || room.height() <= 0)
        return;
    const int flags = int(l->alignment()) | Qt::TextWordWrap;
    auto fits = [&](const QFont& f) {
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 100000), flags, l->text());
        return need.height() <= room.height() && need.width() <= room.width();
    };
    QFont font = l->font();
    if (fits(font))
        return;
    const double smallest = font.pointSizeF() * 0.75;
    while (!fits(font) && font.pointSizeF() - 0.25 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    l->setFont(font);
}

Caption buttonCaption(const QAbstractButton* b)
{
    int room = b->width();
    if (qobject_cast<const QPushButton*>(b)) {
        room -= 4; // the bevel
    } else {
        const bool check = qobject_cast<const QCheckBox*>(b);
        room -= b->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
              + b->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    }
    if (!b->icon().isNull())
        room -= b->iconSize().width() + 4;
    return {captionAsShown(b->text()), room};
}

// A line's width in the widget's font. Measuring lays the text out each time;
// a window opened again has the same captions in the same fonts, so each
// width is measured once in a run, by the font, the screen's resolution and
// the text. (The fonts installed do not change while the program runs.)
int lineAdvance(const QWidget* w, const QString& line)
{
    static QHash<QString, int> widths;
    const QFont& font = w->font();
    QString key = font.key();
    key += QLatin1Char('\x1f');
    key += QString::number(w->logicalDpiX());
    key += QLatin1Char('\x1f');
    key += line;
    if (const auto found = widths.constFind(key); found != widths.constEnd())
        return *found;
    if (widths.size() >= 4096)
        widths.clear();
    const int advance = w->fontMetrics().horizontalAdvance(line);
    widths.insert(key, advance);
    return advance;
}

void fit(QWidget* w, const Caption& c)
{
    if (c.text.isEmpty() || c.room <= 0 || laidOut(w))
        return;
    const QStringList lines = c.text.split(QLatin1Char('\n'));
    const QString* widest = nullptr;
    int widestAdvance = 0;
    for (const QString& line : lines) {
        const int advance = lineAdvance(w, line);
        if (!widest || advance > widestAdvance) {
            widest = &line;
            widestAdvance = advance;
        }
    }
    if (widestAdvance > c.room)
        w->setFont(fittedFont(w->font(), *widest, c.room));
}

} // namespace

QString captionAsShown(const QString& text)
{
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        t += text[i];
    }
    return t;
}

void fitCaptions(QWidget* window)
{
    for (QLabel* l : window->findChildren<QLabel*>()) {
        fit(l, labelCaption(l));
        fitWrapped(l);
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            fit(b, buttonCaption(b));
}

} // namespace vh
