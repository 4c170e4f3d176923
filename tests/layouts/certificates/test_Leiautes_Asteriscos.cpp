// The certificate and guide layouts with "OBS: " remarks and asterisk
// fillers (Krepidon) through the screen's click and the library's own export
// table: the shape of every page over a table of cases, the remark lines, the
// page-end block's items and golden renderings.
#include "platform/print/ReportOutput.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QDir>
#include <functional>
#include <map>
#include "tests/layouts/certificates/CertificadoFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

const QString kCertKrepidon = QStringLiteral("ex_impressao_certificado_sanitario_krepidon");
const QString kGuiaKrepidon = QStringLiteral("ex_impressao_guia_transito_krepidon");
const QString kCertPlemarok = QStringLiteral("ex_impressao_certificado_sanitario_plemarok");
const QString kCertCipoLux = QStringLiteral("ex_impressao_certificado_sanitario_cipolux");
const QString kCertYantreloc = QStringLiteral("ex_impressao_certificado_sanitario_yantreloc");
const QString kCertKzmorla = QStringLiteral("ex_impressao_certificado_sanitario_avulso_kzmorla");
const QString kCertTrelmanovics = QStringLiteral("ex_impressao_certificado_sanitario_trelmanovics");
const QString kGuiaCipoLux = QStringLiteral("ex_ImpressaoGuiaTransitoCipoLux");
const QString kGuiaYantreloc = QStringLiteral("ex_impressao_guia_transito_yantreloc");
const QString kGuiaKzmorla = QStringLiteral("ex_impressao_guia_transito_avulso_kzmorla");
const QString kGuiaTrelmanovics = QStringLiteral("ex_impressao_guia_transito_trelmanovics");

bool EhGuia(const QString& leiaute) { return leiaute.contains(QLatin1String("guia"), Qt::CaseInsensitive); }

// n characters of remarks, no blank at either end.
QString Observacao(int n) {
    QString s;
    for (int i = 0; s.size() < n; ++i) s += QStringLiteral("OBS%1 ").arg(i % 10);
    s = s.left(n);
    if (s.endsWith(u' ')) s[s.size() - 1] = u'Z';
    return s;
}

class Asteriscos : public Certificado {
protected:
    // `antes` runs after the note is written (to change its rows).
    void Imprime(const QString& leiaute, int itens, const QString& memo, int dados = 0,
                 const std::function<void()>& antes = {}) {
        Nota(itens, {comestivel});
        if (antes) antes();
        Parametros(true, 1, dados);
        Configura(EhGuia(leiaute) ? leiaute : QString(), EhGuia(leiaute) ? QString() : leiaute);
        Mostra();
        if (aposMostra) aposMostra();
        form->Memo1->SetText(memo);
        Clica(EhGuia(leiaute) ? 0 : 1);
        ASSERT_EQ(enviados.size(), 1u) << leiaute.toStdString();
    }
    void DeNovo() {
        InsertRows();
        enviados.clear();
        comestivel = 1;
        aposMostra = {};
    }
    int comestivel = 1;                  // the products' edible flag
    std::function<void()> aposMostra;    // the user's typing after FormShow
    // The page's lines at the columns (down to `ate`) as runs: P product, X
    // filler or separator (asterisks only), R remark ("P15 X16-36"); then
    // "C<line>" for a "CONTINUA...".
    QString Forma(int pagina, std::initializer_list<int> colunas, int colunaContinua, int ate) {
        std::map<int, QChar> tipo;
        QStringList continua;
        for (const TRDItem& i : Job().Paginas.at(static_cast<size_t>(pagina - 1)).Itens) {
            if (i.Coluna == colunaContinua && i.Texto == QLatin1String("CONTINUA...")) continua << QStringLiteral("C%1").arg(i.Linha);
            if (std::find(colunas.begin(), colunas.end(), i.Coluna) == colunas.end() || i.Linha > ate) continue;
            QChar t = u'R';
            if (!i.Texto.isEmpty() && i.Texto == QString(i.Texto.size(), u'*')) t = u'X';
            else if (i.Texto.startsWith(QLatin1String("CORTE"))) t = u'P';
            tipo[i.Linha] = t;
        }
        QStringList runs;
        auto it = tipo.begin();
        while (it != tipo.end()) {
            const int de = it->first;
            int ate = de;
            const QChar t = it->second;
            auto j = std::next(it);
            while (j != tipo.end() && j->second == t && j->first == ate + 1) ate = (j++)->first;
            runs << (de == ate ? QStringLiteral("%1%2").arg(t).arg(de) : QStringLiteral("%1%2-%3").arg(t).arg(de).arg(ate));
            it = j;
        }
        return (runs + continua).join(u' ');
    }
    QStringList Formas(std::initializer_list<int> colunas, int colunaContinua, int ate) {
        QStringList r;
        for (size_t p = 1; p <= Job().Paginas.size(); ++p) r << Forma(static_cast<int>(p), colunas, colunaContinua, ate);
        return r;
    }
    TFonte Fonte(int pagina, int linha, int coluna) {
        for (const TRDItem& i : Job().Paginas.at(static_cast<size_t>(pagina - 1)).Itens)
            if (i.Linha == linha && i.Coluna == coluna) return i.Fonte;
        return 0;
    }
    // Every text placed at a line and column of a page, in order.
    QStringList Todos(int pagina, int linha, int coluna) {
        QStringList r;
        for (const TRDItem& i : Job().Paginas.at(static_cast<size_t>(pagina - 1)).Itens)
            if (i.Linha == linha && i.Coluna == coluna) r << i.Texto;
        return r;
    }
};

} // namespace

TEST_F(Asteriscos, KrepidonPagesBreaksAndFillers) {
    const QString brancas = QStringLiteral("  \r\n\r\n   ");
    struct Caso {
        QString leiaute;
        int itens;
        QString memo;
        QStringList formas;
    } casos[] = {
        // A full area and a remark: the certificate breaks without "CONTINUA...", the guide with it.
        {kCertKrepidon, 22, QStringLiteral("CARGA"), {"P15-36", "R15 X16-36"}},
        {kGuiaKrepidon, 22, QStringLiteral("CARGA"), {"P15-36 C36", "R15 X16-36"}},
        // Blank lines only: no remark; the guide still closes its full page.
        {kCertKrepidon, 22, brancas, {"P15-36"}},
        {kGuiaKrepidon, 22, brancas, {"P15-36 C36", "X15-36"}},
        {kGuiaKrepidon, 22, QString(), {"P15-36"}},
        // One product without memo: 21 fillers.
        {kCertKrepidon, 1, QString(), {"P15 X16-36"}},
        {kGuiaKrepidon, 1, QString(), {"P15 X16-36"}},
        // A product past the area breaks with "CONTINUA..." in both.
        {kCertKrepidon, 23, QString(), {"P15-36 C36", "P15 X16-36"}},
        {kGuiaKrepidon, 23, QStringLiteral("CARGA"), {"P15-36 C36", "P15 R16 X17-36"}},
        // Remarks that fill the area go on to a page without "CONTINUA...".
        {kCertKrepidon, 21, Observacao(300), {"P15-35 R36", "R15-16 X17-36"}},
        {kGuiaKrepidon, 21, Observacao(300), {"P15-35 R36", "R15-16 X17-36"}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(c.leiaute, c.itens, c.memo);
        EXPECT_EQ(Formas({7}, 120, 36), c.formas) << c.leiaute.toStdString() << " " << c.itens << " " << c.memo.toStdString();
        // The block closes every page.
        for (size_t p = 1; p <= Job().Paginas.size(); ++p)
            EXPECT_EQ(Texto(Job(), static_cast<int>(p), 38, 25), QStringLiteral("4471")) << p;
    }
}

TEST_F(Asteriscos, KrepidonRemarkLinesArePaddedWithAsterisks) {
    // 146 characters and "OBS: " make 151: a second line of one character and 149 "*".
    const QString memo = Observacao(145) + QStringLiteral("F");
    Imprime(kCertKrepidon, 1, memo);
    const QString texto = QStringLiteral("OBS: ") + memo;
    EXPECT_EQ(Texto(Job(), 1, 16, 7), texto.left(150));
    EXPECT_EQ(Texto(Job(), 1, 17, 7), QStringLiteral("F") + QString(149, u'*'));
    EXPECT_EQ(Texto(Job(), 1, 18, 7), QString(150, u'*'));
    EXPECT_EQ(Fonte(1, 17, 7), comp17);
    // The memo's lines are trimmed and joined by one blank.
    DeNovo();
    Imprime(kGuiaKrepidon, 1, QStringLiteral("\r\n  CARGA  \r\nLACRADA\r\n NA ORIGEM "));
    const QString linha = QStringLiteral("OBS: CARGA LACRADA NA ORIGEM");
    EXPECT_EQ(Texto(Job(), 1, 16, 7), linha + QString(150 - linha.size(), u'*'));
}

TEST_F(Asteriscos, KrepidonProductRowsAndBlock) {
    Imprime(kCertKrepidon, 2, QString());
    EXPECT_EQ(Texto(Job(), 1, 16, 7), QStringLiteral("CORTE BOVINO 02 RESFRIADO"));
    EXPECT_EQ(Texto(Job(), 1, 16, 93), QStringLiteral("      1.025,000"));
    EXPECT_EQ(Texto(Job(), 1, 16, 113), QStringLiteral("      2,00"));
    EXPECT_EQ(Texto(Job(), 1, 16, 130), QStringLiteral("CAIXA"));
    // Without the company data: the origin establishment and the typed SIF.
    EXPECT_EQ(Texto(Job(), 1, 38, 83), QStringLiteral("2"));
    EXPECT_EQ(Texto(Job(), 1, 38, 135), QStringLiteral("-18 GRAUS"));
    EXPECT_EQ(Texto(Job(), 1, 41, 34), QStringLiteral("ARAGUAINA - TO"));
    EXPECT_EQ(Todos(1, 43, 41), QStringList{QStringLiteral("FRIGORIFICO SERRA AZUL- S.I.F 2218")});
    EXPECT_EQ(Texto(Job(), 1, 44, 33), QStringLiteral("CAMINHAO FRIGORIFICO"));
    EXPECT_EQ(Texto(Job(), 1, 44, 98), QStringLiteral("PALMAS - TO"));
    EXPECT_EQ(Texto(Job(), 1, 42, 103), QStringLiteral("MERCADO BOM PRECO LTDA"));
    EXPECT_EQ(Texto(Job(), 1, 45, 48), QStringLiteral("07:45:00"));
    EXPECT_EQ(Texto(Job(), 1, 46, 30), QStringLiteral("LC-55871"));
    EXPECT_EQ(Texto(Job(), 1, 47, 99), QStringLiteral("04"));
    // Place and the workstation's date (05/03/2026), not the issue's, in the normal font.
    EXPECT_EQ(Texto(Job(), 1, 51, 68), QStringLiteral("               ARAGUAINA,"));
    EXPECT_EQ(Texto(Job(), 1, 51, 114), QStringLiteral("05"));
    EXPECT_EQ(Texto(Job(), 1, 51, 125), QStringLiteral("Março"));
    EXPECT_EQ(Texto(Job(), 1, 51, 151), QStringLiteral("2026"));
    EXPECT_EQ(Fonte(1, 51, 125), normal);
    EXPECT_EQ(Fonte(1, 47, 99), comp17);
    EXPECT_EQ(Job().Paginas[0].Linhas, 64);

    // With the company data: the plant's SIF text and the company's name at the same place, in order.
    DeNovo();
    Imprime(kGuiaKrepidon, 2, QString(), 1);
    EXPECT_EQ(Todos(1, 43, 41), (QStringList{QStringLiteral("S.I.F. 5120"), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA")}));
    EXPECT_EQ(Texto(Job(), 1, 44, 33), QStringLiteral("Rodoviário - CAMINHAO FRIGORIFICO"));
    bool sobreposto = false;
    for (const TRDAnomalia& a : Job().Anomalias)
        if (a.Tipo == TRDAnomalia::Sobreposicao && a.Linha == 43) sobreposto = true;
    EXPECT_TRUE(sobreposto);
}

// ---------------------------------------------------------------- the compact members

TEST_F(Asteriscos, MemberPagesBreaksAndFillers) {
    const QString brancas = QStringLiteral("  \r\n\r\n   ");
    const QString dezLinhas = Observacao(10 * 128 - 5 - 10);   // with "OBS: ": ten lines of 128
    struct Caso {
        QString leiaute;
        int flag, itens;
        QString memo;
        int coluna, continua, ate;   // description column, "CONTINUA..." column, last area line
        QStringList formas;
    } casos[] = {
        // CipoLux edible: R - 2, R, R + 1; R with remarks (certificate against guide).
        {kCertCipoLux, 1, 8, QString(), 4, 124, 24, {"P15-22 X23-24"}},
        {kCertCipoLux, 1, 10, QString(), 4, 124, 24, {"P15-24"}},
        {kCertCipoLux, 1, 11, QString(), 4, 124, 24, {"P15-24 C24", "P15 X16-24"}},
        {kCertCipoLux, 1, 10, QStringLiteral("CARGA"), 4, 124, 24, {"P15-24 C25", "R15 X16-24"}},
        {kGuiaCipoLux, 1, 10, QStringLiteral("CARGA"), 4, 139, 24, {"P15-24 C24", "R15 X16-24"}},
        {kGuiaCipoLux, 1, 11, QString(), 4, 124, 24, {"P15-24 C24", "P15 X16-24"}},
        // CipoLux not edible, and a flag of 2: the not-edible area, the remarks break on line 24.
        {kCertCipoLux, 0, 12, QString(), 4, 124, 23, {"P12-23"}},
        {kCertCipoLux, 0, 12, QStringLiteral("CARGA"), 4, 124, 23, {"P12-23 C25", "R12 X13-23"}},
        {kCertCipoLux, 2, 12, QStringLiteral("CARGA"), 4, 124, 23, {"P12-23 C24", "R12 X13-23"}},
        {kCertYantreloc, 1, 17, QString(), 5, 125, 29, {"P14-29 C29", "P14 X15-29"}},
        {kGuiaYantreloc, 1, 16, brancas, 5, 125, 29, {"P14-29 C29", "X14-29"}},
        {kCertKzmorla, 1, 10, QStringLiteral("CARGA"), 5, 125, 23, {"P14-23 C25", "R14 X15-23"}},
        // Kzmorla guide, not edible: three rows and ten remarks lines; a remarks break has no "CONTINUA...".
        {kGuiaKzmorla, 0, 3, dezLinhas, 8, 125, 23, {"P15-17 R18-23", "R15-18 X19-23"}},
        {kGuiaKzmorla, 1, 12, QString(), 8, 125, 27, {"P16-27"}},
        {kCertTrelmanovics, 1, 12, QString(), 7, 125, 22, {"P12-22 C22", "P12 X13-22"}},
        {kGuiaTrelmanovics, 0, 2, QString(), 13, 125, 23, {"P12-13 X14-23"}},
        {kGuiaTrelmanovics, 1, 2, QString(), 13, 125, 23, {"P12-13 X14-23"}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        comestivel = c.flag;
        Imprime(c.leiaute, c.itens, c.memo);
        EXPECT_EQ(Formas({c.coluna}, c.continua, c.ate), c.formas)
            << c.leiaute.toStdString() << " flag " << c.flag << " " << c.itens << " " << c.memo.size();
    }
}

TEST_F(Asteriscos, MemberRemarkOfExactlyTheWidth) {
    // Yantreloc: W 132, with "OBS: ".
    Imprime(kCertYantreloc, 1, Observacao(127));
    EXPECT_EQ(Texto(Job(), 1, 15, 5), QStringLiteral("OBS: ") + Observacao(127));
    EXPECT_EQ(Texto(Job(), 1, 16, 5), QString(132, u'*'));
    DeNovo();
    const QString memo = Observacao(127) + QStringLiteral("F");
    Imprime(kCertYantreloc, 1, memo);
    EXPECT_EQ(Texto(Job(), 1, 15, 5), (QStringLiteral("OBS: ") + memo).left(132));
    EXPECT_EQ(Texto(Job(), 1, 16, 5), QStringLiteral("F") + QString(131, u'*'));
}

TEST_F(Asteriscos, MemberRemarksOnlyPageTotals) {
    // The certificate prints the page's zeros, the guide repeats the totals of the products' page.
    Imprime(kCertCipoLux, 10, QStringLiteral("CARGA"));
    EXPECT_EQ(Texto(Job(), 1, 25, 72), QStringLiteral("     10.687,500"));
    EXPECT_EQ(Texto(Job(), 1, 25, 92), QStringLiteral("   55,000"));
    EXPECT_EQ(Texto(Job(), 2, 25, 72), QStringLiteral("          0,000"));
    EXPECT_EQ(Texto(Job(), 2, 25, 92), QStringLiteral("    0,000"));
    DeNovo();
    Imprime(kGuiaCipoLux, 10, QStringLiteral("CARGA"));
    EXPECT_EQ(Texto(Job(), 2, 26, 76), QStringLiteral("     10.687,500"));
    EXPECT_EQ(Texto(Job(), 2, 26, 96), QStringLiteral("     55,00"));
    EXPECT_EQ(Texto(Job(), 1, 26, 96), Texto(Job(), 2, 26, 96));
}

TEST_F(Asteriscos, MemberBlockItems) {
    Imprime(kCertCipoLux, 2, QString());
    EXPECT_EQ(Texto(Job(), 1, 25, 22), QStringLiteral("4471"));
    EXPECT_EQ(Texto(Job(), 1, 25, 109), QStringLiteral("-18 GRAUS"));
    EXPECT_EQ(Texto(Job(), 1, 27, 33), QStringLiteral("ARAGUAINA - TO"));
    EXPECT_EQ(Texto(Job(), 1, 28, 33), QStringLiteral("SERRA"));
    EXPECT_EQ(Texto(Job(), 1, 28, 89), QStringLiteral("MERCADO BOM PRECO LTDA"));
    EXPECT_EQ(Texto(Job(), 1, 29, 33), QStringLiteral("FRIGORIFICO SERRA AZUL- S.I.F 2218"));
    EXPECT_EQ(Texto(Job(), 1, 31, 33), QStringLiteral("07:45:00"));
    EXPECT_EQ(Texto(Job(), 1, 33, 71), QStringLiteral("04"));
    EXPECT_EQ(Texto(Job(), 1, 35, 62), QStringLiteral("                    ARAGUAINA,"));
    EXPECT_EQ(Fonte(1, 35, 62), comp17);
    // The workstation's date (05/03/2026), not the issue's; "YY".
    EXPECT_EQ(Texto(Job(), 1, 35, 94), QStringLiteral("05"));
    EXPECT_EQ(Texto(Job(), 1, 35, 107), QStringLiteral("Março"));
    EXPECT_EQ(Texto(Job(), 1, 35, 130), QStringLiteral("26"));
    EXPECT_EQ(Fonte(1, 35, 130), normal);
    // The guide's town right-aligned to 24 with ",", in the normal font.
    DeNovo();
    Imprime(kGuiaYantreloc, 2, QString(), 1);
    EXPECT_EQ(Texto(Job(), 1, 44, 39), QStringLiteral("               ARAGUAINA,"));
    EXPECT_EQ(Fonte(1, 44, 39), normal);
    EXPECT_EQ(Texto(Job(), 1, 36, 34), QStringLiteral("SERRA - S.I.F 2218"));
    // Not edible CipoLux: no loading point, brand, SIF line, transport, copies or town.
    DeNovo();
    comestivel = 0;
    Imprime(kCertCipoLux, 2, QString());
    for (const TRDItem& i : Job().Paginas[0].Itens)
        EXPECT_FALSE(i.Coluna == 33 && i.Linha != 31) << i.Linha << " " << i.Texto.toStdString();
    EXPECT_EQ(Texto(Job(), 1, 35, 75), QStringLiteral("05"));
    EXPECT_EQ(Texto(Job(), 1, 25, 22), QStringLiteral("4471"));
    // A flag of 2: the whole block one line higher.
    DeNovo();
    comestivel = 2;
    Imprime(kCertCipoLux, 2, QString());
    EXPECT_EQ(Texto(Job(), 1, 24, 22), QStringLiteral("4471"));
    EXPECT_EQ(Texto(Job(), 1, 34, 121), QStringLiteral("26"));
    // Kzmorla edible guide: the block down to line 49 of the 63-line page.
    DeNovo();
    Imprime(kGuiaKzmorla, 2, QString());
    EXPECT_EQ(Job().Paginas[0].Linhas, 63);
    EXPECT_EQ(Texto(Job(), 1, 29, 32), QStringLiteral("4471"));
    EXPECT_EQ(Texto(Job(), 1, 49, 134), QStringLiteral("26"));
}

TEST_F(Asteriscos, MemberBrandFallbackAndSealTime) {
    auto semMarca = [this] { Run(QStringLiteral("update kaldo_mat.nota_saida set marca = null where sequencial_nota_saida = 91300")); };
    struct Caso {
        QString leiaute;
        int linha, coluna;
        QString marca;
    } casos[] = {
        {kCertCipoLux, 28, 33, QStringLiteral("SIF 6031")},
        {kGuiaCipoLux, 29, 33, QStringLiteral("SIF 6031")},
        {kCertYantreloc, 35, 34, QStringLiteral("SIF 7142")},
        {kGuiaYantreloc, 35, 34, QStringLiteral("SIF 7142")},
        {kCertKzmorla, 27, 24, QStringLiteral(" ")},
        {kGuiaTrelmanovics, 26, 34, QStringLiteral(" ")},
    };
    for (const Caso& c : casos) {
        DeNovo();
        aposMostra = [this] { form->AdrockDateTimeEdit3->SetTime(0); };
        Imprime(c.leiaute, 1, QString(), 0, semMarca);
        EXPECT_EQ(Texto(Job(), 1, c.linha, c.coluna), c.marca) << c.leiaute.toStdString();
    }
    // The last case's seal time position (29, 45) holds nothing.
    EXPECT_EQ(Texto(Job(), 1, 29, 45), QStringLiteral("<nada>"));
}

TEST_F(Asteriscos, MemberTransportText) {
    struct Caso {
        int dados;
        QString meio, placa, texto;
    } casos[] = {
        {1, QStringLiteral("CAMINHAO"), QStringLiteral("MVX4I21"), QStringLiteral("RODOVIARIO - CAMINHAO - MVX4I21")},
        {1, QStringLiteral("CAMINHAO"), QString(), QStringLiteral("RODOVIARIO - CAMINHAO")},
        {1, QString(), QStringLiteral("MVX4I21"), QStringLiteral("RODOVIARIO - MVX4I21")},
        {1, QString(), QString(), QStringLiteral("RODOVIARIO")},
        {0, QStringLiteral("CAMINHAO"), QStringLiteral("MVX4I21"), QStringLiteral("CAMINHAO - MVX4I21")},
        {0, QStringLiteral("CAMINHAO"), QString(), QStringLiteral("CAMINHAO")},
        {0, QString(), QStringLiteral("MVX4I21"), QStringLiteral("RODOVIARIO - MVX4I21")},
        {0, QString(), QString(), QString()},
        // Appended as typed, not trimmed.
        {0, QStringLiteral("CAMINHAO "), QStringLiteral(" MVX4I21"), QStringLiteral("CAMINHAO  -  MVX4I21")},
    };
    for (const Caso& c : casos) {
        DeNovo();
        aposMostra = [this, &c] {
            form->edMeioTransporte->SetText(c.meio);
            form->edPlaca->SetText(c.placa);
        };
        Imprime(kCertKzmorla, 1, QString(), c.dados);
        EXPECT_EQ(Texto(Job(), 1, 29, 25), c.texto.isEmpty() ? QStringLiteral("<nada>") : c.texto) << c.dados << " " << c.meio.toStdString() << "/" << c.placa.toStdString();
    }
}

TEST_F(Asteriscos, TrelmanovicsCutsTheFirstConsigneeTo34) {
    const QString nome = QStringLiteral("DISTRIBUIDORA DE CARNES DO NORTE E SUL L");   // 40
    ASSERT_EQ(nome.size(), 40);
    for (const QString& leiaute : {kCertTrelmanovics, kGuiaTrelmanovics}) {
        DeNovo();
        Imprime(leiaute, 2, QString(), 0, [this, &nome] {
            Run(QStringLiteral("update kaldo_fin.cliente set razao_social = '%1' where codigo_cliente = 91301").arg(nome));
        });
        const bool guia = leiaute == kGuiaTrelmanovics;
        // The cut name counts as differing, but the destination does not: no "DIVERSOS".
        EXPECT_EQ(Texto(Job(), 1, guia ? 26 : 27, guia ? 104 : 89), nome.left(34));
        EXPECT_EQ(Texto(Job(), 1, guia ? 28 : 29, guia ? 97 : 84), QStringLiteral("PALMAS - TO"));
        EXPECT_FALSE(form->ImprimeDiversos);
        EXPECT_EQ(form->Consignatario_Ini, nome.left(34));
    }
}

// Items kept past the page's columns, listed by the page model.
TEST_F(Asteriscos, ItemsPastTheColumnsAreListed) {
    struct Caso {
        QString leiaute;
        int itens;
        QString memo;
        int linha, coluna;
    } casos[] = {
        {kGuiaCipoLux, 10, QStringLiteral("CARGA"), 24, 139},   // "CONTINUA..." at 139 of 133
        {kCertCipoLux, 1, QString(), 16, 4},                     // fillers end at column 135
        {kGuiaTrelmanovics, 1, QString(), 13, 13},              // fillers end at column 137 of 136
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(c.leiaute, c.itens, c.memo);
        bool listado = false;
        for (const TRDAnomalia& a : Job().Anomalias)
            if (a.Tipo == TRDAnomalia::AlemDasColunas && a.Pagina == 1 && a.Linha == c.linha && a.Coluna == c.coluna) listado = true;
        EXPECT_TRUE(listado) << c.leiaute.toStdString();
    }
}

// ---------------------------------------------------------------- Plemarok

TEST_F(Asteriscos, PlemarokPagesSeparatorAndRemarks) {
    const QString q173 = Observacao(172) + QStringLiteral("Q");
    struct Caso {
        int itens;
        QString memo;
        QStringList formas;
    } casos[] = {
        {10, QString(), {"P12-21"}},
        {4, QString(), {"P12-15 X16"}},
        {11, QString(), {"P12-21 C22", "P12 X13"}},
        {10, QStringLiteral("CARGA"), {"P12-21 C22", "R12"}},
        {9, Observacao(100), {"P12-20 X21 C22", "R12-13"}},
        {2, QStringLiteral("  A \r\n"), {"P12-13 X14 R15"}},
        {2, QStringLiteral(" \r\n\r\n  "), {"P12-13 X14"}},
        {2, q173, {"P12-13 X14 R15-17"}},
        {2, Observacao(259), {"P12-13 X14 R15-17"}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(kCertPlemarok, c.itens, c.memo);
        EXPECT_EQ(Formas({3, 4}, 4, 21), c.formas) << c.itens << " " << c.memo.toStdString();
    }
    // 173 characters: the third line holds the last one; 259: cut after 258.
    DeNovo();
    Imprime(kCertPlemarok, 2, q173);
    EXPECT_EQ(Texto(Job(), 1, 17, 4), QStringLiteral("Q"));
    DeNovo();
    const QString q259 = Observacao(259);
    Imprime(kCertPlemarok, 2, q259);
    EXPECT_EQ(Texto(Job(), 1, 17, 4), q259.mid(172, 86).trimmed());
}

// The pieces are cut from the trimmed memo: leading blank lines do not push
// the last character out of the third line.
TEST_F(Asteriscos, PlemarokLeadingBlankLinesDoNotLoseTheTail) {
    Imprime(kCertPlemarok, 2, QStringLiteral("\r\n\r\n  ") + Observacao(172) + QStringLiteral("Q"));
    EXPECT_EQ(Texto(Job(), 1, 15, 4), Observacao(86).trimmed());
    EXPECT_EQ(Texto(Job(), 1, 17, 4), QStringLiteral("Q"));
}

TEST_F(Asteriscos, PlemarokPageRowsAndBlock) {
    Imprime(kCertPlemarok, 2, QString(), 0, [this] {
        Run(QStringLiteral("update kaldo_ven.produto set descricao_certificado = '%1' where sequencial_produto = 91301")
                .arg(QStringLiteral("CORTE ") + QString(60, u'B')));
        Run(QStringLiteral("update kaldo_fis.empresa set cidade = 'SAO JOSE DO RIO PRETO DO NORTE' where codigo_empresa = 913"));
    });
    const TRDPagina& p = Job().Paginas[0];
    EXPECT_EQ(p.Linhas, 44);
    EXPECT_EQ(p.Colunas, 94);
    EXPECT_EQ(p.Padrao, S10cpp);
    // The page stays on the component after the print.
    EXPECT_EQ(form->RDprint1->TamanhoQteColunas(), 94);
    EXPECT_EQ(Texto(Job(), 1, 12, 4), (QStringLiteral("CORTE ") + QString(60, u'B')).left(50));
    EXPECT_EQ(Fonte(1, 12, 4), comp17);
    EXPECT_EQ(Texto(Job(), 1, 13, 4), QStringLiteral("CORTE BOVINO 02 RESFRIADO"));
    EXPECT_EQ(Texto(Job(), 1, 13, 55), QStringLiteral(" 1.025,000"));
    EXPECT_EQ(Texto(Job(), 1, 13, 66), QStringLiteral("   2,00"));
    EXPECT_EQ(Texto(Job(), 1, 13, 78), QStringLiteral("CAIXA"));
    EXPECT_EQ(Fonte(1, 13, 55), 0);   // the page's standard font
    EXPECT_EQ(Texto(Job(), 1, 14, 3), QString(90, u'*'));
    EXPECT_EQ(Texto(Job(), 1, 24, 12), QStringLiteral("4471"));
    EXPECT_EQ(Texto(Job(), 1, 24, 45), QStringLiteral("2"));
    EXPECT_EQ(Texto(Job(), 1, 24, 75), QStringLiteral("-18 GRAUS"));
    // The sender prints again as shipper.
    EXPECT_EQ(Texto(Job(), 1, 26, 18), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));
    EXPECT_EQ(Texto(Job(), 1, 28, 56), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));
    EXPECT_EQ(Texto(Job(), 1, 26, 56), QStringLiteral("MERCADO BOM PRECO LTDA"));
    EXPECT_EQ(Texto(Job(), 1, 27, 17), QStringLiteral("PLEMAROK - SIF 2218"));
    EXPECT_EQ(Texto(Job(), 1, 28, 23), QStringLiteral("PLEMAROK"));
    EXPECT_EQ(Texto(Job(), 1, 29, 18), QStringLiteral("MVX4I21"));
    EXPECT_EQ(Texto(Job(), 1, 29, 53), QStringLiteral("PALMAS - TO"));
    EXPECT_EQ(Texto(Job(), 1, 30, 24), QStringLiteral("07:45:00"));
    EXPECT_EQ(Texto(Job(), 1, 31, 13), QStringLiteral("LC-55871"));
    EXPECT_EQ(Texto(Job(), 1, 32, 55), form->edVias->Text());
    EXPECT_EQ(Texto(Job(), 1, 34, 47), QStringLiteral("SAO JOSE DO RIO PRETO"));
    EXPECT_EQ(Fonte(1, 34, 47), comp17);
    // The workstation's date (05/03/2026), not the issue's.
    EXPECT_EQ(Texto(Job(), 1, 34, 66), QStringLiteral("05"));
    EXPECT_EQ(Texto(Job(), 1, 34, 71), QStringLiteral("Março"));
    EXPECT_EQ(Texto(Job(), 1, 34, 89), QStringLiteral("26"));

    // A zero seal time leaves line 30 empty.
    DeNovo();
    Nota(2, {1});
    Configura(QString(), kCertPlemarok);
    Mostra();
    form->AdrockDateTimeEdit3->SetTime(0);
    Clica(1);
    ASSERT_EQ(enviados.size(), 1u);
    for (const TRDItem& i : Job().Paginas[0].Itens) {
        if (i.Linha == 30) {
            EXPECT_TRUE(i.Texto.trimmed().isEmpty()) << i.Texto.toStdString();
        }
    }
}

TEST_F(Asteriscos, GoldenRenderings) {
    struct Caso {
        const char* arquivo;
        QString leiaute;
        int itens;
        QString memo;
        int dados;
    } casos[] = {
        {"krepidon_cert_22_memo.txt", kCertKrepidon, 22, Observacao(200), 0},
        {"krepidon_guia_22_memo.txt", kGuiaKrepidon, 22, Observacao(200), 1},
        {"plemarok_cert_11_memo100.txt", kCertPlemarok, 11, Observacao(100), 0},
        {"cipolux_cert_10_memo.txt", kCertCipoLux, 10, Observacao(200), 1},
        {"cipolux_guia_11_memo.txt", kGuiaCipoLux, 11, Observacao(200), 0},
        {"yantreloc_cert_17.txt", kCertYantreloc, 17, QString(), 0},
        {"kzmorla_guia_12.txt", kGuiaKzmorla, 12, Observacao(50), 1},
        {"trelmanovics_guia_13_memo.txt", kGuiaTrelmanovics, 13, Observacao(300), 0},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(c.leiaute, c.itens, c.memo, c.dados);
        ComparaGoldenCertificado(QString::fromLatin1(c.arquivo), Job().Renderizacao());
    }
}

// With KALDO_SCREENSHOT_DIR set: each layout's first page as PNG and the job as PDF.
TEST_F(Asteriscos, Pictures) {
    const QString pasta = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (pasta.isEmpty()) GTEST_SKIP() << "KALDO_SCREENSHOT_DIR not set";
    struct Foto {
        const char* nome;
        QString leiaute;
        int itens;
    } fotos[] = {{"certificado-krepidon", kCertKrepidon, 6}, {"certificado-plemarok", kCertPlemarok, 6},
                 {"certificado-cipolux", kCertCipoLux, 6},   {"guia-kzmorla", kGuiaKzmorla, 6},
                 {"guia-trelmanovics", kGuiaTrelmanovics, 6}};
    for (const Foto& f : fotos) {
        DeNovo();
        Imprime(f.leiaute, f.itens, QStringLiteral("CARGA LACRADA NA ORIGEM, TRANSPORTE REFRIGERADO A -18 GRAUS"), 1);
        const TReportDocument doc = form->RDprint1->Documento();
        const QString nome = QString::fromLatin1(f.nome);
        EXPECT_TRUE(RenderReportPage(doc.Page(1), 100).save(QDir(pasta).filePath(nome + QStringLiteral(".png"))));
        WriteReportPdf(doc, QDir(pasta).filePath(nome + QStringLiteral(".pdf")));
    }
}
