// The Kelvor_Quimica layout: a job per invoice behind the print dialog on the
// 66 x 166 form, the stored number and the own block, pages of 15 item rows
// with the placeholder seal row left out, the tax remarks, the due dates of
// domestic customers and the export block.
#include "layouts/outgoing/U_Kelvor_Quimica.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Prints invoices through the Kelvor_Quimica layout and checks the captured job and the rows the
// run writes. SetUp gives company 32001 a series and note 32011 the number 777. A test adjusts the
// data, selects notes with Prepara and calls Imprime, which first registers the answer to the
// printer dialog and then runs the layout. Job() shows the job made last, enviados holds the bytes
// that were really sent, and Situacao shows what was written to the invoice and its order.
class KelvorQuimica : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        Run(QStringLiteral("update kaldo_ven.parametros set serie = '2' where codigo_empresa = 32001"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = 777 where sequencial_nota_saida = 32011"));
        // The body of the fixture's note without its seal and delivery-place rows: the products alone.
        Run(QStringLiteral("update kaldo_ven.romaneio set numero_lacre = null where sequencial_romaneio = 32001"));
        Run(QStringLiteral("update kaldo_ven.pedido set sequencial_local_entrega = null where sequencial_pedido = 32011"));
    }
    // `quantos` product rows of 5 kg at 10,00 (total 50,00 each) on the note.
    void Itens(int nota, int quantos) {
        // As the subquery reaches the lots through the item rows, this has to run before the items
        // themselves are deleted.
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in"
                           " (select id_item_saida_produto from kaldo_ven.item_saida_produto"
                           "  where sequencial_nota_saida = %1)").arg(nota));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = %1").arg(nota));
        // Separate id ranges let both notes be filled in one test: 32501 upwards for 32011 and
        // 32601 upwards for the other. They stay apart up to 100 rows on note 32011.
        const int base = nota == 32011 ? 32500 : 32600;
        // QString::arg fills the lowest-numbered marker first, whatever its place in the text. So
        // %1 gets the note, %2 the row count and %3 the id base, although %3 comes first in the
        // statement.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)"
                           " select %3 + g, %1, 32001, 1, 10, 5 from generate_series(1, %2) g")
                .arg(nota).arg(quantos).arg(base));
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote,"
                           " id_item_saida_produto, peso, lote)"
                           " select %1 + g, %1 + g, 5, 'L' from generate_series(1, %2) g")
                .arg(base).arg(quantos));
    }
    void Imprime(bool aceita = true) {
        // The answer has to be registered before the layout runs, because the dialog opens inside
        // that call.
        ui.ExpectPrinterSetup(aceita);
        Impressao_Nota_Saida_Kelvor_Quimica(&F_Nota_Faturada);
    }
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint->Trabalho(); }
    QString Situacao() {
        // Puts four facts into one string, for example "I 777 2 t": situation, number, series, and
        // whether the order has a print date. PostgreSQL's concat skips nulls, so a missing series
        // leaves a gap instead of turning the whole result null.
        return Um(QStringLiteral("select concat(n.situacao, ' ', n.nota_saida, ' ', n.serie, ' ',"
                                 " p.data_impressao_nota is not null) from kaldo_mat.nota_saida n"
                                 " join kaldo_ven.pedido p on p.sequencial_pedido = n.sequencial_pedido"
                                 " where n.sequencial_nota_saida = 32011"));
    }
};

} // namespace

TEST_F(KelvorQuimica, TheInvoicePrintsItsStoredNumberOnTheWideFormAndRunsTheOwnBlock) {
    ObservacoesETransportadora();
    // The tax remarks of line 36 have a test of their own; this page is without them.
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = null where sequencial_item_grupo_icms = 32001"));
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    Imprime();
    ASSERT_EQ(enviados.size(), 1u);
    ASSERT_EQ(Job().Paginas.size(), 1u);
    const TRDPagina& p = Job().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 66);
    EXPECT_EQ(p.Colunas, 166);
    EXPECT_EQ(Em(Job(), 4, 144), QStringLiteral("000777"));
    // The second copy of the number stands at column 142 on this form, two columns left of the one
    // at the head.
    EXPECT_EQ(Em(Job(), 62, 142), QStringLiteral("000777"));
    EXPECT_EQ(Em(Job(), 4, 108), QStringLiteral("XX"));
    EXPECT_EQ(Em(Job(), 9, 50), QStringLiteral("5.101"));
    EXPECT_EQ(Em(Job(), 12, 105), QStringLiteral("32.101.001/0001-11"));
    // Two product rows from line 20, the body remark at column 3, then the NCM line.
    EXPECT_EQ(Em(Job(), 20, 22), QStringLiteral("Dianteiro bovino resfriado"));
    EXPECT_EQ(Em(Job(), 21, 22), QStringLiteral("Traseiro bovino resfriado"));
    EXPECT_EQ(Em(Job(), 22, 3), QStringLiteral("Entrega no periodo da manha, portaria 2"));
    EXPECT_EQ(Em(Job(), 23, 2), QStringLiteral("NCM: 02012010"));
    EXPECT_EQ(Em(Job(), 57, 3), QStringLiteral("A-02012010"));
    EXPECT_EQ(Em(Job(), 39, 12), QStringLiteral("1.000,00"));
    // The expected order number is read from the form's own query, so the check does not depend on
    // how the fixture numbers its orders.
    EXPECT_EQ(Em(Job(), 50, 30), QStringLiteral("Pedido No. - ") + n->Q_Nota_Fiscal->FieldByName(QStringLiteral("numero_pedido"))->AsString());
    EXPECT_EQ(Em(Job(), 61, 31).left(9), QStringLiteral("Cliente: "));
    // The number and the titles stay; situation, series and the order's print date are written.
    EXPECT_EQ(Situacao(), QStringLiteral("I 777 2 t"));
    EXPECT_EQ(Titulos(), (QStringList{"900-1", "900-2"}));
    EXPECT_FALSE(db->InTransaction());
    ComparaGolden(QStringLiteral("kelvor_quimica.txt"), Job().Renderizacao());
    Fotografa(*n->RDprint, QStringLiteral("kelvor-quimica"));
}

// A refusal simply returns: no exception reaches the caller, nothing is sent and the note stays at
// 'G'.
TEST_F(KelvorQuimica, ARefusedDialogPrintsAndWritesNothing) {
    Prepara({kNotaGerada});
    Imprime(false);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 777"));
}

TEST_F(KelvorQuimica, FifteenRowsFitOnePageSixteenContinue) {
    struct Caso {
        int itens;
        size_t paginas;
        bool duasDatas = false;   // the later title linked first: both due dates print
    };
    for (const Caso c : {Caso{15, 1}, Caso{16, 2}, Caso{16, 2, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.itens).arg(c.duasDatas).toStdString());
        enviados.clear();
        Itens(kNotaGerada, c.itens);
        if (c.duasDatas) {
            Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_nota_saida = 32011"));
            Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                               " sequencial_nota_saida, sequencial_pedido, titulo_adiantamento)"
                               " values (32002, 32011, 32011, 0), (32001, 32011, 32011, 0)"));
        }
        Prepara({kNotaGerada});
        Imprime();
        ASSERT_EQ(Job().Paginas.size(), c.paginas);
        EXPECT_EQ(Em(Job(), 1, 34, 6), QStringLiteral("    101"));
        if (c.paginas == 1) {
            EXPECT_EQ(Em(Job(), 1, 56, 45), QStringLiteral("<nada>"));
            EXPECT_EQ(Em(Job(), 1, 35, 2), QStringLiteral("NCM: 02012010"));
            // A single sheet has no carried totals or sheet marks, so the checks below do not
            // apply to it.
            continue;
        }
        // 15 x 50,00 = 750,00 is carried to the next sheet.
        EXPECT_EQ(Em(Job(), 1, 35, 28), QStringLiteral("A TRANSPORTAR....    750,00"));
        EXPECT_EQ(Em(Job(), 1, 56, 3), QStringLiteral("Folha 01 / 02 - Continua..."));
        // A sheet that continues shows asterisks in place of the amount; the amount itself appears
        // on the last sheet. It is 1.000,00 there although the 16 rows add up to 800,00, so it is
        // not a sum of the printed rows.
        EXPECT_EQ(Em(Job(), 1, 39, 12), QStringLiteral("******"));
        EXPECT_EQ(Em(Job(), 1, 62, 142), QStringLiteral("000777"));
        EXPECT_EQ(Em(Job(), 2, 4, 144), QStringLiteral("000777"));
        EXPECT_EQ(Em(Job(), 2, 20, 10), QStringLiteral("DE TRANSPORTE .....  750,00"));
        EXPECT_EQ(Em(Job(), 2, 21, 6), QStringLiteral("    101"));
        EXPECT_EQ(Em(Job(), 2, 56, 45), QStringLiteral("Folha 02 / 02"));
        EXPECT_EQ(Em(Job(), 2, 39, 12), QStringLiteral("1.000,00"));
        // The sheet mark is printed last: the due dates running past column 44 lie under it.
        EXPECT_EQ(Impressa(Job(), 2, 56),
                  c.duasDatas ? QStringLiteral("5:Data Vencimento:  / 02/04/2026 / 30/04/2|45:Folha 02 / 02")
                              : QStringLiteral("5:Data Vencimento: 02/04/2026|45:Folha 02 / 02"));
    }
}

// Sheets are counted per invoice: both jobs run from 01 / 02 to 02 / 02 instead of one job
// counting to 04. A single accepted dialog is registered for the pair.
TEST_F(KelvorQuimica, TwoInvoicesOfTwoPagesAreTwoJobs) {
    Itens(kNotaGerada, 16);
    Itens(kNotaGerada2, 16);
    Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = 778 where sequencial_nota_saida = 32016"));
    Prepara({kNotaGerada, kNotaGerada2});
    Imprime();
    ASSERT_EQ(enviados.size(), 2u);
    for (const QByteArray& b : enviados) {
        EXPECT_TRUE(b.contains("Folha 01 / 02 - Continua...")) << b.toStdString();
        EXPECT_TRUE(b.contains("Folha 02 / 02"));
    }
    // Job() holds only the last invoice, 778. The first one can be checked through its bytes in
    // enviados alone.
    EXPECT_EQ(Em(Job(), 1, 4, 144), QStringLiteral("000778"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 777"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 778"));
}

TEST_F(KelvorQuimica, ThePlaceholderSealRowIsLeftOutARealSealPrints) {
    struct Caso {
        const char* lacre;
        QString linha22;
    };
    for (const Caso& c : {Caso{".", QStringLiteral("NCM: 02012010")},
                          Caso{"55123", QStringLiteral("NUMERO DO LACRE..........:  55123")}}) {
        SCOPED_TRACE(c.lacre);
        Run(QStringLiteral("update kaldo_ven.romaneio set numero_lacre = '%1' where sequencial_romaneio = 32001")
                .arg(QString::fromLatin1(c.lacre)));
        Prepara({kNotaGerada});
        Imprime();
        EXPECT_EQ(Em(Job(), 22, c.linha22 == QStringLiteral("NCM: 02012010") ? 2 : 12), c.linha22);
    }
    // Fifteen products and the placeholder: one page.
    Run(QStringLiteral("update kaldo_ven.romaneio set numero_lacre = '.' where sequencial_romaneio = 32001"));
    // This is the page limit with the placeholder present: counted as a row it would be the
    // sixteenth and would force a second sheet.
    Itens(kNotaGerada, 15);
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Job().Paginas.size(), 1u);
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("NUMERO DO LACRE")).isEmpty());
}

TEST_F(KelvorQuimica, DueDatesByTheFirstGroupsRowNumber) {
    struct Caso {
        const char* nome;
        const char* relacionamentos;   // the titles' record order; "" for none
        QString texto;
    };
    // Both titles exist in the first two cases and only their link order differs. Linked in due
    // order, just the first date is printed. With the later title first, an empty place comes
    // first and both dates follow in ascending order. Without titles the label remains alone.
    const Caso casos[] = {
        {"in due order", "(32001, 32011, 32011, 0), (32002, 32011, 32011, 0)", QStringLiteral("Data Vencimento: 02/04/2026")},
        {"later first", "(32002, 32011, 32011, 0), (32001, 32011, 32011, 0)",
         QStringLiteral("Data Vencimento:  / 02/04/2026 / 30/04/2026")},
        {"no titles", "", QStringLiteral("Data Vencimento: ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_nota_saida = 32011"));
        // An empty list skips the insert, since "values" with nothing behind it is not valid SQL.
        if (*c.relacionamentos)
            Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                               " sequencial_nota_saida, sequencial_pedido, titulo_adiantamento) values %1")
                    .arg(QString::fromLatin1(c.relacionamentos)));
        Prepara({kNotaGerada});
        Imprime();
        EXPECT_EQ(Em(Job(), 56, 5), c.texto);
    }
}

TEST_F(KelvorQuimica, TaxRemarksFollowTheDecreesRegimeInLinesOf150) {
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 32001 where sequencial_produto = 32001"));
    Run(QStringLiteral("update kaldo_ven.pedido set sequencial_categoria_pedido = 32001 where sequencial_pedido = 32011"));
    // The remarks below take their destination from this state's row. If it were absent, their
    // select would return nothing and no remark would be stored. The coalesce keeps a region that
    // is already set and fills only a null one.
    Run(QStringLiteral("insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('MT', 3)"
                       " on conflict (uf) do update set codigo_regiao_uf = coalesce(kaldo_mat.estado.codigo_regiao_uf, 3)"));
    Run(QStringLiteral("delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms between 32000 and 32999"));
    // The first remark is stored for regime 0 and the second for regime 1. The five B's behind 150
    // A's would show up if the text were not cut.
    Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                       " sequencial_categoria_pedido, destino, observacao, regime_ricms_decreto_49113)"
                       " select 32001, 32001, 32001, e.codigo_regiao_uf, repeat('A', 150) || repeat('B', 5), 0"
                       "   from kaldo_mat.estado e where e.uf = 'MT'"
                       " union all select 32002, 32001, 32001, e.codigo_regiao_uf, 'So no regime', 1"
                       "   from kaldo_mat.estado e where e.uf = 'MT'"));
    // The remark stored with 0 prints for both kinds of customer, while the one stored with 1
    // needs a customer who is under the regime.
    for (int regime : {0, 1}) {
        SCOPED_TRACE(regime);
        Run(QStringLiteral("update kaldo_fin.cliente set regime_ricms_decreto_49113 = %1 where codigo_cliente = 32001")
                .arg(regime));
        Prepara({kNotaGerada});
        Imprime();
        // The remark of the group is cut to 150 by its statement, so one line.
        const QStringList a = Comeca(Job(), 1, QStringLiteral("AAAA"));
        // Comeca returns each match as line:text, so this one comparison fixes the line, the full
        // width and the absence of a second copy.
        EXPECT_EQ(a, (QStringList{QStringLiteral("36:") + QString(150, u'A')}));
        EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("So no regime")).size(), regime == 1 ? 1 : 0);
    }
}

TEST_F(KelvorQuimica, TheOrderBodyRemarkFromLine37) {
    // In this remark, which belongs to the order, the CR LF pair becomes a single space and the
    // text stays on one line.
    Run(QStringLiteral("update kaldo_ven.pedido set observacao_corpo_nota = 'Carga com lacre' || chr(13) || chr(10) ||"
                       " 'conferida' where sequencial_pedido = 32011"));
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Em(Job(), 37, 3), QStringLiteral("Carga com lacre conferida"));
}

TEST_F(KelvorQuimica, AnExportCustomerGetsTheContractTheRemarkAndTheRate) {
    Run(QStringLiteral("update kaldo_fin.cliente set uf = null, tipo_pessoa = 'E' where codigo_cliente = 32001"));
    Run(QStringLiteral("update kaldo_ven.pedido set numero_contrato = 'CT-3201', observacao_nota = repeat('x', 73) || 'fim'"
                       " where sequencial_pedido = 32011"));
    // The rows go in from the currency down to the order item, so a row exists before another
    // refers to it. Together they lead from order 32011 through its container and invoice to the
    // sales order's currency, whose name and rate are printed. The container's two adjacent
    // literals form one statement.
    for (const char* l : {
             // The duplicata tests of the same company keep index 32001.
             "delete from kaldo_fin.indice where codigo_indice = 32901",
             "insert into kaldo_fin.indice (codigo_indice, descricao) values (32901, 'DOLAR')",
             "insert into kaldo_ven.ordem_venda (id_ordem_venda, codigo_moeda) values (32001, 32901)",
             "insert into kaldo_ven.invoice (id_invoice, id_ordem_venda) values (32001, 32001)",
             "insert into kaldo_ven.container (id_container, sequencial_pedido, id_invoice, valor_taxa_cambio)"
             " values (32001, 32011, 32001, 5.4321)",
             "insert into kaldo_ven.container_produto (sequencial_item_pedido, id_container) values (32001, 32001)",
         })
        Run(QString::fromLatin1(l));
    Prepara({kNotaGerada});
    Imprime();
    // An export customer gets an all-zero registration number and "ISENTO" in place of the
    // domestic data.
    EXPECT_EQ(Em(Job(), 12, 105), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(Job(), 16, 106), QStringLiteral("ISENTO"));
    EXPECT_EQ(Em(Job(), 50, 60), QStringLiteral("CT-3201"));
    EXPECT_EQ(Em(Job(), 51, 2), QString(73, u'x'));
    EXPECT_EQ(Em(Job(), 52, 2), QStringLiteral("fim"));
    EXPECT_EQ(Em(Job(), 53, 2), QStringLiteral("COTACAO DOLAR R$5,432"));
    EXPECT_EQ(Em(Job(), 56, 5), QStringLiteral("<nada>"));
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("Nat. Op.")).isEmpty());
}

TEST_F(KelvorQuimica, TheSummaryAndTheFiscalListPrices) {
    // List 32001 prices the product at 12,00 against the invoiced 10,00.
    Run(QStringLiteral("update kaldo.config_kaldo set tabela_pauta = 32001"));
    Run(QStringLiteral("delete from kaldo_ven.item_tabela_preco where sequencial_tabela_preco = 32001"));
    Run(QStringLiteral("insert into kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco,"
                       " sequencial_produto, preco) values (32001, 32001, 32001, 12), (32002, 32001, 32002, 15)"));
    // The company is taken from the database session through get_empresa(), not from the note's
    // company 32001.
    Run(QStringLiteral("update kaldo_ven.parametros set percentual_base = 0 where codigo_empresa = kaldo_pkg_kaldo.get_empresa()"));
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Em(Job(), 51, 3), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    EXPECT_EQ(Em(Job(), 52, 2), QStringLiteral("   5101"));
    // One summary row: the block from 53; 50 kg x 12,00 - 500,00 = 100,00, no reduction row: ICMS 0,00.
    EXPECT_EQ(Em(Job(), 53, 2), QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
    EXPECT_EQ(Em(Job(), 54, 16), QStringLiteral("    101"));
    EXPECT_EQ(Em(Job(), 54, 34), QStringLiteral("100,00"));
    EXPECT_EQ(Em(Job(), 54, 43), QStringLiteral("0,00"));
    // Product 102's list price is not above its invoiced price.
    EXPECT_EQ(Em(Job(), 55, 16), QStringLiteral("<nada>"));
}

TEST_F(KelvorQuimica, AMissingSeriesStopsAfterPrintingAndBeforeTheUpdate) {
    Run(QStringLiteral("update kaldo_ven.parametros set serie = null where codigo_empresa = 32001"));
    Prepara({kNotaGerada});
    // Both expectations are registered before the run and in the order they occur: the dialog is
    // accepted first, and the missing series is reported later.
    ui.ExpectPrinterSetup(true);
    ui.ExpectMessage(mtWarning, QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                               "Faturamento, para a empresa 32001."));
    EXPECT_THROW(Impressao_Nota_Saida_Kelvor_Quimica(&F_Nota_Faturada), EAbort);
    // Nothing reaches the sink although the dialog was accepted. The note stays at 'G' and the
    // transaction is closed, so the invoice can be run again once the series is filled in.
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 777"));
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(KelvorQuimica, APreviewStillRunsTheOwnBlock) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    // Prepara has to come first, since it returns the form whose RDprint carries this option.
    n->RDprint->OpcoesPreview.Preview = true;
    ui.ExpectPrinterSetup(true);
    // The preview is modal and would hold the run, so the handler closes it with its own button
    // and does not print from it.
    ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) { ui.robot.Click(p.B_Fechar); });
    Impressao_Nota_Saida_Kelvor_Quimica(&F_Nota_Faturada);
    EXPECT_TRUE(enviados.empty());
    // The result equals that of a real print: the situation, the series and the order's print date
    // are written even though no bytes were sent.
    EXPECT_EQ(Situacao(), QStringLiteral("I 777 2 t"));
}
