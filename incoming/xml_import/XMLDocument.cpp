#include "incoming/xml_import/XMLDocument.h"

#include "platform/sys/SysUtils.h"

#include <QDomDocument>
#include <QDomElement>

namespace kaldo {

TXMLDocument::TXMLDocument() = default;
TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::SetActive(bool ativo) {
    if (!ativo) {
        doc_.reset();
        ativo_ = false;
        return;
    }
    auto doc = std::make_unique<QDomDocument>();
    QString erro;
    int linha = 0, coluna = 0;
    if (!doc->setContent(xml_.join(QLatin1Char('\n')), true, &erro, &linha, &coluna))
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
