// Saving an order header through the list's gate: the refusals in their
// order with their texts and focus, the derived columns, the delivery limit
// after the post, the reserved invoice number, the registry consultation
// through the fake document server, and the list's offered routines.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "integrations/U_SEFAZ.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"
#include "tests/support/FakeEdocServer.h"
#include "tests/support/ScreenFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>

// Texts compared as UTF-8, so a failure shows them.
#define EXPECT_QEQ(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

using namespace vcl;
using namespace kaldo;

namespace {

// Decodes a literal as UTF-8, which the accented texts need: read as Latin-1, the "ç" and "ã" of
// "Atenção" would each become two characters, and no expected message or stored value would
// compare equal. Column names and parameter names are plain ASCII, so fromLatin1 or QStringLiteral
// is enough for those.
QString Q(const char* t) { return QString::fromUtf8(t); }

// Company 80: client 8001 (entity 80001) of agent 8001 (entity 80002) in
// region 8001 of the user, category 8001, price table 8001 ("UN"), condition
// "80A", species 8001; order 8001 with two items passes every check.
class GravacaoPedido : public kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe> {
protected:
    // Limpa goes first so that rows left behind by an interrupted run cannot collide with the
    // fixed keys inserted next. The user name has to be set before Base, which builds two of its
    // statements from it; it is kept in capitals because Base compares it with upper(username).
    void InsertRows() override {
        Limpa();
        usuario = UsuarioAtual().toUpper();
        Base();
    }
    // The screens are released before the rows under them are deleted, and before the parent
    // fixture does its own teardown. Fecha also sets form to nullptr, so nothing later in the
    // teardown finds a pointer to a freed screen.
    void TearDown() override {
        Fecha();
        Limpa();
        kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe>::TearDown();
    }
    // No screen is made here because the detail cannot stand alone: it edits a row of the list's
    // MainTable. Each test first changes the rows it needs and then calls Abre, so the screens
    // open on data that is already in its final state for that case.
    TF_DigitacaoPedidoDetalhe* CreateScreen() override { return nullptr; }

    // Removes the rows of company 80 and those with keys from 8000 to 8099, the ranges these tests
    // reserve for themselves. The one exception is config_kaldo, which is emptied whole. Rows that
    // a test writes to a table outside this list, such as log_kaldo, have to be deleted by that
    // test itself. It can be called at any time and any number of times, since deleting nothing is
    // no error.
    void Limpa() {
        // The order of the statements matters. Splits are found through item_pedido and items
        // through pedido, so the children must go while their parents still exist: with the orders
        // deleted first, the subselects would return nothing and the items and splits would stay
        // behind. A new table belongs above the tables that its condition, or its foreign key,
        // depends on.
        for (const char* s : {
                 "DELETE FROM kaldo_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido IN (SELECT sequencial_item_pedido "
                 "FROM kaldo_ven.item_pedido WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM kaldo_ven.pedido WHERE "
                 "codigo_empresa = 80))",
                 "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM kaldo_ven.pedido "
                 "WHERE codigo_empresa = 80)",
                 "DELETE FROM kaldo_ven.item_distribuicao_pedido WHERE sequencial_pedido BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.distribuicao_pedido WHERE id_distribuicao_pedido BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_nfe.nota_fiscal WHERE sequencial_nota BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_pedido BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_mat.inutilizacao_nfe WHERE codigo_empresa = 80",
                 "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 80",
                 "DELETE FROM kaldo_fin.ocorrencia_cliente WHERE codigo_cliente BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.ocorrencia_tabela_preco WHERE sequencial_tabela_preco BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.tabela_preco_representante WHERE codigo_representante BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.cliente_tabela_preco WHERE codigo_cliente BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.tabela_preco_condicao WHERE sequencial_tabela_preco BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.item_preco WHERE sequencial_tabela_preco BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_condicao_pagamento BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.parcela_condicao WHERE sequencial_condicao_pagamento BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.condicao_pagamento WHERE sequencial_condicao_pagamento BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.especie_cobranca_cliente WHERE codigo_cliente BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.regiao_especie_cobranca WHERE sequencial_regiao_venda BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.condicao_desconto WHERE id_condicao_desconto BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.item_grupo_icms WHERE sequencial_item_grupo_icms BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.grupo_icms WHERE sequencial_grupo_icms BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.categoria_pedido_representante WHERE codigo_representante BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.categoria_pedido_cliente WHERE codigo_cliente BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.categoria_pedido_empresa WHERE sequencial_categoria_pedido BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.secao_comercial_cliente WHERE codigo_cliente BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.equipe_venda_membro WHERE id_equipe_venda BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.equipe_venda_usuario WHERE id_equipe_venda BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.equipe_venda WHERE id_equipe_venda BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.cliente_representante WHERE codigo_representante BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.regiao_representante WHERE codigo_representante BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.representante WHERE codigo_representante BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.cep WHERE cep LIKE '800%'",
                 "DELETE FROM kaldo_fin.cidade WHERE codigo_cidade BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_mat.estado WHERE uf = 'ZZ'",
                 "DELETE FROM kaldo_fin.regiao_usuario WHERE sequencial_regiao_venda BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_fin.regiao_venda WHERE sequencial_regiao_venda BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 80",
                 "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 80",
                 "DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_pcp.ordem_transferencia WHERE id_ordem_transferencia BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.boletim_pedido_refaturado WHERE id_boletim_pedido_refaturado BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.retorno_roteirizador_pedido WHERE id_retorno_roteirizador_pedido BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo_ven.pedido_integracao WHERE sequencial_pedido BETWEEN 8000 AND 8099",
                 "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 80",
                 "DELETE FROM kaldo.config_kaldo"})
            Run(QString::fromLatin1(s));
    }
    // Builds one order that passes the gate, so that a test can break a single thing and know
    // which check answered. A row added here takes part in all the tests of this file, and a value
    // changed here can move a refusal to another check. The employee row is deleted by user name,
    // not by key range, because it belongs to whoever runs the tests.
    void Base() {
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, visualizar_regioes, "
              "permite_reabrir_pedido) VALUES ('%1', 8001, 1, 1, 1)")
                .arg(usuario));
        // The value 1 matters to TheListsRoutines: the list's audit writer is expected to write
        // nothing while this column is 1, and to write once the test has set it to 0.
        Run(Q("INSERT INTO kaldo.config_kaldo (ativa_log_auditoria) VALUES (1)"));
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 80)"));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (80, 'Empresa Oitenta')"));
        // These are the neutral settings, which single cases override. 'R' asks for no sales team,
        // while 'E' makes one mandatory; category filter 0 looks at the agent's link; layout 0
        // does not demand a delivery date, as 3 and 5 do; and deliveries may be at most 5 calendar
        // days ('C') after the emission.
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, filtro_categoria_pedido, "
              "busca_especie_cobranca_venda, tabela_preco_descentralizada, dias_maximo_entrega, tipo_dias_maximo_entrega, "
              "layout_exportacao_dados) VALUES (80, 'R', 0, 0, 0, 5, 'C', 0)"));
        // The sector numbers 8050 and 8060 differ from the region keys on purpose of comparison:
        // when a test reads 8050 in the sector column, it can only have come from region 8001, not
        // from a region key copied into the wrong column.
        Run(Q("INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome, sequencial_setor_venda) VALUES "
              "(8001, 'Planalto', 8050), (8002, 'Litoral', 8060)"));
        // The user gets region 8001 and not 8002, which makes 8002 a region that exists but is
        // foreign to the user. The refusal "region of the user" depends on that difference.
        Run(Q("INSERT INTO kaldo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (8001, '%1')").arg(usuario));
        // Region code 80 of state ZZ is the same number as the "destino" of the ICMS rows further
        // down and as the "destino 80" quoted in the ICMS refusal. Changing it in one place alone
        // would leave the products without a tax group for the order's destination.
        Run(Q("INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('ZZ', 80)"));
        // City 8002 has no IBGE code. Together with the postal codes below it serves the address
        // refusals, where a postal code can lead to a complete city, to no city, or to a city
        // without its code.
        Run(Q("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (8001, 'Lages', 'ZZ', "
              "'4209300'), (8002, 'Sem Código', 'ZZ', NULL)"));
        // The endings decide the outcome: 80000-001 and 80000-002 lead to the complete city 8001,
        // 80000-009 has no city, and 80000-008 leads to the city without an IBGE code. The entity
        // and the client use different valid codes, so a case can spoil one address and leave the
        // other intact.
        Run(Q("INSERT INTO kaldo_fin.cep (cep, codigo_cidade) VALUES ('80000-001', 8001), ('80000-002', 8001), "
              "('80000-009', NULL), ('80000-008', 8002)"));
        // An entity has two numbers: the key (8001) and the code shown to users (80001). The
        // "client of the agent" case sets the code, 80003, while clients and agents refer to the
        // key, so the two must not be exchanged.
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, cep, uf) VALUES "
              "(8001, 80001, 'Mercado Oitenta Ltda', 'Oitenta', 1, '80000-001', 'ZZ'), "
              "(8002, 80002, 'Agente Oitenta', 'Agente', 1, NULL, 'ZZ'), "
              "(8003, 80003, 'Outro Cliente Ltda', 'Outro', 1, '80000-001', 'ZZ')"));
        // Client 8001 is a company ('J') in SC, the pair of registration number and state under
        // which RegistroPedido files its answers. Client 8003 is a natural person ('F'), which the
        // registry consultation answers without sending a request.
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf, cep, sequencial_regiao_venda, "
              "sequencial_situacao_cliente, tipo_pessoa, cgc) VALUES (8001, 8001, 'Mercado Oitenta Ltda', 'SC', '80000-002', "
              "8001, 8001, 'J', '80111222000133'), (8003, 8003, 'Outro Cliente Ltda', 'ZZ', '80000-002', 8001, 8001, 'F', "
              "'12345678909')"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia) VALUES "
              "(8001, 8002, 'Agente Oitenta', 'Agente')"));
        // Client 8003 is left without a link to the agent. That is why entering its entity code
        // 80003 in the order brings the refusal that the client does not belong to the agent.
        Run(Q("INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (8001, 8001)"));
        Run(Q("INSERT INTO kaldo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (8001, 8001)"));
        // The three tables differ in price type. 'UN' passes with any condition these tests use,
        // whereas 'CA' and 'CO' are refused when the condition is not registered for the table,
        // and Base registers none. All three are linked to the agent below, so in those cases it
        // is the condition rule that answers and not the one about a foreign table.
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
              "variacao_unidade_vendida) VALUES (8001, 8001, 'Tabela Oitenta', 'UN', 0), (8002, 8002, 'Tabela CA', 'CA', 0), "
              "(8003, 8003, 'Tabela CO', 'CO', 0)"));
        Run(Q("INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES "
              "(8001, 8001), (8002, 8001), (8003, 8001)"));
        Run(Q("INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) "
              "VALUES (8001, '80A', 'A vista')"));
        // A single instalment at 0 days for 100 percent. The instalment has to exist: without it
        // the condition is refused as not authorised for the client, even though the link to the
        // client's situation is still there.
        Run(Q("INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
              "quantidade_dias, percentual) VALUES (8001, 8001, 0, 100)"));
        Run(Q("INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, principal) "
              "VALUES (8001, 8001, 1)"));
        // The type is what separates the two species. With 8002, of type 'CT', a blocked client
        // may still save, while the same block stops an order paid with 8001.
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (8001, 'Boleto', 'BO'), "
              "(8002, 'Cartão', 'CT')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) VALUES "
              "(8001, 8001, 0), (8001, 8002, 0)"));
        // Each category after the first differs from 8001 in one respect: 8002 in the entry
        // consistency flag, which forbids changing between them during expedition; 8003 is
        // inactive; 8004 asks for the registry consultation. An order can therefore be moved to
        // another category to reach exactly one rule.
        Run(Q("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permissao_empresa, "
              "consulta_sit_cliente_sefaz, gera_consistencia_entrada) VALUES (8001, 'Venda', 1, 0, 0, 0), "
              "(8002, 'Venda Nova', 1, 0, 0, 1), (8003, 'Desativada', 0, 0, 0, 0), (8004, 'Com Sefaz', 1, 0, 1, 0)"));
        Run(Q("INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) "
              "VALUES (8001, 8001), (8002, 8001), (8004, 8001)"));
        Run(Q("INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo) VALUES "
              "(8001, 'G80'), (8002, 'G81')"));
        // Both tax groups are given for the categories 8001, 8002 and 8004 at destination 80. A
        // category added for a save that should pass needs its two rows here as well, or the ICMS
        // check refuses the order because of its items.
        Run(Q("INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, "
              "sequencial_categoria_pedido, destino) VALUES (8001, 8001, 8001, 80), (8002, 8002, 8001, 80), "
              "(8003, 8001, 8002, 80), (8004, 8002, 8002, 80), (8005, 8001, 8004, 80), (8006, 8002, 8004, 80)"));
        // The long description of product 801 is there for the ICMS message, which shows its first
        // 20 characters: "Picanha bovina resfriada embalada a vácuo" is expected as "Picanha
        // bovina resfr". The two products lie in different tax groups, 8001 and 8002.
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, "
              "codigo_unidade_medida, sequencial_grupo_icms) VALUES (8001, 801, 'Picanha bovina resfriada embalada a vácuo', 1, "
              "'KG', 8001), (8002, 802, 'Fraldinha', 1, 'KG', 8002)"));
        Pedido(8001);
        Item(8001, 8001, 8001);
        Item(8002, 8001, 8002);
    }
    // Inserts an open order ('E', fechado 0) emitted today, with its number equal to its key. The
    // freight type is left out, so it reads as '-' until a save derives it; several tests use that
    // to see whether the header was stored. The text in extra goes into the SET clause as it is,
    // so it is a list of assignments, and it must hold no % followed by a digit, which the next
    // arg() would take for a placeholder.
    void Pedido(int seq, const char* extra = "") {
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, sequencial_categoria_pedido, sequencial_tabela_preco, sequencial_condicao_pagamento, "
              "id_especie_cobranca, sequencial_regiao_venda, data_emissao, situacao, fechado, codigo_modalidade_frete, "
              "cobrar_frete_venda, distribuicao_rede, pedido_cliente) VALUES (%1, %1, 80, 8001, 8001, 8001, 8001, 8001, 8001, "
              "8001, date_trunc('day', LOCALTIMESTAMP(0)), 'E', 0, 0, 0, 0, 'S/N')")
                .arg(seq));
        if (*extra) Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = %2").arg(Q(extra)).arg(seq));
    }
    // Quantity 5 at a price of 10 by default, so the order of Base adds up to 2 x 5 = 10 units and
    // 100 in value. The cases on the order limit (50), the forecast (10 or 11) and the split
    // between stores all count on these figures.
    void Item(int item, int pedido, int produto, double unitario = 10) {
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
              "valor_unitario, tipo_unidade_medida, expedido) VALUES (%1, %2, %3, 5, %4, 'P', 0)")
                .arg(item)
                .arg(pedido)
                .arg(produto)
                .arg(unitario));
    }

    // The list over the order and the detail editing it.
    void Abre(int seq = 8001, const char* origem = "CA") {
        // The list comes first because the detail works on the list's row. The global pointers are
        // set as well as the members, and the detail's pointer is set before Show, so that code
        // reaching the screens through the globals finds these two and not those of an earlier
        // case.
        lista = CreateForm<TF_DigitacaoPedido>(Application);
        F_DigitacaoPedido = lista;
        lista->origem = Q(origem);
        lista->ComboEmpresa->SetKeyValue(80);
        if (lista->Q_Empresa->Active()) lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 80);
        // The parameters are closed and opened again for company 80, so the values a case has just
        // changed in the database are the ones read. The order filter is then copied into the
        // list's own variable; without that line a case that switched the parameter to 'E' would
        // still run under the previous filter.
        lista->Q_Parametros->Close();
        lista->Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(80);
        lista->Q_Parametros->Open();
        lista->vFiltro_digitacao_pedido = lista->Q_Parametros->FieldByName(QStringLiteral("FILTRO_DIGITACAO_PEDIDO"))->AsString();
        m = lista->MainTable;
        m->Close();
        // The marker in the list's SQL is replaced by a condition on a single order, with the
        // query closed while its text changes. The row under the cursor after Open is then the
        // order asked for, and no search for it is needed.
        SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), Q(" AND PEDIDO.SEQUENCIAL_PEDIDO = %1 ").arg(seq));
        // Zero in these four parameters leaves the list's own filters unset, so the order is not
        // hidden by a region, a team or the approval status.
        for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
            m->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
        m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(80);
        m->ParamByName(QStringLiteral("DATA")).SetAsDateTime(std::floor(DataHoraServidor()));
        m->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(std::floor(DataHoraServidor()));
        m->Open();
        // A failure is recorded and an exception thrown, because an ASSERT in a helper leaves the
        // helper alone: the test would go on and use a row that does not exist. The usual reason
        // to arrive here is a case whose changes take the order out of the list.
        if (m->IsEmpty()) {
            ADD_FAILURE() << "order " << seq << " not listed";
            throw std::runtime_error("order not listed");
        }
        form = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
        F_DigitacaoPedidoDetalhe = form;
        // The detail is given the list's own dataset, not a copy. Whatever a test writes through F
        // is what the gate checks and what the list holds afterwards. The row is put in edit
        // before Show, so the screen opens on an order being changed.
        form->MainTable = m;
        m->Edit();
        form->Show();
    }
    // The detail is freed before the list, because its MainTable belongs to the list. The null
    // checks allow a call when nothing is open, which the loops rely on when they begin each case
    // with Fecha. After it m is null, so F may not be used again until the next Abre.
    void Fecha() {
        if (form) form->Free();
        form = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
        m = nullptr;
    }
    TField* F(const char* c) { return m->FieldByName(QString::fromLatin1(c)); }
    QString Valor(const QString& sql) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<none>") : q.Fields()[0]->AsString();
    }
    // The header save; true when the gate refused it.
    bool Recusou() {
        try {
            form->Grava();
            return false;
        } catch (const EAbort&) {
            return true;
        }
    }
    // Called after the action under test to settle the dialogs announced with the Expect calls. On
    // failure it prints the case and the transcript of the dialogs, which shows at once whether a
    // different check answered.
    void Done(const QString& onde = QString()) {
        EXPECT_TRUE(ui.Done()) << onde.toStdString() << '\n' << ui.TranscriptLines().join(u'\n').toStdString();
    }

    TF_DigitacaoPedido* lista = nullptr;
    TQuery* m = nullptr;
    QString usuario;
};

// One refusal: the rows changed before the screen opens, the row and
// screen changed after, the message and the control left focused.
struct Recusa {
    // How a case is read: antes changes stored rows before the screens open, depois changes fields
    // or controls once they exist. An empty texto stands for the sales team message, which
    // contains the user's name and is put together in the loop. With a caixa the message is
    // expected as a message box and tipo is not used. An empty foco means the focus is not
    // compared.
    const char* nome;
    std::function<void()> antes;
    std::function<void()> depois;
    TMsgDlgType tipo;
    QString texto;
    QString caixa;   // a message box's caption instead of a dialog
    std::function<TWinControl*(TF_DigitacaoPedidoDetalhe&)> foco;
};

} // namespace

// The gate's refusals, each on the passing order with one thing wrong; the
// order stays unsaved (its stored category and freight type unchanged).
TEST_F(GravacaoPedido, TheRefusalsInOrderWithTheirTextsAndFocus) {
    // The messages separate their lines with a bare carriage return, and the comparison is exact.
    // The SUFRAMA text is the exception among these cases, with "\r\n" in the middle.
    const QString CR = QStringLiteral("\r");
    // Runs several statements written in one text, cut at a semicolon followed by a space. That
    // pair must therefore not occur inside a quoted value. The pointer is kept until the case
    // runs, which is fine for string literals but would not be for a temporary buffer.
    auto Sql = [this](const char* s) {
        return [this, s]() {
            for (const QString& p : QString::fromUtf8(s).split(QStringLiteral("; "))) Run(p);
        };
    };
    // Only describes the change; the field is looked up when the case runs. That delay is needed
    // because m is null while the table of cases is being built. A null QVariant clears the field,
    // which is different from setting it to 0 or to an empty text.
    auto Campo = [this](const char* c, QVariant v) {
        return [this, c, v]() {
            if (v.isNull()) F(c)->Clear();
            else F(c)->SetValue(v);
        };
    };
    // Joins two steps in the order given. It matters where the second depends on the first, for
    // instance when a parameter is switched before the rows it will need are added.
    auto Ambos = [](std::function<void()> a, std::function<void()> b) {
        return [a, b]() { a(); b(); };
    };
    const std::function<void()> nada = []() {};
    const QString postal = Q("Verifique o cadastro de CEP!");
    // The cases follow the order of the checks, and each one must leave the earlier checks
    // satisfied, or an earlier message appears instead. That explains some extra steps: "foreign
    // table" also deletes the items, and "species of the region" adds a third species, 8003, so
    // that the region has a list in which 8001 does not appear. "Per-order limit" sets 50 against
    // an order worth 100. A new case should be tried at its place in the sequence, with the order
    // otherwise complete.
    const Recusa casos[] = {
        {"category", nada, Campo("SEQUENCIAL_CATEGORIA_PEDIDO", 8003), mtWarning, Q("Atenção! Esta categoria está desativada!"),
         Q("Atenção"), [](TF_DigitacaoPedidoDetalhe& d) { return d.DBEdit3; }},
        {"icms", Sql("DELETE FROM kaldo_ven.item_grupo_icms WHERE sequencial_categoria_pedido = 8002"),
         Campo("SEQUENCIAL_CATEGORIA_PEDIDO", 8002), mtWarning,
         Q("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria 8002 e destino 80") + CR +
             Q("Grupo ICMS: G81") + CR + Q("Produtos: ") + CR + Q("801 Picanha bovina resfr") + CR + Q("802 Fraldinha"),
         Q("Digitação Pedido Venda"), nullptr},
        {"entity postal code", Sql("UPDATE kaldo_ven.entidade SET cep = NULL WHERE id_entidade = 8001"), nada, mtWarning,
         Q("Verifique o cadastro de entidade!") + CR + Q("CEP da entidade do cliente não informado!"), {}, nullptr},
        {"entity city", Sql("UPDATE kaldo_ven.entidade SET cep = '80000-009' WHERE id_entidade = 8001"), nada, mtWarning,
         postal + CR + Q("Cidade não informada para o CEP da entidade do cliente!") + CR + Q("CEP: 80000-009"), {}, nullptr},
        {"entity IBGE", Sql("UPDATE kaldo_ven.entidade SET cep = '80000-008' WHERE id_entidade = 8001"), nada, mtWarning,
         Q("Verifique o cadastro de cidade!") + CR + Q("Código do município no IBGE não informado!") + CR +
             Q("Cidade: 8002 - Sem Código"),
         {}, nullptr},
        {"client postal code", Sql("UPDATE kaldo_fin.cliente SET cep = ' ' WHERE codigo_cliente = 8001"), nada, mtWarning,
         Q("Verifique o detalhe do cliente no cadastro de entidade!") + CR + Q("CEP do cliente não informado!"), {}, nullptr},
        {"client city", Sql("UPDATE kaldo_fin.cliente SET cep = '80000-009' WHERE codigo_cliente = 8001"), nada, mtWarning,
         postal + CR + Q("Cidade não informada para o CEP do cliente!") + CR + Q("CEP: 80000-009"), {}, nullptr},
        {"client IBGE", Sql("UPDATE kaldo_fin.cliente SET cep = '80000-008' WHERE codigo_cliente = 8001"), nada, mtWarning,
         Q("Verifique o cadastro de cidade!") + CR + Q("Código do município no IBGE não informado!") + CR +
             Q("Cidade: 8002 - Sem Código"),
         {}, nullptr},
        {"region", Sql("UPDATE kaldo_fin.cliente SET sequencial_regiao_venda = NULL WHERE codigo_cliente = 8001"),
         Campo("SEQUENCIAL_REGIAO_VENDA", QVariant()), mtInformation,
         Q(" Este cliente não tem uma região de venda cadastrada.") + CR +
             Q(" Cadastre uma região para o cliente ou informe uma região ") + CR + Q(" na tela de seleção de pedidos."),
         {}, nullptr},
        {"region of the user", Sql("UPDATE kaldo_rh.funcionario SET visualizar_pedidos = 0 WHERE codigo_funcionario = 8001"),
         Campo("SEQUENCIAL_REGIAO_VENDA", 8002), mtError, Q("Região de Venda não permitida para o usuário! "), {}, nullptr},
        {"empty team", Sql("UPDATE kaldo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 80"), nada,
         mtInformation, Q("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique."), {}, nullptr},
        {"team not the user's",
         Ambos(Sql("UPDATE kaldo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 80"),
               Sql("INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (8001, 801, "
                   "'Equipe')")),
         Campo("CODIGO_EQUIPE_VENDA", 801), mtInformation, QString(), {},
         [](TF_DigitacaoPedidoDetalhe& d) { return d.dbEquipeVenda; }},
        {"agent outside the team",
         Ambos(Sql("UPDATE kaldo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 80"),
               Sql("INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (8001, 801, "
                   "'Equipe'); INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username) SELECT 8001, "
                   "upper(session_user)")),
         Campo("CODIGO_EQUIPE_VENDA", 801), mtWarning,
         Q("Este representante não existe ou não está relacionado") + CR + Q("com a Equipe de Venda informada !"), {},
         [](TF_DigitacaoPedidoDetalhe& d) { return d.PageControl1; }},
        {"blocked client",
         Sql("INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES "
             "(8001, 8001, LOCALTIMESTAMP(0) - interval '1 day', 'D'), (8002, 8001, LOCALTIMESTAMP(0), 'B')"),
         nada, mtError, Q("Não é possível realizar esta operação com um Cliente Bloqueado!"), {}, nullptr},
        {"blocked remittance client",
         Sql("INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, tipo_motivo) "
             "VALUES (8001, 8003, LOCALTIMESTAMP(0), 'B', 7)"),
         Campo("CODIGO_CLIENTE_REMESSA", 8003), mtError,
         Q("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!"), {},
         nullptr},
        {"client of the representative", Sql("DELETE FROM kaldo_fin.cliente_representante WHERE codigo_cliente = 8001"), nada,
         mtError, Q("Esse Cliente não é deste Representante!"), {}, nullptr},
        {"blocked table",
         Sql("INSERT INTO kaldo_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, "
             "situacao) VALUES (8001, 8001, LOCALTIMESTAMP(0) - interval '1 day', 'L'), (8002, 8001, LOCALTIMESTAMP(0), 'B')"),
         nada, mtError, Q("Não é possível realizar esta operação com uma Tabela Bloqueada!"), {}, nullptr},
        {"foreign table",
         Ambos(Sql("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 8001"),
               Sql("DELETE FROM kaldo_ven.tabela_preco_representante WHERE sequencial_tabela_preco = 8001")),
         nada, mtWarning, Q("Essa Tabela de Preço não pertence a este Representante!"), {}, nullptr},
        {"condition of the situation", Sql("DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_condicao_pagamento = 8001"),
         nada, mtError, Q("Esta Condição de Pagamento não é autorizada para este Cliente!"), {}, nullptr},
        // The situation's check asks for instalments too, so it answers first.
        {"condition without instalments", Sql("DELETE FROM kaldo_ven.parcela_condicao WHERE sequencial_condicao_pagamento = 8001"),
         nada, mtError, Q("Esta Condição de Pagamento não é autorizada para este Cliente!"), {}, nullptr},
        {"table CA", Sql("UPDATE kaldo_ven.pedido SET sequencial_tabela_preco = 8002 WHERE sequencial_pedido = 8001"), nada,
         mtWarning, Q("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), {}, nullptr},
        {"table CO",
         Ambos(Sql("UPDATE kaldo_ven.pedido SET sequencial_tabela_preco = 8003 WHERE sequencial_pedido = 8001"),
               Sql("INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, "
                   "sequencial_condicao_pagamento) VALUES (8003, 8001, 10, 8099)")),
         nada, mtWarning, Q("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), {}, nullptr},
        // A table of no price type the condition rule knows, and a number without a table (stored as 0).
        {"table of another type", Sql("UPDATE kaldo_ven.tabela_preco SET tipo_preco = 'XX' WHERE sequencial_tabela_preco = 8001"),
         nada, mtWarning, Q("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), {}, nullptr},
        {"no table of the number",
         Sql("INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (0, 8001)"),
         Campo("NUMERO_TABELA", 8099), mtWarning,
         Q("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), {}, nullptr},
        {"species", nada, Campo("ID_ESPECIE_COBRANCA", 8099), mtError,
         Q("Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!"), {}, nullptr},
        {"species of the region",
         Sql("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (8003, 'Depósito', 'DE'); "
             "INSERT INTO kaldo_fin.regiao_especie_cobranca (sequencial_regiao_venda, id_especie_cobranca) VALUES (8001, 8003)"),
         nada, mtError, Q("Espécie de Cobrança não permitida para esta Região de Venda! "), {}, nullptr},
        {"agent of the region", Sql("DELETE FROM kaldo_fin.regiao_representante WHERE codigo_representante = 8001"), nada,
         mtInformation, Q("Este agente não é permitido para a região do cliente!"), {}, nullptr},
        {"regions of the user",
         Ambos(Sql("UPDATE kaldo_rh.funcionario SET visualizar_regioes = 0 WHERE codigo_funcionario = 8001"),
               Sql("DELETE FROM kaldo_fin.regiao_usuario WHERE sequencial_regiao_venda = 8001")),
         nada, mtInformation,
         Q("Região de Venda não permitida para o usuário!") + CR + Q("Usuário sem permissão de visualizar todas as regiões de venda"),
         {}, nullptr},
        {"agent and region of a restricted user",
         Ambos(Sql("UPDATE kaldo_rh.funcionario SET visualizar_pedidos = 0 WHERE codigo_funcionario = 8001"),
               Sql("DELETE FROM kaldo_fin.regiao_representante WHERE codigo_representante = 8001")),
         nada, mtInformation, Q("Este não é um agente válido ou ") + CR + Q("Região de Venda não permitida para o usuário! "), {},
         nullptr},
        {"category of the agent (0)", Sql("DELETE FROM kaldo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido = 8001"),
         nada, mtInformation, Q("Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"), {},
         nullptr},
        {"category of the client (1)", Sql("UPDATE kaldo_ven.parametros SET filtro_categoria_pedido = 1 WHERE codigo_empresa = 80"),
         nada, mtInformation, Q("Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!"), {},
         nullptr},
        {"category of either (3)",
         Ambos(Sql("UPDATE kaldo_ven.parametros SET filtro_categoria_pedido = 3 WHERE codigo_empresa = 80"),
               Sql("DELETE FROM kaldo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido = 8001")),
         nada, mtInformation, Q("Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!"),
         {}, nullptr},
        {"category of the company",
         Sql("UPDATE kaldo_ven.categoria_pedido SET permissao_empresa = 1 WHERE sequencial_categoria_pedido = 8001"), nada,
         mtInformation, Q("Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"), {}, nullptr},
        {"client of the agent", nada, Campo("CODIGO_ENTIDADE_CLIENTE", 80003), mtInformation,
         Q("Este Cliente não pertence ao Agente informado! "), {}, nullptr},
        {"third-party warehouse",
         Sql("UPDATE kaldo_ven.categoria_pedido SET retorno_benef_terceiro = 1 WHERE sequencial_categoria_pedido = 8001"), nada,
         mtError,
         Q("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro 80001 - Mercado Oitenta Ltda"),
         {}, nullptr},
        {"category change in expedition", nada,
         Ambos(Campo("SEQUENCIAL_CATEGORIA_PEDIDO", 8002), Campo("SITUACAO_PED", Q("Em Expedição"))), mtInformation,
         Q("Não é permitido alterar a Categoria Pedido 8001 para categoria 8002, pois divergem no parâmetro Gera Consistência "
           "Entrada.") +
             CR +
             Q("Informe uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a categoria anterior, ou "
               "caso ") +
             CR +
             Q("seja necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas pelo programa de "
               "\"Exportação Produtos Expedidos\"."),
         {}, nullptr},
        {"credit limit",
         Ambos(Sql("UPDATE kaldo_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 8002"),
               Sql("UPDATE kaldo_fin.cliente SET limite_credito = -5, bloqueio_limite = 1 WHERE codigo_cliente = 8001")),
         Campo("SEQUENCIAL_CATEGORIA_PEDIDO", 8002), mtWarning, Q("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"),
         Q(".:: Advertência ::."), nullptr},
        {"per-order limit", Sql("UPDATE kaldo_fin.cliente SET limite_pedido = 50 WHERE codigo_cliente = 8001"), nada, mtWarning,
         Q("Valor do Pedido Ultrapassou o limite por pedido do Cliente !"), Q(".:: Advertência ::."), nullptr},
        {"promotional ceiling", nada,
         [this]() {
             // The ceiling is a member of the screen, so it can only be set after Abre has created
             // the form. With a ceiling of 5 the discount of 5.5 is refused; the comparison must
             // not cut decimals, since 5.5 taken as 5 would pass.
             form->promocional_ate = 5;
             F("DESCONTO_PROMOCIONAL")->SetAsFloat(5.5);
         },
         mtError, Q("O desconto promocional informado é maior que o desconto promocional máximo permitido."), {}, nullptr},
        {"special ceiling", nada,
         [this]() {
             // The special discount has a ceiling of its own: 3 against 2. The promotional and
             // financial discounts stay as loaded, so the message shows which of the three limits
             // was tested.
             form->especial_ate = 2;
             F("DESCONTO_ESPECIAL")->SetAsFloat(3);
         },
         mtError, Q("O desconto especial informado é maior que o desconto especial máximo permitido."), {}, nullptr},
        {"financial ceiling", nada,
         [this]() {
             // The smallest excess in two decimals, 1.01 against a ceiling of 1, still has to be
             // refused.
             form->financeiro_ate = 1;
             F("DESCONTO_DUPLICATA")->SetAsFloat(1.01);
         },
         mtError, Q("O desconto financeiro informado é maior que o desconto financeiro máximo permitido."), {}, nullptr},
        {"section",
         Sql("INSERT INTO kaldo_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente) VALUES (8001, 8001)"),
         Campo("ID_SECAO_COMERCIAL", 8002), mtError, Q("Seção inválida para o cliente informado !"), {}, nullptr},
        {"SUFRAMA",
         Ambos(Sql("UPDATE kaldo_ven.categoria_pedido SET valida_suframa = 1 WHERE sequencial_categoria_pedido = 8001"),
               Sql("UPDATE kaldo_fin.cliente SET suframa = '200300400', data_validade_suframa = TIMESTAMP '2026-03-02 15:00:00' "
                   "WHERE codigo_cliente = 8001")),
         nada, mtError,
         Q("A data de validade SUFRAMA deste cliente venceu dia 02/03/2026!\r\nAtualize o cadastro do Cliente ou escolha outra "
           "Categoria de Pedido que não valide clientes suframa."),
         {}, nullptr},
        {"grouped platform order",
         Sql("UPDATE kaldo.config_kaldo SET utiliza_pedido_plataforma = '1'; UPDATE kaldo_ven.pedido SET pedido_plataforma = 1 "
             "WHERE sequencial_pedido = 8001; INSERT INTO kaldo_ven.distribuicao_pedido (id_distribuicao_pedido, "
             "sequencial_pedido) VALUES (8001, 8090); INSERT INTO kaldo_ven.item_distribuicao_pedido "
             "(id_item_distribuicao_pedido, id_distribuicao_pedido, sequencial_pedido, sequencial_item_pedido) VALUES (8001, "
             "8001, 8001, 8001)"),
         nada, mtError, Q("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"), {},
         nullptr},
        {"invoiced with a transmitted NF-e",
         Sql("UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 8001; INSERT INTO kaldo_mat.nota_saida "
             "(sequencial_nota_saida, sequencial_pedido, situacao) VALUES (8001, 8001, 'I'); INSERT INTO kaldo_nfe.nota_fiscal "
             "(id_nota_fiscal, sequencial_nota, situacao) VALUES (8001, 8001, 'I')"),
         Campo("SITUACAO", Q("A")), mtError, Q("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!"),
         {}, nullptr},
        {"export port", Sql("UPDATE kaldo_ven.categoria_pedido SET venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = 8001"),
         [this]() {
             // The port is checked in this case with the export tab in view. The number 8099 is
             // filled in but belongs to no port that Base inserts, so the case shows that a value
             // in the field is not enough; it has to be a valid one.
             form->Tab_Exp->SetTabVisible(true);
             F("SEQUENCIAL_PORTO")->SetAsInteger(8099);
         },
         mtWarning,
         Q("ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor verifique."),
         {}, [](TF_DigitacaoPedidoDetalhe& d) { return d.DBEdit14; }},
        {"return note", nada, [this]() { form->pnlNotaDevolucao->SetVisible(true); }, mtError,
         Q("Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!"), {},
         [](TF_DigitacaoPedidoDetalhe& d) { return d.DBNotaDevolucao; }},
        {"delivery date of layout 3", Sql("UPDATE kaldo_ven.parametros SET layout_exportacao_dados = 3 WHERE codigo_empresa = 80"),
         nada, mtInformation, Q("É necessário informar a data de entrega!"), {},
         [](TF_DigitacaoPedidoDetalhe& d) { return d.AdrockDBDateTimeEdit1; }},
        {"delivery date of layout 5", Sql("UPDATE kaldo_ven.parametros SET layout_exportacao_dados = 5 WHERE codigo_empresa = 80"),
         nada, mtInformation, Q("É necessário informar a data de entrega!"), {},
         [](TF_DigitacaoPedidoDetalhe& d) { return d.AdrockDBDateTimeEdit1; }},
        {"inactive client", Sql("UPDATE kaldo_ven.entidade SET ativa = 0 WHERE id_entidade = 8001"), nada, mtError,
         Q("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), {}, nullptr},
        {"inactive agent", Sql("UPDATE kaldo_ven.entidade SET ativa = 0 WHERE id_entidade = 8002"), nada, mtError,
         Q("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), {}, nullptr},
        {"charged freight", nada, Ambos(Campo("CODIGO_MODALIDADE_FRETE", 1), Campo("COBRAR_FRETE_VENDA", 1)), mtError,
         Q("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "), {}, nullptr},
        // Two faults: the earlier check answers.
        {"first wins", Sql("UPDATE kaldo_ven.entidade SET ativa = 0 WHERE id_entidade = 8001"),
         Ambos(Campo("CODIGO_MODALIDADE_FRETE", 1), Campo("COBRAR_FRETE_VENDA", 1)), mtError,
         Q("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), {}, nullptr},
    };
    // Every case starts again from the full set of rows. Carrying on from the previous case would
    // mix two reasons for refusal, and the earlier check would answer for both. The order inside
    // the loop is fixed: antes before Abre, because the screens read those rows on opening, and
    // depois after it, because the fields do not exist before.
    for (const Recusa& c : casos) {
        Fecha();
        Limpa();
        Base();
        c.antes();
        Abre();
        c.depois();
        // The user's name is known only at run time, so the text for a team that is not the user's
        // is built here and not in the table. It uses UsuarioAtual() as it stands, not the
        // capitalised copy in usuario, since the message shows the name that way.
        QString texto = c.texto;
        if (texto.isEmpty())
            texto = Q("O usuário \"") + UsuarioAtual() + Q("\" não possui permissão de cadastro de pedidos") + CR +
                    Q("na Equipe de Venda informada ou a equipe de venda não existe.") + CR + CR +
                    Q("Informe uma Equipe de Venda válida!");
        // The expected dialog has to be announced before the save, which shows it while it runs.
        if (c.caixa.isEmpty()) ui.ExpectMessage(c.tipo, texto);
        else ui.ExpectMessageBox(texto, c.caixa);
        EXPECT_TRUE(Recusou()) << c.nome;
        Done(Q(c.nome));
        if (c.foco) {
            EXPECT_EQ(form->ActiveControl(), c.foco(*form)) << c.nome;
        }
        // "8001/-" is the order as Base stored it. A header that was posted would have a freight
        // type, 'C' or 'F', and in some cases another category, so this one value shows that
        // nothing of the refused save stayed in the database.
        EXPECT_QEQ(Valor(Q("SELECT sequencial_categoria_pedido || '/' || COALESCE(tipo_frete, '-') FROM kaldo_ven.pedido "
                          "WHERE sequencial_pedido = 8001")),
                  Q("8001/-"))
            << c.nome;
        // A refused save must not use up an invoice number either: company 80 has no reservation
        // at the start and must have none afterwards.
        EXPECT_QEQ(Valor(Q("SELECT count(*) FROM kaldo_mat.inutilizacao_nfe WHERE codigo_empresa = 80")), Q("0")) << c.nome;
    }
}

// The columns the gate writes: the freight type by modality, the region and
// sector, the table and condition keys and the discount condition.
TEST_F(GravacaoPedido, TheDerivedColumnsOfASave) {
    // The modality decides the type: 1, 2 and 4 give 'F'; 0, 3, 9 and an empty modality give 'C'.
    // Charging freight stays off in these rows, otherwise modality 1 would be refused before
    // anything was stored.
    const struct {
        QVariant modalidade;
        const char* tipo;
    } fretes[] = {{0, "C"}, {1, "F"}, {2, "F"}, {3, "C"}, {4, "F"}, {9, "C"}, {QVariant(), "C"}};
    // The order is not rebuilt between passes, so each save has to replace what the previous one
    // left. After modality 2 the stored type is 'F', and modality 3 must turn it back into 'C'; a
    // gate that filled the column only when empty would fail there.
    for (const auto& f : fretes) {
        Abre();
        if (f.modalidade.isNull()) F("CODIGO_MODALIDADE_FRETE")->Clear();
        else F("CODIGO_MODALIDADE_FRETE")->SetValue(f.modalidade);
        EXPECT_FALSE(Recusou()) << f.tipo;
        Done();
        EXPECT_QEQ(Valor(Q("SELECT tipo_frete FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001")), Q(f.tipo))
            << f.modalidade.toString().toStdString();
        Fecha();
    }
    // Region from the client, its sector, the table by its number.
    Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
          "variacao_unidade_vendida) VALUES (8004, 8004, 'Tabela Quatro', 'UN', 0)"));
    // With the order's region empty, the gate has to take it from the client, whose region is
    // 8001, and the sector 8050 follows from that region.
    Run(Q("UPDATE kaldo_ven.pedido SET sequencial_regiao_venda = NULL WHERE sequencial_pedido = 8001"));
    Abre();
    // Only the table's number is entered; the key has to be found from it. Table 8004 has no link
    // to the agent and the save still passes, since this order has items. The refusal for a
    // foreign table is tested on an order whose items were deleted.
    F("NUMERO_TABELA")->SetAsInteger(8004);
    EXPECT_FALSE(Recusou());
    EXPECT_EQ(F("SEQUENCIAL_SETOR_VENDA")->AsString(), Q("8050"));
    EXPECT_QEQ(Valor(Q("SELECT sequencial_regiao_venda || '/' || sequencial_tabela_preco || '/' || sequencial_condicao_pagamento "
                      "FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001")),
              Q("8001/8004/8001"));
    Fecha();
    // The discount condition: the order's own group before the head office's,
    // and within a group an open column before a filled one.
    Run(Q("UPDATE kaldo_fin.cliente SET cgc_matriz = '80999000000199' WHERE codigo_cliente = 8001"));
    Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, cgc_matriz) VALUES "
          "(8004, 8003, 'Matriz', '80999000000199', '80999000000199')"));
    Run(Q("INSERT INTO kaldo_ven.condicao_desconto (id_condicao_desconto, codigo_cliente, desconto_financeiro, "
          "desconto_instrucao, desconto_instrucao_acrescido, desconto_financeiro_acrescido, incluir_rede) VALUES "
          "(8001, 8001, 0, 3, 1, 7, 0), (8002, NULL, 2, 8, 9, 0.5, 0), (8003, 8004, 9, 0, 0, 4, 1), (8004, 8004, 6, 0, 0, 0, 0)"));
    // A condition of the species 8001 only.
    Run(Q("INSERT INTO kaldo_ven.condicao_desconto (id_condicao_desconto, codigo_cliente, sequencial_especie_cobranca, "
          "desconto_financeiro, incluir_rede) VALUES (8005, 8001, 8001, 5, 0)"));
    // The rows are consumed one after another. First 8002, open to any client, gives 2.0/0.5. Then
    // 8001 wins over 8005 because its species is open; its financial discount is 0, so the
    // instruction pair 3.0/1.0 is used and not the 7. Next comes the head office's 8003 with
    // 9.0/4.0, as 8005 does not fit species 8002. Then 8005 fits and gives 5.0/0.0. At last only
    // 8004 could be left for species 8002, but it does not include the chain, so both columns are
    // cleared.
    const struct {
        const char* apaga;
        const char* valores;
    } acordos[] = {{nullptr, "2.0/0.5"}, {"8002", "3.0/1.0"}, {"8001", "9.0/4.0"}, {"8003", "5.0/0.0"}, {nullptr, "-/-"}};
    // The species alternates so that each pass differs from the stored order, where the previous
    // pass left the other one; the first pass meets the 8001 of Base. It also decides whether
    // condition 8005, made for species 8001, takes part.
    const double especies[] = {8002, 8001, 8002, 8001, 8002};
    int i = 0;
    for (const auto& a : acordos) {
        if (a.apaga) Run(Q("DELETE FROM kaldo_ven.condicao_desconto WHERE id_condicao_desconto = %1").arg(Q(a.apaga)));
        Abre();
        F("ID_ESPECIE_COBRANCA")->SetAsFloat(especies[i++]);   // a party changed
        EXPECT_FALSE(Recusou()) << a.valores;
        Done(Q(a.valores));
        EXPECT_QEQ(Valor(Q("SELECT COALESCE(to_char(condicao_desconto_valor, 'FM990.0'), '-') || '/' || "
                          "COALESCE(to_char(condicao_desconto_acrescer, 'FM990.0'), '-') FROM kaldo_ven.pedido "
                          "WHERE sequencial_pedido = 8001")),
                  Q(a.valores))
            << a.valores;
        Fecha();
    }
}

// What the gate lets pass: a category linked only to the client under
// filter 2, a filter outside 0 to 3 read as 0, a blocked client paying by
// card, an invoiced order whose NF-e was denied, a table of type "UN".
TEST_F(GravacaoPedido, WhatTheGateLetsPass) {
    // These are neighbours of the refusals above. Filter 2 is tested with the agent's link
    // deleted, so the client's link alone carries the category. The card case has the same kind of
    // block that stops species 8001. The denied NF-e has 'D' where the refused one has 'I', with
    // the order invoiced in both.
    const struct {
        const char* caso;
        const char* antes;
        std::function<void()> depois;
    } casos[] = {
        {"filter 2, the client's link",
         "UPDATE kaldo_ven.parametros SET filtro_categoria_pedido = 2 WHERE codigo_empresa = 80; DELETE FROM "
         "kaldo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido = 8001; INSERT INTO "
         "kaldo_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente) VALUES (8001, 8001)",
         nullptr},
        {"filter 7 as 0", "UPDATE kaldo_ven.parametros SET filtro_categoria_pedido = 7 WHERE codigo_empresa = 80", nullptr},
        {"card with a blocked client",
         "INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (8001, "
         "8001, LOCALTIMESTAMP(0), 'B'); UPDATE kaldo_ven.pedido SET id_especie_cobranca = 8002 WHERE sequencial_pedido = 8001",
         nullptr},
        {"denied NF-e",
         "UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 8001; INSERT INTO kaldo_mat.nota_saida "
         "(sequencial_nota_saida, sequencial_pedido, situacao) VALUES (8001, 8001, 'I'); INSERT INTO kaldo_nfe.nota_fiscal "
         "(id_nota_fiscal, sequencial_nota, situacao) VALUES (8001, 8001, 'D')",
         [this] { F("SITUACAO")->SetAsString(Q("A")); }},
    };
    for (const auto& c : casos) {
        Fecha();
        Limpa();
        Base();
        // The statements are cut at the same separator as in the refusals, so the same rule holds
        // for quoted values. They run before Abre, because the list reads its parameters and the
        // order on opening.
        for (const QString& p : Q(c.antes).split(Q("; "))) Run(p);
        Abre();
        if (c.depois) c.depois();
        // An order that passes could look unchanged in the database. This remark gives the save
        // something to store, and reading it back proves that the row was posted and not merely
        // left unrefused.
        F("OBS_CONT")->SetAsString(Q("passou"));
        EXPECT_FALSE(Recusou()) << c.caso;
        Done(Q(c.caso));
        EXPECT_QEQ(Valor(Q("SELECT obs_cont FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001")), Q("passou")) << c.caso;
    }
}

// A refused save keeps what the gate wrote into the row; the stored order
// is untouched. Turning a distributed order off drops its split; an
// inserted row never does; a print mark posts without any check.
TEST_F(GravacaoPedido, WhatARefusalKeepsTheSplitAndThePrintMark) {
    // Filter 'E' needs all three rows that follow: the team, the user's right to it and the
    // agent's membership. With any one of them absent, the save would stop at a team check and
    // never reach the freight check this test is built on.
    Run(Q("UPDATE kaldo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 80"));
    Run(Q("INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (8001, 801, 'Equipe')"));
    Run(Q("INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username) SELECT 8001, upper(session_user)"));
    Run(Q("INSERT INTO kaldo_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (8001, 8001)"));
    Run(Q("UPDATE kaldo_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 8001"));
    Run(Q("INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, "
          "codigo_cliente_1, quantidade_1) VALUES (8001, 8001, 8003, 2), (8002, 8002, 8003, 1)"));
    Abre();
    // The freight charge is one of the last checks, so by the time it refuses, the gate has
    // already filled in the region, the team and the freight type. That makes it the right refusal
    // for seeing what remains in the row.
    F("SEQUENCIAL_REGIAO_VENDA")->Clear();
    F("CODIGO_EQUIPE_VENDA")->SetAsInteger(801);
    F("CODIGO_MODALIDADE_FRETE")->SetAsInteger(1);
    F("COBRAR_FRETE_VENDA")->SetAsInteger(1);
    F("DISTRIBUICAO_REDE")->SetAsInteger(0);
    ui.ExpectMessage(mtError, Q("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "));
    EXPECT_TRUE(Recusou());
    Done();
    // The row is still being edited and keeps the derived values: 'F' from modality 1, region 8001
    // from the client, and the team's key and description from its code 801. The user can correct
    // the one wrong field and save again.
    EXPECT_EQ(m->State(), dsEdit);
    EXPECT_EQ(F("TIPO_FRETE")->AsString(), Q("F"));
    EXPECT_EQ(F("SEQUENCIAL_REGIAO_VENDA")->AsString(), Q("8001"));
    EXPECT_EQ(F("ID_EQUIPE_VENDA")->AsString() + u'/' + F("DESCRICAO_EQUIPE_VENDA")->AsString(), Q("8001/Equipe"));
    // Freight type, region and the number of split rows, read from the database in one text. The
    // count has no condition, so it takes in the whole split table and expects to find there no
    // rows but those of this test.
    const QString guardado = Q("SELECT COALESCE(tipo_frete, '-') || '/' || COALESCE(sequencial_regiao_venda::text, '-') || '/' || "
                               "(SELECT count(*) FROM kaldo_ven.pedido_distribuicao_rede) FROM kaldo_ven.pedido WHERE "
                               "sequencial_pedido = 8001");
    EXPECT_QEQ(Valor(guardado), Q("-/8001/2"));   // the split's delete went back with the save
    // Correcting the single field is enough. The same row is saved, and the stored text goes from
    // "-/8001/2" to "F/8001/0": the type is written, and the two split rows go because the
    // distribution was turned off.
    F("COBRAR_FRETE_VENDA")->SetAsInteger(0);
    EXPECT_FALSE(Recusou());
    Done();
    EXPECT_QEQ(Valor(guardado), Q("F/8001/0"));
    Fecha();
    Run(Q("UPDATE kaldo_ven.pedido SET id_equipe_venda = NULL WHERE sequencial_pedido = 8001"));   // listed again
    // An inserted row counts as never distributed.
    Run(Q("INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, "
          "codigo_cliente_1, quantidade_1) VALUES (8001, 8001, 8003, 2)"));
    // To get an inserted row that resembles a complete order, the values are copied before Cancel,
    // since Insert starts from an empty row. Null values are skipped and stay unset. The copy
    // includes the key 8001, so the row must not be stored; the freight refusal below ends the
    // save and Cancel then discards the row.
    Abre();
    QList<QPair<QString, Variant>> valores;
    for (int i = 0; i < m->FieldCount(); ++i) valores << qMakePair(m->Fields()[i]->FieldName(), m->Fields()[i]->Value());
    m->Cancel();
    m->Insert();
    for (const auto& v : valores)
        if (!VarIsNull(v.second)) m->FieldByName(v.first)->SetValue(v.second);
    F("DISTRIBUICAO_REDE")->SetAsInteger(0);
    F("CODIGO_EQUIPE_VENDA")->SetAsInteger(801);
    F("CODIGO_MODALIDADE_FRETE")->SetAsInteger(1);
    F("COBRAR_FRETE_VENDA")->SetAsInteger(1);
    ui.ExpectMessage(mtError, Q("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "));
    EXPECT_TRUE(Recusou());
    Done();
    EXPECT_QEQ(Valor(Q("SELECT count(*) FROM kaldo_ven.pedido_distribuicao_rede WHERE id_pedido_distribuicao_rede = 8001")), Q("1"));
    m->Cancel();
    Fecha();
    // The print mark of the list: no check, even of an inactive client.
    Run(Q("UPDATE kaldo_ven.entidade SET ativa = 0 WHERE id_entidade = 8001"));
    // Abre leaves the row in edit, so the edit is cancelled before the list marks the order. The
    // entity is inactive by now, which a normal save refuses with a message; here none is
    // announced, and the mark has to arrive all the same.
    Abre();
    m->Cancel();
    lista->MarcaPedidos(1);
    Done();
    EXPECT_EQ(F("SELECIONA")->AsInteger(), 1);
}

// The delivery limit after the post: calendar days, business days over a
// weekend (12/18/2026 is a Friday), the emission itself with "U" and 0
// days, and a ticked box without a date.
TEST_F(GravacaoPedido, TheDeliveryLimitAfterThePost) {
    // Counting from Friday the 18th: one business day ends on Monday the 21st, so +3 passes and +4
    // is refused; two business days end on Tuesday, so +4 passes. With 5 calendar days +5 is the
    // last date accepted. A delivery before the emission (-1) is refused with the same message,
    // and with 0 days the emission date itself is the one accepted.
    const struct {
        int dias;
        const char* tipo;
        const char* entrega;   // days after the emission, or "-" for none
        bool recusa;
    } casos[] = {
        {5, "C", "5", false}, {5, "C", "6", true},  {5, "C", "-1", true}, {0, "U", "0", false},
        {0, "U", "1", true},  {1, "U", "3", false}, {1, "U", "4", true},  {2, "U", "4", false},
        {1, "C", "-", false},
    };
    for (const auto& c : casos) {
        Fecha();
        Limpa();
        Base();
        Run(Q("UPDATE kaldo_ven.parametros SET dias_maximo_entrega = %1, tipo_dias_maximo_entrega = '%2' WHERE codigo_empresa = 80")
                .arg(c.dias)
                .arg(Q(c.tipo)));
        // The emission is fixed, because business days depend on the weekday and today's date
        // would change the result from one run to the next. For "-" the delivery column is not
        // touched and stays null. The inner text is completed before it is put into the outer one,
        // so the two placeholders do not interfere.
        Run(Q("UPDATE kaldo_ven.pedido SET data_emissao = TIMESTAMP '2026-12-18 00:00:00'%1 WHERE sequencial_pedido = 8001")
                .arg(Q(c.entrega) == Q("-") ? QString()
                                            : Q(", data_entrega = TIMESTAMP '2026-12-18 00:00:00' + interval '%1 days'").arg(Q(c.entrega))));
        Abre();
        // The box is ticked in every case, also in the one without a date, where the limit has
        // nothing to compare and the save must pass.
        form->CheckBox1->SetChecked(true);
        F("OBS_CONT")->SetAsString(Q("gravado"));
        const QString caso = Q("%1 %2 +%3").arg(c.dias).arg(Q(c.tipo)).arg(Q(c.entrega));
        // The message names the number of days, and adds "úteis" only when the limit counts
        // business days: "5 dias" for 'C', "1 dias úteis" for 'U'.
        if (c.recusa)
            ui.ExpectMessage(mtError, Q("Data de Entrega ultrapassou o limite permitido de %1 dias%2! Verificar o Parametro "
                                        "\"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!")
                                          .arg(c.dias)
                                          .arg(Q(c.tipo) == Q("U") ? Q(" úteis") : QString()));
        EXPECT_EQ(Recusou(), c.recusa) << caso.toStdString();
        Done(caso);
        // This check comes after the row has been posted, so a refusal has to take the post back.
        // The remark shows it: '-' where the save was refused, "gravado" where it went through.
        EXPECT_QEQ(Valor(Q("SELECT COALESCE(obs_cont, '-') FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001")),
                  c.recusa ? Q("-") : Q("gravado"))
            << caso.toStdString();
    }
}

// The reserved invoice number: the order's own reservation again, another
// order's number, an empty series.
TEST_F(GravacaoPedido, TheReservedInvoiceNumber) {
    // Each call opens the screens anew and closes them, so nothing but stored rows passes from one
    // save to the next. The expected message must be announced before the call, because the
    // dialogs are settled inside it.
    auto Salva = [&](const char* serie, int numero) {
        Abre();
        form->pnlNumeroReservado->SetVisible(true);
        F("SERIE_RESERVADO_NOTA")->SetAsString(Q(serie));
        F("NUMERO_RESERVADO_NOTA")->SetAsInteger(numero);
        const bool r = Recusou();
        Done(Q(serie));
        Fecha();
        return r;
    };
    // One line for each reservation, in the order of its key. The last part tells whether the
    // creating user is the database user; the row inserted by hand below does not name that column
    // and is expected to say true as well, so the value comes from the database.
    const QString reservas = Q("SELECT string_agg(serie || '/' || numero_inicial || '-' || numero_final || '/' || "
                               "COALESCE(sequencial_pedido::text, '-') || '/' || motivo || '/' || (usuario_criacao = "
                               "upper(session_user))::text, ' | ' ORDER BY id_inutilizacao_nfe) FROM kaldo_mat.inutilizacao_nfe "
                               "WHERE codigo_empresa = 80");
    // Saving the same number twice must end with one reservation and not two, and the second save
    // must not be refused because of the first, which belongs to the same order.
    EXPECT_FALSE(Salva("1", 500));
    EXPECT_FALSE(Salva("1", 500));   // its own reservation is replaced
    EXPECT_QEQ(Valor(reservas), Q("1/500-500/8001/Numeração Reservada para o Pedido 8001/true"));
    // Number 600 is held by order 8002. The refusal repeats the reason stored with that
    // reservation, so the text in "motivo" becomes part of the expected message. The negative key
    // makes this row come first in the list of reservations.
    Run(Q("INSERT INTO kaldo_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, "
          "codigo_empresa, sequencial_pedido) VALUES (-8002, '1', 600, 600, 'Numeração Reservada para o Pedido 8002', 80, 8002)"));
    ui.ExpectMessage(mtWarning, Q("Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 8002! Verifique!"));
    EXPECT_TRUE(Salva("1", 600));
    ui.ExpectMessage(mtWarning, Q("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!"));
    // A series of one blank counts as empty. The number 700 is then refused, not reserved without
    // a series.
    EXPECT_TRUE(Salva(" ", 700));
    // Both refusals left the order's earlier reservation in place.
    EXPECT_QEQ(Valor(reservas), Q("1/600-600/8002/Numeração Reservada para o Pedido 8002/true | "
                                               "1/500-500/8001/Numeração Reservada para o Pedido 8001/true"));
    // Deleting the order's row removes its reservations.
    Abre();
    // The handler is called directly and the order itself is not deleted. What is tested is that
    // the handler alone removes the reservations of the order under the cursor.
    m->Cancel();
    lista->MainTableBeforeDelete(m);
    EXPECT_QEQ(Valor(Q("SELECT count(*) FROM kaldo_mat.inutilizacao_nfe WHERE sequencial_pedido = 8001")), Q("0"));
}

// The registry through the fake document server.
class RegistroPedido : public GravacaoPedido {
protected:
    // The order's rows come first, because the company is updated afterwards. The settings file is
    // redirected before the password is written, so the setting goes into a temporary directory
    // and not into the user's own file. The server has to be running before its port can be stored
    // in the parameters.
    void InsertRows() override {
        GravacaoPedido::InsertRows();
        ASSERT_TRUE(dir.isValid());
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(QStringLiteral("Software\\Kaldo\\eDoc\\Senha"), QStringLiteral("Empresa80"), QStringLiteral("s3nha"));
        ASSERT_TRUE(fake.Start());
        Run(Q("DELETE FROM kaldo.cache_cadastro"));
        Run(Q("DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 80"));
        Run(Q("UPDATE kaldo_fis.empresa SET cgc = '80999888000100', uf = 'SC' WHERE codigo_empresa = 80"));
        Run(Q("INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario) VALUES "
              "(80, '127.0.0.1', '%1', 'G80', 'ana')")
                .arg(fake.Port()));
        // These values must agree with the ones given to the client side above: the company's
        // number, the group and user in the parameters and the password in the settings. A
        // difference would make the query fail and turn the expected letters into "N".
        empresa.cnpj = QStringLiteral("80999888000100");
        empresa.grupo = QStringLiteral("G80");
        empresa.usuario = QStringLiteral("ana");
        empresa.senha = QStringLiteral("s3nha");
        // The third argument, false, makes the setting last for the session and not just for the
        // current transaction, so the company is still known in the saves that follow.
        Run(Q("SELECT set_config('kaldo.empresa', '80', false)"));
        // The clock is held at noon on 18 December 2026 because the date is part of the file name
        // that the tests compare.
        SetClockSource([] { return EncodeDate(2026, 12, 18) + 0.5; });
    }
    // The clock and the settings file are global and have to be given back, or later tests would
    // run with them. The document parameters are deleted here since Limpa does not include that
    // table. The screens are closed by the parent's teardown while the server still runs, and only
    // then is the server stopped.
    void TearDown() override {
        SetClockSource({});
        Run(Q("DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = 80"));
        GravacaoPedido::TearDown();
        fake.Stop();
        SetSettingsFileName(QString());
    }
    // Sets the answer for client 8001, under its registration number and state. The stored answers
    // are deleted too: a reply kept from an earlier case could otherwise be used in place of the
    // new one.
    void Responde(const QString& texto) {
        empresa.cadastro[QStringLiteral("80111222000133/SC")] = texto;
        fake.SetEmpresa(empresa);
        Run(Q("DELETE FROM kaldo.cache_cadastro"));
    }
    QTemporaryDir dir;
    kaldo::test::FakeEdocServer fake;
    kaldo::test::FakeEdocEmpresa empresa;
};

TEST_F(RegistroPedido, TheLettersTheRowsAndTheFileName) {
    using kaldo::test::FakeInfCad;
    using kaldo::test::FakeRetConsCad;
    Abre();
    // A successful answer with one registration in it. The argument is the situation of that
    // registration: "1" is expected to lead to "H" and "0" to "B".
    auto cad = [](const char* sit) {
        return FakeRetConsCad(QStringLiteral("111"), QStringLiteral("ok"),
                              {FakeInfCad(QStringLiteral("80111222000133"), QStringLiteral("1"), QStringLiteral("SC"),
                                          QString::fromLatin1(sit), QStringLiteral("Mercado"))});
    };
    // Two tables in one text. Before the "#" stand the occurrences of client 8001, the last part
    // saying whether the file has content; after it stand the blocks. A '-' on either side means
    // no rows, so each case checks what was written and also what was not.
    const QString linhas = Q("SELECT COALESCE(string_agg(tipo_consulta || '/' || tipo_ocorrencia || '/' || historico || '/' || "
                             "nome_arquivo || '/' || (length(arquivo) > 0)::text, ' | '), '-') || ' # ' || (SELECT "
                             "COALESCE(string_agg(tipo || '/' || motivo || '/' || tipo_motivo, ' | '), '-') FROM "
                             "kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 8001) FROM kaldo_fin.ocorrencia_cliente "
                             "WHERE codigo_cliente = 8001");
    // The file name is the client's number followed by the day, month and year of the fixed clock:
    // 80111222000133 and 18122026. The trailing slash is completed by the "true" of each case.
    const QString ocorrencia = Q("Z/0/Consulta Automática Sefaz/8011122200013318122026.xml/");
    // "N" covers several situations that leave different traces. A reply that cannot be used, or
    // that carries an exception text, is still kept as an occurrence with its file. When no reply
    // arrives, or when the occurrence cannot be inserted, nothing is kept. "B" is the one result
    // that also blocks the client, with motive 7.
    const struct {
        const char* caso;
        std::function<void()> prepara;
        const char* letra;
        QString linhas;
    } casos[] = {
        {"enabled", [&] { Responde(cad("1")); }, "H", ocorrencia + Q("true # -")},
        {"not enabled", [&] { Responde(cad("0")); }, "B", ocorrencia + Q("true # B/NEGATIVADO - INATIVO NA SEFAZ/7")},
        {"no usable answer", [&] { Responde(FakeRetConsCad(QStringLiteral("259"), QStringLiteral("nao cadastrado"))); }, "N",
         ocorrencia + Q("true # -")},
        {"an exception text", [&] { Responde(QStringLiteral("EXCEPTION|EspdManNFeException|Falha na consulta")); }, "N",
         ocorrencia + Q("true # -")},
        {"a held reply",
         [&] {
             Responde(cad("1"));
             fake.SetFault(kaldo::test::FakeEdocServer::Fault::Hold);
             F_SEFAZ->TempoLimite = 300;
         },
         "N", Q("- # -")},   // the query itself failed: nothing to keep
        {"a failing insert",
         [&] {
             // The constraint makes the insert for client 8001 fail. NOT VALID leaves the existing
             // rows unchecked, so adding it cannot fail because of them, while new rows are still
             // checked. The answer itself is a good one, and the result is nevertheless "N" with
             // no rows in either table.
             Responde(cad("1"));
             Run(Q("ALTER TABLE kaldo_fin.ocorrencia_cliente ADD CONSTRAINT t80_falha CHECK (codigo_cliente <> 8001) NOT VALID"));
         },
         "N", Q("- # -")},
    };
    for (const auto& c : casos) {
        // The rows of the previous case are removed first, so the text compared below belongs to
        // this case alone.
        Run(Q("DELETE FROM kaldo_fin.ocorrencia_cliente WHERE codigo_cliente = 8001"));
        Run(Q("DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 8001"));
        c.prepara();
        EXPECT_QEQ(lista->consultaSituacaoSefazCliente(8001, 80), Q(c.letra)) << c.caso;
        // The fault and the constraint are withdrawn after each case, whether or not it used them;
        // IF EXISTS covers the cases that added no constraint. Left in place, either would spoil
        // the next consultation.
        fake.SetFault(kaldo::test::FakeEdocServer::Fault::None);
        Run(Q("ALTER TABLE kaldo_fin.ocorrencia_cliente DROP CONSTRAINT IF EXISTS t80_falha"));
        EXPECT_QEQ(Valor(linhas), c.linhas) << c.caso;
    }
    // A natural person is enabled without a query.
    const int antes = fake.RequestCount();
    EXPECT_QEQ(lista->consultaSituacaoSefazCliente(8003, 80), Q("H"));
    EXPECT_EQ(fake.RequestCount(), antes);
}

// The remittance client's letter: cleared without a remittance category,
// consulted with one; the blocked panel follows the client's motive-7 block.
TEST_F(RegistroPedido, TheRemittanceClientsSituation) {
    using kaldo::test::FakeInfCad;
    using kaldo::test::FakeRetConsCad;
    Run(Q("UPDATE kaldo_ven.categoria_pedido SET gerar_nota_remessa = 1 WHERE sequencial_categoria_pedido = 8004"));
    Responde(FakeRetConsCad(QStringLiteral("111"), QStringLiteral("ok"),
                            {FakeInfCad(QStringLiteral("80111222000133"), QStringLiteral("1"), QStringLiteral("SC"),
                                        QStringLiteral("0"), QStringLiteral("Mercado"))}));
    Abre();
    // The sequence matters. The first row consults client 8001, gets "B" and leaves a block with
    // motive 7. The third uses a category without a remittance, so the letter is cleared, but the
    // panel still shows because that block is stored. Client 8003, a natural person, is "H"
    // without a block, and an empty client clears the letter and hides the panel.
    const struct {
        int categoria;
        QVariant remessa;
        const char* letra;
        bool painel;
    } casos[] = {{8004, 8001, "B", true}, {8004, 8003, "H", false}, {8001, 8001, "-", true}, {8004, QVariant(), "-", false}};
    for (const auto& c : casos) {
        F("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(c.categoria);
        if (c.remessa.isNull()) F("CODIGO_CLIENTE_REMESSA")->Clear();
        else F("CODIGO_CLIENTE_REMESSA")->SetValue(c.remessa);
        lista->ConsultaClienteNotaRemessaSituacaoSEFAZ();
        const QString letra = F("SITUACAO_SEFAZ_REMESSA")->IsNull() ? Q("-") : F("SITUACAO_SEFAZ_REMESSA")->AsString();
        EXPECT_QEQ(letra, Q(c.letra)) << c.categoria;
        EXPECT_EQ(form->tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible(), c.painel) << c.categoria;
    }
}

// Through the save: a category with the consultation writes the letter and
// the label; a later refusal takes the rows back with the save.
TEST_F(RegistroPedido, TheSaveConsultsAndARefusalTakesTheRowsBack) {
    using kaldo::test::FakeInfCad;
    using kaldo::test::FakeRetConsCad;
    Responde(FakeRetConsCad(QStringLiteral("111"), QStringLiteral("ok"),
                            {FakeInfCad(QStringLiteral("80111222000133"), QStringLiteral("1"), QStringLiteral("SC"),
                                        QStringLiteral("0"), QStringLiteral("Mercado"))}));
    const QString linhas = Q("SELECT (SELECT count(*) FROM kaldo_fin.ocorrencia_cliente WHERE codigo_cliente = 8001) || '/' || "
                             "(SELECT count(*) FROM kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 8001) || '/' || "
                             "COALESCE((SELECT situacao_sintegra FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001), '-')");
    // Category 8004 asks for the consultation, and the freight charge refuses the save afterwards.
    // The consultation has then already written its occurrence and its block, so "0/0/-" shows
    // that they are part of the save and are undone with it.
    Abre();
    F("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(8004);
    F("CODIGO_MODALIDADE_FRETE")->SetAsInteger(1);
    F("COBRAR_FRETE_VENDA")->SetAsInteger(1);
    ui.ExpectMessage(mtError, Q("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "));
    EXPECT_TRUE(Recusou());
    Done();
    EXPECT_QEQ(Valor(linhas), Q("0/0/-"));
    F("COBRAR_FRETE_VENDA")->SetAsInteger(0);
    // Without this the second save might be answered from the stored reply of the first. With it,
    // the whole consultation is repeated.
    Run(Q("DELETE FROM kaldo.cache_cadastro"));
    // An answer of "not enabled" does not refuse the save. The order is stored with the letter
    // 'B', and the consequence is seen on the screen: the label says the sale is blocked and the
    // enabling button is off.
    EXPECT_FALSE(Recusou());
    Done();
    EXPECT_QEQ(Valor(linhas), Q("1/1/B"));
    EXPECT_QEQ(form->txtSituacaoConsultaSefaz->Caption(), Q("NÃO HABILITADO - VENDA BLOQUEADA!"));
    EXPECT_FALSE(form->btnHabilitaPedido->Enabled());
}

// The list's routines: the team and region of the search by the field's
// index, the freight modalities of a load list, the audit writer and the
// deletions, each whole or nothing.
TEST_F(GravacaoPedido, TheListsRoutines) {
    Abre();
    m->Cancel();
    // The index of the chosen field decides who gets the text: 5 is the team, 6 the region, and
    // the other function returns "0", as both do for index 3. Blanks around the text are removed,
    // an empty text gives "0", and "12-A" shows that the team is passed on as text without being
    // checked for digits.
    const struct {
        int campo;
        const char* texto;
        const char* equipe;
        const char* regiao;
    } buscas[] = {{5, " 801 ", "801", "0"}, {6, " 8001 ", "0", "8001"}, {3, "8001", "0", "0"}, {5, "", "0", "0"},
                   {5, " 12-A ", "12-A", "0"}};
    for (const auto& b : buscas) {
        lista->ComboCampo->SetItemIndex(b.campo);
        lista->Word_Search->SetText(Q(b.texto));
        EXPECT_EQ(lista->EqpVenda(), Q(b.equipe)) << b.campo;
        EXPECT_EQ(lista->RegVenda(), Q(b.regiao)) << b.campo;
    }
    // Modalities of a load list: one and a null one are mixed.
    Run(Q("UPDATE kaldo_ven.parametros SET validar_tipo_frete_romaneio = 1 WHERE codigo_empresa = 80"));
    // The list holds the parameters in an open query, so a changed value is not seen until the
    // query is opened again.
    lista->Q_Parametros->Close();
    lista->Q_Parametros->Open();
    // Two orders in load list 8090 with the same modality are accepted. Once one of them has no
    // modality, null counts as a different value from 1 and the list is refused. List 8091 has no
    // orders and is accepted.
    Pedido(8002, "sequencial_romaneio = 8090, codigo_modalidade_frete = 1");
    Pedido(8003, "sequencial_romaneio = 8090, codigo_modalidade_frete = 1");
    EXPECT_TRUE(lista->ValidaTipoFretePedidoRomaneio(8090));
    Run(Q("UPDATE kaldo_ven.pedido SET codigo_modalidade_frete = NULL WHERE sequencial_pedido = 8003"));
    ui.ExpectMessageBox(Q("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. "
                          "Verifique!"),
                        Q("Atenção"));
    EXPECT_FALSE(lista->ValidaTipoFretePedidoRomaneio(8090));
    EXPECT_TRUE(lista->ValidaTipoFretePedidoRomaneio(8091));
    Done();
    // The audit writer writes whenever "ativa_log_auditoria" is 0 (the
    // shared writer's switch and user do not count here) and clears the text
    // only when it wrote the row.
    QString log = Q("alterou");
    // Base has set "ativa_log_auditoria" to 1, so nothing is written and the text must survive. A
    // caller that collects changes in this text would otherwise lose them without a record.
    lista->Registra_Log_Kaldo(log, Q("A"), Q("F_DigitacaoPedido"));
    EXPECT_EQ(log, Q("alterou"));
    const QString linhas = Q("SELECT count(*) FROM kaldo.log_kaldo WHERE form = 'F_DigitacaoPedido' AND observacao = 'alterou' "
                             "AND action = 'A' AND usuario = upper(session_user)");
    EXPECT_QEQ(Valor(linhas), Q("0"));
    // Both the stored value and the global switch are remembered and put back at the end, the
    // stored one as SQL text so that a null returns as NULL. The switch is turned off here to show
    // that this writer does not look at it.
    const QString ativa = Valor(Q("SELECT COALESCE(ativa_log_auditoria::text, 'NULL') FROM kaldo.config_kaldo"));
    Run(Q("UPDATE kaldo.config_kaldo SET ativa_log_auditoria = 0"));
    const bool habilitado = HabilitaLogAuditoria;
    HabilitaLogAuditoria = false;
    // A trigger that raises an error makes the insert fail while all conditions for writing are
    // met. The call must not throw, and the text must be kept. Afterwards the trigger is dropped
    // before its function, since PostgreSQL refuses to drop a function that a trigger still uses.
    Run(Q("CREATE FUNCTION public.t80_log() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'falha'; END$$"));
    Run(Q("CREATE TRIGGER t80_log BEFORE INSERT ON kaldo.log_kaldo FOR EACH ROW EXECUTE FUNCTION public.t80_log()"));
    lista->Registra_Log_Kaldo(log, Q("A"), Q("F_DigitacaoPedido"));   // the insert fails: kept
    EXPECT_EQ(log, Q("alterou"));
    Run(Q("DROP TRIGGER t80_log ON kaldo.log_kaldo"));
    Run(Q("DROP FUNCTION public.t80_log()"));
    lista->Registra_Log_Kaldo(log, Q("A"), Q("F_DigitacaoPedido"));
    EXPECT_EQ(log, QString());
    EXPECT_QEQ(Valor(linhas), Q("1"));
    HabilitaLogAuditoria = habilitado;
    Run(Q("UPDATE kaldo.config_kaldo SET ativa_log_auditoria = %1").arg(ativa));
    // The log table is not part of Limpa, so the row written here is deleted by the test.
    Run(Q("DELETE FROM kaldo.log_kaldo WHERE form = 'F_DigitacaoPedido'"));
    // Deletions: a failing step leaves the order with its items.
    Run(Q("INSERT INTO kaldo_ven.pedido_integracao (sequencial_pedido, situacao_integracao) VALUES (8002, 'P')"));
    Item(8021, 8002, 8001);
    Run(Q("CREATE FUNCTION public.t80_falha() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'falha'; END$$"));
    // The trigger lets the deletion fail at the order itself, and for order 8002 alone. With the
    // items and the link to the integration already out of the way at that point, "1/1/1" shows
    // that they come back with the failure.
    Run(Q("CREATE TRIGGER t80_falha BEFORE DELETE ON kaldo_ven.pedido FOR EACH ROW WHEN (OLD.sequencial_pedido = 8002) "
          "EXECUTE FUNCTION public.t80_falha()"));
    const QString restos = Q("SELECT (SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 8002) || '/' || "
                             "(SELECT count(*) FROM kaldo_ven.pedido_integracao WHERE sequencial_pedido = 8002) || '/' || "
                             "(SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido = 8002)");
    EXPECT_ANY_THROW(lista->excluiPedido(80, 8002));
    EXPECT_QEQ(Valor(restos), Q("1/1/1"));
    Run(Q("DROP TRIGGER t80_falha ON kaldo_ven.pedido"));
    Run(Q("DROP FUNCTION public.t80_falha()"));
    lista->excluiPedido(81, 8002);   // another company: the items and links go, the order stays
    EXPECT_QEQ(Valor(restos), Q("0/0/1"));
    lista->excluiPedido(80, 8002);
    EXPECT_QEQ(Valor(restos), Q("0/0/0"));
    Run(Q("INSERT INTO kaldo_ven.pedido_integracao (sequencial_pedido, situacao_integracao) VALUES (8003, 'P')"));
    lista->excluiIntegracao(80, 8003);
    EXPECT_QEQ(Valor(Q("SELECT count(*) FROM kaldo_ven.pedido_integracao WHERE sequencial_pedido = 8003")), Q("0"));
    Run(Q("INSERT INTO kaldo_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, codigo_empresa, "
          "sequencial_pedido) VALUES (8001, 80, 8003), (8002, 81, 8003)"));
    // The second argument is the key of the return row and not an order number; both rows belong
    // to order 8003. The first call removes row 8001. The second finds row 8002 under company 81
    // while asking for 80, so that row stays.
    lista->excluiPedidoRoteirizador(80, 8001);
    lista->excluiPedidoRoteirizador(80, 8002);
    EXPECT_QEQ(Valor(Q("SELECT string_agg(id_retorno_roteirizador_pedido::text, ',') FROM kaldo_ven.retorno_roteirizador_pedido "
                      "WHERE sequencial_pedido = 8003")),
              Q("8002"));
}

// ------------------------------------------------------------------ closing

namespace {
// Closed flag, revalidation flag, situation and freight type of order 8001 in one text. "0/0/E/C"
// is an open order whose header was saved, since the 'C' is not there before a save; "1/0/E/C" is
// the same order closed.
const char* const kFlags = "SELECT fechado || '/' || COALESCE(revalidar_pedido::text, '-') || '/' || situacao || '/' || "
                           "COALESCE(tipo_frete, '-') FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001";
}

// The refusals of a close: the package's text through the error handler
// (nothing of the block left, the order open), no items after the header
// was saved, the remittance tab without a client, a mix short of its forecast.
TEST_F(GravacaoPedido, TheRefusalsOfAClose) {
    // The first case is a database error, which reaches the error handler and counts as failed;
    // the others are messages followed by an abort. A case without prepara is the remittance one,
    // and the loop recognises it by that to show its tab. In the mix case the items add up to 5 +
    // 5.5 = 10.5, which is short of the forecast of 11.
    const struct {
        const char* caso;
        std::function<void()> prepara;
        TMsgDlgType tipo;
        const char* texto;
        bool falha;   // an error, not a message
    } casos[] = {
        {"package", [&] { Run(Q("UPDATE kaldo_ven.item_pedido SET valor_unitario = 0 WHERE sequencial_item_pedido = 8002")); },
         mtError, "O item 802 do pedido está sem valor unitário.", true},
        {"no items", [&] { Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 8001")); }, mtWarning,
         "Atenção! É Necessário informar os itens do pedido.", false},
        {"remittance", nullptr, mtWarning,
         "Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique.", false},
        {"mix", [&] { Run(Q("UPDATE kaldo_ven.pedido SET quantidade_prevista = 11 WHERE sequencial_pedido = 8001")); }, mtError,
         "Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade Prevista para realizar o "
         "Fechamento do Pedido!",
         false},
    };
    for (const auto& c : casos) {
        Fecha();
        Limpa();
        Base();
        Run(Q("UPDATE kaldo_ven.item_pedido SET quantidade = 5.5 WHERE sequencial_item_pedido = 8002"));
        if (c.prepara) c.prepara();
        Abre();
        if (!c.prepara) form->tabRemessaContaOrdem->SetTabVisible(true);
        // The forecast is compared only in the "mix" case. The name of the case is used as the
        // switch, so renaming it would quietly turn the check off.
        lista->vExibirQtdeNegociadaMixProduto = Q(c.caso) == Q("mix");
        // The package's text reaches the error handler as the server raised it.
        if (c.falha) ui.ExpectMessageBox(Q("ORA-20001: ") + Q(c.texto), QString(), IDOK);
        else ui.ExpectMessage(c.tipo, Q(c.texto));
        const vcl::test::ActionResult r = ui.robot.Click(form->B_FecharPedido);
        // The two ways of stopping must not be confused: an error is reported as failed and
        // carries the server's text, a refusal with its message is reported as aborted.
        if (c.falha) {
            EXPECT_TRUE(r.Failed()) << c.caso << ' ' << r.Describe().toStdString();
            EXPECT_TRUE(r.message.contains(Q(c.texto))) << r.message.toStdString();
        } else {
            EXPECT_TRUE(r.Aborted()) << c.caso << ' ' << r.Describe().toStdString();
        }
        Done(Q(c.caso));
        EXPECT_QEQ(Valor(Q(kFlags)), Q("0/0/E/C")) << c.caso;   // the header was saved, the order stays open
        EXPECT_QEQ(form->B_FecharPedido->Caption(), Q("&Fechar")) << c.caso;
    }
}

// A close with the button: the flags, the forecast rounded half to even,
// "&Reabrir", the screen asked to close; the save's question; a load list
// closes the order on save and on leaving.
TEST_F(GravacaoPedido, ClosingWithTheButtonTheQuestionAndTheLoadList) {
    // The items now total 10.5. The forecast of 10 is reached, and the stored forecast must still
    // read 10 after the close: rounding half to even gives 10, where rounding half up would give
    // 11.
    Run(Q("UPDATE kaldo_ven.item_pedido SET quantidade = 5.5 WHERE sequencial_item_pedido = 8002"));
    Run(Q("UPDATE kaldo_ven.pedido SET quantidade_prevista = 10 WHERE sequencial_pedido = 8001"));
    Abre();
    lista->vExibirQtdeNegociadaMixProduto = true;
    EXPECT_TRUE(ui.robot.Click(form->B_FecharPedido).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    Done();
    EXPECT_QEQ(Valor(Q(kFlags)), Q("1/0/E/C"));
    EXPECT_QEQ(Valor(Q("SELECT quantidade_prevista FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001")), Q("10"));
    EXPECT_QEQ(form->B_FecharPedido->Caption(), Q("&Reabrir"));
    // The close ends with the screen hidden and its flag set, so the screen is not used again in
    // this test; Fecha frees it and the next step opens a new one.
    EXPECT_TRUE(form->FechandoPedido);
    EXPECT_FALSE(form->Visible());
    Fecha();
    // The save asks; No saves the order open, Yes closes it.
    Run(Q("UPDATE kaldo_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 8001"));
    // Both answers save the header, as the 'C' in the flags shows. The closed flag is put back
    // after each pass, so that the next Abre shows an order that can be closed.
    for (int resposta : {mrNo, mrYes}) {
        Abre();
        ui.ExpectConfirm(Q("Fechar o pedido?"), resposta);
        EXPECT_TRUE(ui.robot.Click(form->B_Grava).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
        Done();
        EXPECT_QEQ(Valor(Q(kFlags)), resposta == mrYes ? Q("1/0/E/C") : Q("0/0/E/C"));
        Fecha();
        Run(Q("UPDATE kaldo_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 8001"));
    }
    // In a load list: closed without a question, on save and on leaving.
    Run(Q("UPDATE kaldo_ven.pedido SET sequencial_romaneio = 8090 WHERE sequencial_pedido = 8001"));
    // No confirmation is announced for an order in a load list, on saving or on leaving. It is
    // closed in both cases, and the order is opened again in between so that the second close is a
    // real one.
    Abre();
    EXPECT_TRUE(ui.robot.Click(form->B_Grava).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    Done();
    EXPECT_QEQ(Valor(Q(kFlags)), Q("1/0/E/C"));
    Fecha();
    Run(Q("UPDATE kaldo_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 8001"));
    Abre();
    EXPECT_TRUE(ui.robot.Click(form->B_Sair).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    Done();
    EXPECT_QEQ(Valor(Q(kFlags)), Q("1/0/E/C"));
}

// A chain order: waiting for approval, or split into the stores' orders
// (the columns in use, the items above 0) and cancelled.
TEST_F(GravacaoPedido, ClosingAChainOrder) {
    Run(Q("UPDATE kaldo_fin.cliente SET cgc_matriz = '80999000000199' WHERE codigo_cliente = 8001"));   // a chain    Run(Q("UPDATE kaldo_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 8001"));
    // Each pair of columns is one store and its quantity. Store 8003 gets 2 of item 8001 and 0 of
    // item 8002; store 8004 gets 3 and 5. Each item's parts add up to its 5 units. Pairs 1 and 3
    // are filled and 2 is left empty, so the split has to look at all the pairs and not stop at
    // the first gap.
    Run(Q("INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, "
          "codigo_cliente_1, quantidade_1, codigo_cliente_3, quantidade_3) VALUES (8001, 8001, 8003, 2, 8004, 3), "
          "(8002, 8002, 8003, 0, 8004, 5)"));
    Abre();
    F("DISTRIBUICAO_REDE")->SetAsInteger(1);   // ticked
    // The order is still in situation 'E', so the close goes through but no store orders are made;
    // the warning says that they wait for the approval. The count of orders that name 8001 as
    // their origin must stay 0.
    ui.ExpectMessage(mtWarning, Q("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no "
                                  "momento da aprovação a distribuição será gerada automativamente!"));
    EXPECT_TRUE(ui.robot.Click(form->B_FecharPedido).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    Done();
    EXPECT_QEQ(Valor(Q("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido_origem = 8001")), Q("0"));
    Fecha();
    // The same order is opened again as approved ('A'), the situation in which the close itself
    // makes the split.
    Run(Q("UPDATE kaldo_ven.pedido SET fechado = 0, situacao = 'A' WHERE sequencial_pedido = 8001"));
    Abre();
    F("DISTRIBUICAO_REDE")->SetAsInteger(1);
    ui.ExpectMessage(mtInformation, Q("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."));
    EXPECT_TRUE(ui.robot.Click(form->B_FecharPedido).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    Done();
    EXPECT_QEQ(Valor(Q("SELECT situacao || '/' || fechado || '/' || (data_cancelamento IS NOT NULL)::text FROM kaldo_ven.pedido "
                      "WHERE sequencial_pedido = 8001")),
              Q("C/1/true"));
    // Each store has one order, already closed and approved. Store 8003 has no line for product
    // 8002, because its quantity was 0. The nested trims remove the decimals from the quantity, so
    // a stored 2.000 is compared as 2.
    EXPECT_QEQ(Valor(Q("SELECT string_agg(p.codigo_cliente || ':' || p.fechado || ':' || p.situacao || ':' || "
                      "(SELECT string_agg(i.sequencial_produto || 'x' || trim(trailing '.' FROM trim(trailing '0' FROM "
                      "i.quantidade::text)), ',' ORDER BY i.sequencial_produto) FROM kaldo_ven.item_pedido i WHERE "
                      "i.sequencial_pedido = p.sequencial_pedido), ' | ' ORDER BY p.codigo_cliente) FROM kaldo_ven.pedido p "
                      "WHERE p.sequencial_pedido_origem = 8001")),
              Q("8003:1:A:8001x2 | 8004:1:A:8001x3,8002x5"));
}

// A re-invoicing order marks its bulletin only with a boxed item.
TEST_F(GravacaoPedido, TheBulletinOfAReinvoicingOrder) {
    Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (8001, 8090), "
          "(8002, 8090)"));
    Run(Q("INSERT INTO kaldo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, sequencial_pedido, "
          "id_boletim_ocorrencia_dev) VALUES (8001, 8001, 8001), (8002, 8001, 8002)"));
    const QString marcas = Q("SELECT string_agg(id_boletim_ocorrencia_dev || ':' || pendente_refaturamento, ',' ORDER BY id_boletim_ocorrencia_dev) "
                             "FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev IN (8001, 8002)");
    // Without a boxed item neither bulletin is marked. With item 8002 in mode 'B' the mark is
    // expected on bulletin 8002 and not on 8001, although both are linked to the order. The closed
    // flag is reset at the start of each pass, since the pass before closed the order.
    for (bool caixa : {false, true}) {
        Run(Q("UPDATE kaldo_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 8001"));
        Run(Q("UPDATE kaldo_ven.item_pedido SET modo_embarque = '%1' WHERE sequencial_item_pedido = 8002").arg(caixa ? 'B' : 'L'));
        // The list is opened with the origin "BO", the one that stands for re-invoicing in these
        // tests. With the default "CA" the order would be handled as an ordinary one.
        Abre(8001, "BO");
        EXPECT_TRUE(ui.robot.Click(form->B_FecharPedido).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
        Done();
        EXPECT_QEQ(Valor(marcas), caixa ? Q("8001:0,8002:1") : Q("8001:0,8002:0"));
        Fecha();
    }
}

// Reopening: its guards in order, then the order open and to be validated
// again; a distributed parent back to approved with its stores' orders undone.
TEST_F(GravacaoPedido, ReopeningItsGuardsAndADistributedParent) {
    // The first case breaks two rules, the user's right and the card's status, and the right must
    // answer. The card blocks reopening only when it has a status. The seal on the load list
    // blocks an ordinary order but not one opened from re-invoicing. An empty text means the order
    // is reopened, and tipo is then not used.
    const struct {
        const char* caso;
        const char* pedido;   // columns of the order
        const char* extra;    // another statement
        const char* origem;
        TMsgDlgType tipo;
        QString texto;   // empty: reopened
    } casos[] = {
        {"no right first", "id_especie_cobranca = 8002, cartao_situacao = 'P'",
         "UPDATE kaldo_rh.funcionario SET permite_reabrir_pedido = 0 WHERE codigo_funcionario = 8001", "CA", mtWarning,
         Q("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!")},
        {"card with a status", "id_especie_cobranca = 8002, cartao_situacao = 'P'", nullptr, "CA", mtError,
         Q("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de Cartão de "
           "Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!")},
        {"sealed list", "sequencial_romaneio = 8090", nullptr, "CA", mtError,
         Q("Operação não permitida! O Pedido 8001 já teve seu romaneio encerrado ao receber o lacre.")},
        {"sealed list of a re-invoicing", "sequencial_romaneio = 8090", nullptr, "BO", mtError, QString()},
        {"card without a status", "id_especie_cobranca = 8002", nullptr, "CA", mtError, QString()},
    };
    for (const auto& c : casos) {
        Fecha();
        Limpa();
        Base();
        // The sealed load list exists in all the cases, but concerns only the orders that a case
        // places in it.
        Run(Q("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, numero_lacre) VALUES "
              "(8090, 80, 'ABC1D23', 'L-77')"));
        Run(Q("UPDATE kaldo_ven.pedido SET fechado = 1, %1 WHERE sequencial_pedido = 8001").arg(Q(c.pedido)));
        if (c.extra) Run(Q(c.extra));
        Abre(8001, c.origem);
        // The same button closes and reopens. If the order had come up as open, the click would
        // test the close instead, so the test stops here when the caption is wrong.
        ASSERT_EQ(form->B_FecharPedido->Caption(), Q("&Reabrir")) << c.caso;
        if (!c.texto.isEmpty()) ui.ExpectMessage(c.tipo, c.texto);
        const vcl::test::ActionResult r = ui.robot.Click(form->B_FecharPedido);
        EXPECT_EQ(r.Aborted(), !c.texto.isEmpty()) << c.caso << ' ' << r.Describe().toStdString();
        Done(Q(c.caso));
        // Reopened orders read "0/1": open, and marked to be validated again. Refused ones must
        // still read "1/0", with neither flag touched.
        EXPECT_QEQ(Valor(Q("SELECT fechado || '/' || revalidar_pedido FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001")),
                  c.texto.isEmpty() ? Q("0/1") : Q("1/0"))
            << c.caso;
        if (c.texto.isEmpty()) {
            EXPECT_QEQ(form->B_FecharPedido->Caption(), Q("&Fechar")) << c.caso;
            EXPECT_EQ(m->State(), dsEdit) << c.caso;
        }
    }
    // A transfer order: told on opening, refused on reopening.
    Fecha();
    // The load list and the card are taken away first. The last case left them on the order, and
    // their guards could answer in place of the one for transfers.
    Run(Q("UPDATE kaldo_ven.pedido SET fechado = 1, sequencial_romaneio = NULL, id_especie_cobranca = 8001 WHERE "
          "sequencial_pedido = 8001"));
    Run(Q("INSERT INTO kaldo_pcp.ordem_transferencia (id_ordem_transferencia, transf_sequencial_pedido) VALUES (8001, 8001)"));
    ui.ExpectMessage(mtInformation, Q("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é "
                                      "permitido visualizar os dados"));
    Abre();
    ui.ExpectMessage(mtError, Q("Operação não permitida! O Pedido 8001 é proveniente de uma transferência e não pode ser alterado "
                                "nesta tela."));
    // The click handler is called directly, so its guard is reached whatever state the button has
    // on a screen that is for viewing only.
    EXPECT_TRUE(ui.robot.Run(form->B_FecharPedido, [&] { form->B_FecharPedidoClick(form->B_FecharPedido); }).Aborted());
    Done();
    Run(Q("DELETE FROM kaldo_pcp.ordem_transferencia WHERE id_ordem_transferencia = 8001"));
    Fecha();
    // The distributed parent, of a chain client.
    Run(Q("UPDATE kaldo_fin.cliente SET cgc_matriz = '80999000000199' WHERE codigo_cliente = 8001"));
    // The parent is put in the state that the split leaves behind: cancelled, closed and dated,
    // with a store order 8010 that names it as origin. That order has an item, so the undoing has
    // to remove the items too.
    Run(Q("UPDATE kaldo_ven.pedido SET fechado = 1, situacao = 'C', distribuicao_rede = 1, data_cancelamento = "
          "LOCALTIMESTAMP(0), sequencial_motivo_cancelamento = 3 WHERE sequencial_pedido = 8001"));
    Pedido(8010, "sequencial_pedido_origem = 8001, fechado = 1, codigo_cliente = 8003");
    Item(8011, 8010, 8001);
    Abre();
    {
        const auto r = ui.robot.Click(form->B_FecharPedido);
        EXPECT_TRUE(r.Ok()) << r.Describe().toStdString() << ui.TranscriptLines().join(u'\n').toStdString();
    }
    Done();
    // Read from left to right: approved, open, no cancellation date, no reason, no store orders
    // and no items of order 8010. The item count is kept apart because the deletion of the order
    // alone might leave its items.
    EXPECT_QEQ(Valor(Q("SELECT situacao || '/' || fechado || '/' || COALESCE(data_cancelamento::text, '-') || '/' || "
                      "COALESCE(sequencial_motivo_cancelamento::text, '-') || '/' || (SELECT count(*) FROM kaldo_ven.pedido "
                      "WHERE sequencial_pedido_origem = 8001) || '/' || (SELECT count(*) FROM kaldo_ven.item_pedido WHERE "
                      "sequencial_pedido = 8010) FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001")),
              Q("A/0/-/-/0/0"));
    // Saving the reopened parent keeps the cancellation undone.
    ui.ExpectConfirm(Q("Fechar o pedido?"), mrNo);
    // The row on the screen was loaded while the order was cancelled. If the reopening changed the
    // database but not the row, this save would write the old date back.
    EXPECT_TRUE(ui.robot.Click(form->B_Grava).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    Done();
    EXPECT_QEQ(Valor(Q("SELECT COALESCE(data_cancelamento::text, '-') FROM kaldo_ven.pedido WHERE sequencial_pedido = 8001")),
              Q("-"));
}

// Pictures: a closed order (read-only, "&Reabrir") and a refusal of the
// gate over the screen.
TEST_F(GravacaoPedido, ScreenshotsOfAClosedOrderAndARefusal) {
    // The pictures are written only when the variable names a directory. Without it the test still
    // runs and checks the state of the controls, so it is useful in an ordinary run too.
    const char* pasta = std::getenv("KALDO_SCREENSHOT_DIR");
    auto Salva = [&](const QImage& img, const char* nome) {
        if (!pasta || !*pasta) return;
        QDir().mkpath(QString::fromLocal8Bit(pasta));
        EXPECT_TRUE(img.save(QString::fromLocal8Bit(pasta) + QLatin1Char('/') + QString::fromLatin1(nome))) << nome;
    };
    Run(Q("UPDATE kaldo_ven.pedido SET fechado = 1, data_entrega = date_trunc('day', LOCALTIMESTAMP(0)) + interval '3 days' "
          "WHERE sequencial_pedido = 8001"));
    Abre();
    EXPECT_QEQ(form->B_FecharPedido->Caption(), Q("&Reabrir"));
    // A closed order is read-only, but its button has to stay enabled, as it is the way to reopen
    // the order.
    EXPECT_TRUE(form->B_FecharPedido->Enabled());
    EXPECT_TRUE(form->DBEdit3->ReadOnly());
    EXPECT_FALSE(form->B_Categoria->Enabled());
    Salva(form->Widget()->grab().toImage(), "pedido_fechado.png");
    Fecha();
    Run(Q("UPDATE kaldo_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 8001"));
    Abre();
    F("CODIGO_MODALIDADE_FRETE")->SetAsInteger(1);
    F("COBRAR_FRETE_VENDA")->SetAsInteger(1);
    const QString texto = Q("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ");
    ui.ExpectMessage(mtError, texto);
    EXPECT_TRUE(Recusou());
    Done();
    // The message as the dialog shows it, over the screen that stays in edit.
    QImage tela = form->Widget()->grab().toImage();
    QMessageBox caixa(QMessageBox::Critical, Q("Erro"), texto, QMessageBox::Ok);
    // The box is shown with show and not exec, which would wait for an answer that nobody gives.
    // Handling the pending events lets it take its size and paint before it is grabbed.
    caixa.show();
    QCoreApplication::processEvents();
    const QImage dialogo = caixa.grab().toImage();
    caixa.hide();
    {
        // The screen is darkened slightly and the box placed in its middle. The painter lives in
        // its own block because it must have finished with the image before the image is saved.
        QPainter p(&tela);
        p.fillRect(tela.rect(), QColor(0, 0, 0, 60));
        p.drawImage((tela.width() - dialogo.width()) / 2, (tela.height() - dialogo.height()) / 2, dialogo);
    }
    Salva(tela, "pedido_recusa.png");
}
