// The Vordaline firm's return forms: numbered before printing, continued
// over forms with the carried total, the property's values in the header.
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/returns/U_ImpressaoNotaDevolucaoVordalineNovo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Vordaline.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "tests/layouts/returns/DevolucaoFixture.h"
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

namespace {

// Checks that this firm's two forms take a number from the company's sequence, store it in the
// return and print it, and that long returns continue over several forms. A test builds returns,
// selects and prints them, then compares texts by line, column and page with the stored mark and
// the sequence. Calling InsertRows again inside a test puts the sequence back to 500 and empties
// the selection, so the next number is 501. Propriedade and Observacao change rows that Devolucao
// creates, so they must come after it.
class Vordaline : public kaldo::test::DevolucaoTest {
protected:
    void InsertRows() override {
        DevolucaoTest::InsertRows();
        // Row k of a return uses product 11100 + k, so the returns of 40 rows need products up to
        // 11140. This adds 11131 to 11145.
        Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
                           " codigo_unidade_medida, classificacao_fiscal, sequencial_grupo_icms)"
                           " select 11100 + g, (11100 + g)::text, 'Picanha bovina resfriada ' || g, 'KG', '02013000', 1111"
                           " from generate_series(31, 45) g"));
        Run(QStringLiteral("update kaldo_fin.cliente set razao_social = 'AÇOUGUE BOI BRAVO LTDA' where codigo_cliente = 1111"));
        // Eight digits without a hyphen, so a test can tell a CEP printed as stored from a
        // formatted one.
        Run(QStringLiteral("update kaldo_fin.cliente set cep = '78000000' where codigo_cliente = 1111"));
    }
    void SetUp() override {
        DevolucaoTest::SetUp();
        // The form's own words, then the plant's code; the outgoing forms' whole line is not read.
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalineCodigoPostoFiscal"), QStringLiteral("123-4"));
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalinePostoFiscal"),
                     QStringLiteral("POSTO FISCAL DE DIVISA 0032"));
    }
    // The invoice's rural property, with or without its documents and phone.
    void Propriedade(int id, bool documentos) {
        // Property and invoice share the id. Without documents, CNPJ and state registration are
        // null but the phone is an empty string, so the fallback to the customer is tried for both
        // kinds of blank value. Address and CEP are filled in either case.
        Run(QStringLiteral("insert into kaldo_coop.propriedade_rural (id_propriedade_rural, endereco,"
                           " bairro, cidade, cep, uf, cnpj, inscricao_estadual, telefone) values"
                           " (%1, 'Fazenda Boa Vista', 'Zona Rural', 'Sorriso', '78890000', 'MT', %2, %3, %4)")
                .arg(id)
                .arg(documentos ? QStringLiteral("'22333444000155'") : QStringLiteral("null"))
                .arg(documentos ? QStringLiteral("'13.222.333-4'") : QStringLiteral("null"))
                .arg(documentos ? QStringLiteral("'6635441234'") : QStringLiteral("''")));
        Run(QStringLiteral("update kaldo_mat.nota_entrada set id_propriedade_rural = %1 where sequencial_nota_entrada = %1").arg(id));
    }
    // Products `de` to `ate` take the second ICMS group (its remark, CST 090).
    void SegundoGrupo(int de, int ate) {
        Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 1112"
                           " where sequencial_produto between 11100 + %1 and 11100 + %2").arg(de).arg(ate));
    }
    void Observacao(int id, int tamanho) {
        // rpad repeats the ten letters until the text has exactly `tamanho` characters, so the
        // length of each printed piece can be predicted.
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = rpad('Devolução por avaria ', %2, 'abcdefghij')"
                           " where id_devolucao_cliente = %1").arg(id).arg(tamanho));
    }
    void SequenciaEm(long long valor) {
        // This is the last number used, not the next one: with 500 here, the next return gets 501.
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = 1").arg(valor));
    }
    // The texts of a page that start with `inicio`, as "line:text".
    QStringList Comecando(const QString& inicio, int pagina) const {
        QStringList r;
        // Pages count from 1 in the tests and from 0 in the list. The column is ignored, so a
        // carry line is found wherever it starts, and its line number goes into the result.
        for (const TRDItem& i : rd.Trabalho().Paginas.at(pagina - 1).Itens)
            if (i.Texto.startsWith(inicio)) r << QStringLiteral("%1:%2").arg(i.Linha).arg(i.Texto);
        return r;
    }
};

} // namespace

// Row k costs k × 25,50. The first form takes rows 1 to 19, which add up to 190 × 25,50 =
// 4.845,00, and the second takes the remaining six.
TEST_F(Vordaline, GoldenOfATwoFormReturnWithItsPrinterBytes) {
    Devolucao({.id = 2201, .itens = 25});
    Propriedade(2201, true);
    Observacao(2201, 200);
    Seleciona({2201});
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Vordaline));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(LinhasDaPagina(), 68);
    EXPECT_EQ(Marca(2201), QStringLiteral("I 501"));
    // Two forms use up one number, because they belong to the same return; the loop below finds
    // 501 on both.
    EXPECT_EQ(Sequencia(1), QStringLiteral("501"));
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Em(3, 130, p), QStringLiteral("501"));
        EXPECT_EQ(Em(64, 124, p), QStringLiteral("501"));
        EXPECT_EQ(Em(3, 112, p), QStringLiteral("X"));
        EXPECT_EQ(Em(53, 78, p), QStringLiteral("CODIGO DO POSTO FISCAL: 123-4"));
        // The property's values before the customer's.
        EXPECT_EQ(Em(11, 101, p), QStringLiteral("22333444000155"));
        EXPECT_EQ(Em(15, 75, p), QStringLiteral("6635441234"));
        EXPECT_EQ(Em(13, 24, p), QStringLiteral("Fazenda Boa Vista"));
        EXPECT_EQ(Em(13, 126, p), QStringLiteral("06/03/2026"));
    }
    // The CEP as stored on the first form, with its hyphen on the next.
    EXPECT_EQ(Em(13, 109, 1), QStringLiteral("78890000"));
    EXPECT_EQ(Em(13, 109, 2), QStringLiteral("78890-000"));
    // 19 rows on lines 19 to 37 and the carried total of those rows on 38.
    std::vector<int> primeiras;
    for (int l = 19; l <= 37; ++l) primeiras.push_back(l);
    EXPECT_EQ(LinhasEntre(24, 19, 40, 1), primeiras);
    EXPECT_EQ(Comecando(QStringLiteral("A TRANSPORTAR"), 1), QStringList{QStringLiteral("38:A TRANSPORTAR....    4.845,00")});
    // Asterisks stand where the totals would be, since the return goes on to another form.
    EXPECT_EQ(Em(41, 24, 1), QStringLiteral("******"));
    EXPECT_EQ(Em(50, 64, 1), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(Comecando(QStringLiteral("DE TRANSPORTE"), 2), QStringList{QStringLiteral("19:DE TRANSPORTE .....  4.845,00")});
    EXPECT_EQ(LinhasEntre(24, 19, 40, 2), (std::vector<int>{20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(Em(20, 24, 2), QStringLiteral("  11120"));
    EXPECT_EQ(Em(20, 95, 2), QStringLiteral("    20,000"));
    EXPECT_EQ(Em(20, 122, 2), QStringLiteral("     510,00"));
    EXPECT_EQ(Em(20, 133, 2), QStringLiteral("  12%"));
    // The return's remarks in three pieces of 80, the totals in place of the asterisks.
    EXPECT_EQ(Em(36, 33, 2).size(), 80);
    EXPECT_EQ(Em(37, 33, 2).size(), 80);
    EXPECT_EQ(Em(38, 33, 2).size(), 40);
    EXPECT_EQ(Em(41, 105, 2), QStringLiteral("             1.234,56"));
    EXPECT_EQ(Em(50, 30, 2), QStringLiteral("0"));
    EXPECT_EQ(Em(50, 102, 2), QStringLiteral("1.510,500"));
    // No text on the last form may start with an asterisk, which covers the places that are not
    // compared one by one.
    EXPECT_EQ(Comecando(QStringLiteral("*"), 2), QStringList{});
    EXPECT_FALSE(db->InTransaction());
    ComparaGolden(QStringLiteral("devolucao_vordaline"));
    // The picture is an extra for whoever sets the variable. Without it the test saves nothing and
    // compares the same things.
    const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        RenderReportPage(rd.Documento().Page(2), 100).save(QDir(shots).filePath(QStringLiteral("devolucao_vordaline_p2.png")));
    // Both forms go to the printer as one job, whose bytes are then compared.
    ASSERT_EQ(enviados.size(), 1u);
    ComparaArquivo(QStringLiteral("devolucao_vordaline.escp"), enviados[0]);
}

// A new number is taken while the invoice is in state G and the return is not yet printed; a
// return in state C gets one too. Otherwise the invoice's number is printed, or the stored one
// when the invoice has 0, and neither the return nor the sequence changes.
TEST_F(Vordaline, NumberBySequenceAndStateOfTheReturnAndItsInvoice) {
    struct Caso {
        long long sequencia;             // the company's highest number before
        const char* situacaoNota;        // the incoming invoice's SITUACAO
        const char* situacaoDevolucao;
        int notaEntrada;                 // -1: the fixture's 800 + id
        const char* guardado;            // NUMERO_NOTA_ENTRADA before
        const char* impresso;
        const char* marcaDepois;
        // The form shows the last six digits and the mark keeps the whole number: 1234567 prints
        // as 234567. After 1999999 comes 2000001, because 2000000 would print as six zeros.
        const char* sequenciaDepois;
    } casos[] = {
        {500, "G", "G", -1, "null", "501", "I 501", "501"},
        {1999999, "G", "G", -1, "null", "000001", "I 2000001", "2000001"},
        {1234566, "G", "G", -1, "null", "234567", "I 1234567", "1234567"},
        {999998, "G", "G", -1, "null", "999999", "I 999999", "999999"},
        {500, "G", "C", -1, "null", "501", "I 501", "501"},
        // Printed before: its number, nothing written.
        {500, "G", "I", -1, "777", "3206", "I 777", "500"},
        {500, "G", "I", 0, "777", "777", "I 777", "500"},
        // An invoice printed or cancelled takes no new number.
        {500, "I", "G", -1, "null", "3208", "G ", "500"},
        {500, "C", "G", -1, "null", "3209", "G ", "500"},
        {500, "C", "G", 0, "778", "778", "G 778", "500"},
    };
    int id = 2400;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(testing::Message() << "case " << id);
        InsertRows();
        // This has to follow InsertRows, which would set the sequence back to 500.
        SequenciaEm(c.sequencia);
        Devolucao({.id = id, .situacao = c.situacaoDevolucao});
        // A notaEntrada of -1 restores the fixture's number, so case 2406 prints 3206. The value 0
        // stands for an invoice without a number and makes the form fall back to the stored one.
        Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = '%2', nota_entrada = %3 where sequencial_nota_entrada = %1")
                .arg(id).arg(QString::fromLatin1(c.situacaoNota))
                .arg(c.notaEntrada < 0 ? QString::number(id + 800) : QString::number(c.notaEntrada)));
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set numero_nota_entrada = %2 where id_devolucao_cliente = %1")
                .arg(id).arg(QString::fromLatin1(c.guardado)));
        Seleciona({id});
        EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Vordaline));
        EXPECT_EQ(Em(3, 130), QString::fromLatin1(c.impresso));
        EXPECT_EQ(Em(64, 124), QString::fromLatin1(c.impresso));
        EXPECT_EQ(Marca(id), QString::fromLatin1(c.marcaDepois));
        EXPECT_EQ(Sequencia(1), QString::fromLatin1(c.sequenciaDepois));
        EXPECT_FALSE(db->InTransaction());
        // The open report has to go before the next case prints, or its pages would still be
        // there.
        rd.Descarta();
    }
}

// The second return fails for one of four reasons. The two others keep their pages, marks and
// numbers, and still go out as one job.
TEST_F(Vordaline, StopsWithoutSequenceRowOrNumberKeepingTheReturnsBefore) {
    struct Caso {
        int empresa;                     // of the second return
        const char* situacaoNota;
        const char* situacaoDevolucao;
        const char* mensagem;
    } casos[] = {
        {4, "G", "G", "Não há sequência de notas fiscais cadastrada para a empresa 4"},
        {1, "C", "G", "A devolução 2602 tem a nota de entrada cancelada e não possui número."},
        {1, "I", "G", "A devolução 2602 tem a nota de entrada impressa e não possui número."},
        {1, "G", "I", "A devolução 2602 já foi impressa e não possui número."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        InsertRows();
        // The count of one sent job is per case, so what the last case sent has to be cleared.
        enviados.clear();
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"));
        Devolucao({.id = 2601});
        Devolucao({.id = 2602, .empresa = c.empresa, .situacao = c.situacaoDevolucao});
        Devolucao({.id = 2603});
        // No entry number: it comes last, by NOTA_ENTRADA.
        Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = '%1', nota_entrada = null where sequencial_nota_entrada = 2602")
                .arg(QString::fromLatin1(c.situacaoNota)));
        // The failing return is last in print order although its id is in the middle, so 2603 has
        // already received 502 when the message appears.
        Seleciona({2601, 2602, 2603});
        ui.ExpectMessage(mtError, QString::fromUtf8(c.mensagem));
        // True means that the print was aborted; the other tests get false from a print that runs
        // to its end.
        EXPECT_TRUE(Imprime(&Impressao_Nota_Devolucao_Vordaline));
        EXPECT_TRUE(ui.Done());
        EXPECT_EQ(Paginas(), 2);
        EXPECT_EQ(enviados.size(), 1u);
        EXPECT_EQ(Marca(2601), QStringLiteral("I 501"));
        // The state is unchanged and no number follows it, so the failed return left nothing
        // behind.
        EXPECT_EQ(Marca(2602), QString::fromLatin1(c.situacaoDevolucao) + u' ');
        EXPECT_EQ(Marca(2603), QStringLiteral("I 502"));
        EXPECT_EQ(Sequencia(1), QStringLiteral("502"));
        EXPECT_FALSE(db->InTransaction());
    }
}

TEST_F(Vordaline, FormsOfNineteenThenEighteenLinesBreakWhenFullWhileTheFormCountAllows) {
    struct Caso {
        int itens;
        int observacaoDe, observacaoAte;  // items with a remark line; 0: none
        int paginas;
        const char* transportar;          // page 1's carried-total line, "" for none
        std::vector<int> ultimas;         // lines of the last page's rows at column 24
        const char* trazido;              // the last page's brought-forward line, "" for none
        // For 40 rows with 19 at zero, rows 20 to 37 give 17.926,50 - 4.845,00 = 13.081,50 at the
        // foot of form 2.
        const char* levado = "";          // the carried-total line of the page before the last, "" unchecked
        int zeros = 0;                    // the first rows at a value of 0
    } casos[] = {
        {19, 0, 0, 1, "", {}, ""},
        {20, 0, 0, 1, "", {}, ""},
        {21, 0, 0, 2, "38:A TRANSPORTAR....    4.845,00", {20, 21}, "19:DE TRANSPORTE .....  4.845,00"},
        {40, 0, 0, 3, "38:A TRANSPORTAR....    4.845,00", {20, 21, 22}, "19:DE TRANSPORTE .....  17.926,50"},
        // A full last form breaks while the form count allows: a third form
        // with the header, the remarks and the totals.
        {37, 0, 0, 3, "38:A TRANSPORTAR....    4.845,00", {}, "", "38:A TRANSPORTAR....    17.926,50"},
        // Ten rows with their remark lines: twenty lines, one form.
        {10, 1, 10, 1, "", {}, ""},
        // The form is checked after a row and its remark: the 19th row takes
        // lines 37 and 38, the carried total line 39.
        {22, 19, 19, 2, "39:A TRANSPORTAR....    4.845,00", {20, 21, 22}, "19:DE TRANSPORTE .....  4.845,00"},
        // A carried total of 0 waits for the row after the first with a value,
        // and from then on a form holds 18 lines.
        {25, 0, 0, 2, "38:A TRANSPORTAR....    0,00", {19, 21, 22, 23, 24, 25}, "20:DE TRANSPORTE .....  510,00", "", 19},
        {40, 0, 0, 3, "38:A TRANSPORTAR....    0,00", {20, 21, 22}, "19:DE TRANSPORTE .....  13.081,50",
         "38:A TRANSPORTAR....    13.081,50", 19},
    };
    int id = 2700;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(testing::Message() << c.itens << " rows");
        InsertRows();
        Devolucao({.id = id, .itens = c.itens});
        if (c.observacaoDe > 0) SegundoGrupo(c.observacaoDe, c.observacaoAte);
        // Item ids are return id × 100 + position, so return 2708 gets zeros in 270801 to 270819.
        if (c.zeros > 0)
            Run(QStringLiteral("update kaldo_ven.devolucao_cliente_item set valor_unitario = 0"
                               " where id_devolucao_cliente_item between %1 and %2").arg(id * 100 + 1).arg(id * 100 + c.zeros));
        Seleciona({id});
        EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Vordaline));
        ASSERT_EQ(Paginas(), c.paginas);
        const QStringList transportar = Comecando(QStringLiteral("A TRANSPORTAR"), 1);
        // Joined with a bar, an empty list equals "" and a second carry line would show up as
        // extra text, so one comparison covers none, one and too many.
        EXPECT_EQ(transportar.join(u'|'), QString::fromLatin1(c.transportar));
        if (c.paginas == 1) {
            std::vector<int> linhas;
            // Works out where the rows must stand: a row with a remark moves the next one down by
            // two. Ten such rows stand on 19, 21 and so on up to 37, with the last remark on 38.
            for (int k = 1, l = 19; k <= c.itens; ++k) {
                linhas.push_back(l);
                l += k >= c.observacaoDe && k <= c.observacaoAte ? 2 : 1;
            }
            EXPECT_EQ(LinhasEntre(24, 19, 40, 1), linhas);
            // Remark lines right under their rows, at column 33.
            if (c.observacaoDe > 0) {
                EXPECT_EQ(Em(20, 33), QStringLiteral("Remessa A Remessa B"));
            }
        } else {
            // An empty list is a valid expectation here: 37 rows fill two forms exactly, and the
            // third has no product row.
            EXPECT_EQ(LinhasEntre(24, 19, 40, c.paginas), c.ultimas);
            EXPECT_EQ(Comecando(QStringLiteral("DE TRANSPORTE"), c.paginas).join(u'|'), QString::fromLatin1(c.trazido));
            EXPECT_EQ(Comecando(QStringLiteral("A TRANSPORTAR"), c.paginas), QStringList{});
            EXPECT_EQ(Em(41, 24, c.paginas - 1), QStringLiteral("******"));
            if (*c.levado) {
                EXPECT_EQ(Comecando(QStringLiteral("A TRANSPORTAR"), c.paginas - 1).join(u'|'), QString::fromLatin1(c.levado));
            }
        }
        EXPECT_EQ(Comecando(QStringLiteral("DE TRANSPORTE"), 1), QStringList{});
        rd.Descarta();
    }
}

TEST_F(Vordaline, TwoReturnsEachStartAfreshAndNoReturnOpensAnEmptyJob) {
    Devolucao({.id = 2801, .itens = 25});
    Devolucao({.id = 2802, .itens = 3});
    Seleciona({2801, 2802});
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Vordaline));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(3, 130, 1), QStringLiteral("501"));
    EXPECT_EQ(Em(3, 130, 3), QStringLiteral("502"));
    EXPECT_EQ(Marca(2802), QStringLiteral("I 502"));
    EXPECT_EQ(LinhasEntre(24, 19, 40, 3), (std::vector<int>{19, 20, 21}));
    EXPECT_EQ(Comecando(QStringLiteral("DE TRANSPORTE"), 3), QStringList{});
    EXPECT_EQ(Em(41, 105, 3), QStringLiteral("             1.234,56"));
    // The second return has no property, so this is the customer's CEP, without a hyphen because
    // it is that return's first form.
    EXPECT_EQ(Em(13, 109, 3), QStringLiteral("78000000"));
    rd.Descarta();

    // Running the rows again also clears the selection, so the print below has no return to work
    // on.
    InsertRows();
    enviados.clear();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Vordaline));
    // With nothing selected no report is left open, and the sequence stays at 500.
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    EXPECT_FALSE(db->InTransaction());
}

// The choice is made field by field. A property without documents still gives address and CEP,
// while CNPJ, phone and registration come from the customer. Customer 1113 leaves CNPJ, CEP and
// registration blank.
TEST_F(Vordaline, HeaderTakesThePropertysValuesFirstAndTheCustomersOtherwise) {
    struct Caso {
        bool propriedade, documentos;
        int cliente;
        const char* cgc;
        const char* fone;
        const char* endereco;
        const char* cep;
        const char* inscricao;
    } casos[] = {
        {true, true, 1111, "22333444000155", "6635441234", "Fazenda Boa Vista", "78890000", "13.222.333-4"},
        {true, false, 1111, "11122233000144", "6533330000", "Fazenda Boa Vista", "78890000", "13.111.111-1"},
        {false, false, 1111, "11122233000144", "6533330000", "Rua das Flores 10", "78000000", "13.111.111-1"},
        {false, false, 1113, "", "1305", "Main Street 1", "", ""},
    };
    int id = 2900;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(testing::Message() << "case " << id);
        InsertRows();
        Devolucao({.id = id, .cliente = c.cliente});
        if (c.propriedade) Propriedade(id, c.documentos);
        Seleciona({id});
        EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Vordaline));
        EXPECT_EQ(Em(11, 101), QString::fromLatin1(c.cgc));
        EXPECT_EQ(Em(15, 75), QString::fromLatin1(c.fone));
        EXPECT_EQ(Em(13, 24), QString::fromLatin1(c.endereco));
        EXPECT_EQ(Em(13, 109), QString::fromLatin1(c.cep));
        EXPECT_EQ(Em(15, 102), QString::fromLatin1(c.inscricao));
        rd.Descarta();
    }
}

TEST_F(Vordaline, RatesOfBothFormsAndTheNewFormsIpiColumns) {
    // Item 1 on the group with rate 12, item 2 on a group without a rate.
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set aliquota = null, observacao = null where sequencial_item_grupo_icms = 1112"));
    // Both items start in the first group, and the next line moves item 2 to the group without a
    // rate.
    Devolucao({.id = 3001, .itens = 2});
    SegundoGrupo(2, 2);
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set aliquota_ipi = 10, valor_ipi = 1234.5 where id_item_saida_produto = 300101"));
    Seleciona({3001});
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Vordaline));
    EXPECT_EQ(Em(19, 133), QStringLiteral("  12%"));
    // A null rate leaves its digits blank but keeps the percent sign.
    EXPECT_EQ(Em(20, 133), QStringLiteral("    %"));
    EXPECT_EQ(Em(19, 89), QStringLiteral("000"));
    // The first form has no IPI rate here, although the item now has one.
    EXPECT_EQ(Em(19, 127), QString());
    rd.Descarta();

    // Printing has set the return to I. Back in state G it takes a new number from the second
    // form, 502, instead of repeating 501.
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente set situacao = 'G' where id_devolucao_cliente = 3001"));
    EXPECT_FALSE(Imprime(&ImpressaoNotaDevolucaoVordalineNovo));
    EXPECT_EQ(Em(3, 130), QStringLiteral("502"));
    struct Coluna {
        int linha, coluna;
        const char* texto;
    } colunas[] = {
        // The unit value and the IPI value, right-aligned from 96 and 129, are
        // placed by their digits so that their padding keeps the quantity's
        // decimals and the IPI rate's percent sign.
        {19, 80, "000"}, {19, 88, "     1,000"}, {19, 101, "25,50"}, {19, 111, "      25,50"},
        {19, 123, "12%"}, {19, 127, "10%"}, {19, 130, "1.234,50"},
        {20, 123, "  %"}, {20, 127, "  %"}, {20, 134, "0,00"},
    };
    // With a width of 10 from column 96, 25,50 starts at 101. The IPI values 1.234,50 at 130 and
    // 0,00 at 134 both end at column 137.
    for (const Coluna& c : colunas) EXPECT_EQ(Em(c.linha, c.coluna), QString::fromLatin1(c.texto)) << c.linha << "/" << c.coluna;
    // Em finds a text by its first column, so the IPI value running across column 133 does not
    // count. The check is that the other form's rate does not start here.
    EXPECT_EQ(Em(19, 133), QString());
    ComparaGolden(QStringLiteral("devolucao_vordaline_novo"));
}

// The names are looked up as they are configured, one in lower case with underscores and one in
// mixed case. The column of the item total, 122 or 111, tells which form was really run.
TEST_F(Vordaline, TheDispatchByConfiguredNameReachesBothFormsWithOwnerAndPrinter) {
    struct Caso {
        const char* nome;
        int coluna;                      // where the first row's item total stands
    } casos[] = {{"ex_impressao_nota_devolucao_vordaline", 122}, {"ex_ImpressaoNotaDevolucaoVordalineNovo", 111}};
    int id = 3100;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(c.nome);
        const TExportacao& e = TabelaExportacoes().Resolve(QString::fromLatin1(c.nome), TArgumentosExportacao::DonoEImpressora);
        EXPECT_EQ(e.Familia, TFamiliaExportacao::NotaDevolucao);
        InsertRows();
        // A return already printed shows its invoice's number, 800 + id, and takes none from the
        // sequence, so both cases can expect the same rule.
        Devolucao({.id = id, .situacao = "I"});
        Seleciona({id});
        Tela(id);
        ExecutaImpressaoConfigurada(QString::fromLatin1(c.nome), tela.get(), &rd);
        EXPECT_EQ(Em(3, 130), QString::number(800 + id));
        EXPECT_EQ(Em(19, c.coluna), QStringLiteral("      25,50"));
        rd.Descarta();
    }
}

// The host's uncommitted row serves as a probe: another session sees it after a successful
// numbering and not after a refusal.
TEST_F(Vordaline, InsideTheHostsTransactionTheNumberingCommitsItAndAFailureKeepsIt) {
    struct Caso {
        int empresa;
        bool recusa;                     // no sequence row: the message, the abort
        const char* hostDepois;          // the host's row seen from another session
    } casos[] = {{1, false, "1"}, {4, true, "0"}};
    int id = 3700;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(c.empresa);
        InsertRows();
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"));
        // The successful case commits the probe row, which a rollback cannot undo. It has to be
        // deleted before a case inserts it again and counts it.
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_sequencia where codigo_empresa = 1150"));
        Devolucao({.id = id, .empresa = c.empresa});
        Seleciona({id});
        // The return is built and selected before the transaction begins, so the rollback at the
        // end does not remove it and its mark can still be read.
        db->StartTransaction();
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_sequencia values (1150, 1)"));
        if (c.recusa) ui.ExpectMessage(mtError, QStringLiteral("Não há sequência de notas fiscais cadastrada para a empresa 4"));
        EXPECT_EQ(Imprime(&Impressao_Nota_Devolucao_Vordaline), c.recusa);
        EXPECT_TRUE(ui.Done());
        // A savepoint inside the host's transaction, which stays open for the host.
        EXPECT_TRUE(db->InTransaction());
        // The count needs a connection of its own, because the host's session would see its own
        // row whether it was committed or not.
        PGconn* outra = kaldo::test::Connect();
        PGresult* r = PQexec(outra, "select count(*) from kaldo_mat.nota_saida_sequencia where codigo_empresa = 1150");
        EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 0)), QString::fromLatin1(c.hostDepois));
        PQclear(r);
        PQfinish(outra);
        // Ends the transaction still open in both cases. The mark read afterwards is therefore
        // what was really committed: I 501 after the numbering, G without a number after the
        // refusal.
        db->Rollback();
        EXPECT_EQ(Marca(id), QString::fromLatin1(c.recusa ? "G " : "I 501"));
        rd.Descarta();
    }
}
