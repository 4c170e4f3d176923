#include "layouts/outgoing/U_VordalineNovo.h"

#include "core/Rotinas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "layouts/outgoing/U_Vordaline.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

void ImpressaoNotaSaidaVordalineNovo(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    TVariacaoVordaline v;
    v.spooler = true;
    // A natural person whose note names a property with a CNPJ shows it as a CNPJ.
    v.documento = [](TDataSet* nota, const QString& tipoPessoa) {
        const bool cnpj = tipoPessoa == QLatin1String("J") || !Txt(nota, "CNPJ_PR").isEmpty();
        return DocumentoCliente(Txt(nota, "CGC_CLIENTE"), cnpj ? QStringLiteral("J") : QString());
    };
    // The unit and the weight, and the IPI rate and value, share columns, as the form has them.
    v.produto = [](TDataSet* item) {
        return std::vector<std::pair<int, QString>>{
            {20, Txt(item, "CODIGO_GRUPO")},
            {24, Direita(Num(item, "CODIGO_PRODUTO"), "######", 7)},
            {33, Txt(item, "NOME_PRODUTO").left(25)},
            {60, Direita(Num(item, "QUANTIDADE"), "###", 3)},
            {65, QStringLiteral("PC")},
            {80, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA")},
            {88, Txt(item, "CODIGO_UNIDADE_MEDIDA")},
            {89, Direita(Num(item, "PESO_LIQUIDO"), "##0.000#", 10)},
            {96, Direita(Num(item, "VALOR_UNITARIO"), "###,###,##0.00", 10)},
            {111, Direita(Num(item, "VALOR_TOTAL_PRODUTO"), "###,###,##0.00", 11)},
            {123, Aliquota(item, "ALIQUOTA_ICMS", QStringLiteral("##%"), 3)},
            {127, Aliquota(item, "ALIQUOTA_IPI", QStringLiteral("##%"), 3)},
            {129, Direita(Num(item, "VALOR_IPI"), "###,##0.00", 9)},
        };
    };
    ImprimeVordaline(f, v);
}

} // namespace kaldo
