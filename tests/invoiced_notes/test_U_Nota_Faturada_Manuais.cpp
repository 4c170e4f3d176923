// Manual notes of the invoiced-notes screen: adding, changing and deleting
// notes through the note editor and the note dataset's events around them.
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"
#include "tests/support/ComandosRegistrados.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Fixture for the manual-note tests. It adds the manual invoicing setting to the base rows. Its
// helpers plant a note's dependent rows and read results straight from the tables, so a test
// judges what was stored and not what the dataset still shows.
class NotasManuais : public NotaFaturada {
protected:
    // The base rows go in first, because the setting, the delete and the update below act on what
    // the base leaves behind. Clearing the load-list links means a count in Restos starts without
    // leftovers in this key range.
    void InsertRows() override {
        NotaFaturada::InsertRows();
        Config(QStringLiteral("faturamento_manual"), QStringLiteral("1"));
        Run(QStringLiteral("delete from kaldo_ven.item_romaneio where sequencial_romaneio between 32000 and 32999"));
        Run(QStringLiteral("update kaldo_ven.parametros set serie = '1' where codigo_empresa between 32000 and 32999"));
    }
    QString Nota(int chave, const char* coluna) {
        return Um(QStringLiteral("select %1 from kaldo_mat.nota_saida where sequencial_nota_saida = %2")
                      .arg(QLatin1String(coluna)).arg(chave));
    }
    // A title of the note and its load-list link, as generation leaves them.
    void LinkETitulo(const QString& nota, int titulo) {
        Run(QStringLiteral("insert into kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida) values (32001, %1)").arg(nota));
        // The title is tied to the note only through the relation row inserted next. Removing a
        // note's titles therefore means going through that relation before it is lost.
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor) values (%1, 'T', 1)").arg(titulo));
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                           " values (%1, %2)").arg(titulo).arg(nota));
    }
    // Gives "links/titles" in one string: "1/1" when both survive, "0/0" when both are gone. The
    // title is counted by its own key and not through the relation, so a title that merely lost
    // its relation row still counts as 1.
    QString Restos(const QString& nota, int titulo) {
        return Um(QStringLiteral("select concat((select count(*) from kaldo_ven.item_romaneio where sequencial_nota_saida = %1),"
                                 " '/', (select count(*) from kaldo_fin.titulo_receber where sequencial_titulo_receber = %2))")
                      .arg(nota).arg(titulo));
    }
    // A statement holding each of `partes` ran during `chamada` with the
    // screen's program tag. Other screens' statements run in the same call
    // and may hold the same words, so one tagged statement a part is asked.
    // A process records a statement once only.
    void Marcados(std::initializer_list<const char*> partes, const std::function<void()>& chamada) {
        // The call runs inside this line, so expectations made within it are checked before any of
        // the parts is looked up.
        const QStringList rodados = ComandosRegistrados(QStringLiteral("kaldo_"), chamada);
        for (const char* parte : partes) {
            SCOPED_TRACE(parte);
            // Both filters apply to the same statement. A part found in one statement and the tag
            // found in another do not add up to a match.
            const QStringList estes = rodados.filter(QString::fromUtf8(parte), Qt::CaseInsensitive)
                                          .filter(QStringLiteral("/*PRG#4492*/"));
            EXPECT_FALSE(estes.isEmpty()) << rodados.join(u'\n').toStdString();
        }
    }
};

} // namespace

TEST_F(NotasManuais, TheButtonsShowWithManualInvoicing) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    for (TSpeedButton* b : {n->b_Adiciona, n->b_modifica, n->b_excluir}) EXPECT_TRUE(b->Visible());
    // A row typed in the grid without "&Adiciona" is refused.
    EXPECT_TRUE(ui.robot.Run(n->DBGrid1, [&] { n->Q_Nota_Fiscal->Insert(); }).Aborted());
    // The refusal has to leave the dataset browsing; a half-open new row would still be pending in
    // the grid.
    EXPECT_EQ(n->Q_Nota_Fiscal->State(), dsBrowse);
}

TEST_F(NotasManuais, AFrigNoteProposesTheNextNumberOfItsSeries) {
    // A null number means the expected value is worked out from the stored notes. Series 77
    // expects 1, as for a series that has no notes yet, while series 1 expects its highest number
    // plus one.
    struct Caso {
        const char* serie;
        const char* numero;
    } casos[] = {{"'77'", "1"}, {"'1'", nullptr}};
    // Both cases share one recording. As a statement is recorded once per process, a recording for
    // each case would leave the second one without the statements the first had already run.
    Marcados({"max(n.nota_saida)", "t.composicao = 'r'", "p.sequencial_romaneio = r.sequencial_romaneio"}, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.serie);
            ParametroVen(kFrig, QStringLiteral("serie"), QString::fromLatin1(c.serie));
            // The expected number is read before the screen opens, so the new row cannot influence
            // it.
            const QString esperado = c.numero ? QString::fromLatin1(c.numero)
                                              : Um(QStringLiteral("select max(nota_saida) + 1 from kaldo_mat.nota_saida where serie = '1'"));
            TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
            // The handler is registered before the click on b_Adiciona below and runs while the
            // editor is open. The editor works on the screen's own Q_Nota_Fiscal, which is why the
            // proposed values are read from there.
            ui.ExpectModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& e) {
                TDataSet* d = n->Q_Nota_Fiscal;
                EXPECT_EQ(d->State(), dsInsert);
                EXPECT_EQ(d->FieldByName(QStringLiteral("nota_saida"))->AsString(), esperado);
                EXPECT_EQ(d->FieldByName(QStringLiteral("situacao"))->AsString(), QStringLiteral("G"));
                EXPECT_EQ(d->FieldByName(QStringLiteral("especie_volumes"))->AsString(), QStringLiteral("CARNE BOVINA"));
                EXPECT_EQ(d->FieldByName(QStringLiteral("sequencial_pedido"))->AsInteger(), 0);
                // Order 0 is not on the load list: the post is refused.
                ui.ExpectMessage(mtInformation, QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"));
                EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
                // The refused post keeps the new row in insert state. It has to be cancelled
                // before B_Sair, so that leaving the editor has no pending note to deal with.
                EXPECT_EQ(d->State(), dsInsert);
                d->Cancel();
                EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(n->b_Adiciona).Ok());
            EXPECT_EQ(n->novo_registro, 0);
            // The screen is closed so that the next case opens it again under its own series.
            n->Close();
        }
    });
}

// What counts is the state of the note that holds the seal, not the duplicate alone: S-1 on note
// 32012 is refused, S-2 on note 32016 is accepted.
TEST_F(NotasManuais, APrintedSealIsRefused) {
    ParametroVen(kFrig, QStringLiteral("utiliza_selo_fiscal"), QStringLiteral("1"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set selo_fiscal = 'S-1' where sequencial_nota_saida = 32012"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set selo_fiscal = 'S-2' where sequencial_nota_saida = 32016"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    TDataSet* d = n->Q_Nota_Fiscal;
    // Edit is called once for both posts. The refused post must leave the row in edit state, or
    // the second seal could not be assigned.
    d->Edit();
    d->FieldByName(QStringLiteral("selo_fiscal"))->SetAsString(QStringLiteral("S-1"));
    ui.ExpectMessage(mtInformation,
                     QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "));
    EXPECT_TRUE(ui.robot.Run(n->DBGrid1, [&] { d->Post(); }).Aborted());
    // The seal of a generated note is taken.
    d->FieldByName(QStringLiteral("selo_fiscal"))->SetAsString(QStringLiteral("S-2"));
    Marcados({"n.selo_fiscal ="}, [&] { EXPECT_TRUE(ui.robot.Run(n->DBGrid1, [&] { d->Post(); }).Ok()); });
    EXPECT_EQ(Nota(kNotaGerada, "selo_fiscal"), QStringLiteral("S-2"));
}

TEST_F(NotasManuais, AnExistingNoteWithoutNumberIsRefused) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    LinkETitulo(QStringLiteral("32011"), 32011);
    ui.ExpectModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& e) {
        // The number is cleared on the dataset shared with the editor. The Cancel further down
        // drops that change, so the stored 900 is still there at the end.
        n->Q_Nota_Fiscal->FieldByName(QStringLiteral("nota_saida"))->Clear();
        ui.ExpectMessage(mtWarning, QStringLiteral("Informe o número da nota."));
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
        n->Q_Nota_Fiscal->Cancel();
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(n->b_modifica).Ok());
    EXPECT_EQ(Nota(kNotaGerada, "nota_saida"), QStringLiteral("900"));
    // An existing note keeps its link and title after the refusal, unlike a new note without a
    // number, which is discarded together with them.
    EXPECT_EQ(Restos(QStringLiteral("32011"), 32011), QStringLiteral("1/1"));
}

TEST_F(NotasManuais, ANewNoteLeftWithoutNumberIsDiscardedWithItsLinkAndTitles) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    QString chave;
    ui.ExpectModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& e) {
        TDataSet* d = n->Q_Nota_Fiscal;
        // The new row already has its key while the editor is open, so the test can hang a link
        // and a title on it before saving.
        chave = d->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsString();
        // Client, order and category are filled in so that the number is the only thing missing.
        // Order 0, the default, would be refused with a message before the missing number came
        // into play.
        d->FieldByName(QStringLiteral("codigo_cliente"))->SetAsInteger(32001);
        d->FieldByName(QStringLiteral("sequencial_pedido"))->SetAsInteger(32011);
        d->FieldByName(QStringLiteral("sequencial_categoria_pedido"))->SetAsInteger(32001);
        d->FieldByName(QStringLiteral("nota_saida"))->Clear();
        LinkETitulo(chave, 32099);
        // Saving succeeds without any message, and no click on B_Sair follows as it does in the
        // refusal tests.
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(n->b_Adiciona).Ok());
    EXPECT_EQ(Nota(chave.toInt(), "nota_saida"), QStringLiteral("<none>"));
    EXPECT_EQ(Restos(chave, 32099), QStringLiteral("0/0"));
}

TEST_F(NotasManuais, AFrigDeleteTakesTheLinkAndTitlesInItsTransaction) {
    LinkETitulo(QStringLiteral("32011"), 32011);
    // A note that cannot be deleted leaves its link and titles.
    Run(QStringLiteral("create function pg_temp.recusa() returns trigger language plpgsql as $$"
                       " begin raise exception 'recusada'; end $$"));
    // The trigger raises before the note row goes, so the delete fails and PostgreSQL aborts the
    // transaction. Link and title removals made in that transaction are undone with it, hence the
    // "1/1" below; removals committed on their own would give "0/0".
    Run(QStringLiteral("create trigger recusa before delete on kaldo_mat.nota_saida for each row"
                       " execute function pg_temp.recusa()"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
    ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) { return t.contains(QStringLiteral("recusada")); });
    // The outcome of this click is not asserted. The message and the surviving rows are what is
    // checked.
    ui.robot.Click(n->b_excluir);
    EXPECT_EQ(Restos(QStringLiteral("32011"), 32011), QStringLiteral("1/1"));
    // Without dropping the trigger, the second delete would fail in the same way.
    Run(QStringLiteral("drop trigger recusa on kaldo_mat.nota_saida"));
    n->Close();
    // On a load list with distribution the note's lots are released as well.
    Run(QStringLiteral("update kaldo_ven.romaneio set distribuir = 'C' where sequencial_romaneio = %1").arg(kRomaneioFrig));
    n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
    // The three parts stand for the load-list link, the titles reached through their relation, and
    // the order lots. Each must appear in a statement carrying the screen's tag.
    Marcados({"kaldo_ven.item_romaneio where", "t.sequencial_titulo_receber in (select r.sequencial_titulo_receber", "kaldo_ven.item_pedido_lote set"},
             [&] { EXPECT_TRUE(ui.robot.Click(n->b_excluir).Ok()); });
    EXPECT_EQ(Nota(kNotaGerada, "nota_saida"), QStringLiteral("<none>"));
    EXPECT_EQ(Restos(QStringLiteral("32011"), 32011), QStringLiteral("0/0"));
}
