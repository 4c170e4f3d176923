// The follow-ups of a load list's send: the customers' expedition files by
// layout kind queued as notifications with the file attached, the layout and
// address checks, and the carriers' notices of ten notes per e-mail.
#include "tests/edoc/EdocFixture.h"

#include "edoc/U_eDoc_LayoutExpedicao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <iostream>

#include <string>

// GoogleTest finds this by argument-dependent lookup, so it must stay in the global namespace,
// where QString is declared. Failed comparisons then show readable text instead of a list of
// characters.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vcl;

namespace kaldo::test {
namespace {

// Closing line of a send. It is missing when the last note had no rows or a check stopped the
// file, so the tests look for its absence as well.
const QString kFinalizado = QStringLiteral("Envio de email com o Layout da Expedição finalizado.");

// Fixture with one customer who asks for the expedition file, a layout of five fields, the message
// template and two notes. Tests choose notes with Selecao(), call the form, and read the outcome
// from the log lines, the queued rows and the temporary directory.
class Expedicao : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        Exec("TRUNCATE kaldo_nfe.item_nota, kaldo_fin.cliente, kaldo_ven.entidade, kaldo_ven.entidade_email, "
             "kaldo_ven.layout_arquivo_exp_rec, kaldo_ven.layout_exp_rec_campos, kaldo.notificacao, "
             "kaldo.notificacao_anexo, kaldo.auto_texto, kaldo.processo_notificacao, kaldo_ven.pedido, "
             "kaldo_ven.romaneio, kaldo_ven.transportadora CASCADE");
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social) VALUES (501, 'Mercado Bom Preço')");
        // The flag 1 asks for the file by e-mail and 60 is the layout to use. Customer and entity
        // share the number 501 but are separate keys: the notes find the entity, and the addresses
        // hang on it.
        Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, cgc, enviar_arquivo_expedicao_email, "
             "id_layout_arquivo_exp_rec) VALUES (501, 501, '33.444.555/0001-66', 1, 60)");
        // Two billing addresses ('FA') around one of type 'FI'. The file must go to the first and
        // the third, in this order.
        Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, tipo_mail, email) VALUES "
             "(501, 'FA', 'compras@bompreco.example'), (501, 'FI', 'financeiro@bompreco.example'), "
             "(501, 'FA', 'fiscal@bompreco.example')");
        Exec("INSERT INTO kaldo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato) "
             "VALUES (60, 'Bom Preço', 'E')");
        // Pairs of field and format, covering text, number, date and fixed text. PESO_BRUTO has a
        // format of nines to show how it differs from the zeros of PESO_LIQUIDO.
        const char* campos[][2] = {{"DESCRICAO_PRODUTO", "12345678"}, {"PESO_LIQUIDO", "000000,00"},
                                   {"DATA_EMISSAO", "yyyymmdd"},      {"TEXTO_FIXO_1", "KALDO"},
                                   {"PESO_BRUTO", "999999"}};
        // The ids run from 601 to 605 and ordem from 10 to 50, which fixes the order of the
        // columns in the files.
        for (int i = 0; i < 5; ++i)
            Exec("INSERT INTO kaldo_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, "
                 "campo, formato, ordem) VALUES (" + std::to_string(601 + i) + ", 60, '" + campos[i][0] + "', '" +
                 campos[i][1] + "', " + std::to_string(10 * (i + 1)) + ")");
        Exec("INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
             "VALUES (7, 'Expedição', 'expedicao@kaldo.example')");
        // The same tag is written in lower case in the subject and in upper case in the message;
        // both must be replaced by the order number. The process gives the default sender.
        Exec("INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
             "(70, 7, 'Expedição do pedido <numero_pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.')");
        Exec("UPDATE kaldo_ven.parametros SET id_auto_texto_exped_fat_email = 70 WHERE codigo_empresa = 1");
        // Two notes of load list 1001 for the customer; the first has two items.
        AbreRomaneio(2);
        // No WHERE, so both notes are authorised and addressed to the customer. Note 2 gets no
        // items below and serves as the note without data.
        Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A', id_entidade_dest = 501, nome_dest = 'Mercado Bom Preço', "
             "data_emissao = TIMESTAMP '2026-12-01 09:30:00'");
        // Order 200001 belongs to note 1. Its number 5501 is what replaces the tag, not its key.
        Exec("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido) VALUES (200001, 5501), (200002, 5502)");
        Exec("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
             "quantidade, unidade_medida) VALUES (1, 1, 1, 'P1', 'PICANHA MATURADA', 12.5, 'KG'), "
             "(2, 1, 2, 'P2', 'CARVAO', 3, 'SC')");
        // The query was opened before these updates, so it is reopened to show them.
        Form()->Q_Romaneio->Close();
        Form()->Q_Romaneio->Open();
    }
    // The selection of the given notes as the send hands it over.
    TQuery* Selecao(std::initializer_list<int> notas) {
        // List 1 feeds Q_NFeSelecionada. It is emptied first, so each call replaces the previous
        // selection instead of adding to it, and the query is reopened to read the new list. The
        // query returned belongs to the form and must not be deleted.
        LimpaClausulaIn(1);
        for (int n : notas) Lista(1, n);
        Form()->Q_NFeSelecionada->Close();
        Form()->Q_NFeSelecionada->Open();
        return Form()->Q_NFeSelecionada;
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    // "addressee|subject|message|file name|file" of each queued e-mail.
    QStringList Notificacoes() {
        // Between the message and the file name each entry also holds the sender, table, key, sent
        // flag and process, in the order of the SELECT. Expected strings in the tests follow that
        // order.
        QStringList r;
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // The LEFT JOIN keeps notices without an attachment, as the carriers' ones are; their last
        // two fields come out empty. The file is stored as Windows-1252 bytes and decoded for the
        // comparison. Ordering by id gives the order of queuing.
        q.SQL().SetText(QStringLiteral(
            "SELECT n.destinatario, n.assunto, n.mensagem, n.remetente, n.tabela, n.chave, n.enviado, "
            "       n.id_processo_notificacao, a.nome_arquivo, convert_from(a.anexo, 'WIN1252') arquivo "
            "  FROM kaldo.notificacao n LEFT JOIN kaldo.notificacao_anexo a ON a.id_notificacao = n.id_notificacao "
            " ORDER BY n.id_notificacao"));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields().Fields(i)->AsString();
            r << c.join(u'|');
        }
        return r;
    }
    // Counts the expedition files left in the form's temporary directory. The tests expect 0,
    // since a file is needed only until it has been stored as an attachment.
    int Arquivos() {
        return static_cast<int>(QDir(Form()->GetNomeDiretorioTemp()).entryList({QStringLiteral("EXPEDICAO_NF*")}).size());
    }
};

TEST_F(Expedicao, EachKindIsAttachedToOneNotificationPerBillingAddress) {
    // One layout kind with the file expected for note 1. 'E' has a header line and 'P' the same
    // rows without one. 'J' gives numbers and texts as they are, so PICANHA MATURADA is not cut
    // and 12.5 stays 12.5, but still formats the date.
    struct Caso {
        const char* tipo;
        const char* nome;
        const char* arquivo;
    } casos[] = {
        // 000000,00 gives 000012,50; a null float under 9s one blank; "Texto Fixo" its format;
        // the date by the format; the text cut to the format's length and trimmed.
        {"E", "EXPEDICAO_NF1.csv",
         "Descricao Produto;Peso Liquido;Data Emissao;Texto Fixo 1;Peso Bruto\r\n"
         "PICANHA;000012,50;20261201;KALDO;13\r\n"
         "CARVAO;000000,00;20261201;KALDO; \r\n"},
        {"J", "EXPEDICAO_NF1.json",
         "[{\"Descricao Produto\":\"PICANHA MATURADA\",\"Peso Liquido\":12.5,\"Data Emissao\":\"20261201\","
         "\"Texto Fixo 1\":\"KALDO\",\"Peso Bruto\":12.5},"
         "{\"Descricao Produto\":\"CARVAO\",\"Peso Liquido\":0,\"Data Emissao\":\"20261201\","
         "\"Texto Fixo 1\":\"KALDO\",\"Peso Bruto\":0}]\r\n"},
        {"P", "EXPEDICAO_NF1.txt",
         "PICANHA;000012,50;20261201;KALDO;13\r\n"
         "CARVAO;000000,00;20261201;KALDO;\r\n"},
    };
    for (const auto& c : casos) {
        // Empties the queue so that the two entries compared below come from this kind alone.
        Exec("TRUNCATE kaldo.notificacao, kaldo.notificacao_anexo");
        Exec(std::string("UPDATE kaldo_ven.layout_arquivo_exp_rec SET formato = '") + c.tipo + "'");
        Form()->RichProgresso->Lines()->Clear();
        Form()->enviarArquivoExpedicao(Selecao({1}));
        // The part common to both e-mails. After the sender come the table, the note's id 1, the
        // flag 0 for not yet sent and process 7.
        const QString meio = QStringLiteral("|Expedição do pedido 5501|Segue o arquivo do pedido 5501.|"
                                            "expedicao@kaldo.example|KALDO_NFE.NOTA_FISCAL|1|0|7|") +
                             c.nome + u'|' + c.arquivo;
        // Compares the full list, so an e-mail to the 'FI' address or a second attachment row
        // would fail here.
        EXPECT_EQ(Notificacoes(), (QStringList{"compras@bompreco.example" + meio, "fiscal@bompreco.example" + meio}))
            << c.tipo;
        EXPECT_EQ(Log(), (QStringList{"Configurando Layout Da Expedição para envio de email...",
                                      "Carregando parâmetros...", kFinalizado}))
            << c.tipo << ": " << Log().join(u'\n').toStdString();
        EXPECT_EQ(Arquivos(), 0) << "the file is deleted after the e-mails";
    }
}

TEST_F(Expedicao, TheChecksOfCustomerLayoutDataAndAddresses) {
    const QString sem = QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por "
                                       "Leitora para envio do Arquivo por E-mail!");
    // Start of both layout refusals. The text names the layout and the customer, so the log shows
    // which registration to correct.
    const QString inicio = QStringLiteral("Arquivo Expedição não enviado porque o Layout 60 parametrizado nas Preferências "
                                          "do Cliente 501");
    const QString carregando[] = {QStringLiteral("Configurando Layout Da Expedição para envio de email..."),
                                  QStringLiteral("Carregando parâmetros...")};
    // One obstacle: the statement that creates it, the notes to send, the exact log and the number
    // of queued rows. An empty preparo leaves the data as SetUp made it.
    struct Caso {
        const char* nome;
        const char* preparo;
        std::initializer_list<int> notas;
        QStringList log;
        int notificacoes;
    } casos[] = {
        {"no rows for the note", "", {2}, {carregando[0], carregando[1], sem}, 0},
        {"inactive layout ('A')", "UPDATE kaldo_ven.layout_arquivo_exp_rec SET ativo = 0", {1, 2},
         {inicio + " não está Ativo.", inicio + " não está Ativo."}, 0},
        {"not an expedition layout ('B')", "UPDATE kaldo_ven.layout_arquivo_exp_rec SET expedicao = 0", {1},
         {inicio + " não é do tipo Expedição."}, 0},
        {"customer does not ask", "UPDATE kaldo_fin.cliente SET enviar_arquivo_expedicao_email = 0", {1}, {}, 0},
        {"no billing address", "DELETE FROM kaldo_ven.entidade_email WHERE tipo_mail = 'FA'", {1},
         {carregando[0], carregando[1],
          "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento 1!"},
         0},
        {"no auto-text", "UPDATE kaldo_ven.parametros SET id_auto_texto_exped_fat_email = NULL", {1},
         {carregando[0], carregando[1],
          "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por "
          "favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!",
          "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por "
          "favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!"},
         0},
        // The control is the last note's: the file of note 1 is queued, note 2 has no rows.
        {"a note with rows, then one without", "", {1, 2}, {carregando[0], carregando[1], sem}, 2},
    };
    for (const auto& c : casos) {
        // An empty string means there is nothing to prepare, so no empty statement is sent to the
        // database.
        if (*c.preparo) Exec(c.preparo);
        Form()->RichProgresso->Lines()->Clear();
        // The flag is a member of the form, and the same form serves all the cases. It is reset so
        // that one case does not inherit what an earlier one found out about the auto-text.
        Form()->vExisteAutoTexto = false;
        Form()->enviarArquivoExpedicao(Selecao(c.notas));
        // The number of lines matters too. The inactive layout is reported once per note, so twice
        // for notes 1 and 2, while the missing auto-text is reported once per billing address, so
        // twice for note 1 alone.
        EXPECT_EQ(Log(), c.log) << c.nome;
        // Checked apart from the log, because they can differ: in the last case the log ends with
        // the lack of data, yet the two e-mails of note 1 are queued.
        EXPECT_EQ(Notificacoes().size(), c.notificacoes) << c.nome;
        EXPECT_EQ(Arquivos(), 0) << c.nome;
        // From here each obstacle is undone, whichever one this case used, so the next case starts
        // from the data of SetUp.
        Exec("TRUNCATE kaldo.notificacao, kaldo.notificacao_anexo");
        Exec("UPDATE kaldo_ven.layout_arquivo_exp_rec SET ativo = 1, expedicao = 1");
        Exec("UPDATE kaldo_fin.cliente SET enviar_arquivo_expedicao_email = 1");
        Exec("UPDATE kaldo_ven.parametros SET id_auto_texto_exped_fat_email = 70 WHERE codigo_empresa = 1");
        // Inserts the billing addresses only when none is left, that is after the case that
        // deleted them. In the other cases it adds nothing and so makes no duplicates, which would
        // double the e-mails.
        Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, tipo_mail, email) SELECT 501, 'FA', e FROM "
             "(VALUES ('compras@bompreco.example'), ('fiscal@bompreco.example')) v (e) "
             "WHERE NOT EXISTS (SELECT 1 FROM kaldo_ven.entidade_email WHERE tipo_mail = 'FA')");
    }
}

TEST_F(Expedicao, AFailingAttachmentLeavesNoNotification) {
    // The file does not exist yet, so the attachment cannot be read. The call reports this in the
    // log instead of throwing, and the notification must not stay behind without its file.
    Form()->registrarNotificacaoExpedicao(dir.filePath("EXPEDICAO_NF9.csv"), "compras@bompreco.example", 1, "9", "9");
    EXPECT_TRUE(Notificacoes().isEmpty());
    EXPECT_EQ(Log(), QStringList{"ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: "
                                 "Não foi possível ler o arquivo EXPEDICAO_NF9.csv"});
    // The same call with the file queues one notification with its attachment.
    QFile f(dir.filePath("EXPEDICAO_NF9.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a;b\r\n");
    // Closing writes the buffered text to disk, which has to happen before the form reads the
    // file.
    f.close();
    Form()->registrarNotificacaoExpedicao(f.fileName(), "compras@bompreco.example", 1, "9", "9");
    ASSERT_EQ(Notificacoes().size(), 1);
    // The end of the entry holds the file name and its text, read back from the database.
    EXPECT_TRUE(Notificacoes()[0].endsWith("|EXPEDICAO_NF9.csv|a;b\r\n"));
}

TEST_F(Expedicao, LayoutFieldsAreColumnsOfTheDataViewAndTitlesQuotedAliases) {
    // A field name, a title and the header they should give. The field must name a column of the
    // data view, in any case of letters; the title may be any text, because it is used only as an
    // alias.
    struct Caso {
        const char* campo;
        const char* titulo;
        const char* cabecalho;   // the file's header, or nullptr when refused
    } casos[] = {
        {"nome_dest", "Nome \"Cliente\"", "Nome \"Cliente\""},
        {"NOME_DEST\" FROM kaldo_fis.empresa --", "Nome", nullptr},
        {"CODIGO_PRODUTO", "Produto\" , current_user \"x", "Produto\" , current_user \"x"},
    };
    for (const auto& c : casos) {
        Exec("TRUNCATE kaldo.notificacao, kaldo.notificacao_anexo");
        Form()->RichProgresso->Lines()->Clear();
        TQuery campos;
        campos.SetDatabaseName(QStringLiteral("Data_Base"));
        // Gives the call a single layout field without touching the layout tables. The casts are
        // needed because a bare parameter in a SELECT list has no type of its own, and the columns
        // are named as the form reads them.
        campos.SQL().SetText(QStringLiteral("SELECT CAST(:c AS varchar(100)) CAMPO, CAST(:d AS varchar(100)) DESCRICAO"));
        campos.ParamByName(QStringLiteral("c")).SetAsString(QString::fromUtf8(c.campo));
        campos.ParamByName(QStringLiteral("d")).SetAsString(QString::fromUtf8(c.titulo));
        campos.Open();
        // Calls the file step directly, without the customer and layout checks that
        // enviarArquivoExpedicao makes before it.
        Form()->gerarArquivoLayoutExpedicao(&campos, "1", 1, "Mercado Bom Preço", 60, 1, 501);
        if (c.cabecalho) {
            // Two entries because of the two billing addresses. ASSERT guards the access to the
            // first one below.
            ASSERT_EQ(Notificacoes().size(), 2) << c.campo;
            EXPECT_TRUE(Notificacoes()[0].contains(QStringLiteral("|EXPEDICAO_NF1.csv|") + c.cabecalho + "\r\n"))
                << Notificacoes()[0].toStdString();
        } else {
            EXPECT_TRUE(Notificacoes().isEmpty()) << c.campo;
            // The refusal is logged once for the field and not once per address, which shows that
            // it comes before any e-mail is prepared. Only the start of the text is compared.
            ASSERT_EQ(Log().size(), 1);
            EXPECT_TRUE(Log()[0].startsWith(
                QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
                               "configurado possui o campo 1 - Nome com problema de formato.")))
                << Log()[0].toStdString();
        }
    }
}

TEST_F(Expedicao, BenchmarkTheFilesOfFiftyNotes) {
    // Removes the three-item data of SetUp, so each note ends up with exactly the two rows
    // inserted below.
    Exec("TRUNCATE kaldo_nfe.item_nota");
    // SetUp has already made notes 1 and 2; 48 more starting at 3 bring the list to note 50.
    Notas(1001, 1, 3, 48, "A");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET id_entidade_dest = 501, data_emissao = TIMESTAMP '2026-12-01 09:30:00'");
    // The item id is 10 times the note plus the item number, so note 50 gets 501 and 502 and no
    // two items collide.
    Exec("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
         "quantidade, unidade_medida) SELECT 10 * g + i, g, i, 'P' || i, 'ITEM ' || i, 10.25 * i, 'KG' "
         "FROM generate_series(1, 50) g, generate_series(1, 2) i");
    LimpaClausulaIn(1);
    for (int n = 1; n <= 50; ++n) Lista(1, n);
    Form()->Q_NFeSelecionada->Close();
    Form()->Q_NFeSelecionada->Open();
    // Read just before the call, so the difference printed below covers the send and not the
    // preparation. Time and round trips are reported without a limit; the checks are on the
    // results.
    const long long antes = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    Form()->enviarArquivoExpedicao(Form()->Q_NFeSelecionada);
    std::cout << "[ BENCH    ] expedition CSV files of 50 notes (2 rows, 5 fields, 2 addresses each): " << t.elapsed()
              << " ms, " << DatabaseRoundTrips() - antes << " round trips" << std::endl;
    // 50 notes to 2 billing addresses each make 100 e-mails.
    EXPECT_EQ(Notificacoes().size(), 100);
    EXPECT_EQ(Arquivos(), 0);
    EXPECT_EQ(Log().last(), kFinalizado);
}

// ---------------------------------------------------------------- carriers

class Transportadora : public Expedicao {
protected:
    // The base fixture runs first for the customer, layout and orders. The notes it made are then
    // removed, so that each test builds its load lists with Romaneio() under note numbers of its
    // choice.
    void SetUp() override {
        Expedicao::SetUp();
        Exec("TRUNCATE kaldo_nfe.nota_fiscal, kaldo_mat.nota_saida");
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social) VALUES (801, 'Rodovia Transportes')");
        // Both kinds of address are meant to receive the notice. This differs from the expedition
        // file, which goes to the 'FA' ones alone.
        Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, tipo_mail, email) VALUES "
             "(801, 'FA', 'trafego@rodovia.example'), (801, 'FI', 'contas@rodovia.example')");
        // The carrier must ask for the e-mail with flag 1, have an entity that leads to the
        // addresses, and name a text. The tests below take these away one at a time.
        Exec("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, "
             "enviar_email_transportadora, id_auto_texto) VALUES (10, 'Rodovia Transportes', 801, 1, 80)");
        // The tags mix upper and lower case on purpose, as they are replaced regardless of case.
        // The E'' literal turns the escaped \r\n into a real line break in the database.
        Exec("INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
             "(80, 12, 'Romaneio <SEQUENCIAL_ROMANEIO> placa <Placa_Veiculo>', "
             "E'Prezados <razao_social_transportadora>, notas da <RAZAO_SOCIAL_EMPRESA>:\\r\\n<lista_dados_notas>')");
        Exec("UPDATE kaldo_fis.empresa SET mail_faturamento_saida = 'faturamento@empresa1.example' WHERE codigo_empresa = 1");
    }
    // Load list `romaneio` of carrier 10 with notes `primeiro`.. in `situacao`.
    void Romaneio(int romaneio, int primeiro, int n, const std::string& situacao) {
        // The notes get the ids from primeiro to primeiro + n - 1, so a test with two load lists
        // must give them ranges that do not overlap.
        Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
             "placa_veiculo) VALUES (" + std::to_string(romaneio) + ", 1, 10, 'ABC1D23')");
        Notas(romaneio, 1, primeiro, n, situacao);
        // The printed number equals the id, which lets a test tell the notes apart in the text.
        // The weight and total have a single decimal to show how they are written out.
        Exec("UPDATE kaldo_mat.nota_saida SET nota_saida = id_nota_fiscal, peso_bruto = 10.5, valor_total = 1234.5 "
             "WHERE sequencial_romaneio = " + std::to_string(romaneio));
        // The key is the id filled with threes to 44 characters. The condition has no upper bound,
        // so load lists are to be created in ascending order of their notes.
        Exec("UPDATE kaldo_nfe.nota_fiscal SET data_emissao = TIMESTAMP '2026-12-01 09:30:00', chave_acesso = "
             "lpad(id_nota_fiscal::text, 44, '3') WHERE id_nota_fiscal >= " + std::to_string(primeiro));
    }
    // Builds the send's input and keeps it in the fixture. A further call destroys the previous
    // query, so a pointer from an earlier call must not be used after it. The order by id decides
    // which row is last, and the notices take their key from that row.
    TQuery* Entrada() {
        entrada = std::make_unique<TQuery>();
        entrada->SetDatabaseName(QStringLiteral("Data_Base"));
        entrada->SQL().SetText(QStringLiteral("SELECT situacao, id_nota_fiscal, codigo_empresa FROM kaldo_nfe.nota_fiscal "
                                              "ORDER BY id_nota_fiscal"));
        entrada->Open();
        return entrada.get();
    }
    std::unique_ptr<TQuery> entrada;
};

TEST_F(Transportadora, TwentyThreeNotesGoInTenTenAndThreePerAddress) {
    Romaneio(1001, 1, 23, "A");
    // 23 notes are split into blocks of 10, 10 and 3, and each block goes to both addresses, which
    // makes six notifications.
    Form()->EnviarEmailTransportadora(Entrada());
    const QStringList n = Notificacoes();
    ASSERT_EQ(n.size(), 6);
    // Notes per block. The entries come in pairs, one per address, so i / 2 is the block and i % 2
    // the address: entry 3 is the second block for the 'FI' address.
    const int notas[] = {10, 10, 3};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(n[i].startsWith(QString::fromLatin1(i % 2 ? "contas@rodovia.example|" : "trafego@rodovia.example|") +
                                    "Romaneio 1001 placa ABC1D23|Prezados Rodovia Transportes, notas da Empresa Um:\r\n"))
            << n[i].toStdString();
        EXPECT_EQ(n[i].count(QStringLiteral("     Nota: ")), notas[i / 2]) << i;
        // The first two blocks, entries 0 to 3, announce a continuation; the last block must not.
        EXPECT_EQ(n[i].contains(QStringLiteral("CONTINUE...")), i < 4) << i;
        // chave and company of the input's last row
        EXPECT_TRUE(n[i].contains(QStringLiteral("|faturamento@empresa1.example|KALDO_NFE.NOTA_FISCAL|23|0|12|")))
            << n[i].toStdString();
    }
    // Checks the exact wording of a note, including the blank after Kg. Numbers are written
    // without padding or thousands separators: 10.5 becomes 10,5 and 1234.5 becomes 1234,5. An
    // empty line separates it from the next note.
    EXPECT_TRUE(n[0].contains(QStringLiteral(
        "     Pedido: 200001\r\n     Nota: 1\r\n     Data: 01/12/2026\r\n     Chave de Acesso: 33333333333333333333333333333333333333333331\r\n"
        "     Peso Bruto: 10,5 Kg \r\n     Valor Total: R$ 1234,5\r\n\r\n     Pedido: 200002\r\n")))
        << n[0].toStdString();
    // One line per block and not per e-mail: three lines for six notifications.
    EXPECT_EQ(Log(), (QStringList{"Enviando e-mail para Transportadora ...",
                                  "E-mail do Romaneio (1001) enviado para Transportadora (10).",
                                  "E-mail do Romaneio (1001) enviado para Transportadora (10).",
                                  "E-mail do Romaneio (1001) enviado para Transportadora (10).",
                                  "Envio de email para Transportadora finalizado."}));
}

TEST_F(Transportadora, TwoLoadListsTheHigherFirstAndMissingTemplateOrAddresses) {
    Romaneio(1001, 1, 2, "A");
    Romaneio(1002, 3, 1, "D");   // in D, but on a load list of an authorised note
    // Moves the authorised note 2 to load list 1002. That list now has note 2 and the unauthorised
    // note 3, while note 1 stays alone on 1001.
    Exec("UPDATE kaldo_mat.nota_saida SET sequencial_romaneio = 1002 WHERE id_nota_fiscal = 2");
    Form()->EnviarEmailTransportadora(Entrada());
    const QStringList n = Notificacoes();
    // Two load lists to two addresses each. The entries of 1002 take places 0 and 1, those of 1001
    // places 2 and 3.
    ASSERT_EQ(n.size(), 4);
    EXPECT_TRUE(n[0].contains(QStringLiteral("|Romaneio 1002 placa")));
    EXPECT_EQ(n[0].count(QStringLiteral("     Nota: ")), 2);   // note 2 and the D note 3
    EXPECT_TRUE(n[2].contains(QStringLiteral("|Romaneio 1001 placa")));
    EXPECT_FALSE(n[0].contains(QStringLiteral("CONTINUE...")));

    // Something missing on the carrier and the log line for it. Text 99 has no row in auto_texto,
    // so a carrier pointing to it counts as not configured.
    struct Caso {
        const char* preparo;
        const char* linha;
    } casos[] = {
        {"UPDATE kaldo_ven.transportadora SET id_auto_texto = 99", "Texto de E-mail da Transportadora (10) não configurado!"},
        {"DELETE FROM kaldo_ven.entidade_email WHERE id_entidade = 801", "Nenhum e-mail da Transportadora (10) configurado!"},
    };
    for (const auto& c : casos) {
        Exec("TRUNCATE kaldo.notificacao");
        Exec(c.preparo);
        Form()->RichProgresso->Lines()->Clear();
        Form()->EnviarEmailTransportadora(Entrada());
        EXPECT_TRUE(Notificacoes().isEmpty());
        // The line appears twice because each of the two load lists is tried: the first failure
        // does not stop the second list or the closing line.
        EXPECT_EQ(Log(), (QStringList{"Enviando e-mail para Transportadora ...", c.linha, c.linha,
                                      "Envio de email para Transportadora finalizado."}));
        // Brings back the text for the next case. The deleted addresses are not restored because
        // that case is the last one.
        Exec("UPDATE kaldo_ven.transportadora SET id_auto_texto = 80");
    }
}

TEST_F(Transportadora, TheRomaneioTabsFollowUpsRunOnTheButtonsSelection) {
    Romaneio(1001, 1, 2, "A");
    // Makes the customer of the base fixture the addressee of both notes. Its items of note 1 are
    // still in item_nota, so that note has data for the expedition file and note 2 has none.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET id_entidade_dest = 501");
    LimpaClausulaIn(1);
    Lista(1, 1);
    Lista(1, 2);
    Form()->aposEnvioRomaneio();
    // The carriers' notices come first and the expedition files second. The last line is about
    // note 2; the file of note 1 was queued before it.
    EXPECT_EQ(Log(), (QStringList{"Enviando e-mail para Transportadora ...",
                                  "E-mail do Romaneio (1001) enviado para Transportadora (10).",
                                  "Envio de email para Transportadora finalizado.",
                                  "Configurando Layout Da Expedição para envio de email...", "Carregando parâmetros...",
                                  "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por "
                                  "Leitora para envio do Arquivo por E-mail!"}));
    const QStringList n = Notificacoes();
    // Two carrier notices, entries 0 and 1, then the file of note 1 for the two billing addresses.
    ASSERT_EQ(n.size(), 4);
    EXPECT_TRUE(n[0].startsWith("trafego@rodovia.example|Romaneio 1001"));
    EXPECT_TRUE(n[3].startsWith("fiscal@bompreco.example|Expedição do pedido"));
    // Off the Romaneio tab nothing follows.
    Exec("TRUNCATE kaldo.notificacao, kaldo.notificacao_anexo");
    // The list still holds both notes, so it is the hidden tab alone that keeps the follow-ups
    // from running.
    Form()->TabSheetRomaneio->SetTabVisible(false);
    Form()->RichProgresso->Lines()->Clear();
    Form()->aposEnvioRomaneio();
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_TRUE(Notificacoes().isEmpty());
}

TEST_F(Transportadora, NothingAuthorisedIsSilentAndCarriersThatDoNotAskAreLeftOut) {
    Romaneio(1001, 1, 3, "D");
    // With no authorised note the call ends before its opening log line and leaves list 15 empty.
    Form()->EnviarEmailTransportadora(Entrada());
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(ContaLista(15), 0);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    const char* casos[] = {
        "UPDATE kaldo_ven.transportadora SET enviar_email_transportadora = 0",
        "UPDATE kaldo_ven.transportadora SET id_entidade = NULL",   // no entity, so no addresses either
    };
    for (const char* preparo : casos) {
        Exec(preparo);
        Form()->RichProgresso->Lines()->Clear();
        Form()->EnviarEmailTransportadora(Entrada());
        EXPECT_TRUE(Log().isEmpty()) << preparo << ": " << Log().join(u'\n').toStdString();
        // The three notes are in list 15 although nothing is sent: they are gathered before the
        // carrier's own settings are looked at. That tells this case from the one above, where the
        // list stayed empty.
        EXPECT_EQ(ContaLista(15), 3) << preparo;
        EXPECT_TRUE(Notificacoes().isEmpty()) << preparo;
        // Restores both columns, so each case tests its own obstacle and not the one before.
        Exec("UPDATE kaldo_ven.transportadora SET enviar_email_transportadora = 1, id_entidade = 801");
    }
}

// A transaction the caller left open on the connection does not hold the
// queued rows back: each goes with its own commit.
TEST_F(Transportadora, EachQueuedRowIsCommittedByItsOwnBlock) {
    Romaneio(1001, 1, 2, "A");
    TDatabase* base = DatabaseByName(QStringLiteral("Data_Base"));
    base->StartTransaction();
    Form()->EnviarEmailTransportadora(Entrada());
    // If the notices had been written in the caller's transaction, this rollback would take them
    // away and the list below would be empty.
    base->Rollback();
    const QStringList n = Notificacoes();
    ASSERT_EQ(n.size(), 2);
    EXPECT_TRUE(n[0].startsWith("trafego@rodovia.example|Romaneio 1001"));
    EXPECT_TRUE(n[1].startsWith("contas@rodovia.example|Romaneio 1001"));
}

// Only the insert is caught and logged; a sequence that cannot be read
// stops the call.
TEST_F(Transportadora, ASequenceFailurePropagates) {
    Romaneio(1001, 1, 2, "A");
    TDatabase* base = DatabaseByName(QStringLiteral("Data_Base"));
    base->StartTransaction();   // the sequence is missing only inside this transaction
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // PostgreSQL renames are transactional, so the rollback below gives the sequence its name
        // back. The query runs on the same database connection as the form, which is why the form
        // finds the name gone.
        q.SQL().SetText(QStringLiteral("ALTER SEQUENCE kaldo.sq_notificacao RENAME TO sq_notificacao_fora"));
        q.ExecSQL();
    }
    EXPECT_THROW(Form()->EnviarEmailTransportadora(Entrada()), Exception);
    base->Rollback();
    // The opening line is there but not the closing one, so the exception left the call in the
    // middle and was not turned into a log line.
    EXPECT_EQ(Log(), QStringList{"Enviando e-mail para Transportadora ..."});
    EXPECT_TRUE(Notificacoes().isEmpty());
    // Confirms that the rename was rolled back. Were it to stay, later tests that queue
    // notifications would fail for a reason far from their own code.
    EXPECT_EQ(Sql1("SELECT count(*) FROM pg_class WHERE relname = 'sq_notificacao'"), "1");
}

} // namespace
} // namespace kaldo::test
