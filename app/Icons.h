#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's own small pictures, drawn at run time.
namespace vh::app::icons {

// A glyph by name, drawn in a square of the given size. Names: "calculator",
// "truck", "help", "reports", "backup", "receivables", "folder", "databases",
// "web", "mail", "print", "tips", "exit", "customers", "suppliers",
// "employees", "inventory", "schedule", "payroll", "payables", "ledger",
// "closeall", "database", "logo". An unknown name draws an empty square.
QPixmap glyph(const QString& name, int size);
// An icon drawn at the one size it is shown at.
QIcon icon(const QString& name, int size);

// A side-bar picture: a glyph and a caption on the bar's colour.
QPixmap sideBarPicture(const QString& glyphName, const QString& caption, QSize size);
// The logo picture at the top of the side bar.
QPixmap logoPicture(QSize size);

} // namespace vh::app::icons
