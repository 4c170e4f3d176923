// kaldo-load: many workstations on one database at once. The coordinator makes
// the rows the mix needs from the demo's, starts N workstation processes and,
// once they are done, checks by SQL that no document was numbered twice,
// half-written or lost.
//   kaldo-load --db CONNINFO [--admin-db CONNINFO] --workstations N --seconds S [--seed K]
// --db is the workstations' login (the host's); --admin-db the role that makes
// the rows and reads the checks (default: --db).
//
// A workstation is what the host is: its own process, its own session with
// the host's conventions (kaldo.set_nls_parameters, the session rows), the
// library bound with DBSync, the invoicing screen opened by
// executa_faturamento, the stand-alone forms by their print exports on the
// host kit's objects. Buttons are pressed as the event loop presses them
// (a silent abort ends quietly, any other error reaches the error window);
// a dialog is answered as a user who goes on would answer it, and every text
// shown is recorded: the error window's is a failure reported, any other a
// refusal or the end of the work.
#include "core/U_KALDO_SQL.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "invoicing/screen/U_Faturamento.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "library/U_Erro.h"
#include "platform/db/db.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/AmbienteDasFerramentas.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <libpq-fe.h>

extern "C" {
// Returns the stand-alone note form as an opaque pointer; Roda takes it once and hands it
// unchanged to the print export at each note.
void* kaldo_kit_tela_nota_avulsa();
void* kaldo_kit_rdprint();
// Gets the form and the printer object but no note number: NotaAvulsa leaves the note in key list
// 0 before the call.
void ex_impressao_nota_avulsa_calmquin(void* tela, void* rdprint);
}

using namespace vcl;
using Clock = std::chrono::steady_clock;

namespace {

// ----------------------------------------------------------------- options
struct Opcoes {
    // `saida` is the file a workstation writes its records to; it stays empty in the coordinator.
    // `admin` falls back to `db` in main.
    std::string db, admin, saida;
    // Must be the same number in the coordinator and in every workstation: the size of the boleto
    // pool and the question whether a pair partner exists are both worked out from it.
    int estacoes = 0;
    // Used by the coordinator only. A workstation process is started without it and gets `ate`
    // instead.
    int segundos = 0;
    unsigned semente = 1;       // the run's; a workstation draws its own picks from it and its index
    int estacao = -1;          // a workstation process: its index
    long long ate = 0;         // its end, in ms of the system clock
};

// Wall clock, not the steady clock the timings use: the coordinator works out the end and passes
// it as a number to other processes, so both sides must count from the same epoch.
long long AgoraMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Returns the exit code 2 so that main can write `return Uso()`. The options --workstation,
// --until and --out are left out of the text because Coordena passes them itself.
int Uso() {
    std::fprintf(stderr, "uso: kaldo-load --db CONNINFO [--admin-db CONNINFO] --workstations N --seconds S [--seed K]\n");
    return 2;
}

// ------------------------------------------------------------ raw SQL side
std::string Escalar(PGconn* c, const std::string& sql) {
    // First column of the first row. A null, an empty result and a failed statement all come back
    // as an empty string; only the failure is also printed. A caller that must tell them apart has
    // to decide what empty means, as Numero and the invariant loop do in opposite ways.
    PGresult* r = PQexec(c, sql.c_str());
    std::string v;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)) v = PQgetvalue(r, 0, 0);
    else if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
        std::fprintf(stderr, "kaldo-load: %s: %s", sql.substr(0, 200).c_str(), PQresultErrorMessage(r));
    // PQgetvalue points into the result, so the text has to be copied to `v` before the result is
    // released.
    PQclear(r);
    return v;
}

// A string with several statements goes through one PQexec, which runs them as one transaction
// when none of them opens its own. The preparation scripts therefore go in whole or not at all,
// and the status seen is that of the last statement or of the one that failed.
bool Exec(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) std::fprintf(stderr, "kaldo-load: %s: %s", sql.substr(0, 300).c_str(), PQresultErrorMessage(r));
    PQclear(r);
    return ok;
}

// Empty counts as 0, so a failed query looks like "no rows" here. The invariant loop in Coordena
// calls Escalar itself for that reason.
long long Numero(PGconn* c, const std::string& sql) {
    const std::string v = Escalar(c, sql);
    return v.empty() ? 0 : std::atoll(v.c_str());
}

// The caller owns the connection and closes it with PQfinish. On failure the half-made connection
// is released here, after its message was read, and null is returned.
PGconn* Conecta(const std::string& conninfo) {
    PGconn* c = PQconnectdb(conninfo.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::fprintf(stderr, "kaldo-load: cannot connect: %s", PQerrorMessage(c));
        PQfinish(c);
        return nullptr;
    }
    return c;
}

// Key ranges of the run's own rows (above every demo key).
constexpr long long kRomaneioEstacao = 5000000;   // + estacao * 100000 + k
// Keys are worked out, never handed out: pair 1 in its second shared round uses 9000000 + 100000 +
// 2 = 9100002. Both partners reach the same key without talking to each other.
constexpr long long kRomaneioPar = 9000000;       // + par * 100000 + k
// Used also as the lower bound in the check of company 107's sequence, so that the demo's own
// notes stay out of it.
constexpr long long kNotaAvulsa = 8000000;        // + estacao * 100000 + k
// PreparoBoletos writes the same 7000000 as a literal in its SQL; the two have to change together.
constexpr long long kNotaBoleto = 7000000;        // + k (the shared pool)
// Lies above the titles of the boleto pool, which are (7000000 + g) * 10 + p and so begin at
// 70000011. The settlement checks select by `>= kTituloPar` and must not meet those.
constexpr long long kTituloPar = 71000000;       // + par * 100000 + k
// Given to cria_romaneio as the number of orders and then expected back as the number of notes and
// of invoiced orders: one note for each order.
constexpr int kPedidosRomaneio = 2;

// The rows of the mix, made from the demo's: a load list of company 24 with
// its weighing and approved orders (as the demo's 24001), the boleto pool of
// company 1 (as the demo's 35101), the stand-alone notes of company 107 (as
// the demo's 10706). Kept in a schema of the run's own, dropped at the end.
const char* kPreparo = R"SQL(
DROP SCHEMA IF EXISTS kaldo_carga CASCADE;
CREATE SCHEMA kaldo_carga;
CREATE TABLE kaldo_carga.barreira (par int, rodada int, estacao int, PRIMARY KEY (par, rodada, estacao));
CREATE FUNCTION kaldo_carga.cria_romaneio(p_seq numeric, p_pedidos int) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO kaldo_pec.pesagem (id_pesagem, codigo_empresa, placa, tara, peso_bruto, pesagem_local_embarque,
              data_criacao, data_tara)
  VALUES (p_seq, 24, 'SNP2A41', 10000, 10000 + 200 * p_pedidos, 0, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
          date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours')
  ON CONFLICT DO NOTHING;
  INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
              placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
              codigo_veiculo, codigo_motorista, valor_frete, expedido, frete, id_pesagem, quantidade_gancho,
              quantidade_pallet, horario_saida)
  VALUES (p_seq, 24, date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours',
          date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 hours', 'A', 0, 'SNP2A41', 'MT', concat('L', p_seq), 0,
          24001, 24002, 10, 2.5, 1, 'C', p_seq, 0, 0, '10:00')
  ON CONFLICT DO NOTHING;
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
              situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, codigo_representante, despesa_adicional,
              sequencial_tabela_preco, ordem_carregamento, id_especie_cobranca, data_emissao)
  SELECT p_seq * 10 + g, p_seq * 10 + g, p_seq, 24, 24001 + g % 2, 'A', 'CO', 0, 1, 2, 0, 1, g, 24001,
         date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day'
    FROM generate_series(1, p_pedidos) g
  ON CONFLICT DO NOTHING;
  INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar,
              quantidade, quantidade_peso, quantidade_expedido, peso_bruto, valor_unitario, modo_embarque, expedido)
  SELECT p_seq * 10 + g, p_seq * 10 + g, 24001, 195, 195, 195, 0, 200, 21.9, 'B', 1
    FROM generate_series(1, p_pedidos) g
  ON CONFLICT DO NOTHING;
END $$;
CREATE FUNCTION kaldo_carga.cria_nota_avulsa(p_seq numeric) RETURNS void LANGUAGE sql AS $$
  INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
              sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total, tipo_frete, frete,
              sequencial_transportadora, placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido,
              observacoes_corpo)
  SELECT p_seq, NULL, codigo_empresa, origem, 'G', codigo_cliente, sequencial_categoria_pedido, data_emissao,
         data_saida, total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora, placa_veiculo,
         quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, observacoes_corpo
    FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 10706;
  INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
              descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms, ipi,
              codigo_situacao_tributaria)
  SELECT p_seq * 100 + (sequencial_item_nota_servico - 1070600), p_seq, codigo_produto, descricao,
         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms, ipi, codigo_situacao_tributaria
    FROM kaldo_mat.item_nota_servico WHERE sequencial_nota_saida = 10706;
$$;
-- The settlement's company (as the settlement benchmark's): a bank account,
-- a bank kind of settlement and its accounts; its titles are made per round.
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa)
SELECT u, 7090 FROM (VALUES (upper(session_user)), ('KALDO_DEMO')) v(u) ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice, codigo_historico_recebimento)
VALUES (7090, 'Filial de Cobrança', 1, 709) ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (7090, 'DM', 'Duplicata')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7091, 'Cliente da cobrança') ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
 (709001, 7090, '3.1', 'Juros'), (709003, 7090, '4.1', 'Descontos') ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.parametros (codigo_empresa, rec_acrescimo1, rec_desconto1, rec_acrescimo1_multa,
 rec_acrescimo1_mora, rec_desconto1_desconto_ate) VALUES (7090, 709001, 709003, 1, 1, 1) ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (709, 'Banco da cobrança') ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (709, '0001', 'Centro') ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, nome, codigo_banco, codigo_agencia,
 codigo_empresa, ativa) VALUES (709001, '709-1', 'Movimento', 709, '0001', 7090, 'S') ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
 permite_alterar_especie) VALUES (709, 'Recebimento', 'CRT', 1) ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente,
 permite_alterar_conta, codigo_historico_bancario, permite_alterar_historico)
VALUES (93, 'Banco da carga', 'B', 1, 709001, 1, 709, 1) ON CONFLICT DO NOTHING;
CREATE FUNCTION kaldo_carga.cria_titulo(p_seq numeric) RETURNS void LANGUAGE sql AS $$
  INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
              sequencial_especie_titulo, codigo_cliente, valor, multa, mora_diaria, desconto, origem, codigo_indice,
              data_emissao, data_vencimento)
  VALUES (p_seq, concat('C', p_seq), 7090, 7090, 7090, 7091, 100, 0, 0, 0, 'D', 1,
          date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days', date_trunc('day', LOCALTIMESTAMP(0)))
  ON CONFLICT DO NOTHING;
$$;
-- The stand-alone forms take the company's next number, not the typed one.
UPDATE kaldo.config_kaldo SET controla_formulario = 0;
)SQL";

// Makes the shared pool: per note one order, two titles and the rows that tie them. Note g = 3
// gets titles 70000031 and 70000032, due in 30 and 60 days, of 150 each, which add up to the
// note's 300. There is no ON CONFLICT here, unlike in kPreparo, so a key already taken fails the
// whole script and Coordena stops.
std::string PreparoBoletos(int notas) {
    const std::string n = std::to_string(notas);
    return "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
           "codigo_representante) SELECT 7000000 + g, 7000000 + g, 1, 35001, 12 FROM generate_series(1, " + n + ") g;"
           "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_empresa, "
           "codigo_cliente, valor_total, data_emissao) SELECT 7000000 + g, 7000000 + g, 7000000 + g, 1, 35001, 300, "
           "date_trunc('day', LOCALTIMESTAMP(0)) FROM generate_series(1, " + n + ") g;"
           "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, codigo_representante, codigo_banco, id_especie_cobranca, data_emissao, "
           "data_vencimento, data_vencimento_original, valor, desconto, data_desconto, mora_diaria, multa, "
           "situacao_aprovacao) SELECT (7000000 + g) * 10 + p, concat(7000000 + g), p, 1, 1, 35001, 12, 341, 35001, "
           "date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => 30 * p), "
           "date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => 30 * p), 150, 2, "
           "date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => 30 * p - 5), 0.05, 2, 'A' "
           "FROM generate_series(1, " + n + ") g, generate_series(1, 2) p;"
           "INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
           "sequencial_pedido) SELECT (7000000 + g) * 10 + p, 7000000 + g, 7000000 + g "
           "FROM generate_series(1, " + n + ") g, generate_series(1, 2) p;";
}

// ------------------------------------------------------------ the user seam
// One text shown to the workstation's user.
struct Mostrado {
    // Set only by RunModal for the error window. Prende turns such an entry into a failure or a
    // deadlock, whatever else was shown.
    bool erro = false;     // the error window
    QString texto;
    bool pergunta = false; // a question the user answers (not a refusal)
};

// Stands in for the user: answers each request at once, without a window, and keeps the texts in
// `mostrados`. Prende empties that list before a press and reads it afterwards, so what is
// recorded here decides the outcome of the press.
class EstacaoUi : public IUi {
public:
    std::vector<Mostrado> mostrados;

    // Takes Yes before OK and OK before Cancel. A message that offers Yes is marked as a question
    // and does not count against the press; one with only OK is a refusal, unless its text is in
    // Conclusoes.
    int MessageDlg(const MessageRequest& r) override {
        mostrados.push_back({false, r.text, r.buttons.Contains(mbYes)});
        if (r.buttons.Contains(mbYes)) return mrYes;
        if (r.buttons.Contains(mbOK)) return mrOk;
        return mrCancel;
    }
    // Only the Yes/No kinds are questions. Any other box is answered with IDOK but still recorded
    // as a plain text, so it can make the press a refusal.
    int MessageBox(const MessageBoxRequest& r) override {
        mostrados.push_back({false, r.text, r.Buttons() == MB_YESNO || r.Buttons() == MB_YESNOCANCEL});
        switch (r.Buttons()) {
        case MB_YESNO:
        case MB_YESNOCANCEL: return IDYES;
        default: return IDOK;
        }
    }
    // This and the file and folder requests below answer false and record nothing, so they leave
    // no mark of their own on the outcome.
    bool InputQuery(InputRequest&) override { return false; }
    bool OpenFile(FileRequest&) override { return false; }
    bool SaveFile(FileRequest&) override { return false; }
    bool SelectFolder(const QString&, QString&) override { return false; }
    bool PrinterSetup(PrintRequest&) override { return true; }
    // Sends on the spot, in the same call, so the time of printing is part of the press that
    // caused it.
    void PrintJob(const PrintJobRequest&, const std::function<void()>& send) override { send(); }
    // The order of the answers: the error window is recorded as an error; the bank settlement
    // window and the print setup get their OK pressed; any other form is recorded by its class
    // name and cancelled.
    int RunModal(TForm& form) override {
        if (auto* erro = dynamic_cast<kaldo::TF_Erro*>(&form)) {
            mostrados.push_back({true, erro->Memo1->Lines()->Text()});
            return mrOk;
        }
        if (auto* banco = dynamic_cast<kaldo::TF_Recebimento_Titulo_Banco*>(&form)) {
            banco->B_OK->Click();
            // The click can leave the form without a result. mrOk is returned then, so that the
            // caller does not read mrNone as a window never answered.
            return form.ModalResult() == mrNone ? mrOk : form.ModalResult();
        }
        if (auto* setup = dynamic_cast<TRDprintSetup*>(&form)) {
            setup->B_OK->Click();
            return form.ModalResult() == mrNone ? mrOk : form.ModalResult();
        }
        // Recorded as neither error nor question, so a window nobody foresaw turns the press into
        // a refusal and its class name appears in the final report.
        mostrados.push_back({false, QStringLiteral("janela ") + QString::fromUtf8(form.ClassName())});
        return mrCancel;
    }
    void ProcessMessages() override {}
    void TimerChanged(TTimer&) override {}
    bool FollowPlatformFocus() const override { return false; }
    QString ClipboardText() override { return clip_; }
    void SetClipboardText(const QString& t) override { clip_ = t; }
    // Reports success without starting anything, and nothing is recorded.
    bool ShellExecute(const QString&, const QString&, const QString&, const QString&) override { return true; }
    void SetCursor(int) override {}

private:
    // Lives in this object only: text copied in one workstation is not seen by another.
    QString clip_;
};

// ------------------------------------------------------------- the outcome
// o: done; r: refused with the screen's own message; e: a failure reported
// in the error window and undone whole; d: a deadlock shown to the user;
// u: a failure nobody was told of, or not undone whole.
struct Registro {
    // The kind of work, such as "invoice" or "settle". It is the first column of the workstation's
    // file and the key by which Coordena groups its figures.
    std::string tipo;
    // The press alone. Making the rows, waiting at the barrier and the checks by SQL happen
    // outside it.
    double ms = 0;
    // Starts as done. Prende may lower it from what was shown, and the method that did the work
    // may then set 'u' from what the database says.
    char desfecho = 'o';
    std::string texto;
};

// Goes by the text because only the text reaches the user. 40P01 is PostgreSQL's code for a
// detected deadlock and 40001 the one for a serialization failure; both are counted as deadlocks.
// Prende asks this only of error window texts.
bool EDeadlock(const QString& t) {
    return t.contains(QStringLiteral("deadlock"), Qt::CaseInsensitive) ||
           t.contains(QStringLiteral("could not serialize"), Qt::CaseInsensitive) ||
           t.contains(QStringLiteral("40P01")) || t.contains(QStringLiteral("40001"));
}

// The screens' texts that end a piece of work normally.
const std::set<QString>& Conclusoes() {
    // Compared exactly, before any trimming of blanks. A screen that ends its work with another
    // wording has to be added here, or its finished runs are counted as refusals.
    static const std::set<QString> s = {QString::fromUtf8("Processamento Concluído!")};
    return s;
}

// One workstation's work. `sessao_` is the connection the library is bound to; `dados_` is a
// second one that makes the rows and checks the results. Because they are separate sessions, the
// checks see only what the screens have committed. Each method makes its rows, presses through
// Prende, may correct the outcome from the database and stores one record.
class Estacao {
public:
    // Keeps a reference to the options and borrows both connections: all three must outlive the
    // object, and Estacao_ closes the connections. The picks differ by workstation: with seed 1,
    // workstation 2 seeds with 1000003 + 2 = 1000005.
    Estacao(const Opcoes& o, PGconn* sessao, PGconn* dados)
        : o_(o), sessao_(sessao), dados_(dados), rng_(o.semente * 1000003u + unsigned(o.estacao)) {}

    // Opens the screens, runs each kind once and then draws kinds until the end time. Needs the
    // library already bound to the session, which Estacao_ does first.
    void Roda() {
        // Set before the first screen opens, so that a message shown while it opens is answered
        // too.
        SetUi(&ui_);
        // The invoicing screen as the host opens it, modeless.
        executa_faturamento(nullptr, 0);
        // May be null when the screen did not open. The two methods that use it then return
        // without a record, and the rest of the mix still runs.
        fat_ = kaldo::F_Faturamento;
        if (fat_) {
            // The company that owns the load lists of cria_romaneio. The close-up handler is
            // called by hand, as if the user had just picked the company.
            fat_->combo_empresas->SetKeyValue(24);
            GuardedCall(fat_, [&] { fat_->combo_empresasCloseUp(fat_); });
            fat_->ComboPeriodo->SetItemIndex(6);
            fat_->cbAptosFaturar->SetChecked(true);
        }
        tela_ = kaldo_kit_tela_nota_avulsa();
        rd_ = kaldo_kit_rdprint();
        // The pair's workstations draw the same sequence of kinds, so their
        // shared pieces of work meet.
        std::mt19937 sorteio(o_.semente * 7919u + unsigned(o_.estacao / 2));
        // Flipping the lowest bit gives the partner: 0 and 1, 2 and 3. With five workstations,
        // workstation 4 would be paired with 5, which does not exist, so it works alone.
        const bool temPar = (o_.estacao ^ 1) < o_.estacoes;
        // One of each kind first, whatever the clock says: a short run on a
        // slow machine still runs the whole mix.
        FaturaRomaneio(false);
        if (temPar) FaturaRomaneio(true);
        Boletos();
        NotaAvulsa();
        // Creates the settlement screen on its first call, so it has to come before
        // AbreListaTitulos, which does nothing without that screen.
        Baixa(temPar);
        AbreTelaFaturamento();
        AbreListaTitulos();
        // The end is looked at only between pieces of work: one that has begun is finished, even
        // past the end.
        while (AgoraMs() < o_.ate) {
            // One draw per turn and no other use of `sorteio`, which keeps the partners on the
            // same sequence; picks inside a piece of work come from `rng_`. The shares are 30% own
            // invoices, 15% shared, 20% boletos, 15% stand-alone notes, 10% settlements and 5% for
            // each list. Without a partner the values 30 to 44 fall through to the boletos, making
            // 35%.
            const int k = int(sorteio() % 100);
            if (k < 30) FaturaRomaneio(false);
            else if (k < 45 && temPar) FaturaRomaneio(true);
            else if (k < 65) Boletos();
            else if (k < 80) NotaAvulsa();
            else if (k < 90) Baixa(temPar);
            else if (k < 95) AbreTelaFaturamento();
            else AbreListaTitulos();
        }
        // `ui_` is a member, so the seam must not go on pointing to it after the run.
        SetUi(nullptr);
    }

    const std::vector<Registro>& Registros() const { return registros_; }
    // The time spent waiting for the pair's other workstation (not work).
    double EsperaPar() const { return esperaPar_; }

private:
    // Runs one press of a button as the event loop does; what it showed,
    // its time and its outcome go into a record.
    Registro Prende(const char* tipo, const std::function<void()>& acao) {
        // Texts of the press before, or of opening the screens, would otherwise be counted here.
        ui_.mostrados.clear();
        Registro r;
        r.tipo = tipo;
        const auto t0 = Clock::now();
        // An error of the action does not leave this call. It comes back as an entry in
        // `ui_.mostrados`, so the time and the outcome are always recorded.
        GuardedCall(nullptr, acao);
        r.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // Errors are looked for first and the first one decides: a failed press stays a failure
        // even if it also showed ordinary messages.
        for (const Mostrado& m : ui_.mostrados) {
            if (m.erro) {
                r.desfecho = EDeadlock(m.texto) ? 'd' : 'e';
                r.texto = m.texto.simplified().toStdString();
                return r;
            }
        }
        // Reached only without an error. Answered questions and the closing text are passed over;
        // if several refusals were shown, the last one's text is kept. A Yes/No question followed
        // by "Processamento Concluído!" leaves the outcome at 'o'.
        for (const Mostrado& m : ui_.mostrados) {
            if (!m.pergunta && !Conclusoes().count(m.texto)) {
                r.desfecho = 'r';
                r.texto = m.texto.simplified().toStdString();
            }
        }
        return r;
    }

    void Anota(Registro r) { registros_.push_back(std::move(r)); }

    // An invoice run of a load list: the workstation's own, or the pair's
    // shared one that both invoice at once.
    void FaturaRomaneio(bool compartilhado) {
        if (!fat_) return;
        // Workstations 2 and 3 are both pair 1. Their first shared list is 9100001, while
        // workstation 3's first own list is 5300001.
        const int par = o_.estacao / 2;
        const long long romaneio = compartilhado ? kRomaneioPar + par * 100000LL + (++rodadaPar_)
                                                 : kRomaneioEstacao + o_.estacao * 100000LL + (++rodada_);
        // Both partners call this for a shared list. The inserts skip rows already there, so the
        // second call does no harm, and whoever arrives first at the barrier has made sure the
        // list exists.
        Exec(dados_, "SELECT kaldo_carga.cria_romaneio(" + std::to_string(romaneio) + ", " +
                         std::to_string(kPedidosRomaneio) + ")");
        if (compartilhado) Barreira(par, rodadaPar_);
        Registro r = Prende(compartilhado ? "invoice-same" : "invoice", [&] {
            // Reads the screen's list again, as the new load list was made after it was last
            // opened.
            fat_->b_executaClick(fat_);
            TQuery* q = fat_->Q_Romaneio;
            // A list that is not shown ends the press quietly, for instance when the partner has
            // already invoiced it. The counts below then decide whether that was right.
            if (!q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), double(romaneio))) return;
            q->Edit();
            q->FieldByName(QStringLiteral("SELECAO_EDOC"))->SetAsInteger(1);
            q->Post();
            fat_->b_faturarClick(fat_);
        });
        const std::string rom = std::to_string(romaneio);
        // Asked on the other connection, so notes of a transaction still open in the screen's
        // session are not counted.
        const long long notas = Numero(dados_, "SELECT count(*) FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = " + rom);
        const long long faturados = Numero(dados_, "SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_romaneio = " +
                                                       rom + " AND situacao = 'F'");
        if (r.desfecho == 'o') {
            // Done: the list has its notes (the partner's, for the shared one).
            if (notas != kPedidosRomaneio || faturados != kPedidosRomaneio) {
                // Silence is accepted only with the full result: two notes and two orders in state
                // 'F'. One note of two, for example, is work half done that nobody was told of.
                r.desfecho = 'u';
                r.texto = "load list " + rom + ": " + std::to_string(notas) + " notes, " + std::to_string(faturados) +
                          " orders invoiced, and the screen said nothing";
            }
        } else if (!compartilhado && (r.desfecho == 'e' || r.desfecho == 'd' || r.desfecho == 'r') && notas != 0) {
            // A failed or refused run of the workstation's own list must leave no note at all. A
            // shared list is not judged here, because its notes may be the partner's.
            r.desfecho = 'u';
            r.texto = "load list " + rom + ": failed but kept " + std::to_string(notas) + " notes: " + r.texto;
        }
        Anota(std::move(r));
    }

    // Both workstations of the pair wait here (a short while at most) for each other.
    void Barreira(int par, int rodada) {
        // Each partner puts in its own row and then polls until the round has two. The insert is
        // committed at once, which is what lets the other see it. A partner that does not come is
        // no error: the work goes on alone after the wait.
        const auto t0 = Clock::now();
        const std::string chave = std::to_string(par) + ", " + std::to_string(rodada);
        Exec(dados_, "INSERT INTO kaldo_carga.barreira VALUES (" + chave + ", " + std::to_string(o_.estacao) +
                         ") ON CONFLICT DO NOTHING");
        // Besides these three seconds, the end of the run also stops the wait, except in round 1,
        // which belongs to the first pass that is run whatever the clock says.
        const auto limite = Clock::now() + std::chrono::seconds(3);
        while (Clock::now() < limite && (AgoraMs() < o_.ate || rodada == 1) &&
               Numero(dados_, "SELECT count(*) FROM kaldo_carga.barreira WHERE (par, rodada) = (" + chave + ")") < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Kept apart from the records, so that waiting does not lengthen the times of the work;
        // Coordena reports it as a share of the whole.
        esperaPar_ += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }

    // A boleto run over three notes of the shared pool: the runs of the
    // workstations overlap on their titles.
    void Boletos() {
        // The same formula as in Coordena, which made that many notes: 4 workstations give 8, 10
        // give 20. If the two differ, notes are drawn that do not exist or some are never used.
        const int pool = std::max(8, 2 * o_.estacoes);
        // A set, so the three notes are different; the pool has at least eight, so the drawing
        // always comes to an end.
        std::set<int> escolhidas;
        while (int(escolhidas.size()) < 3) escolhidas.insert(1 + int(rng_() % unsigned(pool)));
        Registro r = Prende("boleto", [&] {
            // Key list 9 holds the notes of the run. It is emptied first so that the notes of the
            // run before are not taken again.
            kaldo::LimpaClausulaIn(9);
            for (int n : escolhidas) kaldo::InsereClausulaIn(9, double(kNotaBoleto + n));
            auto* f = new kaldo::TF_eDocImpressaoBoleto(nullptr);
            // The form is also published in the library's global pointer while it runs. Both ways
            // out clear the pointer before deleting the form, so it never points to a form that is
            // gone.
            kaldo::F_eDocImpressaoBoleto = f;
            f->Imprimir = 0;
            try {
                f->GerenciarGeracaoBoleto(kaldo::opVisualizar, false, false);
            } catch (...) {
                // Cleans up and passes the error on: GuardedCall in Prende has to see it for it to
                // be shown and recorded.
                kaldo::F_eDocImpressaoBoleto = nullptr;
                delete f;
                throw;
            }
            kaldo::F_eDocImpressaoBoleto = nullptr;
            delete f;
        });
        Anota(std::move(r));
    }

    // A stand-alone note printed on a form that numbers it from the sequence table.
    void NotaAvulsa() {
        // Workstation 1's fourth note is 8000000 + 100000 + 4 = 8100004. No other workstation
        // makes this one, so only the number the company gives out is contended for.
        const long long nota = kNotaAvulsa + o_.estacao * 100000LL + (++avulsas_);
        const std::string n = std::to_string(nota);
        Exec(dados_, "SELECT kaldo_carga.cria_nota_avulsa(" + n + ")");
        Registro r = Prende("standalone", [&] {
            kaldo::LimpaClausulaIn(0);
            kaldo::InsereClausulaIn(0, double(nota));
            ex_impressao_nota_avulsa_calmquin(tela_, rd_);
        });
        // State and number in one text. concat treats a null number as empty, so a note not yet
        // printed reads "G " and a printed one "I " followed by its number.
        const std::string situacao =
            Escalar(dados_, "SELECT concat(situacao, ' ', nota_saida) FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = " + n);
        // Needs both the state 'I' and at least one character after the blank: "I " alone is a
        // note marked as printed but without a number.
        const bool impressa = situacao.rfind("I ", 0) == 0 && situacao.size() > 2;
        if (r.desfecho == 'o' && !impressa) {
            // The press said nothing went wrong, yet the note has no number or is not marked as
            // printed.
            r.desfecho = 'u';
            r.texto = "stand-alone note " + n + " not numbered (" + situacao + ") and nothing said";
        } else if (r.desfecho != 'o' && r.desfecho != 'r' && impressa) {
            // A reported failure must have been undone, number included. Refusals are not judged
            // by this rule.
            r.desfecho = 'u';
            r.texto = "stand-alone note " + n + " failed but kept its number: " + r.texto;
        }
        Anota(std::move(r));
    }

    // One open title settled by bank on the settlement screen; the pair's
    // two workstations settle the same title at once.
    void Baixa(bool temPar) {
        // A workstation without a partner gets a pair number of its own from 1000 up. In a run of
        // five, workstation 4 uses 1004, so its titles and those of pairs 0 and 1 do not mix.
        const int par = temPar ? o_.estacao / 2 : 1000 + o_.estacao;
        const long long titulo = kTituloPar + par * 100000LL + (++rodadaBaixa_);
        const std::string t = std::to_string(titulo);
        // Each round has a new title of 100, due today. With a partner both ask for it, and the
        // second insert is skipped.
        Exec(dados_, "SELECT kaldo_carga.cria_titulo(" + t + ")");
        if (!rec_) {
            // The titles belong to company 7090, so the session is moved to it before the screen
            // is created. This happens once; the screen is kept for later rounds and for
            // AbreListaTitulos.
            Exec(sessao_, "select kaldo_pkg_kaldo.set_empresa(7090)");
            rec_ = CreateForm<kaldo::TF_Recebimento_Titulo>(Application);
            kaldo::F_Recebimento_Titulo = rec_;
            rec_->Show();
            rec_->ComboBox1->SetItemIndex(3);
            GuardedCall(rec_, [&] { rec_->ComboBox1Change(rec_->ComboBox1); });
        }
        // Invoicing rounds use pair numbers from 0 up. Negative ones, -1 for pair 0 and -2 for
        // pair 1, keep the settlement rounds apart in the same table.
        if (temPar) Barreira(-1 - par, rodadaBaixa_);
        Registro r = Prende("settle", [&] {
            // The range of dates has to include today, the due date cria_titulo gives.
            rec_->DateEdit1->SetDate(Date() - 30.0);
            rec_->DateEdit2->SetDate(Date() + 30.0);
            rec_->DataBase->SetDate(Date());
            rec_->b_executaClick(rec_);
            TQuery* q = rec_->Q_Titulo_Aberto;
            // The title is missing from the list if, say, the partner has already settled it; the
            // press then ends without a message.
            if (!q->Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), double(titulo))) return;
            rec_->DBGrid3->SelectedRows()->Clear();
            rec_->DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
            // The kind of settlement kPreparo inserts as 93, tied to the bank account 709001. The
            // exit handler is called by hand because setting the text moves no focus.
            rec_->Edit3->SetText(QStringLiteral("93"));
            rec_->Edit3Exit(rec_->Edit3);
            // The bank window this may open is answered in EstacaoUi::RunModal.
            rec_->b_baixarClick(rec_);
        });
        // Counts the settlements of the title, whichever workstation made them.
        const long long linhas =
            Numero(dados_, "SELECT count(*) FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = " + t);
        if (r.desfecho == 'o' && linhas == 0 && !temPar) {
            // Judged only without a partner. With one, the other may have taken the title and not
            // yet have committed, so a zero here proves nothing; the final checks look at the sums
            // instead.
            r.desfecho = 'u';
            r.texto = "title " + t + " not settled and nothing said";
        }
        Anota(std::move(r));
    }

    // The settlement screen's list of open titles read again meanwhile.
    void AbreListaTitulos() {
        if (!rec_) return;
        Anota(Prende("title-list", [&] { rec_->b_executaClick(rec_); }));
    }

    // The invoicing screen's list read again meanwhile.
    void AbreTelaFaturamento() {
        // Same press as the first step of an invoice run, but recorded under its own kind, so that
        // the cost of reading the list shows by itself.
        if (!fat_) return;
        Anota(Prende("screen", [&] { fat_->b_executaClick(fat_); }));
    }

    const Opcoes& o_;
    PGconn* sessao_;
    PGconn* dados_;
    std::mt19937 rng_;
    EstacaoUi ui_;
    kaldo::TF_Faturamento* fat_ = nullptr;
    kaldo::TF_Recebimento_Titulo* rec_ = nullptr;
    void* tela_ = nullptr;
    void* rd_ = nullptr;
    std::vector<Registro> registros_;
    // Raised before use, so each first round is 1, the round Barreira treats specially. The
    // partners' counts agree because they draw the same kinds; a press that fails still counts.
    int rodada_ = 0, rodadaPar_ = 0, avulsas_ = 0, rodadaBaixa_ = 0;
    double esperaPar_ = 0;
};

// The session rows the host leaves for the library (as kaldo-host writes them).
bool LinhasDeSessao(PGconn* c) {
    // Taken from the live connection, so host, port and database are the ones really in use,
    // including those libpq filled in by default.
    const std::string server = std::string("host=") + PQhost(c) + " port=" + PQport(c) + " dbname=" + PQdb(c);
    // Rows of an earlier session are removed first, so each name is there once.
    if (!Exec(c, "delete from kaldo.kaldo_session where name like '*BDE*%'")) return false;
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"SERVER NAME", server}, {"USER NAME", PQuser(c)}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "24"}};
    int n = 0;
    for (const auto& [nome, valor] : rows) {
        // The strings must live as long as `v`, which holds only their pointers. Names become
        // "*BDE*SERVER NAME" and so on, numbered from 1 in the order of the list.
        const std::string a = "*BDE*" + nome, b = valor, k = std::to_string(++n);
        const char* v[3] = {a.c_str(), b.c_str(), k.c_str()};
        // Values go as parameters, so a quote in a user or database name cannot break the
        // statement.
        PGresult* r = PQexecParams(c, "insert into kaldo.kaldo_session (name, c_value, n_value) values ($1, $2, $3)", 3,
                                   nullptr, v, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) return false;
    }
    return true;
}

// The whole life of a workstation process. The order matters: application, private folder and
// settings, both connections, session rows, binding of the library, and only then the screens. An
// early return of 1 is counted by Coordena as a process that ended abnormally.
int Estacao_(const Opcoes& o, int argc, char** argv) {
    kaldo::SilenciaAvisosDaPlataforma();
    QApplication app(argc, argv);
    // A workstation's own files: its temporary folder and its settings.
    const QString pasta = QDir::temp().filePath(QStringLiteral("kaldo-load-%1-%2").arg(getppid()).arg(o.estacao));
    // The folder's name has the coordinator's process id and the workstation's index, so neither
    // two workstations nor two runs share one. It is worked out before TMPDIR is changed, as
    // QDir::temp() follows that variable.
    QDir().mkpath(pasta);
    qputenv("TMPDIR", pasta.toUtf8());
    vcl::SetSettingsFileName(QDir(pasta).filePath(QStringLiteral("kaldo.ini")));
    vcl::WriteSetting(vcl::kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:carga"));
    // Printed bytes are dropped: the load covers the making of the print, not a printer.
    vcl::SetPrinterByteSink([](const vcl::TPrinterTarget&, const QByteArray&, const QString&, int) {});

    PGconn* sessao = Conecta(o.db);
    PGconn* dados = Conecta(o.admin);
    if (!sessao || !dados) return 1;
    if (!Exec(sessao, "select kaldo.set_nls_parameters()") || !LinhasDeSessao(sessao)) return 1;
    // Binds the library to `sessao`, whose conventions and session rows have to be in place by
    // now. `dados` stays outside the library.
    DBSync(nullptr, sessao, nullptr);
    Estacao e(o, sessao, dados);
    e.Roda();
    // Written in one go after the work. A workstation that dies earlier leaves no records, and its
    // loss shows through its exit status.
    std::ofstream out(o.saida);
    // The mark at the start of the line tells Coordena that this is not a record.
    out << "#pair-wait\t" << e.EsperaPar() << '\n';
    for (const Registro& r : e.Registros()) {
        std::string t = r.texto;
        // Tab separates the fields, so none may be left inside the text. Line breaks in shown
        // texts were already removed by simplified().
        std::replace(t.begin(), t.end(), '\t', ' ');
        out << r.tipo << '\t' << r.ms << '\t' << r.desfecho << '\t' << t << '\n';
    }
    out.close();
    // Before the connections are closed, since the library still holds `sessao`.
    LibExit();
    PQfinish(dados);
    PQfinish(sessao);
    QDir(pasta).removeRecursively();
    // The process ends here: the application object's windows are the library's.
    std::fflush(nullptr);
    // _exit runs no destructors or exit handlers and flushes nothing by itself, hence the flush
    // just above. Status 0 is what Coordena takes as a normal end.
    _exit(0);
}

// ------------------------------------------------------------ the invariants
struct Invariante {
    // Printed in the report with "ok" or the number of breaks.
    const char* nome;
    std::string sql;   // counts the breaks
};

// Each statement gives one number, 0 when the rule holds. Rules on numbering look at all rows of a
// company, because the run shares its counters with the demo's rows; rules on whole documents look
// only at the run's own keys. The ones on sessions and key lists make sense only after the
// workstations are gone.
std::vector<Invariante> Invariantes() {
    // Covers the shared lists too, as their keys lie higher still. It begins with the bare column
    // name because some statements put an alias in front of it, as in "p." or "n.".
    const std::string nossos = "sequencial_romaneio >= " + std::to_string(kRomaneioEstacao);
    // The counter checks compare for equality: if the highest number used is 24037, a counter at
    // 24038 is a break just as 24036 is. A missing counter row compares as null and falls to ELSE
    // 1, so it is a break too.
    return {
        {"no note number twice (company, series, number)",
         "SELECT count(*) FROM (SELECT n.codigo_empresa, COALESCE(f.serie, n.serie, '1'), n.numero_nota "
         "FROM kaldo_mat.nota_saida n LEFT JOIN kaldo_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal "
         "WHERE n.numero_nota IS NOT NULL AND n.codigo_empresa = 24 GROUP BY 1, 2, 3 HAVING count(*) > 1) x"},
        {"no electronic document number twice (NF-e, company 24)",
         "SELECT count(*) FROM (SELECT f.serie, f.numero_documento FROM kaldo_nfe.nota_fiscal f JOIN kaldo_mat.nota_saida n "
         "ON n.id_nota_fiscal = f.id_nota_fiscal WHERE n.codigo_empresa = 24 GROUP BY 1, 2 HAVING count(*) > 1) x"},
        {"no MDF-e number twice (company, series)",
         "SELECT count(*) FROM (SELECT codigo_empresa, serie, numero_mdfe FROM kaldo_fis.mdfe WHERE numero_mdfe IS NOT NULL "
         "GROUP BY 1, 2, 3 HAVING count(*) > 1) x"},
        {"one manifest per invoiced load list",
         "SELECT count(*) FROM (SELECT sequencial_romaneio FROM kaldo_fis.mdfe WHERE " + nossos +
             " GROUP BY 1 HAVING count(*) > 1) x"},
        {"no stand-alone note number twice (company 107)",
         "SELECT count(*) FROM (SELECT nota_saida FROM kaldo_mat.nota_saida WHERE codigo_empresa = 107 "
         "AND nota_saida IS NOT NULL GROUP BY 1 HAVING count(*) > 1) x"},
        {"no boleto our-number twice (bank, account)",
         "SELECT count(*) FROM (SELECT t.codigo_banco, t.sequencial_conta_corrente, t.numero_titulo_banco "
         "FROM kaldo_fin.titulo_receber t WHERE t.numero_titulo_banco IS NOT NULL AND t.codigo_empresa = 1 "
         "GROUP BY 1, 2, 3 HAVING count(*) > 1) x"},
        {"no title with two stored boletos",
         "SELECT count(*) FROM (SELECT sequencial_titulo_receber FROM kaldo_fin.titulo_receber_boleto "
         "GROUP BY 1 HAVING count(*) > 1) x"},
        {"no gap in the NF-e numbers of company 24 (invalidated ranges allowed)",
         "SELECT count(*) FROM generate_series(24001, (SELECT ultimo_numero FROM kaldo_mat.contador_numero_nfe "
         "WHERE codigo_empresa = 24 AND tipo = 'NS')::bigint) g WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.nota_saida n "
         "WHERE n.codigo_empresa = 24 AND n.numero_nota = g) AND NOT EXISTS (SELECT 1 FROM kaldo_mat.inutilizacao_nfe i "
         "WHERE i.codigo_empresa = 24 AND g BETWEEN i.numero_inicial AND i.numero_final) "
         "AND g > (SELECT COALESCE(max(numero_nota), 24000) FROM kaldo_mat.nota_saida WHERE codigo_empresa = 24 AND NOT (" +
             nossos + "))"},
        {"every order of an invoiced load list has one note",
         "SELECT count(*) FROM kaldo_ven.pedido p WHERE p." + nossos + " AND EXISTS (SELECT 1 FROM kaldo_ven.pedido q "
         "WHERE q.sequencial_romaneio = p.sequencial_romaneio AND q.situacao = 'F') AND (SELECT count(*) FROM "
         "kaldo_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido) <> 1"},
        {"no note for an order left open",
         "SELECT count(*) FROM kaldo_ven.pedido p WHERE p." + nossos + " AND p.situacao = 'A' AND EXISTS (SELECT 1 "
         "FROM kaldo_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido)"},
        {"every note has its items",
         "SELECT count(*) FROM kaldo_mat.nota_saida n WHERE n." + nossos + " AND NOT EXISTS (SELECT 1 FROM "
         "kaldo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = n.sequencial_nota_saida)"},
        {"every note has its titles and they sum its total",
         "SELECT count(*) FROM kaldo_mat.nota_saida n WHERE n." + nossos + " AND COALESCE((SELECT sum(t.valor) FROM "
         "kaldo_fin.titulo_receber t JOIN kaldo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = "
         "t.sequencial_titulo_receber WHERE r.sequencial_nota_saida = n.sequencial_nota_saida), -1) <> n.valor_total"},
        {"NF-e counter of company 24 equals the highest number used",
         "SELECT CASE WHEN (SELECT ultimo_numero FROM kaldo_mat.contador_numero_nfe WHERE codigo_empresa = 24 AND tipo = 'NS') "
         "= GREATEST((SELECT max(numero_nota) FROM kaldo_mat.nota_saida WHERE codigo_empresa = 24), "
         "(SELECT max(numero_final) FROM kaldo_mat.inutilizacao_nfe WHERE codigo_empresa = 24), 24000) THEN 0 ELSE 1 END"},
        {"note sequence of company 107 equals the highest number used",
         "SELECT CASE WHEN (SELECT sequencia_nota FROM kaldo_mat.nota_saida_sequencia WHERE codigo_empresa = 107) "
         "= GREATEST((SELECT max(nota_saida) FROM kaldo_mat.nota_saida WHERE codigo_empresa = 107 AND situacao = 'I' "
         "AND sequencial_nota_saida >= " + std::to_string(kNotaAvulsa) + "), 999999) THEN 0 ELSE 1 END"},
        {"no title settled for more than its value (settled twice)",
         "SELECT count(*) FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber >= " + std::to_string(kTituloPar) +
             " AND (SELECT COALESCE(sum(r.valor_bruto), 0) FROM kaldo_fin.recebimento_titulo r "
             "WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber) > t.valor + 0.005"},
        {"a title's received value is the sum of its settlements",
         "SELECT count(*) FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber >= " + std::to_string(kTituloPar) +
             " AND COALESCE(t.valor_recebido, 0) <> (SELECT COALESCE(sum(r.valor_liquido), 0) FROM kaldo_fin.recebimento_titulo r "
             "WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber)"},
        {"no settlement work row left behind", "SELECT count(*) FROM kaldo_fin.work_recebimento"},
        {"no lock held and no transaction left open by a workstation",
         "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid() "
         "AND backend_type = 'client backend'"},
        {"no key-list row left by a workstation",
         "SELECT count(*) FROM kaldo.clausula_in"},
    };
}

// ------------------------------------------------------------ the figures
double Percentil(std::vector<double> v, double p) {
    // Nearest rank, without interpolation; `p` must be above 0. Of 5 values the median is index
    // ceil(2.5) - 1 = 2, the third; of 20 values p99 is index ceil(19.8) - 1 = 19, the slowest.
    // With few operations p99 is therefore simply the maximum. The vector comes by value because
    // it is sorted here.
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(std::ceil(p * double(v.size())) - 1));
    return v[i];
}

// Prepares the rows, starts the workstations, samples lock waits while they run, then reads their
// files and runs the checks. The `admin` connection is used by this process alone. Returns 1 if
// the preparation fails, if something went unreported or if an invariant is broken.
int Coordena(const Opcoes& o, const char* programa) {
    PGconn* admin = Conecta(o.admin);
    if (!admin) return 1;
    // Keeps notices, such as that of DROP SCHEMA IF EXISTS finding nothing, out of the output.
    Exec(admin, "SET client_min_messages = warning");
    const int pool = std::max(8, 2 * o.estacoes);
    // The server's counter runs on from earlier use, so the run's share is the difference from
    // this value.
    const long long deadlocksAntes =
        Numero(admin, "SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()");
    if (!Exec(admin, kPreparo) || !Exec(admin, PreparoBoletos(pool))) return 1;

    // One folder per run for the record files; the workstations' temporary folders have other
    // names beside it.
    const std::string pasta = QDir::temp().filePath(QStringLiteral("kaldo-load-%1").arg(getpid())).toStdString();
    QDir().mkpath(QString::fromStdString(pasta));
    // A little ahead, so every workstation has bound its session before the mix starts.
    const long long ate = AgoraMs() + 1000LL * o.segundos;
    std::vector<pid_t> filhos;
    for (int i = 0; i < o.estacoes; ++i) {
        const std::string saida = pasta + "/ws-" + std::to_string(i) + ".tsv";
        // The child goes straight on to execl, so each workstation begins as a fresh process and
        // does not work with the coordinator's connection or state.
        const pid_t p = fork();
        if (p == 0) {
            const std::string est = std::to_string(i), at = std::to_string(ate), n = std::to_string(o.estacoes),
                              s = std::to_string(o.semente);
            // --seconds is not passed: the child gets the common end in --until, so one that
            // starts late stops with the others.
            execl(programa, programa, "--db", o.db.c_str(), "--admin-db", o.admin.c_str(), "--workstations", n.c_str(),
                  "--seed", s.c_str(), "--workstation", est.c_str(), "--until", at.c_str(), "--out", saida.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if execl failed. The child must not run on into the coordinator's code,
            // and 127 makes it count as ended abnormally.
            _exit(127);
        }
        filhos.push_back(p);
    }
    // While they run: the sessions waiting for a lock, sampled every 200 ms.
    int caidas = 0;
    long long amostras = 0, esperando = 0, maxEsperando = 0;
    // A copy to take finished processes out of; the loop ends when it is empty.
    std::set<pid_t> vivos(filhos.begin(), filhos.end());
    // DISTINCT, so that a session is counted once even if it has more than one request not
    // granted.
    const std::string sqlEspera = "SELECT count(DISTINCT pid) FROM pg_locks WHERE NOT granted";
    while (!vivos.empty()) {
        for (auto it = vivos.begin(); it != vivos.end();) {
            int st = 0;
            // WNOHANG gives 0 for a child still running, so the loop never blocks on one
            // workstation while others wait to be collected.
            if (waitpid(*it, &st, WNOHANG) == *it) {
                // Ended by a signal, or with any status other than 0: a failed connection (1) and
                // a failed start (127) both count.
                if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) ++caidas;
                it = vivos.erase(it);
            } else {
                ++it;
            }
        }
        // Leaves before another sample, as one taken with nobody at work would lower the average.
        if (vivos.empty()) break;
        const long long n = Numero(admin, sqlEspera);
        ++amostras;
        esperando += n;
        maxEsperando = std::max(maxEsperando, n);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    // Ordered by kind, which gives the table its order.
    std::map<std::string, std::vector<double>> tempos;
    std::map<std::string, long long> recusas, falhas, semAviso, deadlocks;
    // Counts equal texts together, so a refusal shown a hundred times is one line in the report.
    std::map<std::string, long long> textosRecusa;
    // Outcomes 'u' and 'd' only, each with its text.
    std::vector<std::string> naoAvisadas;
    long long ops = 0;
    double esperaPar = 0;
    for (int i = 0; i < o.estacoes; ++i) {
        // A file that is not there simply gives no lines.
        std::ifstream in(pasta + "/ws-" + std::to_string(i) + ".tsv");
        std::string linha;
        while (std::getline(in, linha)) {
            if (linha.rfind("#pair-wait\t", 0) == 0) {
                // 11 is the length of the mark, tab included; the number begins there.
                esperaPar += std::atof(linha.c_str() + 11);
                continue;
            }
            // A line such as "invoice", "812.5", "r" and a text, joined by tabs. The last field
            // takes the rest of the line and is empty for work that was done.
            std::istringstream ss(linha);
            std::string tipo, ms, d, texto;
            std::getline(ss, tipo, '\t');
            std::getline(ss, ms, '\t');
            std::getline(ss, d, '\t');
            std::getline(ss, texto);
            ++ops;
            // Refused and failed presses are timed as well, so they are part of the operations and
            // of the percentiles.
            tempos[tipo].push_back(std::atof(ms.c_str()));
            switch (d.empty() ? 'o' : d[0]) {
            case 'r': ++recusas[tipo]; ++textosRecusa[tipo + ": " + texto]; break;
            case 'e': ++falhas[tipo]; ++textosRecusa[tipo + " (error window): " + texto]; break;
            case 'd': ++deadlocks[tipo]; naoAvisadas.push_back(tipo + ": deadlock shown: " + texto); break;
            case 'u': ++semAviso[tipo]; naoAvisadas.push_back(tipo + ": " + texto); break;
            default: break;
            }
        }
    }
    QDir(QString::fromStdString(pasta)).removeRecursively();

    std::printf("kind              ops    ops/s    p50 ms    p99 ms  refusals  failures  unreported\n");
    std::string porTipo;
    long long R = 0, E = 0, U = 0, D = 0;
    for (const auto& [tipo, v] : tempos) {
        // The rate divides by the seconds asked for, not by the time really taken. The last column
        // adds the deadlocks to the unreported failures.
        std::printf("%-14s %6zu %8.2f %9.1f %9.1f %9lld %9lld %11lld\n", tipo.c_str(), v.size(),
                    double(v.size()) / o.segundos, Percentil(v, 0.5), Percentil(v, 0.99), recusas[tipo], falhas[tipo],
                    semAviso[tipo] + deadlocks[tipo]);
        if (!porTipo.empty()) porTipo += ", ";
        porTipo += tipo + " " + std::to_string(v.size());
        R += recusas[tipo];
        E += falhas[tipo];
        U += semAviso[tipo];
        D += deadlocks[tipo];
    }
    // The share is of all workstations' time together: 6 s of waiting in a run of 2 workstations
    // and 60 s is 6 of 120, or 5%.
    std::printf("waiting for the pair's other workstation before a shared piece of work: %.1f s in all, "
                "%.1f%% of the workstations' time\n",
                esperaPar / 1000.0, 100.0 * esperaPar / (1000.0 * o.segundos * o.estacoes));
    for (const auto& [t, n] : textosRecusa) std::printf("shown %lldx: %s\n", n, t.c_str());
    // Only the first twenty are listed; the totals still count all of them.
    for (size_t i = 0; i < naoAvisadas.size() && i < 20; ++i) std::printf("UNREPORTED %s\n", naoAvisadas[i].c_str());
    if (caidas) {
        std::printf("UNREPORTED %d workstation process(es) ended abnormally\n", caidas);
        // A process that died told nobody, so it weighs like an unreported failure and makes the
        // run fail.
        U += caidas;
    }

    // A backend ends a moment after its workstation's process: the checks
    // wait (a few seconds at most) until the workstations' sessions are gone.
    for (int i = 0; i < 100 && Numero(admin, "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                             "AND pid <> pg_backend_pid() AND backend_type = 'client backend'") > 0;
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Counts broken rules, not the rows that break them: a rule with 7 breaks adds 1.
    long long B = 0;
    for (const Invariante& inv : Invariantes()) {
        const std::string v = Escalar(admin, inv.sql);
        // No answer counts as a break, so a check whose statement fails is not taken for one that
        // passed.
        const long long n = v.empty() ? 1 : std::atoll(v.c_str());
        std::printf("invariant: %s: %s\n", inv.nome, n == 0 ? "ok" : ("BROKEN (" + std::to_string(n) + ")").c_str());
        B += n != 0;
    }
    // Comes from the records, not from SQL, so it is printed apart; it adds to the same count.
    std::printf("invariant: no deadlock shown to a user: %s\n", D == 0 ? "ok" : ("BROKEN (" + std::to_string(D) + ")").c_str());
    B += D != 0;
    // The server's own count of deadlocks it broke during the run: each one
    // reached a workstation as an error (none is retried: the lock orders
    // keep them from happening), so it is also counted above when shown.
    std::printf("server: %lld deadlocks detected; lock waits: %.2f sessions waiting on average, %lld at most "
                "(%lld samples, 200 ms apart)\n",
                Numero(admin, "SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()") - deadlocksAntes,
                amostras ? double(esperando) / double(amostras) : 0.0, maxEsperando, amostras);
    // Takes away the barrier table and the functions. The documents made in the ordinary tables
    // stay.
    Exec(admin, "DROP SCHEMA kaldo_carga CASCADE");
    PQfinish(admin);
    std::printf("load: %d workstations, %d s, %lld operations (%s), %lld refusals, %lld failures reported, %lld unreported, "
                "%lld invariant breaks\n",
                o.estacoes, o.segundos, ops, porTipo.c_str(), R, E, U, B);
    // Refusals and failures shown to the user do not fail the run, as contention may cause them.
    // Deadlocks have no term here because they have already raised `B`.
    return U != 0 || B != 0 ? 1 : 0;
}

} // namespace

// The same program plays both parts: --workstation, which Coordena passes, makes it a workstation,
// and without it the process is the coordinator.
int main(int argc, char** argv) {
    Opcoes o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Tells whether a value follows. An option at the very end without its value matches
        // nothing below and ends in the usage text.
        const bool v = i + 1 < argc;
        if (a == "--db" && v) o.db = argv[++i];
        else if (a == "--admin-db" && v) o.admin = argv[++i];
        else if (a == "--workstations" && v) o.estacoes = std::atoi(argv[++i]);
        else if (a == "--seconds" && v) o.segundos = std::atoi(argv[++i]);
        else if (a == "--seed" && v) o.semente = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--workstation" && v) o.estacao = std::atoi(argv[++i]);
        else if (a == "--until" && v) o.ate = std::atoll(argv[++i]);
        else if (a == "--out" && v) o.saida = argv[++i];
        else return Uso();
    }
    if (o.admin.empty()) o.admin = o.db;
    // A count that is not a number becomes 0 in atoi and is refused here as well.
    if (o.db.empty() || o.estacoes < 1) return Uso();
    // Has to be set before the application object is made; a workstation started from here
    // inherits it too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kaldo::UsaFusoDeSaoPaulo();
    // Comes before the test of the seconds, which a workstation is not given.
    if (o.estacao >= 0) return Estacao_(o, argc, argv);
    if (o.segundos < 1) return Uso();
    // Linux's link to the running program, so the workstations are the same build however the
    // command was called.
    return Coordena(o, "/proc/self/exe");
}
