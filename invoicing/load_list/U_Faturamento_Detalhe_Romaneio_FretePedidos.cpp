// The load-list detail screen's freight per order (manual freight): the
// per-order list, the freight rate's exit and the containers' freight.
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/shared/U_Faturamento_Detalhe_Romaneio_Ajudas.h"

#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_Grade.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using detalhe_romaneio::F;
using detalhe_romaneio::Formata;
using detalhe_romaneio::Consulta;
using detalhe_romaneio::Fonte;
namespace sql = detalhe_romaneio_sql;
namespace grade = detalhe_romaneio;

namespace {

} // namespace

// Builds the three kinds of objects in dependency order: queries first, then the data sources on
// them, then the grid that shows the per-order list. Nothing is opened here; the handlers are only
// attached, so from the first opening of Q_PedidoFrete its events already drive the load list's
// freight total.
void TF_Faturamento_Detalhe_Romaneio::CriaFretePedidos() {
    Q_PedidoFrete = Consulta(this, "Q_PedidoFrete", sql::PedidoFrete);
    // Posting a row only changes it in memory; the update reaches the database when
    // Q_PedidoFreteAfterPost applies the cached updates. Only a modify statement is supplied
    // below, so this list is meant for editing existing orders.
    Q_PedidoFrete->SetCachedUpdates(true);
    Upd_PedidoFrete = new TUpdateSQL(this);
    Upd_PedidoFrete->SetName(QStringLiteral("Upd_PedidoFrete"));
    Upd_PedidoFrete->ModifySQL().SetText(QString::fromUtf8(sql::UpdPedidoFrete));
    Q_PedidoFrete->SetUpdateObject(Upd_PedidoFrete);
    Q_PedidoFrete->AfterOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterOpen);
    Q_PedidoFrete->AfterPost = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost);
    Q_PedidoFrete->BeforePost = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteBeforePost);
    Q_PedidoFrete->AfterScroll = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterScroll);
    DS_PedidoFrete = Fonte(this, "DS_PedidoFrete", Q_PedidoFrete);
    Q_Distancia_km = Consulta(this, "Q_Distancia_km", sql::DistanciaKm);
    // The parameter is read from the load list at each opening, so a changed delivery sector shows
    // up only after the query is closed and opened again.
    Q_Distancia_km->BeforeOpen = [this](TDataSet*) {
        Q_Distancia_km->ParamByName(QStringLiteral("CODIGO_SETOR_ENTREGA")).SetValue(Campo("CODIGO_SETOR_ENTREGA")->Value());
    };
    Q_Distancia_km->AfterOpen = [this](TDataSet*) { Formata(Q_Distancia_km, {"DISTANCIA_KM"}, "#,###,###,##0.00"); };
    DS_Distancia_km = Fonte(this, "DS_Distancia_km", Q_Distancia_km);
    Q_PesoBruto = Consulta(this, "Q_PesoBruto", sql::PesoBruto);
    Q_PesoBruto->AfterOpen = [this](TDataSet*) {
        Formata(Q_PesoBruto, {"PESO_BRUTO", "PESO_LIQUIDO"}, "#,###,###,##0.000");
    };
    DS_PesoBruto = Fonte(this, "DS_PesoBruto", Q_PesoBruto);
    Q_ValorFrete = Consulta(this, "Q_ValorFrete", sql::ValorFrete);

    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(TabSheet2);
    cxGrid1->SetAlign(alClient);
    cxGrid1->OnEnter = Method(this, &TF_Faturamento_Detalhe_Romaneio::cxGrid1Enter);
    cxGrid1->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::cxGrid1Exit);
    auto* v = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1 = v;
    v->DataController()->SetDataSource(DS_PedidoFrete);
    v->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_PEDIDO"));
    v->OptionsView()->SetGroupByBox(false);
    colFretePedido = grade::ColunaGrade(v, "colFretePedido", "NUMERO_PEDIDO", QStringLiteral("Pedido"), 70, false);
    colFreteCategoria = grade::ColunaGrade(v, "colFreteCategoria", "DESCRICAO_CATEGORIA", QStringLiteral("Categoria"), 110, false);
    colFreteCliente = grade::ColunaGrade(v, "colFreteCliente", "CLIENTE", QStringLiteral("Cliente"), 200, false);
    colFreteCidade = grade::ColunaGrade(v, "colFreteCidade", "CIDADE_CLIENTE", QStringLiteral("Cidade"), 110, false);
    colFreteDespesas = grade::ColunaGrade(v, "colFreteDespesas", "DESPESA_ADICIONAL", QStringLiteral("Despesas Adicionais"), 110, true);
    colFretePesoBruto = grade::ColunaGrade(v, "colFretePesoBruto", "PESO_BRUTO", QStringLiteral("Peso Bruto"), 90, false);
    colFreteReceber = grade::ColunaGrade(v, "colFreteReceber", "VALOR_FRETE", QStringLiteral("Frete à Receber Cliente"), 125, true);
    colFretePagar = grade::ColunaGrade(v, "colFretePagar", "VALOR_FRETE_PAGAR", QStringLiteral("Frete à Pagar Transp."), 115, false);
    colRateioFrete = grade::ColunaGrade(v, "colRateioFrete", "RATEIO_FRETE", QStringLiteral("Rateio Frete"), 70, true);
    grade::ColunaMarcacao(colRateioFrete);
    colBaseRetencao =
        grade::ColunaGrade(v, "colBaseRetencao", "FRETE_BASE_ICMS_RETENCAO", QStringLiteral("Base Retenção ICMS"), 115, false);
    colAliquotaRetencao =
        grade::ColunaGrade(v, "colAliquotaRetencao", "FRETE_ALIQUOTA_ICMS_RETENCAO", QStringLiteral("Alíquota Retenção"), 80, true);
    colValorRetido = grade::ColunaGrade(v, "colValorRetido", "FRETE_VALOR_ICMS_RETENCAO", QStringLiteral("Valor ICMS Retido"), 90, false);
    colNatOperacao = grade::ColunaGrade(v, "colNatOperacao", "FRETE_CFOP_RETENCAO", QStringLiteral("Nat. Operação"), 80, true);
}

// Opening the list has a side effect: Q_PedidoFreteAfterOpen may put the load list into edit mode
// and overwrite its VALOR_FRETE. The cursor also returns to the first row, so a caller that needs
// its order must find it again by key.
void TF_Faturamento_Detalhe_Romaneio::ReabreFretePedidos() {
    Q_PedidoFrete->Close();
    Q_PedidoFrete->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_PedidoFrete->Open();
}

// Recalculates the freight after a change and then decides which freight columns are shown.
// Automatic freight has its own list and leaves early. Manual freight has three cases: no rate, a
// rate or vehicle that is not positive, and a full calculation in the database.
void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
    // A null field reads as 0 through AsInteger, so the null test is what separates a chosen
    // modality 0 from one not yet filled in.
    const bool modalidade0 = Campo("CODIGO_MODALIDADE_FRETE")->AsInteger() == 0 && !Campo("CODIGO_MODALIDADE_FRETE")->IsNull();
    if (FreteAutomatico()) {
        ReabreFretePedidoAutomatico();
        colAutoFretePagar->SetVisible(modalidade0);
        colAutoRateioFrete->SetVisible(modalidade0);
        colAutoFreteReceber->SetVisible(!Q_FretePedidoAutomatico->IsEmpty() &&
                                        F(Q_FretePedidoAutomatico, "COBRAR_FRETE_VENDA")->AsFloat() > 0);
        return;
    }
    TField* taxa = Campo("VALOR_FRETE_TABELA");
    // With no rate at all only the total is zeroed; the order list is neither reopened nor
    // recalculated.
    if (taxa->IsNull()) {
        EditaRomaneio();
        Campo("VALOR_FRETE")->SetAsFloat(0);
    } else if (taxa->AsFloat() <= 0 || Campo("CODIGO_VEICULO")->AsFloat() <= 0) {
        // After the list: its opening would copy the orders' old freight back.
        ReabreFretePedidos();
        EditaRomaneio();
        Campo("VALOR_FRETE")->SetAsFloat(0);
    } else {
        // The database function receives nothing but the load list's key, so pending screen values
        // must be saved before it runs. Edit mode is then resumed for the user.
        if (RomaneioEditando()) {
            Grava();
            EditaRomaneio();
        }
        // This post fires Q_PedidoFreteAfterPost, which may call this method again. By then the
        // list has been reopened and is no longer in edit mode, so the inner call does not post a
        // second time.
        if (Q_PedidoFrete->Active() && (Q_PedidoFrete->State() == dsEdit || Q_PedidoFrete->State() == dsInsert))
            Q_PedidoFrete->Post();
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // Opening the query is what runs the calculation. Its result is not read; the new amounts
        // arrive through the reopened list.
        q.SQL().SetText(QStringLiteral("SELECT /*PRG# 4405*/ KALDO_VEN_PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO)"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
        // The list is reopened whatever happens; a failed calculation keeps
        // its own error, a failed reopen after a good one reaches the user.
        try {
            q.Open();
        } catch (...) {
            // The inner catch swallows a failed reopen so that the rethrow below still carries the
            // calculation's error.
            try {
                ReabreFretePedidos();
            } catch (...) {
            }
            throw;
        }
        ReabreFretePedidos();
    }
    colFretePagar->SetVisible(modalidade0);
    colRateioFrete->SetVisible(modalidade0);
    // The Active test comes first because the null-rate case can arrive here with the list still
    // closed.
    colFreteReceber->SetVisible(Q_PedidoFrete->Active() && !Q_PedidoFrete->IsEmpty() &&
                                F(Q_PedidoFrete, "COBRAR_FRETE_VENDA")->AsFloat() > 0);
}

// Offers to replace the load list's freight with the containers' freight when the two differ. Pass
// false when the caller recalculates by itself right afterwards, as DBEdit101Exit does; true makes
// this method do it.
void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql::FreteContainer));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    q.Open();
    // Without containers there is nothing to compare, and the typed freight stands.
    if (F(&q, "CONTAINERS")->AsInteger() < 1) return;
    const double container = F(&q, "VALOR_FRETE")->AsFloat();
    TField* frete = Campo("VALOR_FRETE");
    if (frete->AsFloat() == container) return;
    // Both amounts are shown in the field's own display format, so the question matches the
    // screen; a field with no format falls back to plain number text.
    auto* numerico = dynamic_cast<TNumericField*>(frete);
    const QString formato = numerico ? numerico->DisplayFormat() : QString();
    auto texto = [&formato](double v) { return formato.isEmpty() ? FloatToStr(v) : FormatFloat(formato, v); };
    const QString pergunta = QStringLiteral("O Valor do Frete informado no Container(") + texto(container) +
                             QStringLiteral(") está diferente do valor informado no Fechamento dessa tela(") +
                             texto(frete->AsFloat()) + QStringLiteral(").") + QStringLiteral("\r\n") +
                             QStringLiteral("Deseja usar o valor informado no Container?");
    if (MessageBox(pergunta, QStringLiteral(".:: Atenção ::."), MB_ICONWARNING | MB_YESNO) != IDYES) return;
    EditaRomaneio();
    frete->SetAsFloat(container);
    if (recalcularTotal) AtualizaFretePedidos();
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit101Exit(TObject*) {
    F_Faturamento->grava_romaneio = false;
    if (Q_Parametros->Active() && !FreteAutomatico()) {
        // A null vehicle code reads as 0 and is stopped here too. Abort raises a silent exception,
        // so neither the recalculation nor the Q_ValorFrete reopening below takes place.
        if (Campo("CODIGO_VEICULO")->AsFloat() <= 0) {
            MessageDlg(QStringLiteral("ATENÇÃO! É necessário informar o veículo."), mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
        validarFreteContainer(false);
        AtualizaFretePedidos();
        if (vReterICMSFrete && cPedidoFrete) {
            const double aliquotaPadrao = Q_Parametros->FieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA"))->AsFloat();
            const double cfopPadrao = Q_Parametros->FieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_CFOP"))->AsFloat();
            // The calculator object is shared by all passes, so its four inputs are set again for
            // each interstate order before the call. The list must not be reopened inside the
            // loop, since that would send the cursor back to the first row.
            for (Q_PedidoFrete->First(); !Q_PedidoFrete->Eof(); Q_PedidoFrete->Next()) {
                if (F(Q_PedidoFrete, "PEDIDO_INTERESTADUAL")->AsInteger() != 1) continue;
                const double aliquota = F(Q_PedidoFrete, "FRETE_ALIQUOTA_ICMS_RETENCAO")->AsFloat();
                const double cfop = F(Q_PedidoFrete, "FRETE_CFOP_RETENCAO")->AsFloat();
                cPedidoFrete->FSeqPedido = F(Q_PedidoFrete, "SEQUENCIAL_PEDIDO")->AsFloat();
                cPedidoFrete->FBase = F(Q_PedidoFrete, "FRETE_PEDIDO")->AsFloat();
                // The order's own rate wins when positive, otherwise the parameter's default
                // applies: with a default of 12, an order holding 0 or null uses 12 and one
                // holding 7 keeps 7. The CFOP follows the same rule.
                cPedidoFrete->FAliquota = aliquota <= 0 ? aliquotaPadrao : aliquota;
                cPedidoFrete->FCFOP = cfop <= 0 ? cfopPadrao : cfop;
                cPedidoFrete->CalcularManualRetencaoICMSFrete(true);
            }
            ReabreFretePedidos();
        }
    }
    // An open dataset ignores Open, so it is closed first to fetch fresh values. This also runs
    // for automatic freight.
    Q_ValorFrete->Close();
    Q_ValorFrete->Open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterOpen(TDataSet*) {
    Formata(Q_PedidoFrete, {"VALOR_FRETE", "VALOR_FRETE_PAGAR"}, "#,###,###,##0.0000");
    Formata(Q_PedidoFrete, {"FRETE_ALIQUOTA_ICMS_RETENCAO"}, "#0.00");
    Formata(Q_PedidoFrete,
            {"PESO_BRUTO", "PESO_BRUTO_TOTAL", "DESPESA_ADICIONAL", "DESPESA_ADICIONAL_TOTAL", "TOTAL_FRETE_PAGAR",
             "TOTAL_FRETE_ROMANEIO", "FRETE_PEDIDO", "FRETE_VALOR_SERVICO_RETENCAO", "FRETE_BASE_ICMS_RETENCAO",
             "FRETE_VALOR_ICMS_RETENCAO"},
            "#,###,###,##0.00");
    // The total follows the orders only until the freight has a closing date, and an empty list
    // leaves it untouched.
    if (Campo("DATA_FECHAMENTO_FRETE")->IsNull() && !Q_PedidoFrete->IsEmpty()) {
        const double total = F(Q_PedidoFrete, "TOTAL_FRETE_PAGAR")->AsFloat();
        // The null test matters when the total is 0: a null freight also reads as 0, so the first
        // comparison finds no difference, yet an explicit 0 must still be written.
        if (Campo("VALOR_FRETE")->AsFloat() != total || Campo("VALOR_FRETE")->IsNull()) {
            EditaRomaneio();
            Campo("VALOR_FRETE")->SetAsFloat(total);
        }
    }
}

// Sends the posted row to the database, rereads the list, and recalculates the freight only if the
// additional expenses or the apportionment mark changed.
void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(TDataSet*) {
    detalhe_romaneio::AplicaAtualizacoes(Q_PedidoFrete);
    // The key is taken before the reopening loses the row; the comparisons below must read the
    // order that was just posted.
    const Variant pedido = F(Q_PedidoFrete, "SEQUENCIAL_PEDIDO")->Value();
    ReabreFretePedidos();
    Q_PedidoFrete->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    if (RomaneioEditando()) {
        Grava();
        EditaRomaneio();
    }
    const double total = F(Q_PedidoFrete, "DESPESA_ADICIONAL_TOTAL")->AsFloat();
    // If one order's expense goes from 50 to 80 and the list's total from 130 to 160, the load
    // list still holds 130, so both expense fields become 160 and the freight is recalculated.
    // With equal totals, only a changed RATEIO_FRETE triggers that.
    if (Campo("DESPESA_ADICIONAL_PEDIDO")->AsFloat() != total) {
        EditaRomaneio();
        Campo("DESPESA_ADICIONAL_PEDIDO")->SetAsFloat(total);
        Campo("DESPESA_ADICIONAL_FRETE")->SetAsFloat(total);
        AtualizaFretePedidos();
    } else if (oldRateioFreteManual != F(Q_PedidoFrete, "RATEIO_FRETE")->Value()) {
        AtualizaFretePedidos();
    }
    // The recalculation may have reopened the list and moved the cursor, so the user is brought
    // back to the posted order.
    ReabreFretePedidos();
    Q_PedidoFrete->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
}

// Saves pending load list changes before work on the orders begins, then resumes edit mode so the
// other fields stay editable.
void TF_Faturamento_Detalhe_Romaneio::cxGrid1Enter(TObject*) {
    if (RomaneioEditando()) {
        Grava();
        EditaRomaneio();
    }
}

// Leaving the grid must not lose a half-edited row: posting it runs the whole
// Q_PedidoFreteAfterPost chain before the list is reread.
void TF_Faturamento_Detalhe_Romaneio::cxGrid1Exit(TObject*) {
    if (Q_PedidoFrete->Active() && (Q_PedidoFrete->State() == dsEdit || Q_PedidoFrete->State() == dsInsert))
        Q_PedidoFrete->Post();
    ReabreFretePedidos();
}

} // namespace kaldo
