/*
 * Chooses between two page records for one certificate: the edible flag is queried with the first
 * record, which is then printed as it is for flag 1 or replaced by the other layout.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoCipoLux.h"

#include "layouts/certificates/U_Certificado_Asteriscos.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void ImpressaoCertificadoAvulsoCipoLux(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroAsteriscos m;
    m.Guia = false;
    m.PrimeiraLinhaSql = kComestivelSql;
    m.S = 15;
    m.R = 10;
    m.Descricao = 4;
    m.Peso = 72;
    m.Quantidade = 92;
    m.Volume = 109;
    m.W = 132;
    m.Continua = 124;
    m.ContinuaObservacaoLinha = 25;
    m.SifMarca = QStringLiteral("CipoLux");
    m.Bloco = BlocoAsteriscos({{25, 22}, {25, 55}, {25, 72}, {25, 92}, {25, 109},
        {27, 33}, {27, 89}, {28, 33}, {28, 89}, {29, 33},
        {29, 89}, {30, 33}, {30, 89}, {31, 33}, {31, 89},
        {33, 71}, {35, 62}, {35, 94}, {35, 107}, {35, 130}});
    const int comestivel = ComestivelAsteriscos(**F, m);
    if (comestivel != 1) {
        // Not edible; a flag other than 0 also moves the block one line up.
        TMembroAsteriscos n;
        // `n` starts from the defaults, so nothing of the edible record carries over; it needs no
        // query line, as the flag has been read.
        n.Guia = false;
        n.S = 12;
        n.R = 12;
        n.Descricao = 4;
        n.Peso = 76;
        n.Quantidade = 96;
        n.Volume = 113;
        n.W = 132;
        n.Continua = 124;
        n.ContinuaObservacaoLinha = 25;
        n.Bloco = BlocoAsteriscos({{25, 22}, {25, 55}, {25, 76}, {25, 96}, {25, 113},
            {}, {27, 89}, {}, {28, 89}, {},
            {29, 89}, {}, {30, 89}, {31, 33}, {31, 89},
            {}, {}, {35, 75}, {35, 103}, {35, 121}});
        if (comestivel != 0) {
            DeslocaBloco(n.Bloco, -1);
            n.ContinuaObservacaoLinha = 24;
        }
        m = n;
    }
    ImprimeLeiauteAsteriscos(**F, m);
}

} // namespace kaldo
