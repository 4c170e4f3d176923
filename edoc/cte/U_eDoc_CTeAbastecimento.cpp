// The fuel orders ("ORDEM DE ABASTECIMENTO") of the trips of the selected
// CT-e: one order after another, two on a page with a divider between them.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The box height follows the font size: size 9 gives 4.05 and size 13 gives 5.85, in the same unit
// as the 210 by 297 paper. The label is handed back so that the caller can still set what the
// parameters lack, such as the alignment of the title.
TReportLabel* Texto(TReportContainer* c, double l, double t, double w, const QString& texto, double tamanho,
                    bool negrito = false) {
    auto* r = new TReportLabel(c);
    r->SetBounds(l, t, w, tamanho * 0.45);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

// Binds one column of ds to a place on the band. campo serves both as the component name and as
// the data field, so it has to match a column alias of the query exactly. Height and font work as
// in Texto.
TReportDBText* Dado(TReportContainer* c, TDataSet* ds, const char* campo, double l, double t, double w,
                    double tamanho = 9, bool negrito = false) {
    auto* r = new TReportDBText(c);
    r->SetName(QString::fromLatin1(campo));
    r->SetBounds(l, t, w, tamanho * 0.45);
    r->SetDataSet(ds);
    r->SetDataField(QString::fromLatin1(campo));
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

TReportShape* Traco(TReportContainer* c, double l, double t, double w, TPenStyle estilo = TPenStyle::Solid) {
    auto* s = new TReportShape(c);
    s->SetShape(TShapeKind::HorLine);
    s->SetBounds(l, t, w, 0.3);
    s->SetPenStyle(estilo);
    return s;
}

} // namespace

// Builds the query and the report layout without opening anything. It has to run before
// previewAbastecimentoViagem, which fills the selection list, opens the query and only then
// prints. Query and report are created with the form as owner.
void TF_eDoc::montarAbastecimento() {
    Q_CTE_Viagem_Abastecimento = new TQuery(this);
    Q_CTE_Viagem_Abastecimento->SetName(QStringLiteral("Q_CTE_Viagem_Abastecimento"));
    Q_CTE_Viagem_Abastecimento->SetDatabaseName(QStringLiteral("Data_Base"));
    // The inner DISTINCT folds the copies made by CTE_VIAGEM_PEDIDO: a trip with three selected
    // CT-e and one order gives one row, not three. Numbering happens outside it, because a row
    // number inside would make the copies differ. PAG_PAR_IMPAR then runs 1, 0, 1, 0 in order-code
    // sequence, and the outer ORDER BY has to keep that same sequence. The LATERAL join takes just
    // the trip's first driver, and being a LEFT join it keeps orders of trips without one. DATA is
    // the database's current date, and the fuel name comes from the vehicle, not from the order.
    Q_CTE_Viagem_Abastecimento->SQL().SetText(QStringLiteral(R"(SELECT X.*, MOD(row_number() OVER (ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO), 2) PAG_PAR_IMPAR
  FROM (SELECT DISTINCT EM.RAZAO_SOCIAL NOME_EMITENTE,
               concat(EM.ENDERECO, CASE WHEN EM.NUMERO IS NOT NULL THEN concat(', ', EM.NUMERO) END, ', ', EM.BAIRRO, ', ',
                      EM.CIDADE, ' - ', EM.UF, '.') P_ENDERECO_EMITENTE,
               concat('CNPJ: ', KALDO.FORMATA_CNPJ(EM.CPF_CNPJ), ' ', 'Insc. Estadual: ',
                      KALDO.FORMATA_RG_INSCRICAO(EM.INSCRICAO_ESTADUAL, 'J', EM.UF)) P_CNPJ_INSCRICAO_EMITENTE,
               concat('Fone: ', EM.FONE) P_FONE_EMITENTE,
               VA.CODIGO_ORDEM_ABASTECIMENTO, CAST(LOCALTIMESTAMP(0) AS date) DATA,
               F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, concat(F.CIDADE, ' - ', F.UF) CIDADE_UF_FORNECEDOR,
               EQ.NUMERO_PLACA, MO.RAZAO_SOCIAL NOME_MOTORISTA, KALDO.FORMATA_CPF(MO.CPF_CNPJ) CPF_MOTORISTA,
               concat('Motorista: ', MO.RAZAO_SOCIAL) DESC_NOME_MOTORISTA,
               concat('CPF: ', KALDO.FORMATA_CPF(MO.CPF_CNPJ)) DESC_CPF_MOTORISTA,
               CASE WHEN COALESCE(VA.COMPLETAR_TANQUE, 0) = 1 THEN 'COMPLETAR O TANQUE'
                    ELSE concat(VA.QUANTIDADE, ' LITROS') END QUANTIDADE,
               M.NOME DESCRICAO_COMBUSTIVEL, G.RAZAO_SOCIAL NOME_GERENTE
          FROM KALDO_FIS.CTE_VIAGEM_ABASTECIMENTO VA
          JOIN KALDO_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VA.ID_CTE_VIAGEM
          JOIN KALDO_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM
          JOIN KALDO_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = VP.ID_CATEGORIA_CTE
          LEFT JOIN KALDO_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO
          LEFT JOIN KALDO_FIS.BEM B ON B.ID_BEM = EQ.ID_BEM
          LEFT JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = EQ.CODIGO_MATERIAL
          LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = VA.CODIGO_FORNECEDOR
          LEFT JOIN KALDO_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = V.ID_EMITENTE
          LEFT JOIN KALDO_VEN.ENTIDADE G ON G.ID_ENTIDADE = VA.ID_ENTIDADE_GERENTE
          LEFT JOIN LATERAL (SELECT VM.CODIGO_FUNCIONARIO FROM KALDO_FIS.CTE_VIAGEM_MOTORISTA VM
                              WHERE VM.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM
                              ORDER BY VM.ID_CTE_VIAGEM_MOTORISTA LIMIT 1) PM ON true
          LEFT JOIN KALDO_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = PM.CODIGO_FUNCIONARIO
          LEFT JOIN KALDO_VEN.ENTIDADE MO ON MO.ID_ENTIDADE = FU.ID_ENTIDADE
         WHERE VP.ID_CTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 5)
           AND COALESCE(CC.DOCUMENTO_MANUAL, 0) = 0
           AND VA.DATA_CANCELAMENTO IS NULL
           AND VA.SEQUENCIAL_NOTA_ENTRADA IS NULL) X
 ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO)"));

    // Custom paper: two orders of 138 mm on an A4 sheet's height.
    ppRViagemAbastecimento = new TReport(this);
    ppRViagemAbastecimento->SetName(QStringLiteral("ppRViagemAbastecimento"));
    ppRViagemAbastecimento->SetCustomPaperSize(210, 297);
    ppRViagemAbastecimento->SetMargins(8, 8, 8, 8);
    ppRViagemAbastecimento->SetTitle(QStringLiteral("ORDEM DE ABASTECIMENTO"));
    ppRViagemAbastecimento->SetDataSet(Q_CTE_Viagem_Abastecimento);
    TDataSet* ds = Q_CTE_Viagem_Abastecimento;
    auto* b = new TReportBand(ppRViagemAbastecimento, TBandKind::Detail);
    b->SetName(QStringLiteral("ppDetailBand12"));
    // With margins of 8 the page has 297 - 16 = 281 to fill, so two bands of 140 take 280 and a
    // third moves to the next page. A band higher than 140.5 would leave one order per page and
    // break the pairing that PAG_PAR_IMPAR counts on.
    b->SetHeight(140);
    // Only the frame is placed here. The picture is loaded when the report starts printing, in
    // ppRViagemAbastecimentoBeforePrint.
    ppImageAbastecimento = new TReportImage(b);
    ppImageAbastecimento->SetName(QStringLiteral("ppImage1"));
    ppImageAbastecimento->SetBounds(0, 2, 34, 17);
    ppImageAbastecimento->SetStretch(true);
    Dado(b, ds, "NOME_EMITENTE", 38, 2, 120, 11, true);
    Dado(b, ds, "P_ENDERECO_EMITENTE", 38, 8, 150, 8);
    Dado(b, ds, "P_CNPJ_INSCRICAO_EMITENTE", 38, 12, 150, 8);
    Dado(b, ds, "P_FONE_EMITENTE", 38, 16, 150, 8);
    // 194 is the full printable width, 210 less the two margins of 8, so centring in this box
    // centres the title on the page.
    auto* titulo = Texto(b, 0, 23, 194, QStringLiteral("ORDEM DE ABASTECIMENTO"), 13, true);
    titulo->SetAlignment(TTextAlign::Center);
    Texto(b, 140, 31, 10, QStringLiteral("Nº"), 10, true);
    Dado(b, ds, "CODIGO_ORDEM_ABASTECIMENTO", 150, 31, 40, 10, true);
    Texto(b, 0, 31, 20, QStringLiteral("DATA:"), 9, true);
    Dado(b, ds, "DATA", 22, 31, 40)->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // Each pair becomes one row of label, value and dotted line, 7 apart. Seven rows take y from
    // 39 to 88, the signature lines fall at 116 and the last text ends at 124.6, above the divider
    // at 137. One more row still fits (131.6), but two would run over the divider (138.6).
    const std::pair<const char*, const char*> linhas[] = {
        {"POSTO:", "RAZAO_SOCIAL_FORNECEDOR"}, {"LOCAL:", "CIDADE_UF_FORNECEDOR"}, {"PLACAS:", "NUMERO_PLACA"},
        {"MOTORISTA:", "NOME_MOTORISTA"},     {"CPF:", "CPF_MOTORISTA"},         {"QUANTIDADE:", "QUANTIDADE"},
        {"COMBUSTÍVEL:", "DESCRICAO_COMBUSTIVEL"}};
    double y = 39;
    for (const auto& [rotulo, campo] : linhas) {
        // The labels are read as UTF-8 because one of them carries an accent. The column names go
        // through Latin-1 in Dado and should stay plain ASCII.
        Texto(b, 0, y, 32, QString::fromUtf8(rotulo), 9, true);
        Dado(b, ds, campo, 34, y, 160);
        Traco(b, 34, y + 4.5, 160, TPenStyle::Dot);
        y += 7;
    }
    Texto(b, 0, y + 1, 30, QStringLiteral("Observação:"), 9, true);
    Traco(b, 34, y + 5.5, 160, TPenStyle::Dot);
    Traco(b, 0, y + 12.5, 194, TPenStyle::Dot);
    // Leaves 28 below the last row for the remarks lines and room to sign. The two signature lines
    // of 90 start at 0 and 104, which leaves a gap of 14 and ends at the right margin, 194. The
    // driver signs on the left, the issuer's manager on the right.
    y += 28;
    Traco(b, 0, y, 90);
    Traco(b, 104, y, 90);
    Dado(b, ds, "DESC_NOME_MOTORISTA", 0, y + 1, 90, 8);
    Dado(b, ds, "DESC_CPF_MOTORISTA", 0, y + 5, 90, 8);
    Dado(b, ds, "NOME_EMITENTE", 104, y + 1, 90, 8);
    Dado(b, ds, "NOME_GERENTE", 104, y + 5, 90, 8);
    // Kept in a field because ppDetailBand12BeforePrint shows or hides it for each order.
    ppLinhaDivisoria = Traco(b, 0, 137, 194, TPenStyle::Dash);
    ppLinhaDivisoria->SetName(QStringLiteral("ppLinhaDivisoria"));
    ppRViagemAbastecimento->BeforePrint = Method(this, &TF_eDoc::ppRViagemAbastecimentoBeforePrint);
    b->BeforePrint = Method(this, &TF_eDoc::ppDetailBand12BeforePrint);
}

// The image's Tag marks the logo as already tried for this run. It is set to 1 before the load, so
// a missing or failing logo is not tried again when the event fires once more, and the orders
// print without it. previewAbastecimentoViagem puts it back to 0.
void TF_eDoc::ppRViagemAbastecimentoBeforePrint(TReportBody*) {
    if (!ppImageAbastecimento->Visible() || ppImageAbastecimento->Tag() != 0) return;
    ppImageAbastecimento->SetTag(1);
    try {
        if (auto logo = LogotipoEmpresa()) ppImageAbastecimento->SetPicture(*logo);
    } catch (const Exception&) {
    }
}

// The value 1 marks the upper order of a page. Three orders give 1, 0, 1, so the divider shows
// under the first and the third and is hidden under the second, which closes its page. The bool
// parameter is left as it came.
void TF_eDoc::ppDetailBand12BeforePrint(TReportBand*, bool&) {
    ppLinhaDivisoria->SetVisible(Q_CTE_Viagem_Abastecimento->FieldByName(QStringLiteral("PAG_PAR_IMPAR"))->AsInteger() == 1);
}

// Passes the selected CT-e to the query through list 5 of KALDO.CLAUSULA_IN, then prints directly
// or opens the preview. The list is cleared first so that ids of an earlier run do not bring in
// their orders.
void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir) {
    try {
        LimpaClausulaIn(5);
        TQuery* selecao = selecionarCTe();
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            InsereClausulaIn(5, selecao->FieldByName(QStringLiteral("id_cte"))->Value());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
    }
    // An open dataset would keep the rows of the previous selection. Closing and opening it runs
    // the SQL again on the list just written.
    Q_CTE_Viagem_Abastecimento->Close();
    Q_CTE_Viagem_Abastecimento->Open();
    // Also the outcome when the trips do have orders but each is cancelled, already has a
    // SEQUENCIAL_NOTA_ENTRADA or belongs to a manual-document category.
    if (Q_CTE_Viagem_Abastecimento->IsEmpty()) {
        MessageDlg(QStringLiteral("Não foi Encontrado Dados para a Impressão!"), mtWarning, mbOKOnly);
        return;
    }
    // Makes the report load the logo afresh, since the report object lives on between runs.
    ppImageAbastecimento->SetTag(0);
    if (p_imprimir) {
        ppRViagemAbastecimento->SetDeviceType(TReportDevice::Printer);
        ppRViagemAbastecimento->SetShowPrintDialog(false);
        ppRViagemAbastecimento->Print();
        return;
    }
    // Each branch sets the device itself because the same report object serves both, and a former
    // direct print would have left it on the printer.
    ppRViagemAbastecimento->SetDeviceType(TReportDevice::Screen);
    habilitarBotoes(false, false);
    // Cleans up on every way out, an exception in Execute included: frees the preview, clears the
    // global pointer and gives the buttons back. p starts as null, so if CreateForm throws there
    // is nothing to free.
    struct Fim {
        TF_eDoc* f;
        TF_Preview* p;
        ~Fim() {
            if (p) p->Free();
            F_Preview = nullptr;
            f->habilitarBotoes(true, false);
        }
    } fim{this, nullptr};
    F_Preview = CreateForm<TF_Preview>(this);
    fim.p = F_Preview;
    F_Preview->Execute(ppRViagemAbastecimento);
}

} // namespace kaldo
