// The slip layouts as display lists: each value cell at its place with its
// text, for a table of fixed titles, and the refusals of the fill.
#include "boleto/TBoleto.h"
#include "boleto/TgbTituloSaida.h"
#include "tests/boleto/BoletoFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace kaldo;
using namespace vcl;

namespace kaldo::test {

// A CSS-style pixel of 1/96 inch, about 0.2646 mm. The tables keep positions in these units so
// that they can be read against the design, and they become millimetres only where an item is
// compared: a cell at x = 510 lies 134.94 mm into its band.
constexpr double kPx = 25.4 / 96.0;   // mm per design pixel

// Where each printed band of a prepared slip starts: page and mm from the
// paper's top.
struct Bandas {
    // Keyed by band name, the same name a display item carries in its Band field. A band that is
    // switched off gets no entry.
    std::map<QString, std::pair<int, double>> topo;
    // Recomputes the pagination independently of the report engine, so a wrong page or offset in
    // the document shows up as a difference. The bands are walked in printing order, each starting
    // where the previous one ended. Build it only after Prepare, as ConferirCelulas does, so that
    // the Enabled flags and heights read here are those the document was made with.
    explicit Bandas(const TBoleto& b) {
        int pagina = 1;
        double y = 5;
        for (TReportBand* banda : {b.QRBandComprovanteEntrega, b.QRSubDetail1, b.QRFichaRegistro, b.bandDetalhe}) {
            // A disabled band takes no room, so the next one moves up into its place.
            if (!banda->Enabled()) continue;
            const double h = banda->Height() * kPx;
            // A band that would cross the 297 mm paper end goes whole to the next page. The second
            // condition keeps a band that already starts at the top where it is, however tall,
            // since a new page would give it no more room. The 1e-6 absorbs rounding from the
            // summed heights, so a band that fits exactly stays.
            if (y + h > 297 + 1e-6 && y > 5 + 1e-6) {
                ++pagina;
                y = 5;
            }
            // Stored before y advances, so the entry is the band's top and not its bottom.
            topo[banda->Name()] = {pagina, y};
            y += h;
        }
    }
};

} // namespace kaldo::test

namespace {

using namespace kaldo::test;

// The text item of an element (nullptr when it printed nothing), with its page.
const TDisplayItem* Texto(const TReportDocument& doc, const QString& nome, int* pagina = nullptr) {
    // Pages are searched in order and the first match wins, so an element printed twice is judged
    // by its first appearance. The pointer returned leads into doc and lasts only as long as the
    // document does.
    for (const TDisplayPage& p : doc.Pages)
        for (const TDisplayItem& it : p.Items)
            if (it.Name == nome && it.Kind == TDisplayKind::Text) {
                // Written only on a match. A caller that passes a variable already holding a page
                // number keeps that old number when the element is missing.
                if (pagina) *pagina = p.Number;
                return &it;
            }
    return nullptr;
}

// Looks for an image item of that name on all pages. A text item with the same name does not
// count, and false means only that no page holds such an image.
bool MostraImagem(const TReportDocument& doc, const QString& nome) {
    for (const TDisplayPage& p : doc.Pages)
        for (const TDisplayItem& it : p.Items)
            if (it.Name == nome && it.Kind == TDisplayKind::Image) return true;
    return false;
}

// One expected cell, with x and y counted from the top left corner of the cell's own band and not
// of the page. An empty texto demands that the element print no text item at all, which is
// stricter than printing an empty one.
struct Celula {
    const char* nome;
    double x, y;   // design px in the band; x < -100: position not checked
    const char* texto;
};

// Needs a document that has been prepared by the same layout b, because the band positions are
// worked out from b and the items come from doc. It returns void, as the fatal assertion inside
// requires: a cell that prints nothing ends this function and leaves the remaining cells
// unchecked, while the calling test goes on to its images and memos.
void ConferirCelulas(const TBoleto& b, const TReportDocument& doc, const std::vector<Celula>& celulas) {
    const Bandas bandas(b);
    for (const Celula& c : celulas) {
        SCOPED_TRACE(c.nome);
        int pagina = 0;
        // The names and texts are read as UTF-8 because the expected texts carry accents; bank
        // codes and image names are plain ASCII, so fromLatin1 serves for them elsewhere.
        const TDisplayItem* it = Texto(doc, QString::fromUtf8(c.nome), &pagina);
        // The position of a cell expected to be empty is never looked at, so such rows may give N
        // for both coordinates. If something was printed after all, the failure message quotes it.
        if (!*c.texto) {
            EXPECT_EQ(it, nullptr) << "prints \"" << (it ? it->Text.toStdString() : "") << "\"";
            continue;
        }
        ASSERT_NE(it, nullptr) << "prints nothing";
        EXPECT_EQ(it->Text.toStdString(), std::string(c.texto));
        // The limit is -100 and not 0 because a real cell may start slightly left of its band:
        // txtNomeBanco3 of bank 399 is expected at x = -1 and must still be checked. N, at -1000,
        // falls well below the limit. Only x decides; y is then ignored too.
        if (c.x < -100) continue;
        // at() throws when the item's band is not among the four enabled ones in Bandas, which
        // fails the test instead of comparing against a made-up origin.
        const auto t = bandas.topo.at(it->Band);
        EXPECT_EQ(pagina, t.first);
        // The paper's left margin is 10 mm, so x = 510 is expected at 10 + 134.94 = 144.94 mm. The
        // tolerance of 0.01 mm is about 0.04 px, so a shift of a single design pixel fails.
        EXPECT_NEAR(it->Rect.left(), 10 + c.x * kPx, 0.01);
        EXPECT_NEAR(it->Rect.top(), t.second + c.y * kPx, 0.01);
    }
}

// Turns the refusal raised by f into a string that can be compared. Only vcl::Exception is caught;
// another kind of exception passes through and fails the test under its own name. When f raises
// nothing, the fixed text returned matches no expected message.
QString MensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const vcl::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nenhuma exceção>");
}

constexpr double N = -1000;   // position not checked

// One row of the table: a bank, the changes made to the standard title, and what the prepared slip
// must show. Empty lists check nothing, so a row names only what matters to it.
struct Caso {
    const char* nome;
    const char* banco;
    // Runs after PreencherSlip, so what it sets overrides the standard values. It may be nullptr
    // for a row that takes the standard title as it is.
    std::function<void(TgbTitulo&)> preparar;
    // The ClassName expected from the layout that TgbTituloSaida picks for the title.
    const char* layout;
    std::vector<Celula> celulas;
    std::vector<const char*> logos;      // images that show
    std::vector<const char*> semLogo;    // images that stay empty
    // Each entry pairs a memo's name with its complete content: the number of lines and their
    // order must match too, so a sentence too many fails as surely as a missing one.
    std::vector<std::pair<const char*, std::vector<const char*>>> memos;
};

// Runs once per row of kCasos. The plain TEST cases further down use the same suite name but do
// not derive from this class, so GetParam is not available to them.
class LayoutsDoBoleto : public ::testing::TestWithParam<Caso> {};

TEST_P(LayoutsDoBoleto, CadaCelulaNoSeuLugarComSeuTexto) {
    const Caso& c = GetParam();
    // Constructed before the title so that the fixed time is in place while the title is filled
    // and the slip prepared. Its day, 3 May 2024, is the 03/05/2024 that the processing date cells
    // expect.
    RelogioFixo relogio(EncodeDate(2024, 5, 3) + EncodeTime(14, 5, 9, 0));
    TgbTitulo t;
    PreencherSlip(t, QString::fromLatin1(c.banco));
    if (c.preparar) c.preparar(t);
    // The layout is chosen from the title's state at this call, so every change to the title has
    // to come first. The layout must also stay alive while doc is read, since doc is only a
    // reference obtained from it.
    const auto layout = TgbTituloSaida::Layout(t);
    EXPECT_STREQ(layout->ClassName(), c.layout);
    const TReportDocument& doc = layout->Prepare();
    ConferirCelulas(*layout, doc, c.celulas);
    for (const char* l : c.logos) EXPECT_TRUE(MostraImagem(doc, QString::fromLatin1(l))) << l;
    for (const char* l : c.semLogo) EXPECT_FALSE(MostraImagem(doc, QString::fromLatin1(l))) << l;
    // The lines are read from the memo control and not from the printed items, so they are
    // compared as they were filled in, before any wrapping on paper.
    for (const auto& [memo, linhas] : c.memos) {
        QStringList esperado;
        for (const char* l : linhas) esperado << QString::fromUtf8(l);
        EXPECT_EQ(layout->Memo(QString::fromLatin1(memo))->Lines(), esperado) << memo;
    }
}

// Switches on the two optional parts, the delivery receipt and the registration record. The
// standard title prints without the receipt, so cells ending in Entrega can only be expected after
// this or an equal setting.
void ComTudo(TgbTitulo& t) {
    t.SetImprimeComprovanteEntrega(aSim);
    t.SetImprimeFichaRegistro(tSim);
}

// The expected texts depend on each other through the standard title. In the first row, for
// instance, the digit line ends in 97120000123456: 9712 is the number of days from 7 October 1997
// to the due date 10/05/2024, and 0000123456 is the amount of 1.234,56 in cents. Changing the date
// or amount in the fixture therefore changes the digit line as well as the cells that show them.
const Caso kCasos[] = {
    {"Referencia341", "341", ComTudo, "TBoleto",
     {
         {"txtNomeBancoEntrega", N, N, ""},
         {"txtCodigoBancoEntrega", 141, 7, "341-7"},
         {"txtNomeCedenteEntrega", 3, 49, "INDÚSTRIA KALDO LTDA"},
         {"txtAgenciaCodigoCedenteEntrega", 304, 49, "1234/34567-8"},
         {"txtSacadoNomeEntrega", 3, 71, "JOSÉ DA CONCEIÇÃO"},
         {"txtNossoNumeroEntrega", 304, 73, "109/12345678-4"},
         {"txtDataVencimentoEntrega", 3, 98, "10/05/2024"},
         {"txtNumeroDocumentoEntrega", 87, 98, "4711"},
         {"txtEspecieMoedaEntrega", 206, 98, "R$"},
         {"txtValorDocumentoEntrega", 304, 98, "1.234,56"},
         {"lblLocalPagamentoEntrega", 3, 137, "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
         {"txtLocalPagamentoEntrega", 3, 148, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
         {"txtDataProcessamentoEntrega", 619, 148, "03/05/2024"},
         {"txtCodigoBanco", 136, 6, "341-7"},
         {"lblReciboSacado", 225, 12, "Recibo do Pagador"},
         {"txtLinhaDigitavel", N, N, ""},
         {"lblReciboPagador", N, N, ""},
         {"txtLocalPagamento", 8, 47, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
         {"txtDataVencimento", 510, 46, "10/05/2024"},
         {"lblNomeCedente", 2, 61, "Beneficiário"},
         {"txtNomeCedente", 8, 71, "INDÚSTRIA KALDO LTDA"},
         {"txtEnderecoCedente", N, N, ""},
         {"lblAgenciaCodigoCedente", 516, 61, "Agência/Código Beneficiario"},
         {"txtDataDocumento", 8, 96, "02/05/2024"},
         {"txtNumeroDocumento", 128, 96, "4711"},
         {"txtEspecieDocumento", 230, 96, "DM"},
         {"txtAceite", 310, 96, "N"},
         {"txtDataProcessamento", 381, 96, "03/05/2024"},
         {"txtNossoNumero", 510, 96, "109/12345678-4"},
         {"txtCarteira", 128, 120, "109"},
         {"txtEspecieMoeda", 179, 120, "R$"},
         {"txtValorDocumento", 512, 118, "1.234,56"},
         {"txtSacadoNome", 46, 256, "JOSÉ DA CONCEIÇÃO"},
         {"txtSacadoRuaNumeroComplemento", 46, 270, "RUA DAS ACÁCIAS, 123   AP. 4"},
         {"txtSacadoCEPBairroCidadeEstado", 46, 284, "01310-100    CENTRO    SÃO PAULO    SP"},
         {"txtSacadoCPFCGC", 528, 264, "CPF: 123.456.789-09"},
         {"txtCodigoBaixa", 528, 294, "109/12345678-4"},
         {"lblSacadoAvalista", N, N, ""},
         {"lblFichaCaixa", 224, 13, "Ficha de Registro"},
         {"txtNomeCedente2", 8, 68, "INDÚSTRIA KALDO LTDA"},
         {"txtDataVencimento2", 510, 42, "10/05/2024"},
         {"txtNossoNumero2", 510, 92, "109/12345678-4"},
         {"txtValorDocumento2", 510, 115, "1.234,56"},
         {"txtSacadoCPFCGC2", 528, 260, "CPF: 123.456.789-09"},
         {"txtCodigoBanco3", 136, 6, "341-7"},
         {"txtLinhaDigitavel3", 225, 16, "34191.09123 34567.841233 48901.250000 7 97120000123456"},
         {"lblLocalPagamento3", 2, 37, "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
         {"txtLocalPagamento3", 8, 47, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
         {"txtDataVencimento3", 510, 46, "10/05/2024"},
         {"txtNomeCedente3", 8, 72, "INDÚSTRIA KALDO LTDA"},
         {"txtAgenciaCodigoCedente3", 510, 72, "1234/34567-8"},
         {"txtDataDocumento3", 8, 96, "02/05/2024"},
         {"txtNumeroDocumento3", 128, 96, "4711"},
         {"txtEspecieDocumento3", 230, 96, "DM"},
         {"txtAceite3", 310, 96, "N"},
         {"txtDataProcessamento3", 381, 96, "03/05/2024"},
         {"txtNossoNumero3", 510, 96, "109/12345678-4"},
         {"txtCarteira3", 128, 120, "109"},
         {"txtEspecieMoeda3", 179, 120, "R$"},
         {"txtValorDocumento3", 510, 119, "1.234,56"},
         {"txtSacadoNome3", 46, 256, "JOSÉ DA CONCEIÇÃO"},
         {"txtSacadoCPFCGC3", 528, 264, "CPF: 123.456.789-09"},
         {"txtCodigoBaixa3", 528, 294, "109/12345678-4"},
         {"lblAutenticacaoMecanica3", 516, 311, "Autenticação mecânica - Ficha de Compensação"},
         {"lblInstrucoes3", 2, 134,
          "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
     },
     {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"},
     {"imgNomeBancoEntrega", "imgNomeBancoSantander3", "imgNomeBanco03"},
     {{"txtInstrucoes", {"Não receber após 30 dias do vencimento"}},
      {"txtInstrucoes3", {"Não receber após 30 dias do vencimento"}}}},
    {"Banco329InstrucoesAntesDasFrases", "329",
     [](TgbTitulo& t) {
         // Turns on the sentences generated from the title's values. For bank 329 they follow the
         // title's own instruction, in the order protest, rebate, discount, interest, whatever the
         // order of the setters here.
         t.SetGeraObsevacaoPadraoVariaveis(1);
         t.SetDataProtesto(EncodeDate(2024, 6, 1));
         // No date belongs to the rebate here, so its sentence takes the due date, 10/05/2024.
         t.SetValorAbatimento(Currency::FromCents(1000));
         // 123456789 cents must print as 1.234.567,89, which exercises two thousands separators.
         t.SetValorDesconto(Currency::FromCents(123456789));
         // Chosen different from the due date, so that 05/05/2024 in the sentence proves the
         // discount's own date was used.
         t.SetDataDesconto(EncodeDate(2024, 5, 5));
         // Without a starting date for the interest the sentence stops after "por dia de atraso";
         // the next row sets one and expects it to go on.
         t.SetValorMoraJuros(Currency::FromCents(50));
     },
     "TBoleto",
     {{"txtCodigoBanco3", N, N, "329-8"}, {"lblLocalPagamento3", N, N, "Local de Pagamento"}, {"txtNomeBanco3", N, N, ""}},
     {"imgNomeBancoQI", "imgNomeBancoQI3"},
     {},
     {{"txtInstrucoes3",
       {"Não receber após 30 dias do vencimento", "Protestar em 01/06/2024",
        "Conceder abatimento de R$ 10,00 para pagamento até 10/05/2024",
        "Conceder desconto de R$ 1.234.567,89 para pagamento até 05/05/2024", "Cobrar juros de R$ 0,50 por dia de atraso"}}}},
    {"Banco001FrasesAntesDasInstrucoes", "001",
     [](TgbTitulo& t) {
         // The same switch as for bank 329, but here the generated sentences come before the
         // title's own instruction.
         t.SetGeraObsevacaoPadraoVariaveis(1);
         // The sentence appears for a negative value as well, with the sign before the currency:
         // -500 cents reads -R$ 5,00. With no discount date set, it ends after the amount.
         t.SetValorDesconto(Currency::FromCents(-500));
         t.SetValorMoraJuros(Currency::FromCents(25));
         t.SetDataMoraJuros(EncodeDate(2024, 5, 11));
         // Unlike the sentence above, the value cell prints only a positive amount, so
         // txtValorDescontoAbatimento3 must stay empty.
         t.SetDescontoAbatimento(Currency::FromCents(-100));
         t.SetValorCobrado(Currency::FromCents(123456));
         // These 7,00 belong in txtValorMoraMultaB3, the cell at y = 216; txtValorMoraMulta3 must
         // stay empty.
         t.SetValorOutrosCreditos(Currency::FromCents(700));
     },
     "TBoleto",
     {{"txtNomeBanco3", N, N, "Banco do Brasil SA"},
      {"lblLocalPagamento3", N, N, "Local de Pagamento"},
      {"txtValorDescontoAbatimento3", 510, 144, ""},
      {"txtValorCobrado3", 510, 240, "1.234,56"},
      {"txtValorMoraMultaB3", 510, 216, "7,00"},
      {"txtValorDescontoAbatimentoB3", N, N, ""},
      {"txtValorMoraMulta3", N, N, ""},
      {"lblOutrasDeducoes3", 516, 159, "(-) Outras Deduções"}},
     {},
     {"imgNomeBancoItau3"},
     {{"txtInstrucoes",
       {"Conceder desconto de -R$ 5,00",
        "Cobrar juros de R$ 0,25 por dia de atraso para pagamento a partir de 11/05/2024",
        "Não receber após 30 dias do vencimento"}}}},
    {"Banco341SemRegistroEsvaziaCarteiraEValores", "341",
     [](TgbTitulo& t) {
         // Without registration this bank keeps the TBoleto class but loses its wallet, its value
         // cells and the labels for deductions and additions. The three amounts that follow are
         // deliberately not zero, so that the empty cells come from this switch and not from
         // missing values.
         t.SetCobrancaRegistrada(0);
         t.SetDescontoAbatimento(Currency::FromCents(100));
         t.SetValorCobrado(Currency::FromCents(100));
         t.SetValorOutrosCreditos(Currency::FromCents(100));
     },
     "TBoleto",
     {{"txtCarteira", N, N, ""}, {"txtValorDescontoAbatimento", N, N, ""}, {"txtValorCobrado", N, N, ""},
      {"txtValorMoraMultaB", N, N, ""}, {"lblOutrasDeducoes", N, N, ""}, {"lblOutrosAcrescimos", N, N, ""},
      {"txtCarteira3", N, N, ""}, {"lblOutrasDeducoes3", N, N, ""}, {"lblOutrosAcrescimos3", N, N, ""},
      {"lblValorCobrado3", N, N, "(=) Valor Cobrado"}},
     {}, {}, {}},
    {"Banco399Registrado", "399", nullptr, "TBoleto",
     {{"txtNomeBanco3", -1, 6, "HSBC"},
      {"txtAgenciaCodigoCedente3", N, N, "1234/89012-03"},
      {"txtEspecieDocumento3", N, N, "PD"},
      {"txtEspecieMoeda3", N, N, "REAL"},
      {"lblLocalPagamento3", N, N, "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
      {"txtCodigoBaixa3", N, N, "0012345678-5"}},
     {"imgNomeBanco", "imgNomeBanco03"},
     {},
     {}},
    {"Banco748", "748", nullptr, "TBoleto",
     {{"txtNomeBanco3", N, N, ""},
      {"lblLocalPagamento3", N, N, "Local de Pagamento (Pagável preferencialmente em qualquer Agência )"},
      {"txtCodigoBanco3", N, N, "748-X"},
      {"txtCodigoBanco", N, N, "748-X"}},
     {"imgNomeBancoSicredi", "imgNomeBancoSicredi3"},
     {"imgNomeBanco03"},
     {}},
    {"Banco004", "004", nullptr, "TBoleto",
     {{"txtNomeBanco3", N, N, "BANCO DO NORDESTE"},
      {"lblLocalPagamento3", N, N, "Local de Pagamento (Pagável preferencialmente em qualquer Agência BANCO DO NORDESTE)"}},
     {},
     {"imgNomeBanco03", "imgNomeBancoSantander3"},
     {}},
    {"MascarasEEnderecoDoBeneficiario", "341",
     [](TgbTitulo& t) {
         t.Sacado().SetTipoInscricao(tiPessoaJuridica);
         // Fifteen digits for a mask of fourteen: the leading zero has to drop out, giving
         // 12.345.678/0001-95.
         t.Sacado().SetNumeroCPFCGC(QStringLiteral("012345678000195"));
         t.SacadoAvalista().SetNome(QStringLiteral("Fiadora Ágil"));
         t.SacadoAvalista().SetTipoInscricao(tiPessoaFisica);
         t.SacadoAvalista().SetNumeroCPFCGC(QStringLiteral("12345678909"));
         // A beneficiary address rearranges the cell. On the receipt the name moves from (8, 71)
         // to (48, 61) and the address takes (2, 74); on the compensation slip the name moves from
         // (8, 72) to (48, 63), with the address at (2, 76).
         t.Cedente().SetEnderecoCedente(QStringLiteral("Av. Brasil, 500 - Blumenau/SC"));
         t.SetImprimeFichaRegistro(tSim);
     },
     "TBoleto",
     {{"txtSacadoCPFCGC", N, N, "CNPJ: 12.345.678/0001-95"},
      {"txtSacadoCPFCGC3", N, N, "CNPJ: 12.345.678/0001-95"},
      {"txtSacadoAvalistaNome3", 70, 298, "FIADORA ÁGIL"},
      {"txtSacadoAvalistaCPFCGC3", 381, 298, "CNPJ:   . 12.345/6789-09"},
      {"lblSacadoAvalista3", 2, 298, "Sacador / Avalista "},
      {"txtNomeCedente", 48, 61, "INDÚSTRIA KALDO LTDA"},
      {"txtEnderecoCedente", 2, 74, "Av. Brasil, 500 - Blumenau/SC"},
      {"lblNomeCedente", 2, 63, "Beneficiário"},
      {"txtNomeCedente2", 48, 59, "INDÚSTRIA KALDO LTDA"},
      {"txtEnderecoCedente2", 2, 72, "Av. Brasil, 500 - Blumenau/SC"},
      {"lblNomeCedente2", 2, 61, "Beneficiário"},
      {"txtNomeCedente3", 48, 63, "INDÚSTRIA KALDO LTDA"},
      {"txtEnderecoCedente3", 2, 76, "Av. Brasil, 500 - Blumenau/SC"},
      {"lblNomeCedente3", 2, 65, "Beneficiário"}},
     {}, {}, {}},
    {"PagadorSemMascaraELinhaNoRecibo", "341",
     [](TgbTitulo& t) {
         // This type has neither mask nor prefix, so the document number must come out exactly as
         // stored.
         t.Sacado().SetTipoInscricao(tiOutro);
         t.Sacado().SetNumeroCPFCGC(QStringLiteral("EX-998877"));
         // Puts the digit line on the payer's receipt as well. The heading lblReciboSacado then
         // gives way to lblReciboPagador, the reverse of the first row, where lblReciboPagador and
         // txtLinhaDigitavel are the empty ones.
         t.Cedente().SetLinhaDigitavelRecibPagador(QStringLiteral("1"));
     },
     "TBoleto",
     {{"txtSacadoCPFCGC3", N, N, "EX-998877"},
      {"lblReciboPagador", 224, 0, "Recibo Pagador"},
      {"txtLinhaDigitavel", 224, 17, "34191.09123 34567.841233 48901.250000 7 97120000123456"},
      {"lblReciboSacado", N, N, ""}},
     {}, {}, {}},
    {"Correspondente320", "237",
     [](TgbTitulo& t) { t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("320")); },
     "TBoleto", {},
     {}, {},
     {{"txtInstrucoes3",
       {"Não receber após 30 dias do vencimento",
        "Titulo cedido fiduciariamente, não pagar diretamente a Indústria Kaldo Ltda",
        "Indústria Kaldo Ltda CNPJ: 12.345.678/0001-95", "Av. Brasil, 500 - 89010000 Centro Blumenau SC"}}}},
    {"Correspondente637", "399",
     [](TgbTitulo& t) { t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("637")); },
     "TBoleto",
     {{"txtNomeCedente3", N, N, "INDÚSTRIA KALDO LTDA      CNPJ: 12.345.678/0001-95"},
      {"txtNomeCedente", N, N, "INDÚSTRIA KALDO LTDA      CNPJ: 12.345.678/0001-95"}},
     {}, {}, {}},
    {"Correspondente707", "237",
     [](TgbTitulo& t) {
         // The correspondent's name is added to the beneficiary's, while the printed bank code
         // remains that of the title's bank, 237-4.
         t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("707"));
         // Needed for the cells ending in Entrega, where the added name and the bank code are
         // checked a second time.
         t.SetImprimeComprovanteEntrega(aSim);
     },
     "TBoleto",
     {{"txtNomeCedente3", N, N, "INDÚSTRIA KALDO LTDA / BANCO DAYCOVAL S.A"},
      {"txtNomeCedenteEntrega", N, N, "INDÚSTRIA KALDO LTDA / BANCO DAYCOVAL S.A"},
      {"txtCodigoBanco3", N, N, "237-4"},
      {"txtCodigoBancoEntrega", N, N, "237-4"},
      {"lblLocalPagamento3", N, N, "Local de Pagamento"}},
     {}, {"imgNomeBancoDaycoval3"}, {}},
    {"Banco104", "104",
     [](TgbTitulo& t) {
         ComTudo(t);
         // Adds the same three lines after the instruction as for bank 237 above. The rows for
         // banks 021 and 399 set the same correspondent and expect other results, so each layout
         // class has its own answer to it.
         t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("320"));
         t.Cedente().ContaBancaria().SetBoletoResponsabilidade(QStringLiteral("S"));
         t.Cedente().ContaBancaria().SetCIP(QStringLiteral("123"));
     },
     "TBoleto104",
     {{"txtNomeBanco", N, N, ""},
      {"txtNomeBanco3", N, N, ""},
      {"txtCodigoBanco3", 136, 6, "104-0"},
      {"lblLocalPagamento", N, N, "Local de Pagamento"},
      {"lblLocalPagamentoEntrega", N, N, "Local de Pagamento"},
      {"txtLinhaDigitavel4", 224, 16, "10492.34568 78000.000006 01234.567830 7 97120000123456"},
      {"lblReciboSacado", 581, 1, "Recibo do Pagador"},
      {"QRMemo1", 43, 343, "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\r\nPara pessoas com deficiência auditiva ou de fala: 0800 726 2492\r\nOuvidoria: 0800 725 7474    www.caixa.gov.br"},
      {"lblInstrucoes", N, N, "Instruções (Texto de Responsabilidade do Sacador/Avalista)"},
      {"lblInstrucoes2", N, N, "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"},
      {"lblInstrucoes3", N, N, "Instruções (Texto de Responsabilidade do Sacador/Avalista)"},
      {"lblValorDescontoAbatimento3", N, N, "(-) Desconto"},
      {"lblOutrasDeducoes3", N, N, "(-) Outras Deduções/Abatimentos"},
      {"lblMoraMulta3", N, N, "(+) Mora/Multa/Juros"},
      {"lblQuantidadeMoeda3", N, N, "Quantidade Moeda "},
      {"lblValorMoeda3", N, N, "xValor"},
      {"txtNumeroDocumento3", 113, 96, "4711"},
      {"txtCarteira3", 113, 120, "10"},
      {"txtEspecieMoeda3", 172, 120, "R$"},
      {"txtCodigoBaixa3", N, N, "00000000012345678-9"}},
     {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"},
     {},
     {{"txtInstrucoes3",
       {"Não receber após 30 dias do vencimento",
        "Titulo cedido fiduciariamente, não pagar diretamente a Indústria Kaldo Ltda",
        "Indústria Kaldo Ltda CNPJ: 12.345.678/0001-95", "Av. Brasil, 500 - 89010000 Centro Blumenau SC"}}}},
    {"Banco021ChavesSemCalculoPrevio", "021",
     [](TgbTitulo& t) {
         t.SetImprimeFichaRegistro(tSim);
         // In this layout the address is printed on the receipt only. On the compensation slip the
         // address stays empty and the name keeps its usual place, (8, 72).
         t.Cedente().SetEnderecoCedente(QStringLiteral("Av. Brasil, 500 - Blumenau/SC"));
         // Has no effect on the instructions here: the memo must hold the title's own line and
         // nothing more.
         t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("320"));
         // Plants a key that belongs to no part of this title. All three slips must print the key
         // worked out from the title itself, so the layout may neither trust a stored key nor rely
         // on someone having calculated it beforehand.
         t.SetChaveASBACE(QStringLiteral("de outro título"));
     },
     "TBoleto021",
     {{"txtChaveASBACE1", 5, 240, "CHAVE ASBACE: 1234567800067890123402105"},
      {"txtChaveASBACE2", 5, 236, "CHAVE ASBACE: 1234567800067890123402105"},
      {"txtChaveASBACE3", 5, 239, "CHAVE ASBACE: 1234567800067890123402105"},
      {"txtEnderecoCedente", 2, 74, "Av. Brasil, 500 - Blumenau/SC"},
      {"txtEnderecoCedente3", N, N, ""},
      {"txtNomeCedente3", 8, 72, "INDÚSTRIA KALDO LTDA"},
      {"txtCodigoBanco3", N, N, "021-3"},
      {"txtCodigoBanco", 135, 6, "021-3"},
      {"lblLocalPagamento3", N, N, "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
      {"txtEspecieMoeda3", N, N, "R$"}},
     {"imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3"},
     {},
     {{"txtInstrucoes3", {"Não receber após 30 dias do vencimento"}}}},
    {"Banco399SemRegistro", "399",
     [](TgbTitulo& t) {
         // For bank 399 this selects another class, TBoletoSemRegistro, whereas bank 341 keeps
         // TBoleto under the same setting. The registered form of bank 399 has its own row above.
         t.SetCobrancaRegistrada(0);
         t.SetImprimeComprovanteEntrega(aSim);
         t.Cedente().ContaBancaria().SetImprimirDigitoBoleto(1);
         t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("320"));
         // The complement gets a line to itself below the street on the receipt, and the address
         // line in the instructions stays without it.
         t.Cedente().Endereco().SetComplemento(QStringLiteral("Sala 2"));
         t.SetGeraObsevacaoPadraoVariaveis(1);
         t.SetValorDesconto(Currency::FromCents(1500));
         t.SetDataDesconto(EncodeDate(2024, 5, 5));
         // The instalment takes the cell at x = 519, and the due date stands to its right at x =
         // 615 instead of the 510 used by TBoleto.
         t.SetParcela(QStringLiteral("2/3"));
     },
     "TBoletoSemRegistro",
     {{"QRLabel5", 225, 14, "CNR - COBRANÇA NÃO REGISTRADA"},
      {"lblReciboSacado", 406, 14, "Recibo do Sacado"},
      {"lblNomeCedente3", N, N, "Cedente"},
      {"lblSacado3", N, N, "Sacado"},
      {"lblAgenciaCodigoCedente3", N, N, "Agência/Código Cedente"},
      {"lblSacadoCPFCGC3", N, N, "CPF/CNPJ do Sacado"},
      {"lblDataDocumento3", N, N, "Data de Emissão"},
      {"txtNomeCedente", 8, 71, "INDÚSTRIA KALDO LTDACNPJ: 12.345.678/0001-95"},
      {"txtCedenteRuaNumeroComplementoBairro", 8, 86, "Av. Brasil"},
      {"txtCedenteCEPEstado", 8, 100, "Sala 2"},
      {"txtNomeCedente3", 6, 72, "INDÚSTRIA KALDO LTDACNPJ: 12.345.678/0001-95"},
      {"txtAgenciaCodigoCedente3", N, N, "1234567"},
      {"txtNossoNumero3", N, N, "12345678"},
      {"txtNossoNumero", 510, 126, "12345678"},
      {"txtEspecieDocumento3", N, N, ""},
      {"txtAceite3", N, N, ""},
      {"txtDataProcessamento3", N, N, ""},
      {"txtCodigoBaixa3", N, N, ""},
      {"txtEspecieMoeda3", N, N, "REAL"},
      {"txtParcela", 519, 46, "2/3"},
      {"txtParcela3", 519, 47, "2/3"},
      {"txtDataVencimento", 615, 46, "10/05/2024"},
      {"txtDataVencimento3", 615, 47, "10/05/2024"},
      {"lblLocalPagamento3", N, N, "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
      {"txtNomeBanco3", N, N, "HSBC"}},
     {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco03"},
     {},
     {{"txtInstrucoes3",
       {"Conceder desconto de R$ 15,00para pagamento até 05/05/2024", "Não receber após 30 dias do vencimento",
        "Indústria Kaldo LtdaCNPJ: 12.345.678/0001-95", "Av. Brasil, 500 - 89010000 Centro Blumenau SC"}}}},
};

// Each row's name becomes the end of a test name, such as
// Titulos/LayoutsDoBoleto.CadaCelulaNoSeuLugarComSeuTexto/Referencia341. Names must therefore be
// unique and consist of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Titulos, LayoutsDoBoleto, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The refusals have to come from Layout itself, before anything is prepared. The rows with a bad
// number use an available bank and those with an unavailable bank a usable number, so each message
// can have only one cause.
TEST(LayoutsDoBoleto, NossoNumeroVazioOuZeroEBancoDesconhecidoRecusam) {
    const struct {
        const char* banco;
        const char* nossoNumero;
        const char* mensagem;
    } casos[] = {
        {"341", "000", "Nosso Número em branco ou Inválido (000)!"},
        {"341", "", "Nosso Número em branco ou Inválido ()!"},
        {"999", "123", "O banco 999 não está disponível"},
        {"229", "123", "O banco 229 não está disponível"},
    };
    for (const auto& c : casos) {
        TgbTitulo t;
        // Stands outside MensagemDe on purpose to the result: an exception raised while filling
        // the title would fail the test and could not pass for the expected refusal.
        PreencherSlip(t, QString::fromLatin1(c.banco));
        t.SetNossoNumero(QString::fromLatin1(c.nossoNumero));
        EXPECT_EQ(MensagemDe([&] { TgbTituloSaida::Layout(t); }).toStdString(), std::string(c.mensagem)) << c.banco;
    }
}

TEST(LayoutsDoBoleto, DataZeroImprime30De12De1899EFontesDoNome) {
    TgbTitulo t;
    PreencherSlip(t, QStringLiteral("004"));
    // Zero is the origin of the VCL date scale, 30 December 1899. It prints as that date and is
    // not treated as an empty field.
    t.SetDataDocumento(0);
    auto layout = TgbTituloSaida::Layout(t);
    layout->Prepare();
    EXPECT_EQ(layout->Rotulo(QStringLiteral("txtDataDocumento3"))->Caption().toStdString(), "30/12/1899");
    EXPECT_DOUBLE_EQ(layout->Rotulo(QStringLiteral("txtNomeBanco3"))->Font().Size, 8);
    EXPECT_DOUBLE_EQ(layout->Rotulo(QStringLiteral("txtLocalPagamento3"))->Font().Size, 8);
    PreencherSlip(t, QStringLiteral("001"));
    layout = TgbTituloSaida::Layout(t);
    // Read without calling Prepare, so the size chosen for the bank must already be set when
    // Layout returns. Bank 001 gets 10 and 7 points where bank 004 gets 8 and 8.
    EXPECT_DOUBLE_EQ(layout->Rotulo(QStringLiteral("txtNomeBanco3"))->Font().Size, 10);
    EXPECT_DOUBLE_EQ(layout->Rotulo(QStringLiteral("txtLocalPagamento3"))->Font().Size, 7);
}

// Design fonts are character heights in px (8 px = 6 pt, 9 px = 6.75 pt),
// whatever the fill does afterwards.
TEST(LayoutsDoBoleto, FontesDasInstrucoesEmPixels) {
    const struct {
        const char* banco;
        const char* memo;
        double pontos;
    } casos[] = {
        {"341", "txtInstrucoes", 6.75}, {"341", "txtInstrucoes2", 6.75}, {"341", "txtInstrucoes3", 6.75},
        {"104", "txtInstrucoes", 6},    {"104", "txtInstrucoes2", 6},    {"104", "txtInstrucoes3", 6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.memo);
        TgbTitulo t;
        PreencherSlip(t, QString::fromLatin1(c.banco));
        // Includes the registration record, so that txtInstrucoes2 is measured in a slip that
        // prints it.
        t.SetImprimeFichaRegistro(tSim);
        auto layout = TgbTituloSaida::Layout(t);
        layout->Prepare();
        EXPECT_DOUBLE_EQ(layout->Memo(QString::fromLatin1(c.memo))->Font().Size, c.pontos);
    }
}

TEST(LayoutsDoBoleto, SemComprovanteAPaginaComecaNoReciboEBandasNaoCortam) {
    TgbTitulo t;
    PreencherSlip(t, QStringLiteral("341"));
    auto layout = TgbTituloSaida::Layout(t);
    const TReportDocument& doc = layout->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    int pagina = 0;
    const TDisplayItem* recibo = Texto(doc, QStringLiteral("lblReciboSacado"), &pagina);
    ASSERT_NE(recibo, nullptr);
    // With the receipt off, the first band starts at the 5 mm top margin, which puts a label at y
    // = 12 at 5 + 3.175 = 8.175 mm.
    EXPECT_NEAR(recibo->Rect.top(), 5 + 12 * kPx, 0.01);
    EXPECT_EQ(Texto(doc, QStringLiteral("txtCodigoBancoEntrega")), nullptr);

    t.SetImprimeComprovanteEntrega(aSim);
    t.SetImprimeFichaRegistro(tSim);
    // Replaces the layout that doc and recibo were obtained from, so nothing below may read them
    // again.
    layout = TgbTituloSaida::Layout(t);
    const TReportDocument& duas = layout->Prepare();
    // Fatal, because the loop that follows asks for page 2 and has nothing to look at without it.
    ASSERT_EQ(duas.PageCount(), 2);
    // The compensation slip moves whole to page 2.
    for (const TDisplayItem& it : duas.Page(2).Items) EXPECT_EQ(it.Band.toStdString(), "bandDetalhe");
    // Only the page number matters here. If the element were missing, pagina would keep the value
    // from the lookup in the one-page document and the comparison with 2 would still fail.
    Texto(duas, QStringLiteral("txtLinhaDigitavel3"), &pagina);
    EXPECT_EQ(pagina, 2);
}

// The payer's address lines join only the parts it has: an empty address
// prints nothing (no ", " nor an empty CEP's "-"), a partial one no stray
// separator.
TEST(LayoutsDoBoleto, EnderecoDoPagadorSoComAsPartesQueTem) {
    // Hides the Caso of the table above inside this test. The first seven fields are the parts as
    // entered, and linha1 and linha2 the two lines expected from them, in capitals.
    struct Caso {
        const char *rua, *numero, *complemento, *cep, *bairro, *cidade, *uf;
        const char *linha1, *linha2;
    };
    for (const Caso& c : {Caso{"", "", "", "", "", "", "", "", ""},
                          Caso{"Rua das Flores", "", "", "", "", "Cuiabá", "MT", "RUA DAS FLORES", "CUIABÁ    MT"},
                          Caso{"", "10", "fundos", "78005000", "", "", "", "10   FUNDOS", "78005-000"},
                          Caso{"Rua das Acácias", "123", "ap. 4", "01310100", "Centro", "São Paulo", "SP",
                               "RUA DAS ACÁCIAS, 123   AP. 4", "01310-100    CENTRO    SÃO PAULO    SP"}}) {
        TgbTitulo t;
        PreencherSlip(t, QStringLiteral("341"));
        // A reference into the title, so the setters below change t directly. They must all run
        // before Layout(t) is called.
        TgbEndereco& e = t.Sacado().Endereco();
        e.SetRua(QString::fromUtf8(c.rua));
        e.SetNumero(QString::fromUtf8(c.numero));
        e.SetComplemento(QString::fromUtf8(c.complemento));
        e.SetCEP(QString::fromUtf8(c.cep));
        e.SetBairro(QString::fromUtf8(c.bairro));
        e.SetCidade(QString::fromUtf8(c.cidade));
        e.SetEstado(QString::fromUtf8(c.uf));
        auto layout = TgbTituloSaida::Layout(t);
        layout->Prepare();
        // Compares the captions and not the printed items, because an empty line leaves no item to
        // look at. In the third row the missing street takes its comma with it, leaving "10
        // FUNDOS", and the CEP 78005000 stands alone as 78005-000.
        EXPECT_EQ(layout->Rotulo(QStringLiteral("txtSacadoRuaNumeroComplemento3"))->Caption(), QString::fromUtf8(c.linha1))
            << c.rua;
        EXPECT_EQ(layout->Rotulo(QStringLiteral("txtSacadoCEPBairroCidadeEstado3"))->Caption(), QString::fromUtf8(c.linha2))
            << c.rua;
    }
}

} // namespace
