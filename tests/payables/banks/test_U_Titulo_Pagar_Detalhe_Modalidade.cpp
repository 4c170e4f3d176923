// The payment-modality screen: the page of the paying bank, the Pagfor and
// HSBC set-up on showing, the PIX clearing, the closed-invoice and favoured-
// party locks, the save with the Banrisul refusals and the return mode, the
// field grid and the selectors' keys, and the code lists.
#include "tests/payables/banks/ModalidadeFixture.h"

#include "payables/banks/U_Banco.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h"
#include "core/U_KALDO_SQL.h"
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

#include <map>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Screenshots are opt-in: with KALDO_SCREENSHOT_DIR unset or empty the function returns before
// touching the disk, so an ordinary run writes no files and cannot fail here. A save that fails is
// a non-fatal failure carrying the file name, and the calling test goes on.
void SalvaImagem(const QImage& img, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    // mkpath also creates missing parents and accepts a directory that already exists, so it can
    // run for each image. Its result is not read; a directory that could not be made shows up in
    // the save check below.
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

// Adds readers for the screen and the database to the shared fixture. The tests mostly run in one
// order: Pagamento inserts a payment (payment id, title, bank, modality, then optional extra
// columns and their values), AbreTitulo opens the title, and Mostra runs the checks while the
// screen is up. Direct SQL changes come before AbreTitulo, so that the title is opened with them
// in place.
class ModalidadeTela : public kaldo::test::ModalidadeTest {
protected:
    // The names of the bank pages whose tab is visible.
    std::string Visiveis(TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Names come out in page order, joined by commas, so one string comparison catches a
        // missing page as well as one too many. With no tab visible the result is an empty string,
        // which the bank 999 case relies on.
        QStringList r;
        for (int i = 0; i < f.PageControl1->PageCount(); ++i)
            if (f.PageControl1->Pages(i)->TabVisible()) r << f.PageControl1->Pages(i)->Name();
        return r.join(Q(",")).toStdString();
    }
    // The same reading for a page control nested inside a bank page, such as PageControl3.
    std::string VisiveisDe(TPageControl* pc) {
        QStringList r;
        for (int i = 0; i < pc->PageCount(); ++i)
            if (pc->Pages(i)->TabVisible()) r << pc->Pages(i)->Name();
        return r.join(Q(",")).toStdString();
    }
    // Finds a component by its name at run time. An absent name and a component of another class
    // both end as null through the dynamic_cast; the failure is recorded with the name, and null
    // is returned to the caller.
    template <class T>
    T* Achar(const char* nome) {
        auto* c = dynamic_cast<T*>(tela->FindComponent(Q(nome)));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    // Reads the column from the table and not from the screen's dataset, so it proves what really
    // reached the database. The cast to text lets numbers be compared as strings, as in "250". The
    // column name goes into the SQL unquoted, so it must be a plain identifier.
    std::string Armazenado(const char* coluna, int id) {
        return Um(QStringLiteral("SELECT %1::text FROM kaldo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = %2")
                      .arg(Q(coluna))
                      .arg(id));
    }
};

// One payment is moved from bank to bank, and after each move exactly one page, or none, may be
// visible. The comparison covers the whole list of visible tabs, so a page left over from the
// previous bank fails too.
TEST_F(ModalidadeTela, OnlyThePayingBanksPageIsVisible) {
    struct Caso {
        int banco;
        const char* leiaute;   // of bank 237
        const char* pagina;
    };
    // Bank 237 is the only one whose page also depends on its layout: "CNAB 240" has a page of its
    // own, while "PAGFOR" and a missing layout share TabBradesco. Bank 999 has no page, hence the
    // empty name.
    const Caso casos[] = {
        {1, nullptr, "TabBrasil"},        {33, nullptr, "TabSantander"},         {41, nullptr, "tabBanrisul"},
        {237, "CNAB 240", "TabBradescoCNAB240"}, {237, "PAGFOR", "TabBradesco"}, {237, "", "TabBradesco"},
        {341, nullptr, "TabItau"},        {356, nullptr, "TabReal"},            {399, nullptr, "TabHSBC"},
        {409, nullptr, "TabUnibanco"},    {422, nullptr, "tabSafra"},           {637, nullptr, "tabSofisa"},
        {745, nullptr, "TabCitibank"},    {756, nullptr, "TbSSicoob"},          {999, nullptr, ""},
    };
    Pagamento(753101, 753001, 1, "01");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        // NULLIF turns the empty layout into SQL NULL, so the third case of bank 237 tests a bank
        // without a layout. A null pointer in the table skips the update and leaves the bank row
        // as it is.
        if (c.leiaute) Run(QStringLiteral("UPDATE kaldo_fin.banco SET leiaute_pagfor = NULLIF('%1', '') WHERE codigo_banco = 237").arg(Q(c.leiaute)));
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = %1 WHERE id_titulo_pagar_modalidade = 753101")
                .arg(c.banco));
        AbreTitulo(753001);
        Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) { EXPECT_EQ(Visiveis(f), c.pagina); });
    }
}

// The first showing reads "CNAB 240" into leiaute_pagfor. The bank row is then set to NULL, and a
// second showing, on a new row, must still hold the old value, because the layout belongs to the
// screen object and outlives a showing.
TEST_F(ModalidadeTela, ANewRowKeepsTheLayoutOfThePreviousShowing) {
    Pagamento(753101, 753001, 237, "01");
    AbreTitulo(753001);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) { EXPECT_EQ(f.leiaute_pagfor, Q("CNAB 240")); });
    // The new row's paying bank is 237 but its layout is not read again.
    Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = NULL WHERE codigo_banco = 237"));
    AbreTitulo(753001);
    Mostra(
        [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            EXPECT_EQ(f.leiaute_pagfor, Q("CNAB 240"));
            // The bank is set while the screen is already up, so MostraTabBanco is called directly
            // to choose the page again. It goes by the kept "CNAB 240" and shows that page,
            // although the database no longer holds a layout for bank 237.
            f.MainTable->FieldByName(Q("CODIGO_BANCO_MODALIDADE"))->SetAsFloat(237);
            f.MostraTabBanco();
            EXPECT_EQ(Visiveis(f), "TabBradescoCNAB240");
        },
        true);
}

// Checks how the modality picks the sub-page, the caption, the read-only state of the value and
// the visible labels under the "PAGFOR" layout. The layout is set once, before the loop, since
// every case uses bank 237.
TEST_F(ModalidadeTela, ThePagforPageFollowsTheModalityOnShowing) {
    Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237"));
    struct Caso {
        const char* modalidade;
        const char* ativa;
        const char* titulo;   // null: the caption is not set
        const char* abas;     // the visible tabs of pages 0-3 (DDA keeps its state)
        bool valorSomenteLeitura;
        bool tipoDocumento, horaCC, horaDoc;   // Label45, Label3, Label2 visible
    };
    // The order of the rows is part of the data: an expected value may be one left behind by the
    // row above, so adding or moving a case can change what the later ones should expect. Sharing
    // a sub-page does not mean sharing a state: "07" and "08" both use TabSheet_doc, but the value
    // is read-only only for "07".
    const Caso casos[] = {
        {"01", "TabSheet_cc", "Crédito em Conta Corrente", "TabSheet_cc", false, true, false, true},
        {"02", "TabSheet_ChequeOp", nullptr, "TabSheet_ChequeOp", true, true, false, true},
        {"03", "TabSheet_doc", "DOC - Documento de Ordem de Crédito", "TabSheet_doc", false, true, false, false},
        {"05", "TabSheet_cc", "Crédito em Conta Corrente Real Time", "TabSheet_cc", false, false, true, false},
        {"07", "TabSheet_doc", "TED CIP", "TabSheet_doc", true, false, true, true},
        {"08", "TabSheet_doc", "TED STR", "TabSheet_doc", false, false, true, true},
        {"31", "TabSheet_terceiro", nullptr, "TabSheet_terceiro", true, false, true, true},
    };
    Pagamento(753101, 753001, 237, "01");
    // The same screen shows the cases in turn: what a case does not set stays.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modalidade);
        // There is no WHERE clause, so the update reaches every row of the table; the test itself
        // needs only payment 753101.
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar_modalidade SET modalidade_pagamento = '%1'").arg(Q(c.modalidade)));
        AbreTitulo(753001);
        Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            EXPECT_TRUE(f.PageControl2->Visible());
            EXPECT_EQ(f.PageControl2->ActivePage()->Name().toStdString(), c.ativa);
            // Modalities "02" and "31" leave the caption alone, so there is nothing to compare for
            // them.
            if (c.titulo) {
                EXPECT_EQ(f.PageControl2->ActivePage()->Caption(), Q(c.titulo));
            }
            QStringList abas;
            // Only pages 0 to 3 are read. The DDA page keeps whatever state it had, so including
            // it would tie the result to earlier showings.
            for (int i = 0; i < 4; ++i)
                if (f.PageControl2->Pages(i)->TabVisible()) abas << f.PageControl2->Pages(i)->Name();
            EXPECT_EQ(abas.join(Q(",")).toStdString(), c.abas);
            EXPECT_EQ(f.DBEdit1->ReadOnly(), c.valorSomenteLeitura);
            // Each label is checked together with its control, because the two must appear and
            // disappear as a pair.
            EXPECT_EQ(f.Label45->Visible(), c.tipoDocumento);
            EXPECT_EQ(f.AdrockRadioGroup5->Visible(), c.tipoDocumento);
            EXPECT_EQ(f.Label3->Visible(), c.horaCC);
            EXPECT_EQ(f.AdrockDBDateTimeEdit1->Visible(), c.horaCC);
            EXPECT_EQ(f.Label2->Visible(), c.horaDoc);
            EXPECT_EQ(f.AdrockDBDateTimeEdit4->Visible(), c.horaDoc);
        });
    }
}

// A stored payment keeps its own document type "02" on showing, while a new row on the same page
// with the same bank receives "05". Both halves are needed: without the first, a set-up that
// overwrote saved types would pass.
TEST_F(ModalidadeTela, APagforCreditSetsTheDocumentTypeOfANewRowOnly) {
    Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = NULL WHERE codigo_banco = 237"));
    Pagamento(753101, 753001, 237, "01", Q("tipo_documento"), Q("'02'"));
    AbreTitulo(753001);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_EQ(f.MainTable->FieldByName(Q("TIPO_DOCUMENTO"))->AsString(), Q("02"));
        // A new row on the same page: "01" is its default modality.
        f.MainTable->Cancel();
        // The pending row is cancelled first, then a new one is started in the same dataset. The
        // screen is already open and will not run its showing code by itself, so FormShow is
        // called by hand once the bank is filled in.
        f.MainTable->Insert();
        f.MainTable->FieldByName(Q("CODIGO_BANCO_MODALIDADE"))->SetAsFloat(237);
        f.FormShow(&f);
        EXPECT_EQ(f.MainTable->FieldByName(Q("TIPO_DOCUMENTO"))->AsString(), Q("05"));
    });
}

// The counterpart for bank 399: the modality chooses one of two sub-pages, its caption, and which
// of the service, branch and account controls can be edited.
TEST_F(ModalidadeTela, TheHsbcPageFollowsTheModalityOnShowing) {
    struct Caso {
        const char* modalidade;
        const char* ativa;
        const char* titulo;
        // These flags mean "editable", the opposite of the ReadOnly property, which is why the
        // checks below negate them. The edits must also show their state by colour: clWindow when
        // editable, clMenu when locked.
        bool servico, agencia, conta;   // editable
        bool codigoPagamento;           // GPS payment-code controls visible
    };
    // Taking "02" as an example: the branch is editable, so DBEdit7 and DBEdit9 must be clWindow,
    // while the account is not, so DBEdit8 and DBEdit10 must be read-only and clMenu. For "30" and
    // "31" only the page and its caption are compared. Captions must match letter for letter.
    const Caso casos[] = {
        {"01", "TabSheet1", "Crédito em Conta Corrente", true, true, true, false},
        {"02", "TabSheet1", "Crédito Administrativo", true, true, false, false},
        {"03", "TabSheet1", "DOC - Documento de Ordem de Crédito", true, true, true, false},
        {"05", "TabSheet1", "Crédito em Conta Poupança", true, false, true, false},
        {"07", "TabSheet1", "Emissão de Cheque Salário", true, false, false, false},
        {"34", "TabSheet1", "Arrecadação de Tributos Federeais", false, false, false, true},
        {"30", "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC", true, false, false, true},
        {"31", "TabSheet2", "Liquidação de Títulos em Carteira em outros Bancos", true, false, false, true},
    };
    Pagamento(753101, 753001, 399, "01");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modalidade);
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar_modalidade SET modalidade_pagamento = '%1'").arg(Q(c.modalidade)));
        AbreTitulo(753001);
        Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            EXPECT_TRUE(f.PageControl3->Visible());
            EXPECT_EQ(f.PageControl3->ActivePage()->Name().toStdString(), c.ativa);
            EXPECT_EQ(VisiveisDe(f.PageControl3), c.ativa);
            EXPECT_EQ(f.PageControl3->ActivePage()->Caption(), Q(c.titulo));
            // The return leaves only this lambda, so the loop still goes on to the next modality.
            if (std::string(c.ativa) == "TabSheet2") return;   // the credit controls keep their state
            EXPECT_EQ(f.AdrockDBRadioGroup12->ReadOnly(), !c.servico);
            for (TDBEdit* e : {f.DBEdit7, f.DBEdit9}) {
                EXPECT_EQ(e->ReadOnly(), !c.agencia);
                EXPECT_EQ(e->Color(), c.agencia ? clWindow : clMenu);
            }
            for (TDBEdit* e : {f.DBEdit8, f.DBEdit10}) {
                EXPECT_EQ(e->ReadOnly(), !c.conta);
                EXPECT_EQ(e->Color(), c.conta ? clWindow : clMenu);
            }
            // The element type is spelled out because the controls are of different classes, and a
            // braced list of mixed pointer types would not deduce to their common base.
            for (TControl* k : std::initializer_list<TControl*>{f.Label17, f.DBEdit11, f.DBText4, f.SpeedButton9})
                EXPECT_EQ(k->Visible(), c.codigoPagamento) << k->Name().toStdString();
        });
    }
}

// Two payments get identical account, key and QR code data and differ only in modality. On
// showing, "45" must lose the account and the QR code but keep the key; "47" must lose the account
// and the key but keep the QR code.
TEST_F(ModalidadeTela, APixPaymentShowsWithoutAccountAndAQrCodeWithoutKey) {
    const QString conta = Q("codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,"
                            " digito_conta_fornecedor, tipo_chave, chave_pix, pix_qrcode");
    const QString valores = Q("237, 1234, '5', 98765, '4', '02', 'a@b.com', '000201QR'");
    Pagamento(753101, 753001, 237, "45", conta, valores);
    Pagamento(753102, 753001, 237, "47", conta, valores);
    AbreTitulo(753001);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        TDataSet* r = f.MainTable;
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "PIX_QRCODE"})
            EXPECT_TRUE(r->FieldByName(Q(c))->IsNull()) << c;
        EXPECT_EQ(r->FieldByName(Q("CHAVE_PIX"))->AsString(), Q("a@b.com"));
    });
    // Steps from payment 753101 to 753102. The test relies on the title opening at the first of
    // them, in order of id.
    Linha()->Next();
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        TDataSet* r = f.MainTable;
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "TIPO_CHAVE", "CHAVE_PIX"})
            EXPECT_TRUE(r->FieldByName(Q(c))->IsNull()) << c;
        EXPECT_EQ(r->FieldByName(Q("PIX_QRCODE"))->AsString(), Q("000201QR"));
    });
}

// No payment is inserted, so the account fields seen on the new row cannot come from an earlier
// payment of this test; they must be filled in from the supplier.
TEST_F(ModalidadeTela, ANewRowTakesTheSuppliersAccountWhereItHasNone) {
    AbreTitulo(753001);
    Mostra(
        [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            TDataSet* r = f.MainTable;
            EXPECT_EQ(r->FieldByName(Q("CODIGO_BANCO_FORNECEDOR"))->AsInteger(), 341);
            EXPECT_EQ(r->FieldByName(Q("CODIGO_AGENCIA_FORNECEDOR"))->AsString(), Q("1234"));
            EXPECT_EQ(r->FieldByName(Q("CONTA_CORRENTE_FORNECEDOR"))->AsString(), Q("98765"));
            EXPECT_EQ(r->FieldByName(Q("DIGITO_CONTA_FORNECEDOR"))->AsString(), Q("4"));
            // The holder's defaults: the title's value, the supplier's account type.
            EXPECT_DOUBLE_EQ(r->FieldByName(Q("VALOR"))->AsFloat(), 1000);
            EXPECT_EQ(r->FieldByName(Q("TIPO_CONTA"))->AsString(), Q("2"));
            EXPECT_EQ(r->FieldByName(Q("MODALIDADE_PAGAMENTO"))->AsString(), Q("01"));
            // NovoCodBanco must follow the supplier's bank, the same 341 as in the field above. It
            // is compared as a floating-point number.
            EXPECT_DOUBLE_EQ(f.NovoCodBanco, 341);
        },
        true);
}

// The first showing is the control: the same payment has its save button enabled and its edit
// writable, so the locked state in the second showing can only come from the closed flag.
TEST_F(ModalidadeTela, AClosedInvoiceLeavesTheWholeScreenReadOnly) {
    Pagamento(753101, 753001, 1, "01");
    AbreTitulo(753001);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_TRUE(f.B_Grava->Enabled());
        EXPECT_FALSE(f.dbAgFornBB->ReadOnly());
    });
    // The flag sits on the detail form and is set between two showings without opening the title
    // again, so the screen has to look at it each time it is shown.
    F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado = true;
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        for (TControl* c : std::initializer_list<TControl*>{f.DBEdit2, f.SpeedButton6, f.SpeedButton7, f.B_Novo, f.B_Grava,
                                                            f.B_AtualizaCadForn, f.B_Leitor})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        // Locking takes two forms: edits turn read-only, while buttons and the service group are
        // disabled. The exit button must stay enabled, or the user could not leave the screen.
        EXPECT_TRUE(f.dbAgFornBB->ReadOnly());
        EXPECT_FALSE(f.rgTipoServicoBB->Enabled());
        EXPECT_TRUE(f.B_Sair->Enabled());
    });
}

// Title 753001 shows the account edits open and title 753002 shows them locked. Both payments use
// bank 1, yet edits of other banks' pages are checked as well, because the lock covers the pages
// that are not visible too.
TEST_F(ModalidadeTela, AFavouredPartyLocksItsAccountOnEveryPage) {
    const char* const travados[] = {"dbAgFornBB", "dbCcFornReal", "DBEdit7", "DBEdit8", "dbAgFornItau", "edtFavorecidoSantander",
                                    "edtCnpjFavorecidoBradesco", "DBEdit19", "edtSofisaConta", "DBEdit156"};
    Pagamento(753101, 753001, 1, "01");
    AbreTitulo(753001);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_TRUE(f.B_AtualizaCadForn->Enabled());
        for (const char* n : travados) EXPECT_FALSE(Achar<TDBEdit>(n)->ReadOnly()) << n;
        EXPECT_TRUE(f.psqBancoBB1->Enabled());
    });
    Pagamento(753201, 753002, 1, "01");
    AbreTitulo(753002);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_FALSE(f.B_AtualizaCadForn->Enabled());
        for (const char* n : travados) {
            EXPECT_TRUE(Achar<TDBEdit>(n)->ReadOnly()) << n;
            EXPECT_EQ(Achar<TDBEdit>(n)->Color(), clBtnFace) << n;
        }
        // Any read-only edit takes the button face too, the value and the type stay as they were.
        EXPECT_EQ(f.edtObservacaoPagFor->Color(), clBtnFace);
        // The lock has limits: the value remains editable, and the person type is read-only on the
        // BB and Sicoob pages but not on the Itau page.
        EXPECT_FALSE(Achar<TDBEdit>("edtValorBB")->ReadOnly());
        EXPECT_TRUE(f.rgTipoPessoaBB->ReadOnly());
        EXPECT_TRUE(Achar<TcxDBRadioGroup>("rgTipoPessoaSicoob")->ReadOnly());
        EXPECT_FALSE(Achar<TcxDBRadioGroup>("rgTipoPessoaItau")->ReadOnly());
        for (TSpeedButton* b : {f.SpeedButton29, f.SpeedButton2, f.SpeedButton8, f.psqBancoBB1, f.psqBancoReal1, f.psqBancoUnb1,
                                f.psqBancoCtb1, f.psqBancoItau1, f.psqBancoSantander1, f.psqBancoBradesco})
            EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
        // The locked searches are those of the Pagfor and Sicoob credit banks; the Pagfor DOC's stays.
        auto* sicoob = dynamic_cast<TDBEdit*>(f.FindComponent(Q("DBEdit156")));
        auto* doc = dynamic_cast<TDBEdit*>(f.FindComponent(Q("DBEdit26")));
        auto* buscaDoc = dynamic_cast<TSpeedButton*>(f.FindComponent(Q("SpeedButton3")));
        // Stops here if a component is missing, since the parents are read through these pointers
        // next. Having the same parent as a known edit shows which panel a search button belongs
        // to, which its name alone does not tell.
        ASSERT_TRUE(sicoob && doc && buscaDoc);
        EXPECT_EQ(f.SpeedButton29->Parent(), sicoob->Parent());
        EXPECT_EQ(f.SpeedButton2->Parent(), f.DBEdit19->Parent());
        EXPECT_EQ(buscaDoc->Parent(), doc->Parent());
        EXPECT_TRUE(buscaDoc->Enabled());
    });
}

// Banrisul, the save refused under ".:: Opção Não Disponível ::.": nothing posted.
TEST_F(ModalidadeTela, BanrisulRefusesPixChoicesThatDoNotFit) {
    // Each case is a stored payment of bank 41 that the test tries to save with a new value. A
    // message means the save must be refused with exactly that text; a null message means it must
    // go through.
    struct Caso {
        const char* modalidade;
        const char* camara;
        const char* tipoChave;
        const char* chave;
        const char* mensagem;   // null: stored
    };
    // Modality "01" with clearing code "009" is refused, but passes with "018". Modality "45" with
    // "009" needs a key type; with type "02" it also needs a key, and one made only of blanks
    // counts as missing. Type "05" passes with no key at all.
    const Caso casos[] = {
        {"01", "009", nullptr, nullptr, "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
        {"45", "009", nullptr, nullptr,
         "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor "
         "verifique"},
        {"45", "009", "02", "   ",
         "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor "
         "verifique"},
        {"45", "009", "05", nullptr, nullptr},
        {"01", "018", nullptr, nullptr, nullptr},
    };
    // A supplier without a key of its own: the row's key type is the payment's.
    Run(Q("UPDATE kaldo_mat.fornecedor SET tipo_chave = NULL, chave_pix = NULL WHERE codigo_fornecedor = 7520"));
    // Raised before use, so the cases get payments 753102 to 753106. Earlier ones stay on the
    // title, which is why the row under test has to be located by id.
    int id = 753101;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modalidade) + " " + (c.tipoChave ? c.tipoChave : "-"));
        ++id;
        // A null pointer becomes a bare NULL in the SQL and other values are put between quotes,
        // so a missing key and a key of three blanks stay distinct.
        Pagamento(id, 753001, 41, c.modalidade, Q("codigo_compensacao, tipo_chave, chave_pix, descricao"),
                  QStringLiteral("'%1', %2, %3, 'LIDO'")
                      .arg(Q(c.camara))
                      .arg(c.tipoChave ? QStringLiteral("'%1'").arg(Q(c.tipoChave)) : Q("NULL"))
                      .arg(c.chave ? QStringLiteral("'%1'").arg(Q(c.chave)) : Q("NULL")));
        AbreTitulo(753001);
        ASSERT_TRUE(Linha()->Locate(Q("ID_TITULO_PAGAR_MODALIDADE"), Variant(id), TLocateOptions()));
        // The handler is registered first and runs later, when AlteraRegistro below opens the
        // screen modally. Putting the registration after that call would leave the modal screen
        // with no one to answer it.
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            // The new value differs from the 100 already stored, so the final query can tell a
            // refused save (still 100) from an accepted one (250).
            f.MainTable->FieldByName(Q("VALOR"))->SetAsFloat(250);
            if (c.mensagem) {
                // The expected box has to be announced before the click, because it opens modally
                // inside it.
                ui.ExpectMessageBox(Q(c.mensagem), Q(".:: Opção Não Disponível ::."));
                EXPECT_TRUE(ui.robot.Click(f.B_Grava).Aborted());
                EXPECT_EQ(f.MainTable->State(), dsEdit);
                // After a refusal the row is still being edited; Cancel drops the change before
                // the screen is closed.
                f.MainTable->Cancel();
                f.Close();
            } else {
                EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
            }
        });
        tela->AlteraRegistro(Linha());
        EXPECT_EQ(Armazenado("valor", id), c.mensagem ? "100" : "250");
    }
}

// The payment has the combination refused in the test above, bank 41 with "01" and "009", and must
// be saved here because the return mode skips those checks.
TEST_F(ModalidadeTela, TheReturnModePostsAndAppliesWithoutATransactionNorTheBanrisulChecks) {
    Pagamento(753101, 753001, 41, "01", Q("codigo_compensacao"), Q("'009'"));
    AbreTitulo(753001);
    F_Titulo_Pagar->utiliza_devolucao = true;
    // The test puts the row in edit and calls ShowModal itself, in place of the AlteraRegistro
    // used by the other save tests.
    Linha()->Edit();
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_FALSE(f.B_Novo->Enabled());
        f.MainTable->FieldByName(Q("VALOR"))->SetAsFloat(300);
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
        EXPECT_FALSE(db->InTransaction());
    });
    tela->ShowModal();
    // Two separate results: dsBrowse shows that the row was posted, and the stored 300 shows that
    // the change was also applied to the database.
    EXPECT_EQ(Linha()->State(), dsBrowse);
    EXPECT_EQ(Armazenado("valor", 753101), "300");
}

// A save stopped by a check must change nothing: the row remains in edit, no transaction is left
// open, and the stored bank is still 1 afterwards.
TEST_F(ModalidadeTela, AFailedCheckOfThePaymentKeepsTheRowInEdit) {
    Pagamento(753101, 753001, 1, "01");
    AbreTitulo(753001);
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        f.MainTable->FieldByName(Q("CODIGO_BANCO_MODALIDADE"))->Clear();
        // The blank at the end belongs to the expected text.
        ui.ExpectMessage(mtError, Q("É necessário informar o Banco! "));
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Aborted());
        EXPECT_EQ(f.MainTable->State(), dsEdit);
        EXPECT_FALSE(db->InTransaction());
        f.MainTable->Cancel();
        f.Close();
    });
    tela->AlteraRegistro(Linha());
    EXPECT_EQ(Armazenado("codigo_banco_modalidade", 753101), "1");
}

// Each grid row carries a caption, a value and, in NOME_CAMPO, the name of the payment column that
// receives the value. The test covers the refusal of new rows, the writing done by scrolling, and
// both modes of SetaValorCampoBoleto.
TEST_F(ModalidadeTela, TheFieldGridTakesNoNewRowAndWritesItsValuesIntoThePayment) {
    Pagamento(753101, 753001, 237, "31");
    AbreTitulo(753001);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        TMemTable* g = f.Q_Grid;
        g->Open();
        EXPECT_THROW(g->Append(), EAbort);
        EXPECT_TRUE(g->IsEmpty());
        // Rows as the barcode set-up writes them (it adds them past the refusal).
        auto antes = g->BeforeInsert;
        g->BeforeInsert = nullptr;
        // The third row has no column name: its value has nowhere to go, and moving over it or
        // writing all rows must cope with that.
        for (const auto& [d, v, n] : {std::tuple{"Nosso Número", "00012345", "NOSSO_NUMERO"}, std::tuple{"Carteira", "09", "CARTEIRA"},
                                      std::tuple{"Sem coluna", "x", ""}}) {
            g->Append();
            g->FieldByName(Q("DESCRICAO_CAMPO"))->SetAsString(Q(d));
            g->FieldByName(Q("VALOR_CAMPO"))->SetAsString(Q(v));
            g->FieldByName(Q("NOME_CAMPO"))->SetAsString(Q(n));
            g->Post();
        }
        g->BeforeInsert = antes;
        EXPECT_EQ(f.MainTable->FieldByName(Q("NOSSO_NUMERO"))->AsString(), Q("00012345"));   // by the scroll handlers
        f.MainTable->FieldByName(Q("NOSSO_NUMERO"))->Clear();
        g->First();
        // Cleared after the move to the first row, since scrolling writes values by itself and
        // could fill the column again before the check.
        f.MainTable->FieldByName(Q("CARTEIRA"))->Clear();
        // False writes only the current row: standing on the first, it fills NOSSO_NUMERO and
        // leaves CARTEIRA null. True writes all rows, so CARTEIRA gets "09" although the grid is
        // still on the first row.
        f.SetaValorCampoBoleto(false);
        EXPECT_EQ(f.MainTable->FieldByName(Q("NOSSO_NUMERO"))->AsString(), Q("00012345"));
        EXPECT_TRUE(f.MainTable->FieldByName(Q("CARTEIRA"))->IsNull());
        f.SetaValorCampoBoleto(true);
        EXPECT_EQ(f.MainTable->FieldByName(Q("CARTEIRA"))->AsString(), Q("09"));
        g->Close();
    });
}

// Typed letters and the down arrow must change neither the text shown nor the field behind it, so
// the description cannot drift away from the modality through the keyboard.
TEST_F(ModalidadeTela, ThePagforAndHsbcSelectorsIgnoreTypedKeys) {
    for (auto [banco, nome] : {std::pair{237, "DBComboBox1"}, std::pair{399, "DBComboBox2"}}) {
        SCOPED_TRACE(nome);
        Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237"));
        // Both passes insert payment 753101, so the row of the previous pass has to go first.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 753001"));
        Pagamento(753101, 753001, banco, "01", Q("descricao_modalidade"), Q("'Crédito em Conta Corrente'"));
        AbreTitulo(753001);
        Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            auto* c = dynamic_cast<TDBComboBox*>(f.FindComponent(Q(nome)));
            ASSERT_NE(c, nullptr);
            ui.robot.Type(c, Q("XYZ"));
            ui.robot.PressKey(c, VK_DOWN);
            EXPECT_EQ(c->Text(), Q("Crédito em Conta Corrente"));
            EXPECT_EQ(f.MainTable->FieldByName(Q("DESCRICAO_MODALIDADE"))->AsString(), Q("Crédito em Conta Corrente"));
        });
    }
}

// On six different credit sub-pages, becoming active must reset the font of the same two groups,
// the ones of the Real page, whichever bank the sub-page belongs to.
TEST_F(ModalidadeTela, EveryCreditSubPageShowsTheRealChoicesInPlainFont) {
    Pagamento(753101, 753001, 1, "01");
    AbreTitulo(753001);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        for (TTabSheet* aba : {f.TabCreditoCCBB, f.TabCreditoCCReal, f.TabCreditoCCUnb, f.TabCreditoCCItau,
                               f.TabCreditoCCSantander, f.TabCreditoCCBradesco}) {
            SCOPED_TRACE(aba->Name().toStdString());
            TPageControl* pc = aba->PageControl();
            // Another sub-page first, so that choosing the credit page shows it.
            for (int i = 0; i < pc->PageCount(); ++i)
                if (pc->Pages(i) != aba) {
                    pc->SetActivePage(pc->Pages(i));
                    break;
                }
            // Made bold after the detour and just before the switch, so a plain font afterwards
            // can only be the work of the page change and not the state the groups started with.
            f.rgCamaraCompensacaoReal->Font()->SetStyle(TFontStyles() << fsBold);
            f.rgTipoServicoReal->Font()->SetStyle(TFontStyles() << fsBold);
            pc->SetActivePage(aba);
            EXPECT_TRUE(f.rgCamaraCompensacaoReal->Font()->Style().Empty());
            EXPECT_TRUE(f.rgTipoServicoReal->Font()->Style().Empty());
        }
    });
}

// Every button is checked for its hint, for standing on the same panel as its supplier-bank edit,
// and for really opening the bank registry.
TEST_F(ModalidadeTela, EverySettlementPageOpensTheBankRegistryBesideItsSupplierBank) {
    // Pairs of button and bank edit. The names follow no common pattern, so the pairing has to be
    // listed by hand, and a new settlement page needs its own entry.
    const std::pair<const char*, const char*> botoes[] = {
        {"SpeedButton5", "edBanco"},
        {"SpeedButton11", "DBEdit13"},
        {"cadBanco", "dbtCodBancoFornBB"},
        {"SpeedButton15", "dbtCodBancoFornReal"},
        {"SpeedButton17", "dbtCodBancoFornUnb"},
        {"SpeedButton19", "dbtCodBancoFornCtb"},
        {"SpeedButton21", "dbtCodBancoFornItau"},
        {"SpeedButton14", "dbtCodBancoFornSantander"},
        {"SpeedButton25", "dbtCodBancoFornBradesco"},
        {"SpeedButton31", "DBEdtCodBancoFornSicoob"},
        {"SpeedButton36", "edtSofisaBancoFornecedorTT"},
        {"SpeedButton35", "edtBanrisulBancoFornecedorTT"},
        {"btnCadastraBancoSafra", "edtSafraBancoFornecedorTT"},
    };
    Pagamento(753101, 753001, 1, "30");
    AbreTitulo(753001);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_EQ(f.B_AtualizaCadForn->Caption(), Q("&Atualizar Fornecedor"));
        EXPECT_EQ(f.B_AtualizaCadForn->Hint(), Q("Atualizar dados de conta corrente no cadastro do fornecedor"));
        for (const auto& [nome, banco] : botoes) {
            SCOPED_TRACE(nome);
            auto* b = dynamic_cast<TSpeedButton*>(f.FindComponent(Q(nome)));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Hint(), Q("Cadastrar Bancos"));
            EXPECT_EQ(b->Parent(), Achar<TDBEdit>(banco)->Parent());
            bool aberto = false;
            // Registered before the click, because the registry opens modally inside it. The flag
            // proves that the handler ran, and the null F_Banco afterwards that the global no
            // longer points to a closed form.
            ui.ExpectModal<TF_Banco>([&](TF_Banco& r) {
                aberto = true;
                r.Close();
            });
            b->Click();
            EXPECT_TRUE(aberto);
            EXPECT_EQ(F_Banco, nullptr);
        }
    });
}

// The exit handlers are called directly, without moving the focus, so the pages of the other banks
// can be tested while bank 399 is the one showing.
TEST_F(ModalidadeTela, LeavingAPayeeNameMakesThePayeeAPersonAndTheHsbcDocumentSetsThePurpose) {
    Pagamento(753101, 753001, 399, "01");
    AbreTitulo(753001);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        TDataSet* r = f.MainTable;
        for (const char* nome : {"DBEdit32", "DBEdit4", "edtSofisaFavorecido", "edtBanrisulFavorecido", "edtSafraFavorecido"}) {
            SCOPED_TRACE(nome);
            auto* e = dynamic_cast<TDBEdit*>(f.FindComponent(Q(nome)));
            // Both the component and its handler must exist before the call below. A failure here
            // ends the lambda, and with it the remaining names.
            ASSERT_TRUE(e && e->OnExit);
            EXPECT_EQ(e->DataField(), Q("RAZAO_SOCIAL_FAVORECIDO"));
            // Set back to "J" on every pass; otherwise the "F" left by the previous edit would
            // hide a handler that does nothing.
            r->FieldByName(Q("TIPO_PESSOA_FAVORECIDO"))->SetAsString(Q("J"));
            r->FieldByName(Q("RAZAO_SOCIAL_FAVORECIDO"))->SetAsString(Q("PAGO LTDA"));
            e->OnExit(e);
            EXPECT_EQ(r->FieldByName(Q("TIPO_PESSOA_FAVORECIDO"))->AsString(), Q("F"));
        }
        auto* cnpj = dynamic_cast<TDBEdit*>(f.FindComponent(Q("DBEdit5")));
        ASSERT_TRUE(cnpj && cnpj->OnExit);
        EXPECT_EQ(cnpj->DataField(), Q("CNPJ_CPF_FAVORECIDO"));
        // Emptied first, so that the "20" found afterwards was written by leaving the document
        // field.
        r->FieldByName(Q("FINALIDADE_DOC"))->Clear();
        cnpj->OnExit(cnpj);
        EXPECT_EQ(r->FieldByName(Q("FINALIDADE_DOC"))->AsString(), Q("20"));
    });
}

// The value stored for a CPF is not the same on all tax pages, so copying a group from one page to
// another may silently change what is saved. The groups are read straight from the screen object,
// without showing it.
TEST_F(ModalidadeTela, TaxpayerNumberingOfACpfByPage) {
    // "2" on the Banco do Brasil, Real and Bradesco CNAB 240 tax pages and
    // every vehicle-tax page; "1" on the other tax pages.
    const std::pair<const char*, const char*> grupos[] = {
        {"cxDBRadioGroup5", "2"},  {"cxDBRadioGroup1", "2"},  {"cxDBRadioGroup3", "2"},  {"cxDBRadioGroup12", "2"},
        {"cxDBRadioGroup17", "2"}, {"cxDBRadioGroup24", "2"}, {"cxDBRadioGroup26", "2"}, {"cxDBRadioGroup8", "1"},
        {"cxDBRadioGroup9", "1"},  {"cxDBRadioGroup15", "1"}, {"cxDBRadioGroup30", "1"}, {"cxDBRadioGroup33", "1"},
        {"rgpBanrisulTributoTipo", "1"},
    };
    for (const auto& [nome, cpf] : grupos) {
        auto* g = Achar<TcxDBRadioGroup>(nome);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->DataField(), Q("TIPO_CONTRIBUINTE")) << nome;
        QString achado;
        // The item is looked up by caption and not by position, because its value is what is being
        // tested. A group with no CPF item leaves the string empty and fails the comparison.
        for (int i = 0; i < g->Properties()->Count(); ++i)
            if (g->Properties()->Items(i).Caption == Q("CPF")) achado = g->Properties()->Items(i).Value.toString();
        EXPECT_EQ(achado, Q(cpf)) << nome;
        EXPECT_EQ(g->Properties()->Items(2).Caption, Q("NIT / PIS / PASEP")) << nome;
    }
    // "Física " keeps its blank on the pages that have it, not on Banrisul's.
    EXPECT_EQ(tela->rgTipoPessoaBB->Properties()->Items(0).Caption, Q("Física "));
    EXPECT_EQ(Achar<TcxDBRadioGroup>("rgTipoPessoaItau")->Properties()->Items(0).Caption, Q("Física "));
    EXPECT_EQ(Achar<TcxDBRadioGroup>("rgBanrisulTipoPessoa")->Properties()->Items(0).Caption, Q("Física"));
}

// Walks all components of the screen instead of a list of names, so the totals at the end also
// notice a tax tab that was added or dropped.
TEST_F(ModalidadeTela, TheTaxAndVehicleTaxTabsCaptionTheContributorAndTheRevenueCode) {
    const std::map<QString, QString> rotulos = {
        {Q("ID_CONTRIBUINTE"), Q("Identificação Contribuinte")},
        {Q("NOME_CONTRIBUINTE"), Q("Nome Contribuinte")},
        {Q("CODIGO_RECEITA_TRIBUTO"), Q("Código Receita (Tributo)")},
    };
    int grupos = 0, campos = 0;
    for (TComponent* c : tela->ComponentList()) {
        if (auto* g = dynamic_cast<TcxDBRadioGroup*>(c); g && g->DataField() == Q("TIPO_CONTRIBUINTE")) {
            EXPECT_EQ(g->Caption(), Q("Tipo de Identificação do Contribuinte")) << g->Name().toStdString();
            ++grupos;
        } else if (auto* e = dynamic_cast<TDBEdit*>(c); e && rotulos.count(e->DataField())) {
            // Unibanco's revenue code, renamed for its GPS search, is checked below.
            auto* l = dynamic_cast<TLabel*>(tela->FindComponent(Q("lbl_") + e->Name()));
            // Labels are paired with edits by name, "lbl_" plus the name of the edit. An edit with
            // no such label is passed over here, and the count below makes sure that this happens
            // no more often than expected.
            if (!l) continue;
            EXPECT_EQ(l->Caption(), rotulos.at(e->DataField())) << e->Name().toStdString();
            ++campos;
        }
    }
    // Six tax tabs of the families, three of the listing banks, four vehicle-tax tabs.
    EXPECT_EQ(grupos, 13);
    // That is 18 + 6 + 12 - 1 = 35. The one taken off is the revenue code whose label goes by
    // another name, checked on the next line.
    EXPECT_EQ(campos, 6 * 3 + 3 * 2 + 4 * 3 - 1);
    EXPECT_EQ(Achar<TLabel>("lbl_dbeCodigoReceitaUnb")->Caption(), Q("Código Receita (Tributo)"));
    // The vehicle-tax tabs choose the instalment; Santander's names the base year.
    for (const char* aba : {"TabIpvaReal", "TabIpvaItau", "TabIpvaSantander", "TabIpvaBradeco"}) {
        SCOPED_TRACE(aba);
        auto* tab = Achar<TTabSheet>(aba);
        ASSERT_NE(tab, nullptr);
        QStringList codigos;
        bool edit = false;
        for (TComponent* c : tela->ComponentList()) {
            auto* w = dynamic_cast<TControl*>(c);
            bool dentro = false;
            // Climbs from parent to parent until it meets the tab or runs out, so controls nested
            // in panels count as inside. Components that are not controls have no parent to climb
            // from and are skipped.
            for (TWinControl* p = w ? w->Parent() : nullptr; p && !dentro; p = p->Parent()) dentro = p == tab;
            if (!dentro) continue;
            if (auto* g = dynamic_cast<TcxDBRadioGroup*>(c); g && g->DataField() == Q("NUMERO_PARCELA_NOTIFICACAO"))
                for (int i = 0; i < g->Properties()->Count(); ++i) codigos << g->Properties()->Items(i).Value.toString();
            if (auto* e = dynamic_cast<TDBEdit*>(c); e && e->DataField() == Q("NUMERO_PARCELA_NOTIFICACAO")) edit = true;
            if (auto* e = dynamic_cast<TDBEdit*>(c); e && e->DataField() == Q("EXERCICIO")) {
                auto* l = dynamic_cast<TLabel*>(tela->FindComponent(Q("lbl_") + e->Name()));
                ASSERT_NE(l, nullptr);
                EXPECT_EQ(l->Caption(), Q(aba) == Q("TabIpvaSantander") ? Q("Exercício/Ano Base (AAAA)") : Q("Exercício"));
            }
        }
        // The instalment may be chosen only through radio groups: no free edit may be bound to
        // that field. The codes of all groups on the tab are pooled, and "1" to "8" must be among
        // them; further codes are allowed.
        EXPECT_FALSE(edit);
        for (const char* codigo : {"1", "2", "3", "4", "5", "6", "7", "8"}) EXPECT_TRUE(codigos.contains(Q(codigo))) << codigo;
    }
}

// Runs the two lookup queries of the screen against the database and pins their content: number of
// rows, order, and a few known entries.
TEST_F(ModalidadeTela, TheGpsListAndTheCitibankBranches) {
    TQuery* bruto = nullptr;
    std::unique_ptr<TQuery> q(AbreConsulta(bruto, tela->SQLTipoDocUnb()));
    EXPECT_TRUE(tela->SQLTipoDocUnb().startsWith(Q("SELECT /*PRG #6018 */ ")));
    int linhas = 0;
    QString anterior;
    QStringList tipos;
    for (q->First(); !q->Eof(); q->Next(), ++linhas) {
        const QString tipo = q->FieldByName(Q("Tipo documento"))->AsString();
        // Starts from an empty string, which sorts before any text, so the first row passes. The
        // comparison is textual, which agrees with numeric order because the types are single
        // digits.
        EXPECT_LE(anterior, tipo);
        anterior = tipo;
        if (!tipos.contains(tipo)) tipos << tipo;
        if (q->FieldByName(Q("Código"))->AsString() == Q("2631")) {
            EXPECT_EQ(q->FieldByName(Q("Descrição"))->AsString(),
                      Q("Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ"));
        }
    }
    EXPECT_EQ(linhas, 76);
    // Types are collected in the order first met, so the list also confirms the sorting; 4 and 5
    // do not occur.
    EXPECT_EQ(tipos.join(Q(",")), Q("1,2,3,6,7,8,9"));

    std::unique_ptr<TQuery> f(AbreConsulta(bruto, tela->SQLFilialCitiBank()));
    int filiais = 0;
    // Stays empty if no row has code "010", and the comparison at the end then fails.
    QString curitiba;
    for (f->First(); !f->Eof(); f->Next(), ++filiais)
        if (f->FieldByName(Q("Código"))->AsString() == Q("010")) curitiba = f->FieldByName(Q("Filial"))->AsString();
    EXPECT_EQ(filiais, 11);
    EXPECT_EQ(curitiba, Q("CURITUBA"));
}

// Shows each bank page once and checks that the active page is a visible one. The images are only
// written when a screenshot directory is set, but the checks and the drawing of the widget happen
// on every run.
TEST_F(ModalidadeTela, ScreenshotsOfEveryBankPage) {
    struct Pagina {
        int banco;
        const char* leiaute;
        const char* modalidade;
        const char* arquivo;
    };
    // Bank 237 appears twice because its layout decides the page, and each of its entries names
    // the layout it needs. The file name is the last column and has to be unique, or one image
    // would replace another.
    const Pagina paginas[] = {
        {1, nullptr, "01", "modalidade_1_brasil.png"},        {33, nullptr, "01", "modalidade_33_santander.png"},
        {41, nullptr, "01", "modalidade_41_banrisul.png"},     {237, "PAGFOR", "03", "modalidade_237_pagfor.png"},
        {237, "CNAB 240", "01", "modalidade_237_cnab240.png"}, {341, nullptr, "01", "modalidade_341_itau.png"},
        {356, nullptr, "01", "modalidade_356_real.png"},       {399, nullptr, "01", "modalidade_399_hsbc.png"},
        {409, nullptr, "01", "modalidade_409_unibanco.png"},   {422, nullptr, "01", "modalidade_422_safra.png"},
        {637, nullptr, "01", "modalidade_637_sofisa.png"},     {745, nullptr, "071", "modalidade_745_citibank.png"},
        {756, nullptr, "01", "modalidade_756_sicoob.png"},
    };
    Pagamento(753101, 753001, 1, "01", Q("razao_social_favorecido, cnpj_cpf_favorecido, tipo_pessoa_favorecido"),
              Q("'FORNECEDOR ATIVO', '11144477735', 'F'"));
    for (const Pagina& p : paginas) {
        if (p.leiaute) Run(QStringLiteral("UPDATE kaldo_fin.banco SET leiaute_pagfor = '%1' WHERE codigo_banco = 237").arg(Q(p.leiaute)));
        // Bank and modality change together, so each page is shown with a modality chosen for it:
        // "071" for bank 745, "03" for the "PAGFOR" layout and "01" for the others.
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = %1, modalidade_pagamento = '%2'")
                .arg(p.banco)
                .arg(Q(p.modalidade)));
        AbreTitulo(753001);
        Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            // Ends the lambda when no page is active, since the next line reads through that
            // pointer.
            ASSERT_NE(f.PageControl1->ActivePage(), nullptr);
            EXPECT_TRUE(f.PageControl1->ActivePage()->TabVisible()) << p.arquivo;
            SalvaImagem(f.Widget()->grab().toImage(), Q(p.arquivo));
        });
    }
}

} // namespace
