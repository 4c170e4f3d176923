/*
 * Exports the stored XML of incoming invoices to folders built from the company's base path, its
 * CGC and the month of entry. The company row of Q_Empresa drives the dialog: it selects the notes
 * listed, the path shown and the folder written to. Ticks live in the CHECK column of
 * Q_Nota_Entrada, where the grid, the three selection buttons and the export read or change them.
 * The caller sets the period and EmpresaLista, calls AtualizaDados, and colours the legend labels
 * before showing the dialog, since the grid takes its row colours from them. The export checks the
 * selection, path and destinations first, and only then writes files.
 */
#include "incoming/invoices/list/U_Nota_Entrada_ExportarXml.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>
#include <vector>

namespace kaldo {

using namespace vcl;

// Set by the constructor and cleared by the destructor if it still names that form; cxButton2Click
// also clears it when its dialog ends.
TF_Nota_Entrada_ExportarXml* F_Nota_Entrada_ExportarXml = nullptr;

namespace {

// The LEFT JOIN keeps companies without a PARAMETRO_LIVROS row, with a NULL CAMINHO_BASE. The
// added row 0, '<Todas>', also has no path and no CGC, so it can list notes but not export them.
// ORDER BY 2 sorts by the shown text and not by the number, which puts "(10) ..." ahead of "(2)
// ...".
const char* const kSqlEmpresa = R"(SELECT E.CODIGO_EMPRESA,
       concat('(', to_char(E.CODIGO_EMPRESA, 'FM999999909'), ') ', E.RAZAO_SOCIAL) RAZAO_SOCIAL,
       PL.CAMINHO_BASE, E.CGC
  FROM KALDO_FIS.EMPRESA E
  LEFT JOIN KALDO_FIS.PARAMETRO_LIVROS PL ON PL.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 WHERE KALDO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0, '<Todas>', NULL, NULL
 ORDER BY 2)";

// The notes with a stored XML, every situation; the first stored XML of a key.
// Listed by entry date, then by key.
const char* const kSqlNotas = R"(SELECT 0 AS "CHECK", N.*,
       COALESCE(MD.CODIGO, MDC.CODIGO) CODIGO_MODELO_DOCUMENTO, MD.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,
       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL AND NF.EMITENTE = 0
            THEN SUBSTR(KALDO_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 255)
            ELSE SUBSTR(KALDO_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE'), 1, 255) END DESC_SITUACAO,
       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL AND NF.EMITENTE = 0
            THEN SUBSTR(KALDO_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 255) END DESC_FORMA_EMISSAO,
       CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,
       CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END NOME_CLIENTE_FORNECEDOR,
       F.CGC CGC_FORNECEDOR,
       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL
            THEN concat(NF.USUARIO_CRIACAO, ' ', to_char(NF.DATA_CRIACAO, 'DD/MM/YYYY hh24:mi')) END CRIACAO,
       CASE WHEN N.IMPORTADA = 1 THEN 'Sim' ELSE 'Não' END IMPORTADA_D,
       CASE WHEN HM.EVENTO IN ('CO', '1') THEN 'Sim/Confirmado'
            WHEN COALESCE(HM.EVENTO, '') <> '' THEN 'Sim' END MDE,
       CASE HM.EVENTO WHEN '1' THEN 'Confirmação da Operação' WHEN 'CO' THEN 'Confirmação da Operação'
                      WHEN '2' THEN 'Ciência da Operação' WHEN 'CC' THEN 'Ciência da Operação'
                      WHEN '3' THEN 'Desconhecimento' WHEN 'DO' THEN 'Desconhecimento'
                      WHEN '4' THEN 'Operação não Realizada' WHEN 'OR' THEN 'Operação não Realizada'
                      WHEN 'X' THEN 'Desacordo' END ULTIMO_EVENTO,
       TP.VALOR VALOR_TITULO,
       X.ARQUIVO_XML DOWNLOAD, X.CHAVE
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN LATERAL (SELECT XN.ARQUIVO_XML, XN.CHAVE FROM KALDO_FIS.MDE_XMLNFE XN
                 WHERE XN.CHAVE = N.CHAVE_ACESSO_NFE ORDER BY XN.ID_MDE_XMLNFE LIMIT 1) X ON true
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN KALDO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = N.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KALDO_NFE.HISTORICO_MANIFESTO HM
         ON HM.ID_HISTORICO_MANIFESTO = (SELECT MAX(H.ID_HISTORICO_MANIFESTO) FROM KALDO_NFE.HISTORICO_MANIFESTO H
                                          WHERE H.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)
 WHERE (N.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) OR CAST(:CODIGO_EMPRESA AS numeric) = 0)
   AND N.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KALDO.EMPRESAS_PERMITIDAS EP)
   AND N.ORIGEM IN ('M', 'D', 'R', 'A')
   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.DEVOLUCAO_CLIENTE DC WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND CAST(N.DATA_ENTRADA AS date) BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
 ORDER BY N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA)";

// The literals here hold accented Portuguese text as UTF-8 bytes, which a Latin-1 conversion would
// garble.
QString S(const char* t) { return QString::fromUtf8(t); }

void Informa(const QString& texto) {
    Application->MessageBox(texto, QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
}

// Writes one note's file into its folder; an existing file (or a link in its
// place) is left as it is.
void GravaXml(const TDestinoXml& destino, const QByteArray& conteudo) {
    // mkpath creates the missing parent folders too and also succeeds when the folder is already
    // there, so the second note of a month passes through unchanged.
    if (!QDir().mkpath(destino.pasta)) throw Exception(S("Não foi possível criar a pasta ") + destino.pasta);
    // exists() follows links and is false for one whose target is gone; the isSymLink test catches
    // that case.
    if (QFileInfo::exists(destino.arquivo) || QFileInfo(destino.arquivo).isSymLink()) return;
    QFile f(destino.arquivo);
    // NewOnly makes the open fail if the file has appeared since the check above. The exists()
    // call below then treats that as an existing file and returns, while other causes, such as a
    // missing write permission, become an exception.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (f.exists()) return;
        throw Exception(S("Não foi possível gravar o arquivo ") + destino.arquivo + QStringLiteral(": ") + f.errorString());
    }
    // write can accept the bytes into a buffer, so flush is needed to bring a full disk to light
    // here, where it can still be reported; the destructor of QFile would close the file without
    // an exception.
    if (f.write(conteudo) != conteudo.size() || !f.flush())
        throw Exception(S("Não foi possível gravar o arquivo ") + destino.arquivo + QStringLiteral(": ") + f.errorString());
}

} // namespace

// Builds a note's folder and file name without touching the disk, so the export can check its
// notes before writing. With base "/xml", CGC "11/22" and an entry in March 2024 the folder is
// "/xml/11/22/2024-03", and the file in it is "NF", the key and ".xml". Rejected input leaves
// arquivo empty and puts the offending text in erro.
TDestinoXml DestinoXmlNota(const QString& caminhoBase, const QString& cgc, const QDate& entrada, const QString& chave) {
    TDestinoXml d;
    // The key becomes part of the file name, so a key with letters or separators is refused before
    // a path is built. Being static, the expression is compiled once and not for each note.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    if (!digitos.match(chave).hasMatch()) {
        d.erro = chave;
        return d;
    }
    QStringList partes;
    // A slash or backslash in the CGC starts a new folder level, and doubled separators add no
    // empty level. Parts "." and ".." are refused because they would move the path to another
    // folder, and a NUL because it cannot stand in a file name.
    for (const QString& p : cgc.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".") || p == QLatin1String("..") || p.contains(QChar(0))) {
            d.erro = p;
            return d;
        }
        partes << p;
    }
    // An empty CGC, or one made only of separators, leaves no parts; without this check the month
    // folder would sit directly under the base path.
    if (partes.isEmpty()) {
        d.erro = cgc;
        return d;
    }
    QString pasta = caminhoBase;
    for (const QString& p : partes) pasta += u'/' + p;
    // Year before month lets the folders sort by time: an entry on 5 March 2024 goes to "2024-03".
    pasta += u'/' + entrada.toString(QStringLiteral("yyyy-MM"));
    // cleanPath removes the double slash that arises when the base path already ends in one:
    // "/xml/" plus "/11" becomes "/xml/11".
    d.pasta = QDir::cleanPath(pasta);
    d.arquivo = d.pasta + QStringLiteral("/NF") + chave + QStringLiteral(".xml");
    return d;
}

// Builds the queries first and then the filter bar, footer and grid that bind to them. No query is
// opened here, as the period and EmpresaLista come from the caller afterwards.
TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_ExportarXml"));
    F_Nota_Entrada_ExportarXml = this;
    SetCaption(QStringLiteral("Exportar XML"));
    SetClientWidth(1100);
    SetClientHeight(560);
    SetPosition(poScreenCenter);

    Q_Empresa = Make<TQuery>(this, QStringLiteral("Q_Empresa"));
    Q_Empresa->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Empresa->SQL().SetText(S(kSqlEmpresa));
    // The handler writes to lbCaminho, which is created further down, so Q_Empresa must not be
    // opened before that label exists.
    Q_Empresa->AfterScroll = Method(this, &TF_Nota_Entrada_ExportarXml::Q_EmpresaAfterScroll);
    DSEmpresa = Make<TDataSource>(this, QStringLiteral("DSEmpresa"));
    DSEmpresa->SetDataSet(Q_Empresa);
    Q_Nota_Entrada = Make<TQuery>(this, QStringLiteral("Q_Nota_Entrada"));
    Q_Nota_Entrada->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Nota_Entrada->SQL().SetText(S(kSqlNotas));
    // CHECK is a constant 0 in the SELECT with no table column behind it. Cached updates and the
    // update object let its rows be edited in memory, and the code here never applies these edits
    // to the database.
    Q_Nota_Entrada->SetCachedUpdates(true);
    Q_Nota_Entrada->SetRequestLive(true);
    Upd_Nota_Entrada = Make<TUpdateSQL>(this, QStringLiteral("Upd_Nota_Entrada"));
    Q_Nota_Entrada->SetUpdateObject(Upd_Nota_Entrada);
    DS_Nota_Entrada = Make<TDataSource>(this, QStringLiteral("DS_Nota_Entrada"));
    DS_Nota_Entrada->SetDataSet(Q_Nota_Entrada);

    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Exportar"));
    B_Grava->SetHint(S("Exportar XML para a Caminho configurado nos Parâmetros Fiscais"));
    B_Grava->OnClick = Method(this, &TF_Nota_Entrada_ExportarXml::B_GravaClick);

    auto* topo = Make<TPanel>(this, this, QStringLiteral("pnlFiltro"), {0, 0, 1100, 52});
    topo->SetAlign(alTop);
    topo->SetCaption(QString());
    // Returns the label so that a caller can keep it, as is done for lbCaminho; the fixed captions
    // ignore the result.
    auto rotulo = [&](const char* nome, const char* texto, int x, int y) {
        auto* l = Make<TLabel>(this, topo, QString::fromLatin1(nome), {x, y, 0, 0});
        l->SetCaption(S(texto));
        return l;
    };
    rotulo("lblEmpresa", "Empresa", 8, 4);
    Combo_Empresa = Make<TDBLookupComboBox>(this, topo, QStringLiteral("Combo_Empresa"), {8, 20, 330, 21});
    Combo_Empresa->SetListSource(DSEmpresa);
    Combo_Empresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    Combo_Empresa->OnCloseUp = Method(this, &TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp);
    rotulo("lblPeriodo", "Período Entrada", 350, 4);
    DataInicialEd = Make<TcxDateEdit>(this, topo, QStringLiteral("DataInicialEd"), {350, 20, 100, 21});
    DataFinalEd = Make<TcxDateEdit>(this, topo, QStringLiteral("DataFinalEd"), {456, 20, 100, 21});
    // A period changed after the opening lists again.
    for (TcxDateEdit* e : {DataInicialEd, DataFinalEd})
        e->OnChange = [this](TObject*) {
            // aberto_ is false until the first AtualizaDados, so the caller can set both dates
            // without running the query twice, and before EmpresaLista has its value.
            if (aberto_) AtualizaDados();
        };
    rotulo("lblCaminho", "Caminho", 570, 4);
    lbCaminho = rotulo("lbCaminho", "", 570, 23);

    auto* rodape = Make<TPanel>(this, this, QStringLiteral("pnlRodape"), {0, 0, 1100, 30});
    rodape->SetAlign(alBottom);
    rodape->SetCaption(QString());
    // The button pointer is taken by reference because the lambda fills the form's own member; h
    // is the member function that becomes its click handler.
    auto botao = [&](TSpeedButton*& b, const char* nome, const char* texto, int x, void (TF_Nota_Entrada_ExportarXml::*h)(TObject*)) {
        b = Make<TSpeedButton>(this, rodape, QString::fromLatin1(nome), {x, 3, 105, 24});
        b->SetCaption(S(texto));
        b->SetHint(S(texto));
        b->SetShowHint(true);
        b->OnClick = Method(this, h);
    };
    botao(b_SelecionarTodos, "b_SelecionarTodos", "Selecionar Todos", 4, &TF_Nota_Entrada_ExportarXml::b_SelecionarTodosClick);
    botao(b_DesmarcarTodos, "b_DesmarcarTodos", "Desmarcar Todos", 112, &TF_Nota_Entrada_ExportarXml::b_DesmarcarTodosClick);
    botao(b_InverterSelecao, "b_InverterSelecao", "Inverter Seleção", 220, &TF_Nota_Entrada_ExportarXml::b_InverterSelecaoClick);
    auto* legenda = Make<TLabel>(this, rodape, QStringLiteral("lbLegenda"), {340, 8, 0, 0});
    legenda->SetCaption(QStringLiteral("Legenda:"));
    int x = 400;
    // The tuples hold the addresses of the label members, since the labels are created only inside
    // the loop. They stand 95 pixels apart, from x = 400 to x = 875.
    for (auto [l, nome, texto] : {std::tuple{&lbLegendaAbertas, "lbLegendaAbertas", "Abertas"},
                                  std::tuple{&lbLegendaAdvertencias, "lbLegendaAdvertencias", "Advertências"},
                                  std::tuple{&lbLegendaDivergentes, "lbLegendaDivergentes", "Divergentes"},
                                  std::tuple{&lbLegendaCanceladas, "lbLegendaCanceladas", "Canceladas"},
                                  std::tuple{&lbLegendaDenegadas, "lbLegendaDenegadas", "Denegadas"},
                                  std::tuple{&lbLegendaFechadas, "lbLegendaFechadas", "Fechadas"}}) {
        *l = Make<TLabel>(this, rodape, QString::fromLatin1(nome), {x, 8, 0, 0});
        (*l)->SetCaption(S(texto));
        (*l)->Font()->SetStyle(TFontStyles() << fsBold);
        x += 95;
    }

    grd_NotasEntrada = Make<TcxGrid>(this, this, QStringLiteral("grd_NotasEntrada"));
    grd_NotasEntrada->SetAlign(alClient);
    view_NotasEntrada = grd_NotasEntrada->CreateView<TcxGridDBTableView>(QStringLiteral("view_NotasEntrada"));
    TcxGridDBTableView* v = view_NotasEntrada;
    v->DataController()->SetDataSource(DS_Nota_Entrada);
    // The export reads the ticks from the dataset and not from the cell editor, so a tick has to
    // be posted without the user first leaving the row.
    v->DataController()->SetImmediatePost(true);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    v->OptionsView()->SetGroupByBox(false);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // Field, title and width in display order. CHECK has an empty title, being the tick box
    // column.
    const Coluna colunas[] = {
        {"CHECK", "", 24},
        {"CODIGO_EMPRESA", "Emp.", 40},
        {"CODIGO_MODELO_DOCUMENTO", "Mod.", 40},
        {"ESPECIE", "Esp.", 45},
        {"SERIE", "Série", 45},
        {"NOTA_ENTRADA", "Documento", 80},
        {"DESC_SITUACAO", "Situação", 100},
        {"DESC_FORMA_EMISSAO", "Modo", 70},
        {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", 65},
        {"CODIGO_CLIENTE_FORNECEDOR", "Remetente", 70},
        {"NOME_CLIENTE_FORNECEDOR", "Razão Social", 200},
        {"DATA_EMISSAO", "Emissão", 80},
        {"DATA_ENTRADA", "Entrada", 80},
        {"VALOR_TOTAL", "Valor Total", 90},
        {"CHAVE_ACESSO_NFE", "Chave de Acesso", 300},
        {"IMPORTADA_D", "Importada", 65},
        {"CRIACAO", "Criação", 130},
        {"ULTIMO_EVENTO", "MDe", 150},
        {"SITUACAO", "SITUACAO", 40},
        {"SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", 60},
        {"MDE", "MDE", 60},
    };
    for (const Coluna& c : colunas) {
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("view_NotasEntrada") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(S(c.titulo));
        col->SetWidth(c.largura);
        const QLatin1String campo(c.campo);
        // Only the tick can be changed; the other columns are shown as read from the database.
        col->Options()->SetEditing(campo == QLatin1String("CHECK"));
        // These columns are hidden but must stay in the view: the drawing handler below finds
        // SITUACAO by its field name and reads the row's value through the column's index.
        if (campo == QLatin1String("SITUACAO") || campo == QLatin1String("SEQUENCIAL_NOTA_ENTRADA") || campo == QLatin1String("MDE"))
            col->SetVisible(false);
        if (campo == QLatin1String("CHECK")) {
            auto* p = col->SetPropertiesClass<TcxCheckBoxProperties>();
            // The values must agree with the SELECT, which starts CHECK at 0, and with Marca and
            // B_GravaClick, which take 1 as ticked.
            p->SetValueChecked(1);
            p->SetValueUnchecked(0);
        }
    }
    // Colours each cell by the note's SITUACAO. Font colour and style are set back first, so a row
    // with a code outside the table is drawn in plain black. The selection colours come last and
    // therefore win over the status colour.
    v->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info, bool&) {
        canvas->Font()->SetColor(clBlack);
        canvas->Font()->SetStyle(TFontStyles());
        TcxGridColumn* s = view_NotasEntrada->GetColumnByFieldName(QStringLiteral("SITUACAO"));
        const QString situacao = VarToStr(info->GridRecord()->Values(s->Index()));
        // The colours are read from the legend labels at each drawing, so legend and rows cannot
        // differ, and cxButton2Click may set them after the form is built. A note with "C", for
        // example, takes the colour of lbLegendaCanceladas.
        const std::pair<const char*, TLabel*> cores[] = {{"D", lbLegendaDivergentes}, {"A", lbLegendaAbertas},
                                                        {"F", lbLegendaFechadas},     {"V", lbLegendaAdvertencias},
                                                        {"C", lbLegendaCanceladas},   {"R", lbLegendaDenegadas}};
        for (const auto& [codigo, l] : cores)
            if (situacao == QLatin1String(codigo)) canvas->Font()->SetColor(l->Font()->Color());
        if (info->Selected()) {
            canvas->Font()->SetColor(clWhite);
            canvas->Brush()->SetColor(clNavy);
        }
    };
    OnShow = Method(this, &TF_Nota_Entrada_ExportarXml::FormShow);
}

TF_Nota_Entrada_ExportarXml::~TF_Nota_Entrada_ExportarXml() {
    if (F_Nota_Entrada_ExportarXml == this) F_Nota_Entrada_ExportarXml = nullptr;
}

// The base handler runs first, and the tags are set before OrganizaToolBar is called. B_Novo is
// hidden again at the end, after both calls, because this dialog has nothing to create.
void TF_Nota_Entrada_ExportarXml::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    B_Novo->SetTag(0);
    B_Grava->SetTag(1);
    B_Sair->SetTag(2);
    OrganizaToolBar(ToolBar1);
    B_Novo->SetVisible(false);
}

// Reads the companies again, goes to EmpresaLista and lists its notes. AbreNotas has to come last,
// because it takes the company from the current row of Q_Empresa, which Locate has just set.
void TF_Nota_Entrada_ExportarXml::AtualizaDados() {
    aberto_ = true;
    Q_Empresa->Close();
    Q_Empresa->Open();
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), EmpresaLista);
    Combo_Empresa->SetKeyValue(EmpresaLista);
    lbCaminho->SetCaption(Q_Empresa->FieldByName(QStringLiteral("CAMINHO_BASE"))->AsString());
    AbreNotas();
}

// Lists the notes for the current company row and the period. Code 0, from the '<Todas>' row or an
// empty company list, switches off the company filter in the SQL; the filter on permitted
// companies still applies. Both ends of the period count, so the same date in both fields lists
// that one day, and a start after the end lists nothing.
void TF_Nota_Entrada_ExportarXml::AbreNotas() {
    Q_Nota_Entrada->Close();
    Q_Nota_Entrada->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsFloat(Q_Empresa->IsEmpty() ? 0 : Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    Q_Nota_Entrada->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(DateOf(DataInicialEd->Date()));
    Q_Nota_Entrada->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(DateOf(DataFinalEd->Date()));
    Q_Nota_Entrada->Open();
}

// Moving Q_Empresa is the essential step: AbreNotas and the export read the company from its
// current row and not from the combo box.
void TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp(TObject*) {
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->KeyValue());
    AbreNotas();
}

// Keeps the displayed path in step with the company row, which is also the row the export takes
// its path from.
void TF_Nota_Entrada_ExportarXml::Q_EmpresaAfterScroll(TDataSet*) {
    lbCaminho->SetCaption(Q_Empresa->FieldByName(QStringLiteral("CAMINHO_BASE"))->AsString());
}

// Sets CHECK on the listed rows: 1 ticks, 0 clears, and a negative modo inverts each row. With
// ticks 1, 0, 0, Marca(-1) leaves 0, 1, 1.
void TF_Nota_Entrada_ExportarXml::Marca(int modo) {
    TQuery* q = Q_Nota_Entrada;
    if (!q->Active() || q->IsEmpty()) return;
    const int atual = q->RecNo();
    view_NotasEntrada->BeginUpdate();
    // The destructor puts the cursor back and ends the grid update even if an Edit or Post throws;
    // without the matching EndUpdate the view would stay locked. RecNo counts from 1, hence the
    // range test before it is restored.
    struct Fim {
        TF_Nota_Entrada_ExportarXml* f;
        int atual;
        ~Fim() {
            if (atual > 0 && atual <= f->Q_Nota_Entrada->RecordCount()) f->Q_Nota_Entrada->SetRecNo(atual);
            f->view_NotasEntrada->EndUpdate();
        }
    } fim{this, atual};
    for (q->First(); !q->Eof(); q->Next()) {
        TField* c = q->FieldByName(QStringLiteral("CHECK"));
        const int novo = modo >= 0 ? modo : (c->AsInteger() == 1 ? 0 : 1);
        // A field can be changed only while its row is in edit state, so each row needs its own
        // Edit and Post.
        q->Edit();
        c->SetAsInteger(novo);
        q->Post();
    }
}

void TF_Nota_Entrada_ExportarXml::b_SelecionarTodosClick(TObject*) { Marca(1); }
void TF_Nota_Entrada_ExportarXml::b_DesmarcarTodosClick(TObject*) { Marca(0); }
void TF_Nota_Entrada_ExportarXml::b_InverterSelecaoClick(TObject*) { Marca(-1); }

// Exports the ticked notes in the numbered steps below. No ticks, no base path or a "No" to the
// question each end it before anything is written or unticked.
void TF_Nota_Entrada_ExportarXml::B_GravaClick(TObject*) {
    TQuery* q = Q_Nota_Entrada;
    // 1
    int marcadas = 0;
    // Counts by row index, 0 to RecordCount() - 1, without First or Next. The TPeekScope has to
    // live until the field is read, so it is declared inside the loop for each row.
    if (q->Active())
        for (int r = 0; r < q->RecordCount(); ++r) {
            TPeekScope p(*q, r);
            if (q->FieldByName(QStringLiteral("CHECK"))->AsString() == QLatin1String("1")) ++marcadas;
        }
    if (marcadas == 0) {
        Informa(S("Não há notas fiscais selecionadas."));
        return;
    }
    // 2
    TField* base = Q_Empresa->FieldByName(QStringLiteral("CAMINHO_BASE"));
    // This also stops an export under '<Todas>', whose CAMINHO_BASE is NULL: ticked notes of
    // several companies can be listed together, but exporting them needs one company chosen.
    if (Q_Empresa->IsEmpty() || base->IsNull() || base->AsString().isEmpty()) {
        Informa(S("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."));
        return;
    }
    // One path and one CGC serve the whole export, as past the check above the list was opened for
    // the single company on this row.
    const QString caminho = base->AsString();
    const QString cgc = Q_Empresa->FieldByName(QStringLiteral("CGC"))->AsString();
    // 3
    if (MessageDlg(S("Deseja exportar o arquivo XML das Notas selecionadas?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) !=
        mrYes)
        return;
    // Every destination is checked before the first file is written.
    std::vector<TDestinoXml> destinos(q->RecordCount());
    // destinos has one entry per listed row and not per ticked note, so step 4 can use the row
    // number as index. With ticks on rows 0 and 2, entry 1 simply stays empty.
    for (int r = 0; r < q->RecordCount(); ++r) {
        TPeekScope p(*q, r);
        if (q->FieldByName(QStringLiteral("CHECK"))->AsInteger() != 1) continue;
        const TDestinoXml d = DestinoXmlNota(caminho, cgc, DateTimeToQDate(q->FieldByName(QStringLiteral("DATA_ENTRADA"))->AsDateTime()),
                                             q->FieldByName(QStringLiteral("CHAVE"))->AsString());
        if (!d.erro.isNull() && d.arquivo.isEmpty()) throw Exception(S("Caminho inválido para exportação: ") + d.erro);
        destinos[r] = d;
    }
    // 4: row by row, the file and then the unchecking, so a failure leaves
    // checked only the rows it did not reach.
    const int atual = q->RecNo();
    view_NotasEntrada->BeginUpdate();
    {
        // The inner block makes this destructor run before the final message, so the cursor is
        // back and the grid is live again when the user reads it. It runs as well when GravaXml
        // throws.
        struct Fim {
            TF_Nota_Entrada_ExportarXml* f;
            int atual;
            ~Fim() {
                if (atual > 0 && atual <= f->Q_Nota_Entrada->RecordCount()) f->Q_Nota_Entrada->SetRecNo(atual);
                f->view_NotasEntrada->EndUpdate();
            }
        } fim{this, atual};
        int r = 0;
        // r must advance together with the cursor, because destinos was filled in this same row
        // order; a row skipped without ++r would write later notes to the wrong files.
        for (q->First(); !q->Eof(); q->Next(), ++r) {
            if (q->FieldByName(QStringLiteral("CHECK"))->AsInteger() == 1)
                GravaXml(destinos[r], q->FieldByName(QStringLiteral("DOWNLOAD"))->AsString().toUtf8());
            // Unticked rows pass through here too and just keep their 0. If three notes are ticked
            // and the second one fails, the first is already unticked, while the second and third
            // remain ticked for another attempt.
            q->Edit();
            q->FieldByName(QStringLiteral("CHECK"))->SetAsInteger(0);
            q->Post();
        }
    }
    // 5
    Informa(S("Arquivos exportados com sucesso no caminho \"") + caminho + S("\"!"));
}

// The list's "Exportar XML em pasta local": today as the period, the list's
// company and formats; the dialog is freed however it ends.
void TF_Nota_Entrada_Novo::cxButton2Click(TObject*) {
    // TFormFree is the deleter, so the form is released on normal return and also when one of the
    // calls below throws.
    std::unique_ptr<TF_Nota_Entrada_ExportarXml, TFormFree> dialogo(new TF_Nota_Entrada_ExportarXml(this));
    // Declared after dialogo and therefore destroyed before it: the global pointer is already null
    // when the form is freed, and the form's own destructor finds nothing to clear.
    struct Esquece {
        ~Esquece() { F_Nota_Entrada_ExportarXml = nullptr; }
    } esquece;
    TF_Nota_Entrada_ExportarXml* d = dialogo.get();
    // DateOf drops the time of day, leaving the plain date for both ends of the period. Dates and
    // EmpresaLista must be set before AtualizaDados, which opens the queries with them.
    const TDateTime hoje = DateOf(DataHoraServidor());
    d->DataInicialEd->SetDate(hoje);
    d->DataFinalEd->SetDate(hoje);
    d->EmpresaLista = EmpresaSelecionada();
    d->AtualizaDados();
    const std::pair<TLabel*, TCheckBox*> cores[] = {{d->lbLegendaAbertas, CkbAbertas},       {d->lbLegendaAdvertencias, CkbAdvertencia},
                                                    {d->lbLegendaDivergentes, CkbDivergentes}, {d->lbLegendaCanceladas, CkbCanceladas},
                                                    {d->lbLegendaDenegadas, CkbDenegadas},     {d->lbLegendaFechadas, CkbFechadas}};
    // Copies each colour from the list's matching check box, so a status looks the same in both
    // windows. It has to happen before ShowModal, as the grid draws with these label colours.
    for (const auto& [l, c] : cores) l->Font()->SetColor(c->Font()->Color());
    // The formatting below looks up fields of the notes query, so it follows AtualizaDados, which
    // opens it.
    TQuery* n = d->Q_Nota_Entrada;
    if (!Q_ConfigKaldo->Active()) Q_ConfigKaldo->Open();
    // The configured document mask is used only for this country code, and only if
    // Q_NotaEntradaParametro is already open; unlike Q_ConfigKaldo, it is not opened here.
    if (Q_ConfigKaldo->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA"))->AsInteger() == 5860 && Q_NotaEntradaParametro->Active()) {
        const QString mascara = Q_NotaEntradaParametro->FieldByName(QStringLiteral("mascara_numero_documento"))->AsString();
        // A display format exists only on numeric fields, hence the cast; the edit mask on the
        // next line is set whatever the field's type.
        if (auto* f = dynamic_cast<TNumericField*>(n->FieldByName(QStringLiteral("NOTA_ENTRADA")))) f->SetDisplayFormat(mascara);
        n->FieldByName(QStringLiteral("NOTA_ENTRADA"))->SetEditMask(mascara);
    }
    // FindField gives null for a missing field and dynamic_cast gives null for a field that is not
    // numeric, so either case is skipped without an error. With "###,###,##0.00", 1234.5 shows two
    // decimals and a thousands separator, and 0 shows as 0.00.
    auto formato = [n](const char* campo, const char* mascara) {
        if (auto* f = dynamic_cast<TNumericField*>(n->FindField(QString::fromLatin1(campo)))) f->SetDisplayFormat(QString::fromLatin1(mascara));
    };
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO",
                          "VALOR_TITULO"})
        formato(c, "###,###,##0.00");
    for (const char* c : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"}) formato(c, ",0.00");
    // The groups of 9s add up to 44 positions, the length of an access key. After the first
    // semicolon, 0 keeps the dots, dashes and slash out of the stored value, and the last part
    // makes "_" the blank character.
    if (TField* chave = n->FindField(QStringLiteral("CHAVE_ACESSO_NFE")))
        chave->SetEditMask(QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
    // ShowModal returns only when the dialog is closed, so dialogo stays alive for as long as the
    // user works in it.
    d->ShowModal();
}

} // namespace kaldo
