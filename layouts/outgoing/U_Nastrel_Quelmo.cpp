#include "layouts/outgoing/U_Nastrel_Quelmo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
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

constexpr int kLimiteCorpo = 20;
constexpr int kEspacamento = 19;
constexpr int kLarguraObservacao = 122;
constexpr int kColunaTexto = 16;

} // namespace

void Impressao_Nota_Saida_Nastrel_Quelmo(TF_Nota_Faturada** F_Nota_Faturada) {
    if (!F_Nota_Faturada || !*F_Nota_Faturada) throw Exception(QStringLiteral("Tela de notas faturadas não informada"));
    TF_Nota_Faturada& f = **F_Nota_Faturada;
    TRDprint& rd = *f.RDprint;
    // Page set-up.
    rd.SetTamanhoQteLinhas(96);
    rd.SetTamanhoQteColunas(150);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.SetUsaGerenciadorImpr(true);

    TExecucaoNotas execucao(f, rd);
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;

    execucao.Executa([&](double numero) {
        const QString numeroTexto = FormatFloat(QStringLiteral("000000"), numero);
        // Heading and operation nature.
        rd.Imp(2, 85, QStringLiteral("XX"));
        rd.ImpF(2, 120, numeroTexto, expandido);
        rd.Imp(7, 5, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd.Imp(7, 47, Cfop(Txt(nota, "CODIGO_NATUREZA_OPERACAO")));
        // Customer.
        const QString tipoPessoa = Txt(nota, "tipo_pessoa");
        rd.Imp(10, 5, Txt(nota, "NOME_CLIENTE"));
        rd.Imp(11, 88, NumeroFiscal(Txt(nota, "CGC_CLIENTE"), tipoPessoa));
        rd.Imp(11, 123, Data(nota, "DATA_EMISSAO"));
        rd.Imp(12, 5, Txt(nota, "ENDERECO_CLIENTE"));
        rd.Imp(13, 81, Txt(nota, "BAIRRO_CLIENTE"));
        rd.Imp(13, 103, Txt(nota, "CEP_CLIENTE"));
        rd.Imp(13, 123, Data(nota, "DATA_SAIDA"));
        rd.Imp(14, 5, Txt(nota, "CIDADE_CLIENTE"));
        rd.Imp(15, 61, Txt(nota, "FONE_CLIENTE"));
        rd.Imp(15, 81, Txt(nota, "UF_CLIENTE"));
        rd.Imp(15, 92, tipoPessoa == QLatin1String("E") ? QStringLiteral("ISENTO") : Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
        rd.Imp(15, 123, Txt(nota, "HORA_SAIDA"));
        const bool suframa = SuframaValida(nota);

        // Titles take the note's number, then the instalments: two groups a line.
        execucao.RenumeraTitulos(numero);
        TQuery* fatura = AbreFatura(f, nota);
        static const int colunas[2][3] = {{12, 38, 57}, {79, 104, 123}};
        static const int posicoes[4][2] = {{17, 0}, {17, 1}, {18, 0}, {18, 1}};
        int parcela = 0;
        for (; !fatura->Eof() && parcela < 4; fatura->Next(), ++parcela) {
            const int linha = posicoes[parcela][0];
            const int* c = colunas[posicoes[parcela][1]];
            rd.Imp(linha, c[0], Txt(fatura, "numero_titulo"));
            rd.Imp(linha, c[1], Data(fatura, "data_vencimento"));
            rd.Imp(linha, c[2], AlinhaDireita(Moeda(Num(fatura, "valor")), 10));
        }

        // Body, remarks, the freight sentence and the body-line limit.
        TColunasCorpo colunasCorpo;
        colunasCorpo.codigo = 6;
        colunasCorpo.descricao = 16;
        colunasCorpo.quantidade = 72;
        colunasCorpo.situacao = 83;
        colunasCorpo.unidade = 87;
        colunasCorpo.peso = 91;
        colunasCorpo.quantidadeNoPeso = true;
        colunasCorpo.unitario = 100;
        colunasCorpo.total = 118;
        colunasCorpo.aliquota = 133;
        colunasCorpo.texto = kColunaTexto;
        colunasCorpo.totalTexto = 122;
        colunasCorpo.observacaoCorpo = kColunaTexto;
        TCorpo corpo;
        corpo.linha = 20;
        const QString tipoFreteItem = ImprimeCorpo(f, rd, nota, corpo, colunasCorpo, suframa);
        ImprimeObservacoes(f, rd, nota, corpo, kLarguraObservacao, kColunaTexto);
        ImprimeFraseFrete(rd, nota, corpo, kEspacamento, kColunaTexto);
        if (corpo.contador > kLimiteCorpo) execucao.Recusa(QStringLiteral("A nota possui mais itens que o permitido!"));

        // Foot.
        ImprimeTotais(rd, nota, FreteRodape(f, nota, tipoFreteItem), 39, 41, {21, 46, 75, 101, 126}, true);
        rd.Imp(45, 5, Txt(nota, "razao_social_transportadora"));
        rd.Imp(45, 89, Txt(nota, "tipo_frete"));
        rd.Imp(45, 92, Txt(nota, "PLACA_VEICULO"));
        rd.Imp(45, 120, Txt(nota, "cgc_transportadora"));
        rd.Imp(46, 5, Txt(nota, "endereco_transportadora"));
        rd.Imp(47, 74, Txt(nota, "cidade_transportadora"));
        rd.Imp(47, 102, Txt(nota, "uf_transportadora"));
        rd.Imp(47, 120, Txt(nota, "inscricao_estadual_transp"));
        if (Num(nota, "quantidade_volumes") != 0) rd.Imp(48, 11, Txt(nota, "quantidade_volumes"));
        rd.Imp(48, 32, Txt(nota, "especie_volumes"));
        rd.Imp(48, 52, Txt(nota, "marca"));
        rd.Imp(49, 100, FormatFloat(QStringLiteral("###.00"), Num(nota, "peso_bruto")));
        rd.Imp(49, 120, FormatFloat(QStringLiteral("###.00"), Num(nota, "peso_liquido")));
        rd.Imp(50, 30, QStringLiteral("Pedido No. - ") + Txt(nota, "Numero_Pedido"));

        // Origin line from the screen's grid row, in pieces of 48.
        const QString origem = JuntaLinhas(LinhaOrigem(f));
        for (int i = 0; i < 3; ++i) {
            const QString pedaco = origem.mid(i * 48, 48);
            if (!pedaco.isEmpty()) rd.Imp(51 + i, 5, pedaco);
        }
        if (suframa && !Txt(nota, "SUFRAMA").isEmpty()) {
            rd.Imp(55, 5, QStringLiteral("CADASTRO SUFRAMA Nº ") + Txt(nota, "SUFRAMA"));
        } else if (!Txt(nota, "UF_CLIENTE").isEmpty()) {
            if (Num(f.Q_Parametros, "PERCENTUAL_BASE") == 0) ImprimeResumo(f, rd, nota, 51, {54, 63, 76, 95, 111}, 18);
            // The form has room for one block: the products follow one another
            // from line 61 at the first product's columns.
            TPauta pauta;
            pauta.linhaTitulo = 59;
            pauta.colunaTitulo = 5;
            pauta.linhaCabecalho = 60;
            pauta.linhaProduto = 61;
            pauta.linhasBloco = 12;
            pauta.codigo[0] = 5;
            pauta.preco[0] = 14;
            ImprimePauta(f, rd, pauta);
        }
        ImprimeClassificacoes(rd, nota, 59, {54, 70, 86, 102});
        ImprimeMotorista(rd, nota, 61, 5, 100);
        // Receipt stub.
        rd.Imp(64, 20, Data(nota, "DATA_EMISSAO"));
        rd.Imp(64, 36, (QStringLiteral("Cliente: ") + Txt(nota, "NOME_CLIENTE")).left(52));
        rd.Imp(64, 90, QStringLiteral("Valor Total: ") + Moeda(Num(nota, "valor_total")));
        rd.ImpF(64, 118, numeroTexto, expandido);
    });
}

} // namespace kaldo
