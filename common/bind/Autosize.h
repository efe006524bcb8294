#pragma once

namespace vh::bind {

// The width, in twips, a grid's autosize gives a column whose widest text
// (heading included) is widestTwips wide: that text and 500 twips more, for
// the cell's margins and a little air.
constexpr int autosizedTwips(int widestTwips) { return widestTwips + 500; }

} // namespace vh::bind
