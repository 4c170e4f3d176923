// The grid export of U_KALDO, read back by independent readers. (Here with
// the library's suite because this binary links the spreadsheet library.)
#include "core/U_KALDO_Arquivos.h"

#include "platform/db/MemTable.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/support/SpreadsheetReader.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace vcl;
using kaldo::test::LePlanilha;
using vcl::test::TestUi;

namespace {

// Expected cells are one-key objects whose key tells the type, so a number or date written to the
// sheet as text does not compare equal.
QJsonValue N(double v) { return QJsonObject{{"n", v}}; }
QJsonValue S(const QString& v) { return QJsonObject{{"s", v}}; }
QJsonValue D(const QString& v) { return QJsonObject{{"d", v}}; }
// A null JSON value, matching a cell with no content.
const QJsonValue Nada;

// A list screen in miniature: ticks, keys, regions (grouped), weights, dates,
// customers and a situation shown through the screen's own text.
class TF_Lista : public TForm {
    VCL_CLASS(TF_Lista, TForm)
public:
    // The form owns the table, data source and grid, so deleting the form frees them. Fields must
    // exist before CreateDataSet, and the rows are in place before the grid is bound to them.
    explicit TF_Lista(TComponent* owner) : TForm(owner) {
        Q_Romaneio = new TMemTable(this);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("SELECAO"), ftInteger);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("SEQUENCIAL_ROMANEIO"), ftInteger);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("REGIAO"), ftString, 20);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("PESO"), ftFloat);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("EMISSAO"), ftDateTime);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("CLIENTE"), ftString, 40);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("SITUACAO"), ftString, 1);
        Q_Romaneio->CreateDataSet();
        // One date at midnight and one with hours, minutes and seconds, so a lost time part shows
        // up.
        const QDateTime d1(QDate(2026, 3, 2), QTime(0, 0)), d2(QDate(2026, 3, 3), QTime(14, 30, 5));
        // Regions are out of alphabetical order and Sul appears twice, which lets the tests see
        // both sorting and grouping. The null weight and the null date must come out as empty
        // cells.
        const QVariantList rows[] = {{1, 101, "Sul", 1500.5, d1, "Açougue São João", "A"},
                                     {0, 102, "Norte", 250.0, d2, "Frigorífico Ômega", "F"},
                                     {0, 103, "Sul", 1000.0, QVariant(), "Casa de Carnes", "A"},
                                     {1, 104, "Leste", QVariant(), d1, "Empório Ção", "F"}};
        for (const auto& r : rows) Q_Romaneio->AppendRecord(r);
        Q_Romaneio->First();
        DS_Romaneio = new TDataSource(this);
        DS_Romaneio->SetDataSet(Q_Romaneio);

        cxGrid1 = new TcxGrid(this);
        cxGrid1->SetParent(this);
        tv = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
        tv->DataController()->SetDataSource(DS_Romaneio);
        // Creates a column bound to a field. Columns appear in the order of these calls, which the
        // expected rows follow.
        auto coluna = [&](const char* campo, const char* titulo) {
            TcxGridColumn* c = tv->CreateColumn();
            c->SetCaption(QString::fromUtf8(titulo));
            c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
            return c;
        };
        Sel = coluna("SELECAO", "Sel");
        // Maps the stored 1 and 0 to checked and unchecked; the exported cells then read "True"
        // and "False".
        auto* cb = Sel->SetPropertiesClass<TcxCheckBoxProperties>();
        cb->SetValueChecked(1);
        cb->SetValueUnchecked(0);
        coluna("SEQUENCIAL_ROMANEIO", "Romaneio");
        Regiao = coluna("REGIAO", "Região");
        coluna("PESO", "Peso");
        coluna("EMISSAO", "Emissão");
        coluna("CLIENTE", "Cliente");
        TcxGridColumn* situacao = coluna("SITUACAO", "Situação");
        // texto arrives with the stored letter and leaves with the words shown. The file must
        // carry these words: record 102 holds F and is expected as "Fechado".
        situacao->OnGetDisplayText = [](TcxGridColumn*, TcxCustomGridRecord, QString& texto) {
            texto = texto == QLatin1String("A") ? QStringLiteral("Aberto") : QStringLiteral("Fechado");
        };
        // A second column on CLIENTE, hidden. It must be left out of the file, so the expected
        // titles stop at Situação.
        Oculta = coluna("CLIENTE", "Oculta");
        Oculta->SetVisible(false);
    }
    TMemTable* Q_Romaneio;
    TDataSource* DS_Romaneio;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* tv;
    TcxGridColumn *Sel, *Regiao, *Oculta;
};

const QJsonArray kTitulos = {S("Sel"), S("Romaneio"), S("Região"), S("Peso"), S("Emissão"), S("Cliente"),
                             S("Situação")};
// An expected row of the ungrouped grid, with the region as its third cell.
QJsonArray Linha(const char* sel, int romaneio, const char* regiao, QJsonValue peso, QJsonValue emissao,
                 const char* cliente, const char* situacao) {
    return {S(sel), N(romaneio), S(QString::fromUtf8(regiao)), peso, emissao, S(QString::fromUtf8(cliente)),
            S(QString::fromUtf8(situacao))};
}

// The parameter is the file name to save under. Each test gets its own form, scripted dialogs and
// temporary directory.
class ExportaGrid : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        form = CreateForm<TF_Lista>(Application);
        form->Show();
    }
    // The form goes while ui still exists, because members are destroyed after TearDown. If SetUp
    // stopped early the pointer is still null and the delete does nothing.
    void TearDown() override { delete form; }
    QString Arquivo(const QString& nome) const { return dir.filePath(nome); }
    TestUi ui;
    QTemporaryDir dir;
    TF_Lista* form = nullptr;
};

} // namespace

TEST_P(ExportaGrid, WritesEveryRowWithGroupsExpandedReadBackByAnIndependentReader) {
    // Grouping by region takes that column out of the titles and data rows; its value moves to the
    // group rows.
    form->Regiao->SetGroupIndex(0);   // groups start collapsed
    form->tv->Controller()->SetFocusedRowIndex(0);
    const QString arquivo = Arquivo(QString::fromLatin1(GetParam()));
    // Answers are queued before the call, in the order the dialogs will open, because the export
    // runs through them before it returns.
    ui.ExpectSaveFile(arquivo);
    ui.ExpectMessage(mtInformation, QStringLiteral("Exportação do grid concluída.")).WithButtons(mbOKOnly);
    kaldo::ExportaGridExcel(form->cxGrid1);
    // Confirms that each queued dialog really appeared.
    ASSERT_TRUE(ui.Done());

    const auto lido = LePlanilha(arquivo);
    ASSERT_TRUE(lido.ok) << lido.erro.toStdString();
    const QJsonArray titulos = {S("Sel"), S("Romaneio"), S("Peso"), S("Emissão"), S("Cliente"), S("Situação")};
    // An expected data row under a group: six cells, without the region.
    auto dado = [](const char* sel, int romaneio, QJsonValue peso, QJsonValue emissao, const char* cliente,
                   const char* situacao) {
        return QJsonArray{S(sel), N(romaneio), peso, emissao, S(QString::fromUtf8(cliente)),
                          S(QString::fromUtf8(situacao))};
    };
    // Groups come in alphabetical order, while the two Sul rows keep their record order, 101
    // before 103. A group row is a single cell with its caption.
    const QJsonArray esperado = {
        titulos,
        QJsonArray{S("Região : Leste")},
        dado("True", 104, Nada, D("2026-03-02T00:00:00"), "Empório Ção", "Fechado"),
        QJsonArray{S("Região : Norte")},
        dado("False", 102, N(250), D("2026-03-03T14:30:05"), "Frigorífico Ômega", "Fechado"),
        QJsonArray{S("Região : Sul")},
        dado("True", 101, N(1500.5), D("2026-03-02T00:00:00"), "Açougue São João", "Aberto"),
        dado("False", 103, N(1000), Nada, "Casa de Carnes", "Aberto"),
    };
    EXPECT_EQ(lido.rows, esperado) << QJsonDocument(lido.rows).toJson().toStdString();
}

// The extension is recognised in upper, lower or mixed case, for both formats.
INSTANTIATE_TEST_SUITE_P(Extensoes, ExportaGrid, ::testing::Values("grade.xlsx", "GRADE.XLSX", "grade.Xls"));

// A separate suite name for the tests that run once. They use TEST_F, which supplies no parameter,
// so they must not call GetParam.
class ExportaGridUmFormato : public ExportaGrid {};

TEST_F(ExportaGridUmFormato, UngroupedViewKeepsItsColumnsInScreenOrder) {
    const QString arquivo = Arquivo(QStringLiteral("lista.xls"));
    ui.ExpectSaveFile(arquivo);
    ui.ExpectMessage(mtInformation, QStringLiteral("Exportação do grid concluída."));
    kaldo::ExportaGridExcel(form->cxGrid1);
    const auto lido = LePlanilha(arquivo);
    ASSERT_TRUE(lido.ok) << lido.erro.toStdString();
    // Titles plus four records.
    ASSERT_EQ(lido.rows.size(), 5);
    EXPECT_EQ(lido.rows.at(0).toArray(), kTitulos);
    EXPECT_EQ(lido.rows.at(1).toArray(),
              Linha("True", 101, "Sul", N(1500.5), D("2026-03-02T00:00:00"), "Açougue São João", "Aberto"));
}

TEST_F(ExportaGridUmFormato, NameWithoutAKnownExtensionIsRefused) {
    // The last extension decides, so "grade.xlsx.bak" is refused although it contains a known one.
    for (const QString& nome : {QStringLiteral("grade"), QStringLiteral("grade.Null"), QStringLiteral("grade.csv"),
                                QStringLiteral("grade.xlsx.bak")}) {
        ui.ExpectSaveFile(Arquivo(nome));
        try {
            kaldo::ExportaGridExcel(form->cxGrid1);
            ADD_FAILURE() << nome.toStdString() << " was accepted";
        } catch (const vcl::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Extensão de arquivo não suportada!"));
        }
        // The refusal must come before anything is created on disk.
        EXPECT_FALSE(QFile::exists(Arquivo(nome))) << nome.toStdString();
    }
    EXPECT_TRUE(ui.Done());
}

TEST_F(ExportaGridUmFormato, ExistingFileAnsweredNoOrCancelledDialogExportsAndShowsNothing) {
    const QString arquivo = Arquivo(QStringLiteral("grade.xlsx"));
    {
        // The inner scope closes the file, so its content is on disk before the export looks at
        // it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    ui.ExpectSaveFile(arquivo);
    ui.ExpectConfirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mrNo).WithButtons(mbYesNo);
    kaldo::ExportaGridExcel(form->cxGrid1);
    // The second export gets a cancelled dialog. Neither run queues a completion message, since
    // neither may show one.
    ui.ExpectSaveFile(QString()).Cancel();
    kaldo::ExportaGridExcel(form->cxGrid1);
    EXPECT_TRUE(ui.Done());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old bytes must survive the answer No.
    EXPECT_EQ(f.readAll(), "antigo");
}

TEST_F(ExportaGridUmFormato, ExistingFileAnsweredYesIsReplaced) {
    const QString arquivo = Arquivo(QStringLiteral("grade.xlsx"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    ui.ExpectSaveFile(arquivo);
    ui.ExpectConfirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mrYes);
    ui.ExpectMessage(mtInformation, QStringLiteral("Exportação do grid concluída."));
    kaldo::ExportaGridExcel(form->cxGrid1);
    // Reading the result as a spreadsheet shows that the old text was replaced, not kept or
    // appended to.
    const auto lido = LePlanilha(arquivo);
    ASSERT_TRUE(lido.ok) << lido.erro.toStdString();
    EXPECT_EQ(lido.rows.size(), 5);
}

namespace {

// What the screen shows: each row (a group with its caption and whether it is
// open, a data row by its record) and the focused row.
std::string Tela(TcxGridDBTableView* tv) {
    QStringList l;
    for (int i = 0; i < tv->ViewData()->RowCount(); ++i) {
        const TcxGridRow r = tv->ViewData()->Rows(i);
        // RecordIndex is the position in the data, not on the screen, so a record keeps its number
        // whatever the grouping.
        l << (r->IsData() ? QStringLiteral("registro %1").arg(r->RecordIndex())
                          : r->GroupText() + (r->Expanded() ? QStringLiteral(" +") : QStringLiteral(" -")));
    }
    l << QStringLiteral("foco %1").arg(tv->Controller()->FocusedRowIndex());
    return l.join(QStringLiteral("; ")).toStdString();
}

// Finds a group among the rows now on screen. A group inside a closed one is not found, and with
// equal captions the first wins. Callers look it up again for each step, as opening or closing
// groups moves the rows.
TcxGridRow LinhaDoGrupo(TcxGridDBTableView* tv, const QString& texto) {
    for (int i = 0; i < tv->ViewData()->RowCount(); ++i)
        if (!tv->ViewData()->Rows(i)->IsData() && tv->ViewData()->Rows(i)->GroupText() == texto)
            return tv->ViewData()->Rows(i);
    ADD_FAILURE() << "no group " << texto.toStdString();
    return {};
}

} // namespace

// The file holds every row with its groups expanded; the screen keeps its
// groups as the user left them, the ones hidden under a closed group too.
TEST_F(ExportaGridUmFormato, TheScreenKeepsItsGroupsAsTheUserLeftThem) {
    TcxGridDBTableView* tv = form->tv;
    form->Regiao->SetGroupIndex(0);
    tv->GetColumnByFieldName(QStringLiteral("SITUACAO"))->SetGroupIndex(1);
    // The order matters. Once Sul is open, "Situação : Aberto" exists in one place; then Leste is
    // opened while Norte stays closed, so "Situação : Fechado" is also unambiguous.
    LinhaDoGrupo(tv, QStringLiteral("Região : Sul"))->Expand(false);
    LinhaDoGrupo(tv, QStringLiteral("Situação : Aberto"))->Expand(false);
    LinhaDoGrupo(tv, QStringLiteral("Região : Leste"))->Expand(false);
    LinhaDoGrupo(tv, QStringLiteral("Situação : Fechado"))->Expand(false);
    // Closes Leste over an inner group that was left open. That hidden state is what the last
    // checks look for.
    LinhaDoGrupo(tv, QStringLiteral("Região : Leste"))->Collapse(false);
    // Row 5 is the last one, registro 2, after three regions, one situation and registro 0.
    tv->Controller()->SetFocusedRowIndex(5);
    const std::string antes =
        "Região : Leste -; Região : Norte -; Região : Sul +; Situação : Aberto +; registro 0; registro 2; foco 5";
    // Stops if the starting arrangement is not the intended one, as the comparison after the
    // export would mean nothing.
    ASSERT_EQ(Tela(tv), antes);

    const QString arquivo = Arquivo(QStringLiteral("grupos.xlsx"));
    ui.ExpectSaveFile(arquivo);
    ui.ExpectMessage(mtInformation, QStringLiteral("Exportação do grid concluída."));
    kaldo::ExportaGridExcel(form->cxGrid1);
    EXPECT_TRUE(ui.Done());
    const auto lido = LePlanilha(arquivo);
    ASSERT_TRUE(lido.ok) << lido.erro.toStdString();
    // Titles, three regions, a situation under each, four rows.
    EXPECT_EQ(lido.rows.size(), 1 + 3 + 3 + 4);

    EXPECT_EQ(Tela(tv), antes);
    LinhaDoGrupo(tv, QStringLiteral("Região : Leste"))->Expand(false);
    // Norte is still closed here, so the caption can match Leste's inner group and no other.
    EXPECT_TRUE(LinhaDoGrupo(tv, QStringLiteral("Situação : Fechado"))->Expanded());
    LinhaDoGrupo(tv, QStringLiteral("Região : Norte"))->Expand(false);
    // Two "Situação : Fechado" rows are now visible and a search by caption would return Leste's.
    // The one under Norte is therefore taken by position, the row right after its region, and must
    // still be closed.
    EXPECT_FALSE(tv->ViewData()->Rows(LinhaDoGrupo(tv, QStringLiteral("Região : Norte"))->Index() + 1)->Expanded());
}
