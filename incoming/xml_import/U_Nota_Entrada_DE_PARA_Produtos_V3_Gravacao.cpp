// The imported note's header with its companion rows (cattle orders and
// return bulletins), written inside the save's transaction.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QDomElement>

#include <algorithm>
#include <map>

namespace kaldo {

using namespace vcl;

namespace {

const char* const kSqlInsereNotaEntrada = R"(INSERT INTO KALDO_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,
   DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, SENHA, CONFERIDA, BASE_ICMS,
   ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, ISENTOS_IPI, OUTRAS_IPI,
   FRETE, SITUACAO, VALOR_TRANSFERIDO, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO,
   ESPECIE_VOLUMES, DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS,
   PLACA_VEICULO, CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA, ACERTO_PESSOA_JURIDICA,
   VALOR_IMPOSTO_IMPORTACAO, ID_MODELO_DOCUMENTO_EFD, SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO,
   CODIGO_GRUPO_TENSAO, ORIGEM_FRETE, DESTINO_FRETE, ID_MODALIDADE_TRANSPORTE, ID_CONTRATO, VENCIMENTO_PARCELA)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE,
   :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS,
   nextval('KALDO_MAT.SQ_SENHA_NOTA'), 'N', 0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, 0, 0, :FRETE, 'A', 0,
   :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :ESPECIE_VOLUMES, :DATA_LIVRO,
   :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO, 0, :PLACA_VEICULO, 1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0,
   :ID_MODELO_DOCUMENTO_EFD, NULL, 1, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO,
   (SELECT MIN(C.ID_CIDADE) FROM KALDO_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE ~ '^[0-9]+$'
      AND CAST(C.CODIGO_MUNICIPIO_IBGE AS numeric) = CAST(:MUNICIPIO_ORIGEM AS numeric)),
   (SELECT MIN(C.ID_CIDADE) FROM KALDO_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE ~ '^[0-9]+$'
      AND CAST(C.CODIGO_MUNICIPIO_IBGE AS numeric) = CAST(:MUNICIPIO_DESTINO AS numeric)),
   :ID_MODALIDADE_TRANSPORTE, :ID_CONTRATO, :VENCIMENTO_PARCELA))";

// An XML amount: empty is 0, else read with its point as the decimal comma.
double Montante(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    QString t = texto.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return StrToFloat(t);
}

} // namespace

double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaCabecalhoNotaImportada() {
    const double nota = ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA"));
    SequencialNotaEntrada = nota;
    if (EntregaNotaImportada().ChaveImportada) EntregaNotaImportada().ChaveImportada(nota);
    const bool devolucao = vDevolucao != 0;
    TQuery modelo;
    modelo.SetDatabaseName(QStringLiteral("Data_Base"));
    modelo.SQL().SetText(QStringLiteral("SELECT M.* FROM KALDO_FIS.MODELO_DOCUMENTO_EFD M WHERE M.CODIGO = :codigo"));
    modelo.ParamByName(QStringLiteral("codigo")).SetAsString(Especie);
    modelo.Open();
    const double idModelo = modelo.IsEmpty() ? 0 : modelo.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO"))->AsFloat();
    const QString codigoModelo = modelo.IsEmpty() ? QString() : modelo.FieldByName(QStringLiteral("CODIGO"))->AsString();

    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kSqlInsereNotaEntrada));
    auto p = [&](const char* nome) -> TParam& { return q.ParamByName(QString::fromLatin1(nome)); };
    p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    if (!devolucao) {
        p("CODIGO_FORNECEDOR").SetAsFloat(codFornec);
        p("CODIGO_CLIENTE").Clear();
    } else {
        p("CODIGO_FORNECEDOR").Clear();
        p("CODIGO_CLIENTE").SetAsFloat(CodigoClienteDevolucao);
    }
    p("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
    p("NOTA_ENTRADA").SetAsString(NumeroNota);
    p("SERIE").SetAsString(Serie);
    p("ESPECIE").SetAsString(Especie == QLatin1String("55") || Especie == QLatin1String("NFe")   ? QStringLiteral("NFe")
                             : Especie == QLatin1String("57") || Especie == QLatin1String("CTe") ? QStringLiteral("CTe")
                                                                                                  : QStringLiteral("NF"));
    p("DATA_EMISSAO").SetAsDate(DateOf(edt_DataEmi->Date()));
    p("DATA_ENTRADA").SetAsDateTime(edt_Data->Date());
    p("DESPESAS_ACESSORIAS").SetAsFloat(Montante(DespesasAcessorias));
    p("VALOR_TOTAL").SetAsFloat(Montante(ValorTotal));
    p("DESCONTOS").SetAsFloat(Montante(Descontos));
    p("TOTAL_PRODUTOS").SetAsFloat(vCategoriaServico != 0 ? 0 : Montante(TotalProdutos));
    p("VALOR_IPI").SetAsFloat(Montante(ValorIPINota));
    p("FRETE").SetAsFloat(Montante(ValorFrete));
    p("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(SeqCategoriaEntrada().toDouble());
    p("USUARIO").SetAsString(UsuarioAtual());
    QString tipoFrete = QStringLiteral("C");
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        const QString modFrete =
            InfNFeXML(XMLDocument1->DocumentElement()).firstChildElement(QStringLiteral("transp")).firstChildElement(QStringLiteral("modFrete")).text();
        tipoFrete = modFrete == QLatin1String("0") ? QStringLiteral("C") : QStringLiteral("F");
    }
    p("TIPO_FRETE").SetAsString(tipoFrete);
    p("PESO_BRUTO").SetAsFloat(Montante(PesoBruto));
    p("PESO_LIQUIDO").SetAsFloat(Montante(PesoLiquido));
    p("ESPECIE_VOLUMES").SetAsString(EspVol);
    p("DATA_LIVRO").SetAsDate(DateOf(edt_Data->Date()));
    p("SUBSTITUICAO_ICMS").SetAsFloat(Montante(SubstituicaoICMS));
    p("UF").SetAsString(UF);
    if (vCategoriaServico != 0) {
        // Without the empty-text rule: an empty service value does not convert.
        QString servico = TipoDocumentoXML == QLatin1String("CTe") ? valorServico : TotalProdutos;
        servico.replace(QLatin1Char('.'), QLatin1Char(','));
        p("VALOR_SERVICO").SetAsFloat(StrToFloat(servico.trimmed()));
    } else {
        p("VALOR_SERVICO").SetAsFloat(0);
    }
    p("PLACA_VEICULO").SetAsString(PlacaTransporte);
    p("CHAVE_ACESSO_NFE").SetAsString(QString(ChaveAcessoNFe).remove(QStringLiteral("NFe")));
    p("UF_PLACA").SetAsString(UFTransportadora);
    p("ID_MODELO_DOCUMENTO_EFD").SetAsFloat(idModelo);
    const bool energia = codigoModelo == QLatin1String("06") || codigoModelo == QLatin1String("28") ||
                         codigoModelo == QLatin1String("29");
    if (energia && Q_ParametrosMateriais->Active() && !Q_ParametrosMateriais->IsEmpty()) {
        p("CODIGO_TIPO_LIGACAO").SetValue(Q_ParametrosMateriais->FieldByName(QStringLiteral("CODIGO_TIPO_LIGACAO"))->Value());
        p("CODIGO_GRUPO_TENSAO").SetValue(Q_ParametrosMateriais->FieldByName(QStringLiteral("CODIGO_GRUPO_TENSAO"))->Value());
    } else {
        p("CODIGO_TIPO_LIGACAO").Clear();
        p("CODIGO_GRUPO_TENSAO").Clear();
    }
    // A code that is no number finds no city.
    auto municipio = [](const QString& t) {
        bool ok = false;
        t.trimmed().toLongLong(&ok);
        return ok ? t.trimmed() : QString();
    };
    p("MUNICIPIO_ORIGEM").SetAsString(municipio(cMunicipioOrigem));
    p("MUNICIPIO_DESTINO").SetAsString(municipio(cMunicipioDestino));
    if (vIdModalidadeTransporte >= 1)
        p("ID_MODALIDADE_TRANSPORTE").SetAsFloat(vIdModalidadeTransporte);
    else
        p("ID_MODALIDADE_TRANSPORTE").Clear();
    if (contrato_despesa == 1) {
        p("ID_CONTRATO").SetAsFloat(edtContrato->Text().trimmed().toLongLong());
        if (edtDataVencimento->IsEmpty())
            p("VENCIMENTO_PARCELA").Clear();
        else
            p("VENCIMENTO_PARCELA").SetAsDate(DateOf(edtDataVencimento->Date()));
    } else {
        p("ID_CONTRATO").Clear();
        p("VENCIMENTO_PARCELA").Clear();
    }
    q.ExecSQL();

    verificaOrdemCompraDireta();
    if (ordem_compra_animais == 1 && !RxMemoryOcAnimais->IsEmpty()) gravaOrdensCompraAnimais(nota);
    if (solicita_boletim_ocorrencia == 1 && !RxMemoryBO->IsEmpty()) gravaBoletinsOcorrencia(nota);
    return nota;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompraAnimais(double nota) {
    try {
        TRxMemoryData* m = RxMemoryOcAnimais;
        for (m->First(); !m->Eof(); m->Next()) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral(
                " insert into KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO        \n"
                "   (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO) \n"
                " values                                                      \n"
                "   (nextval('KALDO_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO'), :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO) "));
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(m->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->AsFloat());
            q.ExecSQL();
        }
    } catch (const Exception& e) {
        throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!") +
                        e.Message());
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaBoletinsOcorrencia(double nota) {
    const bool marcaNota = q_CategoriaEntrada->FieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO"))->AsInteger() == 0;
    TRxMemoryData* m = RxMemoryBO;
    auto liga = [&](bool ligar) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_VEN.BOLETIM_OCORRENCIA_DEV\n") +
                        (ligar ? QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n")
                               : QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = NULL\n")) +
                        (marcaNota ? (ligar ? QStringLiteral(",NOTA_ENTRADA = 1\n") : QStringLiteral(",NOTA_ENTRADA = 0\n"))
                                   : QString()) +
                        QStringLiteral("WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV\n"
                                       "  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' "));
        if (ligar) q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q.ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))
            .SetAsFloat(m->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->AsFloat());
        q.ExecSQL();
    };
    m->First();
    try {
        for (; !m->Eof(); m->Next()) liga(true);
        // The financial rule of a return: a card sale is refunded, whatever was chosen.
        if (GRB_RegraFinanceira->Visible()) {
            GRB_RegraFinanceira->SetEnabled(true);
            if (possuiBoletimPedidoCartao(nota)) {
                TQuery r;
                r.SetDatabaseName(QStringLiteral("Data_Base"));
                r.SQL().SetText(QStringLiteral(" UPDATE KALDO_MAT.NOTA_ENTRADA \n    SET REGRA_FINANCEIRA_DEVOLUCAO = 'R' \n"
                                               "  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "));
                r.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
                r.ExecSQL();
                GRB_RegraFinanceira->SetItemIndex(0);
                GRB_RegraFinanceira->SetEnabled(false);
            }
        }
    } catch (const Exception& e) {
        // The bulletin being linked is let go before the refusal; the rollback undoes the rest.
        try {
            liga(false);
        } catch (const Exception&) {
        }
        throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o B.O.!") + e.Message());
    }
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::possuiBoletimPedidoCartao(double nota) {
    TQuery q(this);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(" select 1 bo_pedido_venda_cartao \n   from KALDO_ven.boletim_ocorrencia_dev b \n"
                                   "       ,KALDO_ven.pedido p \n       ,KALDO_fin.especie_cobranca ec \n"
                                   "  where b.sequencial_pedido = p.sequencial_pedido \n"
                                   "    and p.id_especie_cobranca = ec.id_especie_cobranca \n    and ec.tipo = 'CT' \n"
                                   "    and b.sequencial_nota_entrada = :sequencial_nota_entrada "));
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
    q.Open();
    return !q.IsEmpty();
}

// ---- the import's memories

namespace {

// Three characters, zeros in front of a shorter text.
QString Zeros3(QString t) {
    while (t.size() < 3) t.prepend(QLatin1Char('0'));
    return t;
}

// A memory of the category: the value of an origin code, updated or added.
void Memoriza(const char* tabela, const char* chave, const char* colunaDe, const char* colunaPara, double categoria,
              const Variant& de, const Variant& para, bool escreve) {
    const QString t = QString::fromLatin1(tabela), cDe = QString::fromLatin1(colunaDe),
                  cPara = QString::fromLatin1(colunaPara);
    TQuery busca;
    busca.SetDatabaseName(QStringLiteral("Data_Base"));
    busca.SQL().SetText(QStringLiteral("SELECT 1 FROM %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND %2 = :DE").arg(t, cDe));
    busca.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
    busca.ParamByName(QStringLiteral("DE")).SetValue(de);
    busca.Open();
    if (!escreve) return;
    TQuery grava;
    grava.SetDatabaseName(QStringLiteral("Data_Base"));
    if (!busca.IsEmpty())
        grava.SQL().SetText(QStringLiteral("UPDATE %1 SET %3 = :PARA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND %2 = :DE")
                                .arg(t, cDe, cPara));
    else
        grava.SQL().SetText(QStringLiteral("INSERT INTO %1 (%4, SEQUENCIAL_CATEGORIA_ENTRADA, %2, %3) "
                                           "VALUES (nextval('%5'), :CATEGORIA, :DE, :PARA)")
                                .arg(t, cDe, cPara, QString::fromLatin1(chave).section(QLatin1Char('|'), 0, 0),
                                     QString::fromLatin1(chave).section(QLatin1Char('|'), 1, 1)));
    grava.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
    grava.ParamByName(QStringLiteral("DE")).SetValue(de);
    grava.ParamByName(QStringLiteral("PARA")).SetValue(para);
    grava.ExecSQL();
}

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaMaterialFornecedor() {
    TRxMemoryData* l = RxMemoryData;
    for (l->First(); !l->Eof(); l->Next()) {
        const QString de = l->FieldByName(QStringLiteral("ProdutoDe"))->AsString();
        const QString para = l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed();
        if (SoNumeros(de).isEmpty() || para.isEmpty()) continue;
        TQuery busca;
        busca.SetDatabaseName(QStringLiteral("Data_Base"));
        busca.SQL().SetText(QStringLiteral(R"(SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, MF.CODIGO_MATERIAL_FORNECEDOR,
       MF.SEQUENCIAL_MATERIAL_FORNECEDOR
  FROM KALDO_MAT.MATERIAL_FORNECEDOR MF
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
 WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL = CAST(KALDO.SO_NUMERO(:CODIGO_MATERIAL) AS numeric))"));
        busca.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(codFornec);
        busca.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsString(para);
        busca.Open();
        TQuery grava;
        grava.SetDatabaseName(QStringLiteral("Data_Base"));
        if (!busca.IsEmpty()) {
            if (busca.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"))->AsString() == de) continue;
            grava.SQL().SetText(QStringLiteral("UPDATE KALDO_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = "
                                               "KALDO.SO_NUMERO(:CODIGO_MATERIAL) WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = "
                                               ":SEQUENCIAL_MATERIAL_FORNECEDOR"));
            grava.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsString(de);
            grava.ParamByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))
                .SetAsFloat(busca.FieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))->AsFloat());
        } else {
            grava.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_MATERIAL_FORNECEDOR,
   CODIGO_UNIDADE_MEDIDA)
SELECT nextval('KALDO_MAT.SQ_MATERIAL_FORNECEDOR'), :CODIGO_FORNECEDOR, M.CODIGO_MATERIAL, :DESCRICAO,
       KALDO.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR), M.CODIGO_UNIDADE_MEDIDA
  FROM KALDO_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)"));
            grava.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(codFornec);
            grava.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(para, 0));
            grava.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(l->FieldByName(QStringLiteral("DescricaoProdutoPara"))->AsString());
            grava.ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).SetAsString(de);
        }
        grava.ExecSQL();
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaConversoesEMemorias() {
    const double categoria = TextoParaValor(edt_CategoriaEntrada->Text(), 0);
    TRxMemoryData* l = RxMemoryData;
    auto texto = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    for (l->First(); !l->Eof(); l->Next()) {
        const QString unidade = texto("UnidadeMedida").toUpper();
        if (!unidade.isEmpty()) {
            TQuery busca;
            busca.SetDatabaseName(QStringLiteral("Data_Base"));
            busca.SQL().SetText(QStringLiteral("SELECT 1 \nFROM KALDO_MAT.V_CONVERSAO_UNIDADE  \nWHERE CODIGO_MATERIAL = "
                                               ":CODIGO_MATERIAL \nAND UNIDADE_MEDIDA_CONVERSAO = :CODIGO_UNIDADE_MEDIDA "));
            busca.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(texto("ProdutoPara"), 0));
            busca.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(unidade);
            busca.Open();
            if (busca.IsEmpty())
                throw Exception(QStringLiteral("Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de "
                                               "unidade ") +
                                unidade + QStringLiteral(" ou informar manualmente um tipo de unidade já cadastrado."));
            TQuery atualiza;
            atualiza.SetDatabaseName(QStringLiteral("Data_Base"));
            atualiza.SQL().SetText(QStringLiteral("UPDATE KALDO_MAT.CONVERSAO_UNIDADE SET FATOR = :fator_conversao "
                                                  "WHERE CODIGO_MATERIAL = :codigo_material "
                                                  "AND UPPER(CODIGO_UNIDADE_MEDIDA) = :unidade_medida_conversao"));
            atualiza.ParamByName(QStringLiteral("codigo_material")).SetAsFloat(TextoParaValor(texto("ProdutoPara"), 0));
            atualiza.ParamByName(QStringLiteral("unidade_medida_conversao")).SetAsString(unidade);
            atualiza.ParamByName(QStringLiteral("fator_conversao")).SetValue(l->FieldByName(QStringLiteral("FatorConversao"))->Value());
            atualiza.ExecSQL();
        }
        if (texto("AgruparMaterial") == QLatin1String("True")) continue;
        auto numero = [&](const char* c) { return texto(c).isEmpty() ? Variant() : Variant(TextoParaValor(texto(c), 0)); };
        Memoriza("KALDO_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO|KALDO_MAT.SQ_DEPARA_NATUREZA_OPERACAO",
                 "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA", categoria, numero("CfopDe"),
                 numero("CfopPara"), true);
        Memoriza("KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST|KALDO_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA",
                 "CODIGO_ST_DE", "CODIGO_ST_PARA", categoria,
                 texto("IcmsDe").isEmpty() ? QStringLiteral("000") : texto("IcmsDe"), texto("IcmsPara"), true);
        Memoriza("KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI|KALDO_MAT.SQ_DEPARA_ST_IPI",
                 "CODIGO_SITUACAO_IPI_DE", "CODIGO_SITUACAO_IPI_PARA", categoria,
                 texto("IpiDe").isEmpty() ? QStringLiteral("049") : Zeros3(texto("IpiDe")), Zeros3(texto("IpiPara")), true);
        Memoriza("KALDO_MAT.DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS|KALDO_MAT.SQ_DEPARA_ST_PIS_COFINS",
                 "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA", categoria, texto("CofinsDe"), texto("CofinsPara"),
                 !texto("CofinsDe").isEmpty());
    }
}

// ---- gathering the lines into items

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraItensNota() {
    TRxMemoryData* l = RxMemoryData;
    TRxMemoryData* a = RxMemoryDataAux;
    auto f = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    auto x = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c)); };
    auto agrupada = [&] { return f("AgruparMaterial")->AsString() == QLatin1String("True"); };
    auto chave = [&] {
        return std::pair{TextoParaValor(f("ProdutoPara")->AsString(), 0), TextoParaValor(f("SequencialNotaSaida")->AsString(), 0)};
    };
    const bool conferirQuantidade = q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 0 &&
                                    q_CategoriaEntrada->FieldByName(QStringLiteral("NOTA_COMPLEMENTO"))->AsInteger() == 0;
    const bool cte = TipoDocumentoXML == QLatin1String("CTe");
    l->SortOnFields(QStringLiteral("ProdutoPara;AgruparMaterial"));
    a->Close();
    a->Open();
    l->First();
    while (!l->Eof()) {
        if (conferirQuantidade && f("QuantidadeConvertida")->AsFloat() == 0 && !agrupada())
            throw Exception(QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que "
                                           "a quantidade esteja preenchida! Por Favor Verifique os itens!"));
        a->Append();
        for (const char* c : {"id_item", "DescricaoProdutoPara", "FatorConversao", "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc"})
            x(c)->SetValue(f(c)->Value());
        x("ProdutoPara")->SetAsString(FloatToStr(TextoParaValor(f("ProdutoPara")->AsString(), 0)));
        if (vImpostoEntradaAutomatico)
            for (const char* c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
                x(c)->SetValue(f(c)->Value());
        if (vRealizaApontamentoRetornoNotaRemessa == 1) x("SequencialNotaSaida")->SetValue(f("SequencialNotaSaida")->Value());
        btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
        const char* const aliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
        if (cte)
            for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
        const char* const somas[] = {"ProdutoValor", "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI",
                                     "BaseCalculoPIS", "BaseCalculoCofins", "BaseCalculoIcms", "ValorIcms", "DescontoItem",
                                     "DespesasAcessorias", "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO",
                                     "ValorPIS", "ValorCofins"};
        std::map<QString, double> soma;
        double quantidade = 0, convertida = 0;
        const auto grupo = chave();
        while (!l->Eof() && chave() == grupo) {
            for (const char* c : somas) soma[QString::fromLatin1(c)] += f(c)->AsFloat();
            if (!agrupada()) {
                quantidade += f("ProdutoQtde")->AsFloat();
                convertida += f("QuantidadeConvertida")->AsFloat();
                x("CodigoAlmoxarifado")->SetValue(f("CodigoAlmoxarifado")->Value());
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"}) x(c)->SetValue(f(c)->Value());
                for (const char* c : {"ValorFrete", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) x(c)->SetValue(f(c)->Value());
            } else {
                quantidade = f("ProdutoQtde")->AsFloat();
                convertida = f("QuantidadeConvertida")->AsFloat();
                if (f("CodigoAlmoxarifado")->AsFloat() > 0) x("CodigoAlmoxarifado")->SetValue(f("CodigoAlmoxarifado")->Value());
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
                    if (!f(c)->AsString().isEmpty()) x(c)->SetValue(f(c)->Value());
            }
            if (!x("CodigoAlmoxarifado")->IsNull()) UltimoAlmoxarifado = x("CodigoAlmoxarifado")->AsFloat();
            if (!cte)
                for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
            for (const char* c : {"ReducaoIcms", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
                x(c)->SetValue(f(c)->Value());
            if (vImpostoEntradaAutomatico) x("FORMATO_ICMS_ST_RETIDO")->SetValue(f("FORMATO_ICMS_ST_RETIDO")->Value());
            l->Next();
        }
        for (const char* c : somas) x(c)->SetAsFloat(soma[QString::fromLatin1(c)]);
        x("ProdutoQtde")->SetAsFloat(quantidade);
        x("QuantidadeConvertida")->SetAsFloat(convertida);
        x("ProdutoUnitario")->SetAsFloat(quantidade > 0 ? soma[QStringLiteral("ProdutoValor")] / quantidade : 0);
        for (const auto& [valor, aliquota, base] : {std::tuple{"ValorPIS", "AliquotaPis", "BaseCalculoPIS"},
                                                    {"ValorCofins", "AliquotaCofins", "BaseCalculoCofins"}})
            if (x(valor)->AsFloat() == 0 && x(aliquota)->AsFloat() > 0)
                x(valor)->SetAsFloat(x(aliquota)->AsFloat() * x(base)->AsFloat() / 100.0);
        if (!vImpostoEntradaAutomatico) {
            if (x("ValorIcmsST")->AsFloat() > 0)
                x("FORMATO_ICMS_ST_RETIDO")->SetAsFloat(1);
            else
                x("FORMATO_ICMS_ST_RETIDO")->Clear();
        }
        a->Post();
    }
}

// ---- the items

namespace {

const char* const kSqlInsereItemNota = R"(INSERT INTO KALDO_MAT.ITEM_ENTRADA
  (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, IPI, ICMS,
   PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_DESCONTO, VALOR_ACRESCIMO, CODIGO_UNIDADE_MEDIDA,
   QUANTIDADE_CONVERSAO, REDUCAO_ICMS, CREDITA_IPI, CREDITA_ICMS, VALOR_MERCADORIA, VALOR_IPI, SEQUENCIAL_ITEM_ENTRADA,
   VALOR_UNITARIO_ITEM, PERCENTUAL_DESCONTO_ITEM, VALOR_DESCONTO_ITEM, UNIDADE_ENTRADA, QUANTIDADE_UND, APLICACAO_DIRETA,
   CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, CREDITA_PIS, CREDITA_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS,
   BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST,
   SITUACAO_TRIBUTARIA_IPI, BASE_CALCULO_IPI, ALIQUOTA_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS,
   BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE, BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS,
   VALOR_COFINS_NFE, DESCONTO_NOTA, ACRESCIMO_NOTA, CREDITA_ICMS_ST, ALIQUOTA_REDUCAO_ICMS_ST, VALOR_FRETE,
   CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO, CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS, ALIQUOTA_ISS, VALOR_ISS,
   DESPESAS_ACESSORIAS, TRIBUTACAO_ALTERADA_MANUAL, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM,
   DESTACA_IPI_BASE_CALCULO_ICMS, DESPESAS_ADUANEIRAS, BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF,
   VALOR_IPI_NFE, LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE,
   LIBERADO_VALOR_ISS, SEQUENCIAL_NOTA_SAIDA, QUANTIDADE_CAIXA, ID_PARAMETRO_IMP_ENT_ICMS, ID_PARAMETRO_IMP_ENT_IPI,
   ID_PARAMETRO_IMP_ENT_PISCOFINS, BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO,
   FORMATO_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO)
SELECT :CODIGO_ALMOXARIFADO, :CODIGO_MATERIAL, :SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :VALOR_UNITARIO,
       CASE WHEN CAST(:VALOR_IPI AS numeric) > 0 THEN CAST(:VALOR_TOTAL AS numeric) + CAST(:VALOR_IPI AS numeric)
            ELSE CAST(:VALOR_TOTAL AS numeric) END,
       :IPI, :ICMS, 0, 0, 0, 0, :CODIGO_UNIDADE_MEDIDA, :QUANTIDADE_CONVERSAO, :REDUCAO_ICMS, :CREDITA_IPI, :CREDITA_ICMS,
       :VALOR_MERCADORIA, :VALOR_IPI, :SEQUENCIAL_ITEM_ENTRADA, :VALOR_UNITARIO_ITEM, 0, :VALOR_DESCONTO_ITEM,
       :UNIDADE_ENTRADA, :QUANTIDADE, :APLICACAO_DIRETA, :CODIGO_NATUREZA_OPERACAO, :CODIGO_SITUACAO_TRIBUTARIA,
       :CREDITA_PIS, :CREDITA_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS, :BASE_CALCULO_ICMS, :ALIQUOTA_ICMS_NFE,
       :VALOR_ICMS_NFE, :BASE_CALCULO_ICMS_ST, :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST, :SITUACAO_TRIBUTARIA_IPI,
       :BASE_CALCULO_IPI, :ALIQUOTA_IPI_NFE, :SITUACAO_TRIBUTARIA_PIS_COFINS, :SITUACAO_TRIBUTARIA_PIS_COFINS,
       :BASE_CALCULO_PIS, :ALIQUOTA_PIS, :VALOR_PIS_NFE, :BASE_CALCULO_COFINS, :ALIQUOTA_COFINS, :VALOR_COFINS_NFE, 0, 0,
       :CREDITA_ICMS_ST, :REDUCAO_ICMS, :VALOR_FRETE,
       (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM KALDO_FIS.TIPO_CREDITO_CFOP T
         WHERE T.CODIGO_NATUREZA_OPERACAO = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)),
       (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM KALDO_FIS.BASE_CREDITO_CFOP B
         WHERE B.CODIGO_NATUREZA_OPERACAO = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)),
       0, 0, 0, 0, :DESPESAS_ACESSORIAS, 0, 0, 0, COALESCE(V.DESTACA_IPI_BASE_CALCULO_ICMS, 0), 0, 0, 0, 0, :VALOR_IPI_NFE,
       :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO,
       NULLIF(CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), 0), :QUANTIDADE_CAIXA, :ID_PARAMETRO_IMP_ENT_ICMS,
       :ID_PARAMETRO_IMP_ENT_IPI, :ID_PARAMETRO_IMP_ENT_PISCOFINS, :BASE_CALCULO_ICMS_ST_RETIDO, :ALIQUOTA_ICMS_ST_RETIDO,
       :ALIQUOTA_RED_ICMS_ST_RETIDO, :FORMATO_ICMS_ST_RETIDO, :VALOR_ICMS_ST_RETIDO
  FROM (SELECT 1) X LEFT JOIN KALDO_MAT.V_MATERIAL V ON V.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric))";

double Par(double v) { return std::nearbyint(v * 100.0) / 100.0; }

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaUnidadeMedida(const QString& unidade) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT 1 FROM KALDO_MAT.UNIDADE_MEDIDA U WHERE U.CODIGO_UNIDADE_MEDIDA = :UNIDADE"));
    q.ParamByName(QStringLiteral("UNIDADE")).SetAsString(unidade.toUpper());
    q.Open();
    if (q.IsEmpty()) throw Exception(QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaItensNota(double nota) {
    const bool cte = TipoDocumentoXML == QLatin1String("CTe");
    const double totalNota = Montante(ValorTotal);
    TRxMemoryData* a = RxMemoryDataAux;
    auto v = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    auto t = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    auto guarda = [&](const char* c, double valor) {
        if (a->State() != dsEdit) a->Edit();
        a->FieldByName(QString::fromLatin1(c))->SetAsFloat(valor);
    };
    auto situacao = [&](const QString& sql, const QString& codigo) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
        q->Open();
        return q;
    };
    for (a->First(); !a->Eof(); a->Next()) {
        const double base = Par(v("ProdutoValor")) - Par(v("DescontoItem")) + Par(v("DespesasAcessorias")) + Par(v("ValorFrete"));
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSqlInsereItemNota));
        auto p = [&](const char* n) -> TParam& { return q.ParamByName(QString::fromLatin1(n)); };
        p("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_ITEM_ENTRADA")));
        p("CODIGO_MATERIAL").SetAsFloat(TextoParaValor(t("ProdutoPara"), 0));
        p("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(vRealizaApontamentoRetornoNotaRemessa == 1 ? v("SequencialNotaSaida") : 0);
        if (!validaAlmoxarifadoMaterial(t("CodigoAlmoxarifado"), t("ProdutoPara"))) Abort();
        if (a->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->IsNull())
            p("CODIGO_ALMOXARIFADO").Clear();
        else
            p("CODIGO_ALMOXARIFADO").SetAsFloat(v("CodigoAlmoxarifado"));
        p("APLICACAO_DIRETA").SetAsFloat(v("AplicacaoDireta"));
        validaUnidadeMedida(t("UnidadeMaterial"));
        p("CODIGO_UNIDADE_MEDIDA").SetAsString(t("UnidadeMaterial"));
        p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
        p("UNIDADE_ENTRADA").SetAsString(t("UnidadeEstoque"));
        const double mercadoria = v("ProdutoValor") - v("DescontoItem");
        p("VALOR_MERCADORIA").SetAsFloat(mercadoria);
        p("VALOR_TOTAL").SetAsFloat(mercadoria);
        const double convertida = v("QuantidadeConvertida");
        p("QUANTIDADE").SetAsFloat(convertida > 0 ? convertida : 0);
        p("QUANTIDADE_CONVERSAO").SetAsFloat(convertida > 0 ? v("ProdutoQtde") : 0);
        p("VALOR_UNITARIO").SetAsFloat(convertida > 0 ? v("ProdutoValor") / convertida : v("ProdutoValor"));
        p("VALOR_UNITARIO_ITEM").SetAsFloat(v("ProdutoUnitario"));

        // IPI: a situation not taxed keeps the XML's rate and value but no credit; an unknown one counts as taxed.
        auto ipi = situacao(QStringLiteral("SELECT CODIGO_TIPO_TRIBUTACAO FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI WHERE "
                                           "CODIGO_SITUACAO_IPI = :CODIGO"),
                            Zeros3(t("IpiPara")));
        double aliquotaIpiNfe = 0, baseIpi = 0;
        if (!ipi->IsEmpty() && ipi->Fields().Fields(0)->AsInteger() != 1) {
            p("CREDITA_IPI").SetAsFloat(0);
        } else {
            p("CREDITA_IPI").SetAsFloat(1);
            aliquotaIpiNfe = v("AliquotaIPI");
            if (cte) {
                baseIpi = totalNota;
            } else {
                if (v("BaseCalculoIPI") == 0) guarda("BaseCalculoIPI", base);
                baseIpi = v("BaseCalculoIPI");
            }
        }
        p("VALOR_IPI").SetAsFloat(v("ValorIPI"));
        p("ALIQUOTA_IPI_NFE").SetAsFloat(aliquotaIpiNfe);
        p("BASE_CALCULO_IPI").SetAsFloat(baseIpi);
        p("IPI").SetAsFloat(v("AliquotaIPI"));
        if (aliquotaIpiNfe > 0) guarda("ValorIPI", aliquotaIpiNfe * baseIpi / 100.0);
        p("VALOR_IPI_NFE").SetAsFloat(v("ValorIPI"));

        // ICMS.
        auto icms = situacao(QStringLiteral("SELECT CODIGO_TIPO_TRIBUTACAO,        SUBSTITUICAO_TRIBUTARIA,       "
                                            "CODIGO_TIPO_REDUCAO       FROM KALDO_FIS.SITUACAO_TRIBUTARIA  WHERE "
                                            "CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
                             Zeros3(t("IcmsPara")));
        if (!icms->IsEmpty() && icms->Fields().Fields(0)->AsInteger() != 1) {
            p("ICMS").SetAsFloat(0);
            p("ALIQUOTA_ICMS_NFE").SetAsFloat(0);
            p("VALOR_ICMS_NFE").SetAsFloat(0);
            p("CREDITA_ICMS").SetAsFloat(0);
        } else {
            p("ICMS").SetAsFloat(v("AliquotaIcms"));
            p("ALIQUOTA_ICMS_NFE").SetAsFloat(v("AliquotaIcms"));
            p("VALOR_ICMS_NFE").SetAsFloat(v("ValorIcms"));
            p("CREDITA_ICMS").SetAsFloat(1);
        }
        p("CREDITA_ICMS_ST").SetAsFloat(!icms->IsEmpty() && icms->Fields().Fields(1)->AsInteger() == 1 ? 1 : 0);
        p("QUANTIDADE_CAIXA").SetAsFloat(v("QtdeCxPc"));
        p("REDUCAO_ICMS").SetAsFloat(v("ReducaoIcms"));
        p("CODIGO_NATUREZA_OPERACAO").SetAsFloat(TextoParaValor(t("CfopPara"), 0));
        p("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(t("IcmsPara"));
        if (cte) {
            p("BASE_CALCULO_ICMS").SetAsFloat(totalNota);
        } else {
            if (v("BaseCalculoIcms") == 0) guarda("BaseCalculoIcms", base);
            p("BASE_CALCULO_ICMS").SetAsFloat(v("BaseCalculoIcms"));
        }
        p("BASE_CALCULO_ICMS_ST").SetAsFloat(v("BaseCalculoIcmsST"));
        p("ALIQUOTA_ICMS_ST").SetAsFloat(v("AliquotaIcmsST"));
        p("VALOR_ICMS_ST").SetAsFloat(v("ValorIcmsST"));
        p("SITUACAO_TRIBUTARIA_IPI").SetAsString(t("IpiPara"));
        p("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString(t("CofinsPara"));
        for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
            p(c).SetAsString(a->FieldByName(QString::fromLatin1(c))->IsNull() ? QString()
                                                                              : FloatToStr(a->FieldByName(QString::fromLatin1(c))->AsFloat()));
        for (const char* c : {"FORMATO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"}) p(c).SetValue(a->FieldByName(QString::fromLatin1(c))->Value());

        // PIS/COFINS: credited when taxed and not at rate zero, or for an unknown situation.
        auto pc = situacao(QStringLiteral("SELECT CODIGO_TIPO_TRIBUTACAO,        TRIBUTADO_ALIQUOTA_ZERO   FROM "
                                          "KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS  WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO"),
                           t("CofinsPara"));
        const bool credita = pc->IsEmpty() || (pc->Fields().Fields(0)->AsInteger() == 1 && pc->Fields().Fields(1)->AsInteger() != 1);
        if (!cte) {
            if (v("BaseCalculoPIS") == 0) guarda("BaseCalculoPIS", base);
            if (v("BaseCalculoCofins") == 0) guarda("BaseCalculoCofins", base);
        }
        p("BASE_CALCULO_PIS").SetAsFloat(v("BaseCalculoPIS"));
        p("BASE_CALCULO_COFINS").SetAsFloat(v("BaseCalculoCofins"));
        const double aliquotaPis = credita ? v("AliquotaPis") : 0, aliquotaCofins = credita ? v("AliquotaCofins") : 0;
        p("ALIQUOTA_PIS").SetAsFloat(aliquotaPis);
        p("ALIQUOTA_COFINS").SetAsFloat(aliquotaCofins);
        p("CREDITA_PIS").SetAsFloat(credita ? 1 : 0);
        p("CREDITA_COFINS").SetAsFloat(credita ? 1 : 0);
        if (aliquotaPis > 0) guarda("ValorPIS", aliquotaPis * v("BaseCalculoPIS") / 100.0);
        if (aliquotaCofins > 0) guarda("ValorCofins", aliquotaCofins * v("BaseCalculoCofins") / 100.0);
        p("VALOR_PIS_NFE").SetAsFloat(credita ? v("ValorPIS") : 0);
        p("VALOR_COFINS_NFE").SetAsFloat(credita ? v("ValorCofins") : 0);

        p("VALOR_DESCONTO_ITEM").SetAsFloat(v("DescontoItem"));
        p("DESPESAS_ACESSORIAS").SetAsFloat(v("DespesasAcessorias"));
        p("VALOR_FRETE").SetAsFloat(v("ValorFrete"));
        p("IMPOSTO_AUTOMATICO").SetAsFloat(vImpostoEntradaAutomatico ? 0 : 1);
        for (const auto& [param, campo] : {std::pair{"ID_PARAMETRO_IMP_ENT_ICMS", "id_parametro_imp_ent_ICMS"},
                                           {"ID_PARAMETRO_IMP_ENT_IPI", "id_parametro_imp_ent_IPI"},
                                           {"ID_PARAMETRO_IMP_ENT_PISCOFINS", "id_parametro_imp_ent_PISCOFINS"}})
            if (vImpostoEntradaAutomatico)
                p(param).SetValue(a->FieldByName(QString::fromLatin1(campo))->Value());
            else
                p(param).Clear();
        if (a->State() == dsEdit) a->Post();
        q.ExecSQL();
        if (cte) gravaParametrosCte();
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaParametrosCte() {
    static bool feito = false;
    if (parametroCteEncontrado_ || feito) return;
    TRxMemoryData* a = RxMemoryDataAux;
    TQuery busca;
    busca.SetDatabaseName(QStringLiteral("Data_Base"));
    busca.SQL().SetText(QStringLiteral("SELECT 1 FROM KALDO_MAT.PARAMETRO_IMPORT_XML_CTE P WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = "
                                       ":CATEGORIA AND UPPER(P.MATERIAL_DESCRICAO_DE) = :DESCRICAO"));
    busca.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(SeqCategoriaEntrada().toDouble());
    busca.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("FRETE"));
    busca.Open();
    feito = true;
    if (!busca.IsEmpty()) return;
    auto numero = [&](const char* c) {
        const QString t = a->FieldByName(QString::fromLatin1(c))->AsString().trimmed();
        return t.isEmpty() ? Variant() : Variant(TextoParaValor(t, 0));
    };
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_MAT.PARAMETRO_IMPORT_XML_CTE
  (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,
   CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
VALUES (nextval('KALDO_MAT.SQ_PARAMETRO_IMPORT_XML_CTE'), :CATEGORIA, 'FRETE', :CODIGO_MATERIAL, :UNIDADE_MEDIDA,
   :CST_ICMS, :ALIQUOTA_ICMS, :CST_IPI, :ALIQUOTA_IPI, :CST_PIS_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS))"));
    q.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(SeqCategoriaEntrada().toDouble());
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(numero("ProdutoPara"));
    q.ParamByName(QStringLiteral("UNIDADE_MEDIDA")).SetAsString(a->FieldByName(QStringLiteral("UnidadeMaterial"))->AsString());
    q.ParamByName(QStringLiteral("CST_ICMS")).SetValue(numero("IcmsPara"));
    q.ParamByName(QStringLiteral("ALIQUOTA_ICMS")).SetAsFloat(a->FieldByName(QStringLiteral("AliquotaIcms"))->AsFloat());
    q.ParamByName(QStringLiteral("CST_IPI")).SetValue(numero("IpiPara"));
    q.ParamByName(QStringLiteral("ALIQUOTA_IPI")).SetAsFloat(a->FieldByName(QStringLiteral("AliquotaIPI"))->AsFloat());
    q.ParamByName(QStringLiteral("CST_PIS_COFINS")).SetValue(numero("CofinsPara"));
    q.ParamByName(QStringLiteral("ALIQUOTA_PIS")).SetAsFloat(a->FieldByName(QStringLiteral("AliquotaPis"))->AsFloat());
    q.ParamByName(QStringLiteral("ALIQUOTA_COFINS")).SetAsFloat(a->FieldByName(QStringLiteral("AliquotaCofins"))->AsFloat());
    q.ExecSQL();
}

// ---- cost objects and payable titles

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaDistribuicaoCusto(double nota) {
    TRxMemoryData* d = RxMDistribuicaoCusto;
    d->SetFiltered(false);
    for (d->First(); !d->Eof(); d->Next()) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO,
   CODIGO_EMPENHO, VALOR)
VALUES
  (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO,
   :CODIGO_EMPENHO, :VALOR))"));
        q.ParamByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))
            .SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")));
        q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(d->FieldByName(QStringLiteral("ProdutoPara"))->AsString(), 0));
        const double almoxarifado = d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->AsFloat();
        // Without a warehouse of its own the row takes the last one the gathering set.
        q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsFloat(almoxarifado != 0 ? almoxarifado : UltimoAlmoxarifado);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        const QString objeto = d->FieldByName(QStringLiteral("CodigoObjetoCusto"))->AsString().trimmed();
        if (objeto.isEmpty())
            q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        else
            q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsFloat(TextoParaValor(objeto, 0));
        q.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(d->FieldByName(QStringLiteral("CodigoContaContabil"))->Value());
        q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(d->FieldByName(QStringLiteral("Valor"))->AsFloat());
        q.ExecSQL();
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaTitulosPagar(double nota) {
    TQuery cobranca;
    cobranca.SetDatabaseName(QStringLiteral("Data_Base"));
    cobranca.SQL().SetText(QStringLiteral("SELECT P.CODIGO_EMPRESA_LOCAL FROM KALDO_FIN.PARAMETRO_LOCAL_COBRANCA P "
                                          "WHERE UPPER(P.USUARIO) = UPPER(TRIM(session_user)) AND P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA"));
    cobranca.ParamByName(QStringLiteral("P_CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
    cobranca.Open();
    const double empresaLocal = cobranca.IsEmpty() ? CodigoEmpresa : cobranca.Fields().Fields(0)->AsFloat();
    struct TLinha {
        double fornecedor, valor, sequencial;
        TDateTime vencimento;
        bool adiantamento, aprovado;
    };
    QList<TLinha> linhas;
    TRxMemoryData* t = RxMTitulos;
    for (t->First(); !t->Eof(); t->Next())
        linhas << TLinha{t->FieldByName(QStringLiteral("Fornecedor"))->AsFloat(), t->FieldByName(QStringLiteral("Valor"))->AsFloat(),
                         t->FieldByName(QStringLiteral("SequencialTitulo"))->AsFloat(),
                         t->FieldByName(QStringLiteral("DataVencimento"))->AsDateTime(),
                         t->FieldByName(QStringLiteral("Adiantamento"))->AsInteger() == 1,
                         t->FieldByName(QStringLiteral("Aprovado"))->AsInteger() == 1};
    // By due date, as the grid sorted by its due-date column shows them.
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& x, const TLinha& y) { return x.vencimento < y.vencimento; });
    int posicao = 0;
    for (const TLinha& l : linhas) {
        ++posicao;
        const Variant entidade = BuscaValorCampo(QStringLiteral("kaldo_mat.fornecedor"), QStringLiteral("id_entidade"),
                                                 QStringLiteral("codigo_fornecedor"), l.fornecedor);
        if (!EntidadeAtiva(entidade.toDouble()))
            throw Exception(QStringLiteral(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                                           "de Entidades! "));
        if (l.adiantamento) {
            TQuery liga;
            liga.SetDatabaseName(QStringLiteral("Data_Base"));
            liga.SQL().SetText(QStringLiteral("UPDATE KALDO_FIN.TITULO_PAGAR\n   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                                              " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
            liga.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            liga.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(l.sequencial);
            liga.ExecSQL();
            TQuery pago;
            pago.SetDatabaseName(QStringLiteral("Data_Base"));
            pago.SQL().SetText(QStringLiteral(" SELECT /*PRG #1754*/ COALESCE(SUM(VN.VALOR_PAGO),0) VALOR \n"
                                              "   FROM KALDO_MAT.VENCIMENTOS_NOTA VN, \n        KALDO_FIN.TITULO_PAGAR TP \n"
                                              "  WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR \n"
                                              "    AND TP.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL \n"
                                              "    AND VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "));
            pago.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            pago.Open();
            const double valorPago = pago.FieldByName(QStringLiteral("VALOR"))->AsFloat();
            if (valorPago == 0 && nValotTotalNF == 0)
                throw Exception(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
            if (valorPago > nValotTotalNF)
                throw Exception(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior "
                                               "ao valor total da nota!"));
            // The advance is the supplier's title: its costs and approval are not the note's to set.
            continue;
        }
        const double titulo = ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_PAGAR"));
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_FIN.TITULO_PAGAR
  (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,
   NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, ABATIMENTO, DESPESAS,
   CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA,
   CODIGO_EMPRESA_LOCAL)
SELECT :SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR,
       :NUMERO_TITULO, 0, 0, 0, 0,
       (SELECT P.SEQUENCIAL_ESPECIE_DEFAULT FROM KALDO_MAT.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA),
       'M', 0, 0, :CODIGO_EMPRESA,
       (SELECT N.CODIGO_INDICE FROM KALDO_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA),
       '.', 0, :SEQUENCIAL_NOTA_ENTRADA, 0, 0, :CODIGO_EMPRESA_LOCAL)"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(titulo);
        q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(l.fornecedor);
        q.ParamByName(QStringLiteral("DATA_EMISSAO")).SetAsDate(DateOf(edt_Data->Date()));
        q.ParamByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(DateOf(l.vencimento));
        q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(l.valor);
        q.ParamByName(QStringLiteral("NUMERO_TITULO")).SetAsString(NumeroNota + QLatin1Char('-') + QString::number(posicao));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetAsFloat(empresaLocal);
        q.ExecSQL();
        TQuery custo;
        custo.SetDatabaseName(QStringLiteral("Data_Base"));
        custo.SQL().SetText(QStringLiteral("SELECT KALDO_MAT_PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, "
                                           ":SEQUENCIAL_TITULO_PAGAR)"));
        custo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        custo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(titulo);
        custo.Open();
        if (l.aprovado) {
            TQuery aprova;
            aprova.SetDatabaseName(QStringLiteral("Data_Base"));
            aprova.SQL().SetText(QStringLiteral("SELECT KALDO_PKG_RPL.ENABLE_REPLICATION_MODE()"));
            aprova.Open();
            TQuery u;
            u.SetDatabaseName(QStringLiteral("Data_Base"));
            u.SQL().SetText(QStringLiteral("UPDATE KALDO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE "
                                           "SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND "
                                           "COALESCE(SITUACAO_APROVACAO, ' ') <> 'A'"));
            u.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(titulo);
            u.ExecSQL();
            TQuery fim;
            fim.SetDatabaseName(QStringLiteral("Data_Base"));
            fim.SQL().SetText(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"));
            fim.Open();
        }
    }
}

// ---- delivered purchase orders

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompraEntregues(double nota) {
    QStringList ordens;
    for (const QString& linha : Memo_OrdemCompra->Lines()->ToStringList())
        if (!linha.trimmed().isEmpty()) ordens << linha.trimmed();
    if (ordens.isEmpty()) return;
    // Each line is a bound value, never part of the statement.
    TQuery busca;
    busca.SetDatabaseName(QStringLiteral("Data_Base"));
    busca.SQL().SetText(QStringLiteral("SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA FROM KALDO_MAT.ORDEM_COMPRA O "
                                       "WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = ANY(string_to_array(:ORDENS, E'\\n')) "
                                       "ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA"));
    busca.ParamByName(QStringLiteral("ORDENS")).SetAsString(ordens.join(QLatin1Char('\n')));
    busca.Open();
    for (busca.First(); !busca.Eof(); busca.Next()) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT KALDO_MAT_PKG_NOTA_ENTRADA.INSERE_ORDEM_COMPRA_ENTREGUE(:SEQUENCIAL_NOTA_ENTRADA, "
                                       ":ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA, CAST(:p_data_entrada AS timestamp))"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q.ParamByName(QStringLiteral("ANO_ORDEM_COMPRA")).SetAsFloat(busca.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->AsFloat());
        q.ParamByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetAsFloat(busca.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->AsFloat());
        q.ParamByName(QStringLiteral("p_data_entrada")).SetAsDateTime(edt_Data->Date());
        q.Open();
    }
}

} // namespace kaldo
