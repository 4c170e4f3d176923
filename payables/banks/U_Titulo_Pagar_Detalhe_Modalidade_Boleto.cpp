// The barcode types of the payment-modality screen: a boleto code cut into
// the payment's columns by the supplier bank's field configurations, the
// field list under the code, the supplier-bank exits that pick the bank's
// default type, the paying bank, the supplier registry update and the payee
// field defaults of the older Bradesco and HSBC pages.
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/U_KALDO_Consultas.h"
#include "payables/banks/U_Banco.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"

#include <memory>
#include <set>

namespace kaldo {

using namespace vcl;

namespace {

TField* Campo(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }

// A null dataset counts as not being edited, so the exit handlers can test this first and leave
// the row alone when the user only tabs through in browse state.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Decides how a column is turned into text. CortaCodigo and MontaGridCamposBoleto format these
// types with "0.##" and take the others through AsString, which keeps the leading zeros of a text
// column.
bool Flutuante(const TField* f) {
    const TFieldType t = f->DataType();
    return t == ftFloat || t == ftBCD || t == ftFMTBcd || t == ftCurrency;
}

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// Returns the query prepared but closed: the caller fills the parameters and then opens it. The
// unique_ptr releases it on each way out, including an Abort or a database error halfway through.
std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// Controls of one page's barcode cut, by name: paying bank, CNAB 240 page,
// boleto edit, layout group, type edit, type label, supplier bank, bank-name
// label and code label.
struct NomesPagina {
    int banco;
    // Read for bank 237 alone, which has two rows; PaginaAtualBoleto ignores it for the other
    // banks.
    bool cnab240;
    const char* boleto;
    const char* layout;
    const char* tipo;
    const char* descricao;
    const char* bancoForn;
    const char* nomeBanco;
    const char* rotulo;
};
// Row i describes the same page as paginasBoleto_[i]. LigaCamposBoleto pushes one entry per row in
// this order, and PaginaAtualBoleto and BancoFornecedorLiquidacaoExit go from one to the other by
// index. A row may be added or moved, but none may be skipped while binding.
constexpr NomesPagina kPaginas[] = {
    {1, false, "edtCodBarBB", "rgTipoLayoutBB", "dbtTipoCodBarBB", "lblTipoCodBarBB", "dbtCodBancoFornBB", "lblBancoForn",
     "lblCodBarBB"},
    {33, false, "edtCodBarSantander", "rgTipoLayoutSantander", "dbtTipoCodBarSantander", "lblTipoCodBarSantander",
     "dbtCodBancoFornSantander", "lblBancoFornSantander", "lblCodBarSantander"},
    {41, false, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul",
     "edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "lblBanrisulCodBarras"},
    {237, true, "edtCodBarBradesco", "rgTipoLayoutBradesco", "dbtTipoCodBarBradesco", "lblTipoCodBarBradesco",
     "dbtCodBancoFornBradesco", "lblBancoFornBradesco", "Label230"},
    {237, false, "ed_Codigo_Barra", "rg_Linha_Barra", "dbtTipoCodBar", "lblTipoCodBar", "edBanco", "lbbanco", "lb_Linha_Barra"},
    {341, false, "edtCodBarItau", "rgTipoLayoutItau", "dbtTipoCodBarItau", "lblTipoCodBarItau", "dbtCodBancoFornItau",
     "lblBancoFornItau", "lblCodBarItau"},
    {356, false, "edtCodBarReal", "rgTipoLayoutReal", "dbtTipoCodBarReal", "lblTipoCodBarReal", "dbtCodBancoFornReal",
     "lblBancoFornReal", "lblCodBarReal"},
    {399, false, "edtCodBarHSBC", "rgTipoLayoutHSBC", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC", "DBEdit13", "Label21", "Label20"},
    {409, false, "edtCodBarUnb", "rgTipoLayoutUnb", "dbtTipoCodBarUnb", "lblTipoCodBarUnb", "dbtCodBancoFornUnb", "lblBancoFornUnb",
     "lblCodBarUnb"},
    {422, false, "edtSafraCodBarraTT", "rgpSafraTipoLayout", "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra",
     "edtSafraBancoFornecedorTT", "LblBancoFornSafra", "lblSafraCodBarras"},
    {637, false, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa",
     "edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "lblSofisaCodBarras"},
    {745, false, "edtCodBarCtb", "rgTipoLayoutCtb", "dbtTipoCodBarCtb", "lblTipoCodBarCtb", "dbtCodBancoFornCtb", "lblBancoFornCtb",
     "lblCodBarCtb"},
    {756, false, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob",
     "DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "Label296"},
};

// The settlement pages whose look-up errors reach the user.
bool ErrosVisiveis(int banco) { return banco == 41 || banco == 422 || banco == 637 || banco == 756; }

// POSICAO counts from 1. The window function puts the last position used by the whole
// configuration on each row, so reading the first row is enough: fields at 20 with size 5 and at
// 34 with size 11 give 24 and 44, and each row carries 44.
constexpr const char* kConfiguracao = R"(SELECT /*PRG #6018 */ V.NOME_CAMPO, V.POSICAO, V.TAMANHO, V.ORDEM,
       MAX(V.POSICAO + V.TAMANHO - 1) OVER () POSICAO_MAXIMA
  FROM KALDO_FIN.V_CONFIG_BOLETO V
 WHERE V.ID_TIPO_CODBAR = :id_tipo_codbar
   AND V.TIPO = :tipo
 ORDER BY V.ORDEM)";

// Each (description, column) pair once, in the order of its first row.
constexpr const char* kCamposGrade = R"(SELECT /*PRG #6018 */ V.DESCRICAO, V.NOME_CAMPO
  FROM KALDO_FIN.V_CONFIG_BOLETO V
 WHERE COALESCE(V.ID_TIPO_CODBAR, 0) = :id_tipo_codbar
   AND V.TIPO = :tipo
 GROUP BY V.DESCRICAO, V.NOME_CAMPO
 ORDER BY MIN(V.ORDEM), V.NOME_CAMPO)";

// The supplier's bank: the stored payment's, else the supplier's, else the
// bank of the supplier's first active account.
constexpr const char* kBancoPadraoFornecedor = R"(SELECT /*PRG #6018 */ COALESCE(
         (SELECT M.CODIGO_BANCO_FORNECEDOR
            FROM KALDO_FIN.TITULO_PAGAR_MODALIDADE M
           WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),
         F.CODIGO_BANCO,
         (SELECT C.CODIGO_BANCO
            FROM KALDO_FIN.CONTA_CORRENTE_ENTIDADE C
           WHERE C.ID_ENTIDADE = F.ID_ENTIDADE
             AND C.ATIVA = 1
           ORDER BY C.CODIGO_BANCO
           LIMIT 1)) CODIGO_BANCO
  FROM KALDO_FIN.TITULO_PAGAR T
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo)";

// DBEdit2Exit reads these columns by index, 0 for the name and 1 for the layout, so their order
// matters. A bank that exists but has no electronic remittance gives no row and is treated there
// like an unknown bank.
constexpr const char* kBancoRemessa = R"(SELECT /*PRG #6018 */ B.NOME, B.LEIAUTE_PAGFOR
  FROM KALDO_FIN.BANCO B
 WHERE B.CODIGO_BANCO = :codigo_banco
   AND B.REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL)";

// The supplier bank's name; empty when there is no such bank.
QString NomeBanco(const Variant& codigo) {
    return VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), codigo));
}

} // namespace

// Finds the controls by name and attaches the handlers, so it needs the form's controls to exist
// already. It has to run once per form: a second run would append the pages again and break the
// match between paginasBoleto_ and kPaginas. The type and supplier-bank edits of each kPaginas row
// must be found, as their events are set without a null test.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaCamposBoleto() {
    const auto achar = [this](const char* n) { return FindComponent(QString::fromLatin1(n)); };
    for (const NomesPagina& n : kPaginas) {
        PaginaBoleto p;
        // dynamic_cast gives null both for a missing name and for a control of another class, so a
        // changed control type in the form shows up here as a missing control.
        p.boleto = dynamic_cast<TEdit*>(achar(n.boleto));
        p.layout = dynamic_cast<TRadioGroup*>(achar(n.layout));
        p.tipo = dynamic_cast<TDBEdit*>(achar(n.tipo));
        p.descricaoTipo = dynamic_cast<TLabel*>(achar(n.descricao));
        p.banco = dynamic_cast<TDBEdit*>(achar(n.bancoForn));
        p.nomeBanco = dynamic_cast<TLabel*>(achar(n.nomeBanco));
        p.rotuloCodigo = dynamic_cast<TLabel*>(achar(n.rotulo));
        // A settlement page names the boleto's bank in its own label, not the credit bank's name.
        if (auto* credito = dynamic_cast<TDBText*>(FindComponent(QStringLiteral("txt_") + QString::fromLatin1(n.bancoForn)))) {
            // The label takes over the parent as well as the bounds, because Left and Top count
            // from the parent and would land elsewhere under another one.
            credito->SetVisible(false);
            p.nomeBanco->SetParent(credito->Parent());
            p.nomeBanco->SetBounds(credito->Left(), credito->Top(), credito->Width(), credito->Height());
        }
        // One handler serves the pages; it finds its page by comparing Sender with the stored
        // edits.
        p.tipo->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit);
        p.banco->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorLiquidacaoExit);
        // The pointers are copied into locals so that the lambdas can hold them by value.
        // Capturing p by reference would leave them pointing at a variable that ends with this
        // turn of the loop.
        TRadioGroup* layout = p.layout;
        TLabel* rotulo = p.rotuloCodigo;
        if (layout == rg_Linha_Barra) {
            // Without a supplier bank only the list; with one, the bank's exit rebuilds it.
            layout->OnClick = [this, layout, rotulo](TObject*) {
                rotulo->SetCaption(layout->Items()->Strings(layout->ItemIndex()));
                if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->IsNull()) MontaGridCamposBoleto();
                else edBancoExit(edBanco);
            };
        } else {
            // Switching the layout rebuilds the list with the other TIPO but does not cut the code
            // again, so the row keeps its values.
            layout->OnClick = [this, layout, rotulo](TObject*) {
                rotulo->SetCaption(layout->Items()->Strings(layout->ItemIndex()));
                MontaGridCamposBoleto();
            };
        }
        // Pushed even when some of the optional controls were not found, which keeps the indexes
        // in step with kPaginas.
        paginasBoleto_.push_back(p);
    }
    // The layout groups of the bills and taxes with barcode switch the entry.
    for (const char* n : {"RdGTipoLayoutTributosSicoob", "rgTipoLayoutBradescoCtaTriComCodigoBarra",
                          "rgTipoLayoutSantanderCtaTriComCodigoBarra", "RdGTipoLayoutTributosBanrisul",
                          "RdGTipoLayoutTributosSofisa"}) {
        if (auto* g = dynamic_cast<TRadioGroup*>(achar(n)))
            g->OnClick = [this, g](TObject*) {
                // Item 1 selects "L"; each other index, including -1 for no choice, falls to "B".
                HabilitaCodigoBarraOuLinha(g->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B"));
            };
    }
    // These credit pages accept an unknown bank: BancoCreditoExit writes an empty name and lets
    // the user go on.
    for (const char* n : {"dbeCodBancoForn", "dbeCodBancoFornReal", "dbeCodBancoFornUnb", "dbeCodBancoFornCtb", "dbeCodBancoFornItau",
                          "dbeCodBancoFornSantander", "dbeCodBancoFornBradesco"})
        if (auto* e = dynamic_cast<TDBEdit*>(achar(n))) e->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoExit);
    // These four stop at an unknown bank instead, through the Abort in BancoCreditoEstritoExit.
    for (const char* n : {"DBEdit156", "edtSofisaBancoFornecedor", "edtBanrisulBancoFornecedor", "edtSafraBancoFornecedor"})
        if (auto* e = dynamic_cast<TDBEdit*>(achar(n)))
            e->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoEstritoExit);
    SpeedButton7->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton7Click);
    // Each settlement page registers a missing bank beside its supplier bank.
    const std::pair<const char*, const char*> cadastros[] = {
        {"edBanco", "SpeedButton5"},
        {"DBEdit13", "SpeedButton11"},
        {"dbtCodBancoFornBB", "cadBanco"},
        {"dbtCodBancoFornReal", "SpeedButton15"},
        {"dbtCodBancoFornUnb", "SpeedButton17"},
        {"dbtCodBancoFornCtb", "SpeedButton19"},
        {"dbtCodBancoFornItau", "SpeedButton21"},
        {"dbtCodBancoFornSantander", "SpeedButton14"},
        {"dbtCodBancoFornBradesco", "SpeedButton25"},
        {"DBEdtCodBancoFornSicoob", "SpeedButton31"},
        {"edtSofisaBancoFornecedorTT", "SpeedButton36"},
        {"edtBanrisulBancoFornecedorTT", "SpeedButton35"},
        {"edtSafraBancoFornecedorTT", "btnCadastraBancoSafra"},
    };
    // Runs after the page loop because it searches paginasBoleto_ and measures the name labels
    // where that loop has left them.
    for (const auto& [edit, botao] : cadastros) {
        for (const PaginaBoleto& p : paginasBoleto_) {
            if (!p.banco || p.banco->Name() != QLatin1String(edit)) continue;
            // The button starts 27 pixels after the right edge of the edit. An edit at left 100
            // with width 50 puts it at 177, and with its width of 23 it ends at 200.
            auto* b = Make<TSpeedButton>(this, p.banco->Parent(), QString::fromLatin1(botao),
                                         {p.banco->Left() + p.banco->Width() + 27, p.banco->Top(), 23, 21});
            b->SetCaption(QStringLiteral("+"));
            b->SetHint(QStringLiteral("Cadastrar Bancos"));
            b->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton7Click);
            // A label that would lie under the button moves to 6 pixels after it and narrows by
            // the same shift, so its right edge stays put. With the button ending at 200, a label
            // at 180 with width 200 goes to 206 with width 174, and still ends at 380. A label in
            // another parent is left alone, since its coordinates are not comparable.
            if (p.nomeBanco && p.nomeBanco->Parent() == p.banco->Parent() && p.nomeBanco->Left() < b->Left() + b->Width())
                p.nomeBanco->SetBounds(b->Left() + b->Width() + 6, p.nomeBanco->Top(),
                                       p.nomeBanco->Width() - (b->Left() + b->Width() + 6 - p.nomeBanco->Left()),
                                       p.nomeBanco->Height());
        }
    }
    DBEdit19->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit19Exit);
    DBEdit115->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit115Exit);
    DBEdit6->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit6Exit);
    DBEdit2->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit);
    B_AtualizaCadForn->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick);
    // The payee edits of these pages keep the names their handlers are known by.
    const std::pair<const char*, const char*> favorecidos[] = {{"edtFavorecidoPagfor", "DBEdit32"},
                                                               {"edtFavorecidoSofisa", "edtSofisaFavorecido"},
                                                               {"edtFavorecidoBanrisul", "edtBanrisulFavorecido"},
                                                               {"edtFavorecidoSafra", "edtSafraFavorecido"},
                                                               {"edtFavorecidoHSBC", "DBEdit4"},
                                                               {"edtCnpjFavorecidoHSBC", "DBEdit5"}};
    // The renaming has to come before the look-ups below, which search for the new names. Swapping
    // the two steps would leave these edits without their exit handlers.
    for (const auto& [antigo, nome] : favorecidos)
        if (auto* e = dynamic_cast<TDBEdit*>(achar(antigo))) e->SetName(QString::fromLatin1(nome));
    for (const char* n : {"DBEdit32", "edtSofisaFavorecido", "edtBanrisulFavorecido", "edtSafraFavorecido"})
        if (auto* e = dynamic_cast<TDBEdit*>(achar(n))) e->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit32Exit);
    if (auto* e = dynamic_cast<TDBEdit*>(achar("DBEdit4"))) e->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit4Exit);
    if (auto* e = dynamic_cast<TDBEdit*>(achar("DBEdit5"))) e->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit);
    AdrockRadioGroup2->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit);
    AdrockRadioGroup3->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit);
    AdrockDBDateTimeEdit4->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit);
    if (auto* g = dynamic_cast<TWinControl*>(achar("AdrockDBRadioGroup6")))
        g->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBRadioGroup6Exit);
    DBEdit11->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit);
    LigaPesquisas();
}

// Picks the page by the payment's bank. For 237 the layout text decides too: "CNAB 240" gives
// index 3 of kPaginas and any other layout index 4. DBEdit2Exit stores that text, so it must be up
// to date before the page is asked for. With no match the result holds null controls, and callers
// test the one they need before going on.
TF_Titulo_Pagar_Detalhe_Modalidade::PaginaBoleto TF_Titulo_Pagar_Detalhe_Modalidade::PaginaAtualBoleto() const {
    const int banco = BancoModalidade();
    const bool cnab = leiaute_pagfor == QLatin1String("CNAB 240");
    for (size_t i = 0; i < paginasBoleto_.size(); ++i)
        if (kPaginas[i].banco == banco && (banco != 237 || kPaginas[i].cnab240 == cnab)) return paginasBoleto_[i];
    return {};
}

// Entry point for a typed or scanned code: cuts it into the columns of MainTable and then rebuilds
// the list. An error is passed on to the caller once the list has been refreshed.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    const PaginaBoleto p = PaginaAtualBoleto();
    if (!p.boleto) return;
    const QString codigo = p.boleto->Text();
    // An empty edit or a lone "!" counts as no code, and neither the row nor the list is touched.
    if (codigo.isEmpty() || codigo == QLatin1String("!")) return;
    // Whatever happens from here on, the list shows what the row now holds.
    try {
        CortaCodigo(p, codigo);
    } catch (...) {
        MontaGridCamposBoleto();
        throw;
    }
    MontaGridCamposBoleto();
}

// Works in three steps whose order matters: check the length, empty the configured columns, then
// fill them piece by piece in ORDEM order. MainTable must already be in edit or insert state,
// since its fields are written directly.
void TF_Titulo_Pagar_Detalhe_Modalidade::CortaCodigo(const PaginaBoleto& p, const QString& codigo) {
    auto q = Consulta(QString::fromUtf8(kConfiguracao));
    q->ParamByName(QStringLiteral("id_tipo_codbar")).SetValue(Campo(MainTable, "ID_TIPO_CODBAR")->Value());
    // The index of the chosen layout item is itself the TIPO key, so reordering the items of a
    // layout group would select the other field configuration.
    q->ParamByName(QStringLiteral("tipo")).SetAsInteger(p.layout->ItemIndex());
    q->Open();
    // A type with no configuration for this layout leaves the row as it was.
    if (q->IsEmpty()) return;
    const int maxima = q->FieldByName(QStringLiteral("POSICAO_MAXIMA"))->AsInteger();
    // Tested before anything is cleared, so a code that is too short costs the row nothing. If the
    // last field ends at 44, a code of 43 characters is refused and one of 47 is accepted, its
    // surplus simply not being read.
    if (codigo.size() < maxima) {
        MessageDlg(QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                                  "banco!\rExistem campos parametrizados que vão até a posição ") +
                       QString::number(maxima) + QStringLiteral(" e o código de barras informado possui apenas ") +
                       QString::number(codigo.size()) + QStringLiteral(" posições."),
                   mtError, TMsgDlgButtons() << mbOK);
        // Abort raises a silent exception: the user has already seen the message, and the caller's
        // catch still rebuilds the list.
        Abort();
    }
    // A full pass of its own, because several configuration rows may name the same column. The
    // next loop takes a null column to mean that its first piece is due; without this pass the new
    // pieces would be appended to the values of the previous code.
    for (q->First(); !q->Eof(); q->Next()) MainTable->FieldByName(q->FieldByName(QStringLiteral("NOME_CAMPO"))->AsString())->Clear();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString nome = q->FieldByName(QStringLiteral("NOME_CAMPO"))->AsString();
        TField* col = MainTable->FieldByName(nome);
        const int posicao = q->FieldByName(QStringLiteral("POSICAO"))->AsInteger();
        const int tamanho = q->FieldByName(QStringLiteral("TAMANHO"))->AsInteger();
        // Turns the 1-based position into a 0-based index: POSICAO 20 with TAMANHO 5 reads mid(19,
        // 5), characters 20 to 24. The limits matter because QString::mid takes a length of -1 as
        // the rest of the string; a negative size gives an empty piece instead.
        const QString pedaco = codigo.mid(std::max(posicao - 1, 0), std::max(tamanho, 0));
        if (col->IsNull()) {
            // The code carries the amount in cents with leading zeros, so "0000012345" is stored
            // as 123.45.
            if (nome.compare(QLatin1String("VALOR_DOCUMENTO"), Qt::CaseInsensitive) == 0)
                col->SetAsString(FloatToStr(StrToFloat(pedaco) / 100));
            else
                col->SetAsString(pedaco);
        } else if (Flutuante(col)) {
            // A later piece of a numeric column is joined as digits, not added: a column holding
            // 12 followed by the piece "34" becomes 1234. The format "0.##" writes no decimals for
            // a whole number, which keeps a separator from getting between the two pieces.
            col->SetAsString(FormatFloat(QStringLiteral("0.##"), col->AsFloat()) + pedaco);
        } else {
            // Text pieces are joined as they stand, zeros included: "001" and then "9" give
            // "0019".
            col->SetAsString(col->AsString() + pedaco);
        }
    }
}

// Shows the configured columns of the current row, one line per description and column. It only
// reads MainTable, so it can be called as often as needed, in browse state too.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto() {
    const PaginaBoleto p = PaginaAtualBoleto();
    if (!p.layout || !MainTable || !MainTable->Active()) return;
    TField* tipo = Campo(MainTable, "ID_TIPO_CODBAR");
    // Without a barcode type there is nothing to look up, and the list is left as it stands. This
    // differs from a type without configuration, which closes the list below.
    if (tipo->IsNull()) return;
    auto q = Consulta(QString::fromUtf8(kCamposGrade));
    q->ParamByName(QStringLiteral("id_tipo_codbar")).SetValue(tipo->Value());
    q->ParamByName(QStringLiteral("tipo")).SetAsInteger(p.layout->ItemIndex());
    q->Open();
    // Closed before the emptiness test, so the fields of an earlier type do not stay on screen
    // when the new one has none.
    Q_Grid->Close();
    if (q->IsEmpty()) return;
    // The list's own handlers refuse inserts and write back on scroll: not while it is filled.
    const auto antesInserir = Q_Grid->BeforeInsert;
    const auto antesRolar = Q_Grid->BeforeScroll;
    const auto aposRolar = Q_Grid->AfterScroll;
    Q_Grid->BeforeInsert = nullptr;
    Q_Grid->BeforeScroll = nullptr;
    Q_Grid->AfterScroll = nullptr;
    try {
        Q_Grid->CreateDataSet();
        for (q->First(); !q->Eof(); q->Next()) {
            const QString nome = q->FieldByName(QStringLiteral("NOME_CAMPO"))->AsString();
            TField* col = MainTable->FieldByName(nome);
            QString valor;
            // An amount loses its trailing zeros, and a null one reads as 0 and is shown as "0".
            // An empty text column is listed as a single space.
            if (Flutuante(col)) valor = FormatFloat(QStringLiteral("0.##"), col->AsFloat());
            else valor = col->AsString().isEmpty() ? QStringLiteral(" ") : col->AsString();
            Q_Grid->Append();
            Campo(Q_Grid, "DESCRICAO_CAMPO")->SetAsString(q->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
            Campo(Q_Grid, "VALOR_CAMPO")->SetAsString(valor);
            Campo(Q_Grid, "NOME_CAMPO")->SetAsString(nome);
            Q_Grid->Post();
        }
        // Still inside the guarded part: moving to the first line is a scroll too, and would
        // trigger the write-back if the handlers were already in place.
        Q_Grid->First();
    } catch (...) {
        // The handlers go back on failure as well; otherwise the list would go on accepting
        // inserts and would stop writing back for as long as the form lives.
        Q_Grid->BeforeInsert = antesInserir;
        Q_Grid->BeforeScroll = antesRolar;
        Q_Grid->AfterScroll = aposRolar;
        throw;
    }
    Q_Grid->BeforeInsert = antesInserir;
    Q_Grid->BeforeScroll = antesRolar;
    Q_Grid->AfterScroll = aposRolar;
}

// Runs both as the exit event of the type edits and as the last step of
// BancoFornecedorLiquidacaoExit, which passes the type edit itself as Sender.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(TObject* Sender) {
    const int banco = BancoModalidade();
    PaginaBoleto p = PaginaAtualBoleto();
    // The page that owns Sender wins over the current one, so the description goes to the label
    // beside the edit that was left. Any other Sender falls back to the current page.
    for (const PaginaBoleto& q : paginasBoleto_)
        if (q.tipo == Sender) p = q;
    if (!p.tipo) return;
    TField* bancoForn = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR");
    // Leaving an empty supplier bank ends here too, since the bank's exit calls this method. The
    // Abort stops the chain before any look-up.
    if (bancoForn->IsNull()) {
        MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"), kAdvertencia, MB_ICONWARNING);
        if (p.banco->CanFocus()) p.banco->SetFocus();
        Abort();
    }
    // The bank is bound; a type of another bank only shows no description.
    const auto descricao = [&] {
        auto q = Consulta(QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO FROM KALDO_FIN.TIPO_CODBAR"
                                         " WHERE ID_TIPO_CODBAR = :id_tipo_codbar AND CODIGO_BANCO = :codigo_banco"));
        q->ParamByName(QStringLiteral("id_tipo_codbar")).SetValue(Campo(MainTable, "ID_TIPO_CODBAR")->Value());
        q->ParamByName(QStringLiteral("codigo_banco")).SetValue(bancoForn->Value());
        q->Open();
        p.descricaoTipo->SetCaption(q->IsEmpty() ? QString() : q->Fields().Fields(0)->AsString());
    };
    // The payment's bank decides, not the supplier's. On the silent pages only database errors are
    // swallowed; any other exception still goes up.
    if (ErrosVisiveis(banco)) {
        descricao();
    } else {
        try {
            descricao();
        } catch (const EDatabaseError&) {
            // The label keeps its text.
        }
    }
    // Rebuilt whether or not a description was found, because the list depends on the type alone
    // and not on the supplier's bank.
    MontaGridCamposBoleto();
}

// Does four things in a fixed order: shows the bank's name, decides whether a type has to be
// derived, stores the bank's default type, and runs the type's exit, which refreshes the
// description and the list from that stored type.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorLiquidacaoExit(TObject* Sender) {
    PaginaBoleto p;
    for (const PaginaBoleto& q : paginasBoleto_)
        if (q.banco == Sender) p = q;
    if (!p.banco) return;
    // Goes back from the edit to its row in kPaginas by index. Both 237 pages give 237, so the
    // first match is good enough.
    const int pagina = [&] {
        for (size_t i = 0; i < paginasBoleto_.size(); ++i)
            if (paginasBoleto_[i].banco == p.banco) return kPaginas[i].banco;
        return 0;
    }();
    TField* codigo = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR");
    // 1.
    const auto nome = [&] { p.nomeBanco->SetCaption(codigo->IsNull() ? QString() : NomeBanco(codigo->Value())); };
    if (ErrosVisiveis(pagina)) {
        nome();
    } else {
        try {
            nome();
        } catch (const EDatabaseError&) {
            // The label keeps its text.
        }
    }
    // The Bradesco settlement edit is the one page that reports an unknown bank here. It does so
    // without an Abort, so the steps below still run.
    if (p.banco == FindComponent(QStringLiteral("dbtCodBancoFornBradesco")) && p.nomeBanco->Caption().isEmpty() &&
        !codigo->IsNull()) {
        MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), mtError, TMsgDlgButtons() << mbOK);
        if (p.banco->CanFocus()) p.banco->SetFocus();
    }
    // 2. The same bank again derives nothing; the type exit still runs.
    const bool texto = !p.banco->Text().trimmed().isEmpty();
    // NovoCodBanco holds the bank for which a type was last derived. If it is 341 and the user
    // leaves the edit again with 341, nothing is derived and a type chosen by hand survives;
    // changing the bank to 237 derives again.
    const bool deriva = texto && codigo->AsFloat() != NovoCodBanco;
    // A missing type is looked up even for an unchanged bank, which is why the early return also
    // asks for a filled type.
    if (!deriva && !Campo(MainTable, "ID_TIPO_CODBAR")->IsNull()) {
        TipoCodBarExit(p.tipo);
        return;
    }
    // 3.
    const double padrao = BuscaTipoCodBarPadrao(codigo->AsFloat());
    // Remembered even when no default was found, so the same bank does not replace a type the user
    // then enters.
    NovoCodBanco = codigo->AsFloat();
    // Zero or less means that the bank has no default type, and the type in the row is then kept.
    if (padrao > 0) Campo(MainTable, "ID_TIPO_CODBAR")->SetAsFloat(padrao);
    // 4.
    TipoCodBarExit(p.tipo);
}

// Passes edBanco itself, whatever the caller's Sender, because the shared handler finds its page
// by that control. The click on rg_Linha_Barra relies on this as well.
void TF_Titulo_Pagar_Detalhe_Modalidade::edBancoExit(TObject*) { BancoFornecedorLiquidacaoExit(edBanco); }

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit13Exit(TObject*) { BancoFornecedorLiquidacaoExit(DBEdit13); }

// Credit pages, lenient: the name or nothing, errors ignored.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit19Exit(TObject*) {
    try {
        if (Editando(MainTable))
            Campo(MainTable, "BANCO_CREDITO")->SetAsString(NomeBanco(Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->Value()));
    } catch (const EDatabaseError&) {
    }
}

// The DDA tab: the name, and the DDA fields for another bank than 237; errors ignored.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit115Exit(TObject*) {
    // The name is written only while the row is being edited, but the panel is set in browse state
    // too, so it follows the record on display. Bank 341 shows it; 237 or an empty code hides it.
    // If the name look-up fails, the panel keeps its state.
    try {
        TField* codigo = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR");
        if (Editando(MainTable)) Campo(MainTable, "BANCO_CREDITO")->SetAsString(NomeBanco(codigo->Value()));
        Panel14->SetVisible(!codigo->IsNull() && codigo->AsInteger() != 237);
    } catch (const Exception&) {
    }
}

// An empty or zero code leaves the stored bank name in place, where DBEdit19Exit on its own would
// overwrite it.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit6Exit(TObject*) {
    TField* codigo = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR");
    if (codigo->IsNull() || codigo->AsFloat() == 0) return;
    DBEdit19Exit(DBEdit6);
}

// Shared by the lenient credit pages; the name of the edit selects the exceptions for Banco do
// Brasil and Bradesco.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoExit(TObject* Sender) {
    if (!Editando(MainTable)) return;
    TField* codigo = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR");
    TField* nome = Campo(MainTable, "BANCO_CREDITO");
    auto* edit = dynamic_cast<TDBEdit*>(Sender);
    const bool bb = edit && edit->Name() == QLatin1String("dbeCodBancoForn");
    if (codigo->IsNull()) {
        // Banco do Brasil leaves an empty code alone.
        if (!bb) nome->Clear();
        return;
    }
    nome->SetAsString(NomeBanco(codigo->Value()));
    // On the Banco do Brasil page, a credit to bank 1 itself drops the compensation code, so one
    // entered for another bank does not stay in the row.
    if (bb && codigo->AsInteger() == 1) Campo(MainTable, "CODIGO_COMPENSACAO")->Clear();
    // Tests the name just stored, so an unknown bank has already emptied BANCO_CREDITO when the
    // message appears.
    if (edit && edit->Name() == QLatin1String("dbeCodBancoFornBradesco") && nome->AsString().isEmpty()) {
        MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), mtError, TMsgDlgButtons() << mbOK);
        if (edit->CanFocus()) edit->SetFocus();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoEstritoExit(TObject* Sender) {
    auto* edit = dynamic_cast<TDBEdit*>(Sender);
    // An empty edit passes without a look-up and keeps the stored name; only a typed code is
    // checked.
    if (!Editando(MainTable) || !edit || edit->Text().trimmed().isEmpty()) return;
    const QString nome = NomeBanco(Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->Value());
    // The name is cleared before the Abort, so the row does not keep the name of the previous bank
    // beside a code that was not found.
    if (nome.isEmpty()) {
        MessageDlg(QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"), mtError, TMsgDlgButtons() << mbOK);
        Campo(MainTable, "BANCO_CREDITO")->Clear();
        Abort();
    }
    Campo(MainTable, "BANCO_CREDITO")->SetAsString(nome);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton7Click(TObject*) {
    // The registry lives only while it is shown.
    std::unique_ptr<TF_Banco, TFormFree> registro(CreateForm<TF_Banco>(Application));
    F_Banco = registro.get();
    // Declared after registro and therefore destroyed before it: the global F_Banco becomes null
    // while the form still exists, even if ShowModal throws. F_Banco is only a borrowed pointer;
    // registro owns the form.
    struct Solta {
        ~Solta() { F_Banco = nullptr; }
    } solta;
    registro->ShowModal();
}

// Runs when the paying bank changes: proposes the supplier's bank, reads the paying bank's name
// and layout, then shows the bank's tab. An empty or zero code does nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TObject*) {
    TField* pagador = Campo(MainTable, "CODIGO_BANCO_MODALIDADE");
    if (pagador->IsNull() || pagador->AsFloat() == 0) return;
    // 1.
    if (Editando(MainTable)) {
        auto q = Consulta(QString::fromUtf8(kBancoPadraoFornecedor));
        q->ParamByName(QStringLiteral("titulo")).SetValue(Campo(MainTable, "SEQUENCIAL_TITULO_PAGAR")->Value());
        q->ParamByName(QStringLiteral("titulo_modalidade")).SetValue(Campo(MainTable, "ID_TITULO_PAGAR_MODALIDADE")->Value());
        q->Open();
        if (!q->IsEmpty()) {
            TField* forn = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR");
            // A row in edit takes the bank found by the query even over a filled code. A row being
            // inserted takes it only while the column is empty, so a 33 already entered there
            // stays 33. A read-only column is not written in either case.
            const bool escreve = !forn->ReadOnly() && (MainTable->State() == dsEdit || forn->IsNull());
            if (escreve) forn->SetValue(q->Fields().Fields(0)->Value());
            // The name is looked up from the column and not from the query, so it matches the code
            // in the row even when the proposal was not taken.
            Campo(MainTable, "BANCO_CREDITO")->SetAsString(NomeBanco(forn->Value()));
        }
    }
    // 2. Only a bank that takes electronic payments.
    auto q = Consulta(QString::fromUtf8(kBancoRemessa));
    q->ParamByName(QStringLiteral("codigo_banco")).SetValue(pagador->Value());
    q->Open();
    if (Editando(MainTable)) {
        if (q->IsEmpty()) Campo(MainTable, "BANCO_MODALIDADE")->Clear();
        else Campo(MainTable, "BANCO_MODALIDADE")->SetAsString(q->Fields().Fields(0)->AsString());
    }
    // Set outside the edit test because browsing needs the layout too: PaginaAtualBoleto uses it
    // to tell the two pages of bank 237 apart. It must be assigned before MostraTabBanco runs.
    leiaute_pagfor = q->IsEmpty() ? QString() : q->Fields().Fields(1)->AsString();
    // 3.
    if (leiaute_pagfor.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Banco não Localizado! Por favor, verifique!"), mtError, TMsgDlgButtons() << mbOK);
        // A blank layout is handled like a missing bank. The tabs are hidden so that none of the
        // previous bank stays open for entry.
        for (int i = 0; i < PageControl1->PageCount(); ++i) PageControl1->Pages(i)->SetTabVisible(false);
        Abort();
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(TObject*) {
    if (MessageBox(QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                                  "fornecedor?"),
                   QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    AtualizaContaCorrenteFornecedor();
}

// Sends either the bank account or the pix key to the database function, and leaves the parameters
// of the other kind null.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaCorrenteFornecedor() {
    const int banco = BancoModalidade();
    const QString m = Modalidade();
    // Both conditions count: bank 341 with modality "45" sends the key, while bank 33 with "45"
    // sends the account.
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                     (m == QLatin1String("45") || m == QLatin1String("47"));
    try {
        // The database writes the supplier of this title only, and audits it.
        auto q = Consulta(QStringLiteral("SELECT /*PRG #6018 */ kaldo_mat.grava_dados_bancarios_fornecedor(:sequencial_titulo_pagar,"
                                         " CAST(:pix AS boolean), CAST(:codigo_banco AS numeric), CAST(:codigo_agencia AS varchar),"
                                         " CAST(:digito_agencia AS varchar), CAST(:conta_corrente_fornecedor AS varchar),"
                                         " CAST(:digito_conta AS varchar), CAST(:tipo_chave AS varchar), CAST(:chave_pix AS varchar))"));
        q->ParamByName(QStringLiteral("pix")).SetAsString(pix ? QStringLiteral("true") : QStringLiteral("false"));
        // Cleared first because each branch below fills only its own parameters, and the statement
        // names them all.
        for (const char* p : {"codigo_banco", "codigo_agencia", "digito_agencia", "conta_corrente_fornecedor", "digito_conta",
                              "tipo_chave", "chave_pix"})
            q->ParamByName(QString::fromLatin1(p)).Clear();
        if (!pix) {
            // A blank column is sent as null, as StrToFloat would raise on empty text. The others
            // travel as numbers, so "0123" is sent as 123.
            const auto numero = [&](const char* param, const char* coluna) {
                TField* f = Campo(MainTable, coluna);
                if (f->IsNull() || f->AsString().trimmed().isEmpty()) q->ParamByName(QString::fromLatin1(param)).Clear();
                else q->ParamByName(QString::fromLatin1(param)).SetAsFloat(StrToFloat(f->AsString().trimmed()));
            };
            numero("codigo_banco", "CODIGO_BANCO_FORNECEDOR");
            numero("codigo_agencia", "CODIGO_AGENCIA_FORNECEDOR");
            numero("conta_corrente_fornecedor", "CONTA_CORRENTE_FORNECEDOR");
            // The check digits stay text, which allows a letter as a digit.
            q->ParamByName(QStringLiteral("digito_agencia")).SetAsString(Campo(MainTable, "DIGITO_AGENCIA_FORNECEDOR")->AsString());
            q->ParamByName(QStringLiteral("digito_conta")).SetAsString(Campo(MainTable, "DIGITO_CONTA_FORNECEDOR")->AsString());
        } else {
            // Runs the key edit's own exit handler first, so that whatever it does to the row is
            // in place before the type and the key are read.
            DBM_chave_pixExit(DBM_chave_pix);
            q->ParamByName(QStringLiteral("tipo_chave")).SetAsString(Campo(MainTable, "TIPO_CHAVE")->AsString());
            q->ParamByName(QStringLiteral("chave_pix")).SetAsString(Campo(MainTable, "CHAVE_PIX")->AsString());
        }
        q->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(Campo(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
        // The SELECT is opened for its effect: running it calls the function that writes the
        // supplier. The returned row is not read.
        q->Open();
    } catch (const std::exception&) {
        // Conversion errors end here as well as database errors. The Abort tells the caller that
        // nothing further should follow.
        MessageBox(QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!"), kAdvertencia, MB_ICONWARNING);
        Abort();
    }
    // Shown for a bank account; a pix update ends without a message.
    if (!pix) MessageBox(QStringLiteral("Dados atualizados!"), kAdvertencia, MB_ICONWARNING);
}

// ---- payee, DOC and HSBC fields

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit32Exit(TObject*) {
    // A filled payee name sets the person type to "F", replacing what was there; an empty name
    // leaves it alone.
    if (Editando(MainTable) && !Campo(MainTable, "RAZAO_SOCIAL_FAVORECIDO")->AsString().isEmpty())
        Campo(MainTable, "TIPO_PESSOA_FAVORECIDO")->SetAsString(QStringLiteral("F"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit4Exit(TObject* Sender) { DBEdit32Exit(Sender); }

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit(TObject*) {
    if (!Editando(MainTable)) return;
    const QString tipo = Campo(MainTable, "CAMPO_LIVRE")->AsString();
    // A null column reads as empty text, so it receives the default "C" as well; "C" and "D" are
    // kept.
    if (tipo != QLatin1String("C") && tipo != QLatin1String("D")) Campo(MainTable, "CAMPO_LIVRE")->SetAsString(QStringLiteral("C"));
    if (AdrockRadioGroup2->CanFocus()) AdrockRadioGroup2->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit(TObject*) {
    // With a purpose already chosen the handler leaves at once, and the focus follows the normal
    // tab order. The jump below belongs to the case where the default was just filled in.
    if (!Editando(MainTable) || !Campo(MainTable, "FINALIDADE_DOC")->IsNull()) return;
    Campo(MainTable, "FINALIDADE_DOC")->SetAsString(QStringLiteral("1"));
    if (AdrockRadioGroup3->Visible() && AdrockRadioGroup3->CanFocus()) AdrockRadioGroup3->SetFocus();
    else if (AdrockRadioGroup4->Visible() && AdrockRadioGroup4->CanFocus()) AdrockRadioGroup4->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit(TObject*) {
    if (!Editando(MainTable)) return;
    TField* conta = Campo(MainTable, "TIPO_CONTA");
    const QString v = conta->AsString();
    // A missing account type gets the default below, while a stored "02" is kept and the focus
    // does not move.
    if (!conta->IsNull() && v != QLatin1String("1") && v != QLatin1String("2")) return;
    conta->SetAsString(QStringLiteral("01"));
    if (auto* g = dynamic_cast<TWinControl*>(FindComponent(QStringLiteral("AdrockDBRadioGroup1"))); g && g->CanFocus()) g->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit(TObject*) {
    // Fills only an empty purpose, as AdrockRadioGroup2Exit does with its "1". Whichever of the
    // two runs first on a row sets the value, and the other then finds it filled.
    if (Editando(MainTable) && Campo(MainTable, "FINALIDADE_DOC")->IsNull())
        Campo(MainTable, "FINALIDADE_DOC")->SetAsString(QStringLiteral("20"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBRadioGroup6Exit(TObject* Sender) { DBEdit5Exit(Sender); }

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit(TObject*) {
    TField* codigo = Campo(MainTable, "CODIGO_PARAMETRO_PAG_INSS");
    // An empty, blank or "0" code skips the look-up and leaves the description and the id as they
    // are.
    if (!Editando(MainTable) || codigo->IsNull() || codigo->AsString().trimmed().isEmpty() || codigo->AsString() == QLatin1String("0"))
        return;
    try {
        auto q = Consulta(QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO, ID_PARAMETRO_PAGAMENTO_INSS FROM KALDO_RH.PARAMETRO_PAGAMENTO_INSS"
                                         " WHERE CODIGO = :codigo"));
        q->ParamByName(QStringLiteral("codigo")).SetAsString(codigo->AsString());
        q->Open();
        // An unknown code keeps no id of an earlier one beside its empty description.
        Campo(MainTable, "DESCRICAO_PARAMETRO_PAG_INSS")->SetAsString(q->IsEmpty() ? QString() : q->Fields().Fields(0)->AsString());
        // The id is written together with the description from the same row, so the two agree. A
        // database error in the look-up comes before both writes and leaves the earlier pair
        // intact.
        if (q->IsEmpty()) Campo(MainTable, "ID_PARAMETRO_PAGAMENTO_INSS")->Clear();
        else Campo(MainTable, "ID_PARAMETRO_PAGAMENTO_INSS")->SetValue(q->Fields().Fields(1)->Value());
    } catch (const EDatabaseError&) {
    }
}

} // namespace kaldo
