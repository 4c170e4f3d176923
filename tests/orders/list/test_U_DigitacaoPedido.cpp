#include "orders/list/U_DigitacaoPedido.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridRobot.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <map>
#include <set>

using namespace vcl;
using namespace kaldo;

namespace {

QString Q(const char* t) { return QString::fromUtf8(t); }
TDateTime Dia(int a, int m, int d) { return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(a, m, d))); }

// The period table of the search, as a pure function of today.
TEST(PeriodoPedido, FollowsTodayWeeksFromMonday) {
    const struct {
        int periodo;
        TDateTime hoje, inicio, fim;
    } casos[] = {
        // Monday 16/12/2024
        {0, Dia(2024, 12, 16), Dia(2024, 12, 16), Dia(2024, 12, 16)},
        {1, Dia(2024, 12, 16), Dia(2024, 12, 15), Dia(2024, 12, 15)},
        {2, Dia(2024, 12, 16), Dia(2024, 12, 16), Dia(2024, 12, 16)},
        {3, Dia(2024, 12, 16), Dia(2024, 12, 9), Dia(2024, 12, 15)},
        // Sunday 22/12/2024: its week began on Monday the 16th
        {2, Dia(2024, 12, 22), Dia(2024, 12, 16), Dia(2024, 12, 22)},
        {3, Dia(2024, 12, 22), Dia(2024, 12, 9), Dia(2024, 12, 15)},
        // The 1st of a month, and 1 January
        {4, Dia(2024, 3, 1), Dia(2024, 3, 1), Dia(2024, 3, 1)},
        {5, Dia(2024, 3, 1), Dia(2024, 2, 1), Dia(2024, 2, 29)},
        {1, Dia(2025, 1, 1), Dia(2024, 12, 31), Dia(2024, 12, 31)},
        {5, Dia(2025, 1, 1), Dia(2024, 12, 1), Dia(2024, 12, 31)},
        {6, Dia(2025, 1, 1), Dia(2020, 5, 2), Dia(2020, 5, 9)},
    };
    for (const auto& c : casos) {
        const PeriodoPedido p = CalculaPeriodoPedido(c.periodo, c.hoje + 0.5, Dia(2020, 5, 2), Dia(2020, 5, 9));
        EXPECT_EQ(p.inicio, c.inicio) << c.periodo << " " << c.hoje;
        EXPECT_EQ(p.fim, c.fim) << c.periodo << " " << c.hoje;
    }
}

class ListaPedidos : public kaldo::test::ScreenTest<TF_DigitacaoPedido> {
protected:
    void InsertRows() override {
        Limpa();
        usuario = UsuarioAtual().toUpper();
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, "
              "visualiza_pedidos_usuario, visualiza_pedido_equipe, cancelar_pedido) VALUES ('%1', 7601, 1, 0, 1, 1)")
                .arg(usuario));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (76, 'Empresa Pedidos')"));
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido) VALUES (76, 'R')"));
        Run(Q("INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (7601, 'Região Oeste')"));
        Run(Q("INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (7601, 761, 'Equipe Oeste')"));
        Run(Q("INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (7601, '%1')").arg(usuario));
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES (7601, 'Cliente Um', 'Um')"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, razao_social) VALUES (7601, 'Agente')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (7601, 'Boleto')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) "
              "VALUES (7601, 7601, 100)"));
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, descricao, variacao_unidade_vendida) "
              "VALUES (7601, 'Tabela', 0)"));
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, peso_liquido, codigo_unidade_medida) "
              "VALUES (7601, 'Kilo', 2, 'KG'), (7602, 'Caixa', 3, 'CX')"));
        Run(Q("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (7601, 76, 0)"));
    }
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        Limpa();
        kaldo::test::ScreenTest<TF_DigitacaoPedido>::TearDown();
    }
    void Limpa() {
        for (const char* s : {"DELETE FROM kaldo.preferencia_usuario WHERE form = 'F_DigitacaoPedido' "
                              "AND username = upper(session_user)",
                              "DELETE FROM kaldo_ven.item_pedido_log WHERE sequencial_item_pedido BETWEEN 7600 AND 7699",
                              "DELETE FROM kaldo_ven.composicao WHERE sequencial_produto IN (7601, 7602)",
                              "DELETE FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado IN (7601, 7602)",
                              "DELETE FROM kaldo_ven.secao_comercial WHERE id_secao_comercial = 7601",
                              "DELETE FROM kaldo_ven.porto WHERE sequencial_porto = 7601",
                              "DELETE FROM kaldo_fin.situacao_cliente WHERE sequencial_situacao_cliente = 7601",
                              "DELETE FROM kaldo_mat.estado WHERE uf = 'XZ'",
                              "DELETE FROM kaldo_ven.entidade WHERE id_entidade = 7601",
                              "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_pedido BETWEEN 7600 AND 7699",
                              "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 7600 AND 7699",
                              "DELETE FROM kaldo_ven.container WHERE sequencial_pedido BETWEEN 7600 AND 7699",
                              "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 76",
                              "DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 7601",
                              "DELETE FROM kaldo_ven.produto WHERE sequencial_produto IN (7601, 7602)",
                              "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco = 7601",
                              "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 7601",
                              "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 7601",
                              "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 7601",
                              "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente IN (7601, 7602)",
                              "DELETE FROM kaldo_ven.equipe_venda_usuario WHERE id_equipe_venda = 7601",
                              "DELETE FROM kaldo_ven.equipe_venda WHERE id_equipe_venda = 7601",
                              "DELETE FROM kaldo_fin.regiao_usuario WHERE sequencial_regiao_venda = 7601",
                              "DELETE FROM kaldo_fin.regiao_venda WHERE sequencial_regiao_venda IN (7601, 7602)",
                              "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 76",
                              "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 76"})
            Run(QString::fromLatin1(s));
    }
    TF_DigitacaoPedido* CreateScreen() override {
        auto* f = CreateForm<TF_DigitacaoPedido>(Application);
        F_DigitacaoPedido = f;
        f->ComboEmpresa->SetKeyValue(Variant(76));
        f->Show();
        return f;
    }
    // An order of today (region branch unless a team is given), items as
    // (product, kind, quantity, unit price, expedited, weight, expedited quantity).
    void Pedido(int seq, const char* situacao, int fechado, const char* extra = "") {
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, id_especie_cobranca, sequencial_tabela_preco, sequencial_regiao_venda, "
              "data_emissao, situacao, fechado, usuario_digitacao) VALUES (%1, %1 - 7600, 76, 7601, 7601, 7601, 7601, "
              "7601, date_trunc('day', LOCALTIMESTAMP(0)), '%2', %3, 'OUTRO')")
                .arg(seq)
                .arg(Q(situacao))
                .arg(fechado));
        if (*extra) Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = %2").arg(Q(extra)).arg(seq));
    }
    void Item(int item, int pedido, int produto, const char* tipo, double qtde, double unitario, int expedido = 0,
              double peso = 0, double qtdeExpedida = 0) {
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, valor_unitario, expedido, quantidade_peso, quantidade_expedido) "
              "VALUES (%1, %2, %3, '%4', %5, %6, %7, %8, %9)")
                .arg(item)
                .arg(pedido)
                .arg(produto)
                .arg(Q(tipo))
                .arg(qtde)
                .arg(unitario)
                .arg(expedido)
                .arg(peso)
                .arg(qtdeExpedida));
    }
    void Localiza() {
        const auto r = ui.robot.Click(form->B_Localiza);
        ASSERT_TRUE(r.Ok()) << r.Describe().toStdString();
    }
    std::map<int, QStringList> Linhas(std::initializer_list<const char*> campos) {
        std::map<int, QStringList> m;
        TDataSet* d = form->MainTable;
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList v;
            for (const char* c : campos) v << d->FieldByName(QString::fromLatin1(c))->AsString();
            m[d->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger()] << v;
        }
        return m;
    }
    static QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }
    // The view row of an order (its number is the key less 7600), -1 when not listed.
    int LinhaDoPedido(int pedido) {
        TcxGridColumn* numero = form->view_Pedido->GetColumnByFieldName(Q("NUMERO_PEDIDO"));
        for (int i = 0; i < form->view_Pedido->ViewData()->RowCount(); ++i)
            if (form->view_Pedido->ViewData()->Rows(i).Values(numero->Index()).toInt() == pedido - 7600) return i;
        return -1;
    }
    int Contagem(TcxGrid::TShownRowKind kind) {
        const auto r = form->grd_Pedido->ShownRows();
        return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const auto& x) { return x.kind == kind; }));
    }
    // The item rows shown under an order.
    int ItensMostrados(int pedido) {
        const int linha = LinhaDoPedido(pedido);
        int n = 0;
        for (const auto& r : form->grd_Pedido->ShownRows())
            if (r.kind == TcxGrid::TShownRowKind::Detail && r.viewRow == linha) ++n;
        return n;
    }
    void TodasSituacoes() {
        Pedido(7601, "E", 1);   // closed, waiting, value 150 >= minimum 100: Pendente
        Item(7601, 7601, 7602, "U", 10, 15);
        Pedido(7602, "E", 0);   // open: Incompleto
        Item(7602, 7602, 7602, "U", 10, 15);
        Pedido(7603, "A", 1);   // no items: Incompleto
        Pedido(7604, "A", 1, "sequencial_romaneio = 7601");   // every item expedited: Expedido, EXPEDIDO
        Item(7604, 7604, 7602, "U", 10, 15, 1, 0, 10);
        Pedido(7605, "A", 1);   // one of two items shipped: Em Expedição
        Item(7605, 7605, 7602, "U", 10, 15, 1, 0, 4);
        Item(7606, 7605, 7602, "U", 10, 15);
        Pedido(7606, "A", 1);   // Aprovado
        Item(7607, 7606, 7602, "U", 10, 15);
        Pedido(7607, "C", 1);   // Cancelado, CANCELADO
        Item(7608, 7607, 7602, "U", 10, 15);
        Pedido(7608, "F", 1);   // Faturado, with a note: FATURADO
        Item(7609, 7608, 7602, "U", 10, 15);
        Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida) VALUES (7608, 7608, 5)"));
        Pedido(7609, "R", 1);   // Reprovado
        Item(7610, 7609, 7602, "U", 10, 15);
        Pedido(7610, "E", 1);   // below the minimum: 50 < 100 -> Incompleto
        Item(7611, 7610, 7602, "U", 10, 5);
        Pedido(7611, "E", 1);   // a closed E order without a mix answer: no status
        Item(7612, 7611, 7602, "U", 10, 15);
        Run(Q("UPDATE kaldo_ven.pedido SET sequencial_tabela_preco = NULL WHERE sequencial_pedido = 7611"));
    }
    QString usuario;
};

} // namespace

// The displayed status and the order's condition by their rules, in one table of orders.
TEST_F(ListaPedidos, StatusAndConditionFollowTheirRules) {
    TodasSituacoes();
    Localiza();
    const auto l = Linhas({"SITUACAO_PED", "CONDICAO_PEDIDO", "SITUACAO_PEDIDO"});
    const std::map<int, QStringList> esperado = {
        {7601, {Q("Pendente"), Q("ABERTO"), Q("C")}},     {7602, {Q("Incompleto"), Q("ABERTO"), Q("C")}},
        {7603, {Q("Incompleto"), Q("ABERTO"), Q("E")}},   {7604, {Q("Expedido"), Q("EXPEDIDO"), Q("C")}},
        {7605, {Q("Em Expedição"), Q("ABERTO"), Q("C")}}, {7606, {Q("Aprovado"), Q("ABERTO"), Q("C")}},
        {7607, {Q("Cancelado"), Q("CANCELADO"), Q("CA")}}, {7608, {Q("Faturado"), Q("FATURADO"), Q("C")}},
        {7609, {Q("Reprovado"), Q("ABERTO"), Q("C")}},    {7610, {Q("Incompleto"), Q("ABERTO"), Q("E")}},
        {7611, {Q(""), Q("ABERTO"), Q("C")}},
    };
    EXPECT_EQ(l, esperado);
}

// The order value and weight by item kind: "U" on a "KG" product by its weight, other units by
// the count, weight items by the weight; an expedited item by what was shipped.
TEST_F(ListaPedidos, ValueAndWeightByItemKind) {
    Pedido(7601, "A", 1);
    Item(7601, 7601, 7601, "U", 10, 1.5);          // 10 units x 2 kg x 1,50 = 30,00; 20 kg
    Item(7602, 7601, 7602, "U", 4, 2.5);           // 4 boxes x 2,50 = 10,00; 12 kg
    Item(7603, 7601, 7602, "P", 7, 3);             // 7 kg x 3 = 21,00; 7 kg
    Item(7604, 7601, 7601, "U", 5, 2, 1, 11, 5);   // shipped 11 kg x 2 = 22,00; 11 kg
    // A second note lists the order twice; the footer counts both rows.
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida) VALUES "
          "(7601, 7601, 1), (7602, 7601, 2)"));
    Localiza();
    ASSERT_EQ(form->MainTable->RecordCount(), 2);
    for (form->MainTable->First(); !form->MainTable->Eof(); form->MainTable->Next()) {
        EXPECT_DOUBLE_EQ(form->MainTable->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 83);
        EXPECT_DOUBLE_EQ(form->MainTable->FieldByName(QStringLiteral("PESO"))->AsFloat(), 50);
        EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("TOTAL_PEDIDO"))->AsInteger(), 2);
    }
    EXPECT_EQ(form->view_Pedido->FooterText(form->view_PedidoNUMERO_PEDIDO), Q("2 Pedidos"));
}

// The number search ignores the period and the status boxes and disables them; the status boxes
// filter otherwise; a value with a quote is bound, not spliced.
TEST_F(ListaPedidos, SearchByNumberIgnoresPeriodAndStatus) {
    Pedido(7601, "A", 1, "data_emissao = date_trunc('day', LOCALTIMESTAMP(0)) - interval '40 days'");
    Item(7601, 7601, 7602, "U", 10, 15);
    Pedido(7602, "C", 1);
    Item(7602, 7602, 7602, "U", 10, 15);
    Pedido(7603, "R", 1);
    Item(7603, 7603, 7602, "U", 10, 15);
    form->cbCancelados->SetChecked(false);
    EXPECT_FALSE(form->cbSituacoes->Checked());
    Localiza();
    EXPECT_EQ(Linhas({"SITUACAO_PED"}), (std::map<int, QStringList>{{7603, {Q("Reprovado")}}}));
    form->Word_Search->SetText(Q("1"));
    EXPECT_FALSE(form->ComboPeriodo->Enabled());
    EXPECT_FALSE(form->cbReprovados->Enabled());
    Localiza();
    EXPECT_EQ(Linhas({"SITUACAO_PED"}), (std::map<int, QStringList>{{7601, {Q("Aprovado")}}}));
    form->ComboOperador->SetItemIndex(0);   // Contendo
    form->Word_Search->SetText(Q("1'%"));
    Localiza();
    EXPECT_TRUE(form->MainTable->IsEmpty());
    form->cbSituacoes->SetChecked(true);
    EXPECT_TRUE(form->cbCancelados->Checked());
}

// Rights: VISUALIZAR_PEDIDOS 2 hides the region orders; without an employee row nothing is listed.
TEST_F(ListaPedidos, RightsDecideWhatIsListed) {
    Pedido(7601, "A", 1);
    Pedido(7602, "A", 1, "id_equipe_venda = 7601");
    Localiza();
    EXPECT_EQ(form->MainTable->RecordCount(), 2);
    Run(Q("UPDATE kaldo_rh.funcionario SET visualizar_pedidos = 2 WHERE upper(username) = '%1'").arg(usuario));
    Localiza();
    EXPECT_EQ(Linhas({"CODIGO_EQUIPE_VENDA"}), (std::map<int, QStringList>{{7602, {Q("761")}}}));
    Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
    Localiza();
    EXPECT_TRUE(form->MainTable->IsEmpty());
}

// Print marks over the grid's filter leave no cached change behind, so a save writes only the
// edited order; the rows are painted in their status colour, the selected row white on #0A246A.
TEST_F(ListaPedidos, PrintMarksAndColours) {
    Pedido(7601, "A", 1);
    Item(7601, 7601, 7602, "U", 10, 15);
    Pedido(7602, "R", 1);
    Item(7602, 7602, 7602, "U", 10, 15);
    Localiza();
    form->MarcaPedidos(1);
    TDataSet* m = form->MainTable;
    for (m->First(); !m->Eof(); m->Next()) EXPECT_EQ(m->FieldByName(QStringLiteral("SELECIONA"))->AsInteger(), 1);
    form->InverteSelecaoPedidos();
    for (m->First(); !m->Eof(); m->Next()) EXPECT_EQ(m->FieldByName(QStringLiteral("SELECIONA"))->AsInteger(), 0);
    EXPECT_FALSE(form->MainTable->UpdatesPending());
    ASSERT_TRUE(m->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(7602)));
    form->validarGravacaoPedido = false;   // the header checks are not what this is about
    m->Edit();
    m->FieldByName(QStringLiteral("PEDIDO_CLIENTE"))->SetAsString(Q("PC-1"));
    m->Post();
    form->MainTable->ApplyUpdates();
    form->MainTable->CommitUpdates();
    EXPECT_EQ(Valor(Q("SELECT string_agg(sequencial_pedido || ':' || COALESCE(pedido_cliente, '-'), ' ' ORDER BY sequencial_pedido) "
                      "FROM kaldo_ven.pedido WHERE codigo_empresa = 76")),
              Q("7601:- 7602:PC-1"));
    const int situacao = form->view_Pedido->IndexOfColumn(form->view_Pedido->GetColumnByFieldName(Q("SITUACAO_PED")));
    auto* vd = form->view_Pedido->ViewData();
    for (int i = 0; i < vd->RowCount(); ++i) {
        const QString s = vd->Rows(i).Values(situacao).toString();
        const TGridCellStyle st = form->view_Pedido->CellStyle(i, form->view_PedidoNOME_CLIENTE);
        if (vd->Rows(i).Selected() || vd->Rows(i).Focused()) continue;
        EXPECT_EQ(st.FontColor, s == Q("Aprovado") ? clBlue : static_cast<TColor>(0x286FFF)) << s.toStdString();
    }
    // A click on a row's box is a print mark too: order 7601, whose client has
    // no address in the registry, fails the header checks, yet the mark is
    // set without a word and nothing waits in the cache.
    form->validarGravacaoPedido = true;
    const int chave = form->view_Pedido->IndexOfColumn(form->view_Pedido->GetColumnByFieldName(Q("SEQUENCIAL_PEDIDO")));
    int linha = -1;
    for (int i = 0; i < vd->RowCount(); ++i)
        if (vd->Rows(i).IsData() && vd->Rows(i).Values(chave).toInt() == 7601) linha = i;
    ASSERT_GE(linha, 0);
    EXPECT_TRUE(TickRow(ui.robot, form->view_Pedido, linha, form->view_PedidoSELECIONA).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    ASSERT_TRUE(m->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(7601)));
    EXPECT_EQ(m->FieldByName(QStringLiteral("SELECIONA"))->AsInteger(), 1);
    EXPECT_EQ(m->State(), dsBrowse);
    EXPECT_FALSE(form->MainTable->UpdatesPending());
}

// The company's simplified manual shipping follows the company chosen, as the
// detail and item screens read it.
TEST_F(ListaPedidos, TheSimplifiedShippingFlagFollowsTheChosenCompany) {
    Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (77, 'Empresa Simplificada')"));
    Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, expedicao_manual_simplificada) "
          "VALUES (77, 'R', 1)"));
    Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) SELECT upper(session_user), e "
          "FROM unnest(ARRAY[76, 77]) e WHERE NOT EXISTS (SELECT 1 FROM kaldo.empresas_permitidas_dados d "
          "WHERE d.usuario = upper(session_user) AND d.codigo_empresa = e)"));
    form->Q_Empresa->Close();
    form->Q_Empresa->Open();
    auto escolhe = [&](int empresa) {
        int indice = -1;
        TDataSet* e = form->Q_Empresa;
        int i = 0;
        for (e->First(); !e->Eof(); e->Next(), ++i)
            if (e->FieldByName(Q("CODIGO_EMPRESA"))->AsInteger() == empresa) indice = i;
        ASSERT_GE(indice, 0) << empresa;
        e->First();
        EXPECT_TRUE(ui.robot.Run(form->ComboEmpresa, [&] { form->ComboEmpresa->UserSelect(indice); }).Ok());
    };
    for (const auto& [empresa, simplificado] : {std::pair{77, true}, std::pair{76, false}, std::pair{77, true}}) {
        SCOPED_TRACE(empresa);
        escolhe(empresa);
        EXPECT_EQ(form->ComboEmpresa->KeyValue().toInt(), empresa);
        EXPECT_EQ(form->ProcessoSimplificadoExpedicaoManual, simplificado);
    }
    Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 77 AND usuario = upper(session_user)"));
    Run(Q("DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 77"));
    Run(Q("DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 77"));
}

// Every search field with every operator it is meant for: the value is bound (a quote or "%" in
// it finds nothing extra and breaks nothing), the order number compares as a number, the sales team
// by the text's digits, and a region-branch order has no team code.
TEST_F(ListaPedidos, SearchByFieldAndOperator) {
    Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc) VALUES (7602, 'Cliente Dois', '98''7%')"));
    Run(Q("UPDATE kaldo_fin.cliente SET cgc = '12.345' WHERE codigo_cliente = 7601"));
    Pedido(7601, "A", 1, "sequencial_categoria_pedido = 7601, sequencial_romaneio = 7601");   // number 1
    Pedido(7612, "A", 1, "sequencial_categoria_pedido = 7602, codigo_cliente = 7602, sequencial_regiao_venda = 7602");
    Pedido(7623, "A", 1, "sequencial_categoria_pedido = 7601, id_equipe_venda = 7601");      // team order, number 23
    const struct {
        int campo;
        const char* operador;
        const char* valor;
        std::set<int> pedidos;
    } casos[] = {
        {0, "=", "12", {7612}},
        {0, "<", "3", {7601}},   // as text "12" and "23" would sort below "3"
        {0, "Iniciado", "1", {7601, 7612}},
        {0, "Finalizado", "3", {7623}},
        {0, "Contendo", "1'%", {}},
        {1, ">=", "7602", {7612}},
        {1, "<>", "7602", {7601, 7623}},
        {1, "Contendo", "60", {7601, 7612, 7623}},
        {2, "=", "7601", {7601}},
        {2, "Iniciado", "76%", {7601}},
        {3, ">", "7601", {7612}},
        {3, "<=", "7601", {7601, 7623}},
        {3, "Finalizado", "01", {7601, 7623}},
        {4, "=", "98'7%", {7612}},
        {4, "Contendo", "'7%", {7612}},
        {4, "Contendo", ".3", {7601, 7623}},
        {4, "<", "5", {7601, 7623}},
        {5, "=", "7-6'1", {7623}},
        {5, "<>", "761", {}},
        {5, "Iniciado", "7", {7623}},
        {6, "=", "7602", {7612}},
        {6, ">", "7601", {7612}},
        {6, "=", "1'%", {}},
    };
    for (const auto& c : casos) {
        form->ComboCampo->SetItemIndex(c.campo);
        form->ComboCampoCloseUp(form);
        form->ComboOperador->SetItemIndex(form->ComboOperador->Items()->IndexOf(Q(c.operador)));
        form->Word_Search->SetText(Q(c.valor));
        Localiza();
        std::set<int> achados;
        for (const auto& l : Linhas({"NUMERO_PEDIDO"})) achados.insert(l.first);
        EXPECT_EQ(achados, c.pedidos) << form->ComboCampo->Text().toStdString() << " " << c.operador << " " << c.valor;
    }
}

// The item level: releases from the item log, the cut and the minimum weight of the item, the
// cover flag only for a composition in a warehouse of the list's company, no weight band for a
// product with a standard weight; the header's section, port, client situation, state region
// and sales sector from their tables.
TEST_F(ListaPedidos, ItemAndHeaderLookUps) {
    Run(Q("INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (7601, 76), (7602, 1)"));
    Run(Q("UPDATE kaldo_ven.produto SET peso_bruto = 9, permite_peso_padrao = CASE WHEN sequencial_produto = 7602 "
          "THEN 1 ELSE 0 END WHERE sequencial_produto IN (7601, 7602)"));
    Run(Q("INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, codigo_almoxarifado) VALUES "
          "(7601, 7602, 7602)"));
    Run(Q("INSERT INTO kaldo_ven.secao_comercial (id_secao_comercial, descricao) VALUES (7601, 'Varejo')"));
    Run(Q("INSERT INTO kaldo_ven.porto (sequencial_porto, descricao, uf) VALUES (7601, 'Paranaguá', 'PR')"));
    Run(Q("INSERT INTO kaldo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (7601, 'Ativo')"));
    Run(Q("INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('XZ', 4)"));
    Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, uf) VALUES (7601, 'XZ')"));
    Run(Q("UPDATE kaldo_fin.cliente SET id_entidade = 7601, sequencial_situacao_cliente = 7601, "
          "descricao_situacao = 'antiga' WHERE codigo_cliente = 7601"));
    Run(Q("UPDATE kaldo_fin.regiao_venda SET sequencial_setor_venda = 31 WHERE sequencial_regiao_venda = 7601"));
    Pedido(7601, "A", 1, "id_secao_comercial = 7601, sequencial_porto = 7601");
    Item(7601, 7601, 7601, "P", 10, 2);
    Item(7602, 7601, 7602, "P", 5, 2);
    Run(Q("UPDATE kaldo_ven.item_pedido SET quantidade_corte = 3, peso_minimo_expedicao = 2 "
          "WHERE sequencial_item_pedido = 7601"));
    Run(Q("INSERT INTO kaldo_ven.item_pedido_log (id_item_pedido_log, sequencial_item_pedido, liberacao) VALUES "
          "(7601, 7601, 1), (7602, 7601, 1), (7603, 7601, 0), (7604, 7602, 0)"));
    auto itens = [this] {
        std::map<int, QStringList> m;
        TDataSet* q = form->Q_ItemPedido;
        q->SetFiltered(false);
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList v;
            for (const char* c : {"LIBERADO", "QUANTIDADE_CORTE", "PESO_MINIMO_EXPEDICAO", "CAPOTE", "FAIXA_LIMITE"})
                v << q->FieldByName(QString::fromLatin1(c))->AsString();
            m[q->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsInteger()] = v;
        }
        return m;
    };
    Localiza();
    EXPECT_EQ(itens(), (std::map<int, QStringList>{{7601, {Q("2"), Q("3"), Q("2"), Q("0"), Q("9")}},
                                                   {7602, {Q("0"), Q("0"), Q(""), Q("0"), Q("0")}}}));
    Run(Q("UPDATE kaldo_ven.composicao SET codigo_almoxarifado = 7601 WHERE sequencial_produto = 7601"));
    Localiza();
    EXPECT_EQ(itens()[7601].value(3), Q("1"));
    EXPECT_EQ(Linhas({"DESCRICAO_SECAO_COMERCIAL", "DESCRICAO_PORTO", "DESCRICAO_SITUACAO", "CODIGO_REGIAO_UF",
                      "SEQUENCIAL_SETOR_VENDA"}),
              (std::map<int, QStringList>{{7601, {Q("Varejo"), Q("Paranaguá"), Q("Ativo"), Q("4"), Q("31")}}}));
}

// The buttons follow the focused order: a shipped load list blocks "Gerar Romaneio", a cancelled
// order blocks it and "Cancela", "Cancela" follows the right read again at each move, an order
// under a contract cannot be altered.
TEST_F(ListaPedidos, FocusedOrderButtonRules) {
    Run(Q("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (7602, 76, 1)"));
    Pedido(7601, "A", 1, "sequencial_romaneio = 7601");
    Pedido(7602, "A", 1, "sequencial_romaneio = 7602");
    Pedido(7603, "C", 1);
    Pedido(7604, "A", 1, "id_contrato = 9");
    Localiza();
    auto foca = [this](int seq) {
        auto* vd = form->view_Pedido->ViewData();
        const int chave =
            form->view_Pedido->IndexOfColumn(form->view_Pedido->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO")));
        for (int i = 0; i < vd->RowCount(); ++i)
            if (vd->Rows(i).Values(chave).toInt() == seq) vd->Rows(i).SetFocused(true);
        ASSERT_EQ(form->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(), seq);
    };
    const struct {
        int pedido;
        int cancelarPedido;
        bool gerar, cancela, altera;
    } casos[] = {
        {7601, 1, true, true, true},  {7602, 1, false, true, true},  {7603, 1, false, false, true},
        {7604, 1, true, true, false}, {7601, 0, true, false, true},  {7603, 0, false, false, true},
    };
    for (const auto& c : casos) {
        Run(Q("UPDATE kaldo_rh.funcionario SET cancelar_pedido = %1 WHERE upper(username) = '%2'")
                .arg(c.cancelarPedido)
                .arg(usuario));
        foca(c.pedido == 7601 ? 7602 : 7601);   // a move, so the handler runs for the case's order
        foca(c.pedido);
        EXPECT_EQ(form->B_Carregamento->Enabled(), c.gerar) << c.pedido;
        EXPECT_EQ(form->B_Cancela->Enabled(), c.cancela) << c.pedido << " " << c.cancelarPedido;
        EXPECT_EQ(form->B_Altera->Enabled(), c.altera) << c.pedido;
    }
}

// The status boxes stored by the hidden button (on Yes only) come back when the list is shown
// again; "Todas Situações" then says whether all are checked.
TEST_F(ListaPedidos, FilterPreferencesRestored) {
    form->cbCancelados->SetChecked(false);
    form->cbFaturados->SetChecked(false);
    ui.ExpectConfirm(Q("Deseja salvar as personalização de filtros da tela?"), mrNo);
    form->cxButton1Click(form);
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo.preferencia_usuario WHERE form = 'F_DigitacaoPedido' "
                      "AND username = upper(session_user)")),
              Q("0"));
    ui.ExpectConfirm(Q("Deseja salvar as personalização de filtros da tela?"), mrYes);
    form->cxButton1Click(form);
    form->Free();
    form = CreateScreen();
    EXPECT_FALSE(form->cbCancelados->Checked());
    EXPECT_FALSE(form->cbFaturados->Checked());
    EXPECT_TRUE(form->cbAprovados->Checked());
    EXPECT_FALSE(form->cbSituacoes->Checked());
    EXPECT_EQ(form->SituacoesMarcadas(), (QStringList{Q("Incompleto"), Q("Pendente"), Q("Expedido"), Q("Em Expedição"),
                                                      Q("Aprovado"), Q("Reprovado")}));
}

void SalvaImagem(const QImage& img, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

// The items of each order show inside its row, under the items' own header:
// one order opened by its expander, then all of them by "Expandir Ítens",
// closed again by "Retrair Ítens".
TEST_F(ListaPedidos, TheItemsOfEachOrderShowUnderItsRowAndTheButtonsOpenAndCloseThemAll) {
    TodasSituacoes();
    Localiza();
    ASSERT_EQ(form->MainTable->RecordCount(), 11);
    using K = TcxGrid::TShownRowKind;
    const int linha = LinhaDoPedido(7605);
    ASSERT_GE(linha, 0);
    ASSERT_TRUE(vcl::test::ToggleGroup(ui.robot, form->view_Pedido, linha).Ok());
    const auto mostradas = form->grd_Pedido->ShownRows();
    const auto mestre = std::find_if(mostradas.begin(), mostradas.end(),
                                     [&](const auto& r) { return r.kind == K::Data && r.viewRow == linha; });
    ASSERT_NE(mestre, mostradas.end());
    ASSERT_GE(mostradas.end() - mestre, 4);
    EXPECT_EQ((mestre + 1)->kind, K::DetailHeader);
    EXPECT_EQ((mestre + 1)->texts, (QStringList{Q("Produto"), Q("Descrição"), Q("Quantidade"), Q("Peso"), Q("Und."),
                                                Q("Unitário"), Q("Total"), Q("Qtde Original")}));
    ASSERT_GE(mostradas.end() - mestre, 5);
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ((mestre + i)->kind, K::Detail);
        EXPECT_EQ((mestre + i)->texts.value(1), Q("Caixa"));
        EXPECT_EQ((mestre + i)->texts.value(2), Q("10,000"));
        EXPECT_EQ((mestre + i)->texts.value(5), Q("15,00"));
    }
    // The items' footer sums this order's two items.
    EXPECT_EQ((mestre + 4)->kind, K::DetailFooter);
    EXPECT_EQ((mestre + 4)->texts.value(2), Q("20,000"));
    EXPECT_EQ((mestre + 4)->texts.value(6), Q("210,00"));   // one item valued by its expedited 4
    EXPECT_EQ(Contagem(K::DetailHeader), 1);
    ASSERT_TRUE(ui.robot.Click(form->btnExpandir).Ok());
    EXPECT_EQ(Contagem(K::DetailHeader), 11);
    // Every listed order's items, each under its own order (order 7603 has none).
    EXPECT_EQ(Contagem(K::Detail), 11);
    ASSERT_TRUE(ui.robot.Click(form->btnRetrair).Ok());
    EXPECT_EQ(Contagem(K::DetailHeader), 0);
    EXPECT_EQ(Contagem(K::Detail), 0);
}

// The pictures: every status in its colour with one order's items shown, then a custom
// period with the client look-up.
TEST_F(ListaPedidos, ScreenshotsOfTheListAndItsFilters) {
    TodasSituacoes();
    Localiza();
    ASSERT_EQ(form->MainTable->RecordCount(), 11);
    ASSERT_TRUE(form->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(7605)));
    form->view_PedidoFocusedRecordChanged();
    ASSERT_TRUE(ui.robot.Click(form->btnExpandir).Ok());
    EXPECT_EQ(ItensMostrados(7605), 2);
    // The first order focused: the picture starts at the top of the list.
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, form->view_Pedido, 0, nullptr).Ok());
    SalvaImagem(form->Widget()->grab().toImage(), Q("pedidos.png"));
    ASSERT_TRUE(ui.robot.Click(form->btnRetrair).Ok());
    form->ComboPeriodo->SetItemIndex(6);
    form->ComboPeriodoChange(form);
    EXPECT_TRUE(form->pnData->Visible());
    form->ComboCampo->SetItemIndex(3);
    form->ComboCampoCloseUp(form);
    EXPECT_TRUE(form->pnPesqCliente->Visible());
    form->Word_Search->SetText(Q("7601"));
    form->Word_SearchExit(form);
    EXPECT_EQ(form->lbCliente->Caption(), Q("Um"));
    Localiza();
    EXPECT_EQ(form->MainTable->RecordCount(), 11);
    SalvaImagem(form->Widget()->grab().toImage(), Q("pedidos_filtros.png"));
}
