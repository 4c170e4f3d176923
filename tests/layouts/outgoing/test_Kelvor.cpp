// The Kelvor and Ombrelix layouts: a job per invoice on the port of its
// billing type, the stored number and the own block, the hand-over of a list
// whose current row is of company 6, pages of 14 (13) item rows, the remarks,
// the summary with the fiscal list prices, the export block, the
// classification grid and Ombrelix's fixed lines of "NS"/99 invoices.
#include "layouts/outgoing/U_Kelvor.h"
#include "layouts/outgoing/U_Ombrelix.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Prints the fixture's invoices through the Kelvor and Ombrelix layouts into a recording sink and
// reads the resulting job back by page, line and column. SetUp gives three billing types a port of
// their own and note 32011 the number 777, so the queue name tells which type was chosen and the
// printed number tells that the stored one was kept. A test changes rows by SQL, selects notes
// with Prepara, runs Kelv or Ombr, and then inspects Job(), filas, enviados and the note's state.
// Several tests loop over cases on one note and put it back to 'G' after a run, because a run
// leaves it at 'I'.
class Kelvor : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        // Installed after the base SetUp, so nothing done there can replace it. It keeps the
        // target's name next to the bytes, which is how the tests see the port a job went to.
        SetPrinterByteSink([this](const TPrinterTarget& t, const QByteArray& b, const QString&, int) {
            enviados.push_back(b);
            filas << t.Name;
        });
        // Emptied first, so that types 3, 4 and 5 are the only ones with a port. The port test
        // relies on this when it deletes type 3 and expects no other row to stand in.
        Run(QStringLiteral("delete from kaldo_ven.tipo_faturamento"));
        Run(QStringLiteral("insert into kaldo_ven.tipo_faturamento values (3, 'P3'), (4, 'P4'), (5, 'P5')"));
        // Maps port P3 to the destination "fila:fila_P3", and likewise for P4 and P5. The sink
        // then reports the name without its prefix, "fila_P3", and that is the form the tests
        // compare.
        for (const char* p : {"P3", "P4", "P5"})
            WriteSetting(kRDprintDestinos, QString::fromLatin1(p), QStringLiteral("fila:fila_") + QString::fromLatin1(p));
        // The run stops with a warning when the invoice's company has no series, so the ordinary
        // cases need one here.
        Run(QStringLiteral("update kaldo_ven.parametros set serie = '2' where codigo_empresa = 32001"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = 777 where sequencial_nota_saida = 32011"));
        // The body of the fixture's note without its seal and delivery-place rows: the products alone.
        Run(QStringLiteral("update kaldo_ven.romaneio set numero_lacre = null where sequencial_romaneio = 32001"));
        Run(QStringLiteral("update kaldo_ven.pedido set sequencial_local_entrega = null where sequencial_pedido = 32011"));
    }
    // `quantos` product rows of 5 kg at 10,00 (total 50,00 each) on note 32011.
    void Itens(int quantos) {
        // The lot rows must go before the item rows: this statement finds them through the items
        // of the note, and once those are deleted the subquery would return nothing and the lots
        // would stay behind.
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in"
                           " (select id_item_saida_produto from kaldo_ven.item_saida_produto"
                           "  where sequencial_nota_saida = 32011)"));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32011"));
        // Ids run from 32501 upwards. The printed total is weight times unit price, 5 x 10,00 =
        // 50,00, not quantity times price, which would give 10,00. The carried totals expected
        // below are multiples of 50,00.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)"
                           " select 32500 + g, 32011, 32001, 1, 10, 5 from generate_series(1, %1) g").arg(quantos));
        // Item and lot share the same number 32500 + g, which pairs them one to one without a
        // lookup. The lot's 5 kg repeats the item's weight.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote,"
                           " id_item_saida_produto, peso, lote)"
                           " select 32500 + g, 32500 + g, 5, 'L' from generate_series(1, %1) g").arg(quantos));
    }
    void Kelv() { Impressao_Nota_Saida_Kelvor(&F_Nota_Faturada); }
    // Unlike Kelv, this calls EsperaSetup before the layout, so a test must not add a printer
    // dialog expectation of its own.
    void Ombr() {
        EsperaSetup();
        Impressao_Nota_Saida_Ombrelix(&F_Nota_Faturada);
    }
    // Changes the customer, not the note, so it holds for whatever is printed for customer 32001
    // during the rest of the test.
    void Estrangeiro() {
        Run(QStringLiteral("update kaldo_fin.cliente set uf = null, tipo_pessoa = 'E' where codigo_cliente = 32001"));
    }
    // Returns a reference to the form's current job, not a copy. After several invoices or several
    // runs it shows the last one, so a case has to be checked before the next run.
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint->Trabalho(); }
    // The screen at note 32011, selected, which then belongs to company 6.
    void Seis() {
        // The note is selected and made current before its company is changed. On a second call
        // within one test the note is already of company 6 when Prepara runs, and the hand-over is
        // expected all the same.
        Prepara({kNotaGerada});
        VaiPara(kNotaGerada);
        Run(QStringLiteral("update kaldo_mat.nota_saida set codigo_empresa = 6 where sequencial_nota_saida = 32011"));
    }
    // Queue names in the order the jobs arrived. Comparing the whole list therefore checks the
    // number of jobs as well as their port.
    QStringList filas;
};

} // namespace

TEST_F(Kelvor, TheInvoicePrintsOnItsPortWithItsStoredNumberAndRunsTheOwnBlock) {
    Prepara({kNotaGerada});
    Kelv();
    EXPECT_EQ(filas, QStringList{QStringLiteral("fila_P3")});
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_EQ(Job().Paginas.at(0).Colunas, 96);
    EXPECT_EQ(Em(Job(), 4, 144), QStringLiteral("000777"));
    EXPECT_EQ(Em(Job(), 62, 144), QStringLiteral("000777"));
    EXPECT_EQ(Em(Job(), 20, 12), QStringLiteral("Dianteiro bovino resfriado"));
    EXPECT_EQ(Em(Job(), 20, 58), QStringLiteral("  50,00"));
    EXPECT_EQ(Em(Job(), 22, 2), QStringLiteral("NCM: 02012010"));
    EXPECT_EQ(Em(Job(), 57, 2), QStringLiteral("A-02012010"));
    // A single sheet carries no sheet mark; on continued invoices this is the place of "Folha 01 /
    // 03".
    EXPECT_EQ(Em(Job(), 56, 2), QStringLiteral("<nada>"));
    // Nota joins the situation and the number: the run moves the note from 'G' to 'I' and leaves
    // 777 as it was. The titles keep their numbers too, and no transaction is left open.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 777"));
    EXPECT_EQ(Titulos(), (QStringList{"900-1", "900-2"}));
    EXPECT_FALSE(db->InTransaction());
    ComparaGolden(QStringLiteral("kelvor.txt"), Job().Renderizacao());
    Fotografa(*F_Nota_Faturada->RDprint, QStringLiteral("kelvor"));
}

TEST_F(Kelvor, ACurrentRowOfCompanySixHandsTheRunToTheChemicalForm) {
    // The chemical layout needs a series for the invoice's company as well, so company 6 gets one.
    // The upsert works whether or not the company already has a parameters row.
    Run(QStringLiteral("insert into kaldo_ven.parametros (codigo_empresa, serie) values (6, '6')"
                       " on conflict (codigo_empresa) do update set serie = '6'"));
    // The chemical form's dialog, refused: nothing is printed, and the run still ends silently.
    Seis();
    ui.ExpectPrinterSetup(false);
    // EAbort is the VCL's silent exception: it unwinds the caller without a message. The hand-over
    // ends this way even after a successful print, which keeps Kelvor's own form from following;
    // the single job expected below checks that.
    EXPECT_THROW(Kelv(), EAbort);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 777"));
    // Accepted: the selection on the 166-column form, not on a billing type's port, then the silent end.
    Seis();
    ui.ExpectPrinterSetup(true);
    EXPECT_THROW(Kelv(), EAbort);
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_FALSE(filas.contains(QStringLiteral("fila_P3")));
    EXPECT_EQ(Job().Paginas.at(0).Colunas, 166);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 777"));
}

// Guards the condition of the hand-over: with the current row on 32011 and only 32016 selected,
// the company of the selected note must not trigger it.
TEST_F(Kelvor, TheHandOverLooksAtTheCurrentRowOnly) {
    // The selected invoice is of company 6, the current row is not: Kelvor's own form.
    Prepara({kNotaGerada2});
    VaiPara(kNotaGerada);
    Run(QStringLiteral("update kaldo_mat.nota_saida set codigo_empresa = 6 where sequencial_nota_saida = 32016"));
    // The invoice that is printed belongs to company 6, so the series is looked up there. Without
    // this row the run would stop at the missing series instead of reaching the port.
    Run(QStringLiteral("insert into kaldo_ven.parametros (codigo_empresa, serie) values (6, '2')"
                       " on conflict (codigo_empresa) do update set serie = '2'"));
    Kelv();
    EXPECT_EQ(filas, QStringList{QStringLiteral("fila_P3")});
    EXPECT_EQ(Job().Paginas.at(0).Colunas, 96);
}

// The species and the order category together choose the billing type: "NS" with 99 gives type 4,
// "NA" with 150 gives type 5, and "NF" with an ordinary category gives type 3.
TEST_F(Kelvor, ThePortFollowsTheBillingTypeAndAMissingOneStopsFirst) {
    Run(QStringLiteral("insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao)"
                       " values (99, 'Serviço'), (150, 'Avulsa') on conflict do nothing"));
    struct Caso {
        const char* especie;
        int categoria;
        const char* fila;
    };
    for (const Caso& c : {Caso{"NS", 99, "fila_P4"}, Caso{"NA", 150, "fila_P5"}, Caso{"NF", 32001, "fila_P3"}}) {
        SCOPED_TRACE(c.fila);
        filas.clear();
        Run(QStringLiteral("update kaldo_mat.nota_saida set especie = '%1', sequencial_categoria_pedido = %2"
                           " where sequencial_nota_saida = 32011").arg(QString::fromLatin1(c.especie)).arg(c.categoria));
        Prepara({kNotaGerada});
        Kelv();
        EXPECT_EQ(filas, QStringList{QString::fromLatin1(c.fila)});
    }
    // The loop has left the note printed and, after its last case, on type 3. Going back to 'G'
    // makes the final check meaningful, and deleting type 3 then removes exactly the port this
    // note needs.
    Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("delete from kaldo_ven.tipo_faturamento where id_tipo_faturamento = 3"));
    enviados.clear();
    Prepara({kNotaGerada});
    ui.ExpectMessage(mtWarning, QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
    EXPECT_THROW(Kelv(), EAbort);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 777"));
}

// Each invoice is completed before the next one starts. When the second fails, the first keeps its
// job and its 'I', while the failing one sends nothing and stays at 'G'. Prepara names 32011
// first, yet the run takes 32016 first.
TEST_F(Kelvor, AMissingSeriesDropsThatInvoicesJobAndKeepsTheEarlierOnes) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set codigo_empresa = 32099 where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = 778 where sequencial_nota_saida = 32016"));
    // Stored order: 32016 (778) is printed and updated, 32011 (company without parameters) stops the run.
    Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = 779 where sequencial_nota_saida = 32011"));
    Prepara({kNotaGerada, kNotaGerada2});
    ui.ExpectMessage(mtWarning, QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                               "Faturamento, para a empresa 32099."));
    EXPECT_THROW(Kelv(), EAbort);
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 778"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 779"));
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Kelvor, TwentyEightAndTwentySevenRowsOnContinuedPages) {
    struct Caso {
        int itens;
        QString ultimaLinhaItem;   // page 3's first item line
    };
    for (const Caso& c : {Caso{28, QStringLiteral("    101")}, Caso{27, QStringLiteral("<nada>")}}) {
        SCOPED_TRACE(c.itens);
        Itens(c.itens);
        Prepara({kNotaGerada});
        Kelv();
        ASSERT_EQ(Job().Paginas.size(), 3u);
        EXPECT_EQ(Em(Job(), 1, 33, 2), QStringLiteral("    101"));   // row 14
        EXPECT_EQ(Em(Job(), 1, 34, 28), QStringLiteral("A TRANSPORTAR....    700,00"));
        EXPECT_EQ(Em(Job(), 1, 56, 2), QStringLiteral("Folha 01 / 03 - Continua..."));
        EXPECT_EQ(Em(Job(), 1, 36, 12), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        EXPECT_EQ(Em(Job(), 2, 20, 10), QStringLiteral("DE TRANSPORTE .....  700,00"));
        EXPECT_EQ(Em(Job(), 2, 33, 2), QStringLiteral("    101"));   // row 27, the 13th of the page
        EXPECT_EQ(Em(Job(), 2, 56, 2), QStringLiteral("Folha 02 / 03 - Continua..."));
        // 27 rows: the rule breaks after the last row, so the third sheet has no rows and no carried total.
        EXPECT_EQ(Em(Job(), 3, 20, 10),
                  c.itens == 28 ? QStringLiteral("DE TRANSPORTE .....  1.350,00") : QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), 3, 21, 2), c.ultimaLinhaItem);
        EXPECT_EQ(Em(Job(), 3, 56, 2), QStringLiteral("Folha 03 / 03"));
        // The authorisation text changes place with the kind of sheet: column 12 on a sheet that
        // continues, column 88 on the last one.
        EXPECT_EQ(Em(Job(), 3, 36, 88), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        EXPECT_EQ(Em(Job(), 3, 62, 144), QStringLiteral("000777"));
        // The run has set the note to 'I'; the next case starts from 'G' again.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
    }
}

TEST_F(Kelvor, AForeignCustomerGetsTheExportBlockAndTheLowerPageNumber) {
    Itens(16);
    Estrangeiro();
    Run(QStringLiteral("update kaldo_ven.pedido set numero_contrato = 'CT-3201', observacao_nota = repeat('x', 146) || 'fim'"
                       " where sequencial_pedido = 32011"));
    Prepara({kNotaGerada});
    Kelv();
    ASSERT_EQ(Job().Paginas.size(), 2u);
    EXPECT_EQ(Em(Job(), 2, 49, 60), QStringLiteral("CT-3201"));
    EXPECT_EQ(Em(Job(), 2, 52, 2), QStringLiteral("fim"));
    EXPECT_EQ(Em(Job(), 2, 58, 2), QStringLiteral("Folha 02 / 02"));
    EXPECT_EQ(Em(Job(), 2, 59, 2), QStringLiteral("A-02012010"));
    EXPECT_TRUE(Comeca(Job(), 2, QStringLiteral("Nat. Op.")).isEmpty());
    EXPECT_TRUE(Comeca(Job(), 2, QStringLiteral("Pauta Fiscal")).isEmpty());
}

TEST_F(Kelvor, TwoSummaryRowsPutTheListPricesFromLine53AndAtMostThreeRows) {
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
                       " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) values"
                       " (32002, 32011, 1, 1, 5102, 200, 7, 14, 'Outra')"));
    Run(QStringLiteral("insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)"
                       " select 5102, 'Venda' where not exists"
                       " (select 1 from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 5102)"));
    Run(QStringLiteral("update kaldo.config_kaldo set tabela_pauta = 32001"));
    // Clears the list first, so that the price of 12,00 inserted next is its only one and the
    // difference of 10,00 can come from nowhere else.
    Run(QStringLiteral("delete from kaldo_ven.item_tabela_preco where sequencial_tabela_preco = 32001"));
    Run(QStringLiteral("insert into kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco,"
                       " sequencial_produto, preco) values (32001, 32001, 32001, 12)"));
    Itens(5);
    Prepara({kNotaGerada});
    Kelv();
    EXPECT_EQ(Em(Job(), 50, 2), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(Job(), 53, 2), QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
    // 5 kg x 12,00 - 50,00 = 10,00 per row; lines 54 to 56 only.
    EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("10,00")), (QStringList{"54:10,00", "55:10,00", "56:10,00"}));
}

TEST_F(Kelvor, ASixthSummaryRowOnLine56LiesUnderTheSheetMark) {
    // Five more CFOPs: the summary rows take lines 51 to 56.
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
                       " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
                       " select 32000 + g, 32011, 1, 1, 5100 + g, 200, 7, 14, 'Outra' from generate_series(2, 6) g"));
    struct Caso {
        int itens;
        QString linha56;
    };
    const Caso casos[] = {
        {5, QStringLiteral("2:   5106|17:200,00|24:Outra                 |56:14,00|66:7,00")},
        // Two sheets: "Folha 02 / 02" is printed after the summary and covers its first columns.
        {15, QStringLiteral("2:Folha 02 / 02|17:200,00|24:Outra                 |56:14,00|66:7,00")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        Itens(c.itens);
        Prepara({kNotaGerada});
        Kelv();
        const int ultima = static_cast<int>(Job().Paginas.size());
        // Fifteen items are one more than the first page holds, which gives the second sheet; five
        // stay on one.
        EXPECT_EQ(ultima, c.itens > 14 ? 2 : 1);
        EXPECT_EQ(Em(Job(), ultima, 50, 2),
                  QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        EXPECT_EQ(Impressa(Job(), ultima, 56), c.linha56);
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
    }
}

TEST_F(Kelvor, TenClassificationsPrintEightInTheGridAndTenOnTheNcmLine) {
    // The letter is chr(65 + g): g = 1 gives "B" and g = 8 gives "I". The code is g padded to
    // eight digits, so an expected entry can be worked out from its row number.
    Run(QStringLiteral("insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
                       " select 32100 + g, chr(65 + g), lpad(g::text, 8, '0') from generate_series(1, 10) g"));
    Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
                       " id_classificacao_fiscal, codigo_unidade_medida)"
                       " select 32100 + g, (200 + g)::text, 'Produto ' || g, 32100 + g, 'KG' from generate_series(1, 10) g"));
    Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in (32001, 32002)"));
    Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                       " sequencial_produto, quantidade, valor_unitario, peso)"
                       " select 32100 + g, 32011, 32100 + g, 1, 10, 1 from generate_series(1, 10) g"));
    Prepara({kNotaGerada});
    Kelv();
    EXPECT_EQ(Em(Job(), 30, 2),
              QStringLiteral("NCM: 00000001 / 00000002 / 00000003 / 00000004 / 00000005 / 00000006 / 00000007 / "
                             "00000008 / 00000009 / 00000010"));
    EXPECT_EQ(Em(Job(), 57, 2), QStringLiteral("B-00000001"));
    // The fourth entry closes the first grid line: columns advance by 16, so it stands at 2 + 3 x
    // 16 = 50. The eighth is right below it.
    EXPECT_EQ(Em(Job(), 57, 50), QStringLiteral("E-00000004"));
    EXPECT_EQ(Em(Job(), 58, 50), QStringLiteral("I-00000008"));
    EXPECT_EQ(Em(Job(), 59, 2), QStringLiteral("<nada>"));
}

// The break stored in the invoice's remark is kept as a line break, and neither half shows a stray
// control character.
TEST_F(Kelvor, ABodyRemarkWithCrLfPrintsOnTwoLines) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Primeira linha' || chr(13) || chr(10) ||"
                       " 'segunda linha' where sequencial_nota_saida = 32011"));
    Prepara({kNotaGerada});
    Kelv();
    // Two products, then the remark's rows from line 22 at column 2.
    EXPECT_EQ(Em(Job(), 22, 2), QStringLiteral("Primeira linha"));
    EXPECT_EQ(Em(Job(), 23, 2), QStringLiteral("segunda linha"));
}

TEST_F(Kelvor, OmbrelixNsNinetyNinePrintsTheThreeLinesAndNoListPrices) {
    Run(QStringLiteral("insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao)"
                       " values (99, 'Serviço') on conflict do nothing"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set especie = 'NS', sequencial_categoria_pedido = 99"
                       " where sequencial_nota_saida = 32011"));
    // The list price is set up although no block is expected: with 12,00 available, its absence
    // further down is due to the kind of invoice and not to an empty list.
    Run(QStringLiteral("update kaldo.config_kaldo set tabela_pauta = 32001"));
    Run(QStringLiteral("delete from kaldo_ven.item_tabela_preco where sequencial_tabela_preco = 32001"));
    Run(QStringLiteral("insert into kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco,"
                       " sequencial_produto, preco) values (32001, 32001, 32001, 12)"));
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("OmbrelixNovaInscricaoEstadual"), QStringLiteral("13.999.001-0"));
    Prepara({kNotaGerada});
    Ombr();
    EXPECT_EQ(filas, QStringList{QStringLiteral("fila_P4")});
    EXPECT_EQ(Em(Job(), 53, 2), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(Job(), 55, 2), QStringLiteral("NOVA INSCRIÇÃO ESTADUAL: 13.999.001-0"));
    EXPECT_EQ(Em(Job(), 56, 2), QStringLiteral("NOVO ENDEREÇO: "));
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("Pauta Fiscal")).isEmpty());
    EXPECT_EQ(Em(Job(), 63, 115).left(7), QStringLiteral("Total: "));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 777"));
    ComparaGolden(QStringLiteral("ombrelix.txt"), Job().Renderizacao());
    Fotografa(*F_Nota_Faturada->RDprint, QStringLiteral("ombrelix"));
}

TEST_F(Kelvor, OmbrelixExportRemarksInSevenLinesOf73) {
    Estrangeiro();
    struct Caso {
        int tamanho;
        QString setima;
    };
    for (const Caso& c : {Caso{500, QString(62, u'x')}, Caso{439, QStringLiteral("x")}}) {
        SCOPED_TRACE(c.tamanho);
        Run(QStringLiteral("update kaldo_ven.pedido set observacao_nota = repeat('x', %1) where sequencial_pedido = 32011")
                .arg(c.tamanho));
        Prepara({kNotaGerada});
        Ombr();
        for (int l = 53; l <= 58; ++l) EXPECT_EQ(Ultimo(Job(), 1, l, 2).size(), 73) << l;
        EXPECT_EQ(Em(Job(), 59, 2), c.setima);
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
    }
}

TEST_F(Kelvor, OmbrelixThirteenRowsFitFourteenContinue) {
    struct Caso {
        int itens;
        size_t paginas;
    };
    for (const Caso c : {Caso{13, 1}, Caso{14, 2}}) {
        SCOPED_TRACE(c.itens);
        Itens(c.itens);
        Prepara({kNotaGerada});
        Ombr();
        ASSERT_EQ(Job().Paginas.size(), c.paginas);
        EXPECT_EQ(Em(Job(), 1, 37, 2), QStringLiteral("    101"));   // row 13 from line 25
        if (c.paginas == 2) {
            EXPECT_EQ(Em(Job(), 1, 52, 2), QStringLiteral("Folha 01 / 02 - Continua..."));
            EXPECT_EQ(Em(Job(), 2, 25, 10), QStringLiteral("DE TRANSPORTE .....  650,00"));
            EXPECT_EQ(Em(Job(), 2, 52, 2), QStringLiteral("Folha 02 / 02"));
            // The order number stands beside the mark of the last sheet. Only the label is
            // compared, because the number belongs to the fixture's order.
            EXPECT_EQ(Em(Job(), 2, 52, 30).left(13), QStringLiteral("Pedido No. - "));
        }
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
    }
}
