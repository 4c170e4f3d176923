// The return reasons register and its editor: a new reason's defaults, the
// active and inactive lists, and a weight-loss reason that stays one.
#include "receivables/returns/U_MotivoDevolucao.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

// The test on the host kit at the end gives the meaning of the return value: 0 once the screen has
// opened and closed, 2 for an argument the screen does not take.
extern "C" int kaldo_kit_tela(const char* nome, const char* arg);

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Runs one statement on a connection of its own, so it sees what the form has committed and
// nothing still pending. It returns the first column of the first row; a failed statement or an
// empty result gives "<error>", which makes the comparison fail instead of reading a missing row.
std::string OutraSessao(const QString& sql) {
    PGconn* c = kaldo::test::Connect();
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    // The text belongs to the result, so it is copied into the string before PQclear frees it.
    const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<error>";
    PQclear(r);
    PQfinish(c);
    return v;
}

class MotivoTest : public kaldo::test::ScreenTest<TF_MotivoDevolucao> {
protected:
    // Clears first, because a run that was cut short may have left rows with these keys. Of the
    // three reasons 726002 alone is inactive and 726003 alone is a weight loss; the list texts
    // expected below depend on that.
    void InsertRows() override {
        Limpa();
        Run(Q("INSERT INTO kaldo_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) VALUES"
              " (7261, 'Transporte'), (7262, 'Comercial')"));
        Run(Q("INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso,"
              " confirmar_motivo, ativo) VALUES (726001, 'Avaria', 0, 1, 1), (726002, 'Vencido', 0, 0, 0),"
              " (726003, 'Quebra de peso na entrega', 1, 1, 1)"));
    }
    // The form goes first and its pointer is cleared, so nothing later uses a freed form. The
    // rollback comes before the deletes: PostgreSQL refuses statements in a failed transaction,
    // and deletes inside an open one could be undone.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        if (db->InTransaction()) db->Rollback();
        Limpa();
        ScreenTest::TearDown();
    }
    // The new reason saved by a test gets its code from the editor, perhaps outside the range, so
    // it is found by its description. Reasons go before sectors because a reason may hold a
    // sector's id.
    void Limpa() {
        Run(Q("DELETE FROM kaldo_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda BETWEEN 726000 AND 726999"
              " OR descricao = 'Cliente desistiu'"));
        Run(Q("DELETE FROM kaldo_ven.setor_ocorrencia_devolucao WHERE id_setor_ocorrencia_devolucao IN (7261, 7262)"));
    }
    // Gives each row as description/weight loss/confirmation, such as "Avaria/Não/Sim". Codes
    // below 726000 are skipped, so other reasons in the database do not matter. The query is left
    // at its end; Altera finds its own row again.
    QStringList Lista() {
        QStringList l;
        TQuery* q = form->Q_MotivoDevolucao;
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(Q("CODIGO_MOTIVO_DEVOLUCAO_VENDA"))->AsFloat() >= 726000)
                l << q->FieldByName(Q("DESCRICAO"))->AsString() + u'/' + q->FieldByName(Q("DESCRICAO_QUEBRA_PESO"))->AsString() +
                         u'/' + q->FieldByName(Q("DESCRICAO_CONFIRMAR"))->AsString();
        return l;
    }
    // The script is registered before the click, since the editor opens during it. A failed
    // ASSERT_TRUE leaves this helper alone, and the calling test carries on.
    void Altera(int codigo, std::function<void(TF_MotivoDevolucaoDetalhe&)> script) {
        ASSERT_TRUE(form->Q_MotivoDevolucao->Locate(Q("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), Variant(codigo)));
        ui.ExpectModal<TF_MotivoDevolucaoDetalhe>(script);
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
    }
};

} // namespace

TEST_F(MotivoTest, ANewReasonIsActiveConfirmedAndNoWeightLoss) {
    form->Show();
    ui.ExpectModal<TF_MotivoDevolucaoDetalhe>([&](TF_MotivoDevolucaoDetalhe& d) {
        EXPECT_FALSE(d.ckbQuebraPeso->Checked());
        EXPECT_TRUE(d.ckbConfirmar->Checked());
        EXPECT_TRUE(d.ckbAtivo->Checked());
        EXPECT_FALSE(d.ckbQuebraPeso->ReadOnly());
        // The code is already there before anything is saved.
        EXPECT_GT(d.DBEdit2->Field()->AsFloat(), 0);
        d.DBEdit1->Field()->SetAsString(Q("Cliente desistiu"));
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
    EXPECT_EQ(OutraSessao(Q("SELECT quebra_peso || '/' || confirmar_motivo || '/' || ativo FROM kaldo_ven.motivo_devolucao_venda"
                            " WHERE descricao = 'Cliente desistiu'")),
              "0/1/1");
    EXPECT_TRUE(ui.Done());
}

TEST_F(MotivoTest, AReasonMadeInactiveMovesToTheInactiveList) {
    form->Show();
    EXPECT_EQ(Lista(), (QStringList{Q("Avaria/Não/Sim"), Q("Quebra de peso na entrega/Sim/Sim")}));
    EXPECT_TRUE(ui.robot.Select(form->rdgAtivos, 1).Ok());
    EXPECT_EQ(Lista(), (QStringList{Q("Vencido/Não/Não")}));
    EXPECT_TRUE(ui.robot.Select(form->rdgAtivos, 0).Ok());
    // The fields are set directly, not through the controls, so this checks what the save stores
    // and how the list reacts, not the typing.
    Altera(726001, [&](TF_MotivoDevolucaoDetalhe& d) {
        d.ckbAtivo->Field()->SetAsInteger(0);
        d.cmbSetorOcorrenciaDevolucao->Field()->SetAsInteger(7262);
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    // No filter is chosen again before this: closing the editor must itself have refreshed the
    // active list.
    EXPECT_EQ(Lista(), (QStringList{Q("Quebra de peso na entrega/Sim/Sim")}));
    EXPECT_TRUE(ui.robot.Select(form->rdgAtivos, 1).Ok());
    EXPECT_EQ(Lista(), (QStringList{Q("Avaria/Não/Sim"), Q("Vencido/Não/Não")}));
    EXPECT_EQ(OutraSessao(Q("SELECT id_setor_ocorrencia_devolucao FROM kaldo_ven.motivo_devolucao_venda"
                            " WHERE codigo_motivo_devolucao_venda = 726001")),
              "7262");
}

// The flag goes one way: the check box is read-only once the reason is a weight loss, and open
// while it is not.
TEST_F(MotivoTest, AWeightLossReasonStaysOneAndAnOrdinaryOneMayBecomeOne) {
    form->Show();
    Altera(726003, [&](TF_MotivoDevolucaoDetalhe& d) {
        EXPECT_TRUE(d.ckbQuebraPeso->ReadOnly());
        EXPECT_EQ(d.qrySetorOcorrenciaDevolucao->RecordCount() >= 2, true);
        ui.robot.Click(d.B_Sair);
    });
    Altera(726001, [&](TF_MotivoDevolucaoDetalhe& d) {
        EXPECT_FALSE(d.ckbQuebraPeso->ReadOnly());
        d.ckbQuebraPeso->Field()->SetAsInteger(1);
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    EXPECT_EQ(Lista(), (QStringList{Q("Avaria/Sim/Sim"), Q("Quebra de peso na entrega/Sim/Sim")}));
}

TEST_F(MotivoTest, TheHostKitOpensTheRegister) {
    ui.ExpectModal<TF_MotivoDevolucao>([&](TF_MotivoDevolucao& f) {
        EXPECT_EQ(F_MotivoDevolucao, &f);
        EXPECT_TRUE(f.Q_MotivoDevolucao->Active());
        ui.robot.Click(f.B_Sair);
    });
    EXPECT_EQ(kaldo_kit_tela("motivo-devolucao", ""), 0);
    EXPECT_EQ(F_MotivoDevolucao, nullptr);
    EXPECT_EQ(kaldo_kit_tela("motivo-devolucao", "1"), 2);
    EXPECT_TRUE(ui.Done());
}

TEST_F(MotivoTest, ScreenshotsOfTheListAndTheEditor) {
    form->Show();
    kaldo::test::SalvaImagem(form->Widget()->grab().toImage(), Q("motivo_devolucao.png"));
    Altera(726003, [&](TF_MotivoDevolucaoDetalhe& d) {
        // The unsaved change is there to make B_Sair ask its question; answering mrNo leaves
        // without storing the sector.
        d.cmbSetorOcorrenciaDevolucao->Field()->SetAsInteger(7261);
        kaldo::test::SalvaImagem(d.Widget()->grab().toImage(), Q("motivo_devolucao_detalhe.png"));
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(d.B_Sair);
    });
}
