// What the XML source dialog reads of outside text, with no screen and no
// database: the XML server's answer to an NF-e key, the NF-e's layout version
// and the mapping screen each version opens.
#pragma once

#include <QString>

namespace kaldo {

// Which mapping screen a document of a layout version opens.
enum class TTelaXML { PrimeiraVersao, V2, V3, Recusada };
// NF-e: "2.00"/"2.0" the first version, "3.10" V2, "4.00" V3, any other
// refused. CT-e: "1.04" the first version, "3.00"/"4.00" V3, any other V2.
TTelaXML TelaDaVersaoXML(bool nfe, const QString& versao);

// The NF-e version as the dialog reads it from the text: "2.00" when it holds
// versao="2.00" anywhere; else "4.00" over "3.10"; empty with none.
QString VersaoNFeTexto(const QString& texto);

// The server's answer: every "|" removed; an answer whose upper case holds
// "EXCEPTION" is an error, the server's not-found class marked as such, any
// other with the text up to and including the first delimiter removed twice.
struct TRespostaXmlNFe {
    QString Texto;          // the XML, when no error
    bool Erro = false;
    bool NaoEncontrada = false;
    QString MensagemErro;   // the error's remainder
};
TRespostaXmlNFe LeRespostaXmlNFe(const QString& resposta, const QString& delimitador);

} // namespace kaldo
