/*
 * Prepares the rows, printer capture and dialog answers that the invoice layout tests run on, and
 * turns print jobs into text they can assert on. A test opens the screen with Prepara or
 * AbrePelaTela, queues the dialog answers with EsperaSetup, then prints; the bytes sent to the
 * printer collect in enviados. The free functions read a finished job by page, line and column, or
 * compare a rendering with a golden file. The settings file name and the byte sink are set outside
 * the fixture object, so SetUp and TearDown must stay paired.
 */
#include "tests/layouts/outgoing/LeiauteFixture.h"

#include "core/U_KALDO_SQL.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/StdCtrls.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vcl;

namespace kaldo::test {

// The directory is fixed at compile time by the KALDO_SOURCE_DIR macro, so the tests find their
// files from whatever directory they are started in.
QString Golden(const QString& nome) { return QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/outgoing/golden/") + nome; }

// Keeps overprinted items visible: "A" and then "B" at the same spot give "A|B". The page is not
// range-checked here, so the caller must pass one that the job has.
QString Em(const TRDTrabalho& job, int pagina, int linha, int coluna) {
    QStringList textos;
    for (const TRDItem& i : job.Paginas.at(pagina - 1).Itens)
        if (i.Linha == linha && i.Coluna == coluna) textos << i.Texto;
    return textos.isEmpty() ? QStringLiteral("<nada>") : textos.join(u'|');
}

// Each match overwrites the one before, so "A" and then "B" at the same spot give "B". The range
// check has to come before the page is accessed.
QString Ultimo(const TRDTrabalho& job, int pagina, int linha, int coluna) {
    QString texto = QStringLiteral("<nada>");
    if (pagina < 1 || static_cast<size_t>(pagina) > job.Paginas.size()) return QStringLiteral("<sem página>");
    for (const TRDItem& i : job.Paginas.at(static_cast<size_t>(pagina - 1)).Itens)
        if (i.Linha == linha && i.Coluna == coluna) texto = i.Texto;
    return texto;
}

QString Impressa(const TRDTrabalho& job, int pagina, int linha) {
    if (pagina < 1 || static_cast<size_t>(pagina) > job.Paginas.size()) return QStringLiteral("<sem página>");
    QStringList r;
    for (const TRDTrecho& t : TRDTrabalho::Trechos(job.Paginas.at(static_cast<size_t>(pagina - 1)), linha))
        r << QStringLiteral("%1:%2").arg(qRound(t.Inicio * t.Item->CppGrade / 60.0) + 1).arg(t.Texto());
    return r.isEmpty() ? QStringLiteral("<nada>") : r.join(u'|');
}

// Items come back in the order they were placed, not sorted by line. The page must exist, and an
// empty `inicio` matches every item.
QStringList Comeca(const TRDTrabalho& job, int pagina, const QString& inicio) {
    QStringList r;
    for (const TRDItem& i : job.Paginas.at(pagina - 1).Itens)
        if (i.Texto.startsWith(inicio)) r << QStringLiteral("%1:%2").arg(i.Linha).arg(i.Texto);
    return r;
}

QString SemHora(QString obtido, const QString& onde, bool segundos) {
    // `onde` is escaped because it is literal text, not a pattern. The closing quote is part of
    // the match, so with `segundos` false a time such as "14:05:09" is not accepted as "14:05".
    const QRegularExpression hora(QStringLiteral("(%1 \\[\\] \")\\d\\d:\\d\\d%2\"")
                                      .arg(QRegularExpression::escape(onde), segundos ? QStringLiteral(":\\d\\d") : QString()));
    EXPECT_TRUE(obtido.contains(hora)) << obtido.toStdString();
    // Group 1 puts back the position and the opening quote, so `L014 C086 12cpp [] "14:05"`
    // becomes `L014 C086 12cpp [] "hh:mm"`. If no time was found, the expectation above has
    // already failed and the text is returned unchanged.
    obtido.replace(hora, segundos ? QStringLiteral("\\1hh:mm:ss\"") : QStringLiteral("\\1hh:mm\""));
    return obtido;
}

// Does nothing unless the directory variable is set. `paginas` limits only the PNG files: 1 gives
// NOME.png, 2 gives NOME_p1.png and NOME_p2.png, while the PDF is written from the whole document.
void Fotografa(const TRDprint& rd, const QString& nome, int paginas) {
    const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (shots.isEmpty()) return;
    const TReportDocument doc = rd.Documento();
    for (int p = 1; p <= paginas; ++p)
        RenderReportPage(doc.Page(p), 100)
            .save(QDir(shots).filePath(paginas == 1 ? nome + QStringLiteral(".png")
                                                    : QStringLiteral("%1_p%2.png").arg(nome).arg(p)));
    WriteReportPdf(doc, QDir(shots).filePath(nome + QStringLiteral(".pdf")));
}

void ComparaGoldenBytes(const QString& nome, const QByteArray& obtido) {
    QFile f(Golden(nome));
    // Only the variable's presence counts, so even an empty value or "0" rewrites the file. In
    // that mode nothing is compared and the old content is lost.
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obtido);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Golden(nome).toStdString();
    EXPECT_EQ(f.readAll(), obtido) << nome.toStdString();
}

void ComparaGolden(const QString& nome, const QString& obtido) {
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ComparaGoldenBytes(nome, obtido.toUtf8());
        return;
    }
    QFile f(Golden(nome));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Golden(nome).toStdString();
    // Both sides become std::string so that a mismatch is reported as readable text. The file is
    // opened without text translation, so line endings count too.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), obtido.toStdString());
}

void LeiauteNota::SetUp() {
    NotaFaturada::SetUp();
    // The file name must be switched before WriteSetting, or the printer mapping would land in the
    // settings file that was in use until then. The temporary directory is removed with the
    // fixture.
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
    // Each call to the sink adds one entry to enviados. The lambda holds `this`, so it must be
    // taken out before the fixture is destroyed.
    SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
}

void LeiauteNota::TearDown() {
    SetPrinterByteSink({});
    SetSettingsFileName({});
    NotaFaturada::TearDown();
}

// Adds products, taxes, titles and a driver to the base rows, deleting leftovers in several of the
// 32000 to 32999 key ranges first so that a repeated run does not collide. The amounts agree:
// items of 50 and 25 kg make the net weight of 75, and 12% of the base of 1000 is the tax of 120.
// Rows for the state, the operation and the employee may already exist, so those inserts tolerate
// them.
void LeiauteNota::InsertRows() {
    NotaFaturada::InsertRows();
    // Statements run in list order, and some depend on earlier ones: the item_grupo_icms row takes
    // its region from the MT state row ensured just before it. A comma ends each statement;
    // leaving one out joins two literals into a single broken statement.
    for (const char* l : {
             "delete from kaldo_ven.produto where sequencial_produto between 32000 and 32999",
             "delete from kaldo_mat.nota_saida_desconto where id_nota_saida_desconto between 32000 and 32999",
             "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,"
             " id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida) values"
             " (32001, '101', 'Dianteiro bovino resfriado', 'C', 32001, 32001, 'KG'),"
             " (32002, '102', 'Traseiro bovino resfriado', 'C', 32001, 32001, 'KG')",
             "delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal between 32000 and 32999",
             "insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
             " values (32001, 'A', '02012010')",
             "delete from kaldo_ven.grupo_icms where sequencial_grupo_icms between 32000 and 32999",
             "insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (32001)",
             // The printed tax situation, rate and remark are the group's row for the
             // category and the region of the customer's state.
             "insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('MT', 3)"
             " on conflict (uf) do update set codigo_regiao_uf = coalesce(kaldo_mat.estado.codigo_regiao_uf, 3)",
             "delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms between 32000 and 32999",
             "insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
             " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota, observacao)"
             " select 32001, 32001, 32001, e.codigo_regiao_uf, '020', 12,"
             " 'Base de calculo reduzida conforme o regulamento' from kaldo_mat.estado e where e.uf = 'MT'",
             "insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
             " sequencial_produto, quantidade, valor_unitario, peso) values"
             " (32001, 32011, 32001, 2, 10, 50), (32002, 32011, 32002, 1, 20, 25),"
             " (32003, 32012, 32001, 1, 10, 10), (32004, 32016, 32001, 1, 10, 4)",
             "insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote,"
             " id_item_saida_produto, peso, lote) values (32001, 32001, 50, 'L1'), (32002, 32002, 25, 'L2'),"
             " (32003, 32003, 10, 'L3'), (32004, 32004, 4, 'L4')",
             "update kaldo_mat.nota_saida set observacoes_corpo = null, base_icms = 1000, imposto_icms = 120,"
             " frete = 0, despesas_acessorias = 0, valor_total_ipi = 0, quantidade_volumes = 3,"
             " especie_volumes = 'CAIXAS', marca = 'Z', peso_bruto = 80, peso_liquido = 75, tipo_frete = 'C'"
             " where sequencial_nota_saida between 32011 and 32016",
             "update kaldo_ven.entidade set codigo_entidade = 3201 where id_entidade = 32001",
             "update kaldo_fin.cliente set tipo_pessoa = 'J', cgc = '32101001000111', bairro = 'Centro',"
             " cep = '78000-000', fone = '(65) 3000-3200', inscricao_estadual = '13.000.320-1'"
             " where codigo_cliente = 32001",
             "insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
             " id_especie_cobranca, data_vencimento, data_vencimento_original) values"
             " (32001, '900-1', 500.25, 32001, timestamp '2026-04-02', timestamp '2026-04-02'),"
             " (32002, '900-2', 500.25, 32001, timestamp '2026-04-30', timestamp '2026-04-30')",
             "insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
             " sequencial_pedido, titulo_adiantamento) values (32001, 32011, 32011, 0), (32002, 32011, 32011, 0)",
             "update kaldo_ven.romaneio set codigo_motorista = 32001 where sequencial_romaneio = 32001",
             "delete from kaldo_fis.tributacao_saida where id_tributacao_saida between 32000 and 32999",
             "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)"
             " select 5101, 'Venda de producao do estabelecimento'"
             " where not exists (select 1 from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 5101)",
             "insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
             " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) values"
             " (32001, 32011, 1, 1, 5101, 1000, 12, 120, 'Base reduzida')",
             "insert into kaldo_rh.funcionario (username, codigo_funcionario, nome) values"
             " ('MOTORISTA_32', 32001, 'Jose da Silva') on conflict do nothing",
         })
        Run(QString::fromUtf8(l));
}

TF_Nota_Faturada* LeiauteNota::Prepara(std::initializer_list<int> notas) {
    TF_Nota_Faturada* f = Abre(kRomaneioFrig, kFrig);
    // Key 0 is emptied first so that the selection holds exactly `notas`. An empty list therefore
    // leaves no note selected.
    LimpaClausulaIn(0);
    for (int k : notas) InsereClausulaIn(0, static_cast<double>(k));
    return f;
}

// Call it before printing, once for each set-up screen expected, because it only queues the
// answers.
void LeiauteNota::EsperaSetup(bool preview, bool aceita) {
    ui.ExpectModal<TRDprintSetup>([this, preview, aceita](TRDprintSetup& f) {
        // A click toggles the box, so it is clicked only when its state differs from the one
        // wanted.
        if (preview != f.CK_Preview->Checked()) ui.robot.Click(f.CK_Preview);
        ui.robot.Click(aceita ? f.B_OK : f.B_Cancelar);
    });
    // A cancelled set-up leads to no preview, and queueing one anyway would leave an expectation
    // that is never met.
    if (preview && aceita)
        ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) {
            EXPECT_FALSE(p.B_Imprimir->Enabled());
            ui.robot.Click(p.B_Fechar);
        });
}

// Status and number come back as one string, so a single comparison covers both: situacao 'G' with
// nota_saida 900 reads "G 900".
QString LeiauteNota::Nota(int chave) {
    return Um(QStringLiteral("select concat(situacao, ' ', nota_saida) from kaldo_mat.nota_saida"
                             " where sequencial_nota_saida = %1").arg(chave));
}

// Must run after InsertRows, which sets observacoes_corpo to null for this note.
void LeiauteNota::ObservacoesETransportadora() {
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Entrega no periodo da manha, portaria 2',"
                       " observacoes = 'Pedido do cliente 4410', sequencial_transportadora = 32001 where sequencial_nota_saida = 32011"));
}

// District, postcode, phone and state registration all differ from those InsertRows gives the
// customer, so a printed value shows which of the two records it came from. The state stays MT.
void LeiauteNota::EntidadeDoCliente() {
    Run(QStringLiteral("update kaldo_ven.entidade set endereco = 'Avenida do Boi', numero = '77', bairro = 'Distrito Industrial',"
                       " cep = '78098-000', cidade = 'Várzea Grande', fone = '(65) 3688-7700', uf = 'MT',"
                       " inscricao_estadual = '13.000.777-0' where id_entidade = 32001"));
}

// Sorted by number, so the fixture's rows give "900-1" and then "900-2"; a title that was deleted
// is simply absent from the list.
QStringList LeiauteNota::Titulos() {
    return Coluna(QStringLiteral("select numero_titulo from kaldo_fin.titulo_receber where sequencial_titulo_receber"
                                 " in (32001, 32002) order by 1"));
}

TF_Nota_Faturada* LeiauteNota::AbrePelaTela(const QString& exportacao) {
    // The configured name is written before the screen is opened. The inner quotes make it an SQL
    // text literal.
    Config(QStringLiteral("imprime_nota_saida"), QStringLiteral("'%1'").arg(exportacao));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    n->Exportacoes = nullptr;
    VaiPara(kNotaGerada, true);
    return n;
}

// Returns the stored value as text, so a test can compare it before and after printing to see
// whether a number was consumed.
QString LeiauteNota::Sequencia() {
    return Um(QStringLiteral("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 32001"));
}

} // namespace kaldo::test
