// The item editor's direct application and warehouse: which materials may,
// must or must not be consumed at once, the warehouse search and check, and
// the warehouse of the note's physical reception.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Links a delivered order to the note and keeps it only where the material has an approved item on
// that order. Order number and year are matched together, since a number alone could belong to
// another year. LIMIT 1 is enough because the caller only asks whether a row came back.
constexpr const char* kOrdemEntregue = R"(SELECT /*PRG #1757*/ 1 EXISTE
  FROM KALDO_MAT.V_ORDEM_COMPRA_ENTREGUE V
  JOIN KALDO_MAT.ITEM_COMPRA IC ON IC.NUMERO_ORDEM_COMPRA = V.NUMERO_ORDEM_COMPRA AND IC.ANO_ORDEM_COMPRA = V.ANO_ORDEM_COMPRA
 WHERE IC.APROVADO = 1 AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 LIMIT 1)";

// A null APLICACAO_DIRETA reads as 0, so a material without the setting never forces direct
// application. TIPO_MATERIAL is left as stored; a null there reads as an empty text and matches
// neither "P" nor "M".
constexpr const char* kAplicacaoMaterial = R"(SELECT /*PRG #1757*/ COALESCE(APLICACAO_DIRETA, 0) APLICACAO_DIRETA, TIPO_MATERIAL
  FROM KALDO_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL)";

// Note, material and warehouse together pick the rows; the same material's distributions under
// another warehouse of the note stay.
constexpr const char* kExcluiDistribuicao = R"(DELETE /*PRG #1757*/ FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO)";

// The inner join with the stock table leaves only warehouses of the company that hold an active
// stock record for this material. The code has to stay the second column, because
// b_almoxarifadoClick asks for ResultField 2.
constexpr const char* kPesquisaAlmoxarifado = R"(SELECT /*PRG #1757*/ A.NOME "Nome", A.CODIGO_ALMOXARIFADO "Código"
  FROM KALDO_MAT.V_ALMOXARIFADO A
  JOIN KALDO_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
 WHERE A.CODIGO_EMPRESA = :empresa AND E.ATIVO = 1 AND E.CODIGO_MATERIAL = :codigo_material)";

// The warehouses of the note's physical reception that its stored items share.
constexpr const char* kValidaNotaAlmoxarifado = R"(SELECT /*PRG #1757*/ IRP.CODIGO_ALMOXARIFADO ALMOXARIFADO_RECEPCAO, NE.NOTA_ENTRADA,
       NE.SERIE, NE.DATA_EMISSAO, IE.CODIGO_MATERIAL, ALM.DESCRICAO NOME_ALMOXARIFADO
  FROM KALDO_VEN.ITEM_RECEPCAO_PRODUTO IRP
  JOIN KALDO_VEN.RECEPCAO_PRODUTO RP ON RP.ID_RECEPCAO_PRODUTO = IRP.ID_RECEPCAO_PRODUTO
  JOIN KALDO_MAT.NOTA_ENTRADA NE ON NE.CODIGO_EMPRESA = RP.CODIGO_EMPRESA AND NE.NOTA_ENTRADA = RP.NUMERO_NOTA_ENTRADA
                               AND NE.SERIE = RP.SERIE
  JOIN KALDO_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
  JOIN KALDO_MAT.ALMOXARIFADO ALM ON ALM.CODIGO_ALMOXARIFADO = IRP.CODIGO_ALMOXARIFADO
 WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CAST(NE.NOTA_ENTRADA AS varchar) = :NOTA_ENTRADA AND NE.SERIE = :SERIE
   AND NE.CODIGO_FORNECEDOR = :ENTIDADE
   AND IRP.CODIGO_ALMOXARIFADO = IE.CODIGO_ALMOXARIFADO
 ORDER BY IE.SEQUENCIAL_ITEM_ENTRADA, IRP.ID_ITEM_RECEPCAO_PRODUTO)";

// FindField answers null where FieldByName would raise, so a missing dataset, a missing field and
// a real zero all read as 0. The callers rely on that: a warehouse of 0 counts as none.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

// Same tolerance as Num, with an empty text as the answer for a missing dataset or field.
QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// Abort raises the silent exception, so the message is shown once and the whole calling event
// stops. The noreturn mark is what lets ValidaNotaAlmoxarifado end on this call without a return
// value.
[[noreturn]] void Erro(const QString& texto) {
    MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK);
    Abort();
}

} // namespace

// Runs once the controls exist, and before ValidaNotaAlmoxarifado is first called, because that
// method only rebinds and reopens the query prepared here.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaAplicacaoAlmoxarifado() {
    Q_ValidaNotaAlmoxarifado = Make<TQuery>(this, QStringLiteral("Q_ValidaNotaAlmoxarifado"));
    Q_ValidaNotaAlmoxarifado->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ValidaNotaAlmoxarifado->SQL().SetText(QString::fromUtf8(kValidaNotaAlmoxarifado));
    using F = TF_Nota_Entrada_Detalhe_Item_Novo;
    cbTipoAplicacao->OnClick = Method(this, &F::cbTipoAplicacaoClick);
    b_almoxarifado->OnClick = Method(this, &F::b_almoxarifadoClick);
    DBEdit11->OnKeyDown = Method(this, &F::DBEdit11KeyDown);
    DBEdit11->OnExit = Method(this, &F::DBEdit11Exit);
}

// The answer is the mere presence of a row. A header without a sequence arrives here as 0 through
// Num and so normally finds no order.
bool TF_Nota_Entrada_Detalhe_Item_Novo::existeOrdemCompraEntregue(double codigoMaterial, double sequencialNotaEntrada) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kOrdemEntregue));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(codigoMaterial);
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(sequencialNotaEntrada);
    q.Open();
    return !q.IsEmpty();
}

// Applies the material's type to the direct application box. A product ("P") with the box checked
// is refused by Abort, which also ends the click handler that called this. A material ("M") on an
// item being edited, with no delivered order, follows its own register flag. Other types pass
// untouched.
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaAplicacaoDireta() {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kAplicacaoMaterial));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Num(i, "CODIGO_MATERIAL"));
    q.Open();
    // An unknown or still empty material code leaves the box as it is.
    if (q.IsEmpty()) return;
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_MATERIAL"))->AsString();
    if (tipo == QLatin1String("P") && cbTipoAplicacao->Checked()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
                                  "Direta somente é permitido para Material e Serviço. Por favor verifique."),
                   mtError, TMsgDlgButtons() << mbOK);
        // The box has to be cleared before Abort, since nothing after the raise would run and the
        // refused choice would stay on screen.
        cbTipoAplicacao->SetChecked(false);
        Abort();
    }
    // The field below can only be written in edit or insert state, so merely browsing an item
    // changes neither the field nor the box.
    const bool editando = i->State() == dsEdit || i->State() == dsInsert;
    // Once an approved order for this material is delivered on the note, the register flag no
    // longer decides and the box keeps its current state.
    if (tipo == QLatin1String("M") && editando && !existeOrdemCompraEntregue(Num(i, "CODIGO_MATERIAL"), Num(Cabecalho, "SEQUENCIAL_NOTA_ENTRADA"))) {
        // A flag of 1 sets the field and locks the box. The other branch must enable it again,
        // because a previously chosen material may have locked it.
        if (q.FieldByName(QStringLiteral("APLICACAO_DIRETA"))->AsInteger() == 1) {
            i->FieldByName(QStringLiteral("APLICACAO_DIRETA"))->SetAsInteger(1);
            cbTipoAplicacao->SetEnabled(false);
        } else {
            cbTipoAplicacao->SetEnabled(true);
        }
    }
}

// Decides whether the distribution tab is shown. Existing distributions block the change first,
// then the material's rule is applied, then the note category is asked, and only after that does
// the box itself count.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    // 1: any click while distributions exist.
    if (Q_Objeto_Custo_Empenho->Active() && !Q_Objeto_Custo_Empenho->IsEmpty() && Showing() && !Novo) {
        // The box is put back before Erro raises, so the screen keeps matching the distributions
        // that still exist.
        if (!cbTipoAplicacao->Checked()) cbTipoAplicacao->SetChecked(true);
        Erro(QStringLiteral("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !"));
    }
    // 2
    if (!Showing()) return;
    // May end the handler through Abort, in which case neither the tabs nor the stored
    // distributions are touched.
    verificaAplicacaoDireta();
    const Variant exige = BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("OBJETO_CUSTO_ITEM_NOTA_ENTRADA"),
                                          QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                          Variant(Num(Cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA")));
    // A category that requires cost objects shows the tab whatever the box says, and stored
    // distributions are kept even when the box is cleared. A null answer counts as not required.
    if (!VarIsNull(exige) && exige.toDouble() != 0) {
        TabSheet2->SetTabVisible(true);
        TabSheet2Show(TabSheet2);
    } else if (cbTipoAplicacao->Checked()) {
        TabSheet2->SetTabVisible(true);
        TabSheet2Show(TabSheet2);
        DBMemo1->SetEnabled(true);
        DBMemo1->SetColor(clWindow);
    } else {
        // Reached with the box cleared and no requirement from the category. With the distribution
        // query open and filled, only a new item (Novo) gets this far, as the check at the top
        // stops the others.
        TabSheet2->SetTabVisible(false);
        DBMemo1->SetEnabled(false);
        DBMemo1->SetColor(clMenu);
        // Deleted and committed at once, whether or not the item is saved afterwards.
        TQuery bloco;
        bloco.SetDatabaseName(QStringLiteral("Data_Base"));
        bloco.SQL().SetText(QString::fromUtf8(kExcluiDistribuicao));
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(Num(i, "SEQUENCIAL_NOTA_ENTRADA"));
        bloco.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Num(i, "CODIGO_MATERIAL"));
        bloco.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsFloat(Num(i, "CODIGO_ALMOXARIFADO"));
        bloco.ExecSQL();
        bloco.Database()->CommitPoint();
        // Reopened so that the grid's query drops the rows just deleted.
        Q_Objeto_Custo_Empenho->Close();
        Q_Objeto_Custo_Empenho->Open();
    }
    AjustaForm();
}

// Key 114 does what the search button does, and only while the button is enabled, so the keyboard
// cannot open a search the form has locked.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_almoxarifado->Enabled()) b_almoxarifado->Click();
}

// Searches a warehouse and hands the result to the same check a typed code goes through. A
// cancelled search leaves the item as it was.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick(TObject*) {
    if (DBEdit11->CanFocus()) {
        // Focus is only a convenience here; a control that refuses it must not stop the search.
        try {
            DBEdit11->SetFocus();
        } catch (const EInvalidOperation&) {
        }
    }
    // The search form is created on first use and shared afterwards, so its query, result column
    // and search mode are set again before each Open.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaAlmoxarifado));
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(Num(Cabecalho, "CODIGO_EMPRESA"));
    q->ParamByName(QStringLiteral("codigo_material")).SetAsFloat(Num(MainTable, "CODIGO_MATERIAL"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    // The click may come while the item is only being browsed, and a field write needs edit state.
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->SetValue(v);
    // Setting the field from code does not leave the edit, so the exit handler is called by hand
    // to check the warehouse and fill in its name.
    DBEdit11Exit(DBEdit11);
}

// Checks the warehouse and refreshes its name. A disabled or read-only edit is skipped, since its
// value was not typed here.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active() || !DBEdit11->Enabled() || DBEdit11->ReadOnly()) return;
    // 1
    QString nome;
    // An item being inserted takes the company from the note header, a stored one from its own
    // row.
    const double empresa = i->State() == dsInsert ? Num(Cabecalho, "CODIGO_EMPRESA") : Num(i, "CODIGO_EMPRESA");
    // 2
    const double almoxarifado = Num(i, "CODIGO_ALMOXARIFADO");
    // No warehouse (0) is accepted without a check, and the empty name then clears the one shown
    // before.
    if (almoxarifado > 0) {
        if (Contexto.ValidaAlmoxarifado) nome = Contexto.ValidaAlmoxarifado(almoxarifado, empresa, Num(i, "CODIGO_MATERIAL"));
        // An empty name means the warehouse was refused. It also stays empty when no
        // ValidaAlmoxarifado callback is set, so a code above 0 does not pass unchecked.
        if (nome.isEmpty()) Abort();
    }
    // 3
    if (TField* f = i->FindField(QStringLiteral("NOME_ALMOXARIFADO"))) {
        if (i->State() != dsEdit && i->State() != dsInsert) i->Edit();
        f->SetAsString(nome);
    }
}

// Compares the item's warehouse with the one of the physical reception. It never answers False: it
// returns True or leaves through Erro, which stops the caller by exception.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado() {
    TDataSet* i = MainTable;
    TQuery* q = Q_ValidaNotaAlmoxarifado;
    q->Close();
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Num(Cabecalho, "CODIGO_EMPRESA"));
    // Bound as text because the SQL casts the note number to varchar before comparing.
    q->ParamByName(QStringLiteral("NOTA_ENTRADA")).SetAsString(Texto(Cabecalho, "NOTA_ENTRADA"));
    q->ParamByName(QStringLiteral("SERIE")).SetAsString(Texto(Cabecalho, "SERIE"));
    q->ParamByName(QStringLiteral("ENTIDADE")).SetAsFloat(Num(Cabecalho, "CODIGO_FORNECEDOR"));
    q->Open();
    // 2
    if (Texto(i, "CODIGO_MATERIAL").isEmpty()) return true;
    // A note without a matching physical reception has nothing to disagree with.
    if (q->IsEmpty()) return true;
    auto r = [q](const char* c) { return q->FieldByName(QString::fromLatin1(c)); };
    if (Num(i, "CODIGO_ALMOXARIFADO") == r("ALMOXARIFADO_RECEPCAO")->AsFloat()) return true;
    if (Num(i, "CODIGO_MATERIAL") != r("CODIGO_MATERIAL")->AsFloat()) return true;
    // 3
    Erro(QStringLiteral("O Almoxarifado: %1 - %2 está Divergente do Almoxarifado %3 - %4 Informado nos Itens da Nota: %5 Série: %6 "
                        "Emitida Dia: %7 Por Favor, Verifique o Almoxarifado!")
             .arg(DBEdit11->Text(), DBText3->Caption(), r("ALMOXARIFADO_RECEPCAO")->AsString(), r("NOME_ALMOXARIFADO")->AsString(),
                  r("NOTA_ENTRADA")->AsString(), r("SERIE")->AsString(), r("DATA_EMISSAO")->AsString()));
}

} // namespace kaldo
