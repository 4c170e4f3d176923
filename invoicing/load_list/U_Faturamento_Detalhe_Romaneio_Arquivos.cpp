// TF_Faturamento_Detalhe_Romaneio: the load list's sub-records kept in the
// lower tabs (freight payments, toll vouchers, sanitary certificates, lot
// formation) and the files it reads (weight files, warehouse return file).
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"

#include "core/U_KALDO_Consultas.h"
#include "invoicing/load_list/U_ArquivosRomaneio.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/load_list/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "invoicing/load_list/U_ImportacaoArquivosRomaneio.h"
#include "platform/db/db.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

namespace {

// A null dataset counts as not being edited, so callers need no test of their own.
bool EmEdicao(const TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

TSpeedButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const QString& texto, TBounds b) {
    auto* x = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    x->SetCaption(texto);
    return x;
}

// Columns appear in the order of the list, each 170 wide; a caller that needs other widths sets
// them afterwards, as CriaSubRegistros does for grdInconsistencias.
TDBGrid* Grade(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds,
               std::initializer_list<std::pair<const char*, const char*>> colunas, TBounds b) {
    auto* g = Make<TDBGrid>(dono, pai, QString::fromLatin1(nome), b);
    g->SetDataSource(ds);
    for (const auto& [campo, titulo] : colunas) {
        TColumn* c = g->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(170);
    }
    return g;
}

// A read-only list of a sub-record; a double click modifies the row.
TcxGridDBTableView* Lista(TComponent* dono, TWinControl* pai, TcxGrid*& grade, const char* nome, TDataSource* ds,
                          const char* chave, std::initializer_list<std::pair<const char*, const char*>> colunas,
                          TBounds b) {
    // grade is a reference to the form's member, so the caller gets the grid through it and the
    // view as the result. The view's name comes from the grid's: "grdValePedagio" gives
    // "grdValePedagioDBTV".
    grade = Make<TcxGrid>(dono, pai, QString::fromLatin1(nome), b);
    auto* v = grade->CreateView<TcxGridDBTableView>(QString::fromLatin1(nome) + u"DBTV"_s);
    v->DataController()->SetDataSource(ds);
    v->DataController()->SetKeyFieldNames(QString::fromLatin1(chave));
    v->OptionsView()->SetGroupByBox(false);
    // Editing is off here and on each column, so a row changes only through its dialog.
    v->OptionsData()->SetEditing(false);
    for (const auto& [campo, titulo] : colunas) {
        TcxGridDBColumn* c = v->CreateColumn(u"col"_s + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(170);
        c->Options()->SetEditing(false);
    }
    return v;
}

// Opening again also fires BeforeOpen and AfterOpen. For the freight, voucher and certificate
// queries BeforeOpen binds the current load list's number, so this call is also what moves them to
// another load list.
void Reabre(TQuery* q) {
    q->Close();
    q->Open();
}

// AfterPost handler that sends a posted row to the database at once. The cast is not checked, so
// assign this only to a TQuery.
void AplicaAoGravar(TDataSet* ds) {
    auto* q = static_cast<TQuery*>(ds);
    // ApplyUpdates must come first: CommitUpdates clears the cache, and the change has to be sent
    // before that. If ApplyUpdates throws, the cache is left as it is.
    q->ApplyUpdates();
    q->CommitUpdates();
}

// Reopens a list on every way out of its dialog.
struct Reabrindo {
    TQuery* q;
    ~Reabrindo() {
        // This destructor may run while another exception is unwinding the stack, and one that
        // escaped from it would end the program. A failed reopening is therefore swallowed.
        try {
            Reabre(q);
        } catch (...) {
        }
    }
};

// Frees a dialog on every way out and clears its instance variable first.
template <class D>
struct Libera {
    // The variable is held by reference so that it can be cleared, and the dialog has its own
    // pointer so that it can still be freed after that.
    D*& global;
    D* d;
    ~Libera() {
        global = nullptr;
        d->Free();
    }
};

} // namespace

// Builds the queries, update objects, events and controls of the lower tabs, and must run before
// any method that loads them. Nothing is opened here: AbreSubRegistros, CarregaRemessaFormacaoLote
// and SituacaoArquivoArmazem do that once a load list is current.
void TF_Faturamento_Detalhe_Romaneio::CriaSubRegistros() {
    Label3 = Make<TLabel>(this, Panel2, u"Label3"_s, {200, 24, 300, 16});
    Label3->SetCaption(QString());
    B_ImportarPesos->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick);
    B_importar->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::B_importarClick);
    B_Detalhes->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick);

    // The handlers keep this function and not a number. The key is read each time a query opens or
    // a row is inserted, so the same handlers follow the screen from one load list to the next.
    auto chave = [this] { return Campo("SEQUENCIAL_ROMANEIO")->AsFloat(); };

    // Freight payments.
    Q_PagamentoFrete = Make<TQuery>(this, u"Q_PagamentoFrete"_s);
    UPD_PagamentoFrete = Make<TUpdateSQL>(this, u"UPD_PagamentoFrete"_s);
    PreparaPagamentoFrete(Q_PagamentoFrete, UPD_PagamentoFrete);
    Q_PagamentoFrete->BeforeOpen = [this, chave](TDataSet*) {
        Q_PagamentoFrete->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(chave());
    };
    // Formats and masks need the query's fields, so they are set once it is open. The two buttons
    // follow the content: an empty list leaves only Adicionar usable.
    Q_PagamentoFrete->AfterOpen = [this](TDataSet* ds) {
        FormataPagamentoFrete(ds);
        ds->FieldByName(u"CNPJ_EPEF"_s)->SetEditMask(MASK_CNPJ);
        B_ModPagFrete->SetEnabled(!ds->IsEmpty());
        B_ExcluiPagFrete->SetEnabled(!ds->IsEmpty());
    };
    Q_PagamentoFrete->AfterInsert = [chave](TDataSet* ds) { NovoPagamentoFrete(ds, chave()); };
    Q_PagamentoFrete->BeforePost = [](TDataSet* ds) { ValidaPagamentoFrete(ds); };
    Q_PagamentoFrete->AfterPost = AplicaAoGravar;
    // The payment's details are handled while its row is still current, because the key is no
    // longer at hand once the row is gone.
    Q_PagamentoFrete->BeforeDelete = [this](TDataSet* ds) {
        ExcluiDetalhesPagamentoFrete(ds->FieldByName(u"ID_ROMANEIO_PAGAMENTO_FRETE"_s)->AsFloat());
    };
    DS_PagamentoFrete = Make<TDataSource>(this, u"DS_PagamentoFrete"_s);
    DS_PagamentoFrete->SetDataSet(Q_PagamentoFrete);
    CXG_PagamentoFreteDBTV = Lista(this, tbsPagamentoFrete, CXG_PagamentoFrete, "CXG_PagamentoFrete",
                                   DS_PagamentoFrete, "ID_ROMANEIO_PAGAMENTO_FRETE",
                                   {{"FANTASIA", "Responsável Pagamento"}, {"DESC_PAGAMENTO", "Tipo Pagamento"},
                                    {"VALOR_TOTAL_FRETE", "Valor Frete"}},
                                   {4, 4, 560, 200});
    B_AddPagFrete = Botao(this, tbsPagamentoFrete, "B_AddPagFrete", u"Adicionar"_s, {570, 4, 90, 25});
    B_ModPagFrete = Botao(this, tbsPagamentoFrete, "B_ModPagFrete", u"Alterar"_s, {570, 32, 90, 25});
    B_ExcluiPagFrete = Botao(this, tbsPagamentoFrete, "B_ExcluiPagFrete", u"Excluir"_s, {570, 60, 90, 25});
    B_AddPagFrete->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick);
    B_ModPagFrete->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick);
    B_ExcluiPagFrete->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick);
    // The double click goes through the button's handler, so its tests for a disabled button and
    // an empty list hold here as well.
    CXG_PagamentoFreteDBTV->OnDblClick = [this](TObject*) { B_ModPagFrete->Click(); };

    // Toll vouchers.
    Q_CteValePedagio = Make<TQuery>(this, u"Q_CteValePedagio"_s);
    UPD_CteValePedagio = Make<TUpdateSQL>(this, u"UPD_CteValePedagio"_s);
    PreparaCteValePedagio(Q_CteValePedagio, UPD_CteValePedagio);
    Q_CteValePedagio->BeforeOpen = [this, chave](TDataSet*) {
        Q_CteValePedagio->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(chave());
    };
    Q_CteValePedagio->AfterOpen = [this](TDataSet* ds) { FormataCteValePedagio(ds, MASK_CNPJ); };
    Q_CteValePedagio->AfterInsert = [chave](TDataSet* ds) { NovoCteValePedagio(ds, chave()); };
    // A missing required field aborts the post here, so AplicaAoGravar, which runs after the post,
    // sees only rows that passed.
    Q_CteValePedagio->BeforePost = [](TDataSet* ds) { ValidaCteValePedagio(ds); };
    Q_CteValePedagio->AfterPost = AplicaAoGravar;
    DS_CteValePedagio = Make<TDataSource>(this, u"DS_CteValePedagio"_s);
    DS_CteValePedagio->SetDataSet(Q_CteValePedagio);
    grdValePedagioDBTV = Lista(this, tbsValePedagio, grdValePedagio, "grdValePedagio", DS_CteValePedagio,
                               "ID_ROMANEIO_VALE_PEDAGIO",
                               {{"FORNECEDOR_CNPJ", "CNPJ Fornecedor"}, {"NUM_COMPROVANTE", "Número Comprovante"},
                                {"RESPONSAVEL_CNPJ", "CNPJ Responsável pelo Pagamento"},
                                {"VALOR", "Valor Vale Pedágio"}},
                               {4, 4, 700, 200});
    // Room for the longest caption, taken from the voucher number's column.
    grdValePedagioDBTV->Columns(1)->SetWidth(150);
    // Column numbers start at zero and follow the list given to Lista, so 2 is RESPONSAVEL_CNPJ
    // and 3, totalled below, is VALOR. The widths 170 + 150 + 190 + 170 make 680 and fit the
    // grid's 700.
    grdValePedagioDBTV->Columns(2)->SetWidth(190);
    // The vouchers' value with its total.
    grdValePedagioDBTV->OptionsView()->SetFooter(true);
    grdValePedagioDBTV->DataController()->Summary()->FooterSummaryItems()->Add(grdValePedagioDBTV->Columns(3), skSum,
                                                                                u"#,0.00"_s);
    btnInserirValePedagio = Botao(this, tbsValePedagio, "btnInserirValePedagio", u"Inserir"_s, {710, 4, 70, 25});
    btnAlterarValePedagio = Botao(this, tbsValePedagio, "btnAlterarValePedagio", u"Alterar"_s, {710, 32, 70, 25});
    btnExcluirValePedagio = Botao(this, tbsValePedagio, "btnExcluirValePedagio", u"Excluir"_s, {710, 60, 70, 25});
    btnInserirValePedagio->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick);
    btnAlterarValePedagio->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick);
    btnExcluirValePedagio->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick);
    grdValePedagioDBTV->OnDblClick = [this](TObject*) { btnAlterarValePedagio->Click(); };
    tbsValePedagio->SetTabVisible(true);
    tbsPagamentoFrete->SetTabVisible(true);

    // Sanitary certificates.
    Q_Certificado = Make<TQuery>(this, u"Q_Certificado"_s);
    UpdateSQLCertificado = Make<TUpdateSQL>(this, u"UpdateSQLCertificado"_s);
    PreparaCertificado(Q_Certificado, UpdateSQLCertificado);
    Q_Certificado->BeforeOpen = [this, chave](TDataSet*) {
        Q_Certificado->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(chave());
    };
    Q_Certificado->AfterInsert = [chave](TDataSet* ds) { NovoCertificado(ds, chave()); };
    // A row without a number is cancelled and its post aborted, so AplicaAoGravar never runs for
    // it.
    Q_Certificado->BeforePost = [](TDataSet* ds) { CertificadoAntesDeGravar(ds); };
    Q_Certificado->AfterPost = AplicaAoGravar;
    DS_Certificado = Make<TDataSource>(this, u"DS_Certificado"_s);
    DS_Certificado->SetDataSet(Q_Certificado);
    DBGrid2 = Grade(this, TabSheet3, "DBGrid2", DS_Certificado, {{"CERTIFICADO_SANITARIO_NACIONAL", "CSN"}},
                    {4, 4, 300, 200});
    btn_Adiciona = Botao(this, TabSheet3, "btn_Adiciona", u"Adiciona"_s, {310, 4, 80, 25});
    btn_excluir = Botao(this, TabSheet3, "btn_excluir", u"Exclui"_s, {310, 32, 80, 25});
    btn_Adiciona->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick);
    btn_excluir->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btn_excluirClick);
    // The grid has a single column, so leaving it is taken as the end of typing a number:
    // DBGrid2ColExit posts the row and offers the next one.
    DBGrid2->OnColExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit);
    // The grid's pop-up adds and deletes as the buttons do; rows are typed in place.
    DBGrid2->SetPopupMenu(PopupMenu2);
    Adiciona1->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick);
    Exclui1->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btn_excluirClick);
    Modifica1->SetEnabled(false);

    // Lot formation.
    Q_ItemPedidoExportacao = Make<TQuery>(this, u"Q_ItemPedidoExportacao"_s);
    Q_ItemPedidoExportacao->SetDatabaseName(u"Data_Base"_s);
    // QUANTIDADE_ENVIADA is the note's quantity of the material less what other order items have
    // exported from the same note: 100 on the note and 30 in other items leave 70. COALESCE turns
    // "no other items" into 0, since subtracting null would blank the result. The left joins keep
    // items that have no client or no note.
    Q_ItemPedidoExportacao->SQL().SetText(uR"(SELECT IPE.ID_ITEM_PEDIDO_EXPORTACAO,
       P.SEQUENCIAL_PEDIDO,
       C.NOME_FANTAZIA CLIENTE,
       NS.SEQUENCIAL_NOTA_SAIDA,
       N.NUMERO_DOCUMENTO NOTA_SAIDA,
       N.SERIE,
       N.DATA_EMISSAO,
       N.NOME_DEST CLIENTE_NOTA,
       PR.CODIGO_PRODUTO,
       PR.DESCRICAO DESCRICAO_PRODUTO,
       (SELECT SUM(INF.QUANTIDADE) FROM KALDO_NFE.ITEM_NOTA INF
         WHERE INF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND INF.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL)
       - COALESCE((SELECT SUM(O.QUANTIDADE_EXPORTADA) FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO O
                    WHERE O.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA
                      AND O.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL
                      AND O.SEQUENCIAL_ITEM_PEDIDO <> IPE.SEQUENCIAL_ITEM_PEDIDO), 0) QUANTIDADE_ENVIADA,
       IPE.QUANTIDADE_EXPORTADA,
       CONCAT(P.NUMERO_PEDIDO, ' - ', C.NOME_FANTAZIA) QUEBRA_1_PEDIDO,
       CONCAT('Formação Lote ', ' - ', N.NUMERO_DOCUMENTO, ' - Série: ', N.SERIE, ' - Emissão: ',
              TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY'), ' -  Cliente:', N.NOME_DEST) GRUPO_2_NOTA
  FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO IPE
  JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPE.SEQUENCIAL_ITEM_PEDIDO
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KALDO_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO, IPE.ID_ITEM_PEDIDO_EXPORTACAO)"_s);
    Q_ItemPedidoExportacao->SetCachedUpdates(true);
    UPD_ItemPedidoExportacao = Make<TUpdateSQL>(this, u"UPD_ItemPedidoExportacao"_s);
    // Only a DELETE is given, because rows of this list are removed here but not typed or changed:
    // the grid's columns are read-only.
    UPD_ItemPedidoExportacao->DeleteSQL().SetText(uR"(DELETE FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO
 WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO)"_s);
    Q_ItemPedidoExportacao->SetUpdateObject(UPD_ItemPedidoExportacao);
    DS_ItemPedidoExportacao = Make<TDataSource>(this, u"DS_ItemPedidoExportacao"_s);
    DS_ItemPedidoExportacao->SetDataSet(Q_ItemPedidoExportacao);
    grdRemessaFormacao = Make<TcxGrid>(this, tabRemessaFormacaoLote, u"grdRemessaFormacao"_s, {4, 4, 680, 300});
    auto* v = grdRemessaFormacao->CreateView<TcxGridDBTableView>(u"grdRemessaFormacaoDBTableView1"_s);
    grdRemessaFormacaoDBTableView1 = v;
    v->DataController()->SetDataSource(DS_ItemPedidoExportacao);
    v->DataController()->SetKeyFieldNames(u"ID_ITEM_PEDIDO_EXPORTACAO"_s);
    // The order and note columns must stay first and second. CarregaRemessaFormacaoLote and the
    // delete handler group the view by Columns(0) and Columns(1), not by name.
    for (auto [nome, campo, titulo] : {std::tuple{"colQuebraPedido", "QUEBRA_1_PEDIDO", "Pedido:"},
                                       {"colGrupoNota", "GRUPO_2_NOTA", "NFe"},
                                       {"colProduto", "CODIGO_PRODUTO", "Produto"},
                                       {"colDescricao", "DESCRICAO_PRODUTO", "Descrição"},
                                       {"colEnviada", "QUANTIDADE_ENVIADA", "Qtde Enviada"},
                                       {"colExportada", "QUANTIDADE_EXPORTADA", "Qtde Exportada"}}) {
        TcxGridDBColumn* c = v->CreateColumn(QString::fromLatin1(nome));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(titulo));
        c->Options()->SetEditing(false);
        if (QByteArray(campo).startsWith("QUANTIDADE_")) c->SetWidth(90);   // "Qtde Exportada" fits
    }
    btnInserirRemessaFormacaoLote =
        Botao(this, tabRemessaFormacaoLote, "btnInserirRemessaFormacaoLote", u"Inserir"_s, {690, 4, 80, 25});
    btnExcluirRemessaFormacaoLote =
        Botao(this, tabRemessaFormacaoLote, "btnExcluirRemessaFormacaoLote", u"Excluir"_s, {690, 32, 80, 25});
    btnInserirRemessaFormacaoLote->OnClick =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick);
    btnExcluirRemessaFormacaoLote->OnClick =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick);

    CriaArmazem();

    // Divergences of the warehouse return file.
    Q_Inconsistencias = Make<TQuery>(this, u"Q_Inconsistencias"_s);
    Q_Inconsistencias->SetDatabaseName(u"Data_Base"_s);
    // This query has no BeforeOpen handler; SituacaoArquivoArmazem binds the load list's number
    // itself before each open.
    Q_Inconsistencias->SQL().SetText(uR"(SELECT D.ID_ROMANEIO_DIVERGENCIA, D.TIPO, D.LINHA, D.SEQUENCIAL_PEDIDO,
       D.CODIGO_PRODUTO, D.DESCRICAO
  FROM KALDO_VEN.ROMANEIO_DIVERGENCIA D
 WHERE D.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY D.ID_ROMANEIO_DIVERGENCIA)"_s);
    DS_Inconsistencias = Make<TDataSource>(this, u"DS_Inconsistencias"_s);
    DS_Inconsistencias->SetDataSet(Q_Inconsistencias);
    grdInconsistencias = Grade(this, tbsInconsistencias, "grdInconsistencias", DS_Inconsistencias,
                               {{"TIPO", "Tipo"}, {"LINHA", "Linha"}, {"SEQUENCIAL_PEDIDO", "Pedido"},
                                {"CODIGO_PRODUTO", "Produto"}, {"DESCRICAO", "Descrição"}},
                               {4, 4, 760, 280});
    {
        // One width per column, in the order of the list above. A new column needs an entry here
        // and a higher loop limit.
        const int larguras[] = {40, 50, 70, 70, 500};
        for (int i = 0; i < 5; ++i) grdInconsistencias->Columns()->Items(i)->SetWidth(larguras[i]);
    }
}

void TF_Faturamento_Detalhe_Romaneio::AbreSubRegistros() {
    // Reabre and not a plain Open, so that lists still open from another load list are read again.
    // The lot formation list is missing on purpose from this loop: CarregaRemessaFormacaoLote
    // decides whether it is opened at all.
    for (TQuery* q : {Q_Certificado, Q_CteValePedagio, Q_PagamentoFrete}) Reabre(q);
}

// ------------------------------------------------------------ weight files

void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TObject*) {
    const bool importa = cbImportarPesos->Checked();
    // Editing in this grid and importing from files exclude each other: ticking the box locks the
    // grid and enables the button, and clearing it does the reverse.
    grdFamiliaGrupoDBTableView1->OptionsData()->SetEditing(!importa);
    B_ImportarPesos->SetEnabled(importa);
}

void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TObject*) {
    if (!B_ImportarPesos->Enabled()) return;
    // The import reports its progress through this callback. ProcessMessages lets the label
    // repaint while the import is still running on the same thread.
    ImportaArquivosPesos(Campo("SEQUENCIAL_ROMANEIO")->AsFloat(), PastaArquivosPesos(), [this](const QString& t) {
        Label3->SetCaption(t);
        Application->ProcessMessages();
    });
    Label3->SetCaption(QString());
    // The import receives only the load list's number and not the open item query, so the items
    // must be read again to show their new values.
    Reabre(Q_Item_Pedido);
}

// ------------------------------------------------------------ freight payments

void TF_Faturamento_Detalhe_Romaneio::ExcluiDetalhesPagamentoFrete(double idRomaneioPagamentoFrete) {
    ExcluiDetalhesPagamento(idRomaneioPagamentoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(TObject*) {
    if (!B_AddPagFrete->Enabled()) return;
    // A load list in edit is saved before a payment is created under it, and then put back in edit
    // so that the user can go on where they were.
    if (RomaneioEditando()) {
        Grava();
        EditaRomaneio();
    }
    F_Faturamento_Detalhe_RomaneioPagamentoFrete =
        CreateForm<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, Q_PagamentoFrete);
    // The variable is given twice, first as the reference to clear and then as the pointer to
    // free. From here on the dialog is released on an exception too.
    Libera<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> libera{F_Faturamento_Detalhe_RomaneioPagamentoFrete,
                                                                F_Faturamento_Detalhe_RomaneioPagamentoFrete};
    libera.d->NovoRegistro(Q_PagamentoFrete);
    // Reading the list again also runs AfterOpen, which enables Alterar and Excluir once the first
    // payment exists.
    Reabre(Q_PagamentoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(TObject*) {
    // A double click on an empty grid arrives here as well, so the empty list is tested along with
    // the button.
    if (!B_ModPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
    F_Faturamento_Detalhe_RomaneioPagamentoFrete =
        CreateForm<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, Q_PagamentoFrete);
    Libera<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> libera{F_Faturamento_Detalhe_RomaneioPagamentoFrete,
                                                                F_Faturamento_Detalhe_RomaneioPagamentoFrete};
    libera.d->AlteraRegistro(Q_PagamentoFrete);
    Reabre(Q_PagamentoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(TObject*) {
    if (!B_ExcluiPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
    F_Faturamento_Detalhe_RomaneioPagamentoFrete =
        CreateForm<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, Q_PagamentoFrete);
    Libera<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> libera{F_Faturamento_Detalhe_RomaneioPagamentoFrete,
                                                                F_Faturamento_Detalhe_RomaneioPagamentoFrete};
    libera.d->ExcluiRegistro(Q_PagamentoFrete, true, 0);
    Reabre(Q_PagamentoFrete);
}

// ------------------------------------------------------------ toll vouchers

void TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick(TObject*) {
    if (!btnInserirValePedagio->Enabled()) return;
    // As with freight payments, the load list is saved before a voucher is added under it, and
    // editing then resumes.
    if (RomaneioEditando()) {
        Grava();
        EditaRomaneio();
    }
    // The dialog gets the data source and binds its controls to it, so it edits the very row that
    // this screen's query has current.
    F_Faturamento_Detalhe_RomaneioValePedagio =
        CreateForm<TF_Faturamento_Detalhe_RomaneioValePedagio>(this, DS_CteValePedagio);
    Libera<TF_Faturamento_Detalhe_RomaneioValePedagio> libera{F_Faturamento_Detalhe_RomaneioValePedagio,
                                                              F_Faturamento_Detalhe_RomaneioValePedagio};
    // Declared after libera and therefore destroyed before it: the list is read again while the
    // dialog still exists, and only then is the dialog freed. Reopening also drops an insertion
    // that was given up.
    Reabrindo reabre{Q_CteValePedagio};
    libera.d->NovoRegistro(Q_CteValePedagio);
}

void TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick(TObject*) {
    if (!btnAlterarValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
    F_Faturamento_Detalhe_RomaneioValePedagio =
        CreateForm<TF_Faturamento_Detalhe_RomaneioValePedagio>(this, DS_CteValePedagio);
    Libera<TF_Faturamento_Detalhe_RomaneioValePedagio> libera{F_Faturamento_Detalhe_RomaneioValePedagio,
                                                              F_Faturamento_Detalhe_RomaneioValePedagio};
    // After an abandoned change, reopening shows the stored values again. The guard must stay
    // below libera, as in the insert handler.
    Reabrindo reabre{Q_CteValePedagio};
    libera.d->AlteraRegistro(Q_CteValePedagio);
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick(TObject*) {
    if (!btnExcluirValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
    // Deletion uses the dialog's class as well, because ExcluiRegistro is called on an instance of
    // it.
    F_Faturamento_Detalhe_RomaneioValePedagio =
        CreateForm<TF_Faturamento_Detalhe_RomaneioValePedagio>(this, DS_CteValePedagio);
    Libera<TF_Faturamento_Detalhe_RomaneioValePedagio> libera{F_Faturamento_Detalhe_RomaneioValePedagio,
                                                              F_Faturamento_Detalhe_RomaneioValePedagio};
    Reabrindo reabre{Q_CteValePedagio};
    libera.d->ExcluiRegistro(Q_CteValePedagio, true, 0);
}

// ------------------------------------------------------------ certificates

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TObject*) {
    // Append fires AfterInsert, which fills the key and the load list number, so only the
    // certificate number is left to type.
    Q_Certificado->Append();
    // SetFocus raises an error on a control that cannot take the focus, such as one on a hidden
    // tab, hence the test.
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    DBGrid2->SetSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TObject*) {
    // Delete raises an error on an empty dataset, so the user is told instead.
    if (Q_Certificado->IsEmpty()) {
        MessageBox(u"Não existe nenhum registro para ser excluído!"_s, u".:: Advertência ::."_s, MB_ICONWARNING | MB_OK);
        return;
    }
    // Delete only marks the row in the cache. AfterPost does not fire for a deletion, so the two
    // calls made there for a post are repeated here by hand.
    Q_Certificado->Delete();
    Q_Certificado->ApplyUpdates();
    Q_Certificado->CommitUpdates();
}

void TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit(TObject*) {
    // Leaving the column after typing 123 posts the row, which AplicaAoGravar stores at once. A
    // new row left blank is not posted, because CertificadoAntesDeGravar would cancel it and abort
    // this handler.
    if (EmEdicao(Q_Certificado) &&
        !Q_Certificado->FieldByName(u"CERTIFICADO_SANITARIO_NACIONAL"_s)->AsString().trimmed().isEmpty())
        Q_Certificado->Post();
    // After a post the state is no longer dsInsert, so the next blank row is opened. A blank row
    // still waiting in insert is reused, which keeps blank rows from piling up.
    if (Q_Certificado->State() != dsInsert) Q_Certificado->Append();
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    DBGrid2->SetSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::GravaCertificado() {
    // Without an open query there is no certificate to save, and reading the field below would
    // fail.
    if (!Q_Certificado->Active()) return;
    // An empty list also reads as having no number, but it is neither in insert nor holds a row,
    // so none of the branches below acts on it.
    const bool semNumero =
        Q_Certificado->FieldByName(u"CERTIFICADO_SANITARIO_NACIONAL"_s)->AsString().trimmed().isEmpty();
    // The blank new row is cancelled here rather than posted: in a post, CertificadoAntesDeGravar
    // would call Abort, and that exception would also break off whatever called this method.
    if (semNumero && Q_Certificado->State() == dsInsert) {
        Q_Certificado->Cancel();
    } else if (semNumero && !Q_Certificado->IsEmpty()) {
        // A stored row whose number was cleared goes, at once.
        if (Q_Certificado->State() == dsEdit) Q_Certificado->Cancel();
        // A row still in edit has been cancelled just above, so the deletion starts from the
        // stored record and not from a half-typed one.
        Q_Certificado->Delete();
        Q_Certificado->ApplyUpdates();
        Q_Certificado->CommitUpdates();
    } else if (EmEdicao(Q_Certificado)) {
        // Reached only with a number filled in, so the BeforePost check lets the row through and
        // AfterPost stores it.
        Q_Certificado->Post();
    }
}

// ------------------------------------------------------------ lot formation

void TF_Faturamento_Detalhe_Romaneio::CarregaRemessaFormacaoLote() {
    // Closed first, so that rows of the previous load list do not stay loaded when the tab turns
    // out to be hidden for this one.
    Q_ItemPedidoExportacao->Close();
    TQuery q;
    q.SetDatabaseName(u"Data_Base"_s);
    q.SQL().SetText(uR"(select max(coalesce(cp.venda_exportacao_lote, 0)) venda_exportacao_lote
  from kaldo_ven.pedido p
  join kaldo_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
 where p.sequencial_romaneio = :sequencial_romaneio)"_s);
    q.ParamByName(u"sequencial_romaneio"_s).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    q.Open();
    // One order whose category has the flag at 1 is enough: flags 0, 0 and 1 give a maximum of 1
    // and show the tab. Without orders the maximum is null, which AsFloat reads as 0, and the tab
    // is hidden.
    const bool mostra = q.FieldByName(u"VENDA_EXPORTACAO_LOTE"_s)->AsFloat() == 1;
    tabRemessaFormacaoLote->SetTabVisible(mostra);
    if (!mostra) return;
    // Bound by hand, since this query has no BeforeOpen handler. The value stays in the parameter,
    // so a later Reabre reads the same load list.
    Q_ItemPedidoExportacao->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_ItemPedidoExportacao->Open();
    grdRemessaFormacaoDBTableView1->OptionsView()->SetGroupByBox(false);
    // Orders form the outer level and the notes of each order the inner one. The expansion
    // follows, as there are no groups to expand before the grouping is set.
    grdRemessaFormacaoDBTableView1->Columns(0)->SetGroupIndex(0);
    grdRemessaFormacaoDBTableView1->Columns(1)->SetGroupIndex(1);
    grdRemessaFormacaoDBTableView1->DataController()->Groups()->FullExpand();
    // When the tab applies, it also becomes the active page, so loading such a load list brings
    // the lot formation to the front.
    PageControl1->SetActivePage(tabRemessaFormacaoLote);
}

void TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick(TObject*) {
    F_FaturamentoRemessaFormacaoLote = CreateForm<TF_FaturamentoRemessaFormacaoLote>(this);
    Libera<TF_FaturamentoRemessaFormacaoLote> libera{F_FaturamentoRemessaFormacaoLote, F_FaturamentoRemessaFormacaoLote};
    // Hides the Reabrindo of the namespace inside this function, because here the groups must also
    // be expanded again after the reading. Declared after libera, it runs while the dialog still
    // exists.
    struct Reabrindo {
        TF_Faturamento_Detalhe_Romaneio* f;
        ~Reabrindo() {
            try {
                Reabre(f->Q_ItemPedidoExportacao);
                f->grdRemessaFormacaoDBTableView1->DataController()->Groups()->FullExpand();
            } catch (...) {
            }
        }
    } reabre{this};
    // The dialog must know its load list before ShowModal, which returns only once it is closed.
    libera.d->FSequencialRomaneio = Campo("SEQUENCIAL_ROMANEIO")->AsFloat();
    libera.d->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick(TObject*) {
    if (Q_ItemPedidoExportacao->IsEmpty()) return;
    // Anything but an explicit yes, including closing the box, keeps the row.
    if (MessageDlg(u"Deseja excluir o registro?"_s, mtConfirmation, mbYesNo) != mrYes) return;
    Q_ItemPedidoExportacao->Delete();
    // The deletion is sent at once and the cache then cleared, so no removal waits for a later
    // save of the load list.
    Q_ItemPedidoExportacao->ApplyUpdates();
    Q_ItemPedidoExportacao->CommitUpdates();
    grdRemessaFormacaoDBTableView1->DataController()->Groups()->FullExpand();
    grdRemessaFormacaoDBTableView1->OptionsView()->SetGroupByBox(false);
    grdRemessaFormacaoDBTableView1->Columns(0)->SetGroupIndex(0);
    grdRemessaFormacaoDBTableView1->Columns(1)->SetGroupIndex(1);
}

// ------------------------------------------------------------ warehouse return file

void TF_Faturamento_Detalhe_Romaneio::SituacaoArquivoArmazem(bool importado) {
    // The caption also serves as the state: B_importarClick compares it with "&Importar" to choose
    // between importing and undoing. If this text changes, the comparison there must change too.
    B_importar->SetCaption(importado ? u"Desfazer &Importar"_s : u"&Importar"_s);
    HabilitaNotaRetorno(!importado);
    // Without an imported file there are no divergences to show and no details to open, so the
    // query is not run.
    if (!importado) {
        tbsInconsistencias->SetTabVisible(false);
        B_Detalhes->SetEnabled(false);
        return;
    }
    Q_Inconsistencias->Close();
    Q_Inconsistencias->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_Inconsistencias->Open();
    // The tab and the button are opposites: any divergence shows the tab and disables Detalhes,
    // none does the reverse. B_importarClick may enable the button afterwards.
    tbsInconsistencias->SetTabVisible(!Q_Inconsistencias->IsEmpty());
    B_Detalhes->SetEnabled(Q_Inconsistencias->IsEmpty());
}

namespace {

// Asks the table and not the screen's dataset, which may hold older values. A load list that is
// not found counts as not imported.
bool ArquivoImportado(double romaneio) {
    TQuery q;
    q.SetDatabaseName(u"Data_Base"_s);
    q.SQL().SetText(uR"(SELECT R.ARQUIVO_IMPORTADO IS NOT NULL IMPORTADO
  FROM KALDO_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"_s);
    q.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(romaneio);
    q.Open();
    return !q.IsEmpty() && q.Fields()[0]->AsBoolean();
}

// Counts only divergences of type 'O'. The other types are listed on the tab but do not keep
// B_importarClick from completing the import.
int Obrigatorias(double romaneio) {
    TQuery q;
    q.SetDatabaseName(u"Data_Base"_s);
    q.SQL().SetText(uR"(SELECT COUNT(1) QTDE
  FROM KALDO_VEN.ROMANEIO_DIVERGENCIA D
 WHERE D.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND D.TIPO = 'O')"_s);
    q.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(romaneio);
    q.Open();
    return static_cast<int>(q.Fields()[0]->AsFloat());
}

} // namespace

void TF_Faturamento_Detalhe_Romaneio::CarregaExpedicaoArmazem() {
    // The open record is used when its query carries LOCAL_EXPEDICAO; otherwise the value is
    // fetched from the table by the load list's key. Testing with FindField avoids the error that
    // a missing field would raise.
    const QString local = Romaneio()->FindField(u"LOCAL_EXPEDICAO"_s)
                              ? Campo("LOCAL_EXPEDICAO")->AsString()
                              : VarToStr(BuscaValorCampo(u"KALDO_VEN.ROMANEIO"_s, u"LOCAL_EXPEDICAO"_s,
                                                         u"SEQUENCIAL_ROMANEIO"_s, Campo("SEQUENCIAL_ROMANEIO")->Value()));
    // Only the values A and M show the warehouse tab. For any other value the method ends here and
    // leaves the tab's controls as they were.
    const bool mostra = local == u"A"_s || local == u"M"_s;
    TabExpedicaoArmazem->SetTabVisible(mostra);
    if (!mostra) return;
    tbsPedidosArmazem->PageControl()->SetActivePageIndex(0);
    cxGridDBTableView2->DataController()->Groups()->FullExpand();
    // The import state is read from the database, so a load list whose file was imported in an
    // earlier session opens with the undo caption and a locked return note.
    SituacaoArquivoArmazem(ArquivoImportado(Campo("SEQUENCIAL_ROMANEIO")->AsFloat()));
}

// One button imports the warehouse's return file or undoes an earlier import. The load list is
// saved first, so both work on stored data.
void TF_Faturamento_Detalhe_Romaneio::B_importarClick(TObject*) {
    const double romaneio = Campo("SEQUENCIAL_ROMANEIO")->AsFloat();
    if (RomaneioEditando()) {
        Grava();
        EditaRomaneio();
    }
    // This test comes before the choice between the two actions, so undoing needs the return note
    // as well.
    if (Campo("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
        MessageDlg(u"É necessário informar a Nota de Retorno! "_s, mtError, mbOKOnly);
        return;
    }
    // From here on each way out, early returns and exceptions included, reads the items again,
    // updates the totals and expands the groups. It is declared after the note's test, so that
    // refusal reloads nothing.
    struct Fim {
        TF_Faturamento_Detalhe_Romaneio* f;
        ~Fim() {
            try {
                Reabre(f->Q_Item_Pedido);
                f->AtualizaTotalItens();
                f->cxGridDBTableView2->DataController()->Groups()->FullExpand();
            } catch (...) {
            }
        }
    } fim{this};

    TDatabase* db = DatabaseByName(u"Data_Base"_s);
    if (B_importar->Caption() != u"&Importar"_s) {
        TParams p;
        p.CreateParam(ftFloat, u"p_sequencial_romaneio"_s, ptInput).SetAsFloat(romaneio);
        db->Execute(u"SELECT kaldo_ven_pkg_romaneio.desfazer_importacao_remessa(:p_sequencial_romaneio)"_s, &p);
        db->CommitPoint();
        // The state is read back instead of assumed: the button returns to importing only if the
        // database no longer marks the file as imported.
        SituacaoArquivoArmazem(ArquivoImportado(romaneio));
        return;
    }

    // The layout is checked before the file is chosen, so the user is not asked for a file that
    // could not be interpreted.
    const std::vector<CampoLayoutRetorno> layout = LayoutRetornoArmazem(romaneio);
    if (layout.empty()) {
        MessageDlg(u"É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! "_s,
                   mtError, mbOKOnly);
        return;
    }
    FileRequest pedido;
    pedido.filter = u"Todos (*.*)|*.*"_s;
    if (!Ui().OpenFile(pedido) || pedido.fileName.isEmpty()) return;
    const QString arquivo = pedido.fileName;
    // A transaction that is already running is used as it is; starting another inside it would
    // fail.
    const bool abriu = !db->InTransaction();
    if (abriu) db->StartTransaction();
    try {
        // Reading the file, recording its divergences and calling importacao_remessa share one
        // transaction, so a failure in any of these steps undoes them all.
        ProcessaArquivoRetornoArmazem(romaneio, LeArquivoLimitado(arquivo), layout, CodificacaoArquivoRetorno());
        const bool importado = ArquivoImportado(romaneio);
        SituacaoArquivoArmazem(importado);
        if (importado) {
            // A single divergence of type 'O' keeps importacao_remessa from being called. The
            // commit below still stores what was read, so the divergences can be looked at on
            // their tab.
            if (Obrigatorias(romaneio) > 0) {
                MessageDlg(u"O Arquivo possui inconsistências. Por favor, verifique! "_s, mtInformation, mbOKOnly);
                B_Detalhes->SetEnabled(false);
            } else {
                TParams p;
                p.CreateParam(ftFloat, u"p_sequencial_romaneio"_s, ptInput).SetAsFloat(romaneio);
                db->Execute(u"SELECT kaldo_ven_pkg_romaneio.importacao_remessa(:p_sequencial_romaneio)"_s, &p);
                // Overrides SituacaoArquivoArmazem, which disables the button for any divergence
                // at all: with two divergences, neither of type 'O', the details can still be
                // opened.
                B_Detalhes->SetEnabled(true);
            }
        }
        if (db->InTransaction()) db->Commit();
    } catch (...) {
        // The rollback comes before the state is read again; otherwise ArquivoImportado could
        // still see the attempt that has just failed.
        if (db->InTransaction()) db->Rollback();
        // What is stored decides the caption, not what was attempted.
        SituacaoArquivoArmazem(ArquivoImportado(romaneio));
        EditaRomaneio();
        // Passed on so that the caller's error handling reports it; fim reloads the items as the
        // exception leaves this method.
        throw;
    }
    MessageDlg(u"Arquivo Importado com Sucesso! "_s, mtInformation, mbOKOnly);
}

void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TObject*) {
    auto* d = CreateForm<TF_Faturamento_Detalhe_Romaneio_Remessa>(this);
    // This dialog has no instance variable to clear, so a smaller guard than the namespace's
    // Libera is enough, and it hides that one here.
    struct Libera {
        TF_Faturamento_Detalhe_Romaneio_Remessa* d;
        ~Libera() { d->Free(); }
    } libera{d};
    // The parameter is set before Open and the query opened before ShowModal, so the dialog
    // appears with the lots of this load list already loaded.
    d->Q_Item_Pedido_Lote->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    d->Q_Item_Pedido_Lote->Open();
    d->ShowModal();
}

} // namespace kaldo
