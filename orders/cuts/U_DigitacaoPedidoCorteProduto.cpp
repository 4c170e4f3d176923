/*
 * Runs the dialog that cuts a quantity off the item the order detail currently stands on. The
 * texts are bound to the detail's own item data source, so the form keeps no copy of the item and
 * needs the detail open from construction on. Showing the form sets the number formats and empties
 * the input; Enter, Tab, the button and the menu item then lead to one click handler. That handler
 * checks quantity, justification and remaining balance, and writes the new quantity and the cut
 * columns in one transaction. Only the cut columns are written in replication mode.
 */
#include "orders/cuts/U_DigitacaoPedidoCorteProduto.h"

#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "orders/cuts/U_DigitacaoPedidoCortes.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <algorithm>

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoCorteProduto* F_DigitacaoPedidoCorteProduto = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

constexpr const char* kQuantidade =
    "UPDATE KALDO_VEN.ITEM_PEDIDO SET QUANTIDADE = :QUANTIDADE WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO";
// Cuts add up: a cut of 2 followed by one of 3 leaves QUANTIDADE_CORTE at 5, and COALESCE lets the
// first cut start from null. Date, user and justification are replaced, so they describe the
// latest cut only, and the recovered quantity starts again at zero.
constexpr const char* kCorte = R"(UPDATE KALDO_VEN.ITEM_PEDIDO
   SET QUANTIDADE_RESGATADA = 0,
       DATA_CORTE = LOCALTIMESTAMP(0),
       USUARIO_CORTE = upper(session_user),
       QUANTIDADE_CORTE = COALESCE(QUANTIDADE_CORTE, 0) + :QUANTIDADE_CORTAR,
       JUSTIFICATIVA_CORTE = :JUSTIFICATIVA,
       EXPEDIDO = :EXPEDIDO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";

// Places a caption at x, y and the bound text 15 pixels below it. Because it asks
// cortes::Detalhe() for the data source, building the form throws when the order detail is not
// open.
TDBText* Texto(TForm* dono, TWinControl* pai, const char* nome, const char* rotulo, const char* campo, int x, int y,
               int largura) {
    Make<TLabel>(dono, pai, QString::fromLatin1(nome) + QStringLiteral("Rotulo"), TBounds{x, y, largura, 13})
        ->SetCaption(S(rotulo));
    auto* t = Make<TDBText>(dono, pai, QString::fromLatin1(nome), TBounds{x, y + 15, largura, 17});
    t->SetDataSource(cortes::Detalhe().DS_Item_Pedido);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

// A missing field and a null both read as 0, so callers cannot tell them from a stored zero.
double Numero(TDataSet* d, const char* campo) {
    TField* f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

} // namespace

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoCorteProduto"));
    SetCaption(QStringLiteral("Cortar Produto do Pedido"));
    SetClientWidth(560);
    SetClientHeight(300);
    SetPosition(poScreenCenter);
    // Lets the form see key events before the focused control does; FormKeyUp depends on it.
    SetKeyPreview(true);
    btnCortarProduto = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("btnCortarProduto"), QStringLiteral("&Cortar Produto"),
                                         QStringLiteral("Cortar Produto"), 90);
    CortarProduto1 = NovoItemMenu(this, PopupMenu3, QStringLiteral("CortarProduto1"), QStringLiteral("Cortar Produto"), 0);

    auto* corpo = Make<TPanel>(this, this, QStringLiteral("pnlCorte"));
    corpo->SetAlign(alClient);
    corpo->SetCaption(QString());
    gbProduto = Make<TGroupBox>(this, corpo, QStringLiteral("gbProduto"), TBounds{8, 4, 544, 110});
    gbProduto->SetCaption(QStringLiteral(" Produto "));
    dbtCodigoProduto = Texto(this, gbProduto, "dbtCodigoProduto", "Código", "CODIGO_PRODUTO", 10, 16, 70);
    dbtNome = Texto(this, gbProduto, "dbtNome", "Descrição", "NOME", 86, 16, 330);
    dbtDescUnidade = Texto(this, gbProduto, "dbtDescUnidade", "Unidade", "DESC_UNIDADE", 424, 16, 110);
    dbtQuantidadeOriginal =
        Texto(this, gbProduto, "dbtQuantidadeOriginal", "Qtde. Original", "QUANTIDADE_ORIGINAL", 10, 60, 120);
    dbtQuantidadeCorte = Texto(this, gbProduto, "dbtQuantidadeCorte", "Qtde. Cortada", "QUANTIDADE_CORTE", 140, 60, 120);
    dbtQuantidade = Texto(this, gbProduto, "dbtQuantidade", "Qtde. Atual", "QUANTIDADE", 270, 60, 120);
    dbtValorUnitario = Texto(this, gbProduto, "dbtValorUnitario", "Valor Unitário", "VALOR_UNITARIO", 400, 60, 134);

    Make<TLabel>(this, corpo, QStringLiteral("lblQtdeCortar"), TBounds{8, 120, 150, 13})
        ->SetCaption(S("Quantidade à Cortar"));
    nedtQtdeCortar = Make<TNumEdit>(this, corpo, QStringLiteral("nedtQtdeCortar"), TBounds{8, 136, 150, 21});
    nedtQtdeCortar->SetShowThousands(true);
    Make<TLabel>(this, corpo, QStringLiteral("lblJustificativa"), TBounds{8, 164, 150, 13})
        ->SetCaption(QStringLiteral("Justificativa"));
    mmJustificativa = Make<TMemo>(this, corpo, QStringLiteral("mmJustificativa"), TBounds{8, 180, 544, 70});
    mmJustificativa->SetMaxLength(100);

    btnCortarProduto->OnClick = Method(this, &TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick);
    CortarProduto1->OnClick = Method(this, &TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick);
    OnShow = Method(this, &TF_DigitacaoPedidoCorteProduto::FormShow);
    OnKeyUp = Method(this, &TF_DigitacaoPedidoCorteProduto::FormKeyUp);
}

TF_DigitacaoPedidoCorteProduto::~TF_DigitacaoPedidoCorteProduto() {
    if (F_DigitacaoPedidoCorteProduto == this) F_DigitacaoPedidoCorteProduto = nullptr;
}

void TF_DigitacaoPedidoCorteProduto::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    TQuery* item = cortes::Detalhe().Q_Item_Pedido;
    // The detail's item dataset shows the stored "P" as "KG".
    const QString tipo = item->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString();
    const bool peso = tipo == QStringLiteral("P") || tipo == QStringLiteral("KG");
    const QString formato = peso ? QStringLiteral("###,##0.000") : QStringLiteral("###,##0");
    // These fields belong to the detail's dataset, so the format stays on them after this dialog
    // closes. The cast skips a field that is absent or not numeric.
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_ORIGINAL", "QUANTIDADE_CORTE"})
        if (auto* f = dynamic_cast<TNumericField*>(item->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(formato);
    // Goods sold by weight accept three decimals, such as 1.250; other units accept whole numbers
    // only.
    nedtQtdeCortar->SetDecimals(peso ? 3 : 0);
    nedtQtdeCortar->SetText(QString());
    mmJustificativa->Clear();
}

// Enter or Tab confirms the cut once both inputs are filled, also while the focus is in the memo.
// With either one still missing the key does nothing here, so moving between the fields raises no
// message.
void TF_DigitacaoPedidoCorteProduto::FormKeyUp(TObject*, Word& Key, TShiftState) {
    if (Key != VK_RETURN && Key != VK_TAB) return;
    if (nedtQtdeCortar->Value() > 0 && !mmJustificativa->Text().trimmed().isEmpty()) btnCortarProduto->Click();
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick(TObject*) {
    // The menu item calls this handler directly, so the button's state has to be tested here as
    // well.
    if (!btnCortarProduto->Enabled()) return;
    const double v = nedtQtdeCortar->Value();
    if (v <= 0) {
        MessageDlg(S("A quantidade à cortar deve ser maior que zero!"), mtInformation, mbOKOnly);
        return;
    }
    if (mmJustificativa->Text().trimmed().isEmpty()) {
        MessageDlg(S("A Justificativa deve ser preenchida!"), mtInformation, mbOKOnly);
        if (mmJustificativa->CanFocus()) mmJustificativa->SetFocus();
        return;
    }
    TQuery* item = cortes::Detalhe().Q_Item_Pedido;
    // The limit is what earlier cuts left of the original quantity. With 10 ordered and 4 already
    // cut, 6 passes and 7 is refused; a null cut counts as 0.
    if (v > Numero(item, "QUANTIDADE_ORIGINAL") - Numero(item, "QUANTIDADE_CORTE")) {
        MessageDlg(S("Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do "
                     "item do pedido!"),
                   mtWarning, mbOKOnly);
        return;
    }
    const double sequencial = Numero(item, "SEQUENCIAL_ITEM_PEDIDO");
    // QUANTIDADE can be lower than the balance tested above, so the result stops at zero: 5 less a
    // cut of 6 gives 0, not -1.
    const double q = std::max(0.0, Numero(item, "QUANTIDADE") - v);
    TDatabase& db = *DatabaseByName(QStringLiteral("data_base"));
    try {
        // Both updates share this transaction, so an item does not keep a reduced quantity without
        // its cut record. An exception skips the commit.
        TTransaction t(db);
        TQuery quantidade;
        quantidade.SetDatabaseName(QStringLiteral("data_base"));
        quantidade.SQL().SetText(QString::fromLatin1(kQuantidade));
        quantidade.ParamByName(QStringLiteral("QUANTIDADE")).SetAsFloat(q);
        quantidade.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(sequencial);
        quantidade.ExecSQL();
        // The quantity above is written in normal mode; the mode is switched on only around this
        // second update and is off again before the commit.
        cortes::EmModoReplicacao([&] {
            TQuery corte;
            corte.SetDatabaseName(QStringLiteral("data_base"));
            corte.SQL().SetText(QString::fromLatin1(kCorte));
            corte.ParamByName(QStringLiteral("QUANTIDADE_CORTAR")).SetAsFloat(v);
            corte.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(mmJustificativa->Text());
            // An item cut down to nothing is flagged 1, any remainder gives 0. Cutting 6 of 6 sets
            // 1, cutting 4 of 6 sets 0.
            corte.ParamByName(QStringLiteral("EXPEDIDO")).SetAsInteger(q == 0 ? 1 : 0);
            corte.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(sequencial);
            corte.ExecSQL();
        });
        t.Commit();
    } catch (...) {
        // By the time this handler runs, the transaction object has been destroyed, so this call
        // is made outside it. It also runs when the failure came before the mode was switched on.
        cortes::DesativaReplicacao();
        throw;
    }
    // Reached only after the commit. The refusals above return earlier and leave the dialog open
    // with its input; the item dataset is not reopened here.
    SetModalResult(mrOk);
    Close();
}

} // namespace kaldo
