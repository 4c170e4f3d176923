// Barcode types on the payment-modality screen: a boleto code cut into the
// payment's columns by the supplier bank's field configurations and shown in
// the page's field list, the supplier-bank exits that pick the bank's default
// type, the paying bank, the supplier registry update and the payee defaults.
#include "tests/payables/banks/ModalidadeFixture.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "payables/banks/U_Banco.h"

#include "platform/db/MemTable.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Bank, currency, check digit, due factor, value, free field.
const QString kBoleto = QStringLiteral("23791123400000123456789012345678901234567890");

// Clean-up for the ids 7531 to 7539, which this fixture reserves in three tables. The
// configuration rows point at a type through id_tipo_codbar, so they go before the types. They are
// matched by type and not by their own key, so a new configuration row for one of these types
// needs no extra clean-up.
const char* const kLimpaTipos[] = {
    "DELETE FROM kaldo_fin.config_boleto WHERE id_tipo_codbar BETWEEN 7531 AND 7539",
    "DELETE FROM kaldo_fin.tipo_codbar WHERE id_tipo_codbar BETWEEN 7531 AND 7539",
    "DELETE FROM kaldo_rh.parametro_pagamento_inss WHERE id_parametro_pagamento_inss BETWEEN 7531 AND 7539",
};

// Fixture shared by all the tests below. It adds barcode types, their field configurations and one
// INSS code to the base rows, and gives the tests Pagina, which stores a payment, opens its title
// and hands the shown form to a callback. The checks then read the form through C, Col and Lista,
// or the database through Le.
class Boleto : public kaldo::test::ModalidadeTest {
protected:
    // The base rows come first and this fixture's rows are added on top. The clean-up also runs
    // here, before the inserts, because a run that was cut short skips TearDown and would leave
    // the fixed ids behind to collide with.
    void InsertRows() override {
        ModalidadeTest::InsertRows();
        for (const char* s : kLimpaTipos) Run(Q(s));
        // 7531: Bradesco's default; 7532: Bradesco's other, reaching position 47; 7533: Itaú's.
        Run(Q("INSERT INTO kaldo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES"
              " (7531, 237, 'Boleto Bradesco', 1), (7532, 237, 'Bradesco Longo', 0), (7533, 341, 'Boleto Itaú', 0)"));
        // The free field's second piece stored before its first one.
        Run(Q("INSERT INTO kaldo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo,"
              " posicao, tamanho, tipo) VALUES"
              " (753107, 7531, 7, 'Campo Livre', 'CAMPO_LIVRE', 25, 20, 0),"
              " (753101, 7531, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0),"
              " (753102, 7531, 2, 'Moeda', 'MOEDA', 4, 1, 0),"
              " (753103, 7531, 3, 'Dígito', 'DIGITO_CODIGO_BARRA', 5, 1, 0),"
              " (753104, 7531, 4, 'Fator Vencimento', 'FATOR_VENCIMENTO', 6, 4, 0),"
              " (753105, 7531, 5, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0),"
              " (753106, 7531, 6, 'Campo Livre', 'CAMPO_LIVRE', 20, 5, 0),"
              " (753111, 7531, 1, 'Banco (linha)', 'CODIGO_BANCO', 1, 3, 1),"
              " (753121, 7532, 1, 'Campo Livre', 'CAMPO_LIVRE', 20, 28, 0),"
              " (753131, 7533, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0)"));
        // Id 7531 and code 2100 differ on purpose for the checks: a test that types 2100 and then
        // finds 7531 in the id column knows that the row was looked up and the typed code not just
        // copied.
        Run(Q("INSERT INTO kaldo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES"
              " (7531, '2100', 'Empresas em Geral - CNPJ')"));
    }
    // Undoes InsertRows in reverse: this fixture's rows go first, then the base class cleans up
    // its own. GoogleTest calls it after a failed assertion too, so the next test starts without
    // these rows.
    void TearDown() override {
        for (const char* s : kLimpaTipos) Run(Q(s));
        ModalidadeTest::TearDown();
    }

    // Reads through a query of its own on the same database, so a test sees what was stored and
    // not what the form holds. The query comes back open and belongs to the caller, who must keep
    // it alive while using its fields.
    static std::unique_ptr<TQuery> Le(const QString& sql) {
        auto q = std::make_unique<TQuery>(nullptr);
        q->SetDatabaseName(Q("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        return q;
    }
    // Finds a control of the form by its component name. A name that doesn't exist and a control
    // of another class both give null. The EXPECT reports the name but doesn't end the test, so
    // the caller still gets the null pointer.
    template <class T>
    T* C(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* nome) {
        auto* c = dynamic_cast<T*>(f.FindComponent(Q(nome)));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    // Gives a column of the payment row the form is working on. Tests read and set values here
    // without posting, so a check sees what a handler did to the row before anything is saved.
    static TField* Col(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* c) { return f.MainTable->FieldByName(Q(c)); }
    // The field list as "description=value" lines.
    static QStringList Lista(TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        QStringList l;
        // A closed list gives an empty result, the same as an open list without rows. The table of
        // cutting cases uses an empty list to mean closed.
        if (!f.Q_Grid->Active()) return l;
        // Scrolling the list writes its values into the payment row, so walking it with the
        // handlers attached would change the very row under test. Both handlers are taken off for
        // the walk: antes keeps AfterScroll and depois keeps BeforeScroll, and each goes back to
        // the event it came from.
        const auto antes = f.Q_Grid->AfterScroll;
        const auto depois = f.Q_Grid->BeforeScroll;
        f.Q_Grid->AfterScroll = nullptr;
        f.Q_Grid->BeforeScroll = nullptr;
        for (f.Q_Grid->First(); !f.Q_Grid->Eof(); f.Q_Grid->Next())
            l << f.Q_Grid->FieldByName(Q("DESCRICAO_CAMPO"))->AsString() + QLatin1Char('=') +
                     f.Q_Grid->FieldByName(Q("VALOR_CAMPO"))->AsString();
        // Back to the first row while the handlers are still off, so the move itself writes
        // nothing. A caller that had the cursor elsewhere finds it on the first row afterwards.
        f.Q_Grid->First();
        f.Q_Grid->AfterScroll = antes;
        f.Q_Grid->BeforeScroll = depois;
        return l;
    }
    // A stored title-1 payment of `banco` and `modalidade`, shown for change.
    void Pagina(int banco, const char* modalidade, const QString& extra, const QString& valores,
                const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& olha) {
        // Payments left by an earlier call are removed because each call stores its payment under
        // the same id, 753101. This lets one test call Pagina several times, or once per case in a
        // loop, with a fresh row each time.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 753001"));
        Pagamento(753101, 753001, banco, modalidade, extra, valores);
        AbreTitulo(753001);
        Mostra(olha);
    }
};

// Cutting, one table of codes and types on the Banco do Brasil settlement page.
TEST_F(Boleto, ABoletoIsCutIntoThePaymentsColumnsByTheTypesConfiguration) {
    // One cutting case: the type and layout to use, the code put in the edit, and the state
    // expected afterwards. Only the columns named in colunas are checked, so a case lists those
    // that tell a cut from no cut.
    struct Caso {
        const char* nome;
        int tipo;
        int layout;
        QString codigo;
        QString mensagem;                                        // the refusal, when there is one
        std::vector<std::pair<const char*, QString>> colunas;    // the row afterwards
        QStringList lista;                                        // the field list afterwards (empty: closed)
    };
    // The whole text is compared, with its \r. The 47 comes from type 7532, whose field starts at
    // position 20 and is 28 long: 20 + 28 - 1 = 47. The 44 is the length of kBoleto.
    const QString curta = QStringLiteral(
        "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\rExistem campos "
        "parametrizados que vão até a posição 47 e o código de barras informado possui apenas 44 posições.");
    // In the first case the value 0000012345 becomes 123,45, and the free field joins 67890
    // (position 20, length 5) to 12345678901234567890 (position 25, length 20). Those two rows are
    // stored in the opposite order, so joining them as stored would fail. Every case starts with
    // ANTES in CAMPO_LIVRE; where it is still there afterwards, the free field was not cut.
    const Caso casos[] = {
        {"the example boleto", 7531, 0, kBoleto, QString(),
         {{"CODIGO_BANCO", Q("237")}, {"MOEDA", Q("9")}, {"DIGITO_CODIGO_BARRA", Q("1")}, {"FATOR_VENCIMENTO", Q("1234")},
          {"VALOR_DOCUMENTO", Q("123,45")}, {"CAMPO_LIVRE", Q("6789012345678901234567890")}},
         {Q("Banco=237"), Q("Moeda=9"), Q("Dígito=1"), Q("Fator Vencimento=1234"), Q("Valor=123,45"),
          Q("Campo Livre=6789012345678901234567890")}},
        {"the digitable-line rows only", 7531, 1, kBoleto, QString(),
         {{"CODIGO_BANCO", Q("237")}, {"CAMPO_LIVRE", Q("ANTES")}}, {Q("Banco (linha)=237")}},
        {"a code shorter than the configuration", 7532, 0, kBoleto, curta, {{"CAMPO_LIVRE", Q("ANTES")}},
         {Q("Campo Livre=ANTES")}},
        {"a lone exclamation mark", 7531, 0, Q("!"), QString(), {{"CAMPO_LIVRE", Q("ANTES")}, {"CODIGO_BANCO", QString()}}, {}},
        {"an empty edit", 7531, 0, QString(), QString(), {{"CAMPO_LIVRE", Q("ANTES")}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pagina(1, "30", Q("codigo_banco_fornecedor, id_tipo_codbar, campo_livre"),
               QStringLiteral("237, %1, 'ANTES'").arg(c.tipo), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
                   ASSERT_TRUE(f.TabDupBancariaBB->TabVisible());
                   f.Q_Grid->Close();
                   ASSERT_TRUE(ui.robot.Select(f.rgTipoLayoutBB, c.layout).Ok());
                   // Choosing a layout rebuilds the list, so it is closed once more before the
                   // code is set. An open list at the end then comes from SetarCodBarraBoleto, and
                   // a closed one shows that the call returned without building it.
                   f.Q_Grid->Close();
                   f.edtCodBarBB->SetText(c.codigo);
                   // The expected message is registered before the call because the dialog comes
                   // up inside it. The refusal ends in EAbort, so the columns and the list are
                   // checked after the exception has been caught, which shows that the row kept
                   // its values.
                   if (!c.mensagem.isEmpty()) {
                       ui.ExpectMessage(mtError, c.mensagem);
                       EXPECT_THROW(f.SetarCodBarraBoleto(), EAbort);
                   } else {
                       f.SetarCodBarraBoleto();
                   }
                   for (const auto& [coluna, valor] : c.colunas) EXPECT_EQ(Col(f, coluna)->AsString(), valor) << coluna;
                   EXPECT_EQ(Lista(f), c.lista);
               });
    }
}

// Follows a value on its round trip: MontaGridCamposBoleto fills the list from the row, and
// SetaValorCampoBoleto writes the list back. The doubled quote in the SQL literal stores a single
// one, so D'AVILA must survive both directions without being doubled or cut.
TEST_F(Boleto, TheFieldListShowsQuotesAsTheyAreAndItsEditsReachTheRow) {
    Pagina(1, "30", Q("codigo_banco_fornecedor, id_tipo_codbar, campo_livre, codigo_banco"), Q("237, 7531, 'D''AVILA', 237"),
           [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
               f.MontaGridCamposBoleto();
               ASSERT_TRUE(Lista(f).contains(Q("Campo Livre=D'AVILA"))) << Lista(f).join(Q("|")).toStdString();
               // Written back as shown.
               f.SetaValorCampoBoleto(true);
               EXPECT_EQ(Col(f, "CAMPO_LIVRE")->AsString(), Q("D'AVILA"));
               // An empty number is listed as 0, and so written back.
               EXPECT_EQ(Col(f, "VALOR_DOCUMENTO")->AsString(), Q("0"));
               // An edit of the first row reaches the row when the value edit is left.
               f.MontaGridCamposBoleto();
               auto* valor = C<TDBEdit>(f, "dbeCampoBoletoBB");
               // The first row is Banco, the configuration row with ordem 1, which stands for
               // CODIGO_BANCO. The list is left in edit state without a post, so the exit handler
               // has to pick up a value that is still being edited.
               f.Q_Grid->First();
               f.Q_Grid->Edit();
               f.Q_Grid->FieldByName(Q("VALOR_CAMPO"))->SetAsString(Q("341"));
               // The handler is called directly, so it is first checked that one is assigned.
               // Without the check, a lost event link would show up as a failure inside the call
               // and not as a clear assertion.
               ASSERT_TRUE(valor->OnExit);
               valor->OnExit(valor);
               EXPECT_EQ(Col(f, "CODIGO_BANCO")->AsString(), Q("341"));
               // An edit reaches the row when the list scrolls on.
               f.Q_Grid->First();
               f.Q_Grid->Edit();
               f.Q_Grid->FieldByName(Q("VALOR_CAMPO"))->SetAsString(Q("001"));
               // Moving to the next row is what triggers the write here; no exit handler is
               // called. The typed 001 reads back as 1, so the leading zeros don't survive in
               // CODIGO_BANCO.
               f.Q_Grid->Next();
               EXPECT_EQ(Col(f, "CODIGO_BANCO")->AsString(), Q("1"));
           });
}

TEST_F(Boleto, TheFieldListIsWrittenIntoTheRowBeforeItIsPosted) {
    Pagina(1, "30", Q("codigo_banco_fornecedor, id_tipo_codbar, campo_livre"), Q("237, 7531, 'ANTES'"),
           [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
               f.MontaGridCamposBoleto();
               // With both scroll handlers off, neither the move to the last row nor the list's
               // own post can write to the payment row. That leaves the post of MainTable as the
               // step that has to carry the value over.
               const auto antes = f.Q_Grid->AfterScroll;
               f.Q_Grid->AfterScroll = nullptr;
               f.Q_Grid->BeforeScroll = nullptr;
               // The last row is Campo Livre, because the list follows ordem and the free field
               // has the highest numbers, 6 and 7, shown as one row.
               f.Q_Grid->Last();
               f.Q_Grid->Edit();
               f.Q_Grid->FieldByName(Q("VALOR_CAMPO"))->SetAsString(Q("DEPOIS"));
               f.Q_Grid->Post();
               f.Q_Grid->AfterScroll = antes;
               // Shows that the edit is still confined to the list. Without this line, DEPOIS
               // could have reached the row earlier and the check after the post would prove
               // nothing.
               ASSERT_EQ(Col(f, "CAMPO_LIVRE")->AsString(), Q("ANTES"));
               f.MainTable->Post();
               EXPECT_EQ(Col(f, "CAMPO_LIVRE")->AsString(), Q("DEPOIS"));
               // Nothing after this line in the callback raises the question, so it is registered
               // for the moment the page is left. It is answered with No.
               ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
           });
}

// Supplier bank of a settlement page: the bank's default type, once per bank.
TEST_F(Boleto, ASettlementPagesSupplierBankPicksTheBanksDefaultTypeOnce) {
    Pagina(1, "30", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        auto* banco = C<TDBEdit>(f, "dbtCodBancoFornBB");
        auto* tipo = C<TLabel>(f, "lblTipoCodBarBB");
        // The bank is typed and the focus moved as a user would do it, so the exit runs through
        // the control's own event. The later steps call the handler directly where the bank must
        // stay the same.
        ASSERT_TRUE(ui.robot.Type(banco, Q("237")).Ok());
        ASSERT_TRUE(ui.robot.Focus(f.edtCodBarBB).Ok());
        EXPECT_EQ(C<TLabel>(f, "lblBancoForn")->Caption(), Q("Bradesco"));
        EXPECT_EQ(Col(f, "ID_TIPO_CODBAR")->AsInteger(), 7531);
        EXPECT_EQ(tipo->Caption(), Q("Boleto Bradesco"));
        // Type 7531 has seven barcode rows, but the two pieces of CAMPO_LIVRE are listed as one
        // field, which leaves six. The digitable-line row has tipo 1 and isn't counted.
        EXPECT_EQ(Lista(f).size(), 6);
        // The same bank again: no new derivation, the type exit still runs.
        Col(f, "ID_TIPO_CODBAR")->SetAsInteger(7532);
        // The bank is still 237, whose default is 7531. If the exit derived the type again, it
        // would overwrite the 7532 set just before; only the description is expected to follow the
        // new type.
        f.BancoFornecedorLiquidacaoExit(banco);
        EXPECT_EQ(Col(f, "ID_TIPO_CODBAR")->AsInteger(), 7532);
        EXPECT_EQ(tipo->Caption(), Q("Bradesco Longo"));
        // A bank without a default keeps the type; a type of another bank shows no description.
        ASSERT_TRUE(ui.robot.TypeOver(banco, Q("341")).Ok());
        ASSERT_TRUE(ui.robot.Focus(f.edtCodBarBB).Ok());
        // Bank 341 has just type 7533, stored with codigo_barra_padrao 0, so there is no default
        // to apply and 7532 stays. Its description is empty because 7532 belongs to bank 237.
        EXPECT_EQ(Col(f, "ID_TIPO_CODBAR")->AsInteger(), 7532);
        EXPECT_EQ(tipo->Caption(), QString());
        // NovoCodBanco holds the supplier bank handled last, here 341, even though that bank
        // brought no new type.
        EXPECT_EQ(f.NovoCodBanco, 341);
    });
}

TEST_F(Boleto, TheTypeExitWantsASupplierBankAndTheCnab240PageAKnownOne) {
    Pagina(1, "30", Q("id_tipo_codbar"), Q("7531"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Col(f, "CODIGO_BANCO_FORNECEDOR")->Clear();
        ui.ExpectMessageBox(Q("Informe o banco do fornecedor/pagamento para continuar!"), Q(".:: Advertência ::."));
        // A type can't be described without its bank, so the exit stops with EAbort after the
        // message. Compare the unknown bank below, where the exit reports the error and returns
        // normally.
        EXPECT_THROW(f.TipoCodBarExit(C<TDBEdit>(f, "dbtTipoCodBarBB")), EAbort);
    });
    Pagina(237, "30", Q("codigo_banco_fornecedor"), Q("998"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        ASSERT_TRUE(f.TabDupBancariaBradesco->TabVisible());
        ui.ExpectMessage(mtError, Q("Banco não encontrado. Verifique!"));
        // Bank 998 is reported and its label emptied, yet the typed code stays in the row and
        // nothing is thrown. A change that aborted or cleared the column here would break the last
        // check.
        f.BancoFornecedorLiquidacaoExit(C<TDBEdit>(f, "dbtCodBancoFornBradesco"));
        EXPECT_EQ(C<TLabel>(f, "lblBancoFornBradesco")->Caption(), QString());
        EXPECT_EQ(Col(f, "CODIGO_BANCO_FORNECEDOR")->AsInteger(), 998);
    });
}

TEST_F(Boleto, TheLayoutChoiceNamesTheCodeAndRebuildsTheList) {
    Pagina(1, "30", Q("codigo_banco_fornecedor, id_tipo_codbar"), Q("237, 7531"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        ASSERT_TRUE(ui.robot.Select(f.rgTipoLayoutBB, 1).Ok());
        EXPECT_EQ(C<TLabel>(f, "lblCodBarBB")->Caption(), Q("Linha Digitável"));
        // Layout 1 selects the configuration rows with tipo 1, and type 7531 has one of them. The
        // payment was stored without codigo_banco, and an empty number is listed as 0.
        EXPECT_EQ(Lista(f), QStringList{Q("Banco (linha)=0")});
        ASSERT_TRUE(ui.robot.Select(f.rgTipoLayoutBB, 0).Ok());
        EXPECT_EQ(C<TLabel>(f, "lblCodBarBB")->Caption(), Q("Código de Barra"));
        EXPECT_EQ(Lista(f).size(), 6);
    });
}

// Credit pages' supplier bank.
TEST_F(Boleto, CreditPagesNameTheSupplierBankAndTheStrictOnesRefuseAnUnknownOne) {
    // The clearing-house code is stored as 018 beforehand so that both outcomes can be seen: bank
    // 237 leaves it alone, while bank 1 sets it to null.
    Pagina(1, "01", Q("codigo_compensacao"), Q("'018'"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        auto* bb = C<TDBEdit>(f, "dbeCodBancoForn");
        ASSERT_TRUE(ui.robot.TypeOver(bb, Q("237")).Ok());
        ASSERT_TRUE(ui.robot.Focus(f.DBEdit2).Ok());
        EXPECT_EQ(Col(f, "BANCO_CREDITO")->AsString(), Q("Bradesco"));
        EXPECT_EQ(Col(f, "CODIGO_COMPENSACAO")->AsString(), Q("018"));
        // Code 1 empties the clearing-house code.
        Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(1);
        f.BancoCreditoExit(bb);
        EXPECT_EQ(Col(f, "BANCO_CREDITO")->AsString(), Q("Banco do Brasil"));
        EXPECT_TRUE(Col(f, "CODIGO_COMPENSACAO")->IsNull());
    });
    Pagina(237, "01", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        auto* e = C<TDBEdit>(f, "dbeCodBancoFornBradesco");
        // Focused first: leaving the paying bank would bring the stored bank back.
        ASSERT_TRUE(ui.robot.Focus(e).Ok());
        Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(998);
        ui.ExpectMessage(mtError, Q("Banco não encontrado. Verifique!"));
        // This exit is the lenient one: an unknown bank gives a message and an empty name, but no
        // exception, and 998 stays in the row. The strict exit on the page of bank 756 aborts for
        // the same code.
        f.BancoCreditoExit(e);
        EXPECT_EQ(Col(f, "BANCO_CREDITO")->AsString(), QString());
        EXPECT_EQ(Col(f, "CODIGO_BANCO_FORNECEDOR")->AsInteger(), 998);
    });
    Pagina(756, "01", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        auto* e = C<TDBEdit>(f, "DBEdit156");
        // Empty: no message.
        Col(f, "CODIGO_BANCO_FORNECEDOR")->Clear();
        // No message is registered before this call, since an empty bank is accepted even by the
        // strict exit.
        f.BancoCreditoEstritoExit(e);
        Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(998);
        // An old name is put in first so that the clearing is visible. The strict exit must null
        // the name before it aborts, or the page would go on showing a bank that doesn't match the
        // code.
        Col(f, "BANCO_CREDITO")->SetAsString(Q("ANTIGO"));
        ui.ExpectMessage(mtError, Q("Banco do Fornecedor não Localizado! Por favor, verifique!"));
        EXPECT_THROW(f.BancoCreditoEstritoExit(e), EAbort);
        EXPECT_TRUE(Col(f, "BANCO_CREDITO")->IsNull());
        Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(341);
        f.BancoCreditoEstritoExit(e);
        EXPECT_EQ(Col(f, "BANCO_CREDITO")->AsString(), Q("Itaú"));
    });
}

// Paying bank.
TEST_F(Boleto, APayingBankWithoutRemittanceHidesEveryPage) {
    Pagina(1, "01", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Col(f, "CODIGO_BANCO_MODALIDADE")->SetAsInteger(999);
        ui.ExpectMessage(mtError, Q("Banco não Localizado! Por favor, verifique!"));
        EXPECT_THROW(f.DBEdit2Exit(f.DBEdit2), EAbort);
        // The pages are walked by index and not by name, so a page added later is covered without
        // touching this test.
        for (int i = 0; i < f.PageControl1->PageCount(); ++i) EXPECT_FALSE(f.PageControl1->Pages(i)->TabVisible()) << i;
    });
}

TEST_F(Boleto, ThePayingBankExitFillsTheSupplierBankOnInsertAndOverwritesOnEdit) {
    // Edit: the stored row's bank replaces the one typed.
    Pagina(1, "01", Q("codigo_banco_fornecedor"), Q("33"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Stands for a bank typed by the user. On a stored row the paying bank's exit brings back
        // the stored 33, and the name follows it, which is why other tests move the focus away
        // before they set the supplier bank.
        Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(1);
        f.DBEdit2Exit(f.DBEdit2);
        EXPECT_EQ(Col(f, "CODIGO_BANCO_FORNECEDOR")->AsInteger(), 33);
        EXPECT_EQ(Col(f, "BANCO_CREDITO")->AsString(), Q("Santander"));
        EXPECT_EQ(Col(f, "BANCO_MODALIDADE")->AsString(), Q("Banco do Brasil"));
        EXPECT_TRUE(f.TabBrasil->TabVisible());
    });
    // Insert: only an empty one takes the supplier's bank (341).
    Run(Q("DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 753001"));
    AbreTitulo(753001);
    // The same steps with an empty and with a filled supplier bank. Empty takes the supplier's
    // 341; the 1 already there stays 1, unlike on a stored row, where the exit overwrites it.
    for (const bool vazio : {true, false}) {
        SCOPED_TRACE(vazio);
        Mostra(
            [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
                Col(f, "CODIGO_BANCO_MODALIDADE")->SetAsInteger(1);
                if (vazio) Col(f, "CODIGO_BANCO_FORNECEDOR")->Clear();
                else Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(1);
                f.DBEdit2Exit(f.DBEdit2);
                EXPECT_EQ(Col(f, "CODIGO_BANCO_FORNECEDOR")->AsInteger(), vazio ? 341 : 1);
            },
            true);
    }
}

TEST_F(Boleto, TheBankRegistryButtonOpensTheRegistryAndReleasesIt) {
    Pagina(1, "01", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // The callback is registered before the click because the click doesn't return until the
        // modal form is closed. The callback has to close it, and by then F_Banco must point to
        // the open form; after the click it must be null again.
        ui.ExpectModal<TF_Banco>([&](TF_Banco& b) {
            EXPECT_EQ(F_Banco, &b);
            EXPECT_TRUE(b.Q_Banco->Locate(Q("CODIGO_BANCO"), Variant(237)));
            b.Close();
        });
        ASSERT_TRUE(ui.robot.Click(f.SpeedButton7).Ok());
        EXPECT_EQ(F_Banco, nullptr);
    });
}

// Supplier registry update.
TEST_F(Boleto, UpdatingTheSupplierWritesTheAccountOrTheKey) {
    const QString pergunta =
        Q("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?");
    // Reads the four registry columns from the database as one string, so a single comparison
    // covers both what was written and what had to stay.
    const auto fornecedor = [&] {
        auto q = Le(Q("SELECT codigo_banco, codigo_agencia, conta_corrente_fornecedor, chave_pix FROM kaldo_mat.fornecedor"
                        " WHERE codigo_fornecedor = 7520"));
        return QStringLiteral("%1|%2|%3|%4")
            .arg(q->Fields().Fields(0)->AsString(), q->Fields().Fields(1)->AsString(), q->Fields().Fields(2)->AsString(),
                 q->Fields().Fields(3)->AsString());
    };
    const QString antes = fornecedor();
    // Pins the starting values, since antes is also the expected result of the case answered No.
    // If the base rows change, the test stops here and not with a puzzling difference later.
    ASSERT_EQ(antes, Q("341|1234|98765|fornecedor@exemplo.com.br"));
    struct Caso {
        const char* nome;
        int banco;
        const char* modalidade;
        int resposta;
        QString aviso;
        QString depois;
    };
    // What gets written depends on the paying bank: with 422 the bank, agency and account change
    // and the key stays, while with 341 the key changes and the account stays. The 341 case
    // expects no closing notice, so its aviso is empty.
    const Caso casos[] = {
        {"answered No", 422, "45", IDNO, QString(), antes},
        {"Safra PIX: the account", 422, "45", IDYES, Q("Dados atualizados!"), Q("33|4321|555|fornecedor@exemplo.com.br")},
        {"Itaú PIX: the key, checked and upper-cased first", 341, "45", IDYES, QString(), Q("341|1234|98765|NOVA@EXEMPLO.COM.BR")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from the same supplier row, because a case answered Yes changes it for
        // those that follow.
        Run(Q("UPDATE kaldo_mat.fornecedor SET codigo_banco = 341, codigo_agencia = '1234', conta_corrente_fornecedor = '98765',"
              " chave_pix = 'fornecedor@exemplo.com.br' WHERE codigo_fornecedor = 7520"));
        Pagina(c.banco, c.modalidade, QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(33);
            Col(f, "CODIGO_AGENCIA_FORNECEDOR")->SetAsInteger(4321);
            Col(f, "CONTA_CORRENTE_FORNECEDOR")->SetAsInteger(555);
            Col(f, "TIPO_CHAVE")->SetAsString(Q("02"));
            // Written in lower case so that the upper-casing done before the update can be seen in
            // the stored key.
            Col(f, "CHAVE_PIX")->SetAsString(Q("nova@exemplo.com.br"));
            ui.ExpectMessageBox(pergunta, Q(".:: Confirmação ::."), c.resposta);
            if (!c.aviso.isEmpty()) ui.ExpectMessageBox(c.aviso, Q(".:: Advertência ::."));
            f.B_AtualizaCadFornClick(f.B_AtualizaCadForn);
        });
        EXPECT_EQ(fornecedor(), c.depois);
    }
}

TEST_F(Boleto, AFailedSupplierUpdateLeavesTheRegistryAsItWas) {
    Run(Q("UPDATE kaldo_mat.fornecedor SET codigo_banco = 341, codigo_agencia = '1234' WHERE codigo_fornecedor = 7520"));
    Pagina(422, "01", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Bank 33 would be accepted by itself. Finding 341 in the registry afterwards therefore
        // shows that the whole update was dropped, and not just the agency.
        Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(33);
        // An agency too long for the registry's column.
        Col(f, "CODIGO_AGENCIA_FORNECEDOR")->SetAsFloat(123456789012345.0);
        ui.ExpectMessageBox(Q("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?"),
                            Q(".:: Confirmação ::."), IDYES);
        ui.ExpectMessageBox(Q("Não foi possível atualizar os dados no cad. do forncedor!"), Q(".:: Advertência ::."));
        EXPECT_THROW(f.B_AtualizaCadFornClick(f.B_AtualizaCadForn), EAbort);
    });
    auto q = Le(Q("SELECT codigo_banco, codigo_agencia FROM kaldo_mat.fornecedor WHERE codigo_fornecedor = 7520"));
    EXPECT_EQ(q->Fields().Fields(0)->AsInteger(), 341);
    EXPECT_EQ(q->Fields().Fields(1)->AsString(), Q("1234"));
}

// Payee, DOC and HSBC fields.
// The DOC sub-page tabs as its exits move the focus: balance time, DOC/TED
// type, the two purpose groups, the account type.
TEST_F(Boleto, TheDocSubPageTabsFromTheBalanceTimeToTheAccountType) {
    Pagina(237, "03", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // The names stand in the order the focus has to take. The form's full tab list is filtered
        // down to these five, so other controls may sit between them without failing the test.
        // Both sides are joined into text, so a failure prints the two sequences.
        const QStringList campos{Q("AdrockDBDateTimeEdit4"), Q("AdrockRadioGroup2"), Q("AdrockRadioGroup3"),
                                 Q("AdrockRadioGroup4"), Q("AdrockDBRadioGroup1")};
        std::vector<TWinControl*> ordem;
        f.TabSheet_doc->GetTabOrderList(ordem);
        QStringList vistos;
        for (TWinControl* c : ordem)
            if (campos.contains(c->Name())) vistos << c->Name();
        EXPECT_EQ(vistos.join(Q(", ")).toStdString(), campos.join(Q(", ")).toStdString());
    });
}

TEST_F(Boleto, PayeeDocAndHsbcDefaults) {
    Pagina(237, "03", Q("tipo_pessoa_favorecido, tipo_conta"), Q("'J', '2'"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Col(f, "RAZAO_SOCIAL_FAVORECIDO")->SetAsString(Q("FULANO"));
        // The exits in this test are called with a null sender: they work on the row and are not
        // told which control was left. The row starts with J, so the F after a name is filled in
        // must come from this exit; with the name empty, J stays.
        f.DBEdit32Exit(nullptr);
        EXPECT_EQ(Col(f, "TIPO_PESSOA_FAVORECIDO")->AsString(), Q("F"));
        Col(f, "TIPO_PESSOA_FAVORECIDO")->SetAsString(Q("J"));
        Col(f, "RAZAO_SOCIAL_FAVORECIDO")->Clear();
        f.DBEdit32Exit(nullptr);
        EXPECT_EQ(Col(f, "TIPO_PESSOA_FAVORECIDO")->AsString(), Q("J"));
        // Balance time: an unset DOC/TED type becomes "C", a "D" stays.
        Col(f, "CAMPO_LIVRE")->Clear();
        f.AdrockDBDateTimeEdit4Exit(nullptr);
        EXPECT_EQ(Col(f, "CAMPO_LIVRE")->AsString(), Q("C"));
        Col(f, "CAMPO_LIVRE")->SetAsString(Q("D"));
        f.AdrockDBDateTimeEdit4Exit(nullptr);
        EXPECT_EQ(Col(f, "CAMPO_LIVRE")->AsString(), Q("D"));
        // DOC/TED type: an unset purpose becomes 1, a set one stays.
        Col(f, "FINALIDADE_DOC")->Clear();
        f.AdrockRadioGroup2Exit(nullptr);
        EXPECT_EQ(Col(f, "FINALIDADE_DOC")->AsString(), Q("1"));
        Col(f, "FINALIDADE_DOC")->SetAsString(Q("7"));
        f.AdrockRadioGroup2Exit(nullptr);
        EXPECT_EQ(Col(f, "FINALIDADE_DOC")->AsString(), Q("7"));
        // The credit page's account type "2" becomes "01"; a DOC type stays.
        f.AdrockRadioGroup3Exit(nullptr);
        EXPECT_EQ(Col(f, "TIPO_CONTA")->AsString(), Q("01"));
        Col(f, "TIPO_CONTA")->SetAsString(Q("12"));
        f.AdrockRadioGroup3Exit(nullptr);
        EXPECT_EQ(Col(f, "TIPO_CONTA")->AsString(), Q("12"));
    });
    Pagina(399, "34", Q("finalidade_doc"), Q("'95'"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // The stored purpose 95 must survive this exit. The next step empties it and calls the
        // radio group's exit, which fills in 20.
        f.DBEdit5Exit(nullptr);
        EXPECT_EQ(Col(f, "FINALIDADE_DOC")->AsString(), Q("95"));
        Col(f, "FINALIDADE_DOC")->Clear();
        f.AdrockDBRadioGroup6Exit(nullptr);
        EXPECT_EQ(Col(f, "FINALIDADE_DOC")->AsString(), Q("20"));
        // INSS code: a known one brings its description and id; an unknown one clears both.
        ASSERT_TRUE(ui.robot.Type(f.DBEdit11, Q("2100")).Ok());
        ASSERT_TRUE(ui.robot.Focus(f.DBEdit2).Ok());
        EXPECT_EQ(Col(f, "DESCRICAO_PARAMETRO_PAG_INSS")->AsString(), Q("Empresas em Geral - CNPJ"));
        EXPECT_EQ(Col(f, "ID_PARAMETRO_PAGAMENTO_INSS")->AsInteger(), 7531);
        // The unknown code itself stays in the row; its description and id are cleared, so a
        // payment can't keep the id 7531 found for the earlier code. No message is registered, as
        // none is expected.
        Col(f, "CODIGO_PARAMETRO_PAG_INSS")->SetAsString(Q("9999"));
        f.DBEdit11Exit(f.DBEdit11);
        EXPECT_EQ(Col(f, "CODIGO_PARAMETRO_PAG_INSS")->AsString(), Q("9999"));
        EXPECT_EQ(Col(f, "DESCRICAO_PARAMETRO_PAG_INSS")->AsString(), QString());
        EXPECT_TRUE(Col(f, "ID_PARAMETRO_PAGAMENTO_INSS")->IsNull());
    });
}

// Searches: every kind through the global search dialog, by button or F3; the
// dialog lists what the search may offer, and a chosen row reaches the row and
// runs the edit's exit.
TEST_F(Boleto, SearchesOfferTheRightRowsAndAChosenOneRunsTheEditsExit) {
    using Colunas = std::vector<std::pair<const char*, QString>>;
    // One search case. The dialog is checked against listados and ausentes, then escolha is picked
    // by its code, and after the dialog closes colunas is compared with the row and rotulos with
    // the labels. A default-built QVariant as escolha means the search is cancelled.
    struct Caso {
        const char* nome;
        int banco;
        const char* modalidade;
        QString extra, valores;
        const char* controle;       // the search button, or the edit F3 is pressed on
        bool f3;
        QStringList listados, ausentes;   // first column of the dialog
        QVariant escolha;                 // the "Código" chosen; none: cancelled
        Colunas colunas;
        Colunas rotulos;
        const char* leiaute = nullptr;    // Bradesco's layout for this case
    };
    // The paying-bank search must leave out the bank without remittance, while the supplier-bank
    // search must offer it. The type searches are limited to the supplier's bank: with 237 types
    // 7531 and 7532 are listed and 7533 is not, and with 341 it is the other way round.
    const Caso casos[] = {
        {"paying bank, only banks with remittance", 1, "01", QString(), QString(), "SpeedButton6", false,
         {Q("Itaú"), Q("Bradesco")}, {Q("Banco Sem Página")}, 341,
         {{"CODIGO_BANCO_MODALIDADE", Q("341")}, {"BANCO_MODALIDADE", Q("Itaú")}}, {}},
        {"paying bank by F3", 1, "01", QString(), QString(), "DBEdit2", true, {Q("Santander")}, {}, 33,
         {{"CODIGO_BANCO_MODALIDADE", Q("33")}}, {}},
        {"settlement supplier bank picks the default type", 1, "30", QString(), QString(), "psqBancoBB", false,
         {Q("Bradesco"), Q("Banco Sem Página")}, {}, 237, {{"CODIGO_BANCO_FORNECEDOR", Q("237")}, {"ID_TIPO_CODBAR", Q("7531")}},
         {{"lblBancoForn", Q("Bradesco")}, {"lblTipoCodBarBB", Q("Boleto Bradesco")}}},
        {"settlement supplier bank by F3", 341, "30", QString(), QString(), "dbtCodBancoFornItau", true, {Q("Bradesco")}, {}, 237,
         {{"CODIGO_BANCO_FORNECEDOR", Q("237")}, {"ID_TIPO_CODBAR", Q("7531")}}, {{"lblBancoFornItau", Q("Bradesco")}}},
        {"cancelled search changes nothing", 1, "30", Q("codigo_banco_fornecedor"), Q("341"), "psqBancoBB", false, {}, {},
         QVariant(), {{"CODIGO_BANCO_FORNECEDOR", Q("341")}, {"ID_TIPO_CODBAR", QString()}}, {}},
        {"credit supplier bank by F3", 1, "01", QString(), QString(), "dbeCodBancoForn", true, {Q("Itaú")}, {}, 341,
         {{"CODIGO_BANCO_FORNECEDOR", Q("341")}, {"BANCO_CREDITO", Q("Itaú")}}, {}},
        {"strict credit supplier bank", 756, "01", QString(), QString(), "SpeedButton29", false, {Q("Safra")}, {}, 422,
         {{"CODIGO_BANCO_FORNECEDOR", Q("422")}, {"BANCO_CREDITO", Q("Safra")}}, {}},
        {"DOC supplier bank is named by the credit page's exit", 237, "03", QString(), QString(), "SpeedButton3", false,
         {Q("Itaú")}, {}, 341, {{"CODIGO_BANCO_FORNECEDOR", Q("341")}, {"BANCO_CREDITO", Q("Itaú")}}, {}, "PAGFOR"},
        {"types of the supplier's bank only, by F3", 1, "30", Q("codigo_banco_fornecedor"), Q("237"), "dbtTipoCodBarBB", true,
         {Q("Boleto Bradesco"), Q("Bradesco Longo")}, {Q("Boleto Itaú")}, 7532, {{"ID_TIPO_CODBAR", Q("7532")}},
         {{"lblTipoCodBarBB", Q("Bradesco Longo")}}},
        {"types by button", 341, "30", Q("codigo_banco_fornecedor"), Q("341"), "psqTipoCodBarItau", false, {Q("Boleto Itaú")},
         {Q("Boleto Bradesco")}, 7533, {{"ID_TIPO_CODBAR", Q("7533")}}, {{"lblTipoCodBarItau", Q("Boleto Itaú")}}},
        {"INSS code by F3", 399, "34", QString(), QString(), "DBEdit11", true, {Q("2100")}, {}, Q("2100"),
         {{"CODIGO_PARAMETRO_PAG_INSS", Q("2100")}, {"DESCRICAO_PARAMETRO_PAG_INSS", Q("Empresas em Geral - CNPJ")},
          {"ID_PARAMETRO_PAGAMENTO_INSS", Q("7531")}},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written before each case, as the layout set by one would otherwise carry over to the
        // next. A case without a leiaute gets CNAB 240. It must come before Pagina, so that the
        // page is shown with the layout already in place.
        Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = '%1' WHERE codigo_banco = 237").arg(Q(c.leiaute ? c.leiaute : "CNAB 240")));
        Pagina(c.banco, c.modalidade, c.extra, c.valores, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            // Registered before the key or click that opens the dialog. The callback runs while
            // the dialog is open, so the rows are read from its query there, and it must end in
            // Cancel or OK for the action below to return.
            ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                QStringList linhas;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) linhas << p.Query->Fields()[0]->AsString();
                for (const QString& l : c.listados) EXPECT_TRUE(linhas.contains(l)) << l.toStdString();
                for (const QString& l : c.ausentes) EXPECT_FALSE(linhas.contains(l)) << l.toStdString();
                if (!c.escolha.isValid()) {
                    EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
                    return;
                }
                // Locate puts the query on the wanted row, and OK takes the row the cursor is on.
                // The loop above has left the cursor at the end, so this step is needed even where
                // the list has a single row.
                ASSERT_TRUE(p.Query->Locate(Q("Código"), Variant(c.escolha)));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            const vcl::test::ActionResult r = c.f3 ? ui.robot.PressKey(C<TDBEdit>(f, c.controle), VK_F3)
                                        : ui.robot.Click(C<TSpeedButton>(f, c.controle));
            ASSERT_TRUE(r.Ok()) << r.Describe().toStdString();
            for (const auto& [coluna, valor] : c.colunas) EXPECT_EQ(Col(f, coluna)->AsString(), valor) << coluna;
            for (const auto& [rotulo, texto] : c.rotulos) EXPECT_EQ(C<TLabel>(f, rotulo)->Caption(), texto) << rotulo;
        });
        // Fails when a registered dialog was not used up, which catches a search that didn't open
        // at all. Checking it inside the loop ties the failure to the case named in the trace.
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(Boleto, SearchesThatMustNotOpen) {
    // A type search without a supplier bank opens nothing and goes back to the bank, on every page.
    Pagina(341, "30", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Focused first: leaving the paying bank would bring the stored bank back.
        ASSERT_TRUE(ui.robot.Focus(C<TWinControl>(f, "edtCodBarItau")).Ok());
        Col(f, "CODIGO_BANCO_FORNECEDOR")->Clear();
        const vcl::test::ActionResult r = ui.robot.Click(C<TSpeedButton>(f, "psqTipoCodBarItau"));
        // The handler stops with an abort, which the robot reports in its result instead of
        // throwing. No modal was registered, so a search dialog opening here would be unexpected.
        EXPECT_TRUE(r.Aborted()) << r.Describe().toStdString();
        EXPECT_EQ(f.ActiveControl(), C<TDBEdit>(f, "dbtCodBancoFornItau"));
    });
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

TEST_F(Boleto, ScreenshotOfASettlementPageAfterACut) {
    Pagina(1, "30", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        auto* banco = C<TDBEdit>(f, "dbtCodBancoFornBB");
        ASSERT_TRUE(ui.robot.Type(banco, Q("237")).Ok());
        ASSERT_TRUE(ui.robot.Focus(f.edtCodBarBB).Ok());
        f.edtCodBarBB->SetText(kBoleto);
        f.SetarCodBarraBoleto();
        ASSERT_EQ(Lista(f).size(), 6);
        const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
        // Without the variable the test ends here and passes, having still checked the cut and its
        // six rows. The picture is taken only on request and isn't compared with anything.
        if (dir.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(f.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/modalidade_codigo_barras.png")));
    });
}

} // namespace
