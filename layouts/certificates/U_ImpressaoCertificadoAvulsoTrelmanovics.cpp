/*
 * Sets up a TMembroAsteriscos for this certificate, passes it through ComestivelAsteriscos and
 * prints it with ImprimeLeiauteAsteriscos.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoTrelmanovics.h"

#include "layouts/certificates/U_Certificado_Asteriscos.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void ImpressaoCertificadoAvulsoTrelmanovics(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroAsteriscos m;
    m.Guia = false;
    m.PrimeiraLinhaSql = QStringLiteral("SELECT /*PRG#8990*/ DISTINCT COALESCE(PROD.COMESTIVEL,0) COMESTIVEL ");
    m.S = 12;
    m.R = 11;
    m.Descricao = 7;
    m.Peso = 75;
    m.Quantidade = 95;
    m.Volume = 120;
    m.W = 130;
    m.Continua = 125;
    m.ContinuaObservacaoLinha = 25;
    m.CorteConsignatario = 34;
    m.Bloco = BlocoAsteriscos({{24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120},
        {26, 25}, {26, 87}, {27, 23}, {27, 89}, {28, 32},
        {28, 88}, {29, 25}, {29, 84}, {30, 32}, {30, 87},
        {31, 64}, {}, {34, 87}, {34, 95}, {34, 132}});
    // Gets the same m as the print call below, so the settings must be complete by here.
    ComestivelAsteriscos(**F, m);
    ImprimeLeiauteAsteriscos(**F, m);
}

} // namespace kaldo
