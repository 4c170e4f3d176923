// What the first-version mapping screen reads of an NF-e 2.00 or CT-e 1.04
// beyond the version-3 readers it shares: the documents a CT-e's sender
// lists, an NF-e 2.00 item's ICMS and the IPI situation as the DE-PARA keeps
// it. No database, no screen; absent elements read as empty texts.
#pragma once

#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"

#include <QList>
#include <QString>

class QDomElement;

namespace kaldo {

// A document the CT-e refers to: a paper note (infNF) or an NF-e key (infNFe).
struct TDocumentoRelacionadoXML {
    bool NFe = false;
    QString Chave, DataEmissao, Serie, Nota, Mod, Valor, Especie;
};

// The infNF of the sender (else of infCTeNorm) and the infNF after it, then
// the infNFe of the sender and those after it, in document order.
QList<TDocumentoRelacionadoXML> DocumentosRelacionadosXML(const QDomElement& infCte);

// "NF" for model 1/01, "NFP" for 4/04, else empty.
QString EspecieModeloXML(const QString& mod);

// The ICMS of an NF-e 2.00 item: as the version-3 reader, but an ICMS40
// item's value is its vICMS.
void lerIcmsNFe200(const QDomElement& ICMS, TIcmsXML& r);

// An IPI situation as the DE-PARA keeps it: points removed, three digits
// ("50" is "050", none "000").
QString SituacaoIpiDePara(const QString& cst);

} // namespace kaldo
