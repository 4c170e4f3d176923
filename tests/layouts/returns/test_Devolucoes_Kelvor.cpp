// The Kelvor return form: rows continued over forms with the carried total,
// the footer of a form that continues, the closing blocks of the last form.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Kelvor.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Kelvor_Quimica.h"
#include "platform/db/DBTables.h"
#include "tests/layouts/returns/DevolucaoFixture.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace vcl;
using namespace kaldo;

namespace {

// Adds to the shared return fixture a setter for the body remark, the usual one-return print run
// and a row range. Text positions below are given as line, column, page.
class DevolucoesKelvor : public kaldo::test::DevolucaoTest {
protected:
    // The expression goes into the SQL unquoted, so callers can pass chr(13) or repeat(); plain
    // text must bring its own single quotes. It must hold no %n marker, which the second arg call
    // could fill instead of its own.
    void ObservacaoCorpo(int nota, const char* expressao) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = %1 where sequencial_nota_saida = %2")
                .arg(QString::fromUtf8(expressao)).arg(nota));
    }
    // Prints one selected return, current on the screen, behind the accepted dialog.
    void ImprimeUma(int id) {
        // The return is selected and made current, and the dialog's answer set, before the print
        // runs. False is the result when this layout does the job itself; the company 6 test shows
        // when it is true.
        Seleciona({id});
        Tela(id);
        ui.ExpectPrinterSetup(true);
        EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Kelvor));
        EXPECT_TRUE(ui.Done());
    }
    // Both ends count: Faixa(20, 32) gives 13 lines. An upper end below the lower one gives an
    // empty vector.
    static std::vector<int> Faixa(int de, int ate) {
        std::vector<int> v;
        for (int l = de; l <= ate; ++l) v.push_back(l);
        return v;
    }
};

} // namespace

TEST_F(DevolucoesKelvor, RowsContinueOnFurtherFormsWithTheCarriedTotalAndTheFormMark) {
    struct Caso {
        int itens;
        int paginas;
        std::vector<int> linhas1, linhas2;   // product rows at column 2 on forms 1 and 2
        const char* aTransportar;            // line 34 of form 1
        const char* deTransporte;            // line 21 of form 2
        const char* folha1;
    } casos[] = {
        {13, 1, Faixa(20, 32), {}, "", "", ""},
        {14, 2, Faixa(20, 33), {}, "A TRANSPORTAR....    26.775,00", "", "Folha 01 / 02 - Continua..."},
        {20, 2, Faixa(20, 33), Faixa(22, 27), "A TRANSPORTAR....    26.775,00", "DE TRANSPORTE .....  26.775,00",
         "Folha 01 / 02 - Continua..."},
    };
    // Raised before use, so the cases print returns 1601, 1602 and 1603 and none meets the data of
    // an earlier one.
    int id = 1600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.itens << " rows");
        ++id;
        // Selections add up from call to call, as the fifty-return test relies on. Without this
        // delete the returns of earlier cases would print again and the page count would be wrong.
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao({.id = id, .itens = c.itens});
        ImprimeUma(id);
        // Stops the whole test on a wrong count, because the checks below read page c.paginas.
        ASSERT_EQ(Paginas(), c.paginas);
        EXPECT_EQ(LinhasDaPagina(), 66);
        // The window 18 to 35 is wider than the row area, so a product row printed too early or
        // too late fails as well.
        EXPECT_EQ(LinhasEntre(2, 18, 35, 1), c.linhas1);
        // An empty expected text is a check too: with 13 rows nothing may stand here.
        EXPECT_EQ(Em(34, 28, 1), QString::fromLatin1(c.aTransportar));
        EXPECT_EQ(Em(56, 2, 1), QString::fromLatin1(c.folha1));
        // The number on every form; the closing blocks on the last only.
        EXPECT_EQ(Em(4, 144, c.paginas), QStringLiteral("00%1").arg(800 + id));
        // The number is 800 plus the id behind two zeros: return 1601 prints 002401. It stands at
        // the head and again on the stub.
        EXPECT_EQ(Em(62, 144, c.paginas), QStringLiteral("00%1").arg(800 + id));
        EXPECT_EQ(Em(48, 50, c.paginas), QStringLiteral("KELVOR"));
        EXPECT_EQ(Em(39, 138, c.paginas), QStringLiteral("1.234,56"));
        EXPECT_EQ(Em(39, 80, c.paginas), QStringLiteral("0,00"));
        EXPECT_EQ(Em(41, 12, c.paginas), QStringLiteral("150,50"));
        EXPECT_EQ(Em(48, 96, c.paginas), QStringLiteral("1.510,500"));
        EXPECT_EQ(Em(48, 118, c.paginas), QStringLiteral("1.500,000"));
        if (c.paginas == 1) continue;
        // The form that continues: authorisation, asterisks, its stub.
        EXPECT_EQ(Em(36, 12, 1), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        EXPECT_EQ(Em(39, 138, 1), QStringLiteral("******"));
        EXPECT_EQ(Em(44, 2, 1), QStringLiteral("****************"));
        EXPECT_EQ(Em(48, 142, 1), QStringLiteral("*******"));
        EXPECT_EQ(Em(48, 50, 1), QString());
        EXPECT_EQ(Em(62, 144, 1), QStringLiteral("00%1").arg(800 + id));
        EXPECT_EQ(Em(12, 2, 2), QStringLiteral("1111 - Açougue Boi Bravo"));
        EXPECT_EQ(LinhasEntre(2, 18, 35, 2), c.linhas2);
        EXPECT_EQ(Em(21, 10, 2), QString::fromLatin1(c.deTransporte));
        EXPECT_EQ(Em(56, 2, 2), QStringLiteral("Folha 02 / 02"));
    }
}

TEST_F(DevolucoesKelvor, RemarkRowsDiscountsAndFourOfFiveNotes) {
    Devolucao({.id = 1701, .itens = 1, .notas = 5});
    ObservacaoCorpo(17011, "'Linha um' || chr(13) || chr(10) || 'Linha dois' || chr(13) || chr(10) || 'Linha três'");
    ObservacaoCorpo(17012, "repeat('ABCDEFGHIJ', 40)");
    // PR prints as promotional and CO as granted discount. The zero value of the second leaves
    // column 120 blank instead of printing 0,00.
    Desconto(1701, 17011, "PR", 5, 12.75);
    Desconto(1701, 17012, "CO", 1.5, 0);
    ImprimeUma(1701);
    ASSERT_EQ(Paginas(), 1);
    const QString dez = QStringLiteral("ABCDEFGHIJ");
    // An empty texto means that the position must be blank.
    struct Linha {
        int linha, coluna;
        QString texto;
    } esperadas[] = {
        {20, 2, QStringLiteral("  11101")},
        {21, 12, QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%")},
        {21, 120, QStringLiteral("     12,75")},
        {22, 12, QStringLiteral("DESCONTO CONCEDIDO.......:  1.50%")},
        {22, 120, QString()},
        // One row of three lines; the rows after it move down.
        {23, 2, QStringLiteral("Linha um")},
        {24, 2, QStringLiteral("Linha dois")},
        {25, 2, QStringLiteral("Linha tres")},
        // 400 characters: three rows of 130, the rest left out.
        {26, 2, dez.repeated(13)},
        {27, 2, dez.repeated(13)},
        {28, 2, dez.repeated(13)},
        {29, 2, QString()},
        {53, 23, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:")},
        {54, 23, QStringLiteral("NOTA FISCAL Nro. 24011 EMITIDA EM: 02/02/2026")},
        {57, 23, QStringLiteral("NOTA FISCAL Nro. 24014 EMITIDA EM: 05/02/2026")},
        {58, 23, QString()},
        {56, 2, QString()},
    };
    for (const Linha& l : esperadas) EXPECT_EQ(Em(l.linha, l.coluna), l.texto) << l.linha << "/" << l.coluna;
}

TEST_F(DevolucoesKelvor, TheMarkFollowsTheIncomingInvoiceAndARefusedDialogPrintsAndWritesNothing) {
    Devolucao({.id = 1801, .situacao = "I"});
    Devolucao({.id = 1802});
    // Cancels the incoming invoice, not the return itself. Return 1802 still prints, but its mark
    // stays G and its number 2602 does not reach the sequence, which ends at 2601.
    Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = 'C' where sequencial_nota_entrada = 1802"));
    Seleciona({1801, 1802});
    Tela(1801);
    ui.ExpectPrinterSetup(false);
    // A refused dialog gives false just as a finished print does, so the pages, the mark, the
    // sequence and the sent jobs have to tell the two apart.
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Kelvor));
    EXPECT_EQ(Paginas(), 0);
    EXPECT_EQ(Marca(1801), QStringLiteral("I "));
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    EXPECT_TRUE(enviados.empty());
    // A return already printed is marked again; a cancelled invoice is not.
    ui.ExpectPrinterSetup(true);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Kelvor));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Marca(1801), QStringLiteral("I 2601"));
    EXPECT_EQ(Marca(1802), QStringLiteral("G "));
    EXPECT_EQ(Sequencia(1), QStringLiteral("2601"));
    EXPECT_TRUE(ui.Done());
}

TEST_F(DevolucoesKelvor, KelvorGoldenOfATwoFormReturnWithItsPrinterBytes) {
    Devolucao({.id = 1901, .cliente = 1112, .itens = 20, .notas = 2});
    ObservacaoCorpo(19011, "'Devolução parcial por avaria.'");
    Desconto(1901, 19011, "PR", 5, 12.75);
    ImprimeUma(1901);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(12, 104), QStringLiteral("111.222.333-44"));
    ComparaGolden(QStringLiteral("devolucao_kelvor"));
    // Both forms leave as one job. The size is asserted first because enviados[0] must exist for
    // the byte comparison.
    ASSERT_EQ(enviados.size(), 1u);
    ComparaArquivo(QStringLiteral("devolucao_kelvor.escp"), enviados[0]);
}

// The return on the screen decides the form for the whole selection. With company 6 current, the
// company 1 return beside it also prints on the chemical form, and the result is true even when
// the dialog is refused.
TEST_F(DevolucoesKelvor, TheCurrentReturnOfCompanySixHandsEveryReturnToTheChemicalForm) {
    // Company 6 needs its own sequence row; one that already exists is kept.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_sequencia values (6, 500) on conflict (codigo_empresa) do nothing"));
    struct Caso {
        int corrente;                    // 0: a return without referenced notes
        bool aceita;
        const char* forma;               // of both pages
        bool aborta;
    } casos[] = {
        {6, true, "Quimica", true},
        {1, true, "Kelvor", false},
        {0, true, "Kelvor", false},
        {6, false, "", true},
    };
    int id = 2000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "current of company " << c.corrente << (c.aceita ? "" : ", refused"));
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        // Two fresh ids per case, 2001 and 2002 first, so the marks checked below cannot come from
        // an earlier case.
        const int corrente = ++id, outra = ++id;
        Devolucao({.id = corrente, .empresa = c.corrente == 0 ? 1 : c.corrente, .notas = c.corrente == 0 ? 0 : 1});
        Devolucao({.id = outra, .empresa = 1});
        Seleciona({corrente, outra});
        Tela(corrente);
        ui.ExpectPrinterSetup(c.aceita);
        // Jobs of earlier cases stay in enviados, so the refused case compares with this count
        // instead of expecting an empty list.
        const size_t enviadosAntes = enviados.size();
        EXPECT_EQ(Imprime(&Impressao_Nota_Devolucao_Kelvor), c.aborta);
        EXPECT_TRUE(ui.Done());
        if (!c.aceita) {
            EXPECT_EQ(enviados.size(), enviadosAntes);
            EXPECT_FALSE(rd.Aberto());
            EXPECT_EQ(Marca(corrente), QStringLiteral("G "));
            EXPECT_EQ(Marca(outra), QStringLiteral("G "));
            continue;
        }
        ASSERT_EQ(Paginas(), 2);
        for (int p = 1; p <= 2; ++p) {
            const QString forma = Em(4, 108, p) == QLatin1String("XX")   ? QStringLiteral("Quimica")
                                  : Em(4, 123, p) == QLatin1String("XX") ? QStringLiteral("Kelvor")
                                                                         : QString();
            EXPECT_EQ(forma, QString::fromLatin1(c.forma)) << p;
        }
        EXPECT_EQ(Marca(outra), QStringLiteral("I %1").arg(800 + outra));
    }
}

TEST_F(DevolucoesKelvor, TheChemicalFormCarriesTheIpiAndBreaksBackToLineNineteen) {
    Devolucao({.id = 2101, .empresa = 6, .itens = 20});
    // The value is set on the first item and the rate on its product, so row 20 shows 5 and
    // 1.234,50 while row 21 shows 0 and 0,00.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set valor_ipi = 1234.5 where id_item_saida_produto = 210101"));
    Run(QStringLiteral("update kaldo_ven.produto set aliquota_ipi = 5 where sequencial_produto = 11101"));
    Desconto(2101, 21011, "PR", 5, 12.75);
    Seleciona({2101});
    Tela(2101);
    ui.ExpectPrinterSetup(true);
    // Called directly, the chemical layout returns false; true comes from the Kelvor layout
    // handing over to it.
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Kelvor_Quimica));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(LinhasEntre(6, 18, 35, 1), Faixa(20, 33));
    EXPECT_EQ(LinhasEntre(6, 18, 35, 2), Faixa(21, 26));
    struct Linha {
        int pagina, linha, coluna;
        const char* texto;
    } esperadas[] = {
        {1, 20, 135, "12"},
        {1, 20, 142, "5"},
        {1, 20, 150, "1.234,50"},
        {1, 21, 142, "0"},
        {1, 21, 150, "0,00"},
        {1, 20, 55, ""},
        {1, 34, 28, "A TRANSPORTAR....    26.775,00"},
        {1, 37, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {1, 48, 144, "*******"},
        {1, 56, 3, "Folha 01 / 02 - Continua..."},
        {1, 62, 142, "002901"},
        {2, 20, 10, "DE TRANSPORTE .....  26.775,00"},
        {2, 27, 12, "DESCONTO PROMOCIONAL.....:  5.00%"},
        {2, 27, 120, "     12,75"},
        {2, 44, 4, "Transportes Rápido"},
        {2, 48, 52, "KELVOR"},
        {2, 48, 96, ""},
        {2, 48, 118, ""},
        {2, 41, 12, "150,50"},
        {2, 56, 3, "Folha 02 / 02"},
        {2, 62, 142, "002901"},
    };
    for (const Linha& l : esperadas)
        EXPECT_EQ(Em(l.linha, l.coluna, l.pagina), QString::fromUtf8(l.texto)) << l.pagina << ": " << l.linha << "/" << l.coluna;
    ComparaGolden(QStringLiteral("devolucao_kelvor_quimica"));
}

TEST_F(DevolucoesKelvor, FiftyReturnsOfAHundredRowsInOneJob) {
    // Adds products 11131 to 11199, so that a return of 99 items finds a product for each row.
    Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
                       " codigo_unidade_medida, classificacao_fiscal, sequencial_grupo_icms)"
                       " select 11100 + g, (11100 + g)::text, 'Acém bovino ' || g, 'KG', '02013000', 1111"
                       " from generate_series(31, 99) g"));
    // 99 products and a discount line each.
    for (int id = 2201; id <= 2250; ++id) {
        Devolucao({.id = id, .itens = 99});
        Desconto(id, id * 10 + 1, "PR", 1, 2.5);
        // Called once per return, it builds up a selection of fifty.
        Seleciona({id});
    }
    Tela(2201);
    ui.ExpectPrinterSetup(true);
    // Read after the setup, so its inserts and selections are not counted.
    const long long antes = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Kelvor));
    const qint64 ms = t.elapsed();
    // Taken before the checks below, whose own queries would otherwise add to the figure.
    const long long viagens = DatabaseRoundTrips() - antes;
    // Fifty returns of eight forms each. The form count restarts with each return, so pages 8 and
    // 400 both read 08 / 08.
    EXPECT_EQ(Paginas(), 400);
    EXPECT_EQ(Em(56, 2, 8), QStringLiteral("Folha 08 / 08"));
    EXPECT_EQ(Em(56, 2, 400), QStringLiteral("Folha 08 / 08"));
    EXPECT_EQ(Marca(2250), QStringLiteral("I 3050"));
    // Time and round trips are reported without a limit, so a slow run does not fail the test.
    RecordProperty("milliseconds", static_cast<int>(ms));
    RecordProperty("round_trips", static_cast<int>(viagens));
    std::printf("50 Kelvor returns of 100 rows in one job: %lld ms, %lld round trips\n", static_cast<long long>(ms), viagens);
}
