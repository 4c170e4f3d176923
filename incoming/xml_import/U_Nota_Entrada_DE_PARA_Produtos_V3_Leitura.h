// What the version-3 mapping screen reads of an NF-e 4.00 (nfeProc) or a
// CT-e 3.00 (cteProc): the header, transport, instalments and referenced
// documents of the note, and each item's tax groups. No database, no screen:
// every value is the XML's text (numbers with their point), an absent element
// an empty text.
#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

namespace kaldo {

// The ICMS outputs of an item (NF-e) or of a CT-e.
struct TIcmsXML {
    QString CST, Aliquota, Base, Valor, AliquotaST, BaseST, ValorST, ReducaoBase, ReducaoBaseST;
};
// IPI, PIS or COFINS of an item.
struct TTributoXML {
    QString CST, Aliquota, Base, Valor;
};

// An instalment node: an NF-e cobr/dup, or a CT-e cobr/fat and the dup nodes after it.
struct TParcelaXML {
    QString Numero, Vencimento, Valor;   // nDup, dVenc ("yyyy-mm-dd"), vDup / vOrig
    bool TemValor = false;               // the node has its value element
};

// A document the CT-e refers to: an infNFe key or the complemented CT-e's chCTe.
struct TDocumentoReferenciadoXML {
    QString Chave;
    bool NFe = true;
};

struct TDocumentoXML {
    bool NFe = false;
    QString CNPJEmitente, CNPJDestinatario;
    QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos,
        TotalProdutos, valorServico, ValorIPINota, ValorFrete, SubstituicaoICMS, cMunicipioOrigem, cMunicipioDestino,
        UFIni, UFFim;
    QString PesoBruto, PesoLiquido, EspVol, PlacaTransporte, UFTransportadora;
    QString PrimeiroComponente;   // CT-e vPrest/Comp/vComp, for an instalment without vOrig
    QList<TParcelaXML> Parcelas;
    QList<TDocumentoReferenciadoXML> Referenciados;
};

// The inner document of a process root: NFe/infNFe or CTe/infCte (null when absent).
QDomElement InfNFeXML(const QDomElement& raiz);
QDomElement InfCteXML(const QDomElement& raiz);
// The issuer and recipient ids: dest CNPJ or else CPF; emit CNPJ, for an NF-e or else CPF.
void LeParticipantesXML(const QDomElement& raiz, bool nfe, QString& CNPJEmitente, QString& CNPJDestinatario);
// Everything of the note but its items.
TDocumentoXML LeDocumentoXML(const QDomElement& raiz, bool nfe);
// An XML date ("2024-01-15T10:00:00-03:00") as "dd/mm/yyyy" from its characters;
// "//" when the text is empty.
QString DataXMLTexto(const QString& texto);

// The tax groups, the first present group winning (each empties its output first).
void lerIcmsNFe(const QDomElement& ICMS, TIcmsXML& r);    // det/imposto/ICMS
void lerIcmsCTe(const QDomElement& imp, TIcmsXML& r);     // infCte/imp
void lerIpiNFe(const QDomElement& IPI, TTributoXML& r);   // det/imposto/IPI
void lerCofinsNFe(const QDomElement& COFINS, TTributoXML& r);
void lerPisNFe(const QDomElement& PIS, TTributoXML& r);

} // namespace kaldo
