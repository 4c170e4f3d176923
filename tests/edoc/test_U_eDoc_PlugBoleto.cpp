// The centre's boletos through the registration service: the remittance type
// that picks the road, the titles of the tab's notes (a master load list with
// its children, the NFe tab's current note), the our-numbers, the designed
// text on each open, the key lists, and what the fake service was asked.
#include "tests/receivables/PlugBoletoFixture.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakePlugBoleto;
using kaldo::test::PlugBoletoTest;

namespace {

// Load list 35501 is listed; 35502 is its child; 35503 is not listed. Notes
// 35101 (number 900, load list 35501), 35102 (901, 35502), 35103 (902,
// 35503). Titles: 35201 and 35202 of the first two notes, 35203 of the third,
// 35204 of a "DP" species and 35205 settled, both of 35101.
class CentroPlugBoleto : public PlugBoletoTest {
protected:
    // The base fixture prepares first, then the load lists, notes, NF-e rows and titles go in,
    // each linked to the rows before it. The form is made last, so it opens on complete data.
    void SetUp() override {
        PlugBoletoTest::SetUp();
        // The keys are fixed, so rows a previous test left behind are removed before the same
        // three are inserted again. 35503 has no master and is not the one listed, so it serves as
        // the load list whose note must stay out.
        Exec("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 35501 AND 35503");
        Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES "
             "(35501, 1, NULL), (35502, 1, 35501), (35503, 1, NULL)");
        int i = 0;
        for (int romaneio : {35501, 35502, 35503}) {
            // The second pass (i = 1) makes note 35102 with NF-e id 102, number 901, load list
            // 35502 and title 35202 of 200. The third makes title 35203 of 300 on note 35103.
            const int nota = 35101 + i, id = 101 + i;
            Nota(nota, 900 + i);
            Exec("UPDATE kaldo_mat.nota_saida SET sequencial_romaneio = " + std::to_string(romaneio) +
                 ", id_nota_fiscal = " + std::to_string(id) + " WHERE sequencial_nota_saida = " + std::to_string(nota));
            Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, especie, serie, "
                 "numero_documento, situacao, forma_emissao) VALUES (" + std::to_string(id) + ", 1, 1, 'NFE', '1', " +
                 std::to_string(900 + i) + ", 'A', 1)");
            Titulo(35201 + i, nota, 100 * (i + 1));
            ++i;
        }
        // Two more titles on the first note that the selection has to leave out: one gets another
        // species just below, the other a settlement date. Without them a missing species or
        // settlement filter would go unnoticed.
        Titulo(35204, 35101, 40);
        Titulo(35205, 35101, 50);
        Exec("UPDATE kaldo_fin.titulo_receber SET id_especie_cobranca = 35002 WHERE sequencial_titulo_receber = 35204");
        Exec("UPDATE kaldo_fin.titulo_receber SET data_baixa = TIMESTAMP '2026-12-02 00:00:00' "
             "WHERE sequencial_titulo_receber = 35205");
        // Copies the note's key from the relationship table onto the title itself, so the title
        // leads to the same note by either way.
        Exec("UPDATE kaldo_fin.titulo_receber t SET sequencial_nota_saida = r.sequencial_nota_saida "
             "FROM kaldo_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber");
        // Shown, as when it sends: the service's client focuses the log.
        Centro(true, false, false);
    }
    // The cursor belongs to the global Screen, not to the form, so one left changed by a failed
    // test would reach the next test.
    void TearDown() override {
        Screen->SetCursor(crDefault);
        PlugBoletoTest::TearDown();
    }
    // Opens the load list tab as if only 35501 had been chosen. The single row checked at the end
    // shows that the child 35502 is not listed by itself, so its note can reach the service only
    // through the master.
    void AbaRomaneio() {
        centro->TabSheetRomaneio->SetTabVisible(true);
        centro->PageControl1->SetActivePage(centro->TabSheetRomaneio);
        Lista(14, 35501);
        centro->Q_Romaneio->Open();
        ASSERT_EQ(centro->Q_Romaneio->RecordCount(), 1);
    }
    // Opens the NFe tab on one note. The parameter has to be set before the query opens, and the
    // note it finds is the tab's current one.
    void AbaNFe(int id) {
        centro->TabSheetNFe->SetTabVisible(true);
        centro->PageControl1->SetActivePage(centro->TabSheetNFe);
        centro->Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(id);
        centro->Q_NFe->Open();
        ASSERT_FALSE(centro->Q_NFe->IsEmpty());
    }
    // Splits at either line ending, so a line can be compared whole with no carriage return left
    // on it.
    QStringList Log() { return centro->RichProgresso->Lines()->Text().split(QRegularExpression(QStringLiteral("\r?\n"))); }
    // Counts what is stored in one numbered key list. In these tests list 9 holds notes, 10 titles
    // and 14 load lists.
    int Chave(int chave) { return Conta("kaldo.clausula_in WHERE chave = " + std::to_string(chave)); }
    // The titles registered, by their our-numbers' titles, in order.
    QStringList Registrados() {
        // Goes from the service's id back to the title that carries it. A title therefore appears
        // here only when the service registered it and the form also saved the returned id.
        QStringList r;
        for (const QString& id : fake.Registrados()) {
            const std::string t = Valor("SELECT sequencial_titulo_receber FROM kaldo_fin.titulo_receber WHERE "
                                        "id_integracao_plugboleto = '" + id.toStdString() + "'");
            r << QString::fromStdString(t);
        }
        return r;
    }
    // Each request as "host method path".
    QStringList Pedidos() {
        QStringList r;
        for (const auto& p : fake.Requests()) r << p.host + u' ' + p.method + u' ' + p.path;
        return r;
    }
};

// The cases run one after another on the same data, so each UPDATE starts from what the previous
// one left. The last one settles every title while the accounts still say PA or XX; with no open
// title to lead to an account, the answer falls back to SM.
TEST_F(CentroPlugBoleto, TheRemittanceTypeIsTheFirstTitlesDefaultAccountsAndSMWhenEmpty) {
    AbaRomaneio();
    struct Caso {
        const char* sql;
        const char* tipo;
    } const casos[] = {
        {"UPDATE kaldo_fin.conta_corrente SET tipo_remessa = NULL", "SM"},
        {"UPDATE kaldo_fin.conta_corrente SET tipo_remessa = 'SM'", "SM"},
        {"UPDATE kaldo_fin.conta_corrente SET tipo_remessa = 'PM'", "PM"},
        {"UPDATE kaldo_fin.conta_corrente SET tipo_remessa = 'PA'", "PA"},
        {"UPDATE kaldo_fin.conta_corrente SET tipo_remessa = 'XX'", "XX"},
        // The first title's own account wins over the bank's.
        {"UPDATE kaldo_fin.titulo_receber SET sequencial_conta_corrente = 35002 WHERE sequencial_titulo_receber = 35201;"
         "UPDATE kaldo_fin.conta_corrente SET tipo_remessa = CASE sequencial_conta_corrente WHEN 35002 THEN 'PA' ELSE 'XX' END",
         "PA"},
        {"UPDATE kaldo_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0)", "SM"},
    };
    for (const Caso& c : casos) {
        Exec(c.sql);
        EXPECT_EQ(centro->TipoRemessaContaCorrente(), QString::fromLatin1(c.tipo)) << c.sql;
    }
    // The lists stay for the step that follows.
    EXPECT_EQ(Chave(13), 1);
    // The two notes are 35101 of the master and 35102 of its child; the note of 35503 is not among
    // them.
    EXPECT_EQ(Chave(9), 2);
}

// Four types by two entry points, less SM on Documentos, make seven runs. PM and PA must go to the
// service, SM to the boleto generation, and an unknown type such as XX to neither, without an
// error.
TEST_F(CentroPlugBoleto, AfterASendAndOnDocumentosTheTypeChoosesTheRoad) {
    AbaRomaneio();
    Exec("INSERT INTO kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
         "VALUES (35001, 35001, 1), (35002, 35001, 1)");
    TQuery selecao;
    selecao.SetDatabaseName(QStringLiteral("Data_Base"));
    // The selection names note 101 alone, yet the service runs expect title 35202 of note 102 as
    // well: on this tab the load list decides the titles, not the rows handed over.
    selecao.SQL().SetText(QStringLiteral("SELECT ID_NOTA_FISCAL, SITUACAO, CAST(NULL AS VARCHAR) LINHA_DIGITAVEL "
                                         "FROM KALDO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 101"));
    struct Caso {
        const char* tipo;
        bool servico, geracao;
    } const casos[] = {{"PM", true, false}, {"PA", true, false}, {"XX", false, false}, {"SM", false, true}};
    for (const Caso& c : casos) {
        for (bool documentos : {false, true}) {
            if (documentos && std::string(c.tipo) == "SM") continue;   // the document printing's own tests
            SCOPED_TRACE(std::string(c.tipo) + (documentos ? " Documentos" : " Envia"));
            Exec(std::string("UPDATE kaldo_fin.conta_corrente SET tipo_remessa = '") + c.tipo + "'");
            // Ids, stored boletos, requests and log are cleared for each run, so the checks below
            // count only what this type and entry point did.
            Exec("UPDATE kaldo_fin.titulo_receber SET id_integracao_plugboleto = NULL; TRUNCATE kaldo_fin.titulo_receber_boleto");
            fake.ClearRequests();
            centro->RichProgresso->Lines()->Clear();
            if (documentos) {
                // The button works on the selected notes, so they are all selected first.
                centro->b_SelecionarTodosClick(nullptr);
                centro->btnDocumentosClick(nullptr);
            } else
                centro->gerarBoletosAposAutorizacao(&selecao);
            // Compares presence, not a number: a type that does not use the service must leave the
            // fake without a single request.
            EXPECT_EQ(!fake.Requests().isEmpty(), c.servico);
            EXPECT_EQ(Log().contains("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), c.servico);
            EXPECT_EQ(Log().contains("Iniciando geração e envio dos Boletos..."), c.geracao) << Log().join('|').toStdString();
            EXPECT_FALSE(Log().join('|').contains("não disponível nesta versão"));
            if (c.servico) {
                // Only the open titles of the two notes may have an id. 35203 belongs to the load
                // list that is not listed, 35204 has the other species and 35205 is settled.
                EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY sequencial_titulo_receber) FROM kaldo_fin.titulo_receber "
                                "WHERE id_integracao_plugboleto IS NOT NULL"),
                          "35201,35202");
                EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 2);
            }
        }
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Follows one complete send from the selection to the printer: which titles are taken, the order
// of the requests, what is stored, and what is released at the end.
TEST_F(CentroPlugBoleto, AMasterLoadListBringsItsChildrensNotesAndTheServiceIsAskedInOrder) {
    AbaRomaneio();
    // The selection does not look at the NF-e: a note the authority
    // rejected (back in typing) has its titles registered too.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 102");
    centro->IncluirBoletosPlugBoleto();
    // Open "CO" titles of the master's and child's notes, by note number.
    EXPECT_EQ(Registrados(), (QStringList{"35201", "35202"}));
    // Per title a registration; then per title a look-up, a print request
    // and a download; then one batch look-up, print request and download.
    const QStringList p = Pedidos();
    // Two registrations and three groups of three requests: 2 + 3 × 3 = 11. The size is asserted
    // first because the indexes below reach p[10].
    ASSERT_EQ(p.size(), 11) << p.join('\n').toStdString();
    EXPECT_TRUE(p[0].startsWith("api POST") && p[1].startsWith("api POST")) << p.join('\n').toStdString();
    // The groups start at 2 and 5 for the single titles and at 8 for the batch. In each the
    // download comes from the other host, after the print request.
    for (int i : {2, 5, 8}) {
        EXPECT_TRUE(p[i].startsWith("api GET")) << p[i].toStdString();
        EXPECT_TRUE(p[i + 1].startsWith("api POST")) << p[i + 1].toStdString();
        EXPECT_TRUE(p[i + 2].startsWith("impressao GET")) << p[i + 2].toStdString();
    }
    // One protocol for each title and one for the batch; the last must hold both titles, which is
    // what makes the joined PDF.
    EXPECT_EQ(fake.Protocolos().size(), 3);
    EXPECT_EQ(fake.Protocolos().last().size(), 2);
    // Stored once per title, from the sales module ("A").
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto WHERE origem = 'A'"), 2);
    // The joined PDF went to the printer.
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_EQ(ui.shellCalls[0].operation, "print");
    EXPECT_EQ(esperas, (std::vector<int>{150, 5000, 5000, 6000}));
    EXPECT_EQ(Screen->Cursor(), crDefault);
    // A send that ends well empties its key lists and closes both queries. After a service
    // exception the lists stay filled instead, as a later test checks.
    for (int chave : {9, 10, 12, 13}) EXPECT_EQ(Chave(chave), 0) << chave;
    EXPECT_FALSE(centro->Q_ParametrosPlugBoleto->Active());
    EXPECT_FALSE(centro->Q_NotasPlugBoleto->Active());
}

// Note 35101 has three titles, but 35204 is of another species and 35205 is settled, so only 35201
// goes. Title 35202 of the child load list stays out too, since this tab does not follow load
// lists.
TEST_F(CentroPlugBoleto, TheNFeTabTakesTheCurrentNotesOpenCollectionTitles) {
    AbaNFe(101);
    centro->IncluirBoletosPlugBoleto();
    EXPECT_EQ(Registrados(), QStringList{"35201"});
    EXPECT_EQ(Chave(10), 0);
}

// The first title in the selection's order decides for the whole group: if it has no number, the
// titles are numbered, and if it has one, the others are left as they are.
TEST_F(CentroPlugBoleto, TitlesAreNumberedOnlyWhenTheFirstLacksANumber) {
    AbaRomaneio();
    auto numero = [&](int t) {
        return Valor("SELECT COALESCE(numero_titulo_banco, '-') FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = " +
                     std::to_string(t));
    };
    // A lone "." counts as having no number, so this first title sets off the numbering of both.
    Exec("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = 35201");
    centro->IncluirBoletosPlugBoleto();
    EXPECT_NE(numero(35201), ".");
    EXPECT_NE(numero(35202), "-");
    // Committed: another session sees them.
    EXPECT_EQ(kaldo::test::OutraSessao("SELECT count(*) FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber IN "
                                "(35201, 35202) AND numero_titulo_banco NOT IN ('.', '')"),
              "2");
    // A CASE without ELSE gives NULL, so 35201 gets '77' and every other title loses its number.
    // The next send finds the first one numbered and leaves 35202 without one.
    Exec("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = CASE sequencial_titulo_receber WHEN 35201 THEN '77' END, "
         "id_integracao_plugboleto = NULL");
    centro->IncluirBoletosPlugBoleto();
    EXPECT_EQ(numero(35201), "77");
    EXPECT_EQ(numero(35202), "-");
}

// The method ends a transaction only if it started it. Inside the caller's transaction it neither
// commits nor rolls back, and a failure does not reach the caller in either case.
TEST_F(CentroPlugBoleto, TheOurNumberCommitsOnlyItsOwnTransactionAndAFailureIsIgnored) {
    TDatabase* banco = centro->Q_ParametrosPlugBoleto->Database();
    // There is no title 99999, so the call fails inside. It must not throw, and must not leave
    // open a transaction it began.
    EXPECT_NO_THROW(centro->GerarNossoNumeroTitulo(99999));
    EXPECT_FALSE(banco->InTransaction());
    banco->StartTransaction();
    EXPECT_NO_THROW(centro->GerarNossoNumeroTitulo(99999));
    centro->GerarNossoNumeroTitulo(35201);
    ASSERT_TRUE(banco->InTransaction());
    // The caller's transaction is still open, so another session must not see a number yet. The
    // rollback that follows has to leave the title without one.
    EXPECT_EQ(kaldo::test::OutraSessao("SELECT COALESCE(numero_titulo_banco, '-') FROM kaldo_fin.titulo_receber "
                                "WHERE sequencial_titulo_receber = 35201"),
              "-");
    banco->Rollback();
    EXPECT_EQ(Valor("SELECT COALESCE(numero_titulo_banco, '-') FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 35201"),
              "-");
    // With no transaction open the method commits by itself, so the number is visible to another
    // session at once.
    centro->GerarNossoNumeroTitulo(35201);
    EXPECT_NE(kaldo::test::OutraSessao("SELECT COALESCE(numero_titulo_banco, '-') FROM kaldo_fin.titulo_receber "
                                "WHERE sequencial_titulo_receber = 35201"),
              "-");
}

TEST_F(CentroPlugBoleto, EachOpenStartsFromTheDesignedTextAndAnotherTabKeepsBothBlocks) {
    // Counts how often a piece of text stands in the query's current SQL, which shows whether an
    // open has added to the text of the one before.
    auto vezes = [&](const QString& s) { return centro->Q_ParametrosPlugBoleto->SQL().Text().count(s); };
    AbaRomaneio();
    // The second pass is the real check: if the text were not restored before each open, the ORDER
    // BY would stand there twice.
    for (int i = 0; i < 2; ++i) {
        centro->IncluirBoletosPlugBoleto();
        EXPECT_EQ(vezes(QStringLiteral("ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER")), 1);
        EXPECT_EQ(vezes(QStringLiteral("/*CRITERIO-01(I)*/")), 2);
        EXPECT_EQ(vezes(QStringLiteral("CRITERIO-00(I)")), 0);
    }
    // A re-send posts the titles again.
    EXPECT_EQ(Registrados(), (QStringList{"35201", "35202", "35201", "35202"}));

    // Neither the Romaneio nor the NFe tab: the lists as they are, both blocks on.
    centro->TabSheetRomaneio->SetTabVisible(false);
    centro->TabSheetNFSe->SetTabVisible(true);
    fake.ClearRequests();
    Exec("UPDATE kaldo_fin.titulo_receber SET id_integracao_plugboleto = NULL");
    // The lists are filled by hand with two notes and one title. With both blocks active a title
    // must satisfy both lists, so of 35201 and 35202 only 35202 remains.
    Lista(9, 35101);
    Lista(9, 35102);
    Lista(10, 35202);
    centro->AbrirParametrosPlugBoleto();
    EXPECT_EQ(vezes(QStringLiteral("/*CRITERIO-01(I)*/")), 2);
    EXPECT_EQ(vezes(QStringLiteral("/*CRITERIO-00(I)*/")), 1);
    EXPECT_EQ(centro->Q_ParametrosPlugBoleto->RecordCount(), 1);
    EXPECT_EQ(centro->Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsInteger(), 35202);
}

// The exception comes after the lists were filled and the query opened. Both are left as they are,
// but the cursor must be restored on this path too.
TEST_F(CentroPlugBoleto, AServiceExceptionLeavesTheListsFilledAndTheCursorNormal) {
    AbaRomaneio();
    WriteSetting(QLatin1String(kChavePlugBoleto), QStringLiteral("PlugBoletoUrlApi"), QString());
    EXPECT_THROW(centro->IncluirBoletosPlugBoleto(), Exception);
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(Chave(13), 1);
    EXPECT_EQ(Chave(9), 2);
    EXPECT_TRUE(centro->Q_ParametrosPlugBoleto->Active());
}

TEST_F(CentroPlugBoleto, TheLogShowsTheRefusedTitlesInRedAndTheIncludedInGreen) {
    AbaRomaneio();
    // Makes each our-number equal to the title's key, so the log lines below can be written out in
    // full. As the first title now has a number, the send does not renumber them.
    Exec("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = sequencial_titulo_receber::text");
    // Only 35202 is refused. The other title must still be registered, so a refusal does not stop
    // the rest.
    fake.RegistroDe(QStringLiteral("35202"), FakePlugBoleto::Registro::Status403);
    centro->IncluirBoletosPlugBoleto();
    const QStringList log = Log();
    // A line that is not in the log gives clNone, so a missing or differently worded message fails
    // the colour check as well.
    auto cor = [&](const QString& linha) {
        const int i = log.indexOf(linha);
        return i < 0 ? clNone : centro->RichProgresso->LineAttributes(i).Color();
    };
    EXPECT_EQ(cor(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...")), clBlack);
    // The space at the end belongs to this message, and the search compares whole lines; the
    // message for an included title has none.
    EXPECT_EQ(cor(QStringLiteral("Boleto com título nosso número 35202 não foi incluído. ")), clRed) << log.join('\n').toStdString();
    EXPECT_EQ(cor(QStringLiteral("Boleto com título nosso número 35201 foi incluído.")), clGreen) << log.join('\n').toStdString();
    EXPECT_EQ(Registrados(), QStringList{"35201"});
    // A picture is saved only when the variable names a folder. Pending events are processed first
    // so that the log is painted before the grab.
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(centro->Widget()->grab().toImage().save(QDir(dir).filePath("F_eDoc_plugboleto.png")));
    }
}

} // namespace
