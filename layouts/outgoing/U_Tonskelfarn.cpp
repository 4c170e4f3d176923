/*
 * Prints the selected invoices on a form of 66 lines by 160 columns, mostly by handing tables of
 * {line, column} positions to shared layout helpers. The page is prepared first, then a run object
 * selects the invoices and calls back with a number for the one to print. The callback works from
 * the top of the form to its foot, and the body has to come before the totals because it returns
 * the freight type that the foot's freight amount is worked out from.
 */
#include "layouts/outgoing/U_Tonskelfarn.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

constexpr int kLimiteCorpo = 13;
constexpr int kEspacamento = 12;
constexpr int kLarguraObservacao = 143;
// Shared by the body remark and by the remark limits, so both start in the same column.
constexpr int kColunaTexto = 11;

} // namespace

void ImpressaoNotaSaidaTonskelfarn(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    TRDprint& rd = *f.RDprint;
    PreparaPagina(rd, 66, 160, false);

    TExecucaoNotas execucao(f, rd);
    execucao.SelecionaChaveZero();
    // The callback captures this pointer, rd and f by reference, so they must outlive Executa; the
    // fields are read from the query's current row.
    TQuery* nota = f.Q_Imprime_Nota;

    execucao.Executa([&](double numero) {
        // Heading and operation nature.
        rd.Imp(4, 96, QStringLiteral("XX"));
        // Padded with zeros to six digits: 123 prints as 000123.
        rd.ImpF(4, 128, FormatFloat(QStringLiteral("000000"), numero), expandido);
        ImprimeNatureza(rd, nota, {9, 1}, {9, 52}, comp17);
        // Customer, without the exit time.
        ImprimeCliente(rd, nota,
                       {.nome = {12, 1}, .documento = {12, 96}, .emissao = {12, 138},
                        .endereco = {14, 1}, .bairro = {14, 83}, .cep = {14, 111}, .saida = {14, 138},
                        .cidade = {16, 1}, .fone = {16, 68}, .uf = {16, 90}, .inscricao = {16, 96}, .hora = {}});
        const bool suframa = SuframaValida(nota);

        // Every instalment, as flowing text from line 18.
        execucao.RenumeraTitulos(numero);
        // AbreFatura runs after RenumeraTitulos, so the instalments are read once the renumbering
        // is done.
        ImprimeParcelasCorridas(rd, AbreFatura(f, nota), 18);

        // Body (no quantity column), remarks, the freight sentence and the limit.
        const QString tipoFreteItem = ImprimeCorpoInteiro(
            f, rd, nota, execucao, 21,
            {.codigo = 1, .larguraCodigo = 5, .descricao = 9, .classificacao = 76, .situacao = 84, .unidade = 93,
             .peso = 97, .semQuantidade = true, .unitario = 108, .total = 127, .aliquota = 145, .texto = 9,
             .larguraTexto = 40, .totalTexto = 135, .observacaoCorpo = kColunaTexto},
            suframa, {kLarguraObservacao, kColunaTexto, kEspacamento, kLimiteCorpo});

        // Foot, up to the order number.
        ImprimeTotais(rd, nota, FreteRodape(f, nota, tipoFreteItem), 41, 43, {19, 50, 85, 115, 140}, true);
        ImprimeTransporte(rd, nota,
                          {.transportadora = {46, 2}, .tipoFrete = {46, 73}, .placa = {46, 79}, .cgc = {46, 105},
                           .endereco = {48, 2}, .cidade = {48, 70}, .uf = {48, 97}, .inscricao = {48, 105},
                           .volumes = {50, 11}, .especie = {50, 20}, .marca = {50, 51}, .pesoBruto = {50, 105},
                           .pesoLiquido = {50, 138}, .pedido = {51, 23}, .estiloPlaca = comp12});
    });
}

} // namespace kaldo
