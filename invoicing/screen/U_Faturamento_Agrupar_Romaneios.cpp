/*
 * Shows the load lists picked on the invoicing screen and, once confirmed, merges them into the
 * one with the lowest number. The grid only displays the buffer it is given; the statements take
 * their load lists from KALDO.CLAUSULA_IN under key 14, so the caller must have filled both with
 * the same ones. Orders and outgoing notes move in one transaction, and the form closes only after
 * the commit.
 */
#include "invoicing/screen/U_Faturamento_Agrupar_Romaneios.h"

#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Every order of the listed load lists but the target's, by load list, then
// loading order, then key, goes to the target after the target's orders of
// its situation and company.
constexpr const char* kMovePedidos = R"(DO /*PRG# 4405*/ $$
DECLARE
  v_destino numeric;
  v_pedido record;
BEGIN
  SELECT MIN(numero) INTO v_destino FROM kaldo.clausula_in WHERE chave = 14;
  FOR v_pedido IN
    SELECT p.sequencial_pedido, p.sequencial_romaneio, p.situacao, p.codigo_empresa
      FROM kaldo_ven.pedido p
     WHERE p.sequencial_romaneio IN (SELECT numero FROM kaldo.clausula_in WHERE chave = 14)
       AND p.sequencial_romaneio <> v_destino
     ORDER BY p.sequencial_romaneio, p.ordem_carregamento, p.sequencial_pedido
  LOOP
    UPDATE kaldo_ven.pedido
       SET sequencial_romaneio_anterior = v_pedido.sequencial_romaneio,
           sequencial_romaneio = v_destino,
           ordem_carregamento = COALESCE((SELECT MAX(COALESCE(o.ordem_carregamento, 0)) + 1
                                            FROM kaldo_ven.pedido o
                                           WHERE o.sequencial_romaneio = v_destino
                                             AND o.situacao IS NOT DISTINCT FROM v_pedido.situacao
                                             AND o.codigo_empresa IS NOT DISTINCT FROM v_pedido.codigo_empresa), 1)
     WHERE sequencial_pedido = v_pedido.sequencial_pedido;
  END LOOP;
END $$)";

// The target is in the list too, so its own notes are rewritten with the number they already have.
// With no numbers under key 14, no note matches and nothing changes.
constexpr const char* kMoveNotas = R"(UPDATE /*PRG# 4405*/ KALDO_MAT.NOTA_SAIDA
   SET SEQUENCIAL_ROMANEIO = (SELECT MIN(NUMERO) FROM KALDO.CLAUSULA_IN WHERE CHAVE = 14)
 WHERE SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 14))";

} // namespace

// Turns the base form into a confirmation window: B_Novo is hidden, while B_Grava and B_Sair
// become the merge and cancel buttons. The data source is borrowed from the caller and may be
// null, which the code below allows for.
TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(TComponent* owner, TDataSource* romaneios)
    : TF_DetailGrid5(owner), DS_AgruparRomaneios(romaneios) {
    SetName(QStringLiteral("F_Faturamento_Agrupar_Romaneios"));
    SetCaption(QStringLiteral("Agrupar Romaneios"));
    SetClientWidth(760);
    SetClientHeight(320);
    SetPosition(poScreenCenter);
    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Agrupar"));
    B_Sair->SetCaption(QStringLiteral("&Cancelar"));
    B_Grava->OnClick = Method(this, &TF_Faturamento_Agrupar_Romaneios::B_AgruparClick);

    cxGrid1 = Make<TcxGrid>(this, this, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(alClient);
    cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->DataController()->SetDataSource(DS_AgruparRomaneios);
    cxGrid1DBTableView1->OptionsView()->SetGroupByBox(false);
    cxGrid1DBTableView1->OptionsView()->SetFooter(true);
    // The rows are a copy for viewing, and edits there would not reach the merge.
    cxGrid1DBTableView1->OptionsData()->SetEditing(false);
    auto* par = Make<TcxStyle>(this, QStringLiteral("cxStyleEven"));
    par->SetColor(static_cast<TColor>(0xF5EDE3));
    auto* impar = Make<TcxStyle>(this, QStringLiteral("cxStyleOdd"));
    impar->SetColor(clWindow);
    cxGrid1DBTableView1->Styles()->SetContentEven(par);
    cxGrid1DBTableView1->Styles()->SetContentOdd(impar);
    // One entry per column: field, title, width, whether it shows and whether the footer adds it
    // up. CODIGO_EMPRESA is created but hidden.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        bool visivel;
        bool soma;
    } colunas[] = {{"SEQUENCIAL_ROMANEIO", "Romaneio", 70, true, false},
                   {"DATA_ROMANEIO", "Data", 80, true, false},
                   {"PEDIDOS", "Pedidos", 60, true, true},
                   {"NOTAS_FISCAIS", "Notas Fiscais", 80, true, true},
                   {"PLACA_VEICULO", "Placa", 70, true, false},
                   {"SEQUENCIAL_TRANSPORTADORA", "Transportadora", 90, true, false},
                   {"RAZAO_SOCIAL", "Razão Social", 260, true, false},
                   {"CODIGO_EMPRESA", "Empresa", 60, false, false}};
    for (const auto& c : colunas) {
        TcxGridDBColumn* col =
            cxGrid1DBTableView1->CreateColumn(QStringLiteral("cxGrid1DBTableView1") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        col->SetVisible(c.visivel);
        if (c.soma) {
            TcxDataSummaryItem* s = cxGrid1DBTableView1->DataController()->Summary()->FooterSummaryItems()->Add();
            s->SetColumn(col);
            s->SetKind(skSum);
            s->SetFormat(QStringLiteral("00"));
        }
    }
    // Sorting by number puts the merge target in the first row: of 107, 100 and 105, the list
    // starts with 100. Only a TMemTable is sorted; another dataset keeps its own order.
    if (TDataSet* d = DS_AgruparRomaneios ? DS_AgruparRomaneios->DataSet() : nullptr)
        if (auto* m = dynamic_cast<TMemTable*>(d)) m->SetIndexFieldNames(QStringLiteral("SEQUENCIAL_ROMANEIO"));
}

// Does nothing without an open, non-empty list. A failure in either statement undoes both and is
// passed on, so the form stays open.
void TF_Faturamento_Agrupar_Romaneios::B_AgruparClick(TObject*) {
    TDataSet* d = DS_AgruparRomaneios ? DS_AgruparRomaneios->DataSet() : nullptr;
    if (!d || !d->Active() || d->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito."),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    TDatabase* db = FindDatabase(QStringLiteral("Data_Base"));
    // A transaction already open is joined rather than nested, so the commit or rollback below
    // also settles whatever was done in it before.
    if (!db->InTransaction()) db->StartTransaction();
    try {
        // The order statement numbers one order at a time, so each sees those moved before it. If
        // target 100 already has loading orders up to 3 for a situation and company, the first
        // such order from 105 gets 4 and the next 5; where the target has none, numbering starts
        // at 1. The notes statement finds the same target, as neither changes key 14.
        for (const char* texto : {kMovePedidos, kMoveNotas}) {
            auto q = std::make_unique<TQuery>(nullptr);
            q->SetDatabaseName(QStringLiteral("Data_Base"));
            q->SQL().SetText(QString::fromUtf8(texto));
            q->ExecSQL();
        }
        db->Commit();
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        throw;
    }
    Close();
}

} // namespace kaldo
