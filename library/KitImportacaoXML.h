// The host kit's XML import: kaldo-host's "--tela importacao-xml-v3:FILE"
// opens the version-3 mapping screen on a received NF-e 4.00 or CT-e 3.00
// read from FILE, for the session's company, as the XML source dialog does.
#pragma once

#include <QString>

namespace kaldo {

// 0 when the screen ran, 1 for an error (reported as the host's calls are),
// 2 without a file.
int KitTelaImportacaoXMLV3(const QString& arquivo);

class TXMLDocument;

// A received file for the kit's import screens: its bytes read by their declared
// encoding, its root an nfeProc or a cteProc, checked as received; raises with the
// user's text otherwise.
struct TArquivoXMLKit {
    QString texto;
    bool cte = false;
};
TArquivoXMLKit LeArquivoXMLKit(const QString& arquivo, TXMLDocument& xml);

} // namespace kaldo
