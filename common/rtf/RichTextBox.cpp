/*
 * Makes a QTextEdit load, save, exchange and print its content as RTF, while the markup itself is
 * handled by the functions of Rtf.h. The edit's own document and cursor hold the content, and no
 * second copy is kept. The format keys go through formatKey() twice: first as a mere question,
 * when a shortcut might claim them, then to act.
 */
#include "common/rtf/RichTextBox.h"

#include "common/forms/Form.h"
#include "common/print/PrintRichText.h"
#include "common/print/Printer.h"
#include "common/rtf/Rtf.h"

#include <QFile>
#include <QKeyEvent>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace vh::rtf {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
}

// The writer puts out ASCII only, with other characters escaped, so taking its bytes as Latin-1
// loses nothing.
QString RichTextBox::selRTF() const { return QString::fromLatin1(writeSelection(textCursor())); }

void RichTextBox::setSelRTF(const QString& rtf)
{
    // textCursor() returns a copy, so the moved cursor is set back at the end. insert() fails
    // before it changes anything, which leaves the selection in place for insertText() to replace.
    QTextCursor c = textCursor();
    if (!insert(c, rtf))
        c.insertText(rtf);
    setTextCursor(c);
}

bool RichTextBox::loadFile(const QString& path, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QFile f(path);
    if (QFileInfo(path).isDir())
        return fail(QStringLiteral("It is a folder, not a file."));
    if (!f.open(QIODevice::ReadOnly))
        return fail(f.errorString());
    if (f.size() > kMaxFileSize)
        return fail(QStringLiteral("The file is larger than 64 MB."));
    // Asks for one byte more than the limit, so that a file that grew after the size check is
    // still caught below.
    const QByteArray data = f.read(kMaxFileSize + 1);
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    if (data.size() > kMaxFileSize)
        return fail(QStringLiteral("The file is larger than 64 MB."));
    QString why;
    if (!read(*document(), data, &why))
        return fail(why);
    return true;
}

bool RichTextBox::saveFile(const QString& path, QString* error) const
{
    // QSaveFile replaces the target only in commit(), so a failed write leaves the old file as it
    // was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(write(*document())) < 0 || !f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool RichTextBox::formatKey(const QKeyEvent* e, bool apply)
{
    // The comparison is exact apart from the keypad flag: Ctrl+Shift+B, for example, is not taken.
    if (isReadOnly() || (e->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    // Holds only the one property that changes, so merging it leaves the font, size and colour of
    // a mixed selection alone.
    QTextCharFormat f;
    const QTextCharFormat now = currentCharFormat();
    switch (e->key()) {
    case Qt::Key_B:
        f.setFontWeight(now.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
        break;
    case Qt::Key_I:
        f.setFontItalic(!now.fontItalic());
        break;
    case Qt::Key_U:
        f.setFontUnderline(!now.fontUnderline());
        break;
    default:
        return false;
    }
    if (apply)
        mergeCurrentCharFormat(f);
    return true;
}

bool RichTextBox::event(QEvent* e)
{
    // The keys are the box's own, ahead of any menu shortcut of the same keys.
    if (e->type() == QEvent::ShortcutOverride && formatKey(static_cast<QKeyEvent*>(e), false)) {
        e->accept();
        return true;
    }
    return QTextEdit::event(e);
}

void RichTextBox::keyPressEvent(QKeyEvent* e)
{
    if (formatKey(e, true)) {
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void RichTextBox::setRightMargin(int twips)
{
    m_rightMargin = twips;
    if (twips > 0) {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(tw(twips));
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

void RichTextBox::selPrint(print::Printer& p)
{
    const QRect area = p.printableArea();
    const QSize paper = p.paperSize();
    // QRect::right() is the last column inside the area, hence the extra 1: paper 2100 wide with
    // an area from 50 to 2049 leaves a margin of 2100 - 2049 - 1 = 50.
    const int right = paper.width() - area.right() - 1;
    const int bottom = paper.height() - area.bottom() - 1;
    const QTextCursor c = textCursor();
    if (c.hasSelection()) {
        QTextDocument sel;
        sel.setDefaultFont(document()->defaultFont());
        QTextCursor(&sel).insertFragment(c.selection());
        print::PrintRichText(sel, area.left(), area.top(), right, bottom, p);
    } else {
        print::PrintRichText(*document(), area.left(), area.top(), right, bottom, p);
    }
}

} // namespace vh::rtf
