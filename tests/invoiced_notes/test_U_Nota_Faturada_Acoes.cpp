// Cancel, undo and release for reprint on the invoiced-notes screen.
#include "invoiced_notes/U_Nota_Fiscal_Cancela.h"

#include "core/U_KALDO_Auditoria.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Forms.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QWidget>

#include <functional>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Drives the invoiced-notes form with a UI robot and checks the outcome in the database, in the
// order status and in the audit log. Each test prepares rows and settings through SQL, opens the
// form for a load list and company, moves to a note, and queues the dialogs and messages it
// expects. Only then does it click, because the modal dialog runs inside the click. Results are
// read back as short joined strings such as "C/0", so one comparison covers several columns.
constexpr int kNotaAgri = 32031, kNotaOutr = 32021;

// Adds to the base fixture the rows these actions change, a known starting state for orders and
// audit log, and helpers that read back or script the cancel dialog.
class AcoesNota : public NotaFaturada {
protected:
    // Must be repeatable: the table-driven cancel test calls it again before every case to undo
    // what the previous case changed. The base rows go in first, since the updates below act on
    // them.
    void InsertRows() override {
        NotaFaturada::InsertRows();
        // The log is emptied completely, so the row counts taken from Auditoria belong to the
        // running test or case alone.
        Run(QStringLiteral("delete from kaldo.log_kaldo"));
        Run(QStringLiteral("delete from kaldo_ven.item_pedido_lote where id_item_pedido_lote between 32000 and 32999"));
        RemoveCopias();
        // The audit rows are written with the flag 0 and the session's switch on.
        Config(QStringLiteral("ativa_log_auditoria"), QStringLiteral("0"));
        // This switch is a global, not a database row, so TearDown has to turn it off again or it
        // would stay on for later tests.
        HabilitaLogAuditoria = true;
        // Every order starts as "F/0", the value that Pedido returns when an action leaves the
        // order alone.
        Run(QStringLiteral("update kaldo_ven.pedido set situacao = 'F', reimprimir_nota = 0"
                           " where sequencial_pedido between 32000 and 32999"));
        // A printed note of the plain company.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = 32021"));
    }
    void TearDown() override {
        HabilitaLogAuditoria = false;
        RemoveCopias();
        NotaFaturada::TearDown();
    }
    // The notes the reprint wrote (keys of the sequence) and their items.
    void RemoveCopias() {
        // Copies get keys from a sequence, outside 32000 to 32999, so a delete by key range would
        // miss them. They are recognised by their order, which does lie in the test range.
        const QString copias = QStringLiteral("select sequencial_nota_saida from kaldo_mat.nota_saida"
                                              " where sequencial_pedido between 32000 and 32999"
                                              " and sequencial_nota_saida not between 32000 and 32999");
        // Items and title links go before the notes: the subquery finds the copies through
        // nota_saida, so deleting the notes first would leave it empty and the dependent rows
        // behind.
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida in (%1)").arg(copias));
        Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_nota_saida in (%1)").arg(copias));
        Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida in (%1)").arg(copias));
    }
    QString Nota(int chave, const char* coluna) {
        return Um(QStringLiteral("select %1 from kaldo_mat.nota_saida where sequencial_nota_saida = %2")
                      .arg(QLatin1String(coluna)).arg(chave));
    }
    // Gives status and reprint flag together: "C/1" is a cancelled order marked for reprint.
    QString Pedido(int chave) {
        return Um(QStringLiteral("select concat(situacao, '/', reimprimir_nota) from kaldo_ven.pedido"
                                 " where sequencial_pedido = %1").arg(chave));
    }
    // Returns the form's audit rows as "action|text", sorted by text and not by time, so the list
    // says nothing about the order of writing.
    QStringList Auditoria() {
        return Coluna(QStringLiteral("select concat(action, '|', observacao) from kaldo.log_kaldo"
                                     " where form = 'F_Nota_Faturada' order by observacao"));
    }
    // Expects the cancel dialog and lets `script` act in it.
    void Dialogo(std::function<void(TF_Nota_Fiscal_Cancela&)> script) {
        ui.ExpectModal<TF_Nota_Fiscal_Cancela>([script](TF_Nota_Fiscal_Cancela& d) { script(d); });
    }
    // Cancels the current note with that reason, confirming.
    void Cancela(const QString& motivo, bool reimprimir) {
        // The reason and the flag are captured by value because Cancela has already returned when
        // the script runs.
        Dialogo([&, motivo, reimprimir](TF_Nota_Fiscal_Cancela& d) {
            d.Edit1->SetText(motivo);
            if (reimprimir) {
                // A failed assertion here leaves only the script, before OK is clicked, not the
                // test that called Cancela.
                ASSERT_TRUE(d.CheckBox1->Enabled());
                d.CheckBox1->SetChecked(true);
            }
            // Both messages are queued before the click on OK, since confirmation and success
            // notice appear while that click is still running.
            ui.ExpectMessage(mtInformation, QStringLiteral("Confirma o cancelamento da Nota de Saida!")).Answer(mrYes);
            ui.ExpectMessage(mtInformation, QStringLiteral("Cancelamento Concluído!"));
            EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok());
        });
    }
};

} // namespace

// Without reprint the order ends as "C/0". With reprint there are two outcomes: either a new 'G'
// note takes over and the order stays "F/0", or no copy is made and the order becomes "C/1".
TEST_F(AcoesNota, CancelByLineOfBusinessAndReprint) {
    struct Caso {
        const char* nome;
        int romaneio, empresa, nota, pedido;
        const char* calculo;
        bool reimprimir;
        bool copia;           // the package wrote a 'G' copy
        const char* pedidoDepois;
    } casos[] = {
        {"FRIG", kRomaneioFrig, kFrig, kNotaImpressa, 32012, "null", false, false, "C/0"},
        {"FRIG reprint", kRomaneioFrig, kFrig, kNotaImpressa, 32012, "null", true, true, "F/0"},
        {"AGRI reprint", kRomaneioAgri, kAgri, kNotaAgri, 32031, "null", true, true, "F/0"},
        {"plain", kRomaneioOutr, kOutr, kNotaOutr, 32021, "null", false, false, "C/0"},
        {"plain reprint", kRomaneioOutr, kOutr, kNotaOutr, 32021, "null", true, false, "C/1"},
        {"METODO_B", kRomaneioOutr, kOutr, kNotaOutr, 32021, "'METODO_B'", false, false, "C/0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share notes, for example 32021 in three of them, so each needs the rows back
        // in their uncancelled state.
        InsertRows();
        // The value is SQL text: null goes in bare, while METODO_B carries its own quotes in the
        // table.
        Config(QStringLiteral("calculo_faturamento"), QString::fromLatin1(c.calculo));
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                           " sequencial_nota_saida) values (32901, 'T', 1, %1)").arg(c.nota));
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                           " sequencial_nota_saida) values (32901, %1)").arg(c.nota));
        // Quantity 3 marks this item, so the copy query can tell that the item was carried over
        // with its quantity.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, quantidade) values (32901, %1, 3)").arg(c.nota));
        Abre(c.romaneio, c.empresa);
        VaiPara(c.nota);
        ASSERT_TRUE(n->b_Cancelar->Visible());
        ASSERT_TRUE(n->b_Cancelar->Enabled());
        Cancela(QStringLiteral("Cliente desistiu"), c.reimprimir);
        EXPECT_TRUE(ui.robot.Click(n->b_Cancelar).Ok());
        // Clicking OK in the script is not proof enough; this fails if any queued dialog or
        // message never appeared.
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Nota(c.nota, "concat(situacao, '/', observacoes_livros_fiscais)"), QStringLiteral("C/Cliente desistiu"));
        EXPECT_EQ(Pedido(c.pedido), QString::fromLatin1(c.pedidoDepois));
        // Looks for a note of the same order other than the cancelled one, and joins status,
        // number, total, count of marked items and count of links to title 32901.
        const QString copia = Um(QStringLiteral("select concat(n.situacao, '/', n.nota_saida, '/', n.valor_total, '/',"
                                                " (select count(*) from kaldo_ven.item_saida_produto i"
                                                "   where i.sequencial_nota_saida = n.sequencial_nota_saida and i.quantidade = 3), '/',"
                                                " (select count(*) from kaldo_fin.relacionamento_titulo_receber r"
                                                "   where r.sequencial_nota_saida = n.sequencial_nota_saida and r.sequencial_titulo_receber = 32901))"
                                                " from kaldo_mat.nota_saida n where n.sequencial_pedido = %1"
                                                " and n.sequencial_nota_saida <> %2").arg(c.pedido).arg(c.nota));
        if (c.copia) {
            // The copy keeps number and total of the original. For note 901 the text is "G/901/",
            // then the total, then "/1/1" for one item and one title link.
            EXPECT_EQ(copia, QStringLiteral("G/%1/1/1").arg(Nota(c.nota, "concat(nota_saida, '/', valor_total)")));
        } else {
            EXPECT_EQ(copia, QStringLiteral("<none>"));
            // With no copy to take it over, the title must still be linked to the cancelled note.
            EXPECT_EQ(Um(QStringLiteral("select sequencial_nota_saida from kaldo_fin.relacionamento_titulo_receber"
                                        " where sequencial_titulo_receber = 32901")), QString::number(c.nota));
        }
        // One audit row per cancel, whether or not a copy was written.
        EXPECT_EQ(Auditoria().size(), 1);
        n->Close();
    }
}

// Status and calculation method both count: an 'I' note is offered reprint under null or METODO_C,
// but a 'G' note is refused even under null.
TEST_F(AcoesNota, ReprintIsOfferedOnlyForPrintedNotesOutsideMetodoBAndH) {
    struct Caso {
        const char* calculo;
        const char* situacao;
        bool habilitado;
    } casos[] = {{"null", "I", true}, {"'METODO_B'", "I", false}, {"'METODO_H'", "I", false},
                 {"'METODO_C'", "I", true}, {"null", "G", false}};
    Abre(kRomaneioOutr, kOutr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.calculo) + c.situacao);
        Config(QStringLiteral("calculo_faturamento"), QString::fromLatin1(c.calculo));
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = '%1' where sequencial_nota_saida = 32021")
                .arg(QLatin1String(c.situacao)));
        // The form stays open across the cases, so the list is loaded again to pick up the status
        // just changed through SQL.
        n->Ativa_Query(kRomaneioOutr);
        VaiPara(kNotaOutr);
        // Starts as the opposite of the expected value, so the final comparison fails if the
        // dialog script never ran.
        bool habilitado = !c.habilitado;
        Dialogo([&](TF_Nota_Fiscal_Cancela& d) {
            habilitado = d.CheckBox1->Enabled();
            EXPECT_TRUE(ui.robot.Click(d.B_Cancela).Ok());
        });
        // The button's own enabling is not under test here: the handler is called directly.
        EXPECT_TRUE(ui.robot.Run(n->DBGrid1, [&] { n->b_CancelarClick(n->b_Cancelar); }).Ok());
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(habilitado, c.habilitado);
    }
}

TEST_F(AcoesNota, CancelOfACarcassLoadListFreesTheBatchesAndKeepsALiveOrder) {
    // One item on each of two notes: 32901 on the note to be cancelled, 32902 on the one that
    // stays live.
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                       " quantidade) values (32901, 32012, 1), (32902, 32016, 1)"));
    Run(QStringLiteral("insert into kaldo_ven.item_pedido_lote (id_item_pedido_lote, distribuido,"
                       " id_item_saida_produto) values (32901, 1, 32901), (32902, 1, 32902)"));
    // The order keeps another live note.
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_pedido = 32012 where sequencial_nota_saida = 32016"));
    // Gives the cancel an earlier reason to overwrite, so that an empty one can be seen to clear
    // it.
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_livros_fiscais = 'Antigo' where sequencial_nota_saida = 32012"));
    Abre(kRomaneioFrig, kFrig, 1);
    VaiPara(kNotaImpressa);
    Cancela(QString(), false);
    EXPECT_TRUE(ui.robot.Click(n->b_Cancelar).Ok());
    // Batch 32901 loses its flag and its item, and the null item reads as nothing after the slash.
    // Batch 32902 belongs to the other note and keeps both.
    EXPECT_EQ(Coluna(QStringLiteral("select concat(id_item_pedido_lote, ':', distribuido, '/',"
                                    " id_item_saida_produto) from kaldo_ven.item_pedido_lote"
                                    " where id_item_pedido_lote in (32901, 32902) order by 1")),
              QStringList({QStringLiteral("32901:0/"), QStringLiteral("32902:1/32902")}));
    // An empty reason clears the old one; the order stays.
    EXPECT_EQ(Nota(kNotaImpressa, "concat(situacao, '/', observacoes_livros_fiscais)"), QStringLiteral("C/"));
    EXPECT_EQ(Nota(kNotaGerada2, "situacao"), QStringLiteral("G"));
    // The same cancel gives "C/0" when the order has no other note; here the live one holds it at
    // "F/0".
    EXPECT_EQ(Pedido(32012), QStringLiteral("F/0"));
}

TEST_F(AcoesNota, AFailingStatementRollsTheCancelBack) {
    // The order update is refused by the database.
    Run(QStringLiteral("alter table kaldo_ven.pedido add constraint pedido_teste_falha check (situacao <> 'C') not valid"));
    QStringList erros;
    Application->OnException = [&](TObject*, Exception& e) { erros << e.Message(); };
    // The destructor runs on every way out of the test, a failed ASSERT included. Left in place,
    // the constraint would make later cancels fail, and the handler would write to a list that no
    // longer exists. Being declared after that list, the guard is destroyed before it.
    struct AoSair {
        std::function<void()> f;
        ~AoSair() { f(); }
    } remove{[this] {
        Application->OnException = nullptr;
        Run(QStringLiteral("alter table kaldo_ven.pedido drop constraint pedido_teste_falha"));
    }};
    Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaImpressa);
    vcl::test::ActionResult r;
    // Cancela is not used because it queues the success message and expects the OK click to work;
    // here only the confirmation may appear.
    Dialogo([&](TF_Nota_Fiscal_Cancela& d) {
        d.Edit1->SetText(QStringLiteral("Falha"));
        ui.ExpectMessage(mtInformation, QStringLiteral("Confirma o cancelamento da Nota de Saida!")).Answer(mrYes);
        r = ui.robot.Click(d.B_OK);
    });
    // The outer click still counts as fine: the error belongs to the inner click on OK, whose
    // result is kept in r.
    EXPECT_TRUE(ui.robot.Click(n->b_Cancelar).Ok());
    EXPECT_TRUE(r.Failed()) << r.Describe().toStdString();
    EXPECT_EQ(erros.size(), 1);
    EXPECT_FALSE(db->InTransaction());
    // The slash with nothing behind it shows that the reason "Falha" was rolled back along with
    // the status.
    EXPECT_EQ(Nota(kNotaImpressa, "concat(situacao, '/', observacoes_livros_fiscais)"), QStringLiteral("I/"));
    EXPECT_EQ(Pedido(32012), QStringLiteral("F/0"));
}

TEST_F(AcoesNota, CancelLeftWithCancelaWritesOnlyTheAuditRow) {
    Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaImpressa);
    Dialogo([&](TF_Nota_Fiscal_Cancela& d) {
        d.Edit1->SetText(QStringLiteral("Mercadoria avariada no transporte"));
        // Reason and reprint are both filled in, so the checks below prove that leaving the dialog
        // discards real input.
        d.CheckBox1->SetChecked(true);
        // The picture is taken before the click, while the dialog is still open and filled in.
        SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("nota_fiscal_cancela.png"));
        EXPECT_TRUE(ui.robot.Click(d.B_Cancela).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(n->b_Cancelar).Ok());
    EXPECT_EQ(Nota(kNotaImpressa, "situacao"), QStringLiteral("I"));
    EXPECT_EQ(Pedido(32012), QStringLiteral("F/0"));
    const QStringList linhas = Auditoria();
    ASSERT_EQ(linhas.size(), 1);
    // Only the start is compared, as the user name follows. The text carries the note's number,
    // 901, not its key.
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("update|(Cancelamento) - Nota Saída: 901 - Usuário: ")))
        << linhas[0].toStdString();
}

TEST_F(AcoesNota, CancelUnderNFeInProductionThroughTheEmitterShowsOnlyItsMessage) {
    Run(QStringLiteral("update kaldo_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 1, tipo_emissor = 1"));
    Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaImpressa);
    // No cancel dialog is queued, only this message: the click is expected to stop before the
    // dialog opens.
    ui.ExpectMessage(mtInformation, QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Kaldo."));
    EXPECT_TRUE(ui.robot.Click(n->b_Cancelar).Ok());
    // Unlike a cancel abandoned in the dialog, this refusal leaves no audit row.
    EXPECT_TRUE(Auditoria().isEmpty());
    EXPECT_EQ(Nota(kNotaImpressa, "situacao"), QStringLiteral("I"));
}

TEST_F(AcoesNota, UndoRemovesTheOrdersNotesAndRefreshesTheTotals) {
    Config(QStringLiteral("forma_faturamento"), QStringLiteral("'P'"));
    Abre(kRomaneioOutr, kOutr);
    ASSERT_TRUE(n->B_Desfazer->Visible());
    VaiPara(32022);
    ASSERT_TRUE(n->B_Desfazer->Enabled());
    // Answering no aborts the click and must leave the note in place; the same button is then
    // confirmed on the same note.
    ui.ExpectConfirm(QStringLiteral("Deseja desfazer faturamento?"), mrNo);
    EXPECT_TRUE(ui.robot.Click(n->B_Desfazer).Aborted());
    EXPECT_EQ(Nota(32022, "situacao"), QStringLiteral("G"));
    ui.ExpectConfirm(QStringLiteral("Deseja desfazer faturamento?"), mrYes);
    ui.ExpectMessage(mtInformation, QStringLiteral("Processamento Concluído!"));
    EXPECT_TRUE(ui.robot.Click(n->B_Desfazer).Ok());
    EXPECT_EQ(Nota(32022, "situacao"), QStringLiteral("<none>"));
    EXPECT_EQ(Nota(kNotaOutr, "situacao"), QStringLiteral("I"));
    // Undo takes the order back to 'A' instead of cancelling it, and the neighbouring order 32021
    // is untouched.
    EXPECT_EQ(Pedido(32022), QStringLiteral("A/0"));
    EXPECT_EQ(Pedido(32021), QStringLiteral("F/0"));
    // Both labels must follow the deletion without the form being opened again; the total is shown
    // with a decimal comma.
    EXPECT_EQ(n->Label3->Caption(), QStringLiteral("1"));
    EXPECT_EQ(n->Label4->Caption(), QStringLiteral("70,00"));
}

// The printed note is released twice, 123 to 1123 to 2123. The generated one is selected only in
// the first pass and ends at 1900, and the note never selected keeps 905.
TEST_F(AcoesNota, ReleaseMovesTheSelectedNotes1000Up) {
    Config(QStringLiteral("controla_formulario"), QStringLiteral("1"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = 123 where sequencial_nota_saida = 32012"));
    Abre(kRomaneioFrig, kFrig);
    ASSERT_TRUE(n->SpeedButton1->Visible());
    // First with a generated note in the selection, then the printed one alone again.
    const std::vector<std::vector<int>> selecoes = {{kNotaGerada, kNotaImpressa}, {kNotaImpressa}};
    for (const auto& selecao : selecoes) {
        // Without clearing, the generated note would still be selected in the second pass and move
        // up once more.
        n->DBGrid1->SelectedRows()->Clear();
        for (int chave : selecao) VaiPara(chave, true);
        ui.ExpectConfirm(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), mrYes);
        ui.ExpectMessage(mtInformation, QStringLiteral("Processo concluído com sucesso!"));
        EXPECT_TRUE(ui.robot.Run(n->DBGrid1, [&] { n->SpeedButton1Click(n->SpeedButton1); }).Ok());
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(Nota(kNotaImpressa, "concat(nota_saida, '/', situacao)"), QStringLiteral("2123/G"));
    EXPECT_EQ(Nota(kNotaGerada, "concat(nota_saida, '/', situacao)"), QStringLiteral("1900/G"));
    EXPECT_EQ(Nota(kNotaGerada2, "nota_saida"), QStringLiteral("905"));
    // Two rows for two releases, although three notes were selected in total: the audit row is per
    // action, not per note.
    EXPECT_EQ(Auditoria().size(), 2);
}

// VaiPara without its second argument moves to the note but does not select it, which is the state
// this test needs.
TEST_F(AcoesNota, ReleaseWithoutSelectionIsRefusedAfterItsAuditRow) {
    Config(QStringLiteral("controla_formulario"), QStringLiteral("1"));
    Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaImpressa);
    ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    EXPECT_TRUE(ui.robot.Click(n->SpeedButton1).Aborted());
    EXPECT_EQ(Nota(kNotaImpressa, "concat(nota_saida, '/', situacao)"), QStringLiteral("901/I"));
    const QStringList linhas = Auditoria();
    ASSERT_EQ(linhas.size(), 1);
    // With nothing selected, the audit text names the note under the cursor, 901.
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("update|(Liberação) - Nota Saída: 901 - Usuário: ")));
}
