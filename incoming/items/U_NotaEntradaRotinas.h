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
bool ValidaSituacaoTributariaPisCofins(const QString& cst, bool validaValores, vcl::TDBEdit* aliquotaPis, vcl::TDBEdit* valorPis,
                                       vcl::TDBEdit* aliquotaCofins, vcl::TDBEdit* valorCofins, vcl::TCustomCheckBox* liberaPis,
                                       vcl::TCustomCheckBox* liberaCofins);
// The credit type (base) must be allowed for the CFOP; the label's field gets its description.
bool ValidaTipoCreditoPisCofins(vcl::TDBText* descricao, double cfop, double tipoCredito);
bool ValidaBaseCreditoPisCofins(vcl::TDBText* descricao, double cfop, double baseCredito);
// A natural-person supplier may only use a CST that allows it.
bool ValidaPisCofinsPessoaFisica(const QString& cst, double codigoFornecedor);

} // namespace kaldo
