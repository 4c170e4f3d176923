// "&Fechar Nota" and "&Reabrir Nota" of the detail screen on the demo's notes
// of company 1364: 136301 (items 3,000.00 = products 3,000.00, clean) and
// 136303 (no items for products of 800.00: an obligatory divergence).
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/incoming/NotaEntradaFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// A divergence row as the tests write it: a type letter, '|' and the text. In the cases below an O
// row leaves the note in D, whether or not an A row stands beside it, and an A row alone leaves it
// in V.
const char* const kVT = "O|Valor total dos itens difere do valor dos produtos e serviços da nota";
const char* const kTP = "A|Categoria exige títulos a pagar e a nota não possui nenhum";
// One key serves the note, the received-document row and the manifest history. TearDown deletes by
// it from both tables, so a test that uses another key has to remove its own rows.
const char* const kChave = "35261213640000000100550010000030011000030017";

// Fixture for closing and reopening through the real list and detail screens. A test adjusts the
// database with Run, drives the screen inside Altera, then compares the open record (Campo) with
// the saved row (Guardado). The notes are shared between tests, so whatever a test changes beyond
// the columns reset in TearDown it must put back itself.
class FechamentoNota : public ListaNotas {
protected:
    // The base rows go in first, then the session moves to company 1364, the one the notes of
    // these tests belong to. TearDown goes the opposite way: it returns to 1360 before the base
    // class removes its rows.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    // The notes are updated back to open, typed, manual notes instead of being deleted. The
    // emission date is copied from the entry date because some tests set it to NULL, and a manual
    // close refuses a note without it.
    void TearDown() override {
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A', especie = 'NF', chave_acesso_nfe = NULL, origem = 'M', "
              "importacao_verantis_api = NULL, data_emissao = data_entrada, usuario_baixa_divergencia = NULL, "
              "data_baixa_divergencia = NULL, justificativa_baixa_divergen = NULL "
              "WHERE sequencial_nota_entrada IN (136301, 136303)"));
        // Takes both the divergences that the closes recorded and the rows a test inserted for
        // these two notes, whatever their ids.
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN (136301, 136303)"));
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 136391"));
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = NULL WHERE sequencial_categoria_entrada = 136001"));
        Run(Q("UPDATE kaldo.config_kaldo SET valida_situacao_ne_fechamento = NULL"));
        Run(Q("DELETE FROM kaldo_fis.mde_consultaretorno WHERE chave = '%1'").arg(Q(kChave)));
        Run(Q("DELETE FROM kaldo_nfe.historico_manifesto WHERE chave_acesso = '%1'").arg(Q(kChave)));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Shows the list, finds the note, opens its detail with B_Altera and runs the script while
    // that screen is open. It returns void so that the ASSERT macros can be used. A failed ASSERT
    // leaves only this function, and the calling test goes on with its next statement.
    void Altera(int chave, std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script) {
        Mostra();
        // The list read again, closed notes too: each case changes the note beforehand.
        form->CkbFechadas->SetChecked(true);
        form->btnLocalizaClick(form);
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        // Registered before the click on B_Altera, because the screen opens and closes within that
        // click. The script is captured by value, the locals and the fixture by reference; all of
        // them outlive the click.
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&, script](TF_Nota_Entrada_Detalhe_Novo& d) {
            script(d);
            // An edit the script left unsaved is dropped here. A value that Guardado finds after
            // Altera was therefore saved by the screen's own code or by SQL, not by leaving the
            // screen.
            if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
            // Read after the Cancel, so the saved situation decides and not one a script merely
            // typed into the field. Only a note left in D is expected to ask before the screen
            // closes, hence the answer is announced just for that case.
            if (form->Q_Nota_Entrada->FieldByName(Q("SITUACAO"))->AsString() == Q("D"))
                ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        // Checked once the click has returned, so the expectations a script added while the screen
        // was open are covered as well as the screen itself.
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // Reads the list's dataset, which the detail screen works on too: after a close the new
    // situation shows up here while the screen is still open.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // Reads the saved row, columns joined by '|'. concat_ws skips NULLs without leaving a
    // separator: 'A', NULL, NULL gives "A" and not "A||". Wrap a column in coalesce when its being
    // empty is what the test is about.
    QString Guardado(int nota, const char* colunas) {
        return Valor(Q("SELECT concat_ws('|', %1) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = %2").arg(Q(colunas)).arg(nota));
    }
    // One button does both jobs: the note's situation at the click decides whether this closes or
    // reopens. Expected messages and dialogs must be announced before the call, since they appear
    // during it.
    vcl::test::ActionResult Fecha(TF_Nota_Entrada_Detalhe_Novo& d) { return ui.robot.Click(d.b_conferir_nota); }
};

// Note 136301 has matching totals and closes to F; with titles required and none present, the
// single warning leaves it in V. Note 136303 has items of 0.00 against products of 800.00 and ends
// in D with or without that warning. F is the one outcome here that arms the webhook and turns the
// caption to reopen.
TEST_F(FechamentoNota, TheCountsOfOpenDivergencesDecideTheSituationAndTheWebhook) {
    // Resolved rows stay and count for nothing.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, "
          "tipo_divergencia, situacao, descricao) VALUES (136391, 136301, 'O', 'RF', 'R', 'Resolvida')"));
    const struct {
        int nota;
        bool exigeTitulos;      // the category requires payable titles: a warning without any
        QStringList lista;      // the dialog's rows; empty: no dialog
        // Situation expected after the click, in the open record and in the saved row alike.
        const char* situacao;
        bool webhook;
        // Caption after the click. V and D still offer the close, since neither counts as closed.
        const char* legenda;
    } casos[] = {
        {136301, false, {}, "F", true, "&Reabrir Nota"},
        {136301, true, {Q(kTP)}, "V", false, "&Fechar Nota"},
        {136303, false, {Q(kVT)}, "D", false, "&Fechar Nota"},
        {136303, true, {Q(kVT), Q(kTP)}, "D", false, "&Fechar Nota"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((QString::number(c.nota) + (c.exigeTitulos ? Q(" with titles required") : QString())).toStdString());
        // Written for each case, 0 included, so that the requirement of the case before does not
        // carry over.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = %1 WHERE sequencial_categoria_entrada = 136001")
                .arg(c.exigeTitulos ? 1 : 0));
        Altera(c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Fechar Nota"));
            // With an empty list nothing is announced, so a dialog that opened all the same would
            // come unexpected.
            if (!c.lista.isEmpty()) ExpectDivergencias(c.lista);
            EXPECT_TRUE(Fecha(d).Ok());
            EXPECT_EQ(Campo("SITUACAO")->AsString(), Q(c.situacao));
            // "I" marks a close whatever situation it ends in; the reopen test below finds "D".
            EXPECT_EQ(d.Tipo_Operacao, Q("I"));
            EXPECT_EQ(d.EnviaWebHooks, c.webhook);
            EXPECT_EQ(d.b_conferir_nota->Caption(), Q(c.legenda));
            // The write-off is offered for V and D, where divergences remain, and the protocol
            // only for F.
            EXPECT_EQ(d.b_baixar->Enabled(), Q(c.situacao) != Q("F"));
            EXPECT_EQ(d.btnProtocolo->Enabled(), Q(c.situacao) == Q("F"));
            // A closed note is locked; a divergent one stays editable.
            EXPECT_EQ(d.DBEdit5->ReadOnly(), Q(c.situacao) == Q("F"));
        });
        // Altera has cancelled unsaved edits by now, so this shows that the click itself saved the
        // situation, D and V included.
        EXPECT_EQ(Guardado(c.nota, "situacao"), Q(c.situacao));
        // The next case may use the same note. Left in F, its button would reopen it instead of
        // closing it.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = %1").arg(c.nota));
    }
    // The resolved row is still there after both closes of 136301, although the first of them
    // ended clean in F: it was neither counted nor removed.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada_divergencia WHERE id_nota_entrada_divergencia = 136391")), Q("1"));
}

// Closes and reopens in one showing of the screen. That also proves that the button, its caption
// and the menu item follow the situation without the note being loaded again.
TEST_F(FechamentoNota, ReopenOpensTheNoteClearsTheWriteOffAndTheItemListOfItsTitles) {
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, observacao) "
          "VALUES (136391, 1364, 136301, 'Boleto')"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(Fecha(d).Ok());
        // The close has already been saved while the screen is open. If this ASSERT fails it
        // leaves just the script, and Altera still cancels and closes the screen.
        ASSERT_EQ(Guardado(136301, "situacao"), Q("F"));
        EXPECT_TRUE(Valor(Q("SELECT observacao FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 136391"))
                        .startsWith(Q("Boleto Itens: ")));
        // A write-off recorded meanwhile goes with the reopen.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET usuario_baixa_divergencia = 'KALDO_DEMO', data_baixa_divergencia = LOCALTIMESTAMP(0), "
              "justificativa_baixa_divergen = 'Aceita' WHERE sequencial_nota_entrada = 136301"));
        // The dataset does not notice an UPDATE made beside it, so the write-off is put into the
        // open record as well. Both copies then hold something for the reopen to clear.
        Campo("USUARIO_BAIXA_DIVERGENCIA")->SetAsString(Q("KALDO_DEMO"));
        Campo("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(Q("Aceita"));
        EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Reabrir Nota"));
        EXPECT_EQ(d.FecharNota1->Caption(), Q("Reabrir Nota"));
        EXPECT_TRUE(Fecha(d).Ok());
        EXPECT_EQ(d.Tipo_Operacao, Q("D"));
        // A reopen arms the webhook just as a clean close does.
        EXPECT_TRUE(d.EnviaWebHooks);
        EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Fechar Nota"));
        EXPECT_EQ(d.FecharNota1->Caption(), Q("Fechar Nota"));
        EXPECT_FALSE(d.DBEdit5->ReadOnly());
    });
    // The coalesce turns cleared columns into '-'. Without it they would vanish from the joined
    // text, and the row would read the same as if they had not been asked for.
    EXPECT_EQ(Guardado(136301, "situacao, coalesce(usuario_baixa_divergencia, '-'), coalesce(justificativa_baixa_divergen, '-')"),
              Q("A|-|-"));
    // Exactly 'Boleto': the reopen cuts the list together with the space in front of it.
    EXPECT_EQ(Valor(Q("SELECT observacao FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 136391")), Q("Boleto"));
}

// With the parameter on, the close looks for the received document of the note's key. The order of
// the cases matters: the two refusals leave the note in A, ready for the next one, and the case
// that closes it comes last.
TEST_F(FechamentoNota, AnNfeClosesOnlyWhenAuthorisedAndSendsItsConfirmationOnce) {
    Run(Q("UPDATE kaldo.config_kaldo SET valida_situacao_ne_fechamento = 1"));
    // The species is in lower case here and in capitals in the import test below; the check
    // applies to both.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET especie = 'nfe', chave_acesso_nfe = '%1' WHERE sequencial_nota_entrada = 136301")
            .arg(Q(kChave)));
    const QString recusa = Q("Nota de Entrada 3001, Chave de Acesso %1 não pode ser fechada, pois encontra-se com a situação na sefaz de: ")
                               .arg(Q(kChave));
    const struct {
        const char* situacao;   // of the received document; nullptr: none
        const char* mostrada;   // the refusal's situation; nullptr: closed
    } casos[] = {{nullptr, "NÃO LOCALIZADA"}, {"C", "CANCELADA"}, {"1", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao ? c.situacao : "none");
        // Removes the previous case's document, so each pass has one row at most and the first has
        // none, which is the "NÃO LOCALIZADA" case.
        Run(Q("DELETE FROM kaldo_fis.mde_consultaretorno WHERE chave = '%1'").arg(Q(kChave)));
        if (c.situacao)
            Run(Q("INSERT INTO kaldo_fis.mde_consultaretorno (chave, codigo_empresa, situacao_nfe) VALUES ('%1', 1364, '%2')")
                    .arg(Q(kChave), Q(c.situacao)));
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            if (c.mostrada) {
                ui.ExpectMessage(mtError, recusa + Q(c.mostrada) + Q("!"));
                // Aborted means the refusal ended the click with a silent abort after its message.
                // The message has to be announced first, as it is shown within the click.
                EXPECT_TRUE(Fecha(d).Aborted());
            } else {
                EXPECT_TRUE(Fecha(d).Ok());
            }
        });
        EXPECT_EQ(Guardado(136301, "situacao"), Q(c.mostrada ? "A" : "F"));
    }
    // Aggregating shows number and content at once: one confirmation gives "1|1364", two would
    // give "1|1364,1|1364", none gives NULL. Finding a single one after three attempts also shows
    // that the refused closes recorded nothing.
    const QString confirmacoes = Q("SELECT string_agg(concat_ws('|', evento, codigo_empresa), ',') FROM kaldo_nfe.historico_manifesto "
                                   "WHERE chave_acesso = '%1'").arg(Q(kChave));
    EXPECT_EQ(Valor(confirmacoes), Q("1|1364"));
    // With the confirmation in the history none is sent again.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 136301"));
    // The parameter and the authorised document of the last case are still in place, so this close
    // takes the same way as the successful one before it.
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) { EXPECT_TRUE(Fecha(d).Ok()); });
    EXPECT_EQ(Valor(confirmacoes), Q("1|1364"));
}

// Two directions times three adjustments give six runs. The three checks stand in front of both
// the close and the reopen and use the same text in both, even where it speaks only of reopening.
TEST_F(FechamentoNota, RefusalsInBothDirectionsLeaveTheNoteAndTheRemarksAsTheyWere) {
    // The remark already carries an item list. A close would write a list and a reopen would cut
    // it off, so finding it unchanged shows that neither got that far.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, observacao) "
          "VALUES (136391, 1364, 136301, 'Boleto Itens: anterior;')"));
    const struct {
        // Goes into the SET clause as it stands, next to the situation, so it must be a complete
        // assignment.
        const char* ajuste;     // SQL on note 136301 before the show
        TMsgDlgType tipo;
        const char* mensagem;
    } casos[] = {
        {"importacao_verantis_api = 1", mtError,
         "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de "
         "Manutenção Nota Entrada! "},
        {"data_emissao = NULL", mtError, "Data de Emissão deve ser preenchida! "},
        {"origem = 'A'", mtWarning,
         "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique."},
    };
    for (const char* situacao : {"A", "F"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(situacao) + ' ' + c.ajuste);
            Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = '%1', %2 WHERE sequencial_nota_entrada = 136301")
                    .arg(Q(situacao), Q(c.ajuste)));
            Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                EXPECT_EQ(d.b_conferir_nota->Caption(), Q(situacao) == Q("F") ? Q("&Reabrir Nota") : Q("&Fechar Nota"));
                ui.ExpectMessage(c.tipo, Q(c.mensagem));
                EXPECT_TRUE(Fecha(d).Aborted());
            });
            EXPECT_EQ(Guardado(136301, "situacao"), Q(situacao));
            EXPECT_EQ(Valor(Q("SELECT observacao FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 136391")),
                      Q("Boleto Itens: anterior;"));
            // Undoes the adjustment before the next case. Otherwise the import flag of the first
            // one would still be set when the missing emission date is tried, and two refusals
            // would compete.
            Run(Q("UPDATE kaldo_mat.nota_entrada SET importacao_verantis_api = NULL, data_emissao = data_entrada, origem = 'M' "
                  "WHERE sequencial_nota_entrada = 136301"));
        }
    }
}

} // namespace

namespace {

// An import drives the same close with its flag set. The first half shows that a divergence is
// reported through encontrouDivergencia instead of a dialog, the second that a refusal comes out
// as an exception with its text, which the caller can catch.
TEST_F(FechamentoNota, AnImportClosesWithoutDialogsAndRaisesTheAuthoritysRefusal) {
    // A manual close stops with an error on a missing emission date, as the test above shows. The
    // date stays NULL for the second half too.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET data_emissao = NULL WHERE sequencial_nota_entrada = 136303"));
    Altera(136303, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.fechamentoPelaImportacao = true;
        d.SequenceNotaEntradaImportacao = 136303;
        // Starts from false so that the true found after the click can only come from this close.
        d.encontrouDivergencia = false;
        // No emission-date check and no divergence list: the finding is recorded.
        EXPECT_TRUE(Fecha(d).Ok());
        EXPECT_TRUE(d.encontrouDivergencia);
        EXPECT_EQ(Campo("SITUACAO")->AsString(), Q("D"));
        // Taken off before Altera leaves the screen, so the exit runs as it does for a manual
        // user, with its question about the remaining divergence.
        d.fechamentoPelaImportacao = false;
    });
    EXPECT_EQ(Guardado(136303, "situacao"), Q("D"));
    Run(Q("UPDATE kaldo.config_kaldo SET valida_situacao_ne_fechamento = 1"));
    // The first half left the note in D. It goes back to A with a key for which no received
    // document exists.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A', especie = 'NFE', chave_acesso_nfe = '%1' "
          "WHERE sequencial_nota_entrada = 136303").arg(Q(kChave)));
    Altera(136303, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.fechamentoPelaImportacao = true;
        d.SequenceNotaEntradaImportacao = 136303;
        // The handler is called directly and not through the robot, because the kind of exception
        // and its text are what is tested.
        try {
            d.b_conferir_notaClick(d.b_conferir_nota);
            ADD_FAILURE() << "closed";
        } catch (const EAbort&) {
            // EAbort derives from Exception, so its handler has to come first. In the opposite
            // order an abort would land in the general handler and fail only on its text.
            ADD_FAILURE() << "a silent abort";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Q("Nota de Entrada 3003, Chave de Acesso %1 não pode ser fechada, pois encontra-se com a situação "
                                     "na sefaz de: NÃO LOCALIZADA!").arg(Q(kChave)));
        }
        d.fechamentoPelaImportacao = false;
    });
    EXPECT_EQ(Guardado(136303, "situacao"), Q("A"));
}

// The close first tries to save F and fails, then the former situation has to be saved with the
// rest of the record. Starting from V with a write-off shows that the note returns to what it was
// and not simply to A.
TEST_F(FechamentoNota, AFailedSaveKeepsTheFormerSituationAndItsWriteOffSavedWithoutTheWebhook) {
    // The database refuses to store the note closed.
    Run(Q("CREATE FUNCTION pg_temp.recusa_fechada() RETURNS trigger LANGUAGE plpgsql AS "
          "$$BEGIN IF NEW.situacao = 'F' THEN RAISE EXCEPTION 'fechamento recusado'; END IF; RETURN NEW; END$$"));
    // The function lives in the session's temporary schema, but the trigger sits on the real
    // table. It fires for 136301 alone and refuses only F: the save with 'F' raises the error, the
    // one with 'V' passes.
    Run(Q("CREATE TRIGGER recusa_fechada BEFORE UPDATE ON kaldo_mat.nota_entrada FOR EACH ROW "
          "WHEN (NEW.sequencial_nota_entrada = 136301) EXECUTE FUNCTION pg_temp.recusa_fechada()"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'V', usuario_baixa_divergencia = 'KALDO_DEMO', "
          "justificativa_baixa_divergen = 'Aceita' WHERE sequencial_nota_entrada = 136301"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // An edit made before the click. Altera would cancel it if nothing saved it, so finding it
        // in the row later proves that a second save took place.
        Campo("OBSERVACOES")->SetAsString(Q("na mesma gravação"));
        // The first error reaches the application's handler.
        ui.ExpectMessageBox(Q("fechamento recusado."), QString());
        const vcl::test::ActionResult r = Fecha(d);
        EXPECT_FALSE(r.Ok());
        EXPECT_FALSE(d.EnviaWebHooks);
        EXPECT_EQ(Campo("SITUACAO")->AsString(), Q("V"));
        EXPECT_EQ(Campo("USUARIO_BAIXA_DIVERGENCIA")->AsString(), Q("KALDO_DEMO"));
    });
    // The trigger comes off before the row is checked and before the updates that follow, so that
    // they meet the plain table again.
    Run(Q("DROP TRIGGER recusa_fechada ON kaldo_mat.nota_entrada"));
    EXPECT_EQ(Guardado(136301, "situacao, usuario_baixa_divergencia, justificativa_baixa_divergen, observacoes"),
              Q("V|KALDO_DEMO|Aceita|na mesma gravação"));
    // TearDown does not reset the remarks, so this test clears them itself.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET observacoes = NULL WHERE sequencial_nota_entrada = 136301"));
}

// Unlike the test above, the refusal comes from BeforePost and not from the database, and it is
// silent. It is tried in both directions: from A, where the close goes to F, and from F, where the
// reopen goes to A.
TEST_F(FechamentoNota, ASaveRefusedByTheHeadersChecksRestoresTheFormerSituationAndDisarmsTheClose) {
    // Closing 136301 (clean: it goes to F and arms the webhook), reopening it from F.
    const struct {
        const char* antes;
        const char* depois;   // what the note is saved with after the refusal
    } casos[] = {{"A", "A"}, {"F", "F"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antes);
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = '%1' WHERE sequencial_nota_entrada = 136301").arg(Q(c.antes)));
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The header's checks refuse the save that changes the situation, with a silent abort.
            const auto anterior = form->Q_Nota_Entrada->BeforePost;
            const QString antes = Q(c.antes);
            // Runs the existing handler first, then aborts only when the situation differs from
            // the former one. From A, the post with F is refused while a post with the restored A
            // would pass. The former handler and the situation are captured by value.
            form->Q_Nota_Entrada->BeforePost = [anterior, antes](TDataSet* ds) {
                if (anterior) anterior(ds);
                if (ds->FieldByName(Q("SITUACAO"))->AsString() != antes) Abort();
            };
            EXPECT_TRUE(Fecha(d).Aborted());
            EXPECT_EQ(Campo("SITUACAO")->AsString(), Q(c.antes));
            EXPECT_FALSE(d.EnviaWebHooks);
            // What the close had prepared to write must be gone after the refusal. Still armed, it
            // could be carried out by the ordinary save further down.
            EXPECT_FALSE(static_cast<bool>(d.escritasFechamento));
            // The dataset belongs to the list form and outlives this screen, so the handler has to
            // be put back before the script ends.
            form->Q_Nota_Entrada->BeforePost = anterior;
            // A later save that passes completes nothing.
            if (form->Q_Nota_Entrada->State() != dsEdit) form->Q_Nota_Entrada->Edit();
            d.Grava();
            EXPECT_EQ(Guardado(136301, "situacao"), Q(c.depois));
        });
    }
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 136301"));
}

// Situation O locks the header as F does, but only F changes the caption to reopen. The lock is
// applied by a direct call, and no close is attempted.
TEST_F(FechamentoNota, ANoteAwaitingAnalysisIsLockedYetKeepsTheCloseCaption) {
    Altera(136306, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(Campo("SITUACAO")->AsString(), Q("O"));
        d.ativaDesativaTela(false);
        EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Fechar Nota"));
        EXPECT_EQ(d.FecharNota1->Caption(), Q("Fechar Nota"));
        EXPECT_TRUE(d.DBEdit5->ReadOnly());
        EXPECT_FALSE(d.btnProtocolo->Enabled());
        EXPECT_FALSE(d.b_baixar->Enabled());
        // Viewing an item stays possible on a locked note.
        EXPECT_TRUE(d.b_modifica_item->Enabled());
    });
}

} // namespace

namespace {

// Note 136301 (entered today, material 136302 of product 136602) with a return
// lot of its occurrence report and a physical reception of its number, both
// processed on the first of January.
class FechamentoInventario : public FechamentoNota {
protected:
    void InsertRows() override {
        FechamentoNota::InsertRows();
        // No stock update for this category here; FechamentoDevolucao switches it to 'S' for its
        // own tests.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'N' WHERE sequencial_categoria_entrada = 136001"));
        // The company may or may not have a row already. The cases change the parameter with a
        // plain UPDATE, which would do nothing without one.
        Run(Q("INSERT INTO kaldo_pcp.parametros (codigo_empresa, utiliza_data_base_inventario) VALUES (1364, 0) "
              "ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_data_base_inventario = 0"));
        Run(Q("INSERT INTO kaldo_pcp.inventario (id_inventario, codigo_almoxarifado, situacao) VALUES (136391, 136601, 2)"));
        // Product 136602 is the link between the inventory and the note, whose material belongs to
        // that product.
        Run(Q("INSERT INTO kaldo_pcp.inventario_produto (id_inventario, sequencial_produto) VALUES (136391, 136602)"));
        // The outgoing note and the occurrence report share order 136391, and the report names
        // note 136301. The lot hangs on the report, so it is reached from the note through it. The
        // return-note case further down uses the same outgoing note.
        Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES (136391, 136391)"));
        Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada) "
              "VALUES (136391, 136391, 136301)"));
        Run(Q("INSERT INTO kaldo_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES (136391, 136391)"));
        // The reception is tied to the note by number and series, 3001 and '1', not by the note's
        // id.
        Run(Q("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, data_fim_processo, "
              "usuario_fim_processo) VALUES (136391, 3001, '1', '2026-01-01', 'RECEBEDOR')"));
    }
    void TearDown() override {
        // Each entry ends with the name of its id column, which the statement completes with "=
        // 136391". The order puts dependent rows first: the lot before its report, the inventory's
        // product before the inventory.
        for (const char* t : {"kaldo_ven.recepcao_produto WHERE id_recepcao_produto", "kaldo_ven.lote_devolucao WHERE id_lote_devolucao",
                              "kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev",
                              "kaldo_mat.nota_saida WHERE sequencial_nota_saida", "kaldo_pcp.inventario_produto WHERE id_inventario",
                              "kaldo_pcp.inventario WHERE id_inventario", "kaldo_fis.apuracao_icms WHERE id_apuracao_icms",
                              "kaldo_fis.apuracao_pis_cofins WHERE id_apuracao_pis_cofins"})
            Run(Q("DELETE FROM %1 = 136391").arg(Q(t)));
        Run(Q("DELETE FROM kaldo_pcp.parametros WHERE codigo_empresa = 1364"));
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET atualiza_estoque_entrada = NULL WHERE sequencial_categoria_entrada = 136001"));
        FechamentoNota::TearDown();
    }
    // The lot's and the reception's processing: "user@day" each, "-" when open.
    QString Processamento() {
        // '||' gives NULL as soon as one side is NULL, so a processing with only a user or only a
        // date also reads "-". Untouched rows give "-|RECEBEDOR@2026-01-01"; a missing row would
        // drop its half together with the separator.
        return Valor(Q("SELECT concat_ws('|', (SELECT COALESCE(usuario_fim_processo || '@' || to_char(data_fim_processo, 'YYYY-MM-DD'), '-') "
                       "FROM kaldo_ven.lote_devolucao WHERE id_lote_devolucao = 136391), (SELECT COALESCE(usuario_fim_processo || '@' || "
                       "to_char(data_fim_processo, 'YYYY-MM-DD'), '-') FROM kaldo_ven.recepcao_produto WHERE id_recepcao_produto = 136391))"));
    }
};

// Each case sets up the inventory dates, the assessments, the lot and the reception afresh, then
// clicks once. A refusal has to leave the note and both processings untouched, while a click that
// goes through has to change them together.
TEST_F(FechamentoInventario, FinishedInventoriesAndClosedAssessmentsRefuseAndLeaveLotsAndReceptionsAsTheyWere) {
    // User and day come from the database session, because the close's own entry is read back from
    // there.
    const QString eu = Valor(Q("SELECT upper(session_user) || '@' || to_char(LOCALTIMESTAMP(0), 'YYYY-MM-DD')"));
    const QString inventario = Q("Atenção! Não é possível %1 a Nota pois existe o Inventário 136391 finalizado com data posterior a "
                                 "data de Entrada da Nota.");
    const char* const icms = "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, "
                             "reabra a apuração para prosseguir com a reabertura da Nota!";
    const char* const pis = "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, "
                            "reabra a apuração para prosseguir com a reabertura da Nota!";
    const char* const ambas = "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão "
                              "fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!";
    // The parameter picks the date compared: 0 the end of the count, 1 the base date. The limits
    // differ by direction. With entry day d, a close is refused at d + 1 but passes at d, while a
    // reopen is refused at d already and passes at d - 1.
    const struct {
        const char* nome;
        const char* situacao;   // F: a reopen
        int dataBase;           // UTILIZA_DATA_BASE_INVENTARIO
        const char* datas;      // the inventory's dates, relative to the entry day d
        const char* apuracoes;  // "I" closed ICMS/IPI, "P" closed PIS/COFINS
        QString recusa;         // empty: it goes through
        // "me" stands for the session user and today on the lot, with the reception unchanged; "-"
        // for both opened again.
        const char* lote;       // the lot afterwards ("" = as it was)
    } casos[] = {
        {"close, count ended after the entry", "A", 0, "data_fim_contagem = d + 1", "", inventario.arg(Q("Fechar")), ""},
        {"close, base date after the entry", "A", 1, "data_base_estoque = d + 1", "", inventario.arg(Q("Fechar")), ""},
        {"close, base date on the entry day", "A", 1, "data_base_estoque = d", "", QString(), "me"},
        {"reopen, base date on the entry day", "F", 1, "data_base_estoque = d", "", inventario.arg(Q("Reabrir")), ""},
        {"reopen, created and counted on the entry day", "F", 0, "data_criacao = d, data_fim_contagem = d", "",
         inventario.arg(Q("Reabrir")), ""},
        {"reopen, closed ICMS/IPI", "F", 0, "data_fim_contagem = d - 1", "I", Q(icms), ""},
        {"reopen, closed PIS/COFINS", "F", 0, "data_fim_contagem = d - 1", "P", Q(pis), ""},
        {"reopen, both closed", "F", 0, "data_fim_contagem = d - 1", "IP", Q(ambas), ""},
        {"reopen, count ended before the entry", "F", 0, "data_fim_contagem = d - 1", "", QString(), "-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const bool reabre = Q(c.situacao) == Q("F");
        Run(Q("UPDATE kaldo_pcp.parametros SET utiliza_data_base_inventario = %1 WHERE codigo_empresa = 1364").arg(c.dataBase));
        // All three dates are emptied, so that only the columns a case names carry a value.
        Run(Q("UPDATE kaldo_pcp.inventario SET data_criacao = NULL, data_base_estoque = NULL, data_fim_contagem = NULL"));
        // Turns the short notation into SQL: "= d + 1" becomes "= n.d + interval '1 day'". The
        // bare "= d" is replaced last and no longer matches the finished "= n.d". Done first, it
        // would turn "= d + 1" into "= n.d + 1", and the next replacement would make that "n.n.d".
        Run(Q("UPDATE kaldo_pcp.inventario i SET %1 FROM (SELECT data_entrada d FROM kaldo_mat.nota_entrada "
              "WHERE sequencial_nota_entrada = 136301) n").arg(Q(c.datas).replace(Q("d + 1"), Q("n.d + interval '1 day'")).replace(Q("d - 1"), Q("n.d - interval '1 day'"))
                                                                    .replace(Q("= d"), Q("= n.d"))));
        Run(Q("DELETE FROM kaldo_fis.apuracao_icms WHERE id_apuracao_icms = 136391"));
        Run(Q("DELETE FROM kaldo_fis.apuracao_pis_cofins WHERE id_apuracao_pis_cofins = 136391"));
        // "IP" inserts both assessments, "" none. The period runs from a month before the first of
        // this month to a month after it, so it contains today's entry, and the closing date makes
        // it a closed one.
        for (const char* t : {"icms", "pis_cofins"})
            if (QString::fromLatin1(c.apuracoes).contains(Q(t) == Q("icms") ? u'I' : u'P'))
                Run(Q("INSERT INTO kaldo_fis.apuracao_%1 (id_apuracao_%1, codigo_empresa, data_inicial, data_final, data_fechamento) "
                      "VALUES (136391, 1364, date_trunc('month', LOCALTIMESTAMP(0)) - interval '1 month', "
                      "date_trunc('month', LOCALTIMESTAMP(0)) + interval '1 month', LOCALTIMESTAMP(0))").arg(Q(t)));
        // A reopen starts from a processed lot and a close from an open one, so each direction has
        // something to change. The quotes are part of the argument because NULL must go in without
        // them.
        Run(Q("UPDATE kaldo_ven.lote_devolucao SET data_fim_processo = %1, usuario_fim_processo = %2 WHERE id_lote_devolucao = 136391")
                .arg(reabre ? Q("'2026-01-01'") : Q("NULL"), reabre ? Q("'RECEBEDOR'") : Q("NULL")));
        Run(Q("UPDATE kaldo_ven.recepcao_produto SET data_fim_processo = '2026-01-01', usuario_fim_processo = 'RECEBEDOR' "
              "WHERE id_recepcao_produto = 136391"));
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = '%1' WHERE sequencial_nota_entrada = 136301").arg(Q(c.situacao)));
        // Taken after the setup and before the click, as the lot's starting state differs between
        // close and reopen.
        const QString antes = Processamento();
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            if (!c.recusa.isEmpty()) {
                ui.ExpectMessage(mtError, c.recusa);
                EXPECT_TRUE(Fecha(d).Aborted());
            } else {
                EXPECT_TRUE(Fecha(d).Ok());
            }
        });
        const QString lote = Q(c.lote);
        if (lote.isEmpty()) {
            EXPECT_EQ(Processamento(), antes);
            EXPECT_EQ(Guardado(136301, "situacao"), Q(c.situacao));
        } else if (lote == Q("me")) {
            // The close ends the lot; the reception stays as the reception left it.
            EXPECT_EQ(Processamento(), eu + Q("|RECEBEDOR@2026-01-01"));
            EXPECT_EQ(Guardado(136301, "situacao"), Q("F"));
        } else {
            // The reopen opens both again.
            EXPECT_EQ(Processamento(), Q("-|-"));
            EXPECT_EQ(Guardado(136301, "situacao"), Q("A"));
        }
    }
}

} // namespace

namespace {

// Reopening a note whose titles went through approval depends on the company's two parameters, on
// whether the title's species needs approval, on the title's approval situation and on the user's
// place in the approval hierarchy. Each case sets all of them and starts from a closed note.
TEST_F(FechamentoNota, TitlesThroughTheFinancialApprovalKeepTheNoteClosedByTheTwoParameters) {
    Run(Q("UPDATE kaldo.config_kaldo SET aprovacao_pagamento = 1"));
    Run(Q("INSERT INTO kaldo_fin.parametros (codigo_empresa) VALUES (1364) ON CONFLICT DO NOTHING"));
    Run(Q("INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie) VALUES (136391, 'DP')"));
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, observacao, origem, "
          "sequencial_especie_titulo) VALUES (136391, 1364, 136301, 'Boleto Itens: anterior;', 'M', 136391)"));
    Run(Q("INSERT INTO kaldo_rh.funcionario (username) SELECT upper(session_user) ON CONFLICT DO NOTHING"));
    // Links the title to the approval rules: the title has species 136391, the type names that
    // species and the approval level names the type. Only the hierarchy row, which differs per
    // case, adds the user.
    Run(Q("INSERT INTO kaldo_ger.tipo_alcada (id_tipo_alcada, descricao, sequencial_especie_titulo) VALUES (136391, 'Duplicatas', 136391)"));
    Run(Q("INSERT INTO kaldo_ger.alcada (id_alcada, codigo_empresa, id_tipo_alcada) VALUES (136391, 1364, 136391)"));
    const QString texto = Q("Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da "
                            "aprovação para depois reabrir a nota!");
    // With approval at the close (first column 1) both cases pass. Without it and without the
    // creator's permission, a species needing no approval refuses on A and V but passes on N, and
    // one that needs it passes on A. With the permission, V on such a species refuses unless the
    // user is in the hierarchy.
    const struct {
        int aprovaNoFechamento, permiteCriador, necessita;
        const char* aprovacao;   // the title's situacao_aprovacao
        bool naAlcada;           // the session user sees the title's species
        bool recusa;
    } casos[] = {
        {0, 0, 0, "A", false, true},  {0, 0, 0, "V", false, true},  {0, 0, 0, "N", false, false},
        {0, 0, 1, "A", false, false}, {0, 1, 1, "V", false, true},  {0, 1, 1, "V", true, false},
        {0, 1, 0, "A", false, false}, {1, 0, 0, "A", false, false}, {1, 1, 1, "A", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(Q("%1 %2 %3 %4 %5").arg(c.aprovaNoFechamento).arg(c.permiteCriador).arg(c.necessita).arg(Q(c.aprovacao)).arg(c.naAlcada)
                         .toStdString());
        Run(Q("UPDATE kaldo_fin.parametros SET aprova_titulo_fechamento_nota = %1, permite_aprovacao_criador = %2 WHERE codigo_empresa = 1364")
                .arg(c.aprovaNoFechamento).arg(c.permiteCriador));
        Run(Q("UPDATE kaldo_fin.especie_titulo SET necessita_aprovacao = %1 WHERE sequencial_especie_titulo = 136391").arg(c.necessita));
        // A reopen that went through has cut the remark to 'Boleto', so the list is put back for
        // every case.
        Run(Q("UPDATE kaldo_fin.titulo_pagar SET situacao_aprovacao = '%1', observacao = 'Boleto Itens: anterior;' "
              "WHERE sequencial_titulo_pagar = 136391").arg(Q(c.aprovacao)));
        // Deleted first and inserted only where the case asks for it, so the hierarchy of the case
        // before has no effect.
        Run(Q("DELETE FROM kaldo_ger.alcada_hierarquia WHERE id_alcada_hierarquia = 136391"));
        if (c.naAlcada)
            Run(Q("INSERT INTO kaldo_ger.alcada_hierarquia (id_alcada_hierarquia, id_alcada, username, tipo) "
                  "VALUES (136391, 136391, upper(session_user), 'V')"));
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 136301"));
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            if (c.recusa) {
                ui.ExpectMessage(mtError, texto);
                EXPECT_TRUE(Fecha(d).Aborted());
            } else {
                EXPECT_TRUE(Fecha(d).Ok());
            }
        });
        EXPECT_EQ(Guardado(136301, "situacao"), Q(c.recusa ? "F" : "A"));
        // The remarks lose their item list only with the reopen.
        EXPECT_EQ(Valor(Q("SELECT observacao FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 136391")),
                  Q(c.recusa ? "Boleto Itens: anterior;" : "Boleto"));
    }
    // TearDown does not know these rows. They go from the hierarchy up to the species, each before
    // the row it refers to.
    Run(Q("DELETE FROM kaldo_ger.alcada_hierarquia WHERE id_alcada_hierarquia = 136391"));
    Run(Q("DELETE FROM kaldo_ger.alcada WHERE id_alcada = 136391"));
    Run(Q("DELETE FROM kaldo_ger.tipo_alcada WHERE id_tipo_alcada = 136391"));
    Run(Q("DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo = 136391"));
    Run(Q("UPDATE kaldo.config_kaldo SET aprovacao_pagamento = NULL"));
}

// The situation lock over the note's situations and an imported note.
TEST_F(FechamentoNota, TheLockFollowsTheSituationAndKeepsAnImportedNotesXmlData) {
    // The first and the last case are the same on purpose: the last one shows that the
    // restrictions of the imported note are lifted again when an ordinary one is shown.
    const struct {
        const char* situacao;
        int importada;
        const char* manual;     // the category's PERMITIR_DIGITACAO_MANUAL
        const char* legenda;
        // The four do not move together. V keeps the header editable but locks the contract; O
        // locks the header yet leaves the documents to the category's flag; F locks all three and
        // is the only one with the protocol.
        bool cabecalhoEditavel, contrato, documentos, protocolo;
    } casos[] = {
        {"A", 0, "1", "&Fechar Nota", true, true, true, false},
        {"A", 0, "0", "&Fechar Nota", true, true, false, false},
        {"D", 0, "1", "&Fechar Nota", true, true, true, false},
        {"V", 0, "1", "&Fechar Nota", true, false, true, false},
        {"F", 0, "1", "&Reabrir Nota", false, false, false, true},
        {"O", 0, "1", "&Fechar Nota", false, false, true, false},
        {"A", 1, "1", "&Fechar Nota", true, true, true, false},
        {"A", 0, "1", "&Fechar Nota", true, true, true, false},   // after an imported one
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + (c.importada ? " imported" : "") + " manual " + c.manual);
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET permitir_digitacao_manual = '%1' WHERE sequencial_categoria_entrada = 136001")
                .arg(Q(c.manual)));
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = '%1', importada = %2 WHERE sequencial_nota_entrada = 136301")
                .arg(Q(c.situacao)).arg(c.importada));
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(d.b_conferir_nota->Caption(), Q(c.legenda));
            EXPECT_EQ(d.DBEdit5->ReadOnly(), !c.cabecalhoEditavel);
            EXPECT_EQ(d.edtContrato->Enabled(), c.contrato);
            EXPECT_EQ(d.edtDataVencimento->Enabled(), c.contrato);
            EXPECT_EQ(d.btnProtocolo->Enabled(), c.protocolo);
            // O is the only situation here that disables the button; a closed note needs it for
            // the reopen.
            EXPECT_EQ(d.b_conferir_nota->Enabled(), Q(c.situacao) != Q("O"));
            // The freight and cost lines are locked with the header.
            EXPECT_EQ(d.B_Adiciona_Nota->Enabled(), c.cabecalhoEditavel);
            EXPECT_EQ(d.b_AdicionaCusto->Enabled(), c.cabecalhoEditavel);
            EXPECT_EQ(d.b_ExcluiCusto->Enabled(), c.cabecalhoEditavel);
            EXPECT_TRUE(d.b_ModificaCusto->Enabled());   // a locked note's lines are still viewed
            // The related documents open by the category's flag unless the note is closed (the controls of
            // that tab, where it has them).
            bool documentos = true;
            // One disabled control is enough to call the tab locked. Controls that are not
            // windowed, such as labels, fail the cast and are passed over.
            for (int i = 0; i < d.tsDocumentosRelacionados->ControlCount(); ++i)
                if (auto* w = dynamic_cast<TWinControl*>(d.tsDocumentosRelacionados->Controls(i)); w && !w->Enabled()) documentos = false;
            // On an empty tab the loop finds nothing disabled and would report it as open, so
            // there is nothing to compare.
            if (d.tsDocumentosRelacionados->ControlCount() > 0) {
                EXPECT_EQ(documentos, c.documentos);
            }
            // An open note takes items and its IPI; an imported one keeps what its XML brought but its IPI.
            if (c.importada == 0 && Q(c.situacao) == Q("A")) {
                EXPECT_TRUE(d.b_add_item->Enabled());
                // The same four fields are expected read-only on an imported note further down, so
                // the last case also shows them released again.
                for (TDBEdit* e : {d.DBEdit_ChaveAcessoNFe, d.DBEditPesoBruto, d.DBEditPesoLiquido, d.DBEdit24})
                    EXPECT_FALSE(e->ReadOnly()) << e->Name().toStdString();
            }
            if (c.importada) {
                EXPECT_FALSE(d.b_add_item->Enabled());
                EXPECT_TRUE(d.DBEdit27->Enabled());
                EXPECT_FALSE(d.DBEdit27->ReadOnly());
                // The list needs its type spelled out, since the panels and tabs may be of
                // different classes. Only direct children are visited; an edit inside a nested
                // container is not reached by this loop.
                for (TWinControl* p : std::initializer_list<TWinControl*>{d.PnRecepcao, d.PnlTransporte, d.panel_propriedade,
                                                                          d.tbsContabil, d.tbsEnergia})
                    for (int i = 0; i < p->ControlCount(); ++i)
                        if (auto* e = dynamic_cast<TDBEdit*>(p->Controls(i))) {
                            EXPECT_TRUE(e->ReadOnly()) << e->Name().toStdString();
                        }
                // Its access key and weights are the XML's too.
                for (TDBEdit* e : {d.DBEdit_ChaveAcessoNFe, d.DBEditPesoBruto, d.DBEditPesoLiquido})
                    EXPECT_TRUE(e->ReadOnly()) << e->Name().toStdString();
                EXPECT_TRUE(d.DBEdit24->ReadOnly());
                EXPECT_FALSE(d.b_objeto_custo->Enabled());
                EXPECT_FALSE(d.cbGrupoTensao->Enabled());
            }
        });
    }
    Run(Q("UPDATE kaldo_mat.nota_entrada SET importada = 0, situacao = 'A' WHERE sequencial_nota_entrada = 136301"));
    // Lifting the analysis lock gives a cancelled note neither its close nor a protocol.
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        if (form->Q_Nota_Entrada->State() != dsEdit) form->Q_Nota_Entrada->Edit();
        // Set in the open record only. Altera cancels the edit afterwards, so neither this C nor
        // the F further down reaches the table.
        Campo("SITUACAO")->SetAsString(Q("C"));
        d.habilitaTelaAnalise(true);
        EXPECT_FALSE(d.b_conferir_nota->Enabled());
        EXPECT_FALSE(d.btnProtocolo->Enabled());
        // The cancelled situation takes away the close and the protocol but not the save.
        EXPECT_TRUE(d.B_Grava->Enabled());
        Campo("SITUACAO")->SetAsString(Q("F"));
        d.habilitaTelaAnalise(true);
        EXPECT_TRUE(d.b_conferir_nota->Enabled());
        EXPECT_TRUE(d.btnProtocolo->Enabled());
    });
    // TearDown leaves this flag alone, and the cases have switched it off in between.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET permitir_digitacao_manual = '1' WHERE sequencial_categoria_entrada = 136001"));
}

} // namespace

namespace {

// A return of note 136301 (category asking for occurrence reports): its report
// 136391 names a reason with weight loss, its reception counted one box of the
// thousand invoiced.
class FechamentoDevolucao : public FechamentoInventario {
protected:
    // The parent's rows come first, because most statements here update them: the category, the
    // report and the reception already exist by then.
    void InsertRows() override {
        FechamentoInventario::InsertRows();
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'S', solicitar_boletim_ocorrencia = 1 "
              "WHERE sequencial_categoria_entrada = 136001"));
        Run(Q("INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, quebra_peso) VALUES (136391, 1)"));
        Run(Q("UPDATE kaldo_ven.boletim_ocorrencia_dev SET operacao = 'D', codigo_motivo_devolucao_venda = 136391, "
              "gera_recepcao_fisica = 0 WHERE id_boletim_ocorrencia_dev = 136391"));
        // A plain UPDATE, so it relies on company 1364 already having its row in this table.
        Run(Q("UPDATE kaldo_ven.parametros SET limite_quebra_peso = 5 WHERE codigo_empresa = 1364"));
        Run(Q("UPDATE kaldo_ven.recepcao_produto SET id_entidade = 136001 WHERE id_recepcao_produto = 136391"));
        Run(Q("INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
              "quantidade, peso) VALUES (136391, 136391, 136602, 1, 1)"));
    }
    void TearDown() override {
        // The reception's item goes before the reception itself, which the parent removes at the
        // end.
        Run(Q("DELETE FROM kaldo_ven.item_recepcao_produto WHERE id_item_recepcao_produto = 136391"));
        Run(Q("DELETE FROM kaldo_mat.entrada_nota_devolucao WHERE id_nota_devolucao = 136391"));
        Run(Q("DELETE FROM kaldo_mat.nota_devolucao WHERE id_nota_devolucao = 136391"));
        Run(Q("DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 136391"));
        Run(Q("UPDATE kaldo_ven.parametros SET limite_quebra_peso = NULL WHERE codigo_empresa = 1364"));
        Run(Q("UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = NULL"));
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = NULL WHERE sequencial_categoria_entrada = 136001"));
        Run(Q("DELETE FROM kaldo_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 136391"));
        FechamentoInventario::TearDown();
    }
};

TEST_F(FechamentoDevolucao, WeightLossFinancialRuleAndALinkedReturnNoteRefuseAndWriteNothing) {
    // The cases build on each other. The first stops at the weight check with the limit of 5; the
    // second sets the limit to 0, which lets the close get as far as the financial rule, and it
    // stays at 0 for the rest. The rows of the return note in the last case are used again after
    // the loop.
    const struct {
        const char* nome;
        const char* situacao;
        // Statements separated by "; ", each run on its own, so a text inside them must not
        // contain that sequence. "SELECT 1" stands for no adjustment.
        const char* ajuste;     // SQL before the show
        TMsgDlgType tipo;
        const char* mensagem;
    } casos[] = {
        {"weight loss past the limit", "A", "SELECT 1", mtError,
         "Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!"},
        {"no financial rule chosen, close", "A",
         "UPDATE kaldo_ven.parametros SET limite_quebra_peso = 0 WHERE codigo_empresa = 1364; "
         "UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day'",
         mtWarning, "Atenção! Para continuar escolha a Regra Financeira na aba Dados!"},
        {"no financial rule chosen, reopen", "F",
         "UPDATE kaldo_ven.parametros SET limite_quebra_peso = 0 WHERE codigo_empresa = 1364; "
         "UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day'",
         mtWarning, "Atenção! Para continuar escolha a Regra Financeira na aba Dados!"},
        {"a return note issued for it", "F",
         "INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (136391, 'A'); "
         "UPDATE kaldo_mat.nota_saida SET id_nota_fiscal = 136391 WHERE sequencial_nota_saida = 136391; "
         "INSERT INTO kaldo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (136391, 136391); "
         "INSERT INTO kaldo_mat.entrada_nota_devolucao (id_nota_devolucao, sequencial_nota_entrada) VALUES (136391, 136301)",
         mtError, "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \r\nPor favor, verifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = '%1' WHERE sequencial_nota_entrada = 136301").arg(Q(c.situacao)));
        Run(Q("UPDATE kaldo_ven.lote_devolucao SET data_fim_processo = NULL, usuario_fim_processo = NULL"));
        for (const QString& sql : Q(c.ajuste).split(Q("; "))) Run(sql);
        const QString antes = Processamento();
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ui.ExpectMessage(c.tipo, Q(c.mensagem));
            EXPECT_TRUE(Fecha(d).Aborted());
        });
        EXPECT_EQ(Guardado(136301, "situacao"), Q(c.situacao));
        EXPECT_EQ(Processamento(), antes);
        // Without this the missing financial rule would still refuse the return-note case and the
        // clicks after the loop.
        Run(Q("UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = NULL"));
    }
    // A cancelled return note lets the reopen through and the entry counts as typed again.
    Run(Q("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 136391"));
    // Marked as imported so that the 0 found after the reopen can be seen to come from it.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 136301"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) { EXPECT_TRUE(Fecha(d).Ok()); });
    EXPECT_EQ(Guardado(136301, "situacao, importada"), Q("A|0"));
    // An import's close records the weight loss instead of refusing.
    Run(Q("DELETE FROM kaldo_mat.entrada_nota_devolucao WHERE id_nota_devolucao = 136391"));
    // Brings back the limit that stopped the manual close in the first case. The reopen has just
    // left the note in A, so the next click closes it.
    Run(Q("UPDATE kaldo_ven.parametros SET limite_quebra_peso = 5 WHERE codigo_empresa = 1364"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.fechamentoPelaImportacao = true;
        d.SequenceNotaEntradaImportacao = 136301;
        d.encontrouDivergencia = false;
        EXPECT_TRUE(Fecha(d).Ok());
        EXPECT_TRUE(d.encontrouDivergencia);
        d.fechamentoPelaImportacao = false;
    });
}

} // namespace

namespace {

// The failure to write the item costs must not stop the close: it counts as a warning, so the note
// ends in V and not in F, and the webhook stays off.
TEST_F(FechamentoNota, AnImportedNoteWhoseCostUpdateFailsClosesWithAWarning) {
    Run(Q("UPDATE kaldo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 136301"));
    Run(Q("CREATE FUNCTION pg_temp.recusa_custo() RETURNS trigger LANGUAGE plpgsql AS "
          "$$BEGIN RAISE EXCEPTION 'custo recusado'; END$$"));
    // The items' unit costs cannot be written: the database refuses them, or the item's post aborts.
    for (const bool aborta : {false, true}) {
        SCOPED_TRACE(aborta ? "post aborted" : "database error");
        // The first pass left the note in V; both ways of failing are to start from an open note.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 136301"));
        if (!aborta)
            Run(Q("CREATE TRIGGER recusa_custo BEFORE UPDATE ON kaldo_mat.item_entrada FOR EACH ROW "
                  "WHEN (NEW.sequencial_nota_entrada = 136301) EXECUTE FUNCTION pg_temp.recusa_custo()"));
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            const auto anterior = d.Q_Item_Entrada->BeforePost;
            // A silent abort reaches the close as a different exception from a database error, so
            // the second pass goes without the trigger and aborts in the item's post instead.
            if (aborta) d.Q_Item_Entrada->BeforePost = [](TDataSet*) { Abort(); };
            // An empty list here announces a dialog without rows. That differs from the first
            // test, where an empty list means that no dialog is expected.
            ExpectDivergencias({});
            EXPECT_TRUE(Fecha(d).Ok());
            d.Q_Item_Entrada->BeforePost = anterior;
            EXPECT_EQ(Campo("SITUACAO")->AsString(), Q("V"));
            EXPECT_FALSE(d.EnviaWebHooks);
            EXPECT_EQ(d.Tipo_Operacao, Q("I"));
            // After the failed post the items must not stay in edit, or the half-made cost change
            // would still be pending on the screen.
            EXPECT_NE(d.Q_Item_Entrada->State(), dsEdit);
        });
        if (!aborta) Run(Q("DROP TRIGGER recusa_custo ON kaldo_mat.item_entrada"));
        EXPECT_EQ(Guardado(136301, "situacao"), Q("V"));
    }
    // The close of an imported note generated its tax lines.
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301"));
    // The imported flag is not among the columns TearDown resets.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET importada = 0, situacao = 'A' WHERE sequencial_nota_entrada = 136301"));
}

} // namespace
