// TF_Faturamento: the actions beside the list of load lists.
#include "invoicing/screen/U_Faturamento.h"

#include "core/U_KALDO_SQL.h"
#include "invoicing/distribution/U_DistribuicaoMarchant.h"
#include "invoicing/distribution/U_DistribuicaoMarchantPeso.h"
#include "invoicing/screen/U_Faturamento_Agrupar_Romaneios.h"
#include "invoicing/screen/U_Faturamento_Detalhe.h"
#include "invoicing/distribution/U_Gera_Nota_Saida.h"
#include "freight/TelasFrete.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <memory>
#include <vector>

namespace kaldo {

using namespace vcl;

namespace {

const QChar kAspas = QLatin1Char('"');
// The word is read as UTF-8, so an accented one such as "Veículo" reaches the message intact
// between its quotes.
QString Aspas(const char* palavra) { return kAspas + QString::fromUtf8(palavra) + kAspas; }

// Hands back a query on Data_Base with its text set but not yet run; the caller binds the
// parameters and calls ExecSQL. It has no owner component, so the unique_ptr alone frees it.
std::unique_ptr<TQuery> Comando(const QString& texto) {
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

} // namespace

// Gives the existing action buttons their handlers and creates b_Agrupar at run time. It is meant
// to run once per form: another call would make a second button and push the selection buttons to
// the right again.
void TF_Faturamento::LigaAcoes() {
    b_Pedidos->SetCaption(QStringLiteral("Pe&didos"));
    b_Pedidos->SetHint(QStringLiteral("Exibir Pedidos do Romaneio"));
    b_Pedidos->SetShowHint(true);
    b_Pedidos->OnClick = Method(this, &TF_Faturamento::b_PedidosClick);
    b_Pedidos->SetVisible(true);
    b_distribuir->SetHint(QStringLiteral("Distribuir Pedidos"));
    b_distribuir->SetShowHint(true);
    b_distribuir->OnClick = Method(this, &TF_Faturamento::b_distribuirClick);
    Distribuir->OnClick = Method(this, &TF_Faturamento::DistribuirClick);
    b_Monitoramento->OnClick = Method(this, &TF_Faturamento::b_MonitoramentoClick);
    b_MultiCTe->SetHint(QStringLiteral("Abrir Gerenciador Multi CTe"));
    b_MultiCTe->SetShowHint(true);
    b_MultiCTe->OnClick = Method(this, &TF_Faturamento::b_MultiCTeClick);
    // The new button starts 4 pixels after b_ordem_entrega: with that one at 200 and 90 wide, it
    // starts at 294. The loop below then moves the selection buttons by its width plus the same
    // gap, 80 + 4 = 84.
    auto* agrupar = Make<TSpeedButton>(this, pnlBotoesFuncoes, QStringLiteral("b_Agrupar"),
                                       {b_ordem_entrega->Left() + b_ordem_entrega->Width() + 4, 3, 80, 26});
    // The selection buttons that followed "&Ordem Entrega" make room for it.
    for (TSpeedButton* b : {SpeedButton2, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        b->SetLeft(b->Left() + agrupar->Width() + 4);
    agrupar->SetCaption(QStringLiteral("&Agrupar"));
    agrupar->SetHint(QStringLiteral("Agrupar romaneios faturados em único romaneio"));
    agrupar->SetShowHint(true);
    agrupar->SetFlat(true);
    agrupar->OnClick = Method(this, &TF_Faturamento::b_AgruparClick);
}

// Looked up by component name because the form has no field for it; null until LigaAcoes has
// created the button.
TSpeedButton* TF_Faturamento::b_Agrupar() const {
    return dynamic_cast<TSpeedButton*>(FindComponent(QStringLiteral("b_Agrupar")));
}
// Null until b_AgruparClick has built the buffer for the first time, and that method takes the
// null as its sign to create it.
TMemTable* TF_Faturamento::Q_AgruparRomaneios() const {
    return dynamic_cast<TMemTable*>(FindComponent(QStringLiteral("Q_AgruparRomaneios")));
}
// Created together with the buffer, so the two are either both there or both null.
TDataSource* TF_Faturamento::DS_AgruparRomaneios() const {
    return dynamic_cast<TDataSource*>(FindComponent(QStringLiteral("DS_AgruparRomaneios")));
}

// Shows the orders of exactly one ticked load list. With none or several ticked, a warning is
// followed by Abort, whose silent exception leaves the handler, so nothing below it runs.
void TF_Faturamento::b_PedidosClick(TObject*) {
    const int marcados = ContaRomaneiosSelecionados();
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um romaneio para exibir os pedidos."), mtWarning, mbOKOnly);
        Abort();
    }
    if (marcados > 1) {
        MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para exibir os pedidos ."), mtWarning,
                   mbOKOnly);
        Abort();
    }
    // The count tells how many rows are ticked but not which one, so the grid is searched again
    // for the key. The tick is compared as text with "1"; an empty cell counts as not ticked.
    Variant romaneio;
    TcxGridDBDataController* dc = cxGrid1DBTableView1->DataController();
    for (int r = 0; r < dc->RecordCount(); ++r)
        if (VarToStr(dc->Values(r, cxGrid1DBTableView1SELECAO_EDOC->Index())) == QLatin1String("1"))
            romaneio = dc->Values(r, Romaneio->Index());
    // A modal form keeps processing messages, so Timer1 would go on firing behind it. The inner
    // block ends the form's life before ReativaTimer is called.
    Timer1->SetEnabled(false);
    {
        std::unique_ptr<TF_Faturamento_Detalhe, TFormFree> detalhe(CreateForm<TF_Faturamento_Detalhe>(this));
        // The parameter takes effect only when the query is opened again, hence close, bind, open,
        // all before the form is shown.
        detalhe->Q_Pedido->Close();
        detalhe->Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio.toDouble());
        detalhe->Q_Pedido->Open();
        detalhe->ShowModal();
    }
    ReativaTimer();
}

// The DISTRIBUICAO_MARCHANT parameter picks the form: "A" and "M" each have their own and return
// at once. Any other value, an empty one included, falls through to TF_Gera_Nota_Saida. Only that
// last path stops Timer1, so only it calls ReativaTimer.
void TF_Faturamento::b_distribuirClick(TObject*) {
    const QString modo = Q_Parametros->FieldByName(QStringLiteral("DISTRIBUICAO_MARCHANT"))->AsString();
    if (modo == QLatin1String("A")) {
        std::unique_ptr<TF_DistribuicaoMarchant, TFormFree> dist(CreateForm<TF_DistribuicaoMarchant>(this));
        dist->ShowModal();
        return;
    }
    if (modo == QLatin1String("M")) {
        std::unique_ptr<TF_DistribuicaoMarchantPeso, TFormFree> dist(CreateForm<TF_DistribuicaoMarchantPeso>(this));
        dist->ShowModal();
        return;
    }
    Timer1->SetEnabled(false);
    {
        std::unique_ptr<TF_Gera_Nota_Saida, TFormFree> gera(CreateForm<TF_Gera_Nota_Saida>(this));
        gera->ShowModal();
    }
    ReativaTimer();
}

// Works on the current row of Q_Romaneio, not on the ticked rows as its neighbours do.
void TF_Faturamento::DistribuirClick(TObject*) {
    // Without a current row there is no key to update, so the click does nothing and leaves the
    // timer running.
    if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
    Timer1->SetEnabled(false);
    auto q = Comando(QStringLiteral(" update /*PRG# 4405*/ KALDO_ven.romaneio \n    set distribuir = 'C' \n"
                                    "  where sequencial_romaneio = :sequencial_romaneio "));
    q->ParamByName(QStringLiteral("sequencial_romaneio"))
        .SetAsFloat(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
    q->ExecSQL();
    // The update is committed only if a transaction is open, and before b_executaClick, so that
    // whatever runs there finds the new value in place.
    TDatabase* db = q->Database();
    if (db->InTransaction()) db->CommitPoint();
    b_executaClick(this);
    ReativaTimer();
}

namespace {

// The ticked load lists in grid order.
std::vector<Variant> Marcados(TcxGridDBTableView* view, TcxGridColumn* selecao, TcxGridColumn* romaneio) {
    // Reads the ticks from the grid view rather than the dataset. The result is empty when nothing
    // is ticked, so callers that use back() must first have made sure of a tick.
    std::vector<Variant> r;
    TcxGridDBDataController* dc = view->DataController();
    for (int i = 0; i < dc->RecordCount(); ++i)
        if (VarToStr(dc->Values(i, selecao->Index())) == QLatin1String("1")) r.push_back(dc->Values(i, romaneio->Index()));
    return r;
}

// Every ticked row must be authorised.
void SoAutorizados(TQuery* q, const std::vector<Variant>& marcados) {
    // Locate moves the dataset's cursor, so the current key is kept and found again on both ways
    // out. A load list counts as authorised when its TIPO_ROMANEIO is "I"; the first one found
    // with another value ends the check.
    const Variant atual = q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value();
    for (const Variant& r : marcados)
        if (q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r) &&
            q->FieldByName(QStringLiteral("TIPO_ROMANEIO"))->AsString() != QLatin1String("I")) {
            // The row must be restored before Abort, because its exception skips the last line of
            // the function.
            q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), atual);
            MessageDlg(QStringLiteral("Para continuar todas as NFes devem estar na situação ") + Aspas("Autorizado") +
                           QLatin1Char('.'),
                       mtWarning, mbOKOnly);
            Abort();
        }
    q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), atual);
}

} // namespace

// Prepares a merge but moves nothing itself. It tests each ticked load list, collects the keys
// under 14 and the rows in a memory table, then opens the form whose button does the merge. A
// failed test aborts before that form exists.
void TF_Faturamento::b_AgruparClick(TObject*) {
    if (ContaRomaneiosSelecionados() == 0) {
        MessageDlg(QStringLiteral("Selecione um romaneio para continuar."), mtWarning, mbOKOnly);
        Abort();
    }
    if (MessageDlg(QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito."),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    // Key 14 is the list the merge statements read. An earlier attempt may have stopped halfway
    // and left numbers there, which would otherwise be merged along with the new ones.
    LimpaClausulaIn(14);
    // The buffer and its data source belong to this form and are reused by later clicks, so they
    // outlive the merge form that displays them.
    if (!Q_AgruparRomaneios()) {
        auto* buffer = Make<TMemTable>(this, QStringLiteral("Q_AgruparRomaneios"));
        Make<TDataSource>(this, QStringLiteral("DS_AgruparRomaneios"))->SetDataSet(buffer);
    }
    TMemTable* buffer = Q_AgruparRomaneios();
    // A reused buffer still has the fields and rows of the last click. It is closed and its
    // definitions cleared before the structure is copied afresh from Q_Romaneio.
    buffer->Close();
    buffer->FieldDefs().Clear();
    buffer->CopyStructure(Q_Romaneio);
    buffer->Open();

    // A field that must hold the same text in all the chosen load lists, with the warning shown
    // when it does not.
    struct Teste {
        const char* campo;
        QString mensagem;
    };
    const QString ser = QStringLiteral("Para continuar todos os romaneios selecionados devem ser da mesma ");
    const QString ter = QStringLiteral("Para continuar todos os romaneios selecionados devem ter ");
    const Teste testes[] = {
        {"DATA_ROMANEIO", ser + Aspas("Data") + QLatin1Char('.')},
        {"DATA_FATURAMENTO", ser + Aspas("Data Faturamento") + QLatin1Char('.')},
        {"PLACA_VEICULO", ter + QStringLiteral("a mesma ") + Aspas("Placa") + QLatin1Char('.')},
        {"CODIGO_VEICULO", ter + QStringLiteral("o mesmo ") + Aspas("Veículo") + QLatin1Char('.')},
        {"SEQUENCIAL_TRANSPORTADORA",
         QStringLiteral("Para continuar todos os romaneios selecionados devem ser a mesma ") + Aspas("Transportadora") +
             QLatin1Char('.')},
        {"CODIGO_MOTORISTA",
         QStringLiteral("Para continuar todos os romaneios selecionados devem o mesmo ") + Aspas("Motorista") +
             QLatin1Char('.')},
    };
    // Holds the first load list's values, in the same order as testes, so one index serves both.
    QStringList referencia;
    bool primeiro = true;
    const QVariant marcador = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value();
    for (const Variant& r : Marcados(cxGrid1DBTableView1, cxGrid1DBTableView1SELECAO_EDOC, Romaneio)) {
        // A ticked key that Q_Romaneio does not hold is left out of the merge. After a successful
        // Locate, the field reads below all refer to this load list.
        if (!Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r)) continue;
        auto texto = [this](const char* c) { return Q_Romaneio->FieldByName(QString::fromLatin1(c))->AsString(); };
        // The first load list found sets the reference and then trivially matches itself. With
        // plates AAA, AAA and BBB, the third one stops the run with the "Placa" message. Values
        // are compared as text, so two empty plates count as equal, and when several fields differ
        // the earliest in testes gives the message.
        if (primeiro) {
            for (const Teste& t : testes) referencia << texto(t.campo);
            primeiro = false;
        }
        for (size_t i = 0; i < std::size(testes); ++i)
            if (texto(testes[i].campo) != referencia[static_cast<int>(i)]) {
                MessageDlg(testes[i].mensagem, mtWarning, mbOKOnly);
                Abort();
            }
        // From here on each load list is judged by itself: it must be authorised, have no MDF-e,
        // belong to no master and not be a master.
        if (texto("TIPO_ROMANEIO") != QLatin1String("I")) {
            MessageDlg(QStringLiteral("Para continuar todos os romaneios selecionados devem estar ") +
                           Aspas("Faturados") + QStringLiteral(" e ") + Aspas("Autorizados") + QLatin1Char('.'),
                       mtWarning, mbOKOnly);
            Abort();
        }
        if (!Q_Romaneio->FieldByName(QStringLiteral("ID_MDFE"))->IsNull()) {
            MessageDlg(QStringLiteral("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."),
                       mtWarning, mbOKOnly);
            Abort();
        }
        if (!Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE"))->IsNull()) {
            MessageDlg(QStringLiteral("Para continuar nenhum romaneio selecionado pode ter ") +
                           Aspas("Romaneio Mestre") + QLatin1Char('.'),
                       mtWarning, mbOKOnly);
            Abort();
        }
        if (texto("RM") == QLatin1String("1")) {
            MessageDlg(QStringLiteral("Para continuar nenhum romaneio selecionado pode ser um ") +
                           Aspas("Romaneio Mestre") + QLatin1Char('.'),
                       mtWarning, mbOKOnly);
            Abort();
        }
        // Reached only after every test on this row, so key 14 and the buffer receive the same
        // load lists.
        InsereClausulaIn(14, Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
        buffer->Append();
        // Fields are matched by name, not position; one without a counterpart in the buffer is
        // passed over.
        for (int i = 0; i < Q_Romaneio->FieldCount(); ++i) {
            TField* origem = Q_Romaneio->Fields()[i];
            if (TField* destino = buffer->FindField(origem->FieldName()))
                destino->SetValue(origem->Value());
        }
        buffer->Post();
    }
    // The loop leaves the cursor on the last load list, so the user's row is found again before
    // the form opens.
    Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), marcador);
    {
        std::unique_ptr<TF_Faturamento_Agrupar_Romaneios, TFormFree> agrupar(
            CreateForm<TF_Faturamento_Agrupar_Romaneios>(this, DS_AgruparRomaneios()));
        agrupar->ShowModal();
    }
    // Runs after a cancelled merge too, since the result of ShowModal is not looked at.
    AtualizaRomaneios(0);
}

// Several load lists may be ticked and all of them must be authorised, yet only one is handed to
// the monitoring form.
void TF_Faturamento::b_MonitoramentoClick(TObject*) {
    if (ContaRomaneiosSelecionados() == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um romaneio para realizar o monitoramento."), mtWarning,
                   mbOKOnly);
        Abort();
    }
    const std::vector<Variant> marcados = Marcados(cxGrid1DBTableView1, cxGrid1DBTableView1SELECAO_EDOC, Romaneio);
    SoAutorizados(Q_Romaneio, marcados);
    // The last ticked row is the one sent.
    const double romaneio = marcados.back().toDouble();
    // Tested after the checks, so their warnings appear even when the button is disabled.
    if (!b_Monitoramento->Enabled()) return;
    {
        std::unique_ptr<TF_IntegracaoMonitoramentoViagens, TFormFree> monitor(
            CreateForm<TF_IntegracaoMonitoramentoViagens>(Application));
        monitor->vCodigoEmpresa = ChaveCombo().toDouble();
        monitor->vSequencialRomaneio = romaneio;
        // The layout only changes the preparation; the form opens for any value. "T" resets the
        // load list's status first, and "X" hides the correction button and shifts the cancel
        // button.
        const QString layout = Q_Parametros->FieldByName(QStringLiteral("LAYOUT_INTEGRACAO"))->AsString();
        if (layout == QLatin1String("T")) {
            // The condition on 'P' leaves any other status untouched, so running it again changes
            // nothing. It is committed before the form opens.
            auto q = Comando(QStringLiteral("update /*PRG# 4405*/ KALDO_ven.romaneio set status_monitoramento = 0 "
                                            "where status_monitoramento = 'P' and sequencial_romaneio = "
                                            ":sequencial_romaneio"));
            q->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
            q->ExecSQL();
            TDatabase* db = q->Database();
            if (db->InTransaction()) db->CommitPoint();
        } else if (layout == QLatin1String("X")) {
            monitor->vForm = QStringLiteral("Faturamento");
            monitor->btnCorrige->SetVisible(false);
            monitor->btnCancela->SetLeft(81);
        }
        monitor->ShowModal();
    }
    b_executa->Click();
}

// Takes exactly one authorised load list and passes its key to the function ExibeMultiCTe
// supplies.
void TF_Faturamento::b_MultiCTeClick(TObject*) {
    const int quantos = ContaRomaneiosSelecionados();
    if (quantos == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um romaneio para realizar a integração Multi CTe."), mtWarning,
                   mbOKOnly);
        Abort();
    }
    if (quantos > 1) {
        MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."),
                   mtWarning, mbOKOnly);
        Abort();
    }
    const std::vector<Variant> marcados = Marcados(cxGrid1DBTableView1, cxGrid1DBTableView1SELECAO_EDOC, Romaneio);
    SoAutorizados(Q_Romaneio, marcados);
    if (!b_MultiCTe->Enabled()) return;
    const double romaneio = marcados.back().toDouble();
    // ExibeMultiCTe yields something callable that may be empty, so it is tested before the call.
    // The exception carries a text, unlike the silent Abort used above.
    if (!ExibeMultiCTe()) throw Exception(QStringLiteral("Multi CTe não disponível nesta versão"));
    ExibeMultiCTe()(this, romaneio);
}

} // namespace kaldo
