// The incoming list's "Exportar XML" dialog over company 1360's notes with a
// stored XML: the listing, the folder tree by CNPJ and month, files never
// overwritten, and destinations that would leave the base folder refused.
#include "incoming/invoices/list/U_Nota_Entrada_ExportarXml.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

using kaldo::test::Exec;
using kaldo::test::ListaNotas;
using kaldo::test::Q;

namespace {

// Builds a distinct 44-character key from a note's number: 25 fixed digits, the number padded to
// 9, a 1, the number padded to 8, and a 0. For 136301 the end is 000136301, 1, 00136301, 0. The
// last digit is fixed and not calculated. Tests cut the key to 43 characters to get an invalid
// one.
QString Chave(int n) {
    return QStringLiteral("3526111360000000019155001") + QString::number(n).rightJustified(9, u'0') + u'1' +
           QString::number(n).rightJustified(8, u'0') + u'0';
}

// Run both before the inserts and after each test, so rows left by an interrupted run do not
// collide with the new ones. It also restores the company's cgc, which one test changes to "..",
// and removes the base path.
const char* const kLimpa = R"(
DELETE FROM kaldo_fis.mde_xmlnfe WHERE id_mde_xmlnfe BETWEEN 136300 AND 136399;
DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 136300 AND 136399;
DELETE FROM kaldo_fis.parametro_livros WHERE codigo_empresa = 1360;
UPDATE kaldo_fis.empresa SET cgc = '13600000000191' WHERE codigo_empresa = 1360;
)";

// Fixture with four notes of company 1360, three of them with a stored XML. New rows should stay
// within 136300 to 136399, the range that kLimpa deletes.
class ExportaXml : public ListaNotas {
protected:
    void InsertRows() override {
        ListaNotas::InsertRows();
        Exec(kLimpa);
        // Two notes of November, one of December, and one whose XML was never stored.
        for (const auto& [seq, dia, xml] : {std::tuple{136301, "2026-11-03", true}, std::tuple{136302, "2026-11-28", true},
                                            std::tuple{136303, "2026-12-02", true}, std::tuple{136304, "2026-12-03", false}}) {
            // The number fills both the sequence and the note number, since arg replaces each
            // occurrence of %1. The key is built from it too, so the three always agree.
            Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
                  "data_entrada, chave_acesso_nfe, situacao, origem, codigo_fornecedor) VALUES (%1, 1360, %1, '1', 'NFE', "
                  "DATE '%2', '%3', 'A', 'M', 136001)")
                    .arg(seq)
                    .arg(Q(dia))
                    .arg(Chave(seq)));
            // Note 136304 gets no XML row and so must not be listed. The stored text holds
            // accented letters, which makes the byte comparisons of the exported files check the
            // encoding as well.
            if (xml)
                Run(Q("INSERT INTO kaldo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, codigo_empresa, arquivo_xml) VALUES "
                      "(%1, '%2', 1360, '<nfeProc versao=\"4.00\">Nota %1 ção</nfeProc>')")
                        .arg(seq)
                        .arg(Chave(seq)));
        }
    }
    void TearDown() override {
        Exec(kLimpa);
        ListaNotas::TearDown();
    }
    // Stores the folder under which the export builds its tree. The cleanup removes this row, so
    // until a test calls this the company has no base path.
    void Base(const QString& caminho) {
        Run(Q("INSERT INTO kaldo_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (1360, '%1')").arg(caminho));
    }
    // Opens the dialog from the list and runs the script on it.
    void Dialogo(std::function<void(TF_Nota_Entrada_ExportarXml&)> script) {
        Mostra();
        // The expectation is queued before the click that opens the dialog. The dates are set to
        // November and December 2026 to cover the inserted notes, because the dialog opens on the
        // current day.
        ui.ExpectModal<TF_Nota_Entrada_ExportarXml>([script](TF_Nota_Entrada_ExportarXml& d) {
            d.DataInicialEd->SetDate(EncodeDate(2026, 11, 1));
            d.DataFinalEd->SetDate(EncodeDate(2026, 12, 31));
            script(d);
            d.Close();
        });
        form->cxButton2Click(form);
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        // The dialog's global pointer must be null again once it is closed.
        EXPECT_EQ(F_Nota_Entrada_ExportarXml, nullptr);
    }
    // Gives the listed notes in the order of the rows, and leaves the cursor past the last one.
    static QList<int> Notas(TF_Nota_Entrada_ExportarXml& d) {
        QList<int> r;
        for (d.Q_Nota_Entrada->First(); !d.Q_Nota_Entrada->Eof(); d.Q_Nota_Entrada->Next())
            r << d.Q_Nota_Entrada->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger();
        return r;
    }
    // Checks the given rows as a user would and leaves the others as they are. If a row is
    // missing, the ASSERT returns from this helper only, and the script goes on with the rows
    // checked so far.
    static void Marca(TF_Nota_Entrada_ExportarXml& d, std::initializer_list<int> seqs) {
        for (int s : seqs) {
            ASSERT_TRUE(d.Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), s));
            d.Q_Nota_Entrada->Edit();
            d.Q_Nota_Entrada->FieldByName(Q("CHECK"))->SetAsInteger(1);
            d.Q_Nota_Entrada->Post();
        }
    }
    // A missing file reads as "<ausente>", so it cannot be mistaken for an empty one.
    static QByteArray Le(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
};

} // namespace

// Tests the path function alone, with no form or database.
TEST(DestinoXml, TheTreeIsBaseCnpjAndMonthAndDataThatWouldLeaveItIsRefused) {
    const QString chave = Chave(136301);
    // A slash in a formatted cgc is kept and gives one more folder level, while a ".." is refused,
    // alone or between slashes. The last two keys fail for different reasons: one has 43
    // characters, the other has the full 44 (40 + 4) but ends in "../.", so the length by itself
    // is not enough.
    struct Caso {
        const char* cgc;
        QString chave;
        const char* arquivo;   // under /base; null: refused
        const char* erro;
    } casos[] = {
        {"13600000000191", chave, "/base/13600000000191/2026-11/NF", nullptr},
        {"13.600.000/0001-91", chave, "/base/13.600.000/0001-91/2026-11/NF", nullptr},
        {"..", chave, nullptr, ".."},
        {"13/../..", chave, nullptr, ".."},
        {"13600000000191", chave.left(43), nullptr, nullptr},
        {"13600000000191", chave.left(40) + Q("../."), nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cgc);
        const TDestinoXml d = DestinoXmlNota(Q("/base"), Q(c.cgc), QDate(2026, 11, 3), c.chave);
        if (c.arquivo) {
            EXPECT_EQ(d.arquivo, Q(c.arquivo) + chave + Q(".xml"));
            EXPECT_TRUE(d.erro.isEmpty());
        } else {
            EXPECT_TRUE(d.arquivo.isEmpty());
            // A refusal returns no path and puts the offending piece in erro: the ".." of the cgc,
            // or the whole key when the key is at fault.
            EXPECT_EQ(d.erro, c.erro ? Q(c.erro) : c.chave);
        }
    }
}

// Opens the dialog without the Dialogo helper, which would change the dates before the starting
// values could be read.
TEST_F(ExportaXml, TheListsButtonOpensTodayWithTheListsCompanyAndColoursAndListsOnlyNotesWithXml) {
    Mostra();
    ui.ExpectModal<TF_Nota_Entrada_ExportarXml>([&](TF_Nota_Entrada_ExportarXml& d) {
        EXPECT_EQ(d.Caption(), Q("Exportar XML"));
        EXPECT_EQ(d.DataInicialEd->Date(), DateOf(DataHoraServidor()));
        EXPECT_EQ(d.Q_Empresa->FieldByName(Q("CODIGO_EMPRESA"))->AsInteger(), 1360);
        EXPECT_EQ(d.lbLegendaDivergentes->Font()->Color(), form->CkbDivergentes->Font()->Color());
        EXPECT_FALSE(d.B_Novo->Visible());
        EXPECT_EQ(d.B_Grava->Caption(), Q("&Exportar"));
        EXPECT_TRUE(Notas(d).isEmpty());
        d.DataInicialEd->SetDate(EncodeDate(2026, 11, 1));
        d.DataFinalEd->SetDate(EncodeDate(2026, 12, 31));
        // Setting the dates is enough to list the notes again. Note 136304 lies within the range
        // but has no XML, so three of the four appear.
        EXPECT_EQ(Notas(d), (QList<int>{136301, 136302, 136303}));
        d.Close();
    });
    form->cxButton2Click(form);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_EQ(F_Nota_Entrada_ExportarXml, nullptr);
}

TEST_F(ExportaXml, TheExportWritesOneFolderPerMonthNeverOverwritesAndUnchecksEveryRow) {
    QTemporaryDir tmp;
    // The xml folder does not exist yet, so the export has to create the whole path, base
    // included.
    const QString base = tmp.path() + Q("/xml");
    Base(base);
    Dialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        EXPECT_EQ(d.lbCaminho->Caption(), base);
        d.b_SelecionarTodosClick(&d);
        ui.ExpectConfirm(Q("Deseja exportar o arquivo XML das Notas selecionadas?"), mrYes);
        ui.ExpectMessageBox(Q("Arquivos exportados com sucesso no caminho \"") + base + Q("\"!"), Q("Informação"));
        d.B_GravaClick(&d);
        // Each row must be unchecked after the export, so pressing the button again would not
        // repeat it.
        for (d.Q_Nota_Entrada->First(); !d.Q_Nota_Entrada->Eof(); d.Q_Nota_Entrada->Next())
            EXPECT_EQ(d.Q_Nota_Entrada->FieldByName(Q("CHECK"))->AsInteger(), 0);
    });
    const QString pasta = base + Q("/13600000000191/");
    EXPECT_EQ(QDir(pasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{Q("2026-11"), Q("2026-12")}));
    EXPECT_EQ(QDir(pasta + Q("2026-11")).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(Le(pasta + Q("2026-11/NF") + Chave(136302) + Q(".xml")), QByteArray("<nfeProc versao=\"4.00\">Nota 136302 ção</nfeProc>"));
    // A second export leaves what is there as it is.
    QFile alterado(pasta + Q("2026-12/NF") + Chave(136303) + Q(".xml"));
    // The December file gets other contents, so that an overwrite by the second export would be
    // visible.
    ASSERT_TRUE(alterado.open(QIODevice::WriteOnly | QIODevice::Truncate));
    alterado.write("editado");
    alterado.close();
    const QByteArray primeiro = Le(pasta + Q("2026-11/NF") + Chave(136301) + Q(".xml"));
    Dialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        // Both notes already have their files. The export skips them and still reports success.
        Marca(d, {136301, 136303});
        ui.ExpectConfirm(Q("Deseja exportar o arquivo XML das Notas selecionadas?"), mrYes);
        ui.ExpectMessageBox(Q("Arquivos exportados com sucesso no caminho \"") + base + Q("\"!"), Q("Informação"));
        d.B_GravaClick(&d);
    });
    EXPECT_EQ(Le(alterado.fileName()), QByteArray("editado"));
    EXPECT_EQ(Le(pasta + Q("2026-11/NF") + Chave(136301) + Q(".xml")), primeiro);
}

// The walk writes and unchecks row by row: a write that fails leaves the rows
// before it exported and unchecked, the failing row and those after it checked.
TEST_F(ExportaXml, AFailedWriteLeavesOnlyTheLaterRowsChecked) {
    QTemporaryDir tmp;
    const QString base = tmp.path() + Q("/xml");
    Base(base);
    const QString pasta = base + Q("/13600000000191/");
    ASSERT_TRUE(QDir().mkpath(pasta));
    // A plain file where December's folder would go.
    QFile bloqueio(pasta + Q("2026-12"));
    // A file with the folder's name makes the creation of 2026-12 fail, while 2026-11 can still be
    // created beside it.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    QMap<int, int> marcas;
    Dialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        d.b_SelecionarTodosClick(&d);
        ui.ExpectConfirm(Q("Deseja exportar o arquivo XML das Notas selecionadas?"), mrYes);
        // Only the question is expected: the exception ends the export before any success message.
        EXPECT_THROW(d.B_GravaClick(&d), Exception);
        for (d.Q_Nota_Entrada->First(); !d.Q_Nota_Entrada->Eof(); d.Q_Nota_Entrada->Next())
            marcas[d.Q_Nota_Entrada->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger()] =
                d.Q_Nota_Entrada->FieldByName(Q("CHECK"))->AsInteger();
    });
    // The two November notes come first and were finished before 136303 failed on the blocked
    // folder. The marks were collected inside the script, while the dialog was still open.
    EXPECT_EQ(marcas, (QMap<int, int>{{136301, 0}, {136302, 0}, {136303, 1}}));
    EXPECT_EQ(Le(pasta + Q("2026-11/NF") + Chave(136301) + Q(".xml")), QByteArray("<nfeProc versao=\"4.00\">Nota 136301 ção</nfeProc>"));
    EXPECT_EQ(Le(pasta + Q("2026-11/NF") + Chave(136302) + Q(".xml")), QByteArray("<nfeProc versao=\"4.00\">Nota 136302 ção</nfeProc>"));
}

// Goes through the refusals in the order the export makes them: no selection, no base path, then a
// destination that is not accepted.
TEST_F(ExportaXml, NoSelectionNoBasePathAndUnsafeDestinationsWriteNothing) {
    QTemporaryDir tmp;
    Dialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        ui.ExpectMessageBox(Q("Não há notas fiscais selecionadas."), Q("Informação"));
        d.B_GravaClick(&d);
        Marca(d, {136301});
        // The missing base path is reported before the question is asked, so no confirmation is
        // expected here.
        ui.ExpectMessageBox(Q("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."), Q("Informação"));
        d.B_GravaClick(&d);
    });
    Base(tmp.path());
    Run(Q("UPDATE kaldo_fis.empresa SET cgc = '..' WHERE codigo_empresa = 1360"));
    Dialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        Marca(d, {136301, 136302});
        ui.ExpectConfirm(Q("Deseja exportar o arquivo XML das Notas selecionadas?"), mrYes);
        // Caught by hand instead of with EXPECT_THROW, because the message has to be compared too.
        try {
            d.B_GravaClick(&d);
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Q("Caminho inválido para exportação: .."));
        }
    });
    // The cgc is made valid again so that the next refusal can come only from the key.
    Run(Q("UPDATE kaldo_fis.empresa SET cgc = '13600000000191' WHERE codigo_empresa = 1360"));
    // The key is shortened in both tables alike, so the note and its XML still carry the same one.
    Run(Q("UPDATE kaldo_fis.mde_xmlnfe SET chave = left(chave, 43) WHERE id_mde_xmlnfe = 136302"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET chave_acesso_nfe = left(chave_acesso_nfe, 43) WHERE sequencial_nota_entrada = 136302"));
    Dialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        // Note 136301 has a valid destination and is checked along with the bad one. The empty
        // folder below shows that the destinations are verified for the whole selection before the
        // first file is written; a failed write, in contrast, keeps the files before it.
        Marca(d, {136301, 136302});
        ui.ExpectConfirm(Q("Deseja exportar o arquivo XML das Notas selecionadas?"), mrYes);
        EXPECT_THROW(d.B_GravaClick(&d), Exception);
    });
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ExportaXml, ScreenshotOfTheDialogWithTwoMonthsOfNotes) {
    // Nothing is exported, so this path is just shown in the dialog and need not exist.
    Base(Q("/srv/kaldo/xml"));
    Dialogo([&](TF_Nota_Entrada_ExportarXml& d) {
        Marca(d, {136302});
        const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
        // Without the variable the test still opens, fills and closes the dialog, but saves no
        // picture.
        if (dir.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/notas_entrada_exportar_xml.png")));
    });
}
