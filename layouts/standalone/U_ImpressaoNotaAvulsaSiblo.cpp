#include "layouts/standalone/U_ImpressaoNotaAvulsaSiblo.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Desquallin.h"

namespace kaldo {

void ImpressaoNotaAvulsaSiblo(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    avulsa::TFormaDesquallin f;
    f.linhaNumero = 1;
    f.colunaNumero = 127;
    f.numeroExpandido = true;
    f.marca = false;
    f.natureza = 11;
    f.cliente = 15;
    f.endereco = 18;
    f.saida = 18;
    f.cidade = 20;
    f.parcelas[0] = 23;
    f.parcelas[1] = 25;
    f.parcelas[2] = 26;
    f.linhaItens = 31;
    f.totais1 = 58;
    f.totais2 = 61;
    f.transporte1 = 65;
    f.transporte2 = 67;
    f.volumes = 70;
    f.colunaTipoFrete = 102;
    f.colunaPlaca = 107;
    f.adicionais = 76;
    f.tributacao = 75;
    f.classificacoes = 82;
    avulsa::ImprimeDesquallin(Owner, RD, f);
}

} // namespace kaldo
