// The database routines a note's close calls (validation, situation of a
// received key, confirmation manifest, item list in the titles' remarks) and
// the divergence list dialog, on the demo's notes of company 1364: 136301
// (items 3,000.00 = products 3,000.00) and 136303 (no items, products 800.00).
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxCanvas.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Calls the database routines directly and compares the rows or text they leave behind, without
// going through the close on screen. Divergencias turns a note's divergences into one text to
// compare, and TearDown removes what the tests add to the divergence, occurrence and title tables.
// The demo notes stay loaded between tests, so each test depends on the others putting them back:
// 136303 without items and its category without the title requirement.
class RotinasFechamento : public ListaNotas {
protected:
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN (136301, 136303)"));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_ocorr_item"));
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (136391, 136392)"));
        // Left at 1, the flag would add a TP warning to later validations of note 136303,
        // including those that expect no divergence at all.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = NULL WHERE sequencial_categoria_entrada = 136001"));
        ListaNotas::TearDown();
    }
    // Gives one line per divergence, with type O before A and then by tipo_divergencia. concat_ws
    // skips nulls, so a row without amounts shortens to A|RF|R. A note without divergences gives
    // an empty text.
    QString Divergencias(int nota) {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(Q("SELECT concat_ws('|', tipo, tipo_divergencia, situacao, round(valor_a, 2), round(valor_b, 2)) "
                          "FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = %1 "
                          "ORDER BY tipo DESC, tipo_divergencia")
                            .arg(nota));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields()[0]->AsString();
        return r.join(u'\n');
    }
};

TEST_F(RotinasFechamento, TheValidationRewritesTheOpenDivergencesAndKeepsTheResolvedOnes) {
    // Rows: tipo|tipo_divergencia|situacao|valor_a|valor_b (nulls left out).
    Run(Q("SELECT kaldo_mat_pkg_nota_entrada.validar_nota(136301)"));
    EXPECT_EQ(Divergencias(136301), QString());
    Run(Q("SELECT kaldo_mat_pkg_nota_entrada.validar_nota(136303)"));
    // No items add up to 0.00 against products of 800.00: valor_a holds the items' side and
    // valor_b the header's.
    EXPECT_EQ(Divergencias(136303), Q("O|VT|P|0.00|800.00"));
    // A resolved row stays; the open ones are written again, once.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, "
          "tipo_divergencia, situacao, descricao) VALUES (136391, 136303, 'A', 'RF', 'R', 'Resolvida')"));
    // Makes a title obligatory for the note's category; as the note has none yet, the next
    // validation adds the TP warning.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 1 WHERE sequencial_categoria_entrada = 136001"));
    Run(Q("SELECT kaldo_mat_pkg_nota_entrada.validar_nota(136303)"));
    // The second run must replace the open rows of the first. If it only added rows, VT and TP
    // would appear twice.
    Run(Q("SELECT kaldo_mat_pkg_nota_entrada.validar_nota(136303)"));
    EXPECT_EQ(Divergencias(136303), Q("O|VT|P|0.00|800.00\nA|RF|R\nA|TP|P|0.00"));
    // A title of the note ends the warning.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada) "
          "VALUES (136391, 1364, 136303)"));
    // Only the TP row goes: VT is still true and is written again, while the resolved RF row is
    // left untouched.
    Run(Q("SELECT kaldo_mat_pkg_nota_entrada.validar_nota(136303)"));
    EXPECT_EQ(Divergencias(136303), Q("O|VT|P|0.00|800.00\nA|RF|R"));
}

// The items' total carries their IPI on top of the goods; the header's products and services do not.
TEST_F(RotinasFechamento, TheItemsGoodsWithoutTheirIpiAreComparedWithProductsPlusServices) {
    // Each case compares the sum of total minus IPI with products plus services. For 525/25;500/0
    // that is 500 + 500 = 1000, equal to the products, so no row is expected. 1050/50 against
    // products of 1050 gives 1000.00 and 1050.00, a VT row. A null IPI counts as zero.
    struct Caso {
        const char* itens;  // valor_total/valor_ipi of each item
        double produtos, servicos;
        const char* divergencia;
    } casos[] = {
        {"1050/50", 1000, 0, ""},
        {"525/25;500/0", 1000, 0, ""},
        {"1000/0", 900, 100, ""},
        {"1000/NULL", 1000, 0, ""},
        {"1050/50", 1050, 0, "O|VT|P|1000.00|1050.00"},
        {"1050/0", 1000, 0, "O|VT|P|1050.00|1000.00"},
    };
    // Keeps the two header values as SQL text that the last update pastes back between
    // parentheses. Nulls must be spelled out, since concat_ws would drop them and leave one value
    // for two columns.
    const QString antes = Valor(Q("SELECT concat_ws(',', COALESCE(total_produtos::text, 'NULL'), COALESCE(valor_servico::text, "
                                  "'NULL')) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136303"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136303"));
        int n = 0;
        for (const QString& item : QString::fromLatin1(c.itens).split(u';')) {
            const QStringList v = item.split(u'/');
            // The amounts are pasted unquoted, so the word NULL in a case becomes a real null.
            // Item numbers start again at 136391 for each case, which works because the previous
            // case's items were deleted first.
            Run(Q("INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total, valor_ipi) "
                  "VALUES (%1, 136303, %2, %3)")
                    .arg(136391 + n++)
                    .arg(v[0], v[1]));
        }
        Run(Q("UPDATE kaldo_mat.nota_entrada SET total_produtos = %1, valor_servico = %2 WHERE sequencial_nota_entrada = 136303")
                .arg(c.produtos)
                .arg(c.servicos));
        Run(Q("SELECT kaldo_mat_pkg_nota_entrada.validar_nota(136303)"));
        EXPECT_EQ(Divergencias(136303).toStdString(), std::string(c.divergencia));
    }
    // Back to a note without items, the state in which the first test expects 0.00 against 800.00.
    Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136303"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET (total_produtos, valor_servico) = (%1) WHERE sequencial_nota_entrada = 136303")
            .arg(antes));
}

TEST_F(RotinasFechamento, TheDivergenceListShowsOnlyTheOpenOnesNotTakenIntoAnOccurrence) {
    // Two rows should be listed: 136391, open with situation P, and 136393, whose null situation
    // also counts as open. The others each fail on one point: 136392 is resolved, 136394 is put
    // into an occurrence by the next insert, and 136395 belongs to note 136301.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, "
          "tipo_divergencia, situacao, descricao, valor_a, valor_b) VALUES "
          "(136391, 136303, 'O', 'VT', 'P', 'Aberta obrigatória', 1, 2), "
          "(136392, 136303, 'A', 'TP', 'R', 'Resolvida', 0, NULL), "
          "(136393, 136303, 'A', 'RF', NULL, 'Aberta advertência', 1234.5, 4), "
          "(136394, 136303, 'O', 'RF', 'P', 'Numa ocorrência', 5, 6), "
          "(136395, 136301, 'O', 'VT', 'P', 'De outra nota', 7, 8)"));
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_divergencia) "
          "VALUES (136391, 136394)"));
    // The dialog is built directly and never run as a modal; Abre alone loads the note's rows, so
    // the query and the grid can be read without showing it.
    TF_Consulta_Divergencia_Detalhe_Novo d(nullptr);
    EXPECT_EQ(d.Caption(), Q("Detalhes Divergências"));
    d.Abre(136303);
    QStringList linhas;
    for (d.Q_Compra->First(); !d.Q_Compra->Eof(); d.Q_Compra->Next())
        linhas << d.Q_Compra->FieldByName(Q("TIPO"))->AsString() + u'|' + d.Q_Compra->FieldByName(Q("OCORRENCIA"))->AsString();
    EXPECT_EQ(linhas, (QStringList{Q("O|Aberta obrigatória"), Q("A|Aberta advertência")}));
    // Focused on the first row: white on dark blue; the warning below in black, an obligatory one red.
    d.Q_Compra->First();
    // CellStyle takes the row and then the column, both from zero with the first divergence as row
    // 0. The cell checked here is in the focused row, whose colours win over the red of an
    // obligatory divergence.
    const TGridCellStyle focada = d.grdDivergencias->CellStyle(0, 1);
    EXPECT_EQ(focada.BrushColor, static_cast<TColor>(6956042));
    EXPECT_EQ(focada.FontColor, clWhite);
    EXPECT_EQ(d.grdDivergencias->CellStyle(1, 1).FontColor, clBlack);
    // Row 1 holds 136393, whose 1234.5 is shown with a point for thousands, a decimal comma and
    // two places.
    EXPECT_EQ(d.grdDivergencias->CellStyle(1, 2).Text, Q("1.234,50"));
    // Moves the focus to the second row, so the first one shows its own colour.
    d.Q_Compra->Next();
    EXPECT_EQ(d.grdDivergencias->CellStyle(0, 1).FontColor, clRed);
    const QByteArray pasta = qgetenv("KALDO_SCREENSHOT_DIR");
    // The picture is taken only when the variable names a folder, which is created if needed;
    // otherwise the dialog stays hidden.
    if (!pasta.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(pasta));
        d.Show();
        EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(pasta) + Q("/nota_entrada_divergencias.png")));
        d.Hide();
    }
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE id_nota_entrada_divergencia BETWEEN 136391 AND 136395"));
}

TEST_F(RotinasFechamento, TheKeysSituationComesFromTheReceivedDocumentsAndTheManifestIsRecordedWithItsAnswer) {
    const char* chave = "35261213640000000100550010000050011000050010";
    // The expected answer is the key, a bar and the situation. When no document is found the part
    // before the bar is empty, so the text begins with the bar.
    struct Caso {
        const char* codigo;   // situacao_nfe of the received document; null: no row
        const char* retorno;
    } casos[] = {
        {"1", "35261213640000000100550010000050011000050010|AUTORIZADA"},
        {"C", "35261213640000000100550010000050011000050010|CANCELADA"},
        {"G", "35261213640000000100550010000050011000050010|DENEGADA"},
        {nullptr, "|NÃO LOCALIZADA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.retorno);
        // Removes the previous case's row, so each case sees only its own document and the last
        // one sees none.
        Run(Q("DELETE FROM kaldo_fis.mde_consultaretorno WHERE chave = '%1'").arg(Q(chave)));
        if (c.codigo)
            Run(Q("INSERT INTO kaldo_fis.mde_consultaretorno (chave, codigo_empresa, situacao_nfe) VALUES ('%1', 1364, '%2')")
                    .arg(Q(chave), Q(c.codigo)));
        EXPECT_EQ(Valor(Q("SELECT kaldo_fis_pkg_mde.fn_situacao_chave('1364', 'NFE', '%1')").arg(Q(chave))), Q(c.retorno));
    }
    // Another company's document is not the note's.
    EXPECT_EQ(Valor(Q("SELECT kaldo_fis_pkg_mde.fn_situacao_chave('1360', 'NFE', '%1')").arg(Q(chave))), Q("|NÃO LOCALIZADA"));
    Run(Q("DELETE FROM kaldo_nfe.historico_manifesto WHERE chave_acesso = '%1'").arg(Q(chave)));
    // No answer is stored for the key yet, so this call is recorded with 135. The insert below
    // then supplies a 573 rejection, and the second call must record that one instead.
    Run(Q("SELECT kaldo_fis_pkg_mde.manifesto_mde_individual('1', 'NFE', '%1', 1364, '')").arg(Q(chave)));
    Run(Q("INSERT INTO kaldo_fis.mde_resposta_manifesto (chave_acesso, resposta) VALUES ('%1', '573|Rejeição: Duplicidade de evento')")
            .arg(Q(chave)));
    Run(Q("SELECT kaldo_fis_pkg_mde.manifesto_mde_individual('1', 'NFE', '%1', 1364, '')").arg(Q(chave)));
    TQuery q;
    q.SetDatabaseName(Q("Data_Base"));
    // Ordering by the id gives the order of the two calls. The empty justification passed to the
    // routine comes back as null, shown here as nula.
    q.SQL().SetText(Q("SELECT concat_ws('|', evento, codigo_empresa, coalesce(justificativa, 'nula'), webservice_retorno) "
                      "FROM kaldo_nfe.historico_manifesto WHERE chave_acesso = '%1' ORDER BY id_historico_manifesto")
                        .arg(Q(chave)));
    q.Open();
    QStringList h;
    for (; !q.Eof(); q.Next()) h << q.Fields()[0]->AsString();
    EXPECT_EQ(h, (QStringList{Q("1|1364|nula|135|Evento registrado e vinculado a NF-e"),
                              Q("1|1364|nula|573|Rejeição: Duplicidade de evento")}));
    // TearDown does not touch these three tables, so the test clears its key from them itself.
    Run(Q("DELETE FROM kaldo_nfe.historico_manifesto WHERE chave_acesso = '%1'").arg(Q(chave)));
    Run(Q("DELETE FROM kaldo_fis.mde_resposta_manifesto WHERE chave_acesso = '%1'").arg(Q(chave)));
    Run(Q("DELETE FROM kaldo_fis.mde_consultaretorno WHERE chave = '%1'").arg(Q(chave)));
}

TEST_F(RotinasFechamento, TheItemListIsOneBlockOfTheTitlesRemarksAndGoesWithTheReopen) {
    // One title has a remark of its own and the other has none, to cover both adding to a text and
    // starting from null.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, observacao) "
          "VALUES (136391, 1364, 136301, 'Pagar na sexta'), (136392, 1364, 136301, NULL)"));
    // string_agg leaves nulls out, so a null remark is written as nula to keep its place in the
    // result.
    const QString obs = Q("SELECT string_agg(coalesce(observacao, 'nula'), ' / ' ORDER BY sequencial_titulo_pagar) "
                          "FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_entrada = 136301");
    // The block has one entry per item row, so product 136303, which is on two rows of the note,
    // is named twice.
    const QString itens = Q("Itens: 136302 Caixa de Papelão 60x40, 136303 Fita Adesiva 48mm, 136303 Fita Adesiva 48mm;");
    Run(Q("SELECT kaldo_fin_pkg_titulo_pagar.concatena_itens_obs_titulo(136301)"));
    // Run a second time on purpose: the block already there must not be repeated.
    Run(Q("SELECT kaldo_fin_pkg_titulo_pagar.concatena_itens_obs_titulo(136301)"));
    EXPECT_EQ(Valor(obs), Q("Pagar na sexta ") + itens + Q(" / ") + itens);
    Run(Q("SELECT kaldo_fin_pkg_titulo_pagar.apagar_itens_obs_titulo(136301)"));
    // Taking the block out also removes the space before it, and the title that had no remark goes
    // back to null rather than to an empty text.
    EXPECT_EQ(Valor(obs), Q("Pagar na sexta / nula"));
}

} // namespace
