// Small pieces the carcass-distribution and buyers'-notes screens share:
// field and parameter access, one-off statements, labels, buttons, read-only
// grids and the line editors' fields. Queries, sources and display formats
// come from the load-list detail screen's helpers.
#pragma once

#include "invoicing/shared/U_Faturamento_Detalhe_Romaneio_Ajudas.h"

#include <QString>
#include <initializer_list>
#include <memory>

namespace vcl {
class TDBEdit;
class TForm;
class TLabel;
class TSpeedButton;
class TcxGrid;
class TcxGridDBTableView;
struct TBounds;
}

namespace kaldo::marchant {

using detalhe_romaneio::Consulta;
using detalhe_romaneio::Fonte;
using detalhe_romaneio::Formata;

// A statement of its own on the host's session.
std::unique_ptr<vcl::TQuery> Comando(const QString& texto);
std::unique_ptr<vcl::TQuery> Comando(const char* texto);

double Num(vcl::TDataSet* q, const char* campo);
QString Txt(vcl::TDataSet* q, const char* campo);
void P(vcl::TQuery* q, const char* nome, double v);
void P(vcl::TQuery* q, const char* nome, const QString& v);
// A typed number, 0 when the text is not one.
double NumeroTexto(const QString& t);
QString Inteiro(double v);

vcl::TLabel* Rotulo(vcl::TForm* f, const QString& caption, int l, int t);
vcl::TSpeedButton* Botao(vcl::TForm* f, const char* nome, const QString& caption, int l, int t, int w);
// A line editor's data-aware field, in the editors' column of fields.
vcl::TDBEdit* CampoEditor(vcl::TForm* f, vcl::TDataSource* ds, const char* nome, const char* dado, int top, int width);
// The distribution line editors' product, quantity and unit value rows.
void CamposDistribuicao(vcl::TForm* f, vcl::TDataSource* ds, vcl::TDBEdit*& produto, vcl::TDBEdit*& quantidade,
                        vcl::TDBEdit*& valor);

struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
};

// A read-only grid over ds; its columns are named prefixo + field.
vcl::TcxGridDBTableView* Grade(vcl::TForm* f, const char* nome, const QString& nomeView, const QString& prefixo,
                               vcl::TDataSource* ds, const vcl::TBounds& b, std::initializer_list<Coluna> colunas,
                               vcl::TcxGrid*& grade);

// Puts the line in edit unless it is already being inserted or edited.
void Edita(vcl::TDataSet* d);
// A distribution line takes the product found available (name and key).
void CopiaProduto(vcl::TDataSet* item, vcl::TDataSet* disponivel);
// What a line may hold: what is left of the product plus what the line had.
double QuantidadePermitida(vcl::TDataSet* disponivel, double daLinha);

// Reopens a query of the order's lines of one product code.
void AbrePorProduto(vcl::TQuery* q, double pedido, const QString& codigo);

// The payment conditions the customer's situation allows, by typed code.
inline constexpr const char* kCondicaoPermitida = R"(SELECT /*PRG# 4405*/ CP.DESCRICAO
  FROM KALDO_VEN.CONDICAO_PAGAMENTO CP
  JOIN KALDO_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KALDO_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CAST(CP.CODIGO_CONDICAO_PAGAMENTO AS varchar) = :CODIGO)";

} // namespace kaldo::marchant
