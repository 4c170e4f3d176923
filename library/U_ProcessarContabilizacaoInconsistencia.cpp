/*
 * Builds a read-only grid over the accounting inconsistencies and a printable report on the same
 * dataset. The constructor sets up the query without opening it, then the grid, and last the
 * report, which needs the data source to be ready. FormCreate prepares the company and period
 * texts, and RelatorioBeforePrint copies them into the page header when a print starts. Grid and
 * report share one query, so a change to its columns or order reaches both.
 */
#include "library/U_ProcessarContabilizacaoInconsistencia.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/print/ReportPipeline.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/cxGrid.h"

namespace kaldo {

using namespace vcl;

// The destructor sets this back to null when it points to the form being destroyed, so test it
// before use.
TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// Creates one grid column. The field is bound by name, so campo must match a column that the query
// returns.
TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const QString& nome, const QString& caption, const QString& campo,
                        int largura) {
    TcxGridDBColumn* c = view->CreateColumn(nome);
    c->SetCaption(caption);
    c->DataBinding()->SetFieldName(campo);
    c->SetHeaderAlignmentHorz(taCenter);
    c->SetWidth(largura);
    return c;
}

// Places a fixed text on a report band with the height and font size shared by the whole report. A
// caller that needs another size changes it on the returned label, as the title does.
TReportLabel* Rotulo(TReportBand* banda, const QString& texto, double left, double top, double width, bool negrito,
                     TTextAlign alinhamento = TTextAlign::Left) {
    auto* l = new TReportLabel(banda);
    l->SetCaption(texto);
    l->SetBounds(left, top, width, 4.5);
    l->Font().Size = 8;
    l->Font().Bold = negrito;
    l->SetAlignment(alinhamento);
    return l;
}

// Places a field on the detail row. The top is fixed, since a record takes a single line, and the
// component name comes from the field: CHAVE becomes ppDBCHAVE. Placing the same field twice would
// therefore repeat a name.
TReportDBText* Campo(TReportBand* banda, const QString& campo, double left, double width,
                     TTextAlign alinhamento = TTextAlign::Left) {
    auto* t = new TReportDBText(banda);
    t->SetName(QStringLiteral("ppDB") + campo);
    t->SetDataField(campo);
    t->SetBounds(left, 0.5, width, 4.2);
    t->Font().Size = 8;
    t->SetAlignment(alinhamento);
    return t;
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(TComponent* owner)
    : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    SetBorderStyle(bsSizeable);
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetClientWidth(885);
    SetClientHeight(560);

    B_Imprime = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprimir o relatório"), 65);
    B_Imprime->SetLayout(blGlyphTop);
    B_Imprime->SetShowHint(true);
    B_Imprime->OnClick = Method(this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    Q_Inconsistencia = new TQuery(this);
    Q_Inconsistencia->SetName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Inconsistencia->SQL().Add(QStringLiteral("select i.*,"));
    // The grid shows this shortened copy while the report's memo is bound to the full
    // descricao_erro that i.* already brings. An error text of 400 characters has its first 250 in
    // the grid column and all 400 in the field the report reads.
    Q_Inconsistencia->SQL().Add(QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"));
    Q_Inconsistencia->SQL().Add(QStringLiteral("  from kaldo_fis.inconsistencia_contabilizacao i"));
    // The report has no sorting of its own, so this order is also the printed one.
    Q_Inconsistencia->SQL().Add(QStringLiteral(" order by i.data,"));
    Q_Inconsistencia->SQL().Add(QStringLiteral("          i.especie"));
    DS_Inconsistencia = new TDataSource(this);
    DS_Inconsistencia->SetName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->SetDataSet(Q_Inconsistencia);

    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(alClient);
    cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->DataController()->SetDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->OptionsView()->SetFooter(true);
    cxGrid1DBTableView1->OptionsView()->SetGroupByBox(false);
    // With editing, inserting and deleting all off, the grid cannot change the inconsistency
    // table.
    cxGrid1DBTableView1->OptionsData()->SetEditing(false);
    cxGrid1DBTableView1->OptionsData()->SetInserting(false);
    cxGrid1DBTableView1->OptionsData()->SetDeleting(false);
    auto* v = cxGrid1DBTableView1;
    cxGrid1DBTableView1CODIGO_EMPRESA =
        Coluna(v, QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"), QStringLiteral("Empresa"),
               QStringLiteral("CODIGO_EMPRESA"), 60);
    cxGrid1DBTableView1DATA =
        Coluna(v, QStringLiteral("cxGrid1DBTableView1DATA"), QStringLiteral("Data"), QStringLiteral("DATA"), 120);
    cxGrid1DBTableView1CHAVE =
        Coluna(v, QStringLiteral("cxGrid1DBTableView1CHAVE"), QStringLiteral("Chave"), QStringLiteral("CHAVE"), 80);
    cxGrid1DBTableView1ESPECIE = Coluna(v, QStringLiteral("cxGrid1DBTableView1ESPECIE"), QStringLiteral("Espécie"),
                                        QStringLiteral("ESPECIE"), 80);
    cxGrid1DBTableView1DOCUMENTO = Coluna(v, QStringLiteral("cxGrid1DBTableView1DOCUMENTO"),
                                          QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 100);
    cxGrid1DBTableView1DESCRICAO = Coluna(v, QStringLiteral("cxGrid1DBTableView1DESCRICAO"),
                                          QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 420);
    // The footer counts rows, so the company column only decides where the total appears.
    v->DataController()->Summary()->FooterSummaryItems()->Add(cxGrid1DBTableView1CODIGO_EMPRESA, skCount,
                                                               QStringLiteral("Total:,0"));

    // Must come after the query is attached to DS_Inconsistencia, because the report's pipeline is
    // made from that source's dataset.
    MontaRelatorio();

    // The handler is only attached here, so the company and period texts are still empty while the
    // constructor runs.
    OnCreate = Method(this, &TF_ProcessarContabilizacaoInconsistencia::FormCreate);
    OnShow = Method(this, &TF_ProcessarContabilizacaoInconsistencia::FormShow);
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // The comparison keeps the global intact when it already points to another instance of the
    // form.
    if (F_ProcessarContabilizacaoInconsistencia == this) F_ProcessarContabilizacaoInconsistencia = nullptr;
}

// Builds the whole layout in code: page header, detail row and page footer. The header labels for
// company and period start out empty and are kept as members so they can be filled at print time.
void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio() {
    Relatorio = new TReport(this);
    Relatorio->SetName(QStringLiteral("Relatorio"));
    Relatorio->SetPaperSize(TPaperSize::A4);
    Relatorio->SetOrientation(TPageOrientation::Portrait);
    Relatorio->SetMargins(6.35, 6.35, 6.35, 19.05);
    Q_Relatorio = MakeDataSetPipeline(DS_Inconsistencia->DataSet());
    // The report gets a bare pointer; Q_Relatorio keeps the ownership, so resetting that member
    // would leave the report without a valid pipeline.
    Relatorio->SetPipeline(Q_Relatorio.get());
    Relatorio->BeforePrint = Method(this, &TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint);
    // Read only after paper, orientation and margins are set, since the printable width depends on
    // them. The title, the rules, the description column and the page number are all placed from
    // it.
    const double largura = Relatorio->PrintableWidth();

    auto* cabecalho = new TReportBand(Relatorio, TBandKind::PageHeader);
    cabecalho->SetName(QStringLiteral("ppHeaderBand1"));
    cabecalho->SetHeight(30);
    TReportLabel* titulo = Rotulo(cabecalho, QStringLiteral("Relação Inconsistências Contabilização"), 0, 1, largura,
                                  true, TTextAlign::Right);
    // Overrides the size that Rotulo gave; the height grows with it so that the larger text fits.
    titulo->Font().Size = 12;
    titulo->SetHeight(6);
    Rotulo(cabecalho, QStringLiteral("Empresa:"), 0, 9, 18, true);
    pplbEmpresa = Rotulo(cabecalho, QString(), 19, 9, 120, false);
    pplbEmpresa->SetName(QStringLiteral("pplbEmpresa"));
    Rotulo(cabecalho, QStringLiteral("Período:"), 0, 14, 18, true);
    pplbPeriodo = Rotulo(cabecalho, QString(), 19, 14, 120, false);
    pplbPeriodo->SetName(QStringLiteral("pplbPeriodo"));
    auto* linha = new TReportShape(cabecalho);
    linha->SetShape(TShapeKind::HorLine);
    linha->SetBounds(0, 20.5, largura, 1);
    // The column headings repeat the left positions and widths of the detail fields: 0, 18, 50,
    // 71, 93 and 120. Moving a column means changing both places, or the headings no longer stand
    // over their data.
    Rotulo(cabecalho, QStringLiteral("Empresa"), 0, 23, 15, true, TTextAlign::Right);
    Rotulo(cabecalho, QStringLiteral("Data"), 18, 23, 30, true);
    Rotulo(cabecalho, QStringLiteral("Chave"), 50, 23, 18, true, TTextAlign::Right);
    Rotulo(cabecalho, QStringLiteral("Espécie"), 71, 23, 20, true);
    Rotulo(cabecalho, QStringLiteral("Documento"), 93, 23, 25, true);
    Rotulo(cabecalho, QStringLiteral("Descrição"), 120, 23, largura - 120, true);

    auto* detalhe = new TReportBand(Relatorio, TBandKind::Detail);
    detalhe->SetName(QStringLiteral("ppDetailBand1"));
    // Leaves room for the fields, which start at 0.5 and are 4.2 high, so they end at 4.7.
    detalhe->SetHeight(5.5);
    Campo(detalhe, QStringLiteral("CODIGO_EMPRESA"), 0, 15, TTextAlign::Right);
    Campo(detalhe, QStringLiteral("DATA"), 18, 30);
    Campo(detalhe, QStringLiteral("CHAVE"), 50, 18, TTextAlign::Right);
    Campo(detalhe, QStringLiteral("ESPECIE"), 71, 20);
    Campo(detalhe, QStringLiteral("DOCUMENTO"), 93, 25);
    auto* descricao = new TReportDBMemo(detalhe);
    descricao->SetName(QStringLiteral("ppDBDESCRICAO_ERRO"));
    descricao->SetDataField(QStringLiteral("DESCRICAO_ERRO"));
    // The description takes what is left of the line after the fixed columns, from 120 to the
    // right margin.
    descricao->SetBounds(120, 0.5, largura - 120, 4.2);
    descricao->Font().Size = 8;

    auto* rodape = new TReportBand(Relatorio, TBandKind::PageFooter);
    rodape->SetName(QStringLiteral("ppFooterBand1"));
    rodape->SetHeight(8);
    auto* linhaRodape = new TReportShape(rodape);
    linhaRodape->SetShape(TShapeKind::HorLine);
    linhaRodape->SetBounds(0, 0.5, largura, 1);
    Rotulo(rodape, QStringLiteral("Kaldo - Sistemas Corporativos - RB"), 0, 2, 70, false);
    Rotulo(rodape, QStringLiteral("Emissão:"), 80, 2, 15, false);
    auto* emissao = new TReportSystemData(rodape);
    emissao->SetName(QStringLiteral("ppSystemVariableEmissao"));
    emissao->SetData(TSystemDataKind::DateTime);
    emissao->SetBounds(96, 2, 40, 4.5);
    emissao->Font().Size = 8;
    // Placed back from the right margin: the label ends at largura - 15, and the number runs from
    // largura - 14 to the margin itself.
    Rotulo(rodape, QStringLiteral("Pag.:"), largura - 25, 2, 10, false);
    auto* pagina = new TReportSystemData(rodape);
    pagina->SetName(QStringLiteral("ppSystemVariablePagina"));
    pagina->SetData(TSystemDataKind::PageNumber);
    pagina->SetBounds(largura - 14, 2, 14, 4.5);
    pagina->Font().Size = 8;
    pagina->SetAlignment(TTextAlign::Right);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    // Without a company on the session the list is of every company.
    const Variant empresa = EmpresaAtual();
    // A null company is passed on as 0 rather than converted, and the resulting name is only
    // printed.
    sEmpresaContabil = NomeEmpresa(VarIsNull(empresa) ? 0 : empresa.toDouble());
    const QString hoje = DateToStr(DataHoraServidor());
    // Both ends are the server's current day. The text does not filter anything: the query has no
    // date condition, so the rows listed may be of other days.
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TObject* Sender) { TF_Single_Form5::FormShow(Sender); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TObject*) {
    // Set on each click, so the button prints on paper even if other code had chosen another
    // device for the report.
    Relatorio->SetDeviceType(TReportDevice::Printer);
    Relatorio->Print();
}

// Runs at print time rather than at creation, so values put in the two strings after the form was
// created still reach the header.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(TReportBody*) {
    pplbEmpresa->SetCaption(sEmpresaContabil);
    pplbPeriodo->SetCaption(sPeriodoContabil);
}

} // namespace kaldo
