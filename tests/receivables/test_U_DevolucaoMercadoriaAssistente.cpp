// The merchandise return wizard on the demo return holder: the paths of the
// nine kinds, the weight break and the grouped-order fallback, step A's
// all-or-nothing write and its retry, the payable title closed unsaved, the
// cancel, the whole-invoice box transfer and step H's editor hand-over and
// the title it stores.
#include "receivables/returns/U_DevolucaoMercadoriaAssistente.h"

#include "library/KitDevolucao.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/returns/U_DevolucaoDigitacaoPedido.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/returns/U_ExportacaoProdutosExpedidos.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

using namespace vcl;
using namespace kaldo;

namespace {

// Narrow literals are read as UTF-8, so accented captions and messages such as "&Avançar >"
// compare correctly with what the screens show. Read as Latin-1, each accented letter would become
// two characters and the comparison would fail.
QString Q(const char* s) { return QString::fromUtf8(s); }

using W = TF_DevolucaoMercadoriaAssistente;

// Removes the rows in the 7500 and 750000 to 750999 ranges, children before the rows they hang on.
// The first statement finds its links through devolucao_pedido, so it must run before that table
// is emptied. The title saved in the editor is matched by its number 'DEV-7500' because the test
// never chooses its key.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_ven.devolucao_pedido_pagar WHERE id_devolucao_pedido IN"
    " (SELECT id_devolucao_pedido FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido BETWEEN 750000 AND 750999)",
    "DELETE FROM kaldo_ven.devolucao_pedido_item WHERE sequencial_item_pedido BETWEEN 750000 AND 750999",
    "DELETE FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido BETWEEN 750000 AND 750999",
    "DELETE FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7500",
    "DELETE FROM kaldo_fin.especie_titulo_usuario WHERE id_especie_titulo = 7500",
    "DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo = 7500",
    "DELETE FROM kaldo_ven.item_distribuicao_pedido WHERE id_item_distribuicao_pedido BETWEEN 750000 AND 750999",
    "DELETE FROM kaldo_ven.distribuicao_pedido WHERE id_distribuicao_pedido BETWEEN 750000 AND 750999",
    "DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber BETWEEN 750000 AND 750999",
    "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 750000 AND 750999 OR numero_titulo = 'DEV-7500'",
    "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 750000 AND 750999",
    "DELETE FROM kaldo_ven.controle_etiqueta WHERE numero_caixa LIKE '7500%'",
    "DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido BETWEEN 750000 AND 750999",
    "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 750000 AND 750999",
    "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 750000 AND 750999",
    "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido BETWEEN 7500 AND 7509",
    "DELETE FROM kaldo_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 7500",
    "DELETE FROM kaldo_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca BETWEEN 7501 AND 7509",
    "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7500",
    "DELETE FROM kaldo_mat.fornecedor WHERE codigo_fornecedor = 7500",
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7500",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 7500",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 7500",
    "DELETE FROM kaldo_ger.empenho WHERE codigo_empenho = 7500",
    "DELETE FROM kaldo_ger.grupo_empenho WHERE codigo_grupo_empenho = 7500",
};

// What a kind's path does after the wizard opens, and where it must end.
struct Caminho {
    // Both are passed on to Abre: the kind of return, and its scope, which is 0 for each path in
    // the table below.
    int tipo, abrangencia;
    bool quebra;
    // Checked before the path runs. Kind 2 starts on page 5, the other kinds in the table on the
    // reason page, 6.
    int paginaInicial;
    std::function<void(W&)> passos;   // runs with the wizard shown
    // Expected value of the holder's flag once the modal run has ended, whether the path closed
    // the wizard itself or Executa cancelled it.
    bool concluido;
};

// InsertRows seeds one returned order and its neighbours, Abre builds a holder and a wizard on it,
// and Executa runs a script inside the wizard's modal loop. The small helpers either perform one
// step or register the dialog the next click will open, so the Espera helpers must be called
// before that click. Afterwards the tests read the holder's flags and the stored rows.
class AssistenteTest : public kaldo::test::ScreenTest<W> {
protected:
    // Cleans first as well as in TearDown, so rows left behind by an interrupted run cannot
    // collide with the fixed keys inserted here.
    void InsertRows() override {
        for (const char* s : kLimpa) Run(Q(s));
        // Order 750001 is the one returned: 10 x 12.5 plus 4 x 30 gives 245, the total of its note
        // and its title. Order 750002 shares its client and representative, 750003 differs only by
        // representative 7599, and 750009 carries a note and title of 999 that tell it apart in
        // the grouped-order test.
        for (const char* s : {
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (7500, 'Devolve Teste')",
                 // The species the return's payable title takes by default.
                 "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (7500, 'DUP', 'Duplicata')",
                 "INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (7500, upper(session_user))",
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7500)",
                 "INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_instrucao_parcial, codigo_instrucao_integral,"
                 " classificacao_sem_envio, codigo_bonificacao, devolucao_outra_venda_s_envio)"
                 " VALUES (7500, 7501, 7502, 7503, 7504, 7505)",
                 "INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, tipo_complemento, complemento)"
                 " VALUES (7501, 'Parcial', 'V', 1), (7502, 'Integral', 'V', 1), (7503, 'Classificação Sem Envio', 'V', 1),"
                 " (7504, 'Bonificação', 'V', 1), (7505, 'Outra Venda Sem Envio', 'V', 1)",
                 "INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (7500, 'Avaria')",
                 "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao)"
                 " VALUES (7500, 'Bonificação', 'B'), (7501, 'Venda', 'V')",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc) VALUES (7500, 'Cliente Devolve', '75000000000100')",
                 "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (7500, 'Cliente Devolve', '75000000000100')",
                 "INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
                 " sequencial_categoria_pedido, data_emissao) VALUES (750001, 7500, 7500, 7500, 7501, now()),"
                 " (750002, 7500, 7500, 7500, 7501, now()), (750003, 7500, 7500, 7599, 7501, now()),"
                 " (750009, 7500, 7500, 7500, 7501, now())",
                 "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
                 " desconto, tipo_unidade_medida, valor_unitario) VALUES (750011, 750001, 7501, 10, 1.5, 'P', 12.5),"
                 " (750012, 750001, 7502, 4, 0, 'U', 30)",
                 "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente,"
                 " valor_total) VALUES (750001, 750001, 7500, 7500, 245), (750009, 750009, 7500, 7500, 999)",
                 "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,"
                 " valor, data_vencimento, sequencial_pedido) VALUES (750001, '750001/1', 7500, 7500, 245, now(), 750001),"
                 " (750002, '750002/1', 7500, 7500, 80, now(), 750002), (750003, '750003/1', 7500, 7500, 80, now(), 750003),"
                 " (750009, '750009/1', 7500, 7500, 999, now(), 750009)",
                 "INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)"
                 " VALUES (750001, 750001), (750002, 750002), (750003, 750003), (750009, 750009)",
             })
            Run(Q(s));
        // Comes after the inserts because company 7500 and the session user's permission row for
        // it have to exist by then.
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7500)"));
    }
    // The base fixture gets no screen: the wizard needs a holder whose kind, scope and weight
    // break change per test, so Abre creates it.
    W* CreateScreen() override { return nullptr; }
    void TearDown() override {
        // The wizard goes before the holder, because it works on the holder's data through its
        // Devolucao pointer until it is freed.
        if (wizard) wizard->Free();
        wizard = nullptr;
        holder.reset();
        F_DevolucaoMercadoria = nullptr;
        // A test that stops early can leave its own transaction open. Ending it first keeps the
        // deletes below from running inside it and being lost with it.
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpa) Run(Q(s));
        // Called last, since the clean-up above still needs the fixture's database connection.
        ScreenTest::TearDown();
    }
    // The return of note 750001 and its wizard, not shown yet.
    void Abre(int tipo, int abrangencia = 0, bool quebra = false) {
        // Replaces the previous holder, so a test that loops must free its wizard before calling
        // Abre again; the wizard pointer is overwritten here without being freed.
        holder = std::make_unique<TDevolucaoHospedeiro>(nullptr, 750001, tipo, abrangencia, quebra);
        // Set before the form is created: CreateForm is given only Application, so the global is
        // what leads the new wizard to this return.
        F_DevolucaoMercadoria = holder.get();
        wizard = CreateForm<W>(Application);
    }
    // Shows the wizard modally with `script` acting on it.
    void Executa(const std::function<void(W&)>& script) {
        // The handler is registered before ShowModal, which does not return until the form has a
        // modal result. The script therefore runs while ShowModal is on the stack, and the code
        // after Executa sees the wizard already closed.
        ui.ExpectModal<W>([&](W& w) {
            script(w);
            // Left open by the path: the reason page's cancel asks nothing.
            if (w.ModalResult() == mrNone) {
                // Without a modal result ShowModal would never return, so the wizard is taken to
                // page 6 from wherever the script stopped. This also covers a script left early by
                // a failed ASSERT, which exits only the script's lambda. Tests that end this way
                // must expect the effects of a cancel.
                w.MostraPagina(6);
                ui.robot.Click(w.SpeedButton13);
            }
        });
        wizard->ShowModal();
    }
    // Enter triggers the lookup that puts the reason's description in Label16; only then is the
    // page left. The page that follows depends on the kind: 0 for kind 0, 10 for kind 8.
    void Motivo(W& w) {
        ui.robot.TypeOver(w.CurrencyEdit1, Q("7500"));
        ui.robot.PressKey(w.CurrencyEdit1, VK_RETURN);
        EXPECT_EQ(w.Label16->Caption(), Q("Avaria"));
        ui.robot.Click(w.SpeedButton14);
    }
    void AtualizaPedido(W& w) {
        // Both answers are queued before the click, because the question and the closing message
        // open while the click is still being handled.
        ui.ExpectConfirm(Q("Confirma atualização do pedido? "), mrYes);
        ui.ExpectMessage(mtInformation, Q("Processamento Concluído!"));
        ui.robot.Click(w.B_GerarPedido);
    }
    // The instructions screen, checking its pre-filled code and listed order.
    void EsperaInstrucao(const char* codigo, double pedidoTitulos) {
        // Captured by value because the handler runs during a later click, after this function and
        // its parameters are gone.
        ui.ExpectModal<TF_Instrucao_Titulo>([=, this](TF_Instrucao_Titulo& t) {
            EXPECT_EQ(t.Edit_Instrucao->Text(), Q(codigo));
            // The order whose titles are listed is read from the query's parameter. It is not
            // always the returned order: kind 8 lists the titles of 750002, and a grouped order
            // those of 750009.
            EXPECT_EQ(t.Q_Titulo->ParamByName(Q("SEQUENCIAL_PEDIDO")).AsFloat(), pedidoTitulos);
            EXPECT_FALSE(t.b_seleciona->Enabled());
            t.Close();
        });
    }
    // A payable title of `valor`, saved (or closed without saving).
    void EsperaTituloPagar(bool grava) {
        // Copies grava for the same reason as EsperaInstrucao: the editor opens only when a later
        // click reaches it.
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([=, this](TF_Titulo_Pagar_Detalhe& d) {
            TDataSet* t = d.MainTable;
            EXPECT_EQ(t->State(), dsInsert);
            EXPECT_EQ(t->FieldByName(Q("CODIGO_FORNECEDOR"))->AsFloat(), 7500);
            EXPECT_EQ(t->FieldByName(Q("CODIGO_EMPRESA"))->AsFloat(), 7500);
            // The suggested amount is the whole return, 10 x 12.5 + 4 x 30 = 245; the 1.5 discount
            // on the first item does not lower it.
            EXPECT_DOUBLE_EQ(t->FieldByName(Q("VALOR"))->AsFloat(), 245);
            EXPECT_FALSE(d.B_Novo->Enabled());
            if (grava) {
                // The wizard pre-fills supplier, company and amount; the number and the due date
                // are typed here before saving. 'DEV-1' is the value kPagar later looks for.
                t->FieldByName(Q("NUMERO_TITULO"))->SetAsString(Q("DEV-1"));
                t->FieldByName(Q("DATA_VENCIMENTO"))->SetAsDateTime(Date() + 30);
                EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
            } else {
                // Queued before the exit click below, which raises the question because the
                // inserted record is still pending. Answering No discards it.
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            }
            ui.robot.Click(d.B_Sair);
        });
    }
    std::string Um(const char* sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(Q("Data_Base"));
        q->SQL().SetText(Q(sql));
        q->Open();
        return q->IsEmpty() ? std::string("<none>") : q->Fields()[0]->AsString().toStdString();
    }
    // Owns the return's data and must outlive the wizard opened on it.
    std::unique_ptr<TDevolucaoHospedeiro> holder;
    // Released with Free, not by a smart pointer; looping tests set it back to null so that
    // TearDown does not free it twice.
    W* wizard = nullptr;
};

constexpr const char* kDevolucoes = "SELECT count(*) FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido = 750001";
constexpr const char* kPagar = "SELECT string_agg(t.numero_titulo, ',') FROM kaldo_ven.devolucao_pedido_pagar p"
                               " JOIN kaldo_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar"
                               " JOIN kaldo_ven.devolucao_pedido d ON d.id_devolucao_pedido = p.id_devolucao_pedido"
                               " WHERE d.sequencial_pedido = 750001";

TEST_F(AssistenteTest, EachKindFollowsItsPath) {
    const Caminho caminhos[] = {
        // 0: reason, update, the partial instruction, finish.
        {0, 0, false, 6,
         [this](W& w) {
             Motivo(w);
             EXPECT_EQ(w.Pagina(), 0);
             AtualizaPedido(w);
             ui.robot.Click(w.SpeedButton2);
             EXPECT_EQ(w.Pagina(), 1);
             // The way forward on page 1 stays shut until the instruction screen has been opened;
             // the same button is clicked successfully a few lines below.
             EXPECT_FALSE(w.SpeedButton3->Enabled());
             // 7501 is the company's codigo_instrucao_parcial from the seeded parameters. Each
             // kind draws its code from a different column, which is why the five seeded codes are
             // all distinct.
             EsperaInstrucao("7501", 750001);
             ui.robot.Click(w.B_Instrucao);
             // Once the instruction screen has been through, the button back is closed too,
             // leaving only the way to finish.
             EXPECT_FALSE(w.SpeedButton5->Enabled());
             ui.robot.Click(w.SpeedButton3);
         },
         true},
        // 2: only the instruction page, no way back.
        {2, 0, false, 5,
         [this](W& w) {
             EXPECT_FALSE(w.SpeedButton11->Enabled());
             EXPECT_FALSE(w.SpeedButton8->Enabled());
             EsperaInstrucao("", 750001);
             ui.robot.Click(w.SpeedButton4);
             ui.robot.Click(w.SpeedButton8);
         },
         true},
        // 5: stuck on the reason page.
        {5, 0, false, 6,
         [this](W& w) {
             ui.robot.TypeOver(w.CurrencyEdit1, Q("7500"));
             ui.robot.PressKey(w.CurrencyEdit1, VK_RETURN);
             ui.robot.Click(w.SpeedButton14);
             // The reason was found, yet the button does not leave page 6 for this kind. The path
             // then cancels, so the holder ends not completed.
             EXPECT_EQ(w.Pagina(), 6);
             ui.robot.Click(w.SpeedButton13);
         },
         false},
        // 3: the bonus instruction after the update.
        {3, 0, false, 6,
         [this](W& w) {
             Motivo(w);
             AtualizaPedido(w);
             ui.robot.Click(w.SpeedButton2);
             // 7504 is the company's codigo_bonificacao.
             EsperaInstrucao("7504", 750001);
             ui.robot.Click(w.B_Instrucao);
             ui.robot.Click(w.SpeedButton3);
         },
         true},
        // 6: the classification instruction from page 9.
        {6, 0, false, 6,
         [this](W& w) {
             Motivo(w);
             AtualizaPedido(w);
             ui.robot.Click(w.SpeedButton2);
             EXPECT_EQ(w.Pagina(), 9);
             // 7503 comes from classificacao_sem_envio, the same parameter the weight break uses,
             // but here it is reached from page 9 instead of page 1.
             EsperaInstrucao("7503", 750001);
             ui.robot.Click(w.SpeedButton33);
             EXPECT_FALSE(w.SpeedButton37->Enabled());
             ui.robot.Click(w.SpeedButton34);
         },
         true},
        // 7: a payable title, then "&Concluir".
        {7, 0, false, 6,
         [this](W& w) {
             Motivo(w);
             AtualizaPedido(w);
             // The first click on SpeedButton2 opens the title editor and turns the button into
             // the finishing one; the second click, below, closes the wizard.
             EsperaTituloPagar(true);
             ui.robot.Click(w.SpeedButton2);
             EXPECT_EQ(w.SpeedButton2->Caption(), Q("&Concluir"));
             // With the title stored, neither the update nor the step back may be repeated, or the
             // return could be written or linked a second time.
             EXPECT_FALSE(w.B_GerarPedido->Enabled());
             EXPECT_FALSE(w.SpeedButton1->Enabled());
             ui.robot.Click(w.SpeedButton2);
         },
         true},
        // 8: held on page 10 until an order of the client and representative with open titles.
        {8, 0, false, 6,
         [this](W& w) {
             Motivo(w);
             EXPECT_EQ(w.Pagina(), 10);
             EXPECT_FALSE(w.SpeedButton39->Enabled());
             // 750003 exists and has a title, but its representative is 7599, not 7500; 750099
             // does not exist. Both must leave the forward button disabled.
             for (const char* pedido : {"750003", "750099"}) {
                 w.CurrencyEdit2->SetValue(QString::fromLatin1(pedido).toDouble());
                 // SetValue does not move the focus, so the exit handler that validates the order
                 // is called directly.
                 w.CurrencyEdit2Exit(w.CurrencyEdit2);
                 EXPECT_FALSE(w.SpeedButton39->Enabled()) << pedido;
             }
             // Same client and representative as the returned order, with its own title of 80, so
             // the check passes.
             w.CurrencyEdit2->SetValue(750002);
             w.CurrencyEdit2Exit(w.CurrencyEdit2);
             // A failed ASSERT inside this lambda leaves only the path; Executa still closes the
             // wizard and the loop goes on to its remaining checks.
             ASSERT_TRUE(w.SpeedButton39->Enabled());
             ui.robot.Click(w.SpeedButton39);
             AtualizaPedido(w);
             // The chosen order and the type letter are read as one string: 750002 followed by O.
             EXPECT_EQ(Um("SELECT sequencial_pedido_abatimento || tipo_devolucao FROM kaldo_ven.devolucao_pedido"
                          " WHERE sequencial_pedido = 750001"),
                       "750002O");
             ui.robot.Click(w.SpeedButton2);
             EXPECT_EQ(w.Pagina(), 5);
             // 7505 is devolucao_outra_venda_s_envio, and the listed titles belong to the order
             // the return is set against, 750002, not to the returned 750001.
             EsperaInstrucao("7505", 750002);
             ui.robot.Click(w.SpeedButton4);
             ui.robot.Click(w.SpeedButton8);
         },
         true},
    };
    for (const Caminho& c : caminhos) {
        SCOPED_TRACE(c.tipo);
        Abre(c.tipo, c.abrangencia, c.quebra);
        Executa([&](W& w) {
            EXPECT_EQ(w.Pagina(), c.paginaInicial);
            // The holder must know a wizard is running on it for as long as it is shown.
            EXPECT_TRUE(holder->assistenteAtivo);
            c.passos(w);
        });
        EXPECT_EQ(holder->concluido, c.concluido);
        // Checked inside the loop so that a dialog that was expected but did not open is reported
        // under its own kind, not a later one.
        EXPECT_TRUE(ui.Done());
        // Each kind starts from an order without returns. The next Abre replaces the holder, so
        // the wizard goes first, and the link and item rows are deleted before the return they
        // belong to.
        wizard->Free();
        wizard = nullptr;
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido_pagar"));
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido_item WHERE sequencial_item_pedido BETWEEN 750000 AND 750999"));
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido BETWEEN 750000 AND 750999"));
    }
}

TEST_F(AssistenteTest, BonusReturnOfABonusOrderFinishesRightAfterTheUpdate) {
    // Category 7500 has operation 'B' and 7501 has 'V'. The kind stays 4 in both passes, so the
    // order's category alone decides whether the wizard finishes.
    for (const char* categoria : {"7500", "7501"}) {
        SCOPED_TRACE(categoria);
        Run(Q("UPDATE kaldo_ven.pedido SET sequencial_categoria_pedido = %1 WHERE sequencial_pedido = 750001").arg(Q(categoria)));
        Abre(4);
        const bool bonus = QString::fromLatin1(categoria) == QLatin1String("7500");
        Executa([&](W& w) {
            Motivo(w);
            AtualizaPedido(w);
            ui.robot.Click(w.SpeedButton2);
            // An ordinary sale still owes the instruction and the title steps, so the wizard goes
            // to page 1 and the button there leads on instead of finishing. Executa then cancels
            // it, which is why completed must be false in this pass.
            if (!bonus) {
                EXPECT_EQ(w.Pagina(), 1);
                EXPECT_EQ(w.SpeedButton3->Caption(), Q("&Avançar >"));
            }
        });
        EXPECT_EQ(holder->concluido, bonus);
        // The stored letter follows the kind, not the category: it is B in both passes.
        EXPECT_EQ(Um("SELECT tipo_devolucao FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido = 750001"), "B");
        wizard->Free();
        wizard = nullptr;
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido_item WHERE sequencial_item_pedido BETWEEN 750000 AND 750999"));
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido BETWEEN 750000 AND 750999"));
    }
}

TEST_F(AssistenteTest, AWeightBreakSendsQAndPrefillsTheClassification) {
    // Kind 0 again, with only the weight break switched on. That changes the stored letter to Q
    // and the suggested instruction from 7501 to 7503.
    Abre(0, 0, true);
    Executa([&](W& w) {
        Motivo(w);
        AtualizaPedido(w);
        ui.robot.Click(w.SpeedButton2);
        EsperaInstrucao("7503", 750001);
        ui.robot.Click(w.B_Instrucao);
        ui.robot.Click(w.SpeedButton3);
    });
    // Type, outgoing note and reason are joined with ||, so a NULL in one of them would make the
    // whole text NULL and fail the comparison.
    EXPECT_EQ(Um("SELECT tipo_devolucao || '/' || sequencial_nota_saida || '/' || codigo_motivo_devolucao"
                 " FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido = 750001"),
              "Q/750001/7500");
    // Every returned item was recorded with its quantity and discount.
    EXPECT_EQ(Um("SELECT string_agg(sequencial_item_pedido || ':' || quantidade_devolvida || ':' || desconto, ','"
                 " ORDER BY sequencial_item_pedido) FROM kaldo_ven.devolucao_pedido_item WHERE sequencial_item_pedido"
                 " BETWEEN 750000 AND 750999"),
              "750011:10:1.5,750012:4:0");
    // The holder has to carry the key the database gave the return, since later steps and the
    // calling screen identify the return by it.
    EXPECT_DOUBLE_EQ(holder->idDevolucao,
                     QString::fromStdString(Um("SELECT id_devolucao_pedido FROM kaldo_ven.devolucao_pedido"
                                               " WHERE sequencial_pedido = 750001")).toDouble());
}

TEST_F(AssistenteTest, AGroupedOrderTakesTheDistributionNoteOrFallsBackToItsOwn) {
    // This row alone marks 750001 as grouped. The distribution it points to does not exist yet,
    // which is the fallback case.
    Run(Q("INSERT INTO kaldo_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, id_distribuicao_pedido,"
          " sequencial_pedido) VALUES (750001, 750001, 750001)"));
    struct Caso {
        bool distribuicao;
        const char* nota;
        double pedidoTitulos;
    };
    // The order of the cases matters. The distribution inserted in the second pass stays until
    // TearDown, so the case without one has to run first.
    for (const Caso& c : {Caso{false, "750001", 750001}, Caso{true, "750009", 750009}}) {
        SCOPED_TRACE(c.nota);
        if (c.distribuicao)
            Run(Q("INSERT INTO kaldo_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (750001, 750009)"));
        Abre(0);
        ASSERT_EQ(holder->PedidoAgrupado(), 1);
        Executa([&](W& w) {
            Motivo(w);
            AtualizaPedido(w);
            ui.robot.Click(w.SpeedButton2);
            EsperaInstrucao("7501", c.pedidoTitulos);
            ui.robot.Click(w.B_Instrucao);
            ui.robot.Click(w.SpeedButton3);
        });
        // Without a distribution the return takes note 750001, the order's own; with one it takes
        // 750009, the note of the distribution's order.
        EXPECT_EQ(Um("SELECT sequencial_nota_saida FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido = 750001"), c.nota);
        wizard->Free();
        wizard = nullptr;
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido_item WHERE sequencial_item_pedido BETWEEN 750000 AND 750999"));
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido BETWEEN 750000 AND 750999"));
    }
}

// A returned product that is not on the order fails the item update: the
// return written just before is undone, the error shown, and once the list
// is right a second run writes exactly one return.
TEST_F(AssistenteTest, AFailedUpdateLeavesNothingAndARetryWritesOneReturn) {
    // Runs once with the wizard free to manage its own transaction and once inside one the caller
    // has already opened; the outcome must be the same.
    for (bool transacaoAberta : {false, true}) {
        SCOPED_TRACE(transacaoAberta);
        Abre(0);
        TDataSet* itens = holder->Q_WorkItemPedido();
        itens->Last();
        itens->Edit();
        // No item of the order has product 7599, so the update fails on the last row, after the
        // return itself has been written.
        itens->FieldByName(Q("SEQUENCIAL_PRODUTO"))->SetAsFloat(7599);
        itens->Post();
        // Opened after the seed rows and the holder exist, so the rollback at the end discards
        // only what the wizard wrote.
        if (transacaoAberta) db->StartTransaction();
        Executa([&](W& w) {
            Motivo(w);
            ui.ExpectConfirm(Q("Confirma atualização do pedido? "), mrYes);
            // Matched by a fragment, because the shown text may carry more around the message than
            // the test should depend on.
            ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) {
                return t.contains(QStringLiteral("Produto 7599 não pertence ao pedido 750001"));
            });
            ui.robot.Click(w.B_GerarPedido);
            // Read while the wizard is still open: the return row must be gone at once, including
            // when the outer transaction is still running.
            EXPECT_EQ(Um(kDevolucoes), "0");
            EXPECT_FALSE(w.atualiza_item);
            EXPECT_TRUE(w.B_GerarPedido->Enabled());
            // After the failure the state is that of a step not yet done: the update may be
            // repeated and the reason changed, but there is no way forward.
            EXPECT_FALSE(w.SpeedButton2->Enabled());
            EXPECT_TRUE(w.SpeedButton1->Enabled());
            // A key kept from the undone return would point at a row that no longer exists.
            EXPECT_EQ(holder->idDevolucao, 0);
            // Takes the wrong product off the list, so that the second update can succeed.
            holder->RemoveItemDevolucao();
            AtualizaPedido(w);
            EXPECT_TRUE(w.atualiza_item);
            EXPECT_FALSE(w.B_GerarPedido->Enabled());
        });
        EXPECT_EQ(Um(kDevolucoes), "1");
        if (transacaoAberta) {
            // A transaction opened by the caller must survive both the failure and the retry; the
            // wizard may neither commit it nor roll it back as a whole.
            EXPECT_TRUE(db->InTransaction());
            db->Rollback();
        }
        wizard->Free();
        wizard = nullptr;
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido_item WHERE sequencial_item_pedido BETWEEN 750000 AND 750999"));
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido WHERE sequencial_pedido BETWEEN 750000 AND 750999"));
    }
}

TEST_F(AssistenteTest, APayableTitleClosedUnsavedLinksNothingAndCanBeRetried) {
    Abre(7);
    Executa([&](W& w) {
        Motivo(w);
        AtualizaPedido(w);
        EsperaTituloPagar(false);
        ui.robot.Click(w.SpeedButton2);
        // gerou_titulo stays 0 until a title is really saved, and it changes only on the second
        // attempt below.
        EXPECT_EQ(w.gerou_titulo, 0);
        EXPECT_EQ(Um(kPagar), "");
        // The caption must not become "&Concluir" yet, or the next click would finish the return
        // without its title.
        EXPECT_EQ(w.SpeedButton2->Caption(), Q("&Avançar"));
        EXPECT_TRUE(w.B_GerarPedido->Enabled() || w.atualiza_item);
        EsperaTituloPagar(true);
        ui.robot.Click(w.SpeedButton2);
        EXPECT_NE(w.gerou_titulo, 0);
        // The third click: the first closed the editor unsaved, the second saved the title, and
        // this one finishes.
        ui.robot.Click(w.SpeedButton2);
    });
    EXPECT_TRUE(holder->concluido);
    EXPECT_EQ(Um(kPagar), "DEV-1");
}

TEST_F(AssistenteTest, CancelEmptiesTheItemsAndLeavesCompletedFalse) {
    struct Caso {
        bool confirma;
        bool fecha;
    };
    for (const Caso& c : {Caso{false, false}, Caso{true, true}}) {
        SCOPED_TRACE(c.confirma);
        Abre(0);
        // Preset to true so that the false expected at the end proves the wizard resets the flag,
        // not that it was never set.
        holder->concluido = true;
        Executa([&](W& w) {
            Motivo(w);
            ui.ExpectMessage(mtWarning, Q("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "))
                .Answer(c.confirma ? mrYes : mrNo);
            ui.robot.Click(w.SpeedButton25);
            EXPECT_EQ(w.ModalResult() != mrNone, c.fecha);
            if (!c.fecha) {
                // Answering No keeps both items of the order, 750011 and 750012, in the work list.
                EXPECT_EQ(holder->Q_WorkItemPedido()->RecordCount(), 2);
            }
        });
        EXPECT_FALSE(holder->concluido);
        // Holds in the No case too: that script leaves the wizard open, and Executa then closes it
        // through the reason page's cancel, which empties the list without asking.
        EXPECT_TRUE(holder->Q_WorkItemPedido()->IsEmpty());
        wizard->Free();
        wizard = nullptr;
    }
}

// A re-invoice opens the order entry on a new order of the wizard's dataset;
// an order left empty there is gone when the entry closes.
TEST_F(AssistenteTest, AReinvoiceOpensTheOrderEntryOnANewOrder) {
    Abre(1);
    Executa([&](W& w) {
        Motivo(w);
        AtualizaPedido(w);
        ui.robot.Click(w.SpeedButton2);
        EXPECT_EQ(w.Pagina(), 4);
        EXPECT_FALSE(w.SpeedButton15->Enabled());
        ui.ExpectModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& e) {
            // The entry edits the wizard's own dataset, so whatever it posts or cancels there is
            // seen by the wizard directly.
            EXPECT_EQ(e.MainTable, w.Q_Pedido);
            EXPECT_EQ(w.Q_Pedido->State(), dsInsert);
            // The new order's key is known before anything is saved; the wizard keeps it in pedido
            // and uses it in the later steps.
            EXPECT_EQ(w.Q_Pedido->FieldByName(Q("SEQUENCIAL_PEDIDO"))->AsFloat(), w.pedido);
            EXPECT_EQ(w.Q_Pedido->FieldByName(Q("CODIGO_EMPRESA"))->AsFloat(), 7500);
            // Drops the inserted order before leaving, so nothing is posted; the count at the end
            // of the test relies on it.
            w.Q_Pedido->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        ui.robot.Click(w.b_Pedido);
        EXPECT_NE(w.pedido, 0);
        // The forward button opens once the entry has been used, even though the order was left
        // empty, and the way back closes.
        EXPECT_TRUE(w.SpeedButton15->Enabled());
        EXPECT_FALSE(w.SpeedButton16->Enabled());
        ui.robot.Click(w.SpeedButton15);
        EXPECT_EQ(w.Pagina(), 8);
    });
    // The key is a double, so it is formatted with 'f' and no decimals. The default format keeps
    // six significant digits and would turn 1234567 into 1.23457e+06. The wizard can still be read
    // here because TearDown frees it.
    EXPECT_EQ(Um(QStringLiteral("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido = %1").arg(wizard->pedido, 0, 'f', 0)
                     .toUtf8().constData()),
              "0");
}

// A whole re-invoice moves every shipped box of the returned order onto the
// new one, after asking; No moves nothing.
TEST_F(AssistenteTest, TheWholeInvoiceReinvoiceMovesEveryBox) {
    // The clean-up list does not cover products, so these rows may remain from an earlier run; ON
    // CONFLICT lets the insert be repeated.
    Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao) VALUES"
          " (7501, '7501', 'Coxa', 0), (7502, '7502', 'Asa', 0) ON CONFLICT DO NOTHING"));
    // The destination order gets one item per product of the origin order, so each box has a line
    // to move to.
    Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES"
          " (750021, 750002, 7501), (750022, 750002, 7502)"));
    Run(Q("INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
          " numero_caixa, peso, quantidade, id_lote, distribuido, liberado) VALUES"
          " (7500101, 750011, 7501, '75000101', 10, 1, 'L', 0, 0), (7500102, 750011, 7501, '75000102', 11, 1, 'L', 0, 0),"
          " (7500103, 750012, 7502, '75000103', 5, 1, 'L', 0, 0)"));
    const char* const caixas = "SELECT string_agg(numero_caixa || '>' || sequencial_item_pedido, ',' ORDER BY numero_caixa)"
                               " FROM kaldo_ven.item_pedido_lote WHERE numero_caixa LIKE '7500%'";
    // No comes first because it leaves the boxes in place; the Yes pass then starts from the same
    // data. The other way round, No would find them already moved.
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        Abre(1, 1);
        Executa([&](W& w) {
            // Sets the destination and jumps to page 8 directly, skipping the order entry, which
            // another test covers.
            w.pedido = 750002;
            w.MostraPagina(8);
            ui.ExpectConfirm(Q("Deseja exportar todas as caixas do pedido origem (750001) para o pedido destino (750002) gerado?"),
                             sim ? mrYes : mrNo);
            // The second question appears only after Yes to the first, so it is queued only then.
            if (sim)
                ui.ExpectMessageBox(Q("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"),
                                    Q(".:: Confirmação ::."), IDYES);
            ui.robot.Click(w.SpeedButton22);
        });
        // Boxes follow their product: 75000101 and 75000102 hold product 7501 and go from item
        // 750011 to 750021, while 75000103 holds 7502 and goes from 750012 to 750022.
        EXPECT_EQ(Um(caixas), sim ? "75000101>750021,75000102>750021,75000103>750022" : "75000101>750011,75000102>750011,75000103>750012");
        EXPECT_TRUE(ui.Done());
        wizard->Free();
        wizard = nullptr;
    }
}

// Step H hands the editor the wizard's own flag and leaves the global on the
// running wizard.
TEST_F(AssistenteTest, TheReceivableTitleStepHandsTheEditorTheWizardsFlag) {
    Abre(4);
    Executa([&](W& w) {
        Motivo(w);
        AtualizaPedido(w);
        ui.robot.Click(w.SpeedButton2);
        EsperaInstrucao("7504", 750001);
        ui.robot.Click(w.B_Instrucao);
        ui.robot.Click(w.SpeedButton3);
        // Order 750001 has the ordinary sale category here, so kind 4 goes on to the title page
        // instead of finishing after the update.
        EXPECT_EQ(w.Pagina(), 7);
        EXPECT_FALSE(w.SpeedButton18->Enabled());
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
            // Compares addresses, not values: the editor must write to this wizard's member, not
            // to a copy or to another instance.
            EXPECT_EQ(e.titulo_devolucao, &w.titulo_devolucao);
            EXPECT_EQ(e.MainTable->State(), dsInsert);
            EXPECT_EQ(F_DevolucaoMercadoriaAssistente, &w);
            e.MainTable->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        ui.robot.Click(w.SpeedButton20);
        // True even though the insert was cancelled, so the flag tells that the editor was used,
        // not that a title was stored. It is enough to let the wizard finish.
        EXPECT_TRUE(w.titulo_devolucao);
        EXPECT_EQ(F_DevolucaoMercadoriaAssistente, &w);
        ui.robot.Click(w.SpeedButton18);
    });
    EXPECT_TRUE(holder->concluido);
}

// Back from the receivable-title page the way forward is still "&Avançar >":
// a bonus return does not finish without its title step.
TEST_F(AssistenteTest, BackFromTheReceivableTitlePageLeadsToItAgain) {
    Abre(4);
    Executa([&](W& w) {
        Motivo(w);
        AtualizaPedido(w);
        ui.robot.Click(w.SpeedButton2);
        EsperaInstrucao("7504", 750001);
        ui.robot.Click(w.B_Instrucao);
        ui.robot.Click(w.SpeedButton3);
        ASSERT_EQ(w.Pagina(), 7);
        ui.robot.Click(w.SpeedButton19);
        EXPECT_EQ(w.Pagina(), 1);
        EXPECT_TRUE(w.SpeedButton5->Enabled());
        EXPECT_FALSE(w.SpeedButton3->Enabled());
        EXPECT_EQ(w.SpeedButton3->Caption(), Q("&Avançar >"));
        // Enabled by hand in place of going through the instruction screen again; the test is
        // about where the button leads, not when it opens.
        w.SpeedButton3->SetEnabled(true);
        ui.robot.Click(w.SpeedButton3);
        EXPECT_EQ(w.Pagina(), 7);
    });
    // The script ends on page 7, so Executa cancels the wizard and the return stays uncompleted.
    EXPECT_FALSE(holder->concluido);
}

// The title typed in step H's editor is stored when it is saved there, the
// wizard still running and its order's title untouched.
TEST_F(AssistenteTest, TheReceivableTitleStepStoresTheTitleItsEditorSaves) {
    // The title's CODIGO_EMPENHO must point at an existing row, and the group has to be inserted
    // before the row that refers to it. The clean-up list removes both in the opposite order.
    for (const char* s : {"INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (7500, 'Receitas', 'R')",
                          "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (7500, 'Vendas', 7500)"})
        Run(Q(s));
    Abre(4);
    Executa([&](W& w) {
        Motivo(w);
        AtualizaPedido(w);
        ui.robot.Click(w.SpeedButton2);
        EsperaInstrucao("7504", 750001);
        ui.robot.Click(w.B_Instrucao);
        ui.robot.Click(w.SpeedButton3);
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
            TDataSet* t = e.MainTable;
            ASSERT_EQ(t->State(), dsInsert);
            t->FieldByName(Q("CODIGO_EMPENHO"))->SetAsFloat(7500);
            t->FieldByName(Q("CODIGO_CLIENTE"))->SetAsFloat(7500);
            // Differs from the order's own title of 245, so the stored row can only come from what
            // was typed here.
            t->FieldByName(Q("VALOR"))->SetAsFloat(37.5);
            t->FieldByName(Q("NUMERO_TITULO"))->SetAsString(Q("DEV-7500"));
            t->FieldByName(Q("DATA_VENCIMENTO"))->SetAsDateTime(EncodeDate(2027, 3, 1));
            EXPECT_TRUE(ui.robot.Click(e.B_Grava).Ok());
        });
        ui.robot.Click(w.SpeedButton20);
        EXPECT_EQ(F_DevolucaoMercadoriaAssistente, &w);
        EXPECT_TRUE(w.SpeedButton18->Enabled());
        ui.robot.Click(w.SpeedButton18);
    });
    EXPECT_TRUE(holder->concluido);
    // Um reads only the first row, so the query is opened here to check that exactly one title
    // with this number was stored.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(Q("Data_Base"));
    q->SQL().SetText(Q("SELECT codigo_cliente || ':' || valor || ':' || to_char(data_vencimento, 'DD/MM/YYYY') FROM kaldo_fin.titulo_receber"
                       " WHERE numero_titulo = 'DEV-7500'"));
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->Fields()[0]->AsString(), Q("7500:37.5:01/03/2027"));
}

// The demo return screen of note 750001 and the wizard's pages 6, 0, 4 and 8.
TEST_F(AssistenteTest, ScreenshotsOfTheReturnScreenAndTheWizardPages) {
    // Builds its own screen instead of calling Abre: this screen brings its own holder, and the
    // fixture's wizard and holder stay null.
    std::unique_ptr<TF_DevolucaoMercadoria, TFormFree> tela(CreateForm<TF_DevolucaoMercadoria>(Application, 750001));
    // The seed gives client 7500 and supplier 7500 the same cgc, so the returning client is also
    // present as a supplier.
    EXPECT_EQ(tela->Edit_Fornecedor->Value(), 7500);
    EXPECT_DOUBLE_EQ(tela->Edit_Valor->Value(), 245);
    // The two radio indexes reach the wizard as its kind and scope, 1 and 1, which the handler
    // below checks through the holder.
    tela->AdrockRadioGroup1->SetItemIndex(1);
    tela->RG_Abrangencia->SetItemIndex(1);
    // Executa cannot be used because the screen's own button opens the wizard; the handler has to
    // be waiting before that click.
    ui.ExpectModal<W>([&](W& w) {
        EXPECT_EQ(w.Devolucao->TipoDevolucao(), 1);
        EXPECT_EQ(w.Devolucao->Abrangencia(), 1);
        // Repeats the first steps of Motivo by hand so that page 6 can be captured with the reason
        // found but not yet left.
        ui.robot.TypeOver(w.CurrencyEdit1, Q("7500"));
        ui.robot.PressKey(w.CurrencyEdit1, VK_RETURN);
        kaldo::test::SalvaImagem(w.Widget()->grab().toImage(), Q("devolucao_assistente_6.png"));
        ui.robot.Click(w.SpeedButton14);
        kaldo::test::SalvaImagem(w.Widget()->grab().toImage(), Q("devolucao_assistente_0.png"));
        AtualizaPedido(w);
        ui.robot.Click(w.SpeedButton2);
        kaldo::test::SalvaImagem(w.Widget()->grab().toImage(), Q("devolucao_assistente_4.png"));
        w.MostraPagina(8);
        kaldo::test::SalvaImagem(w.Widget()->grab().toImage(), Q("devolucao_assistente_8.png"));
        ui.robot.Click(w.SpeedButton24);
        ui.ExpectMessage(mtWarning, Q("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")).Answer(mrYes);
        ui.robot.Click(w.B_Cancelar4);
    });
    tela->Show();
    // Captured before the wizard opens, while the result label does not yet show an outcome.
    kaldo::test::SalvaImagem(tela->Widget()->grab().toImage(), Q("devolucao.png"));
    ui.robot.Click(tela->B_Assistente);
    // Only the start is compared, since the key of the return that follows is generated by the
    // database.
    EXPECT_TRUE(tela->Lb_Resultado->Caption().startsWith(Q("Concluído: Não   Devolução: ")));
    // The cancel emptied the returned items; the return written by the update is still there.
    EXPECT_TRUE(tela->Devolucao->Q_WorkItemPedido()->IsEmpty());
    EXPECT_NE(tela->Devolucao->idDevolucao, 0);
    // The global must still name the screen's own holder after the wizard has closed.
    EXPECT_EQ(F_DevolucaoMercadoria, tela->Devolucao);
}

} // namespace
