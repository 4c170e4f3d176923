/*
 * Turns the registry's answer into a TXMLCadastro by plain text search, without an XML parser.
 * LeRespostaCadastro cuts each field out with ValorTag and passes the name and address texts
 * through DecodificaNome; an error reply takes a separate early exit.
 */
#include "integrations/U_SEFAZ_Retorno.h"

#include "core/Rotinas.h"

#include <QUrl>

namespace kaldo {

QString DecodificaNome(const QString& s) {
    // The plus signs go first, so that an escaped one survives: "A%2BB+LTDA" gives "A+B LTDA".
    return QUrl::fromPercentEncoding(QString(s).replace(u'+', u' ').toUtf8());
}

QString ValorTag(const QString& sTag, const QString& sXML) {
    // Only a bare tag matches; one written with attributes is not found.
    const QString abre = QLatin1Char('<') + sTag + QLatin1Char('>');
    const int i = sXML.indexOf(abre);
    const int f = sXML.indexOf(QStringLiteral("</") + sTag + QLatin1Char('>'));
    if (i < 0 || f < 0) return QString();
    const int inicio = i + abre.size();
    return f > inicio ? sXML.mid(inicio, f - inicio) : QString();
}

std::optional<QString> LeRespostaCadastro(const QString& x, TXMLCadastro& r) {
    if (x.contains(QLatin1String("EXCEPTION")) || x.contains(QLatin1String("EspdManNFeException"))) {
        QString m = x;
        // The longer name must go first: the removal ignores case, so taking out "EXCEPTION"
        // before it would leave "EspdManNFe" behind.
        for (const char* s : {"EspdManNFeException", "EXCEPTION", "|", ";"})
            m.remove(QLatin1String(s), Qt::CaseInsensitive);
        r.SituacaoCadastro.clear();
        r.SituacaoRetorno.clear();
        r.MotivoRetorno = m;
        return std::nullopt;
    }
    // Taxpayer fields are read inside infCad, so a tag of the same name elsewhere is not taken;
    // cStat and xMotivo are searched in the whole text.
    const QString cad = ValorTag(QStringLiteral("infCad"), x);
    r.SituacaoCadastro = ValorTag(QStringLiteral("cSit"), cad);
    r.SituacaoRetorno = ValorTag(QStringLiteral("cStat"), x);
    r.MotivoRetorno = ValorTag(QStringLiteral("xMotivo"), x);
    r.Nome = DecodificaNome(ValorTag(QStringLiteral("xNome"), cad));
    r.Fantasia = DecodificaNome(ValorTag(QStringLiteral("xFant"), cad));
    r.CNPJ = ValorTag(QStringLiteral("CNPJ"), cad);
    r.IE = ValorTag(QStringLiteral("IE"), cad);
    r.Endereco = DecodificaNome(ValorTag(QStringLiteral("xLgr"), cad));
    const QString cpl = DecodificaNome(ValorTag(QStringLiteral("xCpl"), cad));
    if (!cpl.isEmpty()) r.Endereco += QStringLiteral(", ") + cpl;
    r.Numero = ValorTag(QStringLiteral("nro"), cad);
    r.Bairro = DecodificaNome(ValorTag(QStringLiteral("xBairro"), cad));
    r.UF = ValorTag(QStringLiteral("UF"), cad);
    // Without an xMun tag the town already in r stays and would suppress the cMun lookup below, so
    // r should arrive empty.
    if (x.contains(QLatin1String("<xMun>"))) r.Cidade = DecodificaNome(ValorTag(QStringLiteral("xMun"), cad));
    r.CEP = SoNumeros(ValorTag(QStringLiteral("CEP"), cad));
    r.RegimeApuracao = ValorTag(QStringLiteral("xRegApur"), cad);
    r.CNAE = ValorTag(QStringLiteral("CNAE"), cad);
    if ((r.Cidade.isEmpty() || r.Cidade == QLatin1String("-")) && x.contains(QLatin1String("<cMun>")))
        return ValorTag(QStringLiteral("cMun"), cad);
    return std::nullopt;
}

} // namespace kaldo
