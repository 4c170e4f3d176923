/*
 * Moves JSON between QString text and the ordered tree through UTF-8, scanning nesting before it
 * parses and turning the library's parse errors into EJSONException.
 */
#include "platform/net/Json.h"

#include <nlohmann/json.hpp>

namespace vcl {

// Ill-formed UTF-8 inside a string is written as the replacement character; the library's default
// handler would throw instead.
QString JsonTexto(const TJson& j, bool indentado) {
    const std::string s = j.dump(indentado ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

TJson LeJson(const QString& texto) {
    const QByteArray b = texto.toUtf8();
    // The recursive parser would exhaust the stack on deep input: refuse first.
    int profundidade = 0;
    // Brackets inside strings must not count, and the escape flag keeps \" from ending a string
    // early.
    bool emTexto = false, escape = false;
    for (char c : b) {
        if (emTexto) {
            if (escape) escape = false;
            else if (c == '\\') escape = true;
            else if (c == '"') emTexto = false;
            continue;
        }
        if (c == '"') emTexto = true;
        else if (c == '{' || c == '[') {
            // The 512th open level passes; the 513th throws.
            if (++profundidade > 512) throw EJSONException(QStringLiteral("JSON com aninhamento excessivo."));
        } else if (c == '}' || c == ']')
            --profundidade;
    }
    try {
        return TJson::parse(b.constData(), b.constData() + b.size());
    } catch (const nlohmann::json::exception& e) {
        throw EJSONException(QString::fromUtf8(e.what()));
    }
}

QString JsonString(const TJson& j) {
    // Returned without the quotes that dump would add.
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    }
    if (j.is_number() || j.is_boolean()) return JsonTexto(j);
    return QString();
}

} // namespace vcl
