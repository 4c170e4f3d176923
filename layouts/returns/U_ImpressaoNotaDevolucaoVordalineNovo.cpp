#include "layouts/returns/U_ImpressaoNotaDevolucaoVordalineNovo.h"

#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Vordaline.h"
#include "layouts/returns/U_Forma_Vordaline_Devolucao.h"

namespace kaldo {

namespace {

// A right-aligned value that starts inside the field before it goes by its
// digits: its padding would wipe out the end of that field (the quantity under
// the unit value, the IPI rate under the IPI value).
std::pair<int, QString> PorDigitos(int coluna, const QString& texto) {
    qsizetype brancos = 0;
    while (brancos < texto.size() - 1 && texto.at(brancos) == u' ') ++brancos;
    return {coluna + static_cast<int>(brancos), texto.mid(brancos)};
}

} // namespace

void ImpressaoNotaDevolucaoVordalineNovo(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    using namespace leiaute;
    devolucao::TFormaVordalineDevolucao f;
    f.sql.totalPelaQuantidade = true;
    f.sql.ipiDoItem = true;
    f.produto = [](vcl::TDataSet* item) {
        // The IPI value's field starts on the rate's last column, placed after it.
        return std::vector<std::pair<int, QString>>{
            {24, Direita(Num(item, "CODIGO_PRODUTO"), "######", 7)},
            {33, Txt(item, "DESCRICAO_PRODUTO").left(25)},
            {80, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA")},
            {88, Direita(Num(item, "QUANTIDADE"), "##0.000#", 10)},
            PorDigitos(96, Direita(Num(item, "VALOR_UNITARIO"), "###,###,##0.00", 10)),
            {111, Direita(Num(item, "VALOR_TOTAL_PRODUTO"), "###,###,##0.00", 11)},
            {123, Aliquota(item, "ALIQUOTA_ICMS", QStringLiteral("##%"), 3)},
            {127, Aliquota(item, "ALIQUOTA_IPI", QStringLiteral("##%"), 3)},
            PorDigitos(129, Direita(Num(item, "VALOR_IPI"), "###,##0.00", 9)),
        };
    };
    devolucao::ImprimeDevolucaoVordaline(Owner, RD, f);
}

} // namespace kaldo
