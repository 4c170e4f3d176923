// The generation of freight bills from a load list's notes: the proposals of
// both modes (weights, tare, payer, sender, carrier), the exits and remarks,
// the eleven arguments of the package and the bills the package makes.
#include "tests/freight/FreteFixture.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "freight/TelasFrete.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_GerarFrete.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QWidget>

#include <map>
#include <set>

using namespace frete_teste;
using namespace vcl;
using namespace kaldo;

namespace {

// Company 891 prices by hand (load list 89701, freight "E"); company 892
// computes freight automatically (load list 89702, freight "C") and has an
// entity with its exact CNPJ. Products: 8971 with a tare of 1,0 a unit
// (2 x 0,2 + packaging 0,5 + production 0,1), 8972 the same but "CCO".
// Order 89721: batches 20 (entry tare 0), 30 (entry tare 2,5), 10 (no entry
// batch), a "CCO" batch of 40 (entry tare 3), 100 kg of 5 units, a "CCO"
// item of 50 kg: 21 + 32,5 + 11 + 40 + 105 + 50 = 259,5. Order 89722: 40,5.
const QString kGeracao = QStringLiteral(R"(
DELETE FROM kaldo_ven.transportadora WHERE sequencial_transportadora BETWEEN 8900 AND 8999;
DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 89700 AND 89799;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 89700 AND 89799;
DELETE FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido BETWEEN 89700 AND 89799;
DELETE FROM kaldo_ven.item_pedido_lote WHERE id_item_pedido_lote BETWEEN 89700 AND 89799;
DELETE FROM kaldo_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 89700 AND 89799;
DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 8970 AND 8979;
DELETE FROM kaldo_ven.embalagem WHERE id_embalagem = 8971;
DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 89700 AND 89799;
DELETE FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 89700 AND 89799;
DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 8900 AND 8999;
UPDATE kaldo_ven.parametros SET calcula_frete_automatico = 0 WHERE codigo_empresa = 891;
UPDATE kaldo_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 892;
INSERT INTO kaldo_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES
 (89006, 'TRANSPORTES PANTANAL MATRIZ', 'J', '22222222000122', 'MT');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cidade, uf, cep) VALUES
 (8911, 89002, 'DESTINO MATO GROSSO SA', 'CUIABA', 'MT', NULL), (8912, 89006, 'PANTANAL MATRIZ', 'CUIABA', 'MT', '78000-000');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, aceita_obs_subcontrato) VALUES
 (8901, 'TRANSPORTES SUBCONTRATADOS LTDA', 1), (8902, 'FRETES COMUNS', 0), (8903, 'SUBCONTRATA TAMBEM', 1);
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, frete, marca_veiculo,
       placa_veiculo, uf_placa) VALUES
 (89701, 891, 8901, 'E', 'SCANIA', 'QWE1R23', 'MT'), (89702, 892, 8902, 'C', NULL, NULL, NULL);
INSERT INTO kaldo_ven.embalagem (id_embalagem, descricao, peso) VALUES (8971, 'CAIXA', 0.5);
INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, tipo_classificacao, embalagem_individual,
       quantidade_embalagem, id_embalagem, tara_producao) VALUES
 (8971, 'CORTE DESOSSADO', 'DES', 0.2, 2, 8971, 0.1), (8972, 'CARCACA COM OSSO', 'CCO', 0.2, 2, 8971, 0.1);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_cliente, valor_frete) VALUES
 (89711, 711, 89701, 8911, 150), (89721, 721, 89702, 8911, 200), (89722, 722, 89702, 8911, 80);
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_peso,
       quantidade_faturar) VALUES
 (89701, 89721, 8971, 60, 3), (89702, 89721, 8972, 40, 1), (89703, 89721, 8971, 100, 5), (89704, 89721, 8972, 50, 5),
 (89705, 89722, 8971, 40.5, 0);
INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES
 (89701, 89701, 20), (89702, 89701, 30), (89703, 89701, 10), (89704, 89702, 40);
INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, tara_total) VALUES
 (89701, 89701, 0), (89702, 89702, 2.5), (89704, 89704, 3);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, sequencial_romaneio,
       sequencial_pedido, codigo_cliente, situacao, data_emissao, valor_total) VALUES
 (89731, 731, '1', 892, 89702, 89721, 8911, 'I', CURRENT_DATE, 1000), (89732, 732, '1', 892, 89702, 89721, 8911, 'I', CURRENT_DATE, 500),
 (89733, 733, '1', 892, 89702, 89722, 8911, 'C', CURRENT_DATE, 700),
 (89741, 741, '1', 891, 89701, 89711, 8911, 'I', CURRENT_DATE, 3000), (89742, 742, '1', 891, 89701, 89711, 8911, 'R', CURRENT_DATE, 900),
 (89743, 743, '1', 891, 89701, 89711, 8911, 'I', CURRENT_DATE, 1200.5);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, peso, quantidade) VALUES
 (89701, 89731, 100, 3), (89702, 89731, 50, 2), (89703, 89732, 150, 4), (89704, 89733, 70, 7),
 (89705, 89741, 1200.5, 10), (89706, 89741, 300, 2), (89707, 89742, 500, 5), (89708, 89743, 499.5, 3);
)");

// One selected row as the invoiced-notes screen would hand it over: the note's number and the
// number of its order. The pair matters because the automatic mode weighs by order while items are
// counted by note, so several rows may carry the same order.
struct Nota {
    double nota, pedido;
};

// Every test opens the same dialog through Manual or Automatico, types with Digita and then checks
// the controls, the arguments sent to the package or the rows written. The selection reaches the
// dialog through a global callable, not through the form, so it has to be in place before Show.
class GerarFrete : public kaldo::test::ScreenTest<TF_GerarFrete> {
protected:
    // The shared rows go in first because the second script builds on them: its client 8911 points
    // at entity 89002, which it does not insert itself, and its UPDATEs of the company parameters
    // would change nothing if those rows did not exist yet.
    void InsertRows() override {
        Executa([this](const QString& s) { Run(s); }, kDados);
        Executa([this](const QString& s) { Run(s); }, kGeracao);
    }
    // The callable lives outside the fixture, so it is emptied here; otherwise the selection of
    // one test would still be there for the next. This comes before the base class takes the
    // screen down.
    void TearDown() override {
        OrigemGeracaoFrete() = nullptr;
        ScreenTest::TearDown();
    }
    // The invoiced-notes screen's selection, then the dialog's opening.
    void Abre(double romaneio, const char* frete, double empresa, std::vector<Nota> notas) {
        // Captures by value, because the callable outlives this call and the parameters with it.
        // The vector is copied, but frete is copied as a pointer, so callers must pass a string
        // literal or other text that lives as long as the callable.
        OrigemGeracaoFrete() = [=] {
            TOrigemGeracaoFrete o;
            o.sequencial_romaneio = romaneio;
            o.frete = QString::fromLatin1(frete);
            o.codigo_empresa = empresa;
            for (const Nota& n : notas) o.notas.push_back({n.nota, n.pedido});
            return o;
        };
        form->Show();
    }
    // Three notes of one order, 89742 with status "R" among them. All three are passed in the
    // selection, so leaving that one out is the work of the code under test and not of the test
    // data.
    void Manual() { Abre(89701, "E", 891, {{89741, 89711}, {89742, 89711}, {89743, 89711}}); }
    // Two notes share order 89721 and the third, cancelled, is alone on order 89722. This
    // separates what is summed per order from what is summed per note.
    void Automatico() { Abre(89702, "C", 892, {{89731, 89721}, {89732, 89721}, {89733, 89722}}); }
    // Typing alone does not run a field's exit, which does the lookup and fills the labels, so the
    // focus is moved to the memo afterwards. Both steps must succeed, which makes this unfit for a
    // value whose exit refuses to let go of the focus.
    void Digita(TWinControl* campo, const QString& texto) {
        EXPECT_TRUE(ui.robot.TypeOver(campo, texto).Ok());
        EXPECT_TRUE(ui.robot.Focus(form->Memo1).Ok());
    }
    // Gives the first column of the first row, or an invalid QVariant when there is no row. An
    // invalid value also turns into 0 with toInt, so a zero check is meaningful with a count(*),
    // which yields one row even for an empty table.
    QVariant Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
    }
    // The package's stand-in replaced by one that refuses with its arguments.
    void GravaArgumentos() {
        // PostgreSQL tells functions apart by name and argument types, hence the full list of
        // types. Renaming keeps the working function intact while its name and signature become
        // free for the recorder.
        Run(QStringLiteral("ALTER FUNCTION kaldo_pec_pkg_frete_ctrc.gerar_frete(numeric, numeric, numeric, numeric, "
                           "numeric, text, numeric, numeric, numeric, numeric, numeric) RENAME TO gerar_frete_original"));
        // Raising an exception brings the arguments back as an error message and stops the call
        // before any bill is made. The note numbers are read from the list table under key 1 and
        // sorted, so the text does not depend on the order in which they were inserted.
        Run(QStringLiteral(
            "CREATE FUNCTION kaldo_pec_pkg_frete_ctrc.gerar_frete(sequencial_romaneio numeric, id_entidade_remetente "
            "numeric, id_preco_frete numeric, id_natureza_carga numeric, quem_paga numeric, observacao text, "
            "sequencial_transportadora numeric, considerar_peso numeric, valor_frete numeric, peso_nota numeric, "
            "tipo_frete numeric) RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'ARGS[%|%|%|%|%|%|%|%|%|%|%] "
            "NOTAS[%]', sequencial_romaneio, id_entidade_remetente, id_preco_frete, id_natureza_carga, quem_paga, "
            "observacao, sequencial_transportadora, considerar_peso, valor_frete, peso_nota, tipo_frete, "
            "(SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM kaldo.clausula_in WHERE chave = 1); END $$"));
        // Set after both statements have run, so the restore acts when there is a recorder to drop
        // and a renamed function to bring back.
        gravando_ = true;
    }
    // Does nothing unless a recorder is in place, so a further call is harmless. The recorder has
    // to be dropped before the rename, since two functions cannot hold the same name and argument
    // types in one schema.
    void RestauraArgumentos() {
        if (!gravando_) return;
        Run(QStringLiteral("DROP FUNCTION kaldo_pec_pkg_frete_ctrc.gerar_frete(numeric, numeric, numeric, numeric, "
                           "numeric, text, numeric, numeric, numeric, numeric, numeric)"));
        Run(QStringLiteral("ALTER FUNCTION kaldo_pec_pkg_frete_ctrc.gerar_frete_original(numeric, numeric, numeric, "
                           "numeric, numeric, text, numeric, numeric, numeric, numeric, numeric) RENAME TO gerar_frete"));
        gravando_ = false;
    }
    // "Gerar Frete" against the recording stand-in: the arguments it was given.
    QString Argumentos() {
        // The order is fixed: install the recorder, announce the message box, click, then restore.
        // The restore comes before the result is checked, so later cases in the same test find the
        // working package again.
        GravaArgumentos();
        QString visto;
        ui.ExpectMessageBox(QString(), QString()).TextMatching([&](const QString& t) {
            visto = t;
            return t.contains(QStringLiteral("ARGS["));
        });
        const auto r = ui.robot.Click(form->SpeedButton1);
        RestauraArgumentos();
        EXPECT_TRUE(r.Failed()) << r.Describe().toStdString();
        const qsizetype i = visto.indexOf(QStringLiteral("ARGS["));
        // Cuts from "ARGS[" to the bracket that closes "NOTAS[", dropping whatever the database
        // layer puts around it. In "xx ARGS[1] NOTAS[2] yy" the start is 3 and the last bracket
        // 18, so 18 - 3 + 1 = 16 characters remain. Without the marker the whole message is
        // returned, so a failed comparison shows what really appeared.
        return i < 0 ? visto : visto.mid(i, visto.indexOf(QLatin1Char(']'), visto.indexOf(QStringLiteral("NOTAS["))) - i + 1);
    }

private:
    bool gravando_ = false;
};

// Here weight and items come from the notes' own item rows: 1200,5 + 300 for note 89741 and 499,5
// for 89743 give 2000 kg, and 10 + 2 + 3 give 15 items.
TEST_F(GerarFrete, ManualModeAddsTheValidNotesWeightAndItemsAndProposesThePayerFromTheLoadList) {
    Manual();
    EXPECT_FALSE(form->Automatico());
    EXPECT_TRUE(form->GroupBox3->Visible());
    EXPECT_FALSE(form->GroupBox4->Visible());
    // The dialog shows one of the two group boxes and shrinks by the height of the hidden one, so
    // 536 is the height with both.
    EXPECT_EQ(form->Height(), 536 - form->GroupBox4->Height());
    // The denied note 89742 counts for nothing.
    EXPECT_DOUBLE_EQ(form->NumEdit4->Value(), 2000);
    // The second weight starts equal to the first but is a separate value: the user may change it,
    // and the package receives both.
    EXPECT_DOUBLE_EQ(form->NumEdit5->Value(), 2000);
    EXPECT_DOUBLE_EQ(form->NumEdit7->Value(), 15);
    EXPECT_EQ(form->NumEdit4->Text(), QStringLiteral("2.000,000"));
    EXPECT_EQ(form->AdrockRadioGroup1->ItemIndex(), 0) << "load list freight E proposes Pago";
    // The position is sent to the package plus one, so this first choice travels as 1.
    EXPECT_EQ(form->cxRadioGroup1->ItemIndex(), 0);
    // No entity has the company's CNPJ as stored: the sender is the user's.
    EXPECT_TRUE(form->NumEdit1->Enabled());
    EXPECT_TRUE(form->b_Entidade_Remetente->Enabled());
    // Load list 89701 does have carrier 8901, yet the manual mode leaves the field empty for the
    // user to fill in.
    EXPECT_TRUE(form->Edit1->Text().isEmpty());
}

// Weight and freight come from the orders here, not from the notes' item rows. Order 89722
// therefore counts in both although its one note is cancelled.
TEST_F(GerarFrete, AutomaticModeTakesTheOrdersGrossWeightFreightAndCarrierAndLocksTheSender) {
    Automatico();
    EXPECT_TRUE(form->Automatico());
    EXPECT_FALSE(form->GroupBox3->Visible());
    EXPECT_TRUE(form->GroupBox4->Visible());
    EXPECT_EQ(form->Height(), 536 - form->GroupBox3->Height());
    // Per order: batch tare 0 takes the packaging's, "CCO" carries none; two notes of one order count it once.
    std::map<int, double> pesos;
    // The query is read directly because the screen shows just the sum, which would hide two
    // errors that cancel each other out.
    TQuery* q = form->Q_FretePedidoAutomatico;
    for (q->First(); !q->Eof(); q->Next())
        pesos[q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger()] =
            q->FieldByName(QStringLiteral("PESO_BRUTO"))->AsFloat();
    // A batch takes one unit's tare, so 20 becomes 21 and 10 becomes 11, while an item without
    // batches takes its units times the tare: 100 + 5 x 1 = 105. Order 89722 has a quantity of 0
    // and stays at 40,5.
    EXPECT_EQ(pesos, (std::map<int, double>{{89721, 259.5}, {89722, 40.5}}));
    // This total also guards against repeated orders, which the map above would hide by
    // overwriting: counting 89721 once per note would give 559,5 instead of 300.
    EXPECT_DOUBLE_EQ(form->NumEdit4->Value(), 300);
    EXPECT_DOUBLE_EQ(form->NumEdit5->Value(), 300);
    // The freight values of the two orders, 200 + 80, with 89721 again taken once for its two
    // notes.
    EXPECT_DOUBLE_EQ(form->NumEdit6->Value(), 280);
    // Both notes of order 89721 add their items; the cancelled note none.
    EXPECT_DOUBLE_EQ(form->NumEdit7->Value(), 9);
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("8902"));
    EXPECT_EQ(form->lbTransportadora->Caption(), QStringLiteral("FRETES COMUNS"));
    EXPECT_EQ(form->AdrockRadioGroup1->ItemIndex(), 1) << "any other freight proposes A Pagar";
    EXPECT_DOUBLE_EQ(form->NumEdit1->Value(), 89006);
    EXPECT_EQ(form->lbNomeRemetente->Caption(), QStringLiteral("TRANSPORTES PANTANAL MATRIZ"));
    EXPECT_EQ(form->lbUFRemetente->Caption(), QStringLiteral("MT"));
    // An entity was found by the company's CNPJ, so the sender is settled and both the field and
    // its search button are locked. In the manual mode no entity matches and both stay open.
    EXPECT_FALSE(form->NumEdit1->Enabled());
    EXPECT_FALSE(form->b_Entidade_Remetente->Enabled());
}

// Each field's exit looks up the typed code and fills the labels beside it. The three fields
// differ in what they do with a code that is not found or is zero, and that is what these steps
// fix.
TEST_F(GerarFrete, PriceNatureAndCarrierExits) {
    Manual();
    Digita(form->NumEdit2, QStringLiteral("8902"));
    EXPECT_EQ(form->lbPrecoFrete->Caption(), QStringLiteral("CUIABA - FARINHA"));
    EXPECT_EQ(form->lbTipoFrete->Caption(), QStringLiteral("FARINHA"));
    // The price's exit also copies its value into the freight field, which is later sent to the
    // package.
    EXPECT_DOUBLE_EQ(form->NumEdit6->Value(), 80);
    // Another company's price is refused and the focus comes back.
    ui.ExpectMessage(mtError, QStringLiteral("Código preço frete inválido!"));
    EXPECT_TRUE(ui.robot.TypeOver(form->NumEdit2, QStringLiteral("8904")).Ok());
    // The exit raises an abort after its message, so the move to the memo is cut short. That is
    // why the typing and the focus change are written out here instead of going through Digita.
    EXPECT_TRUE(ui.robot.Focus(form->Memo1).Aborted());
    EXPECT_EQ(form->ActiveControl(), form->NumEdit2);
    // Clearing the price empties the value without a message.
    Digita(form->NumEdit2, QStringLiteral("0"));
    EXPECT_TRUE(form->lbPrecoFrete->Caption().isEmpty());
    EXPECT_TRUE(form->lbTipoFrete->Caption().isEmpty());
    // The text is compared, not the number, because an emptied field and a typed zero could both
    // read as 0.
    EXPECT_TRUE(form->NumEdit6->Text().isEmpty());
    Digita(form->NumEdit3, QStringLiteral("8901"));
    EXPECT_EQ(form->lbNaturezaCarga->Caption(), QStringLiteral("SEBO BOVINO"));
    Digita(form->NumEdit3, QStringLiteral("0"));
    EXPECT_TRUE(form->lbNaturezaCarga->Caption().isEmpty());
    // A carrier not found keeps the name shown; "0" clears it.
    Digita(form->Edit1, QStringLiteral("8902"));
    EXPECT_EQ(form->lbTransportadora->Caption(), QStringLiteral("FRETES COMUNS"));
    Digita(form->Edit1, QStringLiteral("8999"));
    EXPECT_EQ(form->lbTransportadora->Caption(), QStringLiteral("FRETES COMUNS"));
    Digita(form->Edit1, QStringLiteral("0"));
    EXPECT_TRUE(form->lbTransportadora->Caption().isEmpty());
}

// Three search buttons behave alike, so one loop drives them with pointers to members for the
// button, the code field and the label. Price 8904 belongs to another company and has to be
// missing from the first list.
TEST_F(GerarFrete, TheSearchesListTheCompanysPricesAndTheActiveNaturesAndRunTheExit) {
    struct Caso {
        bool automatico;
        TSpeedButton* TF_GerarFrete::*botao;
        std::set<int> listados;
        // The row picked in the search; its code must end up in the field and its description in
        // the label.
        int escolhido;
        TNumEdit* TF_GerarFrete::*campo;
        TLabel* TF_GerarFrete::*rotulo;
        const char* descricao;
    };
    for (const Caso& c :
         {Caso{false, &TF_GerarFrete::B_Cidade_Destino, {8901, 8902, 8903}, 8903, &TF_GerarFrete::NumEdit2,
               &TF_GerarFrete::lbPrecoFrete, "CAMPINAS - SEBO"},
          Caso{false, &TF_GerarFrete::B_NaturezaCarga, {8901, 8902}, 8902, &TF_GerarFrete::NumEdit3,
               &TF_GerarFrete::lbNaturezaCarga, "FARINHA DE CARNE"},
          Caso{true, &TF_GerarFrete::SpeedButton4, {8901, 8902}, 8901, &TF_GerarFrete::NumEdit9,
               &TF_GerarFrete::lbNaturezaCargaAutomatica, "SEBO BOVINO"}}) {
        SCOPED_TRACE(c.descricao);
        if (c.automatico) Automatico();
        else Manual();
        // The handler is registered before the click because the search is modal: the click does
        // not return until the handler has closed it.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            // A set, so the order of the rows in the list does not matter.
            std::set<int> codigos;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                codigos.insert(p.Query->FieldByName(QStringLiteral("Código"))->AsInteger());
            EXPECT_EQ(codigos, c.listados);
            // Makes the wanted row current, since OK takes the current row. A failed ASSERT leaves
            // this handler, not the whole test.
            ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), c.escolhido));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(form->*c.botao).Ok());
        EXPECT_DOUBLE_EQ((form->*c.campo)->Value(), c.escolhido);
        EXPECT_EQ((form->*c.rotulo)->Caption(), QString::fromUtf8(c.descricao));
        // Of the three searches, the price one alone has a further effect, the value it brings
        // along.
        if (c.campo == &TF_GerarFrete::NumEdit2) {
            EXPECT_DOUBLE_EQ(form->NumEdit6->Value(), 120) << "its value per tonne";
        }
        // Hidden so that the next case opens the dialog again with its own selection and mode.
        form->Hide();
    }
    // Fails if an announced dialog or message never appeared, and lists what is still pending.
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

// Carrier 8902 does not accept the remark and must be missing from the list. The limit is the
// search's own: other tests type 8902 by hand and the field takes it.
TEST_F(GerarFrete, TheCarrierSearchListsOnlyCarriersAcceptingTheRemark) {
    Manual();
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        QStringList nomes;
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) nomes << p.Query->Fields()[0]->AsString();
        // Sorted here so the check does not depend on the order the query returns.
        nomes.sort();
        EXPECT_EQ(nomes, (QStringList{QStringLiteral("SUBCONTRATA TAMBEM"), QStringLiteral("TRANSPORTES SUBCONTRATADOS LTDA")}));
        ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 8903));
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_transportadora).Ok());
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("8903"));
    EXPECT_EQ(form->lbTransportadora->Caption(), QStringLiteral("SUBCONTRATA TAMBEM"));
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

// In a PostgreSQL LIKE pattern the backslash is the default escape character. Passed on as typed,
// it would turn the closing % into a plain percent sign, and the carrier whose name ends in a
// backslash would not be found.
TEST_F(GerarFrete, ATypedTrailingBackslashInTheCarrierSearchFindsTheCarrier) {
    // The doubled backslash is C++ spelling; the stored name ends in a single one.
    Run(QStringLiteral("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, aceita_obs_subcontrato) "
                       "VALUES (8904, 'SUBCONTRATA C:\\', 1)"));
    Manual();
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        // Typed as the user would: the dialog binds "%SUBCONTRATA C:\%".
        p.Word_Search->SetText(QStringLiteral("subcontrata c:\\"));
        EXPECT_TRUE(ui.robot.Click(p.B_Pesquisa).Ok());
        QStringList nomes;
        // The list has one row, which is still the current one when the loop ends, so OK can be
        // pressed without a Locate.
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) nomes << p.Query->Fields()[0]->AsString();
        EXPECT_EQ(nomes, QStringList{QStringLiteral("SUBCONTRATA C:\\")});
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_transportadora).Ok());
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("8904"));
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

// Two remarks are tried on the same memo: the company's standard one, which overwrites what was
// typed, and the subcontracting one, which is added at the end and depends on the carrier.
TEST_F(GerarFrete, RemarksStandardReplacesTransportAppendsAndBothRefuse) {
    Manual();
    form->Memo1->SetText(QStringLiteral("digitada"));
    EXPECT_TRUE(ui.robot.PressKey(form->Memo1, VK_F8).Ok());
    EXPECT_EQ(form->Memo1->Text(), QStringLiteral("MERCADORIA SEGURADA"));
    // Without a carrier, then with one that does not accept it.
    ui.ExpectMessage(mtWarning, QStringLiteral("Informe a Transportadora!"));
    // No carrier has been typed and the manual mode proposes none, so the first press meets the
    // empty field.
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
    Digita(form->Edit1, QStringLiteral("8902"));
    ui.ExpectMessage(mtInformation, QStringLiteral("Observação não permitida para esta Transportadora! "));
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
    // After the refusal the focus goes to the carrier, the field the user has to change.
    EXPECT_EQ(form->ActiveControl(), form->Edit1);
    Digita(form->Edit1, QStringLiteral("8901"));
    // The text is joined to the memo without a space or line break. The name comes from the typed
    // carrier, while make, plate and state come from the load list's vehicle.
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
    EXPECT_EQ(form->Memo1->Text(),
              QStringLiteral("MERCADORIA SEGURADATRANSPORTE SUBCONTRATADO COM TRANSPORTES SUBCONTRATADOS LTDA, "
                             "PROPRIETARIA DO VEICULO MARCA SCANIA, PLACA QWE1R23, UF MT"));
    // A company without a standard remark leaves the memo as it is.
    Run(QStringLiteral("UPDATE kaldo_ven.parametros SET observacao_ctrc = NULL WHERE codigo_empresa = 891"));
    // The parameter was cleared while the dialog was open and the refusal still comes, so the
    // remark is read at the moment of the press and not kept from the opening.
    ui.ExpectMessage(mtError, QStringLiteral("Observação não cadastrada"));
    EXPECT_TRUE(ui.robot.Click(form->B_InsereObservacao).Ok());
    EXPECT_TRUE(form->Memo1->Text().startsWith(QStringLiteral("MERCADORIA SEGURADATRANSPORTE")));
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

// Fixes the position and the source of each argument, which the bills alone could not show. The
// last one is the freight type's index plus one: 0 is sent as 1 in the manual case, 2 as 3 in the
// automatic one.
TEST_F(GerarFrete, TheElevenArgumentsInBothModes) {
    struct Caso {
        bool automatico;
        const char* esperado;
    };
    // The note list holds the whole selection, including 89742 and 89733, so dropping denied and
    // cancelled notes is left to the package. In the automatic mode there is no price and 0 is
    // sent in its place.
    for (const Caso& c : {Caso{false, "ARGS[89701|89001|8901|8901|0|Frete da semana|8901|1950|100|2000|1] "
                                      "NOTAS[89741,89742,89743]"},
                          Caso{true, "ARGS[89702|89006|0|8902|1|<NULL>|8902|300|280|300|3] NOTAS[89731,89732,89733]"}}) {
        SCOPED_TRACE(c.automatico ? "automatic" : "manual");
        if (c.automatico) {
            Automatico();
            // An empty memo must reach the package as NULL and not as empty text; RAISE prints
            // that as <NULL>.
            form->Memo1->SetText(QString());
            EXPECT_TRUE(ui.robot.Select(form->cxRadioGroup1, 2).Ok());
            Digita(form->NumEdit9, QStringLiteral("8902"));
        } else {
            Manual();
            Digita(form->NumEdit1, QStringLiteral("89001"));
            Digita(form->NumEdit2, QStringLiteral("8901"));
            Digita(form->NumEdit3, QStringLiteral("8901"));
            Digita(form->Edit1, QStringLiteral("8901"));
            // Changes the weight to consider away from the proposed 2000, so that 1950 and 2000 in
            // the expected text prove which field feeds which argument.
            Digita(form->NumEdit5, QStringLiteral("1950"));
            form->Memo1->SetText(QStringLiteral("Frete da semana"));
        }
        EXPECT_EQ(Argumentos(), QString::fromUtf8(c.esperado));
        // The package failed: no register, the dialog stays.
        EXPECT_TRUE(form->Visible());
        form->Hide();
    }
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

// The code is converted to a number while the arguments are prepared, and that must happen before
// the note list is stored. Otherwise a failed attempt would leave its notes behind under key 1.
TEST_F(GerarFrete, ACarrierThatIsNotANumberStopsBeforeAnythingIsWritten) {
    Manual();
    // Set directly and not typed, so the field's exit does not run and the bad code reaches the
    // button.
    form->Edit1->SetText(QStringLiteral("8A"));
    // Any text is accepted: what matters is that an error is shown, not how it is worded.
    ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString&) { return true; });
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton1).Failed());
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 1")).toInt(), 0);
    // Counts the whole table, so the test relies on starting without any bill.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_pec.frete_ctrc")).toInt(), 0);
}

// Runs the working package from the dialog down to the stored rows. Notes 89742 and 89733 are part
// of the selections and must not appear among the bills.
TEST_F(GerarFrete, GeneratingMakesABillPerValidNoteSharedByWeightThenShowsTheRegister) {
    struct Caso {
        bool automatico;
        // note, weight to bill, subtotal
        std::map<int, std::pair<double, double>> contas;
        int quempaga, remetente;
    };
    // Manual: 100 per tonne gives 1500,5 x 100 / 1000 = 150,05 and 499,5 x 100 / 1000 = 49,95.
    // Automatic: the orders' freight of 280 is shared over the valid notes' 300 kg, so each note
    // of 150 kg bears 280 x 150 / 300 = 140.
    for (const Caso& c : {Caso{false, {{89741, {1500.5, 150.05}}, {89743, {499.5, 49.95}}}, 0, 89001},
                          Caso{true, {{89731, {150, 140}}, {89732, {150, 140}}}, 1, 89006}}) {
        SCOPED_TRACE(c.automatico ? "automatic" : "manual");
        if (c.automatico) {
            Automatico();
            form->Memo1->SetText(QString());
        } else {
            Manual();
            Digita(form->NumEdit1, QStringLiteral("89001"));
            Digita(form->NumEdit2, QStringLiteral("8901"));
            Digita(form->Edit1, QStringLiteral("8901"));
            form->Memo1->SetText(QStringLiteral("frete da semana"));
        }
        int registros = 0;
        // The register opens modally once the package has succeeded, so it has to be closed from
        // this handler before the click can return.
        ui.ExpectModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& r) {
            ++registros;
            EXPECT_TRUE(ui.robot.Click(r.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
        // Counted per case, because a register that did not open would otherwise be noticed only
        // at the end of the test.
        EXPECT_EQ(registros, 1);
        EXPECT_FALSE(form->Visible());
        std::map<int, std::pair<double, double>> contas;
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // The inner join leaves out a bill that has no note row, so such a bill would show up as a
        // missing entry in the comparison below.
        q.SQL().SetText(QStringLiteral(
            "SELECT F.SEQUENCIAL_NOTA_SAIDA, F.PESO_FRETE, F.VALOR_SUBTOTAL, F.VALOR_TOTAL, F.QUEMPAGA, "
            "F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO, F.OBSERVACAO, F.SITUACAO, N.NUMERO_DOCUMENTO "
            "FROM KALDO_PEC.FRETE_CTRC F JOIN KALDO_PEC.FRETE_CTRC_NOTA N ON N.ID_FRETE_CTRC = F.ID_FRETE_CTRC "
            "WHERE F.CODIGO_EMPRESA = :E"));
        q.ParamByName(QStringLiteral("E")).SetAsFloat(c.automatico ? 892 : 891);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            auto f = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)); };
            contas[f("SEQUENCIAL_NOTA_SAIDA")->AsInteger()] = {f("PESO_FRETE")->AsFloat(), f("VALOR_SUBTOTAL")->AsFloat()};
            EXPECT_DOUBLE_EQ(f("VALOR_TOTAL")->AsFloat(), f("VALOR_SUBTOTAL")->AsFloat());
            EXPECT_EQ(f("QUEMPAGA")->AsInteger(), c.quempaga);
            EXPECT_EQ(f("ID_ENTIDADE_REMETENTE")->AsInteger(), c.remetente);
            // The recipient is not typed anywhere: it is the entity of the notes' client 8911.
            EXPECT_EQ(f("ID_ENTIDADE_DESTINATARIO")->AsInteger(), 89002);
            // The remark was typed in small letters and is stored in capitals. The dialog hands it
            // over unchanged, as the arguments test shows, so the change is made on the database
            // side.
            EXPECT_EQ(f("OBSERVACAO")->AsString(), c.automatico ? QString() : QStringLiteral("FRETE DA SEMANA"));
            EXPECT_EQ(f("SITUACAO")->AsString(), QStringLiteral("P"));
            // The test rows are numbered so that note 89741 has document number 741, which lets
            // one subtraction check them all.
            EXPECT_EQ(f("NUMERO_DOCUMENTO")->AsInteger(), f("SEQUENCIAL_NOTA_SAIDA")->AsInteger() - 89000);
        }
        // Whole maps are compared, so a bill too many fails as much as one missing, and the
        // amounts must match exactly, without a tolerance.
        EXPECT_EQ(contas, c.contas);
    }
    // A second run for the same notes makes no second bill.
    Manual();
    // The register opens this time too: finding nothing new to bill is not an error.
    ui.ExpectModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& r) { EXPECT_TRUE(ui.robot.Click(r.B_Sair).Ok()); });
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton1).Ok());
    // Still the two bills of notes 89741 and 89743 from the first run.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_pec.frete_ctrc WHERE codigo_empresa = 891")).toInt(), 2);
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

// Writes pictures for people to look at and compares nothing with a stored image. It is skipped
// unless the environment names a folder, so ordinary runs leave no files behind.
TEST_F(GerarFrete, Pictures) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "KALDO_SCREENSHOT_DIR not set";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    Manual();
    Digita(form->NumEdit1, QStringLiteral("89001"));
    Digita(form->NumEdit2, QStringLiteral("8901"));
    Digita(form->NumEdit3, QStringLiteral("8901"));
    Digita(form->Edit1, QStringLiteral("8901"));
    // The standard remark has to come first because it replaces the memo; pressed second, it would
    // wipe out the transport remark.
    EXPECT_TRUE(ui.robot.PressKey(form->Memo1, VK_F8).Ok());
    EXPECT_TRUE(ui.robot.Click(form->SpeedButton2).Ok());
    EXPECT_TRUE(form->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/gerar_frete.png")));
    // Closed before the other mode is opened, so the second picture shows a fresh dialog.
    form->Hide();
    Automatico();
    Digita(form->NumEdit9, QStringLiteral("8901"));
    EXPECT_TRUE(
        form->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/gerar_frete_automatico.png")));
}

} // namespace
