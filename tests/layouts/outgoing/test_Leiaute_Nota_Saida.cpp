// The frame's continuation of the multi-page layouts: a note whose body
// passes the page's limit goes on to the next page with the carried total,
// the footer of the page that continues in asterisks, the heading again and
// a remark split across the pages; one number, one write-back.
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::leiaute;
using namespace kaldo::test;

namespace {

QString Txt(TDataSet* ds, const char* c) { return ds->FieldByName(QString::fromLatin1(c))->AsString(); }
double Num(TDataSet* ds, const char* c) { return ds->FieldByName(QString::fromLatin1(c))->AsFloat(); }

// A continuous form reduced to what the continuation touches: the heading on
// every page, the body, and the foot on the last page.
void ImprimeContinuo(TF_Nota_Faturada& f) {
    TRDprint& rd = *f.RDprint;
    rd.SetTamanhoQteLinhas(88);
    rd.SetTamanhoQteColunas(165);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetFonteTamanhoPadrao(S20cpp);
    TExecucaoNotas execucao(f, rd);
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;
    execucao.Executa([&](double numero) {
        TContinuacao continuacao;
        continuacao.rd = &rd;
        continuacao.limite = 25;
        continuacao.asteriscos = {{57, 19, QStringLiteral("********")}, {59, 145, QStringLiteral("********")},
                                  {63, 99, QStringLiteral("*")}};
        continuacao.cabecalho = [&](TCorpo& c) {
            rd.Imp(3, 102, QStringLiteral("XX"));
            rd.ImpF(4, 147, FormatFloat(QStringLiteral("000000"), numero), expandido);
            rd.Imp(13, 3, Txt(nota, "NOME_CLIENTE"));
            c.linha = 27;
            c.contador = 0;
        };
        TCorpo corpo;
        corpo.continuacao = &continuacao;
        continuacao.cabecalho(corpo);
        execucao.RenumeraTitulos(numero);
        TQuery* item = f.Q_Item_Nota;
        item->Close();
        item->SQL().SetText(f.Q_Item_Nota_Frig->SQL().Text());
        item->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
        item->Open();
        for (item->First(); !item->Eof(); item->Next()) {
            corpo.Avanca();
            const QString observacao = Txt(item, "observacao_corpo");
            if (Txt(item, "codigo_produto").isEmpty() && !observacao.isEmpty()) {
                ImprimeObservacaoCorpo(rd, corpo, observacao, 11);
                continue;
            }
            rd.Imp(corpo.linha, 14, Txt(item, "DESCRICAO").left(50));
            if (Num(item, "TOTAL_ITEM") > 0)
                rd.Imp(corpo.linha, 140, FormatFloat(QStringLiteral("###,###,##0.00"), Num(item, "TOTAL_ITEM")));
            continuacao.Soma(Num(item, "TOTAL_ITEM"));
        }
        rd.Imp(59, 145, FormatFloat(QStringLiteral("###,###,##0.00"), Num(nota, "valor_total")));
    });
}

class Continuacao : public LeiauteNota {
protected:
    void InsertRows() override {
        LeiauteNota::InsertRows();
        // 2 products, 20 discounts, the seal, a remark of three lines and
        // 3 delivery-place lines: 29 body lines, the remark's third line the 26th.
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = concat('Primeira linha', chr(13),"
                           " chr(10), 'Segunda linha', chr(13), chr(10), 'Terceira linha') where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto,"
                           " sequencial_nota_saida, tipo, percentual, valor) select 32000 + g, 32011, 'DC', 1, -1"
                           " from generate_series(1, 20) g"));
    }
};

} // namespace

TEST_F(Continuacao, TheBodyPastThePagesLimitGoesOnWithTheCarriedTotal) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup();
    ImprimeContinuo(*n);
    // One number for both pages, written back once.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].count('\f'), 2);
    const TRDTrabalho& job = n->RDprint->Trabalho();
    ASSERT_EQ(job.Paginas.size(), 2u);
    ComparaGolden(QStringLiteral("continuacao.txt"), job.Renderizacao());
    auto em = [&job](size_t pagina, int linha, int coluna) {
        for (const TRDItem& i : job.Paginas.at(pagina).Itens)
            if (i.Linha == linha && i.Coluna == coluna) return i.Texto;
        return QStringLiteral("<nada>");
    };
    // 500 + 500 less 20 discounts of 1, the remark carrying nothing.
    EXPECT_EQ(em(0, 53, 10), QStringLiteral("A TRANSPORTAR....           980,00"));
    EXPECT_EQ(em(0, 52, 11), QStringLiteral("Segunda linha"));
    EXPECT_EQ(em(0, 57, 19), QStringLiteral("********"));
    EXPECT_EQ(em(0, 59, 145), QStringLiteral("********"));
    EXPECT_EQ(em(1, 4, 147), QStringLiteral("000906"));
    EXPECT_EQ(em(1, 28, 10), QStringLiteral("DE TRANSPORTE....           980,00"));
    EXPECT_EQ(em(1, 29, 11), QStringLiteral("Terceira linha"));
    EXPECT_EQ(em(1, 59, 145), QStringLiteral("1.000,50"));
    EXPECT_EQ(em(1, 57, 19), QStringLiteral("<nada>"));
}

TEST_F(Continuacao, APreviewedLongNoteWritesNothingAndTheNextTakesTheNumber) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada, kNotaGerada2});
    EsperaSetup(true);   // the two pages of 32011 shown, nothing kept
    EsperaSetup();
    ImprimeContinuo(*n);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(n->RDprint->Trabalho().Paginas.size(), 1u);
    EXPECT_FALSE(db->InTransaction());
}

// A body remark is cut at its carriage returns only; line feeds never reach
// the printer, so no piece lands on a row the body did not count.
TEST(ObservacaoCorpo, LineFeedsAreDroppedAndOnlyCarriageReturnsAdvance) {
    struct Caso {
        const char* texto;
        QStringList linhas;   // "line:text" of what is printed
        int linhaFinal;
    } const casos[] = {
        {"Uma linha", {"10:Uma linha"}, 10},
        {"Sem\nretorno\n", {"10:Semretorno"}, 10},
        {"Primeira\r\nSegunda\nmetade", {"10:Primeira", "11:Segundametade"}, 11},
        {"Um\rDois\r", {"10:Um", "11:Dois"}, 12},
    };
    for (const Caso& c : casos) {
        TRDprint rd;
        rd.SetTamanhoQteLinhas(30);
        rd.SetTamanhoQteColunas(80);
        rd.Abrir();
        TCorpo corpo;
        corpo.linha = 10;
        ImprimeObservacaoCorpo(rd, corpo, QString::fromUtf8(c.texto), 11);
        QStringList impresso;
        for (const TRDItem& i : rd.Trabalho().Paginas.at(0).Itens) {
            EXPECT_EQ(i.Coluna, 11) << c.texto;
            impresso << QString::number(i.Linha) + u':' + i.Texto;
        }
        EXPECT_EQ(impresso, c.linhas) << c.texto;
        EXPECT_EQ(corpo.linha, c.linhaFinal) << c.texto;
        EXPECT_EQ(corpo.contador, c.linhaFinal - 10) << c.texto;
        rd.Descarta();
    }
}
