// The laser print of the invoiced notes' boleto dialog over 200 open titles
// of 20 notes of one load list: each title numbered and committed, its range
// checked, its slip filled and printed (the print jobs are taken by the
// scripted UI, not sent). Prints the wall time and the database round trips,
// in total and per slip.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchSupport.h"
#include "invoiced_notes/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/db/db.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <cstdio>
#include <string>

using namespace vcl;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {
// 200 titles over 20 notes give 10 titles a note. The generated rows take their counts from these
// constants, so changing them here is enough.
constexpr int kNotas = 20;
constexpr int kTitulos = 200;
} // namespace

int main(int argc, char** argv) {
    // qputenv replaces any platform already in the environment, so the run is always offscreen. It
    // has to come before QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PGconn* conn = kaldo::test::Connect();
    Exec(conn, "INSERT INTO kaldo.config_kaldo (codigo_pais_empresa) VALUES (1058)");
    Exec(conn, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, endereco, numero, "
               "bairro, cep, cidade, uf) VALUES (1, 'Frigorífico Kaldo Ltda', 'OUTR', '11.222.333/0001-81', "
               "'Rodovia BR 101', '1000', 'Distrito', '89010000', 'Blumenau', 'SC')");
    Exec(conn, "INSERT INTO kaldo_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 1)");
    Exec(conn, "INSERT INTO kaldo_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (1, 1)");
    Exec(conn, "INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (1, 'São Paulo', 'SP')");
    // The bank row points to account 35001, inserted further down, and its observation text
    // carries placeholders for the note and order numbers.
    Exec(conn, "INSERT INTO kaldo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, tipo_numeracao_boleto, "
               "observacao_boleto) VALUES (341, 'Itaú', 35001, 'C', 'Nota <numero nota>. Pedido <numero pedido>.')");
    Exec(conn, "INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia) VALUES (341, '0057', '0')");
    // The counter starts at 35000 and the range ends at 99999, which leaves far more room than the
    // 200 titles need.
    Exec(conn, "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, "
               "codigo_agencia, numero_conta, digito, descricao, codigo_cedente, digito_cedente, numero_boleto, "
               "nosso_numero_fim, flag_mensagem, quantidade_resta_msg) VALUES (35001, 341, 1, '0057', '12345', '7', "
               "'Cobrança', '123456', '7', 35000, 99999, 1, 10)");
    Exec(conn, "INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, especie_boleto) VALUES (341, '109', 'DM')");
    Exec(conn, "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, carteira, multa, "
               "percentual_mora_diaria) VALUES (35001, 'CO', '109', 2, 1)");
    Exec(conn, "INSERT INTO kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
               "VALUES (35001, 35001, 1)");
    Exec(conn, "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, "
               "bairro, codigo_cidade) VALUES (35001, 'Açougue Bom Corte Ltda', '12.345.678/0001-95', 'J', "
               "'Rua das Flores', '10', 'Centro', 1)");
    Exec(conn, "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, distribuir) "
               "VALUES (35001, 1, 'F', 'N')");
    // The constants are turned into text once, to be spliced into the generate_series calls and
    // the modulo below.
    const std::string n = std::to_string(kNotas), t = std::to_string(kTitulos);
    // Order g and note g share the key 35000 + g, so 35001 to 35020 name both. All of them belong
    // to load list 35001, the value the form's query is opened with.
    Exec(conn, ("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_cliente, "
                "codigo_representante, id_especie_cobranca) SELECT 35000 + g, 36000 + g, 35001, 35001, 12, 35001 "
                "FROM generate_series(1, " + n + ") g").c_str());
    Exec(conn, ("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, "
                "sequencial_romaneio, codigo_empresa, valor_total, data_emissao) SELECT 35000 + g, 37000 + g, "
                "35000 + g, 35001, 1, 1000, TIMESTAMP '2026-12-01 00:00:00' FROM generate_series(1, " + n + ") g")
                   .c_str());
    // Amounts run from 101 for title 100001 to 300 for title 100200, so the titles differ in value
    // while sharing client, bank and dates.
    Exec(conn, ("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
                "codigo_empresa_local, codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, "
                "data_vencimento, valor, desconto, mora_diaria, multa) SELECT 100000 + g, 'T' || g, 1, 1, 35001, "
                "341, 35001, TIMESTAMP '2026-12-01 00:00:00', TIMESTAMP '2027-01-15 00:00:00', 100 + g, 2, 0.5, 2 "
                "FROM generate_series(1, " + t + ") g").c_str());
    // Titles are dealt to the notes in turn: g = 1 goes to note 35001, g = 20 to 35020 and g = 21
    // to 35001 again. The same expression serves for the order because its key equals the note's.
    Exec(conn, ("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                "sequencial_nota_saida, sequencial_pedido) SELECT 100000 + g, 35001 + (g - 1) % " + n +
                ", 35001 + (g - 1) % " + n + " FROM generate_series(1, " + t + ") g").c_str());
    {
        // The block makes the form, the scripted UI and the database object go away, in that
        // order, before PQfinish closes the connection they use.
        TDatabase banco;
        banco.SetDatabaseName(QStringLiteral("Data_Base"));
        banco.SetHandle(conn);
        vcl::test::ScriptedUi ui;
        // The jobs stay in ui.printJobs, whose size is printed at the end, and no time is spent on
        // sending them.
        ui.sendPrintJobs = false;
        ui.OnFailure = [](const QString& m) { std::fprintf(stderr, "%s\n", m.toUtf8().constData()); };
        std::unique_ptr<kaldo::TF_Nota_Faturada_Detalhe_Impressao, TFormFree> f(
            CreateForm<kaldo::TF_Nota_Faturada_Detalhe_Impressao>(Application));
        f->Empresa = 1;
        // The load list has to be set before Open, since the query reads its parameter at that
        // point.
        f->Q_Nota->ParamByName(QStringLiteral("romaneio")).SetAsInteger(35001);
        f->Q_Nota->Open();
        f->Show();
        // 341 is the bank seeded above, the one the titles and account 35001 carry.
        f->CurrencyEdit1->SetValue(341);
        int slips = 0;
        // The callback counts slips through a reference, so the counter must outlive the click.
        // The printed slip and job counts show whether all 200 titles went through; the averages
        // divide by kTitulos.
        f->AoImprimirBoleto = [&](const kaldo::TgbTitulo&) { ++slips; };
        // The round-trip counter keeps running, so the cost of the click is the difference between
        // two readings. Seeding, opening the query and showing the form fall before the first one.
        const long long idas0 = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        f->B_ImpressaoLaserClick(f.get());
        const double ms = Ms(t0, Clock::now());
        const long long idas = DatabaseRoundTrips() - idas0;
        std::printf("laser print of %d titles (%d notes): %d slips, %zu print jobs\n", kTitulos, kNotas, slips,
                    ui.printJobs.size());
        std::printf("  wall time        %9.0f ms   %7.2f ms per slip\n", ms, ms / kTitulos);
        std::printf("  round trips      %9lld      %7.2f per slip\n", idas, double(idas) / kTitulos);
    }
    PQfinish(conn);
    return 0;
}
