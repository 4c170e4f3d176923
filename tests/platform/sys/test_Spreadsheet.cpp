/*
 * Writes workbooks as .xlsx and .xls, reads them back with LePlanilha and compares the result with
 * JSON built alongside the data. SpreadsheetFiles runs each of its tests once per format, with the
 * parameter serving both as file extension and as the choice of writer. The XlsFile tests cover
 * sizes that matter to the older format alone. Refused sheets are checked for what they leave on
 * disk as well as for the error.
 */
#include "platform/sys/Spreadsheet.h"
#include "platform/sys/SysUtils.h"
#include "tests/support/SpreadsheetReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace vcl;
using kaldo::test::LePlanilha;

namespace {

// A one-letter tag keeps the cell types apart, so a date that came back as a bare number or as
// text would not compare equal.
QJsonValue N(double v) { return QJsonObject{{"n", v}}; }
QJsonValue S(const QString& v) { return QJsonObject{{"s", v}}; }
QJsonValue D(const QString& v) { return QJsonObject{{"d", v}}; }

// Mixes accented and Chinese text, a negative number, a date with a time, one text used twice, and
// empty cells at the start, middle and end of a row.
Spreadsheet Amostra() {
    Spreadsheet s;
    s.sheetName = QStringLiteral("Notas");
    s.rows = {
        {SpreadsheetCell::Txt("Número"), SpreadsheetCell::Txt("Cliente"), SpreadsheetCell::Txt("Emissão"),
         SpreadsheetCell::Txt("Valor")},
        {SpreadsheetCell::Num(1234), SpreadsheetCell::Txt("Açougue São João"), SpreadsheetCell::Dat(EncodeDate(2026, 3, 1)),
         SpreadsheetCell::Num(1500.75)},
        {SpreadsheetCell::Num(-7), SpreadsheetCell::Txt("€ 北京 ção"),
         SpreadsheetCell::Dat(EncodeDate(2025, 12, 31) + EncodeTime(23, 59, 58, 0)), SpreadsheetCell()},
        {SpreadsheetCell(), SpreadsheetCell::Txt("Açougue São João"), SpreadsheetCell(), SpreadsheetCell::Num(0.1)},
    };
    return s;
}

// What the reader should give for Amostra: empty cells inside a row become null, while the one
// ending the third row is dropped, leaving three items there.
const QJsonArray kAmostraLida = {
    QJsonArray{S("Número"), S("Cliente"), S("Emissão"), S("Valor")},
    QJsonArray{N(1234), S("Açougue São João"), D("2026-03-01T00:00:00"), N(1500.75)},
    QJsonArray{N(-7), S("€ 北京 ção"), D("2025-12-31T23:59:58")},
    QJsonArray{QJsonValue(), S("Açougue São João"), QJsonValue(), N(0.1)},
};

class SpreadsheetFiles : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("grade.") + GetParam());
    }
    void Write(const Spreadsheet& s) {
        if (QString::fromLatin1(GetParam()) == "xlsx") WriteXlsxFile(file, s);
        else WriteXlsFile(file, s);
    }
    QTemporaryDir dir;
    QString file;
};

} // namespace

TEST_P(SpreadsheetFiles, NumbersTextsAndDatesReadBackByAnIndependentReader) {
    Write(Amostra());
    const auto lido = LePlanilha(file);
    ASSERT_TRUE(lido.ok) << lido.erro.toStdString();
    EXPECT_EQ(lido.sheets, QJsonArray{"Notas"});
    EXPECT_EQ(lido.rows, kAmostraLida) << QJsonDocument(lido.rows).toJson().toStdString();
}

TEST_P(SpreadsheetFiles, ManyAndLongTextsSurviveTheRecordLimits) {
    Spreadsheet s;
    QJsonArray esperado;
    // Latin-1 and wider texts, one far longer than a record, and thousands of distinct ones.
    const QString longo = QString(9000, QChar(u'ã')) + QStringLiteral("fim");
    const QString largo = QString(5000, QChar(u'北')) + QStringLiteral("x");
    s.rows.push_back({SpreadsheetCell::Txt(longo), SpreadsheetCell::Txt(largo)});
    esperado.append(QJsonArray{S(longo), S(largo)});
    for (int i = 0; i < 3000; ++i) {
        // The dash lies outside Latin-1, so these 3000 texts need two bytes per character.
        const QString t = QStringLiteral("cliente número %1 — ação").arg(i);
        s.rows.push_back({SpreadsheetCell::Txt(t), SpreadsheetCell::Num(i)});
        esperado.append(QJsonArray{S(t), N(i)});
    }
    Write(s);
    const auto lido = LePlanilha(file);
    ASSERT_TRUE(lido.ok) << lido.erro.toStdString();
    ASSERT_EQ(lido.rows.size(), esperado.size());
    EXPECT_EQ(lido.rows, esperado);
}

TEST_P(SpreadsheetFiles, SheetBeyondTheFormatIsRefusedAndTheOldFileKept) {
    QFile antigo(file);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    // Stands for a file from an earlier export; its text must still be there after both refusals.
    antigo.write("antigo");
    antigo.close();
    Spreadsheet s;
    s.rows.push_back({SpreadsheetCell::Txt(QString(kSpreadsheetMaxText + 1, QLatin1Char('a')))});
    EXPECT_THROW(Write(s), EInOutError);
    // One column more than .xlsx allows, which both writers are expected to refuse.
    s.rows = {std::vector<SpreadsheetCell>(kXlsxMaxColumns + 1, SpreadsheetCell::Num(1))};
    EXPECT_THROW(Write(s), EInOutError);
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), "antigo");
}

TEST_P(SpreadsheetFiles, UnwritableFolderRaises) {
    // The folder falta does not exist, and the writer raises instead of creating it.
    file = dir.filePath(QStringLiteral("falta/grade.")) + GetParam();
    EXPECT_THROW(Write(Amostra()), EInOutError);
}

INSTANTIATE_TEST_SUITE_P(Formats, SpreadsheetFiles, ::testing::Values("xlsx", "xls"));

// Over 7 MB the compound file lists its FAT sectors beyond the header too.
TEST(XlsFile, LargeWorkbookReadsBackWhole) {
    QTemporaryDir dir;
    Spreadsheet s;
    QJsonArray esperado;
    for (int r = 0; r < 1100; ++r) {
        // The row number in front makes every text distinct, so sharing equal strings cannot
        // shrink the file. 1100 rows of over 7000 characters come to more than 7.7 million bytes.
        const QString t = QString::number(r) + QString(7000, QLatin1Char('a' + r % 26));
        s.rows.push_back({SpreadsheetCell::Num(r), SpreadsheetCell::Txt(t)});
        esperado.append(QJsonArray{N(r), S(t)});
    }
    const QString file = dir.filePath("grande.xls");
    WriteXlsFile(file, s);
    // The header has room for 109 FAT sectors, each listing 128 sectors of 512 bytes: 7,143,424
    // bytes. A smaller file would pass without reaching the extra list.
    ASSERT_GT(QFile(file).size(), 109 * 128 * 512);
    const auto lido = LePlanilha(file);
    ASSERT_TRUE(lido.ok) << lido.erro.toStdString();
    EXPECT_EQ(lido.rows, esperado);
}

TEST(XlsFile, RowsBeyondTheFormatAreRefusedNotCut) {
    QTemporaryDir dir;
    Spreadsheet s;
    s.rows.resize(kXlsMaxRows + 1, {SpreadsheetCell::Num(1)});
    EXPECT_THROW(WriteXlsFile(dir.filePath("a.xls"), s), EInOutError);
    // The refusal must not leave a partial or empty file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("a.xls")));
    s.rows = {std::vector<SpreadsheetCell>(kXlsMaxColumns + 1, SpreadsheetCell::Num(1))};
    EXPECT_THROW(WriteXlsFile(dir.filePath("a.xls"), s), EInOutError);
}
