// Item tax routines of incoming notes, shared by the item editor and the
// invoice screen: each answers a Boolean and shows its own message on False.
// The edits are the caller's data-aware controls (their fields are the item's
// rate and value); a release box may be none.
#pragma once

#include <QString>

namespace vcl {
class TCustomCheckBox;
class TDBEdit;
class TDBText;
} // namespace vcl

namespace kaldo {

// The CFOP must exist and be an entry CFOP.
bool ValidaCFOPEntrada(double cfop);
// The ICMS CST must exist; its rate and value messages only warn.
bool ValidaSituacaoTributariaICMS(const QString& cst, bool validaValores, vcl::TDBEdit* aliquota, double transferenciaIcms,
                                  vcl::TDBEdit* valor, vcl::TCustomCheckBox* libera, const QString& categoria,
                                  double regimeEspecial);
bool ValidaSituacaoTributariaIPI(const QString& cst, bool validaValores, vcl::TDBEdit* aliquota, vcl::TDBEdit* valor,
                                 vcl::TCustomCheckBox* libera);
// The IPI CST as the two-digit code of the CST table: the item keeps it as a number, which drops
// the leading zero of "00" to "09".
QString CodigoSituacaoIPI(const QString& cst);
bool ValidaSituacaoTributariaPisCofins(const QString& cst, bool validaValores, vcl::TDBEdit* aliquotaPis, vcl::TDBEdit* valorPis,
                                       vcl::TDBEdit* aliquotaCofins, vcl::TDBEdit* valorCofins, vcl::TCustomCheckBox* liberaPis,
                                       vcl::TCustomCheckBox* liberaCofins);
// The credit type (base) must be allowed for the CFOP; the label's field gets its description.
bool ValidaTipoCreditoPisCofins(vcl::TDBText* descricao, double cfop, double tipoCredito);
bool ValidaBaseCreditoPisCofins(vcl::TDBText* descricao, double cfop, double baseCredito);
// A natural-person supplier may only use a CST that allows it.
bool ValidaPisCofinsPessoaFisica(const QString& cst, double codigoFornecedor);

// ---- release, relief and DIFAL
// A checked box frees the value for typing (light yellow); unchecked it is
// read-only and grey. Without a box nothing changes. Always True.
bool HabilitaValorLiberado(vcl::TDBEdit* valor, vcl::TCustomCheckBox* libera);
// The ISS box only works while base and rate are above 0.
bool HabilitaValorLiberadoISS(vcl::TDBEdit* base, vcl::TDBEdit* aliquota, vcl::TDBEdit* valor, vcl::TCustomCheckBox* libera);
// ICMS and relieved ICMS of a base with a relief rate, each to the even cent.
void CalculaValorIcmsDesoneracao(double& valorIcms, double& valorDesonerado, double baseIcms, double aliquotaIcms,
                                 double aliquotaDesoneracao);
// The DIFAL calculation form: the most specific incoming ICMS rule (while
// automatic taxes are on), else the fiscal classification's exception, else
// the supplier's; "U" when none gives one.
struct TDadosFormaDifal {
    QString cstIcms, ufOrigem, ufDestino;
    double codigoFornecedor = 0, codigoMaterial = 0, categoria = 0;
    double naturezaEstabelecimento = 0, enquadramento = 0, idClassificacaoFiscal = 0, cfop = 0;
    double dataEntrada = 0;   // a TDateTime; 0 is none
};
void FormaCalculoDifal(const TDadosFormaDifal& dados, QString& forma);
double CalculaDiferencialAliquota(double aliquotaIcms, double aliquotaEstadoOrigem);
double CalculaBaseDifal(const QString& forma, double valorMercadoria, double diferencialAliquota, double aliquotaEstadoOrigem,
                        double aliquotaIcmsInterno, double liberaBase, double baseInformada);
double CalculaValorDifal(const QString& forma, double valorMercadoria, double diferencialAliquota, double aliquotaEstadoOrigem,
                         double aliquotaIcmsInterno, double baseDifal);
void CalculaDifal(const QString& forma, double& valorDifal, double& baseDifal, double valorMercadoria, double diferencialAliquota,
                  double aliquotaEstadoOrigem, double aliquotaIcmsInterno, double liberaBase, double baseInformada);

} // namespace kaldo
