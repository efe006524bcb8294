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
// "closeall", "database", "logo", "boxes", "phone", "hint", "find", "printer"
// (the small printer of a print button), "padlock". An unknown name draws an
// empty square. Each name and size is drawn once a run.
QPixmap glyph(const QString& name, int size);
// An icon drawn at the one size it is shown at.
QIcon icon(const QString& name, int size);

// The same pictures as images, and the side bar's (the main window draws its
// pictures with these: app/FramePictures).
QImage glyphImage(const QString& name, int size);
// A side-bar picture: a raised plate with the glyph at its left and the
// caption beside it (the application's font, bold, 11 pixels).
QImage sideBarImage(const QString& glyphName, const QString& caption, QSize size);
// The logo picture at the top of the side bar: the glyph and the name beside
// it (bold italic, 15 pixels).
QImage logoImage(const QString& name, QSize size);

} // namespace vh::icons
