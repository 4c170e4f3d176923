#include "layouts/outgoing/U_Fendrowalkery.h"

#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

const TPaginaUmTrabalho kPagina = {
    .marca = {2, 60}, .numero = {2, 86}, .natureza = {7, 2}, .cfop = {7, 30},
    .cliente = {10, 2}, .documento = {10, 62}, .emissao = {10, 86},
    .endereco = {12, 2}, .bairro = {12, 52}, .cep = {12, 73}, .saida = {12, 86},
    .cidade = {14, 2}, .fone = {14, 37}, .uf = {14, 56}, .inscricao = {14, 62},
    .hora = {14, 86}, .selo = {15, 10},
    .linhaItens = 23, .mascaraCodigo = "#####", .situacao = 50, .unidade = 54, .quantidade = 56, .peso = 64,
    .larguraUnidade = 3,
    .baseObservacaoCorpo = 34, .linhaObservacoes = 38,
    .linhaImpostos = 40, .linhaTotais = 42,
    .transportadora = {45, 2}, .tipoFrete = {45, 55}, .placa = {45, 59}, .cgcTransportadora = {45, 75},
    .enderecoTransportadora = {47, 2}, .cidadeTransportadora = {47, 48}, .ufTransportadora = {47, 70},
    .inscricaoTransportadora = {47, 75},
    .volumes = {49, 10}, .especie = {49, 20}, .pesoBruto = {49, 67}, .pesoLiquido = {49, 84},
    .cgcTransportadoraFormatado = false, .larguraCidadeTransportadora = 0,
    .linhaObservacao = 52,
    .vencimentosCobranca = true,
    .linhaDeclaracao = 55,
    .linhaCanhoto = 61,
};

} // namespace

void Impressao_Nota_Saida_Fendrowalkery(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    const QString calculo = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento")));
    TRDprint& rd = *f.RDprint;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(166);
    rd.SetFonteTamanhoPadrao(S12cpp);

    TExecucaoNotas execucao(f, rd);   // drops the job an error or a refused set-up leaves open
    rd.Abrir();
    if (!rd.Setup()) Abort();
    // A preview can print (its print button stays), so a previewed note is
    // written back like a printed one.
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;
    while (!nota->Eof()) {
        TNotaDoTrabalho numeracao(f, false);
        ImprimePaginaUmTrabalho(f, rd, calculo, FormatFloat(QStringLiteral("000000"), numeracao.Numero()), kPagina);
        numeracao.Grava();
        nota->Next();
        if (!nota->Eof()) rd.Novapagina();
    }
    nota->Close();
    rd.Fechar();
}

} // namespace kaldo
