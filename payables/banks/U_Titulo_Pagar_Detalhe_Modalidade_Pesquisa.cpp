// The searches of the payment-modality screen: the paying bank, the supplier
// bank of every page, the barcode types of the supplier's bank and the HSBC
// INSS payment codes, each through the global search dialog, and the F3 key
// of their edits.
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

namespace {

// The selected column order matters: the name comes first and the code second, so callers pass 2
// to PreparaPesquisa to get the code back.
constexpr const char* kPesquisaBanco = R"(SELECT /*PRG #6018 */ NOME "Nome", CODIGO_BANCO "Código"
  FROM KALDO_FIN.BANCO
 WHERE NOME LIKE :WordSearch ESCAPE '')";

// Lists just the banks where REMESSA_PAGAMENTO_ELETRONICO is filled. SpeedButton6Click uses it for
// the paying bank, while a supplier's bank may be any row of the table.
constexpr const char* kPesquisaBancoRemessa = R"(SELECT /*PRG #6018 */ NOME "Nome", CODIGO_BANCO "Código"
  FROM KALDO_FIN.BANCO
 WHERE NOME LIKE :WordSearch ESCAPE '' AND REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL)";

// The supplier's bank is bound, never written into the text.
constexpr const char* kPesquisaTipoCodBar = R"(SELECT /*PRG #6018 */ DESCRICAO "Descrição", ID_TIPO_CODBAR "Código"
  FROM KALDO_FIN.TIPO_CODBAR
 WHERE CODIGO_BANCO = :codigo_banco
   AND DESCRICAO LIKE :WordSearch ESCAPE '')";

// Here the code is the first column, so the caller passes 1 as the result column. SUBSTR shortens
// only what is shown; the filter still looks at the whole DESCRICAO.
constexpr const char* kPesquisaINSS = R"(SELECT /*PRG #6018 */ CODIGO "Código", SUBSTR(DESCRICAO, 1, 250) "Descrição"
  FROM KALDO_RH.PARAMETRO_PAGAMENTO_INSS
 WHERE DESCRICAO LIKE :WordSearch ESCAPE '')";

// One dialog serves these searches, created on first use and kept in F_PesquisaGlobal. Each call
// replaces the query text and the result column, so nothing of the previous search may be relied
// on. The returned query belongs to the dialog: callers use it to bind further parameters between
// this call and Open, and must not free it.
TQuery* PreparaPesquisa(const char* texto, int resultado) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().Clear();
    q->SQL().SetText(QString::fromUtf8(texto));
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = true;
    return q;
}

// SetFocus raises an exception on a hidden or disabled control, so a control that cannot take the
// focus, or a null one, is passed over.
void Foca(TWinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// When F3 on an edit presses its button.
enum class CondicaoF3 { Sempre, EditHabilitado, BotaoHabilitado, BotaoVisivel, Nunca };

// Runs at each key press and not when the handler is wired, so an edit or button that the screen
// enables, disables or hides later is judged by its state at that moment.
bool PodeF3(CondicaoF3 c, const TWinControl* edit, const TSpeedButton* botao) {
    switch (c) {
    case CondicaoF3::Sempre: return true;
    case CondicaoF3::EditHabilitado: return edit->Enabled();
    case CondicaoF3::BotaoHabilitado: return botao->Enabled();
    case CondicaoF3::BotaoVisivel: return botao->Visible();
    case CondicaoF3::Nunca: return false;
    }
    // Reached only by a value outside the enum, which counts as Nunca.
    return false;
}

// Controls are held by component name because the table is a compile-time constant; LigaPesquisas
// turns the names into pointers for each form.
struct MembroBanco {
    const char* edit;
    const char* botao;
    CondicaoF3 f3;
};
// Every supplier-bank edit with its search button: credit pages first, then
// the settlement pages.
constexpr MembroBanco kMembrosBanco[] = {
    {"DBEdit19", "SpeedButton2", CondicaoF3::Sempre},
    {"DBEdit26", "SpeedButton3", CondicaoF3::Sempre},
    {"DBEdit6", "SpeedButton8", CondicaoF3::Sempre},
    {"dbeCodBancoForn", "psqBancoBB1", CondicaoF3::Sempre},
    {"dbeCodBancoFornReal", "psqBancoReal1", CondicaoF3::BotaoHabilitado},
    {"dbeCodBancoFornUnb", "psqBancoUnb1", CondicaoF3::Sempre},
    {"dbeCodBancoFornCtb", "psqBancoCtb1", CondicaoF3::Sempre},
    {"dbeCodBancoFornItau", "psqBancoItau1", CondicaoF3::Sempre},
    {"dbeCodBancoFornSantander", "psqBancoSantander1", CondicaoF3::Sempre},
    {"dbeCodBancoFornBradesco", "psqBancoBradesco", CondicaoF3::Sempre},
    {"DBEdit156", "SpeedButton29", CondicaoF3::Sempre},
    {"edtSofisaBancoFornecedor", "psqSofisaBanco", CondicaoF3::Sempre},
    {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", CondicaoF3::Sempre},
    {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", CondicaoF3::Sempre},
    {"edBanco", "B_Banco_Pagfor", CondicaoF3::Sempre},
    {"DBEdit13", "SpeedButton10", CondicaoF3::Sempre},
    {"dbtCodBancoFornBB", "psqBancoBB", CondicaoF3::EditHabilitado},
    {"dbtCodBancoFornReal", "psqBancoReal", CondicaoF3::EditHabilitado},
    {"dbtCodBancoFornUnb", "psqBancoUnb", CondicaoF3::EditHabilitado},
    {"dbtCodBancoFornCtb", "psqBancoCtb", CondicaoF3::EditHabilitado},
    {"dbtCodBancoFornItau", "psqBancoItau", CondicaoF3::EditHabilitado},
    {"dbtCodBancoFornSantander", "psqBancoSantander", CondicaoF3::EditHabilitado},
    {"dbtCodBancoFornBradesco", "psqBancoBradesco1", CondicaoF3::EditHabilitado},
    {"DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", CondicaoF3::Sempre},
    {"edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", CondicaoF3::Sempre},
    {"edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", CondicaoF3::Sempre},
    {"edtSafraBancoFornecedorTT", "btnSafraBancoTT", CondicaoF3::Sempre},
    {"DBEdit115", "SpeedButton4", CondicaoF3::Sempre},
};

struct MembroTipo {
    const char* edit;
    const char* botao;
    CondicaoF3 f3;
};
// The type edit and its button on each barcode page. The Sicoob pair is marked Nunca: its button
// still gets the search on click, but F3 is not wired to it.
constexpr MembroTipo kMembrosTipo[] = {
    {"dbtTipoCodBarBB", "psqTipoCodBarBB", CondicaoF3::EditHabilitado},
    {"dbtTipoCodBar", "psqTipoCodBar", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarHSBC", "psqTipoCodBarHSBC", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarReal", "psqTipoCodBarReal", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarUnb", "psqTipoCodBarUnb", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarCtb", "psqTipoCodBarCtb", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarItau", "psqTipoCodBarItau", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarSantander", "psqTipoCodBarSantander", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarBradesco", "psqTipoCodBarbradesco", CondicaoF3::BotaoHabilitado},
    {"edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", CondicaoF3::BotaoVisivel},
    {"edtSafraTipoCodBarraTT", "btnSafraTipoCodigoBarra", CondicaoF3::BotaoVisivel},
    {"edtSofisaTipoCodBarraTT", "btnSofisaTipoCodigoBarra", CondicaoF3::BotaoVisivel},
    {"DBEdTipoCodBarSicoob", "SpBTipoCodigoBarraSicoob", CondicaoF3::Nunca},
};

// Assigning OnKeyDown replaces a handler the edit already had, whereas Nunca returns first and
// leaves that handler alone. The lambda keeps raw pointers to both controls, so the button must
// live as long as the edit can receive keys.
void LigaF3(TDBEdit* edit, TSpeedButton* botao, CondicaoF3 c) {
    if (c == CondicaoF3::Nunca) return;
    edit->OnKeyDown = [edit, botao, c](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && PodeF3(c, edit, botao)) botao->Click();
    };
}

} // namespace

// Wires the searches by looking up each table entry among the form's components, so the controls
// must exist before this runs. A name that is not found, or that belongs to another class, gives a
// null cast and the pair is skipped without a message: renaming a control means changing its table
// entry too.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaPesquisas() {
    const auto achar = [this](const char* n) { return FindComponent(QString::fromLatin1(n)); };
    for (const MembroBanco& m : kMembrosBanco) {
        auto* e = dynamic_cast<TDBEdit*>(achar(m.edit));
        auto* b = dynamic_cast<TSpeedButton*>(achar(m.botao));
        if (!e || !b) continue;
        // The edit is captured by value, so each button remembers its own edit and one search
        // method can serve them all.
        b->OnClick = [this, e](TObject*) { PesquisaBancoFornecedor(e); };
        LigaF3(e, b, m.f3);
    }
    for (const MembroTipo& m : kMembrosTipo) {
        auto* e = dynamic_cast<TDBEdit*>(achar(m.edit));
        auto* b = dynamic_cast<TSpeedButton*>(achar(m.botao));
        if (!e || !b) continue;
        b->OnClick = [this, e](TObject*) { PesquisaTipoCodBar(e); };
        LigaF3(e, b, m.f3);
    }
    // The paying bank and the INSS code have queries and exit steps of their own, so they are
    // wired by member and not through the tables.
    SpeedButton6->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click);
    LigaF3(DBEdit2, SpeedButton6, CondicaoF3::Sempre);
    SpeedButton9->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton9Click);
    DBEdit11->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { DBEdit11KeyDown(Sender, Key, Shift); };
}

// Every page writes the same field, CODIGO_BANCO_FORNECEDOR; the edit passed in only decides where
// the focus goes and which exit handler follows. A null result leaves the row as it was.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoFornecedor(TDBEdit* edit) {
    Foca(edit);
    PreparaPesquisa(kPesquisaBanco, 2);
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->SetAsFloat(v.toDouble());
    // The DOC edit has no exit of its own: the credit page's one names the bank.
    if (edit->Name() == QLatin1String("DBEdit26")) {
        if (!DBEdit19->Text().trimmed().isEmpty() && DBEdit19->OnExit) DBEdit19->OnExit(DBEdit19);
        return;
    }
    // The code was written to the field and not typed, so the exit handler is called by hand to do
    // what leaving the edit would do.
    if (edit->OnExit) edit->OnExit(edit);
}

// Needs the supplier's bank in the row first, because the list of types is filtered by it.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoCodBar(TDBEdit* tipo) {
    TField* banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // Without a supplier bank there are no types to list: back to the bank,
    // silently, on every page.
    if (banco->IsNull()) {
        // Finds the page that owns this type edit and sends the focus to the bank edit of the same
        // page.
        for (const PaginaBoleto& p : paginasBoleto_)
            if (p.tipo == tipo) Foca(p.banco);
        // Abort raises the silent exception, so the click ends here and the search below never
        // runs without a bank.
        Abort();
    }
    Foca(tipo);
    TQuery* q = PreparaPesquisa(kPesquisaTipoCodBar, 2);
    // Bound after PreparaPesquisa, since that call sets the text in which this parameter appears.
    q->ParamByName(QStringLiteral("codigo_banco")).SetAsFloat(banco->AsFloat());
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsFloat(v.toDouble());
    // Called directly and not through the edit's OnExit, so it runs whatever handler the edit
    // carries.
    TipoCodBarExit(tipo);
}

// Same path as the supplier's bank, but over the narrower bank list and into
// CODIGO_BANCO_MODALIDADE.
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(TObject*) {
    Foca(DBEdit2);
    PreparaPesquisa(kPesquisaBancoRemessa, 2);
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsFloat(v.toDouble());
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton9Click(TObject*) {
    Foca(DBEdit11);
    PreparaPesquisa(kPesquisaINSS, 1);
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    // The value is stored as it came, unlike the bank and type codes, which pass through a double;
    // such a conversion would drop leading zeros, turning 0123 into 123.
    MainTable->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"))->SetValue(v);
    DBEdit11Exit(DBEdit11);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton9->Click();
}

} // namespace kaldo
