// Field reads and writes of the order header's datasets, shared by the header's
// party and category units.
#pragma once

#include "platform/db/db.h"

#include <cmath>

namespace kaldo::campos_cabecalho {

inline QString S(const char* t) { return QString::fromUtf8(t); }

inline vcl::TField* Campo(vcl::TDataSet* ds, const char* nome) {
    return ds ? ds->FindField(QString::fromUtf8(nome)) : nullptr;
}

inline bool Nulo(vcl::TDataSet* ds, const char* nome) {
    vcl::TField* f = Campo(ds, nome);
    return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
}

inline double Numero(vcl::TDataSet* ds, const char* nome) {
    vcl::TField* f = Campo(ds, nome);
    if (!f || f->IsNull()) return 0;
    if (dynamic_cast<vcl::TNumericField*>(f)) return f->AsFloat();
    bool ok = false;
    const double v = f->AsString().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

inline QString Texto(vcl::TDataSet* ds, const char* nome) {
    vcl::TField* f = Campo(ds, nome);
    return f ? f->AsString() : QString();
}

inline bool Editando(vcl::TDataSet* ds) {
    return ds && (ds->State() == vcl::dsEdit || ds->State() == vcl::dsInsert);
}

inline void Atribui(vcl::TDataSet* ds, const char* nome, const vcl::Variant& v) {
    if (vcl::TField* f = Campo(ds, nome)) f->SetValue(v);
}

inline void Limpa(vcl::TDataSet* ds, const char* nome) {
    if (vcl::TField* f = Campo(ds, nome)) f->Clear();
}

// A code written into a search statement: only a number, as an integer.
inline QString Inteiro(double v) { return QString::number(static_cast<long long>(std::llround(v))); }

// One row read by a statement and its numeric parameters.
struct Leitura {
    vcl::TQuery q{nullptr};
    Leitura(const QString& sql, std::initializer_list<std::pair<const char*, double>> parametros) {
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetAsFloat(valor);
        q.Open();
    }
    Leitura(const char* sql, std::initializer_list<std::pair<const char*, double>> parametros)
        : Leitura(S(sql), parametros) {}
    double N(const char* c) { return q.IsEmpty() ? 0 : Numero(&q, c); }
};

}  // namespace kaldo::campos_cabecalho
