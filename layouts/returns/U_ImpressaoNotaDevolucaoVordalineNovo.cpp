#include "layouts/returns/U_ImpressaoNotaDevolucaoVordalineNovo.h"

#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Vordaline.h"
#include "layouts/returns/U_Forma_Vordaline_Devolucao.h"

namespace kaldo {

void ImpressaoNotaDevolucaoVordalineNovo(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    using namespace leiaute;
    devolucao::TFormaVordalineDevolucao f;
    f.sql.totalPelaQuantidade = true;
    f.sql.ipiDoItem = true;
    f.produto = [](vcl::TDataSet* item) {
        // The IPI value starts on the rate's last column, placed after it.
        return std::vector<std::pair<int, QString>>{
            {24, Direita(Num(item, "CODIGO_PRODUTO"), "######", 7)},
            {33, Txt(item, "DESCRICAO_PRODUTO").left(25)},
            {80, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA")},
            {88, Direita(Num(item, "QUANTIDADE"), "##0.000#", 10)},
            {96, Direita(Num(item, "VALOR_UNITARIO"), "###,###,##0.00", 10)},
            {111, Direita(Num(item, "VALOR_TOTAL_PRODUTO"), "###,###,##0.00", 11)},
            {123, Aliquota(item, "ALIQUOTA_ICMS", QStringLiteral("##%"), 3)},
            {127, Aliquota(item, "ALIQUOTA_IPI", QStringLiteral("##%"), 3)},
            {129, Direita(Num(item, "VALOR_IPI"), "###,##0.00", 9)},
        };
    };
    devolucao::ImprimeDevolucaoVordaline(Owner, RD, f);
}

} // namespace kaldo
