/*
 * Prints one geometry for both kinds of page through ImprimeLeiautePaginaInteira, with two
 * switches for the footer.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Nastrel_Volmiter.h"

#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

namespace kaldo {

void Impressao_Certificado_Avulso_Nastrel_Volmiter(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TMembroPaginaInteira m;
    m.PrimeiraLinhaSql = kComestivelSql;
    m.Comestivel = GeometriaCertificado('E');
    m.Comestivel.Primeira = 20;
    m.Comestivel.Linhas = 16;
    m.NaoComestivel = m.Comestivel;
    m.XisSemHoraLacre = true;
    m.AnoDoisDigitos = true;
    ImprimeLeiautePaginaInteira(**F, m);
}

} // namespace kaldo
