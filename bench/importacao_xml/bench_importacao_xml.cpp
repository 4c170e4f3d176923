// The incoming list's "Importação XML" tab (TF_Nota_Entrada_Novo) searched
// over 5,000 received documents of one company in the period, half of them
// CT-e whose issuer, name and value are read from their stored XML with
// xpath, each with a manifest history: 5 rounds after a warm-up, median wall
// time and database round trips, headless. Then the "Exportar XML" dialog
// writing 1,000 notes' stored XML into a fresh folder tree (one round).
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "incoming/invoices/list/U_Nota_Entrada_ExportarXml.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;

namespace {

// Company 9302 is seeded through one connection, then the real list form is driven on a second,
// library-bound session and two operations on it are timed. The search rounds come first and leave
// the row count and the first issuer of the last pass. The export follows: its dialog is scripted
// in advance, and the click that opens it comes afterwards. Timings are printed only once the
// listed rows, the first issuer, the exported notes and the files on disk have been checked;
// otherwise the run returns 1.
constexpr int kDocumentos = 5000;
// Measured rounds only: the search loop runs once more than this, and the extra first pass is
// dropped.
constexpr int kRounds = 5;

// Entities and suppliers share the number 930200 + g and the tax number g padded to 14 digits, for
// g from 1 to 100. The received documents take their issuer's tax number from g % 100 + 1, which
// stays in that range (g = 99 gives 100, g = 100 gives 1), so each one matches a seeded supplier.
void Linhas(PGconn* c) {
    bench::Exec(c,
        "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria, ativa_nota_entrada_unificada) SELECT 1, 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM kaldo.config_kaldo);"
        "INSERT INTO kaldo_fis.pais (codigo_pais, id_pais, nome) VALUES (55, 55, 'Brasil');"
        "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, id_pais) VALUES "
        "(9302, 'Bancada Recebidos', '93020000000100', 'SP', 55);"
        "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 9302);"
        "INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (9302, 0);"
        "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, fluxo_entrada) "
        "VALUES (9302, 1, 2, 'EN');"
        "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, cpf_cnpj, tipo_entidade) SELECT 930200 + g, 1, "
        "concat('Entidade ', g), lpad(g::text, 14, '0'), 'F' FROM generate_series(1, 100) g;"
        "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) SELECT "
        "930200 + g, 930200 + g, concat('Fornecedor ', g), lpad(g::text, 14, '0'), 'SP', 'A' FROM generate_series(1, 100) g;");
    // The series of 5000 is written out here and must change together with kDocumentos. Even
    // numbers become CT-e with no stored value and a stored name "Emitente g", while their XML
    // says "Transportes g"; the two names differ so that the final check can tell which one was
    // shown. The 1,000 notes to export have keys starting with 41 instead of 35, and XML ids from
    // 940001, clear of the received documents' 930002 to 935000. ANALYZE comes last so the planner
    // has statistics on the new rows.
    bench::Exec(c,
        "INSERT INTO kaldo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, "
        "serie, nnf, situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download) "
        "SELECT 930000 + g, concat('35', lpad(g::text, 42, '0')), 9302, date_trunc('day', LOCALTIMESTAMP(0)), "
        "CASE WHEN g % 2 = 0 THEN 'CTE' ELSE 'NFE' END, '1', g, '1', CASE WHEN g % 2 = 0 THEN NULL ELSE g END, "
        "lpad((g % 100 + 1)::text, 14, '0'), concat('Emitente ', g), 'S', 'S' FROM generate_series(1, 5000) g;"
        "INSERT INTO kaldo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, codigo_empresa, arquivo_xml) SELECT 930000 + g, "
        "concat('35', lpad(g::text, 42, '0')), 9302, concat('<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc "
        "xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe><infCte versao=\"3.00\"><emit><CNPJ>', "
        "lpad((g % 100 + 1)::text, 14, '0'), '</CNPJ><xNome>Transportes ', g, '</xNome></emit><vPrest><vTPrest>', g, "
        ".50, '</vTPrest></vPrest></infCte></CTe></cteProc>') FROM generate_series(1, 5000) g WHERE g % 2 = 0;"
        "INSERT INTO kaldo_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento) SELECT 930000 + g, "
        "concat('35', lpad(g::text, 42, '0')), '2' FROM generate_series(1, 5000) g;"
        "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "data_entrada, chave_acesso_nfe, situacao, origem) SELECT 930000 + g, 9302, g, '1', 'NFE', "
        "date_trunc('day', LOCALTIMESTAMP(0)) - (g % 60) * interval '1 day', concat('41', lpad(g::text, 42, '0')), 'A', 'M' "
        "FROM generate_series(1, 1000) g;"
        "INSERT INTO kaldo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, codigo_empresa, arquivo_xml) SELECT 940000 + g, "
        "concat('41', lpad(g::text, 42, '0')), 9302, concat('<nfeProc versao=\"4.00\"><NFe>', repeat('x', 4000), '</NFe></nfeProc>') "
        "FROM generate_series(1, 1000) g;"
        "ANALYZE;");
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform plugin on construction. The final
    // 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* sessao = bench::LigaBiblioteca();
    // Runs on the library's session, not on the seeding connection, and before the form is
    // created.
    PQclear(PQexec(sessao, "SELECT kaldo_pkg_kaldo.set_empresa(9302)"));

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    // falhou is passed on here and read later by the search loop and the last check.
    bench::AnotaFalhas(ui, "bench_importacao_xml", falhou);

    auto* f = CreateForm<TF_Nota_Entrada_Novo>(Application);
    f->Show();
    f->pgPrincipal->SetActivePage(f->tsImportacaoXML);
    bench::Medida busca;
    int linhas = 0;
    QString valor;
    // Six passes for five measurements: pass 0 warms up and its time is cleared right after it is
    // taken.
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        bench::Mede(busca, [&] { f->btnLocalizaClick(f); });
        if (i == 0) busca.ms.clear();
        linhas = f->Q_ImportaXML->RecordCount();
        f->Q_ImportaXML->First();
        // With g = 5000 on top, the stored name would read "Emitente 5000", so the expected
        // "Transportes 5000" also shows that the issuer came out of the XML.
        valor = f->Q_ImportaXML->FieldByName(QStringLiteral("nomeemitente"))->AsString();
    }
    // The export: 1,000 notes of two months into an empty tree.
    QTemporaryDir pasta;
    {
        // Only the temporary directory exists at this point; its xml subfolder does not, so the
        // export has to build the tree itself.
        const std::string base = pasta.path().toStdString() + "/xml";
        const std::string sql = "INSERT INTO kaldo_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (9302, '" + base + "')";
        bench::Exec(raw, sql.c_str());
    }
    bench::Medida exporta;
    int exportados = 0;
    // Registered before the click that opens the dialog, because the script runs while that click
    // is still in progress.
    ui.ExpectModal<TF_Nota_Entrada_ExportarXml>([&](TF_Nota_Entrada_ExportarXml& d) {
        // The notes are dated g % 60 days back, 59 at the most, so moving the start back by 60
        // days takes in the oldest.
        d.DataInicialEd->SetDate(d.DataInicialEd->Date() - 60);
        d.b_SelecionarTodosClick(&d);
        exportados = d.Q_Nota_Entrada->RecordCount();
        // Both prompts are queued before the save, since they appear while its handler runs. The
        // time measured below therefore includes answering them.
        ui.ExpectConfirm(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), mrYes);
        ui.ExpectMessageBox(QStringLiteral("Arquivos exportados com sucesso no caminho \"") + pasta.path() +
                                QStringLiteral("/xml\"!"),
                            QStringLiteral("Informação"));
        bench::Mede(exporta, [&] { d.B_GravaClick(&d); });
        d.Close();
    });
    f->pgPrincipal->SetActivePage(f->tsImportacaoXML);
    f->cxButton2Click(f);
    int arquivos = 0;
    // Files are counted one level down, in the subfolders of the folder named after the company's
    // tax number.
    for (const QString& m : QDir(pasta.path() + QStringLiteral("/xml/93020000000100")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        arquivos += QDir(pasta.path() + QStringLiteral("/xml/93020000000100/") + m).entryList(QDir::Files).size();
    f->Free();
    // The dialog's count and the count on disk are compared separately, so a note that was listed
    // but not written is caught too.
    if (exportados != 1000 || arquivos != 1000) {
        std::fprintf(stderr, "bench_importacao_xml: %d notes listed, %d files written\n", exportados, arquivos);
        return 1;
    }
    if (falhou || linhas != kDocumentos || valor != QStringLiteral("Transportes 5000")) {
        std::fprintf(stderr, "bench_importacao_xml: %d of %d documents listed, first issuer \"%s\"\n", linhas, kDocumentos,
                     valor.toUtf8().constData());
        return 1;
    }
    std::printf("XML import tab over %d received documents (half CT-e read from their XML), %d rounds\n", kDocumentos, kRounds);
    std::printf("  search: median %.1f ms, %lld database round trips\n", busca.Mediana(), busca.viagens);
    std::printf("XML export of 1000 notes (4 kB each, two months) into a new folder tree: %.1f ms, %lld round trips\n",
                exporta.Mediana(), exporta.viagens);
    return 0;
}
