// The payable-title detail's occurrences and the occurrence dialog, on
// title 753001 of the modality fixture (number "PG753001").
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "tests/payables/banks/ModalidadeFixture.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Rows that point to others go first: logistics to history, then history and user rights to the
// occurrence types. The type range 7530 to 7539 reaches beyond the types inserted, which also
// keeps 7539 free for the test of a missing type.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.ocorrencia_logistica WHERE id_ocorrencia_logistica BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_fin.historico_ocorrencia WHERE sequencial_titulo_pagar BETWEEN 753000 AND 753099",
    "DELETE FROM kaldo_fin.ocorrencia_pagar_usuario WHERE id_ocorrencia_pagar BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar BETWEEN 7530 AND 7539",
};

// Sets up six occurrence types and follows an occurrence from the tab through the dialog into the
// history table, and for some types on into the title. Adiciona takes the user's way in, Grava
// writes a finished row by SQL, and Guardados and Titulo read back what was stored.
class Ocorrencias : public kaldo::test::ModalidadeTest {
protected:
    void InsertRows() override {
        kaldo::test::ModalidadeTest::InsertRows();
        for (const char* s : kLimpa) Run(Q(s));
        // The types differ in what they ask for: 7530 has no complement, 7531 a date, the others
        // text. 7532 and 7533 also update the title, with 'U' changing its number and 'R' its
        // number at the bank.
        Run(Q("INSERT INTO kaldo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,"
              " campo_modificacao, atualiza_titulo) VALUES"
              " (7530, 'Sem complemento', 0, NULL, NULL, 0), (7531, 'Prorrogação', 1, 'D', NULL, 0),"
              " (7532, 'Novo número', 1, 'C', 'U', 1), (7533, 'Número no banco', 1, 'C', 'R', 1),"
              " (7534, 'Restrita', 1, 'C', NULL, 0), (7535, 'Texto livre', 1, 'U', NULL, 0)"));
        // Giving type 7534 to another user closes it to the current one. The types used freely
        // below have no user row.
        Run(Q("INSERT INTO kaldo_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (7534, 'OUTRO_USUARIO')"));
        // Grants the session's user the right to delete occurrences. The test of an unpermitted
        // delete takes it away again.
        Run(Q("UPDATE kaldo_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username = upper(session_user)"));
    }
    void TearDown() override {
        for (const char* s : kLimpa) Run(Q(s));
        kaldo::test::ModalidadeTest::TearDown();
    }
    TF_Titulo_Pagar_Detalhe* d() { return F_Titulo_Pagar_Detalhe; }
    TF_Titulo_Pagar_Detalhe_Ocorrencia* dlg() { return F_Titulo_Pagar_Detalhe_Ocorrencia; }
    TDataSet* H() { return d()->Q_HistoricoOcorrencia; }
    TField* C(const char* c) { return H()->FieldByName(QString::fromLatin1(c)); }
    std::string Titulo(const char* coluna) { return Um(QStringLiteral("SELECT %1 FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 753001").arg(Q(coluna))); }
    std::string Guardados() {
        return Um(Q("SELECT string_agg(id_ocorrencia_pagar || ':' || complemento, ',' ORDER BY id_historico_ocorrencia)"
                    " FROM kaldo_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 753001"));
    }
    void Abre() {
        AbreTitulo(753001);
        d()->AbreOcorrencias();
    }
    // Adds an occurrence of `tipo` through the tab, `olha` running in the dialog
    // before "&Grava" (false: the dialog is left without storing).
    void Adiciona(int tipo, const std::function<bool(TF_Titulo_Pagar_Detalhe_Ocorrencia&)>& olha) {
        // Registered before the add button is clicked, because the dialog opens and closes within
        // that click.
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& f) {
            EXPECT_FALSE(f.DBDateEdit1->Enabled());
            // Until a type is chosen the complement has no mask. The exit handler below sets it by
            // type.
            EXPECT_EQ(f.AdrockMaskEdit1->EditMask(), QString());
            C("ID_OCORRENCIA_PAGAR")->SetAsInteger(tipo);
            // Setting the field does not leave the edit, so the handler that fills description,
            // complement and mask is called by hand. olha must come after it.
            f.DBEdit1Exit(f.DBEdit1);
            if (olha(f)) {
                EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
            } else {
                // A row still being inserted is cancelled before the dialog closes, so that
                // nothing is stored.
                if (H()->State() != dsBrowse) H()->Cancel();
                f.Close();
            }
        });
        d()->b_add_ocorrenciaClick(d()->b_add_ocorrencia);
    }
    // A stored occurrence row.
    void Grava(int id, int tipo, const char* complemento, const char* criacao, const QString& extra = QString(),
               const QString& valores = QString()) {
        // Each arg call fills the lowest marker left, so the calls follow the numbers and not the
        // places in the text, where %5 stands before %1. Extra columns and values bring their own
        // comma and must match in number, and without them both markers become empty.
        Run(QStringLiteral("INSERT INTO kaldo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar,"
                           " id_ocorrencia_pagar, complemento, data_criacao%5) VALUES (%1, 753001, %2, '%3', TIMESTAMP '%4'%6)")
                .arg(id)
                .arg(tipo)
                .arg(Q(complemento))
                .arg(Q(criacao))
                .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
                .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    // Moves the cursor to the row as well as telling whether it is listed. The delete tests rely
    // on that, since the button acts on the current row.
    bool Localiza(int id) { return H()->Locate(Q("ID_HISTORICO_OCORRENCIA"), Variant(id), TLocateOptions()); }
};

} // namespace

TEST_F(Ocorrencias, TheComplementFollowsTheType) {
    Abre();
    // No complement: "." and the edit locked.
    Adiciona(7530, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& f) {
        // The point stands in for a complement, so the row passes the check that refuses an empty
        // one.
        EXPECT_EQ(C("COMPLEMENTO")->AsString(), Q("."));
        EXPECT_FALSE(f.AdrockMaskEdit1->Enabled());
        EXPECT_EQ(C("DESCRICAO_OCORRENCIA")->AsString(), Q("Sem complemento"));
        EXPECT_EQ(C("USUARIO")->AsString(), UsuarioAtual());
        return true;
    });
    // A date, stored without separators.
    Adiciona(7531, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& f) {
        // The middle part of the mask, 0, keeps the separators out of the value: the edit shows
        // 31/12/2026 while the field holds 31122026.
        EXPECT_EQ(f.AdrockMaskEdit1->EditMask(), Q("!99/99/0000;0;"));
        EXPECT_TRUE(f.AdrockMaskEdit1->Enabled());
        f.AdrockMaskEdit1->SetText(Q("31122026"));
        EXPECT_EQ(f.AdrockMaskEdit1->EditText(), Q("31/12/2026"));
        EXPECT_EQ(C("COMPLEMENTO")->AsString(), Q("31122026"));
        return true;
    });
    // The title's number proposed; free text for others.
    Adiciona(7532, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& f) {
        EXPECT_EQ(f.AdrockMaskEdit1->Text(), Q("PG753001"));
        f.SetActiveControl(f.AdrockMaskEdit1);
        f.AdrockMaskEdit1->SetText(Q("PG-NOVO"));
        return true;
    });
    // Read from the table after the third dialog, so it covers the three types in the order they
    // were added.
    EXPECT_EQ(Guardados(), "7530:.,7531:31122026,7532:PG-NOVO");
    // The database applied it and the screen re-read the title, left in edit.
    EXPECT_EQ(Titulo("numero_titulo"), "PG-NOVO");
    EXPECT_EQ(form->Q_TituloPagar->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("PG-NOVO"));
    EXPECT_EQ(form->Q_TituloPagar->State(), dsEdit);
    EXPECT_EQ(H()->RecordCount(), 3);
    // The title was left in edit by the last occurrence, so the test ends that edit itself.
    form->Q_TituloPagar->Cancel();
}

// Refuses first an empty complement and then a type the user has no right to, which is stopped on
// leaving the type edit, again on storing, and is missing from the search.
TEST_F(Ocorrencias, AnEmptyComplementAndAForbiddenTypeAreRefused) {
    Abre();
    Adiciona(7535, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& f) {
        ui.ExpectMessage(mtWarning, Q("Por Favor informe o Complemento!"));
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Aborted());
        // The refused row is still being inserted, so the user could go on typing. Returning false
        // lets Adiciona cancel it.
        EXPECT_EQ(H()->State(), dsInsert);
        return false;
    });
    const QString proibida = QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: "
                                            "\"Restrita\".  Por favor, verifique!")
                                 .arg(UsuarioAtual());
    // Adiciona cannot be used here, because the exit handler it calls is expected to abort.
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& f) {
        C("ID_OCORRENCIA_PAGAR")->SetAsInteger(7534);
        ui.ExpectMessage(mtError, proibida);
        EXPECT_THROW(f.DBEdit1Exit(f.DBEdit1), EAbort);
        // Storing it anyway is refused too.
        C("COMPLEMENTO")->SetAsString(Q("x"));
        // With the complement filled, the empty-text check has nothing to object to and the
        // refusal must come from the user's rights.
        ui.ExpectMessage(mtError, proibida);
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Aborted());
        // The search does not offer it.
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            QStringList codigos;
            // Integer division keeps codes 7530 to 7539, for example 7535 / 10 = 753, so types
            // already in the database do not disturb the list.
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                if (p.Query->Fields()[1]->AsInteger() / 10 == 753) codigos << p.Query->Fields()[1]->AsString();
            // Sorted so that the search's own order plays no part in the comparison.
            codigos.sort();
            EXPECT_EQ(codigos, (QStringList{Q("7530"), Q("7531"), Q("7532"), Q("7533"), Q("7535")}));
            // Another type is picked in the search to replace the forbidden one. Its code and
            // description must both reach the row.
            ASSERT_TRUE(p.Query->Locate(Q("Código"), Variant(7533), TLocateOptions()));
            ui.robot.Click(p.B_OK);
        });
        f.b_ocorrenciaClick(f.b_ocorrencia);
        EXPECT_EQ(C("ID_OCORRENCIA_PAGAR")->AsInteger(), 7533);
        EXPECT_EQ(C("DESCRICAO_OCORRENCIA")->AsString(), Q("Número no banco"));
        H()->Cancel();
        f.Close();
    });
    d()->b_add_ocorrenciaClick(d()->b_add_ocorrencia);
    EXPECT_EQ(Guardados(), "<none>");
}

// Two rows of a type that updates the title have to go in reverse order of creation. The older is
// refused while the newer exists, then both can be deleted, newest first.
TEST_F(Ocorrencias, TitleUpdatingOccurrencesAreDeletedNewestFirst) {
    Grava(753101, 7533, "BANCO-1", "2026-12-01 10:00:00");
    Grava(753102, 7533, "BANCO-2", "2026-12-02 10:00:00");
    // Gives the title the number of the newest row, the state it has after both changes were
    // applied.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET numero_titulo_banco = 'BANCO-2' WHERE sequencial_titulo_pagar = 753001"));
    Abre();
    ASSERT_TRUE(Localiza(753101));
    // The question comes first and the refusal only after a yes, so both are queued in that order.
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    ui.ExpectMessage(mtError, Q("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                                "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."));
    EXPECT_THROW(d()->b_del_ocorrenciaClick(nullptr), EAbort);
    EXPECT_EQ(Guardados(), "7533:BANCO-1,7533:BANCO-2");
    // The list is loaded again after the aborted delete, before the cursor moves to the newer row.
    d()->AbreOcorrencias();
    ASSERT_TRUE(Localiza(753102));
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    EXPECT_NO_THROW(d()->b_del_ocorrenciaClick(nullptr));
    EXPECT_EQ(Guardados(), "7533:BANCO-1");
    // The remaining one is the title's again, and the screen shows it.
    EXPECT_EQ(Titulo("numero_titulo_banco"), "BANCO-1");
    EXPECT_EQ(form->Q_TituloPagar->FieldByName(Q("NUMERO_TITULO_BANCO"))->AsString(), Q("BANCO-1"));
    ASSERT_TRUE(Localiza(753101));
    // Row 753101 was refused above. Now that it is the last one left, the same delete goes
    // through.
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    EXPECT_NO_THROW(d()->b_del_ocorrenciaClick(nullptr));
    EXPECT_EQ(Guardados(), "<none>");
    form->Q_TituloPagar->Cancel();
}

// Three separate reasons stop a delete, at different moments: a logistics link and a missing right
// before the question, an automatic row after the user has said yes.
TEST_F(Ocorrencias, LogisticsAutomaticAndUnpermittedDeletesAreRefused) {
    Grava(753101, 7535, "logística", "2026-12-01 10:00:00");
    // The extra columns mark the row as generated: origin 'A' and a remark that starts with
    // "(CVF)".
    Grava(753102, 7535, "vencimento", "2026-12-02 10:00:00", Q("sequencial_nota_entrada, origem, observacao"),
          Q("1, 'A', '(CVF) dia fixo'"));
    Run(Q("INSERT INTO kaldo_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia) VALUES (7530, 753101)"));
    Abre();
    ASSERT_TRUE(Localiza(753101));
    // No confirmation is queued, so the link must be found before the user is asked. The number in
    // the message, 7530, is the logistics row and not the history row.
    ui.ExpectMessage(mtInformation, Q("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (7530). Por favor, efetue "
                                      "a exclusão pela tela de Ocorrência de Logística."));
    EXPECT_THROW(d()->b_del_ocorrenciaClick(nullptr), EAbort);
    ASSERT_TRUE(Localiza(753102));
    // This row has no logistics link, so the question does come up, and the refusal follows the
    // yes.
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    ui.ExpectMessage(mtError, Q("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
                                "Fixo. Por favor verifique."));
    EXPECT_THROW(d()->b_del_ocorrenciaClick(nullptr), EAbort);
    EXPECT_EQ(Guardados(), "7535:logística,7535:vencimento");
    // Without the right nothing is asked.
    Run(Q("UPDATE kaldo_rh.funcionario SET permite_excluir_ocorrencia = 0 WHERE username = upper(session_user)"));
    // The cursor is still on the automatic row, which was refused after the question before. Now
    // the missing right stops the delete earlier.
    ui.ExpectMessage(mtInformation, Q("Usuário não possui permissão para excluir a Ocorrência !"));
    EXPECT_THROW(d()->b_del_ocorrenciaClick(nullptr), EAbort);
}

// Only a click on the description column of a row with a remark opens the remark window. The other
// two clicks announce no dialog, so one that opened would be unexpected.
TEST_F(Ocorrencias, AClickOnTheDescriptionShowsTheRemark) {
    Grava(753101, 7535, "x", "2026-12-01 10:00:00", Q("observacao"), Q("'Pago em cartório'"));
    Grava(753102, 7535, "y", "2026-12-02 10:00:00");
    Abre();
    ASSERT_TRUE(Localiza(753101));
    ui.ExpectModal<TF_Titulo_Pagar_Ocorrencia>([&](TF_Titulo_Pagar_Ocorrencia& f) {
        EXPECT_EQ(f.Caption(), Q("Observação"));
        EXPECT_EQ(f.mObservacao->Lines()->Text().trimmed(), Q("Pago em cartório"));
        f.Close();
    });
    // Column 4 is the description. The click returns when the window has closed, and the global
    // pointer must then be null.
    d()->DBGrid4CellClick(d()->DBGrid4->Columns()->Items(4));
    EXPECT_EQ(F_Titulo_Pagar_Ocorrencia, nullptr);
    // Another column, or a row without remark, shows nothing.
    d()->DBGrid4CellClick(d()->DBGrid4->Columns()->Items(3));
    ASSERT_TRUE(Localiza(753102));
    d()->DBGrid4CellClick(d()->DBGrid4->Columns()->Items(4));
}

// In return mode the caller owns the transaction. The test takes the caller's part: it starts the
// transaction, deletes through the tab, then rolls back and checks that nothing remained.
TEST_F(Ocorrencias, DeletingInReturnModeLeavesTheOpenersTransactionOpen) {
    Grava(753101, 7535, "devolução", "2026-12-01 10:00:00");
    Abre();
    // The flag has to be set before the delete, which it switches to the mode without question and
    // commit.
    F_Titulo_Pagar->utiliza_devolucao = true;
    db->StartTransaction();
    // A pending edit of the title is part of the setup: the delete must leave it in edit.
    form->Q_TituloPagar->Edit();
    form->Q_TituloPagar->FieldByName(Q("OBSERVACAO"))->SetAsString(Q("da devolução"));
    ASSERT_TRUE(Localiza(753101));
    // The row goes at once, without the question, and commit or rollback stays the wizard's.
    EXPECT_NO_THROW(d()->b_del_ocorrenciaClick(nullptr));
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(form->Q_TituloPagar->State(), dsEdit);
    EXPECT_TRUE(H()->IsEmpty());
    form->Q_TituloPagar->Cancel();
    db->Rollback();
    // The remark was never posted and the transaction was undone, so the column is still empty. A
    // commit inside the delete would show in the next line, where the deleted row must be back.
    EXPECT_EQ(Titulo("observacao"), "<none>");
    EXPECT_EQ(Guardados(), "7535:devolução");
}

TEST_F(Ocorrencias, ARowOfAMissingTypeIsNotListed) {
    Grava(753101, 7535, "listada", "2026-12-01 10:00:00");
    // Type 7539 lies in the cleaned range and is not among the inserted types, so it is certain to
    // be missing.
    Grava(753102, 7539, "sem tipo", "2026-12-02 10:00:00");
    Abre();
    // Both rows are in the table and just one is listed, so a row without its type drops out and
    // does not appear with an empty description.
    EXPECT_EQ(H()->RecordCount(), 1);
    EXPECT_TRUE(Localiza(753101));
    EXPECT_FALSE(Localiza(753102));
}
