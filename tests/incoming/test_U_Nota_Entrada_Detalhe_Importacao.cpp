// What the detail screen lends the XML import's save: the imported key, the
// list narrowed to the new note, and the hooks gone with the screen.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "core/U_KALDO_Consultas.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/StdCtrls.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/ScreenFixture.h"

using namespace vcl;
using namespace kaldo;

using kaldo::test::ListaNotas;
using kaldo::test::Q;

TEST_F(ListaNotas, TheImportFindsTheDetailNarrowsTheListToItsNoteAndLosesTheHooksWithTheScreen) {
    Mostra();
    TEntregaNotaImportada& e = EntregaNotaImportada();
    ASSERT_TRUE(e.ListaAberta && e.MostraNaLista && e.ChaveImportada && e.FechaNota && e.AbreDetalhe);
    EXPECT_TRUE(e.ListaAberta());
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    ASSERT_NE(d, nullptr);
    e.ChaveImportada(136016);
    EXPECT_EQ(d->SequenceNotaEntradaImportacao, 136016);
    // A closed note out of the period, which the default boxes leave out, is the only row.
    TQuery* q = form->Q_Nota_Entrada;
    EXPECT_FALSE(q->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136016));
    e.MostraNaLista(136016, 1360);
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger(), 136016);
    EXPECT_EQ(d->MainTable, q);
    EXPECT_FALSE(d->fechamentoPelaImportacao);
    // The party shown follows the listed note's category: a return's customer, else the supplier.
    ASSERT_TRUE(e.MostraParteDaNota);
    const QString categoria = Valor(Q("SELECT sequencial_categoria_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136016"));
    const QString devolucao = Valor(Q("SELECT coalesce(devolucao, 0) FROM kaldo_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada = %1").arg(categoria));
    for (const auto& [marca, rotulo, campo] : {std::tuple{1, "Cliente", "CODIGO_CLIENTE"}, {0, "Fornecedor", "CODIGO_FORNECEDOR"}}) {
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET devolucao = %1 WHERE sequencial_categoria_entrada = %2").arg(marca).arg(categoria));
        e.MostraNaLista(136016, 1360);
        e.MostraParteDaNota();
        EXPECT_EQ(d->Label1->Caption(), Q(rotulo));
        EXPECT_EQ(d->DBEdit1->DataField(), Q(campo));
    }
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET devolucao = %1 WHERE sequencial_categoria_entrada = %2").arg(devolucao, categoria));
    // The first-version save's refresh: each item's unit cost again, gross, along the complement chain
    // (note 136602's 1.000,00 and this price complement's 200,00 over its ten units).
    ASSERT_TRUE(e.AtualizaCustoItens);
    Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) SELECT upper(session_user), 1364"));
    // Its taxed situations carry their rates and values, as the item's post checks.
    Run(Q("UPDATE kaldo_mat.item_entrada SET valor_unitario = 0, aliquota_icms_nfe = 12, icms = 12, valor_icms_nfe = 24, "
          "aliquota_ipi_nfe = 5, ipi = 5, valor_ipi_nfe = 10, aliquota_pis = 1.65, aliquota_cofins = 7.6, "
          "aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6, valor_pis_nfe = 3.3, valor_cofins_nfe = 15.2 "
          "WHERE sequencial_nota_entrada = 136603"));
    e.AtualizaCustoItens(136603, 1364);
    EXPECT_EQ(Valor(Q("SELECT string_agg(round(valor_unitario, 4)::text, ' ' ORDER BY sequencial_item_entrada) "
                      "FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136603")),
              Q("120.0000"));
    Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
    form->Free();
    form = nullptr;
    EXPECT_FALSE(EntregaNotaImportada().ListaAberta);
    EXPECT_FALSE(EntregaNotaImportada().FechaNota);
}

TEST_F(ListaNotas, TheVersion2ImportsRefreshShowsTheListAgainOnItsCompanyAndCostsTheItemsNetOfTheirDiscount) {
    Mostra();
    TEntregaNotaImportada& e = EntregaNotaImportada();
    ASSERT_TRUE(e.MostraNaListaDaEmpresa && e.AtualizaValorUnitarioItens);
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    ASSERT_NE(d, nullptr);
    TQuery* q = form->Q_Nota_Entrada;
    // The complement 136603 entered today, within the list's default period; its item credited and
    // discounted by 50,00 over its ten units.
    Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) SELECT upper(session_user), 1364"));
    Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    const QString entrada = Valor(Q("SELECT to_char(data_entrada, 'YYYY-MM-DD HH24:MI:SS') FROM kaldo_mat.nota_entrada "
                                    "WHERE sequencial_nota_entrada = 136603"));
    const QString desconto = Valor(Q("SELECT coalesce(valor_desconto_item::text, 'null') FROM kaldo_mat.item_entrada "
                                     "WHERE sequencial_nota_entrada = 136603"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET data_entrada = LOCALTIMESTAMP(0)::date WHERE sequencial_nota_entrada = 136603"));
    Run(Q("UPDATE kaldo_mat.item_entrada SET valor_unitario = 0, aliquota_icms_nfe = 12, icms = 12, valor_icms_nfe = 24, "
          "aliquota_ipi_nfe = 5, ipi = 5, valor_ipi_nfe = 10, aliquota_pis = 1.65, aliquota_cofins = 7.6, "
          "aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6, valor_pis_nfe = 3.3, valor_cofins_nfe = 15.2, "
          "valor_desconto_item = 50 WHERE sequencial_nota_entrada = 136603"));
    auto custo = [&] {
        return Valor(Q("SELECT string_agg(round(valor_unitario, 4)::text, ' ' ORDER BY sequencial_item_entrada) "
                       "FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136603"));
    };
    // Started from the list: the company box narrowed to the current company, the list shown again and
    // on the note; the editor's own cost leaves the item discount out.
    form->telaChamadaNotaEntrada = true;
    d->solicita_boletim_ocorrencia = 1;
    e.AtualizaValorUnitarioItens(136603, form);
    EXPECT_EQ(form->Q_Empresa->RecordCount(), 1);
    EXPECT_EQ(form->EmpresaSelecionada(), 1364);
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger(), 136603);
    EXPECT_EQ(d->Q_Item_Entrada->ParamByName(Q("sequencial_nota_entrada")).AsFloat(), 136603);
    EXPECT_EQ(d->solicita_boletim_ocorrencia, 0);
    EXPECT_EQ(custo(), Q("120.0000"));
    // The refresh after the commit: the list shown again (boxes at their defaults) and on the note of the
    // company box's company; the detail's items on the note.
    form->telaChamadaNotaEntrada = false;
    d->solicita_boletim_ocorrencia = 1;
    d->Q_Item_Entrada->Close();
    form->DataInicialEd->SetDate(EncodeDate(2001, 1, 1));
    e.MostraNaListaDaEmpresa(136603, form);
    EXPECT_EQ(form->DataInicialEd->Date(), DateOf(DataHoraServidor()) - 60);
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger(), 136603);
    EXPECT_TRUE(d->Q_Item_Entrada->Active());
    EXPECT_EQ(d->Q_Item_Entrada->ParamByName(Q("sequencial_nota_entrada")).AsFloat(), 136603);
    EXPECT_EQ(d->solicita_boletim_ocorrencia, 0);
    Run(Q("UPDATE kaldo_mat.nota_entrada SET data_entrada = '%1' WHERE sequencial_nota_entrada = 136603").arg(entrada));
    Run(Q("UPDATE kaldo_mat.item_entrada SET valor_desconto_item = %1 WHERE sequencial_nota_entrada = 136603").arg(desconto));
    Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
    Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
}

TEST_F(ListaNotas, TheImportsOpeningOfItsNoteLocksTheCompanyAndDateThatANewNoteLeftOpenAndLowersTheXmlFlag) {
    Mostra();
    // "&Novo" leaves the company and the date open, and is left without saving.
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.DBEdit5->Enabled());
        EXPECT_TRUE(d.b_empresa->Enabled());
        EXPECT_TRUE(d.DBDateEdit1->Enabled());
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        d.Close();
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    TEntregaNotaImportada& e = EntregaNotaImportada();
    ASSERT_TRUE(e.AlteraNaLista);
    e.MostraNaLista(136016, 1360);
    NotaGeradaPorXml = true;
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.DBEdit5->Enabled());
        EXPECT_FALSE(d.b_empresa->Enabled());
        EXPECT_FALSE(d.DBDateEdit1->Enabled());
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetItens);
        EXPECT_FALSE(NotaGeradaPorXml);
        EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger(), 136016);
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        d.Close();
    });
    e.AlteraNaLista(form);
    NotaGeradaPorXml = false;
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
}
