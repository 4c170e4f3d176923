/*
 * Prepares the rows and the opened screen for the invoiced-notes tests, and puts two recording
 * functions in the place of the print layouts. InsertRows writes the rows and empties the record,
 * then Abre points the invoicing screen at one load list and shows the notes form with the test's
 * layout table. When the form dispatches a layout, the table leads to Registra, which appends what
 * it finds to chamadasLayout for the test to read. VaiPara works on the form that Abre stored, so
 * Abre has to come first.
 */
#include "tests/invoiced_notes/NotaFaturadaFixture.h"

#include "platform/ui/DBGrids.h"

#include <memory>

using namespace vcl;

namespace kaldo::test {

// Global because the layouts are plain functions that receive nothing but the form's address. It
// outlives a single test, so InsertRows has to empty it.
std::vector<ChamadaLayout> chamadasLayout;

namespace {

// Takes a snapshot during the call, since the form's fields and the clausula_in rows can be
// different by the time the test looks at them.
void Registra(const char* rotina, TF_Nota_Faturada** F) {
    ChamadaLayout c;
    c.rotina = QString::fromLatin1(rotina);
    // Keeps the address of the pointer variable, not of the form, so a test can check which
    // variable the dispatch handed over.
    c.endereco = F;
    TF_Nota_Faturada* f = *F;
    // Reads the numbers stored under one key. The ORDER BY makes the list comparable whatever the
    // order of insertion, and a key without rows gives an empty list.
    auto lista = [](int chave) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QStringLiteral("select numero from kaldo.clausula_in where chave = %1 order by numero").arg(chave));
        q->Open();
        QStringList l;
        for (; !q->Eof(); q->Next()) l << q->Fields()[0]->AsString();
        return l;
    };
    c.chave0 = lista(0);
    c.chave1 = lista(1);
    c.clausula_in = f->clausula_in;
    // The key of the row the note dataset stands on at that moment, which shows whether the
    // dispatch had moved it.
    c.nota_corrente = f->Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat();
    c.numero_nota_inicial = f->numero_nota_inicial;
    c.controla_formulario = f->controla_formulario;
    c.verificou = f->VerificouCondEspeciais;
    chamadasLayout.push_back(c);
}

// The function type has no room for a name, so each routine needs a function of its own to tell
// Registra who was called.
void Grava_Nota(TF_Nota_Faturada** F) { Registra("Grava_Nota", F); }
void Grava_Duplicata(TF_Nota_Faturada** F) { Registra("Grava_Duplicata", F); }

// The names ex_teste_nota and ex_teste_dup must equal those that the fixture's config_kaldo row
// holds in imprime_nota_saida and imprime_duplicata. The cast drops the real signature, so the
// argument kind beside it has to stay right: both functions take the address of a TF_Nota_Faturada
// pointer, and calling them through any other type is undefined.
const TExportacao entradas[] = {
    {901, "ex_teste_nota", TFamiliaExportacao::NotaSaida, TArgumentosExportacao::EnderecoNotaFaturada, "Grava_Nota",
     reinterpret_cast<TRotinaExportada>(&Grava_Nota)},
    {902, "ex_teste_dup", TFamiliaExportacao::Duplicata, TArgumentosExportacao::EnderecoNotaFaturada,
     "Grava_Duplicata", reinterpret_cast<TRotinaExportada>(&Grava_Duplicata)},
};

// The fixture's rows, written afresh before each test.
const char* const kLinhas[] = {
    "delete from kaldo.config_kaldo",
    "insert into kaldo.config_kaldo (ativa_log_auditoria, codigo_pais_empresa, forma_faturamento, controla_formulario,"
    " faturamento_manual, exportacao_frete, imprime_nota_saida, imprime_duplicata)"
    " values (1, 1058, 'R', 0, 0, 0, 'ex_teste_nota', 'ex_teste_dup')",
    "insert into kaldo_rh.funcionario (username) values (upper(session_user)) on conflict do nothing",
    "update kaldo_rh.funcionario set alterar_nota_saida = 1, cancelar_pedido = 1 where username = upper(session_user)",
    "insert into kaldo_fis.pais (codigo_pais, nome) values (55, 'Brasil') on conflict do nothing",
    "delete from kaldo_fis.empresa where codigo_empresa between 32000 and 32999",
    "insert into kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, sif, uf) values"
    " (32001, 'Frigorífico Trinta e Dois', 'FRIG', 55, '32.001.001/0001-01', '3201', 'MT'),"
    " (32002, 'Outra Trinta e Dois', 'OUTR', 55, '32.002.001/0001-02', null, 'MT'),"
    " (32003, 'Agro Trinta e Dois', 'AGRI', 55, '32.003.001/0001-03', null, 'MT'),"
    " (32004, 'Sabões Trinta e Dois', 'SOAP', 55, '32.004.001/0001-04', null, 'MT'),"
    " (32005, 'Transportes Trinta e Dois', 'TRAN', 55, '32.005.001/0001-05', null, 'MT')",
    "delete from kaldo_ven.parametros where codigo_empresa between 32000 and 32999",
    "insert into kaldo_ven.parametros (codigo_empresa, utiliza_selo_fiscal, utiliza_nfe, identificacao_ambiente_nfe,"
    " tipo_emissor, travar_fat_valor_divergente, observacao_local_entrega)"
    " select c, 0, 0, 2, 2, 0, 'Entrega agendada' from generate_series(32001, 32005) c",
    "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido between 32000 and 32999",
    "insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie,"
    " gera_doc_sem_validade_fiscal, vencimento_nota) values"
    " (32001, 'Venda', 'V', '1', 'NF', 0, 'V'), (32002, 'Venda sem validade', 'V', '1', 'NF', 1, 'V'),"
    " (32003, 'Bonificação', 'B', '1', 'NF', 0, 'V'), (32004, 'Remessa', 'R', '1', 'NF', 0, 'A')",
    "delete from kaldo_fin.especie_cobranca where id_especie_cobranca between 32000 and 32999",
    "insert into kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat) values"
    " (32001, 'Carteira', 'CA', 'O'), (32002, 'Cobrança', 'CO', 'V')",
    "delete from kaldo_ven.entidade where id_entidade between 32000 and 32999",
    "insert into kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade) values"
    " (32001, 1, 'Açougue Trinta e Dois', 'C'), (32002, 1, 'Representante Trinta e Dois', 'R')",
    "delete from kaldo_fin.cidade where codigo_cidade between 32000 and 32999",
    "insert into kaldo_fin.cidade (codigo_cidade, nome, uf) values (32001, 'Cuiabá', 'MT')",
    "delete from kaldo_fin.cliente where codigo_cliente between 32000 and 32999",
    "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco,"
    " numero, cgc, uf, codigo_cidade, cidade, codigo_cidade_cobranca) values"
    " (32001, 32001, 'Açougue Trinta e Dois Ltda', 'Açougue 32', 'Açougue', 'Rua das Carnes', '32',"
    "  '32.101.001/0001-11', 'MT', 32001, 'Cuiabá', 32001)",
    "delete from kaldo_fin.representante where codigo_representante between 32000 and 32999",
    "insert into kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, nome_fantasia)"
    " values (32001, 32002, 1, 'Rep 32'), (32002, 32002, 3, 'Marchante 32')",
    "delete from kaldo_ven.transportadora where sequencial_transportadora between 32000 and 32999",
    "insert into kaldo_ven.transportadora (sequencial_transportadora, razao_social, cgc) values"
    " (32001, 'Transportes Trinta e Dois', '32.005.001/0001-05')",
    "delete from kaldo_ven.romaneio where sequencial_romaneio between 32000 and 32999",
    "insert into kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, numero_lacre, distribuir,"
    " sequencial_transportadora) values"
    " (32001, 32001, 'F', 'L-32', 'N', 32001), (32002, 32002, 'F', null, 'N', null),"
    " (32003, 32003, 'F', null, 'N', null), (32004, 32001, 'F', null, 'N', null),"
    " (32005, 32004, 'F', null, 'N', null)",
    "delete from kaldo_fin.local_entrega where sequencial_local_entrega between 32000 and 32999",
    "insert into kaldo_fin.local_entrega (sequencial_local_entrega, descricao, endereco, bairro, cidade, cep, uf)"
    " values (32001, 'Filial Centro', 'Av. Central, 32', 'Centro', 'Cuiabá', '78000-032', 'MT')",
    "delete from kaldo_ven.condicao_pagamento where sequencial_condicao_pagamento between 32000 and 32999",
    "insert into kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao, prazo_pagamento)"
    " values (32001, '28/56', '28/56 DIAS')",
    "delete from kaldo_ven.parcela_condicao where sequencial_parcela_condicao between 32000 and 32999",
    "insert into kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias,"
    " percentual) values (32001, 32001, 28, 50), (32002, 32001, 56, 50)",
    "delete from kaldo_ven.pedido where sequencial_pedido between 32000 and 32999",
    "insert into kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
    " codigo_cliente, codigo_representante, id_especie_cobranca, sequencial_condicao_pagamento,"
    " sequencial_local_entrega, sequencial_categoria_pedido, ordem_carregamento)"
    " select 32000 + k, 3200 + k, r, e, 32001, 32001, 32001, 32001, case when k = 11 then 32001 end, 32001, k"
    " from (values (11, 32001, 32001), (12, 32001, 32001), (13, 32001, 32001), (14, 32001, 32001),"
    "  (15, 32001, 32001), (16, 32001, 32001), (21, 32002, 32002), (22, 32002, 32002), (31, 32003, 32003),"
    "  (41, 32005, 32004)) v (k, r, e)",
    "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 32000 and 32999",
    "insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,"
    " codigo_empresa, codigo_cliente, sequencial_categoria_pedido, sequencial_condicao_pagamento, origem, situacao,"
    " valor_total, total_produtos, serie, especie, data_emissao, data_saida, observacoes, observacoes_corpo)"
    " select 32000 + k, nota, 32000 + k, r, e, 32001, 32001, 32001, o, s, v, v, '1', 'NF', timestamp '2026-03-05',"
    "  timestamp '2026-03-05', 'Observação da nota', repeat('Corpo ', 50)"
    " from (values (11, 900, 32001, 32001, 'R', 'G', 1000.50), (12, 901, 32001, 32001, 'R', 'I', 250.00),"
    "  (13, 902, 32001, 32001, 'R', 'C', 10.00), (14, 903, 32001, 32001, 'R', 'R', 20.00),"
    "  (15, 904, 32001, 32001, 'M', 'G', 30.00), (16, 905, 32001, 32001, 'R', 'G', 40.00),"
    "  (21, 700, 32002, 32002, 'R', 'G', 70.00), (22, 701, 32002, 32002, 'R', 'G', 71.00),"
    "  (31, 600, 32003, 32003, 'R', 'I', 60.00), (41, 500, 32005, 32004, 'R', 'G', 50.00)) v (k, nota, r, e, o, s, v)",
    "delete from kaldo_mat.nota_saida_sequencia where codigo_empresa between 32000 and 32999",
    "insert into kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (32001, 905), (32002, 701),"
    " (32003, 600), (32004, 500)",
    // Titles generated by a test take their keys from the sequence: clear them by the notes they belong to.
    "delete from kaldo_fin.titulo_receber where sequencial_titulo_receber between 32000 and 32999"
    " or sequencial_titulo_receber in (select sequencial_titulo_receber from kaldo_fin.relacionamento_titulo_receber"
    "  where sequencial_nota_saida between 32000 and 32999 or sequencial_pedido between 32000 and 32999)",
    "delete from kaldo_fin.relacionamento_titulo_receber where sequencial_nota_saida between 32000 and 32999"
    " or sequencial_pedido between 32000 and 32999",
    "delete from kaldo_fin.relacionamento_titulo_receber where sequencial_titulo_receber between 32000 and 32999",
    "delete from kaldo_ven.item_saida_produto where id_item_saida_produto between 32000 and 32999",
    "delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto_lote between 32000 and 32999",
    "delete from kaldo.clausula_in",
};

} // namespace

// The table is built on first use and lives until the program ends, so a form can keep its address
// for as long as it likes.
const TTabelaExportacoes& TabelaDeTeste() {
    static const TTabelaExportacoes tabela{entradas};
    return tabela;
}

// The statements run in the order listed, mostly a delete of the keys 32000 to 32999 followed by
// the insert. Titles are deleted before relacionamento_titulo_receber because their delete looks
// up the notes in it; the other way round, generated titles would remain. config_kaldo and
// clausula_in are emptied completely. Note keys are 32000 + k, so k = 11 gives note 32011 with
// number 900 and order 32011 with number 3211, the only order with a delivery place.
void NotaFaturada::InsertRows() {
    // The literals hold accented names in UTF-8, so they are decoded as such.
    for (const char* l : kLinhas) Run(QString::fromUtf8(l));
    chamadasLayout.clear();
}

void NotaFaturada::TearDown() {
    // n only borrows the form, so it is cleared before the base class takes the screen down.
    n = nullptr;
    ScreenTest<TF_Faturamento>::TearDown();
}

TF_Nota_Faturada* NotaFaturada::Abre(int romaneio, int empresa, double marchant) {
    // The company is set in the database session before the datasets open, so that queries
    // depending on it already see the right one.
    Run(QStringLiteral("select kaldo_pkg_kaldo.set_empresa(%1)").arg(empresa));
    TQuery* r = form->Q_Romaneio;
    r->Close();
    // Without their handlers the datasets can be reopened without starting the invoicing screen's
    // own reactions to a new load list.
    r->AfterOpen = nullptr;
    r->AfterScroll = nullptr;
    // MARCHANT is no stored value here but the test's parameter, returned as an extra column
    // beside those of the load list. The cast gives the parameter a type that the server could not
    // work out from a bare select item.
    r->SQL().SetText(QStringLiteral("SELECT R.*, CAST(:marchant AS numeric) MARCHANT FROM KALDO_VEN.ROMANEIO R"
                                    " WHERE R.SEQUENCIAL_ROMANEIO = :romaneio"));
    r->ParamByName(QStringLiteral("marchant")).SetAsFloat(marchant);
    r->ParamByName(QStringLiteral("romaneio")).SetAsInteger(romaneio);
    r->Open();
    TQuery* e = form->Q_Empresa;
    e->Close();
    e->AfterScroll = nullptr;
    // The company dataset shrinks to one row with one column, for example 32001. Code that needs
    // another company column from it will not find one.
    e->SQL().SetText(QStringLiteral("SELECT CAST(:e AS numeric) CODIGO_EMPRESA"));
    e->ParamByName(QStringLiteral("e")).SetAsInteger(empresa);
    e->Open();
    // The form already exists, created together with the invoicing screen, and is not owned by the
    // fixture.
    n = F_Nota_Faturada;
    // The table is replaced before Show, so that no layout started from the form can reach the
    // regular ones.
    n->Exportacoes = &TabelaDeTeste();
    n->Show();
    return n;
}

// The value enters the statement as written, so a text needs its own SQL quotes. There is no
// condition, which is fine for the single row InsertRows leaves.
void NotaFaturada::Config(const QString& coluna, const QString& valor) {
    Run(QStringLiteral("update kaldo.config_kaldo set %1 = %2").arg(coluna, valor));
}

// As with Config, texts bring their own quotes. The change touches one company, so the parameters
// of the other four stay as inserted.
void NotaFaturada::ParametroVen(int empresa, const QString& coluna, const QString& valor) {
    Run(QStringLiteral("update kaldo_ven.parametros set %1 = %2 where codigo_empresa = %3").arg(coluna, valor).arg(empresa));
}

void NotaFaturada::VaiPara(int chave, bool seleciona) {
    // Expects the key, such as 32011, not the printed number 900. A failed ASSERT leaves this
    // helper but not the calling test.
    ASSERT_TRUE(n->Q_Nota_Fiscal->Locate(QStringLiteral("sequencial_nota_saida"), chave)) << chave;
    // Marks whatever row is current, so it has to follow the Locate.
    if (seleciona) n->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
}

QString NotaFaturada::Um(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    q->Open();
    return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields()[0]->AsString();
}

// Takes the first column in the order of the query, so a test that compares the list should sort
// it. No rows give an empty list.
QStringList NotaFaturada::Coluna(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    q->Open();
    QStringList l;
    for (; !q->Eof(); q->Next()) l << q->Fields()[0]->AsString();
    return l;
}

} // namespace kaldo::test
