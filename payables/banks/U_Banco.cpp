/*
 * Builds the bank registry screen and its tabbed editor entirely in code: controls, queries,
 * update statements and event handlers. The registry owns the cached bank query, and the editor
 * binds to that same data source, so both work on one current row. On showing, the editor reopens
 * three child queries (barcode types, statement mappings, financial products) for that bank and
 * decides whether its identifying fields are locked. Adding a child row first stores pending bank
 * edits through Grava and then puts the bank back in edit. The cheque tab holds no child rows: its
 * buttons open modal dialogs that work on the bank row through the global F_Banco.
 */
#include "payables/banks/U_Banco.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "payables/banks/U_Banco_Cheque.h"
#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/banks/U_Banco_SQL.h"
#include "payables/banks/U_TipoCodBar.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// The first registry built claims this pointer and later ones leave it alone; the destructor
// clears it only when it still points to the form being destroyed.
TF_Banco* F_Banco = nullptr;
TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

namespace {

// Short form for column access. Callers dereference the result without a null check, so the name
// must be a column of that dataset's query.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// True while the row holds changes that can still be posted. A null or closed dataset gives false,
// so callers can use it as the one test before they post or assign fields.
bool Editando(TDataSet* d) { return d && d->Active() && (d->State() == dsEdit || d->State() == dsInsert); }

// The positions a new bank starts at 0.
constexpr const char* kPosicoesCheque[] = {
    "LINHA_VALOR",
    "LINHA_EXTENSO1",
    "LINHA_EXTENSO2",
    "LINHA_NOMINAL",
    "LINHA_DATA",
    "LINHA_ANO",
    "COLUNA_VALOR",
    "COLUNA_EXTENSO1",
    "COLUNA_EXTENSO2",
    "COLUNA_NOMINAL",
    "COLUNA_DATA",
    "COLUNA_ANO",
    "COLUNA_VALOR_CHEQUE2",
    "COLUNA_EXTENSO1_CHEQUE2",
    "COLUNA_EXTENSO2_CHEQUE2",
    "COLUNA_NOMINAL_CHEQUE2",
    "COLUNA_DATA_CHEQUE2",
    "COLUNA_ANO_CHEQUE2",
    "COLUNA_VALOR_CHEQUE3",
    "COLUNA_EXTENSO1_CHEQUE3",
    "COLUNA_EXTENSO2_CHEQUE3",
    "COLUNA_NOMINAL_CHEQUE3",
    "COLUNA_DATA_CHEQUE3",
    "COLUNA_ANO_CHEQUE3",
    "IMPRESSAO_OITAVOS",
    "QUANTIDADE_CHEQUES",
    "LARGURA",
    "QUANTIDADE_LINHAS",
};

} // namespace

// The order matters: query and data source come first, then the grid that shows them, then the
// button handlers, and the editor last because its constructor reads DS_Banco.
TF_Banco::TF_Banco(TComponent* owner) : TF_EntryGrid2(owner) {
    // The cheque dialogs bind to the registry's bank row through the global.
    if (!F_Banco) F_Banco = this;
    SetName(QStringLiteral("F_Banco"));
    SetCaption(QStringLiteral("Banco"));
    SetClientWidth(600);
    SetClientHeight(400);

    Q_Banco = Make<TQuery>(this, QStringLiteral("Q_Banco"));
    Q_Banco->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Banco->SQL().SetText(QString::fromUtf8(banco::kSQLBanco));
    // With cached updates a posted row stays in the client until ApplyUpdates sends it. The
    // statements then come from Upd_Banco, so a column added to the select also has to be added to
    // the insert and modify texts to be stored.
    Q_Banco->SetCachedUpdates(true);
    Q_Banco->SetRequestLive(true);
    Upd_Banco = Make<TUpdateSQL>(this, QStringLiteral("Upd_Banco"));
    Upd_Banco->InsertSQL().SetText(QString::fromUtf8(banco::kSQLInsereBanco));
    Upd_Banco->ModifySQL().SetText(QString::fromUtf8(banco::kSQLAlteraBanco));
    Upd_Banco->DeleteSQL().SetText(QString::fromUtf8(banco::kSQLExcluiBanco));
    Q_Banco->SetUpdateObject(Upd_Banco);
    // AfterInsert fires once the row is in insert state, so the defaults can be assigned there.
    // BeforePost is the last point at which a value can still be corrected before it enters the
    // cache.
    Q_Banco->AfterInsert = Method(this, &TF_Banco::Q_BancoAfterInsert);
    Q_Banco->BeforePost = Method(this, &TF_Banco::Q_BancoBeforePost);
    DS_Banco = Make<TDataSource>(this, QStringLiteral("DS_Banco"));
    DS_Banco->SetDataSet(Q_Banco);

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Banco);
    DBGrid1->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // Field names are plain ASCII and go through fromLatin1, while titles such as "Código" carry
    // accents and need fromUtf8; swapping the two would garble the headings.
    for (const Coluna& c : {Coluna{"CODIGO_BANCO", "Código", 60}, Coluna{"NOME", "Nome", 300}, Coluna{"HOME_PAGE", "Home Page", 200}}) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    // MainTable is the dataset that the new, change and delete handlers hand to the editor, so it
    // must be set before any of them can run.
    MainTable = Q_Banco;
    Grid = DBGrid1;
    B_Print->SetEnabled(true);
    DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
    // A double click follows the state of the change button: while B_Altera is disabled it does
    // nothing.
    DBGrid1->OnDblClick = [this](TObject* s) {
        if (B_Altera->Enabled()) B_AlteraClick(s);
    };
    B_Novo->OnClick = Method(this, &TF_Banco::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_Banco::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_Banco::B_ExcluiClick);
    // Owned by this form, so it is destroyed along with it.
    F_Banco_Detalhe = new TF_Banco_Detalhe(this, this);
}

TF_Banco::~TF_Banco() {
    if (F_Banco == this) F_Banco = nullptr;
}

// Goes straight to the editor; the change and delete handlers run the base class handler first.
void TF_Banco::B_NovoClick(TObject*) { F_Banco_Detalhe->NovoRegistro(MainTable); }

// The base handler runs first, so an exception raised there stops the click before the editor
// opens.
void TF_Banco::B_AlteraClick(TObject* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_Banco_Detalhe->AlteraRegistro(MainTable);
}

void TF_Banco::B_ExcluiClick(TObject* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_Banco_Detalhe->ExcluiRegistro(MainTable);
}

// Gives a new bank its starting values, so the cheque positions hold 0 instead of null. "CNAB 240"
// is one of the entries offered by cmbLeiaute, and the first remittance starts at 1, the lowest
// value Q_BancoBeforePost lets through. The bank code is not set here; the user types it.
void TF_Banco::Q_BancoAfterInsert(TDataSet* d) {
    F(d, "BANCO_CORRESPONDENTE")->SetAsInteger(0);
    F(d, "TIPO_NUMERACAO_BOLETO")->SetAsString(QStringLiteral("B"));
    F(d, "NUMERO_DOCUMENTO_BOLETO")->SetAsString(QStringLiteral("T"));
    for (const char* c : kPosicoesCheque) F(d, c)->SetAsInteger(0);
    F(d, "ANO_QUANTIDADE_CASAS")->SetAsInteger(4);
    F(d, "DESCRICAO_VENCIMENTO")->SetAsString(QStringLiteral("BOM PARA "));
    F(d, "LEIAUTE_PAGFOR")->SetAsString(QStringLiteral("CNAB 240"));
    F(d, "NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsInteger(1);
}

void TF_Banco::Q_BancoBeforePost(TDataSet* d) {
    // The first remittance is never below 1 (an empty one is stored as 1 too).
    TField* n = F(d, "NUMERO_INICIAL_REMESSA_PAGFOR");
    // Null is tested first and left as it is, because AsFloat would read it as 0. For other
    // values, 0 and -3 both become 1, while 1 and 25 stay.
    if (!n->IsNull() && n->AsFloat() < 1) n->SetAsInteger(1);
}

// ------------------------------------------------------------ detail

TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent* owner, TF_Banco* browse) : TF_DetailGrid2(owner), browse_(browse) {
    SetName(QStringLiteral("F_Banco_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Banco"));
    SetClientWidth(660);
    SetClientHeight(400);
    // Bank controls in this editor bind to the registry's data source, not to a query of their
    // own. What is typed here therefore goes into the row selected in the registry's grid.
    TDataSource* ds = browse->DS_Banco;

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 40, 660, 96});
    Panel1->SetAlign(alTop);
    // A VCL panel shows its own name as caption unless it is given another, so the caption is
    // emptied here and on the other panels.
    Panel1->SetCaption(QString());
    // The 10 by 13 size is only a starting value: AutoSize fits the label to its text once the
    // caption is set.
    const auto rotulo = [this](TWinControl* p, const char* nome, const char* texto, int l, int t) {
        auto* r = Make<TLabel>(this, p, QString::fromLatin1(nome), {l, t, 10, 13});
        r->SetAutoSize(true);
        r->SetCaption(QString::fromUtf8(texto));
    };
    // Binds an edit to one column of the bank row. It returns the control so that callers can keep
    // it in a member; the cheque tab drops the result for the fields it does not touch again.
    const auto edit = [this, ds](TWinControl* p, const char* nome, const char* campo, TBounds b) {
        auto* e = Make<TDBEdit>(this, p, QString::fromLatin1(nome), b);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetTabStop(true);
        return e;
    };
    rotulo(Panel1, "Label1", "Banco", 8, 6);
    DBEdit1 = edit(Panel1, "DBEdit1", "CODIGO_BANCO", {8, 21, 60, 21});
    rotulo(Panel1, "Label2", "Nome", 76, 6);
    DBEdit2 = edit(Panel1, "DBEdit2", "NOME", {76, 21, 330, 21});
    DBCheckBox1 = Make<TDBCheckBox>(this, Panel1, QStringLiteral("DBCheckBox1"), {414, 23, 140, 17});
    DBCheckBox1->SetCaption(QStringLiteral("Banco Correspondente"));
    DBCheckBox1->SetDataSource(ds);
    DBCheckBox1->SetDataField(QStringLiteral("BANCO_CORRESPONDENTE"));
    // The box stores "1" or "0" in the column. The unchecked text matches the 0 that
    // Q_BancoAfterInsert writes, so a new bank shows an unchecked box and not a greyed one.
    DBCheckBox1->SetValueChecked(QStringLiteral("1"));
    DBCheckBox1->SetValueUnchecked(QStringLiteral("0"));
    rotulo(Panel1, "Label3", "Página Web", 8, 48);
    DBEdit3 = edit(Panel1, "DBEdit3", "HOME_PAGE", {8, 63, 398, 21});

    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"), {0, 136, 660, 264});
    PageControl1->SetAlign(alClient);
    TabPagamentoEletronico = Make<TTabSheet>(this, QStringLiteral("TabPagamentoEletronico"));
    TabPagamentoEletronico->SetPageControl(PageControl1);
    TabPagamentoEletronico->SetCaption(QStringLiteral("Pagamento Eletrônico"));
    TWinControl* pe = TabPagamentoEletronico;
    rotulo(pe, "Label4", "Gera Remessa", 8, 8);
    edtGeraRemessa = edit(pe, "edtGeraRemessa", "REMESSA_PAGAMENTO_ELETRONICO", {8, 23, 160, 21});
    edtGeraRemessa->SetCharCase(ecLowerCase);
    rotulo(pe, "Label5", "Processa Retorno", 180, 8);
    edtProcessaRetorno = edit(pe, "edtProcessaRetorno", "RETORNO_PAGAMENTO_ELETRONICO", {180, 23, 160, 21});
    edtProcessaRetorno->SetCharCase(ecLowerCase);
    rotulo(pe, "Label6", "Leiaute", 352, 8);
    cmbLeiaute = Make<TDBComboBox>(this, pe, QStringLiteral("cmbLeiaute"), {352, 23, 150, 21});
    cmbLeiaute->SetDataSource(ds);
    cmbLeiaute->SetDataField(QStringLiteral("LEIAUTE_PAGFOR"));
    // The column stores the chosen text itself, not an index, so renaming an entry would leave
    // banks already stored with the old text.
    for (const char* l : {"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"}) cmbLeiaute->Items()->Add(QString::fromLatin1(l));
    rotulo(pe, "Label7", "Codigo ISPB", 8, 52);
    edtCodigoISPB = edit(pe, "edtCodigoISPB", "CODIGO_ISPB", {8, 67, 100, 21});
    rotulo(pe, "Label8", "Versão Layout Arquivo", 120, 52);
    edtVersaoLeiaute = edit(pe, "edtVersaoLeiaute", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", {120, 67, 60, 21});
    edtVersaoLeiaute->SetMaxLength(3);
    edtVersaoLeiaute->SetCharCase(ecLowerCase);
    rotulo(pe, "Label9", "Densidade Gravação Remessa", 250, 52);
    edtDensidade = edit(pe, "edtDensidade", "DENSIDADE_GRAVACAO_PAGFOR", {250, 67, 80, 21});
    edtDensidade->SetMaxLength(5);
    edtDensidade->SetCharCase(ecLowerCase);
    rotulo(pe, "Label10", "Número Inícial Remessa", 8, 96);
    edtNumeroInicial = edit(pe, "edtNumeroInicial", "NUMERO_INICIAL_REMESSA_PAGFOR", {8, 111, 80, 21});
    edtNumeroInicial->SetMaxLength(5);
    edtNumeroInicial->SetCharCase(ecUpperCase);

    TabCheque = Make<TTabSheet>(this, QStringLiteral("TabCheque"));
    TabCheque->SetPageControl(PageControl1);
    TabCheque->SetCaption(QStringLiteral("Cheque"));
    {
        // The cheque as its form prints it: each part a button.
        auto* folha = Make<TPanel>(this, TabCheque, QStringLiteral("pnlCheque"), {8, 8, 536, 154});
        folha->SetCaption(QString());
        // Takes the button member by reference and fills it in. These buttons share ChequeClick,
        // which tells them apart by comparing Sender with the members. A part added here also
        // needs its own branch there, or it falls into the last one and opens the due date dialog.
        const auto parte = [this, folha](TSpeedButton*& b, const char* nome, const char* texto, TBounds r) {
            b = Make<TSpeedButton>(this, folha, QString::fromLatin1(nome), r);
            b->SetCaption(QString::fromUtf8(texto));
            b->OnClick = Method(this, &TF_Banco_Detalhe::ChequeClick);
        };
        const auto fixo = [this, folha](const char* nome, const char* texto, int l, int t) {
            auto* r = Make<TLabel>(this, folha, QString::fromLatin1(nome), {l, t, 10, 13});
            r->SetAutoSize(true);
            r->SetCaption(QString::fromUtf8(texto));
        };
        // The captions form a specimen cheque, not data from the bank row. The ampersand marks the
        // access key, so "&R$" answers to Alt+R and "No&me" to Alt+M.
        parte(b_valor, "b_valor", "&R$ 1.234,78", {410, 6, 118, 22});
        fixo("lblPague", "Pague por este cheque", 8, 36);
        parte(b_extenso1, "b_extenso1", "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ", {140, 32, 388, 22});
        parte(b_extenso2, "b_extenso2", "&Oito Centavos)********************************", {8, 58, 520, 22});
        fixo("lblNominal", "Nominal a", 8, 88);
        parte(b_nominal, "b_nominal", "No&me da Empresa", {80, 84, 448, 22});
        parte(b_cidade, "b_cidade", "C&idade, Dia de Mês ", {240, 110, 160, 22});
        parte(b_ano, "b_ano", "&Ano", {404, 110, 60, 22});
        parte(btVencimento, "btVencimento", "&Vencimento", {8, 110, 110, 22});
        Make<TBevel>(this, folha, QStringLiteral("bvAssinatura"), {300, 134, 228, 2});
        fixo("lblAssinatura", "Assinatura", 380, 137);
        int x = 8;
        // Lays out four bank fields in a row below the cheque panel, which ends at 8 + 154 = 162.
        // Each is 100 wide and the step is 130, so they start at 8, 138, 268 and 398 with gaps of
        // 30.
        for (const auto& [campo, nome, texto] :
             {std::tuple{"QUANTIDADE_LINHAS", "edtQuantidadeLinhas", "Quantidade Linhas"}, std::tuple{"LARGURA", "edtLargura", "Largura"},
              std::tuple{"DIGITO_IMPRESSORA_CHEQUE", "edtDigitoImpressora", "Digito Impressora"},
              std::tuple{"QUANTIDADE_CHEQUES", "edtQuantidadeCheques", "Quantidade Cheques"}}) {
            // The temporary byte array lives until the end of this statement, so the pointer from
            // constData is valid for the whole call, and rotulo copies the name into a QString.
            // Keeping that pointer in a variable for later use would leave it dangling.
            rotulo(TabCheque, (QStringLiteral("lbl_") + QString::fromLatin1(nome)).toLatin1().constData(), texto, x, 166);
            edit(TabCheque, nome, campo, {x, 181, 100, 21});
            x += 130;
        }
    }

    TabTiposCodBar = Make<TTabSheet>(this, QStringLiteral("TabTiposCodBar"));
    TabTiposCodBar->SetPageControl(PageControl1);
    TabTiposCodBar->SetCaption(QStringLiteral("Tipos de Códigos de Barra"));
    Q_TipoCodBar = Make<TQuery>(this, QStringLiteral("Q_TipoCodBar"));
    Q_TipoCodBar->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_TipoCodBar->SQL().SetText(QString::fromUtf8(banco::kSQLTipoCodBar));
    // The child rows have a cache of their own, separate from the bank's, so applying or
    // cancelling the bank's changes does not by itself touch them.
    Q_TipoCodBar->SetCachedUpdates(true);
    Q_TipoCodBar->SetRequestLive(true);
    Upd_TipoCodBar = Make<TUpdateSQL>(this, QStringLiteral("Upd_TipoCodBar"));
    Upd_TipoCodBar->InsertSQL().SetText(QString::fromUtf8(banco::kSQLInsereTipoCodBar));
    Upd_TipoCodBar->ModifySQL().SetText(QString::fromUtf8(banco::kSQLAlteraTipoCodBar));
    Upd_TipoCodBar->DeleteSQL().SetText(QString::fromUtf8(banco::kSQLExcluiTipoCodBar));
    Q_TipoCodBar->SetUpdateObject(Upd_TipoCodBar);
    // OnNewRecord fills in the key and the bank code, so a row added through any path belongs to
    // the bank being edited.
    Q_TipoCodBar->OnNewRecord = Method(this, &TF_Banco_Detalhe::Q_TipoCodBarNewRecord);
    DS_TipoCodBar = Make<TDataSource>(this, QStringLiteral("DS_TipoCodBar"));
    DS_TipoCodBar->SetDataSet(Q_TipoCodBar);
    {
        auto* barra = Make<TPanel>(this, TabTiposCodBar, QStringLiteral("Panel5"), {0, 0, 552, 30});
        barra->SetAlign(alTop);
        barra->SetCaption(QString());
        int x = 4;
        // The tuples carry the addresses of the button members, so the loop can write each new
        // button back into its member. The buttons start at x = 4, 88, 172 and 256: 80 wide plus a
        // gap of 4. Their handlers differ and are connected further down.
        for (auto [botao, nome, texto] : {std::tuple{&bt_AdicionaTpCodBar, "bt_AdicionaTpCodBar", "Adiciona"},
                                          std::tuple{&bt_ModificaTpCodBar, "bt_ModificaTpCodBar", "Modifica"},
                                          std::tuple{&bt_ExcluirTpCodBar, "bt_ExcluirTpCodBar", "Exclui"},
                                          std::tuple{&b_copiaTpCodBar, "b_copiaTpCodBar", "&Copia"}}) {
            *botao = Make<TSpeedButton>(this, barra, QString::fromLatin1(nome), {x, 3, 80, 24});
            (*botao)->SetCaption(QString::fromUtf8(texto));
            x += 84;
        }
        auto* legenda = Make<TPanel>(this, TabTiposCodBar, QStringLiteral("Panel6"), {0, 200, 552, 24});
        legenda->SetAlign(alBottom);
        legenda->SetCaption(QString());
        auto* quadro = Make<TPanel>(this, legenda, QStringLiteral("Panel7"), {8, 5, 14, 14});
        quadro->SetCaption(QString());
        quadro->SetColor(clNavy);
        lblPadrao = Make<TLabel>(this, legenda, QStringLiteral("lblPadrao"), {28, 5, 10, 13});
        lblPadrao->SetAutoSize(true);
        lblPadrao->SetCaption(QStringLiteral("Código de Barra Padrão"));
        DBGrid1 = Make<TDBGrid>(this, TabTiposCodBar, QStringLiteral("DBGrid1"));
        // The top and bottom panels take their strips first and the grid fills what is left
        // between them.
        DBGrid1->SetAlign(alClient);
        DBGrid1->SetDataSource(DS_TipoCodBar);
        DBGrid1->SetReadOnly(true);
        for (const auto& [campo, titulo, largura] :
             {std::tuple{"ID_TIPO_CODBAR", "Código", 70}, std::tuple{"DESCRICAO", "Descrição", 400}}) {
            TColumn* col = DBGrid1->Columns()->Add();
            col->SetFieldName(QString::fromLatin1(campo));
            col->Title()->SetCaption(QString::fromUtf8(titulo));
            col->SetWidth(largura);
        }
        // The bank's default type in blue; the selected row white on the selection colour.
        DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
            // While a VCL grid paints, it moves the dataset's active record to the row being
            // drawn. The field read below therefore belongs to this row, not to the selected one.
            TGridCanvas* cv = DBGrid1->Canvas();
            // Selection is tested before the default flag, so a default type that is also selected
            // is drawn in white and stays readable on the highlight.
            if (st.Contains(gdSelected) || st.Contains(gdFocused)) cv->Font()->SetColor(clWhite);
            else cv->Font()->SetColor(F(Q_TipoCodBar, "CODIGO_BARRA_PADRAO")->AsInteger() == 1 ? clBlue : clBlack);
            // Must come after the colour is chosen, since it draws the cell text with the font set
            // on the canvas.
            DBGrid1->DefaultDrawColumnCell(r, col, c, st);
        };
        // The grid's menu repeats the buttons, each acting only while its button is enabled.
        PopupMenuTipos = new TPopupMenu(this);
        PopupMenuTipos->SetName(QStringLiteral("PopupMenuTipos"));
        // The button pointer is copied into the handler when the item is built, so the buttons
        // must already exist at this point. The separator passes a null button and gets no
        // handler.
        const auto item = [this](TPopupMenu* m, const char* nome, const char* texto, int atalho, TSpeedButton* botao) {
            TMenuItem* i = NovoItemMenu(this, m, QString::fromLatin1(nome), QString::fromUtf8(texto), atalho);
            if (botao)
                i->OnClick = [botao](TObject*) {
                    if (botao->Enabled()) botao->Click();
                };
        };
        item(PopupMenuTipos, "Adiciona2", "Adiciona", VK_INSERT, bt_AdicionaTpCodBar);
        item(PopupMenuTipos, "Modifica2", "Modifica", scAlt | VK_RETURN, bt_ModificaTpCodBar);
        item(PopupMenuTipos, "Exclui2", "Exclui", scCtrl | VK_DELETE, bt_ExcluirTpCodBar);
        item(PopupMenuTipos, "N2", "-", 0, nullptr);
        item(PopupMenuTipos, "Copia2", "Cópia", 0, b_copiaTpCodBar);
        DBGrid1->SetPopupMenu(PopupMenuTipos);
        // Calls the handler directly instead of clicking the button; the handler itself checks
        // that the button is enabled and visible and that there is a row to change.
        DBGrid1->OnDblClick = [this](TObject* s) { bt_ModificaTpCodBarClick(s); };
        DBGrid1->OnTitleClick = [this](TColumn* c) { OrdenaConsultaPorColuna(DBGrid1, c); };
    }
    bt_AdicionaTpCodBar->OnClick = Method(this, &TF_Banco_Detalhe::bt_AdicionaTpCodBarClick);
    bt_ModificaTpCodBar->OnClick = Method(this, &TF_Banco_Detalhe::bt_ModificaTpCodBarClick);
    bt_ExcluirTpCodBar->OnClick = Method(this, &TF_Banco_Detalhe::bt_ExcluirTpCodBarClick);
    b_copiaTpCodBar->OnClick = Method(this, &TF_Banco_Detalhe::b_copiaTpCodBarClick);
    // Receives the data source, so it can be created only once DS_TipoCodBar exists.
    F_TipoCodBar = new TF_TipoCodBar(this, DS_TipoCodBar);

    TabExtratoBancario = Make<TTabSheet>(this, QStringLiteral("TabExtratoBancario"));
    TabExtratoBancario->SetPageControl(PageControl1);
    TabExtratoBancario->SetCaption(QStringLiteral("Extrato Bancário"));
    Q_HistConcBanco = Make<TQuery>(this, QStringLiteral("Q_HistConcBanco"));
    Q_HistConcBanco->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_HistConcBanco->SQL().SetText(QString::fromUtf8(banco::kSQLHistConcBanco));
    Q_HistConcBanco->SetCachedUpdates(true);
    Q_HistConcBanco->SetRequestLive(true);
    Upd_HistConcBanco = Make<TUpdateSQL>(this, QStringLiteral("Upd_HistConcBanco"));
    Upd_HistConcBanco->InsertSQL().SetText(QString::fromUtf8(banco::kSQLInsereHistConc));
    Upd_HistConcBanco->ModifySQL().SetText(QString::fromUtf8(banco::kSQLAlteraHistConc));
    Upd_HistConcBanco->DeleteSQL().SetText(QString::fromUtf8(banco::kSQLExcluiHistConc));
    Q_HistConcBanco->SetUpdateObject(Upd_HistConcBanco);
    Q_HistConcBanco->OnNewRecord = Method(this, &TF_Banco_Detalhe::Q_HistConcBancoNewRecord);
    DS_HistConcBanco = Make<TDataSource>(this, QStringLiteral("DS_HistConcBanco"));
    DS_HistConcBanco->SetDataSet(Q_HistConcBanco);
    {
        auto* barra = Make<TPanel>(this, TabExtratoBancario, QStringLiteral("Panel8"), {0, 0, 552, 30});
        barra->SetAlign(alTop);
        barra->SetCaption(QString());
        int x = 4;
        // Unlike the barcode bar, these three buttons share ExtratoClick, so the handler can be
        // connected inside the loop.
        for (auto [botao, nome, texto] : {std::tuple{&B_AdicionaExtrato, "B_AdicionaExtrato", "&Adiciona"},
                                          std::tuple{&B_ModificaExtrato, "B_ModificaExtrato", "&Modifica"},
                                          std::tuple{&B_ExcluiExtrato, "B_ExcluiExtrato", "&Exclui"}}) {
            *botao = Make<TSpeedButton>(this, barra, QString::fromLatin1(nome), {x, 3, 80, 24});
            (*botao)->SetCaption(QString::fromUtf8(texto));
            (*botao)->OnClick = Method(this, &TF_Banco_Detalhe::ExtratoClick);
            x += 84;
        }
        DBGrid3 = Make<TDBGrid>(this, TabExtratoBancario, QStringLiteral("DBGrid3"));
        DBGrid3->SetAlign(alClient);
        DBGrid3->SetDataSource(DS_HistConcBanco);
        DBGrid3->SetReadOnly(true);
        for (const auto& [campo, titulo, largura] :
             {std::tuple{"HISTORICO_CORRESPONDENTE", "Descrição Extrato", 150}, std::tuple{"CODIGO_HISTORICO_BANCARIO", "Histórico Crédito", 100},
              std::tuple{"DESC_HIST_CRE", "Descrição", 100}, std::tuple{"CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito", 100},
              std::tuple{"DESC_HIST_DEB", "Descrição", 100}}) {
            TColumn* col = DBGrid3->Columns()->Add();
            col->SetFieldName(QString::fromLatin1(campo));
            col->Title()->SetCaption(QString::fromUtf8(titulo));
            col->SetWidth(largura);
        }
        PopupMenuExtrato = new TPopupMenu(this);
        PopupMenuExtrato->SetName(QStringLiteral("PopupMenuExtrato"));
        // The entries of a braced list in a range-for must have one common type. The casts to int
        // keep the key codes from giving the tuples different types.
        for (const auto& [nome, texto, atalho, botao] :
             {std::tuple{"Adiciona3", "&Adiciona", static_cast<int>(VK_INSERT), B_AdicionaExtrato},
              std::tuple{"Modifica3", "&Modifica", static_cast<int>(scAlt | VK_RETURN), B_ModificaExtrato},
              std::tuple{"Exclui3", "&Exclui", static_cast<int>(scCtrl | VK_DELETE), B_ExcluiExtrato}}) {
            TMenuItem* i = NovoItemMenu(this, PopupMenuExtrato, QString::fromLatin1(nome), QString::fromUtf8(texto), atalho);
            // The tuple goes away with the loop, so the handler captures its own copy of the
            // button pointer and not a reference into the tuple.
            TSpeedButton* b = botao;
            i->OnClick = [b](TObject*) {
                if (b->Enabled()) b->Click();
            };
        }
        DBGrid3->SetPopupMenu(PopupMenuExtrato);
        // Passes the change button as Sender, so ExtratoClick takes its change branch just as if
        // that button had been clicked.
        DBGrid3->OnDblClick = [this](TObject*) { ExtratoClick(B_ModificaExtrato); };
        DBGrid3->OnTitleClick = [this](TColumn* c) { OrdenaConsultaPorColuna(DBGrid3, c); };
    }
    F_Banco_Detalhe_Extrato_Bancario = new TF_Banco_Detalhe_Extrato_Bancario(this, DS_HistConcBanco);

    TabProdutoFinanceiro = Make<TTabSheet>(this, QStringLiteral("TabProdutoFinanceiro"));
    TabProdutoFinanceiro->SetPageControl(PageControl1);
    TabProdutoFinanceiro->SetCaption(QStringLiteral("Produtos Financeiros"));
    Q_ProdutoFinanceiro = Make<TQuery>(this, QStringLiteral("Q_ProdutoFinanceiro"));
    Q_ProdutoFinanceiro->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ProdutoFinanceiro->SQL().SetText(QString::fromUtf8(banco::kSQLProdutoFinanceiro));
    Q_ProdutoFinanceiro->SetCachedUpdates(true);
    Q_ProdutoFinanceiro->SetRequestLive(true);
    Upd_ProdutoFinanceiro = Make<TUpdateSQL>(this, QStringLiteral("Upd_ProdutoFinanceiro"));
    // There is an insert and a delete statement but no modify statement: the two product handlers
    // append or delete whole rows and do not edit an existing one. An edit of a stored row would
    // need ModifySQL as well.
    Upd_ProdutoFinanceiro->InsertSQL().SetText(QString::fromUtf8(banco::kSQLInsereProduto));
    Upd_ProdutoFinanceiro->DeleteSQL().SetText(QString::fromUtf8(banco::kSQLExcluiProduto));
    Q_ProdutoFinanceiro->SetUpdateObject(Upd_ProdutoFinanceiro);
    DS_ProdutoFinanceiro = Make<TDataSource>(this, QStringLiteral("DS_ProdutoFinanceiro"));
    DS_ProdutoFinanceiro->SetDataSet(Q_ProdutoFinanceiro);
    auto* barra = Make<TPanel>(this, TabProdutoFinanceiro, QStringLiteral("Panel4"), {0, 0, 552, 30});
    barra->SetAlign(alTop);
    barra->SetCaption(QString());
    B_AdicionaProduto = Make<TSpeedButton>(this, barra, QStringLiteral("B_AdicionaProduto"), {4, 3, 80, 24});
    B_AdicionaProduto->SetCaption(QStringLiteral("Adiciona"));
    B_ExcluiProduto = Make<TSpeedButton>(this, barra, QStringLiteral("B_ExcluiProduto"), {88, 3, 80, 24});
    B_ExcluiProduto->SetCaption(QStringLiteral("Exclui"));
    DBGrid4 = Make<TDBGrid>(this, TabProdutoFinanceiro, QStringLiteral("DBGrid4"));
    DBGrid4->SetAlign(alClient);
    DBGrid4->SetDataSource(DS_ProdutoFinanceiro);
    DBGrid4->SetReadOnly(true);
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"ID_PRODUTO_FINANCEIRO", "Código", 70}, std::tuple{"DESCRICAO", "Descrição", 400}}) {
        TColumn* col = DBGrid4->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(campo));
        col->Title()->SetCaption(QString::fromUtf8(titulo));
        col->SetWidth(largura);
    }
    PageControl1->SetActivePage(TabPagamentoEletronico);

    DBEdit1->OnExit = Method(this, &TF_Banco_Detalhe::DBEdit1Exit);
    edtCodigoISPB->OnKeyPress = Method(this, &TF_Banco_Detalhe::edtCodigoISPBKeyPress);
    B_AdicionaProduto->OnClick = Method(this, &TF_Banco_Detalhe::B_AdicionaProdutoClick);
    B_ExcluiProduto->OnClick = Method(this, &TF_Banco_Detalhe::B_ExcluiProdutoClick);
    FirstTabField = DBEdit1;
    OnShow = Method(this, &TF_Banco_Detalhe::FormShow);
}

// Clears the global only if it still points to this editor, so destroying an older one does not
// drop a newer one.
TF_Banco_Detalhe::~TF_Banco_Detalhe() {
    if (F_Banco_Detalhe == this) F_Banco_Detalhe = nullptr;
}

// Runs at each showing, because the editor is built once and reused for whichever bank is current.
// A query picks up a new parameter value when it is opened, hence close, set and open in that
// order; otherwise the lists would still show the previous bank's rows.
void TF_Banco_Detalhe::FormShow(TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    TDataSet* b = browse_->Q_Banco;
    for (TQuery* q : {Q_TipoCodBar, Q_HistConcBanco, Q_ProdutoFinanceiro}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(F(b, "CODIGO_BANCO")->Value());
        q->Open();
    }
    // A bank being inserted is unlocked without running the check. An existing one is unlocked
    // only if the homologation query returns nothing for its code.
    if (b->State() == dsInsert) LiberaEdicaoBanco(true);
    else LiberaEdicaoBanco(!BancoPossuiHomologacao(F(b, "CODIGO_BANCO")->AsFloat()));
}

// Any row returned counts as a yes; its contents are not read. The query has no owner, so the
// unique_ptr frees it, also when Open raises.
bool TF_Banco_Detalhe::BancoPossuiHomologacao(double codigoBanco) {
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(banco::kSQLHomologacao));
    q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(codigoBanco);
    q->Open();
    return !q->IsEmpty();
}

// Locks or unlocks the code, the name and the correspondent flag; the home page and the tabs stay
// as they are. The edits turn read-only with the menu colour, so their text can still be selected
// and copied, while the check box is disabled.
void TF_Banco_Detalhe::LiberaEdicaoBanco(bool libera) {
    for (TDBEdit* e : {DBEdit1, DBEdit2}) {
        e->SetReadOnly(!libera);
        e->SetColor(libera ? clWindow : clMenu);
    }
    DBCheckBox1->SetEnabled(libera);
}

// Looks up the name and home page stored under the typed code, one query per column, and writes
// them into the current row. It returns early outside edit and insert state, because assigning a
// field while browsing raises an error.
void TF_Banco_Detalhe::DBEdit1Exit(TObject*) {
    TDataSet* b = browse_->Q_Banco;
    if (!Editando(b)) return;
    const Variant codigo = F(b, "CODIGO_BANCO")->Value();
    for (const char* c : {"NOME", "HOME_PAGE"})
        F(b, c)->SetAsString(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QString::fromLatin1(c),
                                                      QStringLiteral("CODIGO_BANCO"), codigo)));
}

// Lets through the digits and backspace (8); setting Key to 0 discards anything else, so "1", "a",
// "2" leaves "12". Once the field holds text, its length is capped at 8 characters.
void TF_Banco_Detalhe::edtCodigoISPBKeyPress(TObject*, Char& Key) {
    if (!(Key >= u'0' && Key <= u'9') && Key != 8) Key = 0;
    if (!edtCodigoISPB->Text().isEmpty()) edtCodigoISPB->SetMaxLength(8);
}

void TF_Banco_Detalhe::B_AdicionaProdutoClick(TObject*) {
    TDataSet* b = browse_->Q_Banco;
    // The product needs the bank in the database.
    if (Editando(b)) {
        // If Grava raises, the click ends here and no product is added. Otherwise the bank goes
        // back into edit, so the user can go on changing it.
        Grava();
        b->Edit();
    }
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    // Read after the bank is stored, and copied into the binding function, which uses it to fill
    // the query parameter of the search.
    const Variant codigo = F(b, "CODIGO_BANCO")->Value();
    Variant v;
    {
        // The binding object exists just for this block, so it is gone as soon as the search
        // returns.
        TBindsPesquisa5 binds([codigo](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo); });
        v = F_PesquisaGlobal5->Open(QString::fromUtf8(banco::kSQLProdutosLivres), 1, 2, 0, pgWordSearch);
    }
    // A null answer means nothing was chosen; leaving here avoids appending an empty row.
    if (VarIsNull(v)) return;
    Q_ProdutoFinanceiro->Append();
    F(Q_ProdutoFinanceiro, "ID_BANCO_PRODUTO_FINANCEIRO")
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_BANCO_PRODUTO_FINANCEIRO")));
    F(Q_ProdutoFinanceiro, "CODIGO_BANCO")->SetValue(F(b, "CODIGO_BANCO")->Value());
    F(Q_ProdutoFinanceiro, "ID_PRODUTO_FINANCEIRO")->SetAsFloat(v.toDouble());
    // The description is copied into the new row so that the grid can show it at once, without
    // reopening the query.
    F(Q_ProdutoFinanceiro, "DESCRICAO")
        ->SetAsString(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("ID_PRODUTO_FINANCEIRO"), v)));
    // Post moves the row into the cache, ApplyUpdates writes it to the database and CommitUpdates
    // then clears the cache. The link is stored at once and does not wait for the bank to be
    // saved. Without the last step the row would still count as pending and be sent again at the
    // next apply.
    Q_ProdutoFinanceiro->Post();
    Q_ProdutoFinanceiro->ApplyUpdates();
    Q_ProdutoFinanceiro->CommitUpdates();
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick(TObject*) {
    TDataSet* b = browse_->Q_Banco;
    if (!Editando(b)) b->Edit();
    if (Q_ProdutoFinanceiro->IsEmpty()) return;
    // Any answer other than Yes, including closing the dialog, leaves the product in place.
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes) return;
    Q_ProdutoFinanceiro->Delete();
    Q_ProdutoFinanceiro->ApplyUpdates();
    Q_ProdutoFinanceiro->CommitUpdates();
}

// ------------------------------------------------------------ barcode types

void TF_Banco_Detalhe::GravaBanco() {
    // Stores pending bank changes so that child rows can refer to a bank present in the database,
    // then reopens it for editing. Edit is called only from browse state, so a bank that is
    // already being edited is left as it is.
    TDataSet* b = browse_->Q_Banco;
    if (Editando(b)) Grava();
    if (b->State() == dsBrowse) b->Edit();
}

// The key comes from a database sequence and the bank code from the row being edited. A new type
// starts as not the default, so the grid draws it in black until CODIGO_BARRA_PADRAO becomes 1.
void TF_Banco_Detalhe::Q_TipoCodBarNewRecord(TDataSet* d) {
    F(d, "ID_TIPO_CODBAR")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TIPO_CODBAR")));
    F(d, "CODIGO_BANCO")->SetValue(F(browse_->Q_Banco, "CODIGO_BANCO")->Value());
    F(d, "CODIGO_BARRA_PADRAO")->SetAsInteger(0);
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick(TObject*) {
    GravaBanco();
    if (bt_AdicionaTpCodBar->Enabled() && bt_AdicionaTpCodBar->Visible()) F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
}

// The button, the menu item and a double click on the grid all end up here, so the checks for an
// enabled button and an existing row are made in this one place.
void TF_Banco_Detalhe::bt_ModificaTpCodBarClick(TObject*) {
    GravaBanco();
    if (bt_ModificaTpCodBar->Enabled() && bt_ModificaTpCodBar->Visible() && !Q_TipoCodBar->IsEmpty())
        F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

// Deletes in dependency order: first the CONFIG_BOLETO rows that refer to the type, then the type
// itself. Afterwards a bank left in browse state is put back in edit.
void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick(TObject*) {
    if (!bt_ExcluirTpCodBar->Enabled() || !bt_ExcluirTpCodBar->Visible()) return;
    // 1.
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"), QStringLiteral(".:: Advertência ::."),
                   MB_ICONWARNING);
        // Abort raises the VCL's silent exception: the rest of the method is skipped and no second
        // message appears.
        Abort();
    }
    // 2. The fields go first, at once, when the user agrees.
    const Variant tipo = F(Q_TipoCodBar, "ID_TIPO_CODBAR")->Value();
    // The count is passed as if it were a column name, so the lookup returns how many field rows
    // use this type. With 3 the user is asked first; with 0 or null the code goes on to delete the
    // type.
    const Variant campos = BuscaValorCampo(QStringLiteral("KALDO_FIN.CONFIG_BOLETO"), QStringLiteral("COUNT(1)"),
                                           QStringLiteral("ID_TIPO_CODBAR"), tipo);
    if (!VarIsNull(campos) && campos.toDouble() > 0) {
        if (MessageBox(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?"),
                       QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES)
            Abort();
        auto q = std::make_unique<TQuery>(nullptr);
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(banco::kSQLExcluiCamposTipo));
        q->ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(tipo);
        // Runs the delete directly, outside the cached updates of Q_TipoCodBar, so cancelling
        // those does not bring the field rows back.
        q->ExecSQL();
    }
    // 3.
    F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    // 4.
    if (browse_->Q_Banco->State() == dsBrowse) browse_->Q_Banco->Edit();
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick(TObject*) {
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"), QStringLiteral(".:: Advertência ::."),
                   MB_ICONWARNING);
        return;
    }
    TDataSet* b = browse_->Q_Banco;
    // Remembered now because reopening the query below moves the cursor back to the first row.
    const Variant atual = F(Q_TipoCodBar, "ID_TIPO_CODBAR")->Value();
    {
        // The dialog is freed at the end of this block, also if ShowModal raises. The global
        // points to it while it is open and is reset after the block, so it does not keep the
        // address of a freed form.
        std::unique_ptr<TF_Copia_Config_Boleto, TFormFree> copia(CreateForm<TF_Copia_Config_Boleto>(Application));
        F_Copia_Config_Boleto = copia.get();
        copia->codigoBancoOrigem = F(b, "CODIGO_BANCO")->AsFloat();
        copia->idTipoCodBarOrigem = F(Q_TipoCodBar, "ID_TIPO_CODBAR")->AsFloat();
        copia->L_BancoOrigem->SetCaption(F(b, "CODIGO_BANCO")->AsString() + QStringLiteral(" - ") + F(b, "NOME")->AsString());
        copia->L_TipoCodBarOrigem->SetCaption(F(Q_TipoCodBar, "ID_TIPO_CODBAR")->AsString() + QStringLiteral(" - ") +
                                              F(Q_TipoCodBar, "DESCRICAO")->AsString());
        copia->ShowModal();
    }
    F_Copia_Config_Boleto = nullptr;
    // Reopening reads the list again, so types added for this bank while the dialog was open
    // appear in the grid.
    Q_TipoCodBar->Close();
    Q_TipoCodBar->Open();
    // Returning to the earlier row is a convenience: a database error here is swallowed and the
    // cursor stays where the reopen left it.
    try {
        Q_TipoCodBar->Locate(QStringLiteral("ID_TIPO_CODBAR"), atual, TLocateOptions());
    } catch (const EDatabaseError&) {
    }
}

// ------------------------------------------------------------ statement mappings

void TF_Banco_Detalhe::Q_HistConcBancoNewRecord(TDataSet* d) {
    // Gives a new statement mapping its sequence key and the code of the bank being edited; the
    // two option columns start at 1 and 0.
    F(d, "ID_HISTOR_CONCILIACAO_EXTRATO")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO")));
    F(d, "CODIGO_BANCO")->SetValue(F(browse_->Q_Banco, "CODIGO_BANCO")->Value());
    F(d, "ATUALIZA_EXTRATO")->SetAsInteger(1);
    F(d, "FORMA_BUSCA_HIST_BANCARIO")->SetAsInteger(0);
}

// One handler for the three statement buttons, their menu items and the grid's double click.
// Pending bank changes are stored first, so the mapping refers to a bank already in the database,
// and the bank then returns to edit.
void TF_Banco_Detalhe::ExtratoClick(TObject* Sender) {
    TDataSet* b = browse_->Q_Banco;
    if (Editando(b)) {
        Grava();
        b->Edit();
    }
    // Adding is allowed on an empty list; changing and deleting need a current row. Any Sender
    // that is neither the add nor the change button ends in the delete branch, so a new caller
    // must pass the right button.
    if (Sender == B_AdicionaExtrato) F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
    else if (Q_HistConcBanco->IsEmpty()) return;
    else if (Sender == B_ModificaExtrato) F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
    else F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

// ------------------------------------------------------------ cheque

void TF_Banco_Detalhe::ChequeClick(TObject* Sender) {
    // Holds whichever dialog matches the clicked part through their common base class. The city
    // button opens the date dialog, and the due date button has no test of its own but is what the
    // final else stands for.
    std::unique_ptr<TF_Detalhe_Banco_Cheque, TFormFree> d;
    if (Sender == b_valor) d.reset(CreateForm<TF_Detalhe_Banco_Cheque_Valores>(this));
    else if (Sender == b_extenso1) d.reset(CreateForm<TF_Detalhe_Banco_Cheque_Extenso>(this));
    else if (Sender == b_extenso2) d.reset(CreateForm<TF_Detalhe_Banco_Cheque_Extenso2>(this));
    else if (Sender == b_nominal) d.reset(CreateForm<TF_Detalhe_Banco_Cheque_Nominal>(this));
    else if (Sender == b_cidade) d.reset(CreateForm<TF_Detalhe_Banco_Cheque_Data>(this));
    else if (Sender == b_ano) d.reset(CreateForm<TF_Detalhe_Banco_Cheque_Ano>(this));
    else d.reset(CreateForm<TF_Detalhe_Banco_Cheque_Vencimento>(this));
    // Returns when the user closes the dialog; the form is freed right after, as d goes out of
    // scope.
    d->ShowModal();
}

} // namespace kaldo
