// The titles form's title sheet ("Título a Receber Manual"), sent with a
// title for approval.
#include "receivables/U_Titulo_Receber_Novo.h"

#include "core/U_KALDO.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QImage>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The lookups are LEFT JOINs, so a missing party, bank or account leaves its column empty instead
// of dropping the title. The CASE around the joined texts is needed because concat skips nulls: a
// title without a client would otherwise print a lone " - ". VALOR_ATUALIZADO has two routes. A
// title in an index other than the three configured currencies takes its open balance times the
// index value, so 100.00 less 40.00 settled at an index of 1.5 gives 90.00; the others use the
// package function. ARQUIVO carries the time to the second, which tells successive exports of one
// title apart.
constexpr const char* kRelatorioTitulo = R"(SELECT /*PRG #4049*/ T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO,
       concat('(', lpad(CAST(T.CODIGO_EMPRESA_LOCAL AS varchar), 2, '0'), ') ', EL.RAZAO_SOCIAL) EMPRESA_LOCAL,
       concat('(', lpad(CAST(T.CODIGO_EMPRESA AS varchar), 2, '0'), ') ', E.RAZAO_SOCIAL) EMPRESA,
       concat(ET.CODIGO_ESPECIE, ' - ', ET.DESCRICAO) ESPECIE,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN concat(T.CODIGO_CLIENTE, ' - ', C.RAZAO_SOCIAL) END CLIENTE,
       CASE WHEN T.CODIGO_CLIENTE_EMITENTE IS NOT NULL THEN concat(T.CODIGO_CLIENTE_EMITENTE, ' - ', EM.RAZAO_SOCIAL) END EMITENTE,
       CASE WHEN T.CODIGO_REPRESENTANTE IS NOT NULL THEN concat(T.CODIGO_REPRESENTANTE, ' - ', R.RAZAO_SOCIAL) END AGENTE,
       CASE WHEN T.CODIGO_EMPENHO IS NOT NULL THEN concat(T.CODIGO_EMPENHO, ' - ', EP.DESCRICAO) END CONTA_CONTABIL,
       CASE WHEN T.CODIGO_BANCO IS NOT NULL THEN concat(T.CODIGO_BANCO, ' - ', B.NOME) END BANCO,
       CASE WHEN T.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN concat(CC.NUMERO_CONTA, ' - ', CC.NOME) END CONTA_CORRENTE,
       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, I.DESCRICAO MOEDA,
       T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.ABATIMENTO,
       CASE WHEN T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_NACIONAL AND T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_ESTRANGEIRA1
                 AND T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_ESTRANGEIRA2
            THEN round(T.VALOR - KALDO_FIN_PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, CAST(:HOJE AS timestamp)), 2)
                 * KALDO_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS timestamp))
            ELSE KALDO_FIN_PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, CAST(:HOJE AS timestamp)) END VALOR_ATUALIZADO,
       T.USUARIO_CRIACAO, T.DATA_CRIACAO, T.OBSERVACAO,
       concat('TR', T.SEQUENCIAL_TITULO_RECEBER, '_', to_char(LOCALTIMESTAMP(0), 'ddmmyyyy_hh24miss')) ARQUIVO
  FROM KALDO_FIN.TITULO_RECEBER T
  LEFT JOIN KALDO_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.CLIENTE EM ON EM.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE
  LEFT JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
  LEFT JOIN KALDO_GER.EMPENHO EP ON EP.CODIGO_EMPENHO = T.CODIGO_EMPENHO
  LEFT JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN (SELECT MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, MOEDA_ESTRANGEIRA2 FROM KALDO.CONFIG_KALDO LIMIT 1) CFG ON TRUE
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE)";
// Stores the sheet in the title's attachment row, adding one (its own key) when the title has none.
constexpr const char* kGravaAnexo = R"(WITH ALTERADO AS (
  UPDATE KALDO_FIN.TITULO_RECEBER_ANEXO
     SET NOME_RELATORIO = :NOME_RELATORIO, RELATORIO_APROVACAO = :RELATORIO_APROVACAO
   WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE
  RETURNING 1)
INSERT INTO KALDO_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO,
       RELATORIO_APROVACAO)
SELECT nextval('KALDO_FIN.SQ_TITULO_RECEBER_ANEXO'), CAST(:CHAVE AS numeric), CAST(:NOME_RELATORIO AS varchar),
       CAST(:RELATORIO_APROVACAO AS bytea)
 WHERE NOT EXISTS (SELECT 1 FROM ALTERADO))";

// Shorthand for the sheet's captions: bold and size 9 unless the caller says otherwise, as the
// title (14) and the footer (8, not bold) do.
TReportLabel* Rotulo(TReportContainer* b, const QString& texto, double l, double t, double w, bool negrito = true,
                     double tamanho = 9) {
    return RotuloArial(b, texto, l, t, w, negrito, tamanho);
}

// Places one query column in a band. The column name must be an alias selected by
// kRelatorioTitulo. A null format leaves the element's own display format in place, which suits
// text columns. The element is returned so that the caller can adjust it further, as the amounts
// column does with its alignment.
TReportDBText* Campo(TReportContainer* b, TDataSet* ds, const char* campo, double l, double t, double w,
                     const char* formato = nullptr) {
    auto* c = new TReportDBText(b);
    c->SetName(QStringLiteral("txt") + QString::fromLatin1(campo));
    c->SetDataSet(ds);
    c->SetDataField(QString::fromLatin1(campo));
    if (formato) c->SetDisplayFormat(QString::fromLatin1(formato));
    c->SetBounds(l, t, w, 4.5);
    c->Font().Name = QStringLiteral("Arial");
    c->Font().Size = 9;
    return c;
}

// Builds the layout and leaves it in ppReport_Ocorrencia, which GeraRelatorio tests so that this
// runs once per form. The query must exist beforehand, because the report and its fields keep that
// pointer. Later titles only reopen the same query with other parameters, so nothing here may
// depend on the title being printed.
void MontaRelatorio(TF_Titulo_Receber_Novo* f) {
    TQuery* q = f->Q_RelatorioTituloReceber;
    auto* r = new TReport(f);
    f->ppReport_Ocorrencia = r;
    r->SetName(QStringLiteral("ppReport_Ocorrencia"));
    r->SetTitle(QStringLiteral("Título a Receber Manual"));
    r->SetPaperSize(TPaperSize::Letter);
    // Letter paper is 215.9 mm wide, so margins of 10 on each side leave the 195.9 used as the
    // width of both rules.
    r->SetMargins(10, 10, 10, 10);
    r->SetDataSet(q);
    auto* cab = new TReportBand(r, TBandKind::PageHeader);
    cab->SetHeight(24);
    f->ppImageLogo = new TReportImage(cab);
    f->ppImageLogo->SetName(QStringLiteral("ppImageLogo"));
    f->ppImageLogo->SetBounds(0, 0, 40, 20);
    f->ppImageLogo->SetStretch(true);
    Rotulo(cab, QStringLiteral("Título a Receber Manual"), 60, 6, 110, true, 14);
    auto* linha = new TReportShape(cab);
    linha->SetShape(TShapeKind::HorLine);
    linha->SetBounds(0, 22, 195.9, 0.3);
    auto* det = new TReportBand(r, TBandKind::Detail);
    det->SetHeight(140);
    struct Linha {
        const char* rotulo;
        const char* campo;
        const char* formato;
    };
    // Eleven rows, 6 apart, starting at 2: the last sits at 62 and the loop leaves top at 68.
    // Adding or removing a row moves everything below it, and the Detail band has a fixed height
    // of 140.
    const Linha esquerda[] = {{"Local", "EMPRESA_LOCAL", nullptr},     {"Chave", "CHAVE", "0"},
                              {"Número", "NUMERO_TITULO", nullptr},    {"Empresa", "EMPRESA", nullptr},
                              {"Espécie", "ESPECIE", nullptr},         {"Cliente", "CLIENTE", nullptr},
                              {"Emitente", "EMITENTE", nullptr},       {"Agente", "AGENTE", nullptr},
                              {"Conta Contábil", "CONTA_CONTABIL", nullptr}, {"Banco", "BANCO", nullptr},
                              {"Conta Corrente", "CONTA_CORRENTE", nullptr}};
    double top = 2;
    for (const Linha& l : esquerda) {
        // Captions hold accented letters and are read as UTF-8; the column names are plain ASCII,
        // so Latin-1 is enough in Campo.
        Rotulo(det, QString::fromUtf8(l.rotulo), 0, top, 34);
        Campo(det, q, l.campo, 36, top, 160, l.formato);
        top += 6;
    }
    top += 2;
    const Linha datas[] = {{"Movimento", "DATA_EMISSAO", "dd/mm/yyyy"},
                           {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", "dd/mm/yyyy"},
                           {"Vencimento", "DATA_VENCIMENTO", "dd/mm/yyyy"},
                           {"Moeda", "MOEDA", nullptr}};
    // Dates and amounts are two columns side by side, so the start (70 with the rows above) is
    // kept for the second one while top moves on with the first.
    const double inicio = top;
    for (const Linha& l : datas) {
        Rotulo(det, QString::fromUtf8(l.rotulo), 0, top, 34);
        Campo(det, q, l.campo, 36, top, 50, l.formato);
        top += 6;
    }
    const Linha valores[] = {{"Valor", "VALOR", ",0.00"},      {"Multa", "MULTA", ",0.00"},
                             {"Mora Diária", "MORA_DIARIA", ",0.0000"}, {"Desconto", "DESCONTO", ",0.00"},
                             {"Abatimento", "ABATIMENTO", ",0.00"}, {"Valor Atualizado", "VALOR_ATUALIZADO", ",0.00"}};
    double t2 = inicio;
    for (const Linha& l : valores) {
        Rotulo(det, QString::fromUtf8(l.rotulo), 96, t2, 32);
        // The amounts end at 156 whatever their length, which leaves the space from 158 free for
        // the text that follows the discount.
        Campo(det, q, l.campo, 128, t2, 28, l.formato)->SetAlignment(TTextAlign::Right);
        // The discount is shown as a percentage with its limit date on the same line, so this row
        // alone gets two extra elements to the right of the value.
        if (QLatin1String(l.campo) == QLatin1String("DESCONTO")) {
            Rotulo(det, QStringLiteral("%        Até"), 158, t2, 19);
            Campo(det, q, "DATA_DESCONTO", 177, t2, 19, "dd/mm/yyyy");
        }
        t2 += 6;
    }
    // Continues below the longer column. Four date rows end at 94 and six amount rows at 106, so
    // the next line goes to 108, and the remark starts at 116 and ends at 136, inside the band's
    // 140.
    top = std::max(top, t2) + 2;
    Rotulo(det, QStringLiteral("Criação"), 0, top, 34);
    Campo(det, q, "USUARIO_CRIACAO", 36, top, 40);
    Campo(det, q, "DATA_CRIACAO", 80, top, 40, "dd/mm/yyyy hh:nn");
    top += 8;
    Rotulo(det, QStringLiteral("Observação"), 0, top, 34);
    auto* obs = new TReportDBMemo(det);
    obs->SetDataSet(q);
    obs->SetDataField(QStringLiteral("OBSERVACAO"));
    obs->SetBounds(36, top, 160, 20);
    obs->SetWordWrap(true);
    obs->Font().Name = QStringLiteral("Arial");
    obs->Font().Size = 9;
    auto* rod = new TReportBand(r, TBandKind::PageFooter);
    rod->SetHeight(10);
    auto* linha2 = new TReportShape(rod);
    linha2->SetShape(TShapeKind::HorLine);
    linha2->SetBounds(0, 0.5, 195.9, 0.3);
    Rotulo(rod, QStringLiteral("VERANTIS Software"), 0, 2, 40, false, 8);
    auto* emissao = new TReportSystemData(rod);
    emissao->SetData(TSystemDataKind::DateTime);
    emissao->SetText(QStringLiteral("Emissão: "));
    emissao->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    emissao->SetBounds(50, 2, 50, 4);
    emissao->Font().Name = QStringLiteral("Arial");
    emissao->Font().Size = 8;
    // The user name is plain text fixed when the layout is built, unlike the issue time and the
    // page number beside it, which are system-data elements.
    Rotulo(rod, QStringLiteral("Usuário: ") + UsuarioAtual(), 105, 2, 55, false, 8);
    auto* pagina = new TReportSystemData(rod);
    pagina->SetData(TSystemDataKind::PageNumber);
    pagina->SetText(QStringLiteral("Página: "));
    pagina->SetBounds(165, 2, 30, 4);
    pagina->Font().Name = QStringLiteral("Arial");
    pagina->Font().Size = 8;
    // The logo once per form; one that cannot be read leaves the sheet without it.
    try {
        // A null result, like an exception, leaves the image empty; the rest of the layout is
        // complete by this point.
        if (std::unique_ptr<QImage> l = LogotipoEmpresa()) f->ppImageLogo->SetPicture(*l);
    } catch (...) {
    }
}

} // namespace

// GeraArquivo picks the outcome: 1 exports the sheet and stores it as the title's attachment, any
// other value opens the preview. Only 0 tells the user when the title has no data; other values
// return quietly without storing anything. Data becomes :HOJE, the day for which the updated value
// is calculated.
void TF_Titulo_Receber_Novo::GeraRelatorio(double Chave, TDateTime Data, int GeraArquivo) {
    // Created on first use and then kept, because the report layout holds a pointer to this query
    // object.
    if (!Q_RelatorioTituloReceber) {
        Q_RelatorioTituloReceber = Make<TQuery>(this, QStringLiteral("Q_RelatorioTituloReceber"));
        Q_RelatorioTituloReceber->SetDatabaseName(QStringLiteral("Data_Base"));
        Q_RelatorioTituloReceber->SQL().SetText(QString::fromUtf8(kRelatorioTitulo));
    }
    TQuery* q = Q_RelatorioTituloReceber;
    // Closed first so that Open runs the statement again with the new title and date.
    q->Close();
    q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(Chave);
    q->ParamByName(QStringLiteral("HOJE")).SetAsDateTime(Data);
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        if (GeraArquivo == 0)
            MessageDlg(QStringLiteral("Não Existe dados para ser impresso."), mtInformation, TMsgDlgButtons() << mbOK);
        return;
    }
    // Built only after the query exists and has returned a row, so a title without data costs no
    // layout work.
    if (!ppReport_Ocorrencia) MontaRelatorio(this);
    if (GeraArquivo == 1) {
        // The file goes to the user's private temporary folder (not the
        // working folder) and is removed once its bytes are stored.
        const QString nome = q->FieldByName(QStringLiteral("ARQUIVO"))->AsString() + QStringLiteral(".PDF");
        const QString caminho = PrivateTempFolder() + nome;
        // The guard is declared before the export and before the QFile, so the file is removed on
        // every way out, including an exception from the export, the read or the SQL. Since locals
        // are destroyed in reverse order, the QFile has let go of the file by then, which matters
        // on Windows, where an open file usually cannot be deleted.
        struct Apaga {
            QString c;
            ~Apaga() { QFile::remove(c); }
        } apaga{caminho};
        ppReport_Ocorrencia->ExportToPdf(caminho);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
        const QByteArray bytes = arquivo.readAll();
        arquivo.close();
        // One statement covers both cases. The UPDATE in the WITH part returns a row for each
        // attachment it changed; the INSERT adds a row only when none came back. A second export
        // for the same title therefore replaces the name and the bytes of the first.
        auto g = std::make_unique<TQuery>();
        g->SetDatabaseName(QStringLiteral("Data_Base"));
        g->SQL().SetText(QString::fromUtf8(kGravaAnexo));
        g->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(Chave);
        g->ParamByName(QStringLiteral("NOME_RELATORIO")).SetAsString(nome);
        g->ParamByName(QStringLiteral("RELATORIO_APROVACAO")).SetAsBlob(bytes);
        g->ExecSQL();
        TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
        // The commit point applies only when a transaction is already open on the connection;
        // otherwise this step is skipped.
        if (db->InTransaction()) db->CommitPoint();
        q->Close();
        return;
    }
    // The preview form is released by its TFormFree deleter, also when Execute throws. The query
    // stays open until Execute returns, because the report reads its values from it.
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(Application));
    preview->Execute(ppReport_Ocorrencia);
    q->Close();
}

} // namespace kaldo
