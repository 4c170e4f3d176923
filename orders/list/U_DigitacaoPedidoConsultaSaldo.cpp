/*
 * Shows and prints the stock still available for sale on the list's date, for one sales region or
 * one sales team. FormShow reads the company's filter parameter, takes company, date and region or
 * team from the open order list, and opens the matching query; that query feeds both the grid and
 * its report. The constructor builds the two reports with the same layout, one for each query.
 * SpeedButton1Click chooses the report by the mode FormShow stored, so the form must have been
 * shown before it prints. The print hooks share the logo flag and the row-shading flag.
 */
#include "orders/list/U_DigitacaoPedidoConsultaSaldo.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Preview.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/ui.h"

#include <QImage>
#include <cmath>

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoConsultaSaldo* F_DigitacaoPedidoConsultaSaldo = nullptr;

namespace {

// Decodes the literals as UTF-8, which the accented titles and labels need.
QString S(const char* t) { return QString::fromUtf8(t); }

// The availability of the day by region and by team; rows with stock only.
const char* const kConsultaEstoqueR = R"(SELECT /*PRG# 0263*/ upper(session_user) USUARIO, DV.DATA,
       lpad(RV.SEQUENCIAL_REGIAO_VENDA::text, GREATEST(3, length(RV.SEQUENCIAL_REGIAO_VENDA::text)), '0') || ' - ' || RV.NOME REGIAO_VENDA,
       substr(lpad(PR.CODIGO_PRODUTO, GREATEST(6, length(PR.CODIGO_PRODUTO)), '0') || '-' || PR.DESCRICAO, 1, 210) DESCRICAO_PRODUTO,
       COALESCE(DR.QUANTIDADE_INICIAL, 0) + COALESCE(DR.QUANTIDADE_REALOCADA, 0) ESTOQUE,
       COALESCE(DR.VENDIDO, 0) VENDIDOS,
       COALESCE(DR.QUANTIDADE_INICIAL, 0) + COALESCE(DR.QUANTIDADE_REALOCADA, 0) - COALESCE(DR.VENDIDO, 0) DISPONIVEL
  FROM KALDO_VEN.DISPONIBILIDADE_VENDA DV
  JOIN KALDO_VEN.DISPONIBILIDADE_PRODUTO DP ON DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA
  JOIN KALDO_VEN.DISPONIBILIDADE_REGIAO DR ON DR.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO
  JOIN KALDO_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = DR.SEQUENCIAL_REGIAO_VENDA
 WHERE DV.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND date_trunc('day', DV.DATA) = date_trunc('day', CAST(:DATA AS timestamp(0)))
   AND DR.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA
   AND DR.QUANTIDADE_INICIAL > 0
 ORDER BY PR.DESCRICAO, PR.CODIGO_PRODUTO)";

// Same columns as the region query except for the group, so the grid and the report layout serve
// both. The balance is initial plus reallocated minus sold, nulls counting as 0: 100 + 20 - 30
// gives 90. The product code is padded to at least six characters; GREATEST keeps lpad from
// cutting longer ones, so "42" becomes "000042" and "1234567" stays whole. date_trunc on both
// sides makes the comparison ignore the time of day.
const char* const kConsultaEstoqueE = R"(SELECT /*PRG# 0263*/ upper(session_user) USUARIO, DV.DATA,
       EV.CODIGO_EQUIPE_VENDA || ' - ' || EV.DESCRICAO EQUIPE_VENDA,
       substr(lpad(PR.CODIGO_PRODUTO, GREATEST(6, length(PR.CODIGO_PRODUTO)), '0') || '-' || PR.DESCRICAO, 1, 210) DESCRICAO_PRODUTO,
       COALESCE(DE.QUANTIDADE_INICIAL, 0) + COALESCE(DE.QUANTIDADE_REALOCADA, 0) ESTOQUE,
       COALESCE(DE.VENDIDO, 0) VENDIDOS,
       COALESCE(DE.QUANTIDADE_INICIAL, 0) + COALESCE(DE.QUANTIDADE_REALOCADA, 0) - COALESCE(DE.VENDIDO, 0) DISPONIVEL
  FROM KALDO_VEN.DISPONIBILIDADE_VENDA DV
  JOIN KALDO_VEN.DISPONIBILIDADE_PRODUTO DP ON DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA
  JOIN KALDO_VEN.DISPONIBILIDADE_EQUIPE_VENDA DE ON DE.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO
  JOIN KALDO_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = DE.ID_EQUIPE_VENDA
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO
 WHERE DV.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND date_trunc('day', DV.DATA) = date_trunc('day', CAST(:DATA AS timestamp(0)))
   AND CAST(EV.CODIGO_EQUIPE_VENDA AS varchar) = :CODIGO_EQUIPE_VENDA
   AND DE.QUANTIDADE_INICIAL > 0
 ORDER BY PR.DESCRICAO, PR.CODIGO_PRODUTO)";

const QColor kLinhaEscura(0xDB, 0xDB, 0xDB);

// Adds a fixed text to a band. The height follows the font size: size 8 gives 4.4, the same height
// Campo uses, so labels and values on one line match.
TReportLabel* Rotulo(TReportContainer* c, double l, double t, double w, const QString& texto, double tamanho = 8,
                     bool negrito = false, TTextAlign a = TTextAlign::Left) {
    auto* r = new TReportLabel(c);
    r->SetBounds(l, t, w, tamanho * 0.55);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    r->SetAlignment(a);
    return r;
}

// Adds a text bound to a dataset field and names it after that field. An empty format leaves the
// control's own display format untouched.
TReportDBText* Campo(TReportContainer* c, TDataSet* ds, double l, double t, double w, const char* campo,
                     const QString& formato = QString(), TTextAlign a = TTextAlign::Left) {
    auto* r = new TReportDBText(c);
    r->SetBounds(l, t, w, 4.4);
    r->SetDataSet(ds);
    r->SetDataField(QString::fromLatin1(campo));
    r->SetName(QString::fromLatin1(campo));
    r->Font().Size = 8;
    r->SetAlignment(a);
    if (!formato.isEmpty()) r->SetDisplayFormat(formato);
    return r;
}

// Quantities as the rest of the order screens show them.
void FormataQuantidades(TDataSet* q) {
    // The cast yields null for a missing field and for one that is not numeric, and both are
    // skipped. The format groups thousands and shows up to three decimals only when present: 1500
    // has no decimal part, 2.5 keeps one digit. It runs after Open, when the query's fields exist.
    for (const char* c : {"ESTOQUE", "VENDIDOS", "DISPONIVEL"})
        if (auto* n = dynamic_cast<TNumericField*>(q->FindField(QString::fromLatin1(c)))) n->SetDisplayFormat(QStringLiteral(",0.###"));
}

// Gives the open order list, or raises a readable error instead of following a null pointer.
TF_DigitacaoPedido& Lista() {
    if (!F_DigitacaoPedido) throw Exception(QStringLiteral("Tela de pedidos não está aberta."));
    return *F_DigitacaoPedido;
}

} // namespace

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoConsultaSaldo"));
    SetCaption(QStringLiteral("Consulta Saldo Estoque"));
    SetClientWidth(760);
    SetClientHeight(460);
    SetPosition(poScreenCenter);
    auto consulta = [this](const QString& nome, const char* sql) {
        auto* q = Make<TQuery>(this, nome);
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(S(sql));
        return q;
    };
    Q_ConsultaEstoqueR = consulta(QStringLiteral("Q_ConsultaEstoqueR"), kConsultaEstoqueR);
    Q_ConsultaEstoqueE = consulta(QStringLiteral("Q_ConsultaEstoqueE"), kConsultaEstoqueE);
    DS_ConsultaEstoqueR = Make<TDataSource>(this, QStringLiteral("DS_ConsultaEstoqueR"));
    DS_ConsultaEstoqueR->SetDataSet(Q_ConsultaEstoqueR);
    DS_ConsultaEstoqueE = Make<TDataSource>(this, QStringLiteral("DS_ConsultaEstoqueE"));
    DS_ConsultaEstoqueE->SetDataSet(Q_ConsultaEstoqueE);
    SpeedButton1 = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Imprime"),
                                     QStringLiteral("Imprimir"), 70);
    SpeedButton1->OnClick = Method(this, &TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click);
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    // The first entry names std::tuple and so sets the element type that the other braced entries
    // convert to.
    for (auto [campo, titulo, largura] :
         {std::tuple{"DESCRICAO_PRODUTO", "Descrição Produto", 420}, {"ESTOQUE", "Alocado ", 90},
          {"VENDIDOS", "Vendidos", 90}, {"DISPONIVEL", "Saldo p/ Venda", 110}}) {
        TColumn* c = DBGrid1->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(S(titulo));
        c->SetWidth(largura);
        // The comparison goes through QString because == on two char pointers would compare
        // addresses, not text. Only the balance column is tinted.
        if (QString::fromLatin1(campo) == QStringLiteral("DISPONIVEL")) c->SetColor(static_cast<TColor>(0xDEDEBE));
    }
    // MontaRelatorio hands back the image through a reference, so one local serves both calls and
    // has to be copied to its own field after each of them.
    TReportImage* logo = nullptr;
    RB_RelatorioR = MontaRelatorio(QStringLiteral("RB_RelatorioR"), Q_ConsultaEstoqueR, "Região de Venda:", "REGIAO_VENDA",
                                   ppDetailBand1, logo, usuarioR_);
    logoR_ = logo;
    RB_RelatorioE = MontaRelatorio(QStringLiteral("RB_RelatorioE"), Q_ConsultaEstoqueE, "Equipe de Venda:", "EQUIPE_VENDA",
                                   ppDetailBand2, logo, usuarioE_);
    logoE_ = logo;
    // The hooks are set after both MontaRelatorio calls because the detail bands do not exist
    // before them. The report hook prepares logo and shading, the band hook colours each row.
    RB_RelatorioR->BeforePrint = [this](TReportBody*) { RB_RelatorioRBeforePrint(); };
    RB_RelatorioE->BeforePrint = [this](TReportBody*) { RB_RelatorioEBeforePrint(); };
    ppDetailBand1->BeforePrint = [this](TReportBand*, bool&) { ppDetailBand1BeforePrint(); };
    ppDetailBand2->BeforePrint = [this](TReportBand*, bool&) { ppDetailBand2BeforePrint(); };
    OnShow = Method(this, &TF_DigitacaoPedidoConsultaSaldo::FormShow);
}

TF_DigitacaoPedidoConsultaSaldo::~TF_DigitacaoPedidoConsultaSaldo() {
    // Only the instance the global points at clears it.
    if (F_DigitacaoPedidoConsultaSaldo == this) F_DigitacaoPedidoConsultaSaldo = nullptr;
}

// Builds one report and returns it; the detail band, the logo image and the user label come back
// through the reference parameters, since the hooks and SpeedButton1Click need them later. Both
// reports share this layout, so a change here alters the two alike.
TReport* TF_DigitacaoPedidoConsultaSaldo::MontaRelatorio(const QString& nome, TQuery* q, const char* grupo,
                                                        const char* campoGrupo, TReportBand*& detalhe, TReportImage*& logo,
                                                        TReportLabel*& usuario) {
    auto* r = new TReport(this);
    r->SetName(nome);
    // The page is 210 wide and the side margins take 8 each, leaving 194. The rightmost column
    // starts at 164 and is 30 wide, which ends exactly there; a wider column must take its space
    // from another.
    r->SetCustomPaperSize(210, 297);
    r->SetMargins(8, 8, 8, 8);
    r->SetDataSet(q);
    auto* cabecalho = new TReportBand(r, TBandKind::PageHeader);
    cabecalho->SetHeight(36);
    logo = new TReportImage(cabecalho);
    logo->SetBounds(0, 0, 30, 16);
    logo->SetStretch(true);
    Rotulo(cabecalho, 40, 3, 120, QStringLiteral("Saldo Estoque"), 12, true);
    Rotulo(cabecalho, 0, 19, 30, S(grupo), 8, true);
    // The region or team can stand in the page header because the query is filtered to a single
    // one, so the value is the same on every row.
    Campo(cabecalho, q, 30, 19, 120, campoGrupo);
    Rotulo(cabecalho, 152, 19, 12, QStringLiteral("Data:"), 8, true);
    Campo(cabecalho, q, 164, 19, 30, "DATA", QStringLiteral("dd/mm/yyyy"));
    Rotulo(cabecalho, 0, 30, 110, QStringLiteral("Produto"), 8, true);
    Rotulo(cabecalho, 112, 30, 24, QStringLiteral("Alocado"), 8, true, TTextAlign::Right);
    Rotulo(cabecalho, 138, 30, 24, QStringLiteral("Vendido"), 8, true, TTextAlign::Right);
    Rotulo(cabecalho, 164, 30, 30, QStringLiteral("Saldo para Venda"), 8, true, TTextAlign::Right);
    detalhe = new TReportBand(r, TBandKind::Detail);
    // The band's name is derived from the report's name: "RB_RelatorioR" gives ppDetailBand1 and
    // any other name gives ppDetailBand2.
    detalhe->SetName(nome == QStringLiteral("RB_RelatorioR") ? QStringLiteral("ppDetailBand1") : QStringLiteral("ppDetailBand2"));
    detalhe->SetHeight(5);
    // Positions and widths repeat those of the header labels above (0, 112, 138 and 164), so a
    // column has to be moved in both places.
    Campo(detalhe, q, 0, 0.4, 110, "DESCRICAO_PRODUTO");
    Campo(detalhe, q, 112, 0.4, 24, "ESTOQUE", QStringLiteral(",0.###"), TTextAlign::Right);
    Campo(detalhe, q, 138, 0.4, 24, "VENDIDOS", QStringLiteral(",0.###"), TTextAlign::Right);
    Campo(detalhe, q, 164, 0.4, 30, "DISPONIVEL", QStringLiteral(",0.###"), TTextAlign::Right);
    auto* rodape = new TReportBand(r, TBandKind::PageFooter);
    rodape->SetHeight(6);
    Rotulo(rodape, 0, 1, 14, QStringLiteral("Emissão:"), 7);
    auto* emissao = new TReportSystemData(rodape);
    emissao->SetData(TSystemDataKind::DateTime);
    emissao->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    emissao->SetBounds(14, 1, 30, 4);
    emissao->Font().Size = 7;
    Rotulo(rodape, 70, 1, 14, QStringLiteral("Usuário:"), 7);
    // Left empty here; SpeedButton1Click fills in the user just before each preview.
    usuario = Rotulo(rodape, 84, 1, 50, QString(), 7);
    Rotulo(rodape, 170, 1, 10, QStringLiteral("Pag.:"), 7);
    auto* pagina = new TReportSystemData(rodape);
    pagina->SetData(TSystemDataKind::PageNumber);
    pagina->SetBounds(180, 1, 14, 4);
    pagina->Font().Size = 7;
    return r;
}

// Refreshes the balance each time the form is shown. It needs the order list to be open, since
// Lista raises otherwise.
void TF_DigitacaoPedidoConsultaSaldo::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    TF_DigitacaoPedido& lista = Lista();
    const Variant empresa = lista.ComboEmpresa->KeyValue();
    // Read again at each showing because the company selected in the list may have changed since
    // the last one.
    vFiltro_digitacao_pedido = BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
                                               QStringLiteral("CODIGO_EMPRESA"), empresa)
                                   .toString();
    // Both are closed first, so the query of a mode no longer in use does not keep old rows and
    // the other runs again with the new parameters.
    Q_ConsultaEstoqueR->Close();
    Q_ConsultaEstoqueE->Close();
    // Only "R" and "E" open a query. With another value both stay closed, and SpeedButton1Click
    // finds no report to print.
    if (vFiltro_digitacao_pedido == QStringLiteral("R")) {
        DBGrid1->SetDataSource(DS_ConsultaEstoqueR);
        Q_ConsultaEstoqueR->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        // The whole part of a TDateTime is the day and the fraction is the time, so floor turns
        // 45000.75 into 45000, the start of that day.
        Q_ConsultaEstoqueR->ParamByName(QStringLiteral("DATA")).SetAsDateTime(std::floor(lista.Data->Date()));
        // The region is bound as an integer; text that is not a number becomes 0 through toInt.
        Q_ConsultaEstoqueR->ParamByName(QStringLiteral("REGIAO_VENDA")).SetAsInteger(lista.RegVenda().toInt());
        Q_ConsultaEstoqueR->Open();
        FormataQuantidades(Q_ConsultaEstoqueR);
    } else if (vFiltro_digitacao_pedido == QStringLiteral("E")) {
        DBGrid1->SetDataSource(DS_ConsultaEstoqueE);
        Q_ConsultaEstoqueE->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        Q_ConsultaEstoqueE->ParamByName(QStringLiteral("DATA")).SetAsDateTime(std::floor(lista.Data->Date()));
        // The team is compared as text in the query, so surrounding blanks would prevent a match.
        Q_ConsultaEstoqueE->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).SetAsString(lista.EqpVenda().trimmed());
        Q_ConsultaEstoqueE->Open();
        FormataQuantidades(Q_ConsultaEstoqueE);
    }
}

// Previews the report of the mode stored by FormShow. The report reads the query already open for
// the grid, so both show the same rows.
void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click(TObject*) {
    TReport* r = vFiltro_digitacao_pedido == QStringLiteral("R")   ? RB_RelatorioR
                 : vFiltro_digitacao_pedido == QStringLiteral("E") ? RB_RelatorioE
                                                                   : nullptr;
    if (!r) return;
    (r == RB_RelatorioR ? usuarioR_ : usuarioE_)->SetCaption(UsuarioAtual());
    r->SetDeviceType(TReportDevice::Screen);
    // Cleared before Execute so that this preview fetches the logo once more; Logotipo sets it
    // again at its first call.
    logoCarregado_ = false;
    F_Preview = CreateForm<TF_Preview>(this);
    try {
        F_Preview->Execute(r);
    } catch (...) {
        // The preview form is freed and the global reset on failure as well, so F_Preview does not
        // keep pointing at a destroyed form; the error then goes on to the caller.
        F_Preview->Free();
        F_Preview = nullptr;
        throw;
    }
    F_Preview->Free();
    F_Preview = nullptr;
}

// Common start of both reports: restarts the shading and loads the logo at most once for each
// preview.
void TF_DigitacaoPedidoConsultaSaldo::Logotipo(TReportImage* logo) {
    // Stands before the early return because shading must restart on every pass, even when the
    // logo is already loaded. The first detail row then flips to grey, the second to white.
    linhaEscura_ = false;
    if (logoCarregado_) return;
    // Set before the attempt, so a logo that fails to load is not tried again during the same
    // preview.
    logoCarregado_ = true;
    try {
        // When LogotipoEmpresa gives nothing, the picture is left as it is.
        if (auto l = LogotipoEmpresa()) logo->SetPicture(*l);
    } catch (...) {
        // A report without the logo is still the report.
    }
}

// Passes on the image of the region report; the other hook does the same for the team report.
void TF_DigitacaoPedidoConsultaSaldo::RB_RelatorioRBeforePrint() { Logotipo(logoR_); }

void TF_DigitacaoPedidoConsultaSaldo::RB_RelatorioEBeforePrint() { Logotipo(logoE_); }

// Flips the flag before using it, so rows alternate starting with grey after the reset in
// Logotipo. White is set explicitly because the band keeps the colour of the previous row.
void TF_DigitacaoPedidoConsultaSaldo::ppDetailBand1BeforePrint() {
    linhaEscura_ = !linhaEscura_;
    ppDetailBand1->SetColor(linhaEscura_ ? kLinhaEscura : QColor(Qt::white));
}

// Same alternation for the team report. It shares the flag with the region report, which works
// because Logotipo resets it at the start of each report.
void TF_DigitacaoPedidoConsultaSaldo::ppDetailBand2BeforePrint() {
    linhaEscura_ = !linhaEscura_;
    ppDetailBand2->SetColor(linhaEscura_ ? kLinhaEscura : QColor(Qt::white));
}

} // namespace kaldo
