#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <QDateTime>
#include <QTimeZone>
#include <QDomElement>

#include <cmath>

namespace kaldo {

using namespace vcl;

bool ImportacaoAutomatica = false;
bool NotaGeradaPorXml = false;
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;

namespace {

std::unique_ptr<TQuery> Consulta(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// An XML amount ("1234.56"; empty is 0).
double Valor(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok) throw Exception(QStringLiteral("Valor inválido no XML: ") + texto);
    return v;
}

double Centavos(double v) { return std::round(v * 100.0) / 100.0; }

// The local date and time an XML writes ("2026-12-18T15:42:10-03:00").
TDateTime DataXML(const QString& texto) {
    const QDateTime d = QDateTime::fromString(texto.left(19), Qt::ISODate);
    if (!d.isValid()) throw Exception(QStringLiteral("Data inválida no XML: ") + texto);
    return QDateTimeToDateTime(QDateTime(d.date(), d.time(), Qt::UTC));
}

QDomElement InfCte(const TXMLDocument& xml) {
    return FilhoXML(FilhoXML(xml.DocumentElement(), QStringLiteral("CTe")), QStringLiteral("infCte"));
}

double Numero(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

} // namespace

QString VersaoXMLDocumento(const QString& texto, const QString& tipo) {
    TXMLDocument xml;
    xml.XML() << texto;
    xml.SetActive(true);
    const QDomElement raiz = xml.DocumentElement();
    const bool cte = tipo.toUpper() == QLatin1String("CTE");
    QString versao = raiz.attribute(QStringLiteral("versao"));
    if (versao.isEmpty()) {
        const QDomElement doc = raiz.localName() == (cte ? QLatin1String("CTe") : QLatin1String("NFe"))
                                    ? raiz
                                    : FilhoXML(raiz, cte ? QStringLiteral("CTe") : QStringLiteral("NFe"));
        versao = FilhoXML(doc, cte ? QStringLiteral("infCte") : QStringLiteral("infNFe")).attribute(QStringLiteral("versao"));
    }
    if (versao.isEmpty()) throw Exception(QStringLiteral("Versão do XML não encontrada."));
    return versao;
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* owner)
    : TF_Single_Form5(owner), xml_(std::make_unique<TXMLDocument>()) {
    SetName(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"));
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = this;
    ImportacaoAutomatica = false;
    SetCaption(QStringLiteral("Importação XML"));
    XMLDocument1 = xml_.get();
    edt_DataEmi = Make<TDateEdit>(this, this, QStringLiteral("edt_DataEmi"), {8, 40, 100, 21});
    edt_Data = Make<TDateEdit>(this, this, QStringLiteral("edt_Data"), {116, 40, 100, 21});
    edt_CategoriaEntrada = Make<TEdit>(this, this, QStringLiteral("edt_CategoriaEntrada"), {224, 40, 60, 21});
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
    if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this) F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const QString& sEspecie) {
    if (sEspecie.toUpper() != QLatin1String("CTE"))
        throw Exception(QStringLiteral("Importação de NF-e não disponível nesta versão"));
    XMLDocument1->SetActive(true);
    if (XMLDocument1->DocumentElement().localName() != QLatin1String("cteProc") || InfCte(*XMLDocument1).isNull())
        throw Exception(QStringLiteral("O XML informado não é um CT-e processado (cteProc)."));
    TipoDocumentoXML = QStringLiteral("CTe");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
    vImpostoEntradaAutomatico = impostoEntradaAutomatico();
    if (!vImpostoEntradaAutomatico) return;
    const Variant inicio = inicioImpostoEntradaAutomatico();
    vDataImpostoEntradaAutomatico = VarIsNull(inicio) ? 0 : inicio.toDouble();
    const TDateTime entrada = edt_Data->IsEmpty() ? 0 : edt_Data->Date();
    if (DateOf(entrada) < DateOf(vDataImpostoEntradaAutomatico)) vImpostoEntradaAutomatico = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal() {
    if (TipoDocumentoXML != QLatin1String("CTe")) throw Exception(QStringLiteral("Nenhum CT-e carregado."));
    const QDomElement inf = InfCte(*XMLDocument1);
    NumeroNota = TextoXML(inf, QStringLiteral("ide/nCT"));
    Serie = TextoXML(inf, QStringLiteral("ide/serie"));
    Especie = TextoXML(inf, QStringLiteral("ide/mod"));
    CfopXML = TextoXML(inf, QStringLiteral("ide/CFOP"));
    DataEmissaoXML = DataXML(TextoXML(inf, QStringLiteral("ide/dhEmi")));
    cMunicipioOrigem = TextoXML(inf, QStringLiteral("ide/cMunIni"));
    cMunicipioDestino = TextoXML(inf, QStringLiteral("ide/cMunFim"));
    CNPJEmitente = TextoXML(inf, QStringLiteral("emit/CNPJ"));
    NomeEmitente = TextoXML(inf, QStringLiteral("emit/xNome"));
    UF = TextoXML(inf, QStringLiteral("emit/enderEmit/UF"));
    ValorTotal = TextoXML(inf, QStringLiteral("vPrest/vTPrest"));
    valorServico = TextoXML(inf, QStringLiteral("vPrest/vRec"));
    ChaveAcessoNFe = TextoXML(XMLDocument1->DocumentElement(), QStringLiteral("protCTe/infProt/chCTe"));
    if (ChaveAcessoNFe.isEmpty()) ChaveAcessoNFe = inf.attribute(QStringLiteral("Id")).remove(QStringLiteral("CTe"));
    if (NumeroNota.isEmpty() || CNPJEmitente.isEmpty())
        throw Exception(QStringLiteral("O CT-e não informa o número ou o CNPJ do emitente."));
    Valor(ValorTotal);
    // The issuer's supplier (and entity) by its CNPJ.
    auto f = Consulta("SELECT F.CODIGO_FORNECEDOR, F.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR F WHERE F.CGC = :CGC "
                      "ORDER BY F.CODIGO_FORNECEDOR");
    f->ParamByName(QStringLiteral("CGC")).SetAsString(CNPJEmitente);
    f->Open();
    codFornecNf = f->IsEmpty() ? 0 : f->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
    IdEntidade = f->IsEmpty() ? 0 : f->FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat();
    if (IdEntidade == 0) {
        auto e = Consulta("SELECT E.ID_ENTIDADE FROM KALDO_VEN.ENTIDADE E WHERE E.CPF_CNPJ = :CPF_CNPJ ORDER BY E.ID_ENTIDADE");
        e->ParamByName(QStringLiteral("CPF_CNPJ")).SetAsString(CNPJEmitente);
        e->Open();
        if (!e->IsEmpty()) IdEntidade = e->FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat();
    }
    codFornec = codFornecNf;
    codigo_fornecedor = codFornec;
    RxMemoryData.clear();
    RxMTitulos.clear();
    RxMDistribuicaoCusto.clear();
    old_Categoria = 0;
    edt_DataEmi->SetDate(DateOf(DataEmissaoXML));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(TObject*) {
    vCategoriaServico = 0;
    const double categoria = Numero(edt_CategoriaEntrada->Text());
    if (categoria > 0) {
        auto q = Consulta("SELECT C.DESCRICAO, COALESCE(C.DEVOLUCAO, 0) DEVOLUCAO, COALESCE(C.SERVICOS, 0) SERVICOS "
                          "FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA C WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
        q->ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
        q->Open();
        if (q->IsEmpty()) {
            if (edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
            throw Exception(QStringLiteral("Categoria de entrada não cadastrada"));
        }
        SeqCategoriaEntrada = categoria;
        if (old_Categoria == 0) buscaDeParaCategoria();
        vCategoriaServico = static_cast<int>(q->FieldByName(QStringLiteral("SERVICOS"))->AsInteger());
        vDevolucao = static_cast<int>(q->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger());
        geraTitulosAutomaticos();
    }
    HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria() {
    RxMemoryData.clear();
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    const QDomElement inf = InfCte(*XMLDocument1);
    TLinha l;
    l.ProdutoDescricao = QStringLiteral("FRETE");
    l.ProdutoValor = Valor(ValorTotal);
    l.CfopDe = CfopXML;
    auto p = Consulta("SELECT P.* FROM KALDO_MAT.PARAMETRO_IMPORT_XML_CTE P WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = "
                      ":P_SEQUENCIAL_CATEGORIA AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:P_MATERIAL) "
                      "ORDER BY P.ID_PARAMETRO_IMPORT_XML_CTE");
    p->ParamByName(QStringLiteral("P_SEQUENCIAL_CATEGORIA")).SetAsFloat(SeqCategoriaEntrada);
    p->ParamByName(QStringLiteral("P_MATERIAL")).SetAsString(l.ProdutoDescricao);
    p->Open();
    auto texto = [&](const char* c) {
        TField* f = p->FieldByName(QString::fromLatin1(c));
        return f->IsNull() ? QString() : QString::number(f->AsFloat(), 'f', 0);
    };
    if (!p->IsEmpty()) {
        l.UnidadeMedida = p->FieldByName(QStringLiteral("UNIDADE_MEDIDA"))->AsString();
        l.ProdutoPara = p->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsFloat();
        l.IcmsPara = texto("CST_ICMS");
        l.IpiPara = texto("CST_IPI");
        l.CofinsPara = texto("CST_PIS_COFINS");
        l.AliquotaIcms = p->FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->AsFloat();
        l.AliquotaIPI = p->FieldByName(QStringLiteral("ALIQUOTA_IPI"))->AsFloat();
        l.AliquotaPis = p->FieldByName(QStringLiteral("ALIQUOTA_PIS"))->AsFloat();
        l.AliquotaCofins = p->FieldByName(QStringLiteral("ALIQUOTA_COFINS"))->AsFloat();
    } else {
        l.IpiDe = QStringLiteral("053");
    }
    auto n = Consulta("SELECT D.CODIGO_NATUREZA_OPERACAO_PARA FROM KALDO_MAT.DEPARA_NATUREZA_OPERACAO D WHERE "
                      "D.CODIGO_NATUREZA_OPERACAO_DE = :CFOP AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
    n->ParamByName(QStringLiteral("CFOP")).SetAsFloat(Numero(CfopXML));
    n->ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(SeqCategoriaEntrada);
    n->Open();
    if (!n->IsEmpty())
        l.CfopPara = QString::number(n->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO_PARA"))->AsFloat(), 'f', 0);
    // The CT-e's ICMS: the first group of imp/ICMS with a situation.
    for (QDomElement g = FilhoXML(FilhoXML(inf, QStringLiteral("imp")), QStringLiteral("ICMS")).firstChildElement(); !g.isNull();
         g = g.nextSiblingElement()) {
        const QString cst = TextoXML(g, QStringLiteral("CST"));
        if (cst.isEmpty()) continue;
        l.IcmsDe = cst;
        l.BaseCalculoIcms = Valor(TextoXML(g, QStringLiteral("vBC")));
        const QString aliquota = TextoXML(g, QStringLiteral("pICMS"));
        if (!aliquota.isEmpty()) l.AliquotaIcms = Valor(aliquota);
        l.ValorIcms = Valor(TextoXML(g, QStringLiteral("vICMS")));
        break;
    }
    RxMemoryData.append(l);
    old_Categoria = SeqCategoriaEntrada;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() {
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    auto f = Consulta("SELECT F.RAZAO_SOCIAL FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
    f->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(codFornec);
    f->Open();
    if (f->IsEmpty()) throw Exception(QStringLiteral("Fornecedor não existe!"));
    RxMTitulos.clear();
    const QDomElement norm = FilhoXML(InfCte(*XMLDocument1), QStringLiteral("infCTeNorm"));
    const QDomElement cobr = FilhoXML(norm, QStringLiteral("cobr"));
    for (QDomElement fat = cobr.firstChildElement(); !fat.isNull(); fat = fat.nextSiblingElement()) {
        if (fat.localName() != QLatin1String("fat")) continue;
        TTitulo t;
        t.Fornecedor = codFornec;
        t.Valor = Valor(TextoXML(fat, QStringLiteral("vOrig")));
        t.Vencimento = DateOf(DataEmissaoXML);
        t.RazaoSocial = f->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
        RxMTitulos.append(t);
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraDistribuicaoMultiCte() {
    if (!ImportacaoAutomatica || RxMemoryData.isEmpty()) return;
    const TLinha& l = RxMemoryData.first();
    TDistribuicao d;
    d.id_item = l.id_item;
    d.ProdutoPara = l.ProdutoPara;
    d.CodigoAlmoxarifado = l.CodigoAlmoxarifado;
    d.CodigoContaContabil = MultiCte_CONTA;
    d.DescricaoConta = MultiCte_DESCR_CONTA_CONTABIL_MC;
    if (MultiCte_OBJETO_CUSTO > 0) {
        d.CodigoObjetoCusto = MultiCte_OBJETO_CUSTO;
        d.DescricaoObjetoCusto = MultiCte_DESCR_OBJETO_CUSTO_MC;
    }
    d.Valor = Centavos(l.ProdutoValor);
    RxMDistribuicaoCusto.append(d);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(TObject*) {
    const double categoria = Numero(edt_CategoriaEntrada->Text());
    if (categoria != 0) SeqCategoriaEntrada = categoria;
    const TDateTime hoje = Date();
    if (edt_Data->IsEmpty()) throw Exception(QStringLiteral(" - Operação não realizada! Data Entrada deve ser informada."));
    if (DateOf(edt_Data->Date()) > hoje)
        throw Exception(QStringLiteral(" - Operação não realizada! Data Entrada não pode ser superior a data atual."));
    if (edt_DataEmi->IsEmpty() || DateOf(edt_DataEmi->Date()) > hoje)
        throw Exception(QStringLiteral(" - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data "
                                       "Emissão não informada."));
    if (categoria == 0)
        throw Exception(QStringLiteral(" - Operação não realizada! Categoria de Entrada deve ser informada."));

    TDatabase* db = FindDatabase(QStringLiteral("Data_Base"));
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        for (const TLinha& l : RxMemoryData) {
            if (l.AgruparMaterial) continue;
            if (l.ProdutoPara == 0) throw Exception(QStringLiteral(" - Existe campo Para do produto que deve ser informado."));
            if (l.CfopPara.isEmpty()) throw Exception(QStringLiteral(" - Existe campo Para do CFOP que deve ser informado."));
            if (l.IcmsPara.isEmpty()) throw Exception(QStringLiteral(" - Existe campo Para do ICMS que deve ser informado."));
            if (l.IpiPara.isEmpty()) throw Exception(QStringLiteral(" - Existe campo Para do IPI que deve ser informado."));
            if (l.CofinsPara.isEmpty())
                throw Exception(QStringLiteral(" - Existe campo Para do Pis/Cofins que deve ser informado."));
        }
        geraDistribuicaoMultiCte();
        if (!RxMTitulos.isEmpty()) {
            double soma = 0;
            for (const TTitulo& t : RxMTitulos) soma += t.Valor;
            if (Centavos(soma) != Centavos(Valor(ValorTotal)))
                throw Exception(QStringLiteral("Valor dos Títulos não confere com os itens da nota."));
        }
        auto f = Consulta("SELECT F.CODIGO_FORNECEDOR FROM KALDO_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = :ID_ENTIDADE "
                          "ORDER BY F.CODIGO_FORNECEDOR");
        f->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(IdEntidade);
        f->Open();
        if (IdEntidade == 0 || f->IsEmpty()) {
            codFornec = 0;
            throw Exception(QStringLiteral(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."));
        }
        codFornec = f->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
        codigo_fornecedor = codFornec;
        if (!EntidadeAtiva(IdEntidade))
            throw Exception(QStringLiteral(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                           "Cadastro de Entidades!"));
        GravaNota();
        if (propria) db->Commit();
    } catch (const Exception& e) {
        if (db->InTransaction()) db->Rollback();
        SequencialNotaEntrada = 0;
        throw Exception(QStringLiteral("Erro ao importar nota ") + NumeroNota + QStringLiteral(" - ") + e.Message());
    }
}

} // namespace kaldo
