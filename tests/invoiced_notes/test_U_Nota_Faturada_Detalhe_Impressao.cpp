// The document print dialog of the invoiced notes: its show, the dot-matrix
// print through the bank's routine, the laser print through the boleto
// engine and through the boleto kit, and the production kit's slip.
#include "invoiced_notes/U_Nota_Faturada_Detalhe_Impressao.h"

#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbTitulo.h"
#include "core/U_KALDO_Consultas.h"
#include "edoc/U_CobreBemX.h"
#include "edoc/U_CobreBemXKit.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "invoicing/screen/U_MensagemNossoNumero.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/boleto/BoletoFixtures.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <QProcess>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// ---------------------------------------------------------------- recorders

// What the dot-matrix routine found when the dispatch called it.
struct ChamadaBoleto {
    // The addresses of the caller's two pointer variables, not of the objects they point to. A
    // test compares them with &d->Q_Impressao_Boleto and &d->RDprint to prove that the dialog
    // passes its own members by address.
    const void* enderecoDataset = nullptr;
    const void* enderecoImpressora = nullptr;
    bool fechado = false;
    QString sql;
    QString numero, banco, dataBase;
    // The numero_titulo of each row the routine reads, in the order of the query. An empty list
    // means that the routine was called but no title qualified.
    QStringList chave0;
};
// Kept at namespace scope because the exported routine is a plain function with no context
// argument. InsertRows empties it, so calls don't carry over from one test to the next.
std::vector<ChamadaBoleto> chamadasBoleto;

// Records everything the caller prepared, then runs the query as a real routine would and closes
// it again. The parameter list has to stay as it is: the export table holds this function through
// a reinterpret_cast, so the compiler won't notice a signature that no longer fits the calls made
// through it.
void Grava_Boleto(TQuery** Q, TRDprint** R) {
    ChamadaBoleto c;
    c.enderecoDataset = Q;
    c.enderecoImpressora = R;
    // The state has to be read before Open below; read afterwards, fechado would be false on each
    // call.
    c.fechado = !(*Q)->Active();
    c.sql = (*Q)->SQL().Text();
    c.numero = (*Q)->ParamByName(QStringLiteral("numero_primeiro_boleto")).AsString();
    c.banco = (*Q)->ParamByName(QStringLiteral("banco")).AsString();
    c.dataBase = (*Q)->ParamByName(QStringLiteral("data_base")).AsString();
    (*Q)->Open();
    // Reads to the end of the data, so chave0 shows which titles the key list in CLAUSULA_IN and
    // the bank filter let through.
    for (; !(*Q)->Eof(); (*Q)->Next()) c.chave0 << (*Q)->FieldByName(QStringLiteral("numero_titulo"))->AsString();
    (*Q)->Close();
    chamadasBoleto.push_back(c);
}

// The name ex_teste_boleto is the one bank 341 carries in procedure_imprime_boleto. Bank 104
// carries ex_nao_existe, which has no entry here, and that is how a test reaches the "routine not
// found" message.
const TExportacao kEntradasBoleto[] = {
    {903, "ex_teste_boleto", TFamiliaExportacao::Boleto, TArgumentosExportacao::EnderecosBoleto, "Grava_Boleto",
     reinterpret_cast<TRotinaExportada>(&Grava_Boleto)},
};
// The dialog keeps only a pointer to the table, so the table must outlive it. A function-local
// static is built on the first call and stays until the program ends.
const TTabelaExportacoes& TabelaBoleto() {
    static const TTabelaExportacoes t{kEntradasBoleto};
    return t;
}

// What the kit was handed when asked to print.
struct ContaGravada {
    // Copies of the account's settings taken at the moment of printing. The tests read them after
    // the click, when they have no account object to look at.
    QString banco, agencia, conta, cedente, inicio, fim, proximo, layout, html, imagens, logotipo;
    QString codigoBeneficiario, digitoBeneficiario, cnpjBeneficiario;
    int margem = 0;
    std::vector<TCobreBemXDocumento> documentos;
};
// One entry per print request. It sits outside the class because the dialog gets its kit accounts
// from a factory, and the tests never hold one themselves.
std::vector<ContaGravada> contasKit;
// What the recorded kit answers when asked for its mask length. A test must set it before it
// clicks print; InsertRows puts it back to 8, the length the real TCobreBemXKit also reports.
int mascaraKit = 8;

// Takes the place of the real kit: it inherits the fields the dialog fills in and produces no
// paper. The factory set in InsertRows hands out a new one per request, so no field value passes
// from one account to another.
class KitGravador : public ICobreBemXContaCorrente {
public:
    int MascaraNossoNumero() const override { return mascaraKit; }
    // Called once the account and its documents are filled in, so the copy shows the complete
    // hand-over. A refusal that comes earlier leaves contasKit empty, and the tests rely on that.
    void ImprimeBoletosSemPreview() override {
        ContaGravada c;
        c.banco = CodigoBanco;
        c.agencia = CodigoAgencia;
        c.conta = NumeroContaCorrente;
        c.cedente = CodigoCedente;
        c.codigoBeneficiario = Beneficiario.Codigo;
        c.digitoBeneficiario = Beneficiario.Digito;
        c.cnpjBeneficiario = Beneficiario.CNPJ;
        c.inicio = InicioNossoNumero;
        c.fim = FimNossoNumero;
        c.proximo = ProximoNossoNumero;
        c.layout = PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto;
        c.html = PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado;
        c.imagens = PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras;
        c.logotipo = PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo;
        c.margem = PadroesBoleto.PadroesBoletoImpresso.MargemSuperior;
        // Copies the whole vector, so the documents stay readable after this account is destroyed.
        c.documentos = DocumentosCobranca;
        contasKit.push_back(c);
    }
};

// What the engine printed, title by title.
struct SlipGravado {
    // Plain copies of the values on one engine title. Comparing slips with one another is what
    // reveals a value left over from the title before.
    QString banco, carteira, nosso, local, correspondente, tipoContrato, numeroContrato, digitoContrato;
    QStringList instrucoes;
    // The starting value is neither of the kinds the tests expect, so a slip that was never filled
    // in can't pass for a correct one.
    TEspecieDocumento especie = edRecibo;
    TTipoInscricao tipoSacado = tiOutro;
    QString sacadoAvalista;
    // Amounts are held as double. Those compared with plain equality are whole numbers such as 10
    // and 25, which a double represents exactly.
    double abatimento = 0, desconto = 0, mora = 0, descontoAbatimento = 0;
    TDateTime dataAbatimento = 0, dataDesconto = 0;
};

// The rows of the dialog's tests: company OUTR 32002 (its load list 32002,
// notes 700 and 701) with collection titles on bank 341, a kit account of
// bank 104, the dot-matrix routine of the test table.
const char* const kLinhasBoleto[] = {
    "delete from kaldo_fin.banco where codigo_banco between 1 and 999",
    "insert into kaldo_fin.banco (codigo_banco, sequencial_conta_corrente, nome, tipo_numeracao_boleto, numero_boleto,"
    " procedure_imprime_boleto, observacao_boleto, html_boleto_cobrebemx) values"
    " (341, 32001, 'Banco Itaú', 'C', 0, 'ex_teste_boleto', null, null),"
    " (104, 32002, 'Caixa Econômica', 'C', 0, 'ex_nao_existe', null, null),"
    " (237, 32003, 'Bradesco', 'C', 0, null, null, null), (107, 32003, 'BBM', 'C', 0, null, null, null),"
    " (741, 32003, 'Ribeirão Preto', 'C', 0, null, null, null), (453, 32003, 'Rural', 'C', 0, null, null, null),"
    " (399, 32003, 'HSBC', 'C', 0, null, null, null), (320, 32003, 'BIC', 'C', 0, null, null, null),"
    " (422, 32003, 'Safra', 'C', 0, null, null, null)",
    "delete from kaldo_fin.agencia where codigo_banco between 1 and 999",
    "insert into kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia) values"
    " (341, '1234', '5'), (104, '4321', ' '), (237, '0001', '9'), (107, '0001', '9'), (741, '0001', '9'),"
    " (453, '0001', '9'), (399, '0001', '9'), (320, '0001', '9'), (422, '0001', '9')",
    "delete from kaldo_fin.conta_corrente where sequencial_conta_corrente between 32000 and 32999",
    "insert into kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, codigo_banco, codigo_agencia,"
    " descricao, numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg, codigo_empresa,"
    " codigo_cedente, digito_cedente, utiliza_cobrebemx, identificacao_empresa_cobranca) values"
    " (32001, '6789012', '3', 341, '1234', 'Cobrança Itaú', 100, 1, 99999, 1, 10, 32002, '12345', '6', 0,"
    "  '12345678901234'),"
    " (32002, '5555', '1', 104, '4321', 'Cobrança Caixa', 5000, 1, 99999, 1, 10, 32002, '777', '1', 1, null),"
    " (32003, '1111', '2', 237, '0001', 'Outros', 10, 1, 99999, 1, 10, 32002, '888', '2', 0, '12345678901234')",
    "delete from kaldo_fin.carteira where codigo_banco between 1 and 999",
    "delete from kaldo_fin.homologacao_boleto where sequencial_conta_corrente between 32000 and 32999",
    "insert into kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) values"
    " (32002, 32001, 1), (32002, 32002, 1), (32002, 32003, 1)",
    "update kaldo_fin.especie_cobranca set carteira = '109', multa = 2, percentual_mora_diaria = 3, codigo_banco = 341 "
    " where id_especie_cobranca = 32002",
    "update kaldo_ven.pedido set id_especie_cobranca = 32002 where sequencial_pedido in (32021, 32022)",
    "delete from kaldo_fin.parametros where codigo_empresa between 32000 and 32999",
    "insert into kaldo_fin.parametros (codigo_empresa, imprime_boleto_laser, caminho_imagens_cobrebemx) values"
    " (32002, 1, '/opt/imagens')",
    "update kaldo_fis.empresa set email_financeiro = 'financeiro@outra.example', endereco = 'Rua Um', cep = '78000000'"
    " where codigo_empresa = 32002",
    "update kaldo_fin.cliente set tipo_pessoa = 'J', cep = '78000-000' where codigo_cliente = 32001",
    "insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_banco, codigo_cliente,"
    " codigo_empresa, codigo_empresa_local, numero_titulo, data_emissao, data_vencimento, valor, mora_diaria, desconto,"
    " data_desconto, multa, sequencial_nota_saida) values"
    " (32101, 32002, 341, 32001, 32002, 32002, '700-1', timestamp '2026-03-05', timestamp '2026-04-05', 100, 0.5, 10,"
    "  timestamp '2026-04-01', 2, 32021),"
    " (32102, 32002, 341, 32001, 32002, 32002, '701-1', timestamp '2026-03-05', timestamp '2026-04-06', 200, 0.5, 0,"
    "  null, 2, 32022)",
    "insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
    " sequencial_pedido) values (32101, 32021, 32021), (32102, 32022, 32022)",
};

// Each test gets the rows of NotaFaturada plus the bank rows, a recording kit and empty recorders.
// A test usually changes some rows, calls Dialogo, chooses notes and bank, clicks a print button
// and then reads the recorders.
class DetalheImpressao : public NotaFaturada {
protected:
    // The base rows must go in first, because several statements of kLinhasBoleto only update
    // orders, company and client that they don't insert themselves.
    void InsertRows() override {
        NotaFaturada::InsertRows();
        // The statements contain accented names, so they are decoded as UTF-8. They run in array
        // order, in which each delete comes before the insert that refills the same key range.
        for (const char* l : kLinhasBoleto) Run(QString::fromUtf8(l));
        chamadasBoleto.clear();
        contasKit.clear();
        mascaraKit = 8;
        slips.clear();
        // Setting a factory returns the one it replaces, which TearDown needs in order to put it
        // back.
        anterior = DefinirFabricaCobreBemX([] { return std::make_unique<KitGravador>(); });
    }
    void TearDown() override {
        // The dialog goes first, while the factory and the base fixture it was opened on are still
        // in place. Its print callback also captures this fixture.
        d.reset();
        // The factory is shared by the whole program; without this, tests that run later would
        // still get the recording kit.
        DefinirFabricaCobreBemX(anterior);
        NotaFaturada::TearDown();
    }

    // The dialog as the boleto button opens it, shown without its modal loop.
    TF_Nota_Faturada_Detalhe_Impressao* Dialogo(int romaneio = kRomaneioOutr, int empresa = kOutr) {
        Abre(romaneio, empresa);
        d.reset(CreateForm<TF_Nota_Faturada_Detalhe_Impressao>(Application));
        // The program's own global pointer to the dialog is set by hand here, since the dialog
        // isn't opened through the button that would normally lead to it.
        F_Nota_Faturada_Detalhe_Impressao = d.get();
        // Swaps in the table with the recording routine before any click, so the dot-matrix print
        // finds ex_teste_boleto there.
        d->Exportacoes = &TabelaBoleto();
        d->Empresa = empresa;
        // The parameter must be set before Open, and the list must be open before Show: the dialog
        // is expected to come up with all rows selected and with the first title's bank already in
        // the edit.
        d->Q_Nota->ParamByName(QStringLiteral("romaneio")).SetAsInteger(romaneio);
        d->Q_Nota->Open();
        // The callback receives a reference to the title being printed, so the values are copied
        // out at once instead of keeping the reference.
        d->AoImprimirBoleto = [this](const TgbTitulo& t) { slips.push_back(Slip(t)); };
        d->Show();
        return d.get();
    }
    // Flattens one title through its getters. It is static because it uses nothing of the fixture;
    // whoever calls it decides where the result is stored.
    static SlipGravado Slip(const TgbTitulo& t) {
        SlipGravado s;
        const TgbContaBancaria& c = t.Cedente().ContaBancaria();
        s.banco = c.Banco().Codigo();
        s.carteira = t.Carteira();
        s.nosso = t.NossoNumero();
        s.local = t.LocalPagamento();
        s.correspondente = c.BancoCorrespondente();
        s.tipoContrato = c.TipoContrato();
        s.numeroContrato = c.NumeroContrato();
        s.digitoContrato = c.DigitoContrato();
        s.instrucoes = t.Instrucoes();
        s.especie = t.EspecieDocumento();
        s.tipoSacado = t.Sacado().TipoInscricao();
        s.sacadoAvalista = t.SacadoAvalista().Nome();
        s.abatimento = t.ValorAbatimento().ToDouble();
        s.desconto = t.ValorDesconto().ToDouble();
        s.mora = t.ValorMoraJuros().ToDouble();
        s.descontoAbatimento = t.DescontoAbatimento().ToDouble();
        s.dataAbatimento = t.DataAbatimento();
        s.dataDesconto = t.DataDesconto();
        return s;
    }
    // Only the first note of the list is selected.
    void SoAPrimeira() {
        // The dialog opens with all notes selected, so the old selection must be cleared before
        // one row is added. First then matters because SetCurrentRowSelected acts on the row under
        // the cursor.
        d->DBGrid1->SelectedRows()->Clear();
        d->Q_Nota->First();
        d->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    }
    vcl::test::ActionResult Laser() {
        // Jobs aren't sent to a printer but are still collected in ui.printJobs, so a test can
        // count them. The result of the click tells a normal end (Ok) from a stopped one
        // (Aborted).
        ui.sendPrintJobs = false;
        return ui.robot.Click(d->B_ImpressaoLaser);
    }

    // TFormFree disposes of the form. Tests that loop reset this before the next Dialogo, because
    // d.reset(CreateForm(...)) builds the new form before it releases the old one and two dialogs
    // would exist for a moment.
    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao, TFormFree> d;
    std::vector<SlipGravado> slips;
    TCobreBemXFabrica anterior;
};

// =================================================================== show

TEST_F(DetalheImpressao, OBotaoDaTelaAbreODialogoDoRomaneioComADataBaseQuandoHaIndice) {
    // Delete and insert together give price list 32001 a known index code, whether or not the row
    // was there before.
    Run(QStringLiteral("delete from kaldo_ven.tabela_preco where sequencial_tabela_preco = 32001"));
    Run(QStringLiteral("insert into kaldo_ven.tabela_preco (sequencial_tabela_preco, codigo_indice) values (32001, 2)"));
    // The same note is opened twice, first with no price list on order 32021 and then with the
    // indexed one. Only in the second pass may the base date be enabled.
    for (bool indexado : {false, true}) {
        SCOPED_TRACE(indexado);
        Run(QStringLiteral("update kaldo_ven.pedido set sequencial_tabela_preco = %1 where sequencial_pedido = 32021")
                .arg(indexado ? QStringLiteral("32001") : QStringLiteral("null")));
        Abre(kRomaneioOutr, kOutr);
        EXPECT_TRUE(n->b_imprime_boleto->Visible());
        EXPECT_TRUE(n->Boleto1->Visible());
        // The expectation is registered before the click below, because the click doesn't return
        // until the modal dialog closes. The checks run inside that modal loop.
        ui.ExpectModal<TF_Nota_Faturada_Detalhe_Impressao>([&](TF_Nota_Faturada_Detalhe_Impressao& f) {
            EXPECT_EQ(F_Nota_Faturada_Detalhe_Impressao, &f);
            EXPECT_EQ(f.Empresa, kOutr);
            EXPECT_EQ(f.Q_Nota->RecordCount(), 2);
            EXPECT_EQ(f.AdrockDateTimeEdit1->Enabled(), indexado);
            if (indexado) {
                // The cast to long long drops the time of day. A date value is days plus a
                // fraction, so a server time of 46086.375 (nine in the morning) has to appear in
                // the edit as 46086.
                EXPECT_EQ(f.AdrockDateTimeEdit1->Date(), static_cast<double>(static_cast<long long>(DataHoraServidor())));
            }
            // Leaves the dialog; without it the modal loop, and with it the outer click, would not
            // end.
            EXPECT_TRUE(ui.robot.Click(f.b_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(n->b_imprime_boleto).Ok());
        // The global must be cleared once the dialog is gone, so that nothing reaches a destroyed
        // form through it.
        EXPECT_EQ(F_Nota_Faturada_Detalhe_Impressao, nullptr);
        // Closes the screen so that the next pass opens it again and reads the changed order.
        n->Close();
    }
}

// imprime_boleto_laser decides what the dialog offers: 1 shows the laser button and disables the
// dot-matrix one, 2 leaves dot-matrix without number edits, 0 leaves dot-matrix with them.
TEST_F(DetalheImpressao, OModoDeImpressaoDaEmpresaEscolheOBotaoEONumeroDoPrimeiroBoleto) {
    struct Caso {
        const char* laser;
        bool titulo11;   // a title whose bank number has 11 characters
        bool laserVisivel, imprimeHabilitado, numerosHabilitados;
        double numero;
    };
    // The number is proposed only in mode 0: the 11-character '00000012345' is read as 12345 and
    // the edits offer the next one, 12346. Modes 1 and 2 have the same title and still show 0, as
    // does mode 0 when no title has a number.
    const Caso casos[] = {
        {"1", true, true, false, false, 0},
        {"2", true, false, true, false, 0},
        {"0", true, false, true, true, 12346},
        {"0", false, false, true, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.laser)).arg(c.titulo11).toStdString());
        Run(QStringLiteral("update kaldo_fin.parametros set imprime_boleto_laser = %1 where codigo_empresa = 32002")
                .arg(QString::fromLatin1(c.laser)));
        // Puts the number on title 32102 or takes it off again, so a value from the previous case
        // can't decide this one.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set numero_titulo_banco = %1 where sequencial_titulo_receber = 32102")
                .arg(c.titulo11 ? QStringLiteral("'00000012345'") : QStringLiteral("null")));
        Dialogo();
        EXPECT_EQ(d->B_ImpressaoLaser->Visible(), c.laserVisivel);
        EXPECT_EQ(d->b_imprime->Enabled(), c.imprimeHabilitado);
        EXPECT_EQ(d->boleto_1->Enabled(), c.numerosHabilitados);
        EXPECT_EQ(d->boleto_1->Value(), c.numero);
        // The confirmation edit is prefilled with the same number, so an untouched proposal agrees
        // with itself when the two are compared.
        EXPECT_EQ(d->boleto_2->Value(), c.numero);
        // Releases this dialog before the next case changes the settings and builds another one.
        d.reset();
    }
}

TEST_F(DetalheImpressao, AbreComTodasSelecionadasOBancoDaPrimeiraESeuNomeEPesquisa) {
    Dialogo();
    EXPECT_EQ(d->DBGrid1->SelectedRows()->Count(), 2);
    // Selecting all rows must leave the cursor on the first note again, since the bank is taken
    // from there.
    EXPECT_EQ(d->Q_Nota->RecNo(), 1);
    EXPECT_EQ(d->CurrencyEdit1->Value(), 341);
    // At this point the edit already holds 341 but the label hasn't been looked up. It changes to
    // the bank's name when the focus moves to the grid.
    EXPECT_EQ(d->Label5->Caption(), QStringLiteral("<Todos>"));
    EXPECT_TRUE(ui.robot.Focus(d->DBGrid1).Ok());
    EXPECT_EQ(d->Label5->Caption(), QStringLiteral("Banco Itaú"));
    // The total is formatted with a comma and two decimals; DisplayText is what the grid shows,
    // not the raw value.
    EXPECT_EQ(d->Q_Nota->FieldByName(QStringLiteral("VALOR_TOTAL"))->DisplayText(), QStringLiteral("70,00"));
    EXPECT_EQ(d->Q_Nota->FieldByName(QStringLiteral("SITUACAO"))->AsString(), QString());
    SalvaImagem(d->Widget()->grab().toImage(), QStringLiteral("detalhe_impressao_boleto.png"));
    // The search: F3 on the bank edit; the chosen row's code goes into the edit.
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& f) {
        EXPECT_TRUE(f.WordSearch);
        EXPECT_TRUE(f.Query->SQL().Text().contains(QStringLiteral("KALDO_FIN.Banco")));
        // Moves the search result to bank 104 by its displayed column title, so the row confirmed
        // with B_OK differs from the 341 already in the edit.
        f.Query->Locate(QStringLiteral("Código"), 104);
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    // The click on B_OK happens inside this call, in the expectation registered above. Unlike at
    // the opening, the label then follows the chosen code without any change of focus.
    EXPECT_TRUE(ui.robot.PressKey(d->CurrencyEdit1, VK_F3).Ok());
    EXPECT_EQ(d->CurrencyEdit1->Value(), 104);
    EXPECT_EQ(d->Label5->Caption(), QStringLiteral("Caixa Econômica"));
}

// ============================================================== dot-matrix

TEST_F(DetalheImpressao, ONumeroDoPrimeiroBoletoEConferido) {
    struct Caso {
        int romaneio, empresa;
        double b1, b2;
        TMsgDlgType tipo;
        const char* mensagem;   // nullptr: passes on to the print routine
    };
    // Zero counts as no number and 5 against 6 as a mismatch. Ten digits pass on to the routine,
    // while twelve digits are refused although both edits agree.
    const Caso casos[] = {
        {kRomaneioOutr, kOutr, 0, 0, mtError, "Digite o número do primeiro boleto!"},
        {kRomaneioOutr, kOutr, 5, 6, mtWarning, "Número do boleto não confere! Digite novamente!"},
        {kRomaneioFrig, kFrig, 1234567890, 1234567890, mtError, nullptr},
        {kRomaneioFrig, kFrig, 123456789012, 123456789012, mtError, "Número de Boleto inválido!"},
    };
    // Without a where clause this switches all companies to the mode with number edits, since the
    // cases open two different ones.
    Run(QStringLiteral("update kaldo_fin.parametros set imprime_boleto_laser = 0"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.b1);
        Dialogo(c.romaneio, c.empresa);
        d->boleto_1->SetValue(c.b1);
        d->boleto_2->SetValue(c.b2);
        if (c.mensagem) {
            ui.ExpectMessage(c.tipo, QString::fromUtf8(c.mensagem));
            // Aborted means that the click was cut short after the message, so nothing behind the
            // check ran.
            EXPECT_TRUE(ui.robot.Click(d->b_imprime).Aborted());
        } else {
            // An empty list on bank 0: no routine to call.
            ui.ExpectMessageBox(QStringLiteral("Não foi possível executar a impressão de boletos do banco"),
                                QStringLiteral("Erro na impressão"));
            // Here the number was accepted and the click runs to its end; the message box only
            // reports that the bank has no routine.
            EXPECT_TRUE(ui.robot.Click(d->b_imprime).Ok());
        }
        // Only the mismatch empties both edits and returns the focus to the first, so that the
        // user types the pair again from the start.
        if (c.tipo == mtWarning) {
            EXPECT_TRUE(d->boleto_1->IsEmpty());
            EXPECT_TRUE(d->boleto_2->IsEmpty());
            EXPECT_EQ(d->ActiveControl(), d->boleto_1);
        }
        d.reset();
    }
    // None of the four cases may reach the recorded routine, not even the one whose number is
    // accepted.
    EXPECT_TRUE(chamadasBoleto.empty());
}

TEST_F(DetalheImpressao, ARotinaDoBancoRecebeODatasetFechadoEAsDuasVariaveis) {
    Run(QStringLiteral("update kaldo_fin.parametros set imprime_boleto_laser = 0"));
    Run(QStringLiteral("update kaldo_fin.titulo_receber set situacao = 'I' where sequencial_titulo_receber = 32102"));
    Dialogo();
    // With only note 32021 selected, the key list and the rows read by the routine must come down
    // to that one note.
    SoAPrimeira();
    // Both edits need the same non-zero number, or the checks before the print would stop the
    // click.
    d->boleto_1->SetValue(500);
    d->boleto_2->SetValue(500);
    d->CurrencyEdit1->SetValue(341);
    d->AdrockDateTimeEdit1->SetDate(EncodeDate(2026, 3, 10));
    EXPECT_TRUE(ui.robot.Click(d->b_imprime).Ok());
    // An ASSERT, because the next statement takes element 0 and must not run on an empty vector.
    ASSERT_EQ(chamadasBoleto.size(), 1u);
    const ChamadaBoleto& c = chamadasBoleto[0];
    EXPECT_EQ(c.enderecoDataset, &d->Q_Impressao_Boleto);
    EXPECT_EQ(c.enderecoImpressora, &d->RDprint);
    EXPECT_TRUE(c.fechado);
    // The selected notes don't appear as numbers in the SQL: they are stored in CLAUSULA_IN under
    // key 0 and the query refers to that key. The whole tail is compared, spaces and line break
    // included, because it is appended as text.
    EXPECT_TRUE(c.sql.trimmed().endsWith(QStringLiteral(
        "and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0) \n"
        " order by titulo_receber.numero_titulo")))
        << c.sql.right(200).toStdString();
    // The text kept in sql_impressao_boleto must stay intact at the front, so that each print
    // appends its condition to the same base statement.
    EXPECT_TRUE(c.sql.startsWith(d->sql_impressao_boleto));
    EXPECT_EQ(c.numero.toDouble(), 500);
    EXPECT_EQ(c.banco.toDouble(), 341);
    EXPECT_FALSE(c.dataBase.isEmpty());
    EXPECT_EQ(c.chave0, QStringList{QStringLiteral("700-1")});
    // The same selection as a comma-separated text: sequence 32021, which is the note whose title
    // 700-1 was read above.
    EXPECT_EQ(d->clausula_in, QStringLiteral("32021"));
    // The list is read again afterwards.
    EXPECT_TRUE(d->Q_Nota->Active());
    // The page size that the dialog sets on the printer object for boletos, in lines and columns.
    EXPECT_EQ(d->RDprint->TamanhoQteLinhas(), 24);
    EXPECT_EQ(d->RDprint->TamanhoQteColunas(), 82);
}

// The typed bank keeps the titles whose collection kind collects through it,
// whatever bank the title itself names.
TEST_F(DetalheImpressao, OBancoDaEspecieDeCobrancaEscolheOsTitulosDaRotina) {
    Run(QStringLiteral("update kaldo_fin.parametros set imprime_boleto_laser = 0"));
    // The typed bank is 341 in all three cases. A title on 104 is still found because its
    // collection kind says 341, while a title on 341 is left out when its kind says 237.
    const struct {
        int bancoTitulo, bancoEspecie;
        QStringList titulos;
    } casos[] = {
        {104, 341, {QStringLiteral("700-1")}},
        {341, 237, {}},
        {341, 341, {QStringLiteral("700-1")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.bancoTitulo).arg(c.bancoEspecie).toStdString());
        Run(QStringLiteral("update kaldo_fin.titulo_receber set codigo_banco = %1 where sequencial_titulo_receber = 32101")
                .arg(c.bancoTitulo));
        Run(QStringLiteral("update kaldo_fin.especie_cobranca set codigo_banco = %1 where id_especie_cobranca = 32002")
                .arg(c.bancoEspecie));
        // Each pass looks at element 0, so the previous pass's call has to go first.
        chamadasBoleto.clear();
        Dialogo();
        SoAPrimeira();
        d->boleto_1->SetValue(500);
        d->boleto_2->SetValue(500);
        d->CurrencyEdit1->SetValue(341);
        EXPECT_TRUE(ui.robot.Click(d->b_imprime).Ok());
        // The routine is called once even when no title qualifies; the {341, 237} case ends with
        // one call and an empty chave0.
        ASSERT_EQ(chamadasBoleto.size(), 1u);
        EXPECT_EQ(chamadasBoleto[0].chave0, c.titulos);
        d.reset();
    }
}

TEST_F(DetalheImpressao, SemBancoARotinaEADasNotasSelecionadasDeBancosDiferentesSaoRecusadas) {
    Run(QStringLiteral("update kaldo_fin.parametros set imprime_boleto_laser = 0"));
    // One selected note on 341, the grid's last row on 104.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set codigo_banco = 104 where sequencial_titulo_receber = 32102"));
    Dialogo();
    SoAPrimeira();
    // Zero in the edit means that no bank was typed, so the dialog has to take it from the
    // selected notes.
    d->CurrencyEdit1->SetValue(0);
    d->boleto_1->SetValue(7);
    d->boleto_2->SetValue(7);
    EXPECT_TRUE(ui.robot.Click(d->b_imprime).Ok());
    ASSERT_EQ(chamadasBoleto.size(), 1u);
    // The bank comes from the one selected note, on 341, and not from the last row of the grid, on
    // 104. It chooses the routine, whereas the query parameter checked next keeps the typed 0.
    EXPECT_EQ(d->banco, 341);
    EXPECT_EQ(chamadasBoleto[0].banco.toDouble(), 0);

    // Both selected: the user must name the bank.
    d->CheckBox1->Click();
    ui.ExpectMessage(mtWarning, QStringLiteral("As notas selecionadas são de bancos diferentes. Informe o banco."));
    EXPECT_TRUE(ui.robot.Click(d->b_imprime).Aborted());
    // The count is still 1 from the first print, so the refused click added no call.
    EXPECT_EQ(chamadasBoleto.size(), 1u);

    // A typed bank whose routine is unknown: the message box, the list kept.
    d->CurrencyEdit1->SetValue(104);
    // Bank 104 names a routine that the test table lacks. The click ends normally after the
    // message box, unlike the refusal above.
    ui.ExpectMessageBox(QStringLiteral("Não foi possível executar a impressão de boletos do banco"),
                        QStringLiteral("Erro na impressão"));
    EXPECT_TRUE(ui.robot.Click(d->b_imprime).Ok());
    EXPECT_EQ(chamadasBoleto.size(), 1u);
    // The key list is written before the routine is looked up, so both notes are in it even though
    // nothing was printed.
    EXPECT_EQ(Coluna(QStringLiteral("select numero from kaldo.clausula_in where chave = 0 order by numero")),
              (QStringList{QStringLiteral("32021"), QStringLiteral("32022")}));
}

// =================================================================== laser

TEST_F(DetalheImpressao, LaserRecusaBancoZeroSemSelecaoSemTitulosESemConta) {
    Dialogo();
    // The steps of this test each remove the cause of the previous refusal, so each message
    // appears for its own reason. The bank number is shown with three digits, hence 000.
    d->CurrencyEdit1->SetValue(0);
    ui.ExpectShowMessage(QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"));
    EXPECT_TRUE(Laser().Aborted());

    d->CurrencyEdit1->SetValue(341);
    // Bank 341 is valid here, which leaves the empty selection as the only thing to refuse.
    d->DBGrid1->SelectedRows()->Clear();
    ui.ExpectMessageBox(QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"),
                        QStringLiteral(".:: Advertência ::."));
    EXPECT_TRUE(Laser().Aborted());

    SoAPrimeira();
    // The one selected note has its title on 341, so typing 237 leaves no title to print.
    d->CurrencyEdit1->SetValue(237);
    ui.ExpectMessage(mtError, QStringLiteral("Não há boletos a serem impressos para este banco!"));
    EXPECT_TRUE(Laser().Aborted());

    // Titles 32101 and 32102 are inserted without an account of their own. Taking the default
    // account away from the bank removes the only other source.
    Run(QStringLiteral("update kaldo_fin.banco set sequencial_conta_corrente = null where codigo_banco = 341"));
    d->CurrencyEdit1->SetValue(341);
    ui.ExpectMessage(mtError,
                     QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    EXPECT_TRUE(Laser().Aborted());
    EXPECT_TRUE(ui.printJobs.empty());
    // A refusal must come before any bank number is written, otherwise numbers would be used up
    // without a slip.
    EXPECT_EQ(Um(QStringLiteral("select count(*) from kaldo_fin.titulo_receber where numero_titulo_banco is not null")),
              QStringLiteral("0"));
}

TEST_F(DetalheImpressao, CadaTituloENumeradoGravadoEImpressoENadaPassaDeUmParaOOutro) {
    // Under METODO_E the discount goes onto the slip as an abatement, which is checked further
    // down.
    Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'METODO_E'"));
    Run(QStringLiteral("insert into kaldo_fin.carteira (codigo_banco, carteira, especie_boleto) values (341, '109', 'DM')"));
    // The first title has a correspondent account with a guarantor and a remark.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set banco_correspondente = 237, seq_conta_correspondente = 32003"
                       " where sequencial_titulo_receber = 32101"));
    // One marker occurs twice and the remark ends with the abatement marker, so the result shows
    // that repeats are replaced and that a marker with nothing to say disappears.
    Run(QStringLiteral("update kaldo_fin.conta_corrente set sacador_avalista = 'Garante Ltda', observacao_boleto ="
                       " 'NF <numero nota> pedido <numero pedido> NF <numero nota><valor abatimento>'"
                       " where sequencial_conta_corrente = 32003"));
    Dialogo();
    EXPECT_TRUE(Laser().Ok());
    // Also guards the indexed access below, which reads both slips.
    ASSERT_EQ(slips.size(), 2u);
    EXPECT_EQ(ui.printJobs.size(), 2u);
    // Account 32001 starts with 100 as its last number. Each title takes the next one, so the
    // first gets 101 and the second 102.
    EXPECT_EQ(slips[0].nosso, QStringLiteral("101"));
    EXPECT_EQ(slips[1].nosso, QStringLiteral("102"));
    SalvaImagem(d->gbBoleto->ImagemBoleto(), QStringLiteral("boleto_laser.png"));
    // Committed by the numbering itself: no transaction is left open.
    EXPECT_FALSE(d->Q_Impressao_Boleto_Laser->Database()->InTransaction());
    // The numbers on the slips must also be stored on the titles; a slip whose number the database
    // doesn't hold couldn't be matched when it is paid.
    EXPECT_EQ(Coluna(QStringLiteral("select numero_titulo_banco from kaldo_fin.titulo_receber"
                                    " where sequencial_titulo_receber in (32101, 32102) order by 1")),
              (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
    // A line of two blanks comes first, then the remark with 700 in both places of the note number
    // and 3221 as the order number.
    EXPECT_EQ(slips[0].instrucoes, (QStringList{QStringLiteral("  "), QStringLiteral("NF 700 pedido 3221 NF 700")}));
    EXPECT_EQ(slips[0].especie, edDuplicataMercantil);
    EXPECT_EQ(slips[0].sacadoAvalista, QStringLiteral("Garante Ltda"));
    EXPECT_EQ(slips[0].correspondente, QStringLiteral("237"));
    // METODO_E: the discount goes as an abatement with its date.
    EXPECT_EQ(slips[0].abatimento, 10);
    // The amount must appear in one of the two fields only, or the slip would grant it twice.
    EXPECT_EQ(slips[0].desconto, 0);
    EXPECT_EQ(slips[0].dataAbatimento, EncodeDate(2026, 4, 1));
    // The second title starts from the design values, not from the first one's.
    EXPECT_EQ(slips[1].sacadoAvalista, QString());
    EXPECT_EQ(slips[1].correspondente, QString());
    EXPECT_EQ(slips[1].abatimento, 0);
    EXPECT_EQ(slips[1].dataAbatimento, 0);
    EXPECT_EQ(slips[1].especie, edFatura);
    // With no remark to print, the standard instructions are used; the 2% comes from the multa
    // column of the title and its collection kind.
    EXPECT_EQ(slips[1].instrucoes,
              (QStringList{QStringLiteral("Apos o vencimento cobrar 2%"),
                           QStringLiteral("Sujeito a protesto apos 03 dias do vencimento"),
                           QStringLiteral("***Ordem de pagamento nao quita o boleto***")}));
}

// The whole selection is checked before anything is numbered or printed: one account without
// homologation holds back the other notes too, and each title concerned gives its own warning.
TEST_F(DetalheImpressao, UmaNotaNaoLiberadaNaoDeixaImprimirNenhumaECadaUmaAvisa) {
    // Titles on an account without homologation: only the second note's, then both.
    Run(QStringLiteral("delete from kaldo_fin.homologacao_boleto where sequencial_conta_corrente = 32003"));
    for (const char* titulos : {"32102", "32101, 32102"}) {
        SCOPED_TRACE(titulos);
        // The case expression has no else, so titles outside the list get a null account and fall
        // back on the bank's default, 32001, whose homologation is still there.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set sequencial_conta_corrente = case when"
                           " sequencial_titulo_receber in (%1) then 32003 end")
                .arg(QString::fromLatin1(titulos)));
        Dialogo();
        const int avisos = QString::fromLatin1(titulos).contains(u',') ? 2 : 1;
        // One expectation per title proves that the check goes on after the first failure. The
        // account in the text, 1111-2, is number and digit of account 32003.
        for (int i = 0; i < avisos; ++i)
            ui.ExpectMessageBox(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta 1111-2,"
                                               " espécie de cobrança 32002  e não será possível a emissão do boleto, por"
                                               " favor, contacte o administrador do sistema!"),
                                QStringLiteral(".:: Advertência ::."));
        // The click ends normally here; the proof that it was stopped is that slips, jobs and
        // stored numbers are all absent.
        EXPECT_TRUE(Laser().Ok());
        EXPECT_TRUE(slips.empty());
        EXPECT_TRUE(ui.printJobs.empty());
        EXPECT_EQ(Um(QStringLiteral("select count(*) from kaldo_fin.titulo_receber where numero_titulo_banco is not null")),
                  QStringLiteral("0"));
        d.reset();
    }
}

TEST_F(DetalheImpressao, OAvisoDaFaixaDeNossoNumeroNaoParaAImpressao) {
    struct Caso {
        const char* tipo;     // numbering kind of the bank
        int numero, fim;      // last number used, end of the range
        const char* primeira; // first line of the warning; nullptr: none
    };
    // The warning shows 101 as the current number. A limit of 101 is therefore used up and 105 is
    // nearly so with four left, while 500 is far enough away to give no warning. Kind C names the
    // account in the text, kind B doesn't.
    const Caso casos[] = {
        {"C", 100, 101, "A faixa de nosso-número da conta corrente 6789012-3(Cobrança Itaú) acabou!"},
        {"C", 100, 105, "A faixa de nosso-número atual da conta corrente 6789012-3(Cobrança Itaú) está acabando!!"},
        {"B", 100, 101, "A faixa de nosso-número acabou!"},
        {"B", 100, 105, "A faixa de nosso-número atual está acabando!!"},
        {"C", 100, 500, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fim);
        // Clears the number given in the previous case, so the title has to draw a new one from
        // the counter.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set numero_titulo_banco = null"));
        // The counter is stored as numero minus one, so 100 in the table becomes 99 here. The
        // bank's and the account's counters get the same value, which lets kinds B and C share the
        // expected figures.
        Run(QStringLiteral("update kaldo_fin.banco set tipo_numeracao_boleto = '%1', numero_boleto = %2 where codigo_banco = 341")
                .arg(QString::fromLatin1(c.tipo))
                .arg(c.numero - 1));
        Run(QStringLiteral("update kaldo_fin.conta_corrente set numero_boleto = %1, nosso_numero_fim = %2"
                           " where sequencial_conta_corrente = 32001")
                .arg(c.numero - 1)
                .arg(c.fim));
        Dialogo();
        SoAPrimeira();
        // Both recorders grow over the loop, so they are emptied to let each case count exactly
        // one slip and one job.
        slips.clear();
        ui.printJobs.clear();
        if (c.primeira) {
            ui.ExpectModal<TF_MensagemNossoNumero>([&](TF_MensagemNossoNumero& f) {
                // The caption is compared as a whole, with its carriage returns: first the
                // sentence, then the current number, the limit and the bank's name.
                EXPECT_EQ(f.lblMensagem->Caption(),
                          QString::fromUtf8(c.primeira) + QStringLiteral("\rNosso-Número: \r Atual  -> 101\r Limite -> ") +
                              QString::number(c.fim) +
                              QStringLiteral("\rEntre em contato com o Banco Banco Itaú, para obter uma nova faixa."));
                EXPECT_EQ(f.SeqNumeroConta.toDouble(), 32001);
                // Only one case matches, so the loop writes the picture once.
                if (c.fim == 101 && *c.tipo == 'C')
                    SalvaImagem(f.Widget()->grab().toImage(), QStringLiteral("faixa_nosso_numero_detalhe.png"));
                // Closing the warning is what lets the print go on to the slip counted below.
                EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
            });
        }
        EXPECT_TRUE(Laser().Ok());
        // The warning only informs: the title is printed whether the range is used up, nearly used
        // up or ample.
        EXPECT_EQ(slips.size(), 1u);
        EXPECT_EQ(ui.printJobs.size(), 1u);
        d.reset();
    }
}

TEST_F(DetalheImpressao, ARegraDeCadaBancoPreencheOBoleto) {
    struct Caso {
        int banco;
        const char* carteiraImpressao;   // nullptr: the portfolio has none
        int registrada;
        const char* metodo;
        const char* correspondente;
        // The bank and portfolio that reach the engine. They can differ from the title's: 741 and
        // 107 both arrive as 237.
        const char* bancoEngine, *carteira;
    };
    // Normally the print portfolio replaces the collection kind's 109, as 175 does for 341. Some
    // banks ignore it: 741 gives 19 either way, and 399 gives CSB or CNR by whether the collection
    // is registered, even with an X on file. For 422 the billing method decides between 02 and
    // 109.
    const Caso casos[] = {
        {341, nullptr, 1, "", nullptr, "341", "109"},
        {341, "175", 1, "", nullptr, "341", "175"},
        {741, "175", 1, "", nullptr, "237", "19"},
        {741, nullptr, 1, "", nullptr, "237", "19"},
        {107, nullptr, 1, "", nullptr, "237", "109"},
        {453, nullptr, 1, "", nullptr, "453", "CS-46"},
        {422, nullptr, 1, "METODO_H", nullptr, "422", "02"},
        {422, nullptr, 1, "METODO_B", nullptr, "422", "109"},
        {399, nullptr, 1, "", nullptr, "399", "CSB"},
        {399, nullptr, 0, "", nullptr, "399", "CNR"},
        {399, "X", 1, "", nullptr, "399", "CSB"},
        {399, "X", 0, "", nullptr, "399", "CNR"},
        {341, nullptr, 1, "", "320", "341", "109"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        SCOPED_TRACE(c.carteiraImpressao ? c.carteiraImpressao : "-");
        // All titles get account 32001 whatever the bank, so only the bank's rule varies.
        // Correspondent bank and account are set or cleared as a pair.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set numero_titulo_banco = null, codigo_banco = %1,"
                           " sequencial_conta_corrente = 32001, banco_correspondente = %2, seq_conta_correspondente = %3")
                .arg(c.banco)
                .arg(c.correspondente ? QString::fromLatin1(c.correspondente) : QStringLiteral("null"))
                .arg(c.correspondente ? QStringLiteral("32003") : QStringLiteral("null")));
        Run(QStringLiteral("update kaldo_fin.especie_cobranca set cobranca_registrada = %1 where id_especie_cobranca = 32002")
                .arg(c.registrada));
        // Empties the table so that a portfolio row from an earlier case can't supply a print code
        // to this one.
        Run(QStringLiteral("delete from kaldo_fin.carteira"));
        if (c.carteiraImpressao)
            Run(QStringLiteral("insert into kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao) values (%1, '109', '%2')")
                    .arg(c.banco)
                    .arg(QString::fromLatin1(c.carteiraImpressao)));
        Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'%1'").arg(QString::fromLatin1(c.metodo)));
        Dialogo();
        SoAPrimeira();
        // The typed bank has to be the one just put on the titles, or the dialog would find no
        // boleto to print.
        d->CurrencyEdit1->SetValue(c.banco);
        slips.clear();
        EXPECT_TRUE(Laser().Ok());
        ASSERT_EQ(slips.size(), 1u);
        EXPECT_EQ(slips[0].banco, QString::fromLatin1(c.bancoEngine));
        EXPECT_EQ(slips[0].carteira, QString::fromLatin1(c.carteira));
        // The three contract fields are cut from the account's company identification
        // 12345678901234: after the first four digits come 56, then 7890123, and the last digit is
        // 4.
        if (c.banco == 453) {
            EXPECT_EQ(slips[0].tipoContrato, QStringLiteral("56"));
            EXPECT_EQ(slips[0].numeroContrato, QStringLiteral("7890123"));
            EXPECT_EQ(slips[0].digitoContrato, QStringLiteral("4"));
        }
        // With a correspondent the slip stays on bank 341 and only names 320 beside it. Account
        // 32003 has no guarantor in this test, so that field stays empty.
        if (c.correspondente) {
            EXPECT_EQ(slips[0].correspondente, QStringLiteral("320"));
            EXPECT_EQ(slips[0].sacadoAvalista, QString());
        }
        if (c.banco == 341 && !c.correspondente) {
            EXPECT_EQ(slips[0].local, QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"));
        }
        d.reset();
    }
}

TEST_F(DetalheImpressao, AsInstrucoesEOsValoresSeguemOMetodoDeFaturamento) {
    // The instructions of METODO_B quote the registration number of company 1. The upsert gives
    // that company a known number whether or not the row already exists.
    Run(QStringLiteral("insert into kaldo_fis.empresa (codigo_empresa, razao_social, cgc) values (1, 'Matriz',"
                       " '01.001.001/0001-01') on conflict (codigo_empresa) do update set cgc = excluded.cgc"));
    // A value other than 100 separates a percentage from an amount: the discount column holds 10,
    // and 10% of 250 gives the 25 expected below.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 250"));
    struct Caso {
        const char* metodo;
        int banco, empresaLocal;
        const char* mora;
        QStringList instrucoes;
        double abatimento, desconto, moraValor;
    };
    // METODO_B leaves the 25 as a discount, while E and H turn it into an abatement. The daily
    // interest is normally the stored 0.5; with METODO_C it is taken as a percentage, so 0.5% of
    // 250 gives 1.25. Under METODO_B the local company decides whether there are instructions:
    // company 1 has them, company 2 has none.
    const Caso casos[] = {
        {"METODO_B", 341, 1, "",
         {"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", "  ", "C.N.P.J./CEDENTE - 01.001.001/0001-01", "  ",
          "  ", "  ", "(32001/32001) (NF: 700)"},
         0, 25, 0.5},
        {"METODO_B", 341, 2, "", {}, 0, 25, 0.5},
        {"METODO_E", 341, 1, "METODO_C",
         {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 03 dias do vencimento",
          "***Ordem de pagamento nao quita o boleto***"},
         25, 0, 1.25},
        {"METODO_E", 453, 1, "", {"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 05 dias do vencimento"}, 25, 0,
         0.5},
        {"METODO_H", 107, 1, "",
         {"Após o vencimento cobrar R$500,00 diários, referentes a mora.",
          "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."},
         25, 0, 0.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        SCOPED_TRACE(c.banco);
        Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'%1'").arg(QString::fromLatin1(c.metodo)));
        Config(QStringLiteral("calculo_mora"), QStringLiteral("'%1'").arg(QString::fromLatin1(c.mora)));
        // Removes the number from the last pass and puts all titles on the case's bank and local
        // company, with the default interest restored.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set numero_titulo_banco = null, codigo_banco = %1,"
                           " sequencial_conta_corrente = 32001, codigo_empresa_local = %2, mora_diaria = 0.5")
                .arg(c.banco)
                .arg(c.empresaLocal));
        Dialogo();
        SoAPrimeira();
        d->CurrencyEdit1->SetValue(c.banco);
        slips.clear();
        EXPECT_TRUE(Laser().Ok());
        ASSERT_EQ(slips.size(), 1u);
        // The lists must match line by line, including the lines of two blanks that hold a place
        // on the slip, and for the second case the list must be empty.
        EXPECT_EQ(slips[0].instrucoes, c.instrucoes);
        EXPECT_EQ(slips[0].abatimento, c.abatimento);
        EXPECT_EQ(slips[0].desconto, c.desconto);
        EXPECT_DOUBLE_EQ(slips[0].mora, c.moraValor);
        d.reset();
    }
}

TEST_F(DetalheImpressao, OsMarcadoresDaObservacaoSaoTrocadosTodasAsVezes) {
    Dialogo();
    // The functions take a title sequence and look up the note, order or client behind it; 32101
    // belongs to note 700.
    EXPECT_EQ(d->SubstituiNumeroNota(QStringLiteral("<numero nota>-<numero nota>"), 32101), QStringLiteral("700-700"));
    EXPECT_EQ(d->SubstituiNumeroPedido(QStringLiteral("P<numero pedido>"), 32101), QStringLiteral("P3221"));
    // This note has no agent, so its marker is replaced by nothing and the two slashes meet.
    EXPECT_EQ(d->SubstituiCodigoClienteAgente(QStringLiteral("<codigo cliente>/<codigo agente>/<codigo cliente>"), 32101),
              QStringLiteral("32001//32001"));
    // A title that doesn't exist gives an empty value, so the marker vanishes. This differs from a
    // look-up that fails, which leaves the marker standing.
    EXPECT_EQ(d->SubstituiNumeroNota(QStringLiteral("<numero nota>"), 99999), QString());
    // The marker becomes a whole sentence with the amount in Brazilian format, so 1234.5 reads
    // 1.234,50. An amount of zero, checked next, gives no sentence at all.
    EXPECT_EQ(d->SubstituiValorAbatimento(QStringLiteral("A<valor abatimento>"), 1234.5),
              QStringLiteral("A Conceder Abatimento de R$1.234,50 sobre o Valor do Título"));
    EXPECT_EQ(d->SubstituiValorAbatimento(QStringLiteral("A<valor abatimento>"), 0), QStringLiteral("A"));
    // The fine is written without padding, 2.5 as 2,5, and both occurrences are replaced.
    EXPECT_EQ(d->SubstituiValorMulta(QStringLiteral("<valor_multa> e <valor_multa>"), 2.5), QStringLiteral("2,5 e 2,5"));
    // A look-up that fails keeps the text.
    Run(QStringLiteral("alter table kaldo_mat.nota_saida rename column nota_saida to nota_saida_x"));
    // An EXPECT on purpose: a failing ASSERT would leave the function before the column gets its
    // name back.
    EXPECT_EQ(d->SubstituiNumeroNota(QStringLiteral("<numero nota>"), 32101), QStringLiteral("<numero nota>"));
    Run(QStringLiteral("alter table kaldo_mat.nota_saida rename column nota_saida_x to nota_saida"));
}

// ===================================================================== kit

TEST_F(DetalheImpressao, AContaDoKitRecebeContaPadroesEODocumento) {
    // Account 32002 has utiliza_cobrebemx set, and that sends these titles to the kit instead of
    // the engine.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set codigo_banco = 104, sequencial_conta_corrente = 32002"));
    // The counter is one below the number the title will get, so the slip is numbered 4123.
    Run(QStringLiteral("update kaldo_fin.conta_corrente set numero_boleto = 4122 where sequencial_conta_corrente = 32002"));
    // A receipt text on the bank selects the layout with a personalised receipt; a bank without
    // one gets CarnetReciboTopo, as another test shows.
    Run(QStringLiteral("update kaldo_fin.banco set html_boleto_cobrebemx = '<html>recibo</html>' where codigo_banco = 104"));
    Run(QStringLiteral("update kaldo_fin.cliente set tipo_pessoa = 'F' where codigo_cliente = 32001"));
    Dialogo();
    d->CurrencyEdit1->SetValue(104);
    SoAPrimeira();
    EXPECT_TRUE(Laser().Ok());
    ASSERT_EQ(contasKit.size(), 1u);
    const ContaGravada& k = contasKit[0];
    EXPECT_EQ(k.banco, QStringLiteral("104"));
    EXPECT_EQ(k.agencia, QStringLiteral("4321"));
    EXPECT_EQ(k.conta, QStringLiteral("5555-1"));
    // The kit's own field joins code and digit; beside it the beneficiary as the engine path takes it.
    EXPECT_EQ(k.cedente, QStringLiteral("0007771"));
    // The account has code 777 and digit 1. Joined for the kit's own field they read 0007771; kept
    // apart, the code is padded to nine digits and the digit stands alone.
    EXPECT_EQ(k.codigoBeneficiario, QStringLiteral("000000777"));
    EXPECT_EQ(k.digitoBeneficiario, QStringLiteral("1"));
    EXPECT_FALSE(k.cnpjBeneficiario.isEmpty());
    // The range handed to the kit is 1 to 4 with 2 as the next number. It isn't the account's own
    // range, which runs from 1 to 99999.
    EXPECT_EQ((QStringList{k.inicio, k.fim, k.proximo}), (QStringList{"1", "4", "2"}));
    EXPECT_EQ(k.layout, QStringLiteral("PadraoReciboPersonalizado"));
    EXPECT_EQ(k.html, QStringLiteral("<html>recibo</html>"));
    // The path is stored without a final slash. It has to be added, because the logo's file name
    // is appended directly to it.
    EXPECT_EQ(k.imagens, QStringLiteral("/opt/imagens/"));
    EXPECT_EQ(k.logotipo, QStringLiteral("/opt/imagens/BannerCBX.gif"));
    EXPECT_EQ(k.margem, 3);
    ASSERT_EQ(k.documentos.size(), 1u);
    const TCobreBemXDocumento& doc = k.documentos[0];
    // Bank 104 loses the first character of its number: "4123" -> "123".
    EXPECT_EQ(doc.NossoNumero, QStringLiteral("123"));
    EXPECT_EQ(d->NumeroBoletoTitulo, QStringLiteral("123"));
    // The number is shortened only for the kit; the title keeps all four digits.
    EXPECT_EQ(Um(QStringLiteral("select numero_titulo_banco from kaldo_fin.titulo_receber where sequencial_titulo_receber = 32101")),
              QStringLiteral("4123"));
    // The person type picks the field, not the length of the number: with type F even these
    // fourteen digits go into the CPF field and the CNPJ field stays empty.
    EXPECT_EQ(doc.CPFSacado, QStringLiteral("32101001000111"));
    EXPECT_TRUE(doc.CNPJSacado.isEmpty());
    // The kit takes dates as text, day first.
    EXPECT_EQ(doc.DataVencimento, QStringLiteral("05/04/2026"));
    EXPECT_EQ(doc.ValorDocumento, 100);
    // Step 13's portfolio, as the engine path takes it: no print code, the collection kind's.
    EXPECT_EQ(doc.Carteira, QStringLiteral("109"));
    // A title goes through one path only, so the engine must not have printed it as well.
    EXPECT_TRUE(slips.empty());
}

TEST_F(DetalheImpressao, ONossoNumeroDoKitPedeDigitoPelaMascaraEZeroERecusado) {
    Run(QStringLiteral("update kaldo_fin.titulo_receber set codigo_banco = 341, sequencial_conta_corrente = 32002"));
    // Moves the kit account to bank 341 and its agency, so a title on 341 can take the kit path.
    Run(QStringLiteral("update kaldo_fin.conta_corrente set utiliza_cobrebemx = 1, codigo_banco = 341,"
                       " codigo_agencia = '1234' where sequencial_conta_corrente = 32002"));
    struct Caso {
        const char* numero;   // the number the package gives
        int mascara;
        int dac;
        const char* erro;
    };
    // The number is measured against the mask of 8. Five digits fit, so the kit is asked to
    // calculate the check digit (-1); nine digits are one too many, so the last is taken as the
    // digit already (0). A number made up only of zeros is refused.
    const Caso casos[] = {
        {"12345", 8, -1, nullptr},
        {"123456789", 8, 0, nullptr},
        {"0000000", 8, -1, "Nosso Número em branco ou Inválido (0000000)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        mascaraKit = c.mascara;
        contasKit.clear();
        // The titles bring their own number, so none is drawn from the counter and the case's text
        // arrives unchanged.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set numero_titulo_banco = '%1'").arg(QString::fromLatin1(c.numero)));
        Dialogo();
        SoAPrimeira();
        if (c.erro) {
            ui.ExpectMessage(mtError, QString::fromUtf8(c.erro));
            EXPECT_TRUE(Laser().Aborted());
            // The refusal has to come before the account is asked to print.
            EXPECT_TRUE(contasKit.empty());
        } else {
            EXPECT_TRUE(Laser().Ok());
            ASSERT_EQ(contasKit.size(), 1u);
            EXPECT_EQ(contasKit[0].layout, QStringLiteral("CarnetReciboTopo"));
            // The client is of type J here, so the document number lands in the CNPJ field.
            EXPECT_EQ(contasKit[0].documentos[0].CNPJSacado, QStringLiteral("32101001000111"));
            EXPECT_EQ(contasKit[0].documentos[0].CalculaDacNossoNumero, c.dac);
        }
        d.reset();
    }
}

TEST_F(DetalheImpressao, AObservacaoDoKitEDoBancoDaPropriaLinhaNaoDoTituloAnterior) {
    // The first title prints through the engine with the 320 correspondent;
    // the second, of the same bank, through the kit without one.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set banco_correspondente = 320, seq_conta_correspondente = 32003"
                       " where sequencial_titulo_receber = 32101"));
    // One click now covers both paths: title 32101 stays on the engine, title 32102 moves to the
    // kit account.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set sequencial_conta_corrente = 32002"
                       " where sequencial_titulo_receber = 32102"));
    // Only the two banks in the where clause get a remark, each a different one, so the text on a
    // slip tells which bank it was read from.
    Run(QStringLiteral("update kaldo_fin.banco set observacao_boleto = case codigo_banco when 341 then 'Itaú <numero nota>'"
                       " when 320 then 'BIC' end where codigo_banco in (341, 320)"));
    Dialogo();
    EXPECT_TRUE(Laser().Ok());
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_EQ(slips[0].correspondente, QStringLiteral("320"));
    EXPECT_EQ(slips[0].instrucoes, QStringList{QStringLiteral("BIC")});
    // Together with the single slip above this shows that each title took its own path.
    ASSERT_EQ(contasKit.size(), 1u);
    // Bank 341's remark with the second note's number. If the values of the first title had been
    // kept, BIC would stand here.
    EXPECT_EQ(contasKit[0].documentos.at(0).PadroesBoleto.InstrucoesCaixa, QStringLiteral("Itaú 701"));
}

// The published check digits, written here apart from the engine's.
int Modulo10(const QString& n) {
    // Works from the right with weights 2, 1, 2, 1 and adds the digits of each product, so 8 times
    // 2 counts as 1 + 6. The agency and account 123467890 add up to 40; 10 minus 0 is 10, which
    // the outer remainder turns into the digit 0.
    int soma = 0, peso = 2;
    for (qsizetype i = n.size(); i-- > 0; peso = 3 - peso) {
        const int p = n.at(i).digitValue() * peso;
        soma += p / 10 + p % 10;
    }
    return (10 - soma % 10) % 10;
}
int DigitoCodigoBarras(const QString& n) {
    int soma = 0, peso = 2;
    // The weights run from 2 to 9 from the right and then start again at 2.
    for (qsizetype i = n.size(); i-- > 0; peso = peso == 9 ? 2 : peso + 1) soma += n.at(i).digitValue() * peso;
    const int d = 11 - soma % 11;
    // The difference lies between 1 and 11. Results of 10 and 11 don't fit in one digit and become
    // 1.
    return d == 0 || d > 9 ? 1 : d;
}

TEST(CobreBemXKit, OBoletoDaProducaoTemCodigoDeBarrasQueLeALinhaDigitavel) {
    // Fixes the clock, so the outcome doesn't depend on the day the test runs.
    RelogioFixo relogio(EncodeDate(2026, 3, 5) + EncodeTime(9, 0, 0, 0));
    TCobreBemXKit kit;
    kit.CodigoBanco = QStringLiteral("341");
    // Agency and account arrive joined to their digits by a dash, as the dialog passes them. The
    // title must hold the parts separately, 1234 for the agency and 3 for the account's digit.
    kit.CodigoAgencia = QStringLiteral("1234-5");
    kit.NumeroContaCorrente = QStringLiteral("67890-3");
    kit.CodigoCedente = QStringLiteral("12345");
    kit.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome = QStringLiteral("Outra Trinta e Dois");
    TCobreBemXDocumento doc;
    doc.NossoNumero = QStringLiteral("12345678");
    // Asks for the check digit to be calculated from the number, which is given without one.
    doc.CalculaDacNossoNumero = -1;
    doc.NumeroDocumento = QStringLiteral("700-1");
    doc.NomeSacado = QStringLiteral("Açougue Trinta e Dois Ltda");
    doc.CNPJSacado = QStringLiteral("32101001000111");
    doc.DataDocumento = QStringLiteral("05/03/2026");
    doc.DataVencimento = QStringLiteral("05/04/2026");
    doc.DataProcessamento = QStringLiteral("05/03/2026");
    doc.ValorDocumento = 1234.56;
    doc.Carteira = QStringLiteral("109");
    std::unique_ptr<TgbTitulo> t = kit.Titulo(doc);
    EXPECT_EQ(t->Cedente().ContaBancaria().CodigoAgencia(), QStringLiteral("1234"));
    EXPECT_EQ(t->Cedente().ContaBancaria().DigitoConta(), QStringLiteral("3"));
    EXPECT_EQ(t->Sacado().TipoInscricao(), tiPessoaJuridica);
    EXPECT_EQ(t->DataVencimento(), EncodeDate(2026, 4, 5));
    // A number that brings its digit hands the engine the number alone.
    doc.CalculaDacNossoNumero = 0;
    doc.NossoNumero = QStringLiteral("123456789");
    // Nine digits with the flag at 0: the last is taken as the check digit and cut off, leaving
    // the same eight digits as before. The title t was built earlier and isn't affected.
    EXPECT_EQ(kit.Titulo(doc)->NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(kit.MascaraNossoNumero(), 8);

    const QString codigo = t->CodigoBarra()->Codigo();
    const QString linha = t->CodigoBarra()->LinhaDigitavel();
    // The barcode from the title's own fields: bank, currency, the factor of
    // 05/04/2026 (1000 on 22/02/2025 under the published rule), the amount
    // and Itaú's free field of portfolio 109, agency 1234, account 67890.
    const QString a = QStringLiteral("1234"), conta = QStringLiteral("67890"), carteira = QStringLiteral("109"),
                  nosso = QStringLiteral("12345678");
    // Laid out, this is 109, 12345678, check digit 7, 1234, 67890, check digit 0 and 000, which
    // makes 25 digits. The first check digit covers agency, account, portfolio and number, the
    // second only agency and account.
    const QString livre = carteira + nosso + QString::number(Modulo10(a + conta + carteira + nosso)) + a + conta +
                          QString::number(Modulo10(a + conta)) + QStringLiteral("000");
    // The factor 1407 is 1000 plus the 407 days from 22/02/2025 to 05/04/2026, and 1234.56 becomes
    // ten digits in cents. With the free field that makes 43 digits.
    const QString semDigito = QStringLiteral("3419") + QStringLiteral("1407") + QStringLiteral("0000123456") + livre;
    // The check digit is calculated over the 43 digits and then inserted as the fifth, giving 44.
    const QString esperado = semDigito.left(4) + QString::number(DigitoCodigoBarras(semDigito)) + semDigito.mid(4);
    EXPECT_EQ(codigo, esperado);
    QStringList m;
    const QString pdf = t->GerarPDF(QStringLiteral("X"), QStringLiteral("A"), m);
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("pagina"));
    QProcess p;
    // Renders one page in black and white at 600 dpi, fine enough for the narrow bars. With
    // -singlefile the output is the base name plus .pbm, without a page number.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-mono"),
                                         QStringLiteral("-singlefile"), pdf, base});
    // Fails the test if the tool can't be started or doesn't finish within a minute, instead of
    // going on with a picture that isn't there.
    ASSERT_TRUE(p.waitForFinished(60000));
    QProcess z;
    // Turns off all barcode kinds and then enables interleaved 2 of 5 alone, so nothing else on
    // the page is read as a code. The raw mode prints just the digits, and trimming removes the
    // line break.
    z.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
                                        QStringLiteral("-Si25.enable"), base + QStringLiteral(".pbm")});
    ASSERT_TRUE(z.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(z.readAllStandardOutput()).trimmed(), codigo);
    QProcess x;
    x.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(x.waitForFinished(60000));
    // The digits meant for typing must be on the page as text, in the same grouping as
    // LinhaDigitavel gives them.
    EXPECT_TRUE(QString::fromUtf8(x.readAllStandardOutput()).contains(linha)) << linha.toStdString();
    // The PDF is written outside the temporary directory handled here, so it has to be removed
    // separately.
    QFile::remove(pdf);
}

// An Itaú title printed through the kit: the slip's barcode carries the
// collection kind's portfolio, as the title's own fields give it.
TEST_F(DetalheImpressao, OCodigoDeBarrasDoKitNoItauLevaACarteiraDoTitulo) {
    // The title already has its number, so 12345678 goes through without touching the account's
    // counter.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set codigo_banco = 341, sequencial_conta_corrente = 32002,"
                       " numero_titulo_banco = '12345678'"));
    Run(QStringLiteral("update kaldo_fin.conta_corrente set utiliza_cobrebemx = 1, codigo_banco = 341, codigo_agencia = '1234',"
                       " numero_conta = '67890', digito = '3' where sequencial_conta_corrente = 32002"));
    Dialogo();
    SoAPrimeira();
    EXPECT_TRUE(Laser().Ok());
    ASSERT_EQ(contasKit.size(), 1u);
    const ContaGravada& k = contasKit[0];
    ASSERT_EQ(k.documentos.size(), 1u);
    // The recording kit builds no title, so what it was handed is fed into the real kit, and the
    // barcode then shows the effect of the dialog's own values.
    TCobreBemXKit kit;
    kit.CodigoBanco = k.banco;
    kit.CodigoAgencia = k.agencia;
    kit.NumeroContaCorrente = k.conta;
    kit.CodigoCedente = k.cedente;
    const QString codigo = kit.Titulo(k.documentos[0])->CodigoBarra()->Codigo();

    // The expected values are read from the database and not from the recorded account; otherwise
    // a wrong hand-over would agree with itself.
    const QString carteira = Um(QStringLiteral("select carteira from kaldo_fin.especie_cobranca where id_especie_cobranca = 32002"));
    const QString nosso = Um(QStringLiteral("select numero_titulo_banco from kaldo_fin.titulo_receber"
                                            " where sequencial_titulo_receber = 32101"));
    const QString a = Um(QStringLiteral("select codigo_agencia from kaldo_fin.conta_corrente where sequencial_conta_corrente = 32002"));
    const QString conta = Um(QStringLiteral("select numero_conta from kaldo_fin.conta_corrente where sequencial_conta_corrente = 32002"));
    const QString vencimento = Um(QStringLiteral("select to_char(data_vencimento, 'YYYY-MM-DD') from kaldo_fin.titulo_receber"
                                                 " where sequencial_titulo_receber = 32101"));
    // Ten digits in cents, so 100 becomes 0000010000. The FM prefix suppresses the blank that
    // to_char would put in front.
    const QString valor = Um(QStringLiteral("select to_char(valor * 100, 'FM0000000000') from kaldo_fin.titulo_receber"
                                            " where sequencial_titulo_receber = 32101"));
    ASSERT_EQ(carteira, QStringLiteral("109"));
    // The due-date factor: days from 1997-10-07, 1000 again from 2025-02-22.
    const qint64 dias = QDate(1997, 10, 7).daysTo(QDate::fromString(vencimento, Qt::ISODate));
    // The due date 2026-04-05 is 10407 days after the base date. That is above 9999, so it becomes
    // 407 + 1000 = 1407; day 10000 itself gives 1000.
    const QString fator = QString::number(dias > 9999 ? (dias - 10000) % 9000 + 1000 : dias);
    const QString livre = carteira + nosso + QString::number(Modulo10(a + conta + carteira + nosso)) + a + conta +
                          QString::number(Modulo10(a + conta)) + QStringLiteral("000");
    const QString semDigito = QStringLiteral("3419") + fator + valor + livre;
    const QString esperado = semDigito.left(4) + QString::number(DigitoCodigoBarras(semDigito)) + semDigito.mid(4);
    EXPECT_EQ(codigo, esperado);
    // The free field starts after 19 digits and opens with the portfolio, so this names the
    // culprit more clearly than a mismatch of the full code.
    EXPECT_EQ(codigo.mid(19, 3), QStringLiteral("109"));
}

// Banks whose free field holds the beneficiary's code and digit: the kit
// hands the engine the code and digit apart, as the engine path does, and
// the free field reads them where each bank's rule puts them.
TEST(CobreBemXKit, OsBancos104756E001LeemCodigoEDigitoDoBeneficiarioComoOMotor) {
    RelogioFixo relogio(EncodeDate(2026, 3, 5) + EncodeTime(9, 0, 0, 0));
    // Codes and digits differ from case to case, and formatado joins the two, so a kit that passed
    // the joined number on as the code would shift the digits of the free field.
    const struct {
        const char* banco;
        const char* agencia;
        const char* formatado;   // CODIGO_CEDENTE_FORMATADO: code and digit as one number
        const char* codigo;      // the engine path's code (nine digits) and digit
        const char* digito;
        const char* carteira;
        const char* nosso;
        const char* livre;       // the start of the free field, by the bank's rule
    } casos[] = {
        // 104: N(code, 6) + N(digit, 1), then the our-number's pieces.
        {"104", "4321", "1234567", "000123456", "7", "24", "24000000000000123", "123456700020004000000123"},
        // 756: portfolio, agency, portfolio in two, N(code without zeros, 6), digit, our number in 7.
        {"756", "3069", "000123456", "000012345", "6", "1", "0000123", "130690101234560000123"},
        // 001 without a seven-digit agreement: our number in 11, agency, N(code, 8), portfolio.
        {"001", "1234", "012345678", "001234567", "8", "17", "12345678901", "1234567890112340123456717"},
    };
    // The expected text covers 24 of the 25 digits for bank 104, 21 for 756 and the whole field
    // for 001; digits beyond it aren't compared.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco);
        TCobreBemXKit kit;
        kit.CodigoBanco = QString::fromLatin1(c.banco);
        kit.CodigoAgencia = QString::fromLatin1(c.agencia);
        kit.NumeroContaCorrente = QStringLiteral("55555-1");
        // The joined number goes in as well, as it does from the dialog. The barcode must be built
        // from the separate code and digit set next.
        kit.CodigoCedente = QString::fromLatin1(c.formatado);
        kit.Beneficiario.Codigo = QString::fromLatin1(c.codigo);
        kit.Beneficiario.Digito = QString::fromLatin1(c.digito);
        kit.Beneficiario.Nome = QStringLiteral("Outra Trinta e Dois");
        kit.Beneficiario.CNPJ = QStringLiteral("032002001000122");
        kit.Beneficiario.Cidade = QStringLiteral("Cuiabá");
        TCobreBemXDocumento doc;
        doc.NossoNumero = QString::fromLatin1(c.nosso);
        doc.CalculaDacNossoNumero = -1;
        doc.NumeroDocumento = QStringLiteral("700-1");
        doc.NomeSacado = QStringLiteral("Açougue Trinta e Dois Ltda");
        doc.CNPJSacado = QStringLiteral("32101001000111");
        doc.DataVencimento = QStringLiteral("05/04/2026");
        doc.ValorDocumento = 100;
        doc.Carteira = QString::fromLatin1(c.carteira);
        std::unique_ptr<TgbTitulo> t = kit.Titulo(doc);
        EXPECT_EQ(t->Cedente().NumeroCPFCGC(), QStringLiteral("032002001000122"));
        EXPECT_EQ(t->Cedente().Endereco().Cidade(), QStringLiteral("Cuiabá"));
        const QString codigo = t->CodigoBarra()->Codigo();
        // Ensures that the part after the first 19 digits really is the 25-digit free field before
        // it is compared.
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.left(3), QLatin1String(c.banco));
        EXPECT_TRUE(codigo.mid(19).startsWith(QLatin1String(c.livre))) << codigo.mid(19).toStdString();
    }
}

} // namespace
