/*
 * Fills a Desquallin form description with this form's line numbers and options, then lets
 * ImprimeDesquallin do the printing. The description is built anew on each call, and what is not
 * set here keeps the defaults of TFormaDesquallin.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Lobrain.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Desquallin.h"

namespace kaldo {

void Impressao_Nota_Avulsa_Lobrain(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    avulsa::TFormaDesquallin f;
    f.linhaNumero = 7;
    f.marca = false;
    f.natureza = 13;
    f.cliente = 17;
    f.saida = 19;
    f.endereco = 20;
    f.cidade = 22;
    f.parcelas[0] = 27;
    f.parcelas[1] = 29;
    f.parcelas[2] = 30;
    f.linhaItens = 33;
    f.totais1 = 60;
    f.totais2 = 63;
    f.transporte1 = 67;
    f.transporte2 = 70;
    f.volumes = 72;
    f.colunaEspecie = 45;
    f.adicionais = 79;
    f.tributacao = 0;
    f.classificacoes = 0;
    f.baseSoComIcms = true;
    f.transportadoraEmBranco = true;
    avulsa::ImprimeDesquallin(Owner, RD, f);
}

} // namespace kaldo
