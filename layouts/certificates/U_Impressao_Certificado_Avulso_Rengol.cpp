/*
 * Prints through ImprimeLeiautePaginaInteira, with one geometry for the edible page and another
 * for the rest.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Rengol.h"

#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void Impressao_Certificado_Avulso_Rengol(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroPaginaInteira m;
    m.PrimeiraLinhaSql = QStringLiteral("SELECT /*PRG#8156*/ DISTINCT COALESCE(PROD.COMESTIVEL,0) COMESTIVEL ");
    m.Comestivel = GeometriaCertificado('D');
    m.Comestivel.Primeira = 18;
    m.Comestivel.Linhas = 16;
    m.NaoComestivel = GeometriaCertificado('B');
    m.NaoComestivel.Primeira = 18;
    m.NaoComestivel.Linhas = 14;
    ImprimeLeiautePaginaInteira(**F, m);
}

} // namespace kaldo
