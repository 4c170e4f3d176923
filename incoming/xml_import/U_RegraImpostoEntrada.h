// Whether automatic incoming taxes are in use and from which day (the
// configuration column inicio_imposto_entrada_auto of KALDO.CONFIG_KALDO),
// and the incoming tax-rule look-ups: the most specific valid row of the
// ICMS, IPI and PIS/COFINS rule tables of an entry category.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QList>

namespace kaldo {

// One rule row by column position (Null for an empty column), or the one
// element 0 when no rule applies or the look-up failed.
using TRetornaRegra = QList<vcl::Variant>;

// True when the start date is set; false when it is empty or there is no row.
// Database errors propagate.
bool impostoEntradaAutomatico();
// The start date; Null when the configuration table has no row.
vcl::Variant inicioImpostoEntradaAutomatico();

// 28 columns: id, category, states, nature, framing, validity, CFOP, situation,
// rates... (the order is the interface). Any failure reads as no rule and shows nothing.
TRetornaRegra buscaRegraImpostoEntradaIcms(int sequencial_categoria_entrada, const QString& uf_origem,
                                           const QString& uf_destino, int natureza_estabelecimento,
                                           int enquadramento_estabelecimento, int id_classificacao_fiscal,
                                           vcl::TDateTime Data_entrada);
// 14 columns: id, category, entity, validity, situation, rate, audit, classification, credit/debit flags.
TRetornaRegra buscaRegraImpostoEntradaIpi(int sequencial_categoria_entrada, int id_classificacao_fiscal, int id_entidade,
                                          vcl::TDateTime Data_entrada);
// 19 columns: id, category, framing, entity, validity, credit base and kind, situation, rates...
TRetornaRegra buscaRegraImpostoEntradaPisCofins(int sequencial_categoria_entrada, int id_classificacao_fiscal,
                                                int enquadramento_estabelecimento, int id_entidade,
                                                vcl::TDateTime Data_entrada);

// The rule's id (element 0), 0 when there is none.
double IdRegra(const TRetornaRegra& regra);

} // namespace kaldo
