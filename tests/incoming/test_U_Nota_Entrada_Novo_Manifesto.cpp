// The recipient manifest of the incoming list's XML import tab over company
// 1360's received documents (database/demo/empresa_1360_importacao_xml.sql):
// the dialog as each selection opens it, the codes and justifications the
// package receives, each answer's lines in the log, and the manifest history.
#include "incoming/invoices/U_QTV.h"
#include "incoming/invoices/list/U_HistoricoManifesto.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/invoices/list/U_Notas_Destinadas_Mde.h"
#include "platform/db/db.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QFile>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

using kaldo::test::Exec;
using kaldo::test::ListaNotas;
using kaldo::test::Q;

namespace {

// Builds the 44-digit access key of a demo document from its row id, so the tests never spell keys
// out. Chave(136107) gives 35261212345678000195, 55, 001000, 136107, 100, 136107 and 0 joined
// together; with cte true, 57 replaces 55. The length comes out right only for six-digit ids. The
// fixed first 20 digits matter too, because kLimpa finds rows by them.
QString Chave(int id, bool cte = false) {
    const QString n = QString::number(id);
    return QStringLiteral("35261212345678000195") + (cte ? QStringLiteral("57") : QStringLiteral("55")) +
           QStringLiteral("001000") + n + QStringLiteral("100") + n + QStringLiteral("0");
}

// Removes what the demo script and the tests leave behind, by key prefix or by the id range 136100
// to 136299. A test that adds rows must stay inside one of those, or delete its rows itself.
const char* const kLimpa = R"(
DELETE FROM kaldo_fis.mde_resposta_manifesto WHERE chave_acesso LIKE '35261212345678000195%';
DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada IN (136195, 136196);
DELETE FROM kaldo_fis.mde_xmlnfe WHERE id_mde_xmlnfe BETWEEN 136100 AND 136299;
DELETE FROM kaldo_nfe.historico_manifesto WHERE chave_acesso LIKE '35261212345678000195%';
DELETE FROM kaldo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno BETWEEN 136100 AND 136299;
DELETE FROM kaldo_fis.mde_resposta_manifesto WHERE chave_acesso LIKE '35261212345678000195%';
DELETE FROM kaldo_ven.item_multicte WHERE id_item_multicte BETWEEN 136100 AND 136299;
DELETE FROM kaldo_ven.multicte_complementar WHERE id_multicte_complementar BETWEEN 136100 AND 136299;
DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 1360;
)";

// Adds the XML import rows, the connection parameters and a private settings file to the list
// fixture. The helpers drive the form that the base class supplies and read the results back from
// the log and the database.
class Manifesto : public ListaNotas {
protected:
    QTemporaryDir dir;
    // The cleanup runs before the script as well as in TearDown, so rows left by an interrupted
    // run cannot collide with the fresh ones. The UPDATE comes last because it fills in the
    // parameters row of company 1360 that has to exist by then.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Exec(kLimpa);
        QFile f(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/empresa_1360_importacao_xml.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Exec(f.readAll().toStdString());
        Run(Q("UPDATE kaldo_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = '8080', xml_grupo = 'g', xml_usuario = 'u' "
              "WHERE codigo_empresa = 1360"));
    }
    // The settings file is redirected into the temporary directory before the password is written;
    // in the other order the write would land in whatever settings file was in use.
    void SetUp() override {
        ListaNotas::SetUp();
        SetSettingsFileName(dir.filePath(Q("kaldo.ini")));
        WriteSetting(QLatin1String(kChaveSenhaXml), Q("Empresa1360"), Q("segredo"));
    }
    void TearDown() override {
        SetSettingsFileName({});
        Exec(kLimpa);
        ListaNotas::TearDown();
    }
    // The page has to be active before the search is clicked: the same button also loads the notes
    // tab, as the history test does later.
    void AbreXml() {
        Mostra();
        form->pgPrincipal->SetActivePage(form->tsImportacaoXML);
        form->btnLocalizaClick(form);
    }
    // Ticks rows by writing the check field through the dataset, as no grid click is simulated. A
    // missing id ends this helper only, not the calling test, and the id is printed to tell which
    // one it was.
    void Marca(std::initializer_list<int> ids) {
        for (int id : ids) {
            ASSERT_TRUE(form->Q_ImportaXML->Locate(Q("id_mdeconsultaretorno"), id)) << id;
            form->Q_ImportaXML->Edit();
            form->Q_ImportaXML->FieldByName(Q("check"))->SetAsInteger(1);
            form->Q_ImportaXML->Post();
        }
    }
    // The log after the connection's own line.
    QStringList Log() {
        // The first line is dropped only if it is the connection message, so the same helper
        // serves refusals that may log nothing about a connection.
        QStringList l = form->redtResultado->Lines()->ToStringList();
        if (!l.isEmpty() && l.first().startsWith(Q("Conectado no e-Doc ("))) l.removeFirst();
        return l;
    }
    // The latest event sent for the key: code|justification.
    QString Ultimo(const QString& chave) {
        // The highest id counts as the latest event. concat treats NULL as empty text, so an event
        // without justification reads as "2|" instead of turning the whole value into NULL.
        return Valor(Q("SELECT concat(evento, '|', justificativa) FROM kaldo_nfe.historico_manifesto WHERE chave_acesso = '%1' "
                       "ORDER BY id_historico_manifesto DESC LIMIT 1")
                         .arg(chave));
    }
};

} // namespace

// The code sent is not the list position: items 0, 1, 2 and 3 send 2, 1, 3 and 4. Each pass
// searches again, ticks the same row and sends one event.
TEST_F(Manifesto, NfeItemsSendTheirCodesWithTheJustificationOnlyForUnknownAndNotDone) {
    AbreXml();
    struct Caso {
        int item;
        const char* codigo;
        bool justificativa;
    } casos[] = {{0, "2", false}, {1, "1", false}, {2, "3", true}, {3, "4", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        form->btnLocalizaClick(form);
        Marca({136107});
        // The handler is registered before the click because the dialog is modal: b_mdeClick
        // returns only after it has closed. ui.Done() afterwards confirms that the expected dialog
        // really came up.
        ui.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& m) {
            EXPECT_EQ(m.Caption(), Q("Manifestação do Destinatário"));
            EXPECT_EQ(m.Memo1->Lines()->ToStringList(), QStringList{Chave(136107)});
            EXPECT_EQ(m.ComboBox1->Items()->Count(), 4);
            EXPECT_TRUE(m.ComboBox1->Enabled());
            // Checked on each pass, so it also shows that the item chosen in the previous pass is
            // not carried over to the next dialog.
            EXPECT_EQ(m.ComboBox1->ItemIndex(), 0);
            m.ComboBox1->SetItemIndex(c.item);
            // The justification is typed for all four items. Items 0 and 1 therefore prove that it
            // is dropped on sending: item 0 must store "2|", while item 2 stores "3|Mercadoria não
            // recebida".
            m.Memo2->SetText(Q("Mercadoria não recebida"));
            m.SetModalResult(mrOk);
        });
        form->b_mdeClick(form);
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_EQ(Ultimo(Chave(136107)), Q(c.codigo) + u'|' + (c.justificativa ? Q("Mercadoria não recebida") : QString()));
        // The stand-in answers a registered event: no test matches, no line after the sending ones.
        EXPECT_EQ(Log(), (QStringList{Q("Chave: ") + Chave(136107), Q("Enviando MDe a Sefaz...")}));
        EXPECT_FALSE(form->ProgressBar1->Visible());
    }
}

TEST_F(Manifesto, ACteOpensOnDisagreementLockedAndSendsCodeOneWithItsJustification) {
    AbreXml();
    Marca({136103, 136104});
    ui.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& m) {
        // One key per line, with 136104 expected first although 136103 was ticked first.
        EXPECT_EQ(m.Memo1->Lines()->ToStringList(), (QStringList{Chave(136104, true), Chave(136103, true)}));
        // Index 4 lies beyond the four items offered for NF-e, and the disabled box keeps the user
        // from leaving it. It is sent as code 1, the same code that item 1 sends for an NF-e.
        EXPECT_EQ(m.ComboBox1->ItemIndex(), 4);
        EXPECT_EQ(m.ComboBox1->Text(), Q("Desacordo"));
        EXPECT_FALSE(m.ComboBox1->Enabled());
        m.Memo2->SetText(Q("Valor cobrado diverge do contratado"));
        m.SetModalResult(mrOk);
    });
    form->b_mdeClick(form);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    for (int id : {136103, 136104}) EXPECT_EQ(Ultimo(Chave(id, true)), Q("1|Valor cobrado diverge do contratado")) << id;
    // kLimpa emptied the history for this prefix before the script ran, so the two rows can come
    // only from the script and from this send.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_nfe.historico_manifesto WHERE chave_acesso = '%1'").arg(Chave(136103, true))), Q("2"));
}

TEST_F(Manifesto, RefusalsBeforeAnythingIsSent) {
    AbreXml();
    // Taken over the whole table before the first attempt and compared at the end, so one count
    // covers all the refusals.
    const QString antes = Valor(Q("SELECT count(*) FROM kaldo_nfe.historico_manifesto"));
    form->b_mdeClick(form);
    EXPECT_EQ(Log(), QStringList{Q("Nenhuma nota foi selecionada para Manifestar!")});
    // Both kinds at once.
    Marca({136107, 136103});
    // Without this the refusal of the empty selection would still stand in the log and the exact
    // comparison would fail.
    form->redtResultado->Clear();
    form->b_mdeClick(form);
    EXPECT_EQ(Log(), QStringList{Q("Não é permitido selecionar NF-e e CTe simultaneamente!")});
    // 51 keys: refused after the dialog was prepared, never shown.
    for (int id = 136240; id < 136290; ++id)
        Run(Q("INSERT INTO kaldo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, "
              "situacao_nfe, xml_download) VALUES (%1, '%2', 1360, LOCALTIMESTAMP(0), 'NFE', '1', 'N')")
                .arg(id)
                .arg(Chave(id)));
    form->btnLocalizaClick(form);
    form->b_SelecionarTodosClick(form);
    // Selecting all also ticks the CT-e rows. They are unticked first, since a mixed selection
    // would be refused for that reason and the key limit would never be reached.
    for (int id : {136103, 136104, 136105, 136106}) {
        ASSERT_TRUE(form->Q_ImportaXML->Locate(Q("id_mdeconsultaretorno"), id));
        form->Q_ImportaXML->Edit();
        form->Q_ImportaXML->FieldByName(Q("check"))->SetAsInteger(0);
        form->Q_ImportaXML->Post();
    }
    // 50 new + 6 NF-e of the demo = 56; five unticked give 51.
    for (int id : {136101, 136102, 136108, 136109, 136110}) {
        ASSERT_TRUE(form->Q_ImportaXML->Locate(Q("id_mdeconsultaretorno"), id));
        form->Q_ImportaXML->Edit();
        form->Q_ImportaXML->FieldByName(Q("check"))->SetAsInteger(0);
        form->Q_ImportaXML->Post();
    }
    form->b_mdeClick(form);
    EXPECT_EQ(Log(), QStringList{Q("Selecione no mímino 1 chave e no máximo 50 chaves.")});
    // The global pointer must be null again, so the dialog prepared for the refused selection was
    // not left behind.
    EXPECT_EQ(F_Notas_Destinadas_Mde, nullptr);
    // A missing server parameter stops at the connection.
    Run(Q("UPDATE kaldo_nfe.parametros SET xml_host = NULL WHERE codigo_empresa = 1360"));
    // The 51 keys are still ticked, yet the host error is what comes out: the connection is tried
    // before the number of keys is checked.
    EXPECT_THROW(form->b_mdeClick(form), Exception);
    EXPECT_EQ(Log().last(), Q("Atenção! Host não configurado!"));
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_nfe.historico_manifesto")), antes);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
}

TEST_F(Manifesto, EachAnswerGivesItsLinesAndABlankKeyLineIsSkipped) {
    // Pairs an answer with the lines it adds after the two sending lines. AUTORIZADA counts as
    // success only with a bar or comma right after it; 573 adds the duplicate message, and
    // REJEITADA or EXCEPTION puts the whole answer in the log.
    struct Caso {
        const char* resposta;
        QStringList linhas;
    } casos[] = {
        {"AUTORIZADA|Evento registrado", {Q("Operação executada com sucesso!")}},
        {"Evento AUTORIZADA, vinculado", {Q("Operação executada com sucesso!")}},
        {"AUTORIZADA, 573 Duplicidade de evento", {Q("Operação executada com sucesso!"), Q("Essa operação já foi executada!")}},
        {"REJEITADA|Chave inexistente", {Q("REJEITADA|Chave inexistente")}},
        {"ORA-20001 EXCEPTION no servidor", {Q("ORA-20001 EXCEPTION no servidor")}},
        {"AUTORIZADA sem delimitador", {}},
    };
    AbreXml();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        // All passes use the same key, so the upsert replaces the previous answer instead of
        // failing on the duplicate.
        Run(Q("INSERT INTO kaldo_fis.mde_resposta_manifesto (chave_acesso, resposta) VALUES ('%1', '%2') "
              "ON CONFLICT (chave_acesso) DO UPDATE SET resposta = EXCLUDED.resposta")
                .arg(Chave(136107))
                .arg(Q(c.resposta)));
        form->btnLocalizaClick(form);
        Marca({136107});
        ui.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& m) {
            // Adds a line of three spaces below the real key. It must yield neither an event nor a
            // log entry: the history grows by exactly one and a single "Chave:" line appears.
            m.Memo1->Lines()->Add(Q("   "));
            m.SetModalResult(mrOk);
        });
        const QString antes = Valor(Q("SELECT count(*) FROM kaldo_nfe.historico_manifesto"));
        form->b_mdeClick(form);
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_nfe.historico_manifesto")).toInt(), antes.toInt() + 1);
        EXPECT_EQ(Log(), QStringList({Q("Chave: ") + Chave(136107), Q("Enviando MDe a Sefaz...")}) + c.linhas);
    }
}

TEST_F(Manifesto, TheHistoryOfTheXmlRowWithoutSyncAndOfTheNoteWithSync) {
    AbreXml();
    ASSERT_TRUE(form->Q_ImportaXML->Locate(Q("id_mdeconsultaretorno"), 136101));
    ui.ExpectModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& h) {
        EXPECT_EQ(h.Caption(), Q("Histórico de Manifestação do Destinatário"));
        EXPECT_EQ(h.chave, Chave(136101));
        EXPECT_FALSE(h.B_Grava->Visible());
        ASSERT_EQ(h.Q_Historico->RecordCount(), 2);
        h.Q_Historico->First();
        EXPECT_EQ(h.Q_Historico->FieldByName(Q("DESCR_EVENTO"))->AsString(), Q("Confirmação da Operação"));
        EXPECT_EQ(h.Q_Historico->FieldByName(Q("webservice_retorno"))->AsString(), Q("AUTORIZADA|Evento registrado e vinculado a NF-e"));
        h.Close();
    });
    // RecNo counts from 1 and the grid's record index from 0, so the first record is asked for as
    // index 0. The check ensures that this row's cell really carries the button before its click
    // event is fired.
    ASSERT_EQ(form->view_ImportacaoXmlMdeDescricaoGetProperties(form->Q_ImportaXML->RecNo() - 1), form->cxEditRepository1ButtonItem1.get());
    form->cxEditRepository1ButtonItem1->OnButtonClick(form, 0);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_EQ(F_HistoricoManifesto, nullptr);
    // The notes tab: the note's key, "&Sincronizar" rereads what was added meanwhile.
    form->pgPrincipal->SetActivePage(form->tsNotasEntrada);
    form->CkbFechadas->SetChecked(true);
    form->btnLocalizaClick(form);
    ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136016));
    ui.ExpectModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& h) {
        EXPECT_TRUE(h.B_Grava->Visible());
        EXPECT_EQ(h.B_Grava->Caption(), Q("&Sincronizar"));
        // Counted while the dialog is already open and before the insert, so the extra row can
        // appear only through the reread that B_GravaClick performs.
        const int antes = h.Q_Historico->RecordCount();
        Run(Q("INSERT INTO kaldo_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento) VALUES "
              "(136299, '35240112345678000195550010000001281000000018', '2', LOCALTIMESTAMP(0) + interval '1 day')"));
        h.B_GravaClick(&h);
        EXPECT_EQ(h.Q_Historico->RecordCount(), antes + 1);
        // This note's key starts with 352401, outside the prefix kLimpa deletes by, so the row has
        // to be removed here. The count above is checked with EXPECT, which lets the handler go on
        // to this line even when it fails.
        Run(Q("DELETE FROM kaldo_nfe.historico_manifesto WHERE id_historico_manifesto = 136299"));
        h.Close();
    });
    form->cxEditRepository1ButtonItem1PropertiesButtonClick(form);
    // A note without key: empty.
    ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136013));
    // The dialog still opens for a note without key and shows an empty history, rather than being
    // refused.
    ui.ExpectModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& h) {
        EXPECT_TRUE(h.Q_Historico->IsEmpty());
        h.Close();
    });
    form->cxEditRepository1ButtonItem1PropertiesButtonClick(form);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
}

TEST_F(Manifesto, ScreenshotsOfTheEventDialogAndTheHistory) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    // Must be called from inside a modal handler, while the dialog still exists; a failed save
    // counts as a test failure.
    auto foto = [&](TForm& f, const char* arquivo) {
        EXPECT_TRUE(f.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + u'/' + QString::fromLatin1(arquivo)));
    };
    AbreXml();
    Marca({136107, 136109});
    ui.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& m) {
        m.ComboBox1->SetItemIndex(2);
        m.Memo2->SetText(Q("Mercadoria não encomendada"));
        foto(m, "notas_entrada_mde.png");
        // Cancelling closes the dialog without confirming the event, as only the picture is
        // wanted.
        m.SetModalResult(mrCancel);
    });
    form->b_mdeClick(form);
    ASSERT_TRUE(form->Q_ImportaXML->Locate(Q("id_mdeconsultaretorno"), 136109));
    ui.ExpectModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& h) {
        foto(h, "notas_entrada_historico_mde.png");
        h.Close();
    });
    form->cxEditRepository1ButtonItem1PropertiesButtonClick(form);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
}
