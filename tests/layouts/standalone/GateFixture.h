// The fixture of the stand-alone invoice forms behind the print gate: a host
// screen with its printer dialog, typed notes with products and services, the
// scripted gate, set-up and preview, the page model's texts and the golden
// page models (KALDO_UPDATE_GOLDEN rewrites them, KALDO_SCREENSHOT_DIR also
// writes every page as PNG and the job as PDF).
#pragma once

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "platform/db/DBTables.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace vcl;
using namespace kaldo;

namespace {

using Procedimento = void (*)(TComponent*, TRDprint*);

// A host screen as the host has one: its printer dialog and its chosen property.
class TTelaHospedeiro : public TComponent, public avulsa::TTelaNotaAvulsa {
public:
    // The screen belongs to Application and the dialog belongs to the screen, so dialogo is a
    // plain pointer that nobody deletes by hand. Both get component names, set before a form can
    // see the screen. An empty chave stands for a screen on which no property is chosen.
    explicit TTelaHospedeiro(std::optional<double> chave) : TComponent(Application), chave_(chave) {
        SetName(QStringLiteral("F_Nota_Avulsa"));
        dialogo = new TPrintDialog(this);
        dialogo->SetName(QStringLiteral("PrintDialog1"));
    }
    // Answers with the value given at construction, which does not change while the screen lives.
    // A test that needs another property has to build another screen.
    std::optional<double> ID_PROPRIEDADE_RURAL() const override { return chave_; }
    TPrintDialog* dialogo;

private:
    std::optional<double> chave_;
};

// Adds the printer gate to the run: a test inserts a note and its items, selects the note, queues
// an answer for each dialog the form will open, and calls Imprime. The pages stay in rd and the
// printed bytes in enviados. Notes live between 10600 and 10699, or from 1060000 on for bulk runs,
// and the keys of titles and items derive from them. Derived fixtures extend InsertRows and may
// call it several times in one test.
class GateAvulsa : public kaldo::test::ScreenTest<TForm> {
protected:
    TForm* CreateScreen() override { return nullptr; }
    void InsertRows() override {
        // Rows are deleted before they are inserted, so a test can call this between its cases to
        // start afresh. The carriers differ in their document: 1061 has 13 digits, 1062 a
        // punctuated one, 1063 a lone point, 1064 a word without digits, and 1065 has no entity.
        // Customer 1063 shares the entity of customer 1061 but sits in state ZY, and customer 1062
        // is foreign without a document.
        for (const char* l : {
                 "delete from kaldo.clausula_in",
                 "delete from kaldo.config_kaldo",
                 "insert into kaldo.config_kaldo (calculo_faturamento) values (null)",
                 "delete from kaldo_mat.nota_saida_sequencia where codigo_empresa in (3, 4, 7)",
                 "insert into kaldo_mat.nota_saida_sequencia values (3, 900), (4, 900), (7, 900)",
                 "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 1061",
                 "insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values (1061, 'AVULSA')",
                 "delete from kaldo_ven.entidade where id_entidade between 1061 and 1069",
                 "insert into kaldo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, endereco, numero,"
                 " bairro, cidade, uf, cep, fone, rg_inscricao) values"
                 " (1061, 1061, 'Açougue Umbrax', 'J', 'Rua Sete', '61', 'Centro', 'Goiânia', 'GO', '74000-061',"
                 "  '6232320061', '10.610.61'),"
                 " (1062, 1062, 'Foreign Meats', 'E', 'Main Street', '2', 'Down', 'Miami', 'EX', '33101', '1305', 'X'),"
                 " (1063, 1063, 'Transportes Jota', 'J', null, null, null, null, null, null, null, null),"
                 " (1064, 1064, 'Fulano Freteiro', 'F', null, null, null, null, null, null, null, null)",
                 "delete from kaldo_fin.cliente where codigo_cliente between 1061 and 1063",
                 "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf) values"
                 " (1061, 1061, 'J', '10610610001061', 'GO'), (1062, 1062, 'E', null, 'EX'),"
                 " (1063, 1061, 'J', '10610610001061', 'ZY')",
                 "delete from kaldo_ven.transportadora where sequencial_transportadora between 1061 and 1065",
                 "insert into kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero,"
                 " cidade, uf, cgc, inscricao_estadual, id_entidade) values"
                 " (1061, 'Transportes Jota', 'Rod. BR 153', 'km 6', 'Anápolis', 'GO', '1061061000106', '10.6', 1063),"
                 " (1062, 'Fulano Freteiro', 'Rua A', '1', 'Anápolis', 'GO', '106.106.106-10', null, 1064),"
                 " (1063, 'Frete Próprio', null, null, null, null, '.', null, 1063),"
                 " (1064, 'Sem Documento', null, null, null, null, 'ISENTO', null, 1063),"
                 " (1065, 'Sem Entidade', null, null, null, null, '123', null, null)",
                 "delete from kaldo_fin.especie_titulo where sequencial_especie_titulo = 1061",
                 "insert into kaldo_fin.especie_titulo (sequencial_especie_titulo, descricao) values (1061, 'DUPLICATA')",
                 "delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal between 1061 and 1069",
                 "insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
                 " select 1060 + g, 'U' || g, '0201.20.0' || g from generate_series(1, 3) g",
                 "delete from kaldo_ven.produto where sequencial_produto between 1061 and 1069",
                 "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, id_classificacao_fiscal,"
                 " sequencial_grupo_icms) select 1060 + g, (1060 + g)::text, 1060 + g, 1061 from generate_series(1, 3) g",
                 "delete from kaldo_pec.propriedade_rural where id_propriedade_rural = 1061",
                 "insert into kaldo_pec.propriedade_rural (id_propriedade_rural, descricao) values (1061, 'Fazenda Umbrax')",
                 "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 10600 and 10699"
                 " or sequencial_nota_saida >= 1060000",
                 "delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 10600 and 10699"
                 " or sequencial_nota_saida >= 1060000",
                 "delete from kaldo_fin.relacionamento_titulo_receber where sequencial_nota_saida between 10600 and 10699",
                 "delete from kaldo_fin.titulo_receber where sequencial_titulo_receber between 1060000 and 1069999",
                 "delete from kaldo_fis.tributacao_saida where sequencial_nota_saida between 10600 and 10699",
             })
            Run(QString::fromUtf8(l));
    }
    void SetUp() override {
        ScreenTest<TForm>::SetUp();
        // The redirection has to precede WriteSetting, or the printer entry would go to whichever
        // settings file was in use before.
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
        // Each call of the sink adds one entry to enviados, so a test can count the writes as well
        // as see that there were none.
        SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    }
    void TearDown() override {
        // The host screen goes first, while the rest of the test's environment still stands.
        // Deleting it here also keeps it from staying with Application, its owner, into the next
        // test. With no screen set this does nothing.
        tela.reset();
        SetPrinterByteSink({});
        SetSettingsFileName({});
        ScreenTest<TForm>::TearDown();
    }

    // A typed note of company `empresa` without items.
    void Nota(int seq, int numero, int empresa, int titulos = 0, const char* transportadora = "1061",
              int cliente = 1061, const char* situacao = "G") {
        // The note's totals are constants that do not add up from its items, so a test can tell
        // which of the two a form prints: 11 items sum to 6.600,00 while the note says 4.567,89.
        // The carrier is pasted in as SQL text, which is why a test may pass "null" for a note
        // without one.
        Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                           " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                           " total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora, peso_bruto,"
                           " peso_liquido, quantidade_volumes, especie_volumes, placa_veiculo) values"
                           " (%1, %2, %3, 'M', '%4', %5, 1061, timestamp '2026-05-04', timestamp '2026-05-05',"
                           " 4321.5, 4567.89, 'F', 42.5, %6, 610.25, 600.125, 12, 'CAIXAS', 'UMB1X06')")
                .arg(seq).arg(numero).arg(empresa).arg(QString::fromLatin1(situacao)).arg(cliente)
                .arg(QString::fromLatin1(transportadora)));
        // With the default of 0 the loop does not run and the note has no titles.
        for (int t = 1; t <= titulos; ++t) {
            const int chave = seq * 100 + t;
            // Title t is due t days after 1 June 2026 and worth 1000 * t + 0.5, so title 3 of note
            // 601 is 000601-3, due on 4 June, with 3000.5. The marker %3 serves both the number's
            // suffix and the days. A distinct date and value for each title show which one landed
            // in which box.
            Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo,"
                               " sequencial_especie_titulo, data_vencimento, valor) values"
                               " (%1, '%2-%3', 1061, date '2026-06-01' + %3, %4)")
                    .arg(chave).arg(numero, 6, 10, QLatin1Char('0')).arg(t).arg(1000 * t + 0.5));
            Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                               " sequencial_nota_saida) values (%1, %2)").arg(chave).arg(seq));
        }
    }
    // `quantos` items of a kind from item `primeiro` of the note, described by `descricao` (g the item's number).
    void Itens(int seq, const char* tipo, int quantos, const QString& descricao = QStringLiteral("'Item ' || g"),
               int primeiro = 1, const QString& irrf = QStringLiteral("0"), const QString& unidade = QStringLiteral("'KG'")) {
        // The description, unit and income tax rate are SQL expressions, so literal text needs its
        // own quotes and an expression may use g. Keys are the note's key times 100 plus g, hence
        // goods and services of one note need separate ranges, such as goods from 1 and services
        // from 50. The total is 100 * g, so ten goods from 1 sum to 5500. The space in "% 3"
        // matters: without it the modulo would be read as the marker %3.
        Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                           " tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,"
                           " valor_total, icms, ipi, ipi_valor, codigo_situacao_tributaria, irrf, iss)"
                           " select %1 * 100 + g, %1, '%2', (1060 + (g - 1) % 3 + 1)::text, %3, %4, g, 10 * g, 12.5,"
                           " 100 * g, 12, 1.5, 0.75 * g, '000', %5, g from generate_series(%6, %7) g")
                .arg(seq).arg(QString::fromLatin1(tipo), descricao, unidade, irrf).arg(primeiro).arg(primeiro + quantos - 1));
    }
    // Each call adds rows; the table is emptied by InsertRows and not here.
    void Seleciona(std::initializer_list<int> notas) {
        for (int n : notas) Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(n));
    }
    // Takes the first column of the row the query stands on after opening, as text.
    QString Valor(const QString& sql) {
        auto q = leiaute::NovaConsulta(sql);
        q->Open();
        return q->Fields()[0]->AsString();
    }
    QString Situacao(int seq) {
        return Valor(QStringLiteral("select situacao from kaldo_mat.nota_saida where sequencial_nota_saida = %1").arg(seq));
    }
    // Queues the answer to the printer dialog of the gate. It has to be called before Imprime,
    // which opens the dialog; false plays a user who refuses.
    void EsperaGate(bool aceita = true) { ui.ExpectPrinterSetup(aceita); }
    // Confirms the set-up without changing a control in it, so the form's own choices stand.
    void EsperaSetup() {
        ui.ExpectModal<TRDprintSetup>([this](TRDprintSetup& f) { ui.robot.Click(f.B_OK); });
    }
    // Closes the preview as soon as it opens and presses nothing in it. Without a queued answer
    // there would be nobody to close the window.
    void EsperaPreview() {
        ui.ExpectModal<TRDprintPreview>([](TRDprintPreview& p) { p.Close(); });
    }
    // Runs a form; true when it ended with the silent abort.
    bool Imprime(Procedimento p) {
        // The owner ends with the run, while rd outlives it for the checks. Only the silent abort
        // is turned into a result; a conversion error, for instance, reaches the test.
        TComponent dono;
        try {
            p(&dono, &rd);
        } catch (const EAbort&) {
            return true;
        }
        return false;
    }
    // The last text placed at a line and column of a page; "" for none.
    QString Em(int linha, int coluna, int pagina = 1) const {
        const auto& paginas = rd.Trabalho().Paginas;
        // The marker text keeps a missing page apart from an empty place, for which "" is
        // returned.
        if (pagina > static_cast<int>(paginas.size())) return QStringLiteral("<sem página>");
        QString texto;
        for (const TRDItem& i : paginas[pagina - 1].Itens)
            if (i.Linha == linha && i.Coluna == coluna) texto = i.Texto;
        return texto;
    }
    // The texts of a page that contain `parte`, in call order.
    QStringList Com(const QString& parte, int pagina = 1) const {
        // Gives each match as "line,column text", so one comparison checks number, order, place
        // and wording. An empty parte is contained in each text and therefore lists the whole
        // page. The page has to exist, because it is indexed without a check.
        QStringList l;
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Texto.contains(parte)) l << QStringLiteral("%1,%2 %3").arg(i.Linha).arg(i.Coluna).arg(i.Texto);
        return l;
    }
    int Paginas() const { return static_cast<int>(rd.Trabalho().Paginas.size()); }
    // Reports overlapping texts first, then compares the rendered job with its golden file, and at
    // last writes pictures if a directory is named. Update mode returns before the comparison, but
    // the overlaps are reported in that mode too.
    void ComparaGolden(const QString& nome) {
        // Nothing of a form covers another of its texts.
        // Asterisks over asterisks (the fillers of a continued form) print the same.
        const QRegularExpression estrelas(QStringLiteral("^\\*+$")), sobreEstrelas(QStringLiteral("\"\\*+\"$"));
        // An overlap is passed over when both sides are asterisks: the text itself, and the quoted
        // text that ends the detail. Asterisks over a number, or a number over asterisks, still
        // fail. The failure is not fatal, so one run lists all the overlaps of the job.
        for (const TRDAnomalia& a : rd.Trabalho().Anomalias)
            if (!estrelas.match(a.Texto).hasMatch() || !sobreEstrelas.match(a.Detalhe).hasMatch())
                ADD_FAILURE() << nome.toStdString() << ": p" << a.Pagina << " L" << a.Linha << " C" << a.Coluna << " "
                          << a.Texto.toStdString() << " " << a.Detalhe.toStdString();
        // The continuation pages' time is the server's clock.
        QString obtido = rd.Trabalho().Renderizacao();
        // The clock time is replaced on both writing and comparing, because it would otherwise
        // differ at each run.
        obtido.replace(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b")), QStringLiteral("hh:mm:ss"));
        const QString arquivo = QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/standalone/golden/") + nome + ".txt";
        QFile g(arquivo);
        if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
            // A fatal assertion returns from this method only; the test that called it goes on.
            ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
            g.write(obtido.toUtf8());
            return;
        }
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_EQ(QString::fromUtf8(g.readAll()).toStdString(), obtido.toStdString());
        const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            const TReportDocument doc = rd.Documento();
            // Pages count from 1. The first keeps the bare name and the others get a suffix, as in
            // avulsa-plemarok.png and avulsa-plemarok-p2.png.
            for (int p = 1; p <= doc.PageCount(); ++p)
                RenderReportPage(doc.Page(p), 100)
                    .save(QDir(shots).filePath(nome + (p > 1 ? QStringLiteral("-p%1").arg(p) : QString()) +
                                               QStringLiteral(".png")));
            WriteReportPdf(doc, QDir(shots).filePath(nome + QStringLiteral(".pdf")));
        }
    }

    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
    TRDprint rd;
    // Empty until a test sets it, for forms that are run without a host screen.
    std::unique_ptr<TTelaHospedeiro> tela;
};

// The spaces at the end belong to the text: the tests append the carried sum, such as 5.500,00,
// and compare the result as one string.
const QString kTransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kTransporte = QStringLiteral("DE TRANSPORTE ..... ");

} // namespace

// ------------------------------------------------------------- the gate
