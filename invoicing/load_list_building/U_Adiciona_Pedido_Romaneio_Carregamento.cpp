/*
 * Runs the screen with loading order on top of the base form: it opens the order grid when shown,
 * refuses to close while its load list still has rows, and adds a check to a batch of orders. The
 * base's moving steps reach that check through the virtual ValidaLote, which passes the batch on
 * to ValidaObjetoCusto. A mismatch there ends in Abort, whose exception also leaves the calling
 * step.
 */
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_Carregamento.h"

#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento = nullptr;

// The base constructor runs first with carregamento set to true, so b_enviar is read below as the
// base left it.
TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(TComponent* owner)
    : TAdicionaPedidoRomaneio(owner, true) {
    SetName(QStringLiteral("F_AdicionaPedidoRomaneioCarregamento"));
    SetCaption(QStringLiteral("-"));
    // C++ tells the two names apart by case. Both point to one button, and a later change of
    // b_enviar would not reach b_Enviar.
    b_Enviar = b_enviar;
    OnShow = Method(this, &TF_AdicionaPedidoRomaneioCarregamento::FormShow);
    OnClose = Method(this, &TF_AdicionaPedidoRomaneioCarregamento::FormClose);
}

// Clears the global only when it points to this instance, so destroying a second form leaves the
// pointer to the first intact.
TF_AdicionaPedidoRomaneioCarregamento::~TF_AdicionaPedidoRomaneioCarregamento() {
    if (F_AdicionaPedidoRomaneioCarregamento == this) F_AdicionaPedidoRomaneioCarregamento = nullptr;
}

void TF_AdicionaPedidoRomaneioCarregamento::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    MostraTela();
    // The query text has named parameters, so their values are set before Open.
    AtribuiParametrosPedidos();
    Q_Pedidos->Open();
    AtualizaBotaoRomaneio();
    // The date fields and the filter button follow the check box from the start, before any click
    // on it.
    EDT_DataInicial->SetEnabled(CHK_FiltroData->Checked());
    EDT_DataFinal->SetEnabled(CHK_FiltroData->Checked());
    B_Filtrar->SetEnabled(CHK_FiltroData->Checked());
    AjustaLayout();
}

void TF_AdicionaPedidoRomaneioCarregamento::FormClose(TObject*, TCloseAction& Action) {
    // The load list on screen is sent or emptied first.
    if (Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty()) Action = caNone;
}

// An exception raised here stops the batch before any of its orders is written.
void TF_AdicionaPedidoRomaneioCarregamento::ValidaLote(const std::vector<double>& pedidos, double sequencialRomaneio) {
    ValidaObjetoCusto(pedidos, sequencialRomaneio);
}

// Lets the database look for orders whose category has another cost object than the load list; an
// empty result means the batch passes.
void TF_AdicionaPedidoRomaneioCarregamento::ValidaObjetoCusto(const std::vector<double>& pedidos,
                                                              double sequencialRomaneio) {
    if (pedidos.empty()) return;
    QStringList chaves;
    // Rounding to a whole number keeps the key's digits: 1234567 stays "1234567", where
    // QString::number on the double would give "1.23457e+06".
    for (double c : pedidos) chaves << QString::number(static_cast<long long>(std::llround(c)));
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // Both sides turn a missing cost object into '0', so a category without one matches a load
    // list without one. A plain comparison with null would never report a category that lacks it.
    q.SQL().SetText(QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO\n"
                                   "  FROM KALDO_VEN.CATEGORIA_PEDIDO C,\n"
                                   "       KALDO_VEN.PEDIDO P\n"
                                   " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                   "   AND P.SEQUENCIAL_PEDIDO = ANY(CAST(:KEYS AS numeric[]))\n"
                                   "   AND COALESCE(CAST(C.CODIGO_OBJETO_CUSTO AS varchar),'0')  <> (SELECT COALESCE(CAST(CODIGO_OBJETO_CUSTO AS varchar),'0')\n"
                                   "          FROM KALDO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
                                   " ORDER BY P.SEQUENCIAL_PEDIDO"));
    // The keys travel as one array literal, such as {101,102}, so the statement stays the same for
    // any batch size.
    q.ParamByName(QStringLiteral("KEYS")).SetAsString(QStringLiteral("{") + chaves.join(QLatin1Char(',')) + QStringLiteral("}"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    q.Open();
    if (!q.IsEmpty()) {
        // The message names just the first mismatch, the lowest order key, because the query sorts
        // by it.
        MessageDlg(QStringLiteral("A categoria do pedido (") + q.Fields()[0]->AsString() +
                       QStringLiteral(") não possui o mesmo objeto de custo do romaneio!"),
                   mtError, mbOKOnly);
        Abort();
    }
}

} // namespace kaldo
