/*
 * Prints one of two sets of positions through ImprimeLeiauteAsteriscos, picked by
 * layout_comestivel on the form. The two branches fill the same members, and the print call after
 * them is shared.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoKzmorla.h"

#include "layouts/certificates/U_Certificado_Asteriscos.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace kaldo {

// The variant follows the screen's check (not 0: edible); no query of its own.
void ImpressaoGuiaTransitoAvulsoKzmorla(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroAsteriscos m;
    // PrimeiraLinhaSql stays unset in both branches, because ComestivelAsteriscos is not called
    // here. The description, weight and quantity columns are the same in both; a change meant for
    // the two forms has to be made twice.
    if ((*F)->layout_comestivel != 0) {
        m.Guia = true;
        m.S = 16;
        m.R = 12;
        m.Descricao = 8;
        m.Peso = 70;
        m.Quantidade = 90;
        m.Volume = 114;
        m.W = 128;
        m.Continua = 125;
        m.ContinuaAntesObservacao = 125;
        m.Bloco = BlocoAsteriscos({{29, 32}, {29, 63}, {29, 70}, {29, 90}, {29, 114},
            {31, 27}, {31, 98}, {33, 26}, {33, 103}, {35, 35},
            {35, 102}, {37, 28}, {37, 97}, {39, 36}, {39, 100},
            {41, 75}, {49, 50}, {49, 92}, {49, 103}, {49, 134}});
    } else {
        m.Guia = true;
        m.S = 15;
        m.R = 9;
        m.Descricao = 8;
        m.Peso = 70;
        m.Quantidade = 90;
        m.Volume = 110;
        m.W = 128;
        m.Continua = 125;
        m.ContinuaAntesObservacao = 125;
        m.Bloco = BlocoAsteriscos({{25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110},
            {27, 32}, {27, 92}, {28, 30}, {28, 97}, {29, 37},
            {29, 95}, {31, 30}, {31, 90}, {32, 39}, {32, 92},
            {34, 78}, {36, 50}, {36, 95}, {36, 108}, {36, 134}});
    }
    ImprimeLeiauteAsteriscos(**F, m);
}

} // namespace kaldo
