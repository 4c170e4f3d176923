/*
 * Builds an edible and a non-edible page that differ only in their break columns, and prints them
 * through ImprimeLeiautePaginaInteira.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoNastrelPlunt.h"

#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void ImpressaoGuiaTransitoAvulsoNastrelPlunt(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroPaginaInteira m;
    m.PrimeiraLinhaSql = QStringLiteral("SELECT /*PRG#8275*/ DISTINCT COALESCE(PROD.COMESTIVEL,0) COMESTIVEL ");
    m.Comestivel = PaginaInteira(16, 18, 120, {8, 80, 103, 122, 8},
        {{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122},
          {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
          {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106},
          {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}}});
    // The copy is made before ColunasQuebra is set, so each page then gets its own list: one entry
    // for the edible page, two for the other.
    m.NaoComestivel = m.Comestivel;
    m.Comestivel.ColunasQuebra = {{9, 107}};
    m.NaoComestivel.ColunasQuebra = {{9, 107}, {7, 107}};
    ImprimeLeiautePaginaInteira(**F, m);
}

} // namespace kaldo
