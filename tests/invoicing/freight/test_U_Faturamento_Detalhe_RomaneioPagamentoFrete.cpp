// The freight payment editor with its component and instalment editors, on a
// Q_PagamentoFrete prepared as the load-list detail screen prepares it.
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QWidget>

#include <QDate>

using namespace vcl;
using namespace kaldo;
using namespace Qt::StringLiterals;

namespace {

using Dialogo = TF_Faturamento_Detalhe_RomaneioPagamentoFrete;

// Load list 27101 with payment 27101 (term, contract 100.00, bank 27101
// agency 1234), its component of `componente` and an instalment of 40.00
// due 10/01/2027 with an advance of 60.00.
class PagamentoFrete : public kaldo::test::ScreenTest<Dialogo> {
protected:
    // Rows go in from parent to child: load list, entity and bank before the payment, the payment
    // before its component and instalment. Limpa runs first so that leftovers of an interrupted
    // run do not collide with the fixed keys. Advance and instalment add up to the contract: 60 +
    // 40 = 100.
    void InsertRows() override {
        Limpa();
        Insert(u"kaldo_ven.romaneio"_s, {{u"sequencial_romaneio"_s, 27101}});
        Insert(u"kaldo_ven.entidade"_s, {{u"id_entidade"_s, 27101}, {u"ativa"_s, 1}, {u"fantasia"_s, u"Transportes Kaldo"_s}});
        Insert(u"kaldo_fin.banco"_s, {{u"codigo_banco"_s, 27101}, {u"nome"_s, u"Banco do Frete"_s}});
        Insert(u"kaldo_fis.romaneio_pagamento_frete"_s,
               {{u"id_romaneio_pagamento_frete"_s, 27101}, {u"sequencial_romaneio"_s, 27101},
                {u"id_responsavel_pagamento"_s, 27101}, {u"tipo_pagamento"_s, 1}, {u"valor_total_frete"_s, 100},
                {u"codigo_banco"_s, 27101}, {u"agencia"_s, u"1234"_s}, {u"valor_contrato"_s, 100},
                {u"valor_adiantamento"_s, 60}});
        Insert(u"kaldo_fis.rom_componentes_pag_frete"_s,
               {{u"id_rom_componentes_pag_frete"_s, 27101}, {u"id_romaneio_pagamento_frete"_s, 27101},
                {u"tipo_componente"_s, u"01"_s}, {u"valor_componente"_s, componente}});
        Insert(u"kaldo_fis.romaneio_pagamento_prazo"_s,
               {{u"id_romaneio_pagamento_prazo"_s, 27101}, {u"id_romaneio_pagamento_frete"_s, 27101},
                {u"data_vencimento"_s, QDateTime(QDate(2027, 1, 10), QTime(0, 0))}, {u"valor_parcela"_s, 40}});
    }
    // The query is given its events before it is opened, so the first row already passes through
    // the formatting. Its owner is dono and not the form, which merely receives it.
    Dialogo* CreateScreen() override {
        Q_PagamentoFrete = Make<TQuery>(&dono, u"Q_PagamentoFrete"_s);
        UPD_PagamentoFrete = Make<TUpdateSQL>(&dono, u"UPD_PagamentoFrete"_s);
        PreparaPagamentoFrete(Q_PagamentoFrete, UPD_PagamentoFrete);
        Q_PagamentoFrete->AfterOpen = [](TDataSet* ds) { FormataPagamentoFrete(ds); };
        Q_PagamentoFrete->AfterInsert = [](TDataSet* ds) { NovoPagamentoFrete(ds, 27101); };
        Q_PagamentoFrete->BeforePost = [](TDataSet* ds) { ValidaPagamentoFrete(ds); };
        // The query works with cached updates: ApplyUpdates sends the posted row to the database
        // and CommitUpdates then clears it from the cache, so that it is not sent again.
        Q_PagamentoFrete->AfterPost = [](TDataSet* ds) {
            auto* q = static_cast<TQuery*>(ds);
            q->ApplyUpdates();
            q->CommitUpdates();
        };
        // The details are deleted before the payment, while its key can still be read from the
        // current row.
        Q_PagamentoFrete->BeforeDelete = [](TDataSet* ds) {
            ExcluiDetalhesPagamento(ds->FieldByName(u"ID_ROMANEIO_PAGAMENTO_FRETE"_s)->AsFloat());
        };
        Q_PagamentoFrete->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(27101);
        Q_PagamentoFrete->Open();
        return CreateForm<Dialogo>(Application, Q_PagamentoFrete);
    }
    // The screen is taken down first, and the rows are then removed through a session of their
    // own, independent of the connection that the screen used.
    void TearDown() override {
        ScreenTest<Dialogo>::TearDown();
        Session s;
        Limpa(*s.db);
    }
    void Limpa() { Limpa(*db); }
    // Deletes in the reverse order of InsertRows: components and instalments, then payments, then
    // the bank, entity and load list they refer to. The range 27000 to 27999 also catches rows
    // that a test has added. It is static and takes the database, so that TearDown can pass its
    // own.
    static void Limpa(TDatabase& d) {
        kaldo::test::ComoConstrutor construtor(d);
        d.Execute(u"delete from kaldo_fis.rom_componentes_pag_frete where id_romaneio_pagamento_frete between 27000 and 27999"_s);
        d.Execute(u"delete from kaldo_fis.romaneio_pagamento_prazo where id_romaneio_pagamento_frete between 27000 and 27999"_s);
        d.Execute(u"delete from kaldo_fis.romaneio_pagamento_frete where sequencial_romaneio between 27000 and 27999"_s);
        d.Execute(u"delete from kaldo_fin.banco where codigo_banco between 27000 and 27999"_s);
        d.Execute(u"delete from kaldo_ven.entidade where id_entidade between 27000 and 27999"_s);
        d.Execute(u"delete from kaldo_ven.romaneio where sequencial_romaneio between 27000 and 27999"_s);
    }
    // Returns the first column of the first row as text, or an empty string when there is no row.
    // Amounts come out as the field formats them, with a decimal comma, so 99.98 is compared as
    // "99,98".
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(u"Data_Base"_s);
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }
    TField* Campo(const char* n) { return Q_PagamentoFrete->FieldByName(QString::fromLatin1(n)); }

    using Session = kaldo::test::Session;
    // Read by InsertRows when the rows are written. A derived fixture therefore has to change it
    // before calling the base version; changing it in the test body would be too late.
    double componente = 100;
    TComponent dono;
    TQuery* Q_PagamentoFrete = nullptr;
    TUpdateSQL* UPD_PagamentoFrete = nullptr;
};

// Its component of 99.99 is one cent below the contract of 100.00, a difference that the closing
// check still accepts.
class PagamentoFrete99 : public PagamentoFrete {
protected:
    void InsertRows() override {
        componente = 99.99;
        PagamentoFrete::InsertRows();
    }
};

// Two cents below the contract, 99.98 against 100.00: the smallest whole-cent difference that is
// refused.
class PagamentoFrete98 : public PagamentoFrete {
protected:
    void InsertRows() override {
        componente = 99.98;
        PagamentoFrete::InsertRows();
    }
};

} // namespace

// ValidaPagamentoFrete is called directly on the edited row, without a Post, so no case reaches
// the database. Each case overwrites the same four fields, and Cancel brings the stored values
// back before the next one.
TEST_F(PagamentoFrete, BankAgencyCnpjAndPixKeyAreCheckedInOrder) {
    struct Caso {
        const char* nome;
        QVariant banco;
        const char *agencia, *cnpj, *pix;
        QString erro;
    };
    const QString cnpj5 = u"Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e "
                          u"\"Agencia\" não forem informados. "_s;
    const QString cnpj7 =
        u"Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\"."_s;
    // An empty erro means that the combination is accepted. The cases show which check answers
    // first: an agency without bank asks for the bank when the PIX key is empty, but passes with
    // one. The two CNPJ numbers differ only in the last check digit, 81 and 82.
    const Caso casos[] = {
        {"bank and agency", 27101, "1234", "", "", QString()},
        {"nothing", QVariant(), "", "", "", u"É necessário informar o CNPJ da IPEF. Por favor, verifique!"_s},
        {"pix alone", QVariant(), "", "", "chave@pix", u"É necessário informar o CNPJ da IPEF. Por favor, verifique!"_s},
        {"bank, agency and cnpj", 27101, "1234", "11222333000181", "chave", cnpj5},
        {"agency only", QVariant(), "1234", "", "", u"É obrigatório informar o Código do Banco. Por favor, verifique!"_s},
        {"bank only", 27101, "", "", "", u"É obrigatório informar a Agência. Por favor, verifique!"_s},
        {"agency and pix", QVariant(), "1234", "", "chave", QString()},
        {"cnpj and pix", QVariant(), "", "11222333000181", "chave", QString()},
        {"cnpj without pix", QVariant(), "", "11222333000181", "", cnpj7},
        {"invalid cnpj", QVariant(), "", "11222333000182", "chave", u"CNPJ Inválido. Por favor, verifique!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Q_PagamentoFrete->Edit();
        Campo("CODIGO_BANCO")->SetValue(c.banco);
        Campo("AGENCIA")->SetAsString(QString::fromLatin1(c.agencia));
        Campo("CNPJ_EPEF")->SetAsString(QString::fromLatin1(c.cnpj));
        Campo("CHAVE_PIX")->SetAsString(QString::fromLatin1(c.pix));
        if (c.erro.isEmpty()) {
            EXPECT_NO_THROW(ValidaPagamentoFrete(Q_PagamentoFrete));
        } else {
            ui.ExpectMessage(mtError, c.erro);
            // A refusal has two parts, the message to the user and the EAbort that stops the Post
            // when the function runs as BeforePost.
            EXPECT_THROW(ValidaPagamentoFrete(Q_PagamentoFrete), EAbort);
        }
        Q_PagamentoFrete->Cancel();
    }
    Q_PagamentoFrete->Edit();
    // After the Cancel the row has its bank and agency again, so the contract of 0 is the one
    // thing left to refuse.
    Campo("VALOR_CONTRATO")->SetAsFloat(0);
    ui.ExpectMessage(mtError, u"É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!"_s);
    EXPECT_THROW(ValidaPagamentoFrete(Q_PagamentoFrete), EAbort);
    Q_PagamentoFrete->Cancel();
}

TEST_F(PagamentoFrete99, ComponentsOneCentApartCloseTheEditor) {
    // The script is registered before AlteraRegistro, which shows the editor modally and returns
    // after it has closed. The remaining tests of this fixture follow the same order.
    ui.ExpectModal<Dialogo>([&](Dialogo& f) {
        EXPECT_EQ(f.DBTResponsavel->Caption(), u"Transportes Kaldo"_s);
        EXPECT_TRUE(f.tbsInfoPrazo->TabVisible());
        EXPECT_FALSE(f.DBECNPJ->Enabled());   // bank data given
        EXPECT_EQ(f.Q_ComponentesPagFrete->FieldByName(u"VALOR_COMPONENTE"_s)->DisplayText(), u"99,99"_s);
        kaldo::test::SalvaImagem(f.Widget()->grab().toImage(), u"pagamento_frete.png"_s);
        // No message is registered, so the cent of difference between components and contract has
        // to pass silently.
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    form->AlteraRegistro(Q_PagamentoFrete);
}

TEST_F(PagamentoFrete, AmountsShowTwoDecimalsShownTypedAndAfterExit) {
    ui.ExpectModal<Dialogo>([&](Dialogo& f) {
        EXPECT_EQ(f.DBEValorTotalFrete->Text(), u"100,00"_s);
        EXPECT_EQ(f.DBEValorContrato->Text(), u"100,00"_s);
        EXPECT_EQ(f.DBEVALORADIANTAMENTO->Text(), u"60,00"_s);
        // In the edit the amount reads as shown; typed, it is kept as typed
        // until the exit, then shown formatted.
        EXPECT_TRUE(ui.robot.Focus(f.DBEValorContrato).Ok());
        EXPECT_EQ(f.DBEValorContrato->Text(), u"100,00"_s);
        EXPECT_TRUE(ui.robot.TypeOver(f.DBEValorTotalFrete, u"1234,5"_s).Ok());
        EXPECT_EQ(f.DBEValorTotalFrete->Text(), u"1234,5"_s);
        EXPECT_TRUE(ui.robot.Focus(f.DBEValorContrato).Ok());
        // Leaving the field is what reformats the text: "1234,5" becomes "1.234,50", while the
        // value behind it is 1234.5 throughout.
        EXPECT_EQ(f.DBEValorTotalFrete->Text(), u"1.234,50"_s);
        EXPECT_EQ(Campo("VALOR_TOTAL_FRETE")->AsFloat(), 1234.5);
        // Dropping the change puts the stored amounts back, so leaving meets a payment that agrees
        // with its components and has nothing to save.
        Q_PagamentoFrete->Cancel();
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    form->AlteraRegistro(Q_PagamentoFrete);
}

TEST_F(PagamentoFrete98, ComponentsTwoCentsApartKeepTheEditorOpenInEdit) {
    ui.ExpectModal<Dialogo>([&](Dialogo& f) {
        // The record is taken out of edit first, so that leaving goes straight to the closing
        // check. The state is dsEdit afterwards because the refusal itself puts the record back
        // into edit.
        Q_PagamentoFrete->Cancel();
        ui.ExpectMessage(mtError,
                         u"O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!"_s);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
        EXPECT_EQ(Q_PagamentoFrete->State(), dsEdit);
        EXPECT_TRUE(f.Visible());
        // The contract follows the components: now it may close.
        Campo("VALOR_CONTRATO")->SetAsFloat(99.98);
        Campo("VALOR_TOTAL_FRETE")->SetAsFloat(99.98);
        // The advance follows the contract: 59.98 plus the stored instalment of 40.00 makes the
        // new 99.98.
        Campo("VALOR_ADIANTAMENTO")->SetAsFloat(59.98);
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
    });
    form->AlteraRegistro(Q_PagamentoFrete);
    EXPECT_EQ(Valor(u"select valor_contrato from kaldo_fis.romaneio_pagamento_frete where id_romaneio_pagamento_frete = 27101"_s),
              u"99,98"_s);
}

TEST_F(PagamentoFrete, AnInstalmentDatedAsTheLatestIsAcceptedAndAnEarlierOneRefused) {
    using Parcela = TF_Faturamento_Detalhe_RomaneioInfoPagPrazo;
    // The advance of 60 is removed to make room: the stored instalment of 40 and a new one of 60
    // then fill the contract of 100. The query has already read the old row, hence the Close and
    // Open.
    Run(u"update kaldo_fis.romaneio_pagamento_frete set valor_adiantamento = 0 where id_romaneio_pagamento_frete = 27101"_s);
    Q_PagamentoFrete->Close();
    Q_PagamentoFrete->Open();
    ui.ExpectModal<Dialogo>([&](Dialogo& f) {
        ASSERT_TRUE(ui.robot.SelectTab(f.tbsInfoPrazo).Ok());
        ui.ExpectModal<Parcela>([&](Parcela& p) {
            TDataSet* parcela = f.Q_InformacoesPagPrazo;
            // The stored instalment is due on 10 January, so the 9th is refused and the 10th
            // itself is accepted below. The aborted save leaves the editor open with its amount of
            // 60, and the date alone has to be changed.
            parcela->FieldByName(u"DATA_VENCIMENTO"_s)->SetValue(QDateTime(QDate(2027, 1, 9), QTime(0, 0)));
            parcela->FieldByName(u"VALOR_PARCELA"_s)->SetAsFloat(60);
            ui.ExpectMessage(mtError, u"A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. "
                                      u"Por favor, verifique!"_s);
            EXPECT_TRUE(ui.robot.Click(p.B_Grava).Aborted());
            parcela->FieldByName(u"DATA_VENCIMENTO"_s)->SetValue(QDateTime(QDate(2027, 1, 10), QTime(0, 0)));
            EXPECT_TRUE(ui.robot.Click(p.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(f.B_AddInfoPrazo).Ok());
        EXPECT_EQ(f.Q_InformacoesPagPrazo->RecordCount(), 2);
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
    });
    form->AlteraRegistro(Q_PagamentoFrete);
    EXPECT_EQ(Valor(u"select sum(valor_parcela) from kaldo_fis.romaneio_pagamento_prazo where id_romaneio_pagamento_frete = 27101"_s),
              u"100"_s);
}

TEST_F(PagamentoFrete, PaymentAtSightWithInstalmentsAsksNoKeepsTermAndYesDeletesThem) {
    const QString pergunta = u"Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se "
                             u"Continuar Será Apagada."_s;
    ui.ExpectModal<Dialogo>([&](Dialogo& f) {
        // Choosing an entry from code does not fire the close-up event, so the handler is called
        // by hand. Both run through the robot, which answers the question they raise.
        auto aVista = [&] {
            return ui.robot.Run(f.DBLK_TipoPagamento, [&] {
                f.DBLK_TipoPagamento->UserSelect(0);
                f.DBLK_TipoPagamentoCloseUp(f.DBLK_TipoPagamento);
            });
        };
        // No must undo the choice completely: the type returns to 1, the instalment tab stays and
        // the advance keeps its 60.
        ui.ExpectConfirm(pergunta, mrNo);
        EXPECT_TRUE(aVista().Ok());
        EXPECT_EQ(Campo("TIPO_PAGAMENTO")->AsFloat(), 1);
        EXPECT_TRUE(f.tbsInfoPrazo->TabVisible());
        EXPECT_EQ(Campo("VALOR_ADIANTAMENTO")->AsFloat(), 60);

        ui.ExpectConfirm(pergunta, mrYes);
        EXPECT_TRUE(aVista().Ok());
        EXPECT_EQ(Campo("TIPO_PAGAMENTO")->AsFloat(), 0);
        EXPECT_FALSE(f.tbsInfoPrazo->TabVisible());
        EXPECT_EQ(Campo("VALOR_ADIANTAMENTO")->AsFloat(), 0);
        // The instalments are already gone from the database before B_Grava is clicked; the save
        // below stores just the new type and the advance of 0.
        EXPECT_EQ(Valor(u"select count(*) from kaldo_fis.romaneio_pagamento_prazo where id_romaneio_pagamento_frete = 27101"_s),
                  u"0"_s);
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
    });
    form->AlteraRegistro(Q_PagamentoFrete);
    EXPECT_EQ(Valor(u"select tipo_pagamento || '/' || valor_adiantamento from kaldo_fis.romaneio_pagamento_frete"
                    " where id_romaneio_pagamento_frete = 27101"_s),
              u"0/0"_s);
}

TEST_F(PagamentoFrete, ANewPaymentNeverStoredClosesWithoutTheClosingChecks) {
    ui.ExpectModal<Dialogo>([&](Dialogo& f) {
        EXPECT_EQ(Q_PagamentoFrete->State(), dsInsert);
        // The changed fields make the editor ask whether to save. A contract of 500 on term with
        // neither components nor instalments agrees with nothing, so a closing check would have
        // shown a message here.
        Campo("VALOR_CONTRATO")->SetAsFloat(500);
        Campo("TIPO_PAGAMENTO")->SetAsFloat(1);
        ui.ExpectConfirm(u"Dados alterados. Deseja gravar o registro?"_s, mrNo);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    form->NovoRegistro(Q_PagamentoFrete);
    // The one row counted is the payment inserted by the fixture; the new one left no trace.
    EXPECT_EQ(Valor(u"select count(*) from kaldo_fis.romaneio_pagamento_frete where sequencial_romaneio = 27101"_s),
              u"1"_s);
}

TEST_F(PagamentoFrete, AComponentOfTypeOtherNeedsADescriptionAndAnotherTypeClearsIt) {
    using Componente = TF_Faturamento_Detalhe_RomaneioCompPagFrete;
    ui.ExpectModal<Dialogo>([&](Dialogo& f) {
        ui.ExpectModal<Componente>([&](Componente& c) {
            TDataSet* comp = f.Q_ComponentesPagFrete;
            // The new component already carries the key of its payment when the editor opens, so
            // it does not have to be typed.
            EXPECT_EQ(comp->FieldByName(u"ID_ROMANEIO_PAGAMENTO_FRETE"_s)->AsFloat(), 27101);
            // A description is filled in first so that the change to type "02" has something to
            // clear.
            comp->FieldByName(u"DESCRICAO"_s)->SetAsString(u"Escolta"_s);
            ui.robot.Run(c.DBLK_TipoComponente, [&] {
                c.DBLK_TipoComponente->UserSelect(1);   // "02"
                c.DBLK_TipoComponenteCloseUp(c.DBLK_TipoComponente);
            });
            EXPECT_TRUE(comp->FieldByName(u"DESCRICAO"_s)->IsNull());
            EXPECT_FALSE(c.DBEDescricao->Enabled());
            ui.robot.Run(c.DBLK_TipoComponente, [&] {
                c.DBLK_TipoComponente->UserSelect(3);   // "99"
                c.DBLK_TipoComponenteCloseUp(c.DBLK_TipoComponente);
            });
            EXPECT_TRUE(c.DBEDescricao->Enabled());
            // An amount of 0 keeps the sum of the components at 100, equal to the contract, so the
            // payment can still be saved and closed below.
            comp->FieldByName(u"VALOR_COMPONENTE"_s)->SetAsFloat(0);
            ui.ExpectMessage(mtError, u"É necessário informar a Descrição. Por favor, verifique!"_s);
            EXPECT_TRUE(ui.robot.Click(c.B_Grava).Aborted());
            comp->FieldByName(u"DESCRICAO"_s)->SetAsString(u"Escolta"_s);
            EXPECT_TRUE(ui.robot.Click(c.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(f.B_AddCompPag).Ok());
        EXPECT_EQ(f.Q_ComponentesPagFrete->RecordCount(), 2);
        EXPECT_TRUE(f.B_ModPagFrete->Enabled());
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
    });
    form->AlteraRegistro(Q_PagamentoFrete);
    EXPECT_EQ(Valor(u"select descricao from kaldo_fis.rom_componentes_pag_frete where tipo_componente = '99'"
                    " and id_romaneio_pagamento_frete = 27101"_s),
              u"Escolta"_s);
}

TEST_F(PagamentoFrete, DeletingAPaymentRemovesItsComponentsAndInstalmentsFirst) {
    ui.ExpectConfirm(u"Deseja excluir registro?"_s, mrYes);
    form->ExcluiRegistro(Q_PagamentoFrete, true, 0);
    // The three counts are added up, so a row left in any of the tables makes the result differ
    // from 0.
    EXPECT_EQ(Valor(u"select (select count(*) from kaldo_fis.romaneio_pagamento_frete where sequencial_romaneio = 27101)"
                    " + (select count(*) from kaldo_fis.rom_componentes_pag_frete where id_romaneio_pagamento_frete = 27101)"
                    " + (select count(*) from kaldo_fis.romaneio_pagamento_prazo where id_romaneio_pagamento_frete = 27101)"_s),
              u"0"_s);
}
