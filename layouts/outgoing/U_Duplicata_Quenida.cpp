#include "layouts/outgoing/U_Duplicata_Quenida.h"

#include "core/Rotinas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Duplicata_Ajudas.h"
#include "layouts/outgoing/U_Duplicata_Texto.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"

namespace kaldo {

using namespace duplicata;
using leiaute::Txt;

void Impressao_Duplicata_Quenida(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = leiaute::TelaDasNotas(F_Nota_Faturada);
    AbreListaTexto(f);
    ExecutaTexto(f, true, [](TF_Nota_Faturada& f, vcl::TDataSet* d) {
        const QString m = Espacos(47);
        return std::map<int, QString>{
            {8, Espacos(90) + DataDe(d, "data_emissao")},
            {11, Espacos(38) + Nota6(d) + Espacos(17) + Valor(d) + Espacos(17) + Txt(d, "numero_titulo") + Espacos(9) +
                     DataDe(d, "data_vencimento")},
            {16, m + Txt(d, "razao_social")},
            {17, m + Txt(d, "endereco")},
            {18, m + TiraEspacos(Txt(d, "descricao")) + Espacos(11) + Txt(d, "uf") + Espacos(8) + Txt(d, "cep")},
            {19, m + Txt(d, "descricao") + QStringLiteral(" - ") + Txt(d, "uf")},
            {20, m + Txt(d, "cgc") + Espacos(43) + Txt(d, "inscricao_estadual")},
            {22, m + MaiusculasAscii(f.texto1)},
            {23, m + MaiusculasAscii(f.texto2)},
            {24, m + MaiusculasAscii(f.texto3)},
        };
    });
}

} // namespace kaldo
