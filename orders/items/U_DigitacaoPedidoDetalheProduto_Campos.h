// Field reads of the order item editor's datasets, shared by the editor's
// own units (general tab, reservations, criteria, export data).
#pragma once

#include "platform/db/db.h"

#include <QString>

namespace kaldo::campos_item {

inline QString S(const char* t) { return QString::fromUtf8(t); }

inline vcl::TField* F(vcl::TDataSet* d, const char* c) { return d ? d->FindField(QString::fromLatin1(c)) : nullptr; }

// The field's value, 0 when missing or empty.
inline double N(vcl::TDataSet* d, const char* c) {
    vcl::TField* f = F(d, c);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

inline QString T(vcl::TDataSet* d, const char* c) {
    vcl::TField* f = F(d, c);
    return f ? f->AsString() : QString();
}

inline bool Editando(const vcl::TDataSet* d) { return d && (d->State() == vcl::dsInsert || d->State() == vcl::dsEdit); }

} // namespace kaldo::campos_item
