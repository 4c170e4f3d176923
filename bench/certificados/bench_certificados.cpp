// The certificate and guide screen over one stand-alone note of 200 products
// (plant 60101, edible items): the wall time and the database round trips of
// a click on "&Imprime" to the printer's ESC/P bytes, for the Gaspol transit
// guide, the Quenida sanitary certificate, the full-page Nastrel guide and the
// Calmquin guide (its report reopened in product-code order) and certificate.
// Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/DBTables.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Seeds one note in a cloned database, drives the screen through five layouts and prints the cost
// of a print click for each. main fills the tables once through Linhas, then alternates Configura,
// which chooses the layout, with Mede, which opens the screen and clicks. The byte count travels
// through a variable in main: the printer sink adds to it, Mede resets and reads it. One failure
// flag is shared by all the measurements; once it is set, later ones open no screen and the run
// ends before the report.
constexpr int kItens = 200;
// Mede counts from 0 to kRounds inclusive, so 5 means six screens opened and five times kept.
constexpr int kRounds = 5;

// Items and products share codigo_produto, so both inserts must build the code alike: g = 7 gives
// CB007 in each, and the item weighs 1000 + 7 * 12.5 = 1087.5. The row count comes from the
// literal in generate_series; kItens feeds just the report's heading, so change them together.
void Linhas(PGconn* c) {
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cidade, uf, endereco, sif, estabelecimento_origem)"
            " VALUES (60101, 'FRIGORIFICO DA BANCADA LTDA', 'ARAGUAINA', 'TO', 'RODOVIA BR 153 KM 12', '2218',"
            " 'FRIGORIFICO DA BANCADA');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cidade, uf, endereco, numero)"
            " VALUES (60101, 'MERCADO DA BANCADA LTDA', 'PALMAS', 'TO', 'AV JK', '100');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, serie_certificado, graus_certificado, vias_certificado,"
            " informar_numero_sif, imprime_dados_certificado) VALUES (60101, 2, -18, 4, 1, 0);"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
            " situacao, origem, marca, data_emissao) VALUES (60101, 4471, 60101, 60101, 'I', 'A', 'BANCADA',"
            " timestamp '2026-02-27');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado,"
            " especie_volume, comestivel) SELECT 601000 + g, concat('CB', lpad(g::text, 3, '0')), concat('PRODUTO ', g),"
            " concat('CORTE BOVINO ', lpad(g::text, 3, '0'), ' RESFRIADO'), 'CAIXA', 1 FROM generate_series(1, 200) g;"
            "INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,"
            " codigo_produto, codigo_unidade_medida, quantidade, peso) SELECT 601000 + g, 60101, concat('ITEM ', g),"
            " concat('CB', lpad(g::text, 3, '0')), 'KG', g, 1000 + g * 12.5 FROM generate_series(1, 200) g;");
}

// Replaces the configuration row, so one layout is active at a time. A null pointer becomes an
// unquoted SQL NULL, while a name is wrapped in quotes as it stands and must hold no quote of its
// own. Must run before Mede, whose FormShow reads the row.
void Configura(PGconn* c, const char* guia, const char* certificado) {
    const QByteArray sql = QStringLiteral("DELETE FROM kaldo.config_kaldo;"
                                          "INSERT INTO kaldo.config_kaldo (imprime_guia_transito, imprime_certificado_inspecao)"
                                          " VALUES (%1, %2)")
                               .arg(guia ? QStringLiteral("'%1'").arg(QLatin1String(guia)) : QStringLiteral("NULL"),
                                    certificado ? QStringLiteral("'%1'").arg(QLatin1String(certificado)) : QStringLiteral("NULL"))
                               .toUtf8();
    Exec(c, sql.constData());
}

// The time is a median over the counted rounds; the other three fields are overwritten each round
// and describe the last one.
struct Figura {
    double ms = 0;
    long long viagens = 0;
    qsizetype bytes = 0;
    size_t paginas = 0;
};

// A fresh screen per round (FormShow reads the configuration), then one click.
Figura Mede(int tipo, qsizetype& bytes, bool& falhou) {
    std::vector<double> t;
    Figura f;
    // A flag set by an earlier layout skips the loop altogether, leaving the figures at zero.
    for (int r = 0; r <= kRounds && !falhou; ++r) {
        auto* tela = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application);
        F_Rel_Nota_Avulsa_Certificado_Inspecao = tela;
        TNotaAvulsaAtual nota;
        nota.SequencialNotaSaida = 60101;
        nota.NotaSaida = 4471;
        nota.CodigoEmpresa = 60101;
        nota.NomeEmpresa = QStringLiteral("FRIGORIFICO DA BANCADA LTDA");
        nota.Cidade = QStringLiteral("ARAGUAINA - TO");
        tela->DefineNotaAtual(nota);
        tela->FormShow(nullptr);
        tela->edMeioTransporte->SetText(QStringLiteral("CAMINHAO FRIGORIFICO"));
        tela->edPlaca->SetText(QStringLiteral("MVX4I21"));
        tela->edNumeroLacre->SetText(QStringLiteral("LC-55871"));
        tela->AdrockDateTimeEdit3->SetTime(EncodeTime(7, 45, 0, 0));
        tela->rgTipoDocumento->SetItemIndex(tipo);
        // The caller must pass the same variable the printer sink adds to. Clearing it here, after
        // the form is filled in, limits the count to this click; the round trips of FormShow are
        // likewise left out because their counter is read next.
        bytes = 0;
        const long long antes = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        // The handler receives B_Imprime as its sender, which makes this the print click although
        // the method belongs to the other button.
        tela->B_VisualizaClick(static_cast<TObject*>(tela->B_Imprime));
        const double ms = Ms(t0, Clock::now());
        // The first round warms the statement cache and is not counted.
        if (r > 0) t.push_back(ms);
        f.viagens = DatabaseRoundTrips() - antes;
        // The page list belongs to the form's RDprint1, so it has to be read before the form is
        // freed.
        f.paginas = tela->RDprint1->Trabalho().Paginas.size();
        f.bytes = bytes;
        tela->Free();
        F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
    }
    // Catches a click that ended without output, whose short time would otherwise pass for a good
    // result.
    if (bytes == 0) {
        std::fprintf(stderr, "bench_certificados: nothing reached the printer (type %d)\n", tipo);
        falhou = true;
    }
    // The list is empty when the warm-up round was the only one or none ran; the median is then
    // skipped.
    if (!t.empty()) f.ms = bench::Median(t);
    return f;
}

void Mostra(const char* nome, const Figura& f) {
    std::printf("  %-22s median %.1f ms, %lld round trips, %lld bytes, %zu pages\n", nome, f.ms, f.viagens,
                static_cast<long long>(f.bytes), f.paginas);
}

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. Qt reads the variable
    // when QApplication is built, so this comes first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Settings go to a temporary directory that disappears with dir, leaving the user's own file
    // alone. The calls below write into it, so the name must be set before them.
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:bancada"));
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("SifPlantaQuenida"), QStringLiteral("S.I.F. 2218"));
    WriteSetting(kChaveLeiautesCertificados, QStringLiteral("SifPlantaGaspol"), QStringLiteral("S.I.F. 3307"));
    qsizetype bytes = 0;
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) { bytes += b.size(); });

    PGconn* conn = bench::LigaBiblioteca();
    Linhas(conn);
    // The false makes the setting last for the session instead of just the current transaction.
    Exec(conn, "select set_config('kaldo.empresa', '60101', false)");
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_certificados", falhou);

    // The filled column and the index given to Mede go together: guide name with 0, certificate
    // name with 1.
    Configura(conn, "ex_impressaoGuiaTransitoGaspol", nullptr);
    const Figura guia = Mede(0, bytes, falhou);
    Configura(conn, nullptr, "ex_impressao_certificado_sanitario_quenida");
    const Figura certificado = Mede(1, bytes, falhou);
    Configura(conn, "ex_impressao_guia_transito_nastrel", nullptr);
    const Figura nastrel = Mede(0, bytes, falhou);
    Configura(conn, "ex_impressao_guia_transito_calmquin", nullptr);
    const Figura calmquinGuia = Mede(0, bytes, falhou);
    Configura(conn, nullptr, "ex_impressao_certificado_sanitario_calmquin");
    const Figura calmquinCertificado = Mede(1, bytes, falhou);
    if (falhou) return 1;
    std::printf("One stand-alone note of %d products, %d rounds (after one warm-up), click to ESC/P\n", kItens, kRounds);
    Mostra("Gaspol transit guide:", guia);
    Mostra("Quenida certificate:", certificado);
    Mostra("Nastrel transit guide:", nastrel);
    Mostra("Calmquin transit guide:", calmquinGuia);
    Mostra("Calmquin certificate:", calmquinCertificado);
    // The sink holds a reference to the local bytes, so it is removed before main returns.
    SetPrinterByteSink({});
    // Detaches the library's database from the connection before PQfinish frees it.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    return 0;
}
