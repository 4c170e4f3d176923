// Barcodes, digitable lines, PIX keys and the barcode reader on the
// payment-modality screen: the boleto edits checked and cut, the bills with
// barcode converted between barcode and four blocks, the PIX key typed under
// its type's rules, and the serial reader over a pseudo-terminal.
//
// The codes were computed by hand from FEBRABAN's rules: the boleto of bank
// 237, value 123,45, due factor 1234, and three bills (value identifier 6
// with modulus 10, identifier 8 with modulus 11, and a segment-6 bill whose
// date sits at character 24).
#include "tests/payables/banks/ModalidadeFixture.h"

#include "payables/banks/U_CodigoBarraFEBRABAN.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/ComPort.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ComPortUi.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "tests/support/PtyPeer.h"

#include <QDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Layout: bank 237 and currency 9 at 1-4, check digit 1 at 5, due factor 1234 at 6-9, value
// 0000012345 at 10-19, free field at 20-44. The check digit is modulus 11 over the other 43
// digits, weights 2 to 9 from the right: the sum is 935, which 11 divides exactly, and that
// remainder gives digit 1.
const QString kBoleto = Q("23791123400000123456789012345678901234567890");
// The same boleto as 47 digits. The first three fields end in a modulus 10 digit, here 3 each
// time: 237967890 sums to 47, so 3 reaches 50. Then come the barcode's check digit, the factor and
// the value. The two constants must change together, because tests convert one into the other.
const QString kLinha = Q("23796789031234567890312345678903112340000012345");
// Identifier 6, value 123,45, due 15/03/2027.
const QString kConta6 = Q("83610000001234500012027031512345678901234567");
// Each block is 11 digits of the barcode plus a check digit. For 83610000001, modulus 10 adds
// 2+1+3+3+7 = 16, so the digit is 4. Changing the barcode above means computing its general digit
// and the affected block digits again.
const QStringList kBlocos6 = {Q("836100000014"), Q("234500012021"), Q("703151234563"), Q("789012345672")};
// Identifier 8, value 987,65, due 30/04/2027.
const QString kConta8 = Q("82810000009876500022027043098765432109876543");
// Here the digits come from modulus 11: 82810000009 with weights 2 to 9 from the right sums to 81,
// the remainder is 4 and 11 - 4 gives 7.
const QStringList kBlocos8 = {Q("828100000097"), Q("876500022020"), Q("704309876548"), Q("321098765436")};
// Segment 6, identifier 8, value 50,00, due 20/05/2027 at character 24.
const QString kContaSegmento6 = Q("86820000000500000000001202705201234567890123");
// Identifier 6, due 01/01/2019 (before the title's issue) and 40/13/2027 (no date).
const QString kContaAntiga = Q("83680000000100000012019010112345678901234567");
// Characters 20 to 27 are 20271340, a month 13 and a day 40. The check digits still hold, so the
// code is accepted and only the due date is left out.
const QString kContaSemData = Q("83670000000100000012027134012345678901234567");

// Also expected for a bill of the wrong length; a bill with a wrong check digit has its own text,
// kMsgDigitoConta.
const QString kMsgTamanhoBarra = Q("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
const QString kMsgBarra = Q("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
const QString kMsgTamanhoLinha = Q("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString kMsgLinha = Q("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
const QString kMsgDigitoConta = Q("Atenção! Dígito Verificador não confere!");

// Works on its own copy, so the shared constants stay as they are. The position counts from 1, as
// in the barcode layouts, and must lie between 1 and the length of the text.
QString Troca(QString s, int posicao, QChar c) {
    s[posicao - 1] = c;
    return s;
}

// Arguments run year, month, day, while the comments and the screen's texts show day first.
vcl::TDateTime Dia(int a, int m, int d) { return vcl::EncodeDate(a, m, d); }

// ------------------------------------------------------------ the codes alone

TEST(CodigoBarraFEBRABAN, BoletoCodesOfTheFullLengthAndDigitsOnlyPass) {
    using codbar::TResultado;
    // One table serves both checkers: linha selects the digitable line's function instead of the
    // barcode's. The two wrong results are kept apart, Tamanho for a wrong length and Incorreto
    // for a right length with a bad digit or a letter.
    struct Caso {
        const char* nome;
        QString codigo;
        bool linha;
        TResultado esperado;
    };
    // The changed barcode digit is the 6 at position 20, whose weight is 2: the sum goes from 935
    // to 937, the remainder from 0 to 2, and the check digit would have to be 9 instead of 1. In
    // the line, turning the 7 at position 3 into 8 moves the first field's sum from 47 to 49,
    // which asks for 1 instead of 3.
    const Caso casos[] = {
        {"the barcode", kBoleto, false, TResultado::Ok},
        {"the barcode, one digit changed", Troca(kBoleto, 20, u'7'), false, TResultado::Incorreto},
        {"43 characters", kBoleto.left(43), false, TResultado::Tamanho},
        {"45 characters", kBoleto + u'0', false, TResultado::Tamanho},
        {"a letter", Troca(kBoleto, 30, u'A'), false, TResultado::Incorreto},
        {"empty", QString(), false, TResultado::Tamanho},
        {"the line", kLinha, true, TResultado::Ok},
        {"the line, one digit changed", Troca(kLinha, 3, u'8'), true, TResultado::Incorreto},
        {"46 characters", kLinha.left(46), true, TResultado::Tamanho},
        {"a letter in the line", Troca(kLinha, 47, u'x'), true, TResultado::Incorreto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.linha ? codbar::VerificaLinhaDigitavelBoleto(c.codigo) : codbar::VerificaCodigoBarrasBoleto(c.codigo), c.esperado);
    }
    // The conversion reorders the line: 1-4 stay in front, 33 becomes the check digit at 5, 34-47
    // follow as factor and value, and 5-9, 11-20 and 22-31 form the free field. The three field
    // digits at 10, 21 and 32 are dropped, which takes 47 characters down to 44.
    EXPECT_EQ(codbar::LinhaDigitavelParaCodigoBarras(kLinha), kBoleto);
    // A short text gives what it holds, never reading past its end.
    EXPECT_EQ(codbar::LinhaDigitavelParaCodigoBarras(Q("2379")), Q("2379"));
}

TEST(CodigoBarraFEBRABAN, ABillIsCutIntoBlocksWithItsValueAndDueDate) {
    using codbar::TResultado;
    // The issue date decides whether a date found in the code counts as a due date: 01/01/2019
    // lies before it and is dropped, 15/03/2027 is kept.
    const vcl::TDateTime emissao = Dia(2026, 1, 10);
    // An empty blocos stands for four empty blocks, and a vencimento of 0 for no due date. Refused
    // codes expect both, with a value of 0.
    struct Caso {
        const char* nome;
        QString codigo;
        TResultado esperado;
        QStringList blocos;
        double valor;
        vcl::TDateTime vencimento;
    };
    // The value is read from characters 5 to 15 in cents: 00000012345 gives 123,45. The date
    // normally starts at character 20, after four more digits, but at 24 in segment 6, the segment
    // being the second digit. An unusable date does not refuse the code; its blocks and value are
    // still expected.
    const Caso casos[] = {
        {"identifier 6, modulus 10", kConta6, TResultado::Ok, kBlocos6, 123.45, Dia(2027, 3, 15)},
        {"identifier 8, modulus 11", kConta8, TResultado::Ok, kBlocos8, 987.65, Dia(2027, 4, 30)},
        {"segment 6: the date at 24", kContaSegmento6, TResultado::Ok,
         {Q("868200000004"), Q("500000000002"), Q("120270520121"), Q("345678901235")}, 50, Dia(2027, 5, 20)},
        {"a date before the issue", kContaAntiga, TResultado::Ok,
         {Q("836800000009"), Q("100000012011"), Q("901011234563"), Q("789012345672")}, 10, 0},
        {"no date", kContaSemData, TResultado::Ok,
         {Q("836700000000"), Q("100000012029"), Q("713401234560"), Q("789012345672")}, 10, 0},
        {"the general digit changed", Troca(kConta6, 4, u'2'), TResultado::Incorreto, {}, 0, 0},
        {"a changed digit", Troca(kConta8, 30, u'0'), TResultado::Incorreto, {}, 0, 0},
        {"43 characters", kConta6.left(43), TResultado::Tamanho, {}, 0, 0},
        {"45 characters", kConta6 + u'1', TResultado::Tamanho, {}, 0, 0},
        {"a letter", Troca(kConta6, 10, u'Z'), TResultado::Incorreto, {}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new record for each case, so nothing from an accepted bill can show up in the result
        // of a refused one.
        TCodBarFEBRABAN r;
        ASSERT_EQ(codbar::DecompoeArrecadacao(c.codigo, emissao, r), c.esperado);
        // The table's short {} is widened to four empty strings here, because the list built from
        // the record has four entries in every case.
        const QStringList vazios = {QString(), QString(), QString(), QString()};
        const QStringList blocos = {r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3, r.linhaDigitavelBloco4};
        EXPECT_EQ(blocos, c.blocos.isEmpty() ? vazios : c.blocos);
        EXPECT_DOUBLE_EQ(r.Valor, c.valor);
        EXPECT_EQ(r.DataVencimento, c.vencimento);
    }
    // The blocks give the barcode back; anything short of 48 characters gives nothing.
    EXPECT_EQ(codbar::BlocosParaCodigoBarras(kBlocos8[0], kBlocos8[1], kBlocos8[2], kBlocos8[3]), kConta8);
    // Three blocks of 12 and one of 11 make 47 characters. The result is empty rather than
    // partial, unlike the boleto line's conversion, which returns what a short text holds.
    EXPECT_EQ(codbar::BlocosParaCodigoBarras(kBlocos8[0], kBlocos8[1], kBlocos8[2], kBlocos8[3].left(11)), QString());
    // The caller passes the modulus, since a block alone does not tell it; on a bill it follows
    // from the third digit of the first block. The 11 digits 70315123456 give 3 by modulus 10 and
    // 5 by modulus 11, so the same block passes one check and fails the other.
    EXPECT_EQ(codbar::VerificaBlocoArrecadacao(kBlocos6[2], 10), codbar::TResultado::Ok);
    EXPECT_EQ(codbar::VerificaBlocoArrecadacao(kBlocos6[2], 11), codbar::TResultado::Incorreto);
    EXPECT_EQ(codbar::VerificaBlocoArrecadacao(kBlocos6[2].left(11), 10), codbar::TResultado::Tamanho);
}

// ------------------------------------------------------------ on the screen

class CodigoBarra : public kaldo::test::ModalidadeTest {
protected:
    // Runs after the base class's rows, because title 753001 must exist before its issue date can
    // be updated. The deletes come before the inserts so that rows left by an interrupted run
    // cannot collide with the fixed ids.
    void InsertRows() override {
        ModalidadeTest::InsertRows();
        Run(Q("DELETE FROM kaldo_fin.config_boleto WHERE id_tipo_codbar = 7541"));
        Run(Q("DELETE FROM kaldo_fin.tipo_codbar WHERE id_tipo_codbar BETWEEN 7541 AND 7542"));
        Run(Q("DELETE FROM kaldo_pcp.parametro_balanca WHERE codigo_empresa = 7520"));
        // Bradesco's default type; the bank's code cut from either layout.
        Run(Q("INSERT INTO kaldo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES"
              " (7541, 237, 'Boleto Bradesco', 1), (7542, 237, 'Outro Bradesco', 0)"));
        // Both rows cut CODIGO_BANCO from character 1, length 3, once for tipo 0 and once for tipo
        // 1. Either form of the boleto begins with the bank, so both cuts give 237.
        Run(Q("INSERT INTO kaldo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo,"
              " posicao, tamanho, tipo) VALUES (754101, 7541, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0),"
              " (754102, 7541, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 1)"));
        // The bill tests rely on this date: it makes the bill of 01/01/2019 older than its title
        // and those of 2027 later.
        Run(Q("UPDATE kaldo_fin.titulo_pagar SET data_emissao = DATE '2026-01-10' WHERE sequencial_titulo_pagar = 753001"));
        // The station name has to come from the source set on the next line, not from the
        // environment of the machine running the tests. It is given in lower case while Estacao
        // stores ESTACAO75, so the reader test also needs the lookup to ignore that difference.
        qunsetenv("ClientName");
        SetMachineNameSource([] { return Q("estacao75"); });
    }
    // The name source is not part of the fixture object and would outlive it, so it is reset here.
    // The class's own rows go next, the cuts before the type they refer to, and the base class
    // cleans up last.
    void TearDown() override {
        SetMachineNameSource({});
        Run(Q("DELETE FROM kaldo_pcp.parametro_balanca WHERE codigo_empresa = 7520"));
        Run(Q("DELETE FROM kaldo_fin.config_boleto WHERE id_tipo_codbar = 7541"));
        Run(Q("DELETE FROM kaldo_fin.tipo_codbar WHERE id_tipo_codbar BETWEEN 7541 AND 7542"));
        ModalidadeTest::TearDown();
    }
    // Looks a control up by its component name and checks its class. EXPECT is used because
    // gtest's ASSERT macros return without a value and cannot stand in a function that returns a
    // pointer; a miss is logged with the name and comes back as null.
    template <class T>
    T* C(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* nome) {
        auto* c = dynamic_cast<T*>(f.FindComponent(Q(nome)));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    // Reads the screen's own dataset, so a test sees values as the handlers left them in the
    // current record, before anything is posted.
    static TField* Col(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* c) { return f.MainTable->FieldByName(Q(c)); }
    // A stored payment of title 753001 for `banco` and `modalidade`, shown for change.
    void Pagina(int banco, const char* modalidade, const QString& extra, const QString& valores,
                const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& olha) {
        // Earlier payments of the title are removed first, so Pagina can be called repeatedly in
        // one test with the same payment id 753101. extra lists additional columns and valores
        // their SQL literals in the same order; text and dates therefore carry their own quotes.
        // The checks run inside olha, while the form exists.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 753001"));
        Pagamento(753101, 753001, banco, modalidade, extra, valores);
        AbreTitulo(753001);
        Mostra(olha);
    }
    // The reader's settings for this station. porta is quoted here, while resto is raw SQL and
    // must supply speed, data bits, stop bits, parity and flow control in that order. The row must
    // exist before the screen is shown if the port is to open with it.
    void Estacao(const QString& porta, const QString& resto = Q("9600, 8, 1, 'Nenhum', 'Nenhum'")) {
        Run(Q("INSERT INTO kaldo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor,"
              " bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (7520, 'ESTACAO75', '") +
            porta + Q("', ") + resto + u')');
    }
};

// Leaving the Banco do Brasil boleto edit, one table per layout.
TEST_F(CodigoBarra, TheBoletoEditChecksItsCodeAndTheLineLayoutIsCutOnLeaving) {
    // layout is the index in the radio group, 0 for the barcode and 1 for the digitable line.
    // mensagem decides three expectations at once: the message, the aborted focus change and the
    // edit that keeps the focus.
    struct Caso {
        const char* nome;
        int layout;
        QString codigo;
        QString mensagem;   // empty: accepted
        QString banco;      // CODIGO_BANCO afterwards: the cut
    };
    // An accepted barcode expects no CODIGO_BANCO, because leaving the edit only checks it; the
    // line is checked and also cut. Refused codes must leave the column empty too.
    const Caso casos[] = {
        {"the barcode", 0, kBoleto, QString(), QString()},
        {"the barcode, one digit changed", 0, Troca(kBoleto, 20, u'7'), kMsgBarra, QString()},
        {"a 43-character barcode", 0, kBoleto.left(43), kMsgTamanhoBarra, QString()},
        {"a 45-character barcode", 0, kBoleto + u'0', kMsgTamanhoBarra, QString()},
        {"a letter in the barcode", 0, Troca(kBoleto, 30, u'A'), kMsgBarra, QString()},
        {"the line, cut on leaving", 1, kLinha, QString(), Q("237")},
        {"the line, one digit changed", 1, Troca(kLinha, 3, u'8'), kMsgLinha, QString()},
        {"a 46-character line", 1, kLinha.left(46), kMsgTamanhoLinha, QString()},
        {"a letter in the line", 1, Troca(kLinha, 12, u'x'), kMsgLinha, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The payment names type 7541, whose configured cuts give the line case its 237.
        Pagina(1, "30", Q("codigo_banco_fornecedor, id_tipo_codbar"), Q("237, 7541"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            ASSERT_TRUE(f.TabDupBancariaBB->TabVisible());
            // An ASSERT inside this lambda leaves only the lambda, so the remaining cases of the
            // table still run.
            ASSERT_TRUE(ui.robot.Select(f.rgTipoLayoutBB, c.layout).Ok());
            ASSERT_TRUE(ui.robot.Focus(f.edtCodBarBB).Ok());
            f.edtCodBarBB->SetText(c.codigo);
            // The message has to be announced before the focus moves, since it appears during the
            // exit handler.
            if (!c.mensagem.isEmpty()) ui.ExpectMessage(mtError, c.mensagem);
            // Moving the focus away runs the edit's exit handler. A refusal aborts the move, so
            // the user stays on the wrong code.
            const auto r = ui.robot.Focus(C<TDBEdit>(f, "dbtTipoCodBarBB"));
            EXPECT_EQ(r.Aborted(), !c.mensagem.isEmpty()) << r.Describe().toStdString();
            EXPECT_EQ(f.edtCodBarBB->Focused(), !c.mensagem.isEmpty());
            EXPECT_EQ(Col(f, "CODIGO_BANCO")->AsString(), c.banco);
        });
    }
}

TEST_F(CodigoBarra, EnterCutsTheBoletoAndAModalityOutsideThePagesCodesIsNotChecked) {
    Pagina(1, "30", Q("codigo_banco_fornecedor, id_tipo_codbar"), Q("237, 7541"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Neither an empty edit nor a lone "!" counts as a code: Enter must cut nothing and leave
        // the bank null.
        for (const QString& nada : {QString(), Q("!")}) {
            f.edtCodBarBB->SetText(nada);
            // A named variable is needed because VCL key handlers take the key by reference and
            // may change it.
            Word enter = VK_RETURN;
            f.CodBarBoletoKeyDown(f.edtCodBarBB, enter, TShiftState());
            EXPECT_TRUE(Col(f, "CODIGO_BANCO")->IsNull()) << nada.toStdString();
        }
        ASSERT_TRUE(ui.robot.Focus(f.edtCodBarBB).Ok());
        f.edtCodBarBB->SetText(kBoleto);
        ASSERT_TRUE(ui.robot.PressKey(f.edtCodBarBB, VK_RETURN).Ok());
        EXPECT_EQ(Col(f, "CODIGO_BANCO")->AsString(), Q("237"));
    });
    // "28" is no code of this page: no check, and the line layout still cuts on leaving.
    Pagina(1, "28", Q("codigo_banco_fornecedor, id_tipo_codbar"), Q("237, 7541"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        f.rgTipoLayoutBB->SetItemIndex(1);
        // Seven characters would fail the length check if one ran. The cut still applies to them:
        // position 1, length 3 gives 123.
        f.edtCodBarBB->SetText(Q("1234567"));
        EXPECT_NO_THROW(f.CodBarBoletoExit(f.edtCodBarBB));
        EXPECT_EQ(Col(f, "CODIGO_BANCO")->AsString(), Q("123"));
    });
}

TEST_F(CodigoBarra, SantandersLineStoresItsBarcodeAndTheFourListPagesWantASupplierBank) {
    // On this page the column receives the 44-digit barcode whichever form was entered; the line
    // is converted before it is stored.
    Pagina(33, "31", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        f.rgTipoLayoutSantander->SetItemIndex(1);
        f.edtCodBarSantander->SetText(kLinha);
        f.CodBarBoletoExit(f.edtCodBarSantander);
        EXPECT_EQ(Col(f, "CODIGO_BARRA_BOLETO")->AsString(), kBoleto);
        f.rgTipoLayoutSantander->SetItemIndex(0);
        f.edtCodBarSantander->SetText(kBoleto);
        // Without clearing, the value stored by the line layout would satisfy the next expectation
        // even if the barcode layout wrote nothing.
        Col(f, "CODIGO_BARRA_BOLETO")->Clear();
        f.CodBarBoletoExit(f.edtCodBarSantander);
        EXPECT_EQ(Col(f, "CODIGO_BARRA_BOLETO")->AsString(), kBoleto);
    });
    struct Caso {
        int banco;
        const char* modalidade;
        const char* entrada;
    };
    // Each entry pairs a bank with a modality that leads to its boleto page, and names that page's
    // edit. The edits are found by name so that one body can serve all four.
    for (const Caso& c : {Caso{41, "30", "edtBanrisulCodBarraTT"}, Caso{422, "CAB", "edtSafraCodBarraTT"},
                          Caso{637, "31", "edtSofisaCodBarraTT"}, Caso{756, "30", "EdtCodBarraSicoob"}}) {
        SCOPED_TRACE(c.banco);
        Pagina(c.banco, c.modalidade, QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            auto* e = C<TEdit>(f, c.entrada);
            // Cleared explicitly, so the refusal does not depend on a supplier bank the row may
            // have been given when it was stored. The code entered next is correct, which leaves
            // the missing bank as the only reason to refuse.
            Col(f, "CODIGO_BANCO_FORNECEDOR")->Clear();
            e->SetText(kBoleto);
            ui.ExpectMessageBox(Q("Informe o banco do fornecedor/pagamento para continuar!"), Q(".:: Advertência ::."));
            EXPECT_THROW(f.CodBarBoletoExit(e), EAbort);
            // With the supplier's bank the code is checked as on the other pages.
            Col(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(237);
            e->SetText(Troca(kBoleto, 20, u'7'));
            ui.ExpectMessage(mtError, kMsgBarra);
            EXPECT_THROW(f.CodBarBoletoExit(e), EAbort);
            e->SetText(kBoleto);
            EXPECT_NO_THROW(f.CodBarBoletoExit(e));
        });
    }
}

TEST_F(CodigoBarra, TheClearButtonsEmptyTheEditsAndTheirColumns) {
    // The line is stored as one text of 48 digits and shown in four edits; the third shows
    // characters 25 to 36. Each button must empty only its own column, so the barcode is checked
    // again after the line has been cleared.
    Pagina(237, "11", Q("codigo_barra_boleto, linha_digitavel_boleto"),
           QStringLiteral("'%1', '%2'").arg(kConta6, kBlocos6.join(QString())), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
               auto* codigo = C<TDBEdit>(f, "edtCodBarraBradescoCtaTriComCodigoBarra");
               EXPECT_EQ(codigo->Text(), kConta6);
               EXPECT_EQ(C<TDBEdit>(f, "edtLinDig3BradescoCtaTriComCodigoBarra")->Text(), kBlocos6[2]);
               ASSERT_TRUE(ui.robot.Click(C<TSpeedButton>(f, "SpeedButton13")).Ok());
               EXPECT_TRUE(Col(f, "LINHA_DIGITAVEL_BOLETO")->IsNull());
               EXPECT_EQ(C<TDBEdit>(f, "edtLinDig3BradescoCtaTriComCodigoBarra")->Text(), QString());
               EXPECT_EQ(Col(f, "CODIGO_BARRA_BOLETO")->AsString(), kConta6);
               ASSERT_TRUE(ui.robot.Click(C<TSpeedButton>(f, "SpeedButton27")).Ok());
               EXPECT_TRUE(Col(f, "CODIGO_BARRA_BOLETO")->IsNull());
               EXPECT_EQ(codigo->Text(), QString());
           });
    // On the boleto page the button must also put the focus back into the edit, ready for the next
    // code.
    Pagina(237, "31", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        f.edtCodBarBradesco->SetText(kBoleto);
        ASSERT_TRUE(ui.robot.Click(C<TSpeedButton>(f, "SpeedButton26")).Ok());
        EXPECT_EQ(f.edtCodBarBradesco->Text(), QString());
        EXPECT_TRUE(f.edtCodBarBradesco->Focused());
    });
}

// Bills with barcode: leaving the barcode edit of the Bradesco CNAB 240 tab.
TEST_F(CodigoBarra, ABillsBarcodeGivesItsBlocksValueAndDueDate) {
    // The last three texts are what the record holds after the exit. vencimentoEditavel is
    // compared only for accepted codes: a date read from the barcode locks the due-date edit,
    // while a code without a usable date leaves it open for typing.
    struct Caso {
        const char* nome;
        QString codigo;
        QString mensagem;
        QString linha;        // LINHA_DIGITAVEL_BOLETO afterwards
        QString valor;
        QString vencimento;   // the due date afterwards (stored: 01/06/2026)
        bool vencimentoEditavel;
    };
    // A refused bill must change nothing: the line stays empty, the value stays at the stored 100
    // and the due date at 01/06/2026. With an old or impossible date the value and the blocks are
    // still taken over, and only the stored date is kept.
    const Caso casos[] = {
        {"identifier 6", kConta6, QString(), kBlocos6.join(QString()), Q("123,45"), Q("15/03/2027"), false},
        {"identifier 8", kConta8, QString(), kBlocos8.join(QString()), Q("987,65"), Q("30/04/2027"), false},
        {"segment 6", kContaSegmento6, QString(), Q("868200000004500000000002120270520121345678901235"), Q("50"),
         Q("20/05/2027"), false},
        {"a date before the issue", kContaAntiga, QString(), Q("836800000009100000012011901011234563789012345672"), Q("10"),
         Q("01/06/2026"), true},
        {"no date", kContaSemData, QString(), Q("836700000000100000012029713401234560789012345672"), Q("10"), Q("01/06/2026"),
         true},
        {"a changed check digit", Troca(kConta6, 4, u'2'), kMsgDigitoConta, QString(), Q("100"), Q("01/06/2026"), true},
        {"43 characters", kConta6.left(43), kMsgTamanhoBarra, QString(), Q("100"), Q("01/06/2026"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pagina(237, "11", Q("data_vencimento_boleto"), Q("DATE '2026-06-01'"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            ASSERT_TRUE(f.TabContasTributosComCodigoBarras->TabVisible());
            auto* codigo = C<TDBEdit>(f, "edtCodBarraBradescoCtaTriComCodigoBarra");
            auto* vencimento = C<TDBEdit>(f, "edtDataVencimentoCtaTriComCodigoBarra");
            // The code goes in through the column because the edit is bound to it; the exit
            // handler is then called directly.
            Col(f, "CODIGO_BARRA_BOLETO")->SetAsString(c.codigo);
            if (!c.mensagem.isEmpty()) {
                ui.ExpectMessage(mtError, c.mensagem);
                EXPECT_THROW(f.CodBarArrecadacaoExit(codigo), EAbort);
            } else {
                f.CodBarArrecadacaoExit(codigo);
                EXPECT_EQ(vencimento->ReadOnly(), !c.vencimentoEditavel);
            }
            EXPECT_EQ(Col(f, "LINHA_DIGITAVEL_BOLETO")->AsString(), c.linha);
            // The format drops trailing zeros, which is why a value of 50,00 appears in the table
            // as 50.
            EXPECT_EQ(FormatFloat(Q("0.##"), Col(f, "VALOR")->AsFloat()), c.valor);
            EXPECT_EQ(FormatDateTime(Q("dd/mm/yyyy"), Col(f, "DATA_VENCIMENTO_BOLETO")->AsDateTime()), c.vencimento);
        });
    }
    // Santander writes the value into the document's too.
    Pagina(33, "11", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Col(f, "CODIGO_BARRA_BOLETO")->SetAsString(kConta8);
        f.CodBarArrecadacaoExit(C<TDBEdit>(f, "edtCodBarraSantanderCtaTriComCodigoBarra"));
        EXPECT_DOUBLE_EQ(Col(f, "VALOR_DOCUMENTO")->AsFloat(), 987.65);
    });
}

// Bills with barcode in line layout: the four blocks on the Sicoob tab.
TEST_F(CodigoBarra, TheFourBlocksAreCheckedAndConvertOnTheFourth) {
    Pagina(756, "11", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        TDBEdit* b[4];
        // The temporary byte array lives until the end of the full expression, so its pointer is
        // valid during the call. Kept in a variable for later use, it would dangle.
        for (int i = 0; i < 4; ++i) b[i] = C<TDBEdit>(f, QStringLiteral("EdtLinDig%1SicoobCtaTriComCodigoBarra").arg(i + 1).toLatin1().constData());
        auto* rg = C<TRadioGroup>(f, "RdGTipoLayoutTributosSicoob");
        // Barcode layout: the blocks are only shown and their exit does nothing.
        f.HabilitaCodigoBarraOuLinha(Q("B"));
        EXPECT_TRUE(b[0]->ReadOnly());
        EXPECT_FALSE(C<TDBEdit>(f, "EdtCodBarraSicoobCtaTriComCodigoBarra")->ReadOnly());
        // Too short, and entered while block 1 is empty: in line layout this would be refused, so
        // a quiet exit shows that the barcode layout skips the checks.
        Col(f, "LINHA_DIGITAVEL_BLOCO2")->SetAsString(Q("123"));
        EXPECT_NO_THROW(f.LinhaDigitavelArrecadacaoExit(b[1]));
        // Setting the index is enough to swap the roles: the blocks open, the barcode edit locks,
        // and the value locks as well because it will come from the code.
        rg->SetItemIndex(1);
        EXPECT_FALSE(b[0]->ReadOnly());
        EXPECT_TRUE(C<TDBEdit>(f, "EdtCodBarraSicoobCtaTriComCodigoBarra")->ReadOnly());
        EXPECT_TRUE(C<TDBEdit>(f, "edtValorSicoobCtaTriComCodigoBarra")->ReadOnly());
        // The 123 from the barcode layout has to go, or it would be refused as soon as the focus
        // leaves block 2.
        Col(f, "LINHA_DIGITAVEL_BLOCO2")->Clear();
        // i counts from 0 like the array of edits, the columns from 1.
        const auto bloco = [&](int i, const QString& texto) {
            Col(f, QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1).toLatin1().constData())->SetAsString(texto);
        };
        // Block 2 before block 1: refused, the user stays in the block.
        ASSERT_TRUE(ui.robot.Focus(b[1]).Ok());
        bloco(1, kBlocos8[1]);
        ui.ExpectMessage(mtWarning,
                         Q("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."));
        EXPECT_TRUE(ui.robot.Focus(b[2]).Aborted());
        EXPECT_TRUE(b[1]->Focused());
        // An empty block may be left without complaint, which is the user's way back to block 1
        // after the refusal.
        bloco(1, QString());
        ASSERT_TRUE(ui.robot.Focus(b[0]).Ok());
        // A block of 11.
        bloco(0, kBlocos8[0].left(11));
        ui.ExpectMessage(mtWarning, Q("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."));
        EXPECT_TRUE(ui.robot.Focus(b[1]).Aborted());
        // Its check digit, by modulus 11 (identifier 8).
        bloco(0, Troca(kBlocos8[0], 12, u'0'));
        ui.ExpectMessage(mtError, Q("Atenção! Dígito Verificardo não confere!"));
        EXPECT_TRUE(ui.robot.Focus(b[1]).Aborted());
        EXPECT_TRUE(b[0]->Focused());
        // In order: nothing converts until the fourth.
        for (int i = 0; i < 3; ++i) {
            bloco(i, kBlocos8[i]);
            ASSERT_TRUE(ui.robot.Focus(b[i + 1]).Ok()) << i;
        }
        EXPECT_TRUE(Col(f, "CODIGO_BARRA_BOLETO")->IsNull());
        bloco(3, kBlocos8[3]);
        // Leaving the fourth block joins the four, drops their check digits and fills the barcode,
        // the line, the value and the due date together.
        ASSERT_TRUE(ui.robot.Focus(b[0]).Ok());
        EXPECT_EQ(Col(f, "CODIGO_BARRA_BOLETO")->AsString(), kConta8);
        EXPECT_EQ(Col(f, "LINHA_DIGITAVEL_BOLETO")->AsString(), kBlocos8.join(QString()));
        EXPECT_DOUBLE_EQ(Col(f, "VALOR")->AsFloat(), 987.65);
        EXPECT_TRUE(C<TDBEdit>(f, "EdtDataVencimentoSicoobCtaTriComCodigoBarra")->ReadOnly());
    });
}

TEST_F(CodigoBarra, TheBanksDefaultTypeIsLookedUpByABoundCode) {
    Pagina(1, "30", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Bank 237 has two types in the fixture and only 7541 is marked as default, so 7542 must
        // not be returned. A bank without a default type gives 0.
        EXPECT_EQ(f.BuscaTipoCodBarPadrao(237), 7541);
        EXPECT_EQ(f.BuscaTipoCodBarPadrao(341), 0);
    });
}

// ------------------------------------------------------------ PIX keys

TEST_F(CodigoBarra, APixKeyIsTypedUnderItsTypesRules) {
    // The radio group's order matters here: 0 is the phone, 1 the e-mail, 2 CPF/CNPJ and 3 the key
    // limited to 36 characters. Choosing a type sets both the length limit of the memo and the
    // rules its handlers apply.
    Pagina(237, "45", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        ASSERT_TRUE(f.TabPix->TabVisible());
        TcxDBRadioGroup* tipo = f.cxDBRG_tipo_chave_pix;
        TDBMemo* chave = f.DBM_chave_pix;
        // The new key, not the supplier's the row came with.
        Col(f, "TIPO_CHAVE")->Clear();
        Col(f, "CHAVE_PIX")->Clear();
        // Phone: digits only, "+55" before the second one.
        ASSERT_TRUE(ui.robot.Select(tipo, 0).Ok());
        // Room for "+55" and 11 digits, as in +5551999887766.
        EXPECT_EQ(chave->MaxLength(), 14);
        // Traced by key: "1" is kept, "a" is discarded, the next "1" first puts "+55" in front and
        // gives +5511, and "9" ends it as +55119.
        const auto digitado = ui.robot.Type(chave, Q("1a19"));
        ASSERT_TRUE(digitado.Ok()) << digitado.Describe().toStdString();
        // A data-bound control writes its text to the field when it loses the focus, so the column
        // is read only after this move.
        ASSERT_TRUE(ui.robot.Focus(tipo).Ok());
        EXPECT_EQ(Col(f, "CHAVE_PIX")->AsString(), Q("+55119"));
        // CPF/CNPJ: letters are discarded.
        ASSERT_TRUE(ui.robot.Select(tipo, 2).Ok());
        EXPECT_EQ(Col(f, "CHAVE_PIX")->AsString(), Q("+55119")) << "kept on the Bradesco page";
        Col(f, "CHAVE_PIX")->Clear();
        ASSERT_TRUE(ui.robot.Type(chave, Q("1x1144477735")).Ok());
        ASSERT_TRUE(ui.robot.Focus(tipo).Ok());
        EXPECT_EQ(Col(f, "CHAVE_PIX")->AsString(), Q("11144477735"));
        // A punctuated CPF of 14 characters, as pasted.
        Col(f, "CHAVE_PIX")->SetAsString(Q("111.444.777-35"));
        EXPECT_NO_THROW(f.DBM_chave_pixExit(chave));
        Col(f, "CHAVE_PIX")->SetAsString(Q("111444777"));
        ui.ExpectMessage(mtError, Q("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
        EXPECT_THROW(f.DBM_chave_pixExit(chave), EAbort);
        // E-mail: an "@" wanted; the key is stored upper-cased, e-mail and QR code too.
        ASSERT_TRUE(ui.robot.Select(tipo, 1).Ok());
        EXPECT_EQ(chave->MaxLength(), 77);
        Col(f, "CHAVE_PIX")->SetAsString(Q("fulano.exemplo.com"));
        ui.ExpectMessage(mtError, Q("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
        EXPECT_THROW(f.DBM_chave_pixExit(chave), EAbort);
        Col(f, "CHAVE_PIX")->SetAsString(Q("fulano@exemplo.com"));
        f.DBM_chave_pixExit(chave);
        EXPECT_EQ(Col(f, "CHAVE_PIX")->AsString(), Q("FULANO@EXEMPLO.COM"));
        Col(f, "PIX_QRCODE")->SetAsString(Q("00020126br.gov.bcb.pix"));
        f.DBM_pix_qrcode_Exit(f.DBM_pix_qrcode);
        EXPECT_EQ(Col(f, "PIX_QRCODE")->AsString(), Q("00020126BR.GOV.BCB.PIX"));
        // An empty key passes every check.
        Col(f, "CHAVE_PIX")->Clear();
        EXPECT_NO_THROW(f.DBM_chave_pixExit(chave));
    });
    // Itaú empties the key when the user picks a type; a shown row keeps it.
    Pagina(341, "45", Q("tipo_chave, chave_pix"), Q("'02', 'FULANO@EXEMPLO.COM'"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_EQ(Col(f, "CHAVE_PIX")->AsString(), Q("FULANO@EXEMPLO.COM"));
        EXPECT_EQ(f.memoChave->MaxLength(), 77);
        f.cxTipoChave->SetItemIndex(3);
        EXPECT_TRUE(Col(f, "CHAVE_PIX")->IsNull());
        EXPECT_EQ(f.memoChave->MaxLength(), 36);
    });
    // The same change of type on bank 637's page keeps the key, so emptying it is particular to
    // bank 341's page.
    Pagina(637, "45", Q("tipo_chave, chave_pix"), Q("'02', 'FULANO@EXEMPLO.COM'"), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        f.ckb_Sofisa_tipo_chave_pix->SetItemIndex(3);
        EXPECT_EQ(Col(f, "CHAVE_PIX")->AsString(), Q("FULANO@EXEMPLO.COM"));
    });
}

TEST_F(CodigoBarra, BanrisulsBankDataAreFreeOnlyForBankDataOrNoType) {
    Pagina(41, "45", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        auto* banco = C<TDBEdit>(f, "edtBanrisulBancoFornecedor");
        auto* conta = C<TDBEdit>(f, "edtBanrisulContaCorrenteFornecedor");
        auto* busca = C<TSpeedButton>(f, "btnBanrisulBancoFornecedor");
        Col(f, "TIPO_CHAVE")->Clear();
        struct Caso {
            int tipo;
            bool livre;
        };
        // Type 4 is bank data and -1 no type. The cases alternate between locked and free, so each
        // step has to change the three controls and cannot pass on the state left by the one
        // before.
        for (const Caso& c : {Caso{1, false}, Caso{4, true}, Caso{0, false}, Caso{-1, true}}) {
            SCOPED_TRACE(c.tipo);
            if (c.tipo < 0) {
                f.ckb_Banrisul_tipo_chave_pix->SetItemIndex(-1);
                // For no type the click handler is called by hand; for the other types, setting
                // the index has to be enough.
                f.ckb_Banrisul_tipo_chave_pixClick(f.ckb_Banrisul_tipo_chave_pix);
            } else {
                f.ckb_Banrisul_tipo_chave_pix->SetItemIndex(c.tipo);
            }
            EXPECT_EQ(f.ckb_Banrisul_tipo_chave_pix->ItemIndex(), c.tipo);
            EXPECT_EQ(banco->ReadOnly(), !c.livre);
            EXPECT_EQ(conta->ReadOnly(), !c.livre);
            EXPECT_EQ(busca->Enabled(), c.livre);
        }
        // A disabled group frees them.
        f.ckb_Banrisul_tipo_chave_pix->SetItemIndex(1);
        f.ckb_Banrisul_tipo_chave_pix->SetEnabled(false);
        f.ckb_Banrisul_tipo_chave_pixClick(f.ckb_Banrisul_tipo_chave_pix);
        EXPECT_FALSE(banco->ReadOnly());
        EXPECT_TRUE(busca->Enabled());
    });
}

// ------------------------------------------------------------ the reader

TEST_F(CodigoBarra, TheReaderWritesEachCodeIntoTheEditOfTheBankAndModality) {
    // The peer stands in for the device behind COM7. It and the station's row must exist before
    // the screen is shown, since showing it opens the port. Declared outside the loop, it serves
    // every case.
    kaldo::test::PtyPeer leitor;
    leitor.Map(Q("COM7"));
    Estacao(Q("COM7"));
    struct Caso {
        int banco;
        const char* modalidade;
        const char* edit;   // null: no page for the bank
    };
    // Bank 237 appears twice because the modality, not only the bank, chooses the edit: 11 leads
    // to the bill's edit, 31 to the boleto's. Bank 999 has no page, so a complete code leads to a
    // message.
    const Caso casos[] = {
        {1, "30", "edtCodBarBB"},
        {237, "11", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "31", "edtCodBarBradesco"},
        {756, "11", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {422, "CAB", "edtSafraCodBarraTT"},
        {999, "30", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        Pagina(c.banco, c.modalidade, QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            ASSERT_TRUE(f.ComPortLeitor->Connected());
            // Labels of two different banks are checked whatever page is open, because the
            // reader's state is shown on all the tabs tested here, not just the current one.
            EXPECT_EQ(C<TLabel>(f, "lblCodBarBrd")->Caption(), Q("Leitor CodBar ativado"));
            EXPECT_EQ(C<TLabel>(f, "LblCodBarCtoSicoob")->Caption(), Q("Leitor CodBar ativado"));
            EXPECT_TRUE(C<TComLed>(f, "ComLed3")->Lit());
            // One code over two reads, with blanks around it.
            leitor.Write(QByteArray("  ") + kBoleto.left(20).toLatin1());
            ASSERT_TRUE(f.ComPortLeitor->WaitForData(5000));
            // Announced between the two reads, since the message may come only once the code is
            // complete.
            if (!c.edit)
                ui.ExpectMessage(mtError, Q("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"));
            leitor.Write(kBoleto.mid(20).toLatin1() + QByteArray(" \r\n"));
            ASSERT_TRUE(f.ComPortLeitor->WaitForData(5000));
            if (c.edit) {
                // The exact comparison shows that the two parts were joined in order and that the
                // blanks and the line end were removed. TCustomEdit is the common base of the
                // bound and unbound edits in the table.
                EXPECT_EQ(C<TCustomEdit>(f, c.edit)->Text(), kBoleto);
            }
        });
    }
}

TEST_F(CodigoBarra, WithoutSettingsNothingOpensAndAFailingPortIsReported) {
    Pagina(1, "30", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        EXPECT_FALSE(f.ComPortLeitor->Connected());
        // Before any port has been opened this label carries the neutral text, while the one on
        // bank 237's page already says it is off. After a port has been opened and closed, this
        // one says so too.
        EXPECT_EQ(C<TLabel>(f, "lblCodBarBrasil")->Caption(), Q("Leitor CodBar"));
        EXPECT_EQ(C<TLabel>(f, "lblCodBarBrd")->Caption(), Q("Leitor CodBar desativado"));
    });
    // A port that is no character device: the message, and the screen goes on.
    vcl::WriteSetting(vcl::kComPortPortas, Q("COM8"), Q("/nonexistent/leitor"));
    Pagina(1, "30", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Stored only after the screen is up, so showing it opens nothing and the message belongs
        // to the explicit call below.
        Estacao(Q("COM8"));
        ui.ExpectMessage(mtError, Q("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                                    "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"));
        f.AbreLeitorCodBar();
        EXPECT_FALSE(f.ComPortLeitor->Connected());
        EXPECT_TRUE(f.TabBrasil->TabVisible());
        // "&Leitor": the set-up dialog, then the port as the user set it.
        kaldo::test::PtyPeer leitor;
        leitor.Map(Q("COM9"));
        // The dialog is modal and holds up the click that opens it, so its handling has to be
        // registered beforehand.
        ui.ExpectModal<TComSetupDialog>([&](TComSetupDialog& d) {
            d.ComboPort->SetText(Q("COM9"));
            d.ComboBaud->SetText(Q("4800"));
            ASSERT_TRUE(ui.robot.Click(d.B_OK).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(f.B_Leitor).Ok());
        EXPECT_TRUE(f.ComPortLeitor->Connected());
        // The station's row says 9600, so 4800 can only come from the dialog.
        EXPECT_EQ(f.ComPortLeitor->BaudRate, 4800);
        EXPECT_EQ(C<TLabel>(f, "lblCodBarBrasil")->Caption(), Q("Leitor CodBar ativado"));
        // Closed while the peer still exists; it is local to this lambda.
        f.ComPortLeitor->Close();
        EXPECT_EQ(C<TLabel>(f, "lblCodBarBrasil")->Caption(), Q("Leitor CodBar desativado"));
    });
}

// ------------------------------------------------------------ pictures

void Salva(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(f.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + u'/' + QString::fromLatin1(nome)));
}

TEST_F(CodigoBarra, ScreenshotOfTheCnab240PixSubPage) {
    // Type 01 is the phone in the stored row, matching index 0 of the radio group. The key is
    // asserted before the picture is taken, so an empty page is not saved as if it were right.
    Pagina(237, "45", Q("tipo_chave, chave_pix, tipo_conta, finalidade_doc"), Q("'01', '+5551999887766', '01', '01'"),
           [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
               ASSERT_TRUE(f.TabPix->TabVisible());
               ASSERT_EQ(f.DBM_chave_pix->Text(), Q("+5551999887766"));
               Salva(f, "modalidade_pix.png");
           });
}

TEST_F(CodigoBarra, ScreenshotOfABillWithItsFourBlocks) {
    Pagina(237, "11", QString(), QString(), [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        ASSERT_TRUE(f.TabContasTributosComCodigoBarras->TabVisible());
        f.rgTipoLayoutBradescoCtaTriComCodigoBarra->SetItemIndex(1);
        // The blocks are filled in order with the exit handler called after each, as the line
        // layout demands: a later block is refused while the first is empty, and the conversion to
        // the barcode happens on the fourth.
        for (int i = 0; i < 4; ++i) {
            Col(f, QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1).toLatin1().constData())->SetAsString(kBlocos6[i]);
            f.LinhaDigitavelArrecadacaoExit(
                C<TDBEdit>(f, QStringLiteral("edtLinDig%1BradescoCtaTriComCodigoBarra").arg(i + 1).toLatin1().constData()));
        }
        ASSERT_EQ(Col(f, "CODIGO_BARRA_BOLETO")->AsString(), kConta6);
        Salva(f, "modalidade_contas_codigo_barras.png");
    });
}

} // namespace
