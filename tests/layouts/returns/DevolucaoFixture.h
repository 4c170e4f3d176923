// The fixture of the return forms: customers J, F and EX, a carrier, the
// products with their ICMS rule, returns of a company with their incoming
// invoice, referenced notes and items, the key-0 selection, the host's
// return screen on a current return, the page model's texts and the golden
// page models (KALDO_UPDATE_GOLDEN rewrites them, KALDO_SCREENSHOT_DIR also
// writes the first page as PNG and the job as PDF).
#pragma once

#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/Settings.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace kaldo::test {

using namespace vcl;

using Procedimento = void (*)(TComponent*, TRDprint*);

// A return as the fixture writes it.
struct TDevolucaoTeste {
    // Other keys derive from it: return 1101 has entry number 1901, notes 11011 onwards and items
    // 110101 onwards. Keep it between 1100 and 2999, the range InsertRows clears; the default 0
    // must be replaced.
    int id = 0;
    // The number sequence is reset to 500 only for companies 1, 4 and 5.
    int empresa = 1;
    int cliente = 1111;                  // 1111 J, 1112 F, 1113 EX
    // At most 30, the number of products InsertRows creates. With notas at 0 no items are written,
    // whatever this says.
    int itens = 2;                       // products 11101.. on the first note
    // Keep it to ten or fewer: an eleventh note of return 1101 would get key 1101 × 10 + 11 =
    // 11021, the first note of return 1102.
    int notas = 1;                       // referenced outgoing notes; 0: none
    const char* situacao = "G";
    // When false, the incoming invoice gets a null carrier.
    bool transportadora = true;
    // Pasted into the INSERT as it stands, so plain text needs its own SQL quotes, and line breaks
    // can be joined in with chr(13) || chr(10). It must hold no marks like %1, because another
    // arg() call follows. A null pointer writes SQL null.
    const char* observacoes = nullptr;   // SQL expression of the body remark
};

// Base of the return form tests. A test writes returns with Devolucao, selects them with Seleciona
// or opens the host screen with Tela, announces the dialogs it expects, and runs a form with
// Imprime. The form fills the member rd, which the reading helpers and ComparaGolden then inspect,
// while the bytes for the printer end up in enviados.
class DevolucaoTest : public kaldo::test::ScreenTest<vcl::TForm> {
protected:
    // The base class gets no screen, because many forms can run without one; Tela builds the host
    // screen on request.
    TForm* CreateScreen() override { return nullptr; }
    // Deletes run first, from dependent rows to the rows they refer to, and inserts go the other
    // way. Clearing by key range also removes what an earlier run left behind. States are upserted
    // because their rows may already exist.
    void InsertRows() override {
        // The order of the list matters. All 30 products belong to ICMS group 1111, at 12 percent
        // and without a remark; group 1112 has a two-line remark for tests that move a product
        // there.
        for (const char* l : {
                 "delete from kaldo.clausula_in",
                 "delete from kaldo_ven.devolucao_cliente_item where id_devolucao_cliente_nota between 11000 and 29999",
                 "delete from kaldo_ven.devolucao_cliente_nota where id_devolucao_cliente between 1100 and 2999",
                 "delete from kaldo_ven.devolucao_cliente where id_devolucao_cliente between 1100 and 2999",
                 "delete from kaldo_mat.tributacao_entrada where sequencial_nota_entrada between 1100 and 2999",
                 "delete from kaldo_mat.nota_entrada where sequencial_nota_entrada between 1100 and 2999",
                 "delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida between 11000 and 29999",
                 "delete from kaldo_ven.item_saida_produto where sequencial_nota_saida between 11000 and 29999",
                 "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 11000 and 29999",
                 "delete from kaldo_coop.propriedade_rural where id_propriedade_rural between 1100 and 2999",
                 "delete from kaldo_ven.produto where sequencial_produto between 11100 and 11199",
                 "delete from kaldo_ven.transportadora where sequencial_transportadora = 1111",
                 "delete from kaldo_fin.cliente where codigo_cliente between 1111 and 1113",
                 "delete from kaldo_ven.entidade where id_entidade between 1111 and 1113",
                 "delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms in (1111, 1112)",
                 "delete from kaldo_ven.grupo_icms where sequencial_grupo_icms in (1111, 1112)",
                 "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 1202",
                 "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 1111",
                 "delete from kaldo.config_kaldo",
                 "insert into kaldo.config_kaldo (calculo_faturamento) values (null)",
                 "delete from kaldo_mat.nota_saida_sequencia where codigo_empresa in (1, 4, 5)",
                 "insert into kaldo_mat.nota_saida_sequencia values (1, 500), (4, 500), (5, 500)",
                 "insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values (1111, 'VENDA')",
                 "insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('MT', 3), ('SP', 4), ('EX', 3)"
                 " on conflict (uf) do update set codigo_regiao_uf = excluded.codigo_regiao_uf",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome) values (1202, 'DEVOLUCAO DE VENDA')",
                 "insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (1111), (1112)",
                 "insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                 " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota, observacao) values"
                 " (1111, 1111, 1111, 3, '000', 12, null), (1112, 1112, 1111, 3, '090', 0, 'Remessa A' || chr(13) || chr(10) || 'Remessa B')",
                 "insert into kaldo_ven.entidade (id_entidade, codigo_entidade, nome, uf, cpf_cnpj) values"
                 " (1111, 1111, 'Açougue Boi Bravo', 'MT', null), (1112, 1112, 'José da Silva', 'MT', null),"
                 " (1113, 1113, 'Foreign Meats', 'EX', null)",
                 "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf, endereco, numero, bairro,"
                 " cidade, cep, inscricao_estadual, fone) values"
                 " (1111, 1111, 'J', '11122233000144', 'MT', 'Rua das Flores', '10', 'Centro', 'Cuiabá', '78000-000', '13.111.111-1', '6533330000'),"
                 " (1112, 1112, 'F', '11122233344', 'MT', 'Av. Brasil', '20', 'Jardim', 'Várzea Grande', '78100-000', '999', '6533331111'),"
                 " (1113, 1113, 'E', null, 'EX', 'Main Street', '1', 'Down', 'Miami', '33101', 'X', '1305')",
                 "insert into kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero,"
                 " cidade, uf, cgc, inscricao_estadual, placa_veiculo) values"
                 " (1111, 'Transportes Rápido', 'Rod. BR 364', 'km 5', 'Rondonópolis', 'MT', '11100000000199', '13.9', 'ABC1D23')",
                 "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
                 " codigo_unidade_medida, classificacao_fiscal, sequencial_grupo_icms)"
                 " select 11100 + g, (11100 + g)::text, 'Picanha bovina resfriada ' || g, 'KG', '02013000', 1111"
                 " from generate_series(1, 30) g",
             })
            Run(QString::fromUtf8(l));
    }
    // The settings file must be redirected before the destination is written, or the entry would
    // go to the file in use until then. The sink collects the bytes instead of passing them to a
    // printer.
    void SetUp() override {
        ScreenTest<vcl::TForm>::SetUp();
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
        SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    }
    // The screen goes before the base tears down its surroundings. The sink captures this fixture
    // and the settings path lies in its temporary directory, so both are reset before the fixture
    // dies.
    void TearDown() override {
        tela.reset();
        SetPrinterByteSink({});
        SetSettingsFileName({});
        ScreenTest<vcl::TForm>::TearDown();
    }

    // The return, its incoming invoice (entry number 800 + id), its notes
    // (id × 10 + k, numbers 7000 + id × 10 + k) and items (id × 100 + g).
    void Devolucao(const TDevolucaoTeste& d) {
        // Rows are written after the rows they refer to: outgoing notes and their items, the
        // incoming invoice with its taxes, then the return and its links.
        const int id = d.id;
        // The k-th note is dated k days after 1 February 2026, so each has its own date and the
        // first is of 2 February.
        for (int k = 1; k <= d.notas; ++k)
            Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa,"
                               " codigo_cliente, sequencial_categoria_pedido, data_emissao) values"
                               " (%1, %2, %3, %4, 1111, timestamp '2026-02-01' + make_interval(days => %5))")
                    .arg(id * 10 + k).arg(7000 + id * 10 + k).arg(d.empresa).arg(d.cliente).arg(k));
        // All items sit on the first note, so without notes there is nothing to attach them to.
        // Item g has quantity g at 25.5: the second is worth 51.
        if (d.notas > 0 && d.itens > 0)
            Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                               " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, desconto)"
                               " select %1 * 100 + g, %1 * 10 + 1, 11100 + g, g, 25.5, 0 from generate_series(1, %2) g")
                    .arg(id).arg(d.itens));
        // The total is products plus freight, 1234.56 + 150.5 = 1385.06; the 7.25 of other
        // expenses is not part of it.
        Run(QStringLiteral("insert into kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                           " codigo_cliente, data_emissao, data_entrada, total_produtos, valor_total, descontos, frete,"
                           " despesas_acessorias, tipo_frete, especie_volumes, peso_bruto, peso_liquido, observacoes,"
                           " sequencial_transportadora, id_propriedade_rural) values"
                           " (%1, %2, %3, %4, timestamp '2026-03-05', timestamp '2026-03-06', 1234.56, 1385.06, 0, 150.5,"
                           " 7.25, 'F', 'CAIXAS', 1510.5, 1500, %5, %6, null)")
                .arg(id).arg(800 + id).arg(d.empresa).arg(d.cliente)
                .arg(d.observacoes ? QString::fromUtf8(d.observacoes) : QStringLiteral("null"))
                .arg(d.transportadora ? QStringLiteral("1111") : QStringLiteral("null")));
        // Each tax amount is its base times its rate: 12% of 1000 is 120, 17% of 300 is 51 and 5%
        // of 1000 is 50. The first two rows share a tax type and differ in the kind of taxation.
        Run(QStringLiteral("insert into kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
                           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
                           " imposto_creditado)"
                           " values (%1 * 10 + 1, %1, 1, 1, 1202, 1000, 12, 120), (%1 * 10 + 2, %1, 1, 5, 1202, 300, 17, 51),"
                           " (%1 * 10 + 3, %1, 2, 1, 1202, 1000, 5, 50)").arg(id));
        Run(QStringLiteral("insert into kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao)"
                           " values (%1, %1, '%2')").arg(id).arg(QString::fromLatin1(d.situacao)));
        // The link takes the key of the outgoing note it points to, so id × 10 + k names both.
        for (int k = 1; k <= d.notas; ++k)
            Run(QStringLiteral("insert into kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota,"
                               " id_devolucao_cliente, sequencial_nota_saida) values (%1, %2, %1)").arg(id * 10 + k).arg(id));
        // The returned items repeat the product, quantity and price of the first note's items and
        // add a weight of 10 × g.
        if (d.notas > 0 && d.itens > 0)
            Run(QStringLiteral("insert into kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item,"
                               " id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario)"
                               " select %1 * 100 + g, %1 * 10 + 1, 11100 + g, g, 10 * g, 25.5 from generate_series(1, %2) g")
                    .arg(id).arg(d.itens));
    }
    // Attaches to the return's first outgoing note, so the return needs at least one. The caller
    // chooses the key, which must differ between calls, and the sign of the value.
    void Desconto(int id, int chave, const char* tipo, double percentual, double valor) {
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                           " tipo, percentual, valor) values (%1, %2, '%3', %4, %5)")
                .arg(chave).arg(id * 10 + 1).arg(QString::fromLatin1(tipo)).arg(percentual).arg(valor));
    }
    // Calls add up within a test; InsertRows empties the table before the next one.
    void Seleciona(std::initializer_list<int> ids) {
        for (int n : ids) Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(n));
    }
    // The host's return screen open on `corrente`, with the Owner's property.
    TF_Devolucao_Nota_Saida& Tela(int corrente, double propriedade = 0) {
        // Calling it again replaces the screen, so references from an earlier call are no longer
        // valid.
        tela = std::make_unique<TF_Devolucao_Nota_Saida>(Application);
        tela->propriedade_rural = propriedade;
        // Replaces the query's text with one that yields just the current return. The text must be
        // set before the parameter is bound, and both before Open.
        tela->Q_Devolucao->SQL().SetText(QStringLiteral(
            "SELECT ID_DEVOLUCAO_CLIENTE FROM KALDO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = :ID"));
        tela->Q_Devolucao->ParamByName(QStringLiteral("ID")).SetAsFloat(corrente);
        tela->Q_Devolucao->Open();
        return *tela;
    }
    // First column of the first row as text, so the SQL should return a single value.
    QString Valor(const QString& sql) {
        auto q = leiaute::NovaConsulta(sql);
        q->Open();
        return q->Fields()[0]->AsString();
    }
    // "SITUACAO NUMERO_NOTA_ENTRADA" of a return.
    QString Marca(int id) {
        // concat treats null as empty text, so a return without a number gives its status and a
        // trailing space, as in "G ".
        return Valor(QStringLiteral("select concat(situacao, ' ', numero_nota_entrada) from kaldo_ven.devolucao_cliente"
                                    " where id_devolucao_cliente = %1").arg(id));
    }
    QString Sequencia(int empresa) {
        // Starts at 500 in each test, so the first number drawn is visible as a change from there.
        return Valor(QStringLiteral("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = %1")
                         .arg(empresa));
    }
    void EsperaSetup(bool aceita = true) {
        // Call it before Imprime, once for each dialog. aceita is captured by value because the
        // lambda runs after this method has returned.
        ui.ExpectModal<TRDprintSetup>([this, aceita](TRDprintSetup& f) { ui.robot.Click(aceita ? f.B_OK : f.B_Cancelar); });
    }
    // Must also be announced before the form runs.
    void EsperaLimite() { ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!")); }
    // Runs a form with the screen (when open) as Owner; true when it ended
    // with the silent abort.
    bool Imprime(Procedimento p) {
        // An empty component serves as Owner when no screen is open, so a form is always given a
        // valid one.
        TComponent semTela;
        try {
            p(tela ? static_cast<TComponent*>(tela.get()) : &semTela, &rd);
        } catch (const EAbort&) {
            // Only the silent abort is turned into a result; any other exception leaves this
            // method and fails the test.
            return true;
        }
        return false;
    }
    // The last text placed at a line and column of a page; "" for none.
    QString Em(int linha, int coluna, int pagina = 1) const {
        const auto& paginas = rd.Trabalho().Paginas;
        // A page past the end gives its own text, so it can't be mistaken for an empty position.
        // Pages count from 1.
        if (pagina > static_cast<int>(paginas.size())) return QStringLiteral("<sem página>");
        QString texto;
        // No early exit: where texts are placed over each other, the last one wins. The column
        // must be the exact start of the text.
        for (const TRDItem& i : paginas[pagina - 1].Itens)
            if (i.Linha == linha && i.Coluna == coluna) texto = i.Texto;
        return texto;
    }
    // The lines of a page holding any text at `coluna`.
    std::vector<int> LinhasEm(int coluna, int pagina = 1) const {
        // Lines come in the order the texts were placed and repeat when two texts share a
        // position. Blank texts are skipped. Unlike Em, a missing page throws, through at().
        std::vector<int> linhas;
        for (const TRDItem& i : rd.Trabalho().Paginas.at(pagina - 1).Itens)
            if (i.Coluna == coluna && !i.Texto.trimmed().isEmpty()) linhas.push_back(i.Linha);
        return linhas;
    }
    // The lines from `de` to `ate` of a page holding any text at `coluna`.
    std::vector<int> LinhasEntre(int coluna, int de, int ate, int pagina = 1) const {
        // Both ends are included, which lets a test look at the body alone and ignore texts of the
        // head or foot in the same column.
        std::vector<int> linhas;
        for (int l : LinhasEm(coluna, pagina))
            if (l >= de && l <= ate) linhas.push_back(l);
        return linhas;
    }
    int Paginas() const { return static_cast<int>(rd.Trabalho().Paginas.size()); }
    // Needs a job with at least one page, since front() has no meaning on an empty vector.
    int LinhasDaPagina() const { return rd.Trabalho().Paginas.front().Linhas; }
    static QString Golden(const QString& nome) {
        return QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/returns/golden/") + nome;
    }
    // Returns void because the ASSERT macros need it; a failed one leaves only this function, and
    // the calling test goes on.
    static void ComparaArquivo(const QString& nome, const QByteArray& obtido) {
        QFile g(Golden(nome));
        // In update mode the file is overwritten and nothing is compared, so such a run can't
        // reveal a difference.
        if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
            ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
            g.write(obtido);
            return;
        }
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QByteArray esperado = g.readAll();
        // Compares inside EXPECT_TRUE so that a mismatch prints the file's name and not the whole
        // content.
        EXPECT_TRUE(esperado == obtido) << nome.toStdString() << " differs";
    }
    // The entry time is the server's clock.
    static QString SemHora(QString texto) {
        // The replacement is as long as the time itself, so 14:05:09 becomes hh:mm:ss without
        // moving the columns after it.
        texto.replace(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b")), QStringLiteral("hh:mm:ss"));
        return texto;
    }
    void ComparaGolden(const QString& nome) {
        // The time is masked before both comparing and updating, so the stored file never holds a
        // real one.
        const QString obtido = SemHora(rd.Trabalho().Renderizacao());
        if (!qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
            QFile g(Golden(nome + ".txt"));
            ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << nome.toStdString();
            // Compared as text, unlike ComparaArquivo, so a failure shows the differing lines.
            EXPECT_EQ(QString::fromUtf8(g.readAll()).toStdString(), obtido.toStdString());
        } else {
            ComparaArquivo(nome + ".txt", obtido.toUtf8());
        }
        const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            // Reached even when the texts differ, which lets a changed layout be looked at; a
            // golden file that can't be opened ends the method earlier.
            const TReportDocument doc = rd.Documento();
            RenderReportPage(doc.Page(1), 100).save(QDir(shots).filePath(nome + QStringLiteral(".png")));
            WriteReportPdf(doc, QDir(shots).filePath(nome + QStringLiteral(".pdf")));
        }
    }

    // Holds the test's settings file and is deleted together with the fixture.
    QTemporaryDir dir;
    // One entry for each time the sink is called, in sending order.
    std::vector<QByteArray> enviados;
    // The printer handed to the form. It outlives Imprime, which is why the page model can still
    // be read afterwards.
    TRDprint rd;
    // Empty until Tela is called; Imprime looks at it to choose the Owner.
    std::unique_ptr<TF_Devolucao_Nota_Saida> tela;
};

} // namespace kaldo::test
