/*
 * Prints the selected notes on the Nastrel form, one page of 86 lines each, unless the current
 * note's company sends the whole run to a sister layout. TExecucaoNotas selects the notes and
 * hands the page routine a number; the page then goes from top to bottom, with the places given as
 * data to shared helpers. The order inside it matters: the titles are renumbered before they are
 * read, and the body returns the freight type that the totals need.
 */
#include "layouts/outgoing/U_Nastrel.h"

#include "core/Extenso.h"
#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Nastrel_Quelmo.h"
#include "layouts/outgoing/U_Nastrel_Zaferu.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

// Four of these go to ImprimeCorpoInteiro by position, as width, column, spacing and limit. All
// are plain integers, so a swapped pair would still compile.
constexpr int kLimiteCorpo = 20;
constexpr int kEspacamento = 19;
constexpr int kLarguraObservacao = 143;
constexpr int kColunaTexto = 11;
constexpr int kParcelas = 5;

} // namespace

void Impressao_Nota_Saida_Nastrel(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    // The grid's current note decides for the whole run: the sister plants
    // print it on their own forms and this layout then ends quietly.
    const double empresa = EmpresaNotaCorrente(f);
    if (empresa == 4) {
        // The sister routine gets the same form and does the whole run. Abort then leaves by
        // exception, so neither the page setup nor the selection below is reached.
        Impressao_Nota_Saida_Nastrel_Zaferu(F_Nota_Faturada);
        Abort();
    }
    if (empresa == 5) {
        Impressao_Nota_Saida_Nastrel_Quelmo(F_Nota_Faturada);
        Abort();
    }

    TRDprint& rd = *f.RDprint;
    PreparaPagina(rd, 86, 160, true);

    TExecucaoNotas execucao(f, rd);
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;

    execucao.Executa([&](double numero) {
        const QString numeroTexto = FormatFloat(QStringLiteral("000000"), numero);
        // Heading and operation nature.
        rd.ImpF(4, 98, numeroTexto, expandido);
        rd.Imp(6, 98, QStringLiteral("XX"));
        ImprimeNatureza(rd, nota, {12, 1}, {12, 51}, comp17);
        ImprimeCliente(rd, nota,
                       {.nome = {16, 1}, .documento = {16, 96}, .emissao = {16, 140},
                        .endereco = {19, 1}, .bairro = {19, 83}, .cep = {19, 112}, .saida = {19, 140},
                        .cidade = {21, 1}, .fone = {21, 61}, .uf = {21, 89}, .inscricao = {21, 96}, .hora = {21, 140}});
        const bool suframa = SuframaValida(nota);

        // Has to come before AbreFatura, so that the instalments are read after their titles have
        // been renumbered.
        execucao.RenumeraTitulos(numero);
        // Amount in words, up to three pieces of 80 from line 25.
        f.Extenso1->SetValue(Num(nota, "valor_total"));
        f.extenso = f.Extenso1->Text().toUpper();
        const QString extenso = RemoveAcentosImpressao(f.extenso);
        int linha = 24;
        for (int i = 0; i < 3; ++i) {
            const QString pedaco = extenso.mid(i * 80, 80);
            if (pedaco.isEmpty()) continue;
            rd.Imp(++linha, 14, pedaco);
        }
        // The instalments from the line of the last piece, one a line.
        linha = std::max(linha, 25);
        TQuery* fatura = AbreFatura(f, nota);
        for (int parcela = 0; !fatura->Eof() && parcela < kParcelas; fatura->Next(), ++parcela, ++linha) {
            rd.Imp(linha, 101, Txt(fatura, "numero_titulo"));
            rd.Imp(linha, 123, Data(fatura, "data_vencimento"));
            rd.Imp(linha, 145, AlinhaDireita(Moeda(Num(fatura, "valor")), 10));
        }

        // Body, remarks, the freight sentence and the body-line limit.
        const QString tipoFreteItem = ImprimeCorpoInteiro(
            f, rd, nota, execucao, 32,
            {.codigo = 1, .descricao = 11, .quantidade = 60, .classificacao = 69, .situacao = 76, .unidade = 84,
             .peso = 97, .unitario = 113, .total = 135, .aliquota = 149, .texto = kColunaTexto, .totalTexto = 135,
             .observacaoCorpo = kColunaTexto},
            suframa, {kLarguraObservacao, kColunaTexto, kEspacamento, kLimiteCorpo});

        // Foot.
        ImprimeTotais(rd, nota, FreteRodape(f, nota, tipoFreteItem), 56, 59, {19, 50, 85, 115, 145}, false);
        ImprimeTransporte(rd, nota,
                          {.transportadora = {63, 2}, .tipoFrete = {63, 95}, .placa = {63, 100}, .cgc = {63, 126},
                           .endereco = {65, 2}, .cidade = {65, 90}, .uf = {65, 120}, .inscricao = {65, 126},
                           .volumes = {68, 11}, .especie = {68, 20}, .marca = {68, 51}, .pesoBruto = {68, 120},
                           .pesoLiquido = {68, 146}, .pedido = {70, 23}, .estiloPlaca = comp12});
        const QString origem = LinhaOrigem(f);
        if (!origem.isEmpty()) rd.Imp(71, 2, origem);
        // A printed SUFRAMA registration takes the place of both the tax summary and the price
        // list. Otherwise a customer with a state gets the price list, and the summary beside it
        // only when PERCENTUAL_BASE is zero; a customer without a state gets neither.
        if (suframa && !Txt(nota, "SUFRAMA").isEmpty()) {
            rd.Imp(73, 2, QStringLiteral("CADASTRO SUFRAMA Nº ") + Txt(nota, "SUFRAMA"));
        } else if (!Txt(nota, "UF_CLIENTE").isEmpty()) {
            if (Num(f.Q_Parametros, "PERCENTUAL_BASE") == 0) ImprimeResumo(f, rd, nota, 72, {81, 90, 103, 128, 145}, 22);
            TPauta pauta;
            pauta.linhaTitulo = 72;
            pauta.colunaTitulo = 2;
            pauta.linhaCabecalho = 73;
            pauta.linhaProduto = 74;
            pauta.linhasBloco = 4;
            // Three column pairs, each 24 columns right of the one before; the last price starts
            // at 59, left of the summary's first column at 81.
            pauta.codigo[0] = 2, pauta.codigo[1] = 26, pauta.codigo[2] = 50;
            pauta.preco[0] = 11, pauta.preco[1] = 35, pauta.preco[2] = 59;
            ImprimePauta(f, rd, pauta);
        }
        ImprimeClassificacoes(rd, nota, 77, {84, 100, 116, 132});
        ImprimeMotorista(rd, nota, 78, 2, 80);
        // Receipt stub.
        rd.Imp(86, 36, (QStringLiteral("Cliente: ") + Txt(nota, "NOME_CLIENTE")).left(60));
        rd.Imp(86, 104, QStringLiteral("Valor Total: ") + Moeda(Num(nota, "valor_total")));
    });
}

} // namespace kaldo
