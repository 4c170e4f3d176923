#include "layouts/outgoing/U_Nastrel_Zaferu.h"

#include "core/Extenso.h"
#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

#include <memory>

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

constexpr int kLimiteCorpo = 20;
constexpr int kEspacamento = 19;
constexpr int kLarguraObservacao = 122;
constexpr int kColunaTexto = 16;

const QString kMoeda = QStringLiteral("###,###,##0.00");

QString Txt(TDataSet* ds, const char* c) { return ds->FieldByName(QString::fromLatin1(c))->AsString(); }
double Num(TDataSet* ds, const char* c) { return ds->FieldByName(QString::fromLatin1(c))->AsFloat(); }
QString Moeda(double v) { return FormatFloat(kMoeda, v); }

std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

} // namespace

void Impressao_Nota_Saida_Nastrel_Zaferu(TF_Nota_Faturada** F_Nota_Faturada) {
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
        rd.Imp(3, 87, QStringLiteral("XX"));
        rd.ImpF(3, 120, numeroTexto, expandido);
        rd.Imp(8, 5, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd.Imp(8, 48, Cfop(Txt(nota, "CODIGO_NATUREZA_OPERACAO")));
        // Customer.
        const QString tipoPessoa = Txt(nota, "tipo_pessoa");
        rd.Imp(11, 5, Txt(nota, "NOME_CLIENTE"));
        rd.Imp(11, 92, NumeroFiscal(Txt(nota, "CGC_CLIENTE"), tipoPessoa));
        rd.Imp(11, 123, Data(nota, "DATA_EMISSAO"));
        rd.Imp(13, 5, Txt(nota, "ENDERECO_CLIENTE"));
        rd.Imp(13, 81, Txt(nota, "BAIRRO_CLIENTE"));
        rd.Imp(13, 104, Txt(nota, "CEP_CLIENTE"));
        rd.Imp(13, 123, Data(nota, "DATA_SAIDA"));
        rd.Imp(15, 5, Txt(nota, "CIDADE_CLIENTE"));
        rd.Imp(15, 61, Txt(nota, "FONE_CLIENTE"));
        rd.Imp(15, 83, Txt(nota, "UF_CLIENTE"));
        rd.Imp(15, 92, tipoPessoa == QLatin1String("E") ? QStringLiteral("ISENTO") : Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
        rd.Imp(15, 123, Txt(nota, "HORA_SAIDA"));
        const bool suframa = SuframaValida(nota);

        // Titles take the note's number, then the instalments: two groups a line.
        execucao.RenumeraTitulos(numero);
        TQuery* fatura = f.Q_Fatura;
        fatura->Close();
        fatura->ParamByName(QStringLiteral("Sequencial_Nota_Saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
        fatura->Open();
        static const int colunas[2][3] = {{12, 38, 57}, {79, 104, 123}};
        static const int posicoes[5][2] = {{17, 0}, {17, 1}, {18, 0}, {18, 1}, {19, 1}};
        int parcela = 0;
        for (fatura->First(); !fatura->Eof() && parcela < 5; fatura->Next(), ++parcela) {
            const int linha = posicoes[parcela][0];
            const int* c = colunas[posicoes[parcela][1]];
            rd.Imp(linha, c[0], Txt(fatura, "numero_titulo"));
            rd.Imp(linha, c[1], Data(fatura, "data_vencimento"));
            rd.Imp(linha, c[2], AlinhaDireita(Moeda(Num(fatura, "valor")), 10));
        }

        // Body.
        TQuery* item = f.Q_Item_Nota;
        item->Close();
        item->SQL().Clear();
        item->SQL().SetText(f.Q_Item_Nota_Frig->SQL().Text());
        item->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
        item->Open();
        item->First();
        TCorpo corpo;
        corpo.linha = 21;
        QString tipoFreteItem;
        for (; !item->Eof(); item->Next()) {
            corpo.Avanca();
            tipoFreteItem = Txt(item, "tipo_frete");
            const QString codigo = Txt(item, "codigo_produto");
            const QString observacao = Txt(item, "observacao_corpo");
            if (codigo.isEmpty() && observacao.isEmpty()) {
                rd.Imp(corpo.linha, kColunaTexto, Txt(item, "DESCRICAO").left(50));
                if (Num(item, "TOTAL_ITEM") > 0) rd.Imp(corpo.linha, 122, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
            } else if (codigo.isEmpty()) {
                ImprimeObservacaoCorpo(rd, corpo, observacao, kColunaTexto);
                if (Num(item, "DESCONTO_SUFRAMA") != 0)
                    rd.Imp(corpo.linha, 122, EspacosEsquerda(Moeda(Num(item, "DESCONTO_SUFRAMA")), 10));
            } else {
                const QString quantidade = f.RetRec(FormatFloat(QStringLiteral("00#.###"), Num(item, "QUANTIDADE")), 7);
                rd.Imp(corpo.linha, 6, f.RetRec(FormatFloat(QStringLiteral("#######"), Num(item, "CODIGO_PRODUTO")), 7));
                rd.Imp(corpo.linha, 16, Txt(item, "DESCRICAO").left(40));
                if (Num(item, "QUANTIDADE") != 0) rd.Imp(corpo.linha, 68, quantidade);
                rd.Imp(corpo.linha, 78, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA"));
                rd.Imp(corpo.linha, 82, Txt(item, "CODIGO_UNIDADE_MEDIDA").left(3));
                if (Txt(item, "CODIGO_UNIDADE_MEDIDA_FATURAM").isEmpty())
                    rd.Imp(corpo.linha, 91,
                           EspacosEsquerda(FormatFloat(QStringLiteral("#####.00"), Num(item, "PESO_LIQUIDO")), 7));
                else
                    rd.Imp(corpo.linha, 91, quantidade);
                rd.Imp(corpo.linha, 104, f.RetRec(Moeda(Num(item, "VALOR_UNITARIO")), 10));
                rd.Imp(corpo.linha, 122, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
                if (!suframa) rd.Imp(corpo.linha, 134, FormatFloat(QStringLiteral("#0.0"), Num(item, "ALIQUOTA_ICMS")));
            }
        }
        ++corpo.linha;

        // Remarks.
        TQuery* obs = f.Q_Observacao;
        obs->Close();
        obs->SQL().Clear();
        const bool semDistribuicao = Num(f.Q_VerificaMarchant, "quantidade") <= 0 &&
                                     Num(f.Q_VerificaDistribuicao, "Quantidade") <= 0;
        obs->SQL().SetText(semDistribuicao ? f.Q_Observacao_MetodoC->SQL().Text() : f.Q_ObservacaoMarchant->SQL().Text());
        obs->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
        obs->Open();
        for (obs->First(); !obs->Eof(); obs->Next())
            ImprimeObservacao(rd, corpo, Txt(obs, "OBSERVACAO"), kLarguraObservacao, kColunaTexto);

        // Freight sentence and the body-line limit.
        if (corpo.contador < kEspacamento) ++corpo.linha;
        if (Num(nota, "FRETE") > 0) {
            ++corpo.contador;
            rd.Imp(corpo.linha, kColunaTexto,
                   QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
                       FormatFloat(QStringLiteral("#,###,##0.00"), Num(nota, "FRETE")));
        }
        if (corpo.contador > kLimiteCorpo) execucao.Recusa(QStringLiteral("A nota possui mais itens que o permitido!"));

        // Foot.
        TQuery* par = f.Q_Parametros;
        par->Close();
        par->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
        par->Open();
        TQuery* frete = f.Q_Frete;
        frete->Close();
        frete->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
        frete->ParamByName(QStringLiteral("TIPO_FRETE")).SetAsString(tipoFreteItem);
        frete->Open();
        rd.Imp(43, 21, Moeda(Num(nota, "BASE_ICMS")));
        rd.Imp(43, 46, Moeda(Num(nota, "IMPOSTO_ICMS")));
        rd.Imp(43, 75, QStringLiteral("0,00"));
        rd.Imp(43, 101, QStringLiteral("0,00"));
        rd.Imp(43, 126, Moeda(Num(nota, "total_produtos")));
        const bool semFrete = Num(par, "imprime_frete_nota") == 0 && Num(frete, "tipo_frete") != 1;
        rd.Imp(45, 21, semFrete ? QStringLiteral("0,00") : Moeda(Num(nota, "FRETE")));
        rd.Imp(45, 46, QStringLiteral("0,00"));
        rd.Imp(45, 75, Moeda(Num(nota, "despesas_acessorias")));
        rd.Imp(45, 101, Moeda(Num(nota, "VALOR_TOTAL_IPI")));
        rd.Imp(45, 126, Moeda(Num(nota, "valor_total")));
        rd.Imp(48, 5, Txt(nota, "razao_social_transportadora"));
        rd.Imp(48, 89, Txt(nota, "tipo_frete"));
        rd.Imp(48, 92, Txt(nota, "PLACA_VEICULO"));
        rd.Imp(48, 120, Txt(nota, "cgc_transportadora"));
        rd.Imp(50, 5, Txt(nota, "endereco_transportadora"));
        rd.Imp(50, 74, Txt(nota, "cidade_transportadora"));
        rd.Imp(50, 102, Txt(nota, "uf_transportadora"));
        rd.Imp(50, 120, Txt(nota, "inscricao_estadual_transp"));
        if (Num(nota, "quantidade_volumes") != 0) rd.Imp(52, 11, Txt(nota, "quantidade_volumes"));
        rd.Imp(52, 32, Txt(nota, "especie_volumes"));
        rd.Imp(52, 52, Txt(nota, "marca"));
        rd.Imp(52, 100, FormatFloat(QStringLiteral("###.00"), Num(nota, "peso_bruto")));
        rd.Imp(52, 120, FormatFloat(QStringLiteral("###.00"), Num(nota, "peso_liquido")));
        rd.Imp(54, 30, QStringLiteral("Pedido No. - ") + Txt(nota, "Numero_Pedido"));

        // Origin line from the screen's grid row, in pieces of 48.
        TQuery* grade = f.Q_Nota_Fiscal;
        const QString sif = Txt(grade, "SIF");
        if (!sif.isEmpty()) {
            const QString origem = JuntaLinhas(QStringLiteral("MERCADORIA PRODUZIDA POR ") +
                                               NomeProdutor(Num(grade, "CODIGO_EMPRESA"), Txt(grade, "RAZAO_SOCIAL_EMPRESA")) +
                                               QStringLiteral(" SIF ") + sif);
            for (int i = 0; i < 3; ++i) {
                const QString pedaco = origem.mid(i * 48, 48);
                if (!pedaco.isEmpty()) rd.Imp(55 + i, 5, pedaco);
            }
        }
        if (suframa && !Txt(nota, "SUFRAMA").isEmpty()) {
            rd.Imp(55, 5, QStringLiteral("CADASTRO SUFRAMA Nº ") + Txt(nota, "SUFRAMA"));
        } else if (!Txt(nota, "UF_CLIENTE").isEmpty()) {
            if (Num(par, "PERCENTUAL_BASE") == 0) {
                TQuery* resumo = f.Q_Resumo;
                resumo->Close();
                resumo->ParamByName(QStringLiteral("Sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
                resumo->Open();
                int linha = 55;
                for (resumo->First(); !resumo->Eof(); resumo->Next(), ++linha) {
                    rd.Imp(linha, 54, AlinhaDireita(Txt(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
                    rd.Imp(linha, 63, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), Num(resumo, "BASE_CALCULO")), 12));
                    rd.Imp(linha, 76, AlinhaEsquerda(Txt(resumo, "OBSERVACAO"), 18));
                    rd.Imp(linha, 95,
                           AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), Num(resumo, "IMPOSTO_DEBITADO")), 12));
                    rd.Imp(linha, 111, FormatFloat(QStringLiteral("##0.00"), Num(resumo, "Aliquota")));
                }
            }
            // Fiscal list prices above the item's price, in blocks of four.
            const Variant tabela = BuscaConfiguracao(QStringLiteral("tabela_pauta"));
            static const int colunaCodigo[3] = {5, 32, 59};
            static const int colunaPreco[3] = {14, 41, 68};
            int listados = 0;
            for (item->First(); !item->Eof(); item->Next()) {
                TQuery* pauta = f.Q_VerificaPauta;
                pauta->Close();
                pauta->ParamByName(QStringLiteral("Sequencial_Produto")).SetAsFloat(Num(item, "Sequencial_Produto"));
                pauta->ParamByName(QStringLiteral("Sequencial_Tabela_Preco")).SetValue(tabela);
                pauta->Open();
                if (pauta->IsEmpty() || Num(pauta, "PRECO") <= Num(item, "VALOR_UNITARIO")) continue;
                ++listados;
                if (listados > 12) continue;
                const int bloco = (listados - 1) / 4, linha = (listados - 1) % 4;
                if (listados == 1) rd.Imp(56, 5, QStringLiteral("Pauta Fiscal:"));
                if (linha == 0) rd.Imp(57, colunaCodigo[bloco], QStringLiteral("Produto   Valor Pauta"));
                rd.Imp(58 + linha, colunaCodigo[bloco], AlinhaDireita(Txt(item, "CODIGO_PRODUTO"), 7));
                rd.Imp(58 + linha, colunaPreco[bloco],
                       AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), Num(pauta, "PRECO")), 12));
            }
        }
        // Fiscal classifications of the items, four to a line.
        {
            auto cf = Consulta(QStringLiteral(
                "SELECT /*PRG#4492*/ DISTINCT CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL\n"
                "  FROM KALDO_FIS.CLASSIFICACAO_FISCAL CF, KALDO_VEN.PRODUTO P, KALDO_VEN.ITEM_SAIDA_PRODUTO I\n"
                " WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                " ORDER BY 1, 2"));
            cf->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
            cf->Open();
            static const int colunaCf[4] = {54, 70, 86, 102};
            int n = 0;
            for (cf->First(); !cf->Eof() && n < 8; cf->Next(), ++n)
                rd.Imp(62 + n / 4, colunaCf[n % 4],
                       Txt(cf.get(), "CODIGO_CLASSIFICACAO") + u'-' + Txt(cf.get(), "CLASSIFICACAO_FISCAL"));
        }
        // Driver of the load list.
        {
            auto m = Consulta(QStringLiteral(
                "SELECT /*PRG#4492*/ R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA\n"
                "  FROM KALDO_VEN.ROMANEIO R, KALDO_RH.FUNCIONARIO F\n"
                " WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO\n"
                "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
            m->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Num(nota, "SEQUENCIAL_ROMANEIO"));
            m->Open();
            if (!m->IsEmpty())
                rd.Imp(63, 5, (QStringLiteral("Motorista: ") + Txt(m.get(), "NOME_MOTORISTA")).left(100));
        }
        // Receipt stub.
        rd.Imp(66, 20, Data(nota, "DATA_EMISSAO"));
        rd.Imp(66, 36, (QStringLiteral("Cliente: ") + Txt(nota, "NOME_CLIENTE")).left(52));
        rd.Imp(66, 90, QStringLiteral("Valor Total: ") + Moeda(Num(nota, "valor_total")));
        rd.ImpF(66, 118, numeroTexto, expandido);
        // The second block: customer, load list and number, and the products again.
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
