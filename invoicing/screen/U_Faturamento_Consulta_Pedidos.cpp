/*
 * Lists the orders of one load list and lets the user invoice it from there. The constructor
 * builds the query, the grid and the button but opens nothing: whoever creates the form must set
 * :sequencial_romaneio and open Q_Pedidos. Invoicing itself is done by the main screen through the
 * global F_Faturamento, which must therefore exist when the button is clicked.
 */
#include "invoicing/screen/U_Faturamento_Consulta_Pedidos.h"

#include "core/U_KALDO_Controles.h"
#include "forms/base/C_Global_Form.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Faturamento_Consulta_Pedidos"));
    SetCaption(QStringLiteral("Pedidos"));
    SetClientWidth(820);
    SetClientHeight(380);
    SetPosition(poScreenCenter);

    B_Faturar = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Faturar"), QStringLiteral("&Faturar"),
                                 QStringLiteral("Faturar Romaneio e gerar as Notas Fiscais"), 70);
    B_Faturar->SetTag(0);
    B_Sair->SetTag(1);
    OrganizaToolBar(ToolBar1);
    B_Faturar->OnClick = Method(this, &TF_Faturamento_Consulta_Pedidos::B_FaturarClick);

    Q_Pedidos = Make<TQuery>(this, QStringLiteral("Q_Pedidos"));
    Q_Pedidos->SetDatabaseName(QStringLiteral("Data_Base"));
    // A load list under a master is found by the master's number. If 105 and 107 have master 100,
    // asking for 100 returns the orders of all three, while asking for 105 returns none. The left
    // joins keep orders whose customer or representative is not found, and an unknown situation
    // letter becomes an empty text.
    Q_Pedidos->SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 4405*/ P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO,
       P.CODIGO_CLIENTE, C.RAZAO_SOCIAL, P.DATA_EMISSAO, RP.RAZAO_SOCIAL AGENTE,
       CASE P.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'A' THEN 'Aprovado' WHEN 'F' THEN 'Faturado'
                       WHEN 'C' THEN 'Cancelado' WHEN 'R' THEN 'Reprovado' ELSE '' END SITUACAO
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :sequencial_romaneio
 ORDER BY P.NUMERO_PEDIDO)"));
    DS_Pedidos = Make<TDataSource>(this, QStringLiteral("DS_Pedidos"));
    DS_Pedidos->SetDataSet(Q_Pedidos);

    grdPedidos = Make<TcxGrid>(this, this, QStringLiteral("grdPedidos"));
    grdPedidos->SetAlign(alClient);
    viewPedidos = grdPedidos->CreateView<TcxGridDBTableView>(QStringLiteral("viewPedidos"));
    viewPedidos->DataController()->SetDataSource(DS_Pedidos);
    viewPedidos->OptionsView()->SetGroupByBox(false);
    viewPedidos->OptionsData()->SetEditing(false);
    // Each field name must match a column or alias of the query above; AGENTE is the
    // representative's name and SITUACAO the spelled-out word, not the letter.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"SEQUENCIAL_PEDIDO", "Pedidos", 70},  {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 64},
                   {"CODIGO_CLIENTE", "Cliente", 56},     {"RAZAO_SOCIAL", "Razão Social", 230},
                   {"DATA_EMISSAO", "Emissão", 80},       {"AGENTE", "Agente", 200},
                   {"SITUACAO", "Situação", 80}};
    for (const auto& c : colunas) {
        TcxGridDBColumn* col = viewPedidos->CreateColumn(QStringLiteral("viewPedidos") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
}

void TF_Faturamento_Consulta_Pedidos::B_FaturarClick(TObject*) {
    // A refusal of the run aborts here: the list stays as it is, and open.
    F_Faturamento->faturar();
    // Reopening runs the query again with the same parameter, so the orders are read anew after
    // invoicing, before the window closes.
    Q_Pedidos->Close();
    Q_Pedidos->Open();
    Close();
}

} // namespace kaldo
