// The run's entry point and codes, the remark variables, the stored files
// opened, printed and joined, the duplicata print and the database helpers.
#include "tests/core/ExtensoCasos.h"
#include "tests/edoc/BoletoFixture.h"

#include "boleto/TgbTitulo.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <chrono>
#include <thread>

using namespace vcl;
using namespace kaldo;
using kaldo::test::BoletoTest;

namespace {

// ---------------------------------------------------------------- entry point

TEST_F(BoletoTest, TheEntryPointChoosesOriginAndOperationByTheCentre) {
    // One row for each pairing of centre and operation. Only opVisualizar on a centre shown at
    // NFS-e expects origin "M"; that same centre with opEnviar expects "A", so neither the centre
    // nor the operation decides alone.
    struct Caso {
        int centro;   // 0 none, 1 created (NFS-e tab visible), 2 shown on NF-e, 3 shown on NFS-e
        TOperacaoBoleto op;
        const char* origem;
        bool envia;   // operation "N": a stored boleto is sent again
    } casos[] = {
        {0, opEnviar, "A", true},     {0, opReenviar, "A", true},  {0, opVisualizar, "A", false},
        {1, opVisualizar, "A", false}, {2, opVisualizar, "A", false}, {3, opVisualizar, "M", false},
        {3, opEnviar, "A", true},
    };
    Nota(35101, 900);
    Nota(35102, 901);
    Titulo(35201, 35101, 100);   // in list 10 only
    Titulo(35202, 35102, 100);   // its note in list 9 only
    EnviaEmail();
    // The two lists hold different titles, so the stored title tells which list was read. "A35202"
    // means list 9, through note 35102, and "M35201" means list 10, through the title itself.
    Lista(10, 35201);
    Lista(9, 35102);
    for (const Caso& c : casos) {
        // The centre is deleted and both pointers to it are cleared before the next one is built.
        // Otherwise a row with centro 0 would still find the centre left by the row before it.
        delete centro;
        centro = nullptr;
        F_eDoc = nullptr;
        if (c.centro == 1) Centro(false, false, true);
        if (c.centro >= 2) Centro(true, c.centro == 2, c.centro == 3);
        // Which list is read, and the origin stored.
        Exec("DELETE FROM kaldo_fin.titulo_receber_boleto");
        // The form is replaced for each row too, so fields set by the previous run cannot
        // influence how this one picks its origin.
        delete form;
        form = nullptr;
        Form()->Faturamento = 1;
        EXPECT_TRUE(Form()->GerenciarGeracaoBoleto(c.op, false, false));
        // The table was emptied before the call, so a single concatenated value checks origin and
        // title together, for example "M" and 35201.
        EXPECT_EQ(Valor("SELECT concat(origem, sequencial_titulo_receber) FROM kaldo_fin.titulo_receber_boleto"),
                  std::string(c.origem) + (*c.origem == 'A' ? "35202" : "35201"))
            << c.centro << c.op;
        // The operation: with the boleto stored, "N" sends it again.
        const int antes = Conta("kaldo.notificacao");
        // The count is read between the two calls, so a notification from the first one stays out
        // of the difference. In the second call the boleto already exists, and one new row means
        // it was sent again. A viewing operation must add none.
        EXPECT_TRUE(Form()->GerenciarGeracaoBoleto(c.op, true, false));
        EXPECT_EQ(Conta("kaldo.notificacao") - antes, c.envia ? 1 : 0) << c.centro << c.op;
    }
}

TEST_F(BoletoTest, TheInvoiceRunNeverOpensTheJoinedFileAndNotAuthorisedTitlesPassForTheLines) {
    Nota(35101, 900);
    Titulo(35201, 35101, 100);
    // There is no WHERE, so the update reaches each title in the table; here that is just 35201.
    Exec("UPDATE kaldo_fin.titulo_receber SET situacao_aprovacao = 'P'");
    Lista(9, 35101);
    Form()->Faturamento = 1;
    // Imprimir = 0 makes ImprimeBoletosGerados open the joined file in the stored-files test
    // below. The empty shell list therefore shows that Faturamento = 1 takes precedence, while the
    // boleto is still stored.
    Form()->Imprimir = 0;
    EXPECT_TRUE(Form()->GerenciarGeracaoBoleto(opVisualizar, false, true));
    EXPECT_TRUE(ui.shellCalls.empty());
    EXPECT_EQ(Conta("kaldo_fin.titulo_receber_boleto"), 1);
}

// ---------------------------------------------------------------- remark variables

TEST_F(BoletoTest, RemarkVariablesAreReplacedInTheirOrderWithTheirFlags) {
    // Title 35201 belongs to note 900 and supplies the note, order, client and agent values. Title
    // 35202 has no note, so its note number becomes empty text, and 35299 does not exist, so both
    // of its codes become empty.
    Nota(35101, 900);
    Titulo(35201, 35101, 100);
    Titulo(35202, 0, 100);
    Exec("UPDATE kaldo_fin.titulo_receber SET codigo_cliente = 35002, codigo_representante = 88 WHERE "
         "sequencial_titulo_receber = 35201");
    TF_eDocImpressaoBoleto* f = Form();
    // Each row holds its call as a lambda, so the substitution runs inside the loop, after the
    // flags are preset. The rows also fix the number formats: 1234.5 becomes "1.234,50" as an
    // abatement but "1234,50" as a fine. Names must match exactly: "<Numero Nota>" stays, and
    // "<valor_multa>" and "<valor multa>" belong to different methods.
    struct Caso {
        QString texto;
        std::function<QString()> faz;
        QString esperado;
        // A value of -1 means the row does not check that flag. Otherwise 0 is expected when the
        // variable is absent and 1 when it was found, even if it was replaced by empty text, as
        // with an abatement of 0.
        int abatimento = -1, protesto = -1;
    } casos[] = {
        {"sem variáveis", [&] { return f->SubstituiValorAbatimento(f->SubstituiDiasProtesto("sem variáveis", 1, 5), 1, 150, 0); },
         "sem variáveis", 0, 0},
        {"", [&] { return f->SubstituiValorAbatimento("<valor abatimento>", 1, 150, 0); },
         " Conceder Abatimento de R$150,00 sobre o Valor do Título", 1},
        {"", [&] { return f->SubstituiValorAbatimento("<valor abatimento>", 1, 150, 1); }, "", 1},
        {"", [&] { return f->SubstituiValorAbatimento("<valor abatimento>", 1, 150, 2); }, "", 1},
        {"", [&] { return f->SubstituiValorAbatimento("<valor abatimento>", 1, 0, 0); }, "", 1},
        {"", [&] { return f->SubstituiValorAbatimento("x <valor abatimento>", 0, 1234.5, 0); }, "x 1.234,50", 1},
        {"", [&] { return f->SubstituiDiasProtesto("<dias protesto>", 1, 5); }, "Sujeito a Protesto após 5 dias do Vencimento",
         -1, 1},
        {"", [&] { return f->SubstituiDiasProtesto("<dias protesto>", 1, 0); }, "", -1, 1},
        {"", [&] { return f->SubstituiDiasProtesto("<dias protesto>", 0, 0); }, "0", -1, 1},
        {"", [&] { return f->SubstituiValorMulta("<valor_multa> e <valor multa>", 1234.5); }, "1234,50 e <valor multa>"},
        {"", [&] { return f->SubstituiMulta("<valor multa>|<multa>|<percentual multa>", 2.5, 2); }, "2,50|2,00|2,00"},
        {"", [&] { return f->SubstituiMoraDiaria("<valor mora diaria>/<percentual mora diaria>", 0.5, 1); }, "0,50/1,00"},
        {"", [&] { return f->SubstituiDesconto("<valor desconto>/<percentual desconto>", 10, 5); }, "10,00/5,00"},
        {"", [&] { return f->SubstituiDataDesconto("05/01/2027", "até <data desconto>"); }, "até 05/01/2027"},
        {"", [&] { return f->SubstituiDataDesconto("não é data", "até <data desconto>"); }, "até <data desconto>"},
        {"", [&] { return f->SubstituiDataProtesto("", "em <data protesto>"); }, "em "},
        {"", [&] { return f->SubstituiNumeroNota("NF <numero nota> <Numero Nota>", 35201); }, "NF 900 <Numero Nota>"},
        {"", [&] { return f->SubstituiNumeroNota("NF <numero nota>", 35202); }, "NF "},
        {"", [&] { return f->SubstituiNumeroPedido("Ped <numero pedido>", 35201); }, "Ped 1400"},
        {"", [&] { return f->SubstituiCodigoClienteAgente("<codigo cliente>/<codigo agente>", 35201); }, "35002/88"},
        {"", [&] { return f->SubstituiCodigoClienteAgente("<codigo cliente>/<codigo agente>", 35299); }, "/"},
    };
    for (const Caso& c : casos) {
        // Seven is a value no row expects, so a method that forgets to write its flag is caught,
        // including in the first row, where the expected result is 0.
        f->ObservacaoValorAbatimento = f->ObservacaoDiasProtesto = 7;
        // The call has to come before the flag checks below, since the flags are side effects of
        // the substitution.
        EXPECT_EQ(c.faz(), c.esperado);
        if (c.abatimento >= 0) {
            EXPECT_EQ(f->ObservacaoValorAbatimento, c.abatimento) << c.esperado.toStdString();
        }
        if (c.protesto >= 0) {
            EXPECT_EQ(f->ObservacaoDiasProtesto, c.protesto) << c.esperado.toStdString();
        }
    }
}

TEST_F(BoletoTest, AnAbatementInTheRemarkIsNotGivenAgainOnTheSlip) {
    Exec("INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, campo_modificacao, tipo_complemento) VALUES "
         "(1, 'A', 'N'), (2, 'A', 'N'), (3, 'A', 'N')");
    // Instruction 3 is barred for bank 341 only. Its amount of 99 must stay out of the sum, which
    // would otherwise come to 109.
    Exec("INSERT INTO kaldo_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, nao_enviar) VALUES (341, 3, 1)");
    Titulo(35201, 0, 100);
    // Complements are text with a decimal point. Type 'I' adds and 'S' subtracts, and the blanks
    // around ' 2.5 ' must not spoil the conversion.
    Exec("INSERT INTO kaldo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, complemento, "
         "tipo_modificacao) VALUES (35201, 1, '12.50', 'I'), (35201, 2, ' 2.5 ', 'S'), (35201, 3, '99', 'I')");
    Lista(10, 35201);
    EXPECT_EQ(Gera(), QString());
    EXPECT_DOUBLE_EQ(Form()->gbBoleto->DescontoAbatimento().ToDouble(), 10.0);   // 12,50 - 2,50; 99 not sent
    // From here on the account's own remark is used and it names the abatement variable, so the
    // same 10,00 moves from the slip's field into the text.
    Exec("UPDATE kaldo_fin.conta_corrente SET utiliza_observacao_boleto = 1, gerar_obs_padrao_variaveis = 1, "
         "observacao_boleto = 'Obs.<valor abatimento>' WHERE sequencial_conta_corrente = 35001");
    EXPECT_EQ(Gera(0, QStringLiteral("M"), true), QString());
    // The abatement field drops from 10 to 0 because the remark now grants it. Leaving both would
    // offer the payer the discount twice.
    EXPECT_DOUBLE_EQ(Form()->gbBoleto->DescontoAbatimento().ToDouble(), 0.0);
    // The replacement text starts with a blank of its own, which is why "Obs.<valor abatimento>"
    // has no space before the variable and the result still reads "Obs. Conceder".
    EXPECT_EQ(Form()->gbBoleto->Instrucoes(),
              (QStringList{"  ", "Obs. Conceder Abatimento de R$10,00 sobre o Valor do Título"}));
    // The form keeps the remark with its variable unreplaced; the substitution must not write back
    // into this field.
    EXPECT_EQ(Form()->V_ObservacaoBoleto, "Obs.<valor abatimento>");
}

// ---------------------------------------------------------------- stored files

TEST_F(BoletoTest, ImprimeBoletoGeradoOpensOrPrintsTheNewestStoredFile) {
    Titulo(35201, 0, 100);
    // With nothing stored the method answers false and must not reach the shell.
    EXPECT_FALSE(Form()->ImprimeBoletoGerado(35201, true));
    EXPECT_TRUE(ui.shellCalls.empty());
    // Both files belong to one title and differ in date, so the later date has to win for opening
    // and for printing.
    Armazenado(35201, "Velho.pdf", "velho", "2026-12-01 10:00:00");
    Armazenado(35201, "Novo.pdf", "novo", "2026-12-02 10:00:00");
    EXPECT_TRUE(Form()->ImprimeBoletoGerado(35201, true));
    EXPECT_TRUE(Form()->ImprimeBoletoGerado(35201, false));
    // This is an ASSERT because the lines below index the list; with fewer than two calls they
    // would read past its end.
    ASSERT_EQ(ui.shellCalls.size(), 2u);
    EXPECT_EQ(ui.shellCalls[0].operation, "open");
    // The shell receives a path in the private temp folder that ends in the stored file name.
    EXPECT_EQ(ui.shellCalls[0].file, PrivateTempFolder() + "Novo.pdf");
    EXPECT_EQ(ui.shellCalls[1].operation, "print");
}

TEST_F(BoletoTest, ImprimeBoletosGeradosJoinsOpensOrPrintsAndAnswersFalseOnlyOnErrors) {
    Titulo(35201, 0, 100);
    Lista(10, 35201);
    ASSERT_EQ(Gera(), QString());
    const QString pdf = Form()->carregarBoleto(35201);
    ASSERT_FALSE(pdf.isEmpty());
    // The user's mode and Imprimir decide together. 'V' opens even with Imprimir = 1, while 'I' or
    // a missing user row follows Imprimir: 1 prints and 0 opens.
    struct Caso {
        const char* modo;   // nullptr: no user row
        int imprimir;
        const char* operacao;
    } casos[] = {{"V", 1, "open"}, {"I", 0, "open"}, {"I", 1, "print"}, {nullptr, 1, "print"}, {nullptr, 0, "open"}};
    for (const Caso& c : casos) {
        Exec("DELETE FROM kaldo_rh.funcionario");
        if (c.modo)
            Exec(std::string("INSERT INTO kaldo_rh.funcionario (username, modo_emissao_documento_edoc) VALUES "
                             "(upper(session_user), '") + c.modo + "')");
        ui.shellCalls.clear();
        ApagaMerge();
        Form()->Imprimir = c.imprimir;
        // Passing the same PDF twice is enough to exercise the join. Exactly one shell call must
        // follow, for the joined file and not for each part.
        EXPECT_TRUE(Form()->ImprimeBoletosGerados({pdf, pdf}));
        ASSERT_EQ(ui.shellCalls.size(), 1u);
        EXPECT_EQ(ui.shellCalls[0].operation, c.operacao) << (c.modo ? c.modo : "-") << c.imprimir;
        EXPECT_EQ(ui.shellCalls[0].file, Merge());
    }
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        // QFile::copy refuses to overwrite an existing file, so a picture of an earlier run has to
        // be removed first.
        QFile::remove(QDir(dir).filePath("boleto_merge.pdf"));
        EXPECT_TRUE(QFile::copy(Merge(), QDir(dir).filePath("boleto_merge.pdf")));
        EXPECT_TRUE(Form()->gbBoleto->ImagemBoleto().save(QDir(dir).filePath("boleto_341.png")));
    }
    ui.shellCalls.clear();
    // An empty list is not an error here: the user is told and the answer is true. With
    // ImpressaoBoletoPelaTelaTituloReceber set, the same empty list answers false.
    ui.ExpectMessage(mtInformation, "Nenhum Boleto a Ser Impresso!");
    EXPECT_TRUE(Form()->ImprimeBoletosGerados({}));
    Form()->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_FALSE(Form()->ImprimeBoletosGerados({}));
    // The flag is reset so that the false answer below can come only from the file that does not
    // exist.
    Form()->ImpressaoBoletoPelaTelaTituloReceber = false;
    // One missing file fails the whole list: the valid PDF in front of it is not opened by itself.
    EXPECT_FALSE(Form()->ImprimeBoletosGerados({pdf, PrivateTempFolder() + "nao-existe.pdf"}));
    EXPECT_TRUE(ui.shellCalls.empty());
}

// ---------------------------------------------------------------- duplicata

TEST_F(BoletoTest, TheDuplicataPrintsTwoCopiesWithTheValueInWords) {
    // The values cover cents alone, the singular "real", thousands with cents, and a round
    // million, which takes "de reais". Their sum is 1001235.57, the total given to the note below.
    const double valores[] = {0.01, 1.00, 1234.56, 1000000.00};
    const char* extensos[] = {"**um centavo**", "**um real**",
                              "**mil duzentos e trinta e quatro reais e cinquenta e seis centavos**",
                              "**um milhão de reais**"};
    Nota(35101, 900, 1001235.57);
    for (int i = 0; i < 4; ++i) Titulo(35201 + i, 35101, valores[i]);
    Exec("UPDATE kaldo_fin.relacionamento_titulo_receber SET sequencial_pedido = NULL");   // the note's own titles
    Lista(8, 35101);
    TF_eDocImpressaoBoleto* f = Form();
    f->Q_Duplicata->Open();
    ASSERT_EQ(f->Q_Duplicata->RecordCount(), 4);
    const TReportDocument& doc = f->ppRpDuplicata->Prepare();
    // Each title takes one page that carries both copies, hence four pages and not eight. The
    // ASSERT also protects the indexing in the loop.
    ASSERT_EQ(doc.Pages.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const QStringList textos = doc.Pages[static_cast<size_t>(i)].Texts();
        // Texts are compared whole, asterisks included, and the amount in words must appear twice,
        // once for each copy on the page.
        EXPECT_EQ(textos.count(QString::fromUtf8(extensos[i])), 2) << i;
        EXPECT_EQ(textos.count("1ª Via"), 1);
        EXPECT_EQ(textos.count("2ª Via"), 1);
        EXPECT_TRUE(textos.contains("12.345.678/0001-95"));
        EXPECT_TRUE(textos.contains("Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância "
                                    "acima que pagarei à Frigorífico Kaldo Ltda., ou à sua ordem na praça e vencimento "
                                    "acima indicados."));
    }
    EXPECT_TRUE(doc.Pages[2].Texts().contains("1.234,56"));
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        f->ppRpDuplicata->ExportToPdf(QDir(dir).filePath("duplicata.pdf"));
        EXPECT_TRUE(f->ppRpDuplicata->PageImage(3, 96).save(QDir(dir).filePath("duplicata_p3.png")));
    }
}

// ---------------------------------------------------------------- database helpers

TEST_F(BoletoTest, TheDatabaseSaysAmountsInTheSameWords) {
    // Three decimals are sent so that a third digit in a case reaches the database function
    // instead of being rounded here. QString::number writes a decimal point in any locale, as SQL
    // needs.
    for (const auto& c : kaldo::test::kCasosExtenso)
        EXPECT_EQ(Valor("SELECT kaldo.extenso(" + QString::number(c.valor, 'f', 3).toStdString() + ")"), c.texto)
            << c.valor;
    // The length picks the mask: 14 digits give the CNPJ form, 11 the CPF form, and other text
    // such as '123' comes back unchanged.
    EXPECT_EQ(Valor("SELECT kaldo.formata_cnpj('12345678000195') || ' ' || kaldo.formata_cnpj('12345678909') || ' ' || "
                    "kaldo.formata_cnpj('123')"),
              "12.345.678/0001-95 123.456.789-09 123");
    EXPECT_EQ(Valor("SELECT kaldo.retira_espacos(' 1 2 ')"), "12");
    // The width depends on the bank. For 104 the hyphen is dropped and the code is padded to seven
    // digits; for bank 1 it is padded to nine.
    EXPECT_EQ(Valor("SELECT kaldo_fin_pkg_remessa.formata_codigo_cedente(104, '123-4') || ' ' || "
                    "kaldo_fin_pkg_remessa.formata_codigo_cedente(1, '77')"),
              "0001234 000000077");
}

// Two workstations run boletos over one title at once. The other one stores
// the title's boleto under the title's lock and has not committed yet; this
// run, which finds none stored when it starts, waits for it and keeps that
// boleto instead of storing a second one.
TEST_F(BoletoTest, TwoSessionsStoringOneTitlesBoletoAtOnceKeepOne) {
    Nota(35101, 900);
    Titulo(35201, 35101, 100);
    Lista(9, 35101);
    // The other workstation needs its own connection, because row locks and uncommitted rows only
    // matter between separate sessions.
    PGconn* outra = kaldo::test::Connect();
    // BEGIN, INSERT and COMMIT report PGRES_COMMAND_OK while SELECT reports PGRES_TUPLES_OK, so
    // both count as success.
    auto executa = [](PGconn* c, const char* sql) {
        PGresult* r = PQexec(c, sql);
        EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
            << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
    };
    Form()->Faturamento = 1;
    // The transaction stays open until the helper thread commits. Until then the title's row lock
    // is held and the inserted boleto is invisible to the form's session.
    executa(outra, "BEGIN");
    executa(outra, "SELECT 1 FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 35201 FOR UPDATE");
    executa(outra, "INSERT INTO kaldo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
                   "nome_arquivo, origem) VALUES (nextval('kaldo_fin.sq_titulo_receber_boleto'), 35201, 'outra.pdf', 'A')");
    // The other workstation commits once this session waits for it (or after
    // a while, when it never does).
    bool esperou = false;
    // The backend pid is captured while the thread is being created, on the main thread, because a
    // libpq connection must not be used by two threads at once and conn is soon busy with the
    // form's run.
    std::thread soltaOutra([&, pid = PQbackendPID(conn)] {
        // A third connection does the watching: conn is blocked, and outra holds the open
        // transaction.
        PGconn* olha = kaldo::test::Connect();
        const std::string sql = "SELECT count(*) FROM pg_stat_activity WHERE pid = " + std::to_string(pid) +
                                " AND wait_event_type = 'Lock'";
        // The loop ends as soon as the wait is seen, or after 3000 polls. The commit follows
        // either way, so the main thread cannot hang on the lock forever.
        for (int i = 0; i < 3000 && !esperou; ++i) {
            PGresult* r = PQexec(olha, sql.c_str());
            // The status is tested first, so PQgetvalue is not asked for a row after a failed
            // query.
            esperou = PQresultStatus(r) == PGRES_TUPLES_OK && std::string(PQgetvalue(r, 0, 0)) == "1";
            PQclear(r);
            if (!esperou) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        PQfinish(olha);
        executa(outra, "COMMIT");
    });
    EXPECT_TRUE(Form()->GerenciarGeracaoBoleto(opVisualizar, false, false));
    // The join must come before outra is closed, since the thread still commits on it, and before
    // esperou is read, since the thread writes it.
    soltaOutra.join();
    PQfinish(outra);
    // Without this check the test could pass although the two sessions never overlapped.
    EXPECT_TRUE(esperou);
    // A second stored boleto would show up as another name after the comma.
    EXPECT_EQ(Valor("SELECT string_agg(nome_arquivo, ',') FROM kaldo_fin.titulo_receber_boleto "
                    "WHERE sequencial_titulo_receber = 35201"),
              "outra.pdf");
}

TEST_F(BoletoTest, OurNumbersComeFromTheBankOrTheAccountAndASetOneStays) {
    Titulo(35201, 0, 100, 35001, 341);
    Titulo(35202, 0, 100, 35001, 104);
    Titulo(35203, 0, 100, 35001, 341);
    // Bank 104 keeps its own counter, so title 35202 takes 71, the number after 70, whatever the
    // account's counter holds.
    Exec("UPDATE kaldo_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 70 WHERE codigo_banco = 104");
    // A lone '.' counts as not numbered and is replaced by 1001, while the '555' of title 35203 is
    // a real number and must survive the call.
    Exec("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = 35201");
    Exec("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = '555' WHERE sequencial_titulo_receber = 35203");
    for (int t : {35201, 35202, 35203})
        Exec("SELECT kaldo_fin_pkg_titulo_receber.geranossonumero(" + std::to_string(t) + ")");
    EXPECT_EQ(Valor("SELECT string_agg(numero_titulo_banco, ',' ORDER BY sequencial_titulo_receber) "
                    "FROM kaldo_fin.titulo_receber"),
              "1001,71,555");
    EXPECT_EQ(Valor("SELECT kaldo_fin.parcela(35201)"), "001");
}

} // namespace
