// The host kit's version-2 XML import: kaldo-host's
// "--tela importacao-xml-v2:FILE" opens the version-2 mapping screen on a
// received NF-e 3.10 or CT-e 2.00 read from FILE, for the session's company,
// as the XML source dialog does.
#pragma once

#include <QString>

namespace kaldo {

// 0 when the screen ran, 1 for an error (reported as the host's calls are),
// 2 without a file.
int KitTelaImportacaoXMLV2(const QString& arquivo);

} // namespace kaldo
