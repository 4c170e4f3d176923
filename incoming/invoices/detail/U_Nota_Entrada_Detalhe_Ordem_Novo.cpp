/*
 * Links purchase orders to the incoming note open in F_Nota_Entrada_Detalhe_Novo and brings their
 * items and totals into it; a second form lists the notes that received one order item. In the
 * link dialog a number is typed or picked by search, DBEdit1Exit turns it into the order's year
 * and number, and saving or starting a new row hands that pair to a database function that creates
 * the note's items. atualizaDados then adds up the linked orders and writes the sums into the
 * note's dataset. The dialog reads the note, its key and its item query through that global form,
 * so the form must exist first. The history form depends only on the data source given to its
 * constructor and stays empty until AbreNotas runs.
 */
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_OrdemCompra_Comum.h"

#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace sql_ordem_compra;

TF_Nota_Entrada_Detalhe_OC_Novo* F_Nota_Entrada_Detalhe_OC_Novo = nullptr;

namespace {

// The order's value in the note's currency: an index without a value at the
// note's emission counts as 1.
constexpr const char* kIndice = R"((CASE WHEN COALESCE(KALDO_FIN.VALOR_INDICE(O.CODIGO_INDICE, :data_emissao), 0) = 0 THEN 1
             ELSE KALDO_FIN.VALOR_INDICE(O.CODIGO_INDICE, :data_emissao) END))";
// Wraps a numeric SQL expression so that the server returns text, with a comma for decimals and a
// dot for thousands: 1234.5 is meant to read 1.234,50. The mask has room for twelve whole digits.
// Since the result is text, columns built with it can be shown but not added up by the caller.
constexpr const char* kValor = "KALDO.TO_CHAR_ORA(%1, '999G999G999G999D99', 'NLS_NUMERIC_CHARACTERS='',.''')";

// Open orders of the supplier group to link: %1 the value, %2 the pending
// value, %3 the order total, %4 the payment term, %5 the supplier group.
constexpr const char* kPesquisaOrdens = R"(SELECT /*PRG #1754*/ SUBSTR(concat(O.ANO_ORDEM_COMPRA, '/', O.NUMERO_ORDEM_COMPRA), 1, 12) "Ordem Compra",
       O.NUMERO_ORDEM "Documento", O.DATA_EMISSAO "Data", O.ID_INTEGRACAO "Cód. NIMBI",
       CASE WHEN O.ANO_PROCESSO IS NOT NULL THEN SUBSTR(concat(O.ANO_PROCESSO, '/', O.NUMERO_PROCESSO), 1, 12) END "Processo Compra",
       O.PREVISAO_ENTREGA "Previsão Entrega",
       CASE WHEN O.PREVISAO_ENTREGA < date_trunc('day', LOCALTIMESTAMP(0))
            THEN CAST(date_trunc('day', LOCALTIMESTAMP(0)) AS date) - CAST(O.PREVISAO_ENTREGA AS date) ELSE 0 END "Atraso",
       %1 "Valor", %2 "Vr.Pendente", O.CODIGO_INDICE "Índice", %3 "Valor Índice", %4 "Prazo Pagamento"
  FROM KALDO_MAT.ORDEM_COMPRA O
  JOIN KALDO_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
 WHERE /* Filter */ COALESCE(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE
   AND I.APROVADO = 1
   AND O.ENVIADA = 1
   AND O.DATA_BAIXA IS NULL
   AND O.APROVADO = 'S'
   AND O.CODIGO_EMPRESA = :codigo_empresa
   AND O.CODIGO_FORNECEDOR IN %5
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.ORDEM_COMPRA_ENTREGUE E
                     JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
                    WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                      AND COALESCE(N.SITUACAO, ' ') <> 'F')
 GROUP BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.NUMERO_ORDEM, O.DATA_EMISSAO, O.ID_INTEGRACAO, O.ANO_PROCESSO,
          O.NUMERO_PROCESSO, O.PREVISAO_ENTREGA, O.VALOR_TOTAL, O.CODIGO_INDICE, O.CODIGO_FORNECEDOR
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)";

// A typed order of the supplier group with open approved items (any company).
constexpr const char* kOrdemDigitada = R"(SELECT /*PRG #1754*/ O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.DATA_EMISSAO,
       CASE WHEN O.ANO_PROCESSO IS NOT NULL THEN SUBSTR(concat(O.ANO_PROCESSO, '/', O.NUMERO_PROCESSO), 1, 12) END PROCESSO,
       %1 VALOR
  FROM KALDO_MAT.ORDEM_COMPRA O
 WHERE RTRIM(LTRIM(O.NUMERO_ORDEM)) = RTRIM(LTRIM(:numero_ordem))
   AND O.CODIGO_FORNECEDOR IN %2
   AND O.ENVIADA = 1
   AND O.DATA_BAIXA IS NULL
   AND O.APROVADO = 'S'
   AND EXISTS (SELECT 1 FROM KALDO_MAT.ITEM_COMPRA I
                WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                  AND COALESCE(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE AND I.APROVADO = 1))";

// The work happens inside the function; the SELECT is only the way to call it, so opening the
// query runs the generation.
constexpr const char* kGeraItens = "SELECT kaldo_mat_pkg_item_entrada.gera_item_entrada(:sequencial_nota, :ano, :ordem)";

// Per order: discount (when the company counts it), IPI, additions, and its
// items' totals of goods and of services.
constexpr const char* kTotaisOrdem = R"(SELECT /*PRG #1754*/ CASE WHEN P.CONSIDERA_DESC_OC_NE = 1 THEN COALESCE(N.VALOR_DESCONTOS, 0) ELSE 0 END DESCONTO,
       COALESCE(N.IPI, 0) IPI, COALESCE(N.VALOR_ACRESCIMOS, 0) ACRESCIMOS,
       (SELECT COALESCE(SUM(I.VALOR_TOTAL), 0) FROM KALDO_MAT.ITEM_COMPRA I
          JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
         WHERE I.ANO_ORDEM_COMPRA = N.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = N.NUMERO_ORDEM_COMPRA
           AND COALESCE(M.TIPO_MATERIAL, ' ') <> 'S') PRODUTOS,
       (SELECT COALESCE(SUM(I.VALOR_TOTAL), 0) FROM KALDO_MAT.ITEM_COMPRA I
          JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
         WHERE I.ANO_ORDEM_COMPRA = N.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = N.NUMERO_ORDEM_COMPRA
           AND M.TIPO_MATERIAL = 'S') SERVICOS
  FROM KALDO_MAT.ORDEM_COMPRA N
  JOIN KALDO_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE N.ANO_ORDEM_COMPRA = :ano AND N.NUMERO_ORDEM_COMPRA = :numero)";

// Reads the links from the table and not from the dialog's dataset, so a row still being edited
// does not count.
constexpr const char* kLinks = R"(SELECT /*PRG #1754*/ E.ANO_ORDEM_COMPRA, E.NUMERO_ORDEM_COMPRA FROM KALDO_MAT.ORDEM_COMPRA_ENTREGUE E
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :nota ORDER BY E.ANO_ORDEM_COMPRA, E.NUMERO_ORDEM_COMPRA)";

// The notes that received the order's items of one material, newest number first.
constexpr const char* kNotas = R"(SELECT /*PRG #1754*/ COALESCE(ME.CODIGO, MC.CODIGO) MODELO, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA,
       N.DATA_EMISSAO, N.DATA_ENTRADA,
       CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'
            WHEN N.SITUACAO = 'A' THEN 'ABERTA' WHEN N.SITUACAO = 'C' THEN 'CANCELADA' WHEN N.SITUACAO = 'R' THEN 'DENEGADA'
            WHEN N.SITUACAO = 'D' THEN 'DIVERGÊNCIAS' WHEN N.SITUACAO = 'V' THEN 'ADVERTÊNCIAS' ELSE 'FECHADA' END SITUACAO,
       N.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, IE.QUANTIDADE, IE.CODIGO_UNIDADE_MEDIDA, IE.VALOR_UNITARIO, IE.VALOR_TOTAL
  FROM KALDO_MAT.V_ORDEM_COMPRA_ENTREGUE V
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA
  JOIN KALDO_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND IE.CODIGO_MATERIAL = :codigo_material
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD ME ON ME.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
 WHERE V.ANO_ORDEM_COMPRA = :ano_ordem_compra AND V.NUMERO_ORDEM_COMPRA = :numero_ordem_compra
 ORDER BY N.NOTA_ENTRADA DESC, IE.SEQUENCIAL_ITEM_ENTRADA)";

// A null dataset counts as not being edited. Callers test this before Edit(), so a row already in
// insert or edit keeps its state.
bool EmEdicao(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Builds one of the grey information boxes under the order number, with its label 16 pixels above.
// The boxes are bound to no field: DBEdit1Exit fills them and LimpaRotulos empties them. Tab skips
// them, so the keyboard stays on the order number.
TEdit* Rotulado(TForm* f, const char* nome, const char* titulo, int x, int largura) {
    // The joined name is a temporary that lives until the call ends, so its pointer must not be
    // kept for later use.
    detalhe_nota::Rotulo(f, f, (QByteArray("lbl") + nome).constData(), titulo, x, 96);
    auto* e = Make<TEdit>(f, f, QString::fromLatin1(nome), {x, 112, largura, 21});
    e->SetReadOnly(true);
    e->SetColor(clMenu);
    e->SetTabStop(false);
    return e;
}

} // namespace

// ---- the order-link dialog

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Ordem_Novo"));
    SetCaption(QStringLiteral("Detalhes Ordem Compra"));
    SetClientWidth(420);
    SetClientHeight(150);
    DS_Ordem = Make<TDataSource>(this, QStringLiteral("DS_Ordem"));
    detalhe_nota::Rotulo(this, this, "lblOrdem", "Ordem Compra", 8, 50);
    // Bound to a data source that has no dataset yet; FormShow attaches MainTable.
    DBEdit1 = detalhe_nota::Campo<TDBEdit>(this, this, "DBEdit1", DS_Ordem, "NUMERO_ORDEM", {8, 66, 140, 21});
    b_pesquisa = detalhe_nota::Lupa(this, this, "b_pesquisa", 150, 65);
    PopupMenuOrdem = Make<TPopupMenu>(this, QStringLiteral("PopupMenuOrdem"));
    // A menu entry kept out of sight whose purpose is its key: Enter in the order box runs the
    // same lookup as leaving the box.
    Enter1 = NovoItemMenu(this, PopupMenuOrdem, QStringLiteral("Enter1"), QStringLiteral("Enter"), VK_RETURN);
    Enter1->SetVisible(false);
    DBEdit1->SetPopupMenu(PopupMenuOrdem);
    Edit1 = Rotulado(this, "Edit1", "Data", 8, 90);
    Edit2 = Rotulado(this, "Edit2", "Processo Compra", 104, 110);
    Edit4 = Rotulado(this, "Edit4", "Valor", 220, 150);
    FirstTabField = DBEdit1;

    OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow);
    DBEdit1->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1KeyDown);
    DBEdit1->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit);
    Enter1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Ordem_Novo::Enter1Click);
    b_pesquisa->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick);
    // Takes the place of any handler already set on the button, which is why B_NovoClick calls the
    // inherited one itself.
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick);
    B_Grava->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick);
}

// Clears the display only; the link row and its order key are not touched.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::LimpaRotulos() {
    for (TEdit* e : {Edit1, Edit2, Edit4}) e->SetText(QString());
}

// The dataset and the first tab field are set before the inherited handler runs, so it finds both
// in place. The boxes are cleared afterwards because, being unbound, they would keep the text of
// the order shown last time.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow(TObject* Sender) {
    DS_Ordem->SetDataSet(MainTable);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    LimpaRotulos();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_pesquisa->Click();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::Enter1Click(TObject*) { DBEdit1Exit(DBEdit1); }

// Offers the supplier group's open orders for the note's company and puts the chosen number into
// the link row. Orders already tied to a note whose situation is not 'F' are left out, and a null
// situation counts as not 'F'. An order appears once however many open items it has, because the
// rows are grouped by order.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick(TObject*) {
    // SetFocus raises an error on a control that is hidden or disabled, hence the test.
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_Nota_Entrada_Detalhe_Novo* tela = F_Nota_Entrada_Detalhe_Novo;
    TDataSet* n = tela->Nota();
    const QString indice = QString::fromUtf8(kIndice);
    const QString valor = QString::fromUtf8(kValor);
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    // The inner texts are completed first, then all five markers are replaced in one pass, so a
    // percent sign inside an inserted text is not taken for a marker. The pending value counts
    // only approved items not fully received: 10 ordered, 4 received at 25.00 gives 6 * 25 = 150,
    // and with an index of 2 it shows 300. The "Valor Índice" column is the order total without
    // the index.
    p->Query->SQL().SetText(QString::fromUtf8(kPesquisaOrdens)
                                .arg(valor.arg(QStringLiteral("O.VALOR_TOTAL * ") + indice),
                                     valor.arg(QStringLiteral("SUM((COALESCE(I.QUANTIDADE, 0) - COALESCE(I.QUANTIDADE_RECEBIDA, 0)) * "
                                                              "COALESCE(I.VALOR_UNITARIO, 0)) * ") +
                                               indice),
                                     valor.arg(QStringLiteral("O.VALOR_TOTAL")), QString::fromUtf8(kPrazoPagamento).arg(QStringLiteral("O")),
                                     QString::fromUtf8(kGrupoFornecedor)));
    // CGC_MATRIZ wins when it holds anything but blanks; otherwise CGC_FORNECEDOR identifies the
    // supplier. DBEdit1Exit makes the same choice, and the two must stay alike or a picked order
    // could be refused by the lookup that follows.
    const QString matriz = n->FieldByName(QStringLiteral("CGC_MATRIZ"))->AsString();
    p->Query->ParamByName(QStringLiteral("fornecedor"))
        .SetAsString(!matriz.trimmed().isEmpty() ? matriz : n->FieldByName(QStringLiteral("CGC_FORNECEDOR"))->AsString());
    p->Query->ParamByName(QStringLiteral("codigo_empresa")).SetValue(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    // The index is taken at the note's emission date, not today's, so the values shown change if
    // that date is changed.
    p->Query->ParamByName(QStringLiteral("data_emissao")).SetValue(n->FieldByName(QStringLiteral("DATA_EMISSAO"))->Value());
    // Counts columns from 1: the second one, "Documento", is O.NUMERO_ORDEM. Adding or moving a
    // column before it in the SELECT means changing this number too.
    p->ResultField = 2;
    p->WordSearch = false;
    p->SetWidth(750);
    const Variant v = p->Open();
    // A null result means nothing was picked, and the link row stays as it was.
    if (VarIsNull(v)) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM"))->SetValue(v);
    // Setting the field by code does not fire the exit event, so the lookup is called by hand to
    // fill the boxes and the order key.
    DBEdit1Exit(DBEdit1);
}

// Turns the number in the box into the order's key. It runs when the box loses focus, on Enter and
// after a search, so it must give the same result when repeated for the same number. Should
// several orders share the number, the first row returned is used.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit(TObject*) {
    TDataSet* link = MainTable;
    TField* numero = link->FieldByName(QStringLiteral("NUMERO_ORDEM"));
    // 1
    if (!DBEdit1->Text().isEmpty()) {
        // On Enter the cursor is still in the box and the bound control may not have written its
        // text yet, so it is copied to the field by hand before the query reads it. An empty box
        // leaves the field unchanged.
        if (!EmEdicao(link)) link->Edit();
        numero->SetAsString(DBEdit1->Text());
    }
    // 2
    TDataSet* n = F_Nota_Entrada_Detalhe_Novo->Nota();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The :fornecedor parameter set below does not appear in kOrdemDigitada itself; it comes in
    // with kGrupoFornecedor, so changing that shared text affects this query and the search.
    q.SQL().SetText(QString::fromUtf8(kOrdemDigitada)
                        .arg(QString::fromUtf8(kValor).arg(QStringLiteral("O.VALOR_TOTAL * ") + QString::fromUtf8(kIndice)),
                             QString::fromUtf8(kGrupoFornecedor)));
    const QString matriz = n->FieldByName(QStringLiteral("CGC_MATRIZ"))->AsString();
    // Both sides are trimmed in the SQL, so blanks typed around the number do not prevent a match.
    q.ParamByName(QStringLiteral("numero_ordem")).SetAsString(numero->AsString());
    q.ParamByName(QStringLiteral("fornecedor"))
        .SetAsString(!matriz.trimmed().isEmpty() ? matriz : n->FieldByName(QStringLiteral("CGC_FORNECEDOR"))->AsString());
    q.ParamByName(QStringLiteral("data_emissao")).SetValue(n->FieldByName(QStringLiteral("DATA_EMISSAO"))->Value());
    q.Open();
    // 3
    if (!EmEdicao(link)) link->Edit();
    // Clearing the number is what makes B_GravaClick turn the row down, since it tests this field
    // for null. The key fields and the boxes are left alone here.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Ordem de Compra não cadastrada ou já baixada!"), mtWarning, TMsgDlgButtons() << mbOK);
        numero->Clear();
        return;
    }
    TField* data = q.FieldByName(QStringLiteral("DATA_EMISSAO"));
    // A null date must give an empty box; formatted as a number it would print the calendar's day
    // zero.
    Edit1->SetText(data->IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), data->AsDateTime()));
    Edit2->SetText(q.FieldByName(QStringLiteral("PROCESSO"))->AsString());
    // Already formatted by the server, so only the padding is removed.
    Edit4->SetText(q.FieldByName(QStringLiteral("VALOR"))->AsString().trimmed());
    // From here on this pair identifies the order: item generation receives it and the totals
    // query searches by it. The typed number serves only to find it.
    link->FieldByName(QStringLiteral("ano_ordem_compra"))->SetValue(q.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->Value());
    link->FieldByName(QStringLiteral("numero_ordem_compra"))->SetValue(q.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->Value());
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick(TObject*) {
    LimpaRotulos();
    // A null number means that none was entered or that the lookup refused it. The dialog then
    // stays open with its boxes cleared.
    if (MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM"))->IsNull()) {
        MessageDlg(QStringLiteral("Ordem de Compra inválida!"), mtInformation, TMsgDlgButtons() << mbOK);
        return;
    }
    GeraItemEntrada();
    Close();
}

// Creates the note's items from one order and commits. The key is passed in and not read from
// MainTable, because B_NovoClick calls this when the table already stands on another row.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::ExecutaGeracao(const Variant& nota, const Variant& ano, const Variant& ordem) {
    TDatabase* db = MainTable->Database();
    // Joins a transaction that is already open instead of starting one. In that case a failure
    // below undoes everything pending in it, not just the generation.
    if (!db->InTransaction()) db->StartTransaction();
    try {
        TQuery bloco;
        bloco.SetDatabaseName(QStringLiteral("Data_Base"));
        bloco.SQL().SetText(QString::fromUtf8(kGeraItens));
        bloco.ParamByName(QStringLiteral("sequencial_nota")).SetValue(nota);
        bloco.ParamByName(QStringLiteral("ano")).SetValue(ano);
        bloco.ParamByName(QStringLiteral("ordem")).SetValue(ordem);
        bloco.Open();
        bloco.Close();
        // The block's own COMMIT.
        db->CommitPoint();
    } catch (...) {
        // The error may already have ended the transaction, so that is checked before rolling
        // back. The same exception then goes on to the caller, which skips its own refresh steps.
        if (db->InTransaction()) db->Rollback();
        throw;
    }
}

// Generates items only when the note's GERAR_ITEM_ENTRADA is 1 and its items tab is visible.
// Otherwise it returns at once, and neither the item list nor the totals are refreshed.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada() {
    TF_Nota_Entrada_Detalhe_Novo* tela = F_Nota_Entrada_Detalhe_Novo;
    if (tela->GERAR_ITEM_ENTRADA != 1 || !tela->TabSheetItens->TabVisible()) return;
    // 1: a refused save has shown its message; the row goes back into edit.
    if (EmEdicao(MainTable)) {
        try {
            Grava();
        } catch (const Exception&) {
            if (!EmEdicao(MainTable)) MainTable->Edit();
        }
    }
    // 2, 3
    auto valor = [this](const char* c) { return MainTable->FieldByName(QString::fromLatin1(c))->Value(); };
    // The key is read at this point, after the save attempt, so values filled in while saving are
    // picked up.
    ExecutaGeracao(valor("SEQUENCIAL_NOTA_ENTRADA"), valor("ANO_ORDEM_COMPRA"), valor("NUMERO_ORDEM_COMPRA"));
    // 4
    TQuery* itens = tela->Q_Item_Entrada;
    // A parameter takes effect only when the query is opened, so it is closed and reopened to show
    // the new items.
    itens->Close();
    itens->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(tela->ChaveNota());
    itens->Open();
    atualizaDados();
}

// Saves the current link through the inherited handler, generates its items and leaves a fresh row
// ready for the next order, so several orders can be linked in a row.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick(TObject* Sender) {
    LimpaRotulos();
    auto valor = [this](const char* c) { return MainTable->FieldByName(QString::fromLatin1(c))->Value(); };
    // Copied before the inherited call, because afterwards MainTable stands on the new blank row
    // and these fields no longer describe the order just saved.
    const Variant nota = valor("SEQUENCIAL_NOTA_ENTRADA"), ano = valor("ANO_ORDEM_COMPRA"), ordem = valor("NUMERO_ORDEM_COMPRA");
    TF_DetailGrid2::B_NovoClick(Sender);
    // An editable row with no order number shows that the inherited handler has moved on to a new
    // row. If the old row is still there with its number, nothing is generated.
    if (EmEdicao(MainTable) && MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM"))->IsNull()) {
        // Whatever GERAR_ITEM_ENTRADA says, the order just saved gives its items.
        ExecutaGeracao(nota, ano, ordem);
        // Reopening drops the blank row along with the old record set, which is why Insert is
        // called again as the last step.
        MainTable->Close();
        MainTable->Open();
        atualizaDados();
        MainTable->Insert();
    }
}

// Rebuilds the note's totals from zero over its saved links, so repeated calls do not add up
// twice. Two orders with goods of 1000 and 500, services of 0 and 200 and IPI of 50 and 0 give
// TOTAL_PRODUTOS 1500, valor_servico 200 and VALOR_IPI 50. With no links these three become zero.
// The method itself does not post the note, which is left in edit.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados() {
    TF_Nota_Entrada_Detalhe_Novo* tela = F_Nota_Entrada_Detalhe_Novo;
    TDataSet* n = tela->Nota();
    double desconto = 0, ipi = 0, acrescimos = 0, produtos = 0, servicos = 0;
    // 1: the saved links of the note (a row the check refused is not one)
    std::vector<std::pair<Variant, Variant>> ordens;
    {
        // The keys are gathered first and this query ends with its block, before the totals query
        // of each order is opened.
        TQuery l;
        l.SetDatabaseName(QStringLiteral("Data_Base"));
        l.SQL().SetText(QString::fromUtf8(kLinks));
        l.ParamByName(QStringLiteral("nota")).SetAsFloat(tela->ChaveNota());
        for (l.Open(); !l.Eof(); l.Next())
            ordens.emplace_back(l.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->Value(),
                                l.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->Value());
    }
    for (const auto& [ano, numero] : ordens) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kTotaisOrdem));
        q.ParamByName(QStringLiteral("ano")).SetValue(ano);
        q.ParamByName(QStringLiteral("numero")).SetValue(numero);
        q.Open();
        // No row comes back when the order is gone or its company has no PARAMETRO_MATERIAIS
        // record, as the join needs both. Such an order adds nothing.
        if (q.IsEmpty()) continue;
        desconto += q.FieldByName(QStringLiteral("DESCONTO"))->AsFloat();
        ipi += q.FieldByName(QStringLiteral("IPI"))->AsFloat();
        acrescimos += q.FieldByName(QStringLiteral("ACRESCIMOS"))->AsFloat();
        // Material type 'S' goes to services and the rest, null included, to goods. The sums cover
        // the full value of the order's items, whatever quantity has been received.
        produtos += q.FieldByName(QStringLiteral("PRODUTOS"))->AsFloat();
        servicos += q.FieldByName(QStringLiteral("SERVICOS"))->AsFloat();
    }
    // 2
    if (!EmEdicao(n)) n->Edit();
    auto campo = [n](const char* c) { return n->FieldByName(QString::fromLatin1(c)); };
    campo("TOTAL_PRODUTOS")->SetAsFloat(produtos);
    campo("valor_servico")->SetAsFloat(servicos);
    campo("VALOR_IPI")->SetAsFloat(ipi);
    // 3, 4
    const bool comValor = campo("valor_servico")->AsFloat() > 0;
    // The discount is written when there is one and there are goods, or whenever there are
    // services. Goods 1500, services 0 and discount 0 leave DESCONTOS as it was; services 200 and
    // discount 0 overwrite it with 0. comValor is fixed before either exit handler runs, so both
    // blocks use the same answer.
    if ((desconto > 0 && campo("TOTAL_PRODUTOS")->AsFloat() > 0) || comValor) {
        campo("DESCONTOS")->SetAsFloat(desconto);
        // Assigning the field does not fire the control's exit event, so its handler is called
        // directly. This must follow the assignments above, so that it finds the new totals in the
        // note.
        tela->DBEdit8Exit(tela->DBEdit8);
    }
    if ((acrescimos > 0 && campo("TOTAL_PRODUTOS")->AsFloat() > 0) || comValor) {
        campo("DESPESAS_ACESSORIAS")->SetAsFloat(acrescimos);
        tela->DBEdit9Exit(tela->DBEdit9);
    }
}

// ---- the history of an order item

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(TComponent* owner, TDataSource* itens) : TF_DetailGrid5(owner) {
    // The texts in the top panel are bound to the caller's data source and follow its current
    // item, while the grid has its own query. The form does not take over that data source, which
    // must outlive its use here.
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_OC_Novo"));
    SetCaption(QStringLiteral("Notas de Entrada vinculadas ao Item da Ordem de Compra"));
    SetClientWidth(980);
    SetClientHeight(420);
    // The form only displays data, so the inherited new and save buttons are hidden.
    B_Novo->SetVisible(false);
    B_Grava->SetVisible(false);
    pnTopo = Make<TPanel>(this, this, QStringLiteral("pnTopo"), {0, 37, 980, 110});
    pnTopo->SetAlign(alTop);
    pnTopo->SetCaption(QString());
    detalhe_nota::Rotulo(this, pnTopo, "lblTituloMaterial", "Material", 8, 6);
    // Unlike the texts around it, this label is bound to no field and does not change when the
    // current item does.
    lblMaterial = Make<TLabel>(this, pnTopo, QStringLiteral("lblMaterial"), {8, 22, 400, 17});
    lblMaterial->SetAutoSize(false);
    lblMaterial->SetCaption(QString());
    detalhe_nota::Rotulo(this, pnTopo, "lblAnoOrdem", "Ano / Ordem Compra", 420, 6);
    detalhe_nota::Campo<TDBText>(this, pnTopo, "DBTextAnoOrdem", itens, "ANO_NUMERO_ORDEM_COMPRA", {420, 22, 130, 17});
    // Each name yields two components, for example lblFrete and DBTextFrete, so it must be unique
    // across this table and the quantities table below.
    const struct {
        const char* nome;
        const char* titulo;
        const char* campo;
    } valores[] = {{"Unitario", "Valor Unitário", "VALOR_UNITARIO"}, {"Impostos", "Impostos", "VALOR_IMPOSTOS"},
                   {"Frete", "Frete", "FRETE"},                    {"Acrescimos", "Acréscimos", "ACRESCIMO_VALOR"},
                   {"Descontos", "Descontos", "DESCONTO_VALOR"},   {"Total", "Valor Total", "VALOR_TOTAL"}};
    int x = 8;
    for (const auto& v : valores) {
        detalhe_nota::Rotulo(this, pnTopo, (QByteArray("lbl") + v.nome).constData(), v.titulo, x, 48);
        auto* t = detalhe_nota::Campo<TDBText>(this, pnTopo, (QByteArray("DBText") + v.nome).constData(), itens, v.campo,
                                               {x, 64, 90, 17});
        t->SetAlignment(taRightJustify);
        // Six boxes 90 wide, 96 apart from 8, end at 488 + 90 = 578, just left of the quantities
        // group at 600. A seventh would run into it.
        x += 96;
    }
    gbQuantidades = Make<TGroupBox>(this, pnTopo, QStringLiteral("gbQuantidades"), {600, 4, 370, 100});
    gbQuantidades->SetCaption(QStringLiteral("Quantidades"));
    const struct {
        const char* nome;
        const char* titulo;
        const char* campo;
    } quantidades[] = {{"Comprada", "Quantidade Comprada", "QUANTIDADE"},
                       {"Recebida", "Quantidade Recebida", "QUANTIDADE_RECEBIDA"},
                       {"Saldo", "Saldo", "QUANTIDADE_SALDO"}};
    int y = 22;
    for (const auto& q : quantidades) {
        detalhe_nota::Rotulo(this, gbQuantidades, (QByteArray("lbl") + q.nome).constData(), q.titulo, 10, y);
        auto* t = detalhe_nota::Campo<TDBText>(this, gbQuantidades, (QByteArray("DBText") + q.nome).constData(), itens, q.campo,
                                               {180, y, 180, 17});
        t->SetAlignment(taRightJustify);
        // The rows fall at 22, 46 and 70; a fourth at 94 would not fit in the group's height of
        // 100.
        y += 24;
    }

    auto* caixa = Make<TGroupBox>(this, this, QStringLiteral("gbNotas"), {0, 147, 980, 273});
    caixa->SetAlign(alClient);
    caixa->SetCaption(QStringLiteral(" Notas de Entrada "));
    Q_Notas = Make<TQuery>(this, QStringLiteral("Q_Notas"));
    Q_Notas->SetDatabaseName(QStringLiteral("Data_Base"));
    // A material that occurs twice on a note gives two rows. In SITUACAO a filled
    // DATA_BAIXA_DIVERGENCIA is tested first, so a note with situation 'D' and that date reads
    // FECHADA, not DIVERGÊNCIAS.
    Q_Notas->SQL().SetText(QString::fromUtf8(kNotas));
    DS_Notas = Make<TDataSource>(this, QStringLiteral("DS_Notas"));
    DS_Notas->SetDataSet(Q_Notas);
    grd_Notas = Make<TcxGrid>(this, caixa, QStringLiteral("grd_Notas"), {2, 15, 976, 256});
    grd_Notas->SetAlign(alClient);
    view_Notas = grd_Notas->CreateView<TcxGridDBTableView>(QStringLiteral("view_Notas"));
    view_Notas->DataController()->SetDataSource(DS_Notas);
    view_Notas->OptionsData()->SetEditing(false);
    view_Notas->OptionsView()->SetGroupByBox(false);
    // The sums added in the column loop appear in this footer.
    view_Notas->OptionsView()->SetFooter(true);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        const char* formato;
    } colunas[] = {{"MODELO", "Mod.", 40, nullptr},
                   {"ESPECIE", "Esp.", 40, nullptr},
                   {"SERIE", "Série", 40, nullptr},
                   {"NOTA_ENTRADA", "Documento", 70, nullptr},
                   {"DATA_EMISSAO", "Emissão", 76, nullptr},
                   {"DATA_ENTRADA", "Entrada", 76, nullptr},
                   {"SITUACAO", "Situação", 96, nullptr},
                   {"CODIGO_FORNECEDOR", "Remetente", 70, nullptr},
                   {"RAZAO_SOCIAL", "Razão Social", 200, nullptr},
                   {"QUANTIDADE", "Quantidade", 80, ",0.0000"},
                   {"CODIGO_UNIDADE_MEDIDA", "Unid.", 40, nullptr},
                   {"VALOR_UNITARIO", "Unitário", 60, ",0.0000"},
                   {"VALOR_TOTAL", "Valor Total", 80, ",0.00"}};
    // Field names must match the aliases in kNotas, as each column finds its data by name.
    for (const auto& c : colunas) {
        TcxGridColumn* col = view_Notas->CreateColumn(QStringLiteral("view_Notas") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        // Columns without a format, the texts and dates, are complete here and get neither number
        // formatting nor a footer sum.
        if (!c.formato) continue;
        col->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QString::fromLatin1(c.formato));
        const QByteArray campo(c.campo);
        // Unit prices are not summed, as the figure would mean nothing: 2 units at 10 and 3 at 12
        // make a quantity of 5 and a total of 56, while the prices would add to 22.
        if (campo != "VALOR_UNITARIO")
            view_Notas->DataController()->Summary()->FooterSummaryItems()->Add(col, skSum, QString::fromLatin1(c.formato));
    }
}

// Loads the grid for one material of one order. Closing first lets the same form be reused for
// another item, since new parameters count only from the next opening. An order with no matching
// note leaves the grid empty without a message.
void TF_Nota_Entrada_Detalhe_OC_Novo::AbreNotas(const Variant& ano, const Variant& numero, const Variant& material) {
    Q_Notas->Close();
    Q_Notas->ParamByName(QStringLiteral("ano_ordem_compra")).SetValue(ano);
    Q_Notas->ParamByName(QStringLiteral("numero_ordem_compra")).SetValue(numero);
    Q_Notas->ParamByName(QStringLiteral("codigo_material")).SetValue(material);
    Q_Notas->Open();
}

} // namespace kaldo
