// The payable-title detail's settlement summary under "Histórico Pagamento":
// the settled amounts per currency, their currency captions, and the
// quotation and foreign columns of a title in foreign currency.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Resumo_SQL.h"

#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "core/U_KALDO_Consultas.h"

namespace kaldo {

using namespace vcl;
namespace rsql = titulo_pagar_resumo_sql;

namespace {

TField* Campo(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// Rows of the national column; "Em Aberto" takes the second top when a
// foreign "Liquidado" line shows.
constexpr int kTopOriginal = 29, kTopAtualizado = 42, kTopLiquidadoN = 55, kTopLiquidadoE1 = 68, kTopLiquidadoE2 = 81;
// Rows are 13 apart. The short layout puts "Em Aberto" at 68, the first foreign row, and ends at
// 81 within a height of 83; the long one puts it at 94, below the second foreign row at 81, and
// ends at 107 within 110.
constexpr int kTopEmAbertoCurto = 68, kTopEmAbertoLongo = 94, kAlturaCurta = 83, kAlturaLonga = 110;

} // namespace

// Creates the two queries and the labels without opening anything. The value labels start empty:
// MostraValoresResumo fills the settled amounts, and ColunasMoeda the quotation and foreign
// columns.
void TF_Titulo_Pagar_Detalhe::CriaResumo() {
    Q_ConfigKaldo = Make<TQuery>(this, QStringLiteral("Q_ConfigKaldo"));
    Q_ConfigKaldo->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ConfigKaldo->SQL().SetText(QString::fromUtf8(rsql::kConfigKaldo));
    Q_Resumo = Make<TQuery>(this, QStringLiteral("Q_Resumo"));
    Q_Resumo->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Resumo->SQL().SetText(QString::fromUtf8(rsql::kResumo));
    // The formats have to be in place before the values are shown, because MostraValoresResumo
    // reads DisplayText. Each opening of Q_Resumo thus refreshes the labels by itself.
    Q_Resumo->AfterOpen = [this](TDataSet* d) {
        for (const char* c : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral(",0.00"));
        MostraValoresResumo();
    };

    // Makes a label 13 high. Right-aligned ones turn AutoSize off, since a label that shrinks to
    // its caption would lose the fixed right edge that lines the amounts up.
    auto rotulo = [this](TWinControl* pai, const QString& nome, const QString& texto, int x, int y, int w, bool direita = false) {
        auto* l = Make<TLabel>(this, pai, nome, {x, y, w, 13});
        l->SetCaption(texto);
        if (direita) {
            l->SetAutoSize(false);
            l->SetAlignment(taRightJustify);
        }
        return l;
    };
    LbNacional = rotulo(pnlResumo, QStringLiteral("LbNacional"), QStringLiteral("Liquidado"), 200, kTopLiquidadoN, 100);
    LbEstrangeira1 = rotulo(pnlResumo, QStringLiteral("LbEstrangeira1"), QStringLiteral("Liquidado"), 200, kTopLiquidadoE1, 100);
    LbEstrangeira2 = rotulo(pnlResumo, QStringLiteral("LbEstrangeira2"), QStringLiteral("Liquidado"), 200, kTopLiquidadoE2, 100);
    L_LiquidadoN = rotulo(pnlResumo, QStringLiteral("L_LiquidadoN"), QString(), 300, kTopLiquidadoN, 110, true);
    L_LiquidadoE1 = rotulo(pnlResumo, QStringLiteral("L_LiquidadoE1"), QString(), 300, kTopLiquidadoE1, 110, true);
    L_LiquidadoE2 = rotulo(pnlResumo, QStringLiteral("L_LiquidadoE2"), QString(), 300, kTopLiquidadoE2, 110, true);

    // This panel and the foreign one sit side by side to the right of the national column, whose
    // amounts end at 410 (300 plus 110). ColunasMoeda shows or hides the two together.
    pnlCotacao = Make<TPanel>(this, pnlResumo, QStringLiteral("pnlCotacao"), {430, 0, 190, kAlturaLonga});
    pnlCotacao->SetCaption(QString());
    auto* cab = rotulo(pnlCotacao, QStringLiteral("lbCotacao"), QStringLiteral("Cotação"), 6, 2, 150);
    cab->Font()->SetStyle(TFontStyles() << fsBold);
    rotulo(pnlCotacao, QStringLiteral("Label_ValorCambio"), QStringLiteral("Câmbio"), 6, kTopOriginal, 70);
    rotulo(pnlCotacao, QStringLiteral("Label_CotacaoHoje"), QStringLiteral("Hoje"), 6, kTopAtualizado, 70);
    L_ValorCambio = rotulo(pnlCotacao, QStringLiteral("L_ValorCambio"), QString(), 76, kTopOriginal, 100, true);
    L_CotacaoHoje = rotulo(pnlCotacao, QStringLiteral("L_CotacaoHoje"), QString(), 76, kTopAtualizado, 100, true);

    pnlEstrangeira = Make<TPanel>(this, pnlResumo, QStringLiteral("pnlEstrangeira"), {630, 0, 230, kAlturaLonga});
    pnlEstrangeira->SetCaption(QString());
    lbMoedaEstrangeira = rotulo(pnlEstrangeira, QStringLiteral("lbMoedaEstrangeira"), QString(), 6, 2, 200);
    lbMoedaEstrangeira->Font()->SetStyle(TFontStyles() << fsBold);
    rotulo(pnlEstrangeira, QStringLiteral("Label_OriginalE"), QStringLiteral("Original"), 6, kTopOriginal, 90);
    rotulo(pnlEstrangeira, QStringLiteral("Label_AtualizadoE"), QStringLiteral("Atualizado"), 6, kTopAtualizado, 90);
    rotulo(pnlEstrangeira, QStringLiteral("Label_LiquidadoE"), QStringLiteral("Liquidado"), 6, kTopLiquidadoN, 90);
    L_OriginalE = rotulo(pnlEstrangeira, QStringLiteral("L_OriginalE"), QString(), 106, kTopOriginal, 110, true);
    L_AtualizadoE = rotulo(pnlEstrangeira, QStringLiteral("L_AtualizadoE"), QString(), 106, kTopAtualizado, 110, true);
    L_LiquidadoE = rotulo(pnlEstrangeira, QStringLiteral("L_LiquidadoE"), QString(), 106, kTopLiquidadoN, 110, true);
}

// Opens the two queries in a fixed order, because the currencies found by Q_ConfigKaldo are
// parameters of Q_Resumo. Both are closed first so that the new title's key takes effect.
void TF_Titulo_Pagar_Detalhe::AbreResumo() {
    const Variant chave = Campo(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value();
    Q_ConfigKaldo->Close();
    Q_ConfigKaldo->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(chave);
    Q_ConfigKaldo->Open();
    const bool config = !Q_ConfigKaldo->IsEmpty();
    Q_Resumo->Close();
    // Without a configuration row both currencies are bound as empty Variants, and the summary is
    // still opened.
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional1"))
        .SetValue(config ? Campo(Q_ConfigKaldo, "MOEDA_INTERNACIONAL1")->Value() : Variant());
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional2"))
        .SetValue(config ? Campo(Q_ConfigKaldo, "MOEDA_INTERNACIONAL2")->Value() : Variant());
    Q_Resumo->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
    Q_Resumo->Open();
}

// With no open row the captions are blanked, so the amounts of a title shown before do not remain.
void TF_Titulo_Pagar_Detalhe::MostraValoresResumo() {
    const bool linha = Q_Resumo->Active() && !Q_Resumo->IsEmpty();
    auto valor = [&](const char* c) { return linha ? Q_Resumo->FieldByName(QString::fromLatin1(c))->DisplayText() : QString(); };
    L_LiquidadoN->SetCaption(valor("VALOR_LIQUIDADO_N"));
    L_LiquidadoE1->SetCaption(valor("VALOR_LIQUIDADO1_E"));
    L_LiquidadoE2->SetCaption(valor("VALOR_LIQUIDADO2_E"));
}

// The currency captions and the "Liquidado" lines, as the screen is shown.
void TF_Titulo_Pagar_Detalhe::LegendasMoedas() {
    // Has to come first, as everything below reads the row that it loads into Q_ConfigKaldo.
    AbreResumo();
    auto texto = [this](const char* c) { return Campo(Q_ConfigKaldo, c)->AsString(); };
    auto entre = [](const QString& cifra) { return QStringLiteral(" (") + cifra + QStringLiteral(") "); };
    bool e1 = false, e2 = false;
    if (!Q_ConfigKaldo->IsEmpty()) {
        // The symbol is appended to the present caption, here and on the foreign lines. A second
        // call without RestauraLegendasMoedas in between would show the symbol twice.
        lbMoedaNacional->SetCaption(lbMoedaNacional->Caption() + entre(texto("CIFRA_NACIONAL")));
        // Cleared first, so that only the last branch below leaves a suffix for ColunasMoeda.
        sufixoMoedaEstrangeira_.clear();
        const QString estrangeira1 = texto("CIFRA_ESTRANGEIRA1");
        const double conta = Campo(Q_ConfigKaldo, "CONTA_MOEDA_INTERNACIONAL")->AsFloat();
        const QString i1 = texto("CIFRA_INTERNACIONAL1"), i2 = texto("CIFRA_INTERNACIONAL2");
        // A filled MOEDA_INTERNACIONAL1 rules out the first two branches, whatever
        // CONTA_MOEDA_INTERNACIONAL holds.
        const bool pagouEstrangeira = !Campo(Q_ConfigKaldo, "MOEDA_INTERNACIONAL1")->IsNull();
        if (estrangeira1.isEmpty() && conta == 0 && !pagouEstrangeira) {
        } else if (conta != 1 && !pagouEstrangeira) {
            // No international currency is present and the account flag is not 1: a single foreign
            // line appears, with the symbol from CIFRA_ESTRANGEIRA1.
            e1 = true;
            LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + entre(estrangeira1));
        } else {
            // Taken when the flag is 1 or an international currency is present. Each line then
            // depends on its own currency: with flag 1 and both currencies null, the suffix is set
            // but neither line shows.
            sufixoMoedaEstrangeira_ = entre(i1);
            e1 = !Campo(Q_ConfigKaldo, "MOEDA_INTERNACIONAL1")->IsNull();
            e2 = !Campo(Q_ConfigKaldo, "MOEDA_INTERNACIONAL2")->IsNull();
            if (e1) LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + entre(i1));
            if (e2) LbEstrangeira2->SetCaption(LbEstrangeira2->Caption() + entre(i2));
        }
    }
    LbEstrangeira1->SetVisible(e1);
    L_LiquidadoE1->SetVisible(e1);
    LbEstrangeira2->SetVisible(e2);
    L_LiquidadoE2->SetVisible(e2);
    // One foreign line is enough for the long layout; with only the first showing, the row at 81
    // stays blank.
    const int top = e1 || e2 ? kTopEmAbertoLongo : kTopEmAbertoCurto;
    lbEmAberto->SetTop(top);
    L_EmAberto->SetTop(top);
    pnlResumo->SetHeight(e1 || e2 ? kAlturaLonga : kAlturaCurta);
    // Runs last because the foreign caption uses the suffix chosen above.
    ColunasMoeda(false);
}

// The quotation and foreign columns beside the national one for a title in
// another currency; the national column alone, widened, otherwise.
void TF_Titulo_Pagar_Detalhe::ColunasMoeda(bool aba) {
    TDataSet* t = Titulo();
    if (!t->Active()) return;
    const QString nacional = VarToStr(BuscaConfiguracao(QStringLiteral("moeda_nacional")));
    // Compared as text. A null CODIGO_INDICE reads as an empty string, so it counts as foreign
    // unless the configured national currency is empty too.
    const bool estrangeira = Campo(t, "CODIGO_INDICE")->AsString() != nacional;
    pnlCotacao->SetVisible(estrangeira);
    pnlEstrangeira->SetVisible(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(CifraIndice(Campo(t, "CODIGO_INDICE")->Value()) + sufixoMoedaEstrangeira_);
    // At 110 the amounts end at 410, clear of the quotation panel at 430. With the panels hidden,
    // 400 lets them run to 700 over the free space.
    const int largura = estrangeira ? 110 : 400;
    for (TLabel* l : {L_Original, L_Atualizado, L_LiquidadoN, L_LiquidadoE1, L_LiquidadoE2, L_EmAberto}) l->SetWidth(largura);
    // A title with nothing open has no quotation of today.
    bool semCotacao = false;
    // Applies only when the caller passes aba as true; LegendasMoedas passes false and so keeps
    // the stored quotation.
    if (aba && Campo(t, "VALOR_ABERTO")->AsFloat() == 0) {
        semCotacao = true;
        // The field is zeroed only if the title is already in edit or insert; in browse state just
        // the caption shows zero, and no edit is started for it.
        if (t->State() == dsEdit || t->State() == dsInsert) Campo(t, "COTACAO_HOJE")->SetAsFloat(0);
    }
    L_ValorCambio->SetCaption(Campo(t, "VALOR_CAMBIO")->DisplayText());
    // The zero is formatted directly, as the field may still hold an older quotation when the
    // title is not being edited.
    L_CotacaoHoje->SetCaption(semCotacao ? FormatFloat(QStringLiteral(",0.0000"), 0) : Campo(t, "COTACAO_HOJE")->DisplayText());
    L_OriginalE->SetCaption(Campo(t, "VALOR_TOTAL")->DisplayText());
    L_AtualizadoE->SetCaption(Campo(t, "VALOR_ATUALIZADO_DOLAR")->DisplayText());
    L_LiquidadoE->SetCaption(Campo(t, "VALOR_LIQUIDO_DOLAR")->DisplayText());
}

// Puts back the plain captions that LegendasMoedas appends to, and clears the suffix, so that the
// next title's symbols start from a fresh text. A change to the wording in CriaResumo must be made
// here as well.
void TF_Titulo_Pagar_Detalhe::RestauraLegendasMoedas() {
    LbNacional->SetCaption(QStringLiteral("Liquidado"));
    LbEstrangeira1->SetCaption(QStringLiteral("Liquidado"));
    LbEstrangeira2->SetCaption(QStringLiteral("Liquidado"));
    lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional"));
    lbMoedaEstrangeira->SetCaption(QString());
    sufixoMoedaEstrangeira_.clear();
}

} // namespace kaldo
