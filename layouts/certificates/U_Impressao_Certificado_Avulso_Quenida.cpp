/*
 * Fills a TMembroCompacto with columns that depend on a setting and prints it through
 * ImprimeLeiauteCompacto, with the form's own totals routine as the page-end block.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Quenida.h"

#include "core/U_KALDO_Consultas.h"
#include "layouts/certificates/U_Certificado_Compacto.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace kaldo {

void Impressao_Certificado_Avulso_Quenida(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& tela = **F;
    const bool metodoC = vcl::VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))).trimmed() ==
                         QLatin1String("METODO_C");
    // METODO_C moves all columns ten to the left, the description from 15 to 5, and starts the
    // rows a line lower, at 13. Any other value keeps the wider margin.
    const int d = metodoC ? 10 : 0;
    TMembroCompacto m;
    m.Primeira = metodoC ? 13 : 12;
    m.Linhas = 10;
    m.Descricao = 15 - d;
    m.Peso = 76 - d;
    m.Quantidade = 97 - d;
    m.Volume = 113 - d;
    m.Regra = m.Observacao = 15 - d;
    m.Continua = m.ContinuaRegra = m.ContinuaObservacao1 = m.ContinuaObservacao = 125 - d;
    m.Bloco = [&tela] { tela.ImprimeTotaisCertificadoSanitario(); };
    ImprimeLeiauteCompacto(tela, m);
}

} // namespace kaldo
