/*
 * Prints one geometry for both kinds of page through ImprimeLeiautePaginaInteira.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Nastrel_Dorphane.h"

#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void Impressao_Certificado_Avulso_Nastrel_Dorphane(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroPaginaInteira m;
    m.PrimeiraLinhaSql = kComestivelSql;
    m.Comestivel = GeometriaCertificado('C');
    m.Comestivel.Primeira = 17;
    m.Comestivel.Linhas = 12;
    m.NaoComestivel = m.Comestivel;
    ImprimeLeiautePaginaInteira(**F, m);
}

} // namespace kaldo
