// The barcode entries of the payment-modality screen by page: each boleto
// edit with its bank, its codes, its clear button and the reader's lamp, and
// each tab of bills and taxes with barcode with its edits; the pages build
// their controls from these names and the handlers find them by them.
#pragma once

namespace kaldo::modalidade {

// A boleto edit of a settlement page.
struct TNomesBoleto {
    int banco;
    bool cnab240;             // 237: the CNAB 240 page (else the Pagfor page)
    const char* entrada;      // the boleto edit
    const char* layout;       // its layout group
    const char* codigos;      // the forms of payment whose codes are checked
    const char* bancoForn;    // the supplier bank the page requires first (null: none)
    const char* limpar;       // the clear button
    const char* lampada;      // the reader's lamp and its label
    const char* rotulo;
    const char* rotuloInicial;
};

inline constexpr TNomesBoleto kLeitorBoleto[] = {
    {1, false, "edtCodBarBB", "rgTipoLayoutBB", "30,31", nullptr, "btnApagaCodBarBB", "ComLed3", "lblCodBarBrasil", "Leitor CodBar"},
    {33, false, "edtCodBarSantander", "rgTipoLayoutSantander", "11,30,31", nullptr, "SpeedButton23", "ComLed8", "lblCodBarraSantander",
     "Leitor CodBar"},
    {41, false, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "30,31", "edtBanrisulBancoFornecedorTT", "btnBanrisulCodBarraLimpa",
     "ComLed13", "lblBanrisulLeitorCodBarraDesativado", "Leitor CodBar"},
    {237, false, "ed_Codigo_Barra", "rg_Linha_Barra", "31", nullptr, "SpeedButton1", "ComLed1", "lblCodBarBrd",
     "Leitor CodBar desativado"},
    {237, true, "edtCodBarBradesco", "rgTipoLayoutBradesco", "19,30,31", nullptr, "SpeedButton26", "ComLed9", "Label235",
     "Leitor CodBar"},
    {341, false, "edtCodBarItau", "rgTipoLayoutItau", "13,19,28,30,31", nullptr, "SpeedButton22", "ComLed7", "lblCodBarraItau",
     "Leitor CodBar"},
    {356, false, "edtCodBarReal", "rgTipoLayoutReal", "30,31", nullptr, "SpeedButton16", "ComLed4", "lblCodBarraReal", "Leitor CodBar"},
    {399, false, "edtCodBarHSBC", "rgTipoLayoutHSBC", "31", nullptr, "SpeedButton12", "ComLed2", "lblCodBarHSBC", "Leitor CodBar"},
    {409, false, "edtCodBarUnb", "rgTipoLayoutUnb", "30,31", nullptr, "SpeedButton18", "ComLed5", "lblCodBarraUnb", "Leitor CodBar"},
    {422, false, "edtSafraCodBarraTT", "rgpSafraTipoLayout", "CAB,COB", "edtSafraBancoFornecedorTT", "btnSafraCodBarraLimpa", "ComLed14",
     "lblSafraLeitorCodBarraDesativado", "Leitor CodBar"},
    {637, false, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "30,31", "edtSofisaBancoFornecedorTT", "btnSofisaCodBarraLimpa",
     "ComLed12", "lblSofisaLeitorCodBarraDesativado", "Leitor CodBar"},
    {745, false, "edtCodBarCtb", "rgTipoLayoutCtb", "081", nullptr, "SpeedButton20", "ComLed6", "lblCodBarraCtb", "Leitor CodBar"},
    {756, false, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "30,31", "DBEdtCodBancoFornSicoob", "SpBCodigoBarraSicoob", "ComLedSicoob",
     "LblCodBarSicoob", "Leitor CodBar"},
};

// A tab of bills and taxes with barcode (form of payment "11").
struct TNomesArrecadacao {
    int banco;
    const char* sufixo;        // the page's builder
    const char* codigo;        // the barcode edit
    const char* blocos[4];     // the four block edits
    const char* layout;
    const char* vencimento;
    const char* valor;
    const char* limparCodigo;
    const char* limparLinha;
    const char* lampada;       // null: the label alone
    const char* rotulo;
    bool focoNoCodigo;         // block 1 incomplete: the barcode edit (else the block left)
    bool focoNoBloco1;         // wrong check digit: block 1 (else the block left)
    bool valorDocumento;       // the value is also the document's
};

inline constexpr TNomesArrecadacao kArrecadacao[] = {
    {33, "Santander", "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra", "edtLinDig3SantanderCtaTriComCodigoBarra",
      "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "rgTipoLayoutSantanderCtaTriComCodigoBarra", "edtDataVencimentoSantanderCtaTriComCodigoBarra",
     "edtValorSantanderCtaTriComCodigoBarra", "SpeedButton24", "SpeedButton28", "ComLed11", "Label269", false, false, true},
    {41, "Banrisul", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra", "edtLinDig3BanrisulCtaTriComCodigoBarra",
      "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "RdGTipoLayoutTributosBanrisul", "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra",
     "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel", nullptr, "lblBanrisulLeitorCodBarraCtaTri", true, true, false},
    {237, "Bradesco", "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra", "edtLinDig3BradescoCtaTriComCodigoBarra",
      "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra",
     "SpeedButton27", "SpeedButton13", "ComLed10", "Label263", false, false, false},
    {637, "Sofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra", "EdtLinDig3SofisaCtaTriComCodigoBarra",
      "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "RdGTipoLayoutTributosSofisa", "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra",
     "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel", nullptr, "lblSofisaLeitorCodBarraCtaTri", true,
     true, false},
    {756, "Sicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra", "EdtLinDig3SicoobCtaTriComCodigoBarra",
      "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "RdGTipoLayoutTributosSicoob", "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra",
     "SpeedButton30", "SpeedButton32", "ComLedCtoSicoob", "LblCodBarCtoSicoob", false, false, false},
};

} // namespace kaldo::modalidade
