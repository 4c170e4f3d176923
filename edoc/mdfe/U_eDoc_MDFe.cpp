// The MDF-e side of the centre: the MDFe tab with its query and grid, the
// entry point from the invoicing screen, the emission modes of manifests and
// the selection of the ticked manifests.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Adds a column to the view and binds it to one field. Its name is the view's name followed by the
// field's, so the same field added twice through here would give two columns one name. The column
// is returned so that the caller can go on with it, as montarMDFe does to hide the two id columns.
TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const QString& campo, const QString& caption, int largura) {
    TcxGridDBColumn* c = v->CreateColumn(v->Name() + campo);
    c->DataBinding()->SetFieldName(campo);
    c->SetCaption(caption);
    c->SetWidth(largura);
    return c;
}

} // namespace

// The grid row of a manifest; SEL and the table are the caller's.
const char* kColunasMDFe =
    "       'MDF' ESPECIE, M.ID_MDFE, M.CODIGO_EMPRESA, M.MODELO_CODIGO_DOCUMENTO, M.SERIE, M.NUMERO_MDFE,\n"
    "       M.SITUACAO_MDFE, M.FORMA_EMISSAO, M.CHAVE_ACESSO, M.SEQUENCIAL_ROMANEIO, M.ID_CTE_VIAGEM,\n"
    "       substr(KALDO_FIS_PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,\n"
    "       substr(KALDO_FIS_PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,\n"
    "       substr(KALDO_FIS_PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.TIPO_EMITENTE), 1, 100) DESCRICAO_TIPO_EMITENTE,\n"
    "       M.EMITENTE_ID_ENTIDADE, M.EMITENTE_CNPJ, M.EMITENTE_RAZAO_SOCIAL, M.VEICULO1_PLACA, M.DATA_EMISSAO,\n"
    "       M.TOTAL_VALOR_MERCADORIA_TRANSP, M.USUARIO_CRIACAO,\n"
    "       COALESCE(M.TOTAL_QUANTIDADE_CTE, 0) + COALESCE(M.TOTAL_QUANTIDADE_CT, 0) + COALESCE(M.TOTAL_QUANTIDADE_NFE, 0)\n"
    "         + COALESCE(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC,\n"
    "       M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO, CAST(NULL AS varchar) LINHA_DIGITAVEL";

// The queries and the data source are built before the controls, because the grid binds to
// DS_MDFe. TabSheetMDFe, btnEncerra and btnInserirCondutor are not created in this body and must
// exist by the time it uses them.
void TF_eDoc::montarMDFe() {
    const QString colunas = QString::fromLatin1(kColunasMDFe);
    // The rows are the closed manifests whose ids stand under CHAVE 16 of CLAUSULA_IN, so that key
    // must be filled before this query opens. SEL is the constant 1, so a fresh opening brings the
    // rows back ticked.
    Q_MDFe = Consulta(this, QStringLiteral("Q_MDFe"), {
        QStringLiteral("SELECT 1 SEL,"), colunas,
        QStringLiteral("  FROM KALDO_FIS.V_MDFE M"),
        QStringLiteral(" WHERE M.ID_MDFE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 16)"),
        QStringLiteral("   AND M.SITUACAO_FECHAMENTO = 'F'"),
        QStringLiteral(" ORDER BY M.NUMERO_MDFE, M.ID_MDFE")});
    // SEL has no column of the database behind it. Cached updates let the ticks be edited and
    // posted in memory.
    Q_MDFe->SetCachedUpdates(true);
    Q_MDFe->AfterOpen = Method(this, &TF_eDoc::Q_MDFeAfterOpen);
    // Reads the ticked manifests again by the ids under CHAVE 1, which selecionarMDFe fills; the
    // separate key leaves the tab's own list under 16 untouched. DATA_HORA_EVENTO swaps the blank
    // between date and time for a 'T', the form used in XML timestamps.
    Q_MDFeSelecionado = Consulta(this, QStringLiteral("Q_MDFeSelecionado"), {
        QStringLiteral("SELECT M.ID_MDFE, M.CODIGO_EMPRESA, M.NUMERO_MDFE, M.SERIE, M.SITUACAO_MDFE, M.CHAVE_ACESSO,"),
        QStringLiteral("       M.FORMA_EMISSAO, M.SEQUENCIAL_ROMANEIO, M.ID_CTE_VIAGEM, M.EMITENTE_CNPJ, M.NUMERO_PROTOCOLO,"),
        QStringLiteral("       M.DATA_AUTORIZACAO, M.INFORMACAO_COMPLEMENTAR,"),
        QStringLiteral("       substr(KALDO_FIS_PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,"),
        QStringLiteral("       substr(KALDO_FIS_PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       substr(KALDO_FIS_PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.TIPO_EMITENTE), 1, 100) DESCRICAO_TIPO_EMITENTE,"),
        QStringLiteral("       COALESCE(M.TOTAL_QUANTIDADE_CTE, 0) + COALESCE(M.TOTAL_QUANTIDADE_CT, 0) + COALESCE(M.TOTAL_QUANTIDADE_NFE, 0)"),
        QStringLiteral("         + COALESCE(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC,"),
        QStringLiteral("       replace(to_char(M.DATA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') DATA_HORA_EVENTO"),
        QStringLiteral("  FROM KALDO_FIS.MDFE M"),
        QStringLiteral(" WHERE M.ID_MDFE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral(" ORDER BY M.NUMERO_MDFE, M.ID_MDFE")});
    DS_MDFe = new TDataSource(this);
    DS_MDFe->SetName(QStringLiteral("DS_MDFe"));
    DS_MDFe->SetDataSet(Q_MDFe);
    montarQueriesMDFe();
    montarEventosMDFe();
    montarViagemMDFe();
    // Q_Viagem has to exist here, so its handler is attached after the builders above have run.
    Q_Viagem->AfterScroll = Method(this, &TF_eDoc::Q_ViagemAfterScroll);

    // Below the grid: the remarks of the manifests.
    Panel4 = new TPanel(this);
    Panel4->SetName(QStringLiteral("Panel4"));
    Panel4->SetParent(TabSheetMDFe);
    Panel4->SetAlign(alBottom);
    Panel4->SetHeight(33);
    Panel4->SetCaption(QString());
    // Stays hidden until gerenciarMDFe shows it.
    Panel4->SetVisible(false);
    btnObservacaoMDFe = new TBitBtn(this);
    btnObservacaoMDFe->SetName(QStringLiteral("btnObservacaoMDFe"));
    btnObservacaoMDFe->SetParent(Panel4);
    btnObservacaoMDFe->SetCaption(QStringLiteral("Observações"));
    btnObservacaoMDFe->SetBounds(4, 4, 90, 25);
    btnObservacaoMDFe->OnClick = Method(this, &TF_eDoc::btnObservacaoMDFeClick);
    btnEncerra->OnClick = Method(this, &TF_eDoc::btnEncerraClick);
    btnInserirCondutor->OnClick = Method(this, &TF_eDoc::btnInserirCondutorClick);

    cxGridMDFe = new TcxGrid(this);
    cxGridMDFe->SetName(QStringLiteral("cxGridMDFe"));
    cxGridMDFe->SetParent(TabSheetMDFe);
    // The grid takes the room that Panel4, aligned to the bottom, leaves in the tab.
    cxGridMDFe->SetAlign(alClient);
    auto* v = cxGridMDFe->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridDBTVMDFe"));
    cxGridDBTVMDFe = v;
    v->DataController()->SetDataSource(DS_MDFe);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    auto* sel = v->CreateColumn(QStringLiteral("cxGridDBTVMDFeSel"));
    sel->DataBinding()->SetFieldName(QStringLiteral("SEL"));
    sel->SetCaption(QString());
    sel->SetWidth(25);
    auto* p = sel->SetPropertiesClass<TcxCheckBoxProperties>();
    // These must match the 1 and 0 of SEL: selecionarMDFe compares the cell with "1", and the two
    // marking methods write the same numbers.
    p->SetValueChecked(1);
    p->SetValueUnchecked(0);
    // A click reaches the dataset at once, without waiting for the user to leave the row, so a
    // selection made right after the last tick includes it.
    p->SetImmediatePost(true);
    Coluna(v, QStringLiteral("MODELO_CODIGO_DOCUMENTO"), QStringLiteral("Mod"), 35);
    Coluna(v, QStringLiteral("ESPECIE"), QStringLiteral("Esp"), 35);
    Coluna(v, QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    Coluna(v, QStringLiteral("NUMERO_MDFE"), QStringLiteral("Documento"), 70);
    // Hidden from the user but needed: selecionarMDFe finds the id of a ticked row through this
    // column.
    Coluna(v, QStringLiteral("ID_MDFE"), QStringLiteral("ID_MDFE"), 60)->SetVisible(false);
    Coluna(v, QStringLiteral("DESCRICAO_SITUACAO"), QStringLiteral("Situação"), 110);
    Coluna(v, QStringLiteral("MODO"), QStringLiteral("Modo"), 80);
    Coluna(v, QStringLiteral("DESCRICAO_TIPO_EMITENTE"), QStringLiteral("Tipo MDFe"), 150);
    Coluna(v, QStringLiteral("EMITENTE_ID_ENTIDADE"), QStringLiteral("EMITENTE_ID_ENTIDADE"), 60)->SetVisible(false);
    Coluna(v, QStringLiteral("EMITENTE_RAZAO_SOCIAL"), QStringLiteral("Emitente"), 160);
    Coluna(v, QStringLiteral("VEICULO1_PLACA"), QStringLiteral("Placa"), 65);
    Coluna(v, QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 115);
    Coluna(v, QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP"), QStringLiteral("Valor Carga"), 85);
    Coluna(v, QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário Criação"), 90);
    Coluna(v, QStringLiteral("TOTAL_QUANTIDADE_DOC"), QStringLiteral("Qtd Doc."), 55);
    Coluna(v, QStringLiteral("USUARIO_CANCELAMENTO"), QStringLiteral("Usuário Cancelamento"), 120);
    Coluna(v, QStringLiteral("DATA_CANCELAMENTO"), QStringLiteral("Data Cancelamento"), 115);
    Coluna(v, QStringLiteral("CHAVE_ACESSO"), QStringLiteral("Chave Acesso"), 290);
    TabSheetMDFe->SetTabVisible(false);
}

// Runs at each opening of Q_MDFe. The cast gives null when the field is absent or not numeric, and
// the format is then skipped. With these masks 1234.5 shows two decimals and a thousands
// separator, and a document count shows none.
void TF_eDoc::Q_MDFeAfterOpen(TDataSet* DataSet) {
    if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP"))))
        f->SetDisplayFormat(QStringLiteral("#,0.00"));
    if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(QStringLiteral("TOTAL_QUANTIDADE_DOC"))))
        f->SetDisplayFormat(QStringLiteral("#,0"));
}

bool TF_eDoc::abaMDFeAtiva() const { return abaMostrando(TabSheetMDFe); }

// Fills the combo with the two modes of a manifest and selects Normal. The order is a contract:
// lerFormaEmissaoMDFe and lerStatusServicoMDFe work by position, 0 for Normal and 1 for
// Contingência. comboModoObjetos gets one entry per item, to stay parallel with the list.
void TF_eDoc::carregarModosEmissaoMDFe() {
    comboModo->Items()->Clear();
    comboModoObjetos.clear();
    for (const char* m : {"Normal", "Contingência"}) {
        comboModo->Items()->Add(QString::fromUtf8(m));
        comboModoObjetos.push_back(0);
    }
    comboModo->SetItemIndex(0);
}

// Index 1 gives code 2; any other index, including -1 for no selection, gives code 1. The
// description has no accent, and exibirRetornoMDFe compares against that exact spelling.
void TF_eDoc::lerFormaEmissaoMDFe(TFormaEmissao& forma) {
    if (comboModo->ItemIndex() == 1) {
        forma.codigo = 2;
        forma.descricao = QStringLiteral("CONTINGENCIA");
    } else {
        forma.codigo = 1;
        forma.descricao = QStringLiteral("NORMAL");
    }
}

// Turns the ticks of the grid into an open query. The ids of the ticked rows replace what CHAVE 1
// held, and Q_MDFeSelecionado is closed and opened to read them. verificarSelecaoMDFe reads the
// same key later, so nothing may refill it between the two. With no tick the query comes back
// empty, a case the callers test for.
TQuery* TF_eDoc::selecionarMDFe() {
    LimpaClausulaIn(1);
    TcxGridDBDataController* dc = cxGridDBTVMDFe->DataController();
    TcxGridColumn* sel = dc->GetItemByFieldName(QStringLiteral("SEL"));
    TcxGridColumn* id = dc->GetItemByFieldName(QStringLiteral("ID_MDFE"));
    // Walks the records of the controller rather than the filtered ones, so a ticked row that a
    // grid filter hides is selected too.
    for (int r = 0; r < dc->RecordCount(); ++r)
        if (VarToStr(dc->Values(r, sel->Index())) == QLatin1String("1"))
            InsereClausulaIn(1, VarToStr(dc->Values(r, id->Index())).toDouble());
    Q_MDFeSelecionado->Close();
    Q_MDFeSelecionado->Open();
    return Q_MDFeSelecionado;
}

// The rows of the grid in view order, by their manifest number.
static QVariantList NumerosDaGrade(TcxGridDBTableView* v) {
    // The numbers are copied into a list first, because the callers then move the dataset's cursor
    // and post to it, which must not disturb the walk over the grid.
    TcxGridDBDataController* dc = v->DataController();
    TcxGridColumn* numero = dc->GetItemByFieldName(QStringLiteral("NUMERO_MDFE"));
    QVariantList numeros;
    // FilteredRecordIndex turns a position in the view into a record index. If a filter leaves
    // records 3 and 7, positions 0 and 1 read those two.
    for (int i = 0; i < dc->FilteredRecordCount(); ++i) numeros << dc->Values(dc->FilteredRecordIndex(i), numero->Index());
    return numeros;
}

// Sets SEL to valor, 1 or 0, on the rows the grid lists. Reopening first drops the earlier ticks
// and reads the manifests afresh.
void TF_eDoc::marcarSelecaoMDFe(int valor) {
    Q_MDFe->Close();
    Q_MDFe->Open();
    Q_MDFe->First();
    for (const QVariant& numero : NumerosDaGrade(cxGridDBTVMDFe)) {
        // The reopened query may no longer hold a number taken from the grid; such a row is passed
        // over.
        if (!Q_MDFe->Locate(QStringLiteral("NUMERO_MDFE"), numero)) continue;
        Q_MDFe->Edit();
        Q_MDFe->FieldByName(QStringLiteral("SEL"))->SetAsInteger(valor);
        Q_MDFe->Post();
    }
}

// Unlike marcarSelecaoMDFe this does not reopen the query, since that would set SEL back to 1 and
// lose the ticks to be inverted. A 1 becomes 0, and another value becomes 1.
void TF_eDoc::inverterSelecaoMDFe() {
    for (const QVariant& numero : NumerosDaGrade(cxGridDBTVMDFe)) {
        if (!Q_MDFe->Locate(QStringLiteral("NUMERO_MDFE"), numero)) continue;
        TField* sel = Q_MDFe->FieldByName(QStringLiteral("SEL"));
        const int novo = sel->AsInteger() == 1 ? 0 : 1;
        Q_MDFe->Edit();
        sel->SetAsInteger(novo);
        Q_MDFe->Post();
    }
}

// Draws the next batch number from its sequence. enviarMDFe calls it once and gives the same
// number to the manifests of the batch.
double TF_eDoc::gerarLoteMDFe() { return ProximoSequencial(QStringLiteral("KALDO_FIS.SQ_MDFE_NUMERO_LOTE")); }

// Reloads the tab and sets up the buttons it shares with the other tabs. When the list is empty it
// stops before the parameters and the service status, as there is no issuer to take them from.
void TF_eDoc::atualizarAbaMDFe() {
    Q_MDFe->Close();
    Q_MDFe->Open();
    for (TBitBtn* b : {btnEncerra, btnExporta}) b->SetVisible(true);
    for (TBitBtn* b : {btnInserirCondutor, btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnInutiliza,
                       BtnCertificados})
        b->SetVisible(false);
    LblDanfeDacte->SetCaption(QStringLiteral("DAMDFE"));
    LblDanfeDacte->SetLeft(273);
    btnImprime->SetLeft(274);
    if (Q_MDFe->IsEmpty()) return;
    // The issuer of the current row, the first after opening, decides the parameters for the whole
    // tab.
    configurarParametrosEDoc(Q_MDFe->FieldByName(QStringLiteral("EMITENTE_CNPJ"))->Value());
    abrirParametros(empresaAbaAtiva());
    carregarMotivosContingencia(
        Q_Parametros->IsEmpty() ? QString() : Q_Parametros->FieldByName(QStringLiteral("edoc_motivos_contingencia"))->AsString());
    // Must come before the status query: lerStatusServicoMDFe selects the mode the server reports,
    // and loading the items afterwards would put the combo back on Normal.
    carregarModosEmissaoMDFe();
    consultarStatusServicoMDFe();
}

// Entry point for managing manifests: shows the MDF-e tab alone, arranges its buttons, loads the
// list and runs the form modally. CHAVE 16 must already hold the ids. With nothing to list it
// warns and returns without showing the form.
void TF_eDoc::gerenciarMDFe() {
    mostrarSomenteAba(TabSheetMDFe);
    for (TControl* c : std::initializer_list<TControl*>{Panel4, btnEncerra, btnPreview, btnExporta}) c->SetVisible(true);
    // Clear of "Envia" and of the printer list when it shows.
    btnEncerra->SetLeft(4);
    for (TBitBtn* b : {btnInserirCondutor, btnComprovante, btnInutiliza, btnDocumentos, btnTermoCompromisso, BtnCertificados})
        b->SetVisible(false);
    LblDanfeDacte->SetCaption(QStringLiteral("DAMDFE"));
    // Before "Utilizar Gerenciador eDoc", as on the load list's tab.
    LblDanfeDacte->SetLeft(273);
    btnImprime->SetLeft(274);
    btnPreview->SetLeft(352);
    Q_MDFe->Close();
    Q_MDFe->Open();
    if (Q_MDFe->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtWarning, mbOKOnly);
        return;
    }
    pnlSelecao->SetVisible(true);
    configurarParametrosEDoc(Q_MDFe->FieldByName(QStringLiteral("EMITENTE_CNPJ"))->Value());
    // The certificate's expiry is checked only when a server address is configured.
    if (!ServerURL.isEmpty()) VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    abrirParametros(empresaAbaAtiva());
    carregarMotivosContingencia(
        Q_Parametros->IsEmpty() ? QString() : Q_Parametros->FieldByName(QStringLiteral("edoc_motivos_contingencia"))->AsString());
    carregarModosEmissaoMDFe();
    // Blocks until the form is closed, so the tab has to be complete by here.
    ShowModal();
}

} // namespace kaldo
