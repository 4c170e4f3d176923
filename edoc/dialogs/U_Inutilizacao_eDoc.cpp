#include "edoc/dialogs/U_Inutilizacao_eDoc.h"
#include "edoc/dialogs/U_Inutilizacao_Comum.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Texto.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"

#include <QUrl>

namespace kaldo {

using namespace vcl;

TF_Inutilizacao_eDoc* F_Inutilizacao_eDoc = nullptr;

namespace {

double gNotaServico = 0;
QString gProtocolo, gRetorno;

} // namespace

double TF_Inutilizacao_eDoc::notaServicoEletronica() { return gNotaServico; }
QString TF_Inutilizacao_eDoc::protocolo() { return gProtocolo; }
QString TF_Inutilizacao_eDoc::retorno() { return gRetorno; }

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_Inutilizacao_eDoc"));
    SetCaption(QStringLiteral("Inutilização"));
    SetClientWidth(720);
    SetClientHeight(420);
    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Inutilizar"));
    B_Grava->SetHint(QStringLiteral("Inutiliza faixa de numeração"));
    B_Grava->OnClick = Method(this, &TF_Inutilizacao_eDoc::B_GravaClick);

    Q_inutilizacaoEdoc = new TQuery(this);
    Q_inutilizacaoEdoc->SetName(QStringLiteral("Q_inutilizacaoEdoc"));
    Q_inutilizacaoEdoc->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_inutilizacaoEdoc->SQL().SetText(QStringLiteral(R"(SELECT numero_inicial, numero_final, substr(motivo, 1, 60) motivo, serie, data_criacao,
       numero_protocolo, usuario_criacao, id_inutilizacao_nfe, codigo_empresa, indicador_operacao
  FROM KALDO_MAT.INUTILIZACAO_NFE
 WHERE id_inutilizacao_nfe = :id_inutilizacao_nfe)"));
    Q_inutilizacaoEdoc->SetCachedUpdates(true);
    upd_inutilizacaoEdoc = new TUpdateSQL(this);
    upd_inutilizacaoEdoc->SetName(QStringLiteral("upd_inutilizacaoEdoc"));
    upd_inutilizacaoEdoc->InsertSQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_MAT.INUTILIZACAO_NFE
  (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao, usuario_criacao, motivo, codigo_empresa,
   numero_protocolo, indicador_operacao)
VALUES
  (:id_inutilizacao_nfe, :serie, :numero_inicial, :numero_final, LOCALTIMESTAMP(0), upper(session_user), :motivo,
   :codigo_empresa, :numero_protocolo, :indicador_operacao))"));
    Q_inutilizacaoEdoc->SetUpdateObject(upd_inutilizacaoEdoc);
    Q_inutilizacaoEdoc->AfterInsert = Method(this, &TF_Inutilizacao_eDoc::Q_inutilizacaoEdocAfterInsert);
    // Not the base editor's table: closing never offers to save a range the
    // server has not accepted.
    MainTable = nullptr;
    DS_inutilizacaoEdoc = new TDataSource(this);
    DS_inutilizacaoEdoc->SetName(QStringLiteral("DS_inutilizacaoEdoc"));
    DS_inutilizacaoEdoc->SetDataSet(Q_inutilizacaoEdoc);
    DS_inutilizacaoEdoc->SetAutoEdit(true);

    Q_Inutilizacoes = new TQuery(this);
    Q_Inutilizacoes->SetName(QStringLiteral("Q_Inutilizacoes"));
    Q_Inutilizacoes->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Inutilizacoes->SQL().SetText(QStringLiteral(R"(SELECT i.*, substr(i.motivo, 1, 250) motivo_formatado
  FROM KALDO_MAT.INUTILIZACAO_NFE i
 WHERE i.codigo_empresa = :codigo_empresa
   AND i.numero_protocolo IS NOT NULL
   AND (CAST(:nota_servico AS numeric) = 0
        OR i.serie = (SELECT p.serie_nfse FROM KALDO_VEN.PARAMETROS p WHERE p.codigo_empresa = i.codigo_empresa))
 ORDER BY i.data_criacao DESC)"));
    DS_Inutilizacoes = new TDataSource(this);
    DS_Inutilizacoes->SetName(QStringLiteral("DS_Inutilizacoes"));
    DS_Inutilizacoes->SetDataSet(Q_Inutilizacoes);

    Panel1 = new TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetParent(this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(96);
    Panel1->SetCaption(QString());
    Label1 = RotuloInutilizacao(this, Panel1, QStringLiteral("Label1"), QStringLiteral("Série"), 8, 6);
    DBEdit1 = EditInutilizacao(this, Panel1, QStringLiteral("DBEdit1"), DS_inutilizacaoEdoc, QStringLiteral("SERIE"), 8, 22, 50);
    Label2 = RotuloInutilizacao(this, Panel1, QStringLiteral("Label2"), QStringLiteral("Faixa Inicial"), 66, 6);
    DBEdit2 = EditInutilizacao(this, Panel1, QStringLiteral("DBEdit2"), DS_inutilizacaoEdoc, QStringLiteral("NUMERO_INICIAL"), 66, 22, 90);
    Label3 = RotuloInutilizacao(this, Panel1, QStringLiteral("Label3"), QStringLiteral("Faixa Final"), 164, 6);
    DBEdit3 = EditInutilizacao(this, Panel1, QStringLiteral("DBEdit3"), DS_inutilizacaoEdoc, QStringLiteral("NUMERO_FINAL"), 164, 22, 90);
    Label5 = RotuloInutilizacao(this, Panel1, QStringLiteral("Label5"), QStringLiteral("Operação"), 262, 6);
    cmbOperacao = new TComboBox(this);
    cmbOperacao->SetName(QStringLiteral("cmbOperacao"));
    cmbOperacao->SetParent(Panel1);
    cmbOperacao->SetBounds(262, 22, 110, 21);
    cmbOperacao->SetStyle(csDropDownList);
    cmbOperacao->Items()->Add(QStringLiteral("0 - Entrada"));
    cmbOperacao->Items()->Add(QStringLiteral("1 - Saída"));
    cmbOperacao->SetItemIndex(1);
    cmbOperacao->OnKeyDown = Method(this, &TF_Inutilizacao_eDoc::cmbOperacaoKeyDown);
    cmbOperacao->OnKeyPress = Method(this, &TF_Inutilizacao_eDoc::cmbOperacaoKeyPress);
    Label4 = RotuloInutilizacao(this, Panel1, QStringLiteral("Label4"), QStringLiteral("Motivo"), 8, 48);
    DBEdit4 = EditInutilizacao(this, Panel1, QStringLiteral("DBEdit4"), DS_inutilizacaoEdoc, QStringLiteral("MOTIVO"), 8, 64, 700);

    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(alClient);
    cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->DataController()->SetDataSource(DS_Inutilizacoes);
    cxGrid1DBTableView1->OptionsView()->SetGroupByBox(false);
    cxGrid1DBTableView1->OptionsData()->SetEditing(false);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("SERIE"), QStringLiteral("Série"), 45);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("NUMERO_INICIAL"), QStringLiteral("Faixa Inicial"), 75);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("NUMERO_FINAL"), QStringLiteral("Faixa Final"), 75);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("MOTIVO_FORMATADO"), QStringLiteral("Motivo"), 150)
        ->SetPropertiesClass<TcxMemoProperties>();
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data"), 110);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("NUMERO_PROTOCOLO"), QStringLiteral("Protocolo"), 110);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário"), 70);
    ColunaInutilizacao(cxGrid1DBTableView1, QStringLiteral("INDICADOR_OPERACAO"), QStringLiteral("Operação"), 55);

    IdHTTP1 = ClienteInutilizacao(this);
    OnShow = Method(this, &TF_Inutilizacao_eDoc::FormShow);
}

TF_Inutilizacao_eDoc::~TF_Inutilizacao_eDoc() {
    if (F_Inutilizacao_eDoc == this) F_Inutilizacao_eDoc = nullptr;
}

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) { gNotaServico = pnota_servico_eletronica; }
void TF_Inutilizacao_eDoc::setarProtocolo(const QString& numero_protocolo) { gProtocolo = numero_protocolo; }
void TF_Inutilizacao_eDoc::setarRetorno(const QString& retorno_edoc) { gRetorno = retorno_edoc; }

void TF_Inutilizacao_eDoc::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
    Q_Inutilizacoes->ParamByName(QStringLiteral("nota_servico")).SetAsFloat(gNotaServico);
    Q_Inutilizacoes->Open();
    Q_inutilizacaoEdoc->Close();
    Q_inutilizacaoEdoc->Open();
}

void TF_Inutilizacao_eDoc::Q_inutilizacaoEdocAfterInsert(TDataSet*) {
    Q_inutilizacaoEdoc->FieldByName(QStringLiteral("id_inutilizacao_nfe"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_INUTILIZACAO_NFE")));
    Q_inutilizacaoEdoc->FieldByName(QStringLiteral("indicador_operacao"))->SetAsInteger(cmbOperacao->ItemIndex());
}

void TF_Inutilizacao_eDoc::cmbOperacaoKeyDown(TObject*, Word& Key, TShiftState) { Key = 0; }
void TF_Inutilizacao_eDoc::cmbOperacaoKeyPress(TObject*, Char& Key) { Key = Char(0); }

void TF_Inutilizacao_eDoc::B_GravaClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes)
        inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza() {
    TQuery* q = Q_inutilizacaoEdoc;
    auto vazio = [q](const char* campo) { return q->FieldByName(QLatin1String(campo))->AsString().trimmed().isEmpty(); };
    auto recusa = [](const QString& texto, TMsgDlgType tipo = mtError) {
        MessageDlg(texto, tipo, mbOKOnly);
        Abort();
    };
    if (!q->Active()) recusa(QStringLiteral("O Campo faixa inicial deve ser preenchido!"));
    if (vazio("numero_inicial")) recusa(QStringLiteral("O Campo faixa inicial deve ser preenchido!"));
    if (vazio("numero_final")) recusa(QStringLiteral("O Campo faixa final deve ser preenchido!"));
    if (vazio("serie")) recusa(QStringLiteral("O Campo Série deve ser preenchido!"));
    if (q->FieldByName(QStringLiteral("numero_final"))->AsFloat() < q->FieldByName(QStringLiteral("numero_inicial"))->AsFloat())
        recusa(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), mtWarning);
    if (DBEdit4->Text().size() < 15) recusa(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
    const Variant empresa = EmpresaAtual();
    if (q->State() == dsBrowse) q->Edit();
    q->FieldByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    try {
        inutilizarFaixa(q->FieldByName(QStringLiteral("numero_inicial"))->AsString(),
                        q->FieldByName(QStringLiteral("numero_final"))->AsString(), empresa.toDouble(),
                        q->FieldByName(QStringLiteral("serie"))->AsString(), DBEdit4->Text());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao Inutilizar numeração!\r") + e.Message());
    }
}

void TF_Inutilizacao_eDoc::inutilizarFaixa(const QString& inicial, const QString& final_, double empresa, const QString& serie,
                                           const QString& motivo) {
    try {
        TConexaoInutilizacao c;
        // Without settings rows nothing is sent.
        if (!ConectarInutilizacao(IdHTTP1, empresa, QString(), c))
            throw Exception(QStringLiteral("Parâmetros não cadastrados para empresa ") + QString::number(empresa, 'g', 15) +
                            QStringLiteral("! Por Favor verifique!"));
        ServerURL = c.url;
        const QString& grupo = c.grupo;
        const QString& cnpj = c.cnpjEmpresa;
        const QString& ano = c.ano;
        IdHTTP1->Request.ContentType = QStringLiteral("application/x-www-form-urlencoded");
        auto campo = [](const char* nomeCampo, const QString& valor) {
            return qMakePair(QString::fromLatin1(nomeCampo), QString::fromLatin1(QUrl::toPercentEncoding(valor)));
        };
        const QString caminho = gNotaServico != 0 ? QStringLiteral("/DorivezOZUZud/nfse/inutiliza")
                                                  : QStringLiteral("/DorivezOZUZud/nfe/inutiliza");
        const QString r = IdHTTP1->Post(ServerURL + caminho,
                                        {campo("Grupo", grupo), campo("CNPJ", cnpj), campo("Ano", ano), campo("Serie", serie),
                                         campo("NFIni", inicial), campo("NFFin", final_), campo("Justificativa", motivo)});
        validaException(r);
        validaRetornoInutilizacao(r);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + e.Message(), mtError, mbOKOnly);
    }
}

void TF_Inutilizacao_eDoc::validaException(const QString& retorno) { ValidaExceptionInutilizacao(retorno); }

void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString& retorno) {
    QString protocolo, r;
    LerRetornoInutilizacao(retorno, QLatin1Char(','), protocolo, r);
    setarProtocolo(protocolo);
    setarRetorno(r);
    TQuery* q = Q_inutilizacaoEdoc;
    GravarInutilizacao(q, protocolo);
    MessageDlg(r, mtInformation, mbOKOnly);
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->Open();
    q->Close();
    q->Open();
}

} // namespace kaldo
