// The stand-alone invoice forms of the Nastrel family on the frame: the
// company dispatch, the after-print block, the item limit and the set-up,
// each form's own blocks and the golden page models.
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

using namespace vcl;
using namespace kaldo;

namespace {

using Procedimento = void (*)(TComponent*, TRDprint*);

class NastrelAvulsa : public kaldo::test::ScreenTest<TForm> {
protected:
    TForm* CreateScreen() override { return nullptr; }
    void InsertRows() override {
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
        ScreenTest<TForm>::SetUp();
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
        SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    }
    void TearDown() override {
        SetPrinterByteSink({});
        SetSettingsFileName({});
        ScreenTest<TForm>::TearDown();
    }

    // A stand-alone note with `itens` short items (product 1041..) and `titulos` titles.
    void Nota(int seq, int numero, int empresa, const char* origem = "M", const char* situacao = "G",
              int itens = 2, int titulos = 2, double total = 1234.56, int cliente = 1041) {
        Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                           " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                           " total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora, peso_bruto,"
                           " peso_liquido, quantidade_volumes, especie_volumes, placa_veiculo) values"
                           " (%1, %2, %3, '%4', '%5', %6, 1041, timestamp '2026-03-05', timestamp '2026-03-06',"
                           " %7, %7, 'F', 12.5, 1041, 510.5, 500, 10, 'CAIXAS', 'ABC1D23')")
                .arg(seq).arg(numero).arg(empresa).arg(QString::fromLatin1(origem), QString::fromLatin1(situacao))
                .arg(cliente).arg(total, 0, 'f', 2));
        if (itens > 0)
            Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                               " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,"
                               " valor_total, icms, ipi, codigo_situacao_tributaria)"
                               " select %1 * 100 + g, %1, (1040 + (g - 1) % 9 + 1)::text, 'Picanha ' || g, 'KG', g,"
                               " 10 * g, 25.5, 255 * g, 12, 0, '000' from generate_series(1, %2) g")
                    .arg(seq).arg(itens));
        for (int t = 1; t <= titulos; ++t) Titulo(seq, t, QStringLiteral("%1-%2").arg(numero, 6, 10, QLatin1Char('0')).arg(t));
    }
    void Titulo(int seq, int t, const QString& numero, bool especie = true) {
        const int chave = seq * 100 + t;
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo,"
                           " sequencial_especie_titulo, data_vencimento, valor) values"
                           " (%1, '%2', %3, date '2026-04-01' + %4, %5)")
                .arg(chave).arg(numero).arg(especie ? QStringLiteral("1041") : QStringLiteral("null")).arg(t).arg(100 * t));
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                           " sequencial_nota_saida) values (%1, %2)").arg(chave).arg(seq));
    }
    void Seleciona(std::initializer_list<int> notas) {
        for (int n : notas) Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(n));
    }
    QString Valor(const QString& sql) {
        auto q = leiaute::NovaConsulta(sql);
        q->Open();
        return q->Fields()[0]->AsString();
    }
    QString Situacao(int seq) {
        return Valor(QStringLiteral("select situacao from kaldo_mat.nota_saida where sequencial_nota_saida = %1").arg(seq));
    }
    QString Titulos(int seq) {
        return Valor(QStringLiteral("select string_agg(t.numero_titulo, ',' order by t.sequencial_titulo_receber)"
                                    " from kaldo_fin.titulo_receber t where trunc(t.sequencial_titulo_receber / 100) = %1")
                         .arg(seq));
    }
    QString Sequencia(int empresa) {
        return Valor(QStringLiteral("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = %1")
                         .arg(empresa));
    }
    void EsperaSetup(bool aceita = true) {
        ui.ExpectModal<TRDprintSetup>([this, aceita](TRDprintSetup& f) { ui.robot.Click(aceita ? f.B_OK : f.B_Cancelar); });
    }
    // Runs a form; true when it ended with the silent abort.
    bool Imprime(Procedimento p) {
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
        if (pagina > static_cast<int>(paginas.size())) return QStringLiteral("<sem página>");
        QString texto;
        for (const TRDItem& i : paginas[pagina - 1].Itens)
            if (i.Linha == linha && i.Coluna == coluna) texto = i.Texto;
        return texto;
    }
    int Paginas() const { return static_cast<int>(rd.Trabalho().Paginas.size()); }
    int LinhasDaPagina() const { return rd.Trabalho().Paginas.front().Linhas; }
    void ComparaGolden(const QString& nome) {
        // The exit time is the server's clock.
        QString obtido = rd.Trabalho().Renderizacao();
        obtido.replace(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b")), QStringLiteral("hh:mm:ss"));
        const QString arquivo = QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/standalone/golden/") + nome + ".txt";
        QFile g(arquivo);
        if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
            ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
            g.write(obtido.toUtf8());
            return;
        }
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_EQ(QString::fromUtf8(g.readAll()).toStdString(), obtido.toStdString());
        const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            const TReportDocument doc = rd.Documento();
            RenderReportPage(doc.Page(1), 100).save(QDir(shots).filePath(nome + QStringLiteral(".png")));
            WriteReportPdf(doc, QDir(shots).filePath(nome + QStringLiteral(".pdf")));
        }
    }

    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
    TRDprint rd;
};

} // namespace

TEST_F(NastrelAvulsa, TheHighestCompanyOfTheSelectionPicksTheFormForAllNotes) {
    Nota(10401, 123, 6);
    Nota(10402, 124, 4);
    Nota(10403, 125, 5);
    Nota(10404, 126, 6, "A");
    struct Caso {
        std::initializer_list<int> notas;
        int linhas, paginas;
        bool aborta;
        int linhaNumero;   // Nastrel 4, Zaferu 3, Quelmo 2 (column 98 or 120)
    };
    const Caso casos[] = {
        {{10401, 10402}, 86, 2, false, 4},
        {{10402, 10403}, 96, 2, true, 2},
        {{10402}, 96, 1, true, 3},
        // The 'A' note of company 6 sends the run to Nastrel but is not printed.
        {{10404, 10402}, 86, 1, false, 4},
    };
    for (const Caso& c : casos) {
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'I' where sequencial_nota_saida between 10401 and 10403"));
        Seleciona(c.notas);
        EsperaSetup();
        EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Nastrel), c.aborta);
        EXPECT_EQ(LinhasDaPagina(), c.linhas);
        EXPECT_EQ(Paginas(), c.paginas);
        EXPECT_FALSE(Em(c.linhaNumero, c.linhaNumero == 4 ? 98 : 120).isEmpty());
    }
    EXPECT_EQ(Situacao(10404), QStringLiteral("G"));
}

TEST_F(NastrelAvulsa, TheBlockMarksRenumbersAndStoresTheNumberEvenWhenLower) {
    Nota(10401, 123, 6, "M", "G", 1, 0);
    Titulo(10401, 1, QStringLiteral("000123-1"));
    Titulo(10401, 2, QStringLiteral("7"));
    Nota(10405, 99, 1, "M", "I", 1, 0);
    Titulo(10405, 1, QStringLiteral("55-1"));
    Seleciona({10401, 10405});
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Nastrel));
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
    EXPECT_EQ(Titulos(10401), QStringLiteral("123-1,1237"));
    EXPECT_EQ(Sequencia(6), QStringLiteral("123"));
    // The note already printed prints again and writes nothing.
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Titulos(10405), QStringLiteral("55-1"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    EXPECT_EQ(enviados.size(), 1u);
}

TEST_F(NastrelAvulsa, ABlockFailingOnTheSecondNoteLeavesItAndSendsTheFirst) {
    Nota(10401, 123, 6, "M", "G", 1, 1);
    Nota(10406, 124, 6, "M", "G", 1, 0);
    // 29 characters from the "-" on, after "124": past the title number's 30.
    Titulo(10406, 1, QStringLiteral("X-") + QString(28, QLatin1Char('9')));
    Seleciona({10401, 10406});
    EsperaSetup();
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Nastrel), Exception);
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
    EXPECT_EQ(Titulos(10401), QStringLiteral("123-1"));
    EXPECT_EQ(Situacao(10406), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(6), QStringLiteral("123"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_FALSE(rd.Aberto());
}

TEST_F(NastrelAvulsa, TwentyRowsPrintAndTwentyOneAreRefusedWithNothingPlaced) {
    for (int itens : {20, 21}) {
        InsertRows();
        Nota(10401, 123, 6, "M", "G", 1, 0);
        Nota(10407, 127, 6, "M", "G", itens, 0);
        Seleciona({10401, 10407});
        EsperaSetup();
        if (itens == 21) ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
        EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Nastrel), itens == 21) << itens;
        // The notes before the refused one go out; the refused one places nothing.
        ASSERT_EQ(enviados.size(), 1u);
        enviados.clear();
        EXPECT_EQ(Paginas(), itens == 21 ? 1 : 2) << itens;
        EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
        EXPECT_EQ(Situacao(10407), itens == 21 ? QStringLiteral("G") : QStringLiteral("I"));
        if (itens == 20) {
            EXPECT_EQ(Em(52, 11, 2), QStringLiteral("Picanha 20"));
        }
    }
}

TEST_F(NastrelAvulsa, DescriptionsTakeOneRowPerFiftyCharactersUpToTwoHundred) {
    Nota(10401, 123, 6, "M", "G", 0, 0);
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " descricao, valor_total) values (1040101, 10401, repeat('A', 50), 1),"
                       " (1040102, 10401, repeat('B', 50) || 'b', 2),"
                       " (1040103, 10401, repeat('C', 150) || repeat('D', 50) || 'Z', 3)"));
    Seleciona({10401});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel);
    EXPECT_EQ(Em(33, 11), QString(50, QLatin1Char('A')));
    EXPECT_EQ(Em(34, 11), QString(50, QLatin1Char('B')));
    EXPECT_EQ(Em(35, 11), QStringLiteral("b"));
    EXPECT_EQ(Em(36, 11), QString(50, QLatin1Char('C')));
    EXPECT_EQ(Em(39, 11), QString(50, QLatin1Char('D')));
    EXPECT_EQ(Em(40, 11), QString());
    // An item without product prints "-" in its classification slot.
    EXPECT_EQ(Em(77, 84), QStringLiteral("-"));
}

TEST_F(NastrelAvulsa, AnEmptySelectionAsksTheSetUpAndARefusedOnePrintsAndMarks) {
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Nastrel));
    EXPECT_TRUE(enviados.empty());
    Nota(10401, 123, 6);
    Seleciona({10401});
    EsperaSetup(false);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Nastrel));
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
}

TEST_F(NastrelAvulsa, NastrelWordsSifTitlesAndClassifications) {
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("ProdutorEmpresa6"), QStringLiteral("Frigorífico Seis Ltda"));
    Nota(10401, 123, 6, "M", "G", 9, 6, 1234567.89);
    Nota(10408, 128, 15, "M", "G", 1, 1, 10);
    Nota(10409, 129, 1, "M", "G", 1, 1, 10);
    Seleciona({10401, 10408, 10409});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel);
    // Words past 80 characters: the first slot moves to the second line.
    EXPECT_EQ(Em(25, 14).size(), 80);
    EXPECT_FALSE(Em(26, 14).isEmpty());
    EXPECT_EQ(Em(26, 101), QStringLiteral("000123-1"));
    EXPECT_EQ(Em(30, 101), QStringLiteral("000123-5"));
    EXPECT_EQ(Em(31, 101), QString());
    EXPECT_EQ(Em(25, 101, 2), QStringLiteral("000128-1"));
    EXPECT_EQ(Em(25, 14, 2), QStringLiteral("DEZ REAIS"));
    // SIF: company 6's producer name; company 15 and a company without SIF none.
    EXPECT_EQ(Em(71, 2), QStringLiteral("MERCADORIA PRODUZIDA POR Frigorífico Seis Ltda SIF 106"));
    EXPECT_EQ(Em(71, 2, 2), QString());
    EXPECT_EQ(Em(71, 2, 3), QString());
    // Eight classification slots; the ninth is dropped.
    EXPECT_EQ(Em(77, 84), QStringLiteral("C1-0201.10.01"));
    EXPECT_EQ(Em(78, 132), QStringLiteral("C8-0201.10.08"));
    for (const TRDItem& i : rd.Trabalho().Paginas.front().Itens)
        EXPECT_FALSE(i.Texto.contains(QStringLiteral("C9-"))) << i.Linha << "," << i.Coluna;
}

TEST_F(NastrelAvulsa, ZaferuFifthTitleSecondItemListAndOnePieceSif) {
    Nota(10402, 124, 4, "M", "G", 2, 5);
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_adicionais = 'Entregar pela manhã'"
                       " where sequencial_nota_saida = 10402"));
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set descricao = repeat('L', 60)"
                       " where sequencial_item_nota_servico = 1040201"));
    Seleciona({10402});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel_Zaferu);
    EXPECT_EQ(Em(17, 12), QStringLiteral("000124-1"));
    EXPECT_EQ(Em(17, 79), QStringLiteral("000124-2"));
    EXPECT_EQ(Em(19, 79), QStringLiteral("000124-5"));
    EXPECT_EQ(Em(19, 12), QString());
    // The long description takes two rows above, one line below.
    EXPECT_EQ(Em(23, 16), QStringLiteral("LLLLLLLLLL"));
    EXPECT_EQ(Em(24, 16), QStringLiteral("Picanha 2"));
    EXPECT_EQ(Em(72, 17), QString(50, QLatin1Char('L')));
    EXPECT_EQ(Em(73, 17), QStringLiteral("Picanha 2"));
    // A SIF text of one piece: the remarks follow on line 56.
    EXPECT_EQ(Em(55, 5), QStringLiteral("MERCADORIA PRODUZIDA POR Zaferu SA SIF 104"));
    EXPECT_EQ(Em(56, 5), QStringLiteral("Entregar pela manhã"));
    ComparaGolden(QStringLiteral("avulsa-zaferu"));
}

TEST_F(NastrelAvulsa, QuelmoCommentsEveryStatementAndHasFourSlots) {
    avulsa::TOpcoesConsultas o;
    o.comentario = QStringLiteral("/*PRG#7919*/");
    for (const QString& sql : {avulsa::SqlCabecalho(o), avulsa::SqlItens(o), avulsa::SqlParcelas(o),
                               avulsa::SqlObservacoesIcms(o), avulsa::SqlTributacao(o), avulsa::SqlClassificacoes(o),
                               avulsa::SqlImprimiu(o)})
        EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT /*PRG#7919*/ "))) << sql.left(60).toStdString();
    Nota(10403, 125, 5, "M", "G", 2, 5);
    Seleciona({10403});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel_Quelmo);
    EXPECT_EQ(Em(18, 79), QStringLiteral("000125-4"));
    EXPECT_EQ(Em(19, 79), QString());
    EXPECT_EQ(Em(12, 5), QStringLiteral("Rua das Flores 10"));
    EXPECT_EQ(Em(13, 81), QStringLiteral("Centro"));
    EXPECT_EQ(Em(14, 5), QStringLiteral("Cuiabá"));
    EXPECT_EQ(Em(15, 61), QStringLiteral("6533330000"));
    EXPECT_EQ(Situacao(10403), QStringLiteral("I"));
    ComparaGolden(QStringLiteral("avulsa-quelmo"));
}

TEST_F(NastrelAvulsa, NastrelGoldenPageWithAForeignCustomerAndTaxRows) {
    Nota(10401, 123, 6, "M", "G", 3, 2);
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Lote 7' || chr(10) || 'Câmara 2',"
                       " observacoes_adicionais = repeat('x', 75), tipo_frete = 'C', codigo_cliente = 1043"
                       " where sequencial_nota_saida = 10401"));
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
                       " aliquota, imposto_debitado, observacoes) values"
                       " (1040101, 10401, 1, 1, 5101, 1000, 12, 120, 'Venda de produção própria')"));
    Seleciona({10401});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel);
    EXPECT_EQ(Em(16, 96), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(21, 96), QStringLiteral("ISENTO"));
    EXPECT_EQ(Em(72, 81), QStringLiteral("   5101"));
    EXPECT_EQ(Em(73, 2), QString(70, QLatin1Char('x')));
    EXPECT_EQ(Em(74, 2), QStringLiteral("xxxxx"));
    EXPECT_TRUE(Em(38, 11).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF."))) << Em(38, 11).toStdString();
    ComparaGolden(QStringLiteral("avulsa-nastrel"));
}

// Two hundred notes in one run: the time and the statements per note.
TEST_F(NastrelAvulsa, TwoHundredNotesInOneRun) {
    for (int i = 0; i < 200; ++i) {
        Nota(1040000 + i, 1000 + i, 6, "M", "G", 5, 2);
        Seleciona({1040000 + i});
    }
    EsperaSetup();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Nastrel));
    const qint64 ms = t.elapsed();
    EXPECT_EQ(Paginas(), 200);
    EXPECT_EQ(Sequencia(6), QStringLiteral("1199"));
    RecordProperty("milliseconds", static_cast<int>(ms));
    std::printf("200 stand-alone notes on the Nastrel form: %lld ms\n", static_cast<long long>(ms));
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida >= 1040000"));
}

TEST(ContinuacaoAvulsa, CarriesTheExactAmountFillsTheFieldsAndKeepsThePageBudget) {
    TRDprint rd;
    rd.SetTamanhoQteLinhas(60);
    rd.SetTamanhoQteColunas(120);
    rd.Abrir();
    avulsa::TContinuacaoAvulsa c;
    c.capacidade = 2;
    c.orcamento = 1;
    c.transportar = {{40, 10}, QStringLiteral("A TRANSPORTAR.... ")};
    c.transporte = {{21, 10}, QStringLiteral("DE TRANSPORTE.... ")};
    c.asteriscos = {{{45, 20}, QStringLiteral("*****")}};
    // 0,10 three times is 0,30 exactly, and thousands keep their cents.
    for (double v : {0.10, 0.10, 0.10, 1234.56}) c.Soma(v);
    c.linhasNaPagina = 2;
    EXPECT_FALSE(c.Cabe());
    int cabecalhos = 0;
    ASSERT_TRUE(c.Continua(rd, [&] { ++cabecalhos; }));
    EXPECT_EQ(cabecalhos, 1);
    EXPECT_EQ(c.linhasNaPagina, 0);
    EXPECT_TRUE(c.Cabe(2));
    const auto& paginas = rd.Trabalho().Paginas;
    ASSERT_EQ(paginas.size(), 2u);
    auto texto = [&](int pagina, int linha) {
        for (const TRDItem& i : paginas[pagina].Itens)
            if (i.Linha == linha) return i.Texto;
        return QString();
    };
    EXPECT_EQ(texto(0, 40), QStringLiteral("A TRANSPORTAR.... 1.234,86"));
    EXPECT_EQ(texto(0, 45), QStringLiteral("*****"));
    EXPECT_EQ(texto(1, 21), QStringLiteral("DE TRANSPORTE.... 1.234,86"));
    // The budget allows no second page change: nothing is placed.
    EXPECT_FALSE(c.Continua(rd, {}));
    EXPECT_EQ(paginas.size(), 2u);
    rd.Descarta();
    EXPECT_EQ(avulsa::TContinuacaoAvulsa::Paginas(0, 25), 1);
    EXPECT_EQ(avulsa::TContinuacaoAvulsa::Paginas(25, 25), 1);
    EXPECT_EQ(avulsa::TContinuacaoAvulsa::Paginas(26, 25), 2);
}
