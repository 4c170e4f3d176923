// The freight bill register: list, post checks, button states, deletion.
#include "tests/freight/FreteTela.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

using namespace frete_teste;

// The host kit's screen entry (library/KitHospedeiro.cpp).
extern "C" int kaldo_kit_tela(const char* nome, const char* arg);

namespace {

// The number is the key plus 9: bills 1 to 12 carry numbers 10 to 21. Numbers 10 and 18 are what
// the opening view shows; the other ten miss it because of their situation, a missing link, the
// company or the date.
class Lista : public RegistroTela {
    void Linhas() override {
        Conta(1, 891, 10, "P");
        Conta(2, 891, 11, "I");
        Conta(3, 891, 12, "C");
        Conta(4, 891, 13, "P", QStringLiteral("id_cidade_coleta = NULL"));
        // A key of 1 and not NULL: a link that leads to no sender has to drop the bill just as an
        // empty one does.
        Conta(5, 891, 14, "P", QStringLiteral("id_entidade_remetente = 1"));
        Conta(6, 891, 15, "P", QStringLiteral("id_natureza_carga = NULL"));
        Conta(7, 891, 16, "P", QStringLiteral("id_cidade_entrega = NULL"));
        Conta(8, 891, 17, "P", QStringLiteral("id_entidade_destinatario = NULL"));
        // optional joins missing: still listed
        Conta(9, 891, 18, "P", QStringLiteral("id_cidade_placa = 1, transportadora = 1, codigo_motorista = 1"));
        Conta(10, 892, 19, "P");
        Conta(11, 891, 20, "P", QStringLiteral("data_emissao = CURRENT_DATE - 1"));
        // a CFOP with two decimals, before the other periods
        Conta(12, 891, 21, "P", QStringLiteral("data_emissao = CURRENT_DATE - 2, codigo_natureza_operacao = 5102.25"));
    }
};

// Reads the rows in the dataset's order, so the comparisons check the sorting too. The walk moves
// the cursor and leaves it on the last row, so use Locate before relying on another current row.
QList<double> Numeros(TQuery* q) {
    QList<double> r;
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(QStringLiteral("NUMERO_CTRC"))->AsFloat();
    return r;
}

// The screen opens with only the pending box ticked. Ticking the other two adds 11 and 12, while
// 19, 20 and 21 stay out because of company or date. With no box ticked the filter must match
// nothing and not fall back to the whole list.
TEST_F(Lista, SituationBoxesChooseTheBillsAndNoBoxListsNothing) {
    Mostra();
    EXPECT_EQ(Numeros(form->Q_Fretes), (QList<double>{10, 18}));
    EXPECT_TRUE(ui.robot.Check(form->cbImpressos, true).Ok());
    EXPECT_TRUE(ui.robot.Check(form->cbCancelados, true).Ok());
    EXPECT_EQ(Numeros(form->Q_Fretes), (QList<double>{10, 11, 12, 18}));
    for (TCheckBox* c : {form->cbPendentes, form->cbImpressos, form->cbCancelados}) EXPECT_TRUE(ui.robot.Check(c, false).Ok());
    EXPECT_TRUE(form->Q_Fretes->IsEmpty());
}

TEST_F(Lista, BillsWithoutARequiredJoinAreNeverListed) {
    Mostra();
    // 13 to 17 lack collection city, sender, cargo nature, delivery city or recipient.
    EXPECT_EQ(Numeros(form->Q_Fretes), (QList<double>{10, 18}));
    // Numeros left the cursor on number 18, the bill whose optional links are missing, so these
    // fields have to be filled even for it.
    EXPECT_EQ(form->Q_Fretes->FieldByName(QStringLiteral("PAGO_PAGAR"))->AsString(), QStringLiteral("Pago"));
    EXPECT_EQ(form->Q_Fretes->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString(), QStringLiteral("6353"));
}

TEST_F(Lista, PeriodAndCompanyNarrowTheList) {
    Mostra();
    // The new date is followed by an explicit FiltrarTipo, which queries again. One day back
    // brings in 20, dated yesterday, but not 21, dated the day before.
    form->AdrockDateTimeEdit1->SetDate(form->AdrockDateTimeEdit1->Date() - 1);
    form->FiltrarTipo();
    EXPECT_EQ(Numeros(form->Q_Fretes), (QList<double>{10, 18, 20}));
    // Company 892 has the single bill 19, and none of the 891 bills may remain.
    Empresa(892);
    EXPECT_EQ(Numeros(form->Q_Fretes), (QList<double>{19}));
}

TEST_F(Lista, TheCFOPListsWholeOrWithOneDecimal) {
    Mostra();
    // Bill 12 is dated two days back, so the period must reach that far before Locate can find it.
    form->AdrockDateTimeEdit1->SetDate(form->AdrockDateTimeEdit1->Date() - 2);
    form->FiltrarTipo();
    EXPECT_EQ(Numeros(form->Q_Fretes), (QList<double>{10, 18, 20, 21}));
    struct Caso {
        double id;
        const char* cfop;
    };
    // Bill 12 stores 5102.25 and lists as 5102.3, so the half is rounded up; bill 1 has no
    // decimals and gets no trailing zero.
    for (const Caso& k : {Caso{1, "6353"}, Caso{12, "5102.3"}}) {
        SCOPED_TRACE(k.cfop);
        ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), k.id));
        EXPECT_EQ(form->Q_Fretes->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString(),
                  QString::fromLatin1(k.cfop));
    }
}

// Mostra is not called, as the host entry opens the form itself. The global pointer must refer to
// the open form during the modal and be null again once the entry returns. The entry gives 0 when
// the screen ran and 2 when the argument was refused.
TEST_F(Lista, TheHostOpensTheRegisterOfTheSessionCompany) {
    ui.ExpectModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& f) {
        EXPECT_EQ(F_Fretes_CTRC, &f);
        EXPECT_EQ(f.EmpresaEscolhida(), 891);
        EXPECT_EQ(Numeros(f.Q_Fretes), (QList<double>{10, 18}));
        ui.robot.Click(f.B_Sair);
    });
    EXPECT_EQ(kaldo_kit_tela("fretes-ctrc", ""), 0);
    EXPECT_EQ(F_Fretes_CTRC, nullptr);
    EXPECT_EQ(kaldo_kit_tela("fretes-ctrc", "1"), 2);   // the list takes no argument
}

// A plain TEST, since CorSituacao is static and needs neither a form nor stored rows.
TEST(CorSituacao, PendingBluePrintedBlackOthersRed) {
    EXPECT_EQ(TF_Fretes_CTRC::CorSituacao(QStringLiteral("P")), clBlue);
    EXPECT_EQ(TF_Fretes_CTRC::CorSituacao(QStringLiteral("I")), clBlack);
    EXPECT_EQ(TF_Fretes_CTRC::CorSituacao(QStringLiteral("C")), clRed);
    EXPECT_EQ(TF_Fretes_CTRC::CorSituacao(QString()), clRed);
}

// The break characters are replaced one by one, so the pair \r\n gives two blanks and the text
// keeps its length of 6.
TEST(RemoveChar, LineBreaksBecomeBlanks) {
    EXPECT_EQ(TF_Fretes_CTRC::RemoveChar(QStringLiteral("A\r\nB\nC")), QStringLiteral("A  B C"));
}

// ---------------------------------------------------------------- button states

class Botoes : public RegistroTela {
    // Crosses three situations, two release flags and two CT-e situations: 12 bills for each of
    // three companies, 36 in all, with 101 to 136 as both key and number. The test takes 895 as a
    // company without CT-e, 892 as one with CT-e outside production and 891 as one in production.
    void Linhas() override {
        int id = 100;
        for (double empresa : {895.0, 892.0, 891.0})
            for (const char* s : {"P", "I", "C"})
                for (int liberado : {0, 1})
                    for (const char* cte : {"D", "A"}) {
                        ++id;
                        Conta(id, empresa, id, s,
                              QStringLiteral("liberado = %1, situacao_cte = '%2'").arg(liberado).arg(QString::fromLatin1(cte)));
                    }
    }
};

TEST_F(Botoes, StatesFollowCTeEnvironmentSituationReleaseAndCTeSituation) {
    Mostra();
    // The pending box is ticked on opening, so with these two the list holds the 12 bills of the
    // chosen company.
    for (TCheckBox* c : {form->cbImpressos, form->cbCancelados}) ui.robot.Check(c, true);
    for (double empresa : {895.0, 892.0, 891.0}) {
        Empresa(empresa);
        const bool cte = empresa != 895;
        const bool producao = empresa == 891;
        TQuery* q = form->Q_Fretes;
        ASSERT_EQ(q->RecordCount(), 12);
        for (q->First(); !q->Eof(); q->Next()) {
            // What "keeps its state" keeps: set before the scroll.
            form->B_Print->SetEnabled(true);
            form->B_Visualiza->SetEnabled(false);
            // The presets are made after the cursor has moved, so the handler is called by hand to
            // act on them.
            form->Q_FretesAfterScroll(q);
            const QString s = q->FieldByName(QStringLiteral("SITUACAO"))->AsString();
            const bool liberado = q->FieldByName(QStringLiteral("LIBERADO"))->AsFloat() == 1;
            const bool d = q->FieldByName(QStringLiteral("SITUACAO_CTE"))->AsString() == QLatin1String("D");
            SCOPED_TRACE(testing::Message() << "company " << empresa << " " << s.toStdString() << " released " << liberado
                                            << " cte " << d);
            const bool P = s == QLatin1String("P"), I = s == QLatin1String("I");
            EXPECT_EQ(form->B_Exclui->Enabled(), P);
            EXPECT_EQ(form->b_liberar_emissao->Caption(),
                      liberado ? QStringLiteral("Libera&r p/ Alteração") : QStringLiteral("Libera&r p/ Emissão"));
            // False in one combination only: company 895, released, CT-e situation A. That is
            // three of the 36 bills, one for each situation.
            EXPECT_EQ(form->b_liberar_emissao->Enabled(), cte || !liberado || d);
            EXPECT_EQ(form->B_Print->Enabled(), producao ? true : P);
            EXPECT_EQ(form->B_Visualiza->Enabled(), cte ? false : true);
            // In production this button and the three below stay off; elsewhere this one is on for
            // bills that are not pending and the three only for printed ones.
            EXPECT_EQ(form->B_Libera->Enabled(), producao ? false : !P);
            for (TSpeedButton* b : {form->B_Cancela, form->SpeedButton1, form->SpeedButton2})
                EXPECT_EQ(b->Enabled(), producao ? false : I);
        }
    }
    EXPECT_TRUE(form->b_liberar_emissao->Visible()) << "as the screen opened (company 891 has CT-e)"
                                                     << ", set only at the opening";
}

// ---------------------------------------------------------------- deletion

class Exclusao : public RegistroTela {
    // Two pending bills and a printed one, so a selection can be all pending or mixed.
    void Linhas() override {
        Conta(1, 891, 10, "P");
        Conta(2, 891, 11, "I");
        Conta(3, 891, 12, "P");
    }

protected:
    // Marks rows by moving the cursor to them, so the last key given is the current row
    // afterwards. That matters because B_Exclui is enabled only on a pending bill: {2, 1} ends on
    // bill 1 and leaves the button usable with a printed bill in the selection.
    void Seleciona(std::initializer_list<double> chaves) {
        for (double c : chaves) {
            ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), c));
            form->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        }
    }
    void SetUp() override {
        RegistroTela::SetUp();
        Mostra();
        // Bill 2 is printed and is not listed without this box, so Locate could not find it.
        ui.robot.Check(form->cbImpressos, true);
    }
};

// The question comes before the check, so both dialogs are expected. The message names the number
// 11, not the key 2. Bill 1 is pending but stays too, since one unfit bill stops the whole
// selection.
TEST_F(Exclusao, ASelectionWithAPrintedBillIsRefusedWhole) {
    Seleciona({2, 1});
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
    ui.ExpectMessage(mtInformation,
                     QStringLiteral("O CTRC 11 não está pendente e não pode ser excluído. Nenhum CTRC foi excluído."));
    EXPECT_TRUE(ui.robot.Click(form->B_Exclui).Aborted());
    EXPECT_EQ(Quantas(QStringLiteral("id_frete_ctrc IN (1, 2, 3)")), 3);
}

// Bill 2 is not selected, so it must be the one row left in the list.
TEST_F(Exclusao, PendingBillsGoTogether) {
    Seleciona({3, 1});
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
    EXPECT_TRUE(ui.robot.Click(form->B_Exclui).Ok());
    EXPECT_EQ(Quantas(QStringLiteral("id_frete_ctrc IN (1, 3)")), 0);
    EXPECT_EQ(Quantas(QStringLiteral("id_frete_ctrc = 2")), 1);
    EXPECT_EQ(form->Q_Fretes->RecordCount(), 1);
}

// Answering No is a normal end: the click gives Ok, not Aborted as a refused deletion does.
TEST_F(Exclusao, NoKeepsEverything) {
    Seleciona({1});
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrNo);
    EXPECT_TRUE(ui.robot.Click(form->B_Exclui).Ok());
    EXPECT_EQ(Quantas(QStringLiteral("id_frete_ctrc = 1")), 1);
}

// The current row is not a selection: on opening, or after the cursor moved
// to another pending bill, Yes deletes nothing and says why.
TEST_F(Exclusao, NothingSelectedDeletesNothing) {
    for (double atual : {1.0, 3.0}) {
        SCOPED_TRACE(atual);
        ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), atual));
        ASSERT_EQ(form->DBGrid1->SelectedRows()->Count(), 0);
        // The button follows the current row, which is pending, so the empty selection comes to
        // light only after the question is answered.
        ASSERT_TRUE(form->B_Exclui->Enabled());
        ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
        ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"));
        EXPECT_TRUE(ui.robot.Click(form->B_Exclui).Aborted());
        EXPECT_EQ(Quantas(QStringLiteral("id_frete_ctrc IN (1, 2, 3)")), 3);
        EXPECT_EQ(form->Q_Fretes->RecordCount(), 3);
    }
}

// The trigger lets bill 1 go and raises an error for bill 3, so the failure must also undo the
// deletion that the database accepted.
TEST_F(Exclusao, AFailureOnTheSecondBillKeepsBoth) {
    // A function in pg_temp belongs to this session and has to be called with its schema name, as
    // the trigger does. RETURN OLD lets a BEFORE DELETE trigger go on with the row; returning null
    // would skip the deletion without an error.
    Run(QStringLiteral("CREATE OR REPLACE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS "
                       "$$ BEGIN IF OLD.id_frete_ctrc = 3 THEN RAISE EXCEPTION 'exclusao recusada'; END IF; RETURN OLD; END $$"));
    Run(QStringLiteral("CREATE TRIGGER recusa_exclusao BEFORE DELETE ON kaldo_pec.frete_ctrc "
                       "FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa()"));
    Seleciona({1, 3});
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
    // Only part of the text is matched, since a database error can carry more than the raised
    // message.
    ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) { return t.contains(QStringLiteral("recusada")); });
    EXPECT_TRUE(ui.robot.Click(form->B_Exclui).Failed());
    // Dropped at once so that later deletions on this table do not meet the trigger.
    Run(QStringLiteral("DROP TRIGGER recusa_exclusao ON kaldo_pec.frete_ctrc"));
    EXPECT_EQ(Quantas(QStringLiteral("id_frete_ctrc IN (1, 3)")), 2);
    EXPECT_EQ(form->Q_Fretes->RecordCount(), 3) << "the cached deletions are cancelled";
}

} // namespace
