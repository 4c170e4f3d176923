// The second family's frame through a member of the test's own: the number
// per mode under the sequence lock, the empty selection, the port by billing
// type, the own block's series, the set-up whose answer is not used, the
// continued pages and the shared field rules.
#include "layouts/outgoing/U_Leiaute_Segunda_Familia.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::leiaute;
using namespace kaldo::test;

namespace {

// The member prints its number at line 1, column 1.
void ComponeNumero(TNotaSegundaFamilia& n) { n.rd.Imp(1, 1, FormatFloat(QStringLiteral("000000"), n.numero)); }

// Numbers come from the sequence, or from the typed form number when that is set on the form, and
// the whole selection goes out as one job after one dialog. The tests that use it therefore expect
// a single entry in enviados, with one page per note.
const TMembroSegundaFamilia kUmTrabalho = {.dialogo = TDialogoMembro::PrintDialog,
                                           .pagina = {},
                                           .trabalho = TTrabalhoMembro::Um,
                                           .numero = TNumeroMembro::Sequencia,
                                           .atualizacao = TAtualizacaoMembro::NotaC};
// Here each note is a job of its own, with its own set-up dialog and its own port, and it keeps
// the number it already has. A test that prints two notes must queue two set-up answers. The page
// is 66 lines by 96 columns, which ARefusedSetupStillPrintsAndWritesBack checks.
const TMembroSegundaFamilia kProprio = {.dialogo = TDialogoMembro::SetupPorTrabalho,
                                        .pagina = {66, 96, 6, 20, false, false},
                                        .trabalho = TTrabalhoMembro::PorNota,
                                        .numero = TNumeroMembro::Proprio,
                                        .atualizacao = TAtualizacaoMembro::Propria,
                                        .portaPorFaturamento = true};

// Fixture for the runs below: the sink records which queue each job went to, the billing types
// have ports of their own, and the company has a series that differs from the fallback.
class SegundaFamilia : public LeiauteNota {
protected:
    void SetUp() override {
        LeiauteNota::SetUp();
        // Bytes and queue name are appended in the same call, so filas shows where a job went and
        // enviados what was sent. Set after the base SetUp, this sink is the one in force during
        // the test.
        SetPrinterByteSink([this](const TPrinterTarget& t, const QByteArray& b, const QString&, int) {
            enviados.push_back(b);
            filas << t.Name;
        });
        // The table is emptied first so that 3, 4 and 5 are the only billing types, and a test can
        // take one away by deleting a single row.
        Run(QStringLiteral("delete from kaldo_ven.tipo_faturamento"));
        Run(QStringLiteral("insert into kaldo_ven.tipo_faturamento values (3, 'P3'), (4, 'P4'), (5, 'P5')"));
        // The port stored in the billing type is only a key: the setting of that name gives the
        // destination. Type 4 has port P4, P4 maps to "fila:fila_P4", and the sink then sees the
        // queue "fila_P4".
        for (const char* p : {"P3", "P4", "P5"})
            WriteSetting(kRDprintDestinos, QString::fromLatin1(p), QStringLiteral("fila:fila_") + QString::fromLatin1(p));
        // Series 2 can be told apart from the "1" that the guarded variant falls back to when
        // note-number control is off.
        Run(QStringLiteral("update kaldo_ven.parametros set serie = '2' where codigo_empresa = 32001"));
    }
    // Reads the job from the form's printer after the run, so it shows the latest job only; for
    // runs with a job per note, count enviados instead.
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint->Trabalho(); }
    void Executa(const TMembroSegundaFamilia& m, const std::function<void(TNotaSegundaFamilia&)>& compoe = ComponeNumero) {
        ExecutaSegundaFamilia(&F_Nota_Faturada, m, compoe);
    }
    QStringList filas;
};

} // namespace

TEST_F(SegundaFamilia, TypedFormNumbersCountOnInStoredOrderAndLeaveTheNext) {
    // The selection is given out of order on purpose: 905, 901, 900. The pages must still come out
    // by stored number, so 900 gets 1200, 901 gets 1201 and 905 gets 1202.
    TF_Nota_Faturada* n = Prepara({kNotaGerada2, kNotaImpressa, kNotaGerada});
    // With a typed form number the already printed note is renumbered too, unlike in the sequence
    // mode, where a reprint keeps its number.
    n->controla_formulario = 5;
    n->numero_nota_inicial = 1200;
    ui.ExpectPrinterSetup(true);
    Executa(kUmTrabalho);
    ASSERT_EQ(enviados.size(), 1u);
    ASSERT_EQ(Job().Paginas.size(), 3u);
    // Stored numbers 900, 901, 905.
    EXPECT_EQ(Em(Job(), 1, 1, 1), QStringLiteral("001200"));
    EXPECT_EQ(Em(Job(), 2, 1, 1), QStringLiteral("001201"));
    EXPECT_EQ(Em(Job(), 3, 1, 1), QStringLiteral("001202"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 1200"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 1201"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 1202"));
    // The field is left at the next free form, 1200 plus three notes, so that a following run can
    // count on from there.
    EXPECT_EQ(n->numero_nota_inicial, 1203);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(SegundaFamilia, ModeZeroTakesTheNextNumberUnderALockOthersWaitFor) {
    Prepara({kNotaGerada, kNotaImpressa});
    // A second session is needed because a PostgreSQL lock never conflicts with the session that
    // holds it.
    PGconn* outro = Connect();
    QStringList durante;
    ui.ExpectPrinterSetup(true);
    Executa(kUmTrabalho, [&](TNotaSegundaFamilia& n) {
        ComponeNumero(n);
        // Both statements go in one string, so they share an implicit transaction, which LOCK
        // TABLE requires outside an explicit block. The timeout matters: the run holding the lock
        // is waiting for this very callback, so an unlimited wait would never end. The status read
        // is that of the last statement reached, a fatal error when the lock is refused.
        PGresult* r = PQexec(outro, "set lock_timeout = '200ms'; lock table kaldo_mat.nota_saida_sequencia in exclusive mode");
        durante << QString::fromLatin1(PQresStatus(PQresultStatus(r)));
        PQclear(r);
        PQclear(PQexec(outro, "rollback"));
    });
    // The new note waited for; the reprint keeps 901 and holds no lock.
    EXPECT_EQ(durante, (QStringList{"PGRES_FATAL_ERROR", "PGRES_COMMAND_OK"}));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    // Two notes were printed but only one number was taken, 906 after the stored 905.
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_EQ(Em(Job(), 2, 1, 1), QStringLiteral("000901"));
    // Once the run is over the same request must succeed, which shows that the lock on the
    // sequence ended with the note's transaction.
    PGresult* r = PQexec(outro, "set lock_timeout = '200ms'; lock table kaldo_mat.nota_saida_sequencia in exclusive mode");
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK);
    PQclear(r);
    PQfinish(outro);
}

TEST_F(SegundaFamilia, AnEmptySelectionOrARefusedDialogPrintsAndWritesNothing) {
    // The first pass accepts the dialog with nothing selected, the second refuses it with one note
    // selected. Both must leave the note and the sequence as they were and the printer closed.
    for (bool dialogo : {true, false}) {
        SCOPED_TRACE(dialogo);
        enviados.clear();
        TF_Nota_Faturada* n = dialogo ? Prepara({}) : Prepara({kNotaGerada});
        ui.ExpectPrinterSetup(dialogo);
        Executa(kUmTrabalho);
        EXPECT_TRUE(enviados.empty());
        EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
        EXPECT_EQ(Sequencia(), QStringLiteral("905"));
        EXPECT_FALSE(n->RDprint->Aberto());
    }
}

TEST_F(SegundaFamilia, ThePortFollowsTheBillingType) {
    struct Caso {
        const char* especie;
        int categoria;
        const char* fila;
    };
    Run(QStringLiteral("insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao)"
                       " values (99, 'Serviço'), (150, 'Avulsa') on conflict do nothing"));
    // The kind alone does not decide: NS goes to type 4 with category 99 but to type 3 with
    // category 150. NA with category 150 goes to type 5, and the ordinary NF to type 3.
    for (const Caso& c : {Caso{"NS", 99, "fila_P4"}, Caso{"NA", 150, "fila_P5"}, Caso{"NS", 150, "fila_P3"},
                          Caso{"NF", 32001, "fila_P3"}}) {
        SCOPED_TRACE(c.fila);
        // Cleared in each pass because the comparison below is with the whole list: exactly one
        // job, on exactly this queue.
        filas.clear();
        Run(QStringLiteral("update kaldo_mat.nota_saida set especie = '%1', sequencial_categoria_pedido = %2"
                           " where sequencial_nota_saida = 32011").arg(QString::fromLatin1(c.especie)).arg(c.categoria));
        Prepara({kNotaGerada});
        EsperaSetup();
        Executa(kProprio);
        EXPECT_EQ(filas, QStringList{QString::fromLatin1(c.fila)});
        // The own number stays and the invoice is marked with the company's series.
        EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 900"));
        EXPECT_EQ(Um(QStringLiteral("select serie from kaldo_mat.nota_saida where sequencial_nota_saida = 32011")),
                  QStringLiteral("2"));
    }
}

TEST_F(SegundaFamilia, AMissingOrUnmappedPortStopsBeforeTheInvoicePrintsOrIsWritten) {
    // This note bills as type 3, so deleting that row leaves it without a port. The user is told
    // and the run ends with EAbort.
    Run(QStringLiteral("delete from kaldo_ven.tipo_faturamento where id_tipo_faturamento = 3"));
    Prepara({kNotaGerada});
    ui.ExpectMessage(mtWarning, QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
    EXPECT_THROW(Executa(kProprio), EAbort);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));

    // Now the type has a port, but no destination is set up for that name. This ends in
    // EInOutError instead of a message, and again before the note changes state.
    Run(QStringLiteral("insert into kaldo_ven.tipo_faturamento values (3, '/dev/lp0')"));
    Prepara({kNotaGerada});
    EXPECT_THROW(Executa(kProprio), EInOutError);
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(F_Nota_Faturada->RDprint->Aberto());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
}

TEST_F(SegundaFamilia, AMissingSeriesIsToldAfterComposingAndBeforeTheUpdate) {
    Run(QStringLiteral("update kaldo_ven.parametros set serie = null where codigo_empresa = 32001"));
    Prepara({kNotaGerada});
    EsperaSetup();
    bool composta = false;
    // The checks in Then run while the message is on show. By then the note has been composed, and
    // no transaction is open that would keep locks while the user reads.
    ui.ExpectMessage(mtWarning, QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                               "Faturamento, para a empresa 32001."))
        .Then([&] {
            EXPECT_TRUE(composta);
            EXPECT_FALSE(db->InTransaction());
        });
    EXPECT_THROW(Executa(kProprio, [&](TNotaSegundaFamilia& n) {
                     ComponeNumero(n);
                     composta = true;
                 }),
                 EAbort);
    // The composed page is thrown away: a note whose series cannot be written must not reach the
    // printer.
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));

    // Without note-number control the guarded variant takes series "1" and says nothing.
    Run(QStringLiteral("update kaldo_ven.parametros set controla_numeracao_nota = 0 where codigo_empresa = 32001"));
    // The series is still null from the first half, so only the guarded update and the control
    // switched off explain the "1" found below.
    TMembroSegundaFamilia guardado = kProprio;
    guardado.atualizacao = TAtualizacaoMembro::PropriaGuardada;
    Prepara({kNotaGerada, kNotaImpressa});
    // One answer per note, since this member opens the set-up for each job.
    EsperaSetup();
    EsperaSetup();
    Executa(guardado);
    // State and series are read together: "I1" means printed with series 1.
    EXPECT_EQ(Um(QStringLiteral("select concat(situacao, serie) from kaldo_mat.nota_saida where sequencial_nota_saida = 32011")),
              QStringLiteral("I1"));
    EXPECT_EQ(enviados.size(), 2u);
}

TEST_F(SegundaFamilia, ARefusedSetupStillPrintsAndWritesBack) {
    Prepara({kNotaGerada});
    // The second false is the refused answer. The run goes on regardless, so one job is sent and
    // the note is marked as printed.
    EsperaSetup(false, false);
    Executa(kProprio);
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 900"));
    // With the note's own number the field ends at that number, 900, and not at the following one
    // as it does with typed forms.
    EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 900);
    const TRDPagina& p = Job().Paginas.at(0);
    // The page size comes from the member's table, so refusing the dialog does not change it.
    EXPECT_EQ(p.Linhas, 66);
    EXPECT_EQ(p.Colunas, 96);

    // The first family's run (guarded write-back, titles renumbered in the composition) too.
    const TMembroSegundaFamilia guardado = {.dialogo = TDialogoMembro::SetupPorTrabalho,
                                            .pagina = {100, 165, 8, 20, true, false},
                                            .trabalho = TTrabalhoMembro::PorNota,
                                            .numero = TNumeroMembro::Sequencia,
                                            .atualizacao = TAtualizacaoMembro::NotaCGuardada};
    // Cleared so that the count below covers only the second run.
    enviados.clear();
    Prepara({kNotaGerada2});
    EsperaSetup(false, false);
    Executa(guardado, [](TNotaSegundaFamilia& n) {
        ComponeNumero(n);
        // Renumbering the titles is left to the composition in this variant, and it needs the
        // number already assigned, here 906.
        n.execucao->RenumeraTitulos(n.numero);
    });
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
}

TEST_F(SegundaFamilia, AFailingInvoiceDropsOnlyItsPagesOfTheRun) {
    Prepara({kNotaGerada, kNotaGerada2});
    ui.ExpectPrinterSetup(true);
    // Notes are composed in stored order, so the second call is the one for 905.
    int vez = 0;
    EXPECT_THROW(Executa(kUmTrabalho, [&](TNotaSegundaFamilia& n) {
                     ComponeNumero(n);
                     if (++vez == 2) throw Exception(QStringLiteral("falha"));
                 }),
                 Exception);
    // The exception reaches the caller, yet the job is still sent with the page of the first note,
    // which was already numbered and written back.
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Job().Paginas.size(), 1u);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("G 905"));
    // The failed note's number is rolled back with it: the sequence stays at 906, the number of
    // the first note, and the next run can take 907 without a gap.
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(SegundaFamilia, ContinuedPagesWithFourteenRowsAPage) {
    // Each case gives the number of rows and the sheets expected. The 27-row cases show the cost
    // of the carried total: after the 14 rows of the first page, the other 13 fit on one page only
    // if no carried total opens it.
    struct Caso {
        int linhas;
        int paginas;
        std::vector<QStringList> folhas;   // per page: its "Folha" texts
        // An SQL expression over g, not a plain value, so a case can give different rows different
        // totals.
        const char* total = "10.5";        // TOTAL_ITEM of row g
    };
    const std::vector<Caso> casos = {
        {14, 1, {{}}},
        {15, 2, {{"Folha 01 / 02 - Continua..."}, {"Folha 02 / 02"}}},
        {27, 3, {{"Folha 01 / 03 - Continua..."}, {"Folha 02 / 03 - Continua..."}, {"Folha 03 / 03"}}},
        {28, 3, {{"Folha 01 / 03 - Continua..."}, {"Folha 02 / 03 - Continua..."}, {"Folha 03 / 03"}}},
        // Valueless rows carry nothing: no page begins with the carried total,
        // so the second page keeps fourteen rows and the count says two sheets.
        {27, 2, {{"Folha 01 / 02 - Continua..."}, {"Folha 02 / 02"}}, "0"},
        // The carried total waits for a row with a value; from then on the
        // allowance applies, in the count as in the printing.
        {27, 3, {{"Folha 01 / 03 - Continua..."}, {"Folha 02 / 03 - Continua..."}, {"Folha 03 / 03"}},
         "case when g <= 15 then 0 else 10.5 end"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.linhas).arg(QLatin1String(c.total)).toStdString());
        auto itens = Consulta(QStringLiteral("select g, %2 total_item from generate_series(1, %1) g")
                                  .arg(c.linhas)
                                  .arg(QLatin1String(c.total)));
        itens->Open();
        std::vector<vcl::Currency> totais;
        for (itens->First(); !itens->Eof(); itens->Next()) totais.push_back(vcl::Currency(Num(itens.get(), "total_item")));
        // The sheet line of the first page already names the last one, "01 / 02", so the pages
        // must be counted from the totals before printing. This count and the one returned by the
        // printing are checked against the same figure; if the two rules drift apart, the sheets
        // are misnumbered.
        EXPECT_EQ(PaginasContinuacao(totais, 14, true), c.paginas);
        TRDprint rd;
        rd.Abrir();
        int linha = 30;
        int cabecalhos = 0;
        TContinuacaoSegundaFamilia cont;
        cont.n = 14;
        cont.colunaTransporte = 20;
        cont.folha = {60, 100};
        cont.asteriscos = {TCampoAsterisco{50, 10, QStringLiteral("********")}};
        // The heading must put the row counter back to 30; otherwise the next page would go on
        // from where the last one stopped. It is called for continued pages only, so the caller
        // prepares the first page itself, and the count below is one less than the pages.
        cont.cabecalho = [&] {
            ++cabecalhos;
            linha = 30;
        };
        const int paginas = ImprimeItensContinuados(rd, itens.get(), linha, cont, [&](int l) {
            rd.Imp(l, 5, Txt(itens.get(), "g"));
        });
        // The last sheet's line is printed separately, since only the pages that continue get
        // theirs during the loop. With a single page it prints nothing, as the 14-row case
        // expects.
        ImprimeFolhaUltima(rd, {60, 100}, paginas);
        EXPECT_EQ(paginas, c.paginas);
        ASSERT_EQ(rd.Trabalho().Paginas.size(), static_cast<size_t>(c.paginas));
        EXPECT_EQ(cabecalhos, c.paginas - 1);
        // Comeca gives "line:text" entries. Joining them makes a second sheet line on the same
        // page fail the comparison, as a missing one would.
        for (int p = 1; p <= c.paginas; ++p) EXPECT_EQ(Comeca(rd.Trabalho(), p, QStringLiteral("Folha")).join(u'|'),
                                                      c.folhas.at(p - 1).isEmpty() ? QString()
                                                                                   : QStringLiteral("60:") + c.folhas.at(p - 1).at(0));
        if (c.linhas == 15) {
            EXPECT_EQ(Em(rd.Trabalho(), 1, 45, 20), QStringLiteral("A TRANSPORTAR....    147,00"));
            EXPECT_EQ(Em(rd.Trabalho(), 1, 50, 10), QStringLiteral("********"));
            EXPECT_EQ(Em(rd.Trabalho(), 2, 31, 20), QStringLiteral("DE TRANSPORTE .....  147,00"));
            EXPECT_EQ(Em(rd.Trabalho(), 2, 32, 5), QStringLiteral("15"));
        }
        // A body that exactly fills the page does not continue; the break comes only when there is
        // a fifteenth row.
        if (c.linhas == 14) {
            EXPECT_TRUE(Comeca(rd.Trabalho(), 1, QStringLiteral("A TRANSPORTAR")).isEmpty());
        }
    }
}

TEST_F(SegundaFamilia, TaxNumbersAndRemarkSlices) {
    EXPECT_EQ(CpfCnpj(QStringLiteral("32101001000111"), QStringLiteral("J")), QStringLiteral("32.101.001/0001-11"));
    EXPECT_EQ(CpfCnpj(QStringLiteral("12345678901"), QStringLiteral("F")), QStringLiteral("123.456.789-01"));
    // The mask is filled from the left and stops when the digits run out, so a short number gets
    // no padding and no trailing separator, and an empty one stays empty.
    EXPECT_EQ(CpfCnpj(QStringLiteral("12345"), QStringLiteral("F")), QStringLiteral("123.45"));
    EXPECT_EQ(CpfCnpj(QStringLiteral("3210100"), QStringLiteral("J")), QStringLiteral("32.101.00"));
    EXPECT_EQ(CpfCnpj(QString(), QStringLiteral("J")), QString());

    TRDprint rd;
    rd.SetTamanhoQteColunas(170);
    rd.Abrir();
    TCorpo corpo;
    corpo.linha = 10;
    ImprimeObservacao(rd, corpo, QString(160, u'a') + QStringLiteral("\r\n") + QString(159, u'b'), 143, 9);
    // The counter is left on the next free line, 13, where the second remark then starts.
    EXPECT_EQ(corpo.linha, 13);
    EXPECT_EQ(Em(rd.Trabalho(), 1, 10, 9).size(), 143);
    EXPECT_EQ(Em(rd.Trabalho(), 1, 11, 9).size(), 143);
    EXPECT_EQ(Em(rd.Trabalho(), 1, 12, 9).size(), 34);
    ImprimeObservacao(rd, corpo, QString(100, u'c'), 143, 9);
    EXPECT_EQ(corpo.linha, 14);
    EXPECT_EQ(Em(rd.Trabalho(), 1, 13, 9), QString(100, u'c'));
}

TEST_F(SegundaFamilia, TheScreensTextsGiveTheColumnsTheLayoutsRead) {
    // The break is stored as carriage return and line feed, so the query can be seen to drop the
    // first and keep the second.
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = concat('Linha um', chr(13), chr(10), 'linha dois')"
                       " where sequencial_item_grupo_icms = 32001"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                       " tipo, percentual, valor) values (32001, 32011, 'PR', 5, 2.5)"));
    // Nothing is selected because only the form's queries are wanted; each one is given note 32011
    // directly.
    TF_Nota_Faturada* n = Prepara({});
    const auto abre = [](TQuery* q, const char* parametro) {
        q->Close();
        q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(32011);
        q->Open();
        QStringList linhas;
        for (q->First(); !q->Eof(); q->Next()) {
            // FindField gives null for a missing column, so a query without TIPO yields an empty
            // kind instead of failing.
            TField* tipo = q->FindField(QStringLiteral("TIPO"));
            linhas << QStringLiteral("%1:%2").arg(tipo ? tipo->AsString() : QString(), Txt(q, "OBSERVACAO_CORPO"));
        }
        return linhas;
    };
    // Kind 12 only in the general text, its carriage return gone.
    const QStringList geral = abre(n->Q_Item_Nota_Geral, "SEQUENCIAL_NOTA_SAIDA");
    EXPECT_TRUE(geral.contains(QStringLiteral("12:Linha um\nlinha dois"))) << geral.join(u'|').toStdString();
    const QStringList plemarok = abre(n->Q_Item_Nota_Plemarok, "SEQUENCIAL_NOTA_SAIDA");
    EXPECT_EQ(plemarok.filter(QStringLiteral("12:")).size(), 0);
    // The general text returns exactly one row more, so the kind 12 row is the only difference in
    // number between the two.
    EXPECT_EQ(geral.size(), plemarok.size() + 1);

    TQuery* p = n->Q_Item_Pedido;
    p->Close();
    p->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(32011);
    p->Open();
    QStringList produtos, outras;
    for (p->First(); !p->Eof(); p->Next()) {
        // The query mixes products with other lines such as discounts, and only products have a
        // positive item id. The rest carry their text in NOME_PRODUTO.
        if (Num(p, "ID_ITEM_SAIDA_PRODUTO") > 0)
            produtos << QStringLiteral("%1 %2 %3 %4").arg(Txt(p, "NOME_PRODUTO"), Moeda(Num(p, "VALOR_TOTAL_PRODUTO")),
                                                          Txt(p, "classificacao_fiscal"), Txt(p, "OBSERVACAO_PRODUTO"));
        else
            outras << Txt(p, "NOME_PRODUTO") + u'/' + Moeda(Num(p, "VALOR_TOTAL_PRODUTO")) + u'/' + Txt(p, "OBSERVACAO");
    }
    ASSERT_NE(p->FindField(QStringLiteral("NOME_LINHA")), nullptr);
    EXPECT_EQ(produtos.size(), 2);
    EXPECT_TRUE(produtos.at(0).startsWith(QStringLiteral("Dianteiro bovino resfriado 20,00"))) << produtos.at(0).toStdString();
    // The discount stored as 2.5 appears as a positive amount. The match is on the whole entry, so
    // the remark after the last slash must be empty.
    EXPECT_TRUE(outras.contains(QStringLiteral("DESCONTO PROMOCIONAL/2,50/"))) << outras.join(u'|').toStdString();

    for (TQuery* d : {n->Q_Impressao_Duplicata, n->Q_Impressao_Duplicata_MetodoC, n->Q_Duplicata_Marchant,
                      n->Q_DuplicataSemTitulo}) {
        SCOPED_TRACE(d->Name().toStdString());
        d->Close();
        // The condition is appended to the end of the text, so each of these queries must finish
        // where a further AND is valid and must call the note's table NF. Adding an ORDER BY or
        // changing the alias would break this.
        d->SQL().Add(QStringLiteral(" AND NF.SEQUENCIAL_NOTA_SAIDA = 32011"));
        d->Open();
        for (const char* c : {"data_emissao", "desconto", "data_desconto", "descricao", "bairro"})
            EXPECT_NE(d->FindField(QString::fromLatin1(c)), nullptr) << c;
        // Comparing the two truth values checks both directions: the query without titles must not
        // have the column, and the other three must.
        EXPECT_EQ(d->FindField(QStringLiteral("sequencial_titulo_receber")) != nullptr, d != n->Q_DuplicataSemTitulo);
    }
}
