/*
 * Describes the page in a TMembroPaginaInteira and prints it through ImprimeLeiautePaginaInteira.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoNastrelPlunt.h"

#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void ImpressaoCertificadoAvulsoNastrelPlunt(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroPaginaInteira m;
    m.PrimeiraLinhaSql = QStringLiteral("SELECT /*PRG#8276*/ DISTINCT COALESCE(PROD.COMESTIVEL,0) COMESTIVEL ");
    m.Comestivel = GeometriaCertificado('A');
    m.Comestivel.Primeira = 16;
    m.Comestivel.Linhas = 18;
    m.NaoComestivel = m.Comestivel;
    ImprimeLeiautePaginaInteira(**F, m);
}

} // namespace kaldo
