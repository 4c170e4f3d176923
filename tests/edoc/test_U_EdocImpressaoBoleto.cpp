// The boleto run: the query and its two forms, the refusals, the flags of
// the printed list, reuse and regeneration, the slip's fill and
// instructions, the stored lines, our-numbers and transactions, the kit.
#include "tests/edoc/BoletoFixture.h"

#include "boleto/TgbTitulo.h"
#include "platform/sys/Clock.h"
#include "tests/support/PdfSameness.h"

// Drives whole boleto runs through the real form against the database and checks what they leave
// behind: stored rows, numbers, the slip object, the merged PDF and the dialogs. Titles reach a
// run through numbered lists, 9 holding notes and 10 holding titles, and Gera hands back an error
// text that is empty on success. Loops over cases delete the form and clear the lists between
// rounds, since both would carry state into the next one. The macro must stand before the first
// qpdf header, which reads it while being included.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QFileInfo>
#include <QTemporaryFile>

using namespace vcl;
using namespace kaldo;
using kaldo::test::BoletoTest;

namespace {

// Throws when qpdf cannot read the file, so callers first make sure that it exists.
int Paginas(const QString& pdf) {
    QPDF q;
    q.processFile(QFile::encodeName(pdf).constData());
    return static_cast<int>(QPDFPageDocumentHelper(q).getAllPages().size());
}

// ---------------------------------------------------------------- the query

TEST_F(BoletoTest, OrigemAReadsTheNotesOfList9InNoteAndTitleOrderOthersTheTitlesOfList10) {
    Nota(35101, 900);   // listed second by number
    Nota(35102, 800);
    Titulo(35201, 35101, 100);
    // Created before 35202, so the order of insertion differs from the order of the title keys.
    Titulo(35203, 35102, 300);
    Titulo(35202, 35102, 200);
    Titulo(35204, 0, 400);   // no note: only by list 10
    Lista(9, 35101);
    Lista(9, 35102);
    Lista(10, 35204);
    Lista(10, 35201);
    EXPECT_EQ(Gera(0, QStringLiteral("A")), QString());
    // Note 800 comes before 900 although it was listed second, and its titles run 35202, 35203.
    // Title 35204 stays out because origin A does not read list 10.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY id_titulo_receber_boleto) "
                    "FROM kaldo_fin.titulo_receber_boleto"),
              "35202,35203,35201");
    EXPECT_EQ(Valor("SELECT string_agg(DISTINCT origem, ',') FROM kaldo_fin.titulo_receber_boleto"), "A");
    // Without the delete the second run would find the stored boletos and reuse them, leaving no
    // new rows to look at.
    Exec("DELETE FROM kaldo_fin.titulo_receber_boleto");
    EXPECT_EQ(Gera(0, QStringLiteral("M")), QString());
    // Origin M goes by title key, although 35204 was listed first.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY id_titulo_receber_boleto) "
                    "FROM kaldo_fin.titulo_receber_boleto"),
              "35201,35204");
}

// The form under test is kept through the rounds and only the centre is replaced, so the choice of
// query has to be made anew at each run.
TEST_F(BoletoTest, TheStandAloneFormServesOnlyACentreShowingItsNFeOrNFSeTab) {
    Nota(35101, 900);
    Titulo(35201, 35101, 100);
    Lista(10, 35201);
    struct Caso {
        int centro;   // 0 absent, 1 created hidden, 2 shown
        bool nfe, nfse, avulso;
    } casos[] = {{0, false, false, false}, {1, true, true, false}, {2, false, false, false},
                 {2, true, false, true},   {2, false, true, true}};
    for (const Caso& c : casos) {
        // The global F_eDoc is cleared along with the fixture's pointer, as it would otherwise
        // still point to the deleted centre.
        delete centro;
        centro = nullptr;
        F_eDoc = nullptr;
        if (c.centro) Centro(c.centro == 2, c.nfe, c.nfse);
        EXPECT_EQ(Gera(), QString());
        const QString sql = Form()->Q_Impressao_Boleto_Laser->SQL().Text();
        // The collection parameters table appears in just one of the two query forms, so its name
        // tells which one was used.
        EXPECT_EQ(sql.contains(QLatin1String("KALDO_FIN.PARAMETROS_COBRANCA")), c.avulso) << c.centro << c.nfe << c.nfse;
        EXPECT_TRUE(sql.contains(QLatin1String("/*CRITERIO-00(I)*/")));
        // Still one row in each round: the first run stores the boleto and the later ones reuse
        // it, whichever query form found the title.
        EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35201"), 1);
    }
}

// ---------------------------------------------------------------- refusals

TEST_F(BoletoTest, RefusalsAreADialogAndASilentAbortOrAnExceptionForTheTitleScreens) {
    // Each cause is tried twice: once for a caller that gets a dialog followed by EAbort, once for
    // the title screens, which get an ordinary exception with the same text.
    Nota(35101, 900);
    struct Caso {
        const char* preparo;
        QString texto;
    } casos[] = {
        {"", QStringLiteral("Não há boletos a serem impressos!")},
        {"UPDATE kaldo_fin.titulo_receber SET codigo_banco = NULL",
         QStringLiteral("O título referente a nota 900 não esta relacionado a nenhum banco!")},
        {"UPDATE kaldo_fin.conta_corrente SET numero_conta = NULL",
         QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!")},
        {"UPDATE kaldo_fin.titulo_receber SET situacao_aprovacao = 'P'",
         QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída "
                        "não autorizada!")},
    };
    for (const Caso& c : casos) {
        for (bool pelaTela : {false, true}) {
            // Also restores the account number, which one of the cases sets to null for the rounds
            // after it.
            Exec("DELETE FROM kaldo_fin.titulo_receber; DELETE FROM kaldo_fin.relacionamento_titulo_receber; "
                 "UPDATE kaldo_fin.conta_corrente SET numero_conta = '12345'");
            // An empty statement means that no title is created, so list 10 names a title that
            // does not exist and the run finds nothing to print.
            if (*c.preparo) {
                Titulo(35201, 35101, 100);
                Exec(c.preparo);
            }
            Lista(10, 35201);
            // A new form, so that the flag set for the previous round does not linger.
            delete form;
            form = nullptr;
            Form()->ImpressaoBoletoPelaTelaTituloReceber = pelaTela;
            Form()->Faturamento = 1;
            if (pelaTela) {
                try {
                    Form()->GerarBoleto("M", "I", 0, Date(), QString(), false, false, false);
                    // Reached when nothing was thrown; without it a run that goes through would
                    // pass unnoticed.
                    ADD_FAILURE() << "no exception: " << c.texto.toStdString();
                } catch (const EAbort&) {
                    ADD_FAILURE() << "silent: " << c.texto.toStdString();
                } catch (const Exception& e) {
                    EXPECT_EQ(e.Message(), c.texto);
                }
            } else {
                // Registered ahead of the call, because the dialog opens inside GerarBoleto.
                ui.ExpectMessage(mtError, c.texto);
                EXPECT_THROW(Form()->GerarBoleto("M", "I", 0, Date(), QString(), false, false, false), EAbort);
            }
            // Both ways of refusing leave no boleto row behind.
            EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);
            LimpaClausulaIn(10);
        }
    }
}

// The null bank would be refused for an ordinary title. Regeneration is asked for as well, and
// still no second row appears and no number is given to the title.
TEST_F(BoletoTest, ASupplierCodeSkipsTheBankChecksAndKeepsItsStoredBoleto) {
    Nota(35101, 900);
    Titulo(35201, 35101, 100);
    Exec("UPDATE kaldo_fin.titulo_receber SET codigo_banco = NULL, supplier_codigo_autorizacao = 'SP-1'");
    Armazenado(35201, "Guardado.pdf", "%PDF-guardado");
    Lista(10, 35201);
    EXPECT_EQ(Gera(0, QStringLiteral("M"), true), QString());
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 1);
    EXPECT_EQ(Valor("SELECT COALESCE(numero_titulo_banco, '-') FROM kaldo_fin.titulo_receber"), "-");
}

// ---------------------------------------------------------------- the printed list

TEST_F(BoletoTest, TheFlagsOfEachTitleDecideWhatReachesMergePdf) {
    // Both titles belong to one note and reach the run through list 9. What varies is the reuse
    // setting, which of the two already has a boleto, and whether their species is excluded from
    // invoicing. The two "only new" cases differ just in which title is stored: with the first
    // stored one page is merged, with the second no file is made.
    struct Caso {
        const char* nome;
        int apenasSeNaoExistir;
        int armazenado;   // title with a stored boleto: 0 none, 1 first, 2 second
        bool naoEmite, enviar;
        int paginas;      // of Merge.pdf; -1 none made
    } casos[] = {
        {"always", 0, 0, false, false, 2},
        {"only new, first stored", 1, 1, false, false, 1},
        {"only new, second stored", 1, 2, false, false, -1},
        {"other value", 2, 0, false, false, -1},
        {"not issued by invoicing", 0, 0, true, true, -1},
    };
    for (const Caso& c : casos) {
        // The same note and title keys are inserted again in each round, so the earlier rows have
        // to go first.
        Exec("DELETE FROM kaldo_fin.titulo_receber; DELETE FROM kaldo_fin.relacionamento_titulo_receber; "
             "DELETE FROM kaldo_fin.titulo_receber_boleto; DELETE FROM kaldo_mat.nota_saida; "
             "DELETE FROM kaldo_ven.pedido");
        Exec(std::string("UPDATE kaldo_fin.especie_cobranca SET nao_emite_boleto_faturamento = ") +
             (c.naoEmite ? "1" : "0"));
        Nota(35101, 900);
        Titulo(35201, 35101, 100);
        Titulo(35202, 35101, 200);
        if (c.armazenado) {
            // A real slip stored earlier, so the merge can read it.
            delete form;
            form = nullptr;
            LimpaClausulaIn(10);
            // Just one title is listed for this preparing run, which leaves the other without a
            // boleto.
            Lista(10, c.armazenado == 1 ? 35201 : 35202);
            ASSERT_EQ(Gera(), QString());
        }
        // The preparing run used list 10; the run under test reads its note from list 9.
        LimpaClausulaIn(9);
        LimpaClausulaIn(10);
        Lista(9, 35101);
        delete form;
        form = nullptr;
        // The preparing run may have made a merged file and a shell call of its own, which the
        // checks below would mistake for the result of this run.
        ApagaMerge();
        ui.shellCalls.clear();
        // Set after the form was recreated, since the setting lives in the form.
        Form()->SetEnviaBoletoApenasSeNaoExistir(c.apenasSeNaoExistir);
        Form()->Imprimir = 0;
        const bool r = Form()->GerarBoleto("A", "I", 0, Date(), QString(), false, c.enviar, false);
        // True even where nothing is printed, so the return value does not tell whether a file was
        // made.
        EXPECT_TRUE(r) << c.nome;
        // The flags govern printing, not storing: both titles end up with one boleto in each case.
        EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 2) << c.nome;
        if (c.paginas < 0) {
            EXPECT_FALSE(QFile::exists(Merge())) << c.nome;
            EXPECT_TRUE(ui.shellCalls.empty()) << c.nome;
        } else {
            // Fatal, because counting the pages of an absent file would throw.
            ASSERT_TRUE(QFile::exists(Merge())) << c.nome;
            EXPECT_EQ(Paginas(Merge()), c.paginas) << c.nome;
            {
                // The inner block limits the trace to the font check, whose own messages do not
                // name the case.
                SCOPED_TRACE(c.nome);
                kaldo::test::ExpectFontsEmbeddedOnce(Merge());
            }
            ASSERT_EQ(ui.shellCalls.size(), 1u) << c.nome;
            EXPECT_EQ(ui.shellCalls[0].operation, "open") << c.nome;
        }
    }
}

// ---------------------------------------------------------------- reuse

TEST_F(BoletoTest, AStoredBoletoIsReusedUnlessRegeneratedAndTheNewestRowIsTheOne) {
    Nota(35101, 900);
    Titulo(35201, 35101, 100);
    Lista(10, 35201);
    ASSERT_EQ(Gera(), QString());
    const std::string numero = Valor("SELECT numero_titulo_banco FROM kaldo_fin.titulo_receber");
    EXPECT_EQ(numero, "1001");
    // The second run neither adds a row nor draws a number: the account's counter stays at 1001.
    ASSERT_EQ(Gera(), QString());
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 1);
    EXPECT_EQ(Valor("SELECT numero_boleto FROM kaldo_fin.conta_corrente WHERE sequencial_conta_corrente = 35001"),
              "1001");
    // Regenerating adds a row beside the old one, and the title keeps the number it already had.
    ASSERT_EQ(Gera(0, QStringLiteral("M"), true), QString());
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 2);
    EXPECT_EQ(Valor("SELECT numero_titulo_banco FROM kaldo_fin.titulo_receber"), numero);   // kept by the database

    // Newest by creation date, then by key.
    Exec("DELETE FROM kaldo_fin.titulo_receber_boleto");
    // The newest by date is inserted between the other two, so neither the lowest nor the highest
    // key gives the right answer.
    Armazenado(35201, "Antigo.pdf", "antigo", "2026-12-01 10:00:00");
    Armazenado(35201, "Novo.pdf", "novo", "2026-12-02 10:00:00");
    Armazenado(35201, "Velho.pdf", "velho", "2026-11-01 10:00:00");
    const QString caminho = Form()->carregarBoleto(35201);
    EXPECT_TRUE(caminho.endsWith(QLatin1String("/Novo.pdf")));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Reading the content shows that the name and the bytes come from the same row.
    EXPECT_EQ(f.readAll(), "novo");
}

// Directories of either style are dropped and a colon becomes a hyphen: "../../etc/x:y.pdf" ends
// up as "x-y.pdf" in the private folder. Each later row carries a newer date, so it is the one
// loaded next.
TEST_F(BoletoTest, ALoadedBoletoKeepsOnlyItsStoredBaseNameInThePrivateFolder) {
    Titulo(35201, 0, 100);
    Armazenado(35201, "../../etc/x:y.pdf", "a");
    EXPECT_EQ(Form()->carregarBoleto(35201), PrivateTempFolder() + QStringLiteral("x-y.pdf"));
    Armazenado(35201, "C:\\Temp\\Outro.pdf", "b", "2026-12-03 00:00:00");
    EXPECT_EQ(Form()->carregarBoleto(35201), PrivateTempFolder() + QStringLiteral("Outro.pdf"));
    // A blank name falls back to one made from the title key, with the .pdf ending kept.
    Armazenado(35201, "   ", "c", "2026-12-04 00:00:00");
    const QString semNome = Form()->carregarBoleto(35201);
    EXPECT_TRUE(QFileInfo(semNome).fileName().startsWith(QLatin1String("Tit35201"))) << semNome.toStdString();
    EXPECT_TRUE(semNome.endsWith(QLatin1String(".pdf")));
    // A title without a stored boleto gives an empty path and no exception.
    EXPECT_EQ(Form()->carregarBoleto(35299), QString());
}

// ---------------------------------------------------------------- the slip

TEST_F(BoletoTest, TheSlipIsFilledByTheBanksRules) {
    // The operation and beneficiary code differ from the account's on purpose of comparison: banks
    // 707 and 224 are expected to show the account's OP7, not OP9, and 555 appears in none of the
    // cases.
    Exec("INSERT INTO kaldo_fin.parametros_cobranca (sequencial_conta_corrente, operacao_daycoval, "
         "codigo_cedente_daycoval, digito_cedente_daycoval) VALUES (35001, 'OP9', '555', '1')");
    // For bank 453 the identification is split after its first four characters: 'ABCD1277777779'
    // gives 12, 7777777 and 9.
    Exec("UPDATE kaldo_fin.conta_corrente SET operacao_daycoval = 'OP7', codigo_empresa_banco = 'EB42', "
         "identificacao_empresa_cobranca = 'ABCD1277777779', endereco = 'Rua Cedente', numero = '5', "
         "codigo_convenio_pagamento = 'CV1'");
    // One round per bank. The expected code can differ from the title's bank, as 107 and 741 both
    // print 237, and number 33 is padded to "033", with a beneficiary code of seven digits instead
    // of nine.
    struct Caso {
        int banco;
        const char* extra;
        QStringList e;   // bank, code, digit, agreement, wallet, contract, street, complement
    } casos[] = {
        {107, "", {"237", "000123456", "7", "EB42", "109"}},
        {741, "", {"237", "000123456", "7", "EB42", "19"}},
        {707, "", {"707", "000123456", "7", "OP7", "109"}},
        {224, "", {"224", "000123456", "7", "OP7", "109"}},
        {33, "", {"033", "0123456", "7", "EB42", "109"}},
        {453, "UPDATE kaldo_fin.carteira SET carteira_impressao = NULL",
         {"453", "000123456", "7", "EB42", "CS-46", "12|7777777|9"}},
        {399, "UPDATE kaldo_fin.especie_cobranca SET cobranca_registrada = 0",
         {"399", "000123456", "7", "EB42", "CNR", "", "Rodovia BR 101, 1000 Distrito Industrial",
          "89010000 Blumenau SC"}},
        {246, "", {"246", "000123456", "7", "CV1", "109"}},
    };
    for (const Caso& c : casos) {
        // Undoes what the `extra` statements of earlier rounds changed: the registered flag and
        // the wallet's printed code.
        Exec("DELETE FROM kaldo_fin.titulo_receber; DELETE FROM kaldo_fin.titulo_receber_boleto; "
             "UPDATE kaldo_fin.especie_cobranca SET cobranca_registrada = 1; "
             "UPDATE kaldo_fin.carteira SET carteira_impressao = carteira");
        const std::string b = std::to_string(c.banco);
        // Bank and wallet are replaced, so a row already there under the same code cannot lend its
        // settings to the case.
        Exec("DELETE FROM kaldo_fin.banco WHERE codigo_banco = " + b + "; DELETE FROM kaldo_fin.carteira WHERE "
             "codigo_banco = " + b);
        Exec("INSERT INTO kaldo_fin.banco (codigo_banco, sequencial_conta_corrente, tipo_numeracao_boleto) VALUES (" + b +
             ", 35001, 'C')");
        Exec("INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto) VALUES (" + b +
             ", '109', '109', 'DM')");
        Titulo(35201, 0, 100, 35001, c.banco);
        Exec("UPDATE kaldo_fin.titulo_receber SET sequencial_conta_corrente = 35001");
        // Runs after the inserts, because it updates the rows they have just made.
        if (*c.extra) Exec(c.extra);
        Lista(10, 35201);
        delete form;
        form = nullptr;
        Gera();   // banks without a rule set stop at the barcode, after the fill
        // The slip belongs to the form, so this reference holds until the form is deleted in the
        // next round.
        TgbTitulo& g = *Form()->gbBoleto;
        // value() gives an empty text beyond the end of a list, so the shorter cases need not fill
        // the last columns; the checks below skip the empty ones.
        const QStringList& e = c.e;
        EXPECT_EQ(g.Cedente().ContaBancaria().Banco().Codigo(), e.value(0)) << c.banco;
        EXPECT_EQ(Form()->Codigo_Banco, c.banco);
        EXPECT_EQ(g.Cedente().CodigoCedente(), e.value(1)) << c.banco;
        EXPECT_EQ(g.Cedente().DigitoCodigoCedente(), e.value(2)) << c.banco;
        EXPECT_EQ(g.Cedente().CodigoConvenio(), e.value(3)) << c.banco;
        EXPECT_EQ(g.Carteira(), e.value(4)) << c.banco;
        const TgbContaBancaria& cb = g.Cedente().ContaBancaria();
        if (!e.value(5).isEmpty()) {
            EXPECT_EQ(cb.TipoContrato() + u'|' + cb.NumeroContrato() + u'|' + cb.DigitoContrato(), e.value(5));
        }
        if (!e.value(6).isEmpty()) {
            EXPECT_EQ(g.Cedente().Endereco().Rua(), e.value(6));
            EXPECT_EQ(g.Cedente().Endereco().Complemento(), e.value(7));
        }
        LimpaClausulaIn(10);
    }
}

// The title keeps its own bank and gets 320 as correspondent through account 35002. The
// beneficiary's name, registration and city are then the company's.
TEST_F(BoletoTest, ACorrespondent320TakesTheIssuingCompanyAsBeneficiary) {
    Exec("INSERT INTO kaldo_fin.banco (codigo_banco, sequencial_conta_corrente, tipo_numeracao_boleto) VALUES "
         "(320, 35001, 'C')");
    Titulo(35201, 0, 100);
    Exec("UPDATE kaldo_fin.titulo_receber SET banco_correspondente = 320, seq_conta_correspondente = 35002");
    Lista(10, 35201);
    EXPECT_EQ(Gera(), QString());
    const TgbCedente& c = Form()->gbBoleto->Cedente();
    EXPECT_EQ(c.ContaBancaria().BancoCorrespondente(), "320");
    EXPECT_EQ(c.RazaoSocial(), "Frigorífico Kaldo Ltda");
    // Fifteen characters: the fourteen digits of the registration behind a leading zero.
    EXPECT_EQ(c.NumeroCPFCGC(), "011222333000181");
    EXPECT_EQ(c.Endereco().Cidade(), "Blumenau");
    EXPECT_EQ(c.ContaBancaria().CodigoAgenciaCorrespondente(), "4321");
    // Own agency, correspondent agency and account, each followed by its digit; the third part is
    // the 4321 checked above.
    EXPECT_EQ(Form()->V_DadosAgenciaBoleto, "1234|0|4321|0|00000123|4");
    // A correspondent prints the guarantor.
    EXPECT_EQ(Form()->gbBoleto->SacadoAvalista().Nome(), "Avalista Kaldo");
    EXPECT_EQ(Form()->gbBoleto->SacadoAvalista().NumeroCPFCGC(), "99888777000166");
}

// For a title of 200 the plain run puts 10 into the discount, while methods C, E and H move the
// same 10 to the abatement. Of these only E also sets an abatement date. Interest is 0.5 except
// where the separate interest setting changes it, and option 2 clears the three values.
TEST_F(BoletoTest, TheMethodsAndValueOptionsSetAbatementDiscountAndInterest) {
    struct Caso {
        const char* metodo;
        const char* mora;
        int opcao;
        double abatimento, desconto, juros;
        bool dataAbatimento;
    } casos[] = {
        {"", "", 0, 0, 10, 0.5, false},
        {"METODO_C", "METODO_C", 0, 10, 0, 1, false},   // 0,5 % of 200
        {"METODO_E", "", 0, 10, 0, 0.5, true},
        {"METODO_H", "", 0, 10, 0, 0.5, false},
        {"", "", 2, 0, 0, 0, false},
    };
    for (const Caso& c : casos) {
        Exec("DELETE FROM kaldo_fin.titulo_receber; DELETE FROM kaldo_fin.titulo_receber_boleto");
        // NULLIF turns the empty text into null, so the first and last cases run with no method
        // set at all.
        Exec(std::string("UPDATE kaldo.config_kaldo SET calculo_faturamento = NULLIF('") + c.metodo +
             "', ''), calculo_mora = NULLIF('" + c.mora + "', '')");
        Titulo(35201, 0, 200);
        Lista(10, 35201);
        delete form;
        form = nullptr;
        EXPECT_EQ(Gera(c.opcao), QString()) << c.metodo;
        const TgbTitulo& g = *Form()->gbBoleto;
        EXPECT_DOUBLE_EQ(g.ValorAbatimento().ToDouble(), c.abatimento) << c.metodo;
        EXPECT_DOUBLE_EQ(g.ValorDesconto().ToDouble(), c.desconto) << c.metodo;
        EXPECT_DOUBLE_EQ(g.ValorMoraJuros().ToDouble(), c.juros) << c.metodo;
        // A date of 0 means that none was set.
        EXPECT_EQ(g.DataAbatimento() != 0, c.dataAbatimento) << c.metodo;
        if (c.opcao == 2) {
            // Option 2 moves the due date from 15 January to 1 February and puts a notice at the
            // end of the instructions.
            EXPECT_EQ(g.DataVencimento(), EncodeDate(2027, 2, 1));
            // Fatal, as constLast may not be called on an empty list.
            ASSERT_GE(g.Instrucoes().size(), 2);
            EXPECT_EQ(g.Instrucoes().constLast(), "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
        } else {
            EXPECT_EQ(g.DataVencimento(), EncodeDate(2027, 1, 15));
        }
        LimpaClausulaIn(10);
    }
}

// Lines are compared whole and in order, the ones made of two blanks included. For METODO_E the
// bank decides the days before protest, 3 for 341 and 5 for 453, and whether the payment-order
// line appears. The last line of METODO_B joins customer 35001, agent 77 and note 900.
TEST_F(BoletoTest, InstructionsOfTheMethodsWithoutARemark) {
    struct Caso {
        const char* metodo;
        int banco;
        QStringList linhas;
    } casos[] = {
        {"METODO_E", 341,
         {QStringLiteral("Apos o vencimento cobrar 2%"), QStringLiteral("***Ordem de pagamento nao quita o boleto***"),
          QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")}},
        {"METODO_E", 453,
         {QStringLiteral("Apos o vencimento cobrar 2%"), QStringLiteral("Sujeito a protesto apos 05 dias do vencimento")}},
        {"METODO_H", 107,
         {QStringLiteral("Após o vencimento cobrar R$200,00 diários, referentes a mora."),
          QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.")}},
        {"METODO_B", 341,
         {QStringLiteral("  "), QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"), QStringLiteral("  "),
          QStringLiteral("C.N.P.J./CEDENTE - 11.222.333/0001-81"), QStringLiteral("  "), QStringLiteral("  "),
          QStringLiteral("  "), QStringLiteral("(35001/77) (NF: 900)")}},
    };
    // Created once outside the loop, as the rounds delete titles and their links but keep the
    // note.
    Nota(35101, 900);
    for (const Caso& c : casos) {
        Exec("DELETE FROM kaldo_fin.titulo_receber; DELETE FROM kaldo_fin.relacionamento_titulo_receber; "
             "DELETE FROM kaldo_fin.titulo_receber_boleto");
        const std::string b = std::to_string(c.banco);
        // A bank that already has a row keeps it; the others get a bare one tied to account 35001.
        Exec("INSERT INTO kaldo_fin.banco (codigo_banco, sequencial_conta_corrente) VALUES (" + b +
             ", 35001) ON CONFLICT DO NOTHING");
        Exec(std::string("UPDATE kaldo.config_kaldo SET calculo_faturamento = '") + c.metodo + "'");
        Titulo(35201, 35101, 100, 35001, c.banco);
        Lista(10, 35201);
        delete form;
        form = nullptr;
        // The returned text is not checked, because the instructions are filled in even when a
        // bank cannot go on to the barcode.
        Gera();
        EXPECT_EQ(Form()->gbBoleto->Instrucoes(), c.linhas) << c.metodo << c.banco;
        if (c.banco != 341) {
            EXPECT_EQ(Form()->gbBoleto->EspecieDocumento(), edFatura);
        }
        LimpaClausulaIn(10);
    }
}

// Eight lines come back whatever the input. A remark is cut at its full stops, text after the last
// stop is left out, and the remaining lines stay empty.
TEST_F(BoletoTest, TheStoredLinesAreTheRemarksSentencesOrTheSlipsInstructions) {
    // Eighty characters and a stop, cut to 70: the stop is lost with the tail, and the next
    // sentence still starts on a line of its own.
    const QString longa = QString(80, u'x') + u'.';
    EXPECT_EQ(TF_eDocImpressaoBoleto::LinhasInstrucao(QStringLiteral("Um.\r\n Dois. Três sem ponto"), {}),
              (QStringList{"Um.", "Dois.", "", "", "", "", "", ""}));
    EXPECT_EQ(TF_eDocImpressaoBoleto::LinhasInstrucao(longa + QStringLiteral(" Fim."), {}).mid(0, 3),
              (QStringList{QString(70, u'x'), "Fim.", ""}));
    QStringList instrucoes;
    // Nine instructions, each longer than 70 characters, so both limits show: the ninth is dropped
    // and the others are shortened.
    for (int i = 1; i <= 9; ++i) instrucoes << QStringLiteral("Linha %1 ").arg(i) + QString(70, u'y');
    // A remark of blanks counts as none, so the slip's instructions are used.
    const QStringList l = TF_eDocImpressaoBoleto::LinhasInstrucao(QStringLiteral("   "), instrucoes);
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l.at(0), instrucoes.at(0).left(70));
    EXPECT_EQ(l.at(7), instrucoes.at(7).left(70));

    // Through the run: the remark's sentences stored, the whole message beside them.
    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = 'Pagar até <data desconto>. Nota <numero nota>. Sem fim' "
         "WHERE codigo_banco = 341");
    Nota(35101, 900);
    Titulo(35201, 35101, 100);
    Lista(10, 35201);
    ASSERT_EQ(Gera(), QString());
    EXPECT_EQ(Valor("SELECT concat_ws('|', linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, linha_instrucao_8) "
                    "FROM kaldo_fin.titulo_receber_boleto"),
              "Pagar até 05/01/2027.|Nota 900.");   // empty lines are stored as null
    // concat_ws leaves nulls out without a trace, so the text above cannot show them and the null
    // is checked here.
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto WHERE linha_instrucao_3 IS NULL"), 1);
    EXPECT_NE(Valor("SELECT mensagem_completa FROM kaldo_fin.titulo_receber_boleto").find("Sem fim"), std::string::npos);
    // The printed form has 47 digits, three dots and four blanks, 54 characters in all.
    EXPECT_EQ(Valor("SELECT length(linha_digitavel_boleto) FROM kaldo_fin.titulo_receber"), "54");
    EXPECT_EQ(Valor("SELECT valor_boleto FROM kaldo_fin.titulo_receber_boleto"), "100");
}

// The remark's title look-ups are read once for the whole run: each title
// still gets its own note, order, customer and agent (a title without a note
// gets none), and a title costs no more round trips with them than without
// a remark at all.
TEST_F(BoletoTest, TheRemarkVariablesOfEveryTitleAreItsOwnAndReadOnceARun) {
    Nota(35101, 900);
    Nota(35102, 901);
    // Odd titles get note 35101 and customer 35001, even ones note 35102 and customer 35002, so a
    // value taken from the neighbouring title shows up.
    for (int t = 35201; t <= 35209; ++t) Titulo(t, t % 2 ? 35101 : 35102, 100, t % 2 ? 35001 : 35002);
    Exec("UPDATE kaldo_fin.titulo_receber SET codigo_representante = 78 WHERE sequencial_titulo_receber = 35202");
    // Without its link row the title has no note and therefore no order, but still its customer
    // and agent.
    Exec("DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 35203");
    // The lists are filled before the count starts, so only the run itself is measured. Each call
    // names titles not used before, since reused boletos would cost fewer trips.
    auto corrida = [&](std::initializer_list<int> titulos) {
        Exec("DELETE FROM kaldo.clausula_in_dados");
        for (int t : titulos) Lista(10, t);
        const long long antes = DatabaseRoundTrips();
        EXPECT_EQ(Gera(), QString());
        return DatabaseRoundTrips() - antes;
    };
    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = 'NF <numero nota>. Ped <numero pedido>. Cli <codigo cliente>. "
         "Ag <codigo agente>.' WHERE codigo_banco = 341");
    corrida({35209});   // the form's first run reads its settings once
    // Removes the warm-up title's row, so that the query below returns exactly the four titles of
    // the two measured runs.
    Exec("DELETE FROM kaldo_fin.titulo_receber_boleto");
    const long long com1 = corrida({35201});
    const long long com3 = corrida({35202, 35203, 35204});
    EXPECT_EQ(Valor("SELECT string_agg(concat_ws('|', sequencial_titulo_receber, linha_instrucao_1, linha_instrucao_2, "
                    "linha_instrucao_3, linha_instrucao_4), ' / ' ORDER BY sequencial_titulo_receber) "
                    "FROM kaldo_fin.titulo_receber_boleto"),
              "35201|NF 900.|Ped 1400.|Cli 35001.|Ag 77. / 35202|NF 901.|Ped 1401.|Cli 35002.|Ag 78. / "
              "35203|NF .|Ped .|Cli 35001.|Ag 77. / 35204|NF 901.|Ped 1401.|Cli 35002.|Ag 77.");
    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = NULL WHERE codigo_banco = 341");
    const long long sem1 = corrida({35205});
    const long long sem3 = corrida({35206, 35207, 35208});
    // Subtracting the one-title run cancels the fixed cost of a run, including the single reading
    // of the look-ups. What remains is the cost of two more titles, and that has to be the same
    // with and without a remark.
    EXPECT_EQ(com3 - com1, sem3 - sem1);
}

// Two titles of different customers and banks in one run. The slip object is shared, so whatever
// the second title does not set itself must have been put back before it is filled.
TEST_F(BoletoTest, EachTitleStartsFromTheDesignedSlip) {
    // The first customer's account prints a guarantor and the address; the second's does not.
    Exec("UPDATE kaldo_fin.conta_corrente SET imprime_sacador_avalista = 1, imprime_endereco_cedente = 1, "
         "endereco = 'Rua A' WHERE sequencial_conta_corrente = 35001");
    Exec("UPDATE kaldo_fin.carteira SET especie_boleto = 'XX' WHERE codigo_banco = 104");
    // Belongs to bank 341, the first title's; the second title is of bank 104 and has to find the
    // flag at 0 again.
    Exec("UPDATE kaldo_fin.banco SET observacao_boleto = '<valor abatimento>' WHERE codigo_banco = 341");
    Titulo(35201, 0, 100, 35001, 341);
    Titulo(35202, 0, 200, 35002, 104);
    Lista(10, 35201);
    Lista(10, 35202);
    EXPECT_EQ(Gera(), QString());
    // After the run the slip holds the last title processed, 35202.
    const TgbTitulo& g = *Form()->gbBoleto;
    EXPECT_EQ(g.Sacado().Nome(), "Maria da Conceição");
    EXPECT_EQ(g.SacadoAvalista().Nome(), QString());
    EXPECT_EQ(g.SacadoAvalista().NumeroCPFCGC(), QString());
    EXPECT_EQ(g.Cedente().EnderecoCedente(), QString());
    EXPECT_EQ(g.EspecieDocumento(), edRecibo);
    EXPECT_EQ(Form()->ObservacaoValorAbatimento, 0);
    EXPECT_EQ(g.Sacado().TipoInscricao(), tiPessoaFisica);
    EXPECT_EQ(g.Sacado().NumeroCPFCGC(), "12345678909");
}

// Punctuation goes and short numbers are padded on the left: eleven digits become fourteen with
// three zeros. Longer ones are not cut, and a text without digits gives fifteen zeros.
TEST_F(BoletoTest, FormatarInscricaoKeepsTheDigitsWithAtLeastFourteen) {
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormatarInscricao("12.345.678/0001-95"), "12345678000195");
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormatarInscricao("123.456.789-09"), "00012345678909");
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormatarInscricao("sem"), "000000000000000");
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormatarInscricao("123456789012345"), "123456789012345");
}

// ---------------------------------------------------------------- our-numbers and transactions

TEST_F(BoletoTest, EachGeneratedTitleHasItsRangeCheckedOnItsAccountOrItsCorrespondent) {
    QStringList chamadas;
    // The hook is global and captures a local list by reference, so it has to be taken out before
    // the test ends.
    AcabouFaixaNN() = [&chamadas](const Variant& banco, const Variant& conta) {
        chamadas << VarToStr(banco) + u'/' + VarToStr(conta);
        return true;   // the answer changes nothing
    };
    Titulo(35201, 0, 100);
    Titulo(35202, 0, 100);
    Titulo(35203, 0, 100);
    // With a correspondent the range is checked on that bank and account, 104/35002, instead of on
    // the title's own.
    Exec("UPDATE kaldo_fin.titulo_receber SET banco_correspondente = 104, seq_conta_correspondente = 35002 "
         "WHERE sequencial_titulo_receber = 35202");
    Armazenado(35203, "Guardado.pdf", "x");   // reused: not generated, not checked
    for (int t : {35201, 35202, 35203}) Lista(10, t);
    EXPECT_EQ(Gera(), QString());
    AcabouFaixaNN() = nullptr;
    EXPECT_EQ(chamadas, (QStringList{"341/35001", "104/35002"}));
    // Two new rows and the one stored beforehand.
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 3);
}

TEST_F(BoletoTest, OurNumbersGoWithACallersTransactionAndAreCommittedOutsideOne) {
    Titulo(35201, 0, 100);
    Titulo(35202, 0, 100);
    Lista(10, 35201);
    Lista(10, 35202);
    // Reads through a second session, which sees committed data only; the test's own session would
    // also see what is still open.
    auto outro = [](const char* t) {
        return kaldo::test::OutraSessao(
            std::string("SELECT COALESCE(numero_titulo_banco, '-') FROM kaldo_fin.titulo_receber WHERE "
                        "sequencial_titulo_receber = ") + t);
    };
    // The run joins the open transaction and leaves it open, so the numbers stay invisible outside
    // and the rollback takes them back together with the boleto rows.
    db->StartTransaction();
    EXPECT_EQ(Gera(), QString());
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(outro("35201"), "-");
    db->Rollback();
    EXPECT_EQ(outro("35201"), "-");
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);

    db->StartTransaction();
    EXPECT_EQ(Gera(), QString());
    db->Commit();
    // Again 1001: the rollback had returned the account's counter too, so no number was lost.
    EXPECT_EQ(outro("35201"), "1001");
    EXPECT_EQ(outro("35202"), "1002");
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 2);

    // Clearing both makes the titles need new numbers. The counter itself is left alone, which is
    // why this run continues with 1003.
    Exec("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = NULL; DELETE FROM kaldo_fin.titulo_receber_boleto");
    EXPECT_EQ(Gera(), QString());
    // Outside a caller's transaction the run commits by itself and leaves none open.
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(outro("35201"), "1003");
    EXPECT_EQ(outro("35202"), "1004");
}

TEST_F(BoletoTest, AFailingOurNumberInsideACallersTransactionRaisesAndKeepsIt) {
    Titulo(35201, 0, 100);
    Titulo(35202, 0, 100);
    // The second title points to account 35999, so drawing its number fails after the first title
    // is already done.
    Exec("UPDATE kaldo_fin.titulo_receber SET sequencial_conta_corrente = 35999 WHERE sequencial_titulo_receber = 35202");
    Lista(10, 35201);
    Lista(10, 35202);
    db->StartTransaction();
    EXPECT_NE(Gera(), QString());
    // The transaction survives the error in a usable state: PostgreSQL would refuse the count that
    // follows if it had been left aborted.
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 1);   // this session still sees the first
    // Whether to keep the first title's work is up to the caller, who commits it here.
    db->Commit();
    EXPECT_EQ(kaldo::test::OutraSessao("SELECT count(*) FROM kaldo_fin.titulo_receber_boleto"), "1");
}

// ---------------------------------------------------------------- storing

TEST_F(BoletoTest, AFailingTitleUpdateLeavesNoBoletoRowAndTheSerasaPathLeavesTheTitle) {
    Titulo(35201, 0, 100);
    // The function lives in the session's temporary schema, but its trigger sits on the real table
    // and is dropped further down, since the later part of the test needs the update to go
    // through.
    Exec("CREATE OR REPLACE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "RAISE EXCEPTION 'linha recusada'; END $$");
    // Fires only for updates that name this column, so the boleto row can be written first and the
    // failure comes at the title.
    Exec("CREATE TRIGGER recusa_linha BEFORE UPDATE OF linha_digitavel_boleto ON kaldo_fin.titulo_receber "
         "FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa()");
    QTemporaryFile pdf(PrivateTempFolder() + QStringLiteral("tXXXXXX.pdf"));
    ASSERT_TRUE(pdf.open());
    pdf.write("%PDF-1.4 teste");
    // Closing flushes the bytes so that they can be read by name; the file itself is removed when
    // `pdf` goes out of scope.
    pdf.close();
    // The digits "1" to "8" are the instruction lines in order, so a swapped column shows; the
    // list at the end is the whole message.
    auto grava = [&] {
        return Form()->GravarBoletoGerado(pdf.fileName(), "M", 35201, 100, "", "LINHA", "1", "2", "3", "4", "5", "6",
                                          "7", "8", "LOCAL", {"1", "2"});
    };
    // With no transaction open, the row written before the failing update is undone as well.
    EXPECT_THROW(grava(), EDBEngineError);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);
    // Inside a caller's transaction the row is gone too, yet the transaction goes on: the count
    // and the commit still work.
    db->StartTransaction();
    EXPECT_THROW(grava(), EDBEngineError);
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);
    db->Commit();
    Exec("DROP TRIGGER recusa_linha ON kaldo_fin.titulo_receber");

    Exec("INSERT INTO kaldo_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber) VALUES (35301, 35201)");
    // A nonzero id sends the PDF and its lines to that item, and neither the title nor the boleto
    // table is touched.
    Form()->ID_SERASA_PEFIN_ITEM = 35301;
    EXPECT_TRUE(grava());
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 0);
    EXPECT_EQ(Valor("SELECT COALESCE(linha_digitavel_boleto, '-') FROM kaldo_fin.titulo_receber"), "-");
    // The file name is compared in SQL because it is random; concat_ws then shows the match as
    // "t".
    EXPECT_EQ(Valor("SELECT concat_ws('|', nome_arquivo = '" + QFileInfo(pdf.fileName()).fileName().toStdString() +
                    "', linha_digitavel, linha_instrucao_8, local_pagamento, convert_from(boleto_impresso, 'UTF8')) "
                    "FROM kaldo_fin.serasa_pefin_item"),
              "t|LINHA|8|LOCAL|%PDF-1.4 teste");
    // Back to 0, so the same call now stores a boleto row and updates the title.
    Form()->ID_SERASA_PEFIN_ITEM = 0;
    EXPECT_TRUE(grava());
    // The message lines are joined by a carriage return and line feed, and the creating user is
    // stored in upper case.
    EXPECT_EQ(Valor("SELECT concat_ws('|', origem, valor_boleto, mensagem_completa, usuario_criacao = upper(session_user)) "
                    "FROM kaldo_fin.titulo_receber_boleto"),
              "M|100|1\r\n2|t");
    EXPECT_EQ(Valor("SELECT linha_digitavel_boleto FROM kaldo_fin.titulo_receber"), "LINHA");
}

// ---------------------------------------------------------------- the kit

TEST_F(BoletoTest, AKitAccountSecondOfThreePrintsThroughTheKitAndEndsTheRun) {
    // Declared before the factory, which captures it by reference, and outlives each kit object
    // made in this test.
    kaldo::test::KitGravado gravado;
    DefinirFabricaCobreBemX([&gravado] { return std::make_unique<kaldo::test::KitFalso>(gravado); });
    // Of the three titles 35202 is the one with bank 104, and it is the one that goes through the
    // kit.
    Exec("UPDATE kaldo_fin.conta_corrente SET utiliza_cobrebemx = 1 WHERE sequencial_conta_corrente = 35002");
    Exec("UPDATE kaldo_fin.parametros SET caminho_imagens_cobrebemx = '/opt/cbx'");
    Titulo(35201, 0, 100, 35001, 341);
    Titulo(35202, 0, 100, 35001, 104);
    Titulo(35203, 0, 100, 35001, 341);
    for (int t : {35201, 35202, 35203}) Lista(10, t);
    ApagaMerge();
    Form()->Imprimir = 0;
    // After the kit has printed, the run stops with EAbort, so the third title is not reached.
    EXPECT_THROW(Form()->GerarBoleto("M", "I", 0, Date(), QString(), false, false, false), EAbort);
    EXPECT_EQ(gravado.impressoes, 1);
    EXPECT_EQ(Form()->NumeroBoletoTitulo, "001");   // 104 drops the first character
    // The first title's boleto, stored before the kit took over, is kept; the kit's own title gets
    // no row.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM kaldo_fin.titulo_receber_boleto"),
              "35201");
    // Still without a number, which shows that the run ended before this title and not while
    // storing it.
    EXPECT_EQ(Valor("SELECT COALESCE(numero_titulo_banco, '-') FROM kaldo_fin.titulo_receber WHERE "
                    "sequencial_titulo_receber = 35203"),
              "-");
    // Even the first title's page is not merged, since the abort comes before that step.
    EXPECT_FALSE(QFile::exists(Merge()));
    EXPECT_TRUE(ui.shellCalls.empty());

    // Takes the factory out before `gravado` goes away, and lets the last check run without a kit.
    DefinirFabricaCobreBemX(nullptr);
    Exec("DELETE FROM kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35201");
    // Now the kit account gives an error text where it ended in an abort before.
    EXPECT_EQ(Gera(), QStringLiteral("boleto kit not available in this build"));
}

} // namespace
