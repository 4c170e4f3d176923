// The order detail screen: delivery date, delivery place, return note, the
// client's order number, re-delivery history, freight and commission formats.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
namespace sq = sql_digitacao_pedido_detalhe;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Yields null when the dataset is null or has no such field, so a caller that can meet either case
// must test the result before using it.
TField* Campo(TDataSet* ds, const char* nome) { return ds ? ds->FindField(QString::fromLatin1(nome)) : nullptr; }

// Reads a missing dataset or field as 0, so callers can't tell "absent" from "zero". The tests
// below rely on this: with no FECHADO field, for example, the order counts as open.
double Numero(TDataSet* ds, const char* nome) {
    TField* f = Campo(ds, nome);
    return f ? f->AsFloat() : 0;
}

// A finished search statement carries the order's value as a number literal.
QString Literal(double v) { return QString::number(v, 'f', 0); }

// The search form is created on first use and then shared by later searches. The callers treat a
// null or invalid result as "nothing chosen" and leave the order as it was.
Variant Pesquisa(const QString& sql, int resultado, int campoPadrao) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    return F_PesquisaGlobal5->Open(sql, resultado, campoPadrao, 3, pgWordSearch);
}

} // namespace

// Builds the controls of the delivery and freight tabs and wires their events. The two tabs, the
// data sources, DBNotaDevolucao and b_nota_dev are used here without being created, so they must
// exist before this runs.
void TF_DigitacaoPedidoDetalhe::CriaEntrega() {
    pnlOrdem = Make<TPanel>(this, Tab_LocalEntrega, QStringLiteral("pnlOrdem"), {8, 4, 150, 44});
    pnlOrdem->SetBevelOuter(bvNone);
    pnlOrdem->SetCaption(QString());
    auto* l = Make<TLabel>(this, pnlOrdem, QString(), TBounds{0, 2, 120, 13});
    l->SetCaption(QStringLiteral("Ordem Carregamento"));
    auto* ordem = Make<TDBEdit>(this, pnlOrdem, QStringLiteral("DBEditOrdemCarregamento"), {0, 18, 80, 21});
    ordem->SetDataField(QStringLiteral("ORDEM_CARREGAMENTO"));
    panelPedidoCliente = Make<TPanel>(this, Tab_LocalEntrega, QStringLiteral("panelPedidoCliente"), {164, 4, 430, 44});
    panelPedidoCliente->SetBevelOuter(bvNone);
    panelPedidoCliente->SetCaption(QString());
    l = Make<TLabel>(this, panelPedidoCliente, QString(), TBounds{0, 2, 90, 13});
    l->SetCaption(QStringLiteral("Pedido Cliente"));
    DBEdit12 = Make<TDBEdit>(this, panelPedidoCliente, QStringLiteral("DBEdit12"), {0, 18, 120, 21});
    DBEdit12->SetDataField(QStringLiteral("PEDIDO_CLIENTE"));
    // Keep this limit and the number in the hint below in step.
    DBEdit12->SetMaxLength(15);
    DBEdit12->SetHint(S("Máximo 15 posições"));
    DBEdit12->SetShowHint(true);
    DBEdit12->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit12Exit);
    l = Make<TLabel>(this, panelPedidoCliente, QString(), TBounds{130, 2, 90, 13});
    l->SetCaption(QStringLiteral("Obs. Contrato"));
    DBEditObsCont = Make<TDBEdit>(this, panelPedidoCliente, QStringLiteral("DBEditObsCont"), {130, 18, 290, 21});
    DBEditObsCont->SetDataField(QStringLiteral("OBS_CONT"));
    pnlNumeroReservado = Make<TPanel>(this, Tab_LocalEntrega, QStringLiteral("pnlNumeroReservado"), {600, 4, 240, 44});
    pnlNumeroReservado->SetBevelOuter(bvNone);
    pnlNumeroReservado->SetCaption(QString());
    l = Make<TLabel>(this, pnlNumeroReservado, QString(), TBounds{0, 2, 100, 13});
    l->SetCaption(S("Número Reservado"));
    Make<TDBEdit>(this, pnlNumeroReservado, QStringLiteral("DBEditNumeroReservado"), {0, 18, 100, 21})
        ->SetDataField(QStringLiteral("NUMERO_RESERVADO_NOTA"));
    l = Make<TLabel>(this, pnlNumeroReservado, QString(), TBounds{110, 2, 40, 13});
    l->SetCaption(S("Série"));
    Make<TDBEdit>(this, pnlNumeroReservado, QStringLiteral("DBEditSerieReservado"), {110, 18, 50, 21})
        ->SetDataField(QStringLiteral("SERIE_RESERVADO_NOTA"));

    PgC_LocalEntrega = Make<TPageControl>(this, Tab_LocalEntrega, QStringLiteral("PgC_LocalEntrega"), {4, 52, 840, 150});
    TbS_Local = Make<TTabSheet>(this, QStringLiteral("TbS_Local"));
    TbS_Local->SetPageControl(PgC_LocalEntrega);
    TbS_Local->SetCaption(QStringLiteral("Local"));
    GroupBox6 = Make<TGroupBox>(this, TbS_Local, QStringLiteral("GroupBox6"), {4, 2, 330, 116});
    GroupBox6->SetCaption(S("Endereço Principal"));
    // This array and rotulos are parallel: entry i names the field shown by the member at entry i.
    // Reorder or extend both together, along with the loop's limit of 5.
    const char* linhas[] = {"ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CIDADE_CLIENTE", "CEP_CLIENTE", "UF_CLIENTE"};
    TDBText** rotulos[] = {&lb_endereco_cliente, &lb_bairro_cliente, &lb_cidade_cliente, &lb_cep_cliente, &lb_uf_cliente};
    for (int i = 0; i < 5; ++i) {
        // The component name is the field name in lower case after "lb_", such as lb_cep_cliente.
        // Tops run 18, 37, 56, 75 and 94, so the last line ends at 111, inside the group's height
        // of 116.
        auto* t = Make<TDBText>(this, GroupBox6, QStringLiteral("lb_") + QString::fromLatin1(linhas[i]).toLower(),
                                {8, 18 + i * 19, 314, 17});
        t->SetDataSource(DS_LocalEntrega);
        t->SetDataField(QString::fromLatin1(linhas[i]));
        *rotulos[i] = t;
    }
    check_enderecoprincipal = Make<TCheckBox>(this, TbS_Local, QStringLiteral("check_enderecoprincipal"), {344, 4, 130, 17});
    check_enderecoprincipal->SetCaption(S("Endereço Principal"));
    check_outro = Make<TCheckBox>(this, TbS_Local, QStringLiteral("check_outro"), {480, 4, 70, 17});
    check_outro->SetCaption(QStringLiteral("Outro"));
    check_outro->SetAlignment(taLeftJustify);
    GroupBox1 = Make<TGroupBox>(this, TbS_Local, QStringLiteral("GroupBox1"), {340, 24, 490, 94});
    GroupBox1->SetCaption(QStringLiteral("Local de Entrega"));
    B_Local_Entrega = Make<TSpeedButton>(this, GroupBox1, QStringLiteral("B_Local_Entrega"), {8, 18, 22, 21});
    B_Local_Entrega->SetCaption(QStringLiteral("..."));
    B_Local_Entrega->SetFlat(true);
    DBLookupComboBox2 = Make<TDBLookupComboBox>(this, GroupBox1, QStringLiteral("DBLookupComboBox2"), {34, 18, 446, 21});
    // The same key name is used twice: here it is the order's own field that stores the choice,
    // while the key field below belongs to the list that offers the places.
    DBLookupComboBox2->SetDataField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBLookupComboBox2->SetListSource(DS_LocalEntrega);
    DBLookupComboBox2->SetKeyField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBLookupComboBox2->SetListField(QStringLiteral("ENDERECO_LOCAL_ENTREGA"));
    lb_bairro_local_entrega = Make<TLabel>(this, GroupBox1, QStringLiteral("lb_bairro_local_entrega"), {8, 46, 230, 13});
    lb_cidade_local_entrega = Make<TLabel>(this, GroupBox1, QStringLiteral("lb_cidade_local_entrega"), {244, 46, 236, 13});
    lb_cep_local_entrega = Make<TLabel>(this, GroupBox1, QStringLiteral("lb_cep_local_entrega"), {8, 66, 230, 13});
    lb_uf_local_entrega = Make<TLabel>(this, GroupBox1, QStringLiteral("lb_uf_local_entrega"), {244, 66, 236, 13});
    for (TLabel* r : {lb_bairro_local_entrega, lb_cidade_local_entrega, lb_cep_local_entrega, lb_uf_local_entrega})
        r->SetCaption(QString());
    // Events are attached after the whole group is built, because each check box handler also
    // changes the other check box, the combo and the labels.
    check_enderecoprincipal->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick);
    check_outro->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::check_outroClick);
    DBLookupComboBox2->OnCloseUp = Method(this, &TF_DigitacaoPedidoDetalhe::DBLookupComboBox2CloseUp);
    DBLookupComboBox2->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit);
    B_Local_Entrega->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick);

    TbS_HistoricoReentrega = Make<TTabSheet>(this, QStringLiteral("TbS_HistoricoReentrega"));
    TbS_HistoricoReentrega->SetPageControl(PgC_LocalEntrega);
    TbS_HistoricoReentrega->SetCaption(S("Histórico Reentrega"));
    cxGrid_HistoricoReentrega = new TcxGrid(this);
    cxGrid_HistoricoReentrega->SetName(QStringLiteral("cxGrid_HistoricoReentrega"));
    cxGrid_HistoricoReentrega->SetParent(TbS_HistoricoReentrega);
    cxGrid_HistoricoReentrega->SetAlign(alClient);
    View_HistoricoReentrega = cxGrid_HistoricoReentrega->CreateView<TcxGridDBTableView>(QStringLiteral("View_HistoricoReentrega"));
    View_HistoricoReentrega->DataController()->SetDataSource(DS_HistoricoReentrega);
    View_HistoricoReentrega->OptionsView()->SetGroupByBox(false);
    // The history is for viewing only; the grid offers no editing.
    View_HistoricoReentrega->OptionsData()->SetEditing(false);
    // One row per grid column: field, caption and width. The order of the rows is the order of the
    // columns on screen.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"ROMANEIO", "Romaneio", 70},
                   {"ID_BOLETIM_OCORRENCIA_DEV", "Boletim Ocorrência", 110},
                   {"MOTIVO_OCORRENCIA", "Motivo", 180},
                   {"OBSERVACAO", "Observação", 240},
                   {"USUARIO", "Usuário", 90},
                   {"DATA", "Data", 110}};
    for (const auto& c : colunas) {
        // The column name joins the view name and the field, giving for instance
        // View_HistoricoReentregaROMANEIO, so a field may appear only once in the table above.
        TcxGridColumn* col = View_HistoricoReentrega->CreateColumn(QStringLiteral("View_HistoricoReentrega") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(S(c.titulo));
        col->SetWidth(c.largura);
    }

    lblValorFrete = Make<TLabel>(this, TabFretes, QStringLiteral("lblValorFrete"), {8, 8, 90, 13});
    lblValorFrete->SetCaption(QStringLiteral("Valor do Frete "));
    edtValorFrete = Make<TDBEdit>(this, TabFretes, QStringLiteral("edtValorFrete"), {8, 24, 100, 21});
    edtValorFrete->SetDataField(QStringLiteral("VALOR_FRETE"));
    auto* lm = Make<TLabel>(this, TabFretes, QString(), TBounds{120, 8, 100, 13});
    lm->SetCaption(QStringLiteral("Modalidade Frete"));
    dblkModalidadeFrete = Make<TDBLookupComboBox>(this, TabFretes, QStringLiteral("dblkModalidadeFrete"), {120, 24, 400, 21});
    dblkModalidadeFrete->SetDataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->SetListSource(DS_ModalidadePadrao);
    dblkModalidadeFrete->SetKeyField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->SetListField(QStringLiteral("DESC_MODALIDADE"));
    dblkModalidadeFrete->OnCloseUp = Method(this, &TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp);
    chkCobrarFrete = Make<TDBCheckBox>(this, TabFretes, QStringLiteral("chkCobrarFrete"), {8, 54, 160, 17});
    chkCobrarFrete->SetCaption(QStringLiteral("Cobrar Frete do Cliente"));
    chkCobrarFrete->SetAlignment(taLeftJustify);
    chkCobrarFrete->SetDataField(QStringLiteral("COBRAR_FRETE_VENDA"));
    // The freight handlers compare COBRAR_FRETE_VENDA with the number 1, so the checked and
    // unchecked values must stay 1 and 0.
    chkCobrarFrete->SetValueChecked(QStringLiteral("1"));
    chkCobrarFrete->SetValueUnchecked(QStringLiteral("0"));
    // This handler ignores its sender and works from the order's fields, which is why other
    // methods can also call it directly after they change those fields.
    chkCobrarFrete->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange);

    DBNotaDevolucao->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoKeyDown);
    DBNotaDevolucao->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit);
    b_nota_dev->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::b_nota_devClick);
}

// Handlers call this after they settle one part of the header; it acts once the last part is in
// place. It works only on an order being inserted, and stays quiet while the kCarregandoCliente
// bit is set in saindo_, so filling in a client can't trigger it halfway.
void TF_DigitacaoPedidoDetalhe::CabecalhoCompleto() {
    if (!MainTable || MainTable->State() != dsInsert || (saindo_ & kCarregandoCliente)) return;
    // All nine flags must be true. A handler that settles a part has to set its flag before
    // calling this method, or the call has no effect.
    if (Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK && CondicaoPagamento_OK &&
        EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK) {
        // Click runs the button's own handler, as if the user had pressed it. A hidden button is
        // passed over.
        if (B_Adiciona->Visible()) B_Adiciona->Click();
        if (Origem() == QStringLiteral("BO")) {
            gbAdicionaItensBO->SetVisible(true);
            IncluirProdutodoBoletimOcorrncia1->SetVisible(true);
            IncluirProdutoComposio1->SetVisible(true);
            // Only the exact text "Faturado" closes the order to new items; any other text,
            // including an empty one, leaves both buttons enabled.
            const bool aberto = MainTable->FieldByName(QStringLiteral("SITUACAO_PED"))->AsString() != QStringLiteral("Faturado");
            b_Composicao->SetEnabled(aberto);
            B_AdicionaItens->SetEnabled(aberto);
        }
    }
}

// 1. Delivery date.
void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega() {
    // The check box decides whether the order has a delivery date at all. When it is off, the date
    // box is disabled and greyed and the stored date is removed, so no hidden date stays on the
    // order.
    const bool marcado = CheckBox1->Checked();
    AdrockDBDateTimeEdit1->SetEnabled(marcado);
    if (marcado) {
        AdrockDBDateTimeEdit1->SetColor(clWindow);
        return;
    }
    // A field can be written only while the record is in edit or insert state. On an order that is
    // merely being viewed, just the look of the box changes and the date stays.
    if (PedidoEditando())
        if (TField* f = Campo(MainTable, "DATA_ENTREGA")) f->Clear();
    AdrockDBDateTimeEdit1->SetColor(clMenu);
}

// Covers the case where the date box gets the focus although its check box is off: it is disabled
// again and the date is cleared, under the same edit-state condition as in HabilitaDataEntrega.
void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Enter(TObject*) {
    if (CheckBox1->Checked()) return;
    AdrockDBDateTimeEdit1->SetEnabled(false);
    if (PedidoEditando())
        if (TField* f = Campo(MainTable, "DATA_ENTREGA")) f->Clear();
}

// The order of steps matters at the end: DataEntrega_OK is worked out from the field first,
// because CabecalhoCompleto reads it. An empty date sets the flag back to false, so a date that
// was entered and then removed holds up the header again.
void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Exit(TObject*) {
    AtualizaCreditoCliente();
    TField* f = Campo(MainTable, "DATA_ENTREGA");
    DataEntrega_OK = f && !f->IsNull();
    CabecalhoCompleto();
}

// On an order that has a SEQUENCIAL_PEDIDO_ORIGEM, a changed date is saved at once, provided
// B_FecharPedido is disabled. The RegistroAlterado test keeps an event without a real change in
// the record from causing a save.
void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1PropertiesChange(TObject*) {
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    TField* origem = Campo(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM");
    if (!origem || origem->IsNull() || B_FecharPedido->Enabled() || !RegistroAlterado(MainTable)) return;
    Grava();
    // Makes sure the record is in edit state after the save, so the user can go on working in it.
    MainTable->Edit();
}

// 2. Delivery place.
void TF_DigitacaoPedidoDetalhe::AbreLocalEntrega(const Variant& local, int localEntrega) {
    // The query is closed and reopened because new parameter values take effect only on opening.
    // Callers pass 0 in localEntrega for the main address and 1 for another place. With no client
    // on the order, the client parameter is 0.
    Q_LocalEntrega->Close();
    Q_LocalEntrega->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Numero(MainTable, "CODIGO_CLIENTE"));
    Q_LocalEntrega->ParamByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).SetValue(local);
    Q_LocalEntrega->ParamByName(QStringLiteral("LOCAL_ENTREGA")).SetAsInteger(localEntrega);
    Q_LocalEntrega->Open();
}

// With limpa true the four labels are blanked. Otherwise they show the current row of
// Q_LocalEntrega, so the caller must have opened the query and moved to the wanted row first. A
// field missing from the query leaves its label blank.
void TF_DigitacaoPedidoDetalhe::RotulosLocal(bool limpa) {
    const struct {
        TLabel* rotulo;
        const char* campo;
    } r[] = {{lb_bairro_local_entrega, "BAIRRO_LOCAL_ENTREGA"},
             {lb_cidade_local_entrega, "CIDADE_LOCAL_ENTREGA"},
             {lb_cep_local_entrega, "CEP_LOCAL_ENTREGA"},
             {lb_uf_local_entrega, "UF_LOCAL_ENTREGA"}};
    for (const auto& x : r) {
        TField* f = limpa ? nullptr : Campo(Q_LocalEntrega, x.campo);
        x.rotulo->SetCaption(f ? f->AsString() : QString());
    }
}

// The two check boxes exclude each other, and changing one from code runs the other's handler.
// Ticking this one while check_outro is ticked first runs check_outroClick, which disables the
// combo and opens the query with 0; then this method carries on and opens it again with 0. The
// chain ends there because setting a check box to the value it already has raises no click.
void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(TObject*) {
    // While ajustandoLocal_ is set, a change to the check boxes has no side effects: no query is
    // opened and no choice is cleared. check_outroClick follows the same rule.
    if (ajustandoLocal_) return;
    int local = 0;
    if (check_enderecoprincipal->Checked()) {
        check_outro->SetChecked(false);   // runs its handler
        check_outro->SetEnabled(false);
        B_Local_Entrega->SetEnabled(false);
        RotulosLocal(true);
        DBLookupComboBox2->SetKeyValue(Variant());
    } else {
        check_outro->SetEnabled(true);
        // Runs check_outroClick, which enables the combo and disables this check box. From then on
        // the way back to the main address is to untick check_outro.
        check_outro->SetChecked(true);
        B_Local_Entrega->SetEnabled(true);
        local = 1;
    }
    AbreLocalEntrega(Variant(0), local);
    // The labels are filled only if the query has rows and a place is selected in the combo;
    // without a selection the current row would show an address nobody chose.
    RotulosLocal(Q_LocalEntrega->IsEmpty() || VarIsNull(DBLookupComboBox2->KeyValue()));
}

// Mirror of check_enderecoprincipalClick, and the only one of the two that switches the combo
// itself. Unticking ends with the main address ticked, this check box disabled, and combo and
// search button off.
void TF_DigitacaoPedidoDetalhe::check_outroClick(TObject*) {
    if (ajustandoLocal_) return;
    int local = 1;
    if (check_outro->Checked()) {
        DBLookupComboBox2->SetEnabled(true);
        check_enderecoprincipal->SetChecked(false);
        check_enderecoprincipal->SetEnabled(false);
    } else {
        DBLookupComboBox2->SetEnabled(false);
        check_enderecoprincipal->SetEnabled(true);
        // Runs check_enderecoprincipalClick, which disables this check box again and clears the
        // choice. The check box must already be unticked at this point, as it is here, or the two
        // handlers would keep toggling each other.
        check_enderecoprincipal->SetChecked(true);
        local = 0;
        RotulosLocal(true);
        DBLookupComboBox2->SetKeyValue(Variant());
    }
    AbreLocalEntrega(Variant(0), local);
    RotulosLocal(Q_LocalEntrega->IsEmpty() || VarIsNull(DBLookupComboBox2->KeyValue()));
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2CloseUp(TObject*) {
    const Variant chave = DBLookupComboBox2->KeyValue();
    if (VarIsNull(chave) || !chave.isValid()) {
        RotulosLocal(true);
        return;
    }
    // Moves the query to the chosen row, since RotulosLocal reads the current row and knows
    // nothing of the combo's key.
    Q_LocalEntrega->Locate(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), chave);
    RotulosLocal(false);
}

// Repeats the close-up step so that a key changed without opening the list, by keyboard or from
// code, also reaches the labels.
void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit(TObject* Sender) { DBLookupComboBox2CloseUp(Sender); }

// Lets the user pick a delivery place from a search limited to the order's client. A missing, null
// or zero client stops it, because the search statement needs a client code.
void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick(TObject*) {
    TField* cliente = Campo(MainTable, "CODIGO_CLIENTE");
    if (!cliente || cliente->IsNull() || cliente->AsFloat() == 0) {
        MessageDlg(S("É necessário informar o Cliente!"), mtWarning, mbOKOnly);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        else if (Panel_AgenteCliente->CanFocus()) Panel_AgenteCliente->SetFocus();
        // Abort raises the silent exception, so nothing below runs and no second message appears.
        Abort();
    }
    if (DBLookupComboBox2->CanFocus()) DBLookupComboBox2->SetFocus();
    QString sql = S(sq::kPesquisaLocalEntrega);
    // The value goes into the statement as text, since the search form receives finished SQL.
    // Literal writes 1234567 in full, where the default number format would give 1.23457e+06. The
    // replacement hits every occurrence, so no other placeholder in the statement may begin with
    // the same name.
    sql.replace(QStringLiteral(":CODIGO_CLIENTE"), Literal(cliente->AsFloat()));
    const Variant v = Pesquisa(sql, 1, 2);
    if (VarIsNull(v) || !v.isValid()) return;
    // The order may be only on view here; it has to be in edit state before the chosen place can
    // be stored.
    if (!PedidoEditando()) MainTable->Edit();
    Campo(MainTable, "SEQUENCIAL_LOCAL_ENTREGA")->SetValue(v);
    const bool semLocal = Campo(MainTable, "SEQUENCIAL_LOCAL_ENTREGA")->IsNull();
    // The sequence is needed: the query is opened for the chosen place, then the combo gets its
    // key, and last the exit handler uses that key to find the row and fill the labels.
    AbreLocalEntrega(v, semLocal ? 0 : 1);
    DBLookupComboBox2->SetKeyValue(v);
    DBLookupComboBox2Exit(DBLookupComboBox2);
}

// 3. Return note.
void TF_DigitacaoPedidoDetalhe::b_nota_devClick(TObject*) {
    if (DBNotaDevolucao->CanFocus()) DBNotaDevolucao->SetFocus();
    QString sql = S(sq::kPesquisaNotaDevolucao);
    // Limits the search to the order's company. The client is not part of this replacement;
    // DBNotaDevolucaoExit checks it once a note is chosen.
    sql.replace(QStringLiteral(":CODIGO_EMPRESA"), Literal(Numero(MainTable, "CODIGO_EMPRESA")));
    const Variant v = Pesquisa(sql, 1, 4);
    if (VarIsNull(v) || !v.isValid()) return;
    if (!PedidoEditando()) MainTable->Edit();
    Campo(MainTable, "NOTA_DEVOLUCAO")->SetValue(v);
    // The number was written by code, so the exit handler is called directly to check the note and
    // fill in its description.
    DBNotaDevolucaoExit(DBNotaDevolucao);
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoKeyDown(TObject*, Word& Key, TShiftState) {
    // F3 does the same as the search button, and does nothing while that button is disabled.
    if (Key == VK_F3 && b_nota_dev->Enabled()) b_nota_dev->Click();
}

// Checks the note against the database together with the order's client. It runs when the user
// leaves the field and after a search. With no note, a zero, or an order not being edited it
// returns early and leaves NotaDevolucao_Ok as it was.
void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit(TObject*) {
    TField* nota = Campo(MainTable, "NOTA_DEVOLUCAO");
    if (!nota || nota->AsFloat() == 0 || !PedidoEditando()) return;
    // The query has no owner and lives on the stack, so it is released on every way out, including
    // the exception raised by Abort.
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sq::kNotaDevolucao));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota->AsFloat());
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Numero(MainTable, "CODIGO_CLIENTE"));
    q.Open();
    if (q.IsEmpty()) {
        // The flag is lowered before the message and Abort, because no later line is reached.
        // While it is false, CabecalhoCompleto won't go ahead.
        NotaDevolucao_Ok = false;
        MessageDlg(S("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por "
                     "favor Verifique!"),
                   mtError, mbOKOnly);
        Abort();
    }
    // Note 123 of series 1 is stored as "Nota: 123 Série: 1". This field and NRO_NOTA_DEV are
    // filled only where the dataset has them.
    if (TField* f = Campo(MainTable, "DESC_ENTRADA_DEV"))
        f->SetAsString(QStringLiteral("Nota: ") + q.FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsString() +
                       S(" Série: ") + q.FieldByName(QStringLiteral("SERIE"))->AsString());
    if (TField* f = Campo(MainTable, "NRO_NOTA_DEV")) f->SetValue(q.FieldByName(QStringLiteral("NOTA_ENTRADA"))->Value());
    // Must come before the call below, which reads this flag.
    NotaDevolucao_Ok = true;
    CabecalhoCompleto();
}

// 4. The client's order number of a derived order is written at once.
void TF_DigitacaoPedidoDetalhe::DBEdit12Exit(TObject*) {
    // PermiteEditarPedidoCliente decides which orders take this path; for the others the number
    // stays in the record like any other field.
    if (!PermiteEditarPedidoCliente()) return;
    TField* f = Campo(MainTable, "PEDIDO_CLIENTE");
    // A null number is not written, so emptying the box leaves the value in the database untouched
    // by this statement.
    if (!f || f->IsNull()) return;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sq::kAtualizaPedidoCliente));
    // Text: the column holds "S/N" by default.
    q.ParamByName(QStringLiteral("PEDIDO_CLIENTE")).SetAsString(f->AsString());
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
    // The update goes straight to the row with this SEQUENCIAL_PEDIDO and doesn't depend on
    // MainTable being posted.
    q.ExecSQL();
}

// Binds the order's key just before each opening, so whoever opens the history needs only to call
// Open and gets the current order. An order without a key gives 0.
void TF_DigitacaoPedidoDetalhe::Q_HistoricoReentregaBeforeOpen(TDataSet*) {
    Q_HistoricoReentrega->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
}

// 5. Freight.
void TF_DigitacaoPedidoDetalhe::CarregaModalidadeFretePadrao() {
    // The list is reloaded for the order's company and client whatever the order's state, since
    // the freight combo draws its choices from it. Only an order being inserted also receives the
    // default values; an existing one keeps its own.
    Q_ModalidadePadrao->Close();
    Q_ModalidadePadrao->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(MainTable, "CODIGO_EMPRESA"));
    Q_ModalidadePadrao->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Numero(MainTable, "CODIGO_CLIENTE"));
    Q_ModalidadePadrao->Open();
    if (!MainTable || MainTable->State() != dsInsert || Q_ModalidadePadrao->IsEmpty()) return;
    // The first row supplies the defaults, so the sort order of the query decides which one wins
    // when there are several.
    Q_ModalidadePadrao->First();
    const Variant codigo = Q_ModalidadePadrao->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->Value();
    const bool cobrar = Q_ModalidadePadrao->FieldByName(QStringLiteral("COBRAR_FRETE_VENDA"))->AsInteger() == 1;
    dblkModalidadeFrete->SetKeyValue(codigo);
    // The field has to be set before the call below, because that handler reads the modality from
    // the order and not from the combo.
    if (TField* f = Campo(MainTable, "CODIGO_MODALIDADE_FRETE")) f->SetValue(codigo);
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    if (!chkCobrarFrete->Enabled() && chkCobrarFrete->ReadOnly()) return;
    if (TField* f = Campo(MainTable, "COBRAR_FRETE_VENDA")) f->SetAsInteger(cobrar ? 1 : 0);
    // The charge flag was just written by code, so the freight value box is brought in line by a
    // direct call.
    cxDBCheckBox1PropertiesChange(chkCobrarFrete);
}

// Decides from the modality whether freight may be charged to the client. With 0 (none set) or 3
// the check box is available on an open order; any other value switches charging off. Modality 1
// on an order with the flag at 1, for instance, sets the flag to 0, disables the check box and,
// through the last call, resets the freight value to 0.
void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(TObject*) {
    const double modalidade = Numero(MainTable, "CODIGO_MODALIDADE_FRETE");
    if (modalidade != 0 && modalidade != 3) {
        // Writes only when the flag isn't already 0, so an unchanged order is not marked as
        // modified.
        if (TField* f = Campo(MainTable, "COBRAR_FRETE_VENDA"); f && PedidoEditando() && f->AsInteger() != 0) f->SetAsInteger(0);
        chkCobrarFrete->SetEnabled(false);
    } else if (Numero(MainTable, "FECHADO") == 0) {
        chkCobrarFrete->SetEnabled(true);
    }
    // Called on every path, because the flag may have changed above and the value box depends on
    // it.
    cxDBCheckBox1PropertiesChange(chkCobrarFrete);
}

// Locks or opens the freight value according to the stored flag. Only the value 1 opens it, and
// only while FECHADO is 0; on a closed order with the flag at 1 the box is left as it stands.
void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange(TObject*) {
    if (Numero(MainTable, "COBRAR_FRETE_VENDA") != 1) {
        edtValorFrete->SetReadOnly(true);
        edtValorFrete->SetColor(clBtnFace);
        // Freight that isn't charged must not stay on the order: a value of 150 becomes 0 here. A
        // value above 0 also proves that the field exists, so Campo needs no test.
        if (PedidoEditando() && Numero(MainTable, "VALOR_FRETE") > 0) Campo(MainTable, "VALOR_FRETE")->SetAsFloat(0);
    } else if (Numero(MainTable, "FECHADO") == 0) {
        edtValorFrete->SetReadOnly(false);
        edtValorFrete->SetColor(clWindow);
    }
}

void TF_DigitacaoPedidoDetalhe::Q_ItemComissaoAfterOpen(TDataSet*) {
    // The cast gives null both for a missing field and for one that isn't numeric, and such a
    // field is skipped. The format keeps two decimals and groups thousands: 1234.5 shows as
    // 1,234.50, with the separators of the locale.
    for (const char* c : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_ItemComissao->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral("###,###0.00"));
}

} // namespace kaldo
