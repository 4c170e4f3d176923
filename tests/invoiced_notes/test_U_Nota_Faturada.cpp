// The invoiced-notes screen: show per line of business and configuration,
// the enabling after each scroll, colours, selection and the refresh.
#include "invoiced_notes/U_Nota_Faturada_Impressao_SQL.h"
#include "invoicing/distribution/U_Gera_Nota_Saida.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Zero-based grid row of the note with this key, for DBGrid1's CellStyle: RecNo counts from 1, so
// the first note gives 0. The key must be in the list, since the result of Locate is not looked
// at. The bookmark puts the cursor back, so a test can ask for a row without losing the current
// one.
int Linha(TF_Nota_Faturada* n, int chave) {
    TDataSet* q = n->Q_Nota_Fiscal;
    const TBookmark b = q->GetBookmark();
    q->Locate(QStringLiteral("sequencial_nota_saida"), chave);
    const int r = q->RecNo() - 1;
    q->GotoBookmark(b);
    return r;
}

// Keys of the listed notes in dataset order, so a comparison checks both which notes are shown and
// their order. The walk ends past the last row, and the bookmark brings the cursor back to the row
// it started from.
QStringList Chaves(TF_Nota_Faturada* n) {
    QStringList l;
    TDataSet* q = n->Q_Nota_Fiscal;
    const TBookmark b = q->GetBookmark();
    for (q->First(); !q->Eof(); q->Next()) l << q->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsString();
    q->GotoBookmark(b);
    return l;
}

} // namespace

// Opens one load list per line of business and compares what the show decided: grid columns, the
// text for printing duplicatas and the optional buttons.
TEST_F(NotaFaturada, ShowPerLineOfBusiness) {
    struct Caso {
        int romaneio, empresa;
        // Widths of grid columns 4 and 5. In each case one is 225 and the other 0, so a single
        // customer name column is visible: the second for kFrig and kSoap, the first for kOutr and
        // kAgri.
        int larguraRazao, larguraFantasia;
        const char* duplicata;   // the query whose text sql_impressao_duplicata takes
        bool volumes, ordemEntrega;
    } casos[] = {
        {kRomaneioFrig, kFrig, 0, 225, "MetodoC", false, false},
        {kRomaneioSoap, kSoap, 0, 225, "MetodoC", false, false},
        {kRomaneioOutr, kOutr, 225, 0, "Duplicata", true, false},
        {kRomaneioAgri, kAgri, 225, 0, "Duplicata", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        TF_Nota_Faturada* n = Abre(c.romaneio, c.empresa);
        EXPECT_EQ(n->Caption(), QStringLiteral("Notas Faturadas  -  Romaneio: %1").arg(c.romaneio));
        EXPECT_EQ(n->DBGrid1->Columns()->Items(4)->Width(), c.larguraRazao);
        EXPECT_EQ(n->DBGrid1->Columns()->Items(5)->Width(), c.larguraFantasia);
        // The expected text is read from the form's own query component, so a change to that SQL
        // does not break the test; what is checked is which query was chosen. A name other than
        // "MetodoC" in the table stands for Q_Impressao_Duplicata.
        const QString esperado = QString::fromLatin1(c.duplicata) == QLatin1String("MetodoC")
                                     ? n->Q_Impressao_Duplicata_MetodoC->SQL().Text()
                                     : n->Q_Impressao_Duplicata->SQL().Text();
        EXPECT_EQ(n->sql_impressao_duplicata, esperado);
        EXPECT_EQ(n->Previstos.b_volumes, c.volumes);
        // A button that is not planned is also narrowed to 1, besides being invisible.
        EXPECT_EQ(n->b_volumes->Width(), c.volumes ? 102 : 1);
        EXPECT_EQ(n->Previstos.b_ordem_entrega, c.ordemEntrega);
        EXPECT_EQ(n->b_volumes->Visible(), c.volumes);
        EXPECT_EQ(n->b_ordem_entrega->Visible(), c.ordemEntrega);
        EXPECT_TRUE(n->Q_VerificaMarchant->Active());
        EXPECT_TRUE(n->Q_VerificaDistribuicao->Active());
        // Closed before the next case, because the decisions checked here are made while the form
        // is being shown.
        n->Close();
    }
}

TEST_F(NotaFaturada, ShowTotalsWeightAndTheStandAloneNoteNeverListed) {
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                       " peso) values (32001, 32011, 12.5), (32002, 32013, 99), (32003, 32012, 1.25)"));
    // A note without origin (one added by hand) is not a stand-alone note: it is listed.
    Run(QStringLiteral("update kaldo_mat.nota_saida set origem = null where sequencial_nota_saida = 32016"));
    // The insert gives weights to three notes, but 32013 is a cancelled one, so its 99 must stay
    // out of the load list's weight: 12.5 + 1.25 = 13.75. These values are exact in binary, which
    // lets the test compare them with EXPECT_EQ.
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    EXPECT_EQ(Chaves(n), (QStringList{"32011", "32012", "32013", "32014", "32016"}));
    // The count is that of the rows listed, cancelled and denied notes included, so it follows
    // another rule than the total beside it.
    EXPECT_EQ(n->Label3->Caption(), QStringLiteral("5"));
    // Neither cancelled nor denied notes count; the stand-alone note does.
    EXPECT_EQ(n->Label4->Caption(), QStringLiteral("1.320,50"));
    EXPECT_EQ(n->Q_Peso_Romaneio->FieldByName(QStringLiteral("PESO"))->AsFloat(), 13.75);
    // The list opens on its first row, and the field checks that follow rely on this: they read
    // note 32011 without moving the cursor.
    EXPECT_EQ(n->Q_Nota_Fiscal->RecNo(), 1);
    EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("VALOR_TOTAL"))->DisplayText(), QStringLiteral("1.000,50"));
    EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString(), QStringLiteral("Gerada"));
    EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("DUPLICATA"))->AsString(), QStringLiteral("Sim"));
    EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("CNPJ"))->AsString(), QStringLiteral("32001001000101"));
}

TEST_F(NotaFaturada, AnEmptyLoadListShowsNoNotesAndNoPrint) {
    TF_Nota_Faturada* n = Abre(kRomaneioVazio, kFrig);
    EXPECT_TRUE(n->Q_Nota_Fiscal->IsEmpty());
    EXPECT_EQ(n->Label3->Caption(), QStringLiteral("0"));
    // With no notes to add up, the total must still read as a formatted zero and not as an empty
    // text.
    EXPECT_EQ(n->Label4->Caption(), QStringLiteral("0,00"));
    EXPECT_FALSE(n->b_imprime_nota->Enabled());
    // Company 0: neither FRIG/SOAP nor "AGRI".
    EXPECT_FALSE(n->EmpresaFrigorifico());
    // kFrig was passed to Abre, yet the columns come out as for kOutr in ShowPerLineOfBusiness:
    // column 4 at 225.
    EXPECT_EQ(n->DBGrid1->Columns()->Items(4)->Width(), 225);
    EXPECT_FALSE(n->Previstos.b_ordem_entrega);
}

// The seal flag is taken up when the form is shown, so the test closes and reopens it after
// changing the parameter. ReadOnly, in contrast, is decided per row and is looked at after each
// move.
TEST_F(NotaFaturada, SealFlagWidthsAndMask) {
    ParametroVen(kFrig, QStringLiteral("utiliza_selo_fiscal"), QStringLiteral("1"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    EXPECT_EQ(n->DBGrid1->Columns()->Items(10)->Width(), 70);
    EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("SELO_FISCAL_NUMERO"))->EditMask(),
              QStringLiteral("0000000 0"));
    // The name column gives up 33 to make room for the seal column: 225 without seals, 192 with
    // them.
    EXPECT_EQ(n->DBGrid1->Columns()->Items(5)->Width(), 192);
    // A generated note's row can be edited; a printed one cannot.
    VaiPara(kNotaGerada);
    EXPECT_FALSE(n->DBGrid1->ReadOnly());
    VaiPara(kNotaImpressa);
    EXPECT_TRUE(n->DBGrid1->ReadOnly());
    n->Close();
    ParametroVen(kFrig, QStringLiteral("utiliza_selo_fiscal"), QStringLiteral("0"));
    n = Abre(kRomaneioFrig, kFrig);
    EXPECT_EQ(n->DBGrid1->Columns()->Items(10)->Width(), 0);
    EXPECT_EQ(n->DBGrid1->Columns()->Items(5)->Width(), 225);
    VaiPara(kNotaGerada);
    // Without the seal flag even a generated note's row is read-only, so both conditions are
    // needed for editing: the flag and the situation of the note.
    EXPECT_TRUE(n->DBGrid1->ReadOnly());
}

// Edits the seal series through the dataset, as the grid would, and reads it back from the table
// with a query of its own. The last check requires that posting leaves no transaction open.
TEST_F(NotaFaturada, AnEditedSealIsWrittenWhenTheRowIsPosted) {
    ParametroVen(kFrig, QStringLiteral("utiliza_selo_fiscal"), QStringLiteral("1"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    n->Q_Nota_Fiscal->Edit();
    n->Q_Nota_Fiscal->FieldByName(QStringLiteral("SELO_FISCAL_SERIE"))->SetAsString(QStringLiteral("AB"));
    n->Q_Nota_Fiscal->Post();
    EXPECT_EQ(Um(QStringLiteral("select selo_fiscal_serie from kaldo_mat.nota_saida where sequencial_nota_saida = 32011")),
              QStringLiteral("AB"));
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(NotaFaturada, ConfigurationButtonsAndCaptions) {
    // Manual notes, billing form "P", freight export.
    Config(QStringLiteral("faturamento_manual"), QStringLiteral("1"));
    // The value goes in with its own SQL quotes, as it is a text; the numeric settings are passed
    // bare.
    Config(QStringLiteral("forma_faturamento"), QStringLiteral("'P'"));
    TF_Nota_Faturada* n = Abre(kRomaneioOutr, kOutr);
    EXPECT_TRUE(n->Previstos.Manuais);
    EXPECT_TRUE(n->Previstos.B_Desfazer);
    // The prescription button moves with the configuration: 120 here, 31 after the second opening.
    // Manual notes and the billing form change together between the two, so the test does not tell
    // which of them moves it.
    EXPECT_EQ(n->b_receituario->Top(), 120);
    EXPECT_FALSE(n->Previstos.b_Exportacao_Frete);
    EXPECT_EQ(n->b_Exportacao_Frete->Width(), 1);
    n->Close();
    Config(QStringLiteral("faturamento_manual"), QStringLiteral("0"));
    Config(QStringLiteral("forma_faturamento"), QStringLiteral("'R'"));
    Config(QStringLiteral("exportacao_frete"), QStringLiteral("1"));
    // The three settings are changed while the form is closed and take effect with this new show.
    n = Abre(kRomaneioOutr, kOutr);
    EXPECT_FALSE(n->Previstos.Manuais);
    EXPECT_FALSE(n->Previstos.B_Desfazer);
    EXPECT_EQ(n->b_receituario->Top(), 31);
    EXPECT_TRUE(n->Previstos.b_Exportacao_Frete);
    EXPECT_EQ(n->b_Exportacao_Frete->Width(), 75);
    EXPECT_EQ(n->b_Exportacao_Frete->Caption(), QStringLiteral("Gerar CTRC"));
    n->Close();
    // Every note with its freight bill: "CTRC". The carrier as a "TRAN" company shows the button too.
    Config(QStringLiteral("exportacao_frete"), QStringLiteral("0"));
    // Clears the test's key range first, then gives each note of load list 32001 a freight bill
    // whose id is the note's own key. This keeps the ids unique and inside the range that is
    // cleared.
    Run(QStringLiteral("delete from kaldo_pec.frete_ctrc where id_frete_ctrc between 32000 and 32999"));
    Run(QStringLiteral("insert into kaldo_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida) select"
                       " sequencial_nota_saida, sequencial_nota_saida from kaldo_mat.nota_saida"
                       " where sequencial_romaneio = 32001"));
    // The freight export setting is back at 0, so the button can only be planned because of the
    // freight bills; the other caption tells the two reasons apart.
    n = Abre(kRomaneioFrig, kFrig);
    EXPECT_TRUE(n->Previstos.b_Exportacao_Frete);
    EXPECT_EQ(n->b_Exportacao_Frete->Caption(), QStringLiteral("CTRC"));
    VaiPara(kNotaCancelada);
    // Being planned and being enabled are separate: the button stays planned for the whole load
    // list, but a cancelled note disables it and a generated one enables it again.
    EXPECT_FALSE(n->b_Exportacao_Frete->Enabled());
    VaiPara(kNotaGerada);
    EXPECT_TRUE(n->b_Exportacao_Frete->Enabled());
}

// The release button is planned when form control is on, except when NF-e use, environment and
// emitter are all 1. The last two cases each change one of these values from 1 to 2 and get the
// button back.
TEST_F(NotaFaturada, ReleaseButtonRuleAndTheNFeEmitter) {
    struct Caso {
        const char* controla;
        int nfe, ambiente, emissor;
        bool previsto;
    } casos[] = {
        {"1", 0, 2, 2, true}, {"0", 0, 2, 2, false}, {"1", 1, 1, 1, false}, {"1", 1, 1, 2, true}, {"1", 1, 2, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controla) + "/" + std::to_string(c.nfe) + std::to_string(c.ambiente) +
                     std::to_string(c.emissor));
        Config(QStringLiteral("controla_formulario"), QString::fromLatin1(c.controla));
        ParametroVen(kFrig, QStringLiteral("utiliza_nfe"), QString::number(c.nfe));
        ParametroVen(kFrig, QStringLiteral("identificacao_ambiente_nfe"), QString::number(c.ambiente));
        ParametroVen(kFrig, QStringLiteral("tipo_emissor"), QString::number(c.emissor));
        TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
        EXPECT_EQ(n->Previstos.SpeedButton1, c.previsto);
        // The three parameters must also arrive unchanged in the form's own fields.
        EXPECT_EQ(n->utiliza_nfe, c.nfe);
        EXPECT_EQ(n->tipo_ambiente, c.ambiente);
        EXPECT_EQ(n->tipo_emissor, c.emissor);
        n->Close();
    }
    TF_Nota_Faturada* n = Abre(kRomaneioOutr, kOutr);
    // Form control is still 1 from the last case, and yet the button is not planned for this
    // company.
    EXPECT_FALSE(n->Previstos.SpeedButton1);
}

// Follows one load list through the states of carcass distribution. The steps build on each other:
// rows and rights changed in one remain for the next, so their order matters. The third argument
// of Abre switches distribution on.
TEST_F(NotaFaturada, CarcassDistributionUsesTheBuyersDuplicatasAndTheDistributedItems) {
    // Not yet distributed: adding and deleting follow the user's right.
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig, 1);
    EXPECT_EQ(n->sql_impressao_duplicata, n->Q_Duplicata_Marchant->SQL().Text());
    EXPECT_TRUE(n->Q_Distribuido->Active());
    EXPECT_EQ(n->Q_Distribuido->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger(), 0);
    EXPECT_TRUE(n->b_Adiciona->Enabled());
    n->Close();
    // Distributed batch items: the list's rule no longer enables adding on a generated note.
    Run(QStringLiteral("delete from kaldo_ven.item_pedido where sequencial_item_pedido between 32000 and 32999"));
    // Deleted after the order items and before the inserts, so keys 32001 and 32002 are free and
    // the count depends on the two rows added here alone.
    Run(QStringLiteral("delete from kaldo_ven.item_pedido_lote where id_item_pedido_lote between 32000 and 32999"));
    Run(QStringLiteral("insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) values (32001, 32011)"));
    Run(QStringLiteral("insert into kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                       " distribuido, id_item_saida_produto) values (32001, 32001, 1, 1), (32002, 32001, 1, null)"));
    // Takes the right to change notes away from the current database user. The delete button found
    // enabled further down can then not come from that right.
    Run(QStringLiteral("update kaldo_rh.funcionario set alterar_nota_saida = 0 where username = upper(session_user)"));
    n = Abre(kRomaneioFrig, kFrig, 1);
    // Both batch rows are flagged as distributed and belong to the same order item, but only one
    // of them has an item of a note. The count must be 1, not 2.
    EXPECT_EQ(n->Q_Distribuido->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger(), 1);
    EXPECT_FALSE(n->b_Adiciona->Enabled());
    EXPECT_FALSE(n->b_excluir->Enabled());
    n->Close();
    // Opened from the note-generation dialog, the distributed list may delete its notes.
    {
        // Merely having this dialog alive makes the difference: its global pointer is set on
        // creation and is null again once the block ends. The invoiced-notes form is closed inside
        // the block, before the dialog is freed.
        std::unique_ptr<TF_Gera_Nota_Saida, TFormFree> gera(CreateForm<TF_Gera_Nota_Saida>(form));
        ASSERT_EQ(F_Gera_Nota_Saida, gera.get());
        n = Abre(kRomaneioFrig, kFrig, 1);
        EXPECT_TRUE(n->b_excluir->Enabled());
        EXPECT_FALSE(n->b_Adiciona->Enabled());
        n->Close();
    }
    EXPECT_EQ(F_Gera_Nota_Saida, nullptr);
    // Without distribution, a load list of commission-3 representatives prints duplicatas without titles.
    Run(QStringLiteral("update kaldo_ven.pedido set codigo_representante = 32002 where sequencial_pedido = 32011"));
    n = Abre(kRomaneioFrig, kFrig, 0);
    EXPECT_EQ(n->sql_impressao_duplicata, n->Q_DuplicataSemTitulo->SQL().Text());
    n->Close();
    // "distribuir" = "C" is carcass distribution too.
    Run(QStringLiteral("update kaldo_ven.romaneio set distribuir = 'C' where sequencial_romaneio = 32001"));
    // The representative set in the step before is still in place, so this also shows precedence:
    // carcass distribution wins over the query without titles, even though the third argument is
    // 0.
    n = Abre(kRomaneioFrig, kFrig, 0);
    EXPECT_EQ(n->sql_impressao_duplicata, n->Q_Duplicata_Marchant->SQL().Text());
    EXPECT_EQ(n->Q_VerificaDistribuicao->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger(), 1);
}

// The flag belongs to the invoicing screen, not to the database. It has to be set before Abre, and
// the same generated note is visited both times so that the flag is the one difference.
TEST_F(NotaFaturada, DistributedFlagOfTheInvoicingScreenDisablesAdding) {
    form->distribuido = true;
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    EXPECT_FALSE(n->b_Adiciona->Enabled());
    n->Close();
    form->distribuido = false;
    n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    EXPECT_TRUE(n->b_Adiciona->Enabled());
}

// ------------------------------------------------------------------ after scroll

TEST_F(NotaFaturada, EnableTableAfterScroll) {
    struct Caso {
        int chave;
        int controla, alterar;
        bool frig;
        // Expected state of the buttons after the scroll, in the order of the checks below. The
        // second row reads: printed note, form control 0, right 1; printing, cancelling,
        // NotaFiscal1 and release are on, while modify, delete and SpeedButton2 are off.
        bool imprime, cancela, modifica, exclui, notaFiscal1, altObs, liberar;
    } casos[] = {
        // FRIG: G, I, C, R with form control 0 and 1, with and without the right to change notes.
        {kNotaGerada, 0, 1, true, true, false, true, true, true, true, false},
        {kNotaImpressa, 0, 1, true, true, true, false, false, true, false, true},
        {kNotaImpressa, 1, 1, true, false, true, false, false, true, false, true},
        {kNotaCancelada, 0, 1, true, false, false, false, false, false, false, false},
        {kNotaDenegada, 1, 1, true, false, false, false, false, false, false, false},
        {kNotaGerada, 1, 0, true, true, false, false, false, true, true, false},
        {kNotaImpressa, 0, 0, true, true, true, false, false, true, false, true},
        // Not FRIG: the release button keeps its state.
        {kNotaOutr1, 0, 1, false, true, false, true, true, true, true, false},
        {kNotaOutr1, 1, 0, false, true, false, false, false, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 controla %2 alterar %3").arg(c.chave).arg(c.controla).arg(c.alterar).toStdString());
        Config(QStringLiteral("controla_formulario"), QString::number(c.controla));
        Run(QStringLiteral("update kaldo_rh.funcionario set alterar_nota_saida = %1 where username = upper(session_user)")
                .arg(c.alterar));
        TF_Nota_Faturada* n = c.frig ? Abre(kRomaneioFrig, kFrig) : Abre(kRomaneioOutr, kOutr);
        // A generated note leaves these as they were.
        n->SpeedButton1->SetEnabled(false);
        n->NotaFiscal1->SetEnabled(true);
        // The two states set just before must precede this move, or the scroll would have nothing
        // to keep. For a generated note they come out as false and true in the table; a printed
        // note turns the release button on, and a cancelled or denied one turns NotaFiscal1 off.
        VaiPara(c.chave);
        // Form control matters for printed notes: with 0 they may be printed again, with 1 they
        // may not. A generated note can be printed either way.
        EXPECT_EQ(n->b_imprime_nota->Enabled(), c.imprime);
        EXPECT_EQ(n->b_Cancelar->Enabled(), c.cancela);
        // Modify and delete need both a generated note and the user's right; either one missing
        // turns them off.
        EXPECT_EQ(n->b_modifica->Enabled(), c.modifica);
        EXPECT_EQ(n->b_excluir->Enabled(), c.exclui);
        EXPECT_EQ(n->NotaFiscal1->Enabled(), c.notaFiscal1);
        EXPECT_EQ(n->SpeedButton2->Enabled(), c.altObs);
        EXPECT_EQ(n->SpeedButton1->Enabled(), c.liberar);
        // Adding depends on the right alone in this table, so it stays enabled even on a cancelled
        // note.
        EXPECT_EQ(n->b_Adiciona->Enabled(), c.alterar == 1);
        n->Close();
    }
}

TEST_F(NotaFaturada, DeleteNeedsNoCancelledNoteOfTheSameOrderAndUndoTheHighestNote) {
    // A cancelled note of the same order forbids deleting the generated one.
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_pedido = 32011 where sequencial_nota_saida = 32013"));
    // Note 32013 now shares order 32011 with the generated note. Modifying stays allowed, which
    // shows that the cancelled note blocks deletion only. The second generated note has another
    // order and is not affected.
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    EXPECT_TRUE(n->b_modifica->Enabled());
    EXPECT_FALSE(n->b_excluir->Enabled());
    VaiPara(kNotaGerada2);
    EXPECT_TRUE(n->b_excluir->Enabled());
    // Only the highest note can be undone; with two equal highest both can.
    EXPECT_TRUE(n->B_Desfazer->Enabled());
    VaiPara(kNotaGerada);
    EXPECT_FALSE(n->B_Desfazer->Enabled());
    n->Close();
    // 905 is the number of the second generated note, so both now hold the highest number. The
    // printed note, with a lower one, still cannot be undone.
    Run(QStringLiteral("update kaldo_mat.nota_saida set nota_saida = 905 where sequencial_nota_saida = 32011"));
    n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    EXPECT_TRUE(n->B_Desfazer->Enabled());
    VaiPara(kNotaGerada2);
    EXPECT_TRUE(n->B_Desfazer->Enabled());
    VaiPara(kNotaImpressa);
    EXPECT_FALSE(n->B_Desfazer->Enabled());
}

// The same collection species is given to an order in each load list, so the two halves differ by
// line of business and not by data.
TEST_F(NotaFaturada, DuplicataButtonFollowsTheSpeciesOutsideMeatPacking) {
    // Meat packing: the button is not looked at, a boleto order included.
    Run(QStringLiteral("update kaldo_ven.pedido set id_especie_cobranca = 32002 where sequencial_pedido in (32011, 32022)"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaGerada);
    EXPECT_TRUE(n->b_imprime_duplicata->Enabled());
    n->Close();
    n = Abre(kRomaneioOutr, kOutr);
    VaiPara(kNotaOutr1);
    EXPECT_TRUE(n->b_imprime_duplicata->Enabled());
    VaiPara(kNotaOutr2);
    // Makes sure the row really is a boleto order before the button is checked; otherwise a
    // disabled button could have another cause.
    EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("BOLETO"))->AsString(), QStringLiteral("Sim"));
    EXPECT_FALSE(n->b_imprime_duplicata->Enabled());
}

// The note's category decides whether the prescription button is planned. It is worked out on
// show, hence the reopening after the category changes from 32004 to 32001.
TEST_F(NotaFaturada, PrescriptionRuleOfAgriCompanies) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_categoria_pedido = 32004 where sequencial_nota_saida = 32031"));
    TF_Nota_Faturada* n = Abre(kRomaneioAgri, kAgri);
    EXPECT_FALSE(n->Previstos.b_receituario);   // a remittance ("R")
    EXPECT_FALSE(n->b_receituario->Visible());
    n->Close();
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_categoria_pedido = 32001 where sequencial_nota_saida = 32031"));
    n = Abre(kRomaneioAgri, kAgri);
    EXPECT_TRUE(n->Previstos.b_receituario);
    EXPECT_TRUE(n->b_receituario->Visible());
    EXPECT_TRUE(n->b_Cancelar->Enabled());   // printed, and the user may cancel
}

TEST_F(NotaFaturada, ColoursReadFromTheGrid) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    struct Caso {
        int chave;
        TColor cor;
    } casos[] = {{kNotaGerada, clGreen},
                 {kNotaImpressa, clBlack},
                 {kNotaCancelada, clGray},
                 {kNotaDenegada, static_cast<TColor>(10853917)}};
    // The colour is taken from the text of column 2. Linha leaves the cursor where it was, so the
    // cases do not depend on each other's position.
    for (const Caso& c : casos) EXPECT_EQ(n->DBGrid1->CellStyle(Linha(n, c.chave), 2).FontColor, c.cor) << c.chave;
    // A row of the multi-selection is drawn white.
    VaiPara(kNotaDenegada, true);
    // Moves off the marked row without marking this one, so the white text is read from a row that
    // is selected but not current.
    VaiPara(kNotaGerada);
    EXPECT_EQ(n->DBGrid1->CellStyle(Linha(n, kNotaDenegada), 2).FontColor, clWhite);
    n->DBGrid1->SelectedRows()->Clear();
    ui.robot.Click(n->b_Selecionar);
    // The pictures are written for a person to look at; no check compares them.
    kaldo::test::SalvaImagem(n->Widget()->grab().toImage(), QStringLiteral("nota_faturada_selecionadas.png"));
    n->DBGrid1->SelectedRows()->Clear();
    VaiPara(kNotaImpressa);
    kaldo::test::SalvaImagem(n->Widget()->grab().toImage(), QStringLiteral("nota_faturada_cores.png"));
}

TEST_F(NotaFaturada, SelectAllMarksEveryRowAndReturnsToTheFirst) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    // Starts away from the first row, as otherwise RecNo 1 would not prove that the button went
    // back there.
    VaiPara(kNotaDenegada);
    ASSERT_TRUE(ui.robot.Click(n->b_Selecionar).Ok());
    EXPECT_EQ(n->DBGrid1->SelectedRows()->Count(), 5);
    EXPECT_EQ(n->Q_Nota_Fiscal->RecNo(), 1);
    // Emptied so that the second count of 5 comes from the menu item and not from the click
    // before.
    n->DBGrid1->SelectedRows()->Clear();
    ASSERT_TRUE(ui.robot.Click(n->SelecionarTodos1).Ok());
    EXPECT_EQ(n->DBGrid1->SelectedRows()->Count(), 5);
}

TEST_F(NotaFaturada, AtivaQueryKeepsTheRowAndRefreshesTheTotal) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaCancelada);
    Run(QStringLiteral("update kaldo_mat.nota_saida set valor_total = 2000.50 where sequencial_nota_saida = 32011"));
    // The amount was changed behind the form's back, on a row other than the current one. This
    // call alone must fetch it again and still end on the cancelled note. The total goes from
    // 1320.50 to 2320.50, since 32011 rises from 1000.50 to 2000.50.
    n->Ativa_Query(kRomaneioFrig);
    EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsInteger(), kNotaCancelada);
    EXPECT_EQ(n->Q_Total->FieldByName(QStringLiteral("valor_total"))->AsFloat(), 2320.50);
}

// The menu items must act like the buttons they stand for. With no note selected, each print stops
// at its own message and the click ends aborted, which shows that the right handler was reached
// without printing anything.
TEST_F(NotaFaturada, MenuTwinsClickTheirEnabledButtons) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    VaiPara(kNotaDenegada);
    // Disabled: nothing happens (no message of the print).
    EXPECT_TRUE(ui.robot.Click(n->NotaFiscal1).Ok() || !n->NotaFiscal1->Enabled());
    VaiPara(kNotaImpressa);
    // The expected message is announced before the click, because the dialog appears while the
    // click is still running.
    ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    EXPECT_TRUE(ui.robot.Click(n->NotaFiscal1).Aborted());
    ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"));
    EXPECT_TRUE(ui.robot.Click(n->Duplicata1).Aborted());
}

// Guards against a query per note while the form is being shown. Such a query would add about 495
// round trips between the two load lists, far beyond the allowance of 3.
TEST_F(NotaFaturada, AFiveHundredNoteLoadListShowsInAsManyRoundTripsAsAFiveNoteOne) {
    Run(QStringLiteral("insert into kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao) values (32007, 32001, 'F')"));
    // One order per note, with the same offset for both, so order 32101 belongs to note 32101.
    // Every fourth note is printed, which gives 125 printed and 375 generated.
    Run(QStringLiteral("insert into kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
                       " codigo_cliente, codigo_representante, id_especie_cobranca) select 32100 + g, g, 32007, 32001,"
                       " 32001, 32001, 32001 from generate_series(1, 500) g"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido,"
                       " sequencial_romaneio, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,"
                       " valor_total) select 32100 + g, 2000 + g, 32100 + g, 32007, 32001, 32001, 32001, 'R',"
                       " case when g % 4 = 0 then 'I' else 'G' end, g from generate_series(1, 500) g"));
    // Counts and times the opening alone: the round trips are read before Close, so closing does
    // not add to them. The count goes back through the reference, the milliseconds as the result.
    auto mede = [this](int romaneio, long long& viagens) {
        const long long antes = DatabaseRoundTrips();
        QElapsedTimer relogio;
        relogio.start();
        TF_Nota_Faturada* n = Abre(romaneio, kFrig);
        const qint64 ms = relogio.elapsed();
        viagens = DatabaseRoundTrips() - antes;
        n->Close();
        return ms;
    };
    long long viagens5 = 0, viagens500 = 0;
    // This result is thrown away: the next call overwrites the count.
    mede(kRomaneioFrig, viagens5);   // warms the statements' first preparation
    const qint64 ms5 = mede(kRomaneioFrig, viagens5);
    const qint64 ms500 = mede(32007, viagens500);
    // The form has been closed inside mede, but it still exists and keeps its captions, so the
    // number of notes can be read through the global pointer.
    EXPECT_EQ(F_Nota_Faturada->Label3->Caption(), QStringLiteral("500"));
    // The count does not grow with the notes (the first row differs: a few look-ups more or less).
    EXPECT_LE(viagens500, viagens5 + 3);
    // The times are reported but not checked, as they depend on the machine; the round trips are
    // what decides the test.
    std::printf("show of the invoiced notes: 5 notes %lld ms, %lld round trips; 500 notes %lld ms, %lld round trips\n",
                static_cast<long long>(ms5), viagens5, static_cast<long long>(ms500), viagens500);
    // RecordProperty puts the figures in the test report, where later runs can be compared.
    RecordProperty("round_trips_500", static_cast<int>(viagens500));
    RecordProperty("ms_500", static_cast<int>(ms500));
}
