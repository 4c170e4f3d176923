// The papers of invoiced notes ("Documentos": duplicatas, boletos, return
// voucher, pending delivery receipts) and the undo of invoicing ("Desfazer
// Faturamento") with its webhook and retained ICMS-ST steps.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/Rotinas.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "forms/base/U_Preview.h"
#include "integrations/Webhooks.API.Reclassificacao.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// Hook to the duplicata print routine: it takes the configured routine name and the address of a
// TF_eDoc pointer, and reports success as a bool. It may be empty, so imprimirDocumentosNotas
// tests it before the call and shows the same error message for an empty hook as for a false
// result.
std::function<bool(const QString& nome, TF_eDoc** centro)> TF_eDoc::DespachoDuplicata;

namespace {

// The caller owns the returned query, binds its parameters and runs it. The query is tied to the
// same Data_Base on which btnDesfazerClick opens its transaction, so the helpers that use it there
// work inside that transaction and must not commit by themselves.
std::unique_ptr<TQuery> Comando(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// A null setting counts as "not this country". btnDocumentosClick asks once and keeps the answer,
// because the group of buttons it disabled must be the one it enables again at the end.
bool Pais5860() {
    const Variant v = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    return !VarIsNull(v) && v.toDouble() == 5860;
}

// The duplicata print routines the centre accepts by configured name.
const char* const kDuplicatasAceitas[] = {"PADRAO", "EX_EDOC_IMPRESSAO_DUPLICATA_SALTREMOND",
                                          "EX_EDOC_IMPRESSAO_DUPLICATA_VORDALINE", "EX_IMPRESSAO_DUPLICATA_SALTREMOND"};

// The form is passed as the owner and nothing here deletes the report. The data set is only
// attached, not opened: the caller opens it and tests it for rows before showing the report.
TReport* NovoRelatorio(TF_eDoc* f, const QString& nome, const QString& titulo, TDataSet* ds) {
    auto* r = new TReport(f);
    r->SetName(nome);
    r->SetPaperSize(TPaperSize::A4);
    r->SetMargins(6.35, 6.35, 6.35, 6.35);
    r->SetTitle(titulo);
    r->SetDataSet(ds);
    r->SetDeviceType(TReportDevice::Screen);
    return r;
}

// The height follows from the font size, at half of it: size 12 gives 6 and size 7 gives 3.5. In
// the header band of Lista the captions start at 19 and so end at 22.5, inside the band height of
// 24; a larger caption font needs a higher band.
TReportLabel* Texto(TReportContainer* c, double l, double t, double w, const QString& texto, double tamanho, bool negrito = false) {
    auto* r = new TReportLabel(c);
    r->SetBounds(l, t, w, tamanho * 0.5);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

// A column with a format is treated as a number and aligned right; without one the default
// alignment stays. The component also takes the field's name, so a list that showed one field
// twice would create two components of the same name in the band.
void Dado(TReportContainer* c, TDataSet* ds, double l, double w, const char* campo, const char* formato = nullptr) {
    auto* r = new TReportDBText(c);
    r->SetBounds(l, 0.3, w, 3.5);
    r->SetDataSet(ds);
    r->SetDataField(QString::fromLatin1(campo));
    r->SetName(QString::fromLatin1(campo));
    r->Font().Size = 7;
    if (formato) {
        r->SetDisplayFormat(QString::fromLatin1(formato));
        r->SetAlignment(TTextAlign::Right);
    }
}

void CarregaLogo(TReportImage* imagem) {
    // Tag is the "already tried" mark. It is set before the attempt, so a logo that is absent or
    // fails to load is not looked up again at the next print. An Exception on the way is dropped,
    // and the report prints without the picture.
    if (!imagem->Visible() || imagem->Tag() != 0) return;
    imagem->SetTag(1);
    try {
        if (auto logo = LogotipoEmpresa()) imagem->SetPicture(*logo);
    } catch (const Exception&) {
    }
}

// A list report: the logo, a title, column captions and one line per row.
struct Coluna {
    // The title is read as UTF-8, because the captions carry accents ("Série", "Saída"), whereas
    // the field name and the format go through Latin-1 and should stay plain ASCII.
    const char* titulo;
    const char* campo;
    // The widths are laid side by side from the left margin and nothing wraps or checks them. A4
    // is 210 mm wide and the margins take 12.7, which leaves about 197; the voucher list uses
    // 25+80+30+30 = 165 and the receipt list 190, so the latter has little room for another
    // column.
    double largura;
    // Null means plain text. A value both formats the field and aligns it right, see Dado.
    const char* formato;
};
// Captions and fields are placed by two passes over the same columns with the same running x,
// which is what keeps them aligned. With widths 25, 80, 30, 30 the columns start at 0, 25, 105 and
// 135. The logo image is returned still empty, so that the caller can name it and fill it before
// printing.
TReportImage* Lista(TReport* r, TDataSet* ds, const QString& titulo, std::initializer_list<Coluna> colunas) {
    auto* cab = new TReportBand(r, TBandKind::PageHeader);
    cab->SetHeight(24);
    auto* logo = new TReportImage(cab);
    logo->SetBounds(0, 0, 30, 16);
    logo->SetStretch(true);
    Texto(cab, 34, 4, 150, titulo, 12, true);
    double x = 0;
    for (const Coluna& c : colunas) {
        Texto(cab, x, 19, c.largura, QString::fromUtf8(c.titulo), 7, true);
        x += c.largura;
    }
    auto* det = new TReportBand(r, TBandKind::Detail);
    det->SetHeight(4.2);
    // Start again at the left edge; otherwise the fields would continue to the right of the last
    // caption.
    x = 0;
    for (const Coluna& c : colunas) {
        // One unit less than the column leaves a gap, so a right-aligned number does not touch the
        // text of the next column.
        Dado(det, ds, x, c.largura - 1, c.campo, c.formato);
        x += c.largura;
    }
    return logo;
}

} // namespace

// Has to run before the print buttons are used, as the handlers below dereference these queries
// and reports without a check. The queries share the work table CLAUSULA_IN, where CHAVE tells the
// lists apart: 7 holds the ID_NOTA_FISCAL of the selected notes, 8 the SEQUENCIAL_NOTA_SAIDA of
// those with a duplicata, 9 that of the others. Each list must be filled before a query that reads
// it is opened.
void TF_eDoc::montarDocumentos() {
    // One row per selected note. The collection type of the order wins over that of the note, and
    // if both are null the comparison fails and DUPLICATA is 'N'. The descending order matters:
    // imprimirDocumentosNotas takes the company, MARCHANT and DISTRIBUIR of the first row, thus of
    // the highest SEQUENCIAL_NOTA_SAIDA, to choose one duplicata source for the whole selection.
    Q_Documentos_Financeiros = Consulta(this, QStringLiteral("Q_Documentos_Financeiros"), QStringLiteral(R"(SELECT NS.CODIGO_EMPRESA, R.DISTRIBUIR,
       (SELECT count(*)
          FROM KALDO_VEN.PEDIDO P2
          JOIN KALDO_FIN.CLIENTE C2 ON C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE
          JOIN KALDO_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
          JOIN KALDO_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO
         WHERE P2.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
           AND RP.ID_ENTIDADE = C2.ID_ENTIDADE
           AND TC.COMPOSICAO = 'R') MARCHANT,
       NS.SEQUENCIAL_ROMANEIO,
       CASE WHEN COALESCE(P.TIPO_COBRANCA, NS.TIPO_COBRANCA) = 'CA' THEN 'S' ELSE 'N' END DUPLICATA,
       NS.SEQUENCIAL_NOTA_SAIDA
  FROM KALDO_MAT.NOTA_SAIDA NS
  LEFT JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  LEFT JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
 WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 7)
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC)"));
    // The duplicata sources: their text goes to the print routine.
    Q_Impressao_Duplicata = Consulta(this, QStringLiteral("Q_Impressao_Duplicata"), QStringLiteral(R"(SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 8)
   AND COALESCE(P.TIPO_COBRANCA, NS.TIPO_COBRANCA) = 'CA'
 ORDER BY NS.NOTA_SAIDA, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER)"));
    // Has no filter on the collection type, unlike Q_Impressao_Duplicata; it relies on list 8,
    // which receives just the notes whose DUPLICATA is 'S'. Rows are grouped by customer name
    // first, then by note and due date.
    Q_Impressao_Duplicata_MetodoC = Consulta(this, QStringLiteral("Q_Impressao_Duplicata_MetodoC"), QStringLiteral(R"(SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR,
       T.CODIGO_CLIENTE, C.RAZAO_SOCIAL
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 8)
 ORDER BY C.RAZAO_SOCIAL, NS.NOTA_SAIDA, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER)"));
    // Does not touch the receivables, so a note without any title still gives one row. The title
    // is made up from the note: note 1234 becomes title "1234-1", due on the issue date, for the
    // total of the note. The aliases repeat the column names of the sources that read real titles,
    // so a print routine can read the same names from each.
    Q_DuplicataSemTitulo = Consulta(this, QStringLiteral("Q_DuplicataSemTitulo"), QStringLiteral(R"(SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, concat(NS.NOTA_SAIDA, '-1') NUMERO_TITULO, NS.DATA_EMISSAO DATA_VENCIMENTO,
       NS.VALOR_TOTAL VALOR
  FROM KALDO_MAT.NOTA_SAIDA NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 8)
 ORDER BY NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA)"));
    // Due date and value come from the receivables, but the title number is built from the note,
    // as in Q_DuplicataSemTitulo. Notes whose MARCHANT is null or zero are left out.
    Q_Duplicata_Marchant = Consulta(this, QStringLiteral("Q_Duplicata_Marchant"), QStringLiteral(R"(SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, concat(NS.NOTA_SAIDA, '-1') NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 8)
   AND COALESCE(NS.MARCHANT, 0) > 0
 ORDER BY NS.NOTA_SAIDA, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER)"));
    // Without the HAVING an aggregate gives one row even for a count of zero. With it there is no
    // row when nothing matches, and this is what lets the caller decide by IsEmpty alone.
    Q_VerificaMarchant = Consulta(this, QStringLiteral("Q_VerificaMarchant"), QStringLiteral(R"(SELECT count(*) QTDE
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND RP.ID_TIPO_COMISSAO = 3
HAVING count(*) > 0)"));
    // The voucher is found through the order: the occurrence and the note share SEQUENCIAL_PEDIDO.
    // A null VOUCHER_UTILIZADO counts as not yet used. It takes one note at a time by parameter
    // and reads none of the lists.
    QVoucher = Consulta(this, QStringLiteral("QVoucher"), QStringLiteral(R"(SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.NUMERO_NOTA_DEVOLUCAO, B.VALOR_VOUCHER, B.DATA_OCORRENCIA,
       C.RAZAO_SOCIAL NOME_CLIENTE
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND B.OPCAO = 'C'
   AND COALESCE(B.VOUCHER_UTILIZADO, 0) = 0
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV)"));
    // List 14 names load lists, and from these come the customers; the report then shows all
    // pending notes of those customers, not just the ones of the load lists. The limit is strict:
    // with CANHOTO_PENDENTE_DIAS at 5 and today the 20th, a note that left on the 14th is listed
    // with DIAS 6, one of the 15th is not. Null days count as 0, and a null SITUACAO counts as not
    // cancelled.
    Q_Relatorio = Consulta(this, QStringLiteral("Q_Relatorio"), QStringLiteral(R"(SELECT NS.CODIGO_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_SAIDA, NS.VALOR_TOTAL,
       CAST(LOCALTIMESTAMP(0) AS date) - CAST(NS.DATA_SAIDA AS date) DIAS
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.PARAMETROS VP ON VP.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE COALESCE(VP.IMPRIME_CANHOTO_PENDENTE_FAT, 0) = 1
   AND COALESCE(NS.SITUACAO, ' ') <> 'C'
   AND NS.NUMERO_CANHOTO IS NULL
   AND CAST(NS.DATA_SAIDA AS date) < CAST(LOCALTIMESTAMP(0) AS date) - CAST(COALESCE(VP.CANHOTO_PENDENTE_DIAS, 0) AS integer)
   AND NS.CODIGO_CLIENTE IN (SELECT N2.CODIGO_CLIENTE FROM KALDO_MAT.NOTA_SAIDA N2
                              WHERE N2.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 14))
 ORDER BY C.RAZAO_SOCIAL, NS.DATA_SAIDA, NS.NOTA_SAIDA)"));
    ppVoucher = NovoRelatorio(this, QStringLiteral("ppVoucher"), QStringLiteral("Voucher"), QVoucher);
    ppImage7 = Lista(ppVoucher, QVoucher, QStringLiteral("Voucher de Devolução"),
                     {{"Boletim", "ID_BOLETIM_OCORRENCIA_DEV", 25, nullptr},
                      {"Cliente", "NOME_CLIENTE", 80, nullptr},
                      {"Nota Devolução", "NUMERO_NOTA_DEVOLUCAO", 30, nullptr},
                      {"Valor", "VALOR_VOUCHER", 30, "#,0.00"}});
    ppImage7->SetName(QStringLiteral("ppImage7"));
    // The logo is fetched when the report prints, not while the form is being built. CarregaLogo
    // lets the first print do the work and later ones return at once.
    ppVoucher->BeforePrint = [this](TReportBody*) { CarregaLogo(ppImage7); };
    ppRelatorio = NovoRelatorio(this, QStringLiteral("ppRelatorio"), QStringLiteral("Relação de Canhotos"), Q_Relatorio);
    ppImage3 = Lista(ppRelatorio, Q_Relatorio, QStringLiteral("Relação de Canhotos"),
                     {{"Cliente", "NOME_CLIENTE", 80, nullptr},
                      {"Nota", "NOTA_SAIDA", 25, nullptr},
                      {"Série", "SERIE", 15, nullptr},
                      {"Saída", "DATA_SAIDA", 25, nullptr},
                      {"Dias", "DIAS", 15, "#,0"},
                      {"Valor", "VALOR_TOTAL", 30, "#,0.00"}});
    ppImage3->SetName(QStringLiteral("ppImage3"));
    ppRelatorio->BeforePrint = [this](TReportBody*) { CarregaLogo(ppImage3); };
}

// Counterpart of habilitarBotoes for the country tested by Pais5860. The second flag keeps the two
// document buttons usable even when the first is false; (false, false) turns all four off. The
// form cancel button also depends on the tab showing at the moment of the call.
void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    BtnCancelaIntegral->SetEnabled(habilitar);
    btnDocumentosPy->SetEnabled(habilitar || habilitarCasoException);
    btnComprovantePy->SetEnabled(habilitar || habilitarCasoException);
    BtnCancelaFormulario->SetEnabled(habilitar && PageControl1->ActivePage() == TabSheetRomaneio);
}

// Ends in one of two ways: it returns when each note may be printed, or it shows a message and
// raises through Abort, so no statement after the call runs. Refused numbers are gathered over the
// whole selection to show them in a single message, for example "12,15". The loop moves the cursor
// of the query, which imprimirDocumentosNotas relies on afterwards.
void TF_eDoc::verificaSelecaoAutorizada(TQuery* query) {
    if (query->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOKOnly);
        Abort();
    }
    QString recusadas;
    for (query->First(); !query->Eof(); query->Next()) {
        const QString s = query->FieldByName(QStringLiteral("situacao"))->AsString();
        // A note in 'D' or 'P' is accepted if it was issued in a mode other than 1. So 'D' with
        // forma_emissao 1 is refused and 'D' with forma_emissao 2 passes; 'A' passes in any mode.
        const bool contingencia = (s == QLatin1String("D") || s == QLatin1String("P")) &&
                                  query->FieldByName(QStringLiteral("forma_emissao"))->AsInteger() != 1;
        if (s == QLatin1String("A") || contingencia) continue;
        if (!recusadas.isEmpty()) recusadas += QLatin1Char(',');
        recusadas += query->FieldByName(QStringLiteral("numero_documento"))->AsString();
    }
    if (!recusadas.isEmpty()) {
        MessageDlg(QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ") + recusadas +
                       QStringLiteral(" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou "
                                      "Emitidas em Contingência! "),
                   mtWarning, mbOKOnly);
        Abort();
    }
}

// Looks for one title still without DATA_BAIXA among the notes of list 9, so that list must be
// filled first. The answer is "no open title found", which is also true when the notes have no
// linked title at all.
bool TF_eDoc::titulosNotasQuitados() {
    auto q = Comando(QStringLiteral(R"(SELECT 1
  FROM KALDO_FIN.TITULO_RECEBER T
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
 WHERE R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 9)
   AND T.DATA_BAIXA IS NULL
 LIMIT 1)"));
    q->Open();
    return q->IsEmpty();
}

void TF_eDoc::btnDocumentosClick(TObject*) {
    const bool transporte = tipoCTeAtivo() || abaMostrando(TabSheetMDFe);
    TQuery* selecao = selecionarNFe();
    // The remittance type picks the route: 'PM' and 'PA' hand over to IncluirBoletosPlugBoleto,
    // 'SM' prints here, and any other value ends the click without a message. The first two exits
    // come before the lists are written and the buttons disabled, so they need no cleanup.
    const QString tipo = TipoRemessaContaCorrente();
    if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA")) {
        IncluirBoletosPlugBoleto();
        return;
    }
    if (tipo != QLatin1String("SM")) return;
    // The document printing works on the selected notes of list 7.
    LimpaClausulaIn(7);
    QList<Variant> notas;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) notas << selecao->FieldByName(QStringLiteral("id_nota_fiscal"))->Value();
    InsereClausulaIn(7, notas);
    // Kept in a local, since the guard below needs the same answer when it enables the buttons
    // again.
    const bool pais5860 = Pais5860();
    if (pais5860)
        habilitaControlesImpressao(false, false);
    else
        habilitarBotoes(false, false);
    // Declared before the guard, which holds a reference to it: locals are destroyed in reverse
    // order, so the pointer still exists when the guard reads it.
    TF_eDocImpressaoBoleto* boletos = nullptr;
    // Restores the state on every way out, including the exception that Abort raises from the
    // checks further down. Without it a refused note would leave the buttons disabled and the
    // lists filled.
    struct Fim {
        TF_eDoc* f;
        bool pais5860;
        TF_eDocImpressaoBoleto*& boletos;
        ~Fim() {
            // The pointer is null if the boleto form was not created or imprimirDocumentosNotas
            // has freed it already, and deleting null does nothing.
            delete boletos;
            F_eDocImpressaoBoleto = nullptr;
            try {
                // A destructor that lets an exception out ends the program, so a database error
                // here is swallowed; the buttons below are enabled all the same.
                for (int chave : {7, 8, 9}) LimpaClausulaIn(chave);
            } catch (...) {
            }
            if (pais5860)
                f->habilitaControlesImpressao(true, false);
            else
                f->habilitarBotoes(true, false);
        }
    } fim{this, pais5860, boletos};
    if (transporte) {
        imprimirDocumentosTransporte();
        return;
    }
    imprimirDocumentosNotas(selecao, boletos);
}

// Works in a fixed order: choose the duplicata source, split the notes into lists 8 and 9, print
// duplicatas, check the situations, then boletos, return voucher and pending receipts. List 7 must
// hold the selection. The form pointer is a reference to the caller's variable, so that the
// caller's guard can free the form if a step aborts.
void TF_eDoc::imprimirDocumentosNotas(TQuery* selecao, TF_eDocImpressaoBoleto*& boletos) {
    Q_Documentos_Financeiros->Close();
    Q_Documentos_Financeiros->Open();
    // The duplicata source, by the line of business and the first row.
    TQuery* fonte = Q_Impressao_Duplicata;
    if (!Q_Documentos_Financeiros->IsEmpty()) {
        const QString ramo = RamoAtividadeEmpresa(Q_Documentos_Financeiros->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
        if (ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP")) {
            // For these two lines of business, MARCHANT 0 and DISTRIBUIR other than 'C' lead to
            // the MetodoC source, or to the one without titles if Q_VerificaMarchant finds an
            // order. MARCHANT 2, or MARCHANT 0 with DISTRIBUIR 'C', leads to Q_Duplicata_Marchant.
            // Other lines of business keep Q_Impressao_Duplicata.
            if (Q_Documentos_Financeiros->FieldByName(QStringLiteral("MARCHANT"))->AsFloat() <= 0 &&
                Q_Documentos_Financeiros->FieldByName(QStringLiteral("DISTRIBUIR"))->AsString() != QLatin1String("C")) {
                fonte = Q_Impressao_Duplicata_MetodoC;
                Q_VerificaMarchant->Close();
                Q_VerificaMarchant->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
                    .SetValue(Q_Documentos_Financeiros->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
                Q_VerificaMarchant->Open();
                if (!Q_VerificaMarchant->IsEmpty()) fonte = Q_DuplicataSemTitulo;
            } else {
                fonte = Q_Duplicata_Marchant;
            }
        }
    }
    // Just the text is handed on, with its reference to list 8 still inside, so it has to be run
    // before the lists are cleared further down.
    sql_impressao_duplicata = fonte->SQL().Text();
    // Emptied before filling, so that both lists describe this selection and nothing left from an
    // earlier run.
    LimpaClausulaIn(8);
    LimpaClausulaIn(9);
    int duplicatas = 0, boletosNotas = 0;
    Variant empresa;
    QList<Variant> comDuplicata, comBoleto;
    for (Q_Documentos_Financeiros->First(); !Q_Documentos_Financeiros->Eof(); Q_Documentos_Financeiros->Next()) {
        empresa = Q_Documentos_Financeiros->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
        const Variant nota = Q_Documentos_Financeiros->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
        // Each note goes into exactly one list. Three notes with S, N, S give duplicatas = 2 and
        // boletosNotas = 1, with two keys in list 8 and one in list 9.
        if (Q_Documentos_Financeiros->FieldByName(QStringLiteral("DUPLICATA"))->AsString() == QLatin1String("S")) {
            comDuplicata << nota;
            ++duplicatas;
        } else {
            comBoleto << nota;
            ++boletosNotas;
        }
    }
    InsereClausulaIn(8, comDuplicata);
    InsereClausulaIn(9, comBoleto);
    // Created without an owner, so it must be deleted explicitly: below on the normal path, or by
    // the guard in btnDocumentosClick when a step aborts.
    boletos = new TF_eDocImpressaoBoleto(nullptr);
    F_eDocImpressaoBoleto = boletos;
    boletos->Empresa = empresa.toDouble();
    boletos->SetEnviaBoletoApenasSeNaoExistir(0);
    if (duplicatas > 0) {
        const QString configurado = VarToStr(BuscaConfiguracao(QStringLiteral("imprime_duplicata")));
        // Compared untrimmed: "PADRAO " is not accepted.
        const QString nome = configurado.toUpper();
        bool aceito = false;
        for (const char* a : kDuplicatasAceitas) aceito = aceito || nome == QLatin1String(a);
        // An empty setting passes this test and then matches neither branch below, so no duplicata
        // is printed and the run goes on with the boletos. An unknown name stops the whole run,
        // boletos and voucher included.
        if (!nome.isEmpty() && !aceito) {
            MessageDlg(QStringLiteral("Layout de Duplicata (") + nome +
                           QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do sistema."),
                       mtWarning, mbOKOnly);
            Abort();
        }
        if (nome == QLatin1String("PADRAO")) {
            boletos->Q_Duplicata->Close();
            boletos->Q_Duplicata->Open();
            if (!boletos->Q_Duplicata->IsEmpty()) visualizarRelatorio(boletos->ppRpDuplicata);
        } else if (aceito) {
            // The export of that name, as configured (trimmed), with the centre's address.
            const QString exportacao = configurado.trimmed();
            // In contrast to a layout that is not accepted, a failure to reach the routine shows a
            // message and lets the remaining documents go on.
            if (exportacao.isEmpty() || !DespachoDuplicata) {
                MessageDlg(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), mtError, mbOKOnly);
            } else {
                // The routine receives the address of this local pointer, which is valid for the
                // duration of the call; the global is set as well before the call is made.
                TF_eDoc* centro = this;
                F_eDoc = this;
                if (!DespachoDuplicata(exportacao, &centro))
                    MessageDlg(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), mtError, mbOKOnly);
            }
        }
    }
    // Placed after the duplicatas and before the rest: the situation of the notes does not hold
    // back the duplicatas, while a refused note aborts here and neither boletos nor voucher are
    // shown.
    verificaSelecaoAutorizada(selecao);
    if (boletosNotas > 0) {
        // Settled titles are tested first, because list 9 is at hand and the message then replaces
        // the generation; verificarHomologacaoBoletos is asked just when an open title exists.
        if (titulosNotasQuitados())
            MessageDlg(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito "
                                      "direto no programa de Títulos a Receber."),
                       mtWarning, mbOKOnly);
        else if (verificarHomologacaoBoletos())
            boletos->GerenciarGeracaoBoleto(opVisualizar, true, false);
    }
    // The return voucher of the note the check left the selection on.
    QVoucher->Close();
    // One note is queried even if several are selected: the one under the cursor after
    // verificaSelecaoAutorizada has run through the query.
    QVoucher->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(selecao->FieldByName(QStringLiteral("id_nota_fiscal"))->Value());
    QVoucher->Open();
    if (!QVoucher->IsEmpty()) visualizarRelatorio(ppVoucher);
    // The lists are no longer needed: Q_Relatorio below reads list 14, which is not touched here.
    for (int chave : {7, 8, 9}) LimpaClausulaIn(chave);
    delete boletos;
    // The null is essential. The variable belongs to the caller, whose guard deletes it again on
    // return, and a stale pointer would be freed twice.
    boletos = nullptr;
    F_eDocImpressaoBoleto = nullptr;
    // The pending receipts are an extra at the end. An error in them is dropped so that it does
    // not spoil a finished print run, but EAbort is let through and has to be caught first, being
    // itself an Exception.
    try {
        Q_Relatorio->Close();
        Q_Relatorio->Open();
        if (!Q_Relatorio->IsEmpty()) visualizarRelatorio(ppRelatorio);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
    }
}

// ---------------------------------------------------------------- undo

void TF_eDoc::verificaSelecaoFaturamento(TQuery* query) {
    // The MDFe tab takes precedence; the two flags cannot both be true, and they choose the
    // wording of the messages, not the rule.
    const bool mdfe = abaMostrando(TabSheetMDFe);
    const bool cte = !mdfe && tipoCTeAtivo();
    if (query->IsEmpty()) {
        MessageDlg(mdfe  ? QStringLiteral("Selecione um MDFe para processeguir!")
                   : cte ? QStringLiteral("Selecione um CTe para prosseguir!")
                         : QStringLiteral("Selecione uma nota para prosseguir!"),
                   mtWarning, mbOKOnly);
        Abort();
    }
    for (query->First(); !query->Eof(); query->Next()) {
        // Notes in 'D' pass without a database lookup. The others need one of the three exceptions
        // below, and a single one is enough.
        if (query->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("D")) continue;
        bool libera = false;
        // If the lookup fails, libera stays false, so an error counts as "not billed from an
        // order" and the note is refused unless one of the next two tests releases it.
        try {
            const Variant faturado = BuscaValorCampo(QStringLiteral("KALDO_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_PEDIDO_FATURADO"),
                                                     QStringLiteral("ID_NOTA_FISCAL"),
                                                     query->FieldByName(QStringLiteral("id_nota_fiscal"))->Value());
            libera = !VarIsNull(faturado) && faturado.toDouble() > 0;
        } catch (const EAbort&) {
            throw;
        } catch (const Exception&) {
        }
        // FindField gives null for a column the query does not have, where FieldByName would
        // raise; the optional columns can therefore be tested on whichever query was selected.
        if (TField* f = query->FindField(QStringLiteral("cte_importado_terceiro")); f && f->AsInteger() == 1) libera = true;
        if (TField* f = query->FindField(QStringLiteral("REENTREGA")); f && f->AsString() == QLatin1String("Sim")) libera = true;
        if (libera) continue;
        MessageDlg(mdfe  ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
                   : cte ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                         : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"),
                   mtWarning, mbOKOnly);
        // The first refused document ends the check, so nothing of the selection is undone when
        // one entry is not allowed.
        Abort();
    }
}

// True as soon as one item qualifies. The inner joins are part of the condition: an item without
// an incoming account entry, product, material or item type does not count, even if it has a lot
// row with a product.
bool TF_eDoc::romaneioComItensLote(double sequencial_romaneio) {
    auto q = Comando(QStringLiteral(R"(SELECT 1
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KALDO_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQUENCIAL_CONTA_CORRENTE = I.SEQ_CONTA_CORRENTE_ENTRADA
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
  JOIN KALDO_FIS.TIPO_ITEM_EFD T ON T.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PEDIDO_LOTE L
                WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND L.SEQUENCIAL_PRODUTO IS NOT NULL)
 LIMIT 1)"));
    q->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(sequencial_romaneio);
    q->Open();
    return !q->IsEmpty();
}

// Returns silently when the load list has no lot items or the integration resource does not exist,
// so most checks stay out of the caller. Any answer other than "OK" becomes an exception, which
// makes btnDesfazerClick roll back the row at hand.
void TF_eDoc::EnviaWebhookReclassificacao(const QString& romaneio, const QString& operacao) {
    if (!romaneioComItensLote(TextoParaValor(romaneio, 0)) ||
        !RecursoIntegracaoExiste(QStringLiteral("VerantisWebhooks"), QStringLiteral("Reclassificacao")))
        return;
    try {
        auto modulo = std::make_unique<TReclassificacao>();
        // Declared after the module and therefore destroyed before it, so the global is cleared
        // while the object it points to is still alive, on success as well as on error.
        struct Limpa {
            ~Limpa() { Reclassificacao = nullptr; }
        } limpa;
        Reclassificacao = modulo.get();
        const QString resultado = modulo->Post_Reclassificacao(romaneio, operacao, QStringLiteral("FAT"), QStringLiteral("N"));
        // Thrown inside the try on purpose of the handler below, which puts its prefix before the
        // text; the user sees one form of message for a refused answer and for a failed call.
        if (resultado != QLatin1String("OK")) throw Exception(resultado);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") + e.Message());
    }
}

// Recalculates the free units of each incoming note and material the outgoing note had used. If
// 100 units came in and other notes use 30 and 20, then 50 is written to the other row with the
// lowest key. With no other row the minimum is null and nothing is updated, and the same holds for
// a result of zero or less. It must run before excluirControleICMSSTRetido, which deletes the rows
// read here.
void TF_eDoc::liberarUnidadesICMSSTRetido(const QString& sequencial_nota_saida) {
    auto linhas = Comando(QStringLiteral(R"(SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL
  FROM KALDO_VEN.CONTROLE_ICMSST_RETIDO C
  JOIN KALDO_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
                               AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL
 WHERE C.SEQUENCIAL_NOTA_SAIDA = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric)
 ORDER BY C.ID_CONTROLE_ICMSST_RETIDO)"));
    linhas->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsString(sequencial_nota_saida);
    linhas->Open();
    // Tested on the first row alone: without an incoming note there the whole release is skipped.
    if (linhas->IsEmpty() || linhas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat() <= 0) return;
    for (; !linhas->Eof(); linhas->Next()) {
        // Committed by the undo's row transaction, never here; the lowest key
        // stands for "the first other row".
        auto atualiza = Comando(QStringLiteral(R"(UPDATE KALDO_VEN.CONTROLE_ICMSST_RETIDO
   SET UNIDADES_DISPONIVEIS = X.DISPONIVEL
  FROM (SELECT (SELECT sum(I.QUANTIDADE) FROM KALDO_MAT.ITEM_ENTRADA I
                 WHERE I.SEQUENCIAL_NOTA_ENTRADA = CAST(:ENTRADA AS numeric)
                   AND I.CODIGO_MATERIAL = CAST(:MATERIAL AS numeric))
               - COALESCE(sum(O.UNIDADES_UTILIZADAS), 0) DISPONIVEL,
               min(O.ID_CONTROLE_ICMSST_RETIDO) PRIMEIRO
          FROM KALDO_VEN.CONTROLE_ICMSST_RETIDO O
         WHERE O.SEQUENCIAL_NOTA_ENTRADA = CAST(:ENTRADA AS numeric)
           AND O.CODIGO_MATERIAL = CAST(:MATERIAL AS numeric)
           AND O.SEQUENCIAL_NOTA_SAIDA <> CAST(:NOTA AS numeric)) X
 WHERE KALDO_VEN.CONTROLE_ICMSST_RETIDO.ID_CONTROLE_ICMSST_RETIDO = X.PRIMEIRO
   AND X.DISPONIVEL > 0)"));
        // The keys travel as text and are cast to numeric in the statement, so they do not pass
        // through a floating point value.
        atualiza->ParamByName(QStringLiteral("ENTRADA")).SetAsString(linhas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsString());
        atualiza->ParamByName(QStringLiteral("MATERIAL")).SetAsString(linhas->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsString());
        atualiza->ParamByName(QStringLiteral("NOTA")).SetAsString(sequencial_nota_saida);
        atualiza->ExecSQL();
    }
}

// Comes after liberarUnidadesICMSSTRetido, which finds the affected incoming notes through these
// rows. The delete belongs to the transaction of the row being undone.
void TF_eDoc::excluirControleICMSSTRetido(double nota_saida) {
    auto q = Comando(QStringLiteral("DELETE FROM KALDO_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA"));
    q->ParamByName(QStringLiteral("P_NOTA_SAIDA")).SetAsFloat(nota_saida);
    q->ExecSQL();
}

void TF_eDoc::btnDesfazerClick(TObject*) {
    // Both the check and the two questions come before any button or transaction is touched, so an
    // Abort up to that point needs no cleanup.
    verificaSelecaoFaturamento(selecionarNFe());
    if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mtConfirmation, mbYesNo) != mrYes)
        Abort();
    TQuery* q = queryAbaAtiva();
    if (q && !q->IsEmpty()) {
        TField* qtde = q->FindField(QStringLiteral("QTDE_REENTREGA"));
        // Asks just when the numbers differ: with QTDE_REENTREGA 3 and 2 selected the question
        // appears, with 3 selected or a count of 0 it does not.
        if (qtde && qtde->AsInteger() > 0 && qtde->AsInteger() != V_QtdeReentradaSelecionado &&
            MessageDlg(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?"),
                       mtConfirmation, mbYesNo) != mrYes)
            Abort();
    }
    habilitarBotoes(false, false);
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    try {
        // The marks of the grid's rows as they stand now: each row commits alone.
        struct Linha {
            QString romaneio;
            Variant pedido, nota;
            bool reentrega;
        };
        // The values are copied out first, so the work below does not depend on the cursor of the
        // grid's query while rows are being committed.
        QList<Linha> linhas;
        for (q->First(); !q->Eof(); q->Next()) {
            if (q->FieldByName(QStringLiteral("sel"))->AsInteger() != 1) continue;
            TField* re = q->FindField(QStringLiteral("REENTREGA"));
            linhas << Linha{q->FieldByName(QStringLiteral("Sequencial_romaneio"))->AsString(),
                            q->FieldByName(QStringLiteral("sequencial_pedido"))->Value(),
                            q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value(), re && re->AsString() == QLatin1String("Sim")};
        }
        for (const Linha& l : linhas) {
            // A transaction that is already open is joined instead of started again; the commit at
            // the end of the row closes it in either case.
            if (!db->InTransaction()) db->StartTransaction();
            // The webhook goes first: if it fails, the exception skips the database undo of this
            // row.
            EnviaWebhookReclassificacao(l.romaneio, QStringLiteral("D"));
            auto desfaz = Comando(QStringLiteral("SELECT KALDO_VEN_PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido)"));
            desfaz->ParamByName(QStringLiteral("seq_romaneio")).SetAsString(l.romaneio);
            desfaz->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(l.pedido);
            // The undo is a database function called in a SELECT, so opening the query is what
            // executes it.
            desfaz->Open();
            // Redelivery rows leave the retained ICMS-ST control as it is.
            if (!l.reentrega) {
                auto controle = Comando(QStringLiteral(
                    "SELECT 1 FROM KALDO_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA LIMIT 1"));
                controle->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(l.nota);
                controle->Open();
                if (!controle->IsEmpty()) {
                    liberarUnidadesICMSSTRetido(VarToStr(l.nota));
                    excluirControleICMSSTRetido(l.nota.toDouble());
                }
            }
            // Commits row by row. If the third of three rows fails, the first two stay undone and
            // the handler rolls back the third alone.
            db->Commit();
        }
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        habilitarBotoes(true, true);
        reselecionarDocumentos(selecionarNFe());
        // Rethrown once the screen is usable again, so the caller still gets the error and the
        // completion message is skipped.
        throw;
    }
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, mbOKOnly);
    reselecionarDocumentos(selecionarNFe());
    habilitarBotoes(true, false);
}

} // namespace kaldo
