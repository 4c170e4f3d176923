// LIKE as Oracle runs it. PostgreSQL's LIKE takes the backslash as its escape
// character unless the statement names another; Oracle's has none. A LIKE
// whose pattern is bound (what the user typed, with the "%" the screen adds)
// declares ESCAPE '' so a typed backslash is one to find, never an error, and
// "%" and "_" stay wildcards. Fixed statements carry the clause as written
// ("LIKE :WordSearch ESCAPE ''"); statements built in code take it from here.
#pragma once

#include <QString>

namespace vcl {

// The clause that follows a LIKE's pattern.
inline const QString kLikeSemEscape = QStringLiteral(" ESCAPE ''");

// "LIKE " + pattern + " ESCAPE ''": `pattern` a parameter (":NOME"), an
// expression over one, or a literal.
inline QString LikeSemEscape(const QString& pattern) { return QStringLiteral("LIKE ") + pattern + kLikeSemEscape; }

} // namespace vcl
