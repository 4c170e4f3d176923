/*
 * Puts orders and load lists 23000 to 23999 back to the demo rows before each test and gives the
 * tests helpers over the screen and the database. The suite's setup makes one login role and its
 * teardown drops it; SetUp runs the base fixture first, then replays the demo script over the
 * cleared range. Marca and Adiciona act on the screen's datasets, Buffer reads its temporary list,
 * and Ligacao reads the stored order.
 */
#include "tests/invoicing/RomaneioFixture.h"

#include "platform/db/MemTable.h"

#include <QFile>

#include <unistd.h>

namespace kaldo::test {

using namespace vcl;

// The process id keeps test processes that share a server from dropping each other's role.
QString Romaneio::Papel() { return QStringLiteral("kt_supervisor_%1").arg(getpid()); }
QString Romaneio::Senha() { return QStringLiteral("libera.romaneio-23"); }

void Romaneio::SetUpTestSuite() {
    Faturamento::SetUpTestSuite();
    const std::string papel = Papel().toStdString();
    Exec("DROP ROLE IF EXISTS " + papel);
    Exec("CREATE ROLE " + papel + " LOGIN PASSWORD '" + Senha().toStdString() + "'");
    Exec("GRANT kaldo_user TO " + papel);
}

void Romaneio::TearDownTestSuite() { Exec("DROP ROLE IF EXISTS " + Papel().toStdString()); }

void Romaneio::SetUp() {
    Faturamento::SetUp();
    // The orders, load lists and registry rows of the expedition range as the demo has them.
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/empresa_1_expedicao_romaneio.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString demo = QString::fromUtf8(f.readAll());
    const int i = demo.indexOf(QStringLiteral("-- @pedidos"));
    // A missing marker gives -1 and stops the test here, before the deletes run.
    ASSERT_GT(i, 0);
    // Items go before their orders and orders before their load lists; the backslash makes LIKE
    // take the underscore literally.
    Executa(QStringLiteral("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 23000 AND 23999;\n"
                           "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 23000 AND 23999;\n"
                           "DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 23000 AND 23999;\n"
                           "DELETE FROM kaldo_fin.ocorrencia_cliente;\n"
                           "DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE id_historico_bloqueio > 24000;\n"
                           "DELETE FROM kaldo_rh.funcionario WHERE username LIKE 'KT\\_%' OR username = upper(session_user);\n") +
            demo.mid(i));
}

void Romaneio::TearDown() { Faturamento::TearDown(); }

void Romaneio::AbreRomaneio() {
    Parametro(1, QStringLiteral("expedicao_manual_simplificada"), QStringLiteral("1"));
    Abre();
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsRomaneio).Ok());
}

void Romaneio::Marca(TDataSet* ds, double pedido) {
    ASSERT_TRUE(ds->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido)) << pedido;
    ds->Edit();
    ds->FieldByName(QStringLiteral("SELECIONA"))->SetAsInteger(1);
    ds->Post();
}

vcl::test::ActionResult Romaneio::Adiciona(std::initializer_list<double> pedidos) {
    for (double p : pedidos) Marca(f->Q_PedidosExpedidos, p);
    return ui.robot.Click(f->btnAdicionar);
}

std::vector<std::pair<int, int>> Romaneio::Buffer() const {
    std::vector<std::pair<int, int>> r;
    TDataSet* t = f->Q_Pedido_RomaneioTMP;
    if (!t->Active()) return r;
    // The walk moves the screen's own cursor, so its row is noted and set again at the end.
    const int atual = t->RecNo();
    t->DisableControls();
    for (t->First(); !t->Eof(); t->Next())
        r.emplace_back(static_cast<int>(t->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger()),
                       static_cast<int>(t->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO"))->AsInteger()));
    if (atual > 0) t->SetRecNo(atual);
    t->EnableControls();
    return r;
}

// NULLs read as 0: an order on no list gives "0/0", one placed second on list 23001 gives
// "23001/2".
QString Romaneio::Ligacao(double pedido) const {
    return Valor(QStringLiteral("SELECT concat(COALESCE(sequencial_romaneio, 0), '/', COALESCE(ordem_carregamento, 0)) "
                                "FROM kaldo_ven.pedido WHERE sequencial_pedido = %1")
                     .arg(pedido));
}

} // namespace kaldo::test
