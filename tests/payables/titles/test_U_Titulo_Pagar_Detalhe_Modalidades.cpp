// The payable-title detail's payment rows: the defaults of a new row, the
// checks before one is stored, the uncovered amount and the tab's buttons.
// Title 753001 of the modality fixture: value 1000, supplier 7520.
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "tests/payables/banks/ModalidadeFixture.h"

#include "core/Rotinas.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Drives the payment rows through the real datasets of the open title. Nova starts a row, a test
// sets further fields, and Posta posts it and then discards it, so cases in a loop do not build on
// each other. Paga and Retorno give a stored row its settlement or bank answer by SQL, and Le and
// Armazenado read the database itself and not the screen's datasets.
class Modalidades : public kaldo::test::ModalidadeTest {
protected:
    // Reads the global pointer at each call instead of keeping a copy, so it follows the detail
    // screen that is open at that moment.
    TF_Titulo_Pagar_Detalhe* d() { return F_Titulo_Pagar_Detalhe; }
    TDataSet* T() { return form->Q_TituloPagar; }
    // Looks the field up on the current row of Linha(), so the result depends on where the cursor
    // is and on whether a row is being inserted.
    TField* C(const char* c) { return Linha()->FieldByName(QString::fromLatin1(c)); }

    // A new row of paying bank `banco` and modality `modalidade`, value `valor`.
    void Nova(int banco, const char* modalidade, double valor) {
        // The row is left in insert state and unposted. Insert fills in the proposed defaults, and
        // the three assignments below then replace the proposed bank, modality and value.
        Linha()->Insert();
        C("CODIGO_BANCO_MODALIDADE")->SetAsInteger(banco);
        C("MODALIDADE_PAGAMENTO")->SetAsString(QString::fromLatin1(modalidade));
        C("VALOR")->SetAsFloat(valor);
    }
    // Posts the row: nullptr = stored; else the message it must stop with.
    void Posta(const char* mensagem, TMsgDlgType tipo = mtWarning) {
        // The expected message is registered before Post because it appears during Post, which
        // then ends in EAbort.
        if (mensagem) {
            ui.ExpectMessage(tipo, QString::fromUtf8(mensagem));
            EXPECT_THROW(Linha()->Post(), EAbort) << mensagem;
            // A refused row stays in insert or edit, so the user could correct it. The helper has
            // to cancel it itself.
            EXPECT_NE(Linha()->State(), dsBrowse);
            Linha()->Cancel();
        } else {
            EXPECT_NO_THROW(Linha()->Post());
        }
        // Drops the posted row from the cached updates as well. Without it an accepted row would
        // still count towards the title's limit in the next case.
        Linha()->CancelUpdates();
    }
    // The query has no owner component, so the returned unique_ptr alone decides how long it
    // lives. Callers must keep it while they read its fields.
    static std::unique_ptr<TQuery> Le(const QString& sql) {
        auto q = std::make_unique<TQuery>(nullptr);
        q->SetDatabaseName(Q("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        return q;
    }
    QString Armazenado(const char* coluna, int id) {
        auto q = Le(QStringLiteral("SELECT %1::text FROM kaldo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = %2")
                        .arg(Q(coluna))
                        .arg(id));
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields().Fields(0)->AsString();
    }
    // The update has no WHERE clause and so changes the setting for the whole configuration table.
    // TearDown sets it back to 0.
    void Valida(int sim) { Run(QStringLiteral("UPDATE kaldo.config_kaldo SET validar_cnpj_cpf = %1").arg(sim)); }
    // A stored row paid by a settlement (paga), rejected or sent and accepted by the bank.
    void Paga(int id) {
        // The marker %1 stands in the SQL twice and one arg call fills both, so the payment takes
        // the same id as the modality row it settles.
        Run(QStringLiteral("INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, valor,"
                           " id_titulo_pagar_modalidade) VALUES (%1, 753001, 100, %1)")
                .arg(id));
    }
    void Retorno(int id, const char* retorno) {
        // Here too the id serves both as the item's own key and as the link to the modality row.
        // The tests pass "R" for a rejected payment.
        Run(QStringLiteral("INSERT INTO kaldo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar,"
                           " retorno, id_titulo_pagar_modalidade) VALUES (%1, 753001, '%2', %1)")
                .arg(id)
                .arg(QString::fromLatin1(retorno)));
    }
    // Settlements and bank items point to modality rows, so they go before the base fixture's
    // cleanup. The check of CPF and CNPJ is switched off again because the setting would otherwise
    // carry over into other tests.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 753001"));
        Run(Q("DELETE FROM kaldo_fin.item_pagamento_eletronico WHERE sequencial_titulo_pagar = 753001"));
        Valida(0);
        kaldo::test::ModalidadeTest::TearDown();
    }
};

} // namespace

// The limit is inclusive and tested to the cent on both sides. An edited row must not count twice:
// its old value leaves the sum before the new one enters.
TEST_F(Modalidades, TheNetValueIsTheLimitOfANewAndOfAnEditedRow) {
    Pagamento(753101, 753001, 999, "01");
    Pagamento(753102, 753001, 999, "01");
    AbreTitulo(753001);
    // The sums below hold only for a net value of 1000, so the test stops here if the fixture
    // differs.
    ASSERT_DOUBLE_EQ(T()->FieldByName(Q("VALOR_LIQUIDO"))->AsFloat(), 1000);
    const char* limite = "O valor a pagar não pode ser maior que o valor do título!";
    // New: 200 stored + 800 = 1000.
    Nova(999, "01", 800);
    Posta(nullptr);
    // 200 stored + 800.01 = 1000.01, one cent above the net value.
    Nova(999, "01", 800.01);
    Posta(limite);
    // Edited: 200 - 100 + 900 = 1000.
    ASSERT_TRUE(Linha()->Locate(Q("ID_TITULO_PAGAR_MODALIDADE"), Variant(753101), TLocateOptions()));
    // The row of 800 accepted above is gone again, because Posta ended with CancelUpdates. Only
    // the two stored rows of 100 enter the sum.
    Linha()->Edit();
    C("VALOR")->SetAsFloat(900);
    Posta(nullptr);
    // The accepted change to 900 was discarded too, so the row is located afresh and holds 100
    // again: 200 - 100 + 900.01 = 1000.01 is refused.
    Linha()->Locate(Q("ID_TITULO_PAGAR_MODALIDADE"), Variant(753101), TLocateOptions());
    Linha()->Edit();
    C("VALOR")->SetAsFloat(900.01);
    Posta(limite);
}

// Of three stored rows of 100, just the waiting one reduces the proposal: 1000 - 100 = 900. The
// paid and the rejected row are left out of the subtraction.
TEST_F(Modalidades, ANewRowProposesTheUpdatedValueLessTheRowsNeitherPaidNorRejected) {
    Pagamento(753101, 753001, 999, "01");   // paid
    Pagamento(753102, 753001, 999, "01");   // rejected
    Pagamento(753103, 753001, 999, "01");   // waiting
    Paga(753101);
    Retorno(753102, "R");
    // The account type is set before the title is opened and changed to '2' further down while it
    // stays open. The second new row must show the change, so the value is taken when a row is
    // inserted and not when the title is loaded.
    Run(Q("UPDATE kaldo_mat.fornecedor SET tipo_conta = '1' WHERE codigo_fornecedor = 7520"));
    AbreTitulo(753001);
    Linha()->Insert();
    EXPECT_DOUBLE_EQ(C("VALOR")->AsFloat(), 900);
    EXPECT_EQ(C("MODALIDADE_PAGAMENTO")->AsString(), Q("01"));
    EXPECT_EQ(C("DESCRICAO_MODALIDADE")->AsString(), Q("Crédito Conta Corrente"));
    EXPECT_EQ(C("TIPO_CONTA")->AsString(), Q("1"));
    EXPECT_EQ(C("SEQUENCIAL_TITULO_PAGAR")->AsFloat(), 753001);
    // The key is already assigned on insert, before the row is posted.
    EXPECT_GT(C("ID_TITULO_PAGAR_MODALIDADE")->AsFloat(), 0);
    // Leaves the unposted row, so that the totals below are read from a stored one.
    Linha()->Cancel();
    // The rows' own totals: launched 300, rejected 100, settled by the bank none.
    EXPECT_DOUBLE_EQ(C("VALOR_TOTAL_LANCADO")->AsFloat(), 300);
    EXPECT_DOUBLE_EQ(C("VALOR_TOTAL_REJEITADO")->AsFloat(), 100);
    // The settlement of row 753101 does not count here. It is a payment of the title, and the one
    // bank answer in this test is a rejection.
    EXPECT_DOUBLE_EQ(C("VALOR_TOTAL_LIQUIDADO")->AsFloat(), 0);
    Run(Q("UPDATE kaldo_mat.fornecedor SET tipo_conta = '2' WHERE codigo_fornecedor = 7520"));
    Linha()->Insert();
    EXPECT_EQ(C("TIPO_CONTA")->AsString(), Q("2"));
    Linha()->Cancel();
}

// Goes through the uncovered amount in steps: 1000 with no rows, 1 with 999 covered, 0 with 1000
// covered, and open again once the covering row is rejected. The button follows whether something
// is left to cover.
TEST_F(Modalidades, TheUncoveredAmountSwitchesAdicionaAndFillsValorCarteira) {
    // Starting from NULL, a value found later must have been written by AbreModalidades.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET valor_carteira = NULL WHERE sequencial_titulo_pagar = 753001"));
    AbreTitulo(753001);
    // Runs a new query at each call, so it sees what is stored and not what the title's dataset
    // holds in memory.
    auto carteira = [this] {
        auto q = Le(Q("SELECT valor_carteira FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 753001"));
        return q->Fields().Fields(0)->AsString();
    };
    // No rows: the whole amount, stored with the title in edit.
    T()->Edit();
    d()->AbreModalidades();
    EXPECT_TRUE(d()->SpeedButton1->Enabled());
    // The payee edit is open only while the title has no modality rows. With the row of 999 below
    // it is locked, although 1 is still uncovered.
    EXPECT_TRUE(d()->edtFavorecido->Enabled());
    EXPECT_EQ(carteira(), Q("1000"));
    // Storing the amount posts the title, so it has to be put back into edit for the user to go
    // on.
    EXPECT_EQ(T()->State(), dsEdit);
    // 999 covered leaves 1 to cover.
    T()->Cancel();
    // The row is written straight to the table, past the screen's dataset, so the next
    // AbreModalidades has to read the rows again to notice it.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade,"
          " modalidade_pagamento, valor) VALUES (753101, 753001, 999, '01', 999)"));
    T()->Edit();
    d()->AbreModalidades();
    EXPECT_TRUE(d()->SpeedButton1->Enabled());
    EXPECT_FALSE(d()->edtFavorecido->Enabled());
    EXPECT_EQ(carteira(), Q("1"));
    // A rejected row no longer covers.
    T()->Cancel();
    // The whole 1000 is now covered: nothing is left to add, and the stored portfolio amount
    // becomes 0.
    Run(Q("UPDATE kaldo_fin.titulo_pagar_modalidade SET valor = 1000 WHERE id_titulo_pagar_modalidade = 753101"));
    T()->Edit();
    d()->AbreModalidades();
    EXPECT_FALSE(d()->SpeedButton1->Enabled());
    EXPECT_EQ(carteira(), Q("0"));
    T()->Cancel();
    // The row still has its value of 1000, but its rejection makes that amount uncovered again.
    Retorno(753101, "R");
    d()->AbreModalidades();
    EXPECT_TRUE(d()->SpeedButton1->Enabled());
    // A closed incoming invoice's title takes no row.
    d()->v_nota_entrada_fechado = true;
    // The rejected row still leaves 1000 uncovered, so the closed invoice alone switches the
    // button off.
    d()->AbreModalidades();
    EXPECT_FALSE(d()->SpeedButton1->Enabled());
    d()->v_nota_entrada_fechado = false;
}

// A title in edit is stored and put back into edit whether or not the
// portfolio amount changed, with rows and without.
TEST_F(Modalidades, ATitleInEditIsStoredEvenWhenValorCarteiraStaysTheSame) {
    // Each case stores in advance the amount AbreModalidades will work out, 1000 - 0 = 1000 and
    // 1000 - 999 = 1. The portfolio amount therefore gives no reason to write, and the title must
    // be stored all the same.
    const struct {
        const char* nome;
        double linha;          // a stored row of this value; 0: none
        const char* carteira;  // already stored, so unchanged
    } casos[] = {{"sem linhas", 0, "1000"}, {"com linha", 999, "1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The remark is cleared on each pass, so finding "guardada" afterwards proves a write made
        // in that pass.
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar SET valor_carteira = %1, observacao = NULL"
                           " WHERE sequencial_titulo_pagar = 753001")
                .arg(QString::fromLatin1(c.carteira)));
        // Removes the row of an earlier pass before the case sets up its own.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 753001"));
        if (c.linha > 0)
            Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                               " codigo_banco_modalidade, modalidade_pagamento, valor) VALUES (753101, 753001, 999, '01', %1)")
                    .arg(c.linha));
        // Opened after the SQL above, so that the screen loads the prepared values.
        AbreTitulo(753001);
        T()->Edit();
        // A pending change that has nothing to do with the amounts. It reaches the table only if
        // AbreModalidades posts the title.
        T()->FieldByName(Q("OBSERVACAO"))->SetAsString(Q("guardada"));
        d()->AbreModalidades();
        EXPECT_EQ(T()->State(), dsEdit);
        auto q = Le(Q("SELECT concat(valor_carteira, '|', observacao) FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 753001"));
        EXPECT_EQ(q->Fields().Fields(0)->AsString(), Q(c.carteira) + Q("|guardada"));
        // Cancels just the renewed edit. The remark is already stored and remains for the check
        // after the loop.
        T()->Cancel();
    }
    // Shown only for viewing, nothing is written.
    d()->AtivaOuDesativa = false;
    // The title is in edit with a changed remark exactly as in the loop, so the flag is the one
    // difference. The table must keep "guardada" from the last pass.
    T()->Edit();
    T()->FieldByName(Q("OBSERVACAO"))->SetAsString(Q("vista"));
    d()->AbreModalidades();
    auto q = Le(Q("SELECT observacao FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 753001"));
    EXPECT_EQ(q->Fields().Fields(0)->AsString(), Q("guardada"));
    T()->Cancel();
    // Sets the flag back to the editing mode the loop ran in.
    d()->AtivaOuDesativa = true;
}

// For paying bank 399, modalities 01, 05 and 30 are refused when the payee's bank differs, while
// 03 and 31 are refused when it is the same. Modality 41 is covered with a different bank, which
// is accepted.
TEST_F(Modalidades, Bank399TellsSameBankFromOtherBankModalities) {
    AbreTitulo(753001);
    const char* mesmo = "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco";
    const char* outro = "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes";
    struct Caso {
        const char* modalidade;
        int favorecido;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"01", 399, nullptr}, Caso{"01", 341, mesmo}, Caso{"05", 237, mesmo}, Caso{"30", 341, mesmo},
                          Caso{"03", 341, nullptr}, Caso{"03", 399, outro}, Caso{"31", 399, outro}, Caso{"41", 341, nullptr}}) {
        SCOPED_TRACE(c.modalidade);
        // A value of 10 stays far below the title's 1000, so the limit on the sum cannot be what
        // stops a row.
        Nova(399, c.modalidade, 10);
        C("CODIGO_BANCO_FORNECEDOR")->SetAsInteger(c.favorecido);
        // The same purpose goes into all rows, which leaves modality and payee bank as the only
        // differences between cases.
        C("FINALIDADE_DOC")->SetAsString(Q("22"));
        Posta(c.mensagem);
    }
}

TEST_F(Modalidades, TheBoletoValueMustBeOneOfTheTitlesUnlessThePayeeBankIs33) {
    AbreTitulo(753001);
    T()->Edit();
    // Set in the open dataset and not stored, so the check has to compare with the title as it
    // stands on the screen. The cancel at the end drops it.
    T()->FieldByName(Q("VALOR_ATUALIZADO"))->SetAsFloat(1012.5);
    const char* difere = "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!";
    struct Caso {
        double documento;
        int favorecido;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{1012.5, 341, nullptr}, Caso{1000, 341, nullptr}, Caso{0, 341, nullptr}, Caso{1012.49, 341, difere},
                          Caso{1012.49, 33, nullptr}}) {
        SCOPED_TRACE(c.documento);
        Nova(999, "31", 10);
        C("CODIGO_BANCO_FORNECEDOR")->SetAsInteger(c.favorecido);
        C("VALOR_DOCUMENTO")->SetAsFloat(c.documento);
        Posta(c.mensagem);
    }
    T()->Cancel();
}

// Covers the format of a key and the fields a Pix modality requires. The two banks ask for
// different sets: 237 also wants the account type for modality 45, while the message of 341 does
// not name it.
TEST_F(Modalidades, PixKeysOfBanks237And341) {
    AbreTitulo(753001);
    const char* cpfCnpj = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
    const char* email = "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
    const char* falta237 =
        "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!";
    const char* falta341 = "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!";
    const char* qr341 = "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!";
    // A wrongly formed key is reported as an error, the default here. The cases with a missing
    // field override it with a warning.
    struct Caso {
        int banco;
        const char* modalidade;
        const char* tipo;
        const char* chave;
        const char* finalidade;
        const char* mensagem;
        TMsgDlgType kind = mtError;
    };
    // The third key is 15 characters long with its spaces and still passes, so the spaces around
    // it do not count. With 12 digits it fits neither 11 nor 14. An empty key with its type set
    // gets a message of its own, and the rows with a good key but no purpose get the list of
    // required fields.
    for (const Caso& c : {Caso{237, "45", "03", "11144477735", "01", nullptr}, Caso{237, "45", "03", "111.444.777-35", "01", nullptr},
                          Caso{237, "45", "03", "  11144477735  ", "01", nullptr}, Caso{237, "45", "03", "111444777351", "01", cpfCnpj},
                          Caso{237, "45", "02", "pagador.exemplo.com", "01", email},
                          Caso{237, "45", "02", "pagador@exemplo.com", "01", nullptr},
                          Caso{237, "45", "02", "", "01", "O tipo de chave está marcado, necessário informar a chave pix.", mtWarning},
                          Caso{237, "45", "02", "a@b", "", falta237, mtWarning}, Caso{341, "45", "02", "a@b", "", falta341, mtWarning},
                          Caso{341, "47", "", "", "01", qr341, mtWarning}}) {
        SCOPED_TRACE(c.chave);
        Nova(c.banco, c.modalidade, 10);
        C("TIPO_CONTA")->SetAsString(Q("2"));
        C("TIPO_CHAVE")->SetAsString(QString::fromLatin1(c.tipo));
        C("CHAVE_PIX")->SetAsString(QString::fromLatin1(c.chave));
        C("FINALIDADE_DOC")->SetAsString(QString::fromLatin1(c.finalidade));
        // Accepted rows are posted here directly because Posta would discard the row before its
        // fields could be read.
        if (!c.mensagem) {
            EXPECT_NO_THROW(Linha()->Post());
            // Post rewrites the account type with two digits: "2" was set above and "02" is stored
            // in the row.
            EXPECT_EQ(C("TIPO_CONTA")->AsString(), Q("02"));
            Linha()->CancelUpdates();
        } else {
            Posta(c.mensagem, c.kind);
        }
    }
}

// Both check digits are worked out during Post from the branch and account numbers. An account
// with punctuation is refused before that, and the message quotes it as entered.
TEST_F(Modalidades, Bradesco31RefusesPunctuatedAccountsAndComputesBothDigits) {
    AbreTitulo(753001);
    Nova(999, "31", 10);
    C("CODIGO_BANCO_FORNECEDOR")->SetAsInteger(237);
    C("CONTA_CORRENTE_FORNECEDOR")->SetAsString(Q("12.3-4"));
    Posta("Atenção! A Conta Corrente informada(12.3-4) possui caracteres especiais. Verifique o cadastro de Entidades!");
    Nova(999, "31", 10);
    C("CODIGO_BANCO_FORNECEDOR")->SetAsInteger(237);
    C("CODIGO_AGENCIA_FORNECEDOR")->SetAsString(Q("1234"));
    // A digit that is deliberately wrong. Post must replace the 9 with the computed 3 and not keep
    // what was entered.
    C("DIGITO_AGENCIA_FORNECEDOR")->SetAsString(Q("9"));
    C("CONTA_CORRENTE_FORNECEDOR")->SetAsString(Q("1234"));
    // Posted without the helper, since the digits have to be read before the updates are
    // cancelled.
    ASSERT_NO_THROW(Linha()->Post());
    EXPECT_EQ(C("DIGITO_AGENCIA_FORNECEDOR")->AsString(), DigitoAgenciaConta(Q("1234")));
    EXPECT_EQ(DigitoAgenciaConta(Q("1234")), Q("3"));
    // The account digit was not set at all. It comes out as 3 too, because branch and account hold
    // the same number, 1234.
    EXPECT_EQ(C("DIGITO_CONTA_FORNECEDOR")->AsString(), Q("3"));
    Linha()->CancelUpdates();
}

// Leaves out one of the three required fields at a time, so each refusal can be traced to the
// field its message names. A row with all three is accepted.
TEST_F(Modalidades, BarcodePaymentsOf237Cnab240AndOf756NeedTheBarcodeAndBothDates) {
    AbreTitulo(753001);
    // The layout is a property of the screen and not of the row. It has to be set before the rows
    // are posted, and it stays the same for both banks in the loop.
    tela->leiaute_pagfor = Q("CNAB 240");
    const char* barra = "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.";
    const char* vencimento = "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.";
    const char* pagamento = "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.";
    for (int banco : {237, 756}) {
        SCOPED_TRACE(banco);
        // Starts a new row and fills just the fields whose flag is true. The earlier row was
        // refused and cancelled, so nothing of it carries over.
        auto linha = [&](bool codigo, bool venc, bool pag) {
            Nova(banco, "11", 10);
            if (codigo) C("CODIGO_BARRA_BOLETO")->SetAsString(Q("23793381286000782713695000063305975520000010000"));
            if (venc) C("DATA_VENCIMENTO_BOLETO")->SetAsDateTime(EncodeDate(2026, 12, 30));
            if (pag) C("DATA_PAGAMENTO_BOLETO")->SetAsDateTime(EncodeDate(2026, 12, 29));
        };
        linha(false, true, true);
        Posta(barra, mtError);
        linha(true, false, true);
        Posta(vencimento, mtError);
        linha(true, true, false);
        Posta(pagamento, mtError);
        linha(true, true, true);
        ASSERT_NO_THROW(Linha()->Post());
        // Posting copies the paying bank into CODIGO_BANCO. The check comes before CancelUpdates,
        // which would take the row away.
        EXPECT_EQ(C("CODIGO_BANCO")->AsInteger(), banco);
        Linha()->CancelUpdates();
    }
    // Another layout of 237 asks nothing.
    tela->leiaute_pagfor = Q("PAGFOR");
    // The row has no barcode and no dates, as bad as any refused above, and yet it is stored. For
    // bank 237 the rule hangs on the layout.
    Nova(237, "11", 10);
    Posta(nullptr);
}

// Runs the same documents with the check on and off. The wrong ones differ from a valid number in
// the last digit alone, so they fail on the check digit and not on length.
TEST_F(Modalidades, ThePayeesCpfOrCnpjIsCheckedOnlyWhenConfigured) {
    AbreTitulo(753001);
    struct Caso {
        const char* tipo;
        const char* documento;
        const char* mensagem;
    };
    const Caso casos[] = {{"F", "11144477735", nullptr}, {"F", "11144477736", "CPF do Favorecido inválido !"},
                          {"J", "12345678000195", nullptr}, {"J", "12345678000196", "CNPJ do Favorecido inválido !"},
                          {"J", "", "CNPJ do Favorecido inválido !"}};
    // Switched on after the title was opened, so the setting must be read later than that for the
    // cases below to be refused.
    Valida(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        Nova(756, "01", 10);
        C("RAZAO_SOCIAL_FAVORECIDO")->SetAsString(Q("Favorecido"));
        C("TIPO_PESSOA_FAVORECIDO")->SetAsString(QString::fromLatin1(c.tipo));
        C("CNPJ_CPF_FAVORECIDO")->SetAsString(QString::fromLatin1(c.documento));
        // The message type matters just for the refused cases. With a null message Posta ignores
        // it.
        Posta(c.mensagem, mtError);
    }
    // Nothing to check without name and number.
    Nova(756, "01", 10);
    // A person type alone does not start the check. In the cases above the payee's name was filled
    // in, and there even an empty number was refused.
    C("TIPO_PESSOA_FAVORECIDO")->SetAsString(Q("F"));
    Posta(nullptr);
    Valida(0);
    // With the setting off, the numbers refused above are stored without a message.
    for (const Caso& c : casos) {
        Nova(756, "01", 10);
        C("RAZAO_SOCIAL_FAVORECIDO")->SetAsString(Q("Favorecido"));
        C("TIPO_PESSOA_FAVORECIDO")->SetAsString(QString::fromLatin1(c.tipo));
        C("CNPJ_CPF_FAVORECIDO")->SetAsString(QString::fromLatin1(c.documento));
        Posta(nullptr);
    }
}

// Takes the three buttons in turn on one stored row of 100. Both dialogs are left without storing,
// so the row is unchanged when the delete comes.
TEST_F(Modalidades, TheTabsButtonsAddChangeAndDeleteThroughTheDialog) {
    Pagamento(753101, 753001, 999, "01");
    AbreTitulo(753001);
    T()->Edit();
    d()->AbreModalidades();
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // The dialog works on the tab's own dataset and not on a copy, which is why C() can read
        // the dialog's values here.
        EXPECT_EQ(f.MainTable, Linha());
        EXPECT_EQ(Linha()->State(), dsInsert);
        // 1000 less the waiting row of 100.
        EXPECT_DOUBLE_EQ(C("VALOR")->AsFloat(), 900);
        // The new row is cancelled before the dialog closes, so no pending insert is left in the
        // shared dataset.
        f.MainTable->Cancel();
        f.Close();
    });
    d()->SpeedButton1Click(d()->SpeedButton1);
    // Opening and leaving the dialog must not end the title's own edit.
    EXPECT_EQ(T()->State(), dsEdit);
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // The change button opens the current row in edit, where the add button started a new one.
        EXPECT_EQ(Linha()->State(), dsEdit);
        EXPECT_EQ(C("ID_TITULO_PAGAR_MODALIDADE")->AsInteger(), 753101);
        f.MainTable->Cancel();
        f.Close();
    });
    d()->SpeedButton2Click(d()->SpeedButton2);
    // The answer has to be queued before the click, as the question comes up while the click is
    // being handled.
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    d()->SpeedButton3Click(d()->SpeedButton3);
    EXPECT_TRUE(Linha()->IsEmpty());
    // The dataset may be empty through its cache alone, so the table is asked as well.
    EXPECT_EQ(Armazenado("valor", 753101), Q("<none>"));
    T()->Cancel();
}
