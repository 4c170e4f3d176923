// The conference DANFE of TF_NFe: a plain A4 rendering of the NF-e records of
// the run's notes, for a check before the emitter transmits them.
#include "invoiced_notes/nfe_text/U_NFe.h"

#include "core/U_KALDO_Consultas.h"
#include "edoc/nfe/U_DanfeConferencia.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"

#include <QImage>

namespace kaldo {

using namespace vcl;

namespace {

// Both views are selected in full, so a band can bind to a column of either. The cast adds the
// unit price once more as a number under a name of its own, leaving the view's VALOR_UNITARIO
// reachable as it is. The join is an inner one: an item with no row in the second view is not
// printed.
const char* kRelatorioItens = R"(SELECT /*PRG #8110*/ I.*, D.*, CAST(I.VALOR_UNITARIO AS numeric) VALOR_UNITARIO_NUMERICO
  FROM KALDO_NFE.VW_ITEM_NFE2 I
  JOIN KALDO_NFE.VW_ITEM_NFE2_DANFE D ON D.ID_ITEM = I.ID_ITEM_NOTA
 WHERE I.ID_NOTA_FISCAL = :nota
 ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA)";

// The due date comes in two forms: DVENC as text, for example 2024-03-05, and DATA_VENCIMENTO as a
// date for formatting. The quoted aliases keep their capitals, which PostgreSQL would otherwise
// fold to lower case.
const char* kRelatorioFatura = R"(SELECT /*PRG #8110*/ F.*, F.NUMERO_FATURA "NDUP", to_char(F.VENCIMENTO, 'YYYY-MM-DD') "DVENC",
       F.VALOR "VDUP", CAST(F.VENCIMENTO AS date) DATA_VENCIMENTO
  FROM KALDO_NFE.VW_FATURA2 F
 WHERE F.ID_NOTA_FISCAL = :nota
 ORDER BY F.VENCIMENTO, F.NUMERO_FATURA)";

} // namespace

// Creates the three queries, then the report over them, and ends by hooking up the handlers. No
// query is opened here: the rows are fetched by the BeforePrint handlers, so the form can be built
// before the run's notes are known.
void TF_NFe::MontaRelatorio() {
    Q_Relatorio = new TQuery(this);
    Q_Relatorio->SetName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->SetDatabaseName(QStringLiteral("Data_Base"));
    // The WHERE follows directly on the text of DanfeConferenciaColunas, so that text has to
    // supply the FROM clause and the aliases D and V. Ordering by the note's id after its number
    // keeps two notes with the same number from mixing their rows.
    Q_Relatorio->SQL().SetText(QStringLiteral("SELECT /*PRG #8110*/ ") + DanfeConferenciaColunas() +
                               QStringLiteral("\n WHERE D.ID_NOTA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 2)"
                                              "\n ORDER BY V.NUMERO_DOCUMENTO, V.ID_NOTA_FISCAL"));
    Q_RelatorioItens = new TQuery(this);
    Q_RelatorioItens->SetName(QStringLiteral("Q_RelatorioItens"));
    Q_RelatorioItens->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_RelatorioItens->SQL().SetText(QString::fromUtf8(kRelatorioItens));
    Q_RelatorioFatura = new TQuery(this);
    Q_RelatorioFatura->SetName(QStringLiteral("Q_RelatorioFatura"));
    Q_RelatorioFatura->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_RelatorioFatura->SQL().SetText(QString::fromUtf8(kRelatorioFatura));
    Relatorio = new TReport(this);
    Relatorio->SetName(QStringLiteral("Relatorio"));
    Relatorio->SetPaperSize(TPaperSize::A4);
    Relatorio->SetOrientation(TPageOrientation::Portrait);
    Relatorio->SetMargins(6.35, 6.35, 6.35, 6.35);
    Relatorio->SetTitle(QStringLiteral("DANFE"));
    Relatorio->SetDataSet(Q_Relatorio);
    Relatorio->SetDeviceType(TReportDevice::Screen);
    Relatorio->SetTextFileName(QStringLiteral("DANFE.pdf"));
    Relatorio->BeforePrint = [this](TReportBody* s) { RelatorioBeforePrint(s); };

    // Needs the report and all three queries to exist already. The pointers it returns are kept in
    // the form's own fields, because the handlers below reach the logo and the bands through them.
    const TDanfeConferencia b = MontaDanfeConferencia(Relatorio, Q_Relatorio, Q_RelatorioItens, Q_RelatorioFatura);
    ppImage2 = b.logo;
    ppImage2->SetName(QStringLiteral("ppImage2"));
    ppGroup2 = b.grupo;
    ppGroup2->SetName(QStringLiteral("ppGroup2"));
    ppGroupHeaderBand2 = ppGroup2->HeaderBand();
    ppGroupHeaderBand2->SetName(QStringLiteral("ppGroupHeaderBand2"));
    ppGroupHeaderBand2->BeforePrint = [this](TReportBand* s, bool& p) { ppGroupHeaderBand2BeforePrint(s, p); };
    ppGroup2->FooterBand()->SetName(QStringLiteral("ppGroupFooterBand2"));
    ppDetailBand2 = b.detalhe;
    ppDetailBand2->SetName(QStringLiteral("ppDetailBand2"));
    ppDetailBand2->BeforePrint = [this](TReportBand* s, bool& p) { ppDetailBand2BeforePrint(s, p); };
}

void TF_NFe::RelatorioBeforePrint(TReportBody*) {
    // Closing first makes Open run the SELECT again, so a second print shows the notes now under
    // key 2 and not the rows of the print before.
    Q_Relatorio->Close();
    Q_Relatorio->Open();
    // The company's logo, once per form, and only while its frame shows.
    if (ppImage2->Visible() && ppImage2->Tag() == 0) {
        // Marked before the lookup, so a company without a logo is not looked up again at the next
        // print. A print with the frame hidden leaves the tag at 0, and a later one with the frame
        // visible still loads the picture.
        ppImage2->SetTag(1);
        if (auto logo = LogotipoEmpresa()) ppImage2->SetPicture(*logo);
    }
}

// Links the instalments to the note by hand: it takes ID_NOTA_FISCAL from the report's current
// row, so it relies on Q_Relatorio being open and placed on the note whose group starts.
void TF_NFe::ppGroupHeaderBand2BeforePrint(TReportBand*, bool&) {
    Q_RelatorioFatura->Close();
    Q_RelatorioFatura->ParamByName(QStringLiteral("nota")).SetValue(Q_Relatorio->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
    Q_RelatorioFatura->Open();
}

// Same link as in the group header, for the items. The print flag is left as it came, so a note
// without items does not suppress the band here.
void TF_NFe::ppDetailBand2BeforePrint(TReportBand*, bool&) {
    Q_RelatorioItens->Close();
    Q_RelatorioItens->ParamByName(QStringLiteral("nota")).SetValue(Q_Relatorio->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
    Q_RelatorioItens->Open();
}

} // namespace kaldo
