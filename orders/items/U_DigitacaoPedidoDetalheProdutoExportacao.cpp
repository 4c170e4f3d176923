/*
 * Edits one export row of an order item: a registration number, the incoming note it draws on and
 * the exported quantity. The note's key is the centre of the form. It is typed, or picked in a
 * search opened by the button or F3, and both ways end in edtSequencialNotaEntradaExit, which
 * reads the note and copies its number, date, series, kind and supplier into the row. The text
 * controls are bound to those fields, so they show what was copied and not a live read of the
 * note. A key that finds no note aborts the action, which also stops the search handler that
 * called it.
 */
#include "orders/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoDetalheProdutoExportacao* F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The purchase of the material on an incoming note, less what invoiced export
// service notes and the items of orders not cancelled took from it already.
constexpr const char* kPesquisaNotaEntrada = R"(SELECT X."Código", X."Data Entrada", X."Espécie", X."Série", X."Documento",
       X."Fornecedor", X."Quantidade Compra", X."Unidade Medida", X."Saldo"
  FROM (SELECT N.SEQUENCIAL_NOTA_ENTRADA "Código", N.DATA_ENTRADA "Data Entrada", N.ESPECIE "Espécie", N.SERIE "Série",
               N.NOTA_ENTRADA "Documento", F.CODIGO_FORNECEDOR || ' - ' || COALESCE(F.RAZAO_SOCIAL, '') "Fornecedor",
               IE.QUANTIDADE "Quantidade Compra", IE.UNIDADE "Unidade Medida",
               IE.QUANTIDADE
               - COALESCE((SELECT sum(X.QUANTIDADE)
                             FROM KALDO_MAT.ITEM_NOTA_EXPORTACAO X
                             JOIN KALDO_MAT.ITEM_NOTA_SERVICO S ON S.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO
                             JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
                             JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO
                            WHERE X.ID_NOTA_FISCAL_ENTRADA = N.ID_NOTA_FISCAL
                              AND P.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
                              AND NS.SITUACAO = 'I'), 0)
               - COALESCE((SELECT sum(E.QUANTIDADE_EXPORTADA)
                             FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO E
                             JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO
                             JOIN KALDO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                            WHERE E.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                              AND E.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
                              AND COALESCE(PE.SITUACAO, ' ') <> 'C'), 0) "Saldo"
          FROM KALDO_MAT.NOTA_ENTRADA N
          JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
          JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
          JOIN (SELECT I.SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_MATERIAL, sum(I.QUANTIDADE) QUANTIDADE, max(I.UNIDADE_ENTRADA) UNIDADE
                  FROM KALDO_MAT.ITEM_ENTRADA I
                 WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL
                   AND trunc(I.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)
                 GROUP BY I.SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_MATERIAL) IE ON IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
         WHERE NOT EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO R
                            WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
                              AND R.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                              AND R.CODIGO_MATERIAL = IE.CODIGO_MATERIAL)) X
 WHERE X."Saldo" > 0)";

// EXISTS tests the note's items without joining them, so a note with three matching items still
// gives one row. An unknown key and a note without a matching item both give no row, and
// edtSequencialNotaEntradaExit treats them alike. The column aliases must keep the names of the
// row's fields, because they are copied by name.
constexpr const char* kNotaEntrada = R"(SELECT N.NOTA_ENTRADA, N.DATA_ENTRADA, N.SERIE, N.ESPECIE,
       F.CODIGO_FORNECEDOR || ' - ' || COALESCE(F.RAZAO_SOCIAL, '') FORNECEDOR
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND EXISTS (SELECT 1 FROM KALDO_MAT.ITEM_ENTRADA I
                WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                  AND trunc(I.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)))";

// The label sits 4 pixels below the edit's top so that its text lines up with the text inside the
// border: top 52 puts the label at 56. Labels end at 12 + 130 = 142, just before the edits at 146.
TDBEdit* Campo(TComponent* dono, TWinControl* pai, const char* nome, const char* rotulo, const char* campo, TDataSource* ds,
               int top, int largura) {
    auto* l = Make<TLabel>(dono, pai, QString(), {12, top + 4, 130, 13});
    l->SetCaption(S(rotulo));
    auto* e = Make<TDBEdit>(dono, pai, QString::fromLatin1(nome), {146, top, largura, 21});
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

// Neither control has a border to allow for, so label and text share the same top. The value is
// for display and can't be typed over.
TDBText* Mostra(TComponent* dono, TWinControl* pai, const char* nome, const char* rotulo, const char* campo, TDataSource* ds,
                int top) {
    auto* l = Make<TLabel>(dono, pai, QString(), {12, top, 130, 13});
    l->SetCaption(S(rotulo));
    auto* t = Make<TDBText>(dono, pai, QString::fromLatin1(nome), {146, top, 260, 17});
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

} // namespace

TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(TComponent* owner, TDataSource* ds)
    : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoDetalheProdutoExportacao"));
    SetCaption(S("Detalhe Itens Exportação"));
    SetClientWidth(430);
    SetClientHeight(250);
    edtNumeroRE = Campo(this, this, "edtNumeroRE", "Número R.E.", "NUMERO_RE", ds, 52, 150);
    edtSequencialNotaEntrada =
        Campo(this, this, "edtSequencialNotaEntrada", "Chave Nota de Entrada", "SEQUENCIAL_NOTA_ENTRADA", ds, 80, 100);
    // Placed right after the key's edit, which ends at 146 + 100 = 246; widening that edit means
    // moving the button too.
    btnNotaEntrada = Make<TSpeedButton>(this, this, QStringLiteral("btnNotaEntrada"), {250, 80, 21, 21});
    btnNotaEntrada->SetCaption(QStringLiteral("..."));
    txtNotaEntrada = Mostra(this, this, "txtNotaEntrada", "Nota de Entrada", "NOTA_ENTRADA", ds, 112);
    txtSerie = Mostra(this, this, "txtSerie", "Série", "SERIE", ds, 134);
    txtDataEntrada = Mostra(this, this, "txtDataEntrada", "Data de Entrada", "DATA_ENTRADA", ds, 156);
    txtFornecedor = Mostra(this, this, "txtFornecedor", "Fornecedor", "FORNECEDOR", ds, 178);
    edtQuantidadeExportada =
        Campo(this, this, "edtQuantidadeExportada", "Quantidade Exportada", "QUANTIDADE_EXPORTADA", ds, 204, 110);
    FirstTabField = edtNumeroRE;
    btnNotaEntrada->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProdutoExportacao::btnNotaEntradaClick);
    edtSequencialNotaEntrada->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProdutoExportacao::edtSequencialNotaEntradaExit);
    // Key is taken and passed on by reference, so the zero written by the handler reaches the
    // control that raised the event.
    edtSequencialNotaEntrada->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtSequencialNotaEntradaKeyDown(s, k, sh); };
}

TF_DigitacaoPedidoDetalheProdutoExportacao::~TF_DigitacaoPedidoDetalheProdutoExportacao() {
    // Another instance may have taken the global since, so it is cleared just when it still points
    // here.
    if (F_DigitacaoPedidoDetalheProdutoExportacao == this) F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::edtSequencialNotaEntradaKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) {
        // Zeroing the key marks it as handled, so the edit doesn't process F3 as well.
        Key = 0;
        btnNotaEntrada->Click();
    }
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNotaEntradaClick(TObject*) {
    if (!MainTable) return;
    // A speed button takes no focus of its own, so the focus is put on the key field by hand
    // before the search opens.
    if (edtSequencialNotaEntrada->CanFocus()) edtSequencialNotaEntrada->SetFocus();
    // Both values are read before the search and captured by copy, so the binding doesn't go back
    // to the row while the search form is open. The item's key lets the query leave out notes that
    // this item already uses for the same material.
    const double material = MainTable->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsFloat();
    const double item = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat();
    // One search form is created at first need and then shared by later searches.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    Variant v;
    {
        // The inner block ties the life of the bindings to this one Open call; they are gone
        // before the result is used.
        TBindsPesquisa5 binds([material, item](TQuery& q) {
            q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
            q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(item);
        });
        v = F_PesquisaGlobal5->Open(S(kPesquisaNotaEntrada), 1, 1, 2, pgSingle);
    }
    // Without a choice the row keeps both its values and its state, since Edit comes after this
    // test.
    if (!v.isValid() || VarIsNull(v)) return;
    if (MainTable->State() != dsInsert && MainTable->State() != dsEdit) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(v);
    // Setting the field from code doesn't raise the edit's exit event, so the handler is called
    // directly to load the note's details.
    edtSequencialNotaEntradaExit(edtSequencialNotaEntrada);
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::edtSequencialNotaEntradaExit(TObject*) {
    if (!MainTable) return;
    TField* chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // An empty key isn't an error: the user can leave the field without a message and no query is
    // run.
    if (chave->IsNull()) return;
    // The query has no owner and lives on the stack, so it is also released when Abort leaves the
    // method.
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kNotaEntrada));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(chave->AsFloat());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(S("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        if (edtSequencialNotaEntrada->CanFocus()) edtSequencialNotaEntrada->SetFocus();
        // Stops here so that the fields below aren't filled from an empty result, and so that the
        // focus just set isn't followed by whatever was going to happen next.
        Abort();
    }
    // The row enters edit state after the note was found, so a refused key doesn't by itself open
    // an edit.
    if (MainTable->State() != dsInsert && MainTable->State() != dsEdit) MainTable->Edit();
    // Each name must exist both in kNotaEntrada and in the row, as FieldByName doesn't tolerate a
    // missing field. ESPECIE is copied although no control here shows it.
    for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "ESPECIE", "FORNECEDOR"})
        MainTable->FieldByName(QString::fromLatin1(c))->SetValue(q.FieldByName(QString::fromLatin1(c))->Value());
}

} // namespace kaldo
