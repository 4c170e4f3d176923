#include "incoming/invoices/U_Nota_Entrada_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/ExceptionHandlerGuard.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo = nullptr;

namespace {

// The company's row, or its head company's when it is a branch; the account
// must exist for the same company.
const char* const kSqlParametroMultiCte = R"(SELECT COALESCE(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA,
       COALESCE(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,
       COALESCE(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL,
       COALESCE(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,
       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC,
       COALESCE(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       CC.CONTA,
       OC.DESCRICAO DESCR_OBJETO_CUSTO_MC
  FROM KALDO_VEN.PARAMETROS P
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(P.MULTICTE_CONTA_CONTABIL AS varchar)
                               AND CC.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
    OR P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
 ORDER BY CASE WHEN P.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END)";

const char* const kSqlParametrosEDoc = R"(SELECT P.*,
       E.UF
  FROM KALDO_NFE.PARAMETROS P
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = CASE WHEN CAST(:codigo_empresa AS numeric) = 0 THEN kaldo_pkg_kaldo.get_empresa()
                               ELSE CAST(:codigo_empresa AS numeric) END)";

// The table is chosen from two fixed statements, never spliced from a value.
const char* const kSqlLogErroItem = R"(UPDATE KALDO_VEN.ITEM_MULTICTE
   SET CTE_LOG_ERROS = :CTE_LOG_ERROS
 WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO)";
const char* const kSqlLogErroComplementar = R"(UPDATE KALDO_VEN.MULTICTE_COMPLEMENTAR
   SET CTE_LOG_ERROS = :CTE_LOG_ERROS
 WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO)";

} // namespace

void GravaLogErroMultiCTE(double protocolo, const QString& mensagem, TTabelaMultiCTe tabela) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(tabela == TTabelaMultiCTe::Complementar ? kSqlLogErroComplementar : kSqlLogErroItem));
    q.ParamByName(QStringLiteral("CTE_LOG_ERROS")).SetAsMemo(mensagem);
    q.ParamByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetAsFloat(protocolo);
    q.ExecSQL();
}

TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(TComponent* owner)
    : TF_Single_Form5(owner), xml_(std::make_unique<TXMLDocument>()) {
    SetName(QStringLiteral("F_Nota_Entrada_Novo"));
    F_Nota_Entrada_Novo = this;
    SetCaption(QStringLiteral("Notas Fiscais de Entrada"));
    OnShow = Method(this, &TF_Nota_Entrada_Novo::FormShow);
    XMLDocument1 = xml_.get();
    Q_ParametroMultiCte = Make<TQuery>(this, QStringLiteral("Q_ParametroMultiCte"));
    Q_ParametroMultiCte->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ParametroMultiCte->SQL().SetText(QString::fromUtf8(kSqlParametroMultiCte));
    Q_ParametrosEDoc = Make<TQuery>(this, QStringLiteral("Q_ParametrosEDoc"));
    Q_ParametrosEDoc->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ParametrosEDoc->SQL().SetText(QString::fromUtf8(kSqlParametrosEDoc));
}

TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() {
    if (F_Nota_Entrada_Novo == this) F_Nota_Entrada_Novo = nullptr;
}

void TF_Nota_Entrada_Novo::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    if (codEmpresa == 0) codEmpresa = EmpresaAtual().toDouble();
    AbreParametroMultiCte(codEmpresa);
    AbreParametrosEDoc(codEmpresa);
    id_categoria_MultiCTe = Q_ParametroMultiCte->FieldByName(QStringLiteral("MULTICTE_CATEGORIA"))->AsFloat();
    XMLDocument1->SetActive(false);
    XMLDocument1->XML().clear();
}

void TF_Nota_Entrada_Novo::AbreParametroMultiCte(double empresa) {
    Q_ParametroMultiCte->Close();
    Q_ParametroMultiCte->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    Q_ParametroMultiCte->Open();
}

void TF_Nota_Entrada_Novo::AbreParametrosEDoc(double empresa) {
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    Q_ParametrosEDoc->Open();
}

void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(double protocolo, const QString& mensagem, TTabelaMultiCTe tabela) {
    kaldo::GravaLogErroMultiCTE(protocolo, mensagem, tabela);
}

void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(TObject*, Exception& E) {
    GravaLogErroMultiCTE(protocoloEmImportacao_, E.Message(), tabelaEmImportacao_);
}

bool TF_Nota_Entrada_Novo::ImportaMultiCTe(const TImportacaoMultiCTe& cte) {
    AbreParametrosEDoc(cte.Empresa);
    codEmpresa = cte.Empresa;
    if (!cte.TemXml) {
        GravaLogErroMultiCTE(cte.Protocolo,
                             QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + cte.Chave +
                                 QStringLiteral(" não encontrada!"),
                             cte.Tabela);
        return false;
    }
    QString versao;
    try {
        versao = VersaoXMLDocumento(cte.Xml, QStringLiteral("CTE"));
        XMLDocument1->SetActive(false);
        XMLDocument1->XML().clear();
        XMLDocument1->XML() << cte.Xml;
        XMLDocument1->SetActive(true);
    } catch (const Exception& e) {
        GravaLogErroMultiCTE(cte.Protocolo,
                             QStringLiteral("Erro ao importar XML: ") + e.Message() + QStringLiteral(" - Chave de Acesso: ") +
                                 cte.Chave,
                             cte.Tabela);
        return false;
    }
    protocoloEmImportacao_ = cte.Protocolo;
    tabelaEmImportacao_ = cte.Tabela;
    TExceptionHandlerGuard manipulador([this](TObject* s, Exception& e) { NotificarErroMultiCTE(s, e); });
    // The version-2 mapping screen does not exist yet.
    if (versao != QLatin1String("3.00") && versao != QLatin1String("4.00"))
        throw Exception(QStringLiteral("Importação de CT-e versão %1 não disponível nesta versão").arg(versao));
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela(new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(this));
    TImportacaoAutomaticaGuard automatica;
    tela->CodigoEmpresa = cte.Empresa;
    tela->UfEmpresa = Q_ParametrosEDoc->FieldByName(QStringLiteral("UF"))->AsString();
    tela->nChaveAcesso = cte.Chave;
    tela->nEspecie = QStringLiteral("CTE");
    tela->XMLDocument1->SetActive(false);
    tela->XMLDocument1->XML().clear();
    tela->XMLDocument1->XML() << cte.Xml;
    tela->ExecutaWS(QStringLiteral("CTE"));
    tela->HabilitaDesabilitaImpostoEntradaAutomatico();
    tela->CarregaDadosNotaFiscal();
    tela->edt_DataEmi->SetDate(cte.DataEmissao);
    tela->edt_Data->SetDate(cte.DataEntrada);
    tela->edt_CategoriaEntrada->SetText(QString::number(cte.Categoria, 'f', 0));
    tela->edt_CategoriaEntradaExit(tela->edt_CategoriaEntrada);
    tela->MultiCte_CONTA = cte.Conta;
    tela->MultiCte_OBJETO_CUSTO = cte.ObjetoCusto;
    tela->MultiCte_DESCR_CONTA_CONTABIL_MC = cte.DescricaoConta;
    tela->MultiCte_DESCR_OBJETO_CUSTO_MC = cte.DescricaoObjetoCusto;
    tela->B_GravaClick(nullptr);
    return true;
}

} // namespace kaldo
