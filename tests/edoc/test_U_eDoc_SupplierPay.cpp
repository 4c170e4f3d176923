// The Supplier Pay steps: which selected notes each step takes, what a
// refusal of the service (scripted in the package's stand-in) does to the
// note, the log and the caller, and the send stopped by a refused
// pre-authorisation.
#include "tests/edoc/EdocFixture.h"

#include "platform/ui/ComCtrls.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::EdocTest;
using kaldo::test::Exec;
using kaldo::test::Sql1;

namespace {

class SupplierPay : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // Calls and refusals left by an earlier test would change both the outcome and the counts
        // of this one.
        Exec("DELETE FROM kaldo_ven_pkg_supplier_pay.chamada; DELETE FROM kaldo_ven_pkg_supplier_pay.falha");
        // Customers are deleted before the analysis types they refer to, and inserted after them.
        Exec("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente IN (6801, 6802, 6803)");
        Exec("DELETE FROM kaldo_fin.tipo_analise_credito WHERE id_tipo_analise_credito IN (6801, 6802)");
        Exec("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 200001 AND 200099");
        Exec("INSERT INTO kaldo_fin.tipo_analise_credito (id_tipo_analise_credito, supplier_envio_nfe_fsda) VALUES "
             "(6801, 0), (6802, 1)");
        // 6801 and 6802 analysed by Supplier Pay (FS-DA notes sent only when
        // authorised, or also in processing); 6803 by the company itself.
        Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, forma_analise_credito, id_tipo_analise_credito) "
             "VALUES (6801, 'Cliente SP', 2, 6801), (6802, 'Cliente SP FS-DA', 2, 6802), (6803, 'Cliente Próprio', 1, 6801)");
    }
    // Note `id` of customer `cliente` in situation `situacao` and emission form `forma`.
    void Nota(int id, int cliente, const std::string& situacao, int forma = 1) {
        // The note is made first and then given its emission form and customer, each by a separate
        // update on the same NF-e id.
        Notas(1001, 1, id, 1, situacao);
        Exec("UPDATE kaldo_nfe.nota_fiscal SET forma_emissao = " + std::to_string(forma) + " WHERE id_nota_fiscal = " +
             std::to_string(id));
        Exec("UPDATE kaldo_mat.nota_saida SET codigo_cliente = " + std::to_string(cliente) + " WHERE id_nota_fiscal = " +
             std::to_string(id));
        // The order's key is the note's id plus 200000: note 7 gets order 200007 and transaction
        // TX-7. SetUp deletes only up to 200099, so ids have to stay below 100.
        Exec("INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, supplier_codigo_transacao) VALUES (" +
             std::to_string(id + 200000) + ", 1, 'TX-" + std::to_string(id) + "')");
        // Puts the note in key list 1, the selection the steps read.
        Lista(1, id);
    }
    // The refusal applies to one routine and one note. The same routine still accepts the other
    // notes, and the same note still passes the other routines.
    void Falha(const std::string& rotina, int id, const std::string& mensagem) {
        Exec("INSERT INTO kaldo_ven_pkg_supplier_pay.falha (rotina, id_nota_fiscal, mensagem) VALUES ('" + rotina + "', " +
             std::to_string(id) + ", '" + mensagem + "')");
    }
    std::string Chamadas(const std::string& rotina) {
        // Gives the ids in the order of the calls, such as "1,3". string_agg over no rows is NULL,
        // which COALESCE turns into an empty text, so a test can compare it directly.
        return Sql1("SELECT COALESCE(string_agg(id_nota_fiscal::text, ',' ORDER BY id_chamada), '') FROM "
                    "kaldo_ven_pkg_supplier_pay.chamada WHERE rotina = '" + rotina + "'");
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    // Gives the colour of the first line equal to the text, or clNone when there is none, so a
    // missing line cannot pass for a coloured one.
    TColor Cor(const QString& linha) {
        const int i = Log().indexOf(linha);
        return i < 0 ? clNone : Form()->RichProgresso->LineAttributes(i).Color();
    }
    // Reads the customers' query with or without the filter on authorised notes. It is closed
    // first so that the new parameter takes effect, and it stays open afterwards for the test to
    // go on reading.
    QList<int> Clientes(int filtrarAutorizada) {
        TQuery* q = Form()->Q_SupplierPayClientes;
        q->Close();
        q->ParamByName(QStringLiteral("filtrarAutorizada")).SetAsInteger(filtrarAutorizada);
        q->Open();
        QList<int> r;
        for (q->First(); !q->Eof(); q->Next()) r << static_cast<int>(q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
        return r;
    }
};

// Without the filter every note of a Supplier Pay customer is taken, ids 1 to 11. With it only 1,
// 4, 7, 8 and 10 remain: the authorised ones and note 8, which is in processing with form 5 under
// a type that allows it. Note 5 differs from note 8 only in that type and stays out.
TEST_F(SupplierPay, TheStepsTakeTheNotesBySituationEmissionFormAndTheAnalysisTypesFSDAChoice) {
    struct Caso {
        int cliente;
        const char* situacao;
        int forma;
        bool todas, autorizadas;
    } const casos[] = {
        {6801, "A", 1, true, true},  {6801, "P", 1, true, false}, {6801, "D", 1, true, false},
        {6801, "A", 5, true, true},  {6801, "P", 5, true, false}, {6801, "D", 5, true, false},
        {6802, "A", 5, true, true},  {6802, "P", 5, true, true},  {6802, "D", 5, true, false},
        {6802, "A", 1, true, true},  {6802, "P", 1, true, false}, {6803, "A", 1, false, false},
    };
    QList<int> todas, autorizadas;
    int id = 1;
    // The expected lists grow in id order and are compared as lists, so the query must return the
    // notes in that order too.
    for (const Caso& c : casos) {
        Nota(id, c.cliente, c.situacao, c.forma);
        if (c.todas) todas << id;
        if (c.autorizadas) autorizadas << id;
        ++id;
    }
    EXPECT_EQ(Clientes(0), todas);
    EXPECT_EQ(Clientes(1), autorizadas);
    Form()->Q_SupplierPayClientes->First();
    EXPECT_EQ(Form()->Q_SupplierPayClientes->FieldByName(QStringLiteral("documento"))->AsString(), "NFE 1");
}

TEST_F(SupplierPay, AFailedInvoicingLogsRedPutsItsNoteInProcessingAndTheNextIsInvoiced) {
    Nota(1, 6801, "A");
    Nota(2, 6801, "A");
    // One refusal for each step, on different notes: note 1 fails at the invoicing and note 2,
    // once invoiced, at the boletos.
    Falha("ENVIARFATURAMENTO", 1, "Faturamento recusado pelo Supplier Pay");
    Falha("SOLICITARBOLETOS", 2, "Boletos indisponíveis");
    Form()->enviarFaturamentoSupplierPay();
    Form()->solicitarBoletosSupplierPay();
    EXPECT_EQ(Chamadas("ENVIARFATURAMENTO"), "2");
    // Note 1 was never asked for and note 2 was refused, so no call went through.
    EXPECT_EQ(Chamadas("SOLICITARBOLETOS"), "");
    EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 1"), "P");
    // A refusal of the boletos leaves the note authorised; only a refused invoicing sends it back
    // to processing.
    EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 2"), "A");
    const QStringList log = Log();
    // Six lines are expected: a heading and a result for each of the two invoicings, then the same
    // for the one boleto request. The size is checked before the fixed indexes are read.
    ASSERT_GE(log.size(), 6) << log.join('\n').toStdString();
    EXPECT_EQ(log[0], "Supplier Pay - Enviando Faturamento ...NFE 1");
    EXPECT_EQ(log[2], "Supplier Pay - Enviando Faturamento ...NFE 2");
    EXPECT_EQ(log[3], "Supplier Pay - Faturamento OK");
    EXPECT_TRUE(log.value(1).contains("Faturamento recusado pelo Supplier Pay")) << log.join('\n').toStdString();
    EXPECT_EQ(Form()->RichProgresso->LineAttributes(1).Color(), clRed);
    EXPECT_EQ(Cor("Supplier Pay - Faturamento OK"), clGreen);
    // Note 1 went back to processing: the boleto step no longer takes it.
    EXPECT_EQ(log.size(), 6);
    EXPECT_EQ(log[4], "Supplier Pay - Solicitando Boletos ...NFE 2");
    EXPECT_TRUE(log.value(5).contains("Boletos indisponíveis"));
    EXPECT_EQ(Form()->RichProgresso->LineAttributes(5).Color(), clRed);
}

// Customer 6803 is analysed by the company, so each of the four steps has to end silently, even
// the cancellation, which is given the note's id directly.
TEST_F(SupplierPay, NoNoteOfASupplierPayCustomerWritesNoLine) {
    Nota(1, 6803, "A");
    Form()->revalidarPreAutorizacoesSupplierPay();
    Form()->enviarFaturamentoSupplierPay();
    Form()->solicitarBoletosSupplierPay();
    Form()->cancelarFaturamentoSupplierPay(1);
    EXPECT_TRUE(Log().isEmpty()) << Log().join('\n').toStdString();
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_ven_pkg_supplier_pay.chamada"), "0");
}

// Unlike the invoicing, which logs a refusal and goes on to the next note, a refused cancellation
// also raises, so the caller learns of it.
TEST_F(SupplierPay, TheCancellationIsAskedOnceAndAFailureRollsBackSetsProcessingAndRaises) {
    Nota(1, 6801, "C");
    Nota(2, 6801, "C");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET data_cancelamento = LOCALTIMESTAMP(0)");
    Form()->cancelarFaturamentoSupplierPay(1);
    EXPECT_EQ(Log(), (QStringList{"Supplier Pay - Solicitando Cancelamento ...", "Supplier Pay - Cancelamento Ok"}));
    EXPECT_EQ(Cor("Supplier Pay - Cancelamento Ok"), clGreen);
    // The accepted cancellation leaves its date on the note. The second call below finds the note
    // already done and writes nothing.
    EXPECT_NE(kaldo::test::Sql1("SELECT COALESCE(supplier_pay_data_cancelada::text, '-') FROM kaldo_nfe.nota_fiscal "
                                "WHERE id_nota_fiscal = 1"),
              "-");
    // Cancelled at the service: not asked again.
    Form()->RichProgresso->Lines()->Clear();
    Form()->cancelarFaturamentoSupplierPay(1);
    EXPECT_TRUE(Log().isEmpty());
    // A repeated request would show here as "1,1".
    EXPECT_EQ(Chamadas("CANCELARFATURAMENTO"), "1");

    Falha("CANCELARFATURAMENTO", 2, "Cancelamento recusado");
    try {
        Form()->cancelarFaturamentoSupplierPay(2);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("Cancelamento recusado")) << e.Message().toStdString();
    }
    // The failed work must be rolled back and no transaction left open. The situation "P" read
    // next is stored all the same, so it does not go away with that rollback.
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 2"), "P");
    // No cancellation date remains on the refused note, which keeps it distinct from one cancelled
    // at the service.
    EXPECT_EQ(Sql1("SELECT COALESCE(supplier_pay_data_cancelada::text, '-') FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 2"),
              "-");
}

// The notes are validated one by one before the batch is put together, and the first refusal ends
// the whole send, including for note 1, which had already passed.
TEST_F(SupplierPay, ARefusedPreAuthorisationStopsTheSendBeforeAnyPost) {
    Configura();
    for (int id : {1, 2, 3}) {
        Exec("UPDATE kaldo_mat.nota_saida SET codigo_cliente = 6801 WHERE id_nota_fiscal = " + std::to_string(id));
    }
    Falha("REVALIDARPREAUTORIZACAO", 2, "Pré-autorização vencida");
    Form()->b_SelecionarTodosClick(nullptr);
    Form()->btnEnviaClick(nullptr);
    // Note 1 passed and note 2 was refused. Note 3 was not tried, or the list would read "1,3".
    EXPECT_EQ(Chamadas("REVALIDARPREAUTORIZACAO"), "1");
    for (const auto& r : fake.Requests()) EXPECT_FALSE(r.path.endsWith("/nfe/envia")) << r.path.toStdString();
    // All three notes keep the situation they had before the send.
    EXPECT_EQ(Sql1("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM kaldo_nfe.nota_fiscal"), "DDD");
    const QStringList log = Log();
    ASSERT_GE(log.size(), 4) << log.join('\n').toStdString();
    EXPECT_EQ(log.mid(0, 3), (QStringList{"Supplier Pay - Validando Pré-Autorizações...NFE 1", "",
                                          "Supplier Pay - Pré-Autorizações - Ok"}));
    EXPECT_EQ(log[3], "Supplier Pay - Validando Pré-Autorizações...NFE 2");
    // The refusal is the last line of the log, so nothing was reported after it.
    EXPECT_TRUE(log.last().contains("Pré-autorização vencida")) << log.join('\n').toStdString();
    EXPECT_EQ(Form()->RichProgresso->LineAttributes(log.size() - 1).Color(), clRed);
    EXPECT_FALSE(log.contains("Montando lote de envio NFe..."));
    // The pre-authorisation comes before the card check, which never ran.
    EXPECT_FALSE(Form()->Q_VendasCartao->Active());
}

} // namespace
