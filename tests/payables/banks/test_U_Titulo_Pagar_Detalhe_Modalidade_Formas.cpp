// Forms of posting on the payment-modality screen: the entry chosen in a
// bank's selector writes its code and defaults, and the page shows the
// sub-page, panels and captions of that bank and code; the favoured party
// follows the title.
#include "tests/payables/banks/ModalidadeFixture.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <QDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Does nothing unless KALDO_SCREENSHOT_DIR names a folder, so an ordinary run leaves no images
// behind while the calling test still makes its choices and checks. With the variable set, a
// failed write is reported against the image name and the test goes on.
void SalvaImagem(const QImage& img, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    // Creates missing parent folders as well. Its result is not looked at here: a folder that
    // could not be made shows up as a failed save on the next line.
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

// Shared steps of the tests below. Pagina prepares a payment and opens the page, then hands the
// live form to a callback; inside it Escolhe makes the choice, C finds controls by name and Col
// reads what the choice wrote. The checks belong inside that callback, since it is what receives
// the form.
class Formas : public kaldo::test::ModalidadeTest {
protected:
    // Looks controls up by their run-time name, which lets the case tables refer to them as plain
    // strings. A name that is not found records a failure and still returns null, because a gtest
    // ASSERT cannot be used in a function that returns a value.
    TComponent* C(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* nome) {
        TComponent* c = f.FindComponent(Q(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    // Reads the column as text, so one comparison serves both numeric and character columns. Where
    // a null has to be told from an empty text, the tests ask the field itself with IsNull.
    QString Col(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* c) { return f.MainTable->FieldByName(Q(c))->AsString(); }
    // Picks `entrada` in the selector as the user does.
    void Escolhe(TF_Titulo_Pagar_Detalhe_Modalidade& f, const char* seletor, const QString& entrada) {
        // The cast to the common combo base lets one helper serve the selectors of several banks.
        // A failed ASSERT in here leaves just this helper, so the caller's later checks still run
        // and may fail as a consequence; the first failure is the one to read.
        auto* c = dynamic_cast<TCustomComboBox*>(C(f, seletor));
        ASSERT_NE(c, nullptr);
        // The whole item text has to match, including a trailing tab where the list has one, as in
        // "Tributo - IPVA\t". A text that is not listed gives -1 and stops at the next check with
        // the entry's name.
        const int i = c->Items()->IndexOf(entrada);
        ASSERT_GE(i, 0) << entrada.toStdString();
        ASSERT_TRUE(ui.robot.Select(c, i).Ok());
    }
    // A title-1 payment for `banco`, shown new (insert) or stored (edit).
    void Pagina(int banco, bool novo, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& olha,
                const QString& extra = QString(), const QString& valores = QString(), const char* modalidade = "00") {
        // Tests call this several times, and each stored case uses payment 753101 again. Removing
        // the title's payments first keeps a row from an earlier call out of the next one.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 753001"));
        // `extra` and `valores` are parallel lists, column names and their SQL literals in the
        // same order: "chave_pix, tipo_chave" goes with "'+5551999990000', '01'". A new row skips
        // this call, so `extra`, `valores` and `modalidade` have no effect on it.
        if (!novo) Pagamento(753101, 753001, banco, modalidade, extra, valores);
        AbreTitulo(753001);
        Mostra(
            [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
                // A stored payment brings its bank with it; a new one is given the bank here, and
                // the bank's tab is then brought up by hand. Both must happen before the callback,
                // which expects that bank's selector to be ready.
                if (novo) {
                    f.MainTable->FieldByName(Q("CODIGO_BANCO_MODALIDADE"))->SetAsFloat(banco);
                    f.MostraTabBanco();
                }
                olha(f);
            },
            novo);
    }
};

// One table over the banks: the entry chosen (new row or stored one) against
// the sub-page shown, the panels, a caption and the columns written.
TEST_F(Formas, EachBanksEntriesShowTheirSubPagePanelsAndCaptions) {
    // One row of the table. The members are filled by position, so new ones belong at the end with
    // a default, as the last three have; otherwise the existing rows would shift.
    struct Caso {
        int banco;
        // Payment-file layout stored for bank 237, null for SQL NULL. It decides which selector
        // the case uses: DBComboBox1 goes with PAGFOR and DBCBFormaLancamentoBradesco with CNAB
        // 240.
        const char* leiaute;
        const char* seletor;
        QString entrada;
        bool novo;
        const char* ativa;
        // Just the controls listed are compared, so a panel left out of a row is not checked for
        // that entry. The same holds for the captions, columns and tabs.
        std::vector<std::pair<const char*, bool>> paineis;
        std::vector<std::pair<const char*, const char*>> legendas;
        std::vector<std::pair<const char*, const char*>> colunas;
        bool avisa = false;   // the title's electronic-payment remark is warned of
        const char* antes = "00";   // the stored row's modality
        std::vector<std::pair<const char*, bool>> abas = {};   // tabs shown or hidden
    };
    // Codes belong to a bank, not to a form of payment: the GPS entry writes 17 for bank 341 but
    // 07 for bank 409. Captions follow the entry too: for bank 1, DARF Normal asks for DDMMAAAA
    // and DARF Simples for MMAAAA. TED CIP stands here twice because a new row gets "C" in
    // CAMPO_LIVRE while a stored one keeps it empty.
    const Caso casos[] = {
        {1, nullptr, "dbFormaLancamento", Q("Tributo - DARF Normal"), true, "TabTributoBB",
         {{"pnlFavorecidoBB", false}, {"pnlDataExercicioBB", true}, {"pnlValorOutrasEntidadesBB", true}, {"pnlReceitaTributoBB", false},
          {"pnlFGTSBB", false}, {"pnlTipoServicoTributoBB", false}},
         {{"lblExercicioBB", "Exercício (DDMMAAAA)"}},
         {{"MODALIDADE_PAGAMENTO", "16"}, {"FINALIDADE_DOC", "98"}, {"TIPO_PESSOA_FAVORECIDO", ""}}},
        {1, nullptr, "dbFormaLancamento", Q("Tributo - DARF Simples"), true, "TabTributoBB",
         {{"pnlReceitaTributoBB", true}, {"pnlIeTributoBB", false}},
         {{"lblExercicioBB", "Exercício (MMAAAA)"}},
         {{"MODALIDADE_PAGAMENTO", "18"}, {"CODIGO_RECEITA_TRIBUTO", "6106"}}},
        {1, nullptr, "dbFormaLancamento", Q("Tributo - DARJ"), false, "TabTributoBB",
         {{"pnlIeTributoBB", true}, {"pnlDividaAtivaTributoBB", false}, {"pnlValorOutrasEntidadesBB", false}},
         {{"lblExercicioBB", "Exercício (MMAAAA) / N° Parcela"}},
         {{"MODALIDADE_PAGAMENTO", "21"}}},
        {33, nullptr, "dbFormaLancamentoSantander", Q("Tributo - GARE SP ICMS"), false, "TabTributoSantander",
         {{"pnlFavorecidoSantander", false}, {"pnlParcelaTributoSantander", true}, {"pnlIeTributoSantander", true},
          {"pnlValorOutrasEntidadesSantander", false}, {"pnlObservacao", false}, {"pnlFGTSSantander", false}},
         {{"lblExercicioSantander", "Exercício (\"MMAAAA\")"},
          {"TabTributoSantander", "Tributos e Impostos SEM código de barras - Tributo - GARE SP ICMS"}},
         {{"MODALIDADE_PAGAMENTO", "22"}}, true},
        {33, nullptr, "dbFormaLancamentoSantander", Q("Transferências para outros bancos (DOC, TED CIP e TED STR)"), false,
         "TabCreditoCCSantander",
         {{"pnlTipoContaSantander", true}, {"pnlCamaraCompensacaoSantander", true}, {"pnlObservacao", true}},
         {{"TabCreditoCCSantander", "Transferências para outros bancos (DOC, TED CIP e TED STR)"}},
         {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_COMPENSACAO", "700"}}},
        {341, nullptr, "dbFormaLancamentoItau", Q("DARF NORMAL"), false, "TabTributoItau",
         {{"pnlCodigoPagamento", true}, {"pnlNumReferenciaItau", true}, {"pnlDadosFavorecidoItau", false}},
         {{"lblExercicioItau", "Exercício (DDMMAAAA)"}},
         {{"MODALIDADE_PAGAMENTO", "16"}}},
        {341, nullptr, "dbFormaLancamentoItau", Q("GPS - GUIA DA PREVIDÊNCIA SOCIAL"), false, "TabTributoItau",
         {{"pnlCodigoPagamento", false}, {"pnlNumReferenciaItau", false}, {"pnlValorOutrasEntidadesItau", true}},
         {{"lblExercicioItau", "Exercício (MMAAAA)"}},
         {{"MODALIDADE_PAGAMENTO", "17"}}},
        {356, nullptr, "dbFormaLancamentoReal", Q("Tributo - DPVAT SP"), false, "TabIpvaReal",
         {{"pnlParcelaIpvaReal", false}, {"pnlFavorecidoReal", false}},
         {},
         {{"MODALIDADE_PAGAMENTO", "27"}, {"NUMERO_PARCELA_NOTIFICACAO", "5"}, {"FINALIDADE_DOC", "22"}}},
        {409, nullptr, "dbFormaLancamentoUnb", Q("Tributo - GPS (Guia da Previdência Social)"), false, "TabTributoUnb",
         {{"pnlTipoDocumentoTribUnb", true}, {"pnlReceitaTributoUnb", false}, {"pnlDadosFavorecidoUnb", false}},
         {{"lblExercicioUnb", "Exercício (AAAAMM)"}},
         {{"MODALIDADE_PAGAMENTO", "07"}, {"TIPO_CONTRIBUINTE", "1"}, {"FINALIDADE_DOC", "6"}}},
        {237, "PAGFOR", "DBComboBox1", Q("Rastreamento de Titulo (DDA)"), false, "TabDDA",
         {{"Panel14", true}},
         {{"TabDDA", "Rastreamento de Titulos (DDA)"}},
         {{"MODALIDADE_PAGAMENTO", "30"}}},
        {237, "PAGFOR", "DBComboBox1", Q("TED CIP"), true, "TabSheet_doc",
         {{"Label2", true}},
         {{"TabSheet_doc", "TED CIP"}},
         {{"MODALIDADE_PAGAMENTO", "07"}, {"CAMPO_LIVRE", "C"}}},
        {237, "PAGFOR", "DBComboBox1", Q("TED CIP"), false, "TabSheet_doc", {}, {}, {{"CAMPO_LIVRE", ""}}},
        {237, "CNAB 240", "DBCBFormaLancamentoBradesco", Q("Tributo - IPVA\t"), false, "TabIpvaBradeco",
         {{"pnlDadosFavorecidoBradesco", false}}, {}, {{"MODALIDADE_PAGAMENTO", "25"}}},
        {237, "CNAB 240", "DBCBFormaLancamentoBradesco", Q("Tributo - DARF Normal\t"), false, "TabTributoBradesco",
         {{"pnlCodigoPagamentoBradesco", true}, {"pnlHonorarioBradesco", false}}, {}, {{"MODALIDADE_PAGAMENTO", "16"}}},
        {745, nullptr, "dbFormaLancamentoCtb", Q("Cheque administrativo"), false, "TabCreditoCCCtb",
         {{"pnlFilialCCCtb", true}}, {}, {{"MODALIDADE_PAGAMENTO", "073"}}},
        {745, nullptr, "dbFormaLancamentoCtb", Q("DOC COMPE"), false, "TabCreditoCCCtb",
         {{"pnlFilialCCCtb", false}}, {}, {{"MODALIDADE_PAGAMENTO", "071"}}},
        {745, nullptr, "dbFormaLancamentoCtb", Q("Pagamento de título bancário (Ficha de Compensação)"), false, "TabDupBancariaCtb",
         {{"pnlFilialCCCtb", false}}, {}, {{"MODALIDADE_PAGAMENTO", "081"}}},
        // After a PIX transfer only a tax entry hides the PIX tab.
        {341, nullptr, "dbFormaLancamentoItau", Q("CRÉDITO EM CONTA CORRENTE NO ITAÚ"), false, "TabCreditoCCItau", {}, {},
         {{"MODALIDADE_PAGAMENTO", "01"}}, false, "45", {{"tbPIX", true}, {"TabDupBancariaItau", false}}},
        {341, nullptr, "dbFormaLancamentoItau", Q("PAGAMENTO DE CONCESSIONÁRIAS"), false, "TabDupBancariaItau", {}, {},
         {{"MODALIDADE_PAGAMENTO", "13"}}, false, "45", {{"tbPIX", true}, {"TabCreditoCCItau", false}}},
        {341, nullptr, "dbFormaLancamentoItau", Q("IPVA"), false, "TabIpvaItau", {}, {},
         {{"MODALIDADE_PAGAMENTO", "25"}}, false, "45", {{"tbPIX", true}, {"TabTributoItau", false}}},
        {341, nullptr, "dbFormaLancamentoItau", Q("DARF NORMAL"), false, "TabTributoItau", {}, {},
         {{"MODALIDADE_PAGAMENTO", "16"}}, false, "45", {{"tbPIX", false}, {"TabIpvaItau", false}}},
    };
    // The trace names the entry and the mode, since the same entry text can occur in both modes
    // and a failure would otherwise not say which of them it came from.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString() + (c.novo ? " (new)" : " (edit)"));
        // Written for every case, also those of other banks, so a layout set by one case does not
        // carry over into the next. A layout goes in quoted, 'PAGFOR' for example, and a null
        // pointer as the bare word NULL.
        Run(QStringLiteral("UPDATE kaldo_fin.banco SET leiaute_pagfor = %1 WHERE codigo_banco = 237")
                .arg(c.leiaute ? QStringLiteral("'%1'").arg(Q(c.leiaute)) : Q("NULL")));
        // The form opens inside this call, after the layout is in the database. `antes` matters
        // for stored rows alone, as a new row is not built from it.
        Pagina(c.banco, c.novo, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            // The message comes up while the entry is being chosen, so it has to be announced
            // before Escolhe is called.
            if (c.avisa)
                ui.ExpectMessageBox(Q("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                                      "permite o envio.\r\nPor Favor verificar."),
                                    Q(".:: Advertência ::."));
            Escolhe(f, c.seletor, c.entrada);
            // Going from the sheet to its own page control avoids naming each bank's control in
            // the table. Being the active page and having its tab on show are separate conditions,
            // and both are checked.
            auto* ativa = dynamic_cast<TTabSheet*>(C(f, c.ativa));
            ASSERT_NE(ativa, nullptr);
            EXPECT_EQ(ativa->PageControl()->ActivePage(), ativa);
            EXPECT_TRUE(ativa->TabVisible());
            // TControl is the common base of what the table lists here, which is not panels alone:
            // the TED CIP case checks the label Label2 in the same way.
            for (const auto& [nome, visivel] : c.paineis)
                EXPECT_EQ(dynamic_cast<TControl*>(C(f, nome))->Visible(), visivel) << nome;
            for (const auto& [nome, legenda] : c.legendas)
                EXPECT_EQ(dynamic_cast<TControl*>(C(f, nome))->Caption(), Q(legenda)) << nome;
            for (const auto& [coluna, valor] : c.colunas) EXPECT_EQ(Col(f, coluna), Q(valor)) << coluna;
            // Asks for the tab rather than the page: a page behind the active one can still have
            // its tab on show, as tbPIX does when "IPVA" is chosen after a PIX transfer.
            for (const auto& [nome, visivel] : c.abas)
                EXPECT_EQ(dynamic_cast<TTabSheet*>(C(f, nome))->TabVisible(), visivel) << nome;
        }, QString(), QString(), c.antes);
    }
}

// Three bank codes are typed in turn on the same open page. The order matters: 341 shows the
// fields, 237 hides them and 745 has to bring them back, so a panel that merely stayed hidden
// would fail.
TEST_F(Formas, TheDdaSupplierBankNamesTheBankAndShowsTheDdaFieldsForAnotherBankThan237) {
    Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237"));
    Pagina(237, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "DBComboBox1", Q("Rastreamento de Titulo (DDA)"));
        auto* banco = dynamic_cast<TDBEdit*>(C(f, "DBEdit115"));
        ASSERT_NE(banco, nullptr);
        auto* dda = dynamic_cast<TControl*>(C(f, "Panel14"));
        struct Caso {
            const char* codigo;
            bool campos;
            const char* nome;
        } casos[] = {{"341", true, "Itaú"}, {"237", false, "Bradesco"}, {"745", true, "Citibank"}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo);
            ASSERT_TRUE(ui.robot.TypeOver(banco, Q(c.codigo)).Ok());
            // A data-bound edit hands its text to the field when focus leaves it, so the panel and
            // the bank name are read after moving to another control.
            ASSERT_TRUE(ui.robot.Focus(f.DBEdit2).Ok());
            EXPECT_EQ(dda->Visible(), c.campos);
            EXPECT_EQ(Col(f, "BANCO_CREDITO"), Q(c.nome));
        }
    }, QString(), QString(), "30");
    // Puts the layout back to NULL, because Pagina resets the title's payments but not the bank's
    // row. It runs even when an ASSERT in the callback fails, as that leaves the callback alone.
    Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = NULL WHERE codigo_banco = 237"));
}

// Both stored rows start with purpose 22. With the box ticked it stays 22 and the tax tab remains
// available; with it unticked the choice rewrites it to 98 and hides that tab. The bill page is
// the active one in both cases.
TEST_F(Formas, BancoDoBrasilBillsWithBarcodeFollowTheFgtsBox) {
    for (int fgts : {1, 0}) {
        SCOPED_TRACE(fgts);
        Pagina(1, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            Escolhe(f, "dbFormaLancamento", Q("Pagamento de Contas e Tributos com Código de Barras"));
            EXPECT_EQ(f.pgFormaLancBB->ActivePage(), f.TabDupBancariaBB);
            EXPECT_EQ(f.TabTributoBB->TabVisible(), fgts == 1);
            EXPECT_EQ(f.TributoBB.pnlFGTS->Visible(), fgts == 1);
            // The FGTS payment keeps its service type, so its panel is left as it was.
            EXPECT_TRUE(f.TributoBB.pnlTipoServicoTributo->Visible());
            EXPECT_TRUE(f.ckPagFGTSBB->Visible());
            EXPECT_FALSE(f.pnlDadosFavorecidoBB->Visible());
            EXPECT_EQ(Col(f, "FINALIDADE_DOC"), fgts == 1 ? Q("22") : Q("98"));
            EXPECT_EQ(Col(f, "MODALIDADE_PAGAMENTO"), Q("11"));
        }, Q("pagamento_fgts, finalidade_doc"), QStringLiteral("%1, '22'").arg(fgts));
    }
}

TEST_F(Formas, BancoDoBrasilTaxEmptiesACarriedNameAndAnUnlistedCodeOnlyTheRules) {
    // "99" is no Banco do Brasil code: the sub-pages stay as they were (here as
    // created).
    Pagina(1, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Nothing is chosen in this first page, so the state seen comes from opening the form on
        // the stored code.
        for (TTabSheet* t : {f.TabCreditoCCBB, f.TabDupBancariaBB, f.TabTributoBB}) EXPECT_TRUE(t->TabVisible()) << t->Name().toStdString();
        EXPECT_FALSE(f.ckPagFGTSBB->Visible());
        EXPECT_TRUE(f.dbAgFornBB->Enabled());
        EXPECT_TRUE(f.pnlTipoServPagBB->Visible());
    }, QString(), QString(), "99");
    Pagina(1, true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Checked before the choice, so that the empty name further down is known to come from
        // choosing the tax entry and not from a row that had no name.
        EXPECT_EQ(Col(f, "RAZAO_SOCIAL_FAVORECIDO"), Q("Fornecedor Ativo"));   // from the title
        Escolhe(f, "dbFormaLancamento", Q("Tributo - DARF Normal"));
        EXPECT_EQ(Col(f, "RAZAO_SOCIAL_FAVORECIDO"), QString());
    });
}

TEST_F(Formas, RealPurposeAndPayeeByEntry) {
    // Bills with barcode: the purpose by the FGTS box on a new row, kept on a stored one.
    for (int fgts : {0, 1}) {
        Pagina(356, true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            // The box is set before the entry is chosen because the choice is what reads it: 0
            // gives purpose 98 and 1 gives 22.
            f.MainTable->FieldByName(Q("PAGAMENTO_FGTS"))->SetAsFloat(fgts);
            Escolhe(f, "dbFormaLancamentoReal", Q("Pagamento de Contas e Tributos com Código de Barras"));
            EXPECT_EQ(Col(f, "FINALIDADE_DOC"), fgts == 0 ? Q("98") : Q("22")) << fgts;
        });
    }
    // The stored row has the FGTS box ticked, which would give 22 on a new row; finding 14 again
    // shows that the stored purpose wins.
    Pagina(356, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "dbFormaLancamentoReal", Q("Pagamento de Contas e Tributos com Código de Barras"));
        EXPECT_EQ(Col(f, "FINALIDADE_DOC"), Q("14"));
    }, Q("finalidade_doc, pagamento_fgts"), Q("'14', 1"));
    struct Caso {
        const char* entrada;
        bool esvazia;
    };
    // Every case starts from the same stored payee, 'PAGO' and 'J'. The first three entries must
    // empty both columns and the last three must leave both alone.
    for (const Caso& c : {Caso{"Tributo - DARF Normal", true}, Caso{"Pagamento com Autenticação", true},
                          Caso{"Tributo - Licenciamento SP", true}, Caso{"Crédito em Conta Corrente", false},
                          Caso{"Pagamento de Títulos de Outros Bancos", false}, Caso{"TED - Outra Titularidade", false}}) {
        SCOPED_TRACE(c.entrada);
        Pagina(356, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            Escolhe(f, "dbFormaLancamentoReal", Q(c.entrada));
            EXPECT_EQ(Col(f, "RAZAO_SOCIAL_FAVORECIDO"), c.esvazia ? QString() : Q("PAGO"));
            EXPECT_EQ(Col(f, "TIPO_PESSOA_FAVORECIDO"), c.esvazia ? QString() : Q("J"));
        }, Q("razao_social_favorecido, tipo_pessoa_favorecido"), Q("'PAGO', 'J'"));
    }
}

TEST_F(Formas, HsbcFillsANewRowFromTheSupplierAndClearsItsOwnBankForOtherBanks) {
    Pagina(399, true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Name and document are already there when the page opens. They are read again after the
        // choice to show that the credit entry leaves them in place.
        EXPECT_EQ(Col(f, "RAZAO_SOCIAL_FAVORECIDO"), Q("Fornecedor Ativo"));
        EXPECT_EQ(Col(f, "CNPJ_CPF_FAVORECIDO"), Q("11144477735"));
        Escolhe(f, "DBComboBox2", Q("Crédito Conta Corrente"));
        EXPECT_EQ(Col(f, "RAZAO_SOCIAL_FAVORECIDO"), Q("Fornecedor Ativo"));
        EXPECT_EQ(Col(f, "CNPJ_CPF_FAVORECIDO"), Q("11144477735"));
        EXPECT_EQ(Col(f, "TIPO_CONTA"), Q("1"));
    });
    // Pairs of stored supplier bank and expected result: 399, the paying bank itself, is emptied,
    // while bank 1 stays.
    for (auto [banco, fica] : {std::pair{"399", ""}, std::pair{"1", "1"}}) {
        Pagina(399, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            Escolhe(f, "DBComboBox2", Q("Liquidação de Títulos em Carteira em outros Bancos"));
            EXPECT_EQ(Col(f, "CODIGO_BANCO_FORNECEDOR"), Q(fica)) << banco;
            EXPECT_EQ(f.PageControl3->ActivePage(), f.TabSheet2);
            // The caption has "de Cobrança", which the selector's text lacks, so this form is not
            // captioned with a copy of the chosen entry.
            EXPECT_EQ(f.TabSheet2->Caption(), Q("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
            EXPECT_EQ(Col(f, "FINALIDADE_DOC"), Q("1"));
        }, Q("codigo_banco_fornecedor"), Q(banco));
    }
}

// The second page makes three choices in a row, each starting from what the previous one left: the
// account credit forces bank 33 and locks the field, the savings credit restores 341 and unlocks
// it, and the tax entry then warns. Reordering them would change what is being checked.
TEST_F(Formas, SantanderCreditNeedsASantanderAccountAndWarnsOfTheElectronicRemark) {
    // The supplier already at 33: no message.
    Run(Q("UPDATE kaldo_mat.fornecedor SET codigo_banco = 33 WHERE codigo_fornecedor = 7520"));
    Pagina(33, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "dbFormaLancamentoSantander", Q("Crédito em Conta Corrente"));
        EXPECT_EQ(Col(f, "CODIGO_BANCO_FORNECEDOR"), Q("33"));
        EXPECT_EQ(Col(f, "CODIGO_COMPENSACAO"), Q("000"));
    });
    // The supplier is changed between the two pages, so the second form opens with a supplier
    // whose bank, 341, differs from the paying bank.
    Run(Q("UPDATE kaldo_mat.fornecedor SET codigo_banco = 341 WHERE codigo_fornecedor = 7520"));
    Pagina(33, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        ui.ExpectMessageBox(Q("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o "
                              "pagamento!!"),
                            Q(".:: Somente Transferência Bancária ::."));
        Escolhe(f, "dbFormaLancamentoSantander", Q("Crédito em Conta Corrente"));
        EXPECT_EQ(Col(f, "CODIGO_BANCO_FORNECEDOR"), Q("33"));
        EXPECT_FALSE(f.dbeCodBancoFornSantander->Enabled());
        // Another entry takes the supplier's bank again.
        Escolhe(f, "dbFormaLancamentoSantander", Q("Crédito em Conta Poupança"));
        EXPECT_EQ(Col(f, "CODIGO_BANCO_FORNECEDOR"), Q("341"));
        EXPECT_TRUE(f.dbeCodBancoFornSantander->Enabled());
        // A tax entry cannot be sent electronically: one warning, the entry stays.
        ui.ExpectMessageBox(Q("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o "
                              "envio.\r\nPor Favor verificar."),
                            Q(".:: Advertência ::."));
        Escolhe(f, "dbFormaLancamentoSantander", Q("Tributo - DARF Normal"));
        EXPECT_EQ(Col(f, "MODALIDADE_PAGAMENTO"), Q("16"));
        EXPECT_EQ(f.pgFormaLancSantander->ActivePage(), f.TabTributoSantander);
    });
}

// Pagina is tied to title 753001, so the steps are repeated here for 753002, with its own payment
// number. The entries are chosen one after another on one page, and the bank must be locked after
// each; the tax entry is expected to bring no message for this title.
TEST_F(Formas, SantanderKeepsTheBankOfAFavouredPartyLockedForEveryEntry) {
    Run(Q("DELETE FROM kaldo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 753002"));
    Pagamento(753201, 753002, 33, "05");
    AbreTitulo(753002);
    Mostra([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        for (const char* e : {"Crédito em Conta Poupança", "Ordem de Pagamento/Recibo", "Liquidação de Títulos outros Bancos",
                              "Tributo - DARF Normal"}) {
            Escolhe(f, "dbFormaLancamentoSantander", Q(e));
            EXPECT_FALSE(f.dbeCodBancoFornSantander->Enabled()) << e;
            EXPECT_FALSE(f.psqBancoSantander1->Enabled()) << e;
        }
    });
}

TEST_F(Formas, ItauPixTransferKeepsAKeyAndFillsAnEmptyOneFromTheSupplier) {
    Pagina(341, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "dbFormaLancamentoItau", Q("PIX TRANSFERÊNCIA"));
        EXPECT_EQ(Col(f, "CHAVE_PIX"), Q("+5551999990000"));
        EXPECT_EQ(Col(f, "TIPO_CHAVE"), Q("01"));
        // The credit page gives way to the PIX page, and the supplier's bank must be a real null,
        // which a comparison as text would not prove.
        EXPECT_TRUE(f.MainTable->FieldByName(Q("CODIGO_BANCO_FORNECEDOR"))->IsNull());
        EXPECT_FALSE(f.TabCreditoCCItau->TabVisible());
        EXPECT_TRUE(f.tbPIX->TabVisible());
        EXPECT_EQ(Col(f, "FINALIDADE_DOC"), Q("20"));
    }, Q("chave_pix, tipo_chave"), Q("'+5551999990000', '01'"));
    Pagina(341, true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        // Both columns are cleared by hand so that the key starts empty whatever the new row was
        // given. The choice then has to supply the key and its type together, here an e-mail
        // address with type 02.
        f.MainTable->FieldByName(Q("CHAVE_PIX"))->Clear();
        f.MainTable->FieldByName(Q("TIPO_CHAVE"))->Clear();
        Escolhe(f, "dbFormaLancamentoItau", Q("PIX TRANSFERÊNCIA"));
        EXPECT_EQ(Col(f, "CHAVE_PIX"), Q("fornecedor@exemplo.com.br"));
        EXPECT_EQ(Col(f, "TIPO_CHAVE"), Q("02"));
        EXPECT_FALSE(f.memoQRCode->Enabled());
        EXPECT_TRUE(f.memoChave->Enabled());
    });
}

// The reverse of a transfer by key: the row is stored with a key, its type and a QR code, and the
// choice must drop the first two and keep the third. The editors follow, with the QR code open for
// typing and the key closed.
TEST_F(Formas, CnabPixQrCodeClearsBankAccountAndKey) {
    Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237"));
    Pagina(237, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "DBCBFormaLancamentoBradesco", Q("Pix QR-CODE"));
        EXPECT_EQ(Col(f, "MODALIDADE_PAGAMENTO"), Q("47"));
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "TIPO_CHAVE",
                              "CHAVE_PIX"})
            EXPECT_TRUE(f.MainTable->FieldByName(Q(c))->IsNull()) << c;
        EXPECT_EQ(Col(f, "PIX_QRCODE"), Q("000201QR"));
        EXPECT_TRUE(f.TabPix->TabVisible());
        EXPECT_FALSE(f.TabCreditoCCBradesco->TabVisible());
        EXPECT_TRUE(f.DBM_pix_qrcode->Enabled());
        EXPECT_FALSE(f.DBM_chave_pix->Enabled());
    }, Q("tipo_chave, chave_pix, pix_qrcode"), Q("'02', 'a@b.com', '000201QR'"));
}

// The same entry is chosen on a stored and on a new row. The stored values J, 9 and 98 differ from
// the defaults F, 2 and 20 in all three columns, so a single default written during an edit would
// show.
TEST_F(Formas, ChoosingWhileOnlyEditingNeverSetsTheInsertDefaults) {
    Pagina(341, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "dbFormaLancamentoItau", Q("CRÉDITO EM CONTA CORRENTE NO ITAÚ"));
        EXPECT_EQ(Col(f, "TIPO_PESSOA_FAVORECIDO"), Q("J"));
        EXPECT_EQ(Col(f, "TIPO_CONTRIBUINTE"), Q("9"));
        EXPECT_EQ(Col(f, "FINALIDADE_DOC"), Q("98"));
    }, Q("tipo_pessoa_favorecido, tipo_contribuinte, finalidade_doc"), Q("'J', '9', '98'"));
    Pagina(341, true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "dbFormaLancamentoItau", Q("CRÉDITO EM CONTA CORRENTE NO ITAÚ"));
        EXPECT_EQ(Col(f, "TIPO_PESSOA_FAVORECIDO"), Q("F"));
        EXPECT_EQ(Col(f, "TIPO_CONTRIBUINTE"), Q("2"));
        EXPECT_EQ(Col(f, "FINALIDADE_DOC"), Q("20"));
    });
}

TEST_F(Formas, TheListedSelectorsStoreTheCodeAndCopyTheText) {
    // Banrisul lists its forms of posting from the database, ordered by text.
    Pagina(41, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        TDBLookupComboBox* c = f.cmbBanrisulModalidade;
        // Stops the test if the list has another length, since the item is chosen by position
        // below and index 1 would otherwise mean something else.
        ASSERT_EQ(c->ListCount(), 2);
        EXPECT_EQ(c->ListText(0), Q("Crédito em Conta Corrente"));
        EXPECT_EQ(c->ListText(1), Q("Transferências via PIX"));
        // This selector is driven through its own UserSelect, run by the robot, instead of
        // Escolhe. One choice must fill two columns: the code 45 and the text shown in the list.
        EXPECT_TRUE(ui.robot.Run(c, [&] { c->UserSelect(1); }).Ok());
        EXPECT_EQ(Col(f, "MODALIDADE_PAGAMENTO"), Q("45"));
        EXPECT_EQ(Col(f, "DESCRICAO_MODALIDADE"), Q("Transferências via PIX"));
    });
}

TEST_F(Formas, ItauFillsPayerAndDrawerFromTheLocalCompanyAndThePayee) {
    Pagina(341, true, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "dbFormaLancamentoItau", Q("TED - OUTRO TITULAR"));
        EXPECT_EQ(Col(f, "RAZAO_SOCIAL_PAGADOR"), Q("Pagadora Um"));
        // The drawer is compared with the payee's columns rather than with fixed texts, so the
        // check is on the copy and holds whichever supplier the title has.
        EXPECT_EQ(Col(f, "RAZAO_SOCIAL_SACADOR"), Col(f, "RAZAO_SOCIAL_FAVORECIDO"));
        EXPECT_EQ(Col(f, "CNPJ_CPF_SACADOR"), Col(f, "CNPJ_CPF_FAVORECIDO"));
    });
}

// The service types a form of posting allows: Itaú's first nine, and the
// CNAB 240 "Pagamento de Dividendos" item, kept enabled for the tax forms.
TEST_F(Formas, TheServiceTypesFollowTheFormOfPosting) {
    struct Caso {
        const char* entrada;
        const char* ligados;   // the first nine items, 1 enabled
    };
    // Positions count from 0. "111011111" means that item 3 alone is disabled, and "000100000" for
    // DARF NORMAL that item 3 alone is enabled.
    for (const Caso& c : {Caso{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "111011111"}, Caso{"DARF NORMAL", "000100000"},
                          Caso{"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "101001001"}, Caso{"CARTÃO SALÁRIO", "000010000"}}) {
        SCOPED_TRACE(c.entrada);
        Pagina(341, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
            Escolhe(f, "dbFormaLancamentoItau", Q(c.entrada));
            QString ligados;
            for (int i = 0; i < 9; ++i) ligados += f.rgTipoServicoItau->Buttons(i)->Enabled() ? u'1' : u'0';
            EXPECT_EQ(ligados, Q(c.ligados));
            // The tenth item is outside the pattern: it must stay enabled for all four entries.
            EXPECT_TRUE(f.rgTipoServicoItau->Buttons(9)->Enabled());
        });
    }
    // The selector used next belongs to the CNAB 240 layout, so the layout is stored before the
    // page opens.
    Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237"));
    Pagina(237, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "DBCBFormaLancamentoBradesco", Q("Tributo - GARE-SP ICMS\t"));
        // Item 3 must stay enabled for a tax entry while item 0 is switched off, which shows that
        // the entry restricts the list and does not leave it all enabled.
        EXPECT_TRUE(f.rgTipoServicoBradesco->Buttons(3)->Enabled());
        EXPECT_FALSE(f.rgTipoServicoBradesco->Buttons(0)->Enabled());
    });
}

TEST_F(Formas, ScreenshotsOfTheItauTaxTheCnabPixAndTheBancoDoBrasilSettlementWithFgts) {
    Pagina(341, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "dbFormaLancamentoItau", Q("DARF NORMAL"));
        // The picture is taken inside the callback, while the form is open and already shows the
        // result of the choice.
        SalvaImagem(f.Widget()->grab().toImage(), Q("modalidade_itau_tributo.png"));
    }, Q("razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido"), Q("'FORNECEDOR ATIVO', 'F', '11144477735'"));
    Run(Q("UPDATE kaldo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237"));
    Pagina(237, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "DBCBFormaLancamentoBradesco", Q("Pix Transferência"));
        // The PIX page is brought to the front explicitly so that the picture shows it, whichever
        // page the choice left active.
        f.pgFormaLancBradesco->SetActivePage(f.TabPix);
        SalvaImagem(f.Widget()->grab().toImage(), Q("modalidade_cnab240_pix.png"));
    }, Q("razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido"), Q("'FORNECEDOR ATIVO', 'F', '11144477735'"));
    Pagina(1, false, [&](TF_Titulo_Pagar_Detalhe_Modalidade& f) {
        Escolhe(f, "dbFormaLancamento", Q("Pagamento de Contas e Tributos com Código de Barras"));
        // The FGTS box is stored as 1, which keeps the tax tab available beside the bill page.
        // This is checked even when no picture is saved.
        EXPECT_TRUE(f.TabTributoBB->TabVisible());
        SalvaImagem(f.Widget()->grab().toImage(), Q("modalidade_bb_fgts.png"));
    }, Q("razao_social_favorecido, pagamento_fgts"), Q("'FORNECEDOR ATIVO', 1"));
}

} // namespace
