/*
 * Builds a modal-sized form around one query: the constructor creates the toolbar button, the SQL,
 * the data source and the grid, and hooks the events. It leaves :sequencial_romaneio unbound and
 * Q_Pedido closed, so whoever creates the form binds and opens it. FormShow reads the billing form
 * and decides whether the button is visible, and each scroll of Q_Pedido decides whether it is
 * enabled. The click relies on that state, clears the order's expedited mark, commits and rereads
 * the list.
 */
#include "invoicing/screen/U_Faturamento_Detalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Faturamento_Detalhe"));
    SetCaption(QStringLiteral("Detalhe do Romaneio"));
    SetClientWidth(900);
    SetClientHeight(400);
    SetPosition(poScreenCenter);

    b_volta_expedicao = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_volta_expedicao"),
                                         QStringLiteral("&Voltar para Expedição"), QString(), 140);
    b_volta_expedicao->SetTag(0);
    B_Sair->SetTag(1);
    OrganizaToolBar(ToolBar1);
    b_volta_expedicao->OnClick = Method(this, &TF_Faturamento_Detalhe::b_volta_expedicaoClick);

    Q_Pedido = Make<TQuery>(this, QStringLiteral("Q_Pedido"));
    Q_Pedido->SetDatabaseName(QStringLiteral("Data_Base"));
    // The COALESCE gives each load list the number of its master, or its own when it has none.
    // With list 10 (no master) and list 11 (master 10), binding 10 returns the orders of both,
    // while binding 11 returns none of list 11's orders. The outer joins keep an order whose
    // customer or representative is not found, and an unlisted situation shows as an empty text.
    Q_Pedido->SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 4405*/ p.sequencial_romaneio, p.numero_pedido, p.sequencial_pedido,
       p.ordem_carregamento, p.data_emissao, p.data_chegada,
       p.codigo_cliente, c.razao_social razao_social_cliente,
       p.codigo_representante, rp.razao_social razao_social_representante,
       p.situacao, p.expedido,
       CASE p.situacao WHEN 'A' THEN 'ABERTO' WHEN 'E' THEN 'EXPEDIDO' WHEN 'F' THEN 'FATURADO'
                       WHEN 'CA' THEN 'CANCELADO' WHEN 'C' THEN 'CANCELADO' ELSE '' END SITUACAO_PEDIDO
  FROM KALDO_VEN.PEDIDO p
  JOIN KALDO_VEN.ROMANEIO r ON r.sequencial_romaneio = p.sequencial_romaneio
  LEFT JOIN KALDO_FIN.CLIENTE c ON c.codigo_cliente = p.codigo_cliente
  LEFT JOIN KALDO_FIN.REPRESENTANTE rp ON rp.codigo_representante = p.codigo_representante
 WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = :sequencial_romaneio
 ORDER BY p.ordem_carregamento, p.sequencial_romaneio, p.sequencial_pedido)"));
    Q_Pedido->AfterScroll = Method(this, &TF_Faturamento_Detalhe::Q_PedidoAfterScroll);
    Q_ContinuarExpedicao = Make<TQuery>(this, QStringLiteral("Q_ContinuarExpedicao"));
    Q_ContinuarExpedicao->SetDatabaseName(QStringLiteral("Data_Base"));
    // Touches the mark of a single order and leaves its situacao as it is, so the order keeps its
    // place in the load list.
    Q_ContinuarExpedicao->SQL().SetText(
        QStringLiteral("UPDATE /*PRG# 4405*/ KALDO_VEN.PEDIDO SET expedido = 0 WHERE sequencial_pedido = :sequencial_pedido"));
    DS_Pedido = Make<TDataSource>(this, QStringLiteral("DS_Pedido"));
    DS_Pedido->SetDataSet(Q_Pedido);

    DBGrid2 = Make<TcxGrid>(this, this, QStringLiteral("DBGrid2"));
    DBGrid2->SetAlign(alClient);
    viewPedido = DBGrid2->CreateView<TcxGridDBTableView>(QStringLiteral("viewPedido"));
    viewPedido->DataController()->SetDataSource(DS_Pedido);
    viewPedido->OptionsView()->SetGroupByBox(false);
    viewPedido->OptionsData()->SetEditing(false);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"sequencial_romaneio", "Romaneio", 64},       {"numero_pedido", "Número Pedido", 90},
                   {"sequencial_pedido", "Sequência", 70},        {"data_emissao", "Data Emissão", 84},
                   {"data_chegada", "Data Chegada", 84},          {"codigo_cliente", "Cliente", 56},
                   {"razao_social_cliente", "Razão Social", 190}, {"codigo_representante", "Agente", 56},
                   {"razao_social_representante", "Razão Social", 160}, {"SITUACAO_PEDIDO", "Situação", 80}};
    // Captions are converted from UTF-8 because they carry accents; the field names are plain
    // ASCII and also form the column names, as in viewPedidonumero_pedido.
    for (const auto& c : colunas) {
        TcxGridDBColumn* col = viewPedido->CreateColumn(QStringLiteral("viewPedido") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    OnShow = Method(this, &TF_Faturamento_Detalhe::FormShow);
}

// The billing form is read at each show, so a changed setting takes effect the next time the form
// appears. The toolbar is arranged again after the visibility is set, since the constructor
// arranged it before that was known.
void TF_Faturamento_Detalhe::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    v_forma_faturamento = VarToStr(BuscaConfiguracao(QStringLiteral("forma_faturamento")));
    b_volta_expedicao->SetVisible(v_forma_faturamento == QLatin1String("P"));
    OrganizaToolBar(ToolBar1);
    // The query may have been opened before the form was shown, when the visibility was not
    // settled yet; the button state is worked out again for the current row.
    if (Q_Pedido->Active()) Q_PedidoAfterScroll(Q_Pedido);
}

// A hidden button needs no state, so the method leaves early. IsEmpty() is tested first, which
// keeps the field reads away from an empty result.
void TF_Faturamento_Detalhe::Q_PedidoAfterScroll(TDataSet*) {
    if (!b_volta_expedicao->Visible()) return;
    b_volta_expedicao->SetEnabled(!Q_Pedido->IsEmpty() &&
                                  Q_Pedido->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("C") &&
                                  Q_Pedido->FieldByName(QStringLiteral("EXPEDIDO"))->AsFloat() != 0);
}

void TF_Faturamento_Detalhe::b_volta_expedicaoClick(TObject*) {
    if (!b_volta_expedicao->Enabled()) return;
    // An invoiced order has to lose its invoice first. Abort() raises the silent exception, so the
    // update below is not reached.
    if (Q_Pedido->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("F")) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para "
                                  "expedição.!"),
                   mtInformation, mbOKOnly);
        Abort();
    }
    // The key is copied before the query closes, because the same value binds the update and later
    // finds the row again.
    const Variant pedido = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
    Q_ContinuarExpedicao->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(pedido.toDouble());
    Q_ContinuarExpedicao->ExecSQL();
    // The block ends with a commit: whatever the session holds becomes permanent.
    TDatabase* db = Q_ContinuarExpedicao->Database();
    if (db->InTransaction()) db->CommitPoint();
    // Reopening brings the new EXPEDIDO value into the grid. Locate() then puts the cursor back on
    // the order, whose mark is now 0, so Q_PedidoAfterScroll disables the button for it.
    Q_Pedido->Close();
    Q_Pedido->Open();
    Q_Pedido->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
}

} // namespace kaldo
