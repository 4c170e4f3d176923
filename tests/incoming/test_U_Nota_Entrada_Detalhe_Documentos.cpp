// The documents an incoming note answers, on the detail screen, on the demo
// of company 1470: the occurrence reports of a return and the card sale that
// fixes their financial rule, the history button of the purchase-order items
// behind an item, and the expense contract's instalment and due date.
#include "core/U_KALDO.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

class DocumentosNota : public ListaNotas {
protected:
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1470_documentos_nota_entrada.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1470)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1470)"));
    }
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1470"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    QString Texto(const char* nome) { return Campo(nome)->IsNull() ? Q("<nulo>") : Campo(nome)->AsString(); }
    // An existing note; the screen is left without saving.
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            script(d);
            if (form->Q_Nota_Entrada->Modified()) ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // Contract, instalment, due date, value and title in one line.
    QString Contrato() {
        return Q("%1|%2|%3|%4|%5|%6")
            .arg(Texto("ID_CONTRATO"), Texto("DESCRICAO_CONTRATO"), Texto("NUMERO_TITULO"),
                 Campo("VENCIMENTO_PARCELA")->IsNull() ? Q("<nulo>") : DateTimeToQDate(Campo("VENCIMENTO_PARCELA")->AsDateTime()).toString(Q("dd/MM/yyyy")),
                 Texto("VALOR_TITULO"), Texto("SEQUENCIAL_TITULO_PAGAR"));
    }
    static QString Dia(int dias) { return QDate::currentDate().addDays(dias).toString(Q("dd/MM/yyyy")); }
};

TEST_F(DocumentosNota, OccurrenceReportsCountWithoutTheRemovedOnesAndACardSaleIsFound) {
    struct Caso {
        int nota;
        bool temBoletim, cartao;
    };
    // 147004: its report's order was paid by card; 147005: by bank slip;
    // 147006: its only report is of operation "R", which never counts.
    for (const Caso& c : {Caso{147004, true, true}, Caso{147005, true, false}, Caso{147006, false, false}}) {
        SCOPED_TRACE(c.nota);
        Altera(c.nota, [&](Detalhe& d) {
            EXPECT_EQ(d.TemBoletimOcorrencia(), c.temBoletim);
            EXPECT_EQ(d.possuiVendaCartao(c.nota), c.cartao);
        });
    }
}

TEST_F(DocumentosNota, TheOrderHistoryButtonShowsOnlyForAMaterialOfALinkedOrder) {
    Altera(147003, [&](Detalhe& d) {
        TQuery* itens = d.Q_Item_Entrada;
        ASSERT_TRUE(itens->Active());
        ASSERT_EQ(itens->RecordCount(), 2);
        // The scroll runs the rule: material 147001 is in the linked order, 147002 is not.
        ASSERT_TRUE(itens->Locate(Q("CODIGO_MATERIAL"), 147001));
        EXPECT_TRUE(d.b_Historico_OC->Visible());
        ASSERT_TRUE(itens->Locate(Q("CODIGO_MATERIAL"), 147002));
        EXPECT_FALSE(d.b_Historico_OC->Visible());
        ASSERT_TRUE(itens->Locate(Q("CODIGO_MATERIAL"), 147001));
        EXPECT_TRUE(d.b_Historico_OC->Visible());
    });
    // The same material on a note without any order link.
    Altera(147008, [&](Detalhe& d) {
        ASSERT_EQ(d.Q_Item_Entrada->FieldByName(Q("CODIGO_MATERIAL"))->AsInteger(), 147001);
        d.AtualizaVisibilidadeHistoricoOC();
        EXPECT_FALSE(d.b_Historico_OC->Visible());
    });
}

TEST_F(DocumentosNota, AContractIsNamedWhileAnInstalmentOfItIsFreeAndTheTypedInstalmentIsTaken) {
    Altera(147001, [&](Detalhe& d) {
        ASSERT_EQ(d.contrato_despesa, 1);
        // Contract 147002's only open instalment is paid by another note: nothing pending.
        Campo("ID_CONTRATO")->SetAsInteger(147002);
        Campo("DESCRICAO_CONTRATO")->SetAsString(Q("antiga"));
        d.edtContratoExit(d.edtContrato);
        EXPECT_EQ(Texto("DESCRICAO_CONTRATO"), Q("<nulo>"));
        Campo("ID_CONTRATO")->SetAsInteger(147001);
        d.edtContratoExit(d.edtContrato);
        EXPECT_EQ(Texto("DESCRICAO_CONTRATO"), Q("Manutenção de Empilhadeiras"));

        // "2/3" is another note's and "3/3" written off: nothing changes.
        for (const char* numero : {"2/3", "3/3"}) {
            Campo("NUMERO_TITULO")->SetAsString(Q(numero));
            d.edtParcelaExit(d.edtParcela);
            EXPECT_EQ(Contrato(), Q("147001|Manutenção de Empilhadeiras|%1|<nulo>|<nulo>|<nulo>").arg(Q(numero)));
        }
        // "1/3" is taken, with the title the note stores.
        Campo("NUMERO_TITULO")->SetAsString(Q("1/3"));
        d.edtParcelaExit(d.edtParcela);
        EXPECT_EQ(Contrato(), Q("147001|Manutenção de Empilhadeiras|1/3|%1|500|147001").arg(Dia(10)));
        // Once the title is set it decides, whatever number is typed.
        Campo("NUMERO_TITULO")->SetAsString(Q("9/9"));
        d.edtParcelaExit(d.edtParcela);
        EXPECT_EQ(Texto("NUMERO_TITULO"), Q("1/3"));

        // An empty instalment clears the title and its value.
        Campo("NUMERO_TITULO")->Clear();
        d.edtParcelaExit(d.edtParcela);
        EXPECT_EQ(Contrato(), Q("147001|Manutenção de Empilhadeiras|<nulo>|%1|<nulo>|<nulo>").arg(Dia(10)));
        // An instalment without a contract is refused and cleared.
        Campo("ID_CONTRATO")->Clear();
        Campo("NUMERO_TITULO")->SetAsString(Q("1/3"));
        ui.ExpectMessage(mtWarning, Q("É necessário informar o contrato!"));
        EXPECT_THROW(d.edtParcelaExit(d.edtParcela), EAbort);
        EXPECT_EQ(Texto("NUMERO_TITULO") + Texto("SEQUENCIAL_TITULO_PAGAR"), Q("<nulo><nulo>"));
        // An empty contract clears the whole group.
        d.edtContratoExit(d.edtContrato);
        EXPECT_EQ(Contrato(), Q("<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>"));
        // A contract without a supplier is refused.
        Campo("ID_CONTRATO")->SetAsInteger(147001);
        Campo("CODIGO_FORNECEDOR")->Clear();
        ui.ExpectMessage(mtWarning, Q("É necessário informar o fornecedor!"));
        EXPECT_THROW(d.edtContratoExit(d.edtContrato), EAbort);
        EXPECT_EQ(Texto("ID_CONTRATO"), Q("<nulo>"));
    });
}

TEST_F(DocumentosNota, TheInstalmentRulesOnlyWorkOnOpenOrDivergentNotesAndTheDueDateMayNotPrecedeTheEntry) {
    // A note with warnings (neither open nor divergent) keeps whatever it holds.
    Altera(147002, [&](Detalhe& d) {
        Campo("NUMERO_TITULO")->Clear();
        d.edtParcelaExit(d.edtParcela);
        EXPECT_EQ(Texto("SEQUENCIAL_TITULO_PAGAR"), Q("147002"));
    });
    Altera(147001, [&](Detalhe& d) {
        const TDateTime entrada = Campo("DATA_ENTRADA")->AsDateTime();
        Campo("VENCIMENTO_PARCELA")->SetAsDateTime(entrada);
        EXPECT_NO_THROW(d.edtDataVencimentoExit(d.edtDataVencimento));
        Campo("VENCIMENTO_PARCELA")->SetAsDateTime(entrada - 1);
        ui.ExpectMessage(mtError, Q("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
                                    "título do contrato!"));
        EXPECT_THROW(d.edtDataVencimentoExit(d.edtDataVencimento), EAbort);
        // Only a category of expense contracts checks it.
        d.contrato_despesa = 0;
        EXPECT_NO_THROW(d.edtDataVencimentoExit(d.edtDataVencimento));
    });
}

TEST_F(DocumentosNota, AnAgentsClosingMustBeTheSuppliersCalculatedAndFreeAndMadeAfterTheStart) {
    const QString invalida = Q("Comissão de Fechamento inválida ou não foi fechada a comissão!");
    const QString outro = Q("Fornecedor informado na nota diferente do representante informado no fechamento da comissão!");
    Altera(147001, [&](Detalhe& d) {
        d.valida_comissao = true;
        // 147002: another agent; 147003: made at 09:00, before the start's 10:00
        // on the same day; 147004: not calculated; 147005: another note's.
        for (const auto& [fechamento, mensagem] :
             {std::pair{147002, outro}, {147003, invalida}, {147004, invalida}, {147005, invalida}}) {
            SCOPED_TRACE(fechamento);
            Campo("ID_CONTA_CORRENTE_AGENTE")->SetAsInteger(fechamento);
            ui.ExpectMessage(mtWarning, mensagem);
            EXPECT_NO_THROW(d.DBContaCorrenteExit(d.DBContaCorrente));
            EXPECT_EQ(Texto("ID_CONTA_CORRENTE_AGENTE"), Q("<nulo>"));
        }
        Campo("ID_CONTA_CORRENTE_AGENTE")->SetAsInteger(147001);
        d.DBContaCorrenteExit(d.DBContaCorrente);
        EXPECT_EQ(Texto("ID_CONTA_CORRENTE_AGENTE"), Q("147001"));
        // Without the category's check any value stays.
        d.valida_comissao = false;
        Campo("ID_CONTA_CORRENTE_AGENTE")->SetAsInteger(147002);
        d.DBContaCorrenteExit(d.DBContaCorrente);
        EXPECT_EQ(Texto("ID_CONTA_CORRENTE_AGENTE"), Q("147002"));
    });
}

TEST_F(DocumentosNota, APurchaseClosingMustBeOfTheSuppliersEntityOfItsTypeAndMadeAfterTheStart) {
    const QString outro = Q("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!");
    const QString comissao = Q("Código de Fechamento não Localizado!\nVerifique se a Comissão Compra foi fechada ou \n"
                               "Se este fechamento já foi relacionado a um outra Nota Entrada ou \n"
                               "Se está setado a Data de Início do Processo de Fechamento de Comissão de Compra no Config do Sistema ou \n"
                               "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!");
    const QString frete = Q("Código de Fechamento não Localizado!\nVerifique se o Frete Compra foi fechado ou \n"
                            "Se este fechamento já foi relacionado a um outra Nota Entrada ou \n"
                            "Se está setado a Data de Início do Processo de Fechamento de Frete Compra no Config do Sistema ou \n"
                            "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!");
    Altera(147001, [&](Detalhe& d) {
        auto confere = [&](int fechamento, const QString& mensagem) {
            SCOPED_TRACE(fechamento);
            Campo("ID_CONTA_CORRENTE_ENTIDADE")->SetAsInteger(fechamento);
            if (!mensagem.isEmpty()) ui.ExpectMessage(mtWarning, mensagem);
            EXPECT_NO_THROW(d.DBE_ComissaoEntidadeExit(d.DBE_ComissaoEntidade));
            EXPECT_EQ(Texto("ID_CONTA_CORRENTE_ENTIDADE"), mensagem.isEmpty() ? QString::number(fechamento) : Q("<nulo>"));
        };
        // Purchase commissions: 147002 of another entity; 147003 made at
        // 09:00, before the start's 10:00; 147004 is freight; 147005's kind
        // makes its own title.
        d.valida_comissao_compra = true;
        confere(147002, outro);
        confere(147003, comissao);
        confere(147004, comissao);
        confere(147005, comissao);
        confere(147001, QString());
        // Purchase freight: a closing of origin "E" counts without a calculation.
        d.valida_comissao_compra = false;
        d.valida_fechamento_frete_compra = true;
        confere(147001, frete);
        confere(147004, QString());
    });
}

TEST_F(DocumentosNota, AReceptionTakenByAnotherNoteIsRefusedUnlessTheNoteWasOpenedWithIt) {
    const QString recusa = Q("Recepção do Produto não informada no Sistema!");
    Altera(147001, [&](Detalhe& d) {
        // 147002: another note's; 147003: answered by its note number; 147004: another company's.
        for (int r : {147002, 147003, 147004}) {
            SCOPED_TRACE(r);
            Campo("ID_RECEPCAO_PRODUTO")->SetAsInteger(r);
            ui.ExpectMessage(mtWarning, recusa);
            EXPECT_THROW(d.DBEdit16Exit(d.DBEdit16), EAbort);
            EXPECT_EQ(Texto("ID_RECEPCAO_PRODUTO"), Q("<nulo>"));
        }
        Campo("ID_RECEPCAO_PRODUTO")->SetAsInteger(147001);
        EXPECT_NO_THROW(d.DBEdit16Exit(d.DBEdit16));
        EXPECT_EQ(Texto("ID_RECEPCAO_PRODUTO"), Q("147001"));
    });
    // The note that took 147002 keeps it.
    Altera(147008, [&](Detalhe& d) {
        ASSERT_EQ(Texto("ID_RECEPCAO_PRODUTO"), Q("147002"));
        EXPECT_NO_THROW(d.DBEdit16Exit(d.DBEdit16));
        EXPECT_EQ(Texto("ID_RECEPCAO_PRODUTO"), Q("147002"));
    });
}

} // namespace
