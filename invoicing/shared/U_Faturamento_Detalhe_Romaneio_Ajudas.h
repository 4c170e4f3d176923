// Small pieces the load-list detail screen's units share: field access and
// display formats, the screen's queries and sources, and the write of a
// cached query posted on its own.
#pragma once

#include <initializer_list>

namespace vcl {
class TComponent;
class TDataSet;
class TDataSource;
class TField;
class TQuery;
}

namespace kaldo::detalhe_romaneio {

vcl::TField* F(vcl::TDataSet* ds, const char* nome);
// The display format of the numeric fields named; the others are left alone.
void Formata(vcl::TDataSet* ds, std::initializer_list<const char*> campos, const char* formato);
// A query on the host's session, with its text when given.
vcl::TQuery* Consulta(vcl::TComponent* dono, const char* nome, const char* texto = nullptr);
vcl::TDataSource* Fonte(vcl::TComponent* dono, const char* nome, vcl::TDataSet* ds);
// Applies the query's cached updates in a transaction of their own, or in the
// one already open (the load list's save), and commits them to the cache.
void AplicaAtualizacoes(vcl::TQuery* q);

} // namespace kaldo::detalhe_romaneio
