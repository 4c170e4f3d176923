// The item editor's "Lote Validade" tab: the item split into batches with a
// product, quantity, validity date and maker's batch number, each written as
// soon as it is posted, their total in stock units against the item.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Pairs of (any product, product in the material's unit of one per box) of the material.
constexpr const char* kContaProdutos = R"(SELECT /*PRG #1757*/ COUNT(*) QTDE
  FROM KALDO_VEN.PRODUTO PR, KALDO_VEN.PRODUTO P, KALDO_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA
   AND P.QUANTIDADE_CAIXA = 1
   AND PR.CODIGO_MATERIAL = M.CODIGO_MATERIAL)";
// The material's products for the search (the typed text matches the description).
constexpr const char* kPesquisaProdutos = R"(SELECT /*PRG #1757*/ P.Codigo_Produto "Código", P.DESCRICAO "Descrição",
       U.DESCRICAO "Unidade Medida"
  FROM KALDO_VEN.PRODUTO P
  LEFT JOIN KALDO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
 WHERE P.CODIGO_MATERIAL = :material
   AND UPPER(P.DESCRICAO) LIKE :WordSearch ESCAPE ''
 ORDER BY P.DESCRICAO)";
// Only those whose unit is not the material's.
constexpr const char* kPesquisaProdutosOutraUnidade = R"(SELECT /*PRG #1757*/ P.Codigo_Produto "Codigo", P.DESCRICAO "Descrição",
       U.DESCRICAO "Unidade Medida"
  FROM KALDO_VEN.PRODUTO P
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN KALDO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
 WHERE P.CODIGO_MATERIAL = :material
   AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA
   AND UPPER(P.DESCRICAO) LIKE :WordSearch ESCAPE ''
 ORDER BY P.DESCRICAO)";
// The chosen product with the key of the new batch.
constexpr const char* kProdutoLote = R"(SELECT /*PRG #1757*/ P.Sequencial_Produto, P.Codigo_Produto, P.Descricao,
       U.DESCRICAO Descricao_Unidade_Medida, nextval('KALDO_MAT.SQ_LOTE_VALIDADE') ID_Lote_Validade
  FROM KALDO_VEN.PRODUTO P
  LEFT JOIN KALDO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
 WHERE P.CODIGO_MATERIAL = :material AND P.Codigo_Produto = :codigo_produto
 ORDER BY P.SEQUENCIAL_PRODUTO
 LIMIT 1)";

// A null dataset or a field the query lacks reads as 0, so a caller can't tell a missing value
// from a real zero.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

// Insert counts as editing too, and a null dataset counts as not editing.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

} // namespace

// Wires the tab's events and builds the controls made in code. Q_LoteValidade, Q_TotalLote,
// DS_Item, DBGrid2, the tab and its three buttons are dereferenced here without a test, so they
// must exist before this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaLoteValidade() {
    using E = TF_Nota_Entrada_Detalhe_Item_Novo;
    Q_LoteValidade->BeforeInsert = Method(this, &E::Q_LoteValidadeBeforeInsert);
    Q_LoteValidade->BeforePost = Method(this, &E::Q_LoteValidadeBeforePost);
    Q_LoteValidade->AfterPost = Method(this, &E::Q_LoteValidadeAfterPost);
    Q_LoteValidade->AfterDelete = Method(this, &E::Q_LoteValidadeAfterDelete);
    Q_LoteValidade->AfterOpen = Method(this, &E::Q_LoteValidadeAfterOpen);
    // A new row goes through the same handler as an open, so the date mask and the quantity format
    // are set again before the user types in it.
    Q_LoteValidade->AfterInsert = Method(this, &E::Q_LoteValidadeAfterOpen);
    Q_TotalLote->AfterOpen = Method(this, &E::Q_TotalLoteAfterOpen);
    DS_TotalLote = Make<TDataSource>(this, QStringLiteral("DS_TotalLote"));
    DS_TotalLote->SetDataSet(Q_TotalLote);
    DBGrid2->SetHeight(170);
    const int larguras[] = {60, 70, 220, 60, 80, 80, 110, 80, 60, 70};
    // The loop stops at the column count or at 10, whichever is lower: a grid with 8 columns takes
    // the first 8 widths, and one with 12 keeps its own width for the last two.
    for (int c = 0; c < DBGrid2->Columns()->Count() && c < 10; ++c) DBGrid2->Columns()->Items(c)->SetWidth(larguras[c]);
    auto* rotulo = Make<TLabel>(this, TabLoteValidade, QString(), {8, 176, 0, 0});
    rotulo->SetCaption(QStringLiteral("Total do Lote"));
    DBTextTotalLote = Make<TDBText>(this, TabLoteValidade, QStringLiteral("DBTextTotalLote"), {90, 176, 110, 17});
    // The total is bound to Q_TotalLote, so it changes on screen when that query is reopened and
    // not while a quantity is being typed.
    DBTextTotalLote->SetDataSource(DS_TotalLote);
    DBTextTotalLote->SetDataField(QStringLiteral("QUANTIDADE"));
    DBTextTotalLote->SetAlignment(taRightJustify);
    DBTextUnidadeLote = Make<TDBText>(this, TabLoteValidade, QStringLiteral("DBTextUnidadeLote"), {206, 176, 60, 17});
    DBTextUnidadeLote->SetDataSource(DS_Item);
    DBTextUnidadeLote->SetDataField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    PopupMenu3 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu3"));
    Adiciona2 = Make<TMenuItem>(this, QStringLiteral("Adiciona2"));
    Adiciona2->SetCaption(QStringLiteral("Adiciona"));
    Adiciona2->SetShortCut(VK_INSERT);
    PopupMenu3->Items()->Add(Adiciona2);
    Exclui2 = Make<TMenuItem>(this, QStringLiteral("Exclui2"));
    Exclui2->SetCaption(QStringLiteral("Exclui"));
    Exclui2->SetShortCut(scCtrl | VK_DELETE);
    PopupMenu3->Items()->Add(Exclui2);
    DBGrid2->SetPopupMenu(PopupMenu3);
    Adiciona2->OnClick = Method(this, &E::Adiciona2Click);
    Exclui2->OnClick = Method(this, &E::Exclui2Click);
    b_AdicionaLote->OnClick = Method(this, &E::b_AdicionaLoteClick);
    b_ModificaLote->OnClick = Method(this, &E::b_ModificaLoteClick);
    b_ExcluiLote->OnClick = Method(this, &E::b_ExcluiLoteClick);
    // Leaving a column is what posts a typed row, so the batch is stored without a save button.
    DBGrid2->OnColExit = Method(this, &E::DBGrid2ColExit);
}

// The query pairs the material's products with those in its own unit at one per box, so the result
// is a product of two counts. Three products, one of them in that unit and box, give 3 x 1 = 3; a
// single such product gives 1; none in that unit and box gives 0 however many products there are.
double TF_Nota_Entrada_Detalhe_Item_Novo::contaProdutosUnidadeMaterial() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kContaProdutos));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Num(MainTable, "CODIGO_MATERIAL"));
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE"))->AsFloat();
}

// Saves the item, lets the user pick a product, stores a batch of quantity 0 for it and then puts
// the grid on the quantity. The batch is written before it is filled in, and ClickAdiciona tells
// Q_LoteValidadeBeforePost to let the blank values through.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick(TObject*) {
    TDataSet* i = MainTable;
    TDataSet* l = Q_LoteValidade;
    // 1
    ClickAdiciona = true;
    // Outside an edit of the item nothing is added, though ClickAdiciona is already set by then.
    if (!Editando(i)) return;
    // 2
    Grava();
    // The item is saved first because the new batch copies SEQUENCIAL_ITEM_ENTRADA from it, and
    // BeforePost refuses a row where that is null. The item then goes back into edit.
    i->Edit();
    // Q_LoteValidadeBeforeInsert aborts while the tag is 0, so without this the Insert below would
    // be stopped.
    l->SetTag(1);
    // 3, 4
    const double material = Num(i, "CODIGO_MATERIAL");
    // Above 1, the search lists just the products whose unit differs from the material's; at 0 or
    // 1 it lists all the material's products.
    const bool outraUnidade = contaProdutosUnidadeMaterial() > 1;
    // The search form is created once and kept for later calls, so its SQL, parameter and options
    // must be set again on each use.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(outraUnidade ? kPesquisaProdutosOutraUnidade : kPesquisaProdutos));
    q->ParamByName(QStringLiteral("material")).SetAsFloat(material);
    // The value that comes back is matched against Codigo_Produto below, so the code must stay the
    // first column of both searches.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const Variant codigo = F_PesquisaGlobal->Open();
    // 5
    if (!VarIsNull(codigo) && codigo.isValid()) {
        TQuery p;
        p.SetDatabaseName(QStringLiteral("Data_Base"));
        p.SQL().SetText(QString::fromUtf8(kProdutoLote));
        p.ParamByName(QStringLiteral("material")).SetAsFloat(material);
        p.ParamByName(QStringLiteral("codigo_produto")).SetAsString(codigo.toString());
        // Opening this query also draws the new batch's key from the sequence. Opening it a second
        // time would give a different key, so the row is filled from this one result.
        p.Open();
        if (!p.IsEmpty()) {
            l->Last();
            l->Insert();
            l->FieldByName(QStringLiteral("sequencial_item_entrada"))->SetValue(i->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->Value());
            // Each name must exist both in kProdutoLote's result and in the batch query, because
            // FieldByName raises on a missing field.
            for (const char* c : {"id_lote_validade", "sequencial_produto", "codigo_produto", "Descricao", "Descricao_Unidade_Medida"})
                l->FieldByName(QString::fromLatin1(c))->SetValue(p.FieldByName(QString::fromLatin1(c))->Value());
            l->FieldByName(QStringLiteral("Quantidade"))->SetAsFloat(0);
            // The key is kept because the reopen below rebuilds the rows, and Locate needs it to
            // find the new batch again.
            const double novo = Num(&p, "ID_Lote_Validade");
            // Post runs BeforePost and then AfterPost, which writes the row and reopens the total.
            // An Abort in either one leaves this method, so the reopen and the focus below are
            // skipped.
            l->Post();
            l->CommitUpdates();
            Reabre(Q_LoteValidade, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Num(i, "SEQUENCIAL_ITEM_ENTRADA"));
            if (l->Locate(QStringLiteral("ID_LOTE_VALIDADE"), novo)) l->Edit();
            l->Last();
            Foca(DBGrid2);
        }
    }
    // 6
    if (!l->IsEmpty()) {
        // This is reached after a cancelled search too, as long as the item has a batch. Column 4
        // is the quantity, the same index BeforePost uses when it refuses a zero.
        Foca(DBGrid2);
        DBGrid2->SetSelectedIndex(4);
    }
}

// Clearing ClickAdiciona turns on the full checks in BeforePost: from here a row with quantity 0,
// or without validity date or batch number, is refused.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick(TObject*) {
    ClickAdiciona = false;
    if (!Q_LoteValidade->IsEmpty() && !Editando(Q_LoteValidade)) Q_LoteValidade->Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    if (Q_LoteValidade->IsEmpty()) return;
    // Delete fires AfterDelete, which writes the removal. The total has to be reopened after that,
    // as AfterDelete doesn't do it.
    Q_LoteValidade->Delete();
    Reabre(Q_TotalLote, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Num(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
}

// The Insert shortcut and the menu work even when the button is disabled, so the button's state is
// tested here to keep one rule for all three.
void TF_Nota_Entrada_Detalhe_Item_Novo::Adiciona2Click(TObject* Sender) {
    if (b_AdicionaLote->Enabled()) b_AdicionaLoteClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Exclui2Click(TObject* Sender) {
    if (b_ExcluiLote->Enabled()) b_ExcluiLoteClick(Sender);
}

// Stops rows the grid would add by itself, for example when the user moves down past the last one,
// until b_AdicionaLoteClick has set the tag.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforeInsert(TDataSet*) {
    if (Q_LoteValidade->Tag() == 0) Abort();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforePost(TDataSet*) {
    TDataSet* l = Q_LoteValidade;
    // Abort raises a silent exception, so recusa does not return and the row stays unposted. The
    // checks below count on this: a null validity date is refused before its value is compared.
    auto recusa = [this](const char* texto, int coluna) {
        MessageDlg(QString::fromUtf8(texto), mtError, TMsgDlgButtons() << mbOK);
        // Selecting the column must not post the row again from the column's exit.
        if (coluna >= 0) {
            marcandoColunaLote_ = true;
            // The destructor clears the flag even if selecting the column raises; left set, it
            // would make DBGrid2ColExit ignore every later move.
            struct Fim {
                bool& b;
                ~Fim() { b = false; }
            } fim{marcandoColunaLote_};
            DBGrid2->SetSelectedIndex(coluna);
        }
        Abort();
    };
    if (!ClickAdiciona) {
        TField* quantidade = l->FieldByName(QStringLiteral("QUANTIDADE"));
        TField* validade = l->FieldByName(QStringLiteral("DATA_VALIDADE"));
        if (quantidade->IsNull() || quantidade->AsFloat() == 0) recusa("Quantidade do Lote não pode ser zero! ", 4);
        if (validade->IsNull()) recusa("Data de Validade não pode ser nula! ", 5);
        if (l->FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA"))->IsNull()) recusa("Número do Lote não pode ser nulo! ", 6);
        // Today's date is refused whether or not the server's value carries a time, since midnight
        // today is not later than now. Tomorrow is the first date accepted.
        if (validade->AsDateTime() <= DataHoraServidor()) recusa("Data de Validade tem que ser maior que a Data Atual !", 5);
    }
    // This check is outside the ClickAdiciona test, so it also covers the blank row just added. It
    // has no column to point at, hence -1.
    if (l->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->IsNull()) recusa("Sequencial Item Entrada não pode ser nulo !", -1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterPost(TDataSet*) {
    TDataSet* l = Q_LoteValidade;
    // A row without a product is removed instead of kept, and the Abort stops whatever posted it.
    if (l->FieldByName(QStringLiteral("Codigo_Produto"))->IsNull()) {
        l->Delete();
        Abort();
    }
    // The row must be written before the total is reopened, or the sum would miss it. With 100 on
    // the item, batches of 60 and 30 pass quietly at 90; a further 20 makes 110 and brings up the
    // message.
    l->ApplyUpdates();
    l->CommitUpdates();
    Reabre(Q_TotalLote, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Num(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
    // The batch stays stored: the editor's close refuses a total that differs.
    if (Num(Q_TotalLote, "QUANTIDADE") > Num(MainTable, "QUANTIDADE_UND")) {
        MessageDlg(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"), mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterDelete(TDataSet*) {
    Q_LoteValidade->ApplyUpdates();
    Q_LoteValidade->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterOpen(TDataSet*) {
    // In the mask, 9 is an optional digit and 0 a required one, so the year needs four digits. The
    // 1 keeps the slashes in the text handed to the field.
    if (TField* d = Q_LoteValidade->FindField(QStringLiteral("DATA_VALIDADE"))) d->SetEditMask(QStringLiteral("!99/99/0000;1;_"));
    // The cast gives null for a missing or non-numeric field, and the format is then skipped.
    if (auto* q = dynamic_cast<TNumericField*>(Q_LoteValidade->FindField(QStringLiteral("QUANTIDADE"))))
        q->SetDisplayFormat(QStringLiteral("###,###,##0.000"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_TotalLoteAfterOpen(TDataSet*) {
    if (auto* q = dynamic_cast<TNumericField*>(Q_TotalLote->FindField(QStringLiteral("QUANTIDADE"))))
        q->SetDisplayFormat(QStringLiteral("###,###,##0.000"));
}

// Posts the row as the user moves through the grid. SelectedIndex is still the column being left
// at this point.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(TObject*) {
    TDataSet* l = Q_LoteValidade;
    if (marcandoColunaLote_) return;
    if (!l->Active() || l->IsEmpty()) Abort();
    const int coluna = DBGrid2->SelectedIndex();
    // Column 6 is the batch number, the last value to type, so leaving it posts the row even if
    // something is blank and BeforePost decides.
    if (coluna == 6 || coluna == 9) {
        if (l->FieldByName(QStringLiteral("Codigo_Produto"))->IsNull()) {
            l->Delete();
            Abort();
        }
        if (Editando(l)) l->Post();
    } else if ((coluna == 4 || coluna == 5) && l->State() == dsEdit) {
        // Leaving the quantity or the date posts just when all three values are present. With
        // quantity and date typed but no batch number the row stays in edit, so the user isn't
        // refused halfway through.
        if (!l->FieldByName(QStringLiteral("DATA_VALIDADE"))->IsNull() && !l->FieldByName(QStringLiteral("QUANTIDADE"))->IsNull() &&
            !l->FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA"))->IsNull())
            l->Post();
    }
}

} // namespace kaldo
