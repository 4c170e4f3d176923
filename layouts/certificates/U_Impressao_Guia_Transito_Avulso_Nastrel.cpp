/*
 * Describes an edible and a non-edible page with their own row counts and footer places, and has
 * ImprimeLeiautePaginaInteira print from them.
 */
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Nastrel.h"

#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void Impressao_Guia_Transito_Avulso_Nastrel(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroPaginaInteira m;
    m.PrimeiraLinhaSql = kComestivelSql;
    m.SerieUmComoTres = true;
    m.Comestivel = PaginaInteira(17, 18, 120, {8, 80, 103, 122, 8},
        {{{36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122},
          {38, 37}, {38, 107}, {40, 37}, {40, 107}, {42, 49},
          {42, 107}, {44, 37}, {44, 107}, {46, 49}, {46, 107},
          {49, 104}, {51, 64}, {51, 101}, {51, 115}, {51, 150}}});
    m.NaoComestivel = PaginaInteira(17, 17, 120, {8, 80, 103, 122, 8},
        {{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122},
          {37, 37}, {37, 107}, {39, 37}, {39, 107}, {42, 49},
          {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107},
          {48, 104}, {50, 64}, {50, 101}, {50, 115}, {50, 150}}});
    ImprimeLeiautePaginaInteira(**F, m);
}

} // namespace kaldo
