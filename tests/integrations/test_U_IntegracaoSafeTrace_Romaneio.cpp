// The traceability export of a loading against the stand-in database and the
// fake library: parameters, taking part, boxes, provenance (local, linked,
// re-processed), storing, sending and the failure path.
#include "core/U_SegredosInstalacao.h"
#include "platform/sys/Settings.h"
#include "integrations/U_IntegracaoSafeTrace.h"

#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/DynLib.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"
#include "tests/support/DbFixture.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace vcl;
using namespace kaldo;

namespace {

// The helpers write loading 5000 and company 50 into their SQL as literals, so a change to either
// constant has to be made in Base and Pedido as well.
constexpr double kRomaneio = 5000;
constexpr double kEmpresa = 50;

// Holds one complete provenance chain in the database. A test adds orders and boxes to it, runs
// the export or GeraDadosSafeTrace, and then reads back the tables and the log in which the fake
// library notes its calls. Googletest builds a new object for each test, so no rows or documents
// are carried from one to the next through the members.
class SafeTraceRomaneio : public kaldo::test::DbTest {
protected:
    // The order matters: the base class comes first because Run needs its connection, the folder
    // and the log variable are set before a test can load the library, and Limpa runs before Base
    // because Base inserts fixed keys.
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetHostFolder(dir.path());
        log = dir.filePath("chamadas.log");
        qputenv("KALDO_SAFETRACE_LOG", QFile::encodeName(log));
        // The environment belongs to the whole process, so a list of answers set by an earlier
        // test would otherwise still steer this one.
        qunsetenv("KALDO_SAFETRACE_RESPOSTAS");
        // The copy goes into the folder just set as the host folder, under the name the export
        // loads. An ASSERT is used because a test without the library could not show anything.
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(KALDO_FAKE_SAFETRACE), dir.filePath("DLLSafeTrace.so")));
        Limpa();
        Base();
    }
    // Undoes what outlives the object: the shadow schemas and the process-wide settings. The
    // schemas are dropped first, while the base class still has its connection; IF EXISTS covers
    // the tests that created none.
    void TearDown() override {
        Run("DROP SCHEMA IF EXISTS u2_kaldo_pec, u2_kaldo_ven, u2_kaldo_fin, u2_kaldo_fis CASCADE");
        SetHostFolder(QString());
        qunsetenv("KALDO_SAFETRACE_LOG");
        qunsetenv("KALDO_SAFETRACE_RESPOSTAS");
        DbTest::TearDown();
    }
    void Limpa() {
        // A run that broke off before TearDown can leave these schemas behind, and the plain
        // CREATE SCHEMA in Sombra would then fail.
        Run("DROP SCHEMA IF EXISTS u2_kaldo_pec, u2_kaldo_ven, u2_kaldo_fin, u2_kaldo_fis CASCADE");
        // Each table is emptied completely, without a WHERE. The tests rely on that when they
        // count or read rows without naming a loading or an order.
        for (const char* t :
             {"kaldo_ven.safetrace", "kaldo_ven.safetrace_pedido", "kaldo.notificacao", "kaldo.auto_texto",
              "kaldo.processo_notificacao", "kaldo_ven.parametros", "kaldo_fis.empresa", "kaldo_fin.cliente",
              "kaldo_ven.pedido", "kaldo_ven.item_pedido", "kaldo_ven.item_pedido_lote", "kaldo_pcp.lote_entrada",
              "kaldo_mat.nota_saida", "kaldo_ven.produto", "kaldo_ven.produto_ean", "kaldo_pcp.tabela_pcp",
              "kaldo_pcp.familia", "kaldo_pcp.ordem_producao", "kaldo_pec.pesagem_desossa", "kaldo_pcp.quarteio",
              "kaldo_pec.registro_abate", "kaldo_pec.lote_abate", "kaldo_pec.carcaca_pesagem",
              "kaldo_pec.qualidade_carcaca", "kaldo_pec.ordem_compra_gado", "kaldo_pec.propriedade_rural",
              "kaldo_ven.entidade", "kaldo_fin.cep", "kaldo_fin.cidade", "kaldo_pec.recebimento_gado", "kaldo_pec.gta",
              "kaldo_pec.nota_fiscal_produtor", "kaldo_pec.especie_gado", "kaldo_pec.grupo_especie",
              "kaldo_ven.item_recepcao_produto", "kaldo_ven.recepcao_produto", "kaldo_ven.consistencia_item_recepcao",
              "kaldo.unidade", "kaldo_ven.romaneio"})
            Run(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }
    // The company, its parameters, a taking-part client, two products and one
    // local slaughter behind production batch 700.
    void Base() {
        // The number is exported as a plain integer: 02.345.678/0001-90 becomes 2345678000190,
        // with punctuation and leading zero gone.
        Run("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cnpj, sif, uf, cidade) "
            "VALUES (50, 'Frigorífico Rastreio Ltda', '02.345.678/0001-90', '1234', 'MT', 'Várzea Grande')");
        // The blanks around the user, like those around the password below, are there to show that
        // the export trims them.
        Run("INSERT INTO kaldo_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace, usuario_safe_trace, "
            "destinatario_safe_trace, id_auto_texto_safe_trace) "
            "VALUES (50, 1, 'https://st.example/ws', ' rastreio ', 'rastreio@frigorifico.example', 0)");
        // The password is the installation's, in its private settings.
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaSafeTrace), QStringLiteral("Empresa50"), QStringLiteral(" s3nh@ "));
        Run("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace) "
            "VALUES (501, 'Mercado Centro', '01.234.567/0001-89', 1)");
        // Each product stands for one case of the product code: 51 has its own EAN rows and also a
        // barcode, 52 has neither an EAN-13 nor a barcode, 53 has only a barcode. The name of 51
        // is longer than the 25 characters the document keeps.
        Run("INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, codigo_barra) VALUES "
            "(51, 'Picanha Bovina Resfriada-Maturada', '7891000100103'), (52, 'Fraldinha', NULL), "
            "(53, 'Maminha', '7891000100998')");
        // Product 51 has to come out as 7896543210987: company 50's '13' row wins over its '14'
        // row, over company 1's '13' row and over the product's barcode.
        Run("INSERT INTO kaldo_ven.produto_ean (sequencial_produto, codigo_empresa, ean, padrao) VALUES "
            "(51, 50, '7896543210987', '13'), (51, 50, '17896543210984', '14'), (51, 1, '7890000000001', '13'), "
            "(52, 50, '17890000000021', '14')");
        Run("INSERT INTO kaldo_pcp.familia (id_familia, descricao) VALUES (60, 'Traseiro Especial')");
        Run("INSERT INTO kaldo_pcp.tabela_pcp (id_tabela_pcp, id_familia) VALUES (700, 60)");
        // The slaughter dates differ on purpose so that a test can tell the source: 28 November
        // here, 29 on the slaughter batch, 30 on the box. The SIF numbers differ in the same way:
        // 4321 here, 5555 on the entry batch, 3333 on the box.
        Run("INSERT INTO kaldo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_abate, codigo_sif) "
            "VALUES (701, 700, '2026-11-28', '4321')");
        // The link from production to raw material: batch 700 has order 701, and this weighing
        // took entry batch 703 into it. Its key and time become loteDesossa and dataDesossa of the
        // entry.
        Run("INSERT INTO kaldo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_movimento) "
            "VALUES (702, 701, 703, '2026-12-01 07:00:00')");
        Run("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, codigo_sif) VALUES (703, '5555')");
        // The quarter ties entry batch 703 to slaughter record 705; without this row the chain
        // would end at the boning. The banda is exported as idBanda.
        Run("INSERT INTO kaldo_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (704, 703, 705, '1')");
        // From this record the chain branches to the slaughter batch (706), the finish (61), the
        // cattle purchase (707) and the species (62).
        Run("INSERT INTO kaldo_pec.registro_abate (id_registro_abate, id_lote_abate, sequencia_abate, sexo, qtde_dentes, "
            "id_qualidade_carcaca, id_ordem_compra_gado, id_especie_gado, codigo_empresa) "
            "VALUES (705, 706, 12, 'M', 4, 61, 707, 62, 50)");
        Run("INSERT INTO kaldo_pec.lote_abate (id_lote_abate, data) VALUES (706, '2026-11-29 06:15:00')");
        // With banda '1' the document shows peso1, written as 1,250.500. The linked plant's case
        // has banda '2' and shows peso2.
        Run("INSERT INTO kaldo_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) "
            "VALUES (7051, 705, 1250.5, 1240.25)");
        Run("INSERT INTO kaldo_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (61, 'Mediana')");
        Run("INSERT INTO kaldo_pec.ordem_compra_gado (id_ordem_compra_gado, sequencial_propriedade) VALUES (707, 708)");
        // The postal code leads to the city, its state and its coordinates; id_entidade leads to
        // the owner, whose name and number fill razaoSocialPropriedade and cnpjPropriedade.
        Run("INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, cep, nirf, numero_car, id_entidade) "
            "VALUES (708, 'Fazenda Boa Vista', '78000-000', '1234567-8', 'MT-5107-ABC', 709)");
        Run("INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (709, 'João Pecuarista', '012.345.678-90')");
        Run("INSERT INTO kaldo_fin.cep (cep, codigo_cidade) VALUES ('78000-000', 710)");
        Run("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, latitude, longitude) "
            "VALUES (710, 'Cuiabá', 'MT', '-15.6', '-56.1')");
        Run("INSERT INTO kaldo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (711, 707)");
        // Two permits and, below, two producer invoices hang on the same receipt. The export still
        // has to give one entry, with the later of each: GTA-99 and invoice 56.
        Run("INSERT INTO kaldo_pec.gta (id_gta, id_recebimento_gado, numero) VALUES (712, 711, 'GTA-88'), (713, 711, 'GTA-99')");
        Run("INSERT INTO kaldo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor, id_recebimento_gado) "
            "VALUES (714, 55, 711), (715, 56, 711)");
        // Species 62 reaches its group here, and the group's description becomes the order's
        // tipoProteina.
        Run("INSERT INTO kaldo_pec.especie_gado (id_especie_gado, id_grupo_especie) VALUES (62, 63)");
        Run("INSERT INTO kaldo_pec.grupo_especie (id_grupo_especie, descricao) VALUES (63, 'Bovino')");
    }
    // An order of the loading for client 501 with one invoice.
    void Pedido(int pedido, int cliente = 501) {
        // Loading and company are fixed, so every order made here belongs to the one loading that
        // Exporta sends.
        Run(QStringLiteral("INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente) "
                           "VALUES (%1, 5000, 50, %2)")
                .arg(pedido)
                .arg(cliente));
        // The invoice number follows from the order: 5001 % 100 is 1, which gives 1001, and 5002
        // gives 1002.
        Nota(pedido, 1000 + pedido % 100);
    }
    // The key comes from the sequence, so a test can call this again for the same order to give it
    // a second invoice.
    void Nota(int pedido, int numero) {
        Run(QStringLiteral("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida) "
                           "VALUES (nextval('kaldo_mat.sq_nota_saida'), %1, %2)")
                .arg(pedido)
                .arg(numero));
    }
    // A box of the order: item, batch link `lote` and the entry batch (box) that
    // went into it, made by production batch `tabela`. The box's own key is
    // another number than the link's.
    void Caixa(int pedido, int lote, int produto = 51, int tabela = 700) {
        // Each box gets an item of its own, whose key is the link's plus 100000: link 5301 has
        // item 105301. The offset keeps the two number ranges apart.
        Run(QStringLiteral("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
                           "VALUES (%1, %2, %3)")
                .arg(lote + 100000)
                .arg(pedido)
                .arg(produto));
        Run(QStringLiteral("INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, id_item_pedido_lote, peso) "
                           "VALUES (%1, %2, 1234.5)")
                .arg(lote + 100000)
                .arg(lote));
        // arg fills the lowest marker left, so the values go in as %1, %2, %3 although %3 stands
        // first in the text. For link 5301 the box has key 55301 and number CX5301-000000000099,
        // which the document cuts to 15 characters: CX5301-00000000.
        Run(QStringLiteral("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, id_tabela_pcp, "
                           "numero_caixa, data_producao, data_abate, codigo_sif, id_pallet_expedicao) "
                           "VALUES (%3, %1, %2, 'CX%1-000000000099', '2026-12-01 08:30:00', '2026-11-30', '3333', 77)")
                .arg(lote)
                .arg(tabela)
                .arg(lote + 50000));
    }
    // An empty text has the orders' documents built anew when gravar is true; a non-empty one lets
    // a stored document be reused. The text is a copy, so a test does not see what the export may
    // write into it.
    void Exporta(bool gravar = true, QString xml = QString()) { EnviaRomaneioSafeTrace(xml, gravar, kRomaneio, kEmpresa); }
    // Turns the outcome into one comparable string: the message of a thrown Exception, or "(nada)"
    // when f returns normally. An exception of another type is not caught here and fails the test.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(nada)");
    }
    QString Value(const QString& sql) {
        auto q = Query({sql});
        q->Open();
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields()[0]->AsString();
    }
    // The documents the library received, in call order.
    QStringList Documentos() {
        // In the log, calls are separated by byte 0x1e and the fields of a call by 0x1f; field 1
        // is the document. It is in Windows-1252 and is converted here, so that accented letters
        // compare with the literals. If the library was never called there is no log file, and the
        // list is empty.
        QFile f(log);
        QStringList r;
        if (!f.open(QIODevice::ReadOnly)) return r;
        // A separator at the end of the log leaves an empty last piece, which is not a call and
        // must not be counted.
        for (const QByteArray& c : f.readAll().split('\x1e'))
            if (!c.isEmpty()) r << FromWindows1252(c.split('\x1f').value(1));
        return r;
    }
    // Returns the first call undecoded, for checking the fields beside the document. The result is
    // empty when nothing was called.
    QByteArray PrimeiraChamada() {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\x1e').value(0) : QByteArray();
    }

    // Holds the library's copy and the log, and is deleted together with the fixture object.
    QTemporaryDir dir;
    // Only the path is kept. Documentos reads the file again at each call, so within one test the
    // list grows and its indexes count from the first export.
    QString log;
    vcl::test::TestUi ui;
};

// Pins the whole document of one order with one box, then the fields beside it and the rows left
// behind. A change to the order of elements or to a format shows up here first.
TEST_F(SafeTraceRomaneio, TheOrdersDocumentStoredSentAndTheLoadingMarkedSent) {
    Pedido(5001);
    Caixa(5001, 5301);
    Exporta();
    const QStringList docs = Documentos();
    ASSERT_EQ(docs.size(), 1);
    // The same element name has different sources by place: numeroPedido is order 5001 at the top
    // and in the box, but production batch 700 in the entry; sifFrigorifico is the company's 1234,
    // then the box's own 3333. Weights have a thousands comma and three decimals, so 1234.5
    // becomes 1,234.500, and dates end in UTC. The entries carry codigoArquivo 1, the boxes 2.
    EXPECT_EQ(docs[0],
              "<?xml version=\"1.0\"?><pedido><tipoProteina>Bovino</tipoProteina><numeroPedido>5001</numeroPedido>"
              "<emailRetorno>rastreio@frigorifico.example</emailRetorno><sifFrigorifico>1234</sifFrigorifico>"
              "<siglaWebService>SAFETRACE</siglaWebService><entradas><entrada><codigoArquivo>1</codigoArquivo>"
              "<numeroPedido>700</numeroPedido><dataAbate>2026-11-29 06:15:00 UTC</dataAbate><loteAbate>706</loteAbate>"
              "<sequencialAbateLote>12</sequencialAbateLote><sexo>M</sexo><idBanda>1</idBanda><qtdeDentes>4</qtdeDentes>"
              "<acabamento>Mediana</acabamento><pesoCarcacaQuente>1,250.500</pesoCarcacaQuente>"
              "<dataDesossa>2026-12-01 07:00:00 UTC</dataDesossa><loteDesossa>702</loteDesossa>"
              "<nomeQuarto>Traseiro Especial</nomeQuarto><sifFrigorifico>1234</sifFrigorifico>"
              "<razaosocialFrigorifico>Frigorífico Rastreio Ltda</razaosocialFrigorifico>"
              "<cnpjFrigorifico>2345678000190</cnpjFrigorifico><ufFrigorifico>MT</ufFrigorifico>"
              "<municipioFrigorifico>Várzea Grande</municipioFrigorifico><nomePropriedade>Fazenda Boa Vista</nomePropriedade>"
              "<razaoSocialPropriedade>João Pecuarista</razaoSocialPropriedade><cnpjPropriedade>1234567890</cnpjPropriedade>"
              "<ufPropriedade>MT</ufPropriedade><municipioPropriedade>Cuiabá</municipioPropriedade>"
              "<nirfPropriedade>1234567-8</nirfPropriedade><latitudePropriedade>-15.6</latitudePropriedade>"
              "<longitudePropriedade>-56.1</longitudePropriedade><CAR>MT-5107-ABC</CAR><codPropriedade>708</codPropriedade>"
              "<nfPropriedade>56</nfPropriedade><GTA>GTA-99</GTA><sifDesossa>5555</sifDesossa></entrada></entradas>"
              "<caixas><caixa><codigoArquivo>2</codigoArquivo><numeroPedido>5001</numeroPedido>"
              "<codigoProduto>7896543210987</codigoProduto><nomeProduto>Picanha Bovina Resfriada-</nomeProduto>"
              "<pesoLiquidoProduto>1,234.500</pesoLiquidoProduto><idCaixa>CX5301-00000000</idCaixa>"
              "<dataDesossa>2026-12-01 08:30:00 UTC</dataDesossa><loteDesossa><inter>2026-11-30 UTC</inter></loteDesossa>"
              "<sifFrigorifico>3333</sifFrigorifico><numeroNota>1001</numeroNota><palete>77</palete>"
              "<cnpjDestino>1234567000189</cnpjDestino></caixa></caixas></pedido>");
    // Address, trimmed user and password as the library got them.
    const QList<QByteArray> campos = PrimeiraChamada().split('\x1f');
    // Field 1 is skipped because it is the document compared above.
    EXPECT_EQ(campos.value(0), "https://st.example/ws");
    EXPECT_EQ(campos.value(2), "rastreio");
    EXPECT_EQ(campos.value(3), "s3nh@");
    // Committed: the loading's row holds the loading's document of that order.
    EXPECT_EQ(OtherSessionValue("SELECT situacao || enviado_manual || (data_envio IS NOT NULL)::text || "
                                "(usuario_envio = usuario_geracao)::text FROM kaldo_ven.safetrace "
                                "WHERE sequencial_romaneio = 5000"),
              "E0truetrue");
    // The XML declaration is 21 characters long. mid(21) removes it from the order's document,
    // since the loading's document has a single declaration and wraps the orders in pedidos.
    EXPECT_EQ(OtherSessionValue("SELECT xml_remessa FROM kaldo_ven.safetrace"),
              ("<?xml version=\"1.0\"?><pedidos>" + docs[0].mid(21) + "</pedidos>").toStdString());
    // The order has a state of its own beside the loading's: 'E' once sent, with enviado_manual 0.
    EXPECT_EQ(OtherSessionValue("SELECT sequencial_pedido || situacao || enviado_manual FROM kaldo_ven.safetrace_pedido"),
              "5001E0");
    // A notice is written only on the failure path, so a run that succeeds leaves the table empty.
    EXPECT_EQ(OtherSessionValue("SELECT count(*) FROM kaldo.notificacao"), "0");
}

// First the switch, then the four parameters. The order is complete and could be sent, so an empty
// log can only come from these checks.
TEST_F(SafeTraceRomaneio, OffWritesNothingAndEachMissingParameterStopsBeforeAnyOrder) {
    Pedido(5001);
    Caixa(5001, 5301);
    Run("UPDATE kaldo_ven.parametros SET integra_safe_trace = 0");
    // Switched off, the export returns quietly; that is not an error for the caller.
    EXPECT_EQ(Erro([&] { Exporta(); }), "(nada)");
    Run("UPDATE kaldo_ven.parametros SET integra_safe_trace = 1");
    // The rows stand in the order in which the export checks the parameters. Moving one breaks the
    // loop below, which expects the first one still blank to be reported.
    struct Caso {
        const char* coluna;
        const char* mensagem;
    } casos[] = {
        {"url_safe_trace", "URL do webservice não está parametrizado!"},
        {"usuario_safe_trace", "O Usuário do webservice não está parametrizado!"},
        {"senha_safe_trace", "A Senha do webservice não está parametrizado!"},
        {"destinatario_safe_trace",
         "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
    };
    // The password lives in the settings, the rest in the parameters.
    auto define = [&](const char* coluna, const QString& valor) {
        // The QLatin1String wrappers make this compare the text; == on two const char* would
        // compare addresses. Although it is named like a column, senha_safe_trace only picks this
        // branch.
        if (QLatin1String(coluna) == QLatin1String("senha_safe_trace"))
            vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaSafeTrace), QStringLiteral("Empresa50"), valor);
        else Run(QStringLiteral("UPDATE kaldo_ven.parametros SET %1 = '%2'").arg(QString::fromLatin1(coluna), valor));
    };
    // All blank: each is named in turn as the ones before it are filled.
    for (const Caso& c : casos) define(c.coluna, QStringLiteral("  "));
    // Each round expects the message for its own parameter and then fills it, so the next round
    // gets one check further. With the address filled, for example, the second run names the user.
    // The filler only has to be non-blank.
    for (const Caso& c : casos) {
        EXPECT_EQ(Erro([&] { Exporta(); }), c.mensagem) << c.coluna;
        define(c.coluna, QStringLiteral("x@y.example"));
    }
    // The checks come before any work on the orders, so there is nothing sent, nothing stored and
    // no notice either.
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(Value("SELECT count(*) FROM kaldo_ven.safetrace"), "0");
    EXPECT_EQ(Value("SELECT count(*) FROM kaldo_ven.safetrace_pedido"), "0");
    EXPECT_EQ(Value("SELECT count(*) FROM kaldo.notificacao"), "0");
}

// The orders are handled one at a time: build, store, send, then the next. A failure therefore
// stops the run in the middle, and the counts below show exactly where.
TEST_F(SafeTraceRomaneio, ASecondAnswerWithFalhaLeavesTheFirstSentTheLoadingPendingANoticeAndTheThirdUntouched) {
    for (int p : {5001, 5002, 5003}) {
        Pedido(p);
        Caixa(p, p + 300);
    }
    // The answers are separated by '|' and used one per call. The second contains "falha", which
    // is what marks it as a failure, so order 5002 is the one refused.
    qputenv("KALDO_SAFETRACE_RESPOSTAS", "Recebido|falha na estrutura do pedido|Recebido");
    EXPECT_EQ(Erro([&] { Exporta(); }), "Falha no envio do XML. Erro: falha na estrutura do pedido Pedido: 5002");
    EXPECT_EQ(Documentos().size(), 2);
    // Order 5002 is stored although its sending failed, because storing comes first and is
    // committed. Order 5003 was not reached and has no row.
    EXPECT_EQ(OtherSessionValue("SELECT string_agg(sequencial_pedido::text, ',' ORDER BY sequencial_pedido) "
                                "FROM kaldo_ven.safetrace_pedido"),
              "5001,5002");
    // The loading stays pending, 'P', although one of its orders went out; it becomes 'E' only
    // when the whole run succeeds.
    EXPECT_EQ(Value("SELECT situacao FROM kaldo_ven.safetrace"), "P");
    // The library's answer follows the sentence directly, without a blank. The notice's chave is
    // the key of the loading's safetrace row, through which it can be traced back.
    EXPECT_EQ(OtherSessionValue("SELECT destinatario || '|' || mensagem || '|' || chave || '|' || codigo_empresa "
                                "FROM kaldo.notificacao"),
              "rastreio@frigorifico.example|Falha ao enviar o XML de Integração Safe Trace para o romanenio 5000."
              "falha na estrutura do pedido|" +
                  OtherSessionValue("SELECT id_safetrace FROM kaldo_ven.safetrace") + "|50");
    // The next run sends every order again, the first one included.
    Exporta();
    const QStringList docs = Documentos();
    // Two documents from the failed run and three from this one; the second run therefore starts
    // at index 2.
    ASSERT_EQ(docs.size(), 5);
    EXPECT_TRUE(docs[2].contains("<numeroPedido>5001</numeroPedido>"));
    EXPECT_TRUE(docs[4].contains("<numeroPedido>5003</numeroPedido>"));
    EXPECT_EQ(Value("SELECT situacao FROM kaldo_ven.safetrace"), "E");
    // Three rows and not five: sending an order again reuses its row.
    EXPECT_EQ(Value("SELECT count(*) FROM kaldo_ven.safetrace_pedido"), "3");
}

// The '14' code of product 52 is not accepted in place of an EAN-13, and there is no barcode to
// fall back on. The error arises while the order's data are built, before any call for that order.
TEST_F(SafeTraceRomaneio, AProductWithoutEan13OrBarcodeFailsTheOrdersData) {
    Pedido(5001);
    Caixa(5001, 5301);
    Pedido(5002);
    Caixa(5002, 5302, 52);   // only a DUN-14
    const QString erro = Erro([&] { Exporta(); });
    EXPECT_TRUE(erro.startsWith("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "))
        << erro.toStdString();
    // Order 5001 had already been built and sent when 5002 failed. Its "OK" is thus the last
    // answer at hand, and the notice below carries it.
    EXPECT_EQ(Documentos().size(), 1);
    EXPECT_EQ(Value("SELECT situacao FROM kaldo_ven.safetrace"), "P");
    EXPECT_EQ(Value("SELECT mensagem FROM kaldo.notificacao"),
              "Falha ao enviar o XML de Integração Safe Trace para o romanenio 5000.OK");   // the last answer
}

// Covers how rows multiply. A box is listed once per invoice of its order, while an entry is
// listed once however many boxes share it.
TEST_F(SafeTraceRomaneio, BoxesPerInvoiceProductCodesAndAnOrderWithoutBoxesKeepsItsListsEmpty) {
    Pedido(5001);
    Caixa(5001, 5301, 53);   // barcode, no EAN-13
    Caixa(5001, 5302);
    Nota(5001, 2002);
    Pedido(5002);            // no boxes
    Pedido(5003);
    Caixa(5003, 5303);
    // A box of no order whose own key is the third order's link id: a box is found by its link.
    Run("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, numero_caixa, codigo_sif) "
        "VALUES (5303, 700, 'ERRADA', '9999')");
    Exporta();
    const QStringList docs = Documentos();
    ASSERT_EQ(docs.size(), 3);
    // Collects the text of every occurrence of an element in document order. The search includes
    // the angle brackets, so "entrada" does not match entradas, and a self-closed element is not
    // found at all.
    auto todos = [](const QString& doc, const QString& elemento) {
        QStringList r;
        const QString a = "<" + elemento + ">", f = "</" + elemento + ">";
        for (qsizetype i = doc.indexOf(a); i >= 0; i = doc.indexOf(a, i + 1))
            r << doc.mid(i + a.size(), doc.indexOf(f, i) - i - a.size());
        return r;
    };
    // Two boxes times two invoices give four caixa elements, sorted by box and then by invoice;
    // the numeroNota list below repeats 1001, 2002 for each box.
    EXPECT_EQ(todos(docs[0], "idCaixa"), (QStringList{"CX5301-00000000", "CX5301-00000000", "CX5302-00000000",
                                                      "CX5302-00000000"}));
    EXPECT_EQ(todos(docs[0], "numeroNota"), (QStringList{"1001", "2002", "1001", "2002"}));
    // Product 53 has no EAN row and falls back to its barcode; product 51 uses its EAN-13.
    EXPECT_EQ(todos(docs[0], "codigoProduto"),
              (QStringList{"7891000100998", "7891000100998", "7896543210987", "7896543210987"}));
    EXPECT_EQ(todos(docs[0], "cnpjDestino").value(0), "1234567000189");
    // Both boxes come from production batch 700 and so share one origin, which must appear only
    // once.
    EXPECT_EQ(todos(docs[0], "entrada").size(), 1);   // distinct rows
    // An order without boxes is still sent. Its lists are written as empty elements, and
    // tipoProteina is empty too, as there is no slaughter to take it from.
    EXPECT_TRUE(docs[1].endsWith("<siglaWebService>SAFETRACE</siglaWebService><entradas/><caixas/></pedido>"))
        << docs[1].toStdString();
    EXPECT_TRUE(docs[1].startsWith("<?xml version=\"1.0\"?><pedido><tipoProteina/><numeroPedido>5002<"));
    EXPECT_EQ(todos(docs[2], "idCaixa"), QStringList{"CX5303-00000000"});
}

// Storing and sending apply different conditions: an active head office is enough for an order to
// be stored, but the client's own flag decides whether it is sent.
TEST_F(SafeTraceRomaneio, OnlyTakingPartClientsOrdersAndBoxesAreExported) {
    // Client 502 names client 501 as head office by number alone, without punctuation, while 501
    // is stored as 01.234.567/0001-89. The match therefore has to compare the digits.
    Run("INSERT INTO kaldo_fin.cliente (codigo_cliente, cgc, cgc_matriz, ativo_safe_trace) VALUES "
        "(502, '01.234.567/0002-70', '01234567000189', 0), (503, '09.876.543/0001-00', NULL, 0)");
    Pedido(5001, 502);   // a branch of an active head office
    Caixa(5001, 5301);
    Pedido(5002, 503);   // neither it nor its head office
    Caixa(5002, 5302);
    Exporta();
    // Order 5002 is missing because neither client 503 nor a head office takes part.
    EXPECT_EQ(Value("SELECT string_agg(sequencial_pedido::text, ',') FROM kaldo_ven.safetrace_pedido"), "5001");
    // Sending needs the order's own client active: the branch's document stays unsent.
    EXPECT_TRUE(Documentos().isEmpty());
    // Only the flag changes between the two runs, so the document that now goes out is due to it
    // alone.
    Run("UPDATE kaldo_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 502");
    Exporta();
    EXPECT_EQ(Documentos().size(), 1);
}

// Works through the two arguments of Exporta: storing switched off, then a stored document reused,
// then the same document built again.
TEST_F(SafeTraceRomaneio, WithoutStoringAnOrderNeverStoredSendsNothingAndANonEmptyTextReusesTheStoredOne) {
    Pedido(5001);
    Caixa(5001, 5301);
    // What is sent comes from the stored row. Without storing, and with no earlier row, there is
    // nothing to send, and this is not an error.
    EXPECT_EQ(Erro([&] { Exporta(false); }), "(nada)");
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(Value("SELECT count(*) FROM kaldo_ven.safetrace_pedido"), "0");
    Exporta();
    ASSERT_EQ(Documentos().size(), 1);
    // The box number changes after the first export, so the next documents show whether they were
    // built again (OUTRA) or taken from the row (the old number).
    Run("UPDATE kaldo_pcp.lote_entrada SET numero_caixa = 'OUTRA' WHERE id_item_pedido_lote = 5301");
    Exporta(true, QStringLiteral("x"));   // already stored: not built again
    ASSERT_EQ(Documentos().size(), 2);
    EXPECT_EQ(Documentos()[1], Documentos()[0]);
    // With an empty text the document is built again and overwrites the stored one, which is why
    // the row count stays at 1.
    Exporta();
    EXPECT_TRUE(Documentos()[2].contains("<idCaixa>OUTRA</idCaixa>"));
    EXPECT_EQ(Value("SELECT count(*) FROM kaldo_ven.safetrace_pedido"), "1");   // the row's document replaced
}

// Checks the order of sources for the box's date and SIF on the data structures, without sending
// or storing.
TEST_F(SafeTraceRomaneio, TheBoxsSlaughterDateAndSifFromItsBatchOrItsOrigin) {
    Pedido(5001);
    Caixa(5001, 5301);
    Run("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto) VALUES (720)");
    Run("INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, data_abate, codigo_sif) "
        "VALUES (721, 720, '2026-11-20', '8888')");
    // The cases build on each other: no preparation is undone, so their order must be kept. With
    // the slaughter table emptied, the SIF moves from the box's 3333 to the production order's
    // 4321. With the box's date gone too, the date becomes the order's 28 November. Once linked to
    // received item 721, the box takes that item's 20 November and 8888. If the item has no date,
    // the result is empty and does not fall back to the production order.
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* inter;
        const char* sif;
    } casos[] = {
        {"slaughter here: the batch's own", "", "2026-11-30 UTC", "3333"},
        {"none here, made here", "DELETE FROM kaldo_pec.registro_abate", "2026-11-30 UTC", "4321"},
        {"made here, no date", "UPDATE kaldo_pcp.lote_entrada SET data_abate = NULL WHERE id_item_pedido_lote = 5301",
         "2026-11-28 UTC", "4321"},
        {"received, no date", "UPDATE kaldo_pcp.lote_entrada SET id_item_recepcao_produto = 721 WHERE id_item_pedido_lote = 5301",
         "2026-11-20 UTC", "8888"},
        {"unknown", "UPDATE kaldo_ven.item_recepcao_produto SET data_abate = NULL", "", "8888"},
    };
    for (const Caso& c : casos) {
        // The first case checks the untouched data, and an empty statement is not worth running.
        if (*c.preparo) Run(c.preparo);
        const romaneio r = GeraDadosSafeTrace(5001, kRomaneio);
        // The sizes are asserted because the lines below index the first element, which must
        // exist.
        ASSERT_EQ(r.pedidos.size(), 1u);
        ASSERT_EQ(r.pedidos[0].caixas.size(), 1u) << c.nome;
        EXPECT_EQ(r.pedidos[0].caixas[0].loteDesossa_.inter, c.inter) << c.nome;
        EXPECT_EQ(r.pedidos[0].caixas[0].sifFrigorifico, c.sif) << c.nome;
    }
}

// The search must not stop at the latest boning. Batch 730 took in 733, which was made by batch
// 700, whose boning 702 took in 703 with the quarter. The entry therefore shows 700, 702 and SIF
// 5555, and not 730, 732 and 6666.
TEST_F(SafeTraceRomaneio, ReprocessedBatchesTakeTheEarlierBoningsBatchAndDate) {
    // Batch 730 bones batch 733, itself made by batch 700's boning of the quarter.
    Run("INSERT INTO kaldo_pcp.tabela_pcp (id_tabela_pcp, id_familia) VALUES (730, 60)");
    Run("INSERT INTO kaldo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (731, 730)");
    Run("INSERT INTO kaldo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_movimento) "
        "VALUES (732, 731, 733, '2026-12-03 10:00:00')");
    // Two facts on this row make it a re-processed batch: it names the production batch that made
    // it, 700, and no quarter points to it.
    Run("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_sif) VALUES (733, 700, '6666')");
    Pedido(5001);
    // The box is made by batch 730, so the way back to the slaughter has two steps.
    Caixa(5001, 5301, 51, 730);
    const romaneio r = GeraDadosSafeTrace(5001, kRomaneio);
    ASSERT_EQ(r.pedidos[0].entradas.size(), 1u);
    const entrada& e = r.pedidos[0].entradas[0];
    EXPECT_EQ(e.numeroPedido, "700");
    EXPECT_EQ(e.loteDesossa, "702");
    EXPECT_EQ(e.dataDesossa, "2026-12-01 07:00:00 UTC");
    EXPECT_EQ(e.sifDesossa, "5555");
    // Slaughter sequence 12 belongs to record 705, which proves that the chain was followed to its
    // end.
    EXPECT_EQ(e.sequencialAbateLote, "12");
    EXPECT_EQ(r.pedidos[0].tipoProteina, "Bovino");
}

// Adds a batch whose animal was slaughtered at another plant. Sombra is left out of SetUp so that
// a test can choose between a link with schemas and one without.
class SafeTraceLigada : public SafeTraceRomaneio {
protected:
    // Batch 740 bones batch 743, received from company 2 (plant link "U2").
    void SetUp() override {
        // The base fixture must run first: it empties the tables and fills in the company, client
        // and products that the rows below build on.
        SafeTraceRomaneio::SetUp();
        Run("INSERT INTO kaldo_pcp.tabela_pcp (id_tabela_pcp, id_familia) VALUES (740, 60)");
        Run("INSERT INTO kaldo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (741, 740)");
        Run("INSERT INTO kaldo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, "
            "data_movimento) VALUES (742, 741, 743, '2026-12-02 09:00:00')");
        Run("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto) VALUES (744)");
        Run("INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES (745, 744)");
        Run("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, codigo_sif, id_item_recepcao_produto) "
            "VALUES (743, '7777', 745)");
        // Slaughter record 905 does not exist in the local table. It can only be found on the
        // other plant's side.
        Run("INSERT INTO kaldo_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) "
            "VALUES (746, 743, 905, '2')");
        // The way to the other plant runs from entry batch 743 to received item 745, from there to
        // company of origin 2, and through that company's unit to link U2.
        Run("INSERT INTO kaldo_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, id_item_recepcao_produto, "
            "codigo_empresa_origem) VALUES (747, 745, 2)");
        // Unit 3 is there so that the lookup has to choose: taking just the first unit would give
        // U3.
        Run("INSERT INTO kaldo.unidade (id_unidade, codigo_empresa, descricao, dblink) VALUES "
            "(1, 3, 'Unidade 3', 'U3'), (2, 2, 'Unidade 2', 'U2')");
        Pedido(5001);
        Caixa(5001, 5301, 51, 740);
    }
    // The plant's own tables, as postgres_fdw would show them.
    void Sombra() {
        // The schema names are the link's name in lower case, an underscore and the local schema:
        // U2 and kaldo_pec give u2_kaldo_pec.
        for (const char* s : {"pec", "ven", "fin", "fis"}) Run(QStringLiteral("CREATE SCHEMA u2_kaldo_%1").arg(s));
        // LIKE copies the columns and their NOT NULL rules but neither rows nor foreign keys, so
        // each table starts empty and can be filled in part. The finish, city, permit and invoice
        // tables stay empty, and the entry must still come out.
        for (const char* t : {"kaldo_pec.registro_abate", "kaldo_pec.lote_abate", "kaldo_pec.carcaca_pesagem",
                              "kaldo_pec.qualidade_carcaca", "kaldo_pec.ordem_compra_gado", "kaldo_pec.propriedade_rural",
                              "kaldo_pec.nota_fiscal_produtor", "kaldo_pec.recebimento_gado", "kaldo_pec.gta",
                              "kaldo_pec.especie_gado", "kaldo_pec.grupo_especie", "kaldo_ven.entidade", "kaldo_fin.cep",
                              "kaldo_fin.cidade", "kaldo_fis.empresa"})
            Run(QStringLiteral("CREATE TABLE u2_%1 (LIKE %1)").arg(t));
        Run("INSERT INTO u2_kaldo_pec.registro_abate (id_registro_abate, id_lote_abate, sequencia_abate, sexo, "
            "qtde_dentes, id_ordem_compra_gado, id_especie_gado, codigo_empresa) VALUES (905, 906, 3, 'F', 2, 907, 62, 2)");
        Run("INSERT INTO u2_kaldo_pec.lote_abate (id_lote_abate, data) VALUES (906, '2026-11-25 05:00:00')");
        // Quarter 746 has banda '2', and the weight expected from this row is peso2: 310.75,
        // written as 310.750.
        Run("INSERT INTO u2_kaldo_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) "
            "VALUES (9051, 905, 300, 310.75)");
        Run("INSERT INTO u2_kaldo_pec.ordem_compra_gado (id_ordem_compra_gado, sequencial_propriedade) VALUES (907, 908)");
        // The property has no owner record, unlike the local one. Its own description and number
        // then fill razaoSocialPropriedade and cnpjPropriedade.
        Run("INSERT INTO u2_kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, cnpj) "
            "VALUES (908, 'Sítio Remoto', '03.456.789/0001-01')");
        // Species 62 exists on both sides: Bovino locally, Bubalino here. A species read from the
        // wrong side would show in tipoProteina.
        Run("INSERT INTO u2_kaldo_pec.especie_gado (id_especie_gado, id_grupo_especie) VALUES (62, 64)");
        Run("INSERT INTO u2_kaldo_pec.grupo_especie (id_grupo_especie, descricao) VALUES (64, 'Bubalino')");
        Run("INSERT INTO u2_kaldo_fis.empresa (codigo_empresa, razao_social, sif) VALUES (2, 'Frigorífico Unidade 2', '2222')");
    }
};

// The entry is put together from both sides: production batch 740, boning 742 and SIF 7777 are
// local, while company, slaughter, weight, property and species come from the u2 schemas.
TEST_F(SafeTraceLigada, TheSlaughterSideIsReadThroughTheLinksShadowSchemas) {
    Sombra();
    const romaneio r = GeraDadosSafeTrace(5001, kRomaneio);
    ASSERT_EQ(r.pedidos[0].entradas.size(), 1u);
    const entrada& e = r.pedidos[0].entradas[0];
    EXPECT_EQ(e.numeroPedido, "740");
    EXPECT_EQ(e.loteDesossa, "742");
    EXPECT_EQ(e.razaosocialFrigorifico, "Frigorífico Unidade 2");
    EXPECT_EQ(e.sifFrigorifico, "2222");
    EXPECT_EQ(e.loteAbate, "906");
    EXPECT_EQ(e.idBanda, "2");
    EXPECT_EQ(e.pesoCarcacaQuente, "310.750");
    EXPECT_EQ(e.razaoSocialPropriedade, "Sítio Remoto");
    // The number is held as an integer, so 03.456.789/0001-01 loses its leading zero.
    EXPECT_EQ(e.cnpjPropriedade, 3456789000101);
    EXPECT_EQ(e.sifDesossa, "7777");
    EXPECT_EQ(r.pedidos[0].tipoProteina, "Bubalino");
}

// Sombra is not called here, so link U2 leads nowhere. The message names the link and the first
// schema that was looked for.
TEST_F(SafeTraceLigada, ALinkWithoutItsSchemasFailsTheOrderAndTakesTheFailurePath) {
    const QString erro = Erro([&] { Exporta(); });
    EXPECT_EQ(erro, "Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "
                    "Ligação de banco de dados U2 sem o esquema u2_kaldo_pec.");
    // A failure while building the data leaves a notice just as a refused document does.
    EXPECT_EQ(Value("SELECT count(*) FROM kaldo.notificacao"), "1");
    // A name that would break out of an identifier is only ever compared, never run.
    Run("UPDATE kaldo.unidade SET dblink = '\";TRUNCATE kaldo_ven.pedido--' WHERE id_unidade = 2");
    EXPECT_TRUE(Erro([&] { GeraDadosSafeTrace(5001, kRomaneio); }).contains("sem o esquema"));
    // SetUp made exactly one order; it would be gone if the text in the link's name had been run
    // as a statement.
    EXPECT_EQ(Value("SELECT count(*) FROM kaldo_ven.pedido"), "1");
    // Holds for both attempts: the first failed before its call, and the second only builds data.
    EXPECT_TRUE(Documentos().isEmpty());
}

// Runs the export on the demo data, under company 1 and loading 50500, to show that those rows
// form a complete chain.
TEST_F(SafeTraceRomaneio, TheDemoLoadingExportsItsTwoOrdersWithTheirBoxesAndProvenance) {
    // Limpa does not empty this table, so it is done here before the demo rows are loaded.
    Run("DELETE FROM kaldo_ven.entidade_email");
    Run("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Matriz')");
    Run("INSERT INTO kaldo_ven.parametros (codigo_empresa, url_safe_trace, usuario_safe_trace) "
        "VALUES (1, 'https://st.example/ws', 'demo')");
    // The password is kept per company, under "Empresa" followed by the company's code: Empresa1
    // here, Empresa50 in Base.
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaSafeTrace), QStringLiteral("Empresa1"), QStringLiteral("demo"));
    QString arquivo;
    // The file is chosen by the end of its name. If none matches, arquivo stays empty and opening
    // it fails at the assertion below.
    for (const std::string& nome : kaldo::test::DemoFiles())
        if (QString::fromStdString(nome).endsWith("empresa_1_notificacao_safetrace.sql")) arquivo = QString::fromStdString(nome);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    kaldo::test::ComoConstrutor construtor(*db);
    // PQexec takes the whole script in one string and returns the result of the last statement
    // run; it stops at the first error, so this single status covers the script. The temporary
    // byte array lives until the call has returned.
    PGresult* r = PQexec(conn, f.readAll().constData());
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    QString xml;
    EnviaRomaneioSafeTrace(xml, true, 50500, 1);
    const QStringList docs = Documentos();
    ASSERT_EQ(docs.size(), 2);
    for (const QString& d : docs) {
        // Exactly one box and one entry per order: a broken join in the demo rows would give none,
        // and a duplicated row could give more.
        EXPECT_EQ(d.count("<caixa>"), 1) << d.toStdString();
        EXPECT_EQ(d.count("<entrada>"), 1) << d.toStdString();
        EXPECT_TRUE(d.contains("<CAR>MT-5107602-A1B2C3D4</CAR>")) << d.toStdString();
        EXPECT_TRUE(d.contains("<nirfPropriedade>7.654.321-0</nirfPropriedade>"));
    }
    // The name is cut after 25 characters, in the middle of a word.
    EXPECT_TRUE(docs[0].contains("<codigoProduto>7896000505018</codigoProduto><nomeProduto>Contrafilé Bovino Resfria</nomeProduto>"));
    EXPECT_TRUE(docs[1].contains("<codigoProduto>7891000505028</codigoProduto>"));
    EXPECT_TRUE(docs[1].contains("<pesoLiquidoProduto>1,024.500</pesoLiquidoProduto>"));
    EXPECT_EQ(Value("SELECT situacao FROM kaldo_ven.safetrace WHERE sequencial_romaneio = 50500"), "E");
}

// Needs neither database nor library, hence a plain TEST without the fixture.
TEST(SafeTraceLog, ALineTakesItsColourAndIsBoldUnlessBlack) {
    vcl::test::TestUi ui;
    // The form owns the log control, so the Free at the end releases both. It is not shown at
    // first, because the hidden state is part of what is tested.
    TForm* form = CreateForm<TForm>(Application);
    auto* log = new TRichEdit(form);
    log->SetParent(form);
    AdicionaLinhaLogSafeTrace(log, "Enviando romaneio 5000", clBlack);
    AdicionaLinhaLogSafeTrace(log, "Falha no envio", clRed);
    AdicionaLinhaLogSafeTrace(log, "Já enviado", clHighlight);
    ASSERT_EQ(log->Lines()->Count(), 3);
    EXPECT_EQ(log->Lines()->Strings(1), "Falha no envio");
    // Colour and style are read per line, from 0. The later red and highlight lines must leave the
    // first one black and not bold.
    EXPECT_EQ(log->LineAttributes(0).Color(), clBlack);
    EXPECT_FALSE(log->LineAttributes(0).Style().Contains(fsBold));
    EXPECT_EQ(log->LineAttributes(1).Color(), clRed);
    EXPECT_TRUE(log->LineAttributes(1).Style().Contains(fsBold));
    EXPECT_EQ(log->LineAttributes(2).Color(), clHighlight);
    EXPECT_TRUE(log->LineAttributes(2).Style().Contains(fsBold));
    EXPECT_FALSE(log->Focused());   // a hidden form: no focus, no error
    // Once the form is visible, adding a line also moves the focus to the log; on the hidden form
    // that step had to be skipped.
    form->Show();
    AdicionaLinhaLogSafeTrace(log, "Romaneio enviado", clGreen);
    EXPECT_TRUE(log->Focused());
    form->Free();
}

} // namespace
