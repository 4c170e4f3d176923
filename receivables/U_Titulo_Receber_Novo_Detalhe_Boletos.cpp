// The title editor's "Boleto" tab (the stored boletos and their five
// actions: view, notice, new boleto interactively or for the browse's marked
// titles, substitute and complementary boletos) and the PEFIN item boleto
// of the "Serasa/PEFIN" tab.
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Arquivos.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_Regras.h"
#include "core/U_KALDO_SQL.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "integrations/U_Notify.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Newest boleto first, with the id breaking ties between equal dates. The notice action takes the
// first row as the latest boleto, so this order must stay. An ORIGEM other than 'A', null
// included, reads as 'Manual'.
constexpr const char* kBoletosTitulo = R"(SELECT /*PRG #4050*/ B.ID_TITULO_RECEBER_BOLETO, B.SEQUENCIAL_TITULO_RECEBER, B.BOLETO_IMPRESSO,
       B.NOME_ARQUIVO, B.USUARIO_CRIACAO, B.DATA_CRIACAO, B.ORIGEM, B.VALOR_BOLETO, B.JUSTIFICATIVA,
       CASE WHEN B.ORIGEM = 'A' THEN 'Faturamento' ELSE 'Manual' END DESCRICAO_ORIGEM
  FROM KALDO_FIN.TITULO_RECEBER_BOLETO B
 WHERE B.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY B.DATA_CRIACAO DESC, B.ID_TITULO_RECEBER_BOLETO DESC)";
// Just the justification can be changed on a stored boleto. The OLD_ prefix makes the update
// object bind the key as it was fetched, not as it may have been edited since.
constexpr const char* kBoletoModifica = R"(UPDATE KALDO_FIN.TITULO_RECEBER_BOLETO SET JUSTIFICATIVA = :JUSTIFICATIVA
 WHERE ID_TITULO_RECEBER_BOLETO = :OLD_ID_TITULO_RECEBER_BOLETO)";
constexpr const char* kBoletoExclui = R"(DELETE FROM KALDO_FIN.TITULO_RECEBER_BOLETO
 WHERE ID_TITULO_RECEBER_BOLETO = :OLD_ID_TITULO_RECEBER_BOLETO)";
constexpr const char* kSolicitaPlugBoleto = R"(SELECT /*PRG #4050*/ T.SEQUENCIAL_TITULO_RECEBER, T.ID_INTEGRACAO_PLUGBOLETO
  FROM KALDO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO)";
// The value-changing instructions given after a boleto was issued.
constexpr const char* kInstrucaoValor = R"(SELECT /*PRG #4050*/ I.SEQUENCIAL_INSTRUCAO_RECEBER
  FROM KALDO_FIN.INSTRUCAO_TITULO I
  JOIN KALDO_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA
 WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND C.CAMPO_MODIFICACAO = 'V' AND C.TIPO_COMPLEMENTO = 'N' AND C.ATUALIZA_TITULO = 1
   AND EXISTS (SELECT 1 FROM KALDO_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER))";
// A row here means the title was itself produced from another title's boleto. Both derived actions
// refuse such a title, so a chain of substitutes or complements can't be built from this tab.
constexpr const char* kVerficaConversao = R"(SELECT /*PRG #4050*/ I.SEQUENCIAL_ITEM_CONVERSAO
  FROM KALDO_FIN.ITEM_CONVERSAO_RECEBER I
 WHERE I.SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_RECEBER AND I.ORIGEM = 'B')";
// The database function answers as a number: the two derived actions go on when it gives 1.
constexpr const char* kRetiradaBanco = R"(SELECT /*PRG #4050*/ KALDO_FIN_PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(:SEQUENCIAL_TITULO_RECEBER) POSSUI_RETIRADA_BANCO)";
// The inner joins make a title without a linked outgoing invoice return no row, which
// VerificaSituacaoNota takes as permission. The ordering decides which invoice counts when a title
// has several, since the first row alone is read.
constexpr const char* kSituacaoNota = R"(SELECT /*PRG #4050*/ NF.SITUACAO, NF.NUMERO_DOCUMENTO
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA)";
// The IN subquery lists an item once even when several of its documents point to the title. The
// outer join keeps items without a remittance row; their closing columns come back null, and the
// view action then refuses them.
constexpr const char* kBoletoSerasa = R"(SELECT /*PRG #4050*/ I.CODIGO_EMPRESA, I.DATA_EMISSAO, I.DATA_VENCIMENTO, I.VALOR_BOLETO,
       I.ID_ESPECIE_COBRANCA, I.ID_SERASA_PEFIN_ITEM, I.SEQUENCIAL_TITULO_GERADO, I.NUMERO_TITULO, I.NUMERO_TITULO_BANCO,
       I.DATA_BASE, S.DATA_FECHAMENTO, S.USUARIO_FECHAMENTO, S.NUMERO_REMESSA
  FROM KALDO_FIN.SERASA_PEFIN_ITEM I
  LEFT JOIN KALDO_FIN.SERASA_PEFIN S ON S.ID_SERASA_PEFIN = I.ID_SERASA_PEFIN
 WHERE I.INDICADOR_TIPO_COMUNICADO = 'B'
   AND I.ID_SERASA_PEFIN_ITEM IN (SELECT D.ID_SERASA_PEFIN_ITEM FROM KALDO_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D
                                   WHERE D.SEQUENCIAL_TITULO_RECEBER = :CHAVE)
 ORDER BY I.ID_SERASA_PEFIN_ITEM)";
// Every column the list reads of the item (its boleto columns are the boleto
// form's, written while the row is cached, so they are left alone).
constexpr const char* kBoletoSerasaModifica = R"(UPDATE KALDO_FIN.SERASA_PEFIN_ITEM
   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, DATA_EMISSAO = :DATA_EMISSAO, DATA_VENCIMENTO = :DATA_VENCIMENTO,
       VALOR_BOLETO = :VALOR_BOLETO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,
       SEQUENCIAL_TITULO_GERADO = :SEQUENCIAL_TITULO_GERADO, NUMERO_TITULO = :NUMERO_TITULO,
       NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO, DATA_BASE = :DATA_BASE
 WHERE ID_SERASA_PEFIN_ITEM = :OLD_ID_SERASA_PEFIN_ITEM)";
constexpr const char* kBoletoSerasaExclui = R"(DELETE FROM KALDO_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = :OLD_ID_SERASA_PEFIN_ITEM)";
constexpr const char* kBoletoSerasaInsere = R"(INSERT INTO KALDO_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, CODIGO_EMPRESA,
       DATA_EMISSAO, DATA_VENCIMENTO, VALOR_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_GERADO, NUMERO_TITULO,
       NUMERO_TITULO_BANCO, DATA_BASE)
VALUES (:ID_SERASA_PEFIN_ITEM, :CODIGO_EMPRESA, :DATA_EMISSAO, :DATA_VENCIMENTO, :VALOR_BOLETO, :ID_ESPECIE_COBRANCA,
        :SEQUENCIAL_TITULO_GERADO, :NUMERO_TITULO, :NUMERO_TITULO_BANCO, :DATA_BASE))";
// Restricted to notification process 1, so an id that belongs to another process finds no row and
// the notice form keeps the text it already has.
constexpr const char* kAutoTexto = R"(SELECT /*PRG #4050*/ A.ASSUNTO, A.MENSAGEM FROM KALDO.AUTO_TEXTO A
 WHERE A.ID_AUTO_TEXTO = :ID_AUTO_TEXTO AND A.ID_PROCESSO_NOTIFICACAO = 1)";

// The four texts below are shared by the interactive and the batch roads or kept beside those that
// are, so a refusal reads the same whether it is shown, recorded or thrown.
constexpr const char* kRecusaHistorico =
    "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!";
constexpr const char* kRecusaValor =
    "Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou "
    "Complementar!";
constexpr const char* kSomenteCobranca = "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!";
constexpr const char* kLiquidado = "Não é permitido gerar boleto de títulos liquidados!";

// A throwaway query for one action. The caller owns it and it is released on leaving the scope, so
// it never moves the cursor or the parameters of the form's named queries.
std::unique_ptr<TQuery> Avulsa(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

// FieldByName raises when the column is missing, so a column dropped from a query fails here and
// not as a blank value.
TField* F(TDataSet* t, const char* c) { return t->FieldByName(QString::fromLatin1(c)); }
// A null column reads as 0 in VCL. Tests such as "== 1" or "<= 0" below therefore treat null as
// zero; where null must be told from zero the code calls IsNull instead.
double N(TDataSet* t, const char* c) { return F(t, c)->AsFloat(); }
QString S(TDataSet* t, const char* c) { return F(t, c)->AsString(); }
QString U(const char* s) { return QString::fromUtf8(s); }

void Informa(const char* msg) { MessageDlg(U(msg), mtInformation, TMsgDlgButtons() << mbOK); }

// Anything but the Yes button, closing the message included, counts as a refusal.
bool OfereceGerar() {
    return MessageDlg(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), mtWarning,
                      TMsgDlgButtons() << mbYes << mbNo) == mrYes;
}

// The form global of a dialog while this action uses it, the previous one
// back afterwards.
template <class T>
struct Global {
    // A reference to the global pointer itself, so the constructor and the destructor both write
    // the variable that other units read. The guard does not own the form. Declare it after the
    // form's unique_ptr: locals are destroyed in reverse order, so the global stops pointing at
    // the form before the form is freed, on errors too.
    T*& slot;
    T* anterior;
    Global(T*& s, T* novo) : slot(s), anterior(s) { slot = novo; }
    ~Global() { slot = anterior; }
};

} // namespace

// Builds the boleto tab, the item panel of the Serasa tab, and the hooks that refresh both. The
// query qryTituloReceberBoleto, the sheets and PageControl1 must exist before this runs, because
// it configures them and does not create them. RegraCartaoBoleto tests the button panel made here
// to know whether this has happened.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbaBoleto() {
    // The tab reuses a sheet already reserved at index 1; at() throws if that list is shorter,
    // where plain indexing would read past its end.
    tsBoleto = AbasFuturas.at(1);
    tsBoleto->SetName(QStringLiteral("tsBoleto"));
    tsBoleto->SetTabVisible(true);
    qryTituloReceberBoleto->SQL().SetText(QString::fromUtf8(kBoletosTitulo));
    // With cached updates a posted change stays in memory until it is applied through the update
    // object assigned below, which carries the modify and delete statements.
    qryTituloReceberBoleto->SetCachedUpdates(true);
    updTituloReceberBoleto = Make<TUpdateSQL>(this, QStringLiteral("updTituloReceberBoleto"));
    updTituloReceberBoleto->ModifySQL().SetText(QString::fromUtf8(kBoletoModifica));
    updTituloReceberBoleto->DeleteSQL().SetText(QString::fromUtf8(kBoletoExclui));
    qryTituloReceberBoleto->SetUpdateObject(updTituloReceberBoleto);
    // Run at each opening, since fields that are not persistent are rebuilt by the open and lose
    // their settings. FindField returns null for an absent column, hence the tests before use.
    qryTituloReceberBoleto->AfterOpen = [](TDataSet* q) {
        if (auto* v = dynamic_cast<TNumericField*>(q->FindField(QStringLiteral("VALOR_BOLETO"))))
            v->SetDisplayFormat(QStringLiteral(",0.00"));
        if (TField* j = q->FindField(QStringLiteral("JUSTIFICATIVA"))) j->SetReadOnly(true);
    };
    DSQ_TituloReceberBoleto = Make<TDataSource>(this, QStringLiteral("DSQ_TituloReceberBoleto"));
    DSQ_TituloReceberBoleto->SetDataSet(qryTituloReceberBoleto);

    pnlBotoesBoleto = Make<TPanel>(this, tsBoleto, QStringLiteral("pnlBotoesBoleto"), {0, 0, 772, 31});
    pnlBotoesBoleto->SetAlign(alTop);
    pnlBotoesBoleto->SetCaption(QString());
    // Shared by the lambda, which moves it 94 pixels for each button: the five land at 4, 98, 192,
    // 286 and 380. The order of the calls is therefore the order on the panel.
    int left = 4;
    auto botao = [&](TSpeedButton*& b, const char* nome, const char* texto) {
        b = Make<TSpeedButton>(this, pnlBotoesBoleto, QString::fromLatin1(nome), {left, 3, 92, 25});
        b->SetCaption(QString::fromUtf8(texto));
        b->SetFlat(true);
        left += 94;
    };
    botao(btnVisualizaBoleto, "btnVisualizaBoleto", "Visualiza");
    botao(btnEnviaBoleto, "btnEnviaBoleto", "Envia");
    botao(btnNovoBoleto, "btnNovoBoleto", "Atualizar");
    botao(btnSubstituirBoleto, "btnSubstituirBoleto", "Substituir");
    botao(btnComplementarBoleto, "btnComplementarBoleto", "Complementar");
    btnVisualizaBoleto->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick);
    btnEnviaBoleto->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::btnEnviaBoletoClick);
    btnNovoBoleto->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick);
    btnSubstituirBoleto->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick);
    btnComplementarBoleto->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::btnComplementarBoletoClick);

    DBGridBoleto = Make<TDBGrid>(this, tsBoleto, QStringLiteral("DBGridBoleto"));
    DBGridBoleto->SetAlign(alClient);
    DBGridBoleto->SetDataSource(DSQ_TituloReceberBoleto);
    DBGridBoleto->SetReadOnly(true);
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"DESCRICAO_ORIGEM", "Origem", 90}, std::tuple{"DATA_CRIACAO", "Criação", 120},
          std::tuple{"USUARIO_CRIACAO", "Usuário", 100}, std::tuple{"VALOR_BOLETO", "Valor Boleto", 100},
          std::tuple{"JUSTIFICATIVA", "Justificativa", 330}}) {
        TColumn* c = DBGridBoleto->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }

    // These four are kept as members under fixed names and reused by the handlers, which close
    // each one before binding a new title.
    Q_SolicitaPlugBoleto = ConsultaNomeada(this, "Q_SolicitaPlugBoleto", kSolicitaPlugBoleto);
    Q_InstrucaoValor = ConsultaNomeada(this, "Q_InstrucaoValor", kInstrucaoValor);
    Q_VerficaConversao = ConsultaNomeada(this, "Q_VerficaConversao", kVerficaConversao);
    Q_RetiradaBanco = ConsultaNomeada(this, "Q_RetiradaBanco", kRetiradaBanco);

    // ---- "Serasa/PEFIN": the items with a boleto of their own.
    auto* pnlSerasa = Make<TPanel>(this, tsSerasa, QStringLiteral("pnlBoletoSerasa"), {0, 160, 772, 140});
    pnlSerasa->SetAlign(alBottom);
    pnlSerasa->SetCaption(QString());
    auto* barra = Make<TPanel>(this, pnlSerasa, QStringLiteral("pnlBotoesBoletoSerasa"), {0, 0, 772, 31});
    barra->SetAlign(alTop);
    barra->SetCaption(QString());
    auto* rotulo = Make<TLabel>(this, barra, QStringLiteral("lbBoletoDestino"), {104, 9, 200, 13});
    rotulo->SetCaption(QStringLiteral("Boleto Destino"));
    btnVisualizaBoletoSerasa = Make<TSpeedButton>(this, barra, QStringLiteral("btnVisualizaBoletoSerasa"), {4, 3, 92, 25});
    btnVisualizaBoletoSerasa->SetCaption(QStringLiteral("Visualiza"));
    btnVisualizaBoletoSerasa->SetFlat(true);
    // Starts disabled because the list has not been opened yet; the AfterOpen hook below enables
    // it once there is an item to view.
    btnVisualizaBoletoSerasa->SetEnabled(false);
    btnVisualizaBoletoSerasa->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick);
    Q_BoletoSerasa = ConsultaNomeada(this, "Q_BoletoSerasa", kBoletoSerasa);
    // The view action clears the generated title in the cached row, applies it inside its
    // transaction and confirms the cache after the commit, which needs cached updates on this
    // query.
    Q_BoletoSerasa->SetCachedUpdates(true);
    Upd_BoletoSerasa = Make<TUpdateSQL>(this, QStringLiteral("Upd_BoletoSerasa"));
    Upd_BoletoSerasa->InsertSQL().SetText(QString::fromUtf8(kBoletoSerasaInsere));
    Upd_BoletoSerasa->ModifySQL().SetText(QString::fromUtf8(kBoletoSerasaModifica));
    Upd_BoletoSerasa->DeleteSQL().SetText(QString::fromUtf8(kBoletoSerasaExclui));
    Q_BoletoSerasa->SetUpdateObject(Upd_BoletoSerasa);
    // The key is bound just before each opening, so callers merely close and open the query to
    // follow the current title. When no title is open, 0 is sent.
    Q_BoletoSerasa->BeforeOpen = [this](TDataSet*) {
        TDataSet* t = DSQ_Titulo_Receber->DataSet();
        Q_BoletoSerasa->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(t && t->Active() ? N(t, "CHAVE") : 0);
    };
    Q_BoletoSerasa->AfterOpen = [this](TDataSet* q) {
        if (auto* v = dynamic_cast<TNumericField*>(q->FindField(QStringLiteral("VALOR_BOLETO"))))
            v->SetDisplayFormat(QStringLiteral(",0.00"));
        // Follows the result of each opening: a title without boleto items leaves the button
        // disabled.
        btnVisualizaBoletoSerasa->SetEnabled(!q->IsEmpty());
    };
    DSQ_BoletoSerasa = Make<TDataSource>(this, QStringLiteral("DSQ_BoletoSerasa"));
    DSQ_BoletoSerasa->SetDataSet(Q_BoletoSerasa);
    DBGridBoletoSerasa = Make<TDBGrid>(this, pnlSerasa, QStringLiteral("DBGridBoletoSerasa"));
    DBGridBoletoSerasa->SetAlign(alClient);
    DBGridBoletoSerasa->SetDataSource(DSQ_BoletoSerasa);
    DBGridBoletoSerasa->SetReadOnly(true);
    // Each tuple gives column, heading and width; the columns named here have to be in the select
    // list of kBoletoSerasa.
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"CODIGO_EMPRESA", "Empresa", 70}, std::tuple{"NUMERO_TITULO", "Número Título", 120},
          std::tuple{"NUMERO_TITULO_BANCO", "Número Título Banco", 140}, std::tuple{"DATA_EMISSAO", "Emissão", 90},
          std::tuple{"DATA_VENCIMENTO", "Vencimento", 90}, std::tuple{"VALOR_BOLETO", "Valor", 100}}) {
        TColumn* c = DBGridBoletoSerasa->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }

    // Show step 23 reopens the list; the two tabs set their buttons when activated.
    ReabreBoletos = [this] {
        qryTituloReceberBoleto->Close();
        qryTituloReceberBoleto->Open();
    };
    // The handler already installed is copied before it is replaced. The new one calls the copy
    // first, so the earlier tabs keep their behaviour; calling the member from inside itself would
    // recurse without end.
    auto troca = PageControl1Change;
    PageControl1Change = [this, troca] {
        if (troca) troca();
        TTabSheet* aba = PageControl1->ActivePage();
        if (aba == tsBoleto) AtualizaBotoesBoleto();
        if (aba == tsSerasa) {
            // Read again on each visit to the tab, so changes made elsewhere and a change of title
            // show up without a separate refresh.
            Q_BoletoSerasa->Close();
            Q_BoletoSerasa->Open();
        }
    };
    // The member is looked up when the event fires, so code that wraps PageControl1Change again
    // later is still reached.
    PageControl1->OnChange = [this](TObject*) { PageControl1Change(); };
}

// ===================================================================== availability

void TF_Titulo_Receber_Novo_Detalhe::AtualizaBotoesBoleto() {
    // Computes one answer for all five buttons, then lets the authorisation rule override it. With
    // no open title, or an empty one, everything is disabled first.
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    TF_Titulo_Receber_Novo* browse = Browse();
    bool habilita = false;
    if (t && t->Active() && !t->IsEmpty()) {
        const QString tipo = S(t, "TIPO_COBRANCA");
        const QString calculo = browse ? browse->CALCULO_FATURAMENTO : QString();
        // Under METODO_A a title with any charge type and no outgoing invoice qualifies. Otherwise
        // the type must be 'CO' or the origin 'F': a 'CO' title that has an invoice fails the
        // first test and is accepted by the second.
        if (!tipo.isEmpty() && F(t, "SEQUENCIAL_NOTA_SAIDA")->IsNull() && calculo == QLatin1String("METODO_A"))
            habilita = true;
        else
            habilita = tipo == QLatin1String("CO") || S(t, "ORIGEM") == QLatin1String("F");
    }
    for (TSpeedButton* b : {btnVisualizaBoleto, btnEnviaBoleto, btnNovoBoleto, btnSubstituirBoleto, btnComplementarBoleto})
        b->SetEnabled(habilita);
    // Has to come after the loop, which would otherwise enable again the buttons this rule turns
    // off.
    RegraCartaoBoleto();
}

// For a title with a SUPPLIER_CODIGO_AUTORIZACAO, leaves view and notice as the sole usable
// actions. It may be called before the tab is built or a title is open, and then does nothing.
void TF_Titulo_Receber_Novo_Detalhe::RegraCartaoBoleto() {
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    if (!pnlBotoesBoleto || !t || !t->Active() || t->IsEmpty()) return;
    if (F(t, "SUPPLIER_CODIGO_AUTORIZACAO")->IsNull()) return;
    // The whole panel is disabled and two buttons are switched back on, so a button added to the
    // panel later stays off for these titles unless it is listed here.
    HabilitaControles(pnlBotoesBoleto, false);
    btnVisualizaBoleto->SetEnabled(true);
    btnEnviaBoleto->SetEnabled(true);
}

// True when the title has no linked invoice or its first one has situation 'A'. Otherwise the
// interactive callers get a message and false, and normally answer with Abort, while the batch
// gets an exception carrying the text so that it can record the reason against the title.
bool TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double sequencialTitulo, bool lote) {
    auto q = Avulsa(QString::fromUtf8(kSituacaoNota));
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(sequencialTitulo);
    q->Open();
    if (q->IsEmpty() || S(q.get(), "SITUACAO") == QLatin1String("A")) return true;
    const QString texto = QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal ") + S(q.get(), "NUMERO_DOCUMENTO") +
                          QStringLiteral(" estiver Autorizada!");
    // No message box here: the batch walks many titles and must not stop at each refused one.
    if (lote) throw Exception(texto);
    MessageDlg(texto + QStringLiteral(" Por favor, verifique!"), mtError, TMsgDlgButtons() << mbOK);
    return false;
}

// True when the title has at least one settlement row. New and substitute boletos require false
// and complementary ones require true, so this answer decides which action a title may use.
bool TF_Titulo_Receber_Novo_Detalhe::PossuiHistoricoRecebimento(double sequencialTitulo) {
    // The settlement history tab's own list, for any title.
    auto q = Avulsa(Q_Baixa->SQL().Text());
    // The text comes from Q_Baixa, so its parameter has to keep the name "sequencial". A separate
    // query is used to leave the rows shown on the history tab untouched.
    q->ParamByName(QStringLiteral("sequencial")).SetAsFloat(sequencialTitulo);
    q->Open();
    return !q->IsEmpty();
}

// True when the title has a stored boleto and an instruction that changes its value. A title
// without any boleto gives false whatever its instructions; the query compares no dates.
bool TF_Titulo_Receber_Novo_Detalhe::ValorInstrucaoAlterado(double sequencialTitulo) {
    // The parameter belongs to a shared query, so it is closed first; otherwise Open would keep
    // the rows of the title asked about before.
    Q_InstrucaoValor->Close();
    Q_InstrucaoValor->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(sequencialTitulo);
    Q_InstrucaoValor->Open();
    return !Q_InstrucaoValor->IsEmpty();
}

// ===================================================================== view

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(TObject* Sender) {
    // Cleared before anything else because the offer below may call btnNovoBoletoClick, which runs
    // the batch when this flag is set.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (!btnVisualizaBoleto->Enabled()) return;
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    if (!qryTituloReceberBoleto->Active()) qryTituloReceberBoleto->Open();
    // With nothing stored to show, the user is offered a new boleto and the action ends either
    // way; the new one is not opened by this handler.
    if (qryTituloReceberBoleto->IsEmpty()) {
        if (OfereceGerar()) btnNovoBoletoClick(Sender);
        return;
    }
    // The reason has already been shown, so Abort leaves silently: it raises the exception that
    // VCL does not report.
    if (!VerificaSituacaoNota(N(t, "CHAVE"), false)) Abort();
    std::unique_ptr<TF_eDocImpressaoBoleto, TFormFree> boleto(CreateForm<TF_eDocImpressaoBoleto>(this));
    Global<TF_eDocImpressaoBoleto> global(F_eDocImpressaoBoleto, boleto.get());
    boleto->ImpressaoBoletoPelaTelaTituloReceber = false;
    // The company is set before the print call, which receives just the title's key.
    boleto->Empresa = N(t, "CODIGO_EMPRESA");
    boleto->ImprimeBoletoGerado(N(t, "CHAVE"), true);
}

// ===================================================================== new boleto

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(TObject*) {
    // Serves both roads: one boleto through the dialog for the open title, or the batch over the
    // browse's marked titles when ImpressaoBoletoPelaTelaTituloReceber is set. The checks run from
    // invoice to receipts to changed value to account, and the first that fails ends the action.
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    // 4.1 / 5. A row being edited is stored first and stays in edit.
    if (t && (t->State() == dsEdit || t->State() == dsInsert)) {
        // Later steps read the title from the database by its key, so pending edits must be stored
        // first. Edit is called again only if storing left the row in browse state.
        Grava();
        if (t->State() == dsBrowse) t->Edit();
    }
    // Tested after the row is stored, so a disabled button still leaves the edits saved.
    if (!btnNovoBoleto->Enabled()) return;
    // Must come before the checks on the current row, since the batch makes its own checks for
    // each title.
    if (ImpressaoBoletoPelaTelaTituloReceber) {
        NovoBoletoLote();
        return;
    }
    const double chave = N(t, "CHAVE");
    // 4.2
    if (!VerificaSituacaoNota(chave, false)) Abort();
    // A title with receipts is sent to the complementary option, which in turn demands that
    // history.
    if (PossuiHistoricoRecebimento(chave)) {
        Informa(kRecusaHistorico);
        return;
    }
    if (ValorInstrucaoAlterado(chave)) {
        Informa(kRecusaValor);
        return;
    }
    // 4.3
    const double contaBoleto = F(t, "SEQ_CONTA_CORRESPONDENTE")->IsNull() ? N(t, "SEQUENCIAL_CONTA_CORRENTE")
                                                                          : N(t, "SEQ_CONTA_CORRESPONDENTE");
    // The corresponding account takes precedence over the title's own when it is filled: with 12
    // as own account and 30 as corresponding one, 30 is passed. A refusal ends the action without
    // any further message from this handler.
    if (!BoletoHomologado(S(t, "NUMERO_CONTA"), true, N(t, "ID_ESPECIE_COBRANCA"), contaBoleto)) return;
    // 4.4
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto, TFormFree> dialogo(
        CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this));
    Global<TF_Titulo_Receber_Novo_Detalhe_Boleto> global(F_Titulo_Receber_Novo_Detalhe_Boleto, dialogo.get());
    dialogo->setSequencialTitulo(chave);
    Q_ParametrosVenda->Close();
    Q_ParametrosVenda->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
    Q_ParametrosVenda->Open();
    // A company without a parameter row, or with the column null, gets false here, the same as an
    // explicit 0.
    dialogo->habilitaOpcaoValorDocumento(!Q_ParametrosVenda->IsEmpty() &&
                                         N(Q_ParametrosVenda, "DESCONTO_ABATIMENTO_BOLETO") == 1);
    dialogo->ShowModal();
    // 4.5
    if (dialogo->getNovoBoletoGerado()) {
        qryTituloReceberBoleto->Close();
        qryTituloReceberBoleto->Open();
    }
}

// Walks the browse's list and issues a boleto for each marked title that has none. The first valid
// title shows the dialog, and the later ones replay the answers kept in the browse. Most refusals
// are recorded as inconsistencies and the walk goes on, but receipts or a changed value end the
// whole run with an exception.
void TF_Titulo_Receber_Novo_Detalhe::NovoBoletoLote() {
    TF_Titulo_Receber_Novo* browse = Browse() ? Browse() : F_Titulo_Receber_Novo;
    if (!browse) return;
    TQuery* lista = browse->Q_Titulo_Receber;
    // Keeps the grid from following the cursor through the list; it is undone by the guard below,
    // whichever way the method ends.
    lista->DisableControls();
    // One dialog for the run; an error inside it releases it, and the next
    // title gets a new one that still reuses the first answers.
    TF_Titulo_Receber_Novo_Detalhe_Boleto* dialogo = nullptr;
    auto cria = [&] {
        // The flag is saved around the creation so that a replacement dialog made after an error
        // does not change it. Losing it would show the dialog again in the middle of the run.
        const bool mostrou = vMostrouTelaImpressaoBoleto;
        dialogo = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
        F_Titulo_Receber_Novo_Detalhe_Boleto = dialogo;
        vMostrouTelaImpressaoBoleto = mostrou;
    };
    auto solta = [&] {
        if (!dialogo) return;
        // The global is cleared only while it still names this dialog, so a pointer set by other
        // code is left alone. It is cleared before Free, so it is never seen pointing at a
        // released form.
        if (F_Titulo_Receber_Novo_Detalhe_Boleto == dialogo) F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
        dialogo->Free();
        dialogo = nullptr;
    };
    // Runs the cleanup from its destructor, so a return, an exception or the normal end all
    // release the dialog and enable the controls. It is declared before the first cria() so that a
    // failure there is covered as well.
    struct Fim {
        std::function<void()> f;
        ~Fim() { f(); }
    } fim{[&] {
        solta();
        lista->EnableControls();
    }};
    cria();
    for (lista->First(); !lista->Eof(); lista->Next()) {
        // Takes marked titles without a boleto: check 1 with QTDE_BOLETOS 0 goes on, check 1 with
        // QTDE_BOLETOS 2 is skipped. The continue still reaches Next in the loop header.
        if (N(lista, "check") != 1 || N(lista, "QTDE_BOLETOS") != 0) continue;
        const double chave = N(lista, "SEQUENCIAL_TITULO_RECEBER");
        // 5.1
        auto limpa = Avulsa(QStringLiteral("DELETE FROM KALDO_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = "
                                           ":SEQUENCIAL_TITULO_RECEBER"));
        // Entries of an earlier run are removed before the checks, so what remains for the title
        // describes this run. Titles skipped above keep theirs.
        limpa->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(chave);
        limpa->ExecSQL();
        // 5.2, 5.3
        if (S(lista, "TIPO_COBRANCA") != QLatin1String("CO")) {
            browse->InsereInconsistencia(chave, U(kSomenteCobranca));
            continue;
        }
        if (!F(lista, "DATA_BAIXA")->IsNull()) {
            browse->InsereInconsistencia(chave, U(kLiquidado));
            continue;
        }
        // Lets one title gather several reasons: a refused invoice does not stop the account
        // check, and both end up recorded before the title is skipped.
        bool inconsistente = false;
        // 5.4
        try {
            // The handler for EAbort has to precede the one for Exception, its base class; in the
            // other order an abort would be recorded as an inconsistency and the run would carry
            // on.
            VerificaSituacaoNota(chave, true);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            browse->InsereInconsistencia(chave, e.Message());
            inconsistente = true;
        }
        // 5.5 (the guard releases the dialog and enables the controls)
        if (PossuiHistoricoRecebimento(chave)) throw Exception(U(kRecusaHistorico));
        // Thrown outside any try of this loop, so titles further down the list are not processed.
        // Those already handled keep their boletos.
        if (ValorInstrucaoAlterado(chave)) throw Exception(U(kRecusaValor));
        // 5.6
        if (N(lista, "SEQUENCIAL_CONTA_CORRENTE") <= 0) {
            browse->InsereInconsistencia(chave, QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!"));
            // The flag distinguishes a missing account from one without approval. It is
            // overwritten by each title refused in this step, so after the run it reflects the
            // last of them.
            vErroHomologacao = false;
            inconsistente = true;
        } else {
            const double contaBoleto = F(lista, "SEQ_CONTA_CORRESPONDENTE")->IsNull() ? N(lista, "SEQUENCIAL_CONTA_CORRENTE")
                                                                                      : N(lista, "SEQ_CONTA_CORRESPONDENTE");
            // The second argument is false here and true in the interactive action; the refusal is
            // recorded against the title with the text built below.
            if (!BoletoHomologado(S(lista, "NUMERO_CONTA"), false, N(lista, "ID_ESPECIE_COBRANCA"), contaBoleto)) {
                vErroHomologacao = true;
                browse->InsereInconsistencia(
                    chave, QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + QLatin1Char('"') +
                               QLatin1Char(' ') + S(lista, "NUMERO_CONTA") + QLatin1Char(' ') + QLatin1Char('"') +
                               QStringLiteral(", espécie de cobrança ") +
                               FormatFloat(QStringLiteral("00000"), N(lista, "ID_ESPECIE_COBRANCA")) +
                               QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o administrador "
                                              "do sistema!"));
                inconsistente = true;
            }
        }
        if (inconsistente) continue;
        // 5.7
        try {
            // Null here means that an earlier title failed and its dialog was released by the
            // catch below.
            if (!dialogo) cria();
            dialogo->ImpressaoBoletoPelaTelaTituloReceber = true;
            dialogo->setSequencialTitulo(chave);
            // From the second valid title on, the stored base date, justification and value option
            // are put into the dialog and its own buttons are clicked from code. The boleto thus
            // goes through the same handlers a user would trigger, without the window being shown.
            if (vMostrouTelaImpressaoBoleto) {
                dialogo->edtDataBase->SetDate(browse->ImpressaoBoletoDataBase);
                dialogo->mmJustificativa->Lines()->SetText(browse->ImpressaoBoletoJustificativa);
                dialogo->rdgValorDocumento->SetItemIndex(browse->ImpressaoBoletoValorDocumento);
                // Just 'V' asks for the preview; any other value of ImprimeVisualiza prints.
                if (browse->ImprimeVisualiza != QLatin1String("V")) dialogo->B_Imprime->Click();
                else dialogo->B_Visualiza->Click();
                dialogo->B_Sair->Click();
            } else {
                // Set before the dialog opens, so the titles after this one do not ask again, even
                // when this one fails with an error.
                vMostrouTelaImpressaoBoleto = true;
                dialogo->HabilitaDesabilitaComponentes(browse->BoletosNovos > 0);
                dialogo->ShowModal();
            }
        } catch (const Exception& e) {
            browse->InsereInconsistencia(chave, e.Message());
            // The failed dialog may hold a half-finished state, so it is not reused for the next
            // title.
            solta();
        }
    }
}

// ===================================================================== substitute and complementary

void TF_Titulo_Receber_Novo_Detalhe::BoletoDerivado(const QString& origem) {
    // Common ending of the substitute ("S") and complementary ("C") actions, which have already
    // made their checks. It shows the derivation form modally and afterwards brings the editor up
    // to date with the original title's open amount, which the form's work may have changed.
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    {
        std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, TFormFree> tela(
            CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(this));
        Global<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> global(F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar,
                                                                          tela.get());
        // The form is asked for its default caption in the complementary case; caption and origin
        // are both set before ShowModal so that the form opens with them.
        if (origem == QLatin1String("S")) tela->SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
        tela->v_origem_processo = origem;
        // The row is refreshed also when the screen ends with an error.
        struct Recarrega {
            // The refresh sits in a destructor. As the last local declared it is the first
            // destroyed, so it runs while the derivation form and its global still exist.
            TF_Titulo_Receber_Novo_Detalhe* d;
            TDataSet* t;
            ~Recarrega() {
                // A destructor must not let an exception out, which would end the program, so a
                // failed refresh is dropped. That also keeps an error raised by the form itself as
                // the one that propagates.
                try {
                    // The field can be assigned only while the row is in edit or insert state;
                    // after a save it may be back in browse state.
                    if (t->State() == dsBrowse) t->Edit();
                    // The lookup takes a table, a column and a key column. An inline select is
                    // passed as the table so that the package function can be read like an
                    // ordinary column: X.V is the open value and X.K the title's key.
                    const Variant aberto = BuscaValorCampo(
                        QStringLiteral("(SELECT KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) V, "
                                       "T.SEQUENCIAL_TITULO_RECEBER K FROM KALDO_FIN.TITULO_RECEBER T) X"),
                        QStringLiteral("X.V"), QStringLiteral("X.K"), t->FieldByName(QStringLiteral("CHAVE"))->Value());
                    t->FieldByName(QStringLiteral("VALOR_ABERTO"))->SetValue(aberto);
                    // Runs the editor's own show sequence again, which reloads what depends on the
                    // title.
                    d->FormShow(d);
                } catch (...) {
                }
            }
        } recarrega{this, t};
        tela->ShowModal();
    }
}

// For titles that have a boleto but no receipts. The checks go in this order: stored boleto,
// invoice, title not itself derived, no receipts, then withdrawal from the bank and a value still
// due. The database package is asked before the receipts test, but its answer is used after it.
void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(TObject*) {
    if (!btnSubstituirBoleto->Enabled()) return;
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    const double chave = N(t, "CHAVE");
    if (!qryTituloReceberBoleto->Active()) qryTituloReceberBoleto->Open();
    if (qryTituloReceberBoleto->IsEmpty()) {
        Informa("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
        return;
    }
    if (!VerificaSituacaoNota(chave, false)) Abort();
    Q_VerficaConversao->Close();
    Q_VerficaConversao->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(chave);
    Q_VerficaConversao->Open();
    // Any row means the title came from a derived boleto; the user sees why, then Abort ends the
    // action.
    if (!Q_VerficaConversao->IsEmpty()) {
        MessageDlg(QStringLiteral("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto "
                                  "Substituto ou Complementar! "),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    Q_RetiradaBanco->Close();
    Q_RetiradaBanco->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(chave);
    Q_RetiradaBanco->Open();
    if (PossuiHistoricoRecebimento(chave)) {
        Informa(kRecusaHistorico);
        return;
    }
    const double retirada = N(Q_RetiradaBanco, "POSSUI_RETIRADA_BANCO");
    const double atualizado = N(t, "VALOR_ATUALIZADO");
    // With withdrawal 1 and an updated value of 150 the substitute form opens. With 1 and 0 the
    // user is told the title is already settled. With 0 the missing withdrawal instruction is
    // named, whatever the value.
    if (retirada == 1 && atualizado > 0) {
        BoletoDerivado(QStringLiteral("S"));
    } else if (retirada != 0) {
        if (atualizado == 0) Informa("Operação não permitida porque o título já foi baixado. Por favor verifique!");
    } else {
        MessageDlg(QStringLiteral("Operação não permitida! O título não possui a instrução (") +
                       S(Q_ParametrosVenda, "CODIGO_INSTRUCAO_CANCELAMENTO") +
                       QStringLiteral(") de retirada do banco. Por favor verifique!"),
                   mtInformation, TMsgDlgButtons() << mbOK);
    }
}

// The counterpart of btnSubstituirBoletoClick for titles with receipts: the same boleto, invoice
// and derivation checks, but the history test is reversed. A title without receipts is pointed to
// the substitute option.
void TF_Titulo_Receber_Novo_Detalhe::btnComplementarBoletoClick(TObject*) {
    if (!btnComplementarBoleto->Enabled()) return;
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    const double chave = N(t, "CHAVE");
    if (!qryTituloReceberBoleto->Active()) qryTituloReceberBoleto->Open();
    if (qryTituloReceberBoleto->IsEmpty()) {
        Informa("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
        return;
    }
    if (!VerificaSituacaoNota(chave, false)) Abort();
    Q_VerficaConversao->Close();
    Q_VerficaConversao->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(chave);
    Q_VerficaConversao->Open();
    if (!Q_VerficaConversao->IsEmpty()) {
        MessageDlg(QStringLiteral("Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto "
                                  "Substituto ou Complementar! "),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    Q_RetiradaBanco->Close();
    Q_RetiradaBanco->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(chave);
    Q_RetiradaBanco->Open();
    if (!PossuiHistoricoRecebimento(chave)) {
        Informa("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção "
                "Substituir!");
        return;
    }
    // Both conditions share one refusal text, which is why that message mentions the missing
    // instruction and the settled title together.
    if (N(Q_RetiradaBanco, "POSSUI_RETIRADA_BANCO") == 1 && N(t, "VALOR_ATUALIZADO") > 0) {
        BoletoDerivado(QStringLiteral("C"));
    } else {
        MessageDlg(QStringLiteral("Operação não permitida! O título não possui a instrução (") +
                       S(Q_ParametrosVenda, "CODIGO_INSTRUCAO_CANCELAMENTO") +
                       QStringLiteral(") de retirada do banco, ou já está baixado. Por favor verifique!"),
                   mtInformation, TMsgDlgButtons() << mbOK);
    }
}

// ===================================================================== notice

void TF_Titulo_Receber_Novo_Detalhe::btnEnviaBoletoClick(TObject* Sender) {
    // Writes the latest boleto to a temporary file, fills the recipient's tags, attaches the file
    // to a notification form and shows it. The file has to stay on disk until that form is gone,
    // which fixes the order of the last steps.
    if (!btnEnviaBoleto->Enabled()) return;
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    // 8.1
    if (!qryTituloReceberBoleto->Active()) qryTituloReceberBoleto->Open();
    if (qryTituloReceberBoleto->IsEmpty()) {
        if (OfereceGerar()) btnNovoBoletoClick(Sender);
        return;
    }
    // 8.2
    if (MessageDlg(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    // 8.3 The latest boleto into the private per-user folder, under its base
    // name only: the stored name never chooses the folder.
    qryTituloReceberBoleto->First();
    // A stored "pasta/abc.pdf" becomes "abc.pdf" before the name is made valid for the file
    // system.
    QString nome = NomeArquivoValido(QFileInfo(S(qryTituloReceberBoleto, "NOME_ARQUIVO").trimmed()).fileName());
    // Covers an empty name and the two directory names. Title 1234 gives boleto_1234.pdf; the 'f'
    // format with no decimals stops a large key from being written with an exponent.
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        nome = QStringLiteral("boleto_%1.pdf").arg(N(t, "CHAVE"), 0, 'f', 0);
    QString pasta;
    PastaTemporaria(pasta);
    const QString caminho = QDir(pasta).filePath(nome);
    {
        // The block closes the file, and so flushes it, before its size is read and it is
        // attached. Truncate discards the content of a leftover file with the same name.
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho);
        arquivo.write(F(qryTituloReceberBoleto, "BOLETO_IMPRESSO")->AsBytes());
    }
    ArquivoNotificacao = caminho;
    // Declared before the notification form, so when an exception unwinds the form is released
    // first and the file is removed after it.
    struct Apaga {
        QString c;
        ~Apaga() { QFile::remove(c); }
    } apaga{caminho};
    // 8.4
    TEntidade destinatario;
    destinatario.idEntidade = F(t, "ID_ENTIDADE")->Value();
    // Values for the placeholders a notification text may contain. Those about overdue lists,
    // credit limit and remittance have no meaning for a single title and are handed over as empty
    // strings.
    const struct {
        const char* tag;
        Variant valor;
    } tags[] = {
        {"<EMPRESA_CNPJ>", F(t, "EMPRESA_CNPJ")->Value()},
        {"<EMPRESA_RAZAO_SOCIAL>", F(t, "EMPRESA_RAZAO_SOCIAL")->Value()},
        {"<EMPRESA_ENDERECO>", F(t, "EMPRESA_ENDERECO")->Value()},
        {"<EMPRESA_CEP>", F(t, "EMPRESA_CEP")->Value()},
        {"<EMPRESA_UF>", F(t, "EMPRESA_UF")->Value()},
        {"<EMPRESA_CIDADE>", F(t, "EMPRESA_CIDADE")->Value()},
        {"<LISTA_ANEXO>", Variant(nome)},
        {"<CLIENTE_CNPJ>", F(t, "CLIENTE_CNPJ")->Value()},
        {"<CLIENTE_RAZAO_SOCIAL>", F(t, "RAZAO_SOCIAL_CLIENTE")->Value()},
        {"<CLIENTE_LISTA_ATRASADOS>", Variant(QString())},
        {"<CLIENTE_TOTAL_ATRASADOS>", Variant(QString())},
        {"<CLIENTE_LISTA_VENCER>", Variant(QString())},
        {"<CLIENTE_TOTAL_VENCER>", Variant(QString())},
        {"<CLIENTE_LISTA_ABERTOS>", Variant(QString())},
        {"<CLIENTE_TOTAL_ABERTOS>", Variant(QString())},
        {"<CLIENTE_LIMITE_CREDITO>", Variant(QString())},
        {"<CLIENTE_SALDO_LIMITE_CREDITO>", Variant(QString())},
        {"<DATA_REMESSA>", Variant(QString())},
        {"<CONTA_REMESSA>", Variant(QString())},
        {"<AGENCIA_REMESSA>", Variant(QString())},
        {"<CLIENTE_TITULOS_VENCIMENTO_DIA>", Variant(QString())},
        {"<RAZAO_SOCIAL_REPRESENTANTE>", F(t, "RAZAO_SOCIAL_REPRESENTANTE")->Value()},
        {"<TITULO_NUMERO_NOTA>", F(t, "NOTA_SAIDA")->Value()},
        {"<TITULO_DATA_VENCIMENTO>", Variant(F(t, "DATA_VENCIMENTO")->AsString())},
    };
    for (const auto& g : tags) destinatario.adicionarTag(Variant(QString::fromLatin1(g.tag)), g.valor);
    TListaEntidades lista;
    // The list stores the address of the local recipient, not a copy made here, so destinatario
    // has to outlive the list and the calls that use it.
    lista.emplace_back(VarToStr(destinatario.idEntidade), &destinatario);
    std::unique_ptr<TF_Notify, TFormFree> notifica(CreateForm<TF_Notify>(this));
    // 8.5
    notifica->gerenciarNotificacoes(1, QStringLiteral("KALDO_VEN.ENTIDADE"), lista, N(t, "CODIGO_EMPRESA"), true);
    // 8.6
    TAnexo anexo;
    anexo.caminhoArquivo = caminho;
    anexo.nomeArquivo = nome;
    anexo.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
    anexo.idEntidade = 0;
    // Adds the attachment once per recipient; the list built above has one entry, so the file is
    // attached once.
    for (std::size_t i = 0; i < lista.size(); ++i) notifica->adicionarAnexo(anexo, 0);
    // 8.7
    Q_Parametro->Close();
    Q_Parametro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
    Q_Parametro->Open();
    // The standard text replaces subject and body when the company has ENVIAR_EMAIL_BOLETO at 1
    // and the text exists. In the other cases the form opens with what it already holds.
    if (!Q_Parametro->IsEmpty() && N(Q_Parametro, "ENVIAR_EMAIL_BOLETO") == 1) {
        auto texto = Avulsa(QString::fromUtf8(kAutoTexto));
        texto->ParamByName(QStringLiteral("ID_AUTO_TEXTO")).SetValue(F(Q_Parametro, "ID_AUTO_TEXTO")->Value());
        texto->Open();
        if (!texto->IsEmpty()) {
            notifica->edtAssunto->SetText(S(texto.get(), "ASSUNTO"));
            notifica->meMensagens->Lines()->Clear();
            notifica->meMensagens->Lines()->Add(S(texto.get(), "MENSAGEM"));
        }
    }
    // 8.8 The copy goes with the form.
    notifica->ShowModal();
    // Destroyed explicitly so that the form is gone before the member is cleared and before the
    // guard deletes the file at the end of the method.
    notifica.reset();
    ArquivoNotificacao.clear();
}

// ===================================================================== PEFIN boleto

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(TObject*) {
    // Shows the boleto of a PEFIN item by way of a temporary title: the package creates it, it is
    // committed, the boleto is generated from it, and then it is deleted and the item's link is
    // cleared. Two transactions are used, so the error road has to undo the committed part by
    // hand.
    if (!btnVisualizaBoletoSerasa->Enabled() || !Q_BoletoSerasa->Active() || Q_BoletoSerasa->IsEmpty()) return;
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    TDataSet* item = Q_BoletoSerasa;
    // 9.1
    if (F(item, "DATA_FECHAMENTO")->IsNull() && F(item, "USUARIO_FECHAMENTO")->IsNull()) {
        MessageDlg(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa ") + S(item, "NUMERO_REMESSA") +
                       QStringLiteral(" ainda não foi fechada. Por favor, verifique!"),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // Key and base date are copied now because the query is closed and reopened below, which moves
    // its cursor.
    const double id = N(item, "ID_SERASA_PEFIN_ITEM");
    const TDateTime dataBase = F(item, "DATA_BASE")->AsDateTime();
    TDatabase* banco = Q_BoletoSerasa->Database();
    double temporario = 0;
    // The temporary title (committed by its block) is removed on every road.
    auto apagaTemporario = [&] {
        if (temporario == 0) return;
        auto apaga = Avulsa(QStringLiteral("DELETE FROM KALDO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
        apaga->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(temporario);
        apaga->ExecSQL();
        auto limpa = Avulsa(QStringLiteral("UPDATE KALDO_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = NULL "
                                           "WHERE ID_SERASA_PEFIN_ITEM = :ID"));
        limpa->ParamByName(QStringLiteral("ID")).SetAsFloat(id);
        limpa->ExecSQL();
    };
    try {
        // 9.2, 9.3
        if (!banco->InTransaction()) banco->StartTransaction();
        {
            // The package function is called through a select and returns the key of the title it
            // created, which is remembered before the commit so that cleanup can find it.
            auto gera = Avulsa(QStringLiteral("SELECT /*PRG #4050*/ KALDO_FIN_PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN(:ID) CHAVE"));
            gera->ParamByName(QStringLiteral("ID")).SetAsFloat(id);
            gera->Open();
            temporario = gera->Fields()[0]->AsFloat();
            // From here a rollback no longer removes the title, which is why the error road calls
            // apagaTemporario.
            banco->Commit();
        }
        if (!banco->InTransaction()) banco->StartTransaction();
        // 9.4
        Q_BoletoSerasa->Close();
        Q_BoletoSerasa->Open();
        Q_BoletoSerasa->Locate(QStringLiteral("ID_SERASA_PEFIN_ITEM"), Variant(id));
        // The clause list is emptied before the new key goes in, so the boleto is generated for
        // this title and not also for one left by an earlier use.
        LimpaClausulaIn(10);
        InsereClausulaIn(10, Variant(N(item, "SEQUENCIAL_TITULO_GERADO")));
        // 9.5
        {
            // The block releases the boleto form, and gives the global back, before the title it
            // was built from is deleted.
            std::unique_ptr<TF_eDocImpressaoBoleto, TFormFree> boleto(CreateForm<TF_eDocImpressaoBoleto>(this));
            Global<TF_eDocImpressaoBoleto> global(F_eDocImpressaoBoleto, boleto.get());
            boleto->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
            boleto->ID_SERASA_PEFIN_ITEM = id;
            boleto->Imprimir = 0;
            boleto->Empresa = N(t, "CODIGO_EMPRESA");
            boleto->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, dataBase, QString(), true, true, false);
        }
        // 9.6
        {
            auto apaga = Avulsa(QStringLiteral("DELETE FROM KALDO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
            apaga->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(temporario);
            apaga->ExecSQL();
        }
        // The link is cleared in the cached row and sent by ApplyUpdates in the same transaction
        // as the delete, so both take effect together.
        Q_BoletoSerasa->Edit();
        F(item, "SEQUENCIAL_TITULO_GERADO")->Clear();
        Q_BoletoSerasa->Post();
        Q_BoletoSerasa->ApplyUpdates();
        if (banco->InTransaction()) banco->Commit();
    } catch (...) {
        // 9.7
        if (banco->InTransaction()) banco->Rollback();
        if (Q_BoletoSerasa->Active()) Q_BoletoSerasa->CancelUpdates();
        try {
            apagaTemporario();
        } catch (const Exception&) {
            // The first error is the one the user must see.
        }
        // Rethrows the original error, as the inner catch has kept a failed cleanup from replacing
        // it.
        throw;
    }
    // Empties the update cache once the database commit has succeeded. Done earlier, a failed
    // commit would leave the row looking saved.
    Q_BoletoSerasa->CommitUpdates();
}

} // namespace kaldo
