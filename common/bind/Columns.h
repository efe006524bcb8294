#pragma once
#include "common/data/Value.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace vh::bind {

// One column of a grid, declared by its name in the grid's query. A window
// lists the columns it sets up once, with designated initializers, and then
// reaches them by name:
//
//   DataGrid1->setColumns({
//       {.name = QStringLiteral("ItemID"), .locked = true},
//       {.name = QStringLiteral("Item"), .caption = QStringLiteral("Inventory Item"), .widthTwips = 2800},
//       {.name = QStringLiteral("Price"), .format = text::formats::money},
//       {.name = QStringLiteral("ItemID1"), .hidden = true},
//   });
//   DataGrid1->text(QStringLiteral("Price"));
//
// Columns left out show as the query has them, unless the declaration says
// Undeclared::hidden. Names ignore letter case.
struct ColumnSpec {
    QString name;           // the column's name in the query
    QString caption = {};   // the heading; empty: the name
    QString format = {};    // display format (text/Formats.h); empty: as stored
    int widthTwips = -1;    // -1: the grid's default width
    bool locked = false;    // the user cannot type into it
    bool hidden = false;    // not shown; the row keeps the column
};

using ColumnSpecs = std::vector<ColumnSpec>;

// What a grid does with the columns of its rows that its declaration leaves
// out: shows them where the query has them, or shows only the declared
// columns, in the order they are declared.
enum class Undeclared { shown, hidden };

// How a grid places a cell's text: numbers to the right, the rest to the
// left, each in the middle of its row.
inline Qt::Alignment cellAlignment(data::ColumnKind kind)
{
    switch (kind) {
    case data::ColumnKind::AutoNumber:
    case data::ColumnKind::Long:
    case data::ColumnKind::Double:
    case data::ColumnKind::Currency: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A grid row's height for a font of that height: the text and three pixels
// above and below it.
constexpr int gridRowHeight(int fontHeight) { return fontHeight + 6; }

} // namespace vh::bind
