// Selection lists in KALDO.CLAUSULA_IN and the text tools used around SQL.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>
#include <QStringList>

namespace vcl {
class TComponent;
class TDataSet;
class TQuery;
}

namespace kaldo {

// Clears list `chave` of the session's selection lists (no commit).
void LimpaClausulaIn(int chave);
// Adds one element to list `chave`: numbers go to NUMERO, dates to DATA,
// texts to CARACTER, bound with their own types; any other type raises
// "Tipo de dado inválido!" and inserts nothing. No commit.
void InsereClausulaIn(int chave, const vcl::Variant& valor);
// Adds several elements to list `chave`: all numbers in one statement;
// otherwise one by one as above, so a refused one stops there.
void InsereClausulaIn(int chave, const QList<vcl::Variant>& valores);

// Every occurrence of `antigo`, left to right, without overlapping.
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
// SubstituiTexto on each line of the query's SQL.
void SubstituiNoSQL(vcl::TQuery& query, const QString& antigo, const QString& novo);
// Switches the optional blocks of the given tags on (ativar) or off:
// "/*T(I)*/ ... /*T(F)*/" is active, "/*T(R) ... T(R)*/" inactive with its
// colons doubled. Writing the SQL back closes the query. Since activation
// turns "::" into ":", SQL inside a switchable block writes its casts as
// CAST(x AS t), never with "::".
void AtivaBlocosSQL(vcl::TQuery& query, const QStringList& tags, bool ativar);
// The same on a text (what AtivaBlocosSQL applies to the query's SQL).
QString AtivaBlocosTexto(const QString& texto, const QStringList& tags, bool ativar);
// Each line trimmed and followed by a blank, joined, the result trimmed.
QString JuntaLinhas(const QString& texto);
// Line breaks removed, then split at every character of `separador`.
QStringList DivideTexto(const QString& texto, const QString& separador);
// A new query on "data_base" with the text as its SQL, opened. It is stored in
// `query` before it opens, so the caller frees it even when opening fails.
vcl::TQuery* AbreConsulta(vcl::TQuery*& query, const QString& sql);
// A screen's query: owned by `dono`, named `nome`, on "Data_Base", with `texto`
// (UTF-8, none for a query whose text comes later) as its SQL; not opened.
vcl::TQuery* ConsultaNomeada(vcl::TComponent* dono, const char* nome, const char* texto = nullptr);
// Reopens the dataset and goes back to the row it was on, when that row is still there.
void AtualizaMantendoPosicao(vcl::TDataSet& dataset, const QString& texto = QString());
// Whether the current record of an edited or inserted query shows a change.
bool RegistroAlterado(vcl::TDataSet* query);
// Chooses a value by the condition read as a Boolean (EVariantError when it cannot be).
vcl::Variant IIfVariant(const vcl::Variant& condicao, const vcl::Variant& verdadeiro, const vcl::Variant& falso);

} // namespace kaldo
