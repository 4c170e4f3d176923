/*
 * Turns a server answer into either XML or an error message, and a layout version into the screen
 * to open. The functions keep no state; the import dialog chains them for an NF-e, first the
 * answer, then the version found in it, then the screen.
 */
#include "incoming/xml_import/U_Dados_XML_Leitura.h"

namespace kaldo {

namespace {

// Text up to and including the first delimiter removed (nothing when there is none).
QString TiraAteDelimitador(const QString& texto, const QString& delimitador) {
    if (delimitador.isEmpty()) return texto;
    const int i = texto.indexOf(delimitador);
    // Example with ";": "a;b;c" gives "b;c", and the second pass in LeRespostaXmlNFe gives "c".
    return i < 0 ? texto : texto.mid(i + delimitador.size());
}

} // namespace

TTelaXML TelaDaVersaoXML(bool nfe, const QString& versao) {
    if (nfe) {
        if (versao == QLatin1String("2.00") || versao == QLatin1String("2.0")) return TTelaXML::PrimeiraVersao;
        if (versao == QLatin1String("3.10")) return TTelaXML::V2;
        if (versao == QLatin1String("4.00")) return TTelaXML::V3;
        return TTelaXML::Recusada;
    }
    if (versao == QLatin1String("1.04")) return TTelaXML::PrimeiraVersao;
    if (versao == QLatin1String("3.00") || versao == QLatin1String("4.00")) return TTelaXML::V3;
    return TTelaXML::V2;
}

QString VersaoNFeTexto(const QString& texto) {
    if (texto.contains(QLatin1String("versao=\"2.00\""))) return QStringLiteral("2.00");
    QString r;
    if (texto.contains(QLatin1String("versao=\"3.10\""))) r = QStringLiteral("3.10");
    if (texto.contains(QLatin1String("versao=\"4.00\""))) r = QStringLiteral("4.00");
    return r;
}

TRespostaXmlNFe LeRespostaXmlNFe(const QString& resposta, const QString& delimitador) {
    TRespostaXmlNFe r;
    r.Texto = resposta;
    r.Texto.remove(QLatin1Char('|'));
    const QString maiusculas = r.Texto.toUpper();
    if (!maiusculas.contains(QLatin1String("EXCEPTION"))) return r;
    r.Erro = true;
    r.NaoEncontrada = maiusculas.contains(QLatin1String("ESPDMANNFEHANDLENOTFOUNDEXCEPTION"));
    r.MensagemErro = TiraAteDelimitador(TiraAteDelimitador(r.Texto, delimitador), delimitador);
    // An error leaves Texto empty, so the server's message cannot be taken for a document.
    r.Texto.clear();
    return r;
}

} // namespace kaldo
