/*
 * Edits one payment row of a payable title on the page that belongs to its paying bank. The
 * constructor builds the toolbar, datasets, bank header and pages once; FormShow then points
 * MainTable at the title detail's payment query, lets MostraTabBanco pick the page and redoes the
 * control set-up for the row's form of posting. Page and selector changes run that set-up again
 * through ConfiguraModalidadeBanco. Q_Grid holds barcode fields as name and value rows in memory,
 * and SetaValorCampoBoleto copies them into MainTable as its cursor moves. Saving goes through
 * B_GravaClick, which either posts and applies the row itself or hands over to the base class,
 * while Grava holds the checks for bank 41.
 */
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/cxEditors.h"

namespace kaldo {

using namespace vcl;

TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

// Creates a named data source under the given owner and binds it to the dataset, which must
// already exist when this is called.
TDataSource* Fonte(TComponent* dono, const char* nome, TDataSet* ds) {
    auto* f = Make<TDataSource>(dono, QString::fromLatin1(nome));
    f->SetDataSet(ds);
    return f;
}

TField* Campo(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }

// Guards writes to the row: a null dataset counts as not being edited, so callers need no separate
// null test.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

constexpr const char* kParametroPerifericos = R"(SELECT /*PRG #6018 */ P.*
  FROM KALDO_PCP.PARAMETRO_BALANCA P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa
   AND P.ESTACAO = :ESTACAO)";
constexpr const char* kEmpresaLocal = R"(SELECT /*PRG #6018 */ E.CGC, E.RAZAO_SOCIAL, E.TIPO_PESSOA
  FROM KALDO_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :codigo_empresa)";
// This list and the three after it take the same single parameter, the paying bank, which lets
// AbreListasModalidadeBanco fill and open all four in one loop.
constexpr const char* kModalidadePagFor = R"(SELECT /*PRG #6018 */ V.MODALIDADE_PAGAMENTO, V.DESCRICAO_MODALIDADE, V.CODIGO_BANCO,
       V.TIPO, V.EVIAR_OBSERVACAO
  FROM KALDO_FIN.V_DESCRICAO_MODALIDADE_PAGTO V
 WHERE V.CODIGO_BANCO = :codigo_banco
 ORDER BY V.DESCRICAO_MODALIDADE)";
constexpr const char* kFinalidadeDocPagto = R"(SELECT /*PRG #6018 */ V.FINALIDADE_DOC, V.DESCRICAO_FINALIDADE_DOC, V.CODIGO_BANCO
  FROM KALDO_FIN.V_FINALIDADE_DOC_PAGTO V
 WHERE V.CODIGO_BANCO = :codigo_banco)";
constexpr const char* kCompTipoServicoPagto = R"(SELECT /*PRG #6018 */ V.COMP_TIPO_SERVICO, V.DESCRICAO_COMP_TIPO_SERVICO, V.CODIGO_BANCO
  FROM KALDO_FIN.V_COMP_TIPO_SERVICO_PAGTO V
 WHERE V.CODIGO_BANCO = :codigo_banco)";
constexpr const char* kFinalidadeTedPagto = R"(SELECT /*PRG #6018 */ V.FINALIDADE_TED, V.DESCRICAO_FINALIDADE_TED, V.CODIGO_BANCO
  FROM KALDO_FIN.V_FINALIDADE_TED_PAGTO V
 WHERE V.CODIGO_BANCO = :codigo_banco)";

// The supplier's default bank: the stored payment's, else the title's supplier's.
constexpr const char* kBancoFornecedor = R"(SELECT /*PRG #6018 */ X.CODIGO_BANCO, B.NOME
  FROM (SELECT COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR
                           FROM KALDO_FIN.TITULO_PAGAR_MODALIDADE M
                          WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade), F.CODIGO_BANCO) CODIGO_BANCO
          FROM KALDO_FIN.TITULO_PAGAR T
          LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
         WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo) X
  LEFT JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = X.CODIGO_BANCO)";

} // namespace

// The base constructor has to run first because ToolBar1 and B_Grava are used here. Datasets come
// before the controls that show them, and the pages before the form events, whose handlers touch
// page controls.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    SetCaption(QStringLiteral("Modalidade de Pagamento"));
    SetClientWidth(1000);
    SetClientHeight(700);
    SetPosition(poScreenCenter);

    B_AtualizaCadForn = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_AtualizaCadForn"),
                                         QStringLiteral("&Atualizar Fornecedor"),
                                         QStringLiteral("Atualizar dados de conta corrente no cadastro do fornecedor"), 130);
    B_Leitor = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Leitor"), QStringLiteral("&Leitor"),
                                QStringLiteral("Leitor de código de barras"), 67);
    // Takes over the save button's click; the handler calls the base version itself on the normal
    // path.
    B_Grava->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick);

    // ---- datasets
    Q_Grid = Make<TMemTable>(this, QStringLiteral("Q_Grid"));
    // All three columns are text of up to 200 characters. NOME_CAMPO holds the name of a MainTable
    // column and VALOR_CAMPO the text to be written there, whatever that column's own type is.
    for (const char* c : {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"})
        Q_Grid->FieldDefs().Add(QString::fromLatin1(c), ftString, 200);
    Q_Grid->BeforeInsert = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeInsert);
    Q_Grid->BeforeScroll = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeScroll);
    Q_Grid->AfterScroll = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridAfterScroll);
    // The grid's rows live in memory: nothing is ever written through it.
    Upd_Grid = Make<TUpdateSQL>(this, QStringLiteral("Upd_Grid"));
    DS_Grid = Fonte(this, "DS_Grid", Q_Grid);
    Q_ParametroPerifericos = ConsultaNomeada(this, "Q_ParametroPerifericos", kParametroPerifericos);
    Q_EmpresaLocal = ConsultaNomeada(this, "Q_EmpresaLocal", kEmpresaLocal);
    Q_ModalidadePagFor = ConsultaNomeada(this, "Q_ModalidadePagFor", kModalidadePagFor);
    DS_ModalidadePagFor = Fonte(this, "DS_ModalidadePagFor", Q_ModalidadePagFor);
    Q_FinalidadeDocPagto = ConsultaNomeada(this, "Q_FinalidadeDocPagto", kFinalidadeDocPagto);
    DS_FinalidadeDocPagto = Fonte(this, "DS_FinalidadeDocPagto", Q_FinalidadeDocPagto);
    Q_CompTipoServicoPagto = ConsultaNomeada(this, "Q_CompTipoServicoPagto", kCompTipoServicoPagto);
    DS_CompTipoServicoPagto = Fonte(this, "DS_CompTipoServicoPagto", Q_CompTipoServicoPagto);
    Q_FinalidadeTedPagto = ConsultaNomeada(this, "Q_FinalidadeTedPagto", kFinalidadeTedPagto);
    DS_FinalidadeTedPagto = Fonte(this, "DS_FinalidadeTedPagto", Q_FinalidadeTedPagto);
    Q_BancoFornecedor = ConsultaNomeada(this, "Q_BancoFornecedor", kBancoFornecedor);

    // ---- the paying bank
    TDataSource* ds = Modalidades() ? Modalidades()->DS_Titulo_Modalidade : nullptr;
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 1000, 34});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    Label1 = Make<TLabel>(this, Panel1, QStringLiteral("Label1"), {8, 10, 40, 13});
    Label1->SetCaption(QStringLiteral("Banco"));
    DBEdit2 = Make<TDBEdit>(this, Panel1, QStringLiteral("DBEdit2"), {50, 6, 60, 21});
    // The data source is looked up once, at construction, and may be null when no title detail
    // exists yet. FormShow renews MainTable but does not rebind this edit, so the title detail
    // should exist before the form is built.
    DBEdit2->SetDataSource(ds);
    DBEdit2->SetDataField(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    DBEdit2->SetTabStop(true);
    SpeedButton6 = Make<TSpeedButton>(this, Panel1, QStringLiteral("SpeedButton6"), {112, 6, 23, 21});
    SpeedButton6->SetCaption(QStringLiteral("..."));
    SpeedButton6->SetHint(QStringLiteral("Pesquisa Banco"));
    SpeedButton7 = Make<TSpeedButton>(this, Panel1, QStringLiteral("SpeedButton7"), {137, 6, 23, 21});
    SpeedButton7->SetCaption(QStringLiteral("+"));
    SpeedButton7->SetHint(QStringLiteral("Cadastrar Bancos"));
    DBText2 = Make<TDBText>(this, Panel1, QStringLiteral("DBText2"), {168, 10, 500, 13});
    DBText2->SetDataSource(ds);
    DBText2->SetDataField(QStringLiteral("BANCO_MODALIDADE"));

    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"), {0, 34, 1000, 620});
    PageControl1->SetAlign(alClient);
    PageControl1->OnChange = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change);
    // FormShow and the set-up methods use the page controls without null tests, so they must have
    // been created by the time the form is shown.
    CriaPaginas();

    FirstTabField = DBEdit2;
    // Both handlers call the TF_DetailGrid2 version explicitly; dropping those calls would lose
    // the base form's own set-up.
    OnCreate = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate);
    OnShow = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::FormShow);
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
    // Clears the global pointer only if it still refers to this instance, so destroying one form
    // cannot wipe the pointer to another.
    if (F_Titulo_Pagar_Detalhe_Modalidade == this) F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

// The title detail that owns the screen (its payment rows), else the browse's detail.
TF_Titulo_Pagar_Detalhe* TF_Titulo_Pagar_Detalhe_Modalidade::Modalidades() const {
    if (auto* d = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(Owner())) return d;
    return F_Titulo_Pagar_Detalhe;
}

TDataSet* TF_Titulo_Pagar_Detalhe_Modalidade::Linha() const { return MainTable; }

// Null when the title browse is not open. FormShow then skips the supplier defaults and treats the
// payment as having no favoured party.
TDataSet* TF_Titulo_Pagar_Detalhe_Modalidade::Titulo() const {
    return F_Titulo_Pagar ? F_Titulo_Pagar->Q_TituloPagar : nullptr;
}

// The code is text and is compared as text, leading zero included: "01" is a form of posting, "1"
// would match nothing. A closed or missing row gives an empty string.
QString TF_Titulo_Pagar_Detalhe_Modalidade::Modalidade() const {
    return MainTable && MainTable->Active() ? Campo(MainTable, "MODALIDADE_PAGAMENTO")->AsString() : QString();
}

// With 0 no bank page matches, so MostraTabBanco hides every page.
int TF_Titulo_Pagar_Detalhe_Modalidade::BancoModalidade() const {
    return MainTable && MainTable->Active() ? Campo(MainTable, "CODIGO_BANCO_MODALIDADE")->AsInteger() : 0;
}

// The texts are copied into members because the SQL accessors return references to them.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    SQL_TipoDocUnb = QString::fromUtf8(modalidade::kSQLTipoDocUnb);
    SQL_FilialCitiBank = QString::fromUtf8(modalidade::kSQLFilialCitiBank);
    SQL_Boleto = QString::fromUtf8(modalidade::kSQLBoleto);
}

// Runs on each showing and must leave nothing behind from the previous payment. The numbered steps
// depend on their order: the page is chosen before it is configured, supplier defaults are filled
// before PIX clears them, and locks come after the set-up. MainTable must be set, since its state
// is read from step 2 on.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TObject* Sender) {
    TDataSet* titulo = Titulo();
    // 1.
    FirstTabField = DBEdit2;
    if (Modalidades()) MainTable = Modalidades()->Q_Titulo_Modalidade;
    B_Novo->SetEnabled(!(F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao));
    // 2. A new row keeps the layout of the previous showing.
    if (MainTable->State() == dsEdit) leiaute_pagfor = Campo(MainTable, "LEIAUTE_PAGFOR")->AsString();
    // 3.
    pnlPagadorItau->SetVisible(false);
    // Needs leiaute_pagfor from step 2, because the layout decides between the two pages of bank
    // 237. Steps 6 and later rely on the tab visibility set here.
    MostraTabBanco();
    TF_DetailGrid2::FormShow(Sender);
    // Drops the barcode fields of the payment shown before. While the grid is closed
    // SetaValorCampoBoleto returns at once, so old values cannot reach the new row.
    Q_Grid->Close();
    // 4.
    const QString modalidade = Modalidade();
    // Runs the edit's exit handler as if the user had left it, so that a bank already stored in
    // the row is processed too. Forms 45 and 47 are left out, as step 9 treats their account
    // columns separately.
    if (modalidade != QLatin1String("45") && modalidade != QLatin1String("47") && !DBEdit19->Text().isEmpty())
        DBEdit19Exit(DBEdit19);
    // 5.
    for (TEdit* e : {ed_Codigo_Barra, edtCodBarHSBC, edtCodBarBB, edtCodBarReal, edtCodBarUnb, edtCodBarCtb, edtCodBarItau,
                     edtCodBarSantander, edtCodBarBradesco})
        e->Clear();
    // These groups are not bound to the row, so without the reset they would keep the choice made
    // for the previous payment.
    for (TRadioGroup* r : {rg_Linha_Barra, rgTipoLayoutHSBC, rgTipoLayoutBB, rgTipoLayoutReal, rgTipoLayoutUnb, rgTipoLayoutCtb,
                           rgTipoLayoutItau, rgTipoLayoutSantander, rgTipoLayoutBradesco, RdGTipoLayoutSicoob,
                           RdGTipoLayoutTributosSicoob, rgTipoLayoutSantanderCtaTriComCodigoBarra,
                           rgTipoLayoutBradescoCtaTriComCodigoBarra})
        r->SetItemIndex(0);
    // 6.
    if (TabBradesco->TabVisible() && leiaute_pagfor != QLatin1String("CNAB 240")) ConfiguraPaginaPagfor();
    if (TabHSBC->TabVisible()) ConfiguraPaginaHSBC();
    // 7.
    TabPix->SetTabVisible(false);
    AplicaFormaLancamentoBB();
    ConfiguraModalidadeBanco();
    // 8. Each empty account column from the title's supplier, each on its own.
    if (MainTable->State() == dsInsert && titulo) {
        const Variant fornecedor = Campo(titulo, "CODIGO_FORNECEDOR")->Value();
        // Each pair is the payment column followed by the supplier column it is filled from; the
        // names mostly differ.
        const char* const colunas[][2] = {{"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
                                          {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
                                          {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
                                          {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
                                          {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"}};
        // The try block sits inside the loop so that one column that fails does not stop the ones
        // after it.
        for (const auto& c : colunas) {
            try {
                TField* f = Campo(MainTable, c[0]);
                // Only empty columns are filled. If the new row already has a bank but no agency,
                // the bank stays and the agency is looked up.
                if (f->IsNull() || f->AsString().isEmpty()) {
                    const Variant v = BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QString::fromLatin1(c[1]),
                                                      QStringLiteral("CODIGO_FORNECEDOR"), fornecedor);
                    // A null supplier value leaves the payment column as it was instead of writing
                    // an empty text.
                    if (!VarIsNull(v)) f->SetAsString(VarToStr(v));
                }
            } catch (const std::exception&) {
                // A supplier value that does not fit the column is left out.
            }
        }
    }
    // 9. A PIX payment has no account; a QR code no key.
    const bool pix = modalidade == QLatin1String("45");
    // Must follow step 8, which may just have filled these account columns from the supplier. Form
    // 45 loses the account and the QR code but keeps its key; form 47 loses the account, key type
    // and key, and only when an existing row is being edited. A new row with form 47 is left
    // alone.
    if (pix || (modalidade == QLatin1String("47") && MainTable->State() == dsEdit)) {
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            Campo(MainTable, c)->Clear();
        if (pix) {
            Campo(MainTable, "PIX_QRCODE")->Clear();
        } else {
            Campo(MainTable, "TIPO_CHAVE")->Clear();
            Campo(MainTable, "CHAVE_PIX")->Clear();
        }
    }
    // 10.
    const double favorecido = titulo ? Campo(titulo, "CODIGO_FAVORECIDO")->AsFloat() : 0;
    // The button updates the supplier's account data, so it is offered only when the payment goes
    // to the supplier and not to a favoured party.
    B_AtualizaCadForn->SetEnabled(favorecido == 0);
    AbreLeitorCodBar();
    // 11. A closed incoming invoice: the payment is only shown.
    if (Modalidades() && Modalidades()->v_nota_entrada_fechado) {
        HabilitaControles(PageControl1, false);
        // The bank edit and the toolbar buttons are not inside PageControl1, so disabling the
        // pages does not cover them. This comes after the set-up steps so that those cannot enable
        // the controls again.
        DBEdit2->SetEnabled(false);
        for (TSpeedButton* b : {SpeedButton6, SpeedButton7, B_Novo, B_Grava, B_AtualizaCadForn, B_Leitor}) b->SetEnabled(false);
    }
    // 12. A favoured party's account comes from the title, never typed here.
    if (favorecido > 0) {
        // The bank search buttons would write to the row even with the edits read-only, so they
        // are switched off as well.
        for (TSpeedButton* b : {SpeedButton29, SpeedButton2, SpeedButton8, psqBancoBB1, psqBancoReal1, psqBancoUnb1, psqBancoCtb1,
                                psqBancoItau1, psqBancoSantander1, psqBancoBradesco})
            b->SetEnabled(false);
        static const QStringList travados = {
            QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
            QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("DIGITO_CONTA_FORNECEDOR"),
            QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),   QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
            QStringLiteral("CNPJ_CPF_FAVORECIDO")};
        // Goes through the components owned by the form, so the same column is locked on each bank
        // page without naming every edit.
        for (int i = ComponentCount() - 1; i >= 0; --i) {
            TComponent* c = Components(i);
            // The class name is compared exactly, so controls of a class derived from TDBEdit are
            // passed over; the static_cast relies on this test.
            if (c->ClassName() == std::string_view("TDBEdit")) {
                auto* e = static_cast<TDBEdit*>(c);
                if (travados.contains(e->DataField(), Qt::CaseInsensitive)) e->SetReadOnly(true);
                // The grey colour goes to every read-only TDBEdit found, including those that the
                // page set-up had locked for its own reasons.
                if (e->ReadOnly()) e->SetColor(clBtnFace);
            } else if (auto* g = dynamic_cast<TcxDBRadioGroup*>(c)) {
                if (g->DataField().compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0)
                    g->SetReadOnly(true);
            }
        }
    }
    // 13.
    NovoCodBanco = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsFloat();
}

// Shows the page of the row's bank, hides the others and then redoes the set-up. With no open row
// all pages are hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const bool aberta = MainTable && MainTable->Active();
    const int banco = aberta ? BancoModalidade() : 0;
    const bool cnab = leiaute_pagfor == QLatin1String("CNAB 240");
    TTabSheet* visivel = nullptr;
    for (int i = 0; i < PageControl1->PageCount(); ++i) {
        TTabSheet* aba = PageControl1->Pages(i);
        bool mostra = false;
        // The two pages of bank 237 are tested before the map because the layout text decides
        // between them: "CNAB 240" shows TabBradescoCNAB240, any other text, even an empty one,
        // shows TabBradesco. Another bank, such as 33, is found through paginas_.
        if (aba == TabBradescoCNAB240) mostra = aberta && banco == 237 && cnab;
        else if (aba == TabBradesco) mostra = aberta && banco == 237 && !cnab;
        else
            for (const auto& [codigo, pagina] : paginas_)
                if (pagina == aba) mostra = aberta && banco == codigo;
        aba->SetTabVisible(mostra);
        if (mostra) visivel = aba;
    }
    // When the bank has no page, visivel is still null and the active page is left as it was.
    if (visivel && PageControl1->ActivePage() != visivel) PageControl1->SetActivePage(visivel);
    V_ModalidadePagamento.clear();
    // Only these four banks use the lists read from the database. They are opened before the
    // set-up so that they already hold the rows of the current bank.
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756) AbreListasModalidadeBanco();
    ConfiguraModalidadeBanco();
}

// Each query is closed before its parameter changes, otherwise it would go on showing the rows of
// the former bank. MainTable must be open, since the bank is read from it.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasModalidadeBanco() {
    for (TQuery* q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(Campo(MainTable, "CODIGO_BANCO_MODALIDADE")->Value());
        q->Open();
    }
}

namespace {

// The only tab of the sub-pages 0 to 3 of the Pagfor page that stays visible.
void SoPagina(TPageControl* pc, int pagina) {
    // The page control must have at least four tabs; tabs from index 4 on keep their visibility.
    for (int i = 0; i < 4; ++i) pc->Pages(i)->SetTabVisible(i == pagina);
}

// Keeps the lock and the colour in step, so a locked edit also looks locked.
void Edicao(TDBEdit* e, bool editavel) {
    e->SetReadOnly(!editavel);
    e->SetColor(editavel ? clWindow : clMenu);
}

} // namespace

// Chooses the sub-page by form of posting: 01 and 05 take tab 0, the DOC and TED forms 03, 07 and
// 08 tab 1, 31 tab 2 and 02 tab 3. Any other code leaves the page as it stands.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraPaginaPagfor() {
    const QString m = Modalidade();
    // Shared by the DOC and TED forms, which differ in the caption, in whether the value can be
    // typed and in whether the time is shown. Form 07, for example, passes false and true: value
    // locked, time visible.
    const auto doc = [this](const QString& titulo, bool valorEditavel, bool hora) {
        PageControl2->SetVisible(true);
        SoPagina(PageControl2, 1);
        PageControl2->SetActivePage(TabSheet_doc);
        TabSheet_doc->SetCaption(titulo);
        AdrockRadioGroup2->SetEnabled(true);
        // Called directly so that the choice between groups 3 and 4 matches the row without
        // waiting for a click.
        AdrockRadioGroup2Click(AdrockRadioGroup2);
        AdrockRadioGroup3->SetEnabled(true);
        AdrockRadioGroup4->SetEnabled(true);
        DBEdit1->SetReadOnly(!valorEditavel);
        Label2->SetVisible(hora);
        AdrockDBDateTimeEdit4->SetVisible(hora);
    };
    // Both forms use the same tab: 01 shows the group AdrockRadioGroup5, 05 shows the time edit in
    // its place.
    if (m == QLatin1String("01") || m == QLatin1String("05")) {
        const bool cc = m == QLatin1String("01");
        PageControl2->SetVisible(true);
        SoPagina(PageControl2, 0);
        PageControl2->SetActivePage(TabSheet_cc);
        TabSheet_cc->SetCaption(cc ? QStringLiteral("Crédito em Conta Corrente") : QStringLiteral("Crédito em Conta Corrente Real Time"));
        if (cc) Edit1->Clear();
        Label45->SetVisible(cc);
        AdrockRadioGroup5->SetVisible(cc);
        DBEdit1->SetReadOnly(false);
        Label3->SetVisible(!cc);
        AdrockDBDateTimeEdit1->SetVisible(!cc);
        // The default document type is set only on a new row; on an existing one it would
        // overwrite the stored choice.
        if (cc && MainTable->State() == dsInsert) Campo(MainTable, "TIPO_DOCUMENTO")->SetAsString(QStringLiteral("05"));
    } else if (m == QLatin1String("02")) {
        PageControl2->SetVisible(true);
        SoPagina(PageControl2, 3);
        PageControl2->SetActivePage(TabSheet_ChequeOp);
        DBEdit1->SetReadOnly(true);
    } else if (m == QLatin1String("03")) {
        doc(QStringLiteral("DOC - Documento de Ordem de Crédito"), true, false);
    } else if (m == QLatin1String("07")) {
        doc(QStringLiteral("TED CIP"), false, true);
    } else if (m == QLatin1String("08")) {
        doc(QStringLiteral("TED STR"), true, true);
    } else if (m == QLatin1String("31")) {
        PageControl2->SetVisible(true);
        SoPagina(PageControl2, 2);
        PageControl2->SetActivePage(TabSheet_terceiro);
        // Processes a supplier bank already in the row as if the user had just left the edit.
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsFloat() > 0) edBancoExit(edBanco);
        DBEdit1->SetReadOnly(true);
    }
}

// Credit and tax forms are looked up in a table and share TabSheet1; settlements 30 and 31 share
// TabSheet2. A code in neither group only makes PageControl3 visible.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraPaginaHSBC() {
    struct Linha {
        const char* modalidade;
        const char* titulo;
        bool servico, agencia, conta;
        bool codigoPagamento;
        bool valor;   // the value edit made editable
    };
    // The flags follow the struct's order. Row 05 reads service true, agency false, account true:
    // the agency edits 7 and 9 are locked, the account edits 8 and 10 are open.
    static const Linha credito[] = {
        {"01", "Crédito em Conta Corrente", true, true, true, false, true},
        {"02", "Crédito Administrativo", true, true, false, false, true},
        {"03", "DOC - Documento de Ordem de Crédito", true, true, true, false, true},
        {"05", "Crédito em Conta Poupança", true, false, true, false, true},
        {"07", "Emissão de Cheque Salário", true, false, false, false, false},
        {"34", "Arrecadação de Tributos Federeais", false, false, false, true, false},
    };
    const QString m = Modalidade();
    PageControl3->SetVisible(true);
    for (const Linha& l : credito) {
        if (m != QLatin1String(l.modalidade)) continue;
        TabSheet1->SetTabVisible(true);
        TabSheet2->SetTabVisible(false);
        PageControl3->SetActivePage(TabSheet1);
        TabSheet1->SetCaption(QString::fromUtf8(l.titulo));
        AdrockDBRadioGroup12->SetReadOnly(!l.servico);
        Edicao(DBEdit7, l.agencia);
        Edicao(DBEdit9, l.agencia);
        Edicao(DBEdit8, l.conta);
        Edicao(DBEdit10, l.conta);
        // A false flag does not lock the value edit, it merely leaves its present state alone.
        if (l.valor) DBEdit3->SetReadOnly(false);
        Label17->SetVisible(l.codigoPagamento);
        DBEdit11->SetVisible(l.codigoPagamento);
        DBText4->SetVisible(l.codigoPagamento);
        SpeedButton9->SetVisible(l.codigoPagamento);
        return;
    }
    // The two settlement forms differ only in the caption of the sub-page.
    if (m == QLatin1String("30") || m == QLatin1String("31")) {
        TabSheet2->SetTabVisible(true);
        TabSheet1->SetTabVisible(false);
        PageControl3->SetActivePage(TabSheet2);
        TabSheet2->SetCaption(m == QLatin1String("30") ? QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC")
                                                        : QStringLiteral("Liquidação de Títulos em Carteira em outros Bancos"));
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsFloat() > 0) DBEdit13Exit(DBEdit13);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TObject* Sender) {
    // A speed button does not take the focus, so the key memo may not have run its exit handler
    // yet; it is called here to process the last typed key before saving.
    if (Modalidade() == QLatin1String("45")) DBM_chave_pixExit(DBM_chave_pix);
    if (F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao) {
        // The return wizard keeps its own transaction: post and apply only.
        DBM_chave_pixExit(DBM_chave_pix);
        TQuery* q = Modalidades()->Q_Titulo_Modalidade;
        try {
            q->Post();
            q->ApplyUpdates();
        } catch (...) {
            // Puts the row back into edit state so the user can correct it, then passes the error
            // on. The form stays open because Close is not reached.
            q->Edit();
            throw;
        }
        // Applied rows are no longer pending: closing must not offer to store them again.
        q->CommitUpdates();
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// Checks a payment of bank 41 before the base class stores it. Abort raises a silent exception, so
// after a message the base Grava is not reached and the form keeps its data.
void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    if (BancoModalidade() == 41) {
        const QString titulo = QStringLiteral(".:: Opção Não Disponível ::.");
        const bool pix = Modalidade() == QLatin1String("45");
        // The third clearing-house choice, index 2, is accepted only together with form 45.
        if (rgpBanrisulCamaraCompensacao->ItemIndex() == 2 && !pix) {
            MessageBox(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""), titulo,
                       MB_ICONINFORMATION);
            Abort();
        }
        // An item index below 0 means that no key type has been chosen.
        if (pix && ckb_Banrisul_tipo_chave_pix->ItemIndex() < 0) {
            MessageBox(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo "
                                      "PIX\" prenchido! Por favor verifique"),
                       titulo, MB_ICONINFORMATION);
            Abort();
        }
        const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
        // Key types 0 to 3 need a key, and blanks do not count: type 1 with a key of two spaces is
        // refused. A type of index 4 or higher passes without one.
        if (pix && tipo >= 0 && tipo <= 3 && edt_Banrisul_chave_pix->Text().trimmed().isEmpty()) {
            MessageBox(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE "
                                      "PIX\" prenchido! Por favor verifique"),
                       titulo, MB_ICONINFORMATION);
            Abort();
        }
    }
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(TObject*) { ConfiguraModalidadeBanco(); }

// Keeps the same order as FormShow: the form of posting is applied first, then the page is
// configured from it.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange(TObject*) {
    AplicaFormaLancamentoBB();
    ConfiguraModalidadeBanco();
}

// An empty style set removes bold and the other font styles from the group each time the tab is
// shown.
void TF_Titulo_Pagar_Detalhe_Modalidade::TabBrasilShow(TObject*) { rgTipoPessoaBB->Font()->SetStyle(TFontStyles()); }

void TF_Titulo_Pagar_Detalhe_Modalidade::TabRealShow(TObject*) { rgTipoPessoaReal->Font()->SetStyle(TFontStyles()); }

void TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow(TObject*) {
    rgCamaraCompensacaoReal->Font()->SetStyle(TFontStyles());
    rgTipoServicoReal->Font()->SetStyle(TFontStyles());
}

// Abort cancels the insert, so the user cannot add rows to the field grid. Code that fills the
// grid by inserting rows has to detach this handler first.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeInsert(TDataSet*) { Abort(); }

// Fires while the cursor is still on the row being left, which is the moment to save the value
// just typed there.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeScroll(TDataSet*) { SetaValorCampoBoleto(false); }

// Here the cursor is already on the new row, so that row's value is written as well.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridAfterScroll(TDataSet*) { SetaValorCampoBoleto(false); }

// Swallows the key so the combo's value cannot be changed from the keyboard. The character arrives
// in a separate event, which is why KeyPress is blocked too.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1KeyDown(TObject*, Word& Key, TShiftState) { Key = 0; }

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1KeyPress(TObject*, Char& Key) { Key = Char(0); }

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2KeyDown(TObject*, Word& Key, TShiftState) { Key = 0; }

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2KeyPress(TObject*, Char& Key) { Key = Char(0); }

// Exactly one of the two groups is visible: index 1 shows group 4, any other index, also -1 for no
// choice, shows group 3.
void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click(TObject*) {
    const bool mesma = AdrockRadioGroup2->ItemIndex() == 1;
    AdrockRadioGroup4->SetVisible(mesma);
    AdrockRadioGroup3->SetVisible(!mesma);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    // Nothing is written unless the payment row is being edited and the grid is open with rows.
    // This lets the scroll handlers call it at any time.
    if (!Editando(MainTable) || !Q_Grid->Active() || Q_Grid->IsEmpty()) return;
    const auto escreve = [this] {
        const QString nome = Campo(Q_Grid, "NOME_CAMPO")->AsString();
        // A row without a column name is skipped. An empty value is written as empty text, so
        // clearing a field in the grid also clears it in the payment.
        if (!nome.isEmpty()) MainTable->FieldByName(nome)->SetAsString(Campo(Q_Grid, "VALOR_CAMPO")->AsString());
    };
    if (!todosCampos) {
        escreve();
        return;
    }
    // Moving the cursor fires the scroll handlers, which call this method again with false. That
    // branch does not move the cursor, so the recursion ends there and merely repeats the same
    // values. The grid is left at its end, not on the row where the user was.
    for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next()) escreve();
}

} // namespace kaldo
