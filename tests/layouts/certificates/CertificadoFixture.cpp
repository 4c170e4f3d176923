/*
 * Feeds and drives the certificate screen with settings, clock and printer output under the test's
 * control, so that its printed result is repeatable. SetUp redirects all three before the screen
 * fixture starts, and TearDown undoes it. A test then lays down rows with InsertRows and Nota,
 * varies them with Configura and Parametros, makes the screen, fills it with Mostra and presses a
 * button with Clica. The bytes sent to the printer gather in `enviados`, while Texto and
 * ComparaGoldenCertificado inspect the result. Mostra and Clica work on `form`, which has to be
 * set before they are called.
 */
#include "tests/layouts/certificates/CertificadoFixture.h"

#include "platform/print/PrinterSink.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QFile>

namespace kaldo::test {

using namespace vcl;

// The source directory is fixed at compile time, so the files are found, and rewritten, in the
// source tree whatever the working directory is.
QString GoldenCertificado(const QString& nome) {
    return QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/certificates/golden/") + nome;
}

void ComparaGoldenCertificado(const QString& nome, const QString& obtido) {
    QFile f(GoldenCertificado(nome));
    // It is enough that the variable exists; its value is not read, so "0" also updates. In this
    // mode nothing is compared and the test passes with whatever was obtained.
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obtido.toUtf8());
        return;
    }
    // An absent golden file fails here and is not created. The ASSERT leaves only this function,
    // so the calling test continues.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << GoldenCertificado(nome).toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), obtido.toStdString()) << nome.toStdString();
}

// Pages count from 1: page 1 reads index 0, and page 0 or one past the last gives "<sem página>".
// "<nada>" means that the page exists but no item starts at exactly that line and column. If
// several do, the last one wins.
QString Texto(const TRDTrabalho& job, int pagina, int linha, int coluna) {
    QString texto = QStringLiteral("<nada>");
    if (pagina < 1 || static_cast<size_t>(pagina) > job.Paginas.size()) return QStringLiteral("<sem página>");
    for (const TRDItem& i : job.Paginas.at(static_cast<size_t>(pagina - 1)).Itens)
        if (i.Linha == linha && i.Coluna == coluna) texto = i.Texto;
    return texto;
}

void Certificado::SetUp() {
    // Comes before the WriteSetting calls, which would otherwise write to another settings file.
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
    // This key and the six below get seven different values, so a printed number shows which key
    // it was read from.
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("SifPlantaQuenida"), QStringLiteral("S.I.F. 2218"));
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("SifPlantaGaspol"), QStringLiteral("S.I.F. 3307"));
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("SifPlantaHaldrapin"), QStringLiteral("S.I.F. 4415"));
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("SifHaldrapin"), QStringLiteral("1796"));
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("SifPlantaKrepidon"), QStringLiteral("5120"));
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("SifPlantaCipoLux"), QStringLiteral("SIF 6031"));
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("SifPlantaYantreloc"), QStringLiteral("SIF 7142"));
    // Takes the place of the printer: each block of bytes is kept in sending order, and the target
    // and other arguments are dropped.
    SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    // 05/03/2026 14:20.
    SetClockSource([] { return EncodeDate(2026, 3, 5) + EncodeTime(14, 20, 0, 0); });
    ScreenTest::SetUp();
}

// The global is cleared before the base class tears down, and the redirections go last, so they
// still hold while the base class finishes.
void Certificado::TearDown() {
    F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
    ScreenTest::TearDown();
    SetClockSource({});
    SetPrinterByteSink({});
    SetSettingsFileName({});
}

// Starts by deleting, so rows left by an earlier run do no harm: notes' items go before notes, and
// parameters before the company. The tests own the numbers 91300 to 91399 and company 913, but
// config_kaldo is emptied completely.
void Certificado::InsertRows() {
    for (const char* s : {"delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 91300 and 91399",
                          "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 91300 and 91399",
                          "delete from kaldo_ven.produto where sequencial_produto between 91300 and 91399",
                          "delete from kaldo_fin.cliente where codigo_cliente between 91300 and 91399",
                          "delete from kaldo_ven.parametros where codigo_empresa = 913",
                          "delete from kaldo_fis.empresa where codigo_empresa = 913",
                          "delete from kaldo.config_kaldo"})
        Run(QString::fromLatin1(s));
    Insert(QStringLiteral("kaldo_fis.empresa"),
           {{"codigo_empresa", kEmpresaPlanta}, {"razao_social", "FRIGORIFICO SERRA AZUL LTDA"}, {"cidade", "ARAGUAINA"},
            {"uf", "TO"}, {"endereco", "RODOVIA BR 153 KM 12"}, {"sif", "2218"}, {"estabelecimento_origem", "FRIGORIFICO SERRA AZUL"}});
    Insert(QStringLiteral("kaldo_fin.cliente"), {{"codigo_cliente", 91301}, {"razao_social", "MERCADO BOM PRECO LTDA"},
                                                 {"cidade", "PALMAS"}, {"uf", "TO"}, {"endereco", "AV JK"}, {"numero", "100"}});
    // Nota always bills customer 91301, so this one belongs to no note made here.
    Insert(QStringLiteral("kaldo_fin.cliente"), {{"codigo_cliente", 91302}, {"razao_social", "ACOUGUE CENTRAL"},
                                                 {"cidade", "GURUPI"}, {"uf", "TO"}, {"endereco", "RUA 7"}, {"numero", "12"}});
    Insert(QStringLiteral("kaldo.config_kaldo"), {{"imprime_guia_transito", Variant()}});
    Parametros(true, 1);
    // The last argument, false, makes the value hold for the session and not just for the current
    // transaction. The 913 written here has to stay equal to kEmpresaPlanta.
    Run(QStringLiteral("select set_config('kaldo.empresa', '913', false)"));
}

// Sets the global before the note is handed over. The note's row need not exist yet, as its data
// is passed in here, but kNotaPlanta has to match what Nota inserts.
TF_Rel_Nota_Avulsa_Certificado_Inspecao* Certificado::CreateScreen() {
    auto* f = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application);
    F_Rel_Nota_Avulsa_Certificado_Inspecao = f;
    TNotaAvulsaAtual nota;
    nota.SequencialNotaSaida = kNotaPlanta;
    nota.NotaSaida = kNumeroNotaPlanta;
    nota.CodigoEmpresa = kEmpresaPlanta;
    nota.NomeEmpresa = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
    nota.Cidade = QStringLiteral("ARAGUAINA - TO");
    f->DefineNotaAtual(nota);
    return f;
}

// Call once after InsertRows, as the keys are fixed. `itens` may go up to 99, since 91300 + 99 is
// the last number InsertRows clears. The issue date lies six days before the test's clock, so the
// two dates cannot be confused in print.
void Certificado::Nota(int itens, std::vector<int> comestiveis, const QString& situacao) {
    Insert(QStringLiteral("kaldo_mat.nota_saida"),
           {{"sequencial_nota_saida", kNotaPlanta}, {"nota_saida", kNumeroNotaPlanta}, {"codigo_empresa", kEmpresaPlanta},
            {"codigo_cliente", 91301}, {"situacao", situacao}, {"origem", "A"}, {"marca", "SERRA"},
            {"data_emissao", "2026-02-27"}});
    for (int k = 1; k <= itens; ++k) {
        const QString codigo = QStringLiteral("CS%1").arg(k, 2, 10, QLatin1Char('0'));
        Variant comestivel;
        // The flags repeat over the items: {1, 0} with three items gives 1, 0, 1. An empty list
        // leaves the column null.
        if (!comestiveis.empty()) comestivel = comestiveis[static_cast<size_t>(k - 1) % comestiveis.size()];
        Insert(QStringLiteral("kaldo_ven.produto"),
               {{"sequencial_produto", 91300 + k}, {"codigo_produto", codigo},
                {"descricao", QStringLiteral("PRODUTO %1").arg(k)},
                {"descricao_certificado", QStringLiteral("CORTE BOVINO %1 RESFRIADO").arg(k, 2, 10, QLatin1Char('0'))},
                {"especie_volume", "CAIXA"}, {"comestivel", comestivel}});
        // Tied to its product by the code, CS01 for the first, so both inserts use the same
        // `codigo`. Weights rise by 12.5: items 1 and 2 weigh 1012.5 and 1025, which makes 2037.5
        // together.
        Insert(QStringLiteral("kaldo_mat.item_nota_servico"),
               {{"sequencial_item_nota_servico", 91300 + k}, {"sequencial_nota_saida", kNotaPlanta},
                {"descricao", QStringLiteral("ITEM %1").arg(k)}, {"codigo_produto", codigo}, {"codigo_unidade_medida", "KG"},
                {"quantidade", k}, {"peso", 1000 + k * 12.5}});
    }
}

// Replaces the single settings row. A null string is stored as database null, while an empty but
// non-null one is stored as text.
void Certificado::Configura(const QString& guia, const QString& certificado, const QString& calculo) {
    Run(QStringLiteral("delete from kaldo.config_kaldo"));
    Insert(QStringLiteral("kaldo.config_kaldo"),
           {{"imprime_guia_transito", guia.isNull() ? Variant() : Variant(guia)},
            {"imprime_certificado_inspecao", certificado.isNull() ? Variant() : Variant(certificado)},
            {"calculo_faturamento", calculo.isNull() ? Variant() : Variant(calculo)}});
}

void Certificado::Parametros(bool linha, const Variant& informarSif, const Variant& imprimeDados) {
    Run(QStringLiteral("delete from kaldo_ven.parametros where codigo_empresa = 913"));
    // With `linha` false the company is left with no parameter row at all, which is a different
    // case from a row holding nulls.
    if (!linha) return;
    Insert(QStringLiteral("kaldo_ven.parametros"),
           {{"codigo_empresa", kEmpresaPlanta}, {"serie_certificado", 2}, {"graus_certificado", -18}, {"vias_certificado", 4},
            {"informar_numero_sif", informarSif}, {"imprime_dados_certificado", imprimeDados}});
}

void Certificado::Mostra() {
    // Runs first, so that the values typed below stand over anything the show handler puts in the
    // same fields.
    form->FormShow(nullptr);
    form->edMeioTransporte->SetText(QStringLiteral("CAMINHAO FRIGORIFICO"));
    form->edPlaca->SetText(QStringLiteral("MVX4I21"));
    form->edNumeroLacre->SetText(QStringLiteral("LC-55871"));
    form->AdrockDateTimeEdit3->SetTime(EncodeTime(7, 45, 0, 0));
}

// Choose the type before the click, as done here. Both buttons share one handler and the sender
// tells preview from print; the casts give the two branches a common type.
void Certificado::Clica(int tipo, bool visualiza) {
    form->rgTipoDocumento->SetItemIndex(tipo);
    form->B_VisualizaClick(visualiza ? static_cast<TObject*>(form->B_Visualiza) : static_cast<TObject*>(form->B_Imprime));
}

} // namespace kaldo::test
