// The Banrisul, Safra, Sofisa and Sicoob pages of the payment-modality screen
// set up and cleared by form of payment, the tax payments (INSS and GPS
// codes, FGTS), the Citibank branch, the clearing-house click and the DDA
// account kind. New rows are made as the title detail makes them; the page
// state is read from the widget tree.
#include "tests/payables/banks/ModalidadeFixture.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <QDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Each test runs the real form against rows in the database. The fixture seeds two INSS codes,
// then Pagina clears the payments of title 753001, stores one if the case is an edited row, opens
// the title and hands the shown form to a lambda. The lambda changes columns of MainTable, calls
// the form's handlers directly or through the robot, and checks columns and controls by component
// name. Since the form's set-up reads the row, a column has to be written before the handler that
// depends on it. Expected message boxes and modal dialogs are registered before the call that
// opens them.
class BancosLista : public kaldo::test::ModalidadeTest {
protected:
    void InsertRows() override {
        ModalidadeTest::InsertRows();
        // Deleting first removes rows left by a run that stopped before TearDown, so the insert
        // below does not meet its own ids again.
        Run(Q("DELETE FROM kaldo_rh.parametro_pagamento_inss WHERE id_parametro_pagamento_inss BETWEEN 7551 AND 7559"));
        // Tests rely on these pairs: code 2100 must resolve to id 7551 and code 2631 to id 7552.
        // Code 9999 is used as the unknown one, so it must not be added here.
        Run(Q("INSERT INTO kaldo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES"
              " (7551, '2100', 'Empresas em Geral - CNPJ'), (7552, '2631', 'Contribuição Retida sobre NF')"));
    }
    // The rows of this class go first, while what the base fixture set up is still in place.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_rh.parametro_pagamento_inss WHERE id_parametro_pagamento_inss BETWEEN 7551 AND 7559"));
        ModalidadeTest::TearDown();
    }
    // Finds a control by name and casts it. A fatal assertion cannot stand in a function that
    // returns a value, so a wrong name or type records a failure and the caller receives null.
    // Callers that want to stop there add their own ASSERT_NE.
    template <class T = TControl>
    T* C(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* nome) {
        auto* c = dynamic_cast<T*>(f.FindComponent(Q(nome)));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    // Reads and writes go to the form's own dataset, so a value set by a test is the one its
    // handlers and data-bound controls work with.
    static TField* Col(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* c) { return f.MainTable->FieldByName(Q(c)); }
    // Gives an empty string if the page control is hidden, has no active page, or its active page
    // has no visible tab. One comparison with a tab name therefore covers visibility and selection
    // together.
    static QString Aba(TPageControl* pc) {
        return pc->Visible() && pc->ActivePage() && pc->ActivePage()->TabVisible() ? pc->ActivePage()->Name() : QString();
    }
    // A title-1 payment of `banco` and `modalidade`: stored and shown for
    // change, or new (inserted, the form of payment chosen, the set-up run).
    void Pagina(int banco, const char* modalidade, bool novo, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& olha,
                const QString& extra = QString(), const QString& valores = QString()) {
        // Loops call this method several times in one test, and each edited case stores its
        // payment under the same id 753101, so the previous one has to go first. For a new row it
        // also means the title starts with no payment.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 753001"));
        // `extra` is a comma-separated list of column names and `valores` the matching SQL
        // literals in the same order, quotes included. Both matter for a stored row only; with
        // `novo` they are ignored.
        if (!novo) Pagamento(753101, 753001, banco, modalidade, extra, valores);
        AbreTitulo(753001);
        Mostra(
            [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
                // A stored row already holds its bank and form when shown, so it needs no further
                // step. A new row gets the bank first, because the same form code occurs at
                // several banks (41, 637 and 756 all have a \"01\") and the set-up run by Escolhe
                // needs both values.
                if (novo) {
                    Col(f, "CODIGO_BANCO_MODALIDADE")->SetAsFloat(banco);
                    f.MostraTabBanco();
                    Escolhe(f, modalidade);
                }
                olha(f);
            },
            novo);
    }
    // The form of payment chosen as the selector does: its code, then the set-up.
    static void Escolhe(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* modalidade) {
        // The column must be written before PageControl1Change, which sets the page up for the
        // form of payment found in the row. It may be called repeatedly on one open form, as the
        // tests that switch forms do.
        Col(f, "MODALIDADE_PAGAMENTO")->SetAsString(Q(modalidade));
        f.PageControl1Change(f.PageControl1);
    }
};

// ------------------------------------------------------------ the four pages

TEST_F(BancosLista, EachPageShowsTheTabOfItsFormAndTheClearingHouseByNewOrEditedRow) {
    struct Caso {
        const char* nome;
        int banco;
        const char* modalidade;
        bool novo;
        // Null leaves the column out of the insert; a text is wrapped in SQL quotes. Where the
        // set-up should replace the value, the stored one differs from the expected one, so a
        // set-up that did nothing would fail: bank 41 form 05 stores 018 and must end at 700.
        const char* compensacaoGuardada;   // the stored row's (edited rows)
        const char* aba;
        QString compensacao;               // CODIGO_COMPENSACAO afterwards
        const char* camara;                // the clearing-house choice
        bool camaraHabilitada;
        // The default -1 skips both PIX checks, so rows that give no value here are not tested for
        // them.
        int painelPix = -1;                // Banrisul credit: pnlBanrisulPix enabled (1) or not (0)
        int chavePix = -1;                 // and the key memo able to take the focus
    };
    // Several forms appear both as edited and as new because the outcome can depend on it. Form 10
    // of bank 41 keeps a stored 700 when edited and leaves the choice enabled, while a new row
    // gets 018 and the choice is locked. For 637, form 01 stored with 018 must come out empty.
    const Caso casos[] = {
        {"Banrisul 10 edited keeps its clearing house", 41, "10", false, "700", "tabBanrisulContaCorrente", Q("700"),
         "rgpBanrisulCamaraCompensacao", true, 0, 0},
        {"Banrisul 10 new gets TED", 41, "10", true, nullptr, "tabBanrisulContaCorrente", Q("018"), "rgpBanrisulCamaraCompensacao",
         false, 0, 0},
        {"Banrisul 05 edited gets DOC", 41, "05", false, "018", "tabBanrisulContaCorrente", Q("700"), "rgpBanrisulCamaraCompensacao",
         false, 0, 0},
        {"Banrisul 05 new gets DOC", 41, "05", true, nullptr, "tabBanrisulContaCorrente", Q("700"), "rgpBanrisulCamaraCompensacao",
         false, 0, 0},
        // The clearing routine enables the choice again after the page routine.
        {"Banrisul 45 new gets PIX", 41, "45", true, nullptr, "tabBanrisulContaCorrente", Q("009"), "rgpBanrisulCamaraCompensacao",
         true, 1, 1},
        {"Banrisul 31", 41, "31", false, "700", "tabBanrisulTT", Q("700"), "rgpBanrisulCamaraCompensacao", true},
        {"Banrisul 16", 41, "16", false, nullptr, "tabBanrisulTributo", QString(), "rgpBanrisulCamaraCompensacao", true},
        {"Safra TED", 422, "TED", false, nullptr, "tabSafraContaCorrente", Q("02"), "rgpSafraCamaraCompensacao", false},
        {"Safra CAB new", 422, "CAB", true, nullptr, "tabSafraTitulo", QString(), "rgpSafraCamaraCompensacao", true},
        {"Sofisa 41 edited: the page routine", 637, "41", false, "700", "tabSofisaContaCorrente", Q("018"),
         "rgpSofisaCamaraCompensacao", false},
        {"Sofisa 41 new: the clearing routine", 637, "41", true, nullptr, "tabSofisaContaCorrente", Q("018"),
         "rgpSofisaCamaraCompensacao", false},
        {"Sofisa 01 edited is cleared", 637, "01", false, "018", "tabSofisaContaCorrente", QString(), "rgpSofisaCamaraCompensacao",
         true},
        {"Sofisa 47", 637, "47", false, nullptr, "tabSofisaPIX", QString(), "rgpSofisaCamaraCompensacao", true},
        {"Sicoob 03 edited", 756, "03", false, "018", "TbSCreditoCCSicoob", Q("700"), "cxDBRadioGroup28", false},
        {"Sicoob 43 new", 756, "43", true, nullptr, "TbSCreditoCCSicoob", Q("018"), "cxDBRadioGroup28", false},
        {"Sicoob 05 edited is cleared", 756, "05", false, "700", "TbSCreditoCCSicoob", QString(), "cxDBRadioGroup28", true},
        {"Sicoob 18", 756, "18", false, nullptr, "TbSTributoSicoob", QString(), "cxDBRadioGroup28", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pagina(
            c.banco, c.modalidade, c.novo,
            [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
                auto* aba = C<TTabSheet>(f, c.aba);
                // A fatal assertion here returns from the lambda, not from the test body.
                ASSERT_NE(aba, nullptr);
                // The page control is reached through the tab's parent, so the table needs no page
                // control name for each bank.
                EXPECT_EQ(Aba(dynamic_cast<TPageControl*>(aba->Parent())), Q(c.aba));
                EXPECT_EQ(Col(f, "CODIGO_COMPENSACAO")->AsString(), c.compensacao);
                // The enabled state is compared on credit tabs only, recognised by two name
                // patterns because bank 756 names its tab differently (TbSCreditoCCSicoob). For
                // the other tabs, such as tabBanrisulTT or tabSofisaPIX, the `camaraHabilitada`
                // value in the table is not read.
                if (QLatin1String(c.aba).contains(QLatin1String("ContaCorrente")) || QLatin1String(c.aba).contains(QLatin1String("CreditoCC"))) {
                    EXPECT_EQ(C(f, c.camara)->Enabled(), c.camaraHabilitada);
                }
                if (c.painelPix >= 0) {
                    auto* pix = C<TPanel>(f, "pnlBanrisulPix");
                    ASSERT_NE(pix, nullptr);
                    EXPECT_EQ(pix->Enabled(), c.painelPix == 1);
                    // CanFocus also depends on the parents of a control, so it shows whether the
                    // user can really reach the key memo, which Enabled on the memo alone would
                    // not.
                    EXPECT_EQ(f.edt_Banrisul_chave_pix->CanFocus(), c.chavePix == 1);
                }
            },
            c.compensacaoGuardada ? Q("codigo_compensacao") : QString(),
            c.compensacaoGuardada ? QStringLiteral("'%1'").arg(Q(c.compensacaoGuardada)) : QString());
    }
}

TEST_F(BancosLista, SafraCaptionsItsCreditTabByFormAndTheChequeHidesTheClearingHouse) {
    // One open form goes from CHQ to DOC to COB, so each step also proves that the set-up undoes
    // what the previous form left behind.
    Pagina(422, "CHQ", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_EQ(f.tabSafraContaCorrente->Caption(), Q("Cheque Administrativo"));
        EXPECT_FALSE(C(f, "pnlSafraCamaraCompensacao")->Visible());
        EXPECT_EQ(Col(f, "TIPO_DOCUMENTO")->AsString(), Q("OUT"));
        EXPECT_EQ(Col(f, "INDICATIVO_FORMA_PAGAMENTO")->AsString(), Q("01"));
        // The panel hidden for the cheque must come back, and the clearing house is 01, shown as
        // the first item of the group. The TED case of the table above expects 02 instead.
        Escolhe(f, "DOC");
        EXPECT_EQ(f.tabSafraContaCorrente->Caption(), Q("DOC / TED / Crédito em Conta"));
        EXPECT_TRUE(C(f, "pnlSafraCamaraCompensacao")->Visible());
        EXPECT_EQ(Col(f, "CODIGO_COMPENSACAO")->AsString(), Q("01"));
        EXPECT_EQ(f.rgpSafraCamaraCompensacao->ItemIndex(), 0);
        // The bill uses another tab, so the credit tab that was in use until now has to disappear
        // as well.
        Escolhe(f, "COB");
        EXPECT_EQ(f.tabSafraTitulo->Caption(), Q("Liquidação de cobrança"));
        EXPECT_FALSE(f.tabSafraContaCorrente->TabVisible());
    });
}

TEST_F(BancosLista, ANewRowLosesTheColumnsItsFormDoesNotUse) {
    // Sofisa 30 to 41: the barcode type goes with its labels; 03 to 41 keeps them.
    struct Caso {
        const char* antes;
        bool mantem;
    };
    // Both cases end on form 41 and differ in where they start. From 30, `mantem` is false, so the
    // column must be null and both labels empty; from 03 it is true, so all three must keep what
    // is set below.
    for (const Caso& c : {Caso{"30", false}, Caso{"03", true}}) {
        SCOPED_TRACE(c.antes);
        Pagina(637, c.antes, true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            // The columns and labels are filled by hand before the form changes; were they empty
            // already, the checks for clearing would pass without proving anything.
            Col(f, "ID_TIPO_CODBAR")->SetAsInteger(7541);
            C<TLabel>(f, "LblBancoFornSofisa")->SetCaption(Q("Bradesco"));
            C<TLabel>(f, "LblTipoCodigoBarraSofisa")->SetCaption(Q("Boleto Bradesco"));
            Col(f, "CODIGO_BARRA_BOLETO")->SetAsString(Q("23791123400000123456789012345678901234567890"));
            Col(f, "ID_FGTS")->SetAsString(Q("FGTS1"));
            Col(f, "EXERCICIO")->SetAsString(Q("2026"));
            Escolhe(f, "41");
            EXPECT_EQ(Col(f, "ID_TIPO_CODBAR")->IsNull(), !c.mantem);
            EXPECT_EQ(C<TLabel>(f, "LblBancoFornSofisa")->Caption().isEmpty(), !c.mantem);
            EXPECT_EQ(C<TLabel>(f, "LblTipoCodigoBarraSofisa")->Caption().isEmpty(), !c.mantem);
            // These three columns must go from either starting form, unlike the barcode type.
            for (const char* col : {"CODIGO_BARRA_BOLETO", "ID_FGTS", "EXERCICIO"}) EXPECT_TRUE(Col(f, col)->IsNull()) << col;
            // The credit defaults, the person kind and the contributor kind of every new row.
            EXPECT_EQ(Col(f, "FINALIDADE_TED")->AsString(), Q("5"));
            EXPECT_EQ(Col(f, "FINALIDADE_DOC")->AsString(), Q("20"));
            EXPECT_EQ(Col(f, "COMP_TIPO_SERVICO")->AsString(), Q("01"));
            EXPECT_EQ(Col(f, "INDICATIVO_FORMA_PAGAMENTO")->AsString(), Q("01"));
            EXPECT_EQ(Col(f, "TIPO_PESSOA_FAVORECIDO")->AsString(), Q("F"));
            // The contributor kind the start sets goes with the tax columns of a credit.
            EXPECT_TRUE(Col(f, "TIPO_CONTRIBUINTE")->IsNull());
        });
    }
    // An edited row keeps its columns whatever its form.
    Pagina(637, "41", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) { EXPECT_EQ(Col(f, "ID_FGTS")->AsString(), Q("F9")); },
           Q("id_fgts"), Q("'F9'"));
    // Banrisul 31: the transfer columns go, the service type is "3".
    Pagina(41, "01", true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Confirms that form 01 filled the column, so that finding it null after the change to 31
        // really shows a clearing.
        ASSERT_EQ(Col(f, "FINALIDADE_TED")->AsString(), Q("5"));
        Escolhe(f, "31");
        EXPECT_TRUE(Col(f, "FINALIDADE_TED")->IsNull());
        EXPECT_TRUE(Col(f, "COMP_TIPO_SERVICO")->IsNull());
        // FINALIDADE_DOC is overwritten instead of cleared: the column that holds \"20\" on the
        // credit of bank 637 above carries the service type for this form.
        EXPECT_EQ(Col(f, "FINALIDADE_DOC")->AsString(), Q("3"));
    });
}

TEST_F(BancosLista, ANewBanrisulPixTakesTheSuppliersKeyAndType) {
    // The test sets neither key nor type, so both values must have been brought in by the set-up.
    // Type 02 goes with the e-mail address that serves as key here.
    Pagina(41, "45", true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_EQ(Col(f, "CODIGO_COMPENSACAO")->AsString(), Q("009"));
        EXPECT_EQ(Col(f, "TIPO_CHAVE")->AsString(), Q("02"));
        EXPECT_EQ(Col(f, "CHAVE_PIX")->AsString(), Q("fornecedor@exemplo.com.br"));
        // The supplier's bank stays empty beside the key, and its edit is read-only below, so it
        // cannot be typed in either.
        EXPECT_TRUE(Col(f, "CODIGO_BANCO_FORNECEDOR")->IsNull());
        EXPECT_TRUE(f.ckb_Banrisul_tipo_chave_pix->Enabled());
        // An e-mail key locks the bank data.
        EXPECT_TRUE(C<TDBEdit>(f, "edtBanrisulBancoFornecedor")->ReadOnly());
    });
}

TEST_F(BancosLista, TheCollectionTabFollowsItsOwnLayoutChoice) {
    // Both banks have the same pair of controls under different names. Item 0 leaves the barcode
    // edit open for typing and item 1 makes it read-only.
    for (int banco : {41, 637}) {
        SCOPED_TRACE(banco);
        const char* layout = banco == 41 ? "RdGTipoLayoutTributosBanrisul" : "RdGTipoLayoutTributosSofisa";
        const char* codigo = banco == 41 ? "EdtCodBarraBanrisulCtaTriComCodigoBarra" : "EdtCodBarraSofisaCtaTriComCodigoBarra";
        Pagina(banco, "11", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            EXPECT_FALSE(C<TDBEdit>(f, codigo)->ReadOnly());
            C<TRadioGroup>(f, layout)->SetItemIndex(1);
            EXPECT_TRUE(C<TDBEdit>(f, codigo)->ReadOnly());
            // Running the set-up again must not fall back to the barcode side, which would reopen
            // the edit while the group still shows item 1.
            f.PageControl1Change(f.PageControl1);
            EXPECT_TRUE(C<TDBEdit>(f, codigo)->ReadOnly()) << "the set-up keeps the line side";
            C<TRadioGroup>(f, layout)->SetItemIndex(0);
        });
    }
}

// ------------------------------------------------------------ taxes

TEST_F(BancosLista, ThePeriodOfTheThreeTaxTabsIsCaptionedAndLimitedByForm) {
    struct Caso {
        int banco;
        const char* modalidade;
        const char* rotulo;
        const char* periodo;
        const char* codigo;
        QString legenda;
        int tamanho;
        bool codigoVisivel;
    };
    // The length follows the caption: DDMMAAAA takes 8 characters and MMAAAA takes 6. Visibility
    // of the code edit does not follow the length: form 18 of bank 637 has 8 characters like form
    // 16 of banks 41 and 756, yet its code edit is hidden. The form numbers also differ by bank,
    // so bank and form have to be read together.
    const Caso casos[] = {
        {41, "16", "LblExercicioBanrisul", "edtExercicioBanrisul", "edtBanrisulTributoCodPagamento", Q("Exercício (DDMMAAAA)"), 8, true},
        {41, "17", "LblExercicioBanrisul", "edtExercicioBanrisul", "edtBanrisulTributoCodPagamento", Q("Exercício (MMAAAA)"), 6, false},
        {637, "18", "LblExercicioSofisa", "edtExercicioSofisa", "edtSofisaTributoCodPagamento", Q("Exercício (DDMMAAAA)"), 8, false},
        {637, "22", "LblExercicioSofisa", "edtExercicioSofisa", "edtSofisaTributoCodPagamento", Q("Exercício (MMAAAA)"), 6, false},
        {756, "16", "LblExercicioSicoob", "DBEditExercicioSicoob", "Edt_CodigoPagamentoSicoob", Q("Exercício (DDMMAAAA)"), 8, true},
        {756, "17", "LblExercicioSicoob", "DBEditExercicioSicoob", "Edt_CodigoPagamentoSicoob", Q("Exercício (MMAAAA)"), 6, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.banco).arg(Q(c.modalidade)).toStdString());
        Pagina(c.banco, c.modalidade, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            EXPECT_EQ(C<TLabel>(f, c.rotulo)->Caption(), c.legenda);
            EXPECT_EQ(C<TDBEdit>(f, c.periodo)->MaxLength(), c.tamanho);
            EXPECT_EQ(C(f, c.codigo)->Visible(), c.codigoVisivel);
        });
    }
}

TEST_F(BancosLista, AnUnknownInssCodeIsReportedAndClearedButTheUserMayLeave) {
    Pagina(341, "17", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        auto* e = C<TDBEdit>(f, "dbtCodigoPagamentoItau");
        // The steps build on each other. A known code fills id and description first, so that the
        // next steps have something to keep or to clear.
        Col(f, "CODIGO_PARAMETRO_PAG_INSS")->SetAsString(Q("2100"));
        f.CodigoPagamentoINSSExit(e);
        EXPECT_EQ(Col(f, "ID_PARAMETRO_PAGAMENTO_INSS")->AsInteger(), 7551);
        EXPECT_EQ(Col(f, "DESCRICAO_PARAMETRO_PAG_INSS")->AsString(), Q("Empresas em Geral - CNPJ"));
        // 0 or empty: nothing asked, the description stays.
        for (const QString& nada : {Q("0"), QString()}) {
            Col(f, "CODIGO_PARAMETRO_PAG_INSS")->SetAsString(nada);
            f.CodigoPagamentoINSSExit(e);
            EXPECT_EQ(Col(f, "DESCRICAO_PARAMETRO_PAG_INSS")->AsString(), Q("Empresas em Geral - CNPJ"));
        }
        Col(f, "CODIGO_PARAMETRO_PAG_INSS")->SetAsString(Q("9999"));
        // The message is registered before the handler runs, because the handler shows it during
        // the call.
        ui.ExpectMessage(mtError, Q("Atenção! \rCódigo de Pagamento não localizado!"));
        // An exception raised while leaving a control would hold the user in it, so the handler
        // must report the error and return normally.
        EXPECT_NO_THROW(f.CodigoPagamentoINSSExit(e));
        EXPECT_TRUE(Col(f, "ID_PARAMETRO_PAGAMENTO_INSS")->IsNull());
        EXPECT_TRUE(Col(f, "DESCRICAO_PARAMETRO_PAG_INSS")->IsNull());
        // The id and description are cleared but the typed code stays, so the user can see and
        // correct it.
        EXPECT_EQ(Col(f, "CODIGO_PARAMETRO_PAG_INSS")->AsString(), Q("9999"));
    });
}

TEST_F(BancosLista, ACodePickedInTheSearchIsCheckedAtOnce) {
    Pagina(756, "16", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // The dialog opens and closes within the key press below, so its script has to be
        // registered beforehand. Inside it, a failed Locate leaves only this inner lambda.
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            EXPECT_TRUE(p.WordSearch);
            ASSERT_TRUE(p.Query->Locate(Q("Código"), Variant(Q("2631"))));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        ASSERT_TRUE(ui.robot.PressKey(C<TDBEdit>(f, "Edt_CodigoPagamentoSicoob"), VK_F3).Ok());
        // No exit handler is called by the test here: picking the code must itself look up the id
        // (2631 gives 7552) and the description.
        EXPECT_EQ(Col(f, "ID_PARAMETRO_PAGAMENTO_INSS")->AsInteger(), 7552);
        EXPECT_EQ(C<TDBText>(f, "DBText25")->Caption(), Q("Contribuição Retida sobre NF"));
    });
}

TEST_F(BancosLista, UnibancosGpsListGivesTheCodeAndTheDocumentType) {
    Pagina(409, "07", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Both buttons open a search and get the same answer, 2100. The columns are checked once,
        // after both have run: the code column then holds 2100 and the document type 3.
        for (const char* botao : {"psqCodPagGPSUnb", "psqTipoDocUnb"}) {
            ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                EXPECT_FALSE(p.WordSearch);
                ASSERT_TRUE(p.Query->Locate(Q("Código"), Variant(Q("2100"))));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            // The component found by name decides which handler to run. The handlers are called
            // directly with a null sender.
            f.FindComponent(Q(botao)) == f.psqCodPagGPSUnb ? f.psqCodPagGPSUnbClick(nullptr) : f.psqTipoDocUnbClick(nullptr);
        }
        EXPECT_EQ(Col(f, "CODIGO_RECEITA_TRIBUTO")->AsString(), Q("2100"));
        EXPECT_EQ(Col(f, "TIPO_DOCUMENTO")->AsString(), Q("3"));
    });
}

TEST_F(BancosLista, TheFgtsBoxSetsTheContributorOfANewRowAndRedoesTheSetUp) {
    Pagina(756, "11", true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // The contributor starts at 1 so that the change to 2 is visible. The handler takes the
        // state of the box from PAGAMENTO_FGTS, which is why the column is written before the
        // call.
        Col(f, "TIPO_CONTRIBUINTE")->SetAsString(Q("1"));
        Col(f, "PAGAMENTO_FGTS")->SetAsInteger(1);
        f.CheckBoxFGTSChange(f.CkBPgtoFGTSSicoob);
        EXPECT_EQ(Col(f, "TIPO_CONTRIBUINTE")->AsString(), Q("2"));
    });
    Pagina(1, "11", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // The panel is hidden by hand; if it is visible afterwards, the handler must have run the
        // set-up again. The row is an edited one, so its stored contributor 1 must stay, unlike
        // the new row above.
        f.TributoBB.pnlFGTS->SetVisible(false);
        Col(f, "PAGAMENTO_FGTS")->SetAsInteger(1);
        f.CheckBoxFGTSChange(f.ckPagFGTSBB);
        EXPECT_EQ(Col(f, "TIPO_CONTRIBUINTE")->AsString(), Q("1"));
        EXPECT_TRUE(f.TributoBB.pnlFGTS->Visible()) << "the set-up ran again";
    }, Q("tipo_contribuinte"), Q("'1'"));
}

// ------------------------------------------------------------ Citibank, clearing houses, DDA

TEST_F(BancosLista, TheCitibankBranchIsNamedFromItsList) {
    Pagina(745, "073", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        struct Caso {
            const char* codigo;
            QString filial;
        };
        // The known code comes first so that the label has a name to lose. 002 is not in the list
        // and must empty the label without a message, as must an empty code.
        for (const Caso& c : {Caso{"010", Q("CURITUBA")}, Caso{"002", QString()}, Caso{"", QString()}}) {
            Col(f, "CODIGO_FILIAL")->SetAsString(Q(c.codigo));
            f.dbeFilialCitiBankExit(f.dbeFilialCitiBank);
            EXPECT_EQ(f.lblFilialCitiBank->Caption(), c.filial) << c.codigo;
        }
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), Variant(Q("011"))));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        // The search must write the code and refresh the label by itself, as the exit handler is
        // not called after it.
        f.psqFilialCitiBankClick(f.psqFilialCitiBank);
        EXPECT_EQ(Col(f, "CODIGO_FILIAL")->AsString(), Q("011"));
        EXPECT_EQ(f.lblFilialCitiBank->Caption(), Q("PORTO ALEGRE"));
    });
}

TEST_F(BancosLista, BanrisulsClearingHouseClickClearsTheKeyAndRefusesPixOutsidePix) {
    Pagina(41, "01", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        ASSERT_TRUE(f.rgpBanrisulCamaraCompensacao->Enabled());
        // Key, type and panel are put into the opposite of the expected state first, so the click
        // has something to clear and to disable.
        Col(f, "TIPO_CHAVE")->SetAsString(Q("02"));
        Col(f, "CHAVE_PIX")->SetAsString(Q("A@B.COM"));
        auto* pix = C<TPanel>(f, "pnlBanrisulPix");
        ASSERT_NE(pix, nullptr);
        pix->SetEnabled(true);
        // Changing the item is enough to run the click handler; the test does not call it here.
        f.rgpBanrisulCamaraCompensacao->SetItemIndex(1);
        EXPECT_TRUE(Col(f, "CHAVE_PIX")->IsNull());
        EXPECT_TRUE(Col(f, "TIPO_CHAVE")->IsNull());
        EXPECT_FALSE(f.ckb_Banrisul_tipo_chave_pix->Enabled());
        EXPECT_FALSE(pix->Enabled());
        // The choice on PIX for a credit: refused.
        Col(f, "CODIGO_COMPENSACAO")->SetAsString(Q("009"));
        ASSERT_EQ(f.rgpBanrisulCamaraCompensacao->ItemIndex(), 2);
        ui.ExpectMessageBox(Q("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                            Q(".:: Opção Não Disponível ::."));
        // EAbort is the silent VCL exception: it ends the action without a second error box after
        // the message just shown.
        EXPECT_THROW(f.rgpBanrisulCamaraCompensacaoClick(f.rgpBanrisulCamaraCompensacao), EAbort);
        // The key controls are enabled after the call even though the choice was refused.
        EXPECT_TRUE(f.ckb_Banrisul_tipo_chave_pix->Enabled());
        EXPECT_TRUE(pix->Enabled());
    });
    // The Safra group runs the same handler: only the key columns go.
    Pagina(422, "CC", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Col(f, "CHAVE_PIX")->SetAsString(Q("X"));
        f.rgpBanrisulCamaraCompensacaoClick(f.rgpSafraCamaraCompensacao);
        EXPECT_TRUE(Col(f, "CHAVE_PIX")->IsNull());
    });
}

TEST_F(BancosLista, TheDdaTabsBankAndAccountKind) {
    // Changed before Pagina, so the form opens with bank 237 already on this layout.
    Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237"));
    Pagina(237, "30", false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        struct Caso {
            QString banco;
            bool painel;
        };
        // The panel is for a supplier's bank other than the paying one: 237 paying 237 hides it,
        // an empty bank hides it too, and 341 shows it.
        for (const Caso& c : {Caso{Q("237"), false}, Caso{QString(), false}, Caso{Q("341"), true}}) {
            Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsString(c.banco);
            f.DBEdit115Exit(f.DBEdit115);
            EXPECT_EQ(f.Panel14->Visible(), c.painel) << c.banco.toStdString();
        }
        // The tab is brought to the front by hand because the handler called below moves the focus
        // to a control, which a hidden page would not allow.
        f.PageControl2->SetActivePage(f.TabDDA);
        f.TabDDA->SetTabVisible(true);
        f.PageControl2->SetVisible(true);
        auto* documento = C<TWinControl>(f, "cxDBRadioGroup18");
        // An empty document type gets the default 01, while a value already chosen, 04 here, must
        // survive the same handler.
        Col(f, "TIPO_DOCUMENTO")->Clear();
        f.cxDBRadioGroup10Exit(nullptr);
        EXPECT_EQ(Col(f, "TIPO_DOCUMENTO")->AsString(), Q("01"));
        Col(f, "TIPO_DOCUMENTO")->SetAsString(Q("04"));
        f.cxDBRadioGroup10Exit(nullptr);
        EXPECT_EQ(Col(f, "TIPO_DOCUMENTO")->AsString(), Q("04"));
        EXPECT_TRUE(documento->Focused());
    });
}

// ------------------------------------------------------------ pictures

TEST_F(BancosLista, ScreenshotsOfTheFourPagesOnACreditAndABill) {
    // List rows are added for six of the eight cases before any page opens; form 01 of banks 41
    // and 756 is not among them.
    Run(Q("INSERT INTO kaldo_fin.codigo_pagamento_banco (lista, codigo_banco, codigo, descricao, tipo, enviar_observacao) VALUES"
          " ('M', 41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB', 0),"
          " ('M', 422, 'TED', 'TED', 'CC', 0), ('M', 422, 'CAB', 'Cobrança de Outros Bancos', 'TT', 0),"
          " ('M', 637, '41', 'TED - Outra Titularidade', 'CC', 0), ('M', 637, '11', 'Contas com Código de Barras', 'CB', 0),"
          " ('M', 756, '11', 'Contas com Código de Barras', 'CB', 0)"));
    struct Caso {
        int banco;
        const char* modalidade;
        const char* arquivo;
        const char* aba;
    };
    const Caso casos[] = {
        {41, "01", "modalidade_banrisul_credito.png", "tabBanrisulContaCorrente"},
        {41, "11", "modalidade_banrisul_contas.png", "tabBanrisulContasTributosComCodigoBarras"},
        {422, "TED", "modalidade_safra_credito.png", "tabSafraContaCorrente"},
        {422, "CAB", "modalidade_safra_cobranca.png", "tabSafraTitulo"},
        {637, "41", "modalidade_sofisa_credito.png", "tabSofisaContaCorrente"},
        {637, "11", "modalidade_sofisa_contas.png", "tabSofisaContasTributosComCodigoBarras"},
        {756, "01", "modalidade_sicoob_credito.png", "TbSCreditoCCSicoob"},
        {756, "11", "modalidade_sicoob_contas.png", "TbSContasTributosComCodigoBarrasSicoob"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // Form 11 is the barcode payment at the three banks that use it here, so its row needs
        // barcode, typed line and due date. The other cases, the CAB bill included, get the
        // supplier's name and account. Column names and values are picked by this same flag below
        // and must stay in the same order.
        const bool contas = QLatin1String(c.modalidade) == QLatin1String("11");
        Pagina(
            c.banco, c.modalidade, false,
            [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
                auto* aba = C<TTabSheet>(f, c.aba);
                // Checked before the folder is looked at, so the test still verifies the tab when
                // no pictures are wanted.
                ASSERT_TRUE(aba->TabVisible());
                const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
                // Without the environment variable nothing is written; the return leaves the
                // lambda and the loop goes on to the next case.
                if (dir.isEmpty()) return;
                QDir().mkpath(QString::fromLocal8Bit(dir));
                EXPECT_TRUE(f.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + u'/' + QString::fromLatin1(c.arquivo)));
            },
            contas ? Q("codigo_barra_boleto, linha_digitavel_boleto, data_vencimento_boleto")
                   : Q("razao_social_favorecido, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor"),
            contas ? Q("'83610000001234500012027031512345678901234567', '836100000014234500012021703151234563789012345672', "
                       "DATE '2027-03-15'")
                   : Q("'INSUMOS PAGOS LTDA', 341, '1234', '98765'"));
    }
}

} // namespace
