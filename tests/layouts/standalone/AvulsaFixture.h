// The fixture of the stand-alone invoice forms: a stand-alone note with its
// items and titles, the key-0 selection, the page model's texts and the
// golden page models (KALDO_UPDATE_GOLDEN rewrites them, KALDO_SCREENSHOT_DIR
// also writes the first page as PNG and the job as PDF).
#pragma once

#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Quelmo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Zaferu.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/Settings.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace kaldo::test {

using namespace vcl;

using Procedimento = void (*)(TComponent*, TRDprint*);

// Runs invoice forms as plain procedures against rows it inserts itself, so no screen is created.
// A test inserts a note, selects it with key 0, queues the answer to the set-up dialog and then
// calls Imprime. The page model left in rd is read back by line and column or compared with a
// golden file, while bytes that reach the printer sink collect in enviados. Keys are derived from
// the note's number, which lets the clean-up find rows by range.
class AvulsaTest : public kaldo::test::ScreenTest<vcl::TForm> {
protected:
    TForm* CreateScreen() override { return nullptr; }
    void InsertRows() override {
        // Deletes come before inserts for the same keys, so the list can run again over rows a
        // former run left. Notes are expected between 10400 and 10499 and titles between 1040000
        // and 1049999, because a title's key is its note's key times 100 plus its position. A note
        // outside that range would survive the clean-up and clash on the next run. The texts hold
        // accented letters, hence the conversion from UTF-8.
        for (const char* l : {
                 "delete from kaldo.clausula_in",
                 "delete from kaldo.config_kaldo",
                 "insert into kaldo.config_kaldo (calculo_faturamento) values (null)",
                 "delete from kaldo_fis.empresa where codigo_empresa in (1, 4, 5, 6, 15)",
                 "insert into kaldo_fis.empresa (codigo_empresa, razao_social, sif) values"
                 " (1, 'Frigorífico Um Ltda', null), (4, 'Zaferu SA', '104'), (5, 'Quelmo Alimentos', '105'),"
                 " (6, 'Nastrel Seis', '106'), (15, 'Nastrel Quinze', '115')",
                 "delete from kaldo_mat.nota_saida_sequencia where codigo_empresa in (1, 4, 5, 6, 15)",
                 "insert into kaldo_mat.nota_saida_sequencia values (1, 500), (4, 500), (5, 500), (6, 500), (15, 500)",
                 "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 1041",
                 "insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values (1041, 'AVULSA')",
                 "delete from kaldo_ven.entidade where id_entidade between 1041 and 1043",
                 "insert into kaldo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, cidade, uf,"
                 " cep, fone, rg_inscricao) values"
                 " (1041, 1041, 'Açougue Boi Bravo', 'Rua das Flores', '10', 'Centro', 'Cuiabá', 'MT', '78000-000',"
                 "  '6533330000', '13.104.104-1'),"
                 " (1042, 1042, 'José da Silva', 'Av. Brasil', '20', 'Jardim', 'Várzea Grande', 'MT', '78100-000',"
                 "  '6533331111', '999'),"
                 " (1043, 1043, 'Foreign Meats', 'Main Street', '1', 'Down', 'Miami', 'EX', '33101', '1305', 'X')",
                 "delete from kaldo_fin.cliente where codigo_cliente between 1041 and 1043",
                 "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf) values"
                 " (1041, 1041, 'J', '10410410001041', 'MT'), (1042, 1042, 'F', '10410410410', 'MT'),"
                 " (1043, 1043, 'E', null, 'EX')",
                 "delete from kaldo_ven.transportadora where sequencial_transportadora = 1041",
                 "insert into kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero,"
                 " cidade, uf, cgc, inscricao_estadual) values"
                 " (1041, 'Transportes Rápido', 'Rod. BR 364', 'km 5', 'Rondonópolis', 'MT', '10410410001099', '13.9')",
                 "delete from kaldo_fin.especie_titulo where sequencial_especie_titulo = 1041",
                 "insert into kaldo_fin.especie_titulo (sequencial_especie_titulo, descricao) values (1041, 'DUPLICATA')",
                 "delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal between 1041 and 1049",
                 "insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
                 " select 1040 + g, 'C' || g, '0201.10.0' || g from generate_series(1, 9) g",
                 "delete from kaldo_ven.produto where sequencial_produto between 1041 and 1049",
                 "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, id_classificacao_fiscal)"
                 " select 1040 + g, (1040 + g)::text, 1040 + g from generate_series(1, 9) g",
                 "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 10400 and 10499",
                 "delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 10400 and 10499",
                 "delete from kaldo_fin.relacionamento_titulo_receber where sequencial_nota_saida between 10400 and 10499",
                 "delete from kaldo_fin.titulo_receber where sequencial_titulo_receber between 1040000 and 1049999",
                 "delete from kaldo_fis.tributacao_saida where sequencial_nota_saida between 10400 and 10499",
             })
            Run(QString::fromUtf8(l));
    }
    void SetUp() override {
        ScreenTest<vcl::TForm>::SetUp();
        // The settings file is moved into the temporary directory before anything is written, so
        // the LPT1 entry below lands there and not in the settings file in use until then.
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
        // The sink takes the bytes in place of a printer, one entry in enviados for each call. The
        // lambda holds this fixture's address, so TearDown has to remove it before the fixture is
        // gone.
        SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    }
    void TearDown() override {
        SetPrinterByteSink({});
        SetSettingsFileName({});
        ScreenTest<vcl::TForm>::TearDown();
    }

    // A stand-alone note with `itens` short items (product 1041..) and `titulos` titles.
    void Nota(int seq, int numero, int empresa, const char* origem = "M", const char* situacao = "G",
              int itens = 2, int titulos = 2, double total = 1234.56, int cliente = 1041) {
        // The marker %7 stands twice, so the products' total and the note's total are the same
        // number, 1234.56 by default. It is formatted with a decimal point and two places, as SQL
        // needs. The total does not follow from the items inserted below.
        Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                           " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                           " total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora, peso_bruto,"
                           " peso_liquido, quantidade_volumes, especie_volumes, placa_veiculo) values"
                           " (%1, %2, %3, '%4', '%5', %6, 1041, timestamp '2026-03-05', timestamp '2026-03-06',"
                           " %7, %7, 'F', 12.5, 1041, 510.5, 500, 10, 'CAIXAS', 'ABC1D23')")
                .arg(seq).arg(numero).arg(empresa).arg(QString::fromLatin1(origem), QString::fromLatin1(situacao))
                .arg(cliente).arg(total, 0, 'f', 2));
        // Item keys are the note's key times 100 plus g, so item 2 of note 10401 is 1040102. Item
        // 101 would take the key of the next note's first item. Product codes cycle through the
        // nine products: g = 9 gives 1049 and g = 10 is back at 1041. The item total is weight
        // times unit price, 20 * 25.5 = 510 for g = 2.
        if (itens > 0)
            Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                               " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,"
                               " valor_total, icms, ipi, codigo_situacao_tributaria)"
                               " select %1 * 100 + g, %1, (1040 + (g - 1) % 9 + 1)::text, 'Picanha ' || g, 'KG', g,"
                               " 10 * g, 25.5, 255 * g, 12, 0, '000' from generate_series(1, %2) g")
                    .arg(seq).arg(itens));
        // A title's number is the note's number padded to six digits and the title's position, so
        // note 601 gets 000601-1, 000601-2 and so on.
        for (int t = 1; t <= titulos; ++t) Titulo(seq, t, QStringLiteral("%1-%2").arg(numero, 6, 10, QLatin1Char('0')).arg(t));
    }
    // Inserts one title and its link to the note. Title t falls due t days after 1 April 2026 and
    // is worth 100 * t, so title 2 is due on 3 April with 200. With especie false the title has no
    // kind, which gives a form a null to deal with.
    void Titulo(int seq, int t, const QString& numero, bool especie = true) {
        const int chave = seq * 100 + t;
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo,"
                           " sequencial_especie_titulo, data_vencimento, valor) values"
                           " (%1, '%2', %3, date '2026-04-01' + %4, %5)")
                .arg(chave).arg(numero).arg(especie ? QStringLiteral("1041") : QStringLiteral("null")).arg(t).arg(100 * t));
        // The link row ties the title to the note. The key pattern alone is a convention of this
        // fixture and is not stored as a relation.
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                           " sequencial_nota_saida) values (%1, %2)").arg(chave).arg(seq));
    }
    // Adds to the selection without emptying it. InsertRows is what clears the table, so calls
    // between two InsertRows add up.
    void Seleciona(std::initializer_list<int> notas) {
        for (int n : notas) Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(n));
    }
    // Returns the first column of the row the query stands on after opening, as text, so numbers
    // are compared as strings by the callers.
    QString Valor(const QString& sql) {
        auto q = leiaute::NovaConsulta(sql);
        q->Open();
        return q->Fields()[0]->AsString();
    }
    QString Situacao(int seq) {
        return Valor(QStringLiteral("select situacao from kaldo_mat.nota_saida where sequencial_nota_saida = %1").arg(seq));
    }
    // Finds the titles through the key pattern and not through the link table: 1040102 / 100
    // truncates to 10401. The order by inside the aggregate makes the list comparable as one
    // string.
    QString Titulos(int seq) {
        return Valor(QStringLiteral("select string_agg(t.numero_titulo, ',' order by t.sequencial_titulo_receber)"
                                    " from kaldo_fin.titulo_receber t where trunc(t.sequencial_titulo_receber / 100) = %1")
                         .arg(seq));
    }
    // The company's last number starts at 500 in the inserted rows, so a changed value shows that
    // a run took a number.
    QString Sequencia(int empresa) {
        return Valor(QStringLiteral("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = %1")
                         .arg(empresa));
    }
    // Queues the answer and returns, so it has to be called before Imprime, inside which the
    // dialog opens. The lambda keeps its own copy of aceita because it runs after this method has
    // returned.
    void EsperaSetup(bool aceita = true) {
        ui.ExpectModal<TRDprintSetup>([this, aceita](TRDprintSetup& f) { ui.robot.Click(aceita ? f.B_OK : f.B_Cancelar); });
    }
    // Runs a form; true when it ended with the silent abort.
    bool Imprime(Procedimento p) {
        // The owner lives for this one run, and components the form gives it go with it. rd
        // belongs to the fixture instead, so the pages can still be read afterwards. An exception
        // other than EAbort passes on to the test.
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
        // A page past the end gives a marker text, so an assertion that expects "" fails on a
        // missing page and does not pass by accident.
        if (pagina > static_cast<int>(paginas.size())) return QStringLiteral("<sem página>");
        QString texto;
        // The loop does not stop at the first match, which is how a later text at the same place
        // wins. Line and column have to be those where the text starts; a column in its middle
        // finds nothing.
        for (const TRDItem& i : paginas[pagina - 1].Itens)
            if (i.Linha == linha && i.Coluna == coluna) texto = i.Texto;
        return texto;
    }
    int Paginas() const { return static_cast<int>(rd.Trabalho().Paginas.size()); }
    // Needs a job with at least one page, since front() on an empty list is undefined.
    int LinhasDaPagina() const { return rd.Trabalho().Paginas.front().Linhas; }
    // Compares the whole rendered job with a stored text after replacing clock times by fixed
    // words. In update mode it writes the file and returns, so nothing is compared and no pictures
    // are made in that run. A fatal assertion in here leaves this method but not the calling test.
    void ComparaGolden(const QString& nome) {
        // The exit time is the server's clock.
        QString obtido = rd.Trabalho().Renderizacao();
        obtido.replace(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b")), QStringLiteral("hh:mm:ss"));
        // Matches a text that is nothing but hours and minutes between its quotes, such as
        // "14:05". A time inside a longer text stays as it is and would differ from run to run.
        obtido.replace(QRegularExpression(QStringLiteral("\"\\d\\d:\\d\\d\"")), QStringLiteral("\"hh:mm\""));
        const QString arquivo = QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/standalone/golden/") + nome + ".txt";
        QFile g(arquivo);
        if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
            ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
            g.write(obtido.toUtf8());
            return;
        }
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        // Both sides become UTF-8 standard strings so that the test framework can print a readable
        // difference.
        EXPECT_EQ(QString::fromUtf8(g.readAll()).toStdString(), obtido.toStdString());
        const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
        // An unset and an empty variable both mean no pictures. The pictures are written even when
        // the comparison above has failed, because that assertion is not fatal.
        if (!shots.isEmpty()) {
            const TReportDocument doc = rd.Documento();
            RenderReportPage(doc.Page(1), 100).save(QDir(shots).filePath(nome + QStringLiteral(".png")));
            WriteReportPdf(doc, QDir(shots).filePath(nome + QStringLiteral(".pdf")));
        }
    }

    // The directory and the settings file in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
    // Serves each run of a test, so the options and the pages a form leaves behind can be
    // inspected after it returns.
    TRDprint rd;
};

} // namespace kaldo::test
