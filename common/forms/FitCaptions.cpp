#include "common/forms/FitCaptions.h"

#include "common/forms/Fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

// The caption's words, as drawn.
QStringList wordsOf(const QString& text) { return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

// The words set in lines no wider than width, each line as full as it goes;
// empty when a word alone is wider.
QStringList wrappedLines(const QFontMetrics& metrics, const QStringList& words, int width)
{
    // Measured as drawn: an access key's "&" takes no room.
    const auto advance = [&](const QString& text) { return metrics.horizontalAdvance(captionAsShown(text)); };
    QStringList lines;
    for (const QString& word : words) {
        if (advance(word) > width)
            return {};
        if (!lines.isEmpty() && advance(lines.last() + QLatin1Char(' ') + word) <= width)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines;
}

// Whether a word-wrapped label's text fits its room in font: its lines in
// height, each word in width.
bool wrappedFits(const QLabel* l, const QFont& font, const QString& text, const QRect& room)
{
    const QFontMetrics metrics(font);
    for (const QString& word : wordsOf(text))
        if (metrics.horizontalAdvance(word) > room.width())
            return false;
    const int flags = int(l->alignment()) | Qt::TextWordWrap;
    const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
    return need.height() <= room.height() && need.width() <= room.width();
}

QRect labelRoom(const QLabel* l)
{
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    room.setWidth(room.width() - labelIndent(l));
    return room;
}

// A caption that cannot be drawn whole is read whole: its tooltip (unless it
// has one of its own) and its name carry its text.
void readWhole(QWidget* w, const QString& text)
{
    const QString whole = captionAsShown(text).simplified();
    if (w->toolTip().isEmpty())
        w->setToolTip(whole);
    w->setAccessibleName(whole);
}

// The words of text that fit, wrapped, with an ellipsis after them.
QString cutWrapped(const QLabel* l, const QFont& font, const QString& text, const QRect& room)
{
    const QStringList words = wordsOf(text);
    for (qsizetype n = words.size() - 1; n > 0; --n) {
        const QString cut = QStringList(words.mid(0, n)).join(QLatin1Char(' ')) + QChar(0x2026);
        if (wrappedFits(l, font, cut, room))
            return cut;
    }
    return QFontMetrics(font).elidedText(words.value(0), Qt::ElideRight, room.width());
}

// A word-wrapped label takes a smaller font (as fittedFont does, never below
// 7 points) until its lines fit its box in height, and each word in width;
// where none does, its text is cut after the words that fit.
void fitWrapped(QLabel* l)
{
    if (!l->wordWrap() || !plainText(l) || l->text().isEmpty() || laidOut(l))
        return;
    const QRect room = labelRoom(l);
    if (room.width() <= 0 || room.height() <= 0)
        return;
    QFont font = l->font();
    const QString text = l->text();
    if (wrappedFits(l, font, text, room))
        return;
    const double smallest = smallestCaptionPoints(font);
    while (!wrappedFits(l, font, text, room) && quarterPointSmaller(font, smallest)) {
    }
    l->setFont(font);
    if (wrappedFits(l, font, text, room))
        return;
    l->setText(cutWrapped(l, font, text, room));
    readWhole(l, text);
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

// The height a caption's lines have in its control.
int roomHeight(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return labelRoom(l).height();
    return qobject_cast<const QPushButton*>(w) ? w->height() - 4 : w->height();
}

// A caption too wide at its smallest font wraps inside its control, in the
// largest font whose lines fit it; a label is word-wrapped, a button's words
// are set in lines. False where no font's lines fit.
bool wrapInside(QWidget* w, const Caption& c)
{
    // A button's words as written, so that its access key stays marked.
    auto* button = qobject_cast<QAbstractButton*>(w);
    const QStringList words = wordsOf(button ? button->text() : c.text);
    if (words.size() < 2)
        return false;
    auto* label = qobject_cast<QLabel*>(w);
    const QRect room = label ? labelRoom(label) : QRect(0, 0, c.room, roomHeight(w));
    const double smallest = smallestCaptionPoints(w->font());
    for (QFont font = w->font();;) {
        const QFontMetrics metrics(font);
        if (label) {
            if (wrappedFits(label, font, c.text, room)) {
                label->setWordWrap(true);
                label->setFont(font);
                return true;
            }
        } else if (const QStringList lines = wrappedLines(metrics, words, room.width());
                   !lines.isEmpty() && lines.size() * metrics.lineSpacing() <= room.height()) {
            button->setText(lines.join(QLatin1Char('\n')));
            button->setFont(font);
            return true;
        }
        if (!quarterPointSmaller(font, smallest))
            return false;
    }
}

// A caption wider than its room takes a smaller font, down to three quarters
// of its size and never below 7 points; past that it wraps inside its
// control, and where even that does not fit, it is cut with an ellipsis and
// read whole.
void fit(QWidget* w, const Caption& c)
{
    if (c.text.isEmpty() || c.room <= 0 || laidOut(w))
        return;
    const QStringList lines = c.text.split(QLatin1Char('\n'));
    const QString* widest = nullptr;
    int widestAdvance = 0;
    for (const QString& line : lines) {
        const int advance = w->fontMetrics().horizontalAdvance(line);
        if (!widest || advance > widestAdvance) {
            widest = &line;
            widestAdvance = advance;
        }
    }
    if (widestAdvance <= c.room)
        return;
    const QFont font = fittedFont(w->font(), *widest, c.room, smallestCaptionPoints(w->font()));
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(*widest) <= c.room) {
        w->setFont(font);
        return;
    }
    if (lines.size() == 1 && wrapInside(w, c))
        return;
    w->setFont(font);
    QStringList cut;
    for (const QString& line : lines)
        cut << metrics.elidedText(line, Qt::ElideRight, c.room);
    const QString original = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text() : static_cast<QAbstractButton*>(w)->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(cut.join(QLatin1Char('\n')));
    else
        static_cast<QAbstractButton*>(w)->setText(cut.join(QLatin1Char('\n')));
    readWhole(w, original);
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
