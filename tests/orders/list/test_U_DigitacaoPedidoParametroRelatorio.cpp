// The order print dialog, opened from the order list's "&Imprime": which
// orders it prints, its layout rules, the dot-matrix page and the three
// reports' pages, and the printed mark.
#include "orders/list/U_DigitacaoPedidoParametroRelatorio.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Preview.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/Report.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/ReportPreview.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <map>

using namespace vcl;
using namespace kaldo;

namespace {

// Literals here carry accents, such as "Empresa Impressão", and are read as UTF-8; a Latin-1
// conversion would change the text and the comparisons with the screen would fail.
QString Q(const char* t) { return QString::fromUtf8(t); }
using Dialogo = TF_DigitacaoPedidoParametroRelatorio;

// Sends the report engine's print jobs to PDF files in a temporary folder for as long as the
// object lives. The factory lambda captures `this`, so the object must stay in place and outlive
// the printing; the destructor takes the factory out before `dir` goes away.
struct PdfPrinters {
    QTemporaryDir dir;
    // Counts the printers the factory handed out, so 0 proves that no print was started. It is
    // raised before the name is built: the first file is job1.pdf.
    int jobs = 0;
    PdfPrinters() {
        SetReportPrinterFactory([this](const QString&) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(dir.filePath(QStringLiteral("job%1.pdf").arg(++jobs)));
            return p;
        });
    }
    ~PdfPrinters() { SetReportPrinterFactory({}); }
};

// Every row the tests own hangs on company 77 and on keys from 7700 to 7799, so the cleanup can
// find them by number. A test adds its orders with Pedido and Item, loads them with Localiza,
// picks them with Foca or Marca and opens the dialog with Imprime.
class ImpressaoPedidos : public kaldo::test::ScreenTest<TF_DigitacaoPedido> {
protected:
    void InsertRows() override {
        // Rows left by a run that broke off would collide with the inserts below, so they go
        // first.
        Limpa();
        const QString usuario = UsuarioAtual().toUpper();
        // The session user's own employee row is replaced, matched without regard to case, so that
        // the list works with the order rights set below.
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, "
              "visualiza_pedidos_usuario, visualiza_pedido_equipe) VALUES ('%1', 7701, 1, 0, 1)")
                .arg(usuario));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, incide_ipi) "
              "VALUES (77, 'Empresa Impressão', '12345678000199', 1)"));
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido) VALUES (77, 'R')"));
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 77)"));
        // The region ties the customer to the ICMS rate: customer 7701 has entity 7701, the entity
        // has state XY, the state has region 7701, and that is the `destino` of the rate row
        // below. Change one of these links and the 12 % no longer applies.
        Run(Q("INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('XY', 7701)"));
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, cidade, uf, cep) "
              "VALUES (7701, 7701, 'Cuiabá', 'XY', '78000-000')"));
        // The tax numbers are stored as bare digits; the model "B" test expects them with
        // punctuation, 98.765.432/0001-10 for this one.
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, id_entidade, cgc, endereco, "
              "numero, bairro, telefone) VALUES (7701, 'Açougue São João', 'São João', 7701, '98765432000110', "
              "'Rua A', '10', 'Centro', '65 3333-0000')"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, nome_fantasia) "
              "VALUES (7701, 'Agente Um', 'Vendedor Um')"));
        Run(Q("INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, aliquota_ipi) VALUES (7701, 10)"));
        // 7701 has its ICMS group for category 7701 and region 7701; 7702 has none.
        Run(Q("INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, "
              "sequencial_categoria_pedido, destino, aliquota) VALUES (7701, 7701, 7701, 7701, 12)"));
        // The weights feed the totals of the model "B" test: 10 × 2 + 5 × 1 = 25,000 net and 10 ×
        // 2,5 + 5 × 1,2 = 31,000 gross.
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, peso_bruto, "
              "codigo_unidade_medida, sequencial_grupo_icms, id_classificacao_fiscal) VALUES "
              "(7701, 'P1', 'Picanha Maturada', 2, 2.5, 'CX', 7701, 7701), "
              "(7702, 'P2', 'Costela Ripa', 1, 1.2, 'CX', NULL, NULL)"));
        // The configuration table is shared with whatever else uses this database. A row is added
        // only when the table is empty, and the flag tells TearDown to remove it again.
        criouConfiguracao = Valor(Q("SELECT count(*) FROM kaldo.config_kaldo")) == Q("0");
        if (criouConfiguracao) Run(Q("INSERT INTO kaldo.config_kaldo (recupera_ipi) VALUES (0)"));
        // The old value must be read before the update below overwrites it, since TearDown writes
        // it back.
        recupera = Valor(Q("SELECT COALESCE(recupera_ipi, 0) FROM kaldo.config_kaldo LIMIT 1"));
        Run(Q("UPDATE kaldo.config_kaldo SET recupera_ipi = 1"));
    }
    void TearDown() override {
        // The form goes before the rows it shows are deleted, and both pointers are cleared so
        // that nothing reaches the freed form.
        if (form) form->Free();
        form = nullptr;
        F_DigitacaoPedido = nullptr;
        // `recupera` is empty when the setup stopped before reading it; 0 then stands in, because
        // an empty value would make the statement invalid SQL.
        Run(Q("UPDATE kaldo.config_kaldo SET recupera_ipi = %1").arg(recupera.isEmpty() ? Q("0") : recupera));
        // This empties the whole table, which is right only because the flag says it had no rows
        // before the test.
        if (criouConfiguracao) Run(Q("DELETE FROM kaldo.config_kaldo"));
        Limpa();
        kaldo::test::ScreenTest<TF_DigitacaoPedido>::TearDown();
    }
    void Limpa() {
        // Rows that refer to others go first: items before their orders, orders before customer
        // and company. Items are found by the order key alone, so a new test must keep its orders
        // between 7700 and 7799 or their items stay behind.
        for (const char* s : {"DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 77",
                              "DELETE FROM kaldo_ven.produto WHERE sequencial_produto IN (7701, 7702)",
                              "DELETE FROM kaldo_ven.item_grupo_icms WHERE sequencial_item_grupo_icms = 7701",
                              "DELETE FROM kaldo_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 7701",
                              "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 7701",
                              "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7701",
                              "DELETE FROM kaldo_ven.entidade WHERE id_entidade = 7701",
                              "DELETE FROM kaldo_mat.estado WHERE uf = 'XY'",
                              "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 77",
                              "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 77",
                              "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 77"})
            Run(QString::fromLatin1(s));
    }
    TF_DigitacaoPedido* CreateScreen() override {
        auto* f = CreateForm<TF_DigitacaoPedido>(Application);
        // The global is set before the form is shown, and TearDown clears it; code that reaches
        // the list through the global then sees this instance.
        F_DigitacaoPedido = f;
        f->ComboEmpresa->SetKeyValue(Variant(77));
        f->Show();
        return f;
    }
    // Order `seq` (number seq - 7700) of category 7701, freight "C" of 10.
    void Pedido(int seq, const char* extra = "") {
        // One `arg` call fills every %1, so 7702 gives both the key 7702 and the number 7702 -
        // 7700 = 2, which the pages print as "PEDIDO 2".
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, sequencial_categoria_pedido, data_emissao, situacao, fechado, tipo_frete, "
              "valor_frete, usuario_digitacao) VALUES (%1, %1 - 7700, 77, 7701, 7701, 7701, "
              "date_trunc('day', LOCALTIMESTAMP(0)), 'A', 1, 'C', 10, 'DIGITADOR')")
                .arg(seq));
        // `extra` is a raw SET list such as "impresso = 1"; the empty default skips the update. It
        // must not contain a % followed by a digit, as the second `arg` also searches the text
        // just inserted.
        if (*extra) Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = %2").arg(Q(extra)).arg(seq));
    }
    // The price comes as text so that its decimals reach the SQL unchanged: "2.125" must keep
    // three places, because the reports choose their price format by them. `item` must be unique
    // across all orders, not just within one.
    void Item(int item, int pedido, int produto, double qtde, const char* unitario) {
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, valor_unitario) VALUES (%1, %2, %3, 'U', %4, %5)")
                .arg(item)
                .arg(pedido)
                .arg(produto)
                .arg(qtde)
                .arg(Q(unitario)));
    }
    // The list shows new orders and changed parameters only after this search, so call it after
    // the inserts. The ASSERT leaves this helper only; the test itself runs on after a failure.
    void Localiza() { ASSERT_TRUE(ui.robot.Click(form->B_Localiza).Ok()); }
    void Foca(int seq) { ASSERT_TRUE(form->MainTable->Locate(Q("SEQUENCIAL_PEDIDO"), Variant(seq))); }
    // Marks the order through the list's own data set, as the user's check box would. It also
    // moves the focus to that order, so a test that needs another one focused must call Foca
    // afterwards.
    void Marca(int seq) {
        Foca(seq);
        form->validarGravacaoPedido = false;
        form->MainTable->Edit();
        form->MainTable->FieldByName(Q("SELECIONA"))->SetAsInteger(1);
        form->MainTable->Post();
    }
    // Gives the first column of the first row as text, or an empty string when there is no row.
    // Expected values are therefore compared as text, such as "7701:1 7702:0".
    static QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }
    // Opens the dialog from the list and runs `script` on it.
    void Imprime(const std::function<void(Dialogo&)>& script) {
        // The expectation has to be registered before the click: the dialog is modal, so the click
        // returns only after it has closed, and `script` runs while it is open.
        ui.ExpectModal<Dialogo>([&](Dialogo& d) {
            script(d);
            // The script may already have closed the dialog; clicking a hidden one's button would
            // count as a failure.
            if (d.Visible()) {
                EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
            }
        });
        ASSERT_TRUE(ui.robot.Click(form->B_Print).Ok());
        // Fails when an expected window or message never came, and lists what is still waiting.
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
    }
    static QStringList Pedidos(Dialogo& d) {
        QStringList l;
        // Closing first forces the query to run again with the dialog's present choice instead of
        // returning rows it already holds. The keys come in the order the query gives them.
        d.Q_Pedidos->Close();
        d.Q_Pedidos->Open();
        for (d.Q_Pedidos->First(); !d.Q_Pedidos->Eof(); d.Q_Pedidos->Next())
            l << d.Q_Pedidos->FieldByName(Q("SEQUENCIAL_PEDIDO"))->AsString();
        return l;
    }
    // The texts of a matrix page's line.
    static QStringList LinhaMatriz(const TRDPagina& p, int linha) {
        // Each entry is "column:text", in the order the job recorded the items, with padding
        // trimmed away. A numeric column thus reads 60:2,00 and 60:16,00 alike, whatever the width
        // of the number.
        QStringList l;
        for (const TRDItem& i : p.Itens)
            if (i.Linha == linha) l << QStringLiteral("%1:%2").arg(i.Coluna).arg(i.Texto.trimmed());
        return l;
    }
    // Looks for the exact text, without trimming, and gives the first match. Page lines count from
    // 1, so 0 means the text is not on the page.
    static int LinhaDe(const TRDPagina& p, const QString& texto) {
        for (const TRDItem& i : p.Itens)
            if (i.Texto == texto) return i.Linha;
        return 0;
    }
    QString recupera;
    bool criouConfiguracao = false;
};

} // namespace

TEST_F(ImpressaoPedidos, WithoutMarksTheFocusedOrderPrintsWithMarksOnlyTheMarkedOnes) {
    for (int s : {7701, 7702, 7703}) Pedido(s);
    Localiza();
    Foca(7702);
    Imprime([&](Dialogo& d) { EXPECT_EQ(Pedidos(d), QStringList{Q("7702")}); });
    Marca(7701);
    Marca(7703);
    // Marca left the focus on 7703. Focusing the unmarked 7702 shows that marks win over the
    // focus: it must not appear among the printed orders.
    Foca(7702);
    Imprime([&](Dialogo& d) {
        EXPECT_EQ(Pedidos(d), (QStringList{Q("7701"), Q("7703")}));
        TQuery* e = form->Q_Empresa;
        // The caption is compared with the name as the list's company query gives it; for that
        // name only the ending is checked, so the query may put something before it.
        const QString nome = e->Locate(Q("CODIGO_EMPRESA"), Variant(77)) ? e->FieldByName(Q("RAZAO_SOCIAL"))->AsString() : QString();
        EXPECT_EQ(d.Label2->Caption(), nome);
        EXPECT_TRUE(nome.endsWith(Q("Empresa Impressão"))) << nome.toStdString();
    });
}

// The layouts are 0 "Venda", 1 "Venda (Matricial)" and 2 "Distribuição"; the formats are 0 for
// orders running on, 1 for one to a page and 2 for two to a page. The "unprinted only" box belongs
// to layout 2 alone.
TEST_F(ImpressaoPedidos, LayoutAndFormatRules) {
    Pedido(7701);
    Localiza();
    Imprime([&](Dialogo& d) {
        EXPECT_TRUE(d.RadioGroup1->Enabled());
        EXPECT_EQ(d.RadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(d.RadioGroup2->ItemIndex(), 0);
        EXPECT_FALSE(d.CheckBox2->Enabled());
        d.RadioGroup1->SetItemIndex(2);
        EXPECT_TRUE(d.CheckBox2->Enabled());
        d.RadioGroup1->SetItemIndex(1);
        EXPECT_FALSE(d.CheckBox2->Enabled());
        EXPECT_EQ(d.RadioGroup2->ItemIndex(), 2) << "the matrix prints two to a page";
        // The message appears inside SetItemIndex, so it must be expected before the call. The
        // refused format 0 then falls back to 2, not to 1.
        ui.ExpectMessage(mtInformation, Q("Opção não permitida para \"Venda (Matricial)\""));
        d.RadioGroup2->SetItemIndex(0);
        EXPECT_EQ(d.RadioGroup2->ItemIndex(), 2);
        d.RadioGroup2->SetItemIndex(1);
        EXPECT_EQ(d.RadioGroup2->ItemIndex(), 1);
    });
    Run(Q("UPDATE kaldo_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = 77"));
    // The model is changed in the database behind the open list, so the list is searched again
    // before the next dialog opens with both groups locked.
    Localiza();
    Imprime([&](Dialogo& d) {
        EXPECT_FALSE(d.RadioGroup1->Enabled());
        EXPECT_FALSE(d.RadioGroup2->Enabled());
        EXPECT_EQ(d.RadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(d.RadioGroup2->ItemIndex(), 1);
    });
}

// Model "B": the taxes and the freight share per item. Item 1: 10 × 3,00 = 30,00 with ICMS 12 and
// IPI 10; item 2: 5 × 2,00 = 10,00 without an ICMS group (no IPI, the divergence mark). The freight
// of 10,00 splits 7,50 and 2,50; item 1's IPI is 3,00 + 0,75.
TEST_F(ImpressaoPedidos, ModelBPrintsTaxesFreightShareAndTotals) {
    Run(Q("UPDATE kaldo_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = 77"));
    Pedido(7701);
    Item(7701, 7701, 7701, 10, "3");
    Item(7702, 7701, 7702, 5, "2");
    Localiza();
    Imprime([&](Dialogo& d) {
        d.RadioGroup1->SetEnabled(true);
        ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
            const TReportDocument& doc = d.RepModeloB->Prepare();
            ASSERT_EQ(doc.PageCount(), 1);
            const TDisplayPage& p = doc.Page(1);
            const QString textos = p.Texts().join(Q(" | "));
            // The item totals add goods, freight share and IPI: 30 + 7,50 + 3,75 = 41,25 and 10 +
            // 2,50 + 0 = 12,50. Together they give the order's 53,75, while 40,00 is the goods
            // alone.
            for (const char* t : {"ICMS (%)", "IPI (%)", "Valor IPI", "Total Item", "01", "02", "P1 Picanha Maturada",
                                  "12,00", "10,00", "3,75", "41,25", "12,50", "40,00", "53,75", "25,000", "31,000",
                                  "Usuário: ", "DIGITADOR", "12.345.678/0001-99", "98.765.432/0001-10",
                                  "* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)"})
                EXPECT_TRUE(p.HasText(Q(t))) << t << ": " << textos.toStdString();
            EXPECT_EQ(d.Q_ItemPedido->RecordCount(), 2);
            // Collects six fields per product in a fixed order, the order of the expected lists
            // below. Numbers go through AsFloat so that they read "7.5" whatever the display
            // format; the mark is text and is taken as it is.
            std::map<QString, QStringList> linhas;
            for (d.Q_ItemPedido->First(); !d.Q_ItemPedido->Eof(); d.Q_ItemPedido->Next())
                for (const char* c : {"ALIQ_ICMS", "ALIQ_IPI", "RATEIO_FRETE", "VALOR_IPI", "TOTAL_ITEM", "PROBLEMA_CADASTRAL"})
                    linhas[d.Q_ItemPedido->FieldByName(Q("CODIGO_PRODUTO"))->AsString()]
                        << (QString::fromLatin1(c) == Q("PROBLEMA_CADASTRAL")
                                ? d.Q_ItemPedido->FieldByName(QString::fromLatin1(c))->AsString()
                                : QString::number(d.Q_ItemPedido->FieldByName(QString::fromLatin1(c))->AsFloat()));
            EXPECT_EQ(linhas[Q("P1")], (QStringList{Q("12"), Q("10"), Q("7.5"), Q("3.75"), Q("41.25"), Q("")}));
            // The freight share still applies without an ICMS group: 10 × 10 / 40 = 2,5. Both
            // rates are 0 and the mark is set.
            EXPECT_EQ(linhas[Q("P2")], (QStringList{Q("0"), Q("0"), Q("2.5"), Q("0"), Q("12.5"), Q("*")}));
            EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
    });
}

// "Venda": a price of three decimals gives the whole order four; the divergence label belongs to the
// order with the item without ICMS group only.
TEST_F(ImpressaoPedidos, SalesReportPricesAndDivergencePerOrder) {
    Pedido(7701);
    Item(7701, 7701, 7701, 10, "2.125");
    Item(7702, 7701, 7701, 1, "1.5");
    Pedido(7702);
    Item(7703, 7702, 7702, 4, "1.5");
    // One shipped unit makes the list derive "Em Expedição" for order 7701, while 7702 with
    // nothing shipped stays "Aprovado". It has to be written before the search, which reads the
    // status.
    Run(Q("UPDATE kaldo_ven.item_pedido SET quantidade_expedido = 1 WHERE sequencial_item_pedido = 7702"));
    Localiza();
    Marca(7701);
    Marca(7702);
    Imprime([&](Dialogo& d) {
        d.RadioGroup2->SetItemIndex(1);
        ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
            const TReportDocument& doc = d.Report1->Prepare();
            ASSERT_EQ(doc.PageCount(), 2) << "one order to a page";
            const TDisplayPage& p1 = doc.Page(1);
            const TDisplayPage& p2 = doc.Page(2);
            const QString div = Q("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)");
            EXPECT_TRUE(p1.HasText(Q("2,1250"))) << p1.Texts().join(Q(" | ")).toStdString();
            // The price 1,5 takes four decimals here only because its neighbour costs 2,125; the
            // same price in order 7702 prints as 1,50.
            EXPECT_TRUE(p1.HasText(Q("1,5000")));
            EXPECT_FALSE(p1.HasText(div));
            EXPECT_TRUE(p2.HasText(Q("1,50"))) << p2.Texts().join(Q(" | ")).toStdString();
            EXPECT_TRUE(p2.HasText(Q("*")));
            EXPECT_TRUE(p2.HasText(Q("Aprovado"))) << "the status as the list derives it";
            EXPECT_TRUE(p2.HasText(div));
            for (const char* t : {"Pedidos de Venda", "Número Pedido:", "Ordem de Entrega:", "Tabela Preço:", "VERANTIS Software",
                                  "Picanha Maturada", "TOTAL", "21,25", "Cuiabá", "Em Expedição"})
                EXPECT_TRUE(p1.HasText(Q(t))) << t;
            EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
    });
}

// The page formats of the reports: three small orders run on one page (distribution), take one
// page each, or go two to a page.
TEST_F(ImpressaoPedidos, ReportPageFormatsPlaceOrdersOnePerPageOrTwo) {
    for (int s : {7701, 7702, 7703}) {
        Pedido(s);
        Item(s, s, 7701, 1, "3");
    }
    Localiza();
    for (int s : {7701, 7702, 7703}) Marca(s);
    Imprime([&](Dialogo& d) {
        // Layout 1 is left out because it goes to the matrix printer and not to a report. With
        // three orders, two to a page leaves the third alone: {1, 2}, {3}.
        const struct {
            int layout, formato;
            std::vector<QStringList> paginas;   // order numbers per page
        } casos[] = {
            {2, 0, {{Q("1"), Q("2"), Q("3")}}},
            {2, 1, {{Q("1")}, {Q("2")}, {Q("3")}}},
            {0, 1, {{Q("1")}, {Q("2")}, {Q("3")}}},
            {0, 2, {{Q("1"), Q("2")}, {Q("3")}}},
            {2, 2, {{Q("1"), Q("2")}, {Q("3")}}},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.layout).arg(c.formato).toStdString());
            // The layout is set before the format, since choosing a layout can move the format by
            // itself, as layout 1 does.
            d.RadioGroup1->SetItemIndex(c.layout);
            d.RadioGroup2->SetItemIndex(c.formato);
            TReport* r = c.layout == 0 ? d.Report1 : d.Report2;
            ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
                const TReportDocument& doc = r->Prepare();
                ASSERT_EQ(doc.PageCount(), static_cast<int>(c.paginas.size()));
                for (int i = 0; i < doc.PageCount(); ++i) {
                    QStringList numeros;
                    const QStringList t = doc.Page(i + 1).Texts();
                    // The number is the text that directly follows its label in the page's text
                    // list. Stopping one short of the end keeps t[k + 1] in range when a label
                    // comes last.
                    for (int k = 0; k + 1 < t.size(); ++k)
                        if (t[k] == Q("Número Pedido:")) numeros << t[k + 1];
                    EXPECT_EQ(numeros, c.paginas[static_cast<size_t>(i)]) << "page " << i + 1;
                }
                EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
        }
    });
}

// The dot-matrix page: two orders at lines 1 and 35 of 66; an order whose items run past its slot
// continues on a new page at a + 11, the mark at a + 26 of its own slot.
TEST_F(ImpressaoPedidos, MatrixPlacesTwoOrdersToAPageAndContinuesLongOnes) {
    Pedido(7701);
    Item(7701, 7701, 7701, 2, "2.125");
    Pedido(7702);
    // Quantities run from 1 to 20, so the quantity printed on a line tells which item it is.
    // Twenty items are more than the 16 that fit in a slot.
    for (int i = 0; i < 20; ++i) Item(7710 + i, 7702, 7702, i + 1, "1.5");
    Pedido(7703);
    Item(7705, 7703, 7702, 3, "4");
    Localiza();
    Marca(7701);
    Marca(7702);
    Marca(7703);
    Imprime([&](Dialogo& d) {
        d.RadioGroup1->SetItemIndex(1);
        ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
            const TRDTrabalho& j = d.RDprint1->Trabalho();
            // Orders 1 and 2 share the first page, the second page holds the rest of order 2, and
            // order 3 opens a page of its own.
            ASSERT_EQ(j.Paginas.size(), 3u);
            const TRDPagina& p1 = j.Paginas[0];
            EXPECT_EQ(p1.Linhas, 66);
            EXPECT_EQ(LinhaDe(p1, Q("PEDIDO 1")), 2);
            EXPECT_EQ(LinhaDe(p1, Q("PEDIDO 2")), 36);
            EXPECT_EQ(LinhaMatriz(p1, 11), (QStringList{Q("2:P1"), Q("10:Picanha Maturada"), Q("52:CX"), Q("60:2,00"),
                                                        Q("75:2,1250")}));
            EXPECT_EQ(LinhaMatriz(p1, 29), QStringList{Q("3:FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA")});
            EXPECT_EQ(LinhaDe(p1, Q("**Continua**")), 61) << "inside the second order's own slot";
            EXPECT_EQ(LinhaMatriz(p1, 60), (QStringList{Q("2:P2"), Q("10:Costela Ripa"), Q("52:CX"), Q("60:16,00"),
                                                        Q("77:1,50")}));
            const TRDPagina& p2 = j.Paginas[1];
            // Entry 3 of the line is the quantity. `value` gives an empty string when the line has
            // fewer texts, so a wrong layout fails the comparison instead of stopping the run. The
            // 20th item is three lines further down, at 49.
            EXPECT_EQ(LinhaMatriz(p2, 46).value(3), Q("60:17,00")) << "the 17th item goes on at a + 11";
            EXPECT_EQ(LinhaMatriz(p2, 49).value(3), Q("60:20,00"));
            // The closing notes keep their place in the slot on the continued page: a + 28 gives
            // 29 in the first slot and 63 in the second.
            EXPECT_EQ(LinhaMatriz(p2, 63), QStringList{Q("3:FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA")});
            EXPECT_EQ(LinhaMatriz(p2, 64), QStringList{Q("3:NAO ACEITAREMOS RECLAMACOES POSTERIORES")});
            EXPECT_EQ(LinhaDe(j.Paginas[2], Q("PEDIDO 3")), 2);
            EXPECT_TRUE(j.Anomalias.empty());
            EXPECT_TRUE(ui.robot.Click(p.B_Fechar).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
    });
    // All three orders were previewed, and a preview must not set the printed mark on any of them.
    EXPECT_EQ(Valor(Q("SELECT sum(impresso) FROM kaldo_ven.pedido WHERE codigo_empresa = 77")), Q("0"));
}

// "&Imprime" in the matrix layout sends the job to the printer port and marks the orders.
TEST_F(ImpressaoPedidos, MatrixPrintSendsTheJobAndMarksTheOrders) {
    QTemporaryDir pasta;
    // The printer assignment is written to a temporary settings file, so the user's own settings
    // stay as they are.
    SetSettingsFileName(pasta.filePath(Q("kaldo.ini")));
    WriteSetting(kRDprintDestinos, Q("LPT1"), Q("fila:epson_raw"));
    std::vector<QByteArray> enviados;
    // The sink takes the bytes in place of the printer. It holds a reference to `enviados`, so it
    // must be removed before the vector goes out of scope.
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    Pedido(7701);
    Item(7701, 7701, 7701, 2, "3");
    Pedido(7702);
    Localiza();
    Foca(7701);
    Imprime([&](Dialogo& d) {
        d.RadioGroup1->SetItemIndex(1);
        ui.ExpectPrinterSetup(true);
        EXPECT_TRUE(ui.robot.Click(d.B_Imprime).Ok());
    });
    // Both overrides are undone before the ASSERT below, which leaves the test at once when it
    // fails and would carry them into the next one.
    SetPrinterByteSink({});
    SetSettingsFileName({});
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_TRUE(enviados[0].contains("PEDIDO 1"));
    EXPECT_TRUE(enviados[0].contains("DESCRICAO")) << "accents transliterated";
    // Only 7701 was focused and nothing was marked, so the print marks that order alone and 7702
    // keeps 0.
    EXPECT_EQ(Valor(Q("SELECT string_agg(sequencial_pedido || ':' || impresso, ' ' ORDER BY sequencial_pedido) "
                      "FROM kaldo_ven.pedido WHERE codigo_empresa = 77")),
              Q("7701:1 7702:0"));
}

// "Distribuição" with "Somente Pedidos não Impressos" leaves printed orders out; a preview marks
// nothing, "&Imprime" marks the orders it printed.
TEST_F(ImpressaoPedidos, DistributionOfUnprintedOnlyAndThePrintedMark) {
    PdfPrinters impressoras;
    Pedido(7701, "impresso = 1");
    Item(7701, 7701, 7701, 2, "3");
    Pedido(7702);
    Item(7702, 7702, 7702, 4, "2");
    Pedido(7703);
    Localiza();
    Marca(7701);
    Marca(7702);
    Imprime([&](Dialogo& d) {
        d.RadioGroup1->SetItemIndex(2);
        // The box is enabled only under "Distribuição", so the layout has to be chosen first.
        d.CheckBox2->SetChecked(true);
        ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
            const TReportDocument& doc = d.Report2->Prepare();
            ASSERT_EQ(doc.PageCount(), 1);
            const TDisplayPage& p = doc.Page(1);
            EXPECT_TRUE(p.HasText(Q("Costela Ripa")));
            EXPECT_FALSE(p.HasText(Q("Picanha Maturada"))) << "already printed";
            for (const char* t : {"Qtde. Solicitada", "Data Embarque:", "Observações:", "4,000"})
                EXPECT_TRUE(p.HasText(Q(t))) << t << ": " << p.Texts().join(Q(" | ")).toStdString();
            EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
        EXPECT_EQ(Valor(Q("SELECT string_agg(sequencial_pedido || ':' || impresso, ' ' ORDER BY sequencial_pedido) FROM kaldo_ven.pedido "
                          "WHERE codigo_empresa = 77")),
                  Q("7701:1 7702:0 7703:0"));
        // False stands for a cancelled printer dialog, true for an accepted one. The cancelled
        // case comes first, while the job count is still 0.
        ui.ExpectPrinterSetup(false);
        EXPECT_TRUE(ui.robot.Click(d.B_Imprime).Ok());
        EXPECT_EQ(impressoras.jobs, 0) << "a cancelled printer dialog prints nothing";
        d.RadioGroup1->SetItemIndex(0);
        ui.ExpectPrinterSetup(true);
        EXPECT_TRUE(ui.robot.Click(d.B_Imprime).Ok());
        EXPECT_EQ(impressoras.jobs, 1);
    });
    // 7702 gets its mark from the accepted print and 7701 had one from the start. 7703 was never
    // selected in the list, so it stays at 0.
    EXPECT_EQ(Valor(Q("SELECT string_agg(sequencial_pedido || ':' || impresso, ' ' ORDER BY sequencial_pedido) FROM kaldo_ven.pedido "
                      "WHERE codigo_empresa = 77")),
              Q("7701:1 7702:1 7703:0"));
}

// Printing into a file: the printer dialog offers it for model "B" only; the
// file then holds the order's pages, nothing goes to a printer and the order
// is marked printed; the next print goes to the printer again.
TEST_F(ImpressaoPedidos, OnlyModelBOffersPrintingToAFile) {
    PdfPrinters impressoras;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(Q("pedido.pdf"));
    Pedido(7701);
    Item(7701, 7701, 7701, 10, "3");
    Localiza();
    Imprime([&](Dialogo& d) {
        ui.ExpectPrinterSetup(false);
        EXPECT_TRUE(ui.robot.Click(d.B_Imprime).Ok());
        // An empty text in the last transcript entry means that the printer dialog came up without
        // the file option; with model "B" the entry reads "with print to file".
        EXPECT_EQ(ui.Transcript().back().text, QString()) << "\"Venda\"";
    });
    Run(Q("UPDATE kaldo_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = 77"));
    Localiza();
    Imprime([&](Dialogo& d) {
        ui.ExpectPrintToFile(arquivo);
        EXPECT_TRUE(ui.robot.Click(d.B_Imprime).Ok());
        EXPECT_EQ(ui.Transcript().back().text, "with print to file");
        // The factory in `impressoras` was not asked for a printer, so the output went to the file
        // only.
        EXPECT_EQ(impressoras.jobs, 0);
        QProcess texto;
        // Needs the pdftotext program on the path; the final "-" sends the text to standard
        // output. The wait also fails when the program cannot be started.
        texto.start(Q("pdftotext"), {Q("-layout"), arquivo, Q("-")});
        ASSERT_TRUE(texto.waitForFinished(30000));
        const QString t = QString::fromUtf8(texto.readAllStandardOutput());
        for (const char* s : {"ICMS (%)", "P1 Picanha Maturada", "30,00"}) EXPECT_TRUE(t.contains(Q(s))) << s << ": " << t.toStdString();
        EXPECT_EQ(Valor(Q("SELECT impresso FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701")), Q("1"));
        // The same dialog prints once more with a plain accepted setup, which shows that the file
        // name does not stick to the next job.
        ui.ExpectPrinterSetup(true);
        EXPECT_TRUE(ui.robot.Click(d.B_Imprime).Ok());
        EXPECT_EQ(impressoras.jobs, 1) << "the file was for that print only";
    });
}

TEST_F(ImpressaoPedidos, Pictures) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    // Leaves before any order is inserted, so a normal test run writes no pictures.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only for tools/shot";
    const QString pasta = QString::fromLocal8Bit(dir);
    Pedido(7701, "observacao_pedido = 'Entregar pela manhã', observacao = 'Doca 2'");
    Item(7701, 7701, 7701, 10, "3");
    Item(7702, 7701, 7702, 5, "2.125");
    Pedido(7702);
    Item(7703, 7702, 7702, 4, "1.5");
    Localiza();
    Marca(7701);
    Marca(7702);
    Imprime([&](Dialogo& d) {
        EXPECT_TRUE(d.Widget()->grab().toImage().save(pasta + "/pedidos_impressao.png"));
        // The preview handlers export the reports while the preview is open and then close it, as
        // the modal window would otherwise keep the click from returning.
        ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
            d.Report1->ExportToPdf(pasta + "/pedido_venda.pdf");
            EXPECT_TRUE(d.Report1->PageImage(1).save(pasta + "/pedido_venda.png"));
            EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
        ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
            // A matrix job is only texts at lines and columns, so it is turned into a report
            // document before it can be drawn as a picture.
            const TReportDocument doc = RDprintDocumento(d.RDprint1->Trabalho(), d.RDprint1->Geometria(), Q("Pedidos"));
            EXPECT_TRUE(RenderReportPage(doc.Page(1), 110).save(pasta + "/pedido_matricial.png"));
            EXPECT_TRUE(ui.robot.Click(p.B_Fechar).Ok());
        });
        d.RadioGroup1->SetItemIndex(1);
        EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
    });
    Run(Q("UPDATE kaldo_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = 77"));
    Localiza();
    Foca(7701);
    Imprime([&](Dialogo& d) {
        ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
            d.RepModeloB->ExportToPdf(pasta + "/pedido_modelo_b.pdf");
            EXPECT_TRUE(d.RepModeloB->PageImage(1).save(pasta + "/pedido_modelo_b.png"));
            EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());
    });
}

// QRDestroi releases the report engine's own preview windows and nothing else.
TEST(QRDestroi, ReleasesOnlyTheEnginesPreviewWindows) {
    // This is a plain TEST without the screen fixture, so it has no orders and no list; the
    // scripted UI is set up by hand.
    vcl::test::ScriptedUi ui;
    // Counts the open forms as a pair, the engine's preview windows first and all others second,
    // told apart by their type at run time.
    auto conta = [] {
        int previews = 0, outras = 0;
        for (int i = 0; i < Screen->FormCount(); ++i)
            (dynamic_cast<TReportPreview*>(Screen->Forms(i)) ? previews : outras) += 1;
        return std::pair{previews, outras};
    };
    // The counts are compared with this starting point, since other forms may already exist in the
    // application.
    const auto antes = conta();
    // Neither window is freed here, because that is the job of QRDestroi; the pointers must not be
    // used after that call.
    auto* a = new TReportPreview(Application);
    auto* b = new TReportPreview(Application);
    a->Show();
    b->Show();
    // This is the application's own preview form, a different class from the engine's window. It
    // must survive the call, and so the smart pointer frees it at the end.
    std::unique_ptr<TF_Preview, TFormFree> outra(CreateForm<TF_Preview>(Application));
    EXPECT_EQ(conta(), (std::pair{antes.first + 2, antes.second + 1}));
    TF_DigitacaoPedidoParametroRelatorio::QRDestroi();
    // Lets any pending release of the windows take place before they are counted again.
    Application->ProcessMessages();
    EXPECT_EQ(conta(), (std::pair{antes.first, antes.second + 1}));
}
