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
constexpr int kColunaTexto = 11;
// The instalments flow along the line and wrap before passing this column.
constexpr int kFimParcelas = 146;

} // namespace

void ImpressaoNotaSaidaTonskelfarn(TF_Nota_Faturada** F_Nota_Faturada) {
    if (!F_Nota_Faturada || !*F_Nota_Faturada) throw Exception(QStringLiteral("Tela de notas faturadas não informada"));
    TF_Nota_Faturada& f = **F_Nota_Faturada;
    TRDprint& rd = *f.RDprint;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(160);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.SetUsaGerenciadorImpr(true);

    TExecucaoNotas execucao(f, rd);
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;

    execucao.Executa([&](double numero) {
        // Heading and operation nature.
        rd.Imp(4, 96, QStringLiteral("XX"));
        rd.ImpF(4, 128, FormatFloat(QStringLiteral("000000"), numero), expandido);
        rd.ImpF(9, 1, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd.Imp(9, 52, Cfop(Txt(nota, "CODIGO_NATUREZA_OPERACAO")));
        // Customer, without the exit time.
        const QString tipoPessoa = Txt(nota, "tipo_pessoa");
        rd.Imp(12, 1, Txt(nota, "NOME_CLIENTE"));
        rd.Imp(12, 96, NumeroFiscal(Txt(nota, "CGC_CLIENTE"), tipoPessoa));
        rd.Imp(12, 138, Data(nota, "DATA_EMISSAO"));
        rd.Imp(14, 1, Txt(nota, "ENDERECO_CLIENTE"));
        rd.Imp(14, 83, Txt(nota, "BAIRRO_CLIENTE"));
        rd.Imp(14, 111, Txt(nota, "CEP_CLIENTE"));
        rd.Imp(14, 138, Data(nota, "DATA_SAIDA"));
        rd.Imp(16, 1, Txt(nota, "CIDADE_CLIENTE"));
        rd.Imp(16, 68, Txt(nota, "FONE_CLIENTE"));
        rd.Imp(16, 90, Txt(nota, "UF_CLIENTE"));
        rd.Imp(16, 96, tipoPessoa == QLatin1String("E") ? QStringLiteral("ISENTO") : Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
        const bool suframa = SuframaValida(nota);

        // Every instalment, as flowing text from line 18.
        execucao.RenumeraTitulos(numero);
        int linha = 18, coluna = 1;
        for (TQuery* fatura = AbreFatura(f, nota); !fatura->Eof(); fatura->Next()) {
            const QString texto = Txt(fatura, "numero_titulo") + QStringLiteral("  ") + Data(fatura, "data_vencimento") +
                                  QStringLiteral("  ") + Moeda(Num(fatura, "valor"));
            if (coluna + texto.size() > kFimParcelas) {
                ++linha;
                coluna = 1;
            }
            rd.Imp(linha, coluna, texto);
            coluna += static_cast<int>(texto.size()) + 10;
        }

        // Body (no quantity column), remarks, the freight sentence and the limit.
        TColunasCorpo c;
        c.codigo = 1;
        c.larguraCodigo = 5;
        c.descricao = 9;
        c.classificacao = 76;
        c.situacao = 84;
        c.unidade = 93;
        c.peso = 97;
        c.semQuantidade = true;
        c.unitario = 108;
        c.total = 127;
        c.aliquota = 145;
        c.texto = 9;
        c.larguraTexto = 40;
        c.totalTexto = 135;
        c.observacaoCorpo = kColunaTexto;
        TCorpo corpo;
        corpo.linha = 21;
        const QString tipoFreteItem = ImprimeCorpo(f, rd, nota, corpo, c, suframa);
        ImprimeObservacoes(f, rd, nota, corpo, kLarguraObservacao, kColunaTexto);
        ImprimeFraseFrete(rd, nota, corpo, kEspacamento, kColunaTexto);
        if (corpo.contador > kLimiteCorpo) execucao.Recusa(QStringLiteral("A nota possui mais itens que o permitido!"));

        // Foot, up to the order number.
        ImprimeTotais(rd, nota, FreteRodape(f, nota, tipoFreteItem), 41, 43, {19, 50, 85, 115, 140}, true);
        rd.Imp(46, 2, Txt(nota, "razao_social_transportadora"));
        rd.Imp(46, 73, Txt(nota, "tipo_frete"));
        rd.ImpF(46, 79, Txt(nota, "PLACA_VEICULO"), comp12);
        rd.Imp(46, 105, Txt(nota, "cgc_transportadora"));
        rd.Imp(48, 2, Txt(nota, "endereco_transportadora"));
        rd.Imp(48, 70, Txt(nota, "cidade_transportadora"));
        rd.Imp(48, 97, Txt(nota, "uf_transportadora"));
        rd.Imp(48, 105, Txt(nota, "inscricao_estadual_transp"));
        if (Num(nota, "quantidade_volumes") != 0) rd.Imp(50, 11, Txt(nota, "quantidade_volumes"));
        rd.Imp(50, 20, Txt(nota, "especie_volumes"));
        rd.Imp(50, 51, Txt(nota, "marca"));
        rd.Imp(50, 105, FormatFloat(QStringLiteral("###.00"), Num(nota, "peso_bruto")));
        rd.Imp(50, 138, FormatFloat(QStringLiteral("###.00"), Num(nota, "peso_liquido")));
        rd.Imp(51, 23, QStringLiteral("Pedido No. - ") + Txt(nota, "Numero_Pedido"));
    });
}

} // namespace kaldo
