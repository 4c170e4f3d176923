/*
 * Prints the guide from a single set of positions, handed straight to ImprimeLeiauteAsteriscos.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoTrelmanovics.h"

#include "layouts/certificates/U_Certificado_Asteriscos.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void ImpressaoGuiaTransitoAvulsoTrelmanovics(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    // There is no call to ComestivelAsteriscos, so PrimeiraLinhaSql keeps its default.
    TMembroAsteriscos m;
    m.Guia = true;
    m.S = 12;
    m.R = 12;
    m.Descricao = 13;
    m.Peso = 75;
    m.Quantidade = 95;
    m.Volume = 119;
    m.W = 125;
    m.Continua = 125;
    m.ContinuaAntesObservacao = 125;
    m.CorteConsignatario = 34;
    // Pairs are matched by position and none is empty here; a new one in the middle would shift
    // those after it.
    m.Bloco = BlocoAsteriscos({{24, 33}, {24, 64}, {24, 75}, {24, 95}, {24, 119},
        {25, 36}, {25, 100}, {26, 34}, {26, 104}, {27, 44},
        {27, 102}, {28, 36}, {28, 97}, {29, 45}, {29, 101},
        {30, 87}, {33, 38}, {33, 84}, {33, 95}, {33, 132}});
    ImprimeLeiauteAsteriscos(**F, m);
}

} // namespace kaldo
