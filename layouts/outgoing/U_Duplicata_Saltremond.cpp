#include "layouts/outgoing/U_Duplicata_Saltremond.h"

#include "core/Rotinas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Duplicata_Ajudas.h"
#include "layouts/outgoing/U_Duplicata_Texto.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"

namespace kaldo {

using namespace duplicata;
using leiaute::Txt;

void Impressao_Duplicata_Saltremond(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = leiaute::TelaDasNotas(F_Nota_Faturada);
    AbreListaTexto(f);
    ExecutaTexto(f, true, [](TF_Nota_Faturada& f, vcl::TDataSet* d) {
        const QString m = Espacos(47);
        return std::map<int, QString>{
            {6, Espacos(90) + DataDe(d, "data_emissao")},
            {10, Espacos(38) + Nota6(d) + Espacos(17) + Valor(d) + Espacos(17) + Txt(d, "numero_titulo") + Espacos(9) +
                     DataDe(d, "data_vencimento")},
            {17, m + Txt(d, "razao_social")},
            {18, m + Txt(d, "endereco")},
            {19, m + TiraEspacos(Txt(d, "descricao")) + Espacos(54) + Txt(d, "uf")},
            {20, m + Txt(d, "descricao") + QStringLiteral(" - ") + Txt(d, "uf") + Espacos(43) + Txt(d, "cep")},
            {21, m + Txt(d, "endereco")},
            {22, m + Txt(d, "cgc") + Espacos(43) + Txt(d, "inscricao_estadual")},
            {25, m + MaiusculasAscii(f.texto1)},
            {26, m + MaiusculasAscii(f.texto2)},
            {27, m + MaiusculasAscii(f.texto3)},
        };
    });
}

} // namespace kaldo
