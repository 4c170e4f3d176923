// The XML document of the mapping screens: its text as lines, parsed (with
// namespaces) when it is made active.
#pragma once

#include <QStringList>

#include <memory>

class QDomDocument;
class QDomElement;

namespace kaldo {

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
// The text of the element at the path of local names ("ide/nCT"); empty when missing.
QString TextoXML(const QDomElement& pai, const QString& caminho);

} // namespace kaldo
