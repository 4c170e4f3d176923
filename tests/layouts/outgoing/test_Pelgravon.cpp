// The Pelgravon form: the screen's comma list bound as keys, one job on
// RDprint2 behind one set-up, the form number's last six characters, pages
// of 18 order-item rows with the remark rows counting twice, the carrier's
// document by its entity and the status update.
#include "layouts/outgoing/U_Pelgravon.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SysUtils.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Fixture for the Pelgravon form: LeiauteNota's data narrowed to what these tests assert, plus
// shortcuts that run the print and read back the job and the invoice row. Notes 32011 and 32016
// are the ones printed here; SetUp leaves 32011 on load list 32001 without group remark or
// discount, so that extra rows appear only where a test adds them.
class Pelgravon : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        SetClockSource([] { return EncodeDate(2026, 3, 5) + EncodeTime(9, 30, 15, 0); });
        Run(QStringLiteral("delete from kaldo_ven.item_romaneio where sequencial_romaneio = 32001"));
        // Each row ties a note to an order through the load list. The form takes the order from
        // this pair, not from the note's own order key, so a note without a row here would have no
        // order to print.
        Run(QStringLiteral("insert into kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida,"
                           " sequencial_pedido, tipo_item) values (32001, 32011, 32011, 'GE'), (32001, 32016, 32016, 'EX'),"
                           " (32001, 32012, 32012, 'DV')"));
        Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = null where sequencial_item_grupo_icms = 32001"));
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida = 32011"));
    }
    void TearDown() override {
        // The pinned clock is global, so it is cleared here; otherwise later fixtures in the same
        // process would go on reading 5 March 2026.
        SetClockSource({});
        LeiauteNota::TearDown();
    }
    // `quantos` product rows of one unit at 10,00 on note 32011, its remark row gone.
    void Itens(int quantos) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes = null where sequencial_nota_saida = 32011"));
        // Lot rows point at item rows, so they go first; the item delete would otherwise leave
        // them behind or be refused.
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in"
                           " (select id_item_saida_produto from kaldo_ven.item_saida_produto"
                           "  where sequencial_nota_saida = 32011)"));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32011"));
        // Ids run from 32501 upwards. No lot rows are written, and every row counts as 1 x 10,00,
        // so the carry after n products is n times ten: 18 rows give 180,00 and 16 give 160,00.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)"
                           " select 32500 + g, 32011, 32001, 1, 10, 5 from generate_series(1, %1) g").arg(quantos));
    }
    void Lista(const QString& lista) {
        // Prepara gets no keys because this form reads its invoices from clausula_in. The text
        // must be set after Prepara and before Pelg, which works on the same F_Nota_Faturada.
        Prepara({});
        F_Nota_Faturada->clausula_in = lista;
    }
    void Pelg() { Impressao_Nota_Saida_Pelgravon(&F_Nota_Faturada); }
    // The pages are read from RDprint2 itself, not from a copy, so a later Pelg changes what this
    // returns. Check one run before starting the next.
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint2->Trabalho(); }
    QString SituacaoSerie(int chave) {
        // Joins status and series without a gap, then the stored number: status I, series 1 and
        // number 900 read "I1 900". PostgreSQL's concat skips nulls, so a missing series would
        // show as "I 900" instead of emptying the whole text.
        return Um(QStringLiteral("select concat(situacao, serie, ' ', nota_saida) from kaldo_mat.nota_saida"
                                 " where sequencial_nota_saida = %1").arg(chave));
    }
};

} // namespace

TEST_F(Pelgravon, TheListPrintsInOneJobWithTheStoredNumberAndMarksTheInvoicePrinted) {
    Lista(QStringLiteral("32011"));
    EsperaSetup();
    Pelg();
    // One element in enviados means one send for the whole list. The page count is asserted before
    // any page is read, since the checks below need page 1 to exist.
    ASSERT_EQ(enviados.size(), 1u);
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_EQ(Job().Paginas.at(0).Colunas, 80);
    EXPECT_EQ(Em(Job(), 3, 124), QStringLiteral("900"));
    EXPECT_EQ(Em(Job(), 63, 124), QStringLiteral("900"));
    EXPECT_EQ(Em(Job(), 10, 90), QStringLiteral("32.101.001/0001-11"));
    EXPECT_EQ(Em(Job(), 14, 126), QStringLiteral("09:30:15"));
    EXPECT_EQ(Em(Job(), 17, 2), QStringLiteral("900-1"));
    EXPECT_EQ(Em(Job(), 17, 24), QStringLiteral("02/04/2026"));
    EXPECT_EQ(Em(Job(), 17, 44), QStringLiteral("               500,25"));
    EXPECT_EQ(Em(Job(), 17, 66), QStringLiteral("900-2"));
    EXPECT_EQ(Em(Job(), 21, 1), QStringLiteral("     101"));
    // The three cells belong together: 2,00 at 10,00 makes 20,00. The padding is part of the
    // expected text, so a changed field width fails as well as a changed value.
    EXPECT_EQ(Em(Job(), 21, 84), QStringLiteral("  2,00"));
    EXPECT_EQ(Em(Job(), 21, 95), QStringLiteral("       10,00"));
    EXPECT_EQ(Em(Job(), 21, 119), QStringLiteral("         20,00"));
    EXPECT_EQ(Em(Job(), 21, 134), QStringLiteral("12%"));
    // An order without a carrier: "O PROPRIO" and no document.
    EXPECT_EQ(Em(Job(), 47, 2), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(Em(Job(), 47, 107), QStringLiteral("<nada>"));
    EXPECT_EQ(SituacaoSerie(kNotaGerada), QStringLiteral("I1 900"));
    ComparaGolden(QStringLiteral("pelgravon.txt"), Job().Renderizacao());
    Fotografa(*F_Nota_Faturada->RDprint2, QStringLiteral("pelgravon"));
}

TEST_F(Pelgravon, TwentyAndEighteenRowsOnPagesOfEighteen) {
    struct Caso {
        int itens;
        QString segunda;   // page 2, line 22
    };
    // Twenty rows leave two for page 2. Eighteen exactly fill page 1, and the break after the last
    // of them still opens a second page, which then holds no rows but does hold the closing
    // blocks.
    for (const Caso& c : {Caso{20, QStringLiteral("     101")}, Caso{18, QStringLiteral("<nada>")}}) {
        SCOPED_TRACE(c.itens);
        Itens(c.itens);
        Lista(QStringLiteral("32011"));
        EsperaSetup();
        Pelg();
        ASSERT_EQ(Job().Paginas.size(), 2u);
        EXPECT_EQ(Em(Job(), 1, 38, 1), QStringLiteral("     101"));   // row 18
        EXPECT_EQ(Em(Job(), 1, 39, 28), QStringLiteral("A TRANSPORTAR....    180,00"));
        EXPECT_EQ(Em(Job(), 1, 42, 14), QStringLiteral("******"));
        EXPECT_EQ(Em(Job(), 1, 51, 127), QStringLiteral("*******"));
        EXPECT_EQ(Em(Job(), 1, 63, 124), QStringLiteral("900"));
        EXPECT_EQ(Em(Job(), 2, 3, 124), QStringLiteral("900"));
        EXPECT_EQ(Em(Job(), 2, 17, 2), QStringLiteral("<nada>"));   // instalments on the first page only
        EXPECT_EQ(Em(Job(), 2, 21, 10),
                  c.itens == 20 ? QStringLiteral("DE TRANSPORTE .....  180,00") : QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), 2, 22, 1), c.segunda);
        EXPECT_EQ(Em(Job(), 2, 23, 1), c.segunda);
        // The total is the invoice's stored 1.000,50 in both cases, although the generated rows
        // add up to 200,00 or 180,00.
        EXPECT_EQ(Em(Job(), 2, 42, 114), QStringLiteral("             1.000,50"));
        EXPECT_EQ(Em(Job(), 2, 63, 124), QStringLiteral("900"));
        // The run has just set the status to I, so it goes back to G and the second case also
        // starts from an invoice not yet printed.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
    }
}

TEST_F(Pelgravon, RemarkRowsCountTwiceAndAFullPageBreaksOnceThePagesAreSpent) {
    // Sixteen products, each with its tax-substitution line: 32 rows (two pages by count), 48 lines.
    Itens(16);
    // With the substitution fields filled in, each product brings a "PRODUTO ..." remark line. The
    // change is made on the tax group item, so it applies to all sixteen rows at once.
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set substituicao = 1, margem_substituicao = 30, icms_interno = 17"
                       " where sequencial_item_grupo_icms = 32001"));
    Lista(QStringLiteral("32011"));
    EsperaSetup();
    Pelg();
    ASSERT_EQ(Job().Paginas.size(), 3u);
    // Page 1: 16 products, the first remark on the line below the 16th.
    EXPECT_EQ(Em(Job(), 1, 36, 1), QStringLiteral("     101"));
    EXPECT_TRUE(Em(Job(), 1, 38, 15).startsWith(QStringLiteral("PRODUTO 101 BASE ICMS SUBST.: ")));
    // Remark rows use up space but carry no money: the amount stays 16 x 10,00 = 160,00 here and
    // again at the top of page 3.
    EXPECT_EQ(Em(Job(), 1, 39, 28), QStringLiteral("A TRANSPORTAR....    160,00"));
    for (int p : {1, 2, 3})
        for (const QString& l : Comeca(Job(), p, QStringLiteral("PRODUTO ")))
            EXPECT_LE(l.section(u':', 0, 0).toInt(), 41) << p << ": " << l.toStdString();
    EXPECT_EQ(Em(Job(), 2, 63, 124), QStringLiteral("900"));
    EXPECT_EQ(Em(Job(), 3, 21, 10), QStringLiteral("DE TRANSPORTE .....  160,00"));
    // The sixteen remarks split as 1 + 9 + 6: one fits on page 1, page 2 takes 18 / 2 = 9, and six
    // are left for page 3.
    EXPECT_EQ(Comeca(Job(), 3, QStringLiteral("PRODUTO ")).size(), 6);
}

TEST_F(Pelgravon, ThreeInstalmentsTwoToALine) {
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                       " id_especie_cobranca, data_vencimento, data_vencimento_original) values"
                       " (32031, '900-3', 10, 32001, timestamp '2026-05-28', timestamp '2026-05-28')"));
    // The title reaches the invoice through this link row; the title row alone names no note.
    Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                       " sequencial_nota_saida, sequencial_pedido, titulo_adiantamento) values (32031, 32011, 32011, 0)"));
    Lista(QStringLiteral("32011"));
    EsperaSetup();
    Pelg();
    EXPECT_EQ(Em(Job(), 17, 2), QStringLiteral("900-1"));
    EXPECT_EQ(Em(Job(), 17, 66), QStringLiteral("900-2"));
    EXPECT_EQ(Em(Job(), 17, 88), QStringLiteral("30/04/2026"));
    EXPECT_EQ(Em(Job(), 17, 108), QStringLiteral("               500,25"));
    EXPECT_EQ(Em(Job(), 18, 2), QStringLiteral("900-3"));
    EXPECT_EQ(Em(Job(), 18, 44), QStringLiteral("                10,00"));
    EXPECT_EQ(Em(Job(), 18, 66), QStringLiteral("<nada>"));
}

TEST_F(Pelgravon, TheFormNumberStoredOrRunningAndTheUpdate) {
    // Forms not controlled: the stored number's last six characters, status "I" only.
    Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = 1234567 where sequencial_nota_saida = 32011"));
    Lista(QStringLiteral("32011"));
    EsperaSetup();
    Pelg();
    EXPECT_EQ(Em(Job(), 3, 124), QStringLiteral("234567"));
    EXPECT_EQ(SituacaoSerie(kNotaGerada), QStringLiteral("I1 1234567"));

    // Controlled forms from 800: 800 and 801 in stored order, "I" with series "U", 802 left for the next.
    Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 900 where sequencial_nota_saida = 32011"));
    Lista(QStringLiteral("32016,32011"));
    // With form control on, the paper takes running numbers from numero_nota_inicial instead of
    // the stored 900 and 905. Both settings go in after Lista, because Lista calls Prepara first.
    F_Nota_Faturada->controla_formulario = 5;
    F_Nota_Faturada->numero_nota_inicial = 800;
    EsperaSetup();
    Pelg();
    ASSERT_EQ(Job().Paginas.size(), 2u);
    EXPECT_EQ(Em(Job(), 1, 3, 124), QStringLiteral("800"));
    EXPECT_EQ(Em(Job(), 1, 10, 2), QStringLiteral("Açougue Trinta e Dois Ltda"));
    EXPECT_EQ(Em(Job(), 2, 3, 124), QStringLiteral("801"));
    EXPECT_EQ(Em(Job(), 2, 63, 124), QStringLiteral("801"));
    // The running numbers 800 and 801 stay on the paper: the rows keep 900 and 905, and only
    // status and series change. The titles likewise keep their 900-1 and 900-2.
    EXPECT_EQ(SituacaoSerie(kNotaGerada), QStringLiteral("IU 900"));
    EXPECT_EQ(SituacaoSerie(kNotaGerada2), QStringLiteral("IU 905"));
    EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 802);
    EXPECT_EQ(Titulos(), (QStringList{"900-1", "900-2"}));
}

TEST_F(Pelgravon, TheCarrierDocumentFollowsItsEntity) {
    Run(QStringLiteral("update kaldo_ven.pedido set sequencial_transportadora = 32001 where sequencial_pedido = 32011"));
    struct Caso {
        const char* tipo;       // the carrier entity's kind; null: no entity
        const char* documento;  // its CPF_CNPJ
        const char* impresso;
    };
    // Kind F is masked as a CPF (11 digits) and kind J as a CNPJ (14 digits). In the third case no
    // entity row exists, so the document printed there cannot have come from one.
    for (const Caso& c : {Caso{"F", "12345678901", "123.456.789-01"}, Caso{"J", "32005001000105", "32.005.001/0001-05"},
                          Caso{nullptr, nullptr, "32.005.001/0001-05"}}) {
        SCOPED_TRACE(c.impresso);
        Run(QStringLiteral("delete from kaldo_ven.entidade where id_entidade = 32090"));
        if (c.tipo)
            Run(QStringLiteral("insert into kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, cpf_cnpj)"
                               " values (32090, 1, 'Transportador', '%1', '%2')")
                    .arg(QString::fromLatin1(c.tipo), QString::fromLatin1(c.documento)));
        // The link to 32090 is set in the third case too, where that entity was just deleted; a
        // missing entity must not drop the carrier or the invoice from the form.
        Run(QStringLiteral("update kaldo_ven.transportadora set id_entidade = 32090 where sequencial_transportadora = 32001"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
        Lista(QStringLiteral("32011"));
        EsperaSetup();
        Pelg();
        EXPECT_EQ(Em(Job(), 47, 2), QStringLiteral("Transportes Trinta e Dois"));
        EXPECT_EQ(Em(Job(), 47, 107), QString::fromLatin1(c.impresso));
    }
}

TEST_F(Pelgravon, ARefusedSetUpAnEmptyAndAnInvalidListPrintNothing) {
    Lista(QStringLiteral("32011"));
    EsperaSetup(false, false);
    // Refusing the set-up ends in EAbort, the VCL's silent exception, and it must come before both
    // the send and the update: nothing is sent and the invoice still reads G1 900.
    EXPECT_THROW(Pelg(), EAbort);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(SituacaoSerie(kNotaGerada), QStringLiteral("G1 900"));
    // No set-up is asked for either list: the scripted screen fails on any dialog.
    // An empty list ends the run with an error, so the user learns that nothing printed.
    for (const char* vazia : {"", " "}) {
        SCOPED_TRACE(vazia);
        Lista(QString::fromLatin1(vazia));
        try {
            Pelg();
            ADD_FAILURE() << "an empty list ended quietly";
        } catch (const EAbort&) {
            ADD_FAILURE() << "an empty list ended quietly";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nenhuma nota foi impressa: a lista de notas está vazia."));
        }
    }
    try {
        // The list may hold whole numbers and commas only. One foreign character refuses the
        // entire text, and the message quotes it as it was given.
        Lista(QStringLiteral("32011) OR (1=1"));
        Pelg();
        ADD_FAILURE() << "the list was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Lista de notas inválida: 32011) OR (1=1"));
    }
    // Nothing clears enviados within this test, so this one check covers the refused set-up, both
    // blank lists and the malformed one.
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(SituacaoSerie(kNotaGerada), QStringLiteral("G1 900"));
}

TEST_F(Pelgravon, TheCustomersCityIsTheCustomersOwnColumn) {
    struct Caso {
        const char* nome;
        const char* codigoCidade;
    };
    // The city table names another city, or the customer has no city code.
    for (const Caso& c : {Caso{"city code of another name", "32001"}, Caso{"no city code", "null"}}) {
        // The code is put into the SQL unquoted, so "null" becomes the SQL null, not a text. In
        // that case the invoice must still print, state included, without a matching city row.
        SCOPED_TRACE(c.nome);
        Run(QStringLiteral("update kaldo_fin.cliente set cidade = 'Várzea Grande', codigo_cidade = %1"
                           " where codigo_cliente = 32001").arg(QString::fromLatin1(c.codigoCidade)));
        Lista(QStringLiteral("32011"));
        EsperaSetup();
        Pelg();
        EXPECT_EQ(Em(Job(), 14, 2), QStringLiteral("Várzea Grande"));
        EXPECT_EQ(Em(Job(), 14, 84), QStringLiteral("MT"));
    }
}

TEST_F(Pelgravon, TheOrderIsTheLoadListItemsOrder) {
    // The invoice's own order key names another order than its load-list item.
    Run(QStringLiteral("update kaldo_ven.pedido set observacao_nota = case sequencial_pedido when 32011"
                       " then 'Pedido do romaneio' else 'Outro pedido' end where sequencial_pedido in (32011, 32012)"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_pedido = 32012 where sequencial_nota_saida = 32011"));
    Lista(QStringLiteral("32011"));
    EsperaSetup();
    Pelg();
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_EQ(Em(Job(), 3, 124), QStringLiteral("900"));
    EXPECT_EQ(Em(Job(), 54, 10), QStringLiteral("Pedido do romaneio"));
    EXPECT_EQ(SituacaoSerie(kNotaGerada), QStringLiteral("I1 900"));
}

TEST_F(Pelgravon, AFailingInvoiceDropsItsPagesAndTheOnesBeforeItGoOut) {
    // The second invoice's update is refused by the database.
    Run(QStringLiteral("create function pg_temp.recusa_32016() returns trigger language plpgsql as"
                       " $$ begin raise exception 'nota 32016 bloqueada'; end $$"));
    // The WHEN condition limits the refusal to note 32016, so 32011, first in the list, can still
    // be updated.
    Run(QStringLiteral("create trigger recusa_32016 before update on kaldo_mat.nota_saida for each row"
                       " when (old.sequencial_nota_saida = 32016) execute function pg_temp.recusa_32016()"));
    Lista(QStringLiteral("32011,32016"));
    EsperaSetup();
    EXPECT_ANY_THROW(Pelg());
    Run(QStringLiteral("drop trigger recusa_32016 on kaldo_mat.nota_saida"));
    ASSERT_EQ(enviados.size(), 1u);
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_EQ(Em(Job(), 3, 124), QStringLiteral("900"));
    EXPECT_EQ(SituacaoSerie(kNotaGerada), QStringLiteral("I1 900"));
    EXPECT_EQ(SituacaoSerie(kNotaGerada2), QStringLiteral("G1 905"));
}

TEST(PelgravonLista, KeysAndTheFormNumber) {
    EXPECT_EQ(leiaute::ChavesDaLista(QStringLiteral("12, 13,14")), (std::vector<long long>{12, 13, 14}));
    // A blank list is not malformed: it gives no keys and no exception, and the print run itself
    // then reports that nothing was printed.
    EXPECT_TRUE(leiaute::ChavesDaLista(QStringLiteral(" ")).empty());
    // Empty places, other separators, exponents, signs and a trailing comma are refused. The last
    // text is 12 in Arabic-Indic digits, which count as digits in Unicode but not here; it is also
    // why the texts are read as UTF-8.
    for (const char* ruim : {"12,,13", "12;13", "1e3", "-5", "12,", "١٢"})
        EXPECT_THROW(leiaute::ChavesDaLista(QString::fromUtf8(ruim)), Exception) << ruim;
    EXPECT_EQ(leiaute::NumeroFormulario(1234567), QStringLiteral("234567"));
    // Shorter numbers are not filled with zeros: 800 stays "800", unlike the six-digit "000900" of
    // the Plemarok and Torvanic forms.
    EXPECT_EQ(leiaute::NumeroFormulario(800), QStringLiteral("800"));
}
