// The taxes tab of the incoming-invoice detail screen: the operation nature
// of the note and its checks, the tax lines (automatic ones regenerated from
// the items, manual ICMS and IPI lines typed in their dialog), the default
// observation of a line and the removal of the rate-difference titles.
#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <optional>

namespace kaldo {

using namespace vcl;

namespace {

// The note's ICMS, IPI, PIS, COFINS and ISS lines (ISS not on freight notes,
// where it is one of the other taxes), with the tax's label.
constexpr const char* kGridTributacao = R"(SELECT /*PRG #1754*/ V.*,
       CASE V.CODIGO_TIPO_IMPOSTO
         WHEN 1 THEN CASE WHEN (SELECT max(C.CODIGO_PAIS_EMPRESA) FROM KALDO.CONFIG_KALDO C) = 5860 THEN 'IVA' ELSE 'ICMS' END
         WHEN 2 THEN 'IPI' WHEN 3 THEN 'PIS' WHEN 4 THEN 'COFINS' WHEN 11 THEN 'ISS' END TIPO_IMPOSTO
  FROM KALDO_MAT.V_TRIBUTACAO_ENTRADA V
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (V.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4) OR (V.CODIGO_TIPO_IMPOSTO = 11 AND :frete = 0))
   AND V.CODIGO_TIPO_TRIBUTACAO IN (1, 2, 3, 4, 5)
 ORDER BY TIPO_IMPOSTO)";

// ORIGEM is written only on insert. The update below leaves it out, so an edited line stays manual
// or automatic as it was created.
constexpr const char* kInsereTributacao = R"(INSERT /*PRG #1754*/ INTO KALDO_MAT.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES, REDUCAO_BASE_ICMS,
   ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP, ORIGEM)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO,
   :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS,
   :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP, :ORIGEM))";

// The OLD_ parameter carries the key as it was read, so the row is still found if the key field
// itself was changed before the update.
constexpr const char* kAlteraTributacao = R"(UPDATE /*PRG #1754*/ KALDO_MAT.TRIBUTACAO_ENTRADA
   SET SEQUENCIAL_TRIBUTACAO_ENTRADA = :SEQUENCIAL_TRIBUTACAO_ENTRADA,
       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
       CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO,
       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       BASE_CALCULO = :BASE_CALCULO,
       ALIQUOTA = :ALIQUOTA,
       IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO,
       OBSERVACOES = :OBSERVACOES,
       REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS,
       ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE,
       ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP,
       IMPOSTO_CALCULADO = :IMPOSTO_CALCULADO
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)";

constexpr const char* kExcluiTributacao = R"(DELETE /*PRG #1754*/ FROM KALDO_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)";

// With a null parameter the comparison matches no row, which Edit1Exit relies on to treat text
// that is not a number as an unknown code.
constexpr const char* kNaturezaOperacao = "SELECT /*PRG #1754*/ TIPO_NATUREZA, NOME FROM KALDO_MAT.NATUREZA_OPERACAO"
                                          " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO";

// A line without an origin is deleted as automatic, while those marked 'M' by
// Q_Grid_TributacaoAfterInsert survive every regeneration.
constexpr const char* kExcluiAutomaticas = "DELETE /*PRG# 4488*/ FROM KALDO_MAT.TRIBUTACAO_ENTRADA"
                                           " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"
                                           " AND COALESCE(ORIGEM, 'A') = 'A'";

// The generation is a database function called through a SELECT, so it is run with Open and not
// with ExecSQL.
constexpr const char* kGeraTributacaoItem = "SELECT kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota)";

// The company's row first: the general one only stands in for it.
constexpr const char* kObservacaoImposto = R"(SELECT /*PRG #1754*/ OBSERVACAO
  FROM KALDO_MAT.OBSERVACAO_IMPOSTO
 WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP
   AND CODIGO_TIPO_IMPOSTO = :TIPO_IMPOSTO
   AND CODIGO_TIPO_TRIBUTACAO = :TIPO_TRIBUTACAO
   AND (CODIGO_EMPRESA = :CODIGO_EMPRESA OR CODIGO_EMPRESA IS NULL)
 ORDER BY CODIGO_EMPRESA NULLS LAST, SEQUENCIAL_OBSERVACAO_IMPOSTO)";

// A null flag reads as 0, the same as a company that does not generate these titles.
constexpr const char* kGeraTituloDifal = "SELECT /*PRG #1754*/ COALESCE(GERAR_TITULO_PAGAR_DIFAL, 0) GERAR_TITULO_PAGAR_DIFAL"
                                         " FROM KALDO_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The titles are found through the tax lines they came from, so this has to run while those lines
// still exist; once they are deleted the subselect is empty and no title is removed. Type 4 is the
// one Q_Grid_TributacaoBeforePost labels "Diferença", and tax 1 is ICMS.
constexpr const char* kExcluiTitulosDifal = R"(DELETE /*PRG #1754*/ FROM KALDO_FIN.TITULO_PAGAR
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND SEQUENCIAL_TRIBUTACAO_ENTRADA IN (SELECT T.SEQUENCIAL_TRIBUTACAO_ENTRADA
                                           FROM KALDO_MAT.TRIBUTACAO_ENTRADA T
                                          WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
                                            AND T.CODIGO_TIPO_TRIBUTACAO = 4
                                            AND T.DIFERENCIAL_ALIQUOTA IS NOT NULL
                                            AND T.CODIGO_TIPO_IMPOSTO = 1))";

// Ends in a WHERE condition so that SpeedButton1Click can append the filter on TIPO_NATUREZA.
constexpr const char* kPesquisaCfop = R"(SELECT NOME "Descrição", CODIGO_NATUREZA_OPERACAO "Código"
  FROM KALDO_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E')";

// Decides more than the focus: the checks in Edit1Exit abort only when the user can really be put
// back in the field.
bool PodeFocarImposto(TWinControl* c) { return c->Enabled() && c->Visible() && c->CanFocus(); }

// SetFocus raises EInvalidOperation when the window cannot take the focus. It is swallowed so that
// the caller still reaches its own Abort or return.
void FocaImposto(TWinControl* c) {
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// A field that is absent or not numeric gives a null cast and is skipped. Amounts show two
// decimals and rates four, so a rate of 18 appears with four zeros after the decimal mark.
void FormataTributacao(TDataSet* q) {
    auto formato = [q](const char* campo, const char* mascara) {
        if (auto* f = dynamic_cast<TNumericField*>(q->FindField(QString::fromLatin1(campo))))
            f->SetDisplayFormat(QString::fromLatin1(mascara));
    };
    formato("BASE_CALCULO", "#,###,###,##0.00");
    formato("IMPOSTO_CREDITADO", "#,###,###,##0.00");
    formato("ALIQUOTA", "#,###,###,##0.0000");
    formato("ALIQUOTA_ICMS_CORRESP", "#,###,###,##0.0000");
}

} // namespace

void CriaOutrosImpostos(TF_Nota_Entrada_Detalhe_Novo* f);

// ---- creation

void TF_Nota_Entrada_Detalhe_Novo::CriaImpostos() {
    // Only part of the tab is made here. GrIcmsIpi, Label32, Edit1, Panel13, PopupTributacao,
    // Q_Grid_Tributacao and the add and remove buttons must already exist, as they are used
    // without a test.
    SpeedButton1 = Make<TSpeedButton>(this, GrIcmsIpi, QStringLiteral("SpeedButton1"), {100, 33, 23, 22});
    SpeedButton1->SetCaption(QStringLiteral("..."));
    Label32->SetLeft(128);
    b_gera_tributacao = Make<TSpeedButton>(this, GrIcmsIpi, QStringLiteral("b_gera_tributacao"), {440, 32, 90, 24});
    b_gera_tributacao->SetCaption(QStringLiteral("Processar"));
    GrIcmsIpi->SetHeight(165);
    Panel8 = Make<TPanel>(this, GrIcmsIpi, QStringLiteral("Panel8"), {4, 62, 1168, 99});
    Panel8->SetCaption(QString());
    Panel8->SetBevelOuter(bvNone);
    grd_Tributacao = Make<TcxGrid>(this, Panel8, QStringLiteral("grd_Tributacao"), {0, 0, 1168, 99});
    grd_Tributacao->SetAlign(alClient);
    grd_Tributacao->SetPopupMenu(PopupTributacao);
    view_Tributacao = grd_Tributacao->CreateView<TcxGridDBTableView>(QStringLiteral("view_Tributacao"));
    view_Tributacao->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"));
    // The grid is for reading only; lines are added and removed through
    // F_Nota_Entrada_Detalhe_Tributacao_Novo.
    view_Tributacao->OptionsData()->SetEditing(false);
    view_Tributacao->OptionsView()->SetGroupByBox(false);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"TIPO_IMPOSTO", "Tipo Imposto", 90},  {"CODIGO_NATUREZA_OPERACAO", "Natureza", 70},
        {"DESCRICAO_NATUREZA_OPERACAO", "Descrição", 260}, {"TRIBUTACAO", "Tipo", 150},
        {"BASE_CALCULO", "Base Cálculo", 110}, {"ALIQUOTA", "Alíquota", 80},
        {"IMPOSTO_CREDITADO", "Valor Imposto", 110}, {"OBSERVACOES", "Observações", 260},
    };
    // Each column name is the view name plus the field name, as in view_TributacaoALIQUOTA, so a
    // field can appear only once in the list. Titles are read as UTF-8 because they carry accents;
    // field names are plain ASCII.
    for (const Coluna& c : colunas) {
        TcxGridColumn* col = view_Tributacao->CreateColumn(QStringLiteral("view_Tributacao") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    Panel13->SetParent(GrIcmsIpi);

    Q_Grid_Tributacao->SQL().SetText(QString::fromUtf8(kGridTributacao));
    // The select reads a view with a computed label, so it has no table of its own to write to.
    // Posted rows wait in the cache until the updates are applied, and the three statements of
    // Upd_Tributacao then write them to TRIBUTACAO_ENTRADA.
    Q_Grid_Tributacao->SetCachedUpdates(true);
    Q_Grid_Tributacao->SetRequestLive(true);
    Upd_Tributacao = Make<TUpdateSQL>(this, QStringLiteral("Upd_Tributacao"));
    Upd_Tributacao->InsertSQL().SetText(QString::fromUtf8(kInsereTributacao));
    Upd_Tributacao->ModifySQL().SetText(QString::fromUtf8(kAlteraTributacao));
    Upd_Tributacao->DeleteSQL().SetText(QString::fromUtf8(kExcluiTributacao));
    Q_Grid_Tributacao->SetUpdateObject(Upd_Tributacao);
    // Whoever opens the query sets only the note's key. These events supply the freight parameter,
    // open the other taxes, and fill in new and posted lines.
    Q_Grid_Tributacao->BeforeOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforeOpen);
    Q_Grid_Tributacao->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterOpen);
    Q_Grid_Tributacao->AfterInsert = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterInsert);
    Q_Grid_Tributacao->BeforePost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost);
    ds_grid_tributacao = Make<TDataSource>(this, QStringLiteral("ds_grid_tributacao"));
    ds_grid_tributacao->SetDataSet(Q_Grid_Tributacao);
    ds_grid_tributacao->OnDataChange = Method(this, &TF_Nota_Entrada_Detalhe_Novo::ds_grid_tributacaoDataChange);
    view_Tributacao->DataController()->SetDataSource(ds_grid_tributacao);

    // "0" stands for no nature chosen: Edit1Exit keeps the generate button disabled for it.
    Edit1->SetText(QStringLiteral("0"));
    Edit1->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Edit1Exit);
    Edit1->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Edit1KeyDown);
    SpeedButton1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click);
    b_gera_tributacao->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick);
    b_adiciona_tributacao->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick);
    b_exclui_tributacao->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick);
    view_Tributacao->OnCellClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick);
    // Comes last, when the controls and the tax query of this tab are already set up.
    CriaOutrosImpostos(this);
}

// ---- operation nature

void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit(TObject*) {
    // Checks the typed nature against the note, shows its name and reopens the tax lines. It is
    // also called from SpeedButton1Click and atualizaTributacao, so its Abort stops those as well,
    // along with whatever called them.
    TDataSet* n = Nota();
    const QString texto = Edit1->Text();
    // Set before the early return, so that clearing the field disables the button too.
    b_gera_tributacao->SetEnabled(!texto.isEmpty() && texto != QLatin1String("0"));
    if (texto.isEmpty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kNaturezaOperacao));
    bool numero = false;
    const double cfop = texto.trimmed().toDouble(&numero);
    // Text such as "abc" becomes a null parameter, finds no row and gets the same message as an
    // unknown code.
    if (numero) q.ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsFloat(cfop);
    else q.ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Clear();
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("CFOP inexistente !"), mtError, TMsgDlgButtons() << mbOK);
        // The flag is raised whether or not the field can take the focus. Without focus there is
        // no Abort, so the flag is what tells a caller that the nature was refused, and the lines
        // are still reopened below.
        encontrouDivergencia = true;
        if (PodeFocarImposto(Edit1)) {
            FocaImposto(Edit1);
            Abort();
        }
    } else {
        const bool frete = n->FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() == 1;
        // Freight notes skip the state rules, and so do companies of the country for which the
        // grid query labels tax 1 as IVA.
        if (!frete && BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860) {
            const QString tipo = q.FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString();
            const QString ufEmpresa = n->FieldByName(QStringLiteral("UF_EMPRESA"))->AsString();
            const QString ufParte = n->FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR"))->AsString();
            // The type must fit the two states. Company SP with party SP needs "DE", party EX
            // needs "EI", and party RJ needs "FE"; so SP with RJ and a "DE" nature passes the
            // first two rules and fails the third.
            struct Regra {
                bool falha;
                const char* mensagem;
                bool trazAba;
            } regras[] = {
                {ufEmpresa == ufParte && tipo != QLatin1String("DE"),
                 "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!", false},
                {ufParte == QLatin1String("EX") && tipo != QLatin1String("EI"),
                 "Não pode utilizar esta CFOP, pois não é Exportação/Importação !", false},
                {ufEmpresa != ufParte && ufParte != QLatin1String("EX") && tipo != QLatin1String("FE"),
                 "Não pode utilizar esta CFOP, pois não é Fora do Estado!", true},
            };
            for (const Regra& r : regras) {
                if (!r.falha) continue;
                MessageDlg(QString::fromUtf8(r.mensagem), mtError, TMsgDlgButtons() << mbOK);
                encontrouDivergencia = true;
                // The page changes before the focus test, because a control on a page that is not
                // in front cannot take the focus.
                if (r.trazAba) PageControl1->SetActivePage(TabSheetImpostos);
                if (PodeFocarImposto(Edit1)) {
                    FocaImposto(Edit1);
                    Abort();
                }
                // One message per check: later rules are not tried after the first failure, even
                // when the field could not be focused.
                break;
            }
        }
        // This caption is more than display: Q_Grid_TributacaoBeforePost copies it into the line
        // as the description of its nature.
        Label32->SetCaption(q.FieldByName(QStringLiteral("NOME"))->AsString());
    }
    // The key parameter takes effect only on a new open, hence the close first. Opening also
    // brings up the other taxes, through Q_Grid_TributacaoAfterOpen.
    Q_Grid_Tributacao->Close();
    Q_Grid_Tributacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    Q_Grid_Tributacao->Open();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click(TObject*) {
    // The speed button takes no focus of its own, so this makes the control being edited finish
    // its exit before the search opens.
    if (Edit1->CanFocus()) FocaImposto(Edit1);
    TDataSet* n = Nota();
    QString sql = QString::fromUtf8(kPesquisaCfop);
    if (n->FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() != 1) {
        const QString ufEmpresa = n->FieldByName(QStringLiteral("UF_EMPRESA"))->AsString();
        const QString ufParte = n->FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR"))->AsString();
        // Follows the rules of Edit1Exit so that the search offers natures they accept. Equal
        // states are tested first: SP and SP give "DE", SP and EX give "EI", SP and RJ give "FE".
        const char* tipo = ufEmpresa == ufParte ? "DE" : ufParte == QLatin1String("EX") ? "EI" : "FE";
        sql += QStringLiteral(" AND TIPO_NATUREZA = '%1'").arg(QString::fromLatin1(tipo));
    }
    // The search form is created on first use and then kept for later ones.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant v = F_PesquisaGlobal5->Open(sql, 2, 1, 3, pgWordSearch, QStringLiteral("Descrição"));
    // Null, invalid or empty all mean that nothing was chosen, and the nature in the field stays.
    if (VarIsNull(v) || !v.isValid() || v.toString().isEmpty()) return;
    Edit1->SetText(v.toString());
    // Setting the text from code fires no exit event, so the check and the reopening are called
    // here.
    Edit1Exit(Edit1);
}

void TF_Nota_Entrada_Detalhe_Novo::Edit1KeyDown(TObject*, Word& Key, TShiftState) {
    // F3 does what the button does, and nothing while the button is disabled.
    if (Key == VK_F3 && SpeedButton1->Enabled()) SpeedButton1->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick(TcxCustomGridTableView*, TcxGridTableDataCellViewInfo*, TMouseButton,
                                                            TShiftState, bool&) {
    // Brings the nature of the clicked line into Edit1. Q_Grid_TributacaoBeforePost writes the
    // nature in Edit1 to any line it posts, so the field should match the line in hand.
    if (!Q_Grid_Tributacao->Active() || Q_Grid_Tributacao->IsEmpty()) return;
    TField* cfop = Q_Grid_Tributacao->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    if (cfop->IsNull()) return;
    // An empty field counts as 0, so any line with another nature replaces it.
    const double atual = Edit1->Text().trimmed().isEmpty() ? 0 : Edit1->Text().trimmed().toDouble();
    if (cfop->AsFloat() == atual) return;
    Edit1->SetText(cfop->AsString());
    // The name is looked up directly instead of through Edit1Exit, which would reopen the query
    // and lose the clicked row.
    Label32->SetCaption(BuscaValorCampo(QStringLiteral("KALDO_MAT.NATUREZA_OPERACAO"), QStringLiteral("NOME"),
                                        QStringLiteral("CODIGO_NATUREZA_OPERACAO"), cfop->AsFloat())
                            .toString());
}

// ---- generation and refresh

void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick(TObject*) {
    // During an XML import the note is the one whose key the import handed over through
    // ChaveImportada, not the one under the list's cursor.
    const double nota = NotaGeradaPorXml ? SequenceNotaEntradaImportacao : ChaveNota();
    TDatabase* db = Q_Grid_Tributacao->Database();
    // The delete and the generation go together: a generation that fails
    // leaves the former automatic lines.
    const bool aberta = db->InTransaction();
    // Filled only when no transaction is open. In the other case the work joins the open one,
    // guarded by a savepoint.
    std::optional<TTransaction> transacao;
    // The savepoint lets a failure undo just the delete and the generation, keeping what the
    // session already had pending.
    if (aberta) db->Execute(QStringLiteral("SAVEPOINT processa_tributacao"));
    else transacao.emplace(db);
    try {
        TQuery apaga;
        apaga.SetDatabaseName(QStringLiteral("Data_Base"));
        apaga.SQL().SetText(QString::fromUtf8(kExcluiAutomaticas));
        apaga.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsFloat(nota);
        apaga.ExecSQL();
        TQuery bloco;
        bloco.SetDatabaseName(QStringLiteral("Data_Base"));
        bloco.SQL().SetText(QString::fromUtf8(kGeraTributacaoItem));
        bloco.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
        // Opening the query is what runs the generation; its result is not read.
        bloco.Open();
        bloco.Close();
    } catch (...) {
        if (aberta) db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT processa_tributacao"));
        // Rethrown so that the caller sees the failure, and so that neither the commit nor the
        // refresh below runs.
        throw;
    }
    if (aberta) {
        db->Execute(QStringLiteral("RELEASE SAVEPOINT processa_tributacao"));
        // The block's own COMMIT: whatever the session has pending goes with it.
        db->CommitPoint();
    } else {
        transacao->Commit();
    }
    // Reloads only after the commit, so the grid shows the lines just generated.
    atualizaTributacao();
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaTributacao() {
    // With no nature in the field nothing is reloaded; the "0" set at creation does count as text
    // and goes on.
    if (Edit1->Text().trimmed().isEmpty()) return;
    Q_Grid_Tributacao->Close();
    Q_Grid_Tributacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    Q_Grid_Tributacao->Open();
    const QString texto = Edit1->Text();
    b_gera_tributacao->SetEnabled(!texto.isEmpty() && texto != QLatin1String("0"));
    // The field takes the nature of the first line, and lines are sorted by the tax label: on a
    // note with COFINS and ICMS lines the nature comes from the COFINS one. Edit1Exit then checks
    // it and can abort the refresh.
    if (!Q_Grid_Tributacao->IsEmpty()) {
        Q_Grid_Tributacao->First();
        Edit1->SetText(Q_Grid_Tributacao->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString());
        Edit1Exit(Edit1);
    }
    if (!Edit1->Text().trimmed().isEmpty()) Edit1Exit(Edit1);
}

// ---- the tax dataset

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforeOpen(TDataSet*) {
    // With 1 the query leaves out the ISS lines, which on freight notes belong to the other taxes.
    // Any other value of EH_FRETE counts as 0.
    Q_Grid_Tributacao->ParamByName(QStringLiteral("frete"))
        .SetAsFloat(Nota()->FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() == 1 ? 1 : 0);
}

// The other taxes open with the tax lines, wherever those are opened.
void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterOpen(TDataSet* DataSet) {
    // The key is read back from the grid's own parameter, not asked for again, so both queries
    // always show the same note.
    FormataTributacao(DataSet);
    Q_Outra_Tributacao->Close();
    Q_Outra_Tributacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetAsFloat(Q_Grid_Tributacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
    Q_Outra_Tributacao->Open();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterInsert(TDataSet* DataSet) {
    auto campo = [DataSet](const char* nome) { return DataSet->FieldByName(QString::fromLatin1(nome)); };
    // The key is given at insert because the grid and the update statements identify the line by
    // it.
    campo("SEQUENCIAL_TRIBUTACAO_ENTRADA")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_TRIBUTACAO_ENTRADA")));
    campo("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(ChaveNota());
    // Starts the amounts at zero so that a line posted without them does not carry nulls.
    for (const char* nome : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        campo(nome)->SetAsFloat(0);
    // Marks the line as manual, which keeps it out of kExcluiAutomaticas and lets
    // ds_grid_tributacaoDataChange enable its removal.
    campo("ORIGEM")->SetAsString(QStringLiteral("M"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost(TDataSet* DataSet) {
    auto campo = [DataSet](const char* nome) { return DataSet->FieldByName(QString::fromLatin1(nome)); };
    bool numero = false;
    const double cfop = Edit1->Text().trimmed().toDouble(&numero);
    // Applies to edited lines as well as new ones: posting a line moves it to the nature now in
    // Edit1. Text that is not a number leaves the nature null.
    if (numero) campo("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop);
    else campo("CODIGO_NATUREZA_OPERACAO")->Clear();
    // This description and the TRIBUTACAO text below are not in the insert or update statements.
    // They are filled so that the grid can show them before the view is read again.
    campo("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(Label32->Caption());
    static const char* const textos[] = {"Tributado", "Isentas", "Outras", "Diferença"};
    const int tributacao = campo("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
    // Codes start at 1 and the array at 0, so code 4 reads textos[3], "Diferença". Code 5, which
    // the grid query also accepts, keeps the text it has.
    if (tributacao >= 1 && tributacao <= 4) campo("TRIBUTACAO")->SetAsString(QString::fromUtf8(textos[tributacao - 1]));
    // The default comes in only on insert, so an observation emptied while editing stays empty.
    if (campo("OBSERVACOES")->AsString().isEmpty() && DataSet->State() == dsInsert)
        campo("OBSERVACOES")->SetValue(Observacao_Imposto(Edit1->Text(), campo("CODIGO_TIPO_IMPOSTO")->Value(),
                                                          campo("CODIGO_TIPO_TRIBUTACAO")->Value(),
                                                          Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()));
}

// ---- manual lines

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick(TObject* Sender) {
    // The handler tests the button itself, so a call that does not come from a click obeys the
    // same rule.
    if (!b_adiciona_tributacao->Enabled()) return;
    if (Edit1->Text().isEmpty()) {
        MessageDlg(QString::fromUtf8("Informe a Natureza de Operação!"), mtError, TMsgDlgButtons() << mbOK);
        if (Edit1->CanFocus()) FocaImposto(Edit1);
        return;
    }
    GravaCabecalho();
    // The dialog is one shared instance, so what this use needs is set before each opening.
    F_Nota_Entrada_Detalhe_Tributacao_Novo->rtipoimposto->SetEnabled(true);
    F_Nota_Entrada_Detalhe_Tributacao_Novo->PnlTributacao->SetVisible(true);
    F_Nota_Entrada_Detalhe_Tributacao_Novo->NovoRegistro(Q_Grid_Tributacao);
    PageControl1Change(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick(TObject* Sender) {
    if (!b_exclui_tributacao->Enabled()) return;
    if (!Q_Grid_Tributacao->Active() || Q_Grid_Tributacao->IsEmpty()) {
        Application->MessageBox(QString::fromUtf8("Não existe Tributação gerada para ser removida!"),
                                QString::fromUtf8(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        // Abort raises a silent exception, so a caller of this handler stops too, without a second
        // message.
        Abort();
    }
    F_Nota_Entrada_Detalhe_Tributacao_Novo->ExcluiRegistro(Q_Grid_Tributacao);
    // Reopened from the database after the removal, which also refreshes the other taxes and the
    // state of the buttons.
    Q_Grid_Tributacao->Close();
    Q_Grid_Tributacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    Q_Grid_Tributacao->Open();
    PageControl1Change(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::ds_grid_tributacaoDataChange(TComponent*, TField*) {
    // The event can also come while the query is closed, when there are no fields to read.
    if (!Q_Grid_Tributacao->Active()) return;
    const bool vazio = Q_Grid_Tributacao->IsEmpty();
    // While the items tab is visible, automatic lines come from the items and only lines of
    // another origin can be removed: 'M' enables the button, 'A' or an empty grid disables it.
    // With the tab hidden, a line of any origin can be removed.
    if (TabSheetItens->TabVisible()) {
        const QString origem = vazio ? QString() : Q_Grid_Tributacao->FieldByName(QStringLiteral("ORIGEM"))->AsString();
        // An empty origin counts as automatic.
        b_exclui_tributacao->SetEnabled(!vazio && !origem.isEmpty() && origem != QLatin1String("A"));
    } else if (!vazio) {
        b_exclui_tributacao->SetEnabled(true);
    } else {
        // The remove button stays on with an empty grid; a click then gets the warning of
        // b_exclui_tributacaoClick.
        b_adiciona_tributacao->SetEnabled(true);
        b_exclui_tributacao->SetEnabled(true);
    }
    // The menu items copy the buttons after every change, so the two ways in always agree.
    MenuItem1->SetEnabled(b_adiciona_tributacao->Enabled());
    MenuItem3->SetEnabled(b_exclui_tributacao->Enabled());
}

// ---- services

Variant TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(const Variant& cfop, const Variant& tipoImposto,
                                                         const Variant& tipoTributacao, const Variant& empresa) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kObservacaoImposto));
    // Null, invalid or non-numeric values clear the parameter. A cleared company still finds the
    // general row, through the IS NULL in the query, while clearing any of the other three finds
    // nothing.
    auto numero = [&q](const char* nome, const Variant& v) {
        bool ok = false;
        const double d = VarIsNull(v) || !v.isValid() ? 0 : v.toString().trimmed().toDouble(&ok);
        if (ok) q.ParamByName(QString::fromLatin1(nome)).SetAsFloat(d);
        else q.ParamByName(QString::fromLatin1(nome)).Clear();
    };
    numero("CFOP", cfop);
    numero("TIPO_IMPOSTO", tipoImposto);
    numero("TIPO_TRIBUTACAO", tipoTributacao);
    numero("CODIGO_EMPRESA", empresa);
    q.Open();
    // Only the first row is read, so the order of the query decides which observation wins. With
    // no row the answer is empty text, which the caller can assign as it is.
    return q.IsEmpty() ? Variant(QString()) : Variant(q.FieldByName(QStringLiteral("OBSERVACAO"))->AsString());
}

// Opens no transaction of its own, so the removal belongs to the one the caller has open, if there
// is one.
void TF_Nota_Entrada_Detalhe_Novo::excluiTitulosDifal(double empresa, double nota) {
    TQuery p;
    p.SetDatabaseName(QStringLiteral("Data_Base"));
    p.SQL().SetText(QString::fromUtf8(kGeraTituloDifal));
    p.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    p.Open();
    // A company without a parameter row is treated like one with the flag off: its titles are left
    // alone.
    if (p.IsEmpty() || p.FieldByName(QStringLiteral("GERAR_TITULO_PAGAR_DIFAL"))->AsInteger() != 1) return;
    TQuery d;
    d.SetDatabaseName(QStringLiteral("Data_Base"));
    d.SQL().SetText(QString::fromUtf8(kExcluiTitulosDifal));
    d.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
    d.ExecSQL();
}

} // namespace kaldo
