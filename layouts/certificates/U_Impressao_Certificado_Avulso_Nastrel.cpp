/*
 * Prints through ImprimeLeiautePaginaInteira with a different geometry for each kind of page.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Nastrel.h"

#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void Impressao_Certificado_Avulso_Nastrel(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroPaginaInteira m;
    m.PrimeiraLinhaSql = kComestivelSql;
    m.Comestivel = GeometriaCertificado('A');
    m.Comestivel.Primeira = 16;
    m.Comestivel.Linhas = 18;
    m.NaoComestivel = GeometriaCertificado('B');
    m.NaoComestivel.Primeira = 19;
    m.NaoComestivel.Linhas = 14;
    ImprimeLeiautePaginaInteira(**F, m);
}

} // namespace kaldo
