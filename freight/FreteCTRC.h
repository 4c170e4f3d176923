// The freight bill record's rules the screens share: the number and series
// of a new bill, its classification for titles, and the subtotal rounding.
#pragma once

#include "platform/db/DB.h"

#include <QString>
#include <vector>

namespace kaldo {

// The company parameters the numbering and the series read (empty reads as 0).
struct TParametrosNumeracao {
    double Empresa = 0;
    int ControlaCtrcEmpresa = 0;
    int UtilizaCte = 0;
    int Ambiente = 0;   // IDENTIFICACAO_AMBIENTE_CTE
    QString SerieCte;
};

// The number of a new bill: in environment 2 one more than the highest of
// the company (or of every company sharing the series); a CT-e company in
// environment 1 takes kaldo_mat.gerar_numero_cte; otherwise 1.
double NumeroNovoCTRC(const TParametrosNumeracao& p);
// SERIE_CTE for a CT-e company in environment 1, else the series of the
// company's freight output category, "U" when that category is missing.
QString SerieNovoCTRC(const TParametrosNumeracao& p);

// Which titles a bill produces: G (title data for every bill), C (freight
// between group companies), T (outside payer).
struct TClassificacaoFrete {
    bool G = false;
    bool C = false;
    bool T = false;
    bool PedeDadosTitulo() const { return G || C || T; }
    bool LadoPagar() const { return (G || C) && !T; }
    bool LadoReceber() const { return (C && G) || T; }
};
TClassificacaoFrete ClassificaFrete(double id_frete_ctrc);

// The title data of the title dialog, as typed.
struct TDadosTitulo {
    QString objeto_custo;
    QString observacao;
    vcl::TDateTime vencimento_pagar = 0;
    QString empenho_pagar;
    QString objeto_custo_receber;
    QString especie_cobranca_receber;
    vcl::TDateTime vencimento_receber = 0;
    QString observacao_receber;
    QString empenho_receber;
};

// One argument of GERA_NOTA: its name, value and the type a Null is bound with.
struct TArgumentoGeraNota {
    QString nome;
    vcl::Variant valor;
    vcl::TFieldType tipo = vcl::ftUnknown;
};
// The ten arguments of GERA_NOTA for a bill: each side's data when the
// classification passes it, else zeros and the server's date. Typed codes
// are read with the pt-BR separator (EConvertError when not a number); an
// empty cost object is a Null number.
std::vector<TArgumentoGeraNota> ArgumentosGeraNota(double id_frete_ctrc, const TClassificacaoFrete& c,
                                                   const TDadosTitulo& d, vcl::TDateTime servidor);
// The call, by name, the arguments bound as ArgumentosGeraNota gives them.
extern const char* const kSQLGeraNota;

// The classification statements, by :id_frete_ctrc (one row, QTDE).
extern const char* const kSQLVerificaColigada;
extern const char* const kSQLTerceiros;

// The searches of the sender and of the cargo nature (editor and generation).
extern const char* const kSQLPesquisaEntidade;
extern const char* const kSQLPesquisaNatureza;

// R2(R3(kg / 1000 x value per tonne)), ties to even on doubles.
double SubtotalFrete(double pesoKg, double valorTonelada);

} // namespace kaldo
