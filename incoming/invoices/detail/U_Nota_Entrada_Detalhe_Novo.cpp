/*
 * Builds the window in which one incoming invoice is edited, then drives it from show to save and
 * close. The constructor makes the controls and the named queries, and the show handler opens
 * those queries for the current note and applies the rules that show, hide or lock controls.
 * Header fields are bound to the caller's data source, so the handlers read and write the note
 * through that one dataset. Changing tab reopens the data of the chosen tab and can first save the
 * header and run database routines that generate items, taxes or freight costs. Those routines
 * commit, so they must run after the header is saved and before the affected queries are reopened.
 * The note's SITUACAO letter and the presence of items or payable titles decide most of what may
 * be edited.
 */
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "core/U_KALDO_SQL.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"

#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Consultas.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/cxGrid.h"

#include "core/U_KALDO.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using detalhe_nota::Campo;
using detalhe_nota::Lupa;

// Set by the constructor and cleared by the destructor, which does so only while the pointer still
// refers to the form being destroyed. With two instances alive it refers to the newer one.
TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo = nullptr;

namespace {

// The commitment's account of the company or of its head office, with its
// cost-object settings; the single configured cost object when there is one.
constexpr const char* kContaContabil = R"(SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL, CC.CONTA CODIGO_EMPENHO,
       COALESCE(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       CASE WHEN (SELECT COUNT(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT MIN(CO.CODIGO_OBJETO_CUSTO) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,
       (SELECT MIN(O.DESCRICAO) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
          JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) DESCRICAO_OBJETO_CUSTO
  FROM KALDO_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = CAST(:codigo_empenho AS varchar)
   AND (CC.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:codigo_empresa AS numeric)))
 ORDER BY CC.CODIGO_CONTA_CONTABIL)";

constexpr const char* kNumeroNFe = "SELECT /*PRG #1753*/ KALDO_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA ";

// The inner join drops a link whose order no longer exists, while the left joins keep an order
// that lacks a property, rancher or entity. Such a row still shows its total, with PECUARISTA or
// PROPRIEDADE null.
constexpr const char* kOrdCompAnimais = R"(SELECT /*PRG #1754*/ L.ID_NOTA_ENTRADA_ORD_COMP_GADO, L.SEQUENCIAL_NOTA_ENTRADA,
       L.ID_ORDEM_COMPRA_GADO, EN.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL
  FROM KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO L
  JOIN KALDO_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.SEQUENCIAL_PROPRIEDADE
  LEFT JOIN KALDO_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = PR.ID_PECUARISTA
  LEFT JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = PE.ID_ENTIDADE
 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY L.ID_NOTA_ENTRADA_ORD_COMP_GADO)";

// Returns no row while the note has no ID_NOTA_FISCAL, because of the inner join.
// retornaSituacaoNfe relies on that to tell a note without an electronic invoice from one with a
// status.
constexpr const char* kSituacaoNfe = R"(SELECT /*PRG #1754*/ N.SITUACAO
  FROM KALDO_NFE.NOTA_FISCAL N
  JOIN KALDO_MAT.NOTA_ENTRADA NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE NF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// The COALESCE covers a company whose parameter row has a null version. A company with no
// parameter row yields an empty result, and the default does not apply there.
constexpr const char* kParametros = R"(SELECT /*PRG #1754*/ P.SERIE_MATERIA_PRIMA, P.ESPECIE_MATERIA_PRIMA, P.CONTROLA_NUMERACAO_NOTA,
       P.ESPECIE_DEVOLUCAO_SAIDA, P.SERIE_DEVOLUCAO_SAIDA, P.FECHAMENTO_FRETE_FATURAMENTO,
       P.GERA_DESC_TIT_ACORDO_COMERCIAL, P.SERIE_NFE_ENT_PRODUTOR_RURAL, P.SERIE_NFE_SAI_PRODUTOR_RURAL,
       P.ESPECIE_NFE_ENT_PRODUTOR_RURAL, P.ESPECIE_NFE_SAI_PRODUTOR_RURAL, P.LIMITE_QUEBRA_PESO,
       COALESCE(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE
  FROM KALDO_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)";

constexpr const char* kVerificaNotasReferenciadas =
    "SELECT /*PRG #1754*/ KALDO_MAT_PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA) REFERENCIADA";

constexpr const char* kTituloPagar = R"(SELECT /*PRG #1754*/ T.*
  FROM KALDO_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY T.SEQUENCIAL_TITULO_PAGAR)";

// The order matters beyond display: FormShow takes the initial CFOP from the first row, and
// PageControl1Change judges from the first row's ORIGEM whether taxes may be deleted. Changing the
// ORDER BY changes both decisions.
constexpr const char* kGridTributacao = R"(SELECT /*PRG #1754*/ T.*
  FROM KALDO_MAT.TRIBUTACAO_ENTRADA T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY T.CODIGO_TIPO_IMPOSTO, T.SEQUENCIAL_TRIBUTACAO_ENTRADA)";

constexpr const char* kOrdemCompraEntregue = R"(SELECT /*PRG #1754*/ V.*
  FROM KALDO_MAT.V_ORDEM_COMPRA_ENTREGUE V
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// The open note is matched against SEQUENCIAL_NOTA_FRETE although the parameter is named
// SEQUENCIAL_NOTA_ENTRADA. The open note is therefore the freight note, and the joined N and FO
// columns describe the notes whose goods it carried, not the open note itself.
constexpr const char* kFreteNota = R"(SELECT /*PRG #1754*/ F.*, N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_ENTRADA, N.VALOR_TOTAL,
       FO.RAZAO_SOCIAL, FO.CODIGO_FORNECEDOR
  FROM KALDO_MAT.FRETE_NOTA_ENTRADA F
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KALDO_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE F.SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY F.SEQUENCIAL_FRETE_NOTA_ENTRADA)";

// The left joins keep a cost line even when its commitment, cost object or account is missing, so
// the grid lists the same lines that kTotalCusto sums. ORIGEM, which FormShow reads to lock
// deletion, comes through NC.*.
constexpr const char* kDistribuicaoCusto = R"(SELECT /*PRG #1754*/ NC.*, E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, CC.CONTA
  FROM KALDO_MAT.NOTA_ENTRADA_CUSTO NC
  LEFT JOIN KALDO_GER.EMPENHO E ON E.CODIGO_EMPENHO = NC.CODIGO_EMPENHO
  LEFT JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = NC.CODIGO_OBJETO_CUSTO
  LEFT JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = NC.CODIGO_CONTA_CONTABIL
 WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY NC.ID_NOTA_ENTRADA_CUSTO)";

// A note of 1000 with cost lines of 300 and 200 gives VALOR_DISTRIBUIDO 500 and A_DISTRIBUIR 500.
// With no cost lines the left join still returns the note, the sum becomes 0 and the whole 1000 is
// left to distribute. A note that is not yet in the table gives no row at all.
constexpr const char* kTotalCusto = R"(SELECT /*PRG #1754*/ N.VALOR_TOTAL, COALESCE(SUM(C.VALOR), 0) VALOR_DISTRIBUIDO,
       N.VALOR_TOTAL - COALESCE(SUM(C.VALOR), 0) A_DISTRIBUIR
  FROM KALDO_MAT.NOTA_ENTRADA N
  LEFT JOIN KALDO_MAT.NOTA_ENTRADA_CUSTO C ON C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 GROUP BY N.VALOR_TOTAL)";

// The presence of a row is the whole answer; TemTributacao tests for an empty result and does not
// read the selected value.
constexpr const char* kTemTributacao = "SELECT 1 FROM KALDO_MAT.TRIBUTACAO_ENTRADA"
                                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";

// In CFOP order: the first is the one the tab shows.
constexpr const char* kNaturezasOperacao = "SELECT /*PRG #1754*/ DISTINCT codigo_natureza_operacao FROM KALDO_MAT.tributacao_entrada"
                                           " WHERE (sequencial_nota_entrada = :nota) ORDER BY codigo_natureza_operacao";

constexpr const char* kWorkflow = "SELECT /*PRG #1754*/ COALESCE(ATIVO,0) ATIVO"
                                  " FROM KALDO_GER.GRUPO_WORKFLOW W"
                                  " WHERE W.ID_TABELA_BASE = 1";

// The connected user, as the audit lines name it, and the server's date.
constexpr const char* kUsuario = "select /*PRG #1754*/ upper(session_user) USUARIO, LOCALTIMESTAMP(0) DATA";

// The three routines are called as SELECTs, so opening the query is what runs them. They share the
// parameter name sequencial_nota because ExecutaRotinaNota binds it by that name; a new routine
// run through that helper must use it too.
constexpr const char* kGeraTributacao = "SELECT kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota)";
constexpr const char* kGeraItem = "SELECT kaldo_mat_pkg_item_entrada.gera_item_entrada(:sequencial_nota)";
constexpr const char* kGeraCustoFrete = "SELECT kaldo_mat_pkg_nota_entrada_custo.Gera_Custo_Nota_Frete(:sequencial_nota)";

// Passes zero width and height, leaving the size to the label. A label that needs a fixed area, as
// Label32 does, has auto-size turned off after it is made. The returned pointer is kept where the
// caption changes later and dropped for plain captions.
TLabel* Rotulo(TForm* f, TWinControl* pai, const char* nome, const QString& texto, int x, int y) {
    auto* l = Make<TLabel>(f, pai, QString::fromLatin1(nome), {x, y, 0, 0});
    l->SetCaption(texto);
    return l;
}

} // namespace

// The data source goes into fonte_ before the body runs, because Nota() reads the dataset through
// it. The build steps go from outer containers to their contents: header and tabs first, then the
// queries, then the routines for individual tabs. A step that uses a control or query must stay
// after the one that makes it.
TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* owner, TDataSource* fonte)
    : TF_DetailGrid2(owner), fonte_(fonte) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"));
    // Set before the build steps, so code reached from them can already find this form through the
    // global pointer.
    F_Nota_Entrada_Detalhe_Novo = this;
    SetCaption(QStringLiteral("Detalhes Nota Entrada"));
    SetClientWidth(1180);
    SetClientHeight(720);

    b_conferir_nota = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_conferir_nota"), QStringLiteral("&Fechar Nota"),
                                       QString(), 100);
    btnProtocolo = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("btnProtocolo"), QStringLiteral("Protocolo"), QString(), 90);
    b_baixar = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_baixar"), QStringLiteral("&Baixar"), QString(), 80);
    b_reabrir = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_reabrir"), QStringLiteral("&Reabrir"), QString(), 80);
    // The popup entries repeat toolbar actions but hold their own enabled state. FormShow sets
    // button and entry separately for the protocol, baixar and reabrir pairs, so a new rule for
    // one of these buttons has to be applied to its entry as well.
    PopupMenuNota = Make<TPopupMenu>(this, QStringLiteral("PopupMenuNota"));
    FecharNota1 = NovoItemMenu(this, PopupMenuNota, QStringLiteral("FecharNota1"), QStringLiteral("Fechar Nota"), 0);
    Protocolo1 = NovoItemMenu(this, PopupMenuNota, QStringLiteral("Protocolo1"), QStringLiteral("Protocolo"), 0);
    BaixarDivergncias1 = NovoItemMenu(this, PopupMenuNota, QStringLiteral("BaixarDivergncias1"), QStringLiteral("Baixar Divergências"), 0);
    ReabrirDivergncias1 = NovoItemMenu(this, PopupMenuNota, QStringLiteral("ReabrirDivergncias1"), QStringLiteral("Reabrir Divergências"), 0);

    CriaCabecalho(fonte);
    CriaAbas(fonte);
    CriaConsultas();
    CriaCategoria();
    CriaCabecalhoNota();
    CriaImpostos();
    CriaTransporte();
    CriaDocumentos();
    CriaDocumentosRelacionados();
    CriaHistoricoEquipamento();
    CriaInvoices();
    CriaAnexos();
    CriaTitulosPagar();
    CriaDistribuicaoCusto();
    CriaContabil(fonte);

    TimerSefaz = new TTimer(this);
    TimerSefaz->SetName(QStringLiteral("TimerSefaz"));
    // Starts switched off, and FormClose switches it off again, so the timer does not keep running
    // behind a closed window.
    TimerSefaz->SetEnabled(false);
    CriaConsultaChaveSefaz();
    // Paired with RetiraEntregaImportacao in the destructor, which is called there only when the
    // global pointer still refers to this form.
    RegistraEntregaImportacao();

    OnCreate = Method(this, &TF_Nota_Entrada_Detalhe_Novo::FormCreate);
    OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Novo::FormShow);
    OnClose = Method(this, &TF_Nota_Entrada_Detalhe_Novo::FormClose);
    OnDestroy = Method(this, &TF_Nota_Entrada_Detalhe_Novo::FormDestroy);
    B_Grava->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_GravaClick);
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_NovoClick);
    b_conferir_nota->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick);
    // Attached after the pages have been made, so adding or activating a page during construction
    // cannot run PageControl1Change against queries and controls that do not exist yet.
    PageControl1->OnChange = Method(this, &TF_Nota_Entrada_Detalhe_Novo::PageControl1Change);
    MenuItem1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::MenuItem1Click);
    MenuItem3->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::MenuItem3Click);
}

void TF_Nota_Entrada_Detalhe_Novo::CriaCabecalho(TDataSource* fonte) {
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 37, 1180, 220});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    // The right panel takes 300 of the 1180 pixels and leaves 880 to the left one. The field
    // coordinates below count on that width: the currency and category descriptions both end at
    // 873, from 703 + 170 and 668 + 205.
    pnTopoDireito = Make<TPanel>(this, Panel1, QStringLiteral("pnTopoDireito"), {880, 0, 300, 220});
    pnTopoDireito->SetAlign(alRight);
    pnTopoDireito->SetCaption(QString());
    pnTopoEsquerdo = Make<TPanel>(this, Panel1, QStringLiteral("pnTopoEsquerdo"), {0, 0, 880, 220});
    pnTopoEsquerdo->SetAlign(alClient);
    pnTopoEsquerdo->SetCaption(QString());
    TPanel* p = pnTopoEsquerdo;
    Rotulo(this, p, "lblEmpresa", QStringLiteral("Empresa"), 8, 6);
    DBEdit5 = Campo<TDBEdit>(this, p, "DBEdit5", fonte, "CODIGO_EMPRESA", {8, 22, 60, 21});
    b_empresa = Lupa(this, p, "b_empresa", 70, 21);
    DBText5 = Campo<TDBText>(this, p, "DBText5", fonte, "RAZAO_SOCIAL_EMPRESA", {96, 25, 300, 17});
    Rotulo(this, p, "lblDataEntrada", QStringLiteral("Entrada"), 410, 6);
    DBDateEdit1 = Campo<TDBDateEdit>(this, p, "DBDateEdit1", fonte, "DATA_ENTRADA", {410, 22, 100, 21});
    Rotulo(this, p, "lblDataEmissao", QStringLiteral("Emissão"), 520, 6);
    dbDataEmissao = Campo<TDBDateEdit>(this, p, "dbDataEmissao", fonte, "DATA_EMISSAO", {520, 22, 100, 21});
    Rotulo(this, p, "lblMoeda", QStringLiteral("Moeda"), 630, 6);
    DBEdit31 = Campo<TDBEdit>(this, p, "DBEdit31", fonte, "CODIGO_INDICE", {630, 22, 45, 21});
    b_moeda = Lupa(this, p, "b_moeda", 677, 21);
    DBText31 = Campo<TDBText>(this, p, "DBText31", fonte, "DESCRICAO_INDICE", {703, 25, 170, 17});

    Label1 = Rotulo(this, p, "Label1", QStringLiteral("Fornecedor"), 8, 48);
    DBEdtCNPJPessoa = Campo<TDBEdit>(this, p, "DBEdtCNPJPessoa", fonte, "CGC_FORNECEDOR", {8, 64, 130, 21});
    // Unbound edit with the same rectangle as DBEdtCNPJPessoa, as edtCodTransparente has over
    // DBEdit1. Both start hidden. Showing one means hiding its bound twin, or the two cover each
    // other, and text typed here does not reach the dataset by itself.
    edtCNPJTransparente = Make<TEdit>(this, p, QStringLiteral("edtCNPJTransparente"), {8, 64, 130, 21});
    edtCNPJTransparente->SetVisible(false);
    DBEdit1 = Campo<TDBEdit>(this, p, "DBEdit1", fonte, "CODIGO_FORNECEDOR", {142, 64, 70, 21});
    edtCodTransparente = Make<TEdit>(this, p, QStringLiteral("edtCodTransparente"), {142, 64, 70, 21});
    edtCodTransparente->SetVisible(false);
    b_fornecedor = Lupa(this, p, "b_fornecedor", 214, 63);
    DBText1 = Campo<TDBText>(this, p, "DBText1", fonte, "RAZAO_SOCIAL_FORNECEDOR", {240, 67, 330, 17});
    Rotulo(this, p, "lblCategoria", QStringLiteral("Categoria"), 580, 48);
    DBEdit28 = Campo<TDBEdit>(this, p, "DBEdit28", fonte, "SEQUENCIAL_CATEGORIA_ENTRADA", {580, 64, 60, 21});
    b_categoria = Lupa(this, p, "b_categoria", 642, 63);
    DBText28 = Campo<TDBText>(this, p, "DBText28", fonte, "NOME_CATEGORIA", {668, 67, 205, 17});

    Label63 = Rotulo(this, p, "Label63", QStringLiteral("UF Destino"), 8, 90);
    DBLookupComboBox1 = Campo<TDBLookupComboBox>(this, p, "DBLookupComboBox1", fonte, "UF_DESTINO", {8, 106, 60, 21});
    Rotulo(this, p, "lblModelo", QStringLiteral("Modelo"), 74, 90);
    DBEdtModeloDocumento = Campo<TDBEdit>(this, p, "DBEdtModeloDocumento", fonte, "CODIGO_MODELO_DOCUMENTO", {74, 106, 45, 21});
    Rotulo(this, p, "lblEspecie", QStringLiteral("Espécie"), 126, 90);
    DBEdit2 = Campo<TDBEdit>(this, p, "DBEdit2", fonte, "ESPECIE", {126, 106, 55, 21});
    Rotulo(this, p, "lblSerie", QStringLiteral("Série"), 188, 90);
    DBEdit3 = Campo<TDBEdit>(this, p, "DBEdit3", fonte, "SERIE", {188, 106, 45, 21});
    Rotulo(this, p, "lblNumero", QStringLiteral("Número"), 240, 90);
    DBEdit4 = Campo<TDBEdit>(this, p, "DBEdit4", fonte, "NOTA_ENTRADA", {240, 106, 90, 21});
    Rotulo(this, p, "lblDocumento", QStringLiteral("Documento"), 336, 90);
    DBEdit25 = Campo<TDBEdit>(this, p, "DBEdit25", fonte, "DOCUMENTO", {336, 106, 90, 21});
    Rotulo(this, p, "lblComplemento", QStringLiteral("Complemento"), 432, 90);
    DBEdit30 = Campo<TDBEdit>(this, p, "DBEdit30", fonte, "NUMERO_COMPLEMENTO", {432, 106, 70, 21});
    LblNFOrigem = Rotulo(this, p, "LblNFOrigem", QStringLiteral("NF Origem"), 510, 90);
    dbNFOrigem = Campo<TDBEdit>(this, p, "dbNFOrigem", fonte, "NOTA_COMPLEMENTO", {510, 106, 80, 21});
    b_NF_Origem = Lupa(this, p, "b_NF_Origem", 592, 105);
    dbSerieOrigem = Campo<TDBEdit>(this, p, "dbSerieOrigem", fonte, "SERIE_COMPLEMENTO", {618, 106, 40, 21});

    Rotulo(this, p, "lblChaveAcesso", QStringLiteral("Chave de Acesso"), 8, 132);
    DBEdit_ChaveAcessoNFe = Campo<TDBEdit>(this, p, "DBEdit_ChaveAcessoNFe", fonte, "CHAVE_ACESSO_NFE", {8, 148, 330, 21});
    imgChaveValidaSefaz = Make<TImage>(this, p, QStringLiteral("imgChaveValidaSefaz"), {342, 148, 21, 21});
    imgChaveValidaSefaz->SetVisible(false);
    PnConsultaChaveAcesso = Make<TPanel>(this, p, QStringLiteral("PnConsultaChaveAcesso"), {366, 146, 300, 26});
    PnConsultaChaveAcesso->SetCaption(QString());
    PnConsultaChaveAcesso->SetVisible(false);
    SBConsultaSEFAZ = Make<TSpeedButton>(this, PnConsultaChaveAcesso, QStringLiteral("SBConsultaSEFAZ"), {2, 2, 70, 22});
    SBConsultaSEFAZ->SetCaption(QStringLiteral("Consultar"));
    SBSinconizaSEFAZ = Make<TSpeedButton>(this, PnConsultaChaveAcesso, QStringLiteral("SBSinconizaSEFAZ"), {74, 2, 80, 22});
    SBSinconizaSEFAZ->SetCaption(QStringLiteral("Sincronizar"));
    SBResultadoSefazOk = Make<TSpeedButton>(this, PnConsultaChaveAcesso, QStringLiteral("SBResultadoSefazOk"), {156, 2, 22, 22});
    SBResultadoSefazErro = Make<TSpeedButton>(this, PnConsultaChaveAcesso, QStringLiteral("SBResultadoSefazErro"), {180, 2, 22, 22});
    // The caption is the control's own name until FormCreate empties it, so that call is what
    // keeps the placeholder off the screen.
    LblResultadoSefaz = Rotulo(this, PnConsultaChaveAcesso, "LblResultadoSefaz", QStringLiteral("LblResultadoSefaz"), 206, 6);
    panel_propriedade = Make<TPanel>(this, p, QStringLiteral("panel_propriedade"), {670, 132, 200, 42});
    panel_propriedade->SetCaption(QString());
    Rotulo(this, panel_propriedade, "lblPropriedade", QStringLiteral("Propriedade Rural"), 4, 2);
    DBEdit32 = Campo<TDBEdit>(this, panel_propriedade, "DBEdit32", fonte, "ID_PROPRIEDADE_RURAL", {4, 18, 80, 21});

    // The upper-right boxes; the category and the note's links show them.
    TPanel* d = pnTopoDireito;
    GroupBoxSituacao = Make<TGroupBox>(this, d, QStringLiteral("GroupBoxSituacao"), {4, 2, 292, 60});
    GroupBoxSituacao->SetCaption(QStringLiteral("Situação"));
    DBTextSituacao = Campo<TDBText>(this, GroupBoxSituacao, "DBTextSituacao", fonte, "DESCRICAO_SITUACAO", {8, 34, 170, 17});
    Rotulo(this, GroupBoxSituacao, "lblSenha", QStringLiteral("Senha"), 186, 20);
    // Under the caption "Senha" this shows the note's key, SEQUENCIAL_NOTA_ENTRADA, not a stored
    // password.
    DBTextSenha = Campo<TDBText>(this, GroupBoxSituacao, "DBTextSenha", fonte, "SEQUENCIAL_NOTA_ENTRADA", {186, 34, 100, 17});
    // Makes a box at the common left edge and width, so callers choose the vertical place alone.
    // Several boxes and panels share the top position 64 and overlap. Visibility decides which one
    // is seen, so showing one of them calls for hiding the others placed there.
    auto grupo = [&](const char* nome, const QString& titulo, int y, int h) {
        auto* g = Make<TGroupBox>(this, d, QString::fromLatin1(nome), {4, y, 292, h});
        g->SetCaption(titulo);
        return g;
    };
    PnRecepcao = Make<TPanel>(this, d, QStringLiteral("PnRecepcao"), {4, 64, 292, 30});
    PnRecepcao->SetCaption(QString());
    grbContratoDespesas = grupo("grbContratoDespesas", QStringLiteral("Contrato de Despesas"), 64, 60);
    PnlContaCorrente = Make<TPanel>(this, d, QStringLiteral("PnlContaCorrente"), {4, 64, 292, 30});
    PnlContaCorrente->SetCaption(QString());
    Pnl_FechamentoComissaEntidade = Make<TPanel>(this, d, QStringLiteral("Pnl_FechamentoComissaEntidade"), {4, 96, 292, 30});
    Pnl_FechamentoComissaEntidade->SetCaption(QString());
    gbCartaFrete = grupo("gbCartaFrete", QStringLiteral("Carta Frete"), 64, 50);
    GroupBox6 = grupo("GroupBox6", QStringLiteral("Boletins de Ocorrência"), 64, 80);
    SpeedButton8 = Make<TSpeedButton>(this, GroupBox6, QStringLiteral("SpeedButton8"), {8, 18, 23, 22});
    SpeedButton9 = Make<TSpeedButton>(this, GroupBox6, QStringLiteral("SpeedButton9"), {34, 18, 23, 22});
    GRB_RegraFinanceira = Make<TGroupBox>(this, GroupBox6, QStringLiteral("GRB_RegraFinanceira"), {64, 12, 220, 60});
    GRB_RegraFinanceira->SetCaption(QStringLiteral("Regra Financeira"));
    cxDB_RegraFinanceira = Campo<TDBLookupComboBox>(this, GRB_RegraFinanceira, "cxDB_RegraFinanceira", fonte,
                                                    "REGRA_FINANCEIRA_DEVOLUCAO", {8, 20, 200, 21});
    groupOrdemCompraAnimais = grupo("groupOrdemCompraAnimais", QStringLiteral("Ordens de Compra de Animais"), 64, 80);
    GroupBox1 = grupo("GroupBox1", QStringLiteral("Ordens de Compra"), 64, 100);
    b_Historico_OC = Make<TSpeedButton>(this, GroupBox1, QStringLiteral("b_Historico_OC"), {8, 18, 80, 22});
    b_Historico_OC->SetCaption(QStringLiteral("Histórico"));
    // Visibility here is a business rule as well as layout: B_GravaClick asks for the requester
    // only while this panel and GroupBox1 are both visible. FormShow derives that from the
    // workflow, purchase order and contract flags.
    panel_Solicitante = Make<TPanel>(this, GroupBox1, QStringLiteral("panel_Solicitante"), {8, 44, 276, 48});
    panel_Solicitante->SetCaption(QString());
    Rotulo(this, panel_Solicitante, "lblSolicitante", QStringLiteral("Solicitante"), 4, 2);
    DBEdit11 = Campo<TDBEdit>(this, panel_Solicitante, "DBEdit11", fonte, "CODIGO_FUNCIONARIO", {4, 18, 70, 21});
    gbOrdemAbastecimento = grupo("gbOrdemAbastecimento", QStringLiteral("Ordens de Abastecimento"), 158, 56);
    // Shown by the category's rules; the purchase orders by default.
    for (TControl* c : {static_cast<TControl*>(PnRecepcao), static_cast<TControl*>(grbContratoDespesas),
                        static_cast<TControl*>(PnlContaCorrente), static_cast<TControl*>(Pnl_FechamentoComissaEntidade),
                        static_cast<TControl*>(gbCartaFrete), static_cast<TControl*>(GroupBox6),
                        static_cast<TControl*>(groupOrdemCompraAnimais), static_cast<TControl*>(gbOrdemAbastecimento)})
        c->SetVisible(false);

    pnlPageControl2 = Make<TPanel>(this, this, QStringLiteral("pnlPageControl2"), {0, 257, 1180, 90});
    pnlPageControl2->SetAlign(alTop);
    pnlPageControl2->SetCaption(QString());
    PageControl2 = Make<TPageControl>(this, pnlPageControl2, QStringLiteral("PageControl2"));
    PageControl2->SetAlign(alClient);
    // Makes a page of the lower strip. FormShow and the category rules work with the pages'
    // TabVisible flags, and exibePageControlInferior hides the whole strip when no page is left to
    // show.
    auto aba2 = [&](const char* nome, const QString& caption) {
        auto* t = Make<TTabSheet>(this, PageControl2, QString::fromLatin1(nome));
        t->SetPageControl(PageControl2);
        t->SetCaption(caption);
        return t;
    };
    tbsTransporte = aba2("tbsTransporte", QStringLiteral("Transporte"));
    Rotulo(this, tbsTransporte, "lblModalidadeFrete", QStringLiteral("Modalidade Frete"), 8, 6);
    DBLookupComboBox2 = Campo<TDBLookupComboBox>(this, tbsTransporte, "DBLookupComboBox2", fonte, "TIPO_FRETE", {8, 22, 180, 21});
    tbsContabil = aba2("tbsContabil", QStringLiteral("Contábil"));
    Rotulo(this, tbsContabil, "lblObjetoCusto", QStringLiteral("Objeto de Custo"), 8, 6);
    DBEdit24 = Campo<TDBEdit>(this, tbsContabil, "DBEdit24", fonte, "CODIGO_OBJETO_CUSTO", {8, 22, 70, 21});
    b_objeto_custo = Lupa(this, tbsContabil, "b_objeto_custo", 80, 21);
    tbsEnergia = aba2("tbsEnergia", QStringLiteral("Energia"));

    pnBottom = Make<TPanel>(this, this, QStringLiteral("pnBottom"), {0, 650, 1180, 70});
    pnBottom->SetAlign(alBottom);
    pnBottom->SetCaption(QString());
    // Describes one totals field: the address of the member pointer to fill, the control name, the
    // dataset column and the caption. Holding the member's address lets a single loop create the
    // controls and still store each one in its own member. The array order is the order on screen,
    // from left to right.
    struct Total {
        TDBEdit** e;
        const char* nome;
        const char* campo;
        const char* rotulo;
    } totais[] = {
        {&DBEdit7, "DBEdit7", "TOTAL_PRODUTOS", "Valor Produtos"},  {&DBEdit6, "DBEdit6", "FRETE", "Frete"},
        {&DBEdit27, "DBEdit27", "VALOR_IPI", "IPI"},                {&DBEdit29, "DBEdit29", "VALOR_SERVICO", "Valor Serviço"},
        {&DBEdit8, "DBEdit8", "DESCONTOS", "Descontos"},            {&DBEdit9, "DBEdit9", "DESPESAS_ACESSORIAS", "Despesas Acessórias"},
        {&DBEdit26, "DBEdit26", "SUBSTITUICAO_ICMS", "ICMS Substituição"}, {&DBEdit10, "DBEdit10", "VALOR_TOTAL", "Valor Total"},
    };
    // Each field is 106 wide and the step is 112, leaving a gap of 6. The eight entries start at
    // 8, 120, 232 and so on, and the loop ends with x at 904. Peso Bruto is placed there and Peso
    // Líquido at 990, so another entry in the table shifts both weights to the right by 112.
    int x = 8;
    for (const Total& t : totais) {
        // The temporary byte array that joins "lbl" and the name lives until the end of the full
        // statement, so the pointer from constData stays valid for the call. Keeping that pointer
        // in a variable for later use would leave it dangling.
        Rotulo(this, pnBottom, (QByteArray("lbl") + t.nome).constData(), QString::fromUtf8(t.rotulo), x, 4);
        *t.e = Campo<TDBEdit>(this, pnBottom, t.nome, fonte, t.campo, {x, 20, 106, 21});
        x += 112;
    }
    // Freight and ICMS substitution come from the items.
    DBEdit6->SetEnabled(false);
    // Disabled at creation because the user is not meant to type these two totals; the bound
    // controls still display what the dataset holds.
    DBEdit26->SetEnabled(false);
    Rotulo(this, pnBottom, "lblPesoBruto", QStringLiteral("Peso Bruto"), x, 4);
    DBEditPesoBruto = Campo<TDBEdit>(this, pnBottom, "DBEditPesoBruto", fonte, "PESO_BRUTO", {x, 20, 80, 21});
    Rotulo(this, pnBottom, "lblPesoLiquido", QStringLiteral("Peso Líquido"), x + 86, 4);
    DBEditPesoLiquido = Campo<TDBEdit>(this, pnBottom, "DBEditPesoLiquido", fonte, "PESO_LIQUIDO", {x + 86, 20, 80, 21});
    Rotulo(this, pnBottom, "lblObservacoes", QStringLiteral("Observações"), 8, 44);
    DBMemoObservacoes = Campo<TDBMemo>(this, pnBottom, "DBMemoObservacoes", fonte, "OBSERVACOES", {90, 44, 1080, 22});
}

// The order of the aba calls is the tab order. The items page has to stay first, because
// B_GravaClick goes back to it by index 0 when the requester is missing. CriaAbaItens and
// CriaConferencia fill their pages as soon as the container exists.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbas(TDataSource*) {
    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    auto aba = [&](const char* nome, const QString& caption) {
        auto* t = Make<TTabSheet>(this, PageControl1, QString::fromLatin1(nome));
        t->SetPageControl(PageControl1);
        t->SetCaption(caption);
        return t;
    };
    TabSheetItens = aba("TabSheetItens", QStringLiteral("I&tens"));
    CriaAbaItens();

    TabSheetImpostos = aba("TabSheetImpostos", QStringLiteral("Imp&ostos"));
    GrIcmsIpi = Make<TGroupBox>(this, TabSheetImpostos, QStringLiteral("GrIcmsIpi"), {0, 0, 1176, 150});
    GrIcmsIpi->SetAlign(alTop);
    GrIcmsIpi->SetCaption(QStringLiteral(" ICMS/IPI/PIS/COFINS/ISS "));
    Rotulo(this, GrIcmsIpi, "lblCFOP", QStringLiteral("CFOP"), 8, 18);
    // A combo box for the CFOP, despite its name. PageControl1Change fills its list when the tax
    // tab is entered; on show it gets a text but an empty list.
    Edit1 = Make<TComboBox>(this, GrIcmsIpi, QStringLiteral("Edit1"), {8, 34, 90, 21});
    Label32 = Rotulo(this, GrIcmsIpi, "Label32", QString(), 104, 38);
    // Auto-size goes off before the width and height are set. Otherwise the empty caption, and
    // later each new text, would be free to resize the label.
    Label32->SetAutoSize(false);
    Label32->SetWidth(300);
    Label32->SetHeight(13);
    Panel13 = Make<TPanel>(this, GrIcmsIpi, QStringLiteral("Panel13"), {980, 30, 176, 28});
    Panel13->SetCaption(QString());
    b_adiciona_tributacao = Make<TSpeedButton>(this, Panel13, QStringLiteral("b_adiciona_tributacao"), {2, 2, 84, 22});
    b_adiciona_tributacao->SetCaption(QStringLiteral("Adiciona"));
    b_exclui_tributacao = Make<TSpeedButton>(this, Panel13, QStringLiteral("b_exclui_tributacao"), {90, 2, 84, 22});
    b_exclui_tributacao->SetCaption(QStringLiteral("Exclui"));
    // MenuItem1 and MenuItem3 do no work of their own. Their handlers click the two buttons of
    // Panel13, so the actions stay available from the menu after PageControl1Change hides that
    // panel.
    PopupTributacao = Make<TPopupMenu>(this, QStringLiteral("PopupTributacao"));
    MenuItem1 = NovoItemMenu(this, PopupTributacao, QStringLiteral("MenuItem1"), QStringLiteral("Adiciona"), 0);
    MenuItem3 = NovoItemMenu(this, PopupTributacao, QStringLiteral("MenuItem3"), QStringLiteral("Exclui"), 0);
    GrOutrosImpostos = Make<TGroupBox>(this, TabSheetImpostos, QStringLiteral("GrOutrosImpostos"), {0, 150, 1176, 120});
    GrOutrosImpostos->SetAlign(alClient);
    GrOutrosImpostos->SetCaption(QStringLiteral(" Outros Impostos "));

    TabSheetFrete = aba("TabSheetFrete", QStringLiteral("Rateio de Frete"));
    TabSheetCusto = aba("TabSheetCusto", QStringLiteral("Fin&anceiro"));
    // Gives FormCreate a height to halve when it sizes the cost group before layout has changed
    // the page: 280 / 2 = 140, the height GrCusto is created with.
    TabSheetCusto->SetHeight(280);
    GrCusto = Make<TGroupBox>(this, TabSheetCusto, QStringLiteral("GrCusto"), {0, 0, 1170, 140});
    GrCusto->SetAlign(alTop);
    GrCusto->SetCaption(QStringLiteral(" Distribuição Financeira "));
    pnDistribuicaoFinanceiraTopo = Make<TPanel>(this, GrCusto, QStringLiteral("pnDistribuicaoFinanceiraTopo"), {4, 20, 1160, 28});
    pnDistribuicaoFinanceiraTopo->SetCaption(QString());
    L_Empenho = Rotulo(this, pnDistribuicaoFinanceiraTopo, "L_Empenho", QStringLiteral("Empenho"), 4, 6);
    b_ExcluiCusto = Make<TSpeedButton>(this, GrCusto, QStringLiteral("b_ExcluiCusto"), {4, 52, 80, 22});
    b_ExcluiCusto->SetCaption(QStringLiteral("Exclui"));
    PopupCusto = Make<TPopupMenu>(this, QStringLiteral("PopupCusto"));
    MenuItem5 = NovoItemMenu(this, PopupCusto, QStringLiteral("MenuItem5"), QStringLiteral("Exclui"), 0);
    // Fills what GrCusto leaves free. When FormShow or PageControl1Change hides the cost group,
    // the payable titles can take the whole page.
    GrTitulo = Make<TGroupBox>(this, TabSheetCusto, QStringLiteral("GrTitulo"), {0, 140, 1170, 140});
    GrTitulo->SetAlign(alClient);
    GrTitulo->SetCaption(QStringLiteral(" Títulos a Pagar "));
    b_add_vencimento = Make<TSpeedButton>(this, GrTitulo, QStringLiteral("b_add_vencimento"), {4, 20, 80, 22});
    b_add_vencimento->SetCaption(QStringLiteral("Adiciona"));
    b_modifica_vencimento = Make<TSpeedButton>(this, GrTitulo, QStringLiteral("b_modifica_vencimento"), {88, 20, 80, 22});
    b_modifica_vencimento->SetCaption(QStringLiteral("Modifica"));
    b_exclui_vencimento = Make<TSpeedButton>(this, GrTitulo, QStringLiteral("b_exclui_vencimento"), {172, 20, 80, 22});
    b_exclui_vencimento->SetCaption(QStringLiteral("Exclui"));
    PopupTitulo = Make<TPopupMenu>(this, QStringLiteral("PopupTitulo"));
    Adiciona2 = NovoItemMenu(this, PopupTitulo, QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), 0);
    Modifica2 = NovoItemMenu(this, PopupTitulo, QStringLiteral("Modifica2"), QStringLiteral("Modifica"), 0);
    Exclui2 = NovoItemMenu(this, PopupTitulo, QStringLiteral("Exclui2"), QStringLiteral("Exclui"), 0);
    grd_Titulo_Pagar = Make<TcxGrid>(this, GrTitulo, QStringLiteral("grd_Titulo_Pagar"), {4, 46, 1160, 70});

    TabSheetEquipamento = aba("TabSheetEquipamento", QStringLiteral("Histórico do Bem"));
    TabInvoice = aba("TabInvoice", QStringLiteral("Invoices"));
    tsDocumentosRelacionados = aba("tsDocumentosRelacionados", QStringLiteral("Documentos Relacionados"));
    tabAnexos = aba("tabAnexos", QStringLiteral("Anexos"));
    TabSheetConferencia = aba("TabSheetConferencia", QStringLiteral("Conferência"));
    pgcConferencia = Make<TPageControl>(this, TabSheetConferencia, QStringLiteral("pgcConferencia"));
    pgcConferencia->SetAlign(alClient);
    CriaConferencia();
}

// Ties each SQL text to a named query. The parameters are set later, mostly through Reabre, which
// needs the exact parameter name from the SQL. Renaming a parameter in a constant therefore means
// changing its callers too.
void TF_Nota_Entrada_Detalhe_Novo::CriaConsultas() {
    Q_ContaContabil = ConsultaNomeada(this, "Q_ContaContabil", kContaContabil);
    Q_NumeroNFe = ConsultaNomeada(this, "Q_NumeroNFe", kNumeroNFe);
    qryOrdCompAnimais = ConsultaNomeada(this, "qryOrdCompAnimais", kOrdCompAnimais);
    Q_Parametros = ConsultaNomeada(this, "Q_Parametros", kParametros);
    Q_VerificaNotasReferenciadas = ConsultaNomeada(this, "Q_VerificaNotasReferenciadas", kVerificaNotasReferenciadas);
    CriaDatasetItens();
    Q_Titulo_Pagar = ConsultaNomeada(this, "Q_Titulo_Pagar", kTituloPagar);
    Q_Grid_Tributacao = ConsultaNomeada(this, "Q_Grid_Tributacao", kGridTributacao);
    Q_Ordem_Compra_Entregue = ConsultaNomeada(this, "Q_Ordem_Compra_Entregue", kOrdemCompraEntregue);
    Q_Frete_Nota = ConsultaNomeada(this, "Q_Frete_Nota", kFreteNota);
    Q_DistribuicaoCusto = ConsultaNomeada(this, "Q_DistribuicaoCusto", kDistribuicaoCusto);
    Q_Total_Custo = ConsultaNomeada(this, "Q_Total_Custo", kTotalCusto);
}

// ---- helpers

TDataSet* TF_Nota_Entrada_Detalhe_Novo::Nota() const { return fonte_->DataSet(); }

// The key travels as a double through the form and its helpers. That is exact for whole numbers up
// to 2^53, far above what the float parameters need to keep two neighbouring keys apart.
double TF_Nota_Entrada_Detalhe_Novo::ChaveNota() const {
    return Nota()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat();
}

// Reads the dataset at the moment of the call and keeps no copy. B_NovoClick depends on this: it
// asks again after clicking b_conferir_nota and sees the letter that the check left behind.
QString TF_Nota_Entrada_Detalhe_Novo::Situacao() const { return Nota()->FieldByName(QStringLiteral("SITUACAO"))->AsString(); }

namespace {

// True in the two states in which fields can be written. Callers test it before Edit(), so a note
// being inserted is left in its insert state.
bool Editando(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// A note is free unless its letter is F, C, R or O, so V, D and any other value pass. The save and
// new handlers use a test of their own with F, C and R, and there a note in O goes on.
bool SituacaoLivre(const QString& s) {
    return s != QLatin1String("F") && s != QLatin1String("C") && s != QLatin1String("R") && s != QLatin1String("O");
}

// Reloads a query that takes one numeric parameter. The Close is needed because opening an already
// open dataset would keep the old rows, and the new value would not be used. If Open fails, the
// query stays closed and the exception goes to the caller.
void Reabre(TQuery* q, const QString& parametro, double valor) {
    q->Close();
    q->ParamByName(parametro).SetAsFloat(valor);
    q->Open();
}

bool PodeFocar(TWinControl* c) { return c->Enabled() && c->Visible() && c->CanFocus(); }

// Focus as the show gives it: a window not yet on screen takes none, as in
// the base editor's show.
void Foca(TWinControl* c) {
    // Only EInvalidOperation, raised when a window cannot take focus, is swallowed. Other
    // exceptions still reach the caller, including those from exit handlers that run when focus
    // moves.
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

} // namespace

// Leaves the note saved and back in an editable state. The first Edit gives Grava a record in edit
// mode to work on; the second lets the user go on typing if Grava left the dataset browsing. Call
// it before a database routine that must find the header row. An exception from Grava stops the
// caller before that routine runs.
void TF_Nota_Entrada_Detalhe_Novo::GravaCabecalho() {
    if (!Editando(Nota())) Nota()->Edit();
    Grava();
    if (!Editando(Nota())) Nota()->Edit();
}

// Runs one of the kGera routines for a note. Opening the query executes the function and its
// result is ignored. If the routine fails, the exception leaves before CommitPoint, so this helper
// commits nothing. Datasets already open do not see the generated rows until the caller reopens
// them.
void TF_Nota_Entrada_Detalhe_Novo::ExecutaRotinaNota(const QString& chamada, double nota) {
    TQuery bloco;
    bloco.SetDatabaseName(QStringLiteral("Data_Base"));
    bloco.SQL().SetText(chamada);
    bloco.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
    bloco.Open();
    bloco.Close();
    // The block's own COMMIT: whatever the session has pending goes with it.
    bloco.Database()->CommitPoint();
}

// Lets PageControl1Change generate taxes only for a note that has none, so rows already present,
// including those entered by hand, are not generated again on entering the tab.
bool TF_Nota_Entrada_Detalhe_Novo::TemTributacao(double nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kTemTributacao));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
    q.Open();
    return !q.IsEmpty();
}

// ---- creation and destruction

void TF_Nota_Entrada_Detalhe_Novo::FormCreate(TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    LblResultadoSefaz->SetCaption(QString());
    // These windows are created without an owner, so nothing frees them along with this form;
    // FormDestroy has to. A window added here needs a matching line there. The pointers are shared
    // variables, through which other code reaches the same windows.
    F_Nota_Entrada_Frete_Novo = new TF_Nota_Entrada_Frete_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Ordem_Novo = new TF_Nota_Entrada_Detalhe_Ordem_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Item_Novo = new TF_Nota_Entrada_Detalhe_Item_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = new TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(nullptr);
    F_Consulta_Divergencia_Detalhe_Novo = new TF_Consulta_Divergencia_Detalhe_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Custo_Novo = new TF_Nota_Entrada_Detalhe_Custo_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = new TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Tributacao_Novo = new TF_Nota_Entrada_Detalhe_Tributacao_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Documentos_Novo = new TF_Nota_Entrada_Detalhe_Documentos_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Anexos_Novo = new TF_Nota_Entrada_Detalhe_Anexos_Novo(nullptr);
    // The library's sheets, found by name: this unit sits below the library.
    if (TComponent* dm = Application ? Application->FindComponent(QStringLiteral("DataModule_Library")) : nullptr) {
        // Finds a style sheet by name. A name that is absent or belongs to another type makes the
        // dynamic_cast give null, and that null is passed to SetStyleSheet, so a missing sheet
        // raises nothing here.
        auto folha = [dm](const char* nome) {
            return dynamic_cast<TcxGridTableViewStyleSheet*>(dm->FindComponent(QString::fromLatin1(nome)));
        };
        view_Conferencia->Styles()->SetStyleSheet(folha("Default"));
        view_RecepcaoFisica->Styles()->SetStyleSheet(folha("Default2"));
        view_RecepcaoFisicaDet->Styles()->SetStyleSheet(folha("SubGrid"));
    }
    codigo_fornecedor_pesquisa_lupa = 0;
    // Splits the financial tab evenly between the cost group and the titles below it. The division
    // is done once, with the height the page has at creation.
    GrCusto->SetHeight(TabSheetCusto->Height() / 2);
}

void TF_Nota_Entrada_Detalhe_Novo::FormDestroy(TObject*) {
    // Takes the pointer by reference, so the variable itself is set to null after the free. The
    // generic parameter lets one lambda serve all the window types. A pointer that is already null
    // is skipped, and FormShow's test of F_Nota_Entrada_Detalhe_Item_Novo stays meaningful.
    auto solta = [](auto*& f) {
        if (f) f->Free();
        f = nullptr;
    };
    solta(F_Nota_Entrada_Frete_Novo);
    solta(F_Nota_Entrada_Detalhe_Ordem_Novo);
    solta(F_Nota_Entrada_Detalhe_Item_Novo);
    solta(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo);
    solta(F_Consulta_Divergencia_Detalhe_Novo);
    solta(F_Nota_Entrada_Detalhe_Custo_Novo);
    solta(F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo);
    solta(F_Nota_Entrada_Detalhe_Tributacao_Novo);
    solta(F_Nota_Entrada_Detalhe_Documentos_Novo);
    solta(F_Nota_Entrada_Detalhe_Anexos_Novo);
}

// ---- show

void TF_Nota_Entrada_Detalhe_Novo::FormShow(TObject* Sender) {
    // The order of the numbered steps is part of the logic. State from the previous note is reset
    // first, then the base show runs, then the queries open, then the category rules, and last the
    // enabling routines that depend on all of them. V_Carrega_CPF_CNPJ is false during this work
    // and becomes true near the end.
    TDataSet* n = Nota();
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    // Taken once, before any step can change the dataset's state. Later steps that care about the
    // present state ask n->State() again.
    const bool inserindo = n->State() == dsInsert;
    // 1
    V_Carrega_CPF_CNPJ = false;
    SetWindowState(wsMaximized);
    v_credito_icms_ativo_permanente = 0;
    nao_gravou_detalhe = false;
    v_larguracoluna = 193;
    // The base class reports commits through this callback. std::exchange empties
    // escritasFechamento before the stored writes run, so they run once even if they cause another
    // commit. The webhook call comes after them and is made for each commit, with the flag that
    // tells a deletion from a save.
    OnCommit = [this](bool excluindo) {
        if (auto escritas = std::exchange(escritasFechamento, nullptr)) escritas();
        PostaReclassificacaoWebhook(excluindo);
    };
    vObrigatorioTituloPagar = 0;
    vRealizaApontamentoRetornoNotaRemessa = 0;
    FirstTabField = DBEdit1;
    // Holds the supplier code as text, not the CGC its name suggests.
    vCGCFornecedorold = campo("CODIGO_FORNECEDOR")->AsString();
    // Everything else a note sets is set again here, so nothing of the
    // previous note is carried over.
    encontrouDivergencia = encontrouDivergencia && !inserindo;
    // Stays 0 for a new note and receives the saved number in step 20 when the note is in edit
    // state. B_GravaClick compares it with the current number to decide on an audit line.
    numero_antigo = 0;
    Log_Kaldo.clear();
    Usuario.clear();
    // Null means that no invoice total has been worked out. FormClose skips its comparison in that
    // case, whereas a 0 would be compared with the note's total and would raise the question.
    valor_total_invoice = Variant();
    v_nf_importacao_cat108 = false;
    solicita_boletim_ocorrencia = contrato_despesa = obriga_ordem_compra = 0;
    vInformarQtdeAuxMovEstoque = Estoque = 0;
    valida_comissao = valida_comissao_compra = valida_fechamento_frete_compra = false;
    v_atualiza_boletim = false;
    NFE_transferenciaICMS = NFeEstorno = 0;
    FsolicitarBoletimOcorrencia = 0;
    ctrl = nullptr;
    // 2
    TF_DetailGrid2::FormShow(Sender);
    // 3
    quebraPeso = 0;
    utilizaQuantidadeCaixa = 0;
    vNFE_Produtor_Rural = 0;
    vNF_Frete = 0;
    // 0 marks a note that was being inserted when the window opened, 1 an existing one. It stays
    // as set after the first save, so PageControl1Change keeps its entry date rule for new notes
    // and B_GravaClick writes no number change for them during this show.
    auxT = inserindo ? 0 : 1;
    v_codigo_cliente_old = campo("CODIGO_CLIENTE")->AsFloat();
    v_codigo_fornecedor_old = campo("CODIGO_FORNECEDOR")->AsFloat();
    DBLookupComboBox2->SetListFieldIndex(0);
    // 4
    GERAR_ITEM_ENTRADA = BuscaConfiguracao(QStringLiteral("GERAR_ITEM_ENTRADA")).toInt();
    // 5
    Reabre(Q_Parametros, QStringLiteral("codigo_empresa"), campo("CODIGO_EMPRESA")->AsFloat());
    // 6
    const double nota = ChaveNota();
    ReabreAnexos(nota);
    Reabre(Q_Ordem_Compra_Entregue, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    Reabre(Q_Titulo_Pagar, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    // Stays true while the items open, so code that runs during the load can tell it from a move
    // by the user. The catch clears it before rethrowing; otherwise a failed open would leave the
    // form believing it is still loading.
    vSelecao = true;
    try {
        Reabre(Q_Item_Entrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    } catch (...) {
        vSelecao = false;
        throw;
    }
    vSelecao = false;
    FormataItens();
    Reabre(Q_Frete_Nota, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    Reabre(Q_Grid_Tributacao, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    AbreListasEnergia();
    habilitaDadosEnergia();
    ReabreInvoices(nota);
    // 7
    if (auto* f = dynamic_cast<TNumericField*>(Q_Grid_Tributacao->FindField(QStringLiteral("base_calculo"))))
        f->SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    // FindField gives null for a column the query lacks, and the cast gives null for one that is
    // not numeric. In both cases the format is skipped instead of raising an error.
    if (auto* f = dynamic_cast<TNumericField*>(Q_Grid_Tributacao->FindField(QStringLiteral("IMPOSTO_CREDITADO"))))
        f->SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    // Rates keep four decimals where the amounts above keep two: 7.5 shows as 7.5000 in this
    // column, and an amount of 7.5 as 7.50.
    if (auto* f = dynamic_cast<TNumericField*>(Q_Grid_Tributacao->FindField(QStringLiteral("ALIQUOTA"))))
        f->SetDisplayFormat(QStringLiteral("#,###,###,##0.0000"));
    // The old list is cleared so it cannot offer CFOPs of another note. The text set next comes
    // from the first tax row, which is sorted by tax type. Entering the tax tab later replaces it
    // with the lowest CFOP.
    Edit1->Items()->Clear();
    Edit1->SetText(QString());
    if (!Q_Grid_Tributacao->IsEmpty())
        Edit1->SetText(Q_Grid_Tributacao->FieldByName(QStringLiteral("codigo_natureza_operacao"))->AsString());
    // 8, 9: the other tabs' datasets, and the related documents' controls
    ReabreDatasetsDasAbas(nota);
    AplicaRegrasDocumentosRelacionados();
    // 10
    Reabre(Q_DistribuicaoCusto, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    // The first row speaks for the whole distribution: ORIGEM "A" there blocks deletion by button
    // and by menu. An empty distribution does not count as automatic, so both stay enabled.
    const bool custoAutomatico = !Q_DistribuicaoCusto->IsEmpty() &&
                                 Q_DistribuicaoCusto->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("A");
    b_ExcluiCusto->SetEnabled(!custoAutomatico);
    MenuItem5->SetEnabled(!custoAutomatico);
    // 11
    Reabre(Q_Total_Custo, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    // 12
    if (!Edit1->Text().isEmpty() && n->State() == dsEdit) {
        // Calls the exit handler directly to load what belongs to the CFOP, as if the user had
        // left the field. If the combo cannot take focus the description is cleared instead, so no
        // text from the previous note remains.
        if (Edit1->CanFocus()) Edit1Exit(Edit1);
        else Label32->SetCaption(QString());
    } else {
        Label32->SetCaption(QString());
    }
    // 13
    PageControl1->SetActivePage(TabSheetItens);
    pgcConferencia->SetActivePageIndex(0);
    // 14
    LayoutNumeroDocumento();
    // 15
    tbsContabil->SetTabVisible(BuscaConfiguracao(QStringLiteral("Utiliza_Objeto_Custo_Entrada")).toInt() == 1);
    // 16
    auto botoesTitulo = [this](bool habilita) {
        // Switches the buttons and the menu entries together, so the menu cannot offer an action
        // whose button is disabled.
        for (TControl* c : {static_cast<TControl*>(b_add_vencimento), static_cast<TControl*>(b_modifica_vencimento),
                            static_cast<TControl*>(b_exclui_vencimento)})
            c->SetEnabled(habilita);
        for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->SetEnabled(habilita);
    };
    // For ORIGEM "R" the titles and items cannot be added or removed and the purchase order group
    // is closed. The title grid stays enabled in both branches, so the titles can still be looked
    // through.
    if (campo("ORIGEM")->AsString() != QLatin1String("R")) {
        botoesTitulo(v_credito_icms_ativo_permanente == 0);
        grd_Titulo_Pagar->SetEnabled(true);
        GroupBox1->SetEnabled(true);
        b_add_item->SetEnabled(true);
        b_exclui_item->SetEnabled(true);
    } else {
        botoesTitulo(false);
        grd_Titulo_Pagar->SetEnabled(true);
        GroupBox1->SetEnabled(false);
        b_add_item->SetEnabled(false);
        b_exclui_item->SetEnabled(false);
    }
    // 40, ahead of 17: the category exit compares with the note shown now, so
    // opening a note never rewrites its saved freight type and modality.
    v_codigo_modelo_documento_old = campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    v_sequencial_categoria_entrada_old = campo("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat();
    // 17
    DBEdit28Exit(this);
    // 18
    if (inserindo) {
        // A new note may still choose its category and currency. In the other branch both are
        // disabled and painted in the menu colour, because the saved data of an existing note was
        // built on them.
        DBEdit28->SetEnabled(true);
        b_categoria->SetEnabled(true);
        DBEdit31->SetEnabled(true);
        b_moeda->SetEnabled(true);
        DBEdit28->SetColor(clWindow);
        DBEdit31->SetColor(clWindow);
        // The first control in this order that is enabled, visible and focusable gets the focus,
        // and the break ends the search. The category comes first because its rules decide which
        // other fields are shown. If none qualifies, focus stays where it is.
        for (TWinControl* c : {static_cast<TWinControl*>(DBEdit28), static_cast<TWinControl*>(DBEdtCNPJPessoa),
                               static_cast<TWinControl*>(DBEdit4), static_cast<TWinControl*>(DBEdit25),
                               static_cast<TWinControl*>(DBEdit30), static_cast<TWinControl*>(dbNFOrigem),
                               static_cast<TWinControl*>(dbSerieOrigem)}) {
            if (PodeFocar(c)) {
                Foca(c);
                break;
            }
        }
    } else {
        DBEdit28->SetEnabled(false);
        DBEdit28->SetColor(clMenu);
        b_categoria->SetEnabled(false);
        if (PodeFocar(DBEdit4)) Foca(DBEdit4);
        else if (TabSheetItens->CanFocus()) Foca(TabSheetItens);
        DBEdit31->SetEnabled(false);
        DBEdit31->SetColor(clMenu);
        b_moeda->SetEnabled(false);
    }
    // 19
    const QString situacao = Situacao();
    // From here the letter decides the toolbar. V enables b_baixar, F enables the protocol, and C
    // or R disables b_conferir_nota. A note in F therefore has both b_conferir_nota and the
    // protocol enabled, while one in V has b_conferir_nota and b_baixar.
    b_reabrir->SetEnabled(false);
    b_baixar->SetEnabled(situacao == QLatin1String("V") && !b_reabrir->Enabled());
    BaixarDivergncias1->SetEnabled(situacao == QLatin1String("V"));
    ReabrirDivergncias1->SetEnabled(false);
    b_conferir_nota->SetEnabled(situacao != QLatin1String("C") && situacao != QLatin1String("R"));
    btnProtocolo->SetEnabled(situacao == QLatin1String("F"));
    Protocolo1->SetEnabled(situacao == QLatin1String("F"));
    // 20
    if (n->State() == dsEdit) numero_antigo = campo("Nota_Entrada")->AsFloat();
    // 21
    const Variant custoDesde = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    // The configured date says from when cost distribution applies. Without it the cost group is
    // hidden. A new note shows the group but may not touch the titles yet, whatever its entry
    // date.
    if (inserindo) {
        if (!VarIsNull(custoDesde)) {
            GrCusto->SetVisible(true);
            grd_Titulo_Pagar->SetEnabled(true);
            botoesTitulo(false);
        } else {
            GrCusto->SetVisible(false);
        }
    } else if (VarIsNull(custoDesde)) {
        GrCusto->SetVisible(false);
    } else {
        // Shown when the note has an entry date that is not before the configured one; an entry on
        // exactly that date is included. A note without an entry date hides the group.
        GrCusto->SetVisible(!(campo("Data_Entrada")->IsNull() || QDateTimeToDateTime(custoDesde.toDateTime()) > campo("Data_Entrada")->AsDateTime()));
    }
    // 22
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // With a unified chart of accounts the commitment is presented as an account. The top panel is
    // shown when the items tab is hidden, since the account is then given for the note as a whole.
    if (plano_contas_unificado == 1) {
        pnDistribuicaoFinanceiraTopo->SetVisible(!TabSheetItens->TabVisible());
        L_Empenho->SetCaption(QStringLiteral("Conta Contábil"));
        // Limited to the edit state because the call writes the cost object fields of the note and
        // may clear them.
        if (n->State() == dsEdit) verifica_conta_contabil(campo("codigo_empenho")->Value());
    } else {
        pnDistribuicaoFinanceiraTopo->SetVisible(false);
        L_Empenho->SetCaption(QStringLiteral("Empenho"));
    }
    AjustaColunasDistribuicao();
    // 23
    LeFlagsCategoria();
    // 24
    SpeedButton8->SetEnabled(n->State() == dsEdit && solicita_boletim_ocorrencia == 1);
    SpeedButton9->SetEnabled(n->State() == dsEdit && solicita_boletim_ocorrencia == 1);
    // 25
    {
        // A missing row counts as an inactive workflow, the same as an ATIVO of 0, so a database
        // without that configuration simply hides the requester.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kWorkflow));
        q.Open();
        utiliza_workflow = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ATIVO"))->AsInteger();
    }
    // The requester is asked for only when the workflow is active and the category neither
    // requires a purchase order nor is an expense contract. The flags must already have been read
    // by LeFlagsCategoria in step 23.
    panel_Solicitante->SetVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
    // 26
    if (tbsTransporte->TabVisible()) exibePlacaVeiculo();
    // 27
    AplicaPaineisComissao();
    // 28
    Reabre(qryOrdCompAnimais, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    valida_ordem_compra_animais = true;
    ReabreVinculosNota(nota);
    // 29
    new_despesas_acessorias = old_despesas_acessorias = campo("DESPESAS_ACESSORIAS")->AsFloat();
    // Each pair starts equal, so a later difference between the new_ and old_ values means a
    // change made after the note was opened.
    new_total_produtos = old_total_produtos = campo("TOTAL_PRODUTOS")->AsFloat();
    new_descontos = old_descontos = campo("DESCONTOS")->AsFloat();
    // 30
    if (F_Nota_Entrada_Detalhe_Item_Novo) F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(QStringLiteral("N"), 0, 0);
    // 31
    const bool iva = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
    GrIcmsIpi->SetCaption(iva ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    if (iva && view_ItensEntradaVALOR_TOTAL) view_ItensEntradaVALOR_TOTAL->SetCaption(QStringLiteral("IVA"));
    // 32
    if (n->FindField(QStringLiteral("tipo_entidade")) && campo("tipo_entidade")->AsString() == QLatin1String("E")) {
        // For this kind of entity the number is shown as it is stored, without thousands
        // separators or mask. The FindField test comes first because campo uses FieldByName, which
        // raises an error when the column does not exist.
        if (auto* f = dynamic_cast<TNumericField*>(campo("nota_entrada"))) f->SetDisplayFormat(QString());
        campo("nota_entrada")->SetEditMask(QString());
    }
    // 33
    Reabre(Q_VerificaNotasReferenciadas, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    // 34
    MostraCartaFrete();
    // 35
    AlternaCamposTransparentes();
    verificaWorkflow();
    // Has to come after step 18: it lets DBEdit4 be edited only if DBEdit28 is enabled, and step
    // 18 is what sets that.
    habilitaDesabilitaCampos();
    // 36
    ativaDesativaTela(SituacaoLivre(situacao));
    // 37
    exibePageControlInferior();
    // 38
    ReabreEspecieSerie();
    // 39
    if (GRB_RegraFinanceira->Visible()) cxDB_RegraFinanceira->SetEnabled(!possuiVendaCartao(nota));
    // 40
    v_codigo_modelo_documento_old = campo("CODIGO_MODELO_DOCUMENTO")->AsString();
    // Taken a second time because the steps since the first reading, such as the category exit,
    // may have changed the fields. Later comparisons then start from the note as it is finally
    // shown.
    v_sequencial_categoria_entrada_old = campo("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat();
    // 41
    ErroChaveAcessoSefaz = QStringLiteral("N");
    // Wipes the result of a key query made for another note, including the icons and buttons.
    // AtualizaConsultaChaveAcesso comes last in this group, so whatever it decides is not undone
    // by the reset.
    v_ChaveAcessoNfe.clear();
    SincronizacaoSefaz = 0;
    SBResultadoSefazErro->SetVisible(false);
    SBResultadoSefazOk->SetVisible(false);
    SBSinconizaSEFAZ->SetEnabled(false);
    SBConsultaSEFAZ->SetEnabled(false);
    AtualizaConsultaChaveAcesso();
    // 42, 43
    AtualizaVisibilidadeHistoricoOC();
    AtualizaPropriedadeRural();
    // 44
    if (encontrouDivergencia) {
        PageControl1->SetActivePage(TabSheetConferencia);
        // Called by hand because setting the active page from code does not fire the page
        // control's OnChange. Without the call the conference tab would open without its data.
        PageControl1Change(this);
    }
    // 45
    V_Carrega_CPF_CNPJ = true;
    // 46
    if (situacao == QLatin1String("O")) {
        // Placed near the end so that it overrides the enabling done by the earlier steps. The
        // captions are restored as well, since a note in this state must offer closing under its
        // normal name.
        habilitaTelaAnalise(false);
        ativaDesativaTela(false);
        b_conferir_nota->SetCaption(QStringLiteral("&Fechar Nota"));
        FecharNota1->SetCaption(QStringLiteral("Fechar Nota"));
    } else {
        habilitaTelaAnalise(true);
    }
    // 47
    if (NotaGeradaPorXml && contrato_despesa == 1) {
        // A field can be written only in edit or insert state, hence the test. The title number
        // comes from the list window if that exists, and otherwise stays as it is. The exit
        // handler is then run as if the user had filled in the instalment field.
        if (!Editando(n)) n->Edit();
        if (F_Nota_Entrada_Novo) campo("NUMERO_TITULO")->SetAsString(F_Nota_Entrada_Novo->v_numero_titulo);
        edtParcelaExit(this);
    }
}

// ---- tab change

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(TObject*) {
    // Part of this runs for the tab just opened and part on each change, such as the referenced
    // notes, the field locks and the tax grid. FormShow also calls it directly. The enabling rules
    // come after the data is loaded because they look at whether rows exist.
    TDataSet* n = Nota();
    const double nota = n->FieldByName(QStringLiteral("sequencial_nota_entrada"))->AsFloat();
    TTabSheet* ativa = PageControl1->ActivePage();
    // Read once on entry. The steps below judge by this letter, even if saving the header changes
    // the note in between.
    const QString situacao = Situacao();
    // 1
    Reabre(Q_VerificaNotasReferenciadas, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    // 2
    if (ativa == TabSheetImpostos && GrIcmsIpi->Visible()) {
        // Must precede the CFOP list, which is read from the rows this routine creates.
        if (!TemTributacao(nota)) ExecutaRotinaNota(QString::fromUtf8(kGeraTributacao), nota);
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kNaturezasOperacao));
        q.ParamByName(QStringLiteral("nota")).SetAsFloat(nota);
        q.Open();
        Edit1->Items()->Clear();
        // DISTINCT leaves one entry per CFOP, in ascending order. Tax rows with 2102, 1102 and
        // 1102 give the list 1102, 2102, and the combo shows 1102. With no rows the text and the
        // description are both emptied.
        for (; !q.Eof(); q.Next()) Edit1->Items()->Add(q.Fields()[0]->AsString());
        Edit1->SetText(Edit1->Items()->Count() > 0 ? Edit1->Items()->Strings(0) : QString());
        if (Edit1->Text().isEmpty()) Label32->SetCaption(QString());
        atualizaTributacao();
    }
    // 3
    if (ativa == TabSheetItens) {
        Reabre(Q_Item_Entrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
        // Items are generated only when the note has none and the configuration asks for it. The
        // header is saved first so the routine works on the note as typed, and the query is opened
        // again because the generated rows are not in the result already loaded.
        if (Q_Item_Entrada->IsEmpty() && GERAR_ITEM_ENTRADA == 1) {
            // A closed note is not saved, yet still gets its items.
            if (situacao != QLatin1String("F")) GravaCabecalho();
            ExecutaRotinaNota(QString::fromUtf8(kGeraItem), nota);
            Reabre(Q_Item_Entrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
        }
        FormataItens();
        cbCampoPesq->SetItemIndex(0);
        edtPesq->SetText(QString());
        if (TabSheetItens->Enabled() && edtPesq->CanFocus()) Foca(edtPesq);
        // The remittance note column has a use only when the category asks for the return of a
        // remittance to be recorded, so it follows that flag.
        view_ItensEntradaNOTA_REMESSA->SetVisible(vRealizaApontamentoRetornoNotaRemessa == 1);
    }
    // 4, 5
    habilitaDesabilitaCampos();
    AjustaGradeRecepcao();
    // 6, 7
    if (ativa == TabSheetConferencia) ReabreConferencia(nota);
    if (ativa == TabSheetEquipamento) ReabreHistoricoEquipamento(nota);
    // 8
    if (ativa == TabSheetCusto) {
        // Saved first because the entry date tested below may just have been typed and because the
        // cost routine reads the note from the database. A note in F is left unsaved.
        if (situacao != QLatin1String("F")) GravaCabecalho();
        const Variant desde = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
        TField* entrada = n->FieldByName(QStringLiteral("Data_Entrada"));
        // Applies the date rule of FormShow again, since the entry date can change while the
        // window is open. A null configuration or entry date hides the group and skips the cost
        // routine.
        if (VarIsNull(desde) || entrada->IsNull() || QDateTimeToDateTime(desde.toDateTime()) > entrada->AsDateTime()) {
            GrCusto->SetVisible(false);
        } else {
            GrCusto->SetVisible(true);
            // Runs on each visit to the tab while the group is shown, with no check for existing
            // rows, so freight costs follow later changes to the note. Both cost queries are
            // reopened right after it to show the result.
            ExecutaRotinaNota(QString::fromUtf8(kGeraCustoFrete), nota);
        }
        Reabre(Q_DistribuicaoCusto, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
        Reabre(Q_Total_Custo, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    }
    // 9
    Reabre(Q_Grid_Tributacao, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    // With an items tab, deletion is refused for automatic taxes, judged by the first row, and an
    // empty grid leaves the button as it was. Without an items tab the taxes are entered directly:
    // deletion is allowed, and the item routine runs so the items follow them.
    if (TabSheetItens->TabVisible()) {
        if (!Q_Grid_Tributacao->IsEmpty()) {
            // An empty origin counts as automatic.
            const QString origem = Q_Grid_Tributacao->FieldByName(QStringLiteral("origem"))->AsString();
            b_exclui_tributacao->SetEnabled(!origem.isEmpty() && origem != QLatin1String("A"));
        }
    } else if (!Q_Grid_Tributacao->IsEmpty()) {
        b_exclui_tributacao->SetEnabled(true);
        ExecutaRotinaNota(QString::fromUtf8(kGeraItem), nota);
    } else {
        b_adiciona_tributacao->SetEnabled(true);
        b_exclui_tributacao->SetEnabled(true);
    }
    // The menu copies the state just decided for the buttons. Keep these two lines after the rules
    // above, or the menu would show the state of the previous tab.
    MenuItem1->SetEnabled(b_adiciona_tributacao->Enabled());
    MenuItem3->SetEnabled(b_exclui_tributacao->Enabled());
    // 10
    if (auxT == 0) {
        // On a note opened as new, titles alone hold the entry date. This comes after
        // habilitaDesabilitaCampos, which also locks it when items exist, so items without titles
        // leave the date editable at this point. IsEmpty is asked only on an open query.
        const bool temTitulos = Q_Titulo_Pagar->Active() && !Q_Titulo_Pagar->IsEmpty();
        DBDateEdit1->SetEnabled(!temTitulos);
        DBDateEdit1->SetReadOnly(temTitulos);
    }
    // 11: with the other taxes' dataset (ReabreDatasetsDasAbas)
    // 12
    if (SituacaoLivre(situacao)) ativaDesativaTela(true);
    // Comes after the enabling routine, so the panel stays hidden whatever that routine showed.
    Panel13->SetVisible(false);
    // 13
    if (ativa == TabSheetCusto) {
        // Read again here because the save at the top of this tab's work may have changed the
        // titles, and the buttons are then set from the fresh rows.
        Reabre(Q_Titulo_Pagar, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
        controlaBotoesTitulosPagar();
    }
    // 14
    if (ativa == tsDocumentosRelacionados) {
        if (!Q_Parametros->Active())
            Reabre(Q_Parametros, QStringLiteral("codigo_empresa"), n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
        TravaTipoAoSelecionarAba();
    }
    // 15
    if (ativa == tabAnexos && SituacaoLivre(situacao)) ControlaAnexos();
    // 16
    verificaWorkflow();
}

// ---- shared enabling routines

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos() {
    // Locks the fields that identify the note once it has items or titles, because those rows were
    // made for that supplier, document and date. A closed query is opened first, as its emptiness
    // would otherwise say nothing. A single item with no title is enough to lock, and removing the
    // last of both unlocks.
    const double nota = ChaveNota();
    if (!Q_Item_Entrada->Active()) Reabre(Q_Item_Entrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    if (!Q_Titulo_Pagar->Active()) Reabre(Q_Titulo_Pagar, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    const bool trava = !Q_Item_Entrada->IsEmpty() || !Q_Titulo_Pagar->IsEmpty();
    for (TWinControl* c : {static_cast<TWinControl*>(DBEdit25), static_cast<TWinControl*>(DBEdit30),
                           static_cast<TWinControl*>(DBEdit1), static_cast<TWinControl*>(DBEdtCNPJPessoa),
                           static_cast<TWinControl*>(DBEdit31), static_cast<TWinControl*>(DBEdit2),
                           static_cast<TWinControl*>(DBEdit3), static_cast<TWinControl*>(DBDateEdit1),
                           static_cast<TWinControl*>(dbDataEmissao)})
        c->SetEnabled(!trava);
    // The number has a second condition: it is editable only while the category is. FormShow
    // enables the category for a new note and disables it for an existing one.
    DBEdit4->SetEnabled(!trava && DBEdit28->Enabled());
    DBDateEdit1->SetReadOnly(trava);
    dbDataEmissao->SetReadOnly(trava);
}

// Call this after any change to the three TabVisible flags. Without it an empty strip, 90 pixels
// high in the initial layout, would stay between the header and the tabs.
void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior() {
    pnlPageControl2->SetVisible(tbsTransporte->TabVisible() || tbsContabil->TabVisible() || tbsEnergia->TabVisible());
}

// Goes through the button so that menu and button share one handler, and a change to the action is
// made in one place.
void TF_Nota_Entrada_Detalhe_Novo::MenuItem1Click(TObject*) { b_adiciona_tributacao->Click(); }

void TF_Nota_Entrada_Detalhe_Novo::MenuItem3Click(TObject*) { b_exclui_tributacao->Click(); }

// ---- save, new and close

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(TObject*) {
    // Divergences are checked first, then the requester, then the closing check, then the number
    // change, and the base save comes last. Any Abort on the way raises a silent exception, so
    // nothing after it runs and the note is not saved by this click.
    TDataSet* n = Nota();
    Verifica_Divergencia();
    if (Situacao() != QLatin1String("F") && Situacao() != QLatin1String("C") && Situacao() != QLatin1String("R")) {
        // The requester is demanded when its panel is really in use, no purchase order is linked
        // and the field is null. The items tab is brought forward and the field focused before the
        // message, so the user returns to the place to fill in.
        if (GroupBox1->Visible() && panel_Solicitante->Visible() && Q_Ordem_Compra_Entregue->IsEmpty() &&
            n->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))->IsNull()) {
            PageControl1->SetActivePageIndex(0);
            if (PodeFocar(DBEdit11)) Foca(DBEdit11);
            MessageDlg(QStringLiteral("Informe o solicitante da ordem de compra!"), mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
        // Moving the focus makes the field being edited lose it, so typed text reaches the dataset
        // before the checks below read it.
        if (DBEdit1->Enabled() && DBEdit1->CanFocus()) Foca(DBEdit1);
        // Runs the same check as pressing the button. It is skipped when the divergences already
        // have a clearing date or when FormShow disabled the button.
        if (n->FieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA"))->IsNull() && b_conferir_nota->Enabled()) b_conferir_nota->Click();
        const double novo = n->FieldByName(QStringLiteral("Nota_Entrada"))->AsFloat();
        // Applies to notes that existed on opening. Changing number 1234 to 1243 writes one line
        // with both numbers, the database user and the server's date. The server is asked for the
        // date, so the clock of the workstation plays no part.
        if (auxT == 1 && novo != numero_antigo) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QString::fromUtf8(kUsuario));
            q.Open();
            Usuario = q.FieldByName(QStringLiteral("USUARIO"))->AsString();
            Log_Kaldo = QStringLiteral("(Alteração) Numero Antigo da Nota: ") + FloatToStr(numero_antigo) + QStringLiteral(" - ") +
                        QStringLiteral("Numero Novo da Nota: ") + FloatToStr(novo) + QStringLiteral(" - Usuário: ") + Usuario +
                        QStringLiteral(" - Data: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DATA"))->AsDateTime());
            GravaLogAuditoria(Log_Kaldo, QStringLiteral("update"), QStringLiteral("F_Nota_Entrada_Detalhe"));
        }
    }
    TF_DetailGrid2::B_GravaClick(this);
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(TObject* Sender) {
    TDataSet* n = Nota();
    if (Situacao() != QLatin1String("F") && Situacao() != QLatin1String("C") && Situacao() != QLatin1String("R")) {
        // These fields may be locked by existing items, and a disabled control cannot take focus.
        // They are enabled first so that the focus can leave the field being edited and its text
        // be stored.
        DBEdit1->SetEnabled(true);
        DBEdtCNPJPessoa->SetEnabled(true);
        if (DBEdtCNPJPessoa->CanFocus()) Foca(DBEdtCNPJPessoa);
        Edit1->Items()->Clear();
        Edit1->SetText(QString());
        if (n->FieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA"))->IsNull() && b_conferir_nota->Enabled()) b_conferir_nota->Click();
        // Asks for the letter again, because the check clicked above may have set it. With D the
        // user stays on this note: it is put back into edit state and the Abort prevents a new one
        // from being started.
        if (Situacao() == QLatin1String("D")) {
            if (!Editando(n)) n->Edit();
            Abort();
        }
    }
    // Unlocks the screen before the base starts the new record; otherwise the locks of a closed
    // note would carry over to an empty one.
    ativaDesativaTela(true);
    TF_DetailGrid2::B_NovoClick(Sender);
    DBEdit5->SetColor(clWindow);
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
    TDataSet* n = Nota();
    // Compares only when the invoices tab is in use and a total has been worked out. Answering No
    // keeps the window open through caNone, and the Abort also skips the rest of the closing work.
    if (TabInvoice->TabVisible() && !VarIsNull(valor_total_invoice) &&
        valor_total_invoice.toDouble() != n->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat()) {
        if (MessageDlg(QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"),
                       mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) == mrNo) {
            Action = caNone;
            Abort();
        }
    }
    // A note still in D asks for confirmation. On No the window stays open and the note returns to
    // edit state, so the user can go on correcting it. The return skips the base close, and so its
    // queries stay open.
    if (Situacao() == QLatin1String("D") &&
        MessageDlg(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrNo) {
        Action = caNone;
        if (!Editando(n)) n->Edit();
        return;
    }
    TF_DetailGrid2::FormClose(Sender, Action);
    Q_Item_Entrada->Close();
    // The value -1 replaces the note's key, so the conference queries no longer hold the rows of
    // the note being closed.
    ReabreConferencia(-1);
    // Action is tested again because the base close receives it by reference and can refuse to
    // close. Closing and opening the table makes the list read the rows again, including what was
    // changed here.
    if (Action != caNone && MainTable) {
        MainTable->Close();
        MainTable->Open();
    }
    TimerSefaz->SetEnabled(false);
}

// ---- the tabs' members; each tab's work fills its own

void TF_Nota_Entrada_Detalhe_Novo::ReabreDatasetsDasAbas(double) {}

QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double sequencialNotaEntrada) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kSituacaoNfe));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(sequencialNotaEntrada);
    q.Open();
    // A note without an electronic invoice answers "D". This default belongs to the invoice's
    // status and is separate from the letter Situacao() returns, where D has its own handling.
    return q.IsEmpty() ? QStringLiteral("D") : q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
}

bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra() {
    TDataSet* ds = fonte_ ? fonte_->DataSet() : nullptr;
    // Without an open dataset there is no category to ask about, so the answer is false. A
    // category flag that is null or not 1 gives the same answer, and the purchase date rule is
    // then off.
    if (!ds || !ds->Active()) return false;
    const Variant v = BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("VALIDAR_EMISSAO_ORDEM_COMPRA"),
                                      QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                      ds->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->Value());
    return !VarIsNull(v) && v.toDouble() == 1;
}

// Finds the account for a commitment and settles the note's cost object from it. It writes to the
// note, so calling it puts the dataset into edit state even if the user changed nothing. Where the
// company and its head office both have an account, the one with the lowest code is used, because
// the query sorts by it.
void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(const Variant& codigoEmpenho) {
    TDataSet* ds = fonte_->DataSet();
    Q_ContaContabil->Close();
    // The query compares the account as text, so the number is written without decimals or
    // exponent. 12345678 becomes "12345678"; the default format of QString::number would give
    // "1.23457e+07" and match nothing.
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho"))
        .SetAsString(VarIsNull(codigoEmpenho) ? QString() : QString::number(codigoEmpenho.toDouble(), 'f', 0));
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(ds->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    Q_ContaContabil->Open();
    if (ds->State() != dsEdit && ds->State() != dsInsert) ds->Edit();
    const int centro = Q_ContaContabil->FieldByName(QStringLiteral("possui_centro_custo"))->AsInteger();
    const int objetos = Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger();
    // An account that uses cost centres and has exactly one cost object leaves no choice, so the
    // object is filled in and the field locked. With two objects, for example, nothing is filled
    // in and the field is opened, unless the note is in F, where the controls keep their state.
    if (centro == 1 && objetos == 1) {
        ds->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("codigo_objeto_custo"))->Value());
        ds->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            ->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("descricao_objeto_custo"))->Value());
        b_objeto_custo->SetEnabled(false);
        DBEdit24->SetReadOnly(true);
    } else if (centro != 0 && ds->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("F")) {
        b_objeto_custo->SetEnabled(true);
        DBEdit24->SetReadOnly(false);
    }
    // An account without cost centres must not keep an object chosen under an earlier commitment,
    // so the code and its description are cleared and the field is locked.
    if (centro == 0) {
        ds->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Clear();
        ds->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->Clear();
        b_objeto_custo->SetEnabled(false);
        DBEdit24->SetReadOnly(true);
    }
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
    // If a newer instance has taken over the global pointer, it also owns the import registration.
    // An older form going away must then leave both untouched.
    if (F_Nota_Entrada_Detalhe_Novo == this) {
        F_Nota_Entrada_Detalhe_Novo = nullptr;
        RetiraEntregaImportacao();
    }
}

// Uses the same controls for either party by changing the column they are bound to: 1 selects the
// client, any other value the supplier. The code, the CGC and the name must be switched together,
// or the header would show one party's code beside the other's name.
void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
    const bool cliente = Devolucao == 1;
    Label1->SetCaption(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit1->SetDataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdtCNPJPessoa->SetDataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->SetDataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
}

} // namespace kaldo
