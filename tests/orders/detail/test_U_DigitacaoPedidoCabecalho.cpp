// The order header of a new order: the client, representative, team,
// section, port and remittance client with their searches and exits, the
// defaults the client exit takes (category, price table, condition, species),
// the next-field rule, the category and price-table exits, the currency
// index and the maximum-price check.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cmath>

using namespace vcl;
using namespace kaldo;

namespace {

// Decodes the literal as UTF-8, so the accented names and messages in the SQL and in the expected
// texts compare equal to what the database and the screen return. Column names such as "Código"
// must go through it as well.
QString Q(const char* t) { return QString::fromUtf8(t); }

// Company 79, regions 7901 "Norte" and 7902 "Sul" with the user's rows and
// 7903 without; agents 7911 (regions 7901-7903) and 7912 (region 7901);
// clients 7901 (Norte), 7902 (Sul), 7903 (no region), 7904 (inactive, Norte),
// 7905 (abroad, Norte), 7906 (region 7903); entity code = 79000 + key % 100.
class CabecalhoPedido : public kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe> {
protected:
    // Parents go in before the rows that refer to them: companies, regions and cities first, then
    // entities, then the clients and agents built on those entities, and last the links between
    // client and agent. New rows need a place in this order and a matching delete in Limpa.
    void InsertRows() override {
        // Clears the key range first, so rows left by a run that stopped before TearDown do not
        // collide with the inserts below.
        Limpa();
        usuario = UsuarioAtual().toUpper();
        // Limpa does not cover this table, so the user's own employee row is replaced here. The
        // new row starts with visualizar_pedidos = 1; the agent exit test lowers it to 0 and later
        // links the row to an entity.
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos) VALUES ('%1', 7901, 1)")
                .arg(usuario));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (79, 'Empresa Cabeçalho'), (791, 'Outra')"));
        // The 'R' written here is a starting value: Novo overwrites the mode with its argument
        // before it creates the list. The zero in tabela_preco_descentralizada is raised to 1 by
        // the price table test.
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, filtro_categoria_pedido, "
              "busca_especie_cobranca_venda, tabela_preco_descentralizada) VALUES (79, 'R', 0, 0, 0)"));
        Run(Q("INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (7901, 'Norte'), (7902, 'Sul'), "
              "(7903, 'Sem usuários')"));
        // Region 7901 belongs to the test user and 7902 to 'OUTRO', while 7903 gets no row. The
        // tests use the three to tell "the user's region", "somebody else's region" and "a region
        // nobody has" apart.
        Run(Q("INSERT INTO kaldo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (7901, '%1'), (7902, 'OUTRO')")
                .arg(usuario));
        // City 7902 has no IBGE code and, below, postal code 79600-000 has no city. Together with
        // the complete pair 79500-000 and city 7901 they supply the failing and passing addresses
        // of the postal test.
        Run(Q("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (7901, 'Lages', 'SC', "
              "'4209300'), (7902, 'Sem Código', 'SC', NULL)"));
        Run(Q("INSERT INTO kaldo_fin.cep (cep, codigo_cidade) VALUES ('79500-000', 7901), ('79600-000', NULL), "
              "('79700-000', 7902)"));
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, cep, uf, cpf_cnpj) VALUES "
              "(7901, 79001, 'Cliente Norte Ltda', 'Norte', 1, '79500-000', 'SC', '1'), "
              "(7902, 79002, 'Cliente Sul Ltda', 'Sul', 1, '79500-000', 'SC', '2'), "
              "(7903, 79003, 'Sem Região Ltda', 'Sem Região', 1, '79500-000', 'SC', '3'), "
              "(7904, 79004, 'Inativo Ltda', 'Inativo', 0, '79500-000', 'SC', '4'), "
              "(7905, 79005, 'Exterior Inc', 'Exterior', 1, '79500-000', 'EX', '5'), "
              "(7906, 79006, 'Região Livre Ltda', 'Livre', 1, '79500-000', 'SC', '6'), "
              "(7911, 79011, 'Agente Um Ltda', 'Agente Um', 1, NULL, 'SC', NULL), "
              "(7912, 79012, 'Agente Dois Ltda', 'Agente Dois', 1, NULL, 'SC', NULL), "
              "(7913, 79013, 'Agente Três Ltda', 'Agente Três', 1, NULL, 'SC', NULL)"));
        // The client key equals the entity key, and the CASE spreads the regions: 7902 goes to
        // region 7902, 7903 gets none, 7906 goes to 7903, and 7901, 7904 and 7905 fall to the ELSE
        // with 7901. The constant 7901 at the end of the column list is the client situation that
        // Termos attaches payment terms to.
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf, cep, sequencial_regiao_venda, "
              "sequencial_situacao_cliente) SELECT id_entidade, id_entidade, nome, uf, cep, CASE id_entidade WHEN 7902 THEN 7902 "
              "WHEN 7903 THEN NULL WHEN 7906 THEN 7903 ELSE 7901 END, 7901 FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 7901 "
              "AND 7906"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia, venda_padrao) "
              "VALUES (7911, 7911, 'Agente Um Ltda', 'Agente Um', 'N'), (7912, 7912, 'Agente Dois Ltda', 'Agente Dois', 'N'), "
              "(7913, 7913, 'Agente Três Ltda', 'Agente Três', 'N')"));
        // Agent 7913 is left out on purpose of the data: with no region row it is the agent that
        // the exit in mode "R" refuses even when the order has no region.
        Run(Q("INSERT INTO kaldo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (7911, 7901), "
              "(7911, 7902), (7911, 7903), (7912, 7901)"));
        // Agent 7911 has a live link to all six clients. Agent 7912 has two links: the one to 7902
        // carries a data_exclusao and so counts as deleted, the one to 7905 is live. Tests that
        // expect a single client for 7912 rest on this difference.
        Run(Q("INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante, data_exclusao, "
              "usuario_exclusao) VALUES (7901, 7911, NULL, NULL), (7902, 7911, NULL, NULL), (7903, 7911, NULL, NULL), "
              "(7904, 7911, NULL, NULL), (7905, 7911, NULL, NULL), (7906, 7911, NULL, NULL), "
              "(7902, 7912, LOCALTIMESTAMP(0), 'X'), (7905, 7912, NULL, NULL)"));
    }
    // The forms are closed before the rows go, because they hold open datasets on them. The
    // configuration table is emptied only if Configuracao inserted its row; a row that was there
    // before stays. The base TearDown runs last, after the SQL here is done.
    void TearDown() override {
        Fecha();
        Limpa();
        if (criouConfiguracao) Run(Q("DELETE FROM kaldo.config_kaldo"));
        kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe>::TearDown();
    }
    // Deletes run from the dependent rows to the rows they refer to, for example item_pedido
    // before pedido, tabela_preco before indice and cliente before entidade. Nearly all conditions
    // cover 7900 to 7999, so a test that takes keys outside that range, or writes to another
    // table, must extend this list at the right position.
    void Limpa() {
        for (const char* s : {
                 "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa IN (79, 791)",
                 "DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.ocorrencia_tabela_preco WHERE sequencial_tabela_preco BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.cliente_tabela_preco WHERE codigo_cliente BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.tabela_preco_representante WHERE codigo_representante BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.secao_comercial_cliente WHERE codigo_cliente BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.secao_comercial WHERE id_secao_comercial BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.indice WHERE codigo_indice = 79",
                 "DELETE FROM kaldo_ven.porto WHERE sequencial_porto = 7901",
                 "DELETE FROM kaldo_ven.categoria_pedido_representante WHERE codigo_representante BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.categoria_pedido_cliente WHERE codigo_cliente BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.categoria_pedido_empresa WHERE sequencial_categoria_pedido BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.especie_cobranca_cliente WHERE codigo_cliente BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_situacao_cliente BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.condicao_pagamento WHERE sequencial_condicao_pagamento BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.equipe_venda_membro WHERE id_equipe_venda BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.equipe_venda_usuario WHERE id_equipe_venda BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.equipe_venda WHERE id_equipe_venda BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.cliente_representante WHERE codigo_representante BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.regiao_representante WHERE codigo_representante BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.representante WHERE codigo_representante BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.cep WHERE cep IN ('79500-000', '79600-000', '79700-000')",
                 "DELETE FROM kaldo_fin.cidade WHERE codigo_cidade IN (7901, 7902)",
                 "DELETE FROM kaldo_fin.regiao_usuario WHERE sequencial_regiao_venda BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_fin.regiao_venda WHERE sequencial_regiao_venda BETWEEN 7900 AND 7999",
                 "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 79",
                 "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa IN (79, 791)"})
            Run(QString::fromLatin1(s));
    }
    // No screen is made by the base fixture. The detail works on the list's dataset and depends on
    // the mode, so each test opens the pair itself through Novo, often several times.
    TF_DigitacaoPedidoDetalhe* CreateScreen() override { return nullptr; }

    // The list over no order, the detail inserting a new one of company 79.
    void Novo(const char* modo = "R") {
        // The mode must be in the table before the list is created, since Q_Parametros is reopened
        // below to read the row of company 79.
        Run(Q("UPDATE kaldo_ven.parametros SET filtro_digitacao_pedido = '%1' WHERE codigo_empresa = 79").arg(Q(modo)));
        lista = CreateForm<TF_DigitacaoPedido>(Application);
        F_DigitacaoPedido = lista;
        lista->origem = QStringLiteral("CA");
        // A new parameter value takes effect when the query is opened again, hence the close, set
        // and open. The same sequence is used for the order query below.
        lista->Q_Parametros->Close();
        lista->Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(79);
        lista->Q_Parametros->Open();
        m = lista->MainTable;
        m->Close();
        // No order has the key -1, so the list opens empty and the record inserted below is the
        // only one. The marker has to be replaced while the query is closed.
        SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = -1 "));
        for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
            m->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
        m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(79);
        // A TDateTime counts days, with the time of day as the fraction, so floor keeps the date
        // alone: 45000.75 becomes 45000. Both ends of the period are set to the server's current
        // day.
        m->ParamByName(QStringLiteral("DATA")).SetAsDateTime(std::floor(DataHoraServidor()));
        m->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(std::floor(DataHoraServidor()));
        m->Open();
        if (lista->Q_Empresa->Active()) lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 79);
        form = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
        F_DigitacaoPedidoDetalhe = form;
        // The detail edits the list's own dataset. That is why F and T, which read through m, see
        // what the form's exits write, and why a value set through F is what the edits hold.
        form->MainTable = m;
        m->AfterInsert = nullptr;   // the header editor alone, without the list's new-order defaults
        // The record enters the insert state before the form is shown, so showing it already finds
        // a new order. The company is set by hand because the list's AfterInsert handler was
        // removed above.
        m->Insert();
        F("CODIGO_EMPRESA")->SetAsInteger(79);
        form->Show();
    }
    // The detail goes first because its MainTable is the list's dataset. The dataset m is not
    // freed here, only forgotten, as it goes with the list. Resetting the pointers lets TearDown
    // call this again after a test has closed its own forms.
    void Fecha() {
        if (form) form->Free();
        form = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
        m = nullptr;
    }
    // Looks the field up in the current dataset at each call. A field pointer must not be kept
    // across Fecha and Novo, since the dataset behind it is replaced; a wrong column name raises
    // an exception.
    TField* F(const char* c) { return m->FieldByName(QString::fromLatin1(c)); }
    // A null field also reads as an empty string, so the tests that must tell null from empty use
    // IsNull on F instead.
    QString T(const char* c) { return F(c)->AsString(); }
    // The order's representative, as its exit leaves it.
    void Agente(int codigo) {
        // For 7911 the remainder is 11, which gives the entity code 79011. The agent's own exit is
        // not run, so none of its checks or team defaults happen; tests of those call DBEdit1Exit
        // themselves.
        F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(79000 + codigo % 100);
        F("CODIGO_REPRESENTANTE")->SetAsInteger(codigo);
        form->Agente_OK = true;
    }
    // Types the client and leaves its edit.
    void SaiCliente(int codigo) {
        // The enter event comes first because the exit compares the typed code with the one
        // present on entry. If the caller has already put the same code in the field, the client
        // counts as unchanged; any other code makes it a changed client.
        form->DBEdit4Enter(form->DBEdit4);
        F("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(79000 + codigo % 100);
        form->DBEdit4Exit(form->DBEdit4);
    }
    // Returns the values in row order, so a caller that does not care about the order has to sort
    // them. No rows give an empty list.
    QStringList Codigos(const QString& sql, const char* coluna = "Código") {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(Q(coluna))->AsString();
        return r;
    }
    // Called at the end of each test to check that the scripted dialogs are used up; on failure
    // the transcript is printed to show which dialogs came.
    void Done() { EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString(); }
    // Without the environment variable, or with an empty one, no picture is written and nothing is
    // checked. With it, the directory is created when needed and a failed save fails the test.
    void SalvaImagem(const QImage& img, const QString& nome) {
        const char* dir = std::getenv("KALDO_SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
    }

    // Payment terms of situation 7901: "79A" and "79B" (principal) on table
    // number 7901 (type "UN"), the client's own table.
    void Termos() {
        Run(Q("INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) "
              "VALUES (7901, '79A', 'A vista'), (7902, '79B', '30 dias')"));
        // Situation 7901 is the one InsertRows gives to the clients of the fixture. The term 7902
        // is the principal, so it is the default while both exist; tests delete the row of term
        // 7901 to see what happens with a single one.
        Run(Q("INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, principal) "
              "VALUES (7901, 7901, 0), (7901, 7902, 1)"));
        Tabela(7901, 7901, "Tabela Norte");
        Run(Q("INSERT INTO kaldo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES (7901, 7901, 1)"));
    }
    void Tabela(int seq, int numero, const char* descricao, int empresa = 79, const char* extra = "") {
        // The table is made valid and of unit 'UN', with no price variation. The company defaults
        // to 79; passing 791 makes a table that belongs to the other company. The description is
        // pasted between quotes, so it must not contain one.
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, cancelado, "
              "codigo_empresa, variacao_unidade_vendida, tipo_qtde_negociada) VALUES (%1, %2, '%3', 'UN', 0, %4, 0, 'I')")
                .arg(seq)
                .arg(numero)
                .arg(Q(descricao))
                .arg(empresa));
        if (*extra) Run(Q("UPDATE kaldo_ven.tabela_preco SET %1 WHERE sequencial_tabela_preco = %2").arg(Q(extra)).arg(seq));
    }
    void Categoria(int seq, const char* descricao, const char* extra = "") {
        // By default the category is active, open to all companies and not a default. The extra
        // text is pasted after SET as it stands, so string values bring their own quotes, as in
        // "sub_operacao = 'EXP'".
        Run(Q("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permissao_empresa, "
              "categoria_default) VALUES (%1, '%2', 1, 0, 0)")
                .arg(seq)
                .arg(Q(descricao)));
        if (*extra) Run(Q("UPDATE kaldo_ven.categoria_pedido SET %1 WHERE sequencial_categoria_pedido = %2").arg(Q(extra)).arg(seq));
    }

    // The configuration row the settings are written on.
    void Configuracao() {
        // The settings are changed by UPDATE without a condition, which would touch nothing in an
        // empty table, so one row must exist. An existing row is left alone and the flag stays
        // false; only a row inserted here is marked for TearDown to delete.
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(Q("SELECT count(*) N FROM kaldo.config_kaldo"));
        q.Open();
        if (q.FieldByName(QStringLiteral("N"))->AsInteger() > 0) return;
        Run(Q("INSERT INTO kaldo.config_kaldo (calculo_faturamento) VALUES ('METODO_C')"));
        criouConfiguracao = true;
    }

    // Both forms are owned here from Novo until Fecha; m is borrowed from lista and is valid only
    // while that form lives.
    TF_DigitacaoPedido* lista = nullptr;
    TQuery* m = nullptr;
    QString usuario;
    // True only after Configuracao inserted the row itself. TearDown deletes without a condition,
    // so setting this for a row that already existed would lose the real configuration.
    bool criouConfiguracao = false;
};

// The client exit: an empty edit clears and runs nothing; mode "R" keeps the
// list's region for an unchanged client and takes the client's own for a new
// one; a client outside the region or of another agent is refused.
TEST_F(CabecalhoPedido, TheClientExitByModeAndRegion) {
    Novo();
    Agente(7911);
    F("CODIGO_CLIENTE")->SetAsInteger(7901);
    F("NOME_CLIENTE")->SetAsString(Q("Velho"));
    // The entity code was never filled in on this record, so the edit is empty while client key
    // 7901 and an old name are still there. The exit has to drop both, otherwise the order would
    // keep a client that the user no longer sees.
    form->DBEdit4Exit(form->DBEdit4);   // empty edit
    EXPECT_TRUE(F("CODIGO_CLIENTE")->IsNull());
    EXPECT_TRUE(F("NOME_CLIENTE")->IsNull());
    EXPECT_FALSE(form->Cliente_OK);
    EXPECT_TRUE(F("SEQUENCIAL_REGIAO_VENDA")->IsNull());   // no client data read

    // The list's region 7902 kept for the client typed when the edit was entered.
    F("SEQUENCIAL_REGIAO_VENDA")->SetAsInteger(7902);
    // Setting the code before SaiCliente makes the enter event record 79002, and the exit then
    // finds the same 79002. The client is therefore unchanged and the order's region 7902 is kept.
    F("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(79002);
    SaiCliente(7902);
    EXPECT_EQ(T("CODIGO_CLIENTE"), Q("7902"));
    EXPECT_EQ(F("SEQUENCIAL_REGIAO_VENDA")->AsInteger(), 7902);
    EXPECT_TRUE(form->Cliente_OK);
    // A changed client is checked against every region of the agent and brings its own.
    F("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(79002);
    // Entry records 79002 and the exit finds 79001, so the client is a new one. Region 7902 of the
    // order no longer restricts it, and the client's own region 7901 replaces it.
    SaiCliente(7901);
    EXPECT_EQ(T("CODIGO_CLIENTE"), Q("7901"));
    EXPECT_EQ(F("SEQUENCIAL_REGIAO_VENDA")->AsInteger(), 7901);
    EXPECT_EQ(T("REGIAO_VENDA"), Q("Norte"));
    // Unchanged but outside the order's region: refused, the edit emptied.
    F("SEQUENCIAL_REGIAO_VENDA")->SetAsInteger(7902);
    ui.ExpectMessage(mtWarning, Q("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!"));
    // Client 7901 belongs to region 7901 while the order now says 7902. The code is set before the
    // enter event and not touched afterwards, which keeps the client "unchanged" and makes the
    // order's region count.
    F("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(79001);
    form->DBEdit4Enter(form->DBEdit4);
    EXPECT_THROW(form->DBEdit4Exit(form->DBEdit4), EAbort);
    EXPECT_TRUE(F("CODIGO_ENTIDADE_CLIENTE")->IsNull());
    Fecha();

    // Other modes: only live links of the order's agent.
    Novo("E");
    Agente(7912);
    // Agent 7912 has no row at all for client 7901 and only a deleted one for 7902, and both must
    // give the same refusal. Client 7905, tried after the loop, has the live link.
    for (int cliente : {7901, 7902}) {   // no link; a deleted link
        ui.ExpectMessage(mtWarning, Q("Este Cliente não é deste Representante!"));
        EXPECT_THROW(SaiCliente(cliente), EAbort) << cliente;
    }
    SaiCliente(7905);
    EXPECT_EQ(T("CODIGO_CLIENTE"), Q("7905"));
    // The client's entity has 'EX' as its state, which is what brings up the export tab.
    EXPECT_TRUE(form->Tab_Exp->TabVisible());   // a foreign client
    Fecha();

    // A client without region; an inactive client.
    Novo("E");
    // Agent 7911 is linked to both clients, so the refusals below come from the clients' own data
    // and not from a missing link: 7903 has no region, 7904 has ativa = 0.
    Agente(7911);
    ui.ExpectMessage(mtInformation, Q(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o "
                                      "cliente ou informe uma região \r na tela de seleção de pedidos."));
    EXPECT_THROW(SaiCliente(7903), EAbort);
    ui.ExpectMessage(mtError, Q("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_THROW(SaiCliente(7904), EAbort);
    EXPECT_TRUE(form->Cliente_OK);
    Done();
}

// The postal checks of the client exit: the entity's then the client's own.
TEST_F(CabecalhoPedido, TheSixPostalMessages) {
    // The postal codes are pasted into SQL, so they are written as SQL values: NULL bare and the
    // others with quotes. In the first three cases the client's code is the complete 79500-000, in
    // the last three the entity's is, so each message has a single cause.
    const struct {
        const char* entidade;
        const char* cliente;
        const char* texto;
    } casos[] = {
        {"NULL", "'79500-000'", "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!"},
        {"'79600-000'", "'79500-000'",
         "Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: 79600-000"},
        {"'79700-000'", "'79500-000'",
         "Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: 7902 - Sem Código"},
        {"'79500-000'", "NULL", "Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!"},
        {"'79500-000'", "'79600-000'", "Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: 79600-000"},
        {"'79500-000'", "'79700-000'",
         "Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: 7902 - Sem Código"},
    };
    // The rows are changed before the form is opened. For the third case, 79700-000 leads to city
    // 7902, whose IBGE code is null, and so the message ends in "7902 - Sem Código". The form is
    // closed in each round because Novo overwrites the pointers without freeing the old forms.
    for (const auto& c : casos) {
        Run(Q("UPDATE kaldo_ven.entidade SET cep = %1 WHERE id_entidade = 7901").arg(Q(c.entidade)));
        Run(Q("UPDATE kaldo_fin.cliente SET cep = %1 WHERE codigo_cliente = 7901").arg(Q(c.cliente)));
        Novo();
        Agente(7911);
        ui.ExpectMessage(mtWarning, Q(c.texto));
        EXPECT_THROW(SaiCliente(7901), EAbort) << c.texto;
        Fecha();
    }
    Done();
}

// The client lists by mode, and the search choosing a client; the agents
// of the client in its region: one replaces the typed agent, none refuses.
TEST_F(CabecalhoPedido, TheClientListsAndTheAgentsOfTheClient) {
    // The lists follow from the links in InsertRows. Agent 7912 in mode "E" has one live link,
    // 79005. Agent 7911 in mode "R" with region 7901 gets the three clients of that region;
    // without a region it gets those of its three regions, which leaves out 79003, the client
    // without one. With no agent all six are listed, the inactive 79004 included.
    const struct {
        const char* modo;
        int agente;   // 0: none
        int regiao;
        const char* oferecidos;
    } casos[] = {
        {"E", 7912, 0, "79005"},
        {"E", 0, 0, "79001 79002 79003 79004 79005 79006"},
        {"R", 0, 0, "79001 79002 79003 79004 79005 79006"},
        {"R", 7911, 7901, "79001 79004 79005"},
        {"R", 7911, 0, "79001 79002 79004 79005 79006"},
    };
    for (const auto& c : casos) {
        Novo(c.modo);
        if (c.agente) Agente(c.agente);
        if (c.regiao) F("SEQUENCIAL_REGIAO_VENDA")->SetAsInteger(c.regiao);
        QStringList codigos;   // this fixture's clients among the demo's
        // The query also returns clients that are not the fixture's, so codes outside 79000 to
        // 79999 are dropped. The inner c is a client code and hides the case of the outer loop.
        // Sorting as text is correct here since the codes all have five digits.
        for (const QString& c : Codigos(form->SqlPesquisaCliente()))
            if (c.toInt() >= 79000 && c.toInt() < 80000) codigos << c;
        codigos.sort();
        EXPECT_EQ(codigos.join(u' '), Q(c.oferecidos)) << c.modo << c.agente << ' ' << c.regiao;
        Fecha();
    }
    // The search in mode "R" without an agent: the chosen client's single agent
    // of its region is not put in while the agent edit is empty.
    Novo();
    // The handler must be registered before the click, because the search is modal and the click
    // does not return until it closes. Inside, the row is located and the dialog's own OK button
    // is pressed, as a user would.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Código"), 79002));
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    form->B_ClienteClick(form->B_Cliente);
    EXPECT_EQ(T("CODIGO_CLIENTE"), Q("7902"));
    EXPECT_EQ(F("SEQUENCIAL_REGIAO_VENDA")->AsInteger(), 7902);
    EXPECT_TRUE(F("CODIGO_ENTIDADE_REPRESENTANTE")->IsNull());
    // With an agent typed, the client's one agent of the region replaces it.
    F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(79012);
    F("CODIGO_REPRESENTANTE")->SetAsInteger(7912);
    // Region 7902, the region of client 7902, passes from 'OUTRO' to the test user. The client's
    // link to 7912 is deleted, so 7911 is the one agent left and takes the place of the typed
    // 7912.
    Run(Q("UPDATE kaldo_fin.regiao_usuario SET usuario = '%1' WHERE sequencial_regiao_venda = 7902").arg(usuario));
    form->CarregaDadosCliente();
    EXPECT_EQ(F("CODIGO_ENTIDADE_REPRESENTANTE")->AsInteger(), 79011);
    EXPECT_EQ(F("CODIGO_REPRESENTANTE")->AsInteger(), 7911);
    EXPECT_EQ(T("NOME_FANTASIA_REPRESENTANTE"), Q("Agente Um"));
    EXPECT_TRUE(form->Agente_OK);
    // Region 7903 has no user rows: no agent.
    F("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(79006);
    ui.ExpectMessage(mtWarning, Q("Não existe Representante relacionado com este cliente!"));
    EXPECT_THROW(form->CarregaDadosCliente(), EAbort);
    Done();
}

// The agent exit per mode: the region and the user's rights in it, the
// user's teams; the agent's fields and its team.
TEST_F(CabecalhoPedido, TheAgentExitPerMode) {
    Novo();
    F("SEQUENCIAL_REGIAO_VENDA")->SetAsInteger(7902);
    // Agent 7912 covers region 7901 alone, so with region 7902 on the order it is refused. Agent
    // 7911 covers 7902 too and is accepted next, although the region's row is that of another
    // user, since the test user may see all orders at this point.
    F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(79012);   // not of region 7902
    ui.ExpectMessage(mtWarning, Q("Este representante não está relacionado com a região de venda ou \rnão há permissões na "
                                  "região de venda para o usuário ! "));
    EXPECT_THROW(form->DBEdit1Exit(form->DBEdit1), EAbort);
    F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(79011);
    form->DBEdit1Exit(form->DBEdit1);   // region 7902 has rows of another user
    EXPECT_EQ(F("CODIGO_REPRESENTANTE")->AsInteger(), 7911);
    EXPECT_EQ(T("NOME_FANTASIA_REPRESENTANTE"), Q("Agente Um"));
    EXPECT_EQ(T("FORMA_PEDIDO"), Q("N"));
    EXPECT_TRUE(form->Agente_OK);
    F("SEQUENCIAL_REGIAO_VENDA")->Clear();
    F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(79013);   // no region at all
    ui.ExpectMessage(mtWarning, Q("Este representante não está relacionado com pelo menos uma região de venda ou \rnão há "
                                  "permissões nas regiões de venda para o usuário ! "));
    EXPECT_THROW(form->DBEdit1Exit(form->DBEdit1), EAbort);
    Fecha();
    // Without the right to see every order only regions with the user's row count.
    Run(Q("UPDATE kaldo_rh.funcionario SET visualizar_pedidos = 0 WHERE upper(username) = '%1'").arg(usuario));
    Novo();
    F("SEQUENCIAL_REGIAO_VENDA")->SetAsInteger(7902);
    F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(79011);
    ui.ExpectMessage(mtWarning, Q("Este representante não está relacionado com pelo a região de venda ou \rnão há permissões nas "
                                  "região de venda para o usuário ! "));
    EXPECT_THROW(form->DBEdit1Exit(form->DBEdit1), EAbort);
    F("SEQUENCIAL_REGIAO_VENDA")->SetAsInteger(7901);
    form->DBEdit1Exit(form->DBEdit1);
    EXPECT_TRUE(form->Agente_OK);
    Fecha();

    // Teams: team 7901 ("791") of the user with agent 7911; team 7902 ("792") of
    // the user with agents 7911 and 7912.
    Run(Q("INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (7901, 791, 'Equipe "
          "Um'), (7902, 792, 'Equipe Dois'), (7903, 793, 'Equipe Alheia')"));
    // The text %1 occurs twice, and arg replaces both with the user name. Team 7903 goes to
    // 'OUTRO', so its member 7913 is in no team of the test user.
    Run(Q("INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (7901, '%1'), (7902, '%1'), "
          "(7903, 'OUTRO')")
            .arg(usuario));
    Run(Q("INSERT INTO kaldo_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (7901, 7911), "
          "(7902, 7911), (7902, 7912), (7903, 7913)"));
    Novo("E");
    EXPECT_TRUE(form->Panel_EquipeVenda->Visible());
    // The lookup gives the team code only when it is unambiguous. Agent 7912 is in team 792 alone
    // and gets it; 7911 is in 791 and 792, so the answer is null and the team is left to the user.
    EXPECT_EQ(form->BuscaEquipeVendaRepresentante(Variant(7912)).toInt(), 792);
    EXPECT_TRUE(VarIsNull(form->BuscaEquipeVendaRepresentante(Variant(7911))));   // two teams
    F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(79012);
    form->DBEdit1Exit(form->DBEdit1);
    EXPECT_EQ(F("CODIGO_EQUIPE_VENDA")->AsInteger(), 792);   // its single team
    EXPECT_EQ(T("DESCRICAO_EQUIPE_VENDA"), Q("Equipe Dois"));
    EXPECT_EQ(F("ID_EQUIPE_VENDA")->AsInteger(), 7902);
    // Agent 7912 is a member of 792 and not of 791. A team already on the order is therefore
    // checked against the agent and not silently replaced by the agent's single team.
    F("CODIGO_EQUIPE_VENDA")->SetAsInteger(791);
    ui.ExpectMessage(mtWarning, Q("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"));
    EXPECT_THROW(form->DBEdit1Exit(form->DBEdit1), EAbort);
    F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(79013);   // member of a team of another user only
    F("CODIGO_EQUIPE_VENDA")->Clear();
    ui.ExpectMessage(mtWarning, Q("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"));
    EXPECT_THROW(form->DBEdit1Exit(form->DBEdit1), EAbort);
    // The team exit: an unknown or another user's code empties the team, without a message.
    F("CODIGO_EQUIPE_VENDA")->SetAsInteger(793);
    form->dbEquipeVendaExit(form->dbEquipeVenda);
    EXPECT_TRUE(F("DESCRICAO_EQUIPE_VENDA")->IsNull());
    EXPECT_TRUE(F("ID_EQUIPE_VENDA")->IsNull());
    F("CODIGO_EQUIPE_VENDA")->SetAsInteger(791);
    form->dbEquipeVendaExit(form->dbEquipeVenda);
    EXPECT_EQ(T("DESCRICAO_EQUIPE_VENDA"), Q("Equipe Um"));
    Fecha();

    // A user who is an agent: of type "V" the agent is fixed, of type "S" it may change.
    Run(Q("UPDATE kaldo_rh.funcionario SET id_entidade = 7912 WHERE upper(username) = '%1'").arg(usuario));
    for (const char* tipo : {"V", "S"}) {
        Run(Q("UPDATE kaldo_fin.representante SET tipo_agente = '%1' WHERE codigo_representante = 7912").arg(Q(tipo)));
        Novo("E");
        const bool gerente = Q(tipo) == Q("S");
        EXPECT_EQ(F("CODIGO_REPRESENTANTE")->AsInteger(), 7912) << tipo;
        EXPECT_EQ(F("CODIGO_EQUIPE_VENDA")->AsInteger(), 792) << tipo;
        EXPECT_TRUE(form->vRepresentanteDigitando) << tipo;
        EXPECT_EQ(form->vTipoRepresentante, Q(tipo));
        // The exit of a typing agent leaves the focus where it is.
        form->DBEditDataEmissao->SetFocus();
        F("CODIGO_EQUIPE_VENDA")->SetAsInteger(791);
        ui.ExpectMessage(mtWarning, Q("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"));
        EXPECT_THROW(form->DBEdit1Exit(form->DBEdit1), EAbort) << tipo;
        EXPECT_EQ(form->ActiveControl(), form->DBEditDataEmissao) << tipo;
        (void)gerente;
        Fecha();
    }
    Done();
}

// Sections, port and remittance client.
TEST_F(CabecalhoPedido, SectionsPortAndTheRemittanceClient) {
    // The section carries its own table 7903, while the client has 7904 marked as default. Two
    // different numbers let the test see which source filled the order.
    Tabela(7903, 7903, "Tabela Seção");
    Run(Q("INSERT INTO kaldo_ven.secao_comercial (id_secao_comercial, descricao) VALUES (7901, 'Açougue')"));
    Run(Q("INSERT INTO kaldo_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente, sequencial_tabela_preco) VALUES "
          "(7901, 7901, 7903)"));
    Tabela(7904, 7904, "Tabela Própria");
    Run(Q("INSERT INTO kaldo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES (7901, 7904, 1)"));
    Novo();
    Agente(7911);
    SaiCliente(7901);
    EXPECT_TRUE(form->Panel_Secao->Visible());
    EXPECT_FALSE(form->DBEdit5->Enabled());
    EXPECT_EQ(form->DBEdit5->Color(), clMenu);
    // The client's default table 7904 exists but is not used: a client with sections gets its
    // table from the section chosen. The price table edit is closed for the same reason, and
    // Secao_OK stays false until a section is picked.
    EXPECT_TRUE(F("NUMERO_TABELA")->IsNull());   // no automatic table with sections
    EXPECT_FALSE(form->Secao_OK);
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(p.Query->RecordCount(), 1);
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    form->b_secaoClick(form->b_secao);
    EXPECT_EQ(T("DESCRICAO_SECAO_COMERCIAL"), Q("Açougue"));
    EXPECT_EQ(F("NUMERO_TABELA")->AsInteger(), 7903);
    EXPECT_EQ(T("DESCRICAO_TABELA_PRECO"), Q("Tabela Seção"));
    EXPECT_TRUE(form->Secao_OK);
    EXPECT_TRUE(form->TabelaPreco_OK);

    Run(Q("INSERT INTO kaldo_ven.porto (sequencial_porto, descricao, uf) VALUES (7901, 'Itajaí', 'SC')"));
    F("SEQUENCIAL_PORTO")->SetAsInteger(7901);
    form->DBEdit14Exit(form->DBEdit14);
    EXPECT_EQ(T("DESCRICAO_PORTO"), Q("Itajaí"));
    // Port 7999 does not exist. The exit empties the description without a dialog and leaves the
    // typed number, which ConfiguraAbasCategoria clears further down.
    F("SEQUENCIAL_PORTO")->SetAsInteger(7999);
    form->DBEdit14Exit(form->DBEdit14);
    EXPECT_EQ(T("DESCRICAO_PORTO"), QString());

    // The remittance client is a client key linked to the order's agent.
    F("CODIGO_CLIENTE_REMESSA")->SetAsInteger(7902);
    form->DBEdit15Exit(form->DBEdit15);
    EXPECT_EQ(T("RAZAO_CLIENTE_REMESSA"), Q("Cliente Sul Ltda"));
    Agente(7912);   // 7902 is no longer linked to this agent
    ui.ExpectMessage(mtError, Q("Cliente não Encontrado"));
    form->DBEdit15Exit(form->DBEdit15);
    EXPECT_TRUE(F("CODIGO_CLIENTE_REMESSA")->IsNull());
    EXPECT_TRUE(F("RAZAO_CLIENTE_REMESSA")->IsNull());
    EXPECT_FALSE(form->tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible());
    // The search returns the client key of the agent's live links.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // Agent 7912 has one live link, so one row is offered, and its first column is the client
        // key 7905 that the edit needs.
        EXPECT_EQ(p.Query->RecordCount(), 1);
        EXPECT_EQ(p.Query->Fields()[0]->AsInteger(), 7905);
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    form->SpeedButton4Click(form->SpeedButton4);
    EXPECT_EQ(T("RAZAO_CLIENTE_REMESSA"), Q("Exterior Inc"));

    // The remittance tab and its SEFAZ panel by category.
    Categoria(7901, "Remessa", "gerar_nota_remessa = 1");
    Categoria(7902, "Exportação", "sub_operacao = 'EXP'");
    // The block history row belongs to 7905, the remittance client chosen just above. With it and
    // a category that generates a remittance note the SEFAZ panel is shown.
    Run(Q("INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, tipo_motivo) VALUES "
          "(7901, 7905, 7)"));
    // Switching the category also cleans the order. The remittance category hides the export tab
    // and clears the port, 7999 at this point; the export category then hides the remittance tab
    // and clears the remittance client, so no value stays behind on a hidden tab.
    F("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(7901);
    form->ConfiguraAbasCategoria();
    EXPECT_TRUE(form->tabRemessaContaOrdem->TabVisible());
    EXPECT_TRUE(form->tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible());
    EXPECT_FALSE(form->Tab_Exp->TabVisible());
    EXPECT_TRUE(F("SEQUENCIAL_PORTO")->IsNull());
    F("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(7902);
    form->ConfiguraAbasCategoria();
    EXPECT_FALSE(form->tabRemessaContaOrdem->TabVisible());
    EXPECT_FALSE(form->tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible());
    EXPECT_TRUE(F("CODIGO_CLIENTE_REMESSA")->IsNull());
    EXPECT_TRUE(form->Tab_Exp->TabVisible());
    Done();
}

// The condition and species defaults of the client exit.
TEST_F(CabecalhoPedido, TheConditionAndSpeciesDefaults) {
    Termos();
    Novo();
    Agente(7911);
    SaiCliente(7901);
    EXPECT_EQ(F("NUMERO_TABELA")->AsInteger(), 7901);
    // With two terms the default is only a proposal: the edit stays open and the flag stays false,
    // so the next-field rule still stops there. With the single term that is left after the delete
    // below, the edit is closed, grey and already confirmed.
    EXPECT_EQ(T("CODIGO_CONDICAO_PAGAMENTO"), Q("79B"));   // the principal of two
    EXPECT_EQ(F("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsInteger(), 7902);
    EXPECT_TRUE(form->DBEdit6->Enabled());
    EXPECT_EQ(form->DBEdit6->Color(), clWindow);
    EXPECT_FALSE(form->CondicaoPagamento_OK);
    Fecha();
    Run(Q("DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_condicao_pagamento = 7901"));
    Novo();
    Agente(7911);
    SaiCliente(7901);
    EXPECT_EQ(T("CODIGO_CONDICAO_PAGAMENTO"), Q("79B"));
    EXPECT_FALSE(form->DBEdit6->Enabled());
    EXPECT_EQ(form->DBEdit6->Color(), clMenu);
    EXPECT_TRUE(form->CondicaoPagamento_OK);
    Fecha();

    // Only 7901 has the minimum instalment check on. Its 1234.5 must appear as "1.234,50", with a
    // thousands dot and two decimals; the other two species show "Não há".
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, valida_minimo_parcelas, "
          "valor_minimo_parcela) VALUES (7901, 'Boleto', 'CO', 1, 1234.5), (7902, 'Cheque', 'CH', 0, 0), (7903, 'Depósito', "
          "'DE', 0, 0)"));
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (7911, 7903)"));
    // One species is fixed and confirmed. Of two, the one marked as default is proposed and the
    // edit stays open. Two without a default fall back to the agent's single species 7903, again
    // as an open proposal.
    const struct {
        const char* especies;   // the client's rows: (species, default)
        int esperada;
        bool ok;
        const char* minimo;
    } casos[] = {
        {"(7901, 0)", 7901, true, "1.234,50"},
        {"(7901, 0), (7902, 1)", 7902, false, "Não há"},
        {"(7901, 0), (7902, 0)", 7903, false, "Não há"},   // the agent's single one
    };
    // The client's rows are replaced before the form is opened. The pairs go into a VALUES list,
    // so "(7901, 0), (7902, 1)" becomes two rows of species and default flag.
    for (const auto& c : casos) {
        Run(Q("DELETE FROM kaldo_fin.especie_cobranca_cliente WHERE codigo_cliente = 7901"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) SELECT 7901, e, p "
              "FROM (VALUES %1) v(e, p)")
                .arg(Q(c.especies)));
        Novo();
        Agente(7911);
        SaiCliente(7901);
        EXPECT_EQ(F("ID_ESPECIE_COBRANCA")->AsInteger(), c.esperada) << c.especies;
        EXPECT_EQ(form->EspeciePagamento_OK, c.ok) << c.especies;
        EXPECT_EQ(T("DESCR_VALOR_MIN_PARCELA"), Q(c.minimo)) << c.especies;
        EXPECT_EQ(form->DBEdit11->Enabled(), !c.ok) << c.especies;
        Fecha();
    }
    Done();
}

// The next-field rule: the first False flag moves the focus to its control;
// all set opens the item entry.
TEST_F(CabecalhoPedido, TheNextFieldRule) {
    Novo();
    // The panels are shown by hand because their controls cannot take the focus while hidden, and
    // the species edit is enabled below for the same reason. In use these states depend on the
    // client, category and table.
    form->Panel_Secao->SetVisible(true);
    form->pnlNotaDevolucao->SetVisible(true);
    form->gbQtdeNegociadaMixProduto->SetVisible(true);
    int itens = 0;
    form->B_Adiciona->SetVisible(true);
    // Replaces the button's handler with a counter, so the test sees that the rule pressed it
    // without the item entry opening.
    form->B_Adiciona->OnClick = [&](TObject*) { ++itens; };
    // Position i here belongs to position i in controles, and both follow the order of the header.
    // A new step in the rule needs an entry in both arrays at the same place.
    bool* flags[] = {&form->Cliente_OK,       &form->Secao_OK,          &form->Categoria_OK,
                     &form->TabelaPreco_OK,   &form->CondicaoPagamento_OK, &form->EspeciePagamento_OK,
                     &form->NotaDevolucao_Ok, &form->DataEntrega_OK,    &form->QuantidadePrevista_OK};
    TWinControl* controles[] = {form->DBEdit4, form->DBEdit9,         form->DBEdit3,  form->DBEdit5,
                                form->DBEdit6, form->DBEdit11,        form->DBNotaDevolucao, form->CheckBox1,
                                form->edtQuantidadePrevista};
    form->DBEdit11->SetEnabled(true);
    form->Agente_OK = true;
    // One flag is false and the others true in each round, so the focus has one correct target:
    // with falso = 2 only Categoria_OK is false and DBEdit3 must get it. The flags are written
    // after the focus has moved, because the exit that runs then may change them.
    for (size_t falso = 0; falso < std::size(flags); ++falso) {
        form->DBEditDataEmissao->SetFocus();   // leaving the last control runs its exit first
        for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = i != falso;
        form->ProximoCampo();
        EXPECT_EQ(form->ActiveControl(), controles[falso]) << falso;
    }
    EXPECT_EQ(itens, 0);
    for (bool* f : flags) *f = true;
    // The agent is a precondition of the whole rule and not one of its steps: with the nine flags
    // set and the agent missing, neither the focus nor the item entry is asked for.
    form->Agente_OK = false;
    form->ProximoCampo();
    EXPECT_EQ(itens, 0);   // nothing without the agent
    form->Agente_OK = true;
    form->ProximoCampo();
    EXPECT_EQ(itens, 1);
    Done();
}

// Categories: the four sources with their row order, a shared category
// counted once; the exit refuses an inactive or foreign category and shows
// the return-note panel.
TEST_F(CabecalhoPedido, TheCategorySourcesAndTheCategoryExit) {
    Categoria(7901, "Venda");
    Categoria(7902, "Bonificação", "categoria_default = 1");
    Categoria(7903, "Troca", "faturamento_produto_falta = 1");
    Categoria(7904, "Inativa", "ativa = 0");
    Categoria(7905, "De outra empresa", "permissao_empresa = 1");
    // DEFAULT is a reserved word in SQL, so the column name has to stay in quotes. Category 7904
    // is the agent's default although it is inactive, which separates the rows counted for the
    // default from those offered by the search.
    Run(Q("INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, \"DEFAULT\") "
          "VALUES (7901, 7911, 0), (7902, 7911, 0), (7904, 7911, 1), (7905, 7911, 0)"));
    Run(Q("INSERT INTO kaldo_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente, \"DEFAULT\") VALUES "
          "(7901, 7901, 1), (7903, 7901, 0)"));
    // For source 0 the agent's default 7904 leads, then 7902 with categoria_default = 1, then the
    // rest; the search drops the inactive 7904 and 7905 of another company. Sources 2 and 3 join
    // agent and client rows in opposite order. Category 7901 occurs in both, so the count is 4 + 2
    // - 1 = 5.
    const struct {
        int fonte;
        const char* todas;      // the default's rows: code/type
        const char* oferecidas; // the search's rows
        int qtde;
    } casos[] = {
        {0, "7904 7902 7901 7905", "7902 7901", 4},
        {1, "7901 7903", "7901 7903", 2},
        {2, "7904/R 7902/R 7901/R 7905/R 7901/C 7903/C", "7902/R 7901/R 7901/C 7903/C", 5},
        {3, "7901/C 7903/C 7904/R 7902/R 7901/R 7905/R", "7901/C 7903/C 7902/R 7901/R", 5},
        {7, "7904 7902 7901 7905", "7902 7901", 4},   // outside 0-3 reads as 0
    };
    Novo();
    Agente(7911);
    F("CODIGO_CLIENTE")->SetAsInteger(7901);
    // Joins the codes in row order, as the order is part of what is tested. The TIPO column is
    // read only for the combined sources 2 and 3, where it tells agent rows (R) from client rows
    // (C).
    auto linhas = [&](const QString& sql, bool tipo) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(Q("Código"))->AsString() + (tipo ? QLatin1Char('/') + q.FieldByName(Q("TIPO"))->AsString() : QString());
        return r.join(u' ');
    };
    for (const auto& c : casos) {
        form->vFiltroCategoriaVenda = c.fonte;
        const bool tipo = c.fonte == 2 || c.fonte == 3;
        EXPECT_EQ(linhas(form->SqlCategorias(false, true), tipo), Q(c.todas)) << c.fonte;
        EXPECT_EQ(linhas(form->SqlCategorias(true, false), tipo), Q(c.oferecidas)) << c.fonte;
        // The distinct count is repeated on the rows, so the first one is enough. With no rows,
        // value(0) gives an empty string, which reads as 0.
        EXPECT_EQ(Codigos(form->SqlCategorias(false, true), "QTDE").value(0).toInt(), c.qtde) << c.fonte;
    }
    // A client and agent sharing one single category get it by default.
    Run(Q("DELETE FROM kaldo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido <> 7901"));
    Run(Q("DELETE FROM kaldo_ven.categoria_pedido_cliente WHERE sequencial_categoria_pedido <> 7901"));
    form->vFiltroCategoriaVenda = 2;
    form->CategoriaPadraoCliente();
    EXPECT_EQ(F("SEQUENCIAL_CATEGORIA_PEDIDO")->AsInteger(), 7901);
    EXPECT_EQ(T("DESCRICAO_CATEGORIA"), Q("Venda"));
    EXPECT_TRUE(form->Categoria_OK);

    // The exit: inactive, foreign (another client's), then the return-note category.
    Run(Q("INSERT INTO kaldo_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente, \"DEFAULT\") VALUES "
          "(7904, 7901, 0), (7902, 7902, 0), (7903, 7901, 0)"));
    form->vFiltroCategoriaVenda = 1;
    const QString recusa = Q("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se "
                             "está ativa!");
    for (int categoria : {7904, 7902}) {
        F("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(categoria);
        ui.ExpectMessage(mtWarning, recusa);
        EXPECT_THROW(form->DBEdit3Exit(form->DBEdit3), EAbort) << categoria;
        EXPECT_FALSE(form->Categoria_OK) << categoria;
    }
    // Category 7903 has faturamento_produto_falta = 1, so the return-note panel opens and its flag
    // drops to false, which makes the note the next step. Going back to 7901 hides the panel and
    // sets the flag again, so the header is not held up by a hidden field.
    F("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(7903);
    form->DBEdit3Exit(form->DBEdit3);
    EXPECT_TRUE(form->Categoria_OK);
    EXPECT_EQ(T("DESCRICAO_CATEGORIA"), Q("Troca"));
    EXPECT_TRUE(form->pnlNotaDevolucao->Visible());
    EXPECT_FALSE(form->NotaDevolucao_Ok);
    F("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(7901);
    form->DBEdit3Exit(form->DBEdit3);
    EXPECT_FALSE(form->pnlNotaDevolucao->Visible());
    EXPECT_TRUE(form->NotaDevolucao_Ok);
    Done();
}

// Price tables: the client's own (one: fixed; two: the default, free), the
// agent's only for a client without; the exit's refusals; country 5860.
TEST_F(CabecalhoPedido, ThePriceTableDefaultsAndTheTableExit) {
    Tabela(7901, 7901, "Norte Um");
    Tabela(7902, 7902, "Norte Dois");
    Tabela(7911, 7911, "Agente A");
    Tabela(7912, 7912, "Agente B");
    Tabela(7913, 7913, "Outra Empresa", 791);
    // Agent 7911 has table 7911 of company 79 and 7913 of company 791, agent 7912 has 7911 and
    // 7912. The same table is shared by two agents so that one of them has a single choice and the
    // other has two.
    Run(Q("INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (7911, 7911), "
          "(7911, 7912), (7912, 7912), (7913, 7911)"));
    const struct {
        const char* cliente;   // the client's rows: (table, default)
        int agente;
        int numero;            // 0: none
        bool livre;
    } casos[] = {
        {"(7901, 0)", 7911, 7901, false},
        {"(7901, 0), (7902, 1)", 7911, 7902, true},
        {"", 7911, 7911, false},   // the agent's one table of company 79 (the other is of 791)
        {"", 7912, 0, true},       // two
    };
    // With decentralised tables the company matters: agent 7911's table 7913 of company 791 does
    // not count, which leaves one table, and it is fixed. Agent 7912 has two of company 79, so
    // none is chosen and the edit stays open.
    Run(Q("UPDATE kaldo_ven.parametros SET tabela_preco_descentralizada = 1 WHERE codigo_empresa = 79"));
    for (const auto& c : casos) {
        Run(Q("DELETE FROM kaldo_fin.cliente_tabela_preco WHERE codigo_cliente = 7901"));
        // An empty list is skipped because VALUES without a row is not valid SQL. The rows of the
        // previous case are already deleted, so the client then has no table of its own.
        if (*c.cliente)
            Run(Q("INSERT INTO kaldo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) SELECT 7901, t, p "
                  "FROM (VALUES %1) v(t, p)")
                    .arg(Q(c.cliente)));
        Novo();
        Agente(c.agente);
        // Only the client key is set and the default is called directly. The client exit, with its
        // checks and other defaults, stays out of this test.
        F("CODIGO_CLIENTE")->SetAsInteger(7901);
        form->TabelaPrecoPadraoCliente();
        EXPECT_EQ(F("NUMERO_TABELA")->AsInteger(), c.numero) << c.cliente << c.agente;
        EXPECT_EQ(form->DBEdit5->Enabled(), c.livre) << c.cliente << c.agente;
        EXPECT_EQ(form->TabelaPreco_OK, c.numero != 0) << c.cliente << c.agente;
        Fecha();
    }
    // The agent's single table when the client has none.
    Novo();
    Agente(7911);
    F("CODIGO_CLIENTE")->SetAsInteger(7901);
    form->TabelaPrecoPadraoCliente();
    EXPECT_EQ(F("NUMERO_TABELA")->AsInteger(), 7911);
    EXPECT_FALSE(form->DBEdit5->Enabled());
    EXPECT_TRUE(form->TabelaPreco_OK);
    // The exit: another company's table refused while decentralised; a blocked
    // one refused; the client's own table hides the agent's.
    const QString alheia = Q("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
    F("NUMERO_TABELA")->SetAsInteger(7913);
    ui.ExpectMessage(mtWarning, alheia);
    EXPECT_THROW(form->DBEdit5Exit(form->DBEdit5), EAbort);
    // The latest occurrence decides. Table 7911 was released two days ago and blocked yesterday,
    // so it is blocked; 7912 was blocked yesterday and released now, so it may be used.
    Run(Q("INSERT INTO kaldo_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao) "
          "VALUES (7901, 7911, LOCALTIMESTAMP(0) - interval '2 day', 'L'), (7902, 7911, LOCALTIMESTAMP(0) - interval '1 day', 'B'), "
          "(7903, 7912, LOCALTIMESTAMP(0) - interval '1 day', 'B'), (7904, 7912, LOCALTIMESTAMP(0), 'L')"));
    F("NUMERO_TABELA")->SetAsInteger(7911);
    ui.ExpectMessage(mtWarning, Q("Não é possível realizar esta operação com uma Tabela Bloqueada!"));
    EXPECT_THROW(form->DBEdit5Exit(form->DBEdit5), EAbort);
    // Until here 7912 was a table of agent 7912 only. The exit accepts a table of the order's
    // agent, so agent 7911 needs this row for the next step to pass.
    Run(Q("INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (7912, 7911)"));
    Run(Q("UPDATE kaldo_ven.tabela_preco SET variacao_unidade_vendida = 1, tipo_qtde_negociada = 'P' WHERE sequencial_tabela_preco = 7912"));
    F("NUMERO_TABELA")->SetAsInteger(7912);   // blocked once, released since
    form->DBEdit5Exit(form->DBEdit5);
    EXPECT_EQ(T("DESCRICAO_TABELA_PRECO"), Q("Agente B"));
    // Variation 1 with quantity type 'P' turns on the mixed-product quantity for the whole order
    // and not per item. The exit writes both flags to the list form and shows the two grid columns
    // that go with them.
    EXPECT_TRUE(lista->vExibirQtdeNegociadaMixProduto);
    EXPECT_FALSE(lista->vQtdeNegociadaPorItem);
    EXPECT_TRUE(form->cxGridItensPRECO_MINIMO->Visible());
    EXPECT_TRUE(form->cxGridItensQUANTIDADE_ITEM_FATOR->Visible());
    // One table of the client's own is enough to shut out the agent's: 7912 passed a moment ago
    // and is now refused, although nothing about that table or the agent changed.
    Run(Q("INSERT INTO kaldo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES (7901, 7901, 0)"));
    F("NUMERO_TABELA")->SetAsInteger(7912);
    ui.ExpectMessage(mtWarning, alheia);
    EXPECT_THROW(form->DBEdit5Exit(form->DBEdit5), EAbort);
    // The table list: the client's tables replace the agent's, the code as an integer.
    const QString sql = form->alimentaSqlTabelaPreco(QStringLiteral("L"));
    EXPECT_TRUE(sql.contains(Q("CT.CODIGO_CLIENTE = 7901"))) << sql.toStdString();
    // Field names are matched without regard to case, so "NÚMERO" here and "Número" below find the
    // same column. After the client's row is deleted the list falls back to the agent's 7911 and
    // 7912; 7913 is missing because it is of company 791.
    EXPECT_EQ(Codigos(sql, "NÚMERO").join(u' '), Q("7901"));
    Run(Q("DELETE FROM kaldo_fin.cliente_tabela_preco WHERE codigo_cliente = 7901"));
    EXPECT_EQ(Codigos(form->alimentaSqlTabelaPreco(QStringLiteral("L")), "Número").join(u' '), Q("7911 7912"));
    EXPECT_EQ(Codigos(form->alimentaSqlTabelaPreco(QStringLiteral("P")), "numero_tabela").join(u' '), Q("7911 7912"));
    Fecha();

    // Country 5860: the index of the table, its description; reset to 0 elsewhere.
    Run(Q("DELETE FROM kaldo_ven.ocorrencia_tabela_preco WHERE sequencial_tabela_preco = 7911"));
    Run(Q("INSERT INTO kaldo_fin.indice (codigo_indice, descricao) VALUES (79, 'Dólar')"));
    Run(Q("UPDATE kaldo_ven.tabela_preco SET codigo_indice = 79 WHERE sequencial_tabela_preco = 7911"));
    Configuracao();
    // The country is remembered before it is overwritten and put back further down; an empty
    // string stands for a null setting and is written back as NULL.
    const QString pais = BuscaConfiguracao(QStringLiteral("codigo_pais_empresa")).toString();
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 5860"));
    Categoria(7901, "Reservada", "utiliza_numeracao_nf_reservada = 1");
    Novo();
    Agente(7911);
    F("CODIGO_CLIENTE")->SetAsInteger(7901);
    F("NUMERO_TABELA")->SetAsInteger(7911);
    form->DBEdit5Exit(form->DBEdit5);
    EXPECT_EQ(CodigoIndiceDolar, 79);
    EXPECT_EQ(T("DESCRICAO_TABELA_PRECO"), Q("Agente A - Dólar"));
    // The item query takes the index over when it is opened, so it is closed and opened again
    // after the table exit. The later reopening, with the former country back, is what resets the
    // global index to 0.
    form->Q_Item_Pedido->Close();
    form->Q_Item_Pedido->Open();
    EXPECT_EQ(form->Q_Item_Pedido->ParamByName(QStringLiteral("V_INDICE_DOLAR")).AsFloat(), 79);
    // Hidden by hand, so that the check below can only pass if ConfiguraNumeracaoReservada shows
    // the panel for category 7901 and this country.
    form->pnlNumeroReservado->SetVisible(false);
    F("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(7901);
    form->ConfiguraNumeracaoReservada();
    EXPECT_TRUE(form->pnlNumeroReservado->Visible());
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = %1").arg(pais.isEmpty() ? Q("NULL") : pais));
    form->ConfiguraNumeracaoReservada();
    EXPECT_TRUE(form->pnlNumeroReservado->Visible());   // other countries keep the panel as it is
    form->Q_Item_Pedido->Close();
    form->Q_Item_Pedido->Open();
    EXPECT_EQ(CodigoIndiceDolar, 0);
    Done();
}

// F3 in the header edits opens their searches; a choice runs the edit's exit.
TEST_F(CabecalhoPedido, TheSearchesByF3) {
    Categoria(7901, "Venda");
    Categoria(7902, "Inativa", "ativa = 0");
    Run(Q("INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, \"DEFAULT\") "
          "VALUES (7901, 7911, 0), (7902, 7911, 1)"));
    Tabela(7901, 7901, "Norte Um");
    Tabela(7902, 7902, "Norte Dois");
    Run(Q("INSERT INTO kaldo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES (7901, 7901, 1), "
          "(7901, 7902, 0)"));
    Novo();
    Agente(7911);
    F("CODIGO_CLIENTE")->SetAsInteger(7901);
    // A variable and not the constant, since VCL key handlers take the key by reference. The
    // handlers are called directly, so the edits need not have the focus.
    Word f3 = VK_F3;
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(p.Query->RecordCount(), 1);   // the inactive one is not offered
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    form->DBEdit3KeyDown(form->DBEdit3, f3, TShiftState());
    EXPECT_EQ(F("SEQUENCIAL_CATEGORIA_PEDIDO")->AsInteger(), 7901);
    EXPECT_TRUE(form->Categoria_OK);
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(p.Query->RecordCount(), 2);
        // The client's default is 7901; choosing the other table shows that the selected row, and
        // not the default, reaches the order. The description and the flag checked afterwards come
        // from the edit's own exit.
        ASSERT_TRUE(p.Query->Locate(Q("NÚMERO"), 7902));
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    form->DBEdit5KeyDown(form->DBEdit5, f3, TShiftState());
    EXPECT_EQ(F("NUMERO_TABELA")->AsInteger(), 7902);
    EXPECT_EQ(T("DESCRICAO_TABELA_PRECO"), Q("Norte Dois"));
    EXPECT_TRUE(form->TabelaPreco_OK);
    // No search is announced to the script for this call, so one that opened in spite of the
    // disabled button would be unexpected.
    form->B_Categoria->SetEnabled(false);
    form->DBEdit3KeyDown(form->DBEdit3, f3, TShiftState());   // a disabled search stays closed
    // The agent search in mode "R": agents of a region with users, linked to the client.
    F("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(79002);
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(p.Query->RecordCount(), 1);
        EXPECT_EQ(p.Query->Fields()[0]->AsInteger(), 79011);
        EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
    });
    form->DBEdit1KeyDown(form->DBEdit1, f3, TShiftState());
    Done();
}

// The maximum-price check of the item save, and the price-table setting.
TEST_F(CabecalhoPedido, TheMaximumPrice) {
    Categoria(7901, "Com aprovação", "necessita_aprovacao = 'S'");
    Categoria(7902, "Sem aprovação", "necessita_aprovacao = 'N'");
    Configuracao();
    const QString calculo = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    Novo();
    // The common start of the warnings; each case adds the amount, formatted with four decimals,
    // and where it applies the notice about approval.
    const QString limite = Q("O valor máximo permitido é de ");
    // The limit is the larger of the released price and the maximum: 12 passes with 15 released,
    // but with 11.5 released it is refused at "R$ 11,5000", not at 10. A price equal to the
    // maximum passes, and so does a price of 0. Exceeding it is only a warning when the category
    // needs approval and the method is METODO_O; either one alone still refuses.
    const struct {
        int categoria;
        const char* metodo;
        double unitario, liberado, maximo;
        const char* aviso;   // nullptr: passes silently
        bool recusa;
    } casos[] = {
        {7902, "METODO_C", 10, 0, 10, nullptr, false},
        {7902, "METODO_C", 12, 15, 10, nullptr, false},
        {7902, "METODO_C", 12, 11.5, 10, "R$ 11,5000", true},
        {7902, "METODO_C", 1234.56789, 0, 1234.5678, "R$ 1.234,5678", true},
        {7901, "METODO_O", 12, 0, 10, "R$ 10,0000. O Pedido será enviado para Aprovação!", false},
        {7901, "METODO_C", 12, 0, 10, "R$ 10,0000", true},
        {7902, "METODO_O", 12, 0, 10, "R$ 10,0000", true},
        {7902, "METODO_C", 0, 0, 10, nullptr, false},
    };
    for (const auto& c : casos) {
        // Method and category change while the same form stays open, so the check has to work from
        // the current setting and the current category at each call. The approval flag is set from
        // the category in the refused cases too.
        Run(Q("UPDATE kaldo.config_kaldo SET calculo_faturamento = '%1'").arg(Q(c.metodo)));
        F("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(c.categoria);
        if (c.aviso) ui.ExpectMessage(mtWarning, limite + Q(c.aviso));
        if (c.recusa) EXPECT_THROW(form->ValidaPrecoMaximo(c.unitario, 0, c.liberado, c.maximo), EAbort) << c.unitario;
        else EXPECT_NO_THROW(form->ValidaPrecoMaximo(c.unitario, 0, c.liberado, c.maximo)) << c.unitario;
        EXPECT_EQ(form->necessitaAprovacao, c.categoria == 7901) << c.unitario;
    }
    // An item of a FIFO campaign is never held to the maximum.
    Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa) VALUES (7901, 7901, 79)"));
    Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, descricao) VALUES (7901, 'Caixa') ON CONFLICT DO NOTHING"));
    Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
          "quantidade, valor_unitario, id_campanha_fifo) VALUES (7901, 7901, 7901, 'U', 1, 50, 79)"));
    // The exemption is read from the current row of the item query, so the query is reopened on
    // order 7901 to stand on the campaign item before the check is called.
    form->Q_Item_Pedido->Close();
    form->Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(7901);
    form->Q_Item_Pedido->Open();
    EXPECT_NO_THROW(form->ValidaPrecoMaximo(50, 0, 0, 10));
    Run(Q("DELETE FROM kaldo_ven.produto WHERE sequencial_produto = 7901"));
    // The setting: only 1 uses the tables.
    for (const char* v : {"1", "0", "NULL"}) {
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_tabela_preco = %1").arg(Q(v)));
        EXPECT_EQ(form->ValidaTabelaPreco(), Q(v) == Q("1")) << v;
    }
    Run(Q("UPDATE kaldo.config_kaldo SET calculo_faturamento = %1, utiliza_tabela_preco = NULL")
            .arg(calculo.isEmpty() ? Q("NULL") : Q("'%1'").arg(calculo)));
    Done();
}

// A new order through the editor's own entry: the client exit fills every
// default and opens the item entry; the round trips of that exit; the pictures.
TEST_F(CabecalhoPedido, ANewOrderFilledByTheClientExit) {
    // The rows are chosen so that each default has exactly one candidate: one payment term after
    // the delete, one species, one category and one table. That way every default is confirmed and
    // the exit can run through to the item entry.
    Termos();
    Run(Q("DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_condicao_pagamento = 7901"));
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, valida_minimo_parcelas) VALUES "
          "(7901, 'Boleto', 'CO', 0)"));
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) VALUES (7901, 7901, 1)"));
    Categoria(7901, "Venda Remessa", "gerar_nota_remessa = 1");
    Run(Q("INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, \"DEFAULT\") "
          "VALUES (7901, 7911, 1)"));
    Run(Q("INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, tipo_motivo) VALUES "
          "(7901, 7905, 7)"));
    Novo();   // the list; the editor below inserts through its own entry
    // Novo has already inserted a record and shown an editor. The editor is replaced by a fresh
    // one and the insert is cancelled, so that NovoRegistro starts from a quiet dataset and does
    // both steps itself.
    form->Free();
    form = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
    F_DigitacaoPedidoDetalhe = form;
    m->Cancel();
    // Supplies what the removed list handler does not: the company and today's date. It runs on
    // the insert made by NovoRegistro. The captured fixture outlives the dataset, which Fecha
    // frees with the list.
    m->OnNewRecord = [this](TDataSet*) {
        F("CODIGO_EMPRESA")->SetAsInteger(79);
        F("DATA_EMISSAO")->SetAsDateTime(std::floor(DataHoraServidor()));
    };
    int itens = 0;
    long long idas = 0;
    // NovoRegistro shows the editor modally, so the checks have to run inside this handler, which
    // must be registered before the call.
    ui.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& f) {
        EXPECT_EQ(m->State(), dsInsert);
        EXPECT_EQ(f.vFiltro_digitacao_pedido, Q("R"));
        f.B_Adiciona->SetVisible(true);
        f.B_Adiciona->OnClick = [&](TObject*) { ++itens; };
        F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(79011);
        f.DBEdit1Exit(f.DBEdit1);
        EXPECT_TRUE(f.Agente_OK);
        f.DBEdit4Enter(f.DBEdit4);
        F("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(79001);
        // The counter is read right before and right after the exit, so the difference holds the
        // database calls of the exit alone, with its defaults and checks. The typing and the agent
        // exit come before the first reading.
        const long long antes = DatabaseRoundTrips();
        f.DBEdit4Exit(f.DBEdit4);
        idas = DatabaseRoundTrips() - antes;
        EXPECT_EQ(T("NOME_CLIENTE").isEmpty(), false);
        EXPECT_EQ(F("SEQUENCIAL_CATEGORIA_PEDIDO")->AsInteger(), 7901);
        EXPECT_EQ(F("NUMERO_TABELA")->AsInteger(), 7901);
        EXPECT_EQ(T("CODIGO_CONDICAO_PAGAMENTO"), Q("79B"));
        EXPECT_EQ(F("ID_ESPECIE_COBRANCA")->AsInteger(), 7901);
        EXPECT_TRUE(f.Cliente_OK && f.Categoria_OK && f.TabelaPreco_OK && f.CondicaoPagamento_OK && f.EspeciePagamento_OK);
        EXPECT_EQ(itens, 1);   // the header was complete
        SalvaImagem(f.Widget()->grab().toImage(), Q("pedido_cabecalho_novo.png"));
        // Client 7905 has the block history row, and category 7901, filled in by default,
        // generates a remittance note. Together they bring up the SEFAZ panel for the second
        // picture.
        F("CODIGO_CLIENTE_REMESSA")->SetAsInteger(7905);
        f.DBEdit15Exit(f.DBEdit15);
        f.ConfiguraAbasCategoria();
        EXPECT_TRUE(f.tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible());
        f.PageControl1->SetActivePage(f.tabRemessaContaOrdem);
        SalvaImagem(f.Widget()->grab().toImage(), Q("pedido_remessa.png"));
        // The insert is cancelled before the dialog closes, so the order is not saved and the form
        // has no pending record when NovoRegistro returns.
        m->Cancel();
        f.SetModalResult(mrCancel);
    });
    form->NovoRegistro(m);
    std::printf("round trips of one client exit on a new order: %lld\n", idas);
    // The count is printed and not held to a fixed number. Being above zero also shows that the
    // modal handler ran, since idas would otherwise still be 0.
    EXPECT_GT(idas, 0);
    Done();
}

} // namespace
