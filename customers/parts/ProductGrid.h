#pragma once
#include "common/bind/DataGrid.h"

#include <QString>

namespace vh::customers {

// The product grids of the category view (Form5) and of all products (Form9):
// supplier, product and category keys, the name and the three prices.
namespace ProductGrid {

enum class Headings { CategoryView, AllProducts };

// The product columns the grids show, in their order, from Products.
QString query();
// Captions, money formats and widths; the grid is read-only.
void setUp(bind::DataGrid& grid, Headings headings);

} // namespace ProductGrid
} // namespace vh::customers
