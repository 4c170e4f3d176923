// The Mirastelon layout: one job per note after the print dialog, the stored
// number, 17 body rows a page with the carried total, the foot in asterisks
// and the sheet line, the customer without state, the classification list and
// the write-back of the situation and series.
#include "layouts/outgoing/U_Mirastelon.h"
#include "platform/print/RDprint.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"


using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class Mirastelon : public LeiauteNota {
protected:
    // The component holds the job of the last note printed. The bytes of earlier notes in the same
    // run are found only in enviados.
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint->Trabalho(); }
    // Note 32016 (one product and the seal line) with `n` discount rows.
    void Descontos(int n) {
        // Deleting first lets a test call this again with another count. The new keys run from
        // 32601 to 32600 + n, and the body then has n + 2 rows.
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida = 32016"));
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto,"
                           " sequencial_nota_saida, tipo, percentual, valor) select 32600 + g, 32016, 'DC', 1, -1"
                           " from generate_series(1, %1) g").arg(n));
    }
    // One dialog is expected however many notes are given, since the layout asks once per run and
    // not once per note.
    void Imprime(std::initializer_list<int> notas) {
        Prepara(notas);
        ui.ExpectPrinterSetup(true);
        Impressao_Nota_Saida_Mirastelon(&F_Nota_Faturada);
    }
};

} // namespace

TEST_F(Mirastelon, TheNotePrintsItsStoredNumberAndIsMarkedPrinted) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    ui.ExpectPrinterSetup(true);
    Impressao_Nota_Saida_Mirastelon(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 900"));
    EXPECT_EQ(Um(QStringLiteral("select serie from kaldo_mat.nota_saida where sequencial_nota_saida = 32011")),
              QStringLiteral("1"));
    EXPECT_NE(Um(QStringLiteral("select data_impressao_nota from kaldo_ven.pedido where sequencial_pedido = 32011")),
              QString());
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    EXPECT_EQ(Titulos(), (QStringList{"900-1", "900-2"}));
    // The write-back must be finished when the call returns, with no transaction left open on the
    // connection.
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(enviados.size(), 1u);
    ComparaGolden(QStringLiteral("mirastelon.txt"), Job().Renderizacao());
    const TRDPagina& p = Job().Paginas.at(0);
    // 66 lines at six per inch make a sheet of 11 inches; the 160 columns fit because the page's
    // base pitch is 20 characters per inch.
    EXPECT_EQ(p.Linhas, 66);
    EXPECT_EQ(p.Colunas, 160);
    EXPECT_EQ(p.LPP, Seis);
    EXPECT_EQ(p.Padrao, S20cpp);
    Fotografa(*n->RDprint, QStringLiteral("mirastelon"));
}

TEST_F(Mirastelon, SeventeenRowsTakeOnePageEighteenCarryToASecondSheet) {
    // 17 rows: one page, neither carry nor sheet lines.
    Descontos(15);
    Imprime({kNotaGerada2});
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("A TRANSPORTAR")).isEmpty());
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("Folha")).isEmpty());
    EXPECT_NE(Em(Job(), 1, 35, 14), QStringLiteral("<nada>"));
    // 18 rows: 17 on the first page, the carry on line 36, sheet 01 of 02.
    Descontos(16);
    // The first print left the note at I; this puts it back to G for the second.
    Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32016"));
    Imprime({kNotaGerada2});
    ASSERT_EQ(Job().Paginas.size(), 2u);
    // 40,00 of the product and its 16 discounts of -1 on the first page, the seal line on the second.
    EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("A TRANSPORTAR")), QStringList{"36:A TRANSPORTAR....    24,00"});
    EXPECT_EQ(Em(Job(), 1, 59, 2), QStringLiteral("Folha 01 / 02 - Continua..."));
    // A sheet that continues has asterisks in place of the totals. The amount appears on the last
    // sheet only, checked below at the same position.
    EXPECT_EQ(Em(Job(), 1, 42, 12), QStringLiteral("******"));
    EXPECT_EQ(Em(Job(), 1, 39, 12), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
    EXPECT_EQ(Em(Job(), 1, 11, 146), QStringLiteral("05/03/2026"));
    // The second page: the heading again, the brought-forward line on 19, the 18th row on 20.
    EXPECT_EQ(Em(Job(), 2, 11, 148), QStringLiteral("05/03/2026"));
    EXPECT_EQ(Em(Job(), 2, 19, 10), QStringLiteral("DE TRANSPORTE .....  24,00"));
    EXPECT_NE(Em(Job(), 2, 20, 14), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 2, 21, 14), QStringLiteral("<nada>"));
    // Comeca returns the line number, a colon and the text. Only the end is compared, so the line
    // this sheet mark stands on is left open, while a trailing "Continua" would fail.
    EXPECT_EQ(Comeca(Job(), 2, QStringLiteral("Folha")).size(), 1);
    EXPECT_TRUE(Comeca(Job(), 2, QStringLiteral("Folha"))[0].endsWith(QStringLiteral(":Folha 02 / 02")));
    EXPECT_EQ(Em(Job(), 2, 42, 12), QStringLiteral("1.000,00"));
    EXPECT_EQ(Em(Job(), 2, 63, 144), QStringLiteral("000905"));
}

TEST_F(Mirastelon, ACarriedTotalOfZeroWaitsForTheRowAfterTheFirstWithAValue) {
    // The product and 16 discounts at 0 fill the first page; 24 discounts of 1 follow.
    Descontos(40);
    // The keys start at 32601, so those up to 32616 are the first 16 discounts. With the product
    // they make the 17 rows of page 1.
    Run(QStringLiteral("update kaldo_mat.nota_saida_desconto set valor = case when id_nota_saida_desconto <= 32616"
                       " then 0 else 1 end where sequencial_nota_saida = 32016"));
    // The product must be worth nothing as well, otherwise 40,00 would be carried.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set valor_unitario = 0 where sequencial_nota_saida = 32016"));
    Imprime({kNotaGerada2});
    ASSERT_EQ(Job().Paginas.size(), 3u);
    EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("A TRANSPORTAR")), QStringList{"36:A TRANSPORTAR....    0,00"});
    // The 18th row opens page 2 without it; from then on a page holds 16 rows.
    EXPECT_NE(Em(Job(), 2, 19, 14), QStringLiteral("<nada>"));
    EXPECT_EQ(Comeca(Job(), 2, QStringLiteral("DE TRANSPORTE")), QStringList{"20:DE TRANSPORTE .....  1,00"});
    EXPECT_NE(Em(Job(), 2, 35, 14), QStringLiteral("<nada>"));
    EXPECT_EQ(Comeca(Job(), 2, QStringLiteral("A TRANSPORTAR")), QStringList{"36:A TRANSPORTAR....    16,00"});
    EXPECT_EQ(Comeca(Job(), 3, QStringLiteral("DE TRANSPORTE")), QStringList{"19:DE TRANSPORTE .....  16,00"});
    EXPECT_TRUE(Comeca(Job(), 3, QStringLiteral("Folha"))[0].endsWith(QStringLiteral(":Folha 03 / 03")));
}

TEST_F(Mirastelon, EachNoteIsItsOwnJobAndNumbersItsSheetsFromOne) {
    Descontos(16);
    // These keys start at 32701 to stay clear of the ones Descontos has just used for the other
    // note.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto,"
                       " sequencial_nota_saida, tipo, percentual, valor) select 32700 + g, 32011, 'DC', 1, -1"
                       " from generate_series(1, 14) g"));   // 6 rows and 14: 20
    Imprime({kNotaGerada, kNotaGerada2});
    ASSERT_EQ(enviados.size(), 2u);
    // The first note is checked in its raw bytes, because Job() already holds the second. Both
    // notes need two sheets, so a sheet counter that was not reset would show in the second job.
    EXPECT_TRUE(enviados[0].contains("Folha 01 / 02 - Continua..."));
    EXPECT_TRUE(enviados[0].contains("000900"));
    ASSERT_EQ(Job().Paginas.size(), 2u);
    EXPECT_EQ(Em(Job(), 1, 59, 2), QStringLiteral("Folha 01 / 02 - Continua..."));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 900"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 905"));
}

TEST_F(Mirastelon, ARemarkOfThreeLinesTakesThreeRows) {
    Descontos(13);   // the product, the seal and 13 discounts: 15 rows
    struct Caso {
        const char* texto;
        size_t paginas;
    };
    // With 15 rows in place, two lines of remark fill the page at 17 and a third makes 18. The
    // first case shows that a closing line break adds no empty row, as that would already open a
    // second page.
    for (const Caso& c : {Caso{"um\r\ndois\r\n", 1}, Caso{"um\r\ndois\r\ntres\r\n", 2}, Caso{"um\r\ndois\r\ntres", 2}}) {
        SCOPED_TRACE(c.texto);
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', observacoes_corpo = '%1'"
                           " where sequencial_nota_saida = 32016").arg(QString::fromUtf8(c.texto)));
        Imprime({kNotaGerada2});
        ASSERT_EQ(Job().Paginas.size(), c.paginas);
        QStringList remarks = Comeca(Job(), static_cast<int>(c.paginas), QStringLiteral("tres"));
        if (c.paginas == 2) {
            EXPECT_EQ(remarks, QStringList{"20:tres"});
        }
    }
}

TEST_F(Mirastelon, ACustomerWithoutStatePrintsTheContractAndTheOrdersRemark) {
    Run(QStringLiteral("update kaldo_fin.cliente set uf = null where codigo_cliente = 32001"));
    // The remark has 31 + 6 x 22 = 163 characters. It is cut every 79 without regard to words, so
    // "conteiner" and "refrigerado" are split, and the last 5 characters leave "rado" and a blank.
    Run(QStringLiteral("update kaldo_ven.pedido set numero_contrato = 'CT-3901', observacao_nota ="
                       " concat('Embarque pelo porto de Santos, ', repeat('conteiner refrigerado ', 6)) where sequencial_pedido = 32011"));
    Imprime({kNotaGerada});
    EXPECT_EQ(Em(Job(), 1, 52, 60), QStringLiteral("CT-3901"));
    EXPECT_EQ(Em(Job(), 1, 54, 1), QStringLiteral("Embarque pelo porto de Santos, conteiner refrigerado conteiner refrigerado cont"));
    EXPECT_EQ(Em(Job(), 1, 55, 1), QStringLiteral("einer refrigerado conteiner refrigerado conteiner refrigerado conteiner refrige"));
    EXPECT_EQ(Em(Job(), 1, 56, 1), QStringLiteral("rado"));
    EXPECT_EQ(Em(Job(), 1, 57, 1), QStringLiteral("<nada>"));
    // The line starting with "Nat. Op." must be absent for such a customer.
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("Nat. Op.")).isEmpty());
    // The classification list below line 58.
    EXPECT_EQ(Em(Job(), 1, 59, 1), QStringLiteral("A-02012010"));
}

TEST_F(Mirastelon, NineClassificationPairsPrintEightAndTheCarrierDocument) {
    // Nine classifications with letters B to J, each used by one product of its own, so the note
    // brings more distinct pairs than the list has room for.
    Run(QStringLiteral("insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
                       " select 32800 + g, chr(65 + g), concat('0201', g) from generate_series(1, 9) g"));
    Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,"
                       " id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida) select 32800 + g, 200 + g,"
                       " concat('Corte ', g), 'C', 32800 + g, 32001, 'UN' from generate_series(1, 9) g"));
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                       " sequencial_produto, quantidade, valor_unitario, peso) select 32800 + g, 32016, 32800 + g, 1, 1, 1"
                       " from generate_series(1, 9) g"));
    Run(QStringLiteral("update kaldo_ven.transportadora set cgc = 'ISENTO', tipo_pessoa = 'J' where sequencial_transportadora = 32001"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_transportadora = 32001 where sequencial_nota_saida = 32016"));
    Imprime({kNotaGerada2});
    int pares = 0;
    for (const TRDItem& i : Job().Paginas.at(0).Itens)
        if (i.Linha > 54 && i.Texto.contains(QStringLiteral("-0201"))) ++pares;
    EXPECT_EQ(pares, 8);
    // A document that is not a number is printed as it stands, even for a company; the 14 digits
    // set further down come out with the CNPJ mask.
    EXPECT_EQ(Em(Job(), 1, 47, 128), QStringLiteral("ISENTO"));
    // The pairs left out do not stop the note: it is printed and marked like any other.
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 905"));
    Run(QStringLiteral("update kaldo_ven.transportadora set cgc = '32005001000105' where sequencial_transportadora = 32001"));
    Imprime({kNotaGerada2});
    EXPECT_EQ(Em(Job(), 1, 47, 128), QStringLiteral("32.005.001/0001-05"));
}

TEST_F(Mirastelon, TheSeriesFollowsTheCompanysNumberingAndReprintsAreMarkedToo) {
    ParametroVen(kFrig, QStringLiteral("controla_numeracao_nota"), QStringLiteral("1"));
    // The value goes into the SQL as written, so the text brings its own quotes.
    ParametroVen(kFrig, QStringLiteral("serie"), QStringLiteral("'7'"));
    Imprime({kNotaGerada, kNotaImpressa});
    // Note 32012 was already printed and still receives series 7, where the first test of this
    // layout finds series 1. Both notes keep their numbers and the sequence does not move.
    EXPECT_EQ(Coluna(QStringLiteral("select concat(situacao, ' ', nota_saida, ' ', serie) from kaldo_mat.nota_saida"
                                    " where sequencial_nota_saida in (32011, 32012) order by 1")),
              (QStringList{"I 900 7", "I 901 7"}));
    EXPECT_EQ(enviados.size(), 2u);
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
}

TEST_F(Mirastelon, ARefusedDialogPrintsNothingAndTheScreenReachesIt) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    ui.ExpectPrinterSetup(false);
    Impressao_Nota_Saida_Mirastelon(&F_Nota_Faturada);
    // A refusal must leave no trace: no job sent, the note still at G, and the component closed,
    // so that the later run can open it again.
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    EXPECT_FALSE(n->RDprint->Aberto());
    // The second half goes through the screen, with the layout found by its configured name and
    // started by the print button. The pointer is taken again because the screen is opened anew.
    n = AbrePelaTela(QStringLiteral("ex_impressao_nota_saida_mirastelon"));
    ui.ExpectPrinterSetup(true);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 900"));
}
