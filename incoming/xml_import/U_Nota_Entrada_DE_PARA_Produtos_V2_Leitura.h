// What the version-2 mapping screen reads of an NF-e 3.10 or a CT-e 2.00
// beyond the header it shares with version 3: the instalments as that screen
// takes them and the documents a CT-e carries (infNF and infNFe). No database,
// no screen: every value is the XML's text, an absent element an empty text.
#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

namespace kaldo {

// An instalment of the document: an NF-e cobr/dup, or a CT-e cobr/fat.
struct TParcelaXMLV2 {
    QString Numero, Vencimento, Valor;   // nDup, dVenc ("yyyy-mm-dd"), vDup / vOrig
};

// A document the CT-e carries: an infNF (paper note) or an infNFe (a key).
struct TDocumentoTransportadoXML {
    bool NFe = false;
    QString Chave, DataEmissao, Serie, Numero, Modelo, Valor;   // DataEmissao as "dd/mm/yyyy"
};

// The NF-e's "dup" from the first one on, its siblings with them; for a CT-e
// the "fat" elements of infCTeNorm/cobr only (a following "dup" carries no
// value of its own and gives no instalment).
QList<TParcelaXMLV2> LeParcelasXMLV2(const QDomElement& raiz, bool nfe);
// The infNF of infCTeNorm/infDoc in order, then its infNFe; empty for an NF-e.
QList<TDocumentoTransportadoXML> LeDocumentosTransportadosXML(const QDomElement& raiz);

} // namespace kaldo
