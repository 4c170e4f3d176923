// The XML document of the mapping screens: its text as lines, parsed (with
// namespaces) when it is made active, and the few ways of reading it the
// screens use (an absent element reads as an empty text).
#pragma once

#include <QList>
#include <QStringList>

#include <memory>

class QDomDocument;
class QDomElement;

namespace kaldo {

// No NF-e or CT-e nests this deep, nor reaches this size (the received
// files' limit is 10 MiB).
constexpr int kProfundidadeMaximaXML = 64;
constexpr qsizetype kTamanhoMaximoXML = 10 * 1024 * 1024;

// Refuses (vcl::Exception) a text deeper or larger than those, in one pass
// of a stream reader, before any tree is built; a malformed text is left to
// the parser's own message.
void VerificaLimitesXML(const QString& texto);

class TXMLDocument {
public:
    TXMLDocument();
    ~TXMLDocument();
    TXMLDocument(const TXMLDocument&) = delete;
    TXMLDocument& operator=(const TXMLDocument&) = delete;

    QStringList& XML() { return xml_; }
    bool Active() const { return ativo_; }
    // Parses the text; vcl::Exception with the parser's message and position
    // when it is not well-formed XML.
    void SetActive(bool ativo);
    // The root element; a null element while inactive.
    QDomElement DocumentElement() const;

private:
    QStringList xml_;
    bool ativo_ = false;
    std::unique_ptr<QDomDocument> doc_;
};

// The first child element of `pai` with the local name (any namespace).
QDomElement FilhoXML(const QDomElement& pai, const QString& nome);
// The element at the path of local names ("ide/nCT"); null when missing.
QDomElement ElementoXML(const QDomElement& pai, const QString& caminho);
// The text of the element at the path; empty when missing.
QString TextoXML(const QDomElement& pai, const QString& caminho);
// An attribute of the element at the path ("" for the element itself); empty when missing.
QString AtributoXML(const QDomElement& pai, const QString& caminho, const QString& atributo);
// The element at the path and every element that follows it under the same
// parent, whatever their names (a first "dup" and the "dup"s after it; a
// "fat" and the "dup"s after it); empty when the path is missing.
QList<QDomElement> ElementosDesdeXML(const QDomElement& pai, const QString& caminho);
// Every child element of `pai` with the local name, in order.
QList<QDomElement> FilhosXML(const QDomElement& pai, const QString& nome);

} // namespace kaldo
