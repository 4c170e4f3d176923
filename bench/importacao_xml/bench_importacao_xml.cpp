// The incoming list's "Importação XML" tab (TF_Nota_Entrada_Novo) searched
// over 5,000 received documents of one company in the period, half of them
// CT-e whose issuer, name and value are read from their stored XML with
// xpath, each with a manifest history: 5 rounds after a warm-up, median wall
// time and database round trips, headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;

namespace {

constexpr int kDocumentos = 5000;
constexpr int kRounds = 5;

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
    bench::Exec(c,
        "INSERT INTO kaldo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, "
        "serie, nnf, situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download) "
        "SELECT 930000 + g, lpad(g::text, 44, '3'), 9302, date_trunc('day', LOCALTIMESTAMP(0)), "
        "CASE WHEN g % 2 = 0 THEN 'CTE' ELSE 'NFE' END, '1', g, '1', CASE WHEN g % 2 = 0 THEN NULL ELSE g END, "
        "lpad((g % 100 + 1)::text, 14, '0'), concat('Emitente ', g), 'S', 'S' FROM generate_series(1, 5000) g;"
        "INSERT INTO kaldo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, codigo_empresa, arquivo_xml) SELECT 930000 + g, "
        "lpad(g::text, 44, '3'), 9302, concat('<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc "
        "xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe><infCte versao=\"3.00\"><emit><CNPJ>', "
        "lpad((g % 100 + 1)::text, 14, '0'), '</CNPJ><xNome>Transportes ', g, '</xNome></emit><vPrest><vTPrest>', g, "
        ".50, '</vTPrest></vPrest></infCte></CTe></cteProc>') FROM generate_series(1, 5000) g WHERE g % 2 = 0;"
        "INSERT INTO kaldo_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento) SELECT 930000 + g, "
        "lpad(g::text, 44, '3'), '2' FROM generate_series(1, 5000) g;"
        "ANALYZE;");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* sessao = bench::LigaBiblioteca();
    PQclear(PQexec(sessao, "SELECT kaldo_pkg_kaldo.set_empresa(9302)"));

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_importacao_xml", falhou);

    auto* f = CreateForm<TF_Nota_Entrada_Novo>(Application);
    f->FormShow(f);
    f->pgPrincipal->SetActivePage(f->tsImportacaoXML);
    bench::Medida busca;
    int linhas = 0;
    QString valor;
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        bench::Mede(busca, [&] { f->btnLocalizaClick(f); });
        if (i == 0) busca.ms.clear();
        linhas = f->Q_ImportaXML->RecordCount();
        f->Q_ImportaXML->First();
        valor = f->Q_ImportaXML->FieldByName(QStringLiteral("nomeemitente"))->AsString();
    }
    f->Free();
    if (falhou || linhas != kDocumentos || valor != QStringLiteral("Transportes 5000")) {
        std::fprintf(stderr, "bench_importacao_xml: %d of %d documents listed, first issuer \"%s\"\n", linhas, kDocumentos,
                     valor.toUtf8().constData());
        return 1;
    }
    std::printf("XML import tab over %d received documents (half CT-e read from their XML), %d rounds\n", kDocumentos, kRounds);
    std::printf("  search: median %.1f ms, %lld database round trips\n", busca.Mediana(), busca.viagens);
    return 0;
}
