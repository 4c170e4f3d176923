// The boleto button of the invoiced-notes screen: the document print dialog
// for the load list.
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoiced_notes/U_Nota_Faturada_Detalhe_Impressao.h"

#include "core/U_KALDO_Consultas.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/ui/ExtEdits.h"

namespace kaldo {

using namespace vcl;

// Prepares the print dialog before showing it: passes on the export table and the company, loads
// the notes of the load list, and sets the date field according to Q_Indice. The load list number
// comes from the parameter of the notes query, so it does not depend on a current row.
void TF_Nota_Faturada::b_imprime_boletoClick(TObject*) {
    // 1. - 2.
    clausula_in.clear();
    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao, TFormFree> dialogo(
        CreateForm<TF_Nota_Faturada_Detalhe_Impressao>(Application));
    F_Nota_Faturada_Detalhe_Impressao = dialogo.get();
    dialogo->Exportacoes = Exportacoes;
    // Active is tested first because a closed dataset has no row to read; with no note the company
    // is 0.
    dialogo->Empresa = Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty()
                           ? Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()
                           : 0;
    // 3. - 4.
    dialogo->Q_Nota->Close();
    // The text is swapped while the query is closed and before binding, since new SQL rebuilds the
    // parameters.
    if (RomaneioComDistribuicao()) dialogo->Q_Nota->SQL().SetText(dialogo->Q_NotaMarchant->SQL().Text());
    const Variant romaneio = Q_Nota_Fiscal->ParamByName(QStringLiteral("romaneio")).Value();
    dialogo->Q_Nota->ParamByName(QStringLiteral("romaneio")).SetValue(romaneio);
    dialogo->Q_Nota->Open();
    // 5.
    TQuery* indice = dialogo->Q_Indice;
    indice->Close();
    indice->ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(romaneio);
    indice->ParamByName(QStringLiteral("nota")).SetAsString(QStringLiteral("F"));
    indice->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(0);
    indice->Open();
    if (!indice->IsEmpty()) {
        dialogo->AdrockDateTimeEdit1->SetEnabled(true);
        // The casts drop the time of day: 45000.75 becomes 45000.
        dialogo->AdrockDateTimeEdit1->SetDate(static_cast<double>(static_cast<long long>(DataHoraServidor())));
    } else {
        dialogo->AdrockDateTimeEdit1->SetEnabled(false);
    }
    // 6.
    dialogo->ShowModal();
}

} // namespace kaldo
