/*
 * Sets up the transit guide in a TMembroAsteriscos, runs ComestivelAsteriscos on it and then
 * prints it through ImprimeLeiauteAsteriscos.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoYantreloc.h"

#include "layouts/certificates/U_Certificado_Asteriscos.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void ImpressaoGuiaTransitoAvulsoYantreloc(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroAsteriscos m;
    m.Guia = true;
    m.PrimeiraLinhaSql = QStringLiteral("SELECT /*PRG#8939*/ DISTINCT COALESCE(PROD.COMESTIVEL,0) COMESTIVEL ");
    m.S = 14;
    m.R = 16;
    m.Descricao = 5;
    m.Peso = 76;
    m.Quantidade = 97;
    m.Volume = 110;
    m.W = 132;
    m.Continua = 125;
    m.ContinuaAntesObservacao = 125;
    m.SifMarca = QStringLiteral("Yantreloc");
    m.Bloco = BlocoAsteriscos({{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110},
        {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34},
        {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90},
        {40, 61}, {44, 39}, {44, 84}, {44, 105}, {44, 130}});
    // Takes m with its own first SQL line, so that line has to be set before this call.
    ComestivelAsteriscos(**F, m);
    ImprimeLeiauteAsteriscos(**F, m);
}

} // namespace kaldo
