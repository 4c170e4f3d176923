// JSON in document order: nlohmann::ordered_json (QJsonObject sorts keys).
// Only the forward declaration here; a unit that builds or reads documents
// includes <nlohmann/json.hpp>.
#pragma once

#include "platform/sys/SysUtils.h"

#include <nlohmann/json_fwd.hpp>

#include <QString>

namespace vcl {

using TJson = nlohmann::ordered_json;

// A text that is no JSON document, or a depth past the limit.
VCL_EXCEPTION_CLASS(EJSONException, Exception)

// Compact, or indented by two; UTF-8 kept, never \u escapes beyond controls.
QString JsonTexto(const TJson& j, bool indentado = false);
// Reads a whole document (nesting up to 512 levels); EJSONException naming
// the position otherwise.
TJson LeJson(const QString& texto);
// A string member as text, a number as its JSON text; empty otherwise.
QString JsonString(const TJson& j);

} // namespace vcl
