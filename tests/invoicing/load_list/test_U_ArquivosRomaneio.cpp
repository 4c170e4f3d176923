// The weight files and the warehouse return files: the readers on bytes, and
// what the imports store.
#include "invoicing/load_list/U_ArquivosRomaneio.h"
#include "invoicing/load_list/U_ImportacaoArquivosRomaneio.h"

#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/TestUi.h"
#include "tests/support/DbFixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace vcl;
using namespace kaldo;
using namespace Qt::StringLiterals;

namespace {

// A weight-file line with every field at its position.
struct LinhaPeso {
    // The defaults fill their fields exactly, e.g. caixa takes columns 8 to 15 and minuto ends at
    // 75, the line's last column. A test changes only the field it is about, so a failure points
    // to that field.
    QString pedido = u"027001"_s, caixa = u"12345678"_s, sufixo = u"001"_s, produto = u"0045"_s,
            peso = u"0012,345"_s, embalagem = u"000,500"_s, quantidade = u"001"_s, ano = u"2026"_s, mes = u"12"_s,
            dia = u"16"_s, hora = u"08"_s, minuto = u"30"_s;
    QString Texto() const {
        QString s(75, u' ');
        // Positions are 1-based, as in a layout sheet, hence the minus one. The value overwrites
        // as many blanks as it has characters, so the line stays 75 long; a short value such as
        // product "7" sits at the left of its field with blanks after it.
        auto poe = [&](int pos, const QString& v) { s.replace(pos - 1, v.size(), v); };
        poe(1, pedido);
        poe(8, caixa);
        poe(17, sufixo);
        poe(29, produto);
        poe(39, peso);
        poe(48, embalagem);
        poe(56, quantidade);
        poe(63, ano);
        poe(67, mes);
        poe(69, dia);
        poe(72, hora);
        poe(74, minuto);
        return s;
    }
};

// Ends each line with CR LF, the last one too, and encodes it in Windows-1252, so the reader gets
// bytes as a file would hold them.
QByteArray Arquivo(const std::vector<LinhaPeso>& linhas) {
    QByteArray b;
    for (const LinhaPeso& l : linhas) b += ToWindows1252(l.Texto()) + "\r\n";
    return b;
}

// Returns an empty text when nothing is thrown, so a test that looks for a word in the message
// also fails if the call wrongly succeeds. Exceptions of other types pass through to the test
// runner.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

// The box number is caixa plus sufixo: 12345678 and 001 give 12345678001. With an all-zero caixa
// it is built as 9, the product padded to four digits, and the weight cut to one decimal: product
// 7 at 3,980 gives 9 0007 0003900, where rounding would have given 0004000.
TEST(ArquivoPesos, BoxNumberAndLotCodeFromTheFixedPositions) {
    struct Caso {
        const char* nome;
        LinhaPeso linha;
        QString numeroCaixa, idLote;
    };
    LinhaPeso comCaixa;
    LinhaPeso semCaixa;
    semCaixa.caixa = u"00000000"_s;
    LinhaPeso outroPeso = semCaixa;
    outroPeso.peso = u"0003,980"_s;
    outroPeso.produto = u"7"_s;
    // The lot code is the box number, nine zeros, the product text, the weight digits, a zero and
    // the date as yymmdd. The first case splits as 12345678001 000000000 0045 0012345 0 261216.
    // The product is not padded here, so product 7 makes the code three characters shorter than
    // 0045 does.
    const Caso casos[] = {
        {"box code", comCaixa, u"12345678001"_s, u"12345678001000000000004500123450261216"_s},
        {"zero box code", semCaixa, u"900450012300"_s, u"900450012300000000000004500123450261216"_s},
        {"zero box, short product", outroPeso, u"900070003900"_s, u"900070003900000000000700039800261216"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto caixas = LeArquivoPesos(Arquivo({c.linha}), u"027001.EXP"_s);
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_EQ(caixas[0].numeroCaixa, c.numeroCaixa);
        EXPECT_EQ(caixas[0].idLote, c.idLote);
    }
    const auto caixas = LeArquivoPesos(Arquivo({comCaixa}), u"x"_s);
    EXPECT_DOUBLE_EQ(caixas[0].peso, 12.345);
    EXPECT_DOUBLE_EQ(caixas[0].pesoEmbalagem, 0.5);
    EXPECT_DOUBLE_EQ(caixas[0].quantidade, 1);
    EXPECT_EQ(caixas[0].dataProducao, QDateTime(QDate(2026, 12, 16), QTime(8, 30)));
    EXPECT_EQ(caixas[0].pedido, u"027001"_s);
}

// The parser must not follow the process locale. Under US English the comma groups thousands, so a
// locale-driven read of 0012,345 would give 12345 instead of 12.345.
TEST(ArquivoPesos, CommaNumbersAreReadWhateverTheLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(NumeroVirgula(u"0012,345"_s), 12.345);
    // A point is accepted only as a thousands separator, with three digits after it; that is why
    // 12.5 and 1.23,4 are refused below.
    EXPECT_EQ(NumeroVirgula(u"1.234,5"_s), 1234.5);
    EXPECT_EQ(NumeroVirgula(u"12"_s), 12.0);
    // A refused text yields no value rather than 0, so the caller can tell a bad field from a real
    // zero. Signs, a second comma and a comma without decimals are refused too.
    for (const char* ruim : {"", "12.5", "1,2,3", "12,", "-1,0", "1.23,4", "abc"})
        EXPECT_FALSE(NumeroVirgula(QString::fromLatin1(ruim))) << ruim;
    // The opposite trap for the point reader: in Brazilian Portuguese the decimal sign is the
    // comma, yet 12.5 must be read and 12,5 refused.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(NumeroPonto(u"12.5"_s), 12.5);
    EXPECT_FALSE(NumeroPonto(u"12,5"_s));
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    QLocale::setDefault(QLocale::c());
}

TEST(ArquivoPesos, ALineItCannotReadIsRefusedNamingLineAndField) {
    LinhaPeso boa;
    LinhaPeso pesoRuim;
    // One character short and with a point followed by two digits, so it is neither a comma
    // decimal nor a thousands group. The line keeps its length, which makes the weight the reason
    // for refusal and not the size.
    pesoRuim.peso = u"0012.34"_s;
    LinhaPeso dataRuim;
    dataRuim.mes = u"13"_s;
    struct Caso {
        QByteArray bytes;
        const char* campo;
    };
    const Caso casos[] = {
        {Arquivo({boa, pesoRuim}), "campo peso"},
        {Arquivo({boa, dataRuim}), "data de produção"},
        {Arquivo({boa}) + "curta\r\n", "tamanho"},
        {QByteArray("\xff\xfe\x00\x01 lixo", 10), "tamanho"},
    };
    for (const Caso& c : casos) {
        const QString m = Mensagem([&] { LeArquivoPesos(c.bytes, u"027001.EXP"_s); });
        SCOPED_TRACE(m.toStdString());
        EXPECT_TRUE(m.contains(u"027001.EXP"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.campo))) << m.toStdString();
        EXPECT_TRUE(m.contains(c.bytes.startsWith("\xff") ? u"linha 1"_s : u"linha 2"_s)) << m.toStdString();
    }
    // An empty file is valid and simply holds no boxes.
    EXPECT_TRUE(LeArquivoPesos(QByteArray(), u"x"_s).empty());
}

TEST(ArquivoPesos, FileNamesComeFromTheKeyAndTheLowerCaseExtensionIsFound) {
    // The key is padded to six digits but never cut: 45 becomes 000045, while the seven digits of
    // 2700027 stay whole.
    EXPECT_EQ(NomeArquivoPesos(45), u"000045.EXP"_s);
    EXPECT_EQ(NomeArquivoPesos(2700027), u"2700027.EXP"_s);
    QTemporaryDir dir;
    QFile f(dir.filePath(u"027002.exp"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The result carries the name as it is on disk, in lower case, not the upper-case name built
    // from the key.
    EXPECT_EQ(LocalizaArquivoPesos(dir.path(), 27002), dir.filePath(u"027002.exp"_s));
    EXPECT_TRUE(LocalizaArquivoPesos(dir.path(), 27003).isEmpty());
    // The file has zero bytes, so a limit of -1 is enough to exceed the maximum without writing a
    // large file.
    EXPECT_THROW(LeArquivoLimitado(dir.filePath(u"027002.exp"_s), -1), EInOutError);
    EXPECT_THROW(LeArquivoLimitado(dir.path()), EInOutError);
}

TEST(ArquivoRetorno, FieldsComeFromTheLayoutWithPointDecimals) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Each entry is field name, 1-based start and length. In the first line below, columns 13 to
    // 18 hold "  12.5" and 19 to 23 hold ABCDE, 23 characters in all.
    const std::vector<CampoLayoutRetorno> semQuantidade = {
        {u"SEQUENCIAL_PEDIDO"_s, 1, 6}, {u"CODIGO_PRODUTO"_s, 7, 6}, {u"PESO"_s, 13, 6}, {u"CODIGO_BARRA"_s, 19, 5}};
    const auto linhas = LeArquivoRetornoArmazem("027001000123  12.5ABCDE\n027001000045 x    Z\n", semQuantidade);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].sequencialPedido, 27001.0);
    // The product code loses its leading zeros, 000123 becoming 123.
    EXPECT_EQ(linhas[0].codigoProduto, u"123"_s);
    // A layout without a quantity field means one unit per line. If the field exists but cannot be
    // read, the quantity is 0 instead, as the abc case further down shows.
    EXPECT_EQ(linhas[0].quantidade, 1.0);
    EXPECT_EQ(linhas[0].peso, 12.5);
    EXPECT_EQ(linhas[0].codigoBarra, u"ABCDE"_s);
    EXPECT_EQ(linhas[0].caracteres, 23);
    // A field the layout does not name stays without a value, which differs from an empty text.
    EXPECT_FALSE(linhas[0].unidade);
    EXPECT_EQ(linhas[1].peso, 0.0);   // not a number: 0
    EXPECT_EQ(linhas[1].linha, 2);

    const std::vector<CampoLayoutRetorno> comQuantidade = {{u"SEQUENCIAL_PEDIDO"_s, 1, 6}, {u"QUANTIDADE"_s, 7, 3}};
    EXPECT_EQ(LeArquivoRetornoArmazem("027001  7\n", comQuantidade)[0].quantidade, 7.0);
    EXPECT_EQ(LeArquivoRetornoArmazem("027001abc\n", comQuantidade)[0].quantidade, 0.0);
    // A layout row's position is anyone's number: the lowest int reads from the start.
    const std::vector<CampoLayoutRetorno> posicaoMinima = {{u"CARGA"_s, std::numeric_limits<int>::min(), 3}};
    // Turning this position into a 0-based index by plain subtraction would overflow the int, so
    // the reader has to bound it first. The three characters then come from the start of the line.
    EXPECT_EQ(LeArquivoRetornoArmazem("027001\n", posicaoMinima)[0].carga, u"027"_s);

    // Order and product are keys, so letters in them stop the whole read, with line and field
    // named. An unreadable weight or quantity only counts as 0.
    const QString m = Mensagem([&] { LeArquivoRetornoArmazem("027001000123\n02700X000123\n", semQuantidade); });
    EXPECT_TRUE(m.contains(u"linha 2"_s) && m.contains(u"SEQUENCIAL_PEDIDO"_s)) << m.toStdString();
    const QString p = Mensagem([&] { LeArquivoRetornoArmazem("0270010001A3\n", semQuantidade); });
    EXPECT_TRUE(p.contains(u"linha 1"_s) && p.contains(u"CODIGO_PRODUTO"_s)) << p.toStdString();
    // An unknown character set is an error; there is no silent fallback to another one.
    EXPECT_THROW(DecodificaArquivo("x", u"EBCDIC"_s), EConvertError);
    EXPECT_EQ(DecodificaArquivo("\xe7\xe3o", u"Windows-1252"_s), u"ção"_s);
    QLocale::setDefault(QLocale::c());
}

namespace {

// A load list 27001 with order 27001 (two items of product "0045", one of
// "0046") and order 27002 in another situation.
class ImportacaoArquivos : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The imports commit, so rows survive a test that was cut short. Clearing before the
        // inserts keeps such leftovers from colliding with the fixed keys.
        Limpa();
        Insert(u"kaldo_ven.romaneio"_s, {{u"sequencial_romaneio"_s, 27001}});
        Insert(u"kaldo_ven.pedido"_s, {{u"sequencial_pedido"_s, 27001}, {u"sequencial_romaneio"_s, 27001},
                                       {u"situacao"_s, u"A"_s}});
        // No test writes a file for this order. Since a missing file aborts an import, the
        // successful runs also prove that situation F is skipped.
        Insert(u"kaldo_ven.pedido"_s, {{u"sequencial_pedido"_s, 27002}, {u"sequencial_romaneio"_s, 27001},
                                       {u"situacao"_s, u"F"_s}});
        // Stored as 45 while the weight file says 0045, so the lines only find their item if the
        // codes are compared as numbers.
        Insert(u"kaldo_ven.produto"_s, {{u"sequencial_produto"_s, 27001}, {u"codigo_produto"_s, u"45"_s}});
        Insert(u"kaldo_ven.produto"_s, {{u"sequencial_produto"_s, 27002}, {u"codigo_produto"_s, u"46"_s}});
        // Item 27002 is inserted before 27001, so the first item has to be chosen by key; relying
        // on insertion order would pick the wrong one.
        for (int item : {27002, 27001})
            Insert(u"kaldo_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, item}, {u"sequencial_pedido"_s, 27001},
                                                {u"sequencial_produto"_s, 27001}});
        Insert(u"kaldo_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, 27003}, {u"sequencial_pedido"_s, 27001},
                                            {u"sequencial_produto"_s, 27002}});
    }
    void TearDown() override {
        Limpa();
        DbTest::TearDown();
    }
    void Limpa() {
        // Children go before their parents: lots, items, then products and orders, and the load
        // list last. New test rows need keys from 27000 to 27999 to be cleared here.
        Run(u"delete from kaldo_ven.item_pedido_lote where sequencial_item_pedido between 27000 and 27999"_s);
        Run(u"delete from kaldo_ven.item_pedido where sequencial_item_pedido between 27000 and 27999"_s);
        Run(u"delete from kaldo_ven.produto where sequencial_produto between 27000 and 27999"_s);
        Run(u"delete from kaldo_ven.pedido where sequencial_pedido between 27000 and 27999"_s);
        Run(u"delete from kaldo_ven.romaneio_divergencia where sequencial_romaneio between 27000 and 27999"_s);
        Run(u"delete from kaldo_ven.romaneio where sequencial_romaneio between 27000 and 27999"_s);
    }
    // Opening for writing truncates, so a second call with the same name replaces the file. The
    // bytes are flushed when f goes out of scope, before the import reads them. A failed open ends
    // only this helper, not the calling test.
    void Escreve(const QString& nome, const QByteArray& bytes) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives the first column of the first row. No row and an empty value look the same to the
    // caller, so a query that must tell null apart needs its own marker, such as coalesce to -1.
    QString Valor(const QString& sql) {
        auto q = Query({sql});
        q->Open();
        return q->IsEmpty() ? QString() : q->Fields()[0]->AsString();
    }
    int Caixas() { return Valor(u"select count(*) from kaldo_ven.item_pedido_lote where sequencial_item_pedido between 27000 and 27999"_s).toInt(); }

    vcl::test::TestUi ui;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ImportacaoArquivos, BoxesBecomeLotRowsOfTheFirstItemAndASecondImportAddsNothing) {
    LinhaPeso a, b, c;
    b.caixa = u"00000000"_s;
    b.peso = u"0002,000"_s;
    b.embalagem = u"000,250"_s;
    LinhaPeso fixo = b;   // a fixed-weight pack of the same day: same lot code
    c.produto = u"0046"_s;
    c.caixa = u"55555555"_s;
    Escreve(u"027001.EXP"_s, Arquivo({a, b, fixo, c}));
    QStringList progresso;
    // Four lines give four boxes, although b and fixo share a lot code. Equal lot codes inside one
    // file are separate packs and must not be merged.
    EXPECT_EQ(ImportaArquivosPesos(27001, dir.path(), [&](const QString& t) { progresso << t; }), 4);
    // The empty text at the end clears the progress display.
    EXPECT_EQ(progresso, (QStringList{u"Buscando arquivos..."_s, u"Importando dados do arquivo..."_s,
                                      u"Atualizando dados nos pedidos..."_s, QString()}));
    EXPECT_EQ(Valor(u"select count(*) from kaldo_ven.item_pedido_lote where sequencial_item_pedido = 27001"_s), u"3"_s);
    // Quantity is 1 + 1 + 1. Net weight is 12.345 + 2 + 2 = 16.345, and the gross weight adds the
    // packaging, 0.5 + 0.25 + 0.25, giving 17.345.
    EXPECT_EQ(Valor(u"select quantidade_expedido || '/' || quantidade_peso || '/' || quantidade_peso_bruto || '/' || expedido"
                    " from kaldo_ven.item_pedido where sequencial_item_pedido = 27001"_s),
              u"3/16.345/17.345/1"_s);
    // The second item of the same product receives no box but is marked as shipped all the same.
    EXPECT_EQ(Valor(u"select expedido from kaldo_ven.item_pedido where sequencial_item_pedido = 27002"_s), u"1"_s);
    EXPECT_EQ(Valor(u"select numero_caixa || ' ' || id_lote || ' ' || to_char(data_producao, 'DD/MM/YYYY HH24:MI')"
                    " from kaldo_ven.item_pedido_lote where sequencial_item_pedido = 27003"_s),
              u"55555555001 55555555001000000000004600123450261216 16/12/2026 08:30"_s);
    // Read through another connection, which sees only committed rows.
    EXPECT_EQ(OtherSessionValue("select count(*) from kaldo_ven.item_pedido_lote where sequencial_item_pedido = 27001"),
              "3");

    // The same file again adds nothing, because its lot codes are already stored as many times as
    // the file holds them.
    EXPECT_EQ(ImportaArquivosPesos(27001, dir.path()), 0);
    EXPECT_EQ(Caixas(), 4);

    // The file now holds three packs of the lot code stored twice: the third
    // is new.
    Escreve(u"027001.EXP"_s, Arquivo({a, b, fixo, fixo, c}));
    // What counts is how often a lot code occurs: three in the file less two stored leaves one to
    // add. A plain "already exists" check would lose the third pack.
    EXPECT_EQ(ImportaArquivosPesos(27001, dir.path()), 1);
    EXPECT_EQ(Valor(u"select count(*) from kaldo_ven.item_pedido_lote where sequencial_item_pedido = 27001"_s), u"4"_s);
    EXPECT_EQ(Caixas(), 5);
    EXPECT_EQ(ImportaArquivosPesos(27001, dir.path()), 0);
}

TEST_F(ImportacaoArquivos, EachOrderIsCommittedAndARerunFinishesTheRestWithoutDuplicates) {
    // A second open order, whose file names a product nobody has.
    Insert(u"kaldo_ven.pedido"_s, {{u"sequencial_pedido"_s, 27003}, {u"sequencial_romaneio"_s, 27001},
                                   {u"situacao"_s, u"A"_s}});
    Insert(u"kaldo_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, 27004}, {u"sequencial_pedido"_s, 27003},
                                        {u"sequencial_produto"_s, 27002}});
    LinhaPeso a, b, outro;
    b.caixa = u"87654321"_s;
    outro.pedido = u"027003"_s;
    outro.produto = u"0047"_s;
    Escreve(u"027001.EXP"_s, Arquivo({a, b}));
    Escreve(u"027003.EXP"_s, Arquivo({outro}));
    // Order 27001 is processed and committed first; the failure comes with the file of 27003. The
    // test depends on that sequence.
    const QString m = Mensagem([&] { ImportaArquivosPesos(27001, dir.path()); });
    EXPECT_TRUE(m.contains(u"027003.EXP"_s) && m.contains(u"0047"_s)) << m.toStdString();
    // The failed order must leave no transaction open, or the next import would start inside it.
    EXPECT_FALSE(db->InTransaction());
    // The first order stays done.
    EXPECT_EQ(OtherSessionValue("select count(*) from kaldo_ven.item_pedido_lote where sequencial_item_pedido = 27001"),
              "2");
    EXPECT_EQ(OtherSessionValue("select expedido from kaldo_ven.item_pedido where sequencial_item_pedido = 27001"), "1");
    EXPECT_EQ(OtherSessionValue("select count(*) from kaldo_ven.item_pedido_lote where sequencial_item_pedido = 27004"),
              "0");

    outro.produto = u"0046"_s;
    Escreve(u"027003.EXP"_s, Arquivo({outro}));
    // Only the corrected order adds a box. The two of order 27001 are recognised as stored and not
    // counted in the result.
    EXPECT_EQ(ImportaArquivosPesos(27001, dir.path()), 1);
    EXPECT_EQ(Valor(u"select count(*) from kaldo_ven.item_pedido_lote where sequencial_item_pedido = 27001"_s), u"2"_s);
    EXPECT_EQ(Valor(u"select count(*) from kaldo_ven.item_pedido_lote where sequencial_item_pedido = 27004"_s), u"1"_s);
}

TEST_F(ImportacaoArquivos, ALineGoesToTheItemOfItsOwnOrderAndTheProductCodeIsMatchedAsANumber) {
    Insert(u"kaldo_ven.pedido"_s, {{u"sequencial_pedido"_s, 27003}, {u"sequencial_romaneio"_s, 27001},
                                   {u"situacao"_s, u"A"_s}});
    Insert(u"kaldo_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, 27004}, {u"sequencial_pedido"_s, 27003},
                                        {u"sequencial_produto"_s, 27002}});
    // A code stored with its leading zero, and one whose number it shares
    // but not its text.
    Insert(u"kaldo_ven.produto"_s, {{u"sequencial_produto"_s, 27003}, {u"codigo_produto"_s, u"0101"_s}});
    // Shares the number 101 with the product above and has the lower key, but is on no item.
    // Looking up a product by number alone could land here; the match has to start from the items
    // of the order.
    Insert(u"kaldo_ven.produto"_s, {{u"sequencial_produto"_s, 27000}, {u"codigo_produto"_s, u"101"_s}});
    Insert(u"kaldo_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, 27005}, {u"sequencial_pedido"_s, 27001},
                                        {u"sequencial_produto"_s, 27003}});
    // Order 27003's box written into order 27001's file.
    LinhaPeso alheia, zero;
    // Order 27001 has an item of this product as well, 27003. The box must still go to item 27004,
    // because the order number in the line decides, not the name of the file.
    alheia.pedido = u"027003"_s;
    alheia.produto = u"0046"_s;
    zero.produto = u"0101"_s;
    Escreve(u"027001.EXP"_s, Arquivo({alheia, zero}));
    // Order 27003 is open, so its file has to exist, even if empty; otherwise the import would
    // abort.
    Escreve(u"027003.EXP"_s, QByteArray());
    EXPECT_EQ(ImportaArquivosPesos(27001, dir.path()), 2);
    EXPECT_EQ(Valor(u"select string_agg(concat(sequencial_item_pedido, ':', sequencial_produto), ',' "
                    "order by sequencial_item_pedido) from kaldo_ven.item_pedido_lote "
                    "where sequencial_item_pedido between 27000 and 27999"_s),
              u"27004:27002,27005:27003"_s);

    // A code that is no number of any product stops the import.
    LinhaPeso outro;
    outro.produto = u"0102"_s;
    Escreve(u"027001.EXP"_s, Arquivo({alheia, zero, outro}));
    const QString m = Mensagem([&] { ImportaArquivosPesos(27001, dir.path()); });
    EXPECT_TRUE(m.contains(u"linha 3"_s) && m.contains(u"0102"_s)) << m.toStdString();
}

TEST_F(ImportacaoArquivos, AMissingFileOrAnUnknownProductImportsNothing) {
    // The warning has to be announced before the call that shows it. The directory is still empty
    // at this point.
    ui.ExpectMessage(mtWarning, u"Arquivo: (027001.EXP) para importação não Encontrado!!!"_s);
    QStringList progresso;
    EXPECT_THROW(ImportaArquivosPesos(27001, dir.path(), [&](const QString& t) { progresso << t; }), EAbort);
    EXPECT_EQ(progresso.last(), u"Erro na Busca de Arquivos..."_s);

    LinhaPeso a, desconhecido;
    desconhecido.produto = u"0099"_s;
    Escreve(u"027001.exp"_s, Arquivo({a, desconhecido}));
    const QString m = Mensagem([&] { ImportaArquivosPesos(27001, dir.path()); });
    EXPECT_TRUE(m.contains(u"027001.exp"_s) && m.contains(u"linha 2"_s) && m.contains(u"0099"_s)) << m.toStdString();
    EXPECT_EQ(Caixas(), 0);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(ImportacaoArquivos, ALoadListWithoutOpenOrdersImportsNothing) {
    // Both orders are now in situation F. The missing file raises no warning, since files are
    // sought only for open orders.
    Run(u"update kaldo_ven.pedido set situacao = 'F' where sequencial_pedido = 27001"_s);
    EXPECT_EQ(ImportaArquivosPesos(27001, dir.path()), 0);
}

namespace {

// Load list 27001 at warehouse 27001, whose layout places order (6),
// product (6), quantity (3) and weight (6): lines of 21 characters.
class RetornoArmazem : public ImportacaoArquivos {
protected:
    void SetUp() override {
        ImportacaoArquivos::SetUp();
        LimpaLayout();
        Insert(u"kaldo_ven.layout_imp_registro"_s, {{u"id_layout_imp_registro"_s, 27001}, {u"id_layout_integracao"_s, 27001}});
        int id = 27001;
        // Start and length leave no gaps: 1 to 6, 7 to 12, 13 to 15 and 16 to 21. A change here
        // shifts the columns of the literal files in the tests below.
        for (auto [nome, pos, tam] : {std::tuple{"SEQUENCIAL_PEDIDO", 1, 6}, {"CODIGO_PRODUTO", 7, 6},
                                      {"QUANTIDADE", 13, 3}, {"PESO", 16, 6}})
            Insert(u"kaldo_ven.layout_imp_campo"_s, {{u"id_layout_imp_campo"_s, id++}, {u"id_layout_imp_registro"_s, 27001},
                                                     {u"nome"_s, QString::fromLatin1(nome)}, {u"posicao_inicial"_s, pos},
                                                     {u"tamanho"_s, tam}});
        Insert(u"kaldo_ven.armazem_exportacao"_s, {{u"id_armazem_exportacao"_s, 27001},
                                                   {u"id_layout_integracao_ret_fat"_s, 27001}});
        Run(u"update kaldo_ven.romaneio set id_armazem_exportacao = 27001 where sequencial_romaneio = 27001"_s);
        // Shipped totals are set directly, without box rows. They are what the returned quantities
        // and weights are compared with: 2 units and 20 of weight.
        Run(u"update kaldo_ven.item_pedido set quantidade_expedido = 2, quantidade_peso = 20 where sequencial_item_pedido = 27001"_s);
    }
    void TearDown() override {
        LimpaLayout();
        ImportacaoArquivos::TearDown();
    }
    void LimpaLayout() {
        Run(u"delete from kaldo_ven.layout_imp_campo where id_layout_imp_registro = 27001"_s);
        Run(u"delete from kaldo_ven.layout_imp_registro where id_layout_imp_registro = 27001"_s);
        Run(u"delete from kaldo_ven.armazem_exportacao where id_armazem_exportacao = 27001"_s);
    }
    QString Divergencias() {
        return Valor(u"select string_agg(tipo || coalesce(linha::text, '-'), ',' order by id_romaneio_divergencia)"
                     " from kaldo_ven.romaneio_divergencia where sequencial_romaneio = 27001"_s);
    }
};

} // namespace

TEST_F(RetornoArmazem, LinesAreCheckedAndStagedOnlyForTheImportsTransaction) {
    const auto layout = LayoutRetornoArmazem(27001);
    ASSERT_EQ(layout.size(), 4u);
    EXPECT_EQ(layout[1].nome, u"CODIGO_PRODUTO"_s);
    // Two identical lines of 1 unit and 10.0 add up to the 2 and 20 shipped, so duplicates have to
    // be summed and not dropped.
    const QByteArray arquivo = "027001000045  1  10.0\n027001000045  1  10.0\n";
    {
        // The caller owns the transaction. Staged rows vanish at commit, so whatever needs them
        // must run before it.
        TTransaction t(db.get());
        ProcessaArquivoRetornoArmazem(27001, arquivo, layout, u"Windows-1252"_s);
        EXPECT_EQ(Valor(u"select count(*) || ' ' || sum(quantidade) || ' ' || min(codigo_produto) from kaldo_ven.temp_remessa_armazenagem"_s),
                  u"2 2 45"_s);
        EXPECT_EQ(OtherSessionValue("select count(*) from kaldo_ven.temp_remessa_armazenagem"), "0");
        t.Commit();
    }
    // Quantities and weights agree with what was shipped: nothing to report.
    EXPECT_EQ(Divergencias(), QString());
    EXPECT_EQ(Valor(u"select count(*) from kaldo_ven.temp_remessa_armazenagem"_s), u"0"_s);
    EXPECT_EQ(Valor(u"select length(arquivo_importado) from kaldo_ven.romaneio where sequencial_romaneio = 27001"_s),
              QString::number(arquivo.size()));
}

TEST_F(RetornoArmazem, UnknownOrdersProductsAndLengthsAreMandatoryAndTotalsANotice) {
    TTransaction t(db.get());
    // Order 27999 is not on the load list, product 0046 shipped nothing
    // (a notice), product 0047 is not on the order, line 4 is too short.
    ProcessaArquivoRetornoArmazem(27001,
                                  "027999000045  1  10.0\n027001000046  1   1.0\n027001000047  1   1.0\n027001000045\n",
                                  LayoutRetornoArmazem(27001), u"Windows-1252"_s);
    t.Commit();
    // The O entries carry the line at fault: unknown order, product not on the order, line too
    // short. The A entries come from comparing totals, so they have no line.
    EXPECT_EQ(Divergencias(), u"O1,O3,O4,A-,A-"_s);
    // The undo clears the recorded divergences and also the stored file, which becomes null; -1 in
    // the query below tells that apart from an empty file.
    Run(u"select kaldo_ven_pkg_romaneio.desfazer_importacao_remessa(27001)"_s);
    EXPECT_EQ(Divergencias(), QString());
    EXPECT_EQ(Valor(u"select coalesce(length(arquivo_importado), -1) from kaldo_ven.romaneio where sequencial_romaneio = 27001"_s),
              u"-1"_s);
}

TEST_F(RetornoArmazem, TheImportStoresStagedLinesAsImportedBoxesAndTheUndoRemovesThem) {
    // A box without the import mark, to show that the undo deletes only what the return file
    // brought in.
    Run(u"insert into kaldo_ven.item_pedido_lote (sequencial_item_pedido, id_lote) values (27001, 'BALANCA')"_s);
    TTransaction t(db.get());
    ProcessaArquivoRetornoArmazem(27001, "027001000045  2  20.0\n", LayoutRetornoArmazem(27001), u"Windows-1252"_s);
    // Must run before the commit, in the transaction that staged the lines, or it would find none
    // to store.
    Run(u"select kaldo_ven_pkg_romaneio.importacao_remessa(27001)"_s);
    t.Commit();
    EXPECT_EQ(Valor(u"select string_agg(concat(sequencial_item_pedido, ':', quantidade, ':', peso, ':', importado_remessa), ',')"
                    " from kaldo_ven.item_pedido_lote where importado_remessa = 1"_s),
              u"27001:2:20:1"_s);
    Run(u"select kaldo_ven_pkg_romaneio.desfazer_importacao_remessa(27001)"_s);
    EXPECT_EQ(Caixas(), 1);   // the scale's box stays
}
