#include "incoming/xml_import/XMLDocument.h"

#include "platform/sys/SysUtils.h"

#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamReader>

namespace kaldo {

void VerificaLimitesXML(const QString& texto) {
    // The document is built only when it is small and shallow enough: the
    // tree's cost grows with the square of its depth.
    if (texto.size() > kTamanhoMaximoXML)
        throw vcl::Exception(QStringLiteral("XML inválido: %1 caracteres, acima do limite de %2").arg(texto.size()).arg(kTamanhoMaximoXML));
    QXmlStreamReader r(texto);
    int profundidade = 0;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::StartElement && ++profundidade > kProfundidadeMaximaXML)
            throw vcl::Exception(QStringLiteral("XML inválido: mais de %1 níveis de elementos (linha %2)")
                                     .arg(kProfundidadeMaximaXML)
                                     .arg(r.lineNumber()));
        if (t == QXmlStreamReader::EndElement) --profundidade;
    }
}

TXMLDocument::TXMLDocument() = default;
TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::SetActive(bool ativo) {
    if (!ativo) {
        doc_.reset();
        ativo_ = false;
        return;
    }
    const QString texto = xml_.join(QLatin1Char('\n'));
    VerificaLimitesXML(texto);
    auto doc = std::make_unique<QDomDocument>();
    QString erro;
    int linha = 0, coluna = 0;
    if (!doc->setContent(texto, true, &erro, &linha, &coluna))
        throw vcl::Exception(QStringLiteral("XML inválido: %1 (linha %2, coluna %3)").arg(erro).arg(linha).arg(coluna));
    doc_ = std::move(doc);
    ativo_ = true;
}

QDomElement TXMLDocument::DocumentElement() const { return doc_ ? doc_->documentElement() : QDomElement(); }

QDomElement FilhoXML(const QDomElement& pai, const QString& nome) {
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString local = e.localName().isEmpty() ? e.tagName() : e.localName();
        if (local == nome) return e;
    }
    return {};
}

QDomElement ElementoXML(const QDomElement& pai, const QString& caminho) {
    QDomElement e = pai;
    if (caminho.isEmpty()) return e;
    for (const QString& parte : caminho.split(QLatin1Char('/'))) {
        e = FilhoXML(e, parte);
        if (e.isNull()) return {};
    }
    return e;
}

QString TextoXML(const QDomElement& pai, const QString& caminho) {
    const QDomElement e = ElementoXML(pai, caminho);
    return e.isNull() ? QString() : e.text().trimmed();
}

QString AtributoXML(const QDomElement& pai, const QString& caminho, const QString& atributo) {
    const QDomElement e = ElementoXML(pai, caminho);
    return e.isNull() ? QString() : e.attribute(atributo);
}

QList<QDomElement> ElementosDesdeXML(const QDomElement& pai, const QString& caminho) {
    QList<QDomElement> r;
    for (QDomElement e = ElementoXML(pai, caminho); !e.isNull(); e = e.nextSiblingElement()) r << e;
    return r;
}

QList<QDomElement> FilhosXML(const QDomElement& pai, const QString& nome) {
    QList<QDomElement> r;
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString local = e.localName().isEmpty() ? e.tagName() : e.localName();
        if (local == nome) r << e;
    }
    return r;
}

} // namespace kaldo
