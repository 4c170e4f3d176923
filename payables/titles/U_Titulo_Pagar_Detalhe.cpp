/*
 * Builds the payable title's detail screen over the browse's own dataset, so what the user types
 * goes straight into the row the browse holds. The constructor makes the controls, queries and
 * handler links once. Each show then reopens the dependent queries for the current title and runs
 * the enabling rules in a fixed order, where a later rule overrides an earlier one. Saving
 * validates the number and the kind before the row is written. Closing asks about pending changes,
 * checks the cost split and the due term, and then reopens the controls for the next title. A
 * check that fails reports by message and leaves through Abort, so the code after it does not run.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Conversao_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_SQL.h"
#include "payables/titles/U_Titulo_Pagar_SQL.h"

#include "core/U_KALDO.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <QRegularExpression>
#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = titulo_pagar_detalhe_sql;

// The destructor clears this pointer only when it still points to the form being destroyed, so
// destroying another instance leaves it alone.
TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// Column names are passed as plain Latin-1 literals. Where a column may be missing from the row,
// the code calls FindField and tests the result instead of going through here.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }
double N(TDataSet* d, const char* c) { return F(d, c)->AsFloat(); }
QString S(TDataSet* d, const char* c) { return F(d, c)->AsString(); }

// The query has no owner form: the unique_ptr frees it when the caller's scope ends, even if an
// Abort leaves the method early. The caller still has to set the parameters and open it. The
// constructor's lower-case consulta is the other kind, whose queries belong to the form and live
// as long as it does.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// The focus a message sends the user to; a form not on screen has none to give.
void Foca(TWinControl* c) {
    // A disabled or hidden control is skipped, and a refusal by SetFocus is swallowed. Callers use
    // this right after a message and just before Abort, and a focus error thrown at that point
    // would replace the Abort they are about to raise.
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Abort throws, so a check written with Para needs no return or else after it. The focus has to
// move before the Abort, because nothing after that call runs.
[[noreturn]] void Para(const QString& msg, TMsgDlgType tipo, TWinControl* foco = nullptr) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Foca(foco);
    Abort();
}

// Null and text that is no number both give 0. A setting of "1" gives 1, while null or "abc" gives
// 0, so a comparison with 1 treats a missing setting as switched off.
double ComoNumero(const Variant& v) {
    bool ok = false;
    const double d = VarIsNull(v) ? 0.0 : v.toDouble(&ok);
    return ok ? d : 0.0;
}

double Config(const char* coluna) { return ComoNumero(BuscaConfiguracao(QString::fromLatin1(coluna))); }

// A null control is skipped, so the long lists in the rules need no test for each entry.
void Liga(TControl* c, bool ligado) {
    if (c) c->SetEnabled(ligado);
}
void Cor(TWinControl* c) {
    // Paints a TDBEdit by its present enabled state, so it has to run after the last change to
    // that state. A control of another class fails the cast and keeps its colour.
    if (auto* e = dynamic_cast<TDBEdit*>(c)) e->SetColor(e->Enabled() ? clWindow : clBtnFace);
}

const QString kDinheiro = QStringLiteral("##,###,##0.00");

} // namespace

// ===================================================================== creation

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* owner, TF_Titulo_Pagar* browse)
    : TF_DetailGrid2(owner), browse_(browse) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    SetCaption(QStringLiteral("Título Pagar Detalhe"));
    SetClientWidth(1008);
    SetClientHeight(574);
    // The header and document editors bind to the browse's data source, not to a copy. The browse
    // must therefore have created it before this form is built, and must outlive the form.
    TDataSource* ds = browse->DS_TituloPagar;
    // A width of 0, the default, stands for 90 pixels.
    auto rotulo = [this](TWinControl* pai, const QString& nome, const QString& texto, int x, int y, int w = 0) {
        auto* l = Make<TLabel>(this, pai, nome, {x, y, w ? w : 90, 16});
        l->SetCaption(texto);
        return l;
    };
    auto edit = [this, ds](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
        auto* e = Make<TDBEdit>(this, pai, QString::fromLatin1(nome), {x, y, w, 21});
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    auto data = [this, ds](TWinControl* pai, const char* nome, const char* campo, int x, int y) {
        auto* e = Make<TDBDateEdit>(this, pai, QString::fromLatin1(nome), {x, y, 100, 21});
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    auto texto = [this, ds](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
        auto* t = Make<TDBText>(this, pai, QString::fromLatin1(nome), {x, y, w, 16});
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    auto lupa = [this](TWinControl* pai, const char* nome, int x, int y) {
        auto* b = Make<TSpeedButton>(this, pai, QString::fromLatin1(nome), {x, y, 23, 22});
        b->SetCaption(QStringLiteral("..."));
        return b;
    };

    b_parcela = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"),
                                 QStringLiteral("Gera as parcelas do Título"), 90);

    // ---- header
    pnlCabecalho = Make<TPanel>(this, this, QStringLiteral("pnlCabecalho"), {0, 41, 1008, 150});
    pnlCabecalho->SetAlign(alTop);
    pnlCabecalho->SetCaption(QString());
    // The group stores a code from Values in ORIGEM, not the caption shown. Both lists are still
    // empty here; MontaOrigens fills them in FormCreate.
    RG_Origem = Make<TDBRadioGroup>(this, pnlCabecalho, QStringLiteral("RG_Origem"), {8, 4, 300, 140});
    RG_Origem->SetCaption(QStringLiteral("Origem"));
    RG_Origem->SetDataSource(ds);
    RG_Origem->SetDataField(QStringLiteral("ORIGEM"));
    RG_Origem->SetColumns(2);
    Label_Local = rotulo(pnlCabecalho, QStringLiteral("Label_Local"), QStringLiteral("Local"), 320, 10);
    DBEdit13 = edit(pnlCabecalho, "DBEdit13", "CODIGO_EMPRESA_LOCAL", 400, 6, 60);
    B_Local = lupa(pnlCabecalho, "B_Local", 462, 5);
    DBText_Local = texto(pnlCabecalho, "DBText_Local", "RAZAO_SOCIAL_LOCAL", 490, 10, 300);
    Label_Empresa = rotulo(pnlCabecalho, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"), 320, 37);
    DBEdit20 = edit(pnlCabecalho, "DBEdit20", "CODIGO_EMPRESA", 400, 33, 60);
    b_Empresa = lupa(pnlCabecalho, "b_Empresa", 462, 32);
    DBText_Empresa = texto(pnlCabecalho, "DBText_Empresa", "RAZAO_SOCIAL_EMPRESA", 490, 37, 300);
    Label_Especie = rotulo(pnlCabecalho, QStringLiteral("Label_Especie"), QStringLiteral("Espécie"), 320, 64);
    DBEdit15 = edit(pnlCabecalho, "DBEdit15", "CODIGO_ESPECIE", 400, 60, 60);
    B_Especie = lupa(pnlCabecalho, "B_Especie", 462, 59);
    DBText_Especie = texto(pnlCabecalho, "DBText_Especie", "DESCRICAO_ESPECIE_TITULO", 490, 64, 300);
    Label_Numero = rotulo(pnlCabecalho, QStringLiteral("Label_Numero"), QStringLiteral("Número"), 320, 91);
    DBEdit1 = edit(pnlCabecalho, "DBEdit1", "NUMERO_TITULO", 400, 87, 140);
    Label_Chave = rotulo(pnlCabecalho, QStringLiteral("Label_Chave"), QStringLiteral("Chave"), 800, 10, 50);
    DBText_Chave = texto(pnlCabecalho, "DBText_Chave", "SEQUENCIAL_TITULO_PAGAR", 850, 10, 140);
    Label32 = rotulo(pnlCabecalho, QStringLiteral("Label32"), QStringLiteral("Nota Entrada"), 800, 37, 150);
    Label_Fornecedor = rotulo(pnlCabecalho, QStringLiteral("Label_Fornecedor"), QStringLiteral("Fornecedor"), 320, 118);
    DBEdit2 = edit(pnlCabecalho, "DBEdit2", "CODIGO_FORNECEDOR", 400, 114, 60);
    b_Fornecedor = lupa(pnlCabecalho, "b_Fornecedor", 462, 113);
    DBText_Fornecedor = texto(pnlCabecalho, "DBText_Fornecedor", "RAZAO_SOCIAL_FORNECEDOR", 490, 118, 300);
    Label_CNPJ = rotulo(pnlCabecalho, QStringLiteral("Label_CNPJ"), QStringLiteral("CNPJ"), 800, 118, 40);
    DBText_CNPJ = texto(pnlCabecalho, "DBText_CNPJ", "CGC_FORNECEDOR", 850, 118, 150);

    // ---- pages, in their order
    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    auto aba = [this](const char* nome, const QString& caption) {
        auto* t = Make<TTabSheet>(this, PageControl1, QString::fromLatin1(nome));
        t->SetPageControl(PageControl1);
        t->SetCaption(caption);
        return t;
    };
    TabSheet1 = aba("TabSheet1", QStringLiteral("Documento"));
    TabSheet2 = aba("TabSheet2", QStringLiteral("Distribuição Financeira"));
    tbFavorecido = aba("tbFavorecido", QStringLiteral("Favorecido"));
    TabSheet4 = aba("TabSheet4", QStringLiteral("Modalidade Pagamento"));
    TabSheet3 = aba("TabSheet3", QStringLiteral("Histórico Pagamento"));
    TabSheet5 = aba("TabSheet5", QStringLiteral("Ocorrências"));
    tabAnexos = aba("tabAnexos", QStringLiteral("Anexos"));
    TabSheet6 = aba("TabSheet6", QStringLiteral("Nota Entrada"));
    TabSheet7 = aba("TabSheet7", QStringLiteral("Histórico Cancelamento PagFor"));
    tbs_Conversao = aba("tbs_Conversao", QStringLiteral("Conversão"));
    tabTitulosAdiantamento = aba("tabTitulosAdiantamento", QStringLiteral("Títulos de Adiantamento"));
    tbHistoricoCancelamentoBaixa = aba("tbHistoricoCancelamentoBaixa", QStringLiteral("Hist. Cancelamento Baixa"));
    // Tabs whose content this screen does not hold yet stay hidden.
    for (TTabSheet* t : {TabSheet7, tbs_Conversao, tabTitulosAdiantamento})
        t->SetTabVisible(false);

    // ---- "Documento"
    TWinControl* d = TabSheet1;
    Label6 = rotulo(d, QStringLiteral("Label6"), QStringLiteral("Emissão"), 8, 12);
    DBDateEdit1 = data(d, "DBDateEdit1", "DATA_EMISSAO", 130, 8);
    rotulo(d, QStringLiteral("Label_VencOriginal"), QStringLiteral("Vencimento Original"), 8, 39, 120);
    DBDateEdit2 = data(d, "DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL", 130, 35);
    rotulo(d, QStringLiteral("Label_Vencimento"), QStringLiteral("Vencimento"), 8, 66);
    DBDateEdit3 = data(d, "DBDateEdit3", "DATA_VENCIMENTO", 130, 62);
    rotulo(d, QStringLiteral("Label_Moeda"), QStringLiteral("Moeda"), 8, 93);
    DBEdit4 = edit(d, "DBEdit4", "CODIGO_INDICE", 130, 89, 50);
    b_indice = lupa(d, "b_indice", 182, 88);
    DBText_Indice = texto(d, "DBText_Indice", "DESCRICAO_INDICE", 210, 93, 120);
    Label45 = rotulo(d, QStringLiteral("Label45"), QStringLiteral("Cotação Dia"), 8, 120);
    DBText28 = texto(d, "DBText28", "COTACAO_DIA", 130, 120, 200);
    rotulo(d, QStringLiteral("Label_Valor"), QStringLiteral("Valor"), 8, 147);
    DBEdit7 = edit(d, "DBEdit7", "VALOR", 130, 143, 110);
    rotulo(d, QStringLiteral("Label_Multa"), QStringLiteral("Multa"), 350, 12);
    dbMultaPerc = edit(d, "dbMultaPerc", "JUROS_MULTA", 460, 8, 60);
    DBEdit8 = edit(d, "DBEdit8", "MULTA", 525, 8, 100);
    rotulo(d, QStringLiteral("Label_Mora"), QStringLiteral("Mora Diária"), 350, 39);
    dbMoraPerc = edit(d, "dbMoraPerc", "JUROS_MORA", 460, 35, 60);
    DBEdit9 = edit(d, "DBEdit9", "MORA_DIARIA", 525, 35, 100);
    rotulo(d, QStringLiteral("Label_Juros"), QStringLiteral("Valor Juros"), 350, 66);
    DBEdit12 = edit(d, "DBEdit12", "VALOR_JUROS", 460, 62, 100);
    rotulo(d, QStringLiteral("Label_Taxa"), QStringLiteral("Taxa de Boleto"), 350, 93);
    dbEdtTaxaBoleto = edit(d, "dbEdtTaxaBoleto", "TAXA_BOLETO", 460, 89, 100);
    rotulo(d, QStringLiteral("Label_Desconto"), QStringLiteral("Desconto"), 350, 120);
    AdrockDBCalcEdit4 = edit(d, "AdrockDBCalcEdit4", "DESCONTO", 460, 116, 100);
    DBComboBox1 = Make<TDBComboBox>(this, d, QStringLiteral("DBComboBox1"), {565, 116, 45, 21});
    DBComboBox1->SetDataSource(ds);
    DBComboBox1->SetDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
    DBComboBox1->Items()->Add(QStringLiteral("%"));
    DBComboBox1->Items()->Add(QStringLiteral("$"));
    rotulo(d, QStringLiteral("Label_Ate"), QStringLiteral("Até"), 615, 120, 25);
    DBDateEdit4 = data(d, "DBDateEdit4", "DATA_DESCONTO", 642, 116);
    rotulo(d, QStringLiteral("Label_DescDiario"), QStringLiteral("Desconto Diário"), 350, 147, 105);
    DBEdit16 = edit(d, "DBEdit16", "DESCONTO_DIARIO", 460, 143, 100);
    rotulo(d, QStringLiteral("Label_AteVenc"), QStringLiteral("Até Vencimento"), 565, 147, 100);
    rotulo(d, QStringLiteral("Label_Banco"), QStringLiteral("Banco Portador"), 350, 201, 105);
    DBEdit10 = edit(d, "DBEdit10", "CODIGO_BANCO", 460, 197, 60);
    b_Banco = lupa(d, "b_Banco", 522, 196);
    DBText_Banco = texto(d, "DBText_Banco", "NOME_BANCO", 550, 201, 200);
    rotulo(d, QStringLiteral("Label_TituloBanco"), QStringLiteral("Nº Título Banco"), 350, 228, 105);
    DBEdit11 = edit(d, "DBEdit11", "NUMERO_TITULO_BANCO", 460, 224, 150);
    rotulo(d, QStringLiteral("Label_Despesas"), QStringLiteral("Despesas"), 350, 174);
    DBEdit14 = edit(d, "DBEdit14", "DESPESAS", 460, 170, 100);
    // The read-only amounts after the editors in the tab order.
    rotulo(d, QStringLiteral("Label_Abatimento"), QStringLiteral("Abatimento"), 8, 174);
    DBEdit_Abatimento = edit(d, "DBEdit_Abatimento", "ABATIMENTO", 130, 170, 110);
    DBEdit_Abatimento->SetReadOnly(true);
    rotulo(d, QStringLiteral("Label_Atualizado"), QStringLiteral("Valor Atualizado"), 8, 201, 110);
    DBEdit_ValorAtualizado = edit(d, "DBEdit_ValorAtualizado", "VALOR_ATUALIZADO", 130, 197, 110);
    DBEdit_ValorAtualizado->SetReadOnly(true);
    rotulo(d, QStringLiteral("Label_Liquido"), QStringLiteral("Valor Líquido"), 8, 228);
    DBEdit_ValorLiquido = edit(d, "DBEdit_ValorLiquido", "VALOR_LIQUIDO", 130, 224, 110);
    DBEdit_ValorLiquido->SetReadOnly(true);
    pnlFechamentoCambio = Make<TPanel>(this, d, QStringLiteral("pnlFechamentoCambio"), {760, 8, 230, 80});
    pnlFechamentoCambio->SetCaption(QString());
    rotulo(pnlFechamentoCambio, QStringLiteral("Label_FechCambio"), QStringLiteral("Fechamento Câmbio"), 8, 4, 150);
    DBDateEdit_FechamentoCambio = data(pnlFechamentoCambio, "DBDateEdit_FechamentoCambio", "DATA_FECHAMENTO_CAMBIO", 8, 24);
    DBEdit_ValorFechamentoCambio = edit(pnlFechamentoCambio, "DBEdit_ValorFechamentoCambio", "VALOR_FECHAMENTO_CAMBIO", 115, 24, 100);
    gbUsuarios = Make<TGroupBox>(this, d, QStringLiteral("gbUsuarios"), {760, 96, 230, 150});
    gbUsuarios->SetCaption(QStringLiteral("Usuários"));
    struct Usuario {
        const char* rotulo;
        const char* usuario;
        const char* data;
    };
    // Each user takes 32 pixels, with the date 14 below the name. The four rows start at 20, 52,
    // 84 and 116, so the last date ends at 116 + 14 + 16 = 146, inside the group's height of 150.
    // A fifth row would need a taller box.
    int y = 20;
    for (const Usuario& u : {Usuario{"Criação", "USUARIO_CRIACAO", "DATA_CRIACAO"}, Usuario{"Visto", "USUARIO_VISTO", "DATA_VISTO"},
                             Usuario{"Aprovação", "USUARIO_APROVACAO", "DATA_APROVACAO"},
                             Usuario{"Redirecion.", "USUARIO_REDIRECIONAMENTO", "DATA_HORA_REDIRECIONAMENTO"}}) {
        rotulo(gbUsuarios, QString(), QString::fromUtf8(u.rotulo), 8, y, 70);
        texto(gbUsuarios, "", u.usuario, 80, y, 140);
        texto(gbUsuarios, "", u.data, 80, y + 14, 140);
        y += 32;
    }
    pgcObservacao = Make<TPageControl>(this, d, QStringLiteral("pgcObservacao"), {8, 256, 980, 100});
    tsObservacao = Make<TTabSheet>(this, pgcObservacao, QStringLiteral("tsObservacao"));
    tsObservacao->SetPageControl(pgcObservacao);
    tsObservacao->SetCaption(QStringLiteral("Observação"));
    tsObservacaoPagEletronico = Make<TTabSheet>(this, pgcObservacao, QStringLiteral("tsObservacaoPagEletronico"));
    tsObservacaoPagEletronico->SetPageControl(pgcObservacao);
    tsObservacaoPagEletronico->SetCaption(QStringLiteral("Observação Pagamento Eletrônico"));
    edmObservacao = Make<TDBMemo>(this, tsObservacao, QStringLiteral("edmObservacao"));
    edmObservacao->SetAlign(alClient);
    edmObservacao->SetDataSource(ds);
    edmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    edmObservacao->SetMaxLength(1024);
    edmObservacaoPagEletronico = Make<TDBMemo>(this, tsObservacaoPagEletronico, QStringLiteral("edmObservacaoPagEletronico"));
    edmObservacaoPagEletronico->SetAlign(alClient);
    edmObservacaoPagEletronico->SetDataSource(ds);
    edmObservacaoPagEletronico->SetDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
    edmObservacaoPagEletronico->SetMaxLength(40);

    // ---- "Favorecido"
    TWinControl* fv = tbFavorecido;
    rotulo(fv, QStringLiteral("Label_Favorecido"), QStringLiteral("Favorecido"), 8, 12);
    edtFavorecido = edit(fv, "edtFavorecido", "CODIGO_FAVORECIDO", 110, 8, 70);
    btnFavorecido = lupa(fv, "btnFavorecido", 182, 7);
    rotulo(fv, QStringLiteral("Label_RazaoFav"), QStringLiteral("Razão Social"), 8, 39);
    DBText_RazaoFavorecido = texto(fv, "DBText_RazaoFavorecido", "RAZAO_FAVORECIDO", 110, 39, 400);
    lblCNPJ = rotulo(fv, QStringLiteral("lblCNPJ"), QStringLiteral("CNPJ"), 8, 66);
    DBEdit_CGCFavorecido = edit(fv, "DBEdit_CGCFavorecido", "CGC_FAVORECIDO", 110, 62, 160);
    DBEdit_CGCFavorecido->SetReadOnly(true);
    rotulo(fv, QStringLiteral("Label_BancoFav"), QStringLiteral("Banco"), 8, 93);
    DBText_BancoFav = texto(fv, "DBText_BancoFav", "BANCO_FAV", 110, 93, 300);
    rotulo(fv, QStringLiteral("Label_AgenciaFav"), QStringLiteral("Agência"), 8, 120);
    DBText_AgenciaFav = texto(fv, "DBText_AgenciaFav", "CODIGO_AGENCIA_FAV", 110, 120, 200);
    rotulo(fv, QStringLiteral("Label_ContaFav"), QStringLiteral("Conta"), 8, 147);
    DBText_ContaFav = texto(fv, "DBText_ContaFav", "CONTA_CORRENTE_FAV", 110, 147, 200);

    // ---- the hidden tabs' buttons the rules switch
    b_adiciona = Make<TSpeedButton>(this, TabSheet2, QStringLiteral("b_adiciona"), {8, 8, 80, 22});
    b_adiciona->SetCaption(QStringLiteral("A&diciona"));
    b_modifica = Make<TSpeedButton>(this, TabSheet2, QStringLiteral("b_modifica"), {92, 8, 80, 22});
    b_modifica->SetCaption(QStringLiteral("M&odifica"));
    b_exclui = Make<TSpeedButton>(this, TabSheet2, QStringLiteral("b_exclui"), {176, 8, 80, 22});
    b_exclui->SetCaption(QStringLiteral("E&xclui"));
    b_imprimir = Make<TSpeedButton>(this, TabSheet3, QStringLiteral("b_imprimir"), {8, 8, 80, 22});
    b_imprimir->SetCaption(QStringLiteral("Im&prime"));
    b_imprimir->SetHint(QStringLiteral("Imprime Histórico Pagamento"));

    // ---- datasets
    auto consulta = [this](const char* nome, const char* texto) {
        // These queries are owned by the form and are reopened for each title, unlike the
        // short-lived ones Consulta returns.
        auto* q = Make<TQuery>(this, QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(texto));
        return q;
    };
    Q_Baixa = consulta("Q_Baixa", sql::kBaixa);
    Q_Cotacao = consulta("Q_Cotacao", sql::kCotacao);
    // The parameters are read from the current title at each Open, so a caller only has to close
    // and open the query. HOJE receives the title's issue date here, not today's, and VALOR
    // receives VALOR_CAMBIO.
    Q_Cotacao->BeforeOpen = [this](TDataSet*) {
        TDataSet* t = Titulo();
        const int i = RG_Origem->ItemIndex();
        // With no origin chosen ItemIndex is -1, and indexing Values with it would fail. The range
        // test passes an empty text in that case.
        Q_Cotacao->ParamByName(QStringLiteral("ORIGEM")).SetAsString(i >= 0 && i < RG_Origem->Values()->Count() ? RG_Origem->Values()->Strings(i) : QString());
        Q_Cotacao->ParamByName(QStringLiteral("VALOR")).SetValue(F(t, "VALOR_CAMBIO")->Value());
        Q_Cotacao->ParamByName(QStringLiteral("HOJE")).SetValue(F(t, "DATA_EMISSAO")->Value());
        Q_Cotacao->ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(F(t, "CODIGO_INDICE")->Value());
    };
    Q_Cotacao->AfterOpen = [](TDataSet* d) {
        // The formats are applied after each Open, on the fields the result brought. A column that
        // is absent or not numeric fails the cast and is passed over.
        for (const char* c : {"VALOR_CAMBIO", "COTACAO_HOJE"})
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    Q_ValorAtualizado = consulta("Q_ValorAtualizado", sql::kValorAtualizado);
    Q_Aux = consulta("Q_Aux", sql::kAux);
    Q_Total = consulta("Q_Total", sql_conversao::kTotal);
    Q_Custo_Titulo_Pagar = consulta("Q_Custo_Titulo_Pagar", sql::kCustoTituloPagar);
    CriaDistribuicao();
    CriaModalidades();
    CriaOcorrencias();
    CriaAnexos();
    CriaConversaoAdiantamentos();
    CriaCancelamentos();

    // This is a starting value only. FormShow replaces it at each show by the first enabled
    // editor, and an invoice or a return may replace it again.
    FirstTabField = DBEdit1;

    // ---- handlers
    DBEdit20->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
    DBEdit13->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
    DBEdit15->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
    DBEdit1->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit);
    DBEdit2->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
    DBEdit10->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
    DBEdit4->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
    edtFavorecido->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit);
    dbMultaPerc->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::dbMultaPercExit);
    dbMoraPerc->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::dbMoraPercExit);
    DBEdit12->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit12Exit);
    DBEdit9->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit9Exit);
    DBEdit16->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit);
    AdrockDBCalcEdit4->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit);
    DBComboBox1->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBComboBox1Exit);
    // The fine amount and the discount date share one exit handler, as do the title value and the
    // exchange closing value below. A change to DataDescontoExit or DBEdit7Exit has to hold for
    // both of its editors.
    DBEdit8->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DataDescontoExit);
    DBDateEdit4->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DataDescontoExit);
    dbEdtTaxaBoleto->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit);
    DBEdit7->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);
    DBEdit_ValorFechamentoCambio->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);
    DBDateEdit2->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit);
    DBDateEdit3->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit);
    B_Grava->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_GravaClick);
    B_Novo->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_NovoClick);
    b_parcela->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_parcelaClick);
    PageControl1->OnChange = Method(this, &TF_Titulo_Pagar_Detalhe::PageControl1Change);
    LigaPesquisas();
    CriaOrigem();
    CriaNotasEntrada();
    CriaHistorico();
    CriaResumo();
    OnShow = Method(this, &TF_Titulo_Pagar_Detalhe::FormShow);
    OnClose = Method(this, &TF_Titulo_Pagar_Detalhe::FormClose);
    // Called by hand and last, because it fills RG_Origem and switches one of its buttons, so the
    // group has to exist by then.
    FormCreate(this);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    // Runs while the members are still alive. The two helper forms are freed here, before this
    // form's own parts go.
    FormDestroy(this);
    if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

void TF_Titulo_Pagar_Detalhe::FormCreate(TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    nao_gravou = false;
    // The instalment form is created once and reused if it already exists, but FormDestroy of this
    // form frees it and nulls the pointer. Code that uses it elsewhere has to test for null, as
    // Verifica_Rateio does.
    if (!F_GerarParcelasContasPagar) F_GerarParcelasContasPagar = CreateForm<TF_GerarParcelasContasPagar>(Application);
    MontaOrigens();
    // The button is found by its code because positions depend on which origins are listed.
    // IndexOf gives -1 for a code not in the list, hence the test before Buttons is called.
    const int adiantamento = RG_Origem->Values()->IndexOf(QStringLiteral("A"));
    if (adiantamento >= 0) RG_Origem->Buttons(adiantamento)->SetEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::FormDestroy(TObject*) {
    // Each pointer is nulled after Free, so a later test for null creates a new form instead of
    // reaching a freed one.
    if (F_Titulo_Pagar_Detalhe_Custo) {
        F_Titulo_Pagar_Detalhe_Custo->Free();
        F_Titulo_Pagar_Detalhe_Custo = nullptr;
    }
    if (F_GerarParcelasContasPagar) {
        F_GerarParcelasContasPagar->Free();
        F_GerarParcelasContasPagar = nullptr;
    }
}

// Shorthand for the browse's dataset. Moving, posting or cancelling through it acts on the
// browse's current row.
TDataSet* TF_Titulo_Pagar_Detalhe::Titulo() const { return browse_->Q_TituloPagar; }

// Fields can be written only in these two states. Code that assigns to the title tests this first
// or calls Edit.
bool TF_Titulo_Pagar_Detalhe::Editando() const {
    const TDataSetState s = Titulo()->State();
    return s == dsEdit || s == dsInsert;
}

// A HojeServidor hook wins when it is set. Otherwise the server's clock is used with its time cut
// off, so 14:30 becomes midnight of the same day and compares equal to a date without time.
TDateTime TF_Titulo_Pagar_Detalhe::Hoje() { return HojeServidor ? HojeServidor() : DateOf(DataHoraServidor()); }

// Items and Values are filled in step, since the group pairs them by position. Clearing both first
// makes the method repeatable when the academic setting changes.
void TF_Titulo_Pagar_Detalhe::MontaOrigens() {
    RG_Origem->Items()->Clear();
    RG_Origem->Values()->Clear();
    struct Origem {
        const char* valor;
        const char* titulo;
    };
    for (const Origem& o : {Origem{"M", "Notas de Entradas"}, Origem{"T", "Contratos"}, Origem{"A", "Adiantamento"},
                            Origem{"D", "Outras Despesas"}, Origem{"P", "Previsões"}, Origem{"C", "Acadêmico"},
                            Origem{"O", "Conversão"}, Origem{"L", "Folha Pagamento"}}) {
        // Leaving out "C" shifts what follows it: "O" is at position 6 with it and 5 without, "L"
        // at 7 or 6. The origins before it keep their places, which is why
        // desabilita_origem_avulso can rely on position 3 for "D".
        if (QLatin1String(o.valor) == QLatin1String("C") && !utiliza_academico) continue;
        RG_Origem->Items()->Add(QString::fromUtf8(o.titulo));
        RG_Origem->Values()->Add(QString::fromLatin1(o.valor));
    }
}

// ===================================================================== show

void TF_Titulo_Pagar_Detalhe::ReabreBaixa() {
    // The statement is put back to the text FormShow saved, undoing any change made to it since.
    // So sql_baixa must be filled before the first call, and the parameters are set after the text
    // because a new text rebuilds them.
    Q_Baixa->Close();
    Q_Baixa->SQL().SetText(sql_baixa);
    Q_Baixa->ParamByName(QStringLiteral("sequencial")).SetValue(F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Baixa->ParamByName(QStringLiteral("HOJE")).SetAsDateTime(Hoje());
    Q_Baixa->Open();
    // The settled lines under the history sum the same payments.
    AbreResumo();
}

// The numbered steps depend on their order. The queries are reopened before the rules, since rules
// such as the currency lock look at Q_Baixa. The invoice step sits between the two rule sets, and
// the base class's FormShow comes last, when MainTable, FirstTabField and the enabled states are
// settled.
void TF_Titulo_Pagar_Detalhe::FormShow(TObject* Sender) {
    const Variant academico = BuscaConfiguracao(QStringLiteral("utiliza_academico"));
    const bool comAcademico = ComoNumero(academico) == 1;
    // The origin list is rebuilt only when the academic setting differs from the one it was built
    // with, or when the list is empty. A rebuild brings new buttons, so the disabling done in
    // FormCreate is repeated later by the rules.
    if (comAcademico != utiliza_academico || RG_Origem->Items()->Count() == 0) {
        utiliza_academico = comAcademico;
        MontaOrigens();
    }
    // Clears the mark B_GravaClick leaves for FormClose, so a saved return does not silence the
    // question for the next title.
    fechaGravado_ = false;
    // 1.
    pgcObservacao->SetActivePage(tsObservacao);
    TDataSet* t = Titulo();
    // 2.
    TabSheet6->SetCaption(S(t, "ORIGEM") == QLatin1String("A") ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));
    // 3.
    sql_baixa = Q_Baixa->SQL().Text();
    // 4.
    Label6->SetCaption(VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))) == QLatin1String("METODO_C")
                           ? QStringLiteral("Movimento")
                           : QStringLiteral("Emissão"));
    // 5.
    FirstTabField = RG_Origem->Enabled() ? static_cast<TWinControl*>(RG_Origem)
                    : DBEdit13->Enabled() ? static_cast<TWinControl*>(DBEdit13)
                    : DBEdit20->Enabled() ? static_cast<TWinControl*>(DBEdit20)
                                          : static_cast<TWinControl*>(DBEdit15);
    // 6.
    plano_contas_unificado = static_cast<int>(Config("plano_contas_unificado"));
    // Set at each show rather than once, before the base class's FormShow runs at the end.
    MainTable = browse_->Q_TituloPagar;
    PageControl1->SetActivePage(TabSheet1);
    // 7.
    if (auto* valor = dynamic_cast<TNumericField*>(F(t, "VALOR")))
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
            if (auto* f = dynamic_cast<TNumericField*>(t->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(valor->DisplayFormat());
    // 8.
    LegendasMoedas();
    // 9.
    const QString indice = S(t, "CODIGO_INDICE");
    // The day's quotation is shown only for a currency that is neither of the two configured ones.
    // With "1" as national and "2" as foreign, a title in "3" shows it, while "1", "2" or no
    // currency hides it. The codes are compared as text.
    const bool terceira = !indice.isEmpty() && indice != VarToStr(BuscaConfiguracao(QStringLiteral("moeda_nacional"))) &&
                          indice != VarToStr(BuscaConfiguracao(QStringLiteral("moeda_estrangeira1")));
    Label45->SetVisible(terceira);
    DBText28->SetVisible(terceira);
    // 10.
    ReabreBaixa();
    // Depends on ReabreBaixa having just run: without a payment there is no history to print.
    b_imprimir->SetEnabled(!Q_Baixa->IsEmpty());
    // 11.
    Q_Cotacao->Close();
    Q_Cotacao->Open();
    Q_Custo_Titulo_Pagar->Close();
    // The value stays in the parameter, so RecarregaTitulo can close and open this query for the
    // same title without setting it again.
    Q_Custo_Titulo_Pagar->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Custo_Titulo_Pagar->Open();
    AbreModalidades();
    AbreOcorrencias();
    AbreAnexos();
    AbreConversaoAdiantamentos();
    AbreCancelamentos();
    ReabreNotaEntrada();
    // 12.
    if (Editando() && S(t, "ORIGEM").isEmpty()) F(t, "ORIGEM")->SetAsString(QStringLiteral("M"));
    // 13.
    {
        // Only a warning: the show goes on after the message. It appears when the first column of
        // the result is exactly 1, and an empty result counts as no request.
        auto q = Consulta(sql::kPedidoCheque);
        q->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
        q->Open();
        if (!q->IsEmpty() && q->Fields()[0]->AsFloat() == 1)
            MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), mtInformation,
                       TMsgDlgButtons() << mbOK);
    }
    // The value-changed handling first: the rules below decide the tab at show.
    RG_OrigemChange(RG_Origem);
    // 14.
    RegrasAntesDaEntrada();
    // 15.
    gerou_parcela = 0;
    // 16.
    if (const TNotaEntradaHospede* nota = NotaEntradaHospede()) {
        // The host's members are callables that may be unset, so each is tested before it is
        // called. An unset flag reads as an empty text and skips the whole step.
        const QString flag = nota->flag ? nota->flag() : QString();
        if (flag == QLatin1String("Adiciona") || flag == QLatin1String("AdicionaImpostoRetido")) {
            // When the invoice adds a title without giving a due date, both due dates are emptied
            // so that the user has to enter them. Clear writes to the row, hence the test for an
            // editing state.
            if (flag == QLatin1String("Adiciona") && (!nota->InsereDataVencimentoTitulo || nota->InsereDataVencimentoTitulo().isEmpty()) &&
                Editando()) {
                F(t, "DATA_VENCIMENTO_ORIGINAL")->Clear();
                F(t, "DATA_VENCIMENTO")->Clear();
            }
            // The exit handlers are run by hand because the invoice supplied the location and the
            // company without the user passing through those editors. The focus then starts at the
            // original due date.
            DBEdit13Exit(DBEdit13);
            DBEdit20Exit(DBEdit20);
            FirstTabField = DBDateEdit2;
        }
    }
    // 17.
    RegrasDepoisDaEntrada();
    // 20.
    if (S(t, "ORIGEM") == QLatin1String("T")) {
        // This has to follow RegrasDepoisDaEntrada, whose AtivaDesativaControle can show and
        // enable the New commands again. The shortcut is removed as well, so the keyboard offers
        // no way round the hidden menu item.
        B_Novo->SetVisible(false);
        B_Novo->SetEnabled(false);
        Novo1->SetVisible(false);
        Novo1->SetEnabled(false);
        Novo1->SetShortCut(0);
    }
    // 21.
    RegrasFinais();
    TF_DetailGrid2::FormShow(Sender);
}

// ===================================================================== enabling rules

void TF_Titulo_Pagar_Detalhe::EmpresaPorReplicacao() {
    // With data replication on, the company is fixed. Several rules open DBEdit20 for other
    // reasons, so this is called again wherever the lock has to be restored, and insertion
    // deliberately lifts it afterwards in R9.
    const bool replicacao = Config("utiliza_replicacao_dados") == 1;
    DBEdit20->SetEnabled(!replicacao);
    DBEdit20->SetReadOnly(replicacao);
    b_Empresa->SetEnabled(!replicacao);
}

// First set of rules, run before the invoice step. A new title opens its main fields; an existing
// one is judged by its approval, and only when approval of payments is configured. Where an
// invoice entry exists, the origin group is left as it was.
void TF_Titulo_Pagar_Detalhe::RegrasAntesDaEntrada() {
    TDataSet* t = Titulo();
    const bool nota = NotaEntradaExiste();
    const QString origem = S(t, "ORIGEM");
    const bool comNota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    // Opens or closes the fields that identify and value the title in one go. The company is not
    // in the list, because replication and insertion decide about it separately.
    auto principais = [&](bool ligado) {
        for (TControl* c : std::initializer_list<TControl*>{DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
                                                            DBEdit7, DBEdit2, b_Fornecedor})
            Liga(c, ligado);
    };
    // R1.
    if (t->State() == dsInsert) {
        if (!nota) RG_Origem->SetEnabled(true);
        DBEdit20->SetEnabled(true);
        b_Empresa->SetEnabled(true);
        principais(true);
        TabSheet6->SetTabVisible(comNota);
        Label32->SetVisible(comNota);
    } else if (Config("aprovacao_pagamento") == 1) {
        // R2.
        const QString situacao = S(t, "SITUACAO_APROVACAO");
        // Both "A" and "V" count as approved; any other value, an empty one included, leaves the
        // title open for changes.
        const bool aprovado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
        if (!aprovado) {
            if (!nota) RG_Origem->SetEnabled(true);
            principais(true);
            AdrockDBCalcEdit4->SetEnabled(true);
            DBComboBox1->SetEnabled(true);
            DBComboBox1->SetColor(clWindow);
            DBDateEdit4->SetEnabled(true);
            TabSheet6->SetTabVisible(comNota);
            Label32->SetVisible(comNota);
        } else if (origem != QLatin1String("P")) {
            // An approved title that is no forecast loses its location, kind, dates, currency,
            // value, supplier and discount. The number and both remarks are reopened just below,
            // as they may still be corrected after approval.
            for (TControl* c : std::initializer_list<TControl*>{DBEdit13, B_Local, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2,
                                                                DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor,
                                                                AdrockDBCalcEdit4, DBDateEdit4, DBComboBox1})
                Liga(c, false);
            if (!nota) RG_Origem->SetEnabled(false);
            DBComboBox1->SetColor(clMenu);
            DBEdit1->SetEnabled(true);
            edmObservacao->SetReadOnly(false);
            edmObservacaoPagEletronico->SetReadOnly(false);
            TabSheet6->SetTabVisible(true);
            Label32->SetVisible(true);
        } else {
            // An approved forecast keeps its main fields open, but the supplier is not in this
            // list and stays as it was. A forecast has no incoming invoice, so the invoice tab and
            // label go.
            if (!nota) RG_Origem->SetEnabled(true);
            for (TControl* c : std::initializer_list<TControl*>{DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
                                                                DBEdit7})
                Liga(c, true);
            TabSheet6->SetTabVisible(false);
            Label32->SetVisible(false);
        }
        EmpresaPorReplicacao();
        if (aprovado) {
            auto q = Consulta(sql::kAlteraDistribuicao);
            q->Open();
            if (!q->IsEmpty()) {
                // The answer is kept in a member because AtivaDesativaControle applies it again
                // later to the same three buttons when the title is locked. With no row in the
                // result, the member keeps the value it had.
                altera_distribuicao = q->Fields()[0]->AsFloat() != 0;
                for (TControl* c : std::initializer_list<TControl*>{b_adiciona, b_modifica, b_exclui}) Liga(c, altera_distribuicao);
            }
        }
    }
    // R3.
    if (!F(t, "DATA_INTEGRACAO")->IsNull() && N(t, "NUMERO_RECNO_DATAFLEX") != 0 && !nota) RG_Origem->SetEnabled(true);
}

// Switches the screen between open and locked by AtivaOuDesativa. The open branch returns early;
// the locked one first closes everything and then gives back a group of fields if the browse's
// query allows it. Buttons closed by earlier rules can be opened again here, so later exceptions
// must come after this call.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    const bool nota = NotaEntradaExiste();
    EmpresaPorReplicacao();
    const bool ativa = AtivaOuDesativa;
    DBEdit13->SetEnabled(ativa);
    B_Local->SetEnabled(ativa);
    b_parcela->SetEnabled(true);
    if (ativa) {
        if (!nota) {
            RG_Origem->SetReadOnly(false);
            B_Novo->SetVisible(true);
            Novo1->SetEnabled(true);
        }
        for (TControl* c : std::initializer_list<TControl*>{b_adiciona, b_modifica, b_exclui, DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12,
                                                            DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco,
                                                            DBEdit1, dbEdtTaxaBoleto, b_add_ocorrencia, b_del_ocorrencia,
                                                            b_Matricula, cxGridAnexos})
            Liga(c, true);
        for (TMenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(true);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(false);
        return;
    }
    if (!nota) RG_Origem->SetReadOnly(true);
    // The distribution buttons follow the user's right read in the approval rule, not the lock, so
    // a locked title can still have its split adjusted.
    for (TControl* c : std::initializer_list<TControl*>{b_adiciona, b_modifica, b_exclui}) Liga(c, altera_distribuicao);
    for (TMenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
    for (TControl* c : std::initializer_list<TControl*>{B_Novo, DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16,
                                                        DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco, dbEdtTaxaBoleto})
        Liga(c, false);
    TQuery* bloqueia = browse_->Q_BloqueiaAlteracaoTitulo;
    // Despite the query's name, a value other than 0 permits the change. A 1 reopens the kind,
    // supplier, due dates, value and discount; a 0, an empty result or a closed query leaves them
    // locked. Active is tested first because the browse may not have opened it.
    const bool altera = bloqueia->Active() && !bloqueia->IsEmpty() && bloqueia->Fields()[0]->AsFloat() != 0;
    EmpresaPorReplicacao();
    for (TControl* c : std::initializer_list<TControl*>{DBEdit15, B_Especie, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7,
                                                        AdrockDBCalcEdit4, DBDateEdit4, DBComboBox1, DBEdit1, b_Matricula})
        Liga(c, altera);
    // The issue date is only closed here, never opened. RegrasFinais gives the final word on it.
    if (!altera) DBDateEdit1->SetEnabled(false);
    DBComboBox1->SetColor(altera ? clWindow : clMenu);
    edmObservacao->SetReadOnly(!altera);
    edmObservacaoPagEletronico->SetReadOnly(true);
}

// Second set of rules, run after the invoice step. R4 sets the general state, and what follows are
// exceptions to it, from the narrow to the wide: R12 closes a payroll title, R16 closes the main
// fields of a title edited with the browse on screen, and R17 closes nearly everything. Moving a
// rule up lets a later one undo it.
void TF_Titulo_Pagar_Detalhe::RegrasDepoisDaEntrada() {
    TDataSet* t = Titulo();
    const bool nota = NotaEntradaExiste();
    const QString origem = S(t, "ORIGEM");
    // R4.
    AtivaDesativaControle();
    // R5, R6.
    if (VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))) == QLatin1String("METODO_C")) {
        {
            // A title with a record number from the integration gets its location and supplier
            // back, even if R4 had just closed them.
            auto q = Consulta(sql::kIntegracaoDataFlex);
            q->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
            q->Open();
            if (!q->IsEmpty() && !q->FieldByName(QStringLiteral("numero_recno_dataflex"))->IsNull()) {
                for (TControl* c : std::initializer_list<TControl*>{DBEdit13, B_Local, DBEdit2, b_Fornecedor}) Liga(c, true);
                DBEdit2->SetColor(clWindow);
            }
        }
        if (Editando()) {
            auto q = Consulta(sql::kPrazoLocal);
            q->ParamByName(QStringLiteral("data_vencimento_original")).SetValue(F(t, "DATA_VENCIMENTO_ORIGINAL")->Value());
            q->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
            q->Open();
            const bool linha = !q->IsEmpty();
            const bool integrado = linha && !q->FieldByName(QStringLiteral("numero_recno_dataflex"))->IsNull();
            const bool emEdicao = t->State() == dsEdit;
            if (integrado) {
                Liga(DBEdit13, true);
                Liga(B_Local, true);
            } else if (emEdicao) {
                // The location can be changed only while more than one day is left by the query's
                // count: 2 opens it, 1 or less closes it, and so does an empty result. A new title
                // that was not integrated is left as the earlier rules set it.
                const bool prazo = linha && q->FieldByName(QStringLiteral("dias"))->AsFloat() > 1;
                Liga(DBEdit13, prazo);
                Liga(B_Local, prazo);
            }
            // The incoming invoice's own titles and pending ones keep their location.
            const bool pendente = linha && q->FieldByName(QStringLiteral("situacao_aprovacao"))->AsString() == QLatin1String("N");
            // Runs after the term test and overrides it, so a pending title with 0 days left still
            // has an open location.
            if (emEdicao && (browse_->titulo || pendente)) {
                Liga(DBEdit13, true);
                Liga(B_Local, true);
            }
        }
    }
    // R7.
    if (browse_->utiliza_devolucao && t->State() == dsInsert) {
        // A return fills the new title from the values the browse prepared. This is limited to
        // insertion so that reopening an existing title does not overwrite what was saved.
        F(t, "CODIGO_EMPRESA")->SetAsFloat(browse_->v_EmpresaDevolucao);
        F(t, "CODIGO_FORNECEDOR")->SetAsFloat(browse_->v_ClienteDevolucao);
        // The name is looked up and stored beside the code, so DBText_Fornecedor has something to
        // show without the supplier editor being visited.
        F(t, "RAZAO_SOCIAL_FORNECEDOR")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_MAT.Fornecedor"), QStringLiteral("RAZAO_SOCIAL"),
                                                                  QStringLiteral("CODIGO_FORNECEDOR"), browse_->v_ClienteDevolucao));
        F(t, "VALOR")->SetAsFloat(browse_->v_ValorDevolucao);
        F(t, "DATA_EMISSAO")->SetAsDateTime(DataHoraServidor());
    }
    if (browse_->utiliza_devolucao) {
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
        FirstTabField = DBEdit1;
    }
    // R8.
    if (DBEdit4->Enabled()) {
        // The currency cannot change once a payment exists. The test on Enabled around this means
        // the rule can only narrow: a currency that another rule closed is not reopened for lack
        // of payments.
        const bool pagamentos = !Q_Baixa->IsEmpty();
        DBEdit4->SetEnabled(!pagamentos);
        b_indice->SetEnabled(!pagamentos);
        DBEdit4->SetColor(pagamentos ? clBtnFace : clWindow);
    }
    // R9.
    if (t->State() == dsInsert) {
        // Undoes the replication lock that R4 applied, because a new title still needs its company
        // chosen.
        DBEdit20->SetEnabled(true);
        DBEdit20->SetReadOnly(false);
        b_Empresa->SetEnabled(true);
    }
    // R10.
    SugereLocalCobranca();
    Panel12->SetVisible(plano_contas_unificado == 1);
    // The third column of the distribution grid carries the ledger account or the commitment,
    // depending on the chart of accounts setting, so its heading has to follow that setting at
    // each show.
    DBGrid2->Columns()->Items(2)->Title()->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                                                  : QStringLiteral("Empenho"));
    // R11.
    const int conversao = RG_Origem->Values()->IndexOf(QStringLiteral("O"));
    // Conversion titles cannot be chosen by hand: the button is off for any other title, and a
    // title that is already one has its whole group locked.
    if (origem != QLatin1String("O")) {
        if (conversao >= 0) RG_Origem->Buttons(conversao)->SetEnabled(false);
    } else {
        RG_Origem->SetEnabled(false);
    }
    if (Editando()) {
        const int folha = RG_Origem->Values()->IndexOf(QStringLiteral("L"));
        if (folha >= 0) RG_Origem->Buttons(folha)->SetEnabled(false);
    }
    // R12.
    if (origem == QLatin1String("L")) {
        // A payroll title is locked field by field, including those R4 or R9 had just opened. The
        // remark for the electronic payment is the exception below and stays writable.
        for (TControl* c : std::initializer_list<TControl*>{
                 DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9,
                 DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, B_Local, b_Empresa, B_Especie, b_Fornecedor, b_indice,
                 b_Banco, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4, DBComboBox1, AdrockDBCalcEdit4, RG_Origem,
                 DBEdit18, B_Contrato, dbdtDocumento, b_Matricula})
            Liga(c, false);
        edmObservacao->SetReadOnly(true);
        edmObservacaoPagEletronico->SetReadOnly(false);
    }
    // R13.
    AtualizaFechamentoCambio();
    // FormCreate did this once already, but FormShow may have rebuilt the list since, and the new
    // button would otherwise be selectable.
    const int adiantamento = RG_Origem->Values()->IndexOf(QStringLiteral("A"));
    if (adiantamento >= 0) RG_Origem->Buttons(adiantamento)->SetEnabled(false);
    // R14.
    if (origem == QLatin1String("A"))
        for (TControl* c : std::initializer_list<TControl*>{RG_Origem, DBEdit2, b_Fornecedor, b_parcela}) Liga(c, false);
    // R15.
    desabilita_origem_avulso();
    // R16.
    if (t->State() == dsEdit && browse_->Visible())
        for (TControl* c : std::initializer_list<TControl*>{DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor,
                                                            DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit11, RG_Origem,
                                                            AdrockDBCalcEdit4, DBDateEdit4})
            Liga(c, false);
    // R17.
    const bool tributo = !F(t, "SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull();
    // Either a closed invoice or a tax entry behind the title closes the header and all pages. The
    // controls that stay usable are switched on afterwards, since the sweep over the pages would
    // turn them off again.
    if (v_nota_entrada_fechado || tributo) {
        HabilitaControles(pnlCabecalho, false);
        HabilitaControles(PageControl1, false);
        b_modifica->SetEnabled(true);
        SpeedButton2->SetEnabled(true);
        b_adiciona->SetEnabled(false);
        b_parcela->SetEnabled(false);
        SpeedButton3->SetEnabled(false);
        b_exclui->SetEnabled(false);
        // The tax case alone gets these back; when the invoice is closed too, it takes precedence
        // and they remain locked. SpeedButton3 is switched off a few lines above and on again here
        // for that reason.
        if (!v_nota_entrada_fechado) {
            // A tax's title: its remarks, payment rows and occurrences stay in the user's hands.
            edmObservacao->SetEnabled(true);
            edmObservacaoPagEletronico->SetEnabled(true);
            edmObservacao->SetReadOnly(false);
            edmObservacaoPagEletronico->SetReadOnly(false);
            for (TControl* c : std::initializer_list<TControl*>{SpeedButton3, TabSheet5, b_add_ocorrencia, b_del_ocorrencia})
                c->SetEnabled(true);
        }
    }
    // R18.
    habilita_origem_previsao();
    (void)nota;
}

// Runs after every other rule, because it paints colours by the enabled state and decides the
// issue date. An invoice title loses its company and supplier here even while it is being
// inserted, after R9 had opened the company.
void TF_Titulo_Pagar_Detalhe::RegrasFinais() {
    TDataSet* t = Titulo();
    // R19.
    if (S(t, "ORIGEM") == QLatin1String("M"))
        for (TControl* c : std::initializer_list<TControl*>{DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}) Liga(c, false);
    // R20.
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit20, DBEdit15, DBEdit1, DBEdit2, DBEdit4, DBEdit7, DBDateEdit1,
                                                              DBDateEdit2, DBDateEdit3})
        Cor(c);
    // R21.
    const bool emissao = t->Active() && browse_->habilitarDataEmissao(t);
    // Replaces whatever earlier rules decided for the issue date. The colour is applied once more,
    // since the loop above ran before this change.
    DBDateEdit1->SetEnabled(emissao);
    DBDateEdit1->SetReadOnly(!emissao);
    Cor(DBDateEdit1);
}

// The editor is made read-only but stays enabled, so Cor would paint it as open; the grey is
// therefore set directly. Running Cor on it afterwards would bring the window colour back.
void TF_Titulo_Pagar_Detalhe::TravaEmpresa() {
    DBEdit20->SetReadOnly(true);
    DBEdit20->SetColor(clBtnFace);
    b_Empresa->SetEnabled(false);
}

// For a title opened from the visible browse with origin "D" or "P", leaves "D" as the only choice
// among the first seven buttons. It runs again at each tab change, so the limit holds if something
// in between opened the buttons.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    if (!browse_->Visible()) return;
    const QString origem = S(Titulo(), "ORIGEM");
    if (origem != QLatin1String("D") && origem != QLatin1String("P")) return;
    // With the academic origin listed there are eight entries, and the eighth, "L", is left as R11
    // set it. Without it there are seven, and the minimum keeps the loop inside the list when it
    // is shorter.
    const int n = std::min(7, RG_Origem->Items()->Count());
    for (int i = 0; i < n; ++i) RG_Origem->Buttons(i)->SetEnabled(i == 3);
}

// Stops the caller when the kind of title demands a cost split and the split does not add up to
// the value. It does nothing for a locked title, a value of 0 or a kind without that demand.
// B_NovoClick and FormClose rely on the Abort to keep the user on this title.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    TDataSet* t = Titulo();
    if (!AtivaOuDesativa || N(t, "VALOR") == 0) return;
    auto especie = Consulta(sql::kRateioEspecie);
    especie->ParamByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(S(t, "CODIGO_ESPECIE"));
    especie->Open();
    if (especie->IsEmpty() || especie->Fields()[0]->AsFloat() != 1) return;
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    // Both sums are compared as text with two decimals, so leftovers of floating-point addition do
    // not count. 0.1 + 0.2 and 0.3 both read "0.30" and pass, while 100.01 against 100.00 is
    // refused. A title with no split rows counts as 0.
    const QString valor = FormatFloat(mascara, N(t, "VALOR"));
    auto total = Consulta(sql::kRateioTotal);
    total->ParamByName(QStringLiteral("sequencial_titulo")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    total->Open();
    const QString distribuido = FormatFloat(mascara, total->IsEmpty() ? 0 : total->Fields()[0]->AsFloat());
    if (distribuido == valor) return;
    if (F_GerarParcelasContasPagar) F_GerarParcelasContasPagar->v_new_sequencial = 0;
    // The row goes back to editing before the message, so the user can correct the value as soon
    // as it is closed.
    if (!Editando()) t->Edit();
    MessageDlg(QStringLiteral("O total do rateio custo ( ") + distribuido + QStringLiteral(" ) não confere com o \r") +
                   QStringLiteral("valor do título ( ") + valor + QStringLiteral(" ) !"),
               mtError, TMsgDlgButtons() << mbOK);
    Abort();
}

// ===================================================================== save, new, close

void TF_Titulo_Pagar_Detalhe::Gravar(TDataSet* DataSet) {
    // Post puts the row in the cached updates, ApplyUpdates sends them to the database and
    // CommitUpdates empties the cache. The order matters: without the last step the row would
    // still count as pending and FormClose would ask again. It ends in edit state, and so it does
    // on failure, where the error is passed on with the user's input still there.
    try {
        DataSet->Post();
        DataSet->ApplyUpdates();
        DataSet->CommitUpdates();
        DataSet->Edit();
    } catch (...) {
        if (DataSet->State() != dsEdit && DataSet->State() != dsInsert) DataSet->Edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TObject*) {
    // The pending exit handling and UpdateRecord come before the checks, so that the text of the
    // editor still in use is already in the row when it is tested.
    ExecutaOnExit();
    TDataSet* t = Titulo();
    if (Editando()) t->UpdateRecord();
    // Blanks are trimmed first, so a number made only of spaces is refused like an empty one. Para
    // does not return, so nothing is saved.
    if (S(t, "NUMERO_TITULO").trimmed().isEmpty())
        Para(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), mtError);
    if (S(t, "CODIGO_ESPECIE").trimmed().isEmpty())
        Para(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), mtError);
    if (!Editando()) t->Edit();
    // A return is written directly and skips Grava. The mark tells FormClose, which runs inside
    // Close, that the row is saved and needs no question.
    if (browse_->utiliza_devolucao) {
        Gravar(t);
        nao_gravou = false;
        fechaGravado_ = true;
        Close();
        return;
    }
    Grava();
    nao_gravou = false;
    Close();
}

// The cost rows are generated before they are checked, since the check sums them. If it aborts,
// the base class's insertion is never reached and the current title stays on screen.
void TF_Titulo_Pagar_Detalhe::B_NovoClick(TObject* Sender) {
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!Editando()) Titulo()->Edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled()) Foca(RG_Origem);
    // A new title needs its company, so the lock the previous title may have left is lifted,
    // together with the colour that showed it.
    DBEdit20->SetEnabled(true);
    DBEdit20->SetReadOnly(false);
    DBEdit20->SetColor(clWindow);
    for (TControl* c : std::initializer_list<TControl*>{b_Empresa, AdrockDBCalcEdit4, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico})
        Liga(c, true);
}

// Closing goes through the save question, the checks, the reopening of the controls and the
// cancelling of what is left. A refusal sets Action to caNone and aborts, which also skips the
// reopening, so the locks of the title still on screen remain.
void TF_Titulo_Pagar_Detalhe::FormClose(TObject*, TCloseAction& Action) {
    TDataSet* t = Titulo();
    // Moves the text of the current editor into the row first; otherwise a last change would go
    // unnoticed by the test below.
    if (Editando()) t->UpdateRecord();
    auto alterado = [&] { return t->UpdatesPending() || RegistroAlterado(t); };
    // 1.
    if (browse_->utiliza_devolucao) {
        // Saved returns skip the question because the flag is tested before anything else. Here an
        // answer other than Yes closes without saving, as there is no cancel button.
        if (!fechaGravado_ && alterado() &&
            MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNo) == mrYes) {
            t->Post();
            t->ApplyUpdates();
        }
    } else if (!NO_Update && alterado()) {
        // 2.
        switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNoCancel)) {
        case mrYes: Grava(); break;
        case mrNo:
            // No discards the cached changes as well as the edit, and nao_gravou records that
            // nothing was stored. Cancel falls to the default branch, which keeps the form open.
            t->CancelUpdates();
            nao_gravou = true;
            break;
        default: Action = caNone; Abort();
        }
    }
    // 3.
    if (AtivaOuDesativa) {
        if (!NotaEntradaExiste()) {
            try {
                // The Abort is caught only to set caNone and is then thrown on, so the form stays
                // open and the rest of the closing is skipped. With an invoice entry present, the
                // split is not checked here.
                Verifica_Rateio();
            } catch (const EAbort&) {
                Action = caNone;
                throw;
            }
        }
        // After instalments were generated, the browse's search is reset and run again so that the
        // new titles appear. The filters are set before the click handler is called, because it
        // runs the search with whatever they hold at that moment.
        if (gerou_parcela == 1) {
            TQuery* q = browse_->Q_TituloPagar;
            q->Close();
            q->ParamByName(QStringLiteral("chave")).SetAsFloat(0);
            browse_->Combo_Empresa->SetKeyValue(0);
            browse_->CheckBox1->SetChecked(true);
            browse_->CheckBox2->SetChecked(false);
            browse_->CheckBox3->SetChecked(false);
            browse_->ComboBox1->SetItemIndex(0);
            browse_->ComboBox2->SetItemIndex(0);
            browse_->Word_Search->SetText(QString());
            browse_->B_PesquisaClick(browse_->B_Pesquisa);
        }
        if (t->Active() && !t->IsEmpty()) {
            auto prazo = Consulta(sql::kPrazoMinimo);
            prazo->ParamByName(QStringLiteral("data_vencimento")).SetValue(F(t, "DATA_VENCIMENTO")->Value());
            prazo->ParamByName(QStringLiteral("data_emissao")).SetValue(F(t, "DATA_EMISSAO")->Value());
            prazo->ParamByName(QStringLiteral("codigo_empresa_local")).SetValue(F(t, "CODIGO_EMPRESA_LOCAL")->Value());
            prazo->Open();
            double minimo = prazo->IsEmpty() ? 0 : prazo->FieldByName(QStringLiteral("dias_minimo_vencimento"))->AsFloat();
            // While changes are pending, the term tied to the commitment replaces the location's
            // minimum. A 0 also counts and switches the demand off, while a negative value or no
            // row keeps the location's figure: with 5 from the location, 10 gives 10, 0 gives 0
            // and -1 leaves 5.
            if (t->UpdatesPending() || t->Modified()) {
                auto porEmpenho = Consulta(titulo_pagar_distribuicao_sql::kPrazoEmpenhoTitulo);
                porEmpenho->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
                porEmpenho->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(F(t, "CODIGO_EMPRESA")->Value());
                porEmpenho->Open();
                if (!porEmpenho->IsEmpty() && porEmpenho->Fields()[0]->AsFloat() >= 0) minimo = porEmpenho->Fields()[0]->AsFloat();
            }
            const double dias = prazo->IsEmpty() ? 0 : prazo->FieldByName(QStringLiteral("dias"))->AsFloat();
            auto conversao = Consulta(sql::kConversao);
            conversao->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
            conversao->Open();
            // With a minimum of 5, a title due in 3 days is refused and one due in 5 passes. A
            // minimum of 0, a title that came from a conversion or a row still modified is not
            // held back.
            if (minimo > 0 && dias < minimo && conversao->IsEmpty() && !t->Modified()) {
                MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que ") + FloatToStr(minimo) + QStringLiteral(" dias!"),
                           mtInformation, TMsgDlgButtons() << mbOK);
                PageControl1->SetActivePage(TabSheet1);
                Foca(DBDateEdit2);
                Action = caNone;
                Abort();
            }
        }
    }
    // 4.
    RestauraLegendasMoedas();
    // The form is reused for the next title, and the rules mostly close fields without opening the
    // others. Whatever this title locked is therefore opened here, or it would carry over to the
    // next show.
    for (TControl* c : std::initializer_list<TControl*>{
             DBEdit13, B_Local, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor, DBDateEdit1, DBDateEdit2,
             DBDateEdit3, DBEdit4, b_indice, DBEdit7, dbMultaPerc, DBEdit8, dbMoraPerc, DBEdit9, DBEdit12, dbEdtTaxaBoleto, DBEdit16,
             DBEdit10, b_Banco, DBEdit11, DBEdit14, edmObservacao, edmObservacaoPagEletronico, DBComboBox1, AdrockDBCalcEdit4,
             DBDateEdit4, RG_Origem})
        Liga(c, true);
    HabilitaControles(pnlCabecalho, true);
    HabilitaControles(PageControl1, true);
    // As the editors, the invoice tab a rule hid comes back for the next title.
    TabSheet6->SetTabVisible(true);
    // Comes after the pages are opened as a whole: these four boxes only display values worked out
    // elsewhere and must not accept typing.
    for (TDBEdit* e : {DBEdit_Abatimento, DBEdit_ValorAtualizado, DBEdit_ValorLiquido, DBEdit_CGCFavorecido}) e->SetReadOnly(true);
    // 5.
    if (Editando()) t->Cancel();
    fechaGravado_ = false;
}

// Loads or prepares a page when the user enters it. The cost rows are generated on entering the
// distribution, so the grid reflects the title as it stands at that moment.
void TF_Titulo_Pagar_Detalhe::PageControl1Change(TObject*) {
    TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheet4) AbreModalidades();
    if (aba == TabSheet2) GeraCustoTituloPagar();
    if (aba == TabSheet3) ColunasMoeda(true);
    desabilita_origem_avulso();
    if (aba == tbFavorecido) {
        TDataSet* t = Titulo();
        const QString tipo = S(t, "TIPO_PESSOA_FAVORECIDO_CCE");
        lblCNPJ->SetCaption(tipo == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
        Q_Aux->Close();
        // The mask depends on the kind of person and is read from the database. When the query
        // finds nothing the field is left without a mask, so the number still shows, only
        // unformatted. Only "J" is labelled CNPJ; anything else, an empty kind included, reads
        // CPF.
        Q_Aux->ParamByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(tipo);
        Q_Aux->Open();
        if (TField* f = t->FindField(QStringLiteral("CGC_FAVORECIDO")))
            f->SetEditMask(Q_Aux->IsEmpty() ? QString() : Q_Aux->Fields()[0]->AsString());
    }
}

// The row as the database holds it, through the browse's own statement.
void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    // Reads the title again with the browse's statement so the result has the same columns as the
    // browse's row, then copies it over that row. The browse's own query stays open and in place,
    // and so do its filters.
    TDataSet* t = Titulo();
    auto q = Consulta(titulo_pagar_sql::kTituloPagar);
    // Every optional condition of the browse off but the key's.
    QStringList blocos;
    static const QRegularExpression marca(QStringLiteral("/\\*(CRITERIO-[A-Z0-9]+)\\(I\\)\\*/"));
    for (auto m = marca.globalMatch(q->SQL().Text()); m.hasNext();) blocos << m.next().captured(1);
    AtivaBlocosSQL(*q, blocos, false);
    // Has to follow the line that switches all blocks off, since the key's block is among them.
    // Reversed, the query would run without the key condition.
    AtivaBlocosSQL(*q, QStringList{QStringLiteral("CRITERIO-01")}, true);
    q->ParamByName(QStringLiteral("CHAVE")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
    q->ParamByName(QStringLiteral("HOJE")).SetAsDateTime(Hoje());
    // The three states are all asked for, so the title is found whether open, settled or overdue.
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(0);
    q->ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsFloat(0);
    q->Open();
    // If the title is no longer found, the browse's row is left as it was.
    if (!q->IsEmpty()) t->RefreshRecord(*q);
    Q_Custo_Titulo_Pagar->Close();
    Q_Custo_Titulo_Pagar->Open();
    // Under an invoice entry the fields stay as they are; otherwise the main fields are locked
    // after the reload, and the invoice tab is shown only for the origins that can have one.
    if (NotaEntradaExiste()) return;
    for (TControl* c : std::initializer_list<TControl*>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2,
                                                        DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor})
        Liga(c, false);
    const QString origem = S(t, "ORIGEM");
    const bool comNota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    TabSheet6->SetTabVisible(comNota);
    Label32->SetVisible(comNota);
}

} // namespace kaldo
