// The check every received NF-e and CT-e passes before a mapping screen reads
// it: a file is decoded by the encoding it declares, and the document must be
// one authorised document of the portal's layout, whole and within its widths.
// Each refusal is a vcl::Exception whose text names the file (or key) and what
// is wrong.
#pragma once

#include <QByteArray>
#include <QString>

namespace kaldo {

// No authorised NF-e or CT-e comes near this size; a larger file is refused
// before it is read.
constexpr qint64 kTamanhoMaximoXMLRecebido = 10 * 1024 * 1024;
// The widest text field of the layouts (infCpl); the signature's own values
// (certificate, digest) have their bound.
constexpr int kLarguraMaximaTextoXML = 5000;
constexpr int kLarguraMaximaAssinaturaXML = 20000;
// The layouts' highest item number.
constexpr int kItemMaximoNFe = 990;
// The width the mapping screens keep of an instalment number.
constexpr int kLarguraNumeroDuplicata = 7;

// The file's bytes decoded by the encoding its declaration names (UTF-8 when
// it names none); refused when larger than the bound or when a byte is not
// valid in that encoding (with its line).
QString LeXMLRecebido(const QString& caminho);
// How a refusal names a file: `do arquivo "nome.xml"`.
QString OrigemArquivoXML(const QString& caminho);
QString DecodificaXMLRecebido(const QByteArray& bytes, const QString& origem);

// Refuses what is not one authorised NF-e (`nfe`) or CT-e of the portal's
// namespace, with its protocol, its items numbered once each within the
// layout, no negative quantity or value, no text over its width and no two
// instalments that the cut to 7 characters would merge. `origem` names the
// file or the key in the message.
void VerificaXMLRecebido(const QString& texto, bool nfe, const QString& origem);

} // namespace kaldo
