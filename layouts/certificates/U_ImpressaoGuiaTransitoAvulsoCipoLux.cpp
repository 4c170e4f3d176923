/*
 * Sets up the transit guide in a TMembroAsteriscos, runs ComestivelAsteriscos on it and prints it
 * with ImprimeLeiauteAsteriscos.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoCipoLux.h"

#include "layouts/certificates/U_Certificado_Asteriscos.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void ImpressaoGuiaTransitoAvulsoCipoLux(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroAsteriscos m;
    m.Guia = true;
    m.PrimeiraLinhaSql = kComestivelSql;
    m.S = 15;
    m.R = 10;
    m.Descricao = 4;
    m.Peso = 76;
    m.Quantidade = 96;
    m.Volume = 113;
    m.W = 133;
    m.Continua = 124;
    m.ContinuaAntesObservacao = 139;
    m.SifMarca = QStringLiteral("CipoLux");
    // The order of the pairs gives them their meaning, so a place this form leaves out stays as an
    // empty pair.
    m.Bloco = BlocoAsteriscos({{26, 19}, {26, 52}, {26, 76}, {26, 96}, {26, 113},
        {28, 33}, {28, 89}, {29, 33}, {29, 89}, {30, 33},
        {30, 89}, {31, 33}, {31, 89}, {32, 33}, {32, 89},
        {34, 69}, {}, {36, 94}, {36, 107}, {36, 130}});
    // Comes before the print and uses the first SQL line set above.
    ComestivelAsteriscos(**F, m);
    ImprimeLeiauteAsteriscos(**F, m);
}

} // namespace kaldo
