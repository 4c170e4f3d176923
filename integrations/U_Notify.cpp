/*
 * Builds and queues e-mail notifications for a list of entities, with a form to choose recipients,
 * sender, subject, text and attachments. gerenciarNotificacoes prepares the form for one process
 * and fills the recipient grid from the caller's entity list, to which it keeps a pointer. Sending
 * turns the ticked grid rows into notification objects, validates them together, stores new
 * addresses and then has notificar write the rows and their attachments to the database. Nothing
 * is mailed here: a notification is a row inserted with ENVIADO 0. Attachments live in
 * listaAnexos, and the list view on the form mirrors it by file name.
 */
#include "integrations/U_Notify.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Arquivos.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QFile>
#include <QFileInfo>

namespace kaldo {

using namespace vcl;

// The tag must not be null: its variable is read here, before ownership passes to the list. The
// text stored beside it is the placeholder that SubstituiVariavelMensagem searches for. Duplicates
// are not looked for, so the result is true on every call and the order of adding is the order of
// replacing.
bool TEntidade::adicionarTag(std::unique_ptr<TTag> tag) {
    const QString texto = VarToStr(tag->variavel);
    ListaTags.emplace_back(texto, std::move(tag));
    return true;
}

bool TEntidade::adicionarTag(const Variant& variavel, const Variant& valor) {
    auto t = std::make_unique<TTag>();
    t->variavel = variavel;
    t->valor = valor;
    return adicionarTag(std::move(t));
}

namespace {

// The addresses of one entity by its code, other types than the process's,
// with the names the search shows for the types.
constexpr const char* kPesquisaEmail = R"(SELECT M.EMAIL "Email",
       CASE M.TIPO_MAIL WHEN 'FI' THEN 'Financeiro'
                        WHEN 'FA' THEN 'Faturamento'
                        WHEN 'CO' THEN 'Comercial'
                        WHEN 'EX' THEN 'Exportação'
                        WHEN 'PE' THEN 'Pessoal'
                        WHEN 'CP' THEN 'Compras'
                        ELSE 'Transferencia de Arquivos' END "Tipo de Email"
  FROM KALDO_VEN.ENTIDADE_EMAIL M
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = M.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND M.TIPO_MAIL <> :TIPO_MAIL)";

// The same process filter stands in kAutoTexto, so a template chosen from this list can be read
// back by its key for the process in hand.
constexpr const char* kPesquisaAssunto = R"(SELECT A.ID_AUTO_TEXTO "Código", A.ASSUNTO "Assunto", A.MENSAGEM "Mensagem"
  FROM KALDO.AUTO_TEXTO A
 WHERE A.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO)";

constexpr const char* kAutoTexto = R"(SELECT A.ASSUNTO, A.MENSAGEM
  FROM KALDO.AUTO_TEXTO A
 WHERE A.ID_AUTO_TEXTO = :ID_AUTO_TEXTO
   AND A.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO)";

// The process's default sender first, then the user's own addresses (by key).
constexpr const char* kRemetente = R"(SELECT R.REMETENTE_DEFAULT
  FROM (SELECT 1 ORDEM, 0 ID, P.REMETENTE_DEFAULT
          FROM KALDO.PROCESSO_NOTIFICACAO P
         WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO
        UNION ALL
        SELECT 2, M.ID_ENTIDADE_EMAIL, M.EMAIL
          FROM KALDO_RH.FUNCIONARIO F
          JOIN KALDO_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = F.ID_ENTIDADE
         WHERE TRIM(F.USERNAME) = TRIM(:USUARIO)) R
 ORDER BY R.ORDEM, R.ID)";

// The LEFT JOIN keeps an entity that has no address: it comes back as one row with a null EMAIL,
// and so still gets its line in the grid. The COALESCE gives that row a type to compare. Ordering
// by the address key fixes the order in which addresses are joined in the grid.
constexpr const char* kDestinatario = R"(SELECT E.CODIGO_ENTIDADE, E.NOME, M.EMAIL, COALESCE(M.TIPO_MAIL, 'PE') TIPO_MAIL
  FROM KALDO_VEN.ENTIDADE E
  LEFT JOIN KALDO_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY M.ID_ENTIDADE_EMAIL)";

// With an owner the query belongs to that component; with nullptr the caller owns it, which is why
// the callers that pass nullptr hold the result in a unique_ptr. The query is returned closed,
// with its parameters still to be set.
TQuery* NovaConsulta(TComponent* owner, const char* sql) {
    auto* q = new TQuery(owner);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// The search dialog keeps a parameter's value across its own changes of the
// statement (parameters are matched by name), so values set on the statement
// before Open reach the query it opens.
Variant PesquisaComParametros(const QString& sql, std::initializer_list<std::pair<const char*, Variant>> params) {
    // A missing dialog gives the same Null that the callers treat as nothing chosen, so they
    // return without changing the form.
    if (!F_PesquisaGlobal2) return Null();
    TQuery* q = F_PesquisaGlobal2->Query;
    q->Close();
    // The statement goes in before the values because the parameters are looked up by name on it;
    // the same text is then passed to Open.
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    return F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
}

} // namespace

TF_Notify::TF_Notify(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_Notify"));
    SetCaption(QStringLiteral("Notificação"));
    SetClientWidth(900);
    SetClientHeight(600);
    SetPosition(poScreenCenter);
    OnCreate = Method(this, &TF_Notify::FormCreate);
    OnShow = Method(this, &TF_Notify::FormShow);
    OnDestroy = Method(this, &TF_Notify::FormDestroy);

    btnEnviar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("btnEnviar"), QStringLiteral("&Enviar"),
                                  QStringLiteral("Enviar Notificação"), 70);
    btnEnviar->OnClick = Method(this, &TF_Notify::btnEnviarClick);

    pnlRemetente = Make<TPanel>(this, this, QStringLiteral("pnlRemetente"));
    pnlRemetente->SetAlign(alTop);
    pnlRemetente->SetHeight(36);
    pnlRemetente->SetCaption(QString());
    lblRemetente = Make<TLabel>(this, pnlRemetente, QStringLiteral("lblRemetente"), {8, 11, 60, 13});
    lblRemetente->SetCaption(QStringLiteral("Remetente"));
    qryRemetente = NovaConsulta(this, kRemetente);
    qryRemetente->SetName(QStringLiteral("qryRemetente"));
    dsRemetente = Make<TDataSource>(this, QStringLiteral("dsRemetente"));
    dsRemetente->SetDataSet(qryRemetente);
    cmbRemetente = Make<TDBLookupComboBox>(this, pnlRemetente, QStringLiteral("cmbRemetente"), {76, 7, 400, 21});
    // Key and displayed field are the same column, so the combo's KeyValue is the sender's address
    // itself. alimentarListaNotificacoes copies it straight into the notification, with no further
    // look-up.
    cmbRemetente->SetListSource(dsRemetente);
    cmbRemetente->SetKeyField(QStringLiteral("REMETENTE_DEFAULT"));
    cmbRemetente->SetListField(QStringLiteral("REMETENTE_DEFAULT"));

    gbDestinatarios = Make<TGroupBox>(this, this, QStringLiteral("gbDestinatarios"));
    gbDestinatarios->SetAlign(alLeft);
    gbDestinatarios->SetWidth(520);
    gbDestinatarios->SetCaption(QStringLiteral("Destinatários"));

    mtDestinatario = Make<TMemTable>(this, QStringLiteral("mtDestinatario"));
    // Holds 1 for ticked and 0 for not ticked. The check box column, marcaSelecao,
    // existeDestinatarioSelecionado and alimentarListaNotificacoes rely on these two values, so
    // they must change together.
    mtDestinatario->FieldDefs().Add(QStringLiteral("SELECIONADO"), ftInteger);
    // Hidden in the grid but needed there: it becomes the notification's key, which finds the
    // entity in the caller's list and is the ID_ENTIDADE of addresses saved later.
    mtDestinatario->FieldDefs().Add(QStringLiteral("ID_ENTIDADE"), ftFloat);
    mtDestinatario->FieldDefs().Add(QStringLiteral("CODIGO_CLIENTE"), ftFloat);
    mtDestinatario->FieldDefs().Add(QStringLiteral("RAZAO_SOCIAL"), ftString, 100);
    // A memo, not a sized string, because one row holds the entity's addresses joined with ";",
    // however many there are.
    mtDestinatario->FieldDefs().Add(QStringLiteral("EMAIL"), ftMemo);
    dsDestinatario = Make<TDataSource>(this, QStringLiteral("dsDestinatario"));
    dsDestinatario->SetDataSet(mtDestinatario);

    auto* pnlBotoes = Make<TPanel>(this, gbDestinatarios, QStringLiteral("pnlBotoesDestinatario"));
    pnlBotoes->SetAlign(alRight);
    pnlBotoes->SetWidth(120);
    pnlBotoes->SetBevelOuter(bvNone);
    pnlBotoes->SetCaption(QString());
    grdDestinatario = Make<TcxGrid>(this, gbDestinatarios, QStringLiteral("grdDestinatario"));
    grdDestinatario->SetAlign(alClient);
    grdDestinatarioDBTableView1 = grdDestinatario->CreateView<TcxGridDBTableView>(QStringLiteral("grdDestinatarioDBTableView1"));
    TcxGridDBTableView* v = grdDestinatarioDBTableView1;
    v->DataController()->SetDataSource(dsDestinatario);
    v->OptionsView()->SetGroupByBox(false);
    // The grid may neither add nor delete rows: they come from the entity list through
    // alimentarGridDestinatario, and leaving somebody out is done by clearing the tick.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"SELECIONADO", "", 24},
                   {"ID_ENTIDADE", "ID_ENTIDADE", 60},
                   {"CODIGO_CLIENTE", "Código", 60},
                   {"RAZAO_SOCIAL", "Razão Social", 120},
                   {"EMAIL", "e-mail", 185}};
    // One loop builds the five columns, and the field name picks the behaviour: a check box for
    // SELECIONADO, a hidden column for ID_ENTIDADE, a memo for EMAIL. The rest fall to the last
    // branch and are read-only, so the user can change just the tick and the addresses.
    for (const auto& c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        TcxGridDBColumn* col = v->CreateColumn(QStringLiteral("grdDestinatarioDBTableView1") + campo);
        col->DataBinding()->SetFieldName(campo);
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        if (campo == QLatin1String("SELECIONADO")) {
            auto* p = col->SetPropertiesClass<TcxCheckBoxProperties>();
            p->SetValueChecked(1);
            p->SetValueUnchecked(0);
            // Hands the tick over as soon as it is clicked, without waiting for the user to leave
            // the cell. The handlers still post a row left in edit state before they read the
            // table.
            p->SetImmediatePost(true);
        } else if (campo == QLatin1String("ID_ENTIDADE")) {
            col->SetVisible(false);
        } else if (campo == QLatin1String("EMAIL")) {
            col->SetPropertiesClass<TcxMemoProperties>();
        } else {
            col->Options()->SetEditing(false);
        }
    }
    auto botao = [this, pnlBotoes](const char* nome, const char* caption, int top) {
        auto* b = Make<TButton>(this, pnlBotoes, QString::fromLatin1(nome), {6, top, 110, 25});
        b->SetCaption(QString::fromUtf8(caption));
        return b;
    };
    btnEmailDestinatario = botao("btnEmailDestinatario", "...", 4);   // no caption of its own: the look-up mark
    b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar Todos", 36);
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos", 66);
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção", 96);
    btnEmailDestinatario->OnClick = Method(this, &TF_Notify::btnEmailDestinatarioClick);
    b_SelecionarTodos->OnClick = Method(this, &TF_Notify::b_SelecionarTodosClick);
    b_DesmarcarTodos->OnClick = Method(this, &TF_Notify::b_DesmarcarTodosClick);
    b_InverterSelecao->OnClick = Method(this, &TF_Notify::b_InverterSelecaoClick);

    auto* direita = Make<TPanel>(this, this, QStringLiteral("pnlMensagem"));
    direita->SetAlign(alClient);
    direita->SetCaption(QString());
    lblAssunto = Make<TLabel>(this, direita, QStringLiteral("lblAssunto"), {8, 6, 60, 13});
    lblAssunto->SetCaption(QStringLiteral("Assunto"));
    edtAssunto = Make<TEdit>(this, direita, QStringLiteral("edtAssunto"), {8, 22, 356, 21});
    btnLocalizarAssunto = Make<TButton>(this, direita, QStringLiteral("btnLocalizarAssunto"), {8, 46, 150, 25});
    btnLocalizarAssunto->SetCaption(QStringLiteral("Selecionar o Assunto"));
    btnLocalizarAssunto->OnClick = Method(this, &TF_Notify::btnLocalizarAssuntoClick);
    lblMensagem = Make<TLabel>(this, direita, QStringLiteral("lblMensagem"), {8, 76, 60, 13});
    lblMensagem->SetCaption(QStringLiteral("Mensagem"));
    meMensagens = Make<TMemo>(this, direita, QStringLiteral("meMensagens"), {8, 92, 356, 248});
    meMensagens->SetScrollBars(ssVertical);

    pnlAnexo = Make<TPanel>(this, direita, QStringLiteral("pnlAnexo"));
    pnlAnexo->SetAlign(alBottom);
    pnlAnexo->SetHeight(130);
    pnlAnexo->SetCaption(QString());
    auto* lblAnexo = Make<TLabel>(this, pnlAnexo, QStringLiteral("lblAnexo"), {8, 4, 60, 13});
    lblAnexo->SetCaption(QStringLiteral("Anexo"));
    lvAnexos = Make<TListView>(this, pnlAnexo, QStringLiteral("lvAnexos"), {8, 20, 246, 104});
    // The first column is the attachment's name and serves as its key: removing and opening an
    // attachment both look up the selected item's caption in listaAnexos.
    lvAnexos->AddColumn(QStringLiteral("Arquivo"), 160);
    lvAnexos->AddColumn(QStringLiteral("Tamanho"), 80);
    lvAnexos->OnDblClick = Method(this, &TF_Notify::lvAnexosDblClick);
    btnAnexarArquivo = Make<TButton>(this, pnlAnexo, QStringLiteral("btnAnexarArquivo"), {260, 20, 110, 25});
    btnAnexarArquivo->SetCaption(QStringLiteral("Anexar Arquivo"));
    btnAnexarArquivo->OnClick = Method(this, &TF_Notify::btnAnexarArquivoClick);
    btnRemoverAnexo = Make<TButton>(this, pnlAnexo, QStringLiteral("btnRemoverAnexo"), {260, 50, 110, 25});
    btnRemoverAnexo->SetCaption(QStringLiteral("Remover Anexo"));
    btnRemoverAnexo->OnClick = Method(this, &TF_Notify::btnRemoverAnexoClick);
    opdCaminhoDocumento = Make<TOpenDialog>(this, QStringLiteral("opdCaminhoDocumento"));
    opdCaminhoDocumento->SetFilter(QStringLiteral("*.*"));
}

TF_Notify::~TF_Notify() = default;

void TF_Notify::FormCreate(TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    // The search dialog is shared through a global, so it is created just when there is none yet.
    // Without it both look-up buttons would do nothing, since PesquisaComParametros returns Null.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(this);
    // The library's shared style sheet, found by name: this unit sits below the library.
    if (TComponent* dm = Application ? Application->FindComponent(QStringLiteral("DataModule_Library")) : nullptr)
        if (auto* f = dynamic_cast<TcxGridTableViewStyleSheet*>(dm->FindComponent(QStringLiteral("Default"))))
            grdDestinatarioDBTableView1->Styles()->SetStyleSheet(f);
    // Replaces whatever list was there, so attachments given by a caller have to be added after
    // this handler has run.
    listaAnexos = std::make_unique<TListaAnexos>();
}

void TF_Notify::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Attachments added through adicionarAnexo before the form is shown are in listaAnexos but not
    // in the list view, as that method does not touch the view; they are put there now.
    if (listaAnexos)
        for (const auto& [nome, a] : *listaAnexos) lvAnexos->Add(nome, {VarToStr(a->tamanhoArquivo)});
}

void TF_Notify::FormDestroy(TObject* Sender) {
    TF_Single_Form5::FormDestroy(Sender);
    listaAnexos.reset();
}

QString TF_Notify::tipoEmailProcesso() const {
    if (idProcesso == 1) return QStringLiteral("FI");
    if (idProcesso == 2) return QStringLiteral("CP");
    return QStringLiteral("TODOS");
}

QString TF_Notify::tipoEmailGravacao() const {
    if (idProcesso == 1) return QStringLiteral("FI");
    if (idProcesso == 2) return QStringLiteral("CP");
    return QStringLiteral("PE");
}

// Has to run before the user can send: it opens the recipient table and sets the process, table
// and company that go into the notifications. The entity list is kept by address, not copied, so
// the caller must keep it and its entities alive until sending is over.
void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela,
                                      const TListaEntidades& ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos) {
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->SetVisible(vExibiListaAnexos);
    // Without the attachment panel the memo takes over its space: 248 plus the panel's height of
    // 130 gives 378. A change to one of the three numbers needs the others adjusted.
    meMensagens->SetHeight(vExibiListaAnexos ? 248 : 378);
    mtDestinatario->Close();
    // Closing and creating the table again starts from an empty grid, so a second call does not
    // add its entities below those of the first.
    mtDestinatario->CreateDataSet();
    qryRemetente->Close();
    qryRemetente->ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetAsFloat(idProcesso);
    qryRemetente->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    qryRemetente->Open();
    qryRemetente->First();
    // The query puts the process's default sender ahead of the user's own addresses, so its first
    // row is the one preselected. With no row the combo is left as it is, and sending later fails
    // validation if no sender has been chosen.
    if (!qryRemetente->IsEmpty()) cmbRemetente->SetKeyValue(qryRemetente->FieldByName(QStringLiteral("REMETENTE_DEFAULT"))->Value());
    alimentarGridDestinatario(ListaEntidade);
    ListaEntidades = &ListaEntidade;
}

// Makes one grid row per entity out of the several rows kDestinatario may return for it. The first
// row appends the record, and the later ones only extend its EMAIL while the record is still being
// inserted. For process 1 and addresses A (FI), B (CO) and C (FI), the row ends with "A;C". An
// entity the query does not find gets no row.
void TF_Notify::alimentarGridDestinatario(const TListaEntidades& ListaEntidade) {
    std::unique_ptr<TQuery> q(NovaConsulta(nullptr, kDestinatario));
    const QString tipo = tipoEmailProcesso();
    TField* email = mtDestinatario->FieldByName(QStringLiteral("EMAIL"));
    for (const auto& [chave, entidade] : ListaEntidade) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade->idEntidade);
        q->Open();
        bool primeira = true;
        for (q->First(); !q->Eof(); q->Next()) {
            const bool doTipo = q->FieldByName(QStringLiteral("TIPO_MAIL"))->AsString() == tipo;
            const QString endereco = q->FieldByName(QStringLiteral("EMAIL"))->AsString();
            if (primeira) {
                mtDestinatario->Append();
                // Recipients start ticked, so sending without touching the grid addresses everyone
                // in the list.
                mtDestinatario->FieldByName(QStringLiteral("SELECIONADO"))->SetAsInteger(1);
                mtDestinatario->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(q->FieldByName(QStringLiteral("CODIGO_ENTIDADE"))->Value());
                mtDestinatario->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(q->FieldByName(QStringLiteral("NOME"))->AsString());
                mtDestinatario->FieldByName(QStringLiteral("ID_ENTIDADE"))->SetValue(entidade->idEntidade);
                // The record is appended even when the first address is of another type; then
                // EMAIL stays empty and a later match fills it.
                if (doTipo) email->SetAsString(endereco);
                primeira = false;
            } else if (doTipo) {
                // The empty test avoids a leading ";": with B of another type first and C matching
                // next, the text becomes "C" and not ";C".
                email->SetAsString(email->AsString().isEmpty() ? endereco : email->AsString() + QLatin1Char(';') + endereco);
            }
        }
        // Posts only when the query returned a row, because that is the only case in which a
        // record was appended.
        if (!primeira) mtDestinatario->Post();
    }
    mtDestinatario->First();
}

void TF_Notify::btnEmailDestinatarioClick(TObject*) {
    // An address typed into the grid but not yet posted is saved first, so the chosen one is added
    // to the current text.
    if (mtDestinatario->State() == dsEdit || mtDestinatario->State() == dsInsert) mtDestinatario->Post();
    if (!mtDestinatario->Active() || mtDestinatario->IsEmpty()) return;
    const Variant v = PesquisaComParametros(
        QString::fromUtf8(kPesquisaEmail),
        {{"CODIGO_ENTIDADE", mtDestinatario->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value()},
         {"TIPO_MAIL", tipoEmailProcesso()}});
    if (VarIsNull(v)) return;
    TField* email = mtDestinatario->FieldByName(QStringLiteral("EMAIL"));
    mtDestinatario->Edit();
    // Adds to the addresses already there instead of replacing them: "A" with B chosen becomes
    // "A;B". A text of blanks only counts as empty and is replaced.
    email->SetAsString(email->AsString().trimmed().isEmpty() ? VarToStr(v) : email->AsString() + QLatin1Char(';') + VarToStr(v));
    mtDestinatario->Post();
}

void TF_Notify::btnLocalizarAssuntoClick(TObject*) {
    const Variant v = PesquisaComParametros(QString::fromUtf8(kPesquisaAssunto),
                                            {{"ID_PROCESSO_NOTIFICACAO", idProcesso}});
    if (VarIsNull(v)) return;
    std::unique_ptr<TQuery> q(NovaConsulta(nullptr, kAutoTexto));
    // The dialog's result is used as the template's key, and the subject and message are read
    // afresh by that key and the process.
    q->ParamByName(QStringLiteral("ID_AUTO_TEXTO")).SetValue(v);
    q->ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetAsFloat(idProcesso);
    q->Open();
    if (q->IsEmpty()) return;
    edtAssunto->SetText(q->FieldByName(QStringLiteral("ASSUNTO"))->AsString());
    // The subject is replaced but the message is added as further lines, so text the user has
    // already typed is kept above the template's.
    meMensagens->Lines()->Add(q->FieldByName(QStringLiteral("MENSAGEM"))->AsString());
}

// Stores a copy, so the caller's object may go away afterwards. The idEntidade argument takes the
// place of the one inside anexo; 0 stands for an attachment that goes to every recipient, as
// ParaTodos decides. False means that the name is already in the list and nothing was added. The
// list view is left to the caller.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
    if (!listaAnexos) listaAnexos = std::make_unique<TListaAnexos>();
    auto copia = std::make_shared<TAnexo>();
    copia->nomeArquivo = anexo.nomeArquivo;
    copia->caminhoArquivo = anexo.caminhoArquivo;
    copia->tamanhoArquivo = anexo.tamanhoArquivo;
    copia->idEntidade = idEntidade;
    const QString nome = VarToStr(anexo.nomeArquivo);
    for (const auto& [n, a] : *listaAnexos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) {
            MessageDlg(QStringLiteral("ATENÇÃO: O Arquivo \" ") + nome +
                           QStringLiteral("\" já foi anexado. Por favor verifique."),
                       mtWarning, mbOKOnly);
            return false;
        }
    listaAnexos->emplace_back(nome, std::move(copia));
    return true;
}

void TF_Notify::removerAnexo(const QString& arquivo) {
    if (!listaAnexos) return;
    // An exact comparison is enough here, because the caption passed in was made from the same
    // stored name.
    auto it = std::find_if(listaAnexos->begin(), listaAnexos->end(), [&](const auto& p) { return p.first == arquivo; });
    if (it != listaAnexos->end()) listaAnexos->erase(it);
}

void TF_Notify::btnAnexarArquivoClick(TObject*) {
    if (!opdCaminhoDocumento->Execute()) return;
    const QString caminho = opdCaminhoDocumento->FileName();
    if (!QFileInfo::exists(caminho)) return;
    TAnexo a;
    a.nomeArquivo = QFileInfo(caminho).fileName();
    a.caminhoArquivo = caminho;
    a.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    // The list view gets its line only if the list accepted the file, which keeps the two in step.
    // The 0 makes a file picked by the user go to all recipients.
    if (adicionarAnexo(a, 0)) lvAnexos->Add(VarToStr(a.nomeArquivo), {VarToStr(a.tamanhoArquivo)});
}

void TF_Notify::btnRemoverAnexoClick(TObject*) {
    TListItem* item = lvAnexos->Selected();
    if (!item) return;
    // The caption is copied before the item is deleted, as the item cannot be read afterwards.
    const QString nome = item->Caption;
    lvAnexos->Delete(item);
    removerAnexo(nome);
}

void TF_Notify::lvAnexosDblClick(TObject*) {
    TListItem* item = lvAnexos->Selected();
    if (!item || !listaAnexos) return;
    for (const auto& [n, a] : *listaAnexos)
        if (n == item->Caption) {
            const QString caminho = VarToStr(a->caminhoArquivo);
            if (!caminho.trimmed().isEmpty()) AbreArquivo(caminho);
            return;
        }
}

// Passes over the grid's rows and writes back what novo returns for each tick. A pending edit is
// posted first, so it is not lost when the cursor moves. Rows whose value does not change are not
// edited at all. Controls are disabled during the pass, and the cursor ends on the first row, not
// where the user had it.
void TF_Notify::marcaSelecao(int (*novo)(int)) {
    if (!mtDestinatario->Active()) return;
    if (mtDestinatario->State() == dsEdit || mtDestinatario->State() == dsInsert) mtDestinatario->Post();
    TField* f = mtDestinatario->FieldByName(QStringLiteral("SELECIONADO"));
    mtDestinatario->DisableControls();
    for (mtDestinatario->First(); !mtDestinatario->Eof(); mtDestinatario->Next()) {
        const int antes = f->AsInteger();
        const int depois = novo(antes);
        if (depois == antes) continue;
        mtDestinatario->Edit();
        f->SetAsInteger(depois);
        mtDestinatario->Post();
    }
    mtDestinatario->First();
    mtDestinatario->EnableControls();
}

void TF_Notify::b_SelecionarTodosClick(TObject*) {
    marcaSelecao([](int v) { return v == 0 ? 1 : v; });
}

void TF_Notify::b_DesmarcarTodosClick(TObject*) {
    marcaSelecao([](int v) { return v == 1 ? 0 : v; });
}

void TF_Notify::b_InverterSelecaoClick(TObject*) {
    // Treats every non-zero value as ticked, so the result is always exactly 0 or 1.
    marcaSelecao([](int v) { return v != 0 ? 0 : 1; });
}

bool TF_Notify::existeDestinatarioSelecionado() {
    if (!mtDestinatario->Active()) return false;
    TField* f = mtDestinatario->FieldByName(QStringLiteral("SELECIONADO"));
    for (int i = 0; i < mtDestinatario->RecordCount(); ++i) {
        // Rows are read by index through the peek scope instead of with First and Next, so this
        // check makes no navigation call on the table.
        TPeekScope p(*mtDestinatario, i);
        if (f->AsInteger() == 1) return true;
    }
    return false;
}

// Turns each ticked row into a notification holding the form's subject, message and sender. It
// appends to listaNotificacoes if that already exists, so the list has to be reset between two
// attempts or the first one's entries would be sent again.
void TF_Notify::alimentarListaNotificacoes() {
    if (!listaNotificacoes) listaNotificacoes = std::make_unique<std::vector<std::pair<QString, std::unique_ptr<TNotificacoes>>>>();
    for (mtDestinatario->First(); !mtDestinatario->Eof(); mtDestinatario->Next()) {
        if (mtDestinatario->FieldByName(QStringLiteral("SELECIONADO"))->AsInteger() != 1) continue;
        auto n = std::make_unique<TNotificacoes>();
        notificacoes = n.get();
        n->assunto = edtAssunto->Text();
        n->mensagem = meMensagens->Lines()->Text();
        // A null key becomes an empty string, which validarListaDeEmail then reports as a missing
        // sender.
        n->remetente = VarIsNull(cmbRemetente->KeyValue()) ? Variant(QString()) : Variant(VarToStr(cmbRemetente->KeyValue()));
        n->destinatario = mtDestinatario->FieldByName(QStringLiteral("EMAIL"))->AsString();
        n->tabela = vTabela;
        n->chave = mtDestinatario->FieldByName(QStringLiteral("ID_ENTIDADE"))->Value();
        n->nome = mtDestinatario->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        // Every notification receives the whole attachment list; notificar later picks those that
        // concern its entity.
        if (listaAnexos) n->ListaAnexos = *listaAnexos;
        n->Entidade.reset();
        const QString chave = VarToStr(n->chave);
        if (ListaEntidades)
            for (const auto& [texto, e] : *ListaEntidades)
                if (texto == chave) n->Entidade = std::shared_ptr<TEntidade>(e, [](TEntidade*) {});
        // An entity that is not in the list is replaced by a blank one, because notificar reads
        // Entidade without testing it for null. A blank one has no tags added, so its message goes
        // out as typed.
        if (!n->Entidade) n->Entidade = std::make_shared<TEntidade>();
        listaNotificacoes->emplace_back(chave, std::move(n));
    }
    notificacoes = nullptr;
    mtDestinatario->First();
}

// Checks one address by simple rules: at least 8 characters, exactly one "@", at least one ".",
// and none of the listed accented letters and symbols. Since ";" is among those, a joined list has
// to be split before it comes here.
bool TF_Notify::validarEmail(const QString& email) {
    static const QString proibidos = QString::fromUtf8("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    if (email.size() < 8) return false;
    if (email.count(QLatin1Char('@')) != 1) return false;
    if (!email.contains(QLatin1Char('.'))) return false;
    auto ponta = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('@'); };
    if (ponta(email.front()) || ponta(email.back())) return false;
    const qsizetype arroba = email.indexOf(QLatin1Char('@'));
    // Reading both neighbours of the "@" is within bounds because the test above has ruled out an
    // "@" at either end. The order of the two tests matters.
    if (email.at(arroba - 1) == QLatin1Char('.') || email.at(arroba + 1) == QLatin1Char('.')) return false;
    for (QChar c : email)
        if (proibidos.contains(c)) return false;
    return true;
}

// Stops at the first problem and names the entity in the message. It runs before anything is
// written, so one bad recipient holds back the whole batch, the valid ones included.
bool TF_Notify::validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes) {
    for (const auto& [chave, n] : pListaNotificacoes) {
        auto falha = [&](const char* texto) {
            MessageDlg(QString::fromUtf8(texto) + VarToStr(n->chave) + QStringLiteral(" - ") + VarToStr(n->nome) +
                           QStringLiteral("!"),
                       mtWarning, mbOKOnly);
            return false;
        };
        if (VarToStr(n->mensagem).trimmed().isEmpty()) return falha("É Necessário Informar uma Mensagem para a Entidade: ");
        if (VarToStr(n->remetente).isEmpty()) return falha("É Necessário Informar o Remetente para a Entidade: ");
        if (VarToStr(n->assunto).isEmpty()) return falha("É Necessário Informar o Assunto para a Entidade: ");
        if (VarToStr(n->destinatario).isEmpty()) return falha("É Necessário informar o Email para a Entidade: ");
        // Each piece between ";" must pass on its own. An empty piece, as in "A;;B", fails the
        // length test.
        for (const QString& parte : VarToStr(n->destinatario).trimmed().split(QLatin1Char(';')))
            if (!validarEmail(parte)) return falha("Email Inválido para a Entidade: ");
    }
    return true;
}

// Remembers addresses typed in the form by adding those the entity does not yet have under the
// process's type. Case is ignored in the comparison and new addresses are stored in lower case.
// One known only under another type is added again under this one.
void TF_Notify::gravarEmailsEntidade(const TListaNotificacoes& lista) {
    TDatabase* banco = DatabaseByName(QStringLiteral("Data_Base"));
    const QString tipo = tipoEmailGravacao();
    for (const auto& [chave, n] : lista) {
        QString texto = VarToStr(n->destinatario).trimmed() + QLatin1Char(';');
        // The grid's e-mail column is a memo, so the text may contain line breaks; they are
        // removed so that none ends up inside a stored address.
        texto.remove(QLatin1Char('\r'));
        texto.remove(QLatin1Char('\n'));
        QStringList partes = texto.split(QLatin1Char(';'));
        partes.removeLast();   // what follows the last ";" is no piece
        for (const QString& p : partes) {
            const QString email = p.trimmed();
            if (email.isEmpty()) continue;
            // Each address has its own transaction unless the caller already has one open, in
            // which case neither commit nor rollback is done here.
            const bool propria = !banco->InTransaction();
            try {
                TQuery q;
                q.SetDatabaseName(QStringLiteral("Data_Base"));
                q.SQL().SetText(QStringLiteral(R"(SELECT count(*) N FROM KALDO_VEN.ENTIDADE_EMAIL M
 WHERE M.ID_ENTIDADE = :ID_ENTIDADE AND M.TIPO_MAIL = :TIPO_MAIL AND lower(M.EMAIL) = lower(:EMAIL))"));
                q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(n->chave);
                q.ParamByName(QStringLiteral("TIPO_MAIL")).SetAsString(tipo);
                q.ParamByName(QStringLiteral("EMAIL")).SetAsString(email);
                q.Open();
                // Leaves for the next address before a transaction is started, so there is nothing
                // to close on this path.
                if (q.FieldByName(QStringLiteral("N"))->AsInteger() > 0) continue;
                q.Close();
                if (propria) banco->StartTransaction();
                q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL)
VALUES (nextval('KALDO_VEN.SQ_ENTIDADE_EMAIL'), :ID_ENTIDADE, lower(:EMAIL), :TIPO_MAIL))"));
                q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(n->chave);
                q.ParamByName(QStringLiteral("EMAIL")).SetAsString(email);
                q.ParamByName(QStringLiteral("TIPO_MAIL")).SetAsString(tipo);
                q.ExecSQL();
                if (propria) banco->Commit();
            } catch (const Exception&) {
                if (propria && banco->InTransaction()) banco->Rollback();   // ignored, as the original does
            }
        }
    }
}

void TF_Notify::btnEnviarClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja Enviar as Notificações?"), mtConfirmation, mbYesNo) != mrYes) return;
    if (mtDestinatario->Active() && (mtDestinatario->State() == dsEdit || mtDestinatario->State() == dsInsert))
        mtDestinatario->Post();
    if (!existeDestinatarioSelecionado()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."),
                   mtWarning, mbOKOnly);
        return;
    }
    try {
        alimentarListaNotificacoes();
        TListaNotificacoes lista;
        // This list only borrows the objects held by listaNotificacoes, which therefore may not be
        // reset until notificar has returned.
        for (const auto& [chave, n] : *listaNotificacoes) lista.emplace_back(chave, n.get());
        if (validarListaDeEmail(lista)) {
            gravarEmailsEntidade(lista);
            if (notificar(lista)) MessageDlg(QStringLiteral("Notificações Geradas com Sucesso!"), mtInformation, mbOKOnly);
        }
        listaNotificacoes.reset();
        B_Sair->Click();
    } catch (const EAbort&) {
        listaNotificacoes.reset();
        throw;
    } catch (const Exception& e) {
        listaNotificacoes.reset();
        MessageDlg(QStringLiteral("Erro: ") + e.Message(), mtWarning, mbOKOnly);
    }
}

QString TF_Notify::SubstituiVariavelMensagem(const std::vector<std::pair<QString, std::unique_ptr<TTag>>>& ListaTags,
                                             const QString& mensagemOriginal) {
    QString r = mensagemOriginal;
    for (const auto& [texto, tag] : ListaTags) {
        // Replacing an empty text would insert the value around every character of the message, so
        // a tag without a name is skipped.
        if (texto.isEmpty()) continue;
        // Works on the result of the earlier replacements: if an earlier tag's value contains a
        // later tag's text, that is replaced too. The order in which tags were added therefore
        // matters.
        r.replace(texto, VarToStr(tag->valor), Qt::CaseInsensitive);
    }
    return r;
}

long long TF_Notify::TamanhoArquivoBytes(const QString& arquivo) {
    const QFileInfo f(arquivo);
    // A missing file gives -1, which keeps it apart from an existing empty file with 0.
    return f.exists() ? f.size() : -1;
}

// The limits are exclusive from below, so a value exactly on one stays in the smaller unit: 1024
// is shown in bytes and 1048576 as 1024 Kb. A file of 1536 bytes gives 1536 / 1024 = 1.5 Kb.
QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho) {
    const long long n = TamanhoArquivoBytes(Caminho);
    const double d = static_cast<double>(n);
    if (n > 1073741824LL) return FormatFloat(QStringLiteral("#.## Gb"), d / 1073741824.0);
    if (n > 1048576LL) return FormatFloat(QStringLiteral("#.## Mb"), d / 1048576.0);
    if (n <= 1024) return FormatFloat(QStringLiteral("#.## bytes"), d);
    return FormatFloat(QStringLiteral("#.## Kb"), d / 1024.0);
}

namespace {

QByteArray Bytes(const QString& caminho) {
    QFile f(caminho);
    // Throws instead of returning empty contents, so an unreadable file is reported by notificar
    // and not stored as an empty attachment.
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
    return f.readAll();
}

bool ParaTodos(const Variant& entidade, const Variant& destino) {
    // An attachment whose entity is null, empty or 0 goes to everyone; otherwise the two keys must
    // agree as text. An attachment for 57 goes to entity 57 and not to 58. The null and empty
    // tests come first, so the numeric conversion is reached only with something to convert.
    return VarIsNull(entidade) || VarToStr(entidade).isEmpty() || entidade.toDouble() == 0 ||
           VarToStr(entidade) == VarToStr(destino);
}

} // namespace

// Works through the notifications one by one. A failed insert shows its message, makes the result
// false and lets the loop go on. Errors outside the two insert blocks, such as one from fetching
// the sequence number, undo this function's own transaction and are thrown to the caller, which
// ends the loop.
bool TF_Notify::notificar(const TListaNotificacoes& pListaNotificacoes) {
    bool resultado = true;
    TDatabase* banco = DatabaseByName(QStringLiteral("Data_Base"));
    for (const auto& item : pListaNotificacoes) {
        TNotificacoes& n = *item.second;
        // The row and its attachments go in together: a transaction of their
        // own, or inside the caller's, which they never commit.
        const bool propria = !banco->InTransaction();
        if (propria) banco->StartTransaction();
        try {
            // The key is fetched before the insert because the attachment rows below must refer to
            // the same number.
            const double id = ProximoSequencial(QStringLiteral("KALDO.SQ_NOTIFICACAO"));
            QStringList nomes;
            std::vector<TAnexo*> anexos;
            for (const auto& [nome, anexo] : n.ListaAnexos)
                if (ParaTodos(anexo->idEntidade, n.Entidade->idEntidade)) {
                    nomes << VarToStr(anexo->nomeArquivo);
                    anexos.push_back(anexo.get());
                }
            // Has to come before the replacements below, since it gives the tag the names of this
            // recipient's attachments, as in "a.pdf; b.pdf". The tag belongs to the entity, so for
            // an entity from the caller's list the new value stays there afterwards.
            for (auto& [texto, tag] : n.Entidade->ListaTags)
                if (texto == QLatin1String("<LISTA_ANEXO>")) tag->valor = nomes.join(QStringLiteral("; "));
            const QString mensagem = SubstituiVariavelMensagem(n.Entidade->ListaTags, VarToStr(n.mensagem));
            const QString assunto = SubstituiVariavelMensagem(n.Entidade->ListaTags, VarToStr(n.assunto));
            bool gravou = false;
            try {
                TQuery q;
                q.SetDatabaseName(QStringLiteral("Data_Base"));
                q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,
       USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, LOCALTIMESTAMP(0), TRIM(upper(session_user)), 'E', :REMETENTE,
        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA))"));
                q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
                q.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetValue(n.idProcesso);
                q.ParamByName(QStringLiteral("REMETENTE")).SetAsString(VarToStr(n.remetente));
                q.ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(VarToStr(n.destinatario));
                q.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
                q.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
                q.ParamByName(QStringLiteral("TABELA")).SetAsString(VarToStr(n.tabela));
                q.ParamByName(QStringLiteral("CHAVE")).SetAsString(VarToStr(n.chave));
                q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(n.codigoEmpresa);
                q.ExecSQL();
                gravou = true;
            } catch (const Exception& e) {
                resultado = false;
                MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + e.Message(), mtError, mbOKOnly);
            }
            // Attachments are written only once their notification row went in, as they would
            // otherwise refer to a row that does not exist.
            if (gravou) {
                for (TAnexo* a : anexos) {
                    try {
                        TQuery q;
                        q.SetDatabaseName(QStringLiteral("Data_Base"));
                        q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES (nextval('KALDO.SQ_NOTIFICACAO_ANEXO'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO))"));
                        q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
                        // The file is read from its path only now, at sending. One moved or
                        // deleted since it was attached raises the error here, before its insert
                        // is executed.
                        q.ParamByName(QStringLiteral("ANEXO")).SetAsBlob(Bytes(VarToStr(a->caminhoArquivo)));
                        q.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(VarToStr(a->nomeArquivo));
                        q.ExecSQL();
                    } catch (const Exception& e) {
                        resultado = false;
                        MessageDlg(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ") + e.Message(), mtError,
                                   mbOKOnly);
                    }
                }
            }
            if (propria) banco->Commit();
        } catch (...) {
            if (propria && banco->InTransaction()) banco->Rollback();
            throw;
        }
    }
    return resultado;
}

} // namespace kaldo
