// TF_Faturamento_Detalhe_Romaneio: the warehouse tab's return note (the
// warehouse's incoming invoice that answers the load list) and the orders the
// warehouse receives.
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

// Called from CriaSubRegistros. The tabs it fills and DS_Item_Pedido must exist by then, since the
// controls are created inside the tabs and the grid is bound to that source.
void TF_Faturamento_Detalhe_Romaneio::CriaArmazem() {
    // Without the F_Faturamento screen the source is null and the controls are created unbound.
    TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
    TWinControl* p = TabExpedicaoArmazem;
    auto rotulo = [this, p](const char* nome, const char* texto, int l, int t) {
        auto* r = Make<TLabel>(this, p, QString::fromLatin1(nome), {l, t, 100, 14});
        r->SetCaption(QString::fromUtf8(texto));
    };
    auto texto = [this, p, ds](const char* nome, const char* campo, int l, int w) {
        auto* t = Make<TDBText>(this, p, QString::fromLatin1(nome), {l, 50, w, 17});
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    rotulo("lblArmazem", "Armazém", 8, 34);
    DBTextArmazem = texto("DBTextArmazem", "DESC_ARMAZEM", 8, 260);
    rotulo("lblNotaRetorno", "Nota de Retorno", 280, 34);
    DBEditNotaRetorno = Make<TDBEdit>(this, p, u"DBEditNotaRetorno"_s, {280, 48, 80, 21});
    DBEditNotaRetorno->SetDataSource(ds);
    DBEditNotaRetorno->SetDataField(u"SEQUENCIAL_NOTA_ENTRADA"_s);
    DBEditNotaRetorno->SetTabStop(true);
    SpeedButton1 = Make<TSpeedButton>(this, p, u"SpeedButton1"_s, {362, 47, 23, 22});
    SpeedButton1->SetCaption(u"..."_s);
    SpeedButton1->SetFlat(true);
    rotulo("lblNumeroNota", "Número", 400, 34);
    DBTextNotaEntrada = texto("DBTextNotaEntrada", "NOTA_ENTRADA", 400, 90);
    rotulo("lblDataEmissao", "Emissão", 500, 34);
    DBTextDataEmissao = texto("DBTextDataEmissao", "DATA_EMISSAO", 500, 90);
    // The exit handler is also called directly after a note is picked from the search, so a typed
    // key and a picked one go through the same lookup.
    DBEditNotaRetorno->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoExit);
    DBEditNotaRetorno->OnKeyDown = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoKeyDown);
    SpeedButton1->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click);

    if (TPageControl* pc = tbsPedidosArmazem->PageControl()) {
        // Alignment is switched off first, because an aligned control gets its bounds from its
        // parent and would ignore these. The top of 76 leaves room for the note's edit, which ends
        // at 48 + 21 = 69.
        pc->SetAlign(alNone);
        pc->SetBounds(0, 76, 800, 290);
    }
    // The orders the warehouse receives: the load list's items, by order.
    cxGrid2 = Make<TcxGrid>(this, tbsPedidosArmazem, u"cxGrid2"_s);
    cxGrid2->SetAlign(alClient);
    auto* v = cxGrid2->CreateView<TcxGridDBTableView>(u"cxGridDBTableView2"_s);
    cxGridDBTableView2 = v;
    v->DataController()->SetDataSource(DS_Item_Pedido);
    v->DataController()->SetKeyFieldNames(u"SEQUENCIAL_ITEM_PEDIDO"_s);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetFooter(true);
    v->OptionsData()->SetEditing(false);
    auto coluna = [v](const char* nome, const char* campo, const char* titulo, int largura) {
        TcxGridDBColumn* c = v->CreateColumn(QString::fromLatin1(nome));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
        c->Options()->SetEditing(false);
        return c;
    };
    // Group level 0 turns each order into a heading with its items below it;
    // CarregaExpedicaoArmazem expands these groups.
    coluna("colArmazemPedido", "DESCRICAO_PEDIDO", "Pedido", 220)->SetGroupIndex(0);
    coluna("colArmazemProduto", "CODIGO_PRODUTO", "Produto", 70);
    coluna("colArmazemDescricao", "DESCRICAO", "Descrição", 280);
    TcxGridDBColumn* quantidade = coluna("colArmazemQuantidade", "QUANTIDADE_EXPEDIDO", "Quantidade", 90);
    TcxGridDBColumn* peso = coluna("colArmazemPeso", "QUANTIDADE_PESO", "Peso", 90);
    // The footer adds up the rows of the list: quantities without decimals, weights with three.
    v->DataController()->Summary()->FooterSummaryItems()->Add(quantidade, skSum, u",0"_s);
    v->DataController()->Summary()->FooterSummaryItems()->Add(peso, skSum, u",0.000"_s);
}

// The return note cannot change while a file is imported.
void TF_Faturamento_Detalhe_Romaneio::HabilitaNotaRetorno(bool habilita) {
    DBEditNotaRetorno->SetEnabled(habilita);
    // The menu colour shows that the field is locked, and the search button is locked along with
    // it.
    DBEditNotaRetorno->SetColor(habilita ? clWindow : clMenu);
    SpeedButton1->SetEnabled(habilita);
}

// Lets the user pick a return note and copies its key to the load list. The warehouse number is
// written into the SQL with format 'f' and no decimals, since the default format would turn
// 1234567 into 1.23457e+06.
void TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click(TObject*) {
    // F3 in the edit comes here through Click() too, so this test keeps a locked note unchanged on
    // the keyboard route as well.
    if (!SpeedButton1->Enabled()) return;
    // The warehouse's incoming notes that no load list has taken yet; the
    // warehouse key is the record's own number.
    const QString sql = uR"(SELECT NE.NOTA_ENTRADA "Numero Nota",
       NE.SEQUENCIAL_NOTA_ENTRADA "Chave",
       NE.DATA_EMISSAO "Data Emissão"
  FROM KALDO_MAT.NOTA_ENTRADA NE
  JOIN KALDO_VEN.ARMAZEM_EXPORTACAO A ON A.ID_ENTIDADE = NE.ID_ENTIDADE_FORNECEDOR
 WHERE A.ID_ARMAZEM_EXPORTACAO = )"_s +
                        QString::number(Campo("ID_ARMAZEM_EXPORTACAO")->AsFloat(), 'f', 0) + uR"(
   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.ROMANEIO R
                    WHERE R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)
 ORDER BY NE.DATA_EMISSAO DESC, NE.NOTA_ENTRADA)"_s;
    const Variant v = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
    // Leaving the search without a choice must not put the load list in edit, so the null test
    // comes before EditaRomaneio.
    if (VarIsNull(v)) return;
    EditaRomaneio();
    Campo("SEQUENCIAL_NOTA_ENTRADA")->SetValue(v);
    // Setting the field in code does not make the edit fire OnExit, so the handler is called by
    // hand to fill the note's number and date.
    DBEditNotaRetornoExit(DBEditNotaRetorno);
}

// Keeps NOTA_ENTRADA and DATA_EMISSAO in step with the note's key. Both variants start empty, so a
// cleared key, or a key that finds no note, blanks the two fields.
void TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoExit(TObject*) {
    const Variant nota = Campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    Variant numero, emissao;
    if (!VarIsNull(nota)) {
        TQuery q;
        q.SetDatabaseName(u"Data_Base"_s);
        q.SQL().SetText(uR"(SELECT NE.NOTA_ENTRADA, NE.DATA_EMISSAO
  FROM KALDO_MAT.NOTA_ENTRADA NE
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"_s);
        q.ParamByName(u"SEQUENCIAL_NOTA_ENTRADA"_s).SetAsFloat(nota.toDouble());
        q.Open();
        if (!q.IsEmpty()) {
            numero = q.FieldByName(u"NOTA_ENTRADA"_s)->Value();
            emissao = q.FieldByName(u"DATA_EMISSAO"_s)->Value();
        }
    }
    // Merely passing through the field changes nothing, and this return keeps the load list from
    // going into edit for it.
    if (Campo("NOTA_ENTRADA")->Value() == numero && Campo("DATA_EMISSAO")->Value() == emissao) return;
    EditaRomaneio();
    Campo("NOTA_ENTRADA")->SetValue(numero);
    Campo("DATA_EMISSAO")->SetValue(emissao);
}

void TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton1->Click();
}

} // namespace kaldo
