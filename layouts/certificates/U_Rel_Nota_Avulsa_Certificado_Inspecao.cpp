/*
 * Runs the printing of a loose invoice's transit guide or sanitary certificate, from the parameter
 * screen to the page-end blocks. FormShow finds the invoice and fills the fields from the
 * company's parameters. A click on either button then runs the report, sets the page size for the
 * configured layout, opens the RDprint1 job and hands the screen to the layout routine named in
 * the configuration. Layout routines read Q_Relatorio and call back into VerificaDiversos,
 * RemoveChar and the ImprimeTotais methods, which take sums and first-row values from fields of
 * the screen.
 */
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Formatos.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// Despacha passes the address of this pointer to the layout routines, so it has to point to the
// live screen before a click. The constructor does not set it; the destructor clears it.
TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

const QString kSemNota = QStringLiteral("Nenhuma nota fiscal avulsa selecionada para impressão.");
const QString kSemProdutos = QStringLiteral("Não há produtos para imprimir!");

// The report text; the Gaspol variant has the product's SIF code first and no
// issue date.
QString TextoRelatorio(bool gaspol) {
    // The selected column and its GROUP BY piece must change together, as PostgreSQL refuses a
    // selected expression that is neither grouped nor aggregated. Product 123 of a company with
    // SIF 45 gives "123/45".
    const QString sif = gaspol ? QStringLiteral("concat(PRODUTO.CODIGO_PRODUTO, '/', EMPRESA.SIF) CODIGO_PRODUTO_SIF,\n               ")
                               : QString();
    const QString grupoSif = gaspol ? QStringLiteral("concat(PRODUTO.CODIGO_PRODUTO, '/', EMPRESA.SIF), ") : QString();
    // Only the plain text carries DATA_EMISSAO, which ImprimeTotaisGuiaTransitoHaldrapin reads.
    const QString emissao = gaspol ? QString() : QStringLiteral("               NOTA.DATA_EMISSAO,\n");
    const QString grupoEmissao = gaspol ? QString() : QStringLiteral(", NOTA.DATA_EMISSAO");
    // The inner query groups the items of one issued invoice, and its OVER () columns are worked
    // out after the grouping: QUANTIDADE_TOTAL counts grouped rows, and NOTA_INI, NOTA_FIM and
    // PESO_TOTAL are the same on each row. The outer query folds each first/last pair into one
    // value: 10 and 10 give "10", 10 and 12 give "10 a 12", and differing names give "DIVERSOS".
    // The LEFT JOIN keeps items without a catalogue product, which then show their own description
    // and unit of measure.
    return QStringLiteral(R"(--GESTÃO VENDAS
SELECT TMP.*,
       CASE WHEN TMP.NOTA_INI = TMP.NOTA_FIM THEN CAST(TMP.NOTA_INI AS varchar)
            ELSE concat(TMP.NOTA_INI, ' a ', TMP.NOTA_FIM) END NOTAS,
       CASE WHEN TMP.CONSIGNATARIO_INI = TMP.CONSIGNATARIO_FIM THEN TMP.CONSIGNATARIO_INI ELSE 'DIVERSOS' END CONSIGNATARIO,
       CASE WHEN TMP.DESTINO_INI = TMP.DESTINO_FIM THEN TMP.DESTINO_INI ELSE 'DIVERSOS' END DESTINO,
       CASE WHEN TMP.ENDERECO_DESTINO_INI = TMP.ENDERECO_DESTINO_FIM THEN TMP.ENDERECO_DESTINO_INI
            ELSE 'DIVERSOS' END ENDERECO_DESTINO,
       CASE WHEN TMP.PRODUTO IS NULL THEN TMP.VOLUME1 ELSE TMP.VOLUME2 END NATUREZA_VOLUME
  FROM (SELECT %1COALESCE(PRODUTO.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,
               ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1,
               concat(EMPRESA.CIDADE, ' - ', EMPRESA.UF) PONTO_EMBARQUE,
               EMPRESA.CIDADE,
               EMPRESA.ENDERECO ENDERECO_ORIGEM,
               EMPRESA.RAZAO_SOCIAL REMETENTE,
               MAX(COALESCE(NOTA.MARCA, ' ')) MARCA,
               MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,
               MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
               EMPRESA.ESTABELECIMENTO_ORIGEM,
               EMPRESA.RAZAO_SOCIAL EMBARCADOR,
               MIN(concat(CLIENTE.CIDADE, ' - ', CLIENTE.UF)) DESTINO_INI,
               MAX(concat(CLIENTE.CIDADE, ' - ', CLIENTE.UF)) DESTINO_FIM,
               MIN(concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO)) ENDERECO_DESTINO_INI,
               MAX(concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO)) ENDERECO_DESTINO_FIM,
               MIN(NOTA.NOTA_SAIDA) OVER () NOTA_INI,
               MAX(NOTA.NOTA_SAIDA) OVER () NOTA_FIM,
               SUM(ITEM.QUANTIDADE) QUANTIDADE,
               SUM(ITEM.PESO) PESO,
%2               COUNT(*) OVER () QUANTIDADE_TOTAL,
               SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,
               PRODUTO.ESPECIE_VOLUME VOLUME2,
               EMPRESA.SIF,
               ITEM.CODIGO_PRODUTO PRODUTO,
               NOTA.NOTA_SAIDA
          FROM KALDO_MAT.NOTA_SAIDA NOTA
          JOIN KALDO_FIN.CLIENTE CLIENTE ON NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
          JOIN KALDO_FIS.EMPRESA EMPRESA ON NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
          JOIN KALDO_MAT.ITEM_NOTA_SERVICO ITEM ON NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
          LEFT JOIN KALDO_VEN.PRODUTO PRODUTO ON PRODUTO.CODIGO_PRODUTO = ITEM.CODIGO_PRODUTO
         WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA
           AND NOTA.SITUACAO = 'I'
         GROUP BY %3ITEM.DESCRICAO, PRODUTO.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA, EMPRESA.UF,
                  EMPRESA.CIDADE, EMPRESA.ENDERECO, EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM,
                  PRODUTO.ESPECIE_VOLUME, ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA, EMPRESA.SIF%4) TMP
 ORDER BY DESCRICAO)")
        .arg(sif, emissao, grupoSif, grupoEmissao);
}

// Delphi's Trim: blanks and control characters at both ends.
QString Apara(const QString& s) {
    // Both scans stop where they meet, so a text of blanks alone gives an empty string. Line
    // breaks count as blanks here: " ab\r\n" has i = 1 and j = 3 and gives "ab".
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 0x20) ++i;
    while (j > i && s.at(j - 1).unicode() <= 0x20) --j;
    return s.mid(i, j - i);
}

// A null setting becomes an empty string, and the trim keeps padding in the stored value from
// spoiling the comparisons with layout names.
QString Configuracao(const QString& coluna) { return Apara(VarToStr(BuscaConfiguracao(coluna))); }

// The query comes back closed, so parameters can be set before Open. With an owner it lives as
// long as the screen; with a null owner the caller has to free it, as the unique_ptr holders below
// do.
TQuery* Consulta(TComponent* dono, const QString& nome, const QString& sql) {
    auto* q = Make<TQuery>(dono, nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// Each label starts 120 wide; a longer caption needs SetWidth afterwards, as Label9 gets.
TLabel* Rotulo(TForm* f, const char* nome, const QString& texto, int left, int top) {
    auto* l = Make<TLabel>(f, f, QString::fromLatin1(nome), {left, top, 120, 13});
    l->SetCaption(texto);
    return l;
}

// Drops an open job unless the click closed it.
struct GuardaTrabalho {
    TRDprint* rd;
    // Runs on each way out of the print branch, including the exception that Abort raises, so a
    // job a layout left half done is not still open at the next click. After Fechar there should
    // be nothing left to drop.
    ~GuardaTrabalho() {
        if (rd->Aberto()) rd->Descarta();
    }
};

} // namespace

// The setting's name is built from the layout: "Quenida" reads "SifPlantaQuenida".
QString TextoSifPlanta(const QString& layout) {
    return ReadSetting(kChaveLeiautesCertificados, QStringLiteral("SifPlanta") + layout);
}

// Builds the controls, queries and printer job in code, under the names by which other code can
// find them. The series, degrees and copies set here are starting values that FormShow replaces
// with the company's parameters; the word in edGrau2 stays until the user changes it.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner)
    : TF_Print_Form(owner) {
    SetName(QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao"));
    SetCaption(QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
    SetClientWidth(470);
    SetClientHeight(330);

    Q_Relatorio = Consulta(this, QStringLiteral("Q_Relatorio"), TextoRelatorio(false));
    // Typed as a float because the invoice key is passed with SetAsFloat.
    Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA")).SetDataType(ftFloat);
    Label1 = Rotulo(this, "Label1", QStringLiteral("Série"), 8, 44);
    edSerie = Make<TEdit>(this, this, QStringLiteral("edSerie"), {8, 60, 50, 21});
    edSerie->SetText(QStringLiteral("1"));
    Label2 = Rotulo(this, "Label2", QStringLiteral("Graus"), 66, 44);
    edGrau1 = Make<TEdit>(this, this, QStringLiteral("edGrau1"), {66, 60, 40, 21});
    edGrau1->SetText(QStringLiteral("0"));
    edGrau2 = Make<TEdit>(this, this, QStringLiteral("edGrau2"), {108, 60, 60, 21});
    edGrau2->SetText(QStringLiteral("GRAUS"));
    Label3 = Rotulo(this, "Label3", QStringLiteral("Vias"), 176, 44);
    edVias = Make<TNumEdit>(this, this, QStringLiteral("edVias"), {176, 60, 40, 21});
    edVias->SetDecimals(0);
    edVias->SetShowThousands(true);
    edVias->SetValue(3);
    Label4 = Rotulo(this, "Label4", QStringLiteral("Observações"), 8, 214);
    Memo1 = Make<TMemo>(this, this, QStringLiteral("Memo1"), {8, 230, 454, 92});
    Memo1->Font()->SetName(QStringLiteral("Courier New"));
    // Opened by FormShow and left open, since ImprimeDadosEmpresa reads it each time a block is
    // printed.
    Q_Verifica_Imprime_Dados = Consulta(this, QStringLiteral("Q_Verifica_Imprime_Dados"), QStringLiteral(
        R"(/* Verifica se a empresa imprimi ou não determinados dados no Certificado*/
SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA
  FROM KALDO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)"));

    RDprint1 = Make<TRDprint>(this, QStringLiteral("RDprint1"));
    // This page setup is repeated in B_VisualizaClick, which restores it at each print; a change
    // here has to be made there too.
    RDprint1->SetTamanhoQteLinhas(44);
    RDprint1->SetTamanhoQteColunas(142);
    RDprint1->SetTamanhoQteLPP(Seis);
    RDprint1->SetFonteTamanhoPadrao(S17cpp);
    RDprint1->SetCopias(1);
    RDprint1->SetMargens(10, 10, 10, 10);
    RDprint1->SetAcentuacao(Transliterate);
    RDprint1->SetPortaComunicacao(QStringLiteral("LPT1"));
    RDprint1->OpcoesPreview.Preview = false;

    Label5 = Rotulo(this, "Label5", QStringLiteral("Meio Transporte"), 224, 44);
    edMeioTransporte = Make<TEdit>(this, this, QStringLiteral("edMeioTransporte"), {224, 60, 150, 21});
    edMeioTransporte->SetCharCase(ecUpperCase);
    Label6 = Rotulo(this, "Label6", QStringLiteral("Placa"), 382, 44);
    edPlaca = Make<TEdit>(this, this, QStringLiteral("edPlaca"), {382, 60, 80, 21});
    edPlaca->SetCharCase(ecUpperCase);
    Label7 = Rotulo(this, "Label7", QStringLiteral("Número Lacre"), 8, 88);
    edNumeroLacre = Make<TEdit>(this, this, QStringLiteral("edNumeroLacre"), {8, 104, 120, 21});
    rgTipoDocumento = Make<TRadioGroup>(this, this, QStringLiteral("rgTipoDocumento"), {8, 168, 454, 42});
    rgTipoDocumento->SetCaption(QStringLiteral("Tipo Documento"));
    rgTipoDocumento->SetColumns(2);
    rgTipoDocumento->SetTabStop(false);
    // The order of the two items matters: B_VisualizaClick takes index 0 as the guide and the
    // other one as the certificate.
    rgTipoDocumento->Items()->Add(QStringLiteral("Guia Trânsito"));
    rgTipoDocumento->Items()->Add(QStringLiteral("Certificado Sanitário"));
    // No choice is made in advance, so the user has to pick a document before the click handler
    // goes on.
    rgTipoDocumento->SetItemIndex(-1);
    Label8 = Rotulo(this, "Label8", QStringLiteral("Hora Lacre"), 136, 88);
    AdrockDateTimeEdit3 = Make<TTimeEdit>(this, this, QStringLiteral("AdrockDateTimeEdit3"), {136, 104, 60, 21});
    // COALESCE fills in null columns of an existing parameter row: series 1, degrees 0 and 3
    // copies.
    Q_Parametro_Impressao = Consulta(this, QStringLiteral("Q_Parametro_Impressao"), QStringLiteral(
        R"(SELECT /*PRG 6005*/ COALESCE(SERIE_CERTIFICADO, 1) SERIE, COALESCE(GRAUS_CERTIFICADO, 0) GRAUS,
       COALESCE(VIAS_CERTIFICADO, 3) VIAS, INFORMAR_NUMERO_SIF
  FROM KALDO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    // Serves as a store for its text: B_VisualizaClick copies it into Q_Relatorio, and the layouts
    // read that query.
    Q_RelatorioGaspol = Consulta(this, QStringLiteral("Q_RelatorioGaspol"), TextoRelatorio(true));
    LblSIF = Rotulo(this, "LblSIF", QStringLiteral("SIF"), 204, 88);
    EdtSif = Make<TEdit>(this, this, QStringLiteral("EdtSif"), {204, 104, 80, 21});
    Label9 = Rotulo(this, "Label9", QStringLiteral("Estabelecimento de Origem"), 8, 128);
    Label9->SetWidth(200);
    edtEstabelecimentoOrigem = Make<TEdit>(this, this, QStringLiteral("edtEstabelecimentoOrigem"), {8, 144, 454, 21});
    edtEstabelecimentoOrigem->SetCharCase(ecUpperCase);

    // Both buttons run the same handler, which tells preview from print by its Sender.
    B_Visualiza->OnClick = Method(this, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick);
    B_Imprime->OnClick = Method(this, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick);
    OnShow = Method(this, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow);
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao() {
    // Cleared only when it points to this screen, so destroying another instance leaves the
    // pointer to the live one alone.
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this) F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

// ---------------------------------------------------------------- the invoice

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::DefineNotaAtual(const TNotaAvulsaAtual& nota) {
    // Once set, this copy wins over whatever F_Nota_Avulsa has open, so a caller can print an
    // invoice without that screen.
    nota_ = nota;
    notaDefinida_ = true;
}

// Takes the invoice given to DefineNotaAtual or, failing that, reads it from the open
// F_Nota_Avulsa screen by component name. On false nota is left as the caller passed it, so the
// result has to be tested before the values are used.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::NotaAtual(TNotaAvulsaAtual& nota) const {
    if (notaDefinida_) {
        nota = nota_;
        return true;
    }
    TComponent* tela = Application->FindComponent(QStringLiteral("F_Nota_Avulsa"));
    if (!tela) return false;
    // dynamic_cast turns a component that is absent or of another type into null, and the test
    // below then reports that there is no invoice.
    auto* q = dynamic_cast<TDataSet*>(tela->FindComponent(QStringLiteral("Q_Nota_Saida")));
    auto* combo = dynamic_cast<TDBLookupComboBox*>(tela->FindComponent(QStringLiteral("combo_empresas")));
    auto* empresa = dynamic_cast<TDataSet*>(tela->FindComponent(QStringLiteral("Q_Empresa")));
    if (!q || !combo || !empresa || !q->Active() || q->IsEmpty()) return false;
    nota.SequencialNotaSaida = q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
    nota.NotaSaida = q->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
    // A combo with nothing chosen gives company 0 instead of a failed conversion.
    nota.CodigoEmpresa = VarIsNull(combo->KeyValue()) ? 0 : VarToStr(combo->KeyValue()).toDouble();
    // Name and city are extras: without an open company row they stay as passed in and the invoice
    // still counts as found.
    if (empresa->Active() && !empresa->IsEmpty()) {
        nota.NomeEmpresa = empresa->FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString();
        nota.Cidade = empresa->FieldByName(QStringLiteral("CIDADE"))->AsString();
    }
    return true;
}

// Asks NotaAtual afresh at each call and gives an empty string when there is no invoice.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::NomeEmpresaEmissora() const {
    TNotaAvulsaAtual n;
    return NotaAtual(n) ? n.NomeEmpresa : QString();
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::CidadeEmissora() const {
    TNotaAvulsaAtual n;
    return NotaAtual(n) ? n.Cidade : QString();
}

bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeDadosEmpresa() const {
    // A query not yet opened, or a company without a parameter row, counts as "do not print the
    // company's data". The blocks keep the result as D and use it to choose between paired items.
    if (!Q_Verifica_Imprime_Dados->Active() || Q_Verifica_Imprime_Dados->IsEmpty()) return false;
    return Q_Verifica_Imprime_Dados->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))->AsInteger() == 1;
}

// ---------------------------------------------------------------- show

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(TObject* Sender) {
    // The inherited show code runs first, so the buttons disabled below stay that way.
    TF_Print_Form::FormShow(Sender);
    TNotaAvulsaAtual nota;
    if (!NotaAtual(nota)) {
        B_Imprime->SetEnabled(false);
        B_Visualiza->SetEnabled(false);
        MessageDlg(kSemNota, mtInformation, {mbOK});
        return;
    }
    // Closed before the parameter changes, so a screen shown again for another company reads that
    // company's row.
    Q_Verifica_Imprime_Dados->Close();
    Q_Verifica_Imprime_Dados->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(nota.CodigoEmpresa);
    Q_Verifica_Imprime_Dados->Open();

    Q_Parametro_Impressao->Close();
    Q_Parametro_Impressao->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(nota.CodigoEmpresa);
    Q_Parametro_Impressao->Open();
    edSerie->SetText(Q_Parametro_Impressao->FieldByName(QStringLiteral("SERIE"))->AsString());
    edGrau1->SetText(Q_Parametro_Impressao->FieldByName(QStringLiteral("GRAUS"))->AsString());
    edVias->SetText(Q_Parametro_Impressao->FieldByName(QStringLiteral("VIAS"))->AsString());

    TField* informa = Q_Parametro_Impressao->FieldByName(QStringLiteral("INFORMAR_NUMERO_SIF"));
    // The box for the SIF number appears only for a flag of exactly 1; a missing row, a null or
    // another value goes to the branch that hides it.
    if (!Q_Parametro_Impressao->IsEmpty() && !informa->IsNull() && informa->AsFloat() == 1) {
        EdtSif->SetVisible(true);
        LblSIF->SetVisible(true);
        // Has no owner, so the unique_ptr frees it at the end of the branch. A company without a
        // row or with a null SIF leaves the box empty for the user to fill.
        std::unique_ptr<TQuery> sif(Consulta(nullptr, QString(),
            QStringLiteral("SELECT SIF FROM KALDO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")));
        sif->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(VarToStr(EmpresaAtual()).toDouble());
        sif->Open();
        if (!sif->IsEmpty() && !sif->FieldByName(QStringLiteral("SIF"))->IsNull())
            EdtSif->SetText(sif->FieldByName(QStringLiteral("SIF"))->AsString());
        else
            EdtSif->SetText(QString());
    } else {
        // The blocks print EdtSif's text whether or not the box is visible, so it is emptied as
        // well as hidden.
        EdtSif->SetText(QString());
        EdtSif->SetVisible(false);
        LblSIF->SetVisible(false);
    }
    // Its values are in the edit fields by now. Q_Verifica_Imprime_Dados stays open for the
    // blocks.
    Q_Parametro_Impressao->Close();
}

// ---------------------------------------------------------------- print

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(TObject* Sender) {
    // Checked before any query runs; -1 means that neither document was picked.
    if (rgTipoDocumento->ItemIndex() == -1) {
        MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"), mtInformation, {mbOK});
        return;
    }
    TNotaAvulsaAtual nota;
    if (!NotaAtual(nota)) {
        MessageDlg(kSemNota, mtInformation, {mbOK});
        // Abort raises the silent exception, so nothing after it runs and the user sees just the
        // message above.
        Abort();
    }
    const QString guia = Configuracao(QStringLiteral("imprime_guia_transito"));
    // This guide prints CODIGO_PRODUTO_SIF, which only the other report text selects. The swap
    // comes before the parameter is set and the query opened, and the text then stays in
    // Q_Relatorio for later clicks on this screen.
    if (guia == QLatin1String("ex_impressao_guia_transito_plunt")) {
        Q_Relatorio->SQL().Clear();
        Q_Relatorio->SQL().SetText(Q_RelatorioGaspol->SQL().Text());
    }
    // Closing first makes each click read the invoice again, with the key it has now.
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(nota.SequencialNotaSaida);
    Q_Relatorio->Open();
    // Also the case for an invoice whose SITUACAO is not 'I', since the report filters on it. No
    // job is open yet, so there is nothing to drop.
    if (Q_Relatorio->IsEmpty()) {
        MessageDlg(kSemProdutos, mtError, {mbOK});
        Abort();
    }

    // Every click starts from the design page: what an earlier layout set
    // does not reach this one.
    RDprint1->SetTamanhoQteLinhas(44);
    RDprint1->SetTamanhoQteColunas(142);
    RDprint1->SetTamanhoQteLPP(Seis);
    RDprint1->SetFonteTamanhoPadrao(S17cpp);
    // True for the preview button and false for the print button.
    RDprint1->OpcoesPreview.Preview = Sender == static_cast<TObject*>(B_Visualiza);

    bool chamou = false;
    if (rgTipoDocumento->ItemIndex() == 0) {
        // The guide starts from 136 columns, where the certificate keeps the 142 set above unless
        // its layout asks for another width.
        RDprint1->SetTamanhoQteLinhas(44);
        RDprint1->SetTamanhoQteColunas(136);
        // The order is geometry, Abrir, guard, layout, Fechar. The page has to be sized before the
        // job opens, and a product check that aborts inside this call then does so with no job
        // open.
        AplicaGeometriaGuia(guia);
        RDprint1->Abrir();
        GuardaTrabalho guarda{RDprint1};
        chamou = ImprimeGuiaTransito();
        // When Despacha reports a failure the job is not closed here, and the guard drops it on
        // leaving the branch.
        if (chamou) RDprint1->Fechar();
    } else {
        // The page size is chosen by the same setting that ImprimeCertificadoSanitario later
        // dispatches on, so the two belong together.
        AplicaGeometriaCertificado(Configuracao(QStringLiteral("imprime_certificado_inspecao")));
        RDprint1->Abrir();
        GuardaTrabalho guarda{RDprint1};
        chamou = ImprimeCertificadoSanitario();
        if (chamou) RDprint1->Fechar();
    }
}

// Maps the configured guide name to lines, columns, lines per inch and font. A new layout that
// needs its own page has to be added here; a name not listed gets 44 lines by 136 columns.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::AplicaGeometriaGuia(const QString& nome) {
    auto define = [this](int linhas, int colunas, int lpp, int cpp) {
        RDprint1->SetTamanhoQteLinhas(linhas);
        RDprint1->SetTamanhoQteColunas(colunas);
        // Zero leaves the value set by the click handler, so define(48, 136, 0, 0) keeps six lines
        // per inch and the 17 cpp font.
        if (lpp) RDprint1->SetTamanhoQteLPP(lpp == 8 ? Oito : Seis);
        if (cpp) RDprint1->SetFonteTamanhoPadrao(cpp == 20 ? S20cpp : S17cpp);
    };
    if (nome == QLatin1String("ex_impressao_guia_transito_nastrel") ||
        nome == QLatin1String("ex_ImpressaoGuiaTransitoNastrelPlunt") ||
        nome == QLatin1String("ex_impressao_guia_transito_nastrel_dorphane"))
        define(57, 155, 8, 20);
    else if (nome == QLatin1String("ex_impressao_guia_transito_plunt")) define(44, 136, 6, 20);
    else if (nome == QLatin1String("ex_impressao_guia_transito_krepidon")) define(64, 160, 8, 17);
    else if (nome == QLatin1String("ex_impressao_guia_transito_haldrapin")) define(51, 136, 6, 17);
    else if (nome == QLatin1String("ex_ImpressaoGuiaTransitoCipoLux")) define(48, 133, 6, 17);
    else if (nome == QLatin1String("ex_impressao_guia_transito_yantreloc")) define(64, 133, 8, 17);
    else if (nome == QLatin1String("ex_impressao_guia_transito_gaspol_ferndolique")) define(48, 136, 0, 0);
    else if (nome == QLatin1String("ex_impressao_guia_transito_avulso_kzmorla")) {
        // The answer is kept in layout_comestivel as well as used here: non-zero takes the page of
        // 63 lines at 8 per inch, zero the page of 44 at 6.
        layout_comestivel = VerificaProdutoComestivelNaoComestivel();
        if (layout_comestivel != 0) define(63, 140, 8, 17);
        else define(44, 136, 6, 17);
    } else if (nome == QLatin1String("ex_impressao_guia_transito_trelmanovics")) {
        // Both kinds use the same page here; the check is still made so that layout_comestivel
        // holds this invoice's answer.
        layout_comestivel = VerificaProdutoComestivelNaoComestivel();
        define(44, 136, 6, 17);
    } else
        define(44, 136, 0, 0);
}

// Works like the guide's table, but a zero for the columns also means "keep". A certificate not
// listed therefore gets 44 lines and the 142 columns of the design page.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::AplicaGeometriaCertificado(const QString& nome) {
    auto define = [this](int linhas, int colunas, int lpp, int cpp) {
        RDprint1->SetTamanhoQteLinhas(linhas);
        if (colunas) RDprint1->SetTamanhoQteColunas(colunas);
        if (lpp) RDprint1->SetTamanhoQteLPP(lpp == 8 ? Oito : Seis);
        if (cpp) RDprint1->SetFonteTamanhoPadrao(cpp == 20 ? S20cpp : S17cpp);
    };
    if (nome == QLatin1String("ex_impressao_certificado_sanitario_nastrel") ||
        nome == QLatin1String("ex_impressao_certificado_sanitario_rengol") ||
        nome == QLatin1String("ex_impressao_certificado_sanitario_nastrel_dorphane") ||
        nome == QLatin1String("ex_ImpressaoCertificadoSanitarioNastrelPlunt") ||
        nome == QLatin1String("ex_impressao_certificado_sanitario_nastrel_volmiter"))
        define(57, 155, 8, 20);
    else if (nome == QLatin1String("ex_impressao_certificado_sanitario_krepidon")) define(64, 160, 8, 17);
    else if (nome == QLatin1String("ex_impressao_certificado_sanitario_cipolux")) define(48, 133, 6, 17);
    else if (nome == QLatin1String("ex_impressao_certificado_sanitario_yantreloc")) define(64, 133, 8, 17);
    else if (nome == QLatin1String("ex_impressao_certificado_sanitario_avulso_kzmorla")) define(44, 136, 6, 17);
    else if (nome == QLatin1String("ex_impressao_certificado_sanitario_trelmanovics")) define(48, 136, 6, 17);
    else
        define(44, 0, 0, 0);
}

// Looks up the routine's name in the given setting and runs it, through Tabela when that is set
// and otherwise through ExecutaImpressaoConfigurada. Only a failure to load the routine becomes a
// message and false; any other exception, Abort included, goes up past the caller's guard.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::Despacha(const QString& coluna, const QString& mensagem) {
    try {
        const Variant nome = BuscaConfiguracao(coluna);
        // The routine gets a pointer to the screen's pointer, which is why the layouts begin by
        // dereferencing twice.
        if (Tabela) Tabela->Executa(nome, &F_Rel_Nota_Avulsa_Certificado_Inspecao);
        else ExecutaImpressaoConfigurada(nome, &F_Rel_Nota_Avulsa_Certificado_Inspecao);
        return true;
    } catch (const ErroCarregandoDll&) {
        MessageDlg(mensagem, mtError, {mbOK});
        return false;
    }
}

// Returns false when the layout could not be loaded, after the message was shown; the click
// handler then does not close the job.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeCertificadoSanitario() {
    return Despacha(QStringLiteral("imprime_certificado_inspecao"),
                    QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!"));
}

// Reads the same setting that AplicaGeometriaGuia was given, so the layout runs on the page sized
// for it.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeGuiaTransito() {
    return Despacha(QStringLiteral("imprime_guia_transito"),
                    QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!"));
}

// ---------------------------------------------------------------- shared routines

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
    // Expects Consignatario_Ini and Destino_Ini to hold the first row's values, and the report to
    // stand on a later row. Each call refreshes the two Fim fields.
    Consignatario_Fim = Q_Relatorio->FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    Destino_Fim = Q_Relatorio->FieldByName(QStringLiteral("DESTINO"))->AsString();
    if (!ChecouDiversos) {
        // Both must differ: A/X followed by B/Y gives true, while A/X followed by B/X gives false.
        // Only the first call decides, because ChecouDiversos is set right after.
        ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
        ChecouDiversos = true;
    }
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& Line) {
    QString r = Line;
    // The scan covers as many characters as the trimmed text has, which is the whole line when the
    // caller has trimmed it, as the Calmquin guide does.
    const qsizetype n = std::min(Apara(Line).size(), r.size());
    for (qsizetype i = 0; i < n; ++i)
        if (r.at(i) == u'\r' || r.at(i) == u'\n') r[i] = u' ';
    // Each line break character becomes one blank, so the length and the columns hold: "AB\r\nCD"
    // comes back as "AB", two blanks and "CD".
    return r;
}

// Returns the COMESTIVEL value for the invoice, with null read as 0. Items whose product is not in
// the catalogue drop out of the join, so an invoice made up of such items ends in the message and
// Abort.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
    TNotaAvulsaAtual nota;
    NotaAtual(nota);
    // Bound by the invoice key: a printed number alone also matches other
    // companies' notes. An invoice that mixes both kinds counts as edible.
    std::unique_ptr<TQuery> q(Consulta(nullptr, QString(), QStringLiteral(
        R"(SELECT /*PRG#8939*/ DISTINCT COALESCE(PROD.COMESTIVEL,0) COMESTIVEL
  FROM KALDO_MAT.NOTA_SAIDA NOTA, KALDO_MAT.ITEM_NOTA_SERVICO ITEM, KALDO_VEN.PRODUTO PROD
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.CODIGO_PRODUTO = PROD.CODIGO_PRODUTO
   AND NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY COMESTIVEL DESC)")));
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota.SequencialNotaSaida);
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(kSemProdutos, mtError, {mbOK});
        Abort();
    }
    // The descending order puts the highest value first, so an invoice with both 1 and 0 gives 1.
    return q->FieldByName(QStringLiteral("COMESTIVEL"))->AsInteger();
}

// ---------------------------------------------------------------- page-end blocks

namespace {

// One item of a block: its place normally and under METODO_C (line 0: not printed).
struct ItemBloco {
    int linha, coluna, linhaC, colunaC;
    QString texto;
    // Lets two items share one place with opposite conditions, so that one of them prints, such as
    // "DIVERSOS" for ID and the destination for !ID.
    bool condicao = true;
    TFonte fonte = comp17;
};

// Prints the items in list order and chooses one pair of coordinates for the whole block. The
// texts are built before the call, also for items that are then skipped.
void ImprimeBloco(TRDprint* rd, bool metodoC, std::initializer_list<ItemBloco> itens) {
    for (const ItemBloco& i : itens) {
        if (!i.condicao) continue;
        const int l = metodoC ? i.linhaC : i.linha;
        const int c = metodoC ? i.colunaC : i.coluna;
        if (l > 0) rd->ImpF(l, c, i.texto, i.fonte);
    }
}

} // namespace

// Page-end block of the certificate. It prints Total_Peso and Total_Quantidade as they stand, so
// the layout must have summed the page before the call and clear them after it.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() {
    const bool m = Configuracao(QStringLiteral("calculo_faturamento")) == QLatin1String("METODO_C");
    auto campo = [this](const char* n) { return Q_Relatorio->FieldByName(QString::fromLatin1(n))->AsString(); };
    const bool D = ImprimeDadosEmpresa(), ID = ImprimeDiversos;
    // Aligned to a fixed width of 15, and the quantity to 10, so the figures end in the same
    // column whatever their size.
    const QString peso = AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), Total_Peso), 15);
    const QString qtde = AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), Total_Quantidade), 10);
    const QString graus = edGrau1->Text() + QLatin1Char(' ') + edGrau2->Text();
    const TDateTime hoje = Now();
    int ano, mes, dia;
    // The month number goes to NomeMes for the written date; day and year are formatted straight
    // from hoje.
    DecodeDate(hoje, ano, mes, dia);
    // D switches between the company's data and the typed or report values, and ID between
    // "DIVERSOS" and the first row's consignee and destination.
    ImprimeBloco(RDprint1, m, {
        {23, 32, 23, 24, campo("NOTAS")},
        {23, 60, 23, 44, edSerie->Text()},
        {23, 76, 23, 66, peso},
        {23, 97, 23, 87, qtde},
        {23, 113, 23, 103, graus},
        {0, 0, 26, 31, campo("PONTO_EMBARQUE")},
        {0, 0, 26, 95, campo("REMETENTE")},
        {0, 0, 28, 97, campo("EMBARCADOR")},
        {26, 37, 26, 37, CidadeEmissora(), D},
        {26, 103, 26, 103, NomeEmpresaEmissora(), D},
        {27, 33, 27, 25, QStringLiteral("GASPOL")},
        {27, 103, 27, 89, QStringLiteral("DIVERSOS"), ID},
        {26, 95, 27, 99, Consignatario_Ini, !ID},
        {28, 47, 28, 47, TextoSifPlanta(QStringLiteral("Quenida")), D},
        {28, 103, 28, 103, NomeEmpresaEmissora(), D},
        {29, 35, 29, 28, edMeioTransporte->Text(), !D},
        {29, 39, 29, 39, QStringLiteral("Rodoviário - ") + edMeioTransporte->Text(), D},
        {29, 96, 29, 96, QStringLiteral("DIVERSOS"), ID},
        {29, 96, 29, 92, campo("DESTINO"), !ID},
        {30, 47, 30, 38, TimeToStr(AdrockDateTimeEdit3->Time())},
        {30, 100, 30, 89, edNumeroLacre->Text()},
        {31, 87, 31, 79, FormatFloat(QStringLiteral("00"), edVias->Value())},
        {34, 94, 34, 87, FormatDateTime(QStringLiteral("dd"), hoje), true, normal},
        {34, 106, 34, 97, NomeMes(mes), true, normal},
        {34, 135, 34, 122, FormatDateTime(QStringLiteral("yyyy"), hoje), true, normal},
    });
}

// Page-end block of the guide, with the same needs as the certificate's: sums, Ini fields and
// ImprimeDiversos set beforehand. Under METODO_C the date line is 32 instead of 34, and sender,
// shipper, origin and city are printed as well.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoGaspol() {
    const bool m = Configuracao(QStringLiteral("calculo_faturamento")) == QLatin1String("METODO_C");
    auto campo = [this](const char* n) { return Q_Relatorio->FieldByName(QString::fromLatin1(n))->AsString(); };
    const bool D = ImprimeDadosEmpresa(), ID = ImprimeDiversos;
    const QString peso = AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), Total_Peso), 15);
    const QString qtde = AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), Total_Quantidade), 10);
    // Number and unit come from two boxes: "0" and "GRAUS" print as "0 GRAUS".
    const QString graus = edGrau1->Text() + QLatin1Char(' ') + edGrau2->Text();
    const TDateTime hoje = Now();
    int ano, mes, dia;
    DecodeDate(hoje, ano, mes, dia);
    // The origin line joins the report's ESTABELECIMENTO_ORIGEM with the number in EdtSif, which
    // the user can change before printing.
    ImprimeBloco(RDprint1, m, {
        {23, 32, 23, 25, campo("NOTAS")},
        {23, 60, 23, 55, edSerie->Text()},
        {23, 76, 23, 71, peso},
        {23, 97, 23, 92, qtde},
        {23, 113, 23, 107, graus},
        {0, 0, 24, 31, campo("PONTO_EMBARQUE")},
        {0, 0, 24, 95, campo("REMETENTE")},
        {0, 0, 26, 97, campo("EMBARCADOR")},
        {0, 0, 26, 41, campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + EdtSif->Text()},
        {26, 37, 26, 37, CidadeEmissora(), D},
        {26, 103, 26, 103, NomeEmpresaEmissora(), D},
        {27, 33, 25, 28, QStringLiteral("GASPOL")},
        {27, 103, 25, 98, QStringLiteral("DIVERSOS"), ID},
        {27, 103, 25, 98, Consignatario_Ini, !ID},
        {28, 47, 28, 47, TextoSifPlanta(QStringLiteral("Gaspol")), D},
        {28, 103, 28, 103, NomeEmpresaEmissora(), D},
        {28, 35, 27, 30, edMeioTransporte->Text(), !D},
        {29, 39, 29, 39, QStringLiteral("Rodoviário - ") + edMeioTransporte->Text(), D},
        {27, 92, 27, 92, QStringLiteral("DIVERSOS"), ID},
        {29, 96, 27, 92, campo("DESTINO"), !ID},
        {30, 47, 28, 40, TimeToStr(AdrockDateTimeEdit3->Time())},
        {30, 100, 28, 96, edNumeroLacre->Text()},
        {31, 87, 29, 80, FormatFloat(QStringLiteral("00"), edVias->Value())},
        {0, 0, 32, 25, AlinhaDireita(campo("CIDADE"), 24) + QLatin1Char(','), true, normal},
        {34, 94, 32, 77, FormatDateTime(QStringLiteral("dd"), hoje), true, normal},
        {34, 106, 32, 95, NomeMes(mes), true, normal},
        {34, 135, 32, 126, FormatDateTime(QStringLiteral("yyyy"), hoje), true, normal},
    });
}

// Page-end block that the guide passes to the compact layout as its Bloco. It has one set of
// places, so the METODO_C coordinates are all zero and ImprimeBloco is called with false.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoHaldrapin() {
    auto campo = [this](const char* n) { return Q_Relatorio->FieldByName(QString::fromLatin1(n))->AsString(); };
    const bool D = ImprimeDadosEmpresa(), ID = ImprimeDiversos;
    const QString peso = AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), Total_Peso), 15);
    const QString qtde = AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), Total_Quantidade), 10);
    const QString graus = edGrau1->Text() + QLatin1Char(' ') + edGrau2->Text();
    // The printed date is the invoice's issue date and not today's, so a later reprint carries the
    // same date. It needs the report text that selects DATA_EMISSAO.
    const TDateTime emissao = Q_Relatorio->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime();
    int ano, mes, dia;
    DecodeDate(emissao, ano, mes, dia);
    const bool estabelecimento = !edtEstabelecimentoOrigem->Text().isEmpty();
    ImprimeBloco(RDprint1, false, {
        {24, 25, 0, 0, campo("NOTAS")},
        {24, 55, 0, 0, edSerie->Text()},
        {24, 71, 0, 0, peso},
        {24, 89, 0, 0, qtde},
        {24, 107, 0, 0, graus},
        {27, 28, 0, 0, campo("PONTO_EMBARQUE")},
        {27, 88, 0, 0, campo("REMETENTE")},
        {29, 90, 0, 0, campo("EMBARCADOR")},
        {29, 36, 0, 0, edtEstabelecimentoOrigem->Text(), estabelecimento},
        {29, 36, 0, 0, campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + EdtSif->Text(), !estabelecimento},
        {29, 37, 0, 0, CidadeEmissora(), D},
        {29, 103, 0, 0, NomeEmpresaEmissora(), D},
        {28, 26, 0, 0, QStringLiteral("HALDRAPIN") + QStringLiteral(" - S.I.F.: ") +
                           ReadSetting(kChaveLeiautesCertificados, QStringLiteral("SifHaldrapin"))},
        {28, 90, 0, 0, ID ? QStringLiteral("DIVERSOS") : Consignatario_Ini},
        {29, 47, 0, 0, TextoSifPlanta(QStringLiteral("Haldrapin")), D},
        {29, 103, 0, 0, NomeEmpresaEmissora(), D},
        {30, 27, 0, 0, edMeioTransporte->Text(), !D},
        {30, 39, 0, 0, QStringLiteral("Rodoviário - ") + edMeioTransporte->Text(), D},
        {30, 87, 0, 0, ID ? QStringLiteral("DIVERSOS") : campo("DESTINO")},
        {31, 38, 0, 0, TimeToStr(AdrockDateTimeEdit3->Time())},
        {31, 89, 0, 0, edNumeroLacre->Text()},
        {32, 78, 0, 0, FormatFloat(QStringLiteral("00"), edVias->Value())},
        {35, 28, 0, 0, AlinhaDireita(campo("CIDADE"), 24) + QLatin1Char(','), true, normal},
        {35, 73, 0, 0, FormatDateTime(QStringLiteral("dd"), emissao), true, normal},
        {35, 96, 0, 0, NomeMes(mes), true, normal},
        {35, 121, 0, 0, FormatDateTime(QStringLiteral("yyyy"), emissao), true, normal},
    });
}

// Certificate and guide share one block, so a moved position changes both documents.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioKrepidon() { ImprimeBlocoKrepidon(); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoKrepidon() { ImprimeBlocoKrepidon(); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeBlocoKrepidon() {
    auto campo = [this](const char* n) { return Q_Relatorio->FieldByName(QString::fromLatin1(n))->AsString(); };
    const bool D = ImprimeDadosEmpresa(), ID = ImprimeDiversos;
    const TDateTime hoje = Now();
    int ano, mes, dia;
    DecodeDate(hoje, ano, mes, dia);
    // Single positions again, so false picks the first pair of each item and the zeros are not
    // used.
    ImprimeBloco(RDprint1, false, {
        {38, 25, 0, 0, campo("NOTAS")},
        {38, 83, 0, 0, edSerie->Text()},
        {38, 135, 0, 0, edGrau1->Text() + QLatin1Char(' ') + edGrau2->Text()},
        {41, 34, 0, 0, campo("PONTO_EMBARQUE")},
        {41, 101, 0, 0, campo("REMETENTE")},
        {42, 103, 0, 0, ID ? QStringLiteral("DIVERSOS") : Consignatario_Ini},
        {43, 41, 0, 0, campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + EdtSif->Text(), !D},
        // The letters are the form's; the setting holds the plant's four digits.
        {43, 41, 0, 0, QStringLiteral("S.I.F. ") + TextoSifPlanta(QStringLiteral("Krepidon")), D},
        {43, 41, 0, 0, NomeEmpresaEmissora(), D},
        {43, 100, 0, 0, campo("EMBARCADOR")},
        {44, 33, 0, 0, edMeioTransporte->Text(), !D},
        {44, 33, 0, 0, QStringLiteral("Rodoviário - ") + edMeioTransporte->Text(), D},
        {44, 98, 0, 0, ID ? QStringLiteral("DIVERSOS") : campo("DESTINO")},
        {45, 48, 0, 0, TimeToStr(AdrockDateTimeEdit3->Time())},
        {46, 30, 0, 0, edNumeroLacre->Text()},
        {47, 99, 0, 0, FormatFloat(QStringLiteral("00"), edVias->Value())},
        {51, 68, 0, 0, AlinhaDireita(campo("CIDADE"), 24) + QLatin1Char(','), true, normal},
        {51, 114, 0, 0, FormatDateTime(QStringLiteral("dd"), hoje), true, normal},
        {51, 125, 0, 0, NomeMes(mes), true, normal},
        {51, 151, 0, 0, FormatDateTime(QStringLiteral("yyyy"), hoje), true, normal},
    });
}

} // namespace kaldo
