// Item tax routines of incoming notes, shared by the item editor and the
// invoice screen: each answers a Boolean and shows its own message on False.
#pragma once

namespace kaldo {

// The CFOP must exist and be an entry CFOP.
bool ValidaCFOPEntrada(double cfop);

} // namespace kaldo
