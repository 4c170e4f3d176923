#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KALDO.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo = nullptr;

namespace {

// The commitment's account of the company or of its head office, with its
// cost-object settings; the single configured cost object when there is one.
constexpr const char* kContaContabil = R"(SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL, CC.CONTA CODIGO_EMPENHO,
       COALESCE(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       CASE WHEN (SELECT COUNT(1) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT MIN(CO.CODIGO_OBJETO_CUSTO) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,
       (SELECT MIN(O.DESCRICAO) FROM KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
          JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) DESCRICAO_OBJETO_CUSTO
  FROM KALDO_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = CAST(:codigo_empenho AS varchar)
   AND (CC.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:codigo_empresa AS numeric)))
 ORDER BY CC.CODIGO_CONTA_CONTABIL)";

constexpr const char* kNumeroNFe = "SELECT /*PRG #1753*/ KALDO_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA ";

constexpr const char* kOrdCompAnimais = R"(SELECT /*PRG #1754*/ L.ID_NOTA_ENTRADA_ORD_COMP_GADO, L.SEQUENCIAL_NOTA_ENTRADA,
       L.ID_ORDEM_COMPRA_GADO, EN.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL
  FROM KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO L
  JOIN KALDO_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PR ON PR.SEQUENCIAL_PROPRIEDADE = O.SEQUENCIAL_PROPRIEDADE
  LEFT JOIN KALDO_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = PR.ID_PECUARISTA
  LEFT JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = PE.ID_ENTIDADE
 WHERE L.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY L.ID_NOTA_ENTRADA_ORD_COMP_GADO)";

constexpr const char* kSituacaoNfe = R"(SELECT /*PRG #1754*/ N.SITUACAO
  FROM KALDO_NFE.NOTA_FISCAL N
  JOIN KALDO_MAT.NOTA_ENTRADA NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE NF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

TQuery* Consulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TLabel* Rotulo(TForm* f, TWinControl* pai, const char* nome, const QString& texto, int x, int y) {
    auto* l = Make<TLabel>(f, pai, QString::fromLatin1(nome), {x, y, 0, 0});
    l->SetCaption(texto);
    return l;
}

template <class E>
E* Campo(TForm* f, TWinControl* pai, const char* nome, TDataSource* fonte, const char* campo, const TBounds& r) {
    auto* e = Make<E>(f, pai, QString::fromLatin1(nome), r);
    e->SetDataSource(fonte);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

TSpeedButton* Lupa(TForm* f, TWinControl* pai, const char* nome, int x, int y) {
    auto* b = Make<TSpeedButton>(f, pai, QString::fromLatin1(nome), {x, y, 23, 22});
    b->SetCaption(QStringLiteral("..."));
    return b;
}

} // namespace

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* owner, TDataSource* fonte)
    : TF_DetailGrid2(owner), fonte_(fonte) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"));
    F_Nota_Entrada_Detalhe_Novo = this;
    SetCaption(QStringLiteral("Detalhes Nota Entrada"));
    SetClientWidth(1000);
    SetClientHeight(560);

    b_conferir_nota = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_conferir_nota"), QStringLiteral("&Fechar Nota"),
                                       QString(), 100);

    pnTopoEsquerdo = Make<TPanel>(this, this, QStringLiteral("pnTopoEsquerdo"), {0, 37, 1000, 150});
    pnTopoEsquerdo->SetAlign(alTop);
    pnTopoEsquerdo->SetCaption(QString());
    TPanel* p = pnTopoEsquerdo;
    Rotulo(this, p, "lblEmpresa", QStringLiteral("Empresa"), 8, 6);
    DBEdit5 = Campo<TDBEdit>(this, p, "DBEdit5", fonte, "CODIGO_EMPRESA", {8, 22, 60, 21});
    b_empresa = Lupa(this, p, "b_empresa", 70, 21);
    DBText5 = Campo<TDBText>(this, p, "DBText5", fonte, "RAZAO_SOCIAL_EMPRESA", {96, 25, 300, 17});
    Rotulo(this, p, "lblDataEntrada", QStringLiteral("Entrada"), 410, 6);
    DBDateEdit1 = Campo<TDBDateEdit>(this, p, "DBDateEdit1", fonte, "DATA_ENTRADA", {410, 22, 100, 21});
    Rotulo(this, p, "lblDataEmissao", QStringLiteral("Emissão"), 520, 6);
    dbDataEmissao = Campo<TDBDateEdit>(this, p, "dbDataEmissao", fonte, "DATA_EMISSAO", {520, 22, 100, 21});

    Label1 = Rotulo(this, p, "Label1", QStringLiteral("Fornecedor"), 8, 48);
    DBEdtCNPJPessoa = Campo<TDBEdit>(this, p, "DBEdtCNPJPessoa", fonte, "CGC_FORNECEDOR", {8, 64, 130, 21});
    DBEdit1 = Campo<TDBEdit>(this, p, "DBEdit1", fonte, "CODIGO_FORNECEDOR", {142, 64, 70, 21});
    b_fornecedor = Lupa(this, p, "b_fornecedor", 214, 63);
    DBText1 = Campo<TDBText>(this, p, "DBText1", fonte, "RAZAO_SOCIAL_FORNECEDOR", {240, 67, 380, 17});

    Rotulo(this, p, "lblCategoria", QStringLiteral("Categoria"), 640, 48);
    DBEdit28 = Campo<TDBEdit>(this, p, "DBEdit28", fonte, "SEQUENCIAL_CATEGORIA_ENTRADA", {640, 64, 60, 21});
    b_categoria = Lupa(this, p, "b_categoria", 702, 63);
    DBText28 = Campo<TDBText>(this, p, "DBText28", fonte, "NOME_CATEGORIA", {728, 67, 260, 17});

    Rotulo(this, p, "lblModelo", QStringLiteral("Modelo"), 8, 90);
    DBEdtModeloDocumento = Campo<TDBEdit>(this, p, "DBEdtModeloDocumento", fonte, "CODIGO_MODELO_DOCUMENTO", {8, 106, 45, 21});
    Rotulo(this, p, "lblEspecie", QStringLiteral("Espécie"), 60, 90);
    DBEdit2 = Campo<TDBEdit>(this, p, "DBEdit2", fonte, "ESPECIE", {60, 106, 55, 21});
    Rotulo(this, p, "lblSerie", QStringLiteral("Série"), 122, 90);
    DBEdit3 = Campo<TDBEdit>(this, p, "DBEdit3", fonte, "SERIE", {122, 106, 45, 21});
    Rotulo(this, p, "lblNumero", QStringLiteral("Número"), 174, 90);
    DBEdit4 = Campo<TDBEdit>(this, p, "DBEdit4", fonte, "NOTA_ENTRADA", {174, 106, 90, 21});
    Rotulo(this, p, "lblChaveAcesso", QStringLiteral("Chave de Acesso"), 272, 90);
    DBEdit_ChaveAcessoNFe = Campo<TDBEdit>(this, p, "DBEdit_ChaveAcessoNFe", fonte, "CHAVE_ACESSO_NFE", {272, 106, 380, 21});
    imgChaveValidaSefaz = Make<TImage>(this, p, QStringLiteral("imgChaveValidaSefaz"), {656, 106, 21, 21});
    imgChaveValidaSefaz->SetVisible(false);

    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    TabSheetItens = Make<TTabSheet>(this, PageControl1, QStringLiteral("TabSheetItens"));
    TabSheetItens->SetPageControl(PageControl1);
    TabSheetItens->SetCaption(QStringLiteral("I&tens"));

    pnlPageControl2 = Make<TPanel>(this, this, QStringLiteral("pnlPageControl2"), {0, 187, 1000, 90});
    pnlPageControl2->SetAlign(alTop);
    pnlPageControl2->SetCaption(QString());
    PageControl2 = Make<TPageControl>(this, pnlPageControl2, QStringLiteral("PageControl2"));
    PageControl2->SetAlign(alClient);
    tbsContabil = Make<TTabSheet>(this, PageControl2, QStringLiteral("tbsContabil"));
    tbsContabil->SetPageControl(PageControl2);
    tbsContabil->SetCaption(QStringLiteral("Contábil"));
    Rotulo(this, tbsContabil, "lblObjetoCusto", QStringLiteral("Objeto de Custo"), 8, 6);
    DBEdit24 = Campo<TDBEdit>(this, tbsContabil, "DBEdit24", fonte, "CODIGO_OBJETO_CUSTO", {8, 22, 70, 21});
    b_objeto_custo = Lupa(this, tbsContabil, "b_objeto_custo", 80, 21);

    Q_ContaContabil = Consulta(this, "Q_ContaContabil", kContaContabil);
    Q_NumeroNFe = Consulta(this, "Q_NumeroNFe", kNumeroNFe);
    qryOrdCompAnimais = Consulta(this, "qryOrdCompAnimais", kOrdCompAnimais);
}

QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double sequencialNotaEntrada) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kSituacaoNfe));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(sequencialNotaEntrada);
    q.Open();
    return q.IsEmpty() ? QStringLiteral("D") : q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
}

bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra() {
    TDataSet* ds = fonte_ ? fonte_->DataSet() : nullptr;
    if (!ds || !ds->Active()) return false;
    const Variant v = BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("VALIDAR_EMISSAO_ORDEM_COMPRA"),
                                      QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                      ds->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->Value());
    return !VarIsNull(v) && v.toDouble() == 1;
}

void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(const Variant& codigoEmpenho) {
    TDataSet* ds = fonte_->DataSet();
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho"))
        .SetAsString(VarIsNull(codigoEmpenho) ? QString() : QString::number(codigoEmpenho.toDouble(), 'f', 0));
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(ds->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    Q_ContaContabil->Open();
    if (ds->State() != dsEdit && ds->State() != dsInsert) ds->Edit();
    const int centro = Q_ContaContabil->FieldByName(QStringLiteral("possui_centro_custo"))->AsInteger();
    const int objetos = Q_ContaContabil->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger();
    if (centro == 1 && objetos == 1) {
        ds->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("codigo_objeto_custo"))->Value());
        ds->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            ->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("descricao_objeto_custo"))->Value());
        b_objeto_custo->SetEnabled(false);
        DBEdit24->SetReadOnly(true);
    } else if (centro != 0 && ds->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("F")) {
        b_objeto_custo->SetEnabled(true);
        DBEdit24->SetReadOnly(false);
    }
    if (centro == 0) {
        ds->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Clear();
        ds->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->Clear();
        b_objeto_custo->SetEnabled(false);
        DBEdit24->SetReadOnly(true);
    }
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
    if (F_Nota_Entrada_Detalhe_Novo == this) F_Nota_Entrada_Detalhe_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
    const bool cliente = Devolucao == 1;
    Label1->SetCaption(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit1->SetDataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdtCNPJPessoa->SetDataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->SetDataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
}

} // namespace kaldo
