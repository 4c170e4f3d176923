/*
 * Fills one TMembroAsteriscos with the positions of this form, lets ComestivelAsteriscos work with
 * it and then prints through ImprimeLeiauteAsteriscos.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoKzmorla.h"

#include "layouts/certificates/U_Certificado_Asteriscos.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void ImpressaoCertificadoAvulsoKzmorla(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroAsteriscos m;
    m.Guia = false;
    // COALESCE makes a product with no COMESTIVEL value count as 0, and DISTINCT gives one row for
    // each different value.
    m.PrimeiraLinhaSql = QStringLiteral("SELECT /*PRG#8938*/ DISTINCT COALESCE(PROD.COMESTIVEL,0) COMESTIVEL ");
    m.S = 14;
    m.R = 10;
    m.Descricao = 5;
    m.Peso = 78;
    m.Quantidade = 95;
    m.Volume = 111;
    m.W = 132;
    m.Continua = 125;
    m.ContinuaObservacaoLinha = 25;
    // The pairs are told apart by their order alone; the empty seventeenth keeps the last three in
    // their places.
    m.Bloco = BlocoAsteriscos({{24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111},
        {26, 25}, {26, 93}, {27, 24}, {27, 94}, {28, 28},
        {28, 93}, {29, 25}, {29, 92}, {30, 29}, {30, 93},
        {31, 61}, {}, {33, 95}, {33, 105}, {33, 134}});
    ComestivelAsteriscos(**F, m);
    ImprimeLeiauteAsteriscos(**F, m);
}

} // namespace kaldo
