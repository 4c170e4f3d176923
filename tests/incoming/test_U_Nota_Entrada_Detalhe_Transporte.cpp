// The transport, energy and freight data of an incoming note on the detail
// screen, on the demo of company 1410: the carrier a CT-e takes from its
// party, the enabling of the transport tab by model, situation and category
// defaults, the modality, carrier and municipality exits, the freight
// modalities of the layout version, the goods notes a freight note carries
// (with their dialog), the energy tab and the CT-e freight letter.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

// The No and the Yes case of the carrier question both expect this one text, accents and the space
// before the question mark included.
const QString kPergunta = Q("Deseja alterar a Transportadora da aba de Transporte ?");

// Built on the list fixture: the helpers drive the detail screen through the list form's query,
// write the fields by code and then call the handler that leaving the edit would run, since
// writing a field does not fire the exit of its control.
class TransporteNota : public ListaNotas {
protected:
    // The base rows come first and the 1410 demo on top of them. The session's user is then
    // allowed into company 1410 and the session is switched to it, which is why a new note in
    // these tests starts with CODIGO_EMPRESA 1410.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1410_transporte_nota_entrada.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1410)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1410)"));
    }
    // Takes back the permission and the company switch before the base cleans up, so the session
    // is on company 1360 again when ListaNotas::TearDown runs.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1410"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // The detail screen edits the current row of this query, so the same call reads what the
    // screen wrote and writes what a user would type. The field is looked up on each call, so no
    // pointer is kept across a Close and Open of the query.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // A null shows as "<nulo>", which keeps a cleared field apart from one that holds an empty
    // string or 0.
    QString Texto(const char* nome) { return Campo(nome)->IsNull() ? Q("<nulo>") : Campo(nome)->AsString(); }
    // A new note of company 1410, left without saving.
    void Nova(std::function<void(Detalhe&)> script) {
        // The script is queued before the click because the click on B_Novo returns only when the
        // modal screen has closed. An ASSERT that fails inside the script leaves just the script,
        // so the exit steps after it still run.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            ASSERT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 1410);
            script(d);
            // The answer is queued before the click that raises the question. Nova expects the
            // question on every run, so its scripts must leave the note changed.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // An existing note; the script leaves the screen itself.
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        // B_Altera opens the list's current row, so the note has to be located first. A failed
        // ASSERT here leaves this helper and not the calling test.
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        ui.ExpectModal<Detalhe>(std::move(script));
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // For scripts that leave with a change pending. Where no question should come, the scripts
    // click B_Sair themselves.
    void SaiSemGravar(Detalhe& d) {
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(d.B_Sair);
    }
    // The exit handler is what applies the category: the model, the freight defaults and the state
    // of the transport tab. The field alone would change none of them.
    void Categoria(Detalhe& d, int categoria) {
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(categoria);
        d.DBEdit28Exit(d.DBEdit28);
    }
    // Code 0 stands for "no party" and clears the field to null instead of writing a zero.
    void Fornecedor(Detalhe& d, int codigo) {
        if (codigo) Campo("CODIGO_FORNECEDOR")->SetAsInteger(codigo);
        else Campo("CODIGO_FORNECEDOR")->Clear();
        d.DBEdit1Exit(d.DBEdit1);
    }
    // One line such as "141001|Transportes Cerrado Ltda|ABC1D23|MG", so a single comparison covers
    // the key, the name and both parts of the plate. The four values go into one arg call, which
    // replaces them in one pass, so a percent sign inside a value does no harm.
    QString Transportadora() {
        return Q("%1|%2|%3|%4").arg(Texto("SEQUENCIAL_TRANSPORTADORA"), Texto("RAZAO_SOCIAL"), Texto("PLACA_VEICULO"), Texto("UF_PLACA"));
    }
    // Reads the database through a query of its own, so it shows what was saved and not what the
    // screen's datasets hold. It gives the first column of the first row, or a null string when
    // there is no row.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }
};

// What of the transport tab can be used, in one line.
std::string Habilitacao(Detalhe& d) {
    auto b = [](bool v) { return v ? Q("1") : Q("0"); };
    // The four digits after "lupas" are the search buttons of modality, carrier, origin and
    // destination, in that order: "1000" would mean that only the modality search is enabled. The
    // colour comes from the carrier edit alone.
    return Q("painel=%1 esquerda=%2 frete=%3 modalidade=%4 lupas=%5%6%7%8 cor=%9")
        .arg(b(d.PnlTransporte->Enabled()), b(d.Panel4->Enabled()), b(d.PnlModalidadeFrete->Enabled()),
             b(d.PnlModalidadeTransporte->Enabled()), b(d.b_modalidade->Enabled()), b(d.b_transportadora->Enabled()),
             b(d.btnCidadeOrigem->Enabled()), b(d.btnCidadeDestino->Enabled()),
             d.DBEdit13->Color() == clWindow ? Q("janela") : Q("menu"))
        .toStdString();
}

TEST_F(TransporteNota, ACteTakesTheCarrierOfItsParty) {
    Mostra();
    Nova([&](Detalhe& d) {
        Categoria(d, 141002);
        // The category exit has to bring model 57, because the carrier lookup below depends on it.
        ASSERT_EQ(Texto("CODIGO_MODELO_DOCUMENTO"), Q("57"));
        ASSERT_TRUE(d.tbsTransporte->TabVisible());
        // A supplier registered as a carrier: taken at once, with its plate.
        Fornecedor(d, 141001);
        EXPECT_EQ(Transportadora(), Q("141001|Transportes Cerrado Ltda|ABC1D23|MG"));
        // A supplier that is no carrier clears it.
        Fornecedor(d, 141002);
        EXPECT_EQ(Texto("SEQUENCIAL_TRANSPORTADORA"), Q("<nulo>"));
        EXPECT_EQ(Texto("RAZAO_SOCIAL"), Q("<nulo>"));
        // No party: a carrier typed on a new note goes.
        Campo("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(141002);
        Fornecedor(d, 0);
        EXPECT_EQ(Texto("SEQUENCIAL_TRANSPORTADORA"), Q("<nulo>"));
        // Other models keep the carrier.
        Campo("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(141002);
        // Only the field is changed here, without the model's own exit. Party 141001, which filled
        // the carrier a few steps above, now leaves 141002 in place.
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("55"));
        Fornecedor(d, 141001);
        EXPECT_EQ(Texto("SEQUENCIAL_TRANSPORTADORA"), Q("141002"));
    });
    Altera(141001, [&](Detalhe& d) {
        ASSERT_EQ(form->Q_Nota_Entrada->State(), dsEdit);
        // Another carrier set: the question decides.
        Campo("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(141002);
        d.DBEdit13Exit(d.DBEdit13);
        // A remembered party different from the note's 141001 makes the lookup run. The calls
        // below do not touch this value, so one reset is enough for the No, the Yes and the
        // empty-carrier case.
        d.v_codigo_fornecedor_old = 0;
        // The question comes because the note has carrier 141002 while its party leads to 141001.
        ui.ExpectConfirm(kPergunta, mrNo);
        d.buscaTransportadoraFornecedor();
        EXPECT_EQ(Transportadora(), Q("141002|Rodoviário Boa Viagem S.A.|GOI4E56|GO"));
        ui.ExpectConfirm(kPergunta, mrYes);
        d.buscaTransportadoraFornecedor();
        EXPECT_EQ(Transportadora(), Q("141001|Transportes Cerrado Ltda|ABC1D23|MG"));
        // Without a carrier it is taken without asking; an unchanged party is not looked up.
        Campo("SEQUENCIAL_TRANSPORTADORA")->Clear();
        d.buscaTransportadoraFornecedor();
        EXPECT_EQ(Texto("SEQUENCIAL_TRANSPORTADORA"), Q("141001"));
        // Now the remembered party equals the note's own, so the lookup is skipped and the cleared
        // carrier stays null.
        d.v_codigo_fornecedor_old = 141001;
        Campo("SEQUENCIAL_TRANSPORTADORA")->Clear();
        d.buscaTransportadoraFornecedor();
        EXPECT_EQ(Texto("SEQUENCIAL_TRANSPORTADORA"), Q("<nulo>"));
        SaiSemGravar(d);
    });
}

TEST_F(TransporteNota, TheModelTheSituationAndTheCategoryEnableTheTransportTab) {
    Mostra();
    // The two ends of the scale in the format of Habilitacao: everything usable with a
    // window-coloured edit, and everything closed with a menu-coloured one.
    const std::string tudo = "painel=1 esquerda=1 frete=1 modalidade=1 lupas=1111 cor=janela";
    const std::string nada = "painel=0 esquerda=0 frete=0 modalidade=0 lupas=0000 cor=menu";
    // Disabling leaves the freight-modality panel as it was; a category's freight type closes it.
    const std::string nadaFreteAberto = "painel=0 esquerda=0 frete=1 modalidade=0 lupas=0000 cor=menu";
    Nova([&](Detalhe& d) {
        // Another model with the tab (register 88): everything.
        d.desabilitaCamposTransporte();
        // The controls were disabled just before, so the full line below can only come from this
        // category run.
        Categoria(d, 141007);
        ASSERT_TRUE(d.tbsTransporte->TabVisible());
        EXPECT_EQ(Habilitacao(d), tudo);
        // A CT-e category's defaults are applied by the category exit.
        Categoria(d, 141001);
        // The category gives the freight type and the modality; the key, the description and the
        // plate flag are the ones that belong to modality code 41.
        EXPECT_EQ(Q("%1|%2|%3|%4|%5").arg(Texto("TIPO_FRETE"), Texto("CODIGO_MODALIDADE_TRANSPORTE"), Texto("ID_MODALIDADE_TRANSPORTE"),
                                         Texto("DESCRICAO_MODALIDADE_TRANSP"), Texto("UTILIZA_PLACA")),
                  Q("F|41|141001|Rodoviário|1"));
        EXPECT_EQ(Habilitacao(d), tudo);
        EXPECT_TRUE(d.Label18->Visible() && d.DBEdit13->Visible() && d.DBEdit17->Visible());
        // A freight type only: its panel closed, the modality's open, the transport panel left closed.
        Categoria(d, 141003);
        EXPECT_EQ(Texto("TIPO_FRETE"), Q("C"));
        EXPECT_EQ(Habilitacao(d), "painel=0 esquerda=0 frete=0 modalidade=1 lupas=0000 cor=menu");
        // The colour in the line above is that of the carrier edit, still menu. The modality edit
        // is open in this case, so its colour is checked apart.
        EXPECT_EQ(d.DBEdit17->Color(), clWindow);
        // Freight on purchases without the tab: the panel stays, the carrier and modality controls go.
        Categoria(d, 141008);
        EXPECT_FALSE(d.tbsTransporte->TabVisible());
        EXPECT_TRUE(d.PnlTransporte->Visible());
        // The casts give the list one element type, since the controls are of different classes.
        for (TControl* c : {static_cast<TControl*>(d.Label18), static_cast<TControl*>(d.DBEdit14), static_cast<TControl*>(d.DBEdit13),
                            static_cast<TControl*>(d.b_transportadora), static_cast<TControl*>(d.DBEdit17),
                            static_cast<TControl*>(d.DBText19)})
            EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    });
    Altera(141001, [&](Detalhe& d) {
        EXPECT_EQ(Habilitacao(d), tudo);
        // The user's choice survives a re-run with category and model unchanged.
        Campo("TIPO_FRETE")->SetAsString(Q("C"));
        Campo("CODIGO_MODALIDADE_TRANSPORTE")->SetAsString(Q("42"));
        // The exit turns the typed code 42 into its key and description, so the note holds a
        // complete modality before the rule runs again.
        d.DBEdit17Exit(d.DBEdit17);
        d.habilitaTransporte();
        EXPECT_EQ(Texto("TIPO_FRETE") + Texto("CODIGO_MODALIDADE_TRANSPORTE"), Q("C42"));
        // Another model among the CT-e ones applies them again.
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("67"));
        // Going from 57 to 67 counts as a change of model, so the category's F and 41 replace the
        // user's C and 42.
        d.habilitaTransporte();
        EXPECT_EQ(Texto("TIPO_FRETE") + Texto("CODIGO_MODALIDADE_TRANSPORTE"), Q("F41"));
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("57"));
        // The order of the cases matters, as each starts from the state the one before it left.
        // 141002 with "F" keeps the freight panel open because 141001 with "A" had just opened it;
        // placed after 141001 with "C" it would find the panel closed.
        struct Caso {
            int categoria;
            const char* situacao;
            std::string esperado;
        } casos[] = {
            {141001, "R", nada},
            {141001, "C", nada},
            {141001, "A", tudo},
            {141002, "F", nadaFreteAberto},
            {141002, "A", tudo},
        };
        for (const Caso& c : casos) {
            // Names the category and the situation in a failure, since all cases share the same
            // EXPECT.
            SCOPED_TRACE(Q("%1 %2").arg(c.categoria).arg(Q(c.situacao)).toStdString());
            Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(c.categoria);
            Campo("SITUACAO")->SetAsString(Q(c.situacao));
            d.habilitaTransporte();
            EXPECT_EQ(Habilitacao(d), c.esperado);
        }
        // Outside edit and insert nothing changes.
        d.desabilitaCamposTransporte();
        // Cancel takes the query out of edit, so the next call must leave the disabled controls
        // alone. The note's saved data would otherwise open everything. With nothing pending, the
        // exit below asks no question.
        form->Q_Nota_Entrada->Cancel();
        d.habilitaTransporte();
        EXPECT_EQ(Habilitacao(d), nadaFreteAberto);
        ui.robot.Click(d.B_Sair);
    });
}

// Opening a CT-e whose category has a freight type and a modality keeps the
// note's own saved ones, shown first and after another note: the opening
// writes none of them.
TEST_F(TransporteNota, OpeningACteKeepsItsSavedFreightTypeAndModality) {
    // C and 141002 differ from the F and 141001 that category 141001 brings, so an opening that
    // applied the defaults would show at once.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET tipo_frete = 'C', id_modalidade_transporte = 141002 WHERE sequencial_nota_entrada = 141001"));
    Mostra();
    // 0 opens the CT-e straight away; 141006 opens and leaves another note first, so anything
    // remembered from that note would show in the second pass.
    for (int antes : {0, 141006}) {
        SCOPED_TRACE(antes);
        if (antes) Altera(antes, [&](Detalhe& d) { ui.robot.Click(d.B_Sair); });
        Altera(141001, [&](Detalhe& d) {
            EXPECT_EQ(Texto("CODIGO_MODELO_DOCUMENTO"), Q("57"));
            EXPECT_EQ(Texto("TIPO_FRETE") + u'|' + Texto("CODIGO_MODALIDADE_TRANSPORTE") + u'|' + Texto("ID_MODALIDADE_TRANSPORTE"),
                      Q("C|42|141002"));
            // None of the three was written by the opening.
            for (const char* c : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "ID_MODALIDADE_TRANSPORTE"})
                EXPECT_FALSE(Campo(c)->Modified()) << c;
            // The save question comes although the script wrote nothing. No is the answer, and the
            // SELECT after the loop confirms that the saved values are still there.
            SaiSemGravar(d);
        });
    }
    EXPECT_EQ(Valor(Q("SELECT tipo_frete || '|' || id_modalidade_transporte FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 141001")),
              Q("C|141002"));
    // Leaves the note with the category's own freight type and modality instead of this test's
    // values.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET tipo_frete = 'F', id_modalidade_transporte = 141001 WHERE sequencial_nota_entrada = 141001"));
}

TEST_F(TransporteNota, ModalityCarrierAndMunicipalitiesAreCheckedAndNamed) {
    Mostra();
    Nova([&](Detalhe& d) {
        Categoria(d, 141002);
        // A bool given to arg prints as 1 or 0, so "111" means that the label and both plate edits
        // are visible and "000" that all three are hidden.
        auto placa = [&] {
            return Q("%1%2%3").arg(d.Label18->Visible()).arg(d.DBEdit14->Visible()).arg(d.DBEdit15->Visible());
        };
        // A modality without plate hides the plate; clearing the code keeps that.
        Campo("CODIGO_MODALIDADE_TRANSPORTE")->SetAsString(Q("42"));
        d.DBEdit17Exit(d.DBEdit17);
        EXPECT_EQ(Texto("ID_MODALIDADE_TRANSPORTE") + Q("|") + Texto("DESCRICAO_MODALIDADE_TRANSP"), Q("141002|Dutoviário"));
        EXPECT_EQ(placa(), Q("000"));
        Campo("CODIGO_MODALIDADE_TRANSPORTE")->Clear();
        d.DBEdit17Exit(d.DBEdit17);
        // The key must be null, while the description may be null or empty, hence AsString there.
        // The plate flag stays 0 from code 42, which is what keeps the plate hidden.
        EXPECT_EQ(Q("%1|%2|%3").arg(Texto("ID_MODALIDADE_TRANSPORTE"), Campo("DESCRICAO_MODALIDADE_TRANSP")->AsString(),
                                    Texto("UTILIZA_PLACA")),
                  Q("<nulo>||0"));
        EXPECT_EQ(placa(), Q("000"));
        // Found through the search: shown again.
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), Q("41")));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        // The click opens the search queued above. Its OK brings the code, the description and the
        // plate flag of 41 without a separate exit call.
        EXPECT_TRUE(ui.robot.Click(d.b_modalidade).Ok());
        EXPECT_EQ(Texto("DESCRICAO_MODALIDADE_TRANSP"), Q("Rodoviário"));
        EXPECT_EQ(placa(), Q("111"));
        Campo("CODIGO_MODALIDADE_TRANSPORTE")->SetAsString(Q("99"));
        ui.ExpectMessage(mtWarning, Q("Modalidade de Transporte não encontrada!"));
        // The handler warns and then raises EAbort, the silent exception, to refuse the exit.
        // Called directly, it reaches the test. The key keeps 141001 from the last valid modality.
        EXPECT_THROW(d.DBEdit17Exit(d.DBEdit17), EAbort);
        EXPECT_EQ(Texto("ID_MODALIDADE_TRANSPORTE"), Q("141001"));
        // The edit keeps the focus until the user types a known code.
        EXPECT_EQ(d.ActiveControl(), d.DBEdit17);
        // A known code goes back in before the carrier checks, because the unknown one holds the
        // focus on its edit.
        Campo("CODIGO_MODALIDADE_TRANSPORTE")->SetAsString(Q("41"));

        // Carriers: unknown, inactive, none, and one from the search.
        Campo("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(999);
        ui.ExpectMessage(mtWarning, Q("Tranportadora não encontrada ou não cadastrada!"));
        EXPECT_THROW(d.DBEdit13Exit(d.DBEdit13), EAbort);
        Campo("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(141003);
        ui.ExpectMessage(mtError, Q("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(d.DBEdit13Exit(d.DBEdit13), EAbort);
        // Zero counts as no carrier: there is no message and no exception, and the name is
        // cleared.
        Campo("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(0);
        d.DBEdit13Exit(d.DBEdit13);
        EXPECT_EQ(Texto("RAZAO_SOCIAL"), Q("<nulo>"));
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 141002));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        Word f3 = VK_F3;
        // F3 in the edit opens the same kind of search as the button. The key is a variable
        // because the handler takes it by reference.
        d.DBEdit13KeyDown(d.DBEdit13, f3, TShiftState());
        EXPECT_EQ(Transportadora(), Q("141002|Rodoviário Boa Viagem S.A.|GOI4E56|GO"));
        // A disabled search button ignores F3.
        d.desabilitaCamposTransporte();
        // No search is queued for this call, so one that opened here would be unexpected.
        d.DBEdit13KeyDown(d.DBEdit13, f3, TShiftState());

        // Municipalities.
        Campo("ORIGEM_FRETE")->SetAsInteger(141002);
        d.DBEdit19Exit(d.DBEdit19);
        EXPECT_EQ(Texto("CID_ORIG_DESC"), Q("Goiânia"));
        Campo("ORIGEM_FRETE")->SetAsInteger(999);
        // An unknown municipality only blanks the description. Unlike the modality and the
        // carrier, it gives no message and does not refuse the exit.
        d.DBEdit19Exit(d.DBEdit19);
        EXPECT_EQ(Campo("CID_ORIG_DESC")->AsString(), QString());
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 141001));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        d.btnCidadeDestinoClick(d.btnCidadeDestino);
        EXPECT_EQ(Texto("DESTINO_FRETE") + Q("|") + Texto("CID_DEST_DESC"), Q("141001|Uberlândia"));
    });
}

TEST_F(TransporteNota, TheFreightModalitiesOfTheLayoutVersion) {
    Mostra();
    // Code 5 is the row that tells the versions apart: left out while the company has no version,
    // listed once it is 4.00.
    Run(Q("INSERT INTO kaldo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (5, 'Outra')"));
    Nova([&](Detalhe& d) {
        Categoria(d, 141003);
        // Walks the query to its end, so the cursor rests on the last row and a later check has to
        // locate its own row.
        auto codigos = [&] {
            QStringList r;
            for (d.Q_ModalidadeFrete->First(); !d.Q_ModalidadeFrete->Eof(); d.Q_ModalidadeFrete->Next())
                r << d.Q_ModalidadeFrete->FieldByName(Q("CODIGO"))->AsString();
            return r.join(u',');
        };
        // No version counts as "3.10".
        EXPECT_EQ(codigos(), Q("C,F,2,3,4,9"));
        // The description starts with 0 while the code is C: the list gives the letter that
        // TIPO_FRETE stores.
        ASSERT_TRUE(d.Q_ModalidadeFrete->Locate(Q("CODIGO"), Q("C")));
        EXPECT_EQ(d.Q_ModalidadeFrete->FieldByName(Q("DESCRICAO"))->AsString(),
                  Q("0 - Contratação do Frete por conta do Remetente (CIF)"));
        Run(Q("UPDATE kaldo_ven.parametros SET versao_xml_nfe = '4.00' WHERE codigo_empresa = 1410"));
        // Both queries are closed so that the version is read again from the database. With the
        // parameters still open, the list could be built on the old value.
        d.Q_Parametros->Close();
        d.Q_ModalidadeFrete->Close();
        d.Q_ModalidadeFrete->Open();
        EXPECT_EQ(codigos(), Q("C,F,2,3,4,5,9"));
    });
    // These two tables are put back by hand, as the fixture's own cleanup above does not touch
    // them.
    Run(Q("UPDATE kaldo_ven.parametros SET versao_xml_nfe = NULL WHERE codigo_empresa = 1410"));
    Run(Q("DELETE FROM kaldo_fis.modalidade_frete_nfe WHERE codigo_modalidade_frete = 5"));
}

TEST_F(TransporteNota, AFreightNoteAddsAndDeletesTheGoodsNotesItCarries) {
    Mostra();
    // Gives the carried notes as one ordered text, such as "141002,141003", so that each step can
    // be checked in the database whatever order the rows were added in.
    const QString carregadas = Q("SELECT string_agg(sequencial_nota_entrada::text, ',' ORDER BY sequencial_nota_entrada)"
                                 " FROM kaldo_mat.frete_nota_entrada WHERE sequencial_nota_frete = 141001");
    Altera(141001, [&](Detalhe& d) {
        TQuery* f = d.Q_Frete_Nota;
        ASSERT_EQ(f->RecordCount(), 2);
        ASSERT_TRUE(f->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 141002));
        EXPECT_EQ(f->FieldByName(Q("VALOR_TOTAL"))->DisplayText(), Q("12.345,67"));
        EXPECT_EQ(f->FieldByName(Q("RAZAO_SOCIAL"))->AsString(), Q("Distribuidora Alfa Ltda"));
        // Two notes numbered 5003: the save asks which, by "Sequencial".
        ui.ExpectModal<TF_Nota_Entrada_Frete_Novo>([&](TF_Nota_Entrada_Frete_Novo& r) {
            EXPECT_EQ(r.Caption(), Q("Rateio de Frete"));
            // The note search is closed until a supplier is known, because it lists that
            // supplier's notes.
            EXPECT_FALSE(r.b_Nota->Enabled());
            r.MainTable->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsInteger(141002);
            r.DBEdit1Exit(r.DBEdit1);
            EXPECT_EQ(r.MainTable->FieldByName(Q("RAZAO_SOCIAL"))->AsString(), Q("Distribuidora Alfa Ltda"));
            EXPECT_TRUE(r.b_Nota->Enabled());
            r.MainTable->FieldByName(Q("NOTA_ENTRADA"))->SetAsInteger(5003);
            // The dialogs are queued in the order the save raises them: first this message, then
            // the search that settles which note 5003 is meant.
            ui.ExpectMessageBox(Q("Existe  mais de uma Nota de Entrada com o Número 5003 cadastrada para este Fornecedor\n"
                                  "Por favor clique em OK e selecione a Nota desejada"),
                                Q("Atenção"));
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                EXPECT_EQ(p.Query->RecordCount(), 2);
                // The number is the same in both rows, so the choice has to go by key; 141005 is
                // then the one found in the freight table.
                ASSERT_TRUE(p.Query->Locate(Q("Sequencial"), 141005));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            ui.robot.Click(r.B_Grava);
        });
        // The tab is hidden by every category run: its handlers add and delete.
        d.B_Adiciona_NotaClick(d.B_Adiciona_Nota);
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_EQ(Valor(carregadas), Q("141002,141003,141005"));
        // Entered on another day: No keeps the dialog in insert, Yes saves.
        ui.ExpectModal<TF_Nota_Entrada_Frete_Novo>([&](TF_Nota_Entrada_Frete_Novo& r) {
            // Through the searches: the supplier, then its notes in the company, newest emission first.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 141002));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            r.b_fornecedorClick(r.b_fornecedor);
            EXPECT_EQ(r.MainTable->FieldByName(Q("RAZAO_SOCIAL"))->AsString(), Q("Distribuidora Alfa Ltda"));
            ASSERT_TRUE(r.b_Nota->Enabled());
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                QStringList notas;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) notas << p.Query->FieldByName(Q("Nota Entrada"))->AsString();
                // The order follows the emission date and not the number, which is why 3001 comes
                // before 5002. Both notes numbered 5003 are listed.
                EXPECT_EQ(notas.join(u','), Q("5001,5003,5003,5004,3001,5002"));
                ASSERT_TRUE(p.Query->Locate(Q("Nota Entrada"), 5004));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            r.b_NotaClick(r.b_Nota);
            EXPECT_EQ(r.MainTable->FieldByName(Q("NOTA_ENTRADA"))->AsString(), Q("5004"));
            // The freight note's own entry date, read from the open record and not from the clock;
            // "antes" is the entry date of the carried note 141007. The question names them in the
            // reverse order, carried note first.
            const QString hoje = Campo("DATA_ENTRADA")->AsString();
            const QString antes = Valor(Q("SELECT to_char(data_entrada, 'DD/MM/YYYY') FROM kaldo_mat.nota_entrada"
                                          " WHERE sequencial_nota_entrada = 141007"));
            const QString pergunta = Q("A nota entrada 5004 a qual irá fazer o rateio possui data entrada %1"
                                       " diferente da nota do frete %2, deseja prosseguir ?")
                                         .arg(antes, hoje);
            ui.ExpectConfirm(pergunta, mrNo);
            ui.robot.Click(r.B_Grava);
            EXPECT_EQ(r.MainTable->State(), dsInsert);
            // The note had already been resolved to its key when No was answered. The dialog keeps
            // it, so a second save raises the same question again.
            EXPECT_EQ(r.MainTable->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger(), 141007);
            EXPECT_EQ(Valor(carregadas), Q("141002,141003,141005"));
            ui.ExpectConfirm(pergunta, mrYes);
            ui.robot.Click(r.B_Grava);
        });
        // The freight grid's own pop-up adds the note.
        EXPECT_EQ(d.grd_Frete->PopupMenu(), d.PopupFrete);
        // The dialog queued above opens only now, through the menu item, and the click returns
        // after its second save has closed it.
        EXPECT_TRUE(ui.robot.Click(d.Adiciona4).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        EXPECT_EQ(Valor(carregadas), Q("141002,141003,141005,141007"));
        // The screen's own query has been refreshed as well: the two notes of the demo and the two
        // added here.
        EXPECT_EQ(f->RecordCount(), 4);
        // Delete through the base question.
        ASSERT_TRUE(f->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 141005));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrNo);
        EXPECT_TRUE(ui.robot.Click(d.Exclui4).Ok());
        EXPECT_EQ(Valor(carregadas), Q("141002,141003,141005,141007"));
        // Removes just the two notes added by this test, which brings the table back to the 141002
        // and 141003 it started with.
        for (int nota : {141005, 141007}) {
            ASSERT_TRUE(f->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), nota));
            ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
            d.B_Exclui_NotaClick(d.B_Exclui_Nota);
        }
        EXPECT_EQ(Valor(carregadas), Q("141002,141003"));
        // No save question is expected: the freight rows were written as they were added and
        // deleted, and the note itself was not changed.
        ui.robot.Click(d.B_Sair);
    });
}

TEST_F(TransporteNota, TheEnergyTabAndTheFreightLetter) {
    // The show applies the note's own modality to the plate.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET id_modalidade_transporte = 141002, sequencial_categoria_entrada = 141002"
          " WHERE sequencial_nota_entrada = 141001"));
    // Shown only after the UPDATE, so the list reads the note with modality 141002, the one that
    // uses no plate.
    Mostra();
    Altera(141001, [&](Detalhe& d) {
        EXPECT_FALSE(d.Label18->Visible() || d.DBEdit14->Visible() || d.DBEdit15->Visible());
        ui.robot.Click(d.B_Sair);
    });
    Run(Q("UPDATE kaldo_mat.nota_entrada SET id_modalidade_transporte = 141001, sequencial_categoria_entrada = 141001"
          " WHERE sequencial_nota_entrada = 141001"));
    // The list still holds the row as it was before the second UPDATE. Reopening reads it again,
    // and Altera locates its note anew afterwards.
    form->Q_Nota_Entrada->Close();
    form->Q_Nota_Entrada->Open();
    Altera(141006, [&](Detalhe& d) {
        // A company without defaults keeps what was typed.
        EXPECT_TRUE(d.tbsEnergia->TabVisible());
        EXPECT_EQ(Texto("CODIGO_TIPO_LIGACAO") + Q("|") + Texto("CODIGO_GRUPO_TENSAO"), Q("141001|141001"));
        // The note's codes must also exist in the two lookup lists.
        EXPECT_TRUE(d.qryTipoLigacao->Locate(Q("CODIGO"), 141001));
        EXPECT_TRUE(d.qryGrupoTensao->Locate(Q("CODIGO"), 141001));
        // Neither the group nor its query is used for a note that is no CT-e, so the query stays
        // closed.
        EXPECT_FALSE(d.gbCartaFrete->Visible());
        EXPECT_FALSE(d.Q_CartaFrete->Active());
        // Another model zeroes both and hides the tab.
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("55"));
        // The model's exit does the clearing. Both codes become 0 and not null, which "0|0" tells
        // apart from "<nulo>".
        d.DBEdtModeloDocumentoExit(d.DBEdtModeloDocumento);
        EXPECT_EQ(Texto("CODIGO_TIPO_LIGACAO") + Q("|") + Texto("CODIGO_GRUPO_TENSAO"), Q("0|0"));
        EXPECT_FALSE(d.tbsEnergia->TabVisible());
        SaiSemGravar(d);
    });
    Altera(141001, [&](Detalhe& d) {
        // The counterpart of the first opening: with modality 141001 back on the note, the plate
        // is visible again.
        EXPECT_TRUE(d.Label18->Visible() && d.DBEdit14->Visible() && d.DBEdit15->Visible());
        EXPECT_TRUE(d.gbCartaFrete->Visible());
        TQuery* c = d.Q_CartaFrete;
        ASSERT_TRUE(c->Active());
        QStringList valores;
        for (const char* nome : {"CHAVE_CTE", "NUMERO_CTE", "VALOR_CTE", "CHAVE_CARTA_FRETE", "NUMERO_CARTA_FRETE",
                                 "VALOR_CARTA_FRETE", "EMPRESA_CTE"})
            valores << c->FieldByName(Q(nome))->DisplayText();
        // DisplayText gives the values as the user sees them, so the amounts are compared with
        // their decimal comma: 850,00 for the CT-e and 612,50 for the letter.
        EXPECT_EQ(valores.join(u'|'), Q("141001|777|850,00|141001|1777|612,50|1410 - Frigorífico Demonstração Transporte"));
        ui.robot.Click(d.B_Sair);
    });
}

TEST_F(TransporteNota, ScreenshotOfACteTransportData) {
    Mostra();
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    Altera(141001, [&](Detalhe& d) {
        // These checks run with or without the picture directory; only the part below depends on
        // it.
        EXPECT_EQ(Texto("CID_DEST_DESC"), Q("Goiânia"));
        EXPECT_TRUE(d.pnlPageControl2->Visible());
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            // A normal window with a fixed client size gives pictures of the same dimensions on
            // each run.
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(720);
            d.PageControl2->SetActivePage(d.tbsTransporte);
            // The panel is saved first on its own and then the whole screen, both with the
            // transport tab active.
            EXPECT_TRUE(d.pnlPageControl2->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_transporte.png")));
            EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_transporte_tela.png")));
        }
        ui.robot.Click(d.B_Sair);
    });
    // The skip returns from the test, so it stands last, after the screen has been opened, checked
    // and closed.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-transporte)";
}

} // namespace
