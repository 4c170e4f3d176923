// The return forms read back from their printer bytes onto their page maps
// (maps/<form>.tsv): the map fixture's return printed to a file by each form,
// decoded by the tests' own ESC/P reader, every mapped field found at its line
// and column with its text, and no text where the map has none.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Continuo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Dorphane.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Volmiter.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Quelmo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Zaferu.h"
#include "layouts/returns/U_ImpressaoNotaDevolucaoTonskelfarn.h"
#include "tests/layouts/returns/DevolucaoFixture.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"

#include <vector>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

struct Forma {
    const char* mapa;
    Procedimento imprime;
};

const std::vector<Forma> kNastrel = {
    {"nastrel", &Impressao_Nota_Devolucao_Nastrel},
    {"nastrel_zaferu", &Impressao_Nota_Devolucao_Nastrel_Zaferu},
    {"nastrel_quelmo", &Impressao_Nota_Devolucao_Nastrel_Quelmo},
    // The Continuo dispatch prints a company other than 4 on the Quelmo form.
    {"nastrel_quelmo", &Impressao_Nota_Devolucao_Nastrel_Continuo},
    {"nastrel_dorphane", &Impressao_Nota_Devolucao_Nastrel_Dorphane},
    {"nastrel_volmiter", &Impressao_Nota_Devolucao_Nastrel_Volmiter},
};

// The frame's other one-form layouts.
const std::vector<Forma> kOutras = {
    {"tonskelfarn", &ImpressaoNotaDevolucaoTonskelfarn},
};

class MapaDevolucao : public DevolucaoTest {
protected:
    void SetUp() override {
        DevolucaoTest::SetUp();
        // The bytes go to a file, as on an installation printing to one.
        SetPrinterByteSink({});
        WriteSetting(kRDprintChave, QStringLiteral("PastaArquivos"), dir.path());
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("arquivo:nota.prn"));
    }
    void Prepara() {
        Devolucao({.id = 1101, .empresa = 1, .cliente = 1111, .itens = 2, .notas = 2,
                   .observacoes = "'Observação da devolução 1901'"});
        Desconto(1101, 11101, "PR", 5, 12.34);
        Seleciona({1101});
        Tela(1101);
    }
    QByteArray Imprime(const Forma& forma) {
        const QString arquivo = dir.filePath(QStringLiteral("nota.prn"));
        QFile::remove(arquivo);
        EsperaSetup();
        EXPECT_FALSE(DevolucaoTest::Imprime(forma.imprime)) << forma.mapa;
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << forma.mapa;
        const QByteArray bytes = f.readAll();
        f.close();
        QFile::remove(arquivo);
        // Back to a return not yet printed, for the next form.
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set situacao = 'G' where id_devolucao_cliente = 1101"));
        return bytes;
    }
    void Confere(const std::vector<Forma>& formas) {
        Prepara();
        for (const Forma& forma : formas) {
            SCOPED_TRACE(forma.mapa);
            const PageMap mapa = LoadPageMap(
                QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/returns/maps/%1.tsv").arg(QLatin1String(forma.mapa)));
            const QStringList erros = CheckPageMap(mapa, ReadEscP(Imprime(forma)));
            EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        }
    }
};

} // namespace

TEST_F(MapaDevolucao, EveryFormOfTheNastrelFamilyPrintsEachFieldWhereItsMapPutsIt) { Confere(kNastrel); }

TEST_F(MapaDevolucao, TheOtherFormsOfTheFramePrintEachFieldWhereTheirMapsPutIt) { Confere(kOutras); }
