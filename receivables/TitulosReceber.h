// The receivable-title pair as the outgoing note editor holds it.
#pragma once

namespace kaldo {

// Registers the titles form and its editor with the note editor's factory.
void RegistraTitulosReceber();

} // namespace kaldo
