/*
 * Fills a TMembroCompacto with this guide's positions and hands it to ImprimeLeiauteCompacto, with
 * the screen's own totals method as the page-end block.
 */
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Haldrapin.h"

#include "layouts/certificates/U_Certificado_Compacto.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace kaldo {

void Impressao_Guia_Transito_Avulso_Haldrapin(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& tela = **F;
    TMembroCompacto m;
    m.Primeira = 14;
    m.Linhas = 10;
    m.Descricao = 5;
    m.Peso = 70;
    m.Quantidade = 86;
    m.Volume = 110;
    m.Regra = 5;
    m.LarguraRegra = 74;
    m.Observacao = 12;
    m.LarguraObservacao = 119;
    m.Continua = 122;
    m.ContinuaRegra = 60;
    m.ContinuaObservacao1 = 97;
    m.ContinuaObservacao = 87;
    m.Bloco = [&tela] { tela.ImprimeTotaisGuiaTransitoHaldrapin(); };
    ImprimeLeiauteCompacto(tela, m);
}

} // namespace kaldo
