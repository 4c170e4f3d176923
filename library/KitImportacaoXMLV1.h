// The host kit's first-version XML import: kaldo-host's
// "--tela importacao-xml-v1:FILE" opens the first-version mapping screen on a
// received NF-e 2.00 or CT-e 1.04 read from FILE, for the session's company,
// as the XML source dialog does.
#pragma once

#include <QString>

namespace kaldo {

// 0 when the screen ran, 1 for an error (reported as the host's calls are),
// 2 without a file.
int KitTelaImportacaoXMLV1(const QString& arquivo);

} // namespace kaldo
