// The other documents an incoming note answers, on the demo of company 1470:
// occurrence reports of a return with their totals and financial rule, the
// origin note, the reception search, cattle and fuel orders, the searches of
// contracts, instalments and closings, and the groups' enabling by situation.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

// Fixture for notes that link to other documents. The tests click and save through the real forms,
// so their changes reach the database, and TearDown puts the touched rows back by fixed ids. A
// test that changes a row outside those ids has to restore it itself, as the fuel order and
// instalment tests do.
class VinculosNota : public ListaNotas {
protected:
    // The demo of company 1470 goes on top of the base rows. The session user then gets a
    // permission row for that company, and the session is switched to it; TearDown deletes the row
    // and switches back to 1360.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1470_documentos_nota_entrada.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1470)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1470)"));
    }
    void TearDown() override {
        // The triggers go first: each raises on UPDATE, so one left behind by a failed test would
        // make the resets of the same tables below fail. IF EXISTS covers the tests that create
        // none.
        Run(Q("DROP TRIGGER IF EXISTS falha_nota_147012 ON kaldo_mat.nota_entrada"));
        Run(Q("DROP TRIGGER IF EXISTS falha_abastecimento ON kaldo_fis.cte_viagem_abastecimento"));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1470"));
        // Puts the reports back to the free state, no note and taken flag 0, which Boletim prints
        // as "<nulo>|0". Without it a report linked by one test would be missing from the lists
        // the next test expects.
        Run(Q("UPDATE kaldo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL, nota_entrada = 0"
              " WHERE id_boletim_ocorrencia_dev BETWEEN 147004 AND 147008"));
        // The totals must start at zero, because the first test expects 125 after one report of
        // 125, and the failing link expects to return to 0.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET codigo_cliente = 147001, data_emissao = NULL, total_produtos = 0, valor_total = 0,"
              " regra_financeira_devolucao = NULL WHERE sequencial_nota_entrada = 147012"));
        Run(Q("UPDATE kaldo_mat.nota_entrada SET total_produtos = 0, valor_total = 0 WHERE sequencial_nota_entrada = 147013"));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada IN (147009, 147015)"));

        Run(Q("UPDATE kaldo_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = NULL WHERE id_cte_viagem_abastecimento = 147001"));
        Run(Q("UPDATE kaldo_mat.nota_entrada SET codigo_fornecedor = 147001, nota_complemento = NULL, serie_complemento = NULL,"
              " importada = NULL WHERE sequencial_nota_entrada = 147009"));
        Run(Q("UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = NULL"));
        // The base rows belong to company 1360, so the session returns to it before the base class
        // cleans up.
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // The detail form edits the current row of the list's own dataset, so values are read and set
    // through the list form even while the detail is open.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // A null field reads as "<nulo>", which keeps it apart from an empty text or a zero in the
    // comparisons.
    QString Texto(const char* nome) { return Campo(nome)->IsNull() ? Q("<nulo>") : Campo(nome)->AsString(); }
    // Opens the note with this key from the list, runs the script on its detail form and leaves by
    // B_Sair. The script is only queued here and runs inside the click on B_Altera, so the
    // expectation has to come before the click. A failed ASSERT returns from this helper or from
    // the script's lambda, not from the calling test, which goes on.
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            script(d);
            // Leaving a changed row asks whether to save, and No is answered so that the pending
            // edits are dropped. The question is expected just when the row is modified and the
            // form sees changed data. A script whose form asks in other states must queue the
            // question itself under the opposite condition, as the failing link test does, so that
            // exactly one is waiting.
            if (form->Q_Nota_Entrada->Modified() && d.DadosAlterados()) ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The search shows `coluna` of its rows; `escolha` (a value of that
    // column) is taken, none cancels. With `deste`, only the rows whose value
    // begins with it are compared (a search of every company's rows also
    // offers the other demo companies').
    void Escolhe(const char* coluna, const QStringList& oferecidos, const QString& escolha, const QString& deste = {}) {
        // Queues the answer to the next search window, so it must be called before the click that
        // opens it. The lambda captures by copy because it runs after this method has returned and
        // its parameters are gone.
        ui.ExpectModal<TF_PesquisaGlobal5>([=, this](TF_PesquisaGlobal5& p) {
            QStringList r;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) {
                const QString v = p.Query->FieldByName(Q(coluna))->AsString();
                // With the default prefix each row passes. With "147" a row numbered 136001 would
                // be skipped and 147001 kept.
                if (v.startsWith(deste)) r << v;
            }
            // The lists are compared in order, so the expected values must be given in the order
            // in which the search shows them.
            EXPECT_EQ(r, oferecidos);
            if (escolha.isEmpty()) {
                EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
                return;
            }
            ASSERT_TRUE(p.Query->Locate(Q(coluna), escolha));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
    }
    // Gives a report's link and taken flag as one text, such as "147012|1" for a report taken by
    // note 147012. The COALESCE is needed because concat_ws skips nulls: a free report would
    // otherwise read "0" instead of "<nulo>|0".
    QString Boletim(int bo) {
        return Valor(Q("SELECT concat_ws('|', COALESCE(sequencial_nota_entrada::text, '<nulo>'), nota_entrada)"
                       " FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = %1")
                         .arg(bo));
    }
};

// Follows the note's total through the links: 0 + 125 = 125 with the first report, + 120 = 245
// with the second, and - 125 = 120 once the first is unlinked. The steps build on one another, and
// each search must offer one report fewer than the one before.
TEST_F(VinculosNota, TheFirstReportFillsTheNoteASecondAddsAndUnlinkingTakesItsValueBack) {
    // The start date is set 30 days back by the database's clock. TearDown clears it again, so the
    // other tests run without one.
    Run(Q("UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = date_trunc('day', LOCALTIMESTAMP(0)) - interval '30 days'"));
    Altera(147012, [&](Detalhe& d) {
        ASSERT_TRUE(d.SpeedButton8->Enabled());
        ASSERT_TRUE(d.GRB_RegraFinanceira->Visible());
        // The customer's and its branch's free reports of the company, with items or not.
        Escolhe("Número", {Q("147004"), Q("147005"), Q("147006")}, Q("147004"));
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton8).Ok());
        // 10 KG at 12,50; the customer, and today as the missing emission.
        EXPECT_EQ(Texto("TOTAL_PRODUTOS") + u'|' + Texto("VALOR_TOTAL") + u'|' + Texto("CODIGO_CLIENTE"), Q("125|125|147001"));
        EXPECT_EQ(DateTimeToQDate(Campo("DATA_EMISSAO")->AsDateTime()), QDate::currentDate());
        // The link is read from the table, not from the form, which shows that it was already
        // saved while the detail is still open.
        EXPECT_EQ(Boletim(147004), Q("147012|1"));
        EXPECT_EQ(d.Q_BO->RecordCount(), 1);
        // Its order was paid by card: "Reembolso", locked.
        EXPECT_EQ(Texto("REGRA_FINANCEIRA_DEVOLUCAO"), Q("R"));
        EXPECT_FALSE(d.cxDB_RegraFinanceira->Enabled());

        // A second report (the branch's, 4 + 2 UN at 20,00) adds its value.
        Escolhe("Número", {Q("147005"), Q("147006")}, Q("147005"));
        // 6 units at 20,00 make 120, added to the 125 already there. The customer stays 147001
        // although this report is the branch's.
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton8).Ok());
        EXPECT_EQ(Texto("TOTAL_PRODUTOS") + u'|' + Texto("VALOR_TOTAL") + u'|' + Texto("CODIGO_CLIENTE"), Q("245|245|147001"));
        ASSERT_EQ(d.Q_BO->RecordCount(), 2);
        // Two reports are linked now, so the cursor is placed on the second before its type is
        // read.
        ASSERT_TRUE(d.Q_BO->Locate(Q("ID_BOLETIM_OCORRENCIA_DEV"), 147005));
        EXPECT_EQ(d.Q_BO->FieldByName(Q("TIPO_DEVOLUCAO"))->AsString(), Q("Parcial"));

        // A report without items is refused.
        Escolhe("Número", {Q("147006")}, Q("147006"));
        // The refusal is an abort after the warning, and the report has to be as free afterwards
        // as before.
        ui.ExpectMessage(mtWarning, Q("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton8).Aborted());
        EXPECT_EQ(Boletim(147006), Q("<nulo>|0"));

        // Unlinking the card sale's report frees it, takes its value back and frees the rule.
        ASSERT_TRUE(d.Q_BO->Locate(Q("ID_BOLETIM_OCORRENCIA_DEV"), 147004));
        // SpeedButton9 removes the report under the cursor of Q_BO, which the Locate above placed
        // on 147004. On the other row the total would end at 125 instead of 120.
        ui.ExpectConfirm(Q("Deseja excluir o registro selecionado?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton9).Ok());
        EXPECT_EQ(Boletim(147004), Q("<nulo>|0"));
        EXPECT_EQ(Texto("TOTAL_PRODUTOS") + u'|' + Texto("VALOR_TOTAL"), Q("120|120"));
        EXPECT_EQ(d.Q_BO->RecordCount(), 1);
        // The rule opens again although one report is still linked: it was the card sale's report
        // that locked it.
        EXPECT_TRUE(d.cxDB_RegraFinanceira->Enabled());
    });
}

// A link whose save fails: the report freed, the totals back, the message,
// and the recomputation of every link (which saves again and fails again).
TEST_F(VinculosNota, AFailingLinkRestoresTheTotalsAndFreesTheReport) {
    // The text carries the same access key that the second case writes into the note below, so the
    // two must be changed together.
    const char* recusa = "Não é permitido gravar essa Nota com a Chave de acesso 35261247000000000147550010000070121000070124 pois "
                         "ela se encontra com a situação CANCELADA, na SEFAZ! Por favor,verifique! ";
    // The save can fail in two places: in the database, after the post is sent, or in a check of
    // the form before it. Both must leave the note and the report as they were.
    struct Caso {
        const char* nome;
        bool servidor;          // the server refuses the update; else the header check before post
        const char* problema;   // after "Problemas ao adicionar o B.O.! "
    } const casos[] = {
        {"the server refuses", true, "gravação recusada"},
        {"a check refuses before post", false, "Operation aborted"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The trigger makes the server refuse each update of note 147012; the WHEN clause lets the
        // other notes through. Its function lives in pg_temp and so belongs to this session, while
        // the trigger sits on a permanent table and has to be dropped.
        if (c.servidor) {
            Run(Q("CREATE OR REPLACE FUNCTION pg_temp.falha_nota() RETURNS trigger LANGUAGE plpgsql AS "
                  "$$BEGIN RAISE EXCEPTION 'gravação recusada'; END$$"));
            Run(Q("CREATE TRIGGER falha_nota_147012 BEFORE UPDATE ON kaldo_mat.nota_entrada FOR EACH ROW "
                  "WHEN (OLD.sequencial_nota_entrada = 147012) EXECUTE FUNCTION pg_temp.falha_nota()"));
        }
        Altera(147012, [&](Detalhe& d) {
            if (!c.servidor) {
                // A key the tax authority reports cancelled.
                if (form->Q_Nota_Entrada->State() != dsEdit) form->Q_Nota_Entrada->Edit();
                // The check needs both the key and the cancelled status. The status is set
                // straight on the form.
                Campo("CHAVE_ACESSO_NFE")->SetAsString(Q("35261247000000000147550010000070121000070124"));
                d.ErroChaveAcessoSefaz = Q("CANCELADA");
            }
            Escolhe("Número", {Q("147004"), Q("147005"), Q("147006")}, Q("147005"));
            // The messages are queued in the order they appear. In the check's case there are
            // three: the refusal, the problem with the report, and the refusal again from the
            // recomputation. In the server's case there is one, and the second failure shows only
            // as the exception.
            if (!c.servidor) ui.ExpectMessage(mtError, Q(recusa));
            ui.ExpectMessage(mtError, Q("Problemas ao adicionar o B.O.! ") + Q(c.problema));
            if (!c.servidor) ui.ExpectMessage(mtError, Q(recusa));
            // The handler is called directly, so that the exception of the second failed save
            // reaches the test. Its type is left open because the two cases fail in different
            // ways.
            EXPECT_ANY_THROW(d.SpeedButton8Click(d.SpeedButton8));
            // The link was undone in the table as well, not just in the form's totals and list.
            EXPECT_EQ(Boletim(147005), Q("<nulo>|0"));
            EXPECT_EQ(Texto("TOTAL_PRODUTOS") + u'|' + Texto("VALOR_TOTAL"), Q("0|0"));
            EXPECT_TRUE(d.Q_BO->IsEmpty());
            d.ErroChaveAcessoSefaz = Q("N");
            // Leaving asks to save the changed note (Altera expects it for a row still in edit).
            if (!(form->Q_Nota_Entrada->Modified() && d.DadosAlterados()))
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        });
        // Dropped inside the loop: left in place, it would still refuse updates in the second
        // case, which has to fail by the form's check alone.
        Run(Q("DROP TRIGGER IF EXISTS falha_nota_147012 ON kaldo_mat.nota_entrada"));
    }
}

// Entering one of the two date fields warns and makes it read-only, while entering the products
// value warns and aborts. The test calls the three Enter handlers in turn and tells the two
// reactions apart.
TEST_F(VinculosNota, WithAReportOfAPrintedNoteTheDatesAndTheProductsValueAreHeld) {
    // A report on a note of a category that prints the return note.
    Run(Q("UPDATE kaldo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 147013 WHERE id_boletim_ocorrencia_dev = 147004"));
    // The link was made by SQL before the form opens, so the form meets it as existing data and
    // not as the result of its own button.
    Altera(147013, [&](Detalhe& d) {
        ASSERT_EQ(d.solicitarBoletimOcorrencia(), 1);
        ui.ExpectMessage(mtWarning, Q("Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado na "
                                      "Nota de Entrada "));
        d.DBDateEdit1Enter(d.DBDateEdit1);
        EXPECT_TRUE(d.DBDateEdit1->ReadOnly());
        ui.ExpectMessage(mtWarning, Q("Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado na "
                                      "Nota de Entrada "));
        d.dbDataEmissaoEnter(d.dbDataEmissao);
        EXPECT_TRUE(d.dbDataEmissao->ReadOnly());
        ui.ExpectMessage(mtWarning, Q("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na "
                                      "Nota de Entrada "));
        EXPECT_THROW(d.DBEdit7Enter(d.DBEdit7), EAbort);
    });
}

// The category demands a cattle order, and at the moment of the click the note has none. Adding
// the first one must go through all the same, and the flag that carries the demand must read true
// afterwards.
TEST_F(VinculosNota, ACattleOrderIsAddedToANoteWhoseCategoryDemandsOneWithoutTheSaveRefusingIt) {
    Altera(147015, [&](Detalhe& d) {
        ASSERT_TRUE(d.groupOrdemCompraAnimais->Visible());
        Escolhe("Número", {Q("147001")}, Q("147001"), Q("147"));
        EXPECT_TRUE(ui.robot.Click(d.btnAdicionaOc).Ok());
        EXPECT_TRUE(d.valida_ordem_compra_animais);
        // The ids are joined into one text, so a second order linked by mistake would show up as
        // well as a missing one.
        EXPECT_EQ(Valor(Q("SELECT string_agg(id_ordem_compra_gado::text, ',') FROM kaldo_mat.nota_entrada_ordem_compra_gado"
                          " WHERE sequencial_nota_entrada = 147015")),
                  Q("147001"));
    });
}

// The counterpart of the first test: there the link gave "147012|1", here it gives "147013|0". The
// note number is written to the report, but the taken flag stays 0 because v_atualiza_boletim is
// off for this category.
TEST_F(VinculosNota, ACategoryThatPrintsTheReturnNoteLeavesTheReportsTakenFlagAlone) {
    Altera(147013, [&](Detalhe& d) {
        ASSERT_FALSE(d.v_atualiza_boletim);
        Escolhe("Número", {Q("147004"), Q("147005"), Q("147006")}, Q("147004"));
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton8).Ok());
        EXPECT_EQ(Boletim(147004), Q("147013|0"));
        ui.ExpectConfirm(Q("Deseja excluir o registro selecionado?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton9).Ok());
        EXPECT_EQ(Boletim(147004), Q("<nulo>|0"));
    });
}

// Runs the origin search twice on one note, first with the supplier set and then with it cleared,
// since the supplier decides which notes are offered. Then it searches the receptions.
TEST_F(VinculosNota, TheOriginNoteOfASupplierNoteSwitchesTheSupplierAndTheReceptionSearchOffersFreeOnes) {
    Altera(147009, [&](Detalhe& d) {
        // With the supplier set, only notes of its code (as supplier, else as
        // customer) are offered: not supplier 147004's 7014.
        auto origem = [&](bool com7014, bool escolhe) {
            // Queues one search window. com7014 says whether note 7014 must be among the rows, and
            // escolhe whether it is taken or the search cancelled. Capture by copy again, because
            // the window opens after origem has returned.
            ui.ExpectModal<TF_PesquisaGlobal5>([=, this](TF_PesquisaGlobal5& p) {
                // Only the search's own columns are shown.
                QStringList colunas;
                for (TField* f : p.Query->Fields()) colunas << f->FieldName();
                EXPECT_EQ(colunas, (QStringList{Q("N° NF"), Q("Série"), Q("Fornecedor"), Q("Razão Social"), Q("Chave NF"), Q("CGC")}));
                EXPECT_TRUE(p.Query->Locate(Q("N° NF"), 7001));
                EXPECT_TRUE(p.Query->Locate(Q("N° NF"), 7012));   // the customer 147001's return
                EXPECT_EQ(p.Query->Locate(Q("N° NF"), 7014), com7014);
                if (!escolhe) {
                    EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
                    return;
                }
                ASSERT_TRUE(p.Query->Locate(Q("N° NF"), 7014));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
        };
        // The first search is cancelled, so the note is unchanged when the supplier is cleared and
        // the second search is made without that filter.
        origem(false, false);
        d.b_NF_OrigemClick(d.b_NF_Origem);
        Campo("CODIGO_FORNECEDOR")->Clear();
        origem(true, true);
        d.b_NF_OrigemClick(d.b_NF_Origem);
        // Taking 7014 fills the number and series of the origin note and also moves the supplier
        // to that note's own, 147004, with its name.
        EXPECT_EQ(Texto("NOTA_COMPLEMENTO") + u'|' + Texto("SERIE_COMPLEMENTO") + u'|' + Texto("CODIGO_FORNECEDOR") + u'|' +
                      Texto("RAZAO_SOCIAL_FORNECEDOR"),
                  Q("7014|2|147004|Ferragens Bandeirantes Ltda"));

        // Receptions of the supplier's entity that no note answers.
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(147001);
        // The supplier was put back to 147001 just above because the origin note had switched it
        // to 147004, whose receptions would be another list.
        Escolhe("Código Recepção", {Q("147001")}, Q("147001"));
        d.SpeedButton7Click(d.SpeedButton7);
        EXPECT_EQ(Texto("ID_RECEPCAO_PRODUTO"), Q("147001"));
    });
}

// Takes a cattle order and then a fuel order through the same round: search, link, read the list,
// remove. The two links are stored differently: the cattle one is a row in a table of its own, the
// fuel one a column of the order.
TEST_F(VinculosNota, CattleAndFuelOrdersAreLinkedAndRemoved) {
    Altera(147009, [&](Detalhe& d) {
        // Orders with a value, newest first.
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Número"), Q("147001")));
            EXPECT_EQ(p.Query->FieldByName(Q("Valor"))->AsString(), Q("15.000,00"));
            EXPECT_EQ(p.Query->FieldByName(Q("Propriedade"))->AsString(), Q("Fazenda Boa Vista"));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        // Switched on by hand so that the check after the click means something: the handler must
        // leave the flag as it found it.
        d.valida_ordem_compra_animais = true;
        d.btnAdicionaOcClick(d.btnAdicionaOc);
        EXPECT_TRUE(d.valida_ordem_compra_animais);
        ASSERT_EQ(d.qryOrdCompAnimais->RecordCount(), 1);
        EXPECT_EQ(d.qryOrdCompAnimais->FieldByName(Q("PECUARISTA"))->AsString(), Q("João Pecuarista"));
        EXPECT_EQ(d.qryOrdCompAnimais->FieldByName(Q("VALOR_TOTAL"))->DisplayText(), Q("15.000,00"));
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 147009")),
                  Q("1"));
        // Once linked it is not offered again.
        Escolhe("Número", {}, QString(), Q("147"));
        // No rows and no choice, so Escolhe cancels the search. The second click therefore links
        // nothing, and the removal that follows has one link to delete and ends at 0.
        d.btnAdicionaOcClick(d.btnAdicionaOc);
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        d.btnExcluiOcClick(d.btnExcluiOc);
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 147009")),
                  Q("0"));

        // The supplier's free, live fuel orders.
        Escolhe("Abastecimento", {Q("42")}, Q("42"));
        // The search shows the order as 42 and the list as 00042; it is the same number with a
        // display format.
        d.btnAdicionaOrdemAbastecimentoClick(d.btnAdicionaOrdemAbastecimento);
        ASSERT_EQ(d.Q_OrdemAbastecimento->RecordCount(), 1);
        EXPECT_EQ(d.Q_OrdemAbastecimento->FieldByName(Q("CODIGO_ORDEM_ABASTECIMENTO"))->DisplayText(), Q("00042"));
        ui.ExpectConfirm(Q("Deseja remover a Ordem de Abastecimento selecionada?"), mrYes);
        d.MenuItem15Click(d.MenuItem15);
        EXPECT_TRUE(d.Q_OrdemAbastecimento->IsEmpty());
        // Removing empties the link and keeps the order itself: a deleted row would return no
        // "<nulo>" here.
        EXPECT_EQ(Valor(Q("SELECT COALESCE(sequencial_nota_entrada::text, '<nulo>') FROM kaldo_fis.cte_viagem_abastecimento"
                          " WHERE id_cte_viagem_abastecimento = 147001")),
                  Q("<nulo>"));
    });
}

// The list is empty when the form opens, and order 44 is linked behind its back. If 44 appears
// after the failed link of 42, the list was read again in spite of the exception.
TEST_F(VinculosNota, AFailedFuelOrderLinkStillReopensTheList) {
    Run(Q("CREATE OR REPLACE FUNCTION pg_temp.falha_abastecimento() RETURNS trigger LANGUAGE plpgsql AS "
          "$$BEGIN RAISE EXCEPTION 'abastecimento bloqueado'; END$$"));
    Altera(147009, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_OrdemAbastecimento->IsEmpty());
        // Linked elsewhere meanwhile; then the link of 42 fails.
        Run(Q("UPDATE kaldo_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = 147009 WHERE id_cte_viagem_abastecimento = 147003"));
        // Created after the update above, which the trigger would have refused too, since it has
        // no WHEN clause.
        Run(Q("CREATE TRIGGER falha_abastecimento BEFORE UPDATE ON kaldo_fis.cte_viagem_abastecimento FOR EACH ROW "
              "EXECUTE FUNCTION pg_temp.falha_abastecimento()"));
        Escolhe("Abastecimento", {Q("42")}, Q("42"));
        EXPECT_ANY_THROW(d.btnAdicionaOrdemAbastecimentoClick(d.btnAdicionaOrdemAbastecimento));
        ASSERT_EQ(d.Q_OrdemAbastecimento->RecordCount(), 1);
        EXPECT_EQ(d.Q_OrdemAbastecimento->FieldByName(Q("CODIGO_ORDEM_ABASTECIMENTO"))->AsInteger(), 44);
        // The trigger must be gone before the reset below, which updates the same table. TearDown
        // frees order 147001 but not 147003, so this test does that itself.
        Run(Q("DROP TRIGGER falha_abastecimento ON kaldo_fis.cte_viagem_abastecimento"));
    });
    Run(Q("UPDATE kaldo_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = NULL WHERE id_cte_viagem_abastecimento = 147003"));
}

// A typed instalment number that two open titles of the contract carry: the
// earlier due date wins.
TEST_F(VinculosNota, ATypedInstalmentNumberTakesTheOpenTitleDueFirst) {
    // The title with the lower id is due later: 147005 in 60 days for 700, 147006 in 15 days for
    // 650. A lookup that took the first id would return 147005, so the expected 147006 can come
    // only from the due date.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, id_contrato, numero_titulo, "
          "data_vencimento, valor) VALUES "
          "(147005, 1470, 147001, 147001, '4/4', date_trunc('day', LOCALTIMESTAMP(0)) + interval '60 days', 700.00), "
          "(147006, 1470, 147001, 147001, '4/4', date_trunc('day', LOCALTIMESTAMP(0)) + interval '15 days', 650.00)"));
    Altera(147001, [&](Detalhe& d) {
        if (form->Q_Nota_Entrada->State() != dsEdit) form->Q_Nota_Entrada->Edit();
        Campo("ID_CONTRATO")->SetAsInteger(147001);
        // Emptied so that the values read after the exit handler come from the lookup of the typed
        // number and not from an earlier choice.
        Campo("SEQUENCIAL_TITULO_PAGAR")->Clear();
        Campo("NUMERO_TITULO")->SetAsString(Q("4/4"));
        d.edtParcelaExit(d.edtParcela);
        EXPECT_EQ(Texto("SEQUENCIAL_TITULO_PAGAR") + u'|' + Texto("VALOR_TITULO"), Q("147006|650"));
        EXPECT_EQ(DateTimeToQDate(Campo("VENCIMENTO_PARCELA")->AsDateTime()), QDate::currentDate().addDays(15));
    });
    // TearDown does not know these two titles. Left behind, they would be open instalments of
    // contract 147001, for which the next test expects 1/3 alone.
    Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (147005, 147006)"));
}

// Works through the searches in the order they depend on: supplier, contract, instalment. The
// contract chosen here is the one whose instalments are then offered, and the end of the test
// clears the supplier to see each search refuse.
TEST_F(VinculosNota, TheContractInstalmentAndClosingSearchesOfferWhatTheirChecksAccept) {
    Altera(147001, [&](Detalhe& d) {
        // A contract whose only open instalment is another note's is not offered.
        Escolhe("Contrato", {Q("147001")}, Q("147001"));
        d.btnContratoClick(d.btnContrato);
        EXPECT_EQ(Texto("DESCRICAO_CONTRATO"), Q("Manutenção de Empilhadeiras"));
        Escolhe("Número Título", {Q("1/3")}, Q("1/3"));
        d.btnParcelaClick(d.btnParcela);
        EXPECT_EQ(Texto("NUMERO_TITULO") + u'|' + Texto("VALOR_TITULO") + u'|' + Texto("SEQUENCIAL_TITULO_PAGAR"), Q("1/3|500|147001"));

        // The closing made on the start's day before its hour is offered by the
        // search and refused by the check.
        d.valida_comissao = true;
        Escolhe("Código Fechamento Comissão", {Q("147001"), Q("147003")}, Q("147003"));
        // Closing 147003 can be picked but does not pass the check, so the field stays null after
        // the warning.
        ui.ExpectMessage(mtWarning, Q("Comissão de Fechamento inválida ou não foi fechada a comissão!"));
        d.SbtContaCorrenteClick(d.SbtContaCorrente);
        EXPECT_EQ(Texto("ID_CONTA_CORRENTE_AGENTE"), Q("<nulo>"));
        // The second commission button has a flag and a field of its own. Its search offers the
        // same two closings, and 147001 passes the check and is stored.
        d.valida_comissao_compra = true;
        Escolhe("Código Fechamento Comissão", {Q("147001"), Q("147003")}, Q("147001"));
        d.b_comissaoentidadeClick(d.b_comissaoentidade);
        EXPECT_EQ(Texto("ID_CONTA_CORRENTE_ENTIDADE"), Q("147001"));

        // Without a supplier the searches do not open.
        Campo("CODIGO_FORNECEDOR")->Clear();
        // The commission search warns and returns, whereas the contract search warns and throws
        // EAbort.
        ui.ExpectMessage(mtWarning, Q("Informe o Fornecedor!"));
        d.SbtContaCorrenteClick(d.SbtContaCorrente);
        ui.ExpectMessage(mtWarning, Q("É necessário informar o fornecedor!"));
        EXPECT_THROW(d.btnContratoClick(d.btnContrato), EAbort);
        // The contract and the instalment were filled above and are both null by now, which is why
        // the instalment search then asks for a contract.
        EXPECT_EQ(Texto("ID_CONTRATO") + Texto("NUMERO_TITULO"), Q("<nulo><nulo>"));
        ui.ExpectMessage(mtWarning, Q("É necessário informar o contrato antes de pesquisar a parcela!"));
        EXPECT_THROW(d.btnParcelaClick(d.btnParcela), EAbort);
    });
}

TEST_F(VinculosNota, TheContractOnlyInOpenOrDivergentNotesAndAnImportedNoteKeepsItsOrders) {
    // A note and whether its contract fields are expected to be open for editing.
    struct Caso {
        int nota;
        bool contrato;
    };
    // Set before the form is opened, so that the note is imported from the moment it is loaded.
    // TearDown clears the mark.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 147009"));
    // 147001 open; 147002 with warnings.
    for (const Caso& c : {Caso{147001, true}, Caso{147002, false}}) {
        SCOPED_TRACE(c.nota);
        Altera(c.nota, [&](Detalhe& d) {
            EXPECT_EQ(d.edtContrato->Enabled(), c.contrato);
            EXPECT_EQ(d.btnParcela->Enabled(), c.contrato);
            EXPECT_EQ(d.edtDataVencimento->Enabled(), c.contrato);
        });
    }
    Altera(147009, [&](Detalhe& d) {
        // For an imported note the order buttons lose their click handlers, while the group around
        // the cattle orders stays enabled.
        EXPECT_FALSE(d.b_add_ordem->Enabled());
        EXPECT_FALSE(d.b_add_ordem->OnClick);
        EXPECT_FALSE(d.b_exclui_ordem->OnClick);
        EXPECT_FALSE(d.btnAdicionaOc->OnClick);
        EXPECT_TRUE(d.groupOrdemCompraAnimais->Enabled());
    });
    // The next note that is not imported has its buttons back.
    Altera(147011, [&](Detalhe& d) {
        EXPECT_TRUE(d.b_add_ordem->Enabled());
        EXPECT_TRUE(d.b_add_ordem->OnClick);
        EXPECT_TRUE(d.btnExcluiOc->OnClick);
    });
}

} // namespace
