// The complementary and substitute boleto dialog: the proposed number, due
// date and bank, the creation and undo through the database package, the
// registration data of the new title and the road of its boleto.
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/receivables/BoletosTituloFixture.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::BoletosTituloTest;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }
using Complementar = TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

// Holds one dialog at a time. Tela() frees the previous one itself, so tests may call it in a
// loop.
class ComplementarTest : public BoletosTituloTest {
protected:
    // The dialog is freed before the base fixture goes, as it was opened over a row of that
    // fixture's form.
    void TearDown() override {
        if (tela) tela->Free();
        tela = nullptr;
        BoletosTituloTest::TearDown();
    }
    // The dialog over the browse's row of the title, shown.
    Complementar* Tela(int titulo, const char* origem = "C") {
        // The dialog starts from the current row of this query, so the query is reopened on the
        // title each time. Changes a test makes to the title must come before Tela() to be seen.
        TQuery* q = form->Q_Titulo_Receber;
        q->Close();
        q->ParamByName(Q("CHAVE")).SetAsFloat(titulo);
        q->Open();
        EXPECT_FALSE(q->IsEmpty());
        if (tela) tela->Free();
        tela = CreateForm<Complementar>(F_Titulo_Receber_Novo_Detalhe);
        // Set between creation and Show, so that code run on showing already knows the origin.
        tela->v_origem_processo = Q(origem);
        tela->Show();
        return tela;
    }
    Complementar* tela = nullptr;
};

// The instalment goes up by one and is written with two digits: "500-1" gives "500-02". If 02 and
// 03 are taken it goes on to 04. Of "600-1-A-B" only the last part survives, after a slash:
// "600-02/B". A number without an instalment is itself raised and repeated: "700" gives "701-701".
TEST_F(ComplementarTest, TheProposedNumberIsTheNextInstalmentSkippingTakenNumbersAndKeepingTheSuffix) {
    const struct {
        const char* numero;
        std::vector<const char*> outros;   // numbers already taken by the same client and kind
        const char* proposto;
    } casos[] = {
        {"500-1", {}, "500-02"},
        {"500/1", {"500-02", "500-03"}, "500-04"},
        {"600-1-A-B", {}, "600-02/B"},
        {"700", {}, "701-701"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // Emptied for each case, or the numbers of the case before would count as taken.
        Exec("DELETE FROM kaldo_fin.titulo_receber");
        Titulo(35201, 100, 20, 35001, 35001, c.numero);
        int k = 35210;
        for (const char* o : c.outros) Titulo(++k, 10, 20, 35001, 35001, o);
        // Another client's title with the proposed number does not count.
        Titulo(35299, 10, 20, 35001, 35001, c.proposto);
        // The title is inserted for the usual client and then moved to client 35002. This must
        // happen before Tela(), which works out the proposal.
        Exec("UPDATE kaldo_fin.titulo_receber SET codigo_cliente = 35002 WHERE sequencial_titulo_receber = 35299");
        Tela(35201);
        EXPECT_EQ(tela->edtTitulo->Text(), Q(c.proposto));
    }
}

TEST_F(ComplementarTest, ThePastDueTitleProposesTodayAndACobrancaKindFixesTheBank) {
    for (int dias : {-3, 10}) {
        Exec("DELETE FROM kaldo_fin.titulo_receber");
        Titulo(35201, 100, dias);
        Tela(35201);
        // The proposal is never in the past: -3 days gives max(-3, 0) = 0, so today, and 10 days
        // keeps the title's own due date.
        EXPECT_EQ(tela->edtDataVencimento->Date(), DateOf(Now()) + std::max(dias, 0));
        if (dias > 0) EXPECT_EQ(tela->txtValor->Text(), Q("100,00"));
        else EXPECT_NE(tela->txtValor->Text(), Q("100,00")) << "updated with fine and interest";
        EXPECT_EQ(tela->txtCliente->Text(), Q("35001 - Açougue Bom Corte Ltda"));
        EXPECT_EQ(tela->edtBanco->Text(), Q("341"));
        EXPECT_EQ(tela->edtContaCorrente->Text(), Q("12345"));
    }
    // Continues on the dialog of the last pass, the title due in 10 days. The exit handler is
    // called by hand because setting the text moves no focus.
    tela->edtEspecieCobranca->SetText(Q("35004"));
    tela->edtEspecieCobrancaExit(nullptr);
    EXPECT_EQ(tela->edtBanco->Text(), Q("104"));
    EXPECT_EQ(tela->txtDescricaoBanco->Text(), Q("Banco 104"));
    EXPECT_FALSE(tela->edtBanco->Enabled());
    EXPECT_FALSE(tela->btnBanco->Enabled());
    EXPECT_DOUBLE_EQ(tela->mora, 1);
    EXPECT_DOUBLE_EQ(tela->multa, 2);
    EXPECT_EQ(tela->edtContaCorrente->Text(), Q("00000123")) << "the bank's default account";
    // Going back to kind 35002 must undo what 35004 fixed: the bank can be edited again and mora
    // returns to 0.
    tela->edtEspecieCobranca->SetText(Q("35002"));
    tela->edtEspecieCobrancaExit(nullptr);
    EXPECT_TRUE(tela->edtBanco->Enabled());
    EXPECT_TRUE(tela->btnBanco->Enabled());
    EXPECT_DOUBLE_EQ(tela->mora, 0);
    // A bank that does not exist, an inactive account.
    tela->edtBanco->SetText(Q("999"));
    ui.ExpectMessage(mtWarning, Q("Banco inválido! Verifique!"));
    EXPECT_THROW(tela->edtBancoExit(nullptr), EAbort);
    // The valid bank is put back, so that the next refusal can come only from the account in
    // edtContaContabil.
    tela->edtBanco->SetText(Q("341"));
    tela->edtContaContabil->SetText(Q("3102"));
    ui.ExpectMessage(mtWarning, Q("Empenho Desativado!!"));
    EXPECT_THROW(tela->edtContaContabilExit(nullptr), EAbort);
    EXPECT_TRUE(ui.Done());
}

// B_Gravar has two roles, told by its caption: the first click converts the title and the next one
// undoes it. The figures follow one sum: 100 less 30 received leaves 70 open, which becomes the
// value of the new title and of the receipt that settles the old one.
TEST_F(ComplementarTest, CreatingSettlesTheTitleForTheNewOneAndUndoIsRefusedOnceItHasABoleto) {
    Titulo(35201, 100, 10);
    Recebimento(35201, 30);
    Tela(35201);
    tela->cxRadioGroupValor->SetItemIndex(0);   // "Aberto"
    tela->cxRadioGroupValorClick(nullptr);
    EXPECT_EQ(tela->txtValor->Text(), Q("70,00"));
    // The message ends in a generated key, so only its beginning is compared. The key is read from
    // the table afterwards, by origem 'O'.
    ui.ExpectMessage(mtInformation, QString()).TextMatching(
        [](const QString& t) { return t.startsWith(Q("Conversão realizada com sucesso! Gerado a Chave ")); });
    tela->B_GravarClick(nullptr);
    EXPECT_EQ(tela->B_Gravar->Caption(), Q("&Desfazer"));
    EXPECT_TRUE(tela->b_detalhe->Enabled());
    EXPECT_TRUE(tela->b_imprime->Enabled());
    const QString novo = Valor(Q("SELECT sequencial_titulo_receber FROM kaldo_fin.titulo_receber WHERE origem = 'O'"));
    // The number follows the rule for titles without an instalment, 35201 raised and repeated.
    // Client, kind, bank and account carry over from the old title, and the due date is still
    // today + 10.
    EXPECT_EQ(Valor(Q("SELECT concat(numero_titulo, '|', valor, '|', id_especie_cobranca, '|', codigo_banco, '|',"
                      " sequencial_conta_corrente, '|', codigo_cliente, '|', to_char(data_vencimento, 'dd/mm/yyyy'))"
                      " FROM kaldo_fin.titulo_receber WHERE origem = 'O'")),
              Q("35202-35202|70.00|35001|341|35001|35001|") + FormatDateTime(Q("dd/mm/yyyy"), DateOf(Now()) + 10));
    // A conversion has two items, the old title as source and the new one as destination. COALESCE
    // shows the empty side as 0, hence "35201>0B" and then "0>" with the new key.
    EXPECT_EQ(Valor(Q("SELECT string_agg(concat(COALESCE(sequencial_titulo_origem, 0), '>', COALESCE(sequencial_titulo_destino, 0),"
                      " origem), ',' ORDER BY sequencial_item_conversao) FROM kaldo_fin.item_conversao_receber")),
              Q("35201>0B,0>") + novo + Q("B"));
    // The old title is settled by a receipt of the open 70, not of the full 100, tied to the
    // conversion so that undo can find it. Its open value then is 100 - 30 - 70 = 0.
    EXPECT_EQ(Valor(Q("SELECT concat(codigo_tipo_baixa, '|', valor_bruto, '|', valor_liquido, '|', sequencial_conversao IS NOT NULL)"
                      " FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber = 35201")),
              Q("35090|70.00|70.00|t"));
    EXPECT_EQ(Valor(Q("SELECT round(kaldo_fin_pkg_titulo_receber.valor_aberto(35201), 2)")), Q("0"));
    // Undo while the new title has no boleto.
    ui.ExpectConfirm(Q("Deseja realmente desfazer a Conversão do Título?"), mrYes);
    ui.ExpectMessage(mtInformation, Q("Conversão desfeita com sucesso!"));
    tela->B_GravarClick(nullptr);
    EXPECT_EQ(tela->B_Gravar->Caption(), Q("&Gravar"));
    EXPECT_FALSE(tela->b_imprime->Enabled());
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber WHERE origem = 'O'")), 0);
    EXPECT_EQ(Conta(Q("kaldo_fin.item_conversao_receber")), 0);
    // The count falls to 0 although 30 had been received before: that payment is not kept in this
    // table, and the open value of 70 below shows that undo left it alone.
    EXPECT_EQ(Conta(Q("kaldo_fin.recebimento_fatura")), 0);
    EXPECT_EQ(Valor(Q("SELECT round(kaldo_fin_pkg_titulo_receber.valor_aberto(35201), 2)")), Q("70"));
    // Again, and a boleto for the new title: undo is refused.
    ui.ExpectMessage(mtInformation, QString()).TextMatching([](const QString&) { return true; });
    tela->B_GravarClick(nullptr);
    // Read again, because the second conversion made a new title and the earlier key is gone.
    const int chave = Valor(Q("SELECT sequencial_titulo_receber FROM kaldo_fin.titulo_receber WHERE origem = 'O'")).toInt();
    Boleto(chave);
    // The question comes before the check for a boleto, so the user answers yes and is then
    // refused. The new title and the "&Desfazer" caption stay as they were.
    ui.ExpectConfirm(Q("Deseja realmente desfazer a Conversão do Título?"), mrYes);
    ui.ExpectMessage(mtError, Q("Operação não permitida o boleto já foi impresso!"));
    tela->B_GravarClick(nullptr);
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber WHERE origem = 'O'")), 1);
    EXPECT_EQ(tela->B_Gravar->Caption(), Q("&Desfazer"));
    EXPECT_TRUE(ui.Done()) << Visto().toStdString();
}

// The second account does exist, but as the default account of bank 104, so it is refused for bank
// 341. Both refusals come before anything is written, which the single remaining title confirms.
TEST_F(ComplementarTest, TheBankMustExistAndTheAccountBelongToIt) {
    Titulo(35201, 100);
    Tela(35201);
    const struct {
        const char* banco;
        const char* conta;
        const char* recusa;
    } casos[] = {{"999", "12345", "Banco inválido! Verifique!"},
                 {"341", "00000123", "Número da conta inválido ou não pertence ao Banco! Verifique!"}};
    for (const auto& c : casos) {
        // Only the texts are set, with no exit handler called, so the refusal must come from
        // B_GravarClick itself.
        tela->edtBanco->SetText(Q(c.banco));
        tela->edtContaCorrente->SetText(Q(c.conta));
        ui.ExpectMessage(mtWarning, Q(c.recusa));
        EXPECT_THROW(tela->B_GravarClick(nullptr), EAbort);
    }
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber")), 1);
    EXPECT_TRUE(ui.Done());
}

TEST_F(ComplementarTest, TheRegistrationDataDeriveTheirFieldsFromTheOptionsAndTheDefaults) {
    Titulo(35201, 100, 10);
    // Fixed dates keep the derived texts constant, and the two due dates differ so that a result
    // shows which one was used.
    Exec("UPDATE kaldo_fin.titulo_receber SET parcela = 3, data_vencimento = TIMESTAMP '2027-01-15 00:00:00',"
         " data_vencimento_original = TIMESTAMP '2027-01-10 00:00:00', desconto = 10 WHERE sequencial_titulo_receber = 35201");
    // Both columns are emptied to bring out the defaults expected below, "000" for CIP and "B" for
    // the responsibility.
    Exec("UPDATE kaldo_fin.conta_corrente SET cip = NULL, boleto_responsabilidade = NULL");
    Exec("INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, campo_modificacao, tipo_complemento) VALUES"
         " (1, 'A', 'N'), (2, 'A', 'N'), (3, 'A', 'N')");
    Exec("INSERT INTO kaldo_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, nao_enviar) VALUES (341, 3, 1)");
    // Gives DESCONTO_ABATIMENTO as 12.5 - 2.5 = 10, with the 99 left out for this bank. It equals
    // the title's desconto of 10 by chance of the figures; that one is expected in VALOR_DESCONTO.
    Exec("INSERT INTO kaldo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, complemento,"
         " tipo_modificacao) VALUES (35201, 1, ' 12,50 ', 'I'), (35201, 2, '2.5', 'S'), (35201, 3, '99', 'I')");
    Recebimento(35201, 40);
    Tela(35201);
    TQuery* q = tela->Q_ParametrosPlugBoleto;
    // Here the parameters are set directly instead of through controls. The row count is returned
    // so that callers can require one row, or none.
    auto abre = [&](int opcao, TDateTime base) {
        q->Close();
        q->ParamByName(Q("TITULO_RECEBER")).SetAsFloat(35201);
        q->ParamByName(Q("OPCAO_VALOR")).SetAsInteger(opcao);
        q->ParamByName(Q("DATA_BASE")).SetAsDateTime(base);
        q->Open();
        return q->RecordCount();
    };
    auto campo = [&](const char* c) { return q->FieldByName(Q(c))->AsString(); };
    const TDateTime base = EncodeDate(2027, 3, 1);
    // Option 0 gives the full value, option 1 what is open (100 - 40 = 60), and option 2 the
    // updated value at the base date, which also becomes the due date. The -1 marks a value that
    // is only checked to be above 60, as it includes additions for the delay.
    const struct {
        int opcao;
        const char* vencimento;
        double valor;
    } opcoes[] = {{0, "15/01/2027", 100}, {1, "15/01/2027", 60}, {2, "01/03/2027", -1}};
    for (const auto& o : opcoes) {
        SCOPED_TRACE(o.opcao);
        ASSERT_EQ(abre(o.opcao, base), 1);
        EXPECT_EQ(FormatDateTime(Q("dd/mm/yyyy"), q->FieldByName(Q("DATA_VENCIMENTO"))->AsDateTime()), Q(o.vencimento));
        if (o.valor >= 0) EXPECT_DOUBLE_EQ(q->FieldByName(Q("VALOR"))->AsFloat(), o.valor);
        else EXPECT_GT(q->FieldByName(Q("VALOR"))->AsFloat(), 60);
    }
    ASSERT_EQ(abre(0, base), 1);
    // Some are worked out from 15/01/2027: "0157" is day 015 of the year followed by the last
    // digit of 2027, and "150127" is day, month and two-digit year. PARCELA pads 3 to "003".
    const std::pair<const char*, const char*> esperados[] = {
        {"DESCONTO_ABATIMENTO", "10"},
        {"PARCELA", "003"},
        {"VENCIMENTO_JULIANO", "0157"},
        {"DATA_VENCIMENTO_HSBC", "150127"},
        {"CEP_CIDADE_CLIENTE", "CEP: 01001000 - São Paulo"},
        {"CNPJ_CLIENTE", "12345678000195"},
        {"CIP", "000"},
        {"BOLETO_RESPONSABILIDADE", "B"},
        {"TIPO_IDENTIFICADOR_BOLETO", "4"},
        {"COBRANCA_REGISTRADA", "1"},
        {"TIPO_IMPRESSAO_PLUGBOLETO", "0"},
        {"NAO_EMITE_BOLETO_FATURAMENTO", "0"},
        {"TIPO_COBRANCA_CARTEIRA", "0"},
        {"VALOR_DESCONTO", "10"},
        {"VALOR_MULTA", "2"},
        {"INSTRUCAO", " "},
        {"SacadoEnderecoPais", "Brasil"},
        {"NUMERO_DOCUMENTO", "35201"},
    };
    for (const auto& [c, v] : esperados) EXPECT_EQ(campo(c), Q(v)) << c;
    // The original due date by the kind's option; bank 756 numbers its instalment "001".
    Exec("UPDATE kaldo_fin.especie_cobranca SET impressao_vencimento_fat = 'O' WHERE id_especie_cobranca = 35001");
    Exec("INSERT INTO kaldo_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (756, 'Sicoob', 35001)");
    // The title still has parcela 3, so the "001" below comes from the bank alone.
    Exec("UPDATE kaldo_fin.titulo_receber SET codigo_banco = 756 WHERE sequencial_titulo_receber = 35201");
    ASSERT_EQ(abre(0, base), 1);
    EXPECT_EQ(FormatDateTime(Q("dd/mm/yyyy"), q->FieldByName(Q("DATA_VENCIMENTO"))->AsDateTime()), Q("10/01/2027"));
    EXPECT_EQ(campo("PARCELA"), Q("001"));
    // No row for a kind other than "CO", nor for a settled title.
    Exec("UPDATE kaldo_fin.titulo_receber SET id_especie_cobranca = 35002");
    EXPECT_EQ(abre(0, base), 0);
    // The kind is put back together with the settlement, so the second empty result is due to
    // data_baixa alone.
    Exec("UPDATE kaldo_fin.titulo_receber SET id_especie_cobranca = 35001, data_baixa = LOCALTIMESTAMP(0)");
    EXPECT_EQ(abre(0, base), 0);
}

// The same button takes two roads. While the new title has no boleto it opens the print dialog;
// once it has one, on this "PM" account, it goes straight to the service.
TEST_F(ComplementarTest, TheNewTitlesBoletoGoesToTheServiceOnAPmAccountOrThroughThePrintDialog) {
    Titulo(35201, 100, 10);
    Recebimento(35201, 30);
    Tela(35201);
    ui.ExpectMessage(mtInformation, QString()).TextMatching([](const QString&) { return true; });
    tela->B_GravarClick(nullptr);
    // Without a boleto: the print dialog on the new title, read in the dialog.
    const double novo = Valor(Q("SELECT sequencial_titulo_receber FROM kaldo_fin.titulo_receber WHERE origem = 'O'")).toDouble();
    // Registered before the click, because the dialog is modal and the checks run while it is
    // open. B_SairClick closes it, which lets b_imprimeClick return.
    ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& d) {
        EXPECT_DOUBLE_EQ(d.SequencialTitulo, novo);
        EXPECT_TRUE(d.rdgValorDocumento->Enabled());
        d.B_SairClick(nullptr);
    });
    tela->b_imprimeClick(nullptr);
    EXPECT_TRUE(ui.Done()) << Visto().toStdString();
    // With one on a "PM" account: registered and printed through the service.
    Boleto(static_cast<int>(novo));
    // Remembers how many requests came earlier, so that only those of the next click are counted.
    const auto antes = fake.Requests().size();
    tela->b_imprimeClick(nullptr);
    int posts = 0;
    for (auto i = antes; i < fake.Requests().size(); ++i) posts += fake.Requests()[i].method == QLatin1String("POST");
    EXPECT_GE(posts, 1);
    // The query is left open on the new title after the road has run, which shows that the data
    // sent were those of the new title and not of 35201.
    EXPECT_EQ(tela->Q_ParametrosPlugBoleto->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsFloat(), novo);
    kaldo::test::SalvaImagem(tela->Widget()->grab().toImage(), Q("boleto_complementar.png"));
}

} // namespace
