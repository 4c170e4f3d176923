// The stand-alone forms that number a note and commit it before composing it:
// Vordaline and VordalineNovo (the host's rural property, the body union of
// items and ICMS remarks, continued forms) and Vandrisk (one line up, eight
// products a form, the service area, the withheld taxes, the status block).
#include "layouts/standalone/U_ImpressaoNotaAvulsaVordalineNovo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vandrisk.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vordaline.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "platform/db/DBTables.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "tests/layouts/standalone/AvulsaFixture.h"
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Procedimento;

namespace {

// The host's stand-alone invoice screen with the property chosen on it.
class TTelaPropriedade : public TComponent, public avulsa::TTelaNotaAvulsa {
public:
    // Owned by Application and given a name because the tests never hand this object to a print
    // procedure. The Application's component list is the one link between the chosen property and
    // the form being printed.
    explicit TTelaPropriedade(std::optional<double> chave) : TComponent(Application), chave_(chave) {
        SetName(QStringLiteral("F_Nota_Avulsa"));
    }
    // An empty optional stands for a screen with no property chosen; the forms then keep the
    // customer's own address block.
    std::optional<double> ID_PROPRIEDADE_RURAL() const override { return chave_; }

private:
    std::optional<double> chave_;
};

// Adds to AvulsaTest the rows these forms read: customers with full addresses, rural properties
// with different gaps, and tax type names. It also holds the host screen for as long as a test
// needs it.
class AvulsaVordaline : public kaldo::test::AvulsaTest {
protected:
    // The base rows go in first, since the updates on customers 1041 and 1043 change nothing if
    // those customers do not exist yet. Tests with several cases call this again for each case, so
    // every insert here has a delete of the same keys before it.
    void InsertRows() override {
        AvulsaTest::InsertRows();
        // Adjacent literals join into one statement and a comma ends it, so a dropped comma would
        // glue two statements together. Property 1081 has no state registration, 1082 lacks
        // district, city, state and CNPJ, and 1083 lives in the kaldo_agr table instead of the
        // kaldo_coop one. The value 0 in controla_formulario is the mode in which a note is
        // numbered on printing.
        for (const char* l : {
                 "update kaldo.config_kaldo set controla_formulario = 0",
                 "update kaldo_fin.cliente set razao_social = 'Açougue Boi Bravo Ltda', endereco = 'Rua das Flores',"
                 " numero = '10', bairro = 'Centro', cidade = 'Cuiabá', cep = '78000000', fone = '6533330000',"
                 " inscricao_estadual = '131041041' where codigo_cliente = 1041",
                 "update kaldo_fin.cliente set razao_social = 'Foreign Meats Inc', endereco = 'Main Street',"
                 " numero = '1', cidade = 'Miami', cep = '33101', fone = '1305', inscricao_estadual = 'X'"
                 " where codigo_cliente = 1043",
                 "delete from kaldo_coop.propriedade_rural where id_propriedade_rural in (1081, 1082)",
                 "insert into kaldo_coop.propriedade_rural (id_propriedade_rural, nome, endereco,"
                 " bairro, cidade, cep, uf, cnpj, inscricao_estadual, inscricao_produtor) values"
                 " (1081, 'Fazenda Boa Vista', 'Estrada Vicinal km 9', 'Zona Rural', 'Sorriso', '78890000', 'MT',"
                 "  '10810810001081', null, 'PR-1081'),"
                 " (1082, 'Sítio Sem Nada', 'Linha 4', null, null, '78891000', null, null, '13.108.2', 'PR-1082')",
                 "delete from kaldo_agr.propriedade_rural where id_propriedade_rural = 1083",
                 "insert into kaldo_agr.propriedade_rural (id_propriedade_rural, nome, inscricao_estadual, endereco,"
                 " cidade, uf, cep) values (1083, 'Chácara Agro', '13.108.3', 'Rodovia MT 10', 'Sinop', 'MT', '78550000')",
                 "delete from kaldo_fis.tipo_imposto where codigo_tipo_imposto in (1, 3, 4)",
                 "insert into kaldo_fis.tipo_imposto values (1, 'ICMS'), (3, 'PIS'), (4, 'COFINS')",
             })
            Run(QString::fromUtf8(l));
    }
    // The screen and the fixed clock both outlive a test body, so they are dropped here; otherwise
    // the next test would print with this one's property or time.
    void TearDown() override {
        tela.reset();
        SetClockSource({});
        kaldo::test::AvulsaTest::TearDown();
    }
    // The assignment goes into the statement as it stands, so text values must bring their own SQL
    // quotes. It must not hold a %1 or %2 mark, because the key is filled in after it and would
    // land there.
    void Campo(int seq, const QString& atribuicao) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set %1 where sequencial_nota_saida = %2").arg(atribuicao).arg(seq));
    }
    // Sets the last number given, not the next one: with 500 here the next note becomes 501. It is
    // an update, so a company without a row in the table stays without one.
    void SequenciaEm(int empresa, long long valor) {
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = %2")
                .arg(valor).arg(empresa));
    }
    // The number comes back as text; a note not yet numbered gives "0".
    QString Numero(int seq) {
        return Valor(QStringLiteral("select nota_saida from kaldo_mat.nota_saida where sequencial_nota_saida = %1").arg(seq));
    }
    // A null state comes back as "<nulo>", so a failed comparison tells a null from an empty text.
    QString Uf(int seq) {
        return Valor(QStringLiteral("select coalesce(uf, '<nulo>') from kaldo_mat.nota_saida where sequencial_nota_saida = %1")
                         .arg(seq));
    }
    // A tax-group remark on every item of the fixture's products.
    void ObservacaoIcms(const QString& texto) {
        // The remark's row below takes its destination from the region of MT, so MT must have one.
        // A region already stored is kept and 3 is used only where there is none, which leaves
        // other rows tied to that region valid.
        Run(QStringLiteral("insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('MT', 3)"
                           " on conflict (uf) do update set codigo_regiao_uf = coalesce(kaldo_mat.estado.codigo_regiao_uf, 3)"));
        Run(QStringLiteral("delete from kaldo_ven.grupo_icms where sequencial_grupo_icms = 10481"));
        Run(QStringLiteral("insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (10481)"));
        Run(QStringLiteral("delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms = 10481"));
        // The select copies the region MT has at this moment instead of a fixed 3, so the remark
        // matches the customer's state whichever region was there. The text sits between SQL
        // quotes and must not contain one.
        Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                           " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, observacao)"
                           " select 10481, 10481, 1041, codigo_regiao_uf, '000', '%1' from kaldo_mat.estado where uf = 'MT'")
                .arg(texto));
        // The group takes effect through the product, so products 1041 to 1049 are all pointed at
        // it. Without this step the remark exists but belongs to no item.
        Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 10481 where sequencial_produto between 1041 and 1049"));
    }
    // The texts of a page containing `parte`, as "line,column text".
    QStringList Com(const QString& parte, int pagina) const {
        // Pages count from 1 here and from 0 in the job, and the page must exist. An empty search
        // text is contained in every text, so it lists the whole page, which one test uses to show
        // that a line has nothing on it.
        QStringList l;
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Texto.contains(parte)) l << QStringLiteral("%1,%2 %3").arg(i.Linha).arg(i.Coluna).arg(i.Texto);
        return l;
    }
    // Opens a connection of its own, so it sees only what has been committed; a value still
    // pending in the tested session does not show. Gives the first column of the first row, or
    // "<erro>" when the query fails or finds no row.
    static std::string OutraSessao(const char* sql) {
        PGconn* c = kaldo::test::Connect();
        PGresult* r = PQexec(c, sql);
        const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<erro>";
        PQclear(r);
        PQfinish(c);
        return v;
    }
    void Tela(std::optional<double> chave) { tela = std::make_unique<TTelaPropriedade>(chave); }

    std::unique_ptr<TTelaPropriedade> tela;
};

// Held as Procedimento values so that one table of cases can run the same checks on either form.
const Procedimento kVordaline = &Impressao_Nota_Avulsa_Vordaline;
const Procedimento kNovo = &ImpressaoNotaAvulsaVordalineNovo;

} // namespace

// ------------------------------------------------------------- Vordaline: numbering

TEST_F(AvulsaVordaline, ANoteTakesTheNextNumberBeforeItIsComposedAndShowsItsLastSixDigits) {
    // The two texts differ once the number passes six digits: `impresso` is what the form's number
    // boxes show, `gravado` what the note, its titles and the sequence row hold.
    struct Caso {
        Procedimento proc;
        long long sequencia;
        QString impresso, gravado;
    };
    // From 500 the note becomes 501 and prints without leading zeros. From 999999 it becomes
    // 1000001, not 1000000, so its last six digits read 000001 and never 000000.
    const Caso casos[] = {
        {kVordaline, 500, QStringLiteral("501"), QStringLiteral("501")},
        {kVordaline, 999999, QStringLiteral("000001"), QStringLiteral("1000001")},
        {kNovo, 999999, QStringLiteral("000001"), QStringLiteral("1000001")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sequencia);
        // The case before left note 10481 numbered and printed, so the rows are set up again
        // before each one.
        InsertRows();
        SequenciaEm(1, c.sequencia);
        // The arguments are the note's key, its stored number, company, origin, status, how many
        // items and how many titles. Number 0 with status G is a note still to be numbered.
        Nota(10481, 0, 1, "M", "G", 2, 2);
        Seleciona({10481});
        // False means the run went through to the end; a run that stops early, on a missing
        // sequence or a refused setup, returns true.
        EXPECT_FALSE(Imprime(c.proc));
        EXPECT_EQ(rd.TamanhoQteLinhas(), 68);
        EXPECT_EQ(rd.TamanhoQteColunas(), 80);
        EXPECT_EQ(Em(3, 130), c.impresso);
        EXPECT_EQ(Em(64, 124), c.impresso);
        // The title line takes the whole stored number even when the boxes show six digits: for
        // 1000001 it reads 1000001-1 while the boxes read 000001.
        EXPECT_EQ(Em(16, 45), QStringLiteral("Titulo : ") + c.gravado + QStringLiteral("-1  VENC : 02/04/2026 Valor : 100"));
        EXPECT_EQ(Numero(10481), c.gravado);
        EXPECT_EQ(Situacao(10481), QStringLiteral("I"));
        EXPECT_EQ(Titulos(10481), c.gravado + QStringLiteral("-1,") + c.gravado + QStringLiteral("-2"));
        EXPECT_EQ(Sequencia(1), c.gravado);
        EXPECT_EQ(Uf(10481), QStringLiteral("MT"));
        EXPECT_FALSE(rd.Aberto());
    }
}

TEST_F(AvulsaVordaline, AReprintOrAnotherModeKeepsTheStoredNumberAndWritesNothing) {
    struct Caso {
        const char* controla;
        const char* situacao;
    };
    // Numbering needs both mode 0 and status G. Each case breaks one of the two: a note already
    // printed, the other mode, and a null mode, which counts as not being 0.
    for (const Caso& c : {Caso{"0", "I"}, Caso{"1", "G"}, Caso{"null", "G"}}) {
        SCOPED_TRACE(std::string(c.controla) + c.situacao);
        InsertRows();
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(QString::fromLatin1(c.controla)));
        Nota(10481, 77, 1, "M", c.situacao, 2, 1);
        Seleciona({10481});
        EXPECT_FALSE(Imprime(kVordaline));
        EXPECT_EQ(Em(3, 130), QStringLiteral("77"));
        EXPECT_EQ(Numero(10481), QStringLiteral("77"));
        EXPECT_EQ(Situacao(10481), QString::fromLatin1(c.situacao));
        // The padded 000077-1 is the title as it was stored. Numbering writes titles without
        // padding, as in 501-1, so the zeros show that the titles were left alone.
        EXPECT_EQ(Titulos(10481), QStringLiteral("000077-1"));
        EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    }
}

// The titles are renumbered before the title line reads them: "7" is then
// "5017", shown whole after the number.
TEST_F(AvulsaVordaline, ATitleWithoutHyphenShowsTheNumberFollowedByTheWholeTitle) {
    // No titles are asked of Nota, so the one without a hyphen added next is the note's only title
    // and the title line has to show it.
    Nota(10481, 0, 1, "M", "G", 2, 0);
    Titulo(10481, 1, QStringLiteral("7"));
    Seleciona({10481});
    EXPECT_FALSE(Imprime(kVordaline));
    EXPECT_EQ(Em(16, 45), QStringLiteral("Titulo : 501-5017  VENC : 02/04/2026 Valor : 100"));
    EXPECT_EQ(Titulos(10481), QStringLiteral("5017"));
}

TEST_F(AvulsaVordaline, ACompanyWithoutSequenceRowStopsWithTheMessageBeforeComposingOrWriting) {
    // Only company 4 loses its row. The note of company 1 comes first in the run and can still be
    // numbered, which shows that the stop does not undo finished work.
    Run(QStringLiteral("delete from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"));
    Nota(10481, 0, 1, "M", "G", 2, 1);
    Nota(10482, 0, 4, "M", "G", 2, 1);
    Seleciona({10481, 10482});
    // The expected message has to be announced before printing starts, since the dialog comes up
    // inside Imprime.
    ui.ExpectMessage(mtError, QStringLiteral("Não há sequência de notas fiscais cadastrada para a empresa 4"));
    EXPECT_TRUE(Imprime(kVordaline));
    // The first note's page is still sent and its number 501 stays, while the second note keeps
    // number 0 and status G. The stop comes before anything of the second note is written.
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Numero(10481), QStringLiteral("501"));
    EXPECT_EQ(Numero(10482), QStringLiteral("0"));
    EXPECT_EQ(Situacao(10482), QStringLiteral("G"));
    // The failed numbering must also end its transaction; one left open would keep its locks and
    // take in whatever the session writes next.
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(AvulsaVordaline, AFailureWhileComposingLeavesTheNoteNumberedAndCommittedAndDropsItsPages) {
    Nota(10481, 0, 1, "M", "G", 2, 1);
    Seleciona({10481});
    // Another session holds the tax-group table: the note's body query fails
    // once its number is committed.
    PGconn* outra = kaldo::test::Connect();
    // A table lock lasts until its transaction ends, so without this begin it would be gone as
    // soon as the lock statement finished.
    PQclear(PQexec(outra, "begin"));
    // Access exclusive is the one PostgreSQL lock mode that also blocks plain selects, and a
    // select is what the form runs against this table.
    PQclear(PQexec(outra, "lock table kaldo_ven.item_grupo_icms in access exclusive mode"));
    // Turns an endless wait into an error after 300 ms. The lock is held by this same thread, so
    // without the limit Imprime would never return to let it go.
    Run(QStringLiteral("set lock_timeout = '300ms'"));
    EXPECT_THROW(Imprime(kVordaline), EDatabaseError);
    PQclear(PQexec(outra, "rollback"));
    PQfinish(outra);
    // Zero is PostgreSQL's "no limit". The setting belongs to the session, so it would otherwise
    // shorten waits in later statements too.
    Run(QStringLiteral("set lock_timeout = 0"));
    EXPECT_EQ(OutraSessao("select situacao || nota_saida from kaldo_mat.nota_saida where sequencial_nota_saida = 10481"),
              "I501");
    EXPECT_EQ(OutraSessao("select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 1"), "501");
    // The failed note's pages must not reach the printer, even though its number is used up.
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(rd.Aberto());
}

TEST_F(AvulsaVordaline, AnOpenTransactionOfTheSessionIsUsedAndCommittedWithTheNumbering) {
    Nota(10481, 0, 1, "M", "G", 2, 1);
    Seleciona({10481});
    // The caller's transaction is already open when printing begins, with a change in it that
    // nobody has committed.
    db->StartTransaction();
    Campo(10481, QStringLiteral("observacoes = 'pendente da sessão'"));
    EXPECT_FALSE(Imprime(kVordaline));
    // Both values are visible from another connection, so the commit that fixed number 501 also
    // carried the session's pending change. Callers cannot count on rolling back their own work
    // after printing.
    EXPECT_EQ(OutraSessao("select observacoes || '/' || nota_saida from kaldo_mat.nota_saida"
                          " where sequencial_nota_saida = 10481"),
              "pendente da sessão/501");
    // Ends whatever transaction is still open, so that the fixture's cleanup does not run inside
    // it.
    if (db->InTransaction()) db->Commit();
}

TEST_F(AvulsaVordaline, TwoConnectionsNumberingOneCompanyTheSecondWaitsForTheFirstCommit) {
    Nota(10481, 0, 1, "M", "G", 2, 1);
    Seleciona({10481});
    PGconn* outra = kaldo::test::Connect();
    auto exec = [](PGconn* c, const char* sql) { PQclear(PQexec(c, sql)); };
    exec(outra, "begin");
    // Exclusive mode holds back writers and other exclusive locks but lets plain reads pass. A
    // numbering that only read the row would therefore go ahead and see the old 500.
    exec(outra, "lock table kaldo_mat.nota_saida_sequencia in exclusive mode");
    // Plays the other station: it has taken 501 but not committed, so nobody else can see that
    // number yet.
    exec(outra, "update kaldo_mat.nota_saida_sequencia set sequencia_nota = 501 where codigo_empresa = 1");
    // Written by the second thread and read by this one, hence atomic. It stays false if no wait
    // was ever seen.
    std::atomic<bool> esperou = false;
    // This thread is about to block inside Imprime, so the commit that frees it must come from
    // another one. The loop polls for a lock request not yet granted on the sequence table, up to
    // 2000 times 10 ms, about 20 seconds. It then commits in either case, so a missing wait fails
    // the check below instead of hanging the test.
    std::thread estacao([&] {
        PGconn* vigia = kaldo::test::Connect();
        for (int i = 0; i < 2000 && !esperou; ++i) {
            PGresult* r = PQexec(vigia, "select count(*) from pg_locks l join pg_class c on c.oid = l.relation"
                                        " where c.relname = 'nota_saida_sequencia' and not l.granted");
            esperou = PQntuples(r) > 0 && std::string(PQgetvalue(r, 0, 0)) != "0";
            PQclear(r);
            if (!esperou) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        exec(outra, "commit");
        PQfinish(vigia);
    });
    EXPECT_FALSE(Imprime(kVordaline));
    // The thread still uses the connection `outra`, so it must have ended before that connection
    // is closed.
    estacao.join();
    PQfinish(outra);
    EXPECT_TRUE(esperou);
    // 502 shows that the sequence was read after the wait. A value read before it would have been
    // 500 and would have given 501 a second time.
    EXPECT_EQ(Em(3, 130), QStringLiteral("502"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("502"));
}

// ------------------------------------------------------------- Vordaline: the customer block

TEST_F(AvulsaVordaline, TheHostsPropertyReplacesTheCustomersBlockAndAKeyMatchingNothingKeepsIt) {
    struct Caso {
        std::optional<double> chave;
        QString endereco, bairro, cidade, cep, uf, inscricao, cgc, ufNota;
    };
    // Key 99081 exists in no table and must behave like no key at all. For 1081 the producer's
    // number PR-1081 stands in for the null state registration; 1082 has both and the state
    // registration wins.
    const Caso casos[] = {
        {std::nullopt, "Rua das Flores 10", "Centro", "Cuiabá", "78000000", "MT", "131041041", "10410410001041", "MT"},
        {99081, "Rua das Flores 10", "Centro", "Cuiabá", "78000000", "MT", "131041041", "10410410001041", "MT"},
        {1081, "Estrada Vicinal km 9", "Zona Rural", "Sorriso", "78890000", "MT", "PR-1081", "10810810001081", "MT"},
        // No district, city, state or CNPJ: dots, the customer's CNPJ and, for the note, the customer's state.
        {1082, "Linha 4", ".", ".", "78891000", ".", "13.108.2", "10410410001041", "MT"},
    };
    for (const Caso& c : casos) {
        // In the trace, -1 stands for the case without a property.
        SCOPED_TRACE(c.chave ? *c.chave : -1);
        InsertRows();
        Run(QStringLiteral("update kaldo_fin.cliente set uf = 'GO' where codigo_cliente = 1041"));
        Run(QStringLiteral("update kaldo_fin.cliente set uf = 'MT' where codigo_cliente = 1041"));
        Tela(c.chave);
        Nota(10481, 0, 1, "M", "G", 2, 1);
        Seleciona({10481});
        EXPECT_FALSE(Imprime(kVordaline));
        // Name and code stay the customer's in every case, even when the address below comes from
        // the property.
        EXPECT_EQ(Em(11, 24), QStringLiteral("1041- Açougue Boi Bravo Ltda"));
        EXPECT_EQ(Em(11, 101), c.cgc);
        EXPECT_EQ(Em(13, 24), c.endereco);
        EXPECT_EQ(Em(13, 81), c.bairro);
        EXPECT_EQ(Em(13, 109), c.cep);
        EXPECT_EQ(Em(15, 24), c.cidade);
        EXPECT_EQ(Em(15, 92), c.uf);
        EXPECT_EQ(Em(15, 102), c.inscricao);
        // What is printed and what is stored part ways for 1082: the form shows a dot for the
        // missing state, but the note gets the customer's MT.
        EXPECT_EQ(Uf(10481), c.ufNota);
    }
}

TEST_F(AvulsaVordaline, AForeignCustomerShowsNoDocumentsAndTheNoteKeepsEX) {
    Nota(10481, 0, 1, "M", "G", 2, 1, 1234.56, 1043);
    Seleciona({10481});
    EXPECT_FALSE(Imprime(kVordaline));
    // Customer 1043 does have a postal code and a registration stored, so the empty boxes show
    // that the form leaves them out, not that the data is missing. The street is still printed.
    for (const auto& [l, c] : {std::pair{11, 101}, {13, 109}, {15, 75}, {15, 92}, {15, 102}}) EXPECT_EQ(Em(l, c), "") << l << "," << c;
    EXPECT_EQ(Em(13, 24), QStringLiteral("Main Street 1"));
    EXPECT_EQ(Uf(10481), QStringLiteral("EX"));
}

// ------------------------------------------------------------- Vordaline: the item area

TEST_F(AvulsaVordaline, FifteenRowsCarryTheTotalOverToASecondForm) {
    Nota(10481, 0, 1, "M", "G", 15, 1);
    Seleciona({10481});
    EXPECT_FALSE(Imprime(kVordaline));
    ASSERT_EQ(Paginas(), 2);
    // The first 14 items add up to 255 * 14 * 15 / 2 = 26775. The same sum closes the first form
    // and opens the second.
    const QString ate14 = FormatFloat(QStringLiteral("##,###,##0.00"), 255.0 * 14 * 15 / 2);
    EXPECT_EQ(Em(32, 33), QStringLiteral("Picanha 14"));
    EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 1), QStringList{QStringLiteral("34,32 A TRANSPORTAR....    ") + ate14});
    // A form that is continued shows asterisks where its totals would be; the real ones stand on
    // the last form alone.
    EXPECT_EQ(Em(41, 24), QStringLiteral("******"));
    EXPECT_EQ(Em(50, 64), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(Em(64, 124), QStringLiteral("501"));
    // The continued form puts the hyphen in the postal code, while the first prints it as stored.
    EXPECT_EQ(Em(13, 109, 2), QStringLiteral("78000-000"));
    EXPECT_EQ(Em(13, 109, 1), QStringLiteral("78000000"));
    EXPECT_EQ(Em(16, 45, 2), QString());
    EXPECT_EQ(Com(QStringLiteral("DE TRANSPORTE"), 2),
              QStringList{QStringLiteral("18,32 DE TRANSPORTE .....  ") +
                          FormatFloat(QStringLiteral("###,###,##0.00"), 255.0 * 14 * 15 / 2)});
    EXPECT_EQ(Em(19, 33, 2), QStringLiteral("Picanha 15"));
    // Right-aligned in 21 from column 105: its digits end at column 125.
    EXPECT_EQ(Em(41, 118, 2), QStringLiteral("1.234,56"));
    EXPECT_EQ(Em(41, 118, 1), QString());
}

// Fourteen items of two lines each take 28 rows while the first count gave
// one form's worth: every full form still changes, and a piece that changes
// the form is the next form's first row, so no row reaches the totals.
TEST_F(AvulsaVordaline, FormsChangeWheneverFullAndAPieceThatChangesTheFormIsItsFirstRow) {
    Nota(10481, 0, 1, "M", "G", 14, 1);
    // Item keys are the note's key times 100 plus the item's place, so taking 1048100 away gives 1
    // to 14. Padding to 40 and adding an X makes 41 characters: the form's line holds 40, and the
    // X falls on a second row.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set descricao = rpad('Picanha ' || (sequencial_item_nota_servico"
                       " - 1048100), 40, '.') || 'X' where sequencial_nota_saida = 10481"));
    Seleciona({10481});
    EXPECT_FALSE(Imprime(kVordaline));
    ASSERT_EQ(Paginas(), 3);
    // Item 7's piece would be the first form's fourteenth row: it opens the second.
    EXPECT_EQ(Em(31, 33, 1), QStringLiteral("Picanha 7..............................."));
    EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 1).value(0).left(6), QStringLiteral("33,32 "));
    EXPECT_EQ(Em(19, 33, 2), QStringLiteral("X"));
    // Form 1 has rows 19 to 31: items 1 to 6 and the first half of item 7. Form 2 opens with that
    // item's X, then holds items 8 to 12 and the first half of item 13, ending on row 30, so its
    // carry line is one higher than on form 1. Form 3 gets the remaining three rows, and 13 + 12 +
    // 3 makes the 28.
    EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 2).value(0).left(6), QStringLiteral("32,32 "));
    EXPECT_EQ(Em(19, 33, 3), QStringLiteral("X"));
    for (int p = 1; p <= 3; ++p)
        for (const TRDItem& i : rd.Trabalho().Paginas[p - 1].Itens) {
            // Item descriptions start at column 33 and the carry lines at column 32, so this
            // condition picks out item rows alone.
            if (i.Coluna == 33 && i.Linha < 35) {
                EXPECT_TRUE(i.Linha >= 19 && i.Linha <= 31) << p << ":" << i.Linha;
            }
        }
}

TEST_F(AvulsaVordaline, FourteenRowsFitOneFormAndRemarksComeAfterAnEmptyLineInCompressedType) {
    struct Caso {
        int itens;
        QString observacao;
        int paginas;
        std::vector<std::pair<int, QString>> linhas;   // line 24 texts in comp17
    };
    // A remark line holds 55 characters; with 56, the last one must move to a line of its own.
    const QString longa = QString(55, u'A') + u'B';
    const Caso casos[] = {
        {14, QString(), 1, {}},
        {2, QStringLiteral("ICMS diferido"), 1, {{22, QStringLiteral("ICMS diferido")}}},
        {2, longa, 1, {{22, QString(55, u'A')}, {23, QStringLiteral("B")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        InsertRows();
        if (!c.observacao.isEmpty()) ObservacaoIcms(c.observacao);
        Nota(10481, 0, 1, "M", "G", c.itens, 1);
        Seleciona({10481});
        EXPECT_FALSE(Imprime(kVordaline));
        EXPECT_EQ(Paginas(), c.paginas);
        EXPECT_TRUE(Com(QStringLiteral("TRANSPORT"), 1).isEmpty());
        for (const auto& [linha, texto] : c.linhas) {
            EXPECT_EQ(Em(linha, 24), texto) << linha;
            // Em gives a text without its type, so the job's items are searched for the font at
            // that position. The flag stays false if nothing is printed there.
            bool comprimido = false;
            for (const TRDItem& i : rd.Trabalho().Paginas[0].Itens)
                if (i.Linha == linha && i.Coluna == 24) comprimido = i.Fonte == comp17;
            EXPECT_TRUE(comprimido) << linha;
        }
        if (!c.linhas.empty()) {
            EXPECT_EQ(Em(20, 33), QStringLiteral("Picanha 2"));
            EXPECT_TRUE(Com(QString(), 1).filter(QRegularExpression(QStringLiteral("^21,"))).isEmpty());   // the empty line before
        }
    }
}

TEST_F(AvulsaVordaline, TheNewerFormPlacesTheIpiRateAndValue) {
    Nota(10481, 0, 1, "M", "G", 2, 1);
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set ipi = 12, ipi_valor = 1234.56 where sequencial_item_nota_servico = 1048101"));
    // A null rate prints as two blanks before the percent sign, so the second row shows what the
    // form does without a value, next to the 12% of the first row.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set ipi = null, icms = null, ipi_valor = 0 where sequencial_item_nota_servico = 1048102"));
    Seleciona({10481});
    EXPECT_FALSE(Imprime(kNovo));
    struct Caso {
        int linha, coluna;
        QString texto;
    };
    // The quantity and the IPI value, right-aligned over the unit and the IPI rate, go by their
    // digits: the unit and the rate's percent sign stay on the form.
    for (const Caso& c : {Caso{19, 127, "12%"}, Caso{19, 130, "1.234,56"}, Caso{19, 123, "12%"}, Caso{20, 127, "  %"},
                          Caso{20, 123, "  %"}, Caso{19, 111, "     255,00"}, Caso{19, 94, "1,00"},
                          Caso{19, 88, "KG"}, Caso{19, 103, "25,50"}, Caso{19, 80, "000"}})
        EXPECT_EQ(Em(c.linha, c.coluna), c.texto) << c.linha << "," << c.coluna;
}

// ------------------------------------------------------------- Vandrisk

namespace {

// Builds on the Vordaline fixture because both need the same customers, properties and tax types.
// It adds service items and the answer to the setup dialog, which this form asks for before
// printing.
class AvulsaVandrisk : public AvulsaVordaline {
protected:
    void InsertRows() override {
        AvulsaVordaline::InsertRows();
        // A case that numbers a note moves the sequence on, so it goes back to 500 and the first
        // note of each case is 501 again.
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 500 where codigo_empresa = 1"));
    }
    // A service item of the note.
    void Servico(int seq, int g, const QString& descricao, double valor, double iss) {
        // Nota numbers its items from 1 within the same key scheme, so callers pass `g` from 50 up
        // to keep the keys apart: 10481 and 50 give 1048150. The quantity is 1, which makes the
        // unit price and the total the same.
        Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                           " tipo, descricao, quantidade, valor_unitario, valor_total, iss) values (%1, %2, 'S', '%3', 1, %4, %4, %5)")
                .arg(seq * 100 + g).arg(seq).arg(descricao).arg(valor).arg(iss));
    }
    void Produtos(int seq) {
        // Changes every item the note has at this moment. It must run after Nota and before
        // Servico, or the services would become products as well.
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set tipo = 'P' where sequencial_nota_saida = %1").arg(seq));
    }
    bool Vandrisk(bool aceita = true) {
        // The answer has to be waiting before Imprime opens the dialog; false plays a user who
        // refuses it.
        EsperaSetup(aceita);
        return Imprime(&Impressao_Nota_Avulsa_Vandrisk);
    }
};

} // namespace

TEST_F(AvulsaVandrisk, ARefusedSetupRunsNoQueryAndLeavesNoJob) {
    Nota(10481, 0, 1, "M", "G", 2, 1);
    Seleciona({10481});
    // Counted after the test's own statements, so any difference later is due to the print
    // procedure.
    const long long antes = DatabaseRoundTrips();
    EXPECT_TRUE(Vandrisk(false));
    EXPECT_EQ(DatabaseRoundTrips(), antes);
    EXPECT_FALSE(rd.Aberto());
    EXPECT_TRUE(rd.Trabalho().Paginas.empty() || rd.Trabalho().Vazio());
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Situacao(10481), QStringLiteral("G"));
}

TEST_F(AvulsaVandrisk, EveryFormLinePrintsOneLineUpAndTheNoteIsNumberedThenMarkedPrinted) {
    // The time box must show this 14:05:09. The date box shows 05/03/2026, a day before this
    // clock, so it comes from the note and not from today.
    SetClockSource([] { return EncodeDate(2026, 3, 6) + EncodeTime(14, 5, 9, 0); });
    Nota(10481, 0, 1, "M", "G", 2, 2);
    Produtos(10481);
    Seleciona({10481});
    EXPECT_FALSE(Vandrisk());
    EXPECT_EQ(rd.TamanhoQteLinhas(), 66);
    EXPECT_EQ(rd.TamanhoQteColunas(), 166);
    struct Caso {
        int linha, coluna;
        QString texto;
    };
    for (const Caso& c : {Caso{1, 63, "XX"}, Caso{9, 2, "Acougue Boi Bravo"}, Caso{9, 85, "05/03/2026"},
                          Caso{13, 85, "14:05:09"}, Caso{16, 2, "501-1"}, Caso{17, 2, "501-2"},
                          Caso{21, 7, "Picanha 1"}, Caso{22, 7, "Picanha 2"}, Caso{41, 82, "765,00"}})
        EXPECT_EQ(Em(c.linha, c.coluna), c.texto) << c.linha << "," << c.coluna;
    EXPECT_EQ(Numero(10481), QStringLiteral("501"));
    EXPECT_EQ(Situacao(10481), QStringLiteral("I"));
    EXPECT_EQ(Titulos(10481), QStringLiteral("501-1,501-2"));
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(AvulsaVandrisk, EightProductsFitNineBreakAndFifteenEndOnAThirdFormWithoutItems) {
    struct Caso {
        int itens, paginas;
    };
    for (const Caso& c : {Caso{8, 1}, Caso{9, 2}, Caso{15, 3}}) {
        SCOPED_TRACE(c.itens);
        InsertRows();
        Nota(10481, 0, 1, "M", "G", c.itens, 1);
        Produtos(10481);
        Seleciona({10481});
        EXPECT_FALSE(Vandrisk());
        ASSERT_EQ(Paginas(), c.paginas);
        if (c.paginas == 1) {
            EXPECT_TRUE(Com(QStringLiteral("TRANSPORT"), 1).isEmpty());
            continue;
        }
        // Eight items add up to 255 * 8 * 9 / 2 = 9180.
        const QString ate8 = FormatFloat(QStringLiteral("##,###,##0.00"), 255.0 * 8 * 9 / 2);
        EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 1), QStringList{QStringLiteral("29,28 A TRANSPORTAR....    ") + ate8});
        EXPECT_EQ(Em(62, 5), QStringLiteral("501"));
        EXPECT_EQ(Em(41, 8), QStringLiteral("******"));
        // The continued form pads the number to six digits, while the foot of the first form shows
        // it as 501.
        EXPECT_EQ(Em(1, 86, 2), QStringLiteral("000501"));
        EXPECT_EQ(Com(QStringLiteral("DE TRANSPORTE"), 2),
                  QStringList{QStringLiteral("21,1 DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), 255.0 * 8 * 9 / 2)});
        EXPECT_EQ(Em(22, 7, 2), QStringLiteral("Picanha 9"));
        if (c.paginas == 3) {
            EXPECT_EQ(Em(28, 7, 2), QStringLiteral("Picanha 15"));
            EXPECT_TRUE(Com(QStringLiteral("Picanha"), 3).isEmpty());
            EXPECT_EQ(Com(QStringLiteral("DE TRANSPORTE"), 3).size(), 1);
            // The last form shows the sum of all fifteen items, 255 * 15 * 16 / 2 = 30600, even
            // though it lists none of them.
            EXPECT_EQ(Em(41, 82, 3), FormatFloat(QStringLiteral("###,###,##0.00"), 255.0 * 15 * 16 / 2));
        }
    }
}

TEST_F(AvulsaVandrisk, ASequenceOfMillionMinusOneGivesTheMillionAndOneAndOneBelowItIsKept) {
    struct Caso {
        long long sequencia;
        QString gravado, curto;
    };
    // Only the number 1000000 is passed over: 999999 leads to 1000001, while 999998 leads to
    // 999999 as usual.
    for (const Caso& c : {Caso{999999, "1000001", "000001"}, Caso{999998, "999999", "999999"}}) {
        SCOPED_TRACE(c.sequencia);
        InsertRows();
        SequenciaEm(1, c.sequencia);
        Nota(10481, 0, 1, "M", "G", 9, 1);
        Produtos(10481);
        Seleciona({10481});
        EXPECT_FALSE(Vandrisk());
        EXPECT_EQ(Numero(10481), c.gravado);
        EXPECT_EQ(Sequencia(1), c.gravado);
        EXPECT_EQ(Em(62, 5), c.curto);
    }
}

TEST_F(AvulsaVandrisk, ServicesPrintInTheirAreaAndWithheldTaxesOfTwoTypesFollowTheLaw) {
    Nota(10481, 0, 1, "M", "G", 1, 1);
    Produtos(10481);
    Servico(10481, 50, QStringLiteral("Manutenção de câmara fria"), 1000, 5);
    Servico(10481, 51, QString(150, u'S'), 200, 0);
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, aliquota, imposto_debitado) values"
                       " (1048101, 10481, 3, 0.65, 6.5), (1048102, 10481, 3, 0.65, 1.3), (1048103, 10481, 4, 3, 36),"
                       " (1048104, 10481, 1, 12, 30)"));
    Seleciona({10481});
    EXPECT_FALSE(Vandrisk());
    struct Caso {
        int linha, coluna;
        QString texto;
    };
    for (const Caso& c : {Caso{33, 2, "Manutenção de câmara fria"}, Caso{34, 2, QString(68, u'S')},
                          Caso{35, 2, QString(68, u'S')}, Caso{36, 2, QString(15, u'S')},
                          Caso{36, 82, "50,00"}, Caso{38, 82, "1.200,00"}, Caso{41, 82, "255,00"},
                          Caso{53, 2, "RETENCAO CONFORME LEI 10833/2003"},
                          Caso{54, 2, "COFINS"}, Caso{54, 14, "3,00%"}, Caso{54, 22, "     36,00"},
                          Caso{55, 2, "PIS"}, Caso{55, 14, "0,65%"}, Caso{55, 22, "      7,80"}, Caso{56, 2, ""}})
        EXPECT_EQ(Em(c.linha, c.coluna), c.texto) << c.linha << "," << c.coluna;
}

TEST_F(AvulsaVandrisk, AProductRemarkGoesInCompressedTypeOverTheDescriptionAndCountsTwoWhenLong) {
    // Product 1041 is the one on the first item. The letters change after 55 characters, so each
    // printed line is made of a single letter only if the remark is cut exactly there.
    Run(QStringLiteral("update kaldo_ven.produto set observacao = '%1' where sequencial_produto = 1041")
            .arg(QString(55, u'R') + QString(15, u'T')));
    // Eight items and a long remark: nine lines counted, so the form changes
    // once the first form's eight rows (the remark's two among them) are used.
    Nota(10481, 0, 1, "M", "G", 8, 1);
    Produtos(10481);
    Seleciona({10481});
    EXPECT_FALSE(Vandrisk());
    struct Caso {
        int linha, coluna;
        QString texto;
    };
    for (const Caso& c : {Caso{21, 7, QString(55, u'R')}, Caso{22, 7, QString(15, u'T')}, Caso{23, 7, "Picanha 2"}})
        EXPECT_EQ(Em(c.linha, c.coluna), c.texto) << c.linha;
    bool comprimido = false;
    for (const TRDItem& i : rd.Trabalho().Paginas[0].Itens)
        if (i.Linha == 22 && i.Coluna == 7) comprimido = i.Fonte == comp17;
    EXPECT_TRUE(comprimido);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(22, 7, 2), QStringLiteral("Picanha 7"));
}

TEST_F(AvulsaVandrisk, ServicesPastLineThirtyEightChangeTheFormAndTheAgriculturalPropertyGivesItsAddress) {
    Nota(10481, 0, 1, "M", "G", 1, 1);
    Produtos(10481);
    for (int g = 0; g < 6; ++g) Servico(10481, 50 + g, QStringLiteral("Serviço %1").arg(g + 1), 10, 0);
    // Here the property is named on the note itself and found in the kaldo_agr table; no host
    // screen exists in this test.
    Campo(10481, QStringLiteral("id_propriedade_rural = 1083"));
    Seleciona({10481});
    EXPECT_FALSE(Vandrisk());
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(11, 2), QStringLiteral("Rodovia MT 10"));
    EXPECT_EQ(Em(11, 2, 2), QStringLiteral("Rodovia MT 10"));
    EXPECT_EQ(Em(13, 63), QStringLiteral("13.108.3"));
    // Services from form line 34; after the fifth (line 38) the form changes
    // and the sixth follows the carry-in on line 36 of the next.
    EXPECT_EQ(Em(33, 2), QStringLiteral("Serviço 1"));
    EXPECT_EQ(Em(37, 2), QStringLiteral("Serviço 5"));
    EXPECT_EQ(Em(35, 2, 2), QStringLiteral("Serviço 6"));
    // The total covers all six services, 6 * 10, including the five on the form before, whose own
    // box shows asterisks.
    EXPECT_EQ(Em(38, 82, 2), QStringLiteral("60,00"));
    EXPECT_EQ(Em(37, 82, 1), QStringLiteral("*****"));
}

TEST_F(AvulsaVandrisk, APrintedNoteIsReprintedWithItsNumberAndNoTaxLineWithoutTaxes) {
    Nota(10481, 321, 1, "M", "I", 9, 1);
    Produtos(10481);
    Seleciona({10481});
    EXPECT_FALSE(Vandrisk());
    EXPECT_EQ(Em(62, 5), QStringLiteral("321"));
    EXPECT_EQ(Em(53, 2, 2), QString());
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    EXPECT_EQ(Titulos(10481), QStringLiteral("000321-1"));
}

// ------------------------------------------------------------- page models and the run of 200

TEST_F(AvulsaVordaline, GoldenPageModels) {
    struct Caso {
        const char* nome;
        Procedimento proc;
        bool setup;
    };
    // The last value tells whether the procedure opens the setup dialog, which of the three only
    // Vandrisk does.
    for (const Caso& c : {Caso{"avulsa-vordaline", kVordaline, false}, Caso{"avulsa-vordaline-novo", kNovo, false},
                          Caso{"avulsa-vandrisk", &Impressao_Nota_Avulsa_Vandrisk, true}}) {
        SCOPED_TRACE(c.nome);
        InsertRows();
        // Vandrisk prints the time of day, so without a fixed clock its page would differ from the
        // stored model on each run.
        SetClockSource([] { return EncodeDate(2026, 3, 6) + EncodeTime(14, 5, 9, 0); });
        // The form prints its own words before the plant's code; the outgoing
        // forms' whole line is theirs alone.
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalineCodigoPostoFiscal"), QStringLiteral("123-4"));
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VordalinePostoFiscal"), QStringLiteral("POSTO FISCAL DE DIVISA 0032"));
        Tela(1081);
        // Sixteen items are more than the first form of any of the three can hold, so the models
        // also cover the carry lines and a continued form.
        Nota(10481, 0, 1, "M", "G", 16, 2);
        // One item gets an IPI rate and value and a description longer than 40 characters, so that
        // the models include those boxes and a wrapped row.
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set tipo = 'P', ipi = 10, ipi_valor = 25.5,"
                           " descricao = 'Picanha maturada em peças selecionadas de novilho precoce' where"
                           " sequencial_item_nota_servico = 1048103"));
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set tipo = 'P' where sequencial_nota_saida = 10481"));
        Campo(10481, QStringLiteral("observacoes_corpo = 'Mercadoria entregue na propriedade do cliente.'"));
        Seleciona({10481});
        if (c.setup) EsperaSetup();
        EXPECT_FALSE(Imprime(c.proc));
        ComparaGolden(QString::fromLatin1(c.nome));
    }
}

TEST_F(AvulsaVordaline, TwoHundredNotesNumberedInOneRun) {
    // Clears what an interrupted earlier run may have left, since the fixed keys would otherwise
    // clash on insert.
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 1080000 and 1080199"));
    Run(QStringLiteral("delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 1080000 and 1080199"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                       " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                       " total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora)"
                       " select 1080000 + k, 0, 1, 'M', 'G', 1041, 1041, timestamp '2026-03-05', timestamp '2026-03-06',"
                       " 3825, 3825, 'C', 0, 1041 from generate_series(0, 199) k"));
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,"
                       " icms, ipi, codigo_situacao_tributaria)"
                       " select (1080000 + k) * 100 + g, 1080000 + k, '1041', 'Picanha ' || g, 'KG', g, g, 25.5,"
                       " 255 * g, 12, 0, '000' from generate_series(0, 199) k, generate_series(1, 15) g"));
    // Fills the selection with all 200 notes in one statement, in place of a call to Seleciona.
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) select 0, 1080000 + k from generate_series(0, 199) k"));
    // Counter and timer start after the rows are in, so the figures cover the printing alone.
    const long long antes = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Imprime(kVordaline));
    const qint64 ms = t.elapsed();
    const long long viagens = DatabaseRoundTrips() - antes;
    // Fifteen items need two forms, so 200 notes make 400 pages. From 500 the sequence must end at
    // exactly 700, with no number lost.
    EXPECT_EQ(Paginas(), 400);
    EXPECT_EQ(Sequencia(1), QStringLiteral("700"));
    // Counting distinct numbers among the notes marked printed catches both a repeated number and
    // a note left out.
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct nota_saida) from kaldo_mat.nota_saida"
                                   " where sequencial_nota_saida between 1080000 and 1080199 and situacao = 'I'")),
              QStringLiteral("200"));
    // Time and round trips are recorded for comparison between runs and not checked, so a slow
    // machine does not fail the test.
    RecordProperty("milliseconds", static_cast<int>(ms));
    RecordProperty("round_trips", static_cast<int>(viagens));
    std::printf("200 stand-alone notes of 15 rows numbered on the Vordaline form: %lld ms, %lld round trips"
                " (%.1f a note)\n",
                static_cast<long long>(ms), viagens, viagens / 200.0);
    // These keys belong to this test alone, so it removes its own 200 notes and 3000 items.
    Run(QStringLiteral("delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 1080000 and 1080199"));
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 1080000 and 1080199"));
}
