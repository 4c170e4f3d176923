// Business rules of U_KALDO shared by several subsystems: boleto release,
// truck weighing check, ICMS values of an incoming-invoice item and the
// ST/DIEF operation code of a nature of operation.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>

namespace kaldo {

// Floating-point division by zero (the arithmetic error the workstation raised).
class EZeroDivide : public vcl::Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EZeroDivide"; }
};

// True when the account and collection type have a homologation row (whatever
// its `homologado`); otherwise warns when asked and answers false.
bool BoletoHomologado(const QString& conta, bool mostraMensagem, double idEspecieCobranca,
                      double sequencialContaCorrente);
// Whether the boleto of one receivable title may be printed: its account is
// homologated and its electronic invoice is authorised, emitted in
// contingency, or absent. Shows its own warnings.
bool BoletoLiberadoTitulo(double sequencialTituloReceber);
// BoletoLiberadoTitulo for the lowest title of each (collection type,
// account) group of the note; every group is checked, each failure warns.
bool BoletosNotaLiberados(double sequencialNotaSaida);

// The reasons the weighing cannot serve the load list, each line ended by a
// line break (the category line has none); empty when it can.
void ValidaPesagem(QString& mensagens, double sequencialRomaneio, double idPesagem);

// What the incoming-invoice item editor hands to CalculaValoresItemEntrada.
// Flags are 1 for yes; the three pointers receive results and must be set.
struct ValoresItemEntrada {
    vcl::Variant DescontoItem;      // the item's own discount; Null counts as 0
    double PercentualDiferido = 0;  // % of the ICMS that is deferred
    double SituacaoDiferida = 0;    // 1: CST "090" on a transfer or special-regime supplier
    double NaoConsideraDesconto = 0;
    double SequencialItem = 0;      // KALDO_MAT.ITEM_ENTRADA key
    double SequencialNota = 0;      // KALDO_MAT.NOTA_ENTRADA key
    double CalculaImposto = 0;
    double AtualizaBase = 0;        // 1: recompute the base even when there is one
    double* ValorImposto = nullptr;
    double* RateioDespesas = nullptr;
    double* RateioDesconto = nullptr;
    double AjustaRateio = 0;        // 1: the largest item takes the rounding remainders
    double TipoTributacao = 0;      // 1 = taxed
    double ValorIPIBase = 0;        // IPI that enters the ICMS base (else 0)
    double ValorFrete = 0;
    double DespesasNota = 0;
    double TotalNota = 0;           // products plus services of the note
    double ValorItem = 0;           // merchandise value
    double DescontosNota = 0;
};

// The ICMS rate, reduction and base (Null or 0 means none yet) of an item
// with its value and its shares of the note's discount and expenses, in
// cents rounded half to even. EZeroDivide when TotalNota is 0 and there is a
// discount or expense to share.
void CalculaValoresItemEntrada(double& aliquota, double& percentualReducao, vcl::Variant& baseCalculo,
                               ValoresItemEntrada valores);
// Adds to this item's shares what the note's discount and expenses keep over
// the shares of all its items, when this item is the note's largest by
// `valor_total` (ties: the lowest key).
void AjustaRateioMaiorItem(double& rateioDesconto, double& rateioDespesas, double valorItem, double descontosNota,
                           double despesasNota, double sequencialItem, double sequencialNota);

// The nature's ST/DIEF operation code: the one without ST when the tax value
// is 0, else the one with ST; Null when the code has no nature of those types.
// listaTiposNatureza is a code constant of quoted types ("'DE','FE'"); any
// other text raises EDatabaseError before reaching the database.
vcl::Variant OperacaoStDief(const QString& listaTiposNatureza, double valorImposto, double codigoNatureza);

} // namespace kaldo
