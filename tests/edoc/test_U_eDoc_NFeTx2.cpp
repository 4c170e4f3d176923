// The NF-e tx2 text: four golden notes (each line checked in the table beside
// its file, each accepted by the fake server's structure check) and the rules
// of the header, reference, item and payment parts as tables of cases.
// KALDO_UPDATE_GOLDEN=1 rewrites the golden files.
#include "tests/edoc/NFeFixture.h"

#include "platform/sys/Settings.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <map>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// The folder comes in as a macro that must expand to a string literal, because it is joined to the
// "/" at compile time.
QString Golden(const QString& nome) { return QStringLiteral(KALDO_EDOC_GOLDEN_DIR "/") + nome; }

// The text is written and read with LF between lines and one LF at the end, unlike the CR LF text
// kept on the note, so a golden file saved with CR LF would not match.
void CompararGolden(const QStringList& tx2, const QString& nome) {
    const QString texto = tx2.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile f(Golden(nome));
    // Only the presence of the variable counts, so an empty value or 0 also rewrites. This branch
    // returns without comparing: a run in this mode says nothing about whether the text changed,
    // and the new files have to be read by hand.
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
        return;
    }
    // A failed assertion here leaves this helper only. The calling test goes on to its structure
    // check and is still reported as failed.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), texto.toStdString()) << nome.toStdString();
}

// Puts the two batch header lines in front of a note's lines and joins everything with CR LF, the
// form ValidarTx2 is given. The tests expect an empty string back from that check, and any other
// text is shown as the failure.
QString Lote(const QStringList& tx2) {
    return (QStringList{QStringLiteral("NumLote=7"), QStringLiteral("Formato=tx2")} + tx2).join(QStringLiteral("\r\n"));
}

// The helpers only insert rows. A test calls them first, then Configura, then Tx2 with the note's
// id. The ids they use are fixed, so a test that adds rows of its own must keep clear of 31001,
// 31002, 31020 and 30999.
class TextoNFe : public NFeTest {
protected:
    // The outgoing note of the first golden file.
    void NotaSaida() {
        // The header's valor_fcp must agree with the items: only item 1 carries it, 2 percent of a
        // base of 100, which gives 2.
        Nota(31001, 31001, "valor_fcp = 2, valor_base_st = NULL");
        Exec(EspecieNotaSaida(31001, "AV"));
        Item(31001, 31001, 1, 31001, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18, perc_fcp = 2, valor_fcp = 2, "
                                            "modalidade_bc = 3, pedido_cliente = 'PED-2026-000123456', item_pedido_cliente = 7");
        Item(31002, 31001, 2, 31002, "060", "valor_total = 50, quantidade = 5");
        // Two instalments of 75 on the same invoice number, 150 together, so the billing part has
        // more than one duplicate to list.
        Exec("INSERT INTO kaldo_nfe.nota_fiscal_duplicata (id_nota_fiscal, numero_fatura, vencimento, valor) VALUES "
             "(31001, '31001', TIMESTAMP '2027-01-16 00:00:00', 75), (31001, '31001', TIMESTAMP '2027-02-15 00:00:00', 75)");
        // Entity 31001 gets two addresses of type FA and one of type CO, and entity 31002 gets one
        // of type FA. The golden text therefore depends on how addresses are chosen by type and on
        // which entity each belongs to.
        Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail) VALUES (31001, 'fiscal@boacarne.com.br', 'FA', 1), "
             "(31001, 'compras@boacarne.com.br', 'FA', 2), (31001, 'diretoria@boacarne.com.br', 'CO', 3), "
             "(31002, 'cte@rapidos.com.br', 'FA', 4)");
    }
    // The import note of the third golden file, sold on as an indirect export.
    void NotaExportacao() {
        // Category 31002 is the one switched to indirect export further down. Carrier, plate and
        // load are cleared, so this note also covers a text without them.
        Nota(31020, 31020, "categoria = 31002, sequencial_transportadora = NULL, placa_veiculo = NULL, sequencial_romaneio = NULL");
        // sequencial_item_pedido = 31020 links the item to the order rows inserted below, which
        // supply its drawback number and its export data.
        Item(31020, 31020, 1, 31003, "100", "sequencial_item_pedido = 31020, perc_biodiesel = 14, uf_consumo = 'SP', "
                                            "base_ii = 100, valor_ii = 10, despesa_aduaneira = 1.5, valor_iof = 0");
        Exec("INSERT INTO kaldo_nfe.item_nota_di VALUES (31020, '2612345678', TIMESTAMP '2026-12-01 00:00:00', 'SANTOS', 'SP', "
             "TIMESTAMP '2026-12-03 00:00:00', 1, 25.4, 1, 'EXP-77')");
        // Two additions under the same declaration, one with 0 in the last column and one with
        // 3.2, so both a zero and a real amount pass through the text.
        Exec("INSERT INTO kaldo_nfe.item_nota_di_adicao VALUES (31020, 1, 1, 'FAB-1', 0), (31020, 2, 1, 'FAB-2', 3.2)");
        // An indirect-export sale: the order's export row of the item's material
        // names the NF-e the goods came in with.
        Exec("UPDATE kaldo_ven.categoria_pedido SET venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = 31002");
        // This note is here for its access key: the export row below points to it through
        // id_nota_fiscal_entrada.
        Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, chave_acesso) VALUES (30999, 1, 'A', '" +
             Chave(30999) + "')");
        // Ties the note to order 31020, the order that holds the item with the drawback number.
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido) VALUES (31020, 31020, 31020)");
        Exec(EspecieNotaSaida(31020, "AV"));
        Exec("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, numero_drawnback) "
             "VALUES (31020, 31020, 31003, '20260012345')");
        // Any export row the item already has is removed first, so the one inserted next is its
        // only one.
        Exec("DELETE FROM kaldo_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 31020");
        Exec("INSERT INTO kaldo_ven.item_pedido_exportacao (sequencial_item_pedido, codigo_material, numero_re, "
             "id_nota_fiscal_entrada, quantidade_exportada) VALUES (31020, 31003, '2612345678901234', 30999, 10)");
    }
};

} // namespace

TEST_F(TextoNFe, GoldenOutgoingNote) {
    NotaSaida();
    Configura();
    const QStringList t = Tx2(31001);
    CompararGolden(t, QStringLiteral("nfe_saida.tx2"));
    // The golden file shows that the text has not changed, and this shows that its structure is
    // accepted. When the golden files are being rewritten, it is the check that still judges the
    // text.
    EXPECT_EQ(FakeEdocServer::ValidarTx2(Lote(t)), QString());
    // The text is kept on the note, lines joined by CR LF.
    EXPECT_EQ(QString::fromStdString(Sql1("SELECT arquivo_tx2 FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31001")),
              t.join(QStringLiteral("\r\n")));
}

TEST_F(TextoNFe, GoldenReturnWithAuthorisedAndProducerReferences) {
    // The first referenced note is an authorised NF-e. The next one is a producer's note, model 4
    // with a series and date of its own, so the return has to write two different kinds of
    // reference.
    Nota(31010, 31010, "situacao = 'A'");
    Nota(31011, 31011, "origem = 'FE', emitente = 1, especie = 'NFP', id_modelo_documento = 4, id_entidade_dest = 31004, "
                       "serie = 'A1', tipo_documento = 0, data_emissao = TIMESTAMP '2026-11-05 00:00:00'");
    // Purpose 4 is the NF-e code for a return of goods. The two rows in nota_fiscal_devolucao
    // below say which notes are being returned.
    Nota(31012, 31012, "finalidade_emissao = 4, natureza_operacao = 'DEVOLUCAO DE VENDA', sequencial_transportadora = NULL, "
                       "placa_veiculo = NULL, sequencial_romaneio = NULL, tipo_devolucao = 'V'");
    Item(31012, 31012, 1, 31001, "000", "perc_icms = 12, base_icms = 100, valor_icms = 12");
    Exec("INSERT INTO kaldo_nfe.nota_fiscal_devolucao VALUES (31012, 31010), (31012, 31011)");
    Configura();
    const QStringList t = Tx2(31012);
    CompararGolden(t, QStringLiteral("nfe_devolucao.tx2"));
    EXPECT_EQ(FakeEdocServer::ValidarTx2(Lote(t)), QString());
}

TEST_F(TextoNFe, GoldenImportIndirectExportAndFuelOrigins) {
    NotaExportacao();
    Configura();
    const QStringList t = Tx2(31020);
    CompararGolden(t, QStringLiteral("nfe_exportacao.tx2"));
    EXPECT_EQ(FakeEdocServer::ValidarTx2(Lote(t)), QString());
}

TEST_F(TextoNFe, GoldenForeignRecipientInHomologation) {
    // 2 is the NF-e code for the homologation environment. It is set before Configura, and the
    // caption on the form is set to match afterwards, so the stored parameter and the screen agree
    // when the text is built.
    Exec("UPDATE kaldo_nfe.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 1");
    Nota(31030, 31030, "id_entidade_dest = 31003, sequencial_transportadora = NULL, placa_veiculo = NULL, sequencial_romaneio = NULL");
    // CFOPs starting with 7 are for sales abroad, in keeping with the foreign recipient. 041 is
    // origin 0 with CST 41, not taxed, so no ICMS base or rate is given.
    Item(31030, 31030, 1, 31001, "041", "cfop = '7101'");
    Exec("INSERT INTO kaldo_nfe.nota_fiscal_exportacao VALUES (31030, 'SP', 'Porto de Santos', 'Santos')");
    Configura();
    Form()->lblAmbiente->SetCaption(QStringLiteral("Homologação"));
    const QStringList t = Tx2(31030);
    CompararGolden(t, QStringLiteral("nfe_estrangeiro.tx2"));
    EXPECT_EQ(FakeEdocServer::ValidarTx2(Lote(t)), QString());
}

// A measurement more than a test: speed and round trips are printed and have no limit. The one
// thing checked is that all 500 items reach the text.
TEST_F(TextoNFe, FiveHundredItemNoteThroughput) {
    NotaSaida();
    // 498 rows on top of the two from NotaSaida make 500. Item numbers run from 3 to 500 and ids
    // from 40001 to 40498, so neither collides with the first two. Each row is consistent in
    // itself: 18 percent of 10 is 1.8.
    Exec("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto, descricao, "
         "ncm, cfop, unidade_medida, quantidade, valor_unitario, valor_total, cst_icms, base_icms, perc_icms, valor_icms, cst_ipi, "
         "cst_pis, cst_cofins) SELECT 40000 + g, 31001, g + 2, 31001, '31001', 'PICANHA ' || g, '02013000', '5102', 'KG', 1, 10, 10, "
         "'000', 10, 18, 1.8, '53', '01', '01' FROM generate_series(1, 498) g");
    Configura();
    Tx2(31001);   // warm
    // Read after the warm-up call, so work done only on a first call is left out of both figures.
    const long long db0 = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    const int n = 3;
    int itens = 0;
    for (int i = 0; i < n; ++i) itens = static_cast<int>(Tx2(31001).count(QStringLiteral("INCLUIRITEM")));
    const double s = t.elapsed() / 1000.0;
    EXPECT_EQ(itens, 500);
    // The round trips are divided as whole numbers, so a remainder over the three runs is dropped.
    std::printf("500-item note: %.2f tx2 texts per second, %lld database round trips per note\n", n / s,
                (DatabaseRoundTrips() - db0) / n);
}

// The item parts are read for all items of the note at once: each item still
// gets its own rows in their order (ids out of item order on purpose), and a
// note's round trips do not grow with its items.
TEST_F(TextoNFe, ItemPartsStayWithTheirItemAndRoundTripsDoNotGrowWithItems) {
    Nota(31030, 31030);
    // Items 1, 2 and 3 have ids 31039, 31031 and 31035. Ordered by id they would come out as 2, 3,
    // 1, so parts handed out in id order would land on the wrong item.
    Item(31039, 31030, 1, 31003, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
    Item(31031, 31030, 2, 31001, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
    Item(31035, 31030, 3, 31003, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
    // Only items 1 and 2 have a declaration. Item 3 has none, and must not pick up a neighbour's.
    Exec("INSERT INTO kaldo_nfe.item_nota_di VALUES "
         "(31039, 'DI-PRIMEIRO', TIMESTAMP '2026-12-01 00:00:00', 'SANTOS', 'SP', TIMESTAMP '2026-12-03 00:00:00', 1, 1, 1, 'X1'), "
         "(31031, 'DI-SEGUNDO', TIMESTAMP '2026-12-02 00:00:00', 'ITAJAI', 'SC', TIMESTAMP '2026-12-04 00:00:00', 1, 2, 1, 'X2')");
    // The additions of item 1 are inserted with number 2 before number 1, so the expected order,
    // FAB-1A then FAB-1B, cannot come from insertion order.
    Exec("INSERT INTO kaldo_nfe.item_nota_di_adicao VALUES (31039, 2, 1, 'FAB-1B', 0), (31039, 1, 1, 'FAB-1A', 0), "
         "(31031, 1, 1, 'FAB-2A', 0)");
    Configura();
    // Starts a new list at each INCLUIRITEM and keeps just the three tags under test. Header lines
    // before the first item are dropped. An item with none of the tags still leaves an empty list,
    // so a part that moved to another item shows up in the comparison.
    auto partes = [](const QStringList& t) {
        std::vector<QStringList> itens;
        for (const QString& l : t) {
            if (l == QLatin1String("INCLUIRITEM")) itens.emplace_back();
            else if (!itens.empty() && (l.startsWith(QLatin1String("nDI_I19=")) || l.startsWith(QLatin1String("cFabricante_I28=")) ||
                                        l.startsWith(QLatin1String("cUFOrig_LA20="))))
                itens.back() << l;
        }
        return itens;
    };
    // This counts the first text built after Configura. Since the later count must be equal, a
    // query run only on the first call would also break the test.
    const long long db0 = DatabaseRoundTrips();
    const QStringList t = Tx2(31030);
    const long long idasTres = DatabaseRoundTrips() - db0;
    // Items 1 and 3 are material 31003, which brings the two fuel origin lines. Item 2 is material
    // 31001 and has none, so each item expects a different mix.
    const std::vector<QStringList> esperado = {
        {"nDI_I19=DI-PRIMEIRO", "cFabricante_I28=FAB-1A", "cFabricante_I28=FAB-1B", "cUFOrig_LA20=35", "cUFOrig_LA20=29"},
        {"nDI_I19=DI-SEGUNDO", "cFabricante_I28=FAB-2A"},
        {"cUFOrig_LA20=35", "cUFOrig_LA20=29"}};
    EXPECT_EQ(partes(t), esperado);
    EXPECT_EQ(FakeEdocServer::ValidarTx2(Lote(t)), QString());

    // Copies item 3 forty times by turning its row into JSON, replacing the id and the item
    // number, and turning it back into a row, so no other column has to be named. Numbers 4 to 43
    // follow the first three, 43 items in all. The copies keep material 31003, so reading fuel
    // origins item by item would add round trips for each of them.
    Exec("INSERT INTO kaldo_nfe.item_nota SELECT (jsonb_populate_record(NULL::kaldo_nfe.item_nota, to_jsonb(i) || "
         "jsonb_build_object('id_item_nota', 32000 + g, 'numero_item', 3 + g))).* FROM kaldo_nfe.item_nota i "
         "CROSS JOIN generate_series(1, 40) g WHERE i.id_item_nota = 31035");
    const long long db1 = DatabaseRoundTrips();
    EXPECT_EQ(Tx2(31030).count(QStringLiteral("INCLUIRITEM")), 43);
    EXPECT_EQ(DatabaseRoundTrips() - db1, idasTres);
}

namespace {

// Line breaks a stored value may hold, as SQL escapes.
const struct {
    // Names the case in the trace of a failure, where the character itself would be invisible.
    const char* nome;
    // The backslash is doubled for C++, so SQL receives the escape and not the character. It is
    // turned into the break only inside an E'...' string.
    const char* sql;
} kQuebras[] = {{"CR", "\\r"}, {"LF", "\\n"}, {"CR LF", "\\r\\n"}, {"U+2028", "\\u2028"}};

// No line of the text holds a break of any kind, so each stays one line on the wire.
void SemQuebraNasLinhas(const QStringList& t) {
    // CR and LF are control characters already, and U+2028 falls under the line separators. The
    // control category is wider than line breaks: a tab in any line fails here too.
    for (const QString& l : t)
        for (QChar c : l)
            EXPECT_FALSE(c == u'\r' || c == u'\n' || c.category() == QChar::Separator_Line ||
                         c.category() == QChar::Separator_Paragraph || c.category() == QChar::Other_Control)
                << l.toStdString();
}

} // namespace

TEST_F(TextoNFe, AStoredMailAddressWithALineBreakOpensNoLineOfItsOwn) {
    NotaSaida();
    Configura();
    // Configura runs once, before the loop. The rows change on each pass, and Tx2 is expected to
    // read them afresh.
    for (const auto& q : kQuebras) {
        SCOPED_TRACE(q.nome);
        // The delete clears the addresses from NotaSaida and from the previous pass. What follows
        // each break is a complete tx2 line, EmailCCo= in one address and INCLUIRITEM in the
        // other, so a break that survived would add a copy address or open an item.
        Exec(std::string("DELETE FROM kaldo_ven.entidade_email; INSERT INTO kaldo_ven.entidade_email (id_entidade, email, "
                         "tipo_mail, id_cliente_mail) VALUES (31001, E'fiscal@boacarne.com.br") + q.sql +
             "EmailCCo=intruso@fora.com', 'FA', 1), (31002, E'cte@rapidos.com.br" + q.sql +
             "INCLUIRITEM', 'FA', 2)");
        const QStringList t = Tx2(31001);
        SemQuebraNasLinhas(t);
        // The break becomes one space, and CR LF also gives one space, not two. The carrier's
        // address is the only line that may begin with EmailCCo=; the tag stored in the
        // recipient's address stays inside the EmailDestinatario value.
        EXPECT_EQ(t.filter(QRegularExpression(QStringLiteral("^EmailCCo="))),
                  QStringList{QStringLiteral("EmailCCo=cte@rapidos.com.br INCLUIRITEM")});
        EXPECT_EQ(t.count(QStringLiteral("INCLUIRITEM")), 2);   // the note's two items only
        EXPECT_EQ(Valor(t, QStringLiteral("EmailDestinatario")), QStringLiteral("fiscal@boacarne.com.br EmailCCo=intruso@fora.com"));
        EXPECT_EQ(FakeEdocServer::ValidarTx2(Lote(t)), QString());
    }
}

TEST_F(TextoNFe, AStoredDrawbackNumberWithALineBreakOpensNoLineOfItsOwn) {
    NotaExportacao();
    Configura();
    for (const auto& q : kQuebras) {
        SCOPED_TRACE(q.nome);
        // The column holds 20 characters: room for a line that would open an item.
        Exec(std::string("UPDATE kaldo_ven.item_pedido SET numero_drawnback = E'2026") + q.sql +
             "INCLUIRITEM' WHERE sequencial_item_pedido = 31020");
        const QStringList t = Tx2(31020);
        SemQuebraNasLinhas(t);
        EXPECT_EQ(Valor(t, QStringLiteral("nDraw_I51")), QStringLiteral("2026 INCLUIRITEM"));
        EXPECT_EQ(t.count(QStringLiteral("INCLUIRITEM")), 1);   // the note's one item only
        EXPECT_EQ(FakeEdocServer::ValidarTx2(Lote(t)), QString());
    }
}

// A send batch reads its notes' tag queries once for all of them: each note's
// text must be the one the note gives alone, whatever the others hold.
TEST_F(TextoNFe, ABatchOfMixedNotesSendsEachNotesOwnText) {
    NotaSaida();                                                           // invoice, duplicates, e-mails
    Nota(31010, 31010, "situacao = 'A'");
    Nota(31011, 31011, "origem = 'FE', emitente = 1, especie = 'NFP', id_modelo_documento = 4, id_entidade_dest = 31004, "
                       "serie = 'A1', tipo_documento = 0, data_emissao = TIMESTAMP '2026-11-05 00:00:00'");
    Nota(31012, 31012, "finalidade_emissao = 4, natureza_operacao = 'DEVOLUCAO DE VENDA', tipo_devolucao = 'V'");
    Item(31012, 31012, 1, 31001, "000", "perc_icms = 12, base_icms = 100, valor_icms = 12");
    Exec("INSERT INTO kaldo_nfe.nota_fiscal_devolucao VALUES (31012, 31010), (31012, 31011)");   // references
    NotaExportacao();                                                      // DI, additions, fuel, indirect export
    // NotaExportacao leaves the note without a load. Giving it load 31001 lets it go out in the
    // same batch as the others.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET sequencial_romaneio = 31001 WHERE id_nota_fiscal = 31020");
    Nota(31030, 31030, "id_entidade_dest = 31003, categoria = 31003");    // foreign, intermediary
    Item(31030, 31030, 1, 31001, "041", "cfop = '7101'");
    Item(31031, 31030, 2, 31003, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
    Exec("INSERT INTO kaldo_nfe.nota_fiscal_exportacao VALUES (31030, 'SP', 'Porto de Santos', 'Santos')");
    Exec("INSERT INTO kaldo_nfe.nota_fiscal_obs (id_nota_fiscal, ordem, campo, texto) VALUES (31030, 1, 'PEDIDO', 'P-77'), "
         "(31030, 2, 'LOTE', 'L-9')");
    Exec("INSERT INTO kaldo_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal, id_entidade) VALUES (31030, 31002), (31030, 31004)");
    Nota(31040, 31040);                                                    // no item, nothing else
    // 31010 and 31011 are not sent. They exist only as the notes that 31012 refers to.
    const std::vector<int> lote{31001, 31012, 31020, 31030, 31040};
    for (int id : lote) {
        // Replaces whatever outgoing row a helper made, so each note has exactly one, all on load
        // 31001. The order number equals the note id, which keeps 31020 tied to the order behind
        // its export data.
        Exec("DELETE FROM kaldo_mat.nota_saida WHERE id_nota_fiscal = " + std::to_string(id));
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa, "
             "sequencial_pedido, tipo_cobranca) VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", 31001, 1, " +
             std::to_string(id) + ", 'CA')");
    }
    Lista(14, 31001);
    TF_eDoc* f = Form();
    // Leaves the load tab as the only visible one and then makes it active, so the send works from
    // the load's list.
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
    f->PageControl1->SetActivePage(f->TabSheetRomaneio);
    f->Q_Romaneio->Open();
    f->configurarParametrosEDoc(Variant());
    ASSERT_FALSE(f->ServerURL.isEmpty());
    f->carregarModosEmissaoNFe();
    f->lblAmbiente->SetCaption(QStringLiteral("Produção"));

    // The text of each note built alone is the reference for the batch, so it has to be taken
    // before the send.
    std::map<int, QString> sozinha;
    for (int id : lote) sozinha[id] = Tx2(id).join(QStringLiteral("\r\n"));
    // These make sure the notes really differ in the parts they hold. Without them, a set-up that
    // stopped producing a part would let the comparison pass while testing less.
    ASSERT_TRUE(sozinha[31001].contains("INCLUIRCOBRANCA") && sozinha[31001].contains("EmailCCo="));
    ASSERT_TRUE(sozinha[31012].contains("INCLUIRPARTE=Nref"));
    ASSERT_TRUE(sozinha[31020].contains("INCLUIRPARTE=ADI") && sozinha[31020].contains("INCLUIRPARTE=LA18") &&
                sozinha[31020].contains("INCLUIRPARTE=ExportInd"));
    ASSERT_TRUE(sozinha[31030].contains("xCampo_Z05=PEDIDO") && sozinha[31030].contains("INCLUIRPARTE=AUTXML") &&
                sozinha[31030].contains("UFSaidaPais_ZA02=SP"));
    // Building the texts above also stored them on the notes. Clearing the column means the check
    // after the send can match only what the send itself wrote.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET arquivo_tx2 = NULL");

    f->btnEnviaClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    const QStringList enviados = fake.Empresa(Empresa().cnpj).tx2Recebidos;
    // All five notes must travel in a single request.
    ASSERT_EQ(enviados.size(), 1);
    // Counts INCLUIR only where it is a whole line, so INCLUIRITEM and INCLUIRPARTE are not taken
    // for the start of a note.
    EXPECT_EQ(enviados[0].count("\r\nINCLUIR\r\n"), static_cast<int>(lote.size()));
    for (int id : lote) {
        EXPECT_EQ(QString::fromStdString(Sql1("SELECT arquivo_tx2 FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = " +
                                              std::to_string(id))).toStdString(),
                  sozinha[id].toStdString())
            << id;
        // The note's lines must appear as one unbroken run that starts and ends on line
        // boundaries. The CR LF added to the request lets the last note match as well, since no
        // break need follow it.
        EXPECT_TRUE((enviados[0] + "\r\n").contains("\r\n" + sozinha[id] + "\r\n")) << id;
    }
}
