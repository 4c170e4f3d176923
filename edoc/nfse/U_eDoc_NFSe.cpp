// The NFS-e side of the centre: the NFSe tab with its query and grid, the
// entry point, the selection, the RPS text of one service invoice (standard
// and Tormali layouts), the tab's state strip and mode list.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The column is named after the view plus the field, so MODELO in cxGridNFSeDBTb becomes
// cxGridNFSeDBTbMODELO. A mask turns the cell into a currency editor with that display format;
// without one the column keeps its default editor. The column is returned so that the caller can
// adjust it further, as is done for ID.
TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const QString& campo, const QString& caption, int largura,
                        const QString& mascara = QString()) {
    TcxGridDBColumn* c = v->CreateColumn(v->Name() + campo);
    c->DataBinding()->SetFieldName(campo);
    c->SetCaption(caption);
    c->SetWidth(largura);
    if (!mascara.isEmpty()) c->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(mascara);
    return c;
}

// The titles of a note: its outgoing note's receivables.
const char* kTitulosNota = R"(  FROM KALDO_MAT.NOTA_SAIDA ns
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
  JOIN KALDO_FIN.TITULO_RECEBER t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 WHERE ns.id_nota_fiscal = :id_nota_fiscal)";


} // namespace

// Creates the queries, the data source and the grid that the other NFS-e methods use through the
// form's fields, so it has to run before any of them. No query is opened here. TabSheetNFSe must
// already exist, because the grid is parented to it.
void TF_eDoc::montarNFSe() {
    // The parameter is compared with CLAUSULA_IN.chave: it is the key of a stored list of note
    // ids, not the id of one note. Notes in situation P or D arrive already ticked. The lateral
    // subquery takes only the lowest title number, so a note with three titles still fills one
    // grid row; a note without titles stays, with a null there.
    Q_NFSe = Consulta(this, QStringLiteral("Q_NFSe"), QStringLiteral(R"(SELECT CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel,
       COALESCE(m.codigo, cp.codigo_modelo) modelo, nf.especie, nf.serie, nf.numero_documento,
       substr(KALDO_NFE.DESCRICAO_SITUACAO(nf.situacao), 1, 100) Situacao_nota,
       substr(KALDO_NFE.DESCRICAO_FORMA_EMISSAO(nf.forma_emissao), 1, 100) Modo,
       cp.descricao categoria, nf.id_entidade_dest, en.codigo_entidade codigo_dest, en.razao_social nome_dest,
       nf.data_emissao, nf.data_saida_entrada, nf.valor_total,
       concat(nf.usuario_criacao, ' ', to_char(nf.data_criacao, 'dd/mm/yyyy hh24:mi:ss')) usuario,
       nf.id_nota_fiscal id, nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao,
       ns.sequencial_nota_saida, nf.usuario_criacao, t.sequencial_titulo_receber, '' linha_digitavel,
       nf.id_nota_fiscal
  FROM KALDO_NFE.NOTA_FISCAL nf
  JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD m ON m.id_modelo_documento_efd = nf.id_modelo_documento
  LEFT JOIN KALDO_VEN.CATEGORIA_PEDIDO cp ON cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
  LEFT JOIN KALDO_VEN.ENTIDADE en ON en.id_entidade = nf.id_entidade_dest
  LEFT JOIN LATERAL (SELECT tr.sequencial_titulo_receber FROM KALDO_FIN.TITULO_RECEBER tr
                      WHERE tr.sequencial_nota_saida = ns.sequencial_nota_saida
                      ORDER BY tr.sequencial_titulo_receber LIMIT 1) t ON true
 WHERE nf.id_nota_fiscal IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = :id_nota_fiscal)
 ORDER BY nf.especie, nf.serie, nf.numero_documento)"));
    // Edits stay in the grid: nothing is ever written back.
    Q_NFSe->SetCachedUpdates(true);
    // The money mask is set on the field after each open, through this handler, and not once here
    // while the query is still closed.
    Q_NFSe->AfterOpen = Method(this, &TF_eDoc::Q_NFSeAfterOpen);
    DS_NFSe = new TDataSource(this);
    DS_NFSe->SetName(QStringLiteral("DS_NFSe"));
    DS_NFSe->SetDataSet(Q_NFSe);

    // Packs the billing data of a note into one text of name=value parts separated by pipes. One
    // title shows its own due date; two titles of 100 and 50 give a total of 150 and "Parcelado"
    // as the due date. Without HAVING, an aggregate with no GROUP BY would return one row even for
    // a note without titles; with it the result is empty, which gerarNFSe tests for.
    Q_DadosImpressaoNFSe = Consulta(this, QStringLiteral("Q_DadosImpressaoNFSe"), QStringLiteral(R"(SELECT concat('NumeroFatura=', max(t.numero_titulo),
              '|ValorTotalLiquido=', sum(t.valor),
              '|DataVencimentoFatura=', CASE WHEN count(*) = 1 THEN to_char(max(t.data_vencimento), 'dd/mm/yyyy') ELSE 'Parcelado' END,
              '|PrestacaoServ=xxxxx',
              '|ValorExtenso=', trim(KALDO.EXTENSO(sum(t.valor))),
              '|EndCobranca=', COALESCE(max(c.endereco_cobranca), max(c.endereco))) dadosimpressao
  FROM KALDO_MAT.NOTA_SAIDA ns
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
  JOIN KALDO_FIN.TITULO_RECEBER t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  LEFT JOIN KALDO_FIN.CLIENTE c ON c.codigo_cliente = t.codigo_cliente
 WHERE ns.id_nota_fiscal = :id_nota_fiscal
HAVING count(*) > 0)"));

    // The placeholders %1 to %5 take the column aliases, as the two layouts name the same five
    // taxes differently. Rounding is done once on the note's sum: two items with a base of 10.30
    // at 0.65% give 0.06695 each, together 0.1339, so 0.13, where rounding per item would give
    // 0.14. A null base or rate counts as zero. Any other percent sign followed by a digit in this
    // text would be taken for a placeholder.
    const QString tributos = QStringLiteral(R"(round(sum(COALESCE(i.base_calculo_pis, 0) * COALESCE(i.aliquota_percentual_pis, 0) / 100), 2) %1,
       round(sum(COALESCE(i.base_calculo_cofins, 0) * COALESCE(i.aliquota_percentual_cofins, 0) / 100), 2) %2,
       round(sum(COALESCE(i.valor_total, 0) * COALESCE(i.csll, 0) / 100), 2) %3,
       round(sum(COALESCE(i.valor_total, 0) * COALESCE(i.irrf, 0) / 100), 2) %4,
       round(sum(COALESCE(i.valor_total, 0) * COALESCE(i.inss, 0) / 100), 2) %5)");
    // The test environment's municipal registration.
    const QString inscricao = QStringLiteral(
        "CASE WHEN COALESCE(max(pn.identificacao_ambiente_nfe), 2) = 2 THEN '555555' ELSE max(e.inscricao_municipal) END");
    // Shared by both tag queries. It ends inside the WHERE clause, so each query can append its
    // own city condition and GROUP BY. The item join repeats the note once per service, which is
    // why the note's columns are wrapped in max() and the taxes in sum(). A company without a
    // PARAMETROS row is kept by the left join, and the COALESCE to 2 in inscricao then treats it
    // as the test environment.
    const QString juncoes = QStringLiteral(R"(  FROM KALDO_NFE.NOTA_FISCAL nf
  JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
  JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = nf.codigo_empresa
  LEFT JOIN KALDO_NFE.PARAMETROS pn ON pn.codigo_empresa = nf.codigo_empresa
  LEFT JOIN KALDO_VEN.ENTIDADE d ON d.id_entidade = nf.id_entidade_dest
  LEFT JOIN KALDO_MAT.ITEM_NOTA_SERVICO i ON i.sequencial_nota_saida = ns.sequencial_nota_saida
 WHERE nf.id_nota_fiscal = :id_nota_fiscal)");
    // Header of the standard layout, at most one row per note. The aliases are quoted because
    // PostgreSQL would otherwise fold them to lower case. The city condition excludes TORMALI
    // companies, so this query and the next never both return a row for the same note. The GROUP
    // BY also makes a note that does not match give no row instead of a row of nulls.
    Q_TagsNFSe = Consulta(this, QStringLiteral("Q_TagsNFSe"), QStringLiteral(R"(SELECT max(nf.numero_documento) "NumeroRps", max(nf.serie) "SerieRps",
       to_char(max(nf.data_emissao), 'dd/mm/yyyy') "DataEmissao", 6 "TipoTributacao",
       max(e.codigo_municipio) "CodigoCidadePrestacao", max(d.razao_social) "RazaoSocialTomador",
       max(d.endereco) "EnderecoTomador", max(d.numero) "NumeroTomador", max(d.cidade) "DescricaoCidadeTomador",
       max(d.codigo_municipio) "CodigoCidadeTomador", max(d.uf) "UfTomador",
       max(COALESCE(d.codigo_pais, 1058)) "PaisTomador", max(KALDO.SO_NUMERO(d.fone)) "TelefoneTomador",
       max(KALDO.SO_NUMERO(d.cep)) "CepTomador", max(d.bairro) "BairroTomador",
       max(KALDO.SO_NUMERO(d.cpf_cnpj)) "CpfCnpjTomador", max(KALDO.SO_NUMERO(d.inscricao_estadual)) "InscricaoEstadualTomador",
       )") + inscricao + QStringLiteral(R"( "InscricaoMunicipalPrestador", max(e.razao_social) "razaoSocialPrestador",
       max(ns.codigo_atividade_servico) "CodigoTributacaoMunicipio", max(d.inscricao_municipal) "InscricaoMunicipalTomador",
       )") + tributos.arg(QStringLiteral("\"ValorPis\""), QStringLiteral("\"ValorCofins\""), QStringLiteral("\"ValorCsll\""),
                          QStringLiteral("\"ValorIr\""), QStringLiteral("\"ValorInss\"")) +
                                               QStringLiteral(R"(,
       sum(i.quantidade) "QuantidadeServicos", max(i.descricao) "DiscriminacaoServico",
       max(i.valor_unitario) "ValorUnitarioServico", max(i.aliquota_issqn_nfe) "AliquotaISS", 2 "IssRetido",
       max(nf.id_nota_fiscal) "idIntegracao",
       concat(CAST(:dados_impressao AS text), '|Observacao=', max(ns.observacoes_corpo)) dadosimpressao,
       nf.id_nota_fiscal
)") + juncoes + QStringLiteral(R"(
   AND upper(e.cidade) <> 'TORMALI'
 GROUP BY nf.id_nota_fiscal)"));
    // Header of the Tormali layout, with the opposite city condition. Items are joined here only
    // for the tax sums and the operation code; the services themselves come from
    // Q_ItensNFSeTormali and the instalments from Q_FaturaNFSe.
    Q_TagsNFSeTormali = Consulta(this, QStringLiteral("Q_TagsNFSeTormali"), QStringLiteral(R"(SELECT max(nf.numero_documento) "Numerort", max(nf.serie) "codigoseriert",
       to_char(max(nf.data_emissao), 'dd/mm/yyyy') "DataEmissaoRT", 0 "NumeroNfd", max(nf.serie) "CodSerieDocumento",
       max(i.codigo_natureza_operacao) "CodNaturezaOperacao", max(e.codigo_municipio) "CodigoCidade",
       )") + inscricao + QStringLiteral(R"( "InscricaoMunicipalEmissor", to_char(max(nf.data_emissao), 'dd/mm/yyyy') "DataEmissao",
       max(d.razao_social) "RazaoTomador", max(d.razao_social) "NomeFantasiaTomador", max(d.endereco) "EnderecoTomador",
       max(d.numero) "NumeroEnderecoTomador", max(d.cidade) "CidadeTomador", max(d.uf) "EstadoTomador",
       max(COALESCE(d.codigo_pais, 1058)) "PaisTomador", max(KALDO.SO_NUMERO(d.fone)) "FoneTomador",
       max(KALDO.SO_NUMERO(d.fone)) "FaxTomador", max(KALDO.SO_NUMERO(d.cep)) "CepTomador", max(d.bairro) "BairroTomador",
       max(e.email_financeiro) "EmailTomador", max(d.tipo_pessoa) "tppessoa", max(KALDO.SO_NUMERO(d.cpf_cnpj)) "CpfCnpjTomador",
       max(KALDO.SO_NUMERO(d.inscricao_estadual)) "InscricaoEstadualTomador", max(d.inscricao_municipal) "InscricaoMunicipalTomador",
       max(ns.observacoes_corpo) "Observacao", CAST(NULL AS varchar) "RazaoTransportadora",
       CAST(NULL AS varchar) "CpfCnpjTransportadora", CAST(NULL AS varchar) "EnderecoTransportadora",
       )") + tributos.arg(QStringLiteral("\"Pis\""), QStringLiteral("\"Cofins\""), QStringLiteral("\"Csll\""),
                          QStringLiteral("\"Irrf\""), QStringLiteral("\"Inss\"")) +
                                                      QStringLiteral(R"(,
       CAST(NULL AS varchar) "DescDeducoesConstrucao", 0 "TotalDeducoesConstrucao", 'True' "TributadoNoMunicipio",
       CAST(:DADOS_IMPRESSAO AS text) "DADOSIMPRESSAO", max(nf.id_nota_fiscal) "idIntegracao", nf.id_nota_fiscal
)") + juncoes + QStringLiteral(R"(
   AND upper(e.cidade) = 'TORMALI'
 GROUP BY nf.id_nota_fiscal)"));
    // The window count puts the number of titles on each row, so the caller learns it from the
    // first row without a second query. The "t." in the ORDER BY matters: a bare data_vencimento
    // would mean the formatted output column, and as text 01/02 sorts before 15/01.
    Q_FaturaNFSe = Consulta(this, QStringLiteral("Q_FaturaNFSe"),
                            QStringLiteral("SELECT t.valor, t.numero_titulo, to_char(t.data_vencimento, 'dd/mm/yyyy') data_vencimento,\n"
                                           "       count(*) OVER () cont\n") +
                                QString::fromLatin1(kTitulosNota) +
                                QStringLiteral("\n ORDER BY t.data_vencimento, t.numero_titulo"));
    // One row per service, in item order; gerarNFSe turns each row into its own service block.
    Q_ItensNFSeTormali = Consulta(this, QStringLiteral("Q_ItensNFSeTormali"), QStringLiteral(R"(SELECT i.quantidade "Quantidade", i.descricao "Descricao", ns.codigo_atividade_servico "Codatividade",
       i.valor_unitario "ValorUnitario", i.aliquota_issqn_nfe "Aliquota", i.sequencial_item_nota_servico
  FROM KALDO_MAT.NOTA_SAIDA ns
  JOIN KALDO_MAT.ITEM_NOTA_SERVICO i ON i.sequencial_nota_saida = ns.sequencial_nota_saida
 WHERE ns.id_nota_fiscal = :id_nota_fiscal
 ORDER BY i.sequencial_item_nota_servico)"));

    cxGridNFSe = new TcxGrid(this);
    cxGridNFSe->SetName(QStringLiteral("cxGridNFSe"));
    cxGridNFSe->SetParent(TabSheetNFSe);
    cxGridNFSe->SetAlign(alClient);
    auto* v = cxGridNFSe->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridNFSeDBTb"));
    cxGridNFSeDBTb = v;
    v->DataController()->SetDataSource(DS_NFSe);
    v->OptionsView()->SetGroupByBox(false);
    // Only adding and removing rows is switched off. Editing is left alone, because the tick
    // column depends on it.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    auto* sel = v->CreateColumn(QStringLiteral("cxGridNFSeDBTbSEL"));
    sel->DataBinding()->SetFieldName(QStringLiteral("SEL"));
    sel->SetCaption(QString());
    sel->SetWidth(25);
    auto* p = sel->SetPropertiesClass<TcxCheckBoxProperties>();
    // These values must match the 1 and 0 of the query's sel column; selecionarNFSe looks for the
    // text "1".
    p->SetValueChecked(1);
    p->SetValueUnchecked(0);
    // Posts the tick as soon as it is clicked. Otherwise the last click could still sit in the
    // cell editor when selecionarNFSe reads the grid's values.
    p->SetImmediatePost(true);
    Coluna(v, QStringLiteral("MODELO"), QStringLiteral("Mod"), 35);
    Coluna(v, QStringLiteral("ESPECIE"), QStringLiteral("Esp"), 40);
    Coluna(v, QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    Coluna(v, QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 70);
    Coluna(v, QStringLiteral("SITUACAO_NOTA"), QStringLiteral("Situação"), 100);
    Coluna(v, QStringLiteral("MODO"), QStringLiteral("Modo"), 60);
    Coluna(v, QStringLiteral("CODIGO_DEST"), QStringLiteral("Destinatário"), 75);
    Coluna(v, QStringLiteral("NOME_DEST"), QStringLiteral("Razão Social"), 150);
    Coluna(v, QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 112);
    Coluna(v, QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 85, QStringLiteral("#,0.00"));
    Coluna(v, QStringLiteral("USUARIO"), QStringLiteral("Usuário Criação"), 140);
    // Hidden from the user but required: selecionarNFSe finds this column by its field name to get
    // the note ids.
    Coluna(v, QStringLiteral("ID"), QStringLiteral("ID"), 60)->SetVisible(false);
    Coluna(v, QStringLiteral("CHAVE_ACESSO"), QStringLiteral("Chave Acesso"), 120);
}

// A missing or non-numeric VALOR_TOTAL is passed over without an error, since FindField returns
// null and the cast then yields null.
void TF_eDoc::Q_NFSeAfterOpen(TDataSet*) {
    if (auto* f = dynamic_cast<TNumericField*>(Q_NFSe->FindField(QStringLiteral("VALOR_TOTAL"))))
        f->SetDisplayFormat(QStringLiteral("#,0.00"));
}

bool TF_eDoc::abaNFSeAtiva() const { return abaMostrando(TabSheetNFSe); }

// Gives an empty text while the parameters are closed or have no row. FieldByName would raise an
// exception on a closed query, hence the test on Active first.
QString TF_eDoc::cidadeNFSe() {
    return Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FieldByName(QStringLiteral("cidade"))->AsString()
                                                               : QString();
}

// The comparison ignores case, like the upper(e.cidade) of the tag queries: "Tormali" matches.
// With no parameters loaded the city is empty and the standard layout applies.
bool TF_eDoc::tormaliNFSe() { return cidadeNFSe().toUpper() == QLatin1String("TORMALI"); }

// Opens the centre for the notes of one stored list and blocks until the window is closed. The
// argument goes unchanged into Q_NFSe, where it serves as the list key. When the list yields no
// notes, the user gets a warning and the window is not shown, though the tabs have already been
// switched.
void TF_eDoc::gerenciarNFSe(int id_nota_fiscal) {
    for (TTabSheet* t : {TabSheetMDFe, TabSheetCTe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetViagem, TabSheetNFe})
        t->SetTabVisible(false);
    TabSheetNFSe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetNFSe);
    btnExportaRomaneioExcel->SetVisible(false);
    btnComprovante->SetVisible(false);
    // Open does nothing on a query that is already open, so without this Close a second call would
    // keep showing the previous list.
    Q_NFSe->Close();
    Q_NFSe->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(id_nota_fiscal);
    Q_NFSe->Open();
    if (Q_NFSe->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtWarning, mbOKOnly);
        return;
    }
    // ServerURL and Q_Parametros are read straight after this call and are not set elsewhere in
    // this method, so keep the call ahead of them.
    configurarParametrosEDoc(Variant());
    if (!ServerURL.isEmpty()) VerificaVencimentoCertificado(QStringLiteral("nfse"));
    carregarMotivosContingencia(Q_Parametros->IsEmpty()
                                    ? QString()
                                    : Q_Parametros->FieldByName(QStringLiteral("edoc_motivos_contingencia"))->AsString());
    // The company is taken from the first row, and its setting decides the panels for the whole
    // list.
    const Variant empresa = Q_NFSe->FieldByName(QStringLiteral("codigo_empresa"))->Value();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT UTILIZA_NFE FROM KALDO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    q.Open();
    // A missing row, a null and any value other than 1 all count as NF-e not in use. The print
    // panel then replaces Panel1, and the height shrinks by the hidden panel: with a Panel1 of 57
    // the window becomes 550 high.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger() != 1) {
        Panel1->SetVisible(false);
        Pnl_Impressao->SetVisible(true);
        SetHeight(607 - Panel1->Height());
        BtnCancelaFormulario->SetEnabled(false);
    } else {
        Panel1->SetVisible(true);
        Pnl_Impressao->SetVisible(false);
        SetHeight(600);
    }
    // Resets the mode list when ShowModal returns or throws. The exception is swallowed because
    // one leaving a destructor would end the program. The guard is declared after the early
    // return, so the empty case does not run it.
    struct Reinicia {
        TF_eDoc* f;
        ~Reinicia() {
            try {
                f->reiniciarModosNFSe();
            } catch (...) {
            }
        }
    } reinicia{this};
    ShowModal();
}

// Collects the ids of the ticked rows in list 1 and reopens Q_NFeSelecionada. Rows hidden by a
// grid filter are left out even when ticked. The returned query belongs to the form and is reused
// by the next call, so the caller must not delete it or keep relying on its rows. With nothing
// ticked it is still opened and returned.
TQuery* TF_eDoc::selecionarNFSe() {
    LimpaClausulaIn(1);
    TcxGridDBDataController* dc = cxGridNFSeDBTb->DataController();
    TcxGridColumn* sel = dc->GetItemByFieldName(QStringLiteral("SEL"));
    TcxGridColumn* id = dc->GetItemByFieldName(QStringLiteral("ID"));
    for (int i = 0; i < dc->FilteredRecordCount(); ++i) {
        // The loop counts positions among the filtered rows, while Values expects a record index.
        // Under a filter, position 0 may be record 4.
        const int r = dc->FilteredRecordIndex(i);
        // Comparing as text copes with whatever numeric type the column holds, and a null becomes
        // an empty text and is skipped.
        if (VarToStr(dc->Values(r, sel->Index())) != QLatin1String("1")) continue;
        InsereClausulaIn(1, dc->Values(r, id->Index()));
    }
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

// The combo entries and comboModoObjetos run in parallel, one value per entry. assign(1, 0) makes
// a single element with the value 0, which belongs to "Normal".
void TF_eDoc::reiniciarModosNFSe() {
    comboModo->Items()->Clear();
    comboModo->Items()->Add(QStringLiteral("Normal"));
    comboModoObjetos.assign(1, 0);
}

// Fills the strip with fixed values. The button also serves as a latch: it is disabled on the
// first run and not enabled again here, so later calls return at once until other code enables it.
// The timer is stopped too, since there is nothing to poll.
void TF_eDoc::atualizarStatusNFSe() {
    if (!btnAtualizaStatus->Enabled()) return;
    try {
        btnAtualizaStatus->SetEnabled(false);
        // No server status for NFS-e: the certificate notice is cleared.
        verificarCertificadoVencido(QString());
        lblAmbiente->SetCaption(QStringLiteral("Produção"));
        comboModo->SetItemIndex(0);
        comboModo->SetEnabled(false);
        mostrarMotivoContingencia(false);
        lblSefaz->SetCaption(QStringLiteral("-"));
        lblScan->SetCaption(QStringLiteral("-"));
        TimerAtualizaStatus->SetEnabled(false);
    } catch (const EAbort&) {
        // Has to be caught before Exception, its base class; otherwise the silent abort would be
        // turned into an ordinary error with a message.
        throw;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

// ---------------------------------------------------------------- the RPS text

void TF_eDoc::gerarNFSe(TNFe& rNFe) {
    // Closes the standard tag query on every way out, exceptions included. On the Tormali path it
    // may never have been opened, and closing a closed query does nothing.
    struct Fecha {
        TQuery* q;
        ~Fecha() { q->Close(); }
    } fecha{Q_TagsNFSe};
    rNFe.NFe.clear();
    QStringList& t = rNFe.NFe;
    t << QStringLiteral("INCLUIRRPS");
    Q_DadosImpressaoNFSe->Close();
    Q_DadosImpressaoNFSe->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(rNFe.id_nota);
    Q_DadosImpressaoNFSe->Open();
    // The query returns no row for a note without titles, so the field may be read only after this
    // test.
    const bool semDados =
        Q_DadosImpressaoNFSe->IsEmpty() || Q_DadosImpressaoNFSe->FieldByName(QStringLiteral("DADOSIMPRESSAO"))->IsNull();
    const QString dados = semDados ? QString() : Q_DadosImpressaoNFSe->FieldByName(QStringLiteral("DADOSIMPRESSAO"))->AsString();

    // The printer line: the user's eDoc printer unless the default entry is chosen.
    auto impressora = [this](QStringList& l) {
        // The row the centre loaded on show (and may be editing): never reopened here.
        if (!Q_UsuarioPreferencias->Active() || Q_UsuarioPreferencias->IsEmpty()) return;
        // Null or 0 means no printer line. With 1 the line is written unless the default entry is
        // selected; any other value writes it whatever the combo shows. The printer name comes
        // from the preferences row, not from the combo's text.
        TField* uso = Q_UsuarioPreferencias->FieldByName(QStringLiteral("utiliza_impressao_edoc"));
        if (uso->IsNull() || uso->AsInteger() == 0) return;
        // The count is tested before Strings(0) is read, so an empty list cannot cause an index
        // error.
        if (uso->AsInteger() == 1 && ComboBoxImpressoras->ItemIndex() == 0 && ComboBoxImpressoras->Items()->Count() > 0 &&
            ComboBoxImpressoras->Items()->Strings(0) == QStringLiteral("Impressora Padrão eDoc"))
            return;
        l << LinhaTx2(QStringLiteral("IMPRESSORA"), Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA"))->AsString());
    };

    // The layout follows the city in the form's parameters, while each tag query filters on the
    // city of the note's company. Both must agree, or the chosen query returns no row.
    if (!tormaliNFSe()) {
        Q_TagsNFSe->Close();
        // The query appends "|Observacao=" to this value, so a note without titles gets a text
        // that starts with a single space.
        Q_TagsNFSe->ParamByName(QStringLiteral("DADOS_IMPRESSAO")).SetAsString(semDados ? QStringLiteral(" ") : dados);
        Q_TagsNFSe->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(rNFe.id_nota);
        Q_TagsNFSe->Open();
        gerarTagsRegistro(t, Q_TagsNFSe);
        impressora(t);
        gerarLinhasEmailNFSe(t, rNFe.id_nota);
        t << QStringLiteral("SALVARRPS");
    } else {
        Q_TagsNFSeTormali->Close();
        Q_TagsNFSeTormali->ParamByName(QStringLiteral("DADOS_IMPRESSAO")).SetAsString(dados);
        Q_TagsNFSeTormali->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(rNFe.id_nota);
        Q_TagsNFSeTormali->Open();
        gerarTagsRegistro(t, Q_TagsNFSeTormali);
        Q_TagsNFSeTormali->Close();
        impressora(t);
        t << QStringLiteral("SALVARRPS");
        Q_FaturaNFSe->Close();
        Q_FaturaNFSe->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(rNFe.id_nota);
        Q_FaturaNFSe->Open();
        // Instalment blocks are written only for two or more titles: one title gives none, three
        // give three. A single title is already described by the number and due date in
        // DADOSIMPRESSAO. The count is read from the first row, hence the test for an empty result
        // before it.
        if (!Q_FaturaNFSe->IsEmpty() && Q_FaturaNFSe->FieldByName(QStringLiteral("cont"))->AsInteger() > 1) {
            for (Q_FaturaNFSe->First(); !Q_FaturaNFSe->Eof(); Q_FaturaNFSe->Next()) {
                t << QStringLiteral("INCLUIRFATURA")
                  << LinhaTx2(QStringLiteral("NumFatura"), Q_FaturaNFSe->FieldByName(QStringLiteral("numero_titulo"))->AsString())
                  << LinhaTx2(QStringLiteral("VencimentoFatura"),
                              Q_FaturaNFSe->FieldByName(QStringLiteral("data_vencimento"))->AsString())
                  << LinhaTx2(QStringLiteral("ValorFatura"), Q_FaturaNFSe->FieldByName(QStringLiteral("valor"))->AsString())
                  << QStringLiteral("SALVARFATURA");
            }
        }
        Q_FaturaNFSe->Close();
        Q_ItensNFSeTormali->Close();
        Q_ItensNFSeTormali->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(rNFe.id_nota);
        Q_ItensNFSeTormali->Open();
        for (Q_ItensNFSeTormali->First(); !Q_ItensNFSeTormali->Eof(); Q_ItensNFSeTormali->Next()) {
            t << QStringLiteral("INCLUIRSERVICO");
            gerarTagsRegistro(t, Q_ItensNFSeTormali);
            t << QStringLiteral("SALVARSERVICO");
        }
        Q_ItensNFSeTormali->Close();
        gerarLinhasEmailNFSe(t, rNFe.id_nota);
    }
    gravarTx2NFe(rNFe);
}

// Appends the mail lines to the text, or nothing at all when neither the recipient nor the carrier
// has an address of type FA. The id travels as a double, which holds whole numbers exactly up to 2
// to the power of 53.
void TF_eDoc::gerarLinhasEmailNFSe(QStringList& texto, double id_nota) {
    auto enderecos = [](const QString& sql, double id) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(sql);
        q.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id);
        q.Open();
        QStringList l;
        // Addresses are trimmed and later joined with semicolons into one value; no rows give an
        // empty text, which the code below takes as "no address".
        for (; !q.Eof(); q.Next()) l << q.FieldByName(QStringLiteral("email"))->AsString().trimmed();
        return l.join(QLatin1Char(';'));
    };
    const QString destinatarios = enderecos(
        QStringLiteral("SELECT em.email FROM KALDO_NFE.NOTA_FISCAL nf JOIN KALDO_VEN.ENTIDADE_EMAIL em ON em.id_entidade = nf.id_entidade_dest"
                       " WHERE nf.id_nota_fiscal = :id_nota AND em.tipo_mail = 'FA' ORDER BY em.email"),
        id_nota);
    // The carrier's addresses hang on its own entity, reached through the note's carrier. The
    // inner joins make a note without a carrier give an empty text.
    const QString transportadora = enderecos(
        QStringLiteral("SELECT em.email FROM KALDO_NFE.NOTA_FISCAL nf"
                       " JOIN KALDO_VEN.TRANSPORTADORA t ON t.sequencial_transportadora = nf.sequencial_transportadora"
                       " JOIN KALDO_VEN.ENTIDADE_EMAIL em ON em.id_entidade = t.id_entidade"
                       " WHERE nf.id_nota_fiscal = :id_nota AND em.tipo_mail = 'FA' ORDER BY em.email"),
        id_nota);
    // With both present, the recipient is addressed and the carrier gets a blind copy. With only
    // one, whichever exists becomes the main addressee, so EmailCCo never appears alone.
    if (!destinatarios.isEmpty() && !transportadora.isEmpty()) {
        texto << LinhaTx2(QStringLiteral("EmailDestinatario"), destinatarios)
              << LinhaTx2(QStringLiteral("EmailCCo"), transportadora);
    } else if (!destinatarios.isEmpty() || !transportadora.isEmpty()) {
        texto << LinhaTx2(QStringLiteral("EmailDestinatario"), destinatarios.isEmpty() ? transportadora : destinatarios);
    } else {
        // Leaves before the subject and body are added, so these never appear without an
        // addressee.
        return;
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT numero_documento FROM KALDO_NFE.NOTA_FISCAL WHERE id_nota_fiscal = :id_nota"));
    q.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
    q.Open();
    texto << LinhaTx2(QStringLiteral("Assunto"), QStringLiteral("NOTA FISCAL DE SERVICO ELETRONICA : ") +
                                                   q.FieldByName(QStringLiteral("numero_documento"))->AsString())
          << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
}

} // namespace kaldo
