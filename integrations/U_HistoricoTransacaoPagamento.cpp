/*
 * Shows one order's card transaction history, oldest first, in a grid with editing turned off. The
 * caller passes the order with SetSequencialPedido and then shows the form; FormShow binds that
 * number and opens the query, whose rows reach the grid through the data source. Operation, status
 * and reason arrive as finished texts, because the SQL itself translates the stored codes.
 */
#include "integrations/U_HistoricoTransacaoPagamento.h"

#include "platform/db/db.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_HistoricoTransacaoPagamento* F_HistoricoTransacaoPagamento = nullptr;

namespace {

// Operations and statuses as the dialog names them; any other status code
// reads "Chargeback".
constexpr const char* kHistorico = R"(SELECT H.ID_HISTORICO_TRANSACAO_CARTAO,
       CASE H.OPERACAO WHEN 'A' THEN 'Pré-Autorização Crédito'
                       WHEN 'C' THEN 'Cancelamento'
                       WHEN 'P' THEN 'Consulta Pré-Autorização'
                       WHEN 'F' THEN 'Consulta Faturamento'
                       WHEN 'V' THEN 'Captura de Valor' END OPERACAO,
       H.DATA, H.DATA_EVENTO, H.VIGENCIA_AUTORIZACAO, H.VALOR,
       CASE H.STATUS WHEN 1 THEN 'Pendente'
                     WHEN 2 THEN 'Pago'
                     WHEN 3 THEN 'Negado'
                     WHEN 4 THEN 'Expirado'
                     WHEN 5 THEN 'Cancelado'
                     WHEN 6 THEN 'Não Finalizado'
                     WHEN 7 THEN 'Autorizado'
                     ELSE 'Chargeback' END STATUS,
       M.SIGNIFICADO MOTIVO
  FROM KALDO_VEN.HISTORICO_TRANSACAO_CARTAO H
  LEFT JOIN KALDO_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M ON M.CODIGO_RESPOSTA = H.MOTIVO
 WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY H.DATA, H.DATA_EVENTO, H.ID_HISTORICO_TRANSACAO_CARTAO)";

} // namespace

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_HistoricoTransacaoPagamento"));
    SetCaption(QStringLiteral("Histórico Transação Pagamento"));
    SetBounds(0, 0, 960, 360);
    SetPosition(poScreenCenter);
    OnShow = Method(this, &TF_HistoricoTransacaoPagamento::FormShow);

    Q_HistoricoTransacaoPagamento = new TQuery(this);
    Q_HistoricoTransacaoPagamento->SetName(QStringLiteral("Q_HistoricoTransacaoPagamento"));
    Q_HistoricoTransacaoPagamento->SetDatabaseName(QStringLiteral("Data_Base"));
    // fromUtf8 keeps the accented literals of the statement intact. The CASE on STATUS has an
    // ELSE, so a null status also reads "Chargeback", whereas an unlisted OPERACAO gives null. The
    // left join keeps entries whose MOTIVO has no match.
    Q_HistoricoTransacaoPagamento->SQL().SetText(QString::fromUtf8(kHistorico));
    DS_HistoricoTransacaoPagamento = new TDataSource(this);
    DS_HistoricoTransacaoPagamento->SetName(QStringLiteral("DS_HistoricoTransacaoPagamento"));
    DS_HistoricoTransacaoPagamento->SetDataSet(Q_HistoricoTransacaoPagamento);

    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(alClient);
    cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->DataController()->SetDataSource(DS_HistoricoTransacaoPagamento);
    cxGrid1DBTableView1->OptionsView()->SetGroupByBox(false);
    cxGrid1DBTableView1->OptionsData()->SetEditing(false);
    // Each campo must equal a column name or alias of the SELECT. The widths add up to 940, just
    // under the form's 960.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"OPERACAO", "Operação", 170},   {"DATA", "Data", 120},
                   {"DATA_EVENTO", "Data Evento", 120}, {"VIGENCIA_AUTORIZACAO", "Vigência", 120},
                   {"VALOR", "Valor", 90},          {"STATUS", "Status", 100},
                   {"MOTIVO", "Motivo", 220}};
    for (const auto& c : colunas) {
        TcxGridDBColumn* col = cxGrid1DBTableView1->CreateColumn(QStringLiteral("cxGrid1DBTableView1") +
                                                                 QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        // The format adds thousands separators and two decimals: 1234.5 shows as 1,234.50, with
        // the separators of the locale.
        if (QLatin1String(c.campo) == QLatin1String("VALOR"))
            col->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QStringLiteral(",0.00"));
        else if (QLatin1String(c.campo) == QLatin1String("MOTIVO"))
            col->SetPropertiesClass<TcxMemoProperties>();
    }
}

TF_HistoricoTransacaoPagamento::~TF_HistoricoTransacaoPagamento() {
    // Only the instance the global points to clears it, so destroying another one leaves the
    // pointer as it is.
    if (F_HistoricoTransacaoPagamento == this) F_HistoricoTransacaoPagamento = nullptr;
}

// Only keeps the number; a grid already on screen changes at the next FormShow.
void TF_HistoricoTransacaoPagamento::SetSequencialPedido(double ASequencialPedido) {
    VSequencialPedido = ASequencialPedido;
}

void TF_HistoricoTransacaoPagamento::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Closed first so that each showing runs the query again with the current order: in the VCL,
    // Open on an open dataset does nothing, and the old rows would stay.
    Q_HistoricoTransacaoPagamento->Close();
    Q_HistoricoTransacaoPagamento->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(VSequencialPedido);
    Q_HistoricoTransacaoPagamento->Open();
}

} // namespace kaldo
