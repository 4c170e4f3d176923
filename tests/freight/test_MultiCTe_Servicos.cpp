// The freight platform's messages without a screen: success ranges, the
// stream body, the request adjustment, the reply readers and the letters.
#include "freight/MultiCTe_Servicos.h"

#include <gtest/gtest.h>

using namespace kaldo;
namespace mc = kaldo::multicte;
using vcl::TSOAPNode;

// Checks the freight platform's message code on values built in memory, with no database, screen
// or connection. It covers the codes that count as success for an operation, the encoding and
// adjustment of the request text, the reading of replies, and the letters kept for situation
// names. Replies are built as TSOAPNode trees, so the readers are tested apart from any parsing of
// XML.
TEST(MultiCTeServicos, SuccessRangesDifferPerOperation) {
    struct Caso {
        const char* operacao;
        bool c150, c199, c200, c299, c500, c404;
    };
    // The codes probe the edges of the ranges. All the operations listed accept 200 to 299; some
    // also accept the codes from 100 upwards, seen here at 150 and 199, and some accept 500.
    // EnviarArquivoXMLNFe accepts all three groups, and 404 fails everywhere.
    const Caso casos[] = {
        {"AdicionarCarga", false, false, true, true, true, false},
        {"IntegrarNotasFiscais", false, false, true, true, true, false},
        {"EnviarArquivoXMLNFe", true, true, true, true, true, false},
        {"BuscarCTesPorCarga", true, true, true, true, false, false},
        {"BuscarMDFesPorCarga", true, true, true, true, false, false},
        {"BuscarSituacaoCarga", true, true, true, true, false, false},
        {"SolicitarCancelamentoDaCarga", false, false, true, true, false, false},
        {"ConsultarDetalhesCancelamentoDaCarga", false, false, true, true, false, false},
    };
    for (const Caso& c : casos) {
        const QString op = QString::fromLatin1(c.operacao);
        SCOPED_TRACE(c.operacao);
        EXPECT_EQ(mc::Sucesso(op, 150), c.c150);
        EXPECT_EQ(mc::Sucesso(op, 199), c.c199);
        EXPECT_EQ(mc::Sucesso(op, 200), c.c200);
        EXPECT_EQ(mc::Sucesso(op, 299), c.c299);
        EXPECT_EQ(mc::Sucesso(op, 500), c.c500);
        EXPECT_EQ(mc::Sucesso(op, 404), c.c404);
    }
}

TEST(MultiCTeServicos, StreamBodyIsTheAnsiTextAsUtf16LittleEndianWithoutMark) {
    // "ç" is in the code page (0xE7 -> U+00E7); "€" too (0x80 -> U+20AC); "Ā" is not and becomes "?".
    EXPECT_EQ(mc::TextoParaBytes(QStringLiteral("<a>ç€Ā</a>")),
              QByteArray("<\0a\0>\0\xE7\0\xAC\x20?\0<\0/\0a\0>\0", 20));
    EXPECT_TRUE(mc::TextoParaBytes(QString()).isEmpty());
}

TEST(MultiCTeServicos, AdjustmentMovesTheTokenAndTheListItemsIntoTheirNamespaces) {
    // The token must lose its prefix in both the opening and the closing tag, while the header
    // around it keeps its own. The self-closed Produto must come out unchanged, unlike the opening
    // tag before it.
    QByteArray xml = "<SOAP-ENV:Header><SOAP-ENV:Token>t</SOAP-ENV:Token></SOAP-ENV:Header>"
                     "<Produtos><Produto><x/></Produto><Produto/></Produtos><Motoristas><Motorista>m</Motorista></Motoristas>";
    // The text is changed in place, so xml holds the adjusted request from here on.
    mc::AjustaRequisicao(xml);
    EXPECT_EQ(QString::fromUtf8(xml),
              QStringLiteral("<SOAP-ENV:Header><Token xmlns=\"Token\">t</Token></SOAP-ENV:Header><Produtos>"
                             "<Produto xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\">"
                             "<x/></Produto><Produto/></Produtos><Motoristas>"
                             "<Motorista xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\">"
                             "m</Motorista></Motoristas>"));
}

namespace {

// The announced total and the number of items are separate parameters, so a page can claim more or
// fewer items than it holds. Item i gets number 10 + i and protocol 500 + i, which lets a test
// tell which item was read last.
TSOAPNode Pagina(int total, int itens) {
    TSOAPNode o(QStringLiteral("Objeto"));
    TSOAPNode& lista = o.Add(QStringLiteral("Itens"));
    for (int i = 0; i < itens; ++i) {
        TSOAPNode& c = lista.Add(QStringLiteral("CTe"));
        c.Add(QStringLiteral("Numero"), QString::number(10 + i));
        c.Add(QStringLiteral("SituacaoCTeSefaz"), QStringLiteral("Autorizada"));
        c.Add(QStringLiteral("ProtocolosDePedidos")).Add(QStringLiteral("int"), QString::number(500 + i));
    }
    o.Add(QStringLiteral("NumeroTotalDeRegistro"), QString::number(total));
    return o;
}

} // namespace

TEST(MultiCTeServicos, APageGivesOnlyTheCountedItemsThatArePresent) {
    struct Caso {
        int total, itens, lidos;
    };
    // The number read is the smaller of the two: a total of 2 with 3 items gives 2, and a total of
    // 5 with 3 items gives 3. A total of 0 gives none, even with items present.
    for (const Caso& c : {Caso{2, 3, 2}, Caso{5, 3, 3}, Caso{0, 2, 0}}) {
        const QList<mc::TDocumento> docs = mc::LePagina(Pagina(c.total, c.itens), true);
        ASSERT_EQ(docs.size(), c.lidos);
        // An empty list has no last element, so the case that reads nothing skips this check.
        if (c.lidos) {
            EXPECT_EQ(docs.last().ProtocolosDePedidos, QList<int>{500 + c.lidos - 1});
        }
    }
}

TEST(MultiCTeServicos, TheEnvelopeIsReadByOperationAndACodeThatIsNoNumberIsRefused) {
    // The names of the body and of its result are the operation plus Response and Result.
    // LeRetorno depends on them, so reading the same body as another operation must throw.
    TSOAPNode corpo(QStringLiteral("AdicionarCargaResponse"));
    TSOAPNode& r = corpo.Add(QStringLiteral("AdicionarCargaResult"));
    r.Add(QStringLiteral("CodigoMensagem"), QStringLiteral("500"));
    r.Add(QStringLiteral("Mensagem"), QStringLiteral("Carga já existe"));
    TSOAPNode& o = r.Add(QStringLiteral("Objeto"));
    o.Add(QStringLiteral("protocoloIntegracaoCarga"), QStringLiteral("77"));
    o.Add(QStringLiteral("protocoloIntegracaoPedido"), QStringLiteral("88"));
    const mc::TRetorno ret = mc::LeRetorno(corpo, QStringLiteral("AdicionarCarga"));
    // Code 500 comes back as a value and not as an exception. For this operation it counts as
    // success, and the reply for a load that already exists still brings the protocols.
    EXPECT_EQ(ret.CodigoMensagem, 500);
    EXPECT_EQ(ret.Mensagem, QStringLiteral("Carga já existe"));
    EXPECT_EQ(mc::LeProtocolos(ret.Objeto).Carga, 77);
    EXPECT_EQ(mc::LeProtocolos(ret.Objeto).Pedido, 88);
    EXPECT_THROW(mc::LeRetorno(corpo, QStringLiteral("BuscarSituacaoCarga")), vcl::ESOAPReadError);
    // CodigoMensagem was added first, so it is the first child. Since r refers into corpo, the
    // change shows in the next read.
    r.Children.first().Text = QStringLiteral("x");
    EXPECT_THROW(mc::LeRetorno(corpo, QStringLiteral("AdicionarCarga")), vcl::ESOAPReadError);
}

TEST(MultiCTeServicos, SituationLetters) {
    // Names are matched whole: Anulado gives R, although AnuladoGerencialmente, which starts the
    // same way, gives C. A name outside the table gives an empty text and not a default letter.
    const QList<QPair<const char*, const char*>> cte = {{"Autorizada", "A"}, {"Inutilizada", "C"}, {"AnuladoGerencialmente", "C"},
                                                        {"Denegada", "G"},   {"Anulado", "R"},     {"ContingenciaFSDA", "P"},
                                                        {"Enviada", "T"},    {"EmDigitacao", "I"}, {"Outra", ""}};
    for (const auto& [nome, letra] : cte) EXPECT_EQ(mc::LetraCTe(QString::fromLatin1(nome)), QString::fromLatin1(letra)) << nome;
    // The MDF-e has its own table, in which Encerrado and not Autorizada leads to A.
    const QList<QPair<const char*, const char*>> mdfe = {{"Encerrado", "A"}, {"Cancelado", "C"}, {"Rejeicao", "D"},
                                                         {"Todos", "P"},     {"Outro", ""}};
    for (const auto& [nome, letra] : mdfe) EXPECT_EQ(mc::LetraMDFe(QString::fromLatin1(nome)), QString::fromLatin1(letra)) << nome;
}
