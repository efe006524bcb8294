#pragma once

namespace vh::test {

// Picks the first order of the first customer that has one in the Customers
// window (the current order of the checkout and the receipt); false when none
// has.
bool pickAnOrder();

} // namespace vh::test
