/*
 * Builds and drives the form that edits one line of an invoice item's cost distribution: a value,
 * an accounting account, an optional asset, a cost object, and optional fuel or service-order
 * data. The constructor creates the controls and connects the handlers, and FormShow then arranges
 * them for the current note and row. A search button writes the picked code into MainTable and
 * calls the matching exit handler, so picked and typed codes pass the same check. Those checks use
 * plano_contas_unificado, which FormShow loads first, and the result that verifica_conta_contabil
 * leaves open in Q_ContaContabil. The note, the item and the totals are read from the item editor
 * form, reached through a global pointer.
 */
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;
using namespace detalhe_nota;

// Starts out null, and nothing in this code assigns it, so whoever creates the form has to set it.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;

namespace {

// The note's entry category decides whether the form asks for an asset and which kind of service
// order it demands. A null equipment flag is read as 0, which hides the asset row.
constexpr const char* kInformarEquipamento = R"(SELECT /*PRG #1757*/ COALESCE(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO,
       C.EXIGE_OS_MNT_APLICACAO_DIRETA, C.TIPO_OS_APLICACAO_DIRETA
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

constexpr const char* kObjCusto = "SELECT /*PRG #1757*/ CODIGO_OBJETO_CUSTO FROM KALDO_FIS.BEM WHERE ID_BEM = :ID_BEM";

// The account's cost-object rule: its cost centre flag, how many objects it
// allows and the one object when there is exactly one.
constexpr const char* kContaContabil = R"(SELECT /*PRG #1757*/ E.CODIGO_EMPENHO, COALESCE(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       X.N POSSUI_OBJETO_CUSTO, CASE WHEN X.N = 1 THEN X.OBJETO END CODIGO_OBJETO_CUSTO,
       CC.CODIGO_CONTA_CONTABIL, CC.CONTA, O.DESCRICAO
  FROM KALDO_GER.EMPENHO E
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(E.CODIGO_EMPENHO AS varchar)
  CROSS JOIN LATERAL (SELECT COUNT(1) N, MIN(CO.CODIGO_OBJETO_CUSTO) OBJETO FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                       WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) X
  LEFT JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CASE WHEN X.N = 1 THEN X.OBJETO END
 WHERE E.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS numeric)
   AND (CC.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:CODIGO_EMPRESA AS numeric)))
 ORDER BY CC.CODIGO_CONTA_CONTABIL
 LIMIT 1)";

// The fleet equipment (its own state) and the industrial objects (always
// active) among the assets.
constexpr const char* kBensEmpresa = R"(SELECT /*PRG #1757*/ B.ID_BEM, B.DESCRICAO, EQ.ATIVO_INATIVO, B.CODIGO_EMPRESA
  FROM KALDO_FIS.BEM B JOIN KALDO_FRO.EQUIPAMENTO EQ ON EQ.ID_BEM = B.ID_BEM
 WHERE B.CODIGO_BEM = :CODIGO_BEM
UNION ALL
SELECT B.ID_BEM, B.DESCRICAO, 'A', B.CODIGO_EMPRESA
  FROM KALDO_FIS.BEM B JOIN KALDO_MAN.OBJETO_INDUSTRIA OI ON OI.ID_BEM = B.ID_BEM
 WHERE B.CODIGO_BEM = :CODIGO_BEM)";

// The note's company group: itself, its branches, its head company and the
// head company's other branches.
constexpr const char* kGrupoEmpresa = R"(SELECT /*PRG #1757*/ X.ID_BEM, X.DESCRICAO, X.ATIVO_INATIVO FROM (%1) X
 WHERE X.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)
    OR X.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric))
    OR X.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS numeric))
    OR X.CODIGO_EMPRESA IN (SELECT F2.CODIGO_EMPRESA_FILIAL FROM KALDO_FIS.FILIAL F
                              JOIN KALDO_FIS.FILIAL F2 ON F2.CODIGO_EMPRESA = F.CODIGO_EMPRESA
                             WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS numeric)))";

constexpr const char* kOSIndustrial =
    "SELECT /*PRG #1757*/ DESCRICAO_ORDEM_SERVICO FROM KALDO_MAN.ORDEM_SERVICO WHERE SEQUENCIAL_ORDEM_SERVICO = :OS";

// An order qualifies if it is still open and belongs to the equipment behind the given asset code.
// The opening date is returned as text because DBEdit6Exit shows it in the description field.
constexpr const char* kOSFrotas = R"(SELECT /*PRG #1757*/ TO_CHAR(OS.DATA_ABERTURA, 'DD/MM/YYYY') DATA_ABERTURA
  FROM KALDO_FRO.ORDEM_SERVICO OS
  JOIN KALDO_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = OS.CODIGO_EQUIPAMENTO
  JOIN KALDO_FIS.BEM B ON B.ID_BEM = EQ.ID_BEM
 WHERE OS.DATA_ENCERRAMENTO IS NULL AND B.CODIGO_BEM = :CODIGO_BEM AND OS.SEQUENCIAL_ORDEM_SERVICO = :OS)";

// The returned query belongs to dono, which frees it, and it stays closed until a caller binds its
// parameters and opens it.
TQuery* Consulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// A throwaway query with no owner. The unique_ptr frees it at the end of the handler, also when
// Recusa leaves that handler by an exception.
std::unique_ptr<TQuery> Sql(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// The item editor may not exist, so the helpers below accept a null pointer and the callers test
// for it.
TF_Nota_Entrada_Detalhe_Item_Novo* Editor() { return F_Nota_Entrada_Detalhe_Item_Novo; }
// The item row being distributed, or null without an editor. It supplies the material code and the
// converted quantity.
TDataSet* Item() { return Editor() ? Editor()->MainTable : nullptr; }
TDataSet* Nota() { return Editor() ? Editor()->Cabecalho : nullptr; }
// A missing dataset reads as 0, and so does a null field, so callers cannot tell either apart from
// a stored zero.
double N(TDataSet* d, const char* c) { return d ? d->FieldByName(QString::fromLatin1(c))->AsFloat() : 0; }
// Formats a key for insertion into SQL text, without decimals or exponent. 1234567 becomes
// "1234567", where the default number format would give "1.23457e+06".
QString Num(double v) { return QString::number(v, 'f', 0); }
double Empresa() { return N(Nota(), "CODIGO_EMPRESA"); }
double ChaveNota() { return N(Nota(), "SEQUENCIAL_NOTA_ENTRADA"); }

// The callback belongs to the editor and may be unset. Both a missing editor and a missing
// callback give 0, which FiltroReferenciadaDistribuicao treats as no restriction.
int Referenciada() {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = Editor();
    return e && e->Distribuicao.Referenciada ? e->Distribuicao.Referenciada() : 0;
}

// A search closed without a choice may come back as a null, an invalid or an empty value. All
// three count as nothing chosen, and the callers then leave the row as it was.
bool Escolhido(const Variant& v) { return !VarIsNull(v) && v.isValid() && !v.toString().isEmpty(); }

// The search form is created on first use and then shared through its global pointer. resultado is
// the position of the SELECT column whose value comes back: queries that list description then
// code pass 2, and those that start with the order number pass 1.
Variant Pesquisa(const QString& sql, int resultado, int coluna) {
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    // The word search by contents ("Contendo").
    return F_PesquisaGlobal2->Open(sql, resultado, coluna, 1, pgWordSearch);
}

// Moving the focus is a courtesy to the user, so a control that cannot take it is skipped and an
// EInvalidOperation is swallowed. Any other exception still gets out.
void Foca(TWinControl* c) {
    if (!c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Shows the message, moves the focus if a control is given, and leaves through Abort, whose
// exception shows no message of its own. Nothing after the call runs in the caller, but fields
// written before it keep their new values.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo, TWinControl* foco) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    if (foco) Foca(foco);
    Abort();
}

} // namespace

// Returns a fragment starting with " AND ", or an empty string, so it can be appended to a query
// that already has a WHERE clause. conta is the column expression of the calling query, such as
// "CC.CODIGO_CONTA_CONTABIL", not a value. matriz matters in mode 2 alone, where it also admits
// the accounts of the head company.
QString FiltroReferenciadaDistribuicao(const QString& conta, bool matriz) {
    const int r = Referenciada();
    const QString nota = Num(ChaveNota());
    if (r == 1)
        return QStringLiteral(" AND %1 IN (SELECT NC.CODIGO_CONTA_CONTABIL FROM KALDO_MAT.NOTA_ENTRADA_CUSTO NC"
                              " JOIN KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.NOTA_ENTRADA_RELACIONADA = NC.SEQUENCIAL_NOTA_ENTRADA"
                              " WHERE D.SEQUENCIAL_NOTA_ENTRADA = %2)")
            .arg(conta, nota);
    // This mode ignores the related note. It takes the stock expense accounts set for the
    // material's family and group, provided the material is an item of this note. The text cast is
    // needed because CONTA_DESPESA_ESTOQUE is compared as a string.
    if (r == 2)
        return QStringLiteral(" AND CAST(%1 AS varchar) IN (SELECT GC.CONTA_DESPESA_ESTOQUE FROM KALDO_MAT.ITEM_ENTRADA I"
                              " JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
                              " JOIN KALDO_MAT.GRUPO_CONTA_CONTABIL GC ON GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO"
                              " WHERE I.SEQUENCIAL_NOTA_ENTRADA = %2 AND I.CODIGO_MATERIAL = %3"
                              " AND (GC.CODIGO_EMPRESA = %4%5))")
            .arg(conta, nota, Num(N(Item(), "CODIGO_MATERIAL")), Num(Empresa()),
                 matriz ? QStringLiteral(" OR GC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI"
                                         " WHERE FI.CODIGO_EMPRESA_FILIAL = %1)")
                              .arg(Num(Empresa()))
                        : QString());
    return QString();
}

// Creates the whole layout in code and connects the handlers last, when the controls they refer to
// exist. Positions, heights and visibility set here are starting values that FormShow adjusts each
// time the form is shown.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* owner)
    : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"));
    SetCaption(QStringLiteral("Detalhes da Distribuição Financeira"));
    SetClientWidth(560);
    SetClientHeight(276);
    // The two sources come first because the data-bound controls below receive them as arguments.
    // They have no dataset yet: FormShow attaches the row, and Atualiza_Valores attaches the
    // totals.
    DS_Linha = Make<TDataSource>(this, QStringLiteral("DS_Linha"));
    DS_Totais = Make<TDataSource>(this, QStringLiteral("DS_Totais"));
    PNtopo = Make<TPanel>(this, this, QStringLiteral("PNtopo"), {4, 40, 552, 50});
    PNtopo->SetCaption(QString());
    Rotulo(this, PNtopo, "Label3", "Valor", 8, 4);
    DBEdit3 = Campo<TDBEdit>(this, PNtopo, "DBEdit3", DS_Linha, "VALOR", {8, 20, 110, 21});
    Rotulo(this, PNtopo, "Label5", "Distribuído R$ ", 140, 22);
    DBTextDistribuido = Campo<TDBText>(this, PNtopo, "DBTextDistribuido", DS_Totais, "VALOR_DISTRIBUIDO", {230, 22, 90, 17});
    Rotulo(this, PNtopo, "Label6", "A Distribuir R$ ", 330, 22);
    DBTextADistribuir = Campo<TDBText>(this, PNtopo, "DBTextADistribuir", DS_Totais, "A_DISTRIBUIR", {430, 22, 100, 17});
    DBTextADistribuir->Font()->SetColor(clRed);
    GroupBox1 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox1"), {4, 92, 552, 110});
    GroupBox1->SetCaption(QStringLiteral("Destino"));
    // Builds one row of the destination box: label, edit, search button and description. The
    // controls are returned through the reference parameters so the members can be set in one
    // call. The texts sit 3 pixels lower than the edit to line up with what is typed in it.
    auto linha = [this](TLabel*& rotulo, const char* texto, TDBEdit*& edit, const char* nome, const char* campo, TSpeedButton*& botao,
                        const char* nomeBotao, TDBText*& descricao, const char* nomeTexto, const char* campoTexto, int y) {
        rotulo = Make<TLabel>(this, GroupBox1, QStringLiteral("Label_") + QString::fromLatin1(nome), {8, y + 3, 0, 0});
        rotulo->SetCaption(QString::fromUtf8(texto));
        edit = Campo<TDBEdit>(this, GroupBox1, nome, DS_Linha, campo, {100, y, 90, 21});
        botao = Lupa(this, GroupBox1, nomeBotao, 192, y - 1);
        descricao = Campo<TDBText>(this, GroupBox1, nomeTexto, DS_Linha, campoTexto, {220, y + 3, 320, 17});
    };
    linha(LabelEmpenho, "Conta Contábil", DBEdit2, "DBEdit2", "CODIGO_EMPENHO", b_empenho, "b_empenho", DBText2, "DBText2",
          "DESCRICAO_EMPENHO", 20);
    linha(LabelBem, "Bem", DBEdit4, "DBEdit4", "CODIGO_BEM", b_equipamento, "b_equipamento", DBText4, "DBText4", "DESCRICAO_BEM", 48);
    linha(LabelObjeto, "Objeto Custo", DBEdit1, "DBEdit1", "CODIGO_OBJETO_CUSTO", b_objeto_custo, "b_objeto_custo", DBText1, "DBText1",
          "DESCRICAO_OBJETO_CUSTO", 76);
    gpbFrotas = Make<TGroupBox>(this, this, QStringLiteral("gpbFrotas"), {4, 204, 552, 70});
    gpbFrotas->SetCaption(QStringLiteral("Frotas"));
    Rotulo(this, gpbFrotas, "Label7", "Quantidade", 8, 18);
    edtQuantidadeComb = Campo<TDBEdit>(this, gpbFrotas, "edtQuantidadeComb", DS_Linha, "QUANTIDADE_COMBUSTIVEL", {8, 34, 110, 21});
    Rotulo(this, gpbFrotas, "Label8", "KM Atual", 140, 18);
    edtKMAtual = Campo<TDBEdit>(this, gpbFrotas, "edtKMAtual", DS_Linha, "KM_ATUAL", {140, 34, 110, 21});
    // Starts at the same position as gpOrdemServicoFrotas below. The two can overlap because
    // FormShow hides both and then shows at most one.
    grpManutencaoIndustrial = Make<TGroupBox>(this, this, QStringLiteral("grpManutencaoIndustrial"), {4, 276, 552, 70});
    grpManutencaoIndustrial->SetCaption(QStringLiteral("Manutenção Industrial"));
    Rotulo(this, grpManutencaoIndustrial, "Label9", "Ordem Serviço", 8, 18);
    DBEditNROS = Campo<TDBEdit>(this, grpManutencaoIndustrial, "DBEditNROS", DS_Linha, "NUM_OS_MANUTENCAO_INDUSTRIAL", {8, 34, 90, 21});
    // In spite of its name, this button belongs to the industrial maintenance group and opens the
    // search for industrial orders. The fleet search is on b_OrdemServicoFrotas.
    b_pesquisaOrdemServicoFrotas = Lupa(this, grpManutencaoIndustrial, "b_pesquisaOrdemServicoFrotas", 100, 33);
    Rotulo(this, grpManutencaoIndustrial, "Label10", "Quantidade", 130, 18);
    DBEditQTOS = Campo<TDBEdit>(this, grpManutencaoIndustrial, "DBEditQTOS", DS_Linha, "QUANTIDADE_OS_MANUTENCAO", {130, 34, 90, 21});
    DBTextOSIndustrial = Campo<TDBText>(this, grpManutencaoIndustrial, "DBTextOSIndustrial", DS_Linha, "DESC_ORDEM_SERVICO", {230, 37, 310, 17});
    gpOrdemServicoFrotas = Make<TGroupBox>(this, this, QStringLiteral("gpOrdemServicoFrotas"), {4, 276, 552, 70});
    gpOrdemServicoFrotas->SetCaption(QStringLiteral("Ordem de Serviço Frotas"));
    Rotulo(this, gpOrdemServicoFrotas, "Label11", "Ordem Serviço", 8, 18);
    DBEdit6 = Campo<TDBEdit>(this, gpOrdemServicoFrotas, "DBEdit6", DS_Linha, "NUM_OS_FROTAS", {8, 34, 90, 21});
    b_OrdemServicoFrotas = Lupa(this, gpOrdemServicoFrotas, "b_OrdemServicoFrotas", 100, 33);
    Rotulo(this, gpOrdemServicoFrotas, "Label12", "Quantidade", 130, 18);
    // Bound to the same quantity field as DBEditQTOS, and the text below shares DESC_ORDEM_SERVICO
    // with the industrial group. A row therefore holds one order quantity and one order
    // description, whichever group is in use.
    DBEdit5 = Campo<TDBEdit>(this, gpOrdemServicoFrotas, "DBEdit5", DS_Linha, "QUANTIDADE_OS_MANUTENCAO", {130, 34, 90, 21});
    DBTextOSFrotas = Campo<TDBText>(this, gpOrdemServicoFrotas, "DBTextOSFrotas", DS_Linha, "DESC_ORDEM_SERVICO", {230, 37, 310, 17});

    // These three have fixed text and are kept for the life of the form. Queries whose text
    // depends on the mode or the row are built anew in each handler with Sql.
    Q_INFORMAR_EQUIPAMENTO = Consulta(this, "Q_INFORMAR_EQUIPAMENTO", kInformarEquipamento);
    Q_ObjCusto = Consulta(this, "Q_ObjCusto", kObjCusto);
    Q_ContaContabil = Consulta(this, "Q_ContaContabil", kContaContabil);

    using D = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
    // This handler calls the inherited FormShow itself, at the point where the row is attached and
    // the configuration is loaded.
    OnShow = Method(this, &D::FormShow);
    B_Novo->OnClick = Method(this, &D::B_NovoClick);
    b_empenho->OnClick = Method(this, &D::b_empenhoClick);
    DBEdit2->OnExit = Method(this, &D::DBEdit2Exit);
    b_objeto_custo->OnClick = Method(this, &D::b_objeto_custoClick);
    DBEdit1->OnExit = Method(this, &D::DBEdit1Exit);
    b_equipamento->OnClick = Method(this, &D::b_equipamentoClick);
    DBEdit4->OnExit = Method(this, &D::DBEdit4Exit);
    b_pesquisaOrdemServicoFrotas->OnClick = Method(this, &D::b_pesquisaOrdemServicoFrotasClick);
    DBEditNROS->OnExit = Method(this, &D::DBEditNROSExit);
    b_OrdemServicoFrotas->OnClick = Method(this, &D::b_OrdemServicoFrotasClick);
    DBEdit6->OnExit = Method(this, &D::DBEdit6Exit);
    // These five edits hold amounts with no code to look up, so they share one handler that just
    // refreshes the totals.
    for (TDBEdit* e : {DBEdit3, edtQuantidadeComb, edtKMAtual, DBEditQTOS, DBEdit5}) e->OnExit = Method(this, &D::DBEdit3Exit);
    DBEdit2->OnKeyDown = Method(this, &D::DBEdit2KeyDown);
    DBEdit4->OnKeyDown = Method(this, &D::DBEdit4KeyDown);
    DBEdit1->OnKeyDown = Method(this, &D::DBEdit1KeyDown);
    DBEditNROS->OnKeyDown = Method(this, &D::DBEditNROSKeyDown);
    DBEdit6->OnKeyDown = Method(this, &D::DBEdit6KeyDown);
}

// Reopens the editor's totals query so the distributed and remaining amounts are read from the
// database again, since an open query keeps its old result. Without an editor, or without its
// query, the labels stay on what they showed before.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores() {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = Editor();
    if (!e || !e->Q_Total_Custo) return;
    e->Q_Total_Custo->Close();
    e->Q_Total_Custo->Open();
    DS_Totais->SetDataSet(e->Q_Total_Custo);
}

// Prepares the form for the row about to be edited. The order matters: the configuration value
// must be loaded before any account check, the note's category must be read before the layout is
// computed, and that query is closed once the service-order step has finished with it. Running it
// again for another row is fine, since visibility, positions and colours are set afresh.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(TObject* Sender) {
    TF_Nota_Entrada_Detalhe_Item_Novo* ed = Editor();
    // Attached before anything below reads or writes the row through the bound controls.
    DS_Linha->SetDataSet(MainTable);
    TDataSet* l = MainTable;
    // 1
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // 2
    FirstTabField = DBEdit3;
    // The inherited part runs after the row is attached and the first tab field is chosen, and
    // before the totals and the layout are worked out.
    TF_DetailGrid2::FormShow(Sender);
    Atualiza_Valores();
    // 3
    Q_INFORMAR_EQUIPAMENTO->Close();
    Q_INFORMAR_EQUIPAMENTO->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetAsFloat(ed ? ed->Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat() : ChaveNota());
    Q_INFORMAR_EQUIPAMENTO->Open();
    // A note without a category row counts as not asking for an asset.
    const bool equipamento = !Q_INFORMAR_EQUIPAMENTO->IsEmpty() && N(Q_INFORMAR_EQUIPAMENTO, "INFORMAR_EQUIPAMENTO") == 1;
    // 4
    for (TControl* c : {static_cast<TControl*>(LabelBem), static_cast<TControl*>(DBEdit4), static_cast<TControl*>(b_equipamento),
                        static_cast<TControl*>(DBText4)})
        c->SetVisible(equipamento);
    // Without the asset row, the cost-object row moves up into its place, from 76 to 48, and the
    // box shrinks from 110 to 80 so that no gap remains.
    const int yObjeto = equipamento ? 76 : 48;
    LabelObjeto->SetTop(yObjeto + 3);
    DBEdit1->SetTop(yObjeto);
    b_objeto_custo->SetTop(yObjeto - 1);
    DBText1->SetTop(yObjeto + 3);
    // The edit follows the account directly when the asset is hidden, and comes one place later
    // when it is shown.
    DBEdit1->SetTabOrder(equipamento ? 2 : 1);
    GroupBox1->SetHeight(equipamento ? 110 : 80);
    // 5
    if (l->State() == dsEdit && plano_contas_unificado == 1) verifica_conta_contabil(l->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
    // 6
    const bool frotas = ed && ed->MaterialFamiliaCombustivel() && equipamento;
    // The fuel and odometer fields need both a fuel material and a note that asks for the asset,
    // so this group is never shown without the asset row.
    gpbFrotas->SetVisible(frotas);
    // Placed just below the destination box. When the group is visible the box is 110 high, which
    // gives 92 + 110 + 2 = 204.
    gpbFrotas->SetTop(GroupBox1->Top() + GroupBox1->Height() + 2);
    int altura = frotas ? 352 : 276;
    // 7
    for (TSpeedButton* b : {b_empenho, b_equipamento, b_objeto_custo}) b->SetEnabled(true);
    // Restores the normal look, because step 10 may have disabled and recoloured these edits the
    // last time the form was shown.
    for (TDBEdit* e : {DBEdit3, DBEdit2, DBEdit4, DBEdit1, edtQuantidadeComb, edtKMAtual}) {
        e->SetEnabled(true);
        e->SetColor(clWindow);
        e->Font()->SetColor(clBlack);
        e->Font()->SetStyle(TFontStyles());
    }
    // 8
    grpManutencaoIndustrial->SetVisible(false);
    gpOrdemServicoFrotas->SetVisible(false);
    // An order group appears only if the category demands one. A demand with a type other than "M"
    // or "F" shows neither group.
    if (!Q_INFORMAR_EQUIPAMENTO->IsEmpty() && N(Q_INFORMAR_EQUIPAMENTO, "EXIGE_OS_MNT_APLICACAO_DIRETA") == 1) {
        const QString tipo = Q_INFORMAR_EQUIPAMENTO->FieldByName(QStringLiteral("TIPO_OS_APLICACAO_DIRETA"))->AsString();
        TGroupBox* g = tipo == QLatin1String("M") ? grpManutencaoIndustrial : tipo == QLatin1String("F") ? gpOrdemServicoFrotas : nullptr;
        if (g) {
            g->SetVisible(true);
            // Goes below the lowest visible box. With the fleet group that is 204 + 70 + 2 = 276,
            // and with neither asset nor fleet group it is 92 + 80 + 2 = 174.
            g->SetTop((frotas ? gpbFrotas->Top() + gpbFrotas->Height() : GroupBox1->Top() + GroupBox1->Height()) + 2);
            altura += g->Height();
        }
        // A new row gets a suggested order if the editor's query finds one for this note. Rows
        // being edited are left alone so that a stored order is not replaced.
        if (tipo == QLatin1String("M") && l->State() == dsInsert && ed) {
            TQuery* v = ed->Q_VerificaOrdemServicoIndustrial;
            v->Close();
            v->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
            v->ParamByName(QStringLiteral("sequencial_ordem_servico")).SetAsFloat(0);
            v->Open();
            if (!v->IsEmpty()) {
                // The suggestion assigns the item's whole converted quantity to the order, and the
                // user can still change it.
                l->FieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO"))->SetAsFloat(N(Item(), "QUANTIDADE_CONVERSAO"));
                l->FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL"))->SetValue(v->FieldByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"))->Value());
                // Setting a field from code does not fire the edit's exit event, so the handler is
                // called directly to fill in the description.
                DBEditNROSExit(DBEditNROS);
            }
        }
    }
    SetClientHeight(altura);
    // 9
    Q_INFORMAR_EQUIPAMENTO->Close();
    // 10
    if (ed && ed->Q_Viagem_Despesa->Active() && !ed->Q_Viagem_Despesa->IsEmpty()) {
        // A row tied to a travel expense can be viewed but not changed here. This comes after step
        // 7, which would otherwise enable everything again. Disabled edits also fail CanFocus, so
        // DBEdit2Exit and DBEdit4Exit return at once and do not check or rewrite the locked row.
        for (TSpeedButton* b : {b_empenho, b_equipamento, b_objeto_custo}) b->SetEnabled(false);
        for (TDBEdit* e : {DBEdit3, DBEdit2, DBEdit4, DBEdit1, edtQuantidadeComb, edtKMAtual}) {
            e->SetEnabled(false);
            e->SetColor(clMenu);
            e->Font()->SetColor(clNavy);
            // The two fleet edits take the locked colours but keep the normal font weight.
            if (e != edtQuantidadeComb && e != edtKMAtual) e->Font()->SetStyle(TFontStyles() << fsBold);
        }
    }
    // 11
    DBEdit3Exit(DBEdit3);
}

// Looks up the account's cost-object rule and applies it to the row and to the cost-object
// controls. It leaves Q_ContaContabil open on purpose, because SqlObjetos reads the object count
// and the account key from it. It also writes to MainTable, so a row that was just being browsed
// is put into edit mode.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(const Variant& codigoEmpenho) {
    TDataSet* l = MainTable;
    // 1
    Q_ContaContabil->Close();
    // A cleared parameter compares as SQL NULL and matches no account, so a row without an account
    // ends up in the last branch, with its cost object emptied and locked.
    if (VarIsNull(codigoEmpenho) || !codigoEmpenho.isValid()) Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPENHO")).Clear();
    else Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(codigoEmpenho.toDouble());
    Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Empresa());
    Q_ContaContabil->Open();
    // 2
    if (l->State() != dsEdit && l->State() != dsInsert) l->Edit();
    // An account that is not found is treated like one without a cost centre.
    const int centro = Q_ContaContabil->IsEmpty() ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("possui_centro_custo"))->AsInteger();
    const int objetos = Q_ContaContabil->IsEmpty() ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger();
    // With a cost centre and exactly 1 object there is nothing to choose, so the object is filled
    // in and locked. With a cost centre and 3 objects the user chooses, and SqlObjetos limits the
    // list to those 3. With a cost centre and 0 objects the user chooses without that limit.
    if (centro == 1 && objetos == 1) {
        // 3
        l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("codigo_objeto_custo"))->Value());
        l->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("descricao"))->Value());
        b_objeto_custo->SetEnabled(false);
        // The read-only flag also carries the result to other handlers: DBEdit4Exit will not
        // replace a locked cost object, and DBEdit1Exit sends the focus elsewhere.
        DBEdit1->SetReadOnly(true);
    } else if (centro != 0) {
        // 4
        b_objeto_custo->SetEnabled(true);
        DBEdit1->SetReadOnly(false);
    } else {
        // 5
        l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Clear();
        l->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->Clear();
        b_objeto_custo->SetEnabled(false);
        DBEdit1->SetReadOnly(true);
    }
}

// Picks the rule set for valid accounts. The editor's application checkbox wins over the
// configuration: checked gives 'A' even with a unified chart of accounts. Otherwise any nonzero
// setting gives 'B' and zero gives 'C', and without an editor 'A' cannot occur.
char TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Modo() const {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = Editor();
    if (e && e->cbTipoAplicacao->Checked()) return 'A';
    return plano_contas_unificado != 0 ? 'B' : 'C';
}

// Builds the account query for both uses. With pesquisa true it lists the accounts to choose from,
// and with false it adds a condition on :CODIGO_EMPENHO, which the caller must bind before
// opening. Description comes first and code second in each mode, which the search relies on when
// it asks for column 2.
QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::SqlContas(bool pesquisa) const {
    const QString empresa = Num(Empresa());
    const QString material = Num(N(Item(), "CODIGO_MATERIAL"));
    const QString filtroCodigo = pesquisa ? QString() : QStringLiteral(" AND E.CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS numeric)");
    switch (Modo()) {
    // Accounts allowed for the item's material group, as a union of three cases over one shared
    // base: the group names its own account, the group names none but has a list of allowed
    // accounts, or the group permits all accounts. The filters are part of the base, so they apply
    // to all three cases, and UNION drops accounts found twice.
    case 'A': {
        const QString tipo = pesquisa ? QStringLiteral(" AND EXISTS (SELECT 1 FROM KALDO_GER.GRUPO_EMPENHO GE"
                                                       " WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I'))")
                                      : QString();
        const QString base = QStringLiteral("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\" FROM KALDO_GER.EMPENHO E,"
                                            " KALDO_MAT.MATERIAL M, KALDO_MAT.GRUPO G"
                                            " WHERE E.ATIVO = 1 AND M.CODIGO_MATERIAL = %1 AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
                                            " AND G.CODIGO_GRUPO = M.CODIGO_GRUPO")
                                 .arg(material) +
                             tipo + filtroCodigo + FiltroReferenciadaDistribuicao(QStringLiteral("E.CODIGO_CONTA_CONTABIL"), pesquisa);
        return base + QStringLiteral(" AND G.CODIGO_EMPENHO IS NOT NULL AND G.CODIGO_EMPENHO = E.CODIGO_EMPENHO"
                                     " AND COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 UNION ") +
               base + QStringLiteral(" AND G.CODIGO_EMPENHO IS NULL AND COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0"
                                     " AND E.CODIGO_EMPENHO IN (SELECT GO.CODIGO_EMPENHO FROM KALDO_MAT.GRUPO_OBJETO_EMPENHO GO"
                                     " WHERE GO.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = M.CODIGO_GRUPO) UNION ") +
               base + QStringLiteral(" AND G.PERMITE_TODAS_CONTAS_CONSUMO = 1");
    }
    // Accounts of the chart that belong to the note's company or to a company it is a branch of.
    // They must be active, marked as financial, of group type D or I, and without child accounts,
    // so a summarizing account is not offered.
    case 'B':
        return QStringLiteral("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\" FROM KALDO_GER.EMPENHO E"
                              " JOIN KALDO_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                              " JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(E.CODIGO_EMPENHO AS varchar)"
                              " AND CC.CODIGO_GRUPO_EMPENHO = GE.CODIGO_GRUPO_EMPENHO"
                              " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND GE.TIPO IN ('D', 'I')"
                              " AND (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI"
                              " WHERE FI.CODIGO_EMPRESA_FILIAL = %1))"
                              " AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
                   .arg(empresa) +
               filtroCodigo + FiltroReferenciadaDistribuicao(QStringLiteral("CC.CODIGO_CONTA_CONTABIL"), pesquisa);
    // Reaches the accounts through the cost objects linked to the user, so an account with no link
    // in the note's company is not found. DISTINCT is needed because several of the user's cost
    // objects can lead to the same account.
    default:
        // The user's cost objects: the session's login, never a typed name.
        return QStringLiteral("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\" FROM KALDO_GER.EMPENHO E"
                              " JOIN KALDO_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                              " JOIN KALDO_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = %1"
                              " JOIN KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                              " JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO"
                              " AND upper(F.USERNAME) = upper(session_user)"
                              " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND GE.TIPO IN ('D', 'I')")
                   .arg(empresa) +
               filtroCodigo;
    }
}

// Writes the chosen account to the row and runs the exit check by hand, which fills the
// description and, under the unified chart, applies the cost-object rule.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick(TObject*) {
    const Variant v = Pesquisa(SqlContas(true), 2, 1);
    if (!Escolhido(v)) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetValue(v);
    DBEdit2Exit(DBEdit2);
}

// Checks the account in the row, typed or picked, against the rules of the current mode and copies
// its description. An empty account is accepted silently, as leaving the field blank is not an
// error at this point.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit(TObject*) {
    TDataSet* l = MainTable;
    TField* empenho = l->FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    // An edit that cannot take the focus, for example one locked by a travel expense, is not
    // checked.
    if (!DBEdit2->CanFocus() || empenho->AsString().isEmpty()) return;
    // 1
    if (plano_contas_unificado == 1) verifica_conta_contabil(empenho->Value());
    // 2
    auto q = Sql(SqlContas(false));
    // The query was built with pesquisa false, so it contains this parameter and returns rows only
    // if this one account is allowed.
    q->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(empenho->AsFloat());
    q->Open();
    // 3
    if (q->IsEmpty()) {
        // The wording depends on the mode because each one has different reasons for rejecting an
        // account. The focus goes back to the edit and the description is left untouched.
        const char m = Modo();
        Recusa(m == 'A'   ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila "
                                           "deste material! Verifique o cadastro de Conta Contábil!")
               : m == 'B' ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível "
                                           "para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                          : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
                                           "não ser um empenho financeiro! Verifique no cadastro de empenho!"),
               mtWarning, DBEdit2);
    }
    // 4
    l->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))->SetValue(q->FieldByName(QStringLiteral("Descrição"))->Value());
}

// Active cost objects linked to the logged-in user, narrowed further by the chart configuration.
// The text must end inside its WHERE clause, because DBEdit1Exit appends another condition. An
// ORDER BY added here would break that query.
QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::SqlObjetos() const {
    QString sql = QStringLiteral("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM KALDO_GER.OBJETO_CUSTO O"
                                 " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO IN (SELECT OF.CODIGO_OBJETO_CUSTO"
                                 " FROM KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OF JOIN KALDO_RH.FUNCIONARIO F"
                                 " ON F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO WHERE upper(F.USERNAME) = upper(session_user))");
    // Without the unified chart, the object must also be linked to the row's account in the note's
    // company. The account is read when the text is built, so the text must be built again after
    // the account changes.
    if (plano_contas_unificado == 0) {
        sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM KALDO_GER.EMPENHO_CONTA EC"
                              " WHERE EC.CODIGO_EMPENHO = %1 AND EC.CODIGO_EMPRESA = %2)")
                   .arg(Num(MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat()), Num(Empresa()));
    } else if (plano_contas_unificado == 1 && Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
               Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger() > 1) {
        // Needs the account result that verifica_conta_contabil left open. The narrowing starts at
        // two objects: with one the field is already filled and locked, and with none there is no
        // list to narrow by.
        sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                              " WHERE CO.CODIGO_CONTA_CONTABIL = %1)")
                   .arg(Num(Q_ContaContabil->FieldByName(QStringLiteral("codigo_conta_contabil"))->AsFloat()));
    }
    return sql;
}

// Refreshes the account rule first, so that the list from SqlObjetos matches the account now in
// the row rather than one checked earlier.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick(TObject*) {
    if (plano_contas_unificado == 1) verifica_conta_contabil(MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
    const Variant v = Pesquisa(SqlObjetos(), 2, 1);
    if (!Escolhido(v)) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(v);
    DBEdit1Exit(DBEdit1);
}

// Checks the cost object against the same list the search offers and copies its description. Under
// the unified chart the account rule runs first and may fill, keep or clear the object.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit(TObject*) {
    TDataSet* l = MainTable;
    // This is the field itself, not a copy of its value, so the test and the query below see
    // whatever verifica_conta_contabil has just written.
    TField* objeto = l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    if (plano_contas_unificado == 1) verifica_conta_contabil(l->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
    if (!DBEdit1->CanFocus() || objeto->AsString().isEmpty()) return;
    auto q = Sql(SqlObjetos() + QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = CAST(:CODIGO AS numeric)"));
    q->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(objeto->AsFloat());
    q->Open();
    // When the cost object is locked the user cannot correct it there, so the focus goes to the
    // asset edit instead.
    if (q->IsEmpty())
        Recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"), mtWarning,
               DBEdit1->ReadOnly() ? DBEdit4 : DBEdit1);
    l->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->SetValue(q->FieldByName(QStringLiteral("Descrição"))->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick(TObject*) {
    // As the search was written: no company filter here, the check has one.
    const QString sql = QStringLiteral(
        "SELECT X.* FROM (SELECT SUBSTR(B.DESCRICAO, 1, 40) \"Descrição\", B.CODIGO_BEM \"Código\", EQ.NUMERO_PLACA \"Placa\""
        " FROM KALDO_FIS.BEM B JOIN KALDO_FRO.EQUIPAMENTO EQ ON EQ.ID_BEM = B.ID_BEM WHERE EQ.ATIVO_INATIVO = 'A'"
        " UNION ALL SELECT SUBSTR(B.DESCRICAO, 1, 40), B.CODIGO_BEM, '' FROM KALDO_FIS.BEM B"
        " JOIN KALDO_MAN.OBJETO_INDUSTRIA OI ON OI.ID_BEM = B.ID_BEM) X ORDER BY 1");
    // The wrapping SELECT lets one ORDER BY sort fleet equipment and industrial objects together.
    // Column 2 is the asset code, and DBEdit4Exit then applies the company check to it.
    const Variant v = Pesquisa(sql, 2, 1);
    if (!Escolhido(v)) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_BEM"))->SetValue(v);
    DBEdit4Exit(DBEdit4);
}

// Validates the asset within the note's company group, stores its description and id, and takes
// over the asset's cost object. A null code means no asset and changes nothing.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit(TObject*) {
    TDataSet* l = MainTable;
    TField* bem = l->FieldByName(QStringLiteral("CODIGO_BEM"));
    if (!DBEdit4->CanFocus() || bem->IsNull()) return;
    // Reset before the lookup, so a refused asset does not leave the id of the previous one
    // behind.
    idBem_ = 0;
    if (bem->AsFloat() != 0) {
        // The asset query is placed inside the company-group query as its inner table, so both
        // kinds of asset pass the same company test. Each named parameter occurs several times in
        // the text and is bound once.
        auto q = Sql(QString::fromUtf8(kGrupoEmpresa).arg(QString::fromUtf8(kBensEmpresa)));
        q->ParamByName(QStringLiteral("CODIGO_BEM")).SetAsFloat(bem->AsFloat());
        q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(Empresa());
        q->Open();
        if (q->IsEmpty()) Recusa(QStringLiteral("ATENÇÃO: O Bem não foi localizado !"), mtError, DBEdit4);
        // This can reject fleet equipment only, since the industrial half of the query returns the
        // constant 'A'.
        if (q->FieldByName(QStringLiteral("ATIVO_INATIVO"))->AsString() != QLatin1String("A"))
            Recusa(QStringLiteral("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"), mtError, DBEdit4);
        l->FieldByName(QStringLiteral("DESCRICAO_BEM"))->SetValue(q->FieldByName(QStringLiteral("DESCRICAO"))->Value());
        idBem_ = q->FieldByName(QStringLiteral("ID_BEM"))->AsFloat();
    }
    // A cost object fixed by the account takes priority over the asset's own, so the lookup is
    // skipped when the edit is locked.
    if (DBEdit1->ReadOnly()) return;
    Q_ObjCusto->Close();
    Q_ObjCusto->ParamByName(QStringLiteral("ID_BEM")).SetAsFloat(idBem_);
    Q_ObjCusto->Open();
    const double objeto = Q_ObjCusto->IsEmpty() ? 0 : Q_ObjCusto->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat();
    l->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetAsFloat(objeto);
    // The asset's cost object goes through the same check as a typed one. If the user is not
    // allowed to use it, the refusal happens there, with the asset description already written to
    // the row.
    DBEdit1Exit(DBEdit1);
}

// Searches open industrial maintenance orders, newest first, despite the fleet wording in the
// name.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick(TObject*) {
    const QString sql = QStringLiteral(
        "SELECT OS.SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", OS.DESCRICAO_ORDEM_SERVICO \"Descrição\", OS.DATA_ABERTURA \"Data Abertura\""
        " FROM KALDO_MAN.ORDEM_SERVICO OS LEFT JOIN KALDO_MAN.OBJETO_INDUSTRIA OI ON OI.SEQUENCIAL_OBJETO_INDUSTRIA = OS.SEQUENCIAL_OBJETO_INDUSTRIA"
        " WHERE OS.DATA_ENCERRAMENTO IS NULL ORDER BY OS.DATA_ABERTURA DESC");
    const Variant v = Pesquisa(sql, 1, 1);
    // Runs before the choice is tested, so the focus returns to the order field after a cancelled
    // search as well.
    Foca(DBEditNROS);
    if (!Escolhido(v)) return;
    MainTable->FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL"))->SetValue(v);
    DBEditNROSExit(DBEditNROS);
}

// Replaces the order's description, or clears both number and description if the order does not
// exist. It shows no message and does not abort, so FormShow can call it while the form is
// opening.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit(TObject*) {
    TDataSet* l = MainTable;
    TField* os = l->FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL"));
    auto q = Sql(QString::fromUtf8(kOSIndustrial));
    // The value bound for a null order has no effect on the outcome, because the test below
    // rejects a null order whatever the query returns.
    q->ParamByName(QStringLiteral("OS")).SetAsFloat(os->IsNull() ? -1 : os->AsFloat());
    q->Open();
    if (os->IsNull() || q->IsEmpty()) {
        l->FieldByName(QStringLiteral("DESC_ORDEM_SERVICO"))->Clear();
        os->Clear();
        return;
    }
    l->FieldByName(QStringLiteral("DESC_ORDEM_SERVICO"))->SetValue(q->FieldByName(QStringLiteral("DESCRICAO_ORDEM_SERVICO"))->Value());
}

// Lists the open fleet orders of the row's asset, so the asset has to be filled in first. The
// refusal moves no focus.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick(TObject*) {
    TField* bem = MainTable->FieldByName(QStringLiteral("CODIGO_BEM"));
    if (bem->AsString().isEmpty()) Recusa(QStringLiteral("É Necessário Infromar o Bem!"), mtWarning, nullptr);
    const QString sql = QStringLiteral(
        "SELECT OS.SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", OS.DATA_ABERTURA \"Data Abertura\" FROM KALDO_FRO.ORDEM_SERVICO OS"
        " JOIN KALDO_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = OS.CODIGO_EQUIPAMENTO JOIN KALDO_FIS.BEM B ON B.ID_BEM = EQ.ID_BEM"
        " WHERE OS.DATA_ENCERRAMENTO IS NULL AND B.CODIGO_BEM = %1 ORDER BY OS.DATA_ABERTURA DESC")
                            .arg(Num(bem->AsFloat()));
    const Variant v = Pesquisa(sql, 1, 1);
    // As in the industrial search, the focus goes back to the order edit whether or not something
    // was chosen.
    Foca(DBEdit6);
    if (!Escolhido(v)) return;
    MainTable->FieldByName(QStringLiteral("NUM_OS_FROTAS"))->SetValue(v);
    DBEdit6Exit(DBEdit6);
}

// Accepts a fleet order only if it is open and belongs to the row's asset. An empty or zero number
// returns early, before the asset is required, so the order can be left blank on a row without an
// asset.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit(TObject*) {
    TDataSet* l = MainTable;
    TField* os = l->FieldByName(QStringLiteral("NUM_OS_FROTAS"));
    if (os->AsFloat() == 0) return;
    TField* bem = l->FieldByName(QStringLiteral("CODIGO_BEM"));
    if (bem->AsString().isEmpty()) Recusa(QStringLiteral("É Necessário Infromar o Bem!"), mtWarning, nullptr);
    auto q = Sql(QString::fromUtf8(kOSFrotas));
    q->ParamByName(QStringLiteral("CODIGO_BEM")).SetAsFloat(bem->AsFloat());
    q->ParamByName(QStringLiteral("OS")).SetAsFloat(os->AsFloat());
    q->Open();
    if (q->IsEmpty()) {
        // Written out instead of calling Recusa, which does not return: the rejected number has to
        // be cleared between the message and the Abort.
        MessageDlg(QStringLiteral("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."), mtWarning, TMsgDlgButtons() << mbOK);
        os->Clear();
        Abort();
    }
    // The fleet query supplies no description, so the order's opening date, as DD/MM/YYYY text, is
    // shown in that place.
    l->FieldByName(QStringLiteral("DESC_ORDEM_SERVICO"))->SetValue(q->FieldByName(QStringLiteral("DATA_ABERTURA"))->Value());
}

// Shared by the value, quantity and odometer edits and called at the end of FormShow. It tests
// DBEdit3 whichever edit was left, so the totals are not read again while the value is locked.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit3Exit(TObject*) {
    if (DBEdit3->CanFocus()) Atualiza_Valores();
}

// Refuses a new line once the item is fully distributed, and otherwise hands over to the inherited
// handler. With 1000 distributed and 0 remaining the line is refused. With 0 distributed and 0
// remaining, as for an item without value, it is allowed, which is why both amounts are tested.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(TObject* Sender) {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = Editor();
    if (e && e->Q_Total_Custo->Active() && !e->Q_Total_Custo->IsEmpty() && N(e->Q_Total_Custo, "A_DISTRIBUIR") == 0 &&
        N(e->Q_Total_Custo, "VALOR_DISTRIBUIDO") > 0)
        Recusa(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"), mtWarning, nullptr);
    TF_DetailGrid2::B_NovoClick(Sender);
}

// F3 acts as a click on the search button of the field, so keyboard and mouse take the same path.
// The key handlers below follow the same pattern.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_empenho->Click();
}
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_equipamento->Click();
}
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    // The extra test keeps F3 from opening the search while the account rule has the cost object
    // locked.
    if (Key == VK_F3 && b_objeto_custo->Enabled()) b_objeto_custo->Click();
}
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_pesquisaOrdemServicoFrotas->Click();
}
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_OrdemServicoFrotas->Click();
}

} // namespace kaldo
