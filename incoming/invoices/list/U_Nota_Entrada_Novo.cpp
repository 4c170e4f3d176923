/*
 * Builds and runs the list window of incoming notes, with three tabs (notes, XML import, Multi
 * CT-e) under one company combo and one field search. The constructor makes datasets and controls,
 * FormCreate keeps each tab's starting SQL text, and FormShow resets the filters and loads the
 * notes. From then on btnLocalizaClick rebuilds the active tab's query from the kept text, the
 * search field and the filters. New, alter and delete go to a detail form that works on the same
 * dataset as the grid. ImportaMultiCTe is a separate path: it drives a mapping screen for one CT-e
 * at a time and logs failures under the document's protocol.
 */
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "edoc/U_eDoc.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5Report.h"
#include "incoming/invoices/U_RotinasNotaEntrada.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionHandlerGuard.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
namespace sql = nota_entrada_sql;

// Set by the constructor to the newest instance, and reset by the destructor of the instance it
// still names.
TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo = nullptr;

namespace {

// The company's row, or its head company's when it is a branch; the account
// must exist for the same company.
const char* const kSqlParametroMultiCte = R"(SELECT COALESCE(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA,
       COALESCE(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,
       COALESCE(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL,
       COALESCE(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,
       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC,
       COALESCE(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       CC.CONTA,
       OC.DESCRICAO DESCR_OBJETO_CUSTO_MC
  FROM KALDO_VEN.PARAMETROS P
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(P.MULTICTE_CONTA_CONTABIL AS varchar)
                               AND CC.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
    OR P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
 ORDER BY CASE WHEN P.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END)";

// With :codigo_empresa = 0 the row is the one of kaldo_pkg_kaldo.get_empresa(); another value
// picks that company itself. The LEFT JOIN keeps the row when the state is not registered, with
// FUSO_HORARIO null, while a missing EMPRESA row leaves the result empty.
const char* const kSqlParametrosEDoc = R"(SELECT /*PRG #1753*/ P.XML_USUARIO, LOWER(P.XML_HOST) AS XML_HOST, P.XML_PORTA, P.XML_GRUPO,
       P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, KALDO.SO_NUMERO(E.CGC) AS CNPJ,
       P.IDENTIFICACAO_AMBIENTE_NFE, UF.FUSO_HORARIO, E.UF, P.CODIGO_EMPRESA
  FROM KALDO_NFE.PARAMETROS P
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KALDO_MAT.ESTADO UF ON UF.UF = E.UF
 WHERE P.CODIGO_EMPRESA = CASE WHEN CAST(:codigo_empresa AS numeric) = 0 THEN kaldo_pkg_kaldo.get_empresa()
                               ELSE CAST(:codigo_empresa AS numeric) END)";

// The table is chosen from two fixed statements, never spliced from a value.
const char* const kSqlLogErroItem = R"(UPDATE KALDO_VEN.ITEM_MULTICTE
   SET CTE_LOG_ERROS = :CTE_LOG_ERROS
 WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO)";
// Has the same parameter names as the item statement, so GravaLogErroMultiCTE can bind either one
// without knowing which it took.
const char* const kSqlLogErroComplementar = R"(UPDATE KALDO_VEN.MULTICTE_COMPLEMENTAR
   SET CTE_LOG_ERROS = :CTE_LOG_ERROS
 WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO)";

// The search fields of ComboCampo, in its order, with the column each tab
// compares (code, never input) and whether the value is a number.
struct CampoPesquisa {
    // Text of the ComboCampo entry, also quoted in the message that refuses a non-numeric search.
    const char* titulo;
    // SQL expression compared when the notes tab is searched; its aliases must exist in the
    // Q_Nota_Entrada statement.
    const char* notas;
    // The same for Q_ImportaXML.
    const char* xml;
    // The same for Q_MultiCTE.
    const char* multiCte;
    bool numero;   // "Documento" and "Código Emitente": the text must be a number
    bool digitos;  // only the digits of the text are kept
};
// The position in this table is the ItemIndex of ComboCampo, and the three constants below point
// into it. Adding a row above "Chave de Acesso", for instance, moves the key from 1 to 2 and
// kCampoChave must follow.
const CampoPesquisa kCampos[] = {
    {"Documento", "N.NOTA_ENTRADA", "MDE.NNF", "N.NUMERO_DOCUMENTO", true, false},
    {"Chave de Acesso", "N.CHAVE_ACESSO_NFE", "MDE.CHAVE", "I.CTE_CHAVE_ACESSO", false, true},
    {"Código Emitente", "CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END",
     "COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE)",
     "CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END", true, false},
    {"CPF/CNPJ Emitente", "COALESCE(F.CGC,C.CGC)", "MDE.CNPJ_EMITENTE", "C.CGC", false, true},
    {"Nome Emitente", "CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END", "MDE.NOME_EMITENTE",
     "CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END", false, false},
};
// A non-empty search on this row ignores the period and the situation boxes: see porChave in
// btnLocalizaClick and Word_SearchChange.
constexpr int kCampoChave = 1;
// Shows the issuer's name and the lookup button beside a narrowed search box.
constexpr int kCampoCodigoEmitente = 2;
// Starts with "Contendo" instead of "=", since a name is rarely typed whole.
constexpr int kCampoNomeEmitente = 4;

// The first six go into the SQL as they stand; the last three are words that btnLocalizaClick
// turns into a LIKE pattern. ComboCampoCloseUp selects "Contendo" by its index 6, so its position
// matters.
const char* const kOperadores[] = {"=", "<", "<=", ">", ">=", "<>", "Contendo", "Iniciado", "Finalizado"};

// The eight situation boxes: the note's code, the code the box is described
// by, the query parameter, and whether it starts checked.
struct Situacao {
    // Value of the row's SITUACAO column, matched by CorSituacao.
    const char* codigo;
    // Code passed to DescricaoSituacaoTelas for the caption and colour. It is a different code set
    // from `codigo`: "D" is the divergent note there but the open one here, and the divergent box
    // is asked for as "I".
    const char* codigoTela;
    // Parameter of the notes statement that receives "S" or "N".
    const char* parametro;
    // Gives both the box's first state and the "S" or "N" that FormShow binds.
    bool marcada;
};
// The `caixas` arrays in CriaJanela, FormShow, btnLocalizaClick and CorSituacao list the check
// boxes in this same order and are matched by index. Moving an entry here without moving it in
// those four would filter and colour by the wrong situation.
const Situacao kSituacoes[] = {
    {"A", "D", "ABERTA", true},     {"V", "V", "ADVERTENCIA", true}, {"D", "I", "DIVERGENTE", true},
    {"C", "C", "CANCELADA", false}, {"R", "R", "DENEGADA", false},   {"F", "F", "FECHADA", false},
    {"O", "O", "AG_ANALISE", true}, {"L", "L", "ANALISADO", true},
};

// The label gets a position but no size. A caller that needs a fixed width must turn auto size off
// and set it, as is done for lbEmitente.
TLabel* Rotulo(TForm* f, TWinControl* pai, const char* nome, const QString& texto, int x, int y) {
    auto* l = Make<TLabel>(f, pai, QString::fromLatin1(nome), {x, y, 0, 0});
    l->SetCaption(texto);
    return l;
}

// Gives the period edits of the three tabs one size, so a pair placed at 8 and 114 leaves 6 pixels
// between them (8 + 100 = 108).
TcxDateEdit* Data(TForm* f, TWinControl* pai, const char* nome, int x, int y) {
    return Make<TcxDateEdit>(f, pai, QString::fromLatin1(nome), {x, y, 100, 21});
}

// The column is tied to the dataset by field name, which is also how GetColumnByFieldName finds it
// later; `nome` is only the component's name.
TcxGridColumn* Coluna(TcxGridDBTableView* v, const QString& nome, const char* campo, const QString& titulo, int largura) {
    TcxGridColumn* c = v->CreateColumn(nome);
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(titulo);
    c->SetWidth(largura);
    return c;
}

// The period date of an edit: its date, or today's when it holds none.
TDateTime DataDoPeriodo(TcxDateEdit* e) {
    // Text that cannot be converted to a date raises EConvertError, which is swallowed so that the
    // search runs with today's date instead of stopping.
    try {
        if (!e->IsEmpty()) return DateOf(e->Date());
    } catch (const EConvertError&) {
    }
    // Taken from Now(), while FormShow fills the edits from DataHoraServidor(). DateOf drops the
    // time, so the bound is a whole day.
    return DateOf(Now());
}

} // namespace

// Replaces the logged text of the protocol's rows, so only the last message stays; a protocol
// without a row changes nothing and raises no error. It uses a query of its own, so the datasets
// open on the form keep their position. It is a free function that needs no list form, and the
// method of the same name forwards here.
void GravaLogErroMultiCTE(double protocolo, const QString& mensagem, TTabelaMultiCTe tabela) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(tabela == TTabelaMultiCTe::Complementar ? kSqlLogErroComplementar : kSqlLogErroItem));
    q.ParamByName(QStringLiteral("CTE_LOG_ERROS")).SetAsMemo(mensagem);
    q.ParamByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetAsFloat(protocolo);
    q.ExecSQL();
}

// The order matters: the datasets and data sources come first because CriaJanela binds grids and
// the company combo to them, and the two tab builders follow because the tab sheets are made in
// CriaJanela. The event handlers are set last. FormCreate copies the SQL texts of the three
// queries, so it has to run after the tab builders have done their work.
TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(TComponent* owner)
    : TF_EntryGrid2(owner), xml_(std::make_unique<TXMLDocument>()) {
    SetName(QStringLiteral("F_Nota_Entrada_Novo"));
    F_Nota_Entrada_Novo = this;
    SetCaption(QStringLiteral("Notas Entrada"));
    SetClientWidth(1180);
    SetClientHeight(600);

    // With cached updates a posted row stays in memory until the updates are applied, and then
    // goes out through the insert, modify or delete statement of Upd_Nota_Entrada. A new column to
    // be saved therefore has to be in those statements as well as in the select.
    Q_Nota_Entrada = ConsultaNomeada(this, "Q_Nota_Entrada", sql::kNotaEntrada);
    Q_Nota_Entrada->SetCachedUpdates(true);
    Q_Nota_Entrada->SetRequestLive(true);
    Upd_Nota_Entrada = Make<TUpdateSQL>(this, QStringLiteral("Upd_Nota_Entrada"));
    Upd_Nota_Entrada->InsertSQL().SetText(QString::fromUtf8(sql::kUpdInsert));
    Upd_Nota_Entrada->ModifySQL().SetText(QString::fromUtf8(sql::kUpdModify));
    Upd_Nota_Entrada->DeleteSQL().SetText(QString::fromUtf8(sql::kUpdDelete));
    Q_Nota_Entrada->SetUpdateObject(Upd_Nota_Entrada);
    Q_Nota_Entrada->BeforeOpen = Method(this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen);
    Q_Nota_Entrada->AfterOpen = Method(this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen);
    Q_Nota_Entrada->AfterInsert = Method(this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert);
    Q_Nota_Entrada->AfterScroll = Method(this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll);
    Q_Nota_Entrada->BeforePost = Method(this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost);
    Q_Nota_Entrada->AfterPost = Method(this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost);
    Q_Nota_Entrada->BeforeDelete = Method(this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete);
    DS_Nota_Entrada = Make<TDataSource>(this, QStringLiteral("DS_Nota_Entrada"));
    DS_Nota_Entrada->SetDataSet(Q_Nota_Entrada);

    Q_Empresa = ConsultaNomeada(this, "Q_Empresa", sql::kEmpresa);
    DSEmpresa = Make<TDataSource>(this, QStringLiteral("DSEmpresa"));
    DSEmpresa->SetDataSet(Q_Empresa);
    Q_NotaEntradaParametro = ConsultaNomeada(this, "Q_NotaEntradaParametro", sql::kNotaEntradaParametro);
    Q_ConfigKaldo = ConsultaNomeada(this, "Q_ConfigKaldo", sql::kConfigKaldo);
    qryFluxoEntrada = ConsultaNomeada(this, "qryFluxoEntrada", sql::kFluxoEntrada);
    SP_DESCRICAO_SITUACAO_TELAS = CriaDescricaoSituacaoTelas(this, QStringLiteral("SP_DESCRICAO_SITUACAO_TELAS"));
    // The statements of the XML and Multi CT-e tabs are set by each tab's unit.
    Q_ImportaXML = Make<TQuery>(this, QStringLiteral("Q_ImportaXML"));
    Q_ImportaXML->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_MultiCTE = Make<TQuery>(this, QStringLiteral("Q_MultiCTE"));
    Q_MultiCTE->SetDatabaseName(QStringLiteral("Data_Base"));

    // A borrowed pointer: xml_ owns the document and frees it with the form.
    XMLDocument1 = xml_.get();
    Q_ParametroMultiCte = ConsultaNomeada(this, "Q_ParametroMultiCte", kSqlParametroMultiCte);
    Q_ParametrosEDoc = ConsultaNomeada(this, "Q_ParametrosEDoc", kSqlParametrosEDoc);
    CriaConexaoEDoc();

    CriaJanela();
    CriaAbaImportacaoXml();
    CriaAbaMultiCTe();

    OnCreate = Method(this, &TF_Nota_Entrada_Novo::FormCreate);
    OnShow = Method(this, &TF_Nota_Entrada_Novo::FormShow);
    OnDestroy = Method(this, &TF_Nota_Entrada_Novo::FormDestroy);
}

// Creates the controls in code at their design positions. It only reads pointers the constructor
// has already filled, such as DSEmpresa and Q_ImportaXML. The captions of the situation boxes and
// the visibility of several controls are provisional here and are settled by FormCreate and
// FormShow.
void TF_Nota_Entrada_Novo::CriaJanela() {
    // Tool bar by Tag: Novo 0, Altera 1, Exclui 2, divider 3, Localiza 4,
    // Filtro 6, divider 7, Sair 8, eDoc 10; print and permissions hidden.
    btnLocaliza = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("btnLocaliza"), QStringLiteral("&Localiza"),
                                   QStringLiteral("Localizar os registros de Notas Fiscais"), 67);
    BtneDoc = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("BtneDoc"), QStringLiteral("e&Doc"),
                               QStringLiteral("Abrir gerenciador eDoc"), 67);
    const std::pair<TControl*, int> tags[] = {{B_Novo, 0},  {B_Altera, 1}, {B_Exclui, 2},    {ToolButton5, 3},
                                              {btnLocaliza, 4}, {B_Print, 5}, {B_Filtro, 6}, {ToolButton6, 7},
                                              {B_Sair, 8}, {BtneDoc, 10}};
    for (const auto& [c, t] : tags) c->SetTag(t);
    B_Print->SetVisible(false);
    Imprime1->SetVisible(false);
    Permisses1->SetVisible(false);
    N3->SetVisible(false);
    ImportaXML1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("ImportaXML1"), QStringLiteral("Importa XML"), 0);
    eDoc1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("eDoc1"), QStringLiteral("eDoc"), 0);
    btnLocaliza->OnClick = Method(this, &TF_Nota_Entrada_Novo::btnLocalizaClick);
    ImportaXML1->OnClick = Method(this, &TF_Nota_Entrada_Novo::btnLocalizaClick);
    BtneDoc->OnClick = Method(this, &TF_Nota_Entrada_Novo::BtneDocClick);
    eDoc1->OnClick = Method(this, &TF_Nota_Entrada_Novo::BtneDocClick);
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_Novo::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_Nota_Entrada_Novo::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_Nota_Entrada_Novo::B_ExcluiClick);
    // The menu items test the button because pgPrincipalChange enables and disables only the
    // buttons. Without the test, Novo would still work from the menu while the XML tab is active.
    Novo1->OnClick = [this](TObject* s) { if (B_Novo->Enabled()) B_NovoClick(s); };
    Altera1->OnClick = [this](TObject* s) { if (B_Altera->Enabled()) B_AlteraClick(s); };
    Exclui1->OnClick = [this](TObject* s) { if (B_Exclui->Enabled()) B_ExcluiClick(s); };

    // The company and the field search above the page control.
    pnlPesquisa = Make<TPanel>(this, this, QStringLiteral("pnlPesquisa"), {0, 37, 1180, 52});
    pnlPesquisa->SetAlign(alTop);
    pnlPesquisa->SetCaption(QString());
    Rotulo(this, pnlPesquisa, "lblEmpresa", QStringLiteral("Empresa"), 8, 4);
    Combo_Empresa = Make<TDBLookupComboBox>(this, pnlPesquisa, QStringLiteral("Combo_Empresa"), {8, 20, 330, 21});
    Combo_Empresa->SetListSource(DSEmpresa);
    Combo_Empresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    Combo_Empresa->OnCloseUp = Method(this, &TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp);
    Rotulo(this, pnlPesquisa, "lblCampo", QStringLiteral("Campo"), 350, 4);
    ComboCampo = Make<TComboBox>(this, pnlPesquisa, QStringLiteral("ComboCampo"), {350, 20, 140, 21});
    // A fixed list without free typing. The same holds for ComboOperador below, whose text goes
    // into the SQL, so only the entries of kOperadores can get there.
    ComboCampo->SetStyle(csDropDownList);
    for (const CampoPesquisa& c : kCampos) ComboCampo->Items()->Add(QString::fromUtf8(c.titulo));
    ComboCampo->SetItemIndex(0);
    ComboCampo->OnCloseUp = Method(this, &TF_Nota_Entrada_Novo::ComboCampoCloseUp);
    Rotulo(this, pnlPesquisa, "lblOperador", QStringLiteral("Operador"), 496, 4);
    ComboOperador = Make<TComboBox>(this, pnlPesquisa, QStringLiteral("ComboOperador"), {496, 20, 90, 21});
    ComboOperador->SetStyle(csDropDownList);
    for (const char* o : kOperadores) ComboOperador->Items()->Add(QString::fromLatin1(o));
    ComboOperador->SetItemIndex(0);
    ComboOperador->OnCloseUp = Method(this, &TF_Nota_Entrada_Novo::ComboOperadorCloseUp);
    Rotulo(this, pnlPesquisa, "lblPesquisa", QStringLiteral("Pesquisa"), 592, 4);
    Word_Search = Make<TEdit>(this, pnlPesquisa, QStringLiteral("Word_Search"), {592, 20, 280, 21});
    Word_Search->OnChange = Method(this, &TF_Nota_Entrada_Novo::Word_SearchChange);
    Word_Search->OnExit = Method(this, &TF_Nota_Entrada_Novo::Word_SearchExit);
    Word_Search->OnKeyDown = Method(this, &TF_Nota_Entrada_Novo::Word_SearchKeyDown);
    // Lies over the right part of Word_Search, which spans 592 to 872 at full width. It is
    // therefore shown only when the box is cut to 50 pixels: the box then ends at 642, the button
    // takes 646 to 669 and the issuer's name starts at 674.
    btnPesquisaEmitente = Make<TSpeedButton>(this, pnlPesquisa, QStringLiteral("btnPesquisaEmitente"), {646, 19, 23, 22});
    btnPesquisaEmitente->SetCaption(QStringLiteral("..."));
    btnPesquisaEmitente->SetHint(QStringLiteral("Pesquisar Emitente"));
    btnPesquisaEmitente->SetShowHint(true);
    btnPesquisaEmitente->OnClick = Method(this, &TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick);
    lbEmitente = Rotulo(this, pnlPesquisa, "lbEmitente", QString(), 674, 23);
    lbEmitente->SetAutoSize(false);
    lbEmitente->SetWidth(380);

    pgPrincipal = Make<TPageControl>(this, this, QStringLiteral("pgPrincipal"));
    pgPrincipal->SetAlign(alClient);
    // Makes one tab sheet and attaches it to pgPrincipal; the order of the three calls below is
    // the order of the tabs.
    auto pagina = [this](const char* nome, const QString& caption) {
        auto* t = Make<TTabSheet>(this, pgPrincipal, QString::fromLatin1(nome));
        t->SetPageControl(pgPrincipal);
        t->SetCaption(caption);
        return t;
    };
    tsNotasEntrada = pagina("tsNotasEntrada", QStringLiteral("Notas de Entrada"));
    tsImportacaoXML = pagina("tsImportacaoXML", QStringLiteral("Importação XML"));
    tsMultiCte = pagina("tsMultiCte", QStringLiteral("Multi CTe"));
    pgPrincipal->OnChange = Method(this, &TF_Nota_Entrada_Novo::pgPrincipalChange);

    // Notes tab: situations, entry period, the grid and its export.
    pnlFiltroNotas = Make<TPanel>(this, tsNotasEntrada, QStringLiteral("pnlFiltroNotas"), {0, 0, 1170, 48});
    pnlFiltroNotas->SetAlign(alTop);
    pnlFiltroNotas->SetCaption(QString());
    lblPeriodoEntrada = Rotulo(this, pnlFiltroNotas, "lblPeriodoEntrada", QStringLiteral("Período Entrada"), 8, 4);
    DataInicialEd = Data(this, pnlFiltroNotas, "DataInicialEd", 8, 20);
    DataFinalEd = Data(this, pnlFiltroNotas, "DataFinalEd", 114, 20);
    lblSituacao = Rotulo(this, pnlFiltroNotas, "lblSituacao", QStringLiteral("Situação"), 230, 4);
    // Addresses of the member pointers, so the loop can fill the members themselves. The order is
    // that of kSituacoes, and `nomes`, `captions` and `esquerdas` follow it too.
    TCheckBox** caixas[] = {&CkbAbertas, &CkbAdvertencia, &CkbDivergentes, &CkbCanceladas,
                            &CkbDenegadas, &CkbFechadas, &ChkAgAnalise, &ChkAnalisado};
    const char* nomes[] = {"CkbAbertas", "CkbAdvertencia", "CkbDivergentes", "CkbCanceladas",
                           "CkbDenegadas", "CkbFechadas", "ChkAgAnalise", "ChkAnalisado"};
    // Provisional texts; FormShow replaces them with the descriptions read from the database.
    const char* captions[] = {"* Abertas", "* Advertências", "* Divergentes", "* Canceladas",
                              "* Denegadas", "* Fechadas", "* Ag. Análise", "* Analisado"};
    // Design positions: "* Fechadas" at 1079 after the two analysis boxes,
    // or at 897 in the place of "* Ag. Análise" without them.
    const int esquerdas[] = {230, 340, 463, 578, 690, 1079, 897, 985};
    for (int i = 0; i < 8; ++i) {
        *caixas[i] = Make<TCheckBox>(this, pnlFiltroNotas, QString::fromLatin1(nomes[i]), {esquerdas[i], 22, 100, 17});
        (*caixas[i])->SetCaption(QString::fromUtf8(captions[i]));
        (*caixas[i])->SetChecked(kSituacoes[i].marcada);
    }
    // These three stand closer together than the default width of 100 allows: 897 + 86 = 983 ends
    // before 985, 985 + 90 = 1075 before 1079, and 1079 + 90 = 1169 still fits the panel of 1170.
    CkbFechadas->SetWidth(90);
    ChkAgAnalise->SetWidth(86);
    ChkAnalisado->SetWidth(90);

    grd_NotasEntrada = Make<TcxGrid>(this, tsNotasEntrada, QStringLiteral("grd_NotasEntrada"));
    grd_NotasEntrada->SetAlign(alClient);
    view_NotasEntrada = grd_NotasEntrada->CreateView<TcxGridDBTableView>(QStringLiteral("view_NotasEntrada"));
    view_NotasEntrada->DataController()->SetDataSource(DS_Nota_Entrada);
    // Identifies a row by the note's key, which is why that field also has a column in the view,
    // though a hidden one.
    view_NotasEntrada->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // The grid is for reading only; changes go through the detail form, which edits the current
    // row of the same dataset.
    view_NotasEntrada->OptionsData()->SetEditing(false);
    view_NotasEntrada->OptionsData()->SetInserting(false);
    view_NotasEntrada->OptionsData()->SetDeleting(false);
    view_NotasEntrada->OptionsView()->SetGroupByBox(false);
    view_NotasEntrada->OptionsSelection()->SetCellSelect(false);
    struct ColunaNota {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // The last three columns are hidden below but still needed: SITUACAO gives the row its colour,
    // SEQUENCIAL_NOTA_ENTRADA is the key and MDE helps decide whether the event cell gets a
    // button. Dropping them as unused would break those lookups.
    const ColunaNota colunas[] = {
        {"CODIGO_EMPRESA", "Emp.", 40},
        {"CODIGO_MODELO_DOCUMENTO", "Mod.", 40},
        {"ESPECIE", "Esp.", 45},
        {"SERIE", "Série", 45},
        {"NOTA_ENTRADA", "Documento", 80},
        {"DESC_SITUACAO", "Situação", 110},
        {"DESC_FORMA_EMISSAO", "Modo", 80},
        {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", 70},
        {"CODIGO_CLIENTE_FORNECEDOR", "Remetente", 75},
        {"NOME_CLIENTE_FORNECEDOR", "Razão Social", 220},
        {"DATA_EMISSAO", "Emissão", 80},
        {"DATA_ENTRADA", "Entrada", 80},
        {"VALOR_TOTAL", "Valor Total", 95},
        {"CHAVE_ACESSO_NFE", "Chave de Acesso", 300},
        {"CRIACAO", "Criação", 150},
        {"IMPORTADA_D", "Importada", 70},
        {"ULTIMO_EVENTO", "MDe", 160},
        {"MultiCte", "Multi Cte", 70},
        {"SITUACAO", "SITUACAO", 40},
        {"SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", 60},
        {"MDE", "MDE", 60},
    };
    for (const ColunaNota& c : colunas) {
        TcxGridColumn* col = Coluna(view_NotasEntrada, QStringLiteral("view_NotasEntrada") + QString::fromLatin1(c.campo),
                                    c.campo, QString::fromUtf8(c.titulo), c.largura);
        const QString campo = QString::fromLatin1(c.campo);
        if (campo == QLatin1String("SITUACAO") || campo == QLatin1String("SEQUENCIAL_NOTA_ENTRADA") ||
            campo == QLatin1String("MDE"))
            col->SetVisible(false);
        if (campo == QLatin1String("ULTIMO_EVENTO")) view_NotasEntradaULTIMO_EVENTO = col;
    }
    // One instance serves every row that has a button. The form owns it and
    // view_NotasEntradaULTIMO_EVENTOGetProperties hands out a plain pointer, so it has to live as
    // long as the grid uses it.
    cxEditRepository1ButtonItem1 = std::make_unique<TcxButtonEditProperties>();
    // Sets font and brush for each cell before it is painted; the last parameter is left
    // untouched, so the grid still draws the cell itself. The order counts: black is the start
    // value, the situation's colour replaces it, and a selected cell overrides both with white on
    // navy, which stays readable whatever the situation.
    view_NotasEntrada->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCanvas* canvas,
                                                 TcxGridTableDataCellViewInfo* info, bool&) {
        canvas->Font()->SetColor(clBlack);
        canvas->Font()->SetStyle(TFontStyles());
        TcxGridColumn* situacao = view_NotasEntrada->GetColumnByFieldName(QStringLiteral("SITUACAO"));
        if (situacao) canvas->Font()->SetColor(CorSituacao(VarToStr(info->GridRecord()->Values(situacao->Index()))));
        if (info->Selected()) {
            canvas->Font()->SetColor(clWhite);
            canvas->Brush()->SetColor(clNavy);
        }
    };
    view_NotasEntrada->OnDblClick = Method(this, &TF_Nota_Entrada_Novo::view_NotasEntradaDblClick);
    auto* rodape = Make<TPanel>(this, tsNotasEntrada, QStringLiteral("pnlRodapeNotas"), {0, 0, 1170, 30});
    rodape->SetAlign(alBottom);
    rodape->SetCaption(QString());
    btn_ExportaExcelNotaEntrada = Make<TSpeedButton>(this, rodape, QStringLiteral("btn_ExportaExcelNotaEntrada"), {4, 3, 110, 24});
    btn_ExportaExcelNotaEntrada->SetCaption(QStringLiteral("Excel"));
    btn_ExportaExcelNotaEntrada->SetHint(QStringLiteral("Exportar para Excel"));
    btn_ExportaExcelNotaEntrada->SetShowHint(true);
    btn_ExportaExcelNotaEntrada->OnClick = Method(this, &TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick);

    // XML tab: its period, ignored documents, grid, result log and exports.
    auto* filtroXml = Make<TPanel>(this, tsImportacaoXML, QStringLiteral("pnlFiltroXML"), {0, 0, 1170, 48});
    filtroXml->SetAlign(alTop);
    filtroXml->SetCaption(QString());
    lblPeriodoEmissaoXML = Rotulo(this, filtroXml, "lblPeriodoEmissaoXML", QStringLiteral("Período Emissão"), 8, 4);
    cxDataInicial = Data(this, filtroXml, "cxDataInicial", 8, 20);
    cxDataFinal = Data(this, filtroXml, "cxDataFinal", 114, 20);
    cbExibiDocumentosImportacaoXmllgnorada = Make<TCheckBox>(this, filtroXml, QStringLiteral("cbExibiDocumentosImportacaoXmllgnorada"),
                                                             {230, 22, 200, 17});
    cbExibiDocumentosImportacaoXmllgnorada->SetCaption(QStringLiteral("Exibir documentos ignorados"));
    // Has the same bounds as btnDesfazerIgnorarImportacao below. FormShow makes exactly one of the
    // two visible, depending on the box that shows ignored documents.
    btnIgnorarImportacao = Make<TSpeedButton>(this, filtroXml, QStringLiteral("btnIgnorarImportacao"), {440, 18, 120, 24});
    btnIgnorarImportacao->SetCaption(QStringLiteral("Ignorar Importação"));
    btnDesfazerIgnorarImportacao = Make<TSpeedButton>(this, filtroXml, QStringLiteral("btnDesfazerIgnorarImportacao"),
                                                      {440, 18, 120, 24});
    btnDesfazerIgnorarImportacao->SetCaption(QStringLiteral("Desfazer Ignorar"));
    redtResultado = Make<TRichEdit>(this, tsImportacaoXML, QStringLiteral("redtResultado"), {0, 0, 1170, 80});
    redtResultado->SetAlign(alBottom);
    auto* rodapeXml = Make<TPanel>(this, tsImportacaoXML, QStringLiteral("pnlRodapeXML"), {0, 0, 1170, 30});
    rodapeXml->SetAlign(alBottom);
    rodapeXml->SetCaption(QString());
    btnExportaExcel = Make<TSpeedButton>(this, rodapeXml, QStringLiteral("btnExportaExcel"), {4, 3, 110, 24});
    btnExportaExcel->SetCaption(QStringLiteral("Excel"));
    btnExportaExcel->SetHint(QStringLiteral("Exportar para Excel"));
    btnExportaExcel->SetShowHint(true);
    btnExportaExcel->OnClick = Method(this, &TF_Nota_Entrada_Novo::btnExportaExcelClick);
    cxButton2 = Make<TSpeedButton>(this, rodapeXml, QStringLiteral("cxButton2"), {118, 3, 110, 24});
    cxButton2->SetCaption(QStringLiteral("XML"));
    cxButton2->SetHint(QStringLiteral("Exportar XML em pasta local"));
    cxButton2->SetShowHint(true);
    cxButton2->OnClick = Method(this, &TF_Nota_Entrada_Novo::cxButton2Click);
    DS_ImportaXML = Make<TDataSource>(this, QStringLiteral("DS_ImportaXML"));
    DS_ImportaXML->SetDataSet(Q_ImportaXML);
    grd_ImportacaoXml = Make<TcxGrid>(this, tsImportacaoXML, QStringLiteral("grd_ImportacaoXml"));
    grd_ImportacaoXml->SetAlign(alClient);
    view_ImportacaoXml = grd_ImportacaoXml->CreateView<TcxGridDBBandedTableView>(QStringLiteral("view_ImportacaoXml"));
    view_ImportacaoXml->DataController()->SetDataSource(DS_ImportaXML);

    // Multi CT-e tab.
    auto* filtroCte = Make<TPanel>(this, tsMultiCte, QStringLiteral("pnlFiltroMultiCTE"), {0, 0, 1170, 48});
    filtroCte->SetAlign(alTop);
    filtroCte->SetCaption(QString());
    lblPeriodoEmissaoMultiCTE = Rotulo(this, filtroCte, "lblPeriodoEmissaoMultiCTE", QStringLiteral("Período Emissão"), 8, 4);
    cxDataInicialMultiCTE = Data(this, filtroCte, "cxDataInicialMultiCTE", 8, 20);
    cxDataFinalMultiCTE = Data(this, filtroCte, "cxDataFinalMultiCTE", 114, 20);
    DS_MultiCTE = Make<TDataSource>(this, QStringLiteral("DS_MultiCTE"));
    DS_MultiCTE->SetDataSet(Q_MultiCTE);
    grd_MultiCTE = Make<TcxGrid>(this, tsMultiCte, QStringLiteral("grd_MultiCTE"));
    grd_MultiCTE->SetAlign(alClient);
    view_MultiCTE = grd_MultiCTE->CreateView<TcxGridDBBandedTableView>(QStringLiteral("view_MultiCTE"));
    view_MultiCTE->DataController()->SetDataSource(DS_MultiCTE);
}

// Withdraws global pointers that would outlive the form. F_Nota_Entrada_Novo is cleared only while
// it still names this object, because the constructor of a later instance takes it over. The
// document client gets the same test, by its HTTP connection.
TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() {
    if (F_Nota_Entrada_Novo == this) F_Nota_Entrada_Novo = nullptr;
    // The mapping screens' DANFE no longer finds this list's connection.
    if (ClienteDocumentosLista() && ClienteDocumentosLista()().http == IdHTTP1) ClienteDocumentosLista() = nullptr;
}

// ===================================================================== lifecycle

void TF_Nota_Entrada_Novo::FormCreate(TObject* Sender) {
    // Decides by a system setting whether the screen may be used, and keeps the answer in
    // vAtivaCadNotaEntrada, which FormShow and FormDestroy test before doing their work.
    TF_EntryGrid2::FormCreate(Sender);
    telaChamadaNotaEntrada = false;
    vAtivaCadNotaEntrada = true;
    // Only a stored 0 switches the screen off; a missing setting (null) leaves it active.
    const Variant ativa = BuscaConfiguracao(QStringLiteral("ATIVA_NOTA_ENTRADA_UNIFICADA"));
    if (!VarIsNull(ativa) && ativa.toDouble() == 0) {
        vAtivaCadNotaEntrada = false;
        MessageDlg(QStringLiteral("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro "
                                  "\"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" "),
                   mtError, TMsgDlgButtons() << mbOK);
        // Does not leave the method: the code after the if/else still runs, and FormShow may too.
        // The later steps therefore rely on the flag and not on the form being gone.
        PostClose();
    } else {
        // Templates for the searches. btnLocalizaClick writes its filter into the query's text, so
        // each search has to start from these copies; otherwise the filter of the previous search
        // would still be there and the marker for the new one gone.
        SQLOriginalNotaEntrada = Q_Nota_Entrada->SQL().Text();
        SQLOriginalImportaXML = Q_ImportaXML->SQL().Text();
        SQLOriginalMultiCTE = Q_MultiCTE->SQL().Text();
        MainTable = Q_Nota_Entrada;
        // The detail form receives the list's own data source, so both show and edit the same
        // current row. This form owns it and F_Dados_XML_Novo, and FormDestroy frees the two.
        CreateForm<TF_Nota_Entrada_Detalhe_Novo>(this, DS_Nota_Entrada);
        F_Dados_XML_Novo = CreateForm<TF_Dados_XML_Novo>(this);
    }
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    double empresa = Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    // An empty company list reads as 0 here, and then the user's current company is used.
    if (empresa <= 0) empresa = EmpresaAtual().toDouble();
    Q_NotaEntradaParametro->Close();
    Q_NotaEntradaParametro->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    Q_NotaEntradaParametro->Open();
    // The company's setting decides whether the two analysis boxes exist for the user; anything
    // other than 1 hides them and moves "Fechadas" into their place.
    const bool console = Q_NotaEntradaParametro->FieldByName(QStringLiteral("utiliza_console_divergencia"))->AsInteger() == 1;
    CkbFechadas->SetLeft(console ? 1079 : 897);
    // Hiding does not uncheck: both boxes start checked, so a search still sends "S" for
    // AG_ANALISE and ANALISADO when the user cannot see them.
    ChkAgAnalise->SetVisible(console);
    ChkAnalisado->SetVisible(console);
    // Opened only to lay out the boxes. FormShow opens Q_Empresa again, and
    // Q_Nota_EntradaAfterOpen reloads the parameters for the company then selected.
    Q_Empresa->Close();
    Q_NotaEntradaParametro->Close();
}

// Runs at every show and brings the screen back to its starting state. The SQL text and parameters
// of Q_Nota_Entrada must be complete before the base FormShow, because the first row is read
// straight after it. With the screen switched off by the setting, only the visibility of the two
// ignore buttons is handled.
void TF_Nota_Entrada_Novo::FormShow(TObject* Sender) {
    if (vAtivaCadNotaEntrada) {
        // 1-3
        vAtivaModoDesenvolvedor = false;
        OrganizaToolBar(ToolBar1);
        pgPrincipal->SetActivePage(tsNotasEntrada);
        lbEmitente->SetVisible(false);
        btnPesquisaEmitente->SetVisible(false);
        Word_Search->SetWidth(280);
        // The server's date, so the default periods do not depend on the workstation's clock.
        const TDateTime hoje = DateOf(DataHoraServidor());
        for (TcxDateEdit* e : {cxDataInicial, cxDataFinal, cxDataInicialMultiCTE, cxDataFinalMultiCTE}) e->SetDate(hoje);
        // The notes tab looks back 60 days while the other two tabs start with today alone. On 31
        // March of a common year the period starts on 30 January.
        DataInicialEd->SetDate(hoje - 60);
        DataFinalEd->SetDate(hoje);
        ComboCampo->SetItemIndex(0);
        // 4-5
        Q_ConfigKaldo->Close();
        Q_ConfigKaldo->Open();
        // Q_ConfigKaldo stays open after this; Q_Nota_EntradaAfterOpen reads the country from it
        // and opens it only when it is closed.
        vCalculoFaturamento = Q_ConfigKaldo->FieldByName(QStringLiteral("CALCULO_FATURAMENTO"))->AsString();
        TCheckBox* caixas[] = {CkbAbertas,  CkbAdvertencia, CkbDivergentes, CkbCanceladas,
                               CkbDenegadas, CkbFechadas,   ChkAgAnalise,   ChkAnalisado};
        // The colour set here is also the colour of the grid rows, since CorSituacao reads it back
        // from the box. Captions and rows thus agree without a second table.
        for (int i = 0; i < 8; ++i) {
            const TSituacaoTela s = DescricaoSituacaoTelas(*SP_DESCRICAO_SITUACAO_TELAS, QString::fromLatin1(kSituacoes[i].codigoTela));
            caixas[i]->SetCaption(s.Situacao);
            caixas[i]->Font()->SetColor(StringToColor(s.CorLabel));
        }
        // 6-8: every show starts again from the design statement and the default filters.
        Q_Empresa->Close();
        Q_Empresa->Open();
        SelecionaEmpresa(EmpresaAtual().toDouble());
        DataInicialEd->SetDate(hoje - 60);
        DataFinalEd->SetDate(hoje);
        Q_Nota_Entrada->Close();
        Q_Nota_Entrada->SQL().SetText(SQLOriginalNotaEntrada);
        // The parameters come from the statement's text, so they are bound after SetText and
        // before the open.
        Q_Nota_Entrada->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(EmpresaSelecionada());
        for (int i = 0; i < 8; ++i)
            Q_Nota_Entrada->ParamByName(QString::fromLatin1(kSituacoes[i].parametro))
                .SetAsString(kSituacoes[i].marcada ? QStringLiteral("S") : QStringLiteral("N"));
        // 0 means that no single note is asked for; Q_Nota_EntradaBeforeOpen then activates the
        // DATA block of the statement.
        Q_Nota_Entrada->ParamByName(QStringLiteral("chave")).SetAsFloat(0);
        Q_Nota_Entrada->ParamByName(QStringLiteral("eliminar_filtro_data")).SetAsInteger(0);
        Q_Nota_Entrada->ParamByName(QStringLiteral("data_inicial")).SetAsDateTime(DataDoPeriodo(DataInicialEd));
        Q_Nota_Entrada->ParamByName(QStringLiteral("data_final")).SetAsDateTime(DataDoPeriodo(DataFinalEd));
        // 9-10
        TF_EntryGrid2::FormShow(Sender);
        // Paired with SetNotaSuprimento(0) in FormDestroy.
        SetNotaSuprimento(1);
        // 11: the company of the list's first row.
        vFluxoEntrada.clear();
        if (!Q_Nota_Entrada->IsEmpty()) {
            qryFluxoEntrada->Close();
            qryFluxoEntrada->ParamByName(QStringLiteral("p_codigo_empresa"))
                .SetAsFloat(Q_Nota_Entrada->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat());
            qryFluxoEntrada->Open();
            vFluxoEntrada = qryFluxoEntrada->FieldByName(QStringLiteral("fluxo_entrada"))->AsString();
            qryFluxoEntrada->Close();
        }
        // 12-14
        {
            // These settings are read for the user's current company, not for the one chosen in
            // the combo. The query lives only in this block and is closed with it.
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QString::fromUtf8(sql::kParametrosNFe));
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaAtual().toDouble());
            q.Open();
            utiliza_nfe = q.FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger();
            tipo_ambiente = q.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))->AsInteger();
            tipo_emissor = q.FieldByName(QStringLiteral("TIPO_EMISSOR"))->AsInteger();
            // The Multi CT-e tab appears only with the value 1; a null or a missing row reads as 0
            // and hides it.
            tsMultiCte->SetTabVisible(q.FieldByName(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE"))->AsInteger() == 1);
        }
    }
    // 15
    btnIgnorarImportacao->SetVisible(!cbExibiDocumentosImportacaoXmllgnorada->Checked());
    btnDesfazerIgnorarImportacao->SetVisible(cbExibiDocumentosImportacaoXmllgnorada->Checked());
    if (!vAtivaCadNotaEntrada) return;

    // What the unattended CT-e import needs of the company.
    if (codEmpresa == 0) codEmpresa = EmpresaAtual().toDouble();
    AbreParametroMultiCte(codEmpresa);
    AbreParametrosEDoc(codEmpresa);
    id_categoria_MultiCTe = Q_ParametroMultiCte->FieldByName(QStringLiteral("MULTICTE_CATEGORIA"))->AsFloat();
    // Deactivated before its text is emptied, so the document does not keep the nodes of an
    // earlier XML; ImportaMultiCTe follows the same order.
    XMLDocument1->SetActive(false);
    XMLDocument1->XML().clear();
}

// Does nothing when the setting switched the screen off, since FormCreate made no detail forms
// then. Otherwise it undoes what FormCreate and FormShow set up.
void TF_Nota_Entrada_Novo::FormDestroy(TObject* Sender) {
    if (!vAtivaCadNotaEntrada) return;
    TF_EntryGrid2::FormDestroy(Sender);
    SetNotaSuprimento(0);
    // The global may name a detail form that belongs to another owner, so only one owned by this
    // list is freed. The same test guards F_Dados_XML_Novo.
    if (F_Nota_Entrada_Detalhe_Novo && F_Nota_Entrada_Detalhe_Novo->Owner() == this) F_Nota_Entrada_Detalhe_Novo->Free();
    if (F_Dados_XML_Novo && F_Dados_XML_Novo->Owner() == this) F_Dados_XML_Novo->Free();
}

// Moves the combo and the dataset together, because EmpresaSelecionada reads the dataset's row and
// not the combo. If Locate does not find the code, the dataset stays on its row while the combo
// already holds the new value.
void TF_Nota_Entrada_Novo::SelecionaEmpresa(double codigo) {
    Combo_Empresa->SetKeyValue(codigo);
    if (Q_Empresa->Active()) Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), codigo);
}

// Returns 0 for "no company", when the list is closed or empty. Callers either refuse that through
// RecusaTodas or fall back to EmpresaAtual, so 0 must not become a real company code.
double TF_Nota_Entrada_Novo::EmpresaSelecionada() const {
    if (!Q_Empresa->Active() || Q_Empresa->IsEmpty()) return 0;
    return Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
}

// Does not return to its caller: Abort raises the silent EAbort, so code after a call can rely on
// a company being selected. Before that it selects the current company again, which gives the user
// a usable choice for the next attempt.
void TF_Nota_Entrada_Novo::RecusaTodas() {
    Application->MessageBox(QStringLiteral("Empresa não foi selecionada."), QStringLiteral("Informação"),
                            MB_OK | MB_ICONINFORMATION);
    SelecionaEmpresa(EmpresaAtual().toDouble());
    if (Combo_Empresa->CanFocus()) Combo_Empresa->SetFocus();
    Abort();
}

// ===================================================================== search

void TF_Nota_Entrada_Novo::btnLocalizaClick(TObject*) {
    // One handler serves the three tabs: the active page picks the query, the column of kCampos,
    // the date edits and the grid. The steps depend on each other: restore the statement, write
    // the filter into it, bind the parameters, then open.
    TTabSheet* aba = pgPrincipal->ActivePage();
    TQuery* q = Q_Nota_Entrada;
    // A pointer to a member of CampoPesquisa, so the same row of kCampos gives a different
    // expression for each tab. For "CPF/CNPJ Emitente" it is COALESCE(F.CGC,C.CGC) for notes,
    // MDE.CNPJ_EMITENTE for XML and C.CGC for Multi CT-e.
    const char* CampoPesquisa::*coluna = &CampoPesquisa::notas;
    // Created only after the company check below, so the refusal message appears before the wait
    // cursor is set. Being held by a unique_ptr, it is released on every way out, including Abort.
    std::unique_ptr<TAmpulheta> ampulheta;
    if (aba == tsNotasEntrada) {
        Q_Nota_Entrada->Close();
        Q_Nota_Entrada->SQL().SetText(SQLOriginalNotaEntrada);
        Q_Nota_Entrada->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(EmpresaSelecionada());
    } else {
        if (EmpresaSelecionada() == 0) RecusaTodas();
        ampulheta = std::make_unique<TAmpulheta>();
        if (aba == tsImportacaoXML) {
            redtResultado->Clear();
            q = Q_ImportaXML;
            coluna = &CampoPesquisa::xml;
            q->Close();
            q->SQL().SetText(SQLOriginalImportaXML);
            // FindParam gives null for a name the statement does not have, where ParamByName would
            // raise an error.
            if (q->Params().FindParam(QStringLiteral("codigo_empresa")))
                q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(EmpresaSelecionada());
        } else {
            q = Q_MultiCTE;
            coluna = &CampoPesquisa::multiCte;
            q->Close();
            q->SQL().SetText(SQLOriginalMultiCTE);
        }
    }
    const QString texto = Word_Search->Text().trimmed();
    // ItemIndex is -1 when nothing is chosen; the search then uses the first row, "Documento".
    const int campo = ComboCampo->ItemIndex() < 0 ? 0 : ComboCampo->ItemIndex();
    const CampoPesquisa& c = kCampos[campo];
    // A search by access key must find the note whatever its date or situation, so below it lifts
    // the period and turns every situation on. An empty text is no key search, even with that
    // field chosen.
    const bool porChave = campo == kCampoChave && !texto.isEmpty();
    if (!texto.isEmpty()) {
        QString valor = texto;
        if (c.numero) {
            bool ok = false;
            valor.toDouble(&ok);
            if (!ok) {
                Application->MessageBox(QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"") +
                                            ComboCampo->Text() + QStringLiteral("\"."),
                                        QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
                if (Word_Search->CanFocus()) Word_Search->SetFocus();
                Abort();
            }
        }
        // Lets the user paste a formatted number: "12.345.678/0001-95" is compared as
        // "12345678000195".
        if (c.digitos) valor = SoNumeros(valor);
        const QString operador = ComboOperador->Text();
        QString expressao = QString::fromUtf8(c.*coluna);
        QString comparacao;
        // The three word operators become one LIKE, and only the place of the percent signs
        // differs. For "12", "Contendo" binds "%12%", "Iniciado" binds "12%" and "Finalizado"
        // binds "%12".
        if (operador.compare(QLatin1String("Contendo"), Qt::CaseInsensitive) == 0) {
            comparacao = u' ' + vcl::LikeSemEscape(QStringLiteral(":PESQUISA"));
            valor = u'%' + valor + u'%';
        } else if (operador.compare(QLatin1String("Iniciado"), Qt::CaseInsensitive) == 0) {
            comparacao = u' ' + vcl::LikeSemEscape(QStringLiteral(":PESQUISA"));
            valor += u'%';
        } else if (operador.compare(QLatin1String("Finalizado"), Qt::CaseInsensitive) == 0) {
            comparacao = u' ' + vcl::LikeSemEscape(QStringLiteral(":PESQUISA"));
            valor = u'%' + valor;
        } else {
            // The value is bound as a string, so a numeric column needs the CAST. "Documento",
            // ">=" and "100" give " AND N.NOTA_ENTRADA >= CAST(:PESQUISA AS numeric)". Without the
            // CAST, number and text would be compared.
            comparacao = u' ' + operador + (c.numero ? QStringLiteral(" CAST(:PESQUISA AS numeric)") : QStringLiteral(" :PESQUISA"));
        }
        // LIKE compares text, also for the numeric columns.
        if (c.numero && comparacao.contains(QLatin1String("LIKE"))) expressao = QStringLiteral("CAST(") + expressao + QStringLiteral(" AS varchar)");
        // Puts the condition where the statement has its marker; without a search text the marker
        // stays and is a plain SQL comment. :PESQUISA exists only after this replacement, so its
        // value is bound afterwards. The typed text itself does not enter the SQL.
        SubstituiNoSQL(*q, QStringLiteral("/*FILTRO*/"), QStringLiteral(" AND ") + expressao + comparacao);
        q->ParamByName(QStringLiteral("PESQUISA")).SetAsString(valor);
    }
    // Returns null for a parameter the current statement lacks, so the same lines can bind the
    // period and the key flag for all three tabs.
    auto parametro = [q](const char* nome) -> TParam* { return q->Params().FindParam(QString::fromLatin1(nome)); };
    if (TParam* p = parametro("eliminar_filtro_data")) p->SetAsInteger(porChave ? 1 : 0);
    if (aba == tsNotasEntrada) {
        TCheckBox* caixas[] = {CkbAbertas,  CkbAdvertencia, CkbDivergentes, CkbCanceladas,
                               CkbDenegadas, CkbFechadas,   ChkAgAnalise,   ChkAnalisado};
        // A key search sends "S" for all eight, so a cancelled note is found by its key although
        // "Canceladas" starts unchecked.
        for (int i = 0; i < 8; ++i)
            q->ParamByName(QString::fromLatin1(kSituacoes[i].parametro))
                .SetAsString(porChave || caixas[i]->Checked() ? QStringLiteral("S") : QStringLiteral("N"));
        q->ParamByName(QStringLiteral("chave")).SetAsFloat(0);
    }
    // Each tab has its own period; an edit without a valid date counts as today through
    // DataDoPeriodo.
    TcxDateEdit* inicio = aba == tsNotasEntrada ? DataInicialEd : aba == tsImportacaoXML ? cxDataInicial : cxDataInicialMultiCTE;
    TcxDateEdit* fim = aba == tsNotasEntrada ? DataFinalEd : aba == tsImportacaoXML ? cxDataFinal : cxDataFinalMultiCTE;
    if (TParam* p = parametro("data_inicial")) p->SetAsDateTime(DataDoPeriodo(inicio));
    if (TParam* p = parametro("data_final")) p->SetAsDateTime(DataDoPeriodo(fim));
    // The XML and Multi CT-e statements come with their tabs.
    if (q->SQL().Text().trimmed().isEmpty()) return;
    q->Open();
    TcxGrid* grade = aba == tsNotasEntrada ? grd_NotasEntrada : aba == tsImportacaoXML ? grd_ImportacaoXml : grd_MultiCTE;
    if (TcxCustomGridTableView* v = grade->ActiveView()) {
        v->BeginUpdate();
        v->EndUpdate();
    }
    // On the notes tab the focus stays where it was, for instance in the search box; on the other
    // two it moves to the results.
    if (aba != tsNotasEntrada && grade->CanFocus()) grade->SetFocus();
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen(TDataSet*) {
    // Switched off first and then on only when CHAVE is 0, so the result does not depend on the
    // state an earlier open left in the statement. Both FormShow and the search bind CHAVE as 0.
    AtivaBlocosSQL(*Q_Nota_Entrada, {QStringLiteral("DATA")}, false);
    if (Q_Nota_Entrada->ParamByName(QStringLiteral("CHAVE")).AsFloat() == 0)
        AtivaBlocosSQL(*Q_Nota_Entrada, {QStringLiteral("DATA")}, true);
    // Null (every note) unless a caller set it.
    Q_Nota_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
}

void TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp(TObject* Sender) {
    // The dataset must stand on the chosen company before the search, because the search takes the
    // company from EmpresaSelecionada, which reads the dataset.
    if (Q_Empresa->Active()) Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->KeyValue());
    btnLocalizaClick(Sender);
}

void TF_Nota_Entrada_Novo::ComboCampoCloseUp(TObject*) {
    // The old text was typed for another field, so it is dropped. Clearing it also fires
    // Word_SearchChange, which enables the filters again after a key search.
    Word_Search->Clear();
    lbEmitente->SetCaption(QString());
    const bool emitente = ComboCampo->ItemIndex() == kCampoCodigoEmitente;
    lbEmitente->SetVisible(emitente);
    btnPesquisaEmitente->SetVisible(emitente);
    // Narrowed for a code so that the lookup button and the issuer's name fit beside it; 280 is
    // the full width that FormShow also sets.
    Word_Search->SetWidth(emitente ? 50 : 280);
    // Index 6 of kOperadores is "Contendo" and 0 is "=".
    ComboOperador->SetItemIndex(ComboCampo->ItemIndex() == kCampoNomeEmitente ? 6 : 0);
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_Nota_Entrada_Novo::ComboOperadorCloseUp(TObject*) {
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_Nota_Entrada_Novo::Word_SearchChange(TObject*) {
    // The same condition as porChave in btnLocalizaClick: a key search does not use the period or
    // the situations, so their controls are greyed while a key is typed. Blanks alone do not count
    // as a key.
    const bool porChave = !Word_Search->Text().trimmed().isEmpty() && ComboCampo->ItemIndex() == kCampoChave;
    // Covers the date edits of all three tabs, since the search box above the page control is
    // common to them and the user may change tabs with the key still typed.
    TControl* controles[] = {CkbAbertas,    CkbDivergentes,        CkbFechadas,         CkbAdvertencia,
                             CkbCanceladas, CkbDenegadas,          DataInicialEd,       DataFinalEd,
                             cxDataInicial, cxDataFinal,           cxDataInicialMultiCTE, cxDataFinalMultiCTE,
                             lblPeriodoEmissaoXML, lblPeriodoEmissaoMultiCTE, lblSituacao, lblPeriodoEntrada};
    for (TControl* c : controles) c->SetEnabled(!porChave);
}

void TF_Nota_Entrada_Novo::Word_SearchExit(TObject*) {
    // Shows the name of the typed issuer code and nothing else; the search itself goes by the
    // code. An empty text or a code without a supplier clears the label, so the name of an earlier
    // code does not stay.
    if (ComboCampo->ItemIndex() != kCampoCodigoEmitente) return;
    const QString texto = Word_Search->Text().trimmed();
    const Variant nome = texto.isEmpty() ? Variant()
                                         : BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                                           QStringLiteral("CODIGO_FORNECEDOR"), texto);
    lbEmitente->SetCaption(VarIsNull(nome) ? QString() : VarToStr(nome));
}

void TF_Nota_Entrada_Novo::Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState) {
    // Enter follows the state of the Localiza button, so it does not start a search while that
    // button is disabled.
    if (Key == VK_RETURN && btnLocaliza->Enabled()) btnLocalizaClick(Sender);
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick(TObject*) {
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
    if (!F_PesquisaGlobal5Report) return;
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql =
        QStringLiteral(" SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\" FROM KALDO_MAT.FORNECEDOR ");
    std::unique_ptr<QStringList> escolha = F_PesquisaGlobal5Report->Open();
    // No choice, or an empty one, leaves the typed code as it was.
    if (!escolha || escolha->isEmpty()) return;
    Word_Search->SetText(escolha->first());
    // Setting the text does not fire OnExit, so the handler is called directly to show the chosen
    // issuer's name.
    Word_SearchExit(Word_Search);
}

// ===================================================================== grid

TColor TF_Nota_Entrada_Novo::CorSituacao(const QString& situacao) const {
    // The box's font colour, set by FormShow, doubles as the row colour. A row with SITUACAO "D"
    // matches the third entry and takes the colour of CkbDivergentes; a code outside kSituacoes is
    // drawn in black.
    TCheckBox* caixas[] = {CkbAbertas,  CkbAdvertencia, CkbDivergentes, CkbCanceladas,
                           CkbDenegadas, CkbFechadas,   ChkAgAnalise,   ChkAnalisado};
    for (int i = 0; i < 8; ++i)
        if (situacao == QLatin1String(kSituacoes[i].codigo)) return caixas[i]->Font()->Color();
    return clBlack;
}

// Chooses the editor of the event column row by row: the shared button for an imported note or a
// confirmed MDE, and null, meaning no special editor, for the others. It compares the texts the
// query delivers, so changing "Sim" or "Sim/Confirmado" in the SQL means changing them here. Both
// columns must stay in the view, as their indexes are used directly.
TcxCustomEditProperties* TF_Nota_Entrada_Novo::view_NotasEntradaULTIMO_EVENTOGetProperties(int recordIndex) {
    TcxGridDBDataController* d = view_NotasEntrada->DataController();
    TcxGridColumn* importada = view_NotasEntrada->GetColumnByFieldName(QStringLiteral("IMPORTADA_D"));
    TcxGridColumn* mde = view_NotasEntrada->GetColumnByFieldName(QStringLiteral("MDE"));
    if (VarToStr(d->Values(recordIndex, importada->Index())) == QLatin1String("Sim") ||
        VarToStr(d->Values(recordIndex, mde->Index())) == QLatin1String("Sim/Confirmado"))
        return cxEditRepository1ButtonItem1.get();
    return nullptr;
}

void TF_Nota_Entrada_Novo::view_NotasEntradaDblClick(TObject*) { B_Altera->Click(); }

// ===================================================================== new, alter, delete

void TF_Nota_Entrada_Novo::B_NovoClick(TObject*) {
    if (EmpresaSelecionada() == 0) RecusaTodas();
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    // Undoes the locking done by B_AlteraClick: one detail form serves new and existing notes, so
    // the fields would still be disabled after an alteration.
    d->DBEdit5->SetEnabled(true);
    d->DBEdit5->SetColor(clWindow);
    d->b_empresa->SetEnabled(true);
    d->DBDateEdit1->SetEnabled(true);
    d->dbDataEmissao->SetEnabled(true);
    d->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_AlteraClick(TObject* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    // Locked for an existing note; B_NovoClick enables these fields again on the same form.
    d->DBEdit5->SetEnabled(false);
    d->DBEdit5->SetColor(clMenu);
    d->b_empresa->SetEnabled(false);
    d->DBDateEdit1->SetEnabled(false);
    d->PageControl1->SetActivePage(d->TabSheetItens);
    NotaGeradaPorXml = false;
    // DEVOLUCAO of the current row decides whether the supplier or the client can be entered, so
    // it is read before the detail form takes over. A new note gets the same call with 0 in
    // Q_Nota_EntradaAfterInsert.
    d->HabilitaFornecedorOuCliente(Q_Nota_Entrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger());
    d->AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(TObject* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_Nota_Entrada_Detalhe_Novo->ExcluiRegistro(Q_Nota_Entrada);
}

// ===================================================================== eDoc, tabs, exports

void TF_Nota_Entrada_Novo::BtneDocClick(TObject*) {
    // The eDoc manager works on a fiscal note, so a row with a null id_nota_fiscal is refused like
    // a closed list. Abort ends the click without a further message.
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->FieldByName(QStringLiteral("id_nota_fiscal"))->IsNull()) {
        MessageDlg(QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"),
                   mtInformation, TMsgDlgButtons() << mbOK);
        Abort();
    }
    const int id = Q_Nota_Entrada->FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger();
    {
        std::unique_ptr<TF_eDoc, TFormFree> centro(CreateForm<TF_eDoc>(Application));
        F_eDoc = centro.get();
        centro->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
        // Resets the global when the block is left, also by an exception. It is declared after
        // `centro` and therefore destroyed before it, so F_eDoc does not point to a freed form at
        // any moment.
        struct Esquece {
            ~Esquece() { F_eDoc = nullptr; }
        } esquece;
        centro->gerenciarNFe(id);
    }
    // Opened again to show what the manager changed. The statement and its parameters are
    // untouched, so the same filters apply, but the cursor does not return to the former row.
    Q_Nota_Entrada->Close();
    Q_Nota_Entrada->Open();
}

void TF_Nota_Entrada_Novo::pgPrincipalChange(TObject* Sender) {
    // The notes and Multi CT-e tabs are searched again at every visit. The XML tab is searched
    // only when it has no rows, so its results survive a look at another tab.
    TTabSheet* aba = pgPrincipal->ActivePage();
    if (aba == tsNotasEntrada || aba == tsMultiCte || (aba == tsImportacaoXML && (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty())))
        btnLocalizaClick(Sender);
    const bool notas = aba == tsNotasEntrada;
    // New, alter, delete, filter and eDoc act on the notes dataset and are off on the other tabs.
    // NO_Insert and NO_Delete keep their buttons off on the notes tab too. The pop-up items
    // follow, as they test the buttons.
    B_Novo->SetEnabled(notas && !NO_Insert);
    B_Altera->SetEnabled(notas);
    B_Exclui->SetEnabled(notas && !NO_Delete);
    B_Filtro->SetEnabled(notas);
    BtneDoc->SetEnabled(notas);
}

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick(TObject*) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    ExportaGridExcel(grd_NotasEntrada);
}

void TF_Nota_Entrada_Novo::btnExportaExcelClick(TObject*) {
    if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
    ExportaGridExcel(grd_ImportacaoXml);
}

QString TF_Nota_Entrada_Novo::MensagemNotaCancelada(const QString& situacao) const {
    // Takes the situation's description, not its code, in upper or lower case: "Cancelada" gives
    // the message, "C" does not. An empty string means the operation may go on.
    return situacao.toUpper() == QLatin1String("CANCELADA") ? QStringLiteral("Operação não permitida, a Nota está Cancelada.")
                                                            : QString();
}

// ===================================================================== header dataset

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen(TDataSet*) {
    // Runs after every open, since the mask of the document number belongs to the company and that
    // may have changed with the search.
    if (!Q_ConfigKaldo->Active()) Q_ConfigKaldo->Open();
    double empresa = EmpresaSelecionada();
    // Without a selected company the parameters of the user's current company apply.
    if (empresa == 0) empresa = EmpresaAtual().toDouble();
    Q_NotaEntradaParametro->Close();
    Q_NotaEntradaParametro->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    Q_NotaEntradaParametro->Open();
    if (Q_ConfigKaldo->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA"))->AsInteger() == 5860) {
        const QString mascara = Q_NotaEntradaParametro->FieldByName(QStringLiteral("mascara_numero_documento"))->AsString();
        // Only numeric fields have a display format; the cast gives null for another field type,
        // which then keeps its own display.
        if (auto* n = dynamic_cast<TNumericField*>(Q_Nota_Entrada->FieldByName(QStringLiteral("NOTA_ENTRADA"))))
            n->SetDisplayFormat(mascara);
        Q_Nota_Entrada->FieldByName(QStringLiteral("NOTA_ENTRADA"))->SetEditMask(mascara);
    }
    auto formato = [this](const char* campo, const char* mascara) {
        if (auto* n = dynamic_cast<TNumericField*>(Q_Nota_Entrada->FieldByName(QString::fromLatin1(campo))))
            n->SetDisplayFormat(QString::fromLatin1(mascara));
    };
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                          "VALOR_SERVICO", "VALOR_TITULO"})
        formato(c, "###,###,##0.00");
    for (const char* c : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"}) formato(c, ",0.00");
    // The mask has room for the 44 digits of an access key: 2+4+2+3+3+4+2+2+3+9+9+1. The "0" after
    // the first semicolon keeps the separators out of the stored value, so the field holds digits
    // only, and "_" marks an empty place.
    Q_Nota_Entrada->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE"))
        ->SetEditMask(QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert(TDataSet*) {
    // Gives a new row its starting values. They are set in the dataset and not in the detail form,
    // so a row inserted from elsewhere gets them too.
    TQuery& q = *Q_Nota_Entrada;
    auto campo = [&q](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); };
    campo("TIPO_FRETE")->SetAsString(QStringLiteral("C"));
    {
        TQuery s;
        s.SetDatabaseName(QStringLiteral("Data_Base"));
        s.SQL().SetText(QString::fromUtf8(sql::kSequencialNota));
        s.Open();
        // The note's key is fetched at insertion, so it is already known before the row is posted.
        campo("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(s.FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat());
    }
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    double empresa = EmpresaSelecionada();
    // The row always needs a company code, so the current one stands in when none is selected.
    if (empresa == 0) empresa = EmpresaAtual().toDouble();
    campo("CODIGO_EMPRESA")->SetAsFloat(empresa);
    {
        TQuery e;
        e.SetDatabaseName(QStringLiteral("Data_Base"));
        e.SQL().SetText(QString::fromUtf8(sql::kEmpresaPais));
        e.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        e.Open();
        // Copied as values and not as text, so a null in the company's row stays null in the note.
        campo("RAZAO_SOCIAL_EMPRESA")->SetValue(e.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->Value());
        campo("UF_EMPRESA")->SetValue(e.FieldByName(QStringLiteral("UF"))->Value());
        campo("CODIGO_PAIS")->SetValue(e.FieldByName(QStringLiteral("CODIGO_PAIS"))->Value());
        if (!e.IsEmpty() && e.FieldByName(QStringLiteral("CODIGO_PAIS"))->AsInteger() == 598)
            campo("SERIE")->SetAsString(QStringLiteral("A"));
    }
    campo("CONFERIDA")->SetAsString(QStringLiteral("N"));
    campo("DATA_ENTRADA")->SetAsDateTime(DateOf(DataHoraServidor()));
    campo("SENHA")->SetAsFloat(ProximoSequencial(QStringLiteral("Kaldo_Mat.SQ_Senha_Nota")));
    for (const char* c : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"})
        campo(c)->SetAsFloat(0);
    // Code and description are set together; a new row has not been read through the select, so
    // the description has to be given here to match the code.
    campo("SITUACAO")->SetAsString(QStringLiteral("A"));
    campo("DESCRICAO_SITUACAO")->SetAsString(QStringLiteral("ABERTA"));
    campo("ORIGEM")->SetAsString(QStringLiteral("M"));
    campo("TRANSFERENCIA")->SetAsFloat(0);
    campo("CODIGO_INDICE")->SetAsFloat(1);
    campo("IMPORTADA")->SetAsFloat(0);
    campo("TIPO_DOCUMENTOS_RELACIONADOS")->SetAsString(QStringLiteral("NE"));
    for (const char* c : {"RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO"}) campo(c)->SetAsFloat(0);
    // 0 is the value of DEVOLUCAO for a note that is not a return; B_AlteraClick passes the stored
    // value instead.
    if (F_Nota_Entrada_Detalhe_Novo) F_Nota_Entrada_Detalhe_Novo->HabilitaFornecedorOuCliente(0);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll(TDataSet*) {
    // The list can scroll before FormCreate has made the detail form and after FormDestroy has
    // freed it, hence the test.
    if (!F_Nota_Entrada_Detalhe_Novo) return;
    F_Nota_Entrada_Detalhe_Novo->imgChaveValidaSefaz->SetVisible(
        Q_Nota_Entrada->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 1);
}

// ===================================================================== unattended CT-e import

void TF_Nota_Entrada_Novo::AbreParametroMultiCte(double empresa) {
    // Closed first so that the new company takes effect at the open. The statement sorts the
    // company's own row before its head company's, and callers read only the first: if 12 is a
    // branch of 10, the row of 12 wins and that of 10 counts only when 12 has none.
    Q_ParametroMultiCte->Close();
    Q_ParametroMultiCte->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    Q_ParametroMultiCte->Open();
}

void TF_Nota_Entrada_Novo::AbreParametrosEDoc(double empresa) {
    // The flag is true only while Open runs. It is reset on the failing path as well, before the
    // error goes on, so a later open by another route does not find it still set.
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    parametrosEDocDaEmpresa_ = true;
    try {
        Q_ParametrosEDoc->Open();
    } catch (...) {
        parametrosEDocDaEmpresa_ = false;
        throw;
    }
    parametrosEDocDaEmpresa_ = false;
}

void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(double protocolo, const QString& mensagem, TTabelaMultiCTe tabela) {
    // The kaldo:: prefix reaches the free function; without it the name would mean this method,
    // which would call itself without end.
    kaldo::GravaLogErroMultiCTE(protocolo, mensagem, tabela);
}

// The handler receives only the sender and the error, so protocol and table come from the two
// members that ImportaMultiCTe sets before it installs the handler.
void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(TObject*, Exception& E) {
    GravaLogErroMultiCTE(protocoloEmImportacao_, E.Message(), tabelaEmImportacao_);
}

// Imports one CT-e through a mapping screen filled in by code. False means it was refused and
// logged before a screen was made, for lack of XML or because the XML could not be read. True
// means the calls on the screen ran to the end. An exception that leaves a screen's call goes on
// to the caller.
bool TF_Nota_Entrada_Novo::ImportaMultiCTe(const TImportacaoMultiCTe& cte) {
    // Opened for each document, since consecutive CT-es may belong to different companies; the UF
    // handed to the mapping screen is read from here.
    AbreParametrosEDoc(cte.Empresa);
    codEmpresa = cte.Empresa;
    if (!cte.TemXml) {
        GravaLogErroMultiCTE(cte.Protocolo,
                             QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + cte.Chave +
                                 QStringLiteral(" não encontrada!"),
                             cte.Tabela);
        return false;
    }
    QString versao;
    try {
        // Inside the try with the loading below, because a broken XML may fail at either step.
        // Setting the document active parses the text, so a malformed one is logged here and does
        // not reach the mapping screens.
        versao = VersaoXMLDocumento(cte.Xml, QStringLiteral("CTE"));
        XMLDocument1->SetActive(false);
        XMLDocument1->XML().clear();
        XMLDocument1->XML() << cte.Xml;
        XMLDocument1->SetActive(true);
    } catch (const Exception& e) {
        GravaLogErroMultiCTE(cte.Protocolo,
                             QStringLiteral("Erro ao importar XML: ") + e.Message() + QStringLiteral(" - Chave de Acesso: ") +
                                 cte.Chave,
                             cte.Tabela);
        return false;
    }
    // Must be set before the handler below is installed; otherwise an error would be logged under
    // the previous document's protocol.
    protocoloEmImportacao_ = cte.Protocolo;
    tabelaEmImportacao_ = cte.Tabela;
    // In force until the method returns, on both the version-2 and the version-3 path.
    TExceptionHandlerGuard manipulador([this](TObject* s, Exception& e) { NotificarErroMultiCTE(s, e); });
    // An exact text comparison: "3.00" and "4.00" take the newer screen, while "2.00" or a
    // differently written "3.0" takes the older one.
    if (versao != QLatin1String("3.00") && versao != QLatin1String("4.00")) {
        // An older CT-e goes through the version-2 mapping screen, which has no unattended mode.
        std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> v2(new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(this));
        // The screen shows its boxes regardless; the flag still reaches the incoming screens it opens.
        TImportacaoAutomaticaGuard automatica;
        v2->CodigoEmpresa = cte.Empresa;
        v2->UfEmpresa = Q_ParametrosEDoc->FieldByName(QStringLiteral("UF"))->AsString();
        v2->nChaveAcesso = cte.Chave;
        v2->nEspecie = QStringLiteral("CTE");
        // The mapping screen has a document of its own, so the text is loaded there again in the
        // same order: inactive, empty, fill.
        v2->XMLDocument1->SetActive(false);
        v2->XMLDocument1->XML().clear();
        v2->XMLDocument1->XML() << cte.Xml;
        // Its refusals end in a silent stop after their box; passed on as such, the
        // stop would end every remaining CT-e unlogged, so it goes on as an error.
        try {
            v2->ExecutaWS(QStringLiteral("CTE"));
            // Called directly, since the window is not shown from here and its preparation would
            // otherwise not run. The dates and the category are set after it, so they replace what
            // the screen may have put there.
            v2->FormShow(v2.get());
            v2->edt_DataEmi->SetDate(cte.DataEmissao);
            v2->edt_Data->SetDate(cte.DataEntrada);
            // Format 'f' with 0 decimals keeps a long code whole: 1234567 becomes "1234567", while
            // the default format would give "1.23457e+06".
            v2->edt_CategoriaEntrada->SetText(QString::number(cte.Categoria, 'f', 0));
            // Setting the text does not fire OnExit, so the handler that processes the category is
            // called by hand, as on the newer screen below.
            v2->edt_CategoriaEntradaExit(v2->edt_CategoriaEntrada);
            v2->B_GravaClick(nullptr);
        } catch (const EAbort& e) {
            throw Exception(e.Message());
        }
        return true;
    }
    // Freed by the unique_ptr at every exit, also when one of its steps raises an error, though
    // the list is named as its owner.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela(new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(this));
    TImportacaoAutomaticaGuard automatica;
    // Company, state, key, species and XML are set before ExecutaWS, which works from them;
    // CNPJEmitente is read only afterwards, to find the supplier.
    tela->CodigoEmpresa = cte.Empresa;
    tela->UfEmpresa = Q_ParametrosEDoc->FieldByName(QStringLiteral("UF"))->AsString();
    tela->nChaveAcesso = cte.Chave;
    tela->nEspecie = QStringLiteral("CTE");
    tela->XMLDocument1->SetActive(false);
    tela->XMLDocument1->XML().clear();
    tela->XMLDocument1->XML() << cte.Xml;
    tela->ExecutaWS(QStringLiteral("CTE"));
    // The issuer's supplier, as every creator of the mapping screen gives it.
    tela->codigo_fornecedor = BuscaValorCampo(QStringLiteral("kaldo_mat.fornecedor"), QStringLiteral("min(codigo_fornecedor)"),
                                              QStringLiteral("cgc"), tela->CNPJEmitente)
                                  .toDouble();
    tela->HabilitaDesabilitaImpostoEntradaAutomatico();
    tela->CarregaDadosNotaFiscal();
    // Set after CarregaDadosNotaFiscal, so the dates of the import record stand and not those the
    // screen loaded.
    tela->edt_DataEmi->SetDate(cte.DataEmissao);
    tela->edt_Data->SetDate(cte.DataEntrada);
    tela->edt_CategoriaEntrada->SetText(QString::number(cte.Categoria, 'f', 0));
    tela->edt_CategoriaEntradaExit(tela->edt_CategoriaEntrada);
    // Account and cost object come with the import record, as there is no user to choose them;
    // they have to be in place before B_GravaClick saves.
    tela->MultiCte_CONTA = cte.Conta;
    tela->MultiCte_OBJETO_CUSTO = cte.ObjetoCusto;
    tela->MultiCte_DESCR_CONTA_CONTABIL_MC = cte.DescricaoConta;
    tela->MultiCte_DESCR_OBJETO_CUSTO_MC = cte.DescricaoObjetoCusto;
    tela->B_GravaClick(nullptr);
    return true;
}

} // namespace kaldo
