/*
 * Prints the Vordaline returns by filling a TFormaVordalineDevolucao with this form's item columns
 * and handing it to ImprimeDevolucaoVordaline, which does the rest.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Vordaline.h"

#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Vordaline.h"
#include "layouts/returns/U_Forma_Vordaline_Devolucao.h"

namespace kaldo {

void Impressao_Nota_Devolucao_Vordaline(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    using namespace leiaute;
    devolucao::TFormaVordalineDevolucao f;
    // In SqlItensProdutos this makes the row total quantity times price even for a KG product: 10
    // pieces of 12.5 kg at 2,00 give 20,00, not 25,00.
    f.sql.totalPelaQuantidade = true;
    f.produto = [](vcl::TDataSet* item) {
        return std::vector<std::pair<int, QString>>{
            {24, Direita(Num(item, "CODIGO_PRODUTO"), "######", 7)},
            {33, Txt(item, "DESCRICAO_PRODUTO").left(25)},
            {89, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA")},
            {95, Direita(Num(item, "QUANTIDADE"), "##0.000#", 10)},
            {107, Direita(Num(item, "VALOR_UNITARIO"), "###,###,##0.00", 10)},
            {122, Direita(Num(item, "VALOR_TOTAL_PRODUTO"), "###,###,##0.00", 11)},
            {133, Aliquota(item, "ALIQUOTA_ICMS", QStringLiteral("###%"), 5)},
        };
    };
    devolucao::ImprimeDevolucaoVordaline(Owner, RD, f);
}

} // namespace kaldo
