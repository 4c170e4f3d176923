// The taxpayer registry's answer read from its text alone (no form, no
// database), so the registry form and the fuzz target share one reader.
#pragma once

#include <QString>

#include <optional>

namespace kaldo {

struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;
    QString MotivoRetorno;
    QString SituacaoCadastro;
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

// The text between the first "<sTag>" and the first "</sTag>", empty when
// either is missing or the closing one comes first.
QString ValorTag(const QString& sTag, const QString& sXML);

// A name as the server sends it when asked with "encode": percent escapes in
// UTF-8, "+" a space.
QString DecodificaNome(const QString& s);

// Fills r from the answer XML (r.XML itself is the caller's). An error reply
// of the server ("EXCEPTION") empties both situations and leaves its cleaned
// text as the motive. Returns the town code (cMun) whose name the caller must
// look up when the answer gives no town or "-" but carries a cMun; otherwise
// nothing.
std::optional<QString> LeRespostaCadastro(const QString& XML, TXMLCadastro& r);

} // namespace kaldo
