// The Zaferu layout through the frame of the family: its page map as a golden
// rendering, the numbering modes, preview, reprint, the refused set-up and
// the body-line limit.
#include "layouts/outgoing/U_Nastrel_Zaferu.h"
#include "core/U_KALDO_SQL.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

QString Golden(const QString& nome) { return QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/outgoing/golden/") + nome; }

void ComparaGolden(const QString& nome, QString obtido) {
    // The exit time is the server's clock.
    static const QRegularExpression hora(QStringLiteral("(L015 C123 20cpp \\[\\] \")\\d\\d:\\d\\d:\\d\\d\""));
    EXPECT_TRUE(obtido.contains(hora));
    obtido.replace(hora, QStringLiteral("\\1hh:mm:ss\""));
    const QString caminho = Golden(nome);
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obtido.toUtf8());
        return;
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), obtido.toStdString());
}

class Zaferu : public NotaFaturada {
protected:
    void SetUp() override {
        NotaFaturada::SetUp();
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
        SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    }
    void TearDown() override {
        SetPrinterByteSink({});
        SetSettingsFileName({});
        NotaFaturada::TearDown();
    }
    void InsertRows() override {
        NotaFaturada::InsertRows();
        for (const char* l : {
                 "delete from kaldo_ven.produto where sequencial_produto between 32000 and 32999",
                 "delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida_desconto between 32000 and 32999",
                 "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,"
                 " id_classificacao_fiscal, id_grupo_icms, codigo_unidade_medida) values"
                 " (32001, '101', 'Dianteiro bovino resfriado', 'C', 32001, 32001, 'KG'),"
                 " (32002, '102', 'Traseiro bovino resfriado', 'C', 32001, 32001, 'KG')",
                 "delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal between 32000 and 32999",
                 "insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
                 " values (32001, 'A', '02012010')",
                 "delete from kaldo_fis.grupo_icms where id_grupo_icms_regra between 32000 and 32999",
                 "insert into kaldo_fis.grupo_icms (id_grupo_icms_regra, id_grupo_icms, sequencial_categoria_pedido,"
                 " uf_destino, codigo_situacao_tributaria, aliquota_icms, observacao) values"
                 " (32001, 32001, 32001, 'MT', '020', 12, 'Base de calculo reduzida conforme o regulamento')",
                 "insert into kaldo_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida,"
                 " sequencial_produto, quantidade, valor_unitario, peso) values"
                 " (32001, 32011, 32001, 2, 10, 50), (32002, 32011, 32002, 1, 20, 25),"
                 " (32003, 32012, 32001, 1, 10, 10), (32004, 32016, 32001, 1, 10, 4)",
                 "insert into kaldo_ven.item_saida_produto_lote (sequencial_item_saida_lote,"
                 " sequencial_item_saida_produto, peso, lote) values (32001, 32001, 50, 'L1'), (32002, 32002, 25, 'L2'),"
                 " (32003, 32003, 10, 'L3'), (32004, 32004, 4, 'L4')",
                 "update kaldo_mat.nota_saida set observacoes_corpo = null, base_icms = 1000, imposto_icms = 120,"
                 " frete = 0, despesas_acessorias = 0, valor_total_ipi = 0, quantidade_volumes = 3,"
                 " especie_volumes = 'CAIXAS', marca = 'Z', peso_bruto = 80, peso_liquido = 75, tipo_frete = 'C'"
                 " where sequencial_nota_saida between 32011 and 32016",
                 "update kaldo_fin.cliente set tipo_pessoa = 'J', cgc = '32101001000111', bairro = 'Centro',"
                 " cep = '78000-000', fone = '(65) 3000-3200', inscricao_estadual = '13.000.320-1'"
                 " where codigo_cliente = 32001",
                 "insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                 " id_especie_cobranca, data_vencimento) values (32001, '900-1', 500.25, 32001, timestamp '2026-04-02'),"
                 " (32002, '900-2', 500.25, 32001, timestamp '2026-04-30')",
                 "insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                 " sequencial_pedido, titulo_adiantamento) values (32001, 32011, 32011, 0), (32002, 32011, 32011, 0)",
                 "update kaldo_ven.romaneio set codigo_motorista = 32001 where sequencial_romaneio = 32001",
                 "delete from kaldo_fis.tributacao_saida where id_tributacao_saida between 32000 and 32999",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)"
                 " select 5101, 'Venda de producao do estabelecimento'"
                 " where not exists (select 1 from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 5101)",
                 "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
                 " tipo_tributacao, codigo_natureza_operacao, base, aliquota, valor, observacao) values"
                 " (32001, 32011, 1, 1, 5101, 1000, 12, 120, 'Base reduzida')",
                 "insert into kaldo_rh.funcionario (username, codigo_funcionario, nome) values"
                 " ('MOTORISTA_32', 32001, 'Jose da Silva') on conflict do nothing",
             })
            Run(QString::fromUtf8(l));
    }
    // The screen open on the FRIG load list with the notes under key 0.
    TF_Nota_Faturada* Prepara(std::initializer_list<int> notas) {
        TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
        LimpaClausulaIn(0);
        for (int k : notas) InsereClausulaIn(0, static_cast<double>(k));
        return n;
    }
    // The set-up of one note answered OK (with or without preview).
    void EsperaSetup(bool preview = false, bool aceita = true) {
        ui.ExpectModal<TRDprintSetup>([this, preview, aceita](TRDprintSetup& f) {
            if (preview != f.CK_Preview->Checked()) ui.robot.Click(f.CK_Preview);
            ui.robot.Click(aceita ? f.B_OK : f.B_Cancelar);
        });
        if (preview && aceita)
            ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) {
                EXPECT_FALSE(p.B_Imprimir->Enabled());
                ui.robot.Click(p.B_Fechar);
            });
    }
    QString Nota(int chave) {
        return Um(QStringLiteral("select concat(situacao, ' ', nota_saida) from kaldo_mat.nota_saida"
                                 " where sequencial_nota_saida = %1").arg(chave));
    }
    QString Sequencia() {
        return Um(QStringLiteral("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 32001"));
    }
    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
};

} // namespace

TEST_F(Zaferu, TheNoteInModeZeroTakesTheNextNumberPrintsItsMapAndIsWrittenBack) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_EQ(Coluna(QStringLiteral("select numero_titulo from kaldo_fin.titulo_receber where sequencial_titulo_receber"
                                    " in (32001, 32002) order by 1")),
              (QStringList{"906-1", "906-2"}));
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_FALSE(n->Q_Imprime_Nota->Active());
    ComparaGolden(QStringLiteral("nastrel_zaferu.txt"), n->RDprint->Trabalho().Renderizacao());
    // The bytes sent, as the golden ESC/P file (the exit time masked in both).
    QByteArray bytes = enviados[0];
    static const QRegularExpression relogio(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    const QString horaSaida = relogio.match(n->RDprint->Trabalho().Renderizacao()).captured(0);
    ASSERT_FALSE(horaSaida.isEmpty());
    bytes.replace(horaSaida.toLatin1(), QByteArray("hh:mm:ss"));
    const QString escp = Golden(QStringLiteral("nastrel_zaferu.escp"));
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        QFile g(escp);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(bytes);
    } else {
        QFile g(escp);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), bytes);
    }
    // The form as a picture and a PDF (tools/shot nastrel-zaferu).
    const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        const TReportDocument doc = n->RDprint->Documento();
        RenderReportPage(doc.Page(1), 100).save(QDir(shots).filePath(QStringLiteral("nastrel_zaferu.png")));
        WriteReportPdf(doc, QDir(shots).filePath(QStringLiteral("nastrel_zaferu.pdf")));
    }
    const TRDPagina& p = n->RDprint->Trabalho().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 96);
    EXPECT_EQ(p.Colunas, 150);
    EXPECT_EQ(p.LPP, Oito);
    EXPECT_EQ(p.Padrao, S20cpp);
}

TEST_F(Zaferu, APreviewWritesNothingAndAReprintKeepsItsStoredNumber) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada, kNotaImpressa});
    EsperaSetup(true);    // 32011 previewed: number 906 shown, nothing kept
    EsperaSetup(false);   // 32012 printed again: its own 901
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    EXPECT_EQ(Coluna(QStringLiteral("select numero_titulo from kaldo_fin.titulo_receber where sequencial_titulo_receber"
                                    " in (32001, 32002) order by 1")),
              (QStringList{"900-1", "900-2"}));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_TRUE(n->RDprint->Trabalho().Renderizacao().contains(QStringLiteral("000901")));
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Zaferu, ARefusedSetupEndsTheRunBeforeAnyNumber) {
    Prepara({kNotaGerada});
    Run(QStringLiteral("select 1"));
    EsperaSetup(false, false);
    EXPECT_THROW(Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada), EAbort);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_FALSE(F_Nota_Faturada->RDprint->Aberto());
}

TEST_F(Zaferu, TwentyBodyLinesPrintTwentyOneRefuseTheNote) {
    auto descontos = [this](int n) {
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (sequencial_nota_saida_desconto,"
                           " sequencial_nota_saida, tipo, percentual, valor) select 32000 + g, 32011, 'DC', 1, -1"
                           " from generate_series(1, %1) g").arg(n));
    };
    // 2 items, the seal, 3 delivery-place lines, 13 discounts and the remark: 20.
    descontos(13);
    Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    // One more line refuses the next note; its work goes back.
    Run(QStringLiteral("update kaldo_mat.nota_saida_desconto set sequencial_nota_saida = 32016"
                       " where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (sequencial_nota_saida_desconto,"
                       " sequencial_nota_saida, tipo, percentual, valor) select 32100 + g, 32016, 'DC', 1, -1"
                       " from generate_series(1, 6) g"));   // 1 item, the seal, 19 discounts and the remark: 22
    LimpaClausulaIn(0);
    InsereClausulaIn(0, static_cast<double>(kNotaGerada2));
    enviados.clear();
    EsperaSetup();
    ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada), EAbort);
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("G 905"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_FALSE(F_Nota_Faturada->RDprint->Aberto());
}

TEST_F(Zaferu, TypedFormNumbersCountOnPerWrittenNote) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada, kNotaGerada2});
    n->controla_formulario = 1;
    n->numero_nota_inicial = 920;
    EsperaSetup();
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 920"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 921"));
    EXPECT_EQ(n->numero_nota_inicial, 922);
    EXPECT_EQ(enviados.size(), 2u);
}

TEST_F(Zaferu, ForeignCustomerFiveInstalmentsAndTheDispatch) {
    Run(QStringLiteral("update kaldo_fin.cliente set tipo_pessoa = 'E' where codigo_cliente = 32001"));
    Run(QStringLiteral("update kaldo_fin.titulo_receber set id_especie_cobranca = null where sequencial_titulo_receber in (32001, 32002)"));
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                       " data_vencimento) select 32002 + g, concat('900-', 2 + g), 0, timestamp '2026-05-01'"
                       " from generate_series(1, 4) g"));
    Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                       " sequencial_nota_saida, sequencial_pedido) select 32002 + g, 32011, 32011 from generate_series(1, 4) g"));
    // Through the screen's print and the configured name.
    Config(QStringLiteral("imprime_nota_saida"), QStringLiteral("'ex_impressao_nota_saida_nastrel_zaferu'"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    n->Exportacoes = nullptr;
    VaiPara(kNotaGerada, true);
    EsperaSetup();
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(enviados.size(), 1u);
    const TRDTrabalho& job = n->RDprint->Trabalho();
    auto em = [&job](int linha, int coluna) {
        for (const TRDItem& i : job.Paginas.at(0).Itens)
            if (i.Linha == linha && i.Coluna == coluna) return i.Texto;
        return QStringLiteral("<nada>");
    };
    EXPECT_EQ(em(11, 92), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(em(15, 92), QStringLiteral("ISENTO"));
    EXPECT_EQ(em(17, 12), QStringLiteral("906-1"));
    EXPECT_EQ(em(17, 79), QStringLiteral("906-2"));
    EXPECT_EQ(em(18, 12), QStringLiteral("906-3"));
    EXPECT_EQ(em(18, 79), QStringLiteral("906-4"));
    EXPECT_EQ(em(19, 79), QStringLiteral("906-5"));
    EXPECT_EQ(em(19, 12), QStringLiteral("<nada>"));
    EXPECT_EQ(em(66, 118), QStringLiteral("000906"));
}

TEST_F(Zaferu, PagesPerSecondToEscPAndToPdf) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    const std::vector<TRDItem> itens = n->RDprint->Trabalho().Paginas.at(0).Itens;
    // 200 Zaferu pages in one job.
    TRDprint& rd = *n->RDprint;
    rd.Abrir();
    for (int p = 0; p < 200; ++p) {
        if (p > 0) rd.Novapagina();
        for (const TRDItem& i : itens) rd.ImpF(i.Linha, i.Coluna, i.Texto, i.Fonte);
    }
    ASSERT_EQ(rd.Trabalho().Paginas.size(), 200u);
    QElapsedTimer relogio;
    relogio.start();
    const QByteArray bytes = rd.EscP();
    const qint64 msEscP = std::max<qint64>(1, relogio.elapsed());
    relogio.restart();
    QTemporaryDir pdfDir;
    WriteReportPdf(rd.Documento(), pdfDir.filePath(QStringLiteral("zaferu200.pdf")));
    const qint64 msPdf = std::max<qint64>(1, relogio.elapsed());
    rd.Descarta();
    EXPECT_GT(bytes.size(), 200 * 1000);
    std::printf("Zaferu, 200 pages: ESC/P %lld ms (%.0f pages/s), PDF %lld ms (%.0f pages/s)\n",
                static_cast<long long>(msEscP), 200000.0 / msEscP, static_cast<long long>(msPdf), 200000.0 / msPdf);
}
