// The XML benchmarks' documents: an NF-e of the import tests' fixtures with its
// items replaced by as many as a benchmark needs.
#pragma once

#include <QFile>
#include <QString>

namespace bench {

// Fixture `fixture` (tests/xml_import/fixtures) with `itens` items "B-1" ... of
// 2 × 10,00 in unit `unidade`, ICMS 18 % and IPI 5 % (or an IPI group of zero);
// empty when the fixture cannot be read.
inline QString NfeComItens(const char* fixture, int itens, const char* unidade, bool comIpi) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/xml_import/fixtures/") + QString::fromLatin1(fixture));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString t = QString::fromUtf8(f.readAll());
    const QString ipi = comIpi ? QStringLiteral("<vBC>20.00</vBC><pIPI>5.00</pIPI><vIPI>1.00</vIPI>")
                               : QStringLiteral("<vBC>0</vBC><pIPI>0</pIPI><vIPI>0</vIPI>");
    QString dets;
    for (int i = 1; i <= itens; ++i)
        dets += QStringLiteral(
                    "<det nItem=\"%1\"><prod><cProd>B-%1</cProd><xProd>ITEM %1</xProd><CFOP>5102</CFOP><uCom>%2</uCom>"
                    "<qCom>2.0000</qCom><vUnCom>10.00</vUnCom><vProd>20.00</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig>"
                    "<CST>00</CST><vBC>20.00</vBC><pICMS>18.00</pICMS><vICMS>3.60</vICMS></ICMS00></ICMS><IPI><IPITrib>"
                    "<CST>50</CST>%3</IPITrib></IPI><PIS><PISNT><CST>07</CST>"
                    "</PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto></det>\n")
                    .arg(i)
                    .arg(QString::fromLatin1(unidade), ipi);
    const int a = t.indexOf(QStringLiteral("<det ")), b = t.indexOf(QStringLiteral("<total>"));
    t.replace(a, b - a, dets);
    return t;
}

} // namespace bench
