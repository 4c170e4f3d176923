// The layout version of a received document's XML, as the incoming list's
// import reads it before choosing a mapping screen.
#pragma once

#include <QString>

namespace kaldo {

class TXMLDocument;

// NF-e ("NFE"): a search of the text, 2.00 first, then 3.10 and 4.00 (4.00
// wins). Any other kind: the text is loaded into `documento` and the version
// is its root's versao attribute; vcl::Exception when the text is no XML.
// `versao` is only overwritten when a version is found.
void LeVersaoXml(const QString& xml, const QString& especie, TXMLDocument& documento, QString& versao);

} // namespace kaldo
