// The notification queue: rows and attachments as one unit, tag replacement,
// the failure messages, and file sizes.
#include "integrations/U_Notify.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Shell.h"
#include "platform/ui/TestUi.h"
#include "tests/support/DbFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;

namespace {

// Drives TF_Notify::notificar against the test database and checks the texts given for file sizes.
// SetUp empties both tables and writes one small file; Nova builds a notification around that
// file, and the test's unique_ptr keeps it alive while notificar works on a bare pointer. Results
// are read from two sides: Conta looks through the test's own session, while OtherSessionValue
// shows what has already been committed. That difference is what proves who ends the transaction:
// notificar commits its own work, but leaves a transaction opened by the caller open.
class Notify : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Run("DELETE FROM kaldo.notificacao");
        Run("DELETE FROM kaldo.notificacao_anexo");
        ASSERT_TRUE(dir.isValid());
        arquivo = Arquivo("a.pdf", "%PDF-a");
    }
    QString Arquivo(const QString& nome, const QByteArray& dados) {
        QFile f(dir.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return f.fileName();
    }
    // Lists the same file twice under different names, once for entity 0 and once for entity 99,
    // while the recipient is 36001. Entity 0 stands for no particular recipient, so a send from
    // here stores one attachment, and changing idEntidade to 99 makes both match. The
    // <LISTA_ANEXO> tag goes in empty because notificar fills it with the names that were really
    // chosen.
    std::unique_ptr<TNotificacoes> Nova(const QString& anexo) {
        auto n = std::make_unique<TNotificacoes>();
        n->chave = 36201;
        n->tabela = QStringLiteral("KALDO_FIN.TITULO_RECEBER");
        n->remetente = QStringLiteral("cobranca@kaldo.example");
        n->destinatario = QStringLiteral("fin@cliente.example");
        n->assunto = QStringLiteral("Boleto <Cliente>");
        // The tags are written in another case than the keys added below, so the replacement has
        // to ignore case. <sem tag> has no key and must come through unchanged.
        n->mensagem = QStringLiteral("Olá <CLIENTE>, anexos: <lista_anexo>; <sem tag>");
        n->codigoEmpresa = 1;
        n->idProcesso = 1;
        n->Entidade->idEntidade = 36001;
        n->Entidade->adicionarTag(QStringLiteral("<CLIENTE>"), QStringLiteral("Bom Corte"));
        n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
        for (const auto& [caminho, entidade] : std::initializer_list<std::pair<QString, double>>{{anexo, 0}, {anexo, 99}}) {
            if (caminho.isEmpty()) continue;
            auto a = std::make_unique<TAnexo>();
            a->nomeArquivo = QFileInfo(caminho).fileName() + (entidade ? QStringLiteral("-outro") : QString());
            a->caminhoArquivo = caminho;
            a->idEntidade = entidade;
            // std::move is only a cast here; the pointer changes hands when emplace_back builds
            // the pair, so the name can still be read from a in the same call.
            n->ListaAnexos.emplace_back(VarToStr(a->nomeArquivo), std::move(a));
        }
        return n;
    }
    // The table name is joined into the SQL as it is, so pass literals. Rows not yet committed by
    // this session are counted too.
    int Conta(const char* t) {
        auto q = Query({QStringLiteral("SELECT count(*) n FROM ") + QString::fromLatin1(t)});
        q->Open();
        return static_cast<int>(q->FieldByName(QStringLiteral("n"))->AsInteger());
    }

    QTemporaryDir dir;
    QString arquivo;
    vcl::test::TestUi ui;
};

TEST_F(Notify, ARowWithItsTagsReplacedAndTheAttachmentsMeantForItsRecipient) {
    TF_Notify f(nullptr);
    auto n = Nova(arquivo);
    EXPECT_TRUE(f.notificar({{QStringLiteral("36201"), n.get()}}));
    auto q = Query({QStringLiteral("SELECT assunto, mensagem, enviado, tipo, chave FROM kaldo.notificacao")});
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("assunto"))->AsString(), "Boleto Bom Corte");
    EXPECT_EQ(q->FieldByName(QStringLiteral("mensagem"))->AsString(), "Olá Bom Corte, anexos: a.pdf; <sem tag>");
    EXPECT_EQ(q->FieldByName(QStringLiteral("enviado"))->AsInteger(), 0);
    EXPECT_EQ(q->FieldByName(QStringLiteral("chave"))->AsString(), "36201");
    EXPECT_EQ(Conta("kaldo.notificacao_anexo"), 1);   // the other entity's file stays out
    // With no transaction open beforehand, notificar has to end the one it used; the next line
    // shows that it ended in a commit.
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(OtherSessionValue("SELECT count(*) FROM kaldo.notificacao_anexo"), "1");
}

TEST_F(Notify, AFailingRowShowsItsErrorAndAFailingAttachmentKeepsTheRow) {
    // Refuses key 36999 alone, so the second half of the test can insert key 36201 with the same
    // trigger still in place.
    Run("CREATE OR REPLACE FUNCTION pg_temp.recusa_linha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.chave = '36999' THEN RAISE EXCEPTION 'notificação recusada'; END IF; RETURN NEW; END $$");
    Run("CREATE OR REPLACE FUNCTION pg_temp.recusa_anexo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.nome_arquivo = 'a.pdf' THEN RAISE EXCEPTION 'anexo recusado'; END IF; RETURN NEW; END $$");
    Run("CREATE TRIGGER recusa BEFORE INSERT ON kaldo.notificacao FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa_linha()");
    Run("CREATE TRIGGER recusa BEFORE INSERT ON kaldo.notificacao_anexo FOR EACH ROW EXECUTE FUNCTION "
        "pg_temp.recusa_anexo()");
    TF_Notify f(nullptr);
    auto n = Nova(arquivo);
    n->chave = 36999;
    ui.ExpectMessage(mtError, "Erro ao gerar Notificação. Erro: notificação recusada");
    EXPECT_FALSE(f.notificar({{QStringLiteral("36999"), n.get()}}));
    EXPECT_EQ(Conta("kaldo.notificacao"), 0);

    auto m = Nova(arquivo);
    m->Entidade->idEntidade = 99;   // both files meant for it: a.pdf fails, a.pdf-outro goes in
    ui.ExpectMessage(mtError, "Erro ao gerar Anexo Notificação. Erro: anexo recusado");
    // False means that something failed, not that nothing was written: the row and the second
    // attachment are already committed.
    EXPECT_FALSE(f.notificar({{QStringLiteral("36201"), m.get()}}));
    EXPECT_EQ(OtherSessionValue("SELECT count(*) FROM kaldo.notificacao"), "1");
    EXPECT_EQ(OtherSessionValue("SELECT string_agg(nome_arquivo, ',') FROM kaldo.notificacao_anexo"), "a.pdf-outro");
    // The triggers sit on the real tables, so they would keep refusing rows in later tests of this
    // session.
    Run("DROP TRIGGER recusa ON kaldo.notificacao");
    Run("DROP TRIGGER recusa ON kaldo.notificacao_anexo");
}

TEST_F(Notify, AnotherSessionSeesTheRowWithItsAttachmentOrNeither) {
    TF_Notify f(nullptr);
    db->StartTransaction();
    auto n = Nova(arquivo);
    EXPECT_TRUE(f.notificar({{QStringLiteral("36201"), n.get()}}));
    EXPECT_TRUE(db->InTransaction());   // the caller's transaction is never committed here
    EXPECT_EQ(OtherSessionValue("SELECT count(*) FROM kaldo.notificacao"), "0");
    EXPECT_EQ(OtherSessionValue("SELECT count(*) FROM kaldo.notificacao_anexo"), "0");
    db->Commit();
    // The join also proves that the attachment carries the key of its own notification.
    EXPECT_EQ(OtherSessionValue("SELECT count(*) FROM kaldo.notificacao n JOIN kaldo.notificacao_anexo a "
                                "ON a.id_notificacao = n.id_notificacao"),
              "1");
}

TEST_F(Notify, FileSizesInBytesKbMbAndGb) {
    // The limits belong to the smaller unit: 1024 is still shown in bytes and 1048576 still as
    // 1024 Kb. 1025 / 1024 is about 1.001 and reads 1 Kb; 1572864 / 1048576 reads 1,5 Mb, with a
    // decimal comma.
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(Arquivo("b1024", QByteArray(1024, 'x'))), "1024 bytes");
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(Arquivo("b1025", QByteArray(1025, 'x'))), "1 Kb");
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(Arquivo("b1m", QByteArray(1048576, 'x'))), "1024 Kb");
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(Arquivo("b1m1", QByteArray(1048576 + 524288, 'x'))), "1,5 Mb");
    {
        QFile g(dir.filePath("grande"));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        ASSERT_TRUE(g.resize((1LL << 30) + (1LL << 29)));   // sparse
    }
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(dir.filePath("grande")), "1,5 Gb");
    // A missing file has size -1, which falls under the first limit and so is formatted as bytes.
    EXPECT_EQ(TF_Notify::TamanhoArquivoBytes(dir.filePath("nao-existe")), -1);
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(dir.filePath("nao-existe")), "-1 bytes");
}

} // namespace
