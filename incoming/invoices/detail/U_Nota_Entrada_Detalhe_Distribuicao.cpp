// The cost distribution of an incoming note: the group " Distribuição
// Financeira " of the financial tab, its lines (typed in the line dialog or
// copied from an apportionment table), the distributed and pending values,
// the checks before a line is stored, and the title buttons that wait until
// nothing remains to distribute.
#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The key comes in as a parameter because Q_DistribuicaoCustoAfterInsert has already drawn it from
// the sequence. The description fields of the grid are not written; the table keeps codes only.
constexpr const char* kInsereCusto = R"(INSERT INTO KALDO_MAT.NOTA_ENTRADA_CUSTO /*PRG #1754*/
  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)
VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM))";
// ORIGEM and the note's key are left out, so a modified line keeps its origin and its note. The
// OLD_ prefix binds the value the key had when the row was read.
constexpr const char* kAlteraCusto = R"(UPDATE KALDO_MAT.NOTA_ENTRADA_CUSTO /*PRG #1754*/
   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR
 WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO)";
constexpr const char* kExcluiCusto = "DELETE FROM KALDO_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO";

// The note's lines of a commitment that an item's cost object of the note uses too.
constexpr const char* kValidaAlteracao = R"(SELECT /*PRG #1754*/ NC.ID_NOTA_ENTRADA_CUSTO
  FROM KALDO_MAT.NOTA_ENTRADA_CUSTO NC
 WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NC.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND EXISTS (SELECT 1 FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
                WHERE O.SEQUENCIAL_NOTA_ENTRADA = NC.SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_EMPENHO = NC.CODIGO_EMPENHO))";

// One row for each employee with the login name. The first column governs both modifying and
// deleting lines, the second the lines of notes with approved titles.
constexpr const char* kDireitos = "SELECT /*PRG #1754*/ F.PERMITE_EXCLUIR_DISTRIB_FIN, F.ALTERAR_DISTRIBUICAO FROM KALDO_RH.FUNCIONARIO F"
                                  " WHERE F.USERNAME = :USUARIO";

constexpr const char* kTabelaRateio = "SELECT kaldo_ger_pkg_tabela_rateio_item.incluir_nota_entrada_custo(:p_id_tabela_rateio, :p_sequencial_nota_entrada)";

constexpr const char* kPesquisaTabela = R"(SELECT id_tabela_rateio "Tabela", descricao "Descrição" FROM KALDO_GER.TABELA_RATEIO)";

// Check 1, not unified: the pair of the company, the cost object granted to the user.
constexpr const char* kEmpenhoConta = R"(SELECT /*PRG #1754*/ 1
  FROM KALDO_GER.EMPENHO_CONTA EC
  JOIN KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
  JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO
 WHERE EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.USERNAME = :USUARIO)";

// Check 1, unified: the cost object granted and active, the commitment the
// number of a last-level account of the company or its head office.
constexpr const char* kObjetoConta = R"(SELECT /*PRG #1754*/ 1
  FROM KALDO_GER.OBJETO_CUSTO O
  JOIN KALDO_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
  JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO
  JOIN KALDO_GER.EMPENHO E ON E.CODIGO_EMPENHO = :CODIGO_EMPENHO
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(E.CODIGO_EMPENHO AS varchar)
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1 AND F.USERNAME = :USUARIO
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
   /*FILTRO*/)";

// The LEFT JOIN still returns a row for a commitment without a group. Its TIPO is then null and
// reads as an empty text, which the check refuses like a wrong type.
constexpr const char* kGrupoEmpenho = R"(SELECT /*PRG #1754*/ G.TIPO FROM KALDO_GER.EMPENHO E
  LEFT JOIN KALDO_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO)";

// The number may exist both in the company and in its head office. The order with LIMIT 1 then
// always takes the lowest key, so the same number gives the same account on each run.
constexpr const char* kConta = R"(SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL,
       KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) FILHOS
  FROM KALDO_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = :CONTA
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
 ORDER BY CC.CODIGO_CONTA_CONTABIL
 LIMIT 1)";

// A cost object linked to the account but no longer active returns no row, so it counts as not
// permitted.
constexpr const char* kObjetoDaConta = R"(SELECT /*PRG #1754*/ 1
  FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
  JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
 WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1)";

// Check 5: an active financial commitment, the number of a last-level account.
constexpr const char* kEmpenhoFinanceiro = R"(SELECT /*PRG #1754*/ 1
  FROM KALDO_GER.EMPENHO E
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(E.CODIGO_EMPENHO AS varchar)
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
   /*FILTRO*/)";

// A one-use query with chained parameters. The TQuery lives inside the object, so a reference
// returned by Abre holds only as long as the Sql does: code that reads fields keeps a named Sql,
// while a chain ending in Vazio can use a temporary.
struct Sql {
    TQuery q;
    explicit Sql(const QString& texto) {
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(texto);
    }
    explicit Sql(const char* texto) : Sql(QString::fromUtf8(texto)) {}
    // A null or unset value clears the parameter, so it is bound as NULL. An equality with NULL
    // matches no row, which makes Vazio answer true for a check on an empty field.
    Sql& P(const char* nome, const Variant& v) {
        TParam& p = q.ParamByName(QString::fromLatin1(nome));
        if (VarIsNull(v) || !v.isValid()) p.Clear();
        else p.SetValue(v);
        return *this;
    }
    TQuery& Abre() {
        q.Open();
        return q;
    }
    // Runs the query itself, so it is called after the last P and without a separate Abre.
    bool Vazio() { return Abre().IsEmpty(); }
};

// True while the record has changes that may not be posted yet. The handlers use it to decide
// whether the header has to be saved before the lines are touched.
bool Editando(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// Ends the running operation: the message, then the focus on the field at fault, then Abort.
// Callers count on it not returning, since the code after a refusal assumes that the condition was
// met. Called from BeforePost, the exception also stops the post.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo, TWinControl* foco = nullptr) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    if (foco && foco->CanFocus()) {
        // A control can refuse the focus even after CanFocus. That error is swallowed so that the
        // caller still gets the silent EAbort and not a second message.
        try {
            foco->SetFocus();
        } catch (const EInvalidOperation&) {
        }
    }
    Abort();
}

} // namespace

// Completes the group with what the lines need. The two queries, GrCusto, its top panel,
// PopupCusto, b_ExcluiCusto, MenuItem5 and fonte_ are used here without being created, so they
// have to exist before the call.
void TF_Nota_Entrada_Detalhe_Novo::CriaDistribuicaoCusto() {
    // With cached updates a posted line stays in memory until the updates are applied. They are
    // then written through the three statements of the update object below, which is why it is
    // attached to the query.
    Q_DistribuicaoCusto->SetCachedUpdates(true);
    Upd_DistribuicaoCusto = Make<TUpdateSQL>(this, QStringLiteral("Upd_DistribuicaoCusto"));
    Upd_DistribuicaoCusto->InsertSQL().SetText(QString::fromUtf8(kInsereCusto));
    Upd_DistribuicaoCusto->ModifySQL().SetText(QString::fromUtf8(kAlteraCusto));
    Upd_DistribuicaoCusto->DeleteSQL().SetText(QString::fromUtf8(kExcluiCusto));
    Q_DistribuicaoCusto->SetUpdateObject(Upd_DistribuicaoCusto);
    // The events carry the group's behaviour: AfterInsert fills a new line, AfterScroll refreshes
    // totals and the delete button, BeforePost checks the line, and the totals' AfterOpen switches
    // the title buttons.
    Q_DistribuicaoCusto->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterOpen);
    Q_DistribuicaoCusto->AfterInsert = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert);
    Q_DistribuicaoCusto->AfterScroll = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll);
    Q_DistribuicaoCusto->BeforePost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost);
    Q_Total_Custo->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen);
    DS_DistribuicaoCusto = Make<TDataSource>(this, QStringLiteral("DS_DistribuicaoCusto"));
    DS_DistribuicaoCusto->SetDataSet(Q_DistribuicaoCusto);
    DS_Total_Custo = Make<TDataSource>(this, QStringLiteral("DS_Total_Custo"));
    DS_Total_Custo->SetDataSet(Q_Total_Custo);
    Q_validaAlteracaoDistribuicao = ConsultaNomeada(this, "Q_validaAlteracaoDistribuicao", kValidaAlteracao);

    // The table line: number, search, description, apply.
    auto rotulo = [this](TWinControl* pai, const char* nome, const QString& texto, int x, int y) {
        auto* l = Make<TLabel>(this, pai, QString::fromLatin1(nome), {x, y, 0, 0});
        l->SetCaption(texto);
        return l;
    };
    rotulo(pnDistribuicaoFinanceiraTopo, "lblTabelaRateio", QStringLiteral("Tabela"), 200, 6);
    Edit2 = Make<TEdit>(this, pnDistribuicaoFinanceiraTopo, QStringLiteral("Edit2"), {240, 3, 70, 21});
    SpeedButton2 = Make<TSpeedButton>(this, pnDistribuicaoFinanceiraTopo, QStringLiteral("SpeedButton2"), {312, 2, 23, 22});
    SpeedButton2->SetCaption(QStringLiteral("..."));
    Label39 = rotulo(pnDistribuicaoFinanceiraTopo, "Label39", QString(), 340, 6);
    SpeedButton3 = Make<TSpeedButton>(this, pnDistribuicaoFinanceiraTopo, QStringLiteral("SpeedButton3"), {640, 2, 90, 22});
    SpeedButton3->SetCaption(QStringLiteral("Aplicar"));
    Edit2->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Edit2Exit);
    Edit2->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Edit2KeyDown);
    SpeedButton2->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton2Click);
    SpeedButton3->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click);
    pnDistribuicaoFinanceiraTopo->SetAlign(alTop);

    // The buttons, the grid and the bottom line.
    pnDistribuicaoBotoes = Make<TPanel>(this, GrCusto, QStringLiteral("pnDistribuicaoBotoes"), {2, 48, 1166, 28});
    pnDistribuicaoBotoes->SetAlign(alTop);
    pnDistribuicaoBotoes->SetCaption(QString());
    pnDistribuicaoBotoes->SetBevelOuter(bvNone);
    b_AdicionaCusto = Make<TSpeedButton>(this, pnDistribuicaoBotoes, QStringLiteral("b_AdicionaCusto"), {4, 3, 80, 22});
    b_AdicionaCusto->SetCaption(QStringLiteral("Adiciona"));
    b_AdicionaCusto->SetHint(QStringLiteral("Adiciona registro "));
    b_ModificaCusto = Make<TSpeedButton>(this, pnDistribuicaoBotoes, QStringLiteral("b_ModificaCusto"), {88, 3, 80, 22});
    b_ModificaCusto->SetCaption(QStringLiteral("Modifica"));
    b_ModificaCusto->SetHint(QStringLiteral("Modifica registro "));
    // The button already exists and is moved into the new panel. Left and Top count from the
    // parent, so they are set after SetParent; 172 is the left edge of Modifica, 88, plus its
    // width of 80 and a gap of 4.
    b_ExcluiCusto->SetParent(pnDistribuicaoBotoes);
    b_ExcluiCusto->SetLeft(172);
    b_ExcluiCusto->SetTop(3);
    b_ExcluiCusto->SetHint(QStringLiteral("Exclui registro "));
    b_AdicionaCusto->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick);
    b_ModificaCusto->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick);
    b_ExcluiCusto->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick);
    // Both names point to the same menu, so the new items join MenuItem5 there and the grid shows
    // the three together.
    PopupMenu8 = PopupCusto;
    MenuItem2 = NovoItemMenu(this, PopupMenu8, QStringLiteral("MenuItem2"), QStringLiteral("Adiciona"), ShortCut(VK_INSERT, TShiftState()));
    MenuItem4 = NovoItemMenu(this, PopupMenu8, QStringLiteral("MenuItem4"), QStringLiteral("Modifica"), ShortCut(VK_RETURN, TShiftState()));
    MenuItem5->SetShortCut(ShortCut(VK_DELETE, TShiftState() << ssCtrl));
    MenuItem2->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::MenuItem2Click);
    MenuItem4->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::MenuItem4Click);
    MenuItem5->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::MenuItem5Click);

    pnDistribuicaoRodape = Make<TPanel>(this, GrCusto, QStringLiteral("pnDistribuicaoRodape"), {2, 110, 1166, 24});
    pnDistribuicaoRodape->SetAlign(alBottom);
    pnDistribuicaoRodape->SetCaption(QString());
    pnDistribuicaoRodape->SetBevelOuter(bvNone);
    rotulo(pnDistribuicaoRodape, "lblValorNota", QStringLiteral("Valor Nota"), 4, 4);
    DBTextValorNota = Make<TDBText>(this, pnDistribuicaoRodape, QStringLiteral("DBTextValorNota"), {70, 4, 100, 17});
    // The note's value as the header shows it, also before it is saved.
    DBTextValorNota->SetDataSource(fonte_);
    DBTextValorNota->SetDataField(QStringLiteral("VALOR_TOTAL"));
    rotulo(pnDistribuicaoRodape, "lblDistribuido", QStringLiteral("Distribuído"), 200, 4);
    DBTextDistribuido = Make<TDBText>(this, pnDistribuicaoRodape, QStringLiteral("DBTextDistribuido"), {270, 4, 100, 17});
    DBTextDistribuido->SetDataSource(DS_Total_Custo);
    DBTextDistribuido->SetDataField(QStringLiteral("VALOR_DISTRIBUIDO"));
    rotulo(pnDistribuicaoRodape, "lblADistribuir", QStringLiteral("A Distribuir"), 400, 4);
    DBTextADistribuir = Make<TDBText>(this, pnDistribuicaoRodape, QStringLiteral("DBTextADistribuir"), {470, 4, 100, 17});
    DBTextADistribuir->SetDataSource(DS_Total_Custo);
    DBTextADistribuir->SetDataField(QStringLiteral("A_DISTRIBUIR"));

    // Aligned to the client area, the grid takes what the panels at the top and bottom leave, so
    // its height follows the one that Q_DistribuicaoCustoAfterOpen gives the group.
    grd_DistribuicaoCusto = Make<TcxGrid>(this, GrCusto, QStringLiteral("grd_DistribuicaoCusto"), {2, 76, 1166, 34});
    grd_DistribuicaoCusto->SetAlign(alClient);
    grd_DistribuicaoCusto->SetPopupMenu(PopupMenu8);
    view_DistribuicaoCusto = grd_DistribuicaoCusto->CreateView<TcxGridDBTableView>(QStringLiteral("view_DistribuicaoCusto"));
    view_DistribuicaoCusto->DataController()->SetDataSource(DS_DistribuicaoCusto);
    view_DistribuicaoCusto->DataController()->SetKeyFieldNames(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"));
    // Typing in the cells is off, so a line is changed through the dialog, after the refusals in
    // b_ModificaCustoClick.
    view_DistribuicaoCusto->OptionsData()->SetEditing(false);
    view_DistribuicaoCusto->OptionsView()->SetGroupByBox(false);
    view_DistribuicaoCusto->OptionsView()->SetFooter(true);
    const struct {
        const char* nome;
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"CODIGO_EMPENHO", "CODIGO_EMPENHO", "Cód.", 70},
                   {"DESCRICAO_EMPENHO", "DESCRICAO_EMPENHO", "Emprenho", 250},
                   {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO", "Cód.", 70},
                   {"DESCRICAO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 250},
                   {"CONTA", "CONTA", "Cód.", 90},
                   {"DESCRICAO_CONTA_CONTABIL", "DESCRICAO_CONTA_CONTABIL", "Conta Contábil", 250},
                   {"VALOR", "VALOR", "Valor", 110}};
    for (const auto& c : colunas) {
        TcxGridColumn* col = view_DistribuicaoCusto->CreateColumn(QStringLiteral("view_DistribuicaoCusto") + QString::fromLatin1(c.nome));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        // The footer adds up the rows loaded in the grid, while the line below it shows the
        // figures of Q_Total_Custo. The two come from different sources.
        if (QLatin1String(c.campo) == QLatin1String("VALOR"))
            view_DistribuicaoCusto->DataController()->Summary()->FooterSummaryItems()->Add(col, skSum, QStringLiteral(",0.00"));
    }
    view_DistribuicaoCusto->OnDblClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::view_DistribuicaoCustoDblClick);
}

// With the unified chart of accounts the commitment's code is itself an account number. Its
// description is then titled as the account and the two separate account columns are hidden. This
// replaces the caption given at creation, so it has to run after CriaDistribuicaoCusto; a column
// that is not found is skipped.
void TF_Nota_Entrada_Detalhe_Novo::AjustaColunasDistribuicao() {
    const bool unificado = plano_contas_unificado == 1;
    auto coluna = [this](const char* campo) { return view_DistribuicaoCusto->GetColumnByFieldName(QString::fromLatin1(campo)); };
    if (TcxGridColumn* c = coluna("DESCRICAO_EMPENHO")) c->SetCaption(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    for (const char* nome : {"CONTA", "DESCRICAO_CONTA_CONTABIL"})
        if (TcxGridColumn* c = coluna(nome)) c->SetVisible(!unificado);
}

// ---- the cost-system date and the totals

bool TF_Nota_Entrada_Detalhe_Novo::CustoAplicavel() {
    // True from the configured start of the cost system onwards, with an entry on the start date
    // itself included. Without a configured date or an entry date the answer is false, and the
    // title buttons are then left as they are.
    const Variant desde = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    TField* entrada = Nota()->FieldByName(QStringLiteral("Data_Entrada"));
    return !VarIsNull(desde) && !entrada->IsNull() && QDateTimeToDateTime(desde.toDateTime()) <= entrada->AsDateTime();
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaDataSistemaCusto() {
    // Refuses only when both dates are known and the entry is earlier than the start. A missing
    // date passes here, although CustoAplicavel answers false for it, so lines can be added while
    // the title buttons do not depend on them.
    const Variant desde = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    TField* entrada = Nota()->FieldByName(QStringLiteral("Data_Entrada"));
    if (!VarIsNull(desde) && !entrada->IsNull() && QDateTimeToDateTime(desde.toDateTime()) > entrada->AsDateTime())
        Recusa(QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!"), mtWarning);
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreTotalCusto() {
    // Besides the figures, each reopening fires Q_Total_CustoAfterOpen, which sets the title
    // buttons again. Code that changes the lines therefore calls this afterwards.
    Q_Total_Custo->Close();
    Q_Total_Custo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    Q_Total_Custo->Open();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen(TDataSet*) {
    for (const char* nome : {"VALOR_TOTAL", "VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Total_Custo->FindField(QString::fromLatin1(nome))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    // Below this point the pending value decides the title buttons. For a note outside the cost
    // system, or without a totals row, their state is not touched.
    if (!CustoAplicavel() || Q_Total_Custo->IsEmpty()) return;
    grd_Titulo_Pagar->SetEnabled(true);
    // True when v_credito_icms_ativo_permanente is zero. Any other value keeps the title buttons
    // off even when everything is distributed.
    const bool livre = v_credito_icms_ativo_permanente == 0;
    // Any difference blocks the titles, a negative one included. A note of 1,000.00 with 600.00
    // distributed has 400.00 pending, so the three buttons go off until further lines bring it to
    // zero.
    if (Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR"))->AsFloat() != 0) {
        b_add_vencimento->SetEnabled(false);
        b_modifica_vencimento->SetEnabled(false);
        b_exclui_vencimento->SetEnabled(false);
    } else if (Situacao() != QLatin1String("F") && vObrigatorioTituloPagar != 2) {
        b_add_vencimento->SetEnabled(livre);
        b_modifica_vencimento->SetEnabled(livre);
        b_exclui_vencimento->SetEnabled(livre);
    } else {
        // Reached with nothing pending on a note in status "F", or when vObrigatorioTituloPagar is
        // 2: titles can be neither added nor deleted, but may still be modified if livre allows
        // it.
        b_add_vencimento->SetEnabled(false);
        b_exclui_vencimento->SetEnabled(false);
        b_modifica_vencimento->SetEnabled(livre);
    }
    // The menu items copy the buttons, so this has to stay after the branches above; otherwise a
    // menu entry would keep the state of the previous note or line.
    Adiciona2->SetEnabled(b_add_vencimento->Enabled());
    Modifica2->SetEnabled(b_modifica_vencimento->Enabled());
    Exclui2->SetEnabled(b_exclui_vencimento->Enabled());
}

// ---- the lines

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterOpen(TDataSet*) {
    if (auto* f = dynamic_cast<TNumericField*>(Q_DistribuicaoCusto->FindField(QStringLiteral("VALOR"))))
        f->SetDisplayFormat(QStringLiteral(",0.00"));
    // Without lines the group takes half of the tab. With lines it is 40 plus the heights of the
    // three panels plus 20 for each row, counting ten rows at most: 3 lines add 60, while 15 lines
    // add 200 and the grid scrolls.
    int altura = TabSheetCusto->Height() / 2;
    if (!Q_DistribuicaoCusto->IsEmpty()) {
        const int linhas = std::min(Q_DistribuicaoCusto->RecordCount(), 10);
        altura = 20 + pnDistribuicaoRodape->Height() + pnDistribuicaoFinanceiraTopo->Height() + pnDistribuicaoBotoes->Height() + 22 +
                 linhas * 20 - 2;
    }
    // The lower limit of 115 keeps the panels and some of the grid visible when the tab is low or
    // there are few lines.
    GrCusto->SetHeight(std::max(altura, 115));
}

// Gives a new line what the dialog does not ask for. "M" in ORIGEM marks it as entered here, as
// opposed to "A", which b_ModificaCustoClick refuses and which switches the delete button off.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert(TDataSet*) {
    TDataSet* c = Q_DistribuicaoCusto;
    c->FieldByName(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"))->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA_CUSTO")));
    c->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsFloat(ChaveNota());
    c->FieldByName(QStringLiteral("ORIGEM"))->SetAsString(QStringLiteral("M"));
    // The totals are read again first, so that the proposed value is what is pending now. With
    // 1,000.00 to distribute and 600.00 done, the line starts at 400.00; without a totals row it
    // starts at 0.
    ReabreTotalCusto();
    c->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(Q_Total_Custo->IsEmpty() ? 0 : Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR"))->AsFloat());
}

// Runs on each move to another line, so each move also queries the totals and resets the title
// buttons. In status "F" it returns at once and leaves the buttons as other code set them.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll(TDataSet*) {
    if (Situacao() == QLatin1String("F")) return;
    ReabreTotalCusto();
    // An empty list counts as not automatic and leaves the delete button on; b_ExcluiCustoClick
    // returns by itself when there is no line.
    const bool automatica = !Q_DistribuicaoCusto->IsEmpty() &&
                            Q_DistribuicaoCusto->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("A");
    b_ExcluiCusto->SetEnabled(!automatica);
    MenuItem5->SetEnabled(!automatica);
}

// The menu items go through the buttons, so a shortcut obeys the same Enabled state as a click and
// there is one handler to maintain for each action.
void TF_Nota_Entrada_Detalhe_Novo::MenuItem2Click(TObject*) {
    if (b_AdicionaCusto->Enabled()) b_AdicionaCusto->Click();
}
void TF_Nota_Entrada_Detalhe_Novo::MenuItem4Click(TObject*) {
    if (b_ModificaCusto->Enabled()) b_ModificaCusto->Click();
}
void TF_Nota_Entrada_Detalhe_Novo::MenuItem5Click(TObject*) {
    if (b_ExcluiCusto->Enabled()) b_ExcluiCusto->Click();
}
void TF_Nota_Entrada_Detalhe_Novo::view_DistribuicaoCustoDblClick(TObject*) {
    if (b_ModificaCusto->Enabled()) b_ModificaCusto->Click();
}

// ---- add, modify, delete

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick(TObject*) {
    // The order matters: the date is checked before anything is saved, the header is stored before
    // a line refers to it, and the totals are read after that so that they reflect the stored
    // note.
    if (!b_AdicionaCusto->Enabled()) return;
    VerificaDataSistemaCusto();
    if (Editando(Nota())) GravaCabecalho();
    ReabreTotalCusto();
    // A pending value of zero means "used up" only if something has been distributed. A note with
    // 0 pending and 0 distributed passes and may still receive a line.
    if (!Q_Total_Custo->IsEmpty() && Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR"))->AsFloat() == 0 &&
        Q_Total_Custo->FieldByName(QStringLiteral("VALOR_DISTRIBUIDO"))->AsFloat() > 0)
        Recusa(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"), mtWarning);
    // Inserting into this dataset fires Q_DistribuicaoCustoAfterInsert and posting fires
    // Q_DistribuicaoCustoBeforePost, so the defaults and checks apply to the dialog's line without
    // the dialog calling them.
    F_Nota_Entrada_Detalhe_Custo_Novo->NovoRegistro(Q_DistribuicaoCusto);
    ReabreTotalCusto();
}

namespace {

// The employee's two rights; `existe` false without an employee row.
struct Direitos {
    bool existe = false;
    int excluir = 0, alterarAprovada = 0;
};

// The login name is trimmed before the lookup. Without a row the result keeps its zeros, and a
// null right reads as 0, so both cases end as "not permitted".
Direitos LeDireitosDistribuicao() {
    Direitos d;
    Sql s(kDireitos);
    TQuery& q = s.P("USUARIO", UsuarioAtual().trimmed()).Abre();
    if (q.IsEmpty()) return d;
    d.existe = true;
    d.excluir = q.FieldByName(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN"))->AsInteger();
    d.alterarAprovada = q.FieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO"))->AsInteger();
    return d;
}

// An approved or endorsed title of the note, forecasts passed over. Every
// title of the note is tested, whatever the cursor of the titles' grid.
bool TemTituloAprovado(TQuery* titulos) {
    // With the titles' query closed there is nothing to test and the note counts as having no
    // approved title.
    if (!titulos->Active()) return false;
    bool achou = false;
    // The scan moves the cursor of the query behind the titles' grid. The bookmark brings it back
    // to the user's row, and with the controls disabled the grid does not follow the scan.
    const TBookmark marca = titulos->GetBookmark();
    titulos->DisableControls();
    for (titulos->First(); !titulos->Eof() && !achou; titulos->Next()) {
        const QString s = titulos->FieldByName(QStringLiteral("situacao_aprovacao"))->AsString();
        // Either "A" or "V" counts, unless Origem is "P". A title with "A" and origin "P" is
        // passed over and the scan goes on; one with "V" and another origin ends it with true.
        achou = (s == QLatin1String("A") || s == QLatin1String("V")) && titulos->FieldByName(QStringLiteral("Origem"))->AsString() != QLatin1String("P");
    }
    // An empty set has no row to return to, so the bookmark is used only when there are titles.
    if (!titulos->IsEmpty()) titulos->SetBookmark(marca);
    titulos->EnableControls();
    return achou;
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick(TObject*) {
    TDataSet* c = Q_DistribuicaoCusto;
    // The two refusals that follow come before the test of the button's state, so a direct call
    // gets the reason for a locked line even while the button is off.
    if (!c->Active() || c->IsEmpty()) return;
    // 1
    Q_validaAlteracaoDistribuicao->Close();
    Q_validaAlteracaoDistribuicao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    // The value is passed as a variant, so a line without a commitment is compared with NULL,
    // finds nothing and is not refused by this test.
    Q_validaAlteracaoDistribuicao->ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
    Q_validaAlteracaoDistribuicao->Open();
    if (!Q_validaAlteracaoDistribuicao->IsEmpty())
        Recusa(QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por favor, "
                              "altere a distribuição pelo item !"),
               mtInformation);
    // 2
    if (c->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("A"))
        Recusa(QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.\n"
                              "Caso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!"),
               mtInformation);
    // 3
    if (!b_ModificaCusto->Enabled()) return;
    NotaGeradaPorXml = false;
    // Rights are read again on each click, so a change in the employee's record takes effect
    // without reopening the screen.
    const Direitos d = LeDireitosDistribuicao();
    if (!d.existe || d.excluir == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !"), mtInformation);
    // Matters only when payment approval is switched on and the user lacks the second right. The
    // scan of the titles stands last, so it is skipped whenever one of the cheaper conditions
    // already fails.
    if (BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1 && d.alterarAprovada == 0 && TemTituloAprovado(Q_Titulo_Pagar))
        Recusa(QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
               mtInformation);
    TDataSet* n = Nota();
    try {
        // The header is saved before the line is opened, so that line and totals are judged
        // against the stored note. In status "F" it is not saved from here.
        if (Editando(n) && Situacao() != QLatin1String("F")) GravaCabecalho();
        F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = false;
        F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(Q_DistribuicaoCusto);
        ReabreTotalCusto();
    } catch (const EAbort&) {
        // Caught ahead of the general handler: a refusal has already shown its message, and
        // without this it would be reported as an error and the line opened a second time.
        throw;
    } catch (const std::exception& e) {
        // The error is shown, the header's changes dropped, and the line opened anyway.
        Application->MessageBox(QString::fromUtf8(e.what()), QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        // Cancel ends an edit that was not posted; CancelUpdates below drops what was posted to
        // the cache but not written. Both are needed because the save can fail at either stage,
        // and Edit then starts again from the stored values.
        if (Editando(n)) n->Cancel();
        // A save that failed after the post leaves the row in the cache.
        if (n->UpdatesPending()) n->CancelUpdates();
        n->Edit();
        F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = false;
        F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(Q_DistribuicaoCusto);
        ReabreTotalCusto();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick(TObject*) {
    // Tests the button's state as well as the rows, since lines with origin "A" are protected by
    // the disabled button and have no message of their own here.
    if (!b_ExcluiCusto->Enabled() || !Q_DistribuicaoCusto->Active() || Q_DistribuicaoCusto->IsEmpty()) return;
    // The right to delete comes first, then the one for approved titles, as in
    // b_ModificaCustoClick. A missing employee row is refused like a right of 0.
    const Direitos d = LeDireitosDistribuicao();
    if (!d.existe || d.excluir == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"), mtInformation);
    if (BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1 && d.alterarAprovada == 0 && TemTituloAprovado(Q_Titulo_Pagar))
        Recusa(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
               mtInformation);
    F_Nota_Entrada_Detalhe_Custo_Novo->ExcluiRegistro(Q_DistribuicaoCusto);
    ReabreTotalCusto();
}

// ---- the apportionment table

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton2Click(TObject*) {
    // A speed button does not take the focus when clicked, so it is moved to the number field
    // here. Failing to do so does not matter to the search, hence the empty handler.
    if (Edit2->CanFocus()) {
        try {
            Edit2->SetFocus();
        } catch (const EInvalidOperation&) {
        }
    }
    // Created at the first search, owned by Application and used again afterwards, so it outlives
    // this screen.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaTabela), 1, 2, 3, pgWordSearch, QString());
    // Closing the search without a choice leaves the number and description already entered as
    // they are.
    if (VarIsNull(v) || !v.isValid() || v.toString().isEmpty()) return;
    // Format 'f' without decimals writes the full number. The default format would turn 1234567
    // into 1.23457e+06.
    Edit2->SetText(QString::number(v.toDouble(), 'f', 0));
    // Setting the text does not fire OnExit, so the description is looked up by a direct call.
    Edit2Exit(Edit2);
}

// Only shows the description. Text that is not a number, or an unknown table, empties the label
// without a message; SpeedButton3Click refuses text that is not a number.
void TF_Nota_Entrada_Detalhe_Novo::Edit2Exit(TObject*) {
    bool ok = false;
    const double tabela = Edit2->Text().trimmed().toDouble(&ok);
    const Variant d = ok ? BuscaValorCampo(QStringLiteral("KALDO_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_TABELA_RATEIO"), tabela)
                         : Variant();
    Label39->SetCaption(VarIsNull(d) ? QString() : d.toString());
}

void TF_Nota_Entrada_Detalhe_Novo::Edit2KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && SpeedButton2->Enabled()) SpeedButton2->Click();
}

// Copies the lines of an apportionment table into the note through a database function. The header
// is saved first because that function works on the stored note, not on what is still being
// edited.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click(TObject*) {
    VerificaDataSistemaCusto();
    if (Editando(Nota())) GravaCabecalho();
    if (Edit2->Text().isEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label39->Caption() + QStringLiteral("?"),
                   mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    // The number is taken from the field again because Label39 holds just the description for the
    // question above.
    bool ok = false;
    const double tabela = Edit2->Text().trimmed().toDouble(&ok);
    if (!ok) Recusa(QStringLiteral("Tabela de rateio inválida!"), mtError, Edit2);
    // The function is called by a SELECT, so opening the query is what executes it; its result is
    // not read. CommitPoint on the same connection follows before the lines are loaded again.
    Sql s(kTabelaRateio);
    s.P("p_id_tabela_rateio", tabela).P("p_sequencial_nota_entrada", ChaveNota()).Abre();
    s.q.Database()->CommitPoint();
    // The function writes in the database, past this dataset, so its lines appear after a
    // reopening. They do not go through AfterInsert or BeforePost here.
    Q_DistribuicaoCusto->Close();
    Q_DistribuicaoCusto->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    Q_DistribuicaoCusto->Open();
    // Called directly so that the totals, the title buttons and the delete button match the
    // reloaded lines.
    Q_DistribuicaoCustoAfterScroll(Q_DistribuicaoCusto);
}

// ---- the checks before a line is stored

QString TF_Nota_Entrada_Detalhe_Novo::FiltroNotasReferenciadas(const QString& conta) {
    // The answer is kept while the query stays open, so it has to be closed when the screen moves
    // to another note, or the filter would follow the earlier one.
    if (!Q_VerificaNotasReferenciadas->Active()) {
        Q_VerificaNotasReferenciadas->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
        Q_VerificaNotasReferenciadas->Open();
    }
    const int referenciada =
        Q_VerificaNotasReferenciadas->IsEmpty() ? 0 : Q_VerificaNotasReferenciadas->FieldByName(QStringLiteral("REFERENCIADA"))->AsInteger();
    // Both values go into the SQL as text, not as parameters: `conta` is the caller's column
    // expression and `nota` the key in whole digits, without an exponent.
    const QString nota = QString::number(ChaveNota(), 'f', 0);
    // Value 1 limits the account to those found in the cost lines of the related notes. If the
    // related notes have no lines, no account passes.
    if (referenciada == 1)
        return QStringLiteral(" AND %1 IN (SELECT NC2.CODIGO_CONTA_CONTABIL FROM KALDO_MAT.NOTA_ENTRADA_CUSTO NC2"
                              " JOIN KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.NOTA_ENTRADA_RELACIONADA = NC2.SEQUENCIAL_NOTA_ENTRADA"
                              " WHERE D.SEQUENCIAL_NOTA_ENTRADA = %2)")
            .arg(conta, nota);
    // Value 2 limits the account to the stock expense accounts set up, in the note's company, for
    // the family and group of the note's materials.
    if (referenciada == 2)
        return QStringLiteral(" AND %1 IN (SELECT CC2.CODIGO_CONTA_CONTABIL FROM KALDO_FIS.CONTA_CONTABIL CC2"
                              " WHERE CC2.CONTA IN (SELECT GC.CONTA_DESPESA_ESTOQUE FROM KALDO_MAT.ITEM_ENTRADA I"
                              " JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
                              " JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
                              " JOIN KALDO_MAT.GRUPO_CONTA_CONTABIL GC ON GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
                              " AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO AND GC.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                              " WHERE I.SEQUENCIAL_NOTA_ENTRADA = %2))")
            .arg(conta, nota);
    // With any other value the marker in the calling query is replaced by nothing and the accounts
    // are not restricted.
    return QString();
}

// Checks the line in five steps, from rights to account setup. Each refusal aborts the post and
// leaves the line open for correction. Steps 3 and 4 may also change the line, so the order
// counts: later steps read what earlier ones have set.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost(TDataSet*) {
    TDataSet* c = Q_DistribuicaoCusto;
    TF_Nota_Entrada_Detalhe_Custo_Novo* dlg = F_Nota_Entrada_Detalhe_Custo_Novo;
    auto campo = [c](const char* nome) { return c->FieldByName(QString::fromLatin1(nome)); };
    const Variant empresa = Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    const QString usuario = UsuarioAtual().trimmed();
    const bool unificado = plano_contas_unificado == 1;
    // 1
    if (!campo("Codigo_Empenho")->IsNull() && !campo("Codigo_Objeto_Custo")->IsNull()) {
        // With separate charts the pair of commitment and cost object must be registered for the
        // header's company and granted to the user; finding no row is enough to refuse.
        if (!unificado) {
            if (Sql(kEmpenhoConta)
                    .P("CODIGO_EMPENHO", campo("Codigo_Empenho")->Value())
                    .P("CODIGO_OBJETO_CUSTO", campo("Codigo_Objeto_Custo")->Value())
                    .P("CODIGO_EMPRESA", empresa)
                    .P("USUARIO", usuario)
                    .Vazio())
                Recusa(QStringLiteral("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"), mtWarning, dlg ? dlg->DBEdit1 : nullptr);
        } else {
            // The marker is replaced before the text reaches the query. The filter names the alias
            // CC, so it fits only a query that uses this alias for the account.
            const QString texto = QString::fromUtf8(kObjetoConta).replace(QStringLiteral("/*FILTRO*/"), FiltroNotasReferenciadas(QStringLiteral("CC.CODIGO_CONTA_CONTABIL")));
            const bool vazio = Sql(texto)
                                   .P("CODIGO_EMPENHO", campo("Codigo_Empenho")->Value())
                                   .P("CODIGO_OBJETO_CUSTO", campo("Codigo_Objeto_Custo")->Value())
                                   .P("CODIGO_EMPRESA", empresa)
                                   .P("USUARIO", usuario)
                                   .Vazio();
            // Reads the dialog's account query as it stands, before step 4 runs it again. With a
            // count of 1 an empty result is not refused here; step 4 then tests the link between
            // object and account.
            const bool varios = dlg && dlg->Q_ContaContabil->Active() && !dlg->Q_ContaContabil->IsEmpty() &&
                                dlg->Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger() > 1;
            // `varios` is true only with a dialog, so its field can be used here without another
            // null test.
            if (vazio && varios)
                Recusa(QStringLiteral("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"), mtWarning, dlg->DBEdit1);
        }
    }
    // 2
    if (!campo("codigo_empenho")->IsNull()) {
        Sql s(kGrupoEmpenho);
        TQuery& q = s.P("CODIGO_EMPENHO", campo("codigo_empenho")->Value()).Abre();
        // An unknown commitment and one without a group both give an empty type, and so fall under
        // the refusal below: only "D" and "I" pass.
        const QString tipo = q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
        if (tipo != QLatin1String("D") && tipo != QLatin1String("I"))
            Recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"), mtError);
    }
    // 3
    if (!campo("CONTA")->AsString().isEmpty()) {
        // Turns the account number typed by the user into its key. An empty number skips the step
        // and leaves the key of the line unchanged.
        Sql s(kConta);
        TQuery& q = s.P("CONTA", campo("CONTA")->AsString()).P("CODIGO_EMPRESA", empresa).Abre();
        if (q.IsEmpty()) Recusa(QStringLiteral("Conta Contábil inválida !"), mtError, dlg ? dlg->DBEdit3 : nullptr);
        // A non-zero FILHOS means that the account has accounts below it; values may be booked on
        // the lowest level only.
        if (q.FieldByName(QStringLiteral("FILHOS"))->AsInteger() != 0)
            Recusa(QStringLiteral("Conta Contábil não é do último nível !"), mtError, dlg ? dlg->DBEdit3 : nullptr);
        // The statements store this key and not the number, so it has to be set before the post
        // goes through.
        campo("CODIGO_CONTA_CONTABIL")->SetValue(q.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->Value());
    }
    // 4
    if (dlg && dlg->plano_contas_unificado == 1) {
        dlg->MainTable = Q_DistribuicaoCusto;   // the dialog edits this dataset only
        // Runs before the tests below because it loads Q_ContaContabil for this commitment and may
        // alter the cost object of the line; the tests read the field afterwards.
        dlg->verifica_conta_contabil(campo("CODIGO_EMPENHO")->Value());
        TQuery* cc = dlg->Q_ContaContabil;
        if (!cc->IsEmpty()) {
            // As soon as the account has one linked cost object, the line must use an active one
            // among them. An empty cost object is bound as NULL, matches nothing and is refused as
            // well.
            if (cc->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger() >= 1 &&
                Sql(kObjetoDaConta)
                    .P("CODIGO_CONTA_CONTABIL", cc->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->Value())
                    .P("CODIGO_OBJETO_CUSTO", campo("CODIGO_OBJETO_CUSTO")->Value())
                    .Vazio())
                Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError);
            // The opposite case: an account with possui_centro_custo at 0 takes no cost object, so
            // a filled one is refused.
            if (cc->FieldByName(QStringLiteral("possui_centro_custo"))->AsInteger() == 0 && !campo("CODIGO_OBJETO_CUSTO")->IsNull())
                Recusa(QStringLiteral("Objeto de Custo não Permitido! A Conta Contábil ") + campo("CODIGO_EMPENHO")->AsString() +
                           QStringLiteral(" não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !"),
                       mtError);
        }
    }
    // 5
    if (unificado && !campo("CODIGO_EMPENHO")->IsNull()) {
        const QString texto =
            QString::fromUtf8(kEmpenhoFinanceiro).replace(QStringLiteral("/*FILTRO*/"), FiltroNotasReferenciadas(QStringLiteral("CC.CODIGO_CONTA_CONTABIL")));
        // The commitment is compared with the account as text: commitment 3101 finds account
        // "3101" but not "03101". The account must also lie in the company or its head office,
        // have no children and pass the filter.
        if (Sql(texto).P("CODIGO_EMPENHO", campo("CODIGO_EMPENHO")->Value()).P("CODIGO_EMPRESA", empresa).Vazio())
            Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                                  "configurá-la no cadastro de Plano de Contas! "),
                   mtError);
    }
}

// ---- the header's destination (tab "Contábil")

namespace {

constexpr const char* kEmpenhoCabecalho = "SELECT /*PRG #1754*/ E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM KALDO_GER.EMPENHO E"
                                          " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO";
constexpr const char* kObjetoCabecalho = "SELECT /*PRG #1754*/ O.ATIVO FROM KALDO_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO";

// The code is the second column because PesquisaCabecalho returns column 2. The text ends inside
// its WHERE, so further conditions can be appended with AND.
constexpr const char* kPesquisaEmpenho = R"(SELECT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM KALDO_GER.EMPENHO E
 WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1)";
// A single arg call fills both places of %1 with the company.
constexpr const char* kPesquisaEmpenhoUnificado = R"( AND EXISTS (SELECT 1 FROM KALDO_FIS.CONTA_CONTABIL CC
   WHERE CC.CONTA = CAST(E.CODIGO_EMPENHO AS varchar)
     AND (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = %1))
     AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0))";
constexpr const char* kPesquisaObjeto = R"(SELECT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código"
  FROM KALDO_GER.OBJETO_CUSTO O
 WHERE O.ATIVO = 1)";

// The header's searches: the code of the chosen row, no word search.
Variant PesquisaCabecalho(const QString& sql) {
    // The search form is shared, so query text, result column and search mode are set on each call
    // and nothing is left from the previous search.
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(sql);
    p->ResultField = 2;
    p->WordSearch = false;
    return p->Open();
}

} // namespace

// Adds the commitment's field, button and description to the tab and wires both destinations.
// DBEdit24 and b_objeto_custo are used without being created, so they must exist before the call.
void TF_Nota_Entrada_Detalhe_Novo::CriaContabil(TDataSource* fonte) {
    auto* l = Make<TLabel>(this, tbsContabil, QStringLiteral("lblEmpenho"), {8, 48, 0, 0});
    l->SetCaption(QStringLiteral("Empenho"));
    DBEdit23 = Make<TDBEdit>(this, tbsContabil, QStringLiteral("DBEdit23"), {8, 64, 70, 21});
    DBEdit23->SetDataSource(fonte);
    DBEdit23->SetDataField(QStringLiteral("CODIGO_EMPENHO"));
    b_empenho = Make<TSpeedButton>(this, tbsContabil, QStringLiteral("b_empenho"), {80, 63, 23, 22});
    b_empenho->SetCaption(QStringLiteral("..."));
    DBText23 = Make<TDBText>(this, tbsContabil, QStringLiteral("DBText23"), {108, 67, 300, 17});
    DBText23->SetDataSource(fonte);
    DBText23->SetDataField(QStringLiteral("DESCRICAO_EMPENHO"));
    DBText24 = Make<TDBText>(this, tbsContabil, QStringLiteral("DBText24"), {108, 25, 300, 17});
    DBText24->SetDataSource(fonte);
    DBText24->SetDataField(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    DBEdit23->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit);
    DBEdit24->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit);
    DBEdit23->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit23KeyDown);
    DBEdit24->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit24KeyDown);
    b_empenho->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick);
    b_objeto_custo->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit(TObject*) {
    TDataSet* n = Nota();
    // Leaving the field while just browsing does nothing; writing the description would need the
    // header in edit state.
    if (!Editando(n)) return;
    TField* empenho = n->FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    // Set before the checks and also for an empty code, so the description is cleared together
    // with the code and does not stay behind from the last commitment.
    n->FieldByName(QStringLiteral("Descricao_Empenho"))
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), empenho->Value()));
    if (empenho->IsNull()) return;
    const bool unificado = plano_contas_unificado == 1;
    // The unified rule runs first, so it has already been applied to the header when one of the
    // refusals below ends the method.
    if (unificado) verifica_conta_contabil(empenho->Value());
    Sql s(kEmpenhoCabecalho);
    TQuery& q = s.P("CODIGO_EMPENHO", empenho->Value()).Abre();
    // A code without a commitment row ends here without a message; the two refusals below concern
    // existing commitments.
    if (q.IsEmpty()) return;
    // Inactive is tested before "not financial", so a commitment with both conditions gives the
    // first message alone.
    if (q.FieldByName(QStringLiteral("ATIVO"))->AsInteger() == 0)
        Recusa(unificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!"), mtWarning, DBEdit23);
    if (q.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO"))->AsInteger() == 0)
        Recusa(unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!") : QStringLiteral("Empenho não ativado para Financeiro!!"),
               mtWarning, DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit(TObject*) {
    TDataSet* n = Nota();
    if (!Editando(n)) return;
    TField* objeto = n->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    n->FieldByName(QStringLiteral("Descricao_Objeto_Custo"))
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                                   objeto->Value()));
    if (objeto->IsNull()) return;
    Sql s(kObjetoCabecalho);
    TQuery& q = s.P("CODIGO_OBJETO_CUSTO", objeto->Value()).Abre();
    // Here an unknown code is refused with the same message as an inactive one, unlike the
    // commitment above.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ATIVO"))->AsInteger() == 0)
        Recusa(QStringLiteral("Objeto de Custo não esta Ativo!!"), mtWarning, DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick(TObject*) {
    QString sql = QString::fromUtf8(kPesquisaEmpenho);
    // With the unified chart the list is narrowed to commitments that are last-level accounts of
    // the header's company or its head office, the same condition that a line must meet in
    // Q_DistribuicaoCustoBeforePost.
    if (plano_contas_unificado == 1)
        sql += QString::fromUtf8(kPesquisaEmpenhoUnificado).arg(QString::number(Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(), 'f', 0));
    const Variant v = PesquisaCabecalho(sql);
    if (VarIsNull(v) || !v.isValid() || v.toString().isEmpty()) return;
    TDataSet* n = Nota();
    // The header goes into edit only after a choice, so a cancelled search changes nothing. It
    // must happen before DBEdit23Exit, which ignores a header that is not being edited.
    if (!Editando(n)) n->Edit();
    n->FieldByName(QStringLiteral("Codigo_Empenho"))->SetValue(v);
    DBEdit23Exit(DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick(TObject*) {
    TDataSet* n = Nota();
    QString sql = QString::fromUtf8(kPesquisaObjeto);
    if (plano_contas_unificado == 1) {
        // Loads Q_ContaContabil for the header's present commitment, so the count read next
        // belongs to it and not to an earlier one.
        verifica_conta_contabil(n->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value());
        // The list is narrowed to the linked cost objects only from two upwards. With one or none
        // the search offers the active cost objects without this restriction.
        if (!Q_ContaContabil->IsEmpty() && Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger() > 1)
            sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                                  " WHERE CO.CODIGO_CONTA_CONTABIL = %1)")
                       .arg(QString::number(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->AsFloat(), 'f', 0));
    }
    const Variant v = PesquisaCabecalho(sql);
    if (VarIsNull(v) || !v.isValid() || v.toString().isEmpty()) return;
    if (!Editando(n)) n->Edit();
    n->FieldByName(QStringLiteral("Codigo_Objeto_Custo"))->SetValue(v);
    // Assigning the field does not fire OnExit, so the description and the check for an active
    // cost object are run by this call.
    DBEdit24Exit(DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit23KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_empenho->Enabled()) b_empenho->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit24KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_objeto_custo->Enabled()) b_objeto_custo->Click();
}

} // namespace kaldo
