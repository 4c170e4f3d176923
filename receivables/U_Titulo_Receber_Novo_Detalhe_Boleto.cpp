/*
 * Drives the dialog that previews, prints or e-mails the boleto of one receivable title.
 * setSequencialTitulo chooses the title, and the queries bind it, the base date and the value
 * choice in their BeforeOpen handlers, so reopening a query is enough to pick up changed inputs.
 * Preview and print meet in VisualizaImprime, which checks the input and then, by the account's
 * TIPO_REMESSA, takes CaminhoServico or F_eDocImpressaoBoleto. NovoBoletoGerado is shared by the
 * buttons, so a boleto already generated can be reprinted or notified without generating another.
 * FormCreate must run before the buttons work: it creates F_eDocImpressaoBoleto and saves the SQL
 * that CaminhoServico restores.
 */
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "boleto/U_PlugBoleto.h"
#include "core/U_KALDO.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace kaldo {

using namespace vcl;

// HabilitaDesabilitaComponentes works on the form this points to and does nothing while it is
// null; the destructor resets it.
TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace {

// The titles query of the registration: the title when it is not settled,
// one row per linked invoice; the columns the service's table and the
// registration read.
constexpr const char16_t* kParametrosPlugBoleto = uR"(SELECT /*PRG# 9070*/ DISTINCT
       TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.NUMERO_TITULO_BANCO, TR.DESCONTO, TR.DATA_DESCONTO,
       CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN CAST(P.NUMERO_PEDIDO AS VARCHAR)
                                      WHEN 'N' THEN CAST(NS.NOTA_SAIDA AS VARCHAR)
                                      ELSE TR.NUMERO_TITULO END NUMERO_TITULO,
       CASE WHEN CAST(:OPCAO_VALOR AS INTEGER) = 2 THEN CAST(:DATA_BASE AS TIMESTAMP)
            WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TR.DATA_VENCIMENTO_ORIGINAL
            ELSE TR.DATA_VENCIMENTO END DATA_VENCIMENTO,
       COALESCE(CASE CAST(:OPCAO_VALOR AS INTEGER)
                  WHEN 0 THEN TR.VALOR
                  WHEN 1 THEN KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER,
                                CASE WHEN COALESCE(TR.CODIGO_INDICE, 1) = 1 THEN LOCALTIMESTAMP(0)
                                     ELSE CAST(:DATA_BASE AS TIMESTAMP) END)
                  ELSE KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER,
                         CAST(:DATA_BASE AS TIMESTAMP)) END, 0) VALOR,
       REGEXP_REPLACE(C.CNPJ, '[./-]', '', 'g') CNPJ_CLIENTE,
       C.RAZAO_SOCIAL NOME_CLIENTE, CP.UF, CP.CIDADE,
       CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
            THEN CONCAT(C.ENDERECO_COBRANCA, ', ', C.NUMERO_COBRANCA) ELSE CONCAT(C.ENDERECO, ', ', C.NUMERO) END ENDERECO,
       CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
            THEN C.BAIRRO_COBRANCA ELSE C.BAIRRO END BAIRRO,
       REGEXP_REPLACE(CASE WHEN TRIM(CONCAT(C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA)) <> ''
                           THEN C.CEP_COBRANCA ELSE C.CEP END, '[^0-9]', '', 'g') CEP,
       CASE WHEN ECO.CEP IS NOT NULL THEN CONCAT(ECO.CEP, ' ', ECO.CIDADE, ' ', ECO.UF)
            ELSE CONCAT(EM.CEP, ' ', EM.CIDADE, ' ', EM.UF) END COMPLEMENTO_CEDENTE,
       EM.EMAIL_FINANCEIRO,
       'Brasil' "SacadoEnderecoPais",
       B.CODIGO_BANCO,
       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN BCOR.LOCAL_PAGAMENTO ELSE B.LOCAL_PAGAMENTO END LOCAL_PAGAMENTO,
       CO.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CO.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,
       CO.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, CO.ACEITE_COBRANCA,
       COALESCE(CC.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO,
       TR.ID_INTEGRACAO_PLUGBOLETO,
       E.ID_ESPECIE_COBRANCA, E.MULTA, E.CARTEIRA, CA.DIAS_PROTESTO,
       ROUND(TR.VALOR * TR.MULTA / 100, 2) VALOR_MULTA,
       NS.NOTA_SAIDA,
       COALESCE((SELECT SUM(CASE WHEN IT.TIPO_MODIFICACAO = 'S' THEN -1 ELSE 1 END
                            * COALESCE(CAST(NULLIF(REPLACE(KALDO.RETIRA_ESPACOS(IT.COMPLEMENTO), ',', '.'), '') AS NUMERIC), 0))
                   FROM KALDO_FIN.INSTRUCAO_TITULO IT
                   JOIN KALDO_FIN.INSTRUCAO_COBRANCA ICB ON ICB.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
                  WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
                    AND ICB.CAMPO_MODIFICACAO = 'A'
                    AND ICB.TIPO_COMPLEMENTO = 'N'
                    AND NOT EXISTS (SELECT 1 FROM KALDO_FIN.INSTRUCAO_BANCO IB
                                     WHERE IB.CODIGO_BANCO = TR.CODIGO_BANCO
                                       AND IB.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
                                       AND IB.NAO_ENVIAR = 1)), 0) DESCONTO_ABATIMENTO
  FROM KALDO_FIN.TITULO_RECEBER TR
  JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.CEP CP ON CP.CEP = C.CEP
  JOIN KALDO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = TR.CODIGO_EMPRESA
  JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CO
         ON CO.SEQUENCIAL_CONTA_CORRENTE = COALESCE(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)
  LEFT JOIN KALDO_FIS.EMPRESA ECO ON ECO.CODIGO_EMPRESA = CO.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CTC ON CTC.SEQUENCIAL_CONTA_CORRENTE = TR.SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN KALDO_FIN.BANCO BCOR ON BCOR.CODIGO_BANCO = CTC.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.CARTEIRA CA ON CA.CODIGO_BANCO = TR.CODIGO_BANCO AND CA.CARTEIRA = E.CARTEIRA
  LEFT JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
 WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER
   AND TR.DATA_BAIXA IS NULL
 ORDER BY NS.NOTA_SAIDA)";

// The one-row derived table with a LEFT JOIN yields exactly one row even when the account
// parameter matches nothing. UTILIZA_OBSERVACAO_BOLETO is then NULL, the CASE falls to ELSE, and
// the bank's text is used. The account's own text wins only when its flag is 1, even if that text
// is empty.
constexpr const char16_t* kObsBanco = uR"(SELECT /*PRG# 9070*/ CASE WHEN CO.UTILIZA_OBSERVACAO_BOLETO = 1 THEN CO.OBSERVACAO_BOLETO
                   ELSE (SELECT B.OBSERVACAO_BOLETO FROM KALDO_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO) END OBSERVACAO_BOLETO
  FROM (SELECT 1) UM
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE)";

// The query is owned by dono, which frees it, so callers keep a plain pointer and must not delete
// it.
TQuery* Consulta(TComponent* dono, const char* nome, const QString& sql) {
    auto* q = new TQuery(dono);
    q->SetName(QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// Opening a dataset that is already active does nothing, so the Close is what makes BeforeOpen
// bind the current values and the rows be read again.
void Reabre(TDataSet* q) {
    q->Close();
    q->Open();
}

// Takes the day from the server's clock, so a wrong clock on the workstation does not shift the
// base date. The time is cut off because the result is compared with pure dates: a title due today
// must count as not yet overdue at any hour.
TDateTime Hoje() { return DateOf(DataHoraServidor()); }

} // namespace

// Builds the controls in code and ties each query's parameters to the form's state. Nothing is
// opened here, since the title is not known yet.
TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent* owner) : TF_Print_Form5(owner) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"));
    SetCaption(QStringLiteral("Impressão Boleto"));
    SetPosition(poScreenCenter);
    SetClientWidth(400);
    SetClientHeight(236);
    auto rotulo = [this](TLabel*& l, const char* nome, const char* texto, int top) {
        l = new TLabel(this);
        l->SetName(QString::fromLatin1(nome));
        l->SetParent(this);
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(12, top, 120, 15);
    };
    rotulo(lblDataBase, "lblDataBase", "Data Base", 50);
    edtDataBase = new TDateEdit(this);
    edtDataBase->SetName(QStringLiteral("edtDataBase"));
    edtDataBase->SetParent(this);
    edtDataBase->SetBounds(12, 66, 110, 23);
    rotulo(lblJustificativa, "lblJustificativa", "Justificativa", 96);
    mmJustificativa = new TMemo(this);
    mmJustificativa->SetName(QStringLiteral("mmJustificativa"));
    mmJustificativa->SetParent(this);
    mmJustificativa->SetBounds(12, 112, 376, 56);
    rdgValorDocumento = new TRadioGroup(this);
    rdgValorDocumento->SetName(QStringLiteral("rdgValorDocumento"));
    rdgValorDocumento->SetParent(this);
    rdgValorDocumento->SetCaption(QStringLiteral("Valor Documento"));
    rdgValorDocumento->SetBounds(12, 174, 376, 50);
    rdgValorDocumento->SetColumns(3);
    // The order of these three items is a contract. The index goes as it is into OPCAO_VALOR and
    // GerarBoleto, and index 2 switches on the base date rules in rdgValorDocumentoClick and
    // VisualizaImprime, so a new or moved item needs changes in those places too.
    rdgValorDocumento->Items()->Add(QStringLiteral("Valor Original"));
    rdgValorDocumento->Items()->Add(QStringLiteral("Valor Em Aberto"));
    rdgValorDocumento->Items()->Add(QStringLiteral("Valor Atualizado"));
    rdgValorDocumento->SetItemIndex(0);
    rdgValorDocumento->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick);

    // The setting belongs to the company, so the query reaches it through the title's
    // CODIGO_EMPRESA. Titles of two companies can therefore show different buttons in the same
    // dialog.
    qryParametrosFinanceiro = Consulta(this, "qryParametrosFinanceiro", QStringLiteral(R"(SELECT /*PRG# 9070*/ P.ENVIAR_EMAIL_BOLETO
  FROM KALDO_FIN.PARAMETROS P
  JOIN KALDO_FIN.TITULO_RECEBER TR ON TR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)"));
    // Binding at open time means a later setSequencialTitulo takes effect on the next open, with
    // no parameter to refresh by hand.
    qryParametrosFinanceiro->BeforeOpen = [this](TDataSet*) {
        qryParametrosFinanceiro->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    };
    // A settled title gives no rows, and a title linked to several invoices gives one row for each
    // NOTA_SAIDA. VALOR_MULTA is a percentage of the original value whatever the choice: 200.00 at
    // 2 gives 4.00. DESCONTO_ABATIMENTO adds up the instruction complements, with a comma read as
    // the decimal point, blanks as 0 and type 'S' subtracted: "10,50" plus an 'S' of "3" gives
    // 7.50. Instructions the bank marks NAO_ENVIAR = 1 are left out of that sum.
    Q_ParametrosPlugBoleto = Consulta(this, "Q_ParametrosPlugBoleto", QString::fromUtf16(kParametrosPlugBoleto));
    Q_ParametrosPlugBoleto->BeforeOpen = [this](TDataSet*) {
        TParam& data = Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("DATA_BASE"));
        // An empty date goes in as NULL. Clear supplies no value to take a type from, so the type
        // is set first. With OPCAO_VALOR 0 the NULL has no effect, because the query then uses
        // TR.VALOR and the title's own due date.
        if (edtDataBase->IsEmpty()) {
            data.SetDataType(ftDateTime);
            data.Clear();
        } else
            data.SetAsDateTime(edtDataBase->Date());
        // 0 takes the title's value, 1 its open balance and 2 the value updated to DATA_BASE.
        // Choice 2 also makes DATA_BASE the due date of the boleto, which is why the base date may
        // not lie in the past there.
        Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(rdgValorDocumento->ItemIndex());
        Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    };
    Q_Obs_Banco = Consulta(this, "Q_Obs_Banco", QString::fromUtf16(kObsBanco));
    // Reads the bank and the default account from the current row of Q_ParametrosPlugBoleto, so
    // that query has to be opened first. When it is closed or empty, both parameters become 0
    // instead of the field access failing.
    Q_Obs_Banco->BeforeOpen = [this](TDataSet*) {
        const bool linha = Q_ParametrosPlugBoleto->Active() && !Q_ParametrosPlugBoleto->IsEmpty();
        auto valor = [&](const char* c) {
            return linha ? Q_ParametrosPlugBoleto->FieldByName(QString::fromLatin1(c))->AsFloat() : 0.0;
        };
        Q_Obs_Banco->ParamByName(QStringLiteral("BANCO")).SetAsFloat(valor("CODIGO_BANCO"));
        Q_Obs_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(valor("SEQ_CONTA_CORRENTE_DEFAULT"));
    };
    // Deliberately narrow and without the DATA_BAIXA filter of the titles query, so it finds the
    // title even when it is settled. It feeds the consultation and printing steps of
    // CaminhoServico.
    Q_SolicitaPlugBoleto = Consulta(this, "Q_SolicitaPlugBoleto", QStringLiteral(R"(SELECT /*PRG# 9070*/ SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO
  FROM KALDO_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER)"));
    Q_SolicitaPlugBoleto->BeforeOpen = [this](TDataSet*) {
        Q_SolicitaPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    };

    B_Visualiza->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick);
    B_Imprime->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick);
    B_Envia->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick);
    // Just a starting state: FormShow hides the button again when the company does not send
    // boletos by e-mail.
    B_Envia->SetVisible(true);
    OnCreate = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto::FormCreate);
    OnShow = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow);
}

// The pointer is cleared only if it still refers to this form, so destroying an older instance
// does not detach a newer one.
TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto() {
    if (F_Titulo_Receber_Novo_Detalhe_Boleto == this) F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
}

// The base handler goes first. The two flags start false, so a caller that wants batch behaviour
// has to set ImpressaoBoletoPelaTelaTituloReceber after the form is created.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormCreate(TObject* Sender) {
    TF_Print_Form5::FormCreate(Sender);
    NovoBoletoGerado = false;
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe->vMostrouTelaImpressaoBoleto = false;
    // Owned by this form and freed with it. The three action buttons use it without a null check.
    F_eDocImpressaoBoleto = CreateForm<TF_eDocImpressaoBoleto>(this);
    // Keeps the untouched text of the titles query, so CaminhoServico can run it whatever SQL the
    // component holds by then.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL().Text();
}

// Closes the gaps that hidden buttons leave, so it has to run after any change of visibility. With
// buttons 75 wide and B_Envia hidden, B_Visualiza sits at 0, B_Imprime at 75 and ToolButton1 at
// 150, where B_Envia would have been.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::OrdenaBarra() {
    // Each shown button right after the previous one, from the left edge.
    int x = 0;
    for (TControl* c : {static_cast<TControl*>(B_Visualiza), static_cast<TControl*>(B_Imprime),
                        static_cast<TControl*>(B_Envia), static_cast<TControl*>(ToolButton1),
                        static_cast<TControl*>(B_Sair)}) {
        if (!c->Visible()) continue;
        c->SetLeft(x);
        x += c->Width();
    }
}

// Showing the form again starts from fresh input: today as base date, no justification and the
// original value. SequencialTitulo must be set by now, because the e-mail setting is looked up
// through the title.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(TObject* Sender) {
    TF_Print_Form5::FormShow(Sender);
    edtDataBase->SetDate(Hoje());
    mmJustificativa->Lines()->Clear();
    rdgValorDocumento->SetItemIndex(0);
    Reabre(qryParametrosFinanceiro);
    // A missing parameter row counts as "does not send". The IsEmpty test comes first so that the
    // field is not read without a row.
    const bool envia = !qryParametrosFinanceiro->IsEmpty() &&
                       qryParametrosFinanceiro->FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO"))->AsInteger() == 1;
    B_Envia->SetEnabled(envia);
    B_Envia->SetVisible(envia);
    OrdenaBarra();
}

// Returns the title's original due date, or kNoDate when the title is not found. The open list of
// F_Titulo_Receber_Novo saves a query, but its cursor may stand on another title, so its row is
// used only if the key equals SequencialTitulo.
TDateTime TF_Titulo_Receber_Novo_Detalhe_Boleto::VencimentoOriginal() {
    if (F_Titulo_Receber_Novo) {
        TQuery* lista = F_Titulo_Receber_Novo->Q_Titulo_Receber;
        if (lista && lista->Active() && !lista->IsEmpty() &&
            lista->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat() == SequencialTitulo)
            return lista->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->AsDateTime();
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG# 9070*/ DATA_VENCIMENTO_ORIGINAL FROM KALDO_FIN.TITULO_RECEBER "
                                   "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    q.ParamByName(QStringLiteral("TITULO")).SetAsFloat(SequencialTitulo);
    q.Open();
    return q.IsEmpty() ? kNoDate : q.Fields()[0]->AsDateTime();
}

// For the updated value, proposes the earliest base date that VisualizaImprime accepts: the later
// of the original due date and today. Due on the 20th with today the 10th gives the 20th; due on
// the 5th gives the 10th. The other two choices leave the date as the user set it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(TObject*) {
    if (rdgValorDocumento->ItemIndex() != 2) return;
    const TDateTime vencimento = DateOf(VencimentoOriginal());
    const TDateTime hoje = Hoje();
    edtDataBase->SetDate(vencimento >= hoje ? vencimento : hoje);
}

// The text of a memo's lines ends with a line break after the last line, which would count towards
// the minimum of ten. Nine letters followed by CR LF make 11 characters and are cut back to 9, so
// they are refused. Spaces and breaks between lines do count.
int TF_Titulo_Receber_Novo_Detalhe_Boleto::TamanhoJustificativa() const {
    QString t = mmJustificativa->Lines()->Text();
    while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r'))) t.chop(1);
    return static_cast<int>(t.size());
}

// Has the database assign the bank's number to one title, as a unit of its own. It opens a
// transaction only if none is running; otherwise it must neither commit nor roll back the caller's
// work, hence the savepoint. Errors of the call itself are swallowed, so the caller has to read
// the title again to learn whether it got a number.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraNossoNumero(double titulo) {
    TDatabase* banco = Q_ParametrosPlugBoleto->Database();
    const bool propria = !banco->InTransaction();
    // Inside a caller's transaction a failure goes back to a savepoint only.
    if (propria) banco->StartTransaction();
    else banco->Execute(QStringLiteral("SAVEPOINT GERANOSSONUMERO"));
    try {
        TParams p;
        p.CreateParam(ftFloat, QStringLiteral("p_sequencial_titulo_receber"), ptInput).SetAsFloat(titulo);
        banco->Execute(QStringLiteral("SELECT /*PRG# 9070*/ KALDO_FIN_PKG_TITULO_RECEBER.GERANOSSONUMERO(:p_sequencial_titulo_receber)"),
                       &p);
        if (propria) banco->Commit();
        else banco->Execute(QStringLiteral("RELEASE SAVEPOINT GERANOSSONUMERO"));
    } catch (const Exception&) {
        // Not reported: the registration sends the our-number the title has.
        if (propria) {
            // The failure may already have ended the transaction, and a rollback without one would
            // raise a second error from inside the handler.
            if (banco->InTransaction()) banco->Rollback();
        } else
            banco->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT GERANOSSONUMERO"));
    }
}

// Registers the title with the service, consults the result and then opens or prints it. The order
// matters: Q_Obs_Banco takes its parameters from the open titles query, and the number has to
// exist before the registration reads it. Exceptions are left to VisualizaImprime.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::CaminhoServico(bool visualiza) {
    Reabre(Q_ParametrosPlugBoleto);
    Reabre(Q_Obs_Banco);
    Reabre(Q_SolicitaPlugBoleto);
    Q_ParametrosPlugBoleto->Close();
    Q_ParametrosPlugBoleto->SQL().SetText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto->Open();
    TField* nn = Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"));
    // A null or a single "." both mean that the title has no bank number yet. An empty result, as
    // for a settled title, skips the generation.
    if (!Q_ParametrosPlugBoleto->IsEmpty() && (nn->IsNull() || nn->AsString() == QLatin1String("."))) {
        // The keys are collected before any number is generated, so the loop that writes to the
        // database does not depend on the cursor of the query being walked.
        QList<double> titulos;
        for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
            titulos << Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat();
        for (double t : titulos) GeraNossoNumero(t);
        // The rows in memory still hold the old NUMERO_TITULO_BANCO; reading them again lets the
        // registration see the new one.
        Q_ParametrosPlugBoleto->Close();
        Q_ParametrosPlugBoleto->SQL().SetText(FSQLPlugBoleto);
        Q_ParametrosPlugBoleto->Open();
    }
    RegistraBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
    // Read again so that the consultation works with the value and ID_INTEGRACAO_PLUGBOLETO as
    // they stand after the registration, not with the row loaded at the start.
    Reabre(Q_SolicitaPlugBoleto);
    ConsultaBoletoPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                             mmJustificativa->Lines()->Text());
    ImprimeBoletosPlugBoleto(Q_SolicitaPlugBoleto, visualiza ? QStringLiteral("Open") : QStringLiteral("Print"), QString(),
                             nullptr);
    // The detail form may not exist, or may not have this query. When both are there, its boleto
    // data is refreshed to show the outcome.
    if (F_Titulo_Receber_Novo_Detalhe && F_Titulo_Receber_Novo_Detalhe->qryTituloReceberBoleto)
        Reabre(F_Titulo_Receber_Novo_Detalhe->qryTituloReceberBoleto);
}

// Common path of preview (true) and print (false). Batch mode,
// ImpressaoBoletoPelaTelaTituloReceber, changes how it ends: the form closes itself and errors are
// recorded on the list form, whereas a single title gets a message and the dialog stays open.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::VisualizaImprime(bool visualiza) {
    F_eDocImpressaoBoleto->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    // In a batch the flag may still be set from an earlier title; without this reset the next one
    // would be treated as a reprint and get no boleto of its own.
    if (ImpressaoBoletoPelaTelaTituloReceber) NovoBoletoGerado = false;
    // A read-only base date, as HabilitaDesabilitaComponentes(false) leaves it, means neither date
    // nor justification is asked for, so both checks are skipped.
    if (!edtDataBase->ReadOnly()) {
        QString aviso;
        if (edtDataBase->IsEmpty())
            aviso = QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.");
        else if (TamanhoJustificativa() < 10)
            aviso = QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
        if (!aviso.isEmpty()) {
            MessageDlg(aviso, mtWarning, mbOKOnly);
            // A batch call gets a plain return, while for a single title the silent exception also
            // stops whatever called this method.
            if (ImpressaoBoletoPelaTelaTituloReceber) return;
            Abort();
        }
    }
    const TDateTime dataBase = edtDataBase->IsEmpty() ? kNoDate : edtDataBase->Date();
    const QString justificativa = mmJustificativa->Lines()->Text();
    const int opcao = rdgValorDocumento->ItemIndex();
    // The choices are stored before the date rule and the generation run, so the list form holds
    // those of this attempt even if it fails.
    if (F_Titulo_Receber_Novo) {
        F_Titulo_Receber_Novo->ImprimeVisualiza = visualiza ? QStringLiteral("V") : QStringLiteral("I");
        F_Titulo_Receber_Novo->ImpressaoBoletoDataBase = dataBase;
        F_Titulo_Receber_Novo->ImpressaoBoletoJustificativa = justificativa;
        F_Titulo_Receber_Novo->ImpressaoBoletoValorDocumento = opcao;
    }
    F_eDocImpressaoBoleto->Imprimir = visualiza ? 0 : 1;
    // Hands the divergence flag to the detail form. Both batch endings need it, the successful one
    // and the one after an error.
    auto fechaLote = [&] {
        if (F_Titulo_Receber_Novo_Detalhe)
            F_Titulo_Receber_Novo_Detalhe->vErroHomologacao = F_eDocImpressaoBoleto->VDivergenciaHomologacao;
    };
    try {
        // The proposed date can be edited afterwards, so the rule is checked again here. Due on
        // the 20th with today the 10th, the 15th is refused and the 20th accepted; due on the 5th,
        // the 9th is refused and the 10th accepted.
        if (opcao == 2) {
            const TDateTime hoje = Hoje();
            const TDateTime vencimento = DateOf(VencimentoOriginal());
            if (vencimento >= hoje) {
                if (dataBase < vencimento) {
                    MessageDlg(QStringLiteral("A Data Base não pode ser menor que a data de vencimento!"), mtInformation, mbOKOnly);
                    Abort();
                }
            } else if (dataBase < hoje) {
                MessageDlg(QStringLiteral("A Data Base não pode ser menor que a data corrente!"), mtInformation, mbOKOnly);
                Abort();
            }
        }
        // Looks only at the account set on the title itself, without the fallback to the bank's
        // account that the titles query has. A title with no account gives no row, so remessa is
        // empty and the boleto is made by F_eDocImpressaoBoleto.
        TQuery tipo;
        tipo.SetDatabaseName(QStringLiteral("Data_Base"));
        tipo.SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 9070*/ CC.TIPO_REMESSA
  FROM KALDO_FIN.CONTA_CORRENTE CC
  JOIN KALDO_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE
 WHERE TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)"));
        tipo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        tipo.Open();
        const QString remessa = tipo.IsEmpty() ? QString() : tipo.Fields()[0]->AsString().trimmed();
        if (remessa != QLatin1String("PM") && remessa != QLatin1String("PA")) {
            // A second click, say print after preview, reuses the boleto generated by the first.
            // If GerarBoleto returns false, the flag stays false and the next click generates
            // again.
            if (NovoBoletoGerado) F_eDocImpressaoBoleto->ImprimeBoletoGerado(SequencialTitulo, visualiza);
            else
                NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto(QStringLiteral("M"), visualiza ? QStringLiteral("V") : QStringLiteral("I"),
                                                                      opcao, dataBase, justificativa, true, true, false);
        } else
            CaminhoServico(visualiza);
        // The boleto now exists with this value choice, so the choice is frozen. This is not
        // reached when a step throws, and the user can then change it and try again.
        rdgValorDocumento->SetEnabled(false);
        if (ImpressaoBoletoPelaTelaTituloReceber) {
            fechaLote();
            if (visualiza) Close();
            else B_SairClick(B_Sair);
        }
    } catch (const EAbort&) {
        // Its step showed its own message.
        throw;
    } catch (const Exception& e) {
        // For a single title the user sees the error, and Abort then stops the caller without
        // another message.
        if (!ImpressaoBoletoPelaTelaTituloReceber) {
            MessageDlg(e.Message(), mtError, mbOKOnly);
            Abort();
        }
        fechaLote();
        // In a batch the error is noted against the title instead of shown, so no dialog holds up
        // the run.
        if (F_Titulo_Receber_Novo) F_Titulo_Receber_Novo->InsereInconsistencia(SequencialTitulo, e.Message());
        if (visualiza) Close();
        else B_SairClick(B_Sair);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(TObject*) { VisualizaImprime(true); }
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(TObject*) { VisualizaImprime(false); }

// Queues the e-mail notification for the boleto, generating the boleto first if this dialog has
// not done so yet. With NovoBoletoGerado set, the date and justification are not checked again,
// since the existing boleto is used. Refusals here simply return, with no Abort.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(TObject*) {
    if (!B_Envia->Enabled()) return;
    if (NovoBoletoGerado) {
        if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
            MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), mtInformation, mbOKOnly);
        else
            MessageDlg(QStringLiteral("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo "
                                      "Financeiro está preenchido!"),
                       mtError, mbOKOnly);
        return;
    }
    if (edtDataBase->IsEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."), mtWarning, mbOKOnly);
        return;
    }
    if (TamanhoJustificativa() < 10) {
        MessageDlg(QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."),
                   mtWarning, mbOKOnly);
        return;
    }
    // Same call as in VisualizaImprime, but with mode "N" in place of "V" or "I". The result goes
    // into the shared flag, so a later preview or print reuses this boleto.
    NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), rdgValorDocumento->ItemIndex(),
                                                          edtDataBase->Date(), mmJustificativa->Lines()->Text(), true, true,
                                                          false);
    // Without a boleto there is nothing to notify about, and the flag stays false so that the next
    // click tries again.
    if (!NovoBoletoGerado) return;
    if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
        MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), mtInformation, mbOKOnly);
    else
        MessageDlg(QStringLiteral("Falha ao gerar Notificação de Envio de E-mail."), mtError, mbOKOnly);
}

// Has to be called before the form is shown or a query is opened, because the BeforeOpen handlers
// read SequencialTitulo. The base form's clause is cleared before the insert, so the key and the
// clause change to the new title together.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double sequencial) {
    SequencialTitulo = sequencial;
    LimpaClausulaIn(10);
    InsereClausulaIn(10, Variant(sequencial));
}

// True empties the base date and fixes the choice on the original value, the one choice that needs
// no date. False restores today's date and lets the user edit both.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) {
    if (habilitar) {
        edtDataBase->Clear();
        edtDataBase->SetColor(clBtnFace);
        edtDataBase->SetTabStop(false);
        rdgValorDocumento->SetItemIndex(0);
        rdgValorDocumento->SetEnabled(false);
    } else {
        edtDataBase->SetDate(Hoje());
        edtDataBase->SetReadOnly(false);
        edtDataBase->SetColor(clWindow);
        edtDataBase->SetTabStop(true);
        rdgValorDocumento->SetItemIndex(0);
        rdgValorDocumento->SetEnabled(true);
    }
}

// Acts on the form in the global pointer, not on the instance it is called on. Passing false makes
// the date read-only, which also switches off the input checks in VisualizaImprime; the choice
// goes back to index 0 at the same time, so the empty date is not needed for the value.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar) {
    TF_Titulo_Receber_Novo_Detalhe_Boleto* f = F_Titulo_Receber_Novo_Detalhe_Boleto;
    if (!f) return;
    if (habilitar) {
        f->edtDataBase->SetDate(Hoje());
        f->edtDataBase->SetReadOnly(false);
    } else {
        f->edtDataBase->Clear();
        f->edtDataBase->SetReadOnly(true);
    }
    f->edtDataBase->SetColor(habilitar ? clWindow : clBtnFace);
    f->edtDataBase->SetTabStop(habilitar);
    f->rdgValorDocumento->SetItemIndex(0);
    f->rdgValorDocumento->SetEnabled(habilitar);
    f->mmJustificativa->SetEnabled(habilitar);
    f->mmJustificativa->SetColor(habilitar ? clWindow : clBtnFace);
}

} // namespace kaldo
