// The host kit's XML source dialog: kaldo-host's "--tela dados-xml" opens
// "Dados XML" for the --company company, as the incoming-invoice list's
// import would (no screen of the system calls it).
#pragma once

namespace kaldo {

// 0 when it ran, 1 for an error (reported as the host's calls are).
int KitTelaDadosXML();

} // namespace kaldo
