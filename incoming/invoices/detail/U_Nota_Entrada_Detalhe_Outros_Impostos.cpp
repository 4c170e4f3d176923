// The other taxes and withholdings of an incoming note (" Outros Impostos "):
// the grid and its buttons, the checks and defaults of a line whichever path
// posts it, the regeneration after each post, and the check that every
// withheld tax of the note has its payable-title settings.
#include "core/U_KALDO.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Country 55 shows no ICMS, IPI, PIS, COFINS nor ISS here (the tax lines
// grid has them); a freight note shows every type but ICMS, IPI, PIS and COFINS.
constexpr const char* kOutraTributacao = R"(SELECT /*PRG #1754*/ V.*, TI.DESCRICAO NOME_IMPOSTO, TI.RETENCAO_FONTE,
       TI.BASE_CALCULO_CUMULATIVA, TI.TIPO_ALIQUOTA_IMP_RETENCAO
  FROM KALDO_MAT.V_TRIBUTACAO_ENTRADA V
  LEFT JOIN KALDO_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = V.CODIGO_TIPO_IMPOSTO
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND V.CODIGO_TIPO_TRIBUTACAO = 1
   AND ((:codigo_pais = 55 AND V.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)) OR :codigo_pais <> 55
        OR (:frete = 1 AND V.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)))
 ORDER BY V.SEQUENCIAL_TRIBUTACAO_ENTRADA)";

// CODIGO_TIPO_TRIBUTACAO is the literal 1 that kOutraTributacao filters on; with another value the
// row would vanish from the grid on the next open. Null amounts are stored as 0. The withholding
// code itself is not written, only the id that BeforePost resolves from it.
constexpr const char* kInsereOutra = R"(INSERT /*PRG #1754*/ INTO KALDO_MAT.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO,
   ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_NATUREZA_OPERACAO, DESTACADO, ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1, COALESCE(:BASE_CALCULO, 0),
   COALESCE(:ALIQUOTA, 0), COALESCE(:IMPOSTO_CREDITADO, 0), :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF,
   :LIBERADO_IMPOSTO_CREDITADO))";

// The OLD_ prefix makes TUpdateSQL bind the value the field had before the edit, so the row is
// found by its stored key.
constexpr const char* kAlteraOutra = R"(UPDATE /*PRG #1754*/ KALDO_MAT.TRIBUTACAO_ENTRADA
   SET CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
       CODIGO_TIPO_TRIBUTACAO = 1,
       BASE_CALCULO = COALESCE(:BASE_CALCULO, 0),
       ALIQUOTA = COALESCE(:ALIQUOTA, 0),
       IMPOSTO_CREDITADO = COALESCE(:IMPOSTO_CREDITADO, 0),
       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       DESTACADO = :DESTACADO,
       ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF,
       LIBERADO_IMPOSTO_CREDITADO = :LIBERADO_IMPOSTO_CREDITADO
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)";

constexpr const char* kExcluiOutra = "DELETE /*PRG #1754*/ FROM KALDO_MAT.TRIBUTACAO_ENTRADA"
                                     " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";

// Inner join: a company without a country returns no row, which CodigoPaisEmpresa turns into 0.
constexpr const char* kPaisEmpresa = "SELECT /*PRG #1754*/ P.CODIGO_PAIS FROM KALDO_FIS.EMPRESA E"
                                     " JOIN KALDO_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Null flags read as 0, so a type with no setting is treated as not withheld, and its base is
// checked against the note's total.
constexpr const char* kTipoRetido = "SELECT /*PRG #1754*/ COALESCE(RETENCAO_FONTE, 0) RETENCAO_FONTE,"
                                    " COALESCE(BASE_CALCULO_CUMULATIVA, 0) BASE_CALCULO_CUMULATIVA"
                                    " FROM KALDO_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO";

// Gives a row only when the code is linked to this tax type, so one query both validates the pair
// and yields the id to store.
constexpr const char* kRetencaoPermitida = R"(SELECT /*PRG #1754*/ R.ID_TIPO_RETENCAO_IRRF, R.DESCRICAO
  FROM KALDO_FIS.TIPO_RETENCAO_IRRF R
  JOIN KALDO_FIS.TIPO_IMPOSTO_RET_PERMITIDO P ON P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF
 WHERE R.CODIGO_RETENCAO = :CODIGO_RETENCAO AND P.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO)";

// Withheld types of the note that must generate a payable title but have no title settings for the
// note's own company; settings of another company do not count. Grouping lists a type once however
// many lines it has.
constexpr const char* kRetidosSemTitulo = R"(SELECT /*PRG #1754*/ TI.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO, SUM(T.IMPOSTO_CREDITADO) VALOR
  FROM KALDO_MAT.TRIBUTACAO_ENTRADA T
  JOIN KALDO_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND TI.RETENCAO_FONTE = 1 AND TI.GERA_TITULO_PAGAR = 1
   AND NOT EXISTS (SELECT 1 FROM KALDO_FIS.TIPO_IMPOSTO_TITULO TT
                    WHERE TT.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO AND TT.CODIGO_EMPRESA = N.CODIGO_EMPRESA)
 GROUP BY TI.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO
 ORDER BY TI.CODIGO_TIPO_IMPOSTO)";

// Takes the note's key, not a line's; Q_Outra_TributacaoAfterPost runs it.
constexpr const char* kGeraTributacaoOutra = "SELECT kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota)";

// Sets a field of the dataset by name. The dialog's file uses detalhe_nota::Campo, a different
// function, which creates a bound control.
void Campo(TDataSet* ds, const char* nome, const Variant& v) { ds->FieldByName(QString::fromLatin1(nome))->SetValue(v); }

} // namespace

// ---- creation, called from CriaImpostos

void CriaOutrosImpostos(TF_Nota_Entrada_Detalhe_Novo* f) {
    // GrOutrosImpostos must exist before this runs, as it is the parent of both the button panel
    // and the grid. The panel is aligned to the top and the grid takes the rest of the group.
    f->Panel12 = Make<TPanel>(f, f->GrOutrosImpostos, QStringLiteral("Panel12"), {4, 18, 1168, 28});
    f->Panel12->SetAlign(alTop);
    f->Panel12->SetCaption(QString());
    f->Panel12->SetBevelOuter(bvNone);
    // Buttons are 84 wide and placed 88 apart (2, 90, 178), which leaves a gap of 4.
    auto botao = [&](const char* nome, const char* texto, int x) {
        auto* b = Make<TSpeedButton>(f, f->Panel12, QString::fromLatin1(nome), {x, 3, 84, 22});
        b->SetCaption(QString::fromLatin1(texto));
        return b;
    };
    f->b_add_tributacao = botao("b_add_tributacao", "Adiciona", 2);
    f->b_modifica_tributacao = botao("b_modifica_tributacao", "Modifica", 90);
    f->b_del_tributacao = botao("b_del_tributacao", "Exclui", 178);
    // The menu gives the buttons keyboard shortcuts: Insert, Enter and Ctrl+Delete. Its items
    // click the buttons rather than act themselves, so the buttons' enabled state rules both.
    f->PopupOutrosImpostos = Make<TPopupMenu>(f, QStringLiteral("PopupOutrosImpostos"));
    f->Adiciona5 = NovoItemMenu(f, f->PopupOutrosImpostos, QStringLiteral("Adiciona5"), QStringLiteral("Adiciona"),
                                ShortCut(VK_INSERT, TShiftState()));
    f->Modifica5 = NovoItemMenu(f, f->PopupOutrosImpostos, QStringLiteral("Modifica5"), QStringLiteral("Modifica"),
                                ShortCut(VK_RETURN, TShiftState()));
    f->Exclui5 = NovoItemMenu(f, f->PopupOutrosImpostos, QStringLiteral("Exclui5"), QStringLiteral("Exclui"),
                              ShortCut(VK_DELETE, TShiftState() << ssCtrl));
    f->grd_OutrosImpostos = Make<TcxGrid>(f, f->GrOutrosImpostos, QStringLiteral("grd_OutrosImpostos"), {4, 46, 1168, 80});
    f->grd_OutrosImpostos->SetAlign(alClient);
    f->grd_OutrosImpostos->SetPopupMenu(f->PopupOutrosImpostos);
    f->view_OutrosImpostos = f->grd_OutrosImpostos->CreateView<TcxGridDBTableView>(QStringLiteral("view_OutrosImpostos"));
    // Rows are identified by the sequence number that AfterInsert assigns, so a new line has its
    // key before it is posted.
    f->view_OutrosImpostos->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"));
    // No editing in the cells: a line is changed through the dialog, whose exits compute the value
    // and fill the type's data.
    f->view_OutrosImpostos->OptionsData()->SetEditing(false);
    f->view_OutrosImpostos->OptionsView()->SetGroupByBox(false);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"NOME_IMPOSTO", "Imposto", 300}, {"BASE_CALCULO", "Base Cálculo", 120}, {"ALIQUOTA", "Alíquota", 90},
                   {"IMPOSTO_CREDITADO", "Valor", 120}};
    for (const auto& c : colunas) {
        TcxGridColumn* col = f->view_OutrosImpostos->CreateColumn(QStringLiteral("view_OutrosImpostos") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }

    f->Q_Outra_Tributacao = Make<TQuery>(f, QStringLiteral("Q_Outra_Tributacao"));
    f->Q_Outra_Tributacao->SetDatabaseName(QStringLiteral("Data_Base"));
    f->Q_Outra_Tributacao->SQL().SetText(QString::fromUtf8(kOutraTributacao));
    // A post goes to the cache and reaches the table when the updates are applied. The query is a
    // join, so the three statements of Upd_Outra_Tributacao say how a row is written; a column
    // added to the select is not saved until it is added to them as well.
    f->Q_Outra_Tributacao->SetCachedUpdates(true);
    f->Q_Outra_Tributacao->SetRequestLive(true);
    f->Upd_Outra_Tributacao = Make<TUpdateSQL>(f, QStringLiteral("Upd_Outra_Tributacao"));
    f->Upd_Outra_Tributacao->InsertSQL().SetText(QString::fromUtf8(kInsereOutra));
    f->Upd_Outra_Tributacao->ModifySQL().SetText(QString::fromUtf8(kAlteraOutra));
    f->Upd_Outra_Tributacao->DeleteSQL().SetText(QString::fromUtf8(kExcluiOutra));
    f->Q_Outra_Tributacao->SetUpdateObject(f->Upd_Outra_Tributacao);
    // The rules hang on the dataset, not on the buttons, so they also hold for code that posts a
    // line without the dialog.
    f->Q_Outra_Tributacao->BeforeOpen = Method(f, &TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforeOpen);
    f->Q_Outra_Tributacao->AfterOpen = Method(f, &TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterOpen);
    f->Q_Outra_Tributacao->AfterInsert = Method(f, &TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert);
    f->Q_Outra_Tributacao->BeforePost = Method(f, &TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost);
    f->Q_Outra_Tributacao->AfterPost = Method(f, &TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost);
    f->Q_Outra_Tributacao->AfterScroll = Method(f, &TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll);
    f->DS_Outra_Tributacao = Make<TDataSource>(f, QStringLiteral("DS_Outra_Tributacao"));
    f->DS_Outra_Tributacao->SetDataSet(f->Q_Outra_Tributacao);
    f->view_OutrosImpostos->DataController()->SetDataSource(f->DS_Outra_Tributacao);

    f->b_add_tributacao->OnClick = Method(f, &TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick);
    f->b_modifica_tributacao->OnClick = Method(f, &TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick);
    f->b_del_tributacao->OnClick = Method(f, &TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick);
    f->Adiciona5->OnClick = Method(f, &TF_Nota_Entrada_Detalhe_Novo::Adiciona5Click);
    f->Modifica5->OnClick = Method(f, &TF_Nota_Entrada_Detalhe_Novo::Modifica5Click);
    f->Exclui5->OnClick = Method(f, &TF_Nota_Entrada_Detalhe_Novo::Exclui5Click);
    f->view_OutrosImpostos->OnDblClick = Method(f, &TF_Nota_Entrada_Detalhe_Novo::view_OutrosImpostosDblClick);
}

// ---- buttons

void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick(TObject*) {
    // The popup items reach this through Click, so the handler tests the button's state itself;
    // the modify and delete handlers do the same.
    if (!b_add_tributacao->Enabled()) return;
    // The header is saved before the line is created, because AfterInsert stamps the line with the
    // note's key.
    GravaCabecalho();
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->NovoRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick(TObject*) {
    if (!b_modifica_tributacao->Enabled()) return;
    // Dropped before the dialog opens, and this handler does not restore it if the user cancels.
    NotaGeradaPorXml = false;
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->AlteraRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick(TObject*) {
    if (!b_del_tributacao->Enabled()) return;
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->ExcluiRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::view_OutrosImpostosDblClick(TObject*) {
    // Goes through the button, so a double click on an empty grid or on an automatic line does
    // nothing.
    if (b_modifica_tributacao->Enabled()) b_modifica_tributacao->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::Adiciona5Click(TObject*) { b_add_tributacao->Click(); }
void TF_Nota_Entrada_Detalhe_Novo::Modifica5Click(TObject*) { b_modifica_tributacao->Click(); }
void TF_Nota_Entrada_Detalhe_Novo::Exclui5Click(TObject*) { b_del_tributacao->Click(); }

// ---- the dataset

double TF_Nota_Entrada_Detalhe_Novo::CodigoPaisEmpresa() {
    // Country code of the note's company, or 0 when none is found. Since 0 is not 55,
    // kOutraTributacao then shows the lines of every type, while CondicaoTiposImposto looks for
    // types linked to country 0.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kPaisEmpresa));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields()[0]->AsFloat();
}

QString TF_Nota_Entrada_Detalhe_Novo::CondicaoTiposImposto(bool paraGravar, bool comCategoria) {
    // Builds a WHERE fragment for a query that names TIPO_IMPOSTO as TI; it starts without AND, so
    // the caller joins it. The type must be linked to the country and have ENTRADA = 1. Used by
    // the dialog's search and type lookup (paraGravar false) and by BeforePost (true).
    const bool frete = Nota()->FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() == 1;
    // While the grid's query is open its own parameter is reused, which saves a lookup and keeps
    // the condition on the country the lines were read with.
    const double pais = Q_Outra_Tributacao->Active() ? Q_Outra_Tributacao->ParamByName(QStringLiteral("codigo_pais")).AsFloat()
                                                      : CodigoPaisEmpresa();
    const double categoria = Nota()->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->AsFloat();
    QString fora;
    // Types left out by code. On a common note the search drops 1, 2, 3, 4, 8 and 11, and on a
    // freight note 1 and 2. When saving, the list applies to country 55 alone: 8 is dropped there
    // for both kinds of note and 11 only for a common one. For another country fora stays empty
    // and nothing is excluded by code.
    if (!paraGravar) fora = frete ? QStringLiteral("1, 2") : QStringLiteral("1, 2, 3, 4, 8, 11");
    else if (pais == 55) fora = frete ? QStringLiteral("1, 2, 3, 4, 8") : QStringLiteral("1, 2, 3, 4, 8, 11");
    QString c = QStringLiteral("EXISTS (SELECT 1 FROM KALDO_FIS.PAIS_TIPO_IMPOSTO PT JOIN KALDO_FIS.PAIS P ON P.ID_PAIS = PT.ID_PAIS"
                               " WHERE PT.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO AND P.CODIGO_PAIS = %1)"
                               " AND TI.ENTRADA = 1")
                    .arg(pais, 0, 'f', 0);
    // Adds the category rule: the type is open to all categories (null counts as open) or lists
    // the note's own. Each piece fills its %1 before being appended, so the markers do not mix. A
    // note without a category gives 0.
    if (comCategoria)
        c += QStringLiteral(" AND (COALESCE(TI.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1"
                            " FROM KALDO_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC WHERE TC.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO"
                            " AND TC.SEQUENCIAL_CATEGORIA_ENTRADA = %1))")
                 .arg(categoria, 0, 'f', 0);
    // An empty list must skip the clause, as NOT IN () is not valid SQL.
    if (!fora.isEmpty()) c += QStringLiteral(" AND TI.CODIGO_TIPO_IMPOSTO NOT IN (%1)").arg(fora);
    return c;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforeOpen(TDataSet*) {
    // Both values are fixed at open time: after a change of company or freight flag the query has
    // to be reopened for the lines to follow. The note's key, the third parameter, is not set
    // here.
    Q_Outra_Tributacao->ParamByName(QStringLiteral("codigo_pais")).SetAsFloat(CodigoPaisEmpresa());
    Q_Outra_Tributacao->ParamByName(QStringLiteral("frete"))
        .SetAsFloat(Nota()->FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() == 1 ? 1 : 0);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterOpen(TDataSet* DataSet) {
    // FindField returns null for an absent field and the cast gives null for one that is not
    // numeric; either way the format is skipped without an error.
    auto formato = [DataSet](const char* campo, const char* mascara) {
        if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(QString::fromLatin1(campo)))) {
            f->SetDisplayFormat(QString::fromLatin1(mascara));
            f->SetEditMask(QString());
        }
    };
    formato("BASE_CALCULO", "##,###,##0.00");
    formato("IMPOSTO_CREDITADO", "##,###,##0.00");
    // Rates show four decimals, amounts two: 1.5 appears as 1.5000.
    formato("ALIQUOTA", "##,###,##0.0000");
    // Run once by hand so the buttons are right from the start, with an empty result too.
    Q_Outra_TributacaoAfterScroll(DataSet);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert(TDataSet* DataSet) {
    // The key is drawn at insert, not at post, so a cancelled line leaves a gap in the sequence.
    Campo(DataSet, "SEQUENCIAL_TRIBUTACAO_ENTRADA", ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_TRIBUTACAO_ENTRADA")));
    Campo(DataSet, "SEQUENCIAL_NOTA_ENTRADA", ChaveNota());
    bool numero = false;
    // The operation code is taken from the screen's edit. Empty or non-numeric text leaves the
    // field null instead of storing 0.
    const double cfop = Edit1->Text().trimmed().toDouble(&numero);
    if (numero) Campo(DataSet, "CODIGO_NATUREZA_OPERACAO", cfop);
    // Default for a tax that is not withheld; BeforePost turns it to 0 for a withheld one.
    Campo(DataSet, "DESTACADO", 1);
    // 0 means the value is computed from base and rate until the user ticks the dialog's checkbox.
    Campo(DataSet, "LIBERADO_IMPOSTO_CREDITADO", 0);
    Campo(DataSet, "CODIGO_TIPO_TRIBUTACAO", 1);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll(TDataSet* DataSet) {
    // The field reads below need an open dataset.
    if (!DataSet->Active()) return;
    const bool vazio = DataSet->IsEmpty();
    // Lines whose ORIGEM is "A" can be neither modified nor deleted here. The empty test comes
    // first, so no field is read without a row.
    const bool automatica = !vazio && DataSet->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("A");
    const QString situacao = Situacao();
    // Modify stays enabled on a note in situation C or F, unlike delete: the dialog still opens to
    // show the line, and its FormShow closes the fields and the save button.
    b_modifica_tributacao->SetEnabled(!vazio && !automatica);
    b_del_tributacao->SetEnabled(!vazio && !automatica && situacao != QLatin1String("C") && situacao != QLatin1String("F"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost(TDataSet* DataSet) {
    // May be null, since a line can be posted without the dialog; each use below tests it.
    TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* dlg = F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
    // Returns the user to the field at fault. Only a refused focus is swallowed; other exceptions
    // go through.
    auto foca = [](TWinControl* c) {
        try {
            if (c && c->Enabled() && c->Visible() && c->CanFocus()) c->SetFocus();
        } catch (const EInvalidOperation&) {
        }
    };
    // A null type reads as 0 here, which is why step 1 also tests IsNull.
    const double tipo = DataSet->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->AsFloat();
    // 1
    {
        // Last check of the type before the post, with the list of excluded codes meant for
        // saving. It applies however the type got into the row, by search, typing or code.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KALDO_FIS.TIPO_IMPOSTO TI WHERE TI.CODIGO_TIPO_IMPOSTO = "
                                       ":CODIGO_TIPO_IMPOSTO AND ") +
                        CondicaoTiposImposto(true));
        q.ParamByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsFloat(tipo);
        q.Open();
        if (DataSet->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->IsNull() || q.IsEmpty()) {
            MessageDlg(QString::fromUtf8("Tipo imposto inválido !"), mtError, TMsgDlgButtons() << mbOK);
            if (dlg) foca(dlg->DBEdit4);
            Abort();
        }
    }
    // Flags of the type, used by steps 2 and 5. Step 1 has already found the type, so a row is
    // there to read.
    TQuery t;
    t.SetDatabaseName(QStringLiteral("Data_Base"));
    t.SQL().SetText(QString::fromUtf8(kTipoRetido));
    t.ParamByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsFloat(tipo);
    t.Open();
    // 2
    if (t.FieldByName(QStringLiteral("RETENCAO_FONTE"))->AsInteger() == 1) Campo(DataSet, "DESTACADO", 0);
    // 3
    const QString codigo = DataSet->FieldByName(QStringLiteral("CODIGO_RETENCAO"))->AsString().trimmed();
    // The dialog's type exit shows the panel for types that need a code, so its visibility is the
    // signal here. Without a dialog this demand is not made.
    if (dlg && dlg->PanelCodigoRetencao->Visible() && codigo.isEmpty()) {
        MessageDlg(QString::fromUtf8("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."), mtWarning,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 4
    if (codigo.isEmpty()) {
        // The id follows the code: with no code, an id from an earlier save must not stay on the
        // line.
        DataSet->FieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF"))->Clear();
    } else {
        // The code alone is not stored, so it is turned into the id that the insert and update
        // write. The link to the type is tested again because the type may have changed since the
        // dialog checked the code.
        TQuery r;
        r.SetDatabaseName(QStringLiteral("Data_Base"));
        r.SQL().SetText(QString::fromUtf8(kRetencaoPermitida));
        r.ParamByName(QStringLiteral("CODIGO_RETENCAO")).SetAsString(codigo);
        r.ParamByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsFloat(tipo);
        r.Open();
        if (r.IsEmpty()) {
            MessageDlg(QString::fromUtf8("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de "
                                         "Tipo Imposto!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
        Campo(DataSet, "ID_TIPO_RETENCAO_IRRF", r.FieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF"))->Value());
    }
    // 5
    if (t.FieldByName(QStringLiteral("BASE_CALCULO_CUMULATIVA"))->AsInteger() == 0) {
        // For types whose base is not cumulative, the base may not exceed the note's total. Both
        // are rounded before comparing, so a stray fraction below a cent does not refuse a line; a
        // base equal to the total passes, one cent more is refused.
        const double base = Arredonda(2, DataSet->FieldByName(QStringLiteral("BASE_CALCULO"))->AsFloat());
        const double total = Arredonda(2, Nota()->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat());
        if (base > total) {
            // Two decimals at least: 1234.5 prints with the cents as .50.
            const QString formato = QStringLiteral("#.00########");
            MessageDlg(QString::fromUtf8("ATENÇÃO: a base de cálculo informada (") + FormatFloat(formato, base) +
                           QString::fromUtf8(") está maior que o total da nota (") + FormatFloat(formato, total) +
                           QStringLiteral(")"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            if (dlg) foca(dlg->DBEdit1);
            Abort();
        }
    }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost(TDataSet*) {
    // 1
    const Variant desde = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    TField* entrada = Nota()->FieldByName(QStringLiteral("DATA_ENTRADA"));
    DBDateEdit1->SetEnabled(!(!VarIsNull(desde) && !entrada->IsNull() &&
                              QDateTimeToDateTime(desde.toDateTime()) > entrada->AsDateTime()));
    // 2: inside the dialog's save, before its own row is applied.
    ExecutaRotinaNota(QString::fromUtf8(kGeraTributacaoOutra), ChaveNota());
}

// True when nothing is missing, which includes a note with no withheld tax. Otherwise it warns
// with the list of types and returns false; stopping the operation is left to the caller.
bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(double nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kRetidosSemTitulo));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
    q.Open();
    if (q.IsEmpty()) return true;
    QString texto = QString::fromUtf8("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!") +
                    QStringLiteral("\nTipo Imposto: ");
    // One line per type, code and description: type 7 described as X gives "7-X".
    for (; !q.Eof(); q.Next())
        texto += QStringLiteral("\n") + q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->AsString() + QStringLiteral("-") +
                 q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    Application->MessageBox(texto, QString::fromUtf8("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

} // namespace kaldo
