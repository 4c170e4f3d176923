/*
 * Lists one company's notes issued under forma_emissao 4, lets the user tick them, and sends the
 * ticked ones through the electronic-document centre's resolverNFeFacade. Opening the form empties
 * clause list 2, takes the company from the centre's parameters and runs the search. The search
 * feeds the grid and the three counters. Both sending buttons end in transmitir, which collects
 * the ticked ids, optionally rebuilds each note with regerarNota, writes the ids to
 * KALDO.CLAUSULA_IN and hands Q_Nota to the centre. List 2 ties sending and searching together:
 * ids put there stay in the result after their situation changes. Sending needs the centre's form,
 * F_eDoc, to be open.
 */
#include "edoc/nfe/U_eDocContingenciaEPEC.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Arquivos.h"
#include "edoc/U_eDoc.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <algorithm>

namespace kaldo {

using namespace vcl;

// The constructor does not assign this pointer; the destructor resets it when it points at the
// form being destroyed.
TF_eDocContingenciaEPEC* F_eDocContingenciaEPEC = nullptr;

namespace {

// The button is owned by the form, which frees it, while `pai` is where it is shown. Top and
// height are fixed, so buttons made here line up in a single row and differ in `left` and width.
TBitBtn* Botao(TForm* f, TWinControl* pai, const QString& nome, const QString& caption, int left, int largura = 90) {
    auto* b = new TBitBtn(f);
    b->SetName(nome);
    b->SetParent(pai);
    b->SetCaption(caption);
    b->SetBounds(left, 6, largura, 25);
    return b;
}

// The form owns the label. With `negrito` the whole font style is replaced by bold alone, which
// sets the counter values apart from their captions.
TLabel* Rotulo(TForm* f, TWinControl* pai, const QString& nome, const QString& caption, int left, int top, bool negrito) {
    auto* l = new TLabel(f);
    l->SetName(nome);
    l->SetParent(pai);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top);
    if (negrito) l->Font()->SetStyle(TFontStyles() << fsBold);
    return l;
}

// The column name is the view's name followed by the field, so "MODELO" in cxGridNFeTB becomes
// cxGridNFeTBMODELO; a field can therefore be added once per view. A mask turns the column into a
// currency editor, and without one the column keeps its default properties.
TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const QString& campo, const QString& caption, int largura,
                        const QString& mascara = QString()) {
    TcxGridDBColumn* c = v->CreateColumn(v->Name() + campo);
    c->DataBinding()->SetFieldName(campo);
    c->SetCaption(caption);
    c->SetWidth(largura);
    if (!mascara.isEmpty()) c->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(mascara);
    return c;
}

} // namespace

// Builds all the controls in code. The query and data source come before the grid because the view
// is bound to DS_Nota as it is created. No data is read here: FormShow runs the first search, once
// the company is known.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_eDocContingenciaEPEC"));
    SetCaption(QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
    SetPosition(poScreenCenter);
    SetClientWidth(1000);
    SetClientHeight(560);
    B_Novo->SetVisible(false);
    // The base form's save and exit buttons are redirected to this form's handlers, so B_Grava
    // transmits the ticked notes instead of saving a record.
    B_Grava->OnClick = Method(this, &TF_eDocContingenciaEPEC::B_GravaEPECClick);
    B_Sair->OnClick = Method(this, &TF_eDocContingenciaEPEC::B_SairEPECClick);

    Q_Nota = new TQuery(this);
    Q_Nota->SetName(QStringLiteral("Q_Nota"));
    Q_Nota->SetDatabaseName(QStringLiteral("Data_Base"));
    // The result holds notes in situation P or R, plus any id in clause list 2, so a note sent
    // from here stays visible once it becomes A. P, D and R rows arrive ticked and others
    // unticked. The left joins keep notes without a model, shown as 55, or without a recipient.
    // The window counts repeat the totals of the whole result on each row: with two P, one R and
    // two A, every row carries qtd_erros 3, qtd_autorizados 2 and qtd_total 5.
    Q_Nota->SQL().SetLines({
        QStringLiteral("SELECT CASE WHEN nf.situacao IN ('P', 'D', 'R') THEN 1 ELSE 0 END sel,"),
        QStringLiteral("       COALESCE(m.codigo, '55') modelo, nf.especie, nf.serie, nf.numero_documento,"),
        QStringLiteral("       substr(KALDO_NFE.DESCRICAO_SITUACAO(nf.situacao), 1, 100) situacao_nota,"),
        QStringLiteral("       substr(KALDO_NFE.DESCRICAO_FORMA_EMISSAO(nf.forma_emissao), 1, 100) modo,"),
        QStringLiteral("       nf.categoria, d.id_entidade codigo_destinatario, d.razao_social, nf.data_emissao, nf.data_saida_entrada,"),
        QStringLiteral("       nf.valor_total, nf.usuario_criacao, nf.data_criacao, nf.id_nota_fiscal, nf.chave_acesso, nf.situacao,"),
        QStringLiteral("       nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao, nf.peso_bruto,"),
        QStringLiteral("       count(*) FILTER (WHERE nf.situacao IN ('R', 'P')) OVER () qtd_erros,"),
        QStringLiteral("       count(*) FILTER (WHERE nf.situacao = 'A') OVER () qtd_autorizados,"),
        QStringLiteral("       count(*) OVER () qtd_total"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL nf"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD m ON m.id_modelo_documento_efd = nf.id_modelo_documento"),
        QStringLiteral("  LEFT JOIN KALDO_VEN.ENTIDADE d ON d.id_entidade = nf.id_entidade_dest"),
        QStringLiteral(" WHERE nf.forma_emissao = 4"),
        QStringLiteral("   AND nf.codigo_empresa = :codigo_empresa"),
        QStringLiteral("   AND (nf.situacao IN ('P', 'R') OR nf.id_nota_fiscal IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 2))"),
        QStringLiteral(" ORDER BY nf.numero_documento, nf.id_nota_fiscal")});
    // SEL is a computed column with no table field behind it. Cached updates let the ticks be
    // edited and posted in memory, and nothing in this form applies them to the database. Closing
    // the query drops them, so a new search brings back the default ticks.
    Q_Nota->SetCachedUpdates(true);
    Q_Nota->AfterOpen = Method(this, &TF_eDocContingenciaEPEC::Q_NotaAfterOpen);
    // Scrolling drives the progress counter while a transmission runs; see Q_NotaAfterScroll.
    Q_Nota->AfterScroll = Method(this, &TF_eDocContingenciaEPEC::Q_NotaAfterScroll);
    DS_Nota = new TDataSource(this);
    DS_Nota->SetName(QStringLiteral("DS_Nota"));
    DS_Nota->SetDataSet(Q_Nota);

    pnlBotoes = new TPanel(this);
    pnlBotoes->SetName(QStringLiteral("pnlBotoes"));
    pnlBotoes->SetParent(this);
    pnlBotoes->SetAlign(alTop);
    pnlBotoes->SetHeight(62);
    // Set after the name, because in the VCL naming a control can also give it that text as its
    // caption.
    pnlBotoes->SetCaption(QString());
    btnLocaliza = Botao(this, pnlBotoes, QStringLiteral("btnLocaliza"), QStringLiteral("&Localiza"), 6);
    btnTransmitir = Botao(this, pnlBotoes, QStringLiteral("btnTransmitir"), QStringLiteral("&Transmitir"), 100);
    btnResolver = Botao(this, pnlBotoes, QStringLiteral("btnResolver"), QStringLiteral("&Resolver"), 194);
    btnExportarExcel = Botao(this, pnlBotoes, QStringLiteral("btnExportarExcel"), QStringLiteral("Exportar para Excel"), 288, 120);
    btnLocaliza->OnClick = Method(this, &TF_eDocContingenciaEPEC::btnLocalizaClick);
    btnTransmitir->OnClick = Method(this, &TF_eDocContingenciaEPEC::btnTransmitirClick);
    btnResolver->OnClick = Method(this, &TF_eDocContingenciaEPEC::btnResolverClick);
    btnExportarExcel->OnClick = Method(this, &TF_eDocContingenciaEPEC::btnExportarExcelClick);
    lblTransm = Rotulo(this, pnlBotoes, QStringLiteral("lblTransm"), QStringLiteral("Documentos Enviados:"), 430, 6, false);
    lblTransmQTD = Rotulo(this, pnlBotoes, QStringLiteral("lblTransmQTD"), QString(), 560, 6, true);
    lblAutorizados = Rotulo(this, pnlBotoes, QStringLiteral("lblAutorizados"), QStringLiteral("Autorizados:"), 430, 24, false);
    lblAutorizadosQTD = Rotulo(this, pnlBotoes, QStringLiteral("lblAutorizadosQTD"), QString(), 560, 24, true);
    lblAutorizadosQTD->Font()->SetColor(clGreen);
    lblErros = Rotulo(this, pnlBotoes, QStringLiteral("lblErros"), QStringLiteral("Com Erro:"), 430, 42, false);
    lblErrosQTD = Rotulo(this, pnlBotoes, QStringLiteral("lblErrosQTD"), QString(), 560, 42, true);
    lblErrosQTD->Font()->SetColor(clRed);
    // Takes the member pointer by reference, so creating the button also fills the form's field.
    // These buttons sit at top 34, below the action buttons, which end at 6 + 25 = 31.
    auto selecao = [&](TSpeedButton*& b, const QString& nome, const QString& caption, int left) {
        b = new TSpeedButton(this);
        b->SetName(nome);
        b->SetParent(pnlBotoes);
        b->SetCaption(caption);
        b->SetBounds(left, 34, 110, 24);
    };
    selecao(b_SelecionarTodos, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"), 6);
    selecao(b_DesmarcarTodos, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), 120);
    selecao(b_InverterSelecao, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"), 234);
    b_SelecionarTodos->OnClick = Method(this, &TF_eDocContingenciaEPEC::b_SelecionarTodosClick);
    b_DesmarcarTodos->OnClick = Method(this, &TF_eDocContingenciaEPEC::b_DesmarcarTodosClick);
    b_InverterSelecao->OnClick = Method(this, &TF_eDocContingenciaEPEC::b_InverterSelecaoClick);

    RichProgresso = new TRichEdit(this);
    RichProgresso->SetName(QStringLiteral("RichProgresso"));
    RichProgresso->SetParent(this);
    RichProgresso->SetAlign(alBottom);
    RichProgresso->SetHeight(150);
    RichProgresso->SetReadOnly(true);
    RichProgresso->SetScrollBars(ssVertical);

    cxGridNFe = new TcxGrid(this);
    cxGridNFe->SetName(QStringLiteral("cxGridNFe"));
    cxGridNFe->SetParent(this);
    // The client area is what remains after the top panel and the bottom log take their 62 and 150
    // pixels, so the grid grows with the window.
    cxGridNFe->SetAlign(alClient);
    cxGridNFeTB = cxGridNFe->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridNFeTB"));
    cxGridNFeTB->DataController()->SetDataSource(DS_Nota);
    cxGridNFeTB->OptionsView()->SetGroupByBox(false);
    cxGridNFeTB->OptionsData()->SetInserting(false);
    cxGridNFeTB->OptionsData()->SetDeleting(false);
    auto* sel = cxGridNFeTB->CreateColumn(QStringLiteral("cxGridNFeTBSEL"));
    sel->DataBinding()->SetFieldName(QStringLiteral("SEL"));
    sel->SetCaption(QString());
    sel->SetWidth(25);
    auto* p = sel->SetPropertiesClass<TcxCheckBoxProperties>();
    // These values must match the 1 and 0 that the query yields for SEL, as marcar and transmitir
    // both test for 1.
    p->SetValueChecked(1);
    p->SetValueUnchecked(0);
    // Posts a tick as soon as it is clicked, so transmitir finds it in Q_Nota without the user
    // first leaving the cell or the row.
    p->SetImmediatePost(true);
    Coluna(cxGridNFeTB, QStringLiteral("MODELO"), QStringLiteral("Mod."), 40);
    Coluna(cxGridNFeTB, QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 45);
    Coluna(cxGridNFeTB, QStringLiteral("SERIE"), QStringLiteral("Serie "), 40);
    Coluna(cxGridNFeTB, QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 75);
    Coluna(cxGridNFeTB, QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("Chave"), 60);
    Coluna(cxGridNFeTB, QStringLiteral("MODO"), QStringLiteral("Modo "), 120);
    Coluna(cxGridNFeTB, QStringLiteral("SITUACAO_NOTA"), QStringLiteral("Situação"), 115);
    Coluna(cxGridNFeTB, QStringLiteral("CODIGO_DESTINATARIO"), QStringLiteral("Destinatário"), 75);
    Coluna(cxGridNFeTB, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 170);
    Coluna(cxGridNFeTB, QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 115);
    Coluna(cxGridNFeTB, QStringLiteral("DATA_SAIDA_ENTRADA"), QStringLiteral("Saída/Entrada"), 115);
    Coluna(cxGridNFeTB, QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 85, QStringLiteral("#,0.00"));
    Coluna(cxGridNFeTB, QStringLiteral("CATEGORIA"), QStringLiteral("Categoria "), 65);
    Coluna(cxGridNFeTB, QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário Criação"), 95);
    Coluna(cxGridNFeTB, QStringLiteral("CHAVE_ACESSO"), QStringLiteral("Chave de Acesso"), 290);

    // The form's own handlers are attached last, when every control they touch exists.
    OnCreate = Method(this, &TF_eDocContingenciaEPEC::FormCreate);
    OnShow = Method(this, &TF_eDocContingenciaEPEC::FormShow);
}

TF_eDocContingenciaEPEC::~TF_eDocContingenciaEPEC() {
    // Compares first, so destroying one instance does not clear the pointer to another.
    if (F_eDocContingenciaEPEC == this) F_eDocContingenciaEPEC = nullptr;
}

// Empties clause list 2 so that ids left by an earlier use do not bring their notes into the first
// search. From here on the list grows with each transmission and is not emptied again while the
// form lives, which keeps every note sent in this session on screen.
void TF_eDocContingenciaEPEC::FormCreate(TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    vEnviandoSefaz = false;
    qtdEnvio = 0;
    LimpaClausulaIn(2);
}

void TF_eDocContingenciaEPEC::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    // Without an open centre, or with no parameter row, codigoEmpresa keeps its present value,
    // initially 0, and the search runs with that.
    if (F_eDoc && F_eDoc->Q_Parametros->Active() && !F_eDoc->Q_Parametros->IsEmpty())
        codigoEmpresa = F_eDoc->Q_Parametros->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat();
    btnLocalizaClick(Sender);
}

// The totals are the same on each row, so whichever row is current will do. An empty result has no
// row to read them from and is shown as zeros. The figures date from the last opening of Q_Nota.
void TF_eDocContingenciaEPEC::atualizarContadores() {
    const bool linhas = Q_Nota->Active() && !Q_Nota->IsEmpty();
    const long long total = linhas ? Q_Nota->FieldByName(QStringLiteral("qtd_total"))->AsInteger() : 0;
    lblTransmQTD->SetCaption(QString::number(qtdEnvio) + QStringLiteral(" / ") + QString::number(total));
    lblAutorizadosQTD->SetCaption(linhas ? Q_Nota->FieldByName(QStringLiteral("qtd_autorizados"))->AsString() : QStringLiteral("0"));
    lblErrosQTD->SetCaption(linhas ? Q_Nota->FieldByName(QStringLiteral("qtd_erros"))->AsString() : QStringLiteral("0"));
}

void TF_eDocContingenciaEPEC::Q_NotaAfterOpen(TDataSet*) { atualizarContadores(); }

// Counts rows as the centre walks Q_Nota. Outside a transmission it does nothing, so the user's
// own browsing does not move the counter. The cap keeps extra scrolls from passing the total: with
// 3 rows, a fourth scroll gives min(3 + 1, 3) = 3 and the label stays at "3 / 3".
void TF_eDocContingenciaEPEC::Q_NotaAfterScroll(TDataSet*) {
    if (!vEnviandoSefaz || Q_Nota->IsEmpty()) return;
    const int total = static_cast<int>(Q_Nota->FieldByName(QStringLiteral("qtd_total"))->AsInteger());
    qtdEnvio = std::min(qtdEnvio + 1, total);
    lblTransmQTD->SetCaption(QString::number(qtdEnvio) + QStringLiteral(" / ") + QString::number(total));
}

// Closing first makes the query run again with the current company and clause list 2, which also
// refreshes the counters through AfterOpen. FormShow, marcar and transmitir call it too, so it
// must not depend on its sender.
void TF_eDocContingenciaEPEC::btnLocalizaClick(TObject*) {
    Q_Nota->Close();
    Q_Nota->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(codigoEmpresa);
    Q_Nota->Open();
}

void TF_eDocContingenciaEPEC::btnTransmitirClick(TObject*) { transmitir(false); }
void TF_eDocContingenciaEPEC::B_GravaEPECClick(TObject*) { transmitir(false); }
// Resolving differs from transmitting in one respect: each ticked note is rebuilt from its origin
// before it is sent.
void TF_eDocContingenciaEPEC::btnResolverClick(TObject*) { transmitir(true); }

void TF_eDocContingenciaEPEC::B_SairEPECClick(TObject* Sender) {
    ExecutaOnExit();
    Close();
    (void)Sender;
}

void TF_eDocContingenciaEPEC::btnExportarExcelClick(TObject*) {
    // With no rows on screen the click does nothing, without a message.
    if (Q_Nota->Active() && !Q_Nota->IsEmpty()) ExportaGridExcel(cxGridNFe);
}

// Applies the mark to the rows that pass the grid's filter; rows filtered out keep the mark they
// had. transmitir reads Q_Nota rather than the grid's filtered list, so the marks on those other
// rows still count there.
void TF_eDocContingenciaEPEC::marcar(int modo) {
    if (!Q_Nota->Active()) btnLocalizaClick(nullptr);
    TcxGridDBDataController* dc = cxGridNFeTB->DataController();
    TcxGridColumn* id = dc->GetItemByFieldName(QStringLiteral("ID_NOTA_FISCAL"));
    QVariantList ids;
    // The ids are gathered before any edit, because Locate moves the cursor and each post changes
    // data beneath the grid, whose record indexes should not be relied on meanwhile.
    for (int i = 0; i < dc->FilteredRecordCount(); ++i) ids << dc->Values(dc->FilteredRecordIndex(i), id->Index());
    for (const QVariant& v : ids) {
        // An id that Q_Nota cannot find is passed over and the rest are still marked.
        if (!Q_Nota->Locate(QStringLiteral("id_nota_fiscal"), v)) continue;
        TField* sel = Q_Nota->FieldByName(QStringLiteral("SEL"));
        // Mode -1 turns 1 into 0 and anything else into 1; the other modes are written as they
        // are.
        const int novo = modo == -1 ? (sel->AsInteger() == 1 ? 0 : 1) : modo;
        Q_Nota->Edit();
        sel->SetAsInteger(novo);
        Q_Nota->Post();
    }
}

void TF_eDocContingenciaEPEC::b_SelecionarTodosClick(TObject*) { marcar(1); }
void TF_eDocContingenciaEPEC::b_DesmarcarTodosClick(TObject*) { marcar(0); }
void TF_eDocContingenciaEPEC::b_InverterSelecaoClick(TObject*) { marcar(-1); }

// Runs the database's generating routines for the note first and then for each of its items,
// choosing the item table by the note's origin. An id that matches no note returns quietly. Any
// failure is thrown to the caller, which stops the transmission before the remaining notes are
// handled.
void TF_eDocContingenciaEPEC::regerarNota(double id_nota_fiscal) {
    TQuery nota;
    nota.SetDatabaseName(QStringLiteral("Data_Base"));
    nota.SQL().Add(QStringLiteral("SELECT sequencial_nota, origem FROM KALDO_NFE.NOTA_FISCAL WHERE id_nota_fiscal = :id_nota_fiscal"));
    nota.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota_fiscal);
    nota.Open();
    if (nota.IsEmpty()) return;
    const Variant sequencial = nota.FieldByName(QStringLiteral("sequencial_nota"))->Value();
    const QString origem = nota.FieldByName(QStringLiteral("origem"))->AsString();
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // A transaction is started here only if none is open. The flag then decides who ends it: an
    // own transaction is committed or rolled back here, while a caller's is left for the caller to
    // roll back.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    // Runs one statement on a query of its own, so the item cursor open in the loop below is not
    // disturbed. The routines are called through SELECT and their result is discarded.
    auto exec = [](const QString& sql, const QList<QPair<QString, Variant>>& params) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(sql);
        for (const auto& p : params) q.ParamByName(p.first).SetValue(p.second);
        q.ExecSQL();
    };
    try {
        // Replication mode is enabled around all the generating calls and has to be disabled on
        // both ways out, hence the second call in the catch block.
        exec(QStringLiteral("SELECT KALDO_PKG_RPL.ENABLE_REPLICATION_MODE()"), {});
        exec(QStringLiteral("SELECT KALDO_NFE_PKG_NOTA_FISCAL.GERAR_NFE(:sequencial_nota, :origem, 1)"),
             {{QStringLiteral("sequencial_nota"), sequencial}, {QStringLiteral("origem"), origem}});
        // The items of each origin; an "FE" note has species and description items.
        QStringList itens;
        if (origem == QLatin1String("F"))
            itens << QStringLiteral("SELECT ID_ITEM_SAIDA_PRODUTO item FROM KALDO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"
                                    " ORDER BY ID_ITEM_SAIDA_PRODUTO");
        else if (origem == QLatin1String("A"))
            itens << QStringLiteral("SELECT SEQUENCIAL_ITEM_NOTA_SERVICO item FROM KALDO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"
                                    " ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
        else if (origem == QLatin1String("ES"))
            itens << QStringLiteral("SELECT SEQUENCIAL_ITEM_ENTRADA item FROM KALDO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota"
                                    " ORDER BY SEQUENCIAL_ITEM_ENTRADA");
        else if (origem == QLatin1String("DS"))
            itens << QStringLiteral("SELECT I.ID_DEVOLUCAO_CLIENTE_ITEM item FROM KALDO_VEN.DEVOLUCAO_CLIENTE D"
                                    " JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA N ON N.ID_DEVOLUCAO_CLIENTE = D.ID_DEVOLUCAO_CLIENTE"
                                    " JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_ITEM I ON I.ID_DEVOLUCAO_CLIENTE_NOTA = N.ID_DEVOLUCAO_CLIENTE_NOTA"
                                    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM");
        else if (origem == QLatin1String("DE"))
            itens << QStringLiteral("SELECT I.ID_ITEM_NOTA_DEVOLUCAO item FROM KALDO_MAT.NOTA_DEVOLUCAO D"
                                    " JOIN KALDO_MAT.ENTRADA_NOTA_DEVOLUCAO E ON E.ID_NOTA_DEVOLUCAO = D.ID_NOTA_DEVOLUCAO"
                                    " JOIN KALDO_PEC.ITEM_NOTA_DEVOLUCAO I ON I.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA"
                                    " WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota ORDER BY I.ID_ITEM_NOTA_DEVOLUCAO");
        // A separate test rather than a further else, because "FE" must pass both this one and the
        // next. "FE" thus queues two lists, "FEA" just the species items and "FEM" just the
        // description items. An origin that matches none of the tests queues nothing, and only the
        // note itself is generated.
        if (origem == QLatin1String("FEA") || origem == QLatin1String("FE"))
            itens << QStringLiteral("SELECT ID_ITEM_ESPECIE_NOTA item FROM KALDO_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota"
                                    " ORDER BY ID_ITEM_ESPECIE_NOTA");
        if (origem == QLatin1String("FEM") || origem == QLatin1String("FE"))
            itens << QStringLiteral("SELECT ID_ITEM_DESCRICAO_NOTA item FROM KALDO_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota"
                                    " ORDER BY ID_ITEM_DESCRICAO_NOTA");
        // Each query names its key column `item`, which lets one loop serve every origin.
        for (const QString& sql : itens) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().Add(sql);
            q.ParamByName(QStringLiteral("sequencial_nota")).SetValue(sequencial);
            q.Open();
            for (; !q.Eof(); q.Next())
                exec(QStringLiteral("SELECT KALDO_NFE_PKG_ITEM_NOTA.GERAR_ITEM_NFE(:item, :origem, 1)"),
                     {{QStringLiteral("item"), q.FieldByName(QStringLiteral("item"))->Value()}, {QStringLiteral("origem"), origem}});
        }
        exec(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"), {});
        if (propria) db->Commit();
        else db->CommitPoint();
    } catch (...) {
        // A failure while disabling the mode is swallowed so that the first error, the one that
        // explains the problem, is what reaches the caller through the rethrow.
        try {
            exec(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"), {});
        } catch (...) {
        }
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
}

// Shared by the three sending buttons. It works in a fixed order: lock the controls, collect the
// ticked ids, rebuild if asked, fill the clause lists, call the centre, then copy its log. An
// exception at any step leaves through `volta`, which unlocks the form.
void TF_eDocContingenciaEPEC::transmitir(bool regerar) {
    // Restores the controls and the flag on every exit, exceptions included. The focus test
    // matters because the VCL raises an error when focus is given to a control that cannot take
    // it.
    struct Volta {
        TF_eDocContingenciaEPEC* f;
        ~Volta() {
            f->btnTransmitir->SetEnabled(true);
            f->btnResolver->SetEnabled(true);
            f->B_Grava->SetEnabled(true);
            f->cxGridNFeTB->OptionsData()->SetEditing(true);
            f->vEnviandoSefaz = false;
            if (f->RichProgresso->Showing() && f->RichProgresso->CanFocus()) f->RichProgresso->SetFocus();
        }
    } volta{this};
    btnTransmitir->SetEnabled(false);
    btnResolver->SetEnabled(false);
    B_Grava->SetEnabled(false);
    // Ticks cannot be changed in the grid during the run, so they keep matching the ids collected
    // below.
    cxGridNFeTB->OptionsData()->SetEditing(false);
    vEnviandoSefaz = true;

    // Lists 1 and 10 start empty for each run. List 2 is left alone, since it remembers the notes
    // sent earlier in the session.
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    if (!Q_Nota->Active()) btnLocalizaClick(nullptr);
    // Collected in full before anything is rebuilt or inserted, so that work does not take place
    // in the middle of a walk over Q_Nota.
    QList<double> selecionadas;
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next())
        if (Q_Nota->FieldByName(QStringLiteral("SEL"))->AsInteger() == 1)
            selecionadas << Q_Nota->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat();
    for (double id : selecionadas) {
        // Rebuilding comes before the inserts, so a note whose rebuild fails enters neither list.
        if (regerar) regerarNota(id);
        InsereClausulaIn(1, id);
        InsereClausulaIn(2, id);
    }
    // The walk that collected the ids also scrolled Q_Nota with the flag set and so advanced the
    // counter. It has to return to zero before the real sending starts.
    qtdEnvio = 0;
    RichProgresso->Lines()->Clear();
    RichProgresso->SelAttributes()->SetColor(clRed);
    RichProgresso->SelAttributes()->SetStyle(TFontStyles() << fsBold);
    RichProgresso->Lines()->Add(QStringLiteral("Aguarde o processamento em vermelho"));

    if (!F_eDoc) throw Exception(QStringLiteral("Atenção! O Gerenciador e-Doc não está aberto."));
    // Reopened after the clause lists are filled, so that rows read before this run are not
    // reused.
    F_eDoc->Q_NFeSelecionada->Close();
    F_eDoc->Q_NFeSelecionada->Open();
    Q_Nota->First();
    F_eDoc->resolverNFeFacade(Q_Nota);

    // The centre's log, line by line with its colours.
    TRichEdit* origem = F_eDoc->RichProgresso;
    for (int i = 0; i < origem->Lines()->Count(); ++i) {
        // Colour and style are set before the line is added, as they apply to the text inserted
        // next. The copy is made after the centre returns, so its lines appear here all at once.
        const TTextAttributes a = origem->LineAttributes(i);
        RichProgresso->SelAttributes()->SetColor(a.Color());
        RichProgresso->SelAttributes()->SetStyle(a.Style());
        RichProgresso->Lines()->Add(origem->Lines()->Strings(i));
    }
    // Back to plain black, or the closing line would take on the look of the last line copied.
    RichProgresso->SelAttributes()->SetColor(clBlack);
    RichProgresso->SelAttributes()->SetStyle(TFontStyles());
    RichProgresso->Lines()->Add(QStringLiteral("Processo Concluído"));
}

} // namespace kaldo
