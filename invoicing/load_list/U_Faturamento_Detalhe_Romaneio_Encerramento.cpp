// Closing and reopening a load list on its detail screen, and the ICMS
// retained on the freight of its orders.
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/shared/U_Faturamento_Detalhe_Romaneio_Ajudas.h"

#include "core/U_KALDO_Consultas.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
using detalhe_romaneio::F;

namespace {

// Does nothing when the dataset is closed or merely browsing, so it can be called without checking
// the state first.
void PostaSeEditando(TDataSet* ds) {
    if (ds->Active() && (ds->State() == dsEdit || ds->State() == dsInsert)) ds->Post();
}

// Abort raises the silent VCL exception, so control leaves the click handler here. Code after a
// call may rely on the refused condition being false.
[[noreturn]] void Recusa(TMsgDlgType tipo, const QString& texto) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

// Halves to the even neighbour (the workstation's rounding of money).
double ArredondaPar(long double valor, int decimais) {
    const long double fator = std::pow(10.0L, decimais);
    // With the default rounding mode an exact tie goes to the even digit: 0.125 at two decimals
    // becomes 12.5, then 12, and returns 0.12, while 0.375 becomes 37.5, then 38, and returns
    // 0.38.
    return static_cast<double>(std::nearbyintl(valor * fator) / fator);
}

} // namespace

// Takes FAliquota as a percentage of FBase and returns the rounded amount whether or not pGravar
// is set; a base of 1000 at 12 gives 120.00. With pGravar the order's row is also updated
// directly, outside any dataset open on the screen, so an open grid shows the new amounts only
// after it is reopened.
Variant TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar) {
    const double valor = ArredondaPar(static_cast<long double>(FAliquota) / 100.0L * FBase, 2);
    if (pGravar) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_VEN.PEDIDO SET\n"
                                       "       FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,\n"
                                       "       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,\n"
                                       "       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,\n"
                                       "       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,\n"
                                       "       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO\n"
                                       " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
        q.ParamByName(QStringLiteral("FRETE_BASE_ICMS_RETENCAO")).SetAsFloat(FBase);
        q.ParamByName(QStringLiteral("FRETE_ALIQUOTA_ICMS_RETENCAO")).SetAsFloat(FAliquota);
        q.ParamByName(QStringLiteral("FRETE_VALOR_ICMS_RETENCAO")).SetAsFloat(valor);
        q.ParamByName(QStringLiteral("FRETE_CFOP_RETENCAO")).SetAsFloat(FCFOP);
        // FBase fills two columns, the retention base and the service value, so a change to how
        // the base is set alters both.
        q.ParamByName(QStringLiteral("FRETE_VALOR_SERVICO_RETENCAO")).SetAsFloat(FBase);
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(FSeqPedido);
        q.ExecSQL();
    }
    return valor;
}

// One button serves both directions and its caption decides: exactly "&Fechar Romaneio" closes,
// and any other caption takes the reopening branch. Changing that text, even its accelerator mark,
// therefore changes what a click does.
void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(TObject*) {
    // 20-21: after either No and after success; a refused check leaves the
    // screen as it was.
    auto trava = [this] {
        // The lock runs before the caption is read, so the column editing below follows the
        // caption as the lock leaves it.
        TravaRomaneioPorLacre(Campo("NUMERO_LACRE")->AsString());
        const bool edita = btnEncerrar->Caption() != QLatin1String("&Reabrir Romaneio");
        for (TcxGridColumn* c : {colQuantidade, colPeso, colEmFalta}) c->Options()->SetEditing(edita);
    };

    F_Faturamento->grava_romaneio = true;
    TDataSet* r = Romaneio();
    TDatabase* db = F_Faturamento->Q_Romaneio->Database();
    // Post moves the edit into the update cache and ApplyUpdates sends it to the database. The
    // cache is cleared separately by CommitUpdates, called after the transaction commits, so a
    // failure in between does not discard the pending changes.
    auto gravaRomaneio = [&] {
        PostaSeEditando(r);
        F_Faturamento->Q_Romaneio->ApplyUpdates();
    };

    if (btnEncerrar->Caption() != QLatin1String("&Fechar Romaneio")) {
        // Reopening
        if (MessageDlg(QStringLiteral("Deseja reabrir o romaneio? "), mtConfirmation, mbYesNo) != mrYes) {
            trava();
            return;
        }
        // COUNT over a column skips nulls, so this counts the orders that carry an invoicing date.
        // A single invoiced order among five gives 1 and is enough to refuse the reopening.
        const Variant faturado =
            BuscaValorCampo(QStringLiteral("KALDO_VEN.PEDIDO"), QStringLiteral("COUNT(DATA_FATURAMENTO)"),
                            QStringLiteral("SEQUENCIAL_ROMANEIO"), Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
        if (!VarIsNull(faturado) && faturado.toDouble() > 0)
            Recusa(mtError, QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"));
        // Steps 4-6 as one transaction.
        TTransaction t(db);
        // Fields can be changed only while the dataset is in edit state, so this has to come
        // before the three Clear calls.
        EditaRomaneio();
        for (const char* c : {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"})
            Campo(c)->Clear();
        PostaSeEditando(Q_Item_Pedido);
        for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next()) {
            Q_Item_Pedido->Edit();
            // Gives a cancelled mode B item back what closing took from it: an item of 50 was
            // closed with QUANTIDADE 0 and the label CANCELADO, and returns to 50 from
            // QUANTIDADE_ORIGINAL with an empty label.
            if (F(Q_Item_Pedido, "CANCELADO")->AsInteger() == 1 &&
                F(Q_Item_Pedido, "MODO_EMBARQUE")->AsString() == QLatin1String("B")) {
                F(Q_Item_Pedido, "ROTULO")->Clear();
                F(Q_Item_Pedido, "QUANTIDADE")->SetValue(F(Q_Item_Pedido, "QUANTIDADE_ORIGINAL")->Value());
            }
            F(Q_Item_Pedido, "EXPEDIDO")->SetAsInteger(0);
            Q_Item_Pedido->Post();
        }
        gravaRomaneio();
        t.Commit();
        // Must follow the commit: it marks the cached changes as applied, which is true only once
        // the database has kept them.
        F_Faturamento->Q_Romaneio->CommitUpdates();
        EditaRomaneio();
        trava();
        return;
    }

    // Closing
    if (MessageDlg(QStringLiteral("Deseja fechar o Romaneio? "), mtConfirmation, mbYesNo) != mrYes) {
        trava();
        return;
    }
    // A data-aware edit hands its text to the field when it loses focus. Moving the focus away
    // gets text still being typed in DBEdit6 into its field before the checks below read the
    // fields.
    if (DBEdit6->Focused() && cxDBTimeEdit1->CanFocus()) cxDBTimeEdit1->SetFocus();
    // Trimming makes a seal of blanks count as missing.
    if (Campo("NUMERO_LACRE")->AsString().trimmed().isEmpty())
        Recusa(mtError, QStringLiteral("Atenção! É necessário informar o número do lacre!"));
    // Carrier and driver become mandatory only when the parameters select layout T and the load
    // list has a stored route; without either, both may stay empty here.
    if (Q_Parametros->Active() &&
        Q_Parametros->FieldByName(QStringLiteral("LAYOUT_INTEGRACAO"))->AsString() == QLatin1String("T") &&
        !Campo("POLYLINE_ROTEIRIZADOR")->AsString().isEmpty()) {
        if (DBEdit2->Text().trimmed().isEmpty())
            Recusa(mtWarning, QStringLiteral("Atenção! É Necessário selecionar a Transportadora para a utilização do "
                                             "Monitoramento de Viagens Trafegus!"));
        if (DBEdit8->Text().trimmed().isEmpty())
            Recusa(mtWarning, QStringLiteral("Atenção! É Necessário selecionar o Motorista para a utilização do "
                                             "Monitoramento de Viagens Trafegus!"));
    }
    // 11
    vCodigoModalidadeFrete = static_cast<int>(Campo("CODIGO_MODALIDADE_FRETE")->AsInteger());
    TQuery* qp = F_Faturamento->Q_Parametros;
    // Modality 0 needs no further question, while modality 3 depends on cobrarFreteCliente, which
    // is called for that modality alone. The flag must be set before HabilitaBotoesFrete, which
    // reads it to decide whether the per-order columns are switched.
    F_Faturamento->frete =
        qp->Active() && qp->FieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO"))->AsInteger() == 1 &&
        (vCodigoModalidadeFrete == 0 ||
         (vCodigoModalidadeFrete == 3 && F_Faturamento->cobrarFreteCliente(Campo("SEQUENCIAL_ROMANEIO")->AsFloat())));
    HabilitaBotoesFrete();
    // 12
    if (F_Faturamento->frete && Campo("DATA_FECHAMENTO_FRETE")->IsNull())
        Recusa(mtWarning, QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do "
                                         "lacre!"));
    const bool consistePeso =
        qp->Active() && qp->FieldByName(QStringLiteral("CONSISTE_EXPED_PESO_LIQUIDO"))->AsInteger() == 1;
    // 13-19 as one transaction: a later item that fails leaves the earlier
    // items' stored rows as they were.
    PostaSeEditando(Q_Item_Pedido);
    TTransaction t(db);
    for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next()) {
        const QString produto =
            F(Q_Item_Pedido, "CODIGO_PRODUTO")->AsString() + QStringLiteral(" - ") + F(Q_Item_Pedido, "DESCRICAO")->AsString();
        const bool cancelado = F(Q_Item_Pedido, "CANCELADO")->AsInteger() == 1;
        const double peso = F(Q_Item_Pedido, "QUANTIDADE_PESO")->AsFloat();
        const double quantidade = F(Q_Item_Pedido, "QUANTIDADE_EXPEDIDO")->AsFloat();
        // A cancelled item may have zero weight and quantity, since it is closed with quantity 0
        // further down.
        if (peso == 0 && !cancelado) Recusa(mtError, QStringLiteral("Atenção! Informe o Peso para o Produto ") + produto);
        if (quantidade == 0 && !cancelado)
            Recusa(mtError, QStringLiteral("Atenção! Informe a Quantidade para o Produto ") + produto);
        if (consistePeso) {
            const double liquido = F(Q_Item_Pedido, "PESO_LIQUIDO")->AsFloat();
            if (liquido == 0) Recusa(mtError, QStringLiteral("Atenção! Informe o Peso Líquido para o Produto ") + produto);
            const double previsto = peso / liquido;
            // One unit of difference is tolerated. With a weight of 105 and a net weight of 10 the
            // expected quantity is 10.5: 11 passes, being 0.5 away, and 12 is refused, being 1.5
            // away. The message adds 0.4999 before rounding so that a fraction is shown as the
            // next whole unit, here 11, while an exact 10 stays 10.
            if (std::fabs(quantidade - previsto) > 1)
                Recusa(mtError, QStringLiteral("Atenção! Quantidade x Peso divergente. Pedido: ") +
                                    F(Q_Item_Pedido, "NUMERO_PEDIDO")->AsString() + QStringLiteral(", Produto ") +
                                    produto + QStringLiteral(". Quantidade Prevista ") +
                                    FloatToStr(std::nearbyint(previsto + 0.4999)) +
                                    QStringLiteral(" quantidade informada ") +
                                    FloatToStr(ArredondaPar(quantidade, 2)));
        }
        // Runs after this item's checks, so a refusal does not leave the item itself half edited.
        if (cancelado) {
            Q_Item_Pedido->Edit();
            F(Q_Item_Pedido, "ROTULO")->SetAsString(QStringLiteral("CANCELADO"));
            F(Q_Item_Pedido, "EXPEDIDO")->SetAsInteger(1);
            F(Q_Item_Pedido, "QUANTIDADE")->SetAsFloat(0);
            Q_Item_Pedido->Post();
        }
    }
    EditaRomaneio();
    // Date and user are set together, and reopening clears both along with the seal number.
    Campo("DATA_LIBERACAO_FATURAMENTO")->SetAsDateTime(DataHoraServidor());
    Campo("USUARIO_LIBERACAO_FATURAMENTO")->SetAsString(UsuarioAtual());
    gravaRomaneio();
    // A second pass, made after the load list has been sent, marks as shipped the mode B items
    // with a shipped quantity. Cancelled items are left out because the first pass has already
    // marked them.
    for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next()) {
        if (F(Q_Item_Pedido, "QUANTIDADE_EXPEDIDO")->AsFloat() > 0 &&
            F(Q_Item_Pedido, "MODO_EMBARQUE")->AsString() == QLatin1String("B") &&
            F(Q_Item_Pedido, "CANCELADO")->AsInteger() == 0) {
            Q_Item_Pedido->Edit();
            F(Q_Item_Pedido, "EXPEDIDO")->SetAsInteger(1);
            Q_Item_Pedido->Post();
        }
    }
    t.Commit();
    F_Faturamento->Q_Romaneio->CommitUpdates();
    // The load list goes back to edit before the lock is applied, as at the end of reopening.
    EditaRomaneio();
    trava();
}

} // namespace kaldo
