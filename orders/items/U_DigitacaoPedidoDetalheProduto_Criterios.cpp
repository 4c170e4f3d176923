// The item's shipping criteria (" FIFO / FEFO " on "Critério Expedição"): the
// criteria rows with their dialog, the production/validity choice and the
// limit of the criteria to the item's units.
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto_Campos.h"

#include "core/U_KALDO_Consultas.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

using campos_item::S;
using campos_item::F;
using campos_item::N;
using campos_item::Editando;


// COALESCE turns a null AUTOMATICO into 0, so the AUTOMATICO == 1 tests in B_AlteraClick and
// B_ExcluiClick match just the rows explicitly marked 1. Columns added here are not stored unless
// kInsereCriterio and kAlteraCriterio also list them.
constexpr const char* kCriterioExpedicao = R"(SELECT C.ID_CRITERIO_EXPEDICAO, C.SEQUENCIAL_ITEM_PEDIDO, C.DATA_INICIAL, C.DATA_FINAL,
       C.QUANTIDADE, C.USUARIO_CRIACAO, COALESCE(C.AUTOMATICO, 0) AUTOMATICO, C.NUMERO_LOTE, C.CRITERIO
  FROM KALDO_VEN.CRITERIO_EXPEDICAO C
 WHERE C.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY C.ID_CRITERIO_EXPEDICAO)";

// AUTOMATICO is not among the written columns, so the 0 that OnNewRecord gives it lives in the
// data set and never reaches the table through this statement.
constexpr const char* kInsereCriterio = R"(INSERT INTO KALDO_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO,
  DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO, NUMERO_LOTE, CRITERIO)
VALUES (:ID_CRITERIO_EXPEDICAO, :SEQUENCIAL_ITEM_PEDIDO, :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO,
  :NUMERO_LOTE, :CRITERIO))";

// TUpdateSQL fills the OLD_ parameter with the key as it was read and the plain one with the
// current value, so the row is still found if the key itself is edited.
constexpr const char* kAlteraCriterio = R"(UPDATE KALDO_VEN.CRITERIO_EXPEDICAO
   SET ID_CRITERIO_EXPEDICAO = :ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO,
       DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL, QUANTIDADE = :QUANTIDADE, USUARIO_CRIACAO = :USUARIO_CRIACAO,
       NUMERO_LOTE = :NUMERO_LOTE, CRITERIO = :CRITERIO
 WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO)";

constexpr const char* kExcluiCriterio = R"(DELETE FROM KALDO_VEN.CRITERIO_EXPEDICAO
 WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO)";

// An aggregate without GROUP BY returns exactly one row, and COALESCE makes it 0 for an item with
// no criteria, so the caller needs no empty check.
constexpr const char* kSomaCriterios = R"(SELECT COALESCE(sum(C.QUANTIDADE), 0) QUANTIDADE
  FROM KALDO_VEN.CRITERIO_EXPEDICAO C
 WHERE C.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";

// The stored item's units, through the product's composition when it has one.
constexpr const char* kPeso = R"(SELECT CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN
              COALESCE((SELECT sum(I.QUANTIDADE * C.QUANTIDADE) FROM KALDO_VEN.COMPOSICAO C
                         WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), I.QUANTIDADE)
            ELSE 0 END QUANTIDADE
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";


TButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, const TBounds& r) {
    auto* b = Make<TButton>(dono, pai, QString::fromLatin1(nome), r);
    b->SetCaption(S(texto));
    return b;
}

// Creates the criterion dialog for one action and releases it after.
struct DialogoCriterio {
    // Owns the dialog; it is freed when this object goes out of scope, also when an exception such
    // as the one from Abort leaves the click handler.
    std::unique_ptr<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> d;
    DialogoCriterio(TF_DigitacaoPedidoDetalheProduto* dono, bool porData)
        : d(new TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(dono, dono->DS_CriterioExpedicao, porData)) {
        // Q_CriterioExpedicaoBeforePost reads the date edits through this global, so it has to
        // point at the dialog for as long as a post can come from it.
        F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = d.get();
    }
    // The destructor body runs before the unique_ptr member is destroyed, so the global is already
    // null when the dialog goes away and no event can follow a dangling pointer.
    ~DialogoCriterio() { F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = nullptr; }
};

} // namespace

// The order matters: CriaDialogoExportacao hands the dialog DS_ItemPedidoExportacao, which exists
// only after MontaExportacao has run.
void TF_DigitacaoPedidoDetalheProduto::MontaCriteriosExportacao() {
    MontaCriterios();
    MontaExportacao();
    CriaDialogoExportacao();
}

// Builds the query, its update statements and the controls once; no rows are loaded here.
// AbreCriterios binds the item key and opens the query later, so everything in this method has to
// work with a closed data set.
void TF_DigitacaoPedidoDetalheProduto::MontaCriterios() {
    Q_CriterioExpedicao = Make<TQuery>(this, QStringLiteral("Q_CriterioExpedicao"));
    Q_CriterioExpedicao->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_CriterioExpedicao->SQL().SetText(S(kCriterioExpedicao));
    // With cached updates a Post or Delete changes only the rows in memory; Upd_CriterioExpedicao
    // supplies the SQL that writes them once the updates are applied. Closing the query before
    // that drops them.
    Q_CriterioExpedicao->SetCachedUpdates(true);
    Upd_CriterioExpedicao = Make<TUpdateSQL>(this, QStringLiteral("Upd_CriterioExpedicao"));
    Upd_CriterioExpedicao->InsertSQL().SetText(S(kInsereCriterio));
    Upd_CriterioExpedicao->ModifySQL().SetText(S(kAlteraCriterio));
    Upd_CriterioExpedicao->DeleteSQL().SetText(S(kExcluiCriterio));
    Q_CriterioExpedicao->SetUpdateObject(Upd_CriterioExpedicao);
    Q_CriterioExpedicao->BeforePost = Method(this, &TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoBeforePost);
    Q_CriterioExpedicao->OnNewRecord = Method(this, &TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoNewRecord);
    // The first criterion locks the production/validity choice and the removal of the last one
    // frees it again, so both events recompute the radio buttons.
    Q_CriterioExpedicao->AfterPost = [this](TDataSet*) { AjustaCriterioFIFO(); };
    Q_CriterioExpedicao->AfterDelete = [this](TDataSet*) { AjustaCriterioFIFO(); };
    DS_CriterioExpedicao = Make<TDataSource>(this, QStringLiteral("DS_CriterioExpedicao"));
    DS_CriterioExpedicao->SetDataSet(Q_CriterioExpedicao);
    Q_Peso = Make<TQuery>(this, QStringLiteral("Q_Peso"));
    Q_Peso->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Peso->SQL().SetText(S(kPeso));

    gbFIFOFEFO = Make<TGroupBox>(this, TabSheet2, QStringLiteral("gbFIFOFEFO"), {8, 68, 736, 190});
    gbFIFOFEFO->SetCaption(QStringLiteral(" FIFO / FEFO "));
    pnlCriterio = Make<TPanel>(this, gbFIFOFEFO, QStringLiteral("pnlCriterio"), {10, 20, 150, 70});
    pnlCriterio->SetCaption(QString());
    auto* titulo = Make<TLabel>(this, pnlCriterio, QString(), {8, 4, 100, 13});
    titulo->SetCaption(S("Critério"));
    RBDataProducao = Make<TRadioButton>(this, pnlCriterio, QStringLiteral("RBDataProducao"), {8, 22, 136, 17});
    RBDataProducao->SetCaption(S("Data de Produção"));
    // Production date is the starting choice, which makes a first criterion a "P" row unless the
    // user picks validity before including it.
    RBDataProducao->SetChecked(true);
    RbDataValidade = Make<TRadioButton>(this, pnlCriterio, QStringLiteral("RbDataValidade"), {8, 44, 136, 17});
    RbDataValidade->SetCaption(S("Data de Validade"));
    DBGrid1 = Make<TDBGrid>(this, gbFIFOFEFO, QStringLiteral("DBGrid1"), {170, 20, 410, 160});
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DS_CriterioExpedicao);
    // AjustaColunasCriterio addresses these columns by position: 0 and 1 are the dates, 2 is the
    // quantity. Reordering or inserting a column here means changing the indexes there.
    for (auto [campo, texto, largura] : {std::tuple{"DATA_INICIAL", "Data Inicial", 120}, {"DATA_FINAL", "Data Final", 120},
                                         {"QUANTIDADE", "Quantidade", 120}}) {
        TColumn* c = DBGrid1->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(S(texto));
        c->SetWidth(largura);
    }
    B_Adiciona = Botao(this, gbFIFOFEFO, "B_Adiciona", "Inclui Itens Pedido", {590, 20, 136, 25});
    B_Altera = Botao(this, gbFIFOFEFO, "B_Altera", "Altera Itens Pedido", {590, 50, 136, 25});
    B_Exclui = Botao(this, gbFIFOFEFO, "B_Exclui", "Exclui Itens Pedido", {590, 80, 136, 25});
    B_Adiciona->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::B_AdicionaClick);
    B_Altera->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::B_ExcluiClick);
    // A double click goes through the button rather than the handler, so it follows whatever the
    // button's own Click does, including its disabled state for an expedited item.
    DBGrid1->OnDblClick = [this](TObject*) { B_Altera->Click(); };
    RBDataProducao->OnClick = [this](TObject*) { AjustaColunasCriterio(); };
    RbDataValidade->OnClick = [this](TObject*) { AjustaColunasCriterio(); };
    // Has to come after the columns are added, since it reads Items(0) to Items(2).
    AjustaColunasCriterio();

    // The handler already on the page control is kept and called first, so this one adds to it
    // instead of replacing it. The lambda holds a copy of it, because OnChange itself is
    // overwritten on the next statement.
    TNotifyEvent muda = PageControl1->OnChange;
    PageControl1->OnChange = [this, muda](TObject* s) {
        if (muda) muda(s);
        AtualizaQuantidadeExportacao();
    };
}

// Brings both tabs in line with the current item: button states first, then the criteria rows,
// then the radio buttons that depend on those rows, and last the export tab.
void TF_DigitacaoPedidoDetalheProduto::AbreCriteriosExportacao() {
    // An expedited item keeps its criteria; a closed or derived order its notes.
    const bool expedido = N(MainTable, "EXPEDIDO") > 0;
    for (TButton* b : {B_Adiciona, B_Altera, B_Exclui}) b->SetEnabled(!expedido);
    TDataSet* pedido = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr;
    // Disabling the panel blocks its three buttons together. FECHADO 0 with
    // SEQUENCIAL_PEDIDO_ORIGEM 0 leaves them usable; FECHADO 1, or an origin such as 25, does not.
    pnlBotoesExportacao->SetEnabled(N(pedido, "FECHADO") != 1 && N(pedido, "SEQUENCIAL_PEDIDO_ORIGEM") <= 0);
    AbreCriterios();
    // Clears the edit flag left by an earlier B_AlteraClick; otherwise the limit check would
    // subtract peso_anterior from another item's total.
    situacao_alteracao = 0;
    AjustaCriterioFIFO();
    AjustaExportacao();
}

// A parameter change takes effect only on a new Open, hence the close first. Rows posted but not
// yet applied are lost here, so call it only before an action or after its changes have been
// applied.
void TF_DigitacaoPedidoDetalheProduto::AbreCriterios() {
    Q_CriterioExpedicao->Close();
    Q_CriterioExpedicao->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(MainTable, "SEQUENCIAL_ITEM_PEDIDO"));
    Q_CriterioExpedicao->Open();
}

// Makes the radio buttons follow the stored rows. With no rows the user may choose freely; with
// rows the choice is locked, so later criteria of the item take the same CRITERIO as the current
// one.
void TF_DigitacaoPedidoDetalheProduto::AjustaCriterioFIFO() {
    if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) {
        RBDataProducao->SetEnabled(true);
        RbDataValidade->SetEnabled(true);
    } else {
        RBDataProducao->SetEnabled(false);
        RbDataValidade->SetEnabled(false);
        const QString criterio = F(Q_CriterioExpedicao, "CRITERIO")->AsString();
        if (criterio == QStringLiteral("P")) {
            RBDataProducao->SetChecked(true);
        } else if (criterio == QStringLiteral("V")) {
            RbDataValidade->SetChecked(true);
        } else {
            // Any other value, such as the "L" written by Q_CriterioExpedicaoBeforePost, leaves
            // both buttons unchecked, and that state is what the rest of the form reads as "not by
            // date".
            RBDataProducao->SetChecked(false);
            RbDataValidade->SetChecked(false);
        }
    }
    AjustaColunasCriterio();
}

// Shows either the two date columns or the quantity column. With "P" or "V" the grid has dates and
// no quantity; with neither button checked it has the quantity alone.
void TF_DigitacaoPedidoDetalheProduto::AjustaColunasCriterio() {
    const bool porData = RBDataProducao->Checked() || RbDataValidade->Checked();
    TDBGridColumns* c = DBGrid1->Columns();
    c->Items(0)->SetVisible(porData);
    c->Items(1)->SetVisible(porData);
    c->Items(2)->SetVisible(!porData);
}

// Reads the units from the database, so pending edits of the item do not count until
// GravaItemEmEdicao has run. An item of 10 units whose composition has rows of 2 and 3 gives 10*2
// + 10*3 = 50; without a composition it gives 10, and a unit type other than "U" gives 0.
double TF_DigitacaoPedidoDetalheProduto::QuantidadePedidoComposicao() {
    Q_Peso->Close();
    Q_Peso->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(MainTable, "SEQUENCIAL_ITEM_PEDIDO"));
    Q_Peso->Open();
    return Q_Peso->IsEmpty() ? 0 : N(Q_Peso, "QUANTIDADE");
}

// Saves the item and goes back to editing it, so that child rows and queries keyed by the item see
// its stored values. Does nothing when the item is not being edited. Callers should expect the
// data set's state and current values to be those left by Altera.
void TF_DigitacaoPedidoDetalheProduto::GravaItemEmEdicao() {
    if (!Editando(MainTable)) return;
    Grava();
    Altera();
}

void TF_DigitacaoPedidoDetalheProduto::B_AdicionaClick(TObject*) {
    // Any nonzero campaign refuses manual criteria. Abort raises the silent exception, so nothing
    // below runs and the item is not saved.
    if (N(MainTable, "ID_CAMPANHA_FIFO") != 0) {
        MessageDlg(S("Para a campanha FIFO o critério de Expedição será incluido automaticamente!"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // The item goes first: the limit and the criteria query both depend on its stored row and key.
    // The two fields set next are read by Q_CriterioExpedicaoBeforePost while the dialog posts.
    GravaItemEmEdicao();
    situacao_alteracao = 0;
    quantidade_pedido = QuantidadePedidoComposicao();
    AbreCriterios();
    {
        // The inner block ends the dialog's life before the rows are read again, so the reload
        // never runs with the dialog still attached to the query.
        DialogoCriterio dialogo(this, RBDataProducao->Checked() || RbDataValidade->Checked());
        dialogo.d->NovoRegistro(Q_CriterioExpedicao);
    }
    AbreCriterios();
    AjustaCriterioFIFO();
}

void TF_DigitacaoPedidoDetalheProduto::B_AlteraClick(TObject*) {
    if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) return;
    if (N(Q_CriterioExpedicao, "AUTOMATICO") == 1) {
        MessageDlg(S("Critério de Expedição incluido automaticamente, não será possível Alterar !"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // The key is remembered because saving the item may reload the criteria and move the cursor;
    // without the Locate the dialog could open on a different row from the one the user selected.
    const double chave = N(Q_CriterioExpedicao, "ID_CRITERIO_EXPEDICAO");
    GravaItemEmEdicao();
    if (N(Q_CriterioExpedicao, "ID_CRITERIO_EXPEDICAO") != chave) Q_CriterioExpedicao->Locate(QStringLiteral("ID_CRITERIO_EXPEDICAO"), chave);
    // Must be taken before the dialog changes the field. The stored sum still contains this old
    // quantity, and the limit check removes it again.
    peso_anterior = static_cast<int>(std::trunc(N(Q_CriterioExpedicao, "QUANTIDADE")));
    situacao_alteracao = 1;
    quantidade_pedido = QuantidadePedidoComposicao();
    DialogoCriterio dialogo(this, RBDataProducao->Checked() || RbDataValidade->Checked());
    dialogo.d->AlteraRegistro(Q_CriterioExpedicao);
}

void TF_DigitacaoPedidoDetalheProduto::B_ExcluiClick(TObject*) {
    if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) return;
    if (N(Q_CriterioExpedicao, "AUTOMATICO") == 1) {
        MessageDlg(S("Critério de Expedição incluido automaticamente, não será possível Excluir !"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // Reloads the rows however the handler ends, including a cancelled or failed delete. It is
    // declared before the dialog, and locals are destroyed in reverse order, so the dialog is gone
    // before the reload starts.
    struct Reabre {
        TF_DigitacaoPedidoDetalheProduto* f;
        ~Reabre() {
            // The destructor may run while another exception is unwinding, and a second one
            // escaping it would end the program, so errors from the reload are swallowed.
            try {
                f->AbreCriterios();
                f->AjustaCriterioFIFO();
            } catch (...) {
            }
        }
    } reabre{this};
    DialogoCriterio dialogo(this, RBDataProducao->Checked() || RbDataValidade->Checked());
    dialogo.d->ExcluiRegistro(Q_CriterioExpedicao, true, 0);
}

// Takes the primary key from the sequence as soon as the row is created, so it is known before the
// post. The item key comes from MainTable, which is why B_AdicionaClick saves the item first.
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoNewRecord(TDataSet* DataSet) {
    F(DataSet, "ID_CRITERIO_EXPEDICAO")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_CRITERIO_EXPEDICAO")));
    F(DataSet, "SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(N(MainTable, "SEQUENCIAL_ITEM_PEDIDO"));
    F(DataSet, "AUTOMATICO")->SetAsInteger(0);
}

// Completes the row, makes it consistent with the chosen criterion and then checks the limit.
// Abort at the end cancels the post and leaves the row in editing, so the user can correct it.
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoBeforePost(TDataSet* DataSet) {
    F(DataSet, "USUARIO_CRIACAO")->SetAsString(UsuarioAtual());
    // The dates are copied by hand from the dialog's edits; an empty edit stores null. Without an
    // open dialog the row keeps the dates it already has.
    if (TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* d = F_DigitacaoPedidoDetalheProdutoCriterioExpedicao) {
        for (auto [campo, edit] : {std::pair{"DATA_INICIAL", d->edtDataInicial}, {"DATA_FINAL", d->edtDataFinal}}) {
            if (edit->IsEmpty()) F(DataSet, campo)->Clear();
            else F(DataSet, campo)->SetAsDateTime(edit->Date());
        }
    }
    const bool producao = RBDataProducao->Checked();
    const bool validade = RbDataValidade->Checked();
    // A row by date holds no lot and a row by lot holds no dates. This has to follow the copy
    // above, or dates typed in the dialog would survive in an "L" row.
    if (producao || validade) {
        F(DataSet, "NUMERO_LOTE")->Clear();
    } else {
        F(DataSet, "DATA_INICIAL")->Clear();
        F(DataSet, "DATA_FINAL")->Clear();
    }
    F(DataSet, "CRITERIO")->SetAsString(producao ? QStringLiteral("P") : validade ? QStringLiteral("V") : QStringLiteral("L"));
    const QString tipo = F(MainTable, "TIPO_UNIDADE_MEDIDA") ? F(MainTable, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
    // Only items counted in units are limited; an item sold by weight is posted without comparing
    // quantities.
    if (tipo != QStringLiteral("U") && tipo != QStringLiteral("UN")) return;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kSomaCriterios));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(MainTable, "SEQUENCIAL_ITEM_PEDIDO"));
    q.Open();
    double total = N(&q, "QUANTIDADE");
    // With a limit of 100 and stored rows of 40 and 30, changing the 30 to 50 gives 70 - 30 + 50 =
    // 90 and passes, while a new row of 40 gives 70 + 40 = 110 and is refused. Reaching exactly
    // 100 is allowed.
    if (situacao_alteracao == 1) total -= peso_anterior;
    total += N(DataSet, "QUANTIDADE");
    if (total > quantidade_pedido) {
        MessageDlg(S("Quantidade do critério(") + FloatToStr(total) + S(") deve ser menor ou igual a quantidade do Pedido(") +
                       FloatToStr(quantidade_pedido) + S(")!!\r\rObs: Aqui é considerado a quantidade da composição do produto."),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

} // namespace kaldo
