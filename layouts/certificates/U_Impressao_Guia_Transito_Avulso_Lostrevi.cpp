/*
 * Describes the guide as a single full-page layout, used for edible and non-edible notes alike,
 * and has ImprimeLeiautePaginaInteira print it.
 */
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Lostrevi.h"

#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void Impressao_Guia_Transito_Avulso_Lostrevi(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroPaginaInteira m;
    m.PrimeiraLinhaSql = kComestivelSql;
    m.PaginaPropria = true;
    m.Firma = QStringLiteral("LOSTREVIN");
    m.Comestivel = PaginaInteira(17, 14, 131, {1, 68, 86, 108, 1},
        {{{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115},
          {36, 22}, {36, 83}, {38, 22}, {38, 83}, {40, 32},
          {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83},
          {46, 81}, {49, 33}, {49, 73}, {49, 83}, {49, 123}}});
    m.NaoComestivel = m.Comestivel;
    ImprimeLeiautePaginaInteira(**F, m);
}

} // namespace kaldo
