#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The program's own small pictures, drawn at run time: the frame's toolbar and
// side bar, and the pictures the windows show (truck, boxes, "?", "i"...).
// A window takes its picture from here instead of drawing one for itself.
namespace vh::icons {

// A glyph by name, drawn in a square of the given size. Names: "calculator",
// "truck", "help", "reports", "backup", "receivables", "folder", "databases",
// "web", "mail", "print", "tips", "exit", "customers", "suppliers",
// "employees", "inventory", "schedule", "payroll", "payables", "ledger",
// "closeall", "database", "logo", "boxes", "phone", "hint", "find". An unknown name
// draws an empty square.
QPixmap glyph(const QString& name, int size);
// An icon drawn at the one size it is shown at.
QIcon icon(const QString& name, int size);

// A side-bar picture: a raised plate with the glyph at its left. Its caption
// is drawn over it from captionLeft() on (by the picture box, at paint time,
// so that all text of the frame shares one glyph cache).
QPixmap sideBarPicture(const QString& glyphName, QSize size);
// The logo picture at the top of the side bar (the glyph; the name beside it
// is drawn like a caption).
QPixmap logoPicture(QSize size);
int captionLeft(QSize size);

// The same pictures as images: these may be drawn on any thread.
QImage glyphImage(const QString& name, int size);
QImage sideBarImage(const QString& glyphName, QSize size);
QImage logoImage(QSize size);

} // namespace vh::icons
