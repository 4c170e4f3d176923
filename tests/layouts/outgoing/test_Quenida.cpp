// The Quenida layout: one job of the screen's RDprint behind the print
// dialog, its page model as a golden rendering and its printer bytes, the
// item count moving the discount block and the remarks, the ICMS summary, the
// company-60 line, the write-back in preview and the reprint in mode 0.
#include "layouts/outgoing/U_Quenida.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/ui/Buttons.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Fixture for the Quenida layout. The tests change rows in the database first, then open the form
// through Prepara, then call Imprime, and read the result back through Job and the inherited
// helpers. Em takes a page counted from 1, a line and a column, whereas Paginas is indexed from 0.
class Quenida : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        // The base SetUp runs first, and this setting is added on top of it for all the tests
        // here. The inner quotes are part of the configured value.
        Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'METODO_C'"));
    }
    // Replaces the items of an invoice with the given number of identical ones, each with quantity
    // 1, unit price 10 and weight 5. The layout totals them at 50 apiece, which the discount test
    // relies on. The ids start at 32501 whatever the invoice, so filling two invoices in one test
    // would give both the same ids.
    void Itens(int nota, int quantos) {
        // The lots go before the items because the subquery finds them through the item rows,
        // which the next statement deletes.
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in"
                           " (select id_item_saida_produto from kaldo_ven.item_saida_produto"
                           "  where sequencial_nota_saida = %1)").arg(nota));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = %1").arg(nota));
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)"
                           " select 32500 + g, %1, 32001, 1, 10, 5 from generate_series(1, %2) g").arg(nota).arg(quantos));
    }
    // Takes the text of an SQL SET list and puts it into the statement unescaped. The update
    // covers the companies in the 32000 range and also the session's current company, so the
    // values hold whichever of them the form reads.
    void Parametros(const QString& atribuicoes) {
        Run(QStringLiteral("update kaldo_ven.parametros set %1 where codigo_empresa between 32000 and 32999"
                           " or codigo_empresa = kaldo_pkg_kaldo.get_empresa()").arg(atribuicoes));
    }
    // The printer dialog has to be expected before the layout is called, since the call itself
    // brings it up. The layout receives the address of the global form pointer, so Prepara must
    // have run before.
    void Imprime() {
        ui.ExpectPrinterSetup(true);
        Impressao_Nota_Saida_Quenida(&F_Nota_Faturada);
    }
    // Puts invoice 32011 back to state 'G' with number 900, so that a test can print it as a new
    // invoice more than once. Without this, a further run would find it in state 'I' and be a
    // reprint.
    void Novamente() {
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 900 where sequencial_nota_saida = 32011"));
    }
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint->Trabalho(); }
};

// Nothing, or an empty text, at a place of the first page.
bool Vazio(const QString& x) { return x.isEmpty() || x == QLatin1String("<nada>"); }

} // namespace

TEST_F(Quenida, TheInvoiceTakesTheNextNumberPrintsItsPageAndIsWrittenBack) {
    ObservacoesETransportadora();
    // Under METODO_C the customer block comes from the entity; the document
    // from the customer, digits only.
    EntidadeDoCliente();
    Run(QStringLiteral("update kaldo_fin.cliente set cgc = '32.101.001/0001-11' where codigo_cliente = 32001"));
    Parametros(QStringLiteral("utiliza_selo_fiscal = 1, imprime_tipo_nota = 1"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set selo_fiscal = 'SF-3901' where sequencial_nota_saida = 32011"));
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    // Closing and reopening the query makes the form read the parameters row again with the values
    // set above.
    n->Q_Parametros->Close();
    n->Q_Parametros->Open();
    Imprime();
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2"}));
    EXPECT_FALSE(db->InTransaction());
    // An assertion and not an expectation, because the checks below read the page of the job that
    // was sent.
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_FALSE(n->Q_Imprime_Nota->Active());
    ComparaGolden(QStringLiteral("quenida.txt"), Job().Renderizacao());
    const TRDPagina& p = Job().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 72);
    EXPECT_EQ(p.Colunas, 170);
    EXPECT_EQ(Em(Job(), 1, 7, 148), QStringLiteral("000906"));
    EXPECT_EQ(Em(Job(), 1, 68, 107), QStringLiteral("000906"));
    EXPECT_EQ(Em(Job(), 1, 8, 105), QStringLiteral("XX"));
    EXPECT_EQ(Em(Job(), 1, 17, 115), QStringLiteral("32.101.001/0001-11"));
    Fotografa(*n->RDprint, QStringLiteral("quenida"));
}

TEST_F(Quenida, TheItemCountPlacesTheDiscountBlockAndTheRemarks) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Entrega agendada' where sequencial_nota_saida = 32011"));
    struct Caso {
        int itens;
        double desconto;
        int bloco;        // the SUBTOTAL line; 0: none
        int observacoes;  // the body remark's line
    };
    for (const Caso& c : {Caso{8, 10, 35, 39}, Caso{9, 0, 0, 39}, Caso{10, 0, 0, 38}, Caso{10, 10, 38, 41},
                          Caso{12, 10, 36, 39}, Caso{13, 10, 37, 41}}) {
        SCOPED_TRACE(QStringLiteral("%1 itens, desconto %2").arg(c.itens).arg(c.desconto).toStdString());
        Itens(kNotaGerada, c.itens);
        Run(QStringLiteral("update kaldo_ven.pedido set desconto_promocional = %1 where sequencial_pedido = 32011").arg(c.desconto));
        // The previous pass left the invoice printed, so it is reset before the form is prepared
        // again.
        Novamente();
        Prepara({kNotaGerada});
        Imprime();
        // Every item prints, also where the discount block writes.
        EXPECT_NE(Em(Job(), 1, 27 + c.itens, 5), QStringLiteral("<nada>"));
        // The line after the last item must be empty at the item column, which proves that no
        // extra item was printed.
        EXPECT_EQ(Em(Job(), 1, 28 + c.itens, 5), QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), 1, c.observacoes, 9), QStringLiteral("Entrega agendada"));
        if (c.bloco == 0) {
            EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("SUBTOTAL")).isEmpty());
            continue;
        }
        // With 8 items the subtotal is 400,00 and the 10% discount 40,00. The largest case gives
        // 650,00, so this plain formatting never needs a thousands separator.
        const QString subtotal = QString::number(c.itens * 50) + QStringLiteral(",00");
        // Block lines can coincide with item lines, so these checks go through Ultimo instead of
        // Em.
        EXPECT_EQ(Ultimo(Job(), 1, c.bloco, 121), QStringLiteral("SUBTOTAL.........: "));
        EXPECT_EQ(Ultimo(Job(), 1, c.bloco, 147).trimmed(), subtotal);
        EXPECT_EQ(Ultimo(Job(), 1, c.bloco + 1, 121), QStringLiteral("DESCONTO (10,00%) :"));
        EXPECT_EQ(Ultimo(Job(), 1, c.bloco + 1, 147).trimmed(), QString::number(c.itens * 5) + QStringLiteral(",00"));
        EXPECT_EQ(Ultimo(Job(), 1, c.bloco + 3, 121), QStringLiteral("VALOR TOTAL......: "));
    }
}

TEST_F(Quenida, AnEntityAbroadLeavesTheStateAndTheDocumentEmpty) {
    EntidadeDoCliente();
    // State 'EX' marks the entity as foreign. The name and the city still print, while the state
    // and the document places stay blank.
    Run(QStringLiteral("update kaldo_ven.entidade set uf = 'EX', cidade = 'Montevideo' where id_entidade = 32001"));
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Em(Job(), 1, 17, 5), QStringLiteral("3201 - Açougue Trinta e Dois"));
    EXPECT_EQ(Em(Job(), 1, 21, 5), QStringLiteral("Montevideo"));
    EXPECT_TRUE(Vazio(Em(Job(), 1, 21, 98))) << Em(Job(), 1, 21, 98).toStdString();
    EXPECT_TRUE(Vazio(Em(Job(), 1, 17, 115))) << Em(Job(), 1, 17, 115).toStdString();
}

TEST_F(Quenida, TwoSummaryRowsCloseAtLineSixty) {
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
                       " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) values"
                       " (32002, 32011, 1, 1, 5101, 200, 7, 14, 'Segunda')"));
    Parametros(QStringLiteral("percentual_base = 0, imprime_frete_nota = 0"));
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Em(Job(), 1, 57, 10), QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
    EXPECT_EQ(Em(Job(), 1, 58, 10), QStringLiteral("   5101"));
    // The trailing blanks belong to the printed text, and the comparison is exact.
    EXPECT_EQ(Em(Job(), 1, 58, 32), QStringLiteral("Base reduzida         "));
    EXPECT_EQ(Em(Job(), 1, 59, 74), QStringLiteral("7,00"));
    EXPECT_EQ(Em(Job(), 1, 60, 10), QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
    EXPECT_EQ(Em(Job(), 1, 61, 10), QStringLiteral("Pedido No. - ") + Um(QStringLiteral(
        "select numero_pedido from kaldo_ven.pedido where sequencial_pedido = 32011")));
}

TEST_F(Quenida, TheFreightServiceLinesWithABasePercentage) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set frete = 100, aliquota_frete = 12 where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("update kaldo_fis.empresa set uf = 'SP' where codigo_empresa = 32001"));
    Parametros(QStringLiteral("percentual_base = 20, imprime_frete_nota = 1"));
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Em(Job(), 1, 57, 10), QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
    EXPECT_EQ(Em(Job(), 1, 58, 10), QStringLiteral("VALOR DA PRESTACAO R$              100,00"));
    EXPECT_EQ(Em(Job(), 1, 59, 10), QStringLiteral("BASE DE CALCULO    R$               20,00"));
    EXPECT_EQ(Em(Job(), 1, 60, 10), QStringLiteral("ICMS A SER RETIDO  R$                2,40"));
    EXPECT_TRUE(Em(Job(), 1, 61, 10).startsWith(QStringLiteral("RESPONSAVEL PELO ICMS - ")));
    EXPECT_TRUE(Em(Job(), 1, 62, 10).startsWith(QStringLiteral("FAVOR DEVOLVER")));
}

TEST_F(Quenida, CompanySixtyRepeatsTheOrderAtLineSixtyNine) {
    Run(QStringLiteral("insert into kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, uf)"
                       " values (60, 'Empresa Sessenta', 'FRIG', 55, 'MT') on conflict (codigo_empresa) do nothing"));
    // The sequence is forced to 70 even when the row already exists, because the test expects the
    // invoice to take 71.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (60, 70)"
                       " on conflict (codigo_empresa) do update set sequencia_nota = 70"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set codigo_empresa = 60 where sequencial_nota_saida = 32011"));
    Prepara({kNotaGerada});
    Imprime();
    const QString pedido = Um(QStringLiteral("select numero_pedido from kaldo_ven.pedido where sequencial_pedido = 32011"));
    EXPECT_EQ(Em(Job(), 1, 69, 115), QStringLiteral("Pedido No. - ") + pedido);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 71"));
}

TEST_F(Quenida, APreviewWritesBackAndAModeZeroReprintWritesNothing) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    n->RDprint->OpcoesPreview.Preview = true;
    ui.ExpectPrinterSetup(true);
    // The preview is modal, so the click that closes it must be registered before the layout is
    // called.
    ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) { ui.robot.Click(p.B_Fechar); });
    Impressao_Nota_Saida_Quenida(&F_Nota_Faturada);
    n->RDprint->OpcoesPreview.Preview = false;
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    // The preview has taken the number and written the invoice back although nothing went to the
    // printer.
    EXPECT_TRUE(enviados.empty());

    // There is no reset here on purpose: the invoice is still in state 'I' with number 906, so
    // this run must keep the number, the sequence and the titles as they are.
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Em(Job(), 1, 7, 148), QStringLiteral("000906"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2"}));
    EXPECT_EQ(enviados.size(), 1u);
}

TEST_F(Quenida, ATwoInvoiceRunAsPrinterBytes) {
    ObservacoesETransportadora();
    Prepara({kNotaGerada, kNotaGerada2});
    Imprime();
    ASSERT_EQ(enviados.size(), 1u);
    // Both invoices share one job, a page for each, and the second takes the next number, 907.
    EXPECT_EQ(Job().Paginas.size(), 2u);
    EXPECT_EQ(Em(Job(), 2, 7, 148), QStringLiteral("000907"));
    ComparaGoldenBytes(QStringLiteral("quenida_duas_notas.escp"), enviados.at(0));
}

TEST_F(Quenida, TheScreensPrintReachesItThroughTheConfiguredName) {
    // This test never calls the layout function itself; it reaches it through the configured name
    // and a click on the form's print button.
    TF_Nota_Faturada* n = AbrePelaTela(QStringLiteral("ex_impressao_nota_saida_quenida"));
    ui.ExpectPrinterSetup(true);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Em(Job(), 1, 7, 148), QStringLiteral("000906"));
}
