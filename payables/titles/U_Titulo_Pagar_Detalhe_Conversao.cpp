// The payable-title detail's read-only views of where its money came from
// and went: the conversion it belongs to ("Conversão"), the advances that
// paid it ("Títulos de Adiantamento") and, for an advance, its balance and the
// titles it paid (on the incoming-invoice tab).
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Conversao_SQL.h"

#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"

#include <memory>

namespace kaldo {

using namespace vcl;
namespace csql = sql_conversao;

namespace {

// Names go through Latin-1, so this lookup is for plain ASCII columns. An accented alias such as
// "Número Título" would arrive garbled and needs fromUtf8, as in Formato.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// A column that is absent or not numeric is skipped silently, because dynamic_cast turns both
// cases into null. The name is read as UTF-8, since the conversion queries use accented aliases.
void Formato(TDataSet* d, const char* campo, const char* mascara) {
    if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromUtf8(campo)))) f->SetDisplayFormat(QString::fromLatin1(mascara));
}

// One grid column: dataset column name, heading and width. Entries are filled by position, so the
// order of the members matters to the lists passed to Colunas.
struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
};

// Appends in list order, which becomes the order on screen. Nothing is cleared first, so a second
// call on the same grid would repeat its columns.
void Colunas(TDBGrid* g, std::initializer_list<Coluna> colunas) {
    for (const Coluna& c : colunas) {
        TColumn* col = g->Columns()->Add();
        col->SetFieldName(QString::fromUtf8(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
}

} // namespace

// Builds the controls and queries of the three views but opens nothing; AbreConversaoAdiantamentos
// binds and opens them for each title. Q_Total and the pages tbs_Conversao, tabTitulosAdiantamento
// and TabSheet6 are used here without being created, so they must exist before the call.
void TF_Titulo_Pagar_Detalhe::CriaConversaoAdiantamentos() {
    // Leaves the query closed and its parameters unset. A handler such as AfterOpen can therefore
    // still be attached before the first result arrives.
    auto consulta = [this](const char* nome, const char* texto) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(texto));
        return q;
    };
    auto fonte = [this](const char* nome, TDataSet* d) {
        auto* s = Make<TDataSource>(this, QString::fromLatin1(nome));
        s->SetDataSet(d);
        return s;
    };
    // Adding dgRowSelect to the current options keeps the grid's other defaults. Columns are not
    // set here; each grid gets them from Colunas.
    auto grade = [this](TWinControl* pai, const char* nome, TDataSource* ds) {
        auto* g = Make<TDBGrid>(this, pai, QString::fromLatin1(nome));
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        g->SetOptions(g->Options() << dgRowSelect);
        return g;
    };
    // These captions get an empty component name, as nothing looks them up later.
    auto rotulo = [this](TWinControl* pai, const char* texto, int x, int y, int w) {
        auto* l = Make<TLabel>(this, pai, QString(), {x, y, w, 16});
        l->SetCaption(QString::fromUtf8(texto));
        return l;
    };
    // Returns the control so that a caller can right-align an amount in the same statement.
    auto texto = [this](TWinControl* pai, TDataSource* ds, const char* nome, const char* campo, int x, int y, int w) {
        auto* t = Make<TDBText>(this, pai, QString::fromLatin1(nome), {x, y, w, 16});
        t->SetDataSource(ds);
        t->SetDataField(QString::fromUtf8(campo));
        return t;
    };

    // ---- "Conversão"
    Q_ConversaoOrigem = consulta("Q_ConversaoOrigem", csql::kConversaoOrigem);
    Q_ConversaoDestino = consulta("Q_ConversaoDestino", csql::kConversaoDestino);
    // The mask is set after each open, when the result's fields can be looked up. 1234.5 shows
    // thousands separators and two decimals, and -1234.5 takes the second section, which adds the
    // minus sign.
    for (TQuery* q : {Q_ConversaoOrigem, Q_ConversaoDestino})
        q->AfterOpen = [](TDataSet* d) { Formato(d, "Valor", ",0.00;-,0.00"); };
    DS_ConversaoOrigem = fonte("DS_ConversaoOrigem", Q_ConversaoOrigem);
    DS_ConversaoDestino = fonte("DS_ConversaoDestino", Q_ConversaoDestino);
    TWinControl* conv = tbs_Conversao;
    pnlConversao = Make<TPanel>(this, conv, QStringLiteral("pnlConversao"), {0, 0, 1000, 30});
    pnlConversao->SetAlign(alTop);
    pnlConversao->SetCaption(QString());
    rotulo(pnlConversao, "Conversão", 8, 7, 70);
    // The three header values come from the current row of the destination query, the same query
    // whose emptiness hides the whole tab in AbreConversaoAdiantamentos.
    texto(pnlConversao, DS_ConversaoDestino, "DBText_Conversao", "Conversão", 80, 7, 90);
    rotulo(pnlConversao, "Data", 190, 7, 40);
    texto(pnlConversao, DS_ConversaoDestino, "DBText_DataConversao", "Data", 232, 7, 90);
    rotulo(pnlConversao, "Valor", 340, 7, 40);
    texto(pnlConversao, DS_ConversaoDestino, "DBText_ValorConversao", "Valor", 382, 7, 120);
    gbOrigem = Make<TGroupBox>(this, conv, QStringLiteral("gbOrigem"), {0, 30, 1000, 170});
    gbOrigem->SetAlign(alTop);
    gbOrigem->SetCaption(QStringLiteral("Origem"));
    gbDestino = Make<TGroupBox>(this, conv, QStringLiteral("gbDestino"), {0, 200, 1000, 170});
    // The header and "Origem" hold the top, so "Destino" takes the height that is left when the
    // tab is resized.
    gbDestino->SetAlign(alClient);
    gbDestino->SetCaption(QStringLiteral("Destino"));
    dbg_Origem = grade(gbOrigem, "dbg_Origem", DS_ConversaoOrigem);
    dbg_Destino = grade(gbDestino, "dbg_Destino", DS_ConversaoDestino);
    // Both grids share one column list, so the two statements must return the same aliases.
    for (TDBGrid* g : {dbg_Origem, dbg_Destino}) {
        g->SetAlign(alClient);
        Colunas(g, {{"Local", "Local", 45}, {"Empresa", "Empresa", 55}, {"Chave", "Chave", 80}, {"Esp", "Esp", 45},
                    {"Número Título", "Número Título", 130}, {"Emissão", "Emissão", 80}, {"Vencimento", "Vencimento", 80},
                    {"Valor", "Valor", 110}});
        // The grid is captured by value because the loop variable is gone when drawing happens.
        // Passing it on lets one routine serve both grids, each with its own dataset.
        g->OnDrawColumnCell = [this, g](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState s) { DesenhaConversao(g, r, col, c, s); };
    }

    // ---- "Títulos de Adiantamento"
    Q_TitulosAdiantamento = consulta("Q_TitulosAdiantamento", csql::kTitulosAdiantamento);
    Q_TitulosAdiantamento->AfterOpen = [](TDataSet* d) {
        // TOTAL_PAGO is a column of the result itself. The footer shows it from the current row
        // and nothing is added up here, unlike the total of Q_TipoBaixa.
        for (const char* c : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}) Formato(d, c, ",0.00;-,0.00");
    };
    DS_TitulosAdiantamento = fonte("DS_TitulosAdiantamento", Q_TitulosAdiantamento);
    TWinControl* adi = tabTitulosAdiantamento;
    auto* rodape = Make<TPanel>(this, adi, QStringLiteral("pnlTotalPago"), {0, 330, 1000, 28});
    rodape->SetAlign(alBottom);
    rodape->SetCaption(QString());
    rotulo(rodape, "Total Pago", 700, 6, 80);
    DBText_TotalPago = texto(rodape, DS_TitulosAdiantamento, "DBText_TotalPago", "TOTAL_PAGO", 790, 6, 120);
    DBText_TotalPago->SetAlignment(taRightJustify);
    dbg_TitulosAdiantamento = grade(adi, "dbg_TitulosAdiantamento", DS_TitulosAdiantamento);
    dbg_TitulosAdiantamento->SetAlign(alClient);
    Colunas(dbg_TitulosAdiantamento, {{"SEQUENCIAL_TITULO_ADIANTAMENTO", "Chave", 80}, {"NUMERO_TITULO", "Número Título", 130},
                                      {"VALOR", "Valor Título", 110}, {"DATA_BAIXA", "Data Baixa", 80},
                                      {"RAZAO_SOCIAL", "Fornecedor", 300}, {"VALOR_PAGO", "Valor Pago", 110}});

    // ---- an advance's balance, on the incoming-invoice tab
    Q_Total->AfterOpen = [](TDataSet* d) {
        // A single section covers all signs: 1234.5 gets a thousands separator and two decimals,
        // and a negative balance gets the same digits after a minus sign.
        for (const char* c : {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"}) Formato(d, c, "##,###,##0.00");
    };
    DS_Total = fonte("DS_Total", Q_Total);
    Q_TipoBaixa = consulta("Q_TipoBaixa", csql::kTipoBaixa);
    // The handler writes to L_TotalTipoBaixa, which is created further down, so Q_TipoBaixa must
    // not be opened before this method has finished.
    Q_TipoBaixa->AfterOpen = [this](TDataSet* d) {
        Formato(d, "VALOR_PAGO", ",0.00");
        double soma = 0;
        for (int i = 0; i < d->RecordCount(); ++i) {
            // Puts row i under the field lookup for one turn of the loop. Rows of 100, 50.5 and 25
            // add up to 175.5; an empty result leaves the sum at 0.
            TPeekScope linha(*d, i);
            soma += F(d, "VALOR_PAGO")->AsFloat();
        }
        // Zero has its own section and prints as a formatted amount, so a title without rows shows
        // a zero total, not a blank.
        L_TotalTipoBaixa->SetCaption(FormatFloat(QStringLiteral(",0.00;,0.00;,0.00"), soma));
    };
    DS_TipoBaixa = fonte("DS_TipoBaixa", Q_TipoBaixa);
    TWinControl* nota = TabSheet6;
    gbNotaEntrada = Make<TGroupBox>(this, nota, QStringLiteral("gbNotaEntrada"), {0, 0, 1000, 132});
    gbNotaEntrada->SetCaption(QStringLiteral("Nota Entrada"));
    p_Total = Make<TPanel>(this, nota, QStringLiteral("p_Total"), {0, 132, 1000, 30});
    p_Total->SetCaption(QString());
    rotulo(p_Total, "Valor Título", 8, 7, 80);
    texto(p_Total, DS_Total, "DBText_ValorAdiantamento", "VALOR_ADIANTAMENTO", 90, 7, 110)->SetAlignment(taRightJustify);
    rotulo(p_Total, "Compensado", 220, 7, 80);
    texto(p_Total, DS_Total, "DBText_Compensado", "T_COMPENSADO", 302, 7, 110)->SetAlignment(taRightJustify);
    rotulo(p_Total, "Ressarcido", 432, 7, 80);
    texto(p_Total, DS_Total, "DBText_Ressarcido", "T_RESARCIDO", 514, 7, 110)->SetAlignment(taRightJustify);
    rotulo(p_Total, "Saldo", 644, 7, 50);
    texto(p_Total, DS_Total, "DBText_Saldo", "SALDO", 696, 7, 110)->SetAlignment(taRightJustify);
    // The three blocks of this tab get plain positions only. Their alignment depends on the
    // title's ORIGEM and is set at each opening.
    gbTipoBaixa = Make<TGroupBox>(this, nota, QStringLiteral("gbTipoBaixa"), {0, 162, 1000, 200});
    gbTipoBaixa->SetCaption(QStringLiteral("Tipo Baixa"));
    auto* somaTipo = Make<TPanel>(this, gbTipoBaixa, QStringLiteral("pnlTotalTipoBaixa"), {0, 170, 1000, 24});
    somaTipo->SetAlign(alBottom);
    somaTipo->SetCaption(QString());
    L_TotalTipoBaixa = Make<TLabel>(this, somaTipo, QStringLiteral("L_TotalTipoBaixa"), {790, 4, 120, 16});
    L_TotalTipoBaixa->SetAlignment(taRightJustify);
    L_TotalTipoBaixa->SetCaption(QString());
    dbg_TipoBaixa = grade(gbTipoBaixa, "dbg_TipoBaixa", DS_TipoBaixa);
    dbg_TipoBaixa->SetAlign(alClient);
    Colunas(dbg_TipoBaixa, {{"SEQUENCIAL_TITULO_PAGAR", "Chave", 80}, {"NUMERO_TITULO", "Número", 130}, {"RAZAO_SOCIAL", "Fornecedor", 330},
                            {"DATA_BAIXA", "Data Baixa", 80}, {"VALOR_PAGO", "Valor Pago", 120}});
}

// Reloads the views for the title that Titulo() is standing on, and shows or hides tabs and blocks
// by what comes back. It needs the controls from CriaConversaoAdiantamentos.
void TF_Titulo_Pagar_Detalhe::AbreConversaoAdiantamentos() {
    TDataSet* t = Titulo();
    const Variant chave = F(t, "SEQUENCIAL_TITULO_PAGAR")->Value();
    // 1. The conversion, 0 when none.
    TQuery conversao;
    conversao.SetDatabaseName(QStringLiteral("Data_Base"));
    conversao.SQL().SetText(QString::fromUtf8(csql::kConversaoDoTitulo));
    conversao.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    conversao.Open();
    // With no conversion the two queries are still reopened with 0, which replaces the rows of the
    // title shown before. As long as no conversion is numbered 0, both come back empty.
    const Variant sequencial = conversao.IsEmpty() ? Variant(0) : conversao.Fields()[0]->Value();
    for (TQuery* q : {Q_ConversaoOrigem, Q_ConversaoDestino}) {
        // Closing first makes Open run the statement again with the new parameter; a query left
        // open would keep the earlier title's rows.
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetValue(sequencial);
        q->Open();
    }
    tbs_Conversao->SetTabVisible(!Q_ConversaoDestino->IsEmpty());
    // 3.
    Q_TitulosAdiantamento->Close();
    Q_TitulosAdiantamento->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(chave);
    Q_TitulosAdiantamento->Open();
    tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento->IsEmpty());
    // 4. An advance shows its balance and what it paid above the invoices.
    Q_TipoBaixa->Close();
    // Runs for ordinary titles too, although their block is hidden below; its AfterOpen handler
    // then refreshes the total as well.
    Q_TipoBaixa->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_TipoBaixa->Open();
    const bool adiantamento = F(t, "ORIGEM")->AsString() == QLatin1String("A");
    p_Total->SetVisible(adiantamento);
    gbTipoBaixa->SetVisible(adiantamento);
    // The balance query runs for advances alone, since p_Total is hidden for other titles.
    if (adiantamento) {
        Q_Total->Close();
        Q_Total->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        Q_Total->Open();
        gbNotaEntrada->SetAlign(alTop);
        // The height must be set again: if the previous title was not an advance, alClient had
        // stretched this box over the whole tab.
        gbNotaEntrada->SetHeight(132);
        p_Total->SetAlign(alTop);
        gbTipoBaixa->SetAlign(alClient);
        TabSheet6->SetCaption(QStringLiteral("Compensação"));
    } else {
        // With the other two blocks hidden, the invoice box can fill the tab.
        gbNotaEntrada->SetAlign(alClient);
        TabSheet6->SetCaption(QStringLiteral("Nota Entrada"));
    }
}

// Draws a cell of either conversion grid and makes the title on screen stand out among the others
// of its conversion, in bold navy.
void TF_Titulo_Pagar_Detalhe::DesenhaConversao(TDBGrid* grid, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State) {
    TGridCanvas* c = grid->Canvas();
    // White suits the selection highlight. A selected row in the grid without focus takes the
    // other branch and keeps its normal colours.
    if (State.Contains(gdSelected) && grid->Focused()) {
        c->Font()->SetColor(clWhite);
    } else {
        TDataSet* d = grid->DataSet();
        // The tests run left to right, so the key is read only from an open dataset with rows.
        // Keys are compared as numbers, so the column types of the two queries need not match.
        const bool visto = d && d->Active() && !d->IsEmpty() &&
                           F(d, "Chave")->AsFloat() == F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->AsFloat();
        // Colour and style are set in both cases, so bold from a matching row does not carry over
        // to the next cell.
        c->Font()->SetColor(visto ? clNavy : clBlack);
        c->Font()->SetStyle(visto ? TFontStyles() << fsBold : TFontStyles());
    }
    // Comes last because the default drawing uses the font prepared above.
    grid->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

} // namespace kaldo
