#include "layouts/outgoing/U_Nastrel_Zaferu.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

#include <algorithm>

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

constexpr int kLimiteCorpo = 20;
constexpr int kEspacamento = 19;
constexpr int kLarguraObservacao = 122;
constexpr int kColunaTexto = 16;

const TFormaZaferu kZaferu = {
    .marca = {3, 87}, .numero = {3, 120}, .natureza = {8, 5}, .cfop = {8, 48},
    .cliente = {.nome = {11, 5}, .documento = {11, 92}, .emissao = {11, 123},
                .endereco = {13, 5}, .bairro = {13, 81}, .cep = {13, 104}, .saida = {13, 123},
                .cidade = {15, 5}, .fone = {15, 61}, .uf = {15, 83}, .inscricao = {15, 92}, .hora = {15, 123}},
    .parcelas = 5,
    .colunasCorpo = {.codigo = 6, .descricao = 16, .quantidade = 68, .situacao = 78, .unidade = 82, .peso = 91,
                     .quantidadeNoPeso = true, .unitario = 104, .total = 122, .aliquota = 134, .texto = kColunaTexto,
                     .totalTexto = 122, .observacaoCorpo = kColunaTexto},
    .linhaCorpo = 21,
    .linhaImpostos = 43, .linhaTotais = 45,
    .transporte = {.transportadora = {48, 5}, .tipoFrete = {48, 89}, .placa = {48, 92}, .cgc = {48, 120},
                   .endereco = {50, 5}, .cidade = {50, 74}, .uf = {50, 102}, .inscricao = {50, 120},
                   .volumes = {52, 11}, .especie = {52, 32}, .marca = {52, 52}, .pesoBruto = {52, 100},
                   .pesoLiquido = {52, 120}, .pedido = {54, 30}},
    .linhaOrigem = 55,
    .pauta = {.linhaTitulo = 56, .colunaTitulo = 5, .linhaCabecalho = 57, .linhaProduto = 58, .linhasBloco = 4,
              .codigo = {5, 32, 59}, .preco = {14, 41, 68}},
    .linhaClassificacoes = 62, .linhaMotorista = 63,
    .linhaCanhoto = 66,
    .segundoBloco = true,
};

} // namespace

void Impressao_Nota_Saida_Nastrel_Zaferu(TF_Nota_Faturada** F_Nota_Faturada) {
    ImprimeFormaZaferu(F_Nota_Faturada, kZaferu);
}

void leiaute::ImprimeFormaZaferu(TF_Nota_Faturada** F_Nota_Faturada, const TFormaZaferu& forma) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    TRDprint& rd = *f.RDprint;
    // Page set-up.
    PreparaPagina(rd, 96, 150, true);

    TExecucaoNotas execucao(f, rd);
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;

    execucao.Executa([&](double numero) {
        const QString numeroTexto = FormatFloat(QStringLiteral("000000"), numero);
        // Heading, operation nature and customer.
        Imp(rd, forma.marca, QStringLiteral("XX"));
        Imp(rd, forma.numero, numeroTexto, expandido);
        ImprimeNatureza(rd, nota, forma.natureza, forma.cfop);
        ImprimeCliente(rd, nota, forma.cliente);
        const bool suframa = SuframaValida(nota);

        // Titles take the note's number, then the instalments: two groups a line.
        execucao.RenumeraTitulos(numero);
        TQuery* fatura = AbreFatura(f, nota);
        static const int colunas[2][3] = {{12, 38, 57}, {79, 104, 123}};
        static const int posicoes[5][2] = {{17, 0}, {17, 1}, {18, 0}, {18, 1}, {19, 1}};
        const int parcelas = std::min(forma.parcelas, 5);
        int parcela = 0;
        for (; !fatura->Eof() && parcela < parcelas; fatura->Next(), ++parcela) {
            const int linha = posicoes[parcela][0];
            const int* c = colunas[posicoes[parcela][1]];
            rd.Imp(linha, c[0], Txt(fatura, "numero_titulo"));
            rd.Imp(linha, c[1], Data(fatura, "data_vencimento"));
            rd.Imp(linha, c[2], AlinhaDireita(Moeda(Num(fatura, "valor")), 10));
        }

        // Body, remarks, the freight sentence and the body-line limit.
        const QString tipoFreteItem =
            ImprimeCorpoInteiro(f, rd, nota, execucao, forma.linhaCorpo, forma.colunasCorpo, suframa,
                                {kLarguraObservacao, kColunaTexto, kEspacamento, kLimiteCorpo});

        // Foot.
        ImprimeTotais(rd, nota, FreteRodape(f, nota, tipoFreteItem), forma.linhaImpostos, forma.linhaTotais,
                      {21, 46, 75, 101, 126}, true);
        ImprimeTransporte(rd, nota, forma.transporte);

        // Origin line from the screen's grid row, in pieces of 48.
        const QString origem = JuntaLinhas(LinhaOrigem(f));
        for (int i = 0; i < 3; ++i) {
            const QString pedaco = origem.mid(i * 48, 48);
            if (!pedaco.isEmpty()) rd.Imp(forma.linhaOrigem + i, 5, pedaco);
        }
        if (suframa && !Txt(nota, "SUFRAMA").isEmpty()) {
            rd.Imp(55, 5, QStringLiteral("CADASTRO SUFRAMA Nº ") + Txt(nota, "SUFRAMA"));
        } else if (!Txt(nota, "UF_CLIENTE").isEmpty()) {
            if (Num(f.Q_Parametros, "PERCENTUAL_BASE") == 0)
                ImprimeResumo(f, rd, nota, forma.linhaOrigem, {54, 63, 76, 95, 111}, 18);
            ImprimePauta(f, rd, forma.pauta);
        }
        ImprimeClassificacoes(rd, nota, forma.linhaClassificacoes, {54, 70, 86, 102});
        ImprimeMotorista(rd, nota, forma.linhaMotorista, 5, 100);
        // Receipt stub.
        const int canhoto = forma.linhaCanhoto;
        rd.Imp(canhoto, 20, Data(nota, "DATA_EMISSAO"));
        rd.Imp(canhoto, 36, (QStringLiteral("Cliente: ") + Txt(nota, "NOME_CLIENTE")).left(52));
        rd.Imp(canhoto, 90, QStringLiteral("Valor Total: ") + Moeda(Num(nota, "valor_total")));
        rd.ImpF(canhoto, 118, numeroTexto, expandido);
        if (!forma.segundoBloco) return;
        // The second block: customer, load list and number, and the products again.
        TQuery* item = f.Q_Item_Nota;
        rd.Imp(70, 11, Txt(nota, "NOME_CLIENTE").left(52));
        rd.Imp(70, 75, (Txt(nota, "SEQUENCIAL_ROMANEIO") + u'/' + numeroTexto).left(52));
        rd.Imp(70, 114, Data(nota, "DATA_EMISSAO"));
        int linha = 71;
        for (item->First(); !item->Eof(); item->Next()) {
            ++linha;
            if (Txt(item, "codigo_produto").isEmpty()) continue;
            rd.Imp(linha, 9, f.RetRec(FormatFloat(QStringLiteral("#######"), Num(item, "CODIGO_PRODUTO")), 7));
            rd.Imp(linha, 17, Txt(item, "DESCRICAO").left(70));
            rd.Imp(linha, 101, EspacosEsquerda(FormatFloat(QStringLiteral("#####.00"), Num(item, "PESO_LIQUIDO")), 7));
            rd.Imp(linha, 108, f.RetRec(Moeda(Num(item, "VALOR_UNITARIO")), 10));
            rd.Imp(linha, 122, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
        }
    });
}

} // namespace kaldo
