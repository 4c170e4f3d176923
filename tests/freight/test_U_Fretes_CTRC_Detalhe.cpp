// The freight bill editor: opening, parties, vehicle, remarks, the post check
// through the editor, and the composition of the freight.
#include "tests/freight/FreteTela.h"

#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <cmath>

using namespace frete_teste;

namespace {

using Editor = TF_Fretes_CTRC_Detalhe;

// Tests mostly set fields and then call the handler through Faz, because assigning a field from
// code does not fire the exit or click of its control. The editor works on the list's Q_Fretes, so
// F() reads the row being edited, and what a script sets is gone at the end unless it posts.
class Edicao : public RegistroTela {
protected:
    // Bill 1 holds values that its linked rows would not give, such as a typed address and CFOP
    // 1111, so a test can tell a kept value from one filled in again. Its subtotal of 0 is there
    // to be computed. Bill 2 is released, and bill 3 belongs to company 892.
    void Linhas() override {
        Conta(1, 891, 10, "P",
              QStringLiteral("endereco_destinatario = 'ENDERECO DIGITADO', cidade_destinatario = 'VARZEA GRANDE', "
                             "uf_destinatario = 'MT', id_preco_frete = 8901, peso_frete = 12.346, valor_pedagio = 7, "
                             "valor_subtotal = 0, codigo_natureza_operacao = 1111"));
        Conta(2, 891, 11, "P", QStringLiteral("liberado = 1"));
        Conta(3, 892, 12, "P");
    }
    TField* F(const char* c) { return form->Q_Fretes->FieldByName(QString::fromLatin1(c)); }
    void Fecha(Editor& e) {
        // Drops whatever is not posted before leaving, so a script may end with the fields in any
        // state.
        if (e.MainTable->State() != dsBrowse) e.MainTable->Cancel();
        EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
    }
    // The editor on a stored bill (or a new one with id 0), the script acting in it.
    void Abre(double id, const std::function<void(Editor&)>& script) {
        // The expectation has to stand before the click, as the click does not return until the
        // editor is closed. An ASSERT that fails inside the script returns only from the script,
        // so Fecha still runs and the modal still closes.
        ui.ExpectModal<Editor>([&](Editor& e) {
            script(e);
            Fecha(e);
        });
        if (id == 0) {
            EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
            return;
        }
        ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id));
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
    }
    // An action of the editor as the user's (its outcome).
    vcl::test::ActionResult Faz(Editor& e, const std::function<void()>& f) { return ui.robot.Run(e.B_Grava, f); }
    void SetUp() override {
        RegistroTela::SetUp();
        Mostra();
    }
};

TEST_F(Edicao, ANewBillStartsPaidTallowTodayWithKeyNumberAndSeries) {
    Abre(0, [&](Editor& e) {
        EXPECT_EQ(F("QUEMPAGA")->AsFloat(), 0);
        EXPECT_EQ(e.rgFrete->ItemIndex(), 0);
        EXPECT_EQ(F("TIPO_PRECO")->AsFloat(), 3);
        // The chosen radio item is checked by its text, which ties price type 3 to Sebo without
        // relying on the item's position.
        EXPECT_EQ(e.rgTipoFrete->Items()->Strings(e.rgTipoFrete->ItemIndex()), QStringLiteral("Sebo"));
        // The whole part of a TDateTime is the date, so floor drops the time of day.
        EXPECT_EQ(F("DATA_EMISSAO")->AsDateTime(), std::floor(Now()));
        EXPECT_GT(F("ID_FRETE_CTRC")->AsFloat(), 0);
        // Number 12 is already used by bill 3, but in company 892: the numbers run separately for
        // each company.
        EXPECT_EQ(F("NUMERO_CTRC")->AsFloat(), 12) << "the CT-e counter after the company's bills (10 and 11)";
        EXPECT_EQ(F("SERIE")->AsString(), QStringLiteral("7"));
        EXPECT_EQ(F("SITUACAO_CTE")->AsString(), QStringLiteral("D"));
        EXPECT_EQ(F("NOTA_PROPRIA")->AsFloat(), 1);
        EXPECT_TRUE(e.Q_FreteCTRCNota->Active() && e.Q_FreteCTRCNota->IsEmpty());
        EXPECT_EQ(e.PageControl1->ActivePage(), e.tsCTRC);
        // In this mask the letter a takes a letter or a digit, so both ABC 1D23 and ABC 1234 can
        // be typed.
        EXPECT_EQ(e.DBEdit11->EditMask(), QStringLiteral("lll 9a99;0; "));
    });
}

// Opening a stored bill runs the same exits as typing would, which fills the labels and computes
// the freight again. Values the user may have typed over have to survive this, so toll, address
// and CFOP are checked against what was stored.
TEST_F(Edicao, AStoredBillReplaysItsExits) {
    Abre(1, [&](Editor& e) {
        EXPECT_EQ(e.lbNomeRemetente->Caption(), QStringLiteral("REMETENTE PAULISTA LTDA"));
        EXPECT_EQ(e.lbEnderecoRemetente->Caption(), QStringLiteral("RUA DAS FLORES 10"));
        EXPECT_EQ(e.lbUFRemetente->Caption(), QStringLiteral("SP"));
        EXPECT_EQ(e.lbNomeDestinatario->Caption(), QStringLiteral("DESTINO MATO GROSSO SA"));
        EXPECT_EQ(e.lbNaturezaCarga->Caption(), QStringLiteral("SEBO BOVINO"));
        EXPECT_EQ(e.lbCidadeColeta->Caption(), QStringLiteral("CAMPINAS - SP"));
        EXPECT_EQ(e.lbPrecoFrete->Caption(), QStringLiteral("CUIABA - CARNE"));
        EXPECT_EQ(e.lbValorTonelada->Caption(), QStringLiteral("100,00"));
        // At 100,00 a tonne, 12.346 kg come to 1.2346, which alone would round to 1.23. The
        // expected 1.24 agrees with a weight taken at two decimals first: 12.35 x 100 / 1000 =
        // 1.235, then 1.24.
        EXPECT_DOUBLE_EQ(F("VALOR_SUBTOTAL")->AsFloat(), 1.24) << "12.346 kg at 100,00";
        EXPECT_DOUBLE_EQ(F("VALOR_PEDAGIO")->AsFloat(), 7) << "the opening keeps the stored toll";
        // The new subtotal 1.24 plus the toll of 7. With the stored subtotal of 0 it would be 7,
        // so the base has to be computed after the subtotal.
        EXPECT_DOUBLE_EQ(F("BASE_CALCULO")->AsFloat(), 8.24);
        EXPECT_EQ(F("ENDERECO_DESTINATARIO")->AsString(), QStringLiteral("ENDERECO DIGITADO"));
        EXPECT_EQ(F("CODIGO_NATUREZA_OPERACAO")->AsString(), QStringLiteral("1111")) << "same nature: no CFOP choice";
        EXPECT_FALSE(e.Inicializando());
    });
}

// Leaving the field with the recipient unchanged must not fill the address again, or the typed
// text would be lost. A changed key does replace it, city included.
TEST_F(Edicao, TheSameRecipientKeepsTheTypedAddressAnotherOverwritesIt) {
    Abre(1, [&](Editor& e) {
        EXPECT_TRUE(Faz(e, [&] { e.DBNumEdit8Exit(e.DBNumEdit8); }).Ok());
        EXPECT_EQ(F("ENDERECO_DESTINATARIO")->AsString(), QStringLiteral("ENDERECO DIGITADO"));
        EXPECT_TRUE(e.DBEdit14->ReadOnly());
        F("ID_ENTIDADE_DESTINATARIO")->SetAsFloat(89003);
        EXPECT_TRUE(Faz(e, [&] { e.DBNumEdit8Exit(e.DBNumEdit8); }).Ok());
        EXPECT_EQ(F("ENDERECO_DESTINATARIO")->AsString(), QStringLiteral("SITIO ALEGRE S/N"));
        EXPECT_EQ(F("CIDADE_DESTINATARIO")->AsString(), QStringLiteral("SINOP"));
        EXPECT_FALSE(e.DBEdit14->ReadOnly()) << "an entity of type E keeps the address editable";
    });
}

// The property's address replaces the one of the entity. Unticking the box clears the property key
// and hides its field, but the address already copied to the bill stays and is not set back to the
// recipient's.
TEST_F(Edicao, UntickingRuralPropertyEmptiesOnlyTheProperty) {
    Abre(1, [&](Editor& e) {
        F("ID_ENTIDADE_DESTINATARIO")->SetAsFloat(89003);
        // Setting the column does not click the box, so RuralClick is called next to bring the
        // screen in line with the flag.
        F("PROPRIEDADE_RURAL_DESTINATARIO")->SetAsFloat(1);
        EXPECT_TRUE(Faz(e, [&] { e.RuralClick(e.cbRuralDestinatario); }).Ok());
        EXPECT_TRUE(e.DBEdit4->Visible());
        F("ID_PROPRIEDADE_DESTINATARIO")->SetAsFloat(8901);
        EXPECT_TRUE(Faz(e, [&] { e.DBEdit4Exit(e.DBEdit4); }).Ok());
        EXPECT_EQ(F("ENDERECO_DESTINATARIO")->AsString(), QStringLiteral("FAZENDA SANTA ROSA"));
        EXPECT_EQ(F("CIDADE_DESTINATARIO")->AsString(), QStringLiteral("CUIABA"));
        EXPECT_EQ(e.lbIEDestinatario->Caption(), QStringLiteral("13.456.789-0"));
        EXPECT_EQ(e.lbCNPJDestinatario->Caption(), QStringLiteral("123.456.789-00")) << "the owner's, the property has none";
        F("PROPRIEDADE_RURAL_DESTINATARIO")->SetAsFloat(0);
        EXPECT_TRUE(Faz(e, [&] { e.RuralClick(e.cbRuralDestinatario); }).Ok());
        EXPECT_TRUE(F("ID_PROPRIEDADE_DESTINATARIO")->IsNull());
        EXPECT_FALSE(e.DBEdit4->Visible());
        EXPECT_EQ(F("ENDERECO_DESTINATARIO")->AsString(), QStringLiteral("FAZENDA SANTA ROSA"));
    });
}

TEST_F(Edicao, ARegisteredVehicleLocksItsFieldsAnUnknownOneErrs) {
    Abre(1, [&](Editor& e) {
        // A known vehicle fills make, plates, state and description from its register. Four
        // controls and a button are then locked against typing, and the focus moves on to DBEdit8,
        // which stays open.
        F("CODIGO_VEICULO")->SetAsFloat(8901);
        EXPECT_TRUE(Faz(e, [&] { e.DBEdit22Exit(e.DBEdit22); }).Ok());
        EXPECT_EQ(F("MARCA_VEICULO")->AsString(), QStringLiteral("VOLVO CAMINHOES"));
        EXPECT_EQ(F("PLACA")->AsString(), QStringLiteral("ABC 1D23"));
        EXPECT_EQ(F("UF_PLACA_V")->AsString(), QStringLiteral("MT"));
        EXPECT_EQ(F("PLACA_CARRETA")->AsString(), QStringLiteral("XYZ 9K87"));
        EXPECT_EQ(F("DESCRICAO_VEICULO")->AsString(), QStringLiteral("CAVALO MECANICO FH 540 6X4"));
        for (TDBEdit* c : {e.DBEdit10, e.DBEdit11, e.DBEdit9, e.DBEdit17}) EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        EXPECT_FALSE(e.SpeedButton3->Enabled());
        EXPECT_TRUE(e.DBEdit8->Enabled());
        EXPECT_EQ(e.ActiveControl(), e.DBEdit8);
        F("CODIGO_VEICULO")->SetAsFloat(9999);
        ui.ExpectMessage(mtError, QStringLiteral("O veículo informado não existe cadastrado no módulo patrimonial!"));
        // An unknown vehicle still gives Ok: the error is shown, the locked controls open again
        // and the focus returns to the code, but the exit itself ends normally.
        EXPECT_TRUE(Faz(e, [&] { e.DBEdit22Exit(e.DBEdit22); }).Ok());
        EXPECT_TRUE(e.DBEdit10->Enabled());
        EXPECT_EQ(e.ActiveControl(), e.DBEdit22);
    });
}

TEST_F(Edicao, AnUnknownPlateStateIsRefused) {
    Abre(1, [&](Editor& e) {
        F("UF_PLACA_V")->SetAsString(QStringLiteral("XX"));
        ui.ExpectMessage(mtInformation,
                         QStringLiteral("Unidade de Federação não localizada! Verifique se foi informada corretamente."));
        // Aborted, unlike the exit of an unknown vehicle, which shows its error and ends normally.
        EXPECT_TRUE(Faz(e, [&] { e.DBEdit9Exit(e.DBEdit9); }).Aborted());
        F("UF_PLACA_V")->SetAsString(QStringLiteral("SP"));
        EXPECT_TRUE(Faz(e, [&] { e.DBEdit9Exit(e.DBEdit9); }).Ok());
    });
}

// 92 characters, one line break and the 19 of the standard text make 112, which still fits. With
// 93 it would be 113, and then nothing is added, not even a part of the text.
TEST_F(Edicao, StandardRemarkFitsAt92CharactersNotAt93) {
    Abre(1, [&](Editor& e) {
        F("OBSERVACAO")->SetAsString(QString(92, QLatin1Char('A')));
        EXPECT_TRUE(Faz(e, [&] { e.ObservacaoPadrao(); }).Ok());
        EXPECT_EQ(F("OBSERVACAO")->AsString(), QString(92, QLatin1Char('A')) + QStringLiteral("\nMERCADORIA SEGURADA"));
        F("OBSERVACAO")->SetAsString(QString(93, QLatin1Char('A')));
        ui.ExpectShowMessage(QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
        EXPECT_TRUE(Faz(e, [&] { e.ObservacaoPadrao(); }).Ok());
        EXPECT_EQ(F("OBSERVACAO")->AsString(), QString(93, QLatin1Char('A')));
    });
}

TEST_F(Edicao, SpecialConditionsFrozenBeforeChilledOnlyForOwnNotes) {
    // The note has a chilled and a frozen item, and the chilled one has the lower keys, so the
    // frozen text must come from precedence and not from taking the first item. The table
    // tipo_conservacao is emptied whole, which leaves just these two rows to match.
    RunAll(QStringLiteral(R"(DELETE FROM kaldo_ven.tipo_conservacao; DELETE FROM kaldo_ven.produto WHERE sequencial_produto IN (8901, 8902);
DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 8901;
DELETE FROM kaldo_ven.item_saida_produto WHERE id_item_saida_produto IN (8901, 8902);
INSERT INTO kaldo_ven.tipo_conservacao VALUES (1, ' RESFRIADO '), (2, 'CONGELADO');
INSERT INTO kaldo_ven.produto (sequencial_produto, id_tipo_conservacao) VALUES (8901, 1), (8902, 2);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida) VALUES (8901, 5555);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto)
  VALUES (8901, 8901, 8901), (8902, 8901, 8902);)"));
    Abre(1, [&](Editor& e) {
        F("NOTA_PROPRIA")->SetAsFloat(1);
        // This is the note's number, not its key 8901; the items hang on the key and lead through
        // the products to the kind of preservation.
        F("NOTA_SAIDA_TRANSPORTADA")->SetAsFloat(5555);
        EXPECT_TRUE(Faz(e, [&] { e.CondicoesEspeciais(); }).Ok());
        EXPECT_EQ(F("OBSERVACAO")->AsString(), QStringLiteral("MANTER CONGELADO DE -25C A -15C "));
        F("OBSERVACAO")->SetAsString(QStringLiteral("X"));
        F("NOTA_PROPRIA")->SetAsFloat(0);
        EXPECT_TRUE(Faz(e, [&] { e.CondicoesEspeciais(); }).Ok());
        EXPECT_EQ(F("OBSERVACAO")->AsString(), QStringLiteral("X\n")) << "another issuer's note adds an empty line";
    });
}

// The tabs are locked as containers, while the notes grid stays enabled so that the notes can
// still be browsed.
TEST_F(Edicao, AReleasedBillIsLocked) {
    Abre(2, [&](Editor& e) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{e.tsCTRC, e.tsAdicionais, e.gbMercadoria})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        EXPECT_FALSE(e.B_Adiciona->Enabled());
        EXPECT_TRUE(e.DBGridNotas->Enabled());
    });
    // Opening an unreleased bill afterwards shows that the lock does not carry over from the bill
    // before.
    Abre(1, [&](Editor& e) { EXPECT_TRUE(e.tsCTRC->Enabled()); });
}

// The bill starts with no return date, so the first exit copies the emission date. Once a date is
// there, here three days later, the exit leaves it alone.
TEST_F(Edicao, LeavingTheEmissionDateFillsOnlyAnEmptyReturnDate) {
    Abre(1, [&](Editor& e) {
        EXPECT_TRUE(F("DATA_RETORNO")->IsNull());
        EXPECT_TRUE(Faz(e, [&] { e.DBDateEdit1Exit(e.DBDateEdit1); }).Ok());
        EXPECT_EQ(F("DATA_RETORNO")->AsDateTime(), F("DATA_EMISSAO")->AsDateTime());
        F("DATA_RETORNO")->SetAsDateTime(F("DATA_EMISSAO")->AsDateTime() + 3);
        EXPECT_TRUE(Faz(e, [&] { e.DBDateEdit1Exit(e.DBDateEdit1); }).Ok());
        EXPECT_EQ(F("DATA_RETORNO")->AsDateTime(), F("DATA_EMISSAO")->AsDateTime() + 3);
    });
}

// ---------------------------------------------------------------- the post check through the editor

struct CasoPost {
    const char* coluna;   // emptied (or set to `valor`)
    const char* valor;
    TMsgDlgType tipo;
    const char* mensagem;
    // Index into the tab array in Verifica: 0 is tsCTRC, 1 is tsAdicionais, 2 is tsNota.
    int pagina;
    const char* foco;   // the control focused, or null when it cannot take the focus
};

class Post : public Edicao {
protected:
    // Gives a bill that lacks nothing the checks ask for, so a case can spoil one column and be
    // sure which rule speaks. QUEMPAGA is not set because a new bill starts with 0. The remark is
    // in lower case with an accent so that a test can see it stored in capitals.
    void Preenche() {
        F("ID_CIDADE_COLETA")->SetAsFloat(8902);
        F("TOTAL_FATURA")->SetAsFloat(1000);
        F("ID_CIDADE_ENTREGA")->SetAsFloat(8901);
        F("ID_ENTIDADE_REMETENTE")->SetAsFloat(89001);
        F("ID_ENTIDADE_DESTINATARIO")->SetAsFloat(89002);
        F("SITUACAO_TRIBUTACAO_ICMS")->SetAsFloat(0);
        F("CODIGO_NATUREZA_OPERACAO")->SetAsString(QStringLiteral("6353"));
        F("CODIGO_VEICULO")->SetAsFloat(8901);
        F("ID_NATUREZA_CARGA")->SetAsFloat(8901);
        F("OBSERVACAO")->SetAsString(QStringLiteral("frágil"));
    }
    // A case gets a new bill, filled in completely and then spoilt in one column, so exactly one
    // message is expected and no case depends on the one before. After the refusal the editor must
    // show the tab and control to correct and stay in insert with the typed data. Empresa is
    // skipped for 891, the company of the opening view.
    void Verifica(double empresa, const std::vector<CasoPost>& casos) {
        if (empresa != 891) Empresa(empresa);
        for (const CasoPost& c : casos) {
            SCOPED_TRACE(c.mensagem);
            Abre(0, [&](Editor& e) {
                Preenche();
                if (c.valor) F(c.coluna)->SetAsString(QString::fromUtf8(c.valor));
                else F(c.coluna)->Clear();
                // As typed: leaving the situation enables or disables the reduction rate.
                if (QByteArray(c.coluna) == "SITUACAO_TRIBUTACAO_ICMS") e.DBEdit23Exit(e.DBEdit23);
                ui.ExpectMessage(c.tipo, QString::fromUtf8(c.mensagem));
                EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
                TTabSheet* abas[] = {e.tsCTRC, e.tsAdicionais, e.tsNota};
                EXPECT_EQ(e.PageControl1->ActivePage(), abas[c.pagina]);
                if (c.foco) {
                    EXPECT_EQ(e.ActiveControl(), e.FindComponent(QString::fromLatin1(c.foco)));
                }
                EXPECT_EQ(e.MainTable->State(), dsInsert);
            });
        }
        // Keys 1 to 3 are the fixture's own bills, so a case that got stored would show up here
        // under another key.
        EXPECT_EQ(Quantas(QStringLiteral("id_frete_ctrc NOT IN (1, 2, 3)")), 0) << "nothing was stored";
    }
};

TEST_F(Post, CTeCompanyChecksInOrder) {
    // The tax situation is refused for three reasons: empty, 20 because it then needs the
    // reduction rate, which Preenche leaves out, and 99 because it does not exist. The last two
    // cases are filled in and still fail, one for a nature that is not on record and the other for
    // a vehicle without RNTRC. QUEMPAGA has no control to compare, so its focus check is skipped.
    Verifica(891, {
        {"ID_CIDADE_COLETA", nullptr, mtInformation, "É necessário Informar o Local de Coleta!", 1, "DBNumEdit20"},
        {"TOTAL_FATURA", nullptr, mtInformation, "É necessário Informar o Valor da Fatura!", 2, "DBNumEdit25"},
        {"ID_CIDADE_ENTREGA", nullptr, mtInformation, "É necessário Informar o Local da Entrega!", 1, "DBNumEdit21"},
        {"ID_ENTIDADE_REMETENTE", nullptr, mtInformation, "É necessário Informar dados do Remetente!", 0, "DBNumEdit6"},
        {"ID_ENTIDADE_DESTINATARIO", nullptr, mtInformation, "É necessário Informar dados do Destinatário!", 0, "DBNumEdit8"},
        {"SITUACAO_TRIBUTACAO_ICMS", nullptr, mtInformation, "É necessário Informar a Situação Tributária do ICMS!", 0,
         "DBEdit23"},
        {"SITUACAO_TRIBUTACAO_ICMS", "20", mtInformation, "É necessário informar o campo Alíquota de Redução!", 0,
         "DBNumEdit22"},
        {"CODIGO_NATUREZA_OPERACAO", nullptr, mtInformation, "É necessário Informar o CFOP.", 0, "DBEdit24"},
        {"QUEMPAGA", nullptr, mtInformation, "É necessário Informar o campo Quem Paga do Frete!", 0, nullptr},
        {"CODIGO_VEICULO", nullptr, mtInformation, "É necessário Informar o campo Código Veículo!", 0, "DBEdit22"},
        {"SITUACAO_TRIBUTACAO_ICMS", "99", mtError, "Situação Tributária ICMS inexistente !", 0, "DBEdit23"},
        {"ID_NATUREZA_CARGA", nullptr, mtInformation, "O campo Natureza Carga não foi informado!", 2, "DBNumEdit9"},
        {"CODIGO_NATUREZA_OPERACAO", "1353", mtError, "Natureza de Operação inexistente !", 0, "DBEdit24"},
        {"CODIGO_VEICULO", "8902", mtError,
         "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!", 0, "DBEdit22"},
    });
}

TEST_F(Post, CompanyWithoutCTeChecksEveryCompanysFields) {
    // The company decides which check speaks: an empty collection city brings another text here
    // than in a CT-e company. The sender is given as 0 and not emptied, so a key of 0 has to count
    // as missing.
    Verifica(895, {
        {"ID_ENTIDADE_REMETENTE", "0", mtInformation, "O campo Entidade do Remetente não foi informado!", 0, "DBNumEdit6"},
        {"ID_ENTIDADE_DESTINATARIO", nullptr, mtInformation, "O campo Entidade do Destinatário não foi informado!", 0,
         "DBNumEdit8"},
        {"ID_NATUREZA_CARGA", nullptr, mtInformation, "O campo Natureza Carga não foi informado!", 2, "DBNumEdit9"},
        {"ID_CIDADE_COLETA", nullptr, mtInformation, "O campo Local de Coleta não foi informado!", 1, "DBNumEdit20"},
        {"ID_CIDADE_ENTREGA", nullptr, mtInformation, "O campo Local de Entrega não foi informado!", 1, "DBNumEdit21"},
        {"CODIGO_NATUREZA_OPERACAO", nullptr, mtInformation, "O campo CFOP não foi informado!", 0, "DBEdit24"},
    });
}

TEST_F(Post, ACompleteBillIsStoredPendingWithItsDefaults) {
    Empresa(895);
    Abre(0, [&](Editor& e) {
        Preenche();
        F("TOTAL_FATURA")->Clear();   // only a CT-e company needs it
        F("CODIGO_VEICULO")->SetAsFloat(8902);   // without RNTRC: only a CT-e company needs it
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Ok());
    });
    // The fixture gives company 895 no bills, so its numbers start at 1, and its series is F where
    // 891 has 7. The remark is stored in capitals, accent included, the return date is taken from
    // the emission date, and alterado stays null because the bill is new.
    EXPECT_EQ(Quantas(QStringLiteral("codigo_empresa = 895 AND numero_ctrc = 1 AND situacao = 'P' AND liberado = 0 "
                                    "AND data_inclusao IS NOT NULL AND usuario_inclusao = upper(session_user) "
                                    "AND observacao = 'FRÁGIL' AND data_retorno = data_emissao AND serie = 'F' "
                                    "AND alterado IS NULL AND valor_total = 0")),
              1);
}

TEST_F(Post, AnEditedBillIsMarkedAltered) {
    Abre(1, [&](Editor& e) {
        // An edited bill goes through the post check too, so the columns it asks for are given
        // values first.
        F("ID_CIDADE_COLETA")->SetAsFloat(8901);
        F("TOTAL_FATURA")->SetAsFloat(10);
        F("SITUACAO_TRIBUTACAO_ICMS")->SetAsFloat(0);
        // 6353.5 is stored as 6353, so the decimals are cut; rounding would give 6354.
        F("CODIGO_NATUREZA_OPERACAO")->SetAsString(QStringLiteral("6353.5"));
        F("CODIGO_VEICULO")->SetAsFloat(8901);
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Ok());
    });
    EXPECT_EQ(Quantas(QStringLiteral("id_frete_ctrc = 1 AND alterado = 1 AND usuario_alteracao = upper(session_user) "
                                    "AND codigo_natureza_operacao = 6353")),
              1)
        << "the CFOP loses its decimal part";
}

TEST_F(Post, TripAndSintegraQuestionsAnsweredNoKeepTheEditor) {
    // The trip has plate ZZZ 0000 and driver 1, which do not match the bill, so saving asks before
    // it stores. Answering No has to abort the save and leave the insert open.
    Run(QStringLiteral("INSERT INTO kaldo_ven.viagem_transportadora VALUES (8901, 891, CURRENT_DATE, 'ZZZ 0000', 1)"));
    Abre(0, [&](Editor& e) {
        Preenche();
        F("ID_VIAGEM_TRANSPORTADORA")->SetAsFloat(8901);
        ui.ExpectConfirm(QStringLiteral("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "),
                         mrNo);
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
        EXPECT_EQ(e.MainTable->State(), dsInsert);
    });
    // In company 893 the sales category calls for the Sintegra file, and Preenche gives no data of
    // the transported note, so this question comes up.
    Empresa(893);
    Abre(0, [&](Editor& e) {
        Preenche();
        ui.ExpectConfirm(QStringLiteral("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está "
                                        "parametrizada para gerar o arquivo 70 do Sintegra,e está faltando informar alguns "
                                        "campos referente a nota fiscal transportada, essas informações são necessárias "
                                        "para geração do Sintegra. Deseja Continuar? "),
                         mrNo);
        EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
    });
    // Numbers 10 to 12 belong to the fixture's bills, so any other number would mean that one of
    // the two refused bills was stored.
    EXPECT_EQ(Quantas(QStringLiteral("numero_ctrc <> 10 AND numero_ctrc <> 11 AND numero_ctrc <> 12")), 0);
}

// ---------------------------------------------------------------- composition of the freight

TEST_F(Edicao, SubtotalFromWeightAndPriceOrTheTypedValue) {
    // Price 8901 is 100,00 a tonne, and 250 kg at 8902 giving 20.00 means 80,00 a tonne there.
    // 1.250 kg come to 0.125, expected as 0.12, while 12.346 kg reach 1.24 by way of 1.235: a half
    // goes to the even digit. With no weight there is nothing to compute from, so the typed 7.77
    // stays.
    struct Caso {
        double peso, preco, digitado, esperado;
    } casos[] = {{12.346, 8901, 0, 1.24}, {1.250, 8901, 0, 0.12}, {250, 8902, 0, 20.00}, {0, 8901, 7.77, 7.77}};
    Abre(1, [&](Editor& e) {
        for (const Caso& c : casos) {
            F("PESO_FRETE")->SetAsFloat(c.peso);
            F("VALOR_SUBTOTAL")->SetAsFloat(c.digitado);
            F("ID_PRECO_FRETE")->SetAsFloat(c.preco);
            // The three calls follow the focus as a user moves it, into the price, out of it and
            // into the value, and run as one action with one outcome.
            EXPECT_TRUE(Faz(e, [&] {
                e.DBNumEdit7Enter(e.DBNumEdit7);
                e.DBNumEdit7Exit(e.DBNumEdit7);
                e.DBNumEdit11Enter(e.DBNumEdit11);
            }).Ok());
            EXPECT_DOUBLE_EQ(F("VALOR_SUBTOTAL")->AsFloat(), c.esperado) << c.peso;
        }
    });
}

// The price search moves the focus only with a picked row: cancelled, the caret stays in
// "Valor do Frete" and nothing of its exit (the base and total) has run.
TEST_F(Edicao, ACancelledPriceSearchLeavesTheFocusAndTheBaseAlone) {
    Abre(1, [&](Editor& e) {
        EXPECT_TRUE(ui.robot.Focus(e.DBNumEdit11).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(e.DBNumEdit11, QStringLiteral("50,00")).Ok());
        // Read after typing but with the caret still in the field, so the exit that would bring
        // the 50,00 into the base has not run yet.
        const double base = F("BASE_CALCULO")->AsFloat();
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) { ui.robot.Click(p.B_Cancela); });
        EXPECT_TRUE(ui.robot.Click(e.B_Cidade_Destino).Ok()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_EQ(e.ActiveControl(), e.DBNumEdit11);
        EXPECT_DOUBLE_EQ(F("BASE_CALCULO")->AsFloat(), base);
    });
}

TEST_F(Edicao, TollCopiedOnChangingThePriceNotOnReChoosingIt) {
    Abre(1, [&](Editor& e) {
        // The key is changed between Enter and Exit, as when a user types it, so the exit sees a
        // price that differs from the one at entry, or the same one when it is chosen again.
        auto preco = [&](double p) {
            EXPECT_TRUE(Faz(e, [&] {
                e.DBNumEdit7Enter(e.DBNumEdit7);
                F("ID_PRECO_FRETE")->SetAsFloat(p);
                e.DBNumEdit7Exit(e.DBNumEdit7);
            }).Ok());
        };
        preco(8903);
        EXPECT_DOUBLE_EQ(F("VALOR_PEDAGIO")->AsFloat(), 12);
        EXPECT_EQ(F("TIPO_PRECO")->AsFloat(), 3);
        // A toll other than the 12 that came with the price, so a second copy on choosing 8903
        // again would show.
        F("VALOR_PEDAGIO")->SetAsFloat(3);
        preco(8903);
        EXPECT_DOUBLE_EQ(F("VALOR_PEDAGIO")->AsFloat(), 3);
        // Price 8902 has no toll, so the 3 typed before must give way to 0 and not be left
        // standing.
        preco(8902);
        EXPECT_DOUBLE_EQ(F("VALOR_PEDAGIO")->AsFloat(), 0) << "an empty toll reads as 0";
        EXPECT_EQ(e.rgTipoFrete->Items()->Strings(e.rgTipoFrete->ItemIndex()), QStringLiteral("Farinha"));
    });
    // Inicializando stays true on a new bill until the first price has been left. That exit takes
    // over the price type, from the default 3 to 1, but not the toll; from then on the bill is no
    // longer initializing.
    Abre(0, [&](Editor& e) {
        EXPECT_TRUE(e.Inicializando());
        EXPECT_TRUE(Faz(e, [&] {
            e.DBNumEdit7Enter(e.DBNumEdit7);
            F("ID_PRECO_FRETE")->SetAsFloat(8901);
            e.DBNumEdit7Exit(e.DBNumEdit7);
        }).Ok());
        EXPECT_DOUBLE_EQ(F("VALOR_PEDAGIO")->AsFloat(), 0) << "the first price of a new bill copies no toll";
        EXPECT_EQ(F("TIPO_PRECO")->AsFloat(), 1);
        EXPECT_FALSE(e.Inicializando());
    });
}

// The key must be emptied as well as refused, or the bill would go on holding a price that its
// company does not have.
TEST_F(Edicao, AnotherCompanysPriceIsRefusedAndEmptied) {
    Abre(1, [&](Editor& e) {
        F("ID_PRECO_FRETE")->SetAsFloat(8904);
        ui.ExpectMessage(mtError, QStringLiteral("Código preço frete inválido"));
        EXPECT_TRUE(Faz(e, [&] { e.DBNumEdit7Exit(e.DBNumEdit7); }).Aborted());
        EXPECT_TRUE(F("ID_PRECO_FRETE")->IsNull());
    });
}

TEST_F(Edicao, ICMSFromBaseAndRateInTheTotalOnlyWhenTheTakerPays) {
    // Company 891 leaves the ICMS out of the total and 892 adds it, so the same figures end in 500
    // and 560. The base is 400 + 50 + 50 = 500, and 12 % of it is 60.
    for (double empresa : {891.0, 892.0}) {
        Empresa(empresa);
        Abre(empresa == 891 ? 1 : 3, [&](Editor& e) {
            SCOPED_TRACE(empresa);
            // With no price the subtotal is not computed from the weight, so the 400 set next
            // stands.
            F("ID_PRECO_FRETE")->Clear();
            F("VALOR_SUBTOTAL")->SetAsFloat(400);
            F("VALOR_SEC_CAT")->SetAsFloat(50);
            F("VALOR_PEDAGIO")->SetAsFloat(50);
            EXPECT_TRUE(Faz(e, [&] { e.Calcula_Total(); }).Ok());
            EXPECT_DOUBLE_EQ(F("BASE_CALCULO")->AsFloat(), 500);
            F("ALIQUOTA")->SetAsFloat(12);
            EXPECT_TRUE(Faz(e, [&] { e.DBNumEdit16Exit(e.DBNumEdit16); }).Ok());
            EXPECT_DOUBLE_EQ(F("VALOR_ICMS")->AsFloat(), 60);
            // The total is computed again because its last run came before there was an ICMS value
            // to add.
            EXPECT_TRUE(Faz(e, [&] { e.Calcula_Total(); }).Ok());
            EXPECT_DOUBLE_EQ(F("VALOR_TOTAL")->AsFloat(), empresa == 892 ? 560 : 500);
            F("ALIQUOTA")->SetAsFloat(0);
            EXPECT_TRUE(Faz(e, [&] { e.DBNumEdit16Exit(e.DBNumEdit16); }).Ok());
            EXPECT_DOUBLE_EQ(F("VALOR_ICMS")->AsFloat(), 60) << "a rate of 0 keeps the value";
        });
    }
}

TEST_F(Edicao, TaxSituationSwitchesTheReductionRate) {
    // Opened, a stored bill's rate field already follows its situation: 20 reduces, 0 does not.
    for (const auto& [situacao, reduz] : {std::pair{20, true}, std::pair{0, false}}) {
        SCOPED_TRACE(situacao);
        // The situation is changed by SQL behind the dataset's back, so the list has to be closed
        // and opened to read it before the editor starts on the row.
        Run(QStringLiteral("UPDATE kaldo_pec.frete_ctrc SET situacao_tributacao_icms = %1 WHERE id_frete_ctrc = 1").arg(situacao));
        form->Q_Fretes->Close();
        form->Q_Fretes->Open();
        Abre(1, [&](Editor& e) { EXPECT_EQ(e.DBNumEdit22->Enabled(), reduz); });
    }
    // The loop ended with situation 0, so the rate field starts disabled here and the change to 20
    // has to enable it.
    Abre(1, [&](Editor& e) {
        F("ALIQUOTA_REDUCAO")->SetAsFloat(5);
        F("SITUACAO_TRIBUTACAO_ICMS")->SetAsFloat(20);
        EXPECT_TRUE(Faz(e, [&] { e.DBEdit23Exit(e.DBEdit23); }).Ok());
        EXPECT_TRUE(e.DBNumEdit22->Enabled());
        F("SITUACAO_TRIBUTACAO_ICMS")->SetAsFloat(0);
        // Disabling the field does not clear it: the 5 stays on the bill.
        EXPECT_TRUE(Faz(e, [&] { e.DBEdit23Exit(e.DBEdit23); }).Ok());
        EXPECT_FALSE(e.DBNumEdit22->Enabled());
        EXPECT_DOUBLE_EQ(F("ALIQUOTA_REDUCAO")->AsFloat(), 5);
    });
}

TEST_F(Edicao, CFOPChoiceByStatesOnChangingTheCargoNature) {
    Abre(1, [&](Editor& e) {
        // Sets the nature and runs its exit, handing back the outcome so that accepted and aborted
        // changes can both be checked.
        auto natureza = [&](double n) {
            F("ID_NATUREZA_CARGA")->SetAsFloat(n);
            return Faz(e, [&] { e.DBNumEdit9Exit(e.DBNumEdit9); });
        };
        EXPECT_TRUE(natureza(8902).Ok());
        EXPECT_EQ(F("CODIGO_NATUREZA_OPERACAO")->AsString(), QStringLiteral("6353")) << "the lowest key of SP to MT";
        // A CFOP used as a marker: if it is still there after an exit, no choice was made. Nature
        // 8901 is the one the bill opened with, so going back to it must not choose.
        F("CODIGO_NATUREZA_OPERACAO")->SetAsString(QStringLiteral("2222"));
        EXPECT_TRUE(natureza(8901).Ok());
        EXPECT_EQ(F("CODIGO_NATUREZA_OPERACAO")->AsString(), QStringLiteral("2222")) << "back to the opening nature";
        // The bill's own state column is changed, not the recipient, so the choice has to go by
        // the state on the bill. A pair of states without a row keeps the CFOP and is not an
        // error.
        F("UF_DESTINATARIO")->SetAsString(QStringLiteral("GO"));
        EXPECT_TRUE(natureza(8902).Ok());
        EXPECT_EQ(F("CODIGO_NATUREZA_OPERACAO")->AsString(), QStringLiteral("2222")) << "no row for SP to GO";
        F("UF_DESTINATARIO")->Clear();
        ui.ExpectShowMessage(QStringLiteral("U.F. do Destinatário inexistente ou não Informado!"));
        EXPECT_TRUE(natureza(8902).Aborted());
        // The state is put back first so that the value 5, neither paid nor payable, is the one
        // thing wrong in the next exit.
        F("UF_DESTINATARIO")->SetAsString(QStringLiteral("MT"));
        F("QUEMPAGA")->SetAsFloat(5);
        ui.ExpectShowMessage(QStringLiteral("Tipo de Frete(Pago/A Pagar) não Informado!"));
        EXPECT_TRUE(natureza(8902).Aborted());
        // QUEMPAGA is still 5 here, yet the message is about the nature, so the nature is checked
        // first.
        F("ID_NATUREZA_CARGA")->Clear();
        ui.ExpectMessage(mtInformation, QStringLiteral("A Natureza da Carga é de preenchimento Obrigatório!"));
        EXPECT_TRUE(Faz(e, [&] { e.DBNumEdit9Exit(e.DBNumEdit9); }).Aborted());
    });
    Abre(0, [&](Editor& e) {
        // A new bill has neither sender nor recipient, and only the sender's state is reported: it
        // is checked first, and the abort stops the rest.
        F("ID_NATUREZA_CARGA")->SetAsFloat(8901);
        ui.ExpectShowMessage(QStringLiteral("U.F. do Remetente inexistente ou não Informado!"));
        EXPECT_TRUE(Faz(e, [&] { e.DBNumEdit9Exit(e.DBNumEdit9); }).Aborted()) << "no sender shown yet";
    });
}

} // namespace
