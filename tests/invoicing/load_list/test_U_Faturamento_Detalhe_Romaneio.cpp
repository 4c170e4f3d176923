// The load-list detail screen opened from the invoicing screen on the demo's
// load lists of today (keys 25000-25999).
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "invoicing/freight/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include "platform/sys/sys.h"
#include "platform/ui/cxGridRobot.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

#include <unistd.h>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;
using vcl::test::ActionResult;

namespace {

using Detalhe = TF_Faturamento_Detalhe_Romaneio;

// Base of the test classes below. Each test starts with the invoicing screen open and its load
// lists searched. It then opens the detail screen as a modal form, lets a script act on it, and
// compares both the row on the screen (CampoRomaneio) and the stored row (Valor). Changes to the
// shared demo rows have to be put back, mostly through Restaura, because the next test reads the
// same load lists.
class DetalheRomaneio : public Faturamento {
protected:
    void SetUp() override {
        Faturamento::SetUp();
        Abre();
        PesquisaTudo();
    }
    void TearDown() override {
        // A sleep handler may hold a reference to a local variable of the test that installed it,
        // so it is removed here even when that test ended early.
        SetSleepHandler(nullptr);
        Faturamento::TearDown();
    }

    // Something to put back after the test (run in reverse order).
    void Restaura(const QString& sql) { restaura_.push_back(sql); }

    // Ticks only `romaneio` in the list (the tick stays in the cache).
    void Marca(int romaneio) {
        // Ticks add up: an earlier one stays until the list is searched again. Closing accepts a
        // single tick, so tests that open one load list after another call PesquisaTudo in
        // between.
        TQuery* q = f->Q_Romaneio;
        // The failure text prints the state of the list and the chosen company, since a missing
        // row often means a wrong search. ASSERT leaves just this helper; the caller goes on.
        ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio))
            << romaneio << " active " << q->Active() << " rows " << q->RecordCount() << " combo "
            << f->combo_empresas->Text().toStdString();
        q->Edit();
        q->FieldByName(QStringLiteral("SELECAO_EDOC"))->SetAsInteger(1);
        q->Post();
    }

    // "F&echamento" on `romaneio`; the script runs while the screen is shown
    // and must leave it (Sai).
    ActionResult Fechamento(int romaneio, const std::function<void(Detalhe&)>& script) {
        // The script must be registered before the click, because the click returns only after the
        // modal screen has closed. The result tells whether the click ran through or was aborted
        // by a refusal, in which case the screen may never have been shown.
        Marca(romaneio);
        ui.ExpectModal<Detalhe>([&](Detalhe& d) { script(d); });
        return ui.robot.Click(f->b_fechamento);
    }

    // Leaves the screen; after a change of the row (`alterado`) the close
    // asks and is answered No, so nothing is saved.
    void Sai(Detalhe& d, bool alterado = false) {
        // The caller has to know whether the row counts as changed: the question is expected
        // exactly when `alterado` is true, and the default stands for a silent close.
        if (alterado) ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    }

    // Reads the row as the screen holds it, with edits that are not saved yet. Use Valor for what
    // the database has.
    QString CampoRomaneio(Detalhe& d, const char* campo) {
        return d.MainTable->FieldByName(QString::fromLatin1(campo))->AsString();
    }
};

} // namespace

// ====================================================================== opening

TEST_F(DetalheRomaneio, ClosingWithoutOrWithSeveralTicksIsRefused) {
    ui.ExpectMessage(mtWarning, QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento."));
    EXPECT_TRUE(ui.robot.Click(f->b_fechamento).Aborted());
    // Two calls leave two ticks, which is the second refusal. It is tried through Fechamento1, so
    // both ways into the closing are covered.
    Marca(25001);
    Marca(25005);
    ui.ExpectMessage(mtWarning,
                     QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."));
    EXPECT_TRUE(ui.robot.Click(f->Fechamento1).Aborted());
}

TEST_F(DetalheRomaneio, TheShowEndsWithThePendingMessagesProcessed) {
    bool processado = false;
    bool vistoNaTela = false;
    Marca(25001);
    ui.ExpectModal<Detalhe>([&](Detalhe& d) {
        // The flag is copied as soon as the script starts. A message processed later, while the
        // screen is already closing, would set `processado` but not this copy, and the test would
        // fail.
        vistoNaTela = processado;
        Sai(d);
    });
    // Queued before the screen opens: only an event loop pass runs it.
    QMetaObject::invokeMethod(qApp, [&] { processado = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(ui.robot.Click(f->b_fechamento).Ok());
    EXPECT_TRUE(vistoNaTela);
}

TEST_F(DetalheRomaneio, LoadListModeAgainstFreightMode) {
    const QString leitor = QStringLiteral("Existem itens com leitor que ainda não foram encerrados na expedição. Por "
                                          "favor, verifique! ");
    const QString abate = QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo "
                                         "Ordem de Transferência Abate");
    // One row per way into the screen. With the parameter at NULL, load list 25001 opens in
    // load-list mode, with "1" in freight mode; 25004, of modality 3, needs an order with freight
    // charged as well. The last two rows expect a refusal, one that aborts the click and one that
    // merely informs.
    const struct {
        const char* nome;
        const char* fechamentoFrete;
        int romaneio;
        bool modoFrete;
        const char* prepara;   // and its undoing
        const char* desfaz;
        TMsgDlgType tipo;      // a refusal instead of the screen
        const QString* recusa;
        bool aborta;
    } casos[] = {
        {"load list", "NULL", 25001, false, nullptr, nullptr, mtWarning, nullptr, false},
        {"freight", "1", 25001, true, nullptr, nullptr, mtWarning, nullptr, false},
        {"modality 3, no freight", "1", 25004, false, nullptr, nullptr, mtWarning, nullptr, false},
        {"modality 3, freight charged", "1", 25004, true,
         "UPDATE kaldo_ven.pedido SET cobrar_frete_venda = 1 WHERE sequencial_romaneio = 25004",
         "UPDATE kaldo_ven.pedido SET cobrar_frete_venda = NULL WHERE sequencial_romaneio = 25004", mtWarning,
         nullptr, false},
        {"item of the reader still open", "1", 25001, false,
         "UPDATE kaldo_ven.item_pedido SET expedido = 0, modo_embarque = 'L' WHERE sequencial_item_pedido = 25112",
         "UPDATE kaldo_ven.item_pedido SET expedido = 1, modo_embarque = 'B' WHERE sequencial_item_pedido = 25112",
         mtWarning, &leitor, true},
        {"closed by a slaughter transfer", "1", 25001, false,
         "INSERT INTO kaldo_pcp.ordem_transferencia (id_ordem_transferencia, transf_romaneio) VALUES (25001, 25001)",
         "DELETE FROM kaldo_pcp.ordem_transferencia WHERE id_ordem_transferencia = 25001", mtInformation, &abate,
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The value is spliced in as SQL text, which is how one column of the table can carry both
        // NULL and a number.
        Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET fechamento_frete_faturamento = %1 "
                               "WHERE codigo_empresa = 1").arg(QString::fromLatin1(c.fechamentoFrete)));
        if (c.prepara) {
            // The undoing is registered before the change is made, so that a case that stops
            // halfway still leaves the demo rows as they were. It also runs at the end of the
            // case, because the next one uses the same load list.
            Restaura(QString::fromUtf8(c.desfaz));
            Executa(QString::fromUtf8(c.prepara));
        }
        PesquisaTudo();
        // The mode starts at the opposite of what is expected, so the checks below can only pass
        // if the click itself sets it, not because of a value left by the previous case.
        f->frete = !c.modoFrete;
        if (c.recusa) {
            Marca(c.romaneio);
            ui.ExpectMessage(c.tipo, *c.recusa);
            // Both refusals show a message, but the open reader item aborts the click while the
            // slaughter transfer lets it return normally. Code that runs after the click would
            // notice the difference.
            const ActionResult r = ui.robot.Click(f->b_fechamento);
            EXPECT_EQ(r.Aborted(), c.aborta);
            EXPECT_EQ(r.Ok(), !c.aborta);
            EXPECT_EQ(f->frete, !c.modoFrete);   // refused before the mode is chosen
            if (c.desfaz) Executa(QString::fromUtf8(c.desfaz));
            continue;
        }
        // Without this flag a click that succeeded without showing the screen would pass, as the
        // checks are inside the script.
        bool viu = false;
        EXPECT_TRUE(Fechamento(c.romaneio, [&](Detalhe& d) {
                        viu = true;
                        EXPECT_EQ(f->frete, c.modoFrete);
                        EXPECT_EQ(d.TBS_frete->TabVisible(), c.modoFrete);
                        EXPECT_EQ(d.Panel2->Visible(), !c.modoFrete);
                        EXPECT_EQ(d.GroupBox4->Visible(), !c.modoFrete);
                        EXPECT_TRUE(d.TabPedidoSemLeitor->TabVisible());
                        EXPECT_FALSE(d.TabSheet3->TabVisible());
                        EXPECT_EQ(d.B_ImportarPesos->Visible(), !c.modoFrete);   // the load list has items
                        EXPECT_FALSE(d.B_Novo->Visible());
                        // Just the freight cases have these controls to show; in load-list mode
                        // the tab they belong to is hidden.
                        if (c.modoFrete) {
                            // Manual freight: the rate edits open, the sector panel hidden.
                            EXPECT_FALSE(d.DBEdit101->ReadOnly());
                            EXPECT_FALSE(d.pnlSetorEntrega->Visible());
                            EXPECT_TRUE(d.Panel9->Visible());
                            if (c.romaneio == 25001)
                                SalvaImagem(d.Widget()->grab().toImage(),
                                            QStringLiteral("detalhe_romaneio_frete.png"));
                        }
                        Sai(d);
                    }).Ok())
            << c.romaneio;
        EXPECT_TRUE(viu);
        if (c.desfaz) Executa(QString::fromUtf8(c.desfaz));
    }
    // The parameter changed in the loop is set back here, since no undoing was registered for it.
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET fechamento_frete_faturamento = NULL "
                           "WHERE codigo_empresa = 1"));
}

TEST_F(DetalheRomaneio, FreightButtonActsOnTheFocusedRowAndClearsTheFlagAfterwards) {
    // The tick is on 25002 and the focus on 25001. The freight button must open the focused one,
    // the opposite of the closing button, which goes by the tick.
    Marca(25002);
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 25001));
    ui.ExpectModal<Detalhe>([&](Detalhe& d) {
        EXPECT_EQ(CampoRomaneio(d, "SEQUENCIAL_ROMANEIO"), QStringLiteral("25001"));
        EXPECT_TRUE(f->frete);
        // Still false when the screen opens: it is set by a save, as the test on B_Grava shows.
        EXPECT_FALSE(f->grava_romaneio);
        EXPECT_TRUE(d.TBS_frete->TabVisible());
        Sai(d);
    });
    // "Fre&te" stays hidden: its handler is what runs it.
    EXPECT_FALSE(f->b_frete->Visible());
    EXPECT_TRUE(ui.robot.Run(f->cxGrid1, [&] { f->b_freteClick(f->b_frete); }).Ok());
    // The mode flag is dropped after the screen closes. If it stayed, the invoicing screen would
    // go on in freight mode.
    EXPECT_FALSE(f->frete);
    EXPECT_TRUE(f->b_faturar->Enabled());
}

TEST_F(DetalheRomaneio, FreightUnderAllCompaniesGivesTheScreenItsOwnCompanysParametersBack) {
    // The comparison at the end relies on the session being in company 1, so the test stops here
    // if it is not.
    ASSERT_EQ(Valor(QStringLiteral("SELECT kaldo_pkg_kaldo.get_empresa()")), QStringLiteral("1"));
    // The two companies get different values, so that each later reading shows whose parameters
    // are loaded: company 26 has no automatic search and a load type of '26', with the quotes
    // being part of the SQL text.
    Parametro(1, QStringLiteral("pesquisa_automatica_romaneio"), QStringLiteral("1"));
    Parametro(26, QStringLiteral("pesquisa_automatica_romaneio"), QStringLiteral("0"));
    Parametro(26, QStringLiteral("tipo_carga"), QStringLiteral("'26'"));
    EscolheEmpresa(0);   // "<Todas>": the company in use is the session's
    PesquisaTudo();
    // Stopped by hand, so that finding it enabled at the end proves that the return from the
    // freight screen started it again.
    f->Timer1->SetEnabled(false);
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 26501));
    // Load list 26501 belongs to company 26 while the session stays in company 1. The parameters
    // must follow the load list while the screen is open and return to the session's company
    // afterwards.
    ui.ExpectModal<Detalhe>([&](Detalhe& d) {
        // The load list's own company while the detail is open.
        EXPECT_EQ(f->Q_Parametros->FieldByName(QStringLiteral("TIPO_CARGA"))->AsString(), QStringLiteral("26"));
        Sai(d);
    });
    EXPECT_TRUE(ui.robot.Run(f->cxGrid1, [&] { f->b_freteClick(f->b_frete); }).Ok());
    EXPECT_EQ(f->Q_Parametros->FieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO"))->AsInteger(), 1);
    EXPECT_NE(f->Q_Parametros->FieldByName(QStringLiteral("TIPO_CARGA"))->AsString(), QStringLiteral("26"));
    EXPECT_TRUE(f->Timer1->Enabled());
    // Stopped once more, so that no automatic search starts while the test is being taken down.
    f->Timer1->SetEnabled(false);
}

TEST_F(DetalheRomaneio, InvoicedListOpensDisabledAndSealedListLocked) {
    // Three load lists show three states: 25003 is invoiced and has its panels disabled, 25002
    // carries a seal and is locked field by field, and 25001 is open.
    EXPECT_TRUE(Fechamento(25003, [&](Detalhe& d) {
                    EXPECT_FALSE(d.Panel1->Enabled());
                    EXPECT_FALSE(d.Panel2->Enabled());
                    EXPECT_EQ(d.DBEdit2->Color(), clMenu);
                    EXPECT_EQ(d.DBEdit7->Color(), clMenu);
                    EXPECT_FALSE(d.b_transportadora->Enabled());
                    EXPECT_FALSE(d.btnEncerrar->Enabled());   // invoiced: DATA_FATURAMENTO set
                    Sai(d);
                }).Ok());
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(25002, [&](Detalhe& d) {
                    // A seal does not disable the panel or grey the edits, unlike invoicing. It
                    // makes the edits read-only and turns off buttons and columns, so a new
                    // control on this panel is not covered by the panel's state.
                    EXPECT_TRUE(d.Panel1->Enabled());
                    EXPECT_EQ(d.DBEdit2->Color(), clWindow);
                    EXPECT_EQ(d.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio"));
                    EXPECT_TRUE(d.DBEdit2->ReadOnly());   // locked by the seal
                    EXPECT_FALSE(d.b_transportadora->Enabled());
                    EXPECT_FALSE(d.b_FecharFrete->Enabled());
                    EXPECT_FALSE(d.colPeso->Options()->Editing());
                    Sai(d);
                }).Ok());
    PesquisaTudo();
    // The open load list comes last on purpose: the controls must be free again after two openings
    // that locked them.
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    EXPECT_EQ(d.btnEncerrar->Caption(), QStringLiteral("&Fechar Romaneio"));
                    EXPECT_FALSE(d.DBEdit2->ReadOnly());
                    EXPECT_TRUE(d.b_transportadora->Enabled());
                    EXPECT_TRUE(d.colPeso->Options()->Editing());
                    Sai(d);
                }).Ok());
}

TEST_F(DetalheRomaneio, ExportDropsThePlateMasksAndOpensTheLotColumn) {
    // Export holds for one of two reasons: a company country other than 55, or an export order,
    // which load list 25006 has. Either removes the plate mask, but only the export order opens
    // the lot column, as the second row shows.
    const struct {
        int romaneio;
        int pais;
        bool exportacao;
    } casos[] = {{25001, 55, false}, {25001, 600, true}, {25006, 55, true}};
    for (const auto& c : casos) {
        Executa(QStringLiteral("UPDATE kaldo_fis.empresa SET codigo_pais = %1 WHERE codigo_empresa = 1").arg(c.pais));
        PesquisaTudo();
        EXPECT_TRUE(Fechamento(c.romaneio, [&](Detalhe& d) {
                        EXPECT_EQ(d.v_pedido_exportacao, c.exportacao);
                        TField* placa = d.MainTable->FieldByName(QStringLiteral("PLACA_VEICULO"));
                        // The mask is empty exactly when the load list counts as export; the plate
                        // of a domestic one keeps its mask.
                        EXPECT_EQ(placa->EditMask().isEmpty(), c.exportacao) << placa->EditMask().toStdString();
                        EXPECT_EQ(d.colNrLote->Options()->Editing(), c.romaneio == 25006);
                        Sai(d);
                    }).Ok())
            << c.romaneio << " " << c.pais;
    }
    Executa(QStringLiteral("UPDATE kaldo_fis.empresa SET codigo_pais = 55 WHERE codigo_empresa = 1"));
}

TEST_F(DetalheRomaneio, ParaguayShowsTheContainerPanelAndANullModalityTakesTheFirst) {
    // This country comes from the general configuration, not from the company row used by the
    // export test; the container panel depends on this one.
    Executa(QStringLiteral("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 5860"));
    EXPECT_TRUE(Fechamento(25005, [&](Detalhe& d) {
                    EXPECT_TRUE(d.Panel5->Visible());
                    // The column is NULL in the database. The opening proposes modality 0 in the
                    // row on the screen, and leaving asks nothing, so the proposal does not count
                    // as a change.
                    EXPECT_EQ(CampoRomaneio(d, "CODIGO_MODALIDADE_FRETE"), QStringLiteral("0"));
                    EXPECT_EQ(d.dblkModalidadeFrete->Text(),
                              Valor(QStringLiteral("SELECT concat(codigo_modalidade_frete, ' - ', descricao) FROM "
                                                   "kaldo_fis.modalidade_frete_nfe WHERE codigo_modalidade_frete = 0")));
                    Sai(d);
                }).Ok());
    // The same load list without the country is the counter-check. It also puts the configuration
    // back for the tests that follow.
    Executa(QStringLiteral("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = NULL"));
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(25005, [&](Detalhe& d) {
                    EXPECT_FALSE(d.Panel5->Visible());
                    Sai(d);
                }).Ok());
}

TEST_F(DetalheRomaneio, OwnTransportWithTheFreightTypeCheckNeedsTheCrew) {
    Parametro(1, QStringLiteral("validar_tipo_frete_romaneio"), QStringLiteral("1"));
    // A modality left empty counts as 0.
    const struct {
        // Two ways to reach the same refusal: modality 3, and no modality at all. The second needs
        // the clearing below, because the opening has already proposed 0 for load list 25005.
        int romaneio;
        bool limpaModalidade;
    } casos[] = {{25004, false} /* modality 3 */, {25005, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.romaneio);
        PesquisaTudo();
        EXPECT_TRUE(Fechamento(c.romaneio, [&](Detalhe& d) {
                        if (c.limpaModalidade) {
                            d.MainTable->Edit();
                            d.MainTable->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->Clear();
                        }
                        // The save is refused before anything is written, and grava_romaneio stays
                        // false, so the list does not take the screen for saved.
                        ui.ExpectMessageBox(QStringLiteral("Atenção!\r\nO Frete deste Romaneio está configurado como "
                                                           "\"Emitente \"\r\nNeste caso, os campos, Motorista, Veículo e "
                                                           "Transportadora são Obrigatórios. Verifique!"),
                                            QStringLiteral("Atenção"));
                        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());
                        EXPECT_FALSE(f->grava_romaneio);
                        // Whether clearing the modality leaves a difference to the stored row is
                        // asked of the screen itself, and the expected question follows its
                        // answer.
                        Sai(d, d.DadosAlterados());
                    }).Ok());
    }
    // The proposed modality 0 must not have slipped into the table through the refused saves: the
    // column is still NULL.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COALESCE(codigo_modalidade_frete::text, 'NULL') FROM kaldo_ven.romaneio "
                                   "WHERE sequencial_romaneio = 25005")),
              QStringLiteral("NULL"));
}

// Guards the case of a row that is in the update cache just for its tick. Writing it back would
// replace values that somebody else has stored since the list was read.
TEST_F(DetalheRomaneio, SavingWritesTheEditedRowAndNeverAnotherRowsTick) {
    Restaura(QStringLiteral("UPDATE kaldo_ven.romaneio SET numero_lacre = NULL, placa_carreta = NULL "
                            "WHERE sequencial_romaneio IN (25001, 25005)"));
    // Another row ticked, then changed in the database by someone else.
    Marca(25005);
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET placa_carreta = 'OUT9X99' WHERE sequencial_romaneio = 25005"));
    TQuery* q = f->Q_Romaneio;
    ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 25001));
    // Row 25001 gets a real change while 25005 still waits in the cache with its tick. One
    // ApplyUpdates then has to tell the two apart.
    q->Edit();
    q->FieldByName(QStringLiteral("PLACA_CARRETA"))->SetAsString(QStringLiteral("CAR1R23"));
    q->Post();
    ASSERT_TRUE(ui.robot.Run(f->cxGrid1, [&] {
                    // The cache is emptied by CommitUpdates only after the database transaction is
                    // committed. The other way round, a failed commit would lose the pending
                    // changes.
                    TTransaction t(db);
                    q->ApplyUpdates();
                    t.Commit();
                    q->CommitUpdates();
                }).Ok());
    EXPECT_EQ(Valor(QStringLiteral("SELECT placa_carreta FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 25001")),
              QStringLiteral("CAR1R23"));
    // OUT9X99 was stored after the list was read. Had the ticked row been written with its old
    // contents, the plate would be gone.
    EXPECT_EQ(Valor(QStringLiteral("SELECT placa_carreta FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 25005")),
              QStringLiteral("OUT9X99"));
}

TEST_F(DetalheRomaneio, ClosingAsksOnlyAfterARealChange) {
    // Empty transport data: the opening proposes its defaults.
    Restaura(QStringLiteral("UPDATE kaldo_ven.romaneio SET numero_lacre = NULL, tipo_carga = NULL, cep_inicial = NULL, "
                            "cep_final = NULL WHERE sequencial_romaneio = 25001"));
    // The columns are emptied first, so that the opening has defaults to propose; with stored
    // values there would be nothing to tell apart from a user's change.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET numero_lacre = NULL, tipo_carga = NULL, cep_inicial = NULL, "
                           "cep_final = NULL WHERE sequencial_romaneio = 25001"));
    PesquisaTudo();
    // Untouched: the tick of the list and what the opening proposed ask nothing.
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    EXPECT_EQ(CampoRomaneio(d, "TIPO_CARGA"), QStringLiteral("03"));
                    EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
                }).Ok());
    // No question may have come up in the first round, even though the row on the screen already
    // held the proposed load type "03".
    EXPECT_TRUE(ui.Pending().isEmpty());
    // A typed seal asks; "No" leaves the database as it was.
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    EXPECT_TRUE(ui.robot.TypeOver(d.DBEdit6, QStringLiteral("LAC25001")).Ok());
                    ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                    EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
                }).Ok());
    // The '-' stands for NULL, so an unsaved seal can be told from a failed query, which would
    // give an empty string.
    EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(numero_lacre, '-') FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 25001")),
              QStringLiteral("-"));
}

// Leaves through B_Grava instead of Sai: a successful save closes the screen by itself. The CT-e
// order is typed first because the save refuses this carrier without one.
TEST_F(DetalheRomaneio, GravaSavesTheTypedSealAndSetsTheFlag) {
    Restaura(QStringLiteral("UPDATE kaldo_ven.romaneio SET numero_lacre = NULL, tipo_carga = NULL, cep_inicial = NULL, "
                            "cep_final = NULL, id_cte_pedido = NULL WHERE sequencial_romaneio = 25001"));
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    // The carrier issues freight bills: its open CT-e order.
                    EXPECT_TRUE(ui.robot.TypeOver(d.edtPedidoCTe, QStringLiteral("25001")).Ok());
                    EXPECT_TRUE(ui.robot.TypeOver(d.DBEdit6, QStringLiteral("LAC25001")).Ok());
                    EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
                }).Ok());
    // Read after the modal screen has closed; this flag is how the list learns that the detail was
    // saved.
    EXPECT_TRUE(f->grava_romaneio);
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_lacre FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 25001")),
              QStringLiteral("LAC25001"));
    // The transport defaults went with it: load type and the first client's postal code.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(tipo_carga, '|', cep_inicial, '|', cep_final) FROM kaldo_ven.romaneio "
                                   "WHERE sequencial_romaneio = 25001")),
              QStringLiteral("03|78000-000|78110-200"));
}

// ====================================================================== items and credit

namespace {

// Adds a known set of weights, quantities and credit limits for the tests that weigh items. Those
// tests write to the items for real, since posting an item saves it at once.
class ItensRomaneio : public DetalheRomaneio {
protected:
    // Nothing is changed here: the statements are registered to run after the test, in reverse
    // order. A test that touches another item or client must register its own.
    void SetUp() override {
        DetalheRomaneio::SetUp();
        // The four rows are item, weight, shipped quantity and ordered quantity. Item 25111, for
        // example, goes back to 400 kg, 40 shipped and 400 ordered. The expected values further
        // down are worked out from these figures.
        Restaura(QStringLiteral("UPDATE kaldo_ven.item_pedido i SET quantidade_peso = x.peso, quantidade_expedido = x.exp, "
                                "quantidade = x.qtd, quantidade_faturar = x.qtd, cancelado = 0, rotulo = NULL, "
                                "expedido = 1, quantidade_peso_bruto = NULL "
                                "FROM (VALUES (25111, 400, 40, 400), (25112, 100, 5, 100), (25121, 150, 7, 150), "
                                "(25411, 80, 4, 80)) "
                                "x(item, peso, exp, qtd) WHERE i.sequencial_item_pedido = x.item"));
        Restaura(QStringLiteral("UPDATE kaldo_fin.cliente SET limite_credito = 100000, limite_pedido = 8000, "
                                "cgc_matriz = NULL, ignorar_limite_credito_matriz = 0 WHERE codigo_cliente = 25001"));
        Restaura(QStringLiteral("UPDATE kaldo_fin.cliente SET limite_pedido = 6000 WHERE codigo_cliente = 25002"));
    }

    // Types a weight on the item and posts it.
    ActionResult Pesa(Detalhe& d, int item, double peso) {
        TQuery* q = d.Q_Item_Pedido;
        EXPECT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
        // Edit, value and Post run inside the robot, so a limit that aborts the Post comes back as
        // an aborted result instead of an exception that would end the script. The row then still
        // holds the typed weight.
        return ui.robot.Run(d.grdFamiliaGrupo, [&] {
            q->Edit();
            q->FieldByName(QStringLiteral("QUANTIDADE_PESO"))->SetAsFloat(peso);
            q->Post();
        });
    }
    // Reads the stored weight, not the one on the screen. A missing item would come out as 0.
    double PesoGravado(int item) {
        return Valor(QStringLiteral("SELECT quantidade_peso FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = %1")
                         .arg(item))
            .toDouble();
    }
};

} // namespace

TEST_F(ItensRomaneio, LimitTable) {
    // Load list 25001: its first order's client 25001 has a limit per order;
    // its order is worth 8100.
    const struct {
        // Weights carry over from case to case; just the limits are reset. Item 25111 goes 400,
        // 450, 460, stays at 460 after the refused 500, then 300 and 350. So the 350 of the credit
        // case is a rise from 300, though it is below the starting weight, and is therefore
        // checked. Reordering the rows changes what they test.
        const char* nome;
        const char* ajuste;
        int item;
        double peso;
        const char* mensagem;   // nullptr: the weight is saved
        int romaneio = 25001;
    } casos[] = {
        {"no per-order limit", "UPDATE kaldo_fin.cliente SET limite_pedido = 0 WHERE codigo_cliente = 25001", 25111,
         450, nullptr},
        {"order under its limit", "UPDATE kaldo_fin.cliente SET limite_pedido = 9000 WHERE codigo_cliente = 25001",
         25111, 460, nullptr},
        {"order over its limit", "UPDATE kaldo_fin.cliente SET limite_pedido = 9000 WHERE codigo_cliente = 25001",
         25111, 500, "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"},
        {"a falling total skips every check",
         "UPDATE kaldo_fin.cliente SET limite_pedido = 100 WHERE codigo_cliente = 25001", 25111, 300, nullptr},
        {"overall credit", "UPDATE kaldo_fin.cliente SET limite_credito = 15000, limite_pedido = 0 "
                           "WHERE codigo_cliente = 25001",
         25111, 350, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
        // Load list 25004: one order of client 25002 (per day), worth 2400;
        // the client's other orders of today are worth 7200.
        {"per day with room", "UPDATE kaldo_fin.cliente SET limite_pedido = 30000 WHERE codigo_cliente = 25002",
         25411, 85, nullptr, 25004},
        {"per day over", "UPDATE kaldo_fin.cliente SET limite_pedido = 9000 WHERE codigo_cliente = 25002", 25411,
         90, "Valor do Pedido Ultrapassou o limite por Dia do Cliente !", 25004},
        {"the day alone at the limit", "UPDATE kaldo_fin.cliente SET limite_pedido = 7200 WHERE codigo_cliente = 25002",
         25411, 95, "Valor do Pedido Ultrapassou o limite por Dia do Cliente !", 25004},
        {"no per-day limit", "UPDATE kaldo_fin.cliente SET limite_pedido = 0 WHERE codigo_cliente = 25002", 25411,
         100, nullptr, 25004},
    };
    // At 12.50 a kg, 460 kg makes the order worth 5750 + 3100 = 8850, under the limit of 9000; 500
    // kg makes 9350, over it. For the client with a limit per day, 90 kg at 30.00 is 2700, and
    // with the 7200 of the other orders it comes to 9900, also over 9000. A limit of 0 means no
    // limit.
    for (const auto& c : casos) {
        Executa(QString::fromLatin1(c.ajuste));
        PesquisaTudo();
        // Taken before the screen opens, since a refused case must leave exactly this weight
        // behind, whatever the earlier cases saved.
        const double antes = PesoGravado(c.item);
        EXPECT_TRUE(Fechamento(c.romaneio, [&](Detalhe& d) {
                        if (c.mensagem) {
                            ui.ExpectMessageBox(QString::fromUtf8(c.mensagem), QStringLiteral(".:: Advertência ::."));
                            EXPECT_TRUE(Pesa(d, c.item, c.peso).Aborted());
                            EXPECT_EQ(d.Q_Item_Pedido->State(), dsEdit);   // the typed values stay
                            // The refused row is still being edited, so it is cancelled before the
                            // screen is left.
                            d.Q_Item_Pedido->Cancel();
                        } else {
                            EXPECT_TRUE(Pesa(d, c.item, c.peso).Ok());
                        }
                        Sai(d);
                    }).Ok())
            << c.nome;
        EXPECT_DOUBLE_EQ(PesoGravado(c.item), c.mensagem ? antes : c.peso) << c.nome;
        // Puts both clients' limits back for the next case. The weights stay as the case left
        // them.
        Executa(QStringLiteral("UPDATE kaldo_fin.cliente SET limite_credito = 100000, limite_pedido = 8000 "
                               "WHERE codigo_cliente = 25001; UPDATE kaldo_fin.cliente SET limite_pedido = 6000 "
                               "WHERE codigo_cliente = 25002"));
    }
}

TEST_F(ItensRomaneio, HeadOfficeFiguresAgainstTheClientsOwn) {
    // The head office counts when the client names one and does not ask to ignore it. The third
    // row has the same head office as the second but ignores it, and must look like the first,
    // where there is none.
    const struct {
        const char* matriz;
        int ignora;
        bool rede;
    } casos[] = {{"NULL", 0, false}, {"'25.024.000/0001-04'", 0, true}, {"'25.024.000/0001-04'", 1, false}};
    for (const auto& c : casos) {
        // The head office number brings its own quotes in the table, so that NULL can be passed
        // through the same placeholder.
        Executa(QStringLiteral("UPDATE kaldo_fin.cliente SET cgc_matriz = %1, ignorar_limite_credito_matriz = %2 "
                               "WHERE codigo_cliente = 25001")
                    .arg(QString::fromLatin1(c.matriz))
                    .arg(c.ignora));
        PesquisaTudo();
        EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                        ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 25111));
                        // The two labels exclude each other: one of them shows the limit and the
                        // other is hidden, depending on whose limit applies.
                        EXPECT_EQ(d.DBTextLimiteR->Visible(), c.rede);
                        EXPECT_EQ(d.DBTextLimiteC->Visible(), !c.rede);
                        // The network's limit is the head office's; the client's its own.
                        EXPECT_EQ((c.rede ? d.DBTextLimiteR : d.DBTextLimiteC)->Caption(),
                                  c.rede ? QStringLiteral("30.000,00") : QStringLiteral("8.000,00"));
                        if (!c.rede && c.ignora == 0)
                            SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio_itens.png"));
                        Sai(d);
                    }).Ok())
            << c.matriz << c.ignora;
    }
}

// Each tick is stored at once, so the database is read after every step while the screen is still
// open.
TEST_F(ItensRomaneio, MissingItemZeroesItAndUntickingRestoresTheQuantity) {
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 25112));
                    // The grid's row (below its order's group row).
                    const int linha = d.grdFamiliaGrupoDBTableView1->DataController()->FocusedRowIndex();
                    ASSERT_TRUE(vcl::test::TickRow(ui.robot, d.grdFamiliaGrupoDBTableView1, linha, d.colEmFalta).Ok());
                    // Marking the item as missing clears quantity, weight and shipped quantity
                    // together, labels it CANCELADO, and sets it as shipped, so it does not hold
                    // up the rest of the order.
                    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(cancelado, '|', rotulo, '|', quantidade, '|', "
                                                   "quantidade_peso, '|', quantidade_expedido, '|', expedido) "
                                                   "FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 25112")),
                              QStringLiteral("1|CANCELADO|0|0|0|1"));
                    ASSERT_TRUE(vcl::test::TickRow(ui.robot, d.grdFamiliaGrupoDBTableView1, linha, d.colEmFalta).Ok());
                    // Taking the mark off brings back the ordered 100 but not the weight, which
                    // stays 0, and the item is no longer shipped. It has to be weighed again.
                    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(cancelado, '|', rotulo, '|', quantidade, '|', "
                                                   "quantidade_peso, '|', expedido) FROM kaldo_ven.item_pedido "
                                                   "WHERE sequencial_item_pedido = 25112")),
                              QStringLiteral("0||100|0|0"));
                    // Marked again and scrolled onto: a missing item takes no quantity any more.
                    ASSERT_TRUE(vcl::test::TickRow(ui.robot, d.grdFamiliaGrupoDBTableView1, linha, d.colEmFalta).Ok());
                    // Moving away and back makes the screen decide again which columns can be
                    // edited; the decision belongs to the row that is entered.
                    d.Q_Item_Pedido->First();
                    ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 25112));
                    EXPECT_FALSE(d.colPeso->Options()->Editing());
                    EXPECT_FALSE(d.colEmFalta->Options()->Editing());
                    d.Q_Item_Pedido->First();
                    // The lock must not stick to the grid: on an item that is not missing the
                    // weight can be typed again.
                    EXPECT_TRUE(d.colPeso->Options()->Editing());
                    Sai(d);
                }).Ok());
}

TEST_F(ItensRomaneio, TheProductsWeightUnitValuesUnitItemsAndTheFooterGroupsByOrder) {
    // Product 25002 is weighed in KG but its report unit says boxes; item
    // 25112 sold by unit: 100 kg, 5 boxes at 31.00.
    Executa(QStringLiteral("UPDATE kaldo_ven.produto SET unidade = 'CX' WHERE sequencial_produto = 25002;"
                           "UPDATE kaldo_ven.item_pedido SET tipo_unidade_medida = 'U' WHERE sequencial_item_pedido = 25112"));
    Restaura(QStringLiteral("UPDATE kaldo_ven.produto SET unidade = 'KG' WHERE sequencial_produto = 25002;"
                            "UPDATE kaldo_ven.item_pedido SET tipo_unidade_medida = 'P' WHERE sequencial_item_pedido = 25112"));
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    TQuery* q = d.Q_Item_Pedido;
                    ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 25112));
                    EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString(), QStringLiteral("KG"));
                    // 100 at 31.00 makes 3100. Counting the 5 boxes instead would make 155, and
                    // the item's unit type 'U' must not lead there.
                    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("VALOR_ITEM_PEDIDO_FECHAMENTO"))->AsFloat(), 3100.0);
                    // Order 25101: 400 kg at 12.50 and the 3100; the list adds order 25102's 150 kg at 30.00.
                    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO"))->AsFloat(), 8100.0);
                    // 8100 + 150 x 30.00 = 12600. The same total comes from the item rows and from
                    // Q_TotalItem, which are two queries that have to agree.
                    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 12600.0);
                    EXPECT_DOUBLE_EQ(d.Q_TotalItem->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 12600.0);
                    // The footer: quantity, weight and value; grouped on the hidden order column.
                    TcxDataSummary* s = d.grdFamiliaGrupoDBTableView1->DataController()->Summary();
                    QStringList rodape;
                    for (int i = 0; i < s->FooterSummaryItems()->Count(); ++i) rodape << s->FooterSummaryTexts(i);
                    // The sums run over the three items of the load list: 40 + 5 + 7 = 52 shipped,
                    // 400 + 100 + 150 = 650 kg, and the 12600 from above, written with decimal
                    // commas.
                    EXPECT_EQ(rodape.join(u'|'), QStringLiteral("52,00|650,000|12.600,00"));
                    EXPECT_FALSE(d.colPedido->Visible());
                    EXPECT_EQ(d.colPedido->GroupIndex(), 0);
                    Sai(d);
                }).Ok());
}

// The refresh of a client's credit history can fail in two ways. A call that runs but brings
// nothing is repeated at once; a call that raises an error is followed by a pause. Both give up
// after three tries, and the screen opens with the outdated notice.
TEST_F(ItensRomaneio, ReplicatedHistoryIsTriedThreeTimes) {
    Parametro(1, QStringLiteral("utiliza_limite_credito_rpl"), QStringLiteral("1"));
    Restaura(QStringLiteral("DELETE FROM kaldo_ven.replicacao_credito_cliente WHERE codigo_cliente = 25002"));
    const struct {
        // With 1 the call works and counts itself, so three attempts are stored and there is no
        // pause. With 2 the call fails and its count is lost with it, so the table still says 0
        // and the three pauses are the proof of the attempts.
        int indisponivel;
        int tentativas;   // counted by the calls that did not fail
        int pausas;
    } casos[] = {{1, 3, 0}, {2, 0, 3}};
    for (const auto& c : casos) {
        Executa(QStringLiteral("DELETE FROM kaldo_ven.replicacao_credito_cliente WHERE codigo_cliente = 25002; "
                               "INSERT INTO kaldo_ven.replicacao_credito_cliente VALUES (25002, %1, 0)")
                    .arg(c.indisponivel));
        std::vector<int> pausas;
        // The handler takes the place of the real waiting and records the requested times, so the
        // case does not spend three seconds asleep.
        SetSleepHandler([&](int ms) { pausas.push_back(ms); });
        PesquisaTudo();
        // Load list 25004 holds one order, of client 25002, who has no history.
        EXPECT_TRUE(Fechamento(25004, [&](Detalhe& d) {
                        EXPECT_TRUE(d.vExecutouAtualizacaoLimiteCredCliente);
                        EXPECT_EQ(d.DBTextAtualizacao->Caption(), QStringLiteral("LIMITE DESATUALIZADO!!!"));
                        Sai(d);
                    }).Ok());
        EXPECT_EQ(Valor(QStringLiteral("SELECT tentativas FROM kaldo_ven.replicacao_credito_cliente "
                                       "WHERE codigo_cliente = 25002"))
                      .toInt(),
                  c.tentativas);
        // Builds the expected list from the count: three pauses of 1000 ms each, or an empty list.
        EXPECT_EQ(pausas, std::vector<int>(static_cast<size_t>(c.pausas), 1000));
        SetSleepHandler(nullptr);
    }
    // A client whose refresh works gets a history row of its own.
    Executa(QStringLiteral("UPDATE kaldo_ven.replicacao_credito_cliente SET indisponivel = 0 WHERE codigo_cliente = 25002"));
    Restaura(QStringLiteral("DELETE FROM kaldo_ven.historico_limite_credito_rpl WHERE codigo_cliente = 25002"));
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(25004, [&](Detalhe& d) {
                    EXPECT_EQ(d.DBTextAtualizacao->Caption(), QStringLiteral("LIMITE ATUALIZADO"));
                    Sai(d);
                }).Ok());
}

// ====================================================================== look-ups

TEST_F(DetalheRomaneio, AnInactiveCarrierChosenInTheSearchIsStoredAndRefused) {
    // The refusal comes after the carrier has been put in the row. It warns and aborts the click
    // but does not take the choice back, which is why leaving the screen asks about changed data.
    EXPECT_TRUE(Fechamento(25005, [&](Detalhe& d) {
                    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                        ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 25002));
                        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
                    });
                    ui.ExpectMessage(mtError, QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no "
                                                             "Sistema. Verificar o Cadastro de Entidades! "));
                    EXPECT_TRUE(ui.robot.Click(d.b_transportadora).Aborted());
                    EXPECT_EQ(CampoRomaneio(d, "SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("25002"));
                    EXPECT_EQ(CampoRomaneio(d, "RAZAO_SOCIAL"), QStringLiteral("Fretes Cuiabá ME"));
                    Sai(d, true);
                }).Ok());
}

TEST_F(DetalheRomaneio, VehicleCrewAndPlate) {
    // Load list 25005 has no vehicle, crew or plate.
    EXPECT_TRUE(Fechamento(25005, [&](Detalhe& d) {
                    // Types a value and moves on to another edit, since the look-up runs when the
                    // edit is left. The result of that move is returned, so a caller can expect a
                    // refusal.
                    auto sai = [&](TDBEdit* e, const QString& v) {
                        EXPECT_TRUE(ui.robot.TypeOver(e, v).Ok());
                        return ui.robot.Focus(d.DBEdit17);
                    };
                    // A vehicle looked up hands the focus to the driver.
                    auto trocaVeiculo = [&](const QString& v) {
                        sai(d.DBEdit7, v);
                        EXPECT_TRUE(d.DBEdit8->Focused()) << v.toStdString();
                    };
                    // Driver only: the deliverer stays empty.
                    trocaVeiculo(QStringLiteral("25002"));
                    EXPECT_EQ(CampoRomaneio(d, "CODIGO_MOTORISTA"), QStringLiteral("25001"));
                    EXPECT_EQ(CampoRomaneio(d, "MOTORISTA_NOME"), QStringLiteral("Carlos Alberto Moreira"));
                    EXPECT_EQ(CampoRomaneio(d, "CODIGO_ENTREGADOR"), QString());
                    EXPECT_EQ(CampoRomaneio(d, "VEICULO_DESCRICAO"),
                              Valor(QStringLiteral("SELECT substr(kaldo_fro.descricao_equipamento(25002), 1, 30)")));
                    EXPECT_EQ(CampoRomaneio(d, "PLACA_VEICULO"), QStringLiteral("QBB-3F36"));
                    // A typed driver is kept when the vehicle changes.
                    d.MainTable->FieldByName(QStringLiteral("CODIGO_ENTREGADOR"))->SetAsInteger(25002);
                    trocaVeiculo(QStringLiteral("25001"));
                    EXPECT_EQ(CampoRomaneio(d, "CODIGO_MOTORISTA"), QStringLiteral("25001"));
                    EXPECT_EQ(CampoRomaneio(d, "CODIGO_ENTREGADOR"), QStringLiteral("25002"));
                    // Without parameters: the crew cleared, a filled plate kept.
                    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
                        d.MainTable->FieldByName(QString::fromLatin1(c))->Clear();
                    // Both crew members and their names are emptied first, so anything found in
                    // them afterwards could only come from vehicle 25003, which has nobody
                    // assigned.
                    trocaVeiculo(QStringLiteral("25003"));
                    EXPECT_EQ(CampoRomaneio(d, "PLACA_VEICULO"), QStringLiteral("QBB-3F36"));
                    EXPECT_EQ(CampoRomaneio(d, "CODIGO_MOTORISTA"), QString());
                    d.MainTable->FieldByName(QStringLiteral("PLACA_VEICULO"))->Clear();
                    // The screen remembers the last vehicle it looked up and skips the look-up
                    // when the code has not changed. Typing 25003 a second time would do nothing
                    // unless this memory is reset.
                    d.vCodigoVeiculoOld = 0;
                    trocaVeiculo(QStringLiteral("25003"));
                    EXPECT_EQ(CampoRomaneio(d, "PLACA_VEICULO"), QStringLiteral("QBC-9Z99"));   // the trailer's
                    // An inactive vehicle is refused once; leaving again with it is not checked again.
                    ui.ExpectMessage(mtWarning,
                                     QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
                    EXPECT_TRUE(sai(d.DBEdit7, QStringLiteral("25004")).Aborted());
                    EXPECT_TRUE(d.DBEdit7->Focused());
                    // The refused code is remembered too, so the next exit passes without a
                    // message. The save does not rely on this memory and checks the vehicle again.
                    EXPECT_EQ(d.vCodigoVeiculoOld, 25004);
                    EXPECT_TRUE(ui.robot.Focus(d.DBEdit17).Ok());
                    Sai(d, true);
                }).Ok());
}

TEST_F(DetalheRomaneio, SectorExitOnlyWhileEditing) {
    EXPECT_TRUE(Fechamento(25005, [&](Detalhe& d) {
                    // No Edit call is needed here: the opening has already put the row into edit
                    // state.
                    TField* codigo = d.MainTable->FieldByName(QStringLiteral("CODIGO_SETOR_ENTREGA"));
                    codigo->SetAsInteger(25001);
                    // Runs the exit handler directly. It turns the typed sector code 25001 into
                    // the description and the internal key 25901, which is the code plus 900 in
                    // the demo rows.
                    const ActionResult r = ui.robot.Run(&d, [&] { d.DBEdit15Exit(d.DBEdit15); });
                    EXPECT_TRUE(r.Ok()) << r.Describe().toStdString();
                    EXPECT_EQ(CampoRomaneio(d, "DESCRICAO_SETOR_ENTREGA"), QStringLiteral("Cuiabá Centro-Norte"));
                    EXPECT_EQ(CampoRomaneio(d, "ID_SETOR_ENTREGA"), QStringLiteral("25901"));
                    // After the cancel the row is just being browsed. The handler must then
                    // neither fill in a sector nor put the row back into edit state, because that
                    // would make an untouched load list look changed.
                    d.MainTable->Cancel();
                    EXPECT_TRUE(ui.robot.Run(&d, [&] { d.DBEdit15Exit(d.DBEdit15); }).Ok());
                    EXPECT_EQ(d.MainTable->State(), dsBrowse);
                    EXPECT_EQ(CampoRomaneio(d, "DESCRICAO_SETOR_ENTREGA"), QString());
                    Sai(d);
                }).Ok());
}

// ====================================================================== transport data

TEST_F(DetalheRomaneio, PlateMaskByState) {
    // The mask with a blank goes with a state of the country; "EX" and an empty state take the one
    // without it. The function is static, so no screen is needed.
    const struct {
        const char* uf;
        const char* mascara;
    } casos[] = {{"SP", "lll 9a99"}, {"MT", "lll 9a99"}, {"EX", "lll9a99"}, {"", "lll9a99"}};
    for (const auto& c : casos)
        EXPECT_EQ(Detalhe::MascaraPlacaPorUF(QString::fromLatin1(c.uf)), QString::fromLatin1(c.mascara)) << c.uf;
}

TEST_F(DetalheRomaneio, FreightTabShowsTheNetWeightOfThePlatesLatestWeighing) {
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    EXPECT_EQ(d.DBTextPesagem->Caption(), QStringLiteral("23.200,00"));
                    Sai(d);
                }).Ok());
}

TEST_F(DetalheRomaneio, WeighingFillsThePlateOnlyWhenItCanServe) {
    const struct {
        int pesagem;
        const char* mensagem;   // nullptr: accepted
        const char* placa;
    } casos[] = {
        {25001, nullptr, "QBA2E25"},   // today, with a time of day
        {25002, nullptr, "QBB3F36"},   // the first moment of three days ago
        {25003, "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\r\n",
         ""},
        {25004, "Esta Pesagem está cancelada!\r\n", ""},
    };
    // Each case reopens load list 25005, which has no plate, so a plate in the row can only come
    // from the weighing just typed.
    for (const auto& c : casos) {
        PesquisaTudo();
        EXPECT_TRUE(Fechamento(25005, [&](Detalhe& d) {
                        if (c.mensagem) ui.ExpectMessage(mtWarning, QString::fromUtf8(c.mensagem));
                        EXPECT_TRUE(ui.robot.TypeOver(d.DBEdit13, QString::number(c.pesagem)).Ok());
                        // The weighing is checked when its edit is left. An accepted one fills the
                        // plate and disables DBEdit1; a refused one keeps the focus, so that the
                        // number can be corrected.
                        const ActionResult r = ui.robot.Focus(d.DBEdit17);
                        EXPECT_EQ(r.Ok(), c.mensagem == nullptr) << r.Describe().toStdString();
                        EXPECT_EQ(CampoRomaneio(d, "PLACA_VEICULO"), QString::fromLatin1(c.placa));
                        if (!c.mensagem) EXPECT_FALSE(d.DBEdit1->Enabled());
                        else EXPECT_TRUE(d.DBEdit13->Focused());
                        // The number is cleared before leaving. For a refused weighing that brings
                        // the row back to what was read, and closing asks nothing; for an accepted
                        // one the plate remains as a change.
                        d.MainTable->FieldByName(QStringLiteral("ID_PESAGEM"))->Clear();
                        Sai(d, c.mensagem == nullptr);   // a plate filled is a change
                    }).Ok())
            << c.pesagem;
    }
}

// The weighing check only warns: a load list opened on a weighing that can no
// longer serve it (and no plate yet) opens all the same.
TEST_F(DetalheRomaneio, AWeighingThatCannotServeOnlyWarnsWhenTheScreenOpens) {
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET id_pesagem = 25004, placa_veiculo = NULL "
                           "WHERE sequencial_romaneio = 25005"));
    Restaura(QStringLiteral("UPDATE kaldo_ven.romaneio SET id_pesagem = NULL WHERE sequencial_romaneio = 25005"));
    PesquisaTudo();
    bool aberta = false;
    // This message comes while the screen is opening, before the script gets control, so it has to
    // be expected before the click.
    ui.ExpectMessage(mtWarning, QStringLiteral("Esta Pesagem está cancelada!\r\n"));
    EXPECT_TRUE(Fechamento(25005, [&](Detalhe& d) {
                    aberta = true;
                    EXPECT_NE(d.cPedidoFrete, nullptr);   // the later steps of the opening ran
                    EXPECT_TRUE(CampoRomaneio(d, "PLACA_VEICULO").isEmpty());
                    Sai(d);
                }).Ok());
    EXPECT_TRUE(aberta);
    // Checks that the warning really came: an expectation that was left over would mean that the
    // opening no longer looks at the weighing.
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(DetalheRomaneio, CteOrderChecks) {
    // Each refusal has its own order in the demo rows, so the message shows which check stopped
    // it. Number 25099 does not exist.
    const struct {
        int pedido;
        const char* mensagem;
    } casos[] = {
        {25001, nullptr},
        {25005, "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."},
        {25002, "Atenção! O Saldo do Pedido CT-e deve ser maior que zero."},
        {25003, "Atenção! O Pedido CT-e informado já está Fechado."},
        {25004, "Atenção! O Pedido CT-e informado foi Cancelado."},
        {25099, "Atenção! Pedido CT-e não cadastrado."},
    };
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    EXPECT_TRUE(d.edtPedidoCTe->Visible());   // the carrier issues freight bills
                    // The cases run on one open screen, one after another. A refused number must
                    // not stop the next one from being typed.
                    for (const auto& c : casos) {
                        if (c.mensagem) ui.ExpectMessage(mtInformation, QString::fromUtf8(c.mensagem));
                        EXPECT_TRUE(ui.robot.TypeOver(d.edtPedidoCTe, QString::number(c.pedido)).Ok());
                        EXPECT_EQ(ui.robot.Focus(d.DBEdit17).Ok(), c.mensagem == nullptr) << c.pedido;
                    }
                    // Empties the order again, so that the row is as it was read and the screen
                    // closes without a question.
                    d.MainTable->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->Clear();
                    Sai(d);
                }).Ok());
}

TEST_F(DetalheRomaneio, TransportTabDefaultsKeepATypedPostalCode) {
    Restaura(QStringLiteral("UPDATE kaldo_ven.romaneio SET cep_final = NULL WHERE sequencial_romaneio = 25001"));
    // With the final postal code stored and the other two fields open, the opening has to fill the
    // gaps around it without replacing it.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET cep_final = '79002-300' WHERE sequencial_romaneio = 25001"));
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    EXPECT_TRUE(d.tbsTransporte->TabVisible());   // the carrier makes its manifests automatically
                    EXPECT_EQ(CampoRomaneio(d, "CEP_FINAL"), QStringLiteral("79002-300"));
                    EXPECT_EQ(CampoRomaneio(d, "CEP_INICIAL"), QStringLiteral("78000-000"));
                    EXPECT_EQ(CampoRomaneio(d, "TIPO_CARGA"), QStringLiteral("03"));
                    ASSERT_TRUE(ui.robot.SelectTab(d.tbsTransporte).Ok());
                    EXPECT_TRUE(ui.robot.TypeOver(d.DBEProdPredominante, QStringLiteral("25002")).Ok());
                    // Leaving the product edit runs the look-up that fills the description, the
                    // product key and the two labels.
                    EXPECT_TRUE(ui.robot.Focus(d.DBE_CEPInicial).Ok());
                    EXPECT_EQ(CampoRomaneio(d, "DESC_PRODUTO"), QStringLiteral("Alcatra bovina embalada"));
                    EXPECT_EQ(CampoRomaneio(d, "SQ_PRODUTO_PREDOMINANTE"), QStringLiteral("25002"));
                    EXPECT_EQ(d.LBL_NCM->Caption(), QStringLiteral("02013000"));
                    EXPECT_EQ(d.LBL_GTIN->Caption(), QStringLiteral("7891230000150"));
                    SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio_transporte.png"));
                    ui.ExpectMessage(mtError, QStringLiteral("CEP Inexistente. Por Favor, verifique!"));
                    EXPECT_TRUE(ui.robot.TypeOver(d.DBE_CEPInicial, QStringLiteral("99999-999")).Ok());
                    EXPECT_FALSE(ui.robot.Focus(d.DBE_CEPFinal).Ok());
                    // An unknown postal code is removed from the row as well as refused, so it
                    // cannot be saved later by accident.
                    EXPECT_EQ(CampoRomaneio(d, "CEP_INICIAL"), QString());
                    Sai(d, true);
                }).Ok());
    // Without a typed code, the customer of the order loaded first.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET cep_final = NULL WHERE sequencial_romaneio = 25001"));
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    EXPECT_EQ(CampoRomaneio(d, "CEP_FINAL"), QStringLiteral("78110-200"));
                    Sai(d);
                }).Ok());
}

TEST_F(DetalheRomaneio, GtinPrecedenceAndNcm) {
    // The look-ups work on a screen that is created but not shown, which saves opening a load list
    // for each product.
    std::unique_ptr<Detalhe> d(new Detalhe(Application));
    const struct {
        const char* produto;
        const char* gtin;
        const char* ncm;
    } casos[] = {
        {"25001", "7890000250013", "02062900"},   // the material's bar code first
        {"25002", "7891230000150", "02013000"},   // inside the homologated range, not the lowest
        {"25003", "7891230000999", ""},           // a product of nature 'M'
        {"25004", "", ""},
    };
    for (const auto& c : casos) {
        // The two codes are looked up independently: 25003 has a bar code but no NCM, and 25004
        // has neither. A missing one gives an empty string, not an error.
        EXPECT_EQ(d->BuscaGtinProduto(QString::fromLatin1(c.produto), 1), QString::fromLatin1(c.gtin)) << c.produto;
        EXPECT_EQ(d->BuscaNcmProduto(QString::fromLatin1(c.produto)), QString::fromLatin1(c.ncm)) << c.produto;
    }
    // The same product that has a code under company 1 has none under company 2: the codes are
    // kept per company.
    EXPECT_EQ(d->BuscaGtinProduto(QStringLiteral("25002"), 2), QString());   // another company's EANs
}

TEST_F(DetalheRomaneio, UnderAllCompaniesTheLoadListsOwnCompanyIsRead) {
    Restaura(QStringLiteral("DELETE FROM kaldo_ven.parametro_exportacao WHERE codigo_empresa = 1"));
    // The mask is stored for company 1 alone, the owner of load list 25001, so it can only reach
    // the field if that company's settings are read.
    Executa(QStringLiteral("INSERT INTO kaldo_ven.parametro_exportacao (codigo_empresa, mascara_numero_container) "
                           "VALUES (1, 'llll9999999;1;_')"));
    EscolheEmpresa(0);   // "<Todas>"
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    // With "<Todas>" chosen there is no single company to take the settings from,
                    // and the load list has to supply it.
                    EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("NUMERO_CONTAINER"))->EditMask(),
                              QStringLiteral("llll9999999;1;_"));
                    EXPECT_EQ(f->Q_Parametros->FieldByName(QStringLiteral("TIPO_CARGA"))->AsString(),
                              QStringLiteral("03"));
                    Sai(d);
                }).Ok());
}

// ====================================================================== closing and retention

namespace {

// Puts back load lists 26001 to 26003, which the tests below close and reopen. Closing stamps the
// load list and rewrites its items, so both have to be restored.
class EncerramentoRomaneio : public DetalheRomaneio {
protected:
    void SetUp() override {
        DetalheRomaneio::SetUp();
        // Of the three, only 26003 has a seal to begin with. Item 26112 is the missing one:
        // cancelled, nothing shipped, 10 ordered. Its change to 0 on closing and back to 10 on
        // reopening is what the tests follow.
        Restaura(QStringLiteral(
            "UPDATE kaldo_ven.romaneio SET numero_lacre = CASE WHEN sequencial_romaneio = 26003 THEN '0026003' END, "
            "data_liberacao_faturamento = NULL, usuario_liberacao_faturamento = NULL, data_fechamento_frete = NULL, "
            "tipo_carga = NULL, cep_inicial = NULL, cep_final = NULL WHERE sequencial_romaneio BETWEEN 26001 AND 26003;"
            "UPDATE kaldo_ven.item_pedido i SET quantidade_expedido = x.exp, quantidade = x.qtd, rotulo = NULL, "
            "expedido = x.expedido, cancelado = x.cancelado, quantidade_peso_bruto = NULL, quantidade_faturar = x.qtd "
            "FROM (VALUES (26111, 13, 13, 1, 0), (26112, 0, 10, 1, 1), (26211, 12, 12, 1, 0), (26311, 12, 12, 1, 0)) "
            "x(item, exp, qtd, expedido, cancelado) WHERE i.sequencial_item_pedido = x.item"));
    }
    // Gives label, quantity and shipped mark, for instance "CANCELADO|0|1". concat writes NULL as
    // nothing, so an item without a label starts with the bar, as in "|10|1".
    QString Item(int item) {
        return Valor(QStringLiteral("SELECT concat(rotulo, '|', quantidade, '|', expedido) FROM kaldo_ven.item_pedido "
                                    "WHERE sequencial_item_pedido = %1")
                         .arg(item));
    }
    // Gives the seal and whether user and date of the release are set: "L26001|true|true" when
    // closed, "|false|false" when open. User and moment themselves differ from run to run, so they
    // are reduced to true or false.
    QString Liberacao(int romaneio) {
        return Valor(QStringLiteral("SELECT concat(numero_lacre, '|', CASE WHEN usuario_liberacao_faturamento IS NULL "
                                    "THEN 'false' ELSE 'true' END, '|', CASE WHEN data_liberacao_faturamento IS NULL "
                                    "THEN 'false' ELSE 'true' END) FROM kaldo_ven.romaneio "
                                    "WHERE sequencial_romaneio = %1")
                         .arg(romaneio));
    }
    // Types the seal and answers Yes to closing; a refusal's message when given.
    ActionResult Fecha(Detalhe& d, const QString& lacre, TMsgDlgType tipo = mtError, const QString& recusa = {}) {
        EXPECT_TRUE(ui.robot.TypeOver(d.DBEdit6, lacre).Ok());
        // The question comes before the checks, so its expectation is registered before the
        // refusal's. Without a refusal text none is expected, and the caller judges the result.
        ui.ExpectConfirm(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
        if (!recusa.isEmpty()) ui.ExpectMessage(tipo, recusa);
        return ui.robot.Click(d.btnEncerrar);
    }
};

} // namespace

TEST_F(EncerramentoRomaneio, RetainedIcmsOnTheFreightOfAnOrder) {
    // The amount is rounded to cents: 1234.5678 at 12% is 148.148136 and becomes 148.15; 100.5 at
    // 0.5% is 0.5025 and becomes 0.50. A rate of 0 gives 0.
    const struct {
        double base, aliquota, valor;
    } casos[] = {{1234.5678, 12, 148.15}, {1000, 0.125, 1.25}, {100.5, 0.5, 0.50}, {500, 0, 0}};
    for (const auto& c : casos) {
        TPedidoFrete p;
        p.FSeqPedido = 26101;
        p.FBase = c.base;
        p.FAliquota = c.aliquota;
        p.FCFOP = 5352;
        // The flag must make no difference to the amount. The row is read after both calls, so the
        // check below covers their combined result, not one of them.
        EXPECT_DOUBLE_EQ(p.CalcularManualRetencaoICMSFrete(false).toDouble(), c.valor) << c.base;
        EXPECT_DOUBLE_EQ(p.CalcularManualRetencaoICMSFrete(true).toDouble(), c.valor) << c.base;
        // The base is stored as given, not rounded, and also goes into the service amount, which
        // is why %1 stands twice in the expected text.
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat(frete_base_icms_retencao, '|', frete_aliquota_icms_retencao, '|', "
                                       "frete_valor_icms_retencao, '|', frete_cfop_retencao, '|', "
                                       "frete_valor_servico_retencao) FROM kaldo_ven.pedido WHERE sequencial_pedido = 26101")),
                  QStringLiteral("%1|%2|%3|5352|%1")
                      .arg(QString::number(c.base, 'g', 10), QString::number(c.aliquota, 'g', 10),
                           QString::number(c.valor, 'g', 10)))
            << c.base;
    }
}

TEST_F(EncerramentoRomaneio, ClosingChecksTheSealAndTheWeightsAndStampsTheRelease) {
    Parametro(1, QStringLiteral("consiste_exped_peso_liquido"), QStringLiteral("1"));
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(26001, [&](Detalhe& d) {
                    EXPECT_TRUE(d.btnEncerrar->Visible());
                    // No seal has been typed yet. The question is asked all the same, and the
                    // missing seal is reported only after the answer Yes.
                    ui.ExpectConfirm(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
                    ui.ExpectMessage(mtError, QStringLiteral("Atenção! É necessário informar o número do lacre!"));
                    EXPECT_TRUE(ui.robot.Click(d.btnEncerrar).Aborted());
                    // 30 kg of 2.5 kg pieces is 12: 14 is too far, and the missing
                    // item checked before it stays as stored.
                    ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 26111));
                    // The 14 is left unposted: the closing has to take in a value that is still
                    // being typed and check it, not the stored 13.
                    d.Q_Item_Pedido->Edit();
                    d.Q_Item_Pedido->FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->SetAsFloat(14);
                    EXPECT_TRUE(Fecha(d, QStringLiteral("L26001"), mtError,
                                      QStringLiteral("Atenção! Quantidade x Peso divergente. Pedido: 526101, Produto "
                                                     "26001 - Picanha bovina porcionada. Quantidade Prevista 12 "
                                                     "quantidade informada 14"))
                                    .Aborted());
                    // Had the first part of the closing been kept, this item would read
                    // "CANCELADO|0|1" by now. A refusal undoes the whole closing.
                    EXPECT_EQ(Item(26112), QStringLiteral("|10|1"));
                    EXPECT_EQ(Liberacao(26001), QStringLiteral("|false|false"));
                    // A refused close leaves the screen open for the correction.
                    EXPECT_EQ(d.btnEncerrar->Caption(), QStringLiteral("&Fechar Romaneio"));
                    EXPECT_TRUE(d.colPeso->Options()->Editing());
                    EXPECT_FALSE(d.DBEdit2->ReadOnly());
                    // 13 is within one piece.
                    ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 26111));
                    d.Q_Item_Pedido->Edit();
                    d.Q_Item_Pedido->FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->SetAsFloat(13);
                    d.Q_Item_Pedido->Post();
                    // The seal is not typed again. It stayed in the row from the refused attempt,
                    // so the question is the only thing left to answer.
                    ui.ExpectConfirm(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
                    EXPECT_TRUE(ui.robot.Click(d.btnEncerrar).Ok());
                    EXPECT_EQ(Liberacao(26001), QStringLiteral("L26001|true|true"));
                    // Closing labels the missing item and sets its quantity to 0, while the
                    // shipped one keeps its 13.
                    EXPECT_EQ(Item(26112), QStringLiteral("CANCELADO|0|1"));
                    EXPECT_EQ(Item(26111), QStringLiteral("|13|1"));
                    EXPECT_EQ(d.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio"));
                    EXPECT_FALSE(d.colPeso->Options()->Editing());
                    // Reopening gives the items back.
                    ui.ExpectConfirm(QStringLiteral("Deseja reabrir o romaneio? "), mrYes);
                    EXPECT_TRUE(ui.robot.Click(d.btnEncerrar).Ok());
                    EXPECT_EQ(Liberacao(26001), QStringLiteral("|false|false"));
                    // Reopening restores the ordered 10 and clears the label, and both items lose
                    // their shipped mark. The missing item had that mark before the closing, so
                    // reopening is not an exact return to the start.
                    EXPECT_EQ(Item(26112), QStringLiteral("|10|0"));
                    EXPECT_EQ(Item(26111), QStringLiteral("|13|0"));
                    EXPECT_EQ(d.btnEncerrar->Caption(), QStringLiteral("&Fechar Romaneio"));
                    EXPECT_TRUE(d.colPeso->Options()->Editing());
                    // Closing and reopening have saved their own changes, so the screen can be
                    // left without a question.
                    EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
                }).Ok());
}

TEST_F(EncerramentoRomaneio, FreightMustBeClosedOnlyWhenItIsDue) {
    // This parameter makes the open freight an obstacle to closing. Whether it applies depends on
    // the load list, as the two openings show.
    Parametro(1, QStringLiteral("fechamento_frete_faturamento"), QStringLiteral("1"));
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(26001, [&](Detalhe& d) {
                    EXPECT_TRUE(Fecha(d, QStringLiteral("L26001"), mtWarning,
                                      QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso "
                                                     "informado o número do lacre!"))
                                    .Aborted());
                    // Load list 26001 is in freight mode, and the refusal leaves it there, so that
                    // the freight can be closed next.
                    EXPECT_TRUE(f->frete);
                    EXPECT_EQ(d.btnEncerrar->Caption(), QStringLiteral("&Fechar Romaneio"));   // the typed seal locks nothing
                    Sai(d, true);
                }).Ok());
    PesquisaTudo();
    // Own transport without freight charged to the client: no freight to close.
    EXPECT_TRUE(Fechamento(26002, [&](Detalhe& d) {
                    EXPECT_TRUE(Fecha(d, QStringLiteral("L26002")).Ok());
                    // With no freight due the screen opens in load-list mode, and the seal alone
                    // is enough to close it.
                    EXPECT_FALSE(f->frete);
                    EXPECT_EQ(Liberacao(26002), QStringLiteral("L26002|true|true"));
                    EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
                }).Ok());
}

TEST_F(EncerramentoRomaneio, ReopeningAnInvoicedListIsRefusedAndNoKeepsTheLock) {
    // Load list 26003 is both sealed and invoiced. Invoicing wins: the answer Yes does not lead to
    // a reopening.
    EXPECT_TRUE(Fechamento(26003, [&](Detalhe& d) {
                    EXPECT_EQ(d.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio"));
                    ui.ExpectConfirm(QStringLiteral("Deseja reabrir o romaneio? "), mrYes);
                    ui.ExpectMessage(mtError, QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o "
                                                             "encerramento!"));
                    EXPECT_TRUE(ui.robot.Click(d.btnEncerrar).Aborted());
                    // The refusal changed neither the seal nor the items. The two "false" are the
                    // demo state of this load list, not something that the attempt cleared.
                    EXPECT_EQ(Liberacao(26003), QStringLiteral("0026003|false|false"));
                    EXPECT_EQ(Item(26311), QStringLiteral("|12|1"));
                    // No: the lock follows the seal again.
                    d.MainTable->FieldByName(QStringLiteral("NUMERO_LACRE"))->Clear();
                    // The seal was emptied in the row without saving it. Answering No stores
                    // nothing, but the lock is worked out again from the seal now in the row, and
                    // with an empty one the button offers closing.
                    ui.ExpectConfirm(QStringLiteral("Deseja reabrir o romaneio? "), mrNo);
                    EXPECT_TRUE(ui.robot.Click(d.btnEncerrar).Ok());
                    EXPECT_EQ(d.btnEncerrar->Caption(), QStringLiteral("&Fechar Romaneio"));
                    EXPECT_FALSE(d.DBEdit2->ReadOnly());
                    Sai(d, true);
                }).Ok());
}

// ====================================================================== freight per order (manual)

namespace {

// Adds the freight entry to the closing tests, for load lists whose rate is typed by hand. Frete
// opens the screen from the focused row, Taxa types a rate and triggers the calculation, and
// Pedido shows what the calculation left on order 26101.
class FretePedidos : public EncerramentoRomaneio {
protected:
    void SetUp() override {
        EncerramentoRomaneio::SetUp();
        // Also restores the vehicle's capacity and removes containers, since both enter into the
        // freight. A test that stops halfway would otherwise change the results of the next one.
        Restaura(QStringLiteral("UPDATE kaldo_ven.romaneio SET valor_frete_tabela = NULL, valor_frete = NULL "
                                "WHERE sequencial_romaneio = 26001;"
                                "UPDATE kaldo_ven.pedido SET valor_frete = NULL, valor_frete_pagar = NULL, rateio_frete = NULL "
                                "WHERE sequencial_pedido = 26101;"
                                "UPDATE kaldo_fro.equipamento SET capacidade_carga = 14000 WHERE codigo_equipamento = 25003;"
                                "DELETE FROM kaldo_ven.container WHERE sequencial_pedido = 26101;"
                                "UPDATE kaldo_ven.romaneio SET valor_frete_tabela = NULL, valor_frete = NULL "
                                "WHERE sequencial_romaneio = 26004;"
                                "UPDATE kaldo_ven.pedido SET valor_frete = NULL, valor_frete_pagar = NULL, "
                                "frete_base_icms_retencao = NULL, frete_aliquota_icms_retencao = NULL, "
                                "frete_valor_icms_retencao = NULL, frete_cfop_retencao = NULL, "
                                "frete_valor_servico_retencao = NULL WHERE sequencial_pedido = 26401"));
    }
    // "Fre&te" on the focused load list.
    ActionResult Frete(int romaneio, const std::function<void(Detalhe&)>& script) {
        // The freight button goes by the focused row, so the load list is located instead of
        // ticked.
        EXPECT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        ui.ExpectModal<Detalhe>([&](Detalhe& d) { script(d); });
        return ui.robot.Run(f->cxGrid1, [&] { f->b_freteClick(f->b_frete); });
    }
    ActionResult Taxa(Detalhe& d, const QString& taxa) {
        // The rate can only be typed with its tab in front, so the tab is selected first; callers
        // need not care where they are.
        EXPECT_TRUE(ui.robot.SelectTab(d.TBS_frete).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(d.DBEdit101, taxa).Ok());
        // The exit saves the row, which hands the focus back to the rate.
        const ActionResult r = ui.robot.Focus(d.DBEditDespesaAdicional);
        // The focus comes back to the rate, so the move may count as not done even when the
        // calculation worked. Just a failure is an error here; a refusal is left to the caller to
        // expect.
        EXPECT_FALSE(r.Failed()) << r.Describe().toStdString();
        return r;
    }
    // Gives the rate and the amount to pay, as in "2|46.00". The first column holds the rate per
    // kg despite being named like an amount.
    QString Pedido() {
        return Valor(QStringLiteral("SELECT concat(valor_frete, '|', valor_frete_pagar) FROM kaldo_ven.pedido "
                                    "WHERE sequencial_pedido = 26101"));
    }
    void SaiSemPergunta(Detalhe& d) {
        // Asks the screen whether the row counts as changed and expects the question to match,
        // answered No. It serves tests where the calculations may or may not leave a difference to
        // the stored row.
        if (d.DadosAlterados())
            ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    }
};

} // namespace

TEST_F(FretePedidos, TheRateSpreadsTheFreightOverTheSharingOrders) {
    // Order 26101 weighs 23 kg gross; the vehicle takes 14000 kg.
    EXPECT_TRUE(Frete(26001, [&](Detalhe& d) {
                    EXPECT_TRUE(d.TabSheet2->TabVisible());
                    Taxa(d, QStringLiteral("2"));
                    // 23 kg at a rate of 2 make 46, which goes to the order and, as the load list
                    // has one order, to the load list too.
                    EXPECT_EQ(Pedido(), QStringLiteral("2|46.00"));
                    EXPECT_EQ(Valor(QStringLiteral("SELECT valor_frete FROM kaldo_ven.romaneio "
                                                   "WHERE sequencial_romaneio = 26001")),
                              QStringLiteral("46"));
                    // Under the capacity the order bears its weight's part of the full load.
                    EXPECT_DOUBLE_EQ(d.Q_PedidoFrete->FieldByName(QStringLiteral("FRETE_PEDIDO"))->AsFloat(), 28000);
                    SaiSemPergunta(d);
                }).Ok());
    // With room for only 20 kg, the 23 kg are over the capacity. The list then shows 2 x 23 = 46
    // for the order, where the full load of 14000 kg gave 2 x 14000 = 28000.
    Executa(QStringLiteral("UPDATE kaldo_fro.equipamento SET capacidade_carga = 20 WHERE codigo_equipamento = 25003"));
    PesquisaTudo();
    EXPECT_TRUE(Frete(26001, [&](Detalhe& d) {
                    // Over the capacity: its own freight by its weight.
                    EXPECT_DOUBLE_EQ(d.Q_PedidoFrete->FieldByName(QStringLiteral("FRETE_PEDIDO"))->AsFloat(), 46);
                    // An order that stops sharing pays nothing.
                    ASSERT_TRUE(ui.robot.SelectTab(d.TBS_dados_gerais).Ok());
                    // Going to another tab and back makes the order list the front page before its
                    // first row is ticked.
                    ASSERT_TRUE(ui.robot.SelectTab(d.TabSheet2).Ok());
                    ASSERT_TRUE(vcl::test::TickRow(ui.robot, d.cxGrid1DBTableView1, 0, d.colRateioFrete).Ok());
                    // The order keeps its rate of 2, and just the amount to pay falls to 0.
                    EXPECT_EQ(Pedido(), QStringLiteral("2|0"));
                    SaiSemPergunta(d);
                }).Ok());
}

// The per-order list is reopened after the calculation, whatever happens: a
// reopen that fails reaches the user, unless the calculation failed first.
TEST_F(FretePedidos, AFailedReopenOfTheOrderListReachesTheUserAfterTheCalculationsOwnError) {
    // The test creates a trigger that refuses updates on a table the other tests share. The
    // removal is registered up front, in case the test stops before its own clean-up.
    Restaura(QStringLiteral("DROP TRIGGER IF EXISTS frete_recusado ON kaldo_ven.pedido;"
                            "DROP FUNCTION IF EXISTS public.frete_recusado()"));
    EXPECT_TRUE(Frete(26001, [&](Detalhe& d) {
                    Taxa(d, QStringLiteral("2"));
                    ASSERT_TRUE(d.Q_PedidoFrete->Active());
                    // The real text of the query is kept, so it can be put back before the screen
                    // is used normally again.
                    const QString original = d.Q_PedidoFrete->SQL().Text();
                    d.Q_PedidoFrete->SQL().SetText(QStringLiteral(
                        "SELECT * FROM kaldo_ven.lista_que_falta WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO"));
                    ui.ExpectMessageBox(QStringLiteral("relation \"kaldo_ven.lista_que_falta\" does not exist."),
                                        Application->Title());
                    ActionResult r = ui.robot.Run(&d, [&] { d.AtualizaFretePedidos(); });
                    EXPECT_TRUE(r.Failed()) << r.Describe().toStdString();
                    EXPECT_TRUE(r.message.contains(QStringLiteral("lista_que_falta"))) << r.message.toStdString();
                    // The query is reopened after the calculation has stored its result, so a
                    // failing list does not take the freight back.
                    EXPECT_EQ(Pedido(), QStringLiteral("2|46.00"));   // the calculation itself went through
                    // From here both steps would fail, since the query is still the broken one.
                    // The user must see the trigger's message, the first cause, and not the one of
                    // the reopening that follows it.
                    Executa(QStringLiteral(
                        "CREATE FUNCTION public.frete_recusado() RETURNS trigger LANGUAGE plpgsql AS "
                        "$$BEGIN RAISE EXCEPTION 'Frete recusado pela regra do teste'; END$$;"
                        "CREATE TRIGGER frete_recusado BEFORE UPDATE ON kaldo_ven.pedido "
                        "FOR EACH ROW EXECUTE FUNCTION public.frete_recusado()"));
                    ui.ExpectMessageBox(QStringLiteral("Frete recusado pela regra do teste."), Application->Title());
                    r = ui.robot.Run(&d, [&] { d.AtualizaFretePedidos(); });
                    EXPECT_TRUE(r.Failed()) << r.Describe().toStdString();
                    EXPECT_TRUE(r.message.contains(QStringLiteral("Frete recusado pela regra do teste")))
                        << r.message.toStdString();
                    Executa(QStringLiteral("DROP TRIGGER frete_recusado ON kaldo_ven.pedido;"
                                           "DROP FUNCTION public.frete_recusado()"));
                    d.Q_PedidoFrete->SQL().SetText(original);
                    // With trigger and broken query gone the same call works again: the earlier
                    // failures left the screen in a usable state.
                    EXPECT_TRUE(ui.robot.Run(&d, [&] { d.AtualizaFretePedidos(); }).Ok());
                    EXPECT_TRUE(d.Q_PedidoFrete->Active());
                    SaiSemPergunta(d);
                }).Ok());
}

TEST_F(FretePedidos, RateZeroOrNoVehicleGivesNoFreightWithoutTheDatabase) {
    // Figures that no calculation here would give. Finding 7 and 99 again afterwards shows that
    // the order was not written at all, not even with zeros.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET valor_frete = 7, valor_frete_pagar = 99 "
                           "WHERE sequencial_pedido = 26101"));
    PesquisaTudo();
    EXPECT_TRUE(Frete(26001, [&](Detalhe& d) {
                    Taxa(d, QStringLiteral("0"));
                    // A rate of 0 sets the load list's freight to 0 in the row on the screen,
                    // without going through the orders.
                    EXPECT_EQ(CampoRomaneio(d, "VALOR_FRETE"), QStringLiteral("0"));
                    EXPECT_EQ(Pedido(), QStringLiteral("7|99"));
                    // The freight depends on the vehicle's capacity, so without a vehicle the rate
                    // is refused with a warning before anything is calculated.
                    d.MainTable->FieldByName(QStringLiteral("CODIGO_VEICULO"))->Clear();
                    ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO! É necessário informar o veículo."));
                    EXPECT_TRUE(Taxa(d, QStringLiteral("3")).Aborted());
                    EXPECT_EQ(Pedido(), QStringLiteral("7|99"));
                    SaiSemPergunta(d);
                }).Ok());
}

TEST_F(FretePedidos, ContainersWithAnotherFreightAsk) {
    // The container carries 46, the same as 2 x 23 kg, and the rate 2 is stored beforehand, so the
    // first calculation agrees with the container and must stay silent.
    Executa(QStringLiteral("INSERT INTO kaldo_ven.container (sequencial_pedido, numero_container, valor_frete) "
                           "VALUES (26101, 'MSKU2600010', 46);"
                           "UPDATE kaldo_ven.romaneio SET valor_frete_tabela = 2 WHERE sequencial_romaneio = 26001"));
    PesquisaTudo();
    EXPECT_TRUE(Frete(26001, [&](Detalhe& d) {
                    Taxa(d, QStringLiteral("2"));   // 46 as the container: nothing asked
                    // Raised behind the screen's back, so the next check finds 50 in the container
                    // against the 46 on the screen.
                    Executa(QStringLiteral("UPDATE kaldo_ven.container SET valor_frete = 50 WHERE sequencial_pedido = 26101"));
                    ui.ExpectMessageBox(QStringLiteral("O Valor do Frete informado no Container(50,0000) está diferente do "
                                                       "valor informado no Fechamento dessa tela(46,0000).\r\nDeseja usar o "
                                                       "valor informado no Container?"),
                                        QStringLiteral(".:: Atenção ::."), IDYES);
                    EXPECT_TRUE(ui.robot.Run(&d, [&] { d.validarFreteContainer(false); }).Ok());
                    // Answering Yes takes over the container's amount as the freight of the load
                    // list, in place of the calculated 46.
                    EXPECT_EQ(CampoRomaneio(d, "VALOR_FRETE"), QStringLiteral("50"));
                    SaiSemPergunta(d);
                }).Ok());
}

TEST_F(FretePedidos, InterstateOrdersOfTheSellersFreightTakeTheCompanysRetentionDefaults) {
    // Turns retention on with the rate and the CFOP an order takes when it has none of its own:
    // 12% of 28000 is 3360. The second load list below has the same parameters and still retains
    // nothing, because its freight is not the seller's.
    Parametro(1, QStringLiteral("retencao_icms_frete"), QStringLiteral("1"));
    Parametro(1, QStringLiteral("retencao_icms_frete_aliquota"), QStringLiteral("12"));
    Parametro(1, QStringLiteral("retencao_icms_frete_cfop"), QStringLiteral("6352"));
    PesquisaTudo();
    EXPECT_TRUE(Frete(26004, [&](Detalhe& d) {
                    EXPECT_TRUE(d.vReterICMSFrete);
                    EXPECT_TRUE(d.colValorRetido->Visible());
                    Taxa(d, QStringLiteral("2"));
                    // The full load's freight (2 x 14000) is this only order's: 12% retained.
                    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(frete_base_icms_retencao, '|', "
                                                   "frete_aliquota_icms_retencao, '|', frete_valor_icms_retencao, '|', "
                                                   "frete_cfop_retencao) FROM kaldo_ven.pedido WHERE sequencial_pedido = 26401")),
                              QStringLiteral("28000|12|3360|6352"));
                    ASSERT_TRUE(ui.robot.SelectTab(d.TBS_dados_gerais).Ok());
                    ASSERT_TRUE(ui.robot.SelectTab(d.TabSheet2).Ok());
                    SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio_frete_pedidos.png"));
                    SaiSemPergunta(d);
                }).Ok());
    PesquisaTudo();
    // The load list's own freight (not "E"): no retention.
    EXPECT_TRUE(Frete(26001, [&](Detalhe& d) {
                    EXPECT_FALSE(d.vReterICMSFrete);
                    EXPECT_FALSE(d.colValorRetido->Visible());
                    SaiSemPergunta(d);
                }).Ok());
}

// ====================================================================== the list's save rules from this screen

TEST_F(DetalheRomaneio, SaveRulesOfTheListThatNeedThisScreen) {
    // With the freight type check turned off, saving gets as far as the rules listed below instead
    // of stopping at the missing crew.
    Parametro(1, QStringLiteral("validar_tipo_frete_romaneio"), QStringLiteral("0"));
    Restaura(QStringLiteral("UPDATE kaldo_ven.pedido SET expedido = 1 WHERE sequencial_pedido IN (25201, 25501)"));
    // Orders 25201 and 25501 are set back to not shipped: one belongs to load list 25002 and the
    // other to 25005, the two on which a seal is typed.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET expedido = 0 WHERE sequencial_pedido IN (25201, 25501)"));
    // A CT-e order issued by an entity that is no carrier.
    Restaura(QStringLiteral("DELETE FROM kaldo_fis.cte_pedido WHERE id_cte_pedido = 25090"));
    // The order is open and has its full balance of 5000, so the one thing wrong with it is the
    // issuer. It is reported as not registered, not as belonging to another carrier.
    Executa(QStringLiteral("INSERT INTO kaldo_fis.cte_pedido (id_cte_pedido, data_emissao, id_remetente, "
                           "id_entidade_emitente, situacao, codigo_empresa, valor, valor_utilizado) "
                           "VALUES (25090, date_trunc('day', LOCALTIMESTAMP(0)), 25021, 25099, 'P', 1, 5000, 0)"));
    enum Caixa { Aviso, Erro, Box };
    // Each row prepares one fault on the open screen and names the dialog that the save must show.
    // The rows without preparation rely on what the load list already lacks.
    const struct {
        const char* nome;
        int romaneio;
        std::function<void(Detalhe&)> prepara;
        Caixa caixa;
        const char* texto;
        const char* titulo;
    } casos[] = {
        {"seal typed over an order not expedited", 25005,
         [](Detalhe& d) { d.MainTable->FieldByName(QStringLiteral("NUMERO_LACRE"))->SetAsString(QStringLiteral("L1")); },
         Box,
         "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram encerrados na "
         "Expedição. Por favor, verifique!",
         ".:: Advertência ::."},
        {"no carrier", 25005, [](Detalhe&) {}, Aviso, "É necessário selecionar a Transportadora !", nullptr},
        {"hooks without bone-in meat", 25004,
         [](Detalhe& d) { d.MainTable->FieldByName(QStringLiteral("QUANTIDADE_GANCHO"))->SetAsInteger(5); }, Aviso,
         "Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui carregamento de "
         "carne com osso!",
         nullptr},
        {"more hooks than bone-in meat", 25001,
         [](Detalhe& d) { d.MainTable->FieldByName(QStringLiteral("QUANTIDADE_GANCHO"))->SetAsInteger(-50); }, Aviso,
         "Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (40)!", nullptr},
        {"a carrier that issues freight bills needs its order", 25001, [](Detalhe&) {}, Aviso,
         "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de Transporte.\r\nÉ "
         "necessário informar o Pedido CT-e. ",
         nullptr},
        {"CT-e order of another carrier", 25001,
         [](Detalhe& d) { d.MainTable->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->SetAsInteger(25005); }, Aviso,
         "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.", nullptr},
        {"CT-e order of an issuer that is no carrier", 25001,
         [](Detalhe& d) { d.MainTable->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->SetAsInteger(25090); }, Aviso,
         "Atenção! Pedido CT-e não cadastrado.", nullptr},
        {"CT-e order without balance", 25001,
         [](Detalhe& d) { d.MainTable->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->SetAsInteger(25002); }, Aviso,
         "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", nullptr},
        {"closed CT-e order", 25001,
         [](Detalhe& d) { d.MainTable->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->SetAsInteger(25003); }, Aviso,
         "Atenção! O Pedido CT-e informado já está Fechado.", nullptr},
        {"cancelled CT-e order", 25001,
         [](Detalhe& d) { d.MainTable->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->SetAsInteger(25004); }, Aviso,
         "Atenção! O Pedido CT-e informado foi Cancelado.", nullptr},
        {"a vehicle refused at its exit is checked again", 25001,
         [](Detalhe& d) {
             // A valid CT-e order goes in first, since the save would otherwise stop at that rule
             // and not reach the vehicle.
             d.MainTable->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->SetAsInteger(25001);
             d.MainTable->FieldByName(QStringLiteral("CODIGO_VEICULO"))->SetAsInteger(25004);
             // Puts the screen in the state it has after a refused exit, where the code is
             // remembered and the edit itself no longer objects. The save must catch the vehicle
             // regardless.
             d.vCodigoVeiculoOld = 25004;
         },
         Aviso, "Atenção! Veículo encontra-se Inativo no sistema. Verifique!", nullptr},
    };
    for (const auto& c : casos) {
        PesquisaTudo();
        EXPECT_TRUE(Fechamento(c.romaneio, [&](Detalhe& d) {
                        c.prepara(d);
                        if (c.caixa == Box) ui.ExpectMessageBox(QString::fromUtf8(c.texto), QString::fromUtf8(c.titulo));
                        else ui.ExpectMessage(c.caixa == Erro ? mtError : mtWarning, QString::fromUtf8(c.texto));
                        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted()) << c.nome;
                        // A refused save leaves the row in edit state with the user's values, so
                        // they can be corrected without typing them again.
                        EXPECT_EQ(d.MainTable->State(), dsEdit) << c.nome;
                        // Only the cases that save the row as read change nothing.
                        const QString nome = QString::fromUtf8(c.nome);
                        Sai(d, nome != QLatin1String("no carrier") &&
                                   nome != QLatin1String("a carrier that issues freight bills needs its order"));
                    }).Ok())
            << c.nome;
    }
    // A seal changed where there was one already is not refused for the orders.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET expedido = 0 WHERE sequencial_pedido = 25201"));
    Restaura(QStringLiteral("UPDATE kaldo_ven.romaneio SET numero_lacre = '0025002', id_cte_pedido = NULL "
                            "WHERE sequencial_romaneio = 25002"));
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(25002, [&](Detalhe& d) {
                    // The rule on unshipped orders looks at a seal being set where there was none.
                    // Replacing 0025002 by 0025099 is allowed although order 25201 is still open.
                    d.MainTable->FieldByName(QStringLiteral("NUMERO_LACRE"))->SetAsString(QStringLiteral("0025099"));
                    d.MainTable->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->SetAsInteger(25001);
                    EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
                }).Ok());
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_lacre FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 25002")),
              QStringLiteral("0025099"));
}

TEST_F(DetalheRomaneio, OperationTypeAndWeighingRequiredBySaveRules) {
    // Turns on the rule that wants an operation type and, with it, the combo for choosing one.
    // Without the parameter the combo is hidden, as the second half checks.
    Parametro(1, QStringLiteral("ativar_integracao_multi_cte"), QStringLiteral("1"));
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    EXPECT_TRUE(d.cmbTipoOperacaoTransportadora->Visible());
                    ui.ExpectMessage(mtError, QStringLiteral("Operação não permitida! É obrigatório informar o Tipo "
                                                             "Operação. Por favor verifique."));
                    EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());
                    Sai(d);
                }).Ok());
    // Turned off again before the next rule is tried; otherwise the missing operation type would
    // still stop the save before the missing weighing.
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET ativar_integracao_multi_cte = 0 WHERE codigo_empresa = 1"));
    Parametro(1, QStringLiteral("solicita_placa_expedicao"), QStringLiteral("1"));
    PesquisaTudo();
    EXPECT_TRUE(Fechamento(25001, [&](Detalhe& d) {
                    EXPECT_FALSE(d.cmbTipoOperacaoTransportadora->Visible());
                    ui.ExpectMessageBox(QStringLiteral("É necessário informar uma pesagem para este romaneio."),
                                        QStringLiteral("Faturamento"));
                    EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());
                    Sai(d);
                }).Ok());
}

// ====================================================================== freight closing (company 26, automatic)

namespace {

// Covers load lists of company 26, whose freight is calculated from price tables. Closing and
// altering the freight depend on a personal right, and altering asks for a second login. That
// takes a real database role next to the session's user, so the class creates one for the whole
// suite.
class FechamentoFrete : public FretePedidos {
protected:
    // The process id keeps the role name apart between test processes that run at the same time on
    // one server, since roles are shared by the whole server.
    static QString Papel() { return QStringLiteral("kt_frete_%1").arg(getpid()); }
    static QString Senha() { return QStringLiteral("fecha.frete-26"); }
    static void SetUpTestSuite() {
        FretePedidos::SetUpTestSuite();
        const std::string papel = Papel().toStdString();
        // A role left by an interrupted run with the same process id would make the CREATE fail,
        // so it is dropped first.
        Exec("DROP ROLE IF EXISTS " + papel);
        Exec("CREATE ROLE " + papel + " LOGIN PASSWORD '" + Senha().toStdString() + "'");
        Exec("GRANT kaldo_user TO " + papel);
    }
    static void TearDownTestSuite() { Exec("DROP ROLE IF EXISTS " + Papel().toStdString()); }

    void SetUp() override {
        FretePedidos::SetUp();
        // One row per load list: rate, toll, insurance, unloading, additional expense,
        // justification, modality and sector. Just 26504 comes with amounts and a justification,
        // and it is the one whose amounts must not be recalculated. The sector code is the sector
        // key less 900, so 26906 goes with 26006.
        Restaura(QStringLiteral(
            "UPDATE kaldo_ven.romaneio r SET valor_frete = NULL, valor_frete_tabela = x.taxa, valor_pedagio = x.ped, "
            "valor_seguro = x.seg, valor_descarga = x.descg, despesa_adicional_frete = x.desp, "
            "data_fechamento_frete = NULL, usuario_fechamento_frete = NULL, justificativa_alteracao_frete = x.just, "
            "numero_lacre = NULL, codigo_modalidade_frete = x.modal, id_setor_entrega = x.setor, "
            "codigo_setor_entrega = x.setor - 900 "
            "FROM (VALUES (26501, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL, 0, 26906), "
            "(26502, NULL, NULL, NULL, NULL, NULL, NULL, 0, 26904), (26503, NULL, NULL, NULL, NULL, NULL, NULL, 1, 26901), "
            "(26504, 0.2, 60, 30, 300, 0, 'Valor negociado com a transportadora', 0, 26902)) "
            "x(seq, taxa, ped, seg, descg, desp, just, modal, setor) WHERE r.sequencial_romaneio = x.seq;"
            "UPDATE kaldo_ven.pedido SET valor_frete = NULL, valor_frete_pagar = NULL, rateio_frete = NULL "
            "WHERE sequencial_pedido IN (26511, 26512, 26521, 26531, 26541);"
            "UPDATE kaldo_ven.item_pedido SET quantidade_peso_bruto = 8000, quantidade_peso = 7800 "
            "WHERE sequencial_item_pedido = 26621;"
            "UPDATE kaldo_ven.calculo_frete SET desconsiderar_capacidade = 0 WHERE id_calculo_frete = 26001;"
            "UPDATE kaldo_ven.preco_frete_destino_item SET tipo_valor = 'P' WHERE id_preco_frete_destino_item = 26002;"
            "UPDATE kaldo_ven.preco_frete_destino_frota SET valor = 6.5 WHERE id_preco_frete_destino_frota = 26051"));
        // Remembers the right of the session's user in three states: an empty string for no
        // employee row, "null" for a row without the right set, or the value itself. COALESCE to
        // the text 'null' is what keeps the first two apart.
        const QString antes = Valor(QStringLiteral(
            "SELECT COALESCE(permite_fechamento_frete_venda::text, 'null') FROM kaldo_rh.funcionario "
            "WHERE username = upper(session_user)"));
        // Without a row before the test, the one added by Direito is deleted again. Otherwise the
        // old value goes back, and the text "null" works here as the SQL word.
        Restaura(antes.isEmpty()
                     ? QStringLiteral("DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)")
                     : QStringLiteral("UPDATE kaldo_rh.funcionario SET permite_fechamento_frete_venda = %1 "
                                      "WHERE username = upper(session_user)")
                           .arg(antes));
        // Gives the second role an employee row with the right. A row of the same name is deleted
        // first, so a repeated set-up does not end with two.
        Executa(QStringLiteral("DELETE FROM kaldo_rh.funcionario WHERE username = upper('%1');"
                               "INSERT INTO kaldo_rh.funcionario (username, permite_fechamento_frete_venda) "
                               "VALUES (upper('%1'), 1)")
                    .arg(Papel()));
        Restaura(QStringLiteral("DELETE FROM kaldo_rh.funcionario WHERE username = upper('%1')").arg(Papel()));
        Direito(QStringLiteral("1"));
        // The company is chosen and the list searched after the rights and the rows are in place,
        // because both are read when the list is loaded.
        EscolheEmpresa(0);
        PesquisaTudo();
    }
    // The right of the session's user ("null" for none).
    void Direito(const QString& valor) {
        // Creates the employee row if there is none and then sets the value. An UPDATE alone would
        // silently change nothing for a user without a row.
        Executa(QStringLiteral("INSERT INTO kaldo_rh.funcionario (username) SELECT upper(session_user) WHERE NOT EXISTS "
                               "(SELECT 1 FROM kaldo_rh.funcionario WHERE username = upper(session_user));"
                               "UPDATE kaldo_rh.funcionario SET permite_fechamento_frete_venda = %1 "
                               "WHERE username = upper(session_user)")
                    .arg(valor));
    }
    // The columns are passed as SQL, so a condition works as well and comes back as "t" or "f".
    // concat_ws leaves out NULL columns together with their bar, so two columns with one NULL give
    // a single value.
    QString Romaneio(int seq, const char* colunas) {
        return Valor(QStringLiteral("SELECT concat_ws('|', %1) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = %2")
                         .arg(QString::fromLatin1(colunas))
                         .arg(seq));
    }
    // Key and code of the sector are changed together, as the demo rows pair them with a distance
    // of 900.
    void Setor(int romaneio, int setor) {
        Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET id_setor_entrega = %1, codigo_setor_entrega = %2 "
                               "WHERE sequencial_romaneio = %3")
                    .arg(setor)
                    .arg(setor - 900)
                    .arg(romaneio));
    }
};

} // namespace

TEST_F(FechamentoFrete, ButtonsFollowModeModalityRightAndClosing) {
    EXPECT_TRUE(Frete(26501, [&](Detalhe& d) {
        EXPECT_TRUE(d.TabFreteAutomatico->TabVisible());
        EXPECT_FALSE(d.TabSheet2->TabVisible());
        EXPECT_TRUE(d.b_CalcularFrete->Visible());
        EXPECT_TRUE(d.b_AlterarFrete->Visible());
        // The client's freight is editable only on orders that charge it.
        ASSERT_TRUE(d.Q_FretePedidoAutomatico->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 26512));
        EXPECT_FALSE(d.colAutoFreteReceber->Options()->Editing());
        ASSERT_TRUE(d.Q_FretePedidoAutomatico->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 26511));
        EXPECT_TRUE(d.colAutoFreteReceber->Options()->Editing());
        TField* modalidade = d.MainTable->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
        TField* fechamento = d.MainTable->FieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE"));
        // Four inputs decide the state: automatic or manual calculation, the modality, the user's
        // right and whether the freight is closed. "Reabrir Frete" needs a closed freight and the
        // right; with the right missing or null the caption stays "Fechar Frete" even on a closed
        // one.
        const struct {
            const char* nome;
            bool automatico;
            int modalidade;
            const char* direito;
            bool fechado;
            bool calcular, fechar;
            const char* legenda;
            bool alterar, aba, painel, colunas;
        } casos[] = {
            {"automatic, modality 1, with the right", true, 1, "1", false, false, false, "Fechar Frete", false, false, true, true},
            {"automatic, modality 1, without", true, 1, "0", false, false, false, "Fechar Frete", false, false, true, true},
            {"automatic, open, with the right", true, 0, "1", false, true, true, "Fechar Frete", true, true, true, true},
            {"automatic, closed, with the right", true, 0, "1", true, false, true, "Reabrir Frete", false, false, false, false},
            {"automatic, without the right", true, 0, "0", false, false, false, "Fechar Frete", false, false, false, true},
            {"automatic, right null, closed", true, 0, "null", true, false, false, "Fechar Frete", false, false, false, true},
            {"manual, closed, with the right", false, 0, "1", true, false, true, "Reabrir Frete", false, false, true, true},
            {"manual, open, without the right", false, 0, "0", false, false, false, "Fechar Frete", false, false, true, true},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            // A known starting state: the rule sets what it names.
            for (TControl* b : std::initializer_list<TControl*>{d.b_CalcularFrete, d.b_FecharFrete, d.b_AlterarFrete})
                b->SetEnabled(!c.automatico ? c.calcular : true);
            d.TBS_frete->SetEnabled(c.aba);
            d.Panel1->SetEnabled(c.painel);
            Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET calcula_frete_automatico = %1 WHERE codigo_empresa = 26")
                        .arg(c.automatico ? 1 : 0));
            // The parameters and the right are held in open queries. Changing the tables alone has
            // no effect on the screen until both are reopened.
            d.Q_Parametros->Close();
            d.Q_Parametros->Open();
            Direito(QString::fromLatin1(c.direito));
            d.Q_Funcionario->Close();
            d.Q_Funcionario->Open();
            // Modality and closing date are set in the row on the screen and not saved, which is
            // enough because the rule reads them from there.
            modalidade->SetAsInteger(c.modalidade);
            if (c.fechado) fechamento->SetAsDateTime(HojeServidor());
            else fechamento->Clear();
            d.HabilitaBotoesFrete();
            // The calculate button, the tab, the panel and the column are compared for automatic
            // cases alone; for manual ones the table's values for them are not checked.
            if (c.automatico) {
                EXPECT_EQ(d.b_CalcularFrete->Enabled(), c.calcular);
            }
            EXPECT_EQ(d.b_FecharFrete->Enabled(), c.fechar);
            EXPECT_EQ(d.b_FecharFrete->Caption(), QString::fromLatin1(c.legenda));
            if (c.automatico) {
                EXPECT_EQ(d.b_AlterarFrete->Enabled(), c.alterar);
                EXPECT_EQ(d.TBS_frete->Enabled(), c.aba);
                EXPECT_EQ(d.Panel1->Enabled(), c.painel);
                EXPECT_EQ(d.colAutoFreteReceber->Options()->Editing(), c.colunas);
            }
        }
        Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 26"));
        d.Q_Parametros->Close();
        d.Q_Parametros->Open();
        // The seal's unlock keeps "Fechar Frete" as the right left it.
        Direito(QStringLiteral("0"));
        d.Q_Funcionario->Close();
        d.Q_Funcionario->Open();
        modalidade->SetAsInteger(0);
        fechamento->Clear();
        d.HabilitaBotoesFrete();
        // An empty seal unlocks the screen. That must not enable the freight button, which was
        // turned off for lack of the right; two rules share this button, and the right has the
        // last word.
        d.TravaRomaneioPorLacre(QString());
        EXPECT_FALSE(d.b_FecharFrete->Enabled());
        SaiSemPergunta(d);
    }).Ok());
    // 5: a single order of modality 3 may stop sharing even when closed.
    Direito(QStringLiteral("1"));
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET codigo_modalidade_frete = 3, data_fechamento_frete = LOCALTIMESTAMP(0) "
                           "WHERE sequencial_romaneio = 26502"));
    PesquisaTudo();
    EXPECT_TRUE(Frete(26502, [&](Detalhe& d) {
        // The same closed freight is tried with both modalities. With 0 the freight column is
        // locked; with 3 the sharing column is open.
        d.MainTable->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->SetAsInteger(0);
        d.HabilitaBotoesFrete();
        EXPECT_FALSE(d.colAutoFreteReceber->Options()->Editing());
        d.MainTable->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->SetAsInteger(3);
        d.HabilitaBotoesFrete();
        EXPECT_TRUE(d.colAutoRateioFrete->Options()->Editing());
        SaiSemPergunta(d);
    }).Ok());
}

TEST_F(FechamentoFrete, ClosingIsRefusedWithoutCarrierVehicleOrTheRightAndStampsTheUser) {
    Direito(QStringLiteral("0"));
    // Manual mode is needed because there the button stays enabled for modality 3 without the
    // right, which leaves the refusal to the click.
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET calcula_frete_automatico = 0 WHERE codigo_empresa = 26"));
    Restaura(QStringLiteral("UPDATE kaldo_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 26"));
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET codigo_modalidade_frete = 3 WHERE sequencial_romaneio = 26501"));
    PesquisaTudo();
    EXPECT_TRUE(Frete(26501, [&](Detalhe& d) {
        // Manual mode leaves modality 3's button as it is: the click checks the right itself.
        EXPECT_TRUE(d.b_FecharFrete->Enabled());
        ui.ExpectMessage(mtError, QStringLiteral("Usuário sem permissão para alterar o frete !"));
        EXPECT_TRUE(ui.robot.Run(&d, [&] { d.b_FecharFreteClick(d.b_FecharFrete); }).Aborted());
        TField* veiculo = d.MainTable->FieldByName(QStringLiteral("CODIGO_VEICULO"));
        // The right is still missing, yet the message is about the vehicle, and later about the
        // carrier. Both are checked before the right.
        veiculo->Clear();
        ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."));
        EXPECT_TRUE(ui.robot.Run(&d, [&] { d.b_FecharFreteClick(d.b_FecharFrete); }).Aborted());
        veiculo->SetAsInteger(26001);
        d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->Clear();
        ui.ExpectMessage(mtWarning,
                         QStringLiteral("Atenção! É necessário informar a Transportadora. Por favor verifique."));
        EXPECT_TRUE(ui.robot.Run(&d, [&] { d.b_FecharFreteClick(d.b_FecharFrete); }).Aborted());
        // Vehicle and carrier are complete again, so the right is the last thing left to decide.
        d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->SetAsInteger(25003);
        // With the right: closing stamps date and user, reopening clears them.
        Direito(QStringLiteral("1"));
        // Nothing is reopened after the right was granted in the table: the click finds out about
        // it by itself.
        ui.ExpectConfirm(QStringLiteral("Deseja fechar o cálculo do frete ?"), mrYes);
        EXPECT_TRUE(ui.robot.Run(&d, [&] { d.b_FecharFreteClick(d.b_FecharFrete); }).Ok());
        // The user is stored in capitals, so it is compared with the upper-case name of the
        // session's user.
        EXPECT_EQ(Romaneio(26501, "data_fechamento_frete IS NOT NULL, usuario_fechamento_frete = upper(session_user)"),
                  QStringLiteral("t|t"));
        ui.ExpectConfirm(QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?"), mrYes);
        EXPECT_TRUE(ui.robot.Run(&d, [&] { d.b_FecharFreteClick(d.b_FecharFrete); }).Ok());
        EXPECT_EQ(Romaneio(26501, "data_fechamento_frete IS NULL, usuario_fechamento_frete IS NULL"),
                  QStringLiteral("t|t"));
        SaiSemPergunta(d);
    }).Ok());
}

TEST_F(FechamentoFrete, PriceTypesGiveTheirTableValuesAndTheCalculatedFreight) {
    // 26501: 16000 kg gross on the truck (14000 kg), toll 85, insurance 40,
    // extras 25 and unloading 12 per tonne of the 16000 kg: 342 on top.
    const struct {
        // Each row is one price type, reached through its own sector. The calculated freight is
        // the table value applied to the load plus the 342: a fixed 4500 gives 4842, 0.18 x 16000
        // kg = 2880 gives 3222, and 3000 + 625 + 300 = 3925 gives 4267.
        const char* nome;
        int setor;
        const char* tipoItem;   // the P item's type, null read as P
        double valor, bonusKm, bonusPeso, total;
        const char* rotulo;
        const char* pesoAcima;
        bool bonus;
        double frete;   // 0: refused
    } casos[] = {
        {"F", 26901, "'P'", 4500, 0, 0, 4500, "Valor Frete", "", false, 4842},
        {"P", 26902, "'P'", 0.18, 0, 0, 0.18, "Valor Frete (Kg)", "", false, 3222},
        {"null as P", 26902, "NULL", 0.18, 0, 0, 0.18, "Valor Frete (Kg)", "", false, 3222},
        {"C", 26903, "'P'", 3900, 0, 0, 3900, "Frete Combinado", "", false, 4242},
        {"K (15500 kg net)", 26904, "'P'", 4200, 0, 0, 4200, "Valor Frete", "", false, 0},
        {"M", 26905, "'P'", 6.5, 0, 0, 6.5, "Valor Frete (Km)", "", false, 3462},
        {"FB", 26906, "'P'", 3000, 625, 300, 3925, "Valor Frete", "(Acima Peso Combinado       12.000,000 Kg)", true,
         4267},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rate stored by the previous case is emptied, so that the opening proposes the one
        // from the new sector's table. With a rate kept, the case would calculate with the wrong
        // price.
        Executa(QStringLiteral("UPDATE kaldo_ven.preco_frete_destino_item SET tipo_valor = %1 "
                               "WHERE id_preco_frete_destino_item = 26002;"
                               "UPDATE kaldo_ven.romaneio SET valor_frete_tabela = NULL, valor_frete = NULL "
                               "WHERE sequencial_romaneio = 26501")
                    .arg(QString::fromLatin1(c.tipoItem)));
        Setor(26501, c.setor);
        PesquisaTudo();
        EXPECT_TRUE(Frete(26501, [&](Detalhe& d) {
            TQuery* t = d.Q_TabelaPreco;
            ASSERT_FALSE(t->IsEmpty());
            EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("VALOR"))->AsFloat(), c.valor);
            EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("BONUS_KM"))->AsFloat(), c.bonusKm);
            EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("BONUS_PESO"))->AsFloat(), c.bonusPeso);
            EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("VALOR_TOTAL_FRETE"))->AsFloat(), c.total);
            EXPECT_EQ(t->FieldByName(QStringLiteral("LABEL_PESO_ACIMA"))->AsString(), QString::fromUtf8(c.pesoAcima));
            EXPECT_EQ(d.LbValorFrete->Caption(), QString::fromUtf8(c.rotulo));
            EXPECT_EQ(d.pnBonusKm->Visible(), c.bonus);
            // The tall layout goes with the bonus panels: the top part grows by 58 and the buttons
            // move down by 56. Both sets of figures must follow when the form is rearranged.
            EXPECT_EQ(d.pTop->Height(), c.bonus ? 177 : 119);
            EXPECT_EQ(d.PNL_botao->Top(), c.bonus ? 517 : 461);
            // For kilometre bands the result is 3462 - 342 = 3120, which is 6.5 x 480: a distance
            // that already includes the factor 1,2 shown in the label.
            const bool km = QString::fromLatin1(c.nome) == QLatin1String("M");
            EXPECT_EQ(d.L_PorKm->Visible(), km);
            if (km) {
                EXPECT_EQ(d.L_PorKm->Caption(), QStringLiteral("- Fator:1,2 Capacidade Frota"));
            }
            // Entering the tab hides the value text; only kilometre bands keep the type shown.
            ASSERT_TRUE(ui.robot.SelectTab(d.TBS_frete).Ok());
            EXPECT_FALSE(d.DBT_descricao->Visible());
            EXPECT_EQ(d.DBText26->Visible(), km);
            ASSERT_TRUE(ui.robot.SelectTab(d.TBS_dados_gerais).Ok());
            ui.ExpectConfirm(QStringLiteral("Deseja calcular o frete ?"), mrYes);
            // A band by net weight has a price but cannot be calculated on this screen, so 0 in
            // the table stands for the refusal after the question.
            if (c.frete == 0) {
                ui.ExpectMessage(mtError, QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O "
                                                         "Frete poderá ser calculado somente no programa de Fechamento "
                                                         "Frete Venda."));
                EXPECT_TRUE(ui.robot.Click(d.b_CalcularFrete).Aborted());
            } else {
                ui.ExpectMessage(mtInformation, QStringLiteral("Frete Calculado !"));
                EXPECT_TRUE(ui.robot.Click(d.b_CalcularFrete).Ok());
                EXPECT_EQ(Romaneio(26501, "valor_frete"), QString::number(c.frete, 'f', 2));
                // The shares of the load list's orders must add up to the full amount, with
                // nothing lost or gained by dividing it.
                EXPECT_EQ(Valor(QStringLiteral("SELECT sum(valor_frete_pagar) FROM kaldo_ven.pedido "
                                               "WHERE sequencial_romaneio = 26501")),
                          QString::number(c.frete));
                if (c.bonus) {
                    ASSERT_TRUE(ui.robot.SelectTab(d.TBS_frete).Ok());
                    SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio_frete_automatico.png"));
                    ASSERT_TRUE(ui.robot.SelectTab(d.TBS_dados_gerais).Ok());
                }
            }
            SaiSemPergunta(d);
        }).Ok());
    }
    // The larger of overlapping kg bands (4500 kg net is in 0-5000 and 4000-10000).
    Executa(QStringLiteral("UPDATE kaldo_ven.item_pedido SET quantidade_peso = 4500 WHERE sequencial_item_pedido = 26621"));
    // The new weight is picked up by searching again. With 4500 kg in two bands, the query has to
    // return one price, and 2600 is the larger.
    PesquisaTudo();
    EXPECT_TRUE(Frete(26502, [&](Detalhe& d) {
        EXPECT_DOUBLE_EQ(d.Q_TabelaPreco->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 2600);
        SaiSemPergunta(d);
    }).Ok());
    // Rate 0 names the rate's current label.
    Executa(QStringLiteral("UPDATE kaldo_ven.preco_frete_destino_frota SET valor = 0 WHERE id_preco_frete_destino_frota = 26051"));
    // Back to the sector priced by kilometre, now with its price at 0. The refusal has to name
    // "Valor Frete (Km)", the caption in use at that moment, and not a fixed text.
    Setor(26501, 26905);
    PesquisaTudo();
    EXPECT_TRUE(Frete(26501, [&](Detalhe& d) {
        ui.ExpectConfirm(QStringLiteral("Deseja calcular o frete ?"), mrYes);
        ui.ExpectMessage(mtError, QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete "
                                                 "(Km), existente no quadro \"Fretes\" !"));
        EXPECT_TRUE(ui.robot.Click(d.b_CalcularFrete).Aborted());
        SaiSemPergunta(d);
    }).Ok());
}

TEST_F(FechamentoFrete, UnloadingByCapacityOrWeightAndAJustifiedListKeepsItsAmounts) {
    // 26502: one order on the 30000 kg trailer, 12 per tonne.
    const struct {
        // The unloading is charged on the larger of capacity and weight: 30 t x 12 = 360 for a
        // load of 25000 kg, and 32 t x 12 = 384 for one above the capacity. When the capacity is
        // to be ignored, the weight alone counts: 25 t x 12 = 300.
        double pesoBruto;
        int desconsidera;
        double descarga;
    } casos[] = {{25000, 0, 360}, {25000, 1, 300}, {32000, 0, 384}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descarga);
        Executa(QStringLiteral("UPDATE kaldo_ven.item_pedido SET quantidade_peso_bruto = %1 WHERE sequencial_item_pedido = 26621;"
                               "UPDATE kaldo_ven.calculo_frete SET desconsiderar_capacidade = %2 WHERE id_calculo_frete = 26001")
                    .arg(c.pesoBruto)
                    .arg(c.desconsidera));
        PesquisaTudo();
        EXPECT_TRUE(Frete(26502, [&](Detalhe& d) {
            EXPECT_DOUBLE_EQ(d.MainTable->FieldByName(QStringLiteral("VALOR_DESCARGA"))->AsFloat(), c.descarga);
            // The two permissions come from the calculation's settings and are separate: unloading
            // may be altered here, the additional expense may not. The alteration window in the
            // next test follows the same split.
            EXPECT_TRUE(d.vPermiteAlterarDescarga);
            EXPECT_FALSE(d.vPermiteAlterarDespAdic);   // its permission is 0
            SaiSemPergunta(d);
        }).Ok());
    }
    PesquisaTudo();
    EXPECT_TRUE(Frete(26504, [&](Detalhe& d) {
        // Reads the four amounts from the row on the screen, so that one comparison before and one
        // after show whether the recalculation touched them.
        auto valores = [&] {
            return QStringLiteral("%1|%2|%3|%4")
                .arg(d.MainTable->FieldByName(QStringLiteral("VALOR_FRETE_TABELA"))->AsFloat())
                .arg(d.MainTable->FieldByName(QStringLiteral("VALOR_PEDAGIO"))->AsFloat())
                .arg(d.MainTable->FieldByName(QStringLiteral("VALOR_SEGURO"))->AsFloat())
                .arg(d.MainTable->FieldByName(QStringLiteral("VALOR_DESCARGA"))->AsFloat());
        };
        EXPECT_EQ(valores(), QStringLiteral("0.2|60|30|300"));
        // Another vehicle and another sector would normally bring another rate and another
        // unloading. As the load list has a justification, its amounts were agreed by hand and
        // AtualizaValoresTela must keep them.
        d.MainTable->FieldByName(QStringLiteral("CODIGO_VEICULO"))->SetAsInteger(26001);
        d.MainTable->FieldByName(QStringLiteral("ID_SETOR_ENTREGA"))->SetAsInteger(26901);
        d.AtualizaValoresTela();
        EXPECT_EQ(valores(), QStringLiteral("0.2|60|30|300"));
        SaiSemPergunta(d);
    }).Ok());
}

TEST_F(FechamentoFrete, AlteringTheFreightNeedsASecondLoginWithTheRightAndAJustification) {
    EXPECT_TRUE(Frete(26501, [&](Detalhe& d) {
        ASSERT_TRUE(ui.robot.SelectTab(d.TBS_frete).Ok());
        // A wrong password opens nothing.
        ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) {
            ui.robot.TypeOver(l.Usuario, Papel());
            ui.robot.Type(l.Senha, QStringLiteral("errada"));
            ui.ExpectMessage(mtError, QStringLiteral("Senha e usuário não combinam !"));
            // The failed login leaves its window open for another try, so the script has to close
            // it with Cancela.
            ui.robot.Click(l.B_OK);
            ui.robot.Click(l.B_Cancela);
        });
        // Giving up the login is not an error: the click ends normally, without the flag set and
        // without the alteration window having been created.
        EXPECT_TRUE(ui.robot.Click(d.b_AlterarFrete).Ok());
        EXPECT_FALSE(f->GravandoFreteRomaneio);
        EXPECT_EQ(F_Faturamento_Detalhe_Romaneio_Frete, nullptr);
        // The right of the login, not of the session's user.
        Executa(QStringLiteral("UPDATE kaldo_rh.funcionario SET permite_fechamento_frete_venda = 0 WHERE username = upper('%1')")
                    .arg(Papel()));
        // This time name and password are right, but the role has lost the right, while the
        // session's user still has it. A check of the wrong user would let this pass.
        ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) {
            ui.robot.TypeOver(l.Usuario, Papel());
            ui.robot.Type(l.Senha, Senha());
            ui.robot.Click(l.B_OK);
        });
        ui.ExpectMessage(mtError, QStringLiteral("Usuário sem permissão para alterar o frete !"));
        EXPECT_TRUE(ui.robot.Click(d.b_AlterarFrete).Aborted());
        EXPECT_FALSE(f->GravandoFreteRomaneio);
        Executa(QStringLiteral("UPDATE kaldo_rh.funcionario SET permite_fechamento_frete_venda = 1 WHERE username = upper('%1')")
                    .arg(Papel()));
        // Two windows follow each other on one click, first the login and then the alteration, and
        // they are registered in that order.
        ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) {
            ui.robot.TypeOver(l.Usuario, Papel());
            ui.robot.Type(l.Senha, Senha());
            ui.robot.Click(l.B_OK);
        });
        ui.ExpectModal<TF_Faturamento_Detalhe_Romaneio_Frete>([&](TF_Faturamento_Detalhe_Romaneio_Frete& v) {
            // The flag is up while the alteration window is open and must be down again
            // afterwards, also after the cancelled and the refused attempts above.
            EXPECT_TRUE(f->GravandoFreteRomaneio);
            EXPECT_EQ(v.Caption(), QStringLiteral("Valor Frete"));
            EXPECT_FALSE(v.edtValorDescarga->ReadOnly());
            EXPECT_TRUE(v.edtDespesaAdicional->ReadOnly());
            ui.robot.TypeOver(v.edtValorFrete, QStringLiteral("3100"));
            ui.robot.Type(v.mmJustificativa, QStringLiteral("Curta"));
            ui.ExpectMessage(mtWarning, QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"));
            // "Curta" has 5 characters, so the save is refused and the window stays open. The next
            // typing adds to the text, and the resulting 23 characters are enough.
            ui.robot.Click(v.B_Grava);
            ui.robot.Type(v.mmJustificativa, QStringLiteral(" demais para valer"));
            ui.robot.Click(v.B_Grava);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_AlterarFrete).Ok());
        EXPECT_FALSE(f->GravandoFreteRomaneio);
        // The new amount is stored as the load list's rate, together with the justification. From
        // then on the stored justification keeps such amounts from being replaced when the screen
        // opens.
        EXPECT_EQ(Romaneio(26501, "valor_frete_tabela, justificativa_alteracao_frete"),
                  QStringLiteral("3100|Curta demais para valer"));
        SaiSemPergunta(d);
    }).Ok());
}
