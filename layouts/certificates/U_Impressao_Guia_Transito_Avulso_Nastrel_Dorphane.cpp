/*
 * Describes one full-page layout, copied for the non-edible page, and has
 * ImprimeLeiautePaginaInteira print from it.
 */
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Nastrel_Dorphane.h"

#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void Impressao_Guia_Transito_Avulso_Nastrel_Dorphane(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroPaginaInteira m;
    m.PrimeiraLinhaSql = kComestivelSql;
    m.SerieUmComoTres = true;
    m.Comestivel = PaginaInteira(17, 12, 120, {8, 85, 106, 130, 8},
        {{{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132},
          {33, 37}, {33, 107}, {35, 37}, {35, 107}, {37, 40},
          {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107},
          {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150}}});
    m.NaoComestivel = m.Comestivel;
    ImprimeLeiautePaginaInteira(**F, m);
}

} // namespace kaldo
