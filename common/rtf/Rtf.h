#pragma once
#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace vh::rtf {

// Rich text (RTF) reading and writing for the rich-text box: fonts, sizes,
// bold, italic, underline, strike-out, colours, paragraphs with alignment,
// indents, spacing, tab stops and bullets, \'hh (Windows-1252) and \uN
// characters. The reader takes any input: malformed or hostile markup
// (unbalanced groups, huge numbers, deep nesting, truncation) loads what can
// be read, or fails with a description; the work is linear in the input.

// Whether the text starts like rich text ("{\rtf", blanks before allowed).
bool looksLikeRtf(const QString& text);
bool looksLikeRtf(const QByteArray& data);

// Replaces the document's content with the rich text. On failure the
// document is left as it was and error (when given) says why.
bool read(QTextDocument& doc, const QString& rtf, QString* error = nullptr);
bool read(QTextDocument& doc, const QByteArray& rtf, QString* error = nullptr);

// Inserts the rich text at the cursor, in place of its selection. The first
// paragraph joins the paragraph at the cursor.
bool insert(QTextCursor& cursor, const QString& rtf, QString* error = nullptr);

// The document, or the cursor's selection, as rich text (plain ASCII: every
// other character is written as \'hh or \uN).
QByteArray write(const QTextDocument& doc);
QByteArray writeSelection(const QTextCursor& cursor);

// Windows-1252 to and from Unicode (undefined bytes map to themselves).
QChar fromCp1252(unsigned char byte);
// The Windows-1252 byte for the character, or -1 when it has none.
int toCp1252(QChar c);

} // namespace vh::rtf
