// The item editor's "Importação" tab (the import declaration, its values, the
// intermediary and the additions), the trip expenses of "Despesa", the
// storage remittance an item returns and the focus of the tax tabs.
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The item's additions with their maker's name and supplier code.
constexpr const char* kAdicao = R"(SELECT /*PRG #1757*/ iea.*, f.razao_social razao_social_fabricante, f.codigo_fornecedor
  FROM KALDO_MAT.item_entrada_adicao iea
  LEFT JOIN KALDO_MAT.fornecedor f ON iea.codigo_fabricante = f.id_entidade
 WHERE iea.sequencial_item_entrada = :sequencial_item_entrada
 ORDER BY iea.id_item_entrada_adicao)";
// Only the table's own columns are written. The maker's name and supplier code that kAdicao joins
// in are for display and have no place in these statements.
constexpr const char* kInsereAdicao = R"(INSERT INTO KALDO_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO,
  CODIGO_FABRICANTE, DESCONTO)
VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO))";
// The OLD_ parameter carries the key as it was when the row was read, so the row is still found
// even though the key is among the columns being set.
constexpr const char* kAlteraAdicao = R"(UPDATE KALDO_MAT.ITEM_ENTRADA_ADICAO SET ID_ITEM_ENTRADA_ADICAO = :ID_ITEM_ENTRADA_ADICAO,
  SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO = :NUMERO_ADICAO, CODIGO_FABRICANTE = :CODIGO_FABRICANTE,
  DESCONTO = :DESCONTO
 WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO)";
constexpr const char* kExcluiAdicao = "DELETE FROM KALDO_MAT.ITEM_ENTRADA_ADICAO WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO";

// The 'EX' row is kept out of the list; DBEdit66Exit repeats the same condition for a typed code,
// and the two must stay alike.
constexpr const char* kEstados = R"(SELECT /*PRG #1757*/ UF "UF", Nome "Descrição" FROM KALDO_MAT.estado WHERE UF <> 'EX' ORDER BY UF)";
constexpr const char* kExportadores = R"(SELECT /*PRG #1754*/ codigo_fornecedor "Código", razao_social "Razão Social", cgc "CGC",
       nome_fantasia "Fantasia"
  FROM KALDO_MAT.Fornecedor
 WHERE SITUACAO = 'A'
 ORDER BY razao_social)";
// Has the same SITUACAO = 'A' condition as kExportadores, so a typed code is accepted under the
// same rule as a picked one. ID_ENTIDADE is read as well because the item stores it beside the
// code.
constexpr const char* kExportador = R"(SELECT /*PRG #1757*/ Razao_Social, ID_ENTIDADE FROM KALDO_MAT.Fornecedor
 WHERE (codigo_fornecedor = :codigo_fornecedor) AND SITUACAO = 'A' )";
constexpr const char* kEntidades = R"(SELECT /*PRG #1757*/ id_entidade "Código", nome "Nome" FROM KALDO_VEN.entidade ORDER BY nome)";
constexpr const char* kEntidade = R"(SELECT /*PRG #1757*/ e.id_entidade, e.nome FROM KALDO_VEN.entidade e
 WHERE e.id_entidade = :id_entidade)";

// The storage remittances whose goods the item may bring back: issued,
// of a storage category, to the note's supplier's entity, with the item's
// material (parameters CODIGO_FORNECEDOR, CODIGO_MATERIAL).
constexpr const char* kRemessas = R"(SELECT /*PRG #1757*/ DISTINCT NS.NOTA_SAIDA "Nota Saída", NS.DATA_SAIDA "Data Saída"
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1
   AND F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_SAIDA_PRODUTO ISP
                 JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
                WHERE ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                  AND P.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric))
 ORDER BY 2)";
// The first of them with the typed number (parameter NOTA_SAIDA too).
constexpr const char* kRemessa = R"(SELECT /*PRG #1757*/ NS.SEQUENCIAL_NOTA_SAIDA
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1
   AND F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)
   AND NS.NOTA_SAIDA = CAST(:NOTA_SAIDA AS numeric)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_SAIDA_PRODUTO ISP
                 JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
                WHERE ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                  AND P.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric))
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA
 LIMIT 1)";

// The order is data: rgViaTransporteIntermediadorClick stores the position plus one, so "Aérea" at
// index 3 is saved as 4. Inserting or reordering entries would change the meaning of saved rows.
// "Marítima" must also stay first, since index 0 is what shows the renewal value.
const char* const kVias[] = {"Marítima", "Fluvial", "Lacustre", "Aérea", "Postar", "Ferroviária", "Rodoviária",
                             "Conduto / Rede Transmissão", "Meios Próprios", "Entrada / Saída Ficta", "Courier", "Em mãos",
                             "Por reboque"};

// A null dataset counts as not editing, so callers can test this before they touch a field.
bool Editando(TDataSet* d) { return d && (d->State() == dsEdit || d->State() == dsInsert); }
// Reads a number with 0 for a null dataset; a null field also reads as 0. Callers that must tell
// null from 0 test IsNull on the field instead.
double N(TDataSet* d, const char* c) { return d ? d->FieldByName(QString::fromLatin1(c))->AsFloat() : 0; }
// Unlike N this has no null test, so the dataset must exist. The returned field belongs to the
// dataset and must not be used after it is gone.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

TF_PesquisaGlobal2* Pesquisa() {
    // The search form is created on first use, kept in the global pointer and shared by later
    // searches; Application owns it.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    return F_PesquisaGlobal2;
}

// Returns a closed query that the caller owns. Parameters have to be bound before Open, and fields
// taken from it are valid only while the unique_ptr lives, which is why callers copy the values
// into the item row.
std::unique_ptr<TQuery> Sql(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// The label of `pai` with that caption (the frame's labels have no names).
TLabel* Rotulo(TWinControl* pai, const char* titulo) {
    // Looks at direct children only and needs an exact match; the first label with the caption
    // wins. Once Posiciona has changed a caption, the old title no longer finds that label.
    for (int c = 0; c < pai->ControlCount(); ++c)
        if (auto* l = dynamic_cast<TLabel*>(pai->Controls(c)); l && l->Caption() == QString::fromUtf8(titulo)) return l;
    return nullptr;
}

// Here `tituloAntes` is the caption the label has now and `titulo` the one it gets. If no label
// matches, the control is still placed, without a caption change.
void Posiciona(TWinControl* pai, const char* tituloAntes, const char* titulo, TControl* c, int x, int y, int largura) {
    if (TLabel* l = Rotulo(pai, tituloAntes)) {
        l->SetCaption(QString::fromUtf8(titulo));
        l->SetLeft(x);
        l->SetTop(y);
    }
    // The y given is the label's top and the edit goes 16 below it. "Número DI" at y 4 puts its
    // edit at 20, level with edtNUMERO_ACDRAW, which is created at top 20.
    c->SetBounds(x, y + 16, largura, 21);
}

} // namespace

// Completes the import tab at run time: it moves and binds the controls that exist, creates the
// missing ones, sets up the additions query with its grid and menu, and connects the events last.
// Setting up a control before its handler is attached keeps the setup from running code that
// writes to the item.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaImportacao() {
    using E = TF_Nota_Entrada_Detalhe_Item_Novo;
    auto busca = [this](TWinControl* pai, const char* n, int x, int y) { return NovaBusca(pai, n, x, y); };
    auto texto = [this](TWinControl* pai, const char* n, const char* c, TBounds r) { return NovoTexto(pai, n, c, r); };
    // Creates a label and an edit bound to the item row. Unlike Posiciona, the rectangle is the
    // edit's own, so the label goes 16 above r.top.
    auto edita = [&](TWinControl* pai, const char* nome, const char* campo, const char* titulo, TBounds r) {
        Make<TLabel>(this, pai, QString(), {r.left, r.top - 16, 0, 0})->SetCaption(QString::fromUtf8(titulo));
        auto* e = Make<TDBEdit>(this, pai, QString::fromLatin1(nome), r);
        e->SetDataSource(DS_Item);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };

    // "Declaração de Importação".
    DBEdit66 = edtUF_DESEMBARACO;
    // From here DBEdit66 and edtUF_DESEMBARACO point to one control, and the name changes with it.
    // The same holds for DBEdtExportador below.
    DBEdit66->SetName(QStringLiteral("DBEdit66"));
    // Typed letters become capitals, the form in which the state queries write 'EX'.
    DBEdit66->SetCharCase(ecUpperCase);
    DBEdtExportador = edtCODIGO_FORNECEDOR_EXPORTADOR;
    DBEdtExportador->SetName(QStringLiteral("DBEdtExportador"));
    if (TLabel* l = Rotulo(TabSheet3, "Tipo DI")) l->SetVisible(false);
    cxDBRadioGroup2->SetBounds(8, 4, 300, 56);
    cxDBRadioGroup2->SetCaption(QString());
    cxDBRadioGroup2->SetDataSource(DS_Item);
    cxDBRadioGroup2->SetDataField(QStringLiteral("TIPO_DI"));
    // The Values list runs parallel to the buttons: the first button stores "0" in TIPO_DI and the
    // second stores "1", so the order of these two calls matters.
    cxDBRadioGroup2->Values()->Add(QStringLiteral("0"));
    cxDBRadioGroup2->Values()->Add(QStringLiteral("1"));
    Posiciona(TabSheet3, "Número DI", "Número DI", edtNUMERO_DI, 320, 4, 110);
    edtNUMERO_ACDRAW = edita(TabSheet3, "edtNUMERO_ACDRAW", "NUMERO_ACDRAW", "Ato Concessório Drawback", {440, 20, 150, 21});
    Posiciona(TabSheet3, "Data Registro", "Data Registro DI", edtDATA_REGISTRO_DI, 600, 4, 100);
    Posiciona(TabSheet3, "UF Desembaraço", "UF Desembaraço", DBEdit66, 8, 64, 40);
    // Sits just right of the state edit: 8 + 40 wide + a gap of 2 gives 50, and 79 is one above
    // the edit's top of 64 + 16. The exporter's button follows the same sum: 8 + 80 + 2 = 90 and
    // 108 + 16 - 1 = 123. Moving an edit means moving its button too.
    B_UF_Desembaracao = busca(TabSheet3, "B_UF_Desembaracao", 50, 79);
    DBTxtUFDesembaraco = texto(TabSheet3, "DBTxtUFDesembaraco", "UF_DESEMBARACO_DESCRICAO", {78, 83, 160, 17});
    Posiciona(TabSheet3, "Local Desembaraço", "Local Desembaraço", edtLOCAL_DESEMBARACO, 250, 64, 230);
    Posiciona(TabSheet3, "Data Desembaraço", "Data Desembaraço", edtDATA_DESEMBARACO, 490, 64, 100);
    Posiciona(TabSheet3, "Exportador", "Exportador", DBEdtExportador, 8, 108, 80);
    B_exportador = busca(TabSheet3, "B_exportador", 90, 123);
    DBTxtEsportador = texto(TabSheet3, "DBTxtEsportador", "RAZAO_FORNECEDOR_EXPORTADOR", {118, 127, 400, 17});

    // "Valores".
    Posiciona(TabSheet11, "Base Importação", "Base Cálculo Imposto", edtBASE_CALCULO_IMPORTACAO, 8, 4, 130);
    Posiciona(TabSheet11, "Despesas Aduaneiras", "Despesas Aduaneiras", edtDESPESAS_ADUANEIRAS, 146, 4, 130);
    edtVALOR_IMPOSTO_IMPORTACAO =
        edita(TabSheet11, "edtVALOR_IMPOSTO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "Valor Imposto Importação", {284, 20, 140, 21});
    Posiciona(TabSheet11, "IOF", "Valor IOF", edtIOF, 432, 4, 100);

    // "Intermediador".
    rgViaTransporteIntermediador->SetBounds(8, 4, 420, 118);
    rgViaTransporteIntermediador->SetCaption(QStringLiteral("Via Transporte Intermediador"));
    // Existing items are dropped first, so that index 0 is the first entry of kVias and the stored
    // number matches its position.
    rgViaTransporteIntermediador->Items()->Clear();
    for (const char* v : kVias) rgViaTransporteIntermediador->Items()->Add(QString::fromUtf8(v));
    rgViaTransporteIntermediador->SetColumns(2);
    lblValorAdicionalRenovacao->SetCaption(QStringLiteral("Valor Adicional Renovação M. Mercante"));
    lblValorAdicionalRenovacao->SetBounds(8, 126, 0, 0);
    DBEValorAdicionalRenovacao->SetBounds(8, 142, 110, 21);
    rgTipoIntermediador->SetBounds(436, 4, 250, 76);
    rgTipoIntermediador->SetCaption(QStringLiteral("Tipo Intermediador"));
    rgTipoIntermediador->Items()->Clear();
    // Position counts here as well: the choice is saved as 1, 2 or 3, and the last two, indexes 1
    // and 2, are the ones that show the intermediary controls.
    for (const char* t : {"Importação por conta própria", "Importação por conta e ordem", "Importação por encomenda"})
        rgTipoIntermediador->Items()->Add(QString::fromUtf8(t));
    // Starts with no button chosen. This comes before OnClick is attached, so it writes nothing to
    // the item.
    rgTipoIntermediador->SetItemIndex(-1);
    lbIntermediador->SetBounds(436, 86, 0, 0);
    DBIntermediador->SetBounds(436, 102, 80, 21);
    b_Intermediador->SetBounds(518, 101, 23, 22);
    DBTxtIntermediador->SetBounds(546, 105, 300, 17);
    DBTxtIntermediador->SetDataSource(DS_Item);
    DBTxtIntermediador->SetDataField(QStringLiteral("NOME_INTERMEDIADOR"));

    // "Adição".
    Q_Adicao = Make<TQuery>(this, QStringLiteral("Q_Adicao"));
    Q_Adicao->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Adicao->SQL().SetText(QString::fromUtf8(kAdicao));
    // Posted additions stay in the query's cache until the updates are applied, and Upd_Adiciao
    // then supplies the statements, because a joined SELECT like kAdicao does not say by itself
    // which table to write.
    Q_Adicao->SetCachedUpdates(true);
    Upd_Adiciao = Make<TUpdateSQL>(this, QStringLiteral("Upd_Adiciao"));
    Upd_Adiciao->InsertSQL().SetText(QString::fromUtf8(kInsereAdicao));
    Upd_Adiciao->ModifySQL().SetText(QString::fromUtf8(kAlteraAdicao));
    Upd_Adiciao->DeleteSQL().SetText(QString::fromUtf8(kExcluiAdicao));
    Q_Adicao->SetUpdateObject(Upd_Adiciao);
    DS_Adicao = Make<TDataSource>(this, QStringLiteral("DS_Adicao"));
    DS_Adicao->SetDataSet(Q_Adicao);
    cxGrid2 = Make<TcxGrid>(this, TS_Adicao, QStringLiteral("cxGrid2"), {0, 0, 600, 150});
    cxGrid2DBTableView1 = cxGrid2->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid2DBTableView1"));
    cxGrid2DBTableView1->DataController()->SetDataSource(DS_Adicao);
    // The key lets the grid tell rows apart; additions are free to share number, maker and
    // discount.
    cxGrid2DBTableView1->DataController()->SetKeyFieldNames(QStringLiteral("ID_ITEM_ENTRADA_ADICAO"));
    // Rows are not edited in the grid. Adding, changing and deleting go through the addition form,
    // opened by the buttons, the menu or a double click.
    cxGrid2DBTableView1->OptionsData()->SetEditing(false);
    cxGrid2DBTableView1->OptionsView()->SetGroupByBox(false);
    // The maker column shows CODIGO_FORNECEDOR from the join, not the stored CODIGO_FABRICANTE,
    // which is matched against id_entidade. It is blank when the LEFT JOIN finds no supplier.
    for (auto [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"NUMERO_ADICAO", "Número Adição", 110}, {"CODIGO_FORNECEDOR", "Código Fabricante", 120}, {"DESCONTO", "Desconto", 110}}) {
        TcxGridColumn* c = cxGrid2DBTableView1->CreateColumn(QStringLiteral("cxGrid2DBTableView1") + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }
    SpeedButton12 = Make<TSpeedButton>(this, TS_Adicao, QStringLiteral("SpeedButton12"), {606, 4, 90, 25});
    SpeedButton12->SetCaption(QStringLiteral("Adiciona"));
    SpeedButton13 = Make<TSpeedButton>(this, TS_Adicao, QStringLiteral("SpeedButton13"), {606, 32, 90, 25});
    SpeedButton13->SetCaption(QStringLiteral("Modifica"));
    SpeedButton14 = Make<TSpeedButton>(this, TS_Adicao, QStringLiteral("SpeedButton14"), {606, 60, 90, 25});
    SpeedButton14->SetCaption(QStringLiteral("Exclui   "));
    PopupMenuAdicao = Make<TPopupMenu>(this, QStringLiteral("PopupMenuAdicao"));
    Adiciona4 = Make<TMenuItem>(this, QStringLiteral("Adiciona4"));
    Adiciona4->SetCaption(QStringLiteral("Adiciona"));
    Modifica4 = Make<TMenuItem>(this, QStringLiteral("Modifica4"));
    Modifica4->SetCaption(QStringLiteral("Modifica"));
    Exclui4 = Make<TMenuItem>(this, QStringLiteral("Exclui4"));
    Exclui4->SetCaption(QStringLiteral("Exclui"));
    for (TMenuItem* m : {Adiciona4, Modifica4, Exclui4}) PopupMenuAdicao->Items()->Add(m);
    cxGrid2->SetPopupMenu(PopupMenuAdicao);

    // By now every control used below exists. Each lookup has three entries, button, key and exit,
    // and the first two end in the exit handler, which does the actual lookup.
    B_UF_Desembaracao->OnClick = Method(this, &E::B_UF_DesembaracaoClick);
    DBEdit66->OnExit = Method(this, &E::DBEdit66Exit);
    DBEdit66->OnKeyDown = Method(this, &E::DBEdit66KeyDown);
    B_exportador->OnClick = Method(this, &E::B_exportadorClick);
    DBEdtExportador->OnExit = Method(this, &E::DBEdtExportadorExit);
    DBEdtExportador->OnKeyDown = Method(this, &E::DBEdtExportadorKeyDown);
    b_Intermediador->OnClick = Method(this, &E::b_IntermediadorClick);
    DBIntermediador->OnExit = Method(this, &E::DBIntermediadorExit);
    DBIntermediador->OnKeyDown = Method(this, &E::DBIntermediadorKeyDown);
    rgTipoIntermediador->OnClick = Method(this, &E::rgTipoIntermediadorClick);
    rgViaTransporteIntermediador->OnClick = Method(this, &E::rgViaTransporteIntermediadorClick);
    SpeedButton12->OnClick = Method(this, &E::SpeedButton12Click);
    SpeedButton13->OnClick = Method(this, &E::SpeedButton13Click);
    SpeedButton14->OnClick = Method(this, &E::SpeedButton14Click);
    Adiciona4->OnClick = Method(this, &E::Adiciona4Click);
    Modifica4->OnClick = Method(this, &E::Modifica4Click);
    Exclui4->OnClick = Method(this, &E::Exclui4Click);
    cxGrid2DBTableView1->OnDblClick = Method(this, &E::cxGrid2DBTableView1DblClick);
    Q_Adicao->AfterOpen = Method(this, &E::Q_AdicaoAfterOpen);
    Q_Adicao->AfterInsert = Method(this, &E::Q_AdicaoAfterInsert);
    Q_Adicao->BeforePost = Method(this, &E::Q_AdicaoBeforePost);
    // The radio groups follow the item row the editor shows.
    DS_Item->OnDataChange = [this](TComponent*, TField* f) {
        // A null field means the row as a whole changed, for instance by moving to another record.
        // A change to one field passes that field and is skipped, so the writes made by the radio
        // handlers do not bring the groups back here.
        if (!f) SincronizaRadiosImportacao();
    };
    // Showing the tab reads the groups again and reopens the additions, since the item or its key
    // may have changed while the tab was hidden.
    TS_Importacao->OnShow = [this](TObject*) {
        SincronizaRadiosImportacao();
        AbreAdicoes();
    };

    // "Despesa", the remittance note and the tax tabs.
    btnDespesa->OnClick = Method(this, &E::btnDespesaClick);
    btnNotaRemessa->OnClick = Method(this, &E::btnNotaRemessaClick);
    edtNotaRemessa->OnExit = Method(this, &E::edtNotaRemessaExit);
    edtNotaRemessa->OnKeyDown = Method(this, &E::edtNotaRemessaKeyDown);
    PageControl4->OnChange = Method(this, &E::PageControl4Change);
}

// ---- clearance state, exporter, intermediary

void TF_Nota_Entrada_Detalhe_Item_Novo::B_UF_DesembaracaoClick(TObject* Sender) {
    // The pick is followed by the exit handler, so a chosen state gets its description in the same
    // way as a typed one.
    if (EscolheNaPesquisa(DBEdit66, kEstados, 1, "UF_DESEMBARACO")) DBEdit66Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && B_UF_Desembaracao->Enabled()) B_UF_Desembaracao->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit(TObject*) {
    TDataSet* i = MainTable;
    // Outside edit or insert state the fields cannot be written, and merely passing through the
    // edit must not start a change.
    if (!Editando(i)) return;
    TField* uf = F(i, "UF_DESEMBARACO");
    if (uf->IsNull()) {
        F(i, "UF_DESEMBARACO_DESCRICAO")->Clear();
        return;
    }
    // The extra condition matches kEstados, so a typed 'EX' does not bring a description. The code
    // itself is left in the field whatever the lookup gives.
    F(i, "UF_DESEMBARACO_DESCRICAO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_MAT.ESTADO"), QStringLiteral("NOME"), QStringLiteral("UF"),
                                                                 uf->AsString(), QStringLiteral("UF <> 'EX'")));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_exportadorClick(TObject* Sender) {
    // The exit handler must follow the pick, because it alone fills the name and
    // ID_ENTIDADE_EXPORTADOR from the code.
    if (EscolheNaPesquisa(DBEdtExportador, kExportadores, 2, "CODIGO_FORNECEDOR_EXPORTADOR")) DBEdtExportadorExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && B_exportador->Enabled()) B_exportador->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit(TObject*) {
    TDataSet* i = MainTable;
    if (!Editando(i)) return;
    TField* codigo = F(i, "CODIGO_FORNECEDOR_EXPORTADOR");
    auto q = Sql(kExportador);
    q->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(codigo->AsFloat());
    // A null code reads as 0 in the parameter, so the query is opened only for a real code.
    // Otherwise it stays closed, and the Active test below sends the flow to the branch that
    // clears.
    if (!codigo->IsNull()) q->Open();
    if (q->Active() && !q->IsEmpty()) {
        F(i, "RAZAO_FORNECEDOR_EXPORTADOR")->SetValue(F(q.get(), "Razao_Social")->Value());
        F(i, "ID_ENTIDADE_EXPORTADOR")->SetValue(F(q.get(), "ID_ENTIDADE")->Value());
    } else {
        // Name and entity id are cleared together, so the item never keeps the previous exporter's
        // id beside a code that was not found. The typed code stays visible to be corrected.
        F(i, "RAZAO_FORNECEDOR_EXPORTADOR")->Clear();
        F(i, "ID_ENTIDADE_EXPORTADOR")->Clear();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_IntermediadorClick(TObject* Sender) {
    // The picked value is an entity id, not a supplier code; DBIntermediadorExit then looks it up
    // to bring the name.
    if (EscolheNaPesquisa(DBIntermediador, kEntidades, 2, "IMPORT_ID_ENTIDADE_INTER")) DBIntermediadorExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_Intermediador->Enabled()) b_Intermediador->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit(TObject*) {
    TDataSet* i = MainTable;
    if (!Editando(i)) return;
    TField* entidade = F(i, "IMPORT_ID_ENTIDADE_INTER");
    auto q = Sql(kEntidade);
    q->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(entidade->AsFloat());
    // Same pattern as the exporter: with a null id the query is never opened and both fields end
    // up cleared.
    if (!entidade->IsNull()) q->Open();
    if (q->Active() && !q->IsEmpty()) {
        F(i, "NOME_INTERMEDIADOR")->SetValue(F(q.get(), "nome")->Value());
        entidade->SetValue(F(q.get(), "id_entidade")->Value());
    } else {
        F(i, "NOME_INTERMEDIADOR")->Clear();
        // Here the typed id is removed as well, unlike the exporter's code. The field holds the
        // link itself, so an id with no entity behind it must not stay in the row.
        entidade->Clear();
    }
}

// Carries the item row to the radio groups, the reverse of the two click handlers. Setting
// ItemIndex can fire OnClick, so sincronizandoRadios makes those handlers return at once; without
// it, just showing a row would put it into edit and could clear the intermediary.
void TF_Nota_Entrada_Detalhe_Item_Novo::SincronizaRadiosImportacao() {
    TDataSet* i = MainTable;
    // Also leaves when it is already running, so a nested data event cannot reset the flag before
    // the outer call has finished.
    if (!i || !i->Active() || sincronizandoRadios) return;
    sincronizandoRadios = true;
    // The flag is cleared by the destructor, so it is also released when a field access raises. If
    // it stayed true, later clicks on the groups would be ignored.
    struct Volta {
        bool& b;
        ~Volta() { b = false; }
    } volta{sincronizandoRadios};
    auto indice = [&](const char* campo, TRadioGroup* g) {
        // Stored values count from 1 and indexes from 0: 3 selects index 2, while null, 0 or a
        // number above the item count, such as 14 with 13 transport ways, gives -1, no choice.
        const int v = static_cast<int>(N(i, campo));
        g->SetItemIndex(v >= 1 && v <= g->Items()->Count() ? v - 1 : -1);
    };
    indice("IMPORT_TIPO_INTERMEDIADOR", rgTipoIntermediador);
    indice("TPVIA_TRANSPORTE_INTERMEDIARIO", rgViaTransporteIntermediador);
    // Taken from the group rather than from the field, so a value out of range, shown as no
    // choice, also hides the intermediary controls.
    const bool intermediador = rgTipoIntermediador->ItemIndex() == 1 || rgTipoIntermediador->ItemIndex() == 2;
    for (TControl* c : {static_cast<TControl*>(lbIntermediador), static_cast<TControl*>(DBIntermediador),
                        static_cast<TControl*>(b_Intermediador), static_cast<TControl*>(DBTxtIntermediador)})
        c->SetVisible(intermediador);
    const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
    lblValorAdicionalRenovacao->SetVisible(maritima);
    DBEValorAdicionalRenovacao->SetVisible(maritima);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgTipoIntermediadorClick(TObject*) {
    // Stops clicks caused by SincronizaRadiosImportacao, which come from loading the row and not
    // from the user.
    if (sincronizandoRadios) return;
    TDataSet* i = MainTable;
    const int indice = rgTipoIntermediador->ItemIndex();
    const bool intermediador = indice == 1 || indice == 2;
    // Visibility is set before the dataset is checked, so the screen follows the choice even when
    // there is no open item to write to.
    for (TControl* c : {static_cast<TControl*>(lbIntermediador), static_cast<TControl*>(DBIntermediador),
                        static_cast<TControl*>(b_Intermediador), static_cast<TControl*>(DBTxtIntermediador)})
        c->SetVisible(intermediador);
    if (!i || !i->Active()) return;
    if (!Editando(i)) i->Edit();
    // The inverse of the sync: index 0 is stored as 1 and index 2 as 3. With no choice, -1 gives
    // 0, which the sync reads back as no choice.
    F(i, "IMPORT_TIPO_INTERMEDIADOR")->SetAsFloat(indice + 1);
    // For "conta própria" or no choice the intermediary controls are hidden, so their values are
    // cleared too; otherwise the item would be saved with an intermediary nobody can see.
    if (!intermediador) {
        F(i, "NOME_INTERMEDIADOR")->Clear();
        F(i, "IMPORT_ID_ENTIDADE_INTER")->Clear();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgViaTransporteIntermediadorClick(TObject*) {
    if (sincronizandoRadios) return;
    TDataSet* i = MainTable;
    const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
    lblValorAdicionalRenovacao->SetVisible(maritima);
    DBEValorAdicionalRenovacao->SetVisible(maritima);
    if (!i || !i->Active()) return;
    if (!Editando(i)) i->Edit();
    // Index plus one, as for the intermediary type: "Rodoviária" at index 6 is stored as 7.
    F(i, "TPVIA_TRANSPORTE_INTERMEDIARIO")->SetAsFloat(rgViaTransporteIntermediador->ItemIndex() + 1);
    // The renewal value applies to "Marítima" alone. Leaving that way sets it to 0, not null,
    // because its edit has just been hidden.
    if (!maritima) F(i, "IMPORT_VALOR_ADICIONAL_RENOV")->SetAsFloat(0);
}

// ---- additions

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreAdicoes() {
    // The parameter takes effect on opening, so the query is closed and opened again. With no item
    // the key is 0. Closing also drops additions that are still waiting in the cache.
    Q_Adicao->Close();
    Q_Adicao->ParamByName(QStringLiteral("sequencial_item_entrada")).SetAsFloat(MainTable ? N(MainTable, "SEQUENCIAL_ITEM_ENTRADA") : 0);
    Q_Adicao->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton12Click(TObject*) {
    // A new item gets its key first (this commits the session's pending work too).
    if (Editando(MainTable)) {
        Grava();
        // Saving can leave the row out of edit state, so it is put back and the user goes on
        // editing the item.
        if (!Editando(MainTable)) MainTable->Edit();
        // Reopened after the save, so the query is bound to the key the item has now. Without
        // this, a new item's additions would be listed under the key from before Grava.
        AbreAdicoes();
    }
    if (SpeedButton12->Enabled() && F_NotaEntradaDetalheItemAdicao_Novo) F_NotaEntradaDetalheItemAdicao_Novo->NovoRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton13Click(TObject*) {
    // Changing needs a current row, hence the test for an empty query, which adding does not have.
    if (SpeedButton13->Enabled() && F_NotaEntradaDetalheItemAdicao_Novo && !Q_Adicao->IsEmpty())
        F_NotaEntradaDetalheItemAdicao_Novo->AlteraRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton14Click(TObject*) {
    if (SpeedButton14->Enabled() && F_NotaEntradaDetalheItemAdicao_Novo && !Q_Adicao->IsEmpty())
        F_NotaEntradaDetalheItemAdicao_Novo->ExcluiRegistro(Q_Adicao, true, 0);
}

// The menu and the double click pass through the button handlers, so a disabled button also blocks
// them and the empty-list test holds for all of them.
void TF_Nota_Entrada_Detalhe_Item_Novo::Adiciona4Click(TObject* Sender) { SpeedButton12Click(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Modifica4Click(TObject* Sender) { SpeedButton13Click(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Exclui4Click(TObject* Sender) { SpeedButton14Click(Sender); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cxGrid2DBTableView1DblClick(TObject* Sender) { SpeedButton13Click(Sender); }

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoAfterOpen(TDataSet*) {
    // Fields may be created anew on each opening, so the format is set again every time. A missing
    // or non-numeric DESCONTO is skipped, and 5 is shown with two decimals.
    if (auto* d = dynamic_cast<TNumericField*>(Q_Adicao->FindField(QStringLiteral("DESCONTO"))))
        d->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoAfterInsert(TDataSet*) {
    // The key is drawn when the row is inserted, not when it is saved, so a cancelled addition
    // leaves a gap in the numbering.
    F(Q_Adicao, "ID_ITEM_ENTRADA_ADICAO")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_ITEM_ENTRADA_ADICAO")));
    // Ties the addition to its item. The item must have its key by now, which is why
    // SpeedButton12Click saves before it inserts.
    F(Q_Adicao, "SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(N(MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoBeforePost(TDataSet*) {
    // Warns, tries to bring the addition form back to the front and then aborts the post. It never
    // returns, so when both fields are empty only the addition number is reported.
    auto recusa = [](const QString& texto) {
        MessageDlg(texto, mtWarning, TMsgDlgButtons() << mbOK);
        if (F_NotaEntradaDetalheItemAdicao_Novo && F_NotaEntradaDetalheItemAdicao_Novo->Visible()) {
            try {
                // A form that cannot take the focus raises EInvalidOperation. It is swallowed so
                // that the Abort below still runs and the post is refused.
                F_NotaEntradaDetalheItemAdicao_Novo->SetFocus();
            } catch (const EInvalidOperation&) {
            }
        }
        Abort();
    };
    // The text is trimmed first, so a number made of blanks is refused like a null one; the
    // maker's code gets the same test.
    if (F(Q_Adicao, "numero_adicao")->AsString().trimmed().isEmpty()) recusa(QStringLiteral("O campo número adição deve ser informado!"));
    if (F(Q_Adicao, "codigo_fabricante")->AsString().trimmed().isEmpty())
        recusa(QStringLiteral("Código do Fabricante inválido ou não informado!"));
}

// ---- trip expenses

void TF_Nota_Entrada_Detalhe_Item_Novo::btnDespesaClick(TObject*) {
    // Cleans up on every way out of the method, including an exception from GravaIntermediaria or
    // from the modal form. If the form was not created and the pointer is null, the delete does
    // nothing.
    struct Depois {
        TF_Nota_Entrada_Detalhe_Item_Novo* e;
        ~Depois() {
            delete F_Nota_Entrada_Detalhe_Item_Despesa_Novo;
            F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;
            // The cost and expense queries are reopened to show what was entered in the form. An
            // exception leaving a destructor would end the program, so errors are caught here.
            try {
                e->Q_Objeto_Custo_Empenho->Close();
                e->Q_Objeto_Custo_Empenho->Open();
                e->Q_Viagem_Despesa->Close();
                e->Q_Viagem_Despesa->Open();
            } catch (...) {
            }
        }
    } depois{this};
    // 1
    GravaIntermediaria(true);
    // 2
    F_Nota_Entrada_Detalhe_Item_Despesa_Novo = new TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(this);
    // The form is made with plain new, so this step is called by hand, before its Item and query
    // are used.
    F_Nota_Entrada_Detalhe_Item_Despesa_Novo->AfterConstruction();
    F_Nota_Entrada_Detalhe_Item_Despesa_Novo->Item = MainTable;
    TQuery* q = F_Nota_Entrada_Detalhe_Item_Despesa_Novo->Q_ViagemDespesa;
    q->Close();
    // The company comes from the note's header, or from the item when there is no header. The
    // supplier has no such fallback and becomes 0.
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Cabecalho ? N(Cabecalho, "CODIGO_EMPRESA") : N(MainTable, "CODIGO_EMPRESA"));
    q->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(Cabecalho ? N(Cabecalho, "CODIGO_FORNECEDOR") : 0);
    q->Open();
    // Blocks until the form is closed; only then does `depois` delete it and reopen the queries.
    F_Nota_Entrada_Detalhe_Item_Despesa_Novo->ShowModal();
}

// ---- the storage remittance

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick(TObject* Sender) {
    if (!btnNotaRemessa->Enabled()) return;
    Foca(edtNotaRemessa);
    const double fornecedor = Cabecalho ? N(Cabecalho, "CODIGO_FORNECEDOR") : 0;
    const double material = N(MainTable, "CODIGO_MATERIAL");
    Variant v;
    {
        // The binder lives just for this block: it has to exist while Open runs the search and is
        // gone before the result is used. Both numbers are captured by value, and the names must
        // match the parameters in kRemessas.
        TBindsPesquisa2 binds([fornecedor, material](TQuery& q) {
            q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(fornecedor);
            q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(material);
        });
        v = Pesquisa()->Open(QString::fromUtf8(kRemessas), 1, 1, 1, pgWordSearch);
    }
    // Nothing chosen: the item keeps its remittance and is not put into edit.
    if (VarIsNull(v) || !v.isValid()) return;
    if (!Editando(MainTable)) MainTable->Edit();
    F(MainTable, "NOTA_REMESSA")->SetValue(v);
    // The search brings just the note number. The exit handler finds the key that goes with it, as
    // for a typed number.
    edtNotaRemessaExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && btnNotaRemessa->Enabled()) btnNotaRemessa->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(TObject*) {
    TDataSet* i = MainTable;
    if (!Editando(i)) return;
    TField* numero = F(i, "NOTA_REMESSA");
    // An emptied number also removes the link, so the item does not stay tied to a remittance it
    // no longer shows.
    if (numero->IsNull() || numero->AsString().trimmed().isEmpty()) {
        F(i, "SEQUENCIAL_NOTA_SAIDA")->Clear();
        return;
    }
    auto q = Sql(kRemessa);
    // The conditions are those of kRemessas plus the number. If two notes of this supplier and
    // material share number 500, with keys 10 and 12, the ordering and LIMIT 1 pick key 10.
    q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(Cabecalho ? N(Cabecalho, "CODIGO_FORNECEDOR") : 0);
    q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(N(i, "CODIGO_MATERIAL"));
    q->ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(numero->AsFloat());
    q->Open();
    if (q->IsEmpty()) {
        // Cleared before the message, so the key of an earlier remittance cannot remain beside a
        // number that was not found. Abort then ends the handler, and the copy below runs only
        // with a row present.
        F(i, "SEQUENCIAL_NOTA_SAIDA")->Clear();
        MessageDlg(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."), mtInformation, TMsgDlgButtons() << mbOK);
        Abort();
    }
    F(i, "SEQUENCIAL_NOTA_SAIDA")->SetValue(F(q.get(), "SEQUENCIAL_NOTA_SAIDA")->Value());
}

// ---- the tax tabs

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change(TObject*) {
    TTabSheet* aba = PageControl4->ActivePage();
    // Picks the edit that gets the focus on each tax tab. The cast in the first branch gives the
    // whole chain the type TWinControl*; a tab not listed yields nullptr. A new tab needs its own
    // branch here.
    TWinControl* primeiro = aba == TabSheet10   ? static_cast<TWinControl*>(DBEdit20)
                            : aba == TSICMSST   ? edtALIQUOTA_ICMS_ST
                            : aba == TabSheet12 ? DBEdit38
                            : aba == TabSheet13 ? DBEdit51
                            : aba == TabSheet14 ? DBEdit58
                                                : nullptr;
    Foca(primeiro);
}

} // namespace kaldo
