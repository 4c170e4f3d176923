/*
 * Runs the dialog that brings an electronic document in as an incoming note: an NF-e is downloaded
 * from the company's document server by access key, a CT-e is read from a file or found in a
 * folder by key. ImportaXML validates the settings, prepares the request and shows the dialog.
 * B_ImportaClick then obtains the text, CriaTela checks it and builds the mapping form for its
 * version, and MostraTela shows and frees that form. These steps share codEmpresa, the request
 * settings and tela, so ImportaXML has to come first. moverXML works from the paths kept by the
 * last folder import.
 */
#include "incoming/xml_import/U_Dados_XML_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Texto.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace kaldo {

using namespace vcl;

TF_Dados_XML_Novo* F_Dados_XML_Novo = nullptr;
QString AmbienteNFeDadosXML;

namespace {

const char* const kChavePreferencias = "Software\\Verantis\\preferencias\\NotaEntradaImportacaoXML";
// Where the installation keeps the xml_senha of a company (value "Empresa<code>").
const char* const kChaveSenhaXmlDb = "Software\\Kaldo\\XmlDb\\Senha";

// The inner join means a company absent from EMPRESA gives no row; ImportaXML then reads its
// settings as empty and stops at the first one it requires.
const char* const kSqlParametrosEDoc = R"(SELECT P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO,
       P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, KALDO.SO_NUMERO(E.CGC) CNPJ,
       P.IDENTIFICACAO_AMBIENTE_NFE
  FROM KALDO_NFE.PARAMETROS P
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)";

// Only a shown field takes the focus (a dialog driven by code is not shown).
void Foca(TWinControl* c) {
    if (c && c->Showing() && c->CanFocus()) c->SetFocus();
}

// What follows the last dot counts as an extension, so "nota" gets ".xml" from the callers, while
// "nota.v2" is taken as complete.
bool SemExtensao(const QString& arquivo) { return QFileInfo(arquivo.trimmed()).suffix().isEmpty(); }

QString LeArquivo(const QString& caminho) { return LeXMLRecebido(caminho); }

// The key is the Id attribute of the inner element without its prefix: an Id of "CTe" plus 44
// digits gives the 44 digits. An Id that does not begin with the prefix, compared with case, is
// returned whole.
QString ChaveDoDocumento(const QString& texto, const QString& prefixo, const QString& inf) {
    TXMLDocument xml;
    xml.XML() << texto;
    xml.SetActive(true);
    QDomElement raiz = xml.DocumentElement();
    const QString id = ElementoXML(raiz, (prefixo == QLatin1String("CTe") ? QStringLiteral("CTe/") : QStringLiteral("NFe/")) + inf)
                           .attribute(QStringLiteral("Id"));
    return id.startsWith(prefixo) ? id.mid(prefixo.size()) : id;
}

// Gives the V2 and V3 forms the same shape the first version's factory returns, so the rest of the
// dialog works on TTelaMapeamento alone. The two CNPJs are read here and now, which needs a form
// whose document is already loaded, as CriaMapeamento leaves it. The functions hold the bare form
// pointer and must not be called once Libera has run.
template <class T>
TTelaMapeamento Mapeamento(T* t) {
    TTelaMapeamento m;
    m.form = t;
    m.CNPJEmitente = t->CNPJEmitente;
    m.CNPJDestinatario = t->CNPJDestinatario;
    m.SetFornecedor = [t](double f) { t->codigo_fornecedor = f; };
    m.Libera = [t] { t->Free(); };
    return m;
}

// Company, state, kind, key and text are all in place before ExecutaWS starts. The document is
// deactivated and emptied first, because the text is appended to it.
template <class T>
T* CriaMapeamento(TComponent* owner, const QString& texto, const QString& especie, double empresa, const QString& uf,
                  const QString& chave) {
    T* t = CreateForm<T>(owner);
    try {
        t->CodigoEmpresa = empresa;
        t->UfEmpresa = uf;
        t->nEspecie = especie;
        t->nChaveAcesso = chave;
        t->XMLDocument1->SetActive(false);
        t->XMLDocument1->XML().clear();
        t->XMLDocument1->XML() << texto;
        t->ExecutaWS(especie);
    } catch (...) {
        // The caller has no pointer yet, so a form that fails here has to be freed here; the owner
        // would otherwise keep it until the dialog itself goes.
        t->Free();
        throw;
    }
    return t;
}

} // namespace

// The slot for the function that builds the first version's screen, assigned through the returned
// reference and empty until then; CriaTela refuses that version while it is empty. Being a local
// static it exists from the first call on, so it can be assigned during start-up whatever the
// order in which units are initialised.
TCriaTelaPrimeiraVersao& CriaTelaPrimeiraVersaoXML() {
    static TCriaTelaPrimeiraVersao f;
    return f;
}

TF_Dados_XML_Novo::TF_Dados_XML_Novo(TComponent* owner) : TF_Single_Form5(owner), xml_(std::make_unique<TXMLDocument>()) {
    SetName(QStringLiteral("F_Dados_XML_Novo"));
    SetCaption(QStringLiteral("Dados XML"));
    SetClientWidth(520);
    SetClientHeight(230);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    // xml_ owns the document and frees it with the dialog; XMLDocument1 is a plain pointer to the
    // same object.
    XMLDocument1 = xml_.get();
    B_Importa = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Importa"), QStringLiteral("&Importa"),
                                  QStringLiteral("Importar arquivo"), 60);
    B_Importa->OnClick = Method(this, &TF_Dados_XML_Novo::B_ImportaClick);
    Importar1 = Make<TMenuItem>(this, QStringLiteral("Importar1"));
    Importar1->SetCaption(QStringLiteral("Importa"));
    Importar1->OnClick = Method(this, &TF_Dados_XML_Novo::B_ImportaClick);
    PopupMenu3->Items()->Insert(0, Importar1);

    pnlDados = Make<TPanel>(this, this, QStringLiteral("pnlDados"));
    pnlDados->SetAlign(alClient);
    pnlDados->SetBevelOuter(bvNone);
    pnlDados->SetCaption(QString());
    RGPTIPO = Make<TRadioGroup>(this, pnlDados, QStringLiteral("RGPTIPO"), {8, 6, 240, 42});
    RGPTIPO->SetCaption(QStringLiteral("Tipo Documento"));
    RGPTIPO->Items()->Add(QStringLiteral("NFe"));
    RGPTIPO->Items()->Add(QStringLiteral("CTe"));
    RGPTIPO->SetColumns(2);
    RGPTIPO->SetItemIndex(0);
    RGTipoImportacao = Make<TRadioGroup>(this, pnlDados, QStringLiteral("RGTipoImportacao"), {256, 6, 240, 42});
    RGTipoImportacao->SetCaption(QStringLiteral("Tipo Importação"));
    RGTipoImportacao->Items()->Add(QStringLiteral("Arquivo"));
    RGTipoImportacao->Items()->Add(QStringLiteral("Pasta"));
    RGTipoImportacao->SetColumns(2);
    RGTipoImportacao->SetItemIndex(0);
    // Folders are offered for CT-e alone, and the dialog starts on NFe; rdgTipoDocumentoClick
    // enables the group with CTe.
    RGTipoImportacao->SetEnabled(false);
    auto rotulo = [&](const char* nome, const char* texto, TBounds r) {
        auto* l = Make<TLabel>(this, pnlDados, QString::fromLatin1(nome), r);
        l->SetCaption(QString::fromUtf8(texto));
        return l;
    };
    auto botao = [&](const char* nome, TBounds r) {
        auto* b = Make<TSpeedButton>(this, pnlDados, QString::fromLatin1(nome), r);
        b->SetCaption(QStringLiteral("..."));
        b->SetVisible(false);
        return b;
    };
    lblComando = rotulo("lblComando", "Chave de Acesso", {8, 56, 200, 13});
    edt_ChaveAcesso = Make<TEdit>(this, pnlDados, QStringLiteral("edt_ChaveAcesso"), {8, 71, 460, 21});
    edt_ChaveAcesso->SetMaxLength(44);
    // Both buttons take the same place beside the field, so the click handlers must show at most
    // one of them: the file button in file mode, the folder button in folder mode.
    b_arquivo = botao("b_arquivo", {472, 71, 23, 21});
    btnImportacaoPasta = botao("btnImportacaoPasta", {472, 71, 23, 21});
    lblChaveAcesso = rotulo("lblChaveAcesso", "Chave de Acesso", {8, 98, 200, 13});
    edtChaveAcesso = Make<TEdit>(this, pnlDados, QStringLiteral("edtChaveAcesso"), {8, 113, 460, 21});
    edtChaveAcesso->SetMaxLength(44);
    lblCaminhoBackup = rotulo("lblCaminhoBackup", "Mover para", {8, 140, 200, 13});
    // A folder path is not held to a key's 44 characters.
    edtCaminhoBackup = Make<TEdit>(this, pnlDados, QStringLiteral("edtCaminhoBackup"), {8, 155, 460, 21});
    btnCaminhoBackup = botao("btnCaminhoBackup", {472, 155, 23, 21});
    for (TControl* c : std::initializer_list<TControl*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup, edtCaminhoBackup})
        c->SetVisible(false);

    OpenDialog1 = Make<TOpenDialog>(this, QStringLiteral("OpenDialog1"));
    OpenDialog1->SetFilter(QStringLiteral("xml|*.xml"));
    IdHTTP1 = Make<TIdHTTP>(this, QStringLiteral("IdHTTP1"));
    auto consulta = [&](const char* nome, const char* sql) {
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(sql));
        return q;
    };
    Q_ParametrosEDoc = consulta("Q_ParametrosEDoc", kSqlParametrosEDoc);
    Q_ConsultaNota = consulta("Q_ConsultaNota", "SELECT N.* FROM KALDO_MAT.NOTA_ENTRADA N WHERE N.CODIGO_EMPRESA = "
                                                ":codigo_empresa AND N.CHAVE_ACESSO_NFE = :chave_acesso");
    Q_CNPJDestinatario = consulta("Q_CNPJDestinatario", "SELECT E.CGC FROM KALDO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = "
                                                        ":codigo_empresa");

    // These handlers are attached last, so the indexes and texts set above cannot reach one while
    // some of the controls it uses do not exist yet.
    RGPTIPO->OnClick = Method(this, &TF_Dados_XML_Novo::rdgTipoDocumentoClick);
    RGTipoImportacao->OnClick = Method(this, &TF_Dados_XML_Novo::RGTipoImportacaoClick);
    b_arquivo->OnClick = Method(this, &TF_Dados_XML_Novo::b_arquivoClick);
    btnImportacaoPasta->OnClick = Method(this, &TF_Dados_XML_Novo::btnImportacaoPastaClick);
    btnCaminhoBackup->OnClick = Method(this, &TF_Dados_XML_Novo::btnCaminhoBackupClick);
    edt_ChaveAcesso->OnExit = Method(this, &TF_Dados_XML_Novo::edt_ChaveAcessoExit);
    edtChaveAcesso->OnExit = Method(this, &TF_Dados_XML_Novo::edt_ChaveAcessoExit);
    edtCaminhoBackup->OnExit = Method(this, &TF_Dados_XML_Novo::edtCaminhoBackupExit);
    edt_ChaveAcesso->OnKeyDown = Method(this, &TF_Dados_XML_Novo::edt_ChaveAcessoKeyDown);
    edtChaveAcesso->OnKeyDown = Method(this, &TF_Dados_XML_Novo::edt_ChaveAcessoKeyDown);
    edtCaminhoBackup->OnKeyDown = Method(this, &TF_Dados_XML_Novo::edtCaminhoBackupKeyDown);
    OnKeyDown = Method(this, &TF_Dados_XML_Novo::FormKeyDown);
    OnCreate = Method(this, &TF_Dados_XML_Novo::FormCreate);
    OnShow = Method(this, &TF_Dados_XML_Novo::FormShow);
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() {
    // Cleared only when it points here, so destroying another instance does not lose the pointer
    // to the current one.
    if (F_Dados_XML_Novo == this) F_Dados_XML_Novo = nullptr;
}

bool TF_Dados_XML_Novo::CTe() const { return RGPTIPO->ItemIndex() == 1; }
// The type has to be checked too: the disabled group keeps its index, so after a return from CTe
// to NFe "Pasta" may still be selected without meaning anything.
bool TF_Dados_XML_Novo::Pasta() const { return CTe() && RGTipoImportacao->ItemIndex() == 1; }

// Readies the connection and then blocks in ShowModal until the dialog is closed. Bad settings
// raise before it is shown. The delimiter, address, group, CNPJ and request headers set here are
// what BaixaNFe uses later, and codEmpresa is what the database checks use, so the dialog is to be
// opened through this method and not by ShowModal alone.
void TF_Dados_XML_Novo::ImportaXML(TObject*, const Variant& CodigoEmpresa) {
    // 1
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->ParamByName(QStringLiteral("codigo_empresa")).SetValue(CodigoEmpresa);
    Q_ParametrosEDoc->Open();
    codEmpresa = CodigoEmpresa;
    TDataSet* p = Q_ParametrosEDoc;
    auto valor = [&](const char* c) { return p->IsEmpty() ? QString() : p->FieldByName(QString::fromLatin1(c))->AsString(); };
    const double empresa = CodigoEmpresa.isValid() && !VarIsNull(CodigoEmpresa) ? CodigoEmpresa.toDouble() : 0;
    // Company 12 reads the value "Empresa12". The cast to a whole number keeps large codes in
    // plain digits: 1234567 as a double would be written "1.23457e+06" and miss its setting. A
    // null company becomes 0.
    const QString senha = ReadSetting(QLatin1String(kChaveSenhaXmlDb),
                                      QStringLiteral("Empresa") + QString::number(static_cast<long long>(empresa)));
    // 2
    const std::pair<QString, const char*> exigidos[] = {
        {valor("XML_HOST"), "Atenção! Host não configurado!"},
        {valor("XML_PORTA"), "Atenção! Porta não configurada!"},
        {valor("XML_GRUPO"), "Atenção! Grupo não configurado!"},
        {valor("XML_USUARIO"), "Atenção! Usuario não configurado!"},
        {senha, "Atenção! Senha não configurada!"},
        {valor("EDOC_DELIMITADOR"), "Atenção! Delimitador não configurado!"},
    };
    for (const auto& [v, texto] : exigidos)
        if (v.isEmpty()) throw Exception(QString::fromUtf8(texto));
    // 3: only a host name and a numeric port; "https" is fetched with verified TLS.
    delimitador = valor("EDOC_DELIMITADOR");
    // Kept outside the dialog's fields; B_ImportaClick enforces the recipient check when it holds
    // "1".
    AmbienteNFeDadosXML = valor("IDENTIFICACAO_AMBIENTE_NFE");
    const QString host = valor("XML_HOST").trimmed();
    const bool tls = host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const bool http = host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
    const QString nome = tls ? host.mid(8) : http ? host.mid(7) : host;
    bool ok = false;
    const int porta = valor("XML_PORTA").trimmed().toInt(&ok);
    if (!HostValido(nome)) throw Exception(QStringLiteral("Atenção! Host inválido (XML_HOST): ") + host);
    if (!ok || porta < 1 || porta > 65535) throw Exception(QStringLiteral("Atenção! Porta inválida (XML_PORTA)."));
    ServerURL = (tls ? QStringLiteral("https://") : QStringLiteral("http://")) + nome + QLatin1Char(':') +
                QString::number(porta);
    ServidorDocumentos = ServerURL;
    cnpj_ = valor("CNPJ");
    grupo_ = valor("XML_GRUPO");
    // 4: a control character would split a header line.
    for (const QString& s : {cnpj_, grupo_, valor("XML_USUARIO"), senha})
        for (QChar c : s)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                throw Exception(QStringLiteral("Atenção! Credenciais do servidor de XML com caracteres inválidos!"));
    IdHTTP1->CustomHeaders.clear();
    // The authorities the installation trusts for the document server; empty: the system's store.
    IdHTTP1->CAFile = ReadSetting(QStringLiteral("Software\\Kaldo\\eDoc"), QStringLiteral("ArquivoCA"));
    IdHTTP1->CustomHeaders = QStringList{QStringLiteral("encode: true"), QStringLiteral("cnpj: ") + cnpj_,
                                         QStringLiteral("grupo: ") + grupo_};
    IdHTTP1->Request.BasicAuthentication = true;
    IdHTTP1->Request.Username = valor("XML_USUARIO");
    IdHTTP1->Request.Password = senha;
    // 5
    if (FNotaEntradaNovo) {
        // With FNotaEntradaNovo set the dialog takes CT-e only: the type is chosen and locked
        // before it is shown.
        RGPTIPO->SetItemIndex(1);
        RGPTIPO->SetEnabled(false);
    } else {
        RGPTIPO->SetItemIndex(0);
    }
    ShowModal();
}

void TF_Dados_XML_Novo::FormCreate(TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    edt_ChaveAcesso->SetText(QString());
    edtChaveAcesso->SetText(QString());
    edtCaminhoBackup->SetText(QString());
}

void TF_Dados_XML_Novo::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    Foca(edt_ChaveAcesso);
    // Developer mode lasts for one showing at most; each opening starts with keys fetched from the
    // server.
    vAtivaModoDesenvolvedor = false;
    SetCaption(QStringLiteral("Dados XML"));
}

// The body exists only in builds that define KALDO_MODO_DESENVOLVEDOR. In others the shortcut
// changes nothing and the mode stays off, as no other line here sets vAtivaModoDesenvolvedor to
// true.
void TF_Dados_XML_Novo::AlternaModoDesenvolvedor() {
#ifdef KALDO_MODO_DESENVOLVEDOR
    vAtivaModoDesenvolvedor = !vAtivaModoDesenvolvedor;
    SetCaption(vAtivaModoDesenvolvedor ? QStringLiteral("Dados XML - Modo Desenvolvedor Ativado") : QStringLiteral("Dados XML"));
    // The main field then names a local file.
    edt_ChaveAcesso->SetMaxLength(vAtivaModoDesenvolvedor || CTe() ? 0 : 44);
#endif
}

void TF_Dados_XML_Novo::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
    if (Key == 'D' && Shift.Contains(ssCtrl) && Shift.Contains(ssShift)) {
        AlternaModoDesenvolvedor();
        Key = 0;
    }
}

// Sets the dialog for the chosen type: NFe has one key field, CTe a file path, or a folder with a
// key and a destination. RGTipoImportacaoClick calls it as well, to return to the state of a
// single file.
void TF_Dados_XML_Novo::rdgTipoDocumentoClick(TObject*) {
    // A key is typed, a file or folder path may be longer.
    edt_ChaveAcesso->SetMaxLength(CTe() ? 0 : 44);
    const std::initializer_list<TControl*> pasta = {lblChaveAcesso,   edtChaveAcesso,   lblCaminhoBackup,
                                                    edtCaminhoBackup, btnCaminhoBackup, btnImportacaoPasta};
    if (!CTe()) {
        lblComando->SetCaption(QStringLiteral("Chave de Acesso"));
        b_arquivo->SetVisible(false);
        RGTipoImportacao->SetEnabled(false);
        for (TControl* c : pasta) c->SetVisible(false);
        edt_ChaveAcesso->SetText(QString());
    } else {
        lblComando->SetCaption(QStringLiteral("Arquivo XML"));
        b_arquivo->SetVisible(true);
        RGTipoImportacao->SetEnabled(true);
        // The import mode survives a detour to NFe, so coming back to CTe with "Pasta" still
        // selected has to show the folder fields and reload both remembered paths.
        if (RGTipoImportacao->ItemIndex() == 1) {
            for (TControl* c : pasta) c->SetVisible(true);
            b_arquivo->SetVisible(false);
            edt_ChaveAcesso->SetText(carregarRegistro(QStringLiteral("caminho")));
            edtCaminhoBackup->SetText(carregarRegistro(QStringLiteral("caminhoBackup")));
        } else {
            for (TControl* c : pasta) c->SetVisible(false);
            b_arquivo->SetVisible(true);
            edt_ChaveAcesso->SetText(QString());
        }
    }
    edtChaveAcesso->SetText(QString());
}

void TF_Dados_XML_Novo::RGTipoImportacaoClick(TObject* Sender) {
    if (RGTipoImportacao->ItemIndex() == 1) {
        lblComando->SetCaption(QStringLiteral("Caminho"));
        for (TControl* c : std::initializer_list<TControl*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup,
                                                            edtCaminhoBackup, btnCaminhoBackup, btnImportacaoPasta})
            c->SetVisible(true);
        b_arquivo->SetVisible(false);
        edt_ChaveAcesso->SetText(carregarRegistro(QStringLiteral("caminho")));
        edtCaminhoBackup->SetText(carregarRegistro(QStringLiteral("caminhoBackup")));
    } else {
        rdgTipoDocumentoClick(Sender);
        for (TControl* c : std::initializer_list<TControl*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup,
                                                            edtCaminhoBackup, btnCaminhoBackup, btnImportacaoPasta})
            c->SetVisible(false);
        b_arquivo->SetVisible(true);
        edt_ChaveAcesso->SetText(QString());
    }
    edtChaveAcesso->SetText(QString());
}

void TF_Dados_XML_Novo::b_arquivoClick(TObject*) {
    if (!OpenDialog1->Execute()) return;
    QString nome = OpenDialog1->FileName();
    if (!Pasta() && SemExtensao(nome)) nome += QStringLiteral(".xml");
    if (!Pasta()) edt_ChaveAcesso->SetText(nome);
}

void TF_Dados_XML_Novo::btnImportacaoPastaClick(TObject*) {
    QString pasta;
    // Opens at the folder remembered under "caminho"; cancelling leaves field and setting alone.
    // The choice is stored at once, so it is remembered even when no import follows.
    if (!SelectDirectory(QStringLiteral("Selecione uma pasta"), carregarRegistro(QStringLiteral("caminho")), pasta)) return;
    edt_ChaveAcesso->SetText(pasta);
    salvarRegistro(pasta, QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::btnCaminhoBackupClick(TObject*) {
    QString pasta;
    if (!SelectDirectory(QStringLiteral("Selecione uma pasta"), carregarRegistro(QStringLiteral("caminhoBackup")), pasta))
        return;
    edtCaminhoBackup->SetText(pasta);
    salvarRegistro(pasta, QStringLiteral("caminhoBackup"));
}

void TF_Dados_XML_Novo::edt_ChaveAcessoKeyDown(TObject*, Word& Key, TShiftState) {
    // F3 stands for the file button and follows its visibility, so it does nothing in NFe or
    // folder mode. Both key fields share this handler.
    if (Key == VK_F3 && b_arquivo->Visible()) b_arquivoClick(b_arquivo);
}

void TF_Dados_XML_Novo::edtCaminhoBackupKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && btnCaminhoBackup->Visible()) btnCaminhoBackupClick(btnCaminhoBackup);
}

// Serves both key fields but looks at edt_ChaveAcesso in either case. In NFe mode it does nothing,
// so a key is not stored as a path. In file mode "nota" becomes "nota.xml" first; file and folder
// mode then share the one setting "caminho".
void TF_Dados_XML_Novo::edt_ChaveAcessoExit(TObject*) {
    if (!CTe() || edt_ChaveAcesso->Text().isEmpty()) return;
    if (!Pasta() && SemExtensao(edt_ChaveAcesso->Text())) edt_ChaveAcesso->SetText(edt_ChaveAcesso->Text() + QStringLiteral(".xml"));
    salvarRegistro(edt_ChaveAcesso->Text(), QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::edtCaminhoBackupExit(TObject*) {
    if (CTe() && !edtCaminhoBackup->Text().isEmpty()) salvarRegistro(edtCaminhoBackup->Text(), QStringLiteral("caminhoBackup"));
}

QString TF_Dados_XML_Novo::TextoNotaNaoEncontrada() {
    return QStringList{QStringLiteral("Nota Fiscal não encontrada! "),
                       QStringLiteral("Por favor, verifique estes passos:"),
                       QString(),
                       QStringLiteral("1) Integridade do XML ( Pode estar corrompido)."),
                       QStringLiteral("2) Está salvo em formato ANSI."),
                       QStringLiteral("Caso afirmativo siga os seguintes passos:"),
                       QStringLiteral("1) Descarte o XML enviado pelo fornecedor."),
                       QStringLiteral("2) Efetue o download do XML no site da receita federal utilizando a chave de "
                                      "acesso da nota e o Certificado Digital."),
                       QStringLiteral("3) Salve em formato ANSI."),
                       QStringLiteral("4) Importe novamente na pasta do edoc."),
                       QStringLiteral("5) Tente novamente.")}
        .join(QStringLiteral("\r\n"));
}

// The query is built by QUrlQuery: the key, group and CNPJ never change the request.
QString TF_Dados_XML_Novo::BaixaNFe(const QString& chave) {
    QUrl url(ServerURL + QStringLiteral("/DorivezOZUZud/nfe/xml"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("ChaveNota"), chave);
    q.addQueryItem(QStringLiteral("encode"), QStringLiteral("true"));
    q.addQueryItem(QStringLiteral("grupo"), grupo_);
    q.addQueryItem(QStringLiteral("cnpj"), cnpj_);
    // Encoding happens in the query object, so a group "A&B" is sent as "A%26B" and stays one
    // parameter instead of starting a second.
    url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    // The request carries the headers and login that ImportaXML put on IdHTTP1, so that method
    // must have run before.
    const TRespostaXmlNFe r = LeRespostaXmlNFe(IdHTTP1->Get(url.toString(QUrl::FullyEncoded)), delimitador);
    if (r.NaoEncontrada) {
        MessageBox(TextoNotaNaoEncontrada(), QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        throw Exception(TextoNotaNaoEncontrada());
    }
    if (r.Erro) throw Exception(r.MensagemErro);
    return r.Texto;
}

// Each kind reads a different argument: CT-e parses the lines of sfile and takes the versao
// attribute of the root, NF-e searches retorno as plain text and ignores sfile. This is why
// inicializaDePara can pass an empty second argument. A CT-e without the attribute gives an empty
// version, which TelaDaVersaoXML sends to V2; an NF-e without one is refused.
QString TF_Dados_XML_Novo::retornaVersao(const QStringList& sfile, const QString& retorno) {
    if (CTe()) {
        // The same document object serves each CT-e import, so the previous text has to go before
        // the new one is appended.
        XMLDocument1->SetActive(false);
        XMLDocument1->XML().clear();
        XMLDocument1->XML() << sfile.join(QLatin1Char('\n'));
        XMLDocument1->SetActive(true);
        const QDomElement raiz = XMLDocument1->DocumentElement();
        if (raiz.localName() != QLatin1String("cteProc"))
            throw Exception(QStringLiteral("O XML informado não é um CT-e processado (cteProc)."));
        return raiz.attribute(QStringLiteral("versao"));
    }
    return VersaoNFeTexto(retorno);
}

// Checks the text, builds the form for the route and leaves it in tela without showing it, so
// B_ImportaClick can still run its checks on the form's data; MostraTela shows it later. If the
// check or the construction raises, tela is not assigned.
void TF_Dados_XML_Novo::CriaTela(TTelaXML rota, const QString& texto, const QString& especie, const QString& chave) {
    // A refusal names the file read, or the key fetched.
    const QString origem = CTe()                     ? OrigemArquivoXML(Pasta() ? ArquivoImportado : edt_ChaveAcesso->Text())
                           : vAtivaModoDesenvolvedor ? OrigemArquivoXML(chave)
                                                     : QStringLiteral("da chave de acesso ") + chave;
    if (rota != TTelaXML::Recusada) VerificaXMLRecebido(texto, especie == QLatin1String("NFE"), origem);
    const double empresa = codEmpresa.isValid() && !VarIsNull(codEmpresa) ? codEmpresa.toDouble() : 0;
    const Variant uf = BuscaValorCampo(QStringLiteral("KALDO_FIS.EMPRESA"), QStringLiteral("UF"),
                                       QStringLiteral("CODIGO_EMPRESA"), empresa);
    const QString ufEmpresa = VarIsNull(uf) ? QString() : VarToStr(uf);
    switch (rota) {
    case TTelaXML::PrimeiraVersao:
        if (!CriaTelaPrimeiraVersaoXML())
            throw Exception(QStringLiteral("A importação do XML desta versão não está disponível."));
        tela = CriaTelaPrimeiraVersaoXML()(this, texto, chave);
        break;
    case TTelaXML::V2: {
        auto* t = CriaMapeamento<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(this, texto, especie, empresa, ufEmpresa, chave);
        tela = Mapeamento(t);
        break;
    }
    case TTelaXML::V3: {
        auto* t = CriaMapeamento<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(this, texto, especie, empresa, ufEmpresa, chave);
        tela = Mapeamento(t);
        break;
    }
    // Keeps the switch complete: a CT-e version never maps to Recusada, and B_ImportaClick aborts
    // on it before calling.
    case TTelaXML::Recusada:
        break;
    }
    FCNPJDestinatario = tela.CNPJDestinatario;
}

void TF_Dados_XML_Novo::inicializaDePara(const QStringList& sXML, const QString& sEspecie) {
    const QString versao = retornaVersao(sXML, QString());
    const QString texto = sXML.join(QLatin1Char('\n'));
    CriaTela(TelaDaVersaoXML(false, versao), texto, sEspecie, ChaveDoDocumento(texto, QStringLiteral("CTe"), QStringLiteral("infCte")));
}

void TF_Dados_XML_Novo::MostraTela() {
    if (!tela.form) return;
    // The guard frees the form and empties tela even when ShowModal raises, so a second import
    // starts with no form and does not free the same one twice.
    struct Libera {
        TTelaMapeamento& t;
        ~Libera() {
            if (t.Libera) t.Libera();
            t = {};
        }
    } libera{tela};
    tela.form->ShowModal();
}

// Three ways lead to one mapping form: a CT-e found in a folder, a CT-e file, or an NF-e by key. A
// refusal ends in Abort, which raises, so the code after a check runs only when it has passed. The
// NF-e way alone then looks for a note already entered, compares the recipient and sets the
// supplier; both CT-e ways go straight to MostraTela.
void TF_Dados_XML_Novo::B_ImportaClick(TObject*) {
    const QString principal = edt_ChaveAcesso->Text();
    // 8.1
    if (principal.trimmed().isEmpty()) {
        MessageDlg(!CTe()    ? QStringLiteral("É necessário informar uma chave de acesso! Por favor Verifique!")
                   : Pasta() ? QStringLiteral("É necessário informar o caminho! Por favor Verifique!")
                             : QStringLiteral("É necessário informar um arquivo XML CTe válido! Por favor Verifique!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    auto recusa = [&](const QString& texto, TEdit* foco) {
        MessageDlg(texto, mtWarning, TMsgDlgButtons() << mbOK);
        Foca(foco);
        Abort();
    };
    if (Pasta()) {
        // 8.2: the length counts the blanks, before any folder is read.
        if (edtCaminhoBackup->Text().trimmed().isEmpty())
            recusa(QStringLiteral("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!"),
                   edtCaminhoBackup);
        if (edtChaveAcesso->Text().trimmed().isEmpty())
            recusa(QStringLiteral("É necessário informar a chave a ser localizada! Por favor Verifique!"), edtChaveAcesso);
        if (edtChaveAcesso->Text().size() != 44)
            recusa(QStringLiteral("Informe uma chave válida! Por favor Verifique!"), edtChaveAcesso);
        // 8.5: "*.xml" in any case; of several files with the key, the last by name.
        const QString pasta = principal.trimmed();
        const QString chave = edtChaveAcesso->Text();
        QStringList nomes = QDir(pasta).entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden | QDir::System,
                                                  QDir::Name | QDir::IgnoreCase);
        QString achado;
        // The key is looked for in the file names, not in the contents. Each match overwrites the
        // last, so with names ending in "-a.xml" and "-b.xml" after the same key the "-b" file is
        // taken.
        for (const QString& n : nomes)
            if (n.contains(chave) && QFileInfo::exists(pasta + QLatin1Char('/') + n)) achado = n;
        if (achado.isEmpty()) {
            MessageDlg(QStringLiteral("Arquivo xml não encontrado!"), mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
        sXML = LeArquivo(pasta + QLatin1Char('/') + achado).split(QLatin1Char('\n'));
        // Creates missing folders along the path and accepts one that exists. Its result is not
        // needed here, since moverXML raises if it cannot write there.
        QDir().mkpath(edtCaminhoBackup->Text().trimmed());
        CaminhoChaveAcesso = pasta;
        CaminhoChaveAcessoBackup = edtCaminhoBackup->Text().trimmed();
        // Must be set before inicializaDePara, because CriaTela names the source file from it.
        // With the two paths above it is also what moverXML needs; nothing is moved at this point.
        ArquivoImportado = achado;
        inicializaDePara(sXML, QStringLiteral("CTE"));
    } else if (CTe()) {
        // 8.3
        QString arquivo = principal.trimmed();
        if (SemExtensao(arquivo)) arquivo += QStringLiteral(".xml");
        // The completed name goes back into the field, because CriaTela takes the file's name from
        // there for its messages.
        edt_ChaveAcesso->SetText(arquivo);
        if (!QFileInfo::exists(arquivo)) {
            MessageDlg(QStringLiteral("Arquivo Inexistente !"), mtError, TMsgDlgButtons() << mbOK);
            Foca(edt_ChaveAcesso);
            Abort();
        }
        // 8.4
        ArquivoImportado.clear();
        try {
            inicializaDePara(LeArquivo(arquivo).split(QLatin1Char('\n')), QStringLiteral("CTE"));
        } catch (const EAbort&) {
            // EAbort is caught ahead of Exception, which would take it as well; an abort is a
            // quiet stop and passes without an error box.
            throw;
        } catch (const Exception& e) {
            MessageBox(e.Message(), QStringLiteral("Erro ao Recuperar XML do Cte! "), MB_OK | MB_ICONERROR);
            throw;
        }
    } else {
        const QString chave = principal.trimmed();
        // The typed key must be one: 44 digits.
        static const QRegularExpression k44(QStringLiteral("^[0-9]{44}$"));
        if (!vAtivaModoDesenvolvedor && !k44.match(chave).hasMatch())
            recusa(QStringLiteral("Informe uma chave válida! Por favor Verifique!"), edt_ChaveAcesso);
        // An empty name makes moverXML return at once, so a file left over from an earlier folder
        // import is not moved by this one.
        ArquivoImportado.clear();
        // 8.6 - 8.7
        try {
            QString texto;
            if (vAtivaModoDesenvolvedor) {
                QString arquivo = principal.trimmed();
                if (SemExtensao(arquivo)) arquivo += QStringLiteral(".xml");
                texto = LeArquivo(arquivo);
                // The server's answer loses its "|" in LeRespostaXmlNFe; the local file is treated
                // alike, so both sources follow the same rule.
                texto.remove(QLatin1Char('|'));
            } else {
                texto = BaixaNFe(chave);
            }
            // A text holding versao="3.10" goes to V2; one with no known version gives an empty
            // version, which is refused here before a form is built.
            const TTelaXML rota = TelaDaVersaoXML(true, retornaVersao(QStringList{texto}, texto));
            if (rota == TTelaXML::Recusada) {
                MessageDlg(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do "
                                          "layout da NFe!"),
                           mtWarning, TMsgDlgButtons() << mbOK);
                Abort();
            }
            CriaTela(rota, texto, QStringLiteral("NFE"), chave);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            MessageBox(e.Message(), QStringLiteral("Erro ao importar XML"), MB_OK | MB_ICONERROR);
            throw;
        }
        // The form already exists at this point, because the recipient and supplier checks need
        // the CNPJs read from it. Each refusal below must therefore free it before Abort, as
        // MostraTela, which normally does so, is not reached.
        auto libera = [&] {
            if (tela.Libera) tela.Libera();
            tela = {};
        };
        // 8.8
        Q_ConsultaNota->Close();
        Q_ConsultaNota->ParamByName(QStringLiteral("codigo_empresa")).SetValue(codEmpresa);
        Q_ConsultaNota->ParamByName(QStringLiteral("chave_acesso")).SetAsString(principal);
        Q_ConsultaNota->Open();
        if (!Q_ConsultaNota->IsEmpty()) {
            const QString texto =
                QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r") +
                QStringLiteral("Documento: ") + Q_ConsultaNota->FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsString() +
                QStringLiteral("\rData de Entrada: ") + Q_ConsultaNota->FieldByName(QStringLiteral("DATA_ENTRADA"))->AsString();
            libera();
            MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
        // 8.9: checked in production only.
        Q_CNPJDestinatario->Close();
        Q_CNPJDestinatario->ParamByName(QStringLiteral("codigo_empresa")).SetValue(codEmpresa);
        Q_CNPJDestinatario->Open();
        const QString cgc = Q_CNPJDestinatario->IsEmpty() ? QString() : Q_CNPJDestinatario->FieldByName(QStringLiteral("CGC"))->AsString();
        // Both sides are compared as plain text, punctuation included. A mismatch stops the import
        // only when the environment setting is "1"; with another value the import goes on.
        if (FCNPJDestinatario != cgc && AmbienteNFeDadosXML == QLatin1String("1")) {
            MessageBox(QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."),
                       QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
            libera();
            Abort();
        }
        // 8.10
        TQuery f;
        f.SetDatabaseName(QStringLiteral("Data_Base"));
        f.SQL().SetText(QStringLiteral("SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, E.UF FROM KALDO_MAT.FORNECEDOR F, "
                                       "KALDO_VEN.ENTIDADE E WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.CPF_CNPJ = :CGC"));
        // The issuer's CNPJ leads from the entity to the supplier; the join gives no row for an
        // entity that is not a supplier, which is refused like an unknown CNPJ.
        f.ParamByName(QStringLiteral("CGC")).SetAsString(tela.CNPJEmitente);
        f.Open();
        if (f.IsEmpty()) {
            libera();
            MessageBox(QStringLiteral("Fornecedor não cadastrado"), QStringLiteral("Importação XML"), MB_OK | MB_ICONINFORMATION);
            Abort();
        }
        if (tela.SetFornecedor) tela.SetFornecedor(f.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat());
    }
    // 8.11
    MostraTela();
    // MostraTela returns when the mapping form is closed; the dialog is still open and ready for
    // the next document.
    Foca(edt_ChaveAcesso);
}

// Moves the file of the last folder import to its backup folder. It does nothing when no such
// import took place or the file is already gone, so a second call has no effect. The original is
// deleted last, after a complete write.
void TF_Dados_XML_Novo::moverXML() {
    if (ArquivoImportado.isEmpty() || CaminhoChaveAcesso.isEmpty()) return;
    const QString origem = CaminhoChaveAcesso + QLatin1Char('/') + ArquivoImportado;
    if (!QFileInfo::exists(origem)) return;
    // The file's own bytes: its declaration names their encoding, which a
    // rewrite of the decoded text would contradict.
    QFile fonte(origem);
    if (!fonte.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Não foi possível ler o arquivo ") + origem);
    const QByteArray bytes = fonte.readAll();
    fonte.close();
    QFile destino(CaminhoChaveAcessoBackup + QLatin1Char('/') + ArquivoImportado);
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Não foi possível gravar ") + destino.fileName());
    // A short write, as on a full disk, or a failed flush raises here, before the original is
    // removed.
    if (destino.write(bytes) != bytes.size() || !destino.flush())
        throw EInOutError(QStringLiteral("Não foi possível gravar ") + destino.fileName());
    destino.close();
    QFile::remove(origem);
}

void TF_Dados_XML_Novo::salvarRegistro(const QString& dir, const QString& campo) {
    WriteSetting(QLatin1String(kChavePreferencias), campo, dir);
}

QString TF_Dados_XML_Novo::carregarRegistro(const QString& campo) {
    try {
        // A setting that cannot be read counts as none: the field starts empty and the dialog
        // stays usable.
        return ReadSetting(QLatin1String(kChavePreferencias), campo);
    } catch (...) {
        return QString();
    }
}

// Replacements run in table order, each over the result of those before it, and the ends are
// trimmed last: "R$ 10%" gives "Rs 10e". The order matters for the sequences near the end: "Ã©"
// first becomes "A©" and then "e", which works only because "A©" stands before the single "©".
// With "©" removed earlier, an "A" would be left over.
QString TF_Dados_XML_Novo::retiraCaracteres(const QString& retorno) {
    static const std::pair<const char*, const char*> tabela[] = {
        {"Á", "A"}, {"À", "A"}, {"Â", "A"}, {"Ä", "A"}, {"Ã", "A"}, {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ä", "a"},
        {"ã", "a"}, {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"Ë", "E"}, {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"},
        {"Í", "I"}, {"Ì", "I"}, {"Î", "I"}, {"Ï", "I"}, {"í", "i"}, {"ì", "i"}, {"î", "i"}, {"ï", "i"}, {"Ó", "O"},
        {"Ò", "O"}, {"Ô", "O"}, {"Ö", "O"}, {"Õ", "O"}, {"ó", "o"}, {"ò", "o"}, {"ô", "o"}, {"ö", "o"}, {"õ", "o"},
        {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"}, {"ú", "u"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"}, {"Ç", "C"},
        {"ç", "c"}, {"ý", "y"}, {"Ý", "Y"}, {"%", "e"}, {"$", "s"}, {"&", "e"}, {"#", "e"}, {"@", "a"}, {"°", ""},
        {"#", "e"}, {"º", ""},  {"ª", ""},  {"^", ""},  {"~", ""},  {"´", ""},  {"`", ""},  {"Å", "A"}, {"Æ", "A"},
        {"Ð", "D"}, {"Ò", "O"}, {"Ø", "O"}, {"Ý", "Y"}, {"Þ", "P"}, {"ß", "B"}, {"ð", "O"}, {"ø", "O"}, {"ý", "y"},
        {"þ", "P"}, {"ÿ", "y"}, {"Ã‡Ãƒ", "CA"}, {"*", ""}, {"A‡", "C"}, {"i»¿", ""}, {"¿", ""}, {"A§", "C"},
        {"A£", "a"}, {"‡", ""}, {"A£o", "ao"}, {"A©", "e"}, {"§", ""}, {"£", ""}, {"‡", ""}, {"£", ""}, {"©", ""},
    };
    QString r = retorno;
    for (const auto& [de, para] : tabela) r.replace(QString::fromUtf8(de), QString::fromUtf8(para));
    return r.trimmed();
}

} // namespace kaldo
