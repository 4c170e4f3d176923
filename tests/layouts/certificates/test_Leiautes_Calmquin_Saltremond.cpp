// The Calmquin certificate and guide, the Fendrowalkery and Kelvor
// certificates and the Saltremond certificate through the screen's click and
// the library's own export table: the shape of every page over tables of
// cases, the remarks lines, the page sums, the plant-town sender rule, the
// guide's product-code order and golden renderings.
#include "platform/print/RDprintForms.h"
#include "platform/print/ReportOutput.h"
#include "platform/db/db.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/layouts/certificates/CertificadoFixture.h"

#include <QDir>

#include <functional>
#include <map>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Calmquin is the one firm here with both a guide and a certificate. EhGuia compares against
// kGuiaCalmquin to decide which of the two configuration places and which document type a layout
// gets, so a second guide added here would also have to be added there.
const QString kCertCalmquin = QStringLiteral("ex_impressao_certificado_sanitario_calmquin");
const QString kGuiaCalmquin = QStringLiteral("ex_impressao_guia_transito_calmquin");
const QString kCertFendrowalkery = QStringLiteral("ex_impressao_certificado_sanitario_fendrowalkery");
const QString kCertKelvor = QStringLiteral("ex_impressao_certificado_sanitario_kelvor");
const QString kCertSaltremond = QStringLiteral("ex_impressao_certificado_sanitario_saltremond");

// The rule under test compares this town text with the sender's company name (razao_social), not
// with a city column, so PlantTownSenderRule writes it into the name of company 913.
const QString kCidadePlanta = QStringLiteral("TANGARINA");
const QString kFirmaPlanta = QStringLiteral("COOPERATIVA CALMQUIN CARNE");
const QString kRemetenteFendrowalkery = QStringLiteral("DISTRIBUIDORA FENDROWALKERY DE CARNE");
const QString kEmpresa3 = QStringLiteral("FRIGORIFICO TRES MARIAS LTDA");

// n characters of remarks, no blank at either end.
QString Observacao(int n) {
    // A block is five characters wide because the counter is kept to one digit, so any cut
    // position can be worked out. Observacao(10) starts as "OBS0 OBS1 ", and its closing blank
    // becomes Z: "OBS0 OBS1Z". Without that last step the trimming done by the layouts would
    // shorten lengths that are multiples of five, and the line counts in the tables would no
    // longer sit on their limits. Zero gives an empty string.
    QString s;
    for (int i = 0; s.size() < n; ++i) s += QStringLiteral("OBS%1 ").arg(i % 10);
    s = s.left(n);
    if (s.endsWith(u' ')) s[s.size() - 1] = u'Z';
    return s;
}

class Planta : public Certificado {
protected:
    // The base fixture is set up first, then the three texts that the Calmquin, Saltremond and
    // Fendrowalkery rules read from the settings. They stay for the whole test, since DeNovo does
    // not write them again. A test that needs another value overwrites it before printing.
    void SetUp() override {
        Certificado::SetUp();
        WriteSetting(kChaveLeiautesCertificados, QStringLiteral("CidadePlantaCalmquin"), kCidadePlanta);
        WriteSetting(kChaveLeiautesCertificados, QStringLiteral("FirmaPlantaCalmquin"), kFirmaPlanta);
        WriteSetting(kChaveLeiautesCertificados, QStringLiteral("RemetenteFendrowalkery"), kRemetenteFendrowalkery);
    }
    // Company 3 is deleted before it is inserted because DeNovo runs this many times within one
    // test. The delete also copes with a case that has already removed the row, as one of the
    // sender rule's cases does.
    void InsertRows() override {
        Certificado::InsertRows();
        Run(QStringLiteral("delete from kaldo_fis.empresa where codigo_empresa = 3"));
        Insert(QStringLiteral("kaldo_fis.empresa"), {{"codigo_empresa", 3}, {"razao_social", kEmpresa3}});
    }
    static bool EhGuia(const QString& leiaute) { return leiaute == kGuiaCalmquin; }
    // A note of `itens` products printed by the layout; `antes` changes the
    // note's rows, `aposMostra` stands for the user's typing after FormShow.
    void Imprime(const QString& leiaute, int itens, const QString& memo, const std::function<void()>& antes = {}) {
        // The order matters. The note has to exist before `antes` can update its rows, and both
        // come before the screen is shown. The memo is set last, so remarks typed by `aposMostra`
        // would be overwritten by `memo`.
        if (itens > 0) Nota(itens, {1});
        if (antes) antes();
        // The guide's layout goes in the first place and the certificate's in the second. The
        // other place is left empty, so the click can find a layout only under the matching
        // document type.
        Configura(EhGuia(leiaute) ? leiaute : QString(), EhGuia(leiaute) ? QString() : leiaute);
        Mostra();
        if (aposMostra) aposMostra();
        form->Memo1->SetText(memo);
        Clica(leiaute);
    }
    // "&Imprime" of the layout's document type; the Saltremond certificate
    // always ends in the preview, which the user closes.
    void Clica(const QString& leiaute) {
        // The count is taken before the click because some tests print several times on the same
        // screen without DeNovo. What is checked is the growth caused by this click: none for a
        // job that ends in the preview, exactly one for the others.
        const size_t antes = enviados.size();
        if (leiaute == kCertSaltremond) {
            // The handler has to be registered before the click, since the preview is modal and
            // the click does not return until something closes it.
            ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) { ui.robot.Click(p.B_Fechar); });
            Certificado::Clica(1);
            EXPECT_EQ(enviados.size(), antes);
        } else {
            // Document type 0 is the guide and 1 the certificate.
            Certificado::Clica(EhGuia(leiaute) ? 0 : 1);
            EXPECT_EQ(enviados.size(), antes + 1) << leiaute.toStdString();
        }
    }
    // Lets one test print many cases: it puts the rows back, forgets the jobs already sent and
    // drops the typing hook. A test that uses `aposMostra` must therefore assign it after this
    // call, not before.
    void DeNovo() {
        InsertRows();
        enviados.clear();
        aposMostra = {};
    }
    std::function<void()> aposMostra;
    // The page's lines at a column (down to `ate`) as runs: P product, S all
    // asterisks, X all "X", R remarks ("P11-22 S23"); then "C<line>" for a
    // "CONTINUA..." at column 124.
    QString Forma(int pagina, int coluna, int ate) {
        // Keyed by line, so the runs come out from top to bottom whatever the order of printing.
        // If two items share a line at this column, the later one decides its letter.
        std::map<int, QChar> tipo;
        QStringList continua;
        for (const TRDItem& i : Job().Paginas.at(static_cast<size_t>(pagina - 1)).Itens) {
            if (i.Coluna == 124 && i.Texto == QLatin1String("CONTINUA...")) continua << QStringLiteral("C%1").arg(i.Linha);
            if (i.Coluna != coluna || i.Linha > ate) continue;
            QChar t = u'R';
            // An empty text equals a run of zero asterisks, so without the emptiness test it would
            // count as S. It falls through to R instead. A remarks line that is merely filled out
            // with X, such as "Obs:ABCXXX", also stays R, because it is not X from end to end.
            if (!i.Texto.isEmpty() && i.Texto == QString(i.Texto.size(), u'*')) t = u'S';
            else if (!i.Texto.isEmpty() && i.Texto == QString(i.Texto.size(), u'X')) t = u'X';
            else if (i.Texto.startsWith(QLatin1String("CORTE"))) t = u'P';
            tipo[i.Linha] = t;
        }
        // Neighbouring lines of one kind are joined. A run ends where the kind changes or a line
        // is missing, so P on 11 and 12, S on 13 and R on 14 give "P11-12 S13 R14", while P on 11
        // and 13 would give "P11 P13". A gap in the product list therefore shows up in the
        // comparison.
        QStringList runs;
        for (auto it = tipo.begin(); it != tipo.end();) {
            const int de = it->first;
            int fim = de;
            const QChar t = it->second;
            auto j = std::next(it);
            while (j != tipo.end() && j->second == t && j->first == fim + 1) fim = (j++)->first;
            runs << (de == fim ? QStringLiteral("%1%2").arg(t).arg(de) : QStringLiteral("%1%2-%3").arg(t).arg(de).arg(fim));
            it = j;
        }
        // A page with nothing at the column and no continuation text gives an empty string. The
        // tables use that for a page that holds its closing block alone.
        return (runs + continua).join(u' ');
    }
    // One string per page, so comparing the list also checks the number of pages.
    QStringList Formas(int coluna, int ate) {
        QStringList r;
        for (size_t p = 1; p <= Job().Paginas.size(); ++p) r << Forma(static_cast<int>(p), coluna, ate);
        return r;
    }
    // Pages count from 1 here and in Forma. The result is 0 when nothing was printed at the place,
    // so a moved text fails the font check instead of passing unnoticed.
    TFonte Fonte(int pagina, int linha, int coluna) {
        for (const TRDItem& i : Job().Paginas.at(static_cast<size_t>(pagina - 1)).Itens)
            if (i.Linha == linha && i.Coluna == coluna) return i.Fonte;
        return 0;
    }
    // The descriptions in reverse order of the product codes: CS01 "CORTE Y", CS02 "CORTE X", ...
    void DescricoesInvertidas() {
        // Product 91301 gets chr(90 - 1), "Y", 91302 gets "X" and 91303 gets "W", so sorting by
        // description runs against sorting by code. The letters last for 25 products, down to "A"
        // at 91325. The texts keep the "CORTE" prefix by which Forma recognises a product.
        Run(QStringLiteral("update kaldo_ven.produto set descricao_certificado = concat('CORTE ', chr((90 - (sequencial_produto - 91300))::int))"
                           " where sequencial_produto between 91301 and 91399"));
    }
    QStringList Descricoes(int pagina, int primeira, int coluna, int n) {
        QStringList r;
        for (int l = primeira; l < primeira + n; ++l) r << Texto(Job(), pagina, l, coluna);
        return r;
    }
};

} // namespace

// ---------------------------------------------------------------- the separator certificates

TEST_F(Planta, SeparatorCertificatesPagesBreaksAndRemarks) {
    // Not empty, but nothing is left after trimming. Such a memo prints no remarks line, yet it
    // does not act like an empty one: with twelve products the first page ends with "CONTINUA..."
    // and a second page follows that has only the closing block.
    const QString brancas = QStringLiteral("  \r\n\r\n   ");
    struct Caso {
        QString leiaute;
        int itens;
        QString memo;
        QStringList formas;
    } casos[] = {
        {kCertCalmquin, 12, QString(), {"P11-22"}},
        {kCertCalmquin, 12, QStringLiteral("CARGA"), {"P11-22 C22", "R11"}},
        {kCertCalmquin, 13, QString(), {"P11-22 C22", "P11 S12"}},
        {kCertCalmquin, 11, QStringLiteral("CARGA"), {"P11-21 S22 C21", "R11"}},
        // Blank lines: no remarks line; a full page still closes.
        {kCertCalmquin, 11, brancas, {"P11-21 S22"}},
        {kCertCalmquin, 12, brancas, {"P11-22 C22", ""}},
        {kCertCalmquin, 2, QStringLiteral("A"), {"P11-12 S13 R14"}},
        {kCertCalmquin, 2, Observacao(253), {"P11-12 S13 R14-16"}},
        {kCertCalmquin, 2, Observacao(379), {"P11-12 S13 R14-16"}},
        {kCertFendrowalkery, 12, QString(), {"P11-22"}},
        {kCertFendrowalkery, 12, QStringLiteral("CARGA"), {"P11-22 C22", "R11"}},
        {kCertFendrowalkery, 13, QStringLiteral("CARGA"), {"P11-22 C22", "P11 S12 R13"}},
        {kCertFendrowalkery, 11, QStringLiteral("CARGA"), {"P11-21 S22 C21", "R11"}},
        {kCertFendrowalkery, 12, brancas, {"P11-22 C22", ""}},
        {kCertKelvor, 10, QString(), {"P14-23"}},
        {kCertKelvor, 11, QString(), {"P14-23 C23", "P14 S15"}},
        {kCertKelvor, 9, brancas, {"P14-22 S23"}},
        {kCertKelvor, 8, Observacao(253), {"P14-21 S22 R23 C21", "R14-15"}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(c.leiaute, c.itens, c.memo);
        const bool kelvor = c.leiaute == kCertKelvor;
        EXPECT_EQ(Formas(kelvor ? 6 : 9, kelvor ? 23 : 22), c.formas)
            << c.leiaute.toStdString() << " " << c.itens << " " << c.memo.size();
        // The block closes every page.
        for (size_t p = 1; p <= Job().Paginas.size(); ++p)
            EXPECT_EQ(Texto(Job(), static_cast<int>(p), 24, 22), QStringLiteral("4471")) << p;
        // The first product line is 11, and 11 + 3 = 14 on Kelvor.
        EXPECT_EQ(Fonte(1, 11 + (kelvor ? 3 : 0), kelvor ? 6 : 9), comp17);
    }
}

TEST_F(Planta, SeparatorCertificatesRemarkPieces) {
    // 253 characters: the third line holds the 253rd alone; past 378 the text is cut.
    const QString o253 = Observacao(252) + QStringLiteral("Q");
    // 252 characters fill exactly two lines of 126, so the added Q is alone on the third. With
    // products on 11 and 12 and the separator on 13, the three remarks lines are 14, 15 and 16.
    Imprime(kCertCalmquin, 2, o253);
    EXPECT_EQ(Texto(Job(), 1, 13, 9), QString(73, u'*'));
    // The separator is in the normal font, unlike the product rows, which are in comp17.
    EXPECT_EQ(Fonte(1, 13, 9), normal);
    EXPECT_EQ(Texto(Job(), 1, 14, 9), o253.left(126).trimmed());
    EXPECT_EQ(Texto(Job(), 1, 16, 9), QStringLiteral("Q"));
    DeNovo();
    const QString o379 = Observacao(379);
    Imprime(kCertKelvor, 2, o379);
    EXPECT_EQ(Texto(Job(), 1, 19, 6), o379.mid(252, 126).trimmed());
    EXPECT_EQ(Texto(Job(), 1, 20, 6), QStringLiteral("<nada>"));
    // The pieces are cut from the trimmed memo, and its line breaks print as blanks.
    DeNovo();
    const QString o200 = Observacao(200);
    Imprime(kCertFendrowalkery, 2, QStringLiteral("\r\n\r\n  ") + o200 + QStringLiteral("\r\nFIM"));
    EXPECT_EQ(Texto(Job(), 1, 14, 9), o200.left(126).trimmed());
    EXPECT_EQ(Texto(Job(), 1, 15, 9), (o200.mid(126) + QStringLiteral("  FIM")).trimmed());
    EXPECT_EQ(Texto(Job(), 1, 16, 9), QStringLiteral("<nada>"));
}

TEST_F(Planta, CalmquinCertificateRowsBlockAndPageSums) {
    Imprime(kCertCalmquin, 2, QString());
    EXPECT_EQ(Texto(Job(), 1, 12, 9), QStringLiteral("CORTE BOVINO 02 RESFRIADO"));
    // The fixture's product i weighs 1000 + 12.5 * i and has quantity i, which explains the
    // figures in this file: product 2 gives 1025 and 2, and products 1 and 2 together 2037.5 and
    // 3. Weights are padded on the left to 15 characters and quantities to 10, so the blanks are
    // part of the expected text.
    EXPECT_EQ(Texto(Job(), 1, 12, 76), QStringLiteral("      1.025,000"));
    EXPECT_EQ(Texto(Job(), 1, 12, 97), QStringLiteral("      2,00"));
    EXPECT_EQ(Texto(Job(), 1, 12, 110), QStringLiteral("CAIXA"));
    // The key is line and column, and the value is the whole text that starts there.
    const std::map<std::pair<int, int>, QString> bloco = {
        {{24, 22}, "4471"},
        {{24, 52}, "2"},
        {{24, 76}, "      2.037,500"},
        {{24, 97}, "      3,00"},
        {{24, 116}, "-18 GRAUS"},
        {{26, 86}, "FRIGORIFICO SERRA AZUL LTDA"},
        {{27, 86}, "MERCADO BOM PRECO LTDA"},
        {{28, 86}, "FRIGORIFICO SERRA AZUL LTDA"},
        {{29, 29}, "CAMINHAO FRIGORIFICO - MVX4I21"},
        {{29, 86}, "PALMAS - TO"},
        {{30, 30}, "07:45:00"},
        {{30, 86}, "LC-55871"},
        {{31, 61}, "04"},
        // The workstation's date (05/03/2026), not the issue's; two-digit year.
        {{34, 76}, "05"},
        {{34, 86}, "Março"},
        {{34, 126}, "26"},
    };
    for (const auto& [lugar, texto] : bloco) EXPECT_EQ(Texto(Job(), 1, lugar.first, lugar.second), texto) << lugar.first << "," << lugar.second;
    EXPECT_EQ(Fonte(1, 34, 86), normal);
    EXPECT_EQ(Fonte(1, 31, 61), comp17);
    // One note, one customer: never "DIVERSOS".
    EXPECT_FALSE(form->ImprimeDiversos);
    // These fields are read after the print, so they show what the run left on the form. They
    // agree with the consignee and the destination in the block above.
    EXPECT_EQ(form->Consignatario_Ini, QStringLiteral("MERCADO BOM PRECO LTDA"));
    EXPECT_EQ(form->Destino_Ini, QStringLiteral("PALMAS - TO"));
    EXPECT_EQ(Job().Paginas[0].Linhas, 44);
    EXPECT_EQ(Job().Paginas[0].Colunas, 142);

    // Page sums: 13 products give the sums of twelve, then of the 13th alone;
    // a page of remarks only sums zero.
    DeNovo();
    Imprime(kCertCalmquin, 13, QString());
    // Products 1 to 12 weigh 12000 + 12.5 * 78 = 12975 and their quantities add up to 78. Page 2
    // starts again from zero and shows the 13th alone: 1162.5 and 13. A sum carried over would
    // give 14137.5 there.
    EXPECT_EQ(Texto(Job(), 1, 24, 76), QStringLiteral("     12.975,000"));
    EXPECT_EQ(Texto(Job(), 1, 24, 97), QStringLiteral("     78,00"));
    EXPECT_EQ(Texto(Job(), 2, 24, 76), QStringLiteral("      1.162,500"));
    EXPECT_EQ(Texto(Job(), 2, 24, 97), QStringLiteral("     13,00"));
    DeNovo();
    // Twelve products fill page 1 and the single remarks line goes to page 2. The sums there are
    // printed as zeros and not left out.
    Imprime(kCertCalmquin, 12, QStringLiteral("CARGA"));
    EXPECT_EQ(Texto(Job(), 2, 24, 76), QStringLiteral("          0,000"));
    EXPECT_EQ(Texto(Job(), 2, 24, 97), QStringLiteral("      0,00"));

    // A seal time left at zero prints midnight.
    DeNovo();
    // Assigned after DeNovo, which clears the hook, and run by Imprime once the screen is shown,
    // as a user's change would be.
    aposMostra = [this] { form->AdrockDateTimeEdit3->SetTime(0); };
    Imprime(kCertCalmquin, 1, QString());
    EXPECT_EQ(Texto(Job(), 1, 30, 30), QStringLiteral("00:00:00"));
}

TEST_F(Planta, FendrowalkeryAndKelvorBlocks) {
    Imprime(kCertFendrowalkery, 2, QString());
    // The sender comes from the settings text written in SetUp, while the shipper two lines below
    // is still the company of the note.
    EXPECT_EQ(Texto(Job(), 1, 26, 86), kRemetenteFendrowalkery);
    EXPECT_EQ(Texto(Job(), 1, 28, 86), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));
    EXPECT_EQ(Texto(Job(), 1, 29, 29), QStringLiteral("CAMINHAO FRIGORIFICO - MVX4I21"));
    EXPECT_EQ(Texto(Job(), 1, 24, 116), QStringLiteral("-18 GRAUS"));
    EXPECT_EQ(Texto(Job(), 1, 31, 61), QStringLiteral("04"));
    // No page sums.
    EXPECT_EQ(Texto(Job(), 1, 24, 76), QStringLiteral("<nada>"));
    EXPECT_EQ(Texto(Job(), 1, 24, 97), QStringLiteral("<nada>"));

    DeNovo();
    Imprime(kCertKelvor, 2, QString());
    EXPECT_EQ(Texto(Job(), 1, 15, 6), QStringLiteral("CORTE BOVINO 02 RESFRIADO"));
    EXPECT_EQ(Texto(Job(), 1, 15, 70), QStringLiteral("      1.025,000"));
    // The quantity's blanks do not cover the weight's last digits (columns
    // 70 + 15 pass 83): it starts at 85, its digits where they were.
    EXPECT_EQ(Texto(Job(), 1, 15, 85), QStringLiteral("    2,00"));
    for (const TRDAnomalia& a : Job().Anomalias)
        EXPECT_FALSE(a.Tipo == TRDAnomalia::Sobreposicao && a.Linha < 24) << a.Linha << " " << a.Coluna;
    EXPECT_EQ(Texto(Job(), 1, 15, 102), QStringLiteral("CAIXA"));
    const std::map<std::pair<int, int>, QString> bloco = {
        {{24, 22}, "4471"},
        {{24, 52}, "2"},
        {{24, 110}, "Temp.: -18 GRAUS"},
        {{26, 90}, "FRIGORIFICO SERRA AZUL LTDA"},
        {{27, 90}, "MERCADO BOM PRECO LTDA"},
        {{28, 90}, "FRIGORIFICO SERRA AZUL LTDA"},
        {{29, 50}, "MVX4I21"},
        {{29, 90}, "PALMAS - TO"},
        {{30, 35}, "07:45:00"},
        {{30, 90}, "LC-55871"},
        {{34, 55}, "ARAGUAINA,"},
        {{34, 88}, "05"},
        {{34, 102}, "Março"},
        {{34, 129}, "26"},
        // A one-page certificate has no brand; no copies on this form.
        {{27, 35}, "<nada>"},
        {{31, 61}, "<nada>"},
    };
    for (const auto& [lugar, texto] : bloco) EXPECT_EQ(Texto(Job(), 1, lugar.first, lugar.second), texto) << lugar.first << "," << lugar.second;
    EXPECT_EQ(Fonte(1, 34, 55), normal);
}

// The brand belongs to the blocks of pages the products, the separator or the
// first remarks line break; never to the last page's.
TEST_F(Planta, KelvorBrandOnlyInBreakingBlocks) {
    struct Caso {
        int itens;
        QString memo;
        QStringList marcas;   // 27, 35 of each page
    } casos[] = {
        {10, QString(), {"<nada>"}},
        {11, QString(), {"SERRA", "<nada>"}},
        {10, QStringLiteral("CARGA"), {"SERRA", "<nada>"}},
        {9, QStringLiteral("CARGA"), {"SERRA", "<nada>"}},
        {8, Observacao(253), {"<nada>", "<nada>"}},
        {21, QString(), {"SERRA", "SERRA", "<nada>"}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(kCertKelvor, c.itens, c.memo);
        QStringList marcas;
        for (size_t p = 1; p <= Job().Paginas.size(); ++p) marcas << Texto(Job(), static_cast<int>(p), 27, 35);
        EXPECT_EQ(marcas, c.marcas) << c.itens << " " << c.memo.size();
    }
}

// ---------------------------------------------------------------- the sender rule

TEST_F(Planta, PlantTownSenderRule) {
    // Given to Imprime as `antes`, so the update runs on rows DeNovo has just written and before
    // the screen is shown. The cases without a change expect the usual name right after cases that
    // replaced it, so they depend on InsertRows restoring company 913.
    auto daPlanta = [this] {
        Run(QStringLiteral("update kaldo_fis.empresa set razao_social = '%1' where codigo_empresa = 913").arg(kCidadePlanta));
    };
    // With company 3 gone the sender's place stays empty, but the shipper is still the plant's
    // firm, because that text comes from the settings and not from a row.
    auto sem3 = [this, daPlanta] {
        daPlanta();
        Run(QStringLiteral("delete from kaldo_fis.empresa where codigo_empresa = 3"));
    };
    struct Caso {
        QString leiaute;
        std::function<void()> antes;
        // Line and column of the sender, then of the shipper. They differ between the forms, and
        // on the guide the two do not even share a column.
        int linhaRemetente, colunaRemetente, linhaEmbarcador, colunaEmbarcador;
        QString remetente, embarcador;
    } casos[] = {
        {kCertCalmquin, daPlanta, 26, 86, 28, 86, kEmpresa3, kFirmaPlanta},
        {kCertCalmquin, sem3, 26, 86, 28, 86, QStringLiteral("<nada>"), kFirmaPlanta},
        {kCertCalmquin, {}, 26, 86, 28, 86, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA")},
        {kGuiaCalmquin, daPlanta, 29, 84, 32, 86, kEmpresa3, kFirmaPlanta},
        {kGuiaCalmquin, sem3, 29, 84, 32, 86, QStringLiteral("<nada>"), kFirmaPlanta},
        {kCertSaltremond, daPlanta, 26, 86, 28, 86, kEmpresa3, kFirmaPlanta},
        {kCertSaltremond, {}, 26, 86, 28, 86, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA")},
        // Not the Kelvor form: its sender is the row's.
        {kCertKelvor, daPlanta, 26, 90, 28, 90, kCidadePlanta, kCidadePlanta},
    };
    for (const Caso& c : casos) {
        DeNovo();
        // Two pages: the rule's texts print on both.
        Imprime(c.leiaute, 16, QString(), c.antes);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(Texto(Job(), p, c.linhaRemetente, c.colunaRemetente), c.remetente) << c.leiaute.toStdString() << " " << p;
            EXPECT_EQ(Texto(Job(), p, c.linhaEmbarcador, c.colunaEmbarcador), c.embarcador) << c.leiaute.toStdString() << " " << p;
        }
    }
}

// Without the town text in the settings an empty sender is not the plant's.
TEST_F(Planta, EmptyTownTextNeverMatches) {
    // Replaces the text SetUp wrote, so the setting and the company name are both empty and
    // therefore equal. A bare comparison would take that for the plant and print company 3 and the
    // plant's firm. Both places must stay empty.
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("CidadePlantaCalmquin"), QString());
    Imprime(kCertCalmquin, 2, QString(), [this] {
        Run(QStringLiteral("update kaldo_fis.empresa set razao_social = '' where codigo_empresa = 913"));
    });
    EXPECT_EQ(Texto(Job(), 1, 26, 86), QStringLiteral("<nada>"));
    EXPECT_EQ(Texto(Job(), 1, 28, 86), QStringLiteral("<nada>"));
}

// ---------------------------------------------------------------- the Calmquin guide

TEST_F(Planta, CalmquinGuidePagesAndRemarksBlock) {
    const QString abc = QStringLiteral("ABC");
    // The guide has 15 lines, 12 to 26, and keeps room at the foot of every page for the separator
    // and the remarks. One remarks line leaves 15 - 1 - 1 = 13 products, so a 14th goes to page 2
    // and the remarks are printed again there. Lines left over after the remarks are filled with
    // X, but without remarks they stay blank. "Obs:" uses four characters of the first line, so
    // 123 characters already need two lines and leave room for 12 products.
    struct Caso {
        int itens;
        QString memo;
        QStringList formas;
    } casos[] = {
        {15, QString(), {"P12-26"}},
        {3, QString(), {"P12-14 S15"}},
        {3, abc, {"P12-14 S15 R16 X17-26"}},
        {13, abc, {"P12-24 S25 R26"}},
        {14, abc, {"P12-24 S25 R26", "P12 S13 R14 X15-26"}},
        {16, QString(), {"P12-26", "P12 S13"}},
        {12, Observacao(123), {"P12-23 S24 R25-26"}},
        {13, Observacao(123), {"P12-23 S24 R25-26", "P12 S13 R14-15 X16-26"}},
        // Fifteen or more remarks lines never stand inside the product list.
        {15, Observacao(1900), {"P12-26"}},
        {16, Observacao(1900), {"P12-26", "P12 S13 R14-26"}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(kGuiaCalmquin, c.itens, c.memo);
        EXPECT_EQ(Formas(5, 26), c.formas) << c.itens << " " << c.memo.size();
        for (size_t p = 1; p <= Job().Paginas.size(); ++p) {
            EXPECT_EQ(Texto(Job(), static_cast<int>(p), 27, 18), QStringLiteral("4471")) << p;
            // No continuation text on the guide.
            EXPECT_EQ(Texto(Job(), static_cast<int>(p), 23, 124), QStringLiteral("<nada>"));
        }
    }
    // "ABC": asterisks, then "Obs:ABC" filled out with 119 "X", then lines of 126 "X".
    DeNovo();
    Imprime(kGuiaCalmquin, 3, abc);
    EXPECT_EQ(Texto(Job(), 1, 15, 5), QString(126, u'*'));
    // "Obs:ABC" is 7 characters, and 7 + 119 = 126, the full width of the line.
    EXPECT_EQ(Texto(Job(), 1, 16, 5), QStringLiteral("Obs:ABC") + QString(119, u'X'));
    EXPECT_EQ(Texto(Job(), 1, 26, 5), QString(126, u'X'));
    EXPECT_EQ(Fonte(1, 16, 5), comp17);
    // 123 characters: the third line holds the last one and 125 "X".
    DeNovo();
    // The first line holds 122 characters after "Obs:", so the Q is the first one that no longer
    // fits there.
    const QString o123 = Observacao(122) + QStringLiteral("Q");
    Imprime(kGuiaCalmquin, 12, o123);
    EXPECT_EQ(Texto(Job(), 1, 25, 5), QStringLiteral("Obs:") + o123.left(122));
    EXPECT_EQ(Texto(Job(), 1, 26, 5), QStringLiteral("Q") + QString(125, u'X'));
}

TEST_F(Planta, CalmquinGuideRowsBlockAndSums) {
    Imprime(kGuiaCalmquin, 2, QString());
    EXPECT_EQ(Texto(Job(), 1, 13, 5), QStringLiteral("CORTE BOVINO 02 RESFRIADO"));
    EXPECT_EQ(Texto(Job(), 1, 13, 76), QStringLiteral("      1.025,000"));
    // The guide pads quantities to nine characters, one fewer than the Calmquin certificate, and
    // prints a four-digit year in its block.
    EXPECT_EQ(Texto(Job(), 1, 13, 96), QStringLiteral("     2,00"));
    EXPECT_EQ(Texto(Job(), 1, 13, 115), QStringLiteral("CAIXA"));
    const std::map<std::pair<int, int>, QString> bloco = {
        {{27, 18}, "4471"},
        {{27, 58}, "2"},
        {{27, 122}, "-18 GRAUS"},
        {{27, 76}, "      2.037,500"},
        {{27, 96}, "     3,00"},
        {{29, 28}, "ARAGUAINA - TO"},
        {{29, 84}, "FRIGORIFICO SERRA AZUL LTDA"},
        {{31, 28}, "CARIMBO OFICIAL"},
        {{31, 84}, "MERCADO BOM PRECO LTDA"},
        {{32, 35}, "FRIGORIFICO SERRA AZUL"},
        {{32, 86}, "FRIGORIFICO SERRA AZUL LTDA"},
        {{34, 33}, "CAMINHAO FRIGORIFICO"},
        {{34, 84}, "PALMAS - TO"},
        {{35, 35}, "07:45:00"},
        {{35, 84}, "LC-55871 / S.I.F 2218"},
        {{37, 74}, "04"},
        {{39, 72}, "ARAGUAINA"},
        {{39, 98}, "05"},
        {{39, 110}, "Março"},
        {{39, 128}, "2026"},
    };
    for (const auto& [lugar, texto] : bloco) EXPECT_EQ(Texto(Job(), 1, lugar.first, lugar.second), texto) << lugar.first << "," << lugar.second;
    EXPECT_EQ(Fonte(1, 39, 110), normal);
    EXPECT_EQ(Fonte(1, 39, 72), comp17);
    EXPECT_EQ(Job().Paginas[0].Colunas, 136);

    // Page sums of fifteen rows, then of the 16th; an empty establishment prints the plant's SIF.
    DeNovo();
    Imprime(kGuiaCalmquin, 16, QString(), [this] {
        Run(QStringLiteral("update kaldo_fis.empresa set estabelecimento_origem = null where codigo_empresa = 913"));
    });
    EXPECT_EQ(Texto(Job(), 1, 27, 76), QStringLiteral("     16.500,000"));
    EXPECT_EQ(Texto(Job(), 1, 27, 96), QStringLiteral("   120,00"));
    EXPECT_EQ(Texto(Job(), 2, 27, 76), QStringLiteral("      1.200,000"));
    EXPECT_EQ(Texto(Job(), 2, 27, 96), QStringLiteral("    16,00"));
    EXPECT_EQ(Texto(Job(), 1, 32, 35), QStringLiteral("S.I.F 2218"));
}

// The guide lists the products by code; the screen keeps that order for its
// later prints, and its report text is wrapped once only.
TEST_F(Planta, CalmquinGuideProductCodeOrderStaysOnTheScreen) {
    // The certificate sorts by description, so the inverted names come out as W, X, Y, which is
    // product 3 first. With the fixture's usual names both orders would be the same and the test
    // would prove nothing.
    Imprime(kCertCalmquin, 3, QString(), [this] { DescricoesInvertidas(); });
    EXPECT_EQ(Descricoes(1, 11, 9, 3), (QStringList{"CORTE W", "CORTE X", "CORTE Y"}));
    const QString original = form->Q_Relatorio->SQL().Text();

    // No Mostra and no DeNovo from here on: the same open screen has to be used, because the
    // subject is the state it keeps between prints. Both layouts are configured at once, and the
    // document type of the click selects one.
    Configura(kGuiaCalmquin, kCertCalmquin);
    Clica(kGuiaCalmquin);
    EXPECT_EQ(Descricoes(1, 12, 5, 3), (QStringList{"CORTE Y", "CORTE X", "CORTE W"}));
    const QString ordenado = form->Q_Relatorio->SQL().Text();
    // The guide sets its order by wrapping the report's text in an outer SELECT, and that changed
    // text stays in the query.
    EXPECT_EQ(ordenado, QStringLiteral("SELECT * FROM ( ") + original + QStringLiteral(" ) T ORDER BY PRODUTO\n"));

    // The same certificate that gave W, X, Y above now follows the product codes, because it runs
    // the query the guide left behind.
    Clica(kCertCalmquin);
    EXPECT_EQ(Descricoes(1, 11, 9, 3), (QStringList{"CORTE Y", "CORTE X", "CORTE W"}));
    Clica(kGuiaCalmquin);
    EXPECT_EQ(Descricoes(1, 12, 5, 3), (QStringList{"CORTE Y", "CORTE X", "CORTE W"}));
    // A second guide must find the text already wrapped and leave it as it is. Otherwise every
    // print would nest one more SELECT around it.
    EXPECT_EQ(form->Q_Relatorio->SQL().Text(), ordenado);
}

// ---------------------------------------------------------------- Saltremond

TEST_F(Planta, SaltremondPagesAndRemarksBlock) {
    struct Caso {
        int itens;
        QString memo;
        QStringList formas;
    } casos[] = {
        {12, QString(), {"P11-22"}},
        {5, QString(), {"P11-15 S16"}},
        {13, QString(), {"P11-22 C23", "P11 S12"}},
        {3, Observacao(10), {"P11-13 S14 R15 X16-22"}},
        {15, Observacao(10), {"P11-20 S21 R22 C23", "P11-15 S16 R17 X18-22"}},
        {3, Observacao(123), {"P11-13 S14 R15-16 X17-22"}},
        {9, Observacao(123), {"P11-19 S20 R21-22"}},
        {3, Observacao(1257), {"P11-13 S14 R15-22"}},
        {13, Observacao(1257), {"P11-22 C23", "P11 S12 R13-22"}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(kCertSaltremond, c.itens, c.memo);
        EXPECT_EQ(Formas(9, 22), c.formas) << c.itens << " " << c.memo.size();
        for (size_t p = 1; p <= Job().Paginas.size(); ++p)
            EXPECT_EQ(Texto(Job(), static_cast<int>(p), 24, 22), QStringLiteral("4471")) << p;
    }
    DeNovo();
    Imprime(kCertSaltremond, 3, Observacao(122) + QStringLiteral("Q"));
    EXPECT_EQ(Texto(Job(), 1, 14, 9), QString(126, u'*'));
    EXPECT_EQ(Texto(Job(), 1, 16, 9), QStringLiteral("Q") + QString(125, u'X'));
    EXPECT_EQ(Texto(Job(), 1, 17, 9), QString(126, u'X'));
}

TEST_F(Planta, SaltremondBlockSumsCopiesAndPreview) {
    // The number of copies is typed after the screen is shown and appears in the block with two
    // digits, "03".
    aposMostra = [this] { form->edVias->SetValue(3); };
    Imprime(kCertSaltremond, 13, QString());
    EXPECT_EQ(Texto(Job(), 1, 24, 76), QStringLiteral("     12.975,000"));
    EXPECT_EQ(Texto(Job(), 1, 24, 97), QStringLiteral("     78,00"));
    EXPECT_EQ(Texto(Job(), 2, 24, 76), QStringLiteral("      1.162,500"));
    EXPECT_EQ(Texto(Job(), 1, 23, 124), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Texto(Job(), 1, 31, 61), QStringLiteral("03"));
    EXPECT_EQ(Texto(Job(), 1, 29, 29), QStringLiteral("CAMINHAO FRIGORIFICO - MVX4I21"));
    EXPECT_EQ(Texto(Job(), 1, 34, 126), QStringLiteral("26"));
    // "&Imprime" ended in the preview (Clica checks nothing went to the printer); the option stays on.
    EXPECT_TRUE(form->RDprint1->OpcoesPreview.Preview);
    // The next certificate of another firm prints again.
    Configura(QString(), kCertCalmquin);
    // Same screen, no new Mostra. If the preview option left on by Saltremond were not turned off
    // for this layout, nothing would be sent and the count in Clica would fail as well.
    Clica(kCertCalmquin);
    EXPECT_FALSE(form->RDprint1->OpcoesPreview.Preview);
}

// The screen's report gives one note; a report of two notes starts a page at
// the change, its block with the previous note's number and no "CONTINUA...".
TEST_F(Planta, SaltremondStartsAPageAtEachNote) {
    // The steps of Imprime are written out here because the query has to be changed between
    // showing the screen and clicking.
    Nota(5, {1});
    Configura(QString(), kCertSaltremond);
    Mostra();
    const QString texto = form->Q_Relatorio->SQL().Text();
    // The report's own text becomes a subquery, and CASE gives products CS01 to CS03 note 4471 and
    // the rest 4480. Sorting by description keeps the rows of one note together, because the
    // fixture's descriptions are numbered in the order of the codes.
    form->Q_Relatorio->SQL().SetText(
        QStringLiteral("SELECT T.DESCRICAO, T.PESO, T.QUANTIDADE, T.NATUREZA_VOLUME, T.CONSIGNATARIO, T.DESTINO,\n"
                       "       T.REMETENTE, T.EMBARCADOR, CASE WHEN T.PRODUTO <= 'CS03' THEN '4471' ELSE '4480' END NOTAS\n"
                       "  FROM ( ") + texto + QStringLiteral(" ) T ORDER BY T.DESCRICAO"));
    Clica(kCertSaltremond);
    // An ASSERT, because the checks after it read page 2.
    ASSERT_EQ(Job().Paginas.size(), 2u);
    // The page closed by the change of note has no separator after its last product. Only the end
    // of the report prints one.
    EXPECT_EQ(Formas(9, 22), (QStringList{"P11-13", "P11-12 S13"}));
    EXPECT_EQ(Texto(Job(), 1, 24, 22), QStringLiteral("4471"));
    // Products 1 to 3 weigh 3000 + 12.5 * 6 = 3075. The sums restart with the new note, so page 2
    // has products 4 and 5: 2000 + 12.5 * 9 = 2112.5 and quantity 9.
    EXPECT_EQ(Texto(Job(), 1, 24, 76), QStringLiteral("      3.075,000"));
    EXPECT_EQ(Texto(Job(), 1, 24, 97), QStringLiteral("      6,00"));
    EXPECT_EQ(Texto(Job(), 2, 24, 22), QStringLiteral("4480"));
    EXPECT_EQ(Texto(Job(), 2, 24, 76), QStringLiteral("      2.112,500"));
    EXPECT_EQ(Texto(Job(), 2, 24, 97), QStringLiteral("      9,00"));
}

// ---------------------------------------------------------------- renderings and pictures

TEST_F(Planta, GoldenRenderings) {
    // The numbers of products are chosen so that every rendering has two pages. The guide, for
    // one, has two remarks lines for 200 characters and so room for 12 products, and 14 leave two
    // for the second page. The files thus cover a broken page and a last page of each layout.
    struct Caso {
        const char* arquivo;
        QString leiaute;
        int itens;
        QString memo;
    } casos[] = {
        {"calmquin_cert_13_memo.txt", kCertCalmquin, 13, Observacao(200)},
        {"calmquin_guia_14_memo.txt", kGuiaCalmquin, 14, Observacao(200)},
        {"fendrowalkery_cert_11_memo.txt", kCertFendrowalkery, 11, Observacao(200)},
        {"kelvor_cert_11_memo.txt", kCertKelvor, 11, Observacao(200)},
        {"saltremond_cert_15_memo.txt", kCertSaltremond, 15, Observacao(10)},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(c.leiaute, c.itens, c.memo);
        ComparaGoldenCertificado(QString::fromLatin1(c.arquivo), Job().Renderizacao());
    }
}

// With KALDO_SCREENSHOT_DIR set: each layout's first page as PNG and the job as PDF.
TEST_F(Planta, Pictures) {
    const QString pasta = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    // The pictures are for looking at and are compared with nothing, so a run without the variable
    // skips the test.
    if (pasta.isEmpty()) GTEST_SKIP() << "KALDO_SCREENSHOT_DIR not set";
    struct Foto {
        const char* nome;
        QString leiaute;
    } fotos[] = {{"certificado-calmquin", kCertCalmquin},
                 {"guia-calmquin", kGuiaCalmquin},
                 {"certificado-fendrowalkery", kCertFendrowalkery},
                 {"certificado-kelvor", kCertKelvor},
                 {"certificado-saltremond", kCertSaltremond}};
    for (const Foto& f : fotos) {
        DeNovo();
        // Six products, the separator and one line of remarks fit on a single page of all five
        // layouts, so the first page shows the complete form.
        Imprime(f.leiaute, 6, QStringLiteral("CARGA LACRADA NA ORIGEM, TRANSPORTE REFRIGERADO A -18 GRAUS"));
        const TReportDocument doc = form->RDprint1->Documento();
        const QString nome = QString::fromLatin1(f.nome);
        EXPECT_TRUE(RenderReportPage(doc.Page(1), 100).save(QDir(pasta).filePath(nome + QStringLiteral(".png"))));
        WriteReportPdf(doc, QDir(pasta).filePath(nome + QStringLiteral(".pdf")));
    }
}
