/*
 * Prints one boleto form per title by giving ExecutaBoletos a function that places the texts of a
 * single page. The shared run walks the dataset, changes pages and marks the titles. This form
 * ignores the boleto number it is handed, yet the run still stores that number in each title.
 */
#include "layouts/outgoing/U_Boleto_Quenida.h"

#include "layouts/outgoing/U_Boletos_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using namespace boleto;
using leiaute::Num;
using leiaute::Txt;

void Impressao_Boleto_Quenida(TQuery** Q_Impressao_Boleto, TRDprint** RDprint) {
    ExecutaBoletos(Q_Impressao_Boleto, RDprint, {}, [](TRDprint& rd, TDataSet* d, double) {
        rd.Imp(2, 2, Txt(d, "CIDADE"));
        rd.Imp(2, 62, leiaute::Data(d, "DATA_VENCIMENTO"));
        rd.Imp(6, 2, leiaute::Data(d, "DATA_EMISSAO"));
        rd.Imp(6, 14, Txt(d, "NUMERO_TITULO"));
        rd.Imp(6, 30, QStringLiteral("DUPL."));
        rd.Imp(6, 39, QStringLiteral("N"));
        ImpAte(rd, 7, 71, Numero(Num(d, "VALOR")));
        // The charge is worked out here as amount times rate: 1000 at a MORA of 0.002 prints 2.00.
        rd.Imp(9, 36, MoedaBoleto(Num(d, "VALOR") * Num(d, "MORA")));
        rd.Imp(11, 2, QStringLiteral("PROTESTAR APOS 03 DIAS DO VENCIMENTO"));
        rd.Imp(12, 2, QStringLiteral("NAO EFETUAR DEPOSITOS"));
        rd.Imp(16, 9, Txt(d, "NOME_CGC_CLIENTE"));
        rd.Imp(17, 9, Txt(d, "ENDERECO") + QStringLiteral(" - ") + Txt(d, "BAIRRO"));
        rd.Imp(18, 9, Txt(d, "CEP") + QStringLiteral(" - ") + Txt(d, "CIDADE"));
    });
}

} // namespace kaldo
