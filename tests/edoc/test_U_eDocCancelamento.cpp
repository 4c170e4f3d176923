/*
 * Drives the cancellation dialog through a UI robot and checks both what it shows and what it
 * leaves in the fields of the centre's form. A test seeds notes and orders in the database, opens
 * the centre on a selection, runs its steps in the callback given to Mostra, and compares results
 * after the dialog has closed. Two reasons lead to different paths: "D" asks for a closed physical
 * reception, "N" for a destination order and a finished transfer of its boxes. The transfer screen
 * is scripted through roteiro, whose finaliza and desfazOk choose the outcome and whose chamadas
 * records each transfer and undo in order.
 */
#include "tests/edoc/CancelamentoFixture.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridRobot.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// The information text that follows a finished transfer, shared by the single-note button and the
// grid buttons. A message has to be announced with ExpectMessage before the click that raises it.
const QString kTransferida = QStringLiteral("Transferência Concluída");

// Adds shortcuts for the two recurring situations, one reader note with single edits and several
// reader notes in a grid. The helpers take the dialog by reference because it is only at hand
// inside the callback of Mostra.
class Cancelamento : public CancelamentoTest {
protected:
    // What the dialog handed back to the centre.
    void EsperaDados(const QString& motivo, bool confirmado, int destino, int recepcao, int reimprime) {
        // These are fields of the centre's form, not of the dialog, so they can still be read once
        // the dialog is gone. With several reader notes the destination and the reception stay 0
        // here, and the values sit in the rows of Q_NFeSelecionada instead.
        EXPECT_EQ(form->vMotivoCancelamento, motivo);
        EXPECT_EQ(form->vConfirmaCancelamento, confirmado);
        EXPECT_EQ(form->vSequencialPedidoDestino, destino);
        EXPECT_EQ(form->vIdRecepcaoProduto, recepcao);
        EXPECT_EQ(form->vReimprimeNota, reimprime);
    }
    // One reader note (note 2, order 200002) behind a note without reader items,
    // "Novo Faturamento" and destination 300 typed and left.
    void UmaNotaComDestino(TF_eDocCancelamento& d) {
        Justifica(d);
        // The click comes before the typing because the destination edit is enabled only under
        // "Novo Faturamento".
        ui.robot.Click(d.rdbNovoFaturamento);
        ui.robot.Type(d.edtPedidoDestino, QStringLiteral("300"));
        // Moving the focus away is what makes the dialog check the typed order. Without this step
        // 300 would stay as unchecked text.
        ui.robot.Focus(d.MemoJustificativaCancelamento);
    }
    // Brings the dialog to the state "transferred to 300". The ticked box is the dialog's own mark
    // of a finished transfer, and the tests on undoing rely on it being set here.
    void TransfereUmaNota(TF_eDocCancelamento& d) {
        UmaNotaComDestino(d);
        ui.ExpectMessage(mtInformation, kTransferida);
        EXPECT_TRUE(ui.robot.Click(d.btnTranferenciaExpedicao).Ok());
        EXPECT_TRUE(d.ckbRealizaTransferencia->Checked());
    }
    void PrepararUmaNotaLeitor() {
        // Two notes, of which only note 2 has reader items, with the company flag that demands a
        // reception or transfer switched on. Note 1 comes first in the selection, so code that
        // took the first row instead of the reader note would be noticed.
        Notas(2, {2}, 1);
        PedidoDestino(300);
        // The second destination is there for the tests that change their mind from 300 to 301.
        PedidoDestino(301);
        Centro({1, 2});
    }
    // The grid view that EditCell and ClickButton work on. Its row numbers count from 0 over the
    // listed reader notes, so with reader notes 1 and 3 row 0 is note 1 and row 1 is note 3.
    TcxGridDBTableView* Grade(TF_eDocCancelamento& d) { return d.cxGrid2Level1NotasFat; }
};

// ---------------------------------------------------------------- panels

struct CasoPaineis {
    // Printed by SCOPED_TRACE, so that a failure inside the shared loop tells which row it belongs
    // to.
    const char* nome;
    int situacao;         // 0 query closed, 1 NF-e tab, 2 one reader note, 3 several reader notes
    // Company flag given to Notas, 0 or 1. With one reader note it decides whether the reception
    // can be edited; with several it decides whether the grid appears under reason "D".
    int exige;
    bool novo;            // "Novo Faturamento" clicked
    // Expected visibility of the panels, in the order they are compared below; realizou also
    // covers the transfer button. The last one, varios, is not a panel but the dialog's flag
    // vVariosDocumentosComLeitor.
    bool motivo, recepcao, destino, realizou, grade, varios;
};

// The last four rows show that grade and varios are separate. With several reader notes and the
// flag at 0, reason "D" hides the grid, while "N" shows it and varios still stays false. With the
// flag at 1 both are true under either reason.
const CasoPaineis kPaineis[] = {
    {"consulta fechada", 0, 1, false, false, false, false, false, false, false},
    {"aba NF-e", 1, 1, false, false, false, false, false, false, false},
    {"uma nota exige D", 2, 1, false, true, true, true, false, false, false},
    {"uma nota exige N", 2, 1, true, true, true, true, true, false, false},
    {"uma nota sem exigir D", 2, 0, false, true, true, true, false, false, false},
    {"uma nota sem exigir N", 2, 0, true, true, true, true, true, false, false},
    {"varias exige D", 3, 1, false, true, false, false, false, true, true},
    {"varias exige N", 3, 1, true, true, false, false, false, true, true},
    {"varias sem exigir D", 3, 0, false, true, false, false, false, false, false},
    {"varias sem exigir N", 3, 0, true, true, false, false, false, true, false},
};

// Runs the table above through one dialog per row. The reason is clicked inside the open dialog,
// so the rows with novo set also prove that the panels are laid out again after the change and not
// only on opening.
TEST_F(Cancelamento, PanelsFollowTheSelectionTheCompanyFlagAndTheReason) {
    for (const CasoPaineis& c : kPaineis) {
        SCOPED_TRACE(c.nome);
        // The cases share one test object, so notes, orders and centre fields of the previous row
        // must be gone before the next data is built.
        Reinicia();
        // Situation 3 has three notes with reader items behind 1 and 3 only. That leaves a note in
        // the selection which the grid must filter out, hence the record count of 2 further down.
        if (c.situacao == 3) Notas(3, {1, 3}, c.exige);
        else Notas(2, {2}, c.exige);
        // The second argument is false only for situation 1, the NF-e tab. Note 3 is named for the
        // two-note cases as well.
        Centro({1, 2, 3}, c.situacao != 1);
        // Closed after the centre has been prepared and before the dialog opens, so the dialog
        // meets a closed query and has to fall back to the justification alone.
        if (c.situacao == 0) form->Q_NFeSelecionada->Close();
        Mostra([&](TF_eDocCancelamento& d) {
            if (c.novo) {
                EXPECT_TRUE(ui.robot.Click(d.rdbNovoFaturamento).Ok());
            }
            // The justification is the one panel that no situation hides.
            EXPECT_EQ(d.pnlJustificativa->Visible(), true);
            EXPECT_EQ(d.pnlMotivoCancelamento->Visible(), c.motivo);
            EXPECT_EQ(d.pnlRecepcaoFisica->Visible(), c.recepcao);
            EXPECT_EQ(d.pnlPedidoDestino->Visible(), c.destino);
            EXPECT_EQ(d.pnlRealizouTransferencia->Visible(), c.realizou);
            EXPECT_EQ(d.btnTranferenciaExpedicao->Visible(), c.realizou);
            EXPECT_EQ(d.pnlDocumentosItensLeitor->Visible(), c.grade);
            EXPECT_EQ(d.vVariosDocumentosComLeitor, c.varios);
            if (c.situacao == 2) {
                // The reception panel is visible in the four single-note rows, but its edit
                // accepts input only under "D" with the company flag at 1. With the flag at 0 it
                // can be seen and not filled.
                EXPECT_EQ(d.edtRecepcaoFisica->Enabled(), !c.novo && c.exige == 1);
                EXPECT_EQ(d.edtPedidoDestino->Enabled(), c.novo);
            }
            if (c.grade) {
                // The grid swaps its columns with the reason: reception for "D", and destination,
                // transfer state and transfer button for "N".
                EXPECT_EQ(d.colRecepcaoFisica->Visible(), !c.novo);
                EXPECT_EQ(d.colPedidoDestino->Visible(), c.novo);
                EXPECT_EQ(d.colTransferenciaExpedicao->Visible(), c.novo);
                EXPECT_EQ(d.colBotaoTransferencia->Visible(), c.novo);
                // Only the reader notes are listed.
                EXPECT_EQ(form->Q_NFeSelecionada->RecordCount(), 2);
            }
            // The window must stay taller than the justification panel, also in the first two
            // cases where the other panels are hidden.
            EXPECT_EQ(d.ClientHeight() > d.pnlJustificativa->Height(), true);
            // SpeedButton3 leaves without confirming, which is why the confirmation is expected to
            // be false after each row.
            ui.robot.Click(d.SpeedButton3);
        });
        EXPECT_FALSE(form->vConfirmaCancelamento);
        // With the query closed or on the NF-e tab nothing could be chosen, so the centre gets
        // reason "D" and zeros.
        if (c.situacao < 2) EsperaDados(QStringLiteral("D"), false, 0, 0, 0);
    }
}

// The fourth argument of Notas turns automatic reception on while the company flag is 0. The same
// selection without it hides the grid under "D", as the panel table shows; here the grid appears,
// but its reception column cannot be edited.
TEST_F(Cancelamento, AutomaticReceptionShowsTheGridWithTheReceptionLocked) {
    Notas(3, {1, 3}, 0, 1);
    Centro({1, 2, 3});
    Mostra([&](TF_eDocCancelamento& d) {
        EXPECT_TRUE(d.pnlDocumentosItensLeitor->Visible());
        EXPECT_TRUE(d.colRecepcaoFisica->Visible());
        EXPECT_FALSE(d.colRecepcaoFisica->Options()->Editing());
        ui.robot.Click(d.SpeedButton3);
    });
}

// ---------------------------------------------------------------- justification and reprint

TEST_F(Cancelamento, JustificationNeedsFifteenCharactersAndReprintIsZeroWithNFe) {
    Notas(1, {});
    Centro({1}, false);
    Mostra([&](TF_eDocCancelamento& d) {
        // Fourteen characters, one short of the limit. The refusal aborts the click and leaves the
        // dialog open, so the next steps go on in the same window.
        ui.robot.Type(d.MemoJustificativaCancelamento, QStringLiteral("12345678901234"));
        ui.ExpectMessage(mtError, QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Aborted());
        // Type appends to what is there, which makes the text exactly fifteen characters long, and
        // that is accepted. The value handed back below confirms that both pieces were joined.
        ui.robot.Type(d.MemoJustificativaCancelamento, QStringLiteral("5"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    }, 1);
    EXPECT_EQ(form->vJustificativa, QStringLiteral("123456789012345"));
    EsperaDados(QStringLiteral("D"), true, 0, 0, 0);

    // With NF-e switched off for the company the same confirmation hands back vReimprimeNota as 1
    // instead of 0. The other values do not change.
    Exec("UPDATE kaldo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1");
    Centro({1}, false);
    Mostra([&](TF_eDocCancelamento& d) {
        Justifica(d);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    }, 1);
    EsperaDados(QStringLiteral("D"), true, 0, 0, 1);
}

// ---------------------------------------------------------------- one note: transfers

TEST_F(Cancelamento, LeavingAfterATransferUndoesItFromTheReaderNotesOrderConfirmingKeepsIt) {
    PrepararUmaNotaLeitor();
    // First half: leaving through SpeedButton3 after a transfer. The boxes have already been moved
    // by then, so the dialog has to call the undo itself before it closes.
    Mostra([&](TF_eDocCancelamento& d) {
        TransfereUmaNota(d);
        FotoTela(d, QStringLiteral("F_eDocCancelamento_uma.png"));
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
    // The filter is off when the dialog closes: the first row is note 1, yet
    // the boxes go back to the order they came from.
    EXPECT_EQ(roteiro.chamadas, QStringList({QStringLiteral("transferir 200002>300"), QStringLiteral("desfazer 200002>300")}));
    // The reason and destination are handed back even though the user left; only
    // vConfirmaCancelamento tells the centre that nothing was confirmed.
    EsperaDados(QStringLiteral("N"), false, 300, 0, 0);

    // Empties the record of the first half, so that the list compared after the second dialog
    // holds only its own calls.
    roteiro.chamadas.clear();
    Centro({1, 2});
    Mostra([&](TF_eDocCancelamento& d) {
        TransfereUmaNota(d);
        // Second half: confirming keeps the transfer, so no undo may follow it in the recorded
        // calls.
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    }, 0);
    EXPECT_EQ(roteiro.chamadas, QStringList({QStringLiteral("transferir 200002>300")}));
    EsperaDados(QStringLiteral("N"), true, 300, 0, 0);
    // The dialog narrows the query to reader notes while it is open. The centre needs the whole
    // selection back afterwards.
    EXPECT_FALSE(form->Q_NFeSelecionada->Filtered());
}

TEST_F(Cancelamento, AnUnfinishedTransferKeepsTheDialogOpen) {
    PrepararUmaNotaLeitor();
    // The scripted transfer runs but reports that items are left over, so no completion message is
    // announced in this test.
    roteiro.finaliza = false;
    Mostra([&](TF_eDocCancelamento& d) {
        UmaNotaComDestino(d);
        // Two warnings with nearly the same words come from two places. This one follows the
        // transfer button; the one below, which starts with "ATENÇÃO!", comes from the attempt to
        // confirm.
        ui.ExpectMessage(mtWarning, QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\""));
        ui.robot.Click(d.btnTranferenciaExpedicao);
        ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição."));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Aborted());
        // Only confirming is blocked. The user can still leave, and the cancellation then stays
        // unconfirmed.
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
    EXPECT_FALSE(form->vConfirmaCancelamento);
}

// Goes from 300 to 301 twice, first with the undo refused and then with it granted. The boxes are
// still with order 300 after a refusal, so the edit has to show 300 again or the screen would
// disagree with the stock.
TEST_F(Cancelamento, ANewDestinationUndoesTheEarlierTransferARefusedUndoBringsItBack) {
    PrepararUmaNotaLeitor();
    Mostra([&](TF_eDocCancelamento& d) {
        TransfereUmaNota(d);
        roteiro.desfazOk = false;
        // TypeOver replaces the text, whereas Type would append and give 300301.
        ui.robot.TypeOver(d.edtPedidoDestino, QStringLiteral("301"));
        ui.robot.Focus(d.MemoJustificativaCancelamento);
        EXPECT_EQ(d.edtPedidoDestino->Text(), QStringLiteral("300"));
        EXPECT_TRUE(d.ckbRealizaTransferencia->Checked());
        roteiro.desfazOk = true;
        ui.robot.TypeOver(d.edtPedidoDestino, QStringLiteral("301"));
        ui.robot.Focus(d.MemoJustificativaCancelamento);
        EXPECT_EQ(d.edtPedidoDestino->Text(), QStringLiteral("301"));
        // Undone: the new destination has no transfer yet.
        EXPECT_FALSE(d.ckbRealizaTransferencia->Checked());
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
    // The refused attempt is recorded too, which explains two undo calls for one transfer. Leaving
    // adds no third, since 301 never received a transfer.
    EXPECT_EQ(roteiro.chamadas, QStringList({QStringLiteral("transferir 200002>300"), QStringLiteral("desfazer 200002>300"),
                                             QStringLiteral("desfazer 200002>300")}));
}

// Changing the reason has the same duty as changing the destination: undo first, and switch only
// if that worked.
TEST_F(Cancelamento, WithdrawnSaleAfterATransferUndoesItFirst) {
    PrepararUmaNotaLeitor();
    Mostra([&](TF_eDocCancelamento& d) {
        TransfereUmaNota(d);
        roteiro.desfazOk = false;
        // The refused undo aborts the click. The radio button must return to "Novo Faturamento"
        // and the destination must stay at 300, because the transfer still stands.
        EXPECT_TRUE(ui.robot.Click(d.rdbDesistenciaVenda).Aborted());
        EXPECT_TRUE(d.rdbNovoFaturamento->Checked());
        EXPECT_EQ(d.edtPedidoDestino->Text(), QStringLiteral("300"));
        roteiro.desfazOk = true;
        EXPECT_TRUE(ui.robot.Click(d.rdbDesistenciaVenda).Ok());
        // After a granted undo the destination and the transfer mark are cleared together, and the
        // reception edit opens for reason "D".
        EXPECT_TRUE(d.edtPedidoDestino->Text().isEmpty());
        EXPECT_FALSE(d.ckbRealizaTransferencia->Checked());
        EXPECT_TRUE(d.edtRecepcaoFisica->Enabled());
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
    // Nothing left to undo on the way out.
    EXPECT_EQ(roteiro.chamadas, QStringList({QStringLiteral("transferir 200002>300"), QStringLiteral("desfazer 200002>300"),
                                             QStringLiteral("desfazer 200002>300")}));
}

// A typed and accepted destination alone moves no boxes. The record must be empty, without even an
// undo call for 300.
TEST_F(Cancelamento, LeavingWithoutATransferUndoesNothing) {
    PrepararUmaNotaLeitor();
    Mostra([&](TF_eDocCancelamento& d) {
        UmaNotaComDestino(d);
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
    EXPECT_TRUE(roteiro.chamadas.isEmpty());
}

// The dialog gets the transfer screen from a replaceable factory. With none set, the click must
// end in an error and leave the dialog usable, so that the user can still get out.
TEST_F(Cancelamento, WithoutATransferScreenATransferIsRefused) {
    PrepararUmaNotaLeitor();
    FabricaExportacaoProdutosExpedidos() = nullptr;
    Mostra([&](TF_eDocCancelamento& d) {
        UmaNotaComDestino(d);
        ui.ExpectMessageBox(QStringLiteral("Transferência de produtos expedidos não disponível nesta versão."), QString());
        const vcl::test::ActionResult r = ui.robot.Click(d.btnTranferenciaExpedicao);
        // Failed means that an exception reached the error handler, unlike Aborted, which the
        // refusals with their own warning give. The box shows the exception text with a full stop
        // added, so the two expected strings differ by that character.
        EXPECT_TRUE(r.Failed());
        EXPECT_EQ(r.message, QStringLiteral("Transferência de produtos expedidos não disponível nesta versão"));
        // The global pointer to the transfer screen must stay null, as no screen was created.
        EXPECT_EQ(F_ExportacaoProdutosExpedidos, nullptr);
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
}

// ---------------------------------------------------------------- one note: checks

TEST_F(Cancelamento, WithdrawnSaleNeedsAClosedReceptionOfTheNote) {
    PrepararUmaNotaLeitor();
    // 700 closed with items for note 2; 701 open; 702 closed without items; 703 of note 1.
    Exec("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, sequencial_nota_saida, "
         "data_recepcao, data_encerramento) VALUES "
         "(700, 1, 'N', 100002, TIMESTAMP '2026-12-11 00:00:00', TIMESTAMP '2026-12-12 00:00:00'), "
         "(701, 1, 'N', 100002, TIMESTAMP '2026-12-11 00:00:00', NULL), "
         "(702, 1, 'N', 100002, TIMESTAMP '2026-12-11 00:00:00', TIMESTAMP '2026-12-12 00:00:00'), "
         "(703, 1, 'N', 100001, TIMESTAMP '2026-12-11 00:00:00', TIMESTAMP '2026-12-12 00:00:00')");
    // Receptions 701 and 703 get items so that each is refused for one cause alone: 701 for being
    // open, 703 for belonging to note 1. Only 702 lacks items.
    Exec("INSERT INTO kaldo_ven.item_recepcao_produto (id_recepcao_produto, quantidade) VALUES (700, 1), (701, 1), (703, 1)");
    const QString recusa = QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
    Mostra([&](TF_eDocCancelamento& d) {
        // The justification is filled first, otherwise its length check would answer instead of
        // the missing reception.
        Justifica(d);
        ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Aborted());
        // The same warning covers the three causes. It is raised when the edit loses the focus, so
        // a wrong number is refused before the user gets to confirm.
        for (const char* n : {"701", "702", "703"}) {
            ui.robot.TypeOver(d.edtRecepcaoFisica, QString::fromLatin1(n));
            ui.ExpectMessage(mtWarning, recusa);
            EXPECT_TRUE(ui.robot.Focus(d.MemoJustificativaCancelamento).Aborted()) << n;
        }
        // A text that is not a number reaches the error handler.
        ui.robot.TypeOver(d.edtRecepcaoFisica, QStringLiteral("7 OR 1=1"));
        ui.ExpectMessageBox(QStringLiteral("'7 OR 1=1' is not a valid integer value."), QString());
        // The conversion to an integer raises an exception, so the result is Failed with a message
        // box and not Aborted with a warning.
        EXPECT_TRUE(ui.robot.Focus(d.MemoJustificativaCancelamento).Failed());
        ui.robot.TypeOver(d.edtRecepcaoFisica, QStringLiteral("700"));
        EXPECT_TRUE(ui.robot.Focus(d.MemoJustificativaCancelamento).Ok());
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    // Reception 700 is the only one of the four that is closed, has items and belongs to note 2,
    // and its number reaches the centre.
    EsperaDados(QStringLiteral("D"), true, 0, 700, 0);
}

// The search has to offer the same receptions the edit would accept. Choosing one puts its number
// in the edit, and the confirmation afterwards goes through without another warning.
TEST_F(Cancelamento, TheReceptionSearchListsTheNotesClosedReceptions) {
    PrepararUmaNotaLeitor();
    Exec("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, sequencial_nota_saida, "
         "data_recepcao, data_encerramento) VALUES "
         "(700, 1, 'N', 100002, TIMESTAMP '2026-12-11 00:00:00', TIMESTAMP '2026-12-12 00:00:00'), "
         "(701, 1, 'N', 100002, TIMESTAMP '2026-12-11 00:00:00', NULL)");
    // Reception 701 has an item just like 700, so its missing closing date is the only thing that
    // keeps it out of the list.
    Exec("INSERT INTO kaldo_ven.item_recepcao_produto (id_recepcao_produto, quantidade) VALUES (700, 1), (701, 1)");
    Mostra([&](TF_eDocCancelamento& d) {
        Justifica(d);
        // The handler is registered before the click because the click returns only once the
        // search window has been closed by B_OK.
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            EXPECT_EQ(p.Query->RecordCount(), 1);
            EXPECT_EQ(p.Query->Fields().Fields(0)->AsInteger(), 700);
            // Word search on the first column, "Contendo" preset.
            EXPECT_EQ(p.ComboBox1->ItemIndex(), 0);
            EXPECT_EQ(p.ComboBox2->Text(), QStringLiteral("Contendo"));
            ui.robot.Click(p.B_OK);
        });
        EXPECT_TRUE(ui.robot.Click(d.spBtnPesquisaRecepFisica).Ok());
        EXPECT_EQ(d.edtRecepcaoFisica->Text(), QStringLiteral("700"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EsperaDados(QStringLiteral("D"), true, 0, 700, 0);
}

// One reason to refuse destination 300. Its SQL disturbs a valid order just enough to trip one
// check, and limpa records whether the dialog also empties the edit.
struct CasoDestino {
    const char* nome;
    const char* preparo;   // SQL run after orders 300 (load list 2001) and 200002 exist
    const char* mensagem;
    bool limpa;            // the edit is cleared
};

// Three rows differ only in where the boxes are and whether the load list left. List shipped with
// boxes on order 301: "Romaneio Expedido", edit cleared. List shipped with boxes on 300 itself:
// "possui expedição", edit cleared. Boxes on 300 with the list not shipped: "já esta expedido",
// edit kept.
const CasoDestino kDestinos[] = {
    {"não aprovado", "UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 300",
     "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na situação de Aprovado! Por favor, verifique!", false},
    {"romaneio expedido",
     "UPDATE kaldo_ven.romaneio SET expedido = 1; "
     "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (3011, 301); "
     "INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, volumes) VALUES (3011, 1)",
     "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!", true},
    {"caixas do próprio pedido",
     "UPDATE kaldo_ven.romaneio SET expedido = 1; "
     "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (3001, 300); "
     "INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, volumes) VALUES (3001, 1)",
     "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!", true},
    {"similares",
     "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (3001, 300, 55); "
     "INSERT INTO kaldo_ven.grupo_produto (sequencial_produto, produto_substituido) VALUES (54, 55)",
     "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente! ", false},
    {"composição",
     "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (3001, 300, 56); "
     "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, romaneio_composicao) VALUES (56, 560, 0); "
     "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material) VALUES (57, 570); "
     "INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES (56, 57)",
     "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente!", false},
    {"caixas sem romaneio expedido",
     "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (3001, 300); "
     "INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, volumes) VALUES (3001, 1)",
     "Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!", false},
};

// Runs each row from fresh data. The warning appears when the edit loses the focus, and refusing a
// destination must never start a transfer or an undo, which the empty record confirms.
TEST_F(Cancelamento, EachDestinationCheckRefusesWithItsWarning) {
    for (const CasoDestino& c : kDestinos) {
        SCOPED_TRACE(c.nome);
        Reinicia();
        PrepararUmaNotaLeitor();
        // Runs after the two destinations exist, because the statements change or extend their
        // rows. One string may hold several statements separated by semicolons.
        Exec(c.preparo);
        Mostra([&](TF_eDocCancelamento& d) {
            Justifica(d);
            ui.robot.Click(d.rdbNovoFaturamento);
            ui.robot.Type(d.edtPedidoDestino, QStringLiteral("300"));
            ui.ExpectMessage(mtWarning, QString::fromUtf8(c.mensagem));
            ui.robot.Focus(d.MemoJustificativaCancelamento);
            // Compared in both directions: the edit must be empty where limpa is set and must
            // still hold text where it is not.
            EXPECT_EQ(d.edtPedidoDestino->Text().isEmpty(), c.limpa);
            EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
        });
        EXPECT_TRUE(roteiro.chamadas.isEmpty());
    }
}

TEST_F(Cancelamento, TheDestinationMayNotBeTheNotesOwnOrder) {
    PrepararUmaNotaLeitor();
    // Order 300 takes the number 200002, which is the order note 2 came from. The typed
    // destination is then an otherwise valid order that equals the source.
    Exec("UPDATE kaldo_ven.pedido SET sequencial_pedido = 200002 WHERE sequencial_pedido = 300");
    Mostra([&](TF_eDocCancelamento& d) {
        Justifica(d);
        ui.robot.Click(d.rdbNovoFaturamento);
        ui.robot.Type(d.edtPedidoDestino, QStringLiteral("200002"));
        ui.ExpectMessage(mtWarning, QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
        // This check warns without aborting, so leaving the edit succeeds. The refusal shows in
        // newPedido, which must be 0.
        EXPECT_TRUE(ui.robot.Focus(d.MemoJustificativaCancelamento).Ok());
        EXPECT_EQ(d.newPedido, 0);
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
}

// ---------------------------------------------------------------- several notes: the grid

TEST_F(Cancelamento, GridNeedsAReceptionOnEveryRowForAWithdrawnSale) {
    // Reader notes 1 and 3 fill the grid as rows 0 and 1. Each gets a closed reception with an
    // item, 710 for note 1 and 730 for note 3.
    Notas(3, {1, 3}, 1);
    Exec("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, sequencial_nota_saida, "
         "data_recepcao, data_encerramento) VALUES "
         "(710, 1, 'N', 100001, TIMESTAMP '2026-12-11 00:00:00', TIMESTAMP '2026-12-12 00:00:00'), "
         "(730, 1, 'N', 100003, TIMESTAMP '2026-12-11 00:00:00', TIMESTAMP '2026-12-12 00:00:00')");
    Exec("INSERT INTO kaldo_ven.item_recepcao_produto (id_recepcao_produto, quantidade) VALUES (710, 1), (730, 1)");
    Centro({1, 2, 3});
    Mostra([&](TF_eDocCancelamento& d) {
        Justifica(d);
        // The check stops at the first row without a reception and names its document, here number
        // 1.
        ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada para Documento Nº 1,\r e a mesma se encontra sem preenchimento! Por favor, verifique!"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Aborted());
        EXPECT_TRUE(EditCell(ui.robot, Grade(d), 0, d.colRecepcaoFisica, QStringLiteral("710")).Ok());
        // Row 2 (note 3) takes note 1's reception: refused for that row.
        ui.ExpectMessage(mtWarning, QStringLiteral("Documento Nº 3, não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"));
        EditCell(ui.robot, Grade(d), 1, d.colRecepcaoFisica, QStringLiteral("710"));
        // The refused number can be replaced in the same cell, so one wrong entry does not block
        // the row.
        EXPECT_TRUE(EditCell(ui.robot, Grade(d), 1, d.colRecepcaoFisica, QStringLiteral("730")).Ok());
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    // The single-note fields stay at 0 although both rows were filled. The centre has to read the
    // receptions from the query, as the next lines do.
    EsperaDados(QStringLiteral("D"), true, 0, 0, 0);
    TQuery* q = form->Q_NFeSelecionada;
    ASSERT_TRUE(q->Locate(QStringLiteral("id_nota_fiscal"), 1));
    EXPECT_EQ(q->FieldByName(QStringLiteral("id_recepcao_produto"))->AsInteger(), 710);
    ASSERT_TRUE(q->Locate(QStringLiteral("id_nota_fiscal"), 3));
    EXPECT_EQ(q->FieldByName(QStringLiteral("id_recepcao_produto"))->AsInteger(), 730);
    // Note 2 has no reader items and was not in the grid. It can be located again after closing,
    // and no reception was written to it.
    ASSERT_TRUE(q->Locate(QStringLiteral("id_nota_fiscal"), 2));
    EXPECT_EQ(q->FieldByName(QStringLiteral("id_recepcao_produto"))->AsInteger(), 0);
}

// Confirming under "N" passes two gates in order: a destination on each row, then a finished
// transfer on each row. The test trips both, completes the rows, and then changes a destination
// that had already been transferred.
TEST_F(Cancelamento, GridNeedsADestinationAndAFinishedTransferOnEveryRow) {
    Notas(3, {1, 3}, 1);
    PedidoDestino(300);
    PedidoDestino(301);
    PedidoDestino(302);
    Centro({1, 2, 3});
    Mostra([&](TF_eDocCancelamento& d) {
        Justifica(d);
        ui.robot.Click(d.rdbNovoFaturamento);
        ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para Documento Nº 1,\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Aborted());
        EXPECT_TRUE(EditCell(ui.robot, Grade(d), 0, d.colPedidoDestino, QStringLiteral("300")).Ok());
        EXPECT_TRUE(EditCell(ui.robot, Grade(d), 1, d.colPedidoDestino, QStringLiteral("301")).Ok());
        // Both destinations are filled by now, so the warning is about the transfers, which have
        // not been run for either row.
        ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição."));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Aborted());
        ui.ExpectMessage(mtInformation, kTransferida);
        EXPECT_TRUE(ClickButton(ui.robot, Grade(d), 0, d.colBotaoTransferencia).Ok());
        ui.ExpectMessage(mtInformation, kTransferida);
        EXPECT_TRUE(ClickButton(ui.robot, Grade(d), 1, d.colBotaoTransferencia).Ok());
        // Row 1 moves to 302 with Enter: its transfer to 301 is undone.
        EXPECT_TRUE(EditCell(ui.robot, Grade(d), 1, d.colPedidoDestino, QStringLiteral("302")).Ok());
        EXPECT_TRUE(ui.robot.PressKey(d.cxGrid2, VK_RETURN).Ok());
        // The row's mark goes back to 0 with the undo. Without that, the transfer to 301 would
        // count for 302 and the confirmation would pass too early.
        EXPECT_EQ(form->Q_NFeSelecionada->FieldByName(QStringLiteral("finalizada_tranferencia_pedido"))->AsInteger(), 0);
        ui.ExpectMessage(mtInformation, kTransferida);
        EXPECT_TRUE(ClickButton(ui.robot, Grade(d), 1, d.colBotaoTransferencia).Ok());
        FotoTela(d, QStringLiteral("F_eDocCancelamento_grade.png"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    // Row 0 keeps its single transfer to 300. Row 1 goes to 301, is undone, and goes to 302, and
    // the undo names the old destination 301, not the new one.
    EXPECT_EQ(roteiro.chamadas, QStringList({QStringLiteral("transferir 200001>300"), QStringLiteral("transferir 200003>301"),
                                             QStringLiteral("desfazer 200003>301"), QStringLiteral("transferir 200003>302")}));
    EsperaDados(QStringLiteral("N"), true, 0, 0, 0);
    TQuery* q = form->Q_NFeSelecionada;
    ASSERT_TRUE(q->Locate(QStringLiteral("id_nota_fiscal"), 3));
    EXPECT_EQ(q->FieldByName(QStringLiteral("sequencial_pedido_destino"))->AsInteger(), 302);
    EXPECT_EQ(q->FieldByName(QStringLiteral("finalizada_tranferencia_pedido"))->AsInteger(), 1);
}

// Grid counterpart of the refused undo in the single edit. The new number is already in the row
// when Enter triggers the undo, so the dialog must write the earlier destination back.
TEST_F(Cancelamento, GridEnterWithARefusedUndoPutsTheEarlierDestinationBack) {
    Notas(3, {1, 3}, 1);
    PedidoDestino(300);
    PedidoDestino(301);
    Centro({1, 2, 3});
    Mostra([&](TF_eDocCancelamento& d) {
        Justifica(d);
        ui.robot.Click(d.rdbNovoFaturamento);
        EXPECT_TRUE(EditCell(ui.robot, Grade(d), 0, d.colPedidoDestino, QStringLiteral("300")).Ok());
        ui.ExpectMessage(mtInformation, kTransferida);
        EXPECT_TRUE(ClickButton(ui.robot, Grade(d), 0, d.colBotaoTransferencia).Ok());
        roteiro.desfazOk = false;
        EXPECT_TRUE(EditCell(ui.robot, Grade(d), 0, d.colPedidoDestino, QStringLiteral("301")).Ok());
        EXPECT_TRUE(ui.robot.PressKey(d.cxGrid2, VK_RETURN).Ok());
        // Positions the query on note 1 before reading, so the comparison does not depend on where
        // Enter left the cursor.
        ASSERT_TRUE(form->Q_NFeSelecionada->Locate(QStringLiteral("id_nota_fiscal"), 1));
        EXPECT_EQ(form->Q_NFeSelecionada->FieldByName(QStringLiteral("sequencial_pedido_destino"))->AsInteger(), 300);
        // Leaving tries the undo again and stays open when it is refused.
        ui.robot.Click(d.SpeedButton3);
        EXPECT_TRUE(d.Visible());
        roteiro.desfazOk = true;
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
    // One transfer and three undo calls: refused on Enter, refused on the first attempt to leave,
    // granted on the second. They all name 300, since 301 was never transferred to.
    EXPECT_EQ(roteiro.chamadas, QStringList({QStringLiteral("transferir 200001>300"), QStringLiteral("desfazer 200001>300"),
                                             QStringLiteral("desfazer 200001>300"), QStringLiteral("desfazer 200001>300")}));
}

} // namespace

namespace {

// Switching the reason in the grid must undo the transfers of its rows before the reception column
// replaces the destination columns.
TEST_F(Cancelamento, GridWithdrawnSaleAfterTransfersUndoesThemFirst) {
    Notas(3, {1, 3}, 1);
    PedidoDestino(300);
    Centro({1, 2, 3});
    Mostra([&](TF_eDocCancelamento& d) {
        Justifica(d);
        ui.robot.Click(d.rdbNovoFaturamento);
        EXPECT_TRUE(EditCell(ui.robot, Grade(d), 0, d.colPedidoDestino, QStringLiteral("300")).Ok());
        ui.ExpectMessage(mtInformation, QStringLiteral("Transferência Concluída"));
        EXPECT_TRUE(ClickButton(ui.robot, Grade(d), 0, d.colBotaoTransferencia).Ok());
        EXPECT_TRUE(ui.robot.Click(d.rdbDesistenciaVenda).Ok());
        EXPECT_TRUE(d.colRecepcaoFisica->Visible());
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
    // Exactly one undo: it happened when the reason changed, and leaving afterwards finds nothing
    // more to take back.
    EXPECT_EQ(roteiro.chamadas, QStringList({QStringLiteral("transferir 200001>300"), QStringLiteral("desfazer 200001>300")}));
}

} // namespace
