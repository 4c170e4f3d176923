/*
 * Lets the user view or print up to four kinds of document for a set of CT-es. A query opened when
 * the form shows lists what exists for the ids stored in KALDO.CLAUSULA_IN under key 16, so those
 * ids must be there first. For contracts and declarations the button handler puts one CT-e at a
 * time under key 17, creates the model's own queries as named components, and feeds them to a
 * report template or merges them into an office file. Those components are found again by name and
 * released after each row. Freight letters and fuelling are handed to F_eDoc, once per click.
 */
#include "edoc/dialogs/U_eDocImpressaoDocumentos.h"

#include "core/U_KALDO.h"
#include "edoc/U_eDoc.h"
#include "edoc/dialogs/U_ImprimeDocumento.h"
#include "platform/db/db.h"
#include "platform/print/ReportTemplate.h"
#include "platform/print/Spooler.h"
#include "platform/print/print.h"
#include "platform/sys/OfficeDocs.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ui.h"

#include <QFile>
#include <QFileInfo>

namespace kaldo {

using namespace vcl;

TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos = nullptr;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kAviso = QStringLiteral(".:: Aviso ::.");
const QString kNenhumSoftware = QStringLiteral(
    "Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft Office ou "
    "OpenOffice");
// Shown for any failure while an office document is generated except an EAbort, so a broken data
// query of the model also ends in this message.
const QString kModeloOpenOffice = QStringLiteral(
    "Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do modelo cadastrado ou se o mesmo "
    "não está sendo visualizado!");

// The model's file under the CT-e's own name: the CT-e id goes before the
// extension, so the merged document keeps a kind the merge knows.
const char* kArquivoCTe = "regexp_replace(M.NOME_ARQUIVO, '(\\.[^.]*)?$', concat('-', C.ID_CTE, '\\1'))";

// Joins four selects, one per TIPO, which must keep the same columns in the same order. ORDER BY
// 6, 2 means ID_CTE and then TIPO, so with CT-es 10 and 11 the AB, CA, CO and DE rows of 10 come
// before those of 11. Moving a column changes the sort silently.
QString SqlReports() {
    // The pattern matches the last extension, or the end of a name that has none: for CT-e 123,
    // "contrato.odt" becomes "contrato-123.odt" and "contrato" becomes "contrato-123".
    const QString arquivo = QString::fromLatin1(kArquivoCTe);
    // Limits the models to document groups that the database session's user belongs to. Only the
    // CO and DE selects use it, as the other two have no model.
    const QString grupos = QStringLiteral(R"(
  JOIN KALDO.GRUPO_DOCUMENTO_PASTA GP ON GP.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA
  JOIN KALDO.GRUPO_DOCUMENTO G ON G.ID_GRUPO_DOCUMENTO = GP.ID_GRUPO_DOCUMENTO
  JOIN KALDO.GRUPO_DOCUMENTO_USUARIO GU ON GU.ID_GRUPO_DOCUMENTO = G.ID_GRUPO_DOCUMENTO)");
    // CO needs one subcontracted trip whose subcontractor is not a registered carrier sharing its
    // tax number with a company in EMPRESA; CA is dropped as soon as any trip's subcontractor
    // shares such a number. DE takes the model of the entity named by TOMADOR_PAPEL, so 3 picks
    // the DESTINATARIO, and a value outside 0 to 4 joins nothing. AB can return several rows for
    // one CT-e, one per fuelling, which does no harm because its rows only switch on a check box.
    return QStringLiteral("SELECT M.ID_MODELO_DOCUMENTO, 'CO' TIPO, ") + arquivo + QStringLiteral(R"( NOME_ARQUIVO, M.MODELO,
       M.TIPO TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM KALDO_FIS.CTE C
  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN KALDO.MODELO_DOCUMENTO M ON M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO_CONTRATO)") +
           grupos + QStringLiteral(R"(
 WHERE C.ID_CTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 16)
   AND C.TIPO_CTE IN (0,3)
   AND GU.USUARIO = TRIM(upper(session_user))
   AND EXISTS (SELECT 1
                 FROM KALDO_FIS.CTE_VIAGEM_PEDIDO VP
                 JOIN KALDO_FIS.CTE_VIAGEM VI ON VI.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
                WHERE VP.ID_CTE = C.ID_CTE
                  AND COALESCE(VI.SUBCONTRATACAO, 0) = 1
                  AND NOT EXISTS (SELECT 1
                                    FROM KALDO_VEN.ENTIDADE EN
                                    JOIN KALDO_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = EN.ID_ENTIDADE
                                    JOIN KALDO_FIS.EMPRESA E ON KALDO.SO_NUMERO(E.CGC) = KALDO.SO_NUMERO(EN.CPF_CNPJ)
                                   WHERE EN.ID_ENTIDADE = VI.SUBCONTRATADO_ID_ENTIDADE))
UNION ALL
SELECT M.ID_MODELO_DOCUMENTO, 'DE' TIPO, )") +
           arquivo + QStringLiteral(R"( NOME_ARQUIVO, M.MODELO,
       M.TIPO TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM KALDO_FIS.CTE C
  JOIN KALDO_VEN.DOCUMENTOS_TRANSPORTADORA DT ON DT.CODIGO_EMPRESA = C.CODIGO_EMPRESA
                                              AND DT.ID_ENTIDADE = CASE C.TOMADOR_PAPEL
                                                                     WHEN 0 THEN C.REMETENTE_ID_ENTIDADE
                                                                     WHEN 1 THEN C.EXPEDIDOR_ID_ENTIDADE
                                                                     WHEN 2 THEN C.RECEBEDOR_ID_ENTIDADE
                                                                     WHEN 3 THEN C.DESTINATARIO_ID_ENTIDADE
                                                                     WHEN 4 THEN C.TOMADOR_ID_ENTIDADE END
  JOIN KALDO.MODELO_DOCUMENTO M ON M.ID_MODELO_DOCUMENTO = DT.ID_MODELO_DOCUMENTO)") +
           grupos + QStringLiteral(R"(
 WHERE C.ID_CTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 16)
   AND C.TIPO_CTE IN (0,3)
   AND GU.USUARIO = TRIM(upper(session_user))
   AND NOT EXISTS (SELECT 1 FROM KALDO_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)
UNION ALL
SELECT 0 ID_MODELO_DOCUMENTO, 'CA' TIPO, NULL NOME_ARQUIVO, NULL MODELO, NULL TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO,
       C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM KALDO_FIS.CTE C
  JOIN KALDO_FIS.CTE_CARTA_FRETE CF ON CF.ID_CTE = C.ID_CTE
 WHERE C.ID_CTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 16)
   AND C.TIPO_CTE IN (0,3)
   AND NOT EXISTS (SELECT 1
                     FROM KALDO_FIS.CTE_VIAGEM_PEDIDO VP
                     JOIN KALDO_FIS.CTE_VIAGEM VI ON VI.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
                     JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = VI.SUBCONTRATADO_ID_ENTIDADE
                     JOIN KALDO_FIS.EMPRESA E ON KALDO.SO_NUMERO(E.CGC) = KALDO.SO_NUMERO(EN.CPF_CNPJ)
                    WHERE VP.ID_CTE = C.ID_CTE)
UNION ALL
SELECT 0 ID_MODELO_DOCUMENTO, 'AB' TIPO, NULL NOME_ARQUIVO, NULL MODELO, NULL TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO,
       C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM KALDO_FIS.CTE C
  JOIN KALDO_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = C.ID_CTE
  JOIN KALDO_FIS.CTE_VIAGEM_ABASTECIMENTO VA ON VA.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
 WHERE C.ID_CTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 16)
 ORDER BY 6, 2)");
}

} // namespace

// Builds the whole form in code and wires its events. The report query gets its text here but is
// not opened until FormShow.
TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(TComponent* owner) : TF_Print_Form5(owner) {
    SetName(QStringLiteral("F_eDocImpressaoDocumentos"));
    SetCaption(QStringLiteral("Impressão de Documentos"));
    SetPosition(poScreenCenter);
    SetClientWidth(330);
    SetClientHeight(150);
    DiretorioTemp = PrivateTempFolder();
    // ArquivoModelo adds its own slash between folder and name, so a trailing one is removed here:
    // "/tmp/x/" is kept as "/tmp/x".
    if (DiretorioTemp.endsWith(u'/')) DiretorioTemp.chop(1);
    // The rectangle is left, top, width and height: 8 + 314 leaves a margin of 8 in the client
    // width of 330, and 48 + 94 leaves 8 in the height of 150.
    auto* grupo = Make<TGroupBox>(this, this, QStringLiteral("GroupBox1"), {8, 48, 314, 94});
    grupo->SetCaption(QStringLiteral("Documentos"));
    chkCartaFrete = Make<TCheckBox>(this, grupo, QStringLiteral("chkCartaFrete"), {12, 20, 140, 17});
    chkCartaFrete->SetCaption(QStringLiteral("Carta Frete"));
    chkAbastecimento = Make<TCheckBox>(this, grupo, QStringLiteral("chkAbastecimento"), {12, 44, 140, 17});
    chkAbastecimento->SetCaption(QStringLiteral("Abastecimento Viagem"));
    chkContrato = Make<TCheckBox>(this, grupo, QStringLiteral("chkContrato"), {150, 20, 160, 17});
    chkContrato->SetCaption(QStringLiteral("Contrato Prestação Serviço"));
    chkDeclaracao = Make<TCheckBox>(this, grupo, QStringLiteral("chkDeclaracao"), {150, 44, 160, 17});
    chkDeclaracao->SetCaption(QStringLiteral("Declaração"));
    ppQ_Reports = Make<TQuery>(this, QStringLiteral("ppQ_Reports"));
    ppQ_Reports->SetDatabaseName(QStringLiteral("Data_Base"));
    ppQ_Reports->SQL().SetText(SqlReports());
    // View and print share one handler, which tells them apart by comparing Sender with B_Imprime.
    B_Visualiza->OnClick = Method(this, &TF_eDocImpressaoDocumentos::B_VisualizaClick);
    B_Imprime->OnClick = Method(this, &TF_eDocImpressaoDocumentos::B_VisualizaClick);
    OnShow = Method(this, &TF_eDocImpressaoDocumentos::FormShow);
    OnClose = Method(this, &TF_eDocImpressaoDocumentos::FormClose);
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() {
    // Clears the global only if it points to this object, so destroying a second instance does not
    // wipe the pointer to another one.
    if (F_eDocImpressaoDocumentos == this) F_eDocImpressaoDocumentos = nullptr;
}

// Closes the query before opening it so that each showing reads the ids now under key 16 instead
// of the rows of the last showing.
void TF_eDocImpressaoDocumentos::FormShow(TObject*) {
    ppQ_Reports->Close();
    ppQ_Reports->Open();
    // Each box starts off and disabled, and the loop below enables only the types that have a row.
    // The user therefore cannot tick a document that does not exist for the selected CT-es.
    for (TCheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
        c->SetEnabled(false);
        c->SetChecked(false);
    }
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        const QString t = ppQ_Reports->FieldByName(QStringLiteral("TIPO"))->AsString();
        TCheckBox* c = t == QLatin1String("CO")   ? chkContrato
                       : t == QLatin1String("DE") ? chkDeclaracao
                       : t == QLatin1String("CA") ? chkCartaFrete
                       : t == QLatin1String("AB") ? chkAbastecimento
                                                  : nullptr;
        // A TIPO outside the four known codes has no check box and is ignored.
        if (!c) continue;
        c->SetEnabled(true);
        c->SetChecked(true);
    }
    Software = DetectarEditor();
}

void TF_eDocImpressaoDocumentos::FormClose(TObject*, TCloseAction&) { FecharEditores(); }

// Our placeholder merge needs no word processor; printing needs the converter.
QString TF_eDocImpressaoDocumentos::DetectarEditor() { return QStringLiteral("OPENOFFICE"); }

// Starts a run with an empty document list, matching the counter that the click handler has just
// set to 0.
void TF_eDocImpressaoDocumentos::IniciarOpenOffice() { FecharEditores(); }

// Only forgets the paths: it deletes no file from the temporary folder and closes no program.
void TF_eDocImpressaoDocumentos::FecharEditores() { DocOpenOffice.clear(); }

// Checks everything first, then works through the contract and declaration rows one at a time, and
// last makes the calls for freight letters and fuelling. Abort raises EAbort, so a failed check
// leaves the handler before any document is produced.
void TF_eDocImpressaoDocumentos::B_VisualizaClick(TObject* Sender) {
    if (!chkCartaFrete->Checked() && !chkAbastecimento->Checked() && !chkContrato->Checked() && !chkDeclaracao->Checked()) {
        MessageDlg(QStringLiteral("É Necessário Informar um Tipo de Documento!"), mtWarning, mbOKOnly);
        Abort();
    }
    // Looks at every row, including types the user has unticked, so one unauthorised CT-e stops
    // the whole run. Only rows with FORMA_EMISSAO equal to 1 are held to situation A; the others
    // pass whatever their situation.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next())
        if (ppQ_Reports->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A") &&
            ppQ_Reports->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger() == 1) {
            MessageDlg(QStringLiteral("O CT-e ") + ppQ_Reports->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString() +
                           QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                       mtWarning, mbOKOnly);
            Abort();
        }
    const bool imprime = Sender == B_Imprime;
    if (chkContrato->Checked() || chkDeclaracao->Checked()) {
        // Counts the rows processed and also serves as a 1-based position in DocOpenOffice: the
        // third row has cont 3 and its file sits at index 2.
        cont = 0;
        if (Software != QLatin1String("NENHUM")) IniciarOpenOffice();
        QString tipoDocumento;
        for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
            const QString t = ppQ_Reports->FieldByName(QStringLiteral("TIPO"))->AsString();
            if (!((t == QLatin1String("CO") && chkContrato->Checked()) || (t == QLatin1String("DE") && chkDeclaracao->Checked())))
                continue;
            const QString modelo = ppQ_Reports->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO"))->AsString();
            try {
                // Key 17 is emptied before the current id goes in, so the model's queries see this
                // CT-e alone. Key 16 still holds the full selection and must not be reused for
                // this.
                LimpaClausulaIn(17);
                InsereClausulaIn(17, ppQ_Reports->FieldByName(QStringLiteral("ID_CTE"))->Value());
                ++cont;
                tipoDocumento = ppQ_Reports->FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->AsString();
            } catch (const EAbort&) {
                // EAbort needs its own handler ahead of the general one, because it is itself an
                // Exception and a silent cancel would otherwise show as an error message.
                throw;
            } catch (const Exception&) {
                MessageBox(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), kAdvertencia,
                           MB_OK | MB_ICONERROR);
            }
            // Releases the model's queries in its destructor, so they go away at the end of each
            // pass even if viewing or printing throws. The next row can then create components
            // with the same names.
            struct Libera {
                TF_eDocImpressaoDocumentos* f;
                QString m;
                ~Libera() { f->LiberarConsultas(m); }
            } libera{this, modelo};
            // TIPO_DOCUMENTO "R" marks a report template; any other value is treated as an office
            // file to merge.
            if (imprime) {
                if (tipoDocumento == QLatin1String("R")) ImprimirRelatorio(modelo);
                else ImprimirDocumento(Sender, modelo);
            } else {
                if (tipoDocumento == QLatin1String("R")) VisualizarRelatorio(modelo);
                else VisualizarDocumento(Sender, modelo);
            }
        }
        // After printing, the paths are no longer needed. After viewing they stay in the list
        // until the next run or until the form closes.
        if (imprime) FecharEditores();
    }
    // These calls sit outside the row loop and receive no id, so each runs once however many CT-es
    // are listed; the flag chooses print or preview.
    if (chkCartaFrete->Checked()) F_eDoc->imprimeCartaFrete(imprime);
    if (chkAbastecimento->Checked()) F_eDoc->previewAbastecimentoViagem(imprime);
    // Several failures above are reported where they happen and the run goes on, so this message
    // marks the end of the run and not the success of each document.
    MessageBox(QStringLiteral("Processo Concluído!"), kAviso, MB_OK | MB_ICONINFORMATION);
}

// ---------------------------------------------------------------- run-time datasets

void TF_eDocImpressaoDocumentos::CriarConsultas(const QString&, const QString& modelo) {
    // Has no owner and lives on the stack, so it is freed on return, unlike the queries created
    // below, which belong to the form until LiberarConsultas deletes them. The sort puts queries
    // without a master first, so masters are created before their details. Rows with a nonzero
    // PESQUISA are left out.
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #7730*/ Q.NOME, Q.COMANDO_SQL, QM.NOME NOME_MASTER
  FROM KALDO.MODELO_DOCUMENTO_QUERY Q
  LEFT JOIN KALDO.MODELO_DOCUMENTO_QUERY QM ON QM.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER
 WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND COALESCE(Q.PESQUISA,0) = 0
 ORDER BY COALESCE(Q.ID_QUERY_MASTER,0), Q.ID_MODELO_DOCUMENTO_QUERY)"));
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsString(modelo);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString nome = q.FieldByName(QStringLiteral("NOME"))->AsString();
        // The name is how the other methods find this query again, and the prefix must stay six
        // characters long because AtualizarDetalhes cuts it off by length. Names must be unique
        // within the form, so LiberarConsultas has to run before a model is loaded again.
        auto* consulta = Make<TQuery>(this, QStringLiteral("RBspd_") + nome);
        consulta->SetDatabaseName(QStringLiteral("DATA_BASE"));
        consulta->SQL().SetText(q.FieldByName(QStringLiteral("COMANDO_SQL"))->AsString());
        auto* ds = Make<TDataSource>(this, QStringLiteral("RBds_") + nome);
        ds->SetDataSet(consulta);
        // A top-level query keeps its details on its current row.
        if (q.FieldByName(QStringLiteral("NOME_MASTER"))->IsNull())
            consulta->AfterScroll = Method(this, &TF_eDocImpressaoDocumentos::AtualizarDetalhes);
        // LiberarConsultas and CarregaModelo walk this list, so a component whose name is not
        // recorded here would be neither released nor bound to a report.
        nomesConsultas_ << nome;
    }
}

void TF_eDocImpressaoDocumentos::LiberarConsultas(const QString&) {
    // The data source goes before the query it points to. A prefix for which no component exists
    // gives a null pointer, and deleting null does nothing.
    for (const QString& nome : nomesConsultas_)
        for (const QString& prefixo : {QStringLiteral("RBds_"), QStringLiteral("rbMasterDs_"), QStringLiteral("RBpp_"),
                                       QStringLiteral("RBspd_")})
            delete FindComponent(prefixo + nome);
    // With the list empty a second call has no effect, which matters because loading a model and
    // the guard in the click handler both call this method.
    nomesConsultas_.clear();
}

// The details of a master query follow its current row: their bind
// variables take the master's columns of the same names.
void TF_eDocImpressaoDocumentos::AtualizarDetalhes(TDataSet* DataSet) {
    try {
        // Drops the six characters of "RBspd_": the component "RBspd_ITENS" gives the query name
        // "ITENS".
        const QString master = DataSet->Name().mid(6);
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // Searches by master name across all models, hence DISTINCT. Names belonging to other
        // models are usually not among the form's components and are skipped below.
        q.SQL().SetText(QStringLiteral(R"(SELECT DISTINCT /*PRG #7730*/ Q.NOME
  FROM KALDO.MODELO_DOCUMENTO_QUERY Q
  JOIN KALDO.MODELO_DOCUMENTO_QUERY QM ON QM.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER
 WHERE QM.NOME = :NOME
   AND COALESCE(Q.PESQUISA,0) = 0
 ORDER BY Q.NOME)"));
        q.ParamByName(QStringLiteral("NOME")).SetAsString(master);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            auto* detalhe = dynamic_cast<TQuery*>(FindComponent(QStringLiteral("RBspd_") + q.Fields()[0]->AsString()));
            if (!detalhe) continue;
            // The detail is closed before its parameters change and reopened afterwards, so that
            // it runs again with the values of the master's new row.
            detalhe->Close();
            for (int i = 0; i < detalhe->Params().Count(); ++i) {
                TParam& p = detalhe->Params()[i];
                // A parameter ID_CTE takes the master's ID_CTE column. One with no matching column
                // is set to Null, so it cannot keep the value from an earlier row.
                if (TField* f = DataSet->FindField(p.Name())) p.SetValue(f->Value());
                else p.SetValue(Null());
            }
            detalhe->Open();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        // As the original: a detail that cannot follow stays as it was.
    }
}

// ---------------------------------------------------------------- report models

// A report-type model finds its template by the model's own number.
void TF_eDocImpressaoDocumentos::CarregaModelo(const QString& modelo) {
    // Removes what an earlier model left behind before building anything, and deletes the old
    // report before a new one takes the name CurrentReport.
    LiberarConsultas(modelo);
    delete CurrentReport;
    CurrentReport = new TReport(this);
    CurrentReport->SetName(QStringLiteral("CurrentReport"));
    CriarConsultas(QStringLiteral("R"), modelo);
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT M.DESCRICAO, M.MODELO
  FROM KALDO.MODELO_DOCUMENTO M
 WHERE M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO)"));
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsString(modelo);
    q.Open();
    // Nothing in this class catches this exception on the report path, so it ends the whole run
    // instead of skipping one row; the guard in the click handler still releases the queries.
    if (q.IsEmpty()) throw Exception(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"));
    CurrentReport->SetTitle(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    // For a report model the MODELO column holds the template as JSON, while for an office model
    // the same column holds the bytes of the document itself.
    const TReportTemplate t = TemplateFromJson(q.FieldByName(QStringLiteral("MODELO"))->AsBytes());
    TTemplateBinding binding;
    // The template refers to its data as "RBpp_" plus the query name, so "RBpp_ITENS" is bound to
    // the component "RBspd_ITENS". Renaming either prefix breaks the link to stored templates.
    for (const QString& nome : nomesConsultas_) {
        auto* ds = dynamic_cast<TDataSet*>(FindComponent(QStringLiteral("RBspd_") + nome));
        binding.Pipelines[QStringLiteral("RBpp_") + nome] = ds;
    }
    BuildReportFromTemplate(t, *CurrentReport, binding);
}

void TF_eDocImpressaoDocumentos::VisualizarRelatorio(const QString& modelo) {
    CarregaModelo(modelo);
    CurrentReport->SetDeviceType(TReportDevice::Screen);
    CurrentReport->Preview();
}

// Loads the model exactly as the preview does, but turns the print dialog off so that a run over
// many CT-es does not stop to ask for each one.
void TF_eDocImpressaoDocumentos::ImprimirRelatorio(const QString& modelo) {
    CarregaModelo(modelo);
    CurrentReport->SetDeviceType(TReportDevice::Printer);
    CurrentReport->SetShowPrintDialog(false);
    CurrentReport->Print();
}

// ---------------------------------------------------------------- word-processor models

QString TF_eDocImpressaoDocumentos::ArquivoModelo() const {
    // Reads the current row of ppQ_Reports, so it is valid only while the click handler's loop
    // stands on the CT-e being processed. An empty name gives an empty path, which
    // GerarDocumentoOpenOffice turns into an error.
    const QString nome = NomeArquivoModelo(ppQ_Reports->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString());
    return nome.isEmpty() ? QString() : DiretorioTemp + u'/' + nome;
}

void TF_eDocImpressaoDocumentos::VisualizarDocumento(TObject* Sender, const QString& modelo) {
    if (Software == QLatin1String("NENHUM")) {
        MessageBox(kNenhumSoftware, kAdvertencia, MB_OK | MB_ICONERROR);
        return;
    }
    if (!GerarDocumentoOpenOffice(Sender, modelo)) return;
    // A model without top-level queries leaves the list empty, and then nothing is opened. Testing
    // cont >= 1 first keeps the cast to size_t and the index cont - 1 valid.
    if (cont >= 1 && static_cast<size_t>(cont) <= DocOpenOffice.size() && !DocOpenOffice[cont - 1].isEmpty())
        Ui().ShellExecute(QStringLiteral("open"), DocOpenOffice[cont - 1], QString(), QString());
}

void TF_eDocImpressaoDocumentos::ImprimirDocumento(TObject* Sender, const QString& modelo) {
    // Printing goes through a PDF and so also needs the converter; viewing hands the merged file
    // to the shell and does not check for it.
    if (Software == QLatin1String("NENHUM") || OfficeConverter().isEmpty()) {
        MessageBox(kNenhumSoftware, kAdvertencia, MB_OK | MB_ICONERROR);
        return;
    }
    ImprimirOpenOffice(Sender, modelo);
}

// Returns true once the merge has finished, even if the list of documents is still empty. False
// means that nothing usable was produced: with a message after an exception, without one when
// GravarModeloOffice returns an empty path.
bool TF_eDocImpressaoDocumentos::GerarDocumentoOpenOffice(TObject*, const QString& modelo) {
    try {
        LiberarConsultas(modelo);
        CriarConsultas(QStringLiteral("D"), modelo);
        QString arquivo = ArquivoModelo();
        // The user never sees this text, since the handler below replaces it with the general
        // message about the model.
        if (arquivo.isEmpty()) throw Exception(QStringLiteral("NOME_ARQUIVO"));
        // The returned path replaces the requested one, and the merge and the list of documents
        // use only the returned path.
        arquivo = GravarModeloOffice(ppQ_Reports->FieldByName(QStringLiteral("MODELO"))->AsBytes(), arquivo, DiretorioTemp);
        if (arquivo.isEmpty()) return false;
        MesclarDocumento(arquivo, modelo);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        MessageBox(kModeloOpenOffice, kAdvertencia, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

// Every record of each top-level data query (reopened: it reads key 17)
// goes into document cont - 1, the CT-e's own file.
void TF_eDocImpressaoDocumentos::MesclarDocumento(const QString& arquivo, const QString& modelo) {
    // Each CT-e starts with no documents: a model without data queries gives none, never the previous CT-e's.
    DocOpenOffice.clear();
    // Takes only queries without a master, in the order of their ids. Details are not merged here,
    // so their fields do not reach an office document.
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT Q.NOME
  FROM KALDO.MODELO_DOCUMENTO_QUERY Q
 WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND COALESCE(Q.PESQUISA,0) = 0
   AND COALESCE(Q.ID_QUERY_MASTER,0) = 0
 ORDER BY Q.ID_MODELO_DOCUMENTO_QUERY)"));
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsString(modelo);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        auto* consulta = dynamic_cast<TQuery*>(FindComponent(QStringLiteral("RBspd_") + q.Fields()[0]->AsString()));
        if (!consulta) continue;
        consulta->Close();
        consulta->Open();
        // The file is read again for each query, so the second query merges into what the first
        // one wrote.
        QFile in(arquivo);
        if (!in.open(QIODevice::ReadOnly)) throw EInOutError(arquivo);
        QByteArray doc = in.readAll();
        in.close();
        for (consulta->First(); !consulta->Eof(); consulta->Next()) {
            // Built afresh for each record, with field names in upper case whatever the query's
            // own spelling. The output of one record is the input of the next, so the order of the
            // records matters.
            TMergeValues valores;
            for (int i = 0; i < consulta->FieldCount(); ++i)
                valores.emplace_back(consulta->Fields()[i]->FieldName().toUpper(), consulta->Fields()[i]->AsString());
            doc = MergeOfficeDocument(doc, valores);
        }
        QFile out(arquivo);
        // A short write counts as a failure too, so a truncated document is not put in the list.
        // The file closes at the end of the pass, before the next query reads it.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(doc) != doc.size()) throw EInOutError(arquivo);
        // Fills the places before this CT-e with empty strings: cont 3 gives two blanks and then
        // the path. A query with no records still gets here, so the document is listed with its
        // text unchanged. The maximum with 1 keeps the index from going below 0.
        DocOpenOffice.assign(static_cast<size_t>(std::max(cont, 1)), QString());
        DocOpenOffice[static_cast<size_t>(std::max(cont, 1) - 1)] = arquivo;
    }
}

void TF_eDocImpressaoDocumentos::ImprimirOpenOffice(TObject* Sender, const QString& modelo) {
    if (!GerarDocumentoOpenOffice(Sender, modelo)) return;
    // Failures are gathered and shown in one message after the loop, each as file name and reason,
    // so one bad document does not stop the others.
    QStringList falhas;
    for (const QString& doc : DocOpenOffice) {
        // Skips the blanks that stand for earlier CT-es, so only the current one's file is printed
        // and nothing goes out twice.
        if (doc.isEmpty()) continue;
        try {
            const QString pdf = ConvertOfficeDocument(doc, QStringLiteral("pdf"), DiretorioTemp);
            const QString job = SubmitPrintFile(QString(), pdf, 1, QFileInfo(doc).fileName());
            // Waiting inside the try means that an exception raised here is listed under this
            // document's name, like one from the conversion or the submission.
            WaitPrintJob(QString(), job, PrintWaitSeconds());
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            falhas << QFileInfo(doc).fileName() + QStringLiteral(": ") + e.Message();
        }
    }
    // Print failures are told, never swallowed.
    if (!falhas.isEmpty())
        MessageBox(QStringLiteral("Falha na impressão:\r") + falhas.join(u'\r'), kAdvertencia, MB_OK | MB_ICONERROR);
}

} // namespace kaldo
