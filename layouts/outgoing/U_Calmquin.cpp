#include "layouts/outgoing/U_Calmquin.h"

#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

const TPaginaUmTrabalho kPagina = {
    .estilo = normal, .estiloItens = comp12, .estiloRodape = comp12,
    .marca = {3, 60}, .numero = {3, 86}, .natureza = {8, 2}, .cfop = {8, 30}, .naturezaComCodigo = true,
    .cliente = {11, 2}, .documento = {11, 62}, .emissao = {11, 85},
    .endereco = {13, 2}, .bairro = {13, 53}, .cep = {13, 73}, .saida = {13, 85},
    .cidade = {15, 2}, .fone = {15, 38}, .uf = {15, 57}, .inscricao = {15, 62},
    .hora = {14, 86}, .selo = {16, 10},
    .linhaItens = 19, .mascaraCodigo = "####", .situacao = 51, .unidade = 55, .quantidade = 57, .peso = 65,
    .larguraUnidade = 2,
    .baseObservacaoCorpo = 35, .linhaObservacoes = 39,
    .linhaImpostos = 41, .linhaTotais = 43,
    .transportadora = {46, 2}, .tipoFrete = {46, 56}, .placa = {46, 59}, .cgcTransportadora = {46, 75},
    .enderecoTransportadora = {48, 2}, .cidadeTransportadora = {48, 48}, .ufTransportadora = {48, 71},
    .inscricaoTransportadora = {48, 75},
    .volumes = {50, 10}, .especie = {50, 20}, .pesoBruto = {50, 67}, .pesoLiquido = {50, 84},
    .cgcTransportadoraFormatado = true, .larguraCidadeTransportadora = 18,
    .linhaObservacao = 53,
    .vencimentosCobranca = false,
    .linhaDeclaracao = 56,
    .linhaCanhoto = 62,
};

} // namespace

void Impressao_Nota_Saida_Calmquin(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    const QString calculo = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento")));
    // Only the dialog's answer counts: nothing chosen in it reaches the component.
    if (!f.PrintDialog1->Execute()) return;
    TRDprint& rd = *f.RDprint4;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(96);
    rd.SetFonteTamanhoPadrao(S12cpp);

    TExecucaoNotas execucao(f, rd);   // drops the job an error leaves open
    rd.Abrir();
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;
    while (!nota->Eof()) {
        TNotaDoTrabalho numeracao(f, true);
        ImprimePaginaUmTrabalho(f, rd, calculo, NumeroSeisDigitos(numeracao.Numero()), kPagina);
        numeracao.Grava();
        nota->Next();
        if (!nota->Eof()) rd.Novapagina();
    }
    nota->Close();
    rd.Fechar();
}

} // namespace kaldo
