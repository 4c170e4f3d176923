// The Viagem tab's undo of the CT-e invoicing and the CT-e remarks.
#include "tests/edoc/EdocFixture.h"

#include "edoc/dialogs/U_eDocObservacao.h"

#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

// Presses the trip tab's undo and remarks buttons on a live form and reads the outcome back from
// the database. SetUp empties the CT-e tables and grants the invoicing right, CTe() seeds a
// document with its links, and AbreViagem() lists a trip and opens its query. Each test queues the
// dialogs it expects on ui before the click, because the click runs them before it returns. A
// refusal reaches the test as EAbort, and Ligacoes() then shows which links survived.
class ViagemCTe : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        Exec("TRUNCATE kaldo_fis.cte, kaldo_fis.categoria_cte, kaldo_fis.cte_viagem, kaldo_fis.cte_viagem_pedido, "
             "kaldo_fis.cte_seguro, kaldo_fis.cte_titulo_receber CASCADE");
        Exec("INSERT INTO kaldo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (1, 'Normal', 0)");
        Exec("UPDATE kaldo_rh.funcionario SET cte_permitir_faturar = 1");
    }
    // May be called again with the same id to put one CT-e on several trips. The trip and the
    // document are skipped on conflict, so the first call's situacao stays, while the order link
    // and the receivable row are new each time. A pedido of 0 is stored as NULL.
    void CTe(int id, const std::string& situacao, int viagem, int pedido = 0) {
        Exec("INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (" + std::to_string(viagem) +
             ", 1) ON CONFLICT DO NOTHING");
        Exec("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, id_categoria_cte, especie, serie, numero_documento, "
             "situacao, forma_emissao, fechado) VALUES (" + std::to_string(id) + ", 1, 1, 'CTe', '1', " +
             std::to_string(id) + ", '" + situacao + "', 1, 1) ON CONFLICT DO NOTHING");
        // The key joins the CT-e id and the trip's last digit: 811 on trip 70 gives 8110, on trip
        // 72 gives 8112. Two trips ending in the same digit would collide for one CT-e.
        Exec("INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, sequencial_pedido) "
             "VALUES (" + std::to_string(id * 10 + viagem % 10) + ", " + std::to_string(viagem) + ", " +
             std::to_string(id) + ", " + (pedido ? std::to_string(pedido) : "NULL") + ")");
        Exec("INSERT INTO kaldo_fis.cte_titulo_receber VALUES (" + std::to_string(id * 10 + viagem % 10) + ", 1, " +
             std::to_string(id) + ")");
    }
    TF_eDoc* AbreViagem(int viagem) {
        // Listing adds up: a test that lists trip 71 before calling this for 70 gets the rows of
        // both.
        Lista(14, viagem);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetViagem);
        f->PageControl1->SetActivePage(f->TabSheetViagem);
        f->Q_Viagem->Open();
        return f;
    }
    // The trips each CT-e is still linked to, "cte:trip" in order.
    static std::string Ligacoes() {
        // Rows whose id_cte is NULL are left out, so a link counts as undone whether its row was
        // deleted or only lost its CT-e.
        return Sql1("SELECT string_agg(concat(id_cte, ':', id_cte_viagem), ',' ORDER BY id_cte, id_cte_viagem) "
                    "FROM kaldo_fis.cte_viagem_pedido WHERE id_cte IS NOT NULL");
    }
};

TEST_F(ViagemCTe, WithoutTheRightNothingIsUndone) {
    CTe(811, "D", 70);
    TF_eDoc* f = AbreViagem(70);
    // The right is withdrawn only after the form is open, so the refusal shows that a value read
    // at opening is not enough.
    Exec("UPDATE kaldo_rh.funcionario SET cte_permitir_faturar = 0");
    ui.ExpectMessage(mtWarning, QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de "
                                               "Funcionário aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"));
    EXPECT_THROW(f->btnDesfazerFaturamentoCTeClick(nullptr), EAbort);
    EXPECT_EQ(Ligacoes(), "811:70");
    EXPECT_TRUE(ui.Done());
}

TEST_F(ViagemCTe, OnlyCTeInTypingAreUndoneAndNoStopsSilently) {
    CTe(811, "D", 70);
    CTe(812, "A", 70);
    TF_eDoc* f = AbreViagem(70);
    // This ticks the authorised 812 as well, and that one row is enough to refuse the whole
    // selection, 811 included.
    f->b_SelecionarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"));
    EXPECT_THROW(f->btnDesfazerFaturamentoCTeClick(nullptr), EAbort);
    f->b_DesmarcarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, QStringLiteral("Selecione um CTe para prosseguir!"));
    EXPECT_THROW(f->btnDesfazerFaturamentoCTeClick(nullptr), EAbort);
    // As opened: 811 ticked, the authorised 812 not.
    f->Q_Viagem->Close();
    f->Q_Viagem->Open();
    // Answering no also ends in EAbort, but no further message is queued, so any extra dialog
    // would break the test.
    ui.ExpectConfirm(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrNo);
    EXPECT_THROW(f->btnDesfazerFaturamentoCTeClick(nullptr), EAbort);
    EXPECT_EQ(Ligacoes(), "811:70,812:70");
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(ViagemCTe, ATripsCTeIsUndoneForThatTripALoadListsForAllItsTrips) {
    for (bool romaneio : {false, true}) {
        SCOPED_TRACE(romaneio ? "load list" : "trip");
        Exec("TRUNCATE kaldo_fis.cte, kaldo_fis.cte_viagem, kaldo_fis.cte_viagem_pedido, kaldo_fis.cte_titulo_receber, "
             "kaldo_nfe.nota_fiscal, kaldo_mat.nota_saida CASCADE");
        Exec("DELETE FROM kaldo.clausula_in_dados");
        // The second round needs a form that has seen nothing of the first. Deleting is harmless
        // in the first round if the pointer is still null, and clearing it afterwards keeps the
        // fixture from reaching the dead form.
        delete form;
        form = nullptr;
        CTe(811, "D", 70, 200001);
        // Only the link to trip 70 carries order 200001, the one the load list's note belongs to.
        // The link to 72 has no order, so the load list can reach it only through the CT-e itself.
        CTe(811, "D", 72);
        TF_eDoc* f = nullptr;
        if (romaneio) {
            Notas(1001, 1, 1, 1);   // note 1 of load list 1001, order 200001
            f = Form();
            f->verificarViagemRomaneio(1001);
            ASSERT_TRUE(f->TabSheetViagem->TabVisible());
            for (int i = 0; i < f->PageControl1->PageCount(); ++i)
                f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetViagem);
            f->PageControl1->SetActivePage(f->TabSheetViagem);
        } else {
            f = AbreViagem(70);
        }
        ui.ExpectConfirm(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrYes);
        ui.ExpectMessage(mtInformation, QStringLiteral("Processamento Concluído!"));
        f->btnDesfazerFaturamentoCTeClick(nullptr);
        // Opened by trip, only the link to 70 goes. Opened by load list, both go, and string_agg
        // over no rows yields NULL, which is expected here as an empty string.
        EXPECT_EQ(Ligacoes(), romaneio ? "" : "811:72");
        // The CT-e itself must survive: were its row gone, min() would be NULL and the result
        // ":0". Both receivable rows, 8110 and 8112, are gone in either round, even though the
        // trip round keeps the link to 72.
        EXPECT_EQ(Sql1("SELECT concat(min(situacao), ':', (SELECT count(*) FROM kaldo_fis.cte_titulo_receber)) "
                       "FROM kaldo_fis.cte"), "D:0");
        EXPECT_TRUE(f->btnEnvia->Enabled());
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// On the Viagem tab each ticked row is undone for its own trip: the grid's
// current row is that row while the loop runs.
TEST_F(ViagemCTe, EachTickedRowIsUndoneForItsOwnTrip) {
    CTe(811, "D", 70);
    CTe(812, "D", 71);
    CTe(812, "D", 73); // a trip not shown keeps its link
    Lista(14, 71);
    TF_eDoc* f = AbreViagem(70);
    // The two rows are 811 on trip 70 and 812 on trip 71. Trip 73 was never listed, so 812's
    // second link has no row to tick.
    ASSERT_EQ(f->Q_Viagem->RecordCount(), 2);
    f->b_SelecionarTodosClick(nullptr);
    ui.ExpectConfirm(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrYes);
    ui.ExpectMessage(mtInformation, QStringLiteral("Processamento Concluído!"));
    f->btnDesfazerFaturamentoCTeClick(nullptr);
    // Had the loop kept using the trip of one fixed row, either 811:70 or 812:71 would still be
    // here beside 812:73.
    EXPECT_EQ(Ligacoes(), "812:73");
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(ViagemCTe, TheFirstFailureStopsTheRunAndTheEarlierCTeStayUndone) {
    CTe(811, "D", 70);
    CTe(812, "D", 70);
    CTe(813, "D", 70);
    Exec("CREATE OR REPLACE FUNCTION kaldo_fis.falha_teste_812() RETURNS trigger LANGUAGE plpgsql AS "
         "$$BEGIN IF NEW.id_cte = 812 THEN RAISE EXCEPTION 'CT-e 812 bloqueado'; END IF; RETURN NEW; END$$");
    // The trigger fires on updates only, so seeding is unaffected and the error comes in the
    // middle of the undo, when 812's own row is written.
    Exec("CREATE TRIGGER falha_812 BEFORE UPDATE ON kaldo_fis.cte FOR EACH ROW EXECUTE FUNCTION kaldo_fis.falha_teste_812()");
    TF_eDoc* f = AbreViagem(70);
    f->b_SelecionarTodosClick(nullptr);
    ui.ExpectConfirm(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrYes);
    // Caught by hand instead of with EXPECT_THROW, because the text has to be checked too: the
    // database's own message must reach the caller.
    try {
        f->btnDesfazerFaturamentoCTeClick(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("CT-e 812 bloqueado"))) << e.Message().toStdString();
    }
    // TRUNCATE does not remove triggers, so SetUp would leave this one in place and later updates
    // of a CT-e 812 would fail.
    Exec("DROP TRIGGER falha_812 ON kaldo_fis.cte");
    // 811's undo stands although the run failed, 812 keeps its link, and 813 is not touched
    // because nothing after the failure is processed.
    EXPECT_EQ(Ligacoes(), "812:70,813:70");
    EXPECT_TRUE(f->btnEnvia->Enabled());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(ViagemCTe, RemarksOnlyForCTeInTypingAndWrittenToEachSelected) {
    CTe(811, "D", 70);
    CTe(812, "A", 70);
    // Both CT-e start with the same text, so a remark written to the wrong one shows up in the
    // final comparison.
    Exec("UPDATE kaldo_fis.cte SET observacoes_gerais = 'antes'");
    TF_eDoc* f = AbreViagem(70);
    f->b_SelecionarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning,
                     QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"));
    EXPECT_THROW(f->btnObservacoesViagemClick(nullptr), EAbort);
    f->b_DesmarcarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, QStringLiteral("Selecione um conhecimento para prosseguir!"));
    EXPECT_THROW(f->btnObservacoesViagemClick(nullptr), EAbort);
    // 811 alone, ticked on the grid as the user does.
    {
        TcxGridDBTableView* v = f->cxGridDBTViagem;
        TcxGridDBDataController* dc = v->DataController();
        TcxGridColumn* id = dc->GetItemByFieldName(QStringLiteral("ID_CTE"));
        bool achou = false;
        // Here i is a position among the filtered rows, which is what UserClickCell takes, whereas
        // Values needs the record index, hence the FilteredRecordIndex call.
        for (int i = 0; i < dc->FilteredRecordCount(); ++i)
            if (dc->Values(dc->FilteredRecordIndex(i), id->Index()).toInt() == 811) {
                v->UserClickCell(i, dc->GetItemByFieldName(QStringLiteral("SEL")));
                achou = true;
            }
        ASSERT_TRUE(achou);
    }
    // The callback runs while the dialog is open inside the click below, so it must be registered
    // first.
    ui.ExpectModal<TF_eDocObservacao>([&](TF_eDocObservacao& o) {
        EXPECT_EQ(o.DBMemo1->Text(), QStringLiteral("antes"));
        EXPECT_FALSE(o.DBMemo1->ReadOnly());
        ui.robot.Focus(o.DBMemo1);
        // Ctrl+A selects the old "antes", so the typed text replaces it instead of being joined to
        // it.
        ui.robot.PressKey(o.DBMemo1, 'A', TShiftState() << ssCtrl);
        ui.robot.Type(o.DBMemo1, QStringLiteral("Entregar pela manhã"));
        ui.robot.Click(o.B_Grava);
    });
    f->btnObservacoesViagemClick(nullptr);
    // Only the ticked 811 gets the new text; the authorised 812 keeps "antes".
    EXPECT_EQ(Sql1("SELECT string_agg(concat(id_cte, ':', observacoes_gerais), ',' ORDER BY id_cte) FROM kaldo_fis.cte"),
              "811:Entregar pela manhã,812:antes");
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace
} // namespace kaldo::test
